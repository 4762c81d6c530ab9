// The drivers of the Vreska and Prazel printers of the Tembrol line: the first name of each comes from the
// line's block, the further ones from the Vreska block; their fax drivers carry the printers' fax names.
#pragma once

#include <string>

#include "settingslib/catalogue/tembrol_drivers.h"

namespace catalogue {

inline constexpr IndexClaim kVreskaClaim{"Vreska", &kModulePrintNt6, 7, 3};
inline constexpr int kVreskaSecondDriverIndex = 0;
inline constexpr int kPrazelSecondDriverIndex = 1;
inline constexpr int kPrazelThirdDriverIndex = 2;
static_assert(kPrazelThirdDriverIndex < kVreskaClaim.count);
inline constexpr int kVreskaDriverCount = 2;
inline constexpr int kPrazelDriverCount = 3;
inline constexpr unsigned kVreskaMinVersion = 0x06040003;     // 6.4.0.3
inline constexpr unsigned kPrazelMinVersion = 0x06090001;     // 6.9.0.1
inline constexpr unsigned kVreskaFaxMinVersion = 0x02070002;  // 2.7.0.2
inline constexpr unsigned kPrazelFaxMinVersion = 0x02090001;  // 2.9.0.1

// Printer name n (0 is the first) of the Vreska and of the Prazel class.
inline std::string VreskaDriverName(int n = 0) {
  return n == 0 ? ClaimedName(kTembrolClaim, kVreskaDriverIndex) : ClaimedName(kVreskaClaim, kVreskaSecondDriverIndex);
}
inline std::string PrazelDriverName(int n = 0) {
  return n == 0   ? ClaimedName(kTembrolClaim, kPrazelDriverIndex)
         : n == 1 ? ClaimedName(kVreskaClaim, kPrazelSecondDriverIndex)
                  : ClaimedName(kVreskaClaim, kPrazelThirdDriverIndex);
}
// Their fax drivers, one for each printer name.
inline std::string VreskaFaxDriverName(int n = 0) { return FaxName(VreskaDriverName(n)); }
inline std::string PrazelFaxDriverName(int n = 0) { return FaxName(PrazelDriverName(n)); }

}  // namespace catalogue
