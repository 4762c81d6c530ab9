// The print status and device information records, and the base printer object's filling of them.
#include "settingslib/frame/records.h"

#include <array>
#include <cstring>
#include <span>

#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/trace.h"
#include "settingslib/frame/value_map.h"

SHORT StatusCode(const PrintStatus& s, size_t offset) {
  SHORT v;
  std::memcpy(&v, s.bytes + offset, sizeof v);
  return v;
}
void SetStatusCode(PrintStatus& s, size_t offset, SHORT code) { std::memcpy(s.bytes + offset, &code, sizeof code); }
LONG StatusValue(const PrintStatus& s, size_t index) {
  LONG v;
  std::memcpy(&v, s.bytes + kStatusValuesOffset + 4 * index, sizeof v);
  return v;
}
void SetStatusValue(PrintStatus& s, size_t index, LONG value) {
  std::memcpy(s.bytes + kStatusValuesOffset + 4 * index, &value, sizeof value);
}
const char* StatusText(const PrintStatus& s, size_t offset) { return reinterpret_cast<const char*>(s.bytes + offset); }
char* StatusText(PrintStatus& s, size_t offset) { return reinterpret_cast<char*>(s.bytes + offset); }

namespace {

// ---- codings: driver value -> interface code

template <LONG First, LONG Last, LONG Shift>
constexpr auto Shifted() {
  std::array<ValueMapEntry, Last - First + 1> t{};
  for (LONG v = First; v <= Last; ++v) t[v - First] = {v, 0, v + Shift, 0};
  return t;
}

// One bit of the lane's byte per step, -3 to 3.
template <int Lane>
constexpr auto StepLane() {
  std::array<ValueMapEntry, 7> t{};
  for (int i = 0; i < 7; ++i) t[i] = {LONG{1} << (i + 8 * Lane), 0, i - 3, 0};
  return t;
}

constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
constexpr auto kPlusOne1 = Shifted<0, 1, 1>();
constexpr auto kPlusOne2 = Shifted<0, 2, 1>();
constexpr auto kPlusOne3 = Shifted<0, 3, 1>();
constexpr auto kPlusOne4 = Shifted<0, 4, 1>();
constexpr auto kPlusOne5 = Shifted<0, 5, 1>();
constexpr auto kPlusOne6 = Shifted<0, 6, 1>();
constexpr auto kSame2 = Shifted<1, 2, 0>();
constexpr auto kSame3 = Shifted<1, 3, 0>();
constexpr auto kStepLane0 = StepLane<0>();
constexpr auto kStepLane1 = StepLane<1>();
constexpr auto kStepLane2 = StepLane<2>();

constexpr ValueMapEntry kPaperMap[] = {{267, 0, 1, 0}, {8, 0, 2, 0}, {12, 0, 3, 0}, {9, 0, 4, 0}, {13, 0, 5, 0}, {11, 0, 6, 0}, {43, 0, 7, 0}, {261, 0, 8, 0}, {1, 0, 9, 0}, {14, 0, 10, 0}, {5, 0, 11, 0}, {3, 0, 12, 0}, {259, 0, 13, 0}, {6, 0, 14, 0}, {260, 0, 15, 0}, {257, 0, 16, 0}, {258, 0, 17, 0}, {262, 0, 18, 0}, {263, 0, 19, 0}, {264, 0, 20, 0}, {265, 0, 21, 0}, {266, 0, 22, 0}, {70, 0, 23, 0}, {88, 0, 24, 0}, {20, 0, 25, 0}, {37, 0, 26, 0}, {28, 0, 27, 0}, {27, 0, 28, 0}, {73, 0, 29, 0}, {31, 0, 32, 0}, {271, 0, 33, 0}, {272, 0, 34, 0}, {69, 0, 36, 0}, {268, 0, 37, 0}, {287, 0, 38, 0}, {288, 0, 39, 0}, {289, 0, 40, 0}, {290, 0, 41, 0}, {291, 0, 42, 0}, {270, 0, 43, 0}, {66, 0, 44, 0}, {274, 0, 45, 0}, {269, 0, 46, 0}, {7, 0, 47, 0}, {292, 0, 48, 0}, {293, 0, 49, 0}, {294, 0, 50, 0}, {295, 0, 51, 0}, {296, 0, 52, 0}, {297, 0, 53, 0}, {298, 0, 54, 0}, {299, 0, 55, 0}, {300, 0, 56, 0}, {301, 0, 57, 0}, {45, 0, 58, 0}, {276, 0, 59, 0}, {30, 0, 73, 0}, {278, 0, 60, 0}, {279, 0, 61, 0}, {280, 0, 62, 0}, {44, 0, 63, 0}, {281, 0, 64, 0}, {82, 0, 65, 0}, {302, 0, 66, 0}, {303, 0, 67, 0}, {304, 0, 68, 0}, {305, 0, 69, 0}, {306, 0, 70, 0}, {282, 0, 71, 0}, {283, 0, 72, 0}, {284, 0, 74, 0}, {285, 0, 75, 0}, {286, 0, 76, 0}, {307, 0, 222, 0}, {308, 0, 223, 0}, {309, 0, 232, 0}, {310, 0, 233, 0}, {311, 0, 221, 0}, {312, 0, 231, 0}, {256, 0, 77, 0}, {314, 0, 30, 0}, {315, 0, 78, 0}, {71, 0, 79, 0}, {420, 0, 80, 0}, {419, 0, 81, 0}, {74, 0, 82, 0}, {431, 0, 438, 0}, {0, 0, 1, 0}};
constexpr ValueMapEntry kSourceMap[] = {{7, 0, 1, 0}, {1, 0, 2, 0}, {3, 0, 3, 0}, {2, 0, 4, 0}, {257, 0, 5, 0}, {4, 0, 12, 0}, {261, 0, 13, 0}, {262, 0, 14, 0}, {260, 0, 7, 0}, {11, 0, 8, 0}, {265, 0, 9, 0}, {266, 0, 10, 0}, {267, 0, 11, 0}, {264, 0, 0, 0}, {258, 0, 17, 0}, {272, 0, 2, 0}, {271, 0, 3, 0}, {277, 0, 6, 0}, {285, 0, 23, 0}, {286, 0, 24, 0}};
constexpr ValueMapEntry kResolutionMap[] = {{200, 0, 1, 0}, {300, 0, 2, 0}, {600, 0, 3, 0}, {400, 0, 4, 0}, {240, 0, 5, 0}, {1200, 0, 6, 0}};
constexpr ValueMapEntry kMapA[] = {{2, 0, 1, 0}, {1, 0, 2, 0}};
constexpr ValueMapEntry kMapB[] = {{0, 0, 3, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}};
constexpr ValueMapEntry kMapC[] = {{1, kValueMapAny, 1, 0}, {2, 1, 2, 0}, {2, 2, 3, 0}, {4, 3, 4, 0}, {4, 4, 5, 0}, {4, 5, 6, 0}, {4, 6, 7, 0}, {8, 3, 8, 0}, {8, 4, 9, 0}, {8, 5, 10, 0}, {8, 6, 11, 0}, {16, 3, 12, 0}, {16, 4, 13, 0}, {16, 5, 14, 0}, {16, 6, 15, 0}, {32, 3, 16, 0}, {32, 4, 17, 0}, {32, 5, 18, 0}, {32, 6, 19, 0}};
constexpr ValueMapEntry kMapD[] = {{1, 0, 1, 0}, {3, 0, 2, 0}, {2, 0, 3, 0}};
constexpr ValueMapEntry kMapE[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}, {5, 0, 5, 0}, {6, 0, 6, 0}, {7, 0, 7, 0}, {8, 0, 8, 0}, {9, 0, 9, 0}, {10, 0, 10, 0}, {11, 0, 11, 0}, {12, 0, 12, 0}, {13, 0, 20, 0}, {14, 0, 31, 0}, {15, 0, 23, 0}, {17, 0, 27, 0}, {18, 0, 21, 0}, {19, 0, 18, 0}, {20, 0, 28, 0}, {21, 0, 29, 0}, {22, 0, 30, 0}, {25, 0, 34, 0}, {26, 0, 35, 0}, {23, 0, 1, 0}, {27, 0, 102, 0}, {28, 0, 1, 0}, {29, 0, 37, 0}};
constexpr ValueMapEntry kMapF[] = {{514, 0, 1, 0}, {771, 0, 2, 0}, {1028, 0, 3, 0}, {259, 0, 4, 0}, {260, 0, 5, 0}, {258, 0, 6, 0}};
constexpr ValueMapEntry kMapG[] = {{259, 0, 9, 0}, {1, 0, 2, 0}, {3, 0, 3, 0}, {2, 0, 4, 0}, {257, 0, 5, 0}, {4, 0, 11, 0}, {261, 0, 7, 0}, {262, 0, 8, 0}, {7, 0, 6, 0}, {11, 0, 10, 0}, {268, 0, 12, 0}, {273, 0, 10, 0}, {274, 0, 10, 0}, {275, 0, 10, 0}, {276, 0, 12, 0}, {283, 0, 10, 0}};
constexpr ValueMapEntry kMapH[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};
constexpr ValueMapEntry kMapI[] = {{0, 0, 1, 0}, {1, 0, 7, 0}, {2, 0, 8, 0}, {3, 0, 6, 0}, {7, 0, 9, 0}, {4, 0, 3, 0}, {5, 0, 4, 0}, {6, 0, 2, 0}, {8, 0, 5, 0}};
constexpr ValueMapEntry kMapJ[] = {{7, 0, 12, 0}, {1, 0, 1, 0}, {3, 0, 2, 0}, {2, 0, 3, 0}, {257, 0, 4, 0}, {261, 0, 5, 0}, {262, 0, 6, 0}, {4, 0, 7, 0}, {265, 0, 8, 0}, {266, 0, 9, 0}, {267, 0, 10, 0}, {11, 0, 11, 0}};
constexpr ValueMapEntry kMapK[] = {{0, 0, 1, 0}, {1, 0, 4, 0}, {2, 0, 2, 0}, {3, 0, 6, 0}, {4, 0, 3, 0}, {5, 0, 5, 0}, {6, 0, 7, 0}, {7, 0, 8, 0}, {8, 0, 9, 0}, {9, 0, 10, 0}, {10, 0, 11, 0}, {11, 0, 15, 0}};
constexpr ValueMapEntry kMapL[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 3, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}};
constexpr ValueMapEntry kMapM[] = {{2, 0, 1, 0}, {1, 0, 2, 0}, {0, 0, 3, 0}, {3, 0, 3, 0}};
constexpr ValueMapEntry kMapN[] = {{264, 0, 3, 0}, {776, 0, 5, 0}, {257, 0, 6, 0}, {1288, 0, 7, 0}};
constexpr ValueMapEntry kMapO[] = {{2, 0, 1, 0}, {1, 0, 3, 0}, {3, 0, 2, 0}, {4, 0, 4, 0}};
constexpr ValueMapEntry kMapP[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 5, 0}, {3, 0, 7, 0}, {4, 0, 3, 0}, {5, 0, 4, 0}, {6, 0, 8, 0}, {8, 0, 6, 0}, {9, 0, 25, 0}};
constexpr ValueMapEntry kMapQ[] = {{0, 1, 1, 0}, {0, 0, 1, 0}, {1, 1, 2, 0}, {1, 0, 3, 0}};
constexpr ValueMapEntry kMapR[] = {{8512, 0, 2, 0}, {8768, 0, 1, 0}, {9008, 0, 2, 0}, {9552, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 1, 0}, {28678, 0, 3, 0}, {28690, 0, 4, 0}};
constexpr ValueMapEntry kMapS[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {3, 0, 3, 0}, {2, 0, 4, 0}, {4, 0, 5, 0}};
constexpr ValueMapEntry kMapT[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}, {6, 0, 7, 0}, {7, 0, 8, 0}, {8, 0, 9, 0}, {9, 0, 10, 0}, {10, 0, 11, 0}, {11, 0, 12, 0}, {12, 0, 13, 0}, {13, 0, 14, 0}, {14, 0, 15, 0}, {18, 0, 16, 0}};
constexpr ValueMapEntry kMapY[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 6, 0}, {4, 0, 9, 0}, {5, 0, 7, 0}, {6, 0, 8, 0}, {7, 0, 3, 0}, {8, 0, 5, 0}, {9, 0, 10, 0}, {10, 0, 11, 0}, {11, 0, 12, 0}, {12, 0, 13, 0}, {13, 0, 14, 0}, {14, 0, 15, 0}, {15, 0, 16, 0}, {16, 0, 17, 0}, {17, 0, 18, 0}, {18, 0, 24, 0}, {19, 0, 25, 0}, {20, 0, 20, 0}, {21, 0, 30, 0}, {22, 0, 19, 0}, {23, 0, 31, 0}, {24, 0, 22, 0}, {25, 0, 23, 0}, {26, 0, 26, 0}, {27, 0, 21, 0}, {28, 0, 999, 0}, {29, 0, 28, 0}, {30, 0, 29, 0}, {31, 0, 52, 0}, {32, 0, 53, 0}, {33, 0, 54, 0}, {34, 0, 55, 0}, {35, 0, 56, 0}, {36, 0, 57, 0}, {37, 0, 58, 0}, {38, 0, 59, 0}, {39, 0, 60, 0}, {40, 0, 61, 0}, {41, 0, 62, 0}, {42, 0, 63, 0}, {43, 0, 64, 0}, {44, 0, 65, 0}, {45, 0, 66, 0}, {46, 0, 67, 0}, {47, 0, 68, 0}, {48, 0, 32, 0}, {49, 0, 69, 0}, {50, 0, 70, 0}, {51, 0, 71, 0}, {52, 0, 72, 0}, {53, 0, 73, 0}, {57, 0, 74, 0}, {56, 0, 51, 0}, {58, 0, 75, 0}, {54, 0, 76, 0}, {55, 0, 77, 0}, {59, 0, 78, 0}, {60, 0, 79, 0}, {68, 0, 80, 0}, {66, 0, 81, 0}, {67, 0, 82, 0}, {61, 0, 83, 0}, {63, 0, 84, 0}, {62, 0, 85, 0}, {64, 0, 86, 0}, {65, 0, 87, 0}, {73, 0, 88, 0}, {74, 0, 89, 0}, {75, 0, 90, 0}, {76, 0, 91, 0}, {77, 0, 92, 0}, {78, 0, 93, 0}, {79, 0, 94, 0}, {80, 0, 95, 0}, {81, 0, 96, 0}, {84, 0, 102, 0}, {85, 0, 103, 0}, {86, 0, 27, 0}, {87, 0, 104, 0}, {92, 0, 105, 0}, {93, 0, 106, 0}, {94, 0, 107, 0}, {95, 0, 108, 0}, {96, 0, 109, 0}, {97, 0, 110, 0}, {98, 0, 111, 0}, {99, 0, 112, 0}, {69, 0, 120, 0}, {70, 0, 121, 0}, {106, 0, 113, 0}, {107, 0, 117, 0}, {108, 0, 114, 0}, {109, 0, 118, 0}, {110, 0, 115, 0}, {111, 0, 116, 0}, {71, 0, 119, 0}, {112, 0, 122, 0}, {113, 0, 123, 0}, {114, 0, 134, 0}, {115, 0, 135, 0}, {116, 0, 136, 0}, {117, 0, 137, 0}, {118, 0, 138, 0}, {119, 0, 139, 0}, {120, 0, 126, 0}, {121, 0, 124, 0}, {122, 0, 125, 0}, {123, 0, 127, 0}, {124, 0, 128, 0}, {125, 0, 129, 0}, {126, 0, 130, 0}, {127, 0, 132, 0}, {128, 0, 131, 0}, {129, 0, 133, 0}, {131, 0, 140, 0}, {133, 0, 141, 0}, {132, 0, 142, 0}, {134, 0, 143, 0}, {136, 0, 144, 0}, {137, 0, 145, 0}, {135, 0, 146, 0}, {130, 0, 147, 0}};

