// The Tolbrisk multifunction printers: the names of the catalogue's print range of the two models and of the
// two models of the III generation, each name's fax driver its FaxName.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kTolbriskClaim{"Tolbrisk", &kModulePrintNt6, 116, 4};
inline constexpr int kTolbriskModels = 2;
static_assert(2 * kTolbriskModels <= kTolbriskClaim.count);
inline constexpr unsigned kTolbriskMinVersion = 0x02060004;  // 2.6.0.4
// Every version from the least one on is supported.
inline constexpr unsigned kTolbriskVersionEnd = 0xFFFFFFFF;

// Model `n` (0 or 1): the printer driver of model id 1192 + n, its fax driver 1194 + n.
inline std::string TolbriskDriverName(int n) { return ClaimedName(kTolbriskClaim, n); }
inline std::string TolbriskFaxDriverName(int n) { return FaxName(TolbriskDriverName(n)); }
inline constexpr int TolbriskModelId(int n) { return 1192 + n; }
inline constexpr int TolbriskFaxModelId(int n) { return 1194 + n; }

}  // namespace catalogue
