// CQvDdmUlmarte: the constraint rules seen through the trace, rules alone over sets of a few items, and the rule
// helpers' masks by the effective paper size.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/ulmarte_items.h"

namespace {

using namespace modeltest;

class UlmarteRules : public UlmarteTest {};

// Trays, output sizes and bins by the effective paper size (the output size, or the paper size at its own
// size), and paper types that the small sizes need.
TEST_F(UlmarteRules, PaperSizesTraysAndBins) {
  RunRules({
      {"Copies:1", {{8, 70}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 70}, {265, 4}}, ""},
      {"Copies:1", {{8, 70}, {262, 9}, {265, 1}}, ""},
      {"Copies:1", {{8, 9}, {262, 70}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 9}, {265, 11}, {810, 1}}, ""},
      {"Copies:1", {{8, 8}, {265, 11}, {810, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 8}, {265, 7}}, ""},
      {"Copies:1", {{8, 264}, {265, 11}, {810, 1}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {481, 0}, {389, 1}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {388, 3}, {481, 1}, {389, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{8, 70}, {265, 4}, {404, 1}, {407, 1}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"Copies:1", {{8, 70}, {265, 4}, {404, 0}, {407, 1}}, ""},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 1}, {406, 1}, {409, 2}, {415, 3}}, "PAPERSIZEtoINSERTSHEETTRAY"},
      {"Copies:1", {{8, 270}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {262, 8}, {8194, 0}}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"Copies:1", {{8, 270}, {262, 8}, {8194, 1}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 9}, {262, 281}, {265, 4}, {16, 3}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 20}, {265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 20}, {265, 4}, {388, 1}}, ""},
      {"Copies:1", {{8, 279}, {265, 4}, {388, 2}}, ""},
      {"Copies:1", {{8, 20}, {265, 4}, {388, 7}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 1}, {266, 23}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 1}, {266, 23}, {807, 10}}, ""},
      {"Copies:1", {{8, 82}, {265, 4}, {388, 1}, {266, 23}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
  });
}

// Special paper against the output destination, duplex, folding and punching, from "Tray5", by automatic
// selection, and as a cover or insert sheet from "Tray5".
TEST_F(UlmarteRules, PaperTypes) {
  RunRules({
      {"Copies:1", {{265, 4}, {388, 9}, {444, 14}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 9}, {444, 14}, {807, 10}}, ""},
      {"Copies:1", {{265, 4}, {388, 9}, {444, 13}}, ""},
      {"Copies:1", {{265, 7}, {4102, 3}, {444, 1}, {807, 7}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"Copies:1", {{405, 1}, {408, 4}, {388, 9}, {444, 14}}, "COVERtoOUTBINtoPAPERTYPE"},
      {"Copies:1", {{405, 1}, {408, 1}, {388, 9}, {444, 14}}, ""},
      {"Copies:1", {{265, 4}, {388, 2}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{265, 1}, {388, 2}, {16, 2}}, ""},
      {"Copies:1", {{265, 7}, {4102, 9}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 1}, {4097, 4}, {266, 21}, {18, 1}}, ""},
      {"Copies:1", {{265, 4}, {388, 1}, {4097, 2}, {266, 20}, {18, 1}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 12}, {4097, 4}, {266, 21}, {18, 1}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{265, 7}, {4102, 9}, {4097, 4}, {266, 21}, {18, 1}}, "FOLDINGtoAPSPAPERTYPE"},
      {"Copies:1", {{404, 1}, {407, 4}, {388, 9}, {4097, 5}, {4112, 2}, {266, 21}, {18, 1}}, "COVERBINtoFOLDING"},
      {"Copies:1", {{265, 4}, {388, 2}, {344, 771}, {266, 23}}, "PUNCHtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 2}, {344, 771}, {266, 23}, {807, 7}}, ""},
      {"Copies:1", {{265, 7}, {4102, 9}, {344, 771}, {266, 23}}, "PUNCHtoAPSPAPERTYPE"},
      {"Copies:1", {{404, 1}, {407, 4}, {388, 3}, {344, 771}, {266, 23}}, "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", {{265, 4}, {388, 3}, {326, 771}, {266, 12}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{265, 7}, {4102, 9}, {326, 771}, {266, 12}}, "OUTBINtoPAPERTYPEAPS"},
      {"Copies:1", {{405, 1}, {408, 4}, {388, 3}, {326, 771}, {266, 12}}, "COVERBINtoPAPERTYPE"},
      {"Copies:1", {{405, 1}, {408, 4}, {388, 3}, {326, 0}, {266, 12}}, ""},
  });
}

