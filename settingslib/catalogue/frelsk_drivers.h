// The drivers of the Frelsk family: six printer names of the catalogue's print range with Windows 9x twins and
// their six fax names, served by the first and the later driver generation, with their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kFrelskClaim{"Frelsk", &kModulePrint9xNt, 80, 6};
// Printers 0 to 2 are the first product series, 3 to 5 the second.
inline constexpr int kFrelskModels = 6;
static_assert(kFrelskModels <= kFrelskClaim.count);
inline constexpr unsigned kFrelskMinVersion = 0x02050000;     // 2.5.0.0
inline constexpr unsigned kFrelskPL2MinVersion = 0x02050A02;  // 2.5.10.2
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kFrelskFamilyVersionEnd = 0x03000000;  // 3.0.0.0

// The printer driver of model `n` (0 to 5), and its fax driver.
inline std::string FrelskDriverName(int n) { return ClaimedName(kFrelskClaim, n); }
inline std::string FrelskFaxDriverName(int n) { return FaxName(FrelskDriverName(n)); }

}  // namespace catalogue
