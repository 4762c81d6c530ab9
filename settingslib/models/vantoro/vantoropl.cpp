// CQvDdmVantoroPL: registrations, members, the device-option converter, the records and the ignore-ID table.
#include "settingslib/models/vantoro/vantoropl.h"

#include <array>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/vantoro/vantoro_records.h"
#include "settingslib/models/vantoro/vantoropl_print.h"
#include "settingslib/models/vantoro/vantoropl_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"

namespace vantoro::pl {
namespace {

// The Vantoro names and model ids, from a later version on.
const auto kRegistrations = [] {
  std::array<std::unique_ptr<RegisterModel<CQvDdmVantoroPL>>, catalogue::kVantoroModelCount> r;
  for (int n = 0; n < catalogue::kVantoroModelCount; ++n)
    r[n] = std::make_unique<RegisterModel<CQvDdmVantoroPL>>(
        catalogue::VantoroDriverName(n), kKindPrinter, 1005, catalogue::kVantoroFirstModelId + n,
        catalogue::kVantoroPLMinVersion, 46,
        SupportedWindow{catalogue::kVantoroMinVersion, catalogue::kVantoroVersionEnd});
  return r;
}();

// After the inherited members; each replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_PaperTypeForAPS,
    AC_SintenBoxNumber,
    // Constraint rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_Z_FOLDINGtoAPSPAPERTYPE,
    // Device-option converters.
    MakeClass<DEVAC_FuserTray>,
};
static_assert(std::size(kMembers) == 2 + 11 + 1);

}  // namespace

int DEVAC_FuserTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kPaperType[] = {388};
  static constexpr DWORD kApsPaperType[] = {4102};
  // Both paper types are looked up once, first; the bypass one must be there, the other may be missing.
  value_tests::Targets paperType(set, kPaperType);
  if (!paperType) return 1;
  value_tests::Targets apsPaperType(set, kApsPaperType);
  if (GetAttrInt(set, 9485) != 0) return 1;
  if (GetAttrInt(set, 388) == 26) paperType.Write({0});
  if (apsPaperType && GetAttrInt(set, 4102) == 26) apsPaperType.Write({48});
  return 1;
}

}  // namespace vantoro::pl

using namespace vantoro::pl;

CQvDdmVantoroPL::CQvDdmVantoroPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmVantoro(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmVantoroPL::CreateIgnoreIDTable();
}

CQvDdmVantoroPL::~CQvDdmVantoroPL() = default;

int CQvDdmVantoroPL::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmVantoroPL::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmVantoro::GetStatus(s); }, StatusSpec{});
}

int CQvDdmVantoroPL::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmVantoroPL::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmVantoro::GetDeviceInfo(d); }, StatusSpec{});
}

int CQvDdmVantoroPL::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmVantoroPL::SetDeviceInfo()", vantoro::kUpdate);
}

void CQvDdmVantoroPL::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
