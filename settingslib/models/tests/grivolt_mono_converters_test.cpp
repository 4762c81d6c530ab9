// CQvDdmGrivoltMono_a and its variants: registrations, member order, setting converters and paper margins.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivolt_mono.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/grivolt_mono_items.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Options of the printer, as device items.
constexpr Item kFinisher{807, 3};
// Folding and the saddle stapler ask for this item alone, while the BookletTray output bin is
// refused unless kFinisher is set with it.
constexpr Item kBooklet{794, 1};
// Opens the Tray6 word for the paper source, the transparency sheets, the covers and the insert
// sheets; without it that word is refused.
constexpr Item kLargeTray{769, 1};
// OffsetCatch:Set needs this item. OffsetCatch:Job needs kFinisher instead, so the two options are
// tested apart.
constexpr Item kOffsetTray{770, 1};

class GrivoltMonoConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GrivoltMonoDriverName(0), "2.5.27.2", GrivoltMonoItems); }
};

// Which class a name's driver makes at a version, each on a machine of its own.
class GrivoltMonoVersions : public ModelTest {};
TEST_F(GrivoltMonoVersions, ClassByNameAndVersion) {
  // The default typeid(void) marks a row where no model class is expected, so such rows give just
  // a name and a version.
  auto row = [](int n, const char* version, std::type_index made = typeid(void)) {
    return RegistrationCase{catalogue::GrivoltMonoDriverName(n), version, made, 128, catalogue::GrivoltMonoModelId(n)};
  };
  RunRegistrationCases(
      {
          row(0, "2.5.27.1"),
          row(0, "2.5.27.2", typeid(CQvDdmGrivoltMono_a)),
          row(2, "2.5.30.0", typeid(CQvDdmGrivoltMono_a)),
          row(3, "2.5.27.2", typeid(CQvDdmGrivoltMono_aVariant1)),
          row(5, "2.5.38.0", typeid(CQvDdmGrivoltMono_aVariant1)),
          row(1, "2.5.39.0", typeid(CQvDdmGrivoltMono_aVariant2)),
          row(4, "2.5.39.0", typeid(CQvDdmGrivoltMono_aVariant3)),
          row(5, "2.5.39.255", typeid(CQvDdmGrivoltMono_aVariant3)),
          row(4, "2.5.26.9"),
      },
      GrivoltMonoItems);
  EXPECT_EQ(Working(19), -1);  // ignored, also after the variants' second and third table
}

// The list has two parts: 106 converters kept from the base, then 48 of the model's own, 154
// together. The fixed offsets below count from 106, so adding, removing or moving a converter
// means updating the sizes and offsets together.
TEST_F(GrivoltMonoConverters, MemberListsAfterConstruction) {
  GrivoltMonoItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 154u);
  // A set drops repeats, so equal sizes prove that no name occurs twice. The split below relies on
  // this, because it looks names up in a set.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The inherited converters that no member names keep the base's order and come first.
  std::set<std::string> own(converters.begin() + 106, converters.end());
  // Filtering the base list in its own order gives the expected first part. A name that is also in
  // the model's part is left out here, since the model's converter stands in for it.
  std::vector<std::string> kept;
  // A plain base object is built directly so that its converter list can be read before a model
  // changes it.
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  const auto baseNames = Names(base.converters);
  for (const std::string& n : baseNames)
    if (!own.count(n)) kept.push_back(n);
  // Compared as vectors, so a changed order fails as well as a missing name.
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 106), kept);
  // The base therefore brings 106 + 18 = 124 entries. If none of them repeats, 48 - 18 = 30 of the
  // model's own converters are new names.
  EXPECT_EQ(baseNames.size() - kept.size(), 18u);  // replaced by name
  // Spot checks at the first own entry, at offsets 18, 28, 29 and 46, and at the last one, which
  // is offset 47. Together they catch an insertion or a swap at these places without listing all
  // 48 names.
  EXPECT_EQ(converters[106], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[106 + 18], "AC_InsertSheetPos");
  EXPECT_EQ(converters[106 + 28], "AC_PaperTypeForAPS");
  EXPECT_EQ(converters[106 + 29], "AC_AdjustColorLow");
  EXPECT_EQ(converters[106 + 46], "AC_AdjustColorBalance");
  EXPECT_EQ(converters.back(), "AC_TrustMarking");
}

