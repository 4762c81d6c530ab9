// The value tables of CQvDdmSelvoPOrnish's status and device records: driver value -> interface code.
#pragma once

#include "settingslib/frame/value_map.h"
#include "settingslib/models/lorvan/lorvan_records.h"
#include "settingslib/rules/record_maps.h"

namespace selvo {

using lorvan::kAccount;
using lorvan::kColourRestriction;
using lorvan::kCopyDefaultSource;
using lorvan::kJobOwnerMode;
using lorvan::kOnOff;

inline constexpr ValueMapEntry kScreen[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kTray[] = {{1, 0, 2, 0},   {3, 0, 3, 0},   {2, 0, 4, 0},   {257, 0, 5, 0},
                                          {277, 0, 6, 0}, {4, 0, 12, 0},  {285, 0, 23, 0}, {286, 0, 24, 0}};
inline constexpr ValueMapEntry kPaperColour[] = {
    {0, 0, 1, 0},   {1, 0, 2, 0},   {2, 0, 3, 0},   {3, 0, 4, 0},   {4, 0, 5, 0},   {18, 0, 19, 0}, {5, 0, 6, 0},
    {6, 0, 7, 0},   {7, 0, 8, 0},   {8, 0, 9, 0},   {9, 0, 10, 0},  {10, 0, 11, 0}, {11, 0, 12, 0}, {12, 0, 13, 0},
    {13, 0, 14, 0}, {14, 0, 15, 0}, {15, 0, 16, 0}, {16, 0, 17, 0}, {17, 0, 18, 0},
};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0},
                                               {3, 0, 4, 0}, {5, 0, 6, 0}, {15, 0, 7, 0}};
inline constexpr ValueMapEntry kTrayModule[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 5, 0},
                                                {4, 0, 7, 0}, {5, 0, 8, 0}, {6, 0, 9, 0}};
inline constexpr ValueMapEntry kUserNameType[] = {{0, 0, 2, 0}, {1, 0, 8, 0}};
using record_maps::kPasswordLength;

}  // namespace selvo
