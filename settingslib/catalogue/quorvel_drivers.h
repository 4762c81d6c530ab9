// The drivers of the Quorvel family: which names of the catalogue's range its one class serves, and the least
// driver version of the three.
#pragma once

#include <string>

#include "settingslib/catalogue/driver_claims.h"

namespace catalogue {

inline constexpr IndexClaim kQuorvelClaim{"Quorvel", &kModulePrintNt6b, 54, 3};
// Three driver names, one model id each (1540, 1541, 1542).
inline constexpr int kQuorvelDriverCount = 3;
static_assert(kQuorvelDriverCount <= kQuorvelClaim.count);
inline constexpr unsigned kQuorvelMinVersion = 0x060B0101;  // 6.11.1.1
// Every later driver version of the names is served.
inline constexpr unsigned kQuorvelVersionEnd = 0xFFFFFFFF;

// Driver n (0 to 2) of the family.
inline std::string QuorvelDriverName(int n) { return ClaimedName(kQuorvelClaim, n); }

}  // namespace catalogue
