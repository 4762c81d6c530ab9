// The drivers of the Kelvaro family: which names of the catalogue's print range with Windows 9x twins its
// model classes serve (four products of one series and a fifth), with the least driver version of each
// generation.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kKelvaroClaim{"Kelvaro", &kModulePrint9xNt, 65, 5};
inline constexpr int kKelvaroProducts = 4;       // products 1 to 4: indices 0 to 3
inline constexpr int kKelvaro9000DriverIndex = 4;  // product 5
static_assert(kKelvaro9000DriverIndex < kKelvaroClaim.count);
inline constexpr unsigned kKelvaroMinVersion = 0x0205011E;         // 2.5.1.30
inline constexpr unsigned kKelvaroEnhanceMinVersion = 0x02052603;  // 2.5.38.3
inline constexpr unsigned kKelvaroEnhPLMinVersion = 0x02052E01;    // 2.5.46.1
inline constexpr unsigned kKelvaro90MinVersion = 0x02053002;       // 2.5.48.2
inline constexpr unsigned kKelvaro9000MinVersion = 0x02053201;     // 2.5.50.1
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kKelvaroFamilyVersionEnd = 0x03000000;  // 3.0.0.0

// The driver name of product `n` (1 to 4) of the series.
inline std::string KelvaroDriverName(int n) { return ClaimedName(kKelvaroClaim, n - 1); }
inline std::string Kelvaro9000DriverName() { return ClaimedName(kKelvaroClaim, kKelvaro9000DriverIndex); }

}  // namespace catalogue
