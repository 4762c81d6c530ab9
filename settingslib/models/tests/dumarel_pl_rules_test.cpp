// The constraint rules of CQvDdmDumarelPL_a and the operations they call, seen through committing settings.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/models/tests/dumarelpl_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

using DumarelPLRules = DumarelPLTest<>;

// Staples to the stacker bin, collated, on an output size of their own; the same with the third finisher
// kind; a saddle-stapled booklet on the booklet tray with its options; saddle stitching.
const std::vector<Item> kStapled = {{266, 12}, {18, 1}, {262, 9}};
// This is kStapled plus 807=3, the kind for which the rule on paper size and staple position looks
// at the output size even for corner staples.
const std::vector<Item> kKind3Stapled = {{807, 3}, {266, 12}, {18, 1}, {262, 9}};
// This set passes every rule as it stands, so a row built from it with one change shows the rule
// that the change breaks. The stapler counts through 496=1 together with 321=2: with 321=1 the
// same 496 is no longer held against output bin 23.
const std::vector<Item> kSaddleStapled = {{807, 3}, {794, 1}, {266, 21}, {262, 9}, {321, 2}, {496, 1}, {16, 2}};
// Here the saddle stitch is asked for through the staple position itself, 320=11 with 326=0x0808,
// and not through the stapler setting 496.
const std::vector<Item> kSaddleStitched = {{807, 3}, {794, 1}, {266, 21}, {18, 1}, {262, 8}, {320, 11}, {326, 0x0808}};

