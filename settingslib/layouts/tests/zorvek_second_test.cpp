/*
 * Checks nine layout tables and their driver registrations, and runs two of the layouts, RZ3710
 * and RZ2070, against printers planted on the fixture's machine. Install writes the device mode
 * and the printer-data values before it creates the object, because the object is built from them.
 * Reads fill a DdmItemList; writes take one, may add or change items in it, and alter the object's
 * device mode, while printer data is checked after Save. The last test compares single rows of the
 * tables without any printer.
 */
#include <optional>

#include "layout_test_support.h"
#include "settingslib/layouts/win9x/locations_9x.h"
#include "settingslib/layouts/win9x/zorvek_second_layouts.h"

using namespace layouttest;
using namespace ddm::layouts;

namespace {

constexpr DWORD kVersion = Version(1, 0, 0, 0);
constexpr size_t kPrivateSize = 1100;
const std::string kRZ3710 = catalogue::DriverName(catalogue::kLayoutRZ3710, 0);
const std::string kRZ2070 = catalogue::DriverName(catalogue::kLayoutRZ2070, 0);

class ZorvekSecondGenerationTest : public Machine9x {
 protected:
  // A paper record is four words: two paper codes, a word that can flag the record, and one more.
  // The default has two records, 9 and 8 (A4 and A3) and then 258 and 999. Pass other words to
  // test other tables; the remaining values are the same for every printer.
  CDdmDataBase* Install(const std::string& printer, const std::string& driver, const Bytes& priv,
                        const std::vector<WORD>& paperRecords = {9, 8, 0, 0, 258, 999, 0, 0}) {
    auto p = LayoutPrinter(printer, driver, "1.0.0.0", priv.v);
    p.Devmode("source", 258);
    p.DataDword("TRAVUSK_UIOpen", 1).DataDword("BinConfig", 0x0301).DataDword("DEV_MPCOMPATIBLE", 2);
    p.Data("FormHistory", REG_BINARY, {'F', 'H'}).Data("SubstTable", REG_BINARY, {'S'});
    std::vector<BYTE> table;
    // The words are stored low byte first, so 258 becomes the bytes 2 and 1.
    for (WORD w : paperRecords) table.insert(table.end(), {static_cast<BYTE>(w), static_cast<BYTE>(w >> 8)});
    p.Data("OutputPaperTable", REG_BINARY, table);
    machine.AddPrinter(p);
    return Create(printer, driver, kVersion);
  }
  // These words are chosen to show a change: 7 at 242 must survive one write and be replaced by
  // another, and 1 at 238 must drop to 0 for finisher mode 1. The word at 591 sits on an odd
  // offset, so the layout cannot be treated as an array of words.
  static Bytes Private() {
    Bytes b(kPrivateSize);
    b.U16(524, 275).U16(591, 283).U16(238, 1).U16(242, 7).U16(494, 4).Text(2, "device");
    return b;
  }
  // Cuts the last kPrivateSize bytes off the device mode, so offsets in the tests count from the
  // start of the private part. The cast to a signed type is there because iterators move by signed
  // distances.
  static std::vector<BYTE> Private(CDdmDataBase* d) {
    std::vector<BYTE> dm = DevmodeOf(d);
    return std::vector<BYTE>(dm.end() - static_cast<long>(kPrivateSize), dm.end());
  }
};

}  // namespace

