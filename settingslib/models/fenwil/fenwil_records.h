// The value tables of the status and device records of the Fenwil family (driver value -> interface code).
#pragma once

#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/record_maps.h"

namespace fenwil {

inline constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kZeroOne[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kJobOwnerKind[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr const auto& kCopyDefaultSource = record_maps::kCopySource;
inline constexpr ValueMapEntry kRestrictColour[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};

// The password pairs of the device record, in the order they are written: a new password (at most 12
// characters), else its stored form.
inline constexpr DevicePassword kFenwilPasswords[] = {
    {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},
};

}  // namespace fenwil
