// The value tables and record fields of the Tembrol line's status and device records, its form limits and
// the paper codes of its form flags.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/memory_size_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace tembrol {

// Driver value <-> interface code, read one way and applied the other.
inline constexpr ValueMapEntry kOnOff[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kOffOn[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};

// n -> n + Shift for n = First to Last.
template <LONG First, LONG Last, LONG Shift>
constexpr std::array<ValueMapEntry, Last - First + 1> Counted() {
  std::array<ValueMapEntry, Last - First + 1> rows{};
  for (LONG n = First; n <= Last; ++n) rows[n - First] = {n, 0, n + Shift, 0};
  return rows;
}
inline constexpr auto kThreeWay = Counted<0, 2, 1>();
inline constexpr auto kFourWay = Counted<0, 3, 1>();
inline constexpr auto kSizeGroup = Counted<0, 4, 1>();
inline constexpr auto kSixWay = Counted<0, 5, 1>();
inline constexpr auto kPaperColour = Counted<0, 18, 1>();
using record_maps::kPasswordLength;

// The same map with the orientations 1 and 2 of the second value exchanged.
template <size_t N>
constexpr std::array<ValueMapEntry, N> Turned(const ValueMapEntry (&rows)[N]) {
  std::array<ValueMapEntry, N> out{};
  for (size_t i = 0; i < N; ++i) {
    out[i] = rows[i];
    if (rows[i].driverB == 1) out[i].driverB = 2;
    else if (rows[i].driverB == 2) out[i].driverB = 1;
  }
  return out;
}

// ---- status record

inline constexpr ValueMapEntry kOutBin[] = {
    {1, 0, 1, 0},  {12, 0, 12, 0}, {15, 0, 23, 0}, {25, 0, 34, 0}, {26, 0, 35, 0}, {23, 0, 36, 0}, {21, 0, 29, 0},
    {24, 0, 1, 0}, {20, 0, 28, 0}, {2, 0, 2, 0},   {3, 0, 3, 0},   {4, 0, 4, 0},   {5, 0, 5, 0},   {6, 0, 6, 0},
    {7, 0, 7, 0},  {8, 0, 8, 0},   {9, 0, 9, 0},   {10, 0, 10, 0}, {11, 0, 11, 0},
};
inline constexpr ValueMapEntry kCoverTray[] = {{1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0}, {257, 0, 5, 0},
                                               {261, 0, 13, 0}, {262, 0, 14, 0}, {4, 0, 6, 0}};
inline constexpr ValueMapEntry kSaddleStapler[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}};
inline constexpr const auto& kDashCycle = record_maps::kDashedLineCycle;
inline constexpr ValueMapEntry kSeparatorTray[] = {
    {0, 0, 1, 0},    {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 6, 0},
    {261, 0, 7, 0},  {262, 0, 8, 0},  {11, 0, 9, 0},   {268, 0, 10, 0}, {264, 0, 11, 0}, {274, 0, 9, 0},
    {273, 0, 9, 0},  {275, 0, 9, 0},  {276, 0, 10, 0}, {283, 0, 9, 0},
};
inline constexpr ValueMapEntry kQualityType[] = {{0, 0, 1, 0}, {2, 0, 5, 0}, {3, 0, 7, 0}, {4, 0, 3, 0}, {6, 0, 8, 0},
                                                 {1, 0, 2, 0}, {5, 0, 4, 0}, {8, 0, 6, 0}, {9, 0, 25, 0}};
