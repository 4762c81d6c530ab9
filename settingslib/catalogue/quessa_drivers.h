// The drivers of the Quessa family: which names of the catalogue's version-6 print range its two printer
// names and the A4 printer carry, with their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kQuessaClaim{"Quessa", &kModulePrintNt6, 15, 3};
inline constexpr int kQuessaDriverIndex = 0;     // model id 1285
inline constexpr int kQuessaSecondDriverIndex = 1;  // model id 1286
inline constexpr int kQuessaA4DriverIndex = 2;   // model id 1299
static_assert(kQuessaA4DriverIndex < kQuessaClaim.count);
inline constexpr unsigned kQuessaMinVersion = 0x06040000;    // 6.4.0.0
inline constexpr unsigned kQuessaA4MinVersion = 0x06040100;  // 6.4.1.0
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kQuessaFamilyVersionEnd = 0xFFFFFFFF;

inline std::string QuessaDriverName() { return ClaimedName(kQuessaClaim, kQuessaDriverIndex); }
inline std::string QuessaSecondDriverName() { return ClaimedName(kQuessaClaim, kQuessaSecondDriverIndex); }
inline std::string QuessaA4DriverName() { return ClaimedName(kQuessaClaim, kQuessaA4DriverIndex); }

}  // namespace catalogue
