/*
 * Checks three related NT layout tables, A, B and C, whose items partly sit at different offsets
 * and are partly handled by callbacks. One row of kCases describes a driver and its expected
 * places, and Private() and Extra() build matching bytes from that row, so table and data have to
 * be changed together. Install puts both on a printer, adds a font table and calls Create; the
 * tests then run read and write walks and look at the items or at the raw devmode. Several write
 * lists begin with item 1033 copied from a read, because a foreign signature stops the write.
 */
#include <algorithm>
#include <optional>

#include "nt_layout_support.h"
#include "settingslib/ddm/callbacks/ddm_paper_forms.h"
#include "settingslib/catalogue/ntmisc_drivers.h"
#include "settingslib/layouts/winnt/zgb_nt_layouts.h"

using namespace layouttest;
using ddm::layouts::Version;

namespace {

// record steers the test data as well as the checks: 0 means that the table has no item 621, and
// 872 or 876 selects which offsets Private() uses.
struct ZgbCase {
  const char* table;
  int driver;  // index into the catalogue list
  DWORD version;
  LONG itemSet;
  DdmCreator creator;
  size_t rows;
  size_t record;      // position of item 621 (0: none)
  size_t recordGap;   // first stored byte that the item skips
  size_t item575;
  bool private1038;   // item 1038 in the private part (else the extra block)
  size_t item1069;
};

const ZgbCase kCases[] = {
    {"ZA", 0, Version(3, 7, 2, 0), 1, CreateZgbNtDataA, 202, 872, 234, 1280, false, 1196},
    {"ZA2", 4, Version(3, 7, 8, 0), 2, CreateZgbNtDataA, 202, 872, 234, 1280, false, 1196},
    {"ZB", 6, Version(3, 8, 1, 0), 1, CreateZgbNtDataB, 392, 0, 0, 1156, false, 1196},
    {"ZC", 7, Version(3, 8, 0, 0), 1, CreateZgbNtDataC, 203, 876, 230, 1160, true, 1192},
    {"ZC2", 8, Version(3, 8, 1, 0), 2, CreateZgbNtDataC, 203, 876, 230, 1160, true, 1192},
    {"ZC3", 9, Version(1, 7, 3, 0), 3, CreateZgbNtDataC, 203, 876, 230, 1160, true, 1192},
};

std::string DriverOf(const ZgbCase& c) { return std::string(catalogue::kLayoutZgbNt[static_cast<size_t>(c.driver)]); }

// Takes one byte for each part, highest first: 0x03070200 becomes 3.7.2.0. The shifts bind tighter
// than the masks, so no brackets are needed.
std::string VersionText(DWORD v) {
  return std::to_string(v >> 24) + "." + std::to_string(v >> 16 & 0xFF) + "." + std::to_string(v >> 8 & 0xFF) + "." +
         std::to_string(v & 0xFF);
}

constexpr size_t kPrivateSize = 1910;
constexpr size_t kExtraSize = 1200;

Bytes Private(const ZgbCase& c) {
  Bytes b(kPrivateSize);
  // In table C the early private fields sit 4 bytes further on than in A and B: item 256 at 72
  // instead of 68, item 283 at 154 instead of 150.
  const size_t shift = c.record == 876 ? 4 : 0;
  b.U32(68 + shift, 0x12345);  // 256: storage 1 on a 4-byte field
  b.U16(150 + shift, 8);       // 283
  if (c.record) {
    // The record ends where item 575 begins: 872 + 408 is 1280 and 876 + 284 is 1160. A longer
    // fill would run into that item.
    const size_t storedSize = c.record == 872 ? 408 : 284;
    // Each byte holds its offset plus one, wrapped to 8 bits, so skipped bytes show up as a jump.
    // With the gap at 234, the item has 234 at index 233 and 237 at index 234; the stored 235 and
    // 236 are left out.
    for (size_t i = 0; i < storedSize; ++i) b.U8(c.record + i, static_cast<BYTE>(i + 1));
  } else {
    // Both offsets lie inside the range that the record covers in the other tables. Table B reads
    // single items there instead.
    b.U8(972, 0xAB).U16(878, 360);  // 401 and 360 of table ZB
  }
  b.U16(c.item575, 575);
  if (c.private1038) b.U16(1772, 1038).Text(1796, "note");
  return b;
}

Bytes Extra(const ZgbCase& c, const std::string& signature = "ZGB-NT") {
  Bytes b(kExtraSize);
  Wide(b, 750, signature);
  b.U32(8, 0x01020304);
  if (!c.private1038) b.U16(902, 1038);
  b.U16(c.item1069, 1069);
  return b;
}

class NtZgbTest : public MachineNt {
 protected:
  CDdmDataBase* Install(const std::string& printer, const ZgbCase& c, const Bytes& extra) {
    const std::string driver = DriverOf(c);
    auto p = LayoutPrinter(printer, driver, VersionText(c.version), Private(c).v);
    p.Driver(driver, VersionText(c.version));
    AddChunkedBlob(p, extra);
    Bytes table(0);
    // The length 12 is given because the text contains zero bytes that would otherwise end it: 6
    // for Arial, 5 for Helv and a closing zero. Every character becomes two bytes, low byte first,
    // so the stored table has 24 bytes.
    for (char ch : std::string("Arial\0Helv\0\0", 12)) table.v.insert(table.v.end(), {static_cast<BYTE>(ch), 0});
    p.DataDword("FontSubTableSize", static_cast<DWORD>(table.v.size())).Data("FontSubTable1", REG_BINARY, table.v);
    machine.AddPrinter(p);
    return Create(printer, driver, c.version);
  }
  CDdmDataBase* Install(const std::string& printer, const ZgbCase& c) { return Install(printer, c, Extra(c)); }
};

// Bytes 36 and 37 of an ANSI DEVMODE are dmSize, the length of the public part, and the private
// data starts right behind it. Offsets in the result therefore match the private positions in the
// tables.
std::vector<BYTE> PrivateOf(const std::vector<BYTE>& dm) {
  const size_t dmSize = static_cast<size_t>(dm.at(36) | dm.at(37) << 8);
  return std::vector<BYTE>(dm.begin() + static_cast<long>(dmSize), dm.end());
}

}  // namespace

