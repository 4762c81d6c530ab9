// ZGB printers on a fixture machine for the family's tests: the driver's registration with its file and
// version, the printer with a device mode naming its driver, the printer data (NT) or default device mode
// (Windows 95), and the ZGB row in the family table.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "settingslib/catalogue/zgb_drivers.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/tests/legacy_test_family.h"
#include "settingslib/legacy/tests/rtn_fixture.h"
#include "settingslib/legacy/zgb/zgb_row.h"

namespace zgbtest {

using rtntest::Nt4;
using rtntest::Win98;
using rtntest::Xp;

// The driver name of model `model` on the system kind.
inline std::string DriverOf(int model, bool w95) {
  for (const catalogue::ZgbModelRow* r = w95 ? catalogue::kZgbModelRows95 : catalogue::kZgbModelRowsNt;
       !r->name.empty(); ++r)
    if (r->model == model) return std::string(r->name);
  return "Unknown ZGB";
}

// The driver file of a position (0-8) on the system kind.
inline std::string FileAt(int position, bool w95, bool nt4 = false) {
  return std::string(w95 ? catalogue::kZgbDriverFiles95[position]
                         : nt4 ? catalogue::kZgbDriverFilesNt4[position] : catalogue::kZgbDriverFilesNt[position]);
}

inline std::string DriverKey(bool w95, bool nt4, const std::string& driver) {
  if (w95) return "System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\" + driver;
  return std::string("SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\") +
         (nt4 ? "Version-2\\" : "Version-3\\") + driver;
}

inline constexpr size_t kPrivateSize = 2400;

struct Printer {
  std::string name = "ZGB";
  int model = 1;
  int position = 0;              // driver file: type 1
  std::string version = "3.9.0";
  WORD driverVersion = 0x505;    // dmDriverVersion
  DWORD dataSize = 1536;         // NT "PrinterDataSize" (0: no printer data)
  std::string driver;            // empty: the model's driver name
  std::vector<std::string> papers;  // printer forms (UTF-8 names) beside the standard ones
  bool layoutSized = false;      // Windows 95: the device mode as long as the layout's default device mode
};

struct Machine {
  plat::testing::MachineFixture m;
  legacytest::FamilyScope scope{ZgbFamilyRow()};
  bool w95;
  bool nt4;

  explicit Machine(const plat::MachineInfo& system)
      : w95(system.platformId == 1), nt4(system.platformId == 2 && system.major == 4) {
    m.SetMachine(system);
  }

  std::string Add(const Printer& p) {
    const std::string driver = p.driver.empty() ? DriverOf(p.model, w95) : p.driver;
    size_t privateSize = kPrivateSize;
    if (w95 && p.layoutSized) {
      W95ClassifyDriverZgb2(driver.c_str(), p.version.c_str(), catalogue::kZgbDriverTypeAt[p.position], nullptr);
      privateSize = static_cast<size_t>(W95GetDmTotalSizeZgb2()) - sizeof(DEVMODEA);
    }
    std::vector<BYTE> priv(privateSize, 0);
    // The driver's own name at the start of the private part (after 4 bytes): wide on NT, ANSI on Windows 95.
    for (size_t i = 0; i < driver.size() && i < 60; ++i) {
      if (w95) priv[4 + i] = static_cast<BYTE>(driver[i]);
      else priv[4 + 2 * i] = static_cast<BYTE>(driver[i]);
    }
    auto setup = plat::testing::PrinterSetup(p.name)
                     .Driver(driver, p.version, w95 ? "Windows 4.0" : "Windows NT x86")
                     .DriverFiles(FileAt(p.position, w95, nt4))
                     .Private(priv, p.driverVersion);
    for (size_t i = 0; i < p.papers.size(); ++i) setup.Paper(300 + static_cast<int>(i), p.papers[i], 2100, 2970);
    if (!w95 && p.dataSize) {
      setup.DataDword("PrinterDataSize", p.dataSize);
      for (DWORD at = 0, i = 1; at <= p.dataSize; at += 768, ++i)
        setup.Data("PrinterData" + std::to_string(i), REG_BINARY,
                   std::vector<BYTE>(std::min<DWORD>(768, p.dataSize - at), 0));
    }
    m.AddPrinter(setup);
    m.SetRegistryString(HKEY_LOCAL_MACHINE, DriverKey(w95, nt4, driver), "Driver", FileAt(p.position, w95, nt4));
    if (w95) {
      // The stored default device mode has the whole size of the driver's layout.
      W95ClassifyDriverZgb2(driver.c_str(), p.version.c_str(), catalogue::kZgbDriverTypeAt[p.position], nullptr);
      SetDefaultDevMode(p.name, DefaultDevMode(p.driverVersion, static_cast<size_t>(W95GetDmTotalSizeZgb2())));
    }
    return driver;
  }

  // A Windows 95 default device mode of the layouts' whole size (its public part of 148 bytes).
  static constexpr WORD kPublic95 = 148;
  static std::vector<BYTE> DefaultDevMode(WORD driverVersion = 0x505, size_t total = 2046) {
    std::vector<BYTE> dm(std::max<size_t>(total, sizeof(DEVMODEA)), 0);
    auto* d = reinterpret_cast<DEVMODEA*>(dm.data());
    d->dmSize = kPublic95;
    d->dmDriverExtra = static_cast<WORD>(total - kPublic95);
    d->dmDriverVersion = driverVersion;
    d->dmDuplex = 2;
    return dm;
  }
  static std::string Key95(const std::string& printer) {
    return "System\\CurrentControlSet\\control\\Print\\Printers\\" + printer;
  }
  static void SetDefaultDevMode(const std::string& printer, const std::vector<BYTE>& value) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, Key95(printer).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k,
                              nullptr),
              0);
    RegSetValueExA(k, "Default DevMode", 0, REG_BINARY, value.data(), static_cast<DWORD>(value.size()));
    RegCloseKey(k);
  }
  static std::vector<BYTE> StoredDefaultDevMode(const std::string& printer) {
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, Key95(printer).c_str(), 0, KEY_READ, &k) != 0) return {};
    std::vector<BYTE> value(8192);
    DWORD size = static_cast<DWORD>(value.size()), type = 0;
    LONG rc = RegQueryValueExA(k, "Default DevMode", nullptr, &type, value.data(), &size);
    RegCloseKey(k);
    if (rc != 0) return {};
    value.resize(size);
    return value;
  }
};

}  // namespace zgbtest
