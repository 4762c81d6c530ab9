// The Vantoro2FO printer class: its registrations, members, the staple positions with the four-point positions,
// smoothing, the staple rules, the finisher device converter and the smoothing status fields.
#include <string>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vantoro2_items.h"
#include "settingslib/models/vantoro/vantoro2fo.h"

namespace {

using namespace modeltest;

class Vantoro2FO : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::Vantoro2FODriverName(3), "6.9.0.12", Vantoro2FOItems);
    StartItems();
  }
};

TEST_F(Vantoro2FO, RegistrationsAndMembers) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kVantoro2ModelCount; ++n)
    cases.push_back({catalogue::Vantoro2FODriverName(n), "6.9.0.12", typeid(CQvDdmVantoro2FO), 1022,
                     catalogue::kVantoro2FOFirstModelId + n, kKindPrinter});
  cases.push_back({catalogue::Vantoro2FODriverName(0), "6.9.0.11"});
  RunRegistrationCases(cases, Vantoro2FOItems);
  Install(catalogue::Vantoro2FODriverName(3), "6.9.0.12", Vantoro2FOItems);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 193u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 3, converters.end()),
            (std::vector<std::string>{"AC_Staple", "AC_TextSmoothing", "AC_LineSmoothing"}));
  const std::vector<std::string> rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 155u);
  EXPECT_EQ(rules[rules.size() - 11], "CSR_PAPERSIZEtoSTAPLEPOSITION");
  EXPECT_EQ(rules.back(), "CSR_STAPLEPOSITIONtoPUNCHPOSITION");
  EXPECT_EQ(Names(h->object->deviceConverters).back(), "DEVAC_Finisher");
  RunMarginCases({{"a4", {500, 500, 500, 500}, 1}, {"JENVCHOU4", {450, 0, 450, 0}, 0}, {"User21", {0, 0, 0, 0}, 0}});
}

// Staple positions by the turn of the sheet; the four-point positions with the finisher of type 4 only, each
// with one oriented form.
TEST_F(Vantoro2FO, StaplesAndSmoothing) {
  RunSettings(
      {
          {"Staple:TopQuad", {{807, 4}, {794, 1}}, 1, {{326, 2313}, {342, 0}}},
          {"Staple:TopQuad", {{807, 4}, {794, 1}, {7, 2}}, 1, {{326, 2827}}},
          {"Staple:TopQuad", {}, 0},
          {"Staple:LeftQuadPORT", {{807, 4}, {794, 1}, {7, 2}}, 1, {{326, 2827}, {7, 1}}},
          {"Staple:LeftQuadLAND", {{807, 4}, {794, 1}}, 0},
          {"Staple:BottomQuadLAND", {{807, 4}, {794, 1}}, 1, {{326, 3084}, {7, 2}}},
          {"Staple:topleft", {{7, 2}}, 1, {{326, 774}}},
          {"Staple:UpperLeft", {{807, 0}, {1058, 0}}, 0},
          {"Staple:None", {{807, 0}, {1058, 0}, {326, 771}}, 1, {{326, 0}}},
          {"Staple:UpperLeft", {{807, kAbsent}}, 1, {{326, 259}}},
          {"Staple:LeftQuad", {{807, kAbsent}}, 0},
          {"Staple:UpperLeftLAND", {{295, 2}}, 1, {{326, 259}, {7, 2}}},
          {"Staple:BottomDouble", {}, 1, {{326, 514}}},
          {"Staple:MixSize2", {}, 1, {{326, 1799}, {342, 1}}},
          {"TextSmoothing:yes", {}, 1, {{475, 1}}},
          {"TextSmoothing:On", {}, 0},
          {"LineSmoothing:No", {{478, 1}}, 1, {{478, 0}}},
      },
      kWorkingOnly);
}

// The staple converter looks its targets up; an unknown word then reads nothing more, the finisher being a
// condition of the words that name a position.
TEST_F(Vantoro2FO, StapleLooksItsTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {{"AC_Staple", 1006, {326, 342, 7, 4097}}});
  Close();
}

