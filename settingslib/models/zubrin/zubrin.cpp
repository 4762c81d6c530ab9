// CQvDdmZubrin: registration, members, user-defined paper and the ignore-ID table.
#include "settingslib/models/zubrin/zubrin.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/zubrin_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/zubrin/zubrin_print.h"
#include "settingslib/models/zubrin/zubrin_records.h"
#include "settingslib/models/zubrin/zubrin_rules.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/model_kit.h"

namespace zubrin {
namespace {

const RegisterModel<CQvDdmZubrin> kRegistration{catalogue::ZubrinDriverName(), kKindPrinter, 1024, 1434,
                                                catalogue::kZubrinMinVersion, 46, catalogue::kZubrinVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_PaperSize,
    AC_OutPaperSize,
    AC_Collate,
    AC_DepartmentSort,
    AC_Duplex,
    AC_OutBin,
    AC_PaperSource,
    AC_Copies,
    AC_PosterDivision,
    AC_PaperType,
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    AC_PrintType,
    AC_SintenBoxNumber,
    AC_MixPageOrientation,
    MakeClass<AC_SPL_SetColorMode>,
    MakeChoice<AC_PrintMode>,
    AC_Qualitytype,
    AC_TextGrayGuarantee,
    AC_TextColorToBlack,
    AC_GraphGrayGuarantee,
    AC_GraphColorToBlack,
    AC_ImageAutoAdjust,
    AC_GraphicDisporsal,
    AC_Res,
    AC_ColorToBlack,
    AC_TTBitmap,
    AC_FormMake,
    AC_TopCover,
    AC_BackCover,
    AC_InsertSheetInterposer,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    // Later print settings.
    AC_OutputSelection,
    AC_PaperTypeForAPS,
    AC_DevmodeBufferCheck,
    AC_PrintToCover,
    AC_AdjusutSharpness,
    AC_NIERange,
    AC_SwitchDuplexInJob,
    AC_BarcodeMode,
    AC_DashedLineCycle,
    AC_SeparatorSheet,
    AC_ScreenAdjust,
    AC_PaperColorAPS,
    AC_SpecifyScreen,
    AC_GradationEnhance,
    AC_SpecifyMargins,
    AC_DisplayOversizePaper,
    AC_UseDmColor,
    AC_DisplayWarning,
    AC_ColorUDPrint,
    AC_IndependentScaling,
    AC_ScalingVertical,
    AC_ScalingHorizontal,
    AC_ClipCoordinate,
    AC_PseudoAlphablend,
    AC_DualColorHue,
    AC_DualColorMode,
    AC_PreviewDevice,
    AC_GuaranteePrintDocProp,
    MakeClass<common::AC_FitToOutPaperNineUpTargetsFirst>,
    MakeClass<common::AC_NupNineUpTargetsFirst>,
    AC_AdjustQuality,
    AC_TonerSave,
    AC_EnableMixsizePrint,
    AC_PaperMargin,
    // Rules on paper and layout.
    CSR_PRINTTYPEtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoDISPLAYOVERSIZE,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    // Rules on output, quality and job type.
    CSR_COLLATEtoSEPARATORSHEET,
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_DUALCOLORtoBARCODE,
    CSR_COLORMODEtoICMMODE,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI,
    CSR_UNIVERSALEMPHASISPRINTtoSTAMP,
    CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER,
    CSR_CREATEFORM_FORMOVERLAY,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoDOCUMENTNAME,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_BARCODEMODEtoSHINTENBOX,
    // Device options.
    MakeClass<DEVAC_TrayMoculeSelect>,
    MakeClass<DEVAC_RestrictColorMode>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_JobOwnerName,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
};
static_assert(std::size(kMembers) == 115);

}  // namespace
}  // namespace zubrin

using namespace zubrin;

CQvDdmZubrin::CQvDdmZubrin(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kPasswords);
  DeclareSecretItems(kShortPasswordItems);
  CQvDdmZubrin::CreateIgnoreIDTable();
}

CQvDdmZubrin::~CQvDdmZubrin() = default;

int CQvDdmZubrin::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmZubrin::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmZubrin::GetUserFormIndex(LONG code) { return UserFormIndexNone(code); }

void CQvDdmZubrin::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
