// The driver items of a Sorquin printer at values that every constraint rule allows: the third Grivolt
// class's items with no duplex switching, plain dashed lines and screen, no tab printing, the manual tray's
// paper upright, and neither the default account type nor the user prompt that let a job owner go without a
// name.
#pragma once

#include "settingslib/models/tests/grivolt_ii_items.h"
#include "settingslib/models/tests/grivolt_pl_items.h"

namespace modeltest {

inline void SorquinItems() {
  GrivoltPL2Items();
  for (DWORD id : {511u, 812u, 963u, 967u, 1108u, 4114u}) SetInt(id, 0);
  SetInt(438, 1);
}

// A fax driver's: the fax options and job settings, and an empty book of 50 records.
inline void SorquinFaxItems() {
  SorquinItems();
  GrivoltFaxItems();
}

}  // namespace modeltest
