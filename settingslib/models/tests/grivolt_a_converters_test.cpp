// CQvDdmGrivolt_a and its variant: registrations, member order, setting converters and paper margins.
#include <set>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivolt_a.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/grivolt_a_items.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Options of the printer, as device items.
constexpr Item kFinisher{807, 3};
// Stating the missing finisher in the row keeps a refusal independent of the items the fixture
// starts with.
constexpr Item kNoFinisher{807, 0};
// The booklet tray is enough for saddle stitching, even without a finisher, but the output bin
// "BookletTray" needs the finisher too.
constexpr Item kBooklet{794, 1};
constexpr Item kLargeTray{769, 1};
// Offset stacking is allowed by this tray or by a finisher; either one is enough.
constexpr Item kOffsetTray{770, 1};
constexpr Item kSideTray{780, 1};

class GrivoltAConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GrivoltBaseDriverName(0), "2.5.12.12", GrivoltAItems); }
};

// Which class a name's driver makes at a version, each on a machine of its own.
class GrivoltAVersions : public ModelTest {};
TEST_F(GrivoltAVersions, ClassByNameAndVersion) {
  // Leaving out `made` gives typeid(void), which stands for a version at which no class is
  // expected.
  auto row = [](int n, const char* version, std::type_index made = typeid(void)) {
    return RegistrationCase{catalogue::GrivoltBaseDriverName(n), version, made, 124, catalogue::GrivoltBaseModelId(n)};
  };
  RunRegistrationCases(
      {
          row(0, "2.5.12.11"),
          row(0, "2.5.12.12", typeid(CQvDdmGrivolt_a)),
          row(1, "2.5.47.0", typeid(CQvDdmGrivolt_a)),  // from 2.5.47.1 on the second class's
          row(2, "2.5.12.12", typeid(CQvDdmGrivolt_aVariant1)),
          row(3, "2.5.47.0", typeid(CQvDdmGrivolt_aVariant1)),
          row(3, "2.5.11.99"),
          row(1, "3.0.0.0"),
      },
      GrivoltAItems);
  EXPECT_EQ(Working(19), -1);  // ignored, also after the variant's second table
}

// The order of the converter list is fixed here by position: 123 inherited entries, then 37 of the
// class's own, 160 together. Adding, removing or moving a converter changes these numbers.
TEST_F(GrivoltAConverters, MemberListsAfterConstruction) {
  GrivoltAItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 160u);
  // A set drops duplicates, so equal sizes prove that no name occurs twice. A replaced base
  // converter left in the list would show up here.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The inherited converters keep the base's order and come first, less the one a member replaces.
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  std::vector<std::string> kept;
  for (const std::string& n : Names(base.converters))
    if (n != "AC_GuaranteePrintDocProp") kept.push_back(n);
  // The size is checked before the comparison so that the 123 used as the range's end really is
  // the length of the kept list.
  ASSERT_EQ(kept.size(), 123u);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 123), kept);
  EXPECT_EQ(converters[123], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[123 + 18], "AC_InsertSheetPos");
  EXPECT_EQ(converters[123 + 25], "AC_Res");
  // The replacement does not take the place of the base converter. It stands at index 149 among
  // the class's own entries, right after "AC_Res" at 148.
  EXPECT_EQ(converters[123 + 26], "AC_GuaranteePrintDocProp");
  EXPECT_EQ(converters[123 + 27], "AC_OutputSelection");
  EXPECT_EQ(converters.back(), "AC_TrustMarking");
}

TEST_F(GrivoltAConverters, DefaultsAndColour) {
  // The list names the same items as `defaults`, with a different value for each, so an item the
  // reset forgets keeps its changed value and fails the row.
  const std::vector<Item> changed = {{8, 12},  {262, 9}, {265, 1}, {320, 3},  {326, 5},  {481, 1},  {267, 2},
                                     {325, 5}, {321, 2}, {332, 1}, {336, 1},  {339, 1},  {293, 0},  {334, 2},
                                     {331, 1}, {444, 1}, {266, 12}, {4102, 0}, {388, 12}, {341, 2}, {344, 7},
                                     {4097, 4}, {271, 776}};
  const std::vector<Item> defaults = {{8, 9},   {262, 267}, {265, 7}, {320, 0},  {326, 0},  {481, 0}, {267, 0},
                                      {325, 0}, {321, 0},   {332, 0}, {336, 0},  {339, 0},  {293, 2}, {334, 0},
                                      {331, 0}, {444, 0},   {266, 1}, {4102, 48}, {388, 0}, {341, 0}, {344, 0},
                                      {4097, 0}, {271, 264}};
  // The reset takes an empty word and refuses "Yes". It puts bin item 266 back to 1 even when a
  // finisher is fitted, unlike "OutputSelection:NotSpecified", which then picks another bin. Item
  // 271 missing is enough to refuse it.
  RunSettings({
      {"SetDefault:", changed, 1, defaults},
      {"SetDefault:", {kFinisher, {266, 12}}, 1, {{266, 1}}},
      {"SetDefault:", {{8, 12}, {271, kAbsent}}, 0},
      {"SetDefault:Yes", {}, 0},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"ColorMode:auto", {{270, 1}}, 1, {{270, 0}}},
      {"ColorMode:Gray", {}, 0},
  });
  // A refused reset writes none of the other items.
  RunSettings({{"SetDefault:", {{8, 12}, {4097, kAbsent}}, 0, {{8, 12}}}}, kWorkingOnly);
}

