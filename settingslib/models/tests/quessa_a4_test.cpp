// The A4 printer of the Quessa family: the words it narrows, the settings it refuses, its rules, margins and
// user forms.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "settingslib/catalogue/quessa_drivers.h"
#include "settingslib/models/quessa/quessa.h"
#include "settingslib/models/tests/quessa_items.h"
#include "settingslib/rules/tests/trace_lines.h"

namespace {

using namespace modeltest;

class QuessaA4 : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QuessaA4DriverName(), "6.4.1.0", QuessaItems); }
};

TEST_F(QuessaA4, NarrowedWords) {
  RunSettings({
      {"PaperSource:tray5", {{265, 1}}, 1, {{265, 4}}},
      {"PaperSource:msi", {{265, 1}}, 1, {{265, 4}}},
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"SeparatorSheet:Off", {{4116, 1}}, 1, {{4116, 0}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"FaceCoverTray:Tray5", {}, 1, {{407, 4}}},
      {"PaperSize:A3", {{327, 0}, {262, 9}}, 1, {{8, 8}, {327, 9}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"OutPaper:Monarch", {{265, 4}, {388, 1}}, 1, {{262, 37}}},
      // No rotation is cleared: the family's assignments ahead of the words are gone.
      {"PaperSize:A5", {{8232, 0}, {498, 1}, {437, 90}}, 1, {{8, 11}, {437, 90}}},
      // A set without the pair item refuses a word in the list.
      {"PaperSize:A4", {{327, kAbsent}}, 0},
  }, kWorkingOnly);
  std::vector<SettingCase> refused;
  for (const char* s : {"PaperSource:Tray2", "PaperSource:Tray3", "PaperSource:Tray4", "PaperSource:Tray6",
                        "FaceCoverTray:Tray2", "ReverceCoverTray:Tray3", "InsertSheetTray:Tray4",
                        "OHPInsertSheetBin:Tray2", "SeparatorSheet:Tray3", "PaperSize:LongAx3", "PaperSize:LongAx4",
                        "PaperSize:10X11", "PaperSize:A6", "OutPaper:A3", "OutPaper:B4", "OutPaper:11X17",
                        "OutPaper:LongA", "OutPaper:User1", "EnableMixsizePrint:Yes", "AlignMixPageOrientation:Yes",
                        "BindEdge:Pattern1", "MixPageOrientation:Port", "ColorMode:Auto"})
    refused.push_back({s, {{805, 2}}, 0});
  RunSettings(refused, kWorkingOnly);
}

// The ignore-ID table's scope carries its text as the caption, so the plain trace shows it.
TEST_F(QuessaA4, IgnoreTableTracesItsCaption) {
  QuessaItems();
  ASSERT_NE(Open(kLogTrace), nullptr);
  ExpectIgnoreTableTrace(*h->object, {"無視IDテーブル生成{", "}"});
  EXPECT_EQ(Working(19), -1);
}

TEST_F(QuessaA4, Rules) {
  RunRules({
      {"PaperSize:A3,OutPaper:SameAsPaperSize", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A3,OutPaper:A4", {}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"PaperSize:A3,OutPaper:A4", {{8194, 1}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick", {}, ""},
      {"OutPaper:Hagaki,PaperSize:A4,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:8.5X14,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A4,PaperSource:Tray1", {}, ""},
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Thick,OHPInsertSheetBin:Tray1", {{481, 0}}, ""},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Thick,FaceCoverTray:Tray1", {{404, 1}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Thick,FaceCoverTray:Tray1", {{404, 0}}, ""},
      {"PaperSize:Monarch,PaperSource:Tray5,PaperType:Thick", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:You4,PaperSource:Tray5,PaperType:Normal", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:You4,PaperSource:Tray5,PaperType:Thick", {}, ""},
      {"PaperSize:A2,OutPaper:A4,Res:1200,PrintMode:HighMinute", {{8194, 1}}, "RESOLUTIONtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A4,Res:600", {{8194, 1}}, ""},
      // A long paper among the driver's current settings takes a separator sheet here.
      {"SeparatorSheet:Tray1", {{8, 307}, {262, 311}, {265, 4}, {388, 1}}, ""},
  });
}

TEST_F(QuessaA4, MarginsUserFormsAndLists) {
  QuessaItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"A4", {0, 0, 0, 0}, 1},         {"Hagaki", {500, 500, 500, 500}, 0}, {"Hagaki", {499, 500, 500, 500}, 1},
      {"A4", {501, 0, 0, 0}, 0},       {"LongAx3", {0, 0, 0, 0}, 0},        {"User21", {0, 0, 0, 0}, 0},
      {"monarch", {0, 0, 0, 0}, 1},
  });
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 13, converters.end() - 5),
            (std::vector<std::string>{"AC_PaperSize", "AC_OutPaperSize", "AC_PaperSource", "AC_FrontCoverBin",
                                      "AC_BackCoverBin", "AC_InsertSheetInterposerBin", "AC_OHPInsertSheetBin",
                                      "AC_SeparatorSheet"}));
  const auto rules = Names(h->object->rules);
  EXPECT_EQ(rules.size(), 108u);
  EXPECT_EQ(rules[108 - 15], "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoSEPARATOR_SHEET");
  EXPECT_EQ(Names(h->object->deviceConverters).back(), "DEVAC_TrayModuleSelect");
  EXPECT_EQ(h->object->deviceRules.size(), 8u);
  RunUserFormsHJVer6({
      {3560, 2970, 1, true}, {3561, 2970, 1, false}, {3560, 2971, 1, false}, {2970, 3560, 1, false},
      {1402, 1169, 2, true}, {1403, 1169, 2, false}, {1402, 1169, 3, true, {}, 0},
  });
}

