// CQvDdmMirvash: registrations, members, paper margins and the ignore-ID table.
#include "settingslib/models/mirvash/mirvash.h"

#include <array>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/mirvash_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/mirvash/mirvash_print.h"
#include "settingslib/models/mirvash/mirvash_records.h"
#include "settingslib/models/mirvash/mirvash_rules.h"
#include "settingslib/models/casdro/casdro4me_rules.h"
#include "settingslib/models/cremlo/cremlo_rules.h"
#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/model_kit.h"

namespace mirvash {
namespace {

// The six models differ in their driver name, type detail and model id.
const auto kRegistrations = [] {
  std::array<std::unique_ptr<RegisterModel<CQvDdmMirvash>>, catalogue::kMirvashModelCount> r;
  for (int n = 0; n < catalogue::kMirvashModelCount; ++n)
    r[n] = std::make_unique<RegisterModel<CQvDdmMirvash>>(
        catalogue::MirvashDriverName(n), kKindPrinter, catalogue::kMirvashTypeDetails[n],
        catalogue::kMirvashModelIds[n], catalogue::kMirvashMinVersion, 46, catalogue::kMirvashVersionEnd);
  return r;
}();

// A job owner given by name needs a name, on the administrator's and on the users' side.
constexpr RuleSpec DEVCSR_JobOwnerName = common::OwnedBy(lorvan::DEVCSR_JobOwnerName, kOwner);

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings; 38 keywords withdrawn.
    AC_SPL_SetDefault,
    AC_PaperSize,
    AC_OutPaperSize,
    MakeClass<common::AC_FitToOutPaperTargetsFirstNoTextAsEmpty>,
    MakeClass<common::AC_NupTargetsFirstNoTextAsEmpty>,
    AC_OutBin,
    AC_PaperSource,
    AC_Collate,
    AC_DepartmentSort,
    AC_PosterDivision,
    AC_PaperType,
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    MakeWordFirstChoice<AC_PrintType>,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_MixPageOrientation,
    AC_VagueAuto,
    AC_NupFrame,
    MakeWordFirstChoice<AC_PrintMode>,
    AC_AdjustQuality,
    AC_IntentType,
    AC_AdjustObjectLightness,
    AC_AdjustObjectChroma,
    AC_AdjustObjectContrast,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileImage,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImageFile,
    AC_TextGrayGuarantee,
    AC_TextColorToBlack,
    AC_GraphGrayGuarantee,
    AC_GraphColorToBlack,
    AC_ImageEnhancement,
    AC_Res,
    AC_ColorToBlack,
    AC_TonerSave,
    AC_TTBitmap,
    AC_FormMake,
    AC_TopCover,
    AC_BackCover,
    AC_InsertSheetInterposer,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    AC_Trapping,
    AC_GuaranteePrintDocProp,
    AC_EnableMixsizePrint,
    AC_DelayedPrintHour,
    AC_DelayedPrintMinute,
    AC_PaperTypeForAPS,
    AC_GrayH,
    AC_ChgPaperProcess,
    AC_DevmodeBufferCheck,
    AC_GraphicDisporsal,
    AC_PrintToCover,
    AC_PaperMargin,
    AC_BarcodeMode,
    AC_ScreenAdjust,
    AC_AdjustColorBalance,
    AC_SpecifyMargins,
    AC_DisplayOversizePaper,
    AC_PseudoAlphablend,
    AC_LetterheadDuplex,
    AC_FontName,
    AC_UserFontName,
    AC_ConfidentialDocumentName,
    // Constraint rules.
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_CREATEFORM_FORMOVERLAY,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSIZEtoDISPLAYOVERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_PAPERSOURCEtoPAPERTYPEAPS,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_DUPLEXtoOUTPAPER,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_FORMDIRECTORY_REGFORMNAME,
    // Device options and their rules.
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakeDeviceFallback<DEVAC_HDDRAMDisk>,
    MakeClass<cremlo::DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_RAMDisktoMEMORY,
    DEVCSR_RAMDisktoHDD,
    DEVCSR_JobOwnerName,
};
static_assert(std::size(kMembers) == 75 + 32 + 6);

}  // namespace
}  // namespace mirvash

using namespace mirvash;

CQvDdmMirvash::CQvDdmMirvash(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kDevicePasswords);
  CQvDdmMirvash::CreateIgnoreIDTable();
}

CQvDdmMirvash::~CQvDdmMirvash() = default;

int CQvDdmMirvash::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // A user paper's form is asked with its width and length at -1.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500, UserPaperEdges::AsGiven, -1);
}

int CQvDdmMirvash::GetUserFormIndex(LONG code) { return UserFormIndexNone(code); }

void CQvDdmMirvash::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
