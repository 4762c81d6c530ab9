// CQvDdmDrovask: its registration and members, the tray, paper-type, print-mode and colour converters, the
// keywords it refuses, and its constraint rules seen through the trace of a refused commit.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/drovask_drivers.h"
#include "settingslib/catalogue/zubrin_drivers.h"
#include "settingslib/models/drovask/drovask.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/drovask_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class DrovaskTest : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::DrovaskDriverName(), "6.9.0.7", DrovaskItems); }
};

TEST_F(DrovaskTest, TheVersionChoosesTheClass) {
  const std::string name = catalogue::DrovaskDriverName();
  RunRegistrationCases({{name, "6.9.0.6"},
                        {name, "6.8.255.255"},
                        {name, "6.9.0.7", typeid(CQvDdmDrovask), 1025, 1436, kKindPrinter},
                        {name, "7.0.0.0", typeid(CQvDdmDrovask), 1025, 1436, kKindPrinter}},
                       DrovaskItems);
}

// The replacing members move to the end of their lists, after what is left of the base and Zubrin lists.
TEST_F(DrovaskTest, MemberLists) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmDrovask>(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  ASSERT_GT(converters.size(), 37u);
  const std::vector<std::string> own(converters.end() - 37, converters.end());
  EXPECT_EQ(own.front(), "AC_SPL_SetDefault");
  EXPECT_EQ(own[4], "AC_PrintMode");
  EXPECT_EQ(own[20], "AC_AdjustQuality");
  EXPECT_EQ(own[21], "AC_VagueAuto");
  EXPECT_EQ(own[25], "AC_AdjustColorLow");
  EXPECT_EQ(own.back(), "AC_GrayH");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 38u);
  EXPECT_EQ(std::vector<std::string>(rules.end() - 9, rules.end()),
            (std::vector<std::string>{"CSR_PAPERSOURCEtoPAPERSIZE", "CSR_PAPERSIZEtoFRONTCOVERTRAY",
                                      "CSR_PAPERSIZEtoBACKCOVERTRAY", "CSR_PAPERSIZEtoINSERTSHEETTRAY",
                                      "CSR_DUPLEXtoOUTPAPER", "CSR_PAPERSIZEtoPAPETYPE", "CSR_DUPLEXtoPAPERTYPE",
                                      "CSR_DUALCOLORtoBARCODE", "CSR_COLORMODEtoICMMODE"}));
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_CONFIDENTIALUSERNAME", "DEVAC_TrayMoculeSelect",
                                      "DEVAC_RestrictColorMode"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS"}));
  EXPECT_EQ(Working(19), -1);  // ignored
}

// The further trays follow the tray module (805): "Tray2" from 1, "Tray3" from 2, "Tray4" at 3.
TEST_F(DrovaskTest, TraysByModule) {
  RunSettings({
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:Tray2", {{805, kAbsent}}, 0},
      {"PaperSource:Tray2", {{805, 1}}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{805, 1}}, 0},
      {"PaperSource:tray3", {{805, 2}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 2}}, 0},
      {"PaperSource:Tray4", {{805, 3}}, 1, {{265, 257}}},
      {"PaperSource:Tray4", {{805, 4}}, 0},
      {"PaperSource:MSI", {{805, 0}}, 1, {{265, 4}}},
      {"PaperSource:Tray6", {{805, 3}}, 0},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Off", {}, 0},
      {"FaceCoverTray:Tray3", {{805, 3}}, 1, {{407, 2}}},
      {"ReverceCoverTray:Tray4", {{805, 2}}, 0},
      {"ReverceCoverTray:Tray4", {{805, 3}}, 1, {{408, 257}}},
      {"InsertSheetTray:Tray2", {{805, 0}}, 0},
      {"InsertSheetTray:Tray5", {{805, 0}, {409, 1}}, 1, {{409, 4}}},
      {"SeparatorSheet:Off", {{4116, 1}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Auto", {}, 0},
      {"SeparatorSheet:Tray3", {{805, 2}}, 1, {{4116, 2}}},
      {"SeparatorSheet:Tray3", {{805, 1}}, 0},
  });
}

