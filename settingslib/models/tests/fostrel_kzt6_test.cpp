// The later driver versions of the Fostrel printers, CQvDdmFostrelKZT6 and CQvDdmFostrelKZT6PL, installed
// through their registrations: member lists, the resolution and screen settings, and their rules.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/fostrel_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

using FostrelKZT6 = FostrelTest<CQvDdmFostrelKZT6>;
using FostrelKZT6PL = FostrelTest<CQvDdmFostrelKZT6PL>;

// Starting state for the folding cases. With these values 4097 at 4 is refused by
// PAPERTYPEtoFOLDING for source 4 with type 388 at 1, while the same state with 4097 at 5 passes,
// so a case only has to name what it changes.
const std::vector<Item> kFolded = {{807, 3}, {794, 1}, {771, 1}, {266, 21}, {262, 9}, {4097, 4}};

TEST_F(FostrelKZT6, MemberListsAndPaperTypeRules) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(Model(), nullptr);
  const auto rules = Names(h->object->rules);
  // With 107 rules the indices 105 and 106 are the last two, so the checks below pin the end of
  // the list. The set comparison fails if a rule is listed twice.
  ASSERT_EQ(rules.size(), 107u);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules[105], "CSR_PAPERTYPEtoFOLDING");
  EXPECT_EQ(rules[106], "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(Names(h->object->converters).size(), 157u);
  Close();
  // Papers 19 and 20 go with the codes 300 and 301 below (281 plus the number). Both have the same
  // size, so the refusal of 300 and the pass of 301 come from the code, not from the measurements.
  AddUserPaper(19, 2100, 2970);
  AddUserPaper(20, 2100, 2970);
  // The last string names the rule expected to refuse, and an empty one means the setting passes.
  // Paper 9 with output size 278 is refused although paper 9 alone passes, so the output size
  // counts on its own.
  RunRules({
      {"Copies:1", With(kFolded, {{265, 4}, {388, 1}}), "PAPERTYPEtoFOLDING"},
      {"Copies:1", With(kFolded, {{265, 4}, {388, 1}, {4097, 5}}), ""},
      {"Copies:1", With(kFolded, {{265, 1}, {4102, 1}}), ""},
      {"Copies:1", With(kFolded, {{4102, 9}}), "PAPERTYPEtoFOLDING"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 2}}, ""},
      {"Copies:1", {{8, 9}, {262, 278}, {265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 300}, {265, 4}, {388, 3}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 301}, {265, 4}, {388, 3}}, ""},
      {"Copies:1", {{8, 256}, {555, 2100}, {556, 2970}, {265, 4}, {388, 3}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 9}, {265, 4}, {388, 3}}, ""},
  });
}

// The paper-type rule reads the paper size and the output size, both, then the source and the type it names.
TEST_F(FostrelKZT6, PaperTypeRuleReadsBothSizesFirst) {
  ASSERT_NE(Open(), nullptr);
  // Source 7 leads to type item 4102 and source 4 to 388; the other type item has a value too but
  // must not be read. Item 262 is read even where paper 43 comes first.
  const std::vector<RuleReadsCase> cases = {
      {{{8, 43}, {262, 267}, {265, 7}, {388, 1}, {4102, 0}}, 0, {8, 262, 265, 4102}},
      {{{8, 9}, {262, 278}, {265, 4}, {388, 0}, {4102, 2}}, 0, {8, 262, 265, 388}},
  };
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", cases);
  Close();
}

TEST_F(FostrelKZT6PL, MemberLists) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(Model(), nullptr);
  // The count of one guards against a second AC_Res elsewhere in the list; index 156 is the third
  // place from the end of 159.
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 159u);
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_Res"), 1);
  EXPECT_EQ(converters[156], "AC_Res");
  const auto rules = Names(h->object->rules);
  // The folding rule sits at 104 here, one place earlier than in the class tested above, and the
  // last index is 108.
  ASSERT_EQ(rules.size(), 109u);
  EXPECT_EQ(rules[104], "CSR_PAPERTYPEtoFOLDING");
  EXPECT_EQ(rules[106], "CSR_DUPLEXtoOUTPAPER");
  EXPECT_EQ(rules.back(), "CSR_RESOLUTIONtoPAPERSIZE");
  const auto deviceRules = Names(h->object->deviceRules);
  ASSERT_EQ(deviceRules.size(), 8u);
  EXPECT_EQ(deviceRules[6], "DEVCSR_JobOwnerName");
  EXPECT_EQ(deviceRules[7], "DEVCSR_JobOwnerNameUser");
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);
}

