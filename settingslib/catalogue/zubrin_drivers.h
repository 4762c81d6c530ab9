// The drivers of the Zubrin printer and its fax: which names of the catalogue's range their model classes
// serve, with their least driver versions and version ends.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kZubrinClaim{"Zubrin", &kModulePrintNt6, 168, 1};
inline constexpr int kZubrinDriverIndex = 0;
static_assert(kZubrinDriverIndex < kZubrinClaim.count);
inline constexpr unsigned kZubrinMinVersion = 0x06090006;  // 6.9.0.6
// Every later driver version of the name is served.
inline constexpr unsigned kZubrinVersionEnd = 0xFFFFFFFF;

inline std::string ZubrinDriverName() { return ClaimedName(kZubrinClaim, kZubrinDriverIndex); }

// The fax driver of the Zubrin printer, with its least driver version.
inline constexpr IndexClaim kZubrinFaxClaim{"ZubrinFax", &kModulePrintNt6, 169, 1};
inline constexpr int kZubrinFaxDriverIndex = 0;
static_assert(kZubrinFaxDriverIndex < kZubrinFaxClaim.count);
inline constexpr unsigned kZubrinFaxMinVersion = 0x02080007;  // 2.8.0.7
// Driver versions from here on are not supported by the fax class.
inline constexpr unsigned kZubrinFaxVersionEnd = 0xFFFFFFFF;

inline std::string ZubrinFaxDriverName() { return FaxName(ClaimedName(kZubrinFaxClaim, kZubrinFaxDriverIndex)); }

}  // namespace catalogue
