/*
 * Runs the RTN settings checks over tables of cases and compares their return value, the library
 * last error and the text they log. Layout, driver class and model code are not all passed to a
 * check: they are put in force beforehand through UseLayout and SetCurrentModelCodeRtn, so that
 * setup has to come before the call. In the large tables the last error is preset to a marker and
 * a SinkScope is opened just before the check, which keeps effects of the setup out of the
 * comparison. The checks that take a handle log according to its flags, and the paper rules also
 * read a table of user-defined sizes that is shared between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/rtn/rtn_current_model.h"
#include "settingslib/legacy/rtn/rtn_setters.h"
#include "settingslib/legacy/tests/rtn_fixture.h"

namespace {

// Errors and warnings without the trace bit 0x4. With these flags a passing check has to leave the
// sink empty; adding 0x4, as TraceLines does, makes passing checks write lines too.
constexpr DWORD L = kLogError | kLogWarning;
// Marker stored as the last error before a check. It equals none of the error codes expected in
// the tables, so finding it afterwards shows that the check did not set the last error.
constexpr DWORD kUntouched = 4711;

// Takes the expected text from the message table by its id, so the cases hold ids instead of
// wording, and converts it to UTF-8 for comparison with the sink's narrow strings.
std::string Message(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }

}  // namespace

// The user form check has no handle and so no log flags: it reports a refusal through its return
// value and the last error, and the sink must stay empty for refusals as well.
TEST(RtnChecks, UserForms) {
  struct Case {
    const char* what;
    // Forms are numbered from 1, and form 0 is refused with 4322. The highest form allowed depends
    // on the machine in the row: 6 is too high on class 0 with layout 3, while 10 passes and 11
    // fails on class 0 with layout 850, and 20 still passes on class 8.
    int model, layout, cls, form;
    // Tenths of a millimetre: 2970 by 2100 is A4, 297.0 by 210.0 mm. On model 1 a long edge of
    // 4321 (432.1 mm) gives 4323 and a short edge of 1470 (147.0 mm) gives 4324. Swapped edges are
    // reported as 4325, not as a broken limit.
    LONG longEdge, shortEdge;
    // The longest name accepted has 14 characters; the row with 15 expects 4333.
    const char* name;
    int result;
    // A result of 0 does not imply an error code: for a model without limits, such as code 0 or
    // 121, the check refuses and still leaves the marker in place.
    DWORD lastError;
  } cases[] = {
      {"A4 upright on model 1", 1, 3, 0, 1, 2970, 2100, "Form", 1, kUntouched},
      {"long edge below the short one, before any limit", 1, 3, 0, 1, 2100, 2970, "Form", 0, 4325},
      {"form 6 where five are kept", 1, 3, 0, 6, 2970, 2100, "Form", 0, 4322},
      {"form 10 on class 0 from layout 850", 6, 850, 0, 10, 2970, 2100, "Form", 1, kUntouched},
      {"form 11 there", 6, 850, 0, 11, 2970, 2100, "Form", 0, 4322},
      {"form 20 on class 8", 116, 900, 8, 20, 2970, 2100, "Form", 1, kUntouched},
      {"form 0", 116, 900, 8, 0, 2970, 2100, "Form", 0, 4322},
      {"long edge beyond model 1's", 1, 3, 0, 1, 4321, 2100, "Form", 0, 4323},
      {"short edge below model 1's", 1, 3, 0, 1, 2970, 1470, "Form", 0, 4324},
      {"a long paper of model 109", 109, 7, 2, 1, 12000, 1000, "Banner", 1, kUntouched},
      {"a name of 15 characters", 1, 3, 0, 1, 2970, 2100, "ABCDEFGHIJKLMNO", 0, 4333},
      {"a name of 14 characters", 1, 3, 0, 1, 2970, 2100, "ABCDEFGHIJKLMN", 1, kUntouched},
      {"a model without limits leaves the last error", 0, 3, 0, 1, 2970, 2100, "Form", 0, kUntouched},
      {"nor a model code no row names", 121, 3, 0, 1, 2970, 2100, "Form", 0, kUntouched},
  };
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(rtntest::Xp());
    rtntest::UseLayout(1, c.layout, c.cls);
    // The check receives the form but not the model, so the limits it applies follow from this
    // process-wide code.
    SetCurrentModelCodeRtn(c.model);
    // Set after the setup calls, so that a last error left by them cannot be taken for the check's
    // own.
    SetLibraryLastError(kUntouched);
    SinkScope sink;
    EXPECT_EQ(CheckUserFormRtn(c.form, c.longEdge, c.shortEdge, c.name), c.result) << c.what;
    EXPECT_EQ(GetLibraryLastError(), c.lastError) << c.what;
    EXPECT_TRUE(sink.sink.Texts().empty()) << c.what;
  }
  // The model code outlives the test, so it goes back to 0 for whatever runs next in the process.
  // The loop uses EXPECT macros alone, which do not leave the function, so this line is reached
  // after a failure too.
  SetCurrentModelCodeRtn(0);
}

// Every refusal of a colour check: its message, library last error 87 and 0; an allowed value passes quietly.
TEST(RtnChecks, ColourAndQualityRefusals) {
  using Check = std::function<int(const LegacyPrinterHandle*, LegacySettings*)>;
  struct Case {
    const char* what;
    int layout, cls;
    // The lambda first stores the settings fields its row depends on and then passes the remaining
    // values as arguments. Two rows can thus differ in a single value: with colorMode 3 and
    // kMemory160 the check refuses with 4788, with kMemory192 it passes.
    Check check;
    // Also selects the whole expectation. With 4788 the check must return 0, log one line and set
    // last error 87; with 0 it must return 1, log nothing and leave 4711 standing.
    UINT message;  // 0: allowed
  };
  namespace opt = rtnopt;
  // Many rows pair a refusal with a near neighbour that passes, to pin down where a rule stops.
  // CheckQualityTypeValueRtn with 2, 1, 4 gives 4575 on layout 7 and passes on layout 9;
  // CheckPrintModeValueRtn with 3, 0, 5 gives 4667 on class 2 and passes on class 0. When a rule
  // changes, keep both rows of such a pair.
  const Case cases[] = {
      {"Auto and Quality on group B without 192 MB", 10, 2,
       [](auto h, auto s) { s->colorMode = 3; return CheckColorModeValueRtn(h, s, 1, 1, opt::kMemory160, 10); },
       4788},
      {"the same with it", 10, 2,
       [](auto h, auto s) { s->colorMode = 3; return CheckColorModeValueRtn(h, s, 1, 1, opt::kMemory192, 10); }, 0},
      {"Auto and Quality on model 5 without 160 MB", 7, 2,
       [](auto h, auto s) { s->printMode = 1; return CheckPrintModeValueRtn(h, s, 3, 0, 5); }, 4667},
      {"the memory rule is class 2's only", 850, 0,
       [](auto h, auto s) { s->printMode = 1; return CheckPrintModeValueRtn(h, s, 3, 0, 5); }, 0},
      {"BlackAndWhite with ICM", 850, 0,
       [](auto h, auto s) { s->colorMode = 2; return CheckColorModeValueRtn(h, s, 3, 2, 0, 1); }, 4668},
      {"AdjustQuality other than Offer in black and white", 850, 0,
       [](auto h, auto s) { s->adjustQuality = 4; return CheckAdjustQualityValueRtn(h, s, 2, 1); }, 4668},
      {"QualityType without Offer", 850, 0, [](auto h, auto s) { return CheckQualityTypeValueRtn(h, s, 1, 2, 1); },
       4574},
      {"QualityType in black and white on an old model 4", 7, 2,
       [](auto h, auto s) { return CheckQualityTypeValueRtn(h, s, 2, 1, 4); }, 4575},
      {"QualityType in black and white on model 4 from layout 9", 9, 2,
       [](auto h, auto s) { return CheckQualityTypeValueRtn(h, s, 2, 1, 4); }, 0},
      {"IntentType without ICM", 850, 0, [](auto h, auto s) { return CheckIntentTypeValueRtn(h, s, 1, 1); }, 4573},
      {"classes 1 and 4 pass the IntentType check", 300, 4,
       [](auto h, auto s) { return CheckIntentTypeValueRtn(h, s, 1, 1); }, 0},
      {"ImageEnhancement on class 2 without Speed, even No", 7, 2,
       [](auto h, auto s) { s->imageEnhancement = 2; return CheckImageEnhancementValueRtn(h, s, 1); }, 4700},
      {"ImageEnhancement on class 0", 850, 0, [](auto h, auto s) { return CheckImageEnhancementValueRtn(h, s, 1); },
       0},
      {"Lightness in black and white at speed on class 0", 850, 0,
       [](auto h, auto s) { return CheckAdjustObjectLightnessValueRtn(h, s, 2, 2, 1); }, 4526},
      {"Lightness with CMS", 7, 2, [](auto h, auto s) { return CheckAdjustObjectLightnessValueRtn(h, s, 1, 1, 3); },
       4527},
      {"Lightness on class 1 passes", 6, 1,
       [](auto h, auto s) { return CheckAdjustObjectLightnessValueRtn(h, s, 2, 2, 3); }, 0},
      {"Chroma in black and white", 7, 2, [](auto h, auto s) { return CheckAdjustObjectChromaValueRtn(h, s, 2, 1); },
       4529},
      {"Chroma with ICM", 7, 2, [](auto h, auto s) { return CheckAdjustObjectChromaValueRtn(h, s, 1, 2); }, 4530},
      {"Contrast in black and white at speed on class 0", 850, 0,
       [](auto h, auto s) { return CheckAdjustObjectContrastValueRtn(h, s, 2, 2, 4); }, 4532},
      {"Contrast with ICM", 850, 0, [](auto h, auto s) { return CheckAdjustObjectContrastValueRtn(h, s, 1, 1, 2); },
       4533},
      {"AdjustColor at speed on class 0", 850, 0, [](auto h, auto s) { return CheckAdjustColorValueRtn(h, s, 1, 1, 2); },
       4537},
      {"AdjustColor cyan in black and white", 7, 2,
       [](auto h, auto s) { return CheckAdjustColorValueRtn(h, s, 2, 2, 2); }, 4535},
      {"AdjustColor black in black and white", 7, 2,
       [](auto h, auto s) { return CheckAdjustColorValueRtn(h, s, 1, 2, 2); }, 0},
      {"ProfileType in black and white at speed", 850, 0,
       [](auto h, auto s) { return CheckProfileTypeValueRtn(h, s, 2, 2, 1); }, 4538},
      {"ProfileType without Offer", 7, 2, [](auto h, auto s) { return CheckProfileTypeValueRtn(h, s, 1, 1, 2); }, 4688},
      {"ProfileType without Offer on class 1 to layout 6", 6, 1,
       [](auto h, auto s) { return CheckProfileTypeValueRtn(h, s, 1, 1, 2); }, 0},
      {"ProfileWhitePoint without the white profile", 850, 0,
       [](auto h, auto s) { return CheckProfileWhitePointAllowedRtn(h, s, 3); }, 4539},
      {"ProfileGamma without it", 850, 0, [](auto h, auto s) { return CheckProfileGammaAllowedRtn(h, s, 1); }, 4540},
      {"ICCProfileMonitorFile without the ICC profile", 850, 0,
       [](auto h, auto s) { return CheckICCProfileMonitorFileAllowedRtn(h, s, 2); }, 4541},
      {"TextGrayGuarantee in black and white", 850, 0,
       [](auto h, auto s) { return CheckTextGrayGuaranteeValueRtn(h, s, 2); }, 4544},
      {"GraphGrayGuarantee in black and white", 850, 0,
       [](auto h, auto s) { return CheckGraphGrayGuaranteeValueRtn(h, s, 2); }, 4548},
      {"TextColorToBlack in colour", 850, 0, [](auto h, auto s) { return CheckTextColorToBlackValueRtn(h, s, 1); },
       4546},
      {"GraphColorToBlack in colour", 850, 0, [](auto h, auto s) { return CheckGraphColorToBlackValueRtn(h, s, 3); },
       4549},
      {"TextSmoothing at speed on class 0", 850, 0, [](auto h, auto s) { return CheckTextSmoothingValueRtn(h, s, 2); },
       4545},
      {"ImageSmoothing at speed on class 0", 850, 0,
       [](auto h, auto s) { return CheckImageSmoothingValueRtn(h, s, 2); }, 4552},
      {"ImageSmoothing at speed on class 2", 7, 2, [](auto h, auto s) { return CheckImageSmoothingValueRtn(h, s, 2); },
       0},
      {"TextTrapping in black and white on class 0", 850, 0,
       [](auto h, auto s) { return CheckTextTrappingValueRtn(h, s, 2, 1); }, 4547},
      {"TextTrapping at speed on class 0", 850, 0, [](auto h, auto s) { return CheckTextTrappingValueRtn(h, s, 1, 2); },
       4586},
      {"ImageAutoAdjust in black and white", 7, 2,
       [](auto h, auto s) { return CheckImageAutoAdjustValueRtn(h, s, 2, 1); }, 4550},
      {"ImageAutoAdjust with CMS", 7, 2, [](auto h, auto s) { return CheckImageAutoAdjustValueRtn(h, s, 1, 3); },
       4551},
      {"Usuzumi in colour on class 2", 7, 2, [](auto h, auto s) { return CheckUsuzumiValueRtn(h, s, 1, 2); }, 4553},
      {"Usuzumi in Auto on class 2", 7, 2, [](auto h, auto s) { return CheckUsuzumiValueRtn(h, s, 3, 2); }, 4553},
      {"Usuzumi in black and white at speed on class 2", 7, 2,
       [](auto h, auto s) { return CheckUsuzumiValueRtn(h, s, 2, 2); }, 0},
      {"Usuzumi in colour on class 0", 850, 0, [](auto h, auto s) { return CheckUsuzumiValueRtn(h, s, 1, 2); }, 0},
      {"VagueAuto Yes without Auto", 850, 0,
       [](auto h, auto s) { s->vagueAuto = 1; return CheckVagueAutoValueRtn(h, s, 1); }, 4569},
      {"VagueAuto No without Auto", 850, 0,
       [](auto h, auto s) { s->vagueAuto = 2; return CheckVagueAutoValueRtn(h, s, 1); }, 0},
  };
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(rtntest::Xp());
    // Layout and class reach the check through this call alone; the lambdas do not pass them on.
    // Without it a row would be judged by the rules of the row before.
    rtntest::UseLayout(1, c.layout, c.cls);
    LegacyPrinterHandle h{};
    h.logFlags = L;
    // Zeroed for each row, so a field that the lambda does not set reads as 0 and nothing carries
    // over from an earlier row.
    LegacySettings s{};
    SetLibraryLastError(kUntouched);
    // Opened after the machine and layout are in place, so the texts collected are those of the
    // check.
    SinkScope sink;
    EXPECT_EQ(c.check(&h, &s), c.message ? 0 : 1) << c.what;
    const auto texts = sink.sink.Texts();
    if (c.message) {
      // ASSERT rather than EXPECT, because the next statement reads texts[0]. A wrong count ends
      // the test here and the remaining rows do not run.
      ASSERT_EQ(texts.size(), 1u) << c.what;
      // Looks for the message inside the logged line instead of comparing the two for equality,
      // which leaves room for other text around it.
      EXPECT_NE(texts[0].find(Message(c.message)), std::string::npos) << c.what << ": " << texts[0];
      EXPECT_EQ(GetLibraryLastError(), 87u) << c.what;
    } else {
      // The streamed texts[0] is evaluated only when the assertion fails, that is when there is at
      // least one text, so an empty list is not indexed.
      EXPECT_TRUE(texts.empty()) << c.what << ": " << texts[0];
      EXPECT_EQ(GetLibraryLastError(), kUntouched) << c.what;
    }
  }
}

// With the trace bit a check writes its entry and success lines; classes 1 and 4 skip the colour-mode group
// with the ColorMode success line alone.
TEST(RtnChecks, TraceLines) {
  // One machine, handle and settings record serve all rows of this test; between rows only the
  // layout and class change.
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  LegacyPrinterHandle h{};
  h.logFlags = L | 0x4;
  LegacySettings s{};
  struct Case {
    int layout, cls;
    // Takes no arguments: the lambdas capture h and s by reference, so both must stay alive until
    // the loop below has finished.
    std::function<int()> check;
    // The expected lines in the order they are logged. The first row wants the entry line and then
    // the success line, while on class 4 the same call with the same values is expected to log a
    // single line.
    std::vector<std::string> lines;
  } cases[] = {
      {850, 0, [&] { return CheckPrintModeValueRtn(&h, &s, 1, 0, 1); },
       {"Check for PrintMode value", "Check PrintMode Success!"}},
      {300, 4, [&] { return CheckPrintModeValueRtn(&h, &s, 1, 0, 1); }, {"Check ColorMode Success!"}},
      {6, 1, [&] { return CheckVagueAutoValueRtn(&h, &s, 1); }, {"Check ColorMode Success!"}},
      {850, 0, [&] { return CheckUsuzumiValueRtn(&h, &s, 1, 1); },
       {"Check for Usuzumi value", "Check Usuzumi Success!"}},
      {850, 0, [&] { return CheckImageEnhancementValueRtn(&h, &s, 1); },
       {"Check for EmageEnhancement value", "Check EmageEnhancementValue Success!"}},
  };
  for (const Case& c : cases) {
    rtntest::UseLayout(1, c.layout, c.cls);
    SinkScope sink;
    EXPECT_EQ(c.check(), 1);
    const auto texts = sink.sink.Texts();
    // The count must match exactly, which catches a surplus line and keeps the loop below from
    // reading past the end of c.lines.
    ASSERT_EQ(texts.size(), c.lines.size()) << c.lines[0];
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_NE(texts[i].find(c.lines[i]), std::string::npos) << texts[i];
  }
}

// The paper rules against the effective size (the output size, or the paper size for output size 1).
TEST(RtnChecks, PaperRules) {
  // User1 to User20: entry n at index n - 1.
  static WORD shortEdges[20], longEdges[20];
  // Refers to the two arrays rather than holding their values. The rules in the table are built
  // before any row runs, and they still see the sizes that setUser writes later.
  const RtnUserSizes users{shortEdges, longEdges};
  // Takes the entry number from 1 to 20 and the edges in tenths of a millimetre. The arrays are
  // static, so the lambda can use them without capturing anything.
  auto setUser = [](int entry, WORD sh, WORD lo) {
    shortEdges[entry - 1] = sh;
    longEdges[entry - 1] = lo;
  };
  using Rule = std::function<int(const LegacyPrinterHandle*, LegacySettings*)>;
  struct Case {
    const char* what;
    int layout, cls;
    // Runs once the user sizes have been reset and before the rule is called; rows that need a
    // particular user size set it here, the others pass the empty lambda none.
    std::function<void()> prepare;
    Rule rule;
    UINT message;  // 0: allowed
  };
  auto none = [] {};
  // Builds a tray rule. The inner lambda copies its values because the parameters are gone once
  // the builder returns. With out 18 and size 4 the output size User1 is tested; with out 1 and
  // size 43 it is the paper size 43. The model matters for few rows and defaults to 1.
  auto source = [&](int src, int out, int size, int model = 1) {
    return [=](auto h, auto s) { return CheckSourceForSizeRtn(h, s, src, out, size, users, model); };
  };
  // A dx of 1 means no duplex and passes even for a user size that is refused with dx 3: 150.0 by
  // 170.0 mm on class 7 gives 4679 with 3 and nothing with 1.
  auto duplex = [&](int dx, int out, int size) {
    return [=](auto h, auto s) { return CheckDuplexForSizeRtn(h, s, dx, out, size, users); };
  };
  // The source defaults to 6, the manual tray, since the rule applies there. Type 1 with size 7 on
  // class 7 is refused with 4833 from source 6 and passes from source 2.
  auto manualType = [](int t, int out, int size, int src = 6) {
    return [=](auto h, auto s) { return CheckManualPaperTypeForSizeRtn(h, s, t, out, size, src); };
  };
  // The defaults describe OHP film (type 6) from the manual tray (source 6). The size under test
  // stands before a fixed 4 and is the one that counts. An o of 1 asks for an interleaf and 2 for
  // none: on class 7 size 7 is refused with 1 and passes with 2. A bin of 1 means no interleaf
  // tray, and nothing is tested.
  auto ohp = [](int o, int bin, int size, int src = 6, int t = 6) {
    return [=](auto h, auto s) { return CheckOHPInsertBinForSizeRtn(h, s, o, bin, size, 4, src, t, 1); };
  };
  // As with ohp, the size under test precedes a fixed 4. A type of 1 means no cover and passes
  // whatever the size. The output bin defaults to 1, the main tray; from tray 7 on class 2, bin
  // 12, the finisher, is refused with 4804.
  auto cover = [&](int type, int tray, int size, int outBin = 1) {
    return [=](auto h, auto s) { return CheckCoverBinForSizeRtn(h, s, size, 4, type, tray, outBin, users); };
  };
  // User sizes are tried at the edge of the allowed range. On class 6 a size of 1480 by 2100
  // passes, while 1470 by 2970 and 1480 by 2099 both give 4831. On class 7 a size of 1500 by 1820
  // passes from Tray1 and gives 4832 from Tray2. The User6 row gives entry 1 a size that would
  // pass and entry 6 one that is too short, so its refusal proves that entry 6 is the one read.
  const Case cases[] = {
      // Trays against the size.
      {"User1 on class 6 from the manual tray, short edge 147.0 mm", 600, 6, [&] { setUser(1, 1470, 2970); },
       source(6, 18, 4), 4831},
      {"User1 on class 6 within 148.0-297.0 x 210.0-432.0 mm", 600, 6, [&] { setUser(1, 1480, 2100); },
       source(2, 18, 4), 0},
      {"User1 on class 6 with a long edge of 209.9 mm", 600, 6, [&] { setUser(1, 1480, 2099); }, source(6, 18, 4),
       4831},
      {"User1 on class 7 from Tray1, long edge 170.0 mm", 600, 7, [&] { setUser(1, 1500, 1700); }, source(2, 18, 4),
       4831},
      {"User1 on class 7 from Tray1, long edge 182.0 mm", 600, 7, [&] { setUser(1, 1500, 1820); }, source(2, 18, 4),
       0},
      {"User1 on class 7 from Tray2, short edge 150.0 mm", 600, 7, [&] { setUser(1, 1500, 1820); }, source(3, 18, 4),
       4832},
      {"User6 is tested against entry 6", 600, 7, [&] { setUser(1, 1500, 1820); setUser(6, 1500, 1700); },
       source(2, 38, 4), 4831},
      {"A1 at its own size on class 2 from the manual tray", 7, 2, none, source(6, 1, 43), 4827},
      {"A2 at its own size on class 6", 600, 6, none, source(2, 1, 44), 4827},
      {"the output size counts when it is not 1", 7, 2, none, source(6, 4, 43), 0},
      {"Hagaki on class 2 from Tray1", 7, 2, none, source(2, 7, 4), 4656},
      {"A3 on class 2 from the large Tray3", 7, 2, none, source(13, 2, 4), 4663},
      {"class 8 has no tray rule", 900, 8, none, source(2, 7, 4), 0},
      {"A5 on class 3 from Tray2", 100, 3, none, source(3, 6, 4), 4756},
      {"envelope Chou3 You on class 3 from Tray2", 100, 3, none, source(3, 46, 4), 4768},
      {"A5 on class 7 model 113 from Tray2", 600, 7, none, source(3, 6, 4, 113), 0},
      {"User1 on class 4 from Tray2-1 too wide", 300, 4, [&] { setUser(1, 2200, 2970); }, source(19, 18, 4), 4793},
      {"User1 on class 4 from Tray2-2 too long", 300, 4, [&] { setUser(1, 2000, 3700); }, source(20, 18, 4), 4794},
      {"Hagaki on class 4 from Tray1", 300, 4, none, source(2, 7, 4), 4796},
      {"Hagaki on class 4 from the manual tray", 300, 4, none, source(6, 7, 4), 0},
      {"a source beyond the class 4 table", 300, 4, none, source(22, 4, 4), 4796},
      {"a size beyond the class 4 table", 300, 4, none, source(6, 38, 4), 4796},
      {"A5 on class 5 from Tray3", 500, 5, none, source(4, 6, 4), 4577},
      {"User6 on class 5 from Tray1", 500, 5, none, source(2, 38, 4), 4475},
      {"A3 on class 1 from layout 800 from Tray1", 800, 1, none, source(2, 2, 4), 4838},
      {"User1 on class 1 from layout 800 from Tray2, short edge 181.9 mm", 800, 1, [&] { setUser(1, 1819, 2970); },
       source(3, 18, 4), 4839},
      {"B5 on class 0 from Tray6", 850, 0, none, source(8, 5, 4), 4614},
      {"B5 on class 1 before layout 800 from Tray6", 6, 1, none, source(8, 5, 4), 0},
      {"OhhukuHagaki on class 0 from Tray2", 850, 0, none, source(3, 36, 4), 4578},
      {"User1 on class 0 from Tray2, short edge 181.9 mm", 850, 0, [&] { setUser(1, 1819, 2970); }, source(3, 18, 4),
       4693},
      {"User6 on class 0 from Tray1", 850, 0, none, source(2, 38, 4), 4691},
      {"User6 on class 0 before layout 850", 5, 0, none, source(2, 38, 4), 0},
      {"User1 on class 1 before layout 800 from the manual tray, long edge 199.9 mm", 6, 1,
       [&] { setUser(1, 1480, 1999); }, source(6, 18, 4), 4692},

      // Duplex against the size.
      {"duplex User1 on class 7, long edge 170.0 mm", 600, 7, [&] { setUser(1, 1500, 1700); }, duplex(3, 18, 4), 4679},
      {"duplex User1 on class 7, long edge 182.0 mm", 600, 7, [&] { setUser(1, 1500, 1820); }, duplex(3, 18, 4), 0},
      {"no duplex passes", 600, 7, [&] { setUser(1, 1500, 1700); }, duplex(1, 18, 4), 0},
      {"class 8 has no duplex rule", 900, 8, none, duplex(3, 7, 4), 0},
      {"duplex Hagaki on class 4", 300, 4, none, duplex(2, 7, 4), 4654},
      {"duplex SRA3 on class 1 from layout 800", 800, 1, none, duplex(2, 8, 4), 4840},
      {"duplex OhhukuHagaki on class 0", 850, 0, none, duplex(2, 36, 4), 4424},
      {"duplex User1 of short edge 150.0 mm on class 0", 850, 0,
       [&] { setUser(1, 1500, 2970); }, duplex(2, 18, 4), 4690},

      // Paper type on the manual tray.
      {"Hagaki on class 7 as normal paper", 600, 7, none, manualType(1, 7, 4), 4833},
      {"Hagaki on class 7 as Hagaki", 600, 7, none, manualType(24, 7, 4), 0},
      {"the rule is the manual tray's", 600, 7, none, manualType(1, 7, 4, 2), 0},
      {"SRA3 on class 6 as thin paper", 600, 6, none, manualType(13, 8, 4), 4825},
      {"Hagaki on class 2 as OHP (tested first)", 7, 2, none, manualType(6, 7, 4), 4655},
      {"B4 OHP on class 2 with ROM level 3", 7, 2, none, manualType(6, 3, 4), 4818},
      {"A5 OHP on class 2", 7, 2, none, manualType(6, 6, 4), 4664},
      {"A4 OHP on class 2", 7, 2, none, manualType(6, 4, 4), 0},
      {"long paper on class 2 as normal paper", 7, 2, none, manualType(1, 37, 4), 4730},
      {"Hagaki on class 3 as Thick", 100, 3, none, manualType(2, 7, 4), 0},
      {"B6 OHP on class 3", 100, 3, none, manualType(6, 24, 4), 4761},
      {"the covers from Tray5 follow the same rules", 7, 2, none,
       [](auto h, auto s) { return CheckCoverManualPaperTypeForSizeRtn(h, s, 6, 6, 4, 2, 7); }, 4664},
      {"covers from another tray", 7, 2, none,
       [](auto h, auto s) { return CheckCoverManualPaperTypeForSizeRtn(h, s, 6, 6, 4, 2, 1); }, 0},
      {"duplex on the manual tray with OHP on class 2", 7, 2, none,
       [](auto h, auto s) { return CheckDuplexForPaperTypeRtn(h, s, 2, 6, 6); }, 4666},
      {"duplex on the manual tray with coated paper on class 6", 600, 6, none,
       [](auto h, auto s) { return CheckDuplexForPaperTypeRtn(h, s, 2, 22, 6); }, 0},

      // Offset output.
      {"offset User1 on class 0", 850, 0, none, [](auto h, auto s) { return CheckOffsetForSizeRtn(h, s, 2, 18, 4); },
       4557},
      {"offset User1 on class 1", 800, 1, none, [](auto h, auto s) { return CheckOffsetForSizeRtn(h, s, 2, 18, 4); },
       0},
      {"offset A5 on class 1", 800, 1, none, [](auto h, auto s) { return CheckOffsetForSizeRtn(h, s, 3, 1, 6); },
       4557},

      // OHP interleaf tray.
      {"class 2 refuses A5 whatever the interleaf", 7, 2, none, ohp(2, 2, 6), 4584},
      {"only OHP from the manual tray counts", 7, 2, none, ohp(2, 2, 6, 6, 1), 0},
      {"nor without an interleaf tray", 7, 2, none, ohp(2, 1, 6), 0},
      {"class 2 from Tray3Large takes only A4 and 8.5X11", 7, 2, [] { }, ohp(2, 7, 12), 4584},
      {"class 7 with interleaf: Hagaki", 600, 7, none, ohp(1, 2, 7), 4584},
      {"class 7 without interleaf: Hagaki", 600, 7, none, ohp(2, 2, 7), 0},
      {"class 4 has no rule", 300, 4, none, ohp(1, 2, 7), 0},
      {"class 0: A5", 850, 0, none, ohp(2, 2, 6), 4584},

      // Cover tray.
      {"covers from Tray5 into the finisher", 7, 2, none, cover(2, 7, 4, 12), 4804},
      {"covers from Tray5 into the main tray", 7, 2, none, cover(2, 7, 4, 1), 0},
      {"A5 covers from Tray5 of class 2", 7, 2, none, cover(2, 5, 6), 4682},
      {"A4 covers from Tray5 of class 2", 7, 2, none, cover(2, 5, 4), 0},
      {"a size beyond the class 3 table", 100, 3, none, cover(2, 2, 38), 4682},
      {"a tray beyond the class 5 table", 500, 5, none, cover(2, 5, 4), 4682},
      {"User1 covers from class 4 tray 8, too wide", 300, 4, [&] { setUser(1, 2200, 2970); }, cover(2, 8, 18), 4682},
      {"User1 covers from class 4 tray 10", 300, 4, [&] { setUser(1, 2000, 4000); }, cover(2, 10, 18), 0},
      {"User6 covers from class 7 tray 2, short edge 150.0 mm", 600, 7, [&] { setUser(6, 1500, 2970); },
       cover(2, 2, 38), 4682},
      {"no cover", 100, 3, none, cover(1, 2, 38), 0},
      {"class 0 has no cover rule", 850, 0, none, cover(2, 5, 59), 0},
  };
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(rtntest::Xp());
    rtntest::UseLayout(1, c.layout, c.cls);
    // Puts all twenty entries back to A4. The arrays are static, so without this a size set by one
    // row would still apply in the next. It has to come before prepare, which would otherwise be
    // overwritten.
    for (int i = 1; i <= 20; ++i) setUser(i, 2100, 2970);
    c.prepare();
    LegacyPrinterHandle h{};
    h.logFlags = L;
    // The same for all rows; the row with B4 OHP on class 2 names ROM level 3 as its condition.
    h.optionWordB = 3;
    LegacySettings s{};
    // The duplex rule of class 0 reads this stored value besides its argument. With 1 here the row
    // with a short edge of 150.0 mm would pass instead of giving 4690.
    s.duplex = 3;
    SetLibraryLastError(kUntouched);
    SinkScope sink;
    EXPECT_EQ(c.rule(&h, &s), c.message ? 0 : 1) << c.what;
    const auto texts = sink.sink.Texts();
    if (c.message) {
      // Exactly one text is wanted, so a rule that logs a second message for the same refusal
      // fails here as well. For sizes that break two rules this fixes which one is reported:
      // Hagaki as OHP on class 2 must give 4655 alone.
      ASSERT_EQ(texts.size(), 1u) << c.what;
      EXPECT_NE(texts[0].find(Message(c.message)), std::string::npos) << c.what << ": " << texts[0];
      EXPECT_EQ(GetLibraryLastError(), 87u) << c.what;
    } else {
      EXPECT_TRUE(texts.empty()) << c.what << ": " << texts[0];
      EXPECT_EQ(GetLibraryLastError(), kUntouched) << c.what;
    }
  }
}

// The user-size duplex rule of class 0 asks the stored duplex: a stored "None" lets a narrow user size pass.
TEST(RtnChecks, NarrowUserSizeDuplexFollowsTheStoredDuplex) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 850, 0);
  // Entry 1 alone is filled, with 150.0 by 297.0 mm; the other nineteen are zero. That is enough,
  // since output size 18 selects User1.
  WORD shortEdges[20] = {1500}, longEdges[20] = {2970};
  LegacyPrinterHandle h{};
  // Neither the handle nor the settings get any other value, and the log flags stay 0: this test
  // compares return values and does not look at messages.
  LegacySettings s{};
  s.duplex = 1;
  // The argument asks for duplex (2) in both calls, so the stored field is the only difference
  // between the pass here and the refusal below.
  EXPECT_EQ(CheckDuplexForSizeRtn(&h, &s, 2, 18, 4, {shortEdges, longEdges}), 1);
  s.duplex = 2;
  EXPECT_EQ(CheckDuplexForSizeRtn(&h, &s, 2, 18, 4, {shortEdges, longEdges}), 0);
}
