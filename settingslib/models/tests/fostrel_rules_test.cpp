// The constraint rules of CQvDdmFostrel_a and the paper-size operations they call, seen through committing
// settings and through the operations themselves.
#include <memory>
#include <string>
#include <vector>

#include "settingslib/models/tests/fostrel_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

using FostrelRules = FostrelTest<>;

// Staples to the stacker bin of the third finisher kind, collated, on an output size of their own; a fold
// on the booklet tray.
const std::vector<Item> kKind3Stapled = {{807, 3}, {266, 12}, {18, 1}, {262, 9}};
// This set is accepted as it stands, so a refusal in a case built on it comes from the items that
// case lays over it with With.
const std::vector<Item> kFolded = {{807, 3}, {794, 1}, {771, 1}, {266, 21}, {262, 9}, {4097, 5}};
// The custom size with "UserSetting".
std::vector<Item> Custom(LONG shorter, LONG longer, std::vector<Item> more = {}) {
  // Paper size 256 makes 555 and 556 count as the sheet's edges. The edges go in as given, without
  // sorting, so a caller has to pass the shorter one first.
  return With({{8, 256}, {555, shorter}, {556, longer}}, more);
}

// Each row gives a settings string, the items in force and the rule expected to refuse them, named
// without its CSR_ prefix. Neighbouring rows differ by little, to show which value tips the
// answer: 1200 by 2000 is refused with 265 at 1 and accepted with 265 at 4.
TEST_F(FostrelRules, CustomSizesTraysAndDuplex) {
  // Stored papers 1 and 2 are chosen as values 262 and 263 of item 8. The first is too small for
  // 265 at 1 and for duplex, the second is large enough for both. Paper 3 is left unstored, so 264
  // is refused.
  AddUserPaper(1, 1000, 1200);
  AddUserPaper(2, 1500, 2000);
  RunRules({
      {"Copies:1", {{555, 2100}, {556, 2000}}, "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"Copies:1", {{555, 2100}, {556, 2100}}, ""},
      {"Copies:1", {{265, 11}, {769, 1}}, ""},
      {"Copies:1", {{265, 11}, {769, 1}, {8, 8}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 88}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 88}, {265, 4}}, ""},
      {"Copies:1", {{8, 45}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(1500, 2000, {{265, 1}}), ""},
      {"Copies:1", Custom(1200, 2000, {{265, 1}}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(1200, 2000, {{265, 4}}), ""},
      {"Copies:1", Custom(1500, 2000, {{265, 11}, {769, 1}}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 263}, {265, 1}}, ""},
      {"Copies:1", {{8, 262}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 262}, {265, 4}}, ""},
      {"Copies:1", {{8, 264}, {265, 4}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},  // not stored
      {"Copies:1", {{8, 70}, {265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{16, 3}}, ""},
      {"Copies:1", {{8, 262}, {265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 263}, {16, 2}}, ""},
      {"Copies:1", Custom(1000, 1200, {{265, 4}, {16, 2}}), "DUPLEXtoOUTPAPER"},
      {"Copies:1", Custom(1500, 2000, {{16, 2}}), ""},
  });
}

// The finisher kind in 807 changes the answer for the same sheet. A4 output with 7 at 2 is refused
// for kind 2 and accepted for kind 3, while two pages per sheet (295 at 2) makes kind 2 accept it
// too.
TEST_F(FostrelRules, StaplePositionsAndOutputBins) {
  // Output size 264 in item 262 refers to this paper. Bin 12 takes it with finisher kind 3 and
  // refuses it with kind 2.
  AddUserPaper(3, 2100, 2970);
  RunRules({
      {"Copies:1", With(kKind3Stapled, {{320, 2}, {262, 5}}), ""},
      {"Copies:1", With(kKind3Stapled, {{320, 2}, {262, 11}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kKind3Stapled, {{320, 1}}), ""},
      {"Copies:1", With(kKind3Stapled, {{320, 1}, {7, 2}}), ""},  // "A4" takes both orientations
      {"Copies:1", {{807, 2}, {266, 12}, {18, 1}, {262, 9}, {320, 1}, {7, 2}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{807, 2}, {266, 12}, {18, 1}, {262, 9}, {320, 1}, {7, 2}, {295, 2}}, ""},
      {"Copies:1", {{807, 3}, {794, 1}, {771, 1}, {266, 21}, {262, 13}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{807, 3}, {794, 1}, {771, 1}, {266, 21}, {262, 9}}, ""},
      {"Copies:1", {{807, 2}, {266, 23}, {262, 9}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{807, 3}, {266, 12}, {262, 264}}, ""},
      {"Copies:1", {{807, 2}, {266, 12}, {262, 264}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", Custom(2032, 4318, {{807, 3}, {266, 12}}), ""},
      {"Copies:1", Custom(2030, 4320, {{807, 3}, {266, 12}}), "OUTBINtoPAPERSIZE"},
      {"Copies:1", Custom(1820, 1900, {{807, 3}, {266, 23}}), ""},
      {"Copies:1", Custom(2000, 2900, {{807, 3}, {794, 1}, {771, 1}, {266, 21}}), "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{8, 45}, {265, 4}, {266, 1}}, "PAPERSOURCEtoPAPERSIZE"},
  });
}

// 4112 separates folding with staples (2) from folding alone (1), and the two have different paper
// limits: 388 at 22 from source 4 is refused at 2 and accepted at 1. Likewise 446 is refused with
// fold 5 but accepted with fold 4.
TEST_F(FostrelRules, FoldsAndTheSaddleStapler) {
  RunRules({
      {"Copies:1", kFolded, ""},
      {"Copies:1", With(kFolded, {{4112, 1}, {446, 1}}), "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {"Copies:1", With(kFolded, {{446, 1}}), "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {"Copies:1", With(kFolded, {{4097, 4}, {446, 1}}), ""},
      {"Copies:1", With(kFolded, {{4112, 2}, {265, 4}, {388, 22}}), "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", With(kFolded, {{4112, 2}, {4102, 12}}), "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", With(kFolded, {{4112, 1}, {4102, 1}}), "INPUTBINtoFINISHINGFOLD"},
      {"Copies:1", With(kFolded, {{4112, 1}, {265, 4}, {388, 22}}), ""},
      {"Copies:1", With(kFolded, {{265, 11}, {769, 1}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(kFolded, {{4112, 1}, {266, 23}}), "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kFolded, {{4112, 1}}), ""},
      {"Copies:1", {{807, 3}, {266, 23}, {262, 9}, {4112, 0}}, ""},
      {"Copies:1", With(kFolded, {{266, 12}}), "FOLDINGtoOUTBIN"},
      {"Copies:1", With(kFolded, {{265, 4}, {388, 1}}), "PAPERTYPEtoFOLDING"},
      {"Copies:1", With(kFolded, {{321, 2}, {16, 2}}), ""},
      {"Copies:1", With(kFolded, {{4097, 4}, {321, 2}, {16, 2}}), "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", With(kFolded, {{321, 1}}), "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", {{4097, 6}}, "FOLDINGtoOHPINSERTSHEET"},
      {"Copies:1", With(kFolded, {{262, 267}}), "OUTPAPERtoFOLDING"},
      // The family base's rule on covers with booklet partition is off; the DumarelPL rule still refuses.
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {446, 1}, {404, 1}}, "BOOKLETtoFRONTCOVERSHEET"},
      {"Copies:1", {{807, 3}, {794, 1}, {771, 1}, {266, 21}, {262, 8}, {18, 1}, {320, 11}, {326, 0x0808}},
       "OUTPUTtoSTAPLEPOSITION"},
  });
}

// The paper-size operations read directly.
class FostrelHelpers : public FostrelTest<> {
 protected:
  // The operations take the rule as a unique_ptr by value, so a call uses it up and the next call
  // needs a new one.
  std::unique_ptr<CConstraintRule> Scratch() { return std::make_unique<CConstraintRule>(*h->object, ""); }
  // The caller keeps ownership and lends the set through get(). An item that is not listed stays
  // absent, which is different from being present with value 0.
  std::unique_ptr<CAttrSet> Set(const std::vector<Item>& items) {
    auto set = std::make_unique<CAttrSet>(true);
    for (const Item& i : items) set->Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    return set;
  }
  // Turns flags into paper numbers counted from 1, so a nonzero flags[2] comes out as 3. The
  // parameter is a reference to an array of exactly 20, so an array of another length does not
  // compile.
  static std::vector<int> Ones(const int (&flags)[20]) {
    std::vector<int> out;
    for (int k = 0; k < 20; ++k)
      if (flags[k]) out.push_back(k + 1);
    return out;
  }
};

// The verdicts come back in the arrays, one entry per stored paper. The return value is 1 even
// though some papers are rejected, so checking it alone would not show which sizes fit.
TEST_F(FostrelHelpers, UserPaperWindows) {
  // 889 by 984 is the smallest size accepted on both edges. The next paper is one unit short at
  // 888, and paper 7 is one over the 2970 limit.
  AddUserPaper(1, 889, 984);
  AddUserPaper(2, 888, 1500);
  AddUserPaper(3, 2000, 2500);
  AddUserPaper(4, 1900, 3000);
  AddUserPaper(5, 2970, 2100);
  AddUserPaper(6, 2030, 4320);
  AddUserPaper(7, 2971, 3000);
  ASSERT_NE(Open(), nullptr);
  auto set = Set({});
  // The arrays start at zero so that an entry an operation leaves untouched reads as a paper that
  // does not fit.
  int paper[20] = {}, trays[20] = {}, first[20] = {}, second[20] = {}, third[20] = {};
  EXPECT_EQ(Model()->LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(set.get(), Scratch(), paper, 0, 0), 1);
  EXPECT_EQ(Model()->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(set.get(), Scratch(), trays, nullptr, nullptr), 1);
  // One call fills three arrays, each with its own size limits, so their expected lists differ
  // below.
  EXPECT_EQ(Model()->LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(set.get(), Scratch(), first, second, third), 1);
  EXPECT_EQ(Ones(paper), (std::vector<int>{1, 3, 4, 5, 6}));
  // Paper 1 passes the general size check above but drops out here, because the trays need a
  // larger sheet than the smallest one that can be stored.
  EXPECT_EQ(Ones(trays), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(Ones(first), (std::vector<int>{3, 5, 6}));
  EXPECT_EQ(Ones(second), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(Ones(third), (std::vector<int>{5}));
}

TEST_F(FostrelHelpers, CustomSizeWindowsAndStapleOrientations) {
  ASSERT_NE(Open(), nullptr);
  auto* model = Model();
  ASSERT_NE(model, nullptr);
  using Slot = int (CQvDdmFostrel_a::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int, int, int);
  // Inside this test the name Custom means this struct and hides the function of the same name
  // above.
  struct Custom {
    std::vector<Item> given;
    int trays, duplex, finisher, topTray, booklet;
  };
  // The first two rows swap the edges and expect equal answers. 1200 by 2000 passes duplex but not
  // the trays, and 1000 by 1200 fails everything. The last row leaves out 555, and a size with one
  // edge missing gets 0 from all five operations.
  const Custom sizes[] = {
      {{{555, 1500}, {556, 2000}}, 1, 1, 0, 0, 0},  {{{555, 2000}, {556, 1500}}, 1, 1, 0, 0, 0},
      {{{555, 1200}, {556, 2000}}, 0, 1, 0, 0, 0},  {{{555, 1000}, {556, 1200}}, 0, 0, 0, 0, 0},
      {{{555, 2032}, {556, 4318}}, 1, 1, 1, 1, 0},  {{{555, 2100}, {556, 4320}}, 1, 1, 0, 1, 1},
      {{{555, 1820}, {556, 2970}}, 1, 1, 1, 1, 0},  {{{556, 2000}}, 0, 0, 0, 0, 0},
  };
  // The order must match expected[] below, since the two are paired by index. A failure prints
  // that index, so 0 is the tray check and 4 the booklet tray.
  const Slot slots[] = {&CQvDdmFostrel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER,
                        &CQvDdmFostrel_a::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER,
                        &CQvDdmFostrel_a::LO_CSR_USERPAPER_FINISHER_C, &CQvDdmFostrel_a::LO_CSR_USERPAPER_TOPTRAY,
                        &CQvDdmFostrel_a::LO_CSR_USERPAPER_BOOKLET_TRAY};
  for (const Custom& c : sizes) {
    // The row with a single item has the same front and back, so its trace reads "2000 2000".
    SCOPED_TRACE(::testing::Message() << c.given.front().value << " " << c.given.back().value);
    auto set = Set(c.given);
    const int expected[] = {c.trays, c.duplex, c.finisher, c.topTray, c.booklet};
    for (size_t k = 0; k < std::size(slots); ++k)
      EXPECT_EQ((model->*slots[k])(set.get(), Scratch(), 0, 0, 0), expected[k]) << k;
  }
  struct Size {
    std::vector<Item> given;
    int b, c;
  };
  // Output size 267 means the paper size decides, so the first row is judged by paper 5. In the
  // second row output size 9 wins and paper 3 is ignored. Without item 262 the answer is 0, even
  // though the paper is 9. C gives 3 for A4, which the kind 3 rule accepts in both orientations.
  const Size staples[] = {
      {{{262, 267}, {8, 5}}, 0, 2}, {{{262, 9}, {8, 3}}, 1, 3},  {{{262, 259}, {8, 9}}, 0, 3},
      {{{262, 13}, {8, 9}}, 1, 1},  {{{262, 264}, {8, 9}}, 0, 0}, {{{8, 9}}, 0, 0},
  };
  for (const Size& s : staples) {
    // The last row has no 262, so its trace shows the paper size 9 and looks the same as that of
    // the second row.
    SCOPED_TRACE(::testing::Message() << s.given.front().value);
    auto set = Set(s.given);
    EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(set.get(), Scratch(), 0, 0, 0), s.b);
    EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set.get(), Scratch(), 0, 0, 0), s.c);
  }
}

}  // namespace
namespace {

// The staple-position rule tries the free positions before it reads the finisher kind; the kind, read once,
// then names the size-class operation, asked before the kind's rows.
TEST_F(FostrelRules, StapleRuleReadsTheFinisherKindAfterTheFreePositions) {
  ASSERT_NE(Open(), nullptr);
  const auto items = [](LONG staple, LONG kind) {
    return std::vector<Item>{{320, staple}, {295, 1}, {7, 1}, {807, kind}, {262, 267}, {8, 9}};
  };
  // After the three inputs, six more looks at 320 cover the free positions. A staple value of 0
  // matches on the first of them, which is why its row below ends early and has no read of 807.
  const std::vector<DWORD> free = {320, 295, 7, 320, 320, 320, 320, 320, 320};  // the inputs, then 0, 9, 10
  const auto then = [&](std::vector<DWORD> more) {
    std::vector<DWORD> all = free;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // Values 2 and 11 match none of the free positions, so they go on to 807 and the size reads of
  // 262 and 8. With kind 3, position 2 costs two more reads of 320 than position 11 because its
  // row comes later.
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoSTAPLEPOSITION", {
      {items(0, 2), 1, {320, 295, 7, 320, 7}},
      {items(2, 2), 1, then({807, 262, 8, 262, 8, 320, 7})},
      {items(11, 3), 1, then({807, 262, 8, 262, 8, 320, 7})},
      {items(2, 3), 1, then({807, 262, 8, 262, 8, 320, 320, 320, 7})},
  });
  Close();
}

// The OHP insert-sheet rule asks its two operations (the custom size's reads 555 and 556) before it tests
// whether the insert sheets are on.
TEST_F(FostrelRules, OhpRuleAsksItsOperationsBeforeTheSwitch) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_OHPPRINTtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  // 481 is 0 here, so the insert sheets are off, yet 555 and 556 must still be read before it.
  // Testing the switch first would give the same answer but break this order.
  ExpectCallReads("CSR_OHPPRINTtoPAPERSIZE", [rule](CAttrSet* set) { return rule->Check(set); }, {},
                  {{{262, 267}, {8, 9}, {389, 1}, {481, 0}, {555, 2100}, {556, 2970}},
                   1,
                   {},
                   std::vector<DWORD>{262, 8, 389, 555, 556, 481}});
  Close();
}

// The staple orientations try each size in turn: its "SameAsPaperSize" row, then its output-size row.
TEST_F(FostrelHelpers, StapleOrientationsTryEachSizeInTurn) {
  ASSERT_NE(Open(), nullptr);
  auto* model = Model();
  ASSERT_NE(model, nullptr);
  // The scratch rule is made inside the lambda because each call consumes one, which lets the
  // helper run the lambda more than once.
  const auto classC = [&](CAttrSet* set) { return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set, Scratch(), 0, 0, 0); };
  // After the inputs 262 and 8, each size that does not match costs two reads of 262, one for each
  // of its rows. A3 is the second size tried and matches on its output row, which gives four
  // reads.
  ExpectCallReads("output A3", classC, {}, {{{262, 8}, {8, 9}}, 2, {}, {{262, 8, 262, 262, 262, 262}}});
  // With 267 the first row of each size goes on to read 8. The first size reads 262, 8 and 262
  // without a match, then A3 matches on 262 and 8.
  ExpectCallReads("A3 as printed", classC, {}, {{{262, 267}, {8, 8}}, 2, {}, {{262, 8, 262, 8, 262, 262, 8}}});
}

}  // namespace
