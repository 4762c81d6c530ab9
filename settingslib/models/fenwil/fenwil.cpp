// CQvDdmFenwil: registration, members, paper margins and the ignore-ID table.
#include "settingslib/models/fenwil/fenwil.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/fenwil_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/fenwil/fenwil_print.h"
#include "settingslib/models/fenwil/fenwil_records.h"
#include "settingslib/models/fenwil/fenwil_rules.h"
#include "settingslib/rules/model_kit.h"

namespace fenwil {
namespace {

const RegisterModel<CQvDdmFenwil> kRegistration{catalogue::FenwilDriverName(), kKindPrinter, 150, 1173,
                                                catalogue::kFenwilMinVersion, 46, catalogue::kFenwilFamilyVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_PaperSize,
    AC_OutPaperSize,
    MakeEveryConditionChoice<AC_OutBin>,
    AC_PaperSource,
    AC_OffsetCatch,
    AC_PosterDivision,
    AC_PaperType,
    AC_PrintType,
    AC_CoverType,
    MakeEveryConditionChoice<AC_Staple>,
    MakeChoice<AC_Punch>,
    AC_SPL_SetColorMode,
    AC_PrintMode,
    AC_Res,
    AC_TopCover,
    AC_BackCover,
    AC_InsertSheetInterposer,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    AC_UseSaddleStapler,
    AC_EnableZFolding,
    MakeChoice<AC_OutputSelection>,
    AC_NumOfPunchHoles,
    MakeEveryConditionChoice<AC_Folding>,
    AC_DirectionOfZFolding,
    AC_PrintToCover,
    AC_DashedLineCycle,
    // Print settings this model refuses.
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    AC_OHPInsertSheetBin,
    AC_ConfidentialDocumentNameType,
    AC_ConfidentialDocumentName,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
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
    AC_GraphGrayGuarantee,
    AC_GraphicDisporsal,
    AC_TT_Substitute,
    AC_TTBitmap,
    AC_FormMake,
    AC_FormPath,
    AC_FormName,
    AC_DocumentMonitor,
    AC_FontName,
    AC_FontSize,
    AC_UserFontName,
    AC_UserFontSize,
    AC_Trapping,
    AC_GuaranteePrintDocProp,
    AC_DelayedPrintHour,
    AC_DelayedPrintMinute,
    AC_AdjustEachObject,
    AC_AdjustColorBalance,
    // Rules: paper size and page layout.
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_OUTPAPERtoFOLDING,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    // Rules: binding side.
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    // Rules: finishing, folding and covers.
    CSR_STAPLEtoPAPERTYPE,
    CSR_COVERBINtoPAPERTYPE,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_PUNCHPOSITIONtoOUTPAPER,
    CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_ZFOLDtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoPUNCH,
    CSR_ZFOLDtoSTAPLE,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_FOLDINGtoCOVER,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGCOVERBINtoPAPERTYPE,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHCOVERBINtoPAPERTYPE,
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    // Device-option converters.
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_FoldedPaperTray>,
    MakeClass<DEVAC_Staple>,
    MakeClass<DEVAC_Punch>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_RestrictColorMode>,
    // Device-option rules.
    DEVCSR_OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH,
    DEVCSR_OPTION_FOLDED_TRAYtoSTAPLE_PUNCH,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_JobOwnerName,
    DEVCSR_JobOwnerNameUser,
};
static_assert(std::size(kMembers) == 72 + 55 + 11);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A3", 2970, 4200},     {"A4", 2100, 2970},     {"A5", 1480, 2100},  {"B4", 2570, 3640},
    {"B5", 1820, 2570},     {"8.5X11", 2159, 2794}, {"8.5X14", 2159, 3556}, {"11X17", 2794, 4318},
};

// User-defined paper: long edge 210.0 to 432.0 mm, short edge 148.0 to 297.0 mm (or in 0.01 inch), papers 1
// to 20 (any number from type detail 1000 on; the frame then refuses those outside 1 to 20).
constexpr LONG kFormMm[4] = {2100, 4320, 1480, 2970};
constexpr LONG kFormInch[4] = {827, 1701, 583, 1169};

}  // namespace
}  // namespace fenwil

using namespace fenwil;

CQvDdmFenwil::CQvDdmFenwil(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kFenwilPasswords);
  CQvDdmFenwil::CreateIgnoreIDTable();
}

CQvDdmFenwil::~CQvDdmFenwil() = default;

int CQvDdmFenwil::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmFenwil::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge, name,
                        unit);
}

int CQvDdmFenwil::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmFenwil::GetJobOwner()", mode, name);
}

int CQvDdmFenwil::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmFenwil::SetJobOwner()", mode, name);
}

int CQvDdmFenwil::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmFenwil::CreateIgnoreIDTable() {
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