// Item 804 picks the group of regional sizes: B4 is refused for 0 and accepted for 1 and 2, and
// 4X6 is refused for 1. In group 2, item 806 decides between the plain and the wide KAI sizes.
TEST_F(GrivoltAConverters, PapersByTheSizeGroup) {
  // A paper can write a second code to item 327, as A4 does with 8, or leave it alone: A1 keeps
  // the 5 already there. User papers are 281 plus their number, so User12 is 293 and User20 is
  // 301, while User21 is refused.
  RunSettings({
      {"PaperSize:a4", {{8, 12}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A3", {}, 1, {{8, 8}, {327, 9}}},
      {"PaperSize:A1", {{327, 5}}, 1, {{8, 270}, {327, 5}}},
      {"PaperSize:10X11", {}, 1, {{8, 45}}},
      {"PaperSize:User12", {}, 1, {{8, 293}}},
      {"PaperSize:User21", {}, 0},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}}},
      {"PaperSize:8KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:8KAI", {{804, 3}}, 0},
      {"PaperSize:4X6", {{804, 0}}, 1, {{8, 278}}},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:4X6", {{804, 2}, {806, 1}}, 1, {{8, 278}}},
      {"PaperSize:8X10", {{804, 4}}, 1, {{8, 259}}},
      {"PaperSize:8X10", {{804, 2}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:B5", {}, 1, {{262, 13}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:13X19", {}, 1, {{262, 286}}},
      {"OutPaper:User20", {}, 1, {{262, 301}}},
      {"OutPaper:8KAIW", {{804, 2}, {806, 2}}, 1, {{262, 282}}},
      {"OutPaper:8KAI", {{804, 2}, {806, 2}}, 0},
      {"PaperSize:SameAsPaperSize", {}, 0},
  }, kWorkingOnly);  // many of these sizes need another tray or paper type to be committed
}

// The wide 8K/16K sizes need the variant item as a number other than 0: without it, or with a text there, they are
// refused and the sizes stay.
TEST_F(GrivoltAConverters, WideKaiSizesNeedTheVariant) {
  // Item 806 missing and item 806 at 0 are both refusals for a wide size, and the value 3 is as
  // good as 1. The target starts at a known value so that a write before the refusal would be
  // seen.
  RunSettings({
      {"PaperSize:16KAIW", {{8, 12}, {804, 2}, {806, kAbsent}}, 0, {{8, 12}}},
      {"PaperSize:8KAIW", {{8, 12}, {804, 2}, {806, kAbsent}}, 0, {{8, 12}}},
      {"OutPaper:16KAIW", {{262, 9}, {804, 2}, {806, kAbsent}}, 0, {{262, 9}}},
      {"OutPaper:8KAIW", {{262, 9}, {804, 2}, {806, kAbsent}}, 0, {{262, 9}}},
      {"PaperSize:8KAIW", {{8, 12}, {804, 2}, {806, 3}}, 1, {{8, 282}}},
  }, kWorkingOnly);
  // The second half calls the converters directly on a hand-made set, because item 806 must hold a
  // text here instead of a number.
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* converter;
    LONG keyword;
    DWORD target;
  } rows[] = {{"AC_PaperSize", 1041, 8}, {"AC_OutPaperSize", 1002, 262}};
  for (const auto& r : rows) {
    CAttrConverter* c = ConverterNamed(*h->object, r.converter);
    ASSERT_NE(c, nullptr) << r.converter;
    CAttrSet set(true);
    set.Add(r.target, std::make_unique<CAttrIntValue>(9));
    // AC_PaperSize looks up 327 as its second target. Without it the call would be refused for
    // that reason, and the test would say nothing about item 806.
    set.Add(327, std::make_unique<CAttrIntValue>(8));
    // Group 2 is the one that offers 16KAIW, so the refusal has to come from item 806.
    set.Add(804, std::make_unique<CAttrIntValue>(2));
    // The text "1" would be accepted if it were read as a number; the attribute's type has to be
    // checked.
    set.Add(806, std::make_unique<CAttrStringValue>("1"));
    EXPECT_EQ(c->Convert(r.keyword, "16KAIW", &set), 0) << r.converter;
    // The cast is valid because the attribute added under this id above is a CAttrIntValue.
    EXPECT_EQ(static_cast<CAttrIntValue*>(set.Find(r.target)->value)->GetValue(), 9) << r.converter;
  }
}

