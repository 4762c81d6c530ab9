// CQvDdmEstvol2: registration, box numbers to 200, the colour priority in black and white and the ignore-ID
// table.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/estvol.h"
#include "settingslib/models/tembrol/estvol_print.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::estvol2 {
namespace {

const RegisterModel<CQvDdmEstvol2> kRegistration{catalogue::Estvol2DriverName(), 100, 1042, 1544,
                                                 catalogue::kEstvol2MinVersion, 46, catalogue::kTembrolVersionEnd};

// In construction order, after the CQvDdmEstvolEnh part; the box number is again the Tembrol one (1 to 200).
constexpr MemberSpec kMembers[] = {
    MakeClass<tembrol::AC_SintenBoxNumber>,
    estvol::AC_ColorModePriorityWhenBlackandWhite,
};
static_assert(std::size(kMembers) == 2);

}  // namespace
}  // namespace tembrol::estvol2

CQvDdmEstvol2::CQvDdmEstvol2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmEstvolEnh(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, tembrol::estvol2::kMembers);
  CQvDdmEstvol2::CreateIgnoreIDTable();
}

CQvDdmEstvol2::~CQvDdmEstvol2() = default;

void CQvDdmEstvol2::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
