/*
 * Checks the constraint rules of a Fenwil model, which decide whether a combination of settings
 * can be printed. The table tests start from the fixture's items, apply a settings string and item
 * changes, and name the rule expected to refuse, or give an empty name when the settings pass. The
 * other tests open a handle and call a rule or helper on its own, checking its answer together
 * with which items it reads, in what order or how often. Those read checks pin the order in which
 * table rows are tried, which an answer alone would not show.
 */
#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/fenwil_drivers.h"
#include "settingslib/models/fenwil/fenwil.h"
#include "settingslib/models/tests/fenwil_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// An A4 output size (not "SameAsPaperSize"), collated copies, and the punch unit's two-hole setting.
constexpr Item kOutA4{262, 9};
// Stapling rows add this because STAPLEPOSITIONtoCOLLATE refuses position 2 while item 18 is 0 or
// 2, which would hide the rule a row is aimed at.
constexpr Item kCollated{18, 1};
// The starting items hold 7 at 1, so a row without this constant is upright.
constexpr Item kLandscape{7, 2};

class FenwilRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::FenwilDriverName(), "2.6.0.10", FenwilItems); }
};

TEST_F(FenwilRules, RuleListInOrder) {
  FenwilItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  // The size is asserted, not just expected, because the indexing below relies on it.
  ASSERT_EQ(rules.size(), 55u);
  EXPECT_EQ(rules.front(), "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION");
  // The order decides which name is reported when several rules would refuse. Neighbours are
  // pinned in pairs, 13 with 14, 25 with 26 and 39 with 40, so a rule that moves from one side of
  // a pair to the other shifts it even if the total stays 55.
  EXPECT_EQ(rules[13], "CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD");
  EXPECT_EQ(rules[14], "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE");
  EXPECT_EQ(rules[25], "CSR_STAPLEPOSITIONtoDMPAPER_NONE");
  EXPECT_EQ(rules[26], "CSR_STAPLEtoPAPERTYPE");
  EXPECT_EQ(rules[39], "CSR_ZFOLDtoPUNCH");
  EXPECT_EQ(rules[40], "CSR_DIRECTION_OF_ZFOLDINGtoPUNCH");
  EXPECT_EQ(rules.back(), "CSR_PAGECOMPOSEtoCOVERSHEET");
}

