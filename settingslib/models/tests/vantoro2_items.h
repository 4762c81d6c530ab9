// The driver items of a printer of the next Vantoro generation: the Ketrov items and the generation's own (tabs,
// numbering, the Polish unit, the sixth tray, the envelope fuser, the bypass orientation), with the finisher of
// type 16 and a two-hole punch unit; the other options off.
#pragma once

#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/models/tests/ketrov_items.h"
#include "settingslib/models/vantoro/vantoro2.h"

namespace modeltest {

inline void Vantoro2Items() {
  KetrovItems();
  for (DWORD id : {770u, 799u, 832u, 1037u, 4117u, 4120u, 9485u}) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{438, 1}, {4119, 1}}) SetInt(id, v);
}

// With the mailbox sorter, its bins, the bin choice and the tab kind off, for the generation's later classes.
inline void Vantoro2PLItems() {
  Vantoro2Items();
  for (DWORD id : {447u, 772u, 972u}) SetInt(id, 0);
  for (DWORD id = 813; id <= 822; ++id) SetInt(id, 0);
}
// With text and line smoothing off.
inline void Vantoro2FOItems() {
  Vantoro2PLItems();
  for (DWORD id : {475u, 478u}) SetInt(id, 0);
}

// A printer of the generation's first class, chosen by its driver name and version.
class Vantoro2Test : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::Vantoro2DriverName(2), "6.8.0.15", Vantoro2Items);
    StartItems();
  }
  // The converter of `keyword` called without an attribute set.
  int WithoutSet(LONG keyword, const char* value) {
    for (CAttrConverter* c : h->object->converters)
      if (c->Convert(keyword, value, nullptr)) return 1;
    return 0;
  }
};

}  // namespace modeltest
