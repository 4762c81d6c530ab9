// Driver names of the VELD and ZGB Windows NT layouts. The VELD NT drivers are the same products as the
// Windows 9x ones and carry the same names; the registrations tell the two apart by platform.
#pragma once

#include "settingslib/catalogue/driver_catalogue.h"

namespace catalogue {

// VELD: 21 print drivers and 3 fax drivers.
inline constexpr DriverNameRange kLayoutVeldNtPrint = kLayoutVeldPrint;
inline constexpr DriverNameRange kLayoutVeldNtFax = kLayoutVeldFax;

// ZGB, in registration order: three drivers of table ZA with item set 1, two with item set 2, two of table
// ZB, two of table ZC (item sets 1 and 2) and the OEM brand's colour printer of table ZC (item set 3). The
// family's paper and tray tables of the NT item callbacks know all of them but the first two of table ZC.
inline constexpr std::array<std::string_view, 10> kLayoutZgbNt = {
    "Varendo ZGB 8100 PCL", "Varendo ZGB 8200 PCL", "Varendo ZGB 8300 PCL", "Varendo ZGB 6100 PCL",
    "Varendo ZGB 6200 PCL", "Varendo ZGB 6300 PCL", "Varendo ZGB 4100 PCL", "Varendo ZGB 4200 PCL",
    "Varendo ZGB 4300 PCL", "Zorvek ZGB 5100 PCL",
};

}  // namespace catalogue
