// The legacy engines through the library's exports: every export that writes stored data is run once to count
// its writes, then once per write with that write failing; a failed answer leaves the stored state as it was.
// Refusals (a record beyond the stored printer data, a printer that is gone) must leave it too.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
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
// These have C linkage, so the linker compares names only: a parameter list that differs from the
// export's definition still links and then passes wrong arguments. Keep each declaration in step
// with its export.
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
  // Also the key by which kNoReach rows find the case: Names compares the whole text, so a case
  // and its rows must be renamed together.
  const char* name;
  // Fills in the sweep's before, call and after for a machine that is already built. A case that
  // works by printer name alone, such as qvPAPI_SetJobOwner, sets only the call.
  std::function<void(WriteSweep&, LegacyMachine&)> make;
  bool (*offered)(Engine, bool nt) = nullptr;  // null: every engine on both kinds
  // A one-field change: true when the changed item is stored (read right after the counted call).
  bool (*stored)(Engine) = nullptr;
  // Where it is not offered, the case is run all the same and must reach nothing: why.
  const char* notOffered = nullptr;
};

// What the steps before a call leave for the call and for the clean-up. It is held by shared_ptr
// because the closures that use it run after the function that built them has returned.
struct State {
  ApiHandle* api = nullptr;
  DeviceInfo* info = nullptr;
  HDC dc = nullptr;
  std::vector<BYTE> bytes;  // a device mode read before the call
};

// Splits one run in three: `before` opens a new handle on "P" and runs the steps, `call` makes
// only the export under test, and `after` releases what is left. Setting-up work belongs in
// `steps`, so that the answer judged is that of the one export.
void WithHandle(WriteSweep& s, LegacyMachine& m, std::shared_ptr<State> st, std::function<void(ApiHandle*)> steps,
                std::function<bool(ApiHandle*)> call) {
  // Taken out of the machine here so that the closures hold their own copy and need no reference
  // to `m`.
  const Create create = m.create();
  s.before = [st, create, steps] {
    st->api = create(nullptr, "P", kLogs);
    ASSERT_NE(st->api, nullptr);
    if (steps) steps(st->api);
  };
  // ASSERT_NE in `before` returns from that lambda only, so the null test here turns a failed
  // creation into a failed answer instead of passing a null handle to the export.
  s.call = [st, call] { return st->api && call(st->api); };
  s.after = [st] {
    // The context goes first because deleting it needs the handle. Resetting the whole State
    // afterwards keeps the next run from seeing a released handle, an old context or an old device
    // mode.
    if (st->dc && st->api) qvPAPI_DeleteDC(st->api, st->dc);
    if (st->api) qvPAPI_Destroy(st->api);
    *st = State{};
  };
}

// A device record of "P" read through the engine's export, changed by `change`, and stored by the call.
void WithDevice(WriteSweep& s, LegacyMachine& m, std::function<void(DeviceInfo*)> change) {
  // The counterpart of WithHandle for device records. Each run reads the record anew and applies
  // `change` to it again, so no run works on a record that an earlier one has handled.
  auto st = std::make_shared<State>();
  auto create = m.createDevice();
  auto set = m.setDevice();
  s.before = [st, create, change] {
    st->info = create("P", kLogs);
    ASSERT_NE(st->info, nullptr);
    change(st->info);
  };
  // Only an answer of 1 counts as success, and a record that could not be read counts as a failed
  // call.
  s.call = [st, set] { return st->info && set(st->info) == 1; };
  s.after = [st] {
    if (st->info) qvPAPI_DestroyDevice(st->info);
    st->info = nullptr;
  };
}

