// CQvDdmTeskar4: user papers within the models' limits, the status and device records over the Orbaldi
// printer's, and applying the device record.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/teskar4/teskar4.h"
#include "settingslib/models/teskar4/teskar4_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace teskar4 {
namespace {

// Form limits {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {980, 4320, 890, 2970};
constexpr LONG kFormInch[4] = {386, 1701, 350, 1169};

// The memory size as the Orbaldi printer's.
using orbaldi::MemorySizeStep;

// The model's own items first, then for every model the memory size, options, texts and passwords.
constexpr DeviceSpec kCommonUpdate{kOptionWrites, kTexts, kPasswords, MemorySizeStep};
constexpr DeviceSpec kUpdate1306[] = {{kFinisherWrites<kFinisherFour>}, kCommonUpdate};
constexpr DeviceSpec kUpdate1307[] = {{kFinisherWrites<kFinisherThree>}, kCommonUpdate};
constexpr DeviceSpec kUpdate1308[] = {{kDiskWrites<kFinisherFour>}, kCommonUpdate};
constexpr DeviceSpec kUpdate1309[] = {{kDiskWrites<kFinisherThree>}, kCommonUpdate};
constexpr DeviceSpec kUpdateOther[] = {kCommonUpdate};

// The index of models 1306 to 1309, -1 for another id.
int ModelIndex(LONG modelId) { return modelId >= 1306 && modelId <= 1309 ? static_cast<int>(modelId - 1306) : -1; }

}  // namespace
}  // namespace teskar4

using namespace teskar4;

int CQvDdmTeskar4::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmTeskar4::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

int CQvDdmTeskar4::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTeskar4::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmOrbaldiPL_uKRW::GetStatus(s); }, kStatus);
}

int CQvDdmTeskar4::GetDeviceInfo(DeviceInfo* info) {
  static constexpr const StatusSpec* kByModel[] = {&kDevice1306, &kDevice1307, &kDevice1308, &kDevice1309};
  const int model = ModelIndex(modelId_);
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTeskar4::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmOrbaldiPL_uKRW::GetDeviceInfo(d); },
                        model < 0 ? kDeviceOther : *kByModel[model]);
}

int CQvDdmTeskar4::SetDeviceInfo(DeviceInfo* info) {
  static constexpr std::span<const DeviceSpec> kByModel[] = {kUpdate1306, kUpdate1307, kUpdate1308, kUpdate1309};
  const int model = ModelIndex(modelId_);
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTeskar4::SetDeviceInfo()",
                           model < 0 ? std::span<const DeviceSpec>(kUpdateOther) : kByModel[model]);
}
