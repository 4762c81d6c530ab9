// The driver items of an Orbaldi printer at values that every constraint rule allows: the Tembrol line's (A4 from
// the automatic tray, one page per sheet in portrait, the finisher of kind 7 with a two-or-four-hole punch unit
// and the booklet unit, paper-size group 1), with OHP insert sheets off from the automatic tray, gradation and
// trust marking off, and neither the side tray nor the sixth tray.
#pragma once

#include "settingslib/catalogue/orbaldi_drivers.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/tembrol_items.h"

namespace modeltest {

inline void OrbaldiItems() {
  TembrolItems();
  for (DWORD id : {441u, 481u, 504u, 780u, 810u, 979u, 8194u}) SetInt(id, 0);
  SetInt(389, 7);
}

// The driver name and model id of the two printers the tests install: the first of the eight and the last.
inline std::string OrbaldiFirstName() { return catalogue::OrbaldiPLDriverName(0); }
inline std::string OrbaldiLastName() { return catalogue::OrbaldiPLDriverName(catalogue::kOrbaldiPLDriverCount - 1); }

}  // namespace modeltest