TEST_F(NtZgbTest, RegistrationsAndDescriptorCounts) {
  for (const ZgbCase& c : kCases) {
    const DdmDriverRegistration* r = RegistrationFor(DriverOf(c), c.version);
    ASSERT_NE(r, nullptr) << c.table;
    EXPECT_EQ(r->platform, kDdmPlatformNt);
    EXPECT_EQ(r->itemSet, c.itemSet) << c.table;
    EXPECT_EQ(r->minVersion, c.version) << c.table;
    EXPECT_EQ(r->creator, c.creator) << c.table;
    EXPECT_EQ(r->locationCallback, &LocateZgbDriverDataNt);
  }
  for (size_t i = 0; i < catalogue::kLayoutZgbNt.size(); ++i)
    EXPECT_NE(RegistrationFor(std::string(catalogue::kLayoutZgbNt[i]), Version(3, 9, 0, 0)), nullptr) << i;
  struct Count {
    const ddm::layouts::LayoutTable* table;
    size_t rows;
  } counts[] = {{&ddm::layouts::kZgbNtTableA, 202}, {&ddm::layouts::kZgbNtTableB, 392},
                {&ddm::layouts::kZgbNtTableC, 203}};
  for (const Count& c : counts) EXPECT_EQ(ddm::layouts::CountRows(*c.table, kDdmAccessRegister, 1), c.rows);
}

