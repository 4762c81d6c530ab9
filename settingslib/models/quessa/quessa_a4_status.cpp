// CQvDdmQuessaA4: the status and device records without the features it lacks, and applying the device record
// without a tray module.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/quessa/quessa.h"
#include "settingslib/models/quessa/quessa_records.h"
#include "settingslib/rules/model_kit.h"

namespace quessa {
namespace {

constexpr DeviceSpec kA4Update[] = {
    {kA4Options},
    {kSettings, kTexts, kPasswords, talmeq::MemorySizeStep},
};

}  // namespace
}  // namespace quessa

using namespace quessa;

int CQvDdmQuessaA4::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmQuessaA4::GetStatus()",
                    [this](PrintStatus* s) { CQvDdmQuessa::GetStatus(s); }, kA4Status);
}

int CQvDdmQuessaA4::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmQuessaA4::GetDeviceInfo()",
                        [this](DeviceInfo* d) { CQvDdmQuessa::GetDeviceInfo(d); }, kA4Device);
}

int CQvDdmQuessaA4::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmQuessaA4::SetDeviceInfo()", kA4Update);
}
