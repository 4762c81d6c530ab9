// The driver items of an Ilmavar printer: the QuintarPL items with the line weight at 0 and image enhancement
// off.
#pragma once

#include "settingslib/catalogue/ilmavar_drivers.h"
#include "settingslib/models/ilmavar/ilmavar.h"
#include "settingslib/models/tests/quintar_items.h"

namespace modeltest {

inline void IlmavarItems() {
  QuintarPLItems();
  SetInt(8278, 0);
  SetInt(487, 0);
}

class IlmavarTest : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::IlmavarDriverName(), "6.7.0.3", IlmavarItems); }
};

}  // namespace modeltest
