// Records a client reads and writes back, on every legacy engine and system kind through the library's
// exports: written back unchanged, the whole stored state is byte for byte what it was; with one option of
// the device record changed, the other options read back as they were, the record read back is taken again
// unchanged, and setting it back restores the stored state. Job owners are stored with the longest names each kind takes and with names longer than
// the engine's write keeps. Each case counts what it reached: answered success with at least one store write,
// and for a one-field change the changed item read back and stored; a case that reaches nothing without a row
// of kNoReach fails, as does a row whose case reaches the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/machine/journal.h"
#include "platform/spool/winspool.h"
#include "platform/testing/store_snapshot.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/old_printers.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/rtn_fax_sendlist.h"
#include "settingslib/legacy/tests/legacy_machine.h"
#include "settingslib/legacy/veld/veld_owner.h"

extern "C" {
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_DestroyDevice(DeviceInfo*);
int qvPAPI_SetDefaultPrinter(ApiHandle*, int);
int qvPAPI_SetEX(ApiHandle*, const char*);
int qvPAPI_Get(ApiHandle*, DriverInfoRecord*);
int qvPAPI_SetDevmodeInfo(ApiHandle*, const DEVMODEA*);
int qvPAPI_SetDevmodeInfo_RTN(ApiHandle*, const DEVMODEA*);
int qvPAPI_SetDevmodeInfo_ZGB2(ApiHandle*, const DEVMODEA*);
int qvPAPI_GetJobOwner(const char*, int*, char*, DWORD);
int qvPAPI_SetJobOwner(const char*, int, const char*, DWORD);
int qvPAPI_GetUserNameAuthority(const char*, LONG*, DWORD);
int qvPAPI_SetUserNameAuthority(const char*, LONG, DWORD);
int qvPAPI_GetPaperMargin(ApiHandle*, const char*, SHORT*);
int qvPAPI_SetPaperMargin(ApiHandle*, const char*);
int qvPAPI_GetHeaderFooter(ApiHandle*, void*);
int qvPAPI_SetHeaderFooter(ApiHandle*, void*);
}

