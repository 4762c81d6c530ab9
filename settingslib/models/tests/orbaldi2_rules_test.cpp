#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/orbaldi2/orbaldi2.h"
#include "settingslib/models/orbaldi2/orbaldi2_rules.h"
#include "settingslib/models/orbaldi2/orbaldi2pl2_rules.h"
#include "settingslib/models/orbaldi2/orbaldip_rules.h"
#include "settingslib/models/tests/orbaldi2_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class Orbaldi2Rules : public ModelTest {
 protected:
  void SetUp() override { Install(Orbaldi2Name(0), "6.5.0.6", Orbaldi2Items); }
  void RunAnswers(const std::vector<RuleAnswerCase>& cases) {
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunRuleAnswers(*h->object, cases);
    Close();
  }
};

// Output selection (columns 0, 2, 13, 14, 1) against paper types by the finisher; covers only from "Tray5".
TEST_F(Orbaldi2Rules, OutputSelectionAndCovers) {
  RunAnswers({
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 26}, {444, 14}, {807, 7}}, 0},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 26}, {444, 2}, {807, 3}}, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 26}, {444, 14}, {807, 10}}, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 84}, {444, 0}, {807, 10}}, 0},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 84}, {807, 7}}, 0},  // no output selection
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 26}, {444, 1}, {807, 3}}, 0},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 36}, {444, 1}, {807, 7}}, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 26}, {444, 1}, {807, 10}}, 1},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{388, 26}, {444, 14}, {807, 7}, {404, 1}, {407, 4}}, 0},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{388, 26}, {444, 14}, {807, 7}, {404, 1}, {407, 1}}, 1},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{388, 26}, {444, 14}, {807, 7}, {404, 0}, {407, 4}}, 1},
  });
}

// The trays each printed size comes from: the output size, or the paper size with "SameAsPaperSize".
TEST_F(Orbaldi2Rules, PaperSourceAndSize) {
  RunAnswers({
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 260}, {265, 1}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 260}, {265, 3}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 11}}, 1},  // A4 has no row
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 8}, {8, 70}, {265, 1}}, 1},    // the A3 output decides
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 8}, {8, 70}, {265, 11}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 420}, {265, 4}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 420}, {265, 7}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 70}}, 0},  // no paper source
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{481, 0}, {262, 267}, {8, 70}, {389, 1}}, 1},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{481, 1}, {262, 267}, {8, 70}, {389, 1}}, 0},
      {"CSR_PAPERSIZEtoFRONTCOVERTRAY", {{262, 267}, {8, 70}, {404, 0}, {407, 1}}, 1},
      {"CSR_PAPERSIZEtoFRONTCOVERTRAY", {{262, 267}, {8, 70}, {404, 1}, {407, 1}}, 0},
      {"CSR_PAPERSIZEtoFRONTCOVERTRAY", {{262, 267}, {8, 70}, {404, 1}, {407, 4}}, 1},
      {"CSR_PAPERSIZEtoINSERTSHEETTRAY", {{262, 31}, {8, 9}, {406, 1}, {409, 3}}, 0},
      {"CSR_PAPERSIZEtoBACKCOVERTRAY", {{262, 267}, {8, 12}, {405, 1}, {408, 11}}, 0},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 43}, {16, 2}}, 0},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 43}, {16, 1}}, 1},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 272}, {8, 9}, {16, 3}}, 0},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 11}, {16, 3}}, 1},
      // Cards on thick paper, envelopes on thick or envelope paper: of "Tray5", else of automatic selection.
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 420}, {265, 7}, {4102, 26}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 7}, {4102, 26}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 4}, {388, 1}, {4102, 0}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 7}, {388, 1}, {4102, 0}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 31}, {8, 9}, {265, 4}, {388, 0}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 9}, {265, 4}, {388, 0}}, 1},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 271}, {266, 12}, {807, 10}}, 0},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 271}, {266, 12}, {807, 3}}, 0},  // "You3" is an envelope too
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 267}, {8, 260}, {266, 12}, {807, 3}}, 1},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 11}, {8, 9}, {266, 23}, {807, 7}}, 0},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 11}, {8, 9}, {266, 23}, {807, 10}}, 1},
      {"CSR_PAPERSIZEtoOUTBIN", {{262, 11}, {8, 9}, {266, 24}, {807, 7}}, 1},
  });
}