// No table: the value itself.
constexpr std::span<const ValueMapEntry> kAsRead{};

struct CodeRow {
  WORD offset;
  WORD item;
  WORD secondItem;  // 0 for one item
  std::span<const ValueMapEntry> map;
};

constexpr CodeRow kStatusCodes[] = {
    {0, 8, 0, kPaperMap},
    {2, 262, 0, kPaperMap},
    {4, 263, 0, kAsRead},
    {8, 438, 0, kMapA},
    {10, 7, 0, kSame2},
    {12, 294, 0, kMapB},
    {16, 295, 264, kMapC},
    {18, 295, 264, kMapC},
    {20, 16, 0, kMapD},
    {22, 266, 0, kMapE},
    {24, 265, 0, kSourceMap},
    {26, 12, 0, kAsRead},
    {28, 18, 0, kYesNo},
    {30, 18, 0, kYesNo},
    {32, 331, 0, kPlusOne3},
    {34, 321, 0, kPlusOne2},
    {46, 296, 0, kMapF},
    {48, 453, 0, kYesNo},
    {50, 322, 0, kPlusOne1},
    {52, 458, 0, kYesNo},
    {54, 323, 0, kAsRead},
    {56, 459, 0, kYesNo},
    {58, 460, 0, kYesNo},
    {60, 324, 0, kAsRead},
    {62, 388, 0, kMapY},
    {64, 481, 0, kYesNo},
    {66, 441, 0, kPlusOne1},
    {68, 389, 0, kMapG},
    {70, 334, 0, kMapH},
    {72, 335, 0, kPlusOne1},
    {74, 267, 0, kMapI},
    {78, 268, 0, kAsRead},
    {80, 269, 0, kAsRead},
    {86, 451, 0, kYesNo},
    {88, 328, 0, kSame2},
    {90, 332, 0, kPlusOne2},
    {92, 333, 0, kMapJ},
    {94, 320, 0, kMapK},
    {96, 341, 0, kMapL},
    {98, 270, 0, kMapM},
    {100, 457, 0, kYesNo},
    {102, 271, 0, kMapN},
    {104, 293, 0, kMapO},
    {106, 390, 0, kMapP},
    {108, 23, 0, kSame3},
    {110, 274, 0, kAsRead},
    {112, 275, 0, kAsRead},
    {114, 276, 0, kAsRead},
    {116, 277, 0, kAsRead},
    {118, 278, 0, kAsRead},
    {120, 279, 0, kAsRead},
    {122, 280, 0, kAsRead},
    {124, 281, 0, kAsRead},
    {126, 282, 0, kAsRead},
    {128, 283, 0, kAsRead},
    {130, 284, 0, kAsRead},
    {132, 285, 0, kAsRead},
    {134, 401, 0, kStepLane0},
    {136, 392, 0, kStepLane0},
    {138, 395, 0, kStepLane0},
    {140, 398, 0, kStepLane0},
    {142, 402, 0, kStepLane1},
    {144, 393, 0, kStepLane1},
    {146, 396, 0, kStepLane1},
    {148, 399, 0, kStepLane1},
    {150, 403, 0, kStepLane2},
    {152, 394, 0, kStepLane2},
    {154, 397, 0, kStepLane2},
    {156, 400, 0, kStepLane2},
    {182, 286, 0, kPlusOne2},
    {184, 287, 0, kPlusOne2},
    {186, 288, 0, kPlusOne4},
    {188, 472, 473, kMapQ},
    {190, 474, 0, kYesNo},
    {192, 475, 0, kYesNo},
    {194, 476, 0, kYesNo},
    {196, 485, 0, kYesNo},
    {198, 477, 0, kYesNo},
    {200, 479, 0, kYesNo},
    {202, 461, 0, kYesNo},
    {204, 462, 0, kYesNo},
    {206, 291, 0, kPlusOne6},
    {208, 452, 0, kPlusOne1},
    {210, 330, 0, kPlusOne2},
    {212, 484, 0, kYesNo},
    {214, 487, 0, kYesNo},
    {216, 20, 0, kResolutionMap},
    {218, 486, 0, kYesNo},
    {222, 1032, 0, kYesNo},
    {224, 488, 0, kYesNo},
    {226, 292, 0, kPlusOne2},
    {236, 336, 0, kYesNo},
    {238, 339, 0, kYesNo},
    {240, 339, 0, kYesNo},
    {242, 489, 0, kYesNo},
    {248, 384, 0, kMapR},
    {250, 385, 0, kAsRead},
    {316, 470, 0, kYesNo},
    {318, 345, 0, kPlusOne1},
    {320, 493, 0, kYesNo},
    {324, 382, 0, kMapS},
    {326, 383, 0, kPlusOne1},
    {328, 386, 0, kYesNo},
    {330, 492, 0, kYesNo},
    {332, 11, 0, kAsRead},
    {334, 440, 0, kYesNo},
    {336, 437, 0, kPlusOne3},
    {344, 444, 0, kMapT},
    {348, 446, 0, kPlusOne2},
    {358, 449, 0, kYesNo},
    {900, 4100, 0, kAsRead},
    {902, 4101, 0, kAsRead},
    {904, 4102, 0, kMapY},
    {906, 4103, 0, kPlusOne3},
    {908, 4104, 0, kPlusOne3},
    {910, 4105, 0, kPlusOne2},
    {912, 4106, 0, kPlusOne2},
    {914, 4107, 0, kAsRead},
    {916, 4108, 0, kAsRead},
    {1054, 499, 0, kYesNo},
    {1056, 482, 0, kYesNo},
    {1078, 387, 0, kYesNo},
    {1134, 483, 0, kYesNo},
};

