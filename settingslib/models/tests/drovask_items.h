// The driver items of a Drovask printer at values that every constraint rule allows.
#pragma once

#include "settingslib/models/tests/zubrin_items.h"

namespace modeltest {

inline void DrovaskItems() {
  ZubrinItems();
  // The black level of each tone group, the colour index and the balance switch.
  for (DWORD id : {391u, 401u, 402u, 403u, 483u}) SetInt(id, 0);
}

}  // namespace modeltest
