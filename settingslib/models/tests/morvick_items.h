// The driver items of a Morvick printer at values that every constraint rule allows.
#pragma once

#include "settingslib/models/tests/lorvan_items.h"

namespace modeltest {

inline void MorvickItems() {
  LorvanItems();
  for (DWORD id : {330u, 470u, 486u, 493u, 968u}) SetInt(id, 0);
}

}  // namespace modeltest
