#include "settingslib/catalogue/quorvel_drivers.h"
#include "settingslib/models/quorvel/quorvel.h"
#include "settingslib/models/tests/quorvel_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class QuorvelConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QuorvelDriverName(0), "6.11.1.1", QuorvelItems); }
};

TEST_F(QuorvelConverters, DefaultsAndPaperSizes) {
  RunSettings({
      {"SetDefault:", {{8, 12}, {266, 12}, {4102, 3}, {388, 11}, {4097, 2}, {293, 0}}, 1,
       {{8, 9}, {266, 23}, {4102, 48}, {388, 11}, {4097, 0}, {293, 2}}},
      {"SetDefault:x", {}, 0},
      {"PaperSize:A4", {{327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A5", {{327, 3}}, 1, {{8, 11}, {327, 3}}},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:TokuA3", {{804, 1}}, 1, {{8, 314}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:8KAIW", {{804, 2}, {806, 1}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 282}}},
      {"PaperSize:8X10", {{804, 4}}, 1, {{8, 259}}},
      {"PaperSize:8X10", {{804, 1}}, 0},
      {"PaperSize:A1", {{804, 7}}, 1, {{8, 270}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      // With mixed sizes the rotation is cleared even when the size is refused.
      {"PaperSize:Hagaki", {{498, 1}, {437, 2}}, 0, {{437, 0}}},
      {"PaperSize:A3", {{498, 0}, {437, 2}}, 1, {{437, 2}, {8, 8}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutPaper:Hagaki", {{804, 1}}, 1, {{262, 43}}},
      {"OutPaper:8KAI", {{804, 2}, {806, 0}}, 1, {{262, 257}}},
      {"Nup:4Up-GyakuTATE-LAND", {}, 1, {{295, 4}, {264, 6}, {7, 2}}},
      {"FitToOutPaper:9Up-JunYOKO", {}, 1, {{295, 9}, {264, 3}, {7, 1}}},
      {"Nup:1Up", {{7, 2}, {295, 4}}, 1, {{295, 1}, {264, 0}, {7, 2}}},
  }, kWorkingOnly);
}

TEST_F(QuorvelConverters, TraysAndOutputBins) {
  RunSettings({
      // The finisher alone, the stacker alone, both or neither.
      {"OutBin:MainTray", {{807, 12}, {823, 0}}, 1, {{266, 23}}},
      {"OutBin:Stacker", {{807, 12}, {823, 0}}, 0},
      {"OutBin:MainTray", {{807, 0}, {823, 1}}, 1, {{266, 28}}},
      {"OutBin:Stacker", {{807, 0}, {823, 1}, {444, 0}}, 1, {{266, 27}, {444, 18}}},
      {"OutBin:MainTray", {{807, 12}, {823, 1}, {334, 3}}, 1, {{266, 1}}},
      {"OutBin:Finisher", {{807, 12}, {823, 1}, {334, 3}}, 0},
      {"OutBin:MainTray", {{807, 0}, {823, 0}}, 1, {{266, 28}}},
      {"OutBin:OutputTray", {{807, 12}, {823, 1}}, 1, {{266, 23}}},
      {"OutBin:BookletTray", {{794, 1}}, 1, {{266, 21}}},
      {"OutBin:BookletTray", {{794, 0}}, 0},
      {"OutBin:FoldedPaperTray", {{793, 1}}, 1, {{266, 20}}},
      {"PaperSource:Tray6", {{810, 2}}, 1, {{265, 274}}},
      {"PaperSource:Tray6", {{810, 3}}, 1, {{265, 273}}},
      {"PaperSource:Tray7", {{810, 3}}, 0},
      {"PaperSource:Tray7", {{810, 4}}, 1, {{265, 276}}},
      {"PaperSource:Tray6", {{810, 0}}, 0},
      {"PaperSource:msi", {}, 1, {{265, 4}}},
      {"OHPInsertSheetBin:Tray7", {{810, 2}}, 1, {{389, 268}}},
      {"FaceCoverTray:Tray6", {{810, 4}}, 1, {{407, 275}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"ReverceCoverTray:TrayT1", {{782, 1}, {810, 3}}, 1, {{408, 264}}},
      {"InsertSheetTray:TrayT1", {{782, 0}}, 0},
      {"SeparatorSheet:Off", {{4116, 3}}, 1, {{4116, 0}}},
      {"SeparatorSheet:TRAY5", {}, 1, {{4116, 4}}},
      {"SeparatorSheet:TrayT1", {{782, 1}}, 1, {{4116, 264}}},
  }, kWorkingOnly);
}

// Output selection by the trays folding decides, then the finisher and stacker fitted.
TEST_F(QuorvelConverters, OutputSelection) {
  RunSettings({
      {"OutputSelection:NotSpecified", {{807, 12}, {823, 0}}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", {{807, 12}, {823, 0}, {326, 259}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 12}, {823, 0}, {4121, 1}}, 1, {{266, 12}}},
      {"OutputSelection:HighCapacityStacker", {{807, 12}, {823, 0}}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:Stacker", {{807, 12}, {823, 0}}, 0},
      {"OutputSelection:OutputTray", {{807, 12}, {823, 0}}, 0},
      {"OutputSelection:NotSpecified", {{794, 1}, {4097, 7}, {807, 0}, {823, 1}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", {{793, 1}, {4097, 3}}, 1, {{266, 20}}},
      {"OutputSelection:NotSpecified", {{334, 3}}, 1, {{266, 1}}},
      {"OutputSelection:Stacker", {{807, 0}, {823, 1}}, 1, {{444, 18}, {266, 27}}},
      {"OutputSelection:NotSpecified", {{807, 0}, {823, 0}, {344, 257}}, 1, {{266, 23}}},
      {"OutputSelection:NotSpecified", {{807, 0}, {823, 0}}, 1, {{266, 28}}},
      {"OutputSelection:NotSpecified", {{807, 0}, {823, 0}, {331, 1}}, 1, {{266, 12}}},
      {"OutputSelection:OutputTray", {{807, 12}, {823, 1}}, 1, {{444, 14}, {266, 23}}},
  }, kWorkingOnly);
}

// Staple and punch positions follow the sheet: turned when exactly one of landscape and 2, 8 or 32 pages per
// sheet holds; the suffixed words set the orientation.
// The saddle stapler asks whether saddle stapling was on only for "No", the word that clears it; "Yes" and
// "Fold" ask the booklet tray alone, so 4112 is read as often as the fold beside it.
TEST_F(QuorvelConverters, SaddleStaplerAsksItsOwnItemOnlyToClear) {
  ASSERT_NE(Open(), nullptr);
  RunClearingWordReads(*h->object, "AC_UseSaddleStapler", 1165, 4112, 4097,
                       {{4112, 0}, {4097, 0}, {4099, 0}, {794, 1}},
                       {{"No", 2, 1}, {"No", 0, 1}, {"Yes", 2, 0}, {"Yes", 0, 0}, {"Fold", 2, 0}});
  Close();
}

TEST_F(QuorvelConverters, StapleAndPunchPositions) {
  RunSettings({
      {"Staple:UpperLeft", {{7, 1}, {295, 1}}, 1, {{326, 259}, {342, 0}}},
      {"Staple:UpperLeft", {{7, 2}, {295, 2}}, 1, {{326, 259}}},
      {"Staple:UpperLeft", {{7, 1}, {295, 2}}, 1, {{326, 515}}},
      {"Staple:UpperLeftLAND", {{7, 1}, {295, 1}}, 1, {{326, 515}, {7, 2}}},
      {"Staple:BottomDouble", {{7, 2}}, 1, {{326, 1028}}},
      {"Staple:TopLeft", {}, 1, {{326, 774}}},
      {"Staple:MixSize2", {}, 1, {{326, 1799}, {342, 1}}},
      {"Staple:UpperLeft", {{807, 0}}, 0},
      {"Staple:None", {{807, 0}, {326, 259}, {342, 1}}, 1, {{326, 0}, {342, 0}}},
      {"Staple:BottomLeftLAND", {}, 0},
      {"Punch:Left", {{1058, 2}}, 1, {{344, 771}}},
      {"Punch:LeftLAND", {{1058, 2}, {295, 8}}, 1, {{344, 771}, {7, 2}}},
      {"Punch:Bottom", {{1058, 4}, {7, 2}}, 1, {{344, 1028}}},
      {"Punch:MixSize", {{1058, 4}}, 1, {{344, 1542}, {343, 1}}},
      {"Punch:Left", {{1058, 0}}, 0},
      {"Punch:Left", {{1058, 2}, {807, 0}}, 0},
      {"Punch:None", {{1058, 0}, {807, 0}, {344, 771}}, 1, {{344, 0}}},
  }, kWorkingOnly);
}

TEST_F(QuorvelConverters, PrintTypeModeAndColour) {
  RunSettings({
      {"PrintType:SintenBox", {{443, 0}, {20, 300}, {21, 300}, {404, 1}, {8234, 3}}, 1,
       {{334, 3}, {404, 0}, {440, 1}, {271, 264}, {350, 200}, {20, 600}, {21, 600}, {8234, 0}}},
      {"PrintType:SintenBox", {{443, 1}, {20, 300}, {21, 300}}, 1, {{334, 3}, {20, 300}, {21, 300}}},
      {"PrintType:CreateForm", {{4120, 2}, {404, 1}}, 1, {{334, 0}, {336, 1}, {4120, 0}, {404, 1}}},
      {"PrintType:Fax", {}, 0},
      {"PrintMode:HighMinute", {{443, 0}, {20, 300}}, 1, {{271, 257}, {350, 600}, {20, 600}}},
      {"PrintMode:Normal", {{443, 3}, {20, 1200}}, 1, {{271, 264}, {350, 300}, {20, 1200}}},
      {"Res:Auto", {{443, 3}}, 1, {{14, 39322200}, {443, 0}}},
      {"Res:600", {}, 1, {{14, 39322200}, {443, 3}}},
      {"Res:1200", {}, 1, {{14, 78644400}, {20, 1200}, {443, 4}}},
      {"AdjustColorLow:black[-3]", {{391, 5}}, 1, {{401, 1}, {391, 0}, {483, 1}}},
      {"AdjustColorMid:Black[0]", {}, 1, {{402, 2048}}},
      {"AdjustColorHigh:Black[3]", {}, 1, {{403, 4194304}}},
      {"AdjustColorLow:Black[4]", {}, 0},
      {"AdjustColorLow:Black", {}, 0},
      {"PaperType:SuperThick3", {{810, 0}}, 1, {{388, 84}}},
      {"PaperType:SuperThick3", {{810, 2}}, 0},
      {"PaperType:OHP", {{810, 2}}, 1, {{388, 3}}},
      {"PaperTypeForAPS:SuperThick", {{810, 0}}, 0},
      {"PaperTypeForAPS:SuperThick", {{810, 3}}, 1, {{4102, 2}}},
      {"PaperTypeForAPS:SuperThick4", {{810, 3}}, 0},
      {"PaperTypeForAPS:SuperThick4", {{810, 4}}, 1, {{4102, 92}}},
      {"BarcodeMode:Yes", {{14, 1}, {443, 3}, {440, 1}}, 1, {{968, 1}, {14, 39322200}, {443, 0}, {440, 0}}},
      {"BarcodeMode:No", {{14, 1}}, 1, {{968, 0}, {14, 1}}},
      {"OffsetCatch:Units", {{331, 1}}, 1, {{331, 0}, {4121, 2}}},
  }, kWorkingOnly);
}

// Insert positions fill the first free place; saddle stapling and folding reset what they replace.
TEST_F(QuorvelConverters, InsertPositionsFoldingAndScaling) {
  std::vector<Item> full;
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, 2});
  RunSettings({
      {"InsertPaperPos:5", {}, 1, {{415, 5}, {416, 0}}},
      {"InsertPaperPos:3", {{415, 5}}, 1, {{415, 5}, {416, 3}}},
      // A gap is filled first; the position after it stays.
      {"InsertPaperPos:9", {{415, 5}, {417, 7}}, 1, {{415, 5}, {416, 9}, {417, 7}}},
      {"InsertPaperPos:", {{415, 5}, {434, 9}}, 1, {{415, 0}, {434, 0}}},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:4", full, 0},
      {"UseSaddleStapler:No", {{4112, 2}, {4097, 7}}, 1, {{4112, 0}, {4097, 0}}},
      {"UseSaddleStapler:No", {{4112, 0}, {4097, 3}}, 1, {{4097, 3}}},
      {"UseSaddleStapler:Yes", {{794, 1}}, 1, {{4112, 2}, {4097, 7}, {4099, 1}}},
      {"UseSaddleStapler:Fold", {{794, 0}}, 0},
      {"Folding:FoldingNone", {{4097, 7}, {4112, 2}, {326, 259}}, 1, {{4097, 0}, {4112, 0}, {326, 0}}},
      {"Folding:FoldingNone", {{4097, 3}, {326, 259}, {497, 1}}, 1, {{326, 259}, {497, 0}}},
      {"Folding:Folding3Inside", {{793, 0}}, 0},
      {"Folding:Folding3Inside", {{793, 1}, {497, 1}}, 1, {{4097, 3}, {497, 0}}},
      {"Folding:FoldingFolioMulti", {{794, 1}}, 1, {{4097, 5}, {4112, 1}}},
      {"EnableZFolding:Yes", {{793, 0}}, 0},
      {"EnableZFolding:Yes", {{793, 1}}, 1, {{497, 1}}},
      {"EnableMixsizePrint:No", {{8232, 0}, {437, 2}, {498, 1}}, 1, {{498, 0}, {437, 2}}},
      {"EnableMixsizePrint:No", {{8232, 1}, {437, 2}}, 1, {{437, 0}}},
      {"AlignMixPageOrientation:No", {{8233, 1}}, 1, {{8232, 1}, {8233, 0}}},
      {"IndependentScaling:Yes", {{295, 4}, {321, 2}}, 1, {{8229, 1}, {295, 1}, {321, 0}}},
      {"IndependentScaling:Yes", {{7, kAbsent}}, 0},
      {"NumOfPunchHoles:PunchHole3", {{1058, 4}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole4", {{1058, 4}}, 0},
      {"NumOfPunchHoles:PunchHole2", {{1058, 0}, {445, 1}}, 1, {{445, 0}}},
      {"KindOfTab:Index", {{782, 0}}, 0},
      {"DashedLineCycle:3", {}, 1, {{4114, 12}}},
      {"PaperColorAPS:Clear", {}, 1, {{4115, 18}}},
  }, kWorkingOnly);
  // The setting string drops the blanks around a value; the cycle's words compare as whole texts.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->SetAttribute(1387, " 3"), 0);
  EXPECT_EQ(h->object->SetAttribute(1387, "3"), 1);
  EXPECT_EQ(Working(4114), 12);
}

TEST_F(QuorvelConverters, Numbers) {
  RunSettings({
      {"CreepSize:abc", {{4128, 5}}, 1, {{4128, 0}}},
      {"CreepSize:151", {}, 0},
      {"AdjustLineWeight:-2", {}, 1, {{8278, -2}}},
      {"AdjustLineWeight:+2", {}, 1, {{8278, 2}}},
      {"AdjustLineWeight:-3", {}, 0},
      {"AdjustLineWeight:-99999999999", {}, 0},
      {"SpecifyPages:65000", {}, 1, {{4124, 65000}}},
      {"SpecifyPages:65001", {}, 0},
      {"SpecifyPages:1", {}, 0},
      {"ScaleVertical:2500", {}, 1, {{8230, 2500}}},
      {"ScaleHorizontal:40001", {}, 0},
      {"Copies:12abc", {}, 1, {{12, 12}}},
      {"Copies:0", {}, 0},
      {"Copies:4294967297", {}, 0},
      // The amount trimmed from the output paper's half length (A3: 2100) less the entered width.
      {"OutPaper:A3,TrimmingSize:2000", {{828, 1}, {794, 1}}, 1, {{4125, 100}}},
      {"OutPaper:A3,TrimmingSize:2090", {{828, 1}, {794, 1}}, 0},
      {"OutPaper:A3,TrimmingSize:1800", {{828, 1}, {794, 1}}, 0},
      {"OutPaper:A3,TrimmingSize:99999999999", {{828, 1}, {794, 1}}, 0},
      // This model counts the number by its low 16 bits.
      {"OutPaper:A3,TrimmingSize:67536", {{828, 1}, {794, 1}}, 1, {{4125, 100}}},
      {"OutPaper:A3,TrimmingSize:1", {{828, 1}, {794, 0}}, 1, {{4125, 80}}},
      {"OutPaper:A3,TrimmingSize:2000", {{828, 0}, {794, 1}}, 0},
  }, kWorkingOnly);
}

// What a save stores, for settings every rule allows.
TEST_F(QuorvelConverters, StoredAfterSaving) {
  RunSettings({
      {"SetDefault:", {{8, 12}, {4102, 3}, {388, 11}, {4097, 2}, {266, 20}, {293, 0}}, 1,
       {{8, 9}, {266, 23}, {4102, 48}, {388, 11}, {4097, 0}, {293, 2}}},
      {"PaperSize:B5,OutPaper:A4", {{327, 0}}, 1, {{8, 13}, {327, 12}, {262, 9}}},
      {"Nup:2Up-Gyaku-LAND", {}, 1, {{295, 2}, {264, 2}, {7, 2}}},
      {"OutBin:Finisher,Staple:UpperLeft", {{807, 12}, {823, 0}}, 1, {{266, 12}, {326, 259}}},
      {"InsertSheetCover:Yes,InsertSheetTray:Tray3,InsertPaperPos:4", {}, 1, {{406, 1}, {409, 2}, {415, 4}}},
      {"Copies:250,Collate:Yes,TonerSave:Yes", {}, 1, {{12, 250}, {18, 1}, {488, 1}, {8197, 2}}},
  });
}

// The N-up words look their three targets up before the word, a refused word too.
TEST_F(QuorvelConverters, NupWordsLookTheirTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_FitToOutPaper", 1003, {295, 264, 7}},
      {"AC_Nup", 1053, {295, 264, 7}},
  });
  Close();
}

// The converters look their targets up, then read their conditions; the paper size asks the mixed-size setting
// before that, and the sizes ask the paper-size group at each of its three steps (group 0 the last); the output bin
// asks the options of each step it passes; the trays, the print type and the print mode ask no option for a word
// they do not know; the trimming size asks the trimmer after its target.
TEST_F(QuorvelConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {498, 8, 327, 437, 804, 804, 804}},
      {"AC_OutPaperSize", 1002, {262, 804, 804, 804}},
      {"AC_OutBin", 1001, {266, 444, 807, 823, 807, 334}},
      {"AC_PaperSource", 1000, {265}},
      {"AC_OHPInsertSheetBin", 1075, {389}},
      {"AC_FrontCoverBin", 1138, {407}},
      {"AC_BackCoverBin", 1139, {408}},
      {"AC_InsertSheetInterposerBin", 1140, {409}},
      {"AC_SeparatorSheet", 1395, {4116}},
      {"AC_PrintType", 1131, {334, 336, 404, 405, 406, 321, 267, 968, 440, 4120, 271, 350, 20, 21, 8234}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21}},
      {"AC_Folding", 1172, {4097, 4112, 326, 497, 4097}},
      {"AC_TrimmingSize", 1413, {4125, 828}},
  });
  Close();
}

// The sizes always known ask no option; then group 1's sizes, otherwise group 2's with the 8K/16K family asked
// after "B4" and "4X6", otherwise those of groups 0, 3 and 4, each step asking the paper-size group again.
TEST_F(QuorvelConverters, SizesAskTheGroupAtEachStep) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> paper = {8, 327, 437};
  auto size = [&](LONG group, LONG family) {
    return std::vector<Item>{{498, 0}, {8, 0}, {327, 0}, {437, 0}, {804, group}, {806, family}};
  };
  auto out = [&](LONG group, LONG family) { return std::vector<Item>{{262, 0}, {804, group}, {806, family}}; };
  const std::vector<DWORD> start = {498, 8, 327, 437};
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "A4", size(2, 0), 1, Written(start, paper)},
      {"AC_PaperSize", 1041, "User20", size(kAbsent, 0), 1, Written(start, paper)},
      {"AC_PaperSize", 1041, "B4", size(1, 0), 1, Written(Then(start, {804}), paper)},
      {"AC_PaperSize", 1041, "8X10", size(1, 0), 0, Then(start, {804})},
      {"AC_PaperSize", 1041, "B4", size(2, 0), 1, Written(Then(start, {804, 804}), paper)},
      {"AC_PaperSize", 1041, "16KAI", size(2, 0), 1, Written(Then(start, {804, 804, 806}), paper)},
      {"AC_PaperSize", 1041, "16KAI", size(2, 1), 0, Then(start, {804, 804, 806})},
      {"AC_PaperSize", 1041, "8KAIW", size(2, 1), 1, Written(Then(start, {804, 804, 806}), paper)},
      {"AC_PaperSize", 1041, "8X10", size(3, 0), 1, Written(Then(start, {804, 804, 804}), paper)},
      {"AC_PaperSize", 1041, "B4", size(0, 0), 0, Then(start, {804, 804, 804})},
      {"AC_PaperSize", 1041, "4X6", size(5, 0), 0, Then(start, {804, 804, 804})},
      {"AC_OutPaperSize", 1002, "13X19", out(2, 0), 1, {262, 262, 262}},
      {"AC_OutPaperSize", 1002, "Hagaki", out(1, 0), 1, {262, 804, 262, 262}},
      {"AC_OutPaperSize", 1002, "4X6", out(2, 1), 1, {262, 804, 804, 262, 262}},
      {"AC_OutPaperSize", 1002, "8KAI", out(2, 0), 1, {262, 804, 804, 806, 262, 262}},
      {"AC_OutPaperSize", 1002, "4X6", out(4, 0), 1, {262, 804, 804, 804, 262, 262}},
      {"AC_OutPaperSize", 1002, "A1", out(0, 0), 0, {262, 804, 804, 804}},
  });
  Close();
}

// The trays look their target up and ask the large-capacity option (810) only at "Tray6" and "Tray7", once for
// the word (the cover and separator trays as the paper source); the interposer (782) only at "TrayT1".
TEST_F(QuorvelConverters, TraysAskTheirOptionsAtTheirWord) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> big4 = {{265, 1}, {810, 4}, {782, 1}};
  const std::vector<Item> cover = {{407, 1}, {810, 3}, {782, 1}};
  RunConverterReads(*h->object, {
      {"AC_PaperSource", 1000, "Auto", big4, 1, {265, 265, 265}},
      {"AC_PaperSource", 1000, "Tray6", big4, 1, {265, 810, 265, 265}},
      {"AC_PaperSource", 1000, "Tray7", big4, 1, {265, 810, 265, 265}},
      {"AC_PaperSource", 1000, "Tray6", {{265, 1}, {810, 2}}, 1, {265, 810, 265, 265}},
      {"AC_PaperSource", 1000, "Tray7", {{265, 1}, {810, 3}}, 0, {265, 810}},
      {"AC_OHPInsertSheetBin", 1075, "Tray6", {{389, 7}, {810, 0}}, 0, {389, 810}},
      {"AC_FrontCoverBin", 1138, "Tray1", cover, 1, {407, 407, 407}},
      {"AC_FrontCoverBin", 1138, "Tray6", cover, 1, {407, 810, 407, 407}},
      {"AC_FrontCoverBin", 1138, "Tray7", {{407, 1}, {810, 4}}, 1, {407, 810, 407, 407}},
      {"AC_FrontCoverBin", 1138, "Tray6", {{407, 1}, {810, 0}}, 0, {407, 810}},
      {"AC_FrontCoverBin", 1138, "TrayT1", cover, 1, {407, 782, 407, 407}},
      {"AC_BackCoverBin", 1139, "Tray7", {{408, 1}, {810, 2}}, 1, {408, 810, 408, 408}},
      {"AC_InsertSheetInterposerBin", 1140, "TrayT1", {{409, 1}, {782, 0}}, 0, {409, 782}},
      {"AC_SeparatorSheet", 1395, "Off", {{4116, 1}, {810, 4}}, 1, {4116, 4116, 4116}},
      {"AC_SeparatorSheet", 1395, "Tray6", {{4116, 0}, {810, 4}}, 1, {4116, 810, 4116, 4116}},
      {"AC_InsertSheetInterposerBin", 1140, "Tray7", {{409, 1}, {810, 3}}, 0, {409, 810}},
  });
  Close();
}

// The output bin asks the booklet and folded-paper trays at their words, then the finisher and the stacker for the
// stacker alone, again for the finisher alone, then the print type; the first step that applies decides.
TEST_F(QuorvelConverters, OutBinAsksEachStepsOptions) {
  ASSERT_NE(Open(), nullptr);
  auto bins = [](LONG finisher, LONG stacker, LONG type) {
    return std::vector<Item>{{266, 0}, {444, 0}, {794, 1}, {793, 0}, {807, finisher}, {823, stacker}, {334, type}};
  };
  const std::vector<DWORD> bin = {266, 444};
  RunConverterReads(*h->object, {
      {"AC_OutBin", 1001, "BookletTray", bins(0, 1, 0), 1, Written(Then(bin, {794}), bin)},
      {"AC_OutBin", 1001, "FoldedPaperTray", bins(0, 1, 0), 0, Then(bin, {793, 807, 823})},
      {"AC_OutBin", 1001, "Stacker", bins(0, 1, 3), 1, Written(Then(bin, {807, 823}), bin)},
      {"AC_OutBin", 1001, "Finisher", bins(12, 0, 3), 1, Written(Then(bin, {807, 807, 823}), bin)},
      {"AC_OutBin", 1001, "MainTray", bins(0, 0, 3), 1, Written(Then(bin, {807, 823, 807, 334}), bin)},
      {"AC_OutBin", 1001, "OutputTray", bins(12, 1, 0), 1, Written(Then(bin, {807, 807, 823, 334}), bin)},
      {"AC_OutBin", 1001, "OutputTray", bins(12, 1, 3), 0, Then(bin, {807, 807, 823, 334})},
  });
  Close();
}

// The large-capacity option is asked once the paper types reach the four it allows, and the resolution only by
// the print type "SintenBox" and by a print mode.
TEST_F(QuorvelConverters, PaperTypeAndPrintTypeAskTheirOptionsAtTheirWords) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> type = {334, 336, 404, 405, 406, 321, 267, 968, 440, 4120, 271, 350, 20, 21, 8234};
  const std::vector<DWORD> mode = {271, 350, 20, 21};
  std::vector<Item> types;
  for (DWORD id : type) types.push_back({id, 0});
  types.push_back({443, 0});
  const std::vector<Item> modes = {{271, 0}, {350, 0}, {20, 0}, {21, 0}, {443, 3}};
  RunConverterReads(*h->object, {
      {"AC_PaperType", 1074, "Preprinted", {{388, 0}, {810, 0}}, 1, {388, 388, 388}},
      {"AC_PaperType", 1074, "SuperThick4", {{388, 0}, {810, 0}}, 1, {388, 810, 388, 388}},
      {"AC_PaperType", 1074, "SuperThick4", {{388, 0}, {810, 2}}, 0, {388, 810}},
      {"AC_PaperType", 1074, "Foo", {{388, 0}, {810, 0}}, 0, {388, 810}},
      {"AC_PrintType", 1131, "SintenBox", types, 1, Written(Then(type, {443}), type)},
      {"AC_PrintType", 1131, "Delayed", types, 1, Written(type, type)},
      {"AC_PrintMode", 1078, "HighMinute", modes, 1, Written(Then(mode, {443}), mode)},
      {"AC_PrintMode", 1078, "Foo", modes, 0, mode},
  });
  Close();
}

// The output selection asks the finisher and the stacker before the finishing settings, and those only for the
// unspecified bin that needs them.
TEST_F(QuorvelConverters, OutputSelectionAsksTheFinishingOnlyWhereTheBinNeedsIt) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> items = {{444, 0}, {266, 0}, {794, 0}, {793, 0}, {334, 0}, {807, 0},
                                   {823, 1}, {326, 0}, {331, 0}, {4121, 0}};
  const std::vector<DWORD> steps = {444, 266, 794, 793, 334, 807, 823};
  auto then = [&](std::vector<DWORD> more) {
    std::vector<DWORD> all = steps;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "Stacker", items, 1, then({444, 266, 444, 266})},
      {"AC_OutputSelection", 1168, "NotSpecified", ItemsWithValues(items, {{807, 1}, {823, 0}}), 1,
       then({326, 331, 4121, 444, 266, 444, 266})},
  });
  Close();
}

