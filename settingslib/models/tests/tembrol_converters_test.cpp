#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/models/tembrol/tembrol.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class TembrolConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::TembrolDriverName(), "6.2.3.0", TembrolItems); }
};

// The finisher kinds and units of the device.
const std::vector<Item> kNoFinisher = {{807, 0}};
const std::vector<Item> kFinisherA = {{807, 10}};
// The small sizes print on thick paper from "Tray5".
const std::vector<Item> kThickFromTray5 = {{265, 4}, {388, 1}};

TEST_F(TembrolConverters, PaperSizesByTheDevicesGroup) {
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A1", {{327, 5}, {262, 9}, {8194, 1}}, 1, {{8, 270}, {327, 5}}},
      {"PaperSize:User7", {{327, 5}}, 1, {{8, 288}, {327, 5}}},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:OhhukuHagakiYoko", kThickFromTray5, 1, {{8, 82}}},
      {"PaperSize:COM10", {{804, 1}}, 0},
      {"PaperSize:COM10", With(kThickFromTray5, {{804, 3}}), 1, {{8, 20}}},
      {"PaperSize:8.46X12.4", With(kThickFromTray5, {{804, 4}}), 1, {{8, 280}}},
      {"PaperSize:8.46X12.4", {{804, 2}}, 0},
      {"PaperSize:4X6", {{804, 5}}, 0},
      {"PaperSize:A6", With(kThickFromTray5, {{804, kAbsent}}), 1, {{8, 70}}},
      {"PaperSize:B6", {{804, kAbsent}}, 0},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
      {"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:16KAI", {{804, 1}, {806, 0}}, 0},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:11X17", {}, 1, {{262, 3}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User7", {}, 0},
      {"OutPaper:JENVCHOU3", kThickFromTray5, 1, {{262, 73}}},
      {"OutPaper:8KAI", {{804, 2}}, 1, {{262, 257}}},
      {"OutPaper:DL", {{804, 1}}, 0},
  });
}

// The paper sizes test the group before the words each test guards, in the order 1, 2, then 0/3/4, and the
// 8K/16K kind only inside group 2.
TEST_F(TembrolConverters, PaperSizesTestTheGroupBeforeTheWordsItGuards) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> group2 = {{8, 9}, {327, 0}, {262, 9}, {804, 2}, {806, 0}};
  const std::vector<Item> group1 = {{8, 9}, {327, 0}, {804, 1}, {806, 0}};
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "A4", group2, 1, {8, 327, 8, 327, 8, 327}},
      {"AC_PaperSize", 1041, "Other", group2, 0, {8, 327, 804, 804, 806, 806, 804}},
      {"AC_PaperSize", 1041, "Other", group1, 0, {8, 327, 804, 804, 804}},
      {"AC_PaperSize", 1041, "Hagaki", group1, 1, {8, 327, 804, 8, 327, 8, 327}},
      {"AC_OutPaperSize", 1002, "DL", group2, 1, {262, 804, 804, 262, 262}},
  });
  Close();
}

