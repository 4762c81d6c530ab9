// CQvDdmVantoro2: members, paper margins and the ignore-ID table.
#include "settingslib/models/vantoro/vantoro2.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/vantoro/vantoro2_device.h"
#include "settingslib/models/vantoro/vantoro2_print.h"
#include "settingslib/models/vantoro/vantoro2_rules.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro::v2 {
namespace {

// One row per model, the model ids in registration order; the later classes of the generation register the
// same names from their own versions within the same window.
constexpr DWORD kMin = catalogue::kVantoro2MinVersion;
constexpr SupportedWindow kWindow{catalogue::kVantoro2MinVersion, catalogue::kVantoro2VersionEnd};
constexpr LONG kFirstId = catalogue::kVantoro2FirstModelId;
const RegisterModel<CQvDdmVantoro2> kRegistrations[] = {
    {catalogue::Vantoro2DriverName(0), kKindPrinter, 1020, kFirstId + 0, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(1), kKindPrinter, 1020, kFirstId + 1, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(2), kKindPrinter, 1020, kFirstId + 2, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(3), kKindPrinter, 1020, kFirstId + 3, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(4), kKindPrinter, 1020, kFirstId + 4, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(5), kKindPrinter, 1020, kFirstId + 5, kMin, 46, kWindow},
};
static_assert(std::size(kRegistrations) == catalogue::kVantoro2ModelCount);

// In construction order, after the CQvDdmKetrov part; each replaces the inherited member of its name but the
// numbering and tab converters, the tab rules, the OHP rules of the paper source and of offset stacking, the
// fuser-tray and Polish device converters.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeClass<AC_PaperSize>,
    AC_PaperSize2,
    AC_OutPaperSize,
    MakeEveryConditionChoice<AC_OutBin>,
    MakeClass<AC_OutputSelection>,
    MakeChoice<AC_PaperSource>,
    MakeChoice<AC_OHPInsertSheetBin>,
    MakeClass<AC_Punch>,
    MakeEveryConditionChoice<AC_PrintMode>,
    MakeChoice<AC_FrontCoverBin>,
    MakeChoice<AC_BackCoverBin>,
    MakeChoice<AC_InsertSheetInterposerBin>,
    AC_PaperType,
    AC_PaperTypeForAPS,
    AC_NumberInSequence,
    AC_TabPrint,
    AC_TabMarginShiftLength,
    MakeChoice<AC_SeparatorSheet>,
    AC_SintenBoxNumber,
    // Constraint rules: paper types by output, paper sizes, trays and output bins.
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
    // Constraint rules: staple and punch by size, folding, saddle stitching, oversize and duplex paper types.
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_PAPERSIZEtoDISPLAYOVERSIZE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    // Constraint rules: punching and stapling by paper type and tray, paper types by bin, OHP and resolution.
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_FINISHERtoMIXSTAPLE,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_FRONTCOVERTRAYtoPUNCHPOSITION,
    CSR_BACKCOVERTRAYtoPUNCHPOSITION,
    CSR_INSERTSHEETTRAYtoPUNCHPOSITION,
    // Constraint rules: Z-folding, the OHP tray, tab printing and offset stacking.
    CSR_Z_FOLDINGtoPAPERTYPE,
    CSR_Z_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoZ_FOLDING,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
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
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_TABPRINTtoFINISHING_FOLD_FRONT,
    CSR_TABPRINTtoFINISHING_FOLD_BACK,
    CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET,
    // Device converters.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    DEVAC_LongPaperSupport,
    MakeClass<DEVAC_OptionHCFSelect>,
    DEVAC_FinisherA,
    DEVAC_EXIT2TRAY,
    MakeClass<DEVAC_Finisher>,
    DEVAC_SIDETRAY,
    MakeClass<DEVAC_FuserTray>,
    // Device rules.
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_EXIT2toFINISHER,
    DEVCSR_FINISHERtoPUNCHHOLE,
    // Device converters.
    MakeClass<DEVAC_POLISH>,
};
static_assert(std::size(kMembers) == 19 + 65 + 8 + 3 + 1);

// The papers that margins are checked against, in the order their names are compared.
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
    {"16KAIW", 1950, 2700},    {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},      {"Long", 2100, 9000},
    {"LongA", 2970, 9000},     {"LongB", 2970, 12000},
};

}  // namespace
}  // namespace vantoro::v2

using namespace vantoro::v2;

CQvDdmVantoro2::CQvDdmVantoro2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKetrov(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmVantoro2::CreateIgnoreIDTable();
}

CQvDdmVantoro2::~CQvDdmVantoro2() = default;

int CQvDdmVantoro2::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmVantoro2::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
