// CQvDdmBandrel: its registrations, member lists, setting converters, user forms, job owner and paper margins.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/bandrel_drivers.h"
#include "settingslib/models/bandrel/bandrel.h"
#include "settingslib/models/tests/bandrel_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class Bandrel : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::BandrelDriverName(), "2.5.5.11", BandrelItems); }
  // Offers the value to the converters in list order with a null set and returns the first
  // non-zero answer; 0 means that none of them took it.
  int WithoutSet(LONG keyword, const char* value) {
    for (CAttrConverter* c : h->object->converters)
      if (int r = c->Convert(keyword, value, nullptr)) return r;
    return 0;
  }
};

TEST_F(Bandrel, RegistrationByNameAndVersion) {
  RunRegistrationCases(
      {
          {catalogue::BandrelDriverName(), "2.5.5.11", typeid(CQvDdmBandrel), 138, 1121, kKindPrinter},
          {catalogue::BandrelDriverName(), "3.0.0.0", typeid(CQvDdmBandrel), 138, 1121},
          {catalogue::BandrelDriverName(), "2.5.5.10"},
          {catalogue::BandrelOemDriverName(), "1.0.0.4", typeid(CQvDdmBandrel), 138, 4066, kKindPrinter},
          {catalogue::BandrelOemDriverName(), "2.5.5.11", typeid(CQvDdmBandrel), 138, 4066},
          {catalogue::BandrelOemDriverName(), "1.0.0.3"},
      },
      BandrelItems);
}

TEST_F(Bandrel, MemberLists) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmBandrel>(), nullptr);
  const auto converters = Names(h->object->converters);
  // 145 agrees with the 124 converters that base_variant_test.cpp counts: less the four replaced,
  // plus the 25 at the end.
  EXPECT_EQ(converters.size(), 145u);
  EXPECT_EQ(*(converters.end() - 25), "AC_SPL_SetDefault");
  EXPECT_EQ(converters.back(), "AC_TrustMarking");
  // The count alone would pass if the replacement were missing, and the position alone if the
  // earlier converter of that name were still listed, so both are checked.
  for (const char* replaced : {"AC_PosterDivision", "AC_PrintArea", "AC_SintenBoxNumber", "AC_SintenBoxPassword"}) {
    EXPECT_EQ(std::count(converters.begin(), converters.end(), replaced), 1) << replaced;
    EXPECT_NE(std::find(converters.end() - 25, converters.end(), replaced), converters.end()) << replaced;
  }
  // Only the class's own rules, in construction order.
  const auto rules = Names(h->object->rules);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), 38u);
  // Stops the test on a short list, because the lines below index up to rules[19].
  ASSERT_EQ(rules.size(), 38u);
  EXPECT_EQ(rules.front(), "CSR_COVERTYPEtoCOPIES");
  EXPECT_EQ(rules[9], "CSR_PAPERSIZEtoOHPINSERTSHEETBIN");
  EXPECT_EQ(rules[19], "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE");
  EXPECT_EQ(rules.back(), "CSR_HDD");
  EXPECT_EQ(Working(19), -1);
}