// Without a set the module trays are never known, the fixed ones always.
TEST_F(DrovaskTest, TraysWithoutASet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_PaperSource", 1000, "Auto", 1},        {"AC_PaperSource", 1000, "Tray1", 1},
      {"AC_PaperSource", 1000, "MSI", 1},         {"AC_PaperSource", 1000, "Tray2", 0},
      {"AC_PaperSource", 1000, "Tray4", 0},       {"AC_FrontCoverBin", 1138, "Tray5", 1},
      {"AC_FrontCoverBin", 1138, "Tray3", 0},     {"AC_SeparatorSheet", 1395, "Off", 1},
      {"AC_SeparatorSheet", 1395, "Tray2", 0},    {"AC_PaperSource", 1138, "Tray1", 0},
  });
}

TEST_F(DrovaskTest, DefaultsPaperTypesAndPrintMode) {
  const std::vector<Item> changed = {{8, 12},  {262, 9},  {265, 1},  {267, 3},   {325, 1},   {321, 1},
                                     {404, 1}, {405, 1},  {406, 1},  {336, 1},   {339, 1},   {334, 1},
                                     {444, 2}, {266, 5},  {4102, 1}, {388, 1},   {271, 257}, {293, 3}};
  RunSettings({
      {"SetDefault:", changed, 1,
       {{8, 9}, {262, 267}, {265, 7}, {267, 0}, {325, 0}, {321, 0}, {404, 0}, {405, 0}, {406, 0}, {336, 0},
        {339, 0}, {334, 0}, {444, 0}, {266, 12}, {4102, 48}, {388, 0}, {271, 264}, {293, 3}}},
      {"SetDefault:Yes", {}, 0},
      {"SetDefault:", With(changed, {{271, kAbsent}}), 0, {{8, 12}, {388, 1}}},
      {"PaperType:Unsetup", {{388, 9}}, 1, {{388, 0}}},
      {"PaperType:SuperThick3Reverce", {}, 1, {{388, 85}}},
      {"PaperType:EnvelopeReverce", {}, 1, {{388, 86}}},
      {"PaperType:Label", {}, 1, {{388, 9}}},
      {"PaperType:Anything", {}, 0},
      {"PaperType:CoatedPaper", {}, 0},
      {"PaperType:Recycle", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:SuperThick3", {}, 1, {{4102, 84}}},
      {"PaperTypeForAPS:User5", {}, 1, {{4102, 17}}},
      {"PaperTypeForAPS:Label", {}, 0},
      {"PaperTypeForAPS:Envelope", {}, 0},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"PrintMode:HighMinute", {{20, 300}, {21, 300}}, 1, {{271, 257}, {350, 300}, {20, 600}, {21, 600}}},
      {"PrintMode:HighMinute", {{443, 2}, {20, 300}, {21, 300}}, 1, {{271, 257}, {350, 300}, {20, 300}, {21, 300}}},
      {"PrintMode:Normal", {{271, 257}}, 1, {{271, 264}, {350, 200}}},
      {"PrintMode:HighQuality", {}, 0},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"ScreenAdjust:Auto", {}, 0},
      {"ColorMode:BlackAndWhite", {{270, 0}, {968, 1}}, 1, {{270, 1}, {968, 1}}},
      {"ColorMode:Auto", {{270, 1}}, 0},
      {"ColorMode:DualColor", {{9490, 1}}, 0},
  });
}

// Black levels -3 to 3 as one bit per step in the tone's byte; the colour index and balance switch follow.
TEST_F(DrovaskTest, ColourBalanceLevels) {
  RunSettings({
      {"AdjustColorMid:Black[3]", {{391, 2}}, 1, {{402, 16384}, {391, 0}, {483, 1}}},
      {"AdjustColorMid:Black[-4]", {}, 0},
      {"AdjustColorMid:Black[]", {}, 1, {{402, 2048}}},
      {"AdjustColorLow:black[-2]", {}, 1, {{401, 2}, {483, 1}}},
      {"AdjustColorLow:Black[-3]", {}, 1, {{401, 1}}},
      {"AdjustColorHigh:Black[ +1]", {}, 1, {{403, 1048576}}},
      {"AdjustColorHigh:Black[3]", {}, 1, {{403, 4194304}}},
      {"AdjustColorHigh:Black[4]", {}, 0},
      {"AdjustColorLow:Cyan[1]", {}, 0},
      {"AdjustColorLow:Black", {}, 0},
      {"AdjustColorLow:Black[0]", {{483, kAbsent}}, 0},
      {"AdjustColorBalance:No", {{391, 2}, {483, 1}}, 1, {{391, 2}, {483, 0}}},
      {"AdjustColorBalance:Yes", {{391, 2}}, 1, {{391, 0}, {483, 1}}},
  });
}

