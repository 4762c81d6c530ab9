// The drivers of the Teskar III line: which names of the catalogue's version-6 print range its four printers
// carry (their fax drivers take the fax form of the same names), with their least driver version.
#pragma once

#include <array>
#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kTeskar3Claim{"Teskar3", &kModulePrintNt6, 30, 4};
// The four printers of CQvDdmTeskarIII and their fax drivers, in the order of their registrations.
inline constexpr int kTeskar3DriverCount = 4;
static_assert(kTeskar3DriverCount <= kTeskar3Claim.count);
inline constexpr std::array<long, kTeskar3DriverCount> kTeskar3PrinterModelIds = {1211, 1212, 1209, 1210};
inline constexpr std::array<long, kTeskar3DriverCount> kTeskar3FaxModelIds = {1215, 1216, 1213, 1214};
inline constexpr unsigned kTeskar3MinVersion = 0x02070004;    // 2.7.0.4
inline constexpr unsigned kTeskar3PLMinVersion = 0x02070201;  // 2.7.2.1, the later-version classes
// No driver version ends the window of these classes.
inline constexpr unsigned kTeskar3VersionEnd = 0xFFFFFFFF;

// The driver name of printer `n` (0 to 3).
inline std::string Teskar3DriverName(int n) { return ClaimedName(kTeskar3Claim, n); }
// The fax driver of printer `n`.
inline std::string Teskar3FaxDriverName(int n) { return FaxName(Teskar3DriverName(n)); }

}  // namespace catalogue