struct TextRow {
  WORD offset;
  WORD size;
  WORD item;
};

constexpr TextRow kStatusTexts[] = {
    {360, 128, 337}, {488, 16, 338}, {504, 16, 340}, {520, 130, 289}, {650, 130, 290},
    {780, 52, 347},  {832, 56, 329}, {3598, 5, 435}, {3603, 22, 436},
};

// ---- device information

constexpr ValueMapEntry kMap1059[] = {{5, 0, 11, 0}, {14, 0, 10, 0}};
constexpr ValueMapEntry kMap1060[] = {{259, 0, 13, 0}, {13, 0, 5, 0}};
constexpr ValueMapEntry kMap1061[] = {{9, 0, 4, 0}, {1, 0, 9, 0}};
constexpr ValueMapEntry kMemorySelect[] = {{1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}};

constexpr CodeRow kDeviceCodes[] = {
    {270, 775, 0, kYesNo},  {272, 775, 0, kYesNo},  {276, 780, 0, kYesNo},      {278, 772, 0, kYesNo},
    {282, 773, 0, kYesNo},  {284, 770, 0, kYesNo},  {286, 770, 0, kYesNo},      {288, 786, 0, kYesNo},
    {290, 771, 0, kYesNo},  {294, 769, 0, kYesNo},  {296, 773, 0, kYesNo},      {298, 776, 0, kYesNo},
    {300, 777, 0, kYesNo},  {302, 777, 0, kYesNo},  {314, 778, 0, kYesNo},      {316, 778, 0, kYesNo},
    {318, 779, 0, kYesNo},  {330, 1028, 0, kYesNo}, {332, 1029, 0, kSame2},     {334, 1032, 0, kYesNo},
    {336, 1038, 0, kYesNo}, {340, 1037, 0, kPlusOne5}, {342, 1026, 0, kYesNo},  {358, 783, 0, kYesNo},
    {360, 784, 0, kYesNo},  {374, 781, 0, kYesNo},  {376, 782, 0, kYesNo},      {378, 1042, 0, kYesNo},
    {380, 789, 0, kYesNo},  {384, 1050, 0, kYesNo}, {386, 785, 0, kYesNo},      {392, 778, 0, kYesNo},
    {394, 787, 0, kYesNo},  {396, 788, 0, kYesNo},  {398, 790, 0, kYesNo},      {400, 1055, 0, kYesNo},
    {402, 1057, 0, kYesNo}, {404, 793, 0, kYesNo},  {406, 794, 0, kYesNo},      {408, 1058, 0, kPlusOne1},
    {410, 1059, 0, kMap1059}, {412, 1060, 0, kMap1060}, {414, 1061, 0, kMap1061}, {764, 795, 0, kYesNo},
    {766, 796, 0, kYesNo},  {768, 801, 0, kPlusOne2}, {770, 802, 0, kPlusOne2}, {772, 803, 0, kMemorySelect},
};

