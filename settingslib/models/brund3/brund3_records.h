// The value tables and password pairs of CQvDdmBrund3's status and device records: driver value -> interface code.
#pragma once

#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/record_maps.h"

namespace brund3 {

inline constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kFinisherCodes[] = {{0, 0, 2, 0}, {16, 0, 6, 0}};
inline constexpr ValueMapEntry kTrayModule[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}};
inline constexpr ValueMapEntry kBigTray[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};
inline constexpr ValueMapEntry kPunchUnit[] = {{0, 0, 5, 0}, {2, 0, 1, 0}, {4, 0, 6, 0}};
inline constexpr ValueMapEntry kPaperSizeGroup[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry kKaiSize[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
using record_maps::kPasswordLength;
inline constexpr ValueMapEntry kThreeSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kTwoSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kJobOwner[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr const auto& kCopyDefaultSource = record_maps::kCopySource;
inline constexpr ValueMapEntry kOutputBin[] = {
    {1, 0, 1, 0},   {12, 0, 12, 0}, {15, 0, 23, 0}, {25, 0, 34, 0}, {26, 0, 35, 0}, {23, 0, 36, 0}, {21, 0, 29, 0},
    {24, 0, 1, 0},  {20, 0, 28, 0}, {2, 0, 2, 0},   {3, 0, 3, 0},   {4, 0, 4, 0},   {5, 0, 5, 0},   {6, 0, 6, 0},
    {7, 0, 7, 0},   {8, 0, 8, 0},   {9, 0, 9, 0},   {10, 0, 10, 0}, {11, 0, 11, 0},
};
// Toner saving on/off and level.
inline constexpr ValueMapEntry kTonerSave[] = {{1, 1, 3, 0}, {1, 2, 4, 0}, {1, 3, 5, 0}, {0, 0, 2, 0}};

// The password pairs, in the order they are written: a new password, else its stored form, else both cleared
// with the second item.
inline constexpr DevicePassword kPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},     {2016, 129, 2274, 129, 36867, 1065, 1052, 0, 128},
    {2145, 129, 2403, 129, 36866, 1064, 1056, 0, 128}, {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};

}  // namespace brund3