TEST_F(NtZgbTest, EachTableReadsItsOwnPlaces) {
  int n = 0;
  for (const ZgbCase& c : kCases) {
    CDdmDataBase* d = Install("P" + std::to_string(n++), c);
    ASSERT_NE(d, nullptr) << c.table << std::hex << " " << qvMFAPI_GetLastError();
    EXPECT_EQ(d->descriptors().size(), c.rows) << c.table;
    DdmItemList list;
    EXPECT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1) << c.table;
    EXPECT_EQ(IntOf(list, 256), 0x2345) << c.table;
    EXPECT_EQ(IntOf(list, 283), 8) << c.table;
    EXPECT_EQ(IntOf(list, 575), 575) << c.table;
    EXPECT_EQ(IntOf(list, 1038), 1038) << c.table;
    EXPECT_EQ(IntOf(list, 1069), 1069) << c.table;
    EXPECT_EQ(IntOf(list, 1024), 0x01020304) << c.table;
    EXPECT_EQ(TextOf(list, 1033), "ZGB-NT") << c.table;
    EXPECT_EQ(TextOf(list, 620), c.private1038 ? "note" : "<none>") << c.table;
    EXPECT_EQ(IntOf(list, 401), c.record ? -999999 : 0xAB) << c.table;
    EXPECT_EQ(IntOf(list, 360), c.record ? -999999 : 360) << c.table;
    const DdmItemValue* fonts = list.Find(1536);
    ASSERT_NE(fonts, nullptr) << c.table;
    // The item begins with a 4-byte header, and the pairs behind it are single-byte text again,
    // although the printer data holds two bytes for each character.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(fonts->bytes.data()) + 4, fonts->size() - 4),
              std::string("Arial\0Helv\0\0", 12));
    const DdmItemValue* record = list.Find(621);
    ASSERT_EQ(record != nullptr, c.record != 0) << c.table;
    if (record) {
      // The item skips the two stored bytes at the gap.
      EXPECT_EQ(record->bytes.at(c.recordGap - 1), static_cast<BYTE>(c.recordGap)) << c.table;
      EXPECT_EQ(record->bytes.at(c.recordGap), static_cast<BYTE>(c.recordGap + 3)) << c.table;
    }
    d->Release();
  }
}

TEST_F(NtZgbTest, RecordWritesKeepTheGapAndFollowTheNt4Guard) {
  // Under NT 4.0 the record is written when item 22 is in the list with a value other than 2. With
  // 2 it is left alone and the walk still returns 1; without item 22 it is left alone and the walk
  // returns 0. Windows 2000 writes it even with 2.
  struct Case {
    const ZgbCase* zgb;
    DWORD major;
    bool with22;
    LONG icm;
    int walk;
    bool written;
  } cases[] = {
      {&kCases[0], 5, true, 2, 1, true},   {&kCases[0], 4, true, 1, 1, true},  {&kCases[0], 4, true, 2, 1, false},
      {&kCases[0], 4, false, 0, 0, false}, {&kCases[3], 4, true, 2, 1, false}, {&kCases[3], 5, true, 2, 1, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    UseSystem(c.major, 0);
    CDdmDataBase* d = Install("W" + std::to_string(n++), *c.zgb);
    ASSERT_NE(d, nullptr);
    DdmItemList read;
    d->RunItemTable(kDdmAccessRead, &read, 1);
    const DdmItemValue* record = read.Find(621);
    ASSERT_NE(record, nullptr);
    std::vector<BYTE> bytes(record->bytes.begin(), record->bytes.end());
    // 0xEE differs from the stored bytes checked below, which hold 1 and values around the gap, so
    // written and kept bytes can be told apart.
    std::fill(bytes.begin(), bytes.end(), 0xEE);
    DdmItemList changes;
    changes.Append(1033, kDdmClassText, read.Find(1033)->bytes.data(), read.Find(1033)->size());
    if (c.with22) changes.AppendInt(22, c.icm);
    changes.Append(621, kDdmClassBlock, bytes.data(), static_cast<DWORD>(bytes.size()));
    changes.AppendInt(575, 7);
    EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), c.walk) << n;
    const std::vector<BYTE> priv = PrivateOf(DevmodeOf(d));
    const size_t at = c.zgb->record, gap = c.zgb->recordGap;
    EXPECT_EQ(priv.at(at), c.written ? 0xEE : 1) << n;
    EXPECT_EQ(priv.at(at + gap + 2), c.written ? 0xEE : gap + 3) << n;
    EXPECT_EQ(priv.at(at + gap), static_cast<BYTE>(gap + 1)) << n;  // the gap is never written
    EXPECT_EQ(priv.at(at + gap + 1), static_cast<BYTE>(gap + 2)) << n;
    // Item 575 is written in all cases, even where the walk returns 0. Unlike a foreign signature,
    // a refused record does not hold back the other changes.
    EXPECT_EQ(priv.at(c.zgb->item575), 7) << n;
    d->Release();
  }
}

