// CQvDdmGrivoltPL2_a, installed under a driver name no registration names: the rules it replaces or adds,
// by group, seen through the trace.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/grivolt/grivoltpl2_a.h"
#include "settingslib/models/tests/grivolt_ii_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

constexpr Item kManualFeed{265, 4};
constexpr Item kLargeFeeder{810, 3};
constexpr Item kCollated{18, 1};
constexpr Item kCustomSize{8, 256};

// The custom size's edges, short and long.
std::vector<Item> Custom(LONG shortEdge, LONG longEdge, const std::vector<Item>& more = {}) {
  return With({kCustomSize, {555, shortEdge}, {556, longEdge}, {10, shortEdge}, {9, longEdge}}, more);
}

// A staple position needs collation, an explicit output size and the finisher bin.
const std::vector<Item> kStapled = {kCollated, {262, 9}, {266, 12}};
// Saddle stitching with the booklet tray, to it.
const std::vector<Item> kSaddleStitched = {{320, 11}, {794, 1}, {262, 9}, {266, 21}, kCollated};

class GrivoltPL2Rules : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CQvDdmGrivoltPL2_a>>(
        machine, std::string(catalogue::kFixtel3300Pcl.name), "2.6.0.4", kKindPrinter, 124, 1067);
    startItems = GrivoltPL2Items;
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

  // User paper `n` of the printer, its edges in 0.1 mm.
  static void AddUserPaper(int n, LONG shortEdge, LONG longEdge) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + std::u16string(1, static_cast<char16_t>(u'0' + n));
    DeleteFormW(printer, name.c_str());
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }

 private:
  std::unique_ptr<InstallUnregistered<CQvDdmGrivoltPL2_a>> model_;
};

