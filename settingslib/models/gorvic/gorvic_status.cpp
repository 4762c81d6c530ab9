// CQvDdmGorvic: the status and device records, and applying the device record.
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/gorvic/gorvic.h"
#include "settingslib/models/gorvic/gorvic_records.h"
#include "settingslib/rules/model_kit.h"

namespace gorvic {

// Each flag is a 16-bit word at a fixed byte offset in the record, copied out with memcpy so that
// neither alignment nor aliasing matters. info must point to a whole device record.
bool TrayOptionsStep(CDrvQvBase& o, CTraceScope&, const DeviceInfo* info) {
  const BYTE* r = reinterpret_cast<const BYTE*>(info);
  auto field = [r](size_t offset) {
    SHORT w = 0;
    std::memcpy(&w, r + offset, sizeof w);
    return w;
  };
  const bool first = field(948) == 1;
  const bool second = field(950) == 1;
  // The first word alone gives 3, the second alone 5, neither 0. When both are 1, item 808 keeps
  // its old value and the step returns false.
  if (!(first && second)) o.SetData(first ? 3 : second ? 5 : 0, 808);
  // Runs whatever the two flags say, so item 809 is updated even when the result is false.
  o.SetData(field(308) == 1 ? 5 : 0, 809);
  return !(first && second);
}

}  // namespace gorvic

using namespace gorvic;

int CQvDdmGorvic::GetStatus(PrintStatus* status) {
  // The lambda names CDrvQvBase explicitly, which bypasses virtual dispatch and so cannot come
  // back into this override.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmGorvic::GetStatus()",
                    [this](PrintStatus* s) { CDrvQvBase::GetStatus(s); }, kStatus);
}

int CQvDdmGorvic::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGorvic::GetDeviceInfo()",
                        [this](DeviceInfo* d) { CDrvQvBase::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmGorvic::SetDeviceInfo(DeviceInfo* info) {
  // Both arms are converted to spans so that the conditional has one type and the chosen table
  // keeps its length.
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGorvic::SetDeviceInfo()",
                           IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kUpdateNt)
                                                  : std::span<const DeviceSpec>(kUpdate9x));
}
