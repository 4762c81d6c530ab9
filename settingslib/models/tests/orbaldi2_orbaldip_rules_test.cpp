// The constraint rules of the OrbaldiP printers, each over a set of only the given items, and in the setting
// flow.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/frame/trace.h"
#include "settingslib/models/orbaldi2/orbaldip.h"
#include "settingslib/models/tests/orbaldi2_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Checks which item combinations the OrbaldiP constraint rules accept, going from whole rules down
// to single operations. The first three tests pass tables to RunAnswers, which runs named rules
// over small item sets and compares the answer: 1 lets the combination stand, 0 refuses it.
// RefusedInTheFlow enters by setting text instead and expects the name of the refusing rule. The
// last two tests also fix the order in which items are read, so reordering lookups inside a rule
// can fail them even when its answers stay right. Tests that work on the model object open it
// first and close it at the end.
class OrbaldiPRules : public ModelTest {
 protected:
  // GoogleTest runs this before each test, so they all start from the printer with model id 1301
  // on driver version 6.4.0.0. The start items have the small feeder (9486) at 0 and the larger
  // tray module (805 at 2).
  void SetUp() override { Install(OrbaldiPName(0), "6.4.0.0", OrbaldiPItems); }
  void RunAnswers(const std::vector<RuleAnswerCase>& cases) {
    StartItems();
    // A failed ASSERT leaves this helper, not the test that called it, and skips Close; the
    // callers therefore have nothing after the RunAnswers call.
    ASSERT_NE(Open(), nullptr);
    RunRuleAnswers(*h->object, cases);
    Close();
  }
};

// Output size, the trays each printed size comes from (the small feeder adds "Tray1" and automatic selection
// for A6, B6 and the cards), duplex, paper type and output bin by the printed size.
TEST_F(OrbaldiPRules, SizesTraysAndBins) {
  // In item 262 the value 267 means that the paper size in item 8 is the printed size; another
  // value there is the printed size itself. So 262 at 311 with A4 in item 8 is judged as 311 and
  // refused from tray 7, though A4 is allowed there. A cover or insert tray counts only while its
  // switch is on: with back cover 405 at 0, tray 408 at 1 passes for size 259, and with 405 at 1
  // it is refused. A set without a paper source is refused, not treated as automatic.
  RunAnswers({
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 270}, {262, 267}}, 0},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 270}, {262, 8}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 261}, {8, 9}, {265, 1}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 261}, {8, 9}, {265, 7}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 11}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 11}, {265, 11}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 43}, {265, 1}, {9486, 0}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 43}, {265, 1}, {9486, 1}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 88}, {8, 9}, {265, 3}, {9486, 1}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 43}, {265, 4}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 307}, {265, 1}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 311}, {8, 9}, {265, 4}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 311}, {8, 9}, {265, 7}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}}, 0},  // no paper source
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{481, 0}, {262, 267}, {8, 43}, {389, 1}}, 1},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{481, 1}, {262, 267}, {8, 43}, {389, 1}}, 0},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{481, 1}, {262, 267}, {8, 307}, {389, 1}}, 1},
      {"CSR_PAPERSIZEtoBACKCOVERTRAY", {{262, 267}, {8, 259}, {405, 0}, {408, 1}}, 1},
      {"CSR_PAPERSIZEtoBACKCOVERTRAY", {{262, 267}, {8, 259}, {405, 1}, {408, 1}}, 0},
      {"CSR_PAPERSIZEtoBACKCOVERTRAY", {{262, 267}, {8, 259}, {405, 1}, {408, 4}}, 1},
      {"CSR_PAPERSIZEtoFRONTCOVERTRAY", {{262, 267}, {8, 82}, {404, 1}, {407, 1}, {9486, 1}}, 1},
      {"CSR_PAPERSIZEtoINSERTSHEETTRAY", {{262, 312}, {8, 9}, {406, 1}, {409, 257}}, 0},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 20}, {8, 9}, {16, 2}}, 0},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 20}, {8, 9}, {16, 1}}, 1},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 309}, {16, 3}}, 0},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 11}, {16, 3}}, 1},
      // Cards and envelopes on thick paper, the long sizes on thick paper without "SuperThick3".
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 307}, {265, 7}, {4102, 84}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 307}, {265, 7}, {4102, 7}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 4}, {388, 84}, {4102, 0}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 311}, {8, 9}, {265, 4}, {388, 84}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 307}, {265, 7}}, 0},  // no paper type
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 9}, {265, 7}}, 1},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 311}, {8, 9}, {266, 23}, {807, 0}}, 0},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 11}, {8, 9}, {266, 12}, {807, 3}}, 0},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 11}, {8, 9}, {266, 12}, {807, 7}}, 0},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 11}, {8, 9}, {266, 12}, {807, 5}}, 1},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 11}, {8, 9}, {266, 15}, {807, 3}}, 1},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 260}, {266, 12}, {807, 7}}, 0},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 260}, {266, 12}, {807, 3}}, 1},
  });
}