namespace {

using legacytest::Engine;
using legacytest::LegacyMachine;
using plat::testing::StoreSnapshot;

constexpr DWORD kLogs = kLogError | kLogWarning;

// One engine on one system kind, with another RTN driver when given.
struct Row {
  Engine engine;
  bool nt;
  const legacytest::RtnDriver* other = nullptr;
  const char* version = nullptr;  // "NT 4", "2000", "95"; none: XP or 98
  plat::MachineInfo System() const {
    const std::string v = version ? version : "";
    if (nt) return v == "NT 4" ? legacytest::System(2, 4, 0) : v == "2000" ? legacytest::System(2, 5, 0) : rtntest::Xp();
    return v == "95" ? legacytest::System(1, 4, 0) : rtntest::Win98();
  }
};

// A driver of class 0, which keeps job owners of at most 25 characters.
constexpr legacytest::RtnDriver kClass0{"RTN Page 7700", "rtnpg0.dll", "1.3.0"};

std::string Label(const Row& r) {
  return std::string(legacytest::Name(r.engine)) + (r.version ? std::string(" ") + r.version : r.nt ? " NT" : " 95") +
         (r.other ? std::string(" ") + r.other->name : "");
}

// ---- reach

// Cases that answer success and store nothing, or answer failure, each with why. An empty engine list or
// system names every one; "NT" and "9x" name a system family, else the row's version ("NT 4", "2000", "95"; XP
// and 98 as "XP" and "98"). A name ending in "*" names every case it begins; with words, the option words of
// the device record. A row names the RTN driver of class 0 alone, or the engines' own drivers alone.
struct NoReach {
  const char* what;
  std::vector<Engine> engines;
  const char* systems;
  const char* why;
  std::vector<int> words = {};
  bool class0 = false;
};

const std::vector<Engine> kAll{};
const std::vector<Engine> kRtnOwn{Engine::kRtn, Engine::kRtnFax};
constexpr const char* kNotTaken = "reported by the engine's read, not taken by its write: nothing is stored";
constexpr const char* kChecked = "the engine's checks refuse the change on the fixture's printer, which lacks the option";
constexpr const char* kTwinHolds =
    "the first of two words one option bit fills: the second, as read, holds, so the change alone stores nothing";
const NoReach kNoReach[] = {
    // Device record: option words.
    {"device record word", {Engine::kRtn}, "", kChecked, {272, 290, 296, 328}},
    {"device record word", {Engine::kRtn}, "", kNotTaken, {278, 288, 294, 320, 374, 396, 398}},
    {"device record word", {Engine::kRtn}, "", kTwinHolds, {270, 286, 314}},
    {"device record word", {Engine::kRtn}, "", kNotTaken, {278, 294, 320, 380}, true},
    {"device record word", {Engine::kRtn}, "", kTwinHolds, {270, 286}, true},
    {"device record word", {Engine::kRtnFax}, "", kChecked, {328}},
    {"device record word", {Engine::kRtnFax}, "", kNotTaken,
     {276, 278, 284, 286, 288, 290, 294, 296, 298, 320, 340, 374, 380, 396, 398}},
    {"device record word", {Engine::kRtnFax}, "", kTwinHolds, {270, 314}},
    {"device record word", {Engine::kRtnModule}, "", "the module keeps the options in its own store; the record's word is not taken",
     {276, 278, 284, 286, 294, 296, 298, 300, 302, 314, 316, 318, 358, 360, 374, 376, 380, 386, 394, 396, 404, 406}},
    {"device record word", {Engine::kRtnModule}, "", kTwinHolds, {270}},
    {"device record word", {Engine::kVeld}, "", kChecked, {270, 272, 284, 286, 288, 290}},
    {"device record word", {Engine::kVeld}, "NT", kChecked, {264}},
    {"device record word", {Engine::kVeld}, "NT", kNotTaken, {268}},
    {"device record word", {Engine::kZgb}, "", kChecked, {310, 312, 412}},
    {"device record word", {Engine::kZgb}, "", kNotTaken,
     {270, 278, 290, 294, 302, 304, 314, 316, 318, 328, 374, 398, 414}},
    {"device record word", {Engine::kZgb}, "NT", kNotTaken, {342}},
    // Job owners: the kinds each driver keeps.
    {"job owner of kind 0*", kRtnOwn, "", "the driver class keeps owners of kinds 1 and 2 (and 5 on NT) only"},
    {"job owner of kind 3*", kRtnOwn, "", "the driver class keeps owners of kinds 1 and 2 (and 5 on NT) only"},
    {"job owner of kind 4*", kRtnOwn, "", "the driver class keeps owners of kinds 1 and 2 (and 5 on NT) only"},
    {"job owner of kind 5*", kRtnOwn, "9x", "kind 5 is kept on NT only"},
    {"job owner of kind 6*", {Engine::kRtn, Engine::kRtnFax, Engine::kVeld}, "", "no such kind"},
    {"job owner of kind 3*", {Engine::kRtn}, "", "the layouts of class 0 keep no owner of the later kinds", {}, true},
    {"job owner of kind 4*", {Engine::kRtn}, "", "the layouts of class 0 keep no owner of the later kinds", {}, true},
    {"job owner of kind 5*", {Engine::kRtn}, "", "the layouts of class 0 keep no owner of the later kinds", {}, true},
    {"job owner of kind 6*", {Engine::kRtn}, "", "no such kind", {}, true},
    {"job owner of kind 0*", {Engine::kZgb}, "", "the engine keeps owner modes 1 and 2 only"},
    {"job owner of kind 3*", {Engine::kZgb}, "", "the engine keeps owner modes 1 and 2 only"},
    {"job owner of kind 4*", {Engine::kZgb}, "", "the engine keeps owner modes 1 and 2 only"},
    {"job owner of kind 5*", {Engine::kZgb}, "", "the engine keeps owner modes 1 and 2 only"},
    {"job owner of kind 6*", {Engine::kZgb}, "", "the engine keeps owner modes 1 and 2 only"},
    {"job owner of kind 5*", {Engine::kVeld}, "", "the engine keeps kinds 0 to 4 only"},
    {"job owner of kind 2, a name of 25", {Engine::kVeld}, "", "a name of kind 2 longer than 24 characters is refused"},
    {"job owner of kind 2, a name of 32", {Engine::kVeld}, "", "a name of kind 2 longer than 24 characters is refused"},
    {"job owner of kind 4, a name of 16", {Engine::kVeld}, "", "a name of kind 4 longer than 15 characters is refused"},
    {"job owner of kind 4, a name of 24", {Engine::kVeld}, "", "a name of kind 4 longer than 15 characters is refused"},
    {"job owner of kind 4, a name of 25", {Engine::kVeld}, "", "a name of kind 4 longer than 15 characters is refused"},
    {"job owner of kind 4, a name of 32", {Engine::kVeld}, "", "a name of kind 4 longer than 15 characters is refused"},
    // A kind that keeps no name: after its first name, another one stores nothing.
    {"job owner of kind 0, a name of 1*", {Engine::kVeld}, "9x", "the kind keeps no name, and it was stored already"},
    {"job owner of kind 0, a name of 2*", {Engine::kVeld}, "9x", "the kind keeps no name"},
    {"job owner of kind 0, a name of 3*", {Engine::kVeld}, "9x", "the kind keeps no name"},
    {"job owner of kind 0, a name of 16", {Engine::kRtnModule}, "", "the kind keeps no name"},
    {"job owner of kind 0, a name of 2*", {Engine::kRtnModule}, "", "the kind keeps no name"},
    {"job owner of kind 0, a name of 3*", {Engine::kRtnModule}, "", "the kind keeps no name"},
    {"job owner of kind 1, a name of 16", {Engine::kVeld}, "9x", "the kind keeps no name"},
    {"job owner of kind 1, a name of 2*", {Engine::kVeld}, "9x", "the kind keeps no name"},
    {"job owner of kind 1, a name of 3*", {Engine::kVeld}, "9x", "the kind keeps no name"},
    {"job owner of kind 1, a name of 16", {Engine::kRtnModule}, "", "the kind keeps no name"},
    {"job owner of kind 1, a name of 2*", {Engine::kRtnModule}, "", "the kind keeps no name"},
    {"job owner of kind 1, a name of 3*", {Engine::kRtnModule}, "", "the kind keeps no name"},
    {"job owner of kind 3, a name of 16", {Engine::kVeld}, "9x", "the kind keeps no name"},
    {"job owner of kind 3, a name of 2*", {Engine::kVeld}, "9x", "the kind keeps no name"},
    {"job owner of kind 3, a name of 3*", {Engine::kVeld}, "9x", "the kind keeps no name"},
    {"job owner of kind 3, a name of 16", {Engine::kRtnModule}, "", "the kind keeps no name"},
    {"job owner of kind 3, a name of 2*", {Engine::kRtnModule}, "", "the kind keeps no name"},
    {"job owner of kind 3, a name of 3*", {Engine::kRtnModule}, "", "the kind keeps no name"},
    // Records of a handle.
    {"settings set back and committed", {Engine::kRtnModule}, "9x",
     "the module hands out its device mode in the NT form only: the settings are refused"},
    {"header and footer set back and committed", {Engine::kVeld, Engine::kRtn, Engine::kRtnFax, Engine::kZgb}, "",
     "the legacy engines keep the header and footer in the handle only: a new handle hands out none"},
    {"header and footer set back and committed", {Engine::kRtn}, "",
     "the legacy engines keep the header and footer in the handle only: a new handle hands out none", {}, true},
    {"header and footer set back and committed", {Engine::kRtnModule}, "9x",
     "the module hands out its device mode in the NT form only: the commit is refused"},
    {"paper margins set back as read, some stored", kRtnOwn, "",
     "margins the registry and the device mode both hold store nothing"},
    {"paper margins set back as read, none stored", {Engine::kRtn}, "",
     "the class-0 driver reads no margins while none are stored", {}, true},
    {"paper margins set back as read, none stored", {Engine::kRtnModule}, "", "refused on the module-served printer"},
};

std::string SystemOf(const Row& r) { return r.version ? r.version : r.nt ? "XP" : "98"; }

bool Names(const NoReach& n, const Row& r, const std::string& what) {
  const std::string w = n.what;
  if (n.class0 != (r.other != nullptr)) return false;
  if (!n.words.empty()) {
    if (what.rfind(w + " ", 0) != 0) return false;
    const int at = std::stoi(what.substr(w.size() + 1));
    if (std::find(n.words.begin(), n.words.end(), at) == n.words.end()) return false;
  } else if (!(w.back() == '*' ? what.rfind(w.substr(0, w.size() - 1), 0) == 0 : what == w)) {
    return false;
  }
  if (!n.engines.empty() && std::find(n.engines.begin(), n.engines.end(), r.engine) == n.engines.end()) return false;
  const std::string on = n.systems;
  return on.empty() || on == SystemOf(r) || (on == "NT" && r.nt) || (on == "9x" && !r.nt);
}

// What the cases of one shard reached.
struct Reach {
  explicit Reach(const Row& r) : row(r) {}
  Row row;
  int cases = 0, reached = 0, named = 0;
  std::string report;
  // One case: its answer, the store writes of its call and, for a one-field change, whether the changed item
  // reads back and is stored.
  void Case(const std::string& what, bool answered, int writes, bool item = true) {
    const NoReach* by = nullptr;
    for (const NoReach& n : kNoReach)
      if (Names(n, row, what)) by = &n;
    const bool reach = answered && writes > 0 && item;
    ++cases;
    reached += reach;
    named += by != nullptr;
    if (!reach && !by)
      report += what + ": " +
                (!answered ? "answers failure" : writes == 0 ? "stores nothing" : "does not store the changed item") +
                " and no row names why\n";
    if (reach && by) report += what + ": reaches the store, yet a row says it does not\n";
  }
};

// The call's answer, its store writes counted into `writes`.
template <class Call>
auto Counted(int& writes, Call call) {
  plat::testing::CountStoreWrites();
  const auto answer = call();
  writes = plat::testing::StoreWritesCounted();
  return answer;
}

struct Machine {
  Row row;
  LegacyMachine m;
  explicit Machine(const Row& r)
      : row(r), m(r.engine, r.System(), 0, r.engine == Engine::kRtnModule ? legacytest::ModuleStore() : nlohmann::json::object(), r.other) {
    SetDefaultPrinterA("P");
    Settle(r.nt, r.engine != Engine::kVeld);
    if (r.engine == Engine::kVeld && !r.nt) {  // the Windows 95 driver's owner record; bytes after names not theirs
      std::vector<BYTE> record(kVeldPrivateEnvSize, 0x11);
      std::memset(record.data() + 4, 0, 2);
      HANDLE p = nullptr;
      PRINTER_DEFAULTSA all{nullptr, nullptr, PRINTER_ALL_ACCESS};
      EXPECT_TRUE(OpenPrinterA(const_cast<char*>("P"), &p, &all));
      SetPrinterDataA(p, "PrivateEnv", REG_BINARY, record.data(), static_cast<DWORD>(record.size()));
      ClosePrinter(p);
    }
    if (r.engine == Engine::kRtnModule) {  // the module's store as the module saves it
      DdmDllBinding b;
      EXPECT_TRUE(BindDdmDll(&b) && DdmOpen(&b, "P", 1) && DdmSaveAndClose(&b));
      UnbindDdmDll(&b);
    }
    // The ZGB engine fits the default device mode to the options the record reads as absent (a duplex set
    // without the unit), whatever changed: once written, the printer is as the engine keeps it.
    if (r.engine == Engine::kZgb) {
      auto device = [&] {
        DeviceInfo* info = m.createDevice()("P", kLogs);
        EXPECT_EQ(m.setDevice()(info), 1);
        qvPAPI_DestroyDevice(info);
      };
      device();
      if (!r.nt) {  // the fixture's default of the Windows 95 form, in the spooler's form once committed
        EXPECT_EQ(SettingsBack(), 1);
        device();
        UserDefaultFromRegistry();
      }
    }
  }
  // Windows 95: the spooler hands out the default device mode the driver keeps in the printer key.
  static void UserDefaultFromRegistry() {
    HKEY k = nullptr;
    std::vector<BYTE> dm(20000);
    DWORD size = static_cast<DWORD>(dm.size()), type = 0;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, LegacyPrinterKey("P", false).c_str(), 0, KEY_READ, &k), ERROR_SUCCESS);
    ASSERT_EQ(RegQueryValueExA(k, "Default DevMode", nullptr, &type, dm.data(), &size), ERROR_SUCCESS);
    RegCloseKey(k);
    HANDLE p = nullptr;
    PRINTER_DEFAULTSA all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterA(const_cast<char*>("P"), &p, &all));
    PRINTER_INFO_9A user{reinterpret_cast<DEVMODEA*>(dm.data())};
    EXPECT_TRUE(SetPrinterA(p, 9, reinterpret_cast<BYTE*>(&user), 0));
    ClosePrinter(p);
  }
  // The settings as the handle reads them (its device mode), set back and committed: the commit's answer.
  int SettingsBack() const {
    ApiHandle* h = m.create()(nullptr, "P", kLogs);
    EXPECT_NE(h, nullptr);
    if (!h) return -1;
    DriverInfoRecord record{};
    EXPECT_EQ(qvPAPI_Get(h, &record), 1);
    int answer = -1;
    if (record.devmode) {
      const auto* dm = static_cast<const DEVMODEA*>(record.devmode);
      const BYTE* p = static_cast<const BYTE*>(record.devmode);
      std::vector<BYTE> copy(p, p + dm->dmSize + dm->dmDriverExtra);
      auto set = row.engine == Engine::kVeld  ? qvPAPI_SetDevmodeInfo
                 : row.engine == Engine::kZgb ? qvPAPI_SetDevmodeInfo_ZGB2
                                              : qvPAPI_SetDevmodeInfo_RTN;
      EXPECT_EQ(set(h, reinterpret_cast<const DEVMODEA*>(copy.data())), 1);
      answer = qvPAPI_SetDefaultPrinter(h, 0);
    }
    qvPAPI_Destroy(h);
    return answer;
  }
  // The module keeps the job-owner kind it was given in the item it reads back.
  void ModuleKeepsOwnerKind() const {
    if (row.engine != Engine::kRtnModule) return;
    const auto file = m.rtn->m.folder() / "ddm" / (plat::EscapeName("P") + ".json");
    nlohmann::json store = plat::ReadJsonFile(file);
    store["values"]["1027"] = store["values"]["1026"];
    plat::WriteJsonFileAtomic(file, store);
  }
  // A job owner of kind 2 with a name of 32 characters, as the driver itself stores it: the name the engine
  // keeps (25 characters) made longer in the stored printer data.
  void StoreLongOwner() const {
    if (!row.other) return;
    const std::string kept = "thirty-two-characters-of-", rest = "a-name1";
    ASSERT_EQ(qvPAPI_SetJobOwner("P", 2, kept.c_str(), kLogs), 1);
    auto encode = [&](const std::string& t) {
      std::vector<BYTE> out;
      for (char c : t) {
        out.push_back(static_cast<BYTE>(c));
        if (row.nt) out.push_back(0);
      }
      return out;
    };
    const std::vector<BYTE> name = encode(kept), more = encode(rest);
    const std::string printer = LegacyPrinterKey("P", row.nt), data = printer + "\\PrinterDriverData";
    const std::pair<std::string, std::string> places[] = {
        {data, "PrinterData1"}, {data, "PrinterData2"}, {data, "PrinterData3"}, {printer, "Default DevMode"}};
    bool found = false;
    for (const auto& [key, value] : places) {
      HKEY k = nullptr;
      if (found || RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_ALL_ACCESS, &k) != ERROR_SUCCESS) continue;
      std::vector<BYTE> bytes(20000);
      DWORD size = static_cast<DWORD>(bytes.size()), type = 0;
      if (RegQueryValueExA(k, value.c_str(), nullptr, &type, bytes.data(), &size) == ERROR_SUCCESS) {
        bytes.resize(size);
        auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
        if (at != bytes.end() && bytes.end() - at >= static_cast<std::ptrdiff_t>(name.size() + more.size())) {
          std::copy(more.begin(), more.end(), at + static_cast<std::ptrdiff_t>(name.size()));
          RegSetValueExA(k, value.c_str(), 0, type, bytes.data(), size);
          found = true;
        }
      }
      RegCloseKey(k);
    }
    ASSERT_TRUE(found);
  }
  // The printer as one in use has it: its default device mode stored for the printer and for the user, and
  // the driver data the RTN and ZGB engines keep in registry values written untyped, as they write them.
  static void Settle(bool nt, bool untyped) {
    HANDLE p = nullptr;
    PRINTER_DEFAULTSA all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterA(const_cast<char*>("P"), &p, &all));
    DWORD need = 0;
    GetPrinterA(p, 2, nullptr, 0, &need);
    std::vector<BYTE> info(need);
    ASSERT_TRUE(GetPrinterA(p, 2, info.data(), need, &need));
    auto* two = reinterpret_cast<PRINTER_INFO_2A*>(info.data());
    std::vector<BYTE> dm(static_cast<size_t>(DocumentPropertiesA(nullptr, p, const_cast<char*>("P"), nullptr, nullptr, 0)));
    ASSERT_FALSE(dm.empty());
    ASSERT_GE(DocumentPropertiesA(nullptr, p, const_cast<char*>("P"), reinterpret_cast<DEVMODEA*>(dm.data()), nullptr,
                                  DM_OUT_BUFFER), 0);
    two->pDevMode = reinterpret_cast<DEVMODEA*>(dm.data());
    // (The RTN and ZGB drivers of Windows 95 keep their own default in the printer key.)
    if (nt || !untyped) {
      EXPECT_TRUE(SetPrinterA(p, 2, info.data(), 0));
    }
    PRINTER_INFO_9A user{reinterpret_cast<DEVMODEA*>(dm.data())};
    EXPECT_TRUE(SetPrinterA(p, 9, reinterpret_cast<BYTE*>(&user), 0));
    ClosePrinter(p);
    if (!untyped) return;
    const std::string key = LegacyPrinterKey("P", nt);
    Untyped(key + "\\PrinterDriverData", "PrinterData");
    if (!nt) Untyped(key, "Default DevMode");
  }
  // The values of `key` whose names begin with `prefix`, written again as REG_NONE.
  static void Untyped(const std::string& key, const std::string& prefix) {
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_ALL_ACCESS, &k) != ERROR_SUCCESS) return;
    std::vector<std::pair<std::string, std::vector<BYTE>>> values;
    for (DWORD i = 0;; ++i) {
      char name[256] = {};
      DWORD nameLen = sizeof name, type = 0, size = 0;
      if (RegEnumValueA(k, i, name, &nameLen, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
      if (std::string(name).rfind(prefix, 0) != 0 || type != REG_BINARY) continue;
      std::vector<BYTE> bytes(size);
      RegQueryValueExA(k, name, nullptr, &type, bytes.data(), &size);
      values.emplace_back(name, bytes);
    }
    for (const auto& [name, bytes] : values)
      RegSetValueExA(k, name.c_str(), 0, REG_NONE, bytes.data(), static_cast<DWORD>(bytes.size()));
    RegCloseKey(k);
  }
};

