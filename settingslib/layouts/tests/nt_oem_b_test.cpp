/*
 * Tests the NT tables B, B2 and B3, where one table can serve several item sets and RowApplies
 * decides which rows count. Each Member ties a registration row to its item set, table and
 * creator, and Install turns it into a printer with known private bytes, printer values and a user
 * registry value. Some tests inspect the tables and registrations directly; the others run reads
 * and writes through a data object and look at the item list, the DEVMODE or the saved printer
 * data. Several of them repeat one scenario over members to pin down where the tables part.
 */
#include <set>

#include "nt_layout_support.h"
#include "settingslib/layouts/winnt/oem_nt_common.h"

using namespace layouttest;
using namespace ddm::layouts;

namespace {

// Private() builds exactly this many bytes and PrivateOf() cuts the same number off the end of the
// DEVMODE, so the two must keep sharing the constant.
constexpr size_t kPrivateSize = 1800;

// `row` counts from 1, and the item set is a separate number: row 2 has item set 1, while rows 5
// and 6 have sets 5 and 6 and share table B2.
struct Member {
  const char* label;
  int row;  // registration row
  LONG itemSet;
  const LayoutTable* table;
  DdmCreator creator;
};

const Member kB1{"B/1", 2, 1, &kZorvekNtTableB, CreateRZ1340Data};
const Member kB2Set{"B/2", 3, 2, &kZorvekNtTableB, CreateRZ1340Data};
const Member kB3{"B3", 4, 3, &kZorvekNtTableB3, CreateRZ1630Data};
const Member kB2a{"B2/5", 5, 5, &kZorvekNtTableB2, CreateRZ1640Data};
const Member kB2b{"B2/6", 6, 6, &kZorvekNtTableB2, CreateRZ1640Data};
const Member* const kMembers[] = {&kB1, &kB2Set, &kB3, &kB2a, &kB2b};

std::string DriverOf(const Member& m) { return ZorvekNtDriverName(m.row); }
// The array counts from 0, so row 2 is element 1.
DWORD VersionOf(const Member& m) { return kZorvekNtRows[static_cast<size_t>(m.row - 1)].minVersion; }

std::vector<BYTE> Wide(const std::vector<std::string>& strings) {
  Bytes b(0);
  for (const std::string& s : strings) {
    const size_t at = b.v.size();
    // The buffer grows by the string and its terminator before the text is written. {"A4",
    // "Letter"} takes 6 and 14 bytes, and the resize after the loop adds the closing zero
    // character: 22.
    b.v.resize(at + 2 * (s.size() + 1));
    layouttest::Wide(b, at, s);
  }
  b.v.resize(b.v.size() + 2);
  return b.v;
}

// The size word is the caller's and is not checked against the text, so that a test can hand over
// an item whose size word is wrong.
std::vector<BYTE> AnsiList(const std::string& strings, DWORD sizeWord) {
  Bytes b(4 + strings.size());
  b.U32(0, sizeWord);
  std::memcpy(b.v.data() + 4, strings.data(), strings.size());
  return b.v;
}

size_t Blocks(const LayoutTable& t, int itemSet) {
  // Several rows can lie in one block, so the ids go through a set and each block counts once.
  std::set<LONG> blocks;
  for (const LayoutRow& r : t.rows)
    if (r.d.location == kDdmLocBlock && RowApplies(r, kDdmAccessRegister, itemSet)) blocks.insert(r.d.blockId);
  return blocks.size();
}

class NtOemBTest : public MachineNt {
 protected:
  // An empty `formHistory` leaves the printer without the value.
  CDdmDataBase* Install(const std::string& printer, const Member& m, const Bytes& priv,
                        const std::vector<BYTE>& formHistory = Wide({"A4", "Letter"})) {
    // Gives the printer the same values whichever member it belongs to, so differing items come
    // from the tables. Returns null when creation fails; otherwise the caller must Release the
    // object.
    const std::string driver = DriverOf(m);
    auto p = LayoutPrinter(printer, driver, "1.1.0.0", priv.v);
    p.Driver(driver, "1.1.0.0");
    // Source 270 reads back as 270 through tables B and B2 but as 14 through B3, whose map has a
    // pair for it.
    p.Devmode("orientation", 2).Devmode("source", 270);
    p.DataDword("DEV_Duplex", 0x9FFFF).DataDword("DEV_Feeder1", 0xB0001).DataDword("DEV_Feeder4", 0x50002);
    p.DataDword("DAT_PrinterFontJIS78", 256).DataDword("DEV_Manual", 5);
    if (!formHistory.empty()) p.Data("DAT_FormHistory", REG_BINARY, formHistory);
    p.Data("TBL_TTSubstTable", REG_BINARY, Wide({"Arial", "Mincho"}));
    p.Data("PALMInfo", REG_BINARY, {1, 2, 3});
    p.Data("TBL_PresetTable", REG_BINARY, {4, 5}).Data("TBL_OutPaperTable", REG_BINARY, {6});
    // This value belongs to the user, not to the printer: it lies under HKEY_CURRENT_USER in a key
    // ending in the printer's name. Item 768 must read the 7.
    machine.SetRegistryValue(HKEY_CURRENT_USER, "Software\\Zorvek\\TRAVUSK\\" + printer, "TRAVUSK_UIOpen",
                             REG_DWORD, {7, 0, 0, 0});
    machine.AddPrinter(p);
    return Create(printer, driver, VersionOf(m));
  }
  static Bytes Private() {
    Bytes b(kPrivateSize);
    // 0x0005 sets bits 0 and 2, so items 80, 81 and 82 read 1, 0 and 1.
    b.U16(0, 0x0005).Text(2, "device name").U16(144, 0xFFFE).U32(148, 70000).U16(274, 2).U16(276, 1);
    // Bit 0 stays clear and item 92 reads it inverted, as 1. Of bits 21 and 22 only the upper is
    // set, which makes item 1024 read 2.
    b.U32(176, 1u << 13 | 1u << 22 | 1u << 11 | 1u << 24).U32(180, 0x3F);
    // The numbers at 664 and 680 differ on purpose: item 200 must give 0x8080 through table B and
    // 0x6464 through B3.
    b.U32(408, 0xB0001).U32(412, 0xD0003).U32(420, 0x50002).U16(664, 0x6464).U16(680, 0x8080);
    Wide(b, 202, "tray form");
    Wide(b, 1628, "tail text");
    return b;
  }
  static Bytes PrivateOf(CDdmDataBase* d) {
    Bytes b(0);
    const std::vector<BYTE> dm = DevmodeOf(d);
    // The private part is the tail of the DEVMODE. The result is a copy, so it has to be fetched
    // again after each write.
    b.v.assign(dm.end() - static_cast<long>(kPrivateSize), dm.end());
    return b;
  }
};

}  // namespace

