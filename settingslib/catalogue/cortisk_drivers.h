// The drivers of the Cortisk and Crondal classes: two printer names each from the catalogue's range.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kCortiskClaim{"Cortisk", &kModulePrintNt6, 56, 2};
inline constexpr IndexClaim kCrondalClaim{"Crondal", &kModulePrintNt6, 58, 2};
inline constexpr unsigned kCortiskMinVersion = 0x02051007;  // 2.5.16.7
inline constexpr unsigned kCrondalMinVersion = 0x02060000;  // 2.6.0.0
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kCortiskVersionEnd = 0x03000000;  // 3.0.0.0

// Cortisk printer k (0 or 1, model ids 1191 and 4081), and Crondal printer k (0 or 1).
inline std::string CortiskDriverName(int k) { return ClaimedName(kCortiskClaim, k); }
inline std::string CrondalDriverName(int k) { return ClaimedName(kCrondalClaim, k); }

}  // namespace catalogue
