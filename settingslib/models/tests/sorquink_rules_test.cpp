// CQvDdmSorquinK: its constraint rules, a table per group; each rule alone over the given items, and a few
// settings through the whole flow.
#include <string>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/sorquink_items.h"

namespace {

using namespace modeltest;

// Gives the tables two routes to the rules: Check asks a named rule directly, while the inherited
// RunRules applies a setting and names the rule that refuses it. The first suits answers that
// another rule would hide in the flow.
class SorquinKRules : public SorquinKModel {
 protected:
  // Takes rows of a rule name, its items and the expected answer, 1 to allow and 0 to refuse. It
  // must return void because ASSERT_NE leaves the function with a plain return. That return ends
  // this helper and not the calling test, so statements placed after a call to Check would still
  // run when the open fails.
  void Check(const std::vector<RuleAnswerCase>& cases) {
    SorquinKItems();
    // Stops here on a null result, so that h->object below is not used without an opened model.
    ASSERT_NE(Open(), nullptr);
    RunRuleAnswers(*h->object, cases);
  }
};

// Mixed-size finishing: staple 9 or 10, punch 5, or the Z-fold of mixed sizes.
TEST_F(SorquinKRules, MixedSizeFinishing) {
  // Any one of the mixed-size finishings is enough to bring a rule into play: punch 5 alone
  // refuses two pages per sheet (295 at 2) and accepts one. From the paper sources tried, 4 and 7
  // pass while 1 and 3 are refused. Leaving out the punch item changes nothing, but leaving out
  // the paper size (8) turns an allowed row into a refusal. For the Z-fold, the allowed direction
  // depends on size and orientation together: at orientation 2, size 8 takes direction 0 and size
  // 9 takes direction 1, and at orientation 1, size 8 refuses direction 0.
  Check({
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{320, 9}, {262, 267}, {8, 9}}, 1},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{320, 9}, {262, 267}, {8, 11}}, 0},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{4097, 6}, {262, 9}, {8, 9}}, 0},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{320, 1}, {341, 0}, {4097, 0}, {262, 9}, {8, 11}}, 1},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{320, 1}, {4097, 0}, {262, 9}, {8, 11}}, 1},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{320, 1}, {4097, 0}, {262, 9}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", {{320, 0}, {341, 0}, {4097, 1}, {498, 1}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", {{320, 0}, {341, 0}, {4097, 1}, {498, 0}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", {{320, 0}, {341, 0}, {4097, 6}, {498, 0}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", {{320, 10}, {341, 0}, {4097, 0}, {498, 1}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", {{320, 0}, {341, 5}, {4097, 0}, {295, 2}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", {{320, 0}, {341, 5}, {4097, 0}, {295, 1}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", {{320, 1}, {341, 1}, {4097, 1}, {295, 4}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", {{320, 10}, {341, 0}, {4097, 0}, {265, 1}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", {{320, 10}, {341, 0}, {4097, 0}, {265, 7}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", {{320, 0}, {341, 0}, {4097, 6}, {265, 4}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", {{320, 0}, {341, 0}, {4097, 6}, {265, 3}}, 0},
      {"CSR_MARGINSIDEtoMIXPRINT", {{267, 1}, {320, 9}, {341, 0}, {4097, 0}}, 0},
      {"CSR_MARGINSIDEtoMIXPRINT", {{267, 0}, {320, 9}, {341, 5}, {4097, 6}}, 1},
      {"CSR_MARGINSIDEtoMIXPRINT", {{267, 2}, {320, 1}, {341, 1}, {4097, 1}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", {{320, 9}, {341, 1}, {4097, 1}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", {{320, 9}, {341, 1}, {4097, 0}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", {{320, 1}, {341, 5}, {4097, 0}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", {{320, 1}, {341, 5}, {4097, 1}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", {{320, 1}, {341, 1}, {4097, 1}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 6}, {8, 8}, {4098, 0}, {7, 1}}, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 6}, {8, 8}, {4098, 0}, {7, 2}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 6}, {8, 8}, {4098, 0}, {7, 3}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 6}, {8, 8}, {4098, 1}, {7, 2}}, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 6}, {8, 9}, {4098, 0}, {7, 2}}, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 6}, {8, 9}, {4098, 1}, {7, 2}}, 1},
  });
}

// Fold 0 is no folding, yet it is not a free pass: a rule can still refuse it when the other item
// is absent or holds a value outside its rows.
TEST_F(SorquinKRules, Folding) {
  // Output size 267 follows the paper size, and the rule tells it from a fixed size even when both
  // mean the same paper: with size 9, fold 2 is refused under 267 and allowed under output size 9.
  // The paper type consulted depends on the source: at source 4 it is item 388, at source 7 item
  // 4102, and at source 1 type 1 no longer stops fold 1. The rows with fold 7, OHP value 2 and tab
  // value 2 pin that unlisted values are refused, so a new value needs its own row in the rule.
  Check({
      {"CSR_OUTPAPERtoFOLDING", {{262, 267}, {8, 9}, {4097, 2}}, 0},
      {"CSR_OUTPAPERtoFOLDING", {{262, 267}, {8, 9}, {4097, 6}}, 1},
      {"CSR_OUTPAPERtoFOLDING", {{262, 9}, {8, 9}, {4097, 2}}, 1},
      {"CSR_OUTPAPERtoFOLDING", {{262, 9}, {4097, 0}}, 0},
      {"CSR_FOLDINGtoINPUTBIN", {{265, 2}, {4097, 0}}, 1},
      {"CSR_FOLDINGtoINPUTBIN", {{265, 2}, {4097, 1}}, 0},
      {"CSR_FOLDINGtoINPUTBIN", {{265, 273}, {4097, 5}}, 0},
      {"CSR_FOLDINGtoINPUTBIN", {{265, 1}, {4097, 5}}, 1},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 2}, {266, 20}}, 1},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 2}, {266, 12}}, 0},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 6}, {266, 21}}, 0},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 5}, {266, 21}}, 1},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 4}, {266, 3}}, 1},
      {"CSR_FOLDINGtoSTAPLE", {{320, 11}, {4097, 5}}, 1},
      {"CSR_FOLDINGtoSTAPLE", {{320, 11}, {4097, 0}}, 1},
      {"CSR_FOLDINGtoSTAPLE", {{320, 11}, {4097, 4}}, 0},
      {"CSR_FOLDINGtoSTAPLE", {{320, 9}, {4097, 1}}, 0},
      {"CSR_FOLDINGtoSTAPLE", {{320, 9}, {4097, 6}}, 1},
      {"CSR_FOLDINGtoSTAPLE", {{320, 0}, {4097, 3}}, 1},
      {"CSR_FOLDINGtoPUNCH", {{341, 5}, {4097, 6}}, 1},
      {"CSR_FOLDINGtoPUNCH", {{341, 4}, {4097, 6}}, 0},
      {"CSR_FOLDINGtoPUNCH", {{341, 4}, {4097, 1}}, 1},
      {"CSR_FOLDINGtoCOVER", {{4097, 5}, {404, 1}, {405, 0}, {406, 0}}, 1},
      {"CSR_FOLDINGtoCOVER", {{4097, 4}, {404, 1}, {405, 0}, {406, 0}}, 0},
      {"CSR_FOLDINGtoCOVER", {{4097, 2}, {404, 0}, {405, 0}, {406, 1}}, 0},
      {"CSR_PAPERTYPEtoFOLDING", {{388, 1}, {4102, 0}, {265, 4}, {4097, 4}}, 1},
      {"CSR_PAPERTYPEtoFOLDING", {{388, 1}, {4102, 0}, {265, 4}, {4097, 1}}, 0},
      {"CSR_PAPERTYPEtoFOLDING", {{388, 1}, {4102, 0}, {265, 1}, {4097, 1}}, 1},
      {"CSR_PAPERTYPEtoFOLDING", {{388, 0}, {4102, 56}, {265, 7}, {4097, 5}}, 0},
      {"CSR_PAPERTYPEtoFOLDING", {{388, 0}, {4102, 56}, {265, 7}, {4097, 3}}, 1},
      {"CSR_PAGECOMPOSEtoFOLDING", {{4097, 5}, {321, 2}}, 1},
      {"CSR_PAGECOMPOSEtoFOLDING", {{4097, 4}, {321, 2}}, 0},
      {"CSR_PAGECOMPOSEtoFOLDING", {{4097, 1}, {321, 1}}, 0},
      {"CSR_PAGECOMPOSEtoFOLDING", {{4097, 0}, {321, 1}}, 1},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 1}, {481, 1}}, 0},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 1}, {481, 0}}, 1},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 7}, {481, 0}}, 0},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 0}, {481, 2}}, 0},
      {"CSR_TABPRINTtoFOLDING", {{967, 1}, {4097, 0}}, 1},
      {"CSR_TABPRINTtoFOLDING", {{967, 1}, {4097, 1}}, 0},
      {"CSR_TABPRINTtoFOLDING", {{967, 2}, {4097, 0}}, 0},
  });
}