TEST_F(NtOemBTest, RegistrationsRowsAndBlocks) {
  for (const Member* m : kMembers) {
    SCOPED_TRACE(m->label);
    const DdmDriverRegistration* r = RegistrationFor(DriverOf(*m), VersionOf(*m));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->itemSet, m->itemSet);
    EXPECT_EQ(r->platform, kDdmPlatformNt);
    EXPECT_EQ(r->creator, m->creator);
    EXPECT_EQ(r->locationCallback, ZorvekNtLocationCallback);
  }
  const DdmDriverRegistration* early = RegistrationFor(DriverOf(kB2a), Version(1, 0, 9, 0));
  EXPECT_TRUE(!early || early->creator != kB2a.creator);
  struct Count {
    const LayoutTable* table;
    int itemSet;
    size_t rows, blocks;
  } counts[] = {{&kZorvekNtTableB, 1, 251, 36}, {&kZorvekNtTableB, 2, 259, 40}, {&kZorvekNtTableB2, 5, 254, 39},
                {&kZorvekNtTableB2, 6, 254, 39}, {&kZorvekNtTableB3, 3, 206, 39}};
  // Item set 2 adds 8 rows and 4 blocks to the 251 and 36 that set 1 has in the same table B.
  for (const Count& c : counts) {
    EXPECT_EQ(CountRows(*c.table, kDdmAccessRegister, c.itemSet), c.rows) << c.itemSet;
    EXPECT_EQ(CountRows(*c.table, kDdmAccessWrite, c.itemSet), c.rows) << c.itemSet;
    EXPECT_EQ(Blocks(*c.table, c.itemSet), c.blocks) << c.itemSet;
  }
}

