#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/testing/store_snapshot.h"
#include "platform/text/text.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/old_printers.h"
#include "settingslib/legacy/tests/spooler_forms.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/rtn_fax_sendlist.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/tests/legacy_machine.h"
#include "settingslib/legacy/tests/rtn_machine.h"
#include "settingslib/legacy/tests/zgb_machine.h"

extern "C" {
ApiHandle* qvPAPI_Create_RTN(HWND, const char*, DWORD);
ApiHandle* qvPAPI_Create_ZGB2(HWND, const char*, DWORD);
int qvPAPI_SetEX(ApiHandle*, const char*);
HDC qvPAPI_CreateDC(ApiHandle*);
int qvPAPI_DeleteDC(ApiHandle*, HDC);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_SetDefaultPrinter(ApiHandle*, int);
int qvPAPI_SetForm_RTN(const char*, DWORD, int, LONG, LONG, const char*, int);
int qvPAPI_SetForm_ZGB2(const char*, DWORD, int, LONG, LONG, const char*, int);
int qvPAPI_DestroyDevice(DeviceInfo*);
}

namespace {

using legacytest::SpoolerDevmode;

constexpr DWORD kLogs = kLogError | kLogWarning;


std::string Key95(const char* printer) { return std::string(kLegacyPrintersKey95) + printer; }

// The stored default: the spooler's on NT, the printer's "Default DevMode" value on Windows 95.
std::vector<BYTE> StoredDefault(const char* printer, bool nt) {
  if (nt) return SpoolerDevmode(printer);
  auto v = plat::RegReadBinary(HKEY_LOCAL_MACHINE, plat::Utf8ToUtf16(Key95(printer)), u"Default DevMode");
  return v ? *v : std::vector<BYTE>();
}

// A handle made through the family's create export.
struct Handle {
  ApiHandle* api = nullptr;
  LegacyPrinterHandle* h = nullptr;
  Handle(ApiHandle* (*create)(HWND, const char*, DWORD), const char* printer) : api(create(nullptr, printer, kLogs)) {
    if (auto* o = api ? dynamic_cast<CQvOldPrinters*>(api->object) : nullptr) h = o->legacyHandle();
  }
  ~Handle() {
    if (api) qvPAPI_Destroy(api);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
};

struct Case {
  const char* text;
  std::function<void(const DEVMODEA&)> check;
};

// The string set, a device context made, then the settings made the default: the context's device mode and
// the stored default both carry them, the stored private part as the library wrote it.
void SetDefaultThroughExports(const char* printer, bool nt, ApiHandle* (*create)(HWND, const char*, DWORD),
                              const Case& c, const std::function<void(LegacyPrinterHandle*)>& prepare = {}) {
  Handle a(create, printer);
  ASSERT_NE(a.h, nullptr);
  if (prepare) prepare(a.h);
  ASSERT_EQ(qvPAPI_SetEX(a.api, c.text), 1);
  HDC dc = qvPAPI_CreateDC(a.api);
  ASSERT_NE(dc, nullptr);
  const auto* work = reinterpret_cast<const DEVMODEA*>(a.h->workDevmode);
  c.check(*work);
  EXPECT_EQ(qvPAPI_DeleteDC(a.api, dc), 1);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(a.api, 0), 1);
  const std::vector<BYTE> stored = StoredDefault(printer, nt);
  ASSERT_GT(stored.size(), size_t{work->dmSize});
  const auto* d = reinterpret_cast<const DEVMODEA*>(stored.data());
  c.check(*d);
  // A Windows 95 value keeps its stored size: the device mode's start is copied over it.
  if (nt) {
    EXPECT_EQ(stored.size(), size_t{work->dmSize} + work->dmDriverExtra);
  }
  const size_t n = std::min<size_t>(stored.size() - d->dmSize, work->dmDriverExtra);
  EXPECT_EQ(std::memcmp(stored.data() + d->dmSize, a.h->workDevmode + work->dmSize, n), 0);
}

const Case kCases[] = {
    {"Copies:3", [](const DEVMODEA& d) { EXPECT_EQ(d.dmCopies, 3); }},
    {"Orientation:Land", [](const DEVMODEA& d) { EXPECT_EQ(d.dmOrientation, 2); }},
    {"Copies:2,Orientation:Port", [](const DEVMODEA& d) {
       EXPECT_EQ(d.dmCopies, 2);
       EXPECT_EQ(d.dmOrientation, 1);
     }},
};

}  // namespace

