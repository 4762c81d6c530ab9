// The driver of the SelvoPOrnish printer class: which name of the catalogue's print range it serves, with its
// least driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kSelvoClaim{"Selvo", &kModulePrintNt6, 47, 1};
inline constexpr int kSelvoPOrnishDriverIndex = 0;
static_assert(kSelvoPOrnishDriverIndex < kSelvoClaim.count);
inline constexpr unsigned kSelvoPOrnishMinVersion = 0x060B0004;  // 6.11.0.4
// Driver versions from here on are not supported by this class.
inline constexpr unsigned kSelvoFamilyVersionEnd = 0x07000000;  // 7.0.0.0

inline std::string SelvoPOrnishDriverName() { return ClaimedName(kSelvoClaim, kSelvoPOrnishDriverIndex); }

}  // namespace catalogue