// ---- the device record

// Offsets of the record's 16-bit option fields.
struct Range {
  size_t first, last;
};
constexpr Range kOptionWords[] = {{262, 414}, {764, 772}, {856, 862}, {872, 1030}};

// Option fields an engine reads from one stored value: a change of one reads back in both.
struct Twins {
  size_t a, b;
};
constexpr Twins kVeldTwins[] = {{270, 272}, {284, 286}};
constexpr Twins kRtnTwins[] = {{270, 272}, {284, 286}, {314, 316}};
constexpr Twins kZgbTwins[] = {{270, 272}, {302, 314}, {316, 318}};
bool AreTwins(Engine e, size_t a, size_t b) {
  const std::span<const Twins> twins = e == Engine::kVeld ? std::span<const Twins>(kVeldTwins)
                                       : e == Engine::kZgb ? std::span<const Twins>(kZgbTwins)
                                                           : std::span<const Twins>(kRtnTwins);
  for (const Twins& t : twins)
    if ((t.a == a && t.b == b) || (t.a == b && t.b == a)) return true;
  return false;
}

SHORT WordAt(const std::vector<BYTE>& r, size_t at) {
  SHORT v = 0;
  std::memcpy(&v, r.data() + at, 2);
  return v;
}

// The stored state is `before`; else it is put back, so that the next change starts from it.
void Unchanged(const StoreSnapshot& before, const char* what) {
  const std::string diff = StoreSnapshot::Take().DiffFrom(before);
  EXPECT_EQ(diff, "") << what;
  if (!diff.empty()) before.Restore();
}

