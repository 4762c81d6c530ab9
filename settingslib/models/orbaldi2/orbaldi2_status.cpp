// CQvDdmOrbaldi2: the status and device records over the base's, and applying the device record.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/orbaldi2/orbaldi2.h"
#include "settingslib/models/orbaldi2/orbaldi2_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

using namespace orbaldi2;

// The lambda names the base class on purpose: a plain GetStatus(s) inside it would find this
// override again and recurse without end.
int CQvDdmOrbaldi2::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmOrbaldi2::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmOrbaldiPL_uKRW::GetStatus(s); }, kStatus);
}

int CQvDdmOrbaldi2::GetDeviceInfo(DeviceInfo* info) {
  // Preset for the kNone case, which leaves the pointer alone, so it is valid when dereferenced
  // below. Model id 1329, for example, falls in kB and reads both 807 and 805, while an id outside
  // 1328 to 1335 reads neither.
  const StatusSpec* spec = &kDeviceNone;
  switch (GroupOf(modelId_)) {
    case ModelGroup::kA:
      spec = &kDevice<kFinisherFourField>;
      break;
    case ModelGroup::kB:
      spec = &kDevice<kFinisherTrayModuleFields>;
      break;
    case ModelGroup::kC:
      spec = &kDevice<kFinisherThreeField>;
      break;
    case ModelGroup::kNone:
      break;
  }
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmOrbaldi2::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmOrbaldiPL_uKRW::GetDeviceInfo(d); }, *spec);
}

int CQvDdmOrbaldi2::SetDeviceInfo(DeviceInfo* info) {
  // The span only refers to the constant arrays, which have static storage. The three grouped
  // lists put the model's finisher writes ahead of the options; this default has the options
  // alone.
  std::span<const DeviceSpec> parts = kUpdateNone;
  switch (GroupOf(modelId_)) {
    case ModelGroup::kA:
      parts = kUpdate<kFinisherFourWrite>;
      break;
    case ModelGroup::kB:
      parts = kUpdate<kFinisherTrayModuleWrites>;
      break;
    case ModelGroup::kC:
      parts = kUpdate<kFinisherThreeWrite>;
      break;
    case ModelGroup::kNone:
      break;
  }
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmOrbaldi2::SetDeviceInfo()", parts);
}
