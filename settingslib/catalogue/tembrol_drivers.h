// The drivers of the Tembrol line: which names of the catalogue's version-6 print range its printer classes and
// the printers of its fax classes carry, with their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kTembrolClaim{"Tembrol", &kModulePrintNt6, 1, 6};
inline constexpr int kTembrolDriverIndex = 0;
inline constexpr int kTembrol2DriverIndex = 1;
inline constexpr int kEstvolDriverIndex = 2;
inline constexpr int kEstvol2DriverIndex = 3;
inline constexpr int kVreskaDriverIndex = 4;
inline constexpr int kPrazelDriverIndex = 5;
static_assert(kPrazelDriverIndex < kTembrolClaim.count);
inline constexpr unsigned kTembrolMinVersion = 0x06020200;          // 6.2.2.0
inline constexpr unsigned kTembrol2MinVersion = 0x06050006;         // 6.5.0.6
inline constexpr unsigned kEstvolMinVersion = 0x06090001;           // 6.9.0.1
inline constexpr unsigned kEstvolEnhMinVersion = 0x06090201;        // 6.9.2.1, the same name's later drivers
inline constexpr unsigned kEstvol2MinVersion = 0x06090003;          // 6.9.0.3
inline constexpr unsigned kTembrolFaxMinVersion = 0x02070003;       // 2.7.0.3
inline constexpr unsigned kTembrolFaxVariantMinVersion = 0x02070200;  // 2.7.2.0
inline constexpr unsigned kTembrol2FaxMinVersion = 0x02070002;      // 2.7.0.2
inline constexpr unsigned kEstvolFaxMinVersion = 0x02090001;        // 2.9.0.1
inline constexpr unsigned kEstvol2FaxMinVersion = 0x02090003;       // 2.9.0.3
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kTembrolVersionEnd = 0xFFFFFFFF;

inline std::string TembrolDriverName() { return ClaimedName(kTembrolClaim, kTembrolDriverIndex); }
inline std::string Tembrol2DriverName() { return ClaimedName(kTembrolClaim, kTembrol2DriverIndex); }
// The two classes of the Estvol printer share one name and differ by version.
inline std::string EstvolDriverName() { return ClaimedName(kTembrolClaim, kEstvolDriverIndex); }
inline std::string Estvol2DriverName() { return ClaimedName(kTembrolClaim, kEstvol2DriverIndex); }
// The two fax classes of the Tembrol printer share one name and differ by version.
inline std::string TembrolFaxDriverName() { return FaxName(TembrolDriverName()); }
inline std::string Tembrol2FaxDriverName() { return FaxName(Tembrol2DriverName()); }
// The fax drivers of the Estvol printers (the Estvol and Estvol 2 names).
inline std::string EstvolFaxDriverName() { return FaxName(ClaimedName(kTembrolClaim, kEstvolDriverIndex)); }
inline std::string Estvol2FaxDriverName() { return FaxName(ClaimedName(kTembrolClaim, kEstvol2DriverIndex)); }

}  // namespace catalogue
