// CQvDdmBilvarn26: registrations, members, user-defined paper, job owner, paper margins, the field flags after a
// setting string and the ignore-ID table.
#include "settingslib/models/bilvarn/bilvarn.h"

#include <memory>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/bilvarn_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/bandrel/bandrel.h"
#include "settingslib/models/bilvarn/bilvarn_print.h"
#include "settingslib/models/bilvarn/bilvarn_rules.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/rules/model_kit.h"

namespace bilvarn {
namespace {

template <class Class, size_t N>
auto Registrations(const catalogue::BilvarnModel (&models)[N], LONG typeDetail) {
  std::vector<std::unique_ptr<RegisterModel<Class>>> r;
  for (const auto& m : models)
    r.push_back(std::make_unique<RegisterModel<Class>>(catalogue::BilvarnDriverName(m), kKindPrinter, typeDetail,
                                                       m.modelId, m.minVersion, 46, catalogue::kBilvarnVersionEnd));
  return r;
}
const auto kPrinters = Registrations<CQvDdmBilvarn26>(catalogue::kBilvarn26Models, 149);
const auto kVariant1Printers = Registrations<CQvDdmBilvarn26Variant1>(catalogue::kBilvarn26Variant1Models, 149);

// In construction order; a member of a name of the model base replaces it.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_PaperSize,
    AC_PaperSize2,
    AC_OutPaperSize,
    AC_OutBin,
    MakeEveryConditionChoice<AC_PaperSource>,
    AC_PosterDivision,
    AC_PaperType,
    MakeEveryConditionChoice<AC_OHPInsertSheetBin>,
    AC_PrintType,
    AC_ConfidentialDocumentName,
    AC_CoverType,
    AC_SPL_SetColorMode,
    AC_PrintMode,
    MakeChoice<AC_GraphicDisporsal>,
    AC_Res,
    AC_TTBitmap,
    AC_TopCover,
    AC_BackCover,
    AC_InsertSheetInterposer,
    MakeEveryConditionChoice<AC_FrontCoverBin>,
    MakeEveryConditionChoice<AC_BackCoverBin>,
    MakeEveryConditionChoice<AC_InsertSheetInterposerBin>,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    AC_OutputSelection,
    AC_PaperTypeForAPS,
    AC_PrintToCover,
    AC_AdjusutSharpness,
    AC_TrustMarking,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    AC_SwitchDuplexInJob,
    AC_BarcodeMode,
    AC_DashedLineCycle,
    AC_Screen,
    // Taken away from the model base.
    AC_DelayedPrintHour,
    AC_DelayedPrintMinute,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_MixPageOrientation,
    AC_AdjustQuality,
    AC_AdjustObjectChroma,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImage,
    AC_ICCProfileImageFile,
    AC_IntentType,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_GrayH,
    AC_Trapping,
    AC_TextGrayGuarantee,
    AC_GraphGrayGuarantee,
    AC_AdjustColorBalance,
    // Constraint rules: copies, paper sizes and trays.
    CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE,
    CSR_PRINTTYPEtoCOPIES,
    CSR_OHPINSERTSHEETtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_DUPLEXtoOUTPAPER,
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION,
    CSR_COVERBINtoOUTPAPER_PAPERTYPE,
    // Constraint rules: page composition, forms and binding margin.
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    // Constraint rules: OHP insert sheets, covers, resolution and job.
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_COVERTYPEtoBOOKLETPARTITION,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_HDD,
    // Device options.
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<bandrel::DEVAC_HDD>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakeClass<kelvaro::DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_JobOwnerName,
    DEVCSR_JobOwnerNameUser,
};
static_assert(std::size(kMembers) == 57 + 42 + 4 + 2);

// The papers that margins are checked against; the long papers are longer across than along.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},       {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},       {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"5.5X8.5", 1397, 2159},  {"7.25X10.5", 1841, 2667}, {"8.5X11", 2159, 2794},
    {"8.5X13", 2159, 3556},    {"8.5X14", 2159, 3302},   {"10X11", 2540, 2794},     {"11X17", 2794, 4318},
    {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000},                    {"You4", 1050, 2350},
    {"Monarch", 984, 1905},    {"DL", 1100, 2200},       {"COM10", 1048, 2413},     {"JENVCHOU3", 1200, 2350},
    {"C5", 1620, 2290},        {"LongA", 9000, 2100},    {"LongAx3", 9000, 6300},   {"LongAx4", 9000, 8400},
};
static_assert(std::size(kPapers) == 27);

// User-defined paper: first edge 148.0 to 900.0 mm, second edge 75.0 to 297.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1480, 9000, 750, 2970};
constexpr LONG kFormInch[4] = {583, 3543, 295, 1169};

}  // namespace


}  // namespace bilvarn

using namespace bilvarn;

CQvDdmBilvarn26::CQvDdmBilvarn26(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmBilvarn26::CreateIgnoreIDTable();
}

CQvDdmBilvarn26::~CQvDdmBilvarn26() = default;

int CQvDdmBilvarn26::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmBilvarn26::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmBilvarn26::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmBilvarn26::GetJobOwner()", mode, name);
}

int CQvDdmBilvarn26::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmBilvarn26::SetJobOwner()", mode, name);
}

int CQvDdmBilvarn26::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // A user paper's form is asked with its width and length at -1.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500, UserPaperEdges::AsGiven, -1);
}

void CQvDdmBilvarn26::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmBilvarn26::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, {}, kCustomSize, 0, UnmappedPaper::Whole, UnreadableFlags::FromZero,
                      FlagHookReads::FlagsFirst);
}

void CQvDdmBilvarn26::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
