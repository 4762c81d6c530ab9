// CQvDdmRhudal: its registration, member lists, setting converters and paper margins.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/rhudal_drivers.h"
#include "settingslib/models/rhudal/rhudal.h"
#include "settingslib/models/tests/rhudal_items.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class RhudalConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::RhudalDriverName(), "2.5.0.0", RhudalItems); }
};

// The installed driver version chooses the class, or none.
class RhudalVersions : public ModelTest {};
TEST_F(RhudalVersions, TheVersionChoosesTheClass) {
  const std::string name = catalogue::RhudalDriverName();
  RunRegistrationCases({{name, "2.4.255.255"},
                        {name, "2.5.0.0", typeid(CQvDdmRhudal), 125, 1068},
                        {name, "2.5.2.11", typeid(CQvDdmRhudal), 125, 1068},
                        {name, "3.0.0.0"}},
                       RhudalItems);
}

TEST_F(RhudalConverters, TheFormNameIsNeverLoaded) {
  RhudalItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);
  EXPECT_EQ(Working(7), 1);
}

TEST_F(RhudalConverters, MemberListsAfterConstruction) {
  RhudalItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 142u);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The common converters that no member names keep the base's order and come first.
  CQvDdmBase base(0, "P", "D", 100, 0, 1, 0x01000000, 46);
  std::vector<std::string> kept;
  for (const std::string& n : Names(base.converters))
    if (std::find(converters.begin() + 120, converters.end(), n) == converters.end()) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 120), kept);
  EXPECT_EQ(converters[120], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[120 + 12], "AC_Res");
  EXPECT_EQ(converters[120 + 17], "AC_AdjusutSharpness");
  EXPECT_EQ(std::vector<std::string>(converters.end() - 4, converters.end()),
            (std::vector<std::string>{"AC_MixPageOrientation", "AC_PrintArea", "AC_SintenBoxNumber",
                                      "AC_SintenBoxPassword"}));
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 38u);
  EXPECT_EQ(rules.front(), "CSR_COVERTYPEtoCOPIES");
  EXPECT_EQ(rules[9], "CSR_PAPERSIZEtoOUTBIN");
  EXPECT_EQ(rules[10], "CSR_NUPtoPAGECOMPOSETYPE");
  EXPECT_EQ(rules.back(), "CSR_TRAYMODULEtoINPUTBIN");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_HDD", "DEVAC_DuplexUnit", "DEVAC_SideTray", "DEVAC_TrayModuleSelect",
                                      "DEVAC_PaperSizeGroup"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_TrayModule", "DEVCSR_SENDMAILtoMAILADDRESS", "DEVCSR_OStoJobOwner",
                                      "DEVCSR_JobOwnerName"}));
}

TEST_F(RhudalConverters, PapersByTheirGroup) {
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A1,OutPaper:A3", {{327, 5}}, 1, {{8, 270}, {327, 5}, {262, 8}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:User6,PaperSource:Tray5", {}, 1, {{8, 287}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 3}}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, kAbsent}}, 0},
      {"PaperSize:B4", {{804, 5}}, 0},
      {"PaperSize:16KAI", {{804, 1}}, 0},
      {"PaperSize:16KAI", {{804, 2}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Envelope", {{804, 4}}, 1, {{8, 20}}},
      {"PaperSize:COM10", {{804, 1}}, 0},
      {"PaperSize:8X10", {{804, 0}}, 1, {{8, 259}}},
      {"PaperSize:8X10", {{804, 2}}, 0},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User20,PaperSource:Tray5", {}, 1, {{262, 301}}},
      {"OutPaper:JENVCHOU3YOU", {{804, 0}}, 0},
      {"OutPaper:JENVCHOU3YOU,PaperSource:Tray5,PaperType:Envelope", {{804, 1}}, 1, {{262, 269}}},
  });
}