TEST_F(TembrolConverters, TraysTypesAndColours) {
  RunSettings({
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {}, 1, {{265, 257}}},
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"FaceCoverTray:MSI", {}, 1, {{407, 4}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"ReverceCoverTray:Tray3", {}, 1, {{408, 2}}},
      {"InsertSheetTray:Tray5", {}, 1, {{409, 4}}},
      {"SeparatorSheet:Off", {{4116, 3}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray2", {}, 1, {{4116, 3}}},
      {"SeparatorSheet:Auto", {}, 0},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"ReverceCover:Yes", {}, 1, {{405, 1}}},
      {"InsertSheetCover:Yes", {{415, 3}}, 1, {{406, 1}}},
      {"PrintToCover:Yes", {}, 1, {{505, 1}}},
      {"PaperType:Unsetup", {{388, 10}}, 1, {{388, 0}}},
      {"PaperType:Label2", {}, 1, {{388, 58}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Label", {}, 0},
      {"PaperTypeForAPS:SuperThickReverceS", {}, 1, {{4102, 81}}},
      {"PaperTypeForAPS:Anything", {{4102, 1}}, 1, {{4102, 48}}},
      {"PaperColorAPS:Clear", {}, 1, {{4115, 18}}},
      {"PaperColorAPS:Ivory", {}, 1, {{4115, 5}}},
      {"PaperColorAPS:Auto", {}, 1, {{4115, 17}}},
      {"MixPageOrientation:Port", {}, 1, {{328, 1}}},
  });
}

TEST_F(TembrolConverters, Layout) {
  RunSettings({
      {"Nup:9Up-GyakuTATE-LAND", {}, 1, {{295, 9}, {264, 6}, {7, 2}}},
      {"Nup:9Up-JunYOKO", {{7, 2}}, 1, {{295, 9}, {264, 3}, {7, 2}}},
      {"Nup:2Up-Gyaku-PORT", {{7, 2}}, 1, {{295, 2}, {264, 2}, {7, 1}}},
      {"Nup:1Up", {{295, 4}, {264, 3}}, 1, {{295, 1}, {264, 0}, {7, 1}}},
      {"Nup:6Up-JunYOKO", {}, 0},
      {"FitToOutPaper:32up-gyakutate-port", {{7, 2}}, 1, {{295, 32}, {264, 6}, {7, 1}}},
      {"PosterDivision:3X3", {}, 1, {{296, 771}}},
      {"PosterDivision:5X5", {}, 0},
      {"Copies:9999", {}, 1, {{12, 9999}}},
      {"Copies:0", {}, 0},
      {"Copies:10000", {}, 0},
      {"Collate:Yes", {}, 1, {{18, 1}}},
      {"DepartmentSort:Yes", {}, 1, {{18, 1}}},
  });
}

TEST_F(TembrolConverters, PrintTypeColourAndQuality) {
  RunSettings({
      {"PrintType:SintenBox",
       {{404, 1}, {405, 1}, {406, 1}, {321, 2}, {267, 3}, {968, 1}, {18, 1}, {335, 1}},
       1,
       {{334, 3}, {336, 0}, {404, 0}, {405, 0}, {406, 0}, {321, 0}, {267, 0}, {968, 0}, {440, 1}}},
      {"PrintType:Delayed", {}, 1, {{334, 4}}},
      {"PrintType:Fax", {}, 0},
      {"ColorMode:Auto", {{270, 1}, {1106, 1}}, 0},
      {"ColorMode:Auto", {{270, 1}}, 1, {{270, 0}}},
      {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
      {"Res:Auto,PrintMode:HighQuality", {}, 1, {{271, 776}, {350, 400}, {20, 600}, {21, 600}, {443, 0}}},
      {"Res:200,PrintMode:HighQuality", {}, 1, {{271, 776}, {350, 400}, {20, 200}, {21, 200}, {443, 2}}},
      {"PrintMode:Normal", {{443, 0}}, 1, {{271, 264}, {350, 200}, {20, 300}, {21, 300}}},
      {"Res:600", {}, 1, {{14, 600 * 65537}, {20, 600}, {21, 600}, {443, 3}}},
      {"Res:Auto", {}, 1, {{14, 300 * 65537}, {20, 300}, {21, 300}, {443, 0}}},
      {"Res:400", {}, 0},
      {"BarcodeMode:Yes",
       {{443, 3}, {330, 1}, {440, 1}, {291, 3}, {484, 1}, {470, 1}, {493, 1}, {20, 600}},
       1,
       {{968, 1}, {14, 300 * 65537}, {20, 300}, {21, 300}, {443, 0}, {330, 0}, {440, 0}, {291, 0}, {484, 0},
        {470, 0}, {493, 0}}},
      {"BarcodeMode:No", {{968, 1}, {443, 3}}, 1, {{968, 0}, {443, 3}}},
      {"GuaranteePrintDocProp:Yes", {{350, 400}}, 1, {{440, 1}, {350, 400}}},
      {"GuaranteePrintDocProp:Yes", {{21, kAbsent}}, 0},
      {"AdjustQuality:Offer", {{1106, 1}, {293, 4}, {8201, 1}}, 1, {{293, 2}, {8201, 0}}},
      {"AdjustQuality:ICM", {{1106, 1}}, 0},
      {"AdjustQuality:None", {}, 1, {{293, 4}, {8201, 1}}},
      {"TonerSave:Yes", {}, 1, {{488, 1}, {8197, 2}}},
      {"QualityType:Draw", {}, 1, {{390, 3}}},
      {"ImageAutoAdjust:Person", {}, 1, {{291, 4}}},
      {"DashedLineCycle:5", {}, 1, {{4114, 24}}},
      {"DashedLineCycle:6", {}, 0},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"SpecifyScreen:Rop", {}, 1, {{4123, 1}}},
      {"ColorUDPrint:UnderLine", {}, 1, {{8198, 3}}},
      {"FormMake:OverlayPrint", {}, 1, {{339, 1}}},
      {"PaperMargin:Yes", {}, 1, {{387, 1}}},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
      {"NIERange:Yes", {}, 1, {{554, 1}}},
      {"SwitchDuplexInJob:Yes", {}, 1, {{963, 1}}},
      {"SpecifyMargins:Yes", {}, 1, {{8193, 1}}},
      {"DisplayOversizePaper:Yes", {}, 1, {{8194, 1}}},
      {"UseDmColor:Yes", {}, 1, {{977, 1}}},
      {"DisplayWarning:Yes", {}, 1, {{8196, 1}}},
  });
}

// Form creation is refused on commit without a form path and name.
TEST_F(TembrolConverters, FormCreation) {
  RunSettings({{"PrintType:CreateForm", {{404, 1}}, 1, {{334, 0}, {336, 1}, {404, 1}}}}, kWorkingOnly);
}

TEST_F(TembrolConverters, ConfidentialBoxNumberKeepsItsText) {
  RunSettings({
      {"SintenBoxNumber:200", {}, 1, {}, {}, {{435, "200"}}},
      {"SintenBoxNumber:007", {}, 1, {}, {}, {{435, "007"}}},
      {"SintenBoxNumber:12abc", {}, 1, {}, {}, {{435, "12abc"}}},
      {"SintenBoxNumber:201", {}, 0, {}, {}, {{435, ""}}},
      {"SintenBoxNumber:0", {}, 0, {}, {}, {{435, ""}}},
      {"SintenBoxNumber:4294967297", {}, 0, {}, {}, {{435, ""}}},
  });
}

// Staples go to the finisher bin.
const std::vector<Item> kToFinisher = {{266, 12}};

TEST_F(TembrolConverters, StapleAndPunchPositionsFollowTheSheet) {
  RunSettings({
      {"Staple:UpperLeft", With(kToFinisher, {{295, 4}}), 1, {{326, 259}, {342, 0}, {7, 1}}},
      {"Staple:UpperLeft", With(kToFinisher, {{295, 2}}), 1, {{326, 515}, {7, 1}}},
      {"Staple:UpperLeft", With(kToFinisher, {{295, 2}, {7, 2}}), 1, {{326, 259}, {7, 2}}},
      {"Staple:UpperLeftLAND", kToFinisher, 1, {{326, 515}, {7, 2}}},
      {"Staple:UpperLeftLAND", With(kToFinisher, {{295, 2}}), 1, {{326, 259}, {7, 2}}},
      {"Staple:UpperRightPORT", With(kToFinisher, {{7, 2}}), 1, {{326, 260}, {7, 1}}},
      {"Staple:UpperRightPORT", With(kToFinisher, {{295, 8}, {7, 2}}), 1, {{326, 259}, {7, 1}}},
      {"Staple:BottomLeft", With(kToFinisher, {{7, 2}}), 1, {{326, 516}}},
      {"Staple:BottomLeftLAND", {}, 0},
      {"Staple:LeftDouble", kFinisherA, 0},
      {"Staple:LeftDouble", kToFinisher, 1, {{326, 771}}},
      {"Staple:BottomDoublePORT", {}, 0},
      {"Staple:MixSize2", kFinisherA, 0},
      {"Staple:MixSize2", With(kToFinisher, {{498, 1}}), 1, {{326, 1799}, {342, 1}}},
      {"Staple:MixSize", With(kToFinisher, {{807, 10}, {498, 1}}), 1, {{326, 1542}, {342, 1}}},
      {"Staple:TopLeft", With(kToFinisher, {{342, 1}}), 1, {{326, 774}, {342, 0}}},
      {"Staple:UpperLeft", kNoFinisher, 0},
      {"Staple:None", With(kNoFinisher, {{326, 259}, {342, 1}}), 1, {{326, 0}, {342, 0}}},
      {"Staple:None", {{4097, kAbsent}}, 0},
      {"Punch:Left", With(kToFinisher, {{1058, 2}}), 1, {{344, 771}, {343, 0}, {7, 1}}},
      {"Punch:Left", With(kToFinisher, {{1058, kAbsent}}), 1, {{344, 771}}},
      {"Punch:UpperLAND", kToFinisher, 1, {{344, 771}, {7, 2}}},
      {"Punch:Bottom", With(kToFinisher, {{295, 2}}), 1, {{344, 1028}}},
      {"Punch:BottomLAND", {}, 0},
      {"Punch:MixSize", With(kToFinisher, {{498, 1}}), 1, {{344, 1542}, {343, 1}}},
      {"Punch:Left", kFinisherA, 0},
      {"Punch:Left", {{1058, 0}}, 0},
      {"Punch:None", With(kFinisherA, {{344, 771}}), 1, {{344, 0}, {343, 0}}},
      {"NumOfPunchHoles:PunchHole4", {{1058, 2}}, 1, {{445, 1}}},
      {"NumOfPunchHoles:PunchHole3", {{1058, 2}}, 0},
      {"NumOfPunchHoles:PunchHole3", {{1058, 4}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 0}, {445, 1}}, 1, {{445, 0}}},
      {"NumOfPunchHoles:PunchHole4", {{1058, 0}}, 0},
  });
}

// The staple and punch converters look their targets up, then ask the finisher (and the punch unit) before they
// compare any word, "None" last; the sheet is read only as a position word's code needs it: a plain position
// the pages per sheet and the orientation, a LAND or PORT form the pages alone, other words neither. An accepted
// word is written through the targets looked up first (each checked, then set).
TEST_F(TembrolConverters, PositionWordsReadTheSheetAsTheirCodeNeeds) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> stapleTargets = {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {295, 1}};
  const std::vector<Item> punchTargets = {{344, 0}, {343, 0}, {7, 1}, {1058, 2}, {295, 1}};
  const std::vector<Item> staple = With(stapleTargets, {{807, 7}}), punch = With(punchTargets, {{807, 7}});
  const std::vector<DWORD> s = {326, 342, 7, 4097}, p = {344, 343, 7};
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "UpperLeft", staple, 1, Joined({s, {807, 295, 7}, s, s})},
      {"AC_Staple", 1006, "UpperLeftLAND", staple, 1, Joined({s, {807, 295}, s, s})},
      {"AC_Staple", 1006, "TopLeft", staple, 1, Joined({s, {807}, s, s})},
      {"AC_Staple", 1006, "MixSize", staple, 1, Joined({s, {807}, s, s})},
      {"AC_Staple", 1006, "LeftDouble", staple, 1, Joined({s, {807, 807, 295, 7}, s, s})},
      {"AC_Staple", 1006, "RightDoublePORT", staple, 1, Joined({s, {807, 807, 295}, s, s})},
      {"AC_Staple", 1006, "MixSize2", staple, 1, Joined({s, {807, 807}, s, s})},
      {"AC_Staple", 1006, "None", staple, 1, Joined({s, {807, 807}, s, s})},
      {"AC_Staple", 1006, "Nope", staple, 0, Joined({s, {807, 807}})},
      {"AC_Staple", 1006, "LeftDouble", With(stapleTargets, {{807, 10}}), 0, Joined({s, {807, 807}})},
      {"AC_Staple", 1006, "None", With(stapleTargets, kNoFinisher), 1, Joined({s, {807}, s, s})},
      {"AC_Punch", 1042, "Left", punch, 1, Joined({p, {807, 1058, 295, 7}, p, p})},
      {"AC_Punch", 1042, "RightLAND", punch, 1, Joined({p, {807, 1058, 295}, p, p})},
      {"AC_Punch", 1042, "MixSize", punch, 1, Joined({p, {807, 1058}, p, p})},
      {"AC_Punch", 1042, "None", punch, 1, Joined({p, {807, 1058}, p, p})},
      {"AC_Punch", 1042, "Nope", punch, 0, Joined({p, {807, 1058}})},
      {"AC_Punch", 1042, "None", With(punchTargets, kNoFinisher), 1, Joined({p, {807}, p, p})},
  });
  Close();
}

