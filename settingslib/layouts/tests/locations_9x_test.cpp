// The Windows 9x locations of the module drivers and of the ZGB2 drivers: the user setting record and its
// user name, the font substitution table and the paper margins, loaded and saved.
#include <cstring>

#include <gtest/gtest.h>

#include "platform/registry/registry.h"
#include "settingslib/ddm/ddm_sys.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/layouts/tests/layout_test_support.h"
#include "settingslib/layouts/win9x/locations_9x.h"

namespace {

const std::string kUserKey = "Software\\Halvern Pellago\\QV Printer Driver Data\\ab01";

std::vector<BYTE> Bytes(size_t n, BYTE seed) {
  std::vector<BYTE> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<BYTE>(seed + i);
  return v;
}

// Describes, sizes and loads one location as the data object does.
struct Loaded {
  DdmDataLocation location;
  DdmDataBlock block;
  int described = 0, sized = 0, loaded = 0;
  int Save() { return location.readerWriter(2, &location, &block); }
};

Loaded Load(DdmLocationCallback cb, const char* printer, int number) {
  Loaded r;
  r.location.number = number;
  r.described = cb(printer, nullptr, nullptr, 0, &r.location);
  if (!r.described) return r;
  r.sized = r.location.readerWriter(0, &r.location, nullptr);
  r.block.id = number;
  r.block.buffer.assign(static_cast<size_t>(std::max(r.location.size, 0)) + 2, 0);
  r.block.size = static_cast<DWORD>(std::max(r.location.size, 0));
  if (r.sized) r.loaded = r.location.readerWriter(1, &r.location, &r.block);
  r.block.present = r.loaded ? 1 : 0;  // as LoadBlock marks a block read
  return r;
}

std::vector<BYTE> ReadValue(HKEY root, const std::string& key, const char* name) {
  HKEY h = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return {};
  std::vector<BYTE> data(100000);
  DWORD type = 0, size = static_cast<DWORD>(data.size());
  LONG rc = RegQueryValueExA(h, name, nullptr, &type, data.data(), &size);
  RegCloseKey(h);
  if (rc != ERROR_SUCCESS) return {};
  data.resize(size);
  return data;
}

std::vector<BYTE> PrinterData(const std::string& printer, const std::string& name) {
  HANDLE h = ddm::OpenPrinterAnsi(printer, 0, false);
  std::vector<BYTE> v;
  DWORD type = 0;
  DWORD rc = h ? ddm::GetPrinterDataAnsi(h, name, &type, v) : ERROR_INVALID_HANDLE;
  if (h) ClosePrinter(h);
  if (rc != ERROR_SUCCESS) v = {0xEE};  // marks a missing value
  return v;
}

class DdmLocations9xTest : public ::testing::Test {
 protected:
  plat::testing::MachineFixture machine;
  void SetUp() override { machine.SetMachine(layouttest::Windows98()); }
  plat::testing::PrinterSetup Printer(const std::string& name, bool withId = true) {
    auto p = layouttest::LayoutPrinter(name, std::string(catalogue::kFixtel42Pcl.name), "2.5.0.0",
                                       std::vector<BYTE>(64, 0));
    if (withId) p.Data("PRNID", REG_BINARY, {0xAB, 0x01});
    return p;
  }
};

}  // namespace

// Location 3 is the whole record of 248 bytes; location 102 its user name of 129 bytes at 118.
TEST_F(DdmLocations9xTest, UserSettingRecordAndItsUserName) {
  machine.AddPrinter(Printer("P"));
  const std::vector<BYTE> record = Bytes(248, 3);
  machine.SetRegistryValue(HKEY_CURRENT_USER, kUserKey, "UserSettingInfo", REG_BINARY, record);

  Loaded whole = Load(LocateModuleDriverData9x, "P", 3);
  ASSERT_TRUE(whole.loaded);
  ASSERT_EQ(whole.location.size, 247);
  EXPECT_EQ(std::vector<BYTE>(whole.block.buffer.begin(), whole.block.buffer.begin() + 248), record);
  whole.block.buffer[0] = 0x77;
  ASSERT_TRUE(whole.Save());
  std::vector<BYTE> stored = ReadValue(HKEY_CURRENT_USER, kUserKey, "UserSettingInfo");
  ASSERT_EQ(stored.size(), 248u);
  EXPECT_EQ(stored[0], 0x77);
  EXPECT_EQ(stored[247], record[247]);

  Loaded name = Load(LocateModuleDriverData9x, "P", 102);
  ASSERT_TRUE(name.loaded);
  ASSERT_EQ(name.block.size, 256u);
  EXPECT_EQ(0, std::memcmp(name.block.buffer.data(), record.data() + 118, 129));
  std::fill(name.block.buffer.begin(), name.block.buffer.end(), 0x55);
  ASSERT_TRUE(name.Save());
  stored = ReadValue(HKEY_CURRENT_USER, kUserKey, "UserSettingInfo");
  ASSERT_EQ(stored.size(), 247u);  // written back as 247 bytes
  EXPECT_EQ(stored[0], 0x77);
  EXPECT_EQ(0, std::memcmp(stored.data() + 1, record.data() + 1, 117));
  EXPECT_EQ(stored[118], 0x55);
  EXPECT_EQ(stored[246], 0x55);
}

