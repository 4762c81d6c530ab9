// The drivers of the Pallund family: which names of the catalogue's range its printer classes serve, the fax
// drivers named after them, and their least driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kPallundClaim{"Pallund", &kModulePrintNt6, 156, 4};
// Printer names 1 and 2 (first edition), 3 and 4 (second edition).
inline constexpr int kPallundDriverCount = 4;
static_assert(kPallundDriverCount <= kPallundClaim.count);
inline constexpr unsigned kPallundMinVersion = 0x02050506;  // 2.5.5.6
// Every later driver version of the names is served.
inline constexpr unsigned kPallundVersionEnd = 0xFFFFFFFF;

// Printer driver n (0 to 3) of the family, and the fax driver named after it.
inline std::string PallundDriverName(int n) { return ClaimedName(kPallundClaim, n); }
inline std::string PallundFaxDriverName(int n) { return FaxName(PallundDriverName(n)); }

}  // namespace catalogue
