// RTN printers on a fixture machine for the family's tests: the driver's registration with its main file and
// version, the printer with a device mode, and the RTN row in the family table.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "settingslib/legacy/rtn/rtn_row.h"
#include "settingslib/legacy/tests/legacy_test_family.h"
#include "settingslib/legacy/tests/rtn_fixture.h"

namespace rtntest {

// The driver's registration key of the running system kind (later NT systems or Windows 9x).
inline std::string DriverKey(bool nt, const std::string& driver) {
  return nt ? "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3\\" + driver
            : "System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\" + driver;
}

struct Printer {
  std::string name = "RTN";
  std::string driver = "RTN Color 900";
  std::string mainFile = "rtnpg2.dll";  // class 2 on the later NT systems
  std::string version = "1.6.0";
  DWORD dataSize = 1500;                 // "PrinterDataSize" (0: none)
  std::vector<std::pair<size_t, int16_t>> privateWords;  // 16-bit words of the device mode's private part
  bool registered = true;                 // the driver's registration names the main file
  bool duplex = false;                    // the printer prints both sides
};

struct Machine {
  plat::testing::MachineFixture m;
  legacytest::FamilyScope scope{RtnFamilyRow()};
  bool w95;

  explicit Machine(const plat::MachineInfo& system) : w95(system.platformId == 1) { m.SetMachine(system); }

  void Add(const Printer& p) {
    std::vector<BYTE> priv(6000, 0);  // room for every private field the maps know
    // The Windows 95 driver keeps its model name at the start of the private part (after 4 bytes).
    std::memcpy(priv.data() + 4, p.driver.data(), std::min<size_t>(p.driver.size(), 31));
    for (const auto& [at, v] : p.privateWords) std::memcpy(priv.data() + at, &v, 2);
    auto setup = plat::testing::PrinterSetup(p.name)
                     .Driver(p.driver, p.version, w95 ? "Windows 4.0" : "Windows NT x86")
                     .DriverFiles(p.mainFile)
                     .Private(priv, 0x100);
    if (p.duplex) setup.Duplex();
    if (p.dataSize) {
      setup.DataDword("PrinterDataSize", p.dataSize);
      for (DWORD at = 0, i = 1; at <= p.dataSize; at += 768, ++i)
        setup.Data("PrinterData" + std::to_string(i), REG_BINARY,
                   std::vector<BYTE>(std::min<DWORD>(768, p.dataSize - at), 0));
    }
    m.AddPrinter(setup);
    if (p.registered) m.SetRegistryString(HKEY_LOCAL_MACHINE, DriverKey(!w95, p.driver), "Driver", p.mainFile);
  }
};

}  // namespace rtntest
