// Windows NT drivers of the OEM brand served by the built-in layouts of two further page printers and of
// the brand's printer-language drivers (names as the catalogue's ranges: "<family> <model> <kind>").
#pragma once

#include "settingslib/catalogue/driver_catalogue.h"

namespace catalogue {

// The second driver of the 1910 model, and one further page-printer model.
inline constexpr DriverNameRange kLayoutNtRZ1910Alt{"Zorvek", "PCL NT2", 1910, 1};
inline constexpr DriverNameRange kLayoutNtRZ2070{"Zorvek", "PCL NT", 2070, 1};
// Printer-language drivers: one model; a line of three (the last two one model in two editions); a line
// of four (likewise the last two).
inline constexpr DriverNameRange kLayoutNtRZ2460{"Zorvek", "ZVL NT", 2460, 1};
inline constexpr DriverNameRange kLayoutNtRZ3710{"Zorvek", "ZVL NT", 3710, 3};
inline constexpr DriverNameRange kLayoutNtRZ3740{"Zorvek", "ZVL NT", 3740, 4};

}  // namespace catalogue
