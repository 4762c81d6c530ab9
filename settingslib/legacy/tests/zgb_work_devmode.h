// What the ZGB value and quality setter tests share: a system of one generation with a driver type, and a
// work device mode of a layout with its private part filled with 0xEE.
#pragma once

#include <cstring>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/tests/rtn_fixture.h"

namespace zgbwork {

using Accessor = BYTE* (*)(void*);

struct Gen {
  bool nt;
  int layout;
};

struct Machine {
  plat::testing::MachineFixture m;
  Machine(bool nt, int type, const plat::MachineInfo& info) {
    m.SetMachine(info);
    if (nt) NT40SetDriverTypeZgb2(type);
    else W95SetDriverTypeZgb2(type);
  }
  Machine(bool nt, int type) : Machine(nt, type, nt ? rtntest::Xp() : rtntest::Win98()) {}
};

struct Private {
  std::vector<BYTE> bytes;
  LegacyPrinterHandle h{};
  explicit Private(Gen g) {
    if (g.nt) NT40SetDmLayoutZgb2(g.layout);
    else W95SetDmLayoutZgb2(g.layout);
    const int total = g.nt ? NT40GetDmTotalSizeZgb2() : W95GetDmTotalSizeZgb2();
    bytes.assign(static_cast<size_t>(total), 0xEE);
    std::memset(bytes.data(), 0, sizeof(DEVMODEA));
    dm()->dmSize = sizeof(DEVMODEA);
    dm()->dmDriverExtra = static_cast<WORD>(total - sizeof(DEVMODEA));
    h.workDevmode = bytes.data();
    h.logFlags = kLogWarning;
    std::strcpy(h.printerName, "ZGB");
  }
  DEVMODEA* dm() { return reinterpret_cast<DEVMODEA*>(bytes.data()); }
  DWORD Read(Accessor a, int width) {
    DWORD v = 0;
    std::memcpy(&v, a(bytes.data()), static_cast<size_t>(width));
    return v;
  }
  void Write(Accessor a, int width, DWORD v) { std::memcpy(a(bytes.data()), &v, static_cast<size_t>(width)); }
};

}  // namespace zgbwork
