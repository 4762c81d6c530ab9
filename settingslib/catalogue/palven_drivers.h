// The drivers of the Palven family: which names of the catalogue's print range with Windows 9x twins its two
// printer models carry in their two driver generations, the fax drivers of the same printers, and the least
// driver versions.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kPalvenClaim{"Palven", &kModulePrint9xNt, 110, 4};
inline constexpr int kPalvenDriverIndex = 0;          // the first printer model
inline constexpr int kPalvenSecondDriverIndex = 1;    // the second printer model
inline constexpr int kPalvenLaterDriverIndex = 2;     // the first model's later driver
inline constexpr int kPalvenSecondLaterDriverIndex = 3;  // the second model's later driver
static_assert(kPalvenSecondLaterDriverIndex < kPalvenClaim.count);
inline constexpr unsigned kPalvenMinVersion = 0x0205040B;       // 2.5.4.11
inline constexpr unsigned kPalvenLaterMinVersion = 0x02053702;  // 2.5.55.2
// Driver versions from here on are not supported by these classes.
inline constexpr unsigned kPalvenVersionEnd = 0xFFFFFFFF;

inline std::string PalvenDriverName() { return ClaimedName(kPalvenClaim, kPalvenDriverIndex); }
inline std::string PalvenSecondDriverName() { return ClaimedName(kPalvenClaim, kPalvenSecondDriverIndex); }
inline std::string PalvenLaterDriverName() { return ClaimedName(kPalvenClaim, kPalvenLaterDriverIndex); }
inline std::string PalvenSecondLaterDriverName() { return ClaimedName(kPalvenClaim, kPalvenSecondLaterDriverIndex); }
// The fax drivers of the four printers.
inline std::string PalvenFaxDriverName() { return FaxName(PalvenDriverName()); }
inline std::string PalvenSecondFaxDriverName() { return FaxName(PalvenSecondDriverName()); }
inline std::string PalvenLaterFaxDriverName() { return FaxName(PalvenLaterDriverName()); }
inline std::string PalvenSecondLaterFaxDriverName() { return FaxName(PalvenSecondLaterDriverName()); }

}  // namespace catalogue
