// CQvDdmPruvel: its registrations, member lists, paper and finishing converters, and paper margins.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/pruvel_drivers.h"
#include "settingslib/models/pruvel/pruvel.h"
#include "settingslib/models/tests/pruvel_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Drives the CQvDdmPruvel printer class and compares its answers, item values and attribute reads
// with tables. Tests that look into the model fill the driver items, open the handle h and then
// work on h->object, while the runners for setting strings are handed a table alone. In the tables
// an item is a pair of ID and value. A setting row gives the string, the items changed beforehand,
// the answer (1 accepted, 0 refused) and the values expected afterwards. The last two tests check
// in which order converters read their items.
class Pruvel : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PruvelDriverName(1), "2.6.0.9", PruvelItems); }

  // Offers the value to the open object's converters in list order, with a null attribute set, and
  // returns the first nonzero answer. Zero therefore covers both a converter that refuses the
  // value and a keyword that no converter claims. The handle must be open, since the list belongs
  // to its object.
  int WithoutSet(LONG keyword, const char* value) {
    for (CAttrConverter* c : h->object->converters)
      if (int r = c->Convert(keyword, value, nullptr)) return r;
    return 0;
  }
};

TEST_F(Pruvel, RegistrationByNameAndVersion) {
  RunRegistrationCases(
      {
          {catalogue::PruvelDriverName(1), "2.6.0.9", typeid(CQvDdmPruvel), 159, 1196, kKindPrinter},
          {catalogue::PruvelDriverName(2), "2.6.0.9", typeid(CQvDdmPruvel), 159, 1197},
          {catalogue::PruvelDriverName(2), "2.7.0.13", typeid(CQvDdmPruvel), 159, 1197},
          {catalogue::PruvelDriverName(1), "2.6.0.8"},
      },
      PruvelItems);
}

TEST_F(Pruvel, MemberLists) {
  PruvelItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmPruvel>(), nullptr);
  for (auto* list : {&h->object->converters}) {
    const auto names = Names(*list);
    // A set drops repeated names, so equal sizes prove that no converter is listed twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // The class's own converters close the list in construction order.
    const std::vector<std::string> tail(names.end() - 26, names.end());
    EXPECT_EQ(tail.front(), "AC_PaperSize");
    EXPECT_EQ(tail[5], "AC_OutputSelection");
    EXPECT_EQ(tail.back(), "AC_AdjustColorBalance");
  }
  const auto rules = Names(h->object->rules);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  // Only the ends of the last 74 rules are compared: a rule added or dropped among them shifts the
  // front name and fails here. The subtraction needs a list of at least 74 names.
  const std::vector<std::string> ruleTail(rules.end() - 74, rules.end());
  EXPECT_EQ(ruleTail.front(), "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(ruleTail.back(), "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION");
  const auto devices = Names(h->object->deviceConverters);
  const std::vector<std::string> deviceTail(devices.end() - 7, devices.end());
  // Unlike the two longer lists, the device lists are compared name by name, so a change of order
  // fails as well.
  EXPECT_EQ(deviceTail, (std::vector<std::string>{"DEVAC_ROMVERSION", "DEVAC_OptionHCFSelect", "DEVAC_BookletTray",
                                                  "DEVAC_FoldedPaperTray", "DEVAC_Finisher",
                                                  "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_PaperSizeGroup"}));
  const auto deviceRules = Names(h->object->deviceRules);
  const std::vector<std::string> deviceRuleTail(deviceRules.end() - 3, deviceRules.end());
  EXPECT_EQ(deviceRuleTail, (std::vector<std::string>{"DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_FINISHERtoFOLDEDPAPERTRAY",
                                                      "DEVCSR_FINISHERtoHCS"}));
  EXPECT_EQ(Working(19), -1);  // ignored
}

