// The constraint rules of the family base CQvDdmDumarel_a and the rule helpers they call, seen through
// committing settings and through the helpers themselves.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/dumarel_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

using DumarelRules = DumarelTest<>;

// Staples to the finisher bin, collated, on an output size of their own; punched sheets to the output tray on
// an output size of their own.
const std::vector<Item> kStapled = {{266, 12}, {18, 1}, {262, 9}};
// Its bin, 266=23, differs from the 266=12 used by the stapled settings. 320=2 with bin 23 is
// refused further down, while 341=2 is accepted in bin 12 as well. No collation item is needed
// here, whereas the stapled lists carry 18=1.
const std::vector<Item> kPunched = {{266, 23}, {262, 9}};
// It has no 262 on purpose. The mixed positions 320=9 and 320=10 are accepted without an output
// size of their own, and adding 262=9 to 320=9 gets STAPLEPOSITIONtoDMPAPER_NONE. An ordinary
// position such as 320=1 is the reverse: it is refused by that same rule when 262 is left out.
const std::vector<Item> kMixedStapled = {{266, 12}, {18, 1}, {498, 1}};

// Pins the position of selected rules as well as the total, so a rule that is inserted, dropped or
// moved shows up here even when each rule still works by itself.
TEST_F(DumarelRules, RuleListInConstructionOrder) {
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  // A fatal check, because the lines below index up to rules[67] and call back(). A shorter list
  // would otherwise be read past its end.
  ASSERT_EQ(rules.size(), 80u);
  // A set drops duplicates, so equal sizes prove that no name occurs twice. Other tests fetch a
  // rule by its name alone and rely on that.
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules[0], "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[10], "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(rules[16], "CSR_PAGECOMPOSETYPEtoFORM");
  EXPECT_EQ(rules[17], "CSR_PAGECOMPOSETYPEtoSTAMP");
  EXPECT_EQ(rules[35], "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION");
  EXPECT_EQ(rules[36], "CSR_STAPLEPOSITIONtoDMPAPER_NONE");
  EXPECT_EQ(rules[37], "CSR_COVERBINtoPAPERTYPE");
  EXPECT_EQ(rules[53], "CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH");
  EXPECT_EQ(rules[67], "CSR_PRINTTYPEtoUSERNAME");
  EXPECT_EQ(rules.back(), "CSR_INSERTSHEETtoOHPINSERTSHEETBIN");
  // The device rules sit in a list of their own and are not part of the 80 above.
  EXPECT_EQ(Names(h->object->deviceRules).size(), 5u);
}

TEST_F(DumarelRules, CopiesTraysAndDuplexByPaperSize) {
  // Each row gives the print settings, the items to set, and the rule expected to refuse them,
  // written without its CSR_ prefix: PRINTTYPEtoCOPIES is the rule listed as
  // CSR_PRINTTYPEtoCOPIES. An empty name means the settings are accepted. Some rows in other tests
  // add a fourth part with text items. The 806 rows at the end work in pairs: with 806=1 sizes 257
  // and 258 are refused and 283 is accepted, and with 806=0 size 257 is accepted and 282 refused.
  RunRules({
      {"PrintType:SamplePrint", {}, "PRINTTYPEtoCOPIES"},
      {"Copies:3", {{481, 1}}, "OHPPRINTtoCOPIES"},
      {"Copies:1", {{481, 2}}, "OHPPRINTtoCOPIES"},  // a value no row names
      {"Copies:1", {{769, 1}, {265, 11}}, ""},
      {"Copies:1", {{769, 1}, {265, 11}, {8, 11}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {262, 9}, {265, 1}}, ""},  // the output size decides
      {"Copies:1", {{8, 45}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 277}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{265, 5}}, "PAPERSOURCEtoPAPERSIZE"},  // no column
      {"Copies:1", {{265, kAbsent}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 1}, {389, 1}}, ""},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 1}, {389, 1}, {481, 1}}, "OHPPRINTtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 1}, {389, 4}, {481, 1}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 1}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 2}}, ""},
      {"Copies:1", {{8, 9}, {262, 28}, {265, 4}, {4102, 1}}, "PAPERSIZEtoPAPETYPE"},  // the bypass reads 388
      {"Copies:1", {{8, 28}, {262, 9}}, ""},
      {"Copies:1", {{8, 11}, {444, 1}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{8, 30}, {265, 4}, {388, 1}, {444, 14}}, ""},
      {"Copies:1", {{8, 28}, {265, 4}, {388, 1}, {444, 14}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{444, 3}}, "OUTBINtoPAPERSIZE"},  // no column
      {"Copies:1", {{806, 1}, {262, 257}}, "8K16K_PAPERSIZE"},
      {"Copies:1", {{806, 1}, {8, 258}}, "8K16K_PAPERSIZE"},
      {"Copies:1", {{806, 0}, {262, 257}}, ""},
      {"Copies:1", {{806, 0}, {262, 282}}, "8K16K_PAPERSIZE"},
      {"Copies:1", {{806, 1}, {8, 283}}, ""},
  });
}