TEST_F(NtZgbTest, TableZbWritesItsPlainFieldsUnderNt4) {
  UseSystem(4, 0);
  CDdmDataBase* d = Install("B4", kCases[2]);
  ASSERT_NE(d, nullptr);
  DdmItemList read;
  d->RunItemTable(kDdmAccessRead, &read, 1);
  DdmItemList changes;
  changes.Append(1033, kDdmClassText, read.Find(1033)->bytes.data(), read.Find(1033)->size());
  // Value 2 under NT 4.0 holds back the record in tables A and C. Table B has no callback on item
  // 22, so here the 2 itself has to arrive at offset 124, together with the other plain fields.
  changes.AppendInt(22, 2);
  changes.AppendInt(20, 300);
  changes.AppendInt(21, 301);
  changes.AppendInt(283, 9);
  changes.AppendInt(256, 7);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  const std::vector<BYTE> dm = DevmodeOf(d);
  const std::vector<BYTE> priv = PrivateOf(dm);
  EXPECT_EQ(dm.at(124), 2);
  // 300 is 0x012C, so byte 58 holds 2C and byte 59 holds 01.
  EXPECT_EQ(dm.at(58) | dm.at(59) << 8, 300);
  EXPECT_EQ(dm.at(64) | dm.at(65) << 8, 301);
  EXPECT_EQ(priv.at(150), 9);
  // Storage 1 on the 4-byte field of 256: the upper two bytes stay.
  EXPECT_EQ(ddm::layouts::Get32(priv.data() + 68), 0x10007u);
  d->Release();
}

TEST_F(NtZgbTest, TraysShiftUnderNt4ForTheColourDrivers) {
  // The stored tray is 8 in all cases. The last two rows share creator and table C but expect 9
  // and 8 under NT 4.0, so the shift depends on the driver and not on the table alone.
  struct Case {
    const ZgbCase* zgb;
    DWORD major;
    LONG read;
  } cases[] = {{&kCases[0], 4, 9}, {&kCases[0], 5, 8}, {&kCases[5], 4, 9}, {&kCases[4], 4, 8}};
  int n = 0;
  for (const Case& c : cases) {
    UseSystem(c.major, 0);
    CDdmDataBase* d = Install("S" + std::to_string(n++), *c.zgb);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 283), c.read) << n;
    d->Release();
  }
}

TEST_F(NtZgbTest, SignatureGuardsTheData) {
  const ZgbCase& c = kCases[0];
  CDdmDataBase* d = Install("G", c);
  ASSERT_NE(d, nullptr);
  const std::vector<BYTE> before = DevmodeOf(d);
  DdmItemList changes;
  changes.AppendText(1033, "OTHER");
  changes.AppendInt(575, 1);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
  EXPECT_EQ(DevmodeOf(d), before);
  d->Release();
  // The signature starts at offset 750, so a block of 750 bytes ends just before it and Create has
  // to return null.
  Bytes shortBlock(750);
  EXPECT_EQ(Install("Short", c, shortBlock), nullptr);
}