bool ReadDevice(const LegacyMachine& m, std::vector<BYTE>& out) {
  DeviceInfo* info = m.createDevice()("P", kLogs);
  if (!info) return false;
  const BYTE* p = reinterpret_cast<const BYTE*>(info);
  out.assign(p, p + sizeof *info);
  qvPAPI_DestroyDevice(info);
  return true;
}

// The record read, changed and written back: the write's answer, -1 when nothing was read.
int WriteDevice(const LegacyMachine& m, const std::function<void(BYTE*)>& change = {}) {
  DeviceInfo* info = m.createDevice()("P", kLogs);
  if (!info) return -1;
  if (change) change(reinterpret_cast<BYTE*>(info));
  const int answer = m.setDevice()(info);
  qvPAPI_DestroyDevice(info);
  return answer;
}

void DeviceRecord(const Row& row, Reach& reach) {
  Machine x(row);
  SCOPED_TRACE(Label(row) + ", device record");
  std::vector<BYTE> read;
  ASSERT_TRUE(ReadDevice(x.m, read));
  const StoreSnapshot before = StoreSnapshot::Take();
  int writes = 0;
  const int unchanged = Counted(writes, [&] { return WriteDevice(x.m); });
  EXPECT_EQ(unchanged, 1);
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "") << "written back unchanged";
  reach.Case("device record written back unchanged", unchanged == 1, writes);
  int changed = 0;
  for (const Range& range : kOptionWords)
    for (size_t at = range.first; at <= range.last; at += 2) {
      const SHORT was = WordAt(read, at);
      if (was == 0) continue;
      const std::vector<SHORT> tries = was == 1 ? std::vector<SHORT>{2} : was == 2 ? std::vector<SHORT>{1}
                                                : std::vector<SHORT>{SHORT(was + 1), SHORT(was - 1)};
      bool answered = false, item = false;
      int wordWrites = 0;
      for (SHORT fresh : tries) {
        SCOPED_TRACE("word at " + std::to_string(at) + " from " + std::to_string(was) + " to " + std::to_string(fresh));
        if (Counted(wordWrites, [&] { return WriteDevice(x.m, [&](BYTE* r) { std::memcpy(r + at, &fresh, 2); }); }) !=
            1) {
          Unchanged(before, "refused");
          continue;
        }
        answered = true;
        const StoreSnapshot afterChange = StoreSnapshot::Take();
        const bool stored = !afterChange.DiffFrom(before).empty();
        std::vector<BYTE> again;
        ASSERT_TRUE(ReadDevice(x.m, again));
        // The record read back is taken again as it is, and changes nothing.
        EXPECT_EQ(WriteDevice(x.m), 1) << "the record read back after the change, written back unchanged";
        EXPECT_EQ(StoreSnapshot::Take().DiffFrom(afterChange), "") << "the record read back, written back unchanged";
        // Set back: the options that read back changed, as they were read first.
        std::string others;
        std::vector<size_t> moved;
        for (const Range& r : kOptionWords)
          for (size_t b = r.first; b <= r.last; b += 2)
            if (WordAt(again, b) != WordAt(read, b)) {
              moved.push_back(b);
              if (b != at && !AreTwins(row.engine, at, b))
                others += " " + std::to_string(b) + ":" + std::to_string(WordAt(read, b)) + "->" +
                          std::to_string(WordAt(again, b));
            }
        EXPECT_EQ(others, "") << "other options read back changed";
        EXPECT_EQ(WriteDevice(x.m,
                              [&](BYTE* r) {
                                for (size_t b : moved) std::memcpy(r + b, read.data() + b, 2);
                              }),
                  1);
        Unchanged(before, "set back");
        if (WordAt(again, at) == fresh) {
          ++changed;
          item = stored;
          break;
        }
      }
      reach.Case("device record word " + std::to_string(at), answered, wordWrites, item);
    }
  std::printf("%s: %d options changed and set back\n", Label(row).c_str(), changed);
}

// ---- the job owner

// Names of the longest lengths the engines take: 15 and 16 for the short kinds, 24, 25 and 32.
const char* const kOwnerNames[] = {"fifteen-chars-1", "sixteen-chars-12", "twenty-four-characters-1",
                                   "twenty-five-characters-12", "thirty-two-characters-of-a-name1"};

void JobOwner(const Row& row, Reach& reach) {
  Machine x(row);
  int set = 0;
  auto read = [&](int* kind, char (&name)[64]) {
    *kind = -1;
    std::memset(name, 0, sizeof name);
    return qvPAPI_GetJobOwner("P", kind, name, kLogs) == 1;
  };
  {  // The owner as the driver stored it, with a name longer than some writes keep.
    SCOPED_TRACE(Label(row) + ", job owner as stored");
    x.StoreLongOwner();
    const StoreSnapshot before = StoreSnapshot::Take();
    int kind = -1, writes = 0, answer = 0;
    char got[64];
    if (read(&kind, got)) {
      answer = Counted(writes, [&] { return qvPAPI_SetJobOwner("P", kind, got, kLogs); });
      EXPECT_EQ(answer, 1) << kind << " " << got;
      EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "") << "set back as read: " << kind << " " << got;
    }
    reach.Case("job owner as stored, set back as read", answer == 1, writes);
  }
  for (int kind = 0; kind <= 6; ++kind)
    for (const char* name : kOwnerNames) {
      const std::string what = "job owner of kind " + std::to_string(kind) + ", a name of " +
                               std::to_string(std::strlen(name));
      SCOPED_TRACE(Label(row) + ", " + what);
      int readKind = -1, writes = 0;
      char got[64];
      const StoreSnapshot was = StoreSnapshot::Take();
      if (Counted(writes, [&] { return qvPAPI_SetJobOwner("P", kind, name, kLogs); }) != 1) {
        reach.Case(what, false, writes);
        continue;
      }
      const bool stored = !StoreSnapshot::Take().DiffFrom(was).empty();
      x.ModuleKeepsOwnerKind();
      ++set;
      ASSERT_TRUE(read(&readKind, got));
      EXPECT_EQ(readKind, kind);
      reach.Case(what, true, writes, stored && readKind == kind);
      // A name of kind 2 reads back as far as the read hands it out.
      const std::string text = got;
      if (kind == 2) {
        EXPECT_TRUE(!text.empty() && std::string(name).rfind(text, 0) == 0) << "read back: \"" << text << "\"";
      }
      const StoreSnapshot before = StoreSnapshot::Take();
      const int back = Counted(writes, [&] { return qvPAPI_SetJobOwner("P", readKind, got, kLogs); });
      EXPECT_EQ(back, 1);
      EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "") << "set back as read: " << readKind << " " << got;
      reach.Case("set back as read: " + what, back == 1, writes);
    }
  std::printf("%s: %d job owners set back\n", Label(row).c_str(), set);
}