// A row holds the settings string, the changed items, the refusing rule without its CSR_ prefix,
// and then optional text items and user papers. Item 262 starts at 267, which means the output has
// the size of the paper in item 8. Rows about a given output size therefore set 262 as well.
TEST_F(FenwilRules, PaperSizeAndPageLayout) {
  // Many rows build on the one before, changing one item to reach the next rule. On B5 output,
  // staple position 1 passes upright, is refused in landscape, and passes again with 295 at 2,
  // since two pages per sheet turn the layout back. Likewise 321 at 2 is first refused for its
  // duplex setting, then with 16 at 2 for its output size, and passes once the output is A4. Paper
  // size 43 is refused by the folding rule even though 4097 is 0.
  RunRules({
      {"Copies:1", {}, ""},
      {"Copies:1", {{382, kAbsent}}, "PAGECOMPOSETYPEtoORIGIN"},  // a missing input
      {"Copies:1", {{262, 264}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},  // no user paper 3
      {"Copies:1", {{8, 264}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      // Staple masks: A5 none, B5 one side, A4 all.
      {"Copies:1", {{262, 11}, {320, 2}, kCollated}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{262, 13}, {320, 2}, kCollated}, ""},
      {"Copies:1", {{262, 13}, {320, 2}, kCollated, kLandscape}, ""},
      {"Copies:1", {{262, 13}, {320, 1}, kCollated}, ""},
      {"Copies:1", {{262, 13}, {320, 1}, kCollated, kLandscape}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{262, 13}, {320, 1}, kCollated, kLandscape, {295, 2}}, ""},
      {"Copies:1", {{262, 13}, {320, 11}, kCollated}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {kOutA4, {320, 11}, kCollated}, ""},
      {"Copies:1", {{262, 11}, {320, 12}, kCollated}, "PAPERSIZEtoSTAPLEPOSITION"},  // no such position
      // Punch masks: A3 with two holes only in landscape, B5 with four holes none.
      {"Copies:1", {{262, 8}, {341, 1}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{262, 8}, {341, 1}, kLandscape}, ""},
      {"Copies:1", {{262, 13}, {341, 2}, {1058, 2}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{262, 13}, {341, 2}, {1058, 1}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{262, 13}, {341, 2}, {1058, 1}, kLandscape}, ""},
      // Foldings by output size.
      {"Copies:1", {{4097, 4}}, "OUTPAPERtoFOLDING"},
      {"Copies:1", {{4097, 1}}, ""},
      {"Copies:1", {{8, 43}}, "OUTPAPERtoFOLDING"},  // a paper size no row names
      {"Copies:1", {kOutA4, {4097, 2}}, ""},
      {"Copies:1", {{262, 8}, {4097, 2}}, "OUTPAPERtoFOLDING"},
      {"Copies:1", {{262, 13}, {4097, 4}}, "OUTPAPERtoFOLDING"},
      // Page composition.
      {"Copies:1", {{295, 2}, {321, 1}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", {{321, 2}, {16, 2}, kOutA4}, ""},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {382, 3}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{321, 2}, {16, 2}, kOutA4, {382, 3}}, ""},
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", {{297, "Stamp"}}},
      {"Copies:1", {{321, 1}}, "", {{297, ""}}},
      {"Copies:1", {{321, 1}, {320, 11}, kCollated, kOutA4}, "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{321, 2}, {16, 2}, kOutA4, {320, 11}, kCollated}, ""},
      {"Copies:1", {{321, 2}, {16, 2}, kOutA4, {341, 5}}, "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      {"Copies:1", {{388, 2}, {265, 4}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{388, 2}, {265, 4}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}, kOutA4, {405, 1}}, "BOOKLETtoCOVERSHEET"},
      {"Copies:1", {{446, 1}, {4112, 1}}, "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {"Copies:1", {{446, 1}, {4112, 2}}, ""},
  });
}

// A user paper follows its size window in the printing, stapling and folding rules.
TEST_F(FenwilRules, UserPapersBySize) {
  // The last braces store a user paper as number, width and length; paper 3 is chosen by the value
  // 264. A width of 1480 gets past the first rule and is refused only for its folding, while 1470
  // is refused at once. Staple position 2 passes at 1820 by 2570 but not at 1820 by 3000. The last
  // row shows that folding 4 is refused when the user paper is only the printed size and 262 stays
  // at 267, although the same paper passes as output.
  RunRules({
      {"Copies:1", {{262, 267}, {8, 264}}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{262, 264}}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{262, 264}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION", {}, {{3, 1470, 2100}}},
      {"Copies:1", {{262, 264}, {320, 2}, kCollated}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{262, 264}, {320, 2}, kCollated}, "PAPERSIZEtoSTAPLEPOSITION", {}, {{3, 1820, 3000}}},
      {"Copies:1", {{262, 264}, {320, 2}, kCollated}, "", {}, {{3, 1820, 2570}}},
      {"Copies:1", {{262, 264}, {320, 11}, kCollated}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{262, 264}, {320, 11}, kCollated}, "PAPERSIZEtoSTAPLEPOSITION", {}, {{3, 1820, 2570}}},
      {"Copies:1", {{262, 264}, {4097, 4}}, "", {}, {{3, 2100, 2970}}},
      {"Copies:1", {{262, 264}, {4097, 4}}, "OUTPAPERtoFOLDING", {}, {{3, 1480, 2100}}},
      {"Copies:1", {{262, 267}, {8, 264}, {4097, 4}}, "OUTPAPERtoFOLDING", {}, {{3, 2100, 2970}}},
  });
}

// The staple mask past its rows reads the output size, the paper size and the staple position, then the user
// paper; without both sizes it answers 0 as it looks the inputs up.
TEST_F(FenwilRules, StapleMaskReadsBothSizesAndTheStapleBeforeTheUserPaper) {
  FenwilItems();
  ASSERT_NE(Open(), nullptr);
  // The helper is a member of the concrete model, so the opened object is needed under that type.
  auto* model = ObjectAs<CQvDdmFenwil>();
  ASSERT_NE(model, nullptr);
  // Paper 3 has to be stored before the calls, because the value 264 in the cases below refers to
  // it.
  ASSERT_TRUE(StoreUserPaper({3, 2100, 2970}));
  const auto mask = [model](CAttrSet* set) {
    // The helper takes ownership of the rule object, so each call gets a new one.
    return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0);
  };
  // Past the inputs and the 14 rows (262 per row, and 8 after each 267 it meets).
  ExpectCallReads("user paper as output", mask, {},
                  {{{262, 264}, {8, 9}, {320, 2}}, 3, {}, {{262, 8, 320}}, {}, 16});
  // The last number is how many reads come before the listed ones. For the output paper above it
  // is 2 input lookups plus 14 rows, 16 in all. Here 262 is 267, so each row for that value also
  // reads 8; 23 - 16 gives 7 such rows.
  ExpectCallReads("user paper as printed", mask, {},
                  {{{262, 267}, {8, 264}, {320, 11}}, 48, {}, {{262, 8, 320}}, {}, 23});
  // The values 256 and 287 match no row and no stored paper. They still cause the full walk and
  // the three final reads before the answer 0.
  ExpectCallReads("custom size", mask, {}, {{{262, 256}, {8, 9}, {320, 2}}, 0, {}, {{262, 8, 320}}, {}, 16});
  ExpectCallReads("user paper not stored", mask, {},
                  {{{262, 287}, {8, 9}, {320, 2}}, 0, {}, {{262, 8, 320}}, {}, 16});
  // Item 8 is left out, so the helper gives up during its input lookup: only 262 is read, and
  // neither the rows nor the staple position are reached.
  ExpectCallReads("no paper size", mask, {}, {{{262, 264}, {320, 2}}, 0, {}, {{262}}});
  // The stored paper is removed again so that it does not outlast this test.
  RemoveUserPaper(3);
}

// The Z-fold direction rules for punching and binding margins try the upright pages per sheet (1, 4, 16) of a
// position before its sideways ones (2, 8, 32); a case past the first group reads the pages per sheet once per
// row it tries.
TEST_F(FenwilRules, ZFoldDirectionRowsTryUprightPagesPerSheetFirst) {
  ASSERT_NE(Open(), nullptr);
  constexpr Item kZFold{4097, 1};
  // A row holds the rule, its items, the answer, the counted item and its number of reads; 0 means
  // refused. The first two rows differ only in 295: the value 1 matches early and is refused after
  // 2 reads, while 2 passes after 8. In the margin rows 16 is settled after 7 reads and 2 after 9.
  // Swapping the two groups could keep these answers but would change the counts.
  RunRuleReadCounts(*h->object, {
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", {{341, 1}, {4098, 0}, {295, 1}, {7, 1}, kZFold}, 0, 295, 2},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", {{341, 1}, {4098, 0}, {295, 2}, {7, 1}, kZFold}, 1, 295, 8},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", {{341, 1}, {4098, 0}, {295, 8}, {7, 2}, kZFold}, 0, 295, 11},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", {{341, 4}, {4098, 0}, {295, 32}, {7, 2}, kZFold}, 1, 295, 13},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{267, 6}, {4098, 1}, {295, 16}, {7, 2}, kZFold}, 0, 295, 7},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{267, 6}, {4098, 1}, {295, 2}, {7, 2}, kZFold}, 1, 295, 9},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{267, 5}, {4098, 1}, {295, 32}, {7, 1}, kZFold}, 1, 295, 12},
  });
  Close();
}

