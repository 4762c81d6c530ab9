// The print drivers of the Quintar production printers: the three names that CQvDdmQuintar serves from its
// least version and CQvDdmQuintarPL from the perfect binder's generation on, with their model ids.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kQuintarClaim{"Quintar", &kModulePrintNt6, 160, 3};
inline constexpr int kQuintarModelCount = 3;
static_assert(kQuintarModelCount <= kQuintarClaim.count);
// The model id of the n-th name (0 to 2): consecutive from the first.
inline constexpr int kQuintarFirstModelId = 1344;
inline constexpr unsigned kQuintarMinVersion = 0x06040005;    // 6.4.0.5
inline constexpr unsigned kQuintarPLMinVersion = 0x06070010;  // 6.7.0.16, CQvDdmQuintarPL
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kQuintarVersionEnd = 0xFFFFFFFF;

inline std::string QuintarDriverName(int n) { return ClaimedName(kQuintarClaim, n); }

}  // namespace catalogue
