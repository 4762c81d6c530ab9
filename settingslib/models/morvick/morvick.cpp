// CQvDdmMorvick: registrations, members, user-defined paper, job owner, paper margins and the ignore-ID table.
#include "settingslib/models/morvick/morvick.h"

#include <array>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/morvick_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/morvick/morvick_fax.h"
#include "settingslib/models/morvick/morvick_print.h"
#include "settingslib/models/morvick/morvick_records.h"
#include "settingslib/models/morvick/morvick_rules.h"
#include "settingslib/rules/model_kit.h"

namespace morvick {
namespace {

// The seven drivers, in registration order: kind and model id.
struct Registration {
  LONG kind;
  LONG modelId;
};
constexpr Registration kRegistrations[] = {
    {kKindSecondLanguage, 1531}, {kKindSecondLanguage, 1532}, {kKindPrinter, 1533}, {kKindPrinter, 1534},
    {kKindSecondLanguage, 4105}, {kKindPrinter, 4106},        {kKindPrinter, 4107},
};
static_assert(std::size(kRegistrations) == catalogue::kMorvickDriverCount);

const auto kRegistered = [] {
  std::array<std::unique_ptr<RegisterModel<CQvDdmMorvick>>, std::size(kRegistrations)> r;
  for (size_t i = 0; i < r.size(); ++i)
    r[i] = std::make_unique<RegisterModel<CQvDdmMorvick>>(
        catalogue::MorvickDriverName(static_cast<int>(i)), kRegistrations[i].kind, 1036, kRegistrations[i].modelId,
        catalogue::kMorvickMinVersion, 46, catalogue::kMorvickVersionEnd);
  return r;
}();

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
    MakeChoice<AC_PrintType>,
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
    AC_Graph0PathClose,
    AC_ImageAutoAdjust,
    AC_GraphicDisporsal,
    AC_ImageSmoothing,
    AC_Res,
    AC_ColorToBlack,
    AC_ColorToBlack2,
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
    AC_DelayedPrintHour,
    AC_DelayedPrintMinute,
    AC_PaperTypeForAPS,
    AC_NupFrame,
    AC_PaperMargin,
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
    MakeClass<AC_FitToOutPaper>,
    MakeClass<AC_Nup>,
    AC_BarcodeMode,
    AC_ElectronicSort,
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
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_BARCODEMODEtoTONERSAVE,
    CSR_BARCODEMODEtoUSUZIMI,
    CSR_PRINTTYPE_FAXtoPAGECOMPOSETYPE,
    CSR_PRINTTYPE_FAXtoCOPIES,
    // Device options.
    MakeClass<DEVAC_TrayModuleSelect>,
    MakeClass<DEVAC_RestrictColorMode>,
    DEVCSR_JobOwnerName,
    MakeClass<DEVAC_RAMDisk>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
};
static_assert(std::size(kMembers) == 98 + 27 + 5);

// The papers that margins are checked against, in the order they are compared.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},      {"A3", 2970, 4200},     {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"B4", 2570, 3640},      {"B5", 1820, 2570},     {"Hagaki", 1000, 1480},
    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},  {"8.5X14", 2159, 3556}, {"11X17", 2794, 4318},
    {"JENVCHOU3", 1200, 2350}, {"10X11", 2540, 2794},   {"11X15", 2794, 3810},  {"7.25X10.5", 1841, 2667},
    {"JENVKAKU2", 2400, 3320}, {"You3", 980, 1480},     {"You4", 1050, 2350},   {"JENVCHOU3YOU", 1200, 2350},
    {"A6", 1050, 1480},        {"OhhukuHagakiYoko", 1480, 2000},
};
static_assert(std::size(kPapers) == 22);

// User-defined paper: height 127.0 to 355.6 mm, width 76.2 to 215.9 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1270, 3556, 762, 2159};
constexpr LONG kFormInch[4] = {500, 1400, 300, 850};

}  // namespace
}  // namespace morvick

using namespace morvick;

CQvDdmMorvick::CQvDdmMorvick(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kPasswords);
  CQvDdmMorvick::CreateIgnoreIDTable();
}

CQvDdmMorvick::~CQvDdmMorvick() = default;

int CQvDdmMorvick::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmMorvick::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmMorvick::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmMorvick::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

int CQvDdmMorvick::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmMorvick::GetJobOwner()", mode, name);
}

int CQvDdmMorvick::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmMorvick::SetJobOwner()", mode, name);
}

int CQvDdmMorvick::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // The user papers by their exact words only.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500, UserPaperEdges::AsGiven, 0,
                           UserPaperNames::Exact);
}

int CQvDdmMorvick::GetUserFormIndex(LONG code) { return UserFormIndexNone(code); }

void CQvDdmMorvick::CreateIgnoreIDTable() {
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
