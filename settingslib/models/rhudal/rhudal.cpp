// CQvDdmRhudal: registration, members, user-defined paper, job owner, paper margins, the ignore-ID table and
// the user-paper operations of its rules.
#include "settingslib/models/rhudal/rhudal.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/rhudal_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/rhudal/rhudal_print.h"
#include "settingslib/models/rhudal/rhudal_records.h"
#include "settingslib/models/rhudal/rhudal_rules.h"
#include "settingslib/rules/model_kit.h"

namespace rhudal {
namespace {

const RegisterModel<CQvDdmRhudal> kRegistration{catalogue::RhudalDriverName(), kKindPrinter, 125, 1068,
                                                catalogue::kRhudalMinVersion, 46, catalogue::kRhudalPLMinVersion};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_SPL_SetDefault>,
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_OutPaperSize,
    AC_OutBin,
    AC_PaperSource,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    AC_PrintType,
    AC_CoverType,
    AC_CoverBin,
    AC_PrintMode,
    MakeChoice<AC_Res>,
    AC_OutputSelection,
    AC_PaperTypeForAPS,
    AC_ImageAutoAdjust,
    AC_Qualitytype,
    AC_AdjusutSharpness,
    // Withdrawn settings of the base class.
    AC_MixPageOrientation,
    AC_PrintArea,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    // Paper, tray and copy rules.
    CSR_COVERTYPEtoCOPIES,
    CSR_PRINTTYPEtoCOPIES,
    CSR_OHPINSERTSHEETtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoCOVERBIN,
    CSR_DUPLEXtoOUTPAPER,
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_PAPERSIZEtoOUTBIN,
    // Layout, insert-sheet and option rules.
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_PAGECOMPOSETYPEtoCOVERTYPE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEXtoPAPERTYPEAPS,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoINPUTBIN,
    CSR_OHPINSERTSHEETBINtoCOVERBIN,
    CSR_COLORMODEtoICMMODE,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_DUPLEXUNITtoDUPLEX,
    CSR_SIDETRAYtoEXTDISCHARGE,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_HDD,
    CSR_TRAYMODULEtoINPUTBIN,
    // Device options.
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<DEVAC_SideTray>,
    MakeClass<DEVAC_TrayModuleSelect>,
    MakeClass<DEVAC_PaperSizeGroup>,
    DEVCSR_TrayModule,
    DEVCSR_SENDMAILtoMAILADDRESS,
    DEVCSR_OStoJobOwner,
    DEVCSR_JobOwnerName,
};
static_assert(std::size(kMembers) == 69);

// The papers that margins are checked against: shorter and longer side in 0.1 mm.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},         {"A2", 4200, 5940},        {"A3", 2970, 4200},       {"A4", 2100, 2970},
    {"A5", 1480, 2100},         {"A6", 1050, 1480},        {"B4", 2570, 3640},       {"B5", 1820, 2570},
    {"B6", 1280, 1820},         {"4X6", 1016, 1524},       {"5X7", 1270, 1778},      {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1842, 2667},  {"8X10", 2032, 2540},      {"8.5X11", 2159, 2794},   {"8.5X13", 2159, 3302},
    {"8.5X14", 2159, 3556},     {"10X11", 2540, 2794},     {"11X15", 2794, 3810},    {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},      {"Hagaki", 1000, 1480},    {"C5", 1620, 2290},       {"COM10", 1048, 2413},
    {"DL", 1100, 2200},         {"Monarch", 984, 1905},    {"You2", 1140, 1620},     {"You3", 980, 1480},
    {"You4", 1050, 2350},       {"JENVCHOU3", 1200, 2350}, {"JENVCHOU3YOU", 1200, 2350}, {"16KAI", 1940, 2670},
    {"8KAI", 2670, 3880},
};

// Each margin from 0 to 500 (least in the low half, greatest in the high half).
constexpr DWORD kMarginLimit = 500u << 16;
constexpr DWORD kMarginLimits[4] = {kMarginLimit, kMarginLimit, kMarginLimit, kMarginLimit};

// User-defined paper: long edge 98.0 to 1200.0 mm, short edge 90.0 to 305.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {980, 12000, 900, 3050};
constexpr LONG kFormInch[4] = {386, 4724, 354, 1201};

// The user papers that the trays and the duplex unit take.
constexpr PaperWindow kTrayWindow{889, 2970, 984, 4320};
constexpr PaperWindow kDuplexWindow{1397, 2972, 1473, 4320};

// Flags 0 to count - 1 from the window; the scratch rule is only freed.
int WindowFlags(CDrvQvBase& object, std::u16string_view name, const PaperWindow& window, int* flags, int count) {
  Sleep(0);
  CTraceScope scope(u"", name, object.OwnerWindow(), 0);
  if (!flags) return 1;
  int all[20] = {};
  UserPaperFlags(object, window, all);
  for (int k = 0; k < std::min(count, 20); ++k)
    if (all[k]) flags[k] = 1;
  return 1;
}

}  // namespace
}  // namespace rhudal

using namespace rhudal;

CQvDdmRhudal::CQvDdmRhudal(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kAccountPairs);
  CQvDdmRhudal::CreateIgnoreIDTable();
}

CQvDdmRhudal::~CQvDdmRhudal() = default;

int CQvDdmRhudal::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmRhudal::SetForm()", owner_, logFlags_);
  if (!initialised()) return 0;
  if (!CheckUserFormSize(1, 20, kFormMm, kFormInch, n, longEdge, shortEdge, unit)) {
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  const int result = CQvDdmBase::SetForm(n, longEdge, shortEdge, name, unit);
  scope.TraceResult(u"Result", result);
  return result;
}

int CQvDdmRhudal::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmRhudal::GetJobOwner()", mode, name);
}

int CQvDdmRhudal::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmRhudal::SetJobOwner()", mode, name);
}

int CQvDdmRhudal::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginLimits);
}

void CQvDdmRhudal::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmRhudal::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule>,
                                                                int* flags, int count, int) {
  return WindowFlags(*this, u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", kTrayWindow, flags, count);
}

int CQvDdmRhudal::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule>, int* flags,
                                                           int count, int) {
  return WindowFlags(*this, u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", kDuplexWindow, flags, count);
}
