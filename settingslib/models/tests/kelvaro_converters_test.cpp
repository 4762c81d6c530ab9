// The family base CQvDdmKelvaro_a and its variant: registrations, member order, setting converters, user
// papers and paper margins.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/kelvaro_items.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class KelvaroConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::KelvaroDriverName(1), "2.5.1.30", KelvaroItems); }
};

// Which class a product's driver makes at a version, each on a machine of its own.
enum class Made { None, Base, Variant, Enhance, EnhanceVariant, EnhPL, K90, K9000 };
struct VersionCase {
  int product;
  const char* version;
  Made made;
  LONG modelId;
};
class KelvaroVersions : public ModelTest, public ::testing::WithParamInterface<VersionCase> {};
TEST_P(KelvaroVersions, ClassByProductAndVersion) {
  const VersionCase& c = GetParam();
  const std::string name =
      c.product == 5 ? catalogue::Kelvaro9000DriverName() : catalogue::KelvaroDriverName(c.product);
  Install(name, c.version, KelvaroItems);
  KelvaroItems();
  Open();
  if (c.made == Made::None) {
    EXPECT_EQ(h, nullptr);
    return;
  }
  ASSERT_NE(h, nullptr);
  // The most derived class of the family that the object is.
  const Made made = ObjectAs<CQvDdmKelvaro9000>()                ? Made::K9000
                    : ObjectAs<CQvDdmKelvaro90>()                ? Made::K90
                    : ObjectAs<CQvDdmKelvaroEnhPL>()             ? Made::EnhPL
                    : ObjectAs<CQvDdmKelvaroEnhance_aVariant1>() ? Made::EnhanceVariant
                    : ObjectAs<CQvDdmKelvaroEnhance_a>()         ? Made::Enhance
                    : ObjectAs<CQvDdmKelvaro_aVariant1>()        ? Made::Variant
                    : ObjectAs<CQvDdmKelvaro_a>()                ? Made::Base
                                                                 : Made::None;
  EXPECT_EQ(made, c.made);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 123);
  EXPECT_EQ(h->object->GetDriverID(), c.modelId);
  // Every generation's driver lies inside the family's supported window.
  EXPECT_EQ(qvPAPI_GetDriverType(printer.c_str(), 0), kKindPrinter);
  EXPECT_EQ(Working(19), -1);  // ignored
}
INSTANTIATE_TEST_SUITE_P(Printer, KelvaroVersions,
                         ::testing::Values(VersionCase{1, "2.5.1.29", Made::None, 0},
                                           VersionCase{1, "2.5.1.30", Made::Base, 1060},
                                           VersionCase{2, "2.5.1.30", Made::Base, 1061},
                                           VersionCase{3, "2.5.1.30", Made::Variant, 1062},
                                           VersionCase{4, "2.5.2.0", Made::Variant, 1063},
                                           VersionCase{2, "2.5.0.255", Made::None, 0},
                                           VersionCase{5, "2.5.1.30", Made::None, 0},
                                           VersionCase{2, "2.5.38.2", Made::Base, 1061},
                                           VersionCase{4, "2.5.38.2", Made::Variant, 1063},
                                           VersionCase{1, "2.5.38.3", Made::Enhance, 1060},
                                           VersionCase{2, "2.5.46.0", Made::Enhance, 1061},
                                           VersionCase{3, "2.5.40.0", Made::EnhanceVariant, 1062},
                                           VersionCase{4, "2.5.45.9", Made::EnhanceVariant, 1063},
                                           VersionCase{1, "2.5.46.1", Made::EnhPL, 1060},
                                           VersionCase{3, "2.5.47.0", Made::EnhPL, 1062},
                                           VersionCase{4, "2.5.48.1", Made::EnhPL, 1063},
                                           VersionCase{2, "2.5.48.2", Made::K90, 1061},
                                           VersionCase{3, "2.5.48.2", Made::K90, 1062},
                                           VersionCase{4, "2.9.0.0", Made::K90, 1063},
                                           VersionCase{1, "3.0.0.0", Made::None, 0},
                                           VersionCase{5, "2.5.50.0", Made::None, 0},
                                           VersionCase{5, "2.5.50.1", Made::K9000, 1198},
                                           VersionCase{5, "2.99.0.0", Made::K9000, 1198}),
                         [](const auto& info) {
                           std::string name = "p" + std::to_string(info.param.product) + "_v" + info.param.version;
                           for (char& ch : name)
                             if (ch == '.') ch = '_';
                           return name;
                         });

