// The fax drivers of the second Orbaldi generation: which eight names of the catalogue's print range their
// printers carry, and the least version of the CQvDdmOrbaldi2FAX registrations.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kOrbaldi2Claim{"Orbaldi2", &kModulePrint9xNt, 49, 8};
inline constexpr int kOrbaldi2FaxModelCount = 8;
static_assert(kOrbaldi2FaxModelCount <= kOrbaldi2Claim.count);
inline constexpr unsigned kOrbaldi2FaxMinVersion = 0x02070002;  // 2.7.0.2
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kOrbaldi2FaxVersionEnd = 0xFFFFFFFF;

// The n-th fax name (0 to 7).
inline std::string Orbaldi2FaxDriverName(int n) { return FaxName(ClaimedName(kOrbaldi2Claim, n)); }

}  // namespace catalogue
