// The driver items of a Zimeko printer at values that every constraint rule and device rule allows, and the
// fixture that installs the class under a claimed driver name of the family.
#pragma once

#include "settingslib/catalogue/zimeko_drivers.h"
#include "settingslib/models/tests/tolvar_items.h"
#include "settingslib/models/zimeko/zimeko.h"

namespace modeltest {

// The Tolvar items with the colour priority in black and white off.
inline void ZimekoItems() {
  TolvarItems();
  SetInt(988, 0);
}

// A Zimeko printer of model `n` (model id 1547 + n) at the least driver version.
class ZimekoTest : public ModelTest {
 protected:
  void SetUp() override { InstallModel(0); }
  void InstallModel(int n) {
    Install(catalogue::ZimekoDriverName(n), "6.12.0.18", ZimekoItems);
    StartItems();
  }
};

}  // namespace modeltest
