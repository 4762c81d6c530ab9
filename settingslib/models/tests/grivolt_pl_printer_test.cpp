// CQvDdmGrivoltPrinter: its registration, members, the twelve members it replaces, and the ROM version that
// no longer restricts it.
#include <string>
#include <vector>

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivolt_printer.h"
#include "settingslib/models/tests/grivolt_ii_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Item 794 at 1 is the condition that folio folding and the Fold stapler mode ask for. Without it
// the first FoldingFolioMulti row below is refused with 0.
constexpr Item kBooklet{794, 1};

class GrivoltPrinterVersions : public ModelTest {};
TEST_F(GrivoltPrinterVersions, OneNameFromItsVersion) {
  const std::string name = catalogue::GrivoltPrinterDriverName();
  RunRegistrationCases(
      {
          {name, "2.6.0.3"},
          {name, "2.6.0.4", typeid(CQvDdmGrivoltPrinter), 143, 1142, kKindPrinter},
          {name, "2.7.1.0", typeid(CQvDdmGrivoltPrinter), 143, 1142},
      },
      GrivoltPrinterItems);
  EXPECT_EQ(Working(19), -1);
}

class GrivoltPrinter : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GrivoltPrinterDriverName(), "2.6.0.4", GrivoltPrinterItems); }
};

TEST_F(GrivoltPrinter, MembersEndTheirLists) {
  GrivoltPrinterItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // The next check steps back nine places from the end, which is undefined on a shorter list, so
  // the test has to stop here if there are fewer names.
  ASSERT_GE(converters.size(), 9u);
  // Only the tail is compared, in order, so whatever stands in front of it may change freely.
  // These nine converters, the two rules and the one device converter below make up the twelve
  // members.
  EXPECT_EQ(std::vector<std::string>(converters.end() - 9, converters.end()),
            (std::vector<std::string>{"AC_PrintType", "AC_SintenBoxNumber", "AC_SintenBoxPassword", "AC_Folding",
                                      "AC_DirectionOfZFolding", "AC_EnableZFolding", "AC_PrintMode",
                                      "AC_UseSaddleStapler", "AC_KindOfTab"}));
  const auto rules = Names(h->object->rules);
  EXPECT_EQ(std::vector<std::string>(rules.end() - 2, rules.end()),
            (std::vector<std::string>{"CSR_ROMVERSIONtoFOLDINGMULTI", "CSR_ROMVERSIONtoPRINTMODE"}));
  EXPECT_EQ(Names(h->object->deviceConverters).back(), "DEVAC_ROMVERSION");
}

TEST_F(GrivoltPrinter, ReplacedSettings) {
  // A row holds the setting, the starting items, the expected answer and the items afterwards.
  // FoldingFolioMulti picks item 4112 from item 320: with 320 unset it becomes 1, but with 320 at
  // 3 it becomes 0, and 320 and 326 keep 3 and 259. FoldingNone clears 320 and 326 when they hold
  // 11 and 2056, yet leaves 3 and 259 alone. The word dElAyEd shows that case does not matter.
  RunSettings({
      {"PrintType:SintenBox", {}, 0},
      {"PrintType:dElAyEd", {}, 1, {{334, 4}}},
      {"PrintType:SamplePrint", {}, 1, {{334, 2}}},
      {"SintenBoxNumber:12", {}, 0},
      {"SintenBoxPassword:1234", {}, 0},
      {"DirectionOfZFolding:Outside", {}, 0},
      {"EnableZFolding:Yes", {}, 0},
      {"KindOfTab:Tab1", {}, 0},
      {"Folding:FoldingFolioMulti", {}, 0},
      {"Folding:FoldingFolioMulti", {kBooklet, {497, 1}}, 1, {{4097, 5}, {4112, 1}, {497, 0}, {320, 0}, {326, 0}}},
      {"Folding:FoldingFolioMulti", {kBooklet, {320, 3}, {326, 259}}, 1, {{4097, 5}, {4112, 0}, {320, 3}, {326, 259}}},
      {"Folding:FoldingNone", {{4097, 5}, {4112, 2}, {320, 11}, {326, 2056}}, 1,
       {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {320, 3}, {326, 259}}, 1, {{4097, 0}, {320, 3}, {326, 259}}},
      {"Folding:FoldingZ", {{793, 1}}, 0},
      {"PrintMode:Polish", {}, 0},
      {"PrintMode:Polish", {{799, 1}}, 0},
      {"PrintMode:Polish", {{799, 1}, {803, 3}}, 1, {{271, 1288}}},
      {"PrintMode:HighMinute", {{1029, 1}}, 1, {{271, 257}}},
      {"PrintMode:HighQuality", {{271, 257}}, 1, {{271, 776}}},
      {"UseSaddleStapler:No", {{320, 3}, {326, 259}, {4097, 4}}, 1, {{4112, 0}, {320, 3}, {326, 259}, {4097, 4}}},
      {"UseSaddleStapler:Fold", {kBooklet}, 1, {{4112, 1}, {4097, 5}}},
  }, kWorkingOnly);
  GrivoltPrinterItems();
  ASSERT_NE(Open(), nullptr);
  // These direct calls pass a null item set. A word whose row must first ask item 794, such as
  // FoldingFolio or Yes, then answers 0, while FoldingNone and No have no such condition and still
  // answer 1.
  for (CAttrConverter* c : h->object->converters) {
    const std::string name = c->name();
    if (name == "AC_Folding") {
      EXPECT_EQ(c->Convert(1172, "FoldingNone", nullptr), 1);
      EXPECT_EQ(c->Convert(1172, "FoldingFolio", nullptr), 0);
    }
    if (name == "AC_UseSaddleStapler") {
      EXPECT_EQ(c->Convert(1165, "No", nullptr), 1);
      EXPECT_EQ(c->Convert(1165, "Yes", nullptr), 0);
    }
  }
}

