// The print driver of the Ilmavar production printer, which CQvDdmIlmavar serves, with its model id and least
// version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kIlmavarClaim{"Ilmavar", &kModulePrintNt6, 163, 1};
inline constexpr int kIlmavarModelId = 1358;
inline constexpr unsigned kIlmavarMinVersion = 0x06070003;  // 6.7.0.3
// Driver versions from here on are not supported by the class.
inline constexpr unsigned kIlmavarVersionEnd = 0xFFFFFFFF;

inline std::string IlmavarDriverName() { return ClaimedName(kIlmavarClaim, 0); }

}  // namespace catalogue
