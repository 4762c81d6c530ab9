// The drivers of the Desprin family: which names of the catalogue's print range with Windows 9x twins its two
// printers carry (their fax drivers take the fax form of the same names), and its least driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kDesprinClaim{"Desprin", &kModulePrint9xNt, 92, 2};
inline constexpr unsigned kDesprinMinVersion = 0x02060003;  // 2.6.0.3
// No driver version ends the window of these classes.
inline constexpr unsigned kDesprinVersionEnd = 0xFFFFFFFF;

// The printer driver of model 1202 + 2n (n 0 or 1), and its fax driver (model 1203 + 2n).
inline std::string DesprinDriverName(int n) { return ClaimedName(kDesprinClaim, n); }
inline std::string DesprinFaxDriverName(int n) { return FaxName(DesprinDriverName(n)); }

}  // namespace catalogue
