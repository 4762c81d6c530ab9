// What the RTN family tests share: systems of both generations and classifications that leave a chosen
// layout code and driver class current on the calling thread.
#pragma once

#include <gtest/gtest.h>

#include "platform/machine/machine.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_system.h"

namespace rtntest {

inline plat::MachineInfo System(DWORD platform, DWORD major, DWORD minor) {
  plat::MachineInfo info;
  info.platformId = platform;
  info.major = major;
  info.minor = minor;
  return info;
}
inline plat::MachineInfo Nt4() { return System(2, 4, 0); }
inline plat::MachineInfo Xp() { return System(2, 5, 1); }
inline plat::MachineInfo Win98() { return System(1, 4, 10); }

struct Route {
  int code;
  const char* version;
  int driverClass, model;
};
// Driver versions that the classifier turns into each layout code.
inline constexpr Route kRoutes[] = {
    {1, "1.0.0", 0, 0},    {2, "1.0.1", 0, 0},     {3, "1.2.0", 0, 0},   {4, "1.5.0", 1, 0},
    {5, "1.5.56", 0, 0},   {6, "1.6.0", 1, 0},     {7, "1.3.0", 2, 5},   {8, "1.5.0", 2, 5},
    {9, "1.6.0", 2, 5},    {10, "1.10.0", 2, 110}, {11, "1.12.0", 2, 5}, {100, "1.0.0", 3, 0},
    {200, "7.7.7", 2, 1000}, {300, "1.0.0", 4, 0}, {400, "1.6.0", 0, 0}, {500, "1.0.0", 5, 0},
    {600, "1.0.0", 6, 0},  {800, "2.1.0", 1, 0},   {850, "2.0.0", 0, 0}, {900, "2.0.0", 2, 5},
};

// Makes layout code `code` current in the map of generation `g` (1 NT 4, 3 Windows 95) and, with it, the
// process-wide RTN layout code; the driver class becomes `driverClass` (-2: the route's own).
inline void UseLayout(int g, int code, int driverClass = -2) {
  for (const Route& r : kRoutes) {
    if (r.code != code) continue;
    if (g == 1) {
      NT40ClassifyDriverVersionRtn(r.version, r.driverClass, nullptr, r.model);
      ASSERT_EQ(NT40GetDmLayoutRtn(), code);
      NT40SetDriverTypeRtn(driverClass == -2 ? r.driverClass : driverClass);
    } else {
      W95ClassifyDriverVersionRtn(r.version, r.driverClass, nullptr, r.model);
      ASSERT_EQ(W95GetDmLayoutRtn(), code);
      W95SetDriverTypeRtn(driverClass == -2 ? r.driverClass : driverClass);
    }
    SetRtnLayoutCode(static_cast<int16_t>(code));
    return;
  }
  FAIL() << "no route to layout " << code;
}

}  // namespace rtntest
