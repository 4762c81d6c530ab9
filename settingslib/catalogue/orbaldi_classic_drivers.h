// The drivers of the first Orbaldi generation: which names of the catalogue's print range its eight printers
// carry, their fax drivers, and the versions of the two class generations that serve them.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kOrbaldiClassicClaim{"OrbaldiClassic", &kModulePrintNt, 20, 8};
// The eight printers, in the order of their model ids from kOrbaldiClassicFirstModelId; the fax driver of
// printer n has the model id kOrbaldiClassicFirstFaxModelId + n.
inline constexpr int kOrbaldiClassicDriverCount = 8;
static_assert(kOrbaldiClassicDriverCount <= kOrbaldiClassicClaim.count);
inline constexpr long kOrbaldiClassicFirstModelId = 1256;
inline constexpr long kOrbaldiClassicFirstFaxModelId = 1264;
inline constexpr unsigned kOrbaldiClassicMinVersion = 0x02070007;      // 2.7.0.7
inline constexpr unsigned kOrbaldiClassicVariantVersion = 0x02070A01;  // 2.7.10.1: the later classes
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kOrbaldiClassicVersionEnd = 0xFFFFFFFF;

// The driver name of printer `n` (0 to 7), and of its fax driver.
inline std::string OrbaldiClassicDriverName(int n) { return ClaimedName(kOrbaldiClassicClaim, n); }
inline std::string OrbaldiClassicFaxDriverName(int n) { return FaxName(OrbaldiClassicDriverName(n)); }

}  // namespace catalogue
