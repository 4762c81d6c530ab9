// CQvDdmRhudal: the print status record, and reading and applying the device record.
#include "settingslib/frame/records.h"
#include "settingslib/models/rhudal/rhudal.h"
#include "settingslib/models/rhudal/rhudal_records.h"
#include "settingslib/rules/model_kit.h"

namespace rhudal {

void TrayModuleFromFields(CDrvQvBase& object, CTraceScope&, DeviceInfo* info) {
  static constexpr struct {
    SHORT oneTray, threeTray;
    int module;
  } kModules[] = {{2, 2, 1}, {1, 2, 2}, {2, 1, 3}};
  for (const auto& m : kModules)
    if (info->sOption300 == m.oneTray && info->sOption314 == m.threeTray) {
      object.SetData(m.module, 805);
      return;
    }
}

}  // namespace rhudal

using namespace rhudal;

int CQvDdmRhudal::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmRhudal::GetStatus()",
                    [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
}

int CQvDdmRhudal::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmRhudal::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          const int read = CDrvQvBase::GetDeviceInfo(d);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kDevice);
                          return read;
                        },
                        kAccountDevice);
}

int CQvDdmRhudal::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmRhudal::SetDeviceInfo()",
                           IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kDeviceUpdateNt)
                                                  : std::span<const DeviceSpec>(kDeviceUpdate9x));
}
