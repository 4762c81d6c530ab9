// CQvDdmDumarel_a: members, paper margins and the ignore-ID table.
#include "settingslib/models/dumarel/dumarel.h"

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/dumarel/dumarel_print.h"
#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/rules/model_kit.h"

namespace dumarel {
namespace {

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeWordFirstChoiceAskingOnce<AC_SPL_SetDefault>,
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_OutPaperSize,
    MakeWordFirstChoice<AC_OutBin>,
    AC_PaperSource,
    MakeWordFirstChoice<AC_OffsetCatch>,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    AC_PrintType,
    AC_SintenBoxNumber,
    AC_CoverType,
    AC_PrintToCover,
    AC_TopCover,
    AC_FrontCoverBin,
    AC_BackCover,
    AC_BackCoverBin,
    AC_InsertSheetInterposer,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    MakeWordFirstChoiceAskingOnce<AC_PrintMode>,
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    AC_NumOfPunchHoles,
    AC_Res,
    MakeWordFirstChoice<AC_GuaranteePrintDocProp>,
    MakeClass<AC_OutputSelection>,
    AC_PaperTypeForAPS,
    // Withdrawn colour and profile settings.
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
    // Print settings.
    AC_TrustMarking,
    // Rules on paper, trays and layout.
    CSR_PRINTTYPEtoCOPIES,
    CSR_OHPPRINTtoCOPIES,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPPRINTtoPAPERSIZE,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTPAPERtoSTAPLE,
    CSR_OUTBINtoPAPERSIZE,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_8K16K_PAPERSIZE,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoFORM,
    // Rules on the binding margin side, staples and punching.
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_BOOKLETtoCOVERSHEET,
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
    CSR_OUTPUTtoPAPERTYPE,
    CSR_OUTPUTtoPAPERTYPES,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    // Rules on finishing, output, print type and transparencies.
    CSR_COVERBINtoPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_STAPLEPOSITIONtoPAPERTYPE,
    CSR_PUNCHPOSITIONtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoPAPERTYPES,
    CSR_PUNCHPOSITIONtoPAPERTYPEAPS,
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_OUTPUTtoSTAPLEPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_OUTPUTtoPUNCHPOSITION,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_PUNCHPOSITIONtoOUTPAPER,
    CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_FINISHERtoOUTPUTSELECT,
    CSR_OPTIONSIDETRAYtoOUTPUTSELECT,
    CSR_CONFIG_EXIT2toOUTPUTSELECT,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoPRIVATECOLLATE,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_HDD,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_COVERTYPEtoBOOKLETPARTITION,
    CSR_FRONTCOVERtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    // Device options.
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_SIDETRAY>,
    MakeClass<DEVAC_EXIT2TRAY>,
    MakeClass<DEVAC_TRAYMODULESELECT>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_LargeTray>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_8K16K>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_OStoJobOwner,
    DEVCSR_FINISHERtoEXIT2TRAY,
    DEVCSR_HDDtoFINISHER,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_JobOwnerName,
};
static_assert(std::size(kMembers) == 142);

// The papers that margins are checked against: width (short edge) and length in 0.1 mm.
constexpr PaperExtent kPapers[] = {
    {"A3", 2970, 4200},         {"B4", 2570, 3640},      {"A4", 2100, 2970},        {"B5", 1820, 2570},
    {"A5", 1480, 2100},         {"B6", 1280, 1820},      {"A6", 1050, 1480},        {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240}, {"C5", 1620, 2290},
    {"COM10", 1050, 2410},      {"DL", 1100, 2200},      {"Monarch", 984, 1910},    {"16KAI", 1940, 2670},
    {"8KAI", 2670, 3880},       {"16KAIW", 1950, 2700},  {"8KAIW", 2700, 3900},     {"8.5X11", 2159, 2794},
    {"8.5X14", 2159, 3556},     {"4X6", 1016, 1524},     {"5X7", 1270, 1778},       {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1841, 2667},  {"8X10", 2032, 2540},    {"8.46X12.4", 2150, 3150}, {"8.5X13", 2159, 3302},
    {"9X11", 2286, 2794},       {"11X15", 2794, 3810},   {"11X17", 2794, 4318},     {"A4Cover", 2230, 2970},
};

}  // namespace
}  // namespace dumarel

using namespace dumarel;

CQvDdmDumarel_a::CQvDdmDumarel_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmDumarel_a::CreateIgnoreIDTable();
}

CQvDdmDumarel_a::~CQvDdmDumarel_a() = default;

int CQvDdmDumarel_a::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

// The scope and the table, without a yield of its own.
void CQvDdmDumarel_a::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
