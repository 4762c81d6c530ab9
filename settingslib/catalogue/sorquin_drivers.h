// The Sorquin multifunction printers: the names of the catalogue's print range that the first generation's
// classes serve, two product lines of three, each name's fax driver its FaxName.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kSorquinClaim{"Sorquin", &kModulePrintNt6, 18, 6};
inline constexpr int kSorquinNames = 6;
static_assert(kSorquinNames <= kSorquinClaim.count);
inline constexpr unsigned kSorquinMinVersion = 0x02060001;  // 2.6.0.1
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kSorquinFamilyVersionEnd = 0x03000000;  // 3.0.0.0

// Name `n` (0 to 5) of the first generation's printers, in registration order: model ids 1163 down to 1158;
// the fax driver of the same printer has the model id six above.
inline std::string SorquinDriverName(int n) { return ClaimedName(kSorquinClaim, n); }
inline std::string SorquinFaxDriverName(int n) { return FaxName(SorquinDriverName(n)); }
inline constexpr int SorquinModelId(int n) { return 1163 - n; }
inline constexpr int SorquinFaxModelId(int n) { return 1169 - n; }

}  // namespace catalogue
