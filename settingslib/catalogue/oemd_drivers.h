// Driver names of the OEM brand's models that have Windows NT drivers only (names as the catalogue's ranges:
// "<family> <model> <kind>"); the brand's other NT layout rows name the Windows 9x layouts' drivers.
#pragma once

#include "settingslib/catalogue/driver_catalogue.h"

namespace catalogue {

// The second driver of the 1910 model.
inline constexpr DriverNameRange kLayoutNtRZ1910Alt{"Zorvek", "PCL NT2", 1910, 1};
// A model served by the layout that shares the first page-printer table.
inline constexpr DriverNameRange kLayoutRZ2790{"Zorvek", "PCL", 2790, 1};
// A printer-language driver of one model.
inline constexpr DriverNameRange kLayoutNtRZ2460{"Zorvek", "ZVL NT", 2460, 1};

}  // namespace catalogue