TEST_F(DumarelPLRules, StaplePositionsBySizeClass) {
  // Each row commits a plain "Copies:1" over the given items and names the rule that must refuse,
  // or "" when the commit must pass. For 320=1 the orientation 7 and the page count 295 work
  // together: changing either to 2 is refused, changing both passes. With the third kind the size
  // decides as well: 262=14 takes 320=2 and 3 but not 1, and 262=11 does not take 320=2, in line
  // with its class 0 in StapleClassesOfTheOutputSize.
  RunRules({
      {"Copies:1", With(kStapled, {{320, 1}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {7, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {7, 2}, {295, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {295, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}, {262, 14}}), ""},  // corners free without the third kind
      {"Copies:1", With(kKind3Stapled, {{320, 2}, {262, 13}}), ""},
      {"Copies:1", With(kKind3Stapled, {{320, 2}, {262, 14}}), ""},
      {"Copies:1", With(kKind3Stapled, {{320, 1}, {262, 14}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kKind3Stapled, {{320, 3}, {262, 14}}), ""},
      {"Copies:1", With(kKind3Stapled, {{320, 2}, {262, 11}}), "PAPERSIZEtoSTAPLEPOSITION"},
      // Saddle stitching never passes the family base's rule on the output destination.
      {"Copies:1", kSaddleStitched, "OUTPUTtoSTAPLEPOSITION"},
  });
}

// User paper n has the size value 261 + n, so 264 is paper 3 and 265 is paper 4. The forms are
// added to the printer before the rules run. Paper 3 has the edges 210 by 297 mm, yet corner
// staples that pass for 262=9 are refused for it with the third kind.
TEST_F(DumarelPLRules, UserPapersForTheThirdFinisherKind) {
  AddUserPaper(3, 2100, 2970);
  AddUserPaper(4, 2000, 2970);
  RunRules({
      {"Copies:1", With(kKind3Stapled, {{320, 2}, {262, 264}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kKind3Stapled, {{320, 1}, {262, 264}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kKind3Stapled, {{320, 2}, {262, 265}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}, {262, 264}}), "OUTBINtoPAPERSIZE"},  // corners pass, the finisher not
  });
}

TEST_F(DumarelPLRules, CornersCompositionDuplexAndBindingSide) {
  // The same items can fail by different rules depending on the finisher. 262=267 with 320=2 is
  // refused by OUTPAPERtoSTAPLE for kind 2 and by STAPLEPOSITIONtoDMPAPER_NONE without a kind
  // given. For duplex, 320=3 with 16=2 is refused, but passes when 295=2 or 16=3. The margin side
  // 267=1 goes with 320=1 and not with 320=4.
  RunRules({
      {"Copies:1", With(kStapled, {{807, 2}, {320, 2}, {262, 267}}), "OUTPAPERtoSTAPLE"},
      {"Copies:1", With(kStapled, {{807, 2}, {320, 2}, {262, 11}}), "OUTPAPERtoSTAPLE"},
      {"Copies:1", With(kStapled, {{807, 2}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{807, 2}, {320, 1}, {262, 267}}), "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", With(kStapled, {{320, 2}, {262, 11}}), "OUTBINtoPAPERSIZE"},  // only the second kind's rule
      {"Copies:1", With(kStapled, {{320, 2}, {321, 1}}), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", With(kKind3Stapled, {{320, 3}, {16, 2}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kKind3Stapled, {{320, 3}, {16, 2}, {295, 2}}), ""},
      {"Copies:1", With(kKind3Stapled, {{320, 3}, {16, 3}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {267, 1}}), ""},
      {"Copies:1", With(kStapled, {{320, 4}, {267, 1}}), "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}, {262, 267}}), "STAPLEPOSITIONtoDMPAPER_NONE"},
  });
}

TEST_F(DumarelPLRules, OutputTraysBySizeAndPaperType) {
  // Paper 1 (262) fits bins 12, 21 and 23 of the third kind. Paper 2 (263), narrower and longer,
  // fits bin 23 alone, so the pair tells the three bins' limits apart.
  AddUserPaper(1, 2100, 2970);
  AddUserPaper(2, 1820, 3000);
  // No output size is given here on purpose: the set is refused as it stands and passes once 262=9
  // is added, because the booklet tray wants an output size of its own.
  const std::vector<Item> bookletTray = {{807, 3}, {794, 1}, {771, 1}, {266, 21}};
  RunRules({
      {"Copies:1", bookletTray, "OUTBINtoPAPERSIZE"},
      {"Copies:1", With(bookletTray, {{262, 9}}), ""},
      {"Copies:1", {{807, 2}, {266, 23}, {262, 9}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{807, 2}, {266, 12}, {262, 9}}, ""},
      {"Copies:1", {{807, 2}, {266, 12}, {262, 259}, {265, 4}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{807, 3}, {266, 12}, {262, 259}, {265, 4}}, ""},
      {"Copies:1", {{807, 3}, {266, 12}, {262, 262}}, ""},
      {"Copies:1", {{807, 3}, {266, 23}, {262, 262}}, ""},
      {"Copies:1", With(bookletTray, {{262, 262}}), ""},
      {"Copies:1", {{807, 3}, {266, 12}, {8, 262}}, ""},
      {"Copies:1", With(bookletTray, {{8, 262}}), "OUTBINtoPAPERSIZE"},  // never "SameAsPaperSize"
      {"Copies:1", {{807, 3}, {266, 23}, {262, 263}}, ""},
      {"Copies:1", {{807, 3}, {266, 12}, {262, 263}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", With(bookletTray, {{262, 263}}), "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{807, 2}, {266, 12}, {262, 262}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{266, 5}}, "OUTBINtoPAPERSIZE"},  // no column
      {"Copies:1", {{807, 2}, {266, 12}, {4102, 12}}, "OUTPUTtoPAPERTYPE"},
      {"Copies:1", {{807, 3}, {266, 12}, {4102, 12}}, ""},
      {"Copies:1", {{807, 3}, {266, 12}, {4102, 3}}, "OUTPUTtoPAPERTYPE"},
      {"Copies:1", With(bookletTray, {{262, 9}, {4102, 3}}), ""},
      {"Copies:1", {{807, 3}, {266, 12}, {265, 4}, {388, 2}, {8, 13}}, ""},
      {"Copies:1", {{807, 2}, {266, 12}, {265, 4}, {388, 2}, {8, 13}}, "OUTPUTtoPAPERTYPES"},
      {"Copies:1", {{807, 2}, {266, 12}, {265, 1}, {388, 2}}, ""},
  });
}

TEST_F(DumarelPLRules, SaddleStaplerAndCovers) {
  AddUserPaper(2, 2100, 2970);
  AddUserPaper(3, 900, 1200);
  // Most rows change kSaddleStapled by one condition, and their neighbours take the condition away
  // again. The cover row needs 404=1, 407=4 and 388=12 together; with 404=0 or 407=1 it passes.
  // The sheet limit lies between 15 and 16 and holds for saddle stapling alone, since 323=16
  // without it is accepted. 769=1 is given along with tray 11, so that the large tray counts as
  // installed and the saddle rule is the one that answers.
  RunRules({
      {"Copies:1", kSaddleStapled, ""},
      {"Copies:1", With(kSaddleStapled, {{262, 13}}), "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", With(kSaddleStapled, {{262, 263}}), ""},
      {"Copies:1", With(kSaddleStapled, {{262, 13}, {496, 0}, {266, 1}}), ""},
      {"Copies:1", With(kSaddleStapled, {{794, 0}}), "OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", With(kSaddleStapled, {{794, 2}}), ""},
      {"Copies:1", With(kSaddleStapled, {{404, 1}, {407, 4}, {388, 12}}), "COVERBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kSaddleStapled, {{404, 0}, {407, 4}, {388, 12}}), ""},
      {"Copies:1", With(kSaddleStapled, {{404, 1}, {407, 1}, {388, 12}}), ""},
      {"Copies:1", With(kKind3Stapled, {{405, 1}, {408, 4}, {388, 12}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{405, 1}, {408, 4}, {388, 12}, {320, 2}, {807, 2}}), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kKind3Stapled, {{405, 1}, {408, 4}, {388, 3}, {320, 2}}), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kSaddleStapled, {{265, 4}, {388, 12}}), "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", With(kSaddleStapled, {{4102, 12}}), "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", With(kSaddleStapled, {{323, 16}}), "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", With(kSaddleStapled, {{323, 15}}), ""},
      {"Copies:1", {{323, 16}}, ""},
      {"Copies:1", With(kSaddleStapled, {{265, 11}, {769, 1}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddleStapled, {{404, 1}, {407, 11}, {769, 1}}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", With(kSaddleStapled, {{404, 1}, {407, 11}, {769, 1}, {496, 0}}), ""},
      {"Copies:1", With(kSaddleStapled, {{266, 23}}), "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", {{807, 3}, {794, 1}, {771, 1}, {266, 23}, {262, 9}, {321, 1}, {496, 1}}, ""},
  });
}

TEST_F(DumarelPLRules, StapleBinsAndPunchedEdge) {
  // Corner staples go to bin 12, which kKind3Stapled already sets, so the last row passes while
  // bins 21 and 23 are refused. The punch 341=1 is compared with the edge of the staple: 320=2
  // agrees with it, 320=4 does not.
  RunRules({
      {"Copies:1", With(kKind3Stapled, {{320, 2}, {266, 21}, {794, 1}, {771, 1}}), "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kKind3Stapled, {{320, 2}, {266, 23}}), "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kKind3Stapled, {{320, 4}, {341, 1}}), "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", With(kKind3Stapled, {{320, 2}, {341, 1}}), ""},
  });
}

TEST_F(DumarelPLRules, Folding) {
  // A complete folding job that passes, so each refusal below comes from the item the row adds.
  // The paper type 388=9 matters just with 265=4: without that tray the same value is accepted.
  const std::vector<Item> folded = {{807, 3}, {794, 1}, {771, 1}, {266, 21}, {262, 9}, {4097, 4}};
  RunRules({
      {"Copies:1", folded, ""},
      {"Copies:1", With(folded, {{265, 11}, {769, 1}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", {{265, 11}, {769, 1}}, ""},
      {"Copies:1", With(folded, {{266, 1}}), "FOLDINGtoOUTBIN"},
      {"Copies:1", With(folded, {{266, 12}}), "FOLDINGtoOUTBIN"},
      {"Copies:1", With(folded, {{341, 2}}), "PUNCHtoFOLDING"},
      {"Copies:1", With(folded, {{404, 1}}), "FOLDINGtoCOVER"},
      {"Copies:1", With(folded, {{265, 4}, {388, 9}}), "PAPERTYPEtoFOLDING"},
      {"Copies:1", With(folded, {{4102, 9}}), "PAPERTYPEtoFOLDING"},
      {"Copies:1", With(folded, {{388, 9}, {4102, 0}}), ""},
      {"Copies:1", With(folded, {{321, 1}}), "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", {{4097, 5}}, "FOLDINGtoOHPINSERTSHEET"},
  });
}

TEST_F(DumarelPLRules, OutputBinsInsertSheetsCoversAndForms) {
  // This pair is accepted on bins 15 and 24 and refused on the booklet tray 21, while bin 21
  // without it passes.
  const std::vector<Item> interleaved = {{481, 1}, {4102, 3}};
  // An insert sheet needs a position: 406=1 with 415=0 is refused, with 415=3 accepted. An absent
  // 415 is refused even though the row asks for no insert sheet, so a missing item is not treated
  // as 0. The form 336=1 needs both texts, 337 and 338; one alone is refused.
  RunRules({
      {"Copies:1", {{807, 3}, {341, 2}, {266, 23}, {262, 9}}, ""},
      {"Copies:1", {{341, 2}, {266, 1}, {262, 9}}, "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{807, 3}, {794, 1}, {771, 1}, {341, 2}, {266, 21}, {262, 9}}, "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", With(interleaved, {{807, 3}, {794, 1}, {771, 1}, {266, 21}, {262, 9}}),
       "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", With(interleaved, {{780, 1}, {266, 15}}), ""},
      {"Copies:1", With(interleaved, {{807, 2}, {266, 24}}), ""},
      {"Copies:1", {{807, 3}, {794, 1}, {771, 1}, {266, 21}, {262, 9}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {446, 0}, {404, 1}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {446, 1}, {404, 0}}, ""},
      {"Copies:1", {{321, 1}, {446, 1}, {404, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{321, 1}, {406, 1}, {415, 2}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{406, 1}, {415, 0}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{406, 1}, {415, 3}}, ""},
      {"Copies:1", {{406, 0}, {415, 0}}, ""},
      {"Copies:1", {{415, kAbsent}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{338, "form"}}},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{337, "dir"}}},
      {"Copies:1", {{336, 1}}, "", {{337, "dir"}, {338, "form"}}},
      {"Copies:1", {{336, 0}}, ""},
  });
}

// The staple-class and user-paper operations read directly.
class DumarelPLHelpers : public DumarelPLTest<> {
 protected:
  // The operations take the rule by unique_ptr and so own it after the call; each call needs a
  // fresh one. It is built on h->object, so Open has to come first.
  std::unique_ptr<CConstraintRule> Scratch() { return std::make_unique<CConstraintRule>(*h->object, ""); }
  // Builds a set that holds the listed items and nothing else. An item marked kAbsent is left out,
  // which makes its lookup fail instead of finding a value.
  std::unique_ptr<CAttrSet> Set(const std::vector<Item>& items) {
    auto set = std::make_unique<CAttrSet>(true);
    for (const Item& i : items)
      if (i.value != kAbsent) set->Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    return set;
  }
};

TEST_F(DumarelPLHelpers, StapleClassesOfTheOutputSize) {
  AddUserPaper(3, 2970, 2100);
  AddUserPaper(4, 2000, 2970);
  struct Size {
    std::vector<Item> given;
    int b, c;
  };
  // b and c are the expected answers of the operations ending in _B and _C. With 262=267 the paper
  // size in 8 counts, so 8=9 gives 1 and 35; 262=9 gives the same whatever 8 holds. User paper 3
  // (264) gives class 48 either way, paper 4 gives 0, and 266 gives 0 because no form was stored
  // for it. The last two rows leave out one input each: without both there is no class.
  const Size sizes[] = {
      {{{262, 267}, {8, 9}}, 1, 35},   {{{262, 9}, {8, 3}}, 1, 35},    {{{262, 267}, {8, 12}}, 2, 34},
      {{{262, 14}, {8, 9}}, 0, 34},    {{{262, 13}, {8, 9}}, 1, 1},    {{{262, 259}, {8, 9}}, 0, 3},
      {{{262, 3}, {8, 9}}, 2, 34},     {{{262, 11}, {8, 9}}, 0, 0},    {{{262, 264}, {8, 9}}, 0, 48},
      {{{262, 267}, {8, 264}}, 0, 48}, {{{262, 265}, {8, 9}}, 0, 0},   {{{262, 266}, {8, 9}}, 0, 0},
      {{{8, 9}}, 0, 0},                {{{262, 264}}, 0, 0},
  };
  ASSERT_NE(Open(), nullptr);
  for (const Size& s : sizes) {
    // The trace shows just the first item, so rows that share 262=267 have to be told apart by
    // their expected values.
    SCOPED_TRACE(::testing::Message() << s.given.front().id << "=" << s.given.front().value);
    auto set = Set(s.given);
    auto* model = Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(set.get(), Scratch(), 0, 0, 0), s.b);
    EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set.get(), Scratch(), 0, 0, 0), s.c);
    // Without a rule object the answer is 0 even for a size whose class is not 0, such as 35 for
    // 262=9.
    EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set.get(), nullptr, 0, 0, 0), 0);
  }
}

TEST_F(DumarelPLHelpers, UserPapersOfTheFinisherTrays) {
  AddUserPaper(1, 2100, 2970);
  AddUserPaper(2, 1820, 3000);  // the output tray's only
  AddUserPaper(3, 2970, 2030);
  AddUserPaper(5, 2100, 2793);
  ASSERT_NE(Open(), nullptr);
  // The set stays empty: the operation works from the forms stored on the printer and still
  // answers 1.
  auto set = Set({});
  int finisher[20] = {}, output[20] = {}, booklet[20] = {};
  booklet[19] = 1;  // kept
  EXPECT_EQ(Model()->LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(set.get(), Scratch(), finisher, output, booklet), 1);
  // Flag k stands for user paper k + 1, so the results can be compared with the numbers given to
  // AddUserPaper.
  auto ones = [](const int (&flags)[20]) {
    std::vector<int> out;
    for (int k = 0; k < 20; ++k)
      if (flags[k]) out.push_back(k + 1);
    return out;
  };
  // Paper 2 is flagged for the output tray alone, papers 3 and 5 for finisher and output tray,
  // paper 1 for all three. Paper 4 was never stored and gets no flag. The 20 in the booklet list
  // is the flag set beforehand: the operation adds flags and does not clear the array.
  EXPECT_EQ(ones(finisher), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(ones(output), (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(ones(booklet), (std::vector<int>{1, 20}));
}

// The page composition against the staple: the family base's rows, and a booklet with "SaddleStich" only.
TEST_F(DumarelPLRules, BookletTakesOnlySaddleStitching) {
  ASSERT_NE(Open(), nullptr);
  // The rule is asked directly here, so the answers do not depend on another rule refusing first.
  // 320=11 passes with 321=2 alone; 320=10 is refused even there, and 320=12 is refused without
  // any composition.
  RunRuleAnswers(*h->object, {
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 11}, {321, 2}}, 1},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 11}, {321, 1}}, 0},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 10}, {321, 2}}, 0},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 0}, {321, 1}}, 1},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 12}, {321, 0}}, 0},
  });
}

