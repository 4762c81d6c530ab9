#include "layout_test_support.h"
#include "platform/registry/registry.h"
#include "settingslib/layouts/win9x/veld_layout.h"

using namespace layouttest;

namespace {

constexpr DWORD kVersion = ddm::layouts::Version(6, 86, 0, 0);
const std::string kDriver = catalogue::DriverName(catalogue::kLayoutVeldPrint, 0);
const std::string kFaxDriver = catalogue::DriverName(catalogue::kLayoutVeldFax, 0);

// The driver's device mode has the Windows 9x public size; its items are placed from the device-mode start.
constexpr size_t kPublicSize = 148;

// Device-mode bytes from the start that the whole table fits in (the public part is left to the machine).
Bytes VeldPrivate() {
  Bytes b(960);
  b.U16(150, 0x5AA5)      // signature
      .U16(168, 3)        // output
      .U16(170, 9)        // paper code
      .U16(180, 0xFFFE).U16(182, 7)
      .U16(259, 12)
      .Text(239, "ABCDEFGH")
      .U8(397, 0x02 | 0x80)  // bit 1 -> 1288, bit 7 -> 1283
      .U8(398, 0x01)         // bit 8 -> 1291
      .U16(403, 1).U16(405, 2).U16(407, 3).U16(409, 0xFFFF)
      .Text(621, "Sales")
      .U16(653, 44)
      .U16(885, 0xFFF0)
      .Text(889, "Stored name");
  b.Text(587, ddm::Ansi(u"ｺﾞｼｯｸ"));
  return b;
}

std::string SubstKey(const std::string& printer) {
  return "System\\CurrentControlSet\\Control\\Print\\Printers\\" + printer + "\\PrinterDriverData\\sub";
}

plat::testing::PrinterSetup Printer(const std::string& printer, const std::string& driver, const Bytes& fromStart) {
  std::vector<BYTE> priv(fromStart.v.begin() + std::min(kPublicSize, fromStart.v.size()), fromStart.v.end());
  auto p = LayoutPrinter(printer, driver, "6.86.0.0", priv);
  p.Devmode("size", static_cast<int>(kPublicSize + 64));  // the UTF-16 form of the 148-byte structure
  return p;
}

class VeldLayoutTest : public Machine9x {
 protected:
  CDdmDataBase* Install(const std::string& printer, const Bytes& priv, const std::string& driver = kDriver) {
    machine.AddPrinter(Printer(printer, driver, priv).Devmode("source", 7));
    return Create(printer, driver, kVersion);
  }
};

}  // namespace

TEST_F(VeldLayoutTest, RegistrationsChooseTheTwoClasses) {
  for (int i = 0; i < catalogue::kLayoutVeldPrint.count; ++i) {
    const DdmDriverRegistration* r = RegistrationFor(catalogue::DriverName(catalogue::kLayoutVeldPrint, i), kVersion);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->creator, &CreateLayout<CDdmVeldLayout>);
    EXPECT_EQ(r->locationCallback, &VeldLocationCallback);
    EXPECT_EQ(r->itemSet, 1);
  }
  for (int i = 0; i < catalogue::kLayoutVeldFax.count; ++i) {
    const DdmDriverRegistration* r = RegistrationFor(catalogue::DriverName(catalogue::kLayoutVeldFax, i), kVersion);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->creator, &CreateLayout<CDdmVeldFaxLayout>);
  }
  EXPECT_EQ(ddm::layouts::CountRows(ddm::layouts::kVeldTable, kDdmAccessRegister, 1), 148u);
  EXPECT_EQ(ddm::layouts::CountRows(ddm::layouts::kVeldFaxTable, kDdmAccessRegister, 1), 161u);
}

