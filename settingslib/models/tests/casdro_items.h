// The driver items of a Casdro4Me printer at values that every rule allows, and the fixture that installs
// one of its two models.
#pragma once

#include <initializer_list>
#include <utility>

#include "settingslib/catalogue/casdro_drivers.h"
#include "settingslib/models/casdro/casdro4me.h"
#include "settingslib/models/tests/qt5270lk_items.h"

namespace modeltest {

// The QT5270LK's items with a hard disk, memory index 1 of model 1537, no RAM disk, no tray module.
inline void Casdro4MeItems() {
  QT5270LKItems();
  for (DWORD id : {453u, 488u, 1087u, 1309u, 1429u, 8197u}) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{803, 1}, {1428, 768}}) SetInt(id, v);
}

class Casdro4MeTest : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::Casdro4MeDriverName(0), "6.4.0.2", Casdro4MeItems); }
  // Model 4109 instead, at memory index 1 of its own table.
  void Use4109() {
    Install(catalogue::Casdro4MeDriverName(1), "6.4.0.5", [] {
      Casdro4MeItems();
      SetInt(1428, 1024);
    });
  }
  CQvDdmCasdro4Me* Model() { return ObjectAs<CQvDdmCasdro4Me>(); }
};

}  // namespace modeltest
