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

// The III generation: model `n` (0 or 1) at the indices after the first two models, printer model id 1242 + n,
// fax 1244 + n; the later driver version from 2.7.2.5 on has classes of its own.
inline constexpr int kTolbriskIIIIndex = kTolbriskModels;
inline constexpr unsigned kTolbriskIIIMinVersion = 0x02070004;    // 2.7.0.4
inline constexpr unsigned kTolbriskIIIPLMinVersion = 0x02070205;  // 2.7.2.5
inline std::string TolbriskIIIDriverName(int n) { return ClaimedName(kTolbriskClaim, kTolbriskIIIIndex + n); }
inline std::string TolbriskIIIFaxDriverName(int n) { return FaxName(TolbriskIIIDriverName(n)); }
inline constexpr int TolbriskIIIModelId(int n) { return 1242 + n; }
inline constexpr int TolbriskIIIFaxModelId(int n) { return 1244 + n; }

}  // namespace catalogue
