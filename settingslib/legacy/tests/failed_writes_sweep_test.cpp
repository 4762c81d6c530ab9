// The legacy engines through the library's exports: every export that writes stored data is run once to count
// its writes, then once per write with that write failing; a failed answer leaves the stored state as it was.
// Refusals (a record beyond the stored printer data, a printer that is gone) must leave it too.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/testing/write_sweep.h"
#include "platform/win/memory.h"
#include "settingslib/frame/export_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/tests/legacy_machine.h"
#include "settingslib/legacy/zgb/zgb_device_info.h"

extern "C" {
int qvPAPI_SetEX(ApiHandle*, const char*);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_SetDefaultPrinter(ApiHandle*, int);
int qvPAPI_ResetDefaultPrinter(ApiHandle*);
int qvPAPI_DestroyDevice(DeviceInfo*);
int qvPAPI_SetForm(ApiHandle*, int, LONG, LONG);
int qvPAPI_SetForm_RTN(const char*, DWORD, int, LONG, LONG, const char*, int);
int qvPAPI_SetForm_ZGB2(const char*, DWORD, int, LONG, LONG, const char*, int);
int qvPAPI_SetJobOwner(const char*, int, const char*, DWORD);
int qvPAPI_SetFormEX(const char*, DWORD, int, LONG, LONG, const char*, int);
int qvPAPI_SetPaperMargin(ApiHandle*, const char*);
int qvPAPI_SetUserNameAuthority(const char*, LONG, DWORD);
int qvPAPI_DeleteFaxAddressInfo(ApiHandle*);
int qvPAPI_SetFaxShowDialog(ApiHandle*, int);
int qvPAPI_Get(ApiHandle*, DriverInfoRecord*);
int qvPAPI_SetDevmodeInfo(ApiHandle*, const DEVMODEA*);
int qvPAPI_SetDevmodeInfo_RTN(ApiHandle*, const DEVMODEA*);
int qvPAPI_SetDevmodeInfo_ZGB2(ApiHandle*, const DEVMODEA*);
HDC qvPAPI_CreateDC(ApiHandle*);
int qvPAPI_ResetDC(ApiHandle*, HDC);
int qvPAPI_DeleteDC(ApiHandle*, HDC);
int qvPAPI_DeleteDCNonDevFile(ApiHandle*, HDC, int);
}

namespace {

using plat::testing::SweepFailingWrites;
using plat::testing::WriteSweep;
using legacytest::Create;
using legacytest::Engine;
using legacytest::IsRtn;
using legacytest::LegacyMachine;
using legacytest::Name;

constexpr DWORD kLogs = kLogError | kLogWarning;

// One swept export: the steps before it on a handle or device block, and the call.
struct ExportCase {
  const char* name;
  std::function<void(WriteSweep&, LegacyMachine&)> make;
  bool (*offered)(Engine, bool nt) = nullptr;  // null: every engine on both kinds
};

struct State {
  ApiHandle* api = nullptr;
  DeviceInfo* info = nullptr;
  HDC dc = nullptr;
  std::vector<BYTE> bytes;  // a device mode read before the call
};

void WithHandle(WriteSweep& s, LegacyMachine& m, std::shared_ptr<State> st, std::function<void(ApiHandle*)> steps,
                std::function<bool(ApiHandle*)> call) {
  const Create create = m.create();
  s.before = [st, create, steps] {
    st->api = create(nullptr, "P", kLogs);
    ASSERT_NE(st->api, nullptr);
    if (steps) steps(st->api);
  };
  s.call = [st, call] { return st->api && call(st->api); };
  s.after = [st] {
    if (st->dc && st->api) qvPAPI_DeleteDC(st->api, st->dc);
    if (st->api) qvPAPI_Destroy(st->api);
    *st = State{};
  };
}

// A device record of "P" read through the engine's export, changed by `change`, and stored by the call.
void WithDevice(WriteSweep& s, LegacyMachine& m, std::function<void(DeviceInfo*)> change) {
  auto st = std::make_shared<State>();
  auto create = m.createDevice();
  auto set = m.setDevice();
  s.before = [st, create, change] {
    st->info = create("P", kLogs);
    ASSERT_NE(st->info, nullptr);
    change(st->info);
  };
  s.call = [st, set] { return st->info && set(st->info) == 1; };
  s.after = [st] {
    if (st->info) qvPAPI_DestroyDevice(st->info);
    st->info = nullptr;
  };
}

void DeletePrinterP() {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSA all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterA(const_cast<char*>("P"), &p, &all));
  ASSERT_TRUE(DeletePrinter(p));
  ClosePrinter(p);
}

