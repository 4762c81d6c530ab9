// The device update that the Dorvel generations share, with each generation's differences.
#pragma once

#include <span>
#include <string_view>

#include "settingslib/frame/records.h"
#include "settingslib/rules/converter_kit.h"

namespace dorvel {

// A generation's controller-version field and its booklet fields.
struct DeviceGeneration {
  std::span<const DeviceField> romVersion;
  std::span<const DeviceField> booklet;
};
// SetDeviceInfo of the family: the model's option fields, then the generation's, texts and passwords.
int DeviceUpdate(CDrvQvBase& object, DeviceInfo* info, std::u16string_view detail, const DeviceGeneration& g);

}  // namespace dorvel
