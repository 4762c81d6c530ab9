// CQvDdmGrivoltII, installed under a driver name no registration names: its rules on mail-box outputs, staple
// and punch positions by size, output bins, Z-folding, folding with covers, tab paper and 1200 dpi, seen
// through the trace.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/tests/grivolt_ii_model.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

constexpr Item kManualFeed{265, 4};
constexpr Item kLandscape{7, 2};
constexpr Item kFinisher3{807, 3};
constexpr Item kFinisher4{807, 4};
constexpr Item kZFold{4097, 1};

// A mail-box output ("MailBox3") with the options that serve it.
const std::vector<Item> kMailBox = {{444, 5}, {266, 4}, kFinisher3, {794, 1}, {772, 1}};
// Stapled to the finisher tray, with the output size given.
std::vector<Item> Stapled(LONG position, LONG outputSize, const std::vector<Item>& more = {}) {
  return With({{18, 1}, {320, position}, {262, outputSize}, {266, 12}}, more);
}
// Punched with the holes and the output size given.
std::vector<Item> Punched(LONG position, LONG holes, LONG outputSize, const std::vector<Item>& more = {}) {
  return With({{341, position}, {445, holes}, {262, outputSize}, kFinisher4}, more);
}
// Tab paper from the manual feed as every tab-print rule allows it: index paper, upright, collated, A4.
const std::vector<Item> kTabPrint = {{967, 1}, kManualFeed, {388, 54}, {438, 1}, {18, 1}};

class GrivoltIIOutputRules : public GrivoltIIModel {};