// Folding by size; one-sided, unfolded and unpunched paper types of "Tray5", of automatic selection or as covers.
TEST_F(Orbaldi2Rules, FoldingDuplexAndPunchByPaperType) {
  RunAnswers({
      {"CSR_FOLDINGtoPAPERSIZE", {{4097, 5}, {262, 267}, {8, 9}}, 1},
      {"CSR_FOLDINGtoPAPERSIZE", {{4097, 5}, {262, 267}, {8, 11}}, 0},
      {"CSR_FOLDINGtoPAPERSIZE", {{4097, 0}, {262, 267}, {8, 11}}, 1},
      {"CSR_FOLDINGtoPAPERSIZE", {{4097, 5}, {262, 267}, {8, 260}, {807, 3}}, 1},
      {"CSR_FOLDINGtoPAPERSIZE", {{4097, 5}, {262, 261}, {8, 9}, {807, 3}}, 1},
      {"CSR_FOLDINGtoPAPERSIZE", {{4097, 5}, {262, 267}, {8, 260}, {807, 7}}, 0},
      {"CSR_FOLDINGtoPAPERSIZE", {{4097, 4}, {262, 267}, {8, 290}}, 1},  // a user size at its own size
      {"CSR_FOLDINGtoPAPERSIZE", {{4097, 4}, {262, 290}, {8, 9}}, 0},
      {"CSR_DUPLEXtoPAPERTYPE", {{388, 26}, {4102, 0}, {265, 4}, {16, 2}}, 0},
      {"CSR_DUPLEXtoPAPERTYPE", {{388, 0}, {4102, 26}, {265, 7}, {16, 3}}, 0},
      {"CSR_DUPLEXtoPAPERTYPE", {{388, 26}, {4102, 26}, {265, 1}, {16, 2}}, 1},
      {"CSR_DUPLEXtoPAPERTYPE", {{388, 26}, {4102, 0}, {265, 4}, {16, 1}}, 1},
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 26}, {4097, 5}}, 0},
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 26}, {4097, 0}}, 1},
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 22}, {4097, 5}, {4112, 2}}, 0},
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 22}, {4097, 5}, {4112, 1}}, 1},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 26}, {4097, 5}}, 0},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 81}, {4097, 4}}, 0},
      {"CSR_COVERBINtoFOLDING", {{388, 26}, {4097, 5}, {404, 1}, {407, 4}}, 0},
      {"CSR_COVERBINtoFOLDING", {{388, 26}, {4097, 5}, {404, 1}, {407, 1}}, 1},
      {"CSR_PUNCHtoPAPERTYPE", {{265, 4}, {388, 26}, {344, 771}}, 0},
      {"CSR_PUNCHtoPAPERTYPE", {{265, 4}, {388, 26}, {344, 0}}, 1},
      {"CSR_PUNCHtoAPSPAPERTYPE", {{265, 7}, {4102, 26}, {344, 257}}, 0},
      {"CSR_COVERBINtoPUNCHPOSITION", {{388, 26}, {344, 771}, {405, 1}, {408, 4}}, 0},
      {"CSR_COVERBINtoPUNCHPOSITION", {{388, 26}, {344, 771}, {405, 0}, {408, 4}}, 1},
  });
}

