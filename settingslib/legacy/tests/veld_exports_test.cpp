#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/old_printers.h"
#include "settingslib/legacy/tests/spooler_forms.h"
#include "settingslib/legacy/tests/veld_machine.h"
#include "settingslib/legacy/veld/veld_family.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_SetEX(ApiHandle*, const char*);
HDC qvPAPI_CreateDC(ApiHandle*);
int qvPAPI_DeleteDC(ApiHandle*, HDC);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_SetDefaultPrinter(ApiHandle*, int);
int qvPAPI_ResetDefaultPrinter(ApiHandle*);
}

namespace {

using legacytest::SpoolerDevmode;

using veldtest::VeldMachine;
using veldtest::VeldPrinter;

constexpr DWORD kLogs = kLogError | kLogWarning;

// A VELD printer reached through the exports.
struct Api {
  VeldMachine machine;
  ApiHandle* api = nullptr;
  LegacyPrinterHandle* h = nullptr;

  explicit Api(bool nt, const VeldPrinter& p = {}) : machine(nt) {
    machine.Add(p);
    api = qvPAPI_Create(nullptr, p.name.c_str(), kLogs);
    if (auto* o = api ? dynamic_cast<CQvOldPrinters*>(api->object) : nullptr) h = o->legacyHandle();
  }
  ~Api() {
    if (api) qvPAPI_Destroy(api);
  }
  Api(const Api&) = delete;
  Api& operator=(const Api&) = delete;
  VeldDeviceOptionsNt* Options() { return reinterpret_cast<VeldDeviceOptionsNt*>(h->entry->optionBlock); }
};

const DEVMODEA& Pub(const std::vector<BYTE>& dm) { return *reinterpret_cast<const DEVMODEA*>(dm.data()); }

}  // namespace

// A stored printer-data record of another size than the layout's (252 bytes for layout 9) is not taken: the
// handle works on the driver's default record of the layout's size, and the settings read only within it.
TEST(VeldExports, AStoredPrinterDataRecordOfAnotherSizeIsNotTaken) {
  for (size_t stored : {size_t{16}, size_t{251}, size_t{300}}) {
    VeldPrinter p;
    p.printerData = std::vector<BYTE>(stored, 0);
    Api a(true, p);
    ASSERT_NE(a.h, nullptr) << stored;
    ASSERT_EQ(NT40GetPdRecordSizeVeld(), 252);
    VeldDeviceOptionsNt* o = a.Options();
    ASSERT_NE(o->printerData, nullptr);
    EXPECT_EQ(o->printerDataSize, 252u) << stored;
    BYTE* defaults = nullptr;
    HGLOBAL memory = MakeDefaultVeldPrinterData(16, 0, &defaults);
    ASSERT_NE(memory, 0u);
    EXPECT_EQ(std::memcmp(o->printerData, defaults, 252), 0) << stored;
    FreeGlobalBlock(memory);
    qvPAPI_SetEX(a.api, "OutBin:MailBox1,PaperSource:Tray2");
  }
  // A record of the layout's size is taken as stored.
  VeldPrinter p;
  p.printerData = std::vector<BYTE>(252, 0);
  (*p.printerData)[132] = 3;  // tray configuration
  Api a(true, p);
  ASSERT_NE(a.h, nullptr);
  EXPECT_EQ(a.Options()->printerDataSize, 252u);
  EXPECT_EQ(a.Options()->printerData[132], 3);
}

// The private bytes the driver layout of a printer needs: what the exact case takes. NT: behind dmSize; 95: the
// whole device mode less its public part.
size_t PrivateNeeded(bool nt) {
  Api full(nt);
  const auto* dm = reinterpret_cast<const DEVMODEA*>(full.h->workDevmode);
  return nt ? static_cast<size_t>(NT40GetDmPrivateSizeVeld()) : W95GetDmTotalSizeVeld() - dm->dmSize;
}