TEST_F(NtZgbTest, PaperCodesBeyondTheNineGoThroughFormNames) {
  const ZgbCase& c = kCases[0];  // a wide-format driver of the family's paper table
  const std::string driver = DriverOf(c);
  auto p = LayoutPrinter("Paper", driver, VersionText(c.version), Private(c).v);
  p.Driver(driver, VersionText(c.version));
  p.Paper(9, "A4", 2100, 2970).Paper(70, "A6", 1050, 1480).Paper(300, "ZGB8100 ユーザー定義1", 1000, 1000);
  // The paper number 200 belongs to none of the papers above, while the form name does. The read
  // has to return 70, the number of A6, which shows that the name decides.
  p.Devmode("paper", 200).Devmode("formName", "A6");
  AddChunkedBlob(p, Extra(c));
  machine.AddPrinter(p);
  CDdmDataBase* d = Create("Paper", driver, c.version);
  ASSERT_NE(d, nullptr);
  // The session's list names the driver.
  DdmItemList list;
  list.AppendText(kDdmIdDriverName, driver);
  d->RunItemTable(kDdmAccessRead, &list, 1);
  EXPECT_EQ(IntOf(list, 8), 70);
  std::vector<std::u16string> forms;
  ASSERT_TRUE(ddmcb::SpoolerFormNames("Paper", 0, &forms));
  const auto user = std::find(forms.begin(), forms.end(), u"ZGB8100 ユーザー定義1");
  ASSERT_NE(user, forms.end());
  // The rows run on one object and build on each other. 9 is stored as it is, and 262 becomes the
  // position of the user form in the spooler's list, counted from 1: index 2 would give 3. 267 is
  // refused, so the value of the row before has to remain.
  struct Case {
    LONG item;
    int walk;
    long stored;
  } cases[] = {{9, 1, 9}, {262, 1, user - forms.begin() + 1}, {267, 0, user - forms.begin() + 1}};
  for (const Case& w : cases) {
    DdmItemList changes;
    changes.Append(1033, kDdmClassText, list.Find(1033)->bytes.data(), list.Find(1033)->size());
    changes.AppendText(kDdmIdDriverName, driver);
    changes.AppendInt(8, w.item);
    EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), w.walk) << w.item;
    const std::vector<BYTE> dm = DevmodeOf(d);
    EXPECT_EQ(dm.at(46) | dm.at(47) << 8, w.stored) << w.item;
  }
  d->Release();
}

TEST_F(NtZgbTest, SavedItemsComeBackFromThePrinterData) {
  const ZgbCase& c = kCases[3];
  CDdmDataBase* d = Install("Save", c);
  ASSERT_NE(d, nullptr);
  DdmItemList read;
  d->RunItemTable(kDdmAccessRead, &read, 1);
  const std::string pairs("Times\0Tms\0Arial\0Helv\0\0", 22);
  std::vector<BYTE> fonts(4 + pairs.size());
  // The header counts itself: 4 + 22 bytes of pairs gives 26. The 22 are 6 for Times, 4 for Tms, 6
  // for Arial, 5 for Helv and the closing zero.
  ddm::layouts::Put32(fonts.data(), static_cast<DWORD>(fonts.size()));
  std::memcpy(fonts.data() + 4, pairs.data(), pairs.size());
  DdmItemList changes;
  changes.Append(1033, kDdmClassText, read.Find(1033)->bytes.data(), read.Find(1033)->size());
  changes.AppendInt(1024, 0x0A0B0C0D);  // extra block
  changes.AppendInt(1038, 77);          // private part in table ZC
  changes.AppendText(620, "memo");
  changes.Append(1536, kDdmClassBlock, fonts.data(), static_cast<DWORD>(fonts.size()));
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  ASSERT_EQ(d->Save(), 1) << std::hex << qvMFAPI_GetLastError();
  d->Release();
  // Only a new object shows that both the private part and the extra block went through Save; d
  // would return its own memory.
  CDdmDataBase* again = Create("Save", DriverOf(c), c.version);
  ASSERT_NE(again, nullptr);
  DdmItemList back;
  again->RunItemTable(kDdmAccessRead, &back, 1);
  EXPECT_EQ(IntOf(back, 1024), 0x0A0B0C0D);
  EXPECT_EQ(IntOf(back, 1038), 77);
  EXPECT_EQ(TextOf(back, 620), "memo");
  const DdmItemValue* table = back.Find(1536);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(table->bytes.data()) + 4, table->size() - 4), pairs);
  again->Release();
}

