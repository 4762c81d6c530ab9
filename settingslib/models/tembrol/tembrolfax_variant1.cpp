// CQvDdmTembrolFAXVariant1: the SIP destinations and the ignore-ID table (the registration shares its unit
// with CQvDdmTembrolFAX's, which has the same driver name).
#include "settingslib/models/tembrol/tembrolfax_variant1.h"

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::fax_variant {
namespace {

// In construction order, after the CQvDdmTembrolFAX part; the first four replace its destinations.
constexpr MemberSpec kMembers[] = {
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    MakeFaxShortNumber<AC_FaxToShortNumber>,
    MakeFaxDestination<AC_FaxToSipNumber>,
};
static_assert(std::size(kMembers) == 5);

}  // namespace
}  // namespace tembrol::fax_variant

CQvDdmTembrolFAXVariant1::CQvDdmTembrolFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                   LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                   LONG defaultMargin)
    : CQvDdmTembrolFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, tembrol::fax_variant::kMembers);
  CQvDdmTembrolFAXVariant1::CreateIgnoreIDTable();
}

CQvDdmTembrolFAXVariant1::~CQvDdmTembrolFAXVariant1() = default;

void CQvDdmTembrolFAXVariant1::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
