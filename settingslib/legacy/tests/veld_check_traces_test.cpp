// The trace lines the VELD update's checks write: each check's entry and success texts, an empty line for an id
// the string table has no text for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/veld/veld_checks.h"

namespace {

using namespace veldchk;

TEST(VeldCheckTraces, EachCheckWritesItsEntryAndSuccessTexts) {
  plat::testing::MachineFixture m;
  const DWORD f = kLogError | kLogWarning | kLogTrace;
  Eff e;
  e.model = 1, e.layout = 6, e.source = 1, e.size = 9, e.outPaper = 1, e.duplex = 1, e.nup = 1, e.staple = 1,
  e.punch = 1, e.offset = 1, e.outBin = 2, e.collate = 2, e.bindingMargin = 1, e.orientation = 1, e.autoScale = 1;
  const struct Case {
    const char* name;
    std::function<int()> check;
    std::vector<std::string> lines;
  } cases[] = {
      {"duplex", [&] { return CheckDuplex(e, f); }, {"Check for Duplex value", "Check Duplex Success!"}},
      {"collate", [&] { return CheckCollate(e, f); }, {"Check for Collate value", "Check for Collate value"}},
      {"staple", [&] { return CheckStaple(e, f); }, {"Check for Staple value", ""}},
      {"punch", [&] { return CheckPunch(e, f); }, {"Check for Punch value", ""}},
      {"out bin ex", [&] { return CheckOutBinEx(e, 2, f); }, {"Check for OutBinEX value", ""}},
      {"offset", [&] { return CheckOffsetCatch(e, f); }, {"Check for OffsetCatch value", "Check OffsetCatch Success!"}},
      {"paper size", [&] { return CheckPaperSize(e, f); }, {"", "Check PaperSize Success!"}},
  };
  for (const Case& c : cases) {
    SinkScope sink;
    EXPECT_EQ(c.check(), 1) << c.name;
    EXPECT_EQ(sink.sink.Texts(), c.lines) << c.name;
  }
}

}  // namespace
