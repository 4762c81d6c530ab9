// Driver names of the OEM brand's Windows NT page-printer drivers with built-in layouts.
#pragma once

#include "settingslib/catalogue/driver_catalogue.h"

namespace catalogue {

// The drivers of the shared page-printer layouts: registration row r (1 to 8) is name r - 1 of the first
// range, but row 7, the driver for the brand's own printer language, which is the second. Name 1 (row 2) is
// the driver whose halftone values are copied into one block only.
inline constexpr DriverNameRange kOemNtPagePrinters{"Zorvek CX", "PCL", 9190, 8};
inline constexpr DriverNameRange kOemNtLanguagePrinter{"Zorvek CX", "PDL", 9250, 1};
// The two drivers of the layout that shares the first table with a shorter text field.
inline constexpr DriverNameRange kOemNtRZ1170{"Zorvek CX", "PCL", 9300, 2};

}  // namespace catalogue
