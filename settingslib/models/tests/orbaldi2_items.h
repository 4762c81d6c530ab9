// The driver items of a printer of the second Orbaldi generation at values that every constraint rule allows:
// the Orbaldi line's (A4 from the automatic tray, one page per sheet in portrait, the finisher of kind 7 with a
// two-or-four-hole punch unit and the booklet unit, paper-size group 1), with the layout, scaling, sharpness and
// dual-colour items, the tray module and the dual-colour option off.
#pragma once

#include <string>

#include "settingslib/catalogue/orbaldi2_drivers.h"
#include "settingslib/catalogue/orbaldip_drivers.h"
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

// An OrbaldiP printer: the hard disk, the memory extension and the larger tray module, no RAM disk, small
// feeder, booklet tray or punch unit, separator sheets off.
inline void OrbaldiPItems() {
  Orbaldi2Items();
  for (DWORD id : {794u, 798u, 1058u, 1429u, 4116u, 9486u}) SetInt(id, 0);
  SetInt(771, 1);
  SetInt(803, 1);
  SetInt(805, 2);
}

// The OrbaldiP printers by model id: 1301, 1347, 4093, 4094.
inline std::string OrbaldiPName(int n) { return catalogue::OrbaldiPDriverName(n); }

inline void Orbaldi2PL2Items() {
  Orbaldi2Items();
  SetInt(9502, 0);
}

}  // namespace modeltest