// Saddle finishing and folding ask the present value of their own item only for the word that clears it ("No",
// "FoldingNone"): the other words ask the booklet unit alone, so the item is read as often as the other targets.
TEST_F(TembrolConverters, SaddleAndFoldingAskTheirOwnItemOnlyToClear) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> items = {{4112, 2}, {4097, 5}, {326, 0}, {794, 1}};
  RunClearingWordReads(*h->object, "AC_UseSaddleStapler", 1165, 4112, 4097, items,
                       {{"No", 2, 1}, {"Yes", 2, 0}, {"Fold", 2, 0}});
  RunClearingWordReads(*h->object, "AC_Folding", 1172, 4097, 4112, items,
                       {{"FoldingNone", 5, 1}, {"FoldingFolio", 5, 0}, {"FoldingSaddleStich", 5, 0}});
  Close();
}

// The output selection asks the staple, punch and folding settings only for "NotSpecified" with the finisher of
// kind 7; the other words and finishers do not read them.
TEST_F(TembrolConverters, OutputSelectionAsksTheFinishingOnlyForTheUnspecifiedBin) {
  ASSERT_NE(Open(), nullptr);
  RunCountedReads(*h->object, "AC_OutputSelection", 1168,
                  {{444, 0}, {266, 0}, {807, 7}, {798, 1}, {326, 0}, {344, 0}, {4097, 0}}, {326, 344, 4097},
                  {{"NotSpecified", {}, 1, 3},
                   {"HighCapacityStacker", {}, 1, 0},
                   {"CenterTray", {}, 0, 0},
                   {"NotSpecified", {{807, 10}}, 1, 0},
                   {"CenterTray", {{807, 10}}, 1, 0},
                   {"NotSpecified", {{807, 0}}, 1, 0}});
  // "NotSpecified" with a target missing answers 0 once the targets are looked up, before the finisher is asked.
  CAttrConverter* converter = ConverterNamed(*h->object, "AC_OutputSelection");
  ASSERT_NE(converter, nullptr);
  int answer = -1;
  const std::vector<DWORD> reads =
      ReadsOf({{444, 0}, {807, 7}, {798, 1}, {326, 0}, {344, 0}, {4097, 0}},
              [&](CAttrSet* set) { return converter->Convert(1168, "NotSpecified", set); }, &answer);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(reads, std::vector<DWORD>{444});
  Close();
}

