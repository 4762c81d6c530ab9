// The print drivers of the Selmont family: which names of the catalogue's print range with Windows 9x twins
// the base model's two registrations, the upper model's two and the Movrak class serve, with their least
// driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kSelmontClaim{"Selmont", &kModulePrint9xNt, 70, 3};
// The upper model's two names, in a block of their own: the one after the family's first is taken.
inline constexpr IndexClaim kSelmontHighClaim{"SelmontHigh", &kModulePrint9xNt, 96, 2};
inline constexpr int kSelmontLiteDriverIndex = 0;        // the base model, model id 1186
inline constexpr int kSelmontLiteSecondDriverIndex = 1;  // the base model, model id 4080
inline constexpr int kMovrakDriverIndex = 2;
static_assert(kMovrakDriverIndex < kSelmontClaim.count);
inline constexpr unsigned kSelmontLiteMinVersion = 0x02060005;        // 2.6.0.5
inline constexpr unsigned kSelmontLiteSecondMinVersion = 0x01000005;  // 1.0.0.5
inline constexpr unsigned kMovrakMinVersion = 0x02070002;             // 2.7.0.2
inline constexpr unsigned kSelmontHighMinVersion = 0x02070100;        // 2.7.1.0
inline constexpr unsigned kSelmontHighSecondMinVersion = 0x01000100;  // 1.0.1.0
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kSelmontFamilyVersionEnd = 0x03000000;  // 3.0.0.0

inline std::string SelmontLiteDriverName() { return ClaimedName(kSelmontClaim, kSelmontLiteDriverIndex); }
inline std::string SelmontLiteSecondDriverName() { return ClaimedName(kSelmontClaim, kSelmontLiteSecondDriverIndex); }
inline std::string SelmontHighDriverName() { return ClaimedName(kSelmontHighClaim, 0); }        // model id 1217
inline std::string SelmontHighSecondDriverName() { return ClaimedName(kSelmontHighClaim, 1); }  // model id 4083
inline std::string MovrakDriverName() { return ClaimedName(kSelmontClaim, kMovrakDriverIndex); }

}  // namespace catalogue
