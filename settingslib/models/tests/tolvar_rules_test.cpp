#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/tests/tolvar_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

using TolvarRules = TolvarTest;

// OHP interleaf rules off; paper types against the stacker, covers from the bypass tray, Z-folding, duplex and
// folding.
TEST_F(TolvarRules, PaperTypesAndCovers) {
  RunRules({
      {"Copies:1", {{807, 7}, {265, 4}, {388, 84}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:2", {{807, 7}, {265, 4}, {388, 84}, {444, 14}}, ""},
      {"Copies:3", {{807, 16}, {265, 4}, {388, 84}, {444, 1}}, ""},
      {"Copies:4", {{807, 16}, {265, 4}, {388, 9}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:5", {{444, kAbsent}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:6", {{807, 7}, {265, 7}, {4102, 9}, {444, 14}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"Copies:7", {{807, 16}, {265, 7}, {4102, 9}, {444, 14}}, ""},
      {"Copies:8", {{807, 7}, {404, 1}, {407, 4}, {388, 26}, {444, 1}}, "COVERtoOUTBINtoPAPERTYPE"},
      {"Copies:9", {{807, 7}, {404, 0}, {407, 4}, {388, 26}, {444, 1}}, ""},
      {"Copies:101", {{807, 16}, {405, 1}, {408, 4}, {388, 9}, {444, 1}}, "COVERtoOUTBINtoPAPERTYPE"},
      {"Copies:102", {{807, 16}, {405, 1}, {408, 1}, {388, 9}, {444, 1}}, ""},
      {"Copies:11", {{265, 4}, {388, 9}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:12", {{265, 4}, {388, 9}, {16, 1}}, ""},
      {"Copies:13", {{265, 7}, {4102, 125}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:14", {{265, 1}, {388, 9}, {16, 2}}, ""},
      // The OHP interleaf is no longer checked: sheets with several copies pass.
      {"Copies:3", {{481, 1}}, ""},
  });
}

// Z-folding and folding by paper type, each into the bin its folding needs.
TEST_F(TolvarRules, ZFoldingAndFoldingByPaperType) {
  RunRules({
      {"Copies:111", {{266, 23}, {793, 1}, {497, 1}, {265, 4}, {388, 12}}, "Z_FOLDINGtoPAPERTYPE"},
      {"Copies:112", {{266, 23}, {793, 1}, {497, 1}, {265, 1}, {388, 12}}, ""},
      {"Copies:113", {{266, 23}, {793, 1}, {497, 1}, {265, 7}, {4102, 18}}, "Z_FOLDINGtoAPSPAPERTYPE"},
      {"Copies:114", {{266, 23}, {793, 1}, {497, 1}, {265, 7}, {4102, 0}}, ""},
      {"Copies:115", {{266, 20}, {794, 1}, {793, 1}, {265, 7}, {4102, 56}, {4097, 2}}, ""},
      {"Copies:116", {{266, 21}, {794, 1}, {793, 1}, {265, 7}, {4102, 56}, {4097, 4}}, "FOLDINGtoAPSPAPERTYPE"},
      {"Copies:117", {{266, 21}, {794, 1}, {793, 1}, {265, 7}, {4102, 38}, {4097, 4}}, ""},
      {"Copies:118", {{266, 20}, {794, 1}, {793, 1}, {265, 7}, {4102, 120}, {4097, 3}}, "FOLDINGtoAPSPAPERTYPE"},
  });
}

// Staple positions by the effective size's mask (the finisher type choosing the helper), the duplex side, the
// binding margin side, the output bin and the mixed-size staple of finisher type 11.
TEST_F(TolvarRules, StaplePositions) {
  const Item bin{266, 12};
  RunRules({
      {"Copies:23", {bin, {8, 8}, {326, 257}}, ""},
      {"Copies:24", {bin, {8, 8}, {326, 771}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:25", {bin, {8, 8}, {326, 259}}, ""},
      {"Copies:26", {bin, {807, 11}, {8, 8}, {326, 771}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:27", {bin, {807, 11}, {8, 280}, {326, 259}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:28", {bin, {807, 11}, {8, 280}, {265, 4}, {326, 0}}, ""},
      {"Copies:29", {bin, {8, 262}, {326, 771}}, ""},
      {"Copies:30", {bin, {8, 262}, {262, 13}, {326, 257}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:31", {bin, {8, 260}, {326, 259}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:32", {bin, {8, 259}, {265, 4}, {326, 257}}, ""},
      {"Copies:33", {bin, {807, 7}, {8, 259}, {326, 257}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:34", {bin, {498, 1}, {326, 1799}}, ""},
      {"Copies:35", {bin, {16, 2}, {326, 259}}, ""},
      {"Copies:36", {bin, {16, 2}, {326, 514}}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:37", {bin, {267, 6}, {326, 1028}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:38", {bin, {267, 2}, {326, 1028}}, ""},
      {"Copies:39", {{266, 23}, {326, 259}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:40", {{266, 23}, {326, 0}}, ""},
      {"Copies:41", {bin, {498, 1}, {807, 11}, {326, 1542}, {7, 2}}, "FINISHERtoMIXSTAPLE"},
      {"Copies:42", {bin, {498, 1}, {807, 11}, {326, 1542}, {7, 1}}, ""},
  });
}

// Staples against three and four punched holes by the page's place on the sheet, and against the punched
// edge; Z-fold directions with staples.
TEST_F(TolvarRules, StaplesWithPunchingAndZFolding) {
  const Item bin{266, 12};
  RunRules({
      {"Copies:44", {bin, {1058, 4}, {445, 2}, {8, 12}, {344, 257}, {326, 259}}, "STAPLEto3PUNCH"},
      {"Copies:46", {bin, {445, 1}, {8, 8}, {344, 514}, {326, 774}, {7, 1}, {295, 1}}, "STAPLEto3PUNCH"},
      {"Copies:47", {bin, {445, 1}, {8, 8}, {344, 514}, {326, 774}, {7, 2}, {295, 1}}, ""},
      {"Copies:48", {bin, {445, 1}, {8, 8}, {344, 257}, {326, 774}, {7, 2}, {295, 1}}, "STAPLEto3PUNCH"},
      {"Copies:49", {bin, {445, 1}, {8, 8}, {344, 257}, {326, 774}, {7, 1}, {295, 2}}, "STAPLEto3PUNCH"},
      {"Copies:50", {bin, {445, 1}, {8, 8}, {344, 257}, {326, 774}, {7, 1}, {295, 1}}, ""},
      {"Copies:51", {bin, {445, 0}, {344, 1028}, {326, 16}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:52", {bin, {344, 771}, {326, 259}}, ""},
      {"Copies:53", {bin, {793, 1}, {497, 1}, {7, 1}, {295, 1}, {326, 259}, {4098, 1}}, ""},
      {"Copies:54", {bin, {793, 1}, {497, 1}, {7, 1}, {295, 1}, {326, 259}, {4098, 0}}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:55", {bin, {793, 1}, {497, 1}, {7, 2}, {295, 1}, {326, 774}, {4098, 0}}, ""},
      {"Copies:56", {bin, {793, 1}, {497, 1}, {7, 1}, {295, 1}, {326, 771}, {4098, 0}}, ""},
      {"Copies:57", {bin, {497, 0}, {326, 16}, {4098, 0}}, ""},
  });
}

// A page count the portrait helper leaves open keeps the page's own orientation.
TEST_F(TolvarRules, OpenPageCountKeepsTheOrientation) {
  const Item bin{266, 12};
  RunRules({
      {"Copies:121", {bin, {445, 1}, {8, 8}, {344, 514}, {326, 774}, {7, 1}, {295, 3}}, "STAPLEto3PUNCH"},
      {"Copies:122", {bin, {445, 1}, {8, 8}, {344, 514}, {326, 774}, {7, 2}, {295, 3}}, ""},
  });
}

// Paper sizes that need another output size or the oversize display, output bins by size and finisher, paper
// types of postcard, envelope and long sizes, and paper sources by size.
TEST_F(TolvarRules, PaperSizesSourcesAndBins) {
  const std::vector<Item> longFromBypass = {{8, 427}, {265, 4}, {388, 1}, {8194, 1}};
  auto with = [](std::vector<Item> a, std::vector<Item> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  RunRules({
      {"Copies:60", {{8, 270}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:61", {{8, 270}, {262, 9}, {8194, 1}}, ""},
      {"Copies:62", with(longFromBypass, {{807, 0}, {266, 15}}), "PAPERSIZEtoOUTBIN"},
      {"Copies:63", with(longFromBypass, {{807, 0}, {266, 1}}), ""},
      {"Copies:64", with(longFromBypass, {{807, 16}}), "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:65", with(longFromBypass, {{807, kAbsent}}), "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:66", {{807, 11}, {780, 1}, {8, 261}}, ""},
      {"Copies:67", {{807, 11}, {780, 0}, {8, 261}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:68", {{807, 11}, {780, 0}, {8, 261}, {262, 9}}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"Copies:69", {{8, 66}, {262, 9}, {8194, 0}}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"Copies:70", {{8, 66}, {262, 9}, {8194, 1}}, ""},
      {"Copies:71", {{807, 16}, {262, 43}, {265, 4}, {388, 18}, {266, 23}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:72", {{807, 16}, {262, 43}, {265, 4}, {388, 18}, {266, 24}}, ""},
      {"Copies:73", {{807, 11}, {262, 43}, {265, 4}, {388, 18}, {266, 23}}, ""},
      {"Copies:74", {{807, 11}, {262, 271}, {265, 4}, {388, 26}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:75", {{8, 20}, {265, 4}, {388, 26}}, ""},
      {"Copies:76", {{8, 20}, {265, 4}, {388, 1}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:77", {{8, 20}, {265, 7}, {4102, 26}, {388, 1}, {9473, 1}}, ""},
      {"Copies:78", {{8, 278}, {265, 4}, {388, 18}}, ""},
      {"Copies:79", {{8, 278}, {265, 4}, {388, 26}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:80", {{8, 8}, {265, 261}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:81", {{8, 8}, {265, 257}}, ""},
      {"Copies:82", {{8, 9}, {265, 11}}, ""},
      {"Copies:83", {{8, 260}, {262, 9}, {265, 1}, {8194, 1}}, ""},
      {"Copies:84", {{262, 260}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:85", {{8, 27}, {265, 1}, {4102, 26}, {9473, 1}}, ""},
      {"Copies:86", {{8, 27}, {265, 1}, {4102, 26}, {9473, 0}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:87", {{8, 27}, {265, 4}, {388, 26}, {9473, 0}}, ""},
  });
}

// The staple-against-holes rule reads the number of holes (445) once, asks the sheet's turn (its operation reads
// the page count, 295) before the three-hole rows and only after the four-hole rows of either turn; the staple
// rule reads the finisher type (807) once, after the always-allowed rows.
TEST_F(TolvarRules, ItemsReadOnceWhereTheStepsAskThem) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReadCounts(*h->object, {
      {"CSR_STAPLEto3PUNCH", HoleCountItems(0, 9, 1028, 774, 1), 1, 445, 1},
      {"CSR_STAPLEto3PUNCH", HoleCountItems(1, 7, 771, 774, 1), 0, 295, 0},
      {"CSR_STAPLEto3PUNCH", HoleCountItems(1, 9, 1028, 774, 2), 0, 445, 1},
      {"CSR_STAPLEto3PUNCH", HoleCountItems(2, 9, 1028, 774, 2), 0, 445, 1},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 774}, {262, 9}, {8, 9}, {807, 7}}, 1, 807, 1},
  });
  // The portrait helper: the pages per sheet, then the orientation, each once.
  auto* tolvar = ObjectAs<CQvDdmTolvar>();
  ASSERT_NE(tolvar, nullptr);
  // The cover helper: each on-item read once, its tray only when it is on.
  EXPECT_EQ(ReadsOf({{404, 0}, {407, 4}, {405, 1}, {408, 1}, {406, 1}, {409, 4}},
                    [&](CAttrSet* set) { return tolvar->LO_CSR_COVERBINtoCOVERTYPE(set, nullptr, 0, 0, 0); }),
            (std::vector<DWORD>{404, 405, 408, 406, 409}));
  for (LONG pages : {1, 2, 6}) {
    int flag = 0;
    EXPECT_EQ(ReadsOf({{7, 1}, {295, pages}},
                      [&](CAttrSet* set) {
                        return tolvar->LO_CSR_IS_PAPER_IN_PORTRAIT(
                            set, std::make_unique<CConstraintRule>(*h->object, ""), &flag, 0, 0);
                      }),
              (std::vector<DWORD>{295, 7}))
        << pages;
  }
  Close();
}

// The stacker rules pick their rows by the finisher type (807), read once whichever type it is; the cover rule
// reads it only when a cover or insert sheet comes from the bypass tray.
TEST_F(TolvarRules, StackerRulesReadTheFinisherTypeOnce) {
  ASSERT_NE(Open(), nullptr);
  const auto bypass = [](LONG finisher, LONG type, LONG output) {
    return std::vector<Item>{{265, 4}, {388, type}, {444, output}, {807, finisher}};
  };
  const auto automatic = [](LONG finisher, LONG type, LONG output) {
    return std::vector<Item>{{265, 7}, {4102, type}, {444, output}, {807, finisher}};
  };
  const auto cover = [](LONG finisher, LONG tray, LONG type) {
    return std::vector<Item>{{388, type}, {444, 1}, {404, 1}, {407, tray}, {405, 0}, {406, 0}, {807, finisher}};
  };
  RunRuleReadCounts(*h->object, {
      {"CSR_OUTPUTSELECTtoPAPERTYPE", bypass(7, 84, 1), 0, 807, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", bypass(16, 9, 1), 0, 807, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", bypass(16, 84, 1), 1, 807, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", bypass(0, 9, 1), 1, 807, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", automatic(7, 9, 14), 0, 807, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", automatic(16, 26, 1), 0, 807, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", automatic(11, 26, 1), 1, 807, 1},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", cover(7, 4, 26), 0, 807, 1},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", cover(16, 4, 9), 0, 807, 1},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", cover(0, 4, 9), 1, 807, 1},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", cover(16, 1, 9), 1, 807, 0},
  });
  Close();
}

// The paper-source rule reads the envelope tray (9473) only once none of the other sizes' rows matched.
TEST_F(TolvarRules, EnvelopeTrayReadAfterTheOtherSizes) {
  ASSERT_NE(Open(), nullptr);
  const auto source = [](LONG size, LONG tray, LONG envelopeTray) {
    return std::vector<Item>{{262, 267}, {8, size}, {265, tray}, {9473, envelopeTray}};
  };
  RunReadCounts(*h->object, "CSR_PAPERSOURCEtoPAPERSIZE", {9473},
                {{source(8, 261, 1), 0, {0}},
                 {source(70, 7, 1), 0, {0}},
                 {source(8, 1, 1), 1, {0}},
                 {source(27, 1, 1), 1, {1}},
                 {source(27, 1, 0), 0, {1}},
                 {source(9, 11, 1), 1, {1}}});
  Close();
}

// Staple against holes: after the rows common to either turn only the rows of the sheet's turn are tried:
// reads of the output size, the paper size and the turn (its page count).
TEST_F(TolvarRules, StapleAgainstHolesTriesOnlyTheRowsOfTheTurn) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLEto3PUNCH");
  ASSERT_NE(rule, nullptr);
  const auto items = [](LONG holes, LONG punch, LONG orientation) {
    return std::vector<Item>{{8, 9}, {262, 9}, {344, punch}, {326, 774}, {445, holes}, {295, 1}, {7, orientation}};
  };
  const struct {
    std::vector<Item> items;
    int answer;
    long outputReads, paperReads;
  } cases[] = {
      {items(2, 1028, 1), 1, 31, 31},
      {items(2, 1028, 2), 0, 27, 26},
      {items(1, 514, 1), 1, 38, 40},
  };
  for (const auto& c : cases)
    ExpectCallReads("CSR_STAPLEto3PUNCH", [&](CAttrSet* set) { return rule->Check(set); },
                    {{"262", {262}}, {"8", {8}}, {"295", {295}}},
                    {c.items, c.answer, {c.outputReads + 1, c.paperReads + 1, 1}});
  Close();
}

// No staple is allowed once the staple position is read after the inputs; the rows still run.
TEST_F(TolvarRules, OutputBinStapleRuleReadsTheStapleFirst) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_OUTBINtoSTAPLEPOSITION", StapleBinCases(kFinisherTrayStaples));
  Close();
}

}  // namespace
