// CQvDdmGrivoltMono_a: the registrations of the first driver generation, members, paper margins and the
// ignore-ID table.
#include "settingslib/models/grivolt/grivolt_mono.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivolt_mono_finishing_rules.h"
#include "settingslib/models/grivolt/grivolt_mono_rules.h"
#include "settingslib/models/grivolt/grivolt_print.h"
#include "settingslib/models/grivolt/grivolt_records.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt {
namespace {

using catalogue::GrivoltMonoDriverName;
using catalogue::GrivoltMonoModelId;
using catalogue::kGrivoltFamilyVersionEnd;
using catalogue::kGrivoltMonoMinVersion;

// Names 0 to 2 make the class, names 3 to 5 its first variant.
template <class Class>
struct MonoRegistration : RegisterModel<Class> {
  explicit MonoRegistration(int n)
      : RegisterModel<Class>(GrivoltMonoDriverName(n), kKindPrinter, 128, GrivoltMonoModelId(n),
                             kGrivoltMonoMinVersion, 46, kGrivoltFamilyVersionEnd) {}
};
const MonoRegistration<CQvDdmGrivoltMono_a> kName0{0};
const MonoRegistration<CQvDdmGrivoltMono_a> kName1{1};
const MonoRegistration<CQvDdmGrivoltMono_a> kName2{2};
const MonoRegistration<CQvDdmGrivoltMono_aVariant1> kName3{3};
const MonoRegistration<CQvDdmGrivoltMono_aVariant1> kName4{4};
const MonoRegistration<CQvDdmGrivoltMono_aVariant1> kName5{5};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_SPL_SetDefault>,
    AC_SPL_SetColorMode,
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    MakeEveryConditionChoice<AC_OutBin>,
    mono::AC_PaperSource,
    MakeChoice<AC_OffsetCatch>,
    AC_PaperType,
    mono::AC_OHPInsertSheetBin,
    AC_PrintType,
    AC_CoverType,
    AC_PrintToCover,
    AC_TopCover,
    mono::AC_FrontCoverBin,
    AC_BackCover,
    mono::AC_BackCoverBin,
    AC_InsertSheetInterposer,
    mono::AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    AC_PrintMode,
    MakeEveryConditionChoice<AC_Staple>,
    MakeChoice<AC_Punch>,
    MakeChoice<AC_NumOfPunchHoles>,
    mono::AC_Folding,
    AC_DirectionOfFolding,
    AC_Res,
    MakeEveryConditionChoice<AC_OutputSelection>,
    mono::AC_UseSaddleStapler,
    AC_PaperTypeForAPS,
    // Colour settings this model refuses.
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
    // Print settings, continued.
    AC_TrustMarking,
    // Rules: copies, paper sizes, trays and paper types.
    CSR_PRINTTYPEtoCOPIES,
    CSR_OHPPRINTtoCOPIES,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPINSERTSHEETBINtoPAPERSIZE,
    CSR_DUPLEXtoOUTPAPER,
    // Rules: finishing by size.
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTPAPERtoOUTPUTSELECT,
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_OUTPAPERtoFOLDING,
    // Rules: paper sizes and types, continued.
    CSR_8K16K_PAPERSIZE,
    CSR_PAPERSIZEtoPAPETYPE,
    // Rules: page layout.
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
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    // Rules: binding margin, staple and punch positions by duplex and sheet.
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    // Rules: paper types by the output selection.
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    // Rules: staple positions by collation, sheet and output size.
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    // Rules: finishing by paper type and by covers from the manual feed.
    CSR_COVERBINtoPAPERTYPE,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_STAPLEPOSITIONtoPAPERTYPE,
    CSR_PUNCHPOSITIONtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoPAPERTYPEAPS,
    CSR_PUNCHPOSITIONtoPAPERTYPEAPS,
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    // Rules: saddle stitching and output trays.
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_OUTBINSELECTIONtoSTAPLEPOSITION,
    CSR_OUTBINtoSTAPLEPOSITION,
    // Rules: mixed-size positions.
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    // Rules: punch positions by the output size and the staple position.
    CSR_PUNCHPOSITIONtoOUTPAPER,
    CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    // Rules: folding.
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBINSELECTION,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_FOLDINGtoCOVER,
    CSR_INPUTBINtoFOLDING,
    CSR_PAGECOMPOSEtoFOLDING,
    // Rules: staple and punch positions by the sheet's direction.
    CSR_STAPLEto3PUNCH,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    // Rules: print types, offset output and OHP insert sheets.
    CSR_FINISHERtoOUTPUTSELECT,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoPRIVATECOLLATE,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_HDD,
    CSR_OFFSETTRAYtoOFFSETOUT,
    CSR_INPUTBINtoOHPINSERTSHEET,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_COVERTYPEtoBOOKLETPARTITION,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    // Device-option converters.
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_LargeTray>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_8K16K>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    // Device-option rules.
    DEVCSR_OStoJobOwner,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_JobOwnerName,
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
};
static_assert(std::size(kMembers) == 29 + 18 + 1 + 98 + 7 + 4);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A3", 2970, 4200},        {"B4", 2570, 3640},        {"A4", 2100, 2970},
    {"B5", 1820, 2570},        {"A5", 1480, 2100},        {"B6", 1280, 1820},
    {"A6", 1050, 1480},        {"Hagaki", 1000, 1480},    {"JENVCHOU3", 1200, 2350},
    {"C4", 2290, 3240},        {"C5", 1620, 2290},        {"SRA3", 3200, 4500},
    {"16KAI", 1940, 2670},     {"8KAI", 2670, 3880},      {"16KAIW", 1950, 2700},
    {"8KAIW", 2700, 3900},     {"8.5X11", 2159, 2794},    {"8.5X14", 2159, 3556},
    {"4X6", 1016, 1524},       {"5X7", 1270, 1778},       {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},      {"8.46X12.4", 2150, 3150},
    {"8.5X13", 2159, 3302},    {"9X11", 2286, 2794},      {"11X15", 2794, 3810},
    {"11X17", 2794, 4318},     {"12X18", 3048, 4572},     {"12.6X19.2", 3200, 4880},
    {"13X18", 3302, 4572},     {"13X19", 3302, 4826},     {"A4Cover", 2230, 2970},
    {"OhhukuHagakiYoko", 1480, 2000},
};

}  // namespace
}  // namespace grivolt

using namespace grivolt;

CQvDdmGrivoltMono_a::CQvDdmGrivoltMono_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kMonoPasswords);
  DeclareSecretItems(kMonoSecretTexts);
  CQvDdmGrivoltMono_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltMono_a::~CQvDdmGrivoltMono_a() = default;

int CQvDdmGrivoltMono_a::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmGrivoltMono_a::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