// A mail-box output takes only some output sizes, from the manual feed and by automatic selection only some
// paper types, and no OHP interleaf sheets.
TEST_F(GrivoltIIOutputRules, MailBoxOutputs) {
  RunRules({
      {"Copies:1", kMailBox, ""},
      {"Copies:1", With(kMailBox, {{8, 11}}), "OUTPAPERtoOUTPUTSELECTION"},
      {"Copies:1", {{8, 11}}, ""},
      {"Copies:1", With(kMailBox, {{262, 3}}), ""},
      {"Copies:1", With(kMailBox, {{262, 11}}), "OUTPAPERtoOUTPUTSELECTION"},
      {"Copies:1", With(kMailBox, {kManualFeed, {388, 54}}), "OUTPUTSELECTIONtoPAPERTYPE"},
      {"Copies:1", With(kMailBox, {kManualFeed, {388, 22}}), ""},
      {"Copies:1", With(kMailBox, {{4102, 54}}), "OUTPUTSELECTIONtoPAPERTYPE"},
      {"Copies:1", With(kMailBox, {{4102, 56}}), ""},
      {"Copies:1", With(kMailBox, {{265, 1}, {4102, 54}}), ""},
      {"Copies:1", {kManualFeed, {388, 54}}, ""},
      {"Copies:1", {{444, 1}, {266, 23}, kFinisher3, {481, 1}, {4102, 3}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {{444, 2}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
  });
}

// Staple positions by the staple mask of the output size and the layout: the corners need either edge, the
// double staples the edge the layout puts them on (those the inherited rule refuses first are left out).
TEST_F(GrivoltIIOutputRules, StaplePositionsBySize) {
  AddUserPaper(1, 2000, 2970);
  RunRules({
      {"Copies:1", Stapled(1, 8, {kLandscape}), ""},
      {"Copies:1", Stapled(1, 8, {{295, 2}}), ""},
      {"Copies:1", Stapled(3, 8), ""},
      {"Copies:1", Stapled(2, 8), ""},
      {"Copies:1", Stapled(2, 260, {{810, 3}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(6, 261, {{810, 3}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(2, 262, {{8, 9}, kFinisher4}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{18, 1}, {320, 11}, {794, 1}, {262, 260}, {266, 21}, {810, 3}}, ""},
  });
}

// The staple mask itself: the listed output sizes by their table, the custom size and user papers by their
// edges, the staple position and the finisher kind.
TEST_F(GrivoltIIOutputRules, StapleMasksByEdges) {
  AddUserPaper(1, 2000, 2970);
  AddUserPaper(2, 2000, 2960);
  AddUserPaper(3, 2500, 3500);
  struct MaskCase {
    std::vector<Item> given;
    LONG mask;
  };
  const MaskCase cases[] = {
      {{{262, 8}}, 34},
      {{{8, 9}}, 35},
      {{{262, 270}}, 0},
      {Custom(2970, 4200, {{320, 2}, kFinisher4}), 3},
      {Custom(2970, 4400, {{320, 2}, kFinisher4}), 0},
      {Custom(2970, 4320, {{320, 2}, kFinisher4}), 0},
      {Custom(2970, 4320, {{320, 2}, kFinisher3}), 3},
      {Custom(2970, 4330, {{320, 2}, kFinisher3}), 0},
      {Custom(2980, 4000, {{320, 2}, kFinisher3}), 0},
      {Custom(1810, 2500, {{320, 2}, kFinisher4}), 0},
      {Custom(2000, 2970, {{320, 2}, kFinisher4}), 3},
      {Custom(2000, 2980, {{320, 2}, kFinisher4}), 0},
      {Custom(2020, 4000, {{320, 2}, kFinisher3}), 0},
      {Custom(2030, 4000, {{320, 2}, kFinisher3}), 3},
      {Custom(1900, 2000, {{320, 2}, kFinisher3}), 0},
      {Custom(2500, 3500, {{320, 11}}), 48},
      {Custom(2000, 3500, {{320, 11}}), 0},
      {{{262, 262}, {320, 2}, kFinisher4}, 0},
      {{{262, 263}, {320, 2}, kFinisher4}, 3},
      {{{8, 264}, {320, 11}}, 48},
      {{{8, 264}, {320, 2}, kFinisher4}, 3},
      {{{262, 265}, {320, 2}}, 0},
      {{{262, kAbsent}}, 0},
  };
  for (const MaskCase& c : cases) {
    StartItems();
    Given(c.given);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
    auto* model = ObjectAs<CQvDdmGrivoltII>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&model->workingSet(), std::make_unique<CConstraintRule>(*model, ""),
                                                      0, 0, 0),
              c.mask)
        << &c - cases;
    Close();
  }
}

// Punch positions by the punch edges of the output size and the layout; with a mail-box output fewer sizes,
// the long edge only and no mixed sizes.
TEST_F(GrivoltIIOutputRules, PunchPositionsBySize) {
  RunRules({
      {"Copies:1", Punched(1, 2, 8), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(1, 2, 8, {kLandscape}), ""},
      {"Copies:1", Punched(1, 2, 8, {{295, 2}}), ""},
      {"Copies:1", Punched(2, 1, 13), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(5, 0, 267, With(kMailBox, {{498, 1}})), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(5, 0, 267, With(kMailBox, {{498, 1}, kLandscape})), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(5, 0, 267, {{498, 1}}), ""},
      {"Copies:1", Punched(1, 0, 12, With(kMailBox, {kLandscape})), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(1, 0, 12, {kLandscape}), ""},
      {"Copies:1", Punched(1, 0, 12), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(1, 0, 9, kMailBox), ""},
      {"Copies:1", Punched(2, 0, 9, kMailBox), "PAPERSIZEtoPUNCHPOSITION"},
  });
}

// The output bins of the saddle stapler, of stapling and of each folding; folding with covers and page
// composition.
TEST_F(GrivoltIIOutputRules, OutputBinsAndFolding) {
  RunRules({
      {"Copies:1", {{4112, 1}, {266, 12}}, "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", {{4112, 2}, {266, 4}}, "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", {{18, 1}, {320, 2}, {262, 9}, {266, 1}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{18, 1}, {320, 2}, {262, 9}, {266, 4}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{18, 1}, {320, 11}, {262, 9}, {266, 12}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {kZFold, {266, 20}, kFinisher4, {793, 1}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {kZFold, {266, 23}, kFinisher3}, ""},
      {"Copies:1", {{4097, 2}, {262, 9}, {266, 12}, kFinisher4, {793, 1}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{4097, 4}, {262, 9}, {266, 20}, kFinisher4, {793, 1}, {794, 1}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{4097, 3}, {262, 9}, {266, 20}, kFinisher4, {793, 1}, {404, 1}}, "FOLDINGtoCOVER"},
      {"Copies:1", {{4097, 2}, {262, 9}, {266, 20}, kFinisher4, {793, 1}, {405, 1}}, "FOLDINGtoCOVER"},
      {"Copies:1", {kZFold, {405, 1}}, ""},
      {"Copies:1", {{4097, 4}, {262, 9}, {266, 21}, kFinisher4, {794, 1}, {321, 2}, {16, 2}}, "PAGECOMPOSEtoFOLDING"},
  });
}

// With Z-folding, punch and staple positions and the binding-margin side by the Z-fold direction and the
// layout, and mixed sizes by the paper size.
TEST_F(GrivoltIIOutputRules, ZFoldDirection) {
  const std::vector<Item> mixed = {{18, 1}, {320, 9}, {498, 1}, {262, 267}, {266, 12}, kZFold};
  RunRules({
      {"Copies:1", Punched(1, 0, 9, {kZFold, {4098, 1}}), "DIRECTION_OF_ZFOLDINGtoPUNCH"},
      {"Copies:1", Punched(1, 0, 9, {kZFold, {4098, 0}, kLandscape}), ""},
      {"Copies:1", Punched(1, 0, 9, {{4098, 1}}), ""},
      {"Copies:1", Punched(4, 0, 9, {kZFold, {4098, 1}}), "DIRECTION_OF_ZFOLDINGtoPUNCH"},
      {"Copies:1", Punched(4, 0, 9, {kZFold, {4098, 0}}), ""},
      {"Copies:1", Stapled(4, 9, {kZFold, {4098, 0}}), "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", Stapled(4, 9, {kZFold, {4098, 1}, kLandscape}), ""},
      {"Copies:1", Stapled(2, 9, {kZFold, {4098, 1}, kLandscape}), "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", {kZFold, {267, 6}, {4098, 0}}, "DIRECTION_OF_ZFOLDINGtoMARGINSIDE"},
      {"Copies:1", {kZFold, {267, 6}, {4098, 1}}, ""},
      {"Copies:1", {kZFold, {267, 8}, {4098, 0}}, ""},
      {"Copies:1", {kZFold, {267, 1}, {4098, 1}}, ""},
      {"Copies:1", With(mixed, {{8, 9}, {4098, 0}}), "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
      {"Copies:1", With(mixed, {{8, 8}, {4098, 0}}), "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
      {"Copies:1", With(mixed, {{8, 8}, {4098, 0}, kLandscape}), ""},
      {"Copies:1", With(mixed, {{8, 8}, {4098, 1}}), ""},
      {"Copies:1", With(mixed, {{8, 9}, {4098, 1}}), ""},
  });
}

// Printing on tab paper against every other option, and index-tab covers with saddle stitching.
TEST_F(GrivoltIIOutputRules, TabPaper) {
  const std::vector<Item> tray6 = {{967, 1}, {265, 273}, {810, 3}, {18, 1}};
  const std::vector<Item> saddle = {{320, 11}, {794, 1}, {262, 9}, {266, 21}, {18, 1}, kFinisher4, {447, 1}};
  RunRules({
      {"Copies:1", kTabPrint, ""},
      {"Copies:1", tray6, ""},
      {"Copies:1", With(kTabPrint, {{265, 1}}), "TABPRINTtoINPUTBIN"},
      {"Copies:1", With(kTabPrint, {{265, 11}, {810, 1}}), "TABPRINTtoINPUTBIN"},
      {"Copies:1", With(tray6, {{334, 3}, {771, 1}}), "TABPRINTtoSHINTENBOX"},
      {"Copies:1", With(kTabPrint, {{388, 0}}), "TABPRINTtoPAPERTYPE"},
      {"Copies:1", With(kTabPrint, {{18, 0}}), "TABPRINTtoCOLLATE"},
      {"Copies:1", With(kTabPrint, {{295, 4}}), "TABPRINTtoNUP"},
      {"Copies:1", With(tray6, {{16, 3}}), "TABPRINTtoDUPLEX"},
      {"Copies:1", With(kTabPrint, {{405, 1}}), "TABPRINTtoCOVER"},
      {"Copies:1", With(tray6, {{481, 1}, {4102, 3}}), "TABPRINTtoOHPINSERTSHEET"},
      {"Copies:1", With(tray6, {{320, 2}, {262, 9}, {266, 12}}), "TABPRINTtoSTAPLE"},
      {"Copies:1", With(tray6, {{341, 1}, {262, 9}, kFinisher4}), "TABPRINTtoPUNCH"},
      {"Copies:1", With(tray6, {{4097, 3}, {262, 9}, {266, 20}, kFinisher4, {793, 1}}), "TABPRINTtoFOLDING"},
      {"Copies:1", With(kTabPrint, {{266, 12}}), "TABPRINTtoOUTBIN"},
      {"Copies:1", With(kTabPrint, {{266, 23}}), ""},
      {"Copies:1", With(kTabPrint, {{8, 1}}), ""},
      {"Copies:1", With(tray6, {{262, 1}, {8, 8}}), ""},
      {"Copies:1", With(tray6, {{8, 8}}), "TABPRINTtoPAPERSIZE"},
      {"Copies:1", With(kTabPrint, {{438, 2}}), "TABPRINTtoMSIORIENT"},
      {"Copies:1", {{967, 0}, {265, 1}, {18, 0}, {438, 2}}, ""},
      {"Copies:1", With(saddle, {{404, 1}, {407, 264}}), "TABPRINTtoSADDLESTAPLER_FRONT"},
      {"Copies:1", With(saddle, {{405, 1}, {408, 264}}), "TABPRINTtoSADDLESTAPLER_BACK"},
      {"Copies:1", With(saddle, {{404, 1}, {407, 1}}), ""},
  });
}

// 1200 dpi only in print mode "HighMinute" and not on "A1" or "A2"; the inherited ROM rules no longer refuse.
TEST_F(GrivoltIIOutputRules, ResolutionAndRom) {
  RunRules({
      {"Copies:1", {{443, 4}, {20, 1200}, {21, 1200}}, "PRINTMODEtoRESOLUTION"},
      {"Copies:1", {{443, 4}, {20, 1200}, {21, 1200}, {271, 1288}, {799, 1}, {803, 3}}, "PRINTMODEtoRESOLUTION"},
      {"Copies:1", {{443, 4}, {20, 1200}, {21, 1200}, {271, 257}}, ""},
      {"Copies:1", {{443, 4}, {20, 1200}, {21, 1200}, {271, 257}, {8, 66}, {262, 9}}, "RESOLUTIONtoPAPERSIZE"},
      {"Copies:1", {{443, 3}, {20, 600}, {21, 600}, {8, 66}, {262, 9}}, ""},
      {"Copies:1", {{271, 257}, {1029, 3}}, ""},
  });
}

// The mail-box rules read the output selection once, then try rows that carry it: a row that matches reads it
// again.
TEST_F(GrivoltIIOutputRules, MailBoxRulesReadTheSelectionOnce) {
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* rule;
    size_t inputs;  // the first items
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;  // after the inputs
  } cases[] = {
      {"CSR_OUTPAPERtoOUTPUTSELECTION", 3, {{262, 267}, {8, 9}, {444, 5}}, 1, {444, 262, 8, 262, 8, 262, 8, 444}},
      {"CSR_OUTPAPERtoOUTPUTSELECTION", 3, {{262, 267}, {8, 9}, {444, 0}}, 1, {444}},
      {"CSR_OUTPUTSELECTIONtoPAPERTYPE", 4, {{265, 4}, {388, 0}, {4102, 48}, {444, 5}}, 1, {444, 265, 388, 444}},
  };
  for (const auto& c : cases) {
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    ExpectCallReads(c.rule, [&](CAttrSet* set) { return rule->Check(set); }, {},
                    {c.items, c.answer, {}, c.reads, std::nullopt, c.inputs});
  }
  Close();
}

// The output-bin rule asks its helpers before the rows (a row's 262 read after the inputs) and reads the
// finisher kind only when no fixed size matched.
TEST_F(GrivoltIIOutputRules, OutputBinRuleReadsTheFinisherAfterTheFixedSizes) {
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_OUTPAPERtoSADDLESTICH");
  ASSERT_NE(rule, nullptr);
  const struct {
    std::vector<Item> items;
    int answer, kindReads;
  } cases[] = {
      {{{262, 9}, {8, 9}, {266, 20}, kFinisher3}, 1, 0},
      {{{262, 8}, {8, 9}, {266, 20}, kFinisher3}, 0, 0},
      {{{262, 267}, {8, 264}, {266, 12}, kFinisher3}, 0, 1},
      {{{262, 267}, {8, 264}, {266, 23}, kFinisher4}, 1, 1},
  };
  for (const auto& c : cases) {
    int answer = -1;
    const std::vector<DWORD> reads = ReadsOf(c.items, [&](CAttrSet* set) { return rule->Check(set); }, &answer);
    const std::string described = ::testing::PrintToString(reads);
    EXPECT_EQ(answer, c.answer) << described;
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 807), c.kindReads) << described;
    EXPECT_EQ(reads.size() > 3 ? reads[3] : 0, 262u) << described;
  }
  Close();
}

// The edge masks try each output size's two rows in turn: its "SameAsPaperSize" row, then its own.
TEST_F(GrivoltIIOutputRules, EdgeMasksTryEachSizeInTurn) {
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmGrivoltII>();
  ASSERT_NE(model, nullptr);
  using Call = std::function<int(CAttrSet*)>;
  const auto scratch = [&] { return std::make_unique<CConstraintRule>(*model, ""); };
  const Call staple = [&](CAttrSet* set) { return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, scratch(), 0, 0, 0); };
  const Call punch = [&](CAttrSet* set) { return model->LO_CSR_PAPERSIZEtoPUNCHPOSITION(set, scratch(), 0, 0, 0); };
  const Call mailBox = [&](CAttrSet* set) {
    return model->LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(set, scratch(), 0, 0, 0);
  };
  ExpectCallReads("staple, output A3", staple, {}, {{{262, 8}, {8, 9}}, 34, {}, {{262, 8, 262, 262, 262, 262}}});
  ExpectCallReads("staple, A3 as printed", staple, {}, {{{262, 267}, {8, 8}}, 34, {}, {{262, 8, 262, 8, 262, 262, 8}}});
  // Three sub-rows per row, one per hole count.
  ExpectCallReads("punch, output A3", punch, {},
                  {{{262, 8}, {8, 9}, {445, 0}}, 2, {}, {{262, 8, 445, 262, 262, 262, 262, 262, 262, 262, 262, 262, 262, 445}}});
  const std::vector<DWORD> secondSizePrinted = {262, 8, 445, 262, 8, 262, 8, 262, 8, 262, 262, 262, 262, 8, 445};
  ExpectCallReads("punch, A3 as printed", punch, {}, {{{262, 267}, {8, 8}, {445, 0}}, 2, {}, secondSizePrinted});
  ExpectCallReads("mail box, B5 as printed", mailBox, {}, {{{262, 267}, {8, 13}, {445, 0}}, 1, {}, secondSizePrinted});
  Close();
}

// With no size row matching, the staple mask reads the output size, the paper size and the staple position, then
// the custom size's sides, and the finisher only for a size test other than saddle stitching of a size it has.
TEST_F(GrivoltIIOutputRules, StapleMaskAsksTheFinisherOnlyForItsSizeTest) {
  AddUserPaper(1, 2100, 2970);
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmGrivoltII>();
  ASSERT_NE(model, nullptr);
  const auto staple = [&](CAttrSet* set) {
    return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0);
  };
  // Past the inputs and the 42 size rows (each reading 262; those of "SameAsPaperSize" also 8 with 262 = 267).
  constexpr size_t kRows = 2 + 42, kRowsPrinted = 2 + 63;
  const CallReadsCase cases[] = {
      {{{262, 256}, {8, 9}, {320, 2}, {555, 2000}, {556, 2970}, kFinisher4}, 3, {}, {{262, 8, 320, 555, 556, 807}}, {}, kRows},
      {{{262, 267}, {8, 256}, {320, 11}, {555, 2500}, {556, 3500}, kFinisher4}, 48, {}, {{262, 8, 320, 555, 556}}, {},
       kRowsPrinted},
      {{{262, 262}, {8, 9}, {320, 2}, kFinisher4}, 3, {}, {{262, 8, 320, 807}}, {}, kRows},
      {{{262, 262}, {8, 9}, {320, 11}, kFinisher4}, 48, {}, {{262, 8, 320}}, {}, kRows},
      {{{262, 266}, {8, 9}, {320, 2}, kFinisher4}, 0, {}, {{262, 8, 320}}, {}, kRows},
      {{{262, 270}, {8, 9}, {320, 2}, kFinisher4}, 0, {}, {{262, 8, 320}}, {}, kRows},
  };
  for (const CallReadsCase& c : cases) ExpectCallReads("staple mask", staple, {}, c);
  Close();
}

// The class with its two punch-edge operations counted.
class CPunchEdgesCounted : public CQvDdmGrivoltII {
 public:
  using CQvDdmGrivoltII::CQvDdmGrivoltII;
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int a, int b,
                                      int c) override {
    ++edges;
    return CQvDdmGrivoltII::LO_CSR_PAPERSIZEtoPUNCHPOSITION(set, std::move(scratch), a, b, c);
  }
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int a, int b,
                                              int c) override {
    ++mailBoxEdges;
    return CQvDdmGrivoltII::LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(set, std::move(scratch), a, b, c);
  }
  int edges = 0;
  int mailBoxEdges = 0;
};

class GrivoltIIPunchCalls : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CPunchEdgesCounted>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.6.0.4", kKindPrinter, 145,
        catalogue::GrivoltIIModelId(4));
    startItems = GrivoltIIItems;
    StartItems();
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CPunchEdgesCounted>> model_;
};