// After the targets a matched word asks the finisher once (any finisher, or type 4 for a four-point word); then
// a plain position word reads the pages per sheet, then the orientation; a LAND or PORT form, the four-point ones
// too, names its orientation and reads the pages alone; the other words read neither, an unknown one nothing.
TEST_F(Vantoro2FO, PositionWordsReadTheSheetAsTheirCodeNeeds) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> items = {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, 4}, {295, 8}};
  const std::vector<Item> noFinisher = {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, 0}, {295, 8}};
  const std::vector<DWORD> s = {326, 342, 7, 4097};
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "UpperLeft", items, 1, Joined({s, {807, 295, 7}, s, s})},
      {"AC_Staple", 1006, "UpperLeftLAND", items, 1, Joined({s, {807, 295}, s, s})},
      {"AC_Staple", 1006, "TopLeft", items, 1, Joined({s, {807}, s, s})},
      {"AC_Staple", 1006, "MixSize", items, 1, Joined({s, {807}, s, s})},
      {"AC_Staple", 1006, "LeftQuad", items, 1, Joined({s, {807, 295, 7}, s, s})},
      {"AC_Staple", 1006, "TopQuadLAND", items, 1, Joined({s, {807, 295}, s, s})},
      {"AC_Staple", 1006, "Nope", items, 0, s},
      {"AC_Staple", 1006, "None", items, 1, Joined({s, s, s})},
      {"AC_Staple", 1006, "UpperLeft", noFinisher, 0, Joined({s, {807}})},
      {"AC_Staple", 1006, "LeftQuad", noFinisher, 0, Joined({s, {807}})},
  });
  Close();
}

TEST_F(Vantoro2FO, StapleRules) {
  RunRules({
      {"Copies:1", {{326, 2827}, {266, 12}}, ""},
      {"Copies:1", {{8, 8}, {326, 2827}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 2313}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{8, 290}, {326, 3084}, {266, 12}}, ""},
      {"Copies:1", {{326, 2827}, {266, 23}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 0}, {266, 23}}, ""},
      {"Copies:1", {{326, 2827}, {266, 12}, {267, 1}}, ""},
      {"Copies:1", {{326, 2827}, {266, 12}, {267, 2}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 3084}, {266, 12}, {267, 2}}, ""},
      {"Copies:1", {{326, 3084}, {266, 12}, {16, 3}}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 2827}, {266, 12}, {344, 771}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{326, 259}, {266, 12}, {344, 771}}, ""},
      {"Copies:1", {{326, 3084}, {266, 12}, {344, 257}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", {{8, 12}, {804, 1}, {326, 774}, {266, 12}, {344, 257}, {445, 2}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{8, 3}, {326, 774}, {266, 12}, {344, 514}, {445, 1}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{8, 3}, {326, 774}, {266, 12}, {344, 514}, {445, 1}, {7, 2}}, ""},
      {"Copies:1", {{326, 2827}, {266, 12}, {497, 1}}, ""},
      {"Copies:1", {{265, 4}, {388, 84}, {444, 1}}, ""},
      {"Copies:1", {{265, 4}, {388, 96}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
  });
}

// The staple rules try the four-point positions among the positions of their own side or edge, the bin rule's
// default follows the staple position read once, and the hole rule reads the number of holes once.
TEST_F(Vantoro2FO, StapleRulesReadInTheirOrder) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> eightMargins(8, 267);
  const std::vector<DWORD> marginAndStaple = {267, 326};
  RunRuleReads(*h->object,
               {
                   // Side 5: after sides 4 and 1, its fourth row is the four-point one.
                   {"CSR_MARGINSIDEtoSTAPLEPOSITION", {{267, 5}, {326, 2313}}, 1,
                    Joined({{267, 326, 267, 326, 326, 326}, eightMargins, marginAndStaple, marginAndStaple,
                         marginAndStaple, marginAndStaple})},
                   {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 2}, {326, 2313}}, 0, {16, 326, 16, 326, 16, 326, 16, 326}},
                   {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 3}, {326, 2827}}, 0,
                    {16, 326, 16, 16, 16, 16, 16, 326, 16, 326, 16, 326}},
                   // Punch edge 0x0101 after the eight rows of 0x0303; its sixth row is 0x0B0B.
                   {"CSR_STAPLEPOSITIONtoPUNCHPOSITION", {{344, 257}, {326, 2827}}, 0,
                    Joined({{344, 326}, std::vector<DWORD>(8, 344), {344, 326, 344, 326, 344, 326, 344, 326, 344, 326,
                                                                  344, 326}})},
                   {"CSR_OUTBINtoSTAPLEPOSITION", {{326, 0}, {266, 1}}, 1,
                    Joined({{326, 266, 326}, std::vector<DWORD>(16, 326)})},
                   {"CSR_OUTBINtoSTAPLEPOSITION", {{326, 2827}, {266, 1}}, 0,
                    Joined({{326, 266, 326}, std::vector<DWORD>(12, 326), {326, 266, 326, 326, 326}})},
                   {"CSR_STAPLEto3PUNCH", {{8, 9}, {262, 267}, {344, 771}, {326, 2827}, {445, 0}}, 0,
                    {8, 262, 344, 326, 445, 262, 8, 262, 8, 262, 8, 262, 344, 326}},
               });
  CConstraintRule* holes = RuleNamed(*h->object, "CSR_STAPLEto3PUNCH");
  ASSERT_NE(holes, nullptr);
  ExpectCallReads("CSR_STAPLEto3PUNCH", [&](CAttrSet* set) { return holes->Check(set); }, {},
                  {.items = {{8, 9}, {262, 267}, {344, 771}, {326, 2827}, {445, 1}, {7, 1}, {295, 1}},
                   .answer = 0,
                   .first = std::vector<DWORD>{8, 262, 344, 326, 445, 295, 7, 262}});
}