// The staple classes of the printed size looks its two size inputs up once: a user paper as the output size
// reads the paper size only at that lookup (no presence check after the size rows).
TEST(DumarelPLStapleClasses, StapleSizeInputsLookedUpOnce) {
  // Built by hand, because a plain TEST has no fixture and thus no installed model or opened
  // handle.
  CQvDdmDumarelPL_a object(0, "Model", "D", kKindPrinter, 0, 0, 0x01000000, 46);
  const std::vector<DWORD> reads = ReadsOf({{262, 264}, {8, 9}, {320, 2}, {807, 3}}, [&](CAttrSet* set) {
    return object.LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set, std::make_unique<CConstraintRule>(object, ""), 0, 0, 0);
  });
  EXPECT_EQ(std::count(reads.begin(), reads.end(), 8), 1) << ::testing::PrintToString(reads);
}

// The staple-position rule tries the free positions before it reads the finisher kind; the kind, read once,
// then names the size-class operation, asked before the kind's rows (the saddle-stitch row after the corners).
TEST_F(DumarelPLRules, StapleRuleReadsTheFinisherKindAfterTheFreePositions) {
  ASSERT_NE(Open(), nullptr);
  const auto items = [](LONG staple, LONG kind) {
    return std::vector<Item>{{320, staple}, {295, 1}, {7, 1}, {807, kind}, {262, 267}, {8, 9}};
  };
  // A value that does not match costs two reads of 320, so the three free values make six after
  // the three inputs. A match costs one read, followed by 7, as the first row below shows for
  // staple 0.
  const std::vector<DWORD> free = {320, 295, 7, 320, 320, 320, 320, 320, 320};  // the inputs, then 0, 9, 10
  const auto then = [&](std::vector<DWORD> more) {
    std::vector<DWORD> all = free;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // The kind is read once, then the class operation looks up 262 and 8 and reads them again for
  // its first size, which matches because 262=267 and 8=9.
  const std::vector<DWORD> sizeClass = {807, 262, 8, 262, 8};
  const auto after = [&](std::vector<DWORD> rows) {
    std::vector<DWORD> all = sizeClass;
    all.insert(all.end(), rows.begin(), rows.end());
    return then(all);
  };
  // Staple 11 reaches its row after four others have failed: four times two reads of 320, then the
  // matching one and 7. That makes nine reads of 320 before the final 7.
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoSTAPLEPOSITION", {
      {items(0, 2), 1, {320, 295, 7, 320, 7}},
      {items(2, 2), 1, after({320, 7})},
      {items(2, 3), 1, after({320, 7})},
      {items(11, 3), 1, after({320, 320, 320, 320, 320, 320, 320, 320, 320, 7})},
  });
  Close();
}