// The punch rule asks for the punch edges (of the mail-box table with a mail-box output) as soon as the
// position is not "None", before it looks at the mixed-size row.
TEST_F(GrivoltIIPunchCalls, PunchRuleAsksTheEdgesAfterTheFirstRow) {
  ASSERT_NE(Open(), nullptr);
  CPunchEdgesCounted* o = ObjectAs<CPunchEdgesCounted>();
  ASSERT_NE(o, nullptr);
  // The items by punch position and output selection; the counts are the edges and the mail-box edges asked.
  const auto items = [](LONG punch, LONG output) {
    return std::vector<Item>{{341, punch}, {295, 1}, {7, 1}, {444, output}, {262, 9}, {8, 9}, {445, 0}};
  };
  RunCountedRuleAnswers(*o, {&o->edges, &o->mailBoxEdges},
                        {
                            {"CSR_PAPERSIZEtoPUNCHPOSITION", items(0, 0), 1, {0, 0}},
                            {"CSR_PAPERSIZEtoPUNCHPOSITION", items(5, 0), 1, {1, 0}},
                            {"CSR_PAPERSIZEtoPUNCHPOSITION", items(5, 5), 0, {0, 1}},
                            {"CSR_PAPERSIZEtoPUNCHPOSITION", items(1, 0), 1, {1, 0}},
                            {"CSR_PAPERSIZEtoPUNCHPOSITION", items(1, 5), 1, {0, 1}},
                        });
  // The output selection is read once, when the edges are asked.
  CConstraintRule* rule = RuleNamed(*o, "CSR_PAPERSIZEtoPUNCHPOSITION");
  ASSERT_NE(rule, nullptr);
  const std::vector<DWORD> reads = ReadsOf(items(5, 0), [&](CAttrSet* set) { return rule->Check(set); });
  EXPECT_EQ(std::count(reads.begin(), reads.end(), 444u), 1) << ::testing::PrintToString(reads);
}

}  // namespace
