// The constraint and device-option rules of the Estvol printers: the finisher against the tray module, the
// paper types envelopes and cards need, sharpness against the document-property guarantee, and 1200 dpi
// against the print mode.
#pragma once

#include "settingslib/models/tembrol/tembrol2_rules.h"
#include "settingslib/rules/shared_rows.h"

namespace tembrol::estvol {

inline constexpr const char* kOwner = "CQvDdmEstvol";
inline constexpr const char* kOwnerEnh = "CQvDdmEstvolEnh";

// The finisher of kind 7 (807) needs the tray module (805) of value 2 or 3.
inline constexpr RuleInput kTrayModuleFinisherIn[] = {{807}, {805}};
inline constexpr Arg kTrayModuleFinisherRows[] = {
    7, 0, P,
    7, 1, P,
};
inline constexpr RuleSpec DEVCSR_TRAYMODLEtoFINISHER{"DEVCSR_TRAYMODLEtoFINISHER", kOwner, kTrayModuleFinisherIn, {},
                                                     kTrayModuleFinisherRows};

// Envelopes only on envelope paper, cards only on thick paper, of the tray or of the automatic selection.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// While document properties are guaranteed (440) the sharpness (553) stays "None".
inline constexpr RuleInput kSharpnessGuaranteeIn[] = {{553}, {440}};
inline constexpr Arg kSharpnessGuaranteeRows[] = {
    1, 1, P,
    2, 1, P,
    3, 1, P,
};
inline constexpr RuleSpec CSR_SHARPNESStoGUARANTEEDOCPROP{"CSR_SHARPNESStoGUARANTEEDOCPROP", kOwner,
                                                          kSharpnessGuaranteeIn, {}, kSharpnessGuaranteeRows};

// 1200 dpi (443 = 4) is not printed in the modes "Normal" and "HighQuality" (271).
inline constexpr RuleInput kPrintModeResolutionIn[] = {{271}, {443}};
inline constexpr const auto& kPrintModeResolutionRows = common::kPrintModeQualityResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwnerEnh, kPrintModeResolutionIn,
                                                    {}, kPrintModeResolutionRows};

}  // namespace tembrol::estvol
