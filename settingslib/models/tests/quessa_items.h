// The driver items of a Quessa-family printer at values that every constraint rule allows: the Talmeq printer's
// items, no OHP insert sheets (their tray "Auto"), the mixed-size, alignment, bind-edge and independent-scaling
// items off, both scales at 100 %.
#pragma once

#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/talmeq_items.h"

namespace modeltest {

inline void QuessaItems() {
  TalmeqItems();
  for (DWORD id : {441u, 451u, 481u, 8229u, 8232u, 8233u}) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{389, 7}, {8230, 10000}, {8231, 10000}})
    SetInt(id, v);
}

}  // namespace modeltest
