// The drivers of the Pesquin family: which names of the catalogue's range its printer classes serve, with
// their least driver versions. The fax drivers of the multifunction models carry the fax names of their
// printer names.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kPesquinClaim{"Pesquin", &kModulePrint9xNt, 20, 7};
inline constexpr int kPesquinDriverIndex = 0;         // model id 1001
inline constexpr int kPesquinHantrelDriverIndex = 1;  // model id 1002
inline constexpr int kPesquinMFDriverIndex = 2;       // model ids 1019, 1007 and 1009 at indices 2 to 4
inline constexpr int kWelmoDriverIndex = 5;           // model id 1027
inline constexpr int kWelmoVariant1DriverIndex = 6;   // model id 1143
static_assert(kWelmoVariant1DriverIndex < kPesquinClaim.count);
inline constexpr unsigned kPesquinMinVersion = 0x02051405;        // 2.5.20.5
inline constexpr unsigned kWelmoVariant1MinVersion = 0x02051601;  // 2.5.22.1
// Every later driver version of the names is served.
inline constexpr unsigned kPesquinVersionEnd = 0xFFFFFFFF;

inline std::string PesquinDriverName() { return ClaimedName(kPesquinClaim, kPesquinDriverIndex); }
inline std::string PesquinHantrelDriverName() { return ClaimedName(kPesquinClaim, kPesquinHantrelDriverIndex); }
// Multifunction model k (0 to 2): model ids 1019, 1007 and 1009.
inline std::string PesquinMFDriverName(int k) { return ClaimedName(kPesquinClaim, kPesquinMFDriverIndex + k); }
inline std::string WelmoDriverName() { return ClaimedName(kPesquinClaim, kWelmoDriverIndex); }
inline std::string WelmoVariant1DriverName() { return ClaimedName(kPesquinClaim, kWelmoVariant1DriverIndex); }
// The fax drivers, named after the printer whose model id is one lower.
inline std::string PesquinMFFaxDriverName(int k) { return FaxName(PesquinMFDriverName(k)); }
inline std::string WelmoFaxDriverName() { return FaxName(WelmoDriverName()); }
inline std::string WelmoVariant1FaxDriverName() { return FaxName(WelmoVariant1DriverName()); }

}  // namespace catalogue
