#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/rtn/rtn_family.h"

namespace {

plat::MachineInfo System(DWORD platform, DWORD major, DWORD minor) {
  plat::MachineInfo info;
  info.platformId = platform;
  info.major = major;
  info.minor = minor;
  return info;
}

const std::string kW95Printers = "System\\CurrentControlSet\\control\\Print\\Printers\\";

}  // namespace

TEST(RtnFamily, ModelByDriverName) {
  struct Case {
    const char* name;
    int model;
  } cases[] = {
      {"RTN Color 900", 9},   {"RTN Color 900 FAX", 102}, {"RTN Color", 9}, {"RTN Page 4000", 104},
      {"RTN Page 4000D", 104}, {"Partner Color 1000", 1000}, {"", 2},       {"rtn color 900", 0},
      {"RTN Color 900 FAX 2", 0}, {"Other", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindRtnModelByDriverName(c.name), c.model) << c.name;
    EXPECT_EQ(FindRtnModelByDriverNameW95(c.name), c.model) << c.name;
  }
  EXPECT_EQ(FindRtnModelByDriverName(nullptr), 0);
}

TEST(RtnFamily, DriverClassFromTheMainFile) {
  struct Case {
    plat::MachineInfo system;
    std::string key;
    const char* file;
    int driverClass;
  } cases[] = {
      {System(1, 4, 10), "System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\", "RTNPG2C.DRV", 2},
      {System(1, 4, 0), "System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\", "rtnfx5.drv", 5},
      {System(2, 4, 0), "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-2\\", "rtn4pg8.dll", 8},
      {System(2, 4, 0), "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-2\\", "rtnpg8.dll", -1},
      {System(2, 5, 1), "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3\\", "rtnpg0.dll", 0},
      {System(2, 5, 1), "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3\\", "unidrv.dll", -1},
  };
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(c.system);
    m.SetRegistryString(HKEY_LOCAL_MACHINE, c.key + "RTN Color 900", "Driver", c.file);
    EXPECT_EQ(DetectRtnDriverClass("RTN Color 900"), c.driverClass) << c.file;
    EXPECT_EQ(DetectRtnDriverClass("RTN Color 1000"), -1) << c.file;
  }
}

TEST(RtnFamily, ClassTestsReadTheMapOfTheRunningSystem) {
  plat::testing::MachineFixture m;
  m.SetMachine(System(2, 4, 0));
  NT40SetDriverTypeRtn(1);
  W95SetDriverTypeRtn(0);
  SetRtnServedLayout(800);
  EXPECT_EQ(GetRtnDriverClass(), 1);
  EXPECT_EQ(IsRtnDriverClass1From800(), 1);
  EXPECT_EQ(IsRtnDriverClass0From850(), 0);
  SetRtnServedLayout(799);
  EXPECT_EQ(IsRtnDriverClass1From800(), 0);
  m.SetMachine(System(1, 4, 90));
  SetRtnServedLayout(850);
  EXPECT_EQ(GetRtnDriverClass(), 0);
  EXPECT_EQ(IsRtnDriverClass0From850(), 1);
  W95SetDriverTypeRtn(6);
  EXPECT_EQ(IsRtnDriverClass6(), 1);
  EXPECT_EQ(IsRtnDriverClass7(), 0);
  m.SetMachine(System(2, 10, 0));
  EXPECT_EQ(GetRtnDriverClass(), -1);
}

TEST(RtnFamily, PrinterDataBlockThroughTheRegistry) {
  plat::testing::MachineFixture m;
  m.SetRegistryString(HKEY_LOCAL_MACHINE, kW95Printers + "RTN 95", "Name", "RTN 95");
  m.SetRegistryString(HKEY_LOCAL_MACHINE, kW95Printers + "Printer 7", "Name", "RTN NT");
  std::vector<BYTE> block(2000);
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<BYTE>(i * 7);
  for (bool nt : {false, true}) {
    const char* printer = nt ? "RTN NT" : "RTN 95";
    ASSERT_EQ(WriteRtnPrinterData(printer, nt, block.data(), static_cast<DWORD>(block.size())), 1) << nt;
    std::vector<BYTE> read;
    ASSERT_EQ(ReadRtnPrinterData(printer, nt, &read), 1) << nt;
    EXPECT_EQ(read, block);
    // A shorter block replaces the longer one whole.
    ASSERT_EQ(WriteRtnPrinterData(printer, nt, block.data(), 700), 1);
    ASSERT_EQ(ReadRtnPrinterData(printer, nt, &read), 1);
    EXPECT_EQ(read, std::vector<BYTE>(block.begin(), block.begin() + 700));
  }
  std::vector<BYTE> read;
  EXPECT_EQ(ReadRtnPrinterData("Printer 7", true, &read), 0);  // a key name, not a printer name
  EXPECT_EQ(ReadRtnPrinterData("Missing", false, &read), 0);
  EXPECT_EQ(WriteRtnPrinterData("Missing", true, block.data(), 10), 0);

  // Sizes that do not add up and chunks that are too long are refused.
  const std::string data = kW95Printers + "RTN 95\\PrinterDriverData";
  struct Case {
    DWORD total;
    std::vector<size_t> chunks;
    int result;
  } cases[] = {
      {1000, {768, 232}, 1}, {1000, {768}, 0}, {1000, {768, 300}, 0}, {800, {800}, 0}, {0, {}, 0},
  };
  for (const Case& c : cases) {
    plat::testing::MachineFixture f;
    f.SetRegistryDword(HKEY_LOCAL_MACHINE, data, "PrinterDataSize", c.total);
    for (size_t i = 0; i < c.chunks.size(); ++i)
      f.SetRegistryValue(HKEY_LOCAL_MACHINE, data, "PrinterData" + std::to_string(i + 1), REG_BINARY,
                         std::vector<BYTE>(c.chunks[i], 1));
    EXPECT_EQ(ReadRtnPrinterData("RTN 95", false, &read), c.result) << c.total;
    if (c.result) {
      EXPECT_EQ(read.size(), c.total);
    }
  }
}
