// The drivers of the Tembrol line: which names of the catalogue's version-6 print range the base printer class
// and the printers of its fax classes carry, with their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr const IndexClaim& kTembrolClaim = ClaimOf("Tembrol");
inline constexpr int kTembrolDriverIndex = 0;
inline constexpr int kTembrol2DriverIndex = 1;
static_assert(kTembrol2DriverIndex < kTembrolClaim.count);
inline constexpr unsigned kTembrolMinVersion = 0x06020200;          // 6.2.2.0
inline constexpr unsigned kTembrolFaxMinVersion = 0x02070003;       // 2.7.0.3
inline constexpr unsigned kTembrolFaxVariantMinVersion = 0x02070200;  // 2.7.2.0
inline constexpr unsigned kTembrol2FaxMinVersion = 0x02070002;      // 2.7.0.2
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kTembrolVersionEnd = 0xFFFFFFFF;

inline std::string TembrolDriverName() { return ClaimedName(kTembrolClaim, kTembrolDriverIndex); }
// The two fax classes of the Tembrol printer share one name and differ by version.
inline std::string TembrolFaxDriverName() { return FaxName(TembrolDriverName()); }
inline std::string Tembrol2FaxDriverName() { return FaxName(ClaimedName(kTembrolClaim, kTembrol2DriverIndex)); }

}  // namespace catalogue
