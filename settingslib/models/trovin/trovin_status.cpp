// CQvDdmTrovin: the print status record, and reading and applying the device record.
#include <cstring>

#include "settingslib/frame/records.h"
#include "settingslib/models/trovin/trovin.h"
#include "settingslib/models/trovin/trovin_records.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"

namespace trovin {
namespace {

// Stores at its field how many insert positions hold a page (2 or more).
void CountInsertPositions(PrintStatus* status) {
  CountRecordWordsAtLeast(reinterpret_cast<BYTE*>(status), kInsertCountAt, kInsertPositionsAt,
                          kInsertPositionFields.size());
}

}  // namespace
}  // namespace trovin

using namespace trovin;

int CQvDdmTrovin::GetStatus(PrintStatus* status) {
  // The base call inside the lambda is qualified, so it does not dispatch virtually back into this
  // override.
  const int result = StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTrovin::GetStatus()",
                                [this](PrintStatus* s) { CDrvQvBase::GetStatus(s); }, kStatus);
  // The count is derived from the insert positions in the record, so it comes after StatusBody and
  // is skipped when that returns 0.
  if (result) CountInsertPositions(status);
  return result;
}

int CQvDdmTrovin::GetDeviceInfo(DeviceInfo* info) {
  // The model ID picks the two-memory or four-memory table; SetDeviceInfo makes the same test, so
  // reading and applying stay paired for a model.
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTrovin::GetDeviceInfo()",
                        [this](DeviceInfo* d) { CDrvQvBase::GetDeviceInfo(d); },
                        HasTwoMemorySizes(modelId_) ? kTwoMemoryDevice : kFourMemoryDevice);
}

int CQvDdmTrovin::SetDeviceInfo(DeviceInfo* info) {
  // Both arms are converted to spans to give the conditional a single type, whatever the lengths
  // of the two tables.
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTrovin::SetDeviceInfo()",
                           HasTwoMemorySizes(modelId_) ? std::span<const DeviceSpec>(kTwoMemoryUpdate)
                                                            : std::span<const DeviceSpec>(kFourMemoryUpdate));
}