// Staple codes by size through the helpers' masks (finisher type 10's for type 10), punch codes by size and
// hole count, and folding by size.
TEST_F(UlmarteRules, StaplePunchAndFoldingBySize) {
  RunRules({
      {"Copies:1", {{326, 771}, {266, 12}}, ""},
      {"Copies:2", {{8, 11}, {326, 771}, {266, 12}, {807, 10}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:3", {{8, 11}, {326, 0}, {266, 12}, {807, 10}}, ""},
      {"Copies:4", {{8, 13}, {326, 257}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:5", {{8, 259}, {265, 4}, {326, 771}, {266, 12}}, ""},
      {"Copies:6", {{8, 259}, {265, 4}, {326, 771}, {266, 12}, {807, 10}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:7", {{8, 9}, {262, 8}, {326, 259}, {266, 12}, {807, 10}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:8", {{8, 9}, {262, 8}, {326, 260}, {266, 12}, {807, 10}}, ""},
      {"Copies:9", {{8, 9}, {262, 8}, {326, 259}, {266, 12}}, ""},
      {"Copies:10", {{8, 264}, {326, 257}, {266, 12}}, ""},
      {"Copies:11", {{8, 13}, {344, 771}, {445, 1}, {266, 23}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:12", {{8, 13}, {344, 771}, {445, 2}, {266, 23}}, ""},
      {"Copies:13", {{8, 259}, {265, 4}, {344, 257}, {445, 0}, {266, 23}}, ""},
      {"Copies:14", {{8, 259}, {265, 4}, {344, 257}, {445, 0}, {266, 23}, {807, 7}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:15", {{8, 287}, {344, 514}, {445, 1}, {266, 23}}, ""},
      {"Copies:16", {{8, 11}, {4097, 4}, {266, 21}, {18, 1}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:17", {{8, 9}, {4097, 2}, {266, 20}, {18, 1}}, ""},
      {"Copies:18", {{8, 8}, {4097, 2}, {266, 20}, {18, 1}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:19", {{8, 8}, {4097, 4}, {266, 21}, {18, 1}}, ""},
      {"Copies:20", {{8, 13}, {4097, 4}, {266, 21}, {18, 1}}, ""},
      {"Copies:21", {{8, 13}, {4097, 4}, {266, 12}, {18, 1}, {807, 7}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:22", {{8, 264}, {4097, 4}, {266, 21}, {18, 1}}, ""},
  });
}

// Trays of folding, saddle stitching, stapling and punching, OHP interleaving sheets, offset and print mode.
TEST_F(UlmarteRules, TraysOfFinishingAndInterleaving) {
  RunRules({
      {"Copies:1", {{4097, 4}, {266, 21}, {18, 1}, {265, 11}, {810, 1}}, "FOLDINGtoINPUTBIN"},
      {"Copies:1", {{497, 1}, {266, 23}, {265, 11}, {810, 1}}, "FOLDINGtoINPUTBIN"},
      {"Copies:1", {{4097, 4}, {266, 21}, {18, 1}, {265, 261}}, ""},
      {"Copies:1", {{4097, 5}, {4112, 2}, {266, 21}, {18, 1}, {404, 1}, {407, 11}, {810, 1}},
       "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", {{4097, 5}, {4112, 2}, {266, 21}, {18, 1}, {404, 1}, {407, 257}}, ""},
      {"Copies:1", {{265, 11}, {810, 1}, {326, 257}, {266, 12}}, "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{265, 11}, {810, 1}, {326, 771}, {266, 12}}, ""},
      {"Copies:1", {{265, 261}, {326, 257}, {266, 12}}, ""},
      {"Copies:1", {{404, 1}, {407, 11}, {810, 1}, {344, 514}, {266, 23}}, "FRONTCOVERTRAYtoPUNCHPOSITION"},
      {"Copies:1", {{406, 1}, {409, 11}, {810, 1}, {415, 3}, {326, 514}, {266, 12}}, "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"Copies:1", {{481, 1}, {265, 3}, {389, 3}, {388, 3}}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 1}, {265, 7}, {389, 7}, {4102, 3}}, ""},
      {"Copies:1", {{481, 1}, {265, 3}, {389, 1}, {388, 3}, {331, 1}}, "OFFSETCATCHtoOHPINSERTSHEET"},
      {"Copies:1", {{271, 264}, {443, 4}}, "PRINTMODEtoRESOLUTION"},
      {"Copies:1", {{271, 257}, {443, 4}}, ""},
  });
}

// Rules alone over sets of a few items: absent inputs refuse, absent conditions take the not-0 side.
TEST_F(UlmarteRules, RulesAlone) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 9}}, 0},
      {"CSR_DUPLEXtoPAPERTYPE", {{388, 0}, {4102, 48}, {265, 7}}, 0},
      {"CSR_OFFSETUNITtoOHPINSERTSHEET", {{4121, 2}, {481, 1}}, 0},
      {"CSR_OFFSETUNITtoOHPINSERTSHEET", {{4121, 2}, {481, 0}}, 1},
      {"CSR_FOLDINGtoINPUTBIN", {{265, 11}}, 0},
      {"CSR_FOLDINGtoINPUTBIN", {{265, 11}, {4097, 0}, {497, 0}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 30}, {265, 7}, {4102, 2}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 28}, {265, 4}, {388, 9}, {4102, 1}}, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 771}}, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 1799}}, 1},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 999}, {8, 9}, {262, 267}}, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 771}, {8, 11}, {262, 267}, {807, 16}}, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 771}, {8, 11}, {262, 9}, {807, 16}}, 1},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 16}, {8, 13}, {262, 267}, {807, 10}}, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 9}, {444, 14}}, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 9}, {444, 14}, {807, 16}}, 0},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 9}, {404, 0}, {405, 0}, {406, 0}}, 1},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 9}, {407, 4}}, 0},
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 267}, {8, 11}, {4097, 0}}, 1},
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 267}, {8, 9}, {4097, 7}}, 0},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 43}, {266, 23}}, 1},
  });
}

