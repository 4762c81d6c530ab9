// CQvDdmBrund3: registration, members and paper margins.
#include "settingslib/models/brund3/brund3.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/brund3_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/brund3/brund3_options.h"
#include "settingslib/models/brund3/brund3_print.h"
#include "settingslib/models/brund3/brund3_records.h"
#include "settingslib/models/brund3/brund3_rules.h"
#include "settingslib/rules/model_kit.h"

namespace brund3 {
namespace {

const RegisterModel<CQvDdmBrund3> kRegistration{catalogue::Brund3DriverName(), kKindPrinter, 1026, 1438,
                                                catalogue::kBrund3MinVersion, 46,
                                                catalogue::kBrund3FamilyVersionEnd};

// In construction order, after the Ketrov part; all but nine rules and eight device members replace an
// inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings: defaults, paper, output, trays and paper types.
    MakeWordFirstChoiceAskingOnce<AC_SPL_SetDefault>,
    MakeClass<AC_PaperSize>,
    AC_PaperSize2,
    AC_OutPaperSize,
    MakeChoice<AC_OutBin>,
    AC_PaperSource,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    // Job, finishing, colour and quality.
    AC_BarcodeMode,
    AC_PrintType,
    AC_ConfidentialDocumentName,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    AC_SPL_SetColorMode,
    MakeWordFirstChoice<AC_PrintMode>,
    AC_VagueAuto,
    AC_AdjustQuality,
    AC_Qualitytype,
    AC_IntentType,
    AC_AdjustObjectChroma,
    MakeClass<common::AC_AdjustColorLowBlack>,
    MakeClass<common::AC_AdjustColorMidBlack>,
    MakeClass<common::AC_AdjustColorHighBlack>,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileImage,
    AC_ICCProfileImageFile,
    AC_ICCProfileMonitorFile,
    AC_ImageAutoAdjust,
    AC_TonerSave,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_Trapping,
    AC_EnableZFolding,
    MakeChoice<AC_OutputSelection>,
    AC_Folding,
    AC_DirectionOfZFolding,
    AC_PaperTypeForAPS,
    AC_GrayH,
    AC_AdjusutSharpness,
    AC_NIERange,
    AC_SeparatorSheet,
    AC_ScreenAdjust,
    AC_SpecifyScreen,
    AC_GradationEnhance,
    AC_UseDmColor,
    AC_DualColorHue,
    AC_DualColorMode,
    // Constraint rules: paper sizes, trays and finishing positions.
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
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_PAPERSIZEtoDISPLAYOVERSIZE,
    // Constraint rules: paper types, covers, folding, offset, OHP sheets, collation and print mode.
    CSR_DUPLEXtoPAPERTYPE,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_OFFSETCATCHtoCOLLATE,
    CSR_PAPERSOURCEtoPAPERTYPEAPS,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoCOVER,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_PRINTTYPEtoCOLLATE,
    // Constraint rules switched off.
    CSR_FINISHERtoMIXSTAPLE,
    CSR_DUALCOLORtoBARCODE,
    CSR_COLORMODEtoICMMODE,
    CSR_PRINTTYPEtoBOXNUMBER,
    CSR_PRINTTYPEtoDOCUMENTNAME,
    CSR_BARCODEMODEtoSHINTENBOX,
    CSR_Z_FOLDINGtoPAPERTYPE,
    CSR_Z_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoZ_FOLDING,
    CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE,
    CSR_DIRECTION_OF_ZFOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_FINISHING_FOLDtoZ_FOLDING,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_Z_FOLDtoOHPINSERTSHEET,
    CSR_FOLDINGtoZ_FOLDING,
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    DEVAC_LongPaperSupport,
    MakeClass<DEVAC_OptionHCFSelect>,
    DEVAC_RestrictColorMode,
    DEVAC_FoldedPaperTray,
    MakeClass<DEVAC_Finisher>,
    DEVAC_FinisherA,
    DEVAC_SIDETRAY,
    MakeClass<DEVAC_HDDRAMDisk>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakeClass<DEVAC_MailBox>,
    MakeClass<DEVAC_MailBoxBinN>,
    DEVCSR_HDDtoFINISHER,
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_EXIT2toFINISHER,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_RAMDisktoHDD,
    DEVCSR_FINISHERtoOPTION_MAILBOX,
    DEVCSR_FINISHERtoRAMDISK,
    DEVCSR_OPTION_HCFtoTRAYMODLE,
    DEVCSR_TRAYMODLEtoFINISHER,
};
static_assert(std::size(kMembers) == 128);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},        {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},        {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},       {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},      {"8.46X12.4", 2150, 3150},
    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},    {"9X11", 2286, 2794},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},     {"11X17", 2794, 4318},     {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"C4", 2290, 3240}, {"C5", 1620, 2290},        {"COM10", 1048, 2413},
    {"DL", 1100, 2200},        {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},     {"16KAIW", 1950, 2700},
    {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},     {"JENVCHOU3YOU", 1200, 2350},
};

}  // namespace
}  // namespace brund3

CQvDdmBrund3::CQvDdmBrund3(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKetrov(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, brund3::kMembers);
  DeclarePasswordItems(*this, brund3::kPasswords);
  CQvDdmBrund3::CreateIgnoreIDTable();
}

CQvDdmBrund3::~CQvDdmBrund3() = default;

// Ketrov's table, after the yield every device method starts with.
void CQvDdmBrund3::CreateIgnoreIDTable() {
  Sleep(0);
  CQvDdmKetrov::CreateIgnoreIDTable();
}

int CQvDdmBrund3::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, brund3::kPapers, kMarginsUpTo500);
}