// A paper word writes item 8 and, for many sizes, item 327 too; an output word writes 262.
// PaperSize:A4 is refused with 327 absent, so a missing target refuses the whole word even though
// item 8 could be written. Words match in either case, as a4 and A4 do.
TEST_F(GrivoltMonoConverters, PapersByTheSizeGroup) {
  // Each row holds the setting, the items stored before, the answer and the items expected after.
  // Item 804 decides which sizes exist: B4 passes at 1 and 2 but not at 0 or when absent, Hagaki
  // passes at 1 and not at 2, and 4X6 passes at 2 and 4 and not at 1. User papers fit 281 plus
  // their number: User6 gives 287 and User20 gives 301. A1 is a paper size but not an output size.
  RunSettings({
      {"PaperSize:a4", {{8, 12}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A1", {{327, 5}}, 1, {{8, 270}, {327, 5}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:User6", {}, 1, {{8, 287}}},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, kAbsent}}, 0},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:16KAIW", {{804, 2}}, 1, {{8, 283}}},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:4X6", {{804, 2}}, 1, {{8, 278}}},
      {"PaperSize:4X6", {{804, 4}}, 1, {{8, 278}}},
      {"PaperSize:8X10", {{804, 5}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:B5", {}, 1, {{262, 13}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:User20", {}, 1, {{262, 301}}},
      {"OutPaper:8KAI", {{804, 2}}, 1, {{262, 257}}},
      {"OutPaper:8KAI", {{804, 1}}, 0},
      {"OutPaper:8.46X12.4", {{804, 3}}, 1, {{262, 280}}},
  }, kWorkingOnly);  // many of these sizes need another tray or paper type to be committed
  // Run again without kWorkingOnly, so that one size of each keyword is also taken through the
  // commit. Both were chosen from sizes that need no other tray or paper type.
  RunSettings({
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"OutPaper:B5", {}, 1, {{262, 13}}},
  });
}