// Keywords the Zubrin printer takes and this model refuses, whatever the value.
TEST_F(DrovaskTest, RefusedKeywords) {
  const char* settings[] = {
      "QualityType:Photo",      "ImageAutoAdjust:Normal", "AdjustSharpness:Low",   "NIERange:Yes",
      "SpecifyScreen:Rop",      "GradationEnhance:Yes",   "UseDmColor:Yes",        "DualColorHue:Red",
      "DualColorMode:Lightness", "AdjustQuality:Offer",   "VagueAuto:Yes",         "Trapping:Yes",
  };
  for (bool drovask : {false, true}) {
    if (!drovask) Install(catalogue::ZubrinDriverName(), "6.9.0.6", DrovaskItems);
    else Install(catalogue::DrovaskDriverName(), "6.9.0.7", DrovaskItems);
    for (const char* s : settings) {
      SCOPED_TRACE(std::string(drovask ? "Drovask " : "Zubrin ") + s);
      StartItems();
      SetInt(457, 0);
      ASSERT_NE(Open(), nullptr);
      EXPECT_EQ(qvPAPI_SetEX(h, s), drovask ? 0 : 1);
      Close();
    }
  }
  // The profile keywords of the base class are refused as well.
  RunSettings({
      {"IntentType:Saturation", {{23, 0}}, 0},
      {"ProfileType:ICC", {{286, 0}}, 0},
      {"GrayH:Text", {{4104, 0}}, 0},
      {"ICCProfileImageFile:image.icc", {{290, 0}}, 0},
      {"AdjustObjectChroma:All[10]", {{278, 0}, {279, 0}, {280, 0}, {281, 0}}, 0},
  });
}

// Bypass sizes from the bypass tray, on covers and inserts too; postcards and envelopes one-sided; paper
// types by size; thick and postcard types one-sided from the bypass tray or automatic selection.
TEST_F(DrovaskTest, Rules) {
  RunRules({
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:Tray4", {{805, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:Tray3", {{805, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:MSI", {}, ""},
      {"OutPaper:COM10,PaperSize:A4,PaperType:Envelope,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:A4,PaperSize:COM10,PaperSource:Tray1", {}, ""},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:MSI,FaceCover:Yes,FaceCoverTray:Tray2", {},
       "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:MSI,FaceCover:No,FaceCoverTray:Tray2", {}, ""},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:MSI,ReverceCover:Yes,ReverceCoverTray:Tray4", {{805, 3}},
       "PAPERSIZEtoBACKCOVERTRAY"},
      {"OutPaper:COM10,PaperType:Envelope,PaperSource:MSI,InsertSheetCover:Yes,InsertSheetTray:Tray3,"
       "InsertPaperPos:3",
       {{805, 2}}, "PAPERSIZEtoINSERTSHEETTRAY"},
      {"OutPaper:COM10,PaperType:Envelope,PaperSource:MSI,InsertSheetCover:Yes,InsertSheetTray:MSI,"
       "InsertPaperPos:3",
       {}, ""},
      {"PaperSize:5.5X8.5,PaperSource:MSI,Duplex:LongEdge", {}, ""},
      {"PaperSize:5.5X8.5,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:OhhukuHagakiYoko,PaperSource:MSI,PaperType:Thick,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER"},
      {"OutPaper:DL,PaperSize:A4,PaperSource:MSI,PaperType:Envelope,Duplex:ShortEdge", {}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:OhhukuHagakiYoko,PaperSource:MSI,PaperType:Thick,Duplex:None", {}, ""},
      {"PaperType:Thick,PaperSource:MSI,Duplex:LongEdge", {}, ""},
      {"PaperType:ThickReverce,PaperSource:MSI,Duplex:LongEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperType:SuperThick3,PaperSource:MSI,Duplex:LongEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperType:Label,PaperSource:MSI,Duplex:ShortEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperType:Label,PaperSource:Tray1,Duplex:LongEdge", {}, ""},
      {"PaperTypeForAPS:SuperThick3Reverce,Duplex:ShortEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperTypeForAPS:Thick,Duplex:ShortEdge", {}, ""},
      {"PaperTypeForAPS:Hagaki,PaperSource:Tray1,Duplex:LongEdge", {}, ""},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Normal", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:SuperThick3", {}, ""},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", {}, ""},
      // A source outside the columns: the type of automatic selection decides.
      {"PaperSize:Hagaki", {{265, 11}, {388, 0}, {4102, 85}}, ""},
      {"PaperSize:Hagaki", {{265, 11}, {388, 85}, {4102, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:DL,PaperSource:MSI,PaperType:Envelope", {}, ""},
      {"PaperSize:DL,PaperSource:MSI,PaperType:Label", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:5.5X8.5,PaperSource:MSI,PaperType:Label", {}, ""},
      // Dual colour with the barcode mode, and black and white with colour matching, are allowed here.
      {"Copies:1", {{270, 4}, {968, 1}}, ""},
      {"ColorMode:BlackAndWhite", {{293, 3}}, ""},
  });
}

// The table rules prohibit without an input; the paper-type rule reads an absent attribute as -1.
TEST_F(DrovaskTest, RulesWithoutInputs) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
                                 {"CSR_PAPERSOURCEtoPAPERSIZE", {{8, 43}, {265, 4}}, 0},
                                 {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 43}, {265, 4}}, 1},
                                 {"CSR_DUPLEXtoOUTPAPER", {{8, 9}, {16, 2}}, 0},
                                 {"CSR_PAPERSIZEtoFRONTCOVERTRAY", {{262, 9}, {8, 9}, {407, 1}}, 0},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{8, 43}, {265, 4}, {388, 1}}, 1},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{262, 43}, {265, 4}}, 0},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{262, 6}}, 1},
                                 {"CSR_DUALCOLORtoBARCODE", {}, 1},
                                 {"CSR_COLORMODEtoICMMODE", {}, 1},
                             });
}

