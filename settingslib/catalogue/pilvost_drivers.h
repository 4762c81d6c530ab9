// The drivers of the Pilvost fax model: which names of the catalogue's version-6 print range the printers of
// its two fax drivers carry, with their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kPilvostClaim{"Pilvost", &kModulePrintNt6, 108, 2};
inline constexpr int kPilvostDriverIndex = 0;
inline constexpr int kPilvost2DriverIndex = 1;
static_assert(kPilvost2DriverIndex < kPilvostClaim.count);
inline constexpr unsigned kPilvostFaxMinVersion = 0x02080001;   // 2.8.0.1
inline constexpr unsigned kPilvost2FaxMinVersion = 0x02080201;  // 2.8.2.1
// Driver versions from here on are not supported by this class.
inline constexpr unsigned kPilvostVersionEnd = 0xFFFFFFFF;

inline std::string PilvostFaxDriverName() { return FaxName(ClaimedName(kPilvostClaim, kPilvostDriverIndex)); }
inline std::string Pilvost2FaxDriverName() { return FaxName(ClaimedName(kPilvostClaim, kPilvost2DriverIndex)); }

}  // namespace catalogue