TEST_F(VeldLayoutTest, ReadsTheDeviceModeItems) {
  CDdmDataBase* d = Install("V", VeldPrivate());
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  EXPECT_EQ(d->descriptors().size(), 148u);
  DdmItemList list;
  ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
  EXPECT_EQ(IntOf(list, 256), 0x5AA5);
  EXPECT_EQ(IntOf(list, 13), 7);
  EXPECT_EQ(IntOf(list, 307), 7);  // added by the source item
  EXPECT_EQ(IntOf(list, 264), 3);
  EXPECT_EQ(IntOf(list, 411), 1);
  EXPECT_EQ(IntOf(list, 304), 9);
  const DdmItemValue* size = list.Find(305);
  ASSERT_NE(size, nullptr);
  ASSERT_EQ(size->size(), 8u);
  LONG wh[2];
  std::memcpy(wh, size->bytes.data(), 8);
  EXPECT_EQ(wh[0], 2100);
  EXPECT_EQ(wh[1], 2970);
  const DdmItemValue* pair = list.Find(399);
  ASSERT_NE(pair, nullptr);
  std::memcpy(wh, pair->bytes.data(), 8);
  EXPECT_EQ(wh[0], -2);
  EXPECT_EQ(wh[1], 7);
  const DdmItemValue* quad = list.Find(337);
  ASSERT_NE(quad, nullptr);
  LONG q[4];
  std::memcpy(q, quad->bytes.data(), 16);
  EXPECT_EQ(q[0], 1);
  EXPECT_EQ(q[3], -1);
  EXPECT_EQ(IntOf(list, 315), 120);
  EXPECT_EQ(TextOf(list, 320), "ABCDEFGH");
  EXPECT_EQ(IntOf(list, 1288), 1);
  EXPECT_EQ(IntOf(list, 1285), 0);
  EXPECT_EQ(IntOf(list, 1283), 1);
  EXPECT_EQ(IntOf(list, 1291), 1);
  EXPECT_EQ(IntOf(list, 1290), 0);
  EXPECT_EQ(IntOf(list, 334), 1);
  EXPECT_EQ(TextOf(list, 771), "Sales");
  EXPECT_EQ(IntOf(list, 769), 44);
  EXPECT_EQ(IntOf(list, 408), 0xFFF0);
  EXPECT_EQ(TextOf(list, 1031), "Stored name");
  // No font substitution key: the empty counted list.
  const DdmItemValue* subst = list.Find(1539);
  ASSERT_NE(subst, nullptr);
  EXPECT_EQ(subst->bytes, (std::vector<BYTE>{4, 0, 0, 0}));
  d->Release();
}

TEST_F(VeldLayoutTest, OutputAndFlagBitDecideItem411) {
  struct Case {
    WORD output;
    BYTE flags;
    LONG item411;
  } cases[] = {{3, 0, 1}, {2, 0, 1}, {1, 0, 0}, {1, 1, 1}, {0, 0x3E, 0}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string printer = "F" + std::to_string(n++);
    Bytes priv = VeldPrivate();
    priv.U16(168, c.output).U8(613, c.flags);
    CDdmDataBase* d = Install(printer, priv);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    EXPECT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
    EXPECT_EQ(IntOf(list, 411), c.item411) << printer;
    EXPECT_EQ(IntOf(list, 265), c.flags & 1);
    d->Release();
  }
}

TEST_F(VeldLayoutTest, UnknownCodesFailTheirRowOnly) {
  struct Case {
    size_t at;
    WORD value;
    DWORD failing;
  } cases[] = {{170, 99, 304}, {587, 'X', 334}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string printer = "U" + std::to_string(n++);
    Bytes priv = VeldPrivate();
    priv.U16(c.at, c.value);
    CDdmDataBase* d = Install(printer, priv);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    qvMFAPI_SetLastError(0);
    EXPECT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 0);
    EXPECT_EQ(qvMFAPI_GetLastError() & 0xFFFF, kDdmErrConvert);
    EXPECT_EQ(list.Find(c.failing), nullptr);
    EXPECT_NE(list.Find(1035), nullptr);  // later rows are still read
    d->Release();
  }
}

TEST_F(VeldLayoutTest, WritesAndSavesTheDeviceMode) {
  CDdmDataBase* d = Install("W", VeldPrivate());
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  changes.AppendInt(315, 255);
  changes.AppendInt(334, 0);
  changes.AppendInt(265, 1);
  changes.AppendInt(1283, 0);
  changes.AppendText(1031, "");
  changes.AppendText(320, "NEW");
  changes.AppendInt(13, 0x10004);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  DdmItemList written;
  d->RunItemTable(kDdmAccessRead, &written, 1);
  EXPECT_EQ(IntOf(written, 13), 4);  // the low 16 bits
  ASSERT_EQ(d->Save(), 1);
  d->Release();

  CDdmDataBase* again = Create("W", kDriver, kVersion);
  ASSERT_NE(again, nullptr);
  DdmItemList back;
  again->RunItemTable(kDdmAccessRead, &back, 1);
  EXPECT_EQ(IntOf(back, 315), 250);
  EXPECT_EQ(IntOf(back, 334), 0);
  EXPECT_EQ(IntOf(back, 265), 1);
  EXPECT_EQ(IntOf(back, 1283), 0);
  EXPECT_EQ(IntOf(back, 1288), 1);  // the other bits of the byte stay
  EXPECT_EQ(TextOf(back, 1031), "Stored name");
  EXPECT_EQ(TextOf(back, 320), "NEW");
  again->Release();
}