// Trays by the effective output size, user papers (3 defined, 4 not) and the custom size by their windows.
TEST_F(GrivoltPL2Rules, PaperSourcesByPaper) {
  AddUserPaper(3, 2100, 2970);
  AddUserPaper(5, 3300, 4880);
  RunRules({
      {"Copies:1", {{8, 8}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 8}, {265, 11}, kLargeFeeder}, ""},
      {"Copies:1", {{8, 261}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 261}, kLargeFeeder}, ""},
      {"Copies:1", {{8, 66}, kManualFeed}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 9}, {265, 257}}, ""},
      {"Copies:1", {{8, 264}, {265, 3}}, ""},
      {"Copies:1", {{8, 264}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 266}, {265, 11}, kLargeFeeder}, ""},
      {"Copies:1", {{8, 266}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 265}, kManualFeed}, ""},
      {"Copies:1", {{8, 265}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(2100, 2970, {{265, 1}}), ""},
      {"Copies:1", Custom(1000, 1480, {{265, 1}}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(1000, 1480, {kManualFeed}), ""},
      {"Copies:1", Custom(3000, 4500, {{265, 11}, kLargeFeeder}), ""},
      {"Copies:1", Custom(3000, 4500, {{265, 11}}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(2000, 3400, {{265, 11}, kLargeFeeder}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(2000, 2970, {{555, 2001}, {556, 2000}}), "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"Copies:1", Custom(2000, 2000), ""},
      // The OHP interleaf tray only while interleaf sheets are on.
      {"Copies:1", {{481, 0}, {8, 88}, kManualFeed, {389, 1}}, ""},
      {"Copies:1", {{481, 1}, {8, 88}, kManualFeed, {389, 1}}, "OHPPRINTtoPAPERSIZE"},
  });
}

// The custom-size helpers read each side once, whatever the number of windows they test; an absent side is
// not there to read.
TEST_F(GrivoltPL2Rules, CustomSizeHelpersReadEachSideOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CQvDdmGrivoltPL2_a>();
  ASSERT_NE(o, nullptr);
  int first = 0, second = 0, tray6 = 0;
  const std::pair<const char*, std::function<int(CAttrSet*)>> helpers[] = {
      {"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER",
       [&](CAttrSet* set) { return o->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(set, nullptr, &first, &second, &tray6); }},
      {"LO_CSR_DUPLEXtoPAPERSIZE_USERSIZE",
       [&](CAttrSet* set) { return o->LO_CSR_DUPLEXtoPAPERSIZE_USERSIZE(set, nullptr, 0, 0, 0); }},
      {"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER",
       [&](CAttrSet* set) { return o->LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(set, nullptr, &first, nullptr, nullptr); }},
  };
  const std::vector<CallReadsCase> cases = {
      {{{555, 2100}, {556, 2970}}, std::nullopt, {2}, std::vector<DWORD>{555, 556}},
      {{{555, 2970}, {556, 2100}}, std::nullopt, {2}, std::vector<DWORD>{555, 556}},
      {{{556, 2970}}, std::nullopt, {1}, std::vector<DWORD>{556}},
  };
  for (const auto& [name, call] : helpers)
    for (const CallReadsCase& c : cases) ExpectCallReads(name, call, {{"custom sides", {555, 556}}}, c);
  Close();
}

// The staple mask asks for saddle stitching only for the custom size or a user paper, as their windows need;
// a size outside the table that is neither gives 0 without it.
TEST_F(GrivoltPL2Rules, StapleMaskAsksTheStapleOnlyForTheCustomSizeAndUserPapers) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CQvDdmGrivoltPL2_a>();
  ASSERT_NE(o, nullptr);
  const auto call = [&](CAttrSet* set) {
    return o->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(*o, ""), 0, 0, 0);
  };
  const std::vector<ReadTally> tallies = {{"staple position", {320}}, {"custom sides", {555, 556}}};
  const std::vector<Item> custom = {{555, 2100}, {556, 2970}};
  const std::vector<CallReadsCase> cases = {
      {With({{262, 9}, {8, 9}, {320, 11}}, custom), 35, {0, 0}},
      {With({{262, 11}, {8, 9}, {320, 11}}, custom), 0, {0, 0}},
      {With({{262, 267}, {8, 11}, {320, 1}}, custom), 0, {0, 0}},
      {With({{262, 0}, {8, 9}, {320, 1}}, custom), 0, {0, 0}},
      {With({{262, 256}, {8, 9}, {320, 11}}, custom), 48, {1, 2}},
      {With({{262, 267}, {8, 256}, {320, 1}}, custom), 3, {1, 2}},
      {With({{262, 263}, {8, 9}, {320, 1}}, custom), 0, {1, 0}},
  };
  for (const CallReadsCase& c : cases) ExpectCallReads("LO_CSR_PAPERSIZEtoSTAPLEPOSITION", call, tallies, c);
  Close();
}

// The OHP-tray rule asks whether interleaf sheets are on before anything else: off, it allows at once, its
// inputs there or not; on, it checks the tray as the paper-source rule does (its inputs first).
TEST_F(GrivoltPL2Rules, OhpTrayRuleAsksTheInterleafSheetsFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_OHPPRINTtoPAPERSIZE", {
      {{{481, 0}}, 1, {481}},
      {{{481, 0}, {262, 267}, {8, 8}, {389, 11}}, 1, {481}},
      {{{481, 1}, {8, 8}, {389, 11}}, 0, {481}},
  });
  Close();
}