// The stored default device mode of "P" as the spooler hands it out.
std::vector<BYTE> StoredDevmode() {
  // Gives an empty vector when the printer cannot be opened, when the level 2 query fails or when
  // the printer has no device mode. Callers test the size before they read a field.
  HANDLE p = nullptr;
  if (!OpenPrinterA(const_cast<char*>("P"), &p, nullptr)) return {};
  DWORD need = 0;
  // The first query has no buffer and serves only to learn the size needed.
  GetPrinterA(p, 2, nullptr, 0, &need);
  // The extra byte keeps the buffer from being empty when the size query reports 0.
  std::vector<BYTE> info(need + 1);
  std::vector<BYTE> out;
  if (need && GetPrinterA(p, 2, info.data(), need, &need)) {
    const auto* two = reinterpret_cast<const PRINTER_INFO_2A*>(info.data());
    if (two->pDevMode) {
      const BYTE* at = reinterpret_cast<const BYTE*>(two->pDevMode);
      // A device mode is its public part followed by the driver's private data, so both sizes
      // count: 156 and 500 give 656 bytes. The copy is needed because pDevMode points into `info`,
      // which ends with this block's function.
      out.assign(at, at + two->pDevMode->dmSize + two->pDevMode->dmDriverExtra);
    }
  }
  ClosePrinter(p);
  return out;
}

// Windows 9x: the default device mode the driver keeps in the printer's key, when it keeps one.
std::vector<BYTE> DriverDefaultDevmode() {
  HKEY k = nullptr;
  // 20000 bytes is the most this can read: a longer value fails the query and reads as not held.
  // RegQueryValueExA replaces `size` with the length found, and the vector is cut to that below,
  // or to nothing on failure.
  std::vector<BYTE> dm(20000);
  DWORD size = static_cast<DWORD>(dm.size()), type = 0;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, LegacyPrinterKey("P", false).c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS)
    return {};
  const bool held = RegQueryValueExA(k, "Default DevMode", nullptr, &type, dm.data(), &size) == ERROR_SUCCESS;
  RegCloseKey(k);
  dm.resize(held ? size : 0);
  return dm;
}

// The copies of the stored default device modes: the spooler's, and on Windows 9x the driver's own.
std::vector<short> StoredCopies() {
  std::vector<short> out;
  // Device modes shorter than the public structure are left out, which covers the empty vectors of
  // both readers and keeps the read of dmCopies inside the buffer. The result holds none, one or
  // two values.
  for (const std::vector<BYTE>& dm : {StoredDevmode(), DriverDefaultDevmode()})
    if (dm.size() >= sizeof(DEVMODEA)) out.push_back(reinterpret_cast<const DEVMODEA*>(dm.data())->dmCopies);
  return out;
}
// True when at least one stored copy has the count. A negated test is therefore the strict one:
// after a reset, a spooler value of 1 beside a driver value of 2 still makes CopiesStored(2) true,
// so the reset does not count as stored.
bool CopiesStored(short n) {
  const auto c = StoredCopies();
  return std::find(c.begin(), c.end(), n) != c.end();
}

bool PrinterDataHeld(const char* name) {
  HANDLE p = nullptr;
  if (!OpenPrinterA(const_cast<char*>("P"), &p, nullptr)) return false;
  DWORD type = 0, need = 0;
  // Asked without a buffer, a value that has data answers ERROR_MORE_DATA and an empty one
  // ERROR_SUCCESS. Both mean that the value exists, so both count as held.
  const DWORD rc = GetPrinterDataA(p, const_cast<char*>(name), &type, nullptr, 0, &need);
  ClosePrinter(p);
  return rc == ERROR_SUCCESS || rc == ERROR_MORE_DATA;
}

bool SenderHeld() {
  HKEY k = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, rtnfax::kSenderKey, 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
  // With no type, data or size pointer the query only asks whether the value exists. The sender is
  // looked for under the current user's key, not in the printer's data.
  const bool held = RegQueryValueExA(k, "RTN_FAX_SENDER1", nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  RegCloseKey(k);
  return held;
}

void DeletePrinterP() {
  HANDLE p = nullptr;
  // An open without defaults grants use of the printer only. Deleting it needs administrative
  // access, which has to be asked for when the printer is opened.
  PRINTER_DEFAULTSA all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterA(const_cast<char*>("P"), &p, &all));
  ASSERT_TRUE(DeletePrinter(p));
  ClosePrinter(p);
}