// A staple or punch position asks the orientation, then the pages per sheet, once it is the word compared; a
// suffixed position asks the pages per sheet alone, and a word that is no position asks neither. The finisher is
// asked once.
TEST_F(QuorvelConverters, PositionsAskTheSheetAtTheirWord) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> staple = {326, 342, 7, 4097}, punch = {344, 343, 7};
  const std::vector<Item> finisher = {{326, 0}, {342, 0}, {7, 2}, {4097, 0}, {344, 0}, {343, 0},
                                      {807, 12}, {1058, 2}, {295, 2}};
  const std::vector<Item> none = ItemsWithValues(finisher, {{807, 0}});
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "BottomRight", finisher, 1, Written(Then(staple, {807, 7, 295}), staple)},
      {"AC_Staple", 1006, "RightDoubleLAND", finisher, 1, Written(Then(staple, {807, 295}), staple)},
      {"AC_Staple", 1006, "MixSize", finisher, 1, Written(Then(staple, {807}), staple)},
      {"AC_Staple", 1006, "BottomLeftLAND", finisher, 0, Then(staple, {807})},
      {"AC_Staple", 1006, "Foo", finisher, 0, Then(staple, {807})},
      {"AC_Staple", 1006, "TopLeft", none, 0, Then(staple, {807})},
      {"AC_Staple", 1006, "UpperLeft", none, 0, Then(staple, {807})},
      {"AC_Punch", 1042, "Bottom", finisher, 1, Written(Then(punch, {807, 1058, 7, 295}), punch)},
      {"AC_Punch", 1042, "UpperLAND", finisher, 1, Written(Then(punch, {807, 1058, 295}), punch)},
      {"AC_Punch", 1042, "BottomLAND", finisher, 0, Then(punch, {807, 1058})},
      {"AC_Punch", 1042, "MixSize2", finisher, 0, Then(punch, {807, 1058})},
      {"AC_Punch", 1042, "Left", none, 0, Then(punch, {807})},
  });
  Close();
}