const ExportCase kExportCases[] = {
    {"qvPAPI_SetDefaultPrinter after qvPAPI_SetEX",
     [](WriteSweep& s, LegacyMachine& m) {
       WithHandle(s, m, std::make_shared<State>(),
                  [](ApiHandle* h) { qvPAPI_SetEX(h, "Copies:3,Orientation:Land"); },  // fax drivers refuse it
                  [](ApiHandle* h) { return qvPAPI_SetDefaultPrinter(h, 0) == 1; });
     }},
    {"qvPAPI_ResetDefaultPrinter",
     [](WriteSweep& s, LegacyMachine& m) {
       WithHandle(s, m, std::make_shared<State>(),
                  [](ApiHandle* h) {
                    qvPAPI_SetEX(h, "Copies:2");
                    EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
                  },
                  [](ApiHandle* h) { return qvPAPI_ResetDefaultPrinter(h) == 1; });
     }},
    {"the engine's SetDefaultDevice",
     [](WriteSweep& s, LegacyMachine& m) {
       // RTN: the record as read (its checks refuse a duplex without the unit the fixture lacks).
       const bool change = !IsRtn(m.engine);
       WithDevice(s, m, [change](DeviceInfo* info) {
         if (change) info->sDuplex = 1;
       });
     }},
    {"the engine's SetForm",
     [](WriteSweep& s, LegacyMachine& m) {
       if (m.engine == Engine::kVeld) {
         WithHandle(s, m, std::make_shared<State>(), {},
                    [](ApiHandle* h) { return qvPAPI_SetForm(h, 3, 200, 200) == 1; });
         return;
       }
       auto set = IsRtn(m.engine) ? qvPAPI_SetForm_RTN : qvPAPI_SetForm_ZGB2;
       s.call = [set] { return set("P", kLogs, 3, 2970, 2100, "Card", 1) == 1; };
     }},
    {"qvPAPI_SetJobOwner",
     [](WriteSweep& s, LegacyMachine&) { s.call = [] { return qvPAPI_SetJobOwner("P", 1, "Owner", kLogs) == 1; }; },
     // The Windows 95 VELD drivers keep no job owner.
     [](Engine e, bool nt) { return nt || e != Engine::kVeld; }},
    {"qvPAPI_SetFormEX",
     [](WriteSweep& s, LegacyMachine&) { s.call = [] { return qvPAPI_SetFormEX("P", kLogs, 4, 2970, 2100, "Wide", 1) == 1; }; },
     // VELD's forms go through its handle (qvPAPI_SetForm above).
     [](Engine e, bool) { return e != Engine::kVeld; }},
    {"qvPAPI_SetPaperMargin",
     [](WriteSweep& s, LegacyMachine& m) {
       WithHandle(s, m, std::make_shared<State>(), {},
                  [](ApiHandle* h) { return qvPAPI_SetPaperMargin(h, "10,20,30,40,A4") == 1; });
     },
     [](Engine e, bool) { return IsRtn(e); }},  // the RTN drivers keep paper margins
    {"qvPAPI_SetUserNameAuthority",
     [](WriteSweep& s, LegacyMachine&) { s.call = [] { return qvPAPI_SetUserNameAuthority("P", 1, kLogs) == 1; }; },
     [](Engine e, bool nt) { return e == Engine::kVeld && nt; }},  // the NT VELD drivers keep it
    {"qvPAPI_DeleteFaxAddressInfo",
     [](WriteSweep& s, LegacyMachine& m) {
       WithHandle(s, m, std::make_shared<State>(), {}, [](ApiHandle* h) { return qvPAPI_DeleteFaxAddressInfo(h) == 1; });
     },
     [](Engine e, bool) { return e == Engine::kRtnFax; }},
    {"qvPAPI_SetFaxShowDialog",
     [](WriteSweep& s, LegacyMachine& m) {
       WithHandle(s, m, std::make_shared<State>(), {}, [](ApiHandle* h) { return qvPAPI_SetFaxShowDialog(h, 1) == 1; });
     },
     [](Engine e, bool) { return e == Engine::kRtnFax; }},
    {"the engine's SetDevmodeInfo",
     [](WriteSweep& s, LegacyMachine& m) {
       auto set = m.engine == Engine::kVeld  ? qvPAPI_SetDevmodeInfo
                  : m.engine == Engine::kZgb ? qvPAPI_SetDevmodeInfo_ZGB2
                                             : qvPAPI_SetDevmodeInfo_RTN;
       auto st = std::make_shared<State>();
       WithHandle(
           s, m, st,
           [st](ApiHandle* h) {
             DriverInfoRecord record{};
             if (qvPAPI_Get(h, &record) != 1 || !record.devmode) return;
             const auto* dm = static_cast<const DEVMODEA*>(record.devmode);
             const BYTE* at = static_cast<const BYTE*>(record.devmode);
             st->bytes.assign(at, at + dm->dmSize + dm->dmDriverExtra);  // as the device mode gives its size
             reinterpret_cast<DEVMODEA*>(st->bytes.data())->dmCopies = 2;
           },
           [st, set](ApiHandle* h) {
             return !st->bytes.empty() && set(h, reinterpret_cast<const DEVMODEA*>(st->bytes.data())) == 1;
           });
     }},
    {"qvPAPI_CreateDC",
     [](WriteSweep& s, LegacyMachine& m) {
       auto st = std::make_shared<State>();
       WithHandle(s, m, st, {}, [st](ApiHandle* h) { return (st->dc = qvPAPI_CreateDC(h)) != nullptr; });
     }},
    {"qvPAPI_ResetDC",
     [](WriteSweep& s, LegacyMachine& m) {
       auto st = std::make_shared<State>();
       WithHandle(s, m, st, [st](ApiHandle* h) { st->dc = qvPAPI_CreateDC(h); },
                  [st](ApiHandle* h) { return st->dc && qvPAPI_ResetDC(h, st->dc) == 1; });
     }},
    {"qvPAPI_DeleteDCNonDevFile",
     [](WriteSweep& s, LegacyMachine& m) {
       auto st = std::make_shared<State>();
       WithHandle(s, m, st, [st](ApiHandle* h) { st->dc = qvPAPI_CreateDC(h); },
                  [st](ApiHandle* h) {
                    const bool ok = st->dc && qvPAPI_DeleteDCNonDevFile(h, st->dc, 1) == 1;
                    if (ok && h->kind == 2) st->dc = nullptr;  // other kinds answer 1 and keep it
                    return ok;
                  });
     }},
};

