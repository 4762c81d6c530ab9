// The drivers of the Renvolt family: which names of the catalogue's range the four Renvolt models and the two
// Glimsa models serve, with their least driver version. The Glimsa fax drivers carry the fax names of the
// Glimsa printer names.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kRenvoltClaim{"Renvolt", &kModulePrintNt6, 24, 6};
inline constexpr int kRenvoltDriverIndex = 0;  // model ids 1178 to 1181 at indices 0 to 3
inline constexpr int kGlimsaDriverIndex = 4;   // model ids 1187 and 1188 at indices 4 and 5
static_assert(kGlimsaDriverIndex + 1 < kRenvoltClaim.count);
inline constexpr unsigned kRenvoltMinVersion = 0x02060003;  // 2.6.0.3
inline constexpr unsigned kGlimsaMinVersion = 0x02060003;   // 2.6.0.3
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kRenvoltFamilyVersionEnd = 0x03000000;  // 3.0.0.0

// Model k (0 to 3) of the Renvolt family, model ids 1178 + k.
inline std::string RenvoltDriverName(int k) { return ClaimedName(kRenvoltClaim, kRenvoltDriverIndex + k); }
// The fax driver of Renvolt model k (0 to 3), model ids 1182 + k.
inline std::string RenvoltFaxDriverName(int k) { return FaxName(RenvoltDriverName(k)); }
// Model k (0 or 1) of the Glimsa family, model ids 1187 + k; the fax drivers 1189 + k carry FaxName of it.
inline std::string GlimsaDriverName(int k) { return ClaimedName(kRenvoltClaim, kGlimsaDriverIndex + k); }
inline std::string GlimsaFaxDriverName(int k) { return FaxName(GlimsaDriverName(k)); }

// The III generation: model k (0 to 3), printer model ids 1246 + k, fax 1250 + k; the later driver version from
// 2.7.2.5 on has classes of its own. Every version from the least one on is supported.
inline constexpr IndexClaim kRenvoltIIIClaim{"RenvoltIII", &kModulePrintNt6b, 26, 4};
inline constexpr int kRenvoltIIIModels = 4;
static_assert(kRenvoltIIIModels <= kRenvoltIIIClaim.count);
inline constexpr unsigned kRenvoltIIIMinVersion = 0x02070003;    // 2.7.0.3
inline constexpr unsigned kRenvoltIIIPLMinVersion = 0x02070205;  // 2.7.2.5
inline constexpr unsigned kRenvoltIIIVersionEnd = 0xFFFFFFFF;
inline std::string RenvoltIIIDriverName(int k) { return ClaimedName(kRenvoltIIIClaim, k); }
inline std::string RenvoltIIIFaxDriverName(int k) { return FaxName(RenvoltIIIDriverName(k)); }
inline constexpr int RenvoltIIIModelId(int k) { return 1246 + k; }
inline constexpr int RenvoltIIIFaxModelId(int k) { return 1250 + k; }

}  // namespace catalogue