// An RTN print printer through qvPAPI_Create_RTN on both system kinds.
TEST(LegacyExports, RtnSettingsReachTheContextAndTheStoredDefault) {
  for (bool nt : {true, false}) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(nt ? "NT " : "95 ") + c.text);
      rtntest::Machine machine(nt ? rtntest::Xp() : rtntest::Win98());
      rtntest::Printer p;
      p.mainFile = nt ? "rtnpg2.dll" : "rtnpg2.drv";
      p.version = "1.12.0";
      machine.Add(p);
      // The Windows 95 driver keeps its default device mode in the printer's key.
      if (!nt) machine.m.SetRegistryValue(HKEY_LOCAL_MACHINE, Key95("RTN"), "Default DevMode", REG_BINARY, SpoolerDevmode("RTN"));
      SetDefaultThroughExports("RTN", nt, qvPAPI_Create_RTN, c, [nt](LegacyPrinterHandle* h) {
        // What the driver's device mode holds: one page per sheet, the first output tray, the offered quality.
        const uint16_t one = 1, offered = 2;
        BYTE* dm = h->workDevmode;
        std::memcpy((nt ? &NT40GetDmFitToOutPaperAt0x318Rtn : &W95GetDmFitToOutPaperAt0x1B4Rtn)(dm), &one, 2);
        std::memcpy((nt ? &NT40GetDmOutBinRtn : &W95GetDmOutBinRtn)(dm), &one, 2);
        std::memcpy((nt ? &NT40GetDmField0x30ARtn : &W95GetDmField0x1AARtn)(dm), &offered, 2);
      });
    }
  }
}

// A ZGB printer through qvPAPI_Create_ZGB2 on both system kinds.
TEST(LegacyExports, ZgbSettingsReachTheContextAndTheStoredDefault) {
  for (bool nt : {true, false}) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(nt ? "NT " : "95 ") + c.text);
      zgbtest::Machine machine(nt ? zgbtest::Xp() : zgbtest::Win98());
      machine.Add(zgbtest::Printer{});
      SetDefaultThroughExports("ZGB", nt, qvPAPI_Create_ZGB2, c);
    }
  }
}

// A refused setting answers 0 and leaves the work device mode and the stored default as they were; the
// printer then takes a good setting as before.
namespace {
void RefusedSettingKeepsWhatIsStored(const char* printer, bool nt, ApiHandle* (*create)(HWND, const char*, DWORD)) {
  Handle a(create, printer);
  ASSERT_NE(a.h, nullptr);
  const auto* work = reinterpret_cast<const DEVMODEA*>(a.h->workDevmode);
  const size_t size = size_t{work->dmSize} + work->dmDriverExtra;
  const std::vector<BYTE> before(a.h->workDevmode, a.h->workDevmode + size);
  const std::vector<BYTE> storedBefore = StoredDefault(printer, nt);
  for (const char* refused : {"Orientation:Sideways", "Copies:3,Orientation:Sideways", "NoSuchKeyword:1"}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(qvPAPI_SetEX(a.api, refused), 0);
    EXPECT_EQ(std::vector<BYTE>(a.h->workDevmode, a.h->workDevmode + size), before);
    EXPECT_EQ(StoredDefault(printer, nt), storedBefore);
  }
  ASSERT_EQ(qvPAPI_SetEX(a.api, "Orientation:Land"), 1);
  HDC dc = qvPAPI_CreateDC(a.api);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(work->dmOrientation, 2);
  EXPECT_EQ(qvPAPI_DeleteDC(a.api, dc), 1);
}
}  // namespace

TEST(LegacyExports, RtnRefusedSettingKeepsWhatIsStored) {
  for (bool nt : {true, false}) {
    SCOPED_TRACE(nt ? "NT" : "95");
    rtntest::Machine machine(nt ? rtntest::Xp() : rtntest::Win98());
    rtntest::Printer p;
    p.mainFile = nt ? "rtnpg2.dll" : "rtnpg2.drv";
    p.version = "1.12.0";
    machine.Add(p);
    if (!nt)
      machine.m.SetRegistryValue(HKEY_LOCAL_MACHINE, Key95("RTN"), "Default DevMode", REG_BINARY,
                                 SpoolerDevmode("RTN"));
    RefusedSettingKeepsWhatIsStored("RTN", nt, qvPAPI_Create_RTN);
  }
}

TEST(LegacyExports, ZgbRefusedSettingKeepsWhatIsStored) {
  for (bool nt : {true, false}) {
    SCOPED_TRACE(nt ? "NT" : "95");
    zgbtest::Machine machine(nt ? zgbtest::Xp() : zgbtest::Win98());
    machine.Add(zgbtest::Printer{});
    RefusedSettingKeepsWhatIsStored("ZGB", nt, qvPAPI_Create_ZGB2);
  }
}