TEST_F(ZorvekSecondGenerationTest, RegistrationsAndRowCounts) {
  using catalogue::DriverName;
  struct Member {
    const LayoutTable& table;
    std::vector<std::string> names;
    DdmCreator creator;
    // Some items have two rows, one for writing and one for reading or registering. A walk for
    // writing skips the one kind and a walk for registering the other, and both kinds occur
    // equally often, so a single number fits both counts: of the 220 rows of RZ3710, 214 are left
    // either way.
    size_t rows, writeOnly;
    // Runs parallel to names: the item set at an index belongs to the driver name at that index,
    // which is why the sizes are compared before the loop.
    std::vector<LONG> itemSets;
  } members[] = {
      {kRZ1170Table, {DriverName(catalogue::kLayoutRZ1170, 0), DriverName(catalogue::kLayoutRZ1170, 1)},
       CreateLayout<CDdmRZ1170Layout>, 162, 2, {7, 8}},
      {kRZ1340Table, {DriverName(catalogue::kLayoutRZ1340, 0), DriverName(catalogue::kLayoutRZ1420, 0)},
       CreateLayout<CDdmRZ1340Layout>, 159, 4, {1, 2}},
      {kRZ1630Table, {DriverName(catalogue::kLayoutRZ1630, 0)}, CreateLayout<CDdmRZ1630Layout>, 151, 6, {3}},
      {kRZ1640Table, {DriverName(catalogue::kLayoutRZ1640, 0), DriverName(catalogue::kLayoutRZ1610, 0)},
       CreateLayout<CDdmRZ1640Layout>, 166, 6, {5, 6}},
      {kRZ1680Table, {DriverName(catalogue::kLayoutRZ1680, 0)}, CreateLayout<CDdmRZ1680Layout>, 208, 6, {7}},
      {kRZ1910Table, {DriverName(catalogue::kLayoutRZ1910, 0)}, CreateLayout<CDdmRZ1910Layout>, 174, 6, {6}},
      {kRZ2070Table, {DriverName(catalogue::kLayoutRZ2070, 0)}, CreateLayout<CDdmRZ2070Layout>, 141, 6, {4}},
      {kRZ3710Table,
       {DriverName(catalogue::kLayoutRZ3710, 0), DriverName(catalogue::kLayoutRZ3710, 1),
        DriverName(catalogue::kLayoutRZ3710, 2)},
       CreateLayout<CDdmRZ3710Layout>, 220, 6, {1, 2, 3}},
      {kRZ3740Table,
       {DriverName(catalogue::kLayoutRZ3740, 0), DriverName(catalogue::kLayoutRZ3740, 1),
        DriverName(catalogue::kLayoutRZ3740, 2), DriverName(catalogue::kLayoutRZ3740, 3)},
       CreateLayout<CDdmRZ3740Layout>, 219, 6, {7, 8, 9, 10}},
  };
  for (const Member& m : members) {
    // The row counts differ from member to member, so the count is enough to tell which one
    // failed.
    SCOPED_TRACE(m.rows);
    EXPECT_EQ(m.table.rows.size(), m.rows);
    EXPECT_EQ(CountRows(m.table, kDdmAccessWrite, 1), m.rows - m.writeOnly);
    EXPECT_EQ(CountRows(m.table, kDdmAccessRegister, 1), m.rows - m.writeOnly);
    ASSERT_EQ(m.names.size(), m.itemSets.size());
    for (size_t i = 0; i < m.names.size(); ++i) {
      const DdmDriverRegistration* r = RegistrationFor(m.names[i], kVersion);
      ASSERT_NE(r, nullptr) << m.names[i];
      EXPECT_EQ(r->creator, m.creator);
      EXPECT_EQ(r->itemSet, m.itemSets[i]);
      EXPECT_EQ(r->locationCallback, &LocateOemLanguageDriverData9x);
    }
  }
}