// User papers are chosen by size value, and the numbering has a gap. Papers 1 to 5 are 261 plus
// their number, so 262 is paper 1 and 266 is paper 5. Papers 6 and 7 are 281 plus their number,
// 287 and 288. In between, 267 means "same as paper size" when it stands in item 262, and 282 and
// 283 are fixed sizes.
TEST_F(DumarelRules, UserPapersOnTraysDuplexAndOutputs) {
  AddUserPaper(1, 2100, 2970);
  AddUserPaper(3, 2000, 3300);
  AddUserPaper(5, 1000, 1480);
  // Papers 6 and 7 differ by one unit in width to pin the edge of the tray window: 287, at 2972,
  // is accepted and 288, at 2973, is refused. The bypass refuses 2973 too.
  AddUserPaper(6, 2972, 4320);  // the trays' widest
  AddUserPaper(7, 2973, 4320);
  // 265=4 draws from the bypass, which takes smaller paper than the trays. Paper 5, 1000 by 1480,
  // is refused with tray 1 and with no tray given, yet accepted here, so the duplex and output
  // rows for it have to start from this list.
  const std::vector<Item> kBypass = {{265, 4}};
  // The rows that choose an output also switch on its option, 807=3 for 444=1 and 444=14, and
  // 780=1 for 444=2. Without the option a rule about the output selection refuses first and the
  // paper size is never what decides. Paper 3, 2000 by 3300, shows the outputs differ: 444=14
  // takes it and 444=1 does not.
  RunRules({
      {"Copies:1", {{8, 262}}, ""},
      {"Copies:1", {{8, 262}, {265, 257}, {805, 1}}, ""},
      {"Copies:1", {{8, 262}, {265, 11}, {769, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 262}, {16, 3}}, ""},
      {"Copies:1", {{8, 262}, {444, 1}, {807, 3}}, ""},
      {"Copies:1", {{8, 264}, {444, 14}, {807, 3}}, ""},
      {"Copies:1", {{8, 264}, {444, 1}, {807, 3}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{8, 266}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 266}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", With(kBypass, {{8, 266}}), ""},
      {"Copies:1", With(kBypass, {{8, 266}, {16, 2}}), ""},
      {"Copies:1", With(kBypass, {{8, 266}, {444, 1}, {807, 3}}), "OUTBINtoPAPERSIZE"},
      {"Copies:1", With(kBypass, {{8, 266}, {444, 14}, {807, 3}}), "OUTBINtoPAPERSIZE"},
      {"Copies:1", With(kBypass, {{8, 266}, {444, 2}, {780, 1}}), ""},
      {"Copies:1", {{8, 287}}, ""},
      {"Copies:1", {{8, 288}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", With(kBypass, {{8, 288}}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 263}}, "PAPERSOURCEtoPAPERSIZE"},  // not stored
      {"Copies:1", With(kBypass, {{8, 263}}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 262}, {8, 270}}, ""},  // the output size decides
  });
}

TEST_F(DumarelRules, StaplesAndPunchesBySizeClass) {
  // This paper measures the same as A4, yet it falls in class 0 and is refused for 320=1. The
  // class follows the size value, 262 here, and not the measured edges.
  AddUserPaper(1, 2100, 2970);
  // A row may repeat an id of its base list, and the row's value is the one that counts: 262=13
  // turns the A4 base into B5. For B5, 320=1 is accepted as it stands and refused with 7=2, and
  // 295=2 reverses both answers. 320=3 behaves the other way round. A4 accepts 320=1 in both
  // orientations. 320=2 passes the class rule whatever the class, so for A5 it is OUTPAPERtoSTAPLE
  // that refuses it.
  RunRules({
      {"Copies:1", With(kStapled, {{320, 1}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {7, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 13}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 13}, {7, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 13}, {295, 2}, {7, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 13}, {295, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {262, 13}, {7, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 3}, {262, 13}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 5}, {262, 11}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {262, 262}}), "PAPERSIZEtoSTAPLEPOSITION"},  // a user paper: class 0
      {"Copies:1", With(kStapled, {{320, 1}, {295, 9}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 11}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}, {262, 11}}), "OUTPAPERtoSTAPLE"},
      {"Copies:1", With(kStapled, {{320, 2}, {262, 262}}), "OUTPAPERtoSTAPLE"},
      {"Copies:1", With(kStapled, {{320, 2}, {8, 11}, {262, 9}}), ""},
      {"Copies:1", With(kPunched, {{341, 1}}), ""},
      {"Copies:1", With(kPunched, {{341, 2}, {262, 13}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", With(kPunched, {{341, 2}, {262, 13}, {7, 2}}), ""},
      {"Copies:1", With(kPunched, {{341, 1}, {1058, 2}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", With(kPunched, {{341, 4}, {1058, 2}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", With(kPunched, {{341, 1}, {1058, kAbsent}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{341, 0}, {1058, 2}}, ""},
  });
}

// The staple and punch classes try each size's "SameAsPaperSize" row and then its own output-size row before
// the next size's pair.
TEST_F(DumarelRules, SizeClassesTryEachSizesPairInTurn) {
  // The expected reads start with the rule's three inputs, 320, 295 and 7. Each further 320 is a
  // row that looks at the position first and stops there because the position is not its own. The
  // punch list has the same shape with 341.
  const std::vector<DWORD> staple = {320, 295, 7, 320, 320, 320, 320, 320, 320, 320,
                                     320, 320, 320, 320, 320, 320, 320};
  const std::vector<DWORD> punch = {341, 295, 7, 341, 341, 341, 341};
  ASSERT_NE(Open(), nullptr);
  // The helper first reads its own inputs, 262 and 8, and the punch helper also 1058. A size whose
  // same-as row fails on item 8 then costs 262, 8, 262. The first case is therefore 262, 8 for the
  // inputs, two such triples for B5 and Letter, and 262, 8 for the A4 match. The closing 320, 295,
  // 7 is the rule's row built from the class that came back. Testing all the same-as rows before
  // the output-size rows would give the same class but fail here.
  RunRuleReads(*h->object, {
      // A4 at its size: after the pairs of B5 and Letter.
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 1}, {295, 1}, {7, 1}, {262, 267}, {8, 9}}, 1,
       Then(Then(staple, {262, 8, 262, 8, 262, 262, 8, 262, 262, 8}), {320, 295, 7})},
      // Output A4: at its own row, after the same-as row.
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 1}, {295, 1}, {7, 1}, {262, 9}, {8, 13}}, 1,
       Then(Then(staple, {262, 8, 262, 262, 262, 262, 262, 262}), {320, 295, 7})},
      // B5 at its size: after the pairs of A4 and A3, each row asking the punch unit last.
      {"CSR_PAPERSIZEtoPUNCHPOSITION", {{341, 1}, {295, 1}, {7, 1}, {262, 267}, {8, 13}, {1058, 0}}, 1,
       Then(Then(punch, {262, 8, 1058, 262, 8, 262, 262, 8, 262, 262, 8, 1058}), {341, 295, 7})},
  });
  Close();
}

