// Driver names of the VELD and ZGB Windows NT layouts. Their NT drivers are the same products as the
// Windows 9x ones and carry the same names; the registrations tell the two apart by platform.
#pragma once

#include "settingslib/catalogue/driver_catalogue.h"

namespace catalogue {

// VELD: 21 print drivers and 3 fax drivers.
inline constexpr DriverNameRange kLayoutVeldNtPrint = kLayoutVeldPrint;
inline constexpr DriverNameRange kLayoutVeldNtFax = kLayoutVeldFax;

// ZGB: five drivers of table ZA (three of item set 1, two of item set 2), two of table ZB, two of table ZC
// and the OEM brand's colour printer of table ZC.
inline constexpr DriverNameRange kLayoutZgbNtA = kLayoutZgb2A;
inline constexpr DriverNameRange kLayoutZgbNtB = kLayoutZgb2B;
inline constexpr DriverNameRange kLayoutZgbNtC = kLayoutZgb2C;
inline constexpr DriverNameRange kLayoutZgbNtCZorvek = kLayoutZgb2CZorvek;

}  // namespace catalogue
