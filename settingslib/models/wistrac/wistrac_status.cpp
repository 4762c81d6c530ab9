// CQvDdmWistrac: user-defined paper, the print status record, and reading and applying the device record.
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/wistrac/wistrac.h"
#include "settingslib/models/wistrac/wistrac_records.h"
#include "settingslib/rules/model_kit.h"

using namespace wistrac;

int CQvDdmWistrac::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmWistrac::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

int CQvDdmWistrac::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmWistrac::GetStatus()",
                    [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
}

int CQvDdmWistrac::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmWistrac::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CDrvQvBase::GetDeviceInfo(d); },
                        modelId_ == kNoOffsetModel ? kDeviceNoOffset : kDevice);
}

int CQvDdmWistrac::SetDeviceInfo(DeviceInfo* info) {
  const bool nt = IsNtFamilyOwner(*this);
  const bool offsetRear = modelId_ != kNoOffsetModel;
  const std::span<const DeviceSpec> parts =
      nt ? (offsetRear ? std::span<const DeviceSpec>(kDeviceUpdate<true, true>)
                       : std::span<const DeviceSpec>(kDeviceUpdate<true, false>))
         : (offsetRear ? std::span<const DeviceSpec>(kDeviceUpdate<false, true>)
                       : std::span<const DeviceSpec>(kDeviceUpdate<false, false>));
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmWistrac::SetDeviceInfo()", parts);
}