TEST(ZgbNtTables, DerivedTablesMoveTheirRows) {
  using ddm::layouts::kZgbNtTableA;
  using ddm::layouts::kZgbNtTableB;
  using ddm::layouts::kZgbNtTableC;
  // Expected places for chosen rows, checked on the tables alone without a printer. From B to C
  // item 256 moves by 4, but item 612 moves by 8, from 1780 to 1788, since C also has item 1038 in
  // the private part at 1772. In the extra block item 1039 then sits at 902, where Extra() puts
  // 1038 for the other tables.
  struct Case {
    const ddm::layouts::LayoutTable* table;
    DWORD id;
    LONG location, position, size, storage;
    bool callback;
  } cases[] = {
      {&kZgbNtTableA, 22, kDdmLocPublic, 124, 4, kStCallback, true},
      {&kZgbNtTableB, 22, kDdmLocPublic, 124, 4, kStInt32, false},
      {&kZgbNtTableB, 20, kDdmLocPublic, 58, 2, kStInt16, false},
      {&kZgbNtTableB, 283, kDdmLocPrivate, 150, 2, kStUInt16, false},
      {&kZgbNtTableB, 401, kDdmLocPrivate, 972, 1, kStUInt8, false},
      {&kZgbNtTableB, 528, kDdmLocPrivate, 1099, 1, kStUInt8, false},
      {&kZgbNtTableB, 619, kDdmLocPrivate, 1150, 2, kStUInt16, false},
      {&kZgbNtTableB, 578, kDdmLocPrivate, 1162, 130, kStPlatformText, false},
      {&kZgbNtTableB, 612, kDdmLocPrivate, 1780, 4, kStInt16, false},
      {&kZgbNtTableC, 256, kDdmLocPrivate, 72, 4, kStInt16, false},
      {&kZgbNtTableC, 283, kDdmLocPrivate, 154, 2, kStCallback, true},
      {&kZgbNtTableC, 352, kDdmLocPrivate, 872, 2, kStUInt16, false},
      {&kZgbNtTableC, 621, kDdmLocPrivate, 876, 284, kStCallback, true},
      {&kZgbNtTableC, 608, kDdmLocPrivate, 1768, 4, kStInt32, false},
      {&kZgbNtTableC, 1038, kDdmLocPrivate, 1772, 2, kStUInt16, false},
      {&kZgbNtTableC, 609, kDdmLocPrivate, 1776, 4, kStInt32, false},
      {&kZgbNtTableC, 612, kDdmLocPrivate, 1788, 4, kStInt16, false},
      {&kZgbNtTableC, 620, kDdmLocPrivate, 1796, 49, kStAnsi, false},
      {&kZgbNtTableC, 1039, kDdmLocExtra, 902, 66, kStPlatformText, false},
      {&kZgbNtTableC, 1040, kDdmLocExtra, 968, 4, kStInt16, false},
      {&kZgbNtTableC, 1069, kDdmLocExtra, 1192, 2, kStUInt16, false},
  };
  for (const Case& c : cases) {
    std::optional<ddm::layouts::LayoutRow> row;
    // Takes the first row with the id; the check on row keeps a later row with the same id from
    // replacing it.
    for (const auto& r : c.table->rows)
      if (r.d.accessId == c.id && !row) row = r;
    ASSERT_TRUE(row) << c.id;
    EXPECT_EQ(row->d.location, c.location) << c.id;
    EXPECT_EQ(row->d.position, c.position) << c.id;
    EXPECT_EQ(row->d.size, c.size) << c.id;
    EXPECT_EQ(row->d.storageType, c.storage) << c.id;
    EXPECT_EQ(static_cast<bool>(row->d.callback), c.callback) << c.id;
  }
  // Table ZB has no record item, table ZC no item 1038 in the extra block.
  for (const auto& r : kZgbNtTableB.rows) EXPECT_NE(r.d.accessId, 621u);
  for (const auto& r : kZgbNtTableC.rows) EXPECT_FALSE(r.d.accessId == 1038 && r.d.location == kDdmLocExtra);
}
