// CQvDdmGorvic: registrations, members, paper margins, user papers, job owner and the ignore-ID table.
#include "settingslib/models/gorvic/gorvic.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/gorvic_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/gorvic/gorvic_print.h"
#include "settingslib/models/gorvic/gorvic_rules.h"
#include "settingslib/rules/common_colour.h"
#include "settingslib/rules/common_job.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/common_output.h"
#include "settingslib/rules/model_kit.h"

namespace gorvic {
namespace {

// Namespace-scope objects, so both registrations are constructed during static initialization,
// before any caller can ask for a model by driver name. The tables below are constexpr and need no
// start-up code, so their place after the registrations does no harm.
const RegisterModel<CQvDdmGorvic> kRegistration{catalogue::GorvicDriverName(), kKindPrinter, 130, 1085,
                                                catalogue::kGorvicMinVersion, 46, catalogue::kGorvicFamilyVersionEnd};
// The second driver name leads to the same class, so a change to a member, paper or limit below
// reaches both. The two entries differ in the name, the number 1085 or 4065 and the minimum
// version; the 46 and the end of the version range are shared.
const RegisterModel<CQvDdmGorvic> kOemRegistration{catalogue::GorvicOemDriverName(), kKindPrinter, 130, 4065,
                                                   catalogue::kGorvicOemMinVersion, 46,
                                                   catalogue::kGorvicFamilyVersionEnd};

// In construction order; the model base's converters of the same names are replaced, most by the same table.
constexpr MemberSpec kMembers[] = {
    // Paper, trays, output and jobs.
    MakeClass<AC_SPL_SetDefault>,
    common::AC_SPL_SetJobID,
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_OutPaperSize,
    // Layout.
    common::AC_Scale,
    common::AC_Orientation,
    common::AC_MSIOrientation,
    common::AC_NupOrientation,
    common::AC_PageRotate,
    MakeClass<common::AC_FitToOutPaperTargetsFirst>,
    MakeClass<common::AC_NupTargetsFirst>,
    AC_NupFrame,
    MakeChoice<common::AC_Duplex>,
    AC_OutBin,
    MakeChoice<AC_PaperSource>,
    common::AC_Copies,
    common::AC_Collate,
    common::AC_DepartmentSort,
    common::AC_PageComposeType,
    common::AC_PosterDivision,
    common::AC_PosterTonbo,
    common::AC_BookletDirection,
    common::AC_BookletNumber,
    common::AC_BookletMargin,
    common::AC_BookletAutoScale,
    common::AC_BookletMarginValue,
    common::AC_BookletPartition,
    AC_PaperType,
    common::AC_OHPInsertSeet,
    common::AC_OHPInsertSheet,
    common::AC_OHPInsertSeetType,
    common::AC_OHPInsertSheetType,
    MakeChoice<AC_OHPInsertSheetBin>,
    common::AC_BindingMargin,
    MakeClass<common::AC_BindingMarginPlace>,
    common::AC_ImageArea,
    // Colour and image quality.
    MakeClass<common::AC_AdjustObjectLightness>,
    MakeClass<common::AC_AdjustObjectChroma>,
    MakeClass<common::AC_AdjustObjectContrast>,
    MakeClass<common::AC_AdjustColorLow>,
    MakeClass<common::AC_AdjustColorMid>,
    MakeClass<common::AC_AdjustColorHigh>,
    common::AC_GraphThinLine,
    common::AC_ImageDisposal,
    common::AC_GraphicDisporsal,
    common::AC_ColorCapability,
    common::AC_ImageSmoothing,
    common::AC_ImageEnhancement,
    AC_Res,
    common::AC_PageSave,
    common::AC_TonerSave,
    common::AC_DocumentMonitor,
    common::AC_PrintPos,
    common::AC_PatternResolution,
    common::AC_ApplicationZoomFlag,
    common::AC_ApplicationZoom,
    common::AC_Rotate,
    AC_OutputSelection,
    common::AC_Zoom,
    AC_PaperTypeForAPS,
    common::AC_ColorToBlack2,
    common::AC_AdjustPrintPosition,
    common::AC_HorizontalShift,
    common::AC_VerticalShift,
    common::AC_VagueAuto,
    common::AC_IntentType,
    common::AC_ProfileType,
    common::AC_ProfileWhitePoint,
    common::AC_ProfileGamma,
    MakeClass<common::AC_ICCProfileMonitorFile>,
    common::AC_ICCProfileImage,
    common::AC_ICCProfileImageFile,
    common::AC_Trapping,
    MakeChoice<common::AC_AdjustQuality>,
    AC_ImageAutoAdjust,
    AC_Qualitytype,
    common::AC_ChgPaperProcess,
    common::AC_AdjustEachObject,
    AC_PaperMargin,
    // Constraint rules.
    CSR_OHPINSERTSHEETtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_DUPLEXtoOUTPAPER,
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEXtoPAPERTYPEAPS,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_COLORMODEtoICMMODE,
    CSR_DUPLEXUNITtoDUPLEX,
    // Device options.
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<DEVAC_TrayModuleSelect>,
    DEVCSR_TrayModule,
    DEVCSR_OStoJobOwner,
};
// Stops the build when an entry is dropped or added by accident; a deliberate change has to adjust
// the number too. It checks the count only, so two swapped entries still pass although the order
// matters.
static_assert(std::size(kMembers) == 107);

// The papers that margins are checked against, width and length in 0.1 mm.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},       {"A2", 4200, 5940},      {"A3", 2970, 4200},     {"B4", 2570, 3640},
    {"A4", 2100, 2970},       {"B5", 1820, 2570},      {"A5", 1480, 2100},     {"You2", 1140, 1620},
    {"You3", 980, 1480},      {"JENVCHOU3", 1200, 2350}, {"Hagaki", 1000, 1480}, {"C5", 1620, 2290},
    {"Monarch", 980, 1910},   {"COM10", 1050, 2410},   {"DL", 1100, 2200},     {"8.5X11", 2159, 2794},
    {"8.5X14", 2159, 3556},   {"8.5X13", 2159, 3302},  {"7.25X10.5", 1842, 2667}, {"10X11", 2540, 2794},
    {"11X15", 2794, 3810},    {"11X17", 2794, 4318},
};

// User papers {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {1397, 3556, 900, 2159};
// The same four limits as kFormMm, converted: 139.7 mm is 5.5 inches, hence 550, and 355.6 mm is
// 14 inches, hence 1400. The least width of 90 mm is about 3.543 inches and is rounded down to
// 354. Change both tables together.
constexpr LONG kFormInch[4] = {550, 1400, 354, 850};

}  // namespace
}  // namespace gorvic