// The finisher type (807) is read only when the rows before its own did not match, and once for the condition
// "7 or 16" of the output-selection and output-bin rules.
TEST_F(UlmarteRules, FinisherTypeReadAfterTheCommonRows) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* rule;
    std::vector<Item> items;
    int answer, kindReads;
  } cases[] = {
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 9}, {8, 9}, {4097, 4}, {807, 16}}, 1, 0},
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 13}, {8, 9}, {4097, 4}, {807, 16}}, 1, 1},
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 13}, {8, 9}, {4097, 4}, {807, 10}}, 0, 1},
      {"CSR_PUNCHtoPAPERTYPE", {{265, 4}, {388, 9}, {344, 771}, {807, 16}}, 0, 0},
      {"CSR_PUNCHtoPAPERTYPE", {{265, 4}, {388, 2}, {344, 771}, {807, 16}}, 0, 1},
      {"CSR_PUNCHtoAPSPAPERTYPE", {{265, 7}, {4102, 3}, {344, 771}, {807, 16}}, 0, 0},
      {"CSR_PUNCHtoAPSPAPERTYPE", {{265, 7}, {4102, 2}, {344, 771}, {807, 10}}, 1, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 9}, {444, 1}, {807, 16}}, 0, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 3}, {444, 14}, {807, 10}}, 1, 1},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{388, 9}, {444, 1}, {404, 1}, {407, 4}, {807, 16}}, 0, 1},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 70}, {8, 9}, {266, 12}, {807, 16}}, 0, 1},
  };
  for (const auto& c : cases) {
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    ExpectCallReads(c.rule, [&](CAttrSet* set) { return rule->Check(set); }, {{"807", {807}}},
                    {c.items, c.answer, {c.kindReads}});
  }
  Close();
}