TEST_F(VeldLayoutTest, ForeignSignatureChangesNothing) {
  CDdmDataBase* d = Install("S", VeldPrivate());
  ASSERT_NE(d, nullptr);
  const std::vector<BYTE> before = DevmodeOf(d);
  DdmItemList changes;
  changes.AppendInt(256, 0x1234);
  changes.AppendInt(315, 990);
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
  EXPECT_EQ(DevmodeOf(d), before);
  d->Release();
}

TEST_F(VeldLayoutTest, ShortPrivatePartGivesNoObject) {
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(Install("T", Bytes(kPublicSize + 2)), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
}

TEST_F(VeldLayoutTest, FontSubstitutionKeyRoundTrip) {
  machine.SetRegistryString(HKEY_LOCAL_MACHINE, SubstKey("K"), "Arial", "CS Times");
  machine.SetRegistryString(HKEY_LOCAL_MACHINE, SubstKey("K"), "Century", "CS Courier");
  CDdmDataBase* d = Install("K", VeldPrivate());
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
  const DdmItemValue* subst = list.Find(1539);
  ASSERT_NE(subst, nullptr);
  std::string expected;
  for (const char* s : {"Arial", "CS Times", "Century", "CS Courier"}) expected += std::string(s) + '\0';
  expected += '\0';
  ASSERT_EQ(subst->size(), 4 + expected.size());
  EXPECT_EQ(ddm::layouts::Get32(subst->bytes.data()), subst->size());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(subst->bytes.data()) + 4, expected.size()), expected);

  // One pair written back: the key holds exactly that pair, its substitute without the table's suffix.
  Bytes one(4 + 14 + 1);
  one.U32(0, 19).Text(4, "Arial").Text(10, "CS Times");
  DdmItemList changes;
  changes.Append(1539, kDdmClassBlock, one.v.data(), static_cast<DWORD>(one.v.size()));
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, SubstKey("K").c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  char value[64] = {};
  DWORD size = sizeof value, type = 0;
  EXPECT_EQ(RegQueryValueExA(key, "Arial", nullptr, &type, reinterpret_cast<BYTE*>(value), &size), ERROR_SUCCESS);
  EXPECT_STREQ(value, "CS Times");
  size = sizeof value;
  EXPECT_NE(RegQueryValueExA(key, "Century", nullptr, &type, reinterpret_cast<BYTE*>(value), &size), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST_F(VeldLayoutTest, EmptySubstitutionListCreatesNoKey) {
  CDdmDataBase* d = Install("E", VeldPrivate());
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
  DdmItemList changes;
  changes.Append(1539, kDdmClassBlock, list.Find(1539)->bytes.data(), 4);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, SubstKey("E").c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
}

TEST_F(VeldLayoutTest, FaxLayoutNeedsItsFaxBlock) {
  EXPECT_EQ(Install("NoFax", VeldPrivate(), kFaxDriver), nullptr);

  Bytes fax(1655);
  fax.U16(310, 5).U16(312, 0xFFFF).Text(1337, "03-1234").Text(1637, "ABCDE").U16(1653, 9);
  machine.AddPrinter(Printer("Fax", kFaxDriver, VeldPrivate()).Data("FAX", REG_BINARY, fax.v));
  CDdmDataBase* d = Create("Fax", kFaxDriver, kVersion);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->descriptors().size(), 161u);
  DdmItemList list;
  ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
  ASSERT_GE(list.Count(), 14u);
  EXPECT_EQ(list.At(0)->accessId, 328u);  // the fax rows come before the device-mode rows
  EXPECT_EQ(list.At(13)->accessId, 256u);
  EXPECT_EQ(IntOf(list, 328), 5);
  EXPECT_EQ(IntOf(list, 329), -1);
  EXPECT_EQ(TextOf(list, 324), "03-1234");
  EXPECT_EQ(TextOf(list, 1296), "ABCDE");
  EXPECT_EQ(IntOf(list, 1300), 9);
  EXPECT_EQ(IntOf(list, 264), 3);

  DdmItemList changes;
  changes.AppendInt(1297, 77);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  std::vector<BYTE> saved = PrinterData("Fax", "FAX");
  ASSERT_EQ(saved.size(), fax.v.size());
  EXPECT_EQ(saved[1649], 77);
}

