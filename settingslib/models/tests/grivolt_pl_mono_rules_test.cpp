// The constraint rules of CQvDdmGrivoltMonoPL_a, seen through their refusals in the trace.
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivolt_monopl.h"
#include "settingslib/models/tests/grivolt_pl_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Each Item pairs an item id with its value. The lists below share output size 262 at 9 and output
// tray 266 at 21, a start that the folding and stitching rules accept, so a row tests another size
// or tray by naming the same id again in With.
constexpr Item kOutA4{262, 9};
constexpr Item kBookletBin{266, 21};
// Rows that feed from here give the paper type in item 388, while the rows for other trays give it
// in 4102.
constexpr Item kManualFeed{265, 4};
// Folio folding and multi-sheet folding of A4 into the booklet tray; saddle stitching likewise, collated.
const std::vector<Item> kFolio = {{4097, 4}, kOutA4, kBookletBin};
// Fold 5 is kept apart from fold 4 because the rules answer them differently: 5 goes together with
// staple 11 and with page composition 2, and 4 is refused with either.
const std::vector<Item> kFolioMulti = {{4097, 5}, kOutA4, kBookletBin};
// Item 4112 is not set here and stays at the baseline 0, so staple value 11 alone asks for the
// stitching. This separates the rules that look at the staple from those that look at the saddle
// stapler's mode.
const std::vector<Item> kStitched = {{320, 11}, {18, 1}, kOutA4, kBookletBin};
// The saddle stapler's Yes and Fold modes of A4 into the booklet tray.
const std::vector<Item> kModeYes = {{4112, 2}, kOutA4, kBookletBin};
const std::vector<Item> kModeFold = {{4112, 1}, kOutA4, kBookletBin};

// The baseline items satisfy every rule, so a refusal comes from what the row itself adds.
class GrivoltMonoPLRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GrivoltMonoDriverName(3), "2.5.38.1", GrivoltMonoPLItems); }
};

// Folding by the output size, a user paper by its edges.
TEST_F(GrivoltMonoPLRules, FoldingBySize) {
  // User paper 3 as the output size, fed from the manual feed, whose window takes the longest papers.
  const std::vector<Item> user3 = {{262, 264}, {8, 9}, kManualFeed};
  // Size 267 is refused under folds 4 and 5 but passes when no fold is added, so the fold is what
  // brings the rule in. Fold 3 is refused even with A4, which folds 4 and 5 accept.
  RunRules({
      {"Copies:1", kFolio, ""},
      {"Copies:1", kFolioMulti, ""},
      {"Copies:1", With(kFolioMulti, {{262, 3}}), ""},
      {"Copies:1", With(kFolio, {{262, 267}}), "OUTPAPERtoFOLDING"},
      {"Copies:1", With(kFolioMulti, {{262, 267}}), "OUTPAPERtoFOLDING"},
      {"Copies:1", {{262, 267}}, ""},
      {"Copies:1", With(kFolioMulti, {{262, 13}}), "OUTPAPERtoFOLDING"},
      {"Copies:1", With(kFolio, {{4097, 3}}), "OUTPAPERtoFOLDING"},
  });
  // The second edge may run from 2794 to 4572 inclusive: 2793 and 4573 are refused with the first
  // edge unchanged at 2500. In the 2000 by 3000 rows the second edge is within that range, so it
  // is the first edge that fails. Each paper runs under both folds because they share these
  // limits.
  RunRules({
      {"Copies:1", With(kFolio, user3), "", {}, {{3, 2500, 3530}}},
      {"Copies:1", With(kFolioMulti, user3), "", {}, {{3, 2500, 3530}}},
      {"Copies:1", With(kFolio, user3), "OUTPAPERtoFOLDING", {}, {{3, 2000, 3000}}},
      {"Copies:1", With(kFolioMulti, user3), "OUTPAPERtoFOLDING", {}, {{3, 2000, 3000}}},
      {"Copies:1", With(kFolio, user3), "", {}, {{3, 2500, 2794}}},
      {"Copies:1", With(kFolioMulti, user3), "", {}, {{3, 2500, 2794}}},
      {"Copies:1", With(kFolio, user3), "", {}, {{3, 2500, 4572}}},
      {"Copies:1", With(kFolioMulti, user3), "", {}, {{3, 2500, 4572}}},
      {"Copies:1", With(kFolio, user3), "OUTPAPERtoFOLDING", {}, {{3, 2500, 2793}}},
      {"Copies:1", With(kFolioMulti, user3), "OUTPAPERtoFOLDING", {}, {{3, 2500, 2793}}},
      {"Copies:1", With(kFolio, user3), "OUTPAPERtoFOLDING", {}, {{3, 2500, 4573}}},
      {"Copies:1", With(kFolioMulti, user3), "OUTPAPERtoFOLDING", {}, {{3, 2500, 4573}}},
  });
}

