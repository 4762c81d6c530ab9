// The print drivers of the Mirvash PCL 6 printers, three of the maker and three of the Zorvek brand, which
// CQvDdmMirvash serves, and the long-paper model that CQvDdmMirvashOskelt serves.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kMirvashClaim{"Mirvash", &kModulePrintNt, 47, 7};
// In registration order: the maker's 1353, 1354, 1355, then Zorvek's 4101, 4099, 4100.
inline constexpr int kMirvashModelCount = 6;
inline constexpr int kMirvashModelIds[kMirvashModelCount] = {1353, 1354, 1355, 4101, 4099, 4100};
inline constexpr int kMirvashTypeDetails[kMirvashModelCount] = {1015, 1015, 1016, 1016, 1015, 1015};
inline constexpr unsigned kMirvashMinVersion = 0x0604000C;  // 6.4.0.12
// Driver versions from here on are not supported by the class.
inline constexpr unsigned kMirvashVersionEnd = 0xFFFFFFFF;
inline constexpr int kMirvashOskeltIndex = 6;
static_assert(kMirvashOskeltIndex < kMirvashClaim.count);
inline constexpr int kMirvashOskeltTypeDetail = 1037;
inline constexpr int kMirvashOskeltModelId = 1538;
inline constexpr unsigned kMirvashOskeltMinVersion = 0x06040101;  // 6.4.1.1

inline std::string MirvashDriverName(int n) { return ClaimedName(kMirvashClaim, n); }
inline std::string MirvashOskeltDriverName() { return ClaimedName(kMirvashClaim, kMirvashOskeltIndex); }

}  // namespace catalogue
