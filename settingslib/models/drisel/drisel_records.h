// The papers and margin limits of the Drisel family.
#pragma once

#include "settingslib/rules/converter_kit.h"

namespace drisel {

// The papers that margins are checked against: shorter and longer side in 0.1 mm.
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},       {"A2", 4200, 5940},       {"A3", 2970, 4200},        {"B4", 2570, 3640},
    {"A4", 2100, 2970},       {"B5", 1820, 2570},       {"A5", 1480, 2100},        {"B6", 1280, 1820},
    {"A6", 1050, 1480},       {"Hagaki", 1000, 1480},   {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240},
    {"C5", 1620, 2290},       {"COM10", 1050, 2410},    {"DL", 1100, 2200},        {"Monarch", 984, 1910},
    {"16KAI", 1940, 2670},    {"8KAI", 2670, 3880},     {"16KAIW", 1950, 2700},    {"8KAIW", 2700, 3900},
    {"8.5X11", 2159, 2794},   {"8.5X14", 2159, 3556},   {"4X6", 1016, 1524},       {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},  {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},     {"8.46X12.4", 2150, 3150},
    {"8.5X13", 2159, 3302},   {"9X11", 2286, 2794},     {"10X11", 2540, 2794},     {"11X15", 2794, 3810},
    {"11X17", 2794, 4318},    {"A4Cover", 2230, 2970},  {"OhhukuHagaki", 1480, 2000},
};

// Each margin from 0 to 500 (least in the low half, greatest in the high half).
inline constexpr DWORD kMarginLimit = 500u << 16;
inline constexpr DWORD kMarginLimits[4] = {kMarginLimit, kMarginLimit, kMarginLimit, kMarginLimit};

}  // namespace drisel
