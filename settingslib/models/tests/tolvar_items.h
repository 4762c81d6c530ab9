// The driver items of a Tolvar printer at values that every constraint rule and device rule allows, and the
// fixture that installs the class under a claimed driver name of the family.
#pragma once

#include "settingslib/catalogue/tolvar_drivers.h"
#include "settingslib/models/tests/ketrov_items.h"
#include "settingslib/models/tolvar/tolvar.h"

namespace modeltest {

// The Ketrov items with the envelope tray absent.
inline void TolvarItems() {
  KetrovItems();
  SetInt(9473, 0);
}

// A Tolvar printer of model `n` (model id 1507 + n) at the least driver version.
class TolvarTest : public ModelTest {
 protected:
  void SetUp() override { InstallModel(0); }
  void InstallModel(int n) {
    Install(catalogue::TolvarDriverName(n), "6.10.0.9", TolvarItems);
    StartItems();
  }
};

}  // namespace modeltest