// ---- records of a handle

struct Handle {
  ApiHandle* h;
  explicit Handle(const LegacyMachine& m) : h(m.create()(nullptr, "P", kLogs)) {}
  ~Handle() {
    if (h) qvPAPI_Destroy(h);
  }
};

// The module double hands out its device mode in the NT form only: on Windows 95 the module refuses the
// settings, and the commit fails (leaving the stored state as well).
int Commits(const Row& row) { return row.engine == Engine::kRtnModule && !row.nt ? 0 : 1; }

void Settings(const Row& row, Reach& reach) {
  Machine x(row);
  SCOPED_TRACE(Label(row) + ", settings");
  const StoreSnapshot before = StoreSnapshot::Take();
  int writes = 0;
  const int answer = Counted(writes, [&] { return x.SettingsBack(); });
  EXPECT_EQ(answer, Commits(row));
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
  reach.Case("settings set back and committed", answer == 1, writes);
}

void HeaderFooter(const Row& row, Reach& reach) {
  Machine x(row);
  SCOPED_TRACE(Label(row) + ", header and footer");
  const StoreSnapshot before = StoreSnapshot::Take();
  {
    Handle a(x.m);
    ASSERT_NE(a.h, nullptr);
    BYTE record[212] = {};
    int writes = 0;
    if (qvPAPI_GetHeaderFooter(a.h, record) != 1) {
      reach.Case("header and footer set back and committed", false, 0);
      return;
    }
    const int answer = Counted(writes, [&] {
      qvPAPI_SetHeaderFooter(a.h, record);
      return qvPAPI_SetDefaultPrinter(a.h, 0);
    });
    EXPECT_EQ(answer, Commits(row));
    reach.Case("header and footer set back and committed", answer == 1, writes);
    BYTE again[212] = {};
    ASSERT_EQ(qvPAPI_GetHeaderFooter(a.h, again), 1);
    EXPECT_EQ(std::memcmp(again, record, sizeof again), 0);
  }
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
}

void PaperMargins(const Row& row, Reach& reach) {
  if (!legacytest::IsRtn(row.engine)) return;
  Machine x(row);
  SCOPED_TRACE(Label(row) + ", paper margins");
  for (bool stored : {false, true}) {
    const std::string on = stored ? ", some stored" : ", none stored";
    SCOPED_TRACE(on);
    Handle a(x.m);
    ASSERT_NE(a.h, nullptr);
    if (stored && qvPAPI_SetPaperMargin(a.h, "10,20,30,40,A4") != 1) {
      reach.Case("paper margins set" + on, false, 0);
      return;
    }
    const StoreSnapshot before = StoreSnapshot::Take();
    SHORT answer[5] = {};
    if (qvPAPI_GetPaperMargin(a.h, "A4", answer) != 1) {
      EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "") << "refused";
      reach.Case("paper margins set back as read" + on, false, 0);
      return;
    }
    // The text gives the record's fourth, third, first and second margin, then the paper.
    const std::string text = std::to_string(answer[4]) + "," + std::to_string(answer[3]) + "," +
                             std::to_string(answer[1]) + "," + std::to_string(answer[2]) + ",A4";
    int writes = 0;
    const int back = Counted(writes, [&] { return qvPAPI_SetPaperMargin(a.h, text.c_str()); });
    EXPECT_EQ(back, 1);
    // Margins the registry and the device mode both hold store nothing; the margins the device mode answers
    // with for a paper the registry lacks are stored for that paper.
    EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before).empty(), stored) << text;
    reach.Case("paper margins set back as read" + on, back == 1, writes);
    SHORT again[5] = {};
    ASSERT_EQ(qvPAPI_GetPaperMargin(a.h, "A4", again), 1);
    EXPECT_EQ(std::memcmp(again, answer, sizeof again), 0);
    // Other margins are stored.
    const int other = Counted(writes, [&] { return qvPAPI_SetPaperMargin(a.h, "12,22,32,42,A4"); });
    ASSERT_EQ(other, 1);
    ASSERT_EQ(qvPAPI_GetPaperMargin(a.h, "A4", again), 1);
    EXPECT_EQ(again[4], 12);
    const bool changed = !StoreSnapshot::Take().DiffFrom(before).empty();
    EXPECT_TRUE(changed);
    reach.Case("paper margins changed" + on, other == 1, writes, changed && again[4] == 12);
  }
}

void UserNameAuthority(const Row& row, Reach& reach) {
  if (row.engine != Engine::kVeld || !row.nt) return;
  Machine x(row);
  for (LONG value : {1, 0}) {  // each a change of what is stored
    const std::string what = "user-name authority " + std::to_string(value);
    SCOPED_TRACE(Label(row) + ", " + what);
    const StoreSnapshot was = StoreSnapshot::Take();
    int writes = 0;
    ASSERT_EQ(Counted(writes, [&] { return qvPAPI_SetUserNameAuthority("P", value, kLogs); }), 1);
    const bool stored = !StoreSnapshot::Take().DiffFrom(was).empty();
    const StoreSnapshot before = StoreSnapshot::Take();
    LONG read = 7;
    ASSERT_EQ(qvPAPI_GetUserNameAuthority("P", &read, kLogs), 1);
    EXPECT_EQ(read, value);
    reach.Case(what + " set", true, writes, stored && read == value);
    const int back = Counted(writes, [&] { return qvPAPI_SetUserNameAuthority("P", read, kLogs); });
    EXPECT_EQ(back, 1);
    EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
    reach.Case(what + " set back as read", back == 1, writes);
  }
}

void Sweep(const Row& row) {
  Reach reach(row);
  DeviceRecord(row, reach);
  JobOwner(row, reach);
  Settings(row, reach);
  HeaderFooter(row, reach);
  PaperMargins(row, reach);
  UserNameAuthority(row, reach);
  std::printf("%s: %d cases, %d reached, %d named as reaching nothing\n", Label(row).c_str(), reach.cases,
              reach.reached, reach.named);
  EXPECT_EQ(reach.report, "");
}

// ---- two clients

