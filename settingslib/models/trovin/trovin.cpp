// CQvDdmTrovin: registrations, members, paper margins, user forms, job owner and the ignore-ID table.
#include "settingslib/models/trovin/trovin.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/trovin_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/trovin/trovin_print.h"
#include "settingslib/models/trovin/trovin_records.h"
#include "settingslib/models/trovin/trovin_rules.h"
#include "settingslib/rules/common_job.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/common_output.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_trace_kit.h"

namespace trovin {
namespace {

constexpr SupportedWindow kWindow{catalogue::kTrovinMinVersion, catalogue::kTrovinVersionEnd};
const RegisterModel<CQvDdmTrovin> kRegistration{catalogue::TrovinDriverName(), kKindPrinter, 1017, 1356,
                                                catalogue::kTrovinMinVersion, 46, kWindow};
const RegisterModel<CQvDdmTrovin> kSecondRegistration{catalogue::TrovinSecondDriverName(), kKindPrinter, 1017, 1357,
                                                      catalogue::kTrovinMinVersion, 46, kWindow};
const RegisterModel<CQvDdmTrovin> kOemRegistration{catalogue::TrovinOemDriverName(), kKindPrinter, 1017, 4102,
                                                   catalogue::kTrovinMinVersion, 46, kWindow};
const RegisterModel<CQvDdmTrovin> kOemSecondRegistration{catalogue::TrovinOemSecondDriverName(), kKindPrinter, 1017,
                                                         4103, catalogue::kTrovinMinVersion, 46, kWindow};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_PaperSize,
    AC_OutPaperSize,
    AC_OutBin,
    AC_PaperSource,
    AC_PosterDivision,
    AC_PaperType,
    AC_BarcodeMode,
    MakeWordFirstChoice<AC_PrintType>,
    AC_SPL_SetColorMode,
    AC_PrintMode,
    AC_Qualitytype,
    AC_ImageAutoAdjust,
    AC_Res,
    AC_GuaranteePrintDocProp,
    AC_TTBitmap,
    AC_TopCover,
    AC_BackCover,
    AC_InsertSheetInterposer,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    AC_PaperTypeForAPS,
    AC_PrintToCover,
    AC_NupFrame,
    AC_SwitchMonoPrint,
    AC_NIERange,
    AC_SwitchDuplexInJob,
    AC_ScreenAdjust,
    common::AC_Copies,
    AC_SpecifyScreen,
    MakeClass<common::AC_FitToOutPaperTargetsFirst>,
    MakeClass<common::AC_NupTargetsFirst>,
    AC_AdjustQuality,
    AC_ConfidentialDocumentName,
    AC_TonerSave,
    AC_FormMake,
    AC_PaperMargin,
    AC_Collate,
    AC_DepartmentSort,
    AC_SpecifyMargins,
    AC_DisplayOversizePaper,
    AC_UseDmColor,
    AC_DisplayWarning,
    AC_AdjusutSharpness,
    AC_BindEdge,
    AC_IndependentScaling,
    AC_ScalingVertical,
    AC_ScalingHorizontal,
    AC_PseudoAlphablend,
    AC_FontName,
    AC_UserFontName,
    common::AC_ImageEnhancement,
    AC_LetterheadDuplex,
    // Inherited keywords this model refuses.
    AC_GrayH,
    AC_PrintArea,
    AC_DelayedPrintHour,
    AC_DelayedPrintMinute,
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_GraphicDisporsal,
    AC_MixPageOrientation,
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
    CSR_COLORMODEtoICMMODE,
    CSR_FORMDIRECTORY_REGFORMNAME,
    // Device options.
    MakeClass<DEVAC_RestrictColorMode>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakeClass<DEVAC_HDDRAMDisk>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
};
static_assert(std::size(kMembers) == 67 + 32 + 4);

// The device rules; the memory rule only on the models with four memory sizes.
constexpr MemberSpec kMemoryRule[] = {DEVCSR_RAMDisktoMEMORY};
constexpr MemberSpec kMemoryRulePassed[] = {kRamDiskMemoryPassed};
constexpr MemberSpec kDeviceRules[] = {DEVCSR_RAMDisktoHDD, DEVCSR_JobOwnerName};

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},         {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"B4", 2570, 3640},         {"B5", 1820, 2570},        {"B6", 1280, 1820},
    {"7.25X10.5", 1841, 2667}, {"8.5X11", 2159, 2794},     {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},      {"11X17", 2794, 4318},     {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3", 1200, 2350}, {"JENVCHOU3YOU", 1200, 2350},
    {"You2", 1140, 1620},      {"You3", 980, 1480},        {"You4", 1050, 2350},
};

// User-defined paper: long edge 127.0 to 355.6 mm, short edge 76.2 to 215.9 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1270, 3556, 762, 2159};
constexpr LONG kFormInch[4] = {500, 1400, 300, 850};

}  // namespace
}  // namespace trovin

using namespace trovin;

CQvDdmTrovin::CQvDdmTrovin(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  AddMembers(*this, HasMemoryRule(modelId) ? std::span<const MemberSpec>(kMemoryRule) : kMemoryRulePassed);
  AddMembers(*this, kDeviceRules);
  DeclarePasswordItems(*this, kPasswords);
  CQvDdmTrovin::CreateIgnoreIDTable();
}

CQvDdmTrovin::~CQvDdmTrovin() = default;

int CQvDdmTrovin::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"ユーザー定義用紙の登録 CQvDdmTrovin::SetForm()", u"", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmTrovin::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmTrovin::SetForm_HJVer6()", u"", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

int CQvDdmTrovin::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmTrovin::GetJobOwner()", mode, name);
}

int CQvDdmTrovin::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmTrovin::SetJobOwner()", mode, name);
}

int CQvDdmTrovin::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // A user paper's form is asked with its width and length at -1.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500, UserPaperEdges::AsGiven, -1);
}

int CQvDdmTrovin::GetUserFormIndex(LONG code) { return UserFormIndexNone(code); }

void CQvDdmTrovin::CreateIgnoreIDTable() {
  // No yield of its own: the scope's close is its one.
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
