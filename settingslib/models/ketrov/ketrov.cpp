// CQvDdmKetrov: members, paper margins and the ignore-ID table.
#include "settingslib/models/ketrov/ketrov.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/ketrov_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ketrov/ketrov_finishing_rules.h"
#include "settingslib/models/ketrov/ketrov_print.h"
#include "settingslib/models/ketrov/ketrov_records.h"
#include "settingslib/models/ketrov/ketrov_rules.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/model_kit.h"

namespace ketrov {
namespace {

// One row per model, the model ids in registration order.
constexpr DWORD kMin = catalogue::kKetrovMinVersion, kEnd = catalogue::kKetrovFamilyVersionEnd;
const RegisterModel<CQvDdmKetrov> kRegistrations[] = {
    {catalogue::KetrovDriverName(0), kKindPrinter, 1019, 1359, kMin, 46, kEnd},
    {catalogue::KetrovDriverName(1), kKindPrinter, 1019, 1360, kMin, 46, kEnd},
    {catalogue::KetrovDriverName(2), kKindPrinter, 1019, 1361, kMin, 46, kEnd},
    {catalogue::KetrovDriverName(3), kKindPrinter, 1019, 1362, kMin, 46, kEnd},
    {catalogue::KetrovDriverName(4), kKindPrinter, 1019, 1363, kMin, 46, kEnd},
    {catalogue::KetrovDriverName(5), kKindPrinter, 1019, 1364, kMin, 46, kEnd},
    {catalogue::KetrovDriverName(6), kKindPrinter, 1019, 1365, kMin, 46, kEnd},
    {catalogue::KetrovDriverName(7), kKindPrinter, 1019, 1366, kMin, 46, kEnd},
    {catalogue::KetrovDriverName(8), kKindPrinter, 1019, 1367, kMin, 46, kEnd},
    {catalogue::KetrovDriverName(9), kKindPrinter, 1019, 1368, kMin, 46, kEnd},
    {catalogue::KetrovDriverName(10), kKindPrinter, 1019, 1369, kMin, 46, kEnd},
    {catalogue::KetrovDriverName(11), kKindPrinter, 1019, 1370, kMin, 46, kEnd},
};
static_assert(std::size(kRegistrations) == catalogue::kKetrovModels);

// In construction order; a member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings: defaults, paper, output and trays.
    MakeWordFirstChoiceAskingOnce<AC_SPL_SetDefault>,
    MakeClass<AC_PaperSize>,
    MakeClass<AC_PaperSize2>,
    MakeWordFirstChoiceAskingOnce<AC_OutPaperSize>,
    MakeWordFirstChoiceAskingOnce<AC_OutBin>,
    MakeClass<AC_OutputSelection>,
    AC_PaperSource,
    AC_OffsetCatch,
    AC_PosterDivision,
    MakeWordFirstChoiceAskingOnce<AC_PaperType>,
    common::AC_OHPInsertSeet,
    common::AC_OHPInsertSheet,
    common::AC_OHPInsertSeetType,
    common::AC_OHPInsertSheetType,
    AC_OHPInsertSheetBin,
    // Print type, colour, quality, resolution, finishing, covers and inserts.
    AC_BarcodeMode,
    AC_PrintType,
    MakeClass<AC_SintenBoxNumber>,
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    MakeClass<AC_SPL_SetColorMode>,
    AC_PrintMode,
    AC_Qualitytype,
    AC_ImageAutoAdjust,
    AC_GraphicDisporsal,
    AC_Res,
    AC_GuaranteePrintDocProp,
    AC_TTBitmap,
    AC_TopCover,
    AC_BackCover,
    AC_InsertSheetInterposer,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    AC_UseSaddleStapler,
    AC_DirectionOfFolding,
    AC_EnableZFolding,
    AC_DirectionOfZFolding,
    AC_NumOfPunchHoles,
    AC_Folding,
    AC_PaperTypeForAPS,
    AC_PrintToCover,
    AC_NIERange,
    AC_SwitchDuplexInJob,
    AC_DashedLineCycle,
    AC_SeparatorSheet,
    AC_ScreenAdjust,
    AC_PaperColorAPS,
    // Copies, layout, scaling and colour.
    AC_Copies,
    AC_SpecifyOffsetUnit,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    AC_SpecifyScreen,
    AC_GradationEnhance,
    MakeClass<common::AC_FitToOutPaperNineUpTargetsFirst>,
    MakeClass<common::AC_NupNineUpTargetsFirst>,
    AC_AdjustQuality,
    AC_TonerSave,
    AC_FormMake,
    AC_PaperMargin,
    AC_Collate,
    AC_DepartmentSort,
    AC_ColorUDPrint,
    AC_SpecifyMargins,
    AC_DisplayOversizePaper,
    AC_UseDmColor,
    AC_DisplayWarning,
    AC_AdjusutSharpness,
    AC_EnableMixsizePrint,
    AC_AlignMixPageOrient,
    AC_BindEdge,
    AC_IndependentScaling,
    AC_ScalingVertical,
    AC_ScalingHorizontal,
    AC_ClipCoordinate,
    AC_PseudoAlphablend,
    AC_DualColorHue,
    AC_DualColorMode,
    AC_PreviewDevice,
    // Constraint rules: print type, output selection, paper sizes and trays.
    CSR_PRINTTYPEtoCOPIES,
    CSR_OHPPRINTtoCOPIES,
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
    // Constraint rules: staple and punch positions, folding, mixed-size finishing, page composition.
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_PAPERSIZEtoDISPLAYOVERSIZE,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT,
    CSR_MIXSIZEPRINTtoOUTPAPER,
    CSR_MIXSIZEPRINTtoNUPNUMBER,
    CSR_FOLDINGtoMIXSIZEPRINT,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_FINISHING_FOLDtoPAGECOMPOSETYPE,
    CSR_DUPLEXtoPAPERTYPE,
    // Constraint rules: booklets, saddle stitching, folding against paper type, binding margin.
    CSR_BOOKLETtoCOVERSHEET,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_FINISHING_FOLDtoCOVERSHEET,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    // Constraint rules: separator sheets, folding, punching and stapling against trays, bins and paper types.
    CSR_COLLATEtoSEPARATORSHEET,
    CSR_FOLDINGtoSEPARATORSHEET,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_FOLDINGtoCOVER,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_FOLDINGtoCOLLATE,
    CSR_FINISHERtoMIXSTAPLE,
    CSR_STAPLEto3PUNCH,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    // Constraint rules: OHP interleaving sheets.
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_FINISHING_FOLDtoOHPINSERTSHEET,
    // Constraint rules: covers, offset, resolution, colour, emphasis print, punch trays, forms and print type.
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_OFFSETUNITtoCOVER,
    CSR_PAGESAVEtoOFFSETUNIT,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_DUALCOLORtoBARCODE,
    CSR_COLORMODEtoICMMODE,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI,
    CSR_UNIVERSALEMPHASISPRINTtoSTAMP,
    CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_FRONTCOVERTRAYtoPUNCHPOSITION,
    CSR_BACKCOVERTRAYtoPUNCHPOSITION,
    CSR_INSERTSHEETTRAYtoPUNCHPOSITION,
    CSR_CREATEFORM_FORMOVERLAY,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoBOXNUMBER,
    CSR_PRINTTYPEtoDOCUMENTNAME,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_BARCODEMODEtoSHINTENBOX,
    CSR_FORMDIRECTORY_REGFORMNAME,
    // Constraint rules: mixed-size finishing and Z-folding.
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_Z_FOLDINGtoPAPERTYPE,
    CSR_Z_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoZ_FOLDING,
    CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE,
    CSR_DIRECTION_OF_ZFOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_FINISHING_FOLDtoZ_FOLDING,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_Z_FOLDtoOHPINSERTSHEET,
    CSR_FOLDINGtoZ_FOLDING,
    CSR_BARCODEMODEtoTONERSAVE,
    // Device converters.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_8K16K>,
    MakeClass<DEVAC_LongPaperSupport>,
    MakeClass<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_RestrictColorMode>,
    MakeClass<DEVAC_EXIT2TRAY>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_FoldedPaperTray>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_FinisherA>,
    MakeClass<DEVAC_SIDETRAY>,
    // Device rules.
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_EXIT2toFINISHER,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_JobOwnerName,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
};
static_assert(std::size(kMembers) == 228);

// The papers that margins are checked against, in the order their names are compared.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},           {"A2", 4200, 5940},        {"A3", 2970, 4200},         {"A4", 2100, 2970},
    {"A5", 1480, 2100},           {"A6", 1050, 1480},        {"B4", 2570, 3640},         {"B5", 1820, 2570},
    {"B6", 1280, 1820},           {"SRA3", 3200, 4500},      {"A4Cover", 2230, 2970},    {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},          {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667},  {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150},    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},     {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},         {"10X11", 2540, 2794},     {"11X15", 2794, 3810},      {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},        {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVCHOU3", 1200, 2350},    {"C4", 2290, 3240},        {"C5", 1620, 2290},         {"COM10", 1048, 2413},
    {"DL", 1100, 2200},           {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},      {"16KAIW", 1950, 2700},
    {"8KAI", 2670, 3880},         {"8KAIW", 2700, 3900},     {"JENVKAKU20", 2290, 3240}, {"JENVKAKU2", 2400, 3320},
    {"JENVKAKU6", 1620, 2290},    {"JENVCHOU3YOU", 1200, 2350}, {"JENVCHOU4", 900, 2050},
    {"You2", 1140, 1620},         {"You3", 980, 1480},       {"You4", 1050, 2350},       {"Long", 2100, 9000},
    {"LongA", 2970, 9000},        {"LongB", 2970, 12000},
};
static_assert(std::size(kPapers) == 48);

