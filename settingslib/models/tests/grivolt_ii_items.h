// The driver items of the Grivolt production printers' third class at values that every constraint rule
// allows: the second class's items, with no folded-paper tray, no Z-fold, no tab kind, no colour restriction
// and an A4 custom size.
#pragma once

#include "settingslib/models/tests/grivolt_a_items.h"

namespace modeltest {

inline void GrivoltPL2Items() {
  GrivoltPLAItems();
  for (DWORD id : {447u, 497u, 554u, 793u, 1106u, 4098u}) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{9, 2970}, {10, 2100}, {555, 2100}, {556, 2970}})
    SetInt(id, v);
}

// The same for the second generation: no duplex switching, plain dashed lines, no tab printing, the manual
// tray's paper upright, no mail-box sorter or bins, and neither the default account type nor the user
// prompt that let a job owner go without a name.
inline void GrivoltIIItems() {
  GrivoltPL2Items();
  for (DWORD id : {772u, 812u, 963u, 967u, 1108u, 4114u}) SetInt(id, 0);
  for (DWORD id = 813; id <= 822; ++id) SetInt(id, 0);
  SetInt(438, 1);
}

}  // namespace modeltest
