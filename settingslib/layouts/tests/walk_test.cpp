#include "layout_test_support.h"
#include "settingslib/ddm/ddm_storage.h"

using namespace layouttest;
using namespace ddm::layouts;

namespace {

int g_locateCalls = 0;

// Block 9: the printer-data value "Nine".
int CountingLocation(const char* printerName, void*, void*, DWORD, DdmDataLocation* location) {
  if (!location || location->number != 9) return 0;
  ++g_locateCalls;
  location->kind = kDdmKindPrinterData;
  location->root = HKEY_LOCAL_MACHINE;
  location->keyPath = printerName ? printerName : "";
  location->valueName = "Nine";
  location->saveCode = 4;
  return 1;
}

constexpr LayoutRow kRows[] = {
    {Desc(kDdmLocBlock, 9, 900, kDdmClassInt, 0, 2, kStInt16)},
    WriteOnly(Desc(kDdmLocPrivate, -1, 901, kDdmClassInt, 0, 2, kStInt16)),
    ReadOnly(Desc(kDdmLocPrivate, -1, 902, kDdmClassInt, 2, 2, kStInt16)),
    OnlySet(1, Desc(kDdmLocPrivate, -1, 903, kDdmClassInt, 4, 2, kStInt16)),
    AllSetsBut(1, Desc(kDdmLocPrivate, -1, 904, kDdmClassInt, 6, 2, kStInt16)),
    {Desc(kDdmLocBlock, 9, 905, kDdmClassInt, 2, 2, kStInt16)},
};
const LayoutTable kTable{PackedRows<kRows>(), nullptr, false, nullptr};
using TestLayout = CDdmItemTableLayout<CDdmDevmodeOnly2, &kTable>;

class LayoutWalkTest : public Machine9x {};

}  // namespace

TEST_F(LayoutWalkTest, RowsByAccessTypeAndItemSet) {
  struct Case {
    int accessType, itemSet;
    std::vector<DWORD> ids;
  } cases[] = {{kDdmAccessRead, 1, {900, 902, 903, 905}},
               {kDdmAccessRegister, 2, {900, 902, 904, 905}},
               {kDdmAccessWrite, 1, {900, 901, 903, 905}},
               {kDdmAccessWrite, 3, {900, 901, 904, 905}}};
  for (const Case& c : cases) {
    std::vector<DWORD> taken;
    for (const LayoutRow& r : kTable.rows)
      if (RowApplies(r, c.accessType, c.itemSet)) taken.push_back(r.d.accessId);
    EXPECT_EQ(taken, c.ids) << c.accessType << "/" << c.itemSet;
    EXPECT_EQ(CountRows(kTable, c.accessType, c.itemSet), c.ids.size());
  }
}

TEST_F(LayoutWalkTest, BlockRowsLoadTheirBlockOnce) {
  machine.AddPrinter(LayoutPrinter("P", "Walk Driver", "1.0.0.0", Bytes(16).U16(2, 7).v)
                         .Data("Nine", REG_BINARY, {5, 0, 6, 0}));
  ddm::testing::ScopedRegistration reg(1, "Walk Driver", 0x01000000, kDdmPlatform9x, CreateLayout<TestLayout>,
                                       CountingLocation);
  g_locateCalls = 0;
  CDdmDataBase* d = reg.get()->creator("P", reg.get());
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  EXPECT_EQ(g_locateCalls, 1);
  EXPECT_EQ(d->descriptors().size(), 4u);
  DdmItemList list;
  ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
  EXPECT_EQ(g_locateCalls, 1);
  EXPECT_EQ(IntOf(list, 900), 5);
  EXPECT_EQ(IntOf(list, 905), 6);
  EXPECT_EQ(IntOf(list, 902), 7);
  EXPECT_EQ(list.Find(901), nullptr);
  EXPECT_EQ(list.Find(904), nullptr);
  d->Release();
}

TEST_F(LayoutWalkTest, TimesTenItem) {
  struct Case {
    int operation;
    WORD stored;
    LONG value;
    int result;
    WORD storedAfter;
    LONG valueAfter;
  } cases[] = {{kCbItemSize, 0, 0, 4, 0, 0},       {kCbStoredSize, 0, 0, 2, 0, 0},
               {kCbRead, 65535, 0, 1, 65535, 655350}, {kCbWrite, 0, 259, 1, 25, 259}};
  for (const Case& c : cases) {
    BYTE stored[2] = {static_cast<BYTE>(c.stored), static_cast<BYTE>(c.stored >> 8)};
    LONG value = c.value;
    DdmCallbackViewScope view({stored, sizeof stored, &value, sizeof value, nullptr});
    EXPECT_EQ(TimesTenItem("P", nullptr, c.operation, 0, stored, kKindInt, &value), c.result);
    EXPECT_EQ(Get16(stored), c.storedAfter);
    EXPECT_EQ(value, c.valueAfter);
  }
  DdmDataLocation l;
  l.number = 5;
  l.keyPath = "x";
  InitDataLocation(&l);
  EXPECT_EQ(l.number, 0);
  EXPECT_TRUE(l.keyPath.empty());
  EXPECT_EQ(l.readerWriter, nullptr);
}

namespace {

constexpr DdmValuePair kMapA[] = {{0, 1}, {1, 0}};
constexpr DdmValuePair kMapB[] = {{2, 3}};
constexpr LayoutRow kRefRows[] = {
    {Desc(kDdmLocPrivate, -1, 910, kDdmClassInt, 0, 2, kStInt16, kMapA)},
    {Desc(kDdmLocPrivate, -1, 911, kDdmClassInt, 2, 2, kStInt16)},
    ReadOnly(Desc(kDdmLocPrivate, -1, 912, kDdmClassInt, 4, 2, kStCallback, TimesTenItem)),
    OnlySet(2, Desc(kDdmLocBlock, 7, 913, kDdmClassInt, 6, 4, kStInt32, kMapB, TimesTenItem)),
    AllSetsBut(3, Desc(kDdmLocExtra, -1, 914, kDdmClassText, 8, 16, kStAnsi)),
};

bool SameRow(const LayoutRow& a, const LayoutRow& b) {
  const DdmItemDescriptor &x = a.d, &y = b.d;
  return x.reserved == y.reserved && x.location == y.location && x.blockId == y.blockId &&
         x.accessId == y.accessId && x.valueClass == y.valueClass && x.position == y.position && x.size == y.size &&
         x.storageType == y.storageType && x.valueMap == y.valueMap && x.valueMapCount == y.valueMapCount &&
         x.callback.seven == y.callback.seven && x.callback.record == y.callback.record && a.access == b.access &&
         a.itemSet == b.itemSet;
}

}  // namespace

TEST(LayoutRowsTest, RowsReadBackAsWrittenWithReferencesKeptForTheRowsThatHaveAny) {
  // Three of the five rows have a value map or a callback: only they take a place in the references.
  static_assert(PackedLayoutTable<kRefRows>::refs.size() == 3);
  const LayoutRowStore made(kRefRows);
  for (const LayoutRows& rows : {PackedRows<kRefRows>(), made.rows()}) {
    ASSERT_EQ(rows.size(), std::size(kRefRows));
    size_t i = 0;
    for (const LayoutRow& r : rows) {
      EXPECT_TRUE(SameRow(r, kRefRows[i])) << kRefRows[i].d.accessId;
      EXPECT_TRUE(SameRow(rows[i], kRefRows[i])) << kRefRows[i].d.accessId;
      ++i;
    }
    EXPECT_EQ(i, std::size(kRefRows));
  }
}