// Words that name an optional tray are refused until the item for that option is set. The stored
// numbers do not follow the tray names: Tray2 is saved as 3 and Tray3 as 2. "SideJun" also sets
// item 444 to 2, while "MainTray" leaves 444 as it was.
TEST_F(GrivoltAConverters, TraysBinsAndPaperTypes) {
  RunSettings({
      {"OutBin:MainTray", {{266, 12}, {444, 1}}, 1, {{266, 1}, {444, 1}}},
      {"OutBin:Finisher", {}, 0},
      {"OutBin:Finisher", {kFinisher}, 1, {{266, 12}}},
      {"OutBin:BookletTray", {kBooklet}, 0},
      {"OutBin:BookletTray", {kFinisher}, 0},
      {"OutBin:BookletTray", {kFinisher, kBooklet}, 1, {{266, 21}}},
      {"OutBin:SideJun", {}, 0},
      {"OutBin:SideJun", {kSideTray}, 1, {{266, 15}, {444, 2}}},
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {}, 1, {{265, 2}}},
      {"PaperSource:msi", {}, 1, {{265, 4}}},
      {"PaperSource:Tray6", {}, 0},
      {"PaperSource:TRAY6", {kLargeTray}, 1, {{265, 11}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray4", {}, 1, {{389, 257}}},
      {"OHPInsertSheetBin:Tray5", {}, 0},
      {"OHPInsertSheetBin:MSI", {}, 0},
      {"OHPInsertSheetBin:Tray6", {kLargeTray}, 1, {{389, 11}}},
      {"OffsetCatch:None", {{331, 1}}, 1, {{331, 0}}},
      {"OffsetCatch:Set", {}, 0},
      {"OffsetCatch:Set", {kOffsetTray}, 1, {{331, 2}}},
      {"OffsetCatch:Job", {kFinisher}, 1, {{331, 1}}},
      {"PaperType:ThickReverce", {}, 1, {{388, 7}}},
      {"PaperType:SuperThickReverce", {}, 1, {{388, 8}}},
      {"PaperType:CoatedPaper2Reverce", {}, 1, {{388, 30}}},
      {"PaperType:TackFilm", {}, 1, {{388, 6}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Thin", {}, 0},
      {"PaperTypeForAPS:Punched", {}, 1, {{4102, 56}}},
      {"PaperTypeForAPS:Thin", {}, 0},
      {"PaperTypeForAPS:SuperThick", {}, 0},
  }, kWorkingOnly);
}

TEST_F(GrivoltAConverters, PrintTypeCoversAndInsertSheets) {
  // Item 416 is free between two used entries, so page 3 must go there and not behind the 12 in
  // item 417.
  const std::vector<Item> gap = {{415, 5}, {416, 0}, {417, 12}};
  std::vector<Item> full;
  // The page list has twenty entries, items 415 to 434. With each of them in use a further page is
  // refused.
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, 2});
  // The page number is read from the start of the word, so "7abc" counts as 7. An empty word
  // clears the list; 1, 10000 and negative numbers are refused. "CoverType" writes item 505
  // together with 404, the same item that "PrintToCover" sets.
  RunSettings({
      {"PrintType:SintenBox", {}, 1, {{334, 3}}},
      {"PrintType:Delayed", {}, 1, {{334, 4}}},
      {"CoverType:Top", {}, 1, {{404, 1}, {505, 1}}},
      {"CoverType:Blank", {{505, 1}}, 1, {{404, 1}, {505, 0}}},
      {"PrintToCover:Yes", {}, 1, {{505, 1}}},
      {"ReverceCover:No", {{405, 1}}, 1, {{405, 0}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray6", {{769, 0}}, 0},
      {"FaceCoverTray:Tray6", {kLargeTray}, 1, {{407, 11}}},
      {"InsertSheetTray:MSI", {}, 1, {{409, 4}}},
      {"InsertPaperPos:5", {}, 1, {{415, 5}, {416, 0}}},
      {"InsertPaperPos:7abc", {{415, 5}}, 1, {{415, 5}, {416, 7}}},
      // A gap in the stored list is filled, never an entry overwritten.
      {"InsertPaperPos:3", gap, 1, {{415, 5}, {416, 3}, {417, 12}, {418, 0}}},
      {"InsertPaperPos:", gap, 1, {{415, 0}, {417, 0}}},
      {"InsertPaperPos:5", full, 0},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:-3", {}, 0},
  }, kWorkingOnly);
  // Pages in the order given.
  RunSettings({{"InsertPaperPos:5,InsertPaperPos:12,InsertPaperPos:3", {}, 1, {{415, 5}, {416, 12}, {417, 3}}}},
              kWorkingOnly);
}

// Positions on the sheet follow the page's turn (orientation against 2, 8 or 32 pages per sheet); a LAND or
// PORT word is placed by the orientation it sets. Positions need a finisher, saddle stitching the booklet tray.
TEST_F(GrivoltAConverters, StaplesAndPunchesFollowThePage) {
  // These lists differ in what turns the page: `fin` leaves the fixture's orientation, `twoUp`
  // puts two pages on a sheet, and `land` sets orientation 2.
  const std::vector<Item> fin = {kFinisher};
  const std::vector<Item> twoUp = {kFinisher, {295, 2}};
  const std::vector<Item> land = {kFinisher, {7, 2}};
  // Landscape and two pages per sheet each turn the placement, and together they cancel out:
  // "UpperLeft" gives 515 with two pages, but 259 with two pages and orientation 2.
  // "RightDoublePORT" and "BottomDouble" from landscape both give 1028, as the bottom of a
  // landscape page is the right edge of a portrait one. "None" needs no finisher.
  RunSettings({
      {"Staple:UpperLeft", {kFinisher, {295, 4}}, 1, {{320, 2}, {326, 259}, {342, 0}, {7, 1}}},
      {"Staple:UpperLeft", twoUp, 1, {{326, 515}}},
      {"Staple:UpperLeft", With(twoUp, {{7, 2}}), 1, {{326, 259}, {7, 2}}},
      {"Staple:UpperLeftLAND", fin, 1, {{320, 2}, {326, 515}, {7, 2}}},
      {"Staple:UpperLeftLAND", twoUp, 1, {{326, 259}, {7, 2}}},
      {"Staple:RightDoublePORT", land, 1, {{320, 5}, {326, 1028}, {7, 1}}},
      {"Staple:BottomDouble", land, 1, {{320, 7}, {326, 1028}}},
      {"Staple:MixSize2", fin, 1, {{320, 10}, {326, 1799}, {342, 1}}},
      {"Staple:BottomLeftLAND", fin, 0},
      {"Staple:LeftDouble", {kNoFinisher}, 0},
      {"Staple:RightDoublePORT", {kNoFinisher}, 0},
      {"Staple:None", {kNoFinisher, {320, 3}, {342, 1}}, 1, {{320, 0}, {326, 0}, {342, 0}}},
      {"Staple:SaddleStich", {kNoFinisher}, 0},
      {"Staple:SaddleStich", {kNoFinisher, kBooklet}, 1, {{320, 11}, {326, 2056}, {342, 0}}},
      {"Punch:Left", fin, 1, {{341, 1}, {344, 771}, {343, 0}}},
      {"Punch:Left", {kFinisher, {295, 8}}, 1, {{344, 514}}},
      {"Punch:Bottom", land, 1, {{341, 4}, {344, 1028}}},
      {"Punch:LeftLAND", fin, 1, {{341, 1}, {344, 514}, {7, 2}}},
      {"Punch:LeftLAND", twoUp, 1, {{344, 771}, {7, 2}}},
      {"Punch:UpperPORT", With(twoUp, {{7, 2}}), 1, {{341, 2}, {344, 771}, {7, 1}}},
      {"Punch:MixSize", fin, 1, {{341, 5}, {344, 1542}, {343, 1}}},
      {"Punch:Right", {kNoFinisher}, 0},
      {"Punch:None", {kNoFinisher, {341, 2}}, 1, {{341, 0}, {344, 0}}},
      {"NumOfPunchHoles:PunchHole2", {}, 1, {{445, 0}}},
      {"NumOfPunchHoles:PunchHole3", {}, 0},
      {"NumOfPunchHoles:PunchHole3", {{1058, kAbsent}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 1}}, 0},
  }, kWorkingOnly);
}

// The resolution that print mode, "Res" and the document-properties switch write between them.
TEST_F(GrivoltAConverters, PrintModeResolutionAndDocumentProperties) {
  // Item 443 remembers an explicit resolution, with 0 for automatic. When it is 0, a print mode
  // may write items 20 and 21; otherwise it leaves them alone. "Res:600,PrintMode:Normal"
  // therefore ends at 600, although "Normal" by itself would give 300. The document-properties
  // switch leaves 350, 20 and 21 untouched while item 271 is 776.
  RunSettings({
      {"Res:Auto", {{20, 600}, {21, 600}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{271, 776}}, 1, {{20, 600}, {21, 600}}},
      {"Res:Auto", {{440, 1}}, 1, {{20, 600}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:1200", {}, 0},
      {"PrintMode:Normal", {{271, 776}, {350, 400}, {20, 600}, {21, 600}}, 1,
       {{271, 264}, {350, 200}, {20, 300}, {21, 300}}},
      {"PrintMode:Normal", {{440, 1}}, 1, {{20, 600}, {21, 600}}},
      {"PrintMode:HighQuality", {}, 1, {{271, 776}, {350, 400}, {20, 600}, {21, 600}}},
      {"PrintMode:Polish", {{443, 2}, {20, 200}, {21, 200}}, 1, {{271, 1288}, {350, 600}, {20, 200}, {21, 200}}},
      {"Res:600,PrintMode:Normal", {}, 1, {{443, 3}, {20, 600}, {21, 600}}},
      {"PrintMode:HighMinute", {}, 0},
      {"GuaranteePrintDocProp:Yes", {}, 1, {{440, 1}, {350, 200}, {20, 600}, {21, 600}}},
      {"GuaranteePrintDocProp:No", {{440, 1}, {20, 600}, {21, 600}}, 1, {{440, 0}, {20, 300}, {21, 300}}},
      {"GuaranteePrintDocProp:Yes", {{271, 776}, {350, 400}, {443, 1}}, 1, {{440, 1}, {350, 400}, {20, 300}}},
  }, kWorkingOnly);
}

// "NotSpecified" picks the bin from the finishing: 1 without a finisher, 12 with a staple, 23
// without one, and 21 for booklet output.
TEST_F(GrivoltAConverters, FoldingSaddleStaplerAndOutputSelection) {
  const std::vector<Item> booklet = {kFinisher, kBooklet};
  // Booklet output means staple 11, a folding value of 4, or the saddle stapler together with item
  // 321 at 2. The stapler switch alone still gives bin 23. "FaceUpTray" ignores the finishing and
  // asks for the side tray alone.
  RunSettings({
      {"Folding:FoldingFolio", {}, 0},
      {"Folding:foldingfolio", {kBooklet}, 1, {{4097, 4}}},
      {"DirectionOfFolding:Outside", {}, 1, {{4099, 1}}},
      {"UseSaddleStapler:Yes", {}, 0},
      {"UseSaddleStapler:Yes", {kBooklet}, 1, {{496, 1}}},
      {"OutputSelection:NotSpecified", {{266, 12}, {444, 1}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:HighCapacityStacker", {}, 0},
      {"OutputSelection:HighCapacityStacker", {kFinisher}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:NotSpecified", {kFinisher}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", {kFinisher, {320, 2}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", With(booklet, {{320, 11}}), 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", With(booklet, {{4097, 4}}), 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", With(booklet, {{496, 1}, {321, 2}}), 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", With(booklet, {{496, 1}}), 1, {{266, 23}}},
      {"OutputSelection:FaceUpTray", {kFinisher}, 0},
      {"OutputSelection:FaceUpTray", {kSideTray}, 1, {{444, 2}, {266, 15}}},
      {"OutputSelection:FaceUpTray", With(booklet, {kSideTray, {320, 11}}), 1, {{444, 2}, {266, 15}}},
  }, kWorkingOnly);
}

TEST_F(GrivoltAConverters, ImageQuality) {
  // A switch starts from the opposite value where it is turned off, so that the write can be seen:
  // "LineSmoothing:No" begins with item 478 at 1. A word missing from its table, such as
  // "QualityType:Text", is refused.
  RunSettings({
      {"TextSmoothing:Yes", {}, 1, {{475, 1}}},
      {"TextTrapping:Yes", {}, 1, {{485, 1}}},
      {"MTFCorrection:Yes", {}, 1, {{507, 1}}},
      {"LineSmoothing:Yes", {}, 1, {{478, 1}}},
      {"LineSmoothing:No", {{478, 1}}, 1, {{478, 0}}},
      {"TrustMarking:Yes", {}, 1, {{504, 1}}},
      {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
      {"ImageAutoAdjust:Photo", {}, 1, {{291, 6}}},
      {"QualityType:POP", {}, 1, {{390, 9}}},
      {"QualityType:Presentation", {}, 1, {{390, 4}}},
      {"QualityType:Text", {}, 0},
      {"Copies:3", {}, 1, {{12, 3}}},
  });
}

// Without an attribute set a word needing a condition is refused; the others are valid.
TEST_F(GrivoltAConverters, ValidityWithoutASet) {
  // Staple positions pass here, although the same words need a finisher once there is a set to
  // ask.
  GrivoltAItems();
  ASSERT_NE(Open(), nullptr);
  // The hole count behaves as it does with item 1058 missing: PunchHole3 is valid and PunchHole2
  // is not. The last row passes a known paper name under the paper-source keyword, which the
  // paper-size converter must refuse.
  RunConverterChecks(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", 1},            {"AC_PaperSize", 1041, "A4", 1},
      {"AC_PaperSize", 1041, "B4", 0},               {"AC_OutBin", 1001, "SideJun", 0},
      {"AC_PaperSource", 1000, "Tray6", 0},          {"AC_OffsetCatch", 1055, "Job", 0},
      {"AC_Staple", 1006, "UpperDoubleLAND", 1},     {"AC_Staple", 1006, "SaddleStich", 0},
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", 0}, {"AC_NumOfPunchHoles", 1169, "PunchHole3", 1},
      {"AC_OutputSelection", 1168, "NotSpecified", 1}, {"AC_OutputSelection", 1168, "HighCapacityStacker", 0},
      {"AC_OutputSelection", 1168, "FaceUpTray", 0}, {"AC_InsertSheetPos", 1141, "", 1},
      {"AC_InsertSheetPos", 1141, "9999", 1},        {"AC_InsertSheetPos", 1141, "1", 0},
      {"AC_GuaranteePrintDocProp", 1163, "Yes", 1},  {"AC_PaperSize", 1000, "A4", 0},
  });
}

// The first and third margins count against the paper's width, the second and fourth against its
// length, in tenths of a millimetre. A pair may add up to 1000 but not 1001, even on A4.
TEST_F(GrivoltAConverters, MarginsByPaperName) {
  GrivoltAItems();
  ASSERT_NE(Open(), nullptr);
  // Something must also be left of the sheet: 500 and 500 fit across A6, which is 1050 wide, but
  // use up the 1000 of a Hagaki card. Names ignore case but not a trailing blank, and A1 and 10X11
  // are refused even with zero margins.
  RunMarginCases({
      {"A4", 50, 50, 50, 50, 1},   {"a4", 500, 0, 500, 0, 1},   {"A4 ", 0, 0, 0, 0, 0},
      {"A4", 0, 500, 0, 501, 0},   {"A4", -1, 0, 0, 0, 0},      {"A6", 500, 0, 500, 0, 1},
      {"Hagaki", 500, 0, 500, 0, 0}, {"A1", 0, 0, 0, 0, 0},     {"10X11", 0, 0, 0, 0, 0},
      {"User0", 0, 0, 0, 0, 0},    {"User21", 0, 0, 0, 0, 0},   {"User7", 0, 0, 0, 0, 0},  // not stored
  });
}

TEST_F(GrivoltAConverters, MarginsAgainstAStoredUserPaper) {
  GrivoltAItems();
  HANDLE printer = nullptr;
  // Adding a form needs administrative access to the printer, which a handle opened with default
  // rights may not have.
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
  // The user paper is found under this form name, so the number at its end must match the "User7"
  // asked for below. It is kept in a string variable because the form structure takes a pointer to
  // writable text.
  std::u16string name = u"ユーザー定義7";
  // Form sizes are in thousandths of a millimetre: 2100 * 100 is 210 mm, so this is an A4 sheet
  // whose printable area is the whole page.
  FORM_INFO_1W form{0, name.data(), {2100 * 100, 2970 * 100}, {0, 0, 2100 * 100, 2970 * 100}};
  ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(printer);
  ASSERT_NE(Open(), nullptr);
  // These are the pairs at the limit again: 500 and 500 make 1000 and pass, 500 and 501 make 1001
  // and are refused.
  const LONG fits[4] = {500, 0, 500, 0}, over[4] = {0, 500, 0, 501};
  EXPECT_EQ(h->object->GetPaperSizeByName("user7", fits), 1);
  EXPECT_EQ(h->object->GetPaperSizeByName("User7", over), 0);
}

// A user paper's larger edge is its length and the smaller its width, however its two sizes are stored.
TEST_F(GrivoltAConverters, MarginsTakeAUserPaperLargerEdgeAsItsLength) {
  // In this family the user paper sizes come from device items and no form is added. The family is
  // chosen before the object is opened.
  Use9xFamily();
  GrivoltAItems();
  // Papers 7 and 8 are the same 1000 by 1480 sheet with the two edges swapped between their items,
  // 1317 and 1327 for one, 1318 and 1328 for the other.
  Given({{1317, 1480}, {1327, 1000}, {1318, 1000}, {1328, 1480}});  // paper 7 stored the other way round
  ASSERT_NE(Open(), nullptr);
  // Margins of 500 and 500 fit along the 1480 edge but use up the 1000 edge, so the second row of
  // each paper would pass if the stored order decided which edge is the width.
  RunMarginCases({
      {"User7", 0, 500, 0, 500, 1}, {"User7", 500, 0, 500, 0, 0}, {"User7", 250, 250, 250, 250, 1},
      {"User8", 0, 500, 0, 500, 1}, {"User8", 500, 0, 500, 0, 0},
  });
}

// The choices look their targets up; only the output selection then classifies the set (finisher, booklet
// output, staple, side tray) before it compares its words, the others ask no condition for a word they do not
// know.
TEST_F(GrivoltAConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each row lists the items read, in order, for a word the converter does not know. The staple
  // and punch lists hold no 807, since the finisher is asked after a word is recognised. Item 320
  // appears twice in the last row because two separate tests read it.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PrintMode", 1078, {271, 350, 20, 21}},
      {"AC_Res", 1007, {20, 21, 443}},
      {"AC_GuaranteePrintDocProp", 1163, {440, 350, 20, 21}},
      {"AC_Staple", 1006, {320, 326, 342, 7}},
      {"AC_Punch", 1042, {341, 344, 343, 7}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 794, 320, 4097, 496, 321, 320, 780}},
  });
  Close();
}

// The paper sizes, the hole count and the offset stacking ask a word's conditions only when that word is the
// value.
TEST_F(GrivoltAConverters, WordConditionsAreAskedAtTheirWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // An unknown word must reach none of the conditions, so these lists hold the targets alone.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 327}},
      {"AC_OutPaperSize", 1002, {262}},
      {"AC_NumOfPunchHoles", 1169, {445}},
      {"AC_OffsetCatch", 1055, {331}},
  });
  // Group 2 with variant 0 is chosen so that the same items accept B4 and 16KAI but refuse Hagaki
  // and 8KAIW.
  const std::vector<Item> sizes = {{8, 9}, {327, 8}, {262, 267}, {804, 2}, {806, 0}};
  // An accepted word reads its targets, then its conditions, then the targets twice more; a
  // refused one stops after the conditions. The offset conditions stop at the first that holds:
  // with item 770 at 1 the finisher item 807 is not read, and with 770 at 0 it is.
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "A4", sizes, 1, {8, 327, 8, 327, 8, 327}},
      {"AC_PaperSize", 1041, "B4", sizes, 1, {8, 327, 804, 8, 327, 8, 327}},
      {"AC_PaperSize", 1041, "16KAI", sizes, 1, {8, 327, 804, 806, 8, 327, 8, 327}},
      {"AC_PaperSize", 1041, "Hagaki", sizes, 0, {8, 327, 804}},
      {"AC_OutPaperSize", 1002, "8KAIW", sizes, 0, {262, 804, 806}},
      {"AC_OutPaperSize", 1002, "A3", sizes, 1, {262, 262, 262}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole3", {{445, 0}, {1058, 1}}, 1, {445, 1058, 445, 445}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", {{445, 0}, {1058, 1}}, 0, {445, 1058}},
      {"AC_OffsetCatch", 1055, "None", {{331, 1}, {770, 0}, {807, 0}}, 1, {331, 331, 331}},
      {"AC_OffsetCatch", 1055, "Job", {{331, 0}, {770, 1}, {807, 0}}, 1, {331, 770, 331, 331}},
      {"AC_OffsetCatch", 1055, "Set", {{331, 0}, {770, 0}, {807, 3}}, 1, {331, 770, 807, 331, 331}},
      {"AC_OffsetCatch", 1055, "Set", {{331, 0}, {770, 0}, {807, 0}}, 0, {331, 770, 807}},
  });
  Close();
}

