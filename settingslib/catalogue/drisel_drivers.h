// The drivers of the Drisel family: which names of the catalogue's print range with Windows 9x twins its two
// printer models carry, with their least driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kDriselClaim{"Drisel", &kModulePrint9xNt, 118, 2};
inline constexpr int kDriselDriverIndex = 0;
inline constexpr int kDrisel50DriverIndex = 1;
static_assert(kDrisel50DriverIndex < kDriselClaim.count);
inline constexpr unsigned kDriselMinVersion = 0x02050000;  // 2.5.0.0
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kDriselVersionEnd = 0xFFFFFFFF;

inline std::string DriselDriverName() { return ClaimedName(kDriselClaim, kDriselDriverIndex); }
inline std::string Drisel50DriverName() { return ClaimedName(kDriselClaim, kDrisel50DriverIndex); }

}  // namespace catalogue
