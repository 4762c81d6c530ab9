// CQvDdmMorvick: the constraint rules seen through the update they refuse, and the sheet-orientation fact.
#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/morvick_drivers.h"
#include "settingslib/models/morvick/morvick.h"
#include "settingslib/models/morvick/morvick_rules.h"
#include "settingslib/models/tests/morvick_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Changes chosen items from the Morvick start values, sends an update and checks which constraint
// rule, if any, refuses it. The start values pass every rule, so a refusal comes from what the row
// itself changes or sends. A RunRules row holds the update text, the changed items, the rule
// expected to refuse and, where needed, text items. The last two tests go below the update: one
// calls the portrait operation and a table rule directly, the other checks the order in which the
// binding-side rules read their items.
class MorvickRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::MorvickDriverName(4), "6.7.0.6", MorvickItems); }
};

// The three items belong together: 321 at 2 is refused with 16 at 1, and is refused for its output
// paper when the 262 entry is left out. Rows built on this list could otherwise fail on a
// different rule from the one they name.
const std::vector<Item> kBooklet = {{321, 2}, {16, 2}, {262, 9}};

TEST_F(MorvickRules, FormsLayoutsAndCovers) {
  // The two values of 321 pull in opposite directions: 1 is refused with 16 at 2, and 2 is refused
  // with 16 at 1. The booklet takes 295 at 8 but not at 16. In the last row 336 is absent, and the
  // rule refuses instead of passing.
  RunRules({
      {"PrintType:CreateForm,FormMake:OverlayPrint", {}, "CREATEFORM_FORMOVERLAY"},
      {"Copies:1", {{321, 1}, {339, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", {{295, 2}, {336, 1}}, "NUPtoFORM"},
      {"Copies:1", {{295, 32}, {339, 1}}, "NUPtoFORM"},
      {"Copies:1", With(kBooklet, {{295, 16}}), "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", With(kBooklet, {{295, 8}}), ""},
      {"Copies:1", {{295, 2}, {321, 1}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 1}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", kBooklet, ""},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", With(kBooklet, {{405, 1}}), "BOOKLETtoCOVERSHEET"},
      {"Copies:1", With(kBooklet, {{406, 1}, {415, 2}}), "BOOKLETtoCOVERSHEET"},
      {"Copies:1", {{321, 1}, {404, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", With(kBooklet, {{446, 2}, {404, 1}}), "BOOKLETtoFRONTCOVERSHEET"},
      {"Copies:1", With(kBooklet, {{446, 0}, {404, 1}}), ""},
      {"Copies:1", {{406, 1}, {415, 0}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{406, 1}, {415, 3}}, ""},
      {"Copies:1", {{336, kAbsent}}, "CREATEFORM_FORMOVERLAY"},
  });
}

TEST_F(MorvickRules, PaperSizesSourcesAndTypes) {
  std::vector<RuleCase> cases;
  // With 262 at 267 the output follows the size in 8, so these sizes are refused as output. The
  // row after the loop keeps size 3 but names output 9 and passes.
  for (LONG size : {270, 66, 8, 12, 45, 276, 3})
    cases.push_back({"Copies:1", {{8, size}, {262, 267}}, "OUTPUTPAPERSIZEtoPAPERSIZE"});
  cases.push_back({"Copies:1", {{8, 3}, {262, 9}}, ""});
  // Two items decide where a rule looks. With 262 at 267 the size is taken from 8, otherwise from
  // 262 itself. With 265 at 4 the paper type is taken from 388, with 265 at 7 from 4102: size 271
  // passes with 26 in the item that counts and is refused with 26 in the other.
  const std::vector<RuleCase> more = {
      // Postcards and envelopes on their paper types, by the tray.
      {"Copies:1", {{262, 271}, {265, 7}, {4102, 26}}, ""},
      {"Copies:1", {{262, 271}, {265, 4}, {4102, 26}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{262, 271}, {265, 4}, {4102, 0}, {388, 26}}, ""},
      {"Copies:1", {{262, 267}, {8, 43}, {4102, 18}}, ""},
      {"Copies:1", {{262, 267}, {8, 43}, {4102, 26}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{262, 82}, {4102, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{262, 31}, {4102, 18}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{262, 9}, {8, 43}, {4102, 0}}, ""},
      // One-sided sizes and types.
      {"Copies:1", {{262, 267}, {8, 43}, {4102, 18}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{262, 70}, {16, 3}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{262, 267}, {8, 70}, {16, 1}}, ""},
      {"Copies:1", {{262, 9}, {8, 70}, {16, 2}}, ""},
      {"Copies:1", {{388, 84}, {265, 4}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{388, 84}, {265, 7}, {16, 2}}, ""},
      {"Copies:1", {{4102, 59}, {265, 7}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{4102, 59}, {265, 4}, {388, 0}, {16, 2}}, ""},
      {"Copies:1", {{4102, 9}, {265, 1}, {16, 2}}, ""},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  RunRules(cases);
}

TEST_F(MorvickRules, BindingMarginColourSharpnessAndBarcodes) {
  // Sides 1 and 6 in 267 fit a portrait sheet, side 4 a landscape one. With 7 at 1 and 295 at 2
  // the sheet is landscape, so 1 is refused and 4 passes, until 16 at 2 brings in the duplex rule.
  RunRules({
      // Portrait at two pages per sheet prints a landscape sheet.
      {"Copies:1", {{7, 1}, {295, 2}, {267, 1}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Copies:1", {{7, 1}, {295, 1}, {267, 1}}, ""},
      {"Copies:1", {{7, 2}, {295, 1}, {267, 1}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Copies:1", {{7, 1}, {295, 4}, {267, 3}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Copies:1", {{7, 1}, {295, 2}, {267, 4}, {16, 3}}, ""},
      {"Copies:1", {{7, 1}, {295, 2}, {267, 4}, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{7, 1}, {295, 1}, {267, 6}, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{7, 1}, {295, 1}, {267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{267, 6}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{270, 1}, {293, 4}}, "COLORMODEtoICMMODE"},
      {"Copies:1", {{270, 1}, {293, 2}}, ""},
      {"Copies:1", {{553, 2}, {510, 1}}, "ADJUSTSHARPNESStoPAGEPRINTMODE"},
      {"Copies:1", {{553, 0}, {510, 1}}, ""},
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", {{297, "Draft"}}},
      {"Copies:1", {{321, 1}}, ""},
      {"Copies:1", {{968, 1}, {443, 3}}, "BARCODEMODEtoRESOLUTION"},
      {"Copies:1", {{968, 1}, {443, 0}}, ""},
      {"Copies:1", {{968, 2}, {443, 3}}, ""},
      {"Copies:1", {{968, 1}, {488, 1}}, "BARCODEMODEtoTONERSAVE"},
      {"Copies:1", {{968, 1}, {486, 1}}, "BARCODEMODEtoUSUZIMI"},
      {"Copies:1", {{968, 0}, {486, 1}, {488, 1}, {443, 3}}, ""},
  });
}

TEST_F(MorvickRules, FaxPrintType) {
  RunRules({
      {"Copies:2", {{334, 5}}, "PRINTTYPE_FAXtoCOPIES"},
      {"Copies:1", {{334, 5}}, ""},
      {"Copies:2", {{334, 1}, {1429, 1}}, ""},
      {"Copies:1", With(kBooklet, {{334, 5}}), "PRINTTYPE_FAXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{334, 5}, {321, 1}}, "PRINTTYPE_FAXtoPAGECOMPOSETYPE"},
  });
}

// The sheet's turn by pages per sheet and orientation; other page counts leave the flag, and the rules then
// keep the page's own orientation.
TEST_F(MorvickRules, SheetInPortrait) {
  CQvDdmMorvick model(0, "P", "D", kKindPrinter, 1036, 1533, catalogue::kMorvickMinVersion, 46);
  // Each row gives the orientation, the pages per sheet and the flag expected afterwards. Two
  // pages turn portrait to 0 and landscape to 1; 7 marks the counts that leave the flag as it was.
  RunPortraitFlags({{1, 1, 1}, {1, 4, 1}, {1, 16, 1}, {1, 2, 0}, {1, 8, 0}, {1, 32, 0}, {2, 1, 0},
                    {2, 16, 0}, {2, 2, 1}, {2, 32, 1}, {1, 3, 7}, {2, 9, 7}, {1, kAbsent, 7}},
                   [&](CAttrSet* set, int* flag) {
                     return model.LO_CSR_IS_PAPER_IN_PORTRAIT(set, std::make_unique<CConstraintRule>(model, ""), flag,
                                                              0, 0);
                   });
  CTableRule nup(model, morvick::CSR_MARGINSIDEtoNUP_ORIENTATION);
  for (LONG orientation : {1, 2}) {
    CAttrSet set(true);
    set.Add(267, std::make_unique<CAttrIntValue>(4));  // "ShortLeft"
    set.Add(7, std::make_unique<CAttrIntValue>(orientation));
    set.Add(295, std::make_unique<CAttrIntValue>(9));
    // Nine pages leave the flag open, so the page's own orientation decides: side 4 fits landscape
    // (1) and not portrait (0).
    EXPECT_EQ(nup.Check(&set), orientation == 1 ? 0 : 1) << orientation;
  }
}

}  // namespace

namespace {

// The two binding-side rules call the portrait operation right after their inputs, with nothing read before it
// (the orientation read again only where the pages per sheet leave the flag open), then their rows.
TEST_F(MorvickRules, BindingSideRulesAskThePortraitOperationFirst) {
  ASSERT_NE(Open(), nullptr);
  RunBindingSideRulesAskThePortraitFirst(*h->object);
  // 267 is read as the rule's input, then 295 and 7 by the portrait operation, then 267 again for
  // the rows. Side 6 on a sheet turned to landscape gives 0.
  RunRuleReads(*h->object, {
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 6}, {295, 2}, {7, 1}}, 0, {267, 295, 7, 267}},
  });
  Close();
}

}  // namespace
