// The driver items of the Vreska and Prazel printers and fax drivers at values that every rule allows: the Tembrol
// printer's items with the interleaf sheets off from the automatic tray, the layout items, the hard disk and no
// RAM disk; the Prazel printer with tray module 2; the fax drivers with a fax card and SIP fax.
#pragma once

#include "settingslib/models/tests/tembrol_items.h"

namespace modeltest {

inline void VreskaItems() {
  TembrolItems();
  for (DWORD id : {481u, 441u, 4099u, 449u, 451u, 780u, 1429u, 8229u, 8230u, 8231u, 8232u, 8233u, 8235u, 8242u})
    SetInt(id, 0);
  SetInt(389, 7);
  SetInt(771, 1);
}

inline void PrazelItems() {
  VreskaItems();
  for (DWORD id : {391u, 401u, 402u, 403u, 483u, 8277u, 9491u}) SetInt(id, 0);
  SetInt(805, 2);
}

inline void VreskaFaxItems() {
  TembrolFaxItems();
  for (DWORD id : {327u, 783u, 784u}) SetInt(id, 0);
  SetInt(826, 1);
  SetInt(827, 1);
}

}  // namespace modeltest
