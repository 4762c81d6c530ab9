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
    MakeAskedPaperSize<AC_PaperSize>,
    MakeAskedPaperSize<AC_OutPaperSize>,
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
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    DEVAC_AFinisher,
    MakeClass<DEVAC_HDD>,
    DEVAC_RestrictColorMode,
    DEVCSR_RAMDisktoHDD,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_HDDtoBookletTray,
};
static_assert(std::size(kMembers) == 84);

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
  return CheckPaperMargins(*this, paperName, margins, kPrinterPapers, kMarginsUpTo500);
}

int CQvDdmTeskar4::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  return EvaluateFact(std::move(scratch), set, kStaplePositionFact);
}

int CQvDdmTeskar4::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* result, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG position = GetAttrInt(set, 326);
  if (result) *result = position == 257 || position == 514 ? 0 : 1;
  return 1;
}

void CQvDdmTeskar4::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
