// CQvDdmQuintar: registrations, members, paper margins and the ignore-ID table.
#include "settingslib/models/quintar/quintar.h"

#include <array>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/quintar_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/quintar/quintar_device.h"
#include "settingslib/models/quintar/quintar_print.h"
#include "settingslib/models/quintar/quintar_rules.h"
#include "settingslib/rules/model_kit.h"

namespace quintar {
namespace {

// The three models differ only in their driver name and model id; the perfect binder's generation registers
// the same names from its own version on.
const auto kRegistrations = [] {
  // Each registration lives on the heap and is owned by this array. As kRegistrations has static
  // storage, the registrations are made while the program or library initialises and last until
  // its static objects are destroyed, so no model object has to exist first.
  std::array<std::unique_ptr<RegisterModel<CQvDdmQuintar>>, catalogue::kQuintarModelCount> r;
  // The index n picks the driver name and is also the offset of the model id: n = 0 gives the
  // first name with kQuintarFirstModelId, n = 2 the third name with that id plus 2. The names in
  // the catalogue must therefore stay in the order of the ids, or a driver would be registered
  // under another model's id. The minimum version is passed twice, once by itself and once as the
  // start of the supported window, and both must change together.
  for (int n = 0; n < catalogue::kQuintarModelCount; ++n)
    r[n] = std::make_unique<RegisterModel<CQvDdmQuintar>>(
        catalogue::QuintarDriverName(n), kKindPrinter, 1014, catalogue::kQuintarFirstModelId + n,
        catalogue::kQuintarMinVersion, 46,
        SupportedWindow{catalogue::kQuintarMinVersion, catalogue::kQuintarVersionEnd});
  return r;
}();

// In construction order, after the CQvDdmVantoro part; a member replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Print settings: papers, trays, output, print type and mode, colour balance.
    AC_SPL_SetDefault,
    MakeClass<AC_PaperSize>,
    AC_OutPaperSize,
    MakeEveryConditionChoice<AC_PaperSource>,
    MakeEveryConditionChoice<AC_FrontCoverBin>,
    MakeEveryConditionChoice<AC_BackCoverBin>,
    MakeEveryConditionChoice<AC_InsertSheetInterposerBin>,
    MakeEveryConditionChoice<AC_OHPInsertSheetBin>,
    MakeEveryConditionChoice<AC_SeparatorSheet>,
    AC_PaperType,
    MakeEveryConditionChoice<AC_PaperTypeForAPS>,
    MakeEveryConditionChoice<AC_OutBin>,
    MakeClass<AC_OutputSelection>,
    AC_OffsetCatch,
    MakeChoice<AC_PrintType>,
    MakeChoice<AC_PrintMode>,
    AC_BarcodeMode,
    AC_ScreenAdjust,
    AC_AdjustColorBalance,
    MakeClass<AC_AdjustColorLow>,
    MakeClass<AC_AdjustColorMid>,
    MakeClass<AC_AdjustColorHigh>,
    MakeClass<AC_SintenBoxNumber>,
    // Trimming, square fold, creep, clipping, face-up output and alpha blending.
    MakeChoice<AC_Trimming>,
    MakeClass<AC_TrimmingSize>,
    MakeChoice<AC_SquareFold>,
    MakeChoice<AC_SquareFoldStrength>,
    AC_Creep,
    AC_CreepPapertype,
    AC_CreepSize,
    AC_CreepMarginSize,
    AC_ClipCoordinate,
    AC_FaceUpDown,
    AC_PseudoAlphablend,
    // Keywords withdrawn.
    AC_SPL_SetColorMode,
    AC_VagueAuto,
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
    AC_NIERange,
    AC_SpecifyScreen,
    AC_UseDmColor,
    AC_SpecifyMailBoxBin,
    AC_GradationEnhance,
    AC_TextSmoothing,
    AC_LineSmoothing,
    // Constraint rules.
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
    CSR_DUPLEXtoPAPERTYPE,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_TABPRINTtoINPUTBIN,
    CSR_TABPRINTtoPAPERTYPE,
    CSR_TABPRINTtoPAGECOMPOSE,
    CSR_HCStoINTERPOSERtoSEPARETOR,
    CSR_HCStoMIXSIZE_PRINT,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE,
    CSR_HCStoINTERPOSERtoFRONTCOVER,
    CSR_HCStoINTERPOSERtoBACKCOVER,
    CSR_HCStoINTERPOSERtoINSERTSHEET,
    CSR_STAPLEEDGEtoFACEUPDOWNOUTPUT,
    CSR_PUNCHEDGEtoFACEUPDOWNOUTPUT,
    CSR_FOLDINGtoFACEUPDOWNOUTPUT,
    CSR_FINISHING_FOLDtoFACEUPDOWNOUTPUT,
    CSR_ENABLE_Z_FOLDINGtoFACEUPDOWNOUTPUT,
    CSR_PAPERSIZE_OUTPAPERtoFACEUPDOWN,
    CSR_FACEUPDOWNtoPAPERTYPE,
    CSR_FACEUPDOWNtoOHPINSERTSHEET,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_STAPLEto3PUNCH,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_Z_FOLDINGtoPAPERTYPE,
    CSR_Z_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoZ_FOLDING,
    CSR_FOLDINGtoTRIMMER_SQUARE_FOLD,
    CSR_FINISHING_FOLDtoTRIMMER_SQUARE_FOLD,
    CSR_TRIMMINGtoINPUTBIN,
    CSR_OUTPAPERtoTRIMMINGSIZE,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_FRONTCOVERTRAYtoPUNCHPOSITION,
    CSR_BACKCOVERTRAYtoPUNCHPOSITION,
    CSR_INSERTSHEETTRAYtoPUNCHPOSITION,
    CSR_COLORMODEtoICMMODE,
    CSR_POLISH,
    CSR_MAILBOX,
    // Device-option converters.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_HCS>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_FoldedPaperTray>,
    MakeClass<DEVAC_TRIMMER_SQUAREFOLD>,
    DEVAC_RestrictColorMode,
    DEVAC_POLISH,
    DEVAC_MailBox,
    DEVAC_MailBoxBinN,
    DEVAC_FuserTray,
    // Device-option rules.
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
    DEVCSR_FINISHERtoOPTION_FOLDEDPAPERTRAY,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_FINISHERtoHCS,
    DEVCSR_TRIMMER_SQUAREFOLDtoBOOKLETTRAY,
    DEVCSR_FINISHERtoOPTION_MAILBOX,
};
// The four terms are the groups of the table: 55 print-setting members with the withdrawn
// keywords, 69 constraint rules, 13 device-option converters and 6 device-option rules, 143 in
// all. Adding or removing a member means changing its group's term, otherwise the build stops.
// Only the total is checked, so a swapped order or one member exchanged for another passes
// unnoticed.
static_assert(std::size(kMembers) == 55 + 69 + 13 + 6);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},        {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},        {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"SRA3", 3200, 4500},      {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},       {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150}, {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},      {"10X11", 2540, 2794},     {"11X15", 2794, 3810},     {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},     {"12.6X19.2", 3200, 4880}, {"13X18", 3302, 4572},     {"13X19", 3302, 4826},
    {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000}, {"TokuA3", 3100, 4320}, {"TokuA4", 2260, 3100},
    {"16KAI", 1940, 2670},     {"16KAIW", 1950, 2700},    {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},
};

}  // namespace
}  // namespace quintar

