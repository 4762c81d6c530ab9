/*
 * Checks two Windows NT layouts that are variants of existing ones, A3 of A2 and B4 of B3. The
 * tests compare each variant with its base table, so that ids, order and maps may differ only
 * where intended, and list the positions that matter. Further tests create data objects on
 * installed printers to show that the moved fields, maps and printer data work through real reads,
 * writes and saves. The paper source callback used by B4 is also called directly, without a
 * printer.
 */
#include "nt_oem_support.h"
#include "settingslib/catalogue/oemd_drivers.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/layouts/winnt/oem_nt_common.h"
#include "settingslib/layouts/winnt/oem_nt_page2.h"

using namespace layouttest;
using ddm::layouts::CountRows;
using ddm::layouts::FiveBinPaperSourceItem;
using ddm::layouts::RZ1910AltNtTable;
using ddm::layouts::RZ2070NtTable;

namespace {

const std::string kAlt = catalogue::DriverName(catalogue::kLayoutNtRZ1910Alt, 0);
const std::string kB4 = catalogue::DriverName(catalogue::kLayoutRZ2070, 0);

struct Place {
  DWORD id;
  LONG position, size;
};

// An ASSERT in a helper ends only the helper: a missing row stops the remaining places here, but
// the calling test goes on.
void ExpectPlaces(const ddm::layouts::LayoutTable& t, const std::vector<Place>& places) {
  for (const Place& p : places) {
    const std::optional<DdmItemDescriptor> d = RowOf(t, p.id);
    ASSERT_TRUE(d) << p.id;
    EXPECT_EQ(d->position, p.position) << p.id;
    EXPECT_EQ(d->size, p.size) << p.id;
  }
}

using Pairs = std::vector<std::pair<LONG, LONG>>;
// Returns the pairs in table order as stored value and item value. The result is empty for a row
// without a map and also for a row that was not found.
Pairs MapOf(const std::optional<DdmItemDescriptor>& d) {
  Pairs p;
  for (LONG i = 0; d && i < d->valueMapCount; ++i) p.emplace_back(d->valueMap[i].stored, d->valueMap[i].item);
  return p;
}

// The printer data that the brand's register walk reads whole.
std::vector<OemValue> BrandValues() {
  std::vector<OemValue> v;
  for (const char* ht : {"DAT_CurDevHTInfo200", "DAT_CurDevHTInfo240", "DAT_CurDevHTInfo300", "DAT_CurDevHTInfo400",
                         "DAT_CurDevHTInfo600", "DAT_CurDevHTInfo1200"})
    v.push_back({ht, REG_BINARY, std::vector<BYTE>(132, 1)});
  v.push_back(WideList("TBL_TTSubstTable", {"Arial", "Mincho"}));
  v.push_back(WideList("DAT_FormHistory", {"A4"}));
  return v;
}

class NtOemPage2Test : public MachineNt {
 protected:
  CDdmDataBase* Install(const std::string& printer, const std::string& driver, const Bytes& priv, int source = 15,
                        std::vector<OemValue> values = {}) {
    // The brand values are added after those of the case, so each test has to name just the feeder
    // or tray values it is about.
    for (OemValue& v : BrandValues()) values.push_back(v);
    // The source is the code stored in the public devmode, which item 13 reads through its map.
    return InstallOem(machine, printer, driver, priv, values, 1, source);
  }
};

}  // namespace

TEST_F(NtOemPage2Test, RegistrationRowsAndCounts) {
  struct Case {
    std::string driver;
    LONG itemSet;
    DdmCreator creator;
    const ddm::layouts::LayoutTable* table;
    size_t rows, blocks;
  } cases[] = {{kAlt, 6, CreateRZ1910AltData, &RZ1910AltNtTable(), 262, 39},
               {kB4, 4, CreateRZ2070Data, &RZ2070NtTable(), 208, 39}};
  for (const Case& c : cases) {
    const DdmDriverRegistration* r = RegistrationFor(c.driver, ddm::layouts::Version(1, 0, 0, 0));
    ASSERT_NE(r, nullptr) << c.driver;
    EXPECT_EQ(r->itemSet, c.itemSet);
    EXPECT_EQ(r->platform, kDdmPlatformNt);
    EXPECT_EQ(r->creator, c.creator);
    EXPECT_EQ(r->locationCallback, &LocateOemLanguageDriverDataNt);
    EXPECT_EQ(CountRows(*c.table, kDdmAccessRegister, c.itemSet), c.rows) << c.driver;
    EXPECT_EQ(BlocksOf(*c.table).size(), c.blocks) << c.driver;
  }
}