struct Totals {
  int exports = 0, writes = 0, faults = 0;
};

void SweepEngine(Engine e, bool nt) {
  Totals t;
  std::string report;
  for (const ExportCase& c : kExportCases) {
    if (c.offered && !c.offered(e, nt)) continue;
    LegacyMachine m(e, nt);
    WriteSweep s;
    c.make(s, m);
    const auto r = SweepFailingWrites(s);
    ++t.exports;
    t.writes += r.runs;
    t.faults += static_cast<int>(r.faults.size());
    for (const auto& f : r.faults) report += std::string(c.name) + ": " + f + "\n";
  }
  std::printf("%s %s: %d exports, %d failing writes swept, %d faults\n", Name(e), nt ? "NT" : "95", t.exports,
              t.writes, t.faults);
  EXPECT_EQ(report, "");
  // Every guarded export of the sweep found its own failure row.
  EXPECT_EQ(ExportNamesWithoutRow(), std::vector<std::string>{});
}

// The refusals: each leaves the stored state as it was and answers failure.
struct RefusalCase {
  const char* name;
  Engine engine;
  DWORD small;  // the stored printer-data size of the printer (0: the engine's usual)
  bool ntOnly;
  std::function<void(WriteSweep&, LegacyMachine&)> make;
};

const RefusalCase kRefusalCases[] = {
    {"qvPAPI_ResetDefaultPrinter of a deleted printer", Engine::kVeld, 0, false,
     [](WriteSweep& s, LegacyMachine& m) {
       WithHandle(s, m, std::make_shared<State>(), [](ApiHandle*) { DeletePrinterP(); },
                  [](ApiHandle* h) { return qvPAPI_ResetDefaultPrinter(h) == 1; });
     }},
    {"qvPAPI_ResetDefaultPrinter of a deleted printer", Engine::kRtn, 0, false,
     [](WriteSweep& s, LegacyMachine& m) {
       WithHandle(s, m, std::make_shared<State>(), [](ApiHandle*) { DeletePrinterP(); },
                  [](ApiHandle* h) { return qvPAPI_ResetDefaultPrinter(h) == 1; });
     }},
    {"qvPAPI_ResetDefaultPrinter of a deleted printer", Engine::kZgb, 0, false,
     [](WriteSweep& s, LegacyMachine& m) {
       WithHandle(s, m, std::make_shared<State>(), [](ApiHandle*) { DeletePrinterP(); },
                  [](ApiHandle* h) { return qvPAPI_ResetDefaultPrinter(h) == 1; });
     }},
    {"qvPAPI_SetDefaultDevice_ZGB2 beyond the printer data", Engine::kZgb, 512, true,
     [](WriteSweep& s, LegacyMachine& m) {
       WithDevice(s, m, [](DeviceInfo* info) {
         const SHORT one = 1;
         std::memcpy(reinterpret_cast<BYTE*>(info) + zgbinfo::kDuplex, &one, 2);
         std::memcpy(reinterpret_cast<BYTE*>(info) + zgbinfo::kPageSave, &one, 2);
       });
     }},
    {"qvPAPI_SetJobOwner beyond the printer data", Engine::kZgb, 24, true,
     [](WriteSweep& s, LegacyMachine&) { s.call = [] { return qvPAPI_SetJobOwner("P", 2, "Owner", kLogs) == 1; }; }},
    {"qvPAPI_SetDefaultDevice_RTN beyond the printer data", Engine::kRtn, 24, false,
     [](WriteSweep& s, LegacyMachine& m) { WithDevice(s, m, [](DeviceInfo* info) { info->sDuplex = 1; }); }},
};

