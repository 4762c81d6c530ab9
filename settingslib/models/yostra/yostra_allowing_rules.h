// The inherited saddle-stitching, folding, Z-folding, tab-print, booklet and other finishing rules that
// CQvDdmYostra switches off: each always allows, tracing "<name>:True".
#pragma once

#include "settingslib/rules/framework.h"

namespace yostra {

// The class name these rules trace under.
inline constexpr const char* kRuleOwner = "CQvDdmYostra";

// The three empty braces stand where the device-option rules in yostra_options.h pass their
// inputs, column values and rows. With no input listed no item is read, and with no row there is
// nothing that could refuse.
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{"CSR_OUTPAPERtoSADDLESTICH", kRuleOwner, {}, {}, {}};
// The traced text comes from the string and not from the variable, so this rule traces
// "CSR_BOOKLETNUMtoMAXBOKLET:True"; renaming the variable alone leaves the trace as it is.
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD{"CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD",
                                                                    kRuleOwner, {}, {}, {}};
// Saddle stitching has no way in by keyword either, since yostra_print.h refuses
// AC_UseSaddleStapler (1165). Bringing it back means changing both places.
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kRuleOwner,
                                                                {}, {}, {}};
inline constexpr RuleSpec CSR_INPUTBINtoFINISHINGFOLD{"CSR_INPUTBINtoFINISHINGFOLD", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_COVERBINtoFINISHINGFOLD{"CSR_COVERBINtoFINISHINGFOLD", kRuleOwner, {}, {}, {}};
// The folding rules go together with the refused keyword AC_Folding (1172).
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kRuleOwner, {}, {}, {}};
// The opposite direction of CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING is a rule of its own, so each
// direction needs its own entry here; switching off one does not switch off the other.
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kRuleOwner,
                                                                {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY",
                                                                     kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kRuleOwner, {}, {}, {}};
// The tab-print rules match the refused keyword AC_TabPrint (1389). One entry is needed for each
// setting that tab printing is checked against, because a rule is replaced singly and not as a
// group.
inline constexpr RuleSpec CSR_TABPRINTtoINPUTBIN{"CSR_TABPRINTtoINPUTBIN", kRuleOwner, {}, {}, {}};
// The box number's own keyword, AC_SintenBoxNumber (1158), is refused as well.
inline constexpr RuleSpec CSR_TABPRINTtoSHINTENBOX{"CSR_TABPRINTtoSHINTENBOX", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoPAPERTYPE{"CSR_TABPRINTtoPAPERTYPE", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoCOLLATE{"CSR_TABPRINTtoCOLLATE", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoNUP{"CSR_TABPRINTtoNUP", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoDUPLEX{"CSR_TABPRINTtoDUPLEX", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoPAGECOMPOSE{"CSR_TABPRINTtoPAGECOMPOSE", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoCOVER{"CSR_TABPRINTtoCOVER", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoOHPINSERTSHEET{"CSR_TABPRINTtoOHPINSERTSHEET", kRuleOwner, {}, {}, {}};
// This and the next entry drop just the pairing with tab printing; the staple and punch words
// themselves stay available through AC_Staple and AC_Punch.
inline constexpr RuleSpec CSR_TABPRINTtoSTAPLE{"CSR_TABPRINTtoSTAPLE", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoPUNCH{"CSR_TABPRINTtoPUNCH", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoFOLDING{"CSR_TABPRINTtoFOLDING", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoOUTBIN{"CSR_TABPRINTtoOUTBIN", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoPAPERSIZE{"CSR_TABPRINTtoPAPERSIZE", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoMSIORIENT{"CSR_TABPRINTtoMSIORIENT", kRuleOwner, {}, {}, {}};
// Output bins are still corrected elsewhere: DEVAC_Finisher moves the finisher's bins to the main
// tray when 807 is 0, whatever this rule answers.
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kRuleOwner, {}, {}, {}};
// The Z-folding direction is held against punch, staple, margin side and mixed-size staple in four
// separate rules, so all four are listed.
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoPUNCH{"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kRuleOwner, {}, {},
                                                            {}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE{"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", kRuleOwner,
                                                                {}, {}, {}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", kRuleOwner, {},
                                                               {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kRuleOwner, {}, {}, {}};
// The number of punch holes cannot be chosen by keyword, as AC_NumOfPunchHoles (1169) is refused;
// punching by position remains.
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION{"CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION",
                                                                     kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kRuleOwner, {}, {}, {}};
// The front cover, back cover and insert sheet each have their own rule for tab printing with the
// saddle stapler.
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_FRONT{"CSR_TABPRINTtoSADDLESTAPLER_FRONT", kRuleOwner, {}, {},
                                                            {}};
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_BACK{"CSR_TABPRINTtoSADDLESTAPLER_BACK", kRuleOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET{"CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET",
                                                                  kRuleOwner, {}, {}, {}};
// The device-option side is switched off to match, by DEVAC_POLISH in yostra_options.h.
inline constexpr RuleSpec CSR_POLISH{"CSR_POLISH", kRuleOwner, {}, {}, {}};
// The stored print types do exist on this model; their dependence on the hard disk is kept by the
// gate of AC_PrintType and by DEVAC_HDD, not by this rule.
inline constexpr RuleSpec CSR_PRINTTYPEtoPRIVATECOLLATE{"CSR_PRINTTYPEtoPRIVATECOLLATE", kRuleOwner, {}, {}, {}};
// Staple positions are still offered, and the class keeps its own layout test in
// LO_CSR_INPUTBINtoSTAPLEPOSITION.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kRuleOwner, {}, {}, {}};

}  // namespace yostra