// Three and four holes against the staples they cross, by printed size and the sheet's orientation (7 and 295).
TEST_F(Orbaldi2Rules, StapleAgainstPunch) {
  RunAnswers({
      {"CSR_STAPLEto3PUNCH", {{445, 0}, {8, 12}, {262, 267}, {344, 257}, {326, 774}}, 1},
      {"CSR_STAPLEto3PUNCH", {{445, 2}, {8, 12}, {262, 267}, {344, 257}, {326, 774}}, 0},
      {"CSR_STAPLEto3PUNCH", {{445, 2}, {8, 9}, {262, 12}, {344, 257}, {326, 774}}, 0},
      {"CSR_STAPLEto3PUNCH", {{445, 2}, {8, 9}, {262, 267}, {344, 1028}, {326, 774}, {7, 2}, {295, 1}}, 0},
      {"CSR_STAPLEto3PUNCH", {{445, 2}, {8, 9}, {262, 267}, {344, 1028}, {326, 774}, {7, 1}, {295, 1}}, 1},
      {"CSR_STAPLEto3PUNCH", {{445, 2}, {8, 9}, {262, 267}, {344, 1028}, {326, 774}, {7, 1}, {295, 2}}, 0},
      {"CSR_STAPLEto3PUNCH", {{445, 2}, {8, 8}, {262, 267}, {344, 514}, {326, 774}, {7, 1}, {295, 1}}, 0},
      {"CSR_STAPLEto3PUNCH", {{445, 2}, {8, 8}, {262, 267}, {344, 514}, {326, 774}, {7, 2}, {295, 1}}, 1},
      {"CSR_STAPLEto3PUNCH", {{445, 1}, {8, 9}, {262, 257}, {344, 514}, {326, 774}, {7, 1}, {295, 1}}, 0},
      {"CSR_STAPLEto3PUNCH", {{445, 1}, {8, 9}, {262, 257}, {344, 514}, {326, 774}, {7, 2}, {295, 1}}, 0},
      {"CSR_STAPLEto3PUNCH", {{445, 1}, {8, 1}, {262, 267}, {344, 771}, {326, 515}}, 0},
      {"CSR_STAPLEto3PUNCH", {{445, 1}, {8, 1}, {262, 267}, {344, 771}, {326, 259}}, 1},
      // "Tray6" against two-staple positions only.
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 11}, {326, 514}}, 0},
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 11}, {326, 259}}, 1},
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 11}, {326, 260}}, 1},
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 4}, {326, 514}}, 1},
      {"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", {{404, 1}, {407, 11}, {326, 257}}, 0},
      {"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", {{406, 0}, {409, 11}, {326, 257}}, 1},
  });
}

// While stapling, labels, film, envelopes and the heaviest paper, and coated paper on the finisher of kind 10;
// OHP insert sheets by the output selection; dual colour against bar codes.
TEST_F(Orbaldi2Rules, StaplingOutputAndColour) {
  RunAnswers({
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 24}, {326, 0}, {807, 10}}, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 24}, {326, 259}, {807, 10}}, 0},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 24}, {326, 259}, {807, 7}}, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 26}, {326, 259}, {807, 7}}, 0},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 26}, {326, 259}}, 0},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 84}, {326, 259}}, 1},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 26}, {326, 259}, {406, 1}, {409, 4}}, 0},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 26}, {326, 259}, {406, 1}, {409, 3}}, 1},
      {"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", {{444, 1}, {481, 1}}, 0},
      {"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", {{444, 14}, {481, 1}}, 0},
      {"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", {{444, 14}, {481, 0}}, 1},
      {"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", {{444, 2}, {481, 1}}, 1},
      {"CSR_DUALCOLORtoBARCODE", {{270, 6}, {968, 1}}, 0},
      {"CSR_DUALCOLORtoBARCODE", {{270, 1}, {968, 1}}, 1},
      {"CSR_DUALCOLORtoBARCODE", {{270, 9}, {968, 0}}, 1},
  });
}

