// The monochrome printers of the Grivolt family: the six names of the catalogue's print range that its model
// classes serve, the first three for model ids 1080 to 1082 and the last three for 1077 to 1079, with the
// least driver versions of the two generations of registrations.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr const IndexClaim& kGrivoltClaim = ClaimOf("Grivolt");
inline constexpr int kGrivoltMonoNames = 6;
static_assert(kGrivoltMonoNames <= kGrivoltClaim.count);
inline constexpr unsigned kGrivoltMonoMinVersion = 0x02051B02;         // 2.5.27.2
inline constexpr unsigned kGrivoltMonoVariantVersion = 0x02052700;  // 2.5.39.0
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kGrivoltFamilyVersionEnd = 0x03000000;  // 3.0.0.0

// Name `n` (0 to 5) of the monochrome printers; its model id is 1080 + n for n below 3, else 1074 + n.
inline std::string GrivoltMonoDriverName(int n) { return ClaimedName(kGrivoltClaim, n); }
inline constexpr int GrivoltMonoModelId(int n) { return n < 3 ? 1080 + n : 1074 + n; }

}  // namespace catalogue