TEST_F(NtOemPage2Test, A3IsA2WithItsTailMovedUp) {
  const auto& a2 = ddm::layouts::kZorvekNtTableA2;
  const auto& a3 = RZ1910AltNtTable();
  // Ids are compared as ordered lists, so a row added, lost or moved within the table fails here
  // even if all its fields are right.
  EXPECT_EQ(IdsOf(a3), IdsOf(a2));
  // Item 233 takes 170 bytes, which is 84 wide characters and a terminator. It ends at 958, and
  // the DWORD of item 234 starts at the next multiple of four, 960.
  ExpectPlaces(a3, {{233, 788, 170}, {232, 784, 4},   {234, 960, 4},    {235, 964, 42},  {236, 1008, 4},
                    {237, 1012, 2},  {238, 1014, 130}, {239, 1144, 4},   {240, 1148, 258}, {242, 1664, 4},
                    {243, 1668, 2},  {246, 1674, 2},   {247, 1676, 4},   {248, 1680, 64},  {249, 1744, 4},
                    {250, 1748, 2},  {251, 1752, 4},   {253, 1760, 4},   {254, 1764, 16},  {255, 1780, 4},
                    {259, 1796, 4},  {265, 1808, 4},   {272, 1812, 4},   {263, 1816, 4},   {264, 1820, 4}});
  EXPECT_EQ(RowOf(a3, 263)->storageType, kStInt32);
  EXPECT_EQ(MapOf(RowOf(a3, 234)), (Pairs{{0, 0}, {1, 1}, {2, 2}, {6, 3}, {7, 4}, {8, 5}}));
  struct Maps {
    DWORD id;
    LONG pairs;
  } maps[] = {{552, 4}, {541, 6}, {551, 6}, {549, 4}};
  for (const Maps& m : maps) {
    // The count is checked first, so that two empty maps cannot pass as equal.
    EXPECT_EQ(RowOf(a3, m.id)->valueMapCount, m.pairs) << m.id;
    EXPECT_EQ(MapOf(RowOf(a3, m.id)), MapOf(RowOf(a2, m.id))) << m.id;
  }
}

// The last private row of A3 is item 264 at 1820, and the private part must be longer than that
// position: 1820 bytes fail and 1821 are enough. A2 already accepts 1800.
TEST_F(NtOemPage2Test, A3NeedsALongerPrivatePartThanA2) {
  struct Case {
    std::string driver;
    size_t bytes;
    bool made;
  } cases[] = {{ddm::layouts::ZorvekNtDriverName(8), 1800, true}, {kAlt, 1800, false}, {kAlt, 1820, false},
               {kAlt, 1821, true}};
  int n = 0;
  for (const Case& c : cases) {
    CDdmDataBase* d = Install("S" + std::to_string(n++), c.driver, Bytes(c.bytes));
    EXPECT_EQ(d != nullptr, c.made) << c.driver << " " << c.bytes;
    if (d) d->Release();
  }
}

TEST_F(NtOemPage2Test, A3ReadsAndWritesItsMovedFields) {
  Bytes priv(1900);
  // 84 characters fill the field completely apart from its terminator, so a row with too small a
  // size would cut the text.
  Wide(priv, 788, std::string(84, 'x'));
  priv.U32(960, 7).U32(1816, 0x10002).U32(1820, 0x12345678);
  CDdmDataBase* d = Install("A", kAlt, priv);
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  EXPECT_EQ(TextOf(list, 233), std::string(84, 'x'));
  // The stored 7 becomes 4 through the map of item 234. Writing 5 below goes the other way and
  // stores 8.
  EXPECT_EQ(IntOf(list, 234), 4);
  EXPECT_EQ(IntOf(list, 263), 0x10002);
  EXPECT_EQ(IntOf(list, 264), 0x12345678);
  DdmItemList changes;
  changes.AppendInt(234, 5);
  changes.AppendText(233, std::string(80, 'y'));
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  const std::vector<BYTE> after = PrivateOf(d);
  EXPECT_EQ(U32At(after, 960), 8u);
  // The new text is four characters shorter than the old one, so without a terminator written
  // behind it the remaining "x" characters would show up here.
  EXPECT_EQ(WideAt(after, 788, 85), std::string(80, 'y'));
  d->Release();
}

