// Device-record fields that are traced and never written.
#pragma once

#include "settingslib/frame/value_map.h"

namespace device_fields {

// A table that no 16-bit record value matches: a DeviceField with it traces "lpInfo->" and its name and
// writes nothing (an empty table would write the value as it is).
inline constexpr ValueMapEntry kNoRow[] = {{0, 0, 0x10000, 0}};

}  // namespace device_fields
