// The driver items of a QT5200LK printer at values that every rule allows, with no option installed, and the
// fixture that installs it under its driver name.
#pragma once

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/qt5200lk/qt5200lk.h"
#include "settingslib/models/tests/dumarel_items.h"

namespace modeltest {

inline void QT5200LKItems() {
  DumarelItems();
  for (DWORD id : {323u, 411u, 496u, 500u, 794u, 1062u, 4097u}) SetInt(id, 0);
  for (DWORD id : {337u, 338u, 552u}) SetText(id, "");
  SetText(36869, "", kDdmClassWriteOnlyText);
}

class QT5200LKTest : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QT5200LKDriverName(), "2.5.0.0", QT5200LKItems); }
  CQvDdmQT5200LK* Model() { return ObjectAs<CQvDdmQT5200LK>(); }
};

}  // namespace modeltest
