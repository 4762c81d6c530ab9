// The drivers of the Dorvel family: the six Frelsk printer names, which these classes serve from their least
// driver version on, six printer names of its own from the catalogue's print range with Windows 9x twins, and
// their fax names.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"
#include "settingslib/catalogue/frelsk_drivers.h"

namespace catalogue {

inline constexpr IndexClaim kDorvelClaim{"Dorvel", &kModulePrint9xNt, 100, 6};
// Printers 0 to 5 are the Frelsk printers (their names and model ids), 6 to 11 the family's own.
inline constexpr int kDorvelModels = 12;
inline constexpr int kDorvelOwnModels = kDorvelModels - kFrelskModels;
static_assert(kDorvelOwnModels <= kDorvelClaim.count);
inline constexpr unsigned kDorvelMinVersion = 0x02051F01;  // 2.5.31.1
// The maintenance generation: printers 6 to 11 and their fax drivers, then printers 0 to 5 and theirs.
inline constexpr unsigned kDorvelMainteMinVersion = 0x02053101;         // 2.5.49.1
inline constexpr unsigned kDorvelMainteVariantMinVersion = 0x02053601;  // 2.5.54.1
// The version-up generation: printers 6 to 11 and their fax drivers.
inline constexpr unsigned kDorvelVupMinVersion = 0x02060003;  // 2.6.0.3
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kDorvelVersionEnd = kFrelskFamilyVersionEnd;

// The printer driver of model `n` (0 to 11), and its fax driver.
inline std::string DorvelDriverName(int n) {
  return n < kFrelskModels ? FrelskDriverName(n) : ClaimedName(kDorvelClaim, n - kFrelskModels);
}
inline std::string DorvelFaxDriverName(int n) { return FaxName(DorvelDriverName(n)); }
// The first driver version that the name of model `n` is supported from, by any class of its families.
constexpr unsigned DorvelFirstVersion(int n) { return n < kFrelskModels ? kFrelskMinVersion : kDorvelMinVersion; }

}  // namespace catalogue