// The stacker's paper-type rules read the finisher's type once, after their inputs (and the cover check),
// whatever the type.
TEST_F(Vantoro2FO, StackerTypeRulesReadTheFinisherOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> covers = {{404, 1}, {405, 0}, {406, 0}, {407, 4}, {408, 1}, {409, 1}};
  std::vector<Item> coverItems = {{388, 1}, {444, 1}, {807, 0}};
  coverItems.insert(coverItems.end(), covers.begin(), covers.end());
  const std::vector<DWORD> coverReads = {388, 444, 404, 405, 406, 407, 408, 409, 807};
  RunRuleReads(*h->object, {
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 1}, {444, 1}, {807, 0}}, 1, {265, 388, 444, 807}},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 1}, {444, 1}, {807, 0}}, 1, {265, 4102, 444, 807}},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", coverItems, 1, coverReads},
  });
  Close();
}

// The finisher device converter looks its targets up once and asks the finisher's type once, then runs its
// steps, the four-point position last: the type's reads and the index tab's (a lookup, its step, and two reads
// for each step's write through the targets).
TEST_F(Vantoro2FO, FinisherConverterAsksTheFinisherOnce) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* finisher = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
  ASSERT_NE(finisher, nullptr);
  const std::vector<ReadTally> tallies = {{"finisher type", {807}}, {"index tab", {447}}};
  auto items = [](LONG type) {
    return std::vector<Item>{{266, 12}, {444, 1}, {326, 0x0B0B}, {344, 0},  {4112, 0}, {4097, 0}, {331, 1},
                             {407, 1},  {408, 1}, {409, 1},      {4116, 0}, {447, 2},  {807, type}, {770, 1}};
  };
  auto call = [&](CAttrSet* set) { return finisher->Convert(0, "", set); };
  ExpectCallReads("type 4", call, tallies, {.items = items(4), .answer = 1, .counts = {1, 1}, .after = {{326, 0x0B0B}}});
  ExpectCallReads("type 16", call, tallies, {.items = items(16), .answer = 1, .counts = {1, 4}, .after = {{326, 0}}});
  ExpectCallReads("none", call, tallies,
                  {.items = items(0), .answer = 1, .counts = {1, 4}, .after = {{326, 0}, {266, 1}, {331, 1}}});
  Close();
}

TEST_F(Vantoro2FO, FinisherAndStatus) {
  RunOptionCases({
      {"four-point staple with finisher 16", {{326, 3084}}, 1, {{326, 0}}},
      {"four-point staple with finisher 4", {{807, 4}, {794, 1}, {326, 3084}}, 1, {{326, 3084}}},
      {"two-point staple with finisher 16", {{326, 771}}, 1, {{326, 771}}},
  });
  RunStatusFields({
      {{{475, 1}}, 192, 1}, {{{478, 0}}, 1068, 2}, {{{475, 5}}, 192, 0}, {{{447, 1}}, 350, 4},
  });
}

}  // namespace
