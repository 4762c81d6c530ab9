// CQvDdmSelmontHigh: registrations, members and the ignore-ID table.
#include "settingslib/models/selmont/selmont_high.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/selmont_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/selmont/selmont_high_print.h"
#include "settingslib/models/selmont/selmont_high_rules.h"
#include "settingslib/rules/model_kit.h"

namespace selmont_high {
namespace {

const RegisterModel<CQvDdmSelmontHigh> kRegistration{catalogue::SelmontHighDriverName(), kKindPrinter, 166, 1217,
                                                     catalogue::kSelmontHighMinVersion, 41,
                                                     catalogue::kSelmontFamilyVersionEnd};
const RegisterModel<CQvDdmSelmontHigh> kSecondRegistration{catalogue::SelmontHighSecondDriverName(), kKindPrinter,
                                                           166, 4083, catalogue::kSelmontHighSecondMinVersion, 41,
                                                           catalogue::kSelmontFamilyVersionEnd};

// In construction order, after the Selmont part; all but the screen replace an inherited member.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_Copies,
    AC_BarcodeMode,
    AC_SpecifyScreen,
    // Device-option rules.
    DEVCSR_SENDMAILtoMAILADDRESS,
};
static_assert(std::size(kMembers) == 3 + 1);

}  // namespace
}  // namespace selmont_high

using namespace selmont_high;

CQvDdmSelmontHigh::CQvDdmSelmontHigh(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmSelmontLite(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmSelmontHigh::CreateIgnoreIDTable();
}

CQvDdmSelmontHigh::~CQvDdmSelmontHigh() = default;

void CQvDdmSelmontHigh::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
