// The production printers' third generation of the Grivolt family: six printer names of the catalogue's
// Windows NT print range, name n for model id 1223 - n, each with its fax driver (FaxName) for model id
// 1229 - n; the first generation of registrations from 2.7.0.4, the later drivers' from 2.7.2.5.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kGrivoltIIIClaim{"GrivoltIII", &kModulePrintNt, 28, 6};
inline constexpr int kGrivoltIIINames = 6;
static_assert(kGrivoltIIINames <= kGrivoltIIIClaim.count);
inline constexpr unsigned kGrivoltIIIMinVersion = 0x02070004;  // 2.7.0.4
inline constexpr unsigned kGrivoltIIIPLMinVersion = 0x02070205;  // 2.7.2.5
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kGrivoltIIIFamilyVersionEnd = 0x03000000;  // 3.0.0.0

// Printer name `n` (0 to 5) and its model id; the fax name of printer `n` and its model id.
inline std::string GrivoltIIIDriverName(int n) { return ClaimedName(kGrivoltIIIClaim, n); }
inline constexpr int GrivoltIIIModelId(int n) { return 1223 - n; }
inline std::string GrivoltIIIFaxDriverName(int n) { return FaxName(GrivoltIIIDriverName(n)); }
inline constexpr int GrivoltIIIFaxModelId(int n) { return 1229 - n; }

}  // namespace catalogue