// Staple positions by the class's staple fact (A4 both bits, A3 the second, "8X10" and "12X18" by the
// finisher, a user size all); the separator sheets, automatic thin paper and resolution.
TEST_F(OrbaldiPRules, StaplePositionsAndSizes) {
  // Position 771 needs both bits: it passes with A4 printed, but the same A4 paper with output
  // size 8 prints A3, which has the second bit alone, and is refused. Position 2000 is refused
  // even on A4, while position 0, no staple, passes on size 11, where 259 does not. For size 259
  // the finisher decides: 257 passes with kind 3 and fails with kind 7.
  RunAnswers({
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 2000}, {262, 267}, {8, 9}}, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 0}, {262, 267}, {8, 11}}, 1},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 771}, {262, 267}, {8, 9}}, 1},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 771}, {262, 8}, {8, 9}}, 0},  // A3 printed: the second bit only
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 259}, {262, 267}, {8, 11}}, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 257}, {262, 267}, {8, 259}, {807, 3}}, 1},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 257}, {262, 267}, {8, 259}, {807, 7}}, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 259}, {262, 260}, {8, 9}, {807, 3}}, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 257}, {262, 267}, {8, 262}}, 1},
      {"CSR_PAPERSIZEtoDISPLAYOVERSIZE", {{8, 270}, {8194, 0}}, 0},
      {"CSR_PAPERSIZEtoDISPLAYOVERSIZE", {{8, 261}, {8194, 0}}, 1},
      {"CSR_PAPERSIZEtoSEPARATOR_SHEET", {{262, 267}, {8, 307}, {4116, 3}}, 0},
      {"CSR_PAPERSIZEtoSEPARATOR_SHEET", {{262, 267}, {8, 307}, {4116, 0}}, 1},
      {"CSR_PAPERSIZEtoSEPARATOR_SHEET", {{262, 267}, {8, 9}, {4116, 3}}, 1},
      {"CSR_PAPERSOURCEtoPAPERTYPEAPS", {{4102, 12}, {265, 1}}, 0},
      {"CSR_PAPERSOURCEtoPAPERTYPEAPS", {{4102, 12}, {265, 4}}, 1},
      {"CSR_RESOLUTIONtoPAPERSIZE", {{443, 4}, {8, 308}}, 0},
      {"CSR_RESOLUTIONtoPAPERSIZE", {{443, 3}, {8, 308}}, 1},
  });
}

