// CQvDdmQuessa: registrations, members, paper margins, user forms and the ignore-ID table.
#include "settingslib/models/quessa/quessa.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/quessa_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/quessa/quessa_print.h"
#include "settingslib/models/quessa/quessa_records.h"
#include "settingslib/models/quessa/quessa_rules.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/rules/model_kit.h"

namespace quessa {
namespace {

// Both registrations below share this one window, so a change to either bound moves the two driver
// names together.
constexpr SupportedWindow kWindow{catalogue::kQuessaMinVersion, catalogue::kQuessaFamilyVersionEnd};
// The constructor of this namespace-scope object does the registering during static
// initialisation, before main, so nothing in the file refers to it by name again.
const RegisterModel<CQvDdmQuessa> kRegistration{catalogue::QuessaDriverName(), kKindPrinter, 1004, 1285,
                                                catalogue::kQuessaMinVersion, 46, kWindow};
// The same class under a second driver name. Only the name and the number 1286 in place of 1285
// differ, so an edit to the other arguments has to be made in both entries.
const RegisterModel<CQvDdmQuessa> kSecondRegistration{catalogue::QuessaSecondDriverName(), kKindPrinter, 1004, 1286,
                                                      catalogue::kQuessaMinVersion, 46, kWindow};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    MakeClass<AC_PaperSize>,
    AC_PaperSize2,
    AC_OutPaperSize,
    AC_PaperSource,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    AC_OHPInsertSheetBin,
    AC_PaperType,
    AC_PaperTypeForAPS,
    MakeChoice<AC_PrintType>,
    AC_ConfidentialDocumentName,
    MakeChoice<AC_PrintMode>,
    AC_GuaranteePrintDocProp,
    AC_BarcodeMode,
    AC_SeparatorSheet,
    AC_ScreenAdjust,
    MakeChoice<AC_EnableMixsizePrint>,
    AC_AlignMixPageOrient,
    AC_BindEdge,
    AC_MixPageOrientation,
    AC_IndependentScaling,
    MakeClass<AC_ScalingVertical>,
    MakeClass<AC_ScalingHorizontal>,
    AC_TonerSave,
    // Colour, eco printing and the long output sizes as paper sizes, refused.
    AC_SPL_SetColorMode,
    AC_VagueAuto,
    AC_AdjustQuality,
    AC_Qualitytype,
    AC_IntentType,
    AC_ImageAutoAdjust,
    AC_AdjustColorBalance,
    AC_AdjustObjectChroma,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImageFile,
    AC_ThinkGreenPrint,
    AC_GrayH,
    AC_Trapping,
    AC_NIERange,
    AC_SpecifyScreen,
    AC_GradationEnhance,
    AC_UseDmColor,
    AC_PaperSize3,
    // Constraint rules.
    CSR_OHPPRINTtoCOPIES,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoSEPARATOR_SHEET,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_COLORMODEtoICMMODE,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_ECOPRINTtoPAPERTYPE,
    CSR_ECOPRINTtoPAPERTYPEFOSAPS,
    CSR_ECOPRINTtoTONERSAVE,
    // Device options.
    MakeClass<DEVAC_RAMDisk>,
    MakeClass<DEVAC_Memory>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    DEVAC_RestrictColorMode,
    DEVCSR_RAMDisktoMEMORY,
};
// Stops the build when an entry is dropped or added without adjusting the count. Two entries that
// changed places still pass, so the order has to be checked by eye.
static_assert(std::size(kMembers) == 82);

// Form limits {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {980, 9000, 750, 2970};
// The same limits converted and rounded, to be changed together with kFormMm: 9000 is 900 mm or
// 35.43 inches, hence 3543, and 750 is 75 mm or 2.95 inches, hence 295.
constexpr LONG kFormInch[4] = {386, 3543, 295, 1169};

}  // namespace
}  // namespace quessa

using namespace quessa;

CQvDdmQuessa::CQvDdmQuessa(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTalmeq(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Runs after the base constructor, because the replacing works only on members that are already
  // there.
  AddMembers(*this, kMembers);
  // The qualified name states what C++ does here anyway: while a base constructor runs, a virtual
  // call does not reach the derived class. CQvDdmQuessaA4 therefore passes through this version
  // first and calls its own afterwards.
  CQvDdmQuessa::CreateIgnoreIDTable();
}

CQvDdmQuessa::~CQvDdmQuessa() = default;

// Leaves the whole comparison to CheckPaperMargins and supplies just the paper table and the
// margin limits. The A4 class overrides it to bring in its own paper table.
int CQvDdmQuessa::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

// Assigns the table as a whole instead of adding to it, so running it again from a derived
// constructor leaves no doubled entries. The trace needs owner_ and logFlags_, so the base
// constructor must have finished.
void CQvDdmQuessa::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmQuessa::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmQuessa::SetForm()", owner_, logFlags_);
  // Only the trace depends on initialisation. The caller gets 0 in both cases and cannot tell them
  // apart by the result.
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

// Passes both limit tables along with the unit. At 0.1 mm a length of 9000 is the greatest
// allowed, where the A4 class stops at 3560.
int CQvDdmQuessa::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmQuessa::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}
