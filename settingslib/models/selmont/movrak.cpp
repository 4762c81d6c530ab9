// CQvDdmMovrak: registration, members, user-defined paper, paper margins and the ignore-ID table.
#include "settingslib/models/selmont/movrak.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/selmont_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/selmont/movrak_print.h"
#include "settingslib/models/selmont/movrak_rules.h"
#include "settingslib/rules/model_kit.h"

namespace movrak {
namespace {

const RegisterModel<CQvDdmMovrak> kRegistration{catalogue::MovrakDriverName(), kKindPrinter, 162, 1206,
                                                catalogue::kMovrakMinVersion, 41, catalogue::kSelmontFamilyVersionEnd};

// In construction order, after the Selmont part; each replaces an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_PaperSize2,
    AC_OutPaperSize,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    AC_Copies,
    AC_PaperSource,
    AC_PaperType,
    AC_PaperTypeForAPS,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_OHPInsertSheetBin,
    AC_SeparatorSheet,
    AC_OutBin,
    AC_OutputSelection,
    MakeWordFirstChoice<AC_PrintMode>,
    MakeWordFirstChoice<AC_Res>,
    AC_Screen,
    AC_BarcodeMode,
    // Print settings this model refuses.
    AC_ImageEnhancement,
    AC_NIERange,
    AC_ScreenAdjust,
    AC_VagueAuto,
    AC_AdjustQuality,
    AC_Qualitytype,
    AC_IntentType,
    AC_ImageAutoAdjust,
    AC_AdjustObjectChroma,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImageFile,
    AC_TextSmoothing,
    AC_LineSmoothing,
    AC_GrayH,
    AC_TextGrayGuarantee,
    AC_GraphGrayGuarantee,
    AC_TextTrapping,
    AC_Trapping,
    AC_MTFCorrection,
    AC_PageRotate,
    AC_ColorToBlack,
    AC_TextColorToBlack,
    AC_GraphColorToBlack,
    AC_AdjustColorBalance,
    // Constraint rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_DUPLEXtoOUTPAPER,
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_PAPERSIZEtoOHPINSERTSHEET,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_BARCODEMODEtoTONERSAVE,
    CSR_BARCODEMODEtoUSUZIMI,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_PAPERSIZEtoSEPARATOR_SHEET,
    // Device options.
    MakeClass<selmont::DEVAC_HDD>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakeClass<DEVAC_OutputTrayModule>,
    DEVAC_RestrictColorMode,
    DEVAC_ColorModeIcmMode,
    DEVAC_PaperSizeGroup,
    DEVAC_SWITCHPAPERSIZE,
    DEVCSR_HDDtoMEMORY,
};
static_assert(std::size(kMembers) == 51 + 17 + 7 + 1);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},      {"A3", 2970, 4200},       {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"B4", 2570, 3640},      {"B5", 1820, 2570},       {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1842, 2667}, {"8.5X11", 2159, 2794},  {"8.5X13", 2159, 3302},   {"8.5X14", 2159, 3556},
    {"11X17", 2794, 4318},     {"Hagaki", 1000, 1480},  {"OhhukuHagaki", 1480, 2000}, {"JENVCHOU3", 1200, 2350},
    {"You4", 1050, 2350},      {"C5", 1620, 2290},      {"COM10", 1048, 2413},    {"DL", 1100, 2200},
    {"Monarch", 984, 1905},    {"LongAx3", 9000, 8910}, {"LongAx4", 9000, 11880},
};

// User-defined paper: long edge 98.0 to 900.0 mm, short edge 75.0 to 297.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {980, 9000, 750, 2970};
constexpr LONG kFormInch[4] = {386, 3543, 295, 1169};

}  // namespace
}  // namespace movrak

using namespace movrak;

CQvDdmMovrak::CQvDdmMovrak(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmSelmontLite(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmMovrak::CreateIgnoreIDTable();
}

CQvDdmMovrak::~CQvDdmMovrak() = default;

int CQvDdmMovrak::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmMovrak::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge, name,
                        unit);
}

int CQvDdmMovrak::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // A user paper's form is asked with its width and length at -1; its longer edge is its length, however its two
  // sizes are stored.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500, UserPaperEdges::LargerIsLength, -1);
}

void CQvDdmMovrak::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
