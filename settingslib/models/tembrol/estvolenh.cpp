// CQvDdmEstvolEnh: registration, its resolution, print mode, controller-ROM corrections and the ignore-ID
// table.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/estvol.h"
#include "settingslib/models/tembrol/estvol_print.h"
#include "settingslib/models/tembrol/estvol_rules.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::estvol_enh {
namespace {

const RegisterModel<CQvDdmEstvolEnh> kRegistration{
    catalogue::EstvolDriverName(), 100, 1032, 1496, catalogue::kEstvolEnhMinVersion, 46,
    SupportedWindow{catalogue::kEstvolMinVersion, catalogue::kTembrolVersionEnd}};

// In construction order, after the CQvDdmEstvol part; the resolution and print mode replace inherited members.
constexpr MemberSpec kMembers[] = {
    // Resolution and print mode.
    estvol::AC_ResEnh,
    MakeChoice<estvol::AC_PrintMode>,
    // Device options.
    MakeClass<estvol::DEVAC_ControllerRomVersion>,
    MakeClass<estvol::DEVAC_Resolution>,
    // Constraint rules.
    estvol::CSR_PRINTMODEtoRESOLUTION,
};
static_assert(std::size(kMembers) == 5);

}  // namespace
}  // namespace tembrol::estvol_enh

CQvDdmEstvolEnh::CQvDdmEstvolEnh(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmEstvol(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, tembrol::estvol_enh::kMembers);
  CQvDdmEstvolEnh::CreateIgnoreIDTable();
}

CQvDdmEstvolEnh::~CQvDdmEstvolEnh() = default;

void CQvDdmEstvolEnh::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
