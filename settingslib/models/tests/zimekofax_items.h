// The fixture of a Zimeko fax driver: the Tembrol-line fax items under a claimed fax name of the family.
#pragma once

#include "settingslib/catalogue/zimeko_drivers.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/models/zimeko/zimekofax.h"

namespace modeltest {

// The fax driver of Zimeko printer `n` (model id 1559 + n) at the least driver version.
class ZimekoFaxTest : public ModelTest {
 protected:
  void SetUp() override { InstallModel(0); }
  void InstallModel(int n) {
    Install(catalogue::ZimekoFaxDriverName(n), "2.9.0.7", TembrolFaxItems);
    StartItems();
  }
};

}  // namespace modeltest
