// CQvDdmQuessa: the status and device records, and applying the device record.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/quessa/quessa.h"
#include "settingslib/models/quessa/quessa_records.h"
#include "settingslib/rules/model_kit.h"

namespace quessa {
namespace {

// Each operation hands a shared body the caller's record, two trace texts and a table of this
// model's own. The two reads add a callback that fills the same record through CQvDdmTalmeq;
// applying it works from kUpdate alone.
constexpr DeviceSpec kUpdate[] = {
    {kOptions},
    {kSettings, kTexts, kPasswords, talmeq::MemorySizeStep},
};

}  // namespace
}  // namespace quessa

using namespace quessa;

int CQvDdmQuessa::GetStatus(PrintStatus* status) {
  // The callback names the base class: a plain GetStatus(s) would come back here and recurse.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmQuessa::GetStatus()",
                    [this](PrintStatus* s) { CQvDdmTalmeq::GetStatus(s); }, kStatus);
}

int CQvDdmQuessa::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmQuessa::GetDeviceInfo()",
                        [this](DeviceInfo* d) { CQvDdmTalmeq::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmQuessa::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmQuessa::SetDeviceInfo()", kUpdate);
}