// The same word can store different values: MainTray writes 1 to item 266 on a bare printer and 23
// once item 807 is 3. BookletTray is refused with either option alone and writes 21 when both are
// there.
TEST_F(GrivoltMonoConverters, BinsAndTraysByTheInstalledOptions) {
  // Similar keywords don't share their words: Auto is accepted for OHPInsertSheetBin and writes 7,
  // but is refused for FaceCoverTray. One resolution word writes three items together, so Res:200
  // gives 200, 200 and 2, and Res:Auto returns to 600, 600 and 0.
  RunSettings({
      {"OutBin:MainTray", {{266, 12}}, 1, {{266, 1}}},
      {"OutBin:Finisher", {}, 0},
      {"OutBin:Finisher", {kFinisher}, 1, {{266, 12}}},
      {"OutBin:MainTray", {kFinisher}, 1, {{266, 23}}},
      {"OutBin:BookletTray", {kBooklet}, 0},
      {"OutBin:BookletTray", {kFinisher}, 0},
      {"OutBin:BookletTray", {kFinisher, kBooklet}, 1, {{266, 21}}},
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray4", {}, 1, {{265, 257}}},
      {"PaperSource:msi", {}, 1, {{265, 4}}},
      {"PaperSource:tray6", {}, 0},
      {"PaperSource:TRAY6", {kLargeTray}, 1, {{265, 11}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray6", {kLargeTray}, 1, {{389, 11}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray3", {}, 1, {{407, 2}}},
      {"ReverceCoverTray:Tray6", {}, 0},
      {"ReverceCoverTray:Tray6", {kLargeTray}, 1, {{408, 11}}},
      {"InsertSheetTray:Tray5", {}, 1, {{409, 4}}},
      {"OffsetCatch:None", {{331, 1}}, 1, {{331, 0}}},
      {"OffsetCatch:Set", {}, 0},
      {"OffsetCatch:Set", {kOffsetTray}, 1, {{331, 2}}},
      {"OffsetCatch:Job", {kFinisher}, 1, {{331, 1}}},
      {"PaperType:Label2", {}, 1, {{388, 58}}},
      {"PaperType:Index2", {}, 1, {{388, 55}}},
      {"PaperType:Normal", {{388, 3}}, 1, {{388, 0}}},
      {"PaperType:Hagaki", {}, 0},
      {"PaperTypeForAPS:Punched", {}, 1, {{4102, 56}}},
      {"PaperTypeForAPS:SuperThick", {}, 0},
      {"PrintType:SintenBox", {{18, 1}, {771, 1}}, 1, {{334, 3}}},  // collated, onto the hard disk
      {"PrintMode:HighMinute", {}, 1, {{271, 257}}},
      {"PrintMode:HighQuality", {}, 0},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"ColorMode:Auto", {}, 0},
      {"Res:Auto", {{20, 300}, {21, 300}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:1200", {}, 0},
      {"TrustMarking:Yes", {}, 1, {{504, 1}}},
  });
}

// The empty value of InsertPaperPos clears the list; a page goes into the first free position, so a gap left
// in the stored list is filled and no position is overwritten.
TEST_F(GrivoltMonoConverters, CoversAndInsertSheets) {
  // Positions 415 and 416 are taken, so the next page must land in 417 and leave both values as
  // they are.
  const std::vector<Item> twoInUse = {{415, 3}, {416, 7}};
  // A zero marks a free position. Page 5 goes into 416 between 3 and 9, and 417 keeps its 9.
  const std::vector<Item> gap = {{415, 3}, {416, 0}, {417, 9}};
  std::vector<Item> full;
  // Items 415 to 434 are the 20 positions of the list. With a page in each there is no free one,
  // so a further page is refused.
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, 2});
  // Pages run from 2 to 9999, which is why 1 and 10000 are refused beside the accepted 9999. All
  // 20 positions must be present: with 434 absent, page 5 is refused although 415 is free.
  // CoverType writes 404 and 505 together (Top 1 and 1, Blank 1 and 0, None 0 and 0), whereas
  // FaceCover and PrintToCover are checked on one item each.
  RunSettings({
      {"CoverType:Top", {}, 1, {{404, 1}, {505, 1}}},
      {"CoverType:Blank", {{505, 1}}, 1, {{404, 1}, {505, 0}}},
      {"CoverType:None", {{404, 1}, {505, 1}}, 1, {{404, 0}, {505, 0}}},
      {"PrintToCover:Yes", {}, 1, {{505, 1}}},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"ReverceCover:No", {{405, 1}}, 1, {{405, 0}}},
      {"InsertSheetCover:Yes", {}, 1, {{406, 1}}},
      {"InsertPaperPos:5", {}, 1, {{415, 5}, {416, 0}}},
      {"InsertPaperPos:5", twoInUse, 1, {{415, 3}, {416, 7}, {417, 5}, {418, 0}}},
      {"InsertPaperPos:5", gap, 1, {{415, 3}, {416, 5}, {417, 9}, {418, 0}}},
      {"InsertPaperPos:9999", {}, 1, {{415, 9999}}},
      {"InsertPaperPos:", twoInUse, 1, {{415, 0}, {416, 0}}},
      {"InsertPaperPos:5", full, 0},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:x", {}, 0},
      {"InsertPaperPos:5", {{434, kAbsent}}, 0},
  });
}

TEST_F(GrivoltMonoConverters, DefaultsFollowTheFinisher) {
  // Each value differs from the default expected for the same item, so an item that the converter
  // skipped would show up as a failure.
  const std::vector<Item> changed = {{8, 12},  {262, 9}, {265, 1}, {320, 3},  {326, 5},  {481, 1}, {267, 2},
                                     {325, 5}, {321, 2}, {332, 1}, {336, 1},  {339, 1},  {293, 0}, {334, 2},
                                     {331, 1}, {444, 1}, {266, 12}, {4102, 0}, {388, 12}, {341, 2}, {344, 7},
                                     {4097, 4}};
  // The same 22 items after the reset. Not every default is zero: 265 returns to 7, 293 to 2 and
  // 4102 to 48.
  const std::vector<Item> defaults = {{8, 9},   {262, 267}, {265, 7}, {320, 0},  {326, 0},  {481, 0}, {267, 0},
                                      {325, 0}, {321, 0},   {332, 0}, {336, 0},  {339, 0},  {293, 2}, {334, 0},
                                      {331, 0}, {444, 0},   {266, 1}, {4102, 48}, {388, 0}, {341, 0}, {344, 0},
                                      {4097, 0}};
  // The output bin is the one default here that depends on an option, 1 without the finisher and
  // 23 with it. A single absent target such as 4097 refuses the whole reset, and so does a word
  // that is not empty.
  RunSettings({
      {"SetDefault:", changed, 1, defaults},
      {"SetDefault:", {kFinisher}, 1, {{266, 23}, {8, 9}}},
      {"SetDefault:", {{4097, kAbsent}}, 0},
      {"SetDefault:Yes", {}, 0},
  });
}