// What of the change from `start` to `byA` no longer holds in `now`, as "entry path" per member: each member of
// the stored state A changed (a JSON member, else the file), and of a hex text each byte A changed.
std::set<std::string> Undone(const StoreSnapshot& start, const StoreSnapshot& byA, const StoreSnapshot& now) {
  std::set<std::string> out;
  auto text = [](const StoreSnapshot& s, const std::string& entry) {
    auto it = s.files().find(entry);
    return it == s.files().end() ? std::string() : it->second;
  };
  auto hex = [](const nlohmann::json& j) {
    return j.is_string() && j.get<std::string>().size() % 2 == 0 &&
           j.get<std::string>().find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
  };
  std::vector<std::string> entries;
  for (const auto& [entry, bytes] : byA.files())
    if (text(start, entry) != bytes) entries.push_back(entry);
  for (const auto& [entry, bytes] : start.files())
    if (!byA.files().count(entry)) entries.push_back(entry);
  for (const std::string& entry : entries) {
    const std::string was = text(start, entry), mine = text(byA, entry), is = text(now, entry);
    const auto a = nlohmann::json::parse(was, nullptr, false), b = nlohmann::json::parse(mine, nullptr, false),
               c = nlohmann::json::parse(is, nullptr, false);
    if (a.is_discarded() || b.is_discarded() || c.is_discarded()) {
      if (is != mine) out.insert(entry);
      continue;
    }
    for (const auto& op : nlohmann::json::diff(a, b)) {
      const nlohmann::json::json_pointer at(op.value("path", std::string()));
      auto member = [&](const nlohmann::json& j) { return j.contains(at) ? j[at] : nlohmann::json(); };
      const nlohmann::json before = member(a), after = member(b), held = member(c);
      bool kept = held == after;
      if (!kept && hex(before) && hex(after) && hex(held)) {
        const std::string &x = before.get_ref<const std::string&>(), &y = after.get_ref<const std::string&>(),
                          &z = held.get_ref<const std::string&>();
        kept = x.size() == y.size() && z.size() == y.size();
        for (size_t i = 0; kept && i < y.size(); i += 2)
          if (x.compare(i, 2, y, i, 2) != 0 && y.compare(i, 2, z, i, 2) != 0) kept = false;
      }
      if (!kept) out.insert(entry + " " + at.to_string());
    }
  }
  return out;
}

// Setting strings client A commits through a handle.
const char* const kSettingsByA[] = {"Copies:3", "Orientation:Land", "Duplex:LongEdge", "Res:300", "Collate:Yes"};

// What a write made after A's change may undo too, and why: the fixture's printer driver has no 300 dpi, no
// collation and no duplex, and hands its default out without them; a device record without a duplex unit
// sets the default back to one-sided. Anything else undone by a fresh write is a loss.
const std::map<std::string, const char*> kUndoneByRule = {
    {"Res:300 (handle)", "the driver has no 300 dpi"},
    {"Collate:Yes (handle)", "the driver does not collate"},
    {"Duplex:LongEdge (handle)", "the driver has no duplex"},
    {"Duplex:LongEdge (record)", "the record has no duplex unit"},
};

// B's stale writes that answer failure, each with why, named as the rows of kNoReach name their cases ("record
// after " or "handle after ", then A's change). A refused write stores nothing; one no row names fails, as does
// a row whose write answers success.
const std::vector<NoReach> kStaleRefused = {
    {"handle after *", {Engine::kRtnModule}, "9x",
     "the module hands out its device mode in the NT form only: the commit is refused"},
};

// Client B reads its device record and makes a handle; client A changes one option, through its own record
// (each option word) or through a handle (its header and footer, or a setting string) and its commit; B writes
// its record back unchanged, then commits its handle unchanged: neither undoes any of A's change that the same
// write made after A's change leaves, and that write undoes nothing of it but by a rule named above. Counted: A's change stored (and,
// through the record, read back), and each of B's writes answering success.
void TwoClients(const Row& row) {
  Machine x(row);
  SCOPED_TRACE(Label(row) + ", two clients");
  std::vector<BYTE> read;
  ASSERT_TRUE(ReadDevice(x.m, read));
  const StoreSnapshot start = StoreSnapshot::Take();
  int tried = 0, stored = 0, records = 0, handles = 0;
  std::string lost, byFresh, refusals;
  // One change by A: whether it was stored; the store is as at the start again after.
  auto twoClients = [&](const std::string& what, const std::function<bool()>& byA) {
    DeviceInfo* b = x.m.createDevice()("P", kLogs);
    Handle hb(x.m);
    if (!b || !hb.h) {
      ADD_FAILURE() << what << ": B reads nothing";
      qvPAPI_DestroyDevice(b);
      return false;
    }
    const bool taken = byA() && !StoreSnapshot::Take().DiffFrom(start).empty();
    if (taken) {
      ++stored;
      const StoreSnapshot byAStored = StoreSnapshot::Take();
      // B's stale write undoes nothing of A's change that the same write, made after A's change, leaves.
      auto check = [&](const char* how, const std::function<int()>& fresh) {
        const std::set<std::string> stale = Undone(start, byAStored, StoreSnapshot::Take());
        byAStored.Restore();
        EXPECT_EQ(fresh(), 1) << what << ": a fresh " << how;
        const std::set<std::string> also = Undone(start, byAStored, StoreSnapshot::Take());
        std::string only;
        for (const std::string& m : stale)
          if (!also.count(m)) only += " " + m;
        EXPECT_EQ(only, "") << what << ": a stale " << how << " puts back what A stored";
        if (!only.empty()) lost += " " + what + " (" + how + ")";
        const std::string named = what + " (" + how + ")";
        const auto rule = kUndoneByRule.find(named);
        EXPECT_TRUE(also.empty() || rule != kUndoneByRule.end()) << what << ": a fresh " << how << " undoes A's change";
        if (!also.empty() && rule != kUndoneByRule.end()) byFresh += " " + named + " [" + rule->second + "]";
        byAStored.Restore();
      };
      // A stale write that fails leaves A's change as stored, and a row says why it fails.
      auto answered = [&](const char* how, bool ok) {
        const std::string named = std::string(how) + " after " + what;
        const NoReach* by = nullptr;
        for (const NoReach& n : kStaleRefused)
          if (Names(n, row, named)) by = &n;
        if (ok && by) refusals += named + ": answers success, yet a row says it fails\n";
        if (ok) return true;
        EXPECT_EQ(StoreSnapshot::Take().DiffFrom(byAStored), "") << named << ": a refused stale write stores nothing";
        if (!by) refusals += named + ": answers failure and no row names why\n";
        byAStored.Restore();
        return false;
      };
      if (answered("record", x.m.setDevice()(b) == 1)) {
        ++records;
        check("record", [&] { return WriteDevice(x.m); });
      }
      if (answered("handle", qvPAPI_SetDefaultPrinter(hb.h, 0) == 1)) {
        ++handles;
        check("handle", [&] {
          Handle fresh(x.m);
          return fresh.h ? qvPAPI_SetDefaultPrinter(fresh.h, 0) : 0;
        });
      }
    }
    qvPAPI_DestroyDevice(b);
    start.Restore();
    return taken;
  };
  for (const Range& range : kOptionWords)
    for (size_t at = range.first; at <= range.last; at += 2) {
      const SHORT was = WordAt(read, at);
      if (was == 0) continue;
      ++tried;
      const std::vector<SHORT> tries = was == 1 ? std::vector<SHORT>{2} : was == 2 ? std::vector<SHORT>{1}
                                                : std::vector<SHORT>{SHORT(was + 1), SHORT(was - 1)};
      for (SHORT fresh : tries)
        if (twoClients("word " + std::to_string(at) + " := " + std::to_string(fresh), [&] {
              std::vector<BYTE> again;
              return WriteDevice(x.m, [&](BYTE* r) { std::memcpy(r + at, &fresh, 2); }) == 1 &&
                     ReadDevice(x.m, again) && WordAt(again, at) == fresh;
            }))
          break;
    }
  ++tried;
  twoClients("header and footer", [&] {
    Handle a(x.m);
    HeaderFooterInfo hf{};
    if (!a.h || qvPAPI_GetHeaderFooter(a.h, &hf) != 1) return false;
    hf.size = hf.size == 10 ? 11 : 10;
    return qvPAPI_SetHeaderFooter(a.h, &hf) == 1 && qvPAPI_SetDefaultPrinter(a.h, 0) == 1;
  });
  for (const char* text : kSettingsByA) {
    ++tried;
    twoClients(text, [&] {
      Handle a(x.m);
      return a.h && qvPAPI_SetEX(a.h, text) == 1 && qvPAPI_SetDefaultPrinter(a.h, 0) == 1;
    });
  }
  std::printf("%s: two clients: %d changes tried, A's change stored on %d; a stale record written back on %d, a "
              "stale handle committed on %d\n",
              Label(row).c_str(), tried, stored, records, handles);
  if (!lost.empty()) std::printf("  put back:%s\n", lost.c_str());
  if (!byFresh.empty())
    std::printf("  undone by the same write made after A's change too, by rule:%s\n", byFresh.c_str());
  EXPECT_EQ(refusals, "");
  EXPECT_GT(stored, 0);
  EXPECT_GT(records + handles, 0);
}