TEST_F(KelvaroConverters, MemberListsAfterConstruction) {
  KelvaroItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 157u);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(converters.front(), "AC_Orientation");
  // The inherited converters that no member names keep the base's order and come first.
  std::set<std::string> own(converters.begin() + 106, converters.end());
  std::vector<std::string> kept;
  CQvDdmBase base(0, "P", "D", 100, 0, 1, 0x01000000, 46);
  const auto baseNames = Names(base.converters);
  for (const std::string& n : baseNames)
    if (!own.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 106), kept);
  EXPECT_EQ(baseNames.size() - kept.size(), 18u);  // replaced by name
  EXPECT_EQ(converters[106], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[106 + 11], "AC_PrintToCover");
  EXPECT_EQ(converters[106 + 13], "AC_FrontCoverBin");
  EXPECT_EQ(converters[106 + 22], "AC_NumOfPunchHoles");
  EXPECT_EQ(converters[106 + 23], "AC_Folding");
  EXPECT_EQ(converters[141], "AC_AdjustQuality");
  EXPECT_EQ(converters.back(), "AC_KindOfTab");
}

// The converter tables check the working set: many single settings conflict with the family's rules, which
// the rules tests cover; the combinations below are stored once the rules allow them.
TEST_F(KelvaroConverters, StoredWhenTheRulesAllow) {
  RunSettings({
      {"PaperSize:A3,PaperSource:Tray3", {}, 1, {{8, 8}, {327, 9}, {265, 2}}},
      {"OutPaper:A4,Staple:LeftDouble,Collate:Yes,OutBin:Finisher", {}, 1,
       {{262, 9}, {320, 1}, {326, 0x0303}, {18, 1}, {266, 12}}},
      {"OutPaper:A4,Punch:Left", {}, 1, {{341, 1}, {344, 0x0303}, {343, 0}}},
      {"Folding:Folding3Inside,OutPaper:A4,OutBin:FoldedPaperTray", {{793, 1}}, 1, {{4097, 3}, {266, 20}}},
      {"FaceCover:Yes,FaceCoverTray:Tray3", {}, 1, {{404, 1}, {407, 2}}},
      {"InsertSheetCover:Yes,InsertPaperPos:5", {}, 1, {{406, 1}, {415, 5}}},
      {"PaperType:Thin,PrintMode:HighMinute,Res:200", {}, 1, {{388, 12}, {271, 257}, {20, 200}, {443, 2}}},
      {"UseSaddleStapler:Yes,PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge,OutBin:BookletTray", {{794, 1}}, 1,
       {{496, 1}, {321, 2}, {266, 21}}},
      {"TrustMarking:Yes,KindOfTab:Index", {}, 1, {{504, 1}, {447, 1}}},
  });
}