// SweepEngine builds a new machine for each row, so no row can rely on what another one stored,
// and the order of rows carries no meaning.
const ExportCase kExportCases[] = {
    {"qvPAPI_SetDefaultPrinter after qvPAPI_SetEX",
     [](WriteSweep& s, LegacyMachine& m) {
       // The answer of qvPAPI_SetEX goes unchecked because it differs by engine. The stored test
       // makes up for that: apart from the fax engine, which it lets through, a stored device mode
       // must show 3 copies.
       WithHandle(s, m, std::make_shared<State>(),
                  [](ApiHandle* h) { qvPAPI_SetEX(h, "Copies:3,Orientation:Land"); },  // fax drivers refuse it
                  [](ApiHandle* h) { return qvPAPI_SetDefaultPrinter(h, 0) == 1; });
     },
     nullptr, [](Engine e) { return e == Engine::kRtnFax || CopiesStored(3); }},
    {"qvPAPI_SetDefaultPrinter with a send list",
     [](WriteSweep& s, LegacyMachine& m) {
       // Engines without a send list run this row too, and nothing is expected there of the
       // settings call. On the fax engine it must succeed, or the export under test would have no
       // list to store.
       WithHandle(s, m, std::make_shared<State>(),
                  [fax = m.engine == Engine::kRtnFax](ApiHandle* h) {
                    const int set = qvPAPI_SetEX(h, "FaxToName:Ann,FaxToNumber:\"0312[G3]\",FaxTitle:Quarter");
                    if (fax) {
                      EXPECT_EQ(set, 1);
                    }
                  },
                  [](ApiHandle* h) { return qvPAPI_SetDefaultPrinter(h, 0) == 1; });
     },
     [](Engine e, bool) { return e == Engine::kRtnFax; },
     [](Engine) { return PrinterDataHeld("FaxSendListSize"); },
     "a send list belongs to the RTN fax drivers: the printers refuse its settings and store no list"},
    {"qvPAPI_SetDefaultPrinter with a sender",
     [](WriteSweep& s, LegacyMachine& m) {
       WithHandle(s, m, std::make_shared<State>(),
                  [fax = m.engine == Engine::kRtnFax](ApiHandle* h) {
                    // As with the send list, the answer is held to 1 on the fax engine only.
                    const int set = qvPAPI_SetEX(h, "FaxSendEntryName:Desk,FaxFromName:Sender");
                    if (fax) {
                      EXPECT_EQ(set, 1);
                    }
                  },
                  [](ApiHandle* h) { return qvPAPI_SetDefaultPrinter(h, 0) == 1; });
     },
     [](Engine e, bool) { return e == Engine::kRtnFax; }, [](Engine) { return SenderHeld(); },
     "a sender belongs to the RTN fax drivers: the printers refuse its settings and store no sender"},
    {"qvPAPI_ResetDefaultPrinter",
     [](WriteSweep& s, LegacyMachine& m) {
       // The module hands out its device mode in the NT form only: on Windows 9x the settings are refused.
       const int commits = m.engine == Engine::kRtnModule && !m.nt ? 0 : 1;
       // Two copies are made the default first, so that the reset has something to take back and
       // the stored test can ask that the 2 is gone. The expected answer of that first step is 0
       // only for the module engine on Windows 9x.
       WithHandle(s, m, std::make_shared<State>(),
                  [commits](ApiHandle* h) {
                    qvPAPI_SetEX(h, "Copies:2");
                    EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), commits);
                  },
                  [](ApiHandle* h) { return qvPAPI_ResetDefaultPrinter(h) == 1; });
     },
     nullptr, [](Engine) { return !CopiesStored(2); }},
    {"the engine's SetDefaultDevice",
     [](WriteSweep& s, LegacyMachine& m) {
       // RTN: the record as read (its checks refuse a duplex without the unit the fixture lacks).
       const bool change = !IsRtn(m.engine);
       // `change` is captured by value because the lambda runs later, once per sweep run. No
       // kNoReach row names this case, so even an RTN record stored back as it was read has to
       // cause at least one write.
       WithDevice(s, m, [change](DeviceInfo* info) {
         if (change) info->sDuplex = 1;
       });
     }},
    {"the engine's SetForm",
     [](WriteSweep& s, LegacyMachine& m) {
       // This engine's form export takes a handle, so the case needs the full open and close
       // around it. The early return keeps the name-based call below from replacing the one set
       // here.
       if (m.engine == Engine::kVeld) {
         WithHandle(s, m, std::make_shared<State>(), {},
                    [](ApiHandle* h) { return qvPAPI_SetForm(h, 3, 200, 200) == 1; });
         return;
       }
       // These exports take the printer's name, so `before` and `after` stay unset: there is
       // nothing to open or release.
       auto set = IsRtn(m.engine) ? qvPAPI_SetForm_RTN : qvPAPI_SetForm_ZGB2;
       s.call = [set] { return set("P", kLogs, 3, 2970, 2100, "Card", 1) == 1; };
     }},
    {"qvPAPI_SetJobOwner",
     [](WriteSweep& s, LegacyMachine&) { s.call = [] { return qvPAPI_SetJobOwner("P", 1, "Owner", kLogs) == 1; }; },
     // The Windows 95 VELD drivers keep no job owner.
     [](Engine e, bool nt) { return nt || e != Engine::kVeld; }, nullptr,
     "the Windows 9x VELD drivers keep no job owner"},
    {"qvPAPI_SetFormEX",
     [](WriteSweep& s, LegacyMachine&) { s.call = [] { return qvPAPI_SetFormEX("P", kLogs, 4, 2970, 2100, "Wide", 1) == 1; }; },
     // VELD's forms go through its handle (qvPAPI_SetForm above).
     [](Engine e, bool) { return e != Engine::kVeld; }, nullptr,
     "VELD's forms go through its handle (the engine's SetForm): the named form export is not VELD's"},
    {"qvPAPI_SetPaperMargin",
     [](WriteSweep& s, LegacyMachine& m) {
       WithHandle(s, m, std::make_shared<State>(), {},
                  [](ApiHandle* h) { return qvPAPI_SetPaperMargin(h, "10,20,30,40,A4") == 1; });
     },
     [](Engine e, bool) { return IsRtn(e); }, nullptr,  // the RTN drivers keep paper margins
     "paper margins are kept by the RTN drivers only"},
    {"qvPAPI_SetUserNameAuthority",
     [](WriteSweep& s, LegacyMachine&) { s.call = [] { return qvPAPI_SetUserNameAuthority("P", 1, kLogs) == 1; }; },
     [](Engine e, bool nt) { return e == Engine::kVeld && nt; }, nullptr,  // the NT VELD drivers keep it
     "the user-name authority is kept by the NT VELD drivers only"},
    {"qvPAPI_DeleteFaxAddressInfo",
     [](WriteSweep& s, LegacyMachine& m) {
       // A stored list to empty: a destination and a title set as the default.
       WithHandle(s, m, std::make_shared<State>(),
                  [fax = m.engine == Engine::kRtnFax](ApiHandle* h) {
                    // Both calls are needed before the delete: the first puts the list on the
                    // handle and the second stores it. Without the second there would be no stored
                    // list for the export to empty.
                    const int set = qvPAPI_SetEX(h, "FaxToName:Ann,FaxToNumber:\"0312[G3]\",FaxTitle:Quarter");
                    const int stored = qvPAPI_SetDefaultPrinter(h, 0);
                    if (fax) {
                      EXPECT_EQ(set, 1);
                      EXPECT_EQ(stored, 1);
                    }
                  },
                  [](ApiHandle* h) { return qvPAPI_DeleteFaxAddressInfo(h) == 1; });
     },
     [](Engine e, bool) { return e == Engine::kRtnFax; }, nullptr,
     "the fax address book belongs to the RTN fax drivers"},
    {"qvPAPI_SetFaxShowDialog",
     [](WriteSweep& s, LegacyMachine& m) {
       WithHandle(s, m, std::make_shared<State>(), {}, [](ApiHandle* h) { return qvPAPI_SetFaxShowDialog(h, 1) == 1; });
     },
     [](Engine e, bool) { return e == Engine::kRtnFax; }, nullptr,
     "the fax dialog belongs to the RTN fax drivers"},
    {"the engine's SetDevmodeInfo",
     [](WriteSweep& s, LegacyMachine& m) {
       // The last branch serves the plain RTN, fax and module engines alike.
       auto set = m.engine == Engine::kVeld  ? qvPAPI_SetDevmodeInfo
                  : m.engine == Engine::kZgb ? qvPAPI_SetDevmodeInfo_ZGB2
                                             : qvPAPI_SetDevmodeInfo_RTN;
       auto st = std::make_shared<State>();
       WithHandle(
           s, m, st,
           [st](ApiHandle* h) {
             DriverInfoRecord record{};
             // Leaving `bytes` empty here makes the call below answer false, so the setter is not
             // given a missing device mode.
             if (qvPAPI_Get(h, &record) != 1 || !record.devmode) return;
             const auto* dm = static_cast<const DEVMODEA*>(record.devmode);
             const BYTE* at = static_cast<const BYTE*>(record.devmode);
             // The bytes are copied so that the new copy count goes into the test's own buffer and
             // the device mode handed out by qvPAPI_Get stays as it was.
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
       // The new context is kept in the state even though the case only tests it for null, because
       // `after` needs it to delete the context.
       WithHandle(s, m, st, {}, [st](ApiHandle* h) { return (st->dc = qvPAPI_CreateDC(h)) != nullptr; });
     }},
    {"qvPAPI_ResetDC",
     [](WriteSweep& s, LegacyMachine& m) {
       auto st = std::make_shared<State>();
       // The context is made in `before`, so the judged call is the reset alone. If no context
       // could be made, as is expected of the module engine on Windows 9x, the call answers false
       // without reaching the export.
       WithHandle(s, m, st, [st](ApiHandle* h) { st->dc = qvPAPI_CreateDC(h); },
                  [st](ApiHandle* h) { return st->dc && qvPAPI_ResetDC(h, st->dc) == 1; });
     }},
    {"qvPAPI_DeleteDCNonDevFile",
     [](WriteSweep& s, LegacyMachine& m) {
       auto st = std::make_shared<State>();
       WithHandle(s, m, st, [st](ApiHandle* h) { st->dc = qvPAPI_CreateDC(h); },
                  [st](ApiHandle* h) {
                    const bool ok = st->dc && qvPAPI_DeleteDCNonDevFile(h, st->dc, 1) == 1;
                    // With the pointer dropped, `after` skips qvPAPI_DeleteDC, which would
                    // otherwise delete the same context a second time. After a failed answer the
                    // pointer stays, so `after` still cleans up.
                    if (ok && h->kind == 2) st->dc = nullptr;  // other kinds answer 1 and keep it
                    return ok;
                  });
     }},
};

// A system the engines run on.
struct System {
  // Used twice: in the printed summary and, compared as a whole, as a system name in kNoReach
  // rows.
  const char* label;
  plat::MachineInfo info;
  // Platform id 2 is the NT family and 1 is Windows 9x. The version cannot tell them apart: NT 4
  // and Windows 95 are both 4.0 in the constants below.
  bool nt() const { return info.platformId == 2; }
};
const System kNt4{"NT 4", legacytest::System(2, 4, 0)}, k2000{"2000", legacytest::System(2, 5, 0)},
    kXp{"XP", legacytest::System(2, 5, 1)}, k95{"95", legacytest::System(1, 4, 0)},
    k98{"98", legacytest::System(1, 4, 10)};

// The exports that answer success and store nothing, each with why. An empty engine list or system names
// every one; "NT" and "9x" name a system family.
struct NoReach {
  const char* name;
  std::vector<Engine> engines;
  const char* systems;
  const char* why;
};

const std::vector<Engine> kAll{};
const std::vector<Engine> kPrinters{Engine::kVeld, Engine::kRtn, Engine::kRtnModule, Engine::kZgb};
// The table is held to in both directions: a case that stores nothing needs a row, and a case that
// reaches the store must not have one. When an export starts or stops storing, its row has to
// change with it. A row also permits the export to refuse.
const NoReach kNoReach[] = {
    {"the engine's SetDevmodeInfo", kAll, "", "the device mode is the handle's until the default printer is set"},
    // The RTN fax drivers write the job's work file for the context.
    {"qvPAPI_CreateDC", kPrinters, "", "a device context is made from the handle's device mode; nothing is stored"},
    {"qvPAPI_ResetDC", kPrinters, "", "the context takes the handle's device mode again; nothing is stored"},
    {"qvPAPI_DeleteDCNonDevFile", kAll, "", "removes the context's work file of non-device settings; nothing is stored"},
    {"qvPAPI_SetFaxShowDialog", kAll, "", "the show-dialog word is the handle's book until the default printer is set"},
    // The module-served printer.
    {"qvPAPI_SetDefaultPrinter after qvPAPI_SetEX", {Engine::kRtnModule}, "NT",
     "the module keeps the settings in its own store, the spooler's device mode as it was"},
    {"qvPAPI_SetDefaultPrinter after qvPAPI_SetEX", {Engine::kRtnModule}, "9x",
     "the module hands out its device mode in the NT form only: the settings are refused"},
    {"the engine's SetForm", {Engine::kRtnModule}, "", "refused on the module-served printer, the stored state kept"},
    {"qvPAPI_SetFormEX", {Engine::kRtnModule}, "", "refused on the module-served printer, the stored state kept"},
    {"qvPAPI_SetPaperMargin", {Engine::kRtnModule}, "", "refused on the module-served printer, the stored state kept"},
    {"qvPAPI_CreateDC", {Engine::kRtnModule}, "9x", "the module hands out its device mode in the NT form only"},
    {"qvPAPI_ResetDC", {Engine::kRtnModule}, "9x", "the module hands out its device mode in the NT form only"},
    {"qvPAPI_DeleteDCNonDevFile", {Engine::kRtnModule}, "9x", "the module hands out its device mode in the NT form only"},
};

// Every part of a row has to match. "9x" matches the system labelled "98" through its family, and
// "NT" matches "NT 4" in the same way, since labels are compared whole.
bool Names(const NoReach& r, const ExportCase& c, Engine e, const System& sys) {
  // One side is made a std::string so that the texts are compared and not the two pointers.
  if (std::string(r.name) != c.name) return false;
  if (!r.engines.empty() && std::find(r.engines.begin(), r.engines.end(), e) == r.engines.end()) return false;
  const std::string on = r.systems;
  return on.empty() || on == sys.label || (on == "NT" && sys.nt()) || (on == "9x" && !sys.nt());
}

// Runs the whole case table for one engine on one system. Each case goes through
// SweepFailingWrites, and its result is then checked against two tables: `offered` in the case
// itself and the rows of kNoReach. Findings are gathered in `report`, so one bad case does not
// hide the others.
void SweepEngine(Engine e, const System& sys) {
  int exports = 0, writes = 0, faults = 0, reached = 0, named = 0, notOffered = 0, notOfferedRefused = 0;
  std::string report;
  for (const ExportCase& c : kExportCases) {
    // An export the engine does not offer is run all the same: it must reach nothing.
    const bool offered = !c.offered || c.offered(e, sys.nt());
    // The module engine alone gets a filled store. The others are given an empty object, and 0
    // leaves the printer data at the engine's usual size.
    LegacyMachine m(e, sys.info, 0, e == Engine::kRtnModule ? legacytest::ModuleStore() : nlohmann::json::object());
    const NoReach* row = nullptr;
    // Several rows may match: qvPAPI_CreateDC of the module engine on Windows 98 fits both the row
    // for printers and the one for 9x. The last match is kept, but only whether there is one
    // matters below.
    for (const NoReach& n : kNoReach)
      if (Names(n, c, e, sys)) row = &n;
    WriteSweep s;
    c.make(s, m);
    s.mayRefuse = row != nullptr || !offered;  // a named refusal: only the unchanged state is checked
    // The counted run (the first) tells whether the changed item was stored.
    auto first = std::make_shared<int>(0);
    // Shared pointers, because the sweep runs the lambda below later and this function reads the
    // result after the sweep. A captured plain bool would change only the lambda's own copy.
    auto item = std::make_shared<bool>(false);
    // The case's own call is copied before s.call is replaced. If the wrapper went through s.call
    // it would call itself.
    const auto call = s.call;
    s.call = [call, first, item, stored = c.stored, e] {
      const bool ok = call();
      // Later runs have a write that fails on purpose, so only the first one can tell whether the
      // changed item arrived. Without a `stored` test the export's success is enough, and a failed
      // first call leaves the flag false.
      if ((*first)++ == 0) *item = ok && (!stored || stored(e));
      return ok;
    };
    const auto r = SweepFailingWrites(s);
    ++exports;
    writes += r.runs;
    faults += static_cast<int>(r.faults.size());
    for (const auto& f : r.faults) report += std::string(c.name) + ": " + f + "\n";
    // Reaching the store takes all three: an accepted call, at least one write, and the changed
    // item found afterwards. An export that answers 1 with no write, such as qvPAPI_CreateDC on a
    // VELD printer, does not reach it.
    const bool reach = !r.refused && r.writes > 0 && *item;
    if (!offered) {
      ++notOffered;
      notOfferedRefused += r.refused;
      // A case that sets `offered` must also set `notOffered`, because that text is appended here
      // and a null pointer cannot be.
      if (reach) report += std::string(c.name) + ": reaches the store where it is not offered (" + c.notOffered + ")\n";
      // Leaves before the row checks, so a case that is not offered needs no kNoReach row and is
      // not counted as reached or named.
      continue;
    }
    reached += reach;
    named += row != nullptr;
    // The reasons are tried from the strongest down: a refusal is reported as such whatever it
    // wrote, then a run without writes, and last a run that wrote something but not the changed
    // item.
    if (!reach && !row)
      report += std::string(c.name) + ": " +
                (r.refused ? "answers failure" : r.writes == 0 ? "stores nothing" : "does not store the changed item") +
                " and no row names why\n";
    if (reach && row) report += std::string(c.name) + ": reaches the store, yet a row says it does not\n";
  }
  // Printed on success as well, since a passing test alone would not show how many exports reached
  // the store or how many failing writes were tried.
  std::printf("%s %s: %d exports, %d reached, %d named as storing nothing, %d not offered (%d refused, %d without a "
              "write), %d failing writes swept, %d faults\n",
              Name(e), sys.label, exports, reached, named, notOffered, notOfferedRefused, notOffered - notOfferedRefused,
              writes, faults);
  EXPECT_EQ(report, "");
  // Every guarded export of the sweep found its own failure row.
  EXPECT_EQ(ExportNamesWithoutRow(), std::vector<std::string>{});
}

// The refusals: each leaves the stored state as it was and answers failure.
struct RefusalCase {
  // A label for the report only. Rows may share one, because the engine's name is put in front of
  // it.
  const char* name;
  Engine engine;
  DWORD small;  // the stored printer-data size of the printer (0: the engine's usual)
  // Such a case is skipped when the refusals run on Windows 95.
  bool ntOnly;
  std::function<void(WriteSweep&, LegacyMachine&)> make;
};

const RefusalCase kRefusalCases[] = {
    {"qvPAPI_ResetDefaultPrinter of a deleted printer", Engine::kVeld, 0, false,
     [](WriteSweep& s, LegacyMachine& m) {
       // The printer is deleted once the handle is open, so the handle outlives its printer and
       // the reset has nothing to work on.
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
         // zgbinfo gives byte offsets into the record, not members, so the two-byte value is
         // copied to its place. Both fields are set before the record is stored.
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
    // Stricter than mayRefuse in SweepEngine, which allows a refusal: here the refusal is what the
    // case expects.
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

// One test for each pair of engine and system, so a failure names the pair and each can be run by
// itself. A new engine or system needs its own lines here, as nothing lists the pairs
// automatically.
TEST(LegacyFailedWrites, VeldNt4) { SweepEngine(Engine::kVeld, kNt4); }
TEST(LegacyFailedWrites, VeldNt2000) { SweepEngine(Engine::kVeld, k2000); }
TEST(LegacyFailedWrites, VeldXp) { SweepEngine(Engine::kVeld, kXp); }
TEST(LegacyFailedWrites, Veld95) { SweepEngine(Engine::kVeld, k95); }
TEST(LegacyFailedWrites, Veld98) { SweepEngine(Engine::kVeld, k98); }
TEST(LegacyFailedWrites, RtnNt4) { SweepEngine(Engine::kRtn, kNt4); }
TEST(LegacyFailedWrites, RtnNt2000) { SweepEngine(Engine::kRtn, k2000); }
TEST(LegacyFailedWrites, RtnXp) { SweepEngine(Engine::kRtn, kXp); }
TEST(LegacyFailedWrites, Rtn95) { SweepEngine(Engine::kRtn, k95); }
TEST(LegacyFailedWrites, Rtn98) { SweepEngine(Engine::kRtn, k98); }
TEST(LegacyFailedWrites, RtnFaxNt4) { SweepEngine(Engine::kRtnFax, kNt4); }
TEST(LegacyFailedWrites, RtnFaxNt2000) { SweepEngine(Engine::kRtnFax, k2000); }
TEST(LegacyFailedWrites, RtnFaxXp) { SweepEngine(Engine::kRtnFax, kXp); }
TEST(LegacyFailedWrites, RtnFax95) { SweepEngine(Engine::kRtnFax, k95); }
TEST(LegacyFailedWrites, RtnFax98) { SweepEngine(Engine::kRtnFax, k98); }
TEST(LegacyFailedWrites, RtnModuleNt4) { SweepEngine(Engine::kRtnModule, kNt4); }
TEST(LegacyFailedWrites, RtnModuleNt2000) { SweepEngine(Engine::kRtnModule, k2000); }
TEST(LegacyFailedWrites, RtnModuleXp) { SweepEngine(Engine::kRtnModule, kXp); }
TEST(LegacyFailedWrites, RtnModule95) { SweepEngine(Engine::kRtnModule, k95); }
TEST(LegacyFailedWrites, RtnModule98) { SweepEngine(Engine::kRtnModule, k98); }
TEST(LegacyFailedWrites, ZgbNt4) { SweepEngine(Engine::kZgb, kNt4); }
TEST(LegacyFailedWrites, ZgbNt2000) { SweepEngine(Engine::kZgb, k2000); }
TEST(LegacyFailedWrites, ZgbXp) { SweepEngine(Engine::kZgb, kXp); }
TEST(LegacyFailedWrites, Zgb95) { SweepEngine(Engine::kZgb, k95); }
TEST(LegacyFailedWrites, Zgb98) { SweepEngine(Engine::kZgb, k98); }
// The refusals run once for each system family and choose their engines from their own table.
TEST(LegacyFailedWrites, RefusalsNt) { SweepRefusals(true); }
TEST(LegacyFailedWrites, Refusals95) { SweepRefusals(false); }
