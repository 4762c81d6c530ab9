// CQvDdmSorquin: its constraint rules seen through the trace, a table per group.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/sorquin_model.h"

namespace {

using namespace modeltest;

constexpr Item kManualFeed{265, 4};
constexpr Item kFeeder1{810, 1};
constexpr Item kFeeder2{810, 2};
constexpr Item kCollated{18, 1};
constexpr Item kFinisher4{807, 4};
constexpr Item kBooklet{794, 1};
const std::vector<Item> kStapled = {kCollated, {262, 9}, {266, 12}, kFinisher4};
const std::vector<Item> kSaddle = {kCollated,  {262, 9},   {320, 11}, {4112, 2},
                                   {4097, 5}, {266, 21}, kFinisher4, kBooklet};

class SorquinRules : public SorquinModel {};

TEST_F(SorquinRules, RuleOrder) {
  SorquinItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 136u);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules[66], "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(rules[83], "CSR_TABPRINTtoINPUTBIN");
  EXPECT_EQ(rules[135], "CSR_OUTPAPERtoOUTPUTSELECTION");
}

// Paper sources by the effective output size; user papers (1 defined at 2100 x 2970, 2 at 1000 x 1480, 3 at
// 900 x 1480, 4 not) and the custom size by the tray windows.
TEST_F(SorquinRules, PaperSizesAndSources) {
  AddUserPaper(1, 2100, 2970);
  AddUserPaper(2, 1000, 1480);
  AddUserPaper(3, 900, 1480);
  RunRules({
      {"Copies:1", {{8, 8}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 8}, {265, 1}}, ""},
      {"Copies:1", {{262, 8}, {8, 9}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, kManualFeed}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {262, 9}, kManualFeed}, ""},
      {"Copies:1", {{8, 45}, {262, 45}, kManualFeed}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 88}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 88}, kManualFeed}, ""},
      {"Copies:1", {{8, 9}, {265, 268}, kFeeder2}, ""},
      {"Copies:1", {{8, 9}, {265, 5}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 262}}, ""},
      {"Copies:1", {{8, 262}, {265, 3}}, ""},
      {"Copies:1", {{8, 262}, {265, 273}, kFeeder2}, ""},
      {"Copies:1", {{8, 262}, {265, 268}, kFeeder2}, ""},
      {"Copies:1", {{8, 262}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 262}, {265, 11}, kFeeder1}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 263}, kManualFeed}, ""},
      {"Copies:1", {{8, 263}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 264}, kManualFeed}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{262, 265}, kManualFeed}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", Custom(1500, 2000), ""},
      {"Copies:1", Custom(2100, 3000, {{265, 273}, kFeeder2}), ""},
      {"Copies:1", Custom(2100, 3100, {{265, 273}, kFeeder2}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(1000, 1480), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(1000, 1480, {kManualFeed}), ""},
      {"Copies:1", {{481, 1}, {389, 4}}, "OHPPRINTtoPAPERSIZE"},
      {"Copies:1", {{481, 1}, {389, 1}, kManualFeed, {388, 3}}, ""},
      {"Copies:1", {{481, 1}, {389, 1}, {8, 88}, kManualFeed}, "OHPPRINTtoPAPERSIZE"},
      {"Copies:1", {{481, 0}, {389, 4}, {8, 88}, kManualFeed}, ""},
  });
}

