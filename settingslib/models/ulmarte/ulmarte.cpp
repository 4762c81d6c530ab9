// CQvDdmUlmarte: registrations, members, paper margins and the ignore-ID table.
#include "settingslib/models/ulmarte/ulmarte.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/ulmarte_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ulmarte/ulmarte_papers.h"
#include "settingslib/models/ulmarte/ulmarte_print.h"
#include "settingslib/models/ulmarte/ulmarte_rules.h"
#include "settingslib/rules/model_kit.h"

namespace ulmarte {
namespace {

constexpr DWORD kMin = catalogue::kUlmarteMinVersion, kEnd = catalogue::kUlmarteVersionEnd;
const RegisterModel<CQvDdmUlmarte> kRegistrations[] = {
    {catalogue::UlmarteDriverName(0), kKindPrinter, 1027, catalogue::kUlmarteModelIds[0], kMin, 46, kEnd},
    {catalogue::UlmarteDriverName(1), kKindPrinter, 1027, catalogue::kUlmarteModelIds[1], kMin, 46, kEnd},
    {catalogue::UlmarteDriverName(2), kKindPrinter, 1027, catalogue::kUlmarteModelIds[2], kMin, 46, kEnd},
    {catalogue::UlmarteDriverName(3), kKindPrinter, 1027, catalogue::kUlmarteModelIds[3], kMin, 46, kEnd},
};
static_assert(std::size(kRegistrations) == catalogue::kUlmarteModels);

// In construction order, after the Ketrov part; all but three rules replace an inherited member of the same
// name.
constexpr MemberSpec kMembers[] = {
    // Print settings: paper, trays, paper types, barcode, colour and print mode.
    MakeAskedPaperSize<AC_PaperSize>,
    AC_PaperSize2,
    MakeAskedPaperSize<AC_OutPaperSize>,
    AC_PaperSource,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    AC_BarcodeMode,
    AC_SPL_SetColorMode,
    MakeChoice<AC_PrintMode>,
    AC_Qualitytype,
    AC_ImageAutoAdjust,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_PaperTypeForAPS,
    AC_NIERange,
    AC_SeparatorSheet,
    AC_VagueAuto,
    AC_ScreenAdjust,
    AC_AdjustObjectChroma,
    // Print settings: black tone levels, and the colour and quality keywords this model refuses.
    MakeClass<common::AC_AdjustColorLowBlack>,
    MakeClass<common::AC_AdjustColorMidBlack>,
    MakeClass<common::AC_AdjustColorHighBlack>,
    AC_IntentType,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileImage,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImageFile,
    AC_Trapping,
    AC_GrayH,
    AC_GradationEnhance,
    AC_AdjustQuality,
    AC_UseDmColor,
    AC_AdjusutSharpness,
    AC_DualColorHue,
    AC_DualColorMode,
    // Constraint rules: output destination, paper sizes, trays, duplex, output bin and finishing by size.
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
    // Constraint rules: paper types against duplex, folding, punching and stapling.
    CSR_DUPLEXtoPAPERTYPE,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    // Constraint rules: OHP interleaving sheets (the three new ones), print mode, and the trays of saddle
    // stitching, folding, stapling and punching.
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_FOLDINGtoINPUTBIN,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_FRONTCOVERTRAYtoPUNCHPOSITION,
    CSR_BACKCOVERTRAYtoPUNCHPOSITION,
    CSR_INSERTSHEETTRAYtoPUNCHPOSITION,
    // Device converters.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    DEVAC_LongPaperSupport,
    MakeClass<DEVAC_OptionHCFSelect>,
    DEVAC_RestrictColorMode,
    DEVAC_FinisherA,
};
static_assert(std::size(kMembers) == 83);

}  // namespace
}  // namespace ulmarte

CQvDdmUlmarte::CQvDdmUlmarte(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKetrov(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, ulmarte::kMembers);
  CQvDdmUlmarte::CreateIgnoreIDTable();
}

CQvDdmUlmarte::~CQvDdmUlmarte() = default;

int CQvDdmUlmarte::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, ulmarte::kPapers, kMarginsUpTo500);
}

void CQvDdmUlmarte::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
