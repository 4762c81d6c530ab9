// CQvDdmDrisel_40: user-defined paper, job owner, the print status record, and reading and applying the
// device record.
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/drisel/drisel.h"
#include "settingslib/models/drisel/drisel_records.h"
#include "settingslib/rules/model_kit.h"

using namespace drisel;

namespace {

// The model id whose device record carries the duplex unit.
constexpr LONG kDuplexUnitModel = 1054;

}  // namespace

int CQvDdmDrisel_40::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmDrisel_40::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

int CQvDdmDrisel_40::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmDrisel_40::GetJobOwner()", mode, name);
}

int CQvDdmDrisel_40::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmDrisel_40::SetJobOwner()", mode, name);
}

int CQvDdmDrisel_40::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmDrisel_40::GetStatus()",
                    [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
}

int CQvDdmDrisel_40::GetDeviceInfo(DeviceInfo* info) {
  // 1 whatever the frame's reader answers, but 0 when the driver data could not be built.
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmDrisel_40::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CDrvQvBase::GetDeviceInfo(d);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kDevice);
                        },
                        kSizeKindDevice);
}

int CQvDdmDrisel_40::SetDeviceInfo(DeviceInfo* info) {
  const bool duplexUnit = modelId_ == kDuplexUnitModel;
  const bool nt = IsNtFamilyOwner(*this);
  const std::span<const DeviceSpec> parts =
      duplexUnit ? (nt ? std::span<const DeviceSpec>(kDeviceUpdate<kDuplexFieldsNt>)
                       : std::span<const DeviceSpec>(kDeviceUpdate<kDuplexFields9x>))
                 : (nt ? std::span<const DeviceSpec>(kDeviceUpdate<kFieldsNt>)
                       : std::span<const DeviceSpec>(kDeviceUpdate<kFields9x>));
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmDrisel_40::SetDeviceInfo()", parts);
}
