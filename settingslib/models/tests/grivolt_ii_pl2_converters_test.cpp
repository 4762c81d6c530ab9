// CQvDdmGrivoltPL2_a, installed under a driver name no registration names: its member lists and the setting
// converters it replaces or adds.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/grivolt/grivoltpl2_a.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/grivolt_ii_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

constexpr Item kFinisher3{807, 3};
constexpr Item kFinisher4{807, 4};
constexpr Item kBooklet{794, 1};
constexpr Item kFoldedTray{793, 1};

class GrivoltPL2Converters : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CQvDdmGrivoltPL2_a>>(
        machine, std::string(catalogue::kFixtel3300Pcl.name), "2.6.0.4", kKindPrinter, 124, 1066);
    startItems = GrivoltPL2Items;
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CQvDdmGrivoltPL2_a>> model_;
};

TEST_F(GrivoltPL2Converters, MemberListsAndIgnoredItems) {
  GrivoltPL2Items();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmGrivoltPL2_a>(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 167u);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(converters[146], "AC_PaperTypeForAPS");
  EXPECT_EQ(converters[147], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[150], "AC_CsutomPaperSizeS");
  EXPECT_EQ(converters.back(), "AC_NIERange");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 110u);
  EXPECT_EQ(rules.front(), "CSR_COLORMODEtoICMMODE");
  EXPECT_EQ(rules[45], "CSR_OFFSETTRAYtoOFFSETOUT");
  EXPECT_EQ(rules[46], "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE");
  EXPECT_EQ(rules.back(), "CSR_OUTBINtoPAPERTYPEAPS");
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 10u);
  EXPECT_EQ(devices[4], "DEVAC_POLISH");
  EXPECT_EQ(devices[8], "DEVAC_FoldedPaperTray");
  const auto deviceRules = Names(h->object->deviceRules);
  ASSERT_EQ(deviceRules.size(), 4u);
  EXPECT_EQ(deviceRules.back(), "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY");
  EXPECT_EQ(Working(19), -1);
}