// Positions on the sheet follow the page's turn (2, 8 or 32 pages per sheet) and the orientation; a LAND or
// PORT staple word is placed by the orientation it sets, a LAND or PORT punch word as a portrait page.
TEST_F(GrivoltMonoConverters, StaplesAndPunchesFollowThePage) {
  // Two pages per sheet turn the page, which swaps the stored position just as landscape does.
  const std::vector<Item> twoUp = {{295, 2}};
  // Item 7 holds the orientation, 1 for portrait and 2 for landscape. Together with twoUp the two
  // turns cancel out: LeftDouble gives 0x0303 plain, 0x0202 with either one and 0x0303 with both.
  const std::vector<Item> land = {{7, 2}};
  // What committing a staple or punch position needs: collation, an explicit output size, the finisher bin;
  // mixed-size printing for the mixed-size positions.
  const std::vector<Item> stapled = {{18, 1}, {262, 9}, {266, 12}};
  // No output size is given here, unlike in stapled; item 498 takes its place for the mixed-size
  // words.
  const std::vector<Item> mixStapled = {{18, 1}, {266, 12}, {498, 1}};
  const std::vector<Item> punched = {{262, 9}};
  // UpperLeftLAND on a portrait one-up page first sets item 7 to 2 and so stores 515 (0x0203);
  // with twoUp the second turn brings back 259 (0x0103). Punch:LeftLAND also sets landscape but
  // stores 0x0303, the portrait position, and only the page's own turn changes it to 0x0202.
  // Staple and punch each carry a mixed-size flag, 342 and 343, which None clears again. For the
  // hole count, item 1058 at 1 makes PunchHole3 the accepted word and PunchHole2 the refused one.
  RunSettings({
      {"Staple:LeftDouble", stapled, 1, {{320, 1}, {326, 0x0303}, {342, 0}, {7, 1}}},
      {"Staple:LeftDouble", With(stapled, twoUp), 1, {{326, 0x0202}}},
      {"Staple:LeftDouble", With(stapled, land), 1, {{326, 0x0202}, {7, 2}}},
      {"Staple:LeftDouble", With(stapled, With(twoUp, land)), 1, {{326, 0x0303}}},
      {"Staple:UpperLeft", stapled, 1, {{320, 2}, {326, 259}, {7, 1}}},
      {"Staple:BottomLeft", With(stapled, land), 1, {{320, 8}, {326, 0x0204}}},
      {"Staple:UpperLeftLAND", With(stapled, twoUp), 1, {{320, 2}, {326, 259}, {7, 2}}},
      {"Staple:UpperLeftLAND", stapled, 1, {{326, 515}, {7, 2}}},
      {"Staple:UpperRightPORT", With(stapled, land), 1, {{320, 4}, {326, 0x0104}, {7, 1}}},
      {"Staple:UpperRightPORT", With(stapled, With(twoUp, land)), 1, {{326, 0x0103}, {7, 1}}},
      {"Staple:MixSize", mixStapled, 1, {{320, 9}, {326, 0x0606}, {342, 1}}},
      {"Staple:MixSize2", mixStapled, 1, {{320, 10}, {326, 0x0707}, {342, 1}}},
      {"Staple:None", {{320, 3}, {326, 257}, {342, 1}}, 1, {{320, 0}, {326, 0}, {342, 0}}},
      {"Staple:BottomLeftLAND", {}, 0},
      {"Staple:SaddleStich", {}, 0},
      {"Staple:SaddleStich", {kBooklet, {18, 1}, {262, 9}, {266, 21}}, 1, {{320, 11}, {326, 0x0808}, {342, 0}}},
      {"Staple:LeftDouble", {{342, kAbsent}}, 0},
      {"Punch:Left", punched, 1, {{341, 1}, {344, 0x0303}, {343, 0}}},
      {"Punch:Left", With(punched, {{295, 8}}), 1, {{344, 0x0202}}},
      {"Punch:Bottom", With(punched, land), 1, {{341, 4}, {344, 0x0404}}},
      {"Punch:LeftLAND", punched, 1, {{341, 1}, {344, 0x0303}, {343, 0}, {7, 2}}},
      {"Punch:LeftLAND", With(punched, twoUp), 1, {{344, 0x0202}, {7, 2}}},
      {"Punch:UpperPORT", With(punched, land), 1, {{341, 2}, {344, 257}, {7, 1}}},
      {"Punch:MixSize", {{498, 1}}, 1, {{341, 5}, {344, 0x0606}, {343, 1}}},
      {"Punch:None", {{341, 2}, {344, 257}, {343, 1}}, 1, {{341, 0}, {344, 0}, {343, 0}}},
      {"Punch:BottomLAND", {}, 0},
      {"NumOfPunchHoles:PunchHole2", {}, 1, {{445, 0}}},
      {"NumOfPunchHoles:PunchHole3", {}, 0},
      {"NumOfPunchHoles:PunchHole3", {{1058, 1}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 1}}, 0},
  });
}