using namespace quintar;

CQvDdmQuintar::CQvDdmQuintar(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmVantoro(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // This has to follow the base constructor, because a replacement needs the inherited member to
  // be there already. AC_TextSmoothing, for example, is listed only to put a refusing member in
  // the place of the inherited one; dropping its line would bring the inherited keyword back.
  AddMembers(*this, kMembers);
  // The virtual call is qualified to show which version runs: while this constructor is running,
  // an override in a derived class cannot be reached. A derived model with a different table has
  // to build it in its own constructor, after this one has finished.
  CQvDdmQuintar::CreateIgnoreIDTable();
}

CQvDdmQuintar::~CQvDdmQuintar() = default;

int CQvDdmQuintar::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // A zero wait gives the rest of the time slice to another ready thread and returns at once when
  // there is none.
  Sleep(0);  // as every operation of the class
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmQuintar::CreateIgnoreIDTable() {
  Sleep(0);
  // The scope needs a name so that it lives to the end of the function and covers the assignment;
  // an unnamed temporary would be destroyed at the end of its own statement. It reads owner_ and
  // logFlags_, so the base part must be constructed before this is called.
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assigning replaces the whole table instead of adding to it: entries from the Vantoro part do
  // not carry over, and a second call leaves the same contents. A further ID goes before the -1,
  // which closes the list.
  ignoreTable_ = {19, -1};
}