// Duplex by size: cards and small sizes one-sided, user papers and the custom size by their window.
TEST_F(SorquinRules, DuplexBySize) {
  AddUserPaper(1, 1397, 1820);
  AddUserPaper(2, 1396, 1820);
  RunRules({
      {"Copies:1", {{8, 70}, kManualFeed, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 70}, kManualFeed, {16, 1}}, ""},
      {"Copies:1", {{8, 9}, {16, 3}}, ""},
      {"Copies:1", {{262, 30}, kManualFeed, {16, 3}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", Custom(1397, 1820, {{16, 2}}), ""},
      {"Copies:1", Custom(1396, 1820, {kManualFeed, {16, 2}}), "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 262}, {16, 2}}, ""},
      {"Copies:1", {{8, 263}, kManualFeed, {16, 2}}, "DUPLEXtoOUTPAPER"},
  });
}

// Staple positions by the staple mask of the effective size, the orientation and the pages per sheet; user
// papers by their edges and the finisher kind.
TEST_F(SorquinRules, StaplePositionsBySize) {
  AddUserPaper(1, 2970, 4200);
  AddUserPaper(2, 2000, 3000);
  const auto stapled = [](std::vector<Item> more) { return With(kStapled, more); };
  RunRules({
      {"Copies:1", stapled({{320, 1}}), ""},
      {"Copies:1", stapled({{320, 3}}), ""},
      {"Copies:1", stapled({{262, 13}, {320, 3}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", stapled({{262, 13}, {320, 3}, {7, 2}}), ""},
      {"Copies:1", stapled({{262, 13}, {320, 2}}), ""},
      {"Copies:1", stapled({{262, 11}, {320, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", stapled({{262, 267}, {498, 1}, {320, 9}}), ""},
      {"Copies:1", stapled({{262, 9}, {320, 1}, {295, 2}}), ""},
      {"Copies:1", stapled({{262, 262}, {320, 4}, kManualFeed}), ""},
      {"Copies:1", stapled({{262, 263}, {320, 4}, kManualFeed}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", stapled({{262, 267}, {8, 13}, {498, 1}, {320, 10}}), ""},
  });
}

// Saddle stitching by size and output bin, the special papers of the saddle unit, and the trays of saddle
// stitched sets and their covers.
TEST_F(SorquinRules, SaddleStitchingAndItsTrays) {
  AddUserPaper(1, 2970, 4200);
  AddUserPaper(2, 2000, 3400);
  RunRules({
      {"Copies:1", kSaddle, ""},
      {"Copies:1", With(kSaddle, {{262, 13}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{262, 11}, {266, 12}, kFinisher4}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{262, 11}, {266, 23}, {807, 3}}, ""},
      {"Copies:1", {{262, 263}, {266, 12}, {807, 3}, kManualFeed}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{262, 263}, {266, 12}, kFinisher4, kManualFeed}, ""},
      {"Copies:1", With(kSaddle, {{262, 262}, kManualFeed}), ""},
      {"Copies:1", With(kSaddle, {kManualFeed, {388, 54}}), "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", With(kSaddle, {{265, 1}, {388, 54}}), ""},
      {"Copies:1", With(kSaddle, {{4102, 22}}), "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", {{4112, 1}, {4097, 5}, {262, 9}, {266, 21}, kBooklet, kFinisher4, kManualFeed, {388, 22}}, ""},
      {"Copies:1", {{4112, 1}, {4097, 5}, {262, 9}, {266, 21}, kBooklet, kFinisher4, kManualFeed, {388, 9}},
       "INPUTBINtoFINISHINGFOLD"},
      {"Copies:1", With(kSaddle, {{404, 1}, {407, 4}, {388, 9}}), "COVERBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kSaddle, {{404, 1}, {407, 1}, {388, 9}}), ""},
      {"Copies:1", With(kSaddle, {{265, 2}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddle, {{265, 268}, kFeeder2}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddle, {{404, 1}, {407, 264}}), ""},
      {"Copies:1", With(kSaddle, {{404, 1}, {407, 273}, kFeeder2}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", With(kSaddle, {{405, 1}, {408, 2}}), "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {"Copies:1", With(kSaddle, {{405, 0}, {408, 2}}), ""},
      {"Copies:1", With(kSaddle, {{406, 1}, {409, 257}, {415, 1}}), "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
  });
}

// Printing on tab paper: the trays it may come from; the rules it shares with the second Grivolt generation
// traced under this class.
TEST_F(SorquinRules, TabPaper) {
  const std::vector<Item> tab = {{967, 1}, kCollated, {265, 3}};
  RunRules({
      {"Copies:1", {{967, 1}, kCollated}, "TABPRINTtoINPUTBIN"},
      {"Copies:1", tab, ""},
      {"Copies:1", With(tab, {{265, 1}}), ""},
      {"Copies:1", {{967, 1}, kCollated, {265, 268}, kFeeder2}, "TABPRINTtoINPUTBIN"},
      {"Copies:1", {{967, 1}, kCollated, kManualFeed, {388, 0}}, "TABPRINTtoPAPERTYPE"},
      {"Copies:1", {{967, 1}, kCollated, kManualFeed, {388, 55}}, ""},
      {"Copies:1", {{967, 1}, kCollated, kManualFeed, {388, 55}, {438, 2}}, "TABPRINTtoMSIORIENT"},
      {"Copies:1", With(tab, {{266, 12}, kFinisher4}), "TABPRINTtoOUTBIN"},
      {"Copies:1", With(tab, {{8, 8}}), "TABPRINTtoPAPERSIZE"},
      {"Copies:1", With(tab, {{8, 8}, {262, 9}}), ""},
      {"Copies:1", {{967, 1}, {265, 3}}, "TABPRINTtoCOLLATE"},
      {"Copies:1", {{967, 0}, {265, 2}, {18, 0}}, ""},
  });
}

// Paper types against size, duplex and output bins.
TEST_F(SorquinRules, PaperTypes) {
  AddUserPaper(3, 2100, 2970);
  RunRules({
      {"Copies:1", {{8, 43}, kManualFeed, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 43}, kManualFeed, {388, 1}}, ""},
      {"Copies:1", {{8, 43}, kManualFeed, {388, 2}}, ""},
      {"Copies:1", {kManualFeed, {388, 54}}, ""},
      {"Copies:1", {{8, 13}, kManualFeed, {388, 54}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 264}, kManualFeed, {388, 3}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {kManualFeed, {388, 9}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{265, 3}, {388, 9}, {16, 2}}, ""},
      {"Copies:1", {kManualFeed, {388, 2}, {266, 12}, {807, 3}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {kManualFeed, {388, 2}, {266, 12}, kFinisher4}, ""},
      {"Copies:1", {kManualFeed, {388, 2}, {266, 21}, kFinisher4, kBooklet}, ""},
      {"Copies:1", {kManualFeed, {388, 56}, {266, 21}, kFinisher4, kBooklet}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{4102, 54}, {266, 21}, kFinisher4, kBooklet}, "OUTBINtoPAPERTYPEAPS"},
  });
}

// Staples and punching by the paper type of the manual feed, of automatic selection and of a cover from the
// manual feed; OHP interleaf sheets only with OHP film from it.
TEST_F(SorquinRules, StaplesPunchingAndInterleafByPaperType) {
  RunRules({
      {"Copies:1", {kManualFeed, {388, 9}}, ""},
      {"Copies:1", With(kStapled, {kManualFeed, {388, 9}, {320, 2}, {266, 1}}), "STAPLEtoPAPERTYPE"},
      {"Copies:1", With(kSaddle, {kManualFeed, {388, 2}}), ""},
      {"Copies:1", With(kStapled, {kManualFeed, {388, 2}, {320, 1}}), "STAPLEtoPAPERTYPE"},
      {"Copies:1", With(kStapled, {{265, 1}, {388, 9}, {320, 2}}), ""},
      {"Copies:1", With(kSaddle, {{4112, 0}, {4102, 22}}), "STAPLEtoPAPERTYPEAPS"},
      {"Copies:1", With(kStapled, {{4102, 56}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{4102, 56}, {341, 1}}), "PUNCHPOSITIONtoPAPERTYPEAPS"},
      {"Copies:1", With(kStapled, {kManualFeed, {388, 56}, {341, 2}}), "PUNCHPOSITIONtoPAPERTYPE"},
      {"Copies:1", With(kStapled, {{404, 1}, {407, 4}, {388, 3}, {320, 3}}), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kStapled, {{404, 1}, {407, 1}, {388, 3}, {320, 3}}), ""},
      {"Copies:1", With(kStapled, {{404, 1}, {407, 4}, {388, 2}, {341, 1}}), "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", {{481, 1}, {389, 1}, kManualFeed, {388, 3}}, ""},
      {"Copies:1", {{481, 1}, {389, 1}, {265, 3}, {388, 3}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {389, 1}, kManualFeed, {388, 0}}, "PAPERTYPEtoOHPINSERTSHEET"},
  });
}

// Output bins of stapling and the saddle stapler; mixed sizes and the positions the lower trays cannot serve.
TEST_F(SorquinRules, OutputBinsAndTrayPositions) {
  RunRules({
      {"Copies:1", {{4112, 1}, {266, 23}, {807, 3}, kBooklet}, "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", {kCollated, {262, 9}, {320, 2}, {266, 23}, {807, 3}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}}), ""},
      {"Copies:1", With(kStapled, {{4112, 2}, kBooklet}), "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kStapled, {{262, 267}, {498, 1}, {320, 9}, {265, 1}}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", With(kStapled, {{262, 267}, {498, 1}, {320, 9}, kManualFeed}), ""},
      {"Copies:1", With(kStapled, {{262, 267}, {498, 1}, {341, 5}, {265, 268}, kFeeder2}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", With(kStapled, {{265, 2}, {320, 3}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{265, 2}, {320, 1}}), ""},
      {"Copies:1", With(kStapled, {{265, 2}, {320, 1}, {295, 2}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{265, 2}, {320, 1}, {7, 2}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{265, 257}, {341, 2}, {295, 4}}), "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", With(kStapled, {{265, 257}, {341, 1}, {295, 4}}), ""},
      {"Copies:1", With(kStapled, {{404, 1}, {407, 11}, kFeeder1, {320, 3}}), "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{404, 0}, {407, 11}, kFeeder1, {320, 3}}), ""},
  });
}

// Folding by tray, covers, paper type, page composition and output size; Z-folding by direction.
TEST_F(SorquinRules, FoldingAndZFolding) {
  const std::vector<Item> zFold = {{4097, 1}, {497, 1}, {793, 1}, kFinisher4, {262, 9}, kCollated};
  RunRules({
      {"Copies:1", {{265, 2}, {4097, 0}}, ""},
      {"Copies:1", With(zFold, {{265, 2}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(zFold, {{405, 1}}), ""},
      {"Copies:1", {{4097, 4}, {405, 1}, {794, 1}, kFinisher4, {262, 9}, {266, 21}}, "FOLDINGtoCOVER"},
      {"Copies:1", With(zFold, {kManualFeed, {388, 1}}), "PAPERTYPEtoFOLDING"},
      {"Copies:1", With(zFold, {{265, 1}, {388, 1}}), ""},
      {"Copies:1", With(zFold, {{321, 2}, {16, 2}}), "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", {{4097, 2}, {793, 1}, kFinisher4, {266, 20}}, "OUTPAPERtoFOLDING"},
      {"Copies:1", With(zFold, {{341, 1}, {4098, 0}, {7, 2}}), ""},
      {"Copies:1", With(zFold, {{341, 1}, {4098, 1}, {7, 2}}), "DIRECTION_OF_ZFOLDINGtoPUNCH"},
      {"Copies:1", With(zFold, {{320, 4}, {4098, 1}, {266, 12}}), ""},
      {"Copies:1", With(zFold, {{320, 4}, {4098, 0}, {266, 12}}), "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", With(zFold, {{267, 6}, {4098, 1}, {295, 4}}), ""},
      {"Copies:1", With(zFold, {{262, 267}, {498, 1}, {320, 9}, {4098, 0}, {266, 12}}), "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
      {"Copies:1", With(zFold, {{262, 267}, {498, 1}, {320, 9}, {4098, 1}, {266, 12}}), ""},
  });
}

// Index tabs with saddle stitching from Tray8, and 1200 dpi.
TEST_F(SorquinRules, IndexTabsAndResolution) {
  const std::vector<Item> tabCover = With(kSaddle, {{404, 1}, {407, 264}, {447, 1}});
  RunRules({
      {"Copies:1", tabCover, "TABPRINTtoSADDLESTAPLER_FRONT"},
      {"Copies:1", With(kSaddle, {{404, 1}, {407, 264}, {447, 0}}), ""},
      {"Copies:1", With(kSaddle, {{405, 1}, {408, 264}, {447, 1}}), "TABPRINTtoSADDLESTAPLER_BACK"},
      {"Copies:1", With(kSaddle, {{406, 1}, {409, 264}, {415, 1}, {447, 1}}), "TABPRINTtoSADDLESTAPLER_INSERTSHEET"},
      {"Copies:1", {{271, 257}, {443, 4}, {20, 1200}, {21, 1200}}, ""},
      {"Copies:1", {{271, 264}, {443, 4}, {20, 1200}, {21, 1200}}, "PRINTMODEtoRESOLUTION"},
      {"Copies:1", {{271, 257}, {443, 4}, {8, 270}, {262, 9}, kManualFeed}, "RESOLUTIONtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {262, 9}, kManualFeed}, ""},
  });
}

// The rules this class switches off allow what their namesakes refuse: the ROM's multi-folding and print
// mode, black and white with any colour adjustment, polishing, the stacker with any size.
TEST_F(SorquinRules, SwitchedOffRules) {
  RunRules({
      {"Copies:1", {{1029, 1}, {271, 257}}, ""},
      {"Copies:1", {{270, 1}, {293, 3}}, ""},
      {"Copies:1", {{271, 1288}, {799, 0}}, ""},
  });
}

// The tray helpers read the sheet's turn (pages per sheet, orientation) before the position; the OHP
// interleaf rule reads the paper type, then the paper source.
TEST_F(SorquinRules, ReadOrders) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CQvDdmSorquin>();
  ASSERT_NE(o, nullptr);
  int flag = -1;
  EXPECT_EQ(ReadsOf({{7, 1}, {295, 1}, {320, 3}},
                    [&](CAttrSet* set) { return o->LO_CSR_INPUTBINtoSTAPLEPOSITION(set, nullptr, &flag, 0, 0); }),
            (std::vector<DWORD>{295, 7, 320}));
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(ReadsOf({{7, 2}, {295, 1}, {341, 2}},
                    [&](CAttrSet* set) { return o->LO_CSR_INPUTBINtoPUNCHPOSITION(set, nullptr, &flag, 0, 0); }),
            (std::vector<DWORD>{295, 7, 341}));
  EXPECT_EQ(flag, 1);
  CConstraintRule* rule = RuleNamed(*o, "CSR_PAPERTYPEtoOHPINSERTSHEET");
  ASSERT_NE(rule, nullptr);
  int answer = -1;
  const std::vector<DWORD> reads =
      ReadsOf({{265, 1}, {388, 0}, {481, 1}}, [&](CAttrSet* set) { return rule->Check(set); }, &answer);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + std::min<size_t>(reads.size(), 5)),
            (std::vector<DWORD>{265, 388, 481, 388, 265}));
  // The staple mask of a user paper: the size and the position, then the finisher kind only for a stored
  // paper (user paper 3 stored, 4 not).
  // The output-bin rule reads the finisher kind only when its rows reach super-thick paper; the saddle-stitch
  // rule only when no fixed size matched, after its rows (a row's 262 read after the inputs).
  const struct {
    const char* rule;
    std::vector<Item> items;
    int answer, kindReads;
    DWORD next = 0;  // when not 0, the read that follows the three inputs'
  } binCases[] = {
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 9}, {266, 12}, {807, 4}}, 0, 0},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 2}, {266, 12}, {807, 4}}, 1, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 2}, {266, 12}, {807, 3}}, 0, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 2}, {266, 20}, {807, 4}}, 0, 1},
      {"CSR_OUTPAPERtoSADDLESTICH", {{262, 9}, {8, 9}, {266, 12}, {807, 3}}, 1, 0, 262},
      {"CSR_OUTPAPERtoSADDLESTICH", {{262, 11}, {8, 9}, {266, 12}, {807, 3}}, 0, 0, 262},
      {"CSR_OUTPAPERtoSADDLESTICH", {{262, 267}, {8, 264}, {266, 12}, {807, 3}}, 0, 1, 262},
      {"CSR_OUTPAPERtoSADDLESTICH", {{262, 267}, {8, 264}, {266, 1}, {807, 4}}, 1, 1, 262},
  };
  for (const auto& b : binCases) {
    CConstraintRule* bins = RuleNamed(*o, b.rule);
    ASSERT_NE(bins, nullptr) << b.rule;
    const std::vector<DWORD> all = ReadsOf(b.items, [&](CAttrSet* set) { return bins->Check(set); }, &answer);
    const std::string described = std::string(b.rule) + " " + ::testing::PrintToString(all);
    EXPECT_EQ(answer, b.answer) << described;
    EXPECT_EQ(std::count(all.begin(), all.end(), 807), b.kindReads) << described;
    if (b.next) {
      EXPECT_EQ(all.size() > 3 ? all[3] : 0, b.next) << described;
    }
  }
  ASSERT_TRUE(StoreUserPaper({3, 2970, 4200}));
  // The two size inputs are looked up once each; the paper size is read again only by the rows that take the
  // output size "SameAsPaperSize" and by the effective size.
  const struct {
    std::vector<Item> items;
    int mask;
    std::vector<DWORD> last;  // the last reads
    long sizeReads;           // the reads of the paper size (8)
  } masks[] = {
      {{{262, 264}, {8, 9}, {320, 2}, {807, 3}}, 3, {262, 320, 807}, 1},
      {{{262, 264}, {8, 9}, {320, 11}, {807, 3}}, 48, {262, 320, 807}, 1},
      {{{262, 265}, {8, 9}, {320, 2}, {807, 3}}, 0, {262, 320}, 1},
      {{{262, 267}, {8, 11}, {320, 2}, {807, 3}}, 0, {262, 8, 320}, 21},
      {{{262, 267}, {8, 9}, {320, 2}, {807, 3}}, 35, {262, 8}, 2},
      {{{262, 267}, {320, 2}, {807, 3}}, 0, {262}, 0},
  };
  for (const auto& m : masks) {
    int mask = -1;
    const std::vector<DWORD> all = ReadsOf(
        m.items,
        [&](CAttrSet* set) {
          return o->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(*o, ""), 0, 0, 0);
        },
        &mask);
    EXPECT_EQ(mask, m.mask);
    EXPECT_EQ(std::vector<DWORD>(all.end() - std::min(all.size(), m.last.size()), all.end()), m.last)
        << ::testing::PrintToString(all);
    EXPECT_EQ(std::count(all.begin(), all.end(), 8), m.sizeReads) << ::testing::PrintToString(all);
  }
  Close();
}

// The staple mask tries each output size's two rows in turn: its "SameAsPaperSize" row, then its own.
TEST_F(SorquinRules, StapleMaskTriesEachSizeInTurn) {
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CQvDdmSorquin>();
  ASSERT_NE(o, nullptr);
  const auto staple = [&](CAttrSet* set) {
    return o->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(*o, ""), 0, 0, 0);
  };
  ExpectCallReads("output A3", staple, {}, {{{262, 8}, {8, 9}}, 34, {}, {{262, 8, 262, 262, 262, 262}}});
  ExpectCallReads("A3 as printed", staple, {}, {{{262, 267}, {8, 8}}, 34, {}, {{262, 8, 262, 8, 262, 262, 8}}});
  Close();
}

// The duplex rows try the one-sided sizes in the order B6, A6, Hagaki, 73, 4X6, 5X7, OhhukuHagakiYoko, C4, C5,
// then "UserSetting" (printed at its own size only), then the user papers: each row not matching is read once
// per duplex column.
TEST_F(SorquinRules, DuplexRowsTryTheSizesInTheirOrder) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> head = {262, 8, 16, 555, 556};
  auto reads = [&](size_t rowsBefore, std::vector<DWORD> each, std::vector<DWORD> last) {
    std::vector<DWORD> all = head;
    for (size_t k = 0; k < 3 * rowsBefore; ++k) all.insert(all.end(), each.begin(), each.end());
    all.insert(all.end(), last.begin(), last.end());
    return all;
  };
  const std::vector<DWORD> sameAs = {262, 8}, output = {262};
  RunRuleReads(*h->object, "CSR_DUPLEXtoOUTPAPER", {
      {{{262, 267}, {8, 28}, {16, 2}, {555, 1500}, {556, 2000}}, 0, reads(8, sameAs, {262, 8, 16, 262, 8, 16})},
      {{{262, 267}, {8, 82}, {16, 3}, {555, 1500}, {556, 2000}}, 0,
       reads(6, sameAs, {262, 8, 16, 262, 8, 16, 262, 8, 16})},
      {{{262, 267}, {8, 256}, {16, 2}, {555, 1500}, {556, 2000}}, 1, reads(9, sameAs, {262, 8, 16, 262, 8, 16})},
      {{{262, 267}, {8, 262}, {16, 2}, {555, 1500}, {556, 2000}}, 0, reads(10, sameAs, {262, 8, 16, 262, 8, 16})},
      {{{262, 30}, {8, 9}, {16, 2}, {555, 1500}, {556, 2000}}, 0, [&] {
         std::vector<DWORD> all = reads(30 + 7, output, {262, 16, 262, 16});
         return all;
       }()},
  });
  Close();
}

// The custom paper's helpers read each side once, whatever the number of windows they test.
TEST_F(SorquinRules, CustomPaperHelpersReadEachSideOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CQvDdmSorquin>();
  ASSERT_NE(o, nullptr);
  int first = 0, second = 0, third = 0;
  const CallReadsCase custom{{{555, 2100}, {556, 2970}}, std::nullopt, {}, std::vector<DWORD>{555, 556}};
  ExpectCallReads("LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER",
                  [&](CAttrSet* set) { return o->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(set, nullptr, &first, &second, nullptr); },
                  {}, custom);
  ExpectCallReads("LO_CSR_OUTBINtoPAPERSIZE_USERPAPER",
                  [&](CAttrSet* set) { return o->LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(set, nullptr, &first, &second, &third); },
                  {}, custom);
  Close();
}

// The cover-tray helper reads each switch (front cover, back cover, insert sheet) and a tray only after its
// switch is on (an absent switch reads -1, on), until a sheet from the manual feed answers 0; the cover rules
// try their rows only then.
TEST_F(SorquinRules, CoverHelperReadsATrayOnlyAfterItsSwitch) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CQvDdmSorquin>();
  ASSERT_NE(o, nullptr);
  const struct {
    std::vector<Item> covers;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {{{404, 0}, {407, 4}, {405, 0}, {408, 4}, {406, 0}, {409, 4}}, 1, {404, 405, 406}},
      {{{404, 1}, {407, 1}, {405, 0}, {408, 4}, {406, 1}, {409, 3}}, 1, {404, 407, 405, 406, 409}},
      {{{404, 0}, {407, 4}, {405, 1}, {408, 4}, {406, 1}, {409, 4}}, 0, {404, 405, 408}},
      {{{404, 2}, {407, 4}, {405, 1}, {408, 4}}, 0, {404, 407}},
      {{{407, 4}, {405, 0}, {408, 4}, {406, 0}}, 0, {407}},
      {{{404, 0}, {405, 0}, {409, 4}}, 0, {404, 405, 409}},
  };
  for (const auto& c : cases) {
    ExpectCallReads("LO_CSR_COVERBINtoCOVERTYPE",
                    [&](CAttrSet* set) { return o->LO_CSR_COVERBINtoCOVERTYPE(set, nullptr, 0, 0, 0); }, {},
                    {c.covers, c.answer, {}, c.reads});
    // The cover rules over a type and position of their first row (allowed at position 0): the inputs, the
    // helper's reads, then the row only after a 0.
    const struct {
      const char* rule;
      DWORD position;
      LONG type;
    } rules[] = {{"CSR_COVERBINtoPAPERTYPE", 320, 22}, {"CSR_COVERBINtoPUNCHPOSITION", 341, 56}};
    for (const auto& [rule, position, type] : rules) {
      CConstraintRule* r = RuleNamed(*h->object, rule);
      ASSERT_NE(r, nullptr) << rule;
      std::vector<DWORD> want = {388, position};
      want.insert(want.end(), c.reads.begin(), c.reads.end());
      if (c.answer == 0) want.insert(want.end(), {388, position});
      std::vector<Item> items = {{388, type}, {position, 0}};
      items.insert(items.end(), c.covers.begin(), c.covers.end());
      ExpectCallReads(rule, [&](CAttrSet* set) { return r->Check(set); }, {}, {items, 1, {}, want});
    }
  }
  Close();
}

// The OHP-paper rule reads the paper type and source first, then tests the row built from them item by item.
TEST_F(SorquinRules, OhpPaperRuleReadsItsValuesBeforeTheBuiltRow) {
  ASSERT_NE(Open(), nullptr);
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 3}, {481, 1}}, 0, {388, 265, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {481, 0}}, 1, {388, 265, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 3}, {481, 1}}, 1, {388, 265}},
  });
  Close();
}

}  // namespace
