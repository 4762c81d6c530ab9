// The drivers of the Pontisk family: six printer names of the catalogue's range and their fax names, which
// the three driver generations register again from their least versions on.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kPontiskClaim{"Pontisk", &kModulePrintNt6, 50, 6};
// Printers 0 to 2 are the second series (model ids 1125 to 1127), 3 to 5 the first (1122 to 1124).
inline constexpr int kPontiskModels = 6;
static_assert(kPontiskModels <= kPontiskClaim.count);
inline constexpr unsigned kPontiskMinVersion = 0x0206000D;     // 2.6.0.13
inline constexpr unsigned kPontiskPLMinVersion = 0x02060901;   // 2.6.9.1
inline constexpr unsigned kPontiskPL2MinVersion = 0x02060E01;  // 2.6.14.1
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kPontiskVersionEnd = 0x03000000;  // 3.0.0.0

// The printer driver of model `n` (0 to 5), and its fax driver.
inline std::string PontiskDriverName(int n) { return ClaimedName(kPontiskClaim, n); }
inline std::string PontiskFaxDriverName(int n) { return FaxName(PontiskDriverName(n)); }

}  // namespace catalogue
