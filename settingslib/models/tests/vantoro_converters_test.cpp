// The Vantoro printer class: its members and its setting converters in the working set.
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vantoro_items.h"
#include "settingslib/models/vantoro/vantoro.h"

namespace {

using namespace modeltest;

class VantoroConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::VantoroDriverName(0), "6.4.0.0", VantoroItems); }
  // The converter of `keyword` called without an attribute set.
  int WithoutSet(LONG keyword, const char* value) {
    for (CAttrConverter* c : h->object->converters)
      if (c->Convert(keyword, value, nullptr)) return 1;
    return 0;
  }
};

TEST_F(VantoroConverters, OwnConvertersComeLastInConstructionOrder) {
  VantoroItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> own = {
      "AC_SPL_SetDefault",     "AC_PaperSize",           "AC_OutPaperSize",       "AC_OutBin",
      "AC_OutputSelection",    "AC_PaperSource",         "AC_FrontCoverBin",      "AC_BackCoverBin",
      "AC_InsertSheetInterposerBin", "AC_OffsetCatch",   "AC_PaperType",          "AC_PaperTypeForAPS",
      "AC_PrintType",          "AC_Staple",              "AC_Punch",              "AC_PrintMode",
      "AC_Res",                "AC_NumOfPunchHoles",     "AC_Folding",            "AC_DirectionOfFolding",
      "AC_EnableZFolding",     "AC_DirectionOfZFolding", "AC_BarcodeMode",        "AC_SeparatorSheet",
      "AC_OHPInsertSeet",      "AC_OHPInsertSheet",      "AC_OHPInsertSeetType",  "AC_OHPInsertSheetType",
      "AC_OHPInsertSheetBin",  "AC_NumberInSequence",    "AC_TabPrint",           "AC_TabMarginShiftLength",
      "AC_GradationEnhance",   "AC_EnableMixsizePrint",  "AC_AlignMixPageOrient", "AC_BindEdge",
      "AC_TextSmoothing",      "AC_LineSmoothing",       "AC_KindOfTab",          "AC_MixPageOrientation",
      "AC_SpecifyMailBoxBin",  "AC_IndependentScaling",  "AC_ScalingVertical",    "AC_ScalingHorizontal",
  };
  const auto converters = Names(h->object->converters);
  // The common and Tembrol converters that no member replaces, then these.
  ASSERT_EQ(converters.size(), 185u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - own.size(), converters.end()), own);
  // Each name once.
  for (const std::string& name : own) EXPECT_EQ(std::count(converters.begin(), converters.end(), name), 1) << name;
  EXPECT_EQ(Working(19), -1);  // ignored
}

