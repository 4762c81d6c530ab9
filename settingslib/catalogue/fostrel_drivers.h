// The drivers of the Fostrel line: which names of the catalogue's print range with Windows 9x twins its four
// printers carry (their fax drivers take the fax form of the same names), and the least driver versions of its
// three generations; the Dumarel version-up classes of the first generation serve the Dumarel names.
#pragma once

#include <array>
#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kFostrelClaim{"Fostrel", &kModulePrint9xNt, 12, 4};
// The four printers, by model id: 1134 and 1135 (the variant class), 1136 and 1137; their faxes are 1138 to
// 1141 in the same order.
inline constexpr std::array<long, 4> kFostrelPrinterModelIds = {1134, 1135, 1136, 1137};
static_assert(kFostrelPrinterModelIds.size() <= static_cast<size_t>(kFostrelClaim.count));
inline constexpr unsigned kFostrelMinVersion = 0x0206000D;       // 2.6.0.13
inline constexpr unsigned kFostrelKZT6MinVersion = 0x02060106;   // 2.6.1.6
inline constexpr unsigned kFostrelKZT6PLMinVersion = 0x02060601;  // 2.6.6.1
// No driver version ends the window of these classes.
inline constexpr unsigned kFostrelVersionEnd = 0xFFFFFFFF;

// The printer driver of model 1134 + n (n 0 to 3), and its fax driver (model 1138 + n).
inline std::string FostrelDriverName(int n) { return ClaimedName(kFostrelClaim, n); }
inline std::string FostrelFaxDriverName(int n) { return FaxName(FostrelDriverName(n)); }

}  // namespace catalogue