// Output selections and stapling against paper types; "Tray6" against the punch position; print type, disks
// and the long sizes against the finisher.
TEST_F(OrbaldiPRules, TypesPunchPrintTypeAndFinisher) {
  // The paper type comes from item 388 in the cases with a fixed tray (265 at 4) and from 4102 in
  // those with automatic selection (265 at 7), so each check has two rules. For covers the type
  // matters through the cover's own tray: 407 at 4 refuses where 407 at 1 passes. A RAM disk (1429
  // at 1) makes up for a missing hard disk in CSR_HDD. The two rules given an empty set must
  // answer 1 without needing items, whereas CSR_FINISHER refuses a long size when item 807 is
  // absent.
  RunAnswers({
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 84}, {444, 1}, {807, 5}}, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 84}, {444, 1}, {807, 7}}, 0},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 9}, {444, 14}, {807, 3}}, 0},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 77}, {444, 14}, {807, 7}}, 0},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 77}, {444, 13}, {807, 7}}, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 77}, {444, 14}, {807, 3}}, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 9}, {444, 1}, {807, 3}}, 0},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{388, 9}, {444, 14}, {807, 3}, {404, 1}, {407, 4}}, 0},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{388, 9}, {444, 14}, {807, 3}, {404, 1}, {407, 1}}, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 9}, {326, 0}}, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 9}, {326, 259}}, 0},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 3}, {326, 259}}, 0},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 3}, {326, 0}}, 1},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 84}, {326, 259}, {405, 1}, {408, 4}}, 0},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 84}, {326, 0}, {405, 1}, {408, 4}}, 1},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 84}, {326, 259}, {405, 1}, {408, 1}}, 1},
      {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 11}, {344, 257}}, 0},
      {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 11}, {344, 0}}, 1},
      {"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", {{404, 1}, {407, 11}, {344, 514}}, 0},
      {"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", {{404, 0}, {407, 11}, {344, 514}}, 1},
      {"CSR_INSERTSHEETTRAYtoPUNCHPOSITION", {{406, 1}, {409, 11}, {344, 771}}, 1},
      {"CSR_PRINTTYPEtoCOLLATE", {{334, 2}, {18, 0}}, 0},
      {"CSR_PRINTTYPEtoCOLLATE", {{334, 2}, {18, 1}}, 1},
      {"CSR_PRINTTYPEtoDOCUMENTNAME", {}, 1},
      {"CSR_BARCODEMODEtoSHINTENBOX", {}, 1},
      {"CSR_HDD", {{334, 1}, {771, 0}, {1429, 0}}, 0},
      {"CSR_HDD", {{334, 0}, {771, 0}, {1429, 0}}, 1},
      {"CSR_HDD", {{334, 1}, {771, 0}, {1429, 1}}, 1},
      {"CSR_FINISHER", {{262, 267}, {8, 309}, {807, 3}}, 0},
      {"CSR_FINISHER", {{262, 8}, {8, 309}, {807, 3}}, 1},
      {"CSR_FINISHER", {{262, 311}, {8, 9}, {807, 0}}, 1},
      {"CSR_FINISHER", {{262, 312}, {8, 9}}, 0},  // no finisher item: not 0
  });
}

// Through the setting flow: the start items pass; the refusing rule is this class's.
TEST_F(OrbaldiPRules, RefusedInTheFlow) {
  // The last field is the refusing rule's name without its CSR_ prefix; an empty one expects the
  // setting to be accepted. The sample print case is the flow's counterpart of items 334 at 2 and
  // 18 at 0 in the table above.
  RunRules({
      {"Copies:1", {}, ""},
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:12X18,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PrintType:SamplePrint,Copies:2,Collate:No", {}, "PRINTTYPEtoCOLLATE"},
  });
}

// The "Tray6" punch rules read the punch position through their operation and nothing before it.
TEST_F(OrbaldiPRules, TrayPunchRulesReadOnlyWhatTheirOperationReads) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The last list is the exact read order. In the first case the tray (265 at 11) is read, then
  // the punch position, then the tray again. The cover rule likewise reads its switch and tray on
  // both sides of the position. Item 7 is in both sets but in neither order, so a rule that starts
  // reading it fails here.
  const std::vector<NamedRuleReadsCase> cases = {
      {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 11}, {344, 257}, {7, 1}}, 0, {265, 344, 265}},
      {"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", {{404, 1}, {407, 11}, {344, 514}, {7, 2}}, 0, {404, 407, 344, 404, 407}},
  };
  RunRuleReads(*h->object, cases);
  Close();
}

