// The driver items of a printer of the second Orbaldi generation at values that every constraint rule allows:
// the Orbaldi line's (A4 from the automatic tray, one page per sheet in portrait, the finisher of kind 7 with a
// two-or-four-hole punch unit and the booklet unit, paper-size group 1), with the layout, scaling, sharpness and
// dual-colour items, the tray module and the dual-colour option off.
#pragma once

#include <string>

#include "settingslib/catalogue/orbaldi2_drivers.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/orbaldi_items.h"

namespace modeltest {

inline void Orbaldi2Items() {
  OrbaldiItems();
  for (DWORD id : {449u, 451u, 553u, 805u, 8229u, 8232u, 8233u, 8235u, 8240u, 8241u, 8242u, 9490u, 9491u})
    SetInt(id, 0);
  SetInt(8230, 10000);
  SetInt(8231, 10000);
}

// The printers the tests install: the first (model id 1328), the tray-module printer (1329) and the third
// (1330, of the finishers without kind 10).
inline std::string Orbaldi2Name(int n) { return catalogue::Orbaldi2DriverName(n); }

}  // namespace modeltest
