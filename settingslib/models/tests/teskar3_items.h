// The driver items of a Teskar III printer at values that every rule allows, with no option installed, and
// the fixture that installs the class for the Dumarel family base's driver name.
#pragma once

#include "settingslib/models/teskar3/teskar3.h"
#include "settingslib/models/tests/fostrel_items.h"

namespace modeltest {

inline void TeskarIIIItems() {
  FostrelItems();
  for (DWORD id : {445u, 486u, 488u, 810u, 968u, 1032u, 4116u, 4121u}) SetInt(id, 0);
  SetInt(4122, 2);
  SetInt(4124, 2);
}

class TeskarIIITest : public FostrelTest<CQvDdmTeskarIII> {
 protected:
  void SetUp() override {
    version_ = "2.7.0.4";
    FostrelTest::SetUp();
    startItems = TeskarIIIItems;
    StartItems();
  }
};

}  // namespace modeltest