// Pairs of rows that differ in one item show what a rule depends on. Booklet partition 446 is
// refused with fold 5 alone but allowed with the same fold once staple 11 is present.
TEST_F(GrivoltMonoPLRules, FoldingAgainstLayoutTraysAndFinishing) {
  // Some rows also set a device item so that the setting under test is available: tray value 11
  // comes with 810 at 1, and stacker value 444 at 1 with finisher kind 3. Without it, another rule
  // could answer first.
  RunRules({
      {"Copies:1", With(kFolioMulti, {{321, 2}, {16, 2}}), ""},
      {"Copies:1", With(kFolio, {{321, 2}, {16, 2}}), "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", With(kFolioMulti, {{321, 1}}), "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", With(kFolioMulti, {{481, 1}, {4102, 3}}), "FOLDINGtoOHPINSERTSHEET"},
      {"Copies:1", With(kFolioMulti, {{265, 2}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(kFolioMulti, {{265, 11}, {810, 1}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(kFolioMulti, {{265, 3}}), ""},
      {"Copies:1", With(kFolioMulti, {{444, 1}, {807, 3}}), "FOLDINGtoOUTBINSELECTION"},
      {"Copies:1", With(kFolioMulti, {{320, 11}, {18, 1}}), ""},
      {"Copies:1", With(kFolio, {{320, 11}, {18, 1}}), "FOLDINGtoSTAPLE"},
      {"Copies:1", With(kFolioMulti, {{341, 2}}), "FOLDINGtoPUNCH"},
      {"Copies:1", With(kFolio, {{405, 1}}), "FOLDINGtoCOVER"},
      {"Copies:1", With(kFolioMulti, {{405, 1}}), ""},
      {"Copies:1", With(kFolioMulti, {{446, 1}}), "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {"Copies:1", With(kModeFold, {{446, 1}}), "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {"Copies:1", With(kStitched, {{446, 1}, {4097, 5}}), ""},
  });
}

// Yes and Fold have separate limits. ROM version 1 stops only Fold, and paper type 1 from a tray
// passes with Yes but is refused with Fold, under a different rule name.
TEST_F(GrivoltMonoPLRules, SaddleStaplerModes) {
  // The last row is the counterpart of the manual feed rows: paper type 388 at 1 is harmless to
  // Fold when the cover comes from tray value 1, because that item counts for a cover only when it
  // is fed manually.
  RunRules({
      {"Copies:1", kModeYes, ""},
      {"Copies:1", kModeFold, ""},
      {"Copies:1", With(kModeFold, {{1029, 1}}), "ROMVERSIONtoFOLDINGMULTI"},
      {"Copies:1", With(kModeFold, {{1029, 4}}), ""},
      {"Copies:1", With(kModeYes, {{1029, 1}}), ""},
      {"Copies:1", With(kModeYes, {{265, 2}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kModeFold, {{265, 11}, {810, 1}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kStitched, {{265, 257}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kModeYes, {{4102, 22}}), "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", With(kModeYes, {{4102, 1}}), ""},
      {"Copies:1", With(kModeYes, {kManualFeed, {388, 58}}), "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", With(kModeFold, {{4102, 1}}), "INPUTBINtoFINISHINGFOLD"},
      {"Copies:1", With(kModeFold, {kManualFeed, {388, 2}}), "INPUTBINtoFINISHINGFOLD"},
      {"Copies:1", With(kModeYes, {{266, 12}}), "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kModeFold, {{266, 23}}), "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kModeFold, {{266, 1}}), ""},
      // Covers: the front cover's tray in every mode, the back cover's and insert sheet's only when stitched.
      {"Copies:1", With(kModeFold, {{404, 1}, {407, 2}}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", With(kModeYes, {{404, 1}, {407, 3}}), ""},
      {"Copies:1", With(kModeYes, {{405, 1}, {408, 2}}), ""},
      {"Copies:1", With(kStitched, {{405, 1}, {408, 2}}), "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {"Copies:1", With(kStitched, {{406, 1}, {409, 11}, {810, 1}}), "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
      // A cover from the manual feed: its paper type by the mode.
      {"Copies:1", With(kModeFold, {{404, 1}, {407, 4}, {388, 1}}), "COVERBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kModeYes, {{404, 1}, {407, 4}, {388, 1}}), ""},
      {"Copies:1", With(kModeYes, {{404, 1}, {407, 4}, {388, 22}}), "COVERBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kModeFold, {{404, 1}, {407, 1}, {388, 1}}), ""},
  });
}

TEST_F(GrivoltMonoPLRules, StaplesAndBookletSheets) {
  // The list starts one sheet over the limit, 16 sheets in item 323 against a maximum of 15 in
  // 1062, so each later row has to remove one cause to pass: fewer sheets, mode Fold, or no
  // booklet composition.
  const std::vector<Item> booklet = {{321, 2}, {16, 2}, kOutA4, kBookletBin, {323, 16}, {1062, 15}};
  RunRules({
      {"Copies:1", With(kStitched, {{321, 2}, {16, 2}}), ""},
      {"Copies:1", {{320, 2}, {18, 1}, kOutA4, {266, 12}, {321, 1}}, "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStitched, {{321, 1}}), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", With(booklet, {{4112, 2}}), "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", With(booklet, {{4112, 2}, {323, 15}}), ""},
      {"Copies:1", With(booklet, {{4112, 1}}), ""},
      {"Copies:1", With(booklet, {{4112, 2}, {321, 0}}), ""},
  });
}

// The booklet-number rule reads the device's maximum, the number of sheets and the saddle stapler, then the page
// composition only with the saddle stapler on.
TEST_F(GrivoltMonoPLRules, BookletNumberRuleReadsTheMaximumAndTheSheetsFirst) {
  // ASSERT_NE ends the test here if opening fails, before h is dereferenced.
  ASSERT_NE(Open(), nullptr);
  // Each row gives the items, the rule's answer and the exact order of its reads. With a maximum
  // of 20, 21 sheets answer 0 and 20 answer 1, so the limit itself is allowed. In the last row
  // mode 1 settles the answer and 321 is never read.
  RunRuleReads(*h->object, "CSR_BOOKLETNUMtoMAXBOKLET", {
      {{{1062, 20}, {323, 21}, {4112, 2}, {321, 2}}, 0, {1062, 323, 4112, 321}},
      {{{1062, 20}, {323, 20}, {4112, 2}, {321, 2}}, 1, {1062, 323, 4112, 321}},
      {{{1062, 20}, {323, 21}, {4112, 2}, {321, 0}}, 1, {1062, 323, 4112, 321}},
      {{{1062, 20}, {323, 21}, {4112, 1}, {321, 2}}, 1, {1062, 323, 4112}},
  });
  Close();
}

}  // namespace