// Paper and output sizes by the device's paper-size group (804) and 8K/16K kind (806); on mixed sizes the
// rotation is cleared even when the size is refused.
TEST_F(VantoroConverters, PaperSizesByGroup) {
  RunSettings(
      {
          {"PaperSize:a4", {}, 1, {{8, 9}, {327, 8}}},
          {"PaperSize:SRA3", {{804, 3}}, 1, {{8, 261}}},
          {"PaperSize:13X19", {{804, kAbsent}}, 1, {{8, 286}}},
          {"PaperSize:User20", {}, 1, {{8, 301}}},
          {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
          {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}}},
          {"PaperSize:B4", {{804, 3}}, 0},
          {"PaperSize:B4", {{804, kAbsent}}, 0},
          {"PaperSize:JENVKAKU2", {{804, 1}}, 1, {{8, 71}}},
          {"PaperSize:JENVKAKU2", {{804, 2}}, 0},
          {"PaperSize:4X6", {{804, 2}}, 1, {{8, 278}}},
          {"PaperSize:4X6", {{804, 1}}, 0},
          {"PaperSize:8.46X12.4", {{804, 4}}, 1, {{8, 280}}},
          {"PaperSize:8.46X12.4", {{804, 2}}, 0},
          {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
          {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
          {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
          {"PaperSize:8KAIW", {{804, 1}, {806, 1}}, 0},
          {"PaperSize:COM10", {}, 0},
          {"PaperSize:A4", {{498, 1}, {437, 1}}, 1, {{437, 0}, {8, 9}}},
          {"PaperSize:Letter", {{498, 1}, {437, 1}, {8, 3}}, 0, {{437, 0}, {8, 3}}},
          {"PaperSize:A4", {{498, 0}, {437, 1}}, 1, {{437, 1}}},
          {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
          {"OutPaper:12.6X19.2", {}, 1, {{262, 284}}},
          {"OutPaper:A1", {}, 0},
          {"OutPaper:10X11", {}, 0},
          {"OutPaper:User1", {}, 0},
          {"OutPaper:8KAI", {{804, 2}, {806, 0}}, 1, {{262, 257}}},
          {"OutPaper:B6", {{804, 0}}, 0},
      },
      kWorkingOnly);
}

// The trays: "Tray6" by the sixth tray's kind (810), "Tray8" only for covers, interposers and separators with the
// finisher of kind 4.
TEST_F(VantoroConverters, Trays) {
  RunSettings(
      {
          {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
          {"PaperSource:Tray4", {}, 1, {{265, 257}}},
          {"PaperSource:MSI", {}, 1, {{265, 4}}},
          {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
          {"PaperSource:Tray6", {{810, 5}}, 1, {{265, 283}}},
          {"PaperSource:Tray6", {{810, 2}}, 0},
          {"PaperSource:Tray8", {}, 0},
          {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
          {"OHPInsertSheetBin:Tray6", {{810, 5}}, 1, {{389, 283}}},
          {"OHPInsertSheetBin:Tray8", {}, 0},
          {"FaceCoverTray:Tray8", {{807, 4}}, 1, {{407, 264}}},
          {"FaceCoverTray:Tray8", {{807, 3}}, 0},
          {"FaceCoverTray:Auto", {}, 0},
          {"ReverceCoverTray:Tray6", {{810, 1}}, 1, {{408, 11}}},
          {"InsertSheetTray:Tray8", {{810, 5}}, 1, {{409, 264}}},
          {"InsertSheetTray:Tray3", {}, 1, {{409, 2}}},
          {"SeparatorSheet:Off", {{4116, 3}}, 1, {{4116, 0}}},
          {"SeparatorSheet:Tray8", {{807, 0}}, 0},
          {"SeparatorSheet:Tray6", {{810, 1}}, 1, {{4116, 11}}},
          {"SeparatorSheet:Auto", {}, 0},
      });
}

// Paper types: the envelope with the envelope fuser; for automatic selection the heavier and special types only
// with a sixth tray of kind 5.
TEST_F(VantoroConverters, PaperTypes) {
  RunSettings(
      {
          {"PaperType:Unsetup", {{388, 3}}, 1, {{388, 0}}},
          {"PaperType:SuperThick4Reverce", {}, 1, {{388, 93}}},
          {"PaperType:Hagaki", {}, 1, {{388, 18}}},
          {"PaperType:Envelope", {{9485, 1}}, 1, {{388, 26}}},
          {"PaperType:Envelope", {{9485, 0}}, 0},
          {"PaperType:Anything", {}, 0},
          {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
          {"PaperTypeForAPS:PunchedThick2", {}, 1, {{4102, 95}}},
          {"PaperTypeForAPS:User5", {}, 1, {{4102, 17}}},
          {"PaperTypeForAPS:PunchedThick3", {{810, 5}}, 1, {{4102, 96}}},
          {"PaperTypeForAPS:PunchedThick3", {{810, 1}}, 0},
          {"PaperTypeForAPS:Hagaki", {{810, 5}}, 1, {{4102, 18}}},
          {"PaperTypeForAPS:Hagaki", {}, 0},
          {"PaperTypeForAPS:Unsetup", {{810, 5}}, 0},
          {"PaperTypeForAPS:Envelope", {{9485, 1}}, 0},
      });
}

// Output bin and output selection by the finisher and its trays; the mailbox bins each while usable.
TEST_F(VantoroConverters, OutputByFinisher) {
  const std::vector<Item> mail = {{807, 3}, {794, 1}, {772, 1}, {815, 1}};
  auto with = [&](std::vector<Item> more) {
    std::vector<Item> all = mail;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  RunSettings(
      {
          {"OutBin:MainTray", {{807, 3}}, 1, {{266, 23}}},
          {"OutBin:Finisher", {{807, 3}, {444, 6}}, 1, {{266, 12}, {444, 6}}},
          {"OutBin:BookletTray", {{807, 3}, {794, 0}}, 0},
          {"OutBin:MailBox3", mail, 1, {{266, 4}, {444, 5}}},
          {"OutBin:MailBox3", with({{815, 0}}), 0},
          {"OutBin:MailBox3", with({{794, 0}}), 0},
          {"OutBin:MailBox3", with({{772, 0}}), 0},
          {"OutBin:MainTray", {{807, 4}}, 1, {{266, 1}}},
          {"OutBin:FoldedPaperTray", {{807, 4}, {793, 1}}, 1, {{266, 20}}},
          {"OutBin:FoldedPaperTray", {{807, 4}, {793, 0}}, 0},
          {"OutBin:Finisher", {{807, 0}}, 0},
          {"OutBin:MainTray", {{807, 10}}, 1, {{266, 1}}},
          {"OutputSelection:MailBox3", mail, 1, {{444, 5}, {266, 4}}},
          {"OutputSelection:MailBox3", with({{4097, 5}}), 1, {{444, 5}, {266, 4}}},
          {"OutputSelection:NotSpecified", with({{4097, 5}}), 1, {{444, 0}, {266, 21}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4097, 4}}, 1, {{266, 21}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {326, 0}}, 1, {{444, 0}, {266, 23}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {326, 259}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", with({{326, 259}}), 1, {{266, 12}}},
          {"OutputSelection:MailBox3", {{807, 3}, {794, 0}, {772, 1}, {815, 1}}, 0},
          {"OutputSelection:HighCapacityStacker", {{807, 3}}, 1, {{444, 1}, {266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 4}, {794, 1}, {4097, 5}}, 1, {{266, 21}}},
          {"OutputSelection:NotSpecified", {{807, 4}, {794, 0}, {793, 1}, {4097, 3}}, 1, {{266, 20}}},
          {"OutputSelection:NotSpecified", {{807, 4}, {326, 0}, {331, 0}}, 1, {{266, 1}}},
          {"OutputSelection:NotSpecified", {{807, 4}, {326, 0}, {331, 1}}, 1, {{266, 12}}},
          {"OutputSelection:MailBox1", {{807, 4}, {794, 1}, {772, 1}, {813, 1}}, 0},
          {"OutputSelection:NotSpecified", {{807, 7}}, 1, {{444, 0}, {266, 1}}},
          {"OutputSelection:HighCapacityStacker", {{807, 7}}, 0},
          {"OffsetCatch:Units", {{807, 4}}, 1, {{331, 0}, {4121, 2}}},
          {"OffsetCatch:Job", {{807, 0}, {770, 1}}, 1, {{331, 1}, {4121, 0}}},
          {"OffsetCatch:Set", {{807, 0}, {770, 0}}, 0},
          {"OffsetCatch:None", {{807, 0}, {331, 2}}, 1, {{331, 0}, {4121, 0}}},
      },
      kWorkingOnly);
}

// Staple and punch positions by the turn of the sheet (landscape, or 2, 8 or 32 pages per sheet, but not both),
// the finisher and the punch unit; punch holes by the unit.
TEST_F(VantoroConverters, StapleAndPunch) {
  RunSettings(
      {
          {"Staple:UpperLeft", {{7, 1}, {295, 1}}, 1, {{326, 259}, {342, 0}}},
          {"Staple:UpperLeft", {{7, 2}, {295, 1}}, 1, {{326, 515}}},
          {"Staple:UpperLeft", {{7, 2}, {295, 2}}, 1, {{326, 259}}},
          {"Staple:UpperLeftLAND", {{7, 1}, {295, 1}}, 1, {{326, 515}, {7, 2}}},
          {"Staple:UpperLeftPORT", {{7, 2}, {295, 8}}, 1, {{326, 515}, {7, 1}}},
          {"Staple:BottomDouble", {{7, 2}, {295, 1}}, 1, {{326, 1028}}},
          {"Staple:BottomDoubleLAND", {}, 0},
          {"Staple:TopLeft", {}, 1, {{326, 774}}},
          {"Staple:MixSize2", {{342, 0}}, 1, {{326, 1799}, {342, 1}}},
          {"Staple:UpperLeft", {{807, 0}}, 0},
          {"Staple:UpperLeft", {{807, kAbsent}}, 1, {{326, 259}}},
          {"Staple:None", {{807, 0}, {326, 259}}, 1, {{326, 0}}},
          {"Punch:Left", {{7, 1}, {295, 1}}, 1, {{344, 771}, {343, 0}}},
          {"Punch:Left", {{7, 2}, {295, 1}}, 1, {{344, 514}}},
          {"Punch:UpperLAND", {{7, 1}, {295, 1}}, 1, {{344, 771}, {7, 2}}},
          {"Punch:MixSize", {}, 1, {{344, 1542}, {343, 1}}},
          {"Punch:Left", {{1058, 0}}, 0},
          {"Punch:Left", {{807, 0}}, 0},
          {"Punch:None", {{1058, 0}, {344, 771}}, 1, {{344, 0}}},
          {"NumOfPunchHoles:PunchHole4", {{1058, 2}}, 1, {{445, 1}}},
          {"NumOfPunchHoles:PunchHole3", {{1058, 3}}, 1, {{445, 2}}},
          {"NumOfPunchHoles:PunchHole2", {{1058, 3}}, 0},
          {"NumOfPunchHoles:PunchHole2", {{1058, 0}}, 1, {{445, 0}}},
          {"NumOfPunchHoles:PunchHole4", {{1058, 0}}, 0},
      },
      kWorkingOnly);
}

// After the targets (looked up once) and the finisher (and the punch unit) a plain position word reads the
// orientation, then the pages per sheet; a LAND or PORT form names its orientation and reads the pages alone; the
// other words and an unknown one read neither. An accepted word is written through the targets found.
TEST_F(VantoroConverters, PositionWordsReadTheSheetAsTheirCodeNeeds) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> staple = {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, 1}, {295, 8}};
  const std::vector<Item> punch = {{344, 0}, {343, 0}, {7, 1}, {807, 1}, {1058, 1}, {295, 8}};
  const std::vector<Item> folding = {{4097, 5}, {4112, 1}, {326, 0}, {497, 0}, {794, 1}, {793, 0}};
  const std::vector<DWORD> s = {326, 342, 7, 4097}, p = {344, 343, 7}, f = {4097, 4112, 326, 497};
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "UpperLeft", staple, 1, Joined({s, {807, 7, 295}, s, s})},
      {"AC_Staple", 1006, "UpperLeftPORT", staple, 1, Joined({s, {807, 295}, s, s})},
      {"AC_Staple", 1006, "MixSize", staple, 1, Joined({s, {807}, s, s})},
      {"AC_Staple", 1006, "Nope", staple, 0, Joined({s, {807}})},
      {"AC_Punch", 1042, "Left", punch, 1, Joined({p, {807, 1058, 7, 295}, p, p})},
      {"AC_Punch", 1042, "RightLAND", punch, 1, Joined({p, {807, 1058, 295}, p, p})},
      {"AC_Punch", 1042, "Nope", punch, 0, Joined({p, {807, 1058}})},
      {"AC_Staple", 1006, "None", staple, 1, Joined({s, {807}, s, s})},
      {"AC_Punch", 1042, "None", punch, 1, Joined({p, {807, 1058}, p, p})},
      {"AC_Folding", 1172, "FoldingNone", folding, 1, Joined({f, {794, 793, 4097}, f, f})},
      {"AC_Folding", 1172, "FoldingFolio", folding, 1, Joined({f, {794, 793}, f, f})},
      {"AC_Folding", 1172, "Folding3Inside", folding, 0, Joined({f, {794, 793}})},
  });
  Close();
}

// Folding by the booklet and folded-paper trays, with Z-folding and the directions.
TEST_F(VantoroConverters, Folding) {
  RunSettings(
      {
          {"Folding:FoldingSaddleStich", {{794, 1}, {497, 1}}, 1, {{4097, 5}, {4112, 2}, {497, 0}}},
          {"Folding:FoldingFolio", {{794, 0}}, 0},
          {"Folding:Folding3Inside", {{793, 1}, {794, 0}}, 1, {{4097, 3}, {4112, 0}}},
          {"Folding:Folding3Outside", {{793, 0}}, 0},
          {"Folding:FoldingNone", {{4097, 5}, {4112, 1}, {326, 259}}, 1, {{4097, 0}, {4112, 0}, {326, 0}}},
          {"Folding:FoldingNone", {{4097, 2}, {326, 259}, {497, 1}}, 1, {{4097, 0}, {326, 259}, {497, 0}}},
          {"EnableZFolding:Yes", {{793, 1}}, 1, {{497, 1}}},
          {"EnableZFolding:Yes", {{793, 0}}, 0},
          {"EnableZFolding:No", {{497, 1}}, 1, {{497, 0}}},
          {"DirectionOfFolding:Outside", {}, 1, {{4099, 1}}},
          {"DirectionOfZFolding:Right", {}, 1, {{4098, 1}}},
          {"DirectionOfZFolding:Up", {}, 0},
      },
      kWorkingOnly);
}

// Folding asks whether the fold was a booklet fold only for "FoldingNone", the word that clears the staple;
// the other words ask their tray alone, so 4097 is read as often as the sub-kind beside it.
TEST_F(VantoroConverters, FoldingAsksItsOwnItemOnlyToClear) {
  VantoroItems();
  ASSERT_NE(Open(), nullptr);
  RunClearingWordReads(*h->object, "AC_Folding", 1172, 4097, 4112,
                       {{4097, 0}, {4112, 2}, {326, 0}, {497, 0}, {794, 1}, {793, 1}},
                       {{"FoldingNone", 5, 1}, {"FoldingNone", 2, 1}, {"FoldingFolio", 5, 0},
                        {"FoldingSaddleStich", 0, 0}, {"Folding3Inside", 5, 0}});
  Close();
}

// Print type, print mode, resolution and bar codes.
TEST_F(VantoroConverters, PrintTypeModeAndResolution) {
  RunSettings(
      {
          {"PrintType:Yes", {{4120, 2}}, 1, {{334, 1}, {336, 0}, {4120, 0}}},
          {"PrintType:CreateForm", {{404, 1}}, 1, {{334, 0}, {336, 1}, {404, 1}}},
          {"PrintType:SintenBox", {{404, 1}, {321, 2}, {968, 1}, {4120, 1}},
           1, {{334, 3}, {404, 0}, {321, 0}, {968, 0}, {440, 1}, {4120, 0}}},
          {"PrintType:Secure", {}, 0},
          {"PrintMode:HighMinute", {{443, 0}, {20, 300}, {21, 300}}, 1, {{271, 257}, {350, 300}, {20, 600}, {21, 600}}},
          {"PrintMode:HighQuality", {{443, 3}, {20, 300}, {21, 300}}, 1, {{271, 776}, {350, 400}, {20, 300}}},
          {"PrintMode:Polish", {{799, 1}}, 1, {{271, 1288}, {350, 600}}},
          {"PrintMode:Polish", {{799, 0}}, 0},
          {"Res:1200", {}, 1, {{14, 1200 * 65537}, {20, 1200}, {21, 1200}, {443, 4}}},
          {"Res:Auto", {{20, 300}}, 1, {{14, 600 * 65537}, {20, 600}, {443, 0}}},
          {"Res:400", {}, 0},
          {"BarcodeMode:Yes", {{443, 4}, {475, 1}, {478, 1}, {330, 1}},
           1, {{968, 1}, {443, 0}, {20, 600}, {330, 0}, {475, 0}, {478, 0}}},
          {"BarcodeMode:No", {{968, 1}, {475, 1}}, 1, {{968, 0}, {475, 1}}},
      },
      kWorkingOnly);
}

// Numbers parsed from the start of the text, within their ranges, and the fixed-word settings.
TEST_F(VantoroConverters, NumbersAndFixedWords) {
  RunSettings(
      {
          {"NumberInSequence:254", {}, 1, {{4119, 254}}},
          {"NumberInSequence:255", {}, 0},
          {"NumberInSequence:0", {}, 0},
          {"NumberInSequence:  12ab", {}, 1, {{4119, 12}}},
          {"TabMarginShiftLength:abc", {{4117, 5}}, 1, {{4117, 0}}},
          {"TabMarginShiftLength:151", {}, 0},
          {"ScaleVertical:2499", {}, 0},
          {"ScaleVertical:40000", {}, 1, {{8230, 40000}}},
          {"ScaleHorizontal:2500", {}, 1, {{8231, 2500}}},
          {"OHPInsertSeet:Yes", {}, 1, {{481, 1}}},
          {"OHPInsertSheet:No", {{481, 1}}, 1, {{481, 0}}},
          {"OHPInsertSeetType:CopySeet", {}, 1, {{441, 1}}},
          {"OHPInsertSheetType:CopySeet", {}, 0},
          {"OHPInsertSheetType:WhiteSheet", {{441, 1}}, 1, {{441, 0}}},
          {"TabPrint:Custom", {}, 1, {{4120, 3}}},
          {"GradationEnhance:Yes", {}, 1, {{979, 1}}},
          {"TextSmoothing:Yes", {}, 1, {{475, 1}}},
          {"LineSmoothing:Yes", {}, 1, {{478, 1}}},
          {"KindOfTab:Index", {{807, 4}}, 1, {{447, 1}}},
          {"KindOfTab:Index", {{807, 3}}, 0},
          {"MixPageOrientation:Land", {}, 1, {{328, 2}}},
          {"SpecifyMailBoxBin:System", {}, 1, {{972, 1}}},
          {"BindEdge:Pattern2", {}, 1, {{8233, 1}}},
          {"AlignMixPageOrientation:No", {{8233, 1}, {437, 1}}, 1, {{8232, 1}, {8233, 0}, {437, 0}}},
          {"EnableMixsizePrint:No", {{8232, 0}, {437, 1}}, 1, {{498, 0}, {437, 1}}},
          {"EnableMixsizePrint:No", {{8232, 1}, {437, 1}}, 1, {{498, 0}, {437, 0}}},
          {"IndependentScaling:Yes", {{295, 4}, {321, 2}}, 1, {{8229, 1}, {295, 1}, {321, 0}, {449, 0}}},
      },
      kWorkingOnly);
}

// The defaults, with the output bin by the finisher and the inner output tray.
TEST_F(VantoroConverters, SetDefault) {
  RunSettings(
      {
          {"SetDefault:", {{807, 10}, {8, 3}, {4097, 4}, {271, 776}},
           1, {{266, 12}, {8, 9}, {262, 267}, {4097, 0}, {271, 264}, {4102, 48}, {293, 2}}},
          {"SetDefault:", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
          {"SetDefault:", {{807, 0}, {798, 0}}, 1, {{266, 1}}},
          {"SetDefault:", {{807, 4}}, 1, {{266, 24}}},
          {"SetDefault:x", {}, 0},
      });
}

// Without an attribute set a converter only answers: device conditions read false, so words that need an
// option are refused while the no-finisher restriction does not apply.
TEST_F(VantoroConverters, WithoutAnAttributeSet) {
  VantoroItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(WithoutSet(1041, "B4"), 0);
  EXPECT_EQ(WithoutSet(1041, "A4"), 1);
  EXPECT_EQ(WithoutSet(1006, "UpperLeft"), 1);
  EXPECT_EQ(WithoutSet(1000, "Tray6"), 0);
  EXPECT_EQ(WithoutSet(1001, "MainTray"), 1);
  EXPECT_EQ(WithoutSet(1001, "Finisher"), 0);
  EXPECT_EQ(WithoutSet(1078, "Polish"), 0);
}

// Margins by paper name, and the user papers through their forms.
TEST_F(VantoroConverters, MarginsByPaperName) {
  VantoroItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", {0, 0, 0, 0}, 1},         {"A6", {500, 0, 500, 0}, 1},    {"A6", {500, 500, 500, 500}, 1},
      {"Hagaki", {500, 0, 500, 0}, 0}, {"SRA3", {501, 0, 0, 0}, 0},    {"13X19", {0, -1, 0, 0}, 0},
      {"JENVKAKU2", {10, 10, 10, 10}, 1}, {"COM10", {0, 0, 0, 0}, 0}, {"SameAsPaperSize", {0, 0, 0, 0}, 0},
      {"", {0, 0, 0, 0}, 0},           {"User3", {0, 0, 0, 0}, 0},     {"User21", {0, 0, 0, 0}, 0},
  });
}

// A position word, after the targets and the finisher, reads the orientation, then the pages per sheet, to know
// whether the page is turned: the reads up to the pages per sheet.
TEST_F(VantoroConverters, PositionWordsReadTheOrientationBeforeThePages) {
  VantoroItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* converter;
    LONG keyword;
    const char* word;
    std::vector<Item> items;
    std::vector<DWORD> reads;
  } cases[] = {
      {"AC_Staple", 1006, "UpperLeft", {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, 3}, {295, 8}},
       {326, 342, 7, 4097, 807, 7, 295}},
      {"AC_Punch", 1042, "Left", {{344, 0}, {343, 0}, {7, 1}, {807, 3}, {1058, 1}, {295, 1}},
       {344, 343, 7, 807, 1058, 7, 295}},
  };
  for (const auto& c : cases) {
    CAttrConverter* converter = ConverterNamed(*h->object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    int answer = -1;
    std::vector<DWORD> reads =
        ReadsOf(c.items, [&](CAttrSet* set) { return converter->Convert(c.keyword, c.word, set); }, &answer);
    if (auto at = std::find(reads.begin(), reads.end(), DWORD{295}); at != reads.end())
      reads.erase(at + 1, reads.end());
    EXPECT_EQ(reads, c.reads) << c.converter;
    EXPECT_EQ(answer, 1) << c.converter;
  }
  Close();
}

// Every converter with conditions looks its targets up, then reads each item its conditions name once, those of
// single words too, in the order the conditions name them, before any word is compared.
TEST_F(VantoroConverters, ConvertersLookTheirTargetsUpThenAskTheirConditionsBeforeTheWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSource", 1000, {265, 810}},
      {"AC_OHPInsertSheetBin", 1075, {389, 810}},
      {"AC_FrontCoverBin", 1138, {407, 810, 807}},
      {"AC_BackCoverBin", 1139, {408, 810, 807}},
      {"AC_InsertSheetInterposerBin", 1140, {409, 810, 807}},
      {"AC_SeparatorSheet", 1395, {4116, 810, 807}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
      {"AC_PaperType", 1074, {388, 9485}},
      {"AC_PaperTypeForAPS", 1182, {4102, 810}},
      {"AC_OutBin", 1001, {266, 444, 807, 794, 772, 813, 814, 815, 816, 817, 818, 819, 820, 821, 822, 793}},
      {"AC_OutputSelection", 1168,
       {444, 266, 807, 794, 4097, 772, 813, 814, 815, 816, 817, 818, 819, 820, 821, 822, 326, 793, 331}},
      {"AC_Staple", 1006, {326, 342, 7, 4097, 807}},
      {"AC_Punch", 1042, {344, 343, 7, 807, 1058}},
      {"AC_Folding", 1172, {4097, 4112, 326, 497, 794, 793}},
      {"AC_EnableZFolding", 1166, {497, 793}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 799, 443}},
      {"AC_PaperSize", 1041, {8, 327, 437, 498, 804, 806}},
      {"AC_KindOfTab", 1171, {447, 807}},
      {"AC_SPL_SetDefault", 1134,
       {8, 262, 265, 320, 267, 325, 321, 404, 405, 406, 336, 339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097,
        271, 4112, 807, 798}},
  });
  Close();
}

