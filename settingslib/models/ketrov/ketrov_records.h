// The records of the Ketrov family: the value tables of its device and status methods.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/frame/value_map.h"
#include "settingslib/models/ketrov/ketrov_vocabulary.h"
#include "settingslib/rules/converter_kit.h"

namespace ketrov {

// The passwords and their stored forms: {new text, stored text, password item, stored item, item cleared with
// it (0: none), least and greatest length of a new text}.
inline constexpr DevicePassword kKetrovPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},    {2016, 129, 2274, 129, 36867, 1065, 1052, 0, 128},
    {2145, 129, 2403, 129, 36866, 1064, 1056, 0, 128}, {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};

// Driver paper codes to the interface's paper codes; the custom size 256 is the interface's 77.
inline constexpr ValueMapEntry kPaperCodes[] = {
    {267, 0, 1, 0}, {8, 0, 2, 0}, {12, 0, 3, 0}, {9, 0, 4, 0}, {13, 0, 5, 0}, {11, 0, 6, 0}, {43, 0, 7, 0},
    {261, 0, 8, 0}, {1, 0, 9, 0}, {14, 0, 10, 0}, {5, 0, 11, 0}, {3, 0, 12, 0}, {259, 0, 13, 0}, {6, 0, 14, 0},
    {260, 0, 15, 0}, {257, 0, 16, 0}, {258, 0, 17, 0}, {262, 0, 18, 0}, {263, 0, 19, 0}, {264, 0, 20, 0},
    {265, 0, 21, 0}, {266, 0, 22, 0}, {70, 0, 23, 0}, {88, 0, 24, 0}, {20, 0, 25, 0}, {37, 0, 26, 0},
    {28, 0, 27, 0}, {27, 0, 28, 0}, {73, 0, 29, 0}, {31, 0, 32, 0}, {271, 0, 33, 0}, {272, 0, 34, 0},
    {69, 0, 36, 0}, {427, 0, 37, 0}, {287, 0, 38, 0}, {288, 0, 39, 0}, {289, 0, 40, 0}, {290, 0, 41, 0},
    {291, 0, 42, 0}, {270, 0, 43, 0}, {66, 0, 44, 0}, {274, 0, 45, 0}, {269, 0, 46, 0}, {7, 0, 47, 0},
    {292, 0, 48, 0}, {293, 0, 49, 0}, {294, 0, 50, 0}, {295, 0, 51, 0}, {296, 0, 52, 0}, {297, 0, 53, 0},
    {298, 0, 54, 0}, {299, 0, 55, 0}, {300, 0, 56, 0}, {301, 0, 57, 0}, {45, 0, 58, 0}, {276, 0, 59, 0},
    {30, 0, 73, 0}, {278, 0, 60, 0}, {279, 0, 61, 0}, {280, 0, 62, 0}, {44, 0, 63, 0}, {281, 0, 64, 0},
    {82, 0, 65, 0}, {302, 0, 66, 0}, {303, 0, 67, 0}, {304, 0, 68, 0}, {305, 0, 69, 0}, {306, 0, 70, 0},
    {282, 0, 71, 0}, {283, 0, 72, 0}, {284, 0, 74, 0}, {285, 0, 75, 0}, {286, 0, 76, 0}, {307, 0, 222, 0},
    {308, 0, 223, 0}, {309, 0, 232, 0}, {310, 0, 233, 0}, {428, 0, 221, 0}, {429, 0, 231, 0}, {256, 0, 77, 0},
    {314, 0, 30, 0}, {315, 0, 78, 0}, {71, 0, 79, 0}, {420, 0, 80, 0}, {419, 0, 81, 0}, {74, 0, 82, 0},
    {431, 0, 438, 0}, {0, 0, 1, 0},
};
static_assert(std::size(kPaperCodes) == 88);
// The interface code of the custom paper size.
inline constexpr LONG kCustomPaperCode = 77;

