// The drivers of the Yostra departmental printers: which names of the catalogue's range the model class
// serves, with their least driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kYostraClaim{"Yostra", &kModulePrintNt6, 132, 2};
inline constexpr int kYostraDriverIndex = 0;
inline constexpr int kYostra2DriverIndex = 1;
static_assert(kYostra2DriverIndex < kYostraClaim.count);
inline constexpr unsigned kYostraMinVersion = 0x02070005;  // 2.7.0.5
// No driver version ends the window: every later driver of these names is served.
inline constexpr unsigned kYostraFamilyVersionEnd = 0xFFFFFFFF;

inline std::string YostraDriverName() { return ClaimedName(kYostraClaim, kYostraDriverIndex); }
inline std::string Yostra2DriverName() { return ClaimedName(kYostraClaim, kYostra2DriverIndex); }

}  // namespace catalogue
