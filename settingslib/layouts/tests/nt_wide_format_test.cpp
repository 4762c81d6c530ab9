/*
 * Checks that one NT driver layout turns stored printer settings into numbered items and back.
 * Install builds a printer from private devmode bytes, a chunked blob and a PRNID value that leads
 * to a per-user registry record. Create yields a CDdmDataBase whose RunItemTable fills a list on a
 * read walk and applies a list on a write walk. Save stores the result, and a second Create with
 * the same printer name shows what was kept. The user record has to be in the registry before
 * Create, because the object loads it while it is built.
 */
#include "nt_layout_support.h"
#include "settingslib/layouts/winnt/wide_format_nt_layout.h"

using namespace layouttest;

namespace {

constexpr DWORD kVersion = ddm::layouts::Version(1, 2, 1, 0);
const std::string kDriver = catalogue::DriverName(catalogue::kLayoutWideFormat, 0);
// "PRNID" 0xC0 0x02 names the per-user key.
const std::string kUserKey = kMakerKey + "c002";

class NtWideFormatTest : public MachineNt {
 protected:
  // Returns the result of Create, which is null when the data is refused; a caller that gets an
  // object ends with Release. The printer has to be complete and added before Create can find it
  // by name.
  CDdmDataBase* Install(const std::string& printer, const Bytes& priv, const Bytes& blob) {
    auto p = LayoutPrinter(printer, kDriver, "1.2.1.0", priv.v);
    p.Driver(kDriver, "1.2.1.0");
    AddChunkedBlob(p, blob);
    p.Data("PRNID", REG_BINARY, {0xC0, 0x02});
    machine.AddPrinter(p);
    return Create(printer, kDriver, kVersion);
  }
  // The 0x5A fill makes bytes outside the two texts recognisable, so a later check can tell
  // whether a write touched them.
  void SetUserSetting(HKEY root, const std::string& key) {
    Bytes user(kUserSettingBytes, 0x5A);
    Wide(user, 72, "first part");
    Wide(user, 226, "second part");
    machine.SetRegistryValue(root, key, "UserSettingInfo", REG_BINARY, user.v);
  }
  // Reads the raw registry value without the layout code. An empty vector stands for a missing
  // key, a missing value or a record over 1024 bytes, since RegQueryValueExA then reports an
  // error.
  static std::vector<BYTE> UserSetting(HKEY root, const std::string& key) {
    std::vector<BYTE> v(1024);
    HKEY k = nullptr;
    DWORD type = 0, size = static_cast<DWORD>(v.size());
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return {};
    const LONG rc = RegQueryValueExA(k, "UserSettingInfo", nullptr, &type, v.data(), &size);
    RegCloseKey(k);
    v.resize(rc == ERROR_SUCCESS ? size : 0);
    return v;
  }
  // The two 0xFFFF words at 76 and 130 tell signed from unsigned storage: the read test expects
  // 0xFFFF for item 262 and -1 for item 285.
  static Bytes Private() {
    Bytes b(2400);
    // bits 0, 1, 2, 18, 21 of the word at 68; bits 6 and 8 of the word at 72
    b.U32(68, 0x00240007).U32(72, 0x140).U16(76, 0xFFFF).U8(88, 9).U16(130, 0xFFFF).U8(2388, 7);
    Wide(b, 746, "wide text");
    b.Text(993, "ansi text");
    return b;
  }
  static Bytes Blob() {
    Bytes b(1700);
    b.U16(1188, 0x4242).U16(16, 3).U32(1072, 0xFFFFFFFE);
    Wide(b, 1536, "user paper");
    Wide(b, 1246, "long text");
    return b;
  }
};

}  // namespace

TEST_F(NtWideFormatTest, RegistrationsAndRows) {
  for (int i = 0; i < catalogue::kLayoutWideFormat.count; ++i) {
    const DdmDriverRegistration* r =
        RegistrationFor(catalogue::DriverName(catalogue::kLayoutWideFormat, i), kVersion);
    ASSERT_NE(r, nullptr) << i;
    EXPECT_EQ(r->creator, &CreateWideFormatNtData);
    EXPECT_EQ(r->itemSet, 1);
    EXPECT_EQ(r->platform, kDdmPlatformNt);
  }
  EXPECT_EQ(ddm::layouts::CountRows(ddm::layouts::kWideFormatNtTable, kDdmAccessRegister, 1), 66u);
}