TEST_F(KelvaroConverters, PapersByTheSizeGroup) {
  RunSettings({
      {"PaperSize:a4", {{8, 12}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A1", {{327, 5}}, 1, {{8, 270}, {327, 5}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 3}}, 0},
      {"PaperSize:B4", {{804, kAbsent}}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:OhhukuHagakiYoko", {{804, 1}}, 1, {{8, 82}}},
      {"PaperSize:OhhukuHagakiYoko", {{804, 2}}, 0},
      {"PaperSize:8KAI", {{804, 2}}, 1, {{8, 257}, {327, 258}}},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:4X6", {{804, 2}}, 1, {{8, 278}}},
      {"PaperSize:4X6", {{804, 4}}, 1, {{8, 278}}},
      {"PaperSize:8X10", {{804, 5}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:11X17", {}, 1, {{262, 3}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User1", {}, 1, {{262, 262}}},
      {"OutPaper:8KAIW", {{804, 2}}, 1, {{262, 282}}},
      {"OutPaper:8KAIW", {{804, 1}}, 0},
      {"OutPaper:8.46X12.4", {{804, 3}}, 1, {{262, 280}}},
  }, kWorkingOnly);
}

TEST_F(KelvaroConverters, BinsAndTraysByTheInstalledOptions) {
  RunSettings({
      {"OutBin:Finisher", {}, 1, {{266, 12}}},
      {"OutBin:BookletTray", {}, 0},
      {"OutBin:BookletTray", {{794, 1}}, 1, {{266, 21}}},
      {"OutBin:FoldedPaperTray", {{793, 1}}, 1, {{266, 20}}},
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {}, 1, {{265, 2}}},
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"PaperSource:msi", {}, 1, {{265, 4}}},
      {"PaperSource:Tray6", {}, 0},
      {"PaperSource:Tray6", {{769, 1}}, 1, {{265, 11}}},
      {"PaperSource:Tray7", {{769, 1}}, 1, {{265, 268}}},
      {"PaperSource:Tray8", {{769, 1}}, 0},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:MSI", {}, 0},
      {"OHPInsertSheetBin:Tray7", {{769, 1}}, 1, {{389, 268}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray8", {}, 1, {{407, 264}}},
      {"ReverceCoverTray:Tray6", {}, 0},
      {"ReverceCoverTray:Tray6", {{769, 1}}, 1, {{408, 11}}},
      {"InsertSheetTray:MSI", {}, 1, {{409, 4}}},
      {"OffsetCatch:Set", {}, 1, {{331, 2}}},
      {"PaperType:Thin", {}, 1, {{388, 12}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Normal", {{388, 3}}, 1, {{388, 0}}},
      {"PaperType:Hagaki", {}, 0},
      {"PrintType:Delayed", {}, 1, {{334, 4}}},
      {"PrintMode:HighMinute", {}, 1, {{271, 257}}},
      {"PrintMode:HighQuality", {}, 0},
  }, kWorkingOnly);
}

TEST_F(KelvaroConverters, CoversAndInsertSheets) {
  const std::vector<Item> twoInUse = {{415, 3}, {416, 7}};
  std::vector<Item> full;
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, 2});
  RunSettings({
      {"CoverType:Top", {}, 1, {{404, 1}, {505, 1}}},
      {"CoverType:Blank", {{505, 1}}, 1, {{404, 1}, {505, 0}}},
      {"PrintToCover:Yes", {}, 1, {{505, 1}}},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"ReverceCover:No", {{405, 1}}, 1, {{405, 0}}},
      {"InsertSheetCover:Yes", {}, 1, {{406, 1}}},
      {"InsertPaperPos:5", twoInUse, 1, {{415, 3}, {416, 7}, {417, 5}, {418, 0}}},
      {"InsertPaperPos:9999", {}, 1, {{415, 9999}}},
      {"InsertPaperPos:", twoInUse, 1, {{415, 0}, {416, 0}}},
      {"InsertPaperPos:5", full, 0},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:9", {{415, 5}, {416, 0}, {417, 7}}, 1, {{415, 5}, {416, 9}, {417, 7}}},  // a gap is filled first
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:x", {}, 0},
  }, kWorkingOnly);
}

TEST_F(KelvaroConverters, DefaultsKeepSomePaperTypes) {
  const std::vector<Item> changed = {{8, 12},  {262, 9}, {265, 1}, {320, 3},  {326, 5}, {481, 1},
                                     {321, 2}, {332, 1}, {334, 2}, {331, 1},  {444, 1}, {266, 12},
                                     {4102, 0}, {341, 2}, {344, 7}, {4097, 2}, {293, 0}};
  const std::vector<Item> defaults = {{8, 9},   {262, 267}, {265, 7}, {320, 0}, {326, 0}, {481, 0},
                                      {321, 0}, {332, 0},   {334, 0}, {331, 0}, {444, 0}, {266, 1},
                                      {4102, 48}, {341, 0}, {344, 0}, {4097, 0}, {293, 2}};
  RunSettings({
      {"SetDefault:", With(changed, {{388, 12}}), 1, With(defaults, {{388, 0}})},
      {"SetDefault:", {{388, 30}}, 1, {{388, 0}}},
      {"SetDefault:", {{388, 11}}, 1, {{388, 11}, {8, 9}}},
      {"SetDefault:", {{388, kAbsent}}, 0},
      {"SetDefault:Yes", {}, 0},
  });
}

TEST_F(KelvaroConverters, StaplesAndPunchesFollowThePage) {
  const std::vector<Item> twoUp = {{295, 2}};
  const std::vector<Item> land = {{7, 2}};
  RunSettings({
      {"Staple:LeftDouble", {}, 1, {{320, 1}, {326, 0x0303}, {342, 0}, {7, 1}}},
      {"Staple:LeftDouble", twoUp, 1, {{326, 0x0202}}},
      {"Staple:LeftDouble", land, 1, {{326, 0x0202}, {7, 2}}},
      {"Staple:LeftDouble", With(twoUp, land), 1, {{326, 0x0303}}},
      {"Staple:BottomLeft", land, 1, {{320, 8}, {326, 0x0204}}},
      {"Staple:LeftDoubleLAND", {}, 1, {{320, 1}, {326, 0x0202}, {7, 2}}},
      {"Staple:UpperRightPORT", land, 1, {{320, 4}, {326, 0x0104}, {7, 1}}},
      {"Staple:UpperRightPORT", With(twoUp, land), 1, {{326, 0x0103}, {7, 1}}},
      {"Staple:MixSize2", {}, 1, {{320, 10}, {326, 0x0707}, {342, 1}}},
      {"Staple:None", {{320, 3}, {342, 1}}, 1, {{320, 0}, {326, 0}, {342, 0}}},
      {"Staple:BottomLeftLAND", {}, 0},
      {"Staple:SaddleStich", {}, 0},
      {"Staple:SaddleStich", {{794, 1}}, 1, {{320, 11}, {326, 0x0808}}},
      {"Staple:LeftDouble", {{342, kAbsent}}, 0},
      {"Punch:Left", {}, 1, {{341, 1}, {344, 0x0303}, {343, 0}}},
      {"Punch:Left", {{295, 8}}, 1, {{344, 0x0202}}},
      {"Punch:Bottom", land, 1, {{341, 4}, {344, 0x0404}}},
      {"Punch:LeftLAND", {}, 1, {{341, 1}, {344, 0x0202}, {343, 0}, {7, 2}}},
      {"Punch:LeftPORT", land, 1, {{341, 1}, {344, 0x0303}, {7, 1}}},
      {"Punch:RightLAND", {{295, 32}}, 1, {{344, 0x0404}, {7, 2}}},
      {"Punch:MixSize", {}, 1, {{341, 5}, {344, 0x0606}, {343, 1}}},
      {"Punch:BottomLAND", {}, 0},
      {"NumOfPunchHoles:PunchHole4", {}, 1, {{445, 1}}},
      {"NumOfPunchHoles:PunchHole3", {}, 0},
      {"NumOfPunchHoles:PunchHole3", {{1058, 1}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 1}}, 0},
      {"NumOfPunchHoles:PunchHole3", {{1058, kAbsent}}, 1, {{445, 2}}},
  }, kWorkingOnly);
}

TEST_F(KelvaroConverters, FoldingOutputAndResolution) {
  const std::vector<Item> booklet = {{794, 1}};
  const std::vector<Item> folded = {{793, 1}};
  RunSettings({
      {"Folding:foldingz", folded, 1, {{4097, 1}, {497, 1}}},
      {"Folding:FoldingZ", {}, 0},
      {"Folding:Folding3Inside", folded, 1, {{4097, 3}, {497, 0}}},
      {"Folding:FoldingFolio", {{497, 1}}, 1, {{4097, 4}, {497, 0}}},
      {"Folding:FoldingNone", {{4097, 2}}, 1, {{4097, 0}}},
      {"DirectionOfFolding:Outside", {}, 1, {{4099, 1}}},
      {"DirectionOfZFolding:Right", {}, 1, {{4098, 1}}},
      {"EnableZFolding:Yes", {}, 0},
      {"EnableZFolding:Yes", folded, 1, {{497, 1}, {4097, 1}}},
      {"EnableZFolding:No", {{497, 1}, {4097, 1}}, 1, {{497, 0}, {4097, 0}}},
      {"Res:Auto", {}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:1200", {}, 0},
      {"OutputSelection:HighCapacityStacker", {}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{266, 12}, {444, 1}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:HighCapacityStacker", With(booklet, {{4097, 4}}), 0},
      {"OutputSelection:NotSpecified", With(booklet, {{4097, 4}}), 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", With(booklet, {{320, 11}}), 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", With(booklet, {{496, 1}, {321, 2}}), 1, {{266, 21}}},
      {"OutputSelection:HighCapacityStacker", With(booklet, {{496, 1}}), 1, {{266, 12}}},
      {"OutputSelection:HighCapacityStacker", {{4097, 4}}, 1, {{266, 12}}},
      {"OutputSelection:HighCapacityStacker", With(folded, {{4097, 2}}), 0},
      {"OutputSelection:NotSpecified", With(folded, {{4097, 3}}), 1, {{444, 0}, {266, 20}}},
      {"UseSaddleStapler:Yes", {}, 0},
      {"UseSaddleStapler:Yes", booklet, 1, {{496, 1}}},
      {"PaperTypeForAPS:NormalReverce", {}, 1, {{4102, 22}}},
      {"PaperTypeForAPS:OHP", {}, 0},
      {"TrustMarking:Yes", {}, 1, {{504, 1}}},
      {"KindOfTab:Index", {}, 1, {{447, 1}}},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"ColorMode:Auto", {}, 0},
  }, kWorkingOnly);
}

// The colour adjustments of the base are refused on every printer of the family; other inherited ones stay.
TEST_F(KelvaroConverters, RefusedColourAdjustments) {
  RunSettings({
      {"AdjustColorLow:0", {}, 0},
      {"AdjustColorBalance:Yes", {}, 0},
      {"ICCProfileImage:", {}, 0},
      {"Trapping:Yes", {}, 0},
      {"VagueAuto:Yes", {}, 0},
      {"TextGrayGuarantee:Yes", {}, 0},
      {"AdjustQuality:Normal", {}, 0},
      {"Orientation:Land", {}, 1, {{7, 2}}},
      {"Copies:3", {}, 1, {{12, 3}}},
  });
}

// Without an attribute set a word needing a condition is refused; the others are valid.
TEST_F(KelvaroConverters, ValidityWithoutASet) {
  KelvaroItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", 1},           {"AC_SPL_SetDefault", 1134, " ", 0},
      {"AC_PaperSize", 1041, "A4", 1},              {"AC_PaperSize", 1041, "B4", 0},
      {"AC_OutBin", 1001, "BookletTray", 0},        {"AC_PaperSource", 1000, "Tray7", 0},
      {"AC_Staple", 1006, "UpperDoubleLAND", 1},    {"AC_Staple", 1006, "SaddleStich", 0},
      {"AC_NumOfPunchHoles", 1169, "PunchHole2", 0}, {"AC_NumOfPunchHoles", 1169, "PunchHole3", 1},
      {"AC_Folding", 1172, "FoldingZ", 0},          {"AC_Folding", 1172, "FoldingFolio", 1},
      {"AC_EnableZFolding", 1166, "No", 1},         {"AC_EnableZFolding", 1166, "Yes", 0},
      {"AC_UseSaddleStapler", 1165, "Yes", 0},      {"AC_OutputSelection", 1168, "HighCapacityStacker", 1},
      {"AC_InsertSheetPos", 1141, "", 1},           {"AC_InsertSheetPos", 1141, "2", 1},
      {"AC_InsertSheetPos", 1141, "1", 0},          {"AC_AdjustColorLow", 1085, "0", 0},
      {"AC_PaperSize", 1000, "A4", 0},
  });
}

// A paper that passes the family's check goes on to the frame's registration, seen by its trace caption;
// one that fails answers 0 and never reaches it.
TEST_F(KelvaroConverters, UserPaperLimits) {
  RunUserForms({
      {20, 4880, 3300, 1, true},  {1, 1480, 1000, 1, true},  {0, 2970, 2100, 1, false}, {21, 2970, 2100, 1, false},
      {5, 4881, 3300, 1, false},  {5, 4880, 999, 1, false},  {5, 1479, 1000, 1, false}, {5, 4880, 3301, 1, false},
      {5, 2000, 2001, 1, false},  {5, 2000, 2000, 1, true},  // square
      {1, 1920, 1300, 2, true},   {1, 580, 390, 2, true},    {1, 1921, 1300, 2, false}, {1, 1920, 389, 2, false},
      {1, 1920, 1300, 3, true, {}, 0},  // inch limits, then the frame's refusal of the unit
  });
}

TEST_F(KelvaroConverters, UninitialisedObjectRegistersNoPaper) {
  CQvDdmKelvaro_a object(0, "Model", "D", kKindPrinter, 123, 1060, catalogue::kKelvaroMinVersion, 46);
  EXPECT_EQ(object.SetForm(5, 2970, 2100, "Paper", 1), 0);
}

TEST_F(KelvaroConverters, MarginsByPaperName) {
  KelvaroItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", 0, 0, 0, 0, 1},          {"A4", 500, 0, 500, 0, 1},     {"Hagaki", 500, 0, 500, 0, 0},
      {"Hagaki", 499, 0, 500, 0, 1},  {"A4", 501, 0, 0, 0, 0},       {"A4", -1, 0, 0, 0, 0},
      {"A4", 0, 0, 0, 501, 0},        {"12.6x19.2", 0, 500, 0, 500, 1}, {"OhhukuHagaki", 0, 0, 0, 0, 1},
      {"OhhukuHagakiYoko", 0, 0, 0, 0, 0}, {"10X11", 0, 0, 0, 0, 0}, {"User21", 0, 0, 0, 0, 0},
      {"User7", 0, 0, 0, 0, 0},       // not stored
  });
}

