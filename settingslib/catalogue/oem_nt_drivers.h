// Driver names of the OEM brand's Windows NT page-printer drivers with built-in layouts.
#pragma once

#include "settingslib/catalogue/driver_catalogue.h"

namespace catalogue {

// The eight drivers of the shared page-printer layouts, registration row r being name r - 1. Name 1 is the
// driver whose halftone values are copied into one block only; name 6 is the driver for the brand's own
// printer language.
inline constexpr DriverNameRange kOemNtPagePrinters{"Zorvek CX", "PCL", 9190, 8};
// The two drivers of the layout that shares the first table with a shorter text field.
inline constexpr DriverNameRange kOemNtRZ1170{"Zorvek CX", "PCL", 9300, 2};

}  // namespace catalogue