// The confidential box number looks its target up before it reads the number, also for a number it refuses; an
// accepted number's text is written through that one lookup (checked, then set).
TEST_F(TembrolConverters, ConfidentialBoxNumberLooksItsTargetUpFirst) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* converter = ConverterNamed(*h->object, "AC_SintenBoxNumber");
  ASSERT_NE(converter, nullptr);
  for (const char* value : {"0", "201", "x"})
    EXPECT_EQ(ReadsOf({{435, 0}}, [&](CAttrSet* set) { return converter->Convert(1158, value, set); }),
              std::vector<DWORD>{435})
        << value;
  const auto accepted = [](const char* word) {
    return ConverterCallCase{"AC_SintenBoxNumber", 1158, word,
                             {{}, 1, {}, Written({435}, {435}), {}, 0, {}, {{435, "3"}}}};
  };
  RunConverterCallReads(*h->object, {}, {accepted("1"), accepted("200"), accepted("12abc")});
  Close();
}

TEST_F(TembrolConverters, OutputBinsBySelectionAndFinisher) {
  RunSettings({
      {"OutBin:Finisher", kFinisherA, 0},
      {"OutBin:Finisher", {}, 1, {{266, 12}}},
      {"OutBin:MainTray", kFinisherA, 1, {{266, 12}}},
      {"OutBin:MainTray", {}, 1, {{266, 24}}},
      {"OutBin:MainTray", With(kNoFinisher, {{798, 1}}), 1, {{266, 26}}},
      {"OutBin:MainTray", kNoFinisher, 1, {{266, 1}}},
      {"OutBin:CenterUpperTray", With(kFinisherA, {{798, 1}}), 1, {{266, 25}, {444, 13}}},
      {"OutBin:CenterUpperTray", kNoFinisher, 0},
      {"OutputSelection:NotSpecified", {{326, 259}, {444, 1}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{266, 12}}, 1, {{444, 0}, {266, 24}}},
      {"OutputSelection:NotSpecified", {{4097, 5}}, 1, {{266, 12}}},
      {"OutputSelection:HighCapacityStacker", {}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:CenterTray", {{798, 1}}, 0},
      {"OutputSelection:NotSpecified", kFinisherA, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:CenterTray", With(kFinisherA, {{798, 1}}), 1, {{444, 13}, {266, 25}}},
      {"OutputSelection:HighCapacityStacker", kFinisherA, 0},
      {"OutputSelection:NotSpecified", With(kNoFinisher, {{798, 1}}), 1, {{266, 26}}},
      {"OutputSelection:NotSpecified", kNoFinisher, 1, {{266, 1}}},
      {"OffsetCatch:Set", {}, 1, {{331, 2}, {4121, 0}}},
      {"OffsetCatch:Units", {{331, 1}}, 1, {{331, 0}, {4121, 2}}},
      {"SpecifyPages:65000", {}, 1, {{4124, 65000}}},
      {"SpecifyPages:65001", {}, 0},
      {"SpecifyUnits:1", {}, 0},
      {"SpecifyUnits:9999", {}, 1, {{4122, 9999}}},
  });
}

// Folds need the finisher bin and collating, and stay apart from staples: the converters' answers in the
// working set.
// The output bin tries its steps in turn (the finisher of kind 10, of kind 7, the inner tray, the main tray),
// each asking its option anew before its words; a word a step lacks goes on to the next. The output selection's
// other words: kind 10 goes on to the inner tray, kind 7 takes the stacker and refuses the rest, the inner tray
// takes the centre tray and refuses the rest.
TEST_F(TembrolConverters, OutputBinAndSelectionAskEachStepsOption) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> bin = {266, 444}, selection = {444, 266};
  RunConverterCallReads(*h->object, {}, {
      {"AC_OutBin", 1001, "MainTray",
       {.items = {{266, 3}, {444, 5}, {807, 0}, {798, 0}}, .answer = 1,
        .order = Written(Then(bin, {807, 807, 798}), bin), .after = {{266, 1}, {444, 5}}}},
      {"AC_OutBin", 1001, "Finisher",
       {.items = {{266, 3}, {444, 5}, {807, 7}, {798, 1}}, .answer = 1, .order = Written(Then(bin, {807, 807}), bin),
        .after = {{266, 12}, {444, 5}}}},
      {"AC_OutBin", 1001, "CenterUpperTray",
       {.items = {{266, 3}, {444, 5}, {807, 10}, {798, 1}}, .answer = 1,
        .order = Written(Then(bin, {807, 807, 798}), bin), .after = {{266, 25}, {444, 13}}}},
      {"AC_OutBin", 1001, "Finisher",
       {.items = {{266, 3}, {444, 5}, {807, 10}, {798, 1}}, .answer = 0, .order = Then(bin, {807, 807, 798}),
        .after = {{266, 3}, {444, 5}}}},
      {"AC_OutBin", 1001, "CenterUpperTray",
       {.items = {{266, 3}, {444, 5}, {807, 7}, {798, 0}}, .answer = 0, .order = Then(bin, {807, 807, 798}),
        .after = {{266, 3}, {444, 5}}}},
      {"AC_OutputSelection", 1168, "CenterTray",
       {.items = {{444, 5}, {266, 3}, {807, 0}, {798, 1}}, .answer = 1,
        .order = Written(Then(selection, {807, 807, 798}), selection), .after = {{444, 13}, {266, 25}}}},
      {"AC_OutputSelection", 1168, "CenterTray",
       {.items = {{444, 5}, {266, 3}, {807, 10}, {798, 1}}, .answer = 1,
        .order = Written(Then(selection, {807, 798}), selection), .after = {{444, 13}, {266, 25}}}},
      {"AC_OutputSelection", 1168, "CenterTray",
       {.items = {{444, 5}, {266, 3}, {807, 7}, {798, 1}}, .answer = 0, .order = Then(selection, {807, 807}),
        .after = {{444, 5}, {266, 3}}}},
      {"AC_OutputSelection", 1168, "HighCapacityStacker",
       {.items = {{444, 5}, {266, 3}, {807, 7}, {798, 1}}, .answer = 1,
        .order = Written(Then(selection, {807, 807}), selection), .after = {{444, 1}, {266, 12}}}},
      {"AC_OutputSelection", 1168, "HighCapacityStacker",
       {.items = {{444, 5}, {266, 3}, {807, 10}, {798, 1}}, .answer = 0, .order = Then(selection, {807, 798}),
        .after = {{444, 5}, {266, 3}}}},
      {"AC_OutputSelection", 1168, "CenterTray",
       {.items = {{444, 5}, {266, 3}, {807, 0}, {798, 0}}, .answer = 0, .order = Then(selection, {807, 807, 798}),
        .after = {{444, 5}, {266, 3}}}},
  });
  Close();
}

TEST_F(TembrolConverters, SaddleStitchingAndFolding) {
  RunSettings({
      {"UseSaddleStapler:Yes", {{794, 0}}, 0},
      {"UseSaddleStapler:Fold", {}, 1, {{4112, 1}, {4097, 5}}},
      {"UseSaddleStapler:No", {{4112, 2}, {4097, 5}}, 1, {{4112, 0}, {4097, 0}}},
      {"UseSaddleStapler:No", {{4097, 4}}, 1, {{4112, 0}, {4097, 4}}},
      {"Folding:FoldingFolio", {{794, 0}}, 0},
      {"Folding:FoldingSaddleStich,Folding:FoldingNone", {{326, 259}, {266, 12}}, 1, {{4097, 0}, {4112, 0}, {326, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {326, 259}, {794, 0}, {266, 12}}, 1, {{4097, 0}, {326, 259}}},
      {"Folding:FoldingFolio", {{326, 259}}, 1, {{4097, 4}, {4112, 0}, {326, 259}}},
  }, kWorkingOnly);
}

TEST_F(TembrolConverters, DefaultsByTheFinisher) {
  const std::vector<Item> reset = {{8, 9},   {262, 267}, {265, 7},  {267, 0},  {321, 0},   {404, 0},
                                   {336, 0}, {339, 0},   {293, 2},  {334, 0},  {331, 0},   {444, 0},
                                   {4102, 48}, {388, 0}, {344, 0},  {4097, 0}, {271, 264}, {4112, 0}};
  const std::vector<Item> changed = {{8, 12}, {262, 9}, {265, 3},  {404, 1},  {293, 3},  {334, 3},
                                     {331, 2}, {4102, 1}, {344, 771}, {4097, 5}, {271, 776}, {4112, 2}};
  RunSettings({
      {"SetDefault:", changed, 1, With(reset, {{266, 24}})},
      {"SetDefault:", With(changed, kFinisherA), 1, With(reset, {{266, 12}})},
      {"SetDefault:", With(changed, kNoFinisher), 1, With(reset, {{266, 1}})},
      {"SetDefault:", With(changed, {{807, 0}, {798, 1}}), 1, With(reset, {{266, 26}})},
      {"SetDefault:", {{807, kAbsent}}, 1, {{266, 24}}},
      {"SetDefault:x", {}, 0},
  });
}

// A page goes into the first free position, so a list with a gap keeps every entry.
TEST_F(TembrolConverters, InsertSheetPositions) {
  std::vector<Item> full;
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, LONG(id)});
  RunSettings({
      {"InsertPaperPos:12", {{415, 5}, {416, 9}}, 1, {{415, 5}, {416, 9}, {417, 12}, {418, 0}}},
      {"InsertPaperPos:12", {{415, 5}, {417, 9}}, 1, {{415, 5}, {416, 12}, {417, 9}, {418, 0}}},
      {"InsertPaperPos:2,InsertPaperPos:9999", {}, 1, {{415, 2}, {416, 9999}}},
      {"InsertPaperPos:", {{415, 5}, {434, 7}}, 1, {{415, 0}, {434, 0}}},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:50", full, 0},
  });
}

