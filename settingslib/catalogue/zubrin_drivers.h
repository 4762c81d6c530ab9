// The driver of the Zubrin printer: which name of the catalogue's range its model class serves, with its least
// driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr const IndexClaim& kZubrinClaim = ClaimOf("Zubrin");
inline constexpr int kZubrinDriverIndex = 0;
static_assert(kZubrinDriverIndex < kZubrinClaim.count);
inline constexpr unsigned kZubrinMinVersion = 0x06090006;  // 6.9.0.6

inline std::string ZubrinDriverName() { return ClaimedName(kZubrinClaim, kZubrinDriverIndex); }

}  // namespace catalogue