// A send-list save whose second piece cannot be written leaves a list that loads: the RTN fax printer is still
// made, with the book it had.
TEST(LegacyExports, RtnFaxPrinterStaysUsableAfterAFailedSendListSave) {
  using namespace rtnfax;
  for (bool nt : {true, false}) {
    SCOPED_TRACE(nt ? "NT" : "95");
    rtntest::Machine machine(nt ? rtntest::Xp() : rtntest::Win98());
    rtntest::Printer p;
    p.driver = "RTN Color 900 FAX";
    p.mainFile = nt ? "rtnpg2.dll" : "rtnpg2.drv";
    p.version = "1.12.0";
    machine.Add(p);
    auto book = [](Handle& a, SHORT count) {
      BYTE* b = a.h->entry->fax;
      std::memcpy(b + kCount, &count, 2);
      for (SHORT i = 0; i < count; ++i) {
        BYTE* r = b + kRecords + i * kRecordSize;
        const SHORT one = 1;
        for (size_t at : {rec::kType, rec::kKind, rec::kComMode, rec::kSendMode}) std::memcpy(r + at, &one, 2);
        std::snprintf(reinterpret_cast<char*>(r + rec::kNumber), 129, "03-%04d", i);
      }
    };
    {
      Handle a(qvPAPI_Create_RTN, "RTN");
      ASSERT_NE(a.h, nullptr);
      ASSERT_NE(a.h->entry->fax, nullptr);
      book(a, 3);
      ASSERT_EQ(RtnSaveFaxSendList(a.h, nt), 1);
      book(a, 6);
      plat::testing::FailRegistryValueWrites(u"FaxSendList2");
      EXPECT_EQ(RtnSaveFaxSendList(a.h, nt), 0);
      plat::testing::FailRegistryValueWrites(u"");
    }
    Handle again(qvPAPI_Create_RTN, "RTN");
    ASSERT_NE(again.h, nullptr);
    SHORT count = 0;
    std::memcpy(&count, again.h->entry->fax + kCount, 2);
    EXPECT_EQ(count, 3);
  }
}


// A user form the form check refuses, through the family's form export: the client reads the check's code as
// the last error and nothing is stored. A size in 0.01 inch past 32 bits in 0.1 mm is too long, not wrapped.
TEST(LegacyExports, RefusedUserFormsReachTheClient) {
  using legacytest::Engine;
  struct Case {
    int form;
    LONG first, second;
    int unit;
    DWORD lastError, zgbLastError;  // ZGB names a size's limit by its unit
  } cases[] = {
      {0, 2970, 2100, 1, 4322, 4322},
      {11, 2970, 2100, 1, 4322, 4322},
      {5, 2100, 2970, 1, 4325, 4325},
      {5, 99999, 2100, 1, 4323, 4334},
      {5, 727101932, 827, 2, 4323, 4336},
      {5, 2147483647, 827, 2, 4323, 4336},
      {5, 1169, -2147483647 - 1, 2, 4324, 4337},
      {5, -2147483647 - 1, -2147483647 - 1, 2, 4323, 4336},
  };
  for (Engine e : {Engine::kRtn, Engine::kRtnModule, Engine::kZgb}) {
    for (bool nt : {true, false}) {
      if (e == Engine::kRtnModule && !nt) continue;
      SCOPED_TRACE(std::string(legacytest::Name(e)) + (nt ? " NT" : " 95"));
      legacytest::LegacyMachine m(e, nt);
      auto set = e == Engine::kZgb ? qvPAPI_SetForm_ZGB2 : qvPAPI_SetForm_RTN;
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << " " << c.first << " " << c.second << " unit " << c.unit);
        // ZGB papers are numbered 1 to 5 only.
        const int form = e == Engine::kZgb && c.form == 11 ? 6 : c.form;
        const auto before = plat::testing::StoreSnapshot::Take();
        SetLastError(0);
        EXPECT_EQ(set("P", kLogs, form, c.first, c.second, "No", c.unit), 0);
        EXPECT_EQ(GetLastError(), e == Engine::kZgb ? c.zgbLastError : c.lastError);
        EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "");
      }
    }
  }
}

// On Windows 95 a printer name over 32 characters gives no device block: error 4300 and the last error
// ERROR_INVALID_PRINTER_NAME reach the client, and nothing is stored.
TEST(LegacyExports, LongPrinterNamesGiveNoDeviceBlockOnWindows95) {
  for (bool nt : {true, false}) {
    legacytest::LegacyMachine m(legacytest::Engine::kRtn, nt);
    rtntest::Printer p;
    p.name = std::string(33, 'L');
    p.mainFile = nt ? "rtnpg2.dll" : "rtnpg2.drv";
    m.rtn->Add(p);
    SCOPED_TRACE(nt ? "NT" : "95");
    SinkScope sink;
    const auto before = plat::testing::StoreSnapshot::Take();
    SetLastError(0);
    DeviceInfo* d = qvPAPI_CreateDevice_RTN(p.name.c_str(), kLogs);
    EXPECT_EQ(d != nullptr, nt);
    EXPECT_EQ(GetLastError(), nt ? 0u : static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME));
    EXPECT_EQ(sink.sink.rows.size(), nt ? 0u : 1u);  // 4300
    EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "");
    if (d) {
      EXPECT_EQ(qvPAPI_DestroyDevice(d), 1);
    }
  }
}
