// The drivers of the Wistrac family: which names of the catalogue's print range with Windows 9x twins its three
// Wistrac products and the Marzen and MarzenK printers carry, with their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kWistracClaim{"Wistrac", &kModulePrint9xNt, 44, 5};
inline constexpr int kWistracDriverIndex = 0;  // three products, one after another
inline constexpr int kWistracProducts = 3;
inline constexpr int kMarzenDriverIndex = 3;
inline constexpr int kMarzenKDriverIndex = 4;
static_assert(kMarzenKDriverIndex < kWistracClaim.count);
inline constexpr unsigned kWistracMinVersion = 0x02040014;  // 2.4.0.20
inline constexpr unsigned kMarzenMinVersion = 0x02040400;   // 2.4.4.0
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kWistracVersionEnd = 0xFFFFFFFF;

// Product 0, 1 or 2 of the Wistrac class.
inline std::string WistracDriverName(int product) {
  return ClaimedName(kWistracClaim, kWistracDriverIndex + product);
}
inline std::string MarzenDriverName() { return ClaimedName(kWistracClaim, kMarzenDriverIndex); }
inline std::string MarzenKDriverName() { return ClaimedName(kWistracClaim, kMarzenKDriverIndex); }

}  // namespace catalogue