constexpr TextRow kDeviceTexts[] = {
    {416, 36, 1025}, {550, 129, 1051}, {679, 36, 1054}, {715, 24, 1052},
    {739, 24, 1056}, {774, 25, 1033},  {1746, 13, 1034},
};

// The password texts among them, and the items of the passwords' stored forms that the models read into the
// record, never traced in clear.
constexpr DWORD kDevicePasswordTexts[] = {1052, 1056, 1034, 1063, 1065, 1064, 1085, 1086};

LONG Lookup(const CodeRow& row, DWORD os, LONG a, LONG b) {
  LONG out = 0;
  if (row.map.empty()) return a;
  CValueMap map(os, row.map);
  if (row.secondItem ? !map.PairToInterfaceValue(a, b, &out) : !map.ToInterfaceValue(a, &out)) return 0;
  return out;
}

}  // namespace

int CDrvQvBase::GetStatus(PrintStatus* status) {
  Sleep(0);
  CTraceScope scope(u"サポート可能な全印刷情報の取得", u"CDrvQvBase::GetStatus()", owner_, logFlags_);
  if (!initialised_) return 0;
  // Without the driver data there is no status to hand out.
  if (!CreatePDInfo()) {
    driverDataFailed_ = true;
    return 0;
  }
  for (const CodeRow& row : kStatusCodes) {
    int a = 0, b = 0;
    // A field of two items reads both, then is filled only when both were read.
    const bool first = GetData(&a, row.item) != 0;
    const bool second = !row.secondItem || GetData(&b, row.secondItem) != 0;
    if (!first || !second) continue;
    SetStatusCode(*status, row.offset, static_cast<SHORT>(Lookup(row, osCode_, a, b)));
  }
  for (const TextRow& row : kStatusTexts) GetData(StatusText(*status, row.offset), row.size, row.item);
  return 1;
}