// Yes 1 and no 0 as the interface's 1 and 2.
inline constexpr ValueMapEntry kYesNo[] = {
    {1, 0, 1, 0}, {0, 0, 2, 0},
};
// Off 0 and on 1 as 1 and 2.
inline constexpr ValueMapEntry kOffOn[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0},
};
// Three choices counted from 1.
inline constexpr ValueMapEntry kChoice3[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0},
};
// Finisher types of the first two model positions.
inline constexpr ValueMapEntry kFinisherA[] = {
    {0, 0, 2, 0}, {10, 0, 5, 0}, {7, 0, 1, 0}, {16, 0, 6, 0},
};
// Finisher types of positions 3 and 4.
inline constexpr ValueMapEntry kFinisherB[] = {
    {0, 0, 2, 0}, {7, 0, 1, 0}, {16, 0, 6, 0},
};
// Finisher types of positions 5 and 6.
inline constexpr ValueMapEntry kFinisherC[] = {
    {0, 0, 2, 0}, {16, 0, 6, 0},
};
// The punch unit.
inline constexpr ValueMapEntry kPunchHole[] = {
    {0, 0, 5, 0}, {2, 0, 1, 0}, {4, 0, 6, 0},
};
// The paper size group counted from 1.
inline constexpr ValueMapEntry kSizeGroup[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0},
};
// Password lengths 0 to 12.
inline constexpr ValueMapEntry kLength12[] = {
    {0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}, {5, 0, 5, 0}, {6, 0, 6, 0}, {7, 0, 7, 0},
    {8, 0, 8, 0}, {9, 0, 9, 0}, {10, 0, 10, 0}, {11, 0, 11, 0}, {12, 0, 12, 0},
};
// The job owner's mode.
inline constexpr ValueMapEntry kOwnerMode[] = {
    {0, 0, 2, 0}, {7, 0, 8, 0},
};
// The copy default source.
inline constexpr ValueMapEntry kCopySource[] = {
    {0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 3, 0},
};
// The substitute tray.
inline constexpr ValueMapEntry kSubstTray[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0},
};
// Four values counted from 1.
inline constexpr ValueMapEntry kSeq4[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
};
// Six values counted from 1.
inline constexpr ValueMapEntry kSeq6[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0},
};
// Nineteen values counted from 1.
inline constexpr ValueMapEntry kSeq19[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}, {6, 0, 7, 0}, {7, 0, 8, 0},
    {8, 0, 9, 0}, {9, 0, 10, 0}, {10, 0, 11, 0}, {11, 0, 12, 0}, {12, 0, 13, 0}, {13, 0, 14, 0}, {14, 0, 15, 0},
    {15, 0, 16, 0}, {16, 0, 17, 0}, {17, 0, 18, 0}, {18, 0, 19, 0},
};
// The dashed-line cycle.
inline constexpr ValueMapEntry kDashCycle[] = {
    {0, 0, 1, 0}, {5, 0, 2, 0}, {10, 0, 3, 0}, {12, 0, 4, 0}, {15, 0, 5, 0}, {24, 0, 6, 0},
};
// The folding mode.
inline constexpr ValueMapEntry kRank3[] = {
    {0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 1, 0},
};
// Orientation-like values kept.
inline constexpr ValueMapEntry kKeep2[] = {
    {1, 0, 1, 0}, {2, 0, 2, 0},
};
// The separator-sheet tray.
inline constexpr ValueMapEntry kTray4116[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {3, 0, 3, 0}, {2, 0, 4, 0}, {257, 0, 5, 0}, {4, 0, 6, 0}, {261, 0, 4, 0},
    {262, 0, 5, 0}, {11, 0, 9, 0},
};
// The OHP interleaving-sheet tray.
inline constexpr ValueMapEntry kTray389[] = {
    {259, 0, 9, 0}, {1, 0, 2, 0}, {3, 0, 3, 0}, {2, 0, 4, 0}, {257, 0, 5, 0}, {4, 0, 11, 0}, {261, 0, 4, 0},
    {262, 0, 5, 0}, {7, 0, 6, 0}, {11, 0, 10, 0},
};
// The quality type.
inline constexpr ValueMapEntry kMode390[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 5, 0}, {3, 0, 7, 0}, {4, 0, 3, 0}, {5, 0, 4, 0}, {6, 0, 8, 0}, {8, 0, 6, 0},
    {9, 0, 25, 0},
};
// The colour mode.
inline constexpr ValueMapEntry kMode270[] = {
    {2, 0, 1, 0}, {1, 0, 2, 0}, {0, 0, 3, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}, {5, 0, 4, 0}, {6, 0, 4, 0}, {7, 0, 4, 0},
    {8, 0, 4, 0}, {9, 0, 4, 0},
};
// The paper source.
inline constexpr ValueMapEntry kSource[] = {
    {7, 0, 1, 0}, {1, 0, 2, 0}, {3, 0, 3, 0}, {2, 0, 4, 0}, {257, 0, 5, 0}, {4, 0, 12, 0}, {11, 0, 8, 0},
    {268, 0, 18, 0}, {264, 0, 19, 0}, {273, 0, 8, 0}, {274, 0, 8, 0}, {275, 0, 8, 0}, {276, 0, 18, 0},
    {283, 0, 8, 0}, {284, 0, 20, 0}, {261, 0, 4, 0}, {262, 0, 5, 0},
};
// The output bin.
inline constexpr ValueMapEntry kOutput[] = {
    {1, 0, 1, 0}, {12, 0, 12, 0}, {15, 0, 23, 0}, {25, 0, 34, 0}, {26, 0, 35, 0}, {23, 0, 36, 0}, {21, 0, 29, 0},
    {24, 0, 1, 0}, {20, 0, 28, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}, {5, 0, 5, 0}, {6, 0, 6, 0},
    {7, 0, 7, 0}, {8, 0, 8, 0}, {9, 0, 9, 0}, {10, 0, 10, 0}, {11, 0, 11, 0},
};
// The cover and insert-sheet trays.
inline constexpr ValueMapEntry kCoverTray[] = {
    {1, 0, 2, 0}, {3, 0, 3, 0}, {2, 0, 4, 0}, {257, 0, 5, 0}, {4, 0, 6, 0}, {11, 0, 8, 0}, {273, 0, 8, 0},
    {264, 0, 21, 0}, {274, 0, 8, 0}, {283, 0, 8, 0}, {261, 0, 4, 0}, {262, 0, 5, 0}, {268, 0, 18, 0},
};
// The paper type of automatic selection.
inline constexpr ValueMapEntry kMedia[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 6, 0}, {4, 0, 9, 0}, {5, 0, 7, 0}, {6, 0, 8, 0}, {7, 0, 3, 0},
    {8, 0, 5, 0}, {9, 0, 10, 0}, {10, 0, 11, 0}, {11, 0, 12, 0}, {12, 0, 13, 0}, {13, 0, 14, 0}, {14, 0, 15, 0},
    {15, 0, 16, 0}, {16, 0, 17, 0}, {17, 0, 18, 0}, {18, 0, 24, 0}, {19, 0, 25, 0}, {20, 0, 20, 0}, {21, 0, 30, 0},
    {22, 0, 19, 0}, {23, 0, 31, 0}, {24, 0, 22, 0}, {25, 0, 23, 0}, {26, 0, 26, 0}, {27, 0, 21, 0}, {28, 0, 999, 0},
    {29, 0, 28, 0}, {30, 0, 29, 0}, {31, 0, 52, 0}, {32, 0, 53, 0}, {33, 0, 54, 0}, {34, 0, 55, 0}, {35, 0, 56, 0},
    {36, 0, 57, 0}, {37, 0, 58, 0}, {38, 0, 59, 0}, {39, 0, 60, 0}, {40, 0, 61, 0}, {41, 0, 62, 0}, {42, 0, 63, 0},
    {43, 0, 64, 0}, {44, 0, 65, 0}, {45, 0, 66, 0}, {46, 0, 67, 0}, {47, 0, 68, 0}, {48, 0, 32, 0}, {49, 0, 69, 0},
    {50, 0, 70, 0}, {51, 0, 71, 0}, {52, 0, 72, 0}, {53, 0, 73, 0}, {57, 0, 74, 0}, {56, 0, 51, 0}, {58, 0, 75, 0},
    {54, 0, 76, 0}, {55, 0, 77, 0}, {59, 0, 78, 0}, {60, 0, 79, 0}, {68, 0, 80, 0}, {66, 0, 81, 0}, {67, 0, 82, 0},
    {61, 0, 83, 0}, {63, 0, 84, 0}, {62, 0, 85, 0}, {64, 0, 86, 0}, {65, 0, 87, 0}, {73, 0, 88, 0}, {74, 0, 89, 0},
    {75, 0, 90, 0}, {76, 0, 91, 0}, {77, 0, 92, 0}, {78, 0, 93, 0}, {79, 0, 94, 0}, {80, 0, 95, 0}, {81, 0, 96, 0},
    {84, 0, 102, 0}, {85, 0, 103, 0}, {86, 0, 27, 0}, {87, 0, 104, 0}, {92, 0, 105, 0}, {93, 0, 106, 0},
    {94, 0, 107, 0}, {95, 0, 108, 0}, {96, 0, 109, 0}, {97, 0, 110, 0}, {98, 0, 111, 0}, {99, 0, 112, 0},
    {69, 0, 120, 0}, {70, 0, 121, 0}, {106, 0, 113, 0}, {107, 0, 117, 0}, {108, 0, 114, 0}, {109, 0, 118, 0},
    {110, 0, 115, 0}, {111, 0, 116, 0}, {71, 0, 119, 0}, {112, 0, 122, 0}, {113, 0, 123, 0}, {114, 0, 134, 0},
    {115, 0, 135, 0}, {116, 0, 136, 0}, {117, 0, 137, 0}, {118, 0, 138, 0}, {119, 0, 139, 0}, {120, 0, 126, 0},
    {121, 0, 124, 0}, {122, 0, 125, 0}, {123, 0, 127, 0}, {124, 0, 128, 0}, {125, 0, 129, 0}, {126, 0, 130, 0},
    {127, 0, 132, 0}, {128, 0, 131, 0}, {129, 0, 133, 0}, {131, 0, 140, 0}, {133, 0, 141, 0}, {132, 0, 142, 0},
    {134, 0, 143, 0}, {136, 0, 144, 0}, {137, 0, 145, 0}, {135, 0, 146, 0}, {130, 0, 147, 0},
};
// Image quality adjustment pairs (items 293, 8201).
inline constexpr ValueMapEntry kPair104[] = {
    {2, 0, 1, 0}, {3, 1, 2, 0}, {1, 1, 3, 0}, {4, 1, 4, 0},
};
// Pages per sheet and page order.
inline constexpr ValueMapEntry kPair16[] = {
    {1, kValueMapAny, 1, 0}, {2, 1, 2, 0}, {2, 2, 3, 0}, {4, 3, 4, 0}, {4, 4, 5, 0}, {4, 5, 6, 0}, {4, 6, 7, 0},
    {8, 3, 8, 0}, {8, 4, 9, 0}, {8, 5, 10, 0}, {8, 6, 11, 0}, {9, 3, 20, 0}, {9, 4, 21, 0}, {9, 5, 22, 0},
    {9, 6, 23, 0}, {16, 3, 12, 0}, {16, 4, 13, 0}, {16, 5, 14, 0}, {16, 6, 15, 0}, {32, 3, 16, 0}, {32, 4, 17, 0},
    {32, 5, 18, 0}, {32, 6, 19, 0},
};
// Offset output and offset unit.
inline constexpr ValueMapEntry kPair32[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {0, 1, 5, 0}, {0, 2, 6, 0},
};
// The two toner-save items.
inline constexpr ValueMapEntry kPair224[] = {
    {1, 2, 1, 0}, {0, 0, 2, 0},
};
// Print type and form creation.
inline constexpr ValueMapEntry kPair70[] = {
    {0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}, {0, 1, 7, 0},
};
// Folding type and folding mode.
inline constexpr ValueMapEntry kPair352[] = {
    {0, 0, 1, 0}, {4, 0, 5, 0}, {5, 1, 6, 0}, {5, 2, 8, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
};
// Staple position and orientation.
inline constexpr ValueMapEntry kPair94[] = {
    {0, kValueMapAny, 1, 0}, {771, 1, 4, 0}, {259, 1, 2, 0}, {257, 1, 6, 0}, {260, 1, 3, 0}, {1028, 1, 5, 0},
    {516, 1, 7, 0}, {514, 1, 8, 0}, {515, 1, 9, 0}, {514, 2, 4, 0}, {515, 2, 2, 0}, {771, 2, 6, 0}, {259, 2, 3, 0},
    {257, 2, 5, 0}, {260, 2, 7, 0}, {1028, 2, 8, 0}, {516, 2, 9, 0}, {1542, kValueMapAny, 10, 0},
    {1799, kValueMapAny, 11, 0}, {774, kValueMapAny, 16, 0}, {2827, 1, 17, 0}, {2313, 1, 18, 0}, {3084, 1, 19, 0},
    {2570, 1, 20, 0}, {2827, 2, 18, 0}, {2313, 2, 19, 0}, {3084, 2, 20, 0}, {2570, 2, 17, 0}, {4867, 1, 24, 0},
    {4355, 1, 22, 0}, {4353, 1, 26, 0}, {4356, 1, 23, 0}, {5124, 1, 25, 0}, {4612, 1, 27, 0}, {4610, 1, 28, 0},
    {4611, 1, 29, 0}, {4610, 2, 24, 0}, {4611, 2, 22, 0}, {4867, 2, 26, 0}, {4355, 2, 23, 0}, {4353, 2, 25, 0},
    {4356, 2, 27, 0}, {5124, 2, 28, 0}, {4612, 2, 29, 0}, {5638, kValueMapAny, 30, 0}, {5895, kValueMapAny, 31, 0},
    {4870, kValueMapAny, 21, 0},
};
// Punch position and orientation.
inline constexpr ValueMapEntry kPair96[] = {
    {0, kValueMapAny, 1, 0}, {771, 1, 2, 0}, {1028, 1, 3, 0}, {257, 1, 4, 0}, {514, 1, 5, 0}, {514, 2, 2, 0},
    {257, 2, 3, 0}, {771, 2, 4, 0}, {1028, 2, 5, 0}, {1542, kValueMapAny, 6, 0},
};
// The staple and punch pairs for sheets that lie turned (2, 8 or 32 pages per sheet): orientation 1 and 2
// exchanged.
template <size_t N>
constexpr std::array<ValueMapEntry, N> Turned(const ValueMapEntry (&rows)[N]) {
  std::array<ValueMapEntry, N> out{};
  for (size_t i = 0; i < N; ++i) {
    out[i] = rows[i];
    if (rows[i].driverB == 1 || rows[i].driverB == 2) out[i].driverB = 3 - rows[i].driverB;
  }
  return out;
}
inline constexpr auto kPair94Turned = Turned(kPair94);
inline constexpr auto kPair96Turned = Turned(kPair96);

// The device options the device record writes, in order, with their tables.
inline constexpr DeviceField kDeviceWrites[] = {
    {"sBigTray", 294, kHighCapacityTray, kYesNo},
    {"sSideTray", 276, kSideTray, kYesNo},
    {"sPanchHoleSetting", 408, kPunchUnit, kPunchHole},
    {"sBookletTray", 406, kBookletTray, kYesNo},
    {"sInnerOutputTray", 942, kInnerTray, kYesNo},
    {"sFoldedPaperTray", 404, kFoldedPaperTray, kYesNo},
    {"sPaperSizeGroup", 904, kPaperSizeGroup, kSizeGroup},
    {"s8K16KSize", 944, kKaiKind, kOffOn},
    {"sMinLengthPassword", 958, 811, kLength12},
    {"sCustomizeUserPrompt", 960, 812, kChoice3},
    {"sLongPaperSupport", 1016, kLongPaper, kYesNo},
    {"sEnableJBA", 954, 1107, kYesNo},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sDefaultJBAType", 956, 1108, kChoice3},
    {"sAccountPopUpAdmin", 912, kAdminAccountPopUp, kOffOn},
    {"sAccountPopUpUser", 920, kUserAccountPopUp, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kOffOn},
    {"sJobOwner", 328, kJobOwnerKind, kOwnerMode},
    {"sJobOwnerUser", 930, kUserJobOwnerKind, kOwnerMode},
    {"sHeaderPrintSetting", 378, 1042, kYesNo},
    {"sRestrictColorMode", 952, kColorRestricted, kYesNo},
    {"sSendMail", 384, kJobEndMail, kYesNo},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sMetafileSpooling", 342, 1026, kYesNo},
    {"sAppLink", 330, 1028, kYesNo},
    {"sRemoveAppNameFromDocName", 1014, 9491, kYesNo},
};
// Texts {offset, field size, item, longest text}.
inline constexpr DeviceText kDeviceTextWrites[] = {
    {550, 129, kJobReportAddress, 128}, {416, 36, kAdminOwnerName, 32}, {679, 36, kUserOwnerName, 32},
    {774, 25, kConfidentialUser, 24},   {1368, 34, 1070, 32},           {1402, 26, 1083, 24},
    {1460, 34, 1071, 32},               {1494, 26, 1084, 24},
};
inline constexpr DeviceText kDeviceTextTail[] = {{2532, 65, 1117, 64}, {2597, 65, 1118, 64}, {2662, 65, 1119, 64}};

}  // namespace ketrov
