// CQvDdmOrbaldi2 and CQvDdmOrbaldi2_QK47: their eight registrations, members, paper margins and the tray
// fact.
#include "settingslib/models/orbaldi2/orbaldi2.h"

#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/orbaldi2_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/lorvan/lorvan_print.h"
#include "settingslib/models/orbaldi2/orbaldi2_print.h"
#include "settingslib/models/orbaldi2/orbaldi2_rules.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi2 {
namespace {

// The first printer, the tray-module printer, then the other six, one model id each.
constexpr SupportedWindow kWindow{catalogue::kOrbaldi2MinVersion, catalogue::kOrbaldi2VersionEnd};
constexpr DWORD kMin = catalogue::kOrbaldi2MinVersion;
const RegisterModel<CQvDdmOrbaldi2> kFirst{catalogue::Orbaldi2DriverName(0), 100, 1013, 1328, kMin, 46, kWindow};
const RegisterModel<CQvDdmOrbaldi2_QK47> kTrayModuleModel{catalogue::Orbaldi2DriverName(1), 100, 1013, 1329, kMin,
                                                          46, kWindow};
const RegisterModel<CQvDdmOrbaldi2> kOthers[] = {
    {catalogue::Orbaldi2DriverName(2), 100, 1013, 1330, kMin, 46, kWindow},
    {catalogue::Orbaldi2DriverName(3), 100, 1013, 1331, kMin, 46, kWindow},
    {catalogue::Orbaldi2DriverName(4), 100, 1013, 1332, kMin, 46, kWindow},
    {catalogue::Orbaldi2DriverName(5), 100, 1013, 1333, kMin, 46, kWindow},
    {catalogue::Orbaldi2DriverName(6), 100, 1013, 1334, kMin, 46, kWindow},
    {catalogue::Orbaldi2DriverName(7), 100, 1013, 1335, kMin, 46, kWindow},
};
static_assert(std::size(kOthers) + 2 == catalogue::kOrbaldi2DriverCount);

namespace print2 = tembrol::print2;

// The class's own converters: no value text is the empty one.
namespace own {
inline constexpr ConverterSpec AC_OutPaperSize = NoneAsEmpty(orbaldi2::AC_OutPaperSize);
inline constexpr ChoiceSpec AC_PaperType = MissingValueAsEmpty(orbaldi2::AC_PaperType);
inline constexpr ConverterSpec AC_PaperTypeForAPS = NoneAsEmpty(orbaldi2::AC_PaperTypeForAPS);
inline constexpr ChoiceSpec AC_PrintMode = MissingValueAsEmpty(orbaldi2::AC_PrintMode);
inline constexpr ConverterSpec AC_AdjusutSharpness = NoneAsEmpty(lorvan::AC_AdjusutSharpness);
inline constexpr ChoiceSpec AC_BarcodeMode = MissingValueAsEmpty(orbaldi2::AC_BarcodeMode);
inline constexpr ChoiceSpec AC_EnableMixsizePrint = MissingValueAsEmpty(print2::AC_EnableMixsizePrint);
inline constexpr ConverterSpec AC_MixPageOrientation = NoneAsEmpty(print2::AC_MixPageOrientation);
inline constexpr ConverterSpec AC_AlignMixPageOrient = NoneAsEmpty(print2::AC_AlignMixPageOrient);
inline constexpr ConverterSpec AC_BindEdge = NoneAsEmpty(print2::AC_BindEdge);
inline constexpr ConverterSpec AC_IndependentScaling = NoneAsEmpty(print2::AC_IndependentScaling);
inline constexpr ConverterSpec AC_ScalingVertical = NoneAsEmpty(print2::AC_ScalingVertical);
inline constexpr ConverterSpec AC_ScalingHorizontal = NoneAsEmpty(print2::AC_ScalingHorizontal);
inline constexpr ConverterSpec AC_ClipCoordinate = NoneAsEmpty(print2::AC_ClipCoordinate);
inline constexpr ConverterSpec AC_PseudoAlphablend = NoneAsEmpty(print2::AC_PseudoAlphablend);
inline constexpr ConverterSpec AC_DualColorHue = NoneAsEmpty(print2::AC_DualColorHue);
inline constexpr ConverterSpec AC_DualColorMode = NoneAsEmpty(print2::AC_DualColorMode);
}  // namespace own

// In construction order, after the CQvDdmOrbaldiPL_uKRW part; each replaces an inherited member of the same
// name but those marked new.
constexpr MemberSpec kMembers[] = {
    // Paper, quality, layout and dual colour.
    MakeClass<CNoneAsEmpty<AC_PaperSize>>,
    own::AC_OutPaperSize,
    MakeChoice<own::AC_PaperType>,
    own::AC_PaperTypeForAPS,
    MakeChoice<own::AC_PrintMode>,
    MakeClass<CNoneAsEmpty<print2::AC_SPL_SetColorModeConditionsFirst>>,
    own::AC_AdjusutSharpness,  // new
    MakeChoice<own::AC_BarcodeMode>,
    MakeChoice<own::AC_EnableMixsizePrint>,
    own::AC_MixPageOrientation,
    own::AC_AlignMixPageOrient,  // new, as all that follow
    own::AC_BindEdge,
    own::AC_IndependentScaling,
    own::AC_ScalingVertical,
    own::AC_ScalingHorizontal,
    own::AC_ClipCoordinate,
    own::AC_PseudoAlphablend,
    own::AC_DualColorHue,
    own::AC_DualColorMode,
    // Constraint rules: output selection, covers, paper source and paper size.
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_FOLDINGtoPAPERTYPE,
    // Folding, punch, staple, output bins and dual colour.
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_STAPLEto3PUNCH,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,  // new
    CSR_DUALCOLORtoBARCODE,               // new
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_AFinisher>,
    DEVCSR_FINISHERtoPUNCHHOLE,
};
static_assert(std::size(kMembers) == 51);

// The tray-module model's trays and options, all new but the six trays.
constexpr MemberSpec kTrayModuleMembers[] = {
    AC_PaperSource,
    AC_OHPInsertSheetBin,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_SeparatorSheet,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    DEVCSR_TRAYMODULEtoFINISHER,
    DEVCSR_TRAYMODULEtoBIGTRAY,
};
static_assert(std::size(kTrayModuleMembers) == 9);

}  // namespace
}  // namespace orbaldi2

using namespace orbaldi2;

CQvDdmOrbaldi2::CQvDdmOrbaldi2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmOrbaldiPL_uKRW(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                           defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmOrbaldiPL_uKRW::CreateIgnoreIDTable();
}

CQvDdmOrbaldi2::~CQvDdmOrbaldi2() = default;

int CQvDdmOrbaldi2::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every operation of the class
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

int CQvDdmOrbaldi2::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int a3,
                                               int a4, int a5) {
  Sleep(0);  // every test slot yields first
  return CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE(set, std::move(scratch), a3, a4, a5);
}

int CQvDdmOrbaldi2::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                    int* result, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG position = GetAttrInt(set, 326);
  if (result) *result = position == 257 || position == 514 ? 0 : 1;
  return 1;
}

CQvDdmOrbaldi2_QK47::CQvDdmOrbaldi2_QK47(DWORD logFlags, const char* printerName, const char* driverName,
                                         LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                         LONG defaultMargin)
    : CQvDdmOrbaldi2(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kTrayModuleMembers);
  CQvDdmOrbaldiPL_uKRW::CreateIgnoreIDTable();
}

CQvDdmOrbaldi2_QK47::~CQvDdmOrbaldi2_QK47() = default;
