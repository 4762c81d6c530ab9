// Cost of the print-setting library's object path on the Lorvan and Vorlen model classes: opening and closing
// a printer object, and applying a setting list with qvPAPI_SetEX (one entry of each converter group, then
// that list repeated so the fitted complexity shows how the time grows with its length).
// Each run installs a printer "Model" on a throw-away machine folder with driver items kept in memory.
//   scripts/build build/rel -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLMD_TESTS=OFF -DLMD_BENCH=ON
//   build/rel/bin/settings_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/lorvan_drivers.h"
#include "settingslib/models/tests/lorvan_items.h"

namespace {

using namespace modeltest;

// A driver one version above the class's least: at the least version itself the driver's data-manager
// module registration is chosen, which this machine does not have.
struct ModelClass {
  std::string driver;
  const char* version;
  DWORD versionKey;
};

const ModelClass& Lorvan() {
  static const ModelClass c{catalogue::LorvanDriverName(), "6.7.0.7", 0x06070007};
  return c;
}
const ModelClass& Vorlen() {
  static const ModelClass c{catalogue::VorlenDriverName(), "6.7.0.10", 0x0607000A};
  return c;
}

// One printer "Model" of the class on its own machine folder, removed when the scope ends.
class Printer {
 public:
  explicit Printer(const ModelClass& c) : data_(InstallModelPrinter(machine_, c.driver, c.version, c.versionKey)) {
    LorvanItems();
    Given({{775, 1}});  // the duplex unit; the fax unit is installed
  }
  ~Printer() { CMemoryItems::items.clear(); }

 private:
  plat::testing::MachineFixture machine_;
  std::unique_ptr<ddm::testing::ScopedRegistration> data_;
};

// One entry of each converter group, in the "Keyword:value" form with entries separated by commas. These
// classes have no staple or punch keywords. The insert positions are emptied before one is added, so the
// list can repeat past their twenty places; the fax book holds the fifty destinations of 50 repeats.
const std::vector<std::string> kEntries = {
    "PaperSize:A4",          "OutPaper:SameAsPaperSize",
    "PaperSource:Tray2",     "PaperType:Normal",
    "OutBin:MainTray",       "Duplex:LongEdge",
    "Nup:2Up-Jun",           "PageComposeType:Booklet",
    "ColorMode:Auto",        "PrintMode:Normal",
    "Res:600",               "TonerSave:No",
    "AdjustQuality:CMS",     "FaceCover:Yes",
    "FaceCoverTray:Tray2",   "ReverceCover:Yes",
    "ReverceCoverTray:MSI",  "InsertSheetCover:Yes",
    "InsertSheetTray:Tray2", "InsertPaperPos:",
    "InsertPaperPos:3",      "Orientation:Port",
    "Copies:2",              "Collate:Yes",
    "FaxToName:Sales",       "FaxToNumber:\"Sales<123/45>[G3]\"",
    "FaxRes:200X200",        "FaxReport:ReportOnERROR",
    "FaxTime:Yes",           "FaxTimeHour:12",
    "FaxTimeMinute:30",      "FaxCoverPage:Device",
    "FaxSender:Driver",      "FaxSenderName:Office",
};

std::string Joined(const std::vector<std::string>& entries, int times) {
  std::string s;
  for (int i = 0; i < times; ++i)
    for (const std::string& e : entries) s += (s.empty() ? "" : ",") + e;
  return s;
}

// The first entry that a fresh object refuses, or empty.
std::string Refused(const std::vector<std::string>& entries) {
  for (const std::string& e : entries) {
    ApiHandle* h = qvPAPI_Create(nullptr, "Model", 0);
    if (!h) return "no printer object";
    const int ok = qvPAPI_SetEX(h, e.c_str());
    qvPAPI_Destroy(h);
    if (!ok) return e;
  }
  return "";
}

using ClassOf = const ModelClass& (*)();

void CreateDestroy(benchmark::State& state, ClassOf cls) {
  Printer printer(cls());
  for (auto _ : state) {
    ApiHandle* h = qvPAPI_Create(nullptr, "Model", 0);
    if (!h) {
      state.SkipWithError("qvPAPI_Create failed");
      break;
    }
    qvPAPI_Destroy(h);
  }
}

// state.range(0): how many times the list is repeated. Between passes (not timed) the object forgets its
// settings, since the fax book and the insert positions fill up.
void SetEX(benchmark::State& state, ClassOf cls) {
  Printer printer(cls());
  const auto& entries = kEntries;
  const int times = static_cast<int>(state.range(0));
  const std::string settings = Joined(entries, times);
  ApiHandle* h = qvPAPI_Create(nullptr, "Model", 0);
  if (!h) {
    state.SkipWithError("qvPAPI_Create failed");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    h->object->ResetAttribute(0);
    state.ResumeTiming();
    if (!qvPAPI_SetEX(h, settings.c_str())) {
      const std::string what = Refused(entries);
      state.SkipWithError(("qvPAPI_SetEX refused: " + (what.empty() ? "the repeated list" : what)).c_str());
      break;
    }
  }
  // Every repeat added its destination: the list was taken whole, not cut short.
  int destinations = -1;
  if (!state.error_occurred() && (!h->object->GetData(&destinations, 49157) || destinations != times))
    state.SkipWithError("the fax book did not take every destination");
  qvPAPI_Destroy(h);
  state.SetComplexityN(static_cast<int64_t>(entries.size()) * times);
  state.counters["entries"] = static_cast<double>(entries.size() * times);
  state.counters["bytes"] = static_cast<double>(settings.size());
}

}  // namespace

BENCHMARK_CAPTURE(CreateDestroy, Lorvan, &Lorvan);
BENCHMARK_CAPTURE(CreateDestroy, Vorlen, &Vorlen);
BENCHMARK_CAPTURE(SetEX, Lorvan, &Lorvan)->Arg(1)->Arg(10)->Arg(50)->Complexity();
BENCHMARK_CAPTURE(SetEX, Vorlen, &Vorlen)->Arg(1)->Arg(10)->Arg(50)->Complexity();

BENCHMARK_MAIN();
