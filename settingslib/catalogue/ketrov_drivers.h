// The drivers of the Ketrov family: which names of the catalogue's print range its three model classes serve,
// twelve each, with their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kKetrovClaim{"Ketrov", &kModulePrintNt6, 60, 36};
inline constexpr int kKetrovModels = 12;
inline constexpr int kKetrovDriverIndex = 0;
inline constexpr int kKetrovFODriverIndex = kKetrovDriverIndex + kKetrovModels;
inline constexpr int kKetrov2DriverIndex = kKetrovFODriverIndex + kKetrovModels;
static_assert(kKetrov2DriverIndex + kKetrovModels <= kKetrovClaim.count);
inline constexpr unsigned kKetrovMinVersion = 0x0608000F;    // 6.8.0.15
inline constexpr unsigned kKetrovFOMinVersion = 0x0609000C;  // 6.9.0.12
inline constexpr unsigned kKetrov2MinVersion = 0x06090002;   // 6.9.0.2
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kKetrovFamilyVersionEnd = 0x07000000;  // 7.0.0.0

// The driver name of model `n` (0 to 11) of each class.
inline std::string KetrovDriverName(int n) { return ClaimedName(kKetrovClaim, kKetrovDriverIndex + n); }
inline std::string KetrovFODriverName(int n) { return ClaimedName(kKetrovClaim, kKetrovFODriverIndex + n); }
inline std::string Ketrov2DriverName(int n) { return ClaimedName(kKetrovClaim, kKetrov2DriverIndex + n); }

// The fax drivers of the three printer classes' models, twelve each, with their least versions.
inline constexpr unsigned kKetrovFaxMinVersion = 0x02070009;          // 2.7.0.9
inline constexpr unsigned kKetrovFaxVariant1MinVersion = 0x02080008;  // 2.8.0.8
inline constexpr unsigned kKetrov2FaxMinVersion = 0x02080002;         // 2.8.0.2
inline constexpr unsigned kKetrovFaxVersionEnd = 0xFFFFFFFF;
inline std::string KetrovFaxDriverName(int n) { return FaxName(KetrovDriverName(n)); }
inline std::string KetrovFaxVariant1DriverName(int n) { return FaxName(KetrovFODriverName(n)); }
inline std::string Ketrov2FaxDriverName(int n) { return FaxName(Ketrov2DriverName(n)); }

}  // namespace catalogue
