// The trace lines the VELD update's checks write: each check's entry and success texts, an empty line for an id
// the string table has no text for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"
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

// N-up with the output size of the paper: refused with last error 87 by both checks; the message only when the
// handle's flags allow warnings.
TEST(VeldCheckTraces, NupWithoutAnOutputSizeWarnsOnlyWithTheWarningFlag) {
  plat::testing::MachineFixture m;
  Eff e;
  e.model = 6, e.layout = 6, e.source = 1, e.size = 3, e.outPaper = 1, e.duplex = 1, e.nup = 2, e.staple = 1,
  e.punch = 1, e.outBin = 2, e.bindingMargin = 1, e.orientation = 1;
  const std::string warning = plat::Utf16ToUtf8(LoadMessageTextW(4381));
  for (DWORD f : {0u, DWORD{kLogError}, DWORD{kLogError | kLogWarning}})
    for (int outPaperCheck : {0, 1}) {
      SetLibraryLastError(0);
      SinkScope sink;
      EXPECT_EQ(outPaperCheck ? CheckOutPaper(e, f) : CheckNup(e, 2, f), 0) << f;
      EXPECT_EQ(GetLibraryLastError(), 87u) << f;
      EXPECT_EQ(sink.sink.Texts(), (f & kLogWarning) ? std::vector<std::string>{warning} : std::vector<std::string>{})
          << f << " " << outPaperCheck;
    }
}

}  // namespace