// NotSpecified works out the bin from the finishing already set. No finisher gives 1; a finisher
// with nothing to finish gives 23; an ordinary staple gives 12; saddle stitching, folio folding,
// or the saddle stapler with 321 at 2 gives 21 when the booklet tray is there.
TEST_F(GrivoltMonoConverters, FoldingSaddleStaplerAndOutputSelection) {
  const std::vector<Item> booklet = {kFinisher, kBooklet};
  // The near misses matter most: the saddle stapler without 321 at 2 stays at 23, and staple 11
  // without the booklet tray falls back to 12. HighCapacityStacker needs the finisher and takes
  // bin 12 even when folio folding is on.
  RunSettings({
      {"Folding:FoldingFolio", {}, 0},
      {"Folding:foldingfolio", {kBooklet}, 1, {{4097, 4}}},
      {"Folding:FoldingNone", {{4097, 4}}, 1, {{4097, 0}}},
      {"DirectionOfFolding:Outside", {}, 1, {{4099, 1}}},
      {"UseSaddleStapler:Yes", {}, 0},
      {"UseSaddleStapler:Yes", {kBooklet}, 1, {{496, 1}}},
      {"UseSaddleStapler:No", {{496, 1}}, 1, {{496, 0}}},
      {"OutputSelection:NotSpecified", {{266, 12}, {444, 1}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:HighCapacityStacker", {}, 0},
      {"OutputSelection:HighCapacityStacker", {kFinisher}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:NotSpecified", {kFinisher}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", {kFinisher, {320, 2}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", With(booklet, {{320, 11}}), 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", With(booklet, {{4097, 4}}), 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", With(booklet, {{496, 1}, {321, 2}}), 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", With(booklet, {{496, 1}}), 1, {{266, 23}}},
      {"OutputSelection:NotSpecified", {kFinisher, {320, 11}}, 1, {{266, 12}}},  // no booklet tray
      {"OutputSelection:HighCapacityStacker", With(booklet, {{4097, 4}}), 1, {{444, 1}, {266, 12}}},
  }, kWorkingOnly);  // several of these finishings need another output size to be committed
  // The folding row now brings an explicit output size and bin 21, so that it can be committed as
  // well.
  RunSettings({
      {"Folding:FoldingFolio", {kBooklet, {262, 9}, {266, 21}}, 1, {{4097, 4}}},
      {"OutputSelection:HighCapacityStacker", {kFinisher}, 1, {{444, 1}, {266, 12}}},
  });
}

// The colour keywords of the base are refused on this monochrome model; other inherited ones stay.
TEST_F(GrivoltMonoConverters, RefusedColourAdjustments) {
  // AC_AdjustColorLow and AC_AdjustColorBalance stand in the model's own part of the converter
  // list, so their words are answered by the model and not by the base. Orientation and Copies
  // show that refusing these keywords leaves the inherited ones working.
  RunSettings({
      {"AdjustColorLow:0", {}, 0},
      {"AdjustColorBalance:Yes", {}, 0},
      {"AdjustQuality:Normal", {}, 0},
      {"ICCProfileImage:", {}, 0},
      {"GrayH:Yes", {}, 0},
      {"Trapping:Yes", {}, 0},
      {"VagueAuto:Yes", {}, 0},
      {"Orientation:Land", {}, 1, {{7, 2}}},
      {"Copies:3", {}, 1, {{12, 3}}},
  });
}

// Without an attribute set a word needing a condition is refused; the others are valid.
TEST_F(GrivoltMonoConverters, ValidityWithoutASet) {
  GrivoltMonoItems();
  ASSERT_NE(Open(), nullptr);
  // Each row gives a converter, a keyword number, a word and the expected answer. Empty and blank
  // words differ: SetDefault takes "" but not a space. PunchHole3 is the hole count that stays
  // valid here, although with a set it needs item 1058 at 1. The last row gives AC_PaperSize the
  // number 1000, which belongs to AC_PaperSource, so a good word under a foreign number is
  // refused.
  RunConverterChecks(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", 1},            {"AC_SPL_SetDefault", 1134, " ", 0},
      {"AC_PaperSize", 1041, "A4", 1},               {"AC_PaperSize", 1041, "B4", 0},
      {"AC_OutBin", 1001, "MainTray", 1},            {"AC_OutBin", 1001, "Finisher", 0},
      {"AC_PaperSource", 1000, "Tray6", 0},          {"AC_OffsetCatch", 1055, "Job", 0},
      {"AC_Staple", 1006, "UpperDoubleLAND", 1},     {"AC_Staple", 1006, "SaddleStich", 0},
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", 0}, {"AC_NumOfPunchHoles", 1169, "PunchHole3", 1},
      {"AC_Folding", 1172, "FoldingFolio", 0},       {"AC_UseSaddleStapler", 1165, "No", 1},
      {"AC_OutputSelection", 1168, "NotSpecified", 1}, {"AC_OutputSelection", 1168, "HighCapacityStacker", 0},
      {"AC_InsertSheetPos", 1141, "", 1},            {"AC_InsertSheetPos", 1141, "2", 1},
      {"AC_InsertSheetPos", 1141, "9999", 1},        {"AC_InsertSheetPos", 1141, "1", 0},
      {"AC_AdjustQuality", 1079, "Normal", 0},       {"AC_PaperSize", 1000, "A4", 0},
  });
}

// A margin may be 0 to 500: 501 and -1 are refused on A4 with the other sides at 0. Opposite
// margins must also leave some paper between them, so on Hagaki 500 + 500 fails and 500 + 499
// passes.
TEST_F(GrivoltMonoConverters, MarginsByPaperName) {
  GrivoltMonoItems();
  ASSERT_NE(Open(), nullptr);
  // The first and third margins are added together, as are the second and fourth. Names that are
  // no real size here, such as SameAsPaperSize, and user numbers outside the list, 0 and 21, are
  // refused even with zero margins.
  RunMarginCases({
      {"a4", 0, 0, 0, 0, 1},           {"Hagaki", 500, 0, 500, 0, 0},  {"Hagaki", 500, 0, 499, 0, 1},
      {"A4", 501, 0, 0, 0, 0},         {"A4", 0, 0, 0, 501, 0},        {"A4", -1, 0, 0, 0, 0},
      {"ohhukuhagakiyoko", 0, 0, 0, 0, 1}, {"12.6X19.2", 0, 500, 0, 500, 1}, {"A1", 0, 0, 0, 0, 0},
      {"SameAsPaperSize", 0, 0, 0, 0, 0}, {"User0", 0, 0, 0, 0, 0},     {"User21", 0, 0, 0, 0, 0},
      {"User7", 0, 0, 0, 0, 0},        // not stored
  });
}

TEST_F(GrivoltMonoConverters, MarginsAgainstAStoredUserPaper) {
  GrivoltMonoItems();
  HANDLE printer = nullptr;
  // AddFormW needs administrative access to the printer, which a handle opened with default rights
  // may not have.
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
  // The model finds User7 under this localized form name. The string is not const because the form
  // takes a writable pointer, and it must live until AddFormW returns.
  std::u16string name = u"ユーザー定義7";
  // Form sizes are in thousandths of a millimetre, so 1000 * 100 is 100 mm. The margins below
  // count tenths, which makes the same edge 1000.
  FORM_INFO_1W form{0, name.data(), {1000 * 100, 1480 * 100}, {0, 0, 1000 * 100, 1480 * 100}};
  ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(printer);
  ASSERT_NE(Open(), nullptr);
  // The sums are 999 and 1000 against a short edge of 1000, one step on either side of the limit.
  const LONG fits[4] = {500, 0, 499, 0}, wide[4] = {500, 0, 500, 0};
  EXPECT_EQ(h->object->GetPaperSizeByName("user7", fits), 1);
  EXPECT_EQ(h->object->GetPaperSizeByName("User7", wide), 0);  // not narrower than the short edge
}

// Every converter with conditions looks its targets up, then reads each item its conditions name once, those of
// single words too, before any word is compared; the output selection each of its conditions in the order it
// names them (the finisher, the booklet tray, the staple for none and for saddle stitching, the saddle stapler,
// the folding, the page composition).
TEST_F(GrivoltMonoConverters, ConvertersLookTheirTargetsUpThenAskTheirConditionsBeforeTheWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Targets come first in each list. An item that is both a target and a condition appears twice,
  // as 7 does for the staple: once among 320, 326, 342 and 7, then again after 295. SetDefault
  // reads its 22 targets and then 807 for the bin.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 320, 326, 481, 267, 325, 321, 332, 336, 339, 293, 334, 331, 444,
                                   266, 4102, 388, 341, 344, 4097, 807}},
      {"AC_PaperSize", 1041, {8, 327, 804}},
      {"AC_OutPaperSize", 1002, {262, 804}},
      {"AC_OffsetCatch", 1055, {331, 770, 807}},
      {"AC_Staple", 1006, {320, 326, 342, 7, 295, 7, 794}},
      {"AC_Punch", 1042, {341, 344, 343, 7, 295, 7}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 794, 320, 320, 496, 4097, 321}},
      {"AC_OutBin", 1001, {266, 807, 794}},
      {"AC_PaperSource", 1000, {265, 769}},
      {"AC_OHPInsertSheetBin", 1075, {389, 769}},
      {"AC_FrontCoverBin", 1138, {407, 769}},
      {"AC_BackCoverBin", 1139, {408, 769}},
      {"AC_InsertSheetInterposerBin", 1140, {409, 769}},
      {"AC_Folding", 1172, {4097, 794}},
      {"AC_UseSaddleStapler", 1165, {496, 794}},
  });
  Close();
}

