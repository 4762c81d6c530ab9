// CQvDdmOrbaldi2FAX: the registrations, members, paper margins, the ignore-ID table and the user-paper fact.
#include "settingslib/models/orbaldi2/orbaldi2fax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/orbaldi2_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/orbaldi2/orbaldi2fax_fax.h"
#include "settingslib/models/orbaldi2/orbaldi2fax_rules.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/vantoro/vantorofax_fax.h"
#include "settingslib/rules/common_fax.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi2::fax {

namespace {

// One row per fax driver, in the order of the printers' model ids.
constexpr DWORD kMin = catalogue::kOrbaldi2FaxMinVersion, kEnd = catalogue::kOrbaldi2FaxVersionEnd;
// The name index and the model id move together: index n belongs to id 1336 + n, so index 7 is
// 1343. The other columns are the same in each row.
const RegisterModel<CQvDdmOrbaldi2FAX> kRegistrations[] = {
    {catalogue::Orbaldi2FaxDriverName(0), kKindFax, 186, 1336, kMin, 46, kEnd},
    {catalogue::Orbaldi2FaxDriverName(1), kKindFax, 186, 1337, kMin, 46, kEnd},
    {catalogue::Orbaldi2FaxDriverName(2), kKindFax, 186, 1338, kMin, 46, kEnd},
    {catalogue::Orbaldi2FaxDriverName(3), kKindFax, 186, 1339, kMin, 46, kEnd},
    {catalogue::Orbaldi2FaxDriverName(4), kKindFax, 186, 1340, kMin, 46, kEnd},
    {catalogue::Orbaldi2FaxDriverName(5), kKindFax, 186, 1341, kMin, 46, kEnd},
    {catalogue::Orbaldi2FaxDriverName(6), kKindFax, 186, 1342, kMin, 46, kEnd},
    {catalogue::Orbaldi2FaxDriverName(7), kKindFax, 186, 1343, kMin, 46, kEnd},
};

namespace vf = vantoro::fax;

// In construction order, the members of the Vantoro fax class; each replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Paper settings.
    AC_PaperSize,
    AC_OutPaperSize,
    tf::MakeCustomEdge<AC_CsutomPaperSizeS>,
    tf::MakeCustomEdge<AC_CsutomPaperSizeL>,
    // Fax destinations.
    MakeFaxDestination<vf::AC_FaxToNAISEN>,
    MakeFaxDestination<vf::AC_FaxToGAISEN>,
    MakeFaxDestination<vf::AC_FaxToNumber>,
    MakeFaxShortNumber<vf::AC_FaxToShortNumber>,
    MakeFaxDestination<vf::AC_FaxToSipNumber>,
    MakeFaxText<vf::AC_FaxToName>,
    MakeFaxText<vf::AC_FaxToAddInfo>,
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
// Stops the build when an entry is dropped or added by accident; a swapped order or an entry
// listed twice in place of another would still pass.
static_assert(std::size(kMembers) == 35);

// The papers that margins are checked against: those of the second Vantoro fax generation.
using vantoro::fax2::kPapers;

// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{890, 3200, 980, 4830};

}  // namespace
}  // namespace orbaldi2::fax

using namespace orbaldi2::fax;

CQvDdmOrbaldi2FAX::CQvDdmOrbaldi2FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrolFAXVariant1(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                               defaultMargin) {
  // The base constructor has finished by now, so the inherited members already exist and can be
  // replaced by name.
  AddMembers(*this, kMembers);
  // The qualified name fixes the call to this class's table. A class derived from this one is not
  // yet constructed here, so its own override would not run and it must build its table in its own
  // constructor.
  CQvDdmOrbaldi2FAX::CreateIgnoreIDTable();
}

CQvDdmOrbaldi2FAX::~CQvDdmOrbaldi2FAX() = default;

// Only the paper table and the margin limit are chosen here; the caller gets the result of
// CheckPaperMargins unchanged.
int CQvDdmOrbaldi2FAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmOrbaldi2FAX::CreateIgnoreIDTable() {
  // Offers the rest of the time slice to another ready thread; the table does not depend on it.
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assigns the whole table instead of appending, so entries set earlier by a base class do not
  // survive, and a repeated call leaves the same content.
  ignoreTable_ = {19, -1};
}

// The answer travels through flags, not through the return value, which is 1 on either path. This
// function takes ownership of scratch and does not read it.
int CQvDdmOrbaldi2FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Moving the rule into a local ties its release to this scope. Locals are destroyed in reverse
  // order, so the rule is freed before the trace scope above closes.
  const auto freedOnReturn = std::move(scratch);
  // A null flags skips the check. The window's limits come to 89 to 320 mm and 98 to 483 mm, since
  // 890 tenths are 89 mm.
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}