TEST_F(TembrolConverters, ReplacedKeywordsAreRefused) {
  RunSettings({
      {"OHPInsertSeet:Yes", {}, 0},
      {"OHPInsertSheet:Yes", {}, 0},
      {"OHPInsertSeetType:Yes", {}, 0},
      {"OHPInsertSheetType:Yes", {}, 0},
      {"GraphicDisposal:Yes", {}, 0},
  }, kWorkingOnly);
}

// The N-up words look their three targets up before the word, a refused word too.
TEST_F(TembrolConverters, NupWordsLookTheirTargetsUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_FitToOutPaper", 1003, {295, 264, 7}},
      {"AC_Nup", 1053, {295, 264, 7}},
  });
  Close();
}

// The defaults, output bin and selection, print mode and punch holes look their targets up, then read each
// condition once (the output bin and selection the finisher once per step); the defaults ask theirs only once
// the empty value matched.
TEST_F(TembrolConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 320, 267, 325, 321, 404, 405, 406, 336, 339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112}},
      {"AC_OutBin", 1001, {266, 444, 807, 807, 798}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 807, 798}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058}},
  });
  Close();
}

// A device-option test is made once the comparison reaches the words it guards, before them: a refused word
// asks it, a word ahead of the guarded ones does not. An accepted word is written through the targets looked up
// first (each checked, then set).
TEST_F(TembrolConverters, DeviceOptionTestsComeBeforeTheWordsTheyGuard) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetColorMode", 1076, {270, 1106}},
      {"AC_AdjustQuality", 1079, {293, 8201, 1106}},
      {"AC_UseSaddleStapler", 1165, {4112, 4097, 794}},
      {"AC_Folding", 1172, {4097, 4112, 326, 794}},
  });
  RunConverterReads(*h->object, {
      {"AC_SPL_SetColorMode", 1076, "BlackAndWhite", {{270, 0}, {1106, 1}}, 1, {270, 1106, 270, 270}},
      {"AC_AdjustQuality", 1079, "Offer", {{293, 0}, {8201, 1}, {1106, 0}}, 1, {293, 8201, 293, 8201, 293, 8201}},
      {"AC_UseSaddleStapler", 1165, "No", {{4112, 2}, {4097, 5}, {794, 1}}, 1,
       {4112, 4097, 4112, 4112, 4097, 4112, 4097}},
      {"AC_UseSaddleStapler", 1165, "Fold", {{4112, 0}, {4097, 0}, {794, 1}}, 1,
       {4112, 4097, 794, 4112, 4097, 4112, 4097}},
      {"AC_Folding", 1172, "FoldingNone", {{4097, 5}, {4112, 2}, {326, 3}, {794, 0}}, 1,
       {4097, 4112, 326, 4097, 4097, 4112, 326, 4097, 4112, 326}},
      {"AC_Folding", 1172, "FoldingFolio", {{4097, 0}, {4112, 0}, {326, 3}, {794, 0}}, 0, {4097, 4112, 326, 794}},
  });
  Close();
}

// The mailbox number refuses no value text before it looks its target up, with a set and without one.
TEST_F(TembrolConverters, NoValueTextIsRefusedBeforeAnyRead) {
  ASSERT_NE(Open(), nullptr);
  ExpectNoValueTextReadsNothing(*h->object, {{"AC_SintenBoxNumber", 1158}}, 2000);
  Close();
}

}  // namespace