// The finishing words and the trimming size look their targets up once and write an accepted word through them
// (each target checked, then set); the paper size clears the rotation through the one lookup it makes of it.
TEST_F(QuorvelConverters, FinishingWordsLookTheirTargetsUpOnce) {
  StartItems();
  Given({{828, 1}, {794, 1}});
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "OutPaper:A3"), 1);
  const std::vector<DWORD> staple = {326, 342, 7, 4097}, punch = {344, 343, 7}, saddle = {4112, 4097, 4099};
  const std::vector<Item> finisher = {{326, 0}, {342, 0}, {7, 1},   {4097, 0}, {344, 0}, {343, 0},
                                      {807, 1}, {1058, 1}, {295, 1}, {4112, 0}, {4099, 0}, {794, 1}};
  const std::vector<Item> paper = {{498, 1}, {8, 0}, {327, 0}, {437, 1}, {804, 0}, {806, 0}};
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "TopLeft", finisher, 1, Written(Then(staple, {807}), staple)},
      {"AC_Staple", 1006, "None", finisher, 1, Written(Then(staple, {807}), staple)},
      {"AC_Staple", 1006, "UpperLeft", finisher, 1, Written(Then(staple, {807, 7, 295}), staple)},
      {"AC_Staple", 1006, "MixSize2", finisher, 1, Written(Then(staple, {807}), staple)},
      {"AC_Punch", 1042, "Left", finisher, 1, Written(Then(punch, {807, 1058, 7, 295}), punch)},
      {"AC_Punch", 1042, "RightPORT", finisher, 1, Written(Then(punch, {807, 1058, 295}), punch)},
      {"AC_UseSaddleStapler", 1165, "Yes", finisher, 1, Written(Then(saddle, {794}), saddle)},
      {"AC_TrimmingSize", 1413, "2000", {{4125, 0}, {828, 1}}, 1, Written({4125, 828}, {4125})},
      {"AC_TrimmingSize", 1413, "2090", {{4125, 0}, {828, 1}}, 0, {4125, 828}},
      {"AC_PaperSize", 1041, "A4", paper, 1, Written({498, 437, 437, 437, 8, 327, 437}, {8, 327, 437})},
  });
  Close();
}

}  // namespace
