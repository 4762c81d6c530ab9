// The print drivers of the Muskel colour printers: the maker's and the OEM brand's names that CQvDdmMuskel_31
// serves, with their least driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kMuskelClaim{"Muskel", &kModulePrintNt6b, 14, 2};
inline constexpr int kMuskelDriverIndex = 0;     // the maker's driver, model id 1083
inline constexpr int kMuskelOemDriverIndex = 1;  // the OEM brand's driver, model id 4063
static_assert(kMuskelOemDriverIndex < kMuskelClaim.count);
inline constexpr unsigned kMuskelMinVersion = 0x02052203;     // 2.5.34.3
inline constexpr unsigned kMuskelOemMinVersion = 0x01000008;  // 1.0.0.8
// No later class takes these names over yet.
inline constexpr unsigned kMuskelVersionEnd = 0xFFFFFFFF;

inline std::string MuskelDriverName() { return ClaimedName(kMuskelClaim, kMuskelDriverIndex); }
inline std::string MuskelOemDriverName() { return ClaimedName(kMuskelClaim, kMuskelOemDriverIndex); }

}  // namespace catalogue
