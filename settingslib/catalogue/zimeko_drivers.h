// The drivers of the Zimeko family: which names of the catalogue's version-6 print range its printer class
// serves, twelve in the order of their model ids, and the fax drivers of the same printers, with their least
// driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kZimekoClaim{"Zimeko", &kModulePrintNt6, 34, 12};
inline constexpr int kZimekoModels = 12;
inline constexpr int kZimekoDriverIndex = 0;
static_assert(kZimekoDriverIndex + kZimekoModels <= kZimekoClaim.count);
inline constexpr unsigned kZimekoMinVersion = 0x060C0012;     // 6.12.0.18
inline constexpr unsigned kZimekoFaxMinVersion = 0x02090007;  // 2.9.0.7
// Driver versions from here on are not supported by this class.
inline constexpr unsigned kZimekoVersionEnd = 0x07000000;  // 7.0.0.0

// The driver name of model `n` (0 to 11, model ids 1547 to 1558).
inline std::string ZimekoDriverName(int n) { return ClaimedName(kZimekoClaim, kZimekoDriverIndex + n); }
// The fax driver of the same printer (model ids 1559 to 1570).
inline std::string ZimekoFaxDriverName(int n) { return FaxName(ZimekoDriverName(n)); }

}  // namespace catalogue
