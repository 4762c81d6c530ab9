// The OrbaldiP drivers: which four names of the catalogue's print range its printers carry and the versions
// from which CQvDdmOrbaldiP and CQvDdmOrbaldiP_Low serve them.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kOrbaldiPClaim{"OrbaldiP", &kModulePrint9xNt, 86, 4};

// The printers with model ids 1301, 1347, 4093 and 4094 (names 0 to 3); 1301 and 4093 are served by
// CQvDdmOrbaldiP from 6.4.0.0, all four by CQvDdmOrbaldiP_Low from 6.4.14.0 on.
inline constexpr int kOrbaldiPDriverCount = 4;
static_assert(kOrbaldiPDriverCount <= kOrbaldiPClaim.count);
inline constexpr unsigned kOrbaldiPMinVersion = 0x06040000;     // 6.4.0.0
inline constexpr unsigned kOrbaldiPLowMinVersion = 0x06040E00;  // 6.4.14.0
inline constexpr unsigned kOrbaldiPVersionEnd = 0xFFFFFFFF;

// The n-th printer name (0 to 3).
inline std::string OrbaldiPDriverName(int n) { return ClaimedName(kOrbaldiPClaim, n); }

}  // namespace catalogue
