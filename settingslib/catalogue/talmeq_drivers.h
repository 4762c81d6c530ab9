// The drivers of the Talmeq family: which names of the catalogue's version-6 print range the maker's and the
// OEM-brand registrations serve, with their least driver versions; the later classes of the same names and the
// sister models take the further names of the block.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kTalmeqClaim{"Talmeq", &kModulePrintNt6, 10, 5};
inline constexpr int kTalmeqDriverIndex = 0;             // the maker's driver, model id 1274
inline constexpr int kTalmeqOemDriverIndex = 1;          // the OEM-brand driver, model id 4092
inline constexpr int kTalmeq2DriverIndex = 2;            // the sister model with the duplex unit, model id 1504
inline constexpr int kTalmeq2DuplexlessDriverIndex = 3;  // the one with an optional duplex unit, model id 1505
inline constexpr int kTalmeqA4DriverIndex = 4;           // the A4 sister model, model id 1300
static_assert(kTalmeqA4DriverIndex < kTalmeqClaim.count);
inline constexpr unsigned kTalmeqMinVersion = 0x06030000;    // 6.3.0.0
inline constexpr unsigned kTalmeqPLMinVersion = 0x06030401;  // 6.3.4.1, the same names' later drivers
inline constexpr unsigned kTalmeq2MinVersion = 0x06030001;   // 6.3.0.1
inline constexpr unsigned kTalmeqA4MinVersion = 0x06030100;  // 6.3.1.0
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kTalmeqFamilyVersionEnd = 0xFFFFFFFF;

inline std::string TalmeqDriverName() { return ClaimedName(kTalmeqClaim, kTalmeqDriverIndex); }
inline std::string TalmeqOemDriverName() { return ClaimedName(kTalmeqClaim, kTalmeqOemDriverIndex); }
inline std::string Talmeq2DriverName() { return ClaimedName(kTalmeqClaim, kTalmeq2DriverIndex); }
inline std::string Talmeq2DuplexlessDriverName() {
  return ClaimedName(kTalmeqClaim, kTalmeq2DuplexlessDriverIndex);
}
inline std::string TalmeqA4DriverName() { return ClaimedName(kTalmeqClaim, kTalmeqA4DriverIndex); }

}  // namespace catalogue
