// The drivers of the Casdro office printers: the two print drivers that CQvDdmCasdro4Me serves and the three
// print drivers that the model base serves as CQvDdmBaseVariant1, with their model ids and least
// versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kCasdroClaim{"Casdro", &kModulePrintNt6, 48, 2};
inline constexpr int kCasdro4MeModelCount = 2;
static_assert(kCasdro4MeModelCount <= kCasdroClaim.count);
// The model id and least version of the n-th name (0 or 1).
inline constexpr int kCasdro4MeModelIds[kCasdro4MeModelCount] = {1537, 4109};
inline constexpr unsigned kCasdro4MeMinVersions[kCasdro4MeModelCount] = {0x06040002, 0x06040005};  // 6.4.0.2, 6.4.0.5
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kCasdroVersionEnd = 0xFFFFFFFF;

inline std::string Casdro4MeDriverName(int n) { return ClaimedName(kCasdroClaim, n); }

inline constexpr IndexClaim kCasdroPSClaim{"CasdroPS", &kModulePrintNt, 44, 3};
inline constexpr int kBaseVariant1ModelCount = 3;
static_assert(kBaseVariant1ModelCount <= kCasdroPSClaim.count);
inline constexpr int kBaseVariant1ModelIds[kBaseVariant1ModelCount] = {6293, 6294, 6295};
inline constexpr unsigned kBaseVariant1MinVersions[kBaseVariant1ModelCount] = {0x06040002, 0x06040002,
                                                                               0x06040005};

inline std::string BaseVariant1DriverName(int n) { return ClaimedName(kCasdroPSClaim, n); }

}  // namespace catalogue
