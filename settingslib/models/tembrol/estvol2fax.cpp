// CQvDdmEstvol2FAX: registration, its two size converters and the ignore-ID table.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/estvol_fax.h"
#include "settingslib/models/tembrol/estvolfax.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::estvol2_fax {
namespace {

// Registers the class as a fax kind with model ID 1545. Nothing else here uses the object by name;
// constructing it is what matters.
const RegisterModel<CQvDdmEstvol2FAX> kRegistration{catalogue::Estvol2FaxDriverName(), kKindFax, 205, 1545,
                                                    catalogue::kEstvol2FaxMinVersion, 46,
                                                    catalogue::kTembrolVersionEnd};

// In construction order, after the CQvDdmEstvolFAX part; each replaces an inherited member.
constexpr MemberSpec kMembers[] = {
    AC_PaperSize,
    AC_OutPaperSize,
};
// Adding or removing a converter must come with a new count here, or the build stops.
static_assert(std::size(kMembers) == 2);

}  // namespace
}  // namespace tembrol::estvol2_fax

CQvDdmEstvol2FAX::CQvDdmEstvol2FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmEstvolFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already added its own size converters, so these two, with "12X18" and
  // "SRA3", take their place.
  AddMembers(*this, tembrol::estvol2_fax::kMembers);
  // The qualified name fixes the call to this class's version, as virtual dispatch does not reach
  // further derived classes during construction.
  CQvDdmEstvol2FAX::CreateIgnoreIDTable();
}

CQvDdmEstvol2FAX::~CQvDdmEstvol2FAX() = default;

void CQvDdmEstvol2FAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