// Pairs that exclude each other when both are switched on; a row with one side off shows that
// neither is refused by itself.
TEST_F(SorquinKRules, SeparatorsAndBarcode) {
  // Fold 6 is the exception among the folds tried, since it passes with a separator sheet where
  // fold 2 does not. Each barcode refusal is matched by a row with the same second value and 968
  // at 0, which proves that the barcode mode causes the refusal. Resolution item 443 is also tried
  // at 0, which barcode mode accepts.
  Check({
      {"CSR_FOLDINGtoSEPARATORSHEET", {{4097, 2}, {4116, 1}}, 0},
      {"CSR_FOLDINGtoSEPARATORSHEET", {{4097, 6}, {4116, 1}}, 1},
      {"CSR_FOLDINGtoSEPARATORSHEET", {{4097, 2}, {4116, 0}}, 1},
      {"CSR_OHPINSERTSHEETtoSEPARATORSHEET", {{481, 1}, {4116, 1}}, 0},
      {"CSR_OHPINSERTSHEETtoSEPARATORSHEET", {{481, 1}, {4116, 0}}, 1},
      {"CSR_OHPINSERTSHEETtoSEPARATORSHEET", {{481, 0}, {4116, 3}}, 1},
      {"CSR_BARCODEMODEtoSHINTENBOX", {{968, 1}, {334, 3}}, 0},
      {"CSR_BARCODEMODEtoSHINTENBOX", {{968, 0}, {334, 3}}, 1},
      {"CSR_BARCODEMODEtoRESOLUTION", {{968, 1}, {443, 3}}, 0},
      {"CSR_BARCODEMODEtoRESOLUTION", {{968, 1}, {443, 0}}, 1},
      {"CSR_BARCODEMODEtoRESOLUTION", {{968, 0}, {443, 3}}, 1},
      {"CSR_BARCODEMODEtoTONERSAVE", {{968, 1}, {488, 1}}, 0},
      {"CSR_BARCODEMODEtoTONERSAVE", {{968, 0}, {488, 1}}, 1},
      {"CSR_BARCODEMODEtoUSUZIMI", {{968, 1}, {486, 1}}, 0},
      {"CSR_BARCODEMODEtoUSUZIMI", {{968, 0}, {486, 1}}, 1},
  });
}

// The rules in the setting flow: the class's rules stand last and refuse by their own names.
TEST_F(SorquinKRules, InTheSettingFlow) {
  // The last column is the refusing rule's name without its CSR_ prefix, or empty when the setting
  // is accepted. An earlier rule's refusal would show in place of the expected one, so the film
  // row also sets 389 to 1, source 4 and type 3, a combination the Sorquin tables accept, leaving
  // the separator sheet as the conflict. The row with no items depends on the starting items
  // satisfying every rule, so a changed default there can break it.
  RunRules({
      {"BarcodeMode:Yes", {{443, 0}}, ""},
      {"BarcodeMode:Yes", {{443, 3}}, "BARCODEMODEtoRESOLUTION"},
      {"BarcodeMode:Yes", {{488, 1}}, "BARCODEMODEtoTONERSAVE"},
      {"SeparatorSheet:Tray1", {{481, 1}, {389, 1}, {265, 4}, {388, 3}}, "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"SeparatorSheet:Tray1", {}, ""},
  });
}

}  // namespace
