// Every registered class, on each system kind it serves, through the exports that write stored data: each run
// once to count its writes, then once per write with that write failing. A failed answer leaves the stored
// state (registry, spooler forms, printer data, device modes, machine files) as it was; a success answer
// means every write was made. An export a class does not offer must refuse without storing anything.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/write_sweep.h"
#include "settingslib/models/tests/every_class.h"

extern "C" {
int qvPAPI_ResetDefaultPrinter(ApiHandle*);
int qvPAPI_SetJobOwner(const char*, int, const char*, DWORD);
int qvPAPI_SetPaperMargin(ApiHandle*, const char*);
int qvPAPI_DeleteForm(const char*, DWORD, const char*, LONG);
}

namespace modeltest {
namespace {

using plat::testing::SweepFailingWrites;
using plat::testing::WriteSweep;

class FailedWritesSweep : public EveryClassTest {
 protected:
  // One export on a fresh handle or device record of the printer, the items at their start each run.
  struct Export {
    const char* name;
    std::function<void(FailedWritesSweep&)> steps;  // before the call, on the open handle
    std::function<bool(FailedWritesSweep&)> call;
  };

  static const std::vector<Export>& Exports() {
    static const std::vector<Export> all = {
        {"qvPAPI_SetDefaultPrinter after qvPAPI_SetEX", [](FailedWritesSweep& t) { qvPAPI_SetEX(t.h, "Copies:2"); },
         [](FailedWritesSweep& t) { return qvPAPI_SetDefaultPrinter(t.h, 0) == 1; }},
        {"qvPAPI_ResetDefaultPrinter",
         [](FailedWritesSweep& t) {
           qvPAPI_SetEX(t.h, "Copies:2");
           qvPAPI_SetDefaultPrinter(t.h, 0);
         },
         [](FailedWritesSweep& t) { return qvPAPI_ResetDefaultPrinter(t.h) == 1; }},
        {"qvPAPI_SetDefaultDevice", [](FailedWritesSweep& t) { t.info = qvPAPI_CreateDevice("Model", 0); },
         [](FailedWritesSweep& t) { return t.info && qvPAPI_SetDefaultDevice(t.info) == 1; }},
        {"qvPAPI_SetFormEX2", {},
         [](FailedWritesSweep&) { return qvPAPI_SetFormEX2("Model", 0, 2970, 2100, "Wide", 1, 1) == 1; }},
        {"qvPAPI_SetJobOwner", {}, [](FailedWritesSweep&) { return qvPAPI_SetJobOwner("Model", 1, "Owner", 0) == 1; }},
        {"qvPAPI_SetPaperMargin", {},
         [](FailedWritesSweep& t) { return qvPAPI_SetPaperMargin(t.h, "10,20,30,40,A4") == 1; }},
        {"qvPAPI_DeleteForm", [](FailedWritesSweep&) { qvPAPI_SetFormEX2("Model", 0, 2970, 2100, "Wide", 1, 1); },
         [](FailedWritesSweep&) { return qvPAPI_DeleteForm("Model", 0, "Wide", 1) == 1; }},
    };
    return all;
  }

  void SweepFamily() {
    int classes = 0, exports = 0, writes = 0, refused = 0;
    std::string report;
    for (const RegisteredClass& c : ClassesOf(GetParam())) {
      if (!InstallClass(c)) continue;
      ++classes;
      // Inside the supported window, so the exports that ask for it run.
      const ScopedSupportedDriver supported(c.registration.productName);
      for (const Export& e : Exports()) {
        WriteSweep s;
        s.mayRefuse = true;
        s.before = [this, &e] {
          StartItems();
          Open();
          if (e.steps) e.steps(*this);
        };
        s.call = [this, &e] { return e.call(*this); };
        s.after = [this] {
          if (info) qvPAPI_DestroyDevice(info);
          info = nullptr;
          Close();
        };
        const auto r = SweepFailingWrites(s);
        ++exports;
        writes += r.runs;
        refused += r.refused;
        for (const auto& f : r.faults) report += c.Label() + " " + e.name + ": " + f + "\n";
      }
    }
    std::printf("%s: %d classes, %d exports, %d refused, %d failing writes swept\n", GetParam().c_str(), classes,
                exports, refused, writes);
    EXPECT_EQ(report, "");
  }

  DeviceInfo* info = nullptr;
};

TEST_P(FailedWritesSweep, EveryClassOfTheFamily) { SweepFamily(); }

INSTANTIATE_TEST_SUITE_P(Families, FailedWritesSweep, ::testing::ValuesIn(EveryFamily()), FamilyName);

}  // namespace
}  // namespace modeltest
