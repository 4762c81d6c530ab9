// The print drivers of the Bandrel family: which names of the catalogue's print range with Windows 9x twins the
// maker's and the OEM-brand registrations serve, and their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kBandrelClaim{"Bandrel", &kModulePrint9xNt, 76, 2};
inline constexpr int kBandrelDriverIndex = 0;     // the maker's driver, model id 1121
inline constexpr int kBandrelOemDriverIndex = 1;  // the OEM-brand driver, model id 4066
static_assert(kBandrelOemDriverIndex < kBandrelClaim.count);
inline constexpr unsigned kBandrelMinVersion = 0x0205050B;     // 2.5.5.11
inline constexpr unsigned kBandrelOemMinVersion = 0x01000004;  // 1.0.0.4
// Every later driver version of the names is served.
inline constexpr unsigned kBandrelVersionEnd = 0xFFFFFFFF;

inline std::string BandrelDriverName() { return ClaimedName(kBandrelClaim, kBandrelDriverIndex); }
inline std::string BandrelOemDriverName() { return ClaimedName(kBandrelClaim, kBandrelOemDriverIndex); }

}  // namespace catalogue
