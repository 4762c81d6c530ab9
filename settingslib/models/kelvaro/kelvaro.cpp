// CQvDdmKelvaro_a and its variant: registrations, members, user-defined paper, paper margins and the
// ignore-ID table.
#include "settingslib/models/kelvaro/kelvaro.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/kelvaro/kelvaro_print.h"
#include "settingslib/models/kelvaro/kelvaro_records.h"
#include "settingslib/models/kelvaro/kelvaro_rules.h"
#include "settingslib/rules/model_kit.h"

namespace kelvaro {
namespace {

// Products 1 and 2 make the class, products 3 and 4 its variant.
const RegisterModel<CQvDdmKelvaro_a> kProduct1{catalogue::KelvaroDriverName(1), kKindPrinter, 123, 1060,
                                               catalogue::kKelvaroMinVersion, 46,
                                               catalogue::kKelvaroFamilyVersionEnd};
const RegisterModel<CQvDdmKelvaro_a> kProduct2{catalogue::KelvaroDriverName(2), kKindPrinter, 123, 1061,
                                               catalogue::kKelvaroMinVersion, 46,
                                               catalogue::kKelvaroFamilyVersionEnd};
const RegisterModel<CQvDdmKelvaro_aVariant1> kProduct3{catalogue::KelvaroDriverName(3), kKindPrinter, 123, 1062,
                                                       catalogue::kKelvaroMinVersion, 46,
                                                       catalogue::kKelvaroFamilyVersionEnd};
const RegisterModel<CQvDdmKelvaro_aVariant1> kProduct4{catalogue::KelvaroDriverName(4), kKindPrinter, 123, 1063,
                                                       catalogue::kKelvaroMinVersion, 46,
                                                       catalogue::kKelvaroFamilyVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings: defaults, paper, trays, covers and finishing.
    MakeChoice<AC_SPL_SetDefault>,
    AC_SPL_SetColorMode,
    MakeConditionFirstChoice<AC_PaperSize>,
    MakeConditionFirstChoice<AC_OutPaperSize>,
    AC_OutBin,
    AC_PaperSource,
    AC_OffsetCatch,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    AC_PrintType,
    AC_CoverType,
    AC_PrintToCover,
    AC_TopCover,
    AC_FrontCoverBin,
    AC_BackCover,
    AC_BackCoverBin,
    AC_InsertSheetInterposer,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    AC_PrintMode,
    MakeChoice<AC_Staple>,
    MakeChoice<AC_Punch>,
    AC_NumOfPunchHoles,
    // Print settings: folding, resolution, output, paper selection and the refused colour adjustments.
    AC_Folding,
    AC_DirectionOfFolding,
    AC_DirectionOfZFolding,
    AC_EnableZFolding,
    AC_Res,
    MakeChoice<AC_OutputSelection>,
    AC_UseSaddleStapler,
    AC_PaperTypeForAPS,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_AdjustObjectChroma,
    AC_AdjustQuality,
    AC_TextGrayGuarantee,
    AC_GraphGrayGuarantee,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImage,
    AC_ICCProfileImageFile,
    AC_IntentType,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_GrayH,
    AC_Trapping,
    AC_VagueAuto,
    AC_AdjustColorBalance,
    AC_TrustMarking,
    AC_KindOfTab,
    // Constraint rules: copies, paper sizes against trays, duplex, finishing and folding.
    CSR_PRINTTYPEtoCOPIES,
    CSR_OHPPRINTtoCOPIES,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPPRINTtoPAPERSIZE,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTPAPERtoOUTPUTSELECTION,
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_OUTPAPERtoFOLDING,
    CSR_8K16K_PAPERSIZE,
    CSR_PAPERSIZEtoPAPETYPE,
    // Constraint rules: layout, forms, stamps, paper types and booklets.
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    // Constraint rules: binding margin, staples, punches, covers, bins and mixed-size finishing.
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_COVERBINtoPAPERTYPE,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_SADDLE_STITCHINGtoPAPERTYPE,
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    // Constraint rules: staples against punches, folding, print types, OHP sheets, covers, tabs and forms.
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_PUNCHPOSITIONtoOUTPAPER,
    CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_ZFOLDtoPUNCH,
    CSR_ZFOLDtoSTAPLE,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoPRIVATECOLLATE,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_HDD,
    CSR_INPUTBINtoOHPBINtoCOVERBIN,
    CSR_FOLDINGtoCOVER,
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_PAPERTYPEtoFOLDING,
    CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_STAPLEto3PUNCH,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_TABPRINTtoSADDLESTAPLER_FRONT,
    CSR_TABPRINTtoSADDLESTAPLER_BACK,
    CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    // Device options.
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_8K16K>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_OStoJobOwner,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_JobOwnerName,
};
static_assert(std::size(kMembers) == 149);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A3", 2970, 4200},        {"B4", 2570, 3640},      {"A4", 2100, 2970},       {"B5", 1820, 2570},
    {"A5", 1480, 2100},        {"B6", 1280, 1820},      {"A6", 1050, 1480},       {"Hagaki", 1000, 1480},
    {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240},      {"C5", 1620, 2290},       {"SRA3", 3200, 4500},
    {"16KAI", 1940, 2670},     {"8KAI", 2670, 3880},    {"16KAIW", 1950, 2700},   {"8KAIW", 2700, 3900},
    {"8.5X11", 2159, 2794},    {"8.5X14", 2159, 3556},  {"4X6", 1016, 1524},      {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},   {"8.46X12.4", 2150, 3150},
    {"8.5X13", 2159, 3302},    {"9X11", 2286, 2794},    {"11X15", 2794, 3810},    {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},     {"12.6X19.2", 3200, 4880}, {"13X18", 3302, 4572},  {"13X19", 3302, 4826},
    {"A4Cover", 2230, 2970},   {"OhhukuHagaki", 1480, 2000},
};

// User-defined paper: first edge 148.0 to 488.0 mm, second edge 100.0 to 330.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1480, 4880, 1000, 3300};
constexpr LONG kFormInch[4] = {580, 1920, 390, 1300};

}  // namespace
}  // namespace kelvaro

using namespace kelvaro;

CQvDdmKelvaro_a::CQvDdmKelvaro_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kPasswords);
  CQvDdmKelvaro_a::CreateIgnoreIDTable();
}

CQvDdmKelvaro_a::~CQvDdmKelvaro_a() = default;

int CQvDdmKelvaro_a::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmKelvaro_a::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

int CQvDdmKelvaro_a::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every operation of the family
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmKelvaro_a::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

CQvDdmKelvaro_aVariant1::CQvDdmKelvaro_aVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmKelvaro_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CQvDdmKelvaro_a::CreateIgnoreIDTable();
}
