// The drivers of the Gorvic colour page printer: which names of the catalogue's 9x/NT print range the maker's
// and the OEM-brand registrations serve, with their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kGorvicClaim{"Gorvic", &kModulePrint9xNt, 10, 2};
inline constexpr int kGorvicDriverIndex = 0;     // the maker's driver, model id 1085
inline constexpr int kGorvicOemDriverIndex = 1;  // the OEM-brand driver, model id 4065
static_assert(kGorvicOemDriverIndex < kGorvicClaim.count);
inline constexpr unsigned kGorvicMinVersion = 0x02050016;     // 2.5.0.22
inline constexpr unsigned kGorvicOemMinVersion = 0x02050301;  // 2.5.3.1
// Driver versions from here on are not supported by this class.
inline constexpr unsigned kGorvicFamilyVersionEnd = 0xFFFFFFFF;

inline std::string GorvicDriverName() { return ClaimedName(kGorvicClaim, kGorvicDriverIndex); }
inline std::string GorvicOemDriverName() { return ClaimedName(kGorvicClaim, kGorvicOemDriverIndex); }

}  // namespace catalogue
