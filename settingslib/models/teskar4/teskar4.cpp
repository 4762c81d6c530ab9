// CQvDdmTeskar4: its four registrations, members and the ignore-ID table.
#include "settingslib/models/teskar4/teskar4.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/teskar4_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/teskar4/teskar4_facts.h"
#include "settingslib/models/teskar4/teskar4_print.h"
#include "settingslib/models/teskar4/teskar4_rules.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/rules/model_kit.h"

namespace teskar4 {
namespace {

// The four printers, one model id each, in this order.
constexpr unsigned kMin = catalogue::kTeskar4MinVersion, kEnd = catalogue::kTeskar4VersionEnd;
const RegisterModel<CQvDdmTeskar4> kRegistrations[] = {
    {catalogue::Teskar4DriverName(0), 100, 1010, 1306, kMin, 46, kEnd},
    {catalogue::Teskar4DriverName(1), 100, 1010, 1307, kMin, 46, kEnd},
    {catalogue::Teskar4DriverName(2), 100, 1010, 1308, kMin, 46, kEnd},
    {catalogue::Teskar4DriverName(3), 100, 1010, 1309, kMin, 46, kEnd},
};
static_assert(std::size(kRegistrations) == catalogue::kTeskar4DriverCount);

// In construction order, after the CQvDdmOrbaldiPL_uKRW part; each replaces an inherited member of the same
// name but those of mixed-page alignment, binding edge, scaling, clip coordinates and alpha blending, the hard
// disk option and the rules marked new.
constexpr MemberSpec kMembers[] = {
    // Paper, paper types, print type and mode, barcode and screen.
    MakeClass<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    AC_PaperType,
    AC_PaperTypeForAPS,
    AC_PrintType,
    AC_BarcodeMode,
    MakeChoice<AC_PrintMode>,
    AC_ScreenAdjust,
    // Mixed sizes, binding and scaling.
    MakeChoice<tembrol::print2::AC_EnableMixsizePrint>,
    tembrol::print2::AC_MixPageOrientation,
    tembrol::print2::AC_AlignMixPageOrient,
    tembrol::print2::AC_BindEdge,
    tembrol::print2::AC_IndependentScaling,
    tembrol::print2::AC_ScalingVertical,
    tembrol::print2::AC_ScalingHorizontal,
    tembrol::print2::AC_ClipCoordinate,
    tembrol::print2::AC_PseudoAlphablend,
    // Colour balance of black.
    AC_AdjustColorBalance,
    MakeClass<common::AC_AdjustColorLowBlack>,
    MakeClass<common::AC_AdjustColorMidBlack>,
    MakeClass<common::AC_AdjustColorHighBlack>,
    // Colour and image quality switched off.
    AC_SPL_SetColorMode,
    AC_VagueAuto,
    AC_AdjustQuality,
    AC_Qualitytype,
    AC_IntentType,
    AC_ImageAutoAdjust,
    AC_AdjustObjectChroma,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImageFile,
    AC_GrayH,
    AC_Trapping,
    AC_NIERange,
    AC_SpecifyScreen,
    AC_UseDmColor,
    AC_GradationEnhance,
    // Paper, trays and output, with stapling and folding in their places.
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_PAPERSIZEtoDISPLAYOVERSIZE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    // Folding, collation and punching; staple against punch.
    CSR_COVERBINtoFOLDING,
    CSR_OFFSETCATCHtoCOLLATE,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_STAPLEto3PUNCH,
    // Trays, staple positions and paper types.
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    // OHP insert sheets, print mode and stored jobs.
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_HDD,
    CSR_COLORMODEtoICMMODE,
    // Device options.
    MakeClass<DEVAC_PaperSizeGroup>,
    DEVAC_AFinisher,
    MakeClass<DEVAC_HDD>,
    DEVAC_RestrictColorMode,
    DEVCSR_RAMDisktoHDD,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_HDDtoBookletTray,
};
static_assert(std::size(kMembers) == 84);

// The papers that margins are checked against: the Orbaldi table without "SRA3" and "12X18", with
// "JENVCHOU3YOU" for "JENVCHOU3".
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},      {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},      {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"A4Cover", 2230, 2970}, {"4X6", 1016, 1524},       {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},    {"8.46X12.4", 2150, 3150},
    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},  {"8.5X14", 2159, 3556},    {"9X11", 2286, 2794},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},   {"11X17", 2794, 4318},     {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3YOU", 1200, 2350}, {"C4", 2290, 3240}, {"C5", 1620, 2290},
    {"COM10", 1048, 2413},     {"DL", 1100, 2200},      {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},
    {"16KAIW", 1950, 2700},    {"8KAI", 2670, 3880},    {"8KAIW", 2700, 3900},
};

}  // namespace
}  // namespace teskar4

using namespace teskar4;

CQvDdmTeskar4::CQvDdmTeskar4(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmOrbaldiPL_uKRW(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                           defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmTeskar4::CreateIgnoreIDTable();
}

CQvDdmTeskar4::~CQvDdmTeskar4() = default;

int CQvDdmTeskar4::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, tembrol::kMarginLimits);
}

int CQvDdmTeskar4::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  return EvaluateFact(std::move(scratch), set, kStaplePositionFact);
}

int CQvDdmTeskar4::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* result, int, int) {
  Sleep(0);
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  scratch.reset();
  const LONG position = GetAttrInt(set, 326);
  if (result) *result = position == 257 || position == 514 ? 0 : 1;
  return 1;
}

void CQvDdmTeskar4::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
