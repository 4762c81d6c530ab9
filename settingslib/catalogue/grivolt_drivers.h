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

namespace catalogue {

// The production printers' base: four names of the catalogue's print range, the first two for model ids
// 1066 and 1067, the last two (the variant class) for 1064 and 1065.
inline constexpr const IndexClaim& kGrivoltBaseClaim = ClaimOf("GrivoltBase");
inline constexpr int kGrivoltBaseNames = 4;
static_assert(kGrivoltBaseNames <= kGrivoltBaseClaim.count);
inline constexpr unsigned kGrivoltBaseMinVersion = 0x02050C0C;  // 2.5.12.12

// Name `n` (0 to 3) of the production printers' base; its model id is 1066 + n for n below 2, else 1062 + n.
inline std::string GrivoltBaseDriverName(int n) { return ClaimedName(kGrivoltBaseClaim, n); }
inline constexpr int GrivoltBaseModelId(int n) { return n < 2 ? 1066 + n : 1062 + n; }

}  // namespace catalogue
