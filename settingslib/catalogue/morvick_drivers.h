// The drivers of the Morvick printer family: the seven names of the catalogue's range that its one model class
// serves, with the least driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kMorvickClaim{"Morvick", &kModulePrintNt, 11, 7};
inline constexpr int kMorvickDriverCount = 7;
static_assert(kMorvickDriverCount == kMorvickClaim.count);
inline constexpr unsigned kMorvickMinVersion = 0x06070006;  // 6.7.0.6
// Every later driver version of the names is served.
inline constexpr unsigned kMorvickVersionEnd = 0xFFFFFFFF;

// Name `n` (0 to 6) in the order of the family's registrations.
inline std::string MorvickDriverName(int n) { return ClaimedName(kMorvickClaim, n); }

}  // namespace catalogue