void SweepRefusals(bool nt) {
  std::string report;
  int n = 0;
  for (const RefusalCase& c : kRefusalCases) {
    if (c.ntOnly && !nt) continue;
    LegacyMachine m(c.engine, nt, c.small);
    WriteSweep s;
    s.refuses = true;
    c.make(s, m);
    ++n;
    for (const auto& f : SweepFailingWrites(s).faults)
      report += std::string(Name(c.engine)) + " " + c.name + ": " + f + "\n";
  }
  std::printf("refusals %s: %d cases\n", nt ? "NT" : "95", n);
  EXPECT_EQ(report, "");
}

}  // namespace

TEST(LegacyFailedWrites, VeldNt) { SweepEngine(Engine::kVeld, true); }
TEST(LegacyFailedWrites, Veld95) { SweepEngine(Engine::kVeld, false); }
TEST(LegacyFailedWrites, RtnNt) { SweepEngine(Engine::kRtn, true); }
TEST(LegacyFailedWrites, Rtn95) { SweepEngine(Engine::kRtn, false); }
TEST(LegacyFailedWrites, RtnFaxNt) { SweepEngine(Engine::kRtnFax, true); }
TEST(LegacyFailedWrites, RtnFax95) { SweepEngine(Engine::kRtnFax, false); }
TEST(LegacyFailedWrites, ZgbNt) { SweepEngine(Engine::kZgb, true); }
TEST(LegacyFailedWrites, Zgb95) { SweepEngine(Engine::kZgb, false); }
TEST(LegacyFailedWrites, RefusalsNt) { SweepRefusals(true); }
TEST(LegacyFailedWrites, Refusals95) { SweepRefusals(false); }
