// The constraint rules of the Vantoro2 printer, seen through the trace: paper sizes, trays and output; staple
// and punch; folding and tab printing; OHP insert sheets and paper types by output.
#include <algorithm>
#include <utility>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vantoro2_items.h"

namespace {

using namespace modeltest;

using Vantoro2Rules = Vantoro2Test;

TEST_F(Vantoro2Rules, PaperSizesTraysAndOutput) {
  RunRules({
      {"Copies:1", {{8, 66}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 66}, {262, 8}, {8194, 1}}, ""},
      {"Copies:1", {{8, 270}, {262, 8}}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"Copies:1", {{8, 30}, {810, 5}, {4102, 1}}, ""},
      {"Copies:1", {{8, 30}, {4102, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 30}, {265, 283}, {810, 5}, {4102, 1}}, ""},
      {"Copies:1", {{8, 30}, {265, 11}, {810, 1}, {4102, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 259}, {265, 1}}, ""},
      {"Copies:1", {{262, 260}, {265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 70}, {265, 4}, {404, 1}, {407, 7}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {404, 1}, {407, 1}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"Copies:1", {{8, 286}, {265, 4}, {406, 1}, {409, 283}, {415, 2}}, ""},
      {"Copies:1", {{8, 286}, {265, 4}, {405, 1}, {408, 11}}, "PAPERSIZEtoBACKCOVERTRAY"},
      {"Copies:1", {{8, 70}, {265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      // The paper type of automatic selection, unless the first sheet that is on comes from the bypass.
      {"Copies:1", {{8, 43}, {265, 283}, {810, 5}, {4102, 18}}, ""},
      {"Copies:1", {{8, 43}, {265, 283}, {810, 5}, {4102, 18}, {404, 1}, {407, 4}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 43}, {265, 283}, {810, 5}, {4102, 18}, {404, 1}, {407, 283}, {405, 1}, {408, 4}}, ""},
      {"Copies:1", {{8, 13}, {266, 21}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {266, 21}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:1", {{8, 70}, {265, 4}, {266, 21}, {807, 3}}, ""},
      {"Copies:1", {{265, 4}, {388, 1}, {16, 2}}, ""},
      {"Copies:1", {{4102, 26}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 68}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{271, 776}, {443, 4}}, "PRINTMODEtoRESOLUTION"},
  });
}

TEST_F(Vantoro2Rules, StapleAndPunch) {
  RunRules({
      {"Copies:1", {{265, 2}, {326, 260}, {266, 12}}, ""},
      {"Copies:1", {{265, 2}, {326, 257}, {266, 12}}, "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{406, 1}, {409, 257}, {415, 2}, {326, 514}, {266, 12}}, "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"Copies:1", {{8, 13}, {326, 771}, {266, 12}}, ""},
      {"Copies:1", {{8, 13}, {326, 257}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{8, 13}, {326, 516}, {266, 12}}, ""},
      {"Copies:1", {{262, 260}, {265, 1}, {326, 1028}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{8, 295}, {326, 514}, {266, 12}}, ""},  // a user paper
      {"Copies:1", {{344, 1542}, {343, 1}, {498, 1}, {444, 3}, {266, 12}}, ""},
      {"Copies:1", {{344, 257}, {266, 12}}, ""},
      {"Copies:1", {{8, 13}, {344, 257}, {266, 12}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{8, 13}, {344, 1028}, {266, 12}}, ""},
      {"Copies:1", {{344, 12}, {266, 12}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{4102, 26}, {344, 771}, {266, 12}}, "PUNCHtoAPSPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 6}, {344, 771}, {266, 12}}, "PUNCHtoPAPERTYPE"},
      {"Copies:1", {{265, 1}, {388, 6}, {344, 771}, {266, 12}}, ""},
      {"Copies:1", {{265, 1}, {388, 6}, {344, 771}, {266, 12}, {405, 1}, {408, 4}}, "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", {{265, 257}, {344, 514}, {266, 12}}, "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{404, 1}, {407, 11}, {344, 257}, {266, 12}}, "FRONTCOVERTRAYtoPUNCHPOSITION"},
      {"Copies:1", {{404, 0}, {407, 11}, {344, 257}, {266, 12}}, ""},
  });
}

TEST_F(Vantoro2Rules, FoldingAndZFolding) {
  RunRules({
      {"Copies:1", {{18, 1}, {8, 13}, {4097, 4}, {266, 21}}, ""},
      {"Copies:1", {{18, 1}, {262, 283}, {4097, 4}, {266, 21}}, ""},
      // Without the finisher's bins by size (807 not 16) the folding judges the size.
      {"Copies:1", {{18, 1}, {807, 0}, {1058, 1}, {8, 13}, {4097, 2}, {266, 20}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:1", {{18, 1}, {807, 0}, {1058, 1}, {262, 11}, {4097, 4}, {266, 21}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:1", {{18, 1}, {807, 0}, {1058, 1}, {262, 8}, {4097, 4}, {266, 21}}, ""},
      {"Copies:1", {{18, 1}, {8, 290}, {4097, 3}, {266, 20}}, ""},
      {"Copies:1", {{18, 1}, {265, 4}, {388, 84}, {4097, 4}, {266, 21}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{18, 1}, {265, 4}, {388, 84}}, ""},
      {"Copies:1", {{18, 1}, {265, 4}, {388, 24}, {4097, 4}, {266, 21}}, ""},
      {"Copies:1", {{18, 1}, {265, 4}, {388, 24}, {4097, 3}, {266, 20}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{18, 1}, {265, 4}, {388, 56}, {4097, 2}, {266, 20}}, ""},
      {"Copies:1", {{18, 1}, {4102, 26}, {4097, 4}, {266, 21}}, "FOLDINGtoAPSPAPERTYPE"},
      {"Copies:1", {{18, 1}, {404, 1}, {407, 4}, {388, 59}, {4097, 5}, {4112, 1}, {266, 21}}, "COVERBINtoFOLDING"},
      {"Copies:1", {{18, 1}, {404, 1}, {407, 3}, {388, 59}, {4097, 5}, {4112, 1}, {266, 21}}, ""},
      {"Copies:1", {{18, 1}, {265, 2}, {4097, 4}, {266, 21}}, "FOLDINGtoINPUTBIN"},
      {"Copies:1", {{18, 1}, {265, 283}, {810, 5}, {4097, 4}, {266, 21}}, ""},
      {"Copies:1", {{18, 1}, {265, 257}, {497, 1}, {266, 23}}, "FOLDINGtoINPUTBIN"},
      {"Copies:1", {{18, 1}, {4097, 4}, {266, 12}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{18, 1}, {497, 1}, {266, 23}}, ""},
      {"Copies:1", {{18, 1}, {497, 1}, {266, 12}}, ""},
      {"Copies:1", {{18, 1}, {497, 1}, {266, 1}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{18, 1}, {4102, 26}, {497, 1}, {266, 23}}, "Z_FOLDINGtoAPSPAPERTYPE"},
      {"Copies:1", {{18, 1}, {265, 4}, {388, 56}, {497, 1}, {266, 23}}, ""},
      {"Copies:1", {{18, 1}, {265, 4}, {388, 1}, {497, 1}, {266, 23}}, "Z_FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{18, 1}, {406, 1}, {409, 4}, {415, 2}, {388, 26}, {497, 1}, {266, 23}}, "COVERBINtoZ_FOLDING"},
  });
}

TEST_F(Vantoro2Rules, TabPrinting) {
  RunRules({
      {"Copies:1", {{4120, 1}, {4102, 54}, {18, 1}}, ""},
      {"Copies:1", {{4120, 1}, {4102, 54}, {18, 1}, {295, 2}}, "TABPRINTtoNUP"},
      {"Copies:1", {{4120, 1}, {4102, 9}, {18, 1}}, "TABPRINTtoPAPERTYPE"},
      {"Copies:1", {{4120, 1}, {4102, 54}, {18, 0}}, "TABPRINTtoCOLLATE"},
      {"Copies:1", {{4120, 1}, {4102, 54}, {18, 1}, {265, 2}}, "TABPRINTtoINPUTBIN"},
      {"Copies:1", {{4120, 1}, {265, 1}, {4102, 0}, {18, 1}, {8, 13}}, "TABPRINTtoPAPERSIZE"},
      // No tray of this class takes index tabs for booklets.
      {"Copies:1", {{404, 1}, {407, 264}, {447, 1}, {4097, 5}, {4112, 1}, {266, 21}, {18, 1}}, ""},
  });
}

TEST_F(Vantoro2Rules, OhpInsertSheetsAndPaperTypesByOutput) {
  RunRules({
      {"Copies:1", {{8, 30}, {265, 283}, {810, 5}, {4102, 1}, {389, 1}, {481, 1}}, ""},
      {"Copies:1", {{262, 30}, {265, 283}, {810, 5}, {4102, 1}, {389, 1}, {481, 1}},
       "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{8, 286}, {265, 283}, {810, 5}, {389, 7}, {481, 1}}, ""},
      {"Copies:1", {{8, 286}, {265, 283}, {810, 1}, {389, 7}, {481, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{8, 8}, {265, 283}, {810, 5}, {389, 11}, {481, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{8, 8}, {265, 283}, {810, 5}, {389, 11}, {481, 0}}, ""},
      {"Copies:1", {{265, 1}, {389, 1}, {481, 1}, {4102, 3}}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{331, 1}, {481, 1}, {4102, 3}}, "OFFSETCATCHtoOHPINSERTSHEET"},
      {"Copies:1", {{444, 1}, {481, 1}, {4102, 3}, {807, 0}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {{444, 3}, {481, 1}, {4102, 3}}, ""},
      {"Copies:1", {{265, 4}, {388, 84}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 84}, {444, 1}, {807, 0}}, ""},
      {"Copies:1", {{4102, 99}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"Copies:1", {{388, 6}, {444, 1}, {404, 1}, {407, 4}}, "COVERtoOUTBINtoPAPERTYPE"},
      {"Copies:1", {{388, 6}, {444, 1}, {404, 1}, {407, 3}}, ""},
      {"Copies:1", {{265, 4}, {388, 59}, {326, 771}, {266, 12}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 59}}, ""},
      {"Copies:1", {{4102, 26}, {326, 771}, {266, 12}}, "OUTBINtoPAPERTYPEAPS"},
      {"Copies:1", {{388, 84}, {326, 771}, {266, 12}}, ""},
      {"Copies:1", {{388, 84}, {326, 771}, {266, 12}, {404, 1}, {407, 4}}, "COVERBINtoPAPERTYPE"},
  });
}

// The paper-source rule reads the sixth tray's kind (810) once its rows reach the sixth tray's sizes, last.
TEST_F(Vantoro2Rules, PaperSourceReadsTheSixthTrayForItsSizesOnly) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSOURCEtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  for (const auto& [kind, answer] : {std::pair{5, 1}, std::pair{1, 0}}) {
    int got = -1;
    const std::vector<DWORD> reads = ReadsOf({{262, 267}, {8, 43}, {265, 7}, {810, kind}},
                                             [&](CAttrSet* set) { return rule->Check(set); }, &got);
    EXPECT_EQ(got, answer) << kind;
    const auto at = std::find(reads.begin(), reads.end(), 810u);
    ASSERT_NE(at, reads.end());
    // After it: the rows of 13X19 and 12.6X19.2 (eight columns each), then the postcard's "Auto" column.
    EXPECT_EQ(reads.end() - at - 1, 2 * 8 * 2 + 3) << kind;
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 810u), 1) << kind;
  }
  const std::vector<DWORD> reads =
      ReadsOf({{262, 267}, {8, 70}, {265, 7}, {810, 5}}, [&](CAttrSet* set) { return rule->Check(set); });
  EXPECT_EQ(std::count(reads.begin(), reads.end(), 810u), 0);
  Close();
}

// The OHP insert-sheet tray rule reads the sixth tray's kind (810) once, when its rows reach the sixth tray's
// sizes after the two blocks of the tray table; a size the blocks decide never reads it.
TEST_F(Vantoro2Rules, OhpTrayRuleReadsTheSixthTrayAfterTheTable) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSIZEtoOHPINSERTSHEETBIN");
  ASSERT_NE(rule, nullptr);
  struct Case {
    LONG output, size, kind;
    int answer;
    long readsAfter;  // reads after the one of 810; -1: 810 not read
  };
  // After 810: a row whose output size misses reads one item a column (eight columns), one whose paper size
  // misses two; the matching column reads its row's items and the tray.
  const Case cases[] = {
      {267, 70, 5, 0, -1},         {70, 9, 5, 0, -1},           {267, 286, 5, 1, 3},
      {267, 286, 1, 0, 3},         {267, 43, 5, 1, 2 * 8 * 2 + 3}, {267, 43, 1, 0, 2 * 8 * 2 + 3},
      {284, 9, 1, 0, 3 * 8 + 8 + 2},
  };
  for (const Case& c : cases) {
    int got = -1;
    const std::vector<DWORD> reads =
        ReadsOf({{262, c.output}, {8, c.size}, {389, 7}, {481, 1}, {810, c.kind}},
                [&](CAttrSet* set) { return rule->Check(set); }, &got);
    EXPECT_EQ(got, c.answer) << c.output << " " << c.size << " " << c.kind;
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 810u), c.readsAfter < 0 ? 0 : 1) << c.size;
    const auto at = std::find(reads.begin(), reads.end(), 810u);
    if (c.readsAfter >= 0 && at != reads.end()) {
      EXPECT_EQ(reads.end() - at - 1, c.readsAfter) << c.size;
    }
  }
}

// The folding bin rule reads the folding again for each of its tests, then Z-folding.
TEST_F(Vantoro2Rules, FoldingBinRuleReadsTheFoldingForEachTest) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<RuleReadsCase> cases = {
      {{{266, 21}, {4097, 5}, {497, 0}}, 1, {266, 4097}},
      {{{266, 21}, {4097, 3}, {497, 0}}, 0, {266, 4097, 4097}},
      {{{266, 12}, {4097, 0}, {497, 1}}, 1, {266, 4097, 4097, 497}},
  };
  RunRuleReads(*h->object, "CSR_FOLDINGtoOUTBIN", cases);
  Close();
}

// The paper-type rule reads the paper size and the output size both, the source and its paper type, then the
// sheets in turn up to the first that is on.
TEST_F(Vantoro2Rules, PaperTypeRuleReadsBothSizesThenTheSourceAndTheSheets) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", {
      {{{8, 43}, {262, 267}, {265, 1}, {4102, 18}, {404, 0}, {405, 0}, {406, 0}, {481, 0}}, 1,
       {8, 262, 265, 4102, 404, 405, 406, 481}},
      {{{8, 9}, {262, 43}, {265, 1}, {4102, 0}, {388, 18}, {404, 1}, {407, 4}}, 1, {8, 262, 265, 4102, 404, 407, 388}},
      {{{8, 9}, {262, 287}, {265, 4}, {388, 54}}, 1, {8, 262, 265, 388}},
  });
  Close();
}

