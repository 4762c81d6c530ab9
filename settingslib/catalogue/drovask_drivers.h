// The driver of the Drovask printer, whose fax driver the Zubrin fax variant serves: which name of the
// catalogue's range they take, with their least driver versions and version ends.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kDrovaskClaim{"Drovask", &kModulePrintNt6b, 57, 1};
inline constexpr int kDrovaskDriverIndex = 0;
static_assert(kDrovaskDriverIndex < kDrovaskClaim.count);
inline constexpr unsigned kDrovaskMinVersion = 0x06090007;  // 6.9.0.7
// Every later driver version of the name is served.
inline constexpr unsigned kDrovaskVersionEnd = 0xFFFFFFFF;

inline std::string DrovaskDriverName() { return ClaimedName(kDrovaskClaim, kDrovaskDriverIndex); }

// The fax driver of the same printer, served by CQvDdmZubrinFAXVariant1.
inline constexpr unsigned kZubrinFaxVariant1MinVersion = 0x02080007;  // 2.8.0.7
inline constexpr unsigned kZubrinFaxVariant1VersionEnd = 0xFFFFFFFF;

inline std::string ZubrinFaxVariant1DriverName() { return FaxName(DrovaskDriverName()); }

}  // namespace catalogue
