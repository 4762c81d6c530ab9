// The device update that the Dorvel generations share, with each generation's differences.
#pragma once

#include <span>
#include <string_view>

#include "settingslib/frame/records.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"

namespace dorvel {

// The job-end mail and the copy default source of the earlier generations.
inline constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr DeviceField kCopyFields[] = {
    {"sSendMail", 384, 1050, kYesNo},
    {"sCopyDefaultSource", 400, 1055, kYesNo},
};

// A generation's controller-version field, its booklet fields, and its fields after the header print.
struct DeviceGeneration {
  std::span<const DeviceField> romVersion;
  std::span<const DeviceField> booklet;
  std::span<const DeviceField> copy = kCopyFields;
};
// SetDeviceInfo of the family: the model's option fields (by the object's model id), then the generation's,
// texts and passwords.
int DeviceUpdate(CDrvQvBase& object, LONG modelId, DeviceInfo* info, std::u16string_view detail,
                 const DeviceGeneration& g);

}  // namespace dorvel
