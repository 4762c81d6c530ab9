/*
 * Runs setting strings such as "Staple:UpperLeft" through the printer object chosen for one driver
 * and checks which device items change. Each test puts items in place first, through FenwilItems()
 * or a table row, and then opens the printer, directly or through a table runner. The tables cover
 * paper, output bins, stapling, punching, folding, colour and insert pages, with refused words
 * beside accepted ones. Other tests check the driver version window, the order of the converter
 * list, margin limits and the order in which converters read items. Many expected values depend on
 * other items in the same row, so a row has to be read as a whole.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/fenwil_drivers.h"
#include "settingslib/models/fenwil/fenwil.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/fenwil_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Finishing options of the printer at hand, as device items.
constexpr Item kStapler{807, 4};
// These pairs are an item id and the value it holds when the option is fitted. A row that leaves
// one out tests the printer without that option, which is not the same as kAbsent, where the item
// itself is missing.
constexpr Item kPuncher{773, 1};
constexpr Item kBooklet{794, 1};
constexpr Item kFolder{793, 1};

class FenwilConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::FenwilDriverName(), "2.6.0.10", FenwilFinishingItems); }
};

TEST_F(FenwilConverters, TheDriverSelectsTheModel) {
  FenwilItems();
  // This has to be an ASSERT: the lines below go through h->object, so the test must stop here if
  // no object was made.
  ASSERT_NE(Open(), nullptr);
  EXPECT_NE(ObjectAs<CQvDdmFenwil>(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 150);
  EXPECT_EQ(h->object->GetDriverID(), 1173);
  EXPECT_EQ(Working(19), -1);  // ignored
  EXPECT_EQ(Working(7), 1);
}

// Drivers below the least version or at the family's end get no printer object.
class FenwilVersions : public ModelTest {};
TEST_F(FenwilVersions, OutsideTheWindow) {
  for (const char* version : {"2.6.0.9", "3.0.0.0"}) {
    SCOPED_TRACE(version);
    // The fixture class of this test has no SetUp of its own, so each version is installed inside
    // the loop before it is opened.
    Install(catalogue::FenwilDriverName(), version, FenwilItems);
    FenwilItems();
    EXPECT_EQ(Open(), nullptr);
  }
}

TEST_F(FenwilConverters, ConverterListAfterConstruction) {
  FenwilItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // 83 converters are kept from the base and 72 are named by this model, 155 in all. The size is
  // asserted because the iterator arithmetic and the fixed indexes below would run past the end of
  // a shorter list.
  ASSERT_EQ(converters.size(), 83u + 72u);
  // A set drops duplicates, so equal sizes prove that no name occurs twice. A model converter with
  // the same name as a base one must therefore replace it rather than stand beside it.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The inherited converters that no member names keep the base's order and come first.
  std::vector<std::string> kept;
  // The names from index 83 onwards are the model's own. Removing them from a plain base object's
  // list leaves what the first 83 entries must be, in the same order.
  std::set<std::string> own(converters.begin() + 83, converters.end());
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  for (const std::string& n : Names(base.converters))
    if (!own.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 83), kept);
  EXPECT_EQ(converters[83], "AC_SPL_SetDefault");
  // Offsets count from the first converter of the model, so 83 + 29 is its thirtieth, at index
  // 112. Adding, removing or moving a converter before that point shifts these checks.
  EXPECT_EQ(converters[83 + 29], "AC_DashedLineCycle");
  EXPECT_EQ(converters[83 + 30], "AC_OHPInsertSeet");
  EXPECT_EQ(converters.back(), "AC_AdjustColorBalance");
}

TEST_F(FenwilConverters, PaperTraysAndCovers) {
  // A row holds the setting string, the items set beforehand, the expected result (1 accepted, 0
  // refused) and the items expected afterwards. Paper names match in any letter case, as "a4" and
  // "A5" show. A paper word needs item 327 to exist: A4 is accepted in the first row but refused
  // once 327 is kAbsent. User6 gives 287 and User20 gives 301 further down, both 281 plus the
  // number.
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A5", {{327, 12}}, 1, {{8, 11}, {327, 12}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:User6", {{327, 13}}, 1, {{8, 287}, {327, 13}}},
      {"PaperSize:Hagaki", {}, 0},
      {"PaperSize:A6", {}, 0},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"PaperSource:Tray4", {}, 1, {{265, 257}}},
      {"PaperSource:msi", {}, 1, {{265, 4}}},
      {"FaceCoverTray:Tray3", {}, 1, {{407, 2}}},
      {"ReverceCoverTray:Tray4", {}, 1, {{408, 257}}},
      {"InsertSheetTray:Auto", {}, 0},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Label", {}, 0},
      {"OffsetCatch:Set", {}, 1, {{331, 2}}},
      {"PosterDivision:3X3", {}, 1, {{296, 771}}},
      {"PrintType:No", {{334, 5}}, 1, {{334, 0}}},
      {"CoverType:Top", {}, 1, {{404, 1}, {505, 1}}},
      {"CoverType:Blank", {{505, 1}}, 1, {{404, 1}, {505, 0}}},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"InsertSheetCover:Yes", {{415, 2}}, 1, {{406, 1}}},
      {"PrintToCover:Yes", {}, 1, {{505, 1}}},
      {"DashedLineCycle:5", {}, 1, {{4114, 24}}},
      {"DashedLineCycle:6", {}, 0},
  });
  // A user paper that is not registered is refused when the settings are committed.
  RunSettings({{"OutPaper:User20", {}, 1, {{262, 301}}}}, kWorkingOnly);
}

TEST_F(FenwilConverters, OutputBinByFittedOptions) {
  // The finisher bin needs either the stapler or the puncher. The booklet and folded-paper trays
  // need one of those two as well as their own unit, so kBooklet alone is refused just like
  // kStapler alone.
  RunSettings({
      {"OutBin:MainTray", {{266, 12}}, 1, {{266, 1}}},
      {"OutBin:Finisher", {kStapler}, 1, {{266, 12}}},
      {"OutBin:Finisher", {kPuncher}, 1, {{266, 12}}},
      {"OutBin:Finisher", {}, 0},
      {"OutBin:BookletTray", {kPuncher, kBooklet}, 1, {{266, 21}}},
      {"OutBin:BookletTray", {kStapler}, 0},
      {"OutBin:BookletTray", {kBooklet}, 0},
      {"OutBin:FoldedPaperTray", {kStapler, kFolder}, 1, {{266, 20}}},
      {"OutBin:FoldedPaperTray", {kStapler, kBooklet}, 0},
  });
}

TEST_F(FenwilConverters, OutputSelectionFollowsOptionsAndFinishing) {
  // The only accepted word, NotSpecified, works out the bin itself. Without stapler or puncher the
  // result is 1, whatever finishing is set. With one of them, 4097 at 5 or 320 at 11 leads to the
  // booklet tray (21) and 4097 at 2 to the folded-paper tray (20), if that unit is fitted. Other
  // stapling, punching or 4097 at 1 gives 12. Folding whose tray is missing falls back to 1, not
  // to 12.
  RunSettings({
      {"OutputSelection:NotSpecified", {{266, 12}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:NotSpecified", {kStapler, kBooklet, {4097, 5}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {kPuncher, kBooklet, {320, 11}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {kStapler, {4097, 5}}, 1, {{266, 1}}},  // no booklet tray
      {"OutputSelection:NotSpecified", {kStapler, kFolder, {4097, 2}}, 1, {{266, 20}}},
      {"OutputSelection:NotSpecified", {kPuncher, kBooklet, {4097, 3}}, 1, {{266, 1}}},  // no folded-paper tray
      {"OutputSelection:NotSpecified", {kStapler, kBooklet, kFolder}, 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", {kStapler, {320, 1}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {kPuncher, {341, 2}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {kStapler, {4097, 1}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {{320, 1}, {4097, 1}, {7, 2}}, 1, {{266, 1}}},
      {"OutputSelection:Finisher", {kStapler}, 0},
  });
}

// Positions on the sheet: "same" when the page's turn (2, 8 or 32 pages per sheet) and landscape agree.
TEST_F(FenwilConverters, StapleWordsAndPositions) {
  // UpperLeft gives 259 when turn and orientation agree and 515 when they differ. With 295 at 2
  // and portrait they differ, so 515; with 295 at 8 and 7 at 2 they agree, so 259. A LAND or PORT
  // suffix is applied to item 7 first and the position follows the new orientation: UpperLeftPORT
  // on a landscape page without a turn ends at 259. LeftDouble is refused when 807 is present
  // without a stapler, but accepted when 807 is absent. None drops 4097 and 4112 only if the
  // saddle stitch (320 at 11) was set.
  RunSettings({
      {"Staple:UpperLeft", {kStapler, {295, 2}}, 1, {{320, 2}, {326, 515}, {342, 0}, {7, 1}}},
      {"Staple:UpperLeft", {kStapler}, 1, {{320, 2}, {326, 259}}},
      {"Staple:UpperLeft", {kStapler, {7, 2}}, 1, {{326, 515}, {7, 2}}},
      {"Staple:UpperLeft", {kStapler, {7, 2}, {295, 8}}, 1, {{326, 259}}},
      {"Staple:UpperLeftLAND", {kStapler, {295, 2}}, 1, {{326, 259}, {7, 2}}},
      {"Staple:UpperLeftLAND", {kStapler}, 1, {{326, 515}, {7, 2}}},
      {"Staple:UpperLeftPORT", {kStapler, {7, 2}}, 1, {{326, 259}, {7, 1}}},
      {"Staple:UpperLeftPORT", {kStapler, {295, 32}, {7, 2}}, 1, {{326, 515}, {7, 1}}},
      {"Staple:RightDoubleLAND", {kStapler}, 1, {{320, 5}, {326, 257}, {7, 2}}},
      {"Staple:BottomLeft", {kStapler, {295, 2}}, 1, {{320, 8}, {326, 516}}},
      {"Staple:BottomLeftLAND", {kStapler}, 0},
      {"Staple:MixSize2", {kStapler, {262, 267}, {4097, 1}, {4098, 1}}, 1,
       {{320, 10}, {326, 1799}, {342, 1}, {4097, 1}}},
      {"Staple:LeftDouble", {}, 0},
      {"Staple:LeftDouble", {{807, kAbsent}}, 1, {{320, 1}, {326, 771}}},
      {"Staple:MixSize", {}, 0},
      {"Staple:None", {{320, 3}, {326, 257}, {4097, 3}, {4112, 1}}, 1,
       {{320, 0}, {326, 0}, {342, 0}, {4097, 3}, {4112, 1}}},
      {"Staple:None", {kStapler, {320, 11}, {326, 2056}, {4097, 5}, {4112, 2}}, 1,
       {{320, 0}, {326, 0}, {4097, 0}, {4112, 0}}},
      {"Staple:SaddleStich", {kBooklet, {7, 2}}, 1, {{320, 11}, {326, 2056}, {342, 0}, {7, 2}, {4097, 5}, {4112, 2}}},
      {"Staple:SaddleStich", {kStapler}, 0},
  });
}

TEST_F(FenwilConverters, PunchWordsAndPositions) {
  // The position rule is that of the staple words: Left gives 771 when turn and orientation agree
  // and 514 when they differ. LeftPORT on a landscape page first sets item 7 to 1, then agrees
  // with the unturned page and gives 771. None needs no puncher and leaves the orientation alone.
  // The hole count depends on item 1058 as well as on the puncher: PunchHole3 is accepted with
  // 1058 at 1 but refused when the row does not set it.
  RunSettings({
      {"Punch:Left", {kPuncher, {295, 2}, {7, 2}}, 1, {{341, 1}, {344, 771}, {343, 0}, {7, 2}}},
      {"Punch:Left", {kPuncher, {295, 2}}, 1, {{344, 514}}},
      {"Punch:LeftLAND", {kPuncher}, 1, {{344, 514}, {7, 2}}},
      {"Punch:LeftPORT", {kPuncher, {7, 2}}, 1, {{344, 771}, {7, 1}}},
      {"Punch:RightPORT", {kPuncher, {295, 8}}, 1, {{341, 3}, {344, 257}, {7, 1}}},
      {"Punch:Bottom", {kPuncher, {7, 2}}, 1, {{341, 4}, {344, 1028}}},
      {"Punch:MixSize", {kPuncher, {262, 267}}, 1, {{341, 5}, {344, 1542}, {343, 1}}},
      {"Punch:Upper", {}, 0},
      {"Punch:None", {{341, 2}, {344, 257}, {343, 1}}, 1, {{341, 0}, {344, 0}, {343, 0}, {7, 1}}},
      {"NumOfPunchHoles:PunchHole3", {kPuncher, {1058, 1}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole4", {kPuncher, {1058, 2}}, 1, {{445, 1}}},
      {"NumOfPunchHoles:PunchHole3", {kPuncher}, 0},
      {"NumOfPunchHoles:PunchHole2", {{1058, 0}}, 0},
  });
}

TEST_F(FenwilConverters, FoldingAndTheSaddleStapler) {
  // The saddle stapler, staple and folding items have to stay consistent, so one word may rewrite
  // several of them. Switching off clears 320 and 326 only when they hold the saddle stitch (11
  // and 2056); an ordinary staple such as 2 and 259 survives both UseSaddleStapler:No and
  // FoldingNone. FoldingFolioMulti keeps 4112 at 2 if the saddle stitch is already set and
  // otherwise writes 1. The folio words need the booklet unit, while FoldingZ and Folding3Inside
  // need the folder.
  RunSettings({
      {"UseSaddleStapler:No", {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}}, 1,
       {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
      {"UseSaddleStapler:No", {{320, 2}, {326, 259}, {4097, 1}, {7, 2}}, 1,
       {{4112, 0}, {320, 2}, {326, 259}, {4097, 1}}},
      {"UseSaddleStapler:Yes", {kBooklet}, 1, {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}}},
      {"UseSaddleStapler:Fold", {kBooklet, {320, 2}}, 1, {{4112, 1}, {320, 0}, {326, 0}, {4097, 5}}},
      {"UseSaddleStapler:Yes", {}, 0},
      {"EnableZFolding:Yes", {kFolder}, 1, {{497, 1}, {4097, 1}}},
      {"EnableZFolding:Yes", {}, 0},
      {"EnableZFolding:No", {{497, 1}, {4097, 1}}, 1, {{497, 0}, {4097, 0}}},
      {"Folding:FoldingFolioMulti", {kBooklet, {320, 11}, {326, 2056}, {4112, 2}, {497, 1}}, 1,
       {{4097, 5}, {4112, 2}, {320, 11}, {326, 2056}, {497, 0}}},
      {"Folding:FoldingFolioMulti", {kBooklet}, 1, {{4097, 5}, {4112, 1}, {497, 0}}},
      {"Folding:FoldingFolio", {kBooklet, {4112, 1}}, 1, {{4097, 4}, {4112, 0}}},
      {"Folding:FoldingFolio", {kFolder}, 0},
      {"Folding:FoldingZ", {kFolder}, 1, {{4097, 1}, {4112, 0}, {497, 1}}},
      {"Folding:Folding3Inside", {kBooklet, kFolder}, 1, {{4097, 3}}},
      {"Folding:FoldingZ", {kBooklet}, 0},
      {"Folding:FoldingNone", {{4097, 5}, {4112, 2}, {320, 11}, {326, 2056}, {497, 1}}, 1,
       {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}}},
      {"Folding:FoldingNone", {{4097, 1}, {320, 2}, {326, 259}, {497, 1}}, 1,
       {{4097, 0}, {320, 2}, {326, 259}, {497, 0}}},
      {"DirectionOfZFolding:Right", {}, 1, {{4098, 1}}},
  });
}

TEST_F(FenwilConverters, ColourResolutionAndDefaults) {
  // Auto colour is refused while item 1106 is 1, but BlackAndWhite is not. SetDefault accepts only
  // an empty word and resets all its targets together. In the last row one target, 4112, is
  // absent, so the whole setting is refused and item 8 keeps its 12 instead of being partly reset.
  RunSettings({
      {"ColorMode:Auto", {{270, 1}, {1106, 1}}, 0},
      {"ColorMode:Auto", {{270, 1}}, 1, {{270, 0}}},
      {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
      {"PrintMode:Normal", {{271, 0}}, 1, {{271, 264}}},
      {"PrintMode:HighQuality", {}, 0},
      {"Res:Auto", {{20, 300}, {21, 300}, {443, 1}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:1200", {}, 0},
      {"SetDefault:",
       {{8, 12}, {262, 9}, {265, 1}, {320, 2}, {326, 259}, {267, 1}, {325, 1}, {321, 1}, {404, 1}, {405, 1},
        {406, 1}, {331, 2}, {266, 12}, {388, 1}, {341, 1}, {344, 771}, {4097, 1}, {4112, 1}},
       1,
       {{8, 9}, {262, 267}, {265, 7}, {320, 0}, {326, 0}, {267, 0}, {325, 0}, {321, 0}, {404, 0}, {405, 0},
        {406, 0}, {331, 0}, {266, 1}, {388, 0}, {341, 0}, {344, 0}, {4097, 0}, {4112, 0}}},
      {"SetDefault:Yes", {}, 0},
      {"SetDefault:", {{8, 12}, {4112, kAbsent}}, 0, {{8, 12}}},
  });
}

// A new page goes into the first free position, so a cleared one in the middle is filled again and no filled
// one is lost.
TEST_F(FenwilConverters, InsertPositions) {
  // Positions are stored in items 415 to 434, with 0 marking a free one. Accepted page numbers run
  // from 2 to 9999. Reading stops at the first character that is not a digit, so "12ab" gives 12.
  // An empty word clears the stored positions, including those after a gap.
  RunSettings({
      {"InsertPaperPos:5", {{415, 3}, {416, 7}}, 1, {{415, 3}, {416, 7}, {417, 5}, {418, 0}}},
      {"InsertPaperPos:5", {{415, 3}, {417, 7}}, 1, {{415, 3}, {416, 5}, {417, 7}, {418, 0}}},
      {"InsertPaperPos:12ab", {}, 1, {{415, 12}}},
      {"InsertPaperPos:9999", {}, 1, {{415, 9999}}},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:", {{415, 3}, {420, 8}, {434, 9}}, 1, {{415, 0}, {420, 0}, {434, 0}}},
  });
  FenwilItems();
  // Fills all 20 positions with different non-zero values, from 417 in item 415 to 436 in item
  // 434. With no free position left the next page is refused, and the last value must still be 436
  // rather than being overwritten.
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 2 + static_cast<LONG>(id));
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "InsertPaperPos:50"), 0);
  EXPECT_EQ(Working(434), 436);
}

// Every inherited keyword this model switches off meets no converter that accepts it; inherited keywords the
// model keeps still answer.
TEST_F(FenwilConverters, SwitchedOffKeywordsAreRefused) {
  // Switching a keyword off does not take its converter out of the list: AC_OHPInsertSeet and
  // AC_AdjustColorBalance are both among the model's own names checked above. What matters is that
  // no converter accepts the word. The last two rows guard against refusing too much.
  RunSettings({
      {"OHPInsertSeet:Yes", {}, 0},
      {"OHPInsertSheet:Yes", {}, 0},
      {"OHPInsertSeetType:CopySeet", {}, 0},
      {"OHPInsertSheetType:CopySheet", {}, 0},
      {"ConfidentialDocumentNameType:Auto", {}, 0},
      {"ConfidentialDocumentName:abc", {}, 0},
      {"SintenBoxNumber:1", {}, 0},
      {"SintenBoxPassword:1234", {}, 0},
      {"AdjustQuality:None", {}, 0},
      {"IntentType:Photo", {}, 0},
      {"AdjustObjectLightness:0", {}, 0},
      {"AdjustObjectChroma:0", {}, 0},
      {"AdjustObjectContrast:0", {}, 0},
      {"AdjustColorLow:0", {}, 0},
      {"AdjustColorMid:0", {}, 0},
      {"AdjustColorHigh:0", {}, 0},
      {"ProfileType:Standard", {}, 0},
      {"ProfileWhitePoint:5000", {}, 0},
      {"ProfileGamma:1", {}, 0},
      {"ICCProfileImage:Yes", {}, 0},
      {"ICCProfileMonitorFile:a.icm", {}, 0},
      {"ICCProfileImageFile:a.icm", {}, 0},
      {"TextGrayGuarantee:Yes", {}, 0},
      {"GraphGrayGuarantee:Yes", {}, 0},
      {"GraphicDisposal:Yes", {}, 0},
      {"TT-Substitute:Yes", {}, 0},
      {"TTBitmap:Yes", {}, 0},
      {"FormMake:None", {}, 0},
      {"FormPath:C:\\f", {}, 0},
      {"FormName:f", {}, 0},
      {"DocumentMonitor:Yes", {}, 0},
      {"FontName:Arial", {}, 0},
      {"FontSize:10", {}, 0},
      {"UserNameFont:Arial", {}, 0},
      {"UserNameSize:10", {}, 0},
      {"Trapping:Yes", {}, 0},
      {"GuaranteePrintDocProp:Yes", {}, 0},
      {"DelayedPrintHour:3", {}, 0},
      {"DelayedPrintMinute:3", {}, 0},
      {"AdjustEachGraphicsObject:Yes", {}, 0},
      {"AdjustColorBalance:Yes", {}, 0},
      {"Orientation:Land", {}, 1, {{7, 2}}},  // inherited, kept
      {"Copies:3", {}, 1, {{12, 3}}},
  });
}

// Without an attribute set a word needing a condition is refused and one a condition forbids is valid.
TEST_F(FenwilConverters, ValidityWithoutASet) {
  FenwilItems();
  ASSERT_NE(Open(), nullptr);
  // LeftDoubleLAND is valid here because its stapler rule only forbids, and there is no value to
  // forbid it. Finisher and SaddleStich must find a fitted unit, so they fail. This matches the
  // staple row where 807 is kAbsent. Changing a condition from one kind to the other changes these
  // answers even if the results on a real printer stay the same.
  RunConverterChecks(*h->object, {
      {"AC_OutBin", 1001, "MainTray", 1},          {"AC_OutBin", 1001, "Finisher", 0},
      {"AC_Staple", 1006, "LeftDoubleLAND", 1},    {"AC_Staple", 1006, "MixSize", 1},
      {"AC_Staple", 1006, "None", 1},              {"AC_Staple", 1006, "SaddleStich", 0},
      {"AC_Punch", 1042, "Upper", 1},              {"AC_SPL_SetColorMode", 1076, "Auto", 0},
      {"AC_SPL_SetColorMode", 1076, "BlackAndWhite", 1}, {"AC_UseSaddleStapler", 1165, "No", 1},
      {"AC_UseSaddleStapler", 1165, "Fold", 0},    {"AC_EnableZFolding", 1166, "Yes", 0},
      {"AC_OutputSelection", 1168, "NotSpecified", 1}, {"AC_NumOfPunchHoles", 1169, "PunchHole2", 0},
      {"AC_Folding", 1172, "FoldingNone", 1},      {"AC_Folding", 1172, "FoldingFolio", 0},
      {"AC_InsertSheetPos", 1141, "", 1},          {"AC_InsertSheetPos", 1141, "2", 1},
      {"AC_InsertSheetPos", 1141, "0", 0},         {"AC_SPL_SetDefault", 1134, "", 1},
      {"AC_FontName", 1265, "Arial", 0},           {"AC_TTBitmap", 1115, "Yes", 0},
  });
}

TEST_F(FenwilConverters, MarginsByPaperName) {
  FenwilItems();
  ASSERT_NE(Open(), nullptr);
  // Each margin may run from 0 to 500, so 501 and -1 are refused, and the 501 in the last place
  // shows that the fourth value is checked too. A6 and Hagaki fail even with zero margins because
  // this model does not take those papers. User7 fails here with no such form added, while User1
  // succeeds in the next test once its form is stored.
  RunMarginCases({
      {"a4", 0, 0, 0, 0, 1},        {"A4", 500, 500, 500, 500, 1}, {"A5", 500, 500, 500, 500, 1},
      {"11x17", 10, 10, 10, 10, 1}, {"A4", 501, 0, 0, 0, 0},       {"A4", -1, 0, 0, 0, 0},
      {"A4", 0, 0, 0, 501, 0},      {"Hagaki", 0, 0, 0, 0, 0},     {"A6", 0, 0, 0, 0, 0},
      {"User0", 0, 0, 0, 0, 0},     {"User21", 0, 0, 0, 0, 0},     {"User7", 0, 0, 0, 0, 0},
  });
}

TEST_F(FenwilConverters, MarginsAgainstAStoredUserPaper) {
  FenwilItems();
  HANDLE printer = nullptr;
  // Adding a form changes the printer's settings, so the handle is opened with full access instead
  // of the default rights.
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
  std::u16string name = u"ユーザー定義1";
  // Form sizes are in thousandths of a millimetre, so this sheet is 100 mm by 148 mm. The
  // structure only points at the text of name, which must stay alive until AddFormW returns.
  FORM_INFO_1W form{0, name.data(), {1000 * 100, 1480 * 100}, {0, 0, 1000 * 100, 1480 * 100}};
  ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(printer);
  ASSERT_NE(Open(), nullptr);
  // The first and third margins are added and compared with the width, which is 1000 in tenths of
  // a millimetre. 500 + 499 = 999 leaves room and is accepted; 500 + 500 = 1000 leaves none and is
  // refused. The same sum in the second and fourth places is measured against 1480 and fits.
  const LONG fits[4] = {500, 0, 499, 0}, wide[4] = {500, 0, 500, 0}, tall[4] = {0, 500, 0, 500};
  EXPECT_EQ(h->object->GetPaperSizeByName("user1", fits), 1);
  EXPECT_EQ(h->object->GetPaperSizeByName("User1", wide), 0);  // not narrower than the short edge
  EXPECT_EQ(h->object->GetPaperSizeByName("User1", tall), 1);
}

// The converters with conditions look their targets up, then read each of their conditions once, those of
// single words too, before any word; the output selection asks them in the order of its steps.
TEST_F(FenwilConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  // Each list is the exact sequence of item ids read for a word that is refused. For AC_Staple the
  // first six are its targets and 807, 295, 7, 320 and 794 are its conditions. Items 7 and 320
  // appear twice because they serve as both. Reordering lookups or stopping at the first failed
  // condition would break these lists.
  ExpectRefusedWordReads(*h->object, {
      {"AC_OutBin", 1001, {266, 807, 773, 793, 794}},
      {"AC_Staple", 1006, {320, 326, 342, 7, 4097, 4112, 807, 295, 7, 320, 794}},
      {"AC_Punch", 1042, {341, 344, 343, 7, 773, 295, 7}},
      {"AC_SPL_SetColorMode", 1076, {270, 1106}},
      {"AC_UseSaddleStapler", 1165, {4112, 320, 326, 4097, 4112, 794}},
      {"AC_EnableZFolding", 1166, {497, 4097, 793}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 773, 794, 4097, 320, 793, 341}},
      {"AC_Folding", 1172, {4097, 4112, 320, 326, 497, 794, 320, 793}},
      {"AC_NumOfPunchHoles", 1169, {445, 773, 1058}},
  });
  // An accepted word starts with the same nine reads as the refused one, then goes on to 444 and
  // 266, twice each. The conditions are all read even though the stapler, the booklet unit and
  // 4097 at 5 already settle the bin.
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "NotSpecified", {{444, 0}, {266, 0}, kStapler, {773, 0}, kBooklet, {4097, 5}, {320, 0}, {793, 0}, {341, 0}},
       1,
       {444, 266, 807, 773, 794, 4097, 320, 793, 341, 444, 266, 444, 266}},
  });
  Close();
}

}  // namespace