// The paper-type rule reads the output size (the paper size only for "SameAsPaperSize"), then the source once
// and the type it names.
TEST_F(UlmarteRules, PaperTypeRuleReadsTheSourceOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSIZEtoPAPETYPE");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(ReadsOf({{262, 20}, {8, 9}, {265, 4}, {388, 1}}, [&](CAttrSet* set) { return rule->Check(set); }),
            (std::vector<DWORD>{262, 265, 388}));
  EXPECT_EQ(ReadsOf({{262, 267}, {8, 20}, {265, 1}, {4102, 2}}, [&](CAttrSet* set) { return rule->Check(set); }),
            (std::vector<DWORD>{262, 8, 265, 4102}));
  Close();
}

// ---- the rule helpers

class UlmarteHelpers : public UlmarteTest {
 protected:
  void SetUp() override {
    UlmarteTest::SetUp();
    StartItems();
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(UlmarteObject(), nullptr);
  }
  std::unique_ptr<CAttrSet> Set(const std::vector<Item>& items) {
    auto set = std::make_unique<CAttrSet>(true);
    for (const Item& i : items) set->Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    return set;
  }
};

// The masks by effective size, the same with or without a scratch rule.
TEST_F(UlmarteHelpers, PositionMasksByEffectiveSize) {
  using Slot = int (CQvDdmKetrov::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int, int, int);
  const Slot staple = &CQvDdmKetrov::LO_CSR_PAPERSIZEtoSTAPLEPOSITION;
  const Slot stapleA = &CQvDdmKetrov::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A;
  const Slot punch = &CQvDdmKetrov::LO_CSR_PAPERSIZEtoPUNCHPOSITION;
  // Each table with a scratch rule, then without one.
  const auto run = [&](Slot slot, const std::vector<HookAnswerCase>& cases) {
    RunHookAnswers(cases, [&](CAttrSet* set) {
      return (UlmarteObject()->*slot)(set, std::make_unique<CConstraintRule>(*h->object, ""), 0, 0, 0);
    });
    RunHookAnswers(cases, [&](CAttrSet* set) { return (UlmarteObject()->*slot)(set, nullptr, 0, 0, 0); });
  };
  run(staple, {
      {{{8, 8}, {262, 9}}, 35},  // output A4 on A3
      {{{8, 11}, {262, 267}}, 0},  // A5 at its size
      {{{8, 258}, {262, 267}}, 33},  // 16KAI
      {{{8, 264}, {262, 267}}, 35},  // a user size at its size
      {{{8, 259}, {262, 267}, {807, 16}}, 3},  // 8X10, finisher 16
      {{{8, 259}, {262, 267}, {807, 7}}, 1},  // 8X10, finisher 7
      {{{8, 9}, {262, 259}}, 1},  // 8X10 output, no finisher type
      {{{8, 9}, {262, 260}, {807, 16}}, 0},  // 12X18, finisher 16
      {{{8, 9}}, 0},  // output size missing
  });
  run(stapleA, {
      {{{8, 258}, {262, 267}}, 1},  // 16KAI, finisher 10
      {{{8, 281}, {262, 267}}, 0},  // A4Cover, finisher 10
      {{{8, 259}, {262, 267}, {807, 16}}, 0},  // 8X10, finisher 10
      {{{8, 264}, {262, 267}}, 35},  // a user size, finisher 10
  });
  run(punch, {
      {{{8, 13}, {262, 267}, {445, 0}}, 1},  // B5 with two holes
      {{{8, 13}, {262, 267}, {445, 2}}, 1},  // B5 with three holes
      {{{8, 13}, {262, 267}, {445, 1}}, 0},  // B5 with four holes
      {{{8, 290}, {262, 267}, {445, 2}}, 3},  // a user size with three holes
      {{{8, 259}, {262, 267}, {445, 2}, {807, 16}}, 1},  // 8X10 with three holes, finisher 16
      {{{8, 259}, {262, 267}, {445, 0}, {807, 16}}, 3},  // 8X10 with two holes, finisher 16
      {{{8, 259}, {262, 267}, {445, 0}}, 1},  // 8X10 with two holes
      {{{8, 259}, {262, 267}, {445, 1}, {807, 16}}, 0},  // 8X10 with four holes
      {{{8, 9}, {262, 267}, {445, 5}}, 0},  // a hole count no column names
  });
}

}  // namespace