// The defaults ask the finisher and the inner output tray once each, after the targets and before the empty value
// is compared, whatever the finisher: the inner tray also with a finisher.
TEST_F(VantoroConverters, DefaultsAskTheFinisherAndTheInnerTrayBeforeTheEmptyValue) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {8,   262, 265, 320, 267, 325,  321, 404, 405, 406, 336,  339,
                                      293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
  const auto with = [&](std::initializer_list<Item> more) {
    std::vector<Item> items;
    for (DWORD t : targets) items.push_back({t, 5});
    items.insert(items.end(), more);
    return items;
  };
  const auto reads = [&](std::initializer_list<DWORD> conditions, int writes) {
    std::vector<DWORD> r = targets;
    r.insert(r.end(), conditions);
    for (int k = 0; k < writes; ++k) r.insert(r.end(), targets.begin(), targets.end());
    return r;
  };
  RunConverterReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", with({{807, 4}, {798, 1}}), 1, reads({807, 798}, 2)},
      {"AC_SPL_SetDefault", 1134, "", with({{807, 10}, {798, 0}}), 1, reads({807, 798}, 2)},
      {"AC_SPL_SetDefault", 1134, "", with({{807, 0}, {798, 1}}), 1, reads({807, 798}, 2)},
      {"AC_SPL_SetDefault", 1134, "x", with({{807, 0}, {798, 1}}), 0, reads({807, 798}, 0)},
      {"AC_SPL_SetDefault", 1134, "", with({{798, 1}}), 1, reads({798}, 2)},
  });
  Close();
}

// No value text is refused before anything is read, by the converters chosen by a device option too.
TEST_F(VantoroConverters, NoValueTextIsRefusedReadingNothing) {
  ASSERT_NE(Open(), nullptr);
  ExpectNoValueTextReadsNothing(*h->object, {
      {"AC_PaperSize", 1041},         {"AC_OutPaperSize", 1002},
      {"AC_PaperSource", 1000},       {"AC_FrontCoverBin", 1138},
      {"AC_SeparatorSheet", 1395},    {"AC_PaperType", 1074},
      {"AC_OutBin", 1001},            {"AC_OutputSelection", 1168},
      {"AC_OffsetCatch", 1055},       {"AC_Staple", 1006},
      {"AC_NumOfPunchHoles", 1169},   {"AC_PrintMode", 1078},
      {"AC_EnableMixsizePrint", 1167}, {"AC_SPL_SetDefault", 1134},
  }, 10000, 1);
  Close();
}

}  // namespace
