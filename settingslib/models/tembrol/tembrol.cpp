// CQvDdmTembrol: registration, members, paper margins, the user-paper index, the ignore-ID table and the
// derived facts.
#include "settingslib/models/tembrol/tembrol.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/tembrol/tembrol_rules.h"
#include "settingslib/rules/common_layout.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace tembrol {
namespace {

const RegisterModel<CQvDdmTembrol> kRegistration{catalogue::TembrolDriverName(), 100, 1001, 1272,
                                                 catalogue::kTembrolMinVersion, 46, catalogue::kTembrolVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeWordFirstChoiceAskingOnce<AC_SPL_SetDefault>,
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    MakeConditionFirstChoice<AC_OutBin>,
    AC_PaperSource,
    AC_OffsetCatch,
    AC_PosterDivision,
    AC_PaperType,
    AC_PrintType,
    MakeClass<AC_SintenBoxNumber>,
    AC_MixPageOrientation,
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    AC_SPL_SetColorMode,
    MakeChoice<AC_PrintMode>,
    AC_Qualitytype,
    AC_ImageAutoAdjust,
    AC_GraphicDisporsal,
    AC_Res,
    AC_TTBitmap,
    AC_TopCover,
    AC_BackCover,
    AC_InsertSheetInterposer,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    MakeClass<AC_UseSaddleStapler>,
    MakeClass<AC_OutputSelection>,
    MakeChoice<AC_NumOfPunchHoles>,
    MakeClass<AC_Folding>,
    AC_PaperTypeForAPS,
    AC_PrintToCover,
    AC_NIERange,
    AC_SwitchDuplexInJob,
    AC_BarcodeMode,
    AC_DashedLineCycle,
    AC_SeparatorSheet,
    AC_ScreenAdjust,
    AC_PaperColorAPS,
    AC_GuaranteePrintDocProp,
    AC_Copies,
    MakeClass<common::AC_FitToOutPaperNineUpTargetsFirst>,
    MakeClass<common::AC_NupNineUpTargetsFirst>,
    AC_AdjustQuality,
    AC_TonerSave,
    AC_FormMake,
    AC_PaperMargin,
    AC_Collate,
    AC_DepartmentSort,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    AC_SpecifyScreen,
    AC_ColorUDPrint,
    AC_SpecifyMargins,
    AC_DisplayOversizePaper,
    AC_UseDmColor,
    AC_DisplayWarning,
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    // Constraint rules.
    CSR_PRINTTYPEtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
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
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_MIXSIZEPRINTtoOUTPAPER,
    CSR_MIXSIZEPRINTtoNUPNUMBER,
    CSR_FOLDINGtoMIXSIZEPRINT,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_FINISHING_FOLDtoPAGECOMPOSETYPE,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_FINISHING_FOLDtoCOVERSHEET,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_FOLDINGtoSEPARATORSHEET,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoCOVER,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_FOLDINGtoCOLLATE,
    CSR_FINISHERtoMIXSTAPLE,
    CSR_STAPLEto3PUNCH,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_OFFSETUNITtoCOVER,
    CSR_PAGESAVEtoOFFSETUNIT,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_COLORMODEtoICMMODE,
    CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI,
    CSR_UNIVERSALEMPHASISPRINTtoSTAMP,
    CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER,
    CSR_CREATEFORM_FORMOVERLAY,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoBOXNUMBER,
    CSR_PRINTTYPEtoDOCUMENTNAME,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_BARCODEMODEtoSHINTENBOX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_FORMDIRECTORY_REGFORMNAME,
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_8K16K>,
    MakeClass<DEVAC_RestrictColorMode>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_EXIT2TRAY>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_EXIT2toFINISHER,
    DEVCSR_JobOwnerName,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
};
static_assert(std::size(kMembers) == 165);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},      {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},      {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"A4Cover", 2230, 2970}, {"4X6", 1016, 1524},       {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},    {"8.46X12.4", 2150, 3150},
    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},  {"8.5X14", 2159, 3556},    {"9X11", 2286, 2794},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},   {"11X17", 2794, 4318},     {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240}, {"C5", 1620, 2290},
    {"COM10", 1048, 2413},     {"DL", 1100, 2200},      {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},
    {"16KAIW", 1950, 2700},    {"8KAI", 2670, 3880},    {"8KAIW", 2700, 3900},
};

}  // namespace

void SheetInPortrait(const CAttrSet* set, int* result) {
  const LONG pages = GetAttrInt(set, 295);
  const bool portrait = GetAttrInt(set, 7) == words::kPortrait;
  if (!result) return;
  if (pages == 1 || pages == 4 || pages == 9 || pages == 16)
    *result = portrait ? 1 : 0;
  else if (pages == 2 || pages == 8 || pages == 32)
    *result = portrait ? 0 : 1;
}
}  // namespace tembrol

using namespace tembrol;

CQvDdmTembrol::CQvDdmTembrol(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kPasswords);
  CQvDdmTembrol::CreateIgnoreIDTable();
}

CQvDdmTembrol::~CQvDdmTembrol() = default;

int CQvDdmTembrol::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

int CQvDdmTembrol::GetUserFormIndex(LONG code) { return UserFormIndexNone(code); }

void CQvDdmTembrol::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                               int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  SheetInPortrait(set, result);
  return 1;
}

int CQvDdmTembrol::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  return EvaluateFact(std::move(scratch), set, kStaplePositionFact);
}

int CQvDdmTembrol::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  return EvaluateFact(std::move(scratch), set, kStaplePositionFactA);
}

int CQvDdmTembrol::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                   int, int) {
  return EvaluateFact(std::move(scratch), set, kPunchPositionFact);
}

int CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                              int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return rule_hooks::CoversAwayFromTray5(set);
}
