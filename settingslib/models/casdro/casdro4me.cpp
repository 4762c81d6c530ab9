// CQvDdmCasdro4Me: registrations, members, the sheet's orientation, paper margins and the ignore-ID table.
#include "settingslib/models/casdro/casdro4me.h"

#include <array>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/casdro_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/casdro/casdro4me_print.h"
#include "settingslib/models/casdro/casdro4me_rules.h"
#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/rules/model_kit.h"

namespace casdro {
namespace {

// The two models differ in their driver name, model id and least version.
const auto kRegistrations = [] {
  std::array<std::unique_ptr<RegisterModel<CQvDdmCasdro4Me>>, catalogue::kCasdro4MeModelCount> r;
  for (int n = 0; n < catalogue::kCasdro4MeModelCount; ++n)
    r[n] = std::make_unique<RegisterModel<CQvDdmCasdro4Me>>(
        catalogue::Casdro4MeDriverName(n), kKindPrinter, 1038, catalogue::kCasdro4MeModelIds[n],
        catalogue::kCasdro4MeMinVersions[n], 46, catalogue::kCasdroVersionEnd);
  return r;
}();

// In construction order, after the CQvDdmQT5270LK part; a member replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Papers, print type, toner saving, trays and paper types; five keywords withdrawn.
    MakeClass<AC_PaperSize>,
    AC_OutPaperSize,
    AC_PaperSize2,
    MakeWordFirstChoice<AC_PrintType>,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    AC_OffsetCatch,
    AC_TonerSave,
    AC_PaperSource,
    AC_OHPInsertSheetBin,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_SeparatorSheet,
    AC_InsertSheetInterposerBin,
    AC_PaperType,
    AC_PaperTypeForAPS,
    // Rules: four of the family's switched off, then the paper sizes by tray, duplex and type, the binding side.
    CSR_8K16K_PAPERSIZE,
    CSR_OPTIONSIDETRAYtoOUTPUTSELECT,
    CSR_CONFIG_EXIT2toOUTPUTSELECT,
    CSR_HDD,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OUTBINtoPAPERSIZE,
    CSR_PAPERSIZE_OUTPAPERtoFACECOVERBIN,
    CSR_PAPERSIZE_OUTPAPERtoBACKCOVER,
    CSR_PAPERSIZE_OUTPAPERtoINSERTSHEETTRAY,
    CSR_PAPERSIZE_OUTPAPERtoOHPINSERTSHEETBIN,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE_Casdro4Me,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    // Device options and their rules.
    MakeClass<dumarel::DEVAC_DuplexUnit>,
    DEVAC_PaperSizeGroup,
    DEVAC_8K16K,
    DEVAC_EXIT2,
    DEVAC_SIDETRAY,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    DEVCSR_RAMDisktoMEMORY,
    DEVCSR_HDDRAMDisktoMEMORY,
    MakeClass<DEVAC_HDDRAMDisk>,
    DEVCSR_RAMDisktoHDD,
};
static_assert(std::size(kMembers) == 18 + 13 + 10);

// The papers that margins are checked against: {first, second edge}; the long papers name the larger first.
constexpr PaperExtent kMarginPapers[] = {
    {"A1", 5940, 8410},      {"A2", 4200, 5940},        {"A3", 2970, 4200},       {"A4", 2100, 2970},
    {"A5", 1480, 2100},      {"B4", 2570, 3640},        {"B5", 1820, 2570},       {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1841, 2667}, {"8.5X11", 2159, 2794},  {"8.5X14", 2159, 3556},   {"8.5X13", 2159, 3302},
    {"11X17", 2794, 4318},   {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVCHOU3", 1200, 2350}, {"You4", 1050, 2350},    {"C5", 1620, 2290},       {"COM10", 1048, 2413},
    {"DL", 1100, 2200},      {"Monarch", 984, 1905},    {"LongAx3", 9000, 8910},  {"LongAx4", 9000, 11880},
};

}  // namespace
}  // namespace casdro

using namespace casdro;

CQvDdmCasdro4Me::CQvDdmCasdro4Me(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmQT5270LK(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmCasdro4Me::CreateIgnoreIDTable();
}

CQvDdmCasdro4Me::~CQvDdmCasdro4Me() = default;

int CQvDdmCasdro4Me::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every operation of the class
  return CheckPaperMargins(*this, paperName, margins, kMarginPapers, kMarginsUpTo500);
}

void CQvDdmCasdro4Me::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmCasdro4Me::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int* result, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295);
  const bool portrait = GetAttrInt(set, 7) == 1;
  if (!result) return 1;
  if (pages == 1 || pages == 4 || pages == 9 || pages == 16)
    *result = portrait ? 1 : 0;
  else if (pages == 2 || pages == 8 || pages == 32)
    *result = portrait ? 0 : 1;
  return 1;
}