// The first generation traces its ignore-ID table under its purpose text; the later generations' own tables
// trace nothing while only trace logging is on, so each object writes the scope once.
TEST(PruvelClasses, IgnoreTableTrace) {
  // The sink has to be in place before the first object is built, because the scope is written
  // during construction. It keeps what earlier objects wrote, so the expected counts are running
  // totals: 1, 2, 3. A later generation whose own table were traced too would raise the total by
  // two.
  SinkScope s;
  const auto scopes = [&] { return s.sink.Count("無視IDテーブル生成{"); };
  { CQvDdmPruvel object(kLogTrace, "Model", "D", kKindPrinter, 159, 1196, catalogue::kPruvelMinVersion, 46); }
  EXPECT_EQ(scopes(), 1);
  { CQvDdmPruvelPL object(kLogTrace, "Model", "D", kKindPrinter, 159, 1196, catalogue::kPruvelPLMinVersion, 46); }
  EXPECT_EQ(scopes(), 2);
  { CQvDdmPruvelPL2 object(kLogTrace, "Model", "D", kKindPrinter, 159, 1196, catalogue::kPruvelPL2MinVersion, 46); }
  EXPECT_EQ(scopes(), 3);
}

// Acceptance of a paper word can depend on items 804 and 806. Hagaki passes with 804 at 1 and is
// refused at 2, where TokuA4 passes. With 804 at 2, item 806 picks the variant: at 1 8KAIW passes
// and 8KAI is refused, at 0 16KAI passes and 16KAIW is refused. Some sizes write 327 along with 8:
// a4, matched in lower case too, gives 9 and 8, while A1 gives 270 and leaves 327 at the 5 it was
// given.
TEST_F(Pruvel, PaperWords) {
  // Numbers are tried at their limits: CustomPaperSizeS takes 1000 and 3300, refuses 999 and 3301,
  // and writes the value to both 10 and 555. The length 99999999999 does not fit in 32 bits and is
  // refused, not cut down. One tray word can store different values: Tray6 gives 273 with 810 at
  // 2, 274 at 3, and is refused at 0. Where zero is the expected result, the item starts elsewhere
  // (388 at 5), so a word that wrote nothing would fail.
  RunSettings({
      {"PaperSize:a4", {{327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A1", {{327, 5}}, 1, {{8, 270}, {327, 5}}},
      {"PaperSize:UserSetting", {}, 1, {{8, 256}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:TokuA4", {{804, 2}}, 1, {{8, 315}}},
      {"PaperSize:8KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:8KAIW", {{804, 2}, {806, 1}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:4X6", {{804, 2}}, 1, {{8, 278}}},
      {"PaperSize:8X10", {{804, 4}}, 1, {{8, 259}}},
      {"PaperSize:8X10", {{804, 2}}, 0},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:UserSetting", {}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:OhhukuHagakiYoko", {{804, 1}}, 1, {{262, 82}}},
      {"OutPaper:TokuA3", {{804, 0}}, 0},
      {"CustomPaperSizeS:1000", {}, 1, {{10, 1000}, {555, 1000}}},
      {"CustomPaperSizeS:3300", {}, 1, {{10, 3300}, {555, 3300}}},
      {"CustomPaperSizeS:999", {}, 0},
      {"CustomPaperSizeS:3301", {}, 0},
      {"CustomPaperSizeL:4880", {}, 1, {{9, 4880}, {556, 4880}}},
      {"CustomPaperSizeL:1479", {}, 0},
      {"CustomPaperSizeL:99999999999", {}, 0},
      {"PaperSource:Tray6", {{810, 2}}, 1, {{265, 273}}},
      {"PaperSource:Tray6", {{810, 3}}, 1, {{265, 274}}},
      {"PaperSource:Tray6", {{810, 0}}, 0},
      {"PaperSource:Tray7", {{810, 2}}, 1, {{265, 268}}},
      {"PaperSource:Tray7", {{810, 3}}, 0},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperType:Unsetup", {{388, 5}}, 1, {{388, 0}}},
      {"PaperType:Normal", {{388, 5}}, 1, {{388, 0}}},
      {"PaperType:Label1", {}, 1, {{388, 68}}},
      {"PaperType:Label", {}, 0},
      {"PaperTypeForAPS:CoatedPaper", {{810, 2}}, 0},
      {"PaperTypeForAPS:CoatedPaper", {{810, 3}}, 1, {{4102, 24}}},
      {"PaperTypeForAPS:Index1", {}, 1, {{4102, 54}}},
      {"PaperColorAPS:Clear", {}, 1, {{4115, 18}}},
      {"PaperColorAPS:Define3", {}, 1, {{4115, 13}}},
  }, kWorkingOnly);
}

TEST_F(Pruvel, FinishingWords) {
  // The start for Punch:LeftPORT, which must turn item 7 from 2 to 1 by itself and store 771 in
  // 344, not the 514 that plain Left gives in landscape.
  const std::vector<Item> landscape = {{7, 2}};
  // The second staple item, 326, follows orientation and pages per sheet: LeftDouble in landscape
  // stores 514, but 771 once 2Up-Jun comes before it. None undoes saddle stitching, clearing 4097
  // and 4112 when 320 was 11, yet leaves both at 1 when 320 was 1. SaddleStich hangs on item 794,
  // not on 807: it passes with 807 at 0, where LeftDouble is refused. Punch:None also passes with
  // 807 at 0, so an earlier punch setting can still be cleared.
  RunSettings({
      {"Orientation:Land,Staple:LeftDouble", {}, 1, {{320, 1}, {326, 514}, {342, 0}, {7, 2}}},
      {"Orientation:Land,Nup:2Up-Jun,Staple:LeftDouble", {}, 1, {{320, 1}, {326, 771}}},
      {"Staple:LeftDoublePORT", {{7, 2}}, 1, {{320, 1}, {326, 771}, {7, 1}}},
      {"Staple:UpperLeftLAND", {}, 1, {{320, 2}, {326, 515}, {7, 2}}},
      {"Staple:BottomLeft", {}, 1, {{320, 8}, {326, 515}}},
      {"Staple:MixSize2", {}, 1, {{320, 10}, {326, 1799}, {342, 1}}},
      {"Staple:LeftDouble", {{807, 0}}, 0},
      {"Staple:SaddleStich", {{807, 0}, {794, 1}}, 1, {{320, 11}, {326, 2056}, {4097, 5}, {4112, 2}}},
      {"Staple:SaddleStich", {}, 0},
      {"Staple:None", {{320, 11}, {4097, 5}, {4112, 2}}, 1, {{320, 0}, {326, 0}, {4097, 0}, {4112, 0}}},
      {"Staple:None", {{320, 1}, {4097, 1}, {4112, 1}}, 1, {{320, 0}, {4097, 1}, {4112, 1}}},
      {"Punch:Left", {}, 1, {{341, 1}, {344, 771}, {343, 0}}},
      {"Orientation:Land,Punch:Left", {}, 1, {{341, 1}, {344, 514}}},
      {"Punch:LeftLAND", {}, 1, {{341, 1}, {344, 771}, {7, 2}}},
      {"Punch:LeftPORT", landscape, 1, {{341, 1}, {344, 771}, {7, 1}}},
      {"Punch:MixSize", {}, 1, {{341, 5}, {344, 1542}, {343, 1}}},
      {"Punch:Upper", {{807, 0}}, 0},
      {"Punch:None", {{807, 0}, {341, 1}}, 1, {{341, 0}, {344, 0}}},
      {"NumOfPunchHoles:PunchHole3", {{1058, 1}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 1}}, 0},
      {"NumOfPunchHoles:PunchHole4", {{1058, 2}}, 1, {{445, 1}}},
      {"NumOfPunchHoles:PunchHole3", {{1058, 2}}, 0},
      {"FaceCoverTray:Tray8", {}, 1, {{407, 264}}},
      {"ReverceCoverTray:Tray6", {{810, 3}}, 1, {{408, 274}}},
      {"InsertSheetTray:Tray7", {{810, 2}}, 1, {{409, 268}}},
      {"InsertSheetTray:Auto", {}, 0},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray8", {}, 0},
      {"SeparatorSheet:Off", {{4116, 3}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray8", {}, 1, {{4116, 264}}},
      {"SeparatorSheet:Tray6", {{810, 2}}, 1, {{4116, 273}}},
      {"Screen:Resolution", {}, 1, {{511, 1}}},
      {"SwitchDuplexInJob:Yes", {}, 1, {{963, 1}}},
      {"BarcodeMode:Yes", {}, 1, {{968, 1}}},
      {"DashedLineCycle:4", {}, 1, {{4114, 15}}},
      {"DashedLineCycle:6", {}, 0},
      {"Res:Auto", {{20, 300}, {443, 3}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:1200", {}, 1, {{20, 1200}, {443, 4}}},
      {"TabMarginShiftLength:0", {{4117, 9}}, 1, {{4117, 0}}},
      {"TabMarginShiftLength:150", {}, 1, {{4117, 150}}},
      {"TabMarginShiftLength:151", {}, 0},
  }, kWorkingOnly);
}

// What a committed setting string stores.
TEST_F(Pruvel, StoredSettings) {
  // Several words share a string here, and their results must hold side by side. In the second row
  // the paper word stores 256, then the two size words fill 10 and 555 with 2100, and 9 and 556
  // with 2970. In the fourth, 810 at 3 turns Tray6 into 274 for the paper source and the front
  // cover alike.
  RunSettings({
      {"PaperSize:B5,OutPaper:A4", {}, 1, {{8, 13}, {327, 12}, {262, 9}}},
      {"PaperSize:UserSetting,CustomPaperSizeS:2100,CustomPaperSizeL:2970", {}, 1,
       {{8, 256}, {10, 2100}, {555, 2100}, {9, 2970}, {556, 2970}}},
      {"Collate:Yes,OutBin:Finisher,OutPaper:A4,Staple:UpperLeft,Punch:Left", {{1058, 2}, {445, 0}}, 1, {{320, 2}, {326, 259}, {341, 1}, {344, 771}}},
      {"PaperSource:Tray6,SeparatorSheet:Tray8,FaceCoverTray:Tray6", {{810, 3}}, 1, {{265, 274}, {4116, 264}, {407, 274}}},
      {"Screen:Resolution,SwitchDuplexInJob:Yes,DashedLineCycle:5,TabMarginShiftLength:75,PaperColorAPS:Pink", {}, 1,
       {{511, 1}, {963, 1}, {4114, 24}, {4117, 75}, {4115, 4}}},
  });
}

TEST_F(Pruvel, OutputWords) {
  // NotSpecified works out the bin. A booklet (794 at 1, staple 11) goes to 21 and a tri-fold (793
  // at 1, 4097 at 3) to 20. With finisher and stacker, punching or a cover sheet gives 1, stapling
  // 12 and a plain job 28; with the finisher alone, a plain job gives 1. A named destination is
  // not redirected: HighCapacityStacker keeps 12 even with 794 at 1 and 4097 at 4.
  RunSettings(
      {
          {"OutBin:MainTray", {{807, 0}, {823, 1}}, 1, {{266, 28}}},
          {"OutBin:Finisher", {{807, 0}, {823, 1}}, 0},
          {"OutBin:MainTray", {{807, 4}, {823, 0}}, 1, {{266, 1}}},
          {"OutBin:Stacker", {{807, 4}, {823, 0}}, 0},
          {"OutBin:OutputTray", {{807, 4}, {823, 1}}, 1, {{266, 1}}},
          {"OutBin:MainTray", {{807, 4}, {823, 1}}, 1, {{266, 28}}},
          {"OutBin:BookletTray", {{794, 1}}, 1, {{266, 21}}},
          {"OutBin:BookletTray", {}, 0},
          {"OutBin:FoldedPaperTray", {{793, 1}}, 1, {{266, 20}}},
          // No finisher, a stacker.
          {"OutputSelection:NotSpecified", {{807, 0}, {823, 1}}, 1, {{444, 0}, {266, 28}}},
          {"OutputSelection:Stacker", {{807, 0}, {823, 1}}, 1, {{444, 18}, {266, 27}}},
          {"OutputSelection:HighCapacityStacker", {{807, 0}, {823, 1}}, 0},
          // The finisher, no stacker.
          {"OutputSelection:NotSpecified", {{320, 2}}, 1, {{444, 0}, {266, 12}}},
          {"OutputSelection:NotSpecified", {{331, 1}}, 1, {{444, 0}, {266, 12}}},
          {"OutputSelection:NotSpecified", {}, 1, {{444, 0}, {266, 1}}},
          {"OutputSelection:HighCapacityStacker", {}, 1, {{444, 1}, {266, 12}}},
          {"OutputSelection:Stacker", {}, 0},
          // Both.
          {"OutputSelection:NotSpecified", {{823, 1}, {341, 1}}, 1, {{444, 0}, {266, 1}}},
          {"OutputSelection:NotSpecified", {{823, 1}, {404, 1}, {407, 264}}, 1, {{444, 0}, {266, 1}}},
          {"OutputSelection:NotSpecified", {{823, 1}, {320, 2}}, 1, {{444, 0}, {266, 12}}},
          {"OutputSelection:NotSpecified", {{823, 1}}, 1, {{444, 0}, {266, 28}}},
          {"OutputSelection:OutputTray", {{823, 1}}, 1, {{444, 14}, {266, 1}}},
          {"OutputSelection:Stacker", {{823, 1}}, 1, {{444, 18}, {266, 27}}},
          // Booklets and tri-folds first.
          {"OutputSelection:NotSpecified", {{794, 1}, {320, 11}}, 1, {{444, 0}, {266, 21}}},
          {"OutputSelection:NotSpecified", {{793, 1}, {4097, 3}}, 1, {{444, 0}, {266, 20}}},
          {"OutputSelection:HighCapacityStacker", {{794, 1}, {4097, 4}}, 1, {{444, 1}, {266, 12}}},
          {"OutputSelection:Folded", {}, 0},
      },
      kWorkingOnly);
}

TEST_F(Pruvel, ValidityWithoutASet) {
  PruvelItems();
  ASSERT_NE(Open(), nullptr);
  // An answer of 1 here does not promise that the word passes with a set: Stacker is valid,
  // although OutputWords refuses it with 823 at 0. Hagaki, which passes with 804 at 1, is refused
  // when there is no set to supply that value.
  struct Case {
    LONG keyword;
    const char* value;
    int valid;
  } cases[] = {
      {1006, "LeftDouble", 1}, {1006, "BottomDoubleX", 0}, {1006, "SaddleStich", 0}, {1001, "MainTray", 1},
      {1001, "Finisher", 1},   {1001, "Stacker", 1},       {1001, "OutputTray", 1},  {1001, "BookletTray", 0},
      {1041, "Hagaki", 0},     {1041, "A4", 1},            {1041, "8KAIW", 0},       {1000, "Tray6", 0},
      {1042, "Left", 1},       {1182, "CoatedPaper", 0},   {1401, "Yes", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutSet(c.keyword, c.value), c.valid) << c.keyword << " " << c.value;
}

TEST_F(Pruvel, MarginsByPaperName) {
  PruvelItems();
  ASSERT_NE(Open(), nullptr);
  // The margins run left, top, right, bottom, in tenths of a millimetre. One margin may reach 500,
  // and a facing pair must stay below the paper's edge: Hagaki is 1000 wide, so 500 + 499 passes
  // and 500 + 500 is refused, while the same 1000 from top and bottom fits its length of 1480.
  RunMarginCases({
      {"A4", {50, 50, 50, 50}, 1},
      {"a4", {0, 0, 0, 0}, 1},
      {"A4", {501, 50, 50, 50}, 0},
      {"A4", {1100, 50, 1000, 50}, 0},
      {"Hagaki", {500, 0, 499, 0}, 1},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"Hagaki", {0, 500, 0, 500}, 1},
      {"A4", {50, -1, 50, 50}, 0},
      {"OhhukuHagaki", {50, 50, 50, 50}, 1},
      {"OhhukuHagakiYoko", {50, 50, 50, 50}, 0},
      {"UserSetting", {0, 0, 0, 0}, 0},
      {"User3", {0, 0, 0, 0}, 0},
      {"8KAIW", {500, 500, 500, 500}, 1},
  });
  // User3 was refused above because it was not stored. At 900 by 1400, side margins of 450 + 449
  // leave room and 450 + 450 do not. The paper is removed afterwards so that it does not outlast
  // the test.
  StoreKelvaroUserPaper(3, 900, 1400);
  RunMarginCases({{"User3", {450, 50, 449, 50}, 1}, {"User3", {450, 50, 450, 50}, 0}, {"User3", {0, 500, 0, 500}, 1}});
  RemoveKelvaroUserPaper(3);
}

// A user paper's shorter edge is its width and the longer its length, however its two sizes are stored.
TEST_F(Pruvel, MarginsTakeAUserPaperShorterEdgeAsItsWidth) {
  Use9xFamily();
  PruvelItems();
  // Papers 7 and 8 hold the same 1000 by 2000 sheet. If 1317 were taken as the width as it stands,
  // User7 would be 2000 wide and side margins of 500 + 500 would pass; they must be refused.
  Given({{1317, 2000}, {1327, 1000}, {1318, 1000}, {1328, 2000}});  // paper 7 stored the other way round
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"User7", {0, 500, 0, 500}, 1}, {"User7", {500, 0, 499, 0}, 1}, {"User7", {500, 0, 500, 0}, 0},
      {"User8", {0, 500, 0, 500}, 1}, {"User8", {500, 0, 500, 0}, 0},
  });
}

// An accepted word: its targets, then each condition item once, before the words.
TEST_F(Pruvel, AcceptedWordsReadEachConditionOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The first reads look up the targets, the middle ones are the conditions, and the last returns
  // to the first target. Tray1 reads 810 just as Tray6 does, and A4 reads both 804 and 806, so the
  // conditions are fetched before the word is known to need them.
  RunConverterFirstReads(*h->object, {
      {"AC_PaperSource", 1000, "Tray6", {{265, 0}, {810, 2}}, {265, 810, 265}},
      {"AC_PaperSource", 1000, "Tray1", {{265, 0}, {810, 2}}, {265, 810, 265}},
      {"AC_PaperSize", 1041, "A4", {{8, 0}, {327, 0}, {804, 1}, {806, 0}}, {8, 327, 804, 806, 8}},
      {"AC_FrontCoverBin", 1138, "Tray6", {{407, 0}, {810, 2}}, {407, 810, 407}},
      {"AC_BackCoverBin", 1139, "Tray7", {{408, 0}, {810, 2}}, {408, 810, 408}},
      {"AC_InsertSheetInterposerBin", 1140, "Tray6", {{409, 0}, {810, 2}}, {409, 810, 409}},
      {"AC_OHPInsertSheetBin", 1075, "Tray6", {{389, 0}, {810, 2}}, {389, 810, 389}},
      {"AC_SeparatorSheet", 1395, "Tray6", {{4116, 0}, {810, 2}}, {4116, 810, 4116}},
  });
  Close();
}

// The paper, tray, output-bin, staple and punch converters look their targets up, then read each condition once.
TEST_F(Pruvel, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // A refused word still costs the condition reads, because they come before the word is compared.
  // In the staple and punch rows item 7 appears twice: once as a target that words such as
  // LeftPORT write, and once as a condition after 295.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 327, 804, 806}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
      {"AC_PaperTypeForAPS", 1182, {4102, 810}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058}},
      {"AC_PaperSource", 1000, {265, 810}},
      {"AC_OutBin", 1001, {266, 807, 823}},
      {"AC_Staple", 1006, {320, 326, 342, 7, 4097, 4112, 295, 7}},
      {"AC_Punch", 1042, {341, 344, 343, 7, 295, 7}},
      {"AC_FrontCoverBin", 1138, {407, 810}},
      {"AC_BackCoverBin", 1139, {408, 810}},
      {"AC_InsertSheetInterposerBin", 1140, {409, 810}},
      {"AC_OHPInsertSheetBin", 1075, {389, 810}},
      {"AC_SeparatorSheet", 1395, {4116, 810}},
  });
  Close();
}

}  // namespace
