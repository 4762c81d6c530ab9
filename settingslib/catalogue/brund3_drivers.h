// The driver of the Brund3 printer class: which name of the catalogue's print range it serves, with its least
// driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kBrund3Claim{"Brund3", &kModulePrintNt6, 46, 1};
inline constexpr int kBrund3DriverIndex = 0;
static_assert(kBrund3DriverIndex < kBrund3Claim.count);
inline constexpr unsigned kBrund3MinVersion = 0x06090006;  // 6.9.0.6
// Driver versions from here on are not supported by this class.
inline constexpr unsigned kBrund3FamilyVersionEnd = 0x07000000;  // 7.0.0.0

inline std::string Brund3DriverName() { return ClaimedName(kBrund3Claim, kBrund3DriverIndex); }

}  // namespace catalogue