TEST_F(NtWideFormatTest, ReadsFieldsBitsTextsAndUserParts) {
  SetUserSetting(HKEY_CURRENT_USER, kUserKey);
  CDdmDataBase* d = Install("P", Private(), Blob());
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  DdmItemList list;
  EXPECT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
  ASSERT_GT(list.Count(), 0u);
  EXPECT_EQ(list.At(0)->accessId, 1041u);
  // Private() sets seven bits, and seven of the bit items here read 1; 453, 468 and 488 stand for
  // bits left clear.
  struct Case {
    DWORD id;
    LONG value;
  } cases[] = {{1041, 0x4242}, {449, 1}, {450, 1}, {451, 1}, {453, 0},  {467, 1},   {468, 0},
               {470, 1},       {487, 1}, {488, 0}, {489, 1}, {262, 0xFFFF}, {267, 9}, {285, -1},
               {437, 7},       {1031, 3}, {1032, -2}};
  for (const Case& c : cases) EXPECT_EQ(IntOf(list, c.id), c.value) << c.id;
  struct Text {
    DWORD id;
    const char* text;
  } texts[] = {{299, "wide text"}, {329, "ansi text"},      {1054, "user paper"},
               {1051, "long text"}, {12289, "first part"}, {12290, "second part"}};
  for (const Text& t : texts) EXPECT_EQ(TextOf(list, t.id), t.text) << t.id;
  d->Release();
}

TEST_F(NtWideFormatTest, BitItemsComeInTableOrder) {
  CDdmDataBase* d = Install("O", Private(), Blob());
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  const DWORD order[] = {470, 449, 453, 474, 475, 450, 451, 479, 467, 468, 469};
  std::vector<DWORD> seen;
  // Keeps the wanted ids in list order. Comparing whole vectors also fails on a missing id or on
  // one that occurs twice.
  for (size_t i = 0; i < list.Count(); ++i)
    for (DWORD id : order)
      if (list.At(i)->accessId == id) seen.push_back(id);
  EXPECT_EQ(seen, std::vector<DWORD>(std::begin(order), std::end(order)));
  d->Release();
}

TEST_F(NtWideFormatTest, WritesFieldsBlobAndOnlyItsPartOfTheUserRecord) {
  SetUserSetting(HKEY_CURRENT_USER, kUserKey);
  CDdmDataBase* d = Install("W", Private(), Blob());
  ASSERT_NE(d, nullptr);
  // The three changes go to three places: a bit, the blob and the user record. The list has no
  // item 1041 and the walk still returns 1, so a write does not require the signature.
  DdmItemList changes;
  changes.AppendInt(450, 0);
  changes.AppendInt(1037, 1234);
  changes.AppendText(12290, "new second");
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();

  // A new object has to read the stored data, so the values below prove Save and not just the
  // memory of d.
  CDdmDataBase* again = Create("W", kDriver, kVersion);
  ASSERT_NE(again, nullptr);
  DdmItemList back;
  again->RunItemTable(kDdmAccessRead, &back, 1);
  EXPECT_EQ(IntOf(back, 449), 1);
  EXPECT_EQ(IntOf(back, 450), 0);
  EXPECT_EQ(IntOf(back, 451), 1);
  EXPECT_EQ(IntOf(back, 1037), 1234);
  EXPECT_EQ(TextOf(back, 12289), "first part");
  EXPECT_EQ(TextOf(back, 12290), "new second");
  again->Release();

  // The blob is stored in pieces of kNtChunk bytes, so blob offset 1112 lies at 1112 - kNtChunk in
  // the second piece. 1234 is 0x04D2, stored as D2 and then 04.
  const std::vector<BYTE> second = PrinterData("W", "PrinterData2");
  ASSERT_GT(second.size(), 1112u - kNtChunk + 1);
  EXPECT_EQ(second[1112 - kNtChunk] | second[1113 - kNtChunk] << 8, 1234);
  const std::vector<BYTE> user = UserSetting(HKEY_CURRENT_USER, kUserKey);
  ASSERT_EQ(user.size(), kUserSettingBytes);
  EXPECT_EQ(WideAt(user, 226, 129), "new second");
  EXPECT_EQ(WideAt(user, 72, 33), "first part");
  EXPECT_EQ(user[0], 0x5A);
  EXPECT_EQ(user[483], 0x5A);
}

// The stored signature is 0x4242, so a list that carries 0x1111 is refused as a whole: the change
// to 262 in the same list must not reach the devmode either.
TEST_F(NtWideFormatTest, ForeignSignatureChangesNothing) {
  CDdmDataBase* d = Install("S", Private(), Blob());
  ASSERT_NE(d, nullptr);
  const std::vector<BYTE> before = DevmodeOf(d);
  DdmItemList changes;
  changes.AppendInt(1041, 0x1111);
  changes.AppendInt(262, 5);
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
  EXPECT_EQ(DevmodeOf(d), before);
  d->Release();
}

TEST_F(NtWideFormatTest, Nt4KeepsIcmMethodTwoAndItsIntent) {
  // The stored columns are what a read returns after the write. In the second row the zeros are
  // the values from before: holding back method 2 also holds back intent 3.
  struct Case {
    DWORD major;
    LONG method, intent;
    LONG storedMethod, storedIntent;
  } cases[] = {
      {5, 2, 3, 2, 3},  // Windows 2000 writes both
      {4, 2, 3, 0, 0},  // NT 4.0 keeps both while the method is 2
      {4, 3, 3, 3, 3},  // any other method is written
  };
  int n = 0;
  for (const Case& c : cases) {
    UseSystem(c.major, 0);
    const std::string printer = "G" + std::to_string(n++);
    auto p = LayoutPrinter(printer, kDriver, "1.2.1.0", Private().v);
    p.Driver(kDriver, "1.2.1.0");
    AddChunkedBlob(p, Blob());
    machine.AddPrinter(p);
    CDdmDataBase* d = Create(printer, kDriver, kVersion);
    ASSERT_NE(d, nullptr) << c.major;
    DdmItemList changes;
    changes.AppendInt(22, c.method);
    changes.AppendInt(23, c.intent);
    d->RunItemTable(kDdmAccessWrite, &changes, 1);
    DdmItemList back;
    d->RunItemTable(kDdmAccessRead, &back, 1);
    EXPECT_EQ(IntOf(back, 22), c.storedMethod) << c.major << " " << c.method;
    EXPECT_EQ(IntOf(back, 23), c.storedIntent) << c.major << " " << c.method;
    d->Release();
  }
}

