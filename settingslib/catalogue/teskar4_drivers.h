// The drivers of the Teskar 4 line: which names of the catalogue's version-6 print range its four printers carry
// (their fax drivers take the fax form of the same names), with their least driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kTeskar4Claim{"Teskar4", &kModulePrintNt6, 164, 4};
// The four printers of CQvDdmTeskar4, in the order of their model ids from kTeskar4FirstModelId.
inline constexpr int kTeskar4DriverCount = 4;
inline constexpr long kTeskar4FirstModelId = 1306;
static_assert(kTeskar4DriverCount <= kTeskar4Claim.count);
inline constexpr unsigned kTeskar4MinVersion = 0x06050006;  // 6.5.0.6
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kTeskar4VersionEnd = 0xFFFFFFFF;

// The driver name of printer `n` (0 to 3).
inline std::string Teskar4DriverName(int n) { return ClaimedName(kTeskar4Claim, n); }
// The fax drivers of CQvDdmTeskar4FAX, one per printer, in the order of their model ids from
// kTeskar4FaxFirstModelId.
inline constexpr long kTeskar4FaxFirstModelId = 1310;
inline constexpr unsigned kTeskar4FaxMinVersion = 0x02070002;  // 2.7.0.2
// The fax driver of printer `n`.
inline std::string Teskar4FaxDriverName(int n) { return FaxName(Teskar4DriverName(n)); }

}  // namespace catalogue