// The ROM version restricts neither the Fold mode nor "HighMinute", and the device update resets neither.
TEST_F(GrivoltPrinter, NoRomVersionRestrictions) {
  // The empty third field means that no rule is expected to object. Values 1 and 3 of item 1029
  // are the ones at which the version-up classes refuse HighMinute, so they are the ones that
  // would reveal a leftover restriction.
  RunRules({
      {"PrintMode:HighMinute", {{1029, 1}}, ""},
      {"PrintMode:HighMinute", {{1029, 3}}, ""},
  });
  // The items expected afterwards equal the starting ones. On the version-up classes ROM 1 would
  // turn 271 from 257 into 264, so an unchanged 257 shows that this printer's device converter
  // does no such reset.
  RunOptionCases({
      {"ROM 1 keeps the print mode and the Fold mode", {{1029, 1}, {271, 257}, {4112, 1}, {4097, 5}, kBooklet,
                                                        {807, 3}}, 1, {{271, 257}, {4112, 1}, {4097, 5}}},
  });
}

// The folding, saddle-stapler and print-mode rows are tried in order after the targets, each row asking its
// condition only when its word is the value; a value that depends on an item reads it after the row's condition.
TEST_F(GrivoltPrinter, RowsAskTheirConditionsWithTheirWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_Folding", 1172, {4097, 4112, 320, 326, 497}},
      {"AC_UseSaddleStapler", 1165, {4112, 320, 326, 4097}},
      {"AC_PrintMode", 1078, {271}},
  });
  // Each list gives a converter's targets in the order it looks them up. The same list serves for
  // the starting zeros, the expected reads and the expected writes, so a change of target order
  // has to be made here and in the refused-word table above.
  const std::vector<DWORD> folding = {4097, 4112, 320, 326, 497}, saddle = {4112, 320, 326, 4097}, mode = {271};
  // FoldingFolioMulti with 794 and 320 set reads its five targets, then 794 as the condition, then
  // 320 for the value, and only then writes all five. With 794 at 0 it stops after that one read
  // and writes nothing. Polish asks 799 before 803, so 799 at 0 ends the row without 803 being
  // read.
  RunConverterReads(*h->object, {
      {"AC_Folding", 1172, "FoldingFolioMulti", AtZero(folding, {{794, 1}, {320, 3}}), 1,
       Written(Then(folding, {794, 320}), folding)},
      {"AC_Folding", 1172, "FoldingFolioMulti", AtZero(folding, {{794, 0}}), 0, Then(folding, {794})},
      {"AC_Folding", 1172, "FoldingFolio", AtZero(folding, {{794, 1}}), 1, Written(Then(folding, {794}), folding)},
      {"AC_Folding", 1172, "FoldingNone", AtZero(folding, {{4097, 5}, {794, 1}}), 1,
       Written(Then(folding, {4097}), folding)},
      {"AC_UseSaddleStapler", 1165, "Yes", AtZero(saddle, {{794, 1}}), 1, Written(Then(saddle, {794}), saddle)},
      {"AC_UseSaddleStapler", 1165, "No", AtZero(saddle, {{794, 1}}), 1, Written(Then(saddle, {4112}), saddle)},
      {"AC_PrintMode", 1078, "Normal", AtZero(mode, {{799, 1}, {803, 3}}), 1, Written(mode, mode)},
      {"AC_PrintMode", 1078, "Polish", AtZero(mode, {{799, 1}, {803, 3}}), 1, Written(Then(mode, {799, 803}), mode)},
      {"AC_PrintMode", 1078, "Polish", AtZero(mode, {{799, 0}, {803, 3}}), 0, Then(mode, {799})},
  });
  Close();
}

}  // namespace