using namespace gorvic;

// The base takes all the arguments and is complete before the body runs; this class adds no
// fields, only members and the ignore table.
CQvDdmGorvic::CQvDdmGorvic(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Has to come after the base constructor, whose converters of the same names these entries
  // replace.
  AddMembers(*this, kMembers);
  // Named with its class because a virtual call from a constructor would not reach an override in
  // a class derived from this one anyway.
  CQvDdmGorvic::CreateIgnoreIDTable();
}

CQvDdmGorvic::~CQvDdmGorvic() = default;

// Despite its name this checks margins: the name picks a row of kPapers, against which the four
// margins are tested. The table holds the same 22 names as kPaperSizeRows, so a new named size
// needs an entry in both. "User1" to "User20" have no row here, as their dimensions are not fixed.
int CQvDdmGorvic::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

// Replaces the whole list rather than appending to it, so calling it again leaves the same
// content.
void CQvDdmGorvic::CreateIgnoreIDTable() {
  // Gives up the rest of the time slice to a ready thread of equal priority; without one it
  // returns at once.
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Keep -1 as the last entry when adding IDs.
  ignoreTable_ = {19, -1};
}

// Both limit tables go along with the unit, since the edges arrive in 0.1 mm or 0.01 inch. In
// millimetres a form of 2970 by 2100 fits, being within 1397 to 3556 and 900 to 2159, while 4200
// by 2970 exceeds both upper limits.
int CQvDdmGorvic::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmGorvic::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge, name,
                        unit);
}

// Keeps no job owner state in this class; the mode, the name and the return value all come from
// the shared helper.
int CQvDdmGorvic::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmGorvic::GetJobOwner()", mode, name);
}

// Counterpart of GetJobOwner through the matching helper; keep the two on the same helper family
// so that what is set can be read back.
int CQvDdmGorvic::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmGorvic::SetJobOwner()", mode, name);
}
