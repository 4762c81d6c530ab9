// CQvDdmTembrol2FAX: registration, members, paper margins, the user-paper fact and the ignore-ID table.
#include "settingslib/models/tembrol/tembrol2fax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::fax2 {
namespace {

// Registers the driver class and supplies what sets it apart from CQvDdmTembrolFAXVariant1:
// replacement members, paper extents, user-paper limits and an ignore table. The parent
// constructor runs first, then kMembers overrides what it made, then the ignore table is filled.
// Converters named in kMembers resolve to the fax2 versions in tembrol_fax.h, so a size added
// there under a fixed name needs an extent in kPapers too. The long-edge range 980 to 4830 in
// kUserPaperWindow equals that of the fax2 AC_CsutomPaperSizeL, and the two must change together.
const RegisterModel<CQvDdmTembrol2FAX> kRegistration{catalogue::Tembrol2FaxDriverName(), kKindFax, 185, 1327,
                                                     catalogue::kTembrol2FaxMinVersion, 46,
                                                     catalogue::kTembrolVersionEnd};

// In construction order, after the CQvDdmTembrolFAXVariant1 part; each replaces an inherited member.
constexpr MemberSpec kMembers[] = {
    // Paper sizes.
    MakeAskedPaperSize<AC_PaperSize>,
    MakeAskedPaperSize<AC_OutPaperSize>,
    fax::MakeCustomEdge<AC_CsutomPaperSizeL>,
    // Fax destinations.
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    MakeFaxShortNumber<AC_FaxToShortNumber>,
    MakeFaxDestination<AC_FaxToSipNumber>,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
};
// Two sizes, one edge, five destinations, one rule and one group option make ten; adding or
// dropping an entry stops the build until this number follows.
static_assert(std::size(kMembers) == 10);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},      {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},      {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"A4Cover", 2230, 2970}, {"4X6", 1016, 1524},       {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},    {"8.46X12.4", 2150, 3150},
    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},  {"8.5X14", 2159, 3556},    {"9X11", 2286, 2794},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},   {"11X17", 2794, 4318},     {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3", 1200, 2350}, {"JENVKAKU2", 2400, 3320},
    {"C4", 2290, 3240},        {"C5", 1620, 2290},      {"COM10", 1048, 2413},     {"DL", 1100, 2200},
    {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},   {"16KAIW", 1950, 2700},    {"8KAI", 2670, 3880},
    {"8KAIW", 2700, 3900},
};

// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{890, 2970, 980, 4830};

}  // namespace
}  // namespace tembrol::fax2

using namespace tembrol::fax2;

CQvDdmTembrol2FAX::CQvDdmTembrol2FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrolFAXVariant1(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                               defaultMargin) {
  // Must follow the parent constructor, since these entries replace members it has already put in
  // place.
  AddMembers(*this, kMembers);
  // The qualified name fixes which version runs here; virtual dispatch inside a constructor would
  // not reach a further derived class anyway.
  CQvDdmTembrol2FAX::CreateIgnoreIDTable();
}

CQvDdmTembrol2FAX::~CQvDdmTembrol2FAX() = default;

int CQvDdmTembrol2FAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  // Extents are in 0.1 mm, width first: "A4" is 2100 by 2970, that is 210 by 297 mm.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmTembrol2FAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assignment drops whatever the table held before, so calling this again gives the same content.
  ignoreTable_ = {19, -1};
}

int CQvDdmTembrol2FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Takes over the rule so that it is destroyed on return; being declared after scope, it goes
  // before the trace scope closes.
  const auto freedOnReturn = std::move(scratch);
  // A null flags pointer skips the test, and the slot still returns 1.
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}