// Row order matters beyond looks: when two rows store into the same bit, the later one decides, as
// LaterRowOfASharedBitWins shows.
TEST_F(NtOemBTest, B2AndB3KeepTheOrderTheyAreBuiltIn) {
  auto ids = [](const LayoutTable& t) {
    std::vector<DWORD> v;
    for (const LayoutRow& r : t.rows) v.push_back(r.d.accessId);
    return v;
  };
  const std::vector<DWORD> b2 = ids(kZorvekNtTableB2), b3 = ids(kZorvekNtTableB3);
  auto at = [](const std::vector<DWORD>& v, DWORD id) {
    // An id that is not in the table gives v.size(), which is how the checks below express that a
    // row is absent.
    return static_cast<size_t>(std::find(v.begin(), v.end(), id) - v.begin());
  };
  // B2: 521 after 520, 523 and 524 after 522; the moved private items behind 595; 1394 last.
  EXPECT_EQ(at(b2, 521), at(b2, 520) + 1);
  EXPECT_EQ(at(b2, 524), at(b2, 522) + 2);
  const std::vector<DWORD> moved = {215, 192, 193, 194, 195, 216, 219, 220, 228, 229, 221, 230, 231, 234,
                                    232, 218, 226, 227, 217, 222, 223, 224, 225, 233, 235, 236};
  // at() throws if the row of item 595 is missing or too close to the end, where operator[] would
  // read past the vector.
  for (size_t i = 0; i < moved.size(); ++i) EXPECT_EQ(b2.at(at(b2, 595) + 1 + i), moved[i]) << i;
  EXPECT_EQ(b2.back(), 1394u);
  EXPECT_EQ(at(b2, 519), b2.size());
  // B3: 550, 1394, 768, 592 to 595 at the end; nothing of 192-195 or 215-259.
  const std::vector<DWORD> tail(b3.end() - 7, b3.end());
  EXPECT_EQ(tail, (std::vector<DWORD>{550, 1394, 768, 592, 593, 594, 595}));
  for (DWORD id : {192u, 195u, 215u, 235u, 240u, 259u}) EXPECT_EQ(at(b3, id), b3.size()) << id;
}

TEST_F(NtOemBTest, ReadsFieldsBitsMapsAndPrinterData) {
  CDdmDataBase* d = Install("R", kB1, Private());
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  DdmItemList list;
  EXPECT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
  for (const LayoutRow& r : kZorvekNtTableB.rows) {
    // Table B also holds the rows of item set 2, which this member must not be expected to read.
    // The rows that do apply must each yield an item, so a new row may need a matching value in
    // Install.
    if (!RowApplies(r, kDdmAccessRead, 1)) continue;
    EXPECT_NE(list.Find(r.d.accessId), nullptr) << r.d.accessId;
  }
  struct Case {
    DWORD id;
    LONG value;
  } cases[] = {
      {7, 2},          {80, 1},   {81, 0},   {82, 1},   {86, -2},  {89, 70000}, {140, 3},     {141, 0},
      {92, 1},         {105, 8},  {1024, 2}, {103, 1},  {1026, 4}, {116, 1},    {121, 1},     {126, 1},
      {153, 0},        {154, 3},  {156, 0x50002},       {514, 1},  {532, 0},    {535, 0x50002}, {538, 5},
      {541, 0x9FFFF},  {768, 7},  {13, 270}, {200, 0x8080},
  };
  // Items 156 and 535 both expect 0x50002 but from different places: the private part at 420 and
  // the printer value "DEV_Feeder4".
  for (const Case& c : cases) EXPECT_EQ(IntOf(list, c.id), c.value) << c.id;
  EXPECT_EQ(TextOf(list, 84), "device name");
  EXPECT_EQ(TextOf(list, 134), "tray form");
  EXPECT_EQ(TextOf(list, 248), "tail text");
  const DdmItemValue* palm = list.Find(1394);
  ASSERT_NE(palm, nullptr);
  ASSERT_GE(palm->size(), 3u);
  EXPECT_EQ(palm->bytes[0], 1);
  EXPECT_EQ(palm->bytes[2], 3);
  const std::string history = std::string("A4") + '\0' + "Letter" + '\0';
  const DdmItemValue* forms = list.Find(517);
  ASSERT_NE(forms, nullptr);
  // "A4" and "Letter" take 3 and 7 bytes with their terminators; the 4-byte size word and the
  // closing zero bring the item to 15.
  ASSERT_EQ(forms->size(), 5 + history.size());
  EXPECT_EQ(Get32(forms->bytes.data()), 5 + history.size());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(forms->bytes.data()) + 4, history.size()), history);
  d->Release();
}

