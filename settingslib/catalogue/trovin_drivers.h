// The print drivers of the Trovin printer: the two names of the maker and the two of the OEM brand that
// CQvDdmTrovin serves, with their least driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kTrovinClaim{"Trovin", &kModulePrintNt6b, 10, 4};
inline constexpr int kTrovinDriverIndex = 0;        // model id 1356, four memory sizes
inline constexpr int kTrovinSecondDriverIndex = 1;  // model id 1357, two memory sizes
inline constexpr int kTrovinOemDriverIndex = 2;     // model id 4102, four memory sizes
inline constexpr int kTrovinOemSecondDriverIndex = 3;  // model id 4103, two memory sizes
static_assert(kTrovinOemSecondDriverIndex < kTrovinClaim.count);
inline constexpr unsigned kTrovinMinVersion = 0x0604000D;  // 6.4.0.13
// No later class takes these names over.
inline constexpr unsigned kTrovinVersionEnd = 0xFFFFFFFF;

inline std::string TrovinDriverName() { return ClaimedName(kTrovinClaim, kTrovinDriverIndex); }
inline std::string TrovinSecondDriverName() { return ClaimedName(kTrovinClaim, kTrovinSecondDriverIndex); }
inline std::string TrovinOemDriverName() { return ClaimedName(kTrovinClaim, kTrovinOemDriverIndex); }
inline std::string TrovinOemSecondDriverName() { return ClaimedName(kTrovinClaim, kTrovinOemSecondDriverIndex); }

}  // namespace catalogue