// The callbacks stay inside the bytes the data object hands them, whatever the stored length words say.
TEST(VeldCallbacks, CountedBlockAndNameStayInTheirBytes) {
  struct Case {
    DWORD lengthWord;
    size_t storedRoom, valueRoom, copied;
  } cases[] = {{8, 8, 8, 8}, {4000, 8, 16, 8}, {12, 12, 6, 6}};
  for (const Case& c : cases) {
    std::vector<BYTE> stored(c.storedRoom, 0x5A), value(c.valueRoom + 4, 0xEE);
    ddm::layouts::Put32(stored.data(), c.lengthWord);
    DdmCallbackViewScope view({stored.data(), c.storedRoom, value.data(), c.valueRoom, nullptr});
    EXPECT_EQ(CopyCountedBlockItem("P", nullptr, kCbRead, 1539, stored.data(), kKindBlock, value.data()), 1);
    for (size_t i = 0; i < value.size(); ++i) ASSERT_EQ(value[i], i < c.copied ? stored[i] : 0xEE) << i;
  }
  std::vector<BYTE> field(32, 'n');
  char name[8];
  std::memset(name, 'x', sizeof name);
  DdmCallbackViewScope view({field.data(), field.size(), name, 5, nullptr});
  EXPECT_EQ(VeldNameItem("P", nullptr, kCbRead, 1031, field.data(), kKindText, name), 1);
  EXPECT_EQ(std::string(name, 5), std::string("nnnn") + '\0');
  EXPECT_EQ(name[5], 'x');
}

// A font or printer name written into its field is the name and its zero; the bytes after them stay as they
// were. An empty printer name leaves the field alone, a longer one is cut to 31 characters.
TEST(VeldCallbacks, NameWritesCopyTheNameAndItsZero) {
  using Callback = int (*)(const char*, DdmItemList*, int, DWORD, BYTE*, int, void*);
  const std::string mincho = ddm::Ansi(u"明朝"), gothic = ddm::Ansi(u"ｺﾞｼｯｸ");
  const std::string longName(40, 'L');
  struct Case {
    Callback callback;
    DWORD id;
    size_t field;
    LONG number;       // the font item
    std::string text;  // the name item
    std::string name;  // what the field starts with after the write; "" for an untouched field
  } cases[] = {
      {VeldFontNameItem, 334, 24, 0, "", mincho},
      {VeldFontNameItem, 334, 24, 1, "", gothic},
      {VeldNameItem, 1031, 32, 0, "AB", "AB"},
      {VeldNameItem, 1031, 32, 0, longName, std::string(31, 'L')},
      {VeldNameItem, 1031, 32, 0, "", ""},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> field(c.field, 'n');
    std::vector<char> text(c.text.begin(), c.text.end());
    text.push_back(0);
    void* value = c.callback == VeldFontNameItem ? static_cast<void*>(const_cast<LONG*>(&c.number)) : text.data();
    const size_t valueRoom = c.callback == VeldFontNameItem ? sizeof(LONG) : text.size();
    DdmCallbackViewScope view({field.data(), field.size(), value, valueRoom, nullptr});
    const int kind = c.callback == VeldFontNameItem ? kKindInt : kKindText;
    ASSERT_EQ(c.callback("P", nullptr, kCbWrite, c.id, field.data(), kind, value), 1) << c.id << " " << c.name;
    std::vector<BYTE> expected(c.field, 'n');
    if (!c.name.empty()) {
      std::copy(c.name.begin(), c.name.end(), expected.begin());
      expected[c.name.size()] = 0;
    }
    EXPECT_EQ(field, expected) << c.id << " " << c.name;
  }
}
