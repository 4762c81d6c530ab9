// The drivers of the Orbaldi line: which names of the catalogue's version-6 print range the eight printers of
// its language-variant class carry, with their least driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kOrbaldiClaim{"Orbaldi", &kModulePrintNt6, 140, 8};
// The eight printers of CQvDdmOrbaldiPL_uKRW, in the order of their model ids from kOrbaldiFirstModelId.
inline constexpr int kOrbaldiPLDriverCount = 8;
inline constexpr long kOrbaldiFirstModelId = 1275;
static_assert(kOrbaldiPLDriverCount <= kOrbaldiClaim.count);
inline constexpr unsigned kOrbaldiMinVersion = 0x06030008;  // 6.3.0.8
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kOrbaldiVersionEnd = 0xFFFFFFFF;

// The driver name of printer `n` (0 to 7) of the language-variant class.
inline std::string OrbaldiPLDriverName(int n) { return ClaimedName(kOrbaldiClaim, n); }

}  // namespace catalogue