TEST_F(KelvaroConverters, MarginsAgainstAStoredUserPaper) {
  KelvaroItems();
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
  std::u16string name = u"ユーザー定義1";
  FORM_INFO_1W form{0, name.data(), {1000 * 100, 1480 * 100}, {0, 0, 1000 * 100, 1480 * 100}};
  ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(printer);
  ASSERT_NE(Open(), nullptr);
  const LONG fits[4] = {500, 0, 499, 0}, wide[4] = {500, 0, 500, 0}, tall[4] = {0, 500, 0, 500};
  EXPECT_EQ(h->object->GetPaperSizeByName("user1", fits), 1);
  EXPECT_EQ(h->object->GetPaperSizeByName("User1", wide), 0);  // not narrower than the short edge
  EXPECT_EQ(h->object->GetPaperSizeByName("User1", tall), 1);
}

// The choices look their targets up, then read each of their conditions (the size group, the pages per sheet
// before the orientation) once; the output selection tests its three cases in turn, each item read once.
// The paper sizes compare the words of every size group first; only then the device's size group (804) is read,
// once, to choose the group whose words follow.
TEST_F(KelvaroConverters, PaperSizesAskTheSizeGroupAfterTheCommonWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto sizes = [](LONG group) { return std::vector<Item>{{8, 1}, {327, 3}, {262, 267}, {804, group}}; };
  const auto call = [&](LONG group, int answer, long asked, std::vector<Item> after) {
    return CallReadsCase{sizes(group), answer, {asked}, std::nullopt, std::nullopt, 0, std::move(after)};
  };
  RunConverterCallReads(*h->object, {{"the size group", {804}}}, {
      {"AC_PaperSize", 1041, "A4", call(2, 1, 0, {{8, 9}, {327, 8}})},
      {"AC_PaperSize", 1041, "User20", call(1, 1, 0, {{8, 301}, {327, 3}})},
      {"AC_PaperSize", 1041, "B4", call(2, 1, 1, {{8, 12}, {327, 13}})},
      {"AC_PaperSize", 1041, "4X6", call(3, 1, 1, {{8, 278}, {327, 3}})},
      {"AC_PaperSize", 1041, "B4", call(0, 0, 1, {{8, 1}, {327, 3}})},
      {"AC_PaperSize", 1041, "ZzNoSuchSize", call(1, 0, 1, {{8, 1}, {327, 3}})},
      {"AC_OutPaperSize", 1002, "A3", call(1, 1, 0, {{262, 8}})},
      {"AC_OutPaperSize", 1002, "Hagaki", call(1, 1, 1, {{262, 43}})},
      {"AC_OutPaperSize", 1002, "Hagaki", call(2, 0, 1, {{262, 267}})},
      {"AC_OutPaperSize", 1002, "8.46X12.4", call(4, 1, 1, {{262, 280}})},
  });
  Close();
}

TEST_F(KelvaroConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 320, 326, 481, 267, 325, 321, 332, 336, 339, 293, 334, 331, 444,
                                   266, 4102, 388, 341, 344, 4097, 388}},
      {"AC_PaperSize", 1041, {8, 327, 804}},
      {"AC_OutPaperSize", 1002, {262, 804}},
      {"AC_Staple", 1006, {320, 326, 342, 7, 295, 7}},
      {"AC_Punch", 1042, {341, 344, 343, 7, 295, 7}},
      {"AC_OutputSelection", 1168, {444, 266, 794, 793}},
  });
  // With the booklet tray the booklet case's alternatives are tested in turn, the tray read once.
  CAttrConverter* selection = ConverterNamed(*h->object, "AC_OutputSelection");
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(ReadsOf({{444, 0}, {266, 0}, {794, 1}, {4097, 0}, {320, 0}, {496, 0}, {321, 0}, {793, 0}},
                    [&](CAttrSet* set) { return selection->Convert(1168, "ZzNoSuchWord", set); }),
            (std::vector<DWORD>{444, 266, 794, 4097, 320, 496, 793}));
  Close();
}

}  // namespace
