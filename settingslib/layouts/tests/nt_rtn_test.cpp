/*
 * Tests the RTN NT print and fax layouts from registration to saved data. A row of kRows names a
 * driver, version and item set; Install turns it into a printer on the test machine, with known
 * numbers in its private DEVMODE part, its chunked blob and its printer data, and opens it. A read
 * walk fills a DdmItemList that is compared with those numbers, while changes go back through a
 * write walk and Save. Offsets in Private and Blob and item ids in the tests belong together, so a
 * change to one side needs the other.
 */
#include <functional>

#include "nt_layout_support.h"
#include "settingslib/layouts/winnt/rtn_nt_layouts.h"

using namespace layouttest;

namespace {

struct Row {
  // The range and the index together give the driver name. The packed version goes both to the
  // registration lookup and, as text, into the printer's setup.
  const catalogue::DriverNameRange* names;
  int index;
  DWORD version;
  LONG itemSet;
  bool fax;
};

using ddm::layouts::Version;
// One driver of every registration group, by item set and version.
const Row kRows[] = {
    {&catalogue::kModulePrint9xNt, 0, Version(1, 14, 1, 0), 2, false},
    {&catalogue::kModulePrint9xNt, 4, Version(1, 14, 1, 0), 2, false},
    {&catalogue::kModulePrint9xNt, 5, Version(1, 14, 5, 0), 2, false},
    {&catalogue::kLayoutVeldColorPrint1, 1, Version(1, 8, 8, 0), 1, false},
    {&catalogue::kLayoutVeldColorPrint3, 1, Version(1, 13, 4, 0), 3, false},
    {&catalogue::kModuleFax9xNt, 2, Version(1, 14, 1, 0), 2, true},
    {&catalogue::kModuleFax9xNt, 3, Version(1, 14, 5, 0), 2, true},
    {&catalogue::kLayoutVeldColorFax1, 0, Version(1, 8, 8, 0), 1, true},
    {&catalogue::kLayoutVeldColorFax3, 1, Version(1, 13, 4, 0), 3, true},
};

std::string VersionText(DWORD v) {
  return std::to_string(v >> 24) + "." + std::to_string(v >> 16 & 0xFF) + "." + std::to_string(v >> 8 & 0xFF) +
         "." + std::to_string(v & 0xFF);
}

class NtRtnTest : public MachineNt {
 protected:
  // Builds the whole setup before AddPrinter and opens the printer last. The hook lets a test put
  // in printer data of its own. The result can be null, so callers check it, and they must Release
  // it.
  CDdmDataBase* Install(const std::string& printer, const Row& r, const Bytes& blob,
                        const std::function<void(plat::testing::PrinterSetup&)>& more = {}) {
    const std::string driver = catalogue::DriverName(*r.names, r.index);
    auto p = LayoutPrinter(printer, driver, VersionText(r.version), Private().v);
    if (more) more(p);
    p.Driver(driver, VersionText(r.version));
    AddChunkedBlob(p, blob);
    p.Data("PRNID", REG_BINARY, {0xC0, 0x03});
    const std::string list = "send list";
    // The text is stored without a NUL, so its length of 9 comes from the sizes alone.
    p.DataDword("FaxSendListSize", static_cast<DWORD>(list.size()))
        .Data("FaxSendList1", REG_BINARY, std::vector<BYTE>(list.begin(), list.end()));
    machine.AddPrinter(p);
    return Create(printer, driver, r.version);
  }
  static Bytes Private() {
    Bytes b(4800);
    // The two words of 0xFFFF show the difference between an unsigned and a signed item: one reads
    // as 65535, the other as -1.
    b.U32(68, 0x12345678).U16(72, 0xFFFF).U16(140, 0xFFFF).U16(4698, 77);
    Wide(b, 800, "private text");
    Wide(b, 4704, "tail");
    return b;
  }
  static Bytes Blob() {
    Bytes b(2000);
    // 0x00800005 sets bits 0, 2 and 23. Items 769, 771 and 792 read them as 1, while 770 and 791,
    // for bits 1 and 22, read 0.
    b.U16(1188, 0x0301).U32(8, 0x00800005).U16(896, 111).U16(1608, 222).U16(1244, 9);
    Wide(b, 916, "form one");
    // Second form area, used by item sets 2 and 3. Its texts lie 34 bytes apart, so the tenth is
    // at 1612 + 9 * 34 = 1918.
    Wide(b, 1612, "form ten");
    Wide(b, 1918, "last form");
    return b;
  }
};

}  // namespace

