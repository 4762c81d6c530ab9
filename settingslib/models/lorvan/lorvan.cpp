// CQvDdmLorvan: registration, members, user-defined paper, job owner, paper margins and the ignore-ID table.
#include "settingslib/models/lorvan/lorvan.h"

#include <cstdio>
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/lorvan_drivers.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/models/lorvan/lorvan_fax.h"
#include "settingslib/models/lorvan/lorvan_print.h"
#include "settingslib/models/lorvan/lorvan_passwords.h"
#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/rules/model_kit.h"

namespace lorvan {
namespace {

const RegisterModel<CQvDdmLorvan> kRegistration{catalogue::LorvanDriverName(), kKindSecondLanguage, 1029, 1459,
                                                catalogue::kLorvanMinVersion, 46, catalogue::kLorvanFamilyVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_PaperSize,
    AC_OutPaperSize,
    AC_Collate,
    AC_DepartmentSort,
    AC_OutBin,
    AC_PaperSource,
    AC_PaperType,
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSheetType,
    AC_PrintType,
    AC_ConfidentialDocumentNameType,
    AC_ConfidentialDocumentName,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_MixPageOrientation,
    AC_SPL_SetColorMode,
    MakeChoice<AC_PrintMode>,
    AC_AdjustQuality,
    AC_Qualitytype,
    AC_TextGrayGuarantee,
    AC_TextColorToBlack,
    AC_GraphGrayGuarantee,
    AC_GraphColorToBlack,
    AC_ImageAutoAdjust,
    AC_GraphicDisporsal,
    AC_ImageSmoothing,
    AC_Res,
    AC_Usuzumi,
    AC_ColorToBlack,
    AC_TonerSave,
    AC_TTBitmap,
    AC_FormMake,
    AC_UserFontName,
    AC_FontName,
    AC_GuaranteePrintDocProp,
    AC_TopCover,
    AC_BackCover,
    AC_InsertSheetInterposer,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    AC_PrintArea,
    AC_EnableMixsizePrint,
    AC_OutputSelection,
    AC_DelayedPrintHour,
    AC_DelayedPrintMinute,
    AC_PaperTypeForAPS,
    AC_NupFrame,
    AC_PaperMargin,
    AC_ChgPaperProcess,
    AC_ErrorReport,
    AC_DevmodeBufferCheck,
    AC_PrintToCover,
    AC_AdjusutSharpness,
    AC_ScreenAdjust,
    AC_SwitchMonoPrint,
    AC_SpecifyMargins,
    AC_DisplayOversizePaper,
    AC_UseDmColor,
    AC_PseudoAlphablend,
    AC_LetterheadDuplex,
    AC_PassThrough,
    // Fax settings.
    AC_FaxToNAISEN,
    AC_FaxToGAISEN,
    MakeClass<AC_FaxToNumber>,
    AC_FaxToShortNumber,
    MakeClass<AC_FaxToName>,
    AC_FaxToAddInfo,
    AC_FaxRes,
    AC_FaxReport,
    AC_FaxTime,
    AC_FaxTimeHour,
    AC_FaxTimeMinute,
    AC_FaxCoverPage,
    AC_FaxSendSheet,
    AC_FaxSendSheetType,
    AC_FaxSendFormName,
    AC_FaxAddSelfHeader,
    AC_FaxSheetLang,
    AC_FaxAddInfoSuffix,
    AC_FaxNameSuffix,
    AC_FaxTitle,
    AC_FaxComment,
    AC_FaxPageCount,
    AC_FaxSendEntryName,
    AC_FaxFromName,
    AC_FaxFromAddInfo,
    AC_FaxFromTelNum,
    AC_FaxFromFaxNum,
    AC_FaxSendStyle,
    AC_FaxMultiSendName,
    AC_FaxSender,
    AC_FaxSenderName,
    // Constraint rules.
    CSR_CREATEFORM_FORMOVERLAY,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_NUPtoFORM,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_DUPLEXtoOUTPAPER,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_COLORMODEtoICMMODE,
    CSR_ADJUSTSHARPNESStoPAGEPRINTMODE,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_PRINTTYPE_FAXtoPAGECOMPOSETYPE,
    CSR_PRINTTYPE_FAXtoCOPIES,
    // Device options.
    MakeClass<DEVAC_TrayMoculeSelect>,
    MakeClass<DEVAC_RestrictColorMode>,
    DEVCSR_JobOwnerName,
    MakeClass<DEVAC_FAXUNIT>,
};
static_assert(std::size(kMembers) == 128);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},     {"A2", 4200, 5940},      {"A3", 2970, 4200},     {"A4", 2100, 2970},
    {"A5", 1480, 2100},     {"B4", 2570, 3640},      {"B5", 1820, 2570},     {"Hagaki", 1000, 1480},
    {"8.5X11", 2159, 2794}, {"8.5X13", 2159, 3302},  {"8.5X14", 2159, 3556}, {"11X17", 2794, 4318},
    {"C5", 1620, 2290},     {"COM10", 1048, 2413},   {"DL", 1100, 2200},     {"Monarch", 984, 1905},
    {"JENVCHOU3", 1200, 2350}, {"10X11", 2540, 2794}, {"8KAIW", 2700, 3900},  {"16KAIW", 1950, 2700},
    {"C4", 2290, 3240},
};

// User-defined paper: long edge 98.0 to 432.0 mm, short edge 89.0 to 297.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {980, 4320, 890, 2970};
constexpr LONG kFormInch[4] = {386, 1701, 350, 1169};

}  // namespace
}  // namespace lorvan

using namespace lorvan;

CQvDdmLorvan::CQvDdmLorvan(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, lorvan::kLorvanPasswords);
  CQvDdmLorvan::CreateIgnoreIDTable();
}

CQvDdmLorvan::~CQvDdmLorvan() = default;

int CQvDdmLorvan::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmLorvan::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmLorvan::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmLorvan::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

int CQvDdmLorvan::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmLorvan::GetJobOwner()", mode, name);
}

int CQvDdmLorvan::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmLorvan::SetJobOwner()", mode, name);
}

std::string CQvDdmLorvan::TracedSettingValue(LONG keywordId, const char* value) {
  if (keywordId == 1016) return MaskFaxDestinationText(value ? value : "", kDestination);
  return CQvDdmBase::TracedSettingValue(keywordId, value);
}

int CQvDdmLorvan::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

int CQvDdmLorvan::GetUserFormIndex(LONG code) { return UserFormIndexNone(code); }

void CQvDdmLorvan::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