TEST_F(Bandrel, Settings) {
  // A row gives the setting, the items stored beforehand, the result and the items expected
  // afterwards. Repeated words with different stored items pin the conditions: B4 is taken with
  // 804 at 1 or 2 and refused at 0, and Tray2 is refused with 805 at 1 and taken at 2. Res:Auto
  // gives 600 when 271 is 776 or 440 is 1. LongAx4 also writes item 296, where 260 = 1 * 256 + 4,
  // just as PosterDivision:3X3 gives 771 = 3 * 256 + 3.
  RunSettings(
      {
          {"PaperSize:a4", {{327, 0}}, 1, {{8, 9}, {327, 8}}},
          {"PaperSize:A5", {{327, 5}}, 1, {{8, 11}, {327, 5}}},
          {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
          {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
          {"PaperSize:B4", {{804, 0}}, 0},
          {"PaperSize:You3", {{804, 1}}, 1, {{8, 271}}},
          {"PaperSize:You3", {{804, 2}}, 0},
          {"PaperSize:8KAI", {{804, 2}}, 1, {{8, 257}, {327, 258}}},
          {"PaperSize:8X10", {{804, 3}}, 1, {{8, 259}}},
          {"PaperSize:DL", {{804, 2}}, 1, {{8, 27}}},
          {"PaperSize:DL", {{804, 1}}, 0},
          {"PaperSize:LongAx4", {{804, 1}, {453, 1}, {449, 1}}, 1,
           {{8, 308}, {262, 311}, {321, 1}, {296, 260}, {453, 0}, {449, 0}}},
          {"PaperSize:LongAx3", {{804, 1}}, 1, {{8, 307}, {296, 259}}},
          {"PaperSize:LongAx4", {{804, 2}}, 0},
          {"OutPaper:LongA", {{804, 1}}, 1, {{262, 311}}},
          {"OutPaper:A3", {}, 0},
          {"OutPaper:7.25X10.5", {{804, 0}}, 1, {{262, 7}}},
          {"OutPaper:Monarch", {{804, 1}}, 0},
          {"PaperSource:MSI", {}, 1, {{265, 4}}},
          {"PaperSource:Tray5", {}, 1, {{265, 4}}},
          {"PaperSource:Tray2", {{805, 1}}, 0},
          {"PaperSource:Tray2", {{805, 2}}, 1, {{265, 3}}},
          {"PaperSource:Tray3", {{805, 2}}, 0},
          {"PaperSource:Tray4", {{805, 4}}, 1, {{265, 257}}},
          {"CoverBin:Auto", {}, 0},
          {"CoverBin:Tray3", {{805, 3}}, 1, {{333, 2}}},
          {"OHPInsertSheetBin:Tray5", {}, 0},
          {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
          {"PrintType:No", {{334, 1}}, 1, {{334, 0}}},
          {"PrintType:Delayed", {}, 0},
          {"PrintType:Delayed", {{771, 1}}, 1, {{334, 4}}},
          {"PrintMode:Polish", {}, 1, {{271, 1288}}},
          {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
          {"Res:Auto", {{271, 776}}, 1, {{20, 600}, {443, 0}}},
          {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{20, 600}, {443, 0}}},
          {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
          {"OutputSelection:NotSpecified", {{444, 1}, {266, 2}}, 1, {{444, 0}, {266, 1}}},
          {"PaperType:CoatedPaper2Reverce", {}, 1, {{388, 30}}},
          {"PaperType:Normal", {{388, 5}}, 1, {{388, 0}}},
          {"PaperTypeForAPS:HighQuality", {}, 1, {{4102, 10}}},
          {"PaperTypeForAPS:Label", {}, 0},
          {"PosterDivision:3X3", {}, 1, {{296, 771}}},
          {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
          {"QualityType:POP", {}, 1, {{390, 9}}},
          {"AdjustSharpness:Mid", {}, 1, {{553, 2}}},
          {"SwitchMonoPrint:Yes", {}, 1, {{961, 1}}},
          {"TrustMarking:Yes", {}, 1, {{504, 1}}},
          {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
          {"CoverType:Blank", {}, 1, {{332, 2}}},
          {"OutBin:MainTray", {{266, 5}}, 1, {{266, 1}}},
          {"PrintArea:Full", {}, 0},
          {"SintenBoxNumber:5", {}, 0},
          {"SintenBoxPassword:1234", {}, 0},
      },
      kWorkingOnly);
}

TEST_F(Bandrel, SetDefault) {
  // These values all differ from the defaults below, so an item that the converter leaves out
  // shows up in the comparison.
  const std::vector<Item> set = {{8, 12}, {262, 9}, {265, 1}, {481, 1}, {267, 2}, {325, 3}, {321, 1}, {332, 1},
                                 {336, 1}, {339, 1}, {293, 1}, {334, 1}, {444, 1}, {266, 5}, {4102, 1}};
  const std::vector<Item> defaults = {{8, 9},   {262, 267}, {265, 7}, {481, 0}, {267, 0}, {325, 0},
                                      {321, 0}, {332, 0},   {336, 0}, {339, 0}, {293, 2}, {334, 0},
                                      {444, 0}, {266, 1},   {4102, 48}};
  auto with = [](std::vector<Item> a, Item b) {
    a.push_back(b);
    return a;
  };
  // Item 388 is reset by condition: 22 goes back to 0 while 11 stays. The word has to be empty, so
  // SetDefault:Yes is refused.
  RunSettings({
      {"SetDefault:", with(set, {388, 22}), 1, with(defaults, {388, 0})},
      {"SetDefault:", with(set, {388, 11}), 1, with(defaults, {388, 11})},
      {"SetDefault:Yes", {}, 0},
  });
}

TEST_F(Bandrel, ValidityWithoutASet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  struct Case {
    LONG keyword;
    const char* value;
    int valid;
  } cases[] = {
      {1041, "A4", 1}, {1007, "Auto", 1}, {1041, "Hagaki", 0}, {1000, "Tray2", 0}, {1131, "Yes", 0}, {1131, "No", 1},
      {1041, "LongAx3", 0},
  };
  // An expected 0 needs a refusal from the whole list. Keyword 1041 belongs to both AC_PaperSize
  // and AC_PaperSize2, so Hagaki and LongAx3 must fail in both.
  for (const Case& c : cases) EXPECT_EQ(WithoutSet(c.keyword, c.value), c.valid) << c.keyword << " " << c.value;
}

TEST_F(Bandrel, MarginsByPaperName) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // On A4 both ends of the range from 0 to 500 are accepted, while 501 and -1 are refused. User0,
  // User21 and Letter fail even with four zeros, so there it is the name that is refused, not a
  // margin.
  RunMarginCases({
      {"a4", {0, 0, 0, 0}, 1},
      {"A4", {500, 500, 500, 500}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A4", {0, -1, 0, 0}, 0},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"LongA", {0, 1100, 0, 0}, 0},
      {"LongA", {500, 500, 500, 500}, 1},
      {"User21", {0, 0, 0, 0}, 0},
      {"User0", {0, 0, 0, 0}, 0},
      {"Letter", {0, 0, 0, 0}, 0},
  });
}

TEST_F(Bandrel, UserForms) {
  // The rows in the two units agree at a factor of 2.54: 850 * 2.54 = 2159, and 3543 * 2.54 =
  // 8999.22 stays within the 9000 accepted in the first row, while 3544 * 2.54 = 9001.76 passes it
  // and is refused. The rows with 1396 and 888 each fall one short in a single dimension.
  RunUserForms({
      {1, 9000, 2159, 1, true},  {1, 1396, 889, 1, false}, {1, 1397, 888, 1, false}, {21, 2970, 2100, 1, false},
      {2, 3543, 850, 2, true},   {2, 3544, 850, 2, false},
  });
}

TEST_F(Bandrel, JobOwner) {
  StartItems();
  Given({{1031, 7}, {1067, 0}});
  SetText(1025, "Sato");
  ASSERT_NE(Open(), nullptr);
  int mode = 0;
  char name[64] = {};
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_STREQ(name, "Sato");
  // Closing before the items are reset lets the next case be read through a handle opened over its
  // own items.
  Close();
  StartItems();
  Given({{1031, 6}});
  ASSERT_NE(Open(), nullptr);
  mode = -1;
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 0);
  Close();
  StartItems();
  Given({{1031, 0}});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  // A stored 0 is reported as 1, whereas the stored 7 above came back unchanged.
  EXPECT_EQ(mode, 1);
  Close();
}

// Every converter with conditions looks its targets up, then reads each item its conditions name once, before
// any word is compared: the paper-size group (804), the tray module (805), the hard disk (771).
TEST_F(Bandrel, ConvertersLookTheirTargetsUpThenAskTheirConditionsBeforeTheWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The IDs are compared in the order of the reads, so reordering lookups in a converter fails
  // here even if its results stay the same. AC_Res looks up its targets 20, 21 and 443, then asks
  // 271 and 440. AC_SPL_SetDefault names 388 twice because that item is both a target and its own
  // condition.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 481, 267, 325, 321, 332, 336, 339, 293, 334, 444, 266, 4102, 388, 388}},
      {"AC_Res", 1007, {20, 21, 443, 271, 440}},
      {"AC_PaperSize", 1041, {8, 327, 804}},
      {"AC_PaperSize2", 1041, {8, 262, 321, 296, 453, 449, 804}},
      {"AC_OutPaperSize", 1002, {262, 804}},
      {"AC_PaperSource", 1000, {265, 805}},
      {"AC_OHPInsertSheetBin", 1075, {389, 805}},
      {"AC_PrintType", 1131, {334, 771}},
      {"AC_CoverBin", 1130, {333, 805}},
  });
  Close();
}

}  // namespace
