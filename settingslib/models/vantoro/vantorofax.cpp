// CQvDdmVantoroFAX: the registrations, members, paper margins, the ignore-ID table and the user-paper fact.
#include "settingslib/models/vantoro/vantorofax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/vantoro/vantorofax_fax.h"
#include "settingslib/models/vantoro/vantorofax_rules.h"
#include "settingslib/rules/common_fax.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro::fax {

namespace {

// One row per fax driver, in the order of the printers' model ids.
constexpr DWORD kMin = catalogue::kVantoroFaxMinVersion, kEnd = catalogue::kVantoroFaxVersionEnd;
// The rows differ only in the name index and the model id, which is 1293 plus that index, so index
// 4 gives 1297. Keep the two in step when adding a row.
const RegisterModel<CQvDdmVantoroFAX> kRegistrations[] = {
    {catalogue::VantoroFaxDriverName(0), kKindFax, 181, 1293, kMin, 46, kEnd},
    {catalogue::VantoroFaxDriverName(1), kKindFax, 181, 1294, kMin, 46, kEnd},
    {catalogue::VantoroFaxDriverName(2), kKindFax, 181, 1295, kMin, 46, kEnd},
    {catalogue::VantoroFaxDriverName(3), kKindFax, 181, 1296, kMin, 46, kEnd},
    {catalogue::VantoroFaxDriverName(4), kKindFax, 181, 1297, kMin, 46, kEnd},
    {catalogue::VantoroFaxDriverName(5), kKindFax, 181, 1298, kMin, 46, kEnd},
};

// In construction order; each member but the SIP destinations replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Paper settings.
    AC_PaperSize,
    AC_OutPaperSize,
    tf::MakeCustomEdge<AC_CsutomPaperSizeS>,
    tf::MakeCustomEdge<AC_CsutomPaperSizeL>,
    // Fax destinations.
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    MakeFaxShortNumber<AC_FaxToShortNumber>,
    MakeFaxDestination<AC_FaxToSipNumber>,
    MakeFaxText<AC_FaxToName>,
    MakeFaxText<AC_FaxToAddInfo>,
    // Fax job settings.
    MakeFaxTable<tf::AC_FaxRes>,
    MakeFaxTable<tf::AC_FaxReport>,
    MakeClass<common::AC_FaxTime>,
    MakeFaxTable<tf::AC_FaxSendSheet>,
    MakeFaxTable<tf::AC_FaxSendSheetType>,
    MakeFaxTable<tf::AC_FaxSendFormName>,
    MakeFaxTable<tf::AC_FaxAddSelfHeader>,
    MakeFaxTable<tf::AC_FaxSheetLang>,
    MakeFaxTable<tf::AC_FaxAddInfoSuffix>,
    MakeFaxTable<tf::AC_FaxNameSuffix>,
    MakeFaxTable<tf::AC_FaxTitle>,
    MakeFaxTable<tf::AC_FaxComment>,
    MakeClass<common::AC_FaxPageCount>,
    MakeFaxTable<tf::AC_FaxSendEntryName>,
    MakeFaxTable<tf::AC_FaxFromName>,
    MakeFaxTable<tf::AC_FaxFromAddInfo>,
    MakeFaxTable<tf::AC_FaxFromTelNum>,
    MakeFaxTable<tf::AC_FaxFromFaxNum>,
    MakeFaxTable<tf::AC_FaxFromSipFaxNum>,
    MakeFaxTable<tf::AC_FaxSendStyle>,
    MakeFaxTable<tf::AC_FaxMultiSendName>,
    MakeFaxTable<tf::AC_FaxOnSendNumber>,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
};
// 4 paper settings, 7 destinations, 22 job settings, 1 rule and 1 device option make 35. Adding or
// dropping a row stops the build until this count is changed too.
static_assert(std::size(kMembers) == 35);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},          {"A2", 4200, 5940},        {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},          {"A6", 1050, 1480},        {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},          {"SRA3", 3200, 4500},      {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},         {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150},   {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},        {"10X11", 2540, 2794},     {"11X15", 2794, 3810},     {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},       {"12.6X19.2", 3200, 4880}, {"13X18", 3302, 4572},     {"13X19", 3302, 4826},
    {"Hagaki", 1000, 1480},      {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3", 1200, 2350},
    {"JENVKAKU2", 2400, 3320},   {"C4", 2290, 3240},        {"C5", 1620, 2290},        {"16KAI", 1940, 2670},
    {"16KAIW", 1950, 2700},      {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},
};

// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{1000, 3300, 1480, 4880};

}  // namespace
}  // namespace vantoro::fax

using namespace vantoro::fax;

// The base constructor takes all eight arguments unchanged and finishes before the body runs, so
// the inherited members and trace fields are in place when the body replaces and uses them.
CQvDdmVantoroFAX::CQvDdmVantoroFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrolFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  // During construction a further derived class's override cannot run, and the qualified name
  // makes that plain. A class derived from this one has to build its own table in its own
  // constructor.
  CQvDdmVantoroFAX::CreateIgnoreIDTable();
}

CQvDdmVantoroFAX::~CQvDdmVantoroFAX() = default;

// Despite the name, no size is handed back: both pointers are to const data, and the result is
// that of the margin check. The table lists the short edge first in 0.1 mm, so "4X6" is 4 by 6
// inches times 254, giving 1016 by 1524.
int CQvDdmVantoroFAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmVantoroFAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assignment replaces the whole table instead of adding to it, so inherited entries do not
  // survive and a repeated call leaves the same contents.
  ignoreTable_ = {19, -1};
}

// Answers through flags, judged against kUserPaperWindow; the set and both trailing integers are
// ignored. A short edge of 3200 lies inside the window, while the 3302 of "13X19" lies outside its
// 3300 limit. The same four limits stand in AC_CsutomPaperSizeS and AC_CsutomPaperSizeL, so change
// them together.
int CQvDdmVantoroFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                 int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Takes over the caller's rule object, which this method never reads. As the later local it is
  // destroyed before the trace scope closes, on every way out; a null pointer is harmless here.
  const auto freedOnReturn = std::move(scratch);
  // A null flags pointer skips the check altogether.
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  // The result is 1 even when nothing was checked, so a caller learns about the paper only from
  // flags.
  return 1;
}
