// The RTN drivers the legacy engine serves itself: the model code of each driver name, the main files that
// tell the driver classes apart, and the driver ids of the maker's driver-name tables.
#pragma once

#include <cstdint>

namespace catalogue {

struct RtnModelRow {
  const char* name;
  int16_t model;
};
// A name that begins another row's name (a printer driver and its fax driver) comes first; the closing row is
// empty.
inline constexpr RtnModelRow kRtnModelRows[] = {
    {"RTN Page 2200", 2},        {"RTN Page 1100", 1},        {"RTN Page 3300", 3},
    {"RTN Page 4400", 4},        {"RTN Page 5500", 5},        {"RTN Page 6600", 6},
    {"RTN Page 7700", 7},        {"RTN Page 8800", 8},        {"RTN Color 900", 9},
    {"RTN Color 900 FAX", 102},  {"RTN Color 1000", 10},      {"RTN Color 1000 FAX", 103},
    {"RTN Color 1100", 11},      {"RTN Color 1100 FAX", 110}, {"RTN Fax 100 FAX", 100},
    {"RTN Fax 101 FAX", 101},    {"RTN Fax 107 FAX", 107},    {"RTN Fax 108 FAX", 108},
    {"RTN Color 1900", 118},     {"RTN Color 1900 FAX", 119}, {"RTN Page 4000", 104},
    {"RTN Page 4000N", 104},     {"RTN Page 4000D", 104},     {"RTN Page 5000", 105},
    {"RTN Page 6000", 106},      {"RTN Page 9000", 109},      {"RTN Color 2100", 111},
    {"RTN Color 2200", 112},     {"RTN Color 2300", 113},     {"RTN Color 2400", 114},
    {"RTN Color 2500", 115},     {"RTN Color 2600", 116},     {"RTN Color 2700", 117},
    {"RTN Color 3000", 120},     {"Partner Color 1000", 1000}, {"", 0},
};
static_assert(sizeof kRtnModelRows / sizeof kRtnModelRows[0] == 36);

struct RtnMainFile {
  const char* name;
  int driverClass;
};
// Ten main files per system kind, in the order they are tried (two give class 2).
inline constexpr RtnMainFile kRtnMainFiles9x[] = {
    {"rtnpg0.drv", 0}, {"rtnpg1.drv", 1}, {"rtnpg2.drv", 2}, {"rtnfx3.drv", 3},  {"rtnpg2c.drv", 2},
    {"rtnpg4.drv", 4}, {"rtnfx5.drv", 5}, {"rtnpg6.drv", 6}, {"rtnpg7.drv", 7},  {"rtnpg8.drv", 8}};
inline constexpr RtnMainFile kRtnMainFilesNt4[] = {
    {"rtn4pg0.dll", 0}, {"rtn4pg1.dll", 1}, {"rtn4pg2.dll", 2}, {"rtn4fx3.dll", 3}, {"rtn4pg2c.dll", 2},
    {"rtn4pg4.dll", 4}, {"rtn4fx5.dll", 5}, {"rtn4pg6.dll", 6}, {"rtn4pg7.dll", 7}, {"rtn4pg8.dll", 8}};
inline constexpr RtnMainFile kRtnMainFilesNt[] = {
    {"rtnpg0.dll", 0}, {"rtnpg1.dll", 1}, {"rtnpg2.dll", 2}, {"rtnfx3.dll", 3},  {"rtnpg2c.dll", 2},
    {"rtnpg4.dll", 4}, {"rtnfx5.dll", 5}, {"rtnpg6.dll", 6}, {"rtnpg7.dll", 7},  {"rtnpg8.dll", 8}};
static_assert(sizeof kRtnMainFiles9x / sizeof kRtnMainFiles9x[0] == 10 &&
              sizeof kRtnMainFilesNt4 / sizeof kRtnMainFilesNt4[0] == 10 &&
              sizeof kRtnMainFilesNt / sizeof kRtnMainFilesNt[0] == 10);

struct RtnDriverId {
  const char* name;
  long id;
};
// The printer drivers and then the fax drivers of the maker's tables; names compare whole, with case.
inline constexpr RtnDriverId kRtnPrintDriverIds[] = {
    {"RTN Page 1100", 1001},  {"RTN Page 2200", 1002},  {"RTN Page 3300", 1004},  {"RTN Page 4400", 1006},
    {"RTN Page 5500", 1007},  {"RTN Page 6600", 1009},  {"RTN Page 7700", 1011},  {"RTN Page 8800", 1012},
    {"RTN Color 900", 1013},  {"RTN Color 1000", 1014}, {"RTN Color 1100", 1016}, {"RTN Color 1900", 1018},
    {"RTN Page 4000", 1019},  {"RTN Page 4000N", 1021}, {"RTN Page 4000D", 1022}, {"RTN Page 5000", 1023},
    {"RTN Page 6000", 1024},  {"RTN Page 9000", 1025},  {"RTN Color 2100", 1026}, {"RTN Color 2200", 1027},
    {"RTN Color 2300", 2001}, {"RTN Color 2400", 2002}, {"RTN Color 2500", 2003}, {"RTN Color 2600", 2004},
    {"RTN Color 2700", 2005}, {"RTN Color 3000", 2006},
};
inline constexpr RtnDriverId kRtnFaxDriverIds[] = {
    {"RTN Fax 100 FAX", 1003},   {"RTN Fax 101 FAX", 1005},    {"RTN Color 900 FAX", 1008},
    {"RTN Color 1000 FAX", 1010}, {"RTN Fax 107 FAX", 1015},   {"RTN Fax 108 FAX", 1017},
    {"RTN Color 1100 FAX", 1020}, {"RTN Color 1900 FAX", 1020},
};
static_assert(sizeof kRtnPrintDriverIds / sizeof kRtnPrintDriverIds[0] == 26 &&
              sizeof kRtnFaxDriverIds / sizeof kRtnFaxDriverIds[0] == 8);

}  // namespace catalogue