TEST_F(RhudalConverters, TraysByTheTrayModule) {
  RunSettings({
      {"PaperSource:Tray1", {}, 1, {{265, 1}}},
      {"PaperSource:msi", {}, 1, {{265, 4}}},
      {"PaperSource:Tray2", {}, 0},
      {"PaperSource:Tray2", {{805, 2}}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{805, 2}}, 0},
      {"PaperSource:Tray3", {{805, 3}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 3}}, 1, {{265, 257}}},
      {"PaperSource:Tray4", {{805, kAbsent}}, 0},
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"OHPInsertSheetBin:Tray3", {{805, 3}}, 1, {{389, 2}}},
      {"OHPInsertSheetBin:Tray2", {}, 0},
      {"CoverBin:Auto", {}, 0},
      {"CoverBin:Tray5", {}, 1, {{333, 4}}},
      {"CoverBin:Tray2", {{805, 2}}, 1, {{333, 3}}},
      {"CoverBin:Tray4", {{805, 2}}, 0},
  });
}

TEST_F(RhudalConverters, OutputAndPrintTypes) {
  RunSettings({
      {"OutBin:MainTray", {{266, 15}, {444, 2}, {780, 1}}, 1, {{266, 1}, {444, 2}}},
      {"OutBin:SideJun", {}, 0},
      {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
      {"OutputSelection:NotSpecified", {{266, 15}, {780, 1}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:FaceUpTray", {}, 0},
      {"OutputSelection:FaceUpTray", {{780, 1}}, 1, {{444, 2}, {266, 15}}},
      {"PrintType:No", {{334, 1}, {771, 1}}, 1, {{334, 0}}},
      {"PrintType:Delayed", {}, 0},
      {"PrintType:Delayed", {{771, 1}}, 1, {{334, 4}}},
      {"PrintType:Yes", {{771, 2}}, 0},
      {"CoverType:Blank", {}, 1, {{332, 2}}},
      {"CoverType:Back", {}, 0},
  });
}

TEST_F(RhudalConverters, PaperTypes) {
  RunSettings({
      {"PaperType:Label", {}, 1, {{388, 9}}},
      {"PaperType:NormalReverce", {}, 1, {{388, 22}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Thin", {}, 0},
      {"PaperTypeForAPS:Label", {}, 0},
      {"PaperTypeForAPS:ThickReverce", {}, 0},
      {"PaperTypeForAPS:CoatedPaperReverce", {}, 0},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:HagakiReverce", {}, 1, {{4102, 19}}},
  });
}

TEST_F(RhudalConverters, ColourQualityAndResolution) {
  RunSettings({
      {"ColorMode:BlackAndWhite", {{293, 2}}, 1, {{270, 1}}},
      {"ColorMode:Auto", {{270, 1}}, 1, {{270, 0}}},
      {"PrintMode:HighMinute", {}, 1, {{271, 257}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:300", {}, 1, {{20, 300}, {21, 300}, {443, 1}}},
      {"Res:Auto", {{443, 3}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{440, 1}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:Auto", {{440, kAbsent}, {20, 200}}, 1, {{20, 300}, {443, 0}}},
      {"Res:Auto", {{271, 776}, {440, 0}}, 1, {{20, 600}, {21, 600}}},
      {"Res:Auto", {{271, 776}, {440, 1}}, 1, {{20, 600}, {21, 600}}},
      {"Res:1200", {}, 0},
      {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
      {"QualityType:Web", {}, 1, {{390, 6}}},
      {"QualityType:Design", {}, 0},
      {"AdjustSharpness:High", {}, 1, {{553, 3}}},
  });
}

TEST_F(RhudalConverters, DefaultsAndWithdrawnSettings) {
  const std::vector<Item> changed = {{8, 8}, {262, 9}, {265, 1}, {481, 1}, {267, 1}, {325, 1}, {321, 1}, {332, 1},
                                     {336, 1}, {339, 1}, {293, 1}, {334, 1}, {444, 2}, {266, 15}, {4102, 0}};
  const std::vector<Item> defaults = {{8, 9},   {262, 267}, {265, 7}, {481, 0}, {267, 0}, {325, 0},
                                      {321, 0}, {332, 0},   {336, 0}, {339, 0}, {293, 2}, {334, 0},
                                      {444, 0}, {266, 1},   {4102, 48}};
  RunSettings({
      {"SetDefault:", With(changed, {{388, 22}}), 1, With(defaults, {{388, 0}})},
      {"SetDefault:", With(changed, {{388, 26}}), 1, With(defaults, {{388, 0}})},
      {"SetDefault:", With(changed, {{388, 10}}), 1, With(defaults, {{388, 10}})},
      {"SetDefault:", With(changed, {{388, 15}}), 1, With(defaults, {{388, 15}})},
      {"SetDefault:", {{4102, kAbsent}, {8, 8}}, 0, {{8, 8}}},
      {"SetDefault:Yes", {}, 0},
  }, kWorkingOnly);
  RunSettings({
      {"PrintArea:Standard", {}, 0},
      {"MixPageOrientation:Yes", {}, 0},
      {"SintenBoxNumber:1", {}, 0},
      {"SintenBoxPassword:1234", {}, 0},
  });
}

TEST_F(RhudalConverters, MarginsAgainstThePaper) {
  RhudalItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", 500, 500, 500, 500, 1},       {"A4 ", 0, 0, 0, 0, 0},       {"A6", 500, 0, 500, 0, 1},
      {"A6", 525, 0, 0, 0, 0},             {"A6", 525, 0, 525, 0, 0},    {"COM10", 500, 0, 548, 0, 0},
      {"Monarch", 492, 0, 491, 0, 1},      {"Monarch", 492, 0, 492, 0, 0}, {"A4", 0, -1, 0, 0, 0},
      {"JENVCHOU3YOU", 0, 0, 0, 0, 1},     {"jenvchou3", 0, 0, 0, 0, 1}, {"5X7", 0, 500, 0, 500, 1},
      {"You3", 490, 0, 489, 0, 1},         {"You3", 490, 0, 490, 0, 0},  {"C4", 0, 0, 0, 0, 0},
      {"User", 0, 0, 0, 0, 0},             {"User0", 0, 0, 0, 0, 0},     {"User21", 0, 0, 0, 0, 0},
      {"User7", 0, 0, 0, 0, 0},
  });
}

// Each converter looks its targets up, then reads each of its device options once, a single word's too, before
// it compares any word; the settings that decide a matched word's values are read at that word.
TEST_F(RhudalConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 481, 267, 325, 321, 332, 336, 339, 293, 334, 444, 266, 4102, 388}},
      {"AC_Res", 1007, {20, 21, 443}},
      {"AC_PaperSize", 1041, {8, 327, 804}},
      {"AC_OutPaperSize", 1002, {262, 804}},
      {"AC_OutBin", 1001, {266, 444, 780}},
      {"AC_PaperSource", 1000, {265, 805}},
      {"AC_OHPInsertSheetBin", 1075, {389, 805}},
      {"AC_PrintType", 1131, {334, 771}},
      {"AC_CoverBin", 1130, {333, 805}},
      {"AC_OutputSelection", 1168, {444, 266, 780}},
  });
  const std::vector<DWORD> resetTargets = {8,   262, 265, 481, 267, 325, 321,  332,
                                           336, 339, 293, 334, 444, 266, 4102, 388};
  std::vector<Item> reset;
  for (DWORD id : resetTargets) reset.push_back({id, id == 388 ? 22 : 1});
  std::vector<DWORD> resetReads = resetTargets;
  resetReads.push_back(388);
  for (int pass = 0; pass < 2; ++pass) resetReads.insert(resetReads.end(), resetTargets.begin(), resetTargets.end());
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "A4", {{8, 8}, {327, 9}, {804, 1}}, 1, {8, 327, 804, 8, 327, 8, 327}},
      {"AC_PaperSource", 1000, "Tray1", {{265, 7}, {805, 3}}, 1, {265, 805, 265, 265}},
      {"AC_PrintType", 1131, "No", {{334, 1}, {771, 1}}, 1, {334, 771, 334, 334}},
      // The reset asks the paper type once its empty value matched, then writes.
      {"AC_SPL_SetDefault", 1134, "", reset, 1, resetReads},
      // The print mode and the guarantee decide only the resolution of "Auto".
      {"AC_Res", 1007, "Auto", {{20, 0}, {21, 0}, {443, 0}, {271, 264}, {440, 0}}, 1,
       {20, 21, 443, 271, 440, 20, 21, 443, 20, 21, 443}},
      {"AC_Res", 1007, "Auto", {{20, 0}, {21, 0}, {443, 0}, {271, 776}, {440, 0}}, 1,
       {20, 21, 443, 271, 20, 21, 443, 20, 21, 443}},
      {"AC_Res", 1007, "600", {{20, 0}, {21, 0}, {443, 0}, {271, 264}, {440, 0}}, 1,
       {20, 21, 443, 20, 21, 443, 20, 21, 443}},
  });
  Close();
}

}  // namespace
