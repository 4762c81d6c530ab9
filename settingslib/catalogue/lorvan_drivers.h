// The second-language drivers of the Lorvan family: which names of the catalogue's second-language range the
// two model classes serve, with their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kLorvanClaim{"Lorvan", &kModuleSecondLanguage, 0, 2};
inline constexpr int kLorvanDriverIndex = 0;
inline constexpr int kVorlenDriverIndex = 1;
static_assert(kVorlenDriverIndex < kLorvanClaim.count);
inline constexpr unsigned kLorvanMinVersion = 0x06070006;  // 6.7.0.6
inline constexpr unsigned kVorlenMinVersion = 0x06070009;  // 6.7.0.9
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kLorvanFamilyVersionEnd = 0x07000000;  // 7.0.0.0

inline std::string LorvanDriverName() { return ClaimedName(kLorvanClaim, kLorvanDriverIndex); }
inline std::string VorlenDriverName() { return ClaimedName(kLorvanClaim, kVorlenDriverIndex); }

}  // namespace catalogue