// The cover-tray helper reads each cover with its tray, pair by pair, up to the first cover on that Tray5 feeds.
TEST_F(FenwilRules, CoverTrayHelperReadsEachCoverWithItsTray) {
  ASSERT_NE(Open(), nullptr);
  // The pairs are 404 with 407, 405 with 408, and 406 with 409, and a cover counts only when it is
  // on and its tray is 4. In the first case the front cover is off and the second uses another
  // tray, so the third decides; 388 and 4097 are then read again and the rule refuses. In the
  // second case no cover is on, so it passes without that second reading. In the third case the
  // front cover matches and the other pairs are not read.
  RunRuleReads(*h->object, "CSR_FOLDINGCOVERBINtoPAPERTYPE", {
      {{{388, 1}, {4097, 1}, {404, 0}, {407, 4}, {405, 1}, {408, 1}, {406, 1}, {409, 4}}, 0,
       {388, 4097, 404, 407, 405, 408, 406, 409, 388, 4097}},
      {{{388, 1}, {4097, 1}, {404, 0}, {407, 1}, {405, 0}, {408, 4}, {406, 0}, {409, 4}}, 1,
       {388, 4097, 404, 407, 405, 408, 406, 409}},
      {{{388, 1}, {4097, 1}, {404, 1}, {407, 4}, {405, 1}, {408, 4}, {406, 1}, {409, 4}}, 0,
       {388, 4097, 404, 407, 388, 4097}},
  });
  Close();
}

