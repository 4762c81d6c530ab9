// The driver items of a SelvoPOrnish printer at values that every constraint rule and device rule allows.
#pragma once

#include "settingslib/models/tests/lorvan_items.h"
#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void SelvoItems() {
  LorvanItems();
  for (DWORD id : {440u, 461u, 462u, 484u, 1032u, 1050u, 1076u, 1077u, 4115u, 4123u, 4131u, 9491u}) SetInt(id, 0);
  SetInt(775, 1);  // the duplex unit
  for (DWORD id : {1051u, 1070u, 1071u, 1117u, 1118u, 1119u}) SetText(id, "");
}

}  // namespace modeltest
