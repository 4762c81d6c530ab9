// The driver items of a QT5270LK printer at values that every rule allows, and the fixture that installs it
// under its driver name.
#pragma once

#include <initializer_list>
#include <utility>

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/qt5270lk/qt5270lk.h"
#include "settingslib/models/tests/qt5200lk_items.h"

namespace modeltest {

inline void QT5270LKItems() {
  QT5200LKItems();
  for (DWORD id : {14u,   330u,  335u,  328u,  387u,  391u,  401u,  402u,  403u,  449u,  451u,  464u,  465u,  466u,
                   467u,  468u,  469u,  470u,  483u,  484u,  486u,  963u,  968u,  4114u, 4115u, 4116u, 4118u, 4121u,
                   4122u, 4123u, 4124u, 8193u, 8194u, 8196u, 8198u, 8229u, 8230u, 8231u, 8232u, 8233u, 8235u, 8242u,
                   2048u, 811u,  812u,  1107u, 1108u, 9491u, 264u,  296u})
    SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{14, 39322200}, {443, 3}, {4124, 2}, {4122, 2}, {771, 1}})
    SetInt(id, v);
  SetText(347, "");
}

class QT5270LKTest : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QT5270LKDriverName(), "6.5.0.1", QT5270LKItems); }
  CQvDdmQT5270LK* Model() { return ObjectAs<CQvDdmQT5270LK>(); }
};

}  // namespace modeltest
