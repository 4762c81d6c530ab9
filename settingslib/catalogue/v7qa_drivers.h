// The drivers of the V7QA family: which names of the catalogue's print range with Windows 9x twins its three
// printers and the three printers of its version variant carry, with their least driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kV7QAClaim{"V7QA", &kModulePrint9xNt, 27, 6};
inline constexpr int kV7QAFirstDriverIndex = 0;
inline constexpr int kV7QASecondDriverIndex = 1;
inline constexpr int kV7QAThirdDriverIndex = 2;
// The printers whose trays know no multi-tray positions.
inline constexpr int kV7QArcFirstDriverIndex = 3;
inline constexpr int kV7QArcSecondDriverIndex = 4;
inline constexpr int kV7QArcThirdDriverIndex = 5;
static_assert(kV7QArcThirdDriverIndex < kV7QAClaim.count);
inline constexpr unsigned kV7QAMinVersion = 0x02030204;  // 2.3.2.4
// No driver version ends the window of these classes.
inline constexpr unsigned kV7QAVersionEnd = 0xFFFFFFFF;

inline std::string V7QADriverName(int n) { return ClaimedName(kV7QAClaim, kV7QAFirstDriverIndex + n); }
inline std::string V7QArcDriverName(int n) { return ClaimedName(kV7QAClaim, kV7QArcFirstDriverIndex + n); }

}  // namespace catalogue