TEST_F(FostrelKZT6PL, ResolutionScreenAndDashedLines) {
  // A case gives the setting, the items it starts from, the answer and the items afterwards;
  // refused settings list no items. Res:1200 puts 443 at 4 and Res:auto brings it back to 0 with
  // 600 in both 20 and 21. Without item 443 even Res:600 is refused.
  RunSettings(
      {
          {"Res:1200", {{271, 257}}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
          {"Res:auto", {{20, 1200}, {21, 1200}, {443, 4}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
          {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
          {"Res:2400", {}, 0},
          {"Res:600", {{443, kAbsent}}, 0},
          {"DashedLineCycle:5", {}, 1, {{4114, 24}}},
          {"DashedLineCycle:Normal", {{4114, 15}}, 1, {{4114, 0}}},
          {"DashedLineCycle:6", {}, 0},
          {"Screen:resolution", {}, 1, {{511, 1}}},
          {"Screen:Depth", {{511, 1}}, 1, {{511, 0}}},
      });
}

TEST_F(FostrelKZT6PL, DuplexPrintModeAndResolutionRules) {
  // Papers 6 and 7 are the codes 287 and 288 below: duplex is refused for 1000 x 1200 and allowed
  // for 1000 x 1500. The RESOLUTIONtoPAPERSIZE cases keep 271 at 257, because 264 with 443 at 4 is
  // already refused by the print mode rule.
  AddUserPaper(6, 1000, 1200);
  AddUserPaper(7, 1000, 1500);
  RunRules({
      {"Copies:1", {{8, 256}, {555, 2100}, {556, 2970}, {16, 2}}, ""},
      {"Copies:1", {{8, 256}, {555, 2100}, {556, 4330}, {265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 256}, {555, 2100}, {556, 4330}, {265, 4}, {16, 1}}, ""},
      {"Copies:1", {{8, 287}, {265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 288}, {265, 4}, {16, 2}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {16, 3}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{271, 264}, {443, 4}, {20, 1200}, {21, 1200}}, "PRINTMODEtoRESOLUTION"},
      {"Copies:1", {{271, 257}, {443, 4}, {20, 1200}, {21, 1200}}, ""},
      {"Copies:1", {{271, 264}, {443, 3}}, ""},
      {"Copies:1", {{271, 257}, {443, 4}, {8, 66}, {262, 9}}, "RESOLUTIONtoPAPERSIZE"},
      {"Copies:1", {{271, 257}, {443, 4}, {8, 8}, {262, 9}}, ""},
  });
}

TEST_F(FostrelKZT6PL, JobOwnerDeviceRules) {
  // Each passing case changes one thing from the refused first one: 1108, 812, the name in 1025 or
  // the pop-up in 1068. The users' owner has its own items 1082, 1069 and 1054. In the last case
  // the missing 1108 is enough for a refusal, with no owner mode set.
  RunOptionCases({
      {"administrator's owner by name, none given", {{1031, 7}, {1068, 0}}, 0, {}, "JobOwnerName"},
      {"with the default account type", {{1031, 7}, {1068, 0}, {1108, 1}}, 1},
      {"with the user prompt", {{1031, 7}, {1068, 0}, {812, 2}}, 1},
      {"with a name", {{1031, 7}, {1068, 0}}, 1, {}, "", {{1025, "owner"}}},
      {"with the pop-up", {{1031, 7}, {1068, 1}}, 1},
      {"users' owner by name, none given", {{1082, 7}, {1069, 0}}, 0, {}, "JobOwnerNameUser"},
      {"users' owner with a name", {{1082, 7}, {1069, 0}}, 1, {}, "", {{1054, "user"}}},
      {"no account type item", {{1108, kAbsent}}, 0, {}, "JobOwnerName"},
  });
}

}  // namespace