// Pairs (first value, second value) -> code.
inline constexpr ValueMapEntry kAdjustQuality[] = {{2, 0, 1, 0}, {3, 1, 2, 0}, {1, 1, 3, 0}, {4, 1, 4, 0}};
inline constexpr ValueMapEntry kPagesAndOrder[] = {
    {1, kValueMapAny, 1, 0}, {2, 1, 2, 0},   {2, 2, 3, 0},   {4, 3, 4, 0},   {4, 4, 5, 0},   {4, 5, 6, 0},
    {4, 6, 7, 0},            {8, 3, 8, 0},   {8, 4, 9, 0},   {8, 5, 10, 0},  {8, 6, 11, 0},  {9, 3, 20, 0},
    {9, 4, 21, 0},           {9, 5, 22, 0},  {9, 6, 23, 0},  {16, 3, 12, 0}, {16, 4, 13, 0}, {16, 5, 14, 0},
    {16, 6, 15, 0},          {32, 3, 16, 0}, {32, 4, 17, 0}, {32, 5, 18, 0}, {32, 6, 19, 0},
};
inline constexpr ValueMapEntry kOffsetOutput[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {0, 1, 5, 0}, {0, 2, 6, 0}};
inline constexpr ValueMapEntry kTonerSave[] = {{1, 2, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kPrintTypeForm[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                                   {4, 0, 5, 0}, {5, 0, 6, 0}, {0, 1, 7, 0}};
inline constexpr ValueMapEntry kFoldingSaddle[] = {{0, 0, 1, 0}, {4, 0, 5, 0}, {5, 1, 6, 0},
                                                   {5, 2, 8, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
inline constexpr ValueMapEntry kPaperType[] = {
    {0, 0, 1, 0},     {1, 0, 2, 0},     {2, 0, 4, 0},     {3, 0, 6, 0},     {4, 0, 9, 0},     {5, 0, 7, 0},
    {6, 0, 8, 0},     {7, 0, 3, 0},     {8, 0, 5, 0},     {9, 0, 10, 0},    {10, 0, 11, 0},   {11, 0, 12, 0},
    {12, 0, 13, 0},   {13, 0, 14, 0},   {14, 0, 15, 0},   {15, 0, 16, 0},   {16, 0, 17, 0},   {17, 0, 18, 0},
    {18, 0, 24, 0},   {19, 0, 25, 0},   {20, 0, 20, 0},   {21, 0, 30, 0},   {22, 0, 19, 0},   {23, 0, 31, 0},
    {24, 0, 22, 0},   {25, 0, 23, 0},   {26, 0, 26, 0},   {27, 0, 21, 0},   {28, 0, 999, 0},  {29, 0, 28, 0},
    {30, 0, 29, 0},   {31, 0, 52, 0},   {32, 0, 53, 0},   {33, 0, 54, 0},   {34, 0, 55, 0},   {35, 0, 56, 0},
    {36, 0, 57, 0},   {37, 0, 58, 0},   {38, 0, 59, 0},   {39, 0, 60, 0},   {40, 0, 61, 0},   {41, 0, 62, 0},
    {42, 0, 63, 0},   {43, 0, 64, 0},   {44, 0, 65, 0},   {45, 0, 66, 0},   {46, 0, 67, 0},   {47, 0, 68, 0},
    {48, 0, 32, 0},   {49, 0, 69, 0},   {50, 0, 70, 0},   {51, 0, 71, 0},   {52, 0, 72, 0},   {53, 0, 73, 0},
    {57, 0, 74, 0},   {56, 0, 51, 0},   {58, 0, 75, 0},   {54, 0, 76, 0},   {55, 0, 77, 0},   {59, 0, 78, 0},
    {60, 0, 79, 0},   {68, 0, 80, 0},   {66, 0, 81, 0},   {67, 0, 82, 0},   {61, 0, 83, 0},   {63, 0, 84, 0},
    {62, 0, 85, 0},   {64, 0, 86, 0},   {65, 0, 87, 0},   {73, 0, 88, 0},   {74, 0, 89, 0},   {75, 0, 90, 0},
    {76, 0, 91, 0},   {77, 0, 92, 0},   {78, 0, 93, 0},   {79, 0, 94, 0},   {80, 0, 95, 0},   {81, 0, 96, 0},
    {84, 0, 102, 0},  {85, 0, 103, 0},  {86, 0, 27, 0},   {87, 0, 104, 0},  {92, 0, 105, 0},  {93, 0, 106, 0},
    {94, 0, 107, 0},  {95, 0, 108, 0},  {96, 0, 109, 0},  {97, 0, 110, 0},  {98, 0, 111, 0},  {99, 0, 112, 0},
    {69, 0, 120, 0},  {70, 0, 121, 0},  {106, 0, 113, 0}, {107, 0, 117, 0}, {108, 0, 114, 0}, {109, 0, 118, 0},
    {110, 0, 115, 0}, {111, 0, 116, 0}, {71, 0, 119, 0},  {112, 0, 122, 0}, {113, 0, 123, 0}, {114, 0, 134, 0},
    {115, 0, 135, 0}, {116, 0, 136, 0}, {117, 0, 137, 0}, {118, 0, 138, 0}, {119, 0, 139, 0}, {120, 0, 126, 0},
    {121, 0, 124, 0}, {122, 0, 125, 0}, {123, 0, 127, 0}, {124, 0, 128, 0}, {125, 0, 129, 0}, {126, 0, 130, 0},
    {127, 0, 132, 0}, {128, 0, 131, 0}, {129, 0, 133, 0}, {131, 0, 140, 0}, {133, 0, 141, 0}, {132, 0, 142, 0},
    {134, 0, 143, 0}, {136, 0, 144, 0}, {137, 0, 145, 0}, {135, 0, 146, 0}, {130, 0, 147, 0},
};
// Staple and punch positions by (position, orientation) of the page.
inline constexpr ValueMapEntry kStaple[] = {
    {0, kValueMapAny, 1, 0},    {771, 1, 4, 0},  {259, 1, 2, 0},  {257, 1, 6, 0},  {260, 1, 3, 0},
    {1028, 1, 5, 0},            {516, 1, 7, 0},  {514, 1, 8, 0},  {515, 1, 9, 0},  {514, 2, 4, 0},
    {515, 2, 2, 0},             {771, 2, 6, 0},  {259, 2, 3, 0},  {257, 2, 5, 0},  {260, 2, 7, 0},
    {1028, 2, 8, 0},            {516, 2, 9, 0},  {1542, kValueMapAny, 10, 0},      {1799, kValueMapAny, 11, 0},
    {774, kValueMapAny, 16, 0}, {2827, 1, 17, 0}, {2313, 1, 18, 0}, {3084, 1, 19, 0}, {2570, 1, 20, 0},
    {2827, 2, 18, 0},           {2313, 2, 19, 0}, {3084, 2, 20, 0}, {2570, 2, 17, 0}, {4867, 1, 24, 0},
    {4355, 1, 22, 0},           {4353, 1, 26, 0}, {4356, 1, 23, 0}, {5124, 1, 25, 0}, {4612, 1, 27, 0},
    {4610, 1, 28, 0},           {4611, 1, 29, 0}, {4610, 2, 24, 0}, {4611, 2, 22, 0}, {4867, 2, 26, 0},
    {4355, 2, 23, 0},           {4353, 2, 25, 0}, {4356, 2, 27, 0}, {5124, 2, 28, 0}, {4612, 2, 29, 0},
    {5638, kValueMapAny, 30, 0}, {5895, kValueMapAny, 31, 0}, {4870, kValueMapAny, 21, 0},
};
inline constexpr ValueMapEntry kPunch[] = {
    {0, kValueMapAny, 1, 0}, {771, 1, 2, 0}, {1028, 1, 3, 0}, {257, 1, 4, 0},          {514, 1, 5, 0},
    {514, 2, 2, 0},          {257, 2, 3, 0}, {771, 2, 4, 0},  {1028, 2, 5, 0},         {1542, kValueMapAny, 6, 0},
};
inline constexpr auto kStapleTurned = Turned(kStaple);
inline constexpr auto kPunchTurned = Turned(kPunch);

// The printer's status rows before the insert-position count.
inline constexpr RecordField kPrinterStatusFirst[] = {
    {342, 498, 0, kOnOff},         {22, 266, 0, kOutBin},          {228, 500, 0, kOnOff},
    {252, 404, 0, kOnOff},         {254, 405, 0, kOnOff},          {256, 406, 0, kOnOff},
    {258, 407, 0, kCoverTray},     {260, 408, 0, kCoverTray},      {262, 409, 0, kCoverTray},
    {266, 415}, {268, 416}, {270, 417}, {272, 418}, {274, 419}, {276, 420}, {278, 421}, {280, 422}, {282, 423},
    {284, 424}, {286, 425}, {288, 426}, {290, 427}, {292, 428}, {294, 429}, {296, 430}, {298, 431}, {300, 432},
    {302, 433}, {304, 434},
    {338, 4112, 0, kSaddleStapler}, {346, 445, 0, kThreeWay},      {1048, 4111, 0, kOffOn},
    {1052, 505, 0, kOnOff},        {1080, 554, 0, kOnOff},         {1086, 963, 0, kOnOff},
    {1088, 968, 0, kOnOff},        {1090, 4114, 0, kDashCycle},    {1112, 4116, 0, kSeparatorTray},
    {1114, 4118, 0, kSixWay},      {1116, 4115, 0, kPaperColour},  {1138, 4122},
    {1142, 4123, 0, kThreeWay},    {2876, 4124, 0, {}, 4},         {106, 390, 0, kQualityType},
    {88, 328, 0, kOnOff},
};
// The insert positions of page 2 or later are counted into kInsertCountAt.
inline constexpr size_t kInsertCountAt = 264, kFirstInsertAt = 266, kInsertPositions = 20;
inline constexpr size_t kPrinterStatusCleared[] = {52,  90, 92, 190, 192, 194,  196, 198,
                                                   200, 208, 64, 66, 68, 1050, 236};
inline constexpr RecordField kPrinterStatusPairs[] = {
    {104, 293, 8201, kAdjustQuality}, {16, 295, 264, kPagesAndOrder}, {18, 295, 264, kPagesAndOrder},
    {32, 331, 4121, kOffsetOutput},   {224, 488, 8197, kTonerSave},   {70, 334, 336, kPrintTypeForm},
    {352, 4097, 4112, kFoldingSaddle}, {904, 4102, 0, kPaperType},
};
// Staple and punch by the page's orientation, or turned where the sheet turns the page (2, 8, 32 pages).
inline constexpr DWORD kPagesPerSheet = 295;
inline constexpr RecordField kFinishing[] = {{94, 326, 7, kStaple}, {96, 344, 7, kPunch}};
inline constexpr RecordField kFinishingTurned[] = {{94, 326, 7, kStapleTurned}, {96, 344, 7, kPunchTurned}};
inline constexpr RecordField kPrinterStatusLast[] = {
    {1164, 8193, 0, kOnOff}, {1166, 8198, 0, kFourWay}, {1168, 8194, 0, kOnOff},
    {1170, 977, 0, kOnOff},  {1172, 8196, 0, kOnOff},
};

// The fax line's status: its rows, the print features it clears and the two profile texts.
inline constexpr RecordField kFaxStatusFields[] = {
    {1050, 506, 0, kOnOff},     {22, 266, 0, kOutBin}, {228, 500, 0, kOnOff}, {1048, 4111, 0, kOffOn},
    {1090, 4114, 0, kDashCycle}, {1082, 555},           {1084, 556},
};
inline constexpr size_t kFaxStatusCleared[] = {102, 100, 104, 106, 108, 182, 184, 186, 188, 206, 1134, 118,
                                               120, 122, 124, 94,  96,  34,  46,  48,  50,  54,  56,  58,
                                               60,  348, 202, 212, 214, 218, 224, 908, 910, 320, 334, 52,
                                               90,  92,  190, 192, 194, 196, 198, 200, 208, 64,  66,  68};
inline constexpr ByteRange kFaxStatusRanges[] = {{520, 649}, {650, 779}};
inline constexpr StatusSpec kFaxStatus{kFaxStatusFields, {}, kFaxStatusCleared, kFaxStatusRanges};

// ---- device record, read

inline constexpr ValueMapEntry kMemory[] = {{0, 0, 9, 0}, {1, 0, 12, 0}};
inline constexpr ValueMapEntry kFinisher[] = {{0, 0, 2, 0}, {10, 0, 5, 0}, {7, 0, 1, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kPunchUnit[] = {{0, 0, 5, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}, {3, 0, 2, 0}, {4, 0, 6, 0}};
inline constexpr ValueMapEntry kJobOwner[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
using record_maps::kCopySource;
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};

// The five options every printer of the line has.
inline constexpr FixedWord kPresentOptions[] = {{270, 1}, {272, 1}, {284, 1}, {286, 1}, {290, 1}};

// Read in two groups, each with its texts after its items.
inline constexpr RecordField kPrinterDeviceFields[] = {
    {772, 803, 0, kMemory},      {336, 807, 0, kFinisher},   {408, 1058, 0, kPunchUnit}, {932, 1062},
    {942, 798, 0, kOnOff},       {904, 804, 0, kSizeGroup},  {944, 806, 0, kOffOn},
    {958, 811, 0, kPasswordLength}, {960, 812, 0, kThreeWay}, {954, 1107, 0, kOnOff},
    {910, 1067, 0, kOffOn},      {956, 1108, 0, kThreeWay},  {928, 1087, 0, kOffOn},     {912, 1068, 0, kOffOn},
    {920, 1069, 0, kOffOn},      {922, 1073, 0, kOnOff},     {924, 1075, 0, kOnOff},     {926, 1077, 0, kOnOff},
    {914, 1072, 0, kOnOff},      {916, 1074, 0, kOnOff},     {918, 1076, 0, kOnOff},     {328, 1031, 0, kJobOwner},
    {930, 1082, 0, kJobOwner},
};
inline constexpr RecordTextField kPrinterDeviceTexts[] = {{1368, 34, 1070}, {1460, 34, 1071}, {1402, 26, 1083},
                                                          {1494, 26, 1084}};
inline constexpr RecordField kPrinterDeviceLaterFields[] = {
    {952, 1106, 0, kOnOff}, {400, 1055, 0, kCopySource}, {340, 1037, 0, kSubstTray}};
inline constexpr RecordTextField kPrinterDeviceLaterTexts[] = {
    {838, 17, 1064}, {821, 17, 1065}, {804, 17, 1063}, {1442, 18, 1085}, {1534, 18, 1086}};
inline constexpr size_t kPrinterDeviceCleared[] = {276, 278, 282, 288, 294, 296, 298, 300, 302, 314, 316,
                                                   318, 332, 334, 374, 376, 380, 392, 394, 396, 398, 402,
                                                   404, 410, 412, 414, 764, 766, 768, 770, 358, 360, 386};
inline constexpr StatusSpec kPrinterDevice{kPrinterDeviceFields, kPrinterDeviceTexts, {}, {}, kPresentOptions};
inline constexpr StatusSpec kPrinterDeviceLater{kPrinterDeviceLaterFields, kPrinterDeviceLaterTexts,
                                                kPrinterDeviceCleared};

// Read in two groups: the option items and the texts, then the fax items.
inline constexpr RecordField kFaxDeviceFields[] = {
    {904, 804, 0, kSizeGroup},  {944, 806, 0, kOffOn},     {958, 811, 0, kPasswordLength},
    {960, 812, 0, kThreeWay},   {910, 1067, 0, kOffOn},    {956, 1108, 0, kThreeWay},
    {928, 1087, 0, kOffOn},     {912, 1068, 0, kOffOn},    {920, 1069, 0, kOffOn},
    {922, 1073, 0, kOnOff},     {924, 1075, 0, kOnOff},    {926, 1077, 0, kOnOff},
    {914, 1072, 0, kOnOff},     {916, 1074, 0, kOnOff},    {918, 1076, 0, kOnOff},
    {328, 1031, 0, kJobOwner},  {930, 1082, 0, kJobOwner},
};
inline constexpr RecordTextField kFaxDeviceTexts[] = {
    {1368, 34, 1070}, {1460, 34, 1071}, {1402, 26, 1083}, {1494, 26, 1084},
    {838, 17, 1064},  {821, 17, 1065},  {1442, 18, 1085}, {1534, 18, 1086},
};
inline constexpr RecordField kFaxDeviceLaterFields[] = {
    {908, 1081, 0, kOnOff}, {388, 1043, 0, kOnOff}, {390, 1044, 0, kThreeWay}, {996, 826, 0, kThreeWay}};
// Every option but the fax's own, the five present ones included.
inline constexpr size_t kFaxDeviceCleared[] = {336, 406, 408, 340, 400, 772, 276, 278, 270, 272, 290, 284, 282, 288,
                                               294, 296, 298, 300, 302, 314, 316, 318, 332, 334, 374, 376, 380, 392,
                                               394, 396, 398, 402, 404, 410, 412, 414, 764, 766, 768, 770, 286, 358,
                                               360, 386};
inline constexpr ByteRange kFaxDeviceRanges[] = {{774, 798}};
inline constexpr StatusSpec kFaxDevice{kFaxDeviceFields, kFaxDeviceTexts, {}, {}, kPresentOptions};
inline constexpr StatusSpec kFaxDeviceLater{kFaxDeviceLaterFields, {}, kFaxDeviceCleared, kFaxDeviceRanges};

inline constexpr RecordField kSipFaxField[] = {{992, 827, 0, kOnOff}};
inline constexpr StatusSpec kSipFaxDevice{kSipFaxField};

inline constexpr FixedWord kHardDisk[] = {{290, 1}};
inline constexpr RecordField kTembrol2FaxDeviceFields[] = {
    {358, 783, 0, kOnOff}, {1008, 1114, 0, kOnOff}, {1010, 1115, 0, kThreeWay}, {1012, 1116, 0, kOnOff}};
inline constexpr StatusSpec kTembrol2FaxDevice{kTembrol2FaxDeviceFields, {}, {}, {}, kHardDisk};

// ---- device record, applied

inline constexpr DeviceField kMemorySelect[] = {{"sMemorySelect", 772, 803, kMemory}};
// After the memory choice: the printer's options.
inline constexpr DeviceField kPrinterOptions[] = {
    {"sFinisherTray", 336, 807, kFinisher},
    {"sPanchHoleSetting", 408, 1058, kPunchUnit},
    {"sBookletTray", 406, 794, kOnOff},
    {"sInnerOutputTray", 942, 798, kOnOff},
    {"sPaperSizeGroup", 904, 804, kSizeGroup},
    {"s8K16KSize", 944, 806, kOffOn},
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sCustomizeUserPrompt", 960, 812, kThreeWay},
    {"sEnableJBA", 954, 1107, kOnOff},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sDefaultJBAType", 956, 1108, kThreeWay},
    {"sAccountPopUpAdmin", 912, 1068, kOffOn},
    {"sAccountPopUpUser", 920, 1069, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountIDAsteriskAdmin", 918, 1076, kOnOff},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sAccountIDAsteriskUser", 926, 1077, kOnOff},
    {"sUserIDType", 928, 1087, kOffOn},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sRestrictColorMode", 952, 1106, kOnOff},
    {"sSendMail", 384, 1050, kOnOff},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sAppLink", 330, 1028, kOnOff},
};
// Texts {offset, field size, item, longest text}.
inline constexpr DeviceText kPrinterTexts[] = {
    {550, 129, 1051, 128}, {416, 36, 1025, 32}, {679, 36, 1054, 32}, {774, 25, 1033, 24},
    {1368, 34, 1070, 32},  {1402, 26, 1083, 24}, {1460, 34, 1071, 32}, {1494, 26, 1084, 24},
};
// The five password pairs: new value, stored form, the password item, the stored form's item and the item
// cleared with them.
inline constexpr DevicePassword kPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12}, {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},  {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};

// The fax line's printer options and texts.
inline constexpr DeviceField kFaxOptions[] = {
    {"sPaperSizeGroup", 904, 804, kSizeGroup},
    {"s8K16KSize", 944, 806, kOffOn},
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sCustomizeUserPrompt", 960, 812, kThreeWay},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sDefaultJBAType", 956, 1108, kThreeWay},
    {"sAccountPopUpAdmin", 912, 1068, kOffOn},
    {"sAccountPopUpUser", 920, 1069, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountIDAsteriskAdmin", 918, 1076, kOnOff},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sAccountIDAsteriskUser", 926, 1077, kOnOff},
    {"sUserIDType", 928, 1087, kOffOn},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sSendMail", 384, 1050, kOnOff},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sAppLink", 330, 1028, kOnOff},
};
inline constexpr DeviceText kFaxTexts[] = {
    {550, 129, 1051, 128}, {416, 36, 1025, 32},  {679, 36, 1054, 32},  {1368, 34, 1070, 32},
    {1402, 26, 1083, 24},  {1460, 34, 1071, 32}, {1494, 26, 1084, 24},
};

// The device update of the Estvol fax class, which the Prazel fax class shares, and its status and device
// records, which later fax classes share.
extern const std::span<const DeviceSpec> kEstvolFaxUpdate;
extern const StatusSpec kEstvolFaxStatus;
extern const StatusSpec kEstvolFaxDevice;
// What that device record reads first, over its base's record: the hard disk and the texts.
extern const StatusSpec kEstvolFaxDeviceTexts;
// The device record of the second Estvol fax class: the metafile spooling, without the G4 kit, the extended
// memory and the texts of the first two pairs.
extern const StatusSpec kEstvol2FaxDevice;
// The fax options of that update, and the card type written to its two items.
extern const std::span<const DeviceField> kEstvolFaxFields;
extern const std::span<const DeviceField> kEstvolFaxCardFields;

// Steps without a table: the fax unit by the card type, the line constant, the three cleared fax items.
void FaxUnitStep(CDrvQvBase& object, CTraceScope& scope, SHORT cardType, SHORT unitCard);
void FaxLineConstantStep(CDrvQvBase& object, CTraceScope& scope);
void FaxClearedItemsStep(CDrvQvBase& object);
// The memory size follows the memory choice: 1024 for code 9, else 2048.
inline constexpr MemorySize kMemorySizeOf9[] = {{9, 1024}};
inline constexpr DeviceStep MemorySizeStep = MemorySizeWrite<kMemorySizeOf9, 2048>;

// ---- forms

// Form limits {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
inline constexpr LONG kFormMm[4] = {980, 4320, 890, 2970};
inline constexpr LONG kFormInch[4] = {386, 1701, 350, 1169};
inline constexpr LONG kFormMmLong[4] = {980, 4830, 890, 2970};
inline constexpr LONG kFormInchLong[4] = {386, 1902, 350, 1169};
// The wide forms reach 3200 (0.1 mm) and 1260 (0.01 inch) across.
inline constexpr LONG kFormMmWide[4] = {980, 4830, 890, 3200};
inline constexpr LONG kFormInchWide[4] = {386, 1902, 350, 1260};

// Paper size -> interface code for the form flags (77 the user-defined size).
inline constexpr ValueMapEntry kFormPaperCodes[] = {
    {267, 0, 1, 0},   {8, 0, 2, 0},     {12, 0, 3, 0},    {9, 0, 4, 0},     {13, 0, 5, 0},    {11, 0, 6, 0},
    {43, 0, 7, 0},    {261, 0, 8, 0},   {1, 0, 9, 0},     {14, 0, 10, 0},   {5, 0, 11, 0},    {3, 0, 12, 0},
    {259, 0, 13, 0},  {6, 0, 14, 0},    {260, 0, 15, 0},  {257, 0, 16, 0},  {258, 0, 17, 0},  {262, 0, 18, 0},
    {263, 0, 19, 0},  {264, 0, 20, 0},  {265, 0, 21, 0},  {266, 0, 22, 0},  {70, 0, 23, 0},   {88, 0, 24, 0},
    {20, 0, 25, 0},   {37, 0, 26, 0},   {28, 0, 27, 0},   {27, 0, 28, 0},   {73, 0, 29, 0},   {31, 0, 32, 0},
    {271, 0, 33, 0},  {272, 0, 34, 0},  {69, 0, 36, 0},   {268, 0, 37, 0},  {287, 0, 38, 0},  {288, 0, 39, 0},
    {289, 0, 40, 0},  {290, 0, 41, 0},  {291, 0, 42, 0},  {270, 0, 43, 0},  {66, 0, 44, 0},   {274, 0, 45, 0},
    {269, 0, 46, 0},  {7, 0, 47, 0},    {292, 0, 48, 0},  {293, 0, 49, 0},  {294, 0, 50, 0},  {295, 0, 51, 0},
    {296, 0, 52, 0},  {297, 0, 53, 0},  {298, 0, 54, 0},  {299, 0, 55, 0},  {300, 0, 56, 0},  {301, 0, 57, 0},
    {45, 0, 58, 0},   {276, 0, 59, 0},  {30, 0, 73, 0},   {278, 0, 60, 0},  {279, 0, 61, 0},  {280, 0, 62, 0},
    {44, 0, 63, 0},   {281, 0, 64, 0},  {82, 0, 65, 0},   {302, 0, 66, 0},  {303, 0, 67, 0},  {304, 0, 68, 0},
    {305, 0, 69, 0},  {306, 0, 70, 0},  {282, 0, 71, 0},  {283, 0, 72, 0},  {284, 0, 74, 0},  {285, 0, 75, 0},
    {286, 0, 76, 0},  {307, 0, 222, 0}, {308, 0, 223, 0}, {309, 0, 232, 0}, {310, 0, 233, 0}, {311, 0, 221, 0},
    {312, 0, 231, 0}, {256, 0, 77, 0},  {314, 0, 30, 0},  {315, 0, 78, 0},  {71, 0, 79, 0},   {420, 0, 80, 0},
    {419, 0, 81, 0},  {74, 0, 82, 0},   {431, 0, 438, 0}, {0, 0, 1, 0},
};
static_assert(std::size(kFormPaperCodes) == 88);
inline constexpr LONG kUserPaperCode = 77;

// ---- papers by name

// Width and length in 0.1 mm of the Tembrol 2 generation's papers; the four envelopes at the end are left out
// of the fax lists.
inline constexpr PaperExtent kTembrol2Papers[] = {
    {"A1", 5940, 8410},           {"A2", 4200, 5940},        {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},           {"A6", 1050, 1480},        {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},           {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},       {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},      {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},      {"8.46X12.4", 2150, 3150},
    {"8.5X11", 2159, 2794},       {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},    {"9X11", 2286, 2794},
    {"10X11", 2540, 2794},        {"11X15", 2794, 3810},     {"11X17", 2794, 4318},     {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240},    {"C5", 1620, 2290},
    {"COM10", 1048, 2413},        {"DL", 1100, 2200},        {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},
    {"16KAIW", 1950, 2700},       {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},     {"JENVKAKU2", 2400, 3320},
    {"JENVKAKU20", 2290, 3240},   {"JENVKAKU6", 1620, 2290}, {"JENVCHOU3YOU", 1200, 2350}, {"JENVCHOU4", 900, 2050},
};
inline constexpr std::span<const PaperExtent> kEstvolFaxPapers{kTembrol2Papers, std::size(kTembrol2Papers) - 4};

}  // namespace tembrol