// 321=2 is accepted only together with 16=2; alone or with 16=3 it is refused, and 321=1 is
// refused with 16=2. The rows on covers and partition also set 262=9, since 321=2 without an
// output size of its own runs into PAGECOMPOSETYPEtoOUTPUTPAPERSIZE. 404=1 and 446=1 are refused
// as a pair, while 404=1 alone is accepted.
TEST_F(DumarelRules, PagesPerSheetPostersAndBooklets) {
  RunRules({
      {"Copies:1", {{295, 2}, {321, 1}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 4}, {321, 2}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 2}, {336, 1}}, "NUPtoFORM"},
      {"Copies:1", {{295, 16}, {339, 1}}, "NUPtoFORM"},
      {"Copies:1", {{295, 32}}, ""},
      {"Copies:1", {{382, 1}, {321, 1}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{382, 5}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{382, 4}}, ""},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 3}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", With(kStapled, {{321, 1}, {320, 1}}), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{321, 1}, {336, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", {{321, 2}, {16, 2}, {339, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", {{321, 1}}, ""},
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", {{297, "Secret"}}},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", {{297, "Secret"}}},
      {"Copies:1", With(kPunched, {{321, 1}, {341, 1}}), "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {405, 1}}, "BOOKLETtoCOVERSHEET"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {406, 1}}, "BOOKLETtoCOVERSHEET"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {404, 1}, {446, 1}}, "COVERTYPEtoBOOKLETPARTITION"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {404, 1}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {446, 2}}, ""},
  });
}