// The tray-module converter finds its five targets, reads the module setting (805) once, then, target by
// target, tests each tray where the module leaves trays to reset and writes each reset on its own; with a target
// missing it reads no module. Each case's stored trays follow.
TEST_F(DrovaskTest, TrayModuleReadOnceAfterTheTargets) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, "DEVAC_TrayMoculeSelect");
  ASSERT_NE(converter, nullptr);
  const std::vector<Item> trays = {{265, 3}, {407, 2}, {408, 257}, {409, 1}, {4116, 3}};
  const std::vector<DWORD> targets = {265, 407, 408, 409, 4116};
  const std::vector<DWORD> found = Then(targets, {805});
  const auto w = WriteReads(targets);
  const struct {
    std::vector<Item> items;
    std::vector<DWORD> reads;
    long moduleReads;
  } cases[] = {
      {With(trays, {{805, 0}}), Joined({found, {265}, w, {407}, w, {408}, w, {409, 4116}, w}), 1},
      {With(trays, {{805, 1}}), Joined({found, {265, 407}, w, {408}, w, {409, 4116}}), 1},
      {With(trays, {{805, 2}}), Joined({found, {265, 407, 408}, w, {409, 4116}}), 1},
      {With(trays, {{805, 3}}), found, 1},
      {trays, targets, 0},
      {{{265, 3}, {407, 2}, {408, 257}, {409, 1}, {805, 0}}, {265, 407, 408, 409}, 0},
  };
  for (const auto& c : cases)
    ExpectCallReads("DEVAC_TrayMoculeSelect", [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); },
                    {{"805", {805}}}, {c.items, 1, {c.moduleReads}, c.reads});
  const struct {
    LONG module;
    std::vector<LONG> stored;  // 265, 407, 408, 409, 4116
  } stores[] = {{0, {7, 1, 1, 1, 0}}, {1, {3, 1, 1, 1, 3}}, {2, {3, 2, 1, 1, 3}}, {3, {3, 2, 257, 1, 3}}};
  for (const auto& c : stores) {
    CAttrSet set(true);
    for (const Item& i : With(trays, {{805, c.module}})) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    EXPECT_EQ(converter->Convert(0, nullptr, &set), 1);
    std::vector<LONG> stored;
    for (DWORD id : {265, 407, 408, 409, 4116}) stored.push_back(GetAttrInt(&set, id));
    EXPECT_EQ(stored, c.stored) << "805=" << c.module;
  }
  Close();
}

// The print mode looks its targets up, then compares the word: only a word it takes reads the resolution
// choice, once.
TEST_F(DrovaskTest, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PrintMode", 1078, {271, 350, 20, 21}},
  });
  const std::vector<DWORD> first = {271, 350, 20, 21, 443};
  RunConverterFirstReads(*h->object, {
      {"AC_PrintMode", 1078, "Normal", {{271, 0}, {350, 0}, {20, 0}, {21, 0}, {443, 0}}, first},
      {"AC_PrintMode", 1078, "HighMinute", {{271, 0}, {350, 0}, {20, 0}, {21, 0}, {443, 3}}, first},
  });
  Close();
}

}  // namespace
