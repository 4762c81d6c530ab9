// The print drivers of the Cremlo family: which names of the catalogue's print range with Windows 9x twins the
// maker's and the OEM-brand registrations serve, and the least versions of CQvDdmCremlo and CQvDdmCremloEX.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kCremloClaim{"Cremlo", &kModulePrint9xNt, 120, 2};
inline constexpr int kCremloDriverIndex = 0;     // the maker's driver, model id 1145
inline constexpr int kCremloOemDriverIndex = 1;  // the OEM-brand driver, model id 4067
static_assert(kCremloOemDriverIndex < kCremloClaim.count);
inline constexpr unsigned kCremloMinVersion = 0x02060107;       // 2.6.1.7
inline constexpr unsigned kCremloOemMinVersion = 0x01000106;    // 1.0.1.6
inline constexpr unsigned kCremloEXMinVersion = 0x02060302;     // 2.6.3.2
inline constexpr unsigned kCremloEXOemMinVersion = 0x01000302;  // 1.0.3.2
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kCremloFamilyVersionEnd = 0x03000000;  // 3.0.0.0

inline std::string CremloDriverName() { return ClaimedName(kCremloClaim, kCremloDriverIndex); }
inline std::string CremloOemDriverName() { return ClaimedName(kCremloClaim, kCremloOemDriverIndex); }

}  // namespace catalogue
