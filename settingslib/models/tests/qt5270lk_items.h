// The driver items of a QT5270LK printer at values that every rule allows, and the fixture that installs it
// under its driver name.
#pragma once

#include <initializer_list>
#include <utility>

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/qt5270lk/qt5270lk.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/qt5200lk_items.h"

namespace modeltest {

inline void QT5270LKItems() {
  QT5200LKItems();
  for (DWORD id : {14u,   330u,  335u,  328u,  387u,  391u,  401u,  402u,  403u,  449u,  451u,  464u,  465u,  466u,
                   467u,  468u,  469u,  470u,  483u,  484u,  486u,  963u,  968u,  4114u, 4115u, 4116u, 4118u, 4121u,
                   4122u, 4123u, 4124u, 8193u, 8194u, 8196u, 8198u, 8229u, 8230u, 8231u, 8232u, 8233u, 8235u, 8242u,
                   2048u, 811u,  812u,  1107u, 1108u, 9491u, 264u,  296u})
    SetInt(id, 0);
  for (auto [id, v] :
       std::initializer_list<std::pair<DWORD, LONG>>{{14, 39322200}, {443, 3}, {4124, 2}, {4122, 2}, {771, 1}})
    SetInt(id, v);
  SetText(347, "");
}

class QT5270LKTest : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QT5270LKDriverName(), "6.5.0.1", QT5270LKItems); }
  CQvDdmQT5270LK* Model() { return ObjectAs<CQvDdmQT5270LK>(); }
};

}  // namespace modeltest

namespace modeltest {

// The fax driver's items: the printer's, the fax settings, card type 1 and an empty book of 200 records.
inline void QT5270LKFaxItems() {
  QT5270LKItems();
  for (DWORD id : {380u,  783u, 784u, 785u, 797u,  1043u, 1044u, 1046u, 1048u, 1049u, 1081u, 1310u, 4110u,
                   4111u, 506u, 523u, 520u, 521u,  522u,  376u,  377u,  524u,  527u,  528u,  379u,  529u,
                   555u,  556u, 1114u, 1115u, 1116u})
    SetInt(id, 0);
  SetInt(826, 1);
  for (DWORD id : {378u, 525u, 526u, 539u, 540u, 541u, 542u, 543u, 568u, 40961u, 40962u}) SetText(id, "");
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(200 * 378, 0)};
}

class QT5270LKFaxTest : public FaxDestinationTest {
 protected:
  void SetUp() override { Install(catalogue::QT5270LKFaxDriverName(), "2.7.2.1", QT5270LKFaxItems); }
  CQvDdmQT5270LKFAX* Model() { return ObjectAs<CQvDdmQT5270LKFAX>(); }
};

}  // namespace modeltest