// A printer without an identifier fails both; a missing key fails the whole record's save, and the user
// name without a record to go into fails its save.
TEST_F(DdmLocations9xTest, UserSettingWithoutIdentifierOrRecord) {
  machine.AddPrinter(Printer("N", false));
  EXPECT_FALSE(Load(LocateModuleDriverData9x, "N", 3).loaded);
  EXPECT_FALSE(Load(LocateModuleDriverData9x, "N", 102).loaded);
  machine.AddPrinter(Printer("P"));
  Loaded name = Load(LocateModuleDriverData9x, "P", 102);
  EXPECT_FALSE(name.loaded);
  EXPECT_FALSE(name.Save());
  EXPECT_TRUE(ReadValue(HKEY_CURRENT_USER, kUserKey, "UserSettingInfo").empty());
  Loaded whole = Load(LocateModuleDriverData9x, "P", 3);  // the load makes the key
  ASSERT_TRUE(whole.described);
  RegDeleteKeyA(HKEY_CURRENT_USER, kUserKey.c_str());
  EXPECT_FALSE(whole.Save());
  EXPECT_TRUE(ReadValue(HKEY_CURRENT_USER, kUserKey, "UserSettingInfo").empty());
}

// The font substitution table: one value after a 4-byte header, for the module drivers (4) and the ZGB2
// drivers (1) alike. A table of zeros is one pair of empty names and saves the terminator alone; a table too
// short to hold a pair saves its size as 0 and leaves the table value alone.
TEST_F(DdmLocations9xTest, FontSubstitutionTable) {
  const std::vector<BYTE> table = Bytes(40, 7);
  const std::pair<decltype(&LocateModuleDriverData9x), int> drivers[] = {{&LocateModuleDriverData9x, 4},
                                                                         {&LocateZgbDriverData9x, 1}};
  // The size value back as it was before the previous round's save.
  const auto putSize = [](const char* printer, DWORD size) {
    HANDLE h = ddm::OpenPrinterAnsi(printer, PRINTER_ALL_ACCESS, true);
    ASSERT_NE(h, nullptr);
    ddm::SetPrinterDataAnsi(h, "FontSubTableSize", REG_DWORD, reinterpret_cast<const BYTE*>(&size), 4);
    ClosePrinter(h);
  };
  machine.AddPrinter(Printer("F").DataDword("FontSubTableSize", 40).Data("FontSubTable", REG_BINARY, table));
  for (auto [locate, number] : drivers) {
    SCOPED_TRACE(number);
    putSize("F", 40);
    Loaded f = Load(locate, "F", number);
    ASSERT_TRUE(f.loaded);
    ASSERT_EQ(f.location.size, 44);
    DWORD header = 0;
    std::memcpy(&header, f.block.buffer.data(), 4);
    EXPECT_EQ(header, 44u);
    EXPECT_EQ(0, std::memcmp(f.block.buffer.data() + 4, table.data(), table.size()));
    std::fill(f.block.buffer.begin() + 4, f.block.buffer.end(), 0);
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(PrinterData("F", "FontSubTableSize"), (std::vector<BYTE>{1, 0, 0, 0}));
    EXPECT_EQ(PrinterData("F", "FontSubTable"), std::vector<BYTE>{0});
    HANDLE put = ddm::OpenPrinterAnsi("F", PRINTER_ALL_ACCESS, true);
    ASSERT_NE(put, nullptr);
    ddm::SetPrinterDataAnsi(put, "FontSubTable", REG_BINARY, table.data(), static_cast<DWORD>(table.size()));
    ClosePrinter(put);
  }
  machine.AddPrinter(Printer("Z").DataDword("FontSubTableSize", 1).Data("FontSubTable", REG_BINARY, {0}));
  for (auto [locate, number] : drivers) {
    SCOPED_TRACE(number);
    putSize("Z", 1);
    Loaded z = Load(locate, "Z", number);
    ASSERT_TRUE(z.loaded);
    ASSERT_TRUE(z.Save());
    EXPECT_EQ(PrinterData("Z", "FontSubTableSize"), (std::vector<BYTE>{0, 0, 0, 0}));
    EXPECT_EQ(PrinterData("Z", "FontSubTable"), std::vector<BYTE>{0});
  }
  // A table longer than its size value leaves it room for cannot be read into the block: the load fails.
  machine.AddPrinter(Printer("L").DataDword("FontSubTableSize", 20).Data("FontSubTable", REG_BINARY, table));
  // An empty table value under a size loads as zeros.
  machine.AddPrinter(Printer("E").DataDword("FontSubTableSize", 20).Data("FontSubTable", REG_BINARY, {}));
  for (auto [locate, number] : drivers) {
    EXPECT_FALSE(Load(locate, "L", number).loaded) << number;
    EXPECT_TRUE(Load(locate, "E", number).loaded) << number;
  }
}

