// The constraint rules and device-option members of CQvDdmMorvick; rules equal to the common ones or to another
// family's are taken under this class's trace name.
#pragma once

#include <array>

#include "settingslib/models/cremlo/cremlo_rules.h"
#include "settingslib/models/grivolt3/grivolt3_rules.h"
#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/models/morvick/morvick.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/portrait_flag_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace morvick {

using namespace rule_values;
using common::OwnedBy;

inline constexpr const char* kOwner = "CQvDdmMorvick";

// 1 to 6. Forms, N-up, posters and booklets.
inline constexpr RuleSpec CSR_CREATEFORM_FORMOVERLAY = OwnedBy(lorvan::CSR_CREATEFORM_FORMOVERLAY, kOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);
inline constexpr RuleSpec CSR_NUPtoFORM = OwnedBy(lorvan::CSR_NUPtoFORM, kOwner);
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = OwnedBy(lorvan::CSR_NUPtoPAGECOMPOSETYPE, kOwner);
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = OwnedBy(common::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);

// 7. These paper sizes print onto another output size.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr Arg kOutputPaperRows[] = {
    270, 267, P,
    66,  267, P,
    8,   267, P,
    12,  267, P,
    45,  267, P,
    276, 267, P,
    3,   267, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn, {},
                                                         kOutputPaperRows};

// 8. Postcards only on postcard paper, envelopes only on envelope paper: the printed size against the paper
// type of the bypass tray or of automatic selection.
int PrintedSizeOnItsPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  PrintedSizeOnItsPaperType};

// 9 to 12. Covers and insert sheets.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET = OwnedBy(lorvan::CSR_BOOKLETtoFRONTCOVERSHEET, kOwner);
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS =
    OwnedBy(lorvan::CSR_INSERTSHEETtoINSERTSHEETPOS, kOwner);

// 13. Postcards and envelopes print one-sided only.
inline constexpr LONG kOneSidedSizes[] = {43, 82, 73, 70, 31, 271, 272, 269};
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutRows = EffectiveSizeRows<kOneSidedSizes, 0, 3>(
    kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 3>{A, P, P}; });
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows};

// 14. Paper types from "Tray5", or asked for by automatic selection, that print one-sided only.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr LONG kTray5OneSidedTypes[] = {84, 2, 59, 9, 26};
inline constexpr LONG kAutoOneSidedTypes[] = {2, 59, 9, 26};
inline constexpr auto kDuplexTypeRows =
    lorvan::DuplexTypeRows(kTray5OneSidedTypes, kAutoOneSidedTypes, kTray5OneSidedTypes);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 15 and 16. The binding side by the turn of the printed sheet, and against the duplex edge; the rules hand the
// operation an unset flag, and the orientation decides only where the pages per sheet leave it open.
inline constexpr GroupTest kSheetInPortrait = PortraitWhereAnsweredTest<&CQvDdmMorvick::LO_CSR_IS_PAPER_IN_PORTRAIT>;
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    OwnedBy(common::MarginSideNupOrientation<kSheetInPortrait>, kOwner);
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {16}};
inline constexpr RuleGroup kMarginDuplexGroups[] = {
    {0, 0, common::kMarginDuplexPortraitRows, kSheetInPortrait},
    {0, 0, common::kMarginDuplexLandscapeRows},
};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kDuplexCols, {}, A, nullptr,
    kMarginDuplexGroups};

// 17 to 19. A binding margin against the print-position adjustment, posters and booklets.
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION = OwnedBy(lorvan::CSR_MARGINSIDEtoPRINTPOSITION, kOwner);
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE = OwnedBy(lorvan::CSR_MARGINSIDEtoPAGECOMPOSETYPE, kOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE = OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// 20 to 22. Colour adjustment, sharpness and stamps.
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);
inline constexpr RuleSpec CSR_ADJUSTSHARPNESStoPAGEPRINTMODE =
    OwnedBy(lorvan::CSR_ADJUSTSHARPNESStoPAGEPRINTMODE, kOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP = OwnedBy(lorvan::CSR_PAGECOMPOSETYPEtoSTAMP, kOwner);

// 23 to 25. The barcode mode only with the resolution "Auto", without toner saving and "Usuzumi"; a barcode
// mode of another value is allowed.
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION =
    common::WithDefault(OwnedBy(grivolt::iii::CSR_BARCODEMODEtoRESOLUTION, kOwner), A);
inline constexpr RuleSpec CSR_BARCODEMODEtoTONERSAVE = OwnedBy(grivolt::iii::CSR_BARCODEMODEtoTONERSAVE, kOwner);
inline constexpr RuleSpec CSR_BARCODEMODEtoUSUZIMI = OwnedBy(grivolt::iii::CSR_BARCODEMODEtoUSUZIMI, kOwner);

// 26 and 27. A fax is sent as one copy, without poster or booklet.
inline constexpr RuleSpec CSR_PRINTTYPE_FAXtoPAGECOMPOSETYPE =
    OwnedBy(lorvan::CSR_PRINTTYPE_FAXtoPAGECOMPOSETYPE, kOwner);
inline constexpr RuleSpec CSR_PRINTTYPE_FAXtoCOPIES = OwnedBy(lorvan::CSR_PRINTTYPE_FAXtoCOPIES, kOwner);

// ---- device options

// A job owner given by name needs a name, on the administrator's and on the users' side.
inline constexpr RuleSpec DEVCSR_JobOwnerName = OwnedBy(lorvan::DEVCSR_JobOwnerName, kOwner);

// Without a tray module (805 = 0) "Tray2" as paper source becomes "Auto", as cover or insert tray "Tray1".
class DEVAC_TrayModuleSelect : public CAttrConverter {
 public:
  explicit DEVAC_TrayModuleSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TrayModuleSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// A colour-restricted device prints black and white with the colour adjustment "Offer".
using lorvan::DEVAC_RestrictColorMode;
// Without the RAM disk (1429 = 0) every print type but ordinary printing becomes ordinary printing.
class DEVAC_RAMDisk : public CAttrConverter {
 public:
  explicit DEVAC_RAMDisk(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RAMDisk") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without a user name (1033) confidential and sample prints become ordinary printing.
using cremlo::DEVAC_CONFIDENTIALUSERNAME;

}  // namespace morvick