TEST_F(GrivoltPL2Rules, DuplexAndPaperTypesBySize) {
  AddUserPaper(2, 1300, 1800);
  RunRules({
      {"Copies:1", {{8, 88}, kManualFeed, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 88}, kManualFeed, {16, 1}}, ""},
      {"Copies:1", {{8, 263}, kManualFeed, {16, 3}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 265}, kManualFeed, {16, 3}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", Custom(2100, 2970, {{16, 2}}), ""},
      {"Copies:1", Custom(1000, 1480, {kManualFeed, {16, 2}}), "DUPLEXtoOUTPAPER"},
      {"Copies:1", Custom(1000, 1480, {kManualFeed, {16, 2}, {262, 256}}), ""},
      {"Copies:1", {kManualFeed, {388, 54}}, ""},
      {"Copies:1", {kManualFeed, {388, 54}, {8, 13}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{4102, 1}, {8, 43}, kManualFeed, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{4102, 0}, {8, 43}, kManualFeed, {388, 1}}, ""},
      {"Copies:1", Custom(2100, 2970, {kManualFeed, {388, 3}}), "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 263}, kManualFeed, {388, 3}}, "PAPERSIZEtoPAPETYPE"},
  });
}

// Staples by the staple mask: sizes, user papers and the custom size by their windows.
TEST_F(GrivoltPL2Rules, StaplesBySize) {
  AddUserPaper(4, 2100, 2794);
  AddUserPaper(6, 2099, 2794);
  RunRules({
      {"Copies:1", With(kSaddleStitched, {}), ""},
      {"Copies:1", With(kSaddleStitched, {{262, 13}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 13}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 13}, {7, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 8}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 8}, {7, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 8}, {295, 2}}), ""},
      {"Copies:1", With(kSaddleStitched, {{262, 265}, kManualFeed}), ""},
      {"Copies:1", With(kSaddleStitched, {{262, 287}, kManualFeed}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}, {262, 287}, kManualFeed}), ""},
      {"Copies:1", With(kStapled, {{320, 2}, {262, 289}, kManualFeed}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Custom(2100, 2794, With(kSaddleStitched, {{262, 256}, kManualFeed})), ""},
      {"Copies:1", Custom(2099, 2794, With(kSaddleStitched, {{262, 256}, kManualFeed})),
       "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Custom(2031, 3000, With(kStapled, {{320, 2}, {262, 256}, kManualFeed})),
       "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Custom(2032, 3000, With(kStapled, {{320, 2}, {262, 256}, kManualFeed})), ""},
  });
}