// Which sides item 267 may name depends on duplex 16, orientation 7 and pages per sheet 295
// together. Side 1 is accepted alone but refused with 7=2 or with 16=3. Side 6 is accepted with
// 295=2 and 7=2, and refused when either 7=2 is dropped or only 16=2 is set. The staple and punch
// rows then check that the side agrees with the position: 320=2 goes with side 1, and with side 3
// under 7=2, but not with side 2.
TEST_F(DumarelRules, BindingMarginSide) {
  RunRules({
      {"Copies:1", {{267, 1}}, ""},
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {295, 2}, {7, 2}}, ""},
      {"Copies:1", {{267, 6}, {295, 2}, {7, 2}, {16, 3}}, ""},
      {"Copies:1", {{267, 6}, {295, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 3}, {7, 2}, {16, 2}}, ""},
      {"Copies:1", {{267, 9}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, {7, 2}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", With(kStapled, {{320, 2}, {267, 1}}), ""},
      {"Copies:1", With(kStapled, {{320, 2}, {267, 3}, {7, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 2}, {267, 2}}), "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 6}, {267, 8}}), ""},
      {"Copies:1", With(kMixedStapled, {{320, 9}, {267, 4}, {7, 2}}), "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {16, 2}, {7, 2}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {16, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 3}, {267, 6}, {16, 3}}), ""},
      {"Copies:1", {{267, 1}, {498, 1}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{498, 1}}, ""},
      {"Copies:1", With(kPunched, {{341, 2}, {267, 6}}), ""},
      {"Copies:1", With(kPunched, {{341, 2}, {267, 1}}), "MARGINSIDEtoPUNCHPOSITION"},
      {"Copies:1", With(kPunched, {{341, 3}, {267, 2}}), ""},
      {"Copies:1", With(kPunched, {{341, 1}, {16, 2}, {7, 2}}), "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", With(kPunched, {{341, 1}, {16, 2}}), ""},
      {"Copies:1", {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{4106, 1}}, ""},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
  });
}

// The tray decides which item holds the paper type. With 265=4 it is 388, and when a row leaves
// the tray alone it is 4102. With 265=1 neither counts, so 16=2 with 388=1 is refused from the
// bypass and accepted from tray 1. 18=2 is refused even though that row sets no staple position.
TEST_F(DumarelRules, PaperTypesOutputsAndCollation) {
  RunRules({
      {"Copies:1", {{16, 2}, {265, 4}, {388, 1}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{16, 2}, {265, 1}, {388, 1}}, ""},
      {"Copies:1", {{16, 3}, {4102, 22}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{16, 3}, {4102, 11}}, ""},
      {"Copies:1", {{4102, 3}, {444, 14}, {807, 3}}, "OUTPUTtoPAPERTYPE"},
      {"Copies:1", {{4102, 3}, {444, 13}, {798, 1}}, ""},
      {"Copies:1", {{265, 4}, {388, 9}, {444, 1}, {807, 3}}, "OUTPUTtoPAPERTYPES"},
      {"Copies:1", {{265, 4}, {388, 12}, {444, 1}, {807, 3}}, ""},
      {"Copies:1", With(kStapled, {{320, 5}, {18, 0}}), "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", {{18, 2}}, "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", {{320, 1}, {266, 12}, {18, 1}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", With(kMixedStapled, {{320, 9}}), ""},
      {"Copies:1", With(kMixedStapled, {{320, 9}, {262, 9}}), "STAPLEPOSITIONtoDMPAPER_NONE"},
  });
}

TEST_F(DumarelRules, FinishingAgainstTraysTypesAndBins) {
  // The front cover, 404=1, is fed from the bypass, 407=4. This makes the bypass type 388 matter
  // although the sheets themselves come from elsewhere: 388=3 with a staple is refused, but it is
  // accepted once the staple goes, or once the cover no longer names tray 4.
  const std::vector<Item> kFrontFromBypass = {{404, 1}, {407, 4}};
  RunRules({
      {"Copies:1", With(kStapled, With(kFrontFromBypass, {{388, 3}, {320, 2}})), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kFrontFromBypass, {{388, 3}}), ""},
      {"Copies:1", With(kStapled, {{404, 1}, {388, 3}, {320, 2}}), ""},
      {"Copies:1", With(kPunched, {{406, 1}, {409, 4}, {388, 2}, {341, 1}}), "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", With(kStapled, {{265, 4}, {388, 9}, {320, 4}}), "STAPLEPOSITIONtoPAPERTYPE"},
      {"Copies:1", With(kPunched, {{265, 4}, {388, 2}, {341, 3}}), "PUNCHPOSITIONtoPAPERTYPE"},
      {"Copies:1", With(kStapled, {{4102, 9}, {320, 4}}), "STAPLEPOSITIONtoPAPERTYPES"},
      {"Copies:1", With(kPunched, {{4102, 2}, {341, 3}}), "PUNCHPOSITIONtoPAPERTYPEAPS"},
      {"Copies:1", With(kPunched, {{265, 1}, {4102, 2}, {341, 3}}), ""},
      {"Copies:1", With(kStapled, {{320, 2}, {266, 23}}), "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}, {444, 14}, {807, 3}}), "OUTPUTtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}, {444, 1}, {807, 3}}), ""},
      {"Copies:1", With(kPunched, {{341, 2}, {266, 1}}), "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", With(kPunched, {{341, 2}, {266, 12}}), ""},
      {"Copies:1", With(kPunched, {{341, 2}, {444, 2}, {780, 1}}), "OUTPUTtoPUNCHPOSITION"},
      {"Copies:1", With(kPunched, {{341, 2}, {444, 14}, {807, 3}}), ""},
      {"Copies:1", With(kStapled, {{320, 2}, {266, 17}}), "OUTBINtoSTAPLEPOSITION"},  // no column
      {"Copies:1", With(kStapled, {{341, 1}, {320, 4}}), "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", With(kStapled, {{341, 1}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{341, 4}, {320, 5}}), "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", {{341, 1}, {266, 23}}, "PUNCHPOSITIONtoOUTPAPER"},
      {"Copies:1", {{341, 5}, {266, 23}, {498, 1}, {262, 9}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
  });
}

TEST_F(DumarelRules, MixedSizeFinishing) {
  // This list is accepted as it stands, which the first row checks, so a refusal in a later row
  // comes from the items that row adds or changes. Setting 498=0, for instance, leaves position
  // 341=5 without mixed sizes and is refused for that. 320=9, 320=10 and 341=5 are the positions
  // used with mixed sizes.
  const std::vector<Item> kMixedPunched = {{266, 23}, {498, 1}, {341, 5}};
  RunRules({
      {"Copies:1", kMixedPunched, ""},
      {"Copies:1", With(kMixedStapled, {{320, 10}}), ""},
      {"Copies:1", With(kMixedStapled, {{320, 10}, {8, 11}}), "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", With(kMixedPunched, {{8, 282}, {806, 1}}), ""},
      {"Copies:1", With(kMixedPunched, {{498, 0}}), "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Copies:1", With(kMixedStapled, {{320, 9}, {295, 2}, {7, 2}}), "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
      {"Copies:1", With(kMixedStapled, {{320, 10}, {8, 8}, {16, 2}}), "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", With(kMixedStapled, {{320, 9}, {8, 8}, {16, 2}}), ""},
      {"Copies:1", With(kMixedPunched, {{8, 9}, {16, 3}}), "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", With(kMixedPunched, {{8, 9}, {16, 2}}), ""},
      {"Copies:1", With(kMixedStapled, {{320, 9}, {265, 1}}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", With(kMixedPunched, {{265, 4}}), ""},
      {"Copies:1", With(kMixedStapled, {{320, 9}, {341, 5}, {266, 12}}), ""},
      {"Copies:1", With(kMixedStapled, {{320, 10}, {341, 2}}), "STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH"},
      {"Copies:1", With(kMixedPunched, {{262, 9}}), "STAPLE_MIXSIZEtoPAPERSIZE"},
  });
}

TEST_F(DumarelRules, Tray6SheetsPrintTypesAndOptions) {
  // 265=11 needs 769=1 beside it, and rows that feed a cover or insert sheet from tray 11 set
  // 769=1 for the same reason. From this tray 320=3 is refused and 320=1 accepted, and 7=2 swaps
  // the two. A cover tray counts only while its own switch is on: 409=11 is accepted with 406=0
  // and refused with 406=1.
  const std::vector<Item> kTray6 = {{769, 1}, {265, 11}};
  RunRules({
      {"Copies:1", With(kStapled, With(kTray6, {{320, 3}})), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, With(kTray6, {{320, 7}})), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, With(kTray6, {{320, 1}})), ""},
      {"Copies:1", With(kStapled, With(kTray6, {{320, 1}, {7, 2}})), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, With(kTray6, {{320, 3}, {7, 2}})), ""},
      {"Copies:1", With(kStapled, With(kTray6, {{320, 5}, {295, 2}})), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {404, 1}, {407, 11}, {769, 1}}), "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {404, 1}, {407, 11}, {769, 1}, {7, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 7}, {405, 1}, {408, 11}, {769, 1}}), "BACKCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {406, 1}, {409, 11}, {769, 1}}), "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {406, 0}, {409, 11}, {769, 1}}), ""},
      {"Copies:1", With(kPunched, With(kTray6, {{341, 2}})), "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", With(kPunched, With(kTray6, {{341, 1}})), ""},
      {"Copies:1", {{444, 1}}, "FINISHERtoOUTPUTSELECT"},
      {"Copies:1", {{444, 1}, {807, 3}}, ""},
      {"Copies:1", {{444, 2}}, "OPTIONSIDETRAYtoOUTPUTSELECT"},
      {"Copies:1", {{444, 13}}, "CONFIG_EXIT2toOUTPUTSELECT"},
      {"Copies:1", {{444, 13}, {798, 1}}, ""},
      {"Copies:2", {{334, 2}, {771, 1}}, "PRINTTYPEtoCOLLATE", {{1033, "user"}}},
      {"Copies:1", {{334, 3}, {771, 1}}, "PRINTTYPEtoPRIVATECOLLATE"},
      {"Copies:1", {{334, 3}, {771, 1}, {18, 1}}, ""},
      {"Copies:1", {{334, 1}, {771, 1}}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{334, 1}, {771, 1}}, "", {{1033, "user"}}},
      {"Copies:1", {{334, 1}, {771, 1}}, "PRINTTYPEtoUSERNAME", {{1033, "user", kDdmClassWriteOnlyText}}},  // not plain text
      {"Copies:1", {{334, 4}}, "HDD"},
      {"Copies:1", {{334, 4}, {771, 1}}, ""},
      {"Copies:1", {{771, 2}}, "HDD"},  // no column
  });
}