// The output selection classifies the set first, each test once, whatever the word: the finisher, the booklet
// tray, the staple for saddle stitching, the folding, the saddle stapler and the page composition, the staple
// again for no staple, then the side tray; the words are judged from those reads.
TEST_F(GrivoltAConverters, OutputSelectionAsksEachTestOnceFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Items 444 and 266 start at 5, a value the selection never writes in these rows. The other
  // items describe a fully equipped printer with booklet output chosen through items 496 and 321.
  const std::vector<Item> set = {{444, 5}, {266, 5}, {807, 3}, {794, 1}, {320, 0}, {4097, 0}, {496, 1}, {321, 2}, {780, 1}};
  // The two targets come first, then eight condition reads. The same list is expected for
  // accepted, refused and unknown words.
  const std::vector<DWORD> tests = {444, 266, 807, 794, 320, 4097, 496, 321, 320, 780};
  const std::vector<DWORD> written = {444, 266, 444, 266};
  // The first list is taken by value, so the appended reads go to a copy and `tests` can be used
  // again in the next row.
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::vector<Item> noBookletTray = set;
  // Index 3 is item 794 in `set`, and the last entry is item 780. Reordering that list would
  // switch off other options here.
  noBookletTray[3].value = 0;
  std::vector<Item> noSideTray = set;
  noSideTray.back().value = 0;
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "NotSpecified", set, 1, then(tests, written)},
      {"AC_OutputSelection", 1168, "NotSpecified", noBookletTray, 1, then(tests, written)},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", set, 1, then(tests, written)},
      {"AC_OutputSelection", 1168, "FaceUpTray", set, 1, then(tests, written)},
      {"AC_OutputSelection", 1168, "FaceUpTray", noSideTray, 0, tests},
      {"AC_OutputSelection", 1168, "Other", set, 0, tests},
  });
  // The reads are the same with and without the booklet tray, so the result is checked separately:
  // bin 23 without it and 21 with it.
  RunSettings({
      {"OutputSelection:NotSpecified", noBookletTray, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", set, 1, {{444, 0}, {266, 21}}},
  }, kWorkingOnly);
  Close();
}