// The user-form scope opens under its caption, so its result line is written: the size check's refusal, or the
// frame's answer.
TEST_F(QuessaA4, UserFormScopeCarriesItsCaptionAndResult) {
  using Lines = std::vector<std::string>;
  const std::string caption = "ユーザー定義用紙の登録 CQvDdmQuessaA4::SetForm_HJVer6(){";
  QuessaItems();
  ASSERT_NE(Open(kLogTrace), nullptr);
  for (const auto& [length, width, answer, result] : std::vector<std::tuple<LONG, LONG, int, std::string>>{
           {3561, 2970, 0, "Result:False"}, {2970, 3560, 0, "Result:False"}, {3560, 2970, 1, "Result:True"}}) {
    SinkScope s;
    const int depth = TraceDepth();
    EXPECT_EQ(h->object->SetForm_HJVer6(length, width, "Paper", 1, 0), answer) << length << "x" << width;
    EXPECT_EQ(OwnTraceLines(s.sink, depth), (Lines{caption, result, "}"})) << length << "x" << width;
    const Lines all = s.sink.Texts();
    EXPECT_EQ(std::any_of(all.begin(), all.end(),
                          [](const std::string& l) { return l.find("CDrvQvBase::SetForm_HJVer6()") != std::string::npos; }),
              answer == 1)
        << length << "x" << width;  // a refused size stores no form
  }
}

// The OHP sheets' tray of a special size, which the family's rules on OHP paper refuse first, checked alone.
TEST_F(QuessaA4, OhpSheetTrayBySize) {
  const std::string rule = "CSR_PAPERSIZEtoOHPINSERTSHEETBIN";
  RunWorkingRuleAnswers({
      {rule, {{481, 1}, {8, 20}, {389, 1}}, 0},
      {rule, {{481, 1}, {8, 20}, {389, 4}}, 1},
      {rule, {{481, 0}, {8, 20}, {389, 1}}, 1},
      {rule, {{481, kAbsent}, {8, 5}, {389, 7}}, 0},
      {rule, {{481, 1}, {262, 311}, {389, 7}}, 0},
      {rule, {{481, 1}, {8, 9}, {389, 1}}, 1},
  });
}

// The tray-module converter does nothing: trays the module would lack stay.
TEST_F(QuessaA4, DeviceOptions) {
  RunOptionCases({
      {"no module", {{805, 0}, {265, 3}, {389, 2}, {481, 1}}, 1, {{265, 3}, {389, 2}, {481, 1}}},
      {"RAM disk with the least memory", {{1429, 1}, {803, 0}}, 0, {}, "RAMDisktoMEMORY"},
  });
}

}  // namespace