TEST_F(ZorvekSecondGenerationTest, ReadsMapsBlocksAndPaperNames) {
  struct Case {
    const std::string& driver;
    // The names are joined with single zero characters because a literal with a zero inside would
    // be cut off there. For RZ3710 this makes 3 + 3 + 7 = 13 bytes, for RZ2070 only 6, as the
    // second record gives no name there.
    std::string names;
  } cases[] = {{kRZ3710, std::string("A4") + '\0' + "A3" + '\0' + "A3->B4" + '\0'},
               {kRZ2070, std::string("A4") + '\0' + "A3" + '\0'}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    CDdmDataBase* d = Install("R" + std::to_string(n++), c.driver, Private());
    ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    const DdmItemValue* names = list.Find(530);
    ASSERT_NE(names, nullptr);
    // The block may be longer than its text, so the size is only a lower bound; the header tells
    // how much of it counts.
    ASSERT_GE(names->size(), 4 + c.names.size());
    // The header holds the length of the text alone, without its own four bytes: 13, not 17.
    EXPECT_EQ(Get32(names->bytes.data()), c.names.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(names->bytes.data()) + 4, c.names.size()), c.names);
    EXPECT_EQ(IntOf(list, 768), 1);
    EXPECT_EQ(TextOf(list, 84), "device");
    const DdmItemValue* bins = list.Find(1536);
    ASSERT_NE(bins, nullptr);
    d->Release();
  }
  CDdmDataBase* d = Install("Maps", kRZ3710, Private());
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  EXPECT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
  struct Item {
    DWORD id;
    // The source 258 set by Install reads as 300 here, and the word 2 of DEV_MPCOMPATIBLE comes
    // back as item 770.
    LONG value;
  } items[] = {{232, 4}, {234, 3}, {13, 300}, {154, 3}, {222, 4}, {770, 2}};
  for (const Item& i : items) EXPECT_EQ(IntOf(list, i.id), i.value) << i.id;
  d->Release();
}

// The third word, 356, silences the first record, so neither A4 nor A3 appears. The second record
// gives A5 for code 11 and nothing for its zero. The third starts with zero, so the fourth, with
// code 12, is never reached.
TEST_F(ZorvekSecondGenerationTest, FlaggedRecordContributesNoName) {
  CDdmDataBase* d = Install("F", kRZ3710, Private(), {9, 8, 356, 0, 11, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0});
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  const DdmItemValue* names = list.Find(530);
  ASSERT_NE(names, nullptr);
  const std::string expected = std::string("A5") + '\0';  // the zero code ends the table
  EXPECT_EQ(Get32(names->bytes.data()), expected.size());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(names->bytes.data()) + 4, expected.size()), expected);
  d->Release();
}

TEST_F(ZorvekSecondGenerationTest, LaterRowOfASharedPositionWins) {
  CDdmDataBase* d = Install("W", kRZ3710, Private());
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  changes.AppendInt(222, 3);
  changes.AppendInt(282, 2);
  // Writing uses the value map in reverse: 256 is stored as source 257.
  changes.AppendInt(13, 256);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  Bytes priv(0);
  priv.v = Private(d);
  EXPECT_EQ(priv.Get16(494), 3);
  Bytes dm(0);
  dm.v = DevmodeOf(d);
  EXPECT_EQ(dm.Get16(56), 257);
  d->Release();
}

// Modes 2 and 3 store the same word, 1 at offset 238, and differ only in the companion items 12442
// and 16538. A change to the mapping must therefore keep the companions and the word in step, or
// the two modes can no longer be told apart when read.
TEST_F(ZorvekSecondGenerationTest, FinisherModeSetsItsCompanions) {
  struct Case {
    LONG mode;
    // A value of -1 means that the write must not add the companion to the list.
    LONG select, other;
    WORD stored;
  } cases[] = {{2, 1, 0, 1}, {3, 0, 1, 1}, {1, -1, -1, 0}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CDdmDataBase* d = Install("M" + std::to_string(n++), kRZ3710, Private());
    ASSERT_NE(d, nullptr);
    DdmItemList changes;
    changes.AppendInt(154, c.mode);
    ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
    if (c.select >= 0) {
      // The caller put only item 154 in the list; the write itself appended the companions.
      EXPECT_EQ(IntOf(changes, 12442), c.select);
      EXPECT_EQ(IntOf(changes, 16538), c.other);
    } else {
      EXPECT_EQ(changes.Find(12442), nullptr);
    }
    Bytes priv(0);
    priv.v = Private(d);
    EXPECT_EQ(priv.Get16(238), c.stored);
    DdmItemList back;
    d->RunItemTable(kDdmAccessRead, &back, 1);
    // Mode 1 keeps the companions of the printer (none set): 1 reads back as off.
    EXPECT_EQ(IntOf(back, 154), c.mode);
    d->Release();
  }
  CDdmDataBase* d = Install("Bad", kRZ3710, Private());
  ASSERT_NE(d, nullptr);
  DdmItemList bad;
  // Mode 7 has no conversion, so the run answers 0 with a conversion error instead of storing a
  // number.
  bad.AppendInt(154, 7);
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &bad, 1), 0);
  EXPECT_EQ(qvMFAPI_GetLastError() & 0xFFFF, kDdmErrConvert);
  d->Release();
}