// ---- two clients of the fax send list and senders

// The stored send list (over an empty book) and senders (in their stored form, by place).
struct FaxStored {
  std::vector<BYTE> book = std::vector<BYTE>(rtnfax::kBookSize, 0);
  std::vector<std::vector<BYTE>> senders;
};
FaxStored StoredFax(bool nt) {
  FaxStored out;
  EXPECT_EQ(RtnLoadFaxSendList("P", out.book.data(), nt), 1);
  HKEY k = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, rtnfax::kSenderKey, 0, KEY_READ, &k) != ERROR_SUCCESS) return out;
  for (int place = 1; place <= rtnfax::kMaxSenders; ++place) {
    std::vector<BYTE> record(nt ? rtnfax::kSenderSizeW : rtnfax::kSenderSize, 0);
    DWORD size = static_cast<DWORD>(record.size()), type = 0;
    if (RegQueryValueExA(k, ("RTN_FAX_SENDER" + std::to_string(place)).c_str(), nullptr, &type, record.data(), &size) !=
        ERROR_SUCCESS)
      break;
    out.senders.push_back(record);
  }
  RegCloseKey(k);
  return out;
}

// A text of a book, or of a stored sender (UTF-16 on NT).
std::string BookText(const FaxStored& f, size_t at, size_t width) {
  const char* p = reinterpret_cast<const char*>(f.book.data() + at);
  return std::string(p, strnlen(p, width));
}
std::string SenderText(const std::vector<BYTE>& record, size_t field, bool nt) {
  const rtnfax::SenderField& f = rtnfax::kSenderFields[field];
  std::string out;
  for (size_t i = 0; i < f.chars; ++i) {
    const BYTE c = nt ? record[f.offsetW + 2 * i] : record[f.offset + i];
    if (!c) break;
    out += static_cast<char>(c);
  }
  return out;
}

// A part of what is stored, shown.
using FaxPart = std::function<std::string(const FaxStored&, bool nt)>;
const FaxPart kTitle = [](const FaxStored& f, bool) { return BookText(f, rtnfax::kTitle, 41); };
const FaxPart kComment = [](const FaxStored& f, bool) { return BookText(f, rtnfax::kComment, 671); };
const FaxPart kDestinations = [](const FaxStored& f, bool) {
  SHORT count = 0;
  std::memcpy(&count, f.book.data() + rtnfax::kCount, 2);
  std::string out = std::to_string(count);
  for (SHORT i = 0; i < count && i < rtnfax::kMaxRecords; ++i) {
    const size_t at = rtnfax::kRecords + static_cast<size_t>(i) * rtnfax::kRecordSize;
    out += " " + BookText(f, at + rtnfax::rec::kNumber, 129) + "/" + BookText(f, at + rtnfax::rec::kName, 41);
  }
  return out;
};
// Text `field` (1 name, 3 telephone, 4 fax number) of the stored sender of that entry name.
FaxPart Sender(const char* entry, size_t field) {
  return [entry, field](const FaxStored& f, bool nt) {
    for (const std::vector<BYTE>& r : f.senders)
      if (SenderText(r, 0, nt) == entry) return SenderText(r, field, nt);
    return std::string("none");
  };
}
std::string Shown(const FaxStored& f, bool nt) {
  std::string out = "title \"" + kTitle(f, nt) + "\", comment \"" + kComment(f, nt) + "\", destinations " +
                    kDestinations(f, nt) + ", senders";
  for (const std::vector<BYTE>& r : f.senders)
    for (size_t field = 0; field < std::size(rtnfax::kSenderFields); ++field)
      out += (field ? "/" : " ") + SenderText(r, field, nt);
  return out;
}

// Client A's settings, committed, and the part of the store they change; then client B's.
struct FaxChange {
  const char* byA;
  FaxPart partOfA;
  const char* byB;
  FaxPart partOfB;
};
const FaxChange kFaxChanges[] = {
    {"FaxToName:Ann,FaxToNumber:\"0312[G3]\"", kDestinations, "FaxTitle:Bee", kTitle},
    {"FaxTitle:Quarter", kTitle, "FaxComment:Note", kComment},
    {"FaxComment:Note", kComment, "FaxToName:Bob,FaxToNumber:\"0399[G3]\"", kDestinations},
    {"FaxSendEntryName:Desk,FaxFromTelNum:0311", Sender("Desk", 3), "FaxSendEntryName:Desk,FaxFromFaxNum:0322",
     Sender("Desk", 4)},
    {"FaxSendEntryName:Desk,FaxFromName:Ann", Sender("Desk", 1), "FaxSendEntryName:Home,FaxFromName:Bob",
     Sender("Home", 1)},
};

// Client B makes a handle; client A changes a part of the send list or a sender and commits; B changes
// another part and commits its handle: A's part is stored as A left it, B's as B set it, and the whole list and
// senders as the same change by a handle made after A's commit leaves them. One client alone that names a
// stored sender by its entry name leaves the sender as stored. Counted: A's change stored, B's commits.
void FaxTwoClients(const Row& row) {
  Machine x(row);
  SCOPED_TRACE(Label(row) + ", two clients of the fax send list and senders");
  const StoreSnapshot start = StoreSnapshot::Take();
  int stored = 0, committed = 0;
  auto commit = [&](ApiHandle* h, const char* text) {
    return h && qvPAPI_SetEX(h, text) == 1 && qvPAPI_SetDefaultPrinter(h, 0) == 1;
  };
  for (const FaxChange& c : kFaxChanges) {
    SCOPED_TRACE(std::string(c.byA) + ", then " + c.byB);
    const FaxStored before = StoredFax(row.nt);
    {
      Handle b(x.m);
      bool byA = false;
      {
        Handle a(x.m);
        byA = commit(a.h, c.byA);
      }
      const FaxStored afterA = StoredFax(row.nt);
      if (!byA || c.partOfA(afterA, row.nt) == c.partOfA(before, row.nt)) {
        start.Restore();
        continue;
      }
      ++stored;
      const StoreSnapshot byAStored = StoreSnapshot::Take();
      ASSERT_TRUE(commit(b.h, c.byB)) << "B's commit";
      ++committed;
      const FaxStored stale = StoredFax(row.nt);
      EXPECT_EQ(c.partOfA(stale, row.nt), c.partOfA(afterA, row.nt)) << "A's change, after B's stale commit";
      EXPECT_NE(c.partOfB(stale, row.nt), c.partOfB(afterA, row.nt)) << "B's change";
      byAStored.Restore();
      {
        Handle fresh(x.m);
        ASSERT_TRUE(commit(fresh.h, c.byB)) << "a fresh commit of B's change";
      }
      EXPECT_EQ(Shown(stale, row.nt), Shown(StoredFax(row.nt), row.nt)) << "stale and fresh";
    }
    start.Restore();
  }
  // One client, then another: a stored sender named by its entry name alone is left as stored.
  {
    Handle a(x.m);
    if (commit(a.h, "FaxSendEntryName:Desk,FaxFromName:Ann,FaxFromTelNum:0311")) {
      const FaxStored was = StoredFax(row.nt);
      Handle b(x.m);
      EXPECT_TRUE(commit(b.h, "FaxSendEntryName:Desk"));
      EXPECT_EQ(Shown(StoredFax(row.nt), row.nt), Shown(was, row.nt)) << "the sender named alone";
    }
  }
  start.Restore();
  std::printf("%s: fax send list and senders, two clients: %zu changes tried, A's change stored on %d, B's stale "
              "handle committed on %d\n",
              Label(row).c_str(), std::size(kFaxChanges), stored, committed);
  if (row.engine == Engine::kRtnFax) {
    EXPECT_EQ(stored, static_cast<int>(std::size(kFaxChanges)));
  }
}

