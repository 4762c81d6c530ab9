// The status and device methods of CQvDdmGrivoltII, and the parts of its device update.
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivoltii.h"
#include "settingslib/models/grivolt/grivoltii_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt::ii {

// The model id picks the memory block: 1147 gives kSetIIMemory, 1150 gives kSetMemory. An id
// outside 1146 to 1151 passes an empty `memory` on, so only the parts common to the line remain.
// CQvDdmGrivoltII_Vup's SetDeviceInfo builds its update here too, so a change reaches both
// classes.
std::vector<DeviceSpec> DeviceUpdate(LONG modelId, bool nt, bool fax) {
  std::vector<DeviceSpec> memory;
  if (modelId >= 1146 && modelId <= 1148)
    memory.push_back({kSetIIMemory});
  else if (modelId >= 1149 && modelId <= 1151)
    memory.push_back({kSetMemory});
  return pl::LineUpdateParts(std::move(memory),
                             {kOptionWrites, kMonoHeaderWrite, kLaterWrites, kFinisherWrites, pl::FinisherRuleKeep}, nt,
                             fax);
}

}  // namespace grivolt::ii

using namespace grivolt::ii;

// The lambda names the base class in its call. An unqualified GetStatus(s) would dispatch
// virtually and come back to the override.
int CQvDdmGrivoltII::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmGrivoltII::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmGrivoltPL2_a::GetStatus(s); }, kStatus);
}

int CQvDdmGrivoltII::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGrivoltII::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmGrivoltPL2_a::GetDeviceInfo(d); },
                        kind_ == kKindFax ? kFaxDevice : kDevice);
}

// Unlike the two getters, it hands over no base call; the update list is built anew on each call
// from the model, the system family and the fax kind.
int CQvDdmGrivoltII::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGrivoltII::SetDeviceInfo()",
                           DeviceUpdate(modelId_, IsNtFamilyOwner(*this), kind_ == kKindFax));
}
