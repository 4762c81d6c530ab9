// The value tables of the Pallund status and device records (driver value <-> interface code).
#pragma once

#include "settingslib/frame/value_map.h"

namespace pallund {

inline constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kJobOwnerMode[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kTrayModule[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kSizeGroup[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry kZeroOne[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
// Memory of the first edition, and of the second.
inline constexpr ValueMapEntry kMemory4[] = {{1, 0, 6, 0}, {2, 0, 2, 0}, {3, 0, 7, 0}, {4, 0, 3, 0}};
inline constexpr ValueMapEntry kMemory3[] = {{2, 0, 2, 0}, {3, 0, 7, 0}, {4, 0, 3, 0}};
inline constexpr ValueMapEntry kRomVersion[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};

}  // namespace pallund
