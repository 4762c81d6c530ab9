// The value tables and password pairs of CQvDdmFenwil2's status and device records (driver value -> interface
// code).
#pragma once

#include <array>

#include "settingslib/models/fenwil/fenwil_records.h"

namespace fenwil2 {

using fenwil::kCopyDefaultSource;
using fenwil::kJobOwnerKind;
using fenwil::kRestrictColour;
using fenwil::kSubstTray;
using fenwil::kYesNo;
using fenwil::kZeroOne;

// Driver values 0 and 3 are the two that the tray rules compare 807 with; 3 becomes code 1 and 0
// becomes code 2. Values 1 and 2 have no row.
inline constexpr ValueMapEntry kPunchFinisher[] = {{0, 0, 2, 0}, {3, 0, 1, 0}};
// The codes do not follow the driver values: 1 becomes 3, while 2 and 4 stay as they are. Rules
// that compare 1058 with 1, 2 and 4 use the driver side.
inline constexpr ValueMapEntry kHoleSetting[] = {{1, 0, 3, 0}, {2, 0, 2, 0}, {4, 0, 4, 0}};
// Zero-based driver values become one-based codes, here and in the next table, so 2 becomes 3.
inline constexpr ValueMapEntry kDefaultJbaType[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kCustomizeUserPrompt[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
// Each value from `First` to `Last` as itself, or as itself plus one.
template <LONG First, LONG Last, LONG Shift>
constexpr auto Counting() {
  // Both ends are included, hence the extra one: Counting<0, 12, 0> has 13 rows.
  std::array<ValueMapEntry, Last - First + 1> rows{};
  // The index is counted from First, so a range that starts above zero still fills the array from
  // its first row. With a shift of 1, driver value 18 gives {18, 0, 19, 0}.
  for (LONG v = First; v <= Last; ++v) rows[v - First] = {v, 0, v + Shift, 0};
  return rows;
}
// The top value 12 equals the character limit that closes the rows of kFenwil2Passwords; a change
// to one bound concerns the other.
inline constexpr auto kMinPasswordLength = Counting<0, 12, 0>();
inline constexpr auto kPaperColour = Counting<0, 18, 1>();
// The paper types of automatic paper selection.
inline constexpr ValueMapEntry kApsPaperType[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 6, 0}, {4, 0, 9, 0}, {5, 0, 7, 0},
    {6, 0, 8, 0}, {7, 0, 3, 0}, {8, 0, 5, 0}, {9, 0, 10, 0}, {10, 0, 11, 0}, {11, 0, 12, 0},
    {12, 0, 13, 0}, {13, 0, 14, 0}, {14, 0, 15, 0}, {15, 0, 16, 0}, {16, 0, 17, 0}, {17, 0, 18, 0},
    {18, 0, 24, 0}, {19, 0, 25, 0}, {20, 0, 20, 0}, {21, 0, 30, 0}, {22, 0, 19, 0}, {23, 0, 31, 0},
    {24, 0, 22, 0}, {25, 0, 23, 0}, {26, 0, 26, 0}, {27, 0, 21, 0}, {28, 0, 999, 0}, {29, 0, 28, 0},
    {30, 0, 29, 0}, {31, 0, 52, 0}, {32, 0, 53, 0}, {33, 0, 54, 0}, {34, 0, 55, 0}, {35, 0, 56, 0},
    {36, 0, 57, 0}, {37, 0, 58, 0}, {38, 0, 59, 0}, {39, 0, 60, 0}, {40, 0, 61, 0}, {41, 0, 62, 0},
    {42, 0, 63, 0}, {43, 0, 64, 0}, {44, 0, 65, 0}, {45, 0, 66, 0}, {46, 0, 67, 0}, {47, 0, 68, 0},
    {48, 0, 32, 0}, {49, 0, 69, 0}, {50, 0, 70, 0}, {51, 0, 71, 0}, {52, 0, 72, 0}, {53, 0, 73, 0},
    {54, 0, 76, 0}, {55, 0, 77, 0}, {56, 0, 51, 0}, {57, 0, 74, 0}, {58, 0, 75, 0}, {59, 0, 78, 0},
    {60, 0, 79, 0}, {61, 0, 83, 0}, {62, 0, 85, 0}, {63, 0, 84, 0}, {64, 0, 86, 0}, {65, 0, 87, 0},
    {66, 0, 81, 0}, {67, 0, 82, 0}, {68, 0, 80, 0}, {69, 0, 120, 0}, {70, 0, 121, 0}, {71, 0, 119, 0},
    {73, 0, 88, 0}, {74, 0, 89, 0}, {75, 0, 90, 0}, {76, 0, 91, 0}, {77, 0, 92, 0}, {78, 0, 93, 0},
    {79, 0, 94, 0}, {80, 0, 95, 0}, {81, 0, 96, 0}, {84, 0, 102, 0}, {85, 0, 103, 0}, {86, 0, 27, 0},
    {87, 0, 104, 0}, {92, 0, 105, 0}, {93, 0, 106, 0}, {94, 0, 107, 0}, {95, 0, 108, 0}, {96, 0, 109, 0},
    {97, 0, 110, 0}, {98, 0, 111, 0}, {99, 0, 112, 0}, {106, 0, 113, 0}, {107, 0, 117, 0}, {108, 0, 114, 0},
    {109, 0, 118, 0}, {110, 0, 115, 0}, {111, 0, 116, 0}, {112, 0, 122, 0}, {113, 0, 123, 0}, {114, 0, 134, 0},
    {115, 0, 135, 0}, {116, 0, 136, 0}, {117, 0, 137, 0}, {118, 0, 138, 0}, {119, 0, 139, 0}, {120, 0, 126, 0},
    {121, 0, 124, 0}, {122, 0, 125, 0}, {123, 0, 127, 0}, {124, 0, 128, 0}, {125, 0, 129, 0}, {126, 0, 130, 0},
    {127, 0, 132, 0}, {128, 0, 131, 0}, {129, 0, 133, 0}, {130, 0, 147, 0}, {131, 0, 140, 0}, {132, 0, 142, 0},
    {133, 0, 141, 0}, {134, 0, 143, 0}, {135, 0, 146, 0}, {136, 0, 144, 0}, {137, 0, 145, 0},
};
// Driver values 72, 82, 83, 88 to 91 and 100 to 105 have no row, so 0 to 137 makes 125 rows and
// not 138. From there on a row's index is not its driver value: index 72 holds value 73. The check
// catches a lost or added row, but not a wrong code.
static_assert(std::size(kApsPaperType) == 125);

// The password pairs of the device record, in the order they are written: a new password (at most 12
// characters), else its stored form; the last two clear no further item.
inline constexpr DevicePassword kFenwil2Passwords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},
    {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},
    {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};

}  // namespace fenwil2