TEST_F(NtWideFormatTest, ShortBlobGivesNoObject) {
  // 1500 bytes still hold the signature word at 1188 but end before the text that Blob() places at
  // 1536.
  Bytes blob(1500);
  blob.U16(1188, 1);
  EXPECT_EQ(Install("T", Private(), blob), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
}

TEST_F(NtWideFormatTest, OldIdSpaceListsAreTranslatedBeforeTheWrite) {
  CDdmDataBase* d = Install("I", Private(), Blob());
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  // Marks the other ids as belonging to id space 1. The walk translates the caller's own list, so
  // this item reads 2 afterwards and the list then holds new ids.
  changes.AppendInt(kDdmIdSpace, 1);
  changes.AppendInt(2839, 0x4242);  // the signature, 1041
  changes.AppendInt(263, 0);        // bit item 450
  changes.AppendInt(2562, 1234);    // 388
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  EXPECT_EQ(IntOf(changes, kDdmIdSpace), 2);
  DdmItemList back;
  d->RunItemTable(kDdmAccessRead, &back, 1);
  EXPECT_EQ(IntOf(back, 449), 1);
  EXPECT_EQ(IntOf(back, 450), 0);
  EXPECT_EQ(IntOf(back, 451), 1);
  EXPECT_EQ(IntOf(back, 263), 0);
  EXPECT_EQ(IntOf(back, 388), 1234);
  d->Release();
}

TEST_F(NtWideFormatTest, PaperSizesPastTheStandardFormsGoByFormName) {
  auto p = LayoutPrinter("A", kDriver, "1.2.1.0", Private().v);
  p.Driver(kDriver, "1.2.1.0");
  AddChunkedBlob(p, Blob());
  p.Paper(257, "A0(841×1189mm)", 8410, 11890);
  machine.AddPrinter(p);
  CDdmDataBase* d = Create("A", kDriver, kVersion);
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  struct Case {
    LONG paper;
    bool named;  // a form past the standard ones: the form name joins the list
  } cases[] = {{9, false}, {257, true}};
  for (const Case& c : cases) {
    // Paper 9 is plain A4 and goes in by number. For 257 the walk adds item 19, the form name, to
    // the caller's list, and the read must return the same name.
    DdmItemList changes;
    changes.AppendInt(1041, 0x4242);
    changes.AppendInt(8, c.paper);
    EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1) << c.paper;
    EXPECT_EQ(changes.Find(19) != nullptr, c.named) << c.paper;
    DdmItemList back;
    d->RunItemTable(kDdmAccessRead, &back, 1);
    EXPECT_EQ(IntOf(back, 8), c.paper);
    if (c.named) {
      EXPECT_EQ(TextOf(back, 19), TextOf(changes, 19));
    }
  }
  // A paper of the list whose form the printer lacks is refused.
  DdmItemList missing;
  missing.AppendInt(1041, 0x4242);
  missing.AppendInt(8, 270);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &missing, 1), 0);
  d->Release();
}

TEST_F(NtWideFormatTest, UserSettingPartsAreLoadedOnceByTheRegisterWalk) {
  SetUserSetting(HKEY_CURRENT_USER, kUserKey);
  CDdmDataBase* d = Install("L", Private(), Blob());
  ASSERT_NE(d, nullptr);
  // Replaces the record while d is alive. Both walks must still return the old texts, which come
  // from the copy taken at Create; the object created afterwards sees the new ones.
  Bytes changed(kUserSettingBytes, 0);
  Wide(changed, 72, "changed");
  Wide(changed, 226, "changed too");
  machine.SetRegistryValue(HKEY_CURRENT_USER, kUserKey, "UserSettingInfo", REG_BINARY, changed.v);
  for (int walk = 0; walk < 2; ++walk) {
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(TextOf(list, 12289), "first part") << walk;
    EXPECT_EQ(TextOf(list, 12290), "second part") << walk;
  }
  d->Release();
  CDdmDataBase* again = Create("L", kDriver, kVersion);
  ASSERT_NE(again, nullptr);
  DdmItemList list;
  again->RunItemTable(kDdmAccessRead, &list, 1);
  EXPECT_EQ(TextOf(list, 12289), "changed");
  EXPECT_EQ(TextOf(list, 12290), "changed too");
  again->Release();
}
