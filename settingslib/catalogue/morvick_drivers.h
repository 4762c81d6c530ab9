// The drivers of the Morvick printer family: the seven names of the catalogue's range that its one model class
// serves, with the least driver version.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

// The printer drivers, and the second-language drivers (registrations 0, 1 and 4).
inline constexpr IndexClaim kMorvickClaim{"Morvick", &kModulePrintNt, 11, 4};
inline constexpr IndexClaim kMorvickSecondLanguageClaim{"MorvickSecondLanguage", &kModuleSecondLanguage, 2, 3};
inline constexpr int kMorvickDriverCount = 7;
static_assert(kMorvickDriverCount == kMorvickClaim.count + kMorvickSecondLanguageClaim.count);
inline constexpr unsigned kMorvickMinVersion = 0x06070006;  // 6.7.0.6
// Every later driver version of the names is served.
inline constexpr unsigned kMorvickVersionEnd = 0xFFFFFFFF;

// Name `n` (0 to 6) in the order of the family's registrations.
inline std::string MorvickDriverName(int n) {
  constexpr bool kSecondLanguage[kMorvickDriverCount] = {true, true, false, false, true, false, false};
  if (n < 0 || n >= kMorvickDriverCount) return {};
  int before = 0;  // registrations of the same claim before n
  for (int i = 0; i < n; ++i) before += kSecondLanguage[i] == kSecondLanguage[n];
  return ClaimedName(kSecondLanguage[n] ? kMorvickSecondLanguageClaim : kMorvickClaim, before);
}

}  // namespace catalogue
