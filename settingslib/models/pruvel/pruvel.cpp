// CQvDdmPruvel: registrations, members, paper margins and the ignore-ID table.
#include "settingslib/models/pruvel/pruvel.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/pruvel_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/pruvel/pruvel_print.h"
#include "settingslib/models/pruvel/pruvel_rules.h"
#include "settingslib/rules/model_kit.h"

namespace pruvel {
namespace {

// Both products; every row names the family's window.
inline constexpr SupportedWindow kWindow{catalogue::kPruvelMinVersion, catalogue::kPruvelFamilyVersionEnd};
const RegisterModel<CQvDdmPruvel> kProduct1{catalogue::PruvelDriverName(1), kKindPrinter, 159, 1196,
                                            catalogue::kPruvelMinVersion, 46, kWindow};
const RegisterModel<CQvDdmPruvel> kProduct2{catalogue::PruvelDriverName(2), kKindPrinter, 159, 1197,
                                            catalogue::kPruvelMinVersion, 46, kWindow};

// In construction order; a member of an inherited name replaces it.
constexpr MemberSpec kMembers[] = {
    // Print settings: paper.
    AC_PaperSize,
    AC_OutPaperSize,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    MakeEveryConditionChoice<AC_PaperSource>,
    // Print settings: output, finishing, trays and the family's own settings.
    MakeClass<AC_OutputSelection>,
    MakeChoice<AC_OutBin>,
    MakeChoice<AC_Staple>,
    MakeChoice<AC_Punch>,
    AC_NumOfPunchHoles,
    AC_PaperType,
    AC_PaperTypeForAPS,
    AC_PaperColorAPS,
    MakeEveryConditionChoice<AC_FrontCoverBin>,
    MakeEveryConditionChoice<AC_BackCoverBin>,
    MakeEveryConditionChoice<AC_InsertSheetInterposerBin>,
    MakeEveryConditionChoice<AC_OHPInsertSheetBin>,
    AC_Screen,
    AC_SwitchDuplexInJob,
    AC_TabPrint,
    MakeEveryConditionChoice<AC_SeparatorSheet>,
    AC_Res,
    AC_BarcodeMode,
    AC_DashedLineCycle,
    AC_TabMarginShiftLength,
    AC_AdjustColorBalance,
    // Constraint rules: paper size and source, duplex, staples, output and paper type.
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPPRINTtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTPAPERtoOUTPUTSELECTION,
    CSR_OUTPAPERtoFOLDING,
    CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEXtoPAPERTYPEAPS,
    // Constraint rules: saddle stitching and tab print.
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
    CSR_TABPRINTtoPAPERSIZE,
    CSR_TABPRINTtoMSIORIENT,
    // Constraint rules: separator sheets, covers, interposer and output bins.
    CSR_FOLDINGtoSEPARATORSHEET,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_PAPERTYPEtoOUTPUTSELECTION,
    CSR_COVERtoPAPERTYPEtoOUTPUTSELECTION,
    CSR_HCStoINTERPOSERtoFRONTCOVER,
    CSR_HCStoINTERPOSERtoBACKCOVER,
    CSR_HCStoINTERPOSERtoINSERTSHEET,
    CSR_HCStoINTERPOSERtoSEPARETOR,
    CSR_HCStoMIXSIZE_PRINT,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_OUTBINtoSTAPLEPOSITION,
    // Constraint rules: folding and punch.
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_FOLDING_MIXPOSITIONtoINPUTBIN,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_PAPERTYPEtoFOLDING,
    CSR_COVERBINtoFINISHINGFOLD,
    CSR_COVERBINtoPAPERTYPEtoFOLDING,
    CSR_STAPLEto3PUNCH,
    CSR_PUNCHPOSITIONtoPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_ROMVERSIONtoFOLDINGMULTI,
    // Constraint rules: interleaving sheets, print mode, barcode and tray positions.
    CSR_INPUTBINtoOHPINSERTSHEET,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_BARCODEMODEtoTONERSAVE,
    CSR_BARCODEMODEtoUSUZIMI,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_BARCODEMODEtoSHINTENBOX,
    CSR_TABPRINTtoSADDLESTAPLER_FRONT,
    CSR_TABPRINTtoSADDLESTAPLER_BACK,
    CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET,
    CSR_8K16K_PAPERSIZE,
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    // Device options.
    DEVAC_ROMVERSION,
    MakeClass<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_FoldedPaperTray>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_FINISHERtoFOLDEDPAPERTRAY,
    DEVCSR_FINISHERtoHCS,
};
static_assert(std::size(kMembers) == 110);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},        {"A3", 2970, 4200},       {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},        {"B4", 2570, 3640},       {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"TokuA3", 3100, 4320},    {"SRA3", 3200, 4500},     {"TokuA4", 2260, 3100},
    {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},       {"5X7", 1270, 1778},      {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},      {"8.46X12.4", 2150, 3150}, {"8.5X11", 2159, 2794},
    {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},    {"9X11", 2286, 2794},     {"10X11", 2540, 2794},
    {"11X15", 2794, 3810},     {"11X17", 2794, 4318},     {"12X18", 3048, 4572},    {"12.6X19.2", 3200, 4880},
    {"13X18", 3302, 4572},     {"13X19", 3302, 4826},     {"Hagaki", 1000, 1480},   {"OhhukuHagaki", 1480, 2000},
    {"16KAI", 1940, 2670},     {"8KAI", 2670, 3880},      {"16KAIW", 1950, 2700},   {"8KAIW", 2700, 3900},
};

}  // namespace
}  // namespace pruvel

using namespace pruvel;

CQvDdmPruvel::CQvDdmPruvel(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKelvaro90(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmPruvel::CreateIgnoreIDTable();
}

CQvDdmPruvel::~CQvDdmPruvel() = default;

int CQvDdmPruvel::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // A user paper's longer edge is its length, however its two sizes are stored.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500, UserPaperEdges::LargerIsLength);
}

void CQvDdmPruvel::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
