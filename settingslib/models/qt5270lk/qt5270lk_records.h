// The value tables and user-paper limits of the QT5270LK printer and fax records.
#pragma once

#include <string_view>

#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/rules/record_maps.h"

namespace qt5270lk {

inline constexpr LONG kAny = kValueMapAny;

// Driver value -> interface code.
inline constexpr ValueMapEntry kInstalled[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kTwoWay[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kThreeWay[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kCounting4[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
inline constexpr ValueMapEntry kCounting6[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0},
                                               {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kFormNumber[] = {
    {0, 0, 1, 0},   {1, 0, 2, 0},   {2, 0, 3, 0},   {3, 0, 4, 0},   {4, 0, 5, 0},   {18, 0, 19, 0}, {5, 0, 6, 0},
    {6, 0, 7, 0},   {7, 0, 8, 0},   {8, 0, 9, 0},   {9, 0, 10, 0},  {10, 0, 11, 0}, {11, 0, 12, 0}, {12, 0, 13, 0},
    {13, 0, 14, 0}, {14, 0, 15, 0}, {15, 0, 16, 0}, {16, 0, 17, 0}, {17, 0, 18, 0},
};
inline constexpr ValueMapEntry kOrientation[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr const auto& kDashedLine = record_maps::kDashedLineCycle;
inline constexpr ValueMapEntry kSeparatorSheet[] = {
    {0, 0, 1, 0},   {1, 0, 2, 0},   {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 6, 0},
    {261, 0, 7, 0}, {262, 0, 8, 0}, {11, 0, 9, 0},   {268, 0, 10, 0}, {264, 0, 11, 0}, {274, 0, 9, 0},
    {273, 0, 9, 0}, {275, 0, 9, 0}, {276, 0, 10, 0}, {283, 0, 9, 0},
};
// Print type and form creation.
inline constexpr ValueMapEntry kPrintTypePair[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                                   {4, 0, 5, 0}, {5, 0, 6, 0}, {0, 1, 7, 0}};
// Pages per sheet and their order.
inline constexpr ValueMapEntry kNupPair[] = {
    {1, kAny, 1, 0}, {2, 1, 2, 0},   {2, 2, 3, 0},   {4, 3, 4, 0},   {4, 4, 5, 0},   {4, 5, 6, 0},
    {4, 6, 7, 0},    {8, 3, 8, 0},   {8, 4, 9, 0},   {8, 5, 10, 0},  {8, 6, 11, 0},  {9, 3, 20, 0},
    {9, 4, 21, 0},   {9, 5, 22, 0},  {9, 6, 23, 0},  {16, 3, 12, 0}, {16, 4, 13, 0}, {16, 5, 14, 0},
    {16, 6, 15, 0},  {32, 3, 16, 0}, {32, 4, 17, 0}, {32, 5, 18, 0}, {32, 6, 19, 0},
};
// Offset output and the unit of an offset step.
inline constexpr ValueMapEntry kOffsetPair[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {0, 1, 5, 0}, {0, 2, 6, 0}};
using record_maps::kPasswordLength;
inline constexpr const auto& kCopyDefaultSource = record_maps::kCopySource;
inline constexpr ValueMapEntry kJobOwner[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kSubstituteTray[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kPaperSizeGroup[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};

// User papers: {least, greatest first edge, least, greatest second edge} in 0.1 mm and in 0.01 inch.
inline constexpr LONG kFormMm[4] = {980, 4320, 889, 2970};
inline constexpr LONG kFormInch[4] = {386, 1701, 350, 1169};

// After a setting string: the second collate flag (450) on, and the bypass sheet direction (438) 2 for a
// portrait page, else 1.
void AfterSettingString(CDrvQvBase& object, std::u16string_view detail);

}  // namespace qt5270lk
