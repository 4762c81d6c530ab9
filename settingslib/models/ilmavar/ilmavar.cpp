// CQvDdmIlmavar: registration, members, paper margins and the ignore-ID table.
#include "settingslib/models/ilmavar/ilmavar.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/ilmavar_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ilmavar/ilmavar_print.h"
#include "settingslib/models/ilmavar/ilmavar_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"

namespace ilmavar {
namespace {

const RegisterModel<CQvDdmIlmavar> kRegistration{catalogue::IlmavarDriverName(), kKindPrinter, 1018,
                                                 catalogue::kIlmavarModelId, catalogue::kIlmavarMinVersion, 46,
                                                 catalogue::kIlmavarVersionEnd};

// In construction order, after the CQvDdmQuintarPL part; a member replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Trays, paper types, line weight and the perfect binder's cover.
    MakeChoice<AC_PaperSource>,
    MakeChoice<AC_OHPInsertSheetBin>,
    MakeEveryConditionChoice<AC_FrontCoverBin>,
    MakeEveryConditionChoice<AC_BackCoverBin>,
    MakeEveryConditionChoice<AC_InsertSheetInterposerBin>,
    AC_PaperTypeForAPS,
    MakeEveryConditionChoice<AC_SeparatorSheet>,
    AC_AdjustLineWeight,
    AC_PerfectBndCoverPaperType,
    MakeChoice<AC_PerfectBndCoverBin>,
    // Constraint rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    MakeRuleClass<CSR_PAPERSIZEtoOHPINSERTSHEETBIN>,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_ADJUST_LINEWEIGHTtoIMAGEENHANCE,
    // Device-option converters.
    MakeClass<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_OptionHCFSelect_Kurumi>,
};
static_assert(std::size(kMembers) == 10 + 9 + 2);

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
}  // namespace ilmavar

using namespace ilmavar;

CQvDdmIlmavar::CQvDdmIlmavar(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmQuintarPL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmIlmavar::CreateIgnoreIDTable();
}

CQvDdmIlmavar::~CQvDdmIlmavar() = default;

int CQvDdmIlmavar::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmIlmavar::CreateIgnoreIDTable() {
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
