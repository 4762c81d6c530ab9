// Time of the platform's hot paths on a copy of the demo machine: one printer object of the settings library
// (loaded as the print program loads it) created and destroyed, the lister's printer list, a registry value
// written again and again on one key (on the demo's store, and on one grown to about 300 KB), and a setting
// commit (a setting list of 34 entries applied, then saved as the printer's defaults), an entry of a private
// profile of 10 and of 3000 entries written again, and beside them a bare one-row SQLite upsert transaction on a
// database of its own set up as the machine's (bench/store_pairs.py prints the ratios between them).
//   scripts/build build/rel -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLMD_TESTS=OFF -DLMD_BENCH=ON
//   build/rel/bin/platform_bench
// Two builds in paired runs: bench/store_pairs.py. Instruction counts in fresh processes: bench/callgrind_costs.sh.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lister/uPrinterList.h"
#include "platform/machine/machine.h"
#include "platform/registry/registry.h"
#include "platform/text/text.h"
#include "platform/win/path.h"
#include "platform/win/module.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPrinter = "Lorvan MFP";
constexpr const char* kBenchKey = "SOFTWARE\\Bench";

// A copy of the demo machine, and a data folder, for the whole run; Use() points the platform at it.
class DemoMachine {
 public:
  DemoMachine() {
    std::string tmpl = (fs::temp_directory_path() / "lmd-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return;
    root_ = tmpl;
    plat::CopyMachineFolder(plat::DemoMachineFolder(), root_ / "machine");
    fs::create_directories(root_ / "data");
  }
  ~DemoMachine() {
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }
  bool Use() const {
    if (root_.empty()) return false;
    ::setenv("LMD_MACHINE", (root_ / "machine").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    return fs::exists(root_ / "machine" / "printers.json") || fs::exists(root_ / "machine" / "machine.db");
  }
  const fs::path& root() const { return root_; }
  // Bytes of the machine's stores on disk (the hive files, or the database and its log).
  double StoreBytes() const {
    double n = 0;
    std::error_code ec;
    for (const char* f : {"registry/HKLM.json", "registry/HKCU.json", "machine.db", "machine.db-wal"})
      if (fs::is_regular_file(root_ / "machine" / f, ec)) n += static_cast<double>(fs::file_size(root_ / "machine" / f, ec));
    return n;
  }

 private:
  fs::path root_;
};

using ApiHandle = void*;
using FnCreate = ApiHandle (*)(HWND owner, const char* printerName, DWORD flags);
using FnDestroy = int (*)(ApiHandle h);
using FnSetEX = int (*)(ApiHandle h, const char* settings);
using FnSetDefaultPrinter = int (*)(ApiHandle h, int prompt);

// The settings library, loaded as the print program loads it.
struct Library {
  FnCreate create = nullptr;
  FnDestroy destroy = nullptr;
  FnSetEX setEX = nullptr;
  FnSetDefaultPrinter setDefaultPrinter = nullptr;
  bool ok() const { return create && destroy && setEX && setDefaultPrinter; }
};

const Library& Trelm() {
  static const Library lib = [] {
    Library l;
    const std::string file = (plat::ProgramFolder() / "libTRELM32.so").string();
    HMODULE m = LoadLibraryW(plat::Utf8ToUtf16(file).c_str());
    if (!m) return l;
    l.create = reinterpret_cast<FnCreate>(GetProcAddress(m, "qvPAPI_Create"));
    l.destroy = reinterpret_cast<FnDestroy>(GetProcAddress(m, "qvPAPI_Destroy"));
    l.setEX = reinterpret_cast<FnSetEX>(GetProcAddress(m, "qvPAPI_SetEX"));
    l.setDefaultPrinter = reinterpret_cast<FnSetDefaultPrinter>(GetProcAddress(m, "qvPAPI_SetDefaultPrinter"));
    return l;
  }();
  return lib;
}

// The demo machine after one printer object opened (the spooler's upkeep has made the printers' keys).
const DemoMachine& Demo() {
  static const DemoMachine m = [] {
    DemoMachine d;
    if (d.Use() && Trelm().ok())
      if (ApiHandle h = Trelm().create(nullptr, kPrinter, 0)) Trelm().destroy(h);
    return d;
  }();
  return m;
}

// The same with HKLM grown by about 300 KB of values in a key of their own.
const DemoMachine& Grown() {
  static const DemoMachine m = [] {
    DemoMachine d;
    if (!d.Use() || !Trelm().ok()) return d;
    if (ApiHandle h = Trelm().create(nullptr, kPrinter, 0)) Trelm().destroy(h);
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Bench\\Fill", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
      return d;
    const std::string text(1900, 'x');
    for (int i = 0; i < 150; ++i) {
      const std::string name = "Value" + std::to_string(i);
      RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>(text.size() + 1));
    }
    RegCloseKey(key);
    return d;
  }();
  return m;
}

void PrinterObject(benchmark::State& state) {
  if (!Demo().Use() || !Trelm().ok()) {
    state.SkipWithError("no demo machine or settings library");
    return;
  }
  for (auto _ : state) {
    ApiHandle h = Trelm().create(nullptr, kPrinter, 0);
    if (!h) {
      state.SkipWithError("qvPAPI_Create failed");
      break;
    }
    Trelm().destroy(h);
  }
}

void PrinterNames(benchmark::State& state) {
  if (!Demo().Use()) {
    state.SkipWithError("no demo machine");
    return;
  }
  const std::vector<std::string> args = {"bench-printers.txt", "PrinterNames"};
  for (auto _ : state) lmn::Run(args);
  if (!fs::exists(lmn::DataFolder() / "bench-printers.txt")) state.SkipWithError("no printer list written");
}

// One REG_SZ value of one HKLM key written again, each time with other text.
void RegistryValueWrite(benchmark::State& state, const DemoMachine& (*machine)()) {
  const DemoMachine& m = machine();
  HKEY key = nullptr;
  if (!m.Use() || RegCreateKeyExA(HKEY_LOCAL_MACHINE, kBenchKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                  nullptr) != ERROR_SUCCESS) {
    state.SkipWithError("no demo machine or no key");
    return;
  }
  state.counters["store_kb"] = m.StoreBytes() / 1024;
  std::string text = "Bench value 0000000";
  unsigned n = 0;
  for (auto _ : state) {
    text.replace(text.size() - 7, 7, std::to_string(1000000 + (n++ % 9000000)).substr(0, 7));
    if (RegSetValueExA(key, "Value", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>(text.size() + 1)) != ERROR_SUCCESS) {
      state.SkipWithError("RegSetValueExA failed");
      break;
    }
  }
  RegCloseKey(key);
}

// One entry of each converter group that the printer's class takes and commits, in the "Keyword:value" form
// (34 entries; the demo printer's module keeps no page composition, so the print position stands in for it).
const char* const kSettings =
    "PaperSize:A4,OutPaper:SameAsPaperSize,PaperSource:Tray2,PaperType:Normal,OutBin:MainTray,Duplex:LongEdge,"
    "Nup:2Up-Jun,PrintPos:Center,ColorMode:Auto,PrintMode:Normal,Res:600,TonerSave:No,"
    "AdjustQuality:CMS,FaceCover:Yes,FaceCoverTray:Tray2,ReverceCover:Yes,ReverceCoverTray:MSI,"
    "InsertSheetCover:Yes,InsertSheetTray:Tray2,InsertPaperPos:,InsertPaperPos:3,Orientation:Port,Copies:2,"
    "Collate:Yes,FaxToName:Sales,FaxToNumber:\"Sales<123/45>[G3]\",FaxRes:200X200,FaxReport:ReportOnERROR,"
    "FaxTime:Yes,FaxTimeHour:12,FaxTimeMinute:30,FaxCoverPage:Device,FaxSender:Driver,FaxSenderName:Office";

// A setting commit: the list applied with qvPAPI_SetEX, then saved with qvPAPI_SetDefaultPrinter, on a fresh
// printer object each time (opened and closed outside the timing).
void SettingCommit(benchmark::State& state) {
  if (!Demo().Use() || !Trelm().ok()) {
    state.SkipWithError("no demo machine or settings library");
    return;
  }
  const Library& t = Trelm();
  for (auto _ : state) {
    state.PauseTiming();
    ApiHandle h = t.create(nullptr, kPrinter, 0);
    state.ResumeTiming();
    if (!h) {
      state.SkipWithError("qvPAPI_Create failed");
      break;
    }
    const int set = t.setEX(h, kSettings);
    const int saved = set ? t.setDefaultPrinter(h, 0) : 0;
    state.PauseTiming();
    t.destroy(h);
    state.ResumeTiming();
    if (!set || !saved) {
      state.SkipWithError(set ? "qvPAPI_SetDefaultPrinter failed" : "qvPAPI_SetEX refused the list");
      break;
    }
  }
}

// One entry in the middle of a private profile of the machine folder (one section of `entries` entries, stored
// in the database by a first write) written again, each time with other text.
void ProfileWrite(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  if (!Demo().Use()) {
    state.SkipWithError("no demo machine");
    return;
  }
  const std::string name = "bench" + std::to_string(entries) + ".ini";
  const fs::path file = plat::WindowsFolder() / name;
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    out << "; bench\r\n[Main]\r\n";
    for (int i = 0; i < entries; ++i) out << "key" << i << "=value number " << i << "\r\n";
    out << "\r\n[Tail]\r\nt=1\r\n";
  }
  const std::string key = "key" + std::to_string(entries / 2);
  if (!WritePrivateProfileStringA("Main", key.c_str(), "first", name.c_str())) {
    state.SkipWithError("WritePrivateProfileStringA failed");
    return;
  }
  std::string text = "Bench value 0000000";
  unsigned n = 0;
  for (auto _ : state) {
    text.replace(text.size() - 7, 7, std::to_string(1000000 + (n++ % 9000000)).substr(0, 7));
    if (!WritePrivateProfileStringA("Main", key.c_str(), text.c_str(), name.c_str())) {
      state.SkipWithError("WritePrivateProfileStringA failed");
      break;
    }
  }
}