// On RZ2070 the mode is split over two words: an on/off word at 240, which is item 4250, and the
// mode at 242. Switching off clears only the first, so the 7 planted at 242 stays.
TEST_F(ZorvekSecondGenerationTest, RZ2070ModeOffKeepsTheStoredMode) {
  CDdmDataBase* d = Install("Z", kRZ2070, Private());
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  changes.AppendInt(154, 1);
  changes.AppendInt(4250, 1);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  // Item 154 overrules what the caller asked for: the 1 given for 4250 is turned into 0 in the
  // list as well.
  EXPECT_EQ(IntOf(changes, 4250), 0);
  Bytes priv(0);
  priv.v = Private(d);
  EXPECT_EQ(priv.Get16(242), 7);
  EXPECT_EQ(priv.Get16(240), 0);

  DdmItemList on;
  // The same object is used again, so this write starts from 0 at 240 and 7 at 242. Mode 5 stores
  // 3 and switches the word at 240 on, and reading combines them to 5 again.
  on.AppendInt(154, 5);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &on, 1), 1);
  priv.v = Private(d);
  EXPECT_EQ(priv.Get16(242), 3);
  EXPECT_EQ(priv.Get16(240), 1);
  DdmItemList back;
  d->RunItemTable(kDdmAccessRead, &back, 1);
  EXPECT_EQ(IntOf(back, 154), 5);
  d->Release();
}

