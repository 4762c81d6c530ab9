// A VELD printer for the family's tests: an operation record made by the family's allocator of the
// generation, a device mode of the VELD driver and (NT 4) the default printer-data record.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/tests/legacy_test_family.h"
#include "settingslib/legacy/veld/legacy_settings.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld_fax.h"

namespace veldtest {

inline int16_t Get16(const BYTE* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

inline std::string Message(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }
inline bool EndsWith(const std::string& t, const std::string& end) {
  return t.size() >= end.size() && t.compare(t.size() - end.size(), end.size(), end) == 0;
}

// A VELD fax printer "Fax" and an operation record made by the family's allocator of the generation.
struct Veld {
  plat::testing::MachineFixture m;
  bool nt;
  LegacyPrinterHandle h{};
  PrnAPIEntry e{};
  std::vector<BYTE> devmode = std::vector<BYTE>(4000, 0);

  explicit Veld(bool isNt, const std::string& version = "6.30", const std::string& driver = legacytest::kFaxDriver)
      : nt(isNt) {
    m.SetMachine(nt ? legacytest::Nt() : legacytest::W95());
    m.AddPrinter(plat::testing::PrinterSetup("Fax").Driver(driver, version, nt ? "Windows NT x86" : "Windows 4.0"));
    std::strcpy(h.printerName, "Fax");
    std::strcpy(h.driverName, driver.c_str());
    std::strcpy(h.driverVersion, version.c_str());
    h.logFlags = kLogError | kLogWarning;
    EXPECT_EQ(nt ? NT40AllocPrnAPIEntryVeld(&h, &e) : Win95AllocPrnAPIEntryVeld(&h, &e), 1);
    e.logFlags = h.logFlags;
    h.entry = &e;
    h.workDevmode = devmode.data();
    auto* dm = reinterpret_cast<DEVMODEA*>(devmode.data());
    dm->dmSize = sizeof(DEVMODEA);
    dm->dmDriverExtra = 3000;
    dm->dmDriverVersion = nt ? 0x600 : 500;
    std::memcpy(devmode.data() + dm->dmSize, "VLDX", 4);
    std::strcpy(reinterpret_cast<char*>(dm->dmDeviceName), "Fax");
    dm->dmPaperSize = 9;  // A4
    dm->dmOrientation = 1;
    SetModel(FindVeldModelByDriverName(h.driverName));
    if (nt) {
      Nt()->printerDataMemory = MakeDefaultVeldPrinterData(Nt()->model, h.logFlags, &Nt()->printerData);
      Nt()->printerDataSize = static_cast<DWORD>(NT40GetPdRecordSizeVeld());
    }
  }
  ~Veld() { EXPECT_EQ(nt ? NT40FreePrnAPIEntryVeld(&e) : Win95FreePrnAPIEntryVeld(&e), 1); }
  void SetModel(int16_t model) {
    if (nt) reinterpret_cast<VeldDeviceOptionsNt*>(e.optionBlock)->model = model;
    else reinterpret_cast<VeldDeviceOptions95*>(e.optionBlock)->model = model;
  }
  VeldDeviceOptionsNt* Nt() { return reinterpret_cast<VeldDeviceOptionsNt*>(e.optionBlock); }
  VeldDeviceOptions95* W95() { return reinterpret_cast<VeldDeviceOptions95*>(e.optionBlock); }
  veldfax::FaxSendData* Data() { return Nt()->faxSendData; }
  veldfax::FaxDestination* Current() { return static_cast<veldfax::FaxDestination*>(e.faxDestination); }
  LegacySettings& S() { return *AsLegacySettings(e.settings); }
  BYTE* Dm() { return devmode.data(); }
  // A 16-bit word of the NT 4 printer-data record or of the Windows 95 device mode's option fields.
  void PdWord(size_t offset, int16_t v) { std::memcpy(Nt()->printerData + offset, &v, 2); }
};

using Slot = int (*)(PrnAPIEntry*, BYTE*, LONG, const char*);


}  // namespace veldtest