// The tray punch operation reads the pages per sheet, the punch position and the orientation, in that order,
// before the rows; only the position decides.
TEST_F(Vantoro2Rules, TrayPunchOperationReadsTheSheetWithThePosition) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, {
      {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 257}, {295, 1}, {344, 514}, {7, 1}}, 0, {265, 295, 344, 7, 265, 265}},
      {"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", {{404, 1}, {407, 2}, {295, 2}, {344, 771}, {7, 2}}, 1,
       {404, 407, 295, 344, 7, 404, 407}},
  });
  Close();
}

// The OHP insert-sheet tray rule tries every "SameAsPaperSize" row of its table (the envelopes "JENVCHOU3" and
// "JENVKAKU2" among them, "C4" and "C5" not), then every output-size row in the same order: each row asks the
// output size once per tray column (eight), so the reads of 262 count the rows before the one that matches.
TEST_F(Vantoro2Rules, OhpTrayRuleTriesItsTableRowsInOrder) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReadCounts(*h->object, {
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 70}, {8, 9}, {389, 7}, {481, 1}, {810, 0}}, 0, 262, 1 + 8 * 26 + 1},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 73}, {389, 4}, {481, 1}, {810, 0}}, 1, 262, 1 + 8 * 24 + 6},
  });
  Close();
}

}  // namespace
