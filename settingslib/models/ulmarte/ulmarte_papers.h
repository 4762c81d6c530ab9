// The papers of the Ulmarte printers that margins are checked against, in 0.1 mm (their fax drivers know all
// but the last), and the edges of a user-defined paper.
#pragma once

#include <span>

#include "settingslib/rules/converter_kit.h"

namespace ulmarte {

inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},       {"A2", 4200, 5940},        {"A3", 2970, 4200},           {"A4", 2100, 2970},
    {"A5", 1480, 2100},       {"A6", 1050, 1480},        {"B5", 1820, 2570},           {"A4Cover", 2230, 2970},
    {"5X7", 1270, 1778},      {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},       {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},     {"10X11", 2540, 2794},     {"11X15", 2794, 3810},        {"11X17", 2794, 4318},
    {"C4", 2290, 3240},       {"C5", 1620, 2290},        {"B4", 2570, 3640},           {"B6", 1280, 1820},
    {"Hagaki", 1000, 1480},   {"OhhukuHagakiYoko", 1480, 2000},                        {"4X6", 1016, 1524},
    {"COM10", 1048, 2413},    {"DL", 1100, 2200},        {"Monarch", 984, 1905},       {"16KAI", 1940, 2670},
    {"8KAI", 2670, 3880},     {"16KAIW", 1950, 2700},    {"8KAIW", 2700, 3900},        {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},     {"8.46X12.4", 2150, 3150},    {"JENVCHOU3YOU", 1200, 2350},
};
static_assert(std::size(kPapers) == 35);
inline constexpr std::span<const PaperExtent> kFaxPapers = std::span(kPapers).first(34);

// User-defined paper: first edge 98.0 to 432.0 mm, second edge 89.0 to 297.0 mm (or in 0.01 inch).
inline constexpr LONG kFormMm[4] = {980, 4320, 890, 2970};
inline constexpr LONG kFormInch[4] = {386, 1701, 350, 1169};

}  // namespace ulmarte
