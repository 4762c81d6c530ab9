// The device methods of the Grivolt version-up classes.
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivolt_vup_f.h"
#include "settingslib/models/grivolt/grivolt_vup_f_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt::vupf {

// Reads and writes the device record for both version-up classes, each method handing a shared
// body its trace texts and the tables for its model. Reading and writing both ask HasSorter, so a
// model whose sorter fields are cleared on reading gets no sorter writes either.
std::vector<DeviceSpec> DeviceUpdate(LONG modelId, bool nt, bool fax) {
  std::vector<DeviceSpec> lead;
  // Models 1064, 1065 and 1109 lead with the sorter and then the ROM version; any other model
  // leads with the ROM version alone.
  if (HasSorter(modelId)) lead.push_back({kSorterWrites});
  lead.push_back({kRomWrite});
  return pl::LineUpdateParts(std::move(lead),
                             {kOptionWrites, kNtWrites, kLaterWrites, kFinisherWrites, pl::FinisherRuleKeep}, nt, fax);
}

}  // namespace grivolt::vupf

using namespace grivolt::vupf;

int CQvDdmGrivoltVup_f::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGrivoltVup_f::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmGrivoltII::GetDeviceInfo(d); },
                        HasSorter(modelId_) ? kDevice : kNoSorterDevice);
}

// The fax block follows kind_, not a separate class.
int CQvDdmGrivoltVup_f::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGrivoltVup_f::SetDeviceInfo()",
                           DeviceUpdate(modelId_, IsNtFamilyOwner(*this), kind_ == kKindFax));
}

// The qualified call runs CQvDdmGrivoltII's read directly, bypassing any override in the immediate
// base CQvDdmGrivoltII_Vup.
int CQvDdmGrivoltVup2_f::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmGrivoltVup2_f::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmGrivoltII::GetDeviceInfo(d); },
                        HasSorter(modelId_) ? kDevice : kNoSorterDevice);
}

// Passes false whatever kind_ holds, so no fax block is written here.
int CQvDdmGrivoltVup2_f::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmGrivoltVup2_f::SetDeviceInfo()",
                           DeviceUpdate(modelId_, IsNtFamilyOwner(*this), false));
}
