// The drivers of the Talmeq family: which names of the catalogue's version-6 print range the maker's and the
// OEM-brand registrations serve, with their least driver versions; the later classes of the same names and the
// sister models take the further names of the block.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr const IndexClaim& kTalmeqClaim = ClaimOf("Talmeq");
inline constexpr int kTalmeqDriverIndex = 0;     // the maker's driver, model id 1274
inline constexpr int kTalmeqOemDriverIndex = 1;  // the OEM-brand driver, model id 4092
inline constexpr int kTalmeq2DriverIndex = 2;
inline constexpr int kTalmeq2OemDriverIndex = 3;
inline constexpr int kTalmeqA4DriverIndex = 4;
static_assert(kTalmeqA4DriverIndex < kTalmeqClaim.count);
inline constexpr unsigned kTalmeqMinVersion = 0x06030000;    // 6.3.0.0
inline constexpr unsigned kTalmeqPLMinVersion = 0x06030401;  // 6.3.4.1, the same names' later drivers
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kTalmeqFamilyVersionEnd = 0xFFFFFFFF;

inline std::string TalmeqDriverName() { return ClaimedName(kTalmeqClaim, kTalmeqDriverIndex); }
inline std::string TalmeqOemDriverName() { return ClaimedName(kTalmeqClaim, kTalmeqOemDriverIndex); }

}  // namespace catalogue