TEST_F(NtRtnTest, RegistrationsAndRowCounts) {
  for (const Row& r : kRows) {
    const DdmDriverRegistration* reg = RegistrationFor(catalogue::DriverName(*r.names, r.index), r.version);
    ASSERT_NE(reg, nullptr) << r.index;
    EXPECT_EQ(reg->itemSet, r.itemSet);
    EXPECT_EQ(reg->platform, kDdmPlatformNt);
    // Print and fax rows can share an item set, as both do with 2, so the creator is what tells
    // them apart.
    EXPECT_EQ(reg->creator, r.fax ? &CreateRtnNtFaxData : &CreateRtnNtPrintData);
  }
  // Counts the rows that apply to one item set, not the table's length. Sets 2 and 3 have 24 print
  // rows more than set 1, and the fax table has two rows more than the print table for the same
  // set.
  struct Count {
    const ddm::layouts::LayoutTable* table;
    int itemSet;
    size_t rows;
  } counts[] = {{&ddm::layouts::kRtnNtPrintTable, 1, 304}, {&ddm::layouts::kRtnNtPrintTable, 2, 328},
                {&ddm::layouts::kRtnNtPrintTable, 3, 328}, {&ddm::layouts::kRtnNtFaxTable, 1, 306},
                {&ddm::layouts::kRtnNtFaxTable, 3, 330}};
  for (const Count& c : counts)
    EXPECT_EQ(ddm::layouts::CountRows(*c.table, kDdmAccessRegister, c.itemSet), c.rows) << c.itemSet;
}

TEST_F(NtRtnTest, ItemSetsChooseTheirUserForms) {
  // One blob holds both form areas with different contents, so the values show which area a set
  // reads: 111 and "form one" for set 1, 222 and "form ten" for sets 2 and 3.
  struct Case {
    const Row* row;
    LONG width1;
    std::string text1, text10;
    bool tail;
  } cases[] = {{&kRows[3], 111, "form one", "<none>", false}, {&kRows[0], 222, "form ten", "last form", true},
               {&kRows[4], 222, "form ten", "last form", true}};
  int n = 0;
  for (const Case& c : cases) {
    CDdmDataBase* d = Install("F" + std::to_string(n++), *c.row, Blob());
    ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 1311), c.width1) << c.row->itemSet;
    EXPECT_EQ(TextOf(list, 1331), c.text1) << c.row->itemSet;
    EXPECT_EQ(TextOf(list, 1340), c.text10) << c.row->itemSet;
    // Set 1 must lack these items altogether; a present item with a zero value would fail here.
    EXPECT_EQ(list.Find(1316) != nullptr, c.tail) << c.row->itemSet;
    EXPECT_EQ(list.Find(1050) != nullptr, c.tail) << c.row->itemSet;
    EXPECT_EQ(TextOf(list, 435), c.tail ? "tail" : "<none>") << c.row->itemSet;
    d->Release();
  }
}

TEST_F(NtRtnTest, ReadsWordsBitsAndTexts) {
  CDdmDataBase* d = Install("R", kRows[0], Blob());
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  struct Case {
    DWORD id;
    LONG value;
  } cases[] = {{1041, 0x0301}, {491, 0x12345678}, {262, 0xFFFF}, {274, -1}, {387, 77},
               {769, 1},       {770, 0},          {771, 1},      {792, 1},  {791, 0}};
  for (const Case& c : cases) EXPECT_EQ(IntOf(list, c.id), c.value) << c.id;
  EXPECT_EQ(TextOf(list, 297), "private text");
  d->Release();
}

TEST_F(NtRtnTest, FaxWalksItsBlocksFirstThenThePrintItems) {
  CDdmDataBase* d = Install("X", kRows[5], Blob());
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  ASSERT_GT(list.Count(), 2u);
  // List order is walk order, so the first entry shows that the fax block runs ahead of the print
  // rows.
  EXPECT_EQ(list.At(0)->accessId, 4096u);
  const DdmItemValue* sendList = list.Find(4096);
  ASSERT_NE(sendList, nullptr);
  // A block item starts with a 4-byte size field, and the 9 characters of the list follow it.
  ASSERT_EQ(sendList->size(), 4u + 9u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sendList->bytes.data()) + 4, 9), "send list");
  EXPECT_EQ(IntOf(list, 491), 0x12345678);
  d->Release();
}