// The paper margins save each 18-byte record as a value named by its first 16-bit number; a count past the
// records is held to them, and a block of its header alone deletes the key.
TEST_F(DdmLocations9xTest, PaperMarginsSave) {
  machine.AddPrinter(Printer("P"));
  const std::string key = "Software\\Halvern Pellago\\QV Printer Driver Data\\AB01\\Paper Margin";
  Loaded m = Load(LocateModuleDriverData9x, "P", 5);
  ASSERT_TRUE(m.described);
  std::vector<BYTE> block(8 + 2 * 18, 0);
  const DWORD header[2] = {static_cast<DWORD>(block.size()), 9};  // the count claims nine
  std::memcpy(block.data(), header, 8);
  for (int i = 0; i < 2; ++i) {
    const SHORT paper = i == 0 ? 9 : 11;
    std::memcpy(block.data() + 8 + 18 * i, &paper, 2);
    block[8 + 18 * i + 17] = static_cast<BYTE>(0xA0 + i);
  }
  m.block.buffer = block;
  m.block.size = static_cast<DWORD>(block.size());
  ASSERT_TRUE(m.Save());
  std::vector<BYTE> nine = ReadValue(HKEY_CURRENT_USER, key, "9");
  ASSERT_EQ(nine.size(), 18u);
  EXPECT_EQ(nine[17], 0xA0);
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, key, "11").size(), 18u);
  const DWORD empty[2] = {8, 0};
  std::memcpy(m.block.buffer.data(), empty, 8);
  ASSERT_TRUE(m.Save());
  HKEY h = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h), ERROR_SUCCESS);
  // A printer that cannot be opened has no such location.
  DdmDataLocation l;
  l.number = 5;
  EXPECT_FALSE(LocateModuleDriverData9x("Missing", nullptr, nullptr, 0, &l));
}

// The printer-data blocks of the OEM printer-language drivers: a value there but empty loads its header alone.
TEST_F(DdmLocations9xTest, EmptyValueBlocksLoadTheirHeaderAlone) {
  machine.AddPrinter(Printer("O")
                         .Data("FormHistory", REG_BINARY, {})
                         .Data("SubstTable", REG_BINARY, {})
                         .Data("OutputPaperTable", REG_BINARY, {})
                         .Data("STAMP_Info", REG_BINARY, {}));
  for (int number : {39, 40, 41, 42}) {
    Loaded v = Load(LocateOemLanguageDriverData9x, "O", number);
    ASSERT_TRUE(v.sized) << number;
    EXPECT_EQ(v.location.size, 4) << number;
    EXPECT_TRUE(v.loaded) << number;
    DWORD header = 99;
    std::memcpy(&header, v.block.buffer.data(), 4);
    EXPECT_EQ(header, number == 42 ? 0u : 4u) << number;
  }
}