TEST_F(NtOemPage2Test, B4IsB3WithItsFieldsAndMaps) {
  const auto& b3 = ddm::layouts::kZorvekNtTableB3;
  const auto& b4 = RZ2070NtTable();
  // The expected order is the list of B3 with item 137 put in after 136 and item 393 after 191.
  std::vector<DWORD> ids = IdsOf(b3);
  ids.insert(std::find(ids.begin(), ids.end(), 136) + 1, 137);
  // The search is done anew for this insertion, since the one before may have moved the vector's
  // memory and made older iterators invalid.
  ids.insert(std::find(ids.begin(), ids.end(), 191) + 1, 393);
  EXPECT_EQ(IdsOf(b4), ids);
  // Table order and position differ for item 393: it comes after 191 but lies at 646, between
  // items 188 and 189. Items 201 and 202 share the word at 670 and use its bits 0 and 1.
  ExpectPlaces(b4, {{135, 266, 2}, {136, 268, 2}, {137, 270, 2}, {138, 272, 2}, {139, 274, 2}, {140, 276, 2},
                    {141, 278, 2}, {187, 642, 2}, {188, 644, 2}, {189, 648, 2}, {190, 650, 2}, {191, 652, 2},
                    {393, 646, 2}, {200, 668, 2}, {201, 670, 2}, {202, 670, 2}, {203, 672, 2}, {208, 682, 2},
                    {209, 684, 2}, {212, 690, 2}, {152, 404, 4}, {171, 480, 4}});
  struct Storage {
    DWORD id;
    LONG storage;
  } storages[] = {{137, kStInt16}, {393, kStInt16}, {200, kStUInt16}, {201, kStWordBit0}, {202, kStWordBit0 + 1},
                  {208, kStUInt16}, {209, kStInt16}, {13, kStCallback}};
  for (const Storage& s : storages) EXPECT_EQ(RowOf(b4, s.id)->storageType, s.storage) << s.id;
  EXPECT_EQ(RowOf(b4, 13)->callback.seven, &FiveBinPaperSourceItem);
  // The private part and the printer data hold the same feeder codes, so items 153 and 532 share
  // this map, as do 154, 155, 533 and 534 the next one.
  const Pairs feeder1 = {{0xF0001, 5}, {0xF0006, 6}};
  const Pairs feeder2 = {{0x50003, 1}, {0x50006, 1}, {0x50007, 1}, {0xD0003, 5}, {0xD0006, 6}, {0xD0007, 4}};
  const Pairs feeder4 = {{2, 0}}, lcs = {{0x9138B, 1}, {0x1138B, 0}};
  struct Maps {
    DWORD id;
    Pairs map;
  } maps[] = {{153, feeder1},
              {154, feeder2},
              {155, feeder2},
              {156, feeder4},
              {168, lcs},
              {532, feeder1},
              {533, feeder2},
              {534, feeder2},
              {535, feeder4},
              {548, lcs},
              {152, {}},
              {157, {}},
              {167, {}},
              {169, {}},
              {171, {}},
              {137, {}},
              {140, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}},
              {141, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}},
              {191, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}}};
  for (const Maps& m : maps) EXPECT_EQ(MapOf(RowOf(b4, m.id)), m.map) << m.id;
}