TEST_F(DumarelRules, Interleaving) {
  // 481=1 alone is refused because of the paper type, so the base adds 4102=3. Many rows then set
  // 265=1, where the type is not asked. This keeps earlier paper-type rules out of the way: 444=14
  // is refused by OUTPUTtoPAPERTYPE without it and accepted with it. In the last row 481 is off,
  // and the cover and tray pair that was refused with it on is accepted.
  const std::vector<Item> kOhp = {{481, 1}, {4102, 3}};
  RunRules({
      {"Copies:1", {{481, 1}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", kOhp, ""},
      {"Copies:1", With(kOhp, {{265, 4}, {388, 0}}), "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", With(kOhp, {{265, 4}, {388, 3}, {4102, 0}}), ""},
      {"Copies:1", With(kOhp, {{265, 1}, {4102, 0}}), ""},
      {"Copies:1", With(kOhp, {{265, 4}, {388, 3}, {389, 4}}), "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"Copies:1", With(kOhp, {{265, 1}, {16, 2}}), "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", With(kOhp, {{265, 3}, {389, 3}}), "INPUTBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(kOhp, {{265, 3}, {389, 1}}), ""},
      {"Copies:1", With(kStapled, With(kOhp, {{265, 1}, {320, 8}})), "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", With(kPunched, With(kOhp, {{265, 1}, {341, 3}})), "PUNCHPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", With(kOhp, {{444, 14}, {807, 3}}), "OUTPUTtoPAPERTYPE"},
      {"Copies:1", With(kOhp, {{265, 1}, {444, 1}, {807, 3}}), "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", With(kOhp, {{265, 1}, {444, 14}, {807, 3}}), ""},
      {"Copies:1", With(kOhp, {{404, 1}, {389, 1}}), "FRONTCOVERtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(kOhp, {{405, 1}, {389, 1}}), "BACKCOVERtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(kOhp, {{406, 1}, {389, 3}, {409, 3}}), "INSERTSHEETtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(kOhp, {{406, 1}, {389, 3}}), ""},
      {"Copies:1", {{404, 1}, {389, 1}}, ""},
  });
}

// ---- the rule helpers

class DumarelHelpers : public DumarelRules {
 protected:
  // The tests below call Model() without checking it. A fatal failure in SetUp makes the framework
  // skip the test body, so a null model stops here and is not dereferenced later.
  void SetUp() override {
    DumarelRules::SetUp();
    AddUserPaper(1, 2100, 2970);
    AddUserPaper(2, 889, 984);    // the bypass's least
    AddUserPaper(3, 2030, 4320);  // the stacker's widest long paper
    AddUserPaper(4, 2029, 2971);
    AddUserPaper(20, 1820, 1270);  // edges in either order
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(Model(), nullptr);
  }
  // Builds a set that holds just the listed items. An id left out is truly absent, not zero, and
  // several cases depend on the difference: without 1058 the punch class is 0, the same as with
  // 1058=1 and unlike 1058=0.
  std::unique_ptr<CAttrSet> Set(const std::vector<Item>& items) {
    auto set = std::make_unique<CAttrSet>(true);
    for (const Item& i : items) set->Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    return set;
  }
  // The helpers take the scratch rule as a unique_ptr by value, so each call uses one up. It has
  // to be made anew for every call and cannot be kept in a variable and passed again.
  std::unique_ptr<CConstraintRule> Scratch() { return std::make_unique<CConstraintRule>(*h->object, ""); }
  // Turns flags into paper numbers, which start at 1: a set flags[0] gives 1 and flags[19] gives
  // 20. The parameter binds only to arrays of exactly 20, so the array of 40 further down is
  // checked by a loop instead.
  std::vector<int> Ones(const int (&flags)[20]) {
    std::vector<int> out;
    for (int k = 0; k < 20; ++k)
      if (flags[k]) out.push_back(k + 1);
    return out;
  }
};

TEST_F(DumarelHelpers, UserPaperWindows) {
  int trays[20] = {}, bypass[20] = {}, duplex[20] = {}, stacker[20] = {}, output[20] = {};
  auto set = Set({});
  // The attribute set is empty, so the flags can only come from the stored papers. The duplex
  // helper is given a null scratch rule here and a real one below, and it must answer 1 both
  // times.
  EXPECT_EQ(Model()->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(set.get(), Scratch(), trays, bypass, nullptr), 1);
  EXPECT_EQ(Model()->LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(set.get(), nullptr, duplex, 20, 0), 1);
  EXPECT_EQ(Model()->LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(set.get(), Scratch(), stacker, output, nullptr), 1);
  // Paper 2, 889 by 984, fits the bypass alone. Paper 20, 1820 by 1270, fits the bypass and duplex
  // but no tray or output. Paper 4 is one unit narrower than paper 3, 2029 against 2030, and that
  // is enough to drop it from the stacker while the other four lists keep it.
  EXPECT_EQ(Ones(trays), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(Ones(bypass), (std::vector<int>{1, 2, 3, 4, 20}));
  EXPECT_EQ(Ones(duplex), (std::vector<int>{1, 3, 4, 20}));
  EXPECT_EQ(Ones(stacker), (std::vector<int>{1, 3}));
  EXPECT_EQ(Ones(output), (std::vector<int>{1, 3, 4}));

  // Only the first `count` papers; none below 1, and no more than the 20 a count beyond them names.
  int firstThree[20] = {}, none[20] = {};
  // Twice as long as the number of papers, so that a count of 40 stays within the array and a flag
  // wrongly set from index 20 on would be seen.
  int beyond[40] = {};
  EXPECT_EQ(Model()->LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(set.get(), Scratch(), firstThree, 3, 0), 1);
  EXPECT_EQ(Model()->LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(set.get(), Scratch(), none, 0, 0), 1);
  EXPECT_EQ(Model()->LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(set.get(), Scratch(), beyond, 40, 0), 1);
  // A count of 3 covers papers 1 to 3, and paper 2 is too small for duplex, which leaves 1 and 3.
  // The count limits which papers are looked at, not how many may be found.
  EXPECT_EQ(Ones(firstThree), (std::vector<int>{1, 3}));
  EXPECT_EQ(Ones(none), std::vector<int>{});
  for (int k = 20; k < 40; ++k) EXPECT_EQ(beyond[k], 0) << k;
}

TEST_F(DumarelHelpers, StapleAndPunchClasses) {
  // Class 1 is B5 and 16KAIW, 2 is A3, 3 is A4, and 0 is any size here without a class. 262=267
  // hands the choice to item 8, and any other value of 262 decides by itself, so output B5 on A4
  // paper gives 1 and not 3. The punch class equals the staple class only while 1058 is present
  // and 0.
  struct Case {
    const char* what;
    std::vector<Item> items;
    int staple, punch;
  } cases[] = {
      {"A4 at its size", {{262, 267}, {8, 9}, {1058, 0}}, 3, 3},
      {"output B5 on A4", {{262, 13}, {8, 9}, {1058, 0}}, 1, 1},
      {"A3", {{262, 267}, {8, 8}, {1058, 0}}, 2, 2},
      {"16KAIW", {{262, 267}, {8, 283}, {1058, 0}}, 1, 1},
      {"A5", {{262, 267}, {8, 11}, {1058, 0}}, 0, 0},
      {"a user paper", {{262, 267}, {8, 262}, {1058, 0}}, 0, 0},
      {"the punch unit not 0", {{262, 267}, {8, 9}, {1058, 1}}, 3, 0},
      {"no punch unit attribute", {{262, 267}, {8, 9}}, 3, 0},
      {"no output size", {{8, 9}, {1058, 0}}, 0, 0},
  };
  for (const Case& c : cases) {
    auto set = Set(c.items);
    EXPECT_EQ(Model()->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set.get(), Scratch(), 0, 0, 0), c.staple) << c.what;
    EXPECT_EQ(Model()->LO_CSR_PAPERSIZEtoPUNCHPOSITION(set.get(), Scratch(), 0, 0, 0), c.punch) << c.what;
    // Without a scratch rule both class helpers answer 0, even for A4, so a caller that passes
    // null gets the same answer as for a size without a class.
    EXPECT_EQ(Model()->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set.get(), nullptr, 0, 0, 0), 0) << c.what;
    EXPECT_EQ(Model()->LO_CSR_PAPERSIZEtoPUNCHPOSITION(set.get(), nullptr, 0, 0, 0), 0) << c.what;
  }
}

TEST_F(DumarelHelpers, CoverTraysAndTheSheetsOrientation) {
  // The result is 0 as soon as one sheet that is switched on comes from tray 4, and 1 otherwise.
  // Any switch value other than 0 counts as on, as 404=2 shows. Tray 4 behind a switch at 0 has no
  // effect, so three such pairs still give 1. The scratch rule makes no difference.
  struct CoverCase {
    std::vector<Item> items;
    int result;
  } covers[] = {
      {{{404, 1}, {407, 4}, {405, 0}, {406, 0}}, 0},
      {{{404, 1}, {407, 1}, {405, 0}, {406, 0}}, 1},
      {{{404, 0}, {405, 0}, {406, 0}, {407, 4}, {408, 4}, {409, 4}}, 1},
      {{{404, 0}, {406, 0}, {408, 4}}, 0},  // an absent flag counts as set
      {{{404, 2}, {405, 0}, {406, 0}, {407, 4}}, 0},
  };
  for (const CoverCase& c : covers) {
    auto set = Set(c.items);
    EXPECT_EQ(Model()->LO_CSR_COVERBINtoCOVERTYPE(set.get(), Scratch(), 0, 0, 0), c.result);
    EXPECT_EQ(Model()->LO_CSR_COVERBINtoCOVERTYPE(set.get(), nullptr, 0, 0, 0), c.result);
  }
  // The result goes to the flag, where 0 marks a position that does not suit the sheet, while the
  // return value is 1 throughout. With 295=1 and 7=1, 320=3 gives 0 and 320=1 gives 1, and 7=2
  // turns this round. Two or eight pages per sheet turn it once more, so 320=1 gives 0 with 295=2
  // and 7=1. Sixteen pages behave like one. If 7 is absent the flag stays 1.
  struct PositionCase {
    std::vector<Item> items;
    int staple, punch;
  } positions[] = {
      {{{7, 1}, {295, 1}, {320, 3}, {341, 2}}, 0, 0},  {{{7, 1}, {295, 1}, {320, 1}, {341, 1}}, 1, 1},
      {{{7, 2}, {295, 1}, {320, 5}, {341, 3}}, 0, 0},  {{{7, 2}, {295, 1}, {320, 7}, {341, 4}}, 1, 1},
      {{{7, 1}, {295, 2}, {320, 1}, {341, 1}}, 0, 0},  {{{7, 2}, {295, 8}, {320, 3}, {341, 2}}, 0, 0},
      {{{7, 1}, {295, 16}, {320, 7}, {341, 4}}, 0, 0}, {{{295, 1}, {320, 3}, {341, 2}}, 1, 1},
      {{}, 1, 1},
  };
  for (const PositionCase& c : positions) {
    auto set = Set(c.items);
    // Both start at 9, a value the helpers do not produce, so a helper that left its flag
    // untouched would fail the comparison.
    int staple = 9, punch = 9;
    EXPECT_EQ(Model()->LO_CSR_INPUTBINtoSTAPLEPOSITION(set.get(), Scratch(), &staple, 0, 0), 1);
    EXPECT_EQ(Model()->LO_CSR_INPUTBINtoPUNCHPOSITION(set.get(), nullptr, &punch, 0, 0), 1);
    EXPECT_EQ(staple, c.staple);
    EXPECT_EQ(punch, c.punch);
  }
}

// The cover helper reads the three switches with their trays, all six, before it decides: a pair fed from the
// bypass ends no read.
TEST_F(DumarelHelpers, CoverHelperReadsEverySwitchAndTrayBeforeDeciding) {
  const auto cover = [&](CAttrSet* set) { return Model()->LO_CSR_COVERBINtoCOVERTYPE(set, Scratch(), 0, 0, 0); };
  // Each switch is followed by its own tray: front cover, back cover, insert sheet. In the second
  // and third cases several pairs already settle the answer, yet all six reads are expected. The
  // last case leaves out 405 and 408, so only the four present items are noted.
  const std::vector<DWORD> all = {404, 407, 405, 408, 406, 409};
  const CallReadsCase cases[] = {
      {{{404, 0}, {407, 1}, {405, 0}, {408, 1}, {406, 0}, {409, 1}}, 1, {}, all},
      {{{404, 0}, {407, 4}, {405, 1}, {408, 4}, {406, 1}, {409, 4}}, 0, {}, all},
      {{{404, 1}, {407, 4}, {405, 1}, {408, 4}, {406, 1}, {409, 4}}, 0, {}, all},
      {{{404, 1}, {407, 1}, {405, 0}, {408, 4}, {406, 2}, {409, 4}}, 0, {}, all},
      {{{404, 1}, {407, 4}, {406, 0}, {409, 4}}, 0, {}, {{404, 407, 406, 409}}},
  };
  for (const CallReadsCase& c : cases) ExpectCallReads("cover helper", cover, {}, c);
}

// A derived class that changes a helper changes the inherited rules that ask it.
class CNoDoubleStaples : public CQvDdmDumarel_a {
 public:
  using CQvDdmDumarel_a::CQvDdmDumarel_a;
  // Answers class 0 for every size. The override keyword matters here: if the base signature
  // changed, this would stop compiling and not silently become an unrelated method.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet*, std::unique_ptr<CConstraintRule>, int, int, int) override {
    return 0;
  }
};
using DumarelDerivedRules = DumarelTest<CNoDoubleStaples>;

// The base list is A4, which the family base accepts for 320=1, so the refusal here can only come
// from the override. 320=2 does not depend on the class and is still accepted.
TEST_F(DumarelDerivedRules, AnOverriddenHelperReachesTheInheritedRule) {
  RunRules({
      {"Copies:1", With(kStapled, {{320, 1}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}}), ""},
  });
}

