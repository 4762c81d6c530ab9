// The driver items of a Fostrel-line printer at values that every rule allows, with no option installed,
// and the fixture that installs a class of the line under a driver name that no registration names.
#pragma once

#include "settingslib/models/fostrel/fostrel.h"
#include "settingslib/models/fostrel/fostrelkzt6.h"
#include "settingslib/models/tests/dumarelpl_items.h"

namespace modeltest {

inline void FostrelItems() {
  DumarelPLItems();
  for (DWORD id : {9u, 10u, 296u, 511u, 555u, 556u, 812u, 963u, 1108u, 4112u, 4114u}) SetInt(id, 0);
  SetInt(293, 2);
}

template <class Class = CQvDdmFostrel_a>
class FostrelTest : public DumarelPLTest<Class> {
 protected:
  void SetUp() override {
    this->version_ = "2.6.0.13";
    DumarelPLTest<Class>::SetUp();
    this->startItems = FostrelItems;
    this->StartItems();
  }
};

}  // namespace modeltest