// A private profile of the machine folder edited by hand (one section of `entries` entries, its last entry's
// value changed in the file before each read), then read: the read takes the whole file up again, so its cost
// grows with the file, and no faster than the file.
void ProfileReadEdited(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  if (!Demo().Use()) {
    state.SkipWithError("no demo machine");
    return;
  }
  const std::string name = "edited" + std::to_string(entries) + ".ini";
  const fs::path file = plat::WindowsFolder() / name;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::string head = "[Main]\r\n";
  for (int i = 0; i + 1 < entries; ++i) head += "key" + std::to_string(i) + "=value number " + std::to_string(i) + "\r\n";
  const std::string last = "key" + std::to_string(entries - 1);
  unsigned n = 0;
  char out[64];
  for (auto _ : state) {
    state.PauseTiming();
    {
      std::ofstream f(file, std::ios::binary | std::ios::trunc);
      f << head << last << "=" << 1000000 + n++ << "\r\n";
    }
    state.ResumeTiming();
    if (GetPrivateProfileStringA("Main", last.c_str(), "", out, sizeof out, name.c_str()) != 7) {
      state.SkipWithError(("GetPrivateProfileStringA did not read the edited value: " + std::string(out)).c_str());
      break;
    }
  }
}

// What a value write costs at the least: one row upserted in a transaction of its own, on a database of one
// table set up as the machine's (write-ahead log, synchronous NORMAL), with prepared statements.
void BareUpsert(benchmark::State& state) {
  if (!Demo().Use()) {
    state.SkipWithError("no demo machine");
    return;
  }
  sqlite3* db = nullptr;
  const std::string file = (Demo().root() / "bare.db").string();
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
      sqlite3_exec(db,
                   "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE IF NOT EXISTS v(name TEXT "
                   "PRIMARY KEY, data BLOB NOT NULL) WITHOUT ROWID",
                   nullptr, nullptr, nullptr) != SQLITE_OK) {
    state.SkipWithError("no database");
    sqlite3_close(db);
    return;
  }
  sqlite3_stmt *begin = nullptr, *set = nullptr, *commit = nullptr;
  sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO v VALUES('Value', ?) ON CONFLICT(name) DO UPDATE SET data = excluded.data", -1,
                     &set, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  std::string text = "Bench value 0000000";
  unsigned n = 0;
  for (auto _ : state) {
    text.replace(text.size() - 7, 7, std::to_string(1000000 + (n++ % 9000000)).substr(0, 7));
    bool ok = sqlite3_step(begin) == SQLITE_DONE;
    sqlite3_bind_blob(set, 1, text.c_str(), static_cast<int>(text.size() + 1), SQLITE_TRANSIENT);
    ok = sqlite3_step(set) == SQLITE_DONE && ok;
    ok = sqlite3_step(commit) == SQLITE_DONE && ok;
    sqlite3_reset(begin);
    sqlite3_reset(set);
    sqlite3_reset(commit);
    if (!ok) {
      state.SkipWithError(sqlite3_errmsg(db));
      break;
    }
  }
  sqlite3_finalize(begin);
  sqlite3_finalize(set);
  sqlite3_finalize(commit);
  sqlite3_close(db);
}

}  // namespace

BENCHMARK(PrinterObject)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrinterNames)->Unit(benchmark::kMicrosecond);
BENCHMARK(SettingCommit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RegistryValueWrite, demo, &Demo)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RegistryValueWrite, grown, &Grown)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareUpsert)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProfileWrite)->Arg(10)->Arg(3000)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProfileReadEdited)->Arg(1000)->Arg(16000)->Iterations(20)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
