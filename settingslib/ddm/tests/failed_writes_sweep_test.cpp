// Every location of the data manager, saved as the data object saves it inside an export: the save is run once
// to count its writes, then once per write with that write failing. A failed save leaves the stored state as
// it was (the export's journal puts back what it wrote); a save that answers success made every write.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "location_test_support.h"
#include "platform/machine/journal.h"
#include "platform/testing/write_sweep.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/layouts/win9x/locations_9x.h"
#include "settingslib/layouts/win9x/veld_layout.h"
#include "settingslib/layouts/win9x/zorvek_color_layouts.h"
#include "settingslib/layouts/winnt/veld_nt_layout.h"

namespace {

using ddmtest::Loaded;
using plat::testing::SweepFailingWrites;
using plat::testing::WriteSweep;

const std::string kMaker = "Software\\Halvern Pellago\\QV Printer Driver Data\\";

struct Location {
  const char* locator;
  DdmLocationCallback cb;
  int number;
};

// The locators and the numbers each describes.
const Location kLocations[] = {
    {"NT", LocateModuleDriverDataNt, 1},     {"NT", LocateModuleDriverDataNt, 2},
    {"NT", LocateModuleDriverDataNt, 3},     {"NT", LocateModuleDriverDataNt, 4},
    {"NT", LocateModuleDriverDataNt, 5},     {"NT", LocateModuleDriverDataNt, 6},
    {"NT", LocateModuleDriverDataNt, 7},     {"NT", LocateModuleDriverDataNt, 8},
    {"NT", LocateModuleDriverDataNt, 101},   {"NT", LocateModuleDriverDataNt, 102},
    {"NT", LocateModuleDriverDataNt, 1000},  {"NT", LocateModuleDriverDataNt, 1100},
    {"NT", LocateModuleDriverDataNt, 1102},  {"NT2", LocateModuleDriverDataNt2, 4},
    {"NT2", LocateModuleDriverDataNt2, 1600}, {"NT6", LocateModuleDriverDataNt6, 4},
    {"NT6", LocateModuleDriverDataNt6, 8},   {"NT6", LocateModuleDriverDataNt6, 11},
    {"NT6", LocateModuleDriverDataNt6, 1500}, {"NT6", LocateModuleDriverDataNt6, 1600},
    {"ZGB", LocateZgbDriverDataNt, 1},       {"OEM", LocateOemLanguageDriverDataNt, 6},
    {"OEM", LocateOemLanguageDriverDataNt, 36}, {"OEM", LocateOemLanguageDriverDataNt, 37},
    {"OEM", LocateOemLanguageDriverDataNt, 45}, {"OEM", LocateOemLanguageDriverDataNt, 46},
    {"OEM", LocateOemLanguageDriverDataNt, 58}, {"9x", LocateModuleDriverData9x, 1},
    {"9x", LocateModuleDriverData9x, 2},     {"9x", LocateModuleDriverData9x, 3},
    {"9x", LocateModuleDriverData9x, 4},     {"9x", LocateModuleDriverData9x, 5},
    {"9x", LocateModuleDriverData9x, 6},     {"9x", LocateModuleDriverData9x, 7},
    {"9x", LocateModuleDriverData9x, 8},     {"9x", LocateModuleDriverData9x, 102},
    {"OEM 9x", LocateOemLanguageDriverData9x, 39}, {"OEM 9x", LocateOemLanguageDriverData9x, 40},
    {"OEM 9x", LocateOemLanguageDriverData9x, 41}, {"OEM 9x", LocateOemLanguageDriverData9x, 42},
    {"OEM 9x", LocateOemLanguageDriverData9x, 43}, {"ZGB 9x", LocateZgbDriverData9x, 1},
    // The layouts' own readers and writers.
    {"VELD 9x", VeldLocationCallback, 2},    {"RZ4020 9x", RZ4020LocationCallback, 5},
    {"RZ4020 9x", RZ4020LocationCallback, 6}, {"RZ4190 9x", RZ4190LocationCallback, 5},
    {"RZ4190 9x", RZ4190LocationCallback, 6}, {"VELD NT", VeldNtLocationCallback, 3},
    {"VELD NT", VeldNtLocationCallback, 5},
};

bool For9x(const Location& l) { return std::string(l.locator).find("9x") != std::string::npos; }

// A font table of two wide pairs, as the stores keep it packed.
std::vector<BYTE> FontTable() {
  std::vector<BYTE> t;
  for (const char16_t* s : {u"Arial", u"Helvetica", u"Times", u"Roman"}) {
    for (const char16_t* p = s; *p; ++p) t.insert(t.end(), {static_cast<BYTE>(*p), 0});
    t.insert(t.end(), {0, 0});
  }
  return t;
}

class DdmFailedWrites : public ::testing::TestWithParam<bool> {
 protected:
  plat::testing::MachineFixture machine;
  void SetUp() override {
    const std::vector<BYTE> table = FontTable();
    machine.AddPrinter(ddmtest::DriverPrinter("P", catalogue::kFixtel42Pcl, "2.5.0.0")
                           .Data("PRNID", REG_BINARY, {0xAB, 0x01})
                           .DataDword("FontSubTableSize", static_cast<DWORD>(table.size()))
                           .Data("FontSubTable", REG_BINARY, table)
                           .Data("FontSubTable1", REG_BINARY, table)
                           .Data("TBL_TTSubstTable", REG_BINARY, {1, 2, 3, 4, 5, 6})
                           .Data("FormHistory", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8})
                           .Data("SubstTable", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8})
                           .Data("OutputPaperTable", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8})
                           .Data("STAMP_Info", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8})
                           .Data("STAMPLIST", REG_BINARY, {'C', 'o', 'p', 'y', 0, 0})
                           .Data("Copy", REG_BINARY, std::vector<BYTE>(340, 2)));
    machine.SetRegistryValue(HKEY_CURRENT_USER, kMaker + "ab01", "UserSettingInfo", REG_BINARY,
                             std::vector<BYTE>(484, 3));
    std::vector<BYTE> margin(20, 0);
    margin[0] = 9;
    machine.SetRegistryValue(HKEY_CURRENT_USER, kMaker + "ab01\\Paper Margin", "9", REG_BINARY, margin);
    // The layouts' own stores: a substitution of the VELD key, a preset of each colour driver.
    machine.SetRegistryValue(HKEY_LOCAL_MACHINE,
                             "System\\CurrentControlSet\\Control\\Print\\Printers\\P\\PrinterDriverData\\sub",
                             "Arial", REG_SZ, {'H', 'e', 'l', 'v', 0});
    DdmDataLocation values, keys;
    values.number = keys.number = 6;
    ASSERT_EQ(RZ4190LocationCallback("P", nullptr, nullptr, 0, &values), 1);
    machine.SetRegistryValue(HKEY_CURRENT_USER, values.keyPath, "Mine", REG_BINARY, std::vector<BYTE>(309, 1));
    ASSERT_EQ(RZ4020LocationCallback("P", nullptr, nullptr, 0, &keys), 1);
    machine.SetRegistryValue(HKEY_CURRENT_USER, keys.keyPath + "\\0", "Type", REG_DWORD, {1, 0, 0, 0});
    // "Q": an identifier without a user-setting record.
    machine.AddPrinter(ddmtest::DriverPrinter("Q", catalogue::kFixtel42Pcl, "2.5.0.0").Data("PRNID", REG_BINARY, {0xCD, 0x02}));
    for (const char* name : {"P", "Q"}) {
      HANDLE h = nullptr;
      ASSERT_TRUE(OpenPrinterA(const_cast<char*>(name), &h, nullptr));
      ClosePrinter(h);
    }
  }
};