TEST_F(NtOemBTest, TablesDifferByItemSetAndMember) {
  struct Case {
    const Member* member;
    LONG source, duplex, feeder4, item200;
    bool item519, item521, item596, item215;
  } cases[] = {
      {&kB1, 270, 0x9FFFF, 0x50002, 0x8080, false, false, false, true},
      {&kB2Set, 270, 0x9FFFF, 0x50002, 0x8080, true, true, true, true},
      {&kB2b, 270, 1, 1, 0x8080, false, true, false, true},
      {&kB3, 14, 0x9FFFF, 1, 0x6464, false, true, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member->label);
    CDdmDataBase* d = Install("M" + std::to_string(n++), *c.member, Private());
    ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 13), c.source);
    EXPECT_EQ(IntOf(list, 541), c.duplex);
    EXPECT_EQ(IntOf(list, 156), c.feeder4);
    // The fixture puts the same number in the private field and in the printer value, so one
    // expected result serves both items: 0x50002 where the table has no pair for it, 1 where it
    // has.
    EXPECT_EQ(IntOf(list, 535), c.feeder4);
    EXPECT_EQ(IntOf(list, 200), c.item200);
    EXPECT_EQ(list.Find(519) != nullptr, c.item519);
    EXPECT_EQ(list.Find(521) != nullptr, c.item521);
    EXPECT_EQ(list.Find(596) != nullptr, c.item596);
    EXPECT_EQ(list.Find(215) != nullptr, c.item215);
    // Location 38 must be listed exactly for the members that read item 519, so no other printer
    // carries that location along.
    const bool halftone38 = std::any_of(d->locations().begin(), d->locations().end(),
                                        [](const DdmDataLocation& l) { return l.number == 38; });
    EXPECT_EQ(halftone38, c.item519);
    d->Release();
  }
}

TEST_F(NtOemBTest, MissingFormHistoryReadsNoItemOnlyInTableB) {
  struct Case {
    const Member* member;
    bool item;
  } cases[] = {{&kB1, false}, {&kB2b, true}, {&kB3, true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member->label);
    // The empty braces replace the default list, and Install then leaves the value out.
    CDdmDataBase* d = Install("H" + std::to_string(n++), *c.member, Private(), {});
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    const DdmItemValue* forms = list.Find(517);
    ASSERT_EQ(forms != nullptr, c.item);
    if (forms) {
      // An empty list is its size word alone, and the word counts its own 4 bytes.
      ASSERT_EQ(forms->size(), 4u);
      EXPECT_EQ(Get32(forms->bytes.data()), 4u);
    }
    d->Release();
  }
}