TEST_F(GrivoltPL2Converters, DefaultsColourAndPaperSizes) {
  RunSettings({
      {"SetDefault:", {{8, 12}, {404, 1}, {406, 1}, {4112, 2}, {271, 776}, {266, 12}, {293, 3}, {4102, 1}}, 1,
       {{8, 9}, {262, 267}, {265, 7}, {404, 0}, {406, 0}, {4112, 0}, {271, 264}, {266, 1}, {293, 2}, {4102, 48}}},
      {"SetDefault:Yes", {{8, 12}}, 0, {{8, 12}}},
      {"ColorMode:Auto", {{270, 1}}, 1, {{270, 0}}},
      {"ColorMode:Auto", {{270, 1}, {1106, 1}}, 0, {{270, 1}}},
      {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
      {"PaperSize:a4", {}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:11X17", {{327, 9}}, 1, {{8, 3}, {327, 9}}},
      {"PaperSize:UserSetting", {}, 1, {{8, 256}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:8KAI", {{804, 2}, {806, 0}}, 1, {{8, 257}, {327, 258}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, kAbsent}}, 0},
      {"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 0},
      {"PaperSize:8KAI", {{804, 2}, {806, kAbsent}}, 0},
      {"PaperSize:B4", {{804, 2}, {806, kAbsent}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:4X6", {{804, 2}, {806, kAbsent}}, 1, {{8, 278}}},
      {"PaperSize:Hagaki", {{804, 2}, {806, kAbsent}}, 0},
      {"PaperSize:8.46X12.4", {{804, 3}}, 1, {{8, 280}}},
      {"PaperSize:4X6", {{804, 5}}, 0},
  }, kWorkingOnly);
}

TEST_F(GrivoltPL2Converters, CustomPaperEdges) {
  RunSettings({
      {"CustomPaperSizeS:999", {}, 0, {{10, 2100}, {555, 2100}}},
      {"CustomPaperSizeS:1000", {}, 1, {{10, 1000}, {555, 1000}}},
      {"CustomPaperSizeS:3300", {}, 1, {{10, 3300}, {555, 3300}}},
      {"CustomPaperSizeS:3301", {}, 0},
      {"CustomPaperSizeS:1500mm", {}, 1, {{10, 1500}, {555, 1500}}},
      {"CustomPaperSizeS:4294968296", {}, 0},
      {"CustomPaperSizeL:1479", {}, 0},
      {"CustomPaperSizeL:1480", {}, 1, {{9, 1480}, {556, 1480}}},
      {"CustomPaperSizeL:4880", {}, 1, {{9, 4880}, {556, 4880}}},
      {"CustomPaperSizeL:4881", {}, 0, {{9, 2970}, {556, 2970}}},
      {"CustomPaperSizeL:2000", {{556, kAbsent}}, 0, {{9, 2970}}},
  }, kWorkingOnly);
}

// Punch holes, folding, the Z-fold and the saddle stapler by the options and the current finishing.
TEST_F(GrivoltPL2Converters, PunchHolesFoldingAndSaddleStapler) {
  const std::vector<Item> stitched = {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}};
  RunSettings({
      {"NumOfPunchHoles:PunchHole3", {{1058, 1}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole3", {}, 0},
      {"NumOfPunchHoles:PunchHole2", {{1058, 1}}, 0},
      {"NumOfPunchHoles:PunchHole2", {{445, 1}}, 1, {{445, 0}}},
      {"NumOfPunchHoles:PunchHole4", {kFinisher4}, 1, {{445, 1}}},
      {"NumOfPunchHoles:PunchHole4", {kFinisher3}, 0},
      {"NumOfPunchHoles:PunchHole4", {kFinisher4, {1058, 1}}, 0},
      {"Folding:FoldingNone", stitched, 1, {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {320, 3}, {326, 257}}, 1, {{4097, 0}, {320, 3}, {326, 257}}},
      {"Folding:FoldingFolioMulti", {kBooklet, {1029, 2}}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {kBooklet, {320, 11}, {4112, 2}, {1029, 1}}, 1, {{4097, 5}, {4112, 2}}},
      {"Folding:FoldingFolioMulti", {kBooklet, {320, 3}, {1029, 4}}, 1, {{4097, 5}, {4112, 0}}},
      {"Folding:FoldingFolioMulti", {kBooklet, {1029, 1}}, 0},
      {"Folding:FoldingFolioMulti", {{1029, 2}}, 0},
      {"Folding:FoldingFolio", {kBooklet, {497, 1}, {4112, 1}}, 1, {{4097, 4}, {497, 0}, {4112, 0}}},
      {"Folding:FoldingZ", {kFoldedTray}, 1, {{4097, 1}, {497, 1}, {4112, 0}}},
      {"Folding:FoldingZ", {kBooklet}, 0},
      {"Folding:Folding3Inside", {kFoldedTray, {497, 1}}, 1, {{4097, 3}, {497, 0}}},
      {"DirectionOfFolding:Outside", {}, 1, {{4099, 1}}},
      {"DirectionOfZFolding:Right", {}, 1, {{4098, 1}}},
      {"DirectionOfZFolding:Up", {}, 0},
      {"EnableZFolding:Yes", {kFoldedTray}, 1, {{497, 1}, {4097, 1}}},
      {"EnableZFolding:Yes", {}, 0},
      {"EnableZFolding:No", {{497, 1}, {4097, 1}}, 1, {{497, 0}, {4097, 0}}},
      {"UseSaddleStapler:Yes", {kBooklet}, 1, {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}}},
      {"UseSaddleStapler:Fold", {kBooklet, {1029, 4}, {320, 3}}, 1, {{4112, 1}, {320, 0}, {326, 0}, {4097, 5}}},
      {"UseSaddleStapler:Fold", {kBooklet, {1029, 3}}, 0},
      {"UseSaddleStapler:No", {{320, 3}}, 1, {{4112, 0}, {320, 3}}},
      {"UseSaddleStapler:No", stitched, 1, {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
  }, kWorkingOnly);
}

TEST_F(GrivoltPL2Converters, OffsetOutputBinsAndSelection) {
  RunSettings({
      {"OffsetCatch:Job", {{770, 1}}, 1, {{331, 1}}},
      {"OffsetCatch:Job", {kFinisher4}, 1, {{331, 1}}},
      {"OffsetCatch:Set", {kFinisher3}, 1, {{331, 2}}},
      {"OffsetCatch:Set", {{807, 1}}, 0},
      {"OffsetCatch:None", {{331, 2}}, 1, {{331, 0}}},
      {"OutBin:MainTray", {kFinisher3}, 1, {{266, 23}}},
      {"OutBin:MainTray", {kFinisher4, {266, 12}}, 1, {{266, 1}}},
      {"OutBin:MainTray", {{266, 12}}, 1, {{266, 1}}},
      {"OutBin:Finisher", {}, 0},
      {"OutBin:Finisher", {kFinisher4}, 1, {{266, 12}}},
      {"OutBin:BookletTray", {kFinisher4, kBooklet}, 1, {{266, 21}}},
      {"OutBin:BookletTray", {kFinisher4}, 0},
      {"OutBin:FoldedPaperTray", {kFinisher4, kFoldedTray}, 1, {{266, 20}}},
      {"OutBin:FoldedPaperTray", {kFinisher3, kFoldedTray}, 0},
      {"OutputSelection:NotSpecified", {kFinisher4, kFoldedTray, {4097, 2}, {444, 1}}, 1, {{444, 0}, {266, 20}}},
      {"OutputSelection:NotSpecified", {kFinisher4, kBooklet, {4097, 5}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {kFinisher4, kBooklet, {320, 11}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {kFinisher4, kFoldedTray, {4097, 1}}, 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", {kFinisher4, {320, 2}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {kFinisher3, kBooklet, {4097, 4}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {kFinisher3, kFoldedTray, {4097, 2}}, 1, {{266, 23}}},
      {"OutputSelection:NotSpecified", {kFinisher3, {320, 2}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {{266, 12}}, 1, {{266, 1}}},
      {"OutputSelection:HighCapacityStacker", {kFinisher4}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {}, 0},
  }, kWorkingOnly);
}

TEST_F(GrivoltPL2Converters, CoverTraysPrintModeTabsAndNieRange) {
  RunSettings({
      {"FaceCoverTray:MSI", {}, 1, {{407, 4}}},
      {"FaceCoverTray:Tray5", {}, 1, {{407, 4}}},
      {"FaceCoverTray:Tray8", {kFinisher4}, 1, {{407, 264}}},
      {"FaceCoverTray:Tray8", {kFinisher3}, 0},
      {"ReverceCoverTray:Tray6", {{810, 1}}, 1, {{408, 11}}},
      {"ReverceCoverTray:Tray6", {}, 0},
      {"InsertSheetTray:Tray4", {}, 1, {{409, 257}}},
      {"InsertSheetTray:Auto", {}, 0},
      {"PrintMode:Normal", {{443, 0}, {440, 0}, {271, 776}, {20, 600}, {21, 600}}, 1,
       {{271, 264}, {350, 200}, {20, 300}, {21, 300}}},
      {"PrintMode:Normal", {{443, 0}, {440, 1}}, 1, {{271, 264}, {20, 600}, {21, 600}}},
      {"PrintMode:Normal", {{443, 2}, {20, 200}, {21, 200}}, 1, {{271, 264}, {20, 200}, {21, 200}}},
      {"PrintMode:HighMinute", {{1029, 1}}, 0},
      {"PrintMode:HighMinute", {{1029, 4}}, 1, {{271, 257}, {350, 300}}},
      {"PrintMode:Polish", {{799, 1}, {803, 3}}, 1, {{271, 1288}, {350, 600}}},
      {"PrintMode:Polish", {{799, 1}, {803, 2}}, 0},
      {"PrintMode:Polish", {{803, 3}}, 0},
      {"KindOfTab:Index", {kFinisher4}, 1, {{447, 1}}},
      {"KindOfTab:Index", {kFinisher3}, 0},
      {"KindOfTab:None", {{447, 1}}, 1, {{447, 0}}},
      {"NIERange:Yes", {}, 1, {{554, 1}}},
      {"NIERange:Maybe", {}, 0},
  }, kWorkingOnly);
}

// The margin check of the base, for a family paper and a stored user paper.
// The one-table converters look their targets up, then read each condition once, then compare the words: also
// a word that needs no condition reads them.
TEST_F(GrivoltPL2Converters, OneTableConvertersReadTheirConditionsOnceAfterTheTargets) {
  ASSERT_NE(Open(), nullptr);
  RunConverterReads(*h->object, {
      {"AC_SPL_SetColorMode", 1076, "BlackAndWhite", {{270, 0}, {1106, 0}}, 1, {270, 1106, 270, 270}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole3", {{445, 0}, {1058, 1}, {807, 4}}, 1, {445, 1058, 807, 445, 445}},
      {"AC_EnableZFolding", 1166, "No", {{497, 1}, {4097, 1}, {793, 1}}, 1, {497, 4097, 793, 497, 4097, 497, 4097}},
      {"AC_FrontCoverBin", 1138, "Tray1", {{407, 4}, {810, 1}, {807, 4}}, 1, {407, 810, 807, 407, 407}},
      {"AC_BackCoverBin", 1139, "Tray8", {{408, 4}, {810, 1}, {807, 4}}, 1, {408, 810, 807, 408, 408}},
      {"AC_InsertSheetInterposerBin", 1140, "Tray6", {{409, 4}, {810, 3}, {807, 3}}, 1, {409, 810, 807, 409, 409}},
      {"AC_KindOfTab", 1171, "None", {{447, 1}, {807, 4}}, 1, {447, 807, 447, 447}},
  });
  Close();
}

TEST_F(GrivoltPL2Converters, MarginsByPaperName) {
  GrivoltPL2Items();
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
  std::u16string name = u"ユーザー定義3";
  FORM_INFO_1W form{0, name.data(), {1000 * 100, 1480 * 100}, {0, 0, 1000 * 100, 1480 * 100}};
  ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(printer);
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"OhhukuHagakiYoko", {500, 0, 500, 0}, 1},
      {"OhhukuHagakiYoko", {0, 500, 0, 501}, 0},
      {"User3", {499, 0, 500, 0}, 1},
      {"User3", {500, 0, 500, 0}, 0},
      {"User4", {0, 0, 0, 0}, 0},
      {"UserSetting", {0, 0, 0, 0}, 0},
  });
}

// The choices look their targets up, then read each of their conditions once, those of single words too, before
// any word: folding in the order booklet tray, folded-paper tray, ROM level, staple, folding.
TEST_F(GrivoltPL2Converters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> folding = {4097, 4112, 320, 326, 497, 794, 793, 1029, 320, 4097};
  const std::vector<DWORD> stapler = {4112, 320, 326, 4097, 4112, 794, 1029};
  const std::vector<DWORD> printMode = {271, 350, 20, 21, 1029, 799, 803, 443, 440};
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 327, 804, 806}},
      {"AC_Folding", 1172, folding},
      {"AC_UseSaddleStapler", 1165, stapler},
      {"AC_OffsetCatch", 1055, {331, 770, 807}},
      {"AC_OutBin", 1001, {266, 807, 794, 793}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 794, 4097, 320, 793}},
      {"AC_PrintMode", 1078, printMode},
  });
  // A word without a condition reads them all too, then writes its targets.
  const std::vector<Item> foldItems = {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}, {794, 1}, {793, 1}, {1029, 2}};
  const std::vector<Item> staplerItems = {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}, {794, 1}, {1029, 2}};
  const std::vector<Item> printItems = {{271, 0}, {350, 0}, {20, 0}, {21, 0}, {443, 0}, {440, 0},
                                        {1029, 2}, {799, 1}, {803, 3}};
  const std::vector<DWORD> foldTargets = {4097, 4112, 320, 326, 497}, staplerTargets = {4112, 320, 326, 4097},
                           printTargets = {271, 350, 20, 21};
  RunConverterReads(*h->object, {
      {"AC_Folding", 1172, "FoldingNone", foldItems, 1, Written(folding, foldTargets)},
      {"AC_Folding", 1172, "FoldingZ", foldItems, 1, Written(folding, foldTargets)},
      {"AC_UseSaddleStapler", 1165, "No", staplerItems, 1, Written(stapler, staplerTargets)},
      {"AC_UseSaddleStapler", 1165, "Fold", staplerItems, 1, Written(stapler, staplerTargets)},
      {"AC_OutBin", 1001, "MainTray", {{266, 0}, {807, 4}, {794, 1}, {793, 1}}, 1, Written({266, 807, 794, 793}, {266})},
      {"AC_PrintMode", 1078, "Normal", printItems, 1, Written(printMode, printTargets)},
      {"AC_PrintMode", 1078, "Polish", printItems, 1, Written(printMode, printTargets)},
  });
  Close();
}

// A condition on an item the set lacks fails, also one that the item is not a value: without the punch-hole
// setting no hole count is taken, and without the document-properties item "Normal" takes 600 dpi. Without a
// set only the words whose condition holds without any item are taken.
TEST_F(GrivoltPL2Converters, ConditionsOnAnAbsentItemFail) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> print = {{271, 0}, {350, 0}, {20, 0}, {21, 0}, {443, 0}};
  RunConverterCallReads(*h->object, {}, {
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", {{{445, 1}}, 0, {}, {}, {}, 0, {{445, 1}}}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole4", {{{445, 0}, kFinisher4}, 0, {}, {}, {}, 0, {{445, 0}}}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", {{{445, 1}, {1058, 0}}, 1, {}, {}, {}, 0, {{445, 0}}}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole4", {{{445, 0}, {1058, 0}, kFinisher4}, 1, {}, {}, {}, 0, {{445, 1}}}},
      {"AC_PrintMode", 1078, "Normal", {print, 1, {}, {}, {}, 0, {{20, 600}, {21, 600}, {271, 264}, {350, 200}}}},
      {"AC_PrintMode", 1078, "Normal",
       {ItemsWithValues(print, {{440, 0}}), 1, {}, {}, {}, 0, {{20, 300}, {21, 300}, {271, 264}}}},
      {"AC_PrintMode", 1078, "Normal", {ItemsWithValues(print, {{440, 1}}), 1, {}, {}, {}, 0, {{20, 600}, {21, 600}}}},
  });
  RunConverterChecks(*h->object, {
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", 1},
      {"AC_NumOfPunchHoles", 1169, "PunchHole3", 0},
      {"AC_NumOfPunchHoles", 1169, "PunchHole4", 0},
      {"AC_PrintMode", 1078, "Normal", 1},
  });
  Close();
}

// The print mode asks the words' conditions, the ROM level for "HighMinute" (1029), then half speed (799) and
// the memory selection (803) for "Polish", before the resolution choice (443) and the document properties (440),
// each once, after its targets and before any word.
TEST_F(GrivoltPL2Converters, PrintModeAsksTheWordConditionsBeforeTheResolution) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> t = {271, 350, 20, 21};
  auto with = [](std::vector<Item> conditions) {
    std::vector<Item> items = {{271, 3}, {350, 3}, {20, 3}, {21, 3}};
    items.insert(items.end(), conditions.begin(), conditions.end());
    return items;
  };
  RunConverterReads(*h->object, {
      {"AC_PrintMode", 1078, "Normal", with({{1029, 2}, {799, 1}, {803, 3}, {443, 0}, {440, 0}}), 1,
       Joined({t, {1029, 799, 803, 443, 440}, t, t})},
      {"AC_PrintMode", 1078, "HighMinute", with({{1029, 1}, {443, 0}}), 0, Joined({t, {1029, 443}})},
      {"AC_PrintMode", 1078, "HighMinute", with({{1029, 4}, {803, 3}, {440, 1}}), 1, Joined({t, {1029, 803, 440}, t, t})},
      {"AC_PrintMode", 1078, "Polish", with({{799, 1}, {803, 3}, {443, 2}}), 1, Joined({t, {799, 803, 443}, t, t})},
      {"AC_PrintMode", 1078, "Nope", with({{1029, 4}, {440, 1}}), 0, Joined({t, {1029, 440}})},
  });
  Close();
}

}  // namespace
