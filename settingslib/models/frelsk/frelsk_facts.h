// The paper facts of the Frelsk classes: the papers margins are checked against, and the user-paper windows
// of the trays, two-sided printing and the finisher.
#pragma once

#include <algorithm>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace frelsk {

// The papers that margins are checked against.
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},          {"A2", 4200, 5940},        {"A3", 2970, 4200},        {"B4", 2570, 3640},
    {"A4", 2100, 2970},          {"B5", 1820, 2570},        {"A5", 1480, 2100},        {"B6", 1280, 1820},
    {"A6", 1050, 1480},          {"Hagaki", 1000, 1480},    {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240},
    {"C5", 1620, 2290},          {"SRA3", 3200, 4500},      {"16KAI", 1940, 2670},     {"8KAI", 2670, 3880},
    {"8.5X11", 2159, 2794},      {"8.5X14", 2159, 3556},    {"4X6", 1016, 1524},       {"5X7", 1270, 1778},
    {"5.5X8.5", 1397, 2159},     {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},      {"8.46X12.4", 2150, 3150},
    {"8.5X13", 2159, 3302},      {"9X11", 2286, 2794},      {"10X11", 2540, 2794},     {"11X15", 2794, 3810},
    {"11X17", 2794, 4318},       {"12X18", 3048, 4572},     {"A4Cover", 2230, 2970},   {"OhhukuHagaki", 1480, 2000},
};

// User papers that the standard trays and two-sided printing take (0.1 mm, bounds included).
inline constexpr PaperWindow kTrayWindow{1473, 2972, 2100, 4320};
inline constexpr PaperWindow kDuplexWindow{1397, 2972, 1473, 4320};
// User papers the finisher takes: not narrower than 8X10 where it is longer than A4.
inline constexpr PaperWindow kFinisherWindow{1820, 2970, 2032, 4318,
                                             [](LONG s, LONG l) { return !(s < 2032 && l >= 2972); }};
// User papers the top tray of finisher 3 takes: a long edge of 140.0 mm or more.
inline constexpr LONG kNoBound = 0x7FFFFFFF;
inline constexpr PaperWindow kTopTrayWindow{-kNoBound - 1, kNoBound, 1400, kNoBound};

}  // namespace frelsk