// Binding edge, duplex mode, pages per sheet and orientation have to agree. With 267 at 1 and 16
// at 2, setting 295 to 2 is refused, but adding landscape passes because the two turns cancel out.
TEST_F(FenwilRules, BindingSide) {
  // Ordinary staple positions need a real output size, so their rows carry kOutA4; with 262 at
  // 267, position 2 is refused by STAPLEPOSITIONtoDMPAPER_NONE. Position 9 is the reverse: it is
  // refused with kOutA4, so its margin row sets 262 to 267 and 498 to 1. With 267 at 1, positions
  // 2, 8 and 11 pass and 4 is refused. The value 3 for pages per sheet is refused by a punch rule
  // although no punching is set.
  RunRules({
      {"Copies:1", {{267, 1}, {16, 2}}, ""},
      {"Copies:1", {{267, 1}, {16, 2}, {295, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {16, 2}, {295, 2}, kLandscape}, ""},
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {16, 2}, kLandscape, {295, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{16, 3}, {295, 32}}, ""},
      {"Copies:1", {{16, 3}, {295, 32}, kLandscape}, ""},
      {"Copies:1", {{267, 4}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, kLandscape}, ""},
      {"Copies:1", {{267, 1}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      // Double stapling in duplex on the binding edge.
      {"Copies:1", {kOutA4, kCollated, {320, 1}, {16, 2}}, ""},
      {"Copies:1", {kOutA4, kCollated, {320, 3}, {16, 2}}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {kOutA4, kCollated, {320, 3}, {16, 3}}, ""},
      {"Copies:1", {kOutA4, kCollated, {320, 1}, {16, 3}, kLandscape}, ""},
      // Staple positions on the binding side.
      {"Copies:1", {kOutA4, kCollated, {267, 1}, {320, 2}}, ""},
      {"Copies:1", {kOutA4, kCollated, {267, 1}, {320, 8}}, ""},
      {"Copies:1", {kOutA4, kCollated, {267, 1}, {320, 11}}, ""},
      {"Copies:1", {kOutA4, kCollated, {267, 1}, {320, 4}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {{262, 267}, kCollated, {267, 1}, {320, 9}, {498, 1}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {{267, 1}, {295, 2}, kLandscape, {16, 1}}, ""},
      {"Copies:1", {{267, 1}, {498, 1}}, "MARGINSIDEtoMIXSIZEPRINT"},
      // Punching in duplex, and on the binding side.
      {"Copies:1", {{295, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", {kOutA4, {341, 1}, {16, 2}}, ""},
      {"Copies:1", {kOutA4, {341, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", {kOutA4, {341, 2}, {16, 3}}, ""},
      {"Copies:1", {kOutA4, {341, 1}, {267, 1}}, ""},
      {"Copies:1", {kOutA4, {341, 1}, {267, 4}, kLandscape}, ""},
      {"Copies:1", {kOutA4, {341, 1}, {267, 3}, kLandscape}, "MARGINSIDEtoPUNCHPOSITION"},
      {"Copies:1", {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{4106, 1}}, ""},
      // Collation and the output size of stapling.
      {"Copies:1", {{18, 0}}, ""},
      {"Copies:1", {kOutA4, {320, 2}, {18, 0}}, "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", {kOutA4, {320, 2}, {18, 2}}, "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", {{320, 2}, kCollated}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {kOutA4, {320, 9}, kCollated, {498, 1}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
  });
}

TEST_F(FenwilRules, StaplingPunchingAndPaperTypes) {
  // Paper type 388 matters only for sheets fed from Tray5, which the value 4 selects both in 265
  // for the pages and in 407 for the front cover.
  constexpr Item kTray5{265, 4}, kSuperThick{388, 2}, kFrontCoverOn{404, 1}, kFrontFromTray5{407, 4};
  // Thick paper with staple position 2 is refused from Tray5 and passes when 265 is 1; position 11
  // passes even from Tray5. The insert rows also set 415 to 2, because an insert without a page
  // position is refused by a rule of its own. Mixed-size positions need 498 at 1, one page per
  // sheet and a suitable paper in 8: staple position 9 passes with the starting paper 9 but not
  // with 11 or 5. Position 10 is refused with 16 at 2, where position 9 passes.
  RunRules({
      {"Copies:1", {kTray5, kSuperThick, kOutA4, kCollated, {320, 2}}, "STAPLEtoPAPERTYPE"},
      {"Copies:1", {{265, 1}, kSuperThick, kOutA4, kCollated, {320, 2}}, ""},
      {"Copies:1", {kTray5, kSuperThick, kOutA4, kCollated, {320, 11}}, ""},
      {"Copies:1", {kFrontCoverOn, kFrontFromTray5, kSuperThick, kOutA4, kCollated, {320, 2}}, "COVERBINtoPAPERTYPE"},
      {"Copies:1", {kFrontCoverOn, kSuperThick, kOutA4, kCollated, {320, 2}}, ""},
      // An absent cover setting counts as on.
      {"Copies:1", {{404, kAbsent}, kFrontFromTray5, kSuperThick, kOutA4, kCollated, {320, 2}}, "COVERBINtoPAPERTYPE"},
      {"Copies:1", {{406, 1}, {409, 4}, {415, 2}, kSuperThick, kOutA4, {341, 1}}, "PUNCHCOVERBINtoPAPERTYPE"},
      {"Copies:1", {{406, 1}, {415, 2}, kSuperThick, kOutA4, {341, 1}}, ""},
      {"Copies:1", {kTray5, kSuperThick, kOutA4, {341, 1}}, "PUNCHtoPAPERTYPE"},
      {"Copies:1", {kFrontCoverOn, kFrontFromTray5, {388, 1}, kOutA4, {4097, 1}}, "FOLDINGCOVERBINtoPAPERTYPE"},
      {"Copies:1", {kFrontCoverOn, {388, 1}, kOutA4, {4097, 1}}, ""},
      // Mixed-size stapling and punching.
      {"Copies:1", {{320, 9}, kCollated, {498, 1}}, ""},
      {"Copies:1", {{320, 9}, kCollated, {498, 1}, {8, 11}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{320, 9}, kCollated, {498, 1}, {8, 5}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{341, 5}, {498, 1}, {8, 8}}, ""},
      {"Copies:1", {{341, 5}, {498, 1}, kOutA4}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{320, 9}, kCollated, {498, 0}}, "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Copies:1", {{320, 9}, kCollated, {498, 1}, {295, 2}}, "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
      {"Copies:1", {{320, 10}, kCollated, {498, 1}, {8, 8}, {16, 2}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", {{320, 9}, kCollated, {498, 1}, {8, 8}, {16, 2}}, ""},
      {"Copies:1", {{341, 5}, {498, 1}, {8, 9}, {16, 3}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", {{320, 9}, kCollated, {498, 1}, {265, 1}}, "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", {{320, 9}, kCollated, {498, 1}, kTray5}, ""},
      {"Copies:1", {{320, 9}, kCollated, {498, 1}, {341, 5}}, ""},
      {"Copies:1", {kOutA4, kCollated, {320, 2}, {341, 5}, {498, 1}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      // Punching against the output size and staple positions.
      {"Copies:1", {{341, 1}}, "PUNCHPOSITIONtoOUTPAPER"},
      {"Copies:1", {kOutA4, kCollated, {341, 1}, {320, 2}}, ""},
      {"Copies:1", {kOutA4, kCollated, {341, 1}, {320, 4}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", {kOutA4, kCollated, {341, 1}, {320, 11}}, "STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION"},
      {"Copies:1", {kOutA4, kCollated, {341, 4}, {320, 9}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
  });
}

TEST_F(FenwilRules, FoldingAndCovers) {
  // Fold direction 0 is also the starting value, so Z-fold rows that name no direction are tested
  // as folding left.
  constexpr Item kZFold{4097, 1}, kFoldLeft{4098, 0}, kFoldRight{4098, 1};
  // For punching at 341 = 1 the fold direction decides which rule answers: left is refused by
  // ZFOLDtoPUNCH, right by DIRECTION_OF_ZFOLDINGtoPUNCH, and left passes in landscape. With 4097
  // at 0 the direction no longer matters. In the cover rows, 404 at 1 passes with 321 at 2 until
  // 446 is also 1. An absent 415 is treated like one at 0, so the insert is refused in both cases.
  RunRules({
      {"Copies:1", {kOutA4, kCollated, {320, 11}, {4097, 5}}, ""},
      {"Copies:1", {kOutA4, kCollated, {320, 2}, {4097, 2}}, "FOLDINGtoSTAPLE"},
      {"Copies:1", {kOutA4, kCollated, {320, 2}, kZFold}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", {kOutA4, kCollated, {320, 2}, kZFold, kLandscape}, ""},
      {"Copies:1", {kOutA4, {341, 1}, {4097, 3}}, "FOLDINGtoPUNCH"},
      // Z-folding against the punched and stapled edges.
      {"Copies:1", {kOutA4, {341, 1}, kZFold, kFoldLeft}, "ZFOLDtoPUNCH"},
      {"Copies:1", {kOutA4, {341, 1}, kZFold, kFoldLeft, kLandscape}, ""},
      {"Copies:1", {kOutA4, {341, 1}, kZFold, kFoldRight}, "DIRECTION_OF_ZFOLDINGtoPUNCH"},
      {"Copies:1", {kOutA4, {341, 1}, {4097, 0}, kFoldRight}, ""},
      {"Copies:1", {kOutA4, {341, 3}, kZFold, kFoldRight}, "ZFOLDtoPUNCH"},
      {"Copies:1", {kOutA4, {341, 2}, kZFold, kFoldRight}, ""},
      {"Copies:1", {kOutA4, kCollated, {320, 1}, kZFold, kFoldLeft}, "ZFOLDtoSTAPLE"},
      {"Copies:1", {kOutA4, kCollated, {320, 1}, kZFold, kFoldLeft, kLandscape}, ""},
      {"Copies:1", {kOutA4, kCollated, {320, 4}, kZFold, kFoldRight}, ""},
      {"Copies:1", {kOutA4, kCollated, {320, 4}, kZFold, kFoldLeft}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", {kOutA4, kCollated, {320, 11}, kZFold}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", {kOutA4, kCollated, {320, 11}, {4097, 5}, kFoldLeft}, ""},
      {"Copies:1", {{267, 4}, kZFold, kFoldRight, kLandscape}, "DIRECTION_OF_ZFOLDINGtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, kZFold, kFoldLeft, kLandscape}, ""},
      {"Copies:1", {{267, 3}, kZFold, kFoldRight, kLandscape}, ""},
      {"Copies:1", {{320, 9}, kCollated, {498, 1}, kZFold, kFoldLeft}, "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
      {"Copies:1", {{320, 9}, kCollated, {498, 1}, kZFold, kFoldLeft, {8, 8}, kLandscape}, ""},
      {"Copies:1", {{320, 9}, kCollated, {498, 1}, kZFold, kFoldRight, {8, 8}}, ""},
      // Covers, paper types and page composition.
      {"Copies:1", {kOutA4, {405, 1}, {4097, 2}}, "FOLDINGtoCOVER"},
      {"Copies:1", {kOutA4, {404, 1}, {4097, 5}}, ""},
      {"Copies:1", {kOutA4, {265, 4}, {388, 1}, kZFold}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {kOutA4, {265, 4}, {388, 1}, {4097, 4}}, ""},
      {"Copies:1", {kOutA4, {321, 1}, kZFold}, "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", {kOutA4, {321, 2}, {16, 2}, {4097, 5}}, ""},
      {"Copies:1", {kOutA4, {321, 2}, {16, 2}, {4097, 4}}, "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", {kOutA4, {321, 2}, {16, 2}, {446, 1}, {404, 1}}, "BOOKLETtoFRONTCOVERSHEET"},
      {"Copies:1", {kOutA4, {321, 2}, {16, 2}, {404, 1}}, ""},
      {"Copies:1", {{406, 1}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{406, 1}, {415, 3}}, ""},
      {"Copies:1", {{406, 1}, {415, kAbsent}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{321, 1}, {404, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{321, 1}, {406, 1}, {415, 3}}, "PAGECOMPOSEtoCOVERSHEET"},
  });
}

// The rules read settings as the converters write them.
TEST_F(FenwilRules, ThroughSettingStrings) {
  // The items fit the stapler or punch unit first, because without them the option converters
  // reset the staple and punch settings and the rules would have nothing to refuse. The second row
  // leaves out OutPaper, so the output still follows the paper size and stapling is refused. The
  // last two rows differ only in the punch value: on A3, Left is refused and LeftLAND passes.
  RunRules({
      {"PaperSize:A4,OutPaper:A4,Staple:UpperLeft,Collate:Yes", {{807, 4}}, ""},
      {"PaperSize:A4,Staple:UpperLeft,Collate:Yes", {{807, 4}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"OutPaper:A5,Staple:UpperLeft,Collate:Yes", {{807, 4}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A3,OutPaper:A3,Punch:Left", {{773, 1}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:A3,OutPaper:A3,Punch:LeftLAND", {{773, 1}}, ""},
  });
}

}  // namespace

namespace {

// The staple and punch helpers try each size's "SameAsPaperSize" row, then its output-size row, size by size.
TEST_F(FenwilRules, SizeFactsTryEachSizeInTurn) {
  FenwilItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmFenwil>();
  ASSERT_NE(model, nullptr);
  // The numbers are the hole settings for the two punch cases: 1 for B5 as printed, 2 for B4 as
  // output. In the expected reads, a "SameAsPaperSize" row reads 8 after 262 only when 262 is 267.
  // The B5 sequences therefore alternate between the two items, while the B4 ones repeat 262 after
  // the first lookups. Grouping the rows by kind instead of by size would change the B5 sequence
  // even where the mask stays the same.
  ExpectSizeFactsEachSizeInTurn(*model, 1, 2);
  Close();
}

}  // namespace
