// CQvDdmQuorvel: registrations, members, user-defined paper, paper margins and the ignore-ID table.
#include "settingslib/models/quorvel/quorvel.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/quorvel_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/quorvel/quorvel_device.h"
#include "settingslib/models/quorvel/quorvel_print.h"
#include "settingslib/models/quorvel/quorvel_records.h"
#include "settingslib/models/quorvel/quorvel_rules.h"
#include "settingslib/rules/model_kit.h"

namespace quorvel {
namespace {

using catalogue::kQuorvelMinVersion;
using catalogue::kQuorvelVersionEnd;
using catalogue::QuorvelDriverName;

// The three drivers, in this order; only the model id differs.
const RegisterModel<CQvDdmQuorvel> kDriver1{QuorvelDriverName(0), kKindPrinter, 1040, 1540, kQuorvelMinVersion, 46,
                                            kQuorvelVersionEnd};
const RegisterModel<CQvDdmQuorvel> kDriver2{QuorvelDriverName(1), kKindPrinter, 1040, 1541, kQuorvelMinVersion, 46,
                                            kQuorvelVersionEnd};
const RegisterModel<CQvDdmQuorvel> kDriver3{QuorvelDriverName(2), kKindPrinter, 1040, 1542, kQuorvelMinVersion, 46,
                                            kQuorvelVersionEnd};

// In construction order; a member named like an inherited converter replaces it.
constexpr MemberSpec kMembers[] = {
    // Print settings, first part.
    AC_SPL_SetDefault,
    MakeClass<AC_PaperSize>,
    MakeClass<AC_OutPaperSize>,
    MakeClass<common::AC_FitToOutPaperNineUpTargetsFirst>,
    MakeClass<common::AC_NupNineUpTargetsFirst>,
    MakeClass<AC_OutBin>,
    AC_PaperSource,
    AC_Copies,
    AC_OffsetCatch,
    AC_PosterDivision,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    MakeTable<AC_PrintType>,
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    AC_VagueAuto,
    MakeTable<AC_PrintMode>,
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
    MakeClass<common::AC_AdjustColorLowBlack>,
    MakeClass<common::AC_AdjustColorMidBlack>,
    MakeClass<common::AC_AdjustColorHighBlack>,
    AC_TextGrayGuarantee,
    AC_TextColorToBlack,
    AC_GraphGrayGuarantee,
    AC_GraphColorToBlack,
    AC_GraphicDisporsal,
    AC_Res,
    AC_TonerSave,
    AC_ColorToBlack,
    AC_TTBitmap,
    AC_FormMake,
    // Print settings, second part.
    AC_TopCover,
    AC_BackCover,
    AC_InsertSheetInterposer,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    MakeClass<AC_UseSaddleStapler>,
    AC_EnableZFolding,
    AC_EnableMixsizePrint,
    MakeClass<AC_OutputSelection>,
    AC_NumOfPunchHoles,
    AC_KindOfTab,
    MakeChoice<AC_Folding>,
    AC_DirectionOfZFolding,
    AC_DirectionOfFolding,
    AC_PaperTypeForAPS,
    AC_DevmodeBufferCheck,
    AC_PrintToCover,
    AC_SwitchDuplexInJob,
    AC_BarcodeMode,
    AC_DashedLineCycle,
    AC_TabPrint,
    AC_SeparatorSheet,
    AC_ScreenAdjust,
    AC_PaperColorAPS,
    AC_TabMarginShiftLength,
    AC_Collate,
    AC_DepartmentSort,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    AC_NumberInSequence,
    AC_Trimming,
    MakeClass<AC_TrimmingSize>,
    AC_SquareFold,
    AC_SquareFoldStrength,
    AC_Creep,
    AC_CreepPapertype,
    AC_CreepSize,
    AC_CreepMarginSize,
    AC_SpecifyMargins,
    AC_DisplayOversizePaper,
    AC_DisplayWarning,
    AC_OHPInsertSeet,
    AC_ColorUDPrint,
    AC_AlignMixPageOrient,
    AC_BindEdge,
    AC_IndependentScaling,
    AC_ScalingVertical,
    AC_ScalingHorizontal,
    AC_ClipCoordinate,
    AC_FaceUpDown,
    AC_PseudoAlphablend,
    AC_PreviewDevice,
    AC_AdjustLineWeight,
    AC_FoldFirmly,
    AC_Crease,
    AC_CreaseOrientation,
    AC_DirectionZCrease,
    AC_PaperMargin,
    // Device-option converters.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_8K16K>,
    MakeClass<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_HCS>,
    MakeClass<DEVAC_INTERPOSER>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_FoldedPaperTray>,
    MakeClass<DEVAC_TRIMMER_SQUAREFOLD>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    MakeClass<DEVAC_FOLDFIRMLY>,
    MakeClass<DEVAC_CREASE>,
    MakeClass<DEVAC_CREASEORIENTATION>,
    MakeClass<DEVAC_DIRECTIONZCREASE>,
    // Device-option rules.
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
    DEVCSR_FINISHERtoOPTION_FOLDEDPAPERTRAY,
    DEVCSR_FINISHERtoHCS,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_TRIMMER_SQUAREFOLDtoBOOKLETTRAY,
    DEVCSR_FINISHERtoOPTION_TWOSIDEDTRIMMER,
    DEVCSR_JobOwnerName,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    // Rules on print types, forms, copies and the trays by paper size.
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoCOPIES,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_PRINTTYPEtoDOCUMENTNAME,
    CSR_CREATEFORM_FORMOVERLAY,
    CSR_BARCODEMODEtoSHINTENBOX,
    CSR_KNOWLEDGE_BOXtoBOX_NO,
    CSR_PRINTTYPEtoPAGECOMPOSETYPE,
    CSR_JOBTYPEtoTABPRINT,
    CSR_PRINTTYPEtoNUP,
    CSR_COPIEStoOHPINSERTSHEET,
    CSR_FOLDINGtoCOLLATE,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoOUTPAPER,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    // Rules on folding, staple and punch by tray, OHP sheets and booklets.
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoSEPARATORSHEET,
    CSR_FINISHING_FOLDtoCOVERSHEET,
    CSR_FOLDINGtoCOVER,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_FRONTCOVERTRAYtoPUNCHPOSITION,
    CSR_BACKCOVERTRAYtoPUNCHPOSITION,
    CSR_INSERTSHEETTRAYtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_FINISHING_FOLDtoOHPINSERTSHEET,
    CSR_Z_FOLDtoOHPINSERTSHEET,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    // Rules on tab folding, duplex and staple position by paper size.
    CSR_TABPRINTtoFINISHING_FOLD_FRONT,
    CSR_TABPRINTtoFINISHING_FOLD_BACK,
    CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET,
    CSR_PAPERSIZE_OUTPAPERtoDUPLEX,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_STAPLEtoPAGECOMPOSETYPE,
    CSR_FOLDINGtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    // Rules on punch positions and mixed finishing.
    CSR_PUNCH_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE,
    CSR_STAPLEtoPAPERTYPE,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_PUNCHPOSITIONtoPAPERTYPE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPLE_PUNCH,
    // Rules on output, margins, resolution and offset.
    CSR_STAPLEto3PUNCH,
    CSR_PAGECOMPOSETYPEtoFOLDING,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_STAPLE_PUNCH_FOLD_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_OUTBINtoOUTPAPER,
    CSR_OUTBINtoPAPERTYPE,
    CSR_STAPLEtoOUTPUTSELECTION,
    CSR_PUNCHtoOUTPUTSELECTION,
    CSR_FOLDINGtoOUTBIN,
    CSR_OUTPUTSELECTIONtoMIXPRINT,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_BINDINGMARGINtoNUP_DUPLEX_ORIENTATION,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_BINDINGMARGINtoADJUSTPRINTPOSITION,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_BINDINGMARGINtoMIXPRINT,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_OFFSETUNITtoCOVER,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_PAGESAVEtoOFFSETUNIT,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_FOLDINGtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    // Rules on tab printing.
    CSR_TABPRINTtoPAPERSIZE,
    CSR_TABPRINTtoINPUTBIN,
    CSR_TABPRINTtoCOVER,
    CSR_TABPRINTtoPAPERTYPE,
    CSR_TABPRINTtoMSIORIENT,
    CSR_TABPRINTtoNUP,
    CSR_TABPRINTtoDUPLEX,
    CSR_TABPRINTtoPAGECOMPOSE,
    CSR_TABPRINTtoOHPINSERTSHEET,
    CSR_TABPRINTtoSTAPLE,
    CSR_TABPRINTtoPUNCH,
    CSR_TABPRINTtoCOLLATE,
    CSR_TABPRINTtoFOLDING,
    CSR_TABPRINTtoFINISHING_FOLD,
    // Rules on N-up, forms and mixed sizes.
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_MIXSIZEPRINTtoNUPNUMBER,
    CSR_MIXSIZEtoPAGECOMPOSETYPE,
    // Rules on Z-folding, its direction, trimming and the square fold.
    CSR_ENABLEZFOLDtoFOLDING,
    CSR_ENABLEZFOLDtoPAPERSOURCE,
    CSR_ENABLEZFOLDtoOHP,
    CSR_ENABLEZFOLDtoPAPERTYPE,
    CSR_ENABLEZFOLDtoAPSPAPERTYPE,
    CSR_ENABLEZFOLDtoBOOKLETFINISH,
    CSR_ZFOLDtoSTAPLE,
    CSR_ZFOLDtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE,
    CSR_FOLDINGtoBOOKLETTRIM,
    CSR_FOLDINGtoSQUAREFOLD,
    // Rules on face up and face down.
    CSR_PAPERSIZE_OUTPAPERtoFACEUPDOWN,
    CSR_FACEUPDOWNtoPAPERTYPE,
    CSR_FACEUPDOWNtoSTAPLE,
    CSR_FACEUPDOWNtoPUNCH,
    CSR_FACEUPDOWNtoFOLDING,
    CSR_FACEUPDOWNtoENABLE_Z_FOLDING,
    // Rules on OHP sheets by face, line weight and creasing.
    CSR_FACEUPDOWNtoOHPINSERTSHEET,
    CSR_ADJUSTLINEWEIGHTtoIMAGEENHANCEMENT,
    CSR_CREASEtoPAPERSIZE,
    CSR_CREASEtoOUTBIN,
    CSR_FOLDINGtoFOLDFIRMLY,
    CSR_CREASEtoMIXSIZE_PRINT,
    CSR_PAGECOMPOSETYPEtoCREASE,
    CSR_CREASEtoSTAPLEPOSITION,
    CSR_CREASEtoPUNCHPOSITION,
    CSR_CREASEtoOHPINSERTSHEET,
    CSR_CREASEtoFOLDING,
    CSR_CREASEtoZFOLDHALFSHEET,
    CSR_CREASEtoPAPERTYPE,
    CSR_CREASEtoCREASEORIENTATION,
    CSR_CREASEORIENTATIONtoMSIORIENT,
};
static_assert(std::size(kMembers) == 102 + 15 + 8 + 155);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},         {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},         {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"SRA3", 3200, 4500},       {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},       {"5.5X8.5", 1397, 2159},    {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150}, {"8.5X11", 2159, 2794},     {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},      {"10X11", 2540, 2794},      {"11X15", 2794, 3810},     {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},     {"12.6X19.2", 3200, 4880},  {"13X18", 3302, 4572},     {"13X19", 3302, 4826},
    {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000}, {"TokuA3", 3100, 4320}, {"TokuA4", 2260, 3100},
    {"16KAI", 1940, 2670},     {"16KAIW", 1950, 2700},     {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},
};
static_assert(std::size(kPapers) == 36);

// User-defined paper: long edge 148.0 to 660.4 mm, short edge 100.0 to 330.2 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1480, 6604, 1000, 3302};
constexpr LONG kFormInch[4] = {583, 2600, 394, 1300};

}  // namespace
}  // namespace quorvel

using namespace quorvel;

CQvDdmQuorvel::CQvDdmQuorvel(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kDevicePasswords);
  CQvDdmQuorvel::CreateIgnoreIDTable();
}

CQvDdmQuorvel::~CQvDdmQuorvel() = default;

int CQvDdmQuorvel::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmQuorvel::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmQuorvel::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmQuorvel::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

int CQvDdmQuorvel::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmQuorvel::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
