// The driver items of a Sorquin4 or Sorquin5 printer at values that every constraint rule allows: the Vantoro
// items with the finisher's main tray as the output bin, the clip and blending items and the document-name
// option.
#pragma once

#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/models/sorquin/sorquin4.h"
#include "settingslib/models/tests/vantoro_items.h"

namespace modeltest {

inline void Sorquin4Items() {
  VantoroItems();
  for (DWORD id : {8235u, 8242u, 9491u, 1428u, 391u, 401u, 402u, 403u, 483u}) SetInt(id, 0);
  SetInt(266, 23);
}

class Sorquin4Model : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::Sorquin4DriverName(0), "6.5.0.6", Sorquin4Items); }
};

// A Tembrol-line fax driver's items with fax card 1, SIP fax on, neither G4 kit nor extended memory.
inline void Sorquin4FaxItems() {
  TembrolFaxItems();
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {826, 1}, {827, 1}, {784, 0}, {785, 0}, {783, 0}, {1114, 0}, {1115, 0}, {1116, 0}, {380, 0}})
    SetInt(id, v);
}

// The Sorquin4 items with finisher 16, its punch unit 2 and the device preview.
inline void Sorquin5Items() {
  Sorquin4Items();
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{807, 16}, {1058, 2}, {8277, 0}, {342, 0}})
    SetInt(id, v);
}

}  // namespace modeltest
