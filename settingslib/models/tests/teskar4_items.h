// The driver items of a Teskar 4 printer at values that every constraint rule allows: the Orbaldi printer's,
// with the layout, mixed-size alignment, scaling and alpha-blend items and black balance off, the hard disk
// installed (the booklet tray needs it), the RAM disk off and document names kept.
#pragma once

#include "settingslib/catalogue/teskar4_drivers.h"
#include "settingslib/models/tests/orbaldi_items.h"

namespace modeltest {

inline void Teskar4Items() {
  OrbaldiItems();
  for (DWORD id : {391u, 401u, 402u, 403u, 449u, 451u, 483u, 1429u, 8229u, 8230u, 8231u, 8232u, 8233u, 8235u,
                   8242u, 9491u})
    SetInt(id, 0);
  SetInt(771, 1);
}

// The driver items of a Teskar 4 fax driver at values that every rule allows: the Tembrol fax line's, with the
// fax card of type 1, SIP fax on and neither the line kit, the G4 kit nor the extended memory.
inline void Teskar4FaxItems() {
  TembrolFaxItems();
  SetInt(826, 1);
  SetInt(827, 1);
  for (DWORD id : {783u, 784u, 785u}) SetInt(id, 0);
}

// The driver name of the first printer of the four and of the last.
inline std::string Teskar4FirstName() { return catalogue::Teskar4DriverName(0); }
inline std::string Teskar4LastName() { return catalogue::Teskar4DriverName(catalogue::kTeskar4DriverCount - 1); }

}  // namespace modeltest
