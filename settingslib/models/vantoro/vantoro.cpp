// CQvDdmVantoro: registrations, members, paper margins and the ignore-ID table.
#include "settingslib/models/vantoro/vantoro.h"

#include <array>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/vantoro/vantoro_print.h"
#include "settingslib/models/vantoro/vantoro_rules.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro {
namespace {

// The six models differ only in their driver name and model id.
const auto kRegistrations = [] {
  std::array<std::unique_ptr<RegisterModel<CQvDdmVantoro>>, catalogue::kVantoroModelCount> r;
  for (int n = 0; n < catalogue::kVantoroModelCount; ++n)
    r[n] = std::make_unique<RegisterModel<CQvDdmVantoro>>(
        catalogue::VantoroDriverName(n), kKindPrinter, 1005, catalogue::kVantoroFirstModelId + n,
        catalogue::kVantoroMinVersion, 46,
        SupportedWindow{catalogue::kVantoroMinVersion, catalogue::kVantoroVersionEnd});
  return r;
}();

// In construction order, after the CQvDdmTembrol part; a member replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeEveryConditionChoice<AC_SPL_SetDefault>,
    MakeClass<AC_PaperSize>,
    MakeEveryConditionChoice<AC_OutPaperSize>,
    MakeEveryConditionChoice<AC_OutBin>,
    MakeEveryConditionChoice<AC_OutputSelection>,
    MakeEveryConditionChoice<AC_PaperSource>,
    MakeEveryConditionChoice<AC_FrontCoverBin>,
    MakeEveryConditionChoice<AC_BackCoverBin>,
    MakeEveryConditionChoice<AC_InsertSheetInterposerBin>,
    MakeChoice<AC_OffsetCatch>,
    AC_PaperType,
    AC_PaperTypeForAPS,
    AC_PrintType,
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    MakeEveryConditionChoice<AC_PrintMode>,
    AC_Res,
    MakeChoice<AC_NumOfPunchHoles>,
    MakeClass<AC_Folding>,
    AC_DirectionOfFolding,
    AC_EnableZFolding,
    AC_DirectionOfZFolding,
    AC_BarcodeMode,
    MakeEveryConditionChoice<AC_SeparatorSheet>,
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    MakeEveryConditionChoice<AC_OHPInsertSheetBin>,
    AC_NumberInSequence,
    AC_TabPrint,
    AC_TabMarginShiftLength,
    AC_GradationEnhance,
    MakeChoice<AC_EnableMixsizePrint>,
    AC_AlignMixPageOrient,
    AC_BindEdge,
    AC_TextSmoothing,
    AC_LineSmoothing,
    AC_KindOfTab,
    AC_MixPageOrientation,
    AC_SpecifyMailBoxBin,
    AC_IndependentScaling,
    AC_ScalingVertical,
    AC_ScalingHorizontal,
    // Constraint rules.
    CSR_OHPPRINTtoCOPIES,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_OUTPAPERtoOUTPUTSELECTION,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_FOLDINGtoMIXSIZEPRINT,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_TABPRINTtoINPUTBIN,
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
    CSR_TABPRINTtoPAPERSIZE,
    CSR_TABPRINTtoMSIORIENT,
    CSR_TABPRINTtoFINISHING_FOLD,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE,
    CSR_FOLDINGtoCOVER,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_DIRECTION_OF_ZFOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_FINISHING_FOLDtoOHPINSERTSHEET,
    CSR_Z_FOLDtoOHPINSERTSHEET,
    CSR_TABPRINTtoFINISHING_FOLD_FRONT,
    CSR_TABPRINTtoFINISHING_FOLD_BACK,
    CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_FOLDINGtoZ_FOLDING,
    CSR_FINISHING_FOLDtoZ_FOLDING,
    CSR_Z_FOLDINGtoPAPERTYPE,
    CSR_Z_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoZ_FOLDING,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_POLISH,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_FRONTCOVERTRAYtoPUNCHPOSITION,
    CSR_BACKCOVERTRAYtoPUNCHPOSITION,
    CSR_INSERTSHEETTRAYtoPUNCHPOSITION,
    CSR_MAILBOX,
    // Device-option converters.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_POLISH>,
    MakeClass<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_FoldedPaperTray>,
    MakeClass<DEVAC_MailBox>,
    MakeClass<DEVAC_MailBoxBinN>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_FuserTray>,
    // Device-option rules.
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_FINISHERtoOPTION_MAILBOX,
};
static_assert(std::size(kMembers) == 44 + 92 + 10 + 3);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},        {"A3", 2970, 4200},         {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},        {"B4", 2570, 3640},         {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"SRA3", 3200, 4500},      {"A4Cover", 2230, 2970},    {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},       {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667},  {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150}, {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},     {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},      {"10X11", 2540, 2794},     {"11X15", 2794, 3810},      {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},     {"12.6X19.2", 3200, 4880}, {"13X18", 3302, 4572},      {"13X19", 3302, 4826},
    {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3", 1200, 2350},
    {"JENVKAKU2", 2400, 3320}, {"C4", 2290, 3240},        {"C5", 1620, 2290},         {"16KAI", 1940, 2670},
    {"16KAIW", 1950, 2700},    {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},
};

}  // namespace
}  // namespace vantoro

using namespace vantoro;

CQvDdmVantoro::CQvDdmVantoro(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrol(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmVantoro::CreateIgnoreIDTable();
}

CQvDdmVantoro::~CQvDdmVantoro() = default;

int CQvDdmVantoro::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmVantoro::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
