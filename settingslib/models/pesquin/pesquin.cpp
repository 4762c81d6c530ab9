// CQvDdmPesquin: registration, members, user-defined paper, job owner, paper margins, the ignore-ID table and
// the user-paper helpers of its rules.
#include "settingslib/models/pesquin/pesquin.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/pesquin_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/pesquin/pesquin_options.h"
#include "settingslib/models/pesquin/pesquin_print.h"
#include "settingslib/models/pesquin/pesquin_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace pesquin {
namespace {

const RegisterModel<CQvDdmPesquin> kRegistration{catalogue::PesquinDriverName(), kKindPrinter, 103, 1001,
                                                 catalogue::kPesquinMinVersion, 46, catalogue::kPesquinVersionEnd};

// In construction order; the refusing converters replace the common ones of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeWordFirstChoice<AC_SPL_SetDefault>,
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_OutPaperSize,
    AC_OutBin,
    AC_PaperSource,
    MakeWordFirstChoice<AC_OffsetCatch>,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    AC_PrintType,
    AC_CoverType,
    AC_CoverBin,
    AC_PrintMode,
    MakeWordFirstChoice<AC_Res>,
    AC_BannerPage,
    AC_OutputSelection,
    AC_RasterModePrint,
    AC_ImageAutoAdjust,
    AC_Qualitytype,
    AC_DelayedPrintHour,
    AC_DelayedPrintMinute,
    AC_MixPageOrientation,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_Trapping,
    AC_TrueTypeBitmap,
    // Constraint rules.
    CSR_OHPPRINTtoCOPIES,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_HDD,
    CSR_OFFSETTRAYtoOFFSETOUT,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_OFFSETOUTtoOHPINSERTSHEET,
    CSR_COVERTYPEtoBOOKLETPARTITION,
    CSR_OHPINSERTSHEETtoPAPERSOURCE,
    // Device options.
    MakeMemory<DEVAC_MEMORY>,
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_DUPLEXUNIT>,
    MakeClass<DEVAC_HddToOffset>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_OStoJobOwner,
    DEVCSR_MEMORYtoHDD,
    DEVCSR_MEMORYtoDUPLEX,
};
static_assert(std::size(kMembers) == 26 + 25 + 9);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A3", 2970, 4200},     {"A4", 2100, 2970},     {"A5", 1480, 2100},     {"A6", 1050, 1480},
    {"B4", 2570, 3640},     {"B5", 1820, 2570},     {"B6", 1280, 1820},     {"8.5X11", 2159, 2794},
    {"8.5X13", 2159, 3302}, {"8.5X14", 2159, 3556}, {"11X17", 2794, 4318},  {"12X18", 3048, 4572},
    {"Hagaki", 1000, 1480}, {"JENVCHOU3", 1200, 2350},
};

// User-defined paper: long edge 140.0 to 482.6 mm, short edge 100.0 to 305.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1400, 4826, 1000, 3050};
constexpr LONG kFormInch[4] = {551, 1900, 394, 1201};

}  // namespace

}  // namespace pesquin

using namespace pesquin;

CQvDdmPesquin::CQvDdmPesquin(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmPesquin::CreateIgnoreIDTable();
}

CQvDdmPesquin::~CQvDdmPesquin() = default;

int CQvDdmPesquin::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmPesquin::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmPesquin::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmPesquin::GetJobOwner()", mode, name);
}

int CQvDdmPesquin::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmPesquin::SetJobOwner()", mode, name);
}

int CQvDdmPesquin::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmPesquin::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmPesquin::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kBypassWindow, flags, 20);
  return 1;
}

int CQvDdmPesquin::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kDuplexWindow, flags, count);
  return 1;
}
