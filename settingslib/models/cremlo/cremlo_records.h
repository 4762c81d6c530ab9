// The value tables and the device-record texts and passwords of the Cremlo family.
#pragma once

#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace cremlo {

// Driver value -> interface code.
inline constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kColourCount[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kSharpness[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
inline constexpr ValueMapEntry kCoverTray[] = {{1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0}, {257, 0, 5, 0},
                                               {261, 0, 13, 0}, {262, 0, 14, 0}, {4, 0, 6, 0}};
inline constexpr ValueMapEntry kJobOwner[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kMemory[] = {{1, 0, 6, 0}, {2, 0, 2, 0}, {3, 0, 7, 0}, {4, 0, 8, 0}};
inline constexpr ValueMapEntry kTrayModule[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kColourRestriction[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};
using record_maps::kCopySource;
inline constexpr ValueMapEntry kOffOn[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};

// The three account passwords of the device record: entry text, stored text, password, text and companion
// items, at most 12 characters.
inline constexpr DevicePassword kCremloPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},
    {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},
};
// The names of the device record that an update writes, in order: two job owner names and the confidential
// user name.
inline constexpr DeviceText kCremloTexts[] = {{416, 36, 1025, 32}, {679, 36, 1054, 32}, {774, 25, 1033, 24}};

}  // namespace cremlo
