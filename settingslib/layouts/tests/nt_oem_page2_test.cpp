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

namespace {

const std::string kAlt = catalogue::DriverName(catalogue::kLayoutNtRZ1910Alt, 0);

struct Place {
  DWORD id;
  LONG position, size;
};

void ExpectPlaces(const ddm::layouts::LayoutTable& t, const std::vector<Place>& places) {
  for (const Place& p : places) {
    const DdmItemDescriptor* d = RowOf(t, p.id);
    ASSERT_NE(d, nullptr) << p.id;
    EXPECT_EQ(d->position, p.position) << p.id;
    EXPECT_EQ(d->size, p.size) << p.id;
  }
}

using Pairs = std::vector<std::pair<LONG, LONG>>;
Pairs MapOf(const DdmItemDescriptor* d) {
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
    for (OemValue& v : BrandValues()) values.push_back(v);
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
  } cases[] = {{kAlt, 6, CreateRZ1910AltData, &RZ1910AltNtTable(), 262, 39}};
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
  EXPECT_EQ(IdsOf(a3), IdsOf(a2));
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
    EXPECT_EQ(RowOf(a3, m.id)->valueMapCount, m.pairs) << m.id;
    EXPECT_EQ(MapOf(RowOf(a3, m.id)), MapOf(RowOf(a2, m.id))) << m.id;
  }
}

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
  Wide(priv, 788, std::string(84, 'x'));
  priv.U32(960, 7).U32(1816, 0x10002).U32(1820, 0x12345678);
  CDdmDataBase* d = Install("A", kAlt, priv);
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  EXPECT_EQ(TextOf(list, 233), std::string(84, 'x'));
  EXPECT_EQ(IntOf(list, 234), 4);
  EXPECT_EQ(IntOf(list, 263), 0x10002);
  EXPECT_EQ(IntOf(list, 264), 0x12345678);
  DdmItemList changes;
  changes.AppendInt(234, 5);
  changes.AppendText(233, std::string(80, 'y'));
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  const std::vector<BYTE> after = PrivateOf(d);
  EXPECT_EQ(U32At(after, 960), 8u);
  EXPECT_EQ(WideAt(after, 788, 85), std::string(80, 'y'));
  d->Release();
}

TEST(FiveBinPaperSource, MapsFiveBinsAndPassesTheRest) {
  BYTE stored[2] = {};
  LONG item = 0;
  DdmCallbackViewScope scope({stored, sizeof stored, &item, sizeof item, nullptr});
  struct Read {
    WORD stored;
    LONG item;
  } reads[] = {{15, 7}, {256, 1}, {257, 3}, {258, 2}, {270, 4}, {259, 259}, {271, 271}, {0xFFFF, -1}};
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
  EXPECT_EQ(FiveBinPaperSourceItem("P", nullptr, kCbItemSize, 13, stored, kKindInt, &item), 4);
  EXPECT_EQ(FiveBinPaperSourceItem("P", nullptr, kCbStoredSize, 13, stored, kKindInt, &item), 2);
  EXPECT_EQ(FiveBinPaperSourceItem("P", nullptr, 4, 13, stored, kKindInt, &item), 0);
}
