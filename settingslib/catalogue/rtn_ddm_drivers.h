// The RTN drivers served through their data-manager module, with their driver codes.
#pragma once

#include <cstdint>

namespace catalogue {

struct RtnDdmDriver {
  const char* name;
  int16_t code;
};

// Thirteen names of the RTN model table, one code each; the list ends with an empty name.
inline constexpr RtnDdmDriver kRtnDdmDrivers[] = {
    {"RTN Color 2100", 1}, {"RTN Color 2200", 2},  {"RTN Color 2300", 3},  {"RTN Color 2400", 4},
    {"RTN Color 2500", 5}, {"RTN Color 2600", 6},  {"RTN Color 2700", 7},  {"RTN Color 3000", 8},
    {"RTN Page 9000", 9},  {"RTN Page 5000", 18},  {"RTN Page 6000", 19},  {"RTN Color 1900", 20},
    {"RTN Color 1900 FAX", 23}, {"", 0},
};
static_assert(sizeof kRtnDdmDrivers / sizeof kRtnDdmDrivers[0] == 14);

}  // namespace catalogue
