// The print drivers of the Muskel colour printers: the maker's and the OEM brand's names that the Muskel
// classes serve, with the driver versions from which each class serves them.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kMuskelClaim{"Muskel", &kModulePrintNt6b, 14, 6};
inline constexpr int kMuskelDriverIndex = 0;           // the maker's first driver, model id 1083
inline constexpr int kMuskelOemDriverIndex = 1;        // the OEM brand's first driver, model id 4063
inline constexpr int kMuskelSecondDriverIndex = 2;     // model id 1084
inline constexpr int kMuskelOemSecondDriverIndex = 3;  // model id 4064
inline constexpr int kMuskelThirdDriverIndex = 4;      // model id 1172
inline constexpr int kMuskelOemThirdDriverIndex = 5;   // model id 4074
static_assert(kMuskelOemThirdDriverIndex < kMuskelClaim.count);
// The maker's names: CQvDdmMuskel_31 (and its variant) from the least version, then CQvDdmMuskelMainte, then
// CQvDdmMuskelLow (the third name from there only).
inline constexpr unsigned kMuskelMinVersion = 0x02052203;     // 2.5.34.3
inline constexpr unsigned kMuskelMainteVersion = 0x02052C01;  // 2.5.44.1
inline constexpr unsigned kMuskelLowVersion = 0x02053502;     // 2.5.53.2
// The OEM brand's names, the same steps.
inline constexpr unsigned kMuskelOemMinVersion = 0x01000008;     // 1.0.0.8
inline constexpr unsigned kMuskelOemMainteVersion = 0x01000300;  // 1.0.3.0
inline constexpr unsigned kMuskelOemLowVersion = 0x01000701;     // 1.0.7.1
// No later class takes these names over yet.
inline constexpr unsigned kMuskelVersionEnd = 0xFFFFFFFF;

inline std::string MuskelDriverName() { return ClaimedName(kMuskelClaim, kMuskelDriverIndex); }
inline std::string MuskelOemDriverName() { return ClaimedName(kMuskelClaim, kMuskelOemDriverIndex); }
inline std::string MuskelSecondDriverName() { return ClaimedName(kMuskelClaim, kMuskelSecondDriverIndex); }
inline std::string MuskelOemSecondDriverName() { return ClaimedName(kMuskelClaim, kMuskelOemSecondDriverIndex); }
inline std::string MuskelThirdDriverName() { return ClaimedName(kMuskelClaim, kMuskelThirdDriverIndex); }
inline std::string MuskelOemThirdDriverName() { return ClaimedName(kMuskelClaim, kMuskelOemThirdDriverIndex); }

}  // namespace catalogue
