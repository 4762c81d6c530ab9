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
#include "settingslib/rules/paper_kit.h"

namespace rhudal {
namespace {

const RegisterModel<CQvDdmRhudal> kRegistration{catalogue::RhudalDriverName(), kKindPrinter, 125, 1068,
                                                catalogue::kRhudalMinVersion, 46, catalogue::kRhudalFamilyVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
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
    AC_Res,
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
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    DEVCSR_TrayModule,
    DEVCSR_SENDMAILtoMAILADDRESS,
    DEVCSR_OStoJobOwner,
    DEVCSR_JobOwnerName,
};
static_assert(std::size(kMembers) == 69);

// The user papers that the trays and the duplex unit take.
constexpr PaperWindow kTrayWindow{889, 2970, 984, 4320};
constexpr PaperWindow kDuplexWindow{1397, 2972, 1473, 4320};

// Flags 0 to count - 1 from the window; the scratch rule is only freed.
int WindowFlags(CDrvQvBase& object, std::u16string_view name, const PaperWindow& window, int* flags, int count) {
  CTraceScope scope(u"", name, nullptr, 0);
  if (!flags) return 1;
  UserPaperFlagsUpTo(object, window, flags, count);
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
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmRhudal::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge, name,
                        unit);
}

int CQvDdmRhudal::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmRhudal::GetJobOwner()", mode, name);
}

int CQvDdmRhudal::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmRhudal::SetJobOwner()", mode, name);
}

int CQvDdmRhudal::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmRhudal::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmRhudal::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* flags, int count, int) {
  const auto freedOnReturn = std::move(scratch);
  Sleep(0);  // every test slot yields first
  return WindowFlags(*this, u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", kTrayWindow, flags, count);
}

int CQvDdmRhudal::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                          int* flags, int count, int) {
  const auto freedOnReturn = std::move(scratch);
  Sleep(0);  // every test slot yields first
  return WindowFlags(*this, u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", kDuplexWindow, flags, count);
}
