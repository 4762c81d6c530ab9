// The drivers of the second Orbaldi generation: which eight names of the catalogue's print range its printers
// carry, the versions from which the printer classes serve them, and the least version of the
// CQvDdmOrbaldi2FAX registrations.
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

// The printers, one model id each from 1328 on (the second, 1329, has the tray module), served by
// CQvDdmOrbaldi2 from 6.5.0.6 and by CQvDdmOrbaldi2_PL2 from 6.6.0.6 on.
inline constexpr int kOrbaldi2DriverCount = 8;
static_assert(kOrbaldi2DriverCount <= kOrbaldi2Claim.count);
inline constexpr unsigned kOrbaldi2MinVersion = 0x06050006;     // 6.5.0.6
inline constexpr unsigned kOrbaldi2PL2MinVersion = 0x06060006;  // 6.6.0.6
inline constexpr unsigned kOrbaldi2VersionEnd = 0xFFFFFFFF;

// The n-th printer name (0 to 7).
inline std::string Orbaldi2DriverName(int n) { return ClaimedName(kOrbaldi2Claim, n); }

// The n-th fax name (0 to 7).
inline std::string Orbaldi2FaxDriverName(int n) { return FaxName(ClaimedName(kOrbaldi2Claim, n)); }

}  // namespace catalogue