int CDrvQvBase::GetDeviceInfo(DeviceInfo* info) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報取得", u"CDrvQvBase::GetDeviceInfo()", owner_, logFlags_);
  Initialize(owner_, logFlags_);
  // Without the driver data the record is not handed out.
  const int made = CreatePDInfo() ? 1 : 0;
  if (!made) driverDataFailed_ = true;
  std::memset(info, 0, sizeof *info);
  lstrcpynA(info->printerName, printerName_, sizeof info->printerName);
  info->block = 0;
  info->logFlags = static_cast<WORD>(logFlags_);
  BYTE* bytes = reinterpret_cast<BYTE*>(info);
  for (const CodeRow& row : kDeviceCodes) {
    int value = 0;
    SHORT code = GetData(&value, row.item) ? static_cast<SHORT>(Lookup(row, osCode_, value, 0)) : 0;
    std::memcpy(bytes + row.offset, &code, sizeof code);
  }
  DeclareSecretItems(kDevicePasswordTexts);
  for (const TextRow& row : kDeviceTexts) GetData(reinterpret_cast<char*>(bytes + row.offset), row.size, row.item);
  EndFunction();
  return made;
}

int CDrvQvBase::SetDeviceInfo(DeviceInfo*) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報設定", u"CDrvQvBase::SetDeviceInfo()  !!子クラスでオーバーライドしてください!!", owner_,
                    logFlags_);
  scope.TraceResult(u"Result", FALSE);
  return 0;
}