// The OHP-paper rule reads its two paper types first, then tests each row built from them in its own order of
// items.
TEST_F(DumarelRules, OhpRulesReadTheirValuesBeforeTheBuiltRows) {
  ASSERT_NE(Open(), nullptr);
  // After reading 388 and 4102 the rule builds a row for each type that is not 3. In the first
  // case the row for tray 7 matches at once: 265, 4102, 481. In the second, 4102=3 leaves only the
  // row for tray 4. In the third both rows are built and each stops at tray 1, hence 265 twice and
  // acceptance. The insert-tray rule builds no row when both trays are 7, so nothing follows its
  // two inputs.
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 0}, {481, 1}}, 0, {388, 4102, 265, 4102, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {4102, 3}, {481, 1}}, 0, {388, 4102, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 0}, {4102, 0}, {481, 1}}, 1, {388, 4102, 265, 265}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
  });
  Close();
}

// The "Tray6" rules call their operation once their inputs are there, with a plain local (nothing read before
// it), and then try their row; the operation reads the pages per sheet, the position, then the orientation.
TEST_F(DumarelRules, Tray6RulesCallTheirOperationThenTryTheRow) {
  ASSERT_NE(Open(), nullptr);
  const auto check = [&](const char* name) {
    CConstraintRule* rule = RuleNamed(*h->object, name);
    // A non-fatal check, because the fatal form returns without a value and this lambda has to
    // return one. If the rule is not found, the inner lambda yields -1, which matches neither 0
    // nor 1, so the cases below fail without a null call.
    EXPECT_NE(rule, nullptr) << name;
    return [rule](CAttrSet* set) { return rule ? rule->Check(set) : -1; };
  };
  // 265 is the input, 295, 320 and 7 are read by the operation, and the second 265 is the row
  // matching tray 11. The Tray1 case expects the same reads although its tray can never match: the
  // operation runs before the tray is compared.
  ExpectCallReads("staple from Tray6", check("CSR_INPUTBINtoSTAPLEPOSITION"), {},
                  {{{265, 11}, {295, 1}, {320, 3}, {7, 1}}, 0, {}, {{265, 295, 320, 7, 265}}});
  ExpectCallReads("staple from Tray1", check("CSR_INPUTBINtoSTAPLEPOSITION"), {},
                  {{{265, 1}, {295, 2}, {320, 3}, {7, 1}}, 1, {}, {{265, 295, 320, 7, 265}}});
  ExpectCallReads("front cover from Tray6", check("CSR_FRONTCOVERTRAYtoSTAPLEPOSITION"), {},
                  {{{404, 1}, {407, 11}, {295, 1}, {320, 3}, {7, 1}}, 0, {}, {{404, 407, 295, 320, 7, 404, 407}}});
  ExpectCallReads("punch from Tray6", check("CSR_INPUTBINtoPUNCHPOSITION"), {},
                  {{{265, 11}, {295, 1}, {341, 2}, {7, 1}}, 0, {}, {{265, 295, 341, 7, 265}}});
  Close();
}

