// CQvDdmGlimsa: registrations, members, user-defined paper, paper margins and the ignore-ID table.
#include "settingslib/models/renvolt/glimsa.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/renvolt/glimsa_print.h"
#include "settingslib/models/renvolt/glimsa_rules.h"
#include "settingslib/rules/model_kit.h"

namespace glimsa {
namespace {

// Both registrations share this window, so the two driver names cover the same driver versions.
constexpr SupportedWindow kWindow{catalogue::kGlimsaMinVersion, catalogue::kRenvoltFamilyVersionEnd};
// The rows differ only in the driver name and in the number 1187 or 1188; a change to any other
// column normally belongs in both.
const RegisterModel<CQvDdmGlimsa> kRegistrations[] = {
    {catalogue::GlimsaDriverName(0), kKindPrinter, 154, 1187, catalogue::kGlimsaMinVersion, 46, kWindow},
    {catalogue::GlimsaDriverName(1), kKindPrinter, 154, 1188, catalogue::kGlimsaMinVersion, 46, kWindow},
};

// In construction order, after the CQvDdmRenvolt part; each replaces an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_SPL_SetDefault>,
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    MakeEveryConditionChoice<AC_OutBin>,
    AC_PaperSource,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    MakeEveryConditionChoice<AC_Punch>,
    AC_SPL_SetColorMode,
    AC_VagueAuto,
    AC_PrintMode,
    AC_AdjustQuality,
    AC_Qualitytype,
    AC_IntentType,
    AC_AdjustObjectChroma,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileImage,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImageFile,
    AC_ImageAutoAdjust,
    AC_Res,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_Trapping,
    MakeEveryConditionChoice<AC_OutputSelection>,
    MakeChoice<AC_NumOfPunchHoles>,
    AC_PaperTypeForAPS,
    AC_GrayH,
    AC_NIERange,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    AC_Screen,
    AC_SeparatorSheet,
    AC_ScreenAdjust,
    AC_AdjustColorBalance,
    AC_TrustMarking,
    // Constraint rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_COLORMODEtoICMMODE,
    // Device-option converters.
    DEVAC_RestrictColorMode,
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<DEVAC_TRAYMODULESELECT>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    // Device-option rules.
    DEVCSR_HDDtoFINISHER,
    DEVCSR_EXIT2toFINISHER,
    DEVCSR_FINISHERtoPUNCHHOLE,
};
// The sum follows the groups above: print settings, constraint rules, device converters, device
// rules. Adding or dropping an entry stops the build until its group's number is changed too. An
// entry in the wrong place is not caught.
static_assert(std::size(kMembers) == 42 + 29 + 6 + 3);

// The papers that margins are checked against, short by long edge in 0.1 mm, in the order they are compared.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},         {"A2", 4200, 5940},        {"A3", 2970, 4200},       {"A4", 2100, 2970},
    {"A5", 1480, 2100},         {"A6", 1050, 1480},        {"B4", 2570, 3640},       {"B5", 1820, 2570},
    {"B6", 1280, 1820},         {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},      {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},    {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},     {"8.46X12.4", 2150, 3150},
    {"8.5X11", 2159, 2794},     {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},   {"9X11", 2286, 2794},
    {"10X11", 2540, 2794},      {"11X15", 2794, 3810},     {"11X17", 2794, 4318},    {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3YOU", 1200, 2350}, {"C4", 2290, 3240}, {"C5", 1620, 2290},
    {"COM10", 1048, 2413},      {"DL", 1100, 2200},        {"Monarch", 984, 1905},   {"16KAI", 1940, 2670},
    {"16KAIW", 1950, 2700},     {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},
};

// User-defined paper: first edge 98.4 to 432.0 mm, second edge 88.9 to 297.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {984, 4320, 889, 2970};
constexpr LONG kFormInch[4] = {387, 1701, 350, 1169};

}  // namespace
}  // namespace glimsa

using namespace glimsa;

// The base constructor runs first, so the inherited members are already there when AddMembers
// replaces those of the same name. CQvDdmGlimsaFAX passes through here as well and starts from
// this family's members and ignore table.
CQvDdmGlimsa::CQvDdmGlimsa(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmRenvolt(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  // During construction a virtual call can't reach an override in a derived class. The qualified
  // name makes that plain: this class's table is built even when the object is a CQvDdmGlimsaFAX.
  CQvDdmGlimsa::CreateIgnoreIDTable();
}

CQvDdmGlimsa::~CQvDdmGlimsa() = default;

// Both sets of limits go along with the unit, and nothing is converted or checked here. In 0.1 mm
// an A4 sheet, 2970 by 2100, lies within them: 984 to 4320 for the first edge, 889 to 2970 for the
// second.
int CQvDdmGlimsa::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmGlimsa::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge, name, unit);
}

// The papers come from kPapers, which has no line for "SRA3" or "12X18", the two sizes that
// glimsa_print.h also takes out. A size added to the converters needs a line there before its
// margins can be compared.
int CQvDdmGlimsa::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every operation of the class
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

// Assigns the whole table instead of adding to it, so entries from the base class don't survive
// and a second call ends with the same content.
void CQvDdmGlimsa::CreateIgnoreIDTable() {
  // A zero sleep gives up the rest of the time slice to a ready thread of equal priority; it sets
  // no minimum delay.
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
