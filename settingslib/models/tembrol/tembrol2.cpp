// CQvDdmTembrol2: registration, members and the ignore-ID table.
#include "settingslib/models/tembrol/tembrol2.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol2_print.h"
#include "settingslib/models/tembrol/tembrol2_rules.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::print2 {
namespace {

const RegisterModel<CQvDdmTembrol2> kRegistration{catalogue::Tembrol2DriverName(), 100, 1012, 1326,
                                                  catalogue::kTembrol2MinVersion, 46, catalogue::kTembrolVersionEnd};

// In construction order, after the CQvDdmTembrol part; each replaces an inherited member of the same name but
// the layout and dual-colour converters and two device options.
constexpr MemberSpec kMembers[] = {
    // Paper, trays and paper types.
    MakeClass<AC_PaperSize>,
    AC_OutPaperSize,
    MakeChoice<AC_OutBin>,
    MakeClass<AC_OutputSelection>,
    AC_PaperSource,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_SeparatorSheet,
    AC_PaperType,
    tembrol::AC_PaperTypeForAPS,
    // Output, colour and finishing.
    AC_MixPageOrientation,
    MakeClass<AC_SPL_SetColorMode>,
    MakeChoice<tembrol::AC_PrintMode>,
    MakeClass<tembrol::AC_FoldingAtTheWord>,
    MakeChoice<AC_BarcodeMode>,
    // Layout and dual colour.
    MakeChoice<AC_EnableMixsizePrint>,
    AC_AlignMixPageOrient,
    AC_BindEdge,
    AC_IndependentScaling,
    AC_ScalingVertical,
    AC_ScalingHorizontal,
    AC_ClipCoordinate,
    AC_PseudoAlphablend,
    AC_DualColorHue,
    AC_DualColorMode,
    // Constraint rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_STAPLEto3PUNCH,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_DUALCOLORtoBARCODE,
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_SIDETRAY>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
};
static_assert(std::size(kMembers) == 51);

}  // namespace
}  // namespace tembrol::print2

CQvDdmTembrol2::CQvDdmTembrol2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrol(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, tembrol::print2::kMembers);
  CQvDdmTembrol2::CreateIgnoreIDTable();
}

CQvDdmTembrol2::~CQvDdmTembrol2() = default;

void CQvDdmTembrol2::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