// The family base with its user-paper tray flags noted as a 0 among the item reads.
class CDumarelTrayFlagsNoted : public CQvDdmDumarel_a {
 public:
  using CQvDdmDumarel_a::CQvDdmDumarel_a;
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* trays,
                                                   int* bypass, int* last) override {
    // The pointer is set only around the one call being watched, so at other times the override
    // just passes the call on. The 0 is added before the base runs, which places it ahead of any
    // read the base makes.
    if (log) log->push_back(0);
    // The scratch rule has to be moved, since a unique_ptr cannot be copied. After this the
    // override no longer owns it.
    return CQvDdmDumarel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(set, std::move(scratch), trays, bypass, last);
  }
  // Shared by the whole class, because the test does not construct the model itself and has no
  // instance to hand a log to before Open.
  static inline std::vector<DWORD>* log = nullptr;
};
using DumarelTrayFlagsNoted = DumarelTest<CDumarelTrayFlagsNoted>;

// The OHP insert-sheet rule asks for the user-paper flags before it tests whether the insert sheets are on.
TEST_F(DumarelTrayFlagsNoted, OhpRuleAsksTheUserPapersBeforeTheSwitch) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_OHPPRINTtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  for (const LONG on : {0, 1}) {
    // Declared before the set, so it is destroyed after it. The noted values in the set are given
    // this vector to write to.
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (const Item& i : std::vector<Item>{{262, 267}, {8, 9}, {389, 1}, {481, on}})
      set.Add(i.id, std::make_unique<NotedInt>(i.id, i.value, reads));
    CDumarelTrayFlagsNoted::log = &reads;
    EXPECT_EQ(rule->Check(&set), 1) << on;
    // Cleared before the vector goes out of scope at the end of the pass, since the static pointer
    // would otherwise outlive it.
    CDumarelTrayFlagsNoted::log = nullptr;
    // Fatal, because the next comparison takes a range of five elements and would run past the end
    // of a shorter list.
    ASSERT_GE(reads.size(), 5u) << on;
    // The 0 stands between 389 and 481, so the flags are asked for before the switch is read, and
    // with 481=0 as well as 481=1.
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + 5), (std::vector<DWORD>{262, 8, 389, 0, 481})) << on;
    EXPECT_EQ(std::count(reads.begin(), reads.end(), DWORD{0}), 1) << on;
  }
  Close();
}

