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

constexpr DWORD L = kLogError | kLogWarning;
constexpr DWORD kUntouched = 4711;

std::string Message(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }

}  // namespace

TEST(RtnChecks, UserForms) {
  struct Case {
    const char* what;
    int model, layout, cls, form;
    LONG longEdge, shortEdge;
    const char* name;
    int result;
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
    SetCurrentModelCodeRtn(c.model);
    SetLibraryLastError(kUntouched);
    SinkScope sink;
    EXPECT_EQ(CheckUserFormRtn(c.form, c.longEdge, c.shortEdge, c.name), c.result) << c.what;
    EXPECT_EQ(GetLibraryLastError(), c.lastError) << c.what;
    EXPECT_TRUE(sink.sink.Texts().empty()) << c.what;
  }
  SetCurrentModelCodeRtn(0);
}

// Every refusal of a colour check: its message, library last error 87 and 0; an allowed value passes quietly.
TEST(RtnChecks, ColourAndQualityRefusals) {
  using Check = std::function<int(const LegacyPrinterHandle*, LegacySettings*)>;
  struct Case {
    const char* what;
    int layout, cls;
    Check check;
    UINT message;  // 0: allowed
  };
  namespace opt = rtnopt;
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
    rtntest::UseLayout(1, c.layout, c.cls);
    LegacyPrinterHandle h{};
    h.logFlags = L;
    LegacySettings s{};
    SetLibraryLastError(kUntouched);
    SinkScope sink;
    EXPECT_EQ(c.check(&h, &s), c.message ? 0 : 1) << c.what;
    const auto texts = sink.sink.Texts();
    if (c.message) {
      ASSERT_EQ(texts.size(), 1u) << c.what;
      EXPECT_NE(texts[0].find(Message(c.message)), std::string::npos) << c.what << ": " << texts[0];
      EXPECT_EQ(GetLibraryLastError(), 87u) << c.what;
    } else {
      EXPECT_TRUE(texts.empty()) << c.what << ": " << texts[0];
      EXPECT_EQ(GetLibraryLastError(), kUntouched) << c.what;
    }
  }
}

// With the trace bit a check writes its entry and success lines; classes 1 and 4 skip the colour-mode group
// with the ColorMode success line alone.
TEST(RtnChecks, TraceLines) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  LegacyPrinterHandle h{};
  h.logFlags = L | 0x4;
  LegacySettings s{};
  struct Case {
    int layout, cls;
    std::function<int()> check;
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
    ASSERT_EQ(texts.size(), c.lines.size()) << c.lines[0];
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_NE(texts[i].find(c.lines[i]), std::string::npos) << texts[i];
  }
}
