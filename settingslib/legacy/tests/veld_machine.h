// VELD printers on a fixture machine, reached through the library's exports: the driver of a model code
// with its version, the default device mode of the VELD driver ("VLDX" private part) and, on NT, the stored
// printer-data record when given.
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "settingslib/catalogue/veld_drivers.h"
#include "settingslib/legacy/tests/legacy_test_family.h"

namespace veldtest {

// The print driver of a model code (the first catalogue name that carries it).
inline std::string PrintDriverOf(int model) {
  for (size_t i = 0; i < catalogue::kVeldPrintModelCodes.size(); ++i)
    if (catalogue::kVeldPrintModelCodes[i] == model)
      return catalogue::DriverName(catalogue::kLayoutVeldPrint, static_cast<int>(i));
  return "Unknown VELD";
}

struct VeldPrinter {
  std::string name = "VELD";
  int model = 16;
  std::string version = "6.30";                  // layout 9 on NT
  std::optional<std::vector<BYTE>> printerData;  // NT "PrinterData" with its size; none: the driver has not stored one
  size_t privateSize = 3000;                     // bytes of the device mode's private part, "VLDX" first
};

struct VeldMachine {
  plat::testing::MachineFixture m;
  bool nt;

  explicit VeldMachine(bool ntSystem) : nt(ntSystem) { m.SetMachine(nt ? legacytest::Nt() : legacytest::W95()); }

  std::string Add(const VeldPrinter& p) {
    const std::string driver = PrintDriverOf(p.model);
    std::vector<BYTE> priv(p.privateSize, 0);
    if (!priv.empty()) std::memcpy(priv.data(), "VLDX", std::min<size_t>(4, priv.size()));
    auto setup = plat::testing::PrinterSetup(p.name)
                     .Driver(driver, p.version, nt ? "Windows NT x86" : "Windows 4.0")
                     .Private(priv, nt ? 0x600 : 500)
                     .Paper(9, "A4", 2100, 2970)
                     .Paper(8, "A3", 2970, 4200)
                     .Paper(1, "Letter", 2159, 2794)
                     .Duplex()
                     .Collate();
    if (p.printerData) {
      setup.DataDword("PrinterDataSize", static_cast<DWORD>(p.printerData->size()));
      setup.Data("PrinterData", REG_BINARY, *p.printerData);
    }
    m.AddPrinter(setup);
    return driver;
  }
};

}  // namespace veldtest