// The destination rules try their thirteen paper-type rows, then the row of no condition, each once per
// destination, and nothing after it: a destination outside the five is refused once those are tried.
TEST_F(DumarelRules, DestinationRulesEndWithTheirRowOfNoCondition) {
  ASSERT_NE(Open(), nullptr);
  // The two rules differ only in where the type comes from: tray 7 goes with 4102 and tray 4 with
  // 388.
  for (const auto& [rule, tray, type] :
       {std::tuple<const char*, LONG, DWORD>{"CSR_OUTPUTtoPAPERTYPE", 7, 4102}, {"CSR_OUTPUTtoPAPERTYPES", 4, 388}}) {
    CConstraintRule* r = RuleNamed(*h->object, rule);
    ASSERT_NE(r, nullptr) << rule;
    const std::vector<ReadTally> tallies = {{"tray", {265}}, {"type", {type}}, {"destination", {444}}};
    // Counts are tray, type, destination. One read of each is the input; thirteen rows times five
    // destinations add 65, giving 66 tray reads. A tray that does not match stops there, so the
    // type stays at 1 and only the unconditional row adds five destination reads, making 6. The
    // OHP row adds five more, making 11. For 444=14 the OHP row, tenth in order, refuses at its
    // fourth destination: 1 + 9 * 5 + 4 = 50, and 1 + 4 = 5.
    RunCallReads([&](CAttrSet* set) { return r->Check(set); }, tallies, {
        {std::string(rule) + " other tray, no such destination", {{{265, 1}, {type, 0}, {444, 3}}, 0, {66, 1, 6}}},
        {std::string(rule) + " tray 0, no such destination", {{{265, 0}, {type, 0}, {444, 3}}, 0, {66, 1, 6}}},
        {std::string(rule) + " OHP, no such destination", {{{265, tray}, {type, 3}, {444, 3}}, 0, {66, 66, 11}}},
        {std::string(rule) + " OHP to the output tray", {{{265, tray}, {type, 3}, {444, 14}}, 0, {50, 50, 5}}},
        {std::string(rule) + " other tray to the output tray", {{{265, 1}, {type, 3}, {444, 14}}, 1, {66, 1, 5}}},
    });
  }
  Close();
}

// The user-name rule tries its rows with a name given too, each row reading the print type; without a name the
// same rows refuse.
TEST_F(DumarelRules, UserNameRuleTriesItsRowsWithAName) {
  // Has to succeed before the next line dereferences h->object, so a null result ends the test
  // here.
  ASSERT_NE(Open(), nullptr);
  RunUserNameRowsTried(*h->object);
}

}  // namespace
