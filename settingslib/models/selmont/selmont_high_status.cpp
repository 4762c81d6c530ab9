// CQvDdmSelmontHigh: the screen in the print status record, the fixed device answers, and applying the device
// record as the base model does.
#include <cstddef>

#include "settingslib/frame/records.h"
#include "settingslib/models/selmont/selmont_high.h"
#include "settingslib/models/selmont/selmont_records.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace selmont;

constexpr RecordField kStatusFields[] = {{1142, 4123, 0, kShift3}};
constexpr StatusSpec kStatus{kStatusFields};

// A manual tray and duplex, whatever the driver data holds.
constexpr FixedWord kDeviceFixed[] = {{offsetof(DeviceInfo, sManualTray), 1},
                                      {offsetof(DeviceInfo, sDuplexUnit), 1},
                                      {offsetof(DeviceInfo, sDuplex), 1}};
constexpr StatusSpec kDevice{{}, {}, {}, {}, kDeviceFixed};

}  // namespace

int CQvDdmSelmontHigh::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmSelmontHigh::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmSelmontLite::GetStatus(s); }, kStatus);
}

int CQvDdmSelmontHigh::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmSelmontHigh::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmSelmontLite::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmSelmontHigh::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmSelmontHigh::SetDeviceInfo()",
                           LiteDeviceUpdate(*this));
}