TEST_F(NtRtnTest, WritesUserSettingPartsAndKeepsTheRest) {
  // The key ends in the PRNID bytes C0 03 that Install stores, written as hex in stored order.
  const std::string key = kMakerKey + "c003";
  Bytes user(kUserSettingBytes, 0x11);
  Wide(user, 8, "user name");
  Wide(user, 226, "comment");
  machine.SetRegistryValue(HKEY_CURRENT_USER, key, "UserSettingInfo", REG_BINARY, user.v);
  CDdmDataBase* d = Install("U", kRows[0], Blob());
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  EXPECT_EQ(TextOf(list, 8193), "user name");
  EXPECT_EQ(TextOf(list, 8199), "comment");
  DdmItemList changes;
  changes.AppendText(8199, "new comment");
  // The model code has to match the one in the blob; the next test shows that another code makes
  // the write fail.
  changes.AppendInt(1041, 0x0301);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  // Opens the saved printer without installing it again, so the values below come from what Save
  // stored.
  CDdmDataBase* again = Create("U", catalogue::DriverName(*kRows[0].names, 0), kRows[0].version);
  ASSERT_NE(again, nullptr);
  DdmItemList back;
  again->RunItemTable(kDdmAccessRead, &back, 1);
  EXPECT_EQ(TextOf(back, 8193), "user name");
  EXPECT_EQ(TextOf(back, 8199), "new comment");
  again->Release();
}

TEST_F(NtRtnTest, ForeignModelCodeChangesNothing) {
  CDdmDataBase* d = Install("S", kRows[0], Blob());
  ASSERT_NE(d, nullptr);
  const std::vector<BYTE> before = DevmodeOf(d);
  DdmItemList changes;
  changes.AppendInt(1041, 0x0999);
  changes.AppendInt(262, 5);
  // Cleared first, so that the code checked below can only come from this write.
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
  // The valid change of item 262 must be dropped as well: the write is all or nothing.
  EXPECT_EQ(DevmodeOf(d), before);
  d->Release();
}

TEST_F(NtRtnTest, FontSubstitutionAndSenderBlocksComeInTheSingleByteForm) {
  // The printer's table: UTF-16 pairs ended by an empty string, in 768-byte chunks behind its size.
  Bytes table(38);
  // "Arial" with its NUL takes 12 bytes and "Courier New" 24; the last two zero bytes are the
  // empty string that ends the table, 38 in all.
  Wide(table, 0, "Arial");
  Wide(table, 12, "Courier New");
  // One stored sender record: UTF-16 name and sender name.
  Bytes sender(706);
  // The item's record is half as long, so the sender name at byte 82 here is found at byte 41
  // there, and 706 bytes become 353.
  Wide(sender, 0, "Sales");
  Wide(sender, 82, "Tokyo");
  machine.SetRegistryValue(HKEY_CURRENT_USER, "Software\\Halvern Pellago\\QV RTN Printer Driver\\Telvane\\SenderInfo",
                           "RTN_FAX_SENDER1", REG_BINARY, sender.v);
  CDdmDataBase* d = Install("B", kRows[5], Blob(), [&](plat::testing::PrinterSetup& p) {
    p.DataDword("FontSubTableSize", static_cast<DWORD>(table.v.size()))
        .Data("FontSubTable1", REG_BINARY, table.v);
  });
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);

  const DdmItemValue* fonts = list.Find(49152);
  ASSERT_NE(fonts, nullptr);
  const std::string ansi = "Arial" + std::string(1, '\0') + "Courier New" + std::string(2, '\0');
  ASSERT_EQ(fonts->size(), 4 + ansi.size());
  // The size field counts itself: 4 + 19 = 23.
  EXPECT_EQ(IntOf(list, 49152), static_cast<LONG>(4 + ansi.size()));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(fonts->bytes.data()) + 4, ansi.size()), ansi);

  const DdmItemValue* senders = list.Find(4112);
  ASSERT_NE(senders, nullptr);
  // Ten records of 353 bytes behind the size, from the ten stored slots.
  ASSERT_EQ(senders->size(), 4u + 10 * 353u);
  EXPECT_EQ(IntOf(list, 4112), 4 + 10 * 353);
  const char* record = reinterpret_cast<const char*>(senders->bytes.data()) + 4;
  EXPECT_STREQ(record, "Sales");
  EXPECT_STREQ(record + 41, "Tokyo");
  // Only the first slot is stored, and an absent one still takes its 353 bytes as an empty record.
  EXPECT_STREQ(record + 353, "");
  d->Release();
}