// After the targets each word asks what decides it, each item once: a print mode the resolution choice and
// "Normal" then the kept document properties; "Auto" the print mode, then the document properties; the document
// properties the print mode; a staple or punch position the finisher, then the orientation and the pages per
// sheet (a LAND or PORT word the pages alone); saddle stitching the booklet tray; "None" and the mixed sizes
// past the finisher nothing. The values written follow.
TEST_F(GrivoltAConverters, WordsAskWhatDecidesThem) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The helper builds the full list of expected reads, so a row names just the condition items.
  // The look-ups of the targets at the start are passed on as a count.
  const auto call = [](const char* converter, LONG keyword, const char* word, std::vector<Item> items,
                       std::vector<DWORD> targets, int answer, std::vector<DWORD> asked, std::vector<Item> after) {
    // An accepted word touches its targets twice more after the conditions, so they are appended
    // two times. A refused word ends with its last condition.
    if (answer == 1)
      for (int i = 0; i < 2; ++i) asked.insert(asked.end(), targets.begin(), targets.end());
    return ConverterCallCase{converter, keyword, word, {items, answer, {}, asked, {}, targets.size(), after}};
  };
  const std::vector<DWORD> mode = {271, 350, 20, 21}, res = {20, 21, 443}, props = {440, 350, 20, 21};
  const std::vector<DWORD> staple = {320, 326, 342, 7}, punch = {341, 344, 343, 7};
  // The starting values differ from those a print mode writes: 200 left in items 20 and 21 shows
  // that the mode kept the resolution.
  const auto modeItems = [](LONG choice, LONG kept) {
    return std::vector<Item>{{271, 1}, {350, 1}, {20, 200}, {21, 200}, {443, choice}, {440, kept}};
  };
  // Item 443 starts at 9, which no word writes, and item 350 is included because the
  // document-properties switch has it as a target.
  const auto resItems = [](LONG printMode, LONG kept) {
    return std::vector<Item>{{20, 1}, {21, 1}, {443, 9}, {271, printMode}, {440, kept}, {350, 1}};
  };
  // `position` is 320 for a staple and 341 for a punch, and picks the two companion items to
  // match. The unsigned suffixes matter: a plain int chosen at run time would be a narrowing
  // conversion inside the braces and would not compile.
  const auto sheet = [](DWORD position, LONG orientation, LONG pages, LONG finisher, LONG booklet) {
    return std::vector<Item>{{position, 3}, {position == 320 ? 326u : 344u, 9}, {position == 320 ? 342u : 343u, 9},
                             {7, orientation}, {295, pages}, {807, finisher}, {794, booklet}};
  };
  // "Normal" asks item 440 just when 443 is 0, and "Auto" skips it when 271 is 776. A missing item
  // does not show in the reads: with item 295 absent the staple row lists 807 and 7, and the page
  // counts as not turned, giving 259. "SaddleStich" is no punch word, so it is refused before a
  // condition is asked.
  RunConverterCallReads(*h->object, {}, {
      call("AC_PrintMode", 1078, "Normal", modeItems(0, 1), mode, 1, {443, 440}, {{20, 600}, {21, 600}}),
      call("AC_PrintMode", 1078, "Normal", modeItems(0, 0), mode, 1, {443, 440}, {{20, 300}}),
      call("AC_PrintMode", 1078, "Normal", modeItems(2, 1), mode, 1, {443}, {{271, 264}, {20, 200}}),
      call("AC_PrintMode", 1078, "HighQuality", modeItems(0, 0), mode, 1, {443}, {{271, 776}, {20, 600}}),
      call("AC_PrintMode", 1078, "Polish", modeItems(kAbsent, 1), mode, 1, {}, {{271, 1288}, {20, 200}}),
      call("AC_Res", 1007, "Auto", resItems(264, 0), res, 1, {271, 440}, {{20, 300}, {443, 0}}),
      call("AC_Res", 1007, "Auto", resItems(264, 1), res, 1, {271, 440}, {{20, 600}}),
      call("AC_Res", 1007, "Auto", resItems(776, 0), res, 1, {271}, {{20, 600}}),
      call("AC_Res", 1007, "300", resItems(264, 0), res, 1, {}, {{20, 300}, {443, 1}}),
      call("AC_GuaranteePrintDocProp", 1163, "No", resItems(264, 1), props, 1, {271}, {{440, 0}, {350, 200}, {20, 300}}),
      call("AC_GuaranteePrintDocProp", 1163, "Yes", resItems(776, 0), props, 1, {271}, {{440, 1}, {350, 1}, {20, 1}}),
      call("AC_Staple", 1006, "UpperLeft", sheet(320, 2, 2, 3, 0), staple, 1, {807, 7, 295}, {{320, 2}, {326, 259}}),
      call("AC_Staple", 1006, "UpperLeft", sheet(320, 2, 1, 3, 0), staple, 1, {807, 7, 295}, {{326, 515}}),
      call("AC_Staple", 1006, "UpperLeft", sheet(320, 1, 2, 3, 0), staple, 1, {807, 7, 295}, {{326, 515}}),
      call("AC_Staple", 1006, "UpperLeft", sheet(320, 1, kAbsent, 3, 0), staple, 1, {807, 7}, {{326, 259}}),
      call("AC_Staple", 1006, "UpperLeft", sheet(320, 2, 2, 0, 1), staple, 0, {807}, {{320, 3}}),
      call("AC_Staple", 1006, "UpperLeftLAND", sheet(320, 1, 2, 3, 0), staple, 1, {807, 295}, {{326, 259}, {7, 2}}),
      call("AC_Staple", 1006, "MixSize2", sheet(320, 2, 2, 3, 0), staple, 1, {807}, {{320, 10}, {342, 1}}),
      call("AC_Staple", 1006, "None", sheet(320, 2, 2, 0, 0), staple, 1, {}, {{320, 0}, {326, 0}, {7, 2}}),
      call("AC_Staple", 1006, "SaddleStich", sheet(320, 2, 2, 0, 1), staple, 1, {794}, {{320, 11}, {326, 2056}}),
      call("AC_Staple", 1006, "SaddleStich", sheet(320, 2, 2, 3, 0), staple, 0, {794}, {{320, 3}}),
      call("AC_Punch", 1042, "Left", sheet(341, 1, 8, 3, 0), punch, 1, {807, 7, 295}, {{341, 1}, {344, 514}}),
      call("AC_Punch", 1042, "RightPORT", sheet(341, 2, 1, 3, 0), punch, 1, {807, 295}, {{344, 1028}, {7, 1}}),
      call("AC_Punch", 1042, "Bottom", sheet(341, 2, 1, 0, 1), punch, 0, {807}, {{341, 3}}),
      call("AC_Punch", 1042, "MixSize", sheet(341, 2, 2, 3, 0), punch, 1, {807}, {{341, 5}, {344, 1542}}),
      call("AC_Punch", 1042, "SaddleStich", sheet(341, 2, 2, 3, 1), punch, 0, {}, {{341, 3}}),
  });
  Close();
}

}  // namespace
