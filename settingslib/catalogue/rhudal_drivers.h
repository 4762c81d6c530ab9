// The print driver of the Rhudal family: which name of the catalogue's print range with Windows 9x twins the
// two model classes serve, with their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kRhudalClaim{"Rhudal", &kModulePrint9xNt, 90, 1};
inline constexpr int kRhudalDriverIndex = 0;  // both classes, by driver version
static_assert(kRhudalDriverIndex < kRhudalClaim.count);
inline constexpr unsigned kRhudalMinVersion = 0x02050000;    // 2.5.0.0
inline constexpr unsigned kRhudalPLMinVersion = 0x0205020C;  // 2.5.2.12
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kRhudalFamilyVersionEnd = 0x03000000;  // 3.0.0.0

inline std::string RhudalDriverName() { return ClaimedName(kRhudalClaim, kRhudalDriverIndex); }

}  // namespace catalogue
