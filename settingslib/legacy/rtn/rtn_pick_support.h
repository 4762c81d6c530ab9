// What the pickers of the RTN settings share: the stored code while its change bit is set, else the device
// value turned into the settings code.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "settingslib/legacy/veld/legacy_settings.h"

namespace rtnpick {

struct Pair {
  int from, to;
};
// The `to` of the first pair from `value`; `none` without one.
inline int Map(std::initializer_list<Pair> table, int value, int none = 0) {
  for (const Pair& p : table)
    if (p.from == value) return p.to;
  return none;
}
// On/off device values: 1 is Yes (1), 0 is No (2); anything else has no code.
inline int YesNo(int v) { return v == 1 ? 1 : v == 0 ? 2 : 0; }
// Device values 0 to 2 as codes 1 to 3.
inline int Shift(int v) { return v >= 0 && v <= 2 ? v + 1 : 0; }
template <typename F>
int Pick(const LegacySettings& s, ChangeBit bit, int16_t stored, F mapped) {
  return HasChange(s, bit) ? stored : mapped();
}

}  // namespace rtnpick