// One client: a handle's committed settings are what the next handle reads, also after the device record
// was written back unchanged. Counted: the commits that answered success.
void CommitReadBack(const Row& row) {
  Machine x(row);
  SCOPED_TRACE(Label(row) + ", commit read back");
  auto read = [&] {
    Handle c(x.m);
    DriverInfoRecord r{};
    if (!c.h || qvPAPI_Get(c.h, &r) != 1 || !r.devmode) return std::string("none");
    const auto* dm = static_cast<const DEVMODEA*>(r.devmode);
    return "orientation " + std::to_string(dm->dmOrientation);
  };
  int committed = 0;
  {
    Handle a(x.m);
    ASSERT_NE(a.h, nullptr);
    if (qvPAPI_SetEX(a.h, "Orientation:Land") == 1) committed = qvPAPI_SetDefaultPrinter(a.h, 0);
  }
  std::printf("%s: commit read back: %d committed\n", Label(row).c_str(), committed);
  if (committed != 1) return;
  EXPECT_EQ(read(), "orientation 2");
  EXPECT_EQ(WriteDevice(x.m), 1);
  EXPECT_EQ(read(), "orientation 2") << "after the device record written back unchanged";
}

}  // namespace

TEST(LegacyRoundTrips, VeldNt) { Sweep({Engine::kVeld, true}); }
TEST(LegacyRoundTrips, Veld95) { Sweep({Engine::kVeld, false}); }
TEST(LegacyRoundTrips, RtnNt) { Sweep({Engine::kRtn, true}); }
TEST(LegacyRoundTrips, Rtn95) { Sweep({Engine::kRtn, false}); }
TEST(LegacyRoundTrips, RtnClass0Nt) { Sweep({Engine::kRtn, true, &kClass0}); }
TEST(LegacyRoundTrips, RtnClass095) { Sweep({Engine::kRtn, false, &kClass0}); }
TEST(LegacyRoundTrips, RtnFaxNt) { Sweep({Engine::kRtnFax, true}); }
TEST(LegacyRoundTrips, RtnFax95) { Sweep({Engine::kRtnFax, false}); }
TEST(LegacyRoundTrips, RtnModuleNt) { Sweep({Engine::kRtnModule, true}); }
TEST(LegacyRoundTrips, RtnModule95) { Sweep({Engine::kRtnModule, false}); }
TEST(LegacyRoundTrips, ZgbNt) { Sweep({Engine::kZgb, true}); }
TEST(LegacyRoundTrips, Zgb95) { Sweep({Engine::kZgb, false}); }
TEST(LegacyRoundTrips, VeldNt4) { Sweep({Engine::kVeld, true, nullptr, "NT 4"}); }
TEST(LegacyRoundTrips, VeldNt2000) { Sweep({Engine::kVeld, true, nullptr, "2000"}); }
TEST(LegacyRoundTrips, VeldWin95) { Sweep({Engine::kVeld, false, nullptr, "95"}); }
TEST(LegacyRoundTrips, RtnNt4) { Sweep({Engine::kRtn, true, nullptr, "NT 4"}); }
TEST(LegacyRoundTrips, RtnNt2000) { Sweep({Engine::kRtn, true, nullptr, "2000"}); }
TEST(LegacyRoundTrips, RtnWin95) { Sweep({Engine::kRtn, false, nullptr, "95"}); }
TEST(LegacyRoundTrips, RtnFaxNt4) { Sweep({Engine::kRtnFax, true, nullptr, "NT 4"}); }
TEST(LegacyRoundTrips, RtnFaxNt2000) { Sweep({Engine::kRtnFax, true, nullptr, "2000"}); }
TEST(LegacyRoundTrips, RtnFaxWin95) { Sweep({Engine::kRtnFax, false, nullptr, "95"}); }
TEST(LegacyRoundTrips, RtnModuleNt4) { Sweep({Engine::kRtnModule, true, nullptr, "NT 4"}); }
TEST(LegacyRoundTrips, RtnModuleNt2000) { Sweep({Engine::kRtnModule, true, nullptr, "2000"}); }
TEST(LegacyRoundTrips, RtnModuleWin95) { Sweep({Engine::kRtnModule, false, nullptr, "95"}); }
TEST(LegacyRoundTrips, ZgbNt4) { Sweep({Engine::kZgb, true, nullptr, "NT 4"}); }
TEST(LegacyRoundTrips, ZgbNt2000) { Sweep({Engine::kZgb, true, nullptr, "2000"}); }
TEST(LegacyRoundTrips, ZgbWin95) { Sweep({Engine::kZgb, false, nullptr, "95"}); }
TEST(LegacyTwoClients, VeldNt) { TwoClients({Engine::kVeld, true}); }
TEST(LegacyTwoClients, Veld95) { TwoClients({Engine::kVeld, false}); }
TEST(LegacyTwoClients, RtnNt) { TwoClients({Engine::kRtn, true}); }
TEST(LegacyTwoClients, Rtn95) { TwoClients({Engine::kRtn, false}); }
TEST(LegacyTwoClients, RtnClass0Nt) { TwoClients({Engine::kRtn, true, &kClass0}); }
TEST(LegacyTwoClients, RtnClass095) { TwoClients({Engine::kRtn, false, &kClass0}); }
TEST(LegacyTwoClients, RtnFaxNt) { TwoClients({Engine::kRtnFax, true}); }
TEST(LegacyTwoClients, RtnFax95) { TwoClients({Engine::kRtnFax, false}); }
TEST(LegacyTwoClients, RtnFaxSendListAndSendersNt) { FaxTwoClients({Engine::kRtnFax, true}); }
TEST(LegacyTwoClients, RtnFaxSendListAndSenders95) { FaxTwoClients({Engine::kRtnFax, false}); }
TEST(LegacyTwoClients, RtnModuleNt) { TwoClients({Engine::kRtnModule, true}); }
TEST(LegacyTwoClients, RtnModule95) { TwoClients({Engine::kRtnModule, false}); }
TEST(LegacyTwoClients, ZgbNt) { TwoClients({Engine::kZgb, true}); }
TEST(LegacyTwoClients, Zgb95) { TwoClients({Engine::kZgb, false}); }
// (The module-served driver keeps the settings in the module's items; its double hands out a device mode that
// does not follow them.)
TEST(LegacyCommitReadBack, EveryEngine) {
  for (const Row& row : {Row{Engine::kVeld, true}, Row{Engine::kVeld, false}, Row{Engine::kRtn, true},
                         Row{Engine::kRtn, false}, Row{Engine::kRtn, true, &kClass0},
                         Row{Engine::kRtn, false, &kClass0}, Row{Engine::kRtnFax, true},
                         Row{Engine::kRtnFax, false}, Row{Engine::kZgb, true}, Row{Engine::kZgb, false}})
    CommitReadBack(row);
}
