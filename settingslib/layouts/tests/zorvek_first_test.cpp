/*
 * Plants printers of three drivers on the fixture's machine and checks how their layouts turn
 * device mode bytes into items and back. Install adds the printer with its private bytes first and
 * then asks for the data object, so a test settles the bytes before that call. The object runs its
 * item table against a DdmItemList, for reading or for writing, and written results are looked up
 * in the device mode itself. A test releases the object it was given.
 */
#include "layout_test_support.h"
#include "settingslib/layouts/win9x/locations_9x.h"
#include "settingslib/layouts/win9x/zorvek_layouts.h"

using namespace layouttest;

namespace {

constexpr DWORD kVersion = ddm::layouts::Version(1, 0, 0, 0);
const std::string kRZ2380 = catalogue::DriverName(catalogue::kLayoutRZ2380, 0);
const std::string kRZ3150 = catalogue::DriverName(catalogue::kLayoutRZ3150, 1);
const std::string kRZ2410 = catalogue::DriverName(catalogue::kLayoutRZ2410, 0);

class ZorvekFirstGenerationTest : public Machine9x {
 protected:
  CDdmDataBase* Install(const std::string& printer, const std::string& driver, const Bytes& priv,
                        WORD source = 258, bool uiOpen = true) {
    auto p = LayoutPrinter(printer, driver, "1.0.0.0", priv.v);
    p.Devmode("source", source);
    if (uiOpen) p.Data("TRAVUSK_UIOpen", REG_BINARY, {1, 0, 0, 0});
    machine.AddPrinter(p);
    return Create(printer, driver, kVersion);
  }
  // The planted words come back in a read: 12 at 326 as item 413, 4 at 370 as item 123, and the
  // nine words 100 to 108 from 466 on as the 18 bytes of item 455.
  static Bytes Private(size_t size = 1200) {
    Bytes b(size);
    b.U16(326, 12).U16(370, 4).U16(452, 0x3412);
    for (int i = 0; i < 9; ++i) b.U16(466 + 2 * i, static_cast<WORD>(100 + i));
    return b;
  }
};

}  // namespace

TEST_F(ZorvekFirstGenerationTest, RegistrationsAndRowCounts) {
  struct Reg {
    const catalogue::DriverNameRange& names;
    DdmCreator creator;
    LONG itemSet;
  } regs[] = {{catalogue::kLayoutRZ2380, CreateLayout<CDdmRZ2380Layout>, 1},
              {catalogue::kLayoutRZ3150, CreateLayout<CDdmRZ3150Layout>, 2},
              {catalogue::kLayoutRZ2410, CreateLayout<CDdmRZ2410Layout>, 1}};
  for (const Reg& r : regs)
    for (int i = 0; i < r.names.count; ++i) {
      const DdmDriverRegistration* reg = RegistrationFor(catalogue::DriverName(r.names, i), kVersion);
      ASSERT_NE(reg, nullptr);
      EXPECT_EQ(reg->creator, r.creator);
      EXPECT_EQ(reg->itemSet, r.itemSet);
      EXPECT_EQ(reg->locationCallback, &LocateOemLanguageDriverData9x);
    }
  using namespace ddm::layouts;
  EXPECT_EQ(CountRows(kRZ2380Table, kDdmAccessRegister, 1), 87u);
  // The 16 rows of its own come on top of the 87 of the RZ2380 table, so a row added there changes
  // this count too.
  EXPECT_EQ(CountRows(kRZ3150Table, kDdmAccessRegister, 2), 16u + 87u);
  EXPECT_EQ(CountRows(kRZ2410Table, kDdmAccessRegister, 1), 122u);
}

TEST_F(ZorvekFirstGenerationTest, ReadsMappedAndPackedItems) {
  struct Case {
    const std::string& driver;
    WORD source;
    // Sources 258 and 259 read as 3 and 2 through the value map; 300 is not mapped on RZ2380 and
    // comes through unchanged.
    LONG item13;
  } cases[] = {{kRZ2380, 258, 3}, {kRZ2380, 300, 300}, {kRZ2410, 14, 4}, {kRZ3150, 259, 2}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    CDdmDataBase* d = Install("R" + std::to_string(n++), c.driver, Private(), c.source);
    ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
    DdmItemList list;
    ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
    EXPECT_EQ(IntOf(list, 13), c.item13);
    // Item 413 is ten times the stored word, so 12 reads as 120.
    EXPECT_EQ(IntOf(list, 413), 120);
    // One word holds two items: of 0x3412 the low byte is item 613 and the high byte item 614.
    EXPECT_EQ(IntOf(list, 613), 0x12);
    EXPECT_EQ(IntOf(list, 614), 0x34);
    if (c.driver != kRZ2410) {
      EXPECT_EQ(IntOf(list, 123), 3);
      EXPECT_EQ(IntOf(list, 768), 1);
    }
    if (c.driver != kRZ2380) {
      const DdmItemValue* slots = list.Find(455);
      ASSERT_NE(slots, nullptr);
      ASSERT_EQ(slots->size(), 18u);
      EXPECT_EQ(slots->bytes[0], 100);
    }
    d->Release();
  }
}

TEST_F(ZorvekFirstGenerationTest, ExtendingLayoutWalksItsRowsFirst) {
  CDdmDataBase* d = Install("X", kRZ3150, Private());
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  ASSERT_EQ(list.Count(), 103u);
  EXPECT_EQ(list.At(0)->accessId, 455u);
  EXPECT_EQ(list.At(16)->accessId, 6u);  // the base table's first row
  d->Release();
}

TEST_F(ZorvekFirstGenerationTest, WritesSourceSlotsAndMappedValues) {
  CDdmDataBase* d = Install("W", kRZ3150, Private());
  ASSERT_NE(d, nullptr);
  DdmItemList read;
  ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &read, 1), 1);
  DdmItemList changes;
  changes.AppendInt(13, 2);
  changes.AppendInt(120, 9);
  changes.AppendInt(123, 3);
  changes.AppendInt(413, 255);
  changes.Append(455, kDdmClassBlock, read.Find(455)->bytes.data(), 18);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  const std::vector<BYTE> dm = DevmodeOf(d);
  // The private part is the tail of the device mode, so its start is counted back from the end.
  const size_t priv = dm.size() - 1200;
  Bytes written(0);
  written.v = dm;
  EXPECT_EQ(written.Get16(priv + 466 + 2 * 3), 9);  // slot 3 takes item 120
  EXPECT_EQ(written.Get16(priv + 466 + 2 * 4), 104);
  EXPECT_EQ(written.Get16(priv + 370), 4);
  // 255 divided by ten loses its remainder: 25 is stored, which reads back as 250.
  EXPECT_EQ(written.Get16(priv + 326), 25);
  EXPECT_EQ(written.Get16(56), 259);  // item 2 is stored as source 259

  // The slot block cannot be converted without item 13 in the same list, so the whole run answers
  // 0.
  DdmItemList noSource;
  noSource.Append(455, kDdmClassBlock, read.Find(455)->bytes.data(), 18);
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &noSource, 1), 0);
  EXPECT_EQ(qvMFAPI_GetLastError() & 0xFFFF, kDdmErrConvert);
  d->Release();
}

// 1100 bytes are too few for this layout, so creation itself fails and no item table is ever run.
TEST_F(ZorvekFirstGenerationTest, ShortPrivatePartGivesNoObject) {
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(Install("S", kRZ2410, Private(1100)), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
}