// User-paper edges {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch, without and
// with long-paper support.
constexpr LONG kFormMm[4] = {980, 4830, 890, 3200};
constexpr LONG kFormMmLong[4] = {980, 12000, 890, 3200};
constexpr LONG kFormInch[4] = {386, 1902, 350, 1260};
constexpr LONG kFormInchLong[4] = {386, 4724, 350, 1260};

// The long-paper option, read in the operation's scope once the driver data is made.
UserFormLimits FormLimits(CDrvQvBase& o) {
  int longPaper = 0;
  o.CreatePDInfo();
  if (!o.GetData(&longPaper, kLongPaper)) longPaper = 0;
  return longPaper ? UserFormLimits{kFormMmLong, kFormInchLong} : UserFormLimits{kFormMm, kFormInch};
}

}  // namespace
}  // namespace ketrov

using namespace ketrov;

CQvDdmKetrov::CQvDdmKetrov(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kKetrovPasswords);
  CQvDdmKetrov::CreateIgnoreIDTable();
}

CQvDdmKetrov::~CQvDdmKetrov() = default;

int CQvDdmKetrov::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

int CQvDdmKetrov::GetUserFormIndex(LONG code) { return UserFormIndexNone(code); }

void CQvDdmKetrov::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {static_cast<LONG>(kIgnored), -1};
}

int CQvDdmKetrov::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmKetrov::SetForm()", owner_, logFlags_);
  scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmKetrov::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmKetrov::SetForm_HJVer6()", FormLimits, length,
                              width, name, unit, sharing);
}

int CQvDdmKetrov::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmKetrov::GetJobOwner()", mode, name);
}

int CQvDdmKetrov::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmKetrov::SetJobOwner()", mode, name);
}

void CQvDdmKetrov::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmKetrov::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, kPaperCodes, kCustomPaperCode, 0x10000, UnmappedPaper::Low16,
                      UnreadableFlags::FromZero, FlagHookReads::PaperAgain);
}
