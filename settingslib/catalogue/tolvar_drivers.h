// The drivers of the Tolvar family: which names of the catalogue's version-6 print range its printer class
// serves, twelve in the order of their model ids, and the fax drivers of the same printers, with their least
// driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kTolvarClaim{"Tolvar", &kModulePrintNt6, 96, 12};
inline constexpr int kTolvarModels = 12;
inline constexpr int kTolvarDriverIndex = 0;
static_assert(kTolvarDriverIndex + kTolvarModels <= kTolvarClaim.count);
inline constexpr unsigned kTolvarMinVersion = 0x060A0009;     // 6.10.0.9
inline constexpr unsigned kTolvarFaxMinVersion = 0x02090004;  // 2.9.0.4
// Driver versions from here on are not supported by this class.
inline constexpr unsigned kTolvarVersionEnd = 0x07000000;  // 7.0.0.0

// The driver name of model `n` (0 to 11, model ids 1507 to 1518).
inline std::string TolvarDriverName(int n) { return ClaimedName(kTolvarClaim, kTolvarDriverIndex + n); }
// The fax driver of the same printer (model ids 1519 to 1530).
inline std::string TolvarFaxDriverName(int n) { return FaxName(TolvarDriverName(n)); }

}  // namespace catalogue