// The cover-tray and punch-tray operations each yield first, then read only their own items: a cover or
// insert sheet from "Tray5" answers 0; punch positions 257 and 514 clear the flag.
TEST_F(OrbaldiPRules, CoverAndPunchTrayOperationsYieldFirst) {
  // No start items are set here, because each call below gets its own item set.
  ASSERT_NE(Open(), nullptr);
  // The operations are called directly as methods of the model class, so their reads and yields
  // are seen without those of the rule around them.
  CQvDdmOrbaldiP* m = ObjectAs<CQvDdmOrbaldiP>();
  ASSERT_NE(m, nullptr);
  // Measures how many yields a trace scope makes by itself. Both loops expect this count plus one,
  // which leaves exactly one yield for the operation's own work and keeps the test independent of
  // what tracing costs.
  const uint64_t scope = YieldsOf([] { CTraceScope silent(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0); });
  // Switches 404, 405 and 406 guard trays 407, 408 and 409, and the read lists show where the
  // operation stops. In the first row the front cover's tray is 4, so it answers 0 after two
  // reads. In the second, 404 is 0, so 407 is skipped although it holds 4, and the back cover
  // refuses; a switch at 2 counts as on, like 1. The last row has all three on with other trays,
  // so all six items are read before the answer 1.
  const struct {
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;
  } covers[] = {
      {{{404, 1}, {407, 4}}, 0, {404, 407}},
      {{{404, 0}, {407, 4}, {405, 2}, {408, 4}}, 0, {404, 405, 408}},
      {{{404, 1}, {407, 1}, {405, 0}, {406, 1}, {409, 4}}, 0, {404, 407, 405, 406, 409}},
      {{{404, 1}, {407, 1}, {405, 1}, {408, 11}, {406, 1}, {409, 3}}, 1, {404, 407, 405, 408, 406, 409}},
  };
  for (const auto& c : covers) {
    // Starts at a value that no row expects, so an answer that was not filled in cannot pass.
    int answer = -1;
    std::vector<DWORD> reads;
    const uint64_t yields = YieldsOf([&] {
      reads = ReadsOf(c.items, [&](CAttrSet* set) {
        return m->LO_CSR_COVERBINtoCOVERTYPE(set, std::make_unique<CConstraintRule>(*m, ""), 0, 0, 0);
      }, &answer);
    });
    EXPECT_EQ(answer, c.answer);
    // Compares order and length, so an extra or repeated read fails as well as a missing one.
    EXPECT_EQ(reads, c.reads);
    EXPECT_EQ(yields, scope + 1);
  }
  for (const auto& [position, flag] : std::vector<std::pair<LONG, int>>{{257, 0}, {514, 0}, {771, 1}, {0, 1}}) {
    SCOPED_TRACE(position);
    // The flag starts at -1 to show that the operation also stores 1 for positions 771 and 0, and
    // does not just leave the flag alone when it has no objection.
    int got = -1, answer = -1;
    std::vector<DWORD> reads;
    const uint64_t yields = YieldsOf([&] {
      // The tray is set to 11 yet must not be read: this operation judges the position alone, and
      // the tray reads seen in the previous test belong to the rule around it.
      reads = ReadsOf({{344, position}, {265, 11}}, [&](CAttrSet* set) {
        return m->LO_CSR_INPUTBINtoPUNCHPOSITION(set, std::make_unique<CConstraintRule>(*m, ""), &got, 0, 0);
      }, &answer);
    });
    // The return value stays 1 even for 257 and 514. The refusal travels in the flag, unlike the
    // cover operation above, which returns it as its answer.
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(got, flag);
    EXPECT_EQ(reads, std::vector<DWORD>{344});
    EXPECT_EQ(yields, scope + 1);
  }
  Close();
}

}  // namespace
