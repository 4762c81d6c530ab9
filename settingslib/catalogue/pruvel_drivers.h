// The drivers of the Pruvel family: which two names of the catalogue's print range with Windows 9x twins its
// three generations serve, with the least driver version of each generation.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kPruvelClaim{"Pruvel", &kModulePrint9xNt, 74, 2};
inline constexpr int kPruvelProducts = 2;
static_assert(kPruvelProducts <= kPruvelClaim.count);
inline constexpr unsigned kPruvelMinVersion = 0x02060009;     // 2.6.0.9
inline constexpr unsigned kPruvelPLMinVersion = 0x0207000E;   // 2.7.0.14
inline constexpr unsigned kPruvelPL2MinVersion = 0x02070203;  // 2.7.2.3
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kPruvelFamilyVersionEnd = 0x03000000;  // 3.0.0.0

// The driver name of product `n` (1 or 2).
inline std::string PruvelDriverName(int n) { return ClaimedName(kPruvelClaim, n - 1); }

}  // namespace catalogue
