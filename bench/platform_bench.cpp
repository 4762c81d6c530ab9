// Time of the platform's hot paths on a copy of the demo machine: one printer object of the settings library
// (loaded as the print program loads it) created and destroyed, and the lister's printer list.
//   scripts/build build/rel -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLMD_TESTS=OFF -DLMD_BENCH=ON
//   build/rel/bin/platform_bench
// Instruction counts of the same steps in fresh processes: bench/callgrind_costs.sh.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lister/uPrinterList.h"
#include "platform/machine/machine.h"
#include "platform/text/text.h"
#include "platform/win/module.h"

namespace {

namespace fs = std::filesystem;

// A copy of the demo machine, and a data folder, for the whole run.
class DemoMachine {
 public:
  DemoMachine() {
    std::string tmpl = (fs::temp_directory_path() / "lmd-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return;
    root_ = tmpl;
    plat::CopyMachineFolder(plat::DemoMachineFolder(), root_ / "machine");
    fs::create_directories(root_ / "data");
    ::setenv("LMD_MACHINE", (root_ / "machine").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
  }
  ~DemoMachine() {
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }
  bool ok() const { return !root_.empty() && fs::exists(root_ / "machine" / "printers.json"); }

 private:
  fs::path root_;
};

DemoMachine& Machine() {
  static DemoMachine m;
  return m;
}

using ApiHandle = void*;
using FnCreate = ApiHandle (*)(HWND owner, const char* printerName, DWORD flags);
using FnDestroy = int (*)(ApiHandle h);

void PrinterObject(benchmark::State& state) {
  if (!Machine().ok()) {
    state.SkipWithError("no demo machine");
    return;
  }
  const std::string file = (plat::ProgramFolder() / "libTRELM32.so").string();
  HMODULE lib = LoadLibraryW(plat::Utf8ToUtf16(file).c_str());
  auto create = lib ? reinterpret_cast<FnCreate>(GetProcAddress(lib, "qvPAPI_Create")) : nullptr;
  auto destroy = lib ? reinterpret_cast<FnDestroy>(GetProcAddress(lib, "qvPAPI_Destroy")) : nullptr;
  if (!create || !destroy) {
    state.SkipWithError("cannot load the settings library");
    return;
  }
  for (auto _ : state) {
    ApiHandle h = create(nullptr, "Lorvan MFP", 0);
    if (!h) {
      state.SkipWithError("qvPAPI_Create failed");
      break;
    }
    destroy(h);
  }
}

void PrinterNames(benchmark::State& state) {
  if (!Machine().ok()) {
    state.SkipWithError("no demo machine");
    return;
  }
  const std::vector<std::string> args = {"bench-printers.txt", "PrinterNames"};
  for (auto _ : state) lmn::Run(args);
  if (!fs::exists(lmn::DataFolder() / "bench-printers.txt")) state.SkipWithError("no printer list written");
}

}  // namespace

BENCHMARK(PrinterObject)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrinterNames)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