// The staple classes try each size in turn: its "SameAsPaperSize" row, then its output-size row.
TEST(DumarelPLStapleClasses, EachSizeTriedInTurn) {
  CQvDdmDumarelPL_a object(0, "Model", "D", kKindPrinter, 0, 0, 0x01000000, 46);
  const auto classB = [&](CAttrSet* set) {
    return object.LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(set, std::make_unique<CConstraintRule>(object, ""), 0, 0, 0);
  };
  const auto classC = [&](CAttrSet* set) {
    return object.LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set, std::make_unique<CConstraintRule>(object, ""), 0, 0, 0);
  };
  // After the two lookups, 262=8 fails both rows of the first size and the "SameAsPaperSize" row
  // of the second, then matches its output row: four more reads of 262 and none of 8.
  ExpectCallReads("B output A3", classB, {}, {{{262, 8}, {8, 9}}, 2, {}, {{262, 8, 262, 262, 262, 262}}});
  // With 262=267 the "SameAsPaperSize" row goes on to read 8. It fails for the first size, whose
  // output row then reads 262, and matches for the second.
  ExpectCallReads("B A3 as printed", classB, {}, {{{262, 267}, {8, 8}}, 2, {}, {{262, 8, 262, 8, 262, 262, 8}}});
  // Twelve reads are six sizes with two rows each; 259 matches in the output row of the sixth. The
  // paper size is not read again, since 262 is not 267.
  std::vector<DWORD> toTenInch = {262, 8};
  for (int k = 0; k < 12; ++k) toTenInch.push_back(262);
  ExpectCallReads("C output 8X10", classC, {}, {{{262, 259}, {8, 9}}, 3, {}, toTenInch});
}

}  // namespace