TEST_F(ZorvekSecondGenerationTest, FormHistoryIsSavedAndTheReadOnlyTablesAreNot) {
  CDdmDataBase* d = Install("H", kRZ3710, Private());
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  const DdmItemValue* history = list.Find(517);
  ASSERT_NE(history, nullptr);
  ASSERT_EQ(Get32(history->bytes.data()), 6u);  // the header and the two bytes of the value
  std::vector<BYTE> changed(history->bytes.begin(), history->bytes.begin() + 6);
  // Byte 4 is the first one after the header, so F becomes X and the H behind it stays.
  changed[4] = 'X';
  // A well-formed change to a table that may not be written: it must neither reach the printer nor
  // make Save fail.
  std::vector<BYTE> table = {10, 0, 0, 0, 'T'};
  DdmItemList changes;
  changes.Append(517, kDdmClassBlock, changed.data(), static_cast<DWORD>(changed.size()));
  changes.Append(528, kDdmClassBlock, table.data(), static_cast<DWORD>(table.size()));
  d->RunItemTable(kDdmAccessWrite, &changes, 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  // The value holds only the two data bytes; the header exists just in the block.
  EXPECT_EQ(PrinterData("H", "FormHistory"), (std::vector<BYTE>{'X', 'H'}));
  EXPECT_EQ(PrinterData("H", "SubstTable"), (std::vector<BYTE>{'S'}));
}

// Pins single rows where the tables part ways. Item 191 at offset 374, for example, is a plain
// word in the RZ1680 table but goes through a callback in RZ1340, and item 170 at 702 takes two
// bytes in RZ3710 and four in RZ1680.
TEST_F(ZorvekSecondGenerationTest, MemberRowsThatDifferFromTheRepresentative) {
  // The n-th row of an access id in a table; none when it has fewer.
  auto rowOf = [](const LayoutTable& t, DWORD id, int copy) -> std::optional<LayoutRow> {
    // The counter is lowered only when the id matches, because the second test is skipped
    // otherwise. Asking for copy 1 thus passes over the first match and returns the second.
    for (const LayoutRow& r : t.rows)
      if (r.d.accessId == id && copy-- == 0) return r;
    return std::nullopt;
  };
  struct Case {
    const LayoutTable& table;
    DWORD id;
    // Counts from 0 in table order; 1 picks the second row of an item that has one for each
    // direction.
    int copy;
    LONG position, size, storage, mapCount;
    DdmItemCallback7 callback;
    RowAccess access;
  } cases[] = {
      {kRZ3710Table, 13, 0, 56, 2, kStInt16, 7, nullptr, RowAccess::kAny},
      {kRZ3710Table, 170, 0, 702, 2, kStInt16, 2, nullptr, RowAccess::kAny},
      {kRZ3710Table, 770, 0, 0, 4, kStInt32, 0, nullptr, RowAccess::kAny},
      {kRZ1170Table, 13, 0, 56, 2, kStInt16, 8, nullptr, RowAccess::kAny},
      {kRZ1170Table, 533, 1, 238, 2, kStCallback, 0, RZFinisherModeItemA, RowAccess::kReadOrRegister},
      {kRZ1340Table, 222, 0, 494, 2, kStInt16, 6, nullptr, RowAccess::kAny},
      {kRZ1340Table, 224, 0, 498, 2, kStInt16, 0, nullptr, RowAccess::kAny},
      {kRZ1340Table, 191, 0, 374, 2, kStCallback, 0, RZTraySwapItem, RowAccess::kAny},
      {kRZ1340Table, 528, 0, 0, -1, kStCallback, 0, RZCountedTextReadItem, RowAccess::kAny},
      {kRZ1630Table, 13, 0, 56, 2, kStCallback, 0, RZSourceSwapItem, RowAccess::kAny},
      {kRZ1680Table, 13, 0, 56, 2, kStInt16, 6, nullptr, RowAccess::kAny},
      {kRZ1680Table, 170, 0, 702, 4, kStInt32, 2, nullptr, RowAccess::kAny},
      {kRZ1680Table, 550, 0, 1060, 4, kStInt32, 2, nullptr, RowAccess::kAny},
      {kRZ1680Table, 278, 0, 1076, 2, kStInt16, 2, nullptr, RowAccess::kAny},
      {kRZ1680Table, 191, 0, 374, 2, kStInt16, 0, nullptr, RowAccess::kAny},
      {kRZ2070Table, 532, 0, 238, 2, kStCallback, 0, RZ2070OutputItem, RowAccess::kAny},
      {kRZ2070Table, 154, 0, 242, 2, kStCallback, 0, RZ2070Mode154Item, RowAccess::kWriteOnly},
      {kRZ2070Table, 4250, 0, 240, 2, kStInt16, 0, nullptr, RowAccess::kAny},
      {kRZ2070Table, 534, 1, 246, 2, kStCallback, 0, RZ2070Mode155Item, RowAccess::kReadOrRegister},
      {kRZ2070Table, 8360, 0, 252, 2, kStInt16, 0, nullptr, RowAccess::kAny},
      {kRZ2070Table, 548, 1, 248, 2, kStCallback, 0, RZ2070SwitchItem, RowAccess::kReadOrRegister},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::optional<LayoutRow> r = rowOf(c.table, c.id, c.copy);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->d.position, c.position);
    EXPECT_EQ(r->d.size, c.size);
    EXPECT_EQ(r->d.storageType, c.storage);
    EXPECT_EQ(r->d.valueMapCount, c.mapCount);
    // A row has a map pointer exactly when its map count is above zero.
    EXPECT_EQ(r->d.valueMap != nullptr, c.mapCount > 0);
    EXPECT_EQ(r->d.callback.seven, c.callback);
    EXPECT_EQ(r->access, c.access);
  }
  // 527 stands in place of 105 in the RZ1630 table only; block 51 is the RZ3710 table's alone.
  EXPECT_FALSE(rowOf(kRZ1630Table, 105, 0));
  EXPECT_TRUE(rowOf(kRZ1630Table, 527, 0));
  EXPECT_FALSE(rowOf(kRZ3740Table, 770, 0));
  // Copy 2 would be a third row; item 154 has at most two.
  EXPECT_FALSE(rowOf(kRZ2070Table, 154, 2));
}