// One source code with a full check of reads, writes and Save, and two more that only look at item
// 13.
TEST_F(NtOemPage2Test, B4ReadsAndWritesThroughTheDevmodeAndPrinterData) {
  struct Case {
    int source;
    LONG item;
  } sources[] = {{270, 4}, {256, 1}, {259, 259}};
  int n = 0;
  for (const Case& c : sources) {
    Bytes priv(800);
    // Traced through the maps, 0xF0006 gives 6 for item 153, 0xD0007 gives 4 for item 154, and the
    // 2 at 420 gives 0 for item 156. The 2 at 424 stays 2, because item 157 has no map.
    priv.U32(408, 0xF0006).U32(412, 0xD0007).U32(420, 2).U32(424, 2).U32(468, 0x9138B);
    priv.U16(270, 0x77).U16(276, 3).U16(278, 5).U16(646, 393).U16(652, 0).U16(668, 200);
    const std::string printer = "B" + std::to_string(n++);
    CDdmDataBase* d = Install(printer, kB4, priv, c.source,
                              {Dword("DEV_Feeder1", 0xF0006), Dword("DEV_Feeder2", 0xB0001), Dword("DEV_Feeder4", 2),
                               Dword("DEV_LCS", 0x1138B)});
    ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 13), c.item) << c.source;
    // The remaining checks do not depend on the source, so they run once; the object still has to
    // be released before the loop moves on.
    if (c.source != 270) {
      d->Release();
      continue;
    }
    // Item 533 returns 0xB0001 as stored because the map has no such pair, and item 534 reads 0
    // because no DEV_Feeder3 value was passed in.
    struct Read {
      DWORD id;
      LONG value;
    } reads[] = {{153, 6},     {154, 4}, {156, 0},   {157, 2}, {168, 1},       {137, 0x77}, {140, 4}, {141, 4},
                 {393, 393},   {191, 1}, {200, 200}, {532, 6}, {533, 0xB0001}, {535, 0},    {548, 0}, {534, 0}};
    for (const Read& r : reads) EXPECT_EQ(IntOf(list, r.id), r.value) << r.id;
    // The list should keep the order of the table, with item 393 behind 191 in spite of its lower
    // position.
    std::vector<DWORD> order;
    for (size_t i = 0; i < list.Count(); ++i) {
      const DWORD id = list.At(i)->accessId;
      if ((id >= 187 && id <= 191) || id == 393) order.push_back(id);
    }
    EXPECT_EQ(order, (std::vector<DWORD>{187, 188, 189, 190, 191, 393}));

    DdmItemList changes;
    // Source 14 has no pair and is stored as it is, while item 532 goes through its map and turns
    // 5 into 0xF0001.
    for (auto [id, value] : {std::pair<DWORD, LONG>{13, 14}, {137, 0x1234}, {532, 5}}) changes.AppendInt(id, value);
    EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
    const std::vector<BYTE> dm = DevmodeOf(d), after = PrivateOf(d);
    EXPECT_EQ(dm[56] | dm[57] << 8, 14);
    EXPECT_EQ(after[270] | after[271] << 8, 0x1234);
    // Item 138 follows directly at 272; it stays 0 only if the write of item 137 covers two bytes.
    EXPECT_EQ(after[272] | after[273] << 8, 0);
    ASSERT_EQ(d->Save(), 1);
    d->Release();
    EXPECT_EQ(U32At(PrinterData(printer, "DEV_Feeder1"), 0), 0xF0001u);
  }
}

// Calls the callback in each of its modes with plain buffers, so its map is tested apart from the
// item table.
TEST(FiveBinPaperSource, MapsFiveBinsAndPassesTheRest) {
  BYTE stored[2] = {};
  LONG item = 0;
  // The scope tells the callback the extent of both buffers and must live as long as the calls
  // below. Declared after them, it is also destroyed before them.
  DdmCallbackViewScope scope({stored, sizeof stored, &item, sizeof item, nullptr});
  struct Read {
    WORD stored;
    LONG item;
  } reads[] = {{15, 7}, {256, 1}, {257, 3}, {258, 2}, {270, 4}, {259, 259}, {271, 271}, {0xFFFF, -1}};
  // Five codes are mapped and the others pass. The stored WORD is signed, so 0xFFFF reads as -1
  // and not as 65535.
  for (const Read& r : reads) {
    stored[0] = static_cast<BYTE>(r.stored);
    stored[1] = static_cast<BYTE>(r.stored >> 8);
    EXPECT_EQ(FiveBinPaperSourceItem("P", nullptr, kCbRead, 13, stored, kKindInt, &item), 1);
    EXPECT_EQ(item, r.item) << r.stored;
  }
  struct Write {
    LONG item;
    WORD stored;
  } writes[] = {{7, 15}, {1, 256}, {3, 257}, {2, 258}, {4, 270}, {14, 14}, {5, 5}, {0x10101, 0x0101}};
  for (const Write& w : writes) {
    item = w.item;
    EXPECT_EQ(FiveBinPaperSourceItem("P", nullptr, kCbWrite, 13, stored, kKindInt, &item), 1);
    EXPECT_EQ(stored[0] | stored[1] << 8, w.stored) << w.item;
  }
  // The size queries return the bytes on each side: four for the LONG item and two for the stored
  // WORD. A mode the callback does not know gives 0.
  EXPECT_EQ(FiveBinPaperSourceItem("P", nullptr, kCbItemSize, 13, stored, kKindInt, &item), 4);
  EXPECT_EQ(FiveBinPaperSourceItem("P", nullptr, kCbStoredSize, 13, stored, kKindInt, &item), 2);
  EXPECT_EQ(FiveBinPaperSourceItem("P", nullptr, 4, 13, stored, kKindInt, &item), 0);
}