// Output bins by size: user papers to the booklet tray by the saddle window, to the finisher only as the
// output size; the stacker and folding by the output size.
TEST_F(GrivoltPL2Rules, OutputBinsBySize) {
  AddUserPaper(7, 2970, 4200);
  RunRules({
      {"Copies:1", {{262, 13}, {266, 21}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{262, 9}, {266, 20}, {807, 4}}, ""},
      {"Copies:1", {{262, 8}, {266, 20}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{262, 11}, {266, 23}}, ""},
      {"Copies:1", {{262, 11}, {266, 12}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{8, 288}, kManualFeed, {266, 21}}, ""},
      {"Copies:1", {{262, 288}, kManualFeed, {266, 12}}, ""},
      {"Copies:1", {{8, 288}, kManualFeed, {266, 12}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{262, 289}, kManualFeed, {266, 21}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", Custom(2100, 2970, {{266, 21}}), ""},
      {"Copies:1", Custom(2000, 2970, {{266, 21}}), "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", Custom(2000, 2970, {{266, 12}}), "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{444, 1}, {807, 3}}, ""},
      {"Copies:1", {{444, 1}, {807, 3}, {262, 70}, kManualFeed}, "OUTPAPERtoOUTPUTSELECTION"},
      {"Copies:1", {{4097, 2}, {266, 20}, {807, 4}}, "OUTPAPERtoFOLDING"},
      {"Copies:1", {{4097, 1}}, ""},
  });
}

// The saddle unit, covers and insert sheets, and their trays and paper types.
TEST_F(GrivoltPL2Rules, SaddleUnitCoversAndPaperTypes) {
  RunRules({
      {"Copies:1", With(kSaddleStitched, {{265, 2}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddleStitched, {{265, 11}, {810, 1}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddleStitched, {{404, 1}, {407, 264}, {807, 4}}), ""},
      {"Copies:1", With(kSaddleStitched, {{404, 1}, {407, 2}}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", With(kSaddleStitched, {{406, 1}, {409, 11}, {415, 1}}), "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
      {"Copies:1", With(kSaddleStitched, {{406, 1}, {409, 11}, {415, 1}, kLargeFeeder}), ""},
      {"Copies:1", With(kSaddleStitched, {{405, 1}, {408, 264}, {807, 4}}), ""},
      {"Copies:1", With(kSaddleStitched, {{405, 1}, {408, 2}}), "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {"Copies:1", {{321, 0}, {404, 1}, {407, 1}}, ""},
      {"Copies:1", With(kSaddleStitched, {kManualFeed, {388, 2}, {807, 3}}), "OUTBINtoPAPERTYPE"},
      {"Copies:1", With(kSaddleStitched, {kManualFeed, {388, 2}, {807, 4}}), "STAPLEtoPAPERTYPE"},
      {"Copies:1", With(kStapled, {kManualFeed, {388, 2}, {320, 3}}), "STAPLEtoPAPERTYPE"},
      {"Copies:1", With(kSaddleStitched, {{4102, 2}, {807, 4}}), "STAPLEtoPAPERTYPEAPS"},
      {"Copies:1", With(kStapled, {{320, 5}, {404, 1}, {407, 4}, {388, 2}}), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kStapled, {{320, 5}, {404, 1}, {407, 1}, {388, 2}}), ""},
      {"Copies:1", {{4112, 1}, {266, 20}, {794, 1}, {807, 4}}, "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", {kManualFeed, {388, 2}, {266, 21}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {kManualFeed, {388, 56}, {266, 20}, {807, 4}, {262, 9}}, ""},
      {"Copies:1", {{4102, 2}, {266, 21}, {794, 1}}, ""},
      {"Copies:1", {{4102, 56}, {266, 21}, {794, 1}}, "OUTBINtoPAPERTYPEAPS"},
  });
  // Posters take no covers and no insert sheets; the stamp rule refuses a poster first in the setting flow.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
      {"CSR_PAGECOMPOSEtoCOVERSHEET", {{321, 1}, {404, 1}, {405, 0}, {406, 0}}, 0},
      {"CSR_PAGECOMPOSEtoCOVERSHEET", {{321, 1}, {404, 0}, {405, 1}, {406, 0}}, 0},
      {"CSR_PAGECOMPOSEtoCOVERSHEET", {{321, 1}, {404, 0}, {405, 0}, {406, 1}}, 0},
      {"CSR_PAGECOMPOSEtoCOVERSHEET", {{321, 1}, {404, 0}, {405, 0}, {406, 0}}, 1},
      {"CSR_PAGECOMPOSEtoCOVERSHEET", {{321, 2}, {404, 1}, {405, 1}, {406, 1}}, 1},
  });
  Close();
}

// Folding against trays, bins, staples, punching, paper types and the interleaf sheets; Z-folding against the
// positions on its folded edge.
TEST_F(GrivoltPL2Rules, FoldingAndZFolding) {
  const std::vector<Item> triFold = {{4097, 2}, {262, 9}, {266, 20}, {807, 4}, {793, 1}};
  const std::vector<Item> zFold = {{4097, 1}, {497, 1}, {807, 4}, {793, 1}};
  RunRules({
      {"Copies:1", triFold, ""},
      {"Copies:1", With(triFold, {{266, 21}}), "FOLDINGtoOUTBIN"},
      {"Copies:1", With(triFold, {{265, 257}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(triFold, {{265, 11}, {810, 1}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(triFold, {{265, 11}, kLargeFeeder}), ""},
      {"Copies:1", With(triFold, With(kStapled, {{320, 2}, {266, 20}})), "FOLDINGtoSTAPLE"},
      {"Copies:1", With(triFold, {{341, 1}}), "FOLDINGtoPUNCH"},
      {"Copies:1", With(triFold, {kManualFeed, {388, 1}}), "PAPERTYPEtoFOLDING"},
      {"Copies:1", With(triFold, {kManualFeed, {388, 56}}), ""},
      {"Copies:1", With(triFold, {{481, 1}, {4102, 3}}), "FOLDINGtoOHPINSERTSHEET"},
      {"Copies:1", With(zFold, With(kStapled, {{320, 1}})), "ZFOLDtoSTAPLE"},
      {"Copies:1", With(zFold, With(kStapled, {{320, 5}})), ""},
      {"Copies:1", With(zFold, With(kStapled, {{320, 5}, {4098, 1}})), "ZFOLDtoSTAPLE"},
      {"Copies:1", With(zFold, With(kStapled, {{320, 3}, {295, 2}, {4098, 1}})), "ZFOLDtoSTAPLE"},
      {"Copies:1", With(zFold, {{341, 2}, {7, 2}, {262, 9}}), "ZFOLDtoPUNCH"},
      {"Copies:1", With(zFold, {{341, 1}, {7, 2}, {262, 9}}), ""},
  });
}

// Punch positions by the punch edges of the output size and the punch holes; the base's rule on the same
// edges refuses first.
TEST_F(GrivoltPL2Rules, PunchPositionsBySize) {
  const std::vector<Item> punched = {{341, 1}, {445, 2}, {807, 4}, {262, 9}};
  RunRules({
      {"Copies:1", punched, ""},
      {"Copies:1", With(punched, {{7, 2}}), "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(punched, {{262, 8}}), "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(punched, {{262, 8}, {7, 2}}), ""},
      {"Copies:1", With(punched, {{295, 4}}), ""},
      {"Copies:1", With(punched, {{295, 2}}), "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(punched, {{262, 88}, kManualFeed}), "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(punched, {{445, 1}, {262, 13}}), "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(punched, {kManualFeed, {388, 2}}), "PUNCHPOSITIONtoPAPERTYPE"},
      {"Copies:1", With(punched, {{265, 7}, {4102, 2}}), "PUNCHPOSITIONtoPAPERTYPEAPS"},
      {"Copies:1", With(punched, {{265, 7}, {4102, 2}, {341, 0}}), ""},
  });
}

// The interleaf paper-type rule reads both paper types, then tries its "Auto" and "MSI" rows; the interleaf tray
// rule reads both trays, then its row; the tray staple and punch rules ask the verdict first (the operation reads
// the pages per sheet, the orientation, then the position), try the Tray3 and Tray4 rows, and only then read the
// feeder before the Tray6 row.
TEST_F(GrivoltPL2Rules, RulesReadInTheirStepsOrder) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* rule;
    size_t inputs;  // the first items
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;  // after the inputs
  } cases[] = {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", 4, {{265, 7}, {388, 0}, {4102, 48}, {481, 1}}, 0, {388, 4102, 265, 4102, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", 4, {{265, 4}, {388, 0}, {4102, 48}, {481, 1}}, 0,
       {388, 4102, 265, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", 4, {{265, 1}, {388, 3}, {4102, 48}, {481, 1}}, 1, {388, 4102, 265}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", 3, {{265, 1}, {389, 1}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", 3, {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
      {"CSR_INPUTBINtoSTAPLEPOSITION", 1, {{265, 11}, {295, 1}, {7, 1}, {320, 3}, {810, 1}}, 0,
       {295, 7, 320, 265, 265, 810, 265}},
      {"CSR_INPUTBINtoSTAPLEPOSITION", 1, {{265, 2}, {295, 1}, {7, 1}, {320, 1}, {810, 1}}, 1, {295, 7, 320, 265}},
      {"CSR_INPUTBINtoSTAPLEPOSITION", 1, {{265, 11}, {295, 1}, {7, 1}, {320, 3}, {810, 3}}, 1,
       {295, 7, 320, 265, 265, 810}},
      {"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", 2, {{404, 1}, {407, 11}, {295, 1}, {7, 1}, {320, 3}, {810, 1}}, 0,
       {295, 7, 320, 404, 407, 404, 407, 810, 404, 407}},
      {"CSR_INPUTBINtoPUNCHPOSITION", 1, {{265, 257}, {295, 1}, {7, 1}, {341, 2}, {810, 1}}, 0,
       {295, 7, 341, 265, 265}},
  };
  for (const auto& c : cases) {
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    ExpectCallReads(c.rule, [&](CAttrSet* set) { return rule->Check(set); }, {},
                    {c.items, c.answer, {}, c.reads, std::nullopt, c.inputs});
  }
  Close();
}

}  // namespace
