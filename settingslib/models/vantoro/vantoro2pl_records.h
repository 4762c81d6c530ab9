// The status and device records of CQvDdmVantoro2PL over those of CQvDdmVantoro2: output and mailbox bins,
// covers and separators with the tab tray, the tab kind, the finisher of type 4, the three-hole punch unit and
// the mailbox sorter.
#pragma once

#include "settingslib/models/vantoro/vantoro2_records.h"

namespace vantoro::v2pl {

using namespace vantoro::v2;

// The output bin: the mailbox bins as themselves, the finisher's main tray as the main tray.
inline constexpr ValueMapEntry kOutBin[] = {
    {1, 0, 1, 0},    {2, 0, 2, 0},    {3, 0, 3, 0},    {4, 0, 4, 0},    {5, 0, 5, 0},     {6, 0, 6, 0},
    {7, 0, 7, 0},    {8, 0, 8, 0},    {9, 0, 9, 0},    {10, 0, 10, 0},  {11, 0, 11, 0},   {12, 0, 12, 0},
    {13, 0, 20, 0},  {14, 0, 31, 0},  {15, 0, 23, 0},  {17, 0, 27, 0},  {18, 0, 21, 0},   {19, 0, 18, 0},
    {20, 0, 28, 0},  {21, 0, 29, 0},  {22, 0, 30, 0},  {25, 0, 34, 0},  {26, 0, 35, 0},   {23, 0, 1, 0},
    {27, 0, 102, 0}, {28, 0, 1, 0},   {29, 0, 37, 0},
};
// The separator tray with the tab tray.
inline constexpr ValueMapEntry kSeparatorTray[] = {
    {0, 0, 1, 0},   {1, 0, 2, 0},   {3, 0, 3, 0},   {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 6, 0},  {261, 0, 4, 0},
    {262, 0, 5, 0}, {11, 0, 9, 0},  {283, 0, 9, 0}, {264, 0, 12, 0}, {268, 0, 10, 0}, {274, 0, 9, 0},
};
// The tab kind: none 1, index tabs 4.
inline constexpr ValueMapEntry kTabKind[] = {
    {0, 0, 1, 0}, {1, 0, 4, 0},
};
// The finisher: none 2, type 16 as 6, type 4 as 4.
inline constexpr ValueMapEntry kFinisher[] = {
    {0, 0, 2, 0}, {16, 0, 6, 0}, {4, 0, 4, 0},
};
// The punch unit: none 5, two and four holes 1, three holes 2, two and three holes 6.
inline constexpr ValueMapEntry kPunchUnit[] = {
    {0, 0, 5, 0}, {2, 0, 1, 0}, {3, 0, 2, 0}, {4, 0, 6, 0},
};

inline constexpr RecordField kStatusFields[] = {
    {22, 266, 0, kOutBin},         {1144, 972, 0, kOffOn},        {258, 407, 0, ketrov::kCoverTray},
    {260, 408, 0, ketrov::kCoverTray}, {262, 409, 0, ketrov::kCoverTray}, {1112, 4116, 0, kSeparatorTray},
    {350, 447, 0, kTabKind},
};
inline constexpr size_t kClearedStatus[] = {236};

// The finisher, the punch unit, the sorter and its ten bins.
inline constexpr RecordField kDeviceFields[] = {
    {336, 807, 0, kFinisher}, {408, 1058, 0, kPunchUnit}, {278, 772, 0, kYesNo}, {962, 813, 0, kYesNo},
    {964, 814, 0, kYesNo},    {966, 815, 0, kYesNo},      {968, 816, 0, kYesNo}, {970, 817, 0, kYesNo},
    {972, 818, 0, kYesNo},    {974, 819, 0, kYesNo},      {976, 820, 0, kYesNo}, {978, 821, 0, kYesNo},
    {980, 822, 0, kYesNo},
};
inline constexpr size_t kClearedDevice[] = {942, 276, 772, 282, 288, 296, 298, 300, 302, 314, 316,
                                            318, 332, 334, 374, 376, 380, 392, 394, 396, 398, 402,
                                            410, 412, 414, 764, 766, 768, 770, 358, 360, 386};

// The options the device record writes first: the trays, the finisher, the punch unit, the sorter and its
// bins, and the offset catch tray.
inline constexpr DeviceField kDeviceTrayWrites[] = {
    {"sBigTray", 294, 810, kBigTray},
    {"sFinisherTray", 336, 807, kFinisher},
    {"sPanchHoleSetting", 408, 1058, kPunchUnit},
    {"sMailBoxSorter", 278, 772, kYesNo},
    {"sOutBinCapsMailN[0]", 962, 813, kYesNo},
    {"sOutBinCapsMailN[1]", 964, 814, kYesNo},
    {"sOutBinCapsMailN[2]", 966, 815, kYesNo},
    {"sOutBinCapsMailN[3]", 968, 816, kYesNo},
    {"sOutBinCapsMailN[4]", 970, 817, kYesNo},
    {"sOutBinCapsMailN[5]", 972, 818, kYesNo},
    {"sOutBinCapsMailN[6]", 974, 819, kYesNo},
    {"sOutBinCapsMailN[7]", 976, 820, kYesNo},
    {"sOutBinCapsMailN[8]", 978, 821, kYesNo},
    {"sOutBinCapsMailN[9]", 980, 822, kYesNo},
    {"sOffsetCatchTray", 284, 770, kYesNo},
    {"sOffsetTray", 286, 770, kYesNo},
};

// The papers that margins are checked against, in the order their names are compared.
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},           {"A2", 4200, 5940},        {"A3", 2970, 4200},         {"A4", 2100, 2970},
    {"A5", 1480, 2100},           {"A6", 1050, 1480},        {"B4", 2570, 3640},         {"B5", 1820, 2570},
    {"B6", 1280, 1820},           {"SRA3", 3200, 4500},      {"A4Cover", 2230, 2970},    {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},          {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667},  {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150},    {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},     {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},         {"10X11", 2540, 2794},     {"11X15", 2794, 3810},      {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},        {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVCHOU3", 1200, 2350},    {"C4", 2290, 3240},        {"C5", 1620, 2290},         {"COM10", 1048, 2413},
    {"DL", 1100, 2200},           {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},      {"16KAIW", 1950, 2700},
    {"8KAI", 2670, 3880},         {"8KAIW", 2700, 3900},     {"JENVKAKU20", 2290, 3240}, {"JENVKAKU2", 2400, 3320},
    {"JENVKAKU6", 1620, 2290},    {"JENVCHOU3YOU", 1200, 2350}, {"JENVCHOU4", 900, 2050},
    {"You2", 1140, 1620},         {"You3", 980, 1480},       {"You4", 1050, 2350},       {"Long", 2100, 9000},
    {"LongA", 2970, 9000},        {"LongB", 2970, 12000},
};
static_assert(std::size(kPapers) == 48);

}  // namespace vantoro::v2pl
