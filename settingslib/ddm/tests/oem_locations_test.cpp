/*
 * Checks how LocateOemLanguageDriverDataNt turns a location number into a DdmDataLocation, and how
 * the blocks behind those locations are sized, loaded and saved. Some numbers yield a named
 * printer data value; others yield a readerWriter, called with 0 to set the size and then with 1
 * to fill a block of that size. Such a block usually starts with a 4-byte length field, but what
 * that field counts differs between locations, so expected sizes and offsets can't be carried from
 * one test to another. The last test reaches the same locator through a data object and its item
 * table.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "location_test_support.h"
#include "platform/registry/registry_calls.h"
#include "platform/spool/printerdata_calls.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/locations/ddm_locations.h"

using namespace ddmtest;

namespace {

const std::string kStamp = "Software\\Zorvek\\STAMP\\H";

class OemLocationsTest : public ::testing::Test {
 protected:
  plat::testing::MachineFixture machine;
  void SetUp() override {
    // H starts with the six-byte table that location 36 reads; the form history of location 6
    // begins absent, and the tests rely on that.
    machine.AddPrinter(DriverPrinter("H", catalogue::kFixtel42Pcl, "1.0.0.0")
                           .Data("TBL_TTSubstTable", REG_BINARY, {1, 2, 3, 4, 5, 6}));
  }
  Loaded Load(int number) { return LoadLocation(LocateOemLanguageDriverDataNt, "H", number); }
};

}  // namespace

TEST_F(OemLocationsTest, NamedPrinterDataValues) {
  struct Case {
    int number;
    int kind;
    const char* value;
    // Rows of kind 0 are numbers the locator must refuse with 0, so their other columns are never
    // compared.
    int saveCode;
  } cases[] = {{7, 1, "DAT_GROUPA", 3},       {13, 1, "DEV_Feeder3", 3},   {30, 1, "PALMInfo", 4},
               {34, 1, "TBL_PresetTable", 4}, {52, 1, "DAT_Set_Password", 4}, {59, 1, "DEV_INN", 3},
               {44, 0, "", 0},                {60, 0, "", 0},               {0, 0, "", 0}};
  for (const Case& c : cases) {
    DdmDataLocation l;
    l.number = c.number;
    EXPECT_EQ(LocateOemLanguageDriverDataNt("H", nullptr, nullptr, 0, &l), c.kind ? 1 : 0) << c.number;
    if (!c.kind) continue;
    EXPECT_EQ(l.kind, kDdmKindPrinterData);
    EXPECT_EQ(l.valueName, c.value);
    EXPECT_EQ(l.saveCode, c.saveCode);
  }
}

TEST_F(OemLocationsTest, FormHistoryAndTrueTypeTable) {
  // With no form history stored, the block is just a zero length field, and saving it must not
  // create the value.
  Loaded history = Load(6);
  ASSERT_TRUE(history.loaded);
  EXPECT_EQ(history.location.size, 4);
  EXPECT_EQ(history.Dword(0), 0u);
  ASSERT_TRUE(history.Save());
  // Starts as true so that the false checked below can only come from the lookup.
  bool found = true;
  PrinterValue("H", "DAT_FormHistory", &found);
  EXPECT_FALSE(found);

  Loaded table = Load(36);
  ASSERT_TRUE(table.loaded);
  // The length field of this table counts itself: 4 + 6 = 10. The table's bytes therefore sit at
  // offsets 4 to 9.
  EXPECT_EQ(table.Dword(0), 10u);
  EXPECT_EQ(table.data()[9], 6);
  table.data()[4] = 9;
  ASSERT_TRUE(table.Save());
  EXPECT_EQ(PrinterValue("H", "TBL_TTSubstTable"), (std::vector<BYTE>{9, 2, 3, 4, 5, 6}));
  // A block of 4 has no room for table bytes, and saving it stores four zero bytes instead of
  // removing the value.
  table.block.size = 4;
  ASSERT_TRUE(table.Save());
  EXPECT_EQ(PrinterValue("H", "TBL_TTSubstTable"), (std::vector<BYTE>{0, 0, 0, 0}));

  // The length field stays 0 here while the block size is 8, yet 8 - 4 = 4 bytes are stored: the
  // save goes by the block size.
  history.block.buffer.assign(10, 0);
  history.block.size = 8;
  history.data()[4] = 7;
  ASSERT_TRUE(history.Save());
  EXPECT_EQ(PrinterValue("H", "DAT_FormHistory"), (std::vector<BYTE>{7, 0, 0, 0}));
  EXPECT_EQ(Load(6).data()[4], 7);
  // An unknown printer already fails at the size step.
  EXPECT_FALSE(LoadLocation(LocateOemLanguageDriverDataNt, "Missing", 6).sized);
}

// The size asks the value's size once; a load reads it once, with room for the block after its length field.
TEST_F(OemLocationsTest, FormHistoryAndTrueTypeTableReadTheirValueOnceEachStep) {
  const std::vector<BYTE> value{1, 2, 3, 4, 5, 6};
  machine.AddPrinter(DriverPrinter("R", catalogue::kFixtel42Pcl, "1.0.0.0")
                         .Data("DAT_FormHistory", REG_BINARY, value)
                         .Data("TBL_TTSubstTable", REG_BINARY, value));
  struct Case {
    int number;
    const char16_t* value;
    // Expected results for a block of 8, which leaves 4 bytes for a six-byte value. The form
    // history still succeeds with length 0, while the table returns 0 with the block size in its
    // length field.
    int loadedWithoutRoom;
    DWORD lengthWithoutRoom;
  } cases[] = {{6, u"DAT_FormHistory", 1, 0}, {36, u"TBL_TTSubstTable", 0, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    size_t seen = plat::testing::PrinterDataReadSizes(c.value).size();
    // The log of read sizes only grows, so this returns the entries added since the previous call
    // and moves the mark forward.
    auto reads = [&] {
      const std::vector<DWORD> all = plat::testing::PrinterDataReadSizes(c.value);
      const std::vector<DWORD> added(all.begin() + static_cast<long>(seen), all.end());
      seen = all.size();
      return added;
    };
    DdmDataLocation l;
    l.number = c.number;
    ASSERT_TRUE(LocateOemLanguageDriverDataNt("R", nullptr, nullptr, 0, &l));
    // Drops whatever the locate call read, so the next check covers the size step alone.
    reads();
    ASSERT_TRUE(l.readerWriter(0, &l, nullptr));
    EXPECT_EQ(l.size, 10);
    EXPECT_EQ(reads(), std::vector<DWORD>{0});
    DdmDataBlock b;
    // The buffer is larger than the block on purpose: a read of 6 shows that the room comes from
    // the size, 10 - 4, and not from the 12 bytes allocated.
    b.buffer.assign(12, 0xEE);
    b.size = 10;
    EXPECT_EQ(l.readerWriter(1, &l, &b), 1);
    EXPECT_EQ(reads(), std::vector<DWORD>{6});
    EXPECT_EQ(std::vector<BYTE>(b.buffer.begin() + 4, b.buffer.begin() + 10), value);
    b.size = 8;
    EXPECT_EQ(l.readerWriter(1, &l, &b), c.loadedWithoutRoom);
    EXPECT_EQ(reads(), std::vector<DWORD>{4});
    DWORD length = 0;
    std::memcpy(&length, b.buffer.data(), 4);
    EXPECT_EQ(length, c.lengthWithoutRoom);
  }
}

TEST_F(OemLocationsTest, PerUserSwitchAndStampList) {
  // This block has no length field; the switch itself is the DWORD at offset 0, and it is 0 while
  // nothing is stored.
  Loaded sw = Load(37);
  ASSERT_TRUE(sw.loaded);
  EXPECT_EQ(sw.Dword(0), 0u);
  std::memcpy(sw.data(), DwordBytes(1).data(), 4);
  ASSERT_TRUE(sw.Save());
  EXPECT_EQ(RegValue(HKEY_CURRENT_USER, "Software\\Zorvek\\TRAVUSK\\H", "TRAVUSK_UIOpen"), DwordBytes(1));
  EXPECT_EQ(Load(37).Dword(0), 1u);

  Loaded none = Load(45);
  ASSERT_TRUE(none.loaded);
  EXPECT_EQ(none.location.size, 4);
  EXPECT_EQ(none.Dword(0), 0u);
  machine.SetRegistryValue(HKEY_CURRENT_USER, kStamp, "STAMP_Info", REG_BINARY, {9, 8, 7});
  Loaded stamps = Load(45);
  ASSERT_TRUE(stamps.loaded);
  EXPECT_EQ(stamps.location.size, 7);
  // Here the length counts the list alone, 3 in a block of 7, unlike the table of location 36.
  // Offset 6 is the last list byte.
  EXPECT_EQ(stamps.Dword(0), 3u);
  stamps.data()[6] = 1;
  ASSERT_TRUE(stamps.Save());
  EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kStamp, "STAMP_Info"), (std::vector<BYTE>{9, 8, 1}));
}

// The stamp list asks its value's size once and loads it with one read, with room for the block after the length
// field; a list longer than that room loads as none.
TEST_F(OemLocationsTest, StampListIsReadOnceEachStep) {
  machine.SetRegistryValue(HKEY_CURRENT_USER, kStamp, "STAMP_Info", REG_BINARY, {1, 2, 3, 4, 5, 6});
  DdmDataLocation l;
  l.number = 45;
  ASSERT_TRUE(LocateOemLanguageDriverDataNt("H", nullptr, nullptr, 0, &l));
  plat::testing::RegistryReadWatch watch(u"STAMP_Info");
  ASSERT_TRUE(l.readerWriter(0, &l, nullptr));
  EXPECT_EQ(l.size, 10);
  EXPECT_EQ(watch.Sizes(), std::vector<DWORD>{0});
  struct Case {
    DWORD blockSize;
    // The read asks for the block size less 4. With 8 the six-byte list doesn't fit, so the length
    // is 0 although the load still returns 1.
    DWORD reads, length;
  } cases[] = {{10, 6, 6}, {12, 8, 6}, {8, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockSize);
    DdmDataBlock b;
    b.buffer.assign(12, 0xEE);
    b.size = c.blockSize;
    const size_t seen = watch.Sizes().size();
    EXPECT_EQ(l.readerWriter(1, &l, &b), 1);
    const std::vector<DWORD> all = watch.Sizes();
    EXPECT_EQ(std::vector<DWORD>(all.begin() + static_cast<long>(seen), all.end()), std::vector<DWORD>{c.reads});
    DWORD length = 0;
    std::memcpy(&length, b.buffer.data(), 4);
    EXPECT_EQ(length, c.length);
    // Offset 9 holds the sixth list byte; in the block of 8 it lies past the end and must keep its
    // filler.
    EXPECT_EQ(b.buffer[9], c.length ? 6 : 0xEE);
  }
}

// The UI-open switch is read once, up to 4 bytes: a shorter value fills its own bytes, a longer one reads as none.
TEST_F(OemLocationsTest, UiOpenSwitchIsReadOnceUpToFourBytes) {
  const std::string key = "Software\\Zorvek\\TRAVUSK\\H";
  struct Case {
    std::vector<BYTE> stored;  // empty: no key, so nothing is read
    // Bytes 7, 1 fill the low end of a zeroed DWORD, giving 0x107.
    DWORD loaded;
  } cases[] = {{{}, 0}, {{5, 0, 0, 0}, 5}, {{7, 1}, 0x107}, {{1, 2, 3, 4, 5, 6}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.size());
    // The rows share one registry, so the row without a key has to come first; each later row
    // replaces the value before it.
    if (!c.stored.empty()) machine.SetRegistryValue(HKEY_CURRENT_USER, key, "TRAVUSK_UIOpen", REG_BINARY, c.stored);
    plat::testing::RegistryReadWatch watch(u"TRAVUSK_UIOpen");
    Loaded sw = Load(37);
    ASSERT_TRUE(sw.loaded);
    EXPECT_EQ(sw.Dword(0), c.loaded);
    EXPECT_FALSE(sw.block.unreadable);
    EXPECT_EQ(watch.Sizes(), c.stored.empty() ? std::vector<DWORD>{} : std::vector<DWORD>{4});
  }
}

TEST_F(OemLocationsTest, JobOwnerBlockKeepsTheValuesThatExist) {
  Loaded none = Load(58);
  ASSERT_TRUE(none.loaded);
  EXPECT_EQ(none.location.size, 4);
  EXPECT_EQ(none.Dword(0), 0u);

  machine.SetRegistryDword(HKEY_CURRENT_USER, kStamp, "DAT_Jba_Type", 5);
  Loaded owner = Load(58);
  ASSERT_TRUE(owner.loaded);
  // One stored value is enough for the full block: a length field of 4 plus the 140 bytes it
  // counts.
  ASSERT_EQ(owner.location.size, 144);
  EXPECT_EQ(owner.Dword(0), 140u);
  EXPECT_EQ(owner.Dword(8), 5u);
  for (size_t at : {4, 12, 16, 20, 92}) EXPECT_EQ(owner.Dword(at), 0u) << at;
  // Offsets 4 and 92 are filled too, but only DAT_Jba_Type exists, so the save must update that
  // value and create neither of the names checked below.
  std::memcpy(owner.data() + 8, DwordBytes(6).data(), 4);
  std::memcpy(owner.data() + 4, DwordBytes(1).data(), 4);
  std::memset(owner.data() + 92, 'p', 52);
  ASSERT_TRUE(owner.Save());
  EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kStamp, "DAT_Jba_Type"), DwordBytes(6));
  for (const char* name : {"DAT_Dsp_Beforeset", "DAT_Set_Password"}) {
    bool found = true;
    RegValue(HKEY_CURRENT_USER, kStamp, name, &found);
    EXPECT_FALSE(found) << name;
  }
}

TEST_F(OemLocationsTest, HalftoneOptionOfWinIni) {
  Loaded option = Load(46);
  ASSERT_TRUE(option.loaded);
  // Six characters and their terminator make 7 bytes, plus 4 for the length field, which counts
  // itself here.
  EXPECT_EQ(option.location.size, 11);
  EXPECT_EQ(option.Dword(0), 11u);
  EXPECT_STREQ(reinterpret_cast<char*>(option.data() + 4), "0x0e86");
  // Copying 7 bytes brings the terminator along.
  std::memcpy(option.data() + 4, "0x1234", 7);
  ASSERT_TRUE(option.Save());
  char16_t text[16] = {};
  GetProfileStringW(u"ハーフトーン カラーの調整", u"オプション", u"", text, 16);
  EXPECT_EQ(std::u16string(text), u"0x1234");
  EXPECT_STREQ(reinterpret_cast<char*>(Load(46).data() + 4), "0x1234");
}

TEST_F(OemLocationsTest, NamedValuesThroughADataObject) {
  using Layout = TableLayout<CDdmDevmodeOnly3>;
  HANDLE h = ddm::OpenPrinterAnsi("H", PRINTER_ALL_ACCESS, true);
  ASSERT_TRUE(h);
  DWORD duplex = 2;
  ddm::SetPrinterDataAnsi(h, "DEV_Duplex", REG_DWORD, reinterpret_cast<BYTE*>(&duplex), 4);
  ClosePrinter(h);
  // The table and locations belong to the type, not to an object, so they are filled in before one
  // is created. Item 0x100 maps to location 9 and 0x101 to location 10.
  Layout::table = {Item(kDdmLocBlock, 9, 0x100, kDdmClassInt, 0, 4, kStInt32),
                   Item(kDdmLocBlock, 10, 0x101, kDdmClassInt, 0, 4, kStInt32)};
  Layout::locations = {9, 10};
  DdmDriverRegistration reg{std::string(catalogue::kFixtel42Pcl.name), kDdmPlatformNt, 0x01000000, nullptr,
                            LocateOemLanguageDriverDataNt, 1};
  auto* d = static_cast<Layout*>(CreateLayout<Layout>("H", &reg));
  ASSERT_NE(d, nullptr);
  DdmItemList read;
  ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &read, 1), 1);
  ASSERT_NE(read.Find(0x100), nullptr);
  EXPECT_EQ(read.Find(0x100)->Int(), 2);
  EXPECT_EQ(read.Find(0x101)->Int(), 0);  // not held by the printer yet
  DdmItemList write;
  write.AppendInt(0x100, 1);
  write.AppendInt(0x101, 3);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &write, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  EXPECT_EQ(PrinterValue("H", "DEV_Duplex"), DwordBytes(1));
  // The absent value is created by this save, unlike the absent ones of the job owner block.
  EXPECT_EQ(PrinterValue("H", "DEV_ENV"), DwordBytes(3));
}
