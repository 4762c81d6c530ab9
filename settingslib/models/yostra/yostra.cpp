// CQvDdmYostra: its registrations, members, margins by paper name and the ignore-ID table; the rest is
// CQvDdmGrivoltII's.
#include "settingslib/models/yostra/yostra.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/yostra_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/yostra/yostra_allowing_rules.h"
#include "settingslib/models/yostra/yostra_options.h"
#include "settingslib/models/yostra/yostra_print.h"
#include "settingslib/models/yostra/yostra_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace yostra {
namespace {

// The two printer models, alike but for their names and model ids, from 2.7.0.5 on with a default margin of
// 4.1 mm, each registered by an object of its own.
const RegisterModel<CQvDdmYostra> kRegistration{catalogue::YostraDriverName(), kKindPrinter, 163, 1207,
                                                catalogue::kYostraMinVersion, 41, catalogue::kYostraFamilyVersionEnd};
const RegisterModel<CQvDdmYostra> kRegistration2{catalogue::Yostra2DriverName(), kKindPrinter, 163, 1208,
                                                 catalogue::kYostraMinVersion, 41,
                                                 catalogue::kYostraFamilyVersionEnd};

// In construction order; the separator-sheet, barcode, screen, offset-unit and mailbox-bin converters, the
// rules on user papers, output bins, separator sheets, punching by paper type, the offset unit, the barcode
// mode and the mailbox, and the hard-disk, memory and tray-module device members are new, the others replace
// an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings: copies, paper sizes and output.
    AC_Copies,
    AC_PaperSize,
    AC_OutPaperSize,
    MakeChoice<AC_OutBin>,
    MakeChoice<AC_OutputSelection>,
    AC_OffsetCatch,
    AC_PaperType,
    AC_PaperTypeForAPS,
    // Print settings: trays.
    AC_PaperSource,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_OHPInsertSheetBin,
    AC_SeparatorSheet,
    // Print settings: print type, finishing, colour, print mode and resolution.
    AC_PrintType,
    MakeWordFirstChoiceAskingOnce<AC_Staple>,
    MakeWordFirstChoiceAskingOnce<AC_Punch>,
    AC_SPL_SetColorMode,
    MakeChoice<AC_PrintMode>,
    MakeChoice<AC_GuaranteePrintDocProp>,
    MakeChoice<AC_Res>,
    MakeChoice<AC_DevmodeBufferCheck>,
    // Print settings: barcode mode, screen, offset unit, mailbox bins, the custom size and graphics disposal.
    AC_BarcodeMode,
    AC_Screen,
    AC_SpecifyOffsetUnit,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    AC_SpecifyMailBoxBin,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    MakeChoice<AC_GraphicDisporsal>,
    // Print settings this class refuses.
    AC_UseSaddleStapler,
    AC_NumOfPunchHoles,
    AC_Folding,
    AC_NIERange,
    AC_ScreenAdjust,
    AC_SintenBoxNumber,
    AC_Qualitytype,
    AC_ImageAutoAdjust,
    AC_VagueAuto,
    AC_AdjustQuality,
    AC_IntentType,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImageFile,
    AC_TextSmoothing,
    AC_GrayH,
    AC_Trapping,
    AC_MTFCorrection,
    AC_LineSmoothing,
    AC_AdjustColorBalance,
    AC_TabPrint,
    // Rules: paper, duplex, staple and output bins.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPPRINTtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_OUTPAPERtoOUTPUTSELECTION,
    CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_OUTPUTSELECTIONtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_STAPLEtoPAPERTYPE,
    CSR_STAPLEtoPAPERTYPEAPS,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_OUTBINtoSTAPLEPOSITION,
    // Rules: punch, offset, barcode and mailbox.
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoCOVER,
    CSR_PAGESAVEtoOFFSETUNIT,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_BARCODEMODEtoTONERSAVE,
    CSR_BARCODEMODEtoUSUZIMI,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_OFFSETCATCHtoCOLLATE,
    CSR_MAILBOX,
    // Rules switched off: saddle stitching, folding, Z-folding, tab printing and other finishing.
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_INPUTBINtoFINISHINGFOLD,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoFINISHINGFOLD,
    CSR_PAPERTYPEtoFOLDING,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_TABPRINTtoINPUTBIN,
    CSR_TABPRINTtoSHINTENBOX,
    CSR_TABPRINTtoPAPERTYPE,
    CSR_TABPRINTtoCOLLATE,
    CSR_TABPRINTtoNUP,
    CSR_TABPRINTtoDUPLEX,
    CSR_TABPRINTtoPAGECOMPOSE,
    CSR_TABPRINTtoCOVER,
    CSR_TABPRINTtoOHPINSERTSHEET,
    CSR_TABPRINTtoSTAPLE,
    CSR_TABPRINTtoPUNCH,
    CSR_TABPRINTtoFOLDING,
    CSR_TABPRINTtoOUTBIN,
    CSR_TABPRINTtoPAPERSIZE,
    CSR_TABPRINTtoMSIORIENT,
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_FOLDINGtoCOVER,
    CSR_STAPLEto3PUNCH,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_TABPRINTtoSADDLESTAPLER_FRONT,
    CSR_TABPRINTtoSADDLESTAPLER_BACK,
    CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET,
    CSR_POLISH,
    CSR_PRINTTYPEtoPRIVATECOLLATE,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    // Device-option converters.
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_Memory>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_8K16K>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakeClass<DEVAC_TrayModuleSelect_Yostra>,
    MakeTrayFallback<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_MailBox>,
    MakeClass<DEVAC_MailBoxBinN>,
    DEVAC_RestrictColorMode,
    DEVAC_BookletTray,
    DEVAC_FoldedPaperTray,
    DEVAC_POLISH,
    DEVAC_PunchHoleStatusToPunchHole,
    // Device-option rules.
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
    DEVCSR_FINISHERtoOPTION_MAILBOX,
    DEVCSR_HDDtoFINISHER,
    DEVCSR_HDDtoMEMORY,
    DEVCSR_TRAYMODULEtoHCS,
};
static_assert(std::size(kMembers) ==
              57 +  // print settings
              22 +  // rules: paper, duplex, staple and output bins
              24 +  // rules: punch, offset, barcode and mailbox
              47 +  // rules switched off
              15 +  // device-option converters
              5);   // device-option rules

// The papers that margins are checked against: width and length in 0.1 mm.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},        {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},        {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},       {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},      {"8.46X12.4", 2150, 3150},
    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},    {"9X11", 2286, 2794},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},     {"11X17", 2794, 4318},     {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3YOU", 1200, 2350}, {"C4", 2290, 3240}, {"C5", 1620, 2290},
    {"COM10", 1048, 2413},     {"DL", 1100, 2200},        {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},
    {"16KAIW", 1950, 2700},    {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},
};

}  // namespace
}  // namespace yostra

CQvDdmYostra::CQvDdmYostra(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                      defaultMargin) {
  AddMembers(*this, yostra::kMembers);
  CQvDdmYostra::CreateIgnoreIDTable();
}

CQvDdmYostra::~CQvDdmYostra() = default;

int CQvDdmYostra::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // A user paper's form is asked with its width and length at -1.
  return CheckPaperMargins(*this, paperName, margins, yostra::kPapers, kMarginsUpTo500, UserPaperEdges::AsGiven, -1);
}

void CQvDdmYostra::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
