// The driver items of a Pontisk printer at values that every constraint rule allows.
#pragma once

#include <initializer_list>
#include <utility>

#include "settingslib/models/tests/dorvel_items.h"

namespace modeltest {

// The Dorvel version-up items (saddle stapler, custom size of A4, NIE range, duplex switch and colour
// restriction off), no covers or insert sheets with their trays at Tray1, no insert positions, no stamp, and
// no printing on the cover.
inline void PontiskItems() {
  DorvelVupItems();
  for (DWORD id : {404u, 405u, 406u, 505u}) SetInt(id, 0);
  for (DWORD id : {407u, 408u, 409u}) SetInt(id, 1);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  SetText(297, "");
}

// The Pontisk items, and no mailbox sorter, JBA, user prompt, dashed lines or second form name.
inline void PontiskPL2Items() {
  PontiskItems();
  for (DWORD id : {1107u, 1108u, 772u, 811u, 812u, 4114u, 1041u}) SetInt(id, 0);
  for (DWORD id = 813; id <= 822; ++id) SetInt(id, 0);
  for (DWORD id : {4115u, 340u}) SetText(id, "");
}

inline void PontiskPLItems() {
  PontiskItems();
  SetInt(1107, 0);
}

}  // namespace modeltest
