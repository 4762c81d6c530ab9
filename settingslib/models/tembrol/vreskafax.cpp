// CQvDdmVreskaFAX: registrations, members, the paper-size group correction, the user-paper fact and the
// ignore-ID table.
#include "settingslib/models/tembrol/vreskafax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/vreska_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/vreska_fax.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::vreska_fax {
namespace {

const RegisterModel<CQvDdmVreskaFAX> kRegistrations[] = {
    {catalogue::VreskaFaxDriverName(0), kKindFax, 182, 1304, catalogue::kVreskaFaxMinVersion, 46,
     catalogue::kTembrolVersionEnd},
    {catalogue::VreskaFaxDriverName(1), kKindFax, 182, 1305, catalogue::kVreskaFaxMinVersion, 46,
     catalogue::kTembrolVersionEnd},
};

// In construction order, after the CQvDdmTembrolFAX part; each replaces an inherited member but the SIP
// destination.
constexpr MemberSpec kMembers[] = {
    // Paper sizes.
    AC_PaperSize,
    AC_OutPaperSize,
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
static_assert(std::size(kMembers) == 9);

// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{890, 2970, 980, 4320};

}  // namespace

}  // namespace tembrol::vreska_fax

using namespace tembrol::vreska_fax;

CQvDdmVreskaFAX::CQvDdmVreskaFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrolFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmVreskaFAX::CreateIgnoreIDTable();
}

CQvDdmVreskaFAX::~CQvDdmVreskaFAX() = default;

void CQvDdmVreskaFAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmVreskaFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* flags, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}