// Each item must be mapped once only. Item 3 is stored as 257, yet item 257 is stored as 259, so a
// second pass over the map would turn 3 into 259. Items 5 and -2 have no pair and go through
// unchanged.
TEST_F(NtOemBTest, PaperSourceOfB3MapsBothWays) {
  struct Case {
    LONG item;
    WORD stored;
  } cases[] = {{257, 259}, {7, 15}, {1, 256}, {2, 258}, {3, 257}, {4, 271}, {14, 270}, {5, 5}, {-2, 0xFFFE}};
  CDdmDataBase* d = Install("S", kB3, Private());
  ASSERT_NE(d, nullptr);
  for (const Case& c : cases) {
    DdmItemList changes;
    changes.AppendInt(13, c.item);
    ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1) << c.item;
    Bytes dm(0);
    dm.v = DevmodeOf(d);
    // Offset 56 is dmDefaultSource in an ANSI DEVMODE: 32 bytes of device name, 12 up to the end
    // of dmFields and six 16-bit fields come before it.
    EXPECT_EQ(dm.Get16(56), c.stored) << c.item;
    DdmItemList back;
    d->RunItemTable(kDdmAccessRead, &back, 1);
    EXPECT_EQ(IntOf(back, 13), c.item) << c.item;
  }
  d->Release();
}

TEST_F(NtOemBTest, WritesDevmodeAndPrinterData) {
  CDdmDataBase* d = Install("W", kB2b, Private());
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  changes.AppendInt(7, 1);
  changes.AppendInt(92, 1);    // stored bit 0 = 0
  changes.AppendInt(1024, 1);  // bit 21 only
  changes.AppendInt(141, 4);   // stored 5
  changes.AppendText(134, "new tray");
  changes.AppendInt(532, 0);   // stored 0xB0001
  changes.AppendInt(541, 0);   // first pair with item 0: 0x1FFFF
  changes.AppendInt(515, 1);   // stored 512
  // The size word 11 is right here: 4 bytes for itself, 3 for each string and 1 for the closing
  // zero.
  const std::vector<BYTE> subst = AnsiList(std::string("A4") + '\0' + "B5" + '\0' + '\0', 11);
  changes.Append(528, kDdmClassBlock, subst.data(), static_cast<DWORD>(subst.size()));
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  // Taken after the write, and before Save, so these checks cover the object's DEVMODE and not the
  // printer's copy.
  Bytes priv = PrivateOf(d);
  EXPECT_EQ(priv.v[176] & 1, 0);
  // The shift binds tighter than the mask, so this is bits 21 and 22 as one number; 1 means that
  // bit 22, set by the fixture, was cleared.
  EXPECT_EQ(Get32(priv.v.data() + 176) >> 21 & 3, 1u);
  EXPECT_EQ(priv.Get16(276), 5);
  EXPECT_EQ(WideAt(priv.v, 202, 32), "new tray");
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  struct Value {
    const char* name;
    DWORD value;
  } values[] = {{"DEV_Feeder1", 0xB0001}, {"DEV_Duplex", 0x1FFFF}, {"DAT_CompatibleMargin", 512}};
  // "DEV_Feeder1" held 0xB0001 from the start, so writing 0 to item 532 must leave it as it was.
  // "DEV_Duplex" moves from 0x9FFFF to 0x1FFFF.
  for (const Value& v : values) {
    const std::vector<BYTE> got = PrinterData("W", v.name);
    ASSERT_EQ(got.size(), 4u) << v.name;
    EXPECT_EQ(Get32(got.data()), v.value) << v.name;
  }
  // The item was an ANSI list with a size word; the printer value is UTF-16 without one.
  EXPECT_EQ(PrinterData("W", "TBL_TTSubstTable"), Wide({"A4", "B5"}));
}

TEST_F(NtOemBTest, LaterRowOfASharedBitWins) {
  CDdmDataBase* d = Install("L", kB1, Private());
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  changes.AppendInt(103, 1);   // bit 11 of the word at 176
  changes.AppendInt(1026, 1);  // the same bit, later row: stored 0
  changes.AppendInt(113, 1);   // bit 21
  changes.AppendInt(1024, 2);  // bits 21 and 22, later row
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  // Item 1024 writes binary 10 over the bit 21 that item 113 has just set, so the two bits end as
  // 2 and not as 3.
  const DWORD word = Get32(PrivateOf(d).v.data() + 176);
  EXPECT_EQ(word >> 11 & 1, 0u);
  EXPECT_EQ(word >> 21 & 3, 2u);
  d->Release();
}

