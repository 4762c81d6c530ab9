// The Sorquin multifunction printers: the names of the catalogue's print ranges that the generations' classes
// serve, each name's fax driver its FaxName.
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

// The second and third generations: six names each, model ids consecutive in registration order, each name's
// fax driver its FaxName; every version from the least one on is supported.
inline constexpr int kSorquinGenerationNames = 6;
inline constexpr unsigned kSorquinGenerationVersionEnd = 0xFFFFFFFF;
inline constexpr IndexClaim kSorquin4Claim{"Sorquin4", &kModulePrintNt6b, 0, 6};
static_assert(kSorquinGenerationNames <= kSorquin4Claim.count);
inline constexpr unsigned kSorquin4MinVersion = 0x06050006;     // 6.5.0.6
inline constexpr unsigned kSorquin4FaxMinVersion = 0x02070002;  // 2.7.0.2
inline std::string Sorquin4DriverName(int n) { return ClaimedName(kSorquin4Claim, n); }
inline std::string Sorquin4FaxDriverName(int n) { return FaxName(Sorquin4DriverName(n)); }
inline constexpr int Sorquin4ModelId(int n) { return 1314 + n; }
inline constexpr int Sorquin4FaxModelId(int n) { return 1320 + n; }

inline constexpr IndexClaim kSorquin5Claim{"Sorquin5", &kModulePrintNt6b, 20, 6};
static_assert(kSorquinGenerationNames <= kSorquin5Claim.count);
inline constexpr unsigned kSorquin5MinVersion = 0x06090006;     // 6.9.0.6
inline constexpr unsigned kSorquin5FaxMinVersion = 0x02080004;  // 2.8.0.4
inline std::string Sorquin5DriverName(int n) { return ClaimedName(kSorquin5Claim, n); }
inline std::string Sorquin5FaxDriverName(int n) { return FaxName(Sorquin5DriverName(n)); }
inline constexpr int Sorquin5ModelId(int n) { return 1447 + n; }
inline constexpr int Sorquin5FaxModelId(int n) { return 1453 + n; }

// The K generation: three printer names, model ids 1199 to 1201 in registration order.
inline constexpr IndexClaim kSorquinKClaim{"SorquinK", &kModulePrintNt6b, 6, 3};
inline constexpr int kSorquinKNames = 3;
static_assert(kSorquinKNames <= kSorquinKClaim.count);
inline constexpr unsigned kSorquinKMinVersion = 0x02060003;  // 2.6.0.3
inline std::string SorquinKDriverName(int n) { return ClaimedName(kSorquinKClaim, n); }
inline constexpr int SorquinKModelId(int n) { return 1199 + n; }

// The III generation: six names, model ids 1235 down to 1230, each name's fax driver (1241 down to 1236) its
// FaxName; the later driver version's classes serve the same names.
inline constexpr IndexClaim kSorquinIIIClaim{"SorquinIII", &kModulePrintNt6, 134, 6};
static_assert(kSorquinGenerationNames <= kSorquinIIIClaim.count);
inline constexpr unsigned kSorquinIIIMinVersion = 0x02070002;    // 2.7.0.2
inline constexpr unsigned kSorquinIIIPLMinVersion = 0x02070205;  // 2.7.2.5
inline std::string SorquinIIIDriverName(int n) { return ClaimedName(kSorquinIIIClaim, n); }
inline std::string SorquinIIIFaxDriverName(int n) { return FaxName(SorquinIIIDriverName(n)); }
inline constexpr int SorquinIIIModelId(int n) { return 1235 - n; }
inline constexpr int SorquinIIIFaxModelId(int n) { return 1241 - n; }

}  // namespace catalogue
