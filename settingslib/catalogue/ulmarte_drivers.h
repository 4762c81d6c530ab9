// The drivers of the Ulmarte printers and their fax drivers: which names of the catalogue's range the printers
// take, with the model ids and least driver versions of the printers and of their fax drivers.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kUlmarteClaim{"Ulmarte", &kModulePrintNt, 40, 4};
inline constexpr int kUlmarteModels = 4;
static_assert(kUlmarteModels <= kUlmarteClaim.count);
// The printers, in registration order.
inline constexpr int kUlmarteModelIds[kUlmarteModels] = {1439, 1440, 1441, 1442};
inline constexpr unsigned kUlmarteMinVersion = 0x06090006;  // 6.9.0.6
inline constexpr unsigned kUlmarteVersionEnd = 0xFFFFFFFF;
// The fax drivers of the four printers, in the printers' order.
inline constexpr int kUlmarteFaxModelIds[kUlmarteModels] = {1443, 1444, 1445, 1446};
inline constexpr unsigned kUlmarteFaxMinVersion = 0x02080004;  // 2.8.0.4
// Every later driver version of a name is served.
inline constexpr unsigned kUlmarteFaxVersionEnd = 0xFFFFFFFF;

inline std::string UlmarteDriverName(int k) { return ClaimedName(kUlmarteClaim, k); }
inline std::string UlmarteFaxDriverName(int k) { return FaxName(UlmarteDriverName(k)); }

}  // namespace catalogue
