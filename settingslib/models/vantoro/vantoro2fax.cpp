// CQvDdmVantoro2FAX: the registrations, the clip coordinate and the user-paper rule asking this class's
// fact, paper margins, the ignore-ID table and the user-paper window.
#include "settingslib/models/vantoro/vantoro2fax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol2_print.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/vantoro/vantorofax_fax.h"
#include "settingslib/models/vantoro/vantorofax_rules.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro::fax2 {
namespace {

// One row per fax driver, in the order of the printers' model ids.
constexpr DWORD kMin = catalogue::kVantoro2FaxMinVersion, kEnd = catalogue::kVantoroFaxVersionEnd;
const RegisterModel<CQvDdmVantoro2FAX> kRegistrations[] = {
    {catalogue::Vantoro2FaxDriverName(0), kKindFax, 189, 1389, kMin, 46, kEnd},
    {catalogue::Vantoro2FaxDriverName(1), kKindFax, 189, 1390, kMin, 46, kEnd},
    {catalogue::Vantoro2FaxDriverName(2), kKindFax, 189, 1391, kMin, 46, kEnd},
    {catalogue::Vantoro2FaxDriverName(3), kKindFax, 189, 1392, kMin, 46, kEnd},
    {catalogue::Vantoro2FaxDriverName(4), kKindFax, 189, 1393, kMin, 46, kEnd},
    {catalogue::Vantoro2FaxDriverName(5), kKindFax, 189, 1394, kMin, 46, kEnd},
};

// In construction order, after the CQvDdmVantoroFAX part.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    tembrol::print2::AC_ClipCoordinate,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
};
static_assert(std::size(kMembers) == 2);


// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{890, 3200, 980, 4830};

}  // namespace
}  // namespace vantoro::fax2

using namespace vantoro::fax2;

CQvDdmVantoro2FAX::CQvDdmVantoro2FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmVantoroFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmVantoro2FAX::CreateIgnoreIDTable();
}

CQvDdmVantoro2FAX::~CQvDdmVantoro2FAX() = default;

int CQvDdmVantoro2FAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmVantoro2FAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmVantoro2FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}
