// CQvDdmGrivoltII, installed under a driver name no registration names: its member order and the setting
// converters it replaces or adds.
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/grivolt3_items.h"
#include "settingslib/models/tests/grivolt_ii_model.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

constexpr Item kFinisher3{807, 3};
constexpr Item kFinisher4{807, 4};
constexpr Item kBooklet{794, 1};
constexpr Item kFoldedTray{793, 1};
constexpr Item kSorter{772, 1};

class GrivoltIIConverters : public GrivoltIIModel {};

TEST_F(GrivoltIIConverters, MemberOrderAndIgnoredItems) {
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmGrivoltII>(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 170u);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(converters[152], "AC_NIERange");
  EXPECT_EQ(converters[153], "AC_PaperSource");
  EXPECT_EQ(converters[166], "AC_TabPrint");
  EXPECT_EQ(converters.back(), "AC_GraphGrayGuarantee");
  EXPECT_EQ(Working(19), -1);
}

TEST_F(GrivoltIIConverters, TraysByTheFeederKind) {
  RunSettings({
      {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
      {"PaperSource:Tray6", {{810, 3}}, 1, {{265, 273}}},
      {"PaperSource:Tray6", {{810, 0}}, 0, {{265, 7}}},
      {"PaperSource:tray5", {}, 1, {{265, 4}}},
      {"PaperSource:MSI", {{810, 3}}, 1, {{265, 4}}},
      {"OHPInsertSheetBin:Tray6", {{810, 3}}, 1, {{389, 273}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray6", {{810, 3}}, 1, {{407, 273}}},
      {"ReverceCoverTray:Tray6", {{810, 1}}, 1, {{408, 11}}},
      {"InsertSheetTray:Tray6", {}, 0},
      {"InsertSheetTray:Tray8", {kFinisher4, {810, 3}}, 1, {{409, 264}}},
      {"FaceCoverTray:Tray8", {kFinisher3}, 0},
  }, kWorkingOnly);
}

TEST_F(GrivoltIIConverters, FoldingSaddleStaplerAndOutput) {
  const std::vector<Item> mailBoxes = {kFinisher3, kBooklet, kSorter, {815, 1}, {822, 1}};
  RunSettings({
      {"Folding:FoldingFolioMulti", {kBooklet, {1029, 1}}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {kBooklet, {320, 11}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}}},
      {"Folding:FoldingFolioMulti", {}, 0},
      {"Folding:FoldingNone", {{4097, 5}, {320, 11}, {326, 2056}}, 1, {{320, 0}, {326, 0}, {4097, 0}}},
      {"Folding:FoldingZ", {kFoldedTray}, 1, {{4097, 1}, {497, 1}}},
      {"UseSaddleStapler:Fold", {kBooklet, {1029, 1}}, 1, {{4112, 1}, {4097, 5}}},
      {"UseSaddleStapler:Yes", {}, 0},
      {"UseSaddleStapler:No", {{4112, 1}, {4097, 5}}, 1, {{4112, 0}, {4097, 0}}},
      {"OutBin:MailBox3", mailBoxes, 1, {{266, 4}}},
      {"OutBin:MailBox10", mailBoxes, 1, {{266, 11}}},
      {"OutBin:MailBox4", mailBoxes, 0},
      {"OutBin:MailBox3", {kFinisher3, kSorter, {815, 1}}, 0},
      {"OutBin:MailBox3", {kFinisher3, kBooklet, {815, 1}}, 0},
      {"OutBin:MailBox3", {kFinisher4, kBooklet, kSorter, {815, 1}}, 0},
      {"OutBin:MainTray", mailBoxes, 1, {{266, 23}}},
      {"OutBin:FoldedPaperTray", {kFinisher4, kFoldedTray}, 1, {{266, 20}}},
      {"OutputSelection:MailBox10", mailBoxes, 1, {{444, 12}, {266, 11}}},
      {"OutputSelection:MailBox3", With(mailBoxes, {{4097, 4}}), 1, {{444, 5}, {266, 4}}},
      {"OutputSelection:MailBox1", mailBoxes, 0},
      {"OutputSelection:NotSpecified", {kFinisher4, {331, 1}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {kFinisher4, {331, 0}, {266, 12}}, 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", mailBoxes, 1, {{266, 23}}},
      {"OutputSelection:HighCapacityStacker", {kFinisher3}, 1, {{444, 1}, {266, 12}}},
  }, kWorkingOnly);
}

TEST_F(GrivoltIIConverters, PrintModeResolutionAndNewSettings) {
  RunSettings({
      {"Res:1200", {}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:1200,PrintMode:HighQuality", {}, 1, {{20, 1200}, {21, 1200}, {271, 776}}},
      {"PrintMode:Normal,Res:Auto", {{440, 0}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"PrintMode:Normal,Res:Auto", {{440, 1}}, 1, {{20, 600}, {443, 0}}},
      {"PrintMode:HighMinute", {{1029, 1}}, 1, {{271, 257}, {350, 300}}},
      {"PrintMode:Polish", {{799, 1}, {803, 3}}, 1, {{271, 1288}}},
      {"PrintMode:Polish,Res:Auto", {{799, 1}, {803, 3}}, 1, {{20, 600}}},
      {"PrintMode:Polish", {{799, 1}}, 0},
      {"SwitchDuplexInJob:Yes", {}, 1, {{963, 1}}},
      {"DashedLineCycle:3", {}, 1, {{4114, 12}}},
      {"DashedLineCycle:normal", {{4114, 24}}, 1, {{4114, 0}}},
      {"DashedLineCycle:6", {}, 0},
      {"TabPrint:Yes", {}, 1, {{967, 1}}},
      {"Trapping:Yes", {}, 0},
      {"Trapping:No", {}, 0},
      {"TextGrayGuarantee:Yes", {}, 0},
      {"GraphGrayGuarantee:No", {}, 0},
  }, kWorkingOnly);
}

// The choices look their targets up, then ask each of their tests once, those of single words too, before any
// word, in the order the words name them: the feeder for kind 1 and kind 3 ("Tray6"), then the finisher for
// "Tray8"; folding the booklet tray, the folded-paper tray, the staple for saddle stitching and for none, the
// folding; the output bin the finisher for 3 and 4, the booklet tray, the folded-paper tray, the sorter and its
// bins; the output selection the finisher for 3 and 4, the booklet tray, the sorter and its bins, then the
// folding for folio, the staple for saddle stitching and for none, the folded-paper tray, the folding for
// tri-folding and the offset catch.
TEST_F(GrivoltIIConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> mailBins = {813, 814, 815, 816, 817, 818, 819, 820, 821, 822};
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSource", 1000, {265, 810, 810}},
      {"AC_FrontCoverBin", 1138, {407, 810, 810, 807}},
      {"AC_BackCoverBin", 1139, {408, 810, 810, 807}},
      {"AC_InsertSheetInterposerBin", 1140, {409, 810, 810, 807}},
      {"AC_OHPInsertSheetBin", 1075, {389, 810, 810}},
      {"AC_Folding", 1172, {4097, 4112, 320, 326, 497, 794, 793, 320, 320, 4097}},
      {"AC_UseSaddleStapler", 1165, {4112, 320, 326, 4097, 4112, 794}},
      {"AC_OutBin", 1001, Then({266, 807, 807, 794, 793, 772}, mailBins)},
      {"AC_OutputSelection", 1168,
       Then(Then({444, 266, 807, 807, 794, 772}, mailBins), {4097, 320, 320, 793, 4097, 331})},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 799, 803, 443, 440}},
      {"AC_Res", 1007, {20, 21, 443, 271, 440}},
  });
  Close();
}

// The print mode of the second and third generations asks the "Polish" conditions, half speed (799) and the
// memory selection (803), then the resolution choice (443) and the document properties (440), each once, after
// its targets and before any word.
TEST_F(GrivoltIIConverters, PrintModeAsksThePolishConditionsBeforeTheResolution) {
  struct Printer {
    std::string driver;
    const char* version;
    void (*items)();
  };
  const std::vector<DWORD> t = {271, 350, 20, 21};
  auto with = [](std::vector<Item> conditions) {
    std::vector<Item> items = {{271, 3}, {350, 3}, {20, 3}, {21, 3}};
    items.insert(items.end(), conditions.begin(), conditions.end());
    return items;
  };
  for (const Printer& p : {Printer{catalogue::GrivoltIIDriverName(4), "2.6.0.4", GrivoltIIItems},
                           Printer{catalogue::GrivoltIIIDriverName(0), "2.7.0.4", GrivoltIIIItems}}) {
    SCOPED_TRACE(p.driver);
    Install(p.driver, p.version, p.items);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunConverterReads(*h->object, {
        {"AC_PrintMode", 1078, "Normal", with({{799, 1}, {803, 3}, {443, 0}, {440, 1}}), 1,
         Joined({t, {799, 803, 443, 440}, t, t})},
        {"AC_PrintMode", 1078, "Polish", with({{799, 1}, {803, 2}, {443, 0}}), 0, Joined({t, {799, 803, 443}})},
        {"AC_PrintMode", 1078, "Polish", with({{799, 1}, {803, 3}, {443, 3}}), 1, Joined({t, {799, 803, 443}, t, t})},
        {"AC_PrintMode", 1078, "HighMinute", with({{803, 3}, {440, 0}}), 1, Joined({t, {803, 440}, t, t})},
        {"AC_PrintMode", 1078, "Nope", with({{799, 0}, {440, 0}}), 0, Joined({t, {799, 440}})},
    });
    Close();
  }
}

}  // namespace