// A device mode whose private part is shorter than the driver layout's private fields is not the driver's: the
// handle is refused (4305, last error 1801) and the stored device mode stays as it was. One that holds them all
// is taken and the settings are written into it.
TEST(VeldExports, APrivatePartShorterThanTheLayoutIsRefused) {
  for (bool nt : {true, false}) {
    const size_t needed = PrivateNeeded(nt);
    if (nt) {
      EXPECT_EQ(needed, 960u);  // layout 9: the user-name font size ends at private 960
    }
    for (size_t n : {size_t{0}, size_t{3}, size_t{4}, size_t{100}, size_t{400}, needed - 1, needed}) {
      SCOPED_TRACE(std::string(nt ? "NT " : "95 ") + std::to_string(n));
      VeldPrinter p;
      p.privateSize = n;
      VeldMachine machine(nt);
      machine.Add(p);
      const std::vector<BYTE> before = SpoolerDevmode("VELD");
      ApiHandle* api = qvPAPI_Create(nullptr, "VELD", kLogs);
      if (n < needed) {
        EXPECT_EQ(api, nullptr);
        EXPECT_EQ(GetLibraryLastError(), static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME));
      } else {
        ASSERT_NE(api, nullptr);
        EXPECT_EQ(qvPAPI_SetEX(api, "Copies:2,Orientation:Land"), 1);
      }
      if (api) qvPAPI_Destroy(api);
      EXPECT_EQ(SpoolerDevmode("VELD"), before);
    }
  }
}

// Writing the saved device mode back fails when the printer is gone: the reset reports the failure.
TEST(VeldExports, AResetThatCannotWriteTheDefaultFails) {
  for (bool nt : {true, false}) {
    Api a(nt);
    ASSERT_NE(a.h, nullptr) << nt;
    EXPECT_EQ(qvPAPI_ResetDefaultPrinter(a.api), 1) << nt;
    HANDLE p = nullptr;
    PRINTER_DEFAULTSA all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterA(const_cast<char*>("VELD"), &p, &all));
    ASSERT_TRUE(DeletePrinter(p));
    ClosePrinter(p);
    EXPECT_EQ(qvPAPI_ResetDefaultPrinter(a.api), 0) << nt;
  }
}

// Setting strings through the exports on both system kinds: the settings reach the device context's device mode
// and, made the default, the device mode the spooler stores; a refused string changes neither.
TEST(VeldExports, SettingsReachTheContextAndTheStoredDefault) {
  struct Case {
    const char* text;
    int ntResult, w95Result;
    std::function<void(const DEVMODEA&)> check;
  } cases[] = {
      {"Copies:3", 1, 1, [](const DEVMODEA& d) { EXPECT_EQ(d.dmCopies, 3); }},
      {"Orientation:Land", 1, 1, [](const DEVMODEA& d) { EXPECT_EQ(d.dmOrientation, 2); }},
      {"PaperSize:A3", 1, 1, [](const DEVMODEA& d) { EXPECT_EQ(d.dmPaperSize, 8); }},
      // Windows 95 reads the duplex unit from the device mode's option bits, which say it is not installed.
      {"Duplex:LongEdge,Copies:2", 1, 0, [](const DEVMODEA& d) {
         EXPECT_EQ(d.dmDuplex, 2);
         EXPECT_EQ(d.dmCopies, 2);
       }},
  };
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(nt ? "NT " : "95 ") + c.text);
      Api a(nt);
      ASSERT_NE(a.h, nullptr);
      const std::vector<BYTE> before = SpoolerDevmode("VELD");
      const int result = nt ? c.ntResult : c.w95Result;
      ASSERT_EQ(qvPAPI_SetEX(a.api, c.text), result);
      if (!result) {
        EXPECT_EQ(SpoolerDevmode("VELD"), before);
        continue;
      }
      HDC dc = qvPAPI_CreateDC(a.api);
      ASSERT_NE(dc, nullptr);
      c.check(*reinterpret_cast<const DEVMODEA*>(a.h->workDevmode));
      EXPECT_EQ(qvPAPI_DeleteDC(a.api, dc), 1);
      ASSERT_EQ(qvPAPI_SetDefaultPrinter(a.api, 0), 1);
      const std::vector<BYTE> stored = SpoolerDevmode("VELD");
      ASSERT_GE(stored.size(), sizeof(DEVMODEA));
      c.check(Pub(stored));
      EXPECT_EQ(std::memcmp(stored.data() + Pub(stored).dmSize, "VLDX", 4), 0);
    }
  }
}