// A save refused for want of its stored record leaves nothing behind (no key made for it).
TEST_F(DdmFailedWrites, ARefusedUserSettingSaveMakesNoKey) {
  ddmtest::SystemSwitch system(machine, 1, 4, 10);
  Loaded loaded;
  WriteSweep s;
  s.refuses = true;
  s.before = [&] {
    loaded = ddmtest::LoadLocation(LocateModuleDriverData9x, "Q", 102);
    loaded.block.buffer.assign(256, 0x41);
    loaded.block.size = 256;
  };
  s.call = [&] {
    if (!loaded.described || !loaded.location.readerWriter) return false;
    plat::StoreCall call;  // the export's journal around the save
    const int answer = loaded.Save();
    call.Finish(answer == 0);
    return answer != 0;
  };
  std::string report;
  for (const auto& f : SweepFailingWrites(s).faults) report += f + "\n";
  EXPECT_EQ(report, "");
}

TEST_P(DdmFailedWrites, EveryLocationSave) {
  const bool win9x = GetParam();
  std::unique_ptr<ddmtest::SystemSwitch> system;
  if (win9x) system = std::make_unique<ddmtest::SystemSwitch>(machine, 1, 4, 10);
  int locations = 0, writes = 0, refused = 0;
  std::string report;
  for (const Location& l : kLocations) {
    if (For9x(l) != win9x) continue;
    Loaded loaded;
    WriteSweep s;
    s.mayRefuse = true;
    s.before = [&] {
      loaded = ddmtest::LoadLocation(l.cb, "P", l.number);
      // The block changed as a caller changes it: a longer font table, other bytes elsewhere.
      if (l.number == 4 || std::string(l.locator).rfind("ZGB", 0) == 0) {
        std::vector<BYTE> t = FontTable();
        const std::vector<BYTE> more = FontTable();
        t.insert(t.end(), more.begin(), more.end());
        loaded.block.buffer.assign(t.size() + 4, 0);
        const DWORD size = static_cast<DWORD>(t.size() + 4);
        std::memcpy(loaded.block.buffer.data(), &size, 4);
        std::memcpy(loaded.block.buffer.data() + 4, t.data(), t.size());
        loaded.block.size = size;
      } else {
        for (size_t i = 8; i < loaded.block.buffer.size(); ++i) loaded.block.buffer[i] ^= 0x11;
      }
    };
    s.call = [&] {
      if (!loaded.described || !loaded.location.readerWriter) return false;
      plat::StoreCall call;  // the export's journal around the save
      const int answer = loaded.Save();
      call.Finish(answer == 0);
      return answer != 0;
    };
    const auto r = SweepFailingWrites(s);
    ++locations;
    writes += r.runs;
    refused += r.refused;
    for (const auto& f : r.faults)
      report += std::string(l.locator) + " location " + std::to_string(l.number) + ": " + f + "\n";
  }
  std::printf("%s: %d locations, %d refused, %d failing writes swept\n", win9x ? "9x" : "NT", locations, refused,
              writes);
  EXPECT_EQ(report, "");
}

INSTANTIATE_TEST_SUITE_P(Systems, DdmFailedWrites, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Win9x" : "Nt"; });

}  // namespace
