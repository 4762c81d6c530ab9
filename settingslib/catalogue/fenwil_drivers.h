// The universal print driver of the Fenwil family: the one name of the catalogue's Windows NT print range that
// its two model classes serve, told apart by their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kFenwilClaim{"Fenwil", &kModulePrintNt, 10, 1};
inline constexpr int kFenwilDriverIndex = 0;
static_assert(kFenwilDriverIndex < kFenwilClaim.count);
inline constexpr unsigned kFenwilMinVersion = 0x0206000A;   // 2.6.0.10
inline constexpr unsigned kFenwil2MinVersion = 0x02070005;  // 2.7.0.5
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kFenwilFamilyVersionEnd = 0x03000000;  // 3.0.0.0

// One driver serves both generations.
inline std::string FenwilDriverName() { return ClaimedName(kFenwilClaim, kFenwilDriverIndex); }

}  // namespace catalogue