TEST_F(NtOemBTest, ItemSetOneSkipsTheSecondHalftoneRecord) {
  CDdmDataBase* d = Install("I", kB1, Private());
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  changes.AppendInt(596, 1234);
  // An item without a row in this item set is passed over, not treated as an error: the run still
  // returns 1.
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  EXPECT_EQ(d->FindDescriptor(596), nullptr);
  for (const DdmDataLocation& l : d->locations()) {
    EXPECT_TRUE(l.number != 38 && l.number != 4 && l.number != 2 && l.number != 1) << l.number;
  }
  d->Release();
}

TEST_F(NtOemBTest, HalftoneValueReachesTheRecordsOfItsItemSet) {
  struct Case {
    const Member* member;
    bool toEveryRecord;
  } cases[] = {{&kB1, false}, {&kB2Set, true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member->label);
    CDdmDataBase* d = Install("T" + std::to_string(n++), *c.member, Private());
    ASSERT_NE(d, nullptr);
    DdmItemList changes;
    changes.AppendInt(592, 0x11223344);
    changes.AppendText(kDdmIdDriverName, DriverOf(*c.member));
    ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 592), 0x11223344);
    for (DWORD id : {524u, 523u, 522u, 521u}) {
      const DdmItemValue* block = list.Find(id);
      // Item set 1 has the block of item 522 alone among these four, so the other ids must be
      // absent and are skipped before the pointer is used.
      const bool expected = c.toEveryRecord || id == 522;
      ASSERT_EQ(block != nullptr, c.toEveryRecord || id == 522) << id;
      if (!expected) continue;
      ASSERT_GE(block->size(), 8u) << id;
      // The value sits at offset 4, just behind the block's size word.
      EXPECT_EQ(Get32(block->bytes.data() + 4), 0x11223344u) << id;
    }
    d->Release();
  }
}

TEST_F(NtOemBTest, StringListsStayInsideTheirBlocks) {
  CDdmDataBase* d = Install("B", kB2b, Private());
  ASSERT_NE(d, nullptr);
  // A size word beyond the item's bytes and a last string without its terminator.
  std::vector<BYTE> item = AnsiList(std::string("A4") + '\0' + "B5", 4000);
  DdmItemList changes;
  changes.Append(528, kDdmClassBlock, item.data(), static_cast<DWORD>(item.size()));
  // The return value is left unchecked, because the test is about bounds: the item has 9 bytes but
  // claims 4000, and the size word read back must fit the item that carries it.
  d->RunItemTable(kDdmAccessWrite, &changes, 1);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  const DdmItemValue* subst = list.Find(528);
  ASSERT_NE(subst, nullptr);
  ASSERT_GE(subst->size(), 4u);
  EXPECT_LE(Get32(subst->bytes.data()), subst->size());
  d->Release();
}

TEST_F(NtOemBTest, UnterminatedFormHistoryReadsWithinItsBlock) {
  // "A4", then "B" and half a character, with no closing zero.
  const std::vector<BYTE> value = {'A', 0, '4', 0, 0, 0, 'B', 0, '5'};
  // Both tables are tried because they already differ in how they treat a form history that is not
  // there.
  for (const Member* m : {&kB1, &kB2b}) {
    SCOPED_TRACE(m->label);
    CDdmDataBase* d = Install(std::string("U") + m->label, *m, Private(), value);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    const DdmItemValue* forms = list.Find(517);
    ASSERT_NE(forms, nullptr);
    // 8 bytes are the least that can hold "A4": the size word, three bytes of text with its
    // terminator and the closing zero.
    ASSERT_GE(forms->size(), 8u);
    const DWORD size = Get32(forms->bytes.data());
    ASSERT_LE(size, forms->size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(forms->bytes.data()) + 4), "A4");
    // Counted by the size word, the last two bytes must be the final string's terminator and the
    // list's closing zero, although the stored value had neither.
    EXPECT_EQ(forms->bytes[size - 1], 0);
    EXPECT_EQ(forms->bytes[size - 2], 0);
    d->Release();
  }
}