// Through the setting flow: the refusing rule is this class's.
TEST_F(Orbaldi2Rules, RefusedInTheFlow) {
  RunRules({
      {"Copies:1", {}, ""},
      {"PaperSize:12X18,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"ColorMode:DualColor,BarcodeMode:Yes", {{9490, 1}, {8240, 2}}, ""},
      {"Copies:1", {{270, 6}, {968, 1}}, "DUALCOLORtoBARCODE"},
  });
}

// The finisher kind is read where the steps reach it: before each output-bin list, and after the rows before
// the kind's own (this class's and the long-paper class's tables); once for the output selection by kind
// (this class's and OrbaldiP's).
TEST_F(Orbaldi2Rules, FinisherKindReadWhereTheRowsReachIt) {
  ASSERT_NE(Open(), nullptr);
  const struct {
    const RuleSpec* spec;
    std::vector<Item> items;
    int answer, kindReads;
  } cases[] = {
      {&orbaldi2::CSR_PAPERSIZEtoOUTBIN, {{262, 260}, {8, 9}, {266, 12}, {807, 10}}, 0, 1},
      {&orbaldi2::CSR_PAPERSIZEtoOUTBIN, {{262, 11}, {8, 9}, {266, 12}, {807, 3}}, 0, 2},
      {&orbaldi2::CSR_FOLDINGtoPAPERSIZE, {{262, 9}, {8, 9}, {4097, 4}, {807, 3}}, 1, 0},
      {&orbaldi2::CSR_FOLDINGtoPAPERSIZE, {{262, 260}, {8, 9}, {4097, 4}, {807, 3}}, 1, 1},
      {&orbaldi2::pl2::CSR_PAPERSIZEtoOUTBIN, {{262, 9}, {8, 9}, {266, 12}, {807, 7}}, 1, 2},
      {&orbaldi2::pl2::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, {{8, 270}, {262, 267}, {807, 10}, {780, 0}}, 0, 0},
      {&orbaldi2::pl2::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, {{8, 261}, {262, 267}, {807, 10}, {780, 0}}, 0, 2},
      {&orbaldi2::pl2::CSR_PAPERSIZEtoDISPLAYOVERSIZE, {{8, 427}, {8194, 0}, {807, 10}, {780, 0}}, 0, 0},
      {&orbaldi2::CSR_OUTPUTSELECTtoPAPERTYPE, {{265, 4}, {388, 9}, {444, 14}, {807, 3}}, 0, 1},
      {&orbaldi2::CSR_OUTPUTSELECTtoPAPERTYPEAPS, {{265, 7}, {4102, 9}, {444, 14}, {807, 7}}, 0, 1},
      {&orbaldi2::CSR_COVERtoOUTBINtoPAPERTYPE, {{388, 9}, {444, 14}, {404, 1}, {407, 4}, {807, 3}}, 0, 1},
      {&orbaldip::CSR_OUTPUTSELECTtoPAPERTYPE, {{265, 4}, {388, 9}, {444, 14}, {807, 3}}, 0, 1},
      {&orbaldip::CSR_COVERtoOUTBINtoPAPERTYPE, {{388, 9}, {444, 14}, {404, 1}, {407, 4}, {807, 3}}, 0, 1},
  };
  for (const auto& c : cases) {
    CTableRule rule(*h->object, *c.spec);
    ExpectCallReads(c.spec->name, [&](CAttrSet* set) { return rule.Check(set); }, {{"807", {807}}},
                    {c.items, c.answer, {c.kindReads}});
  }
  Close();
}

// The staple-against-holes rule asks the number of holes (445) for three holes, then, for any other number, again
// for four; it asks the sheet's turn (295) only when the rows common to either turn matched none.
TEST_F(Orbaldi2Rules, HolesAskedByEachStepAndTheTurnAfterTheCommonRows) {
  ASSERT_NE(Open(), nullptr);
  const struct {
    LONG holes, output, punch, staple, orientation;
    int answer;
    long holeReads, turnReads;
  } cases[] = {
      {0, 9, 1028, 774, 1, 1, 2, 0},  {1, 7, 771, 774, 1, 0, 2, 0},  {1, 9, 1028, 774, 2, 0, 2, 1},
      {2, 12, 257, 774, 1, 0, 1, 0},  {2, 9, 1028, 774, 2, 0, 1, 1}, {2, 9, 1028, 774, 1, 1, 1, 1},
      {3, 12, 257, 774, 1, 1, 2, 0},
  };
  CTableRule rule(*h->object, orbaldi2::CSR_STAPLEto3PUNCH);
  for (const auto& c : cases)
    ExpectCallReads("CSR_STAPLEto3PUNCH", [&](CAttrSet* set) { return rule.Check(set); }, {{"445", {445}}, {"295", {295}}},
                    {HoleCountItems(c.holes, c.output, c.punch, c.staple, c.orientation), c.answer,
                     {c.holeReads, c.turnReads}});
  Close();
}

// After a block's common rows and the turn, only the rows of that turn are tried, the rows by output size
// before those by paper size: reads of the output size, the paper size and the turn (its page count).
TEST_F(Orbaldi2Rules, StapleAgainstHolesTriesOnlyTheRowsOfTheTurn) {
  ASSERT_NE(Open(), nullptr);
  const auto items = [](LONG holes, LONG paper, LONG output, LONG punch, LONG orientation) {
    return std::vector<Item>{{8, paper},  {262, output}, {344, punch},      {326, 774},
                             {445, holes}, {295, 1},      {7, orientation}};
  };
  const struct {
    std::vector<Item> items;
    int answer;
    long outputReads, paperReads, turnReads;
  } cases[] = {
      {items(2, 9, 9, 1028, 1), 1, 31, 31, 1},
      {items(2, 9, 9, 1028, 2), 0, 27, 26, 1},
      {items(1, 8, 8, 514, 1), 0, 36, 35, 1},
      {items(1, 8, 8, 514, 2), 1, 46, 45, 1},
  };
  CTableRule rule(*h->object, orbaldi2::CSR_STAPLEto3PUNCH);
  for (const auto& c : cases)
    ExpectCallReads("CSR_STAPLEto3PUNCH", [&](CAttrSet* set) { return rule.Check(set); },
                    {{"262", {262}}, {"8", {8}}, {"295", {295}}},
                    {c.items, c.answer, {c.outputReads + 1, c.paperReads + 1, c.turnReads}});
  Close();
}

// The folding rules read the saddle stapler use (4112) only after their rows of every use.
TEST_F(Orbaldi2Rules, SaddleUseReadAfterTheFoldRows) {
  ASSERT_NE(Open(), nullptr);
  const struct {
    const RuleSpec* spec;
    std::vector<Item> items;
    int answer, useReads;
  } cases[] = {
      {&orbaldi2::CSR_FOLDINGtoPAPERTYPE, {{265, 4}, {388, 9}, {4097, 4}, {4112, 2}}, 0, 0},
      {&orbaldi2::CSR_FOLDINGtoAPSPAPERTYPE, {{265, 7}, {4102, 22}, {4097, 5}, {4112, 2}}, 0, 1},
      {&orbaldi2::CSR_COVERBINtoFOLDING, {{388, 9}, {4097, 5}, {404, 1}, {407, 4}, {4112, 2}}, 0, 0},
  };
  for (const auto& c : cases) {
    CTableRule rule(*h->object, *c.spec);
    ExpectCallReads(c.spec->name, [&](CAttrSet* set) { return rule.Check(set); }, {{"4112", {4112}}},
                    {c.items, c.answer, {c.useReads}});
  }
  Close();
}

// The stapling paper-type rules read the staple position before their staple rows, and the finisher kind (then
// the staple position again) only when those rows matched none.
TEST_F(Orbaldi2Rules, StaplePositionReadBeforeTheFinisherKind) {
  ASSERT_NE(Open(), nullptr);
  std::vector<DWORD> throughStapleRows = {265, 388, 326};
  for (int row = 0; row < 5; ++row) throughStapleRows.insert(throughStapleRows.end(), {265, 388});
  throughStapleRows.insert(throughStapleRows.end(), {807, 326, 265, 388});
  const struct {
    const RuleSpec* spec;
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {&orbaldi2::CSR_OUTBINtoPAPERTYPE, {{265, 4}, {388, 9}, {326, 259}, {807, 10}}, 0, {265, 388, 326, 265, 388}},
      {&orbaldi2::CSR_OUTBINtoPAPERTYPE, {{265, 4}, {388, 24}, {326, 259}, {807, 10}}, 0, throughStapleRows},
      {&orbaldi2::CSR_OUTBINtoPAPERTYPE, {{265, 7}, {388, 1}, {326, 0}, {807, 10}}, 1, {265, 388, 326, 807, 326}},
      {&orbaldi2::CSR_OUTBINtoPAPERTYPEAPS, {{265, 7}, {4102, 9}, {326, 0}, {807, 3}}, 1, {265, 4102, 326, 807}},
      {&orbaldi2::CSR_COVERBINtoPAPERTYPE,
       {{388, 9}, {404, 1}, {407, 4}, {326, 259}, {807, 10}},
       0,
       {388, 404, 407, 326, 388}},
  };
  for (const auto& c : cases) {
    CTableRule rule(*h->object, *c.spec);
    ExpectCallReads(c.spec->name, [&](CAttrSet* set) { return rule.Check(set); }, {}, {c.items, c.answer, {}, c.reads});
  }
  Close();
}

}  // namespace