// The output selection asks its conditions before the word whatever it is, each once, the staple for both of
// its tests; the bin follows from those reads.
TEST_F(GrivoltMonoConverters, OutputSelectionAsksEachConditionFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Both targets start at 5, a value that neither word writes, so a write that didn't happen can't
  // pass for a correct one.
  const std::vector<Item> booklet = {{444, 5}, {266, 5}, {807, 3}, {794, 1}, {320, 11}, {496, 0}, {4097, 0}, {321, 0}};
  const std::vector<DWORD> tests = {444, 266, 807, 794, 320, 320, 496, 4097, 321};
  // A successful write reads the two targets twice more, after the nine reads in tests.
  const std::vector<DWORD> written = {444, 266, 444, 266};
  // Takes its first list by value, so tests stays unchanged for the next row.
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::vector<Item> unstapled = booklet;
  // Index 4 is the staple item and index 2 below is the finisher; reordering the booklet list
  // would change the wrong item.
  unstapled[4].value = 0;
  std::vector<Item> noFinisher = booklet;
  noFinisher[2].value = 0;
  // Both refused rows stop after tests, so neither an unmet condition nor an unknown word reaches
  // the write.
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "NotSpecified", booklet, 1, then(tests, written)},
      {"AC_OutputSelection", 1168, "NotSpecified", unstapled, 1, then(tests, written)},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", booklet, 1, then(tests, written)},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", noFinisher, 0, tests},
      {"AC_OutputSelection", 1168, "Other", booklet, 0, tests},
  });
  // Staple 11 with the booklet tray gives bin 21, and no staple gives 23. Without the finisher the
  // bin is 1, even though the booklet tray and staple 11 are still stored.
  RunSettings({
      {"OutputSelection:NotSpecified", booklet, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", unstapled, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", noFinisher, 1, {{444, 0}, {266, 1}}},
  }, kWorkingOnly);
  Close();
}

}  // namespace
