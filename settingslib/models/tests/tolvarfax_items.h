// The fixture of a Tolvar fax driver: the Tembrol-line fax items under a claimed fax name of the family.
#pragma once

#include "settingslib/catalogue/tolvar_drivers.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/models/tolvar/tolvarfax.h"

namespace modeltest {

// The fax driver of Tolvar printer `n` (model id 1519 + n) at the least driver version.
class TolvarFaxTest : public ModelTest {
 protected:
  void SetUp() override { InstallModel(0); }
  void InstallModel(int n) {
    Install(catalogue::TolvarFaxDriverName(n), "2.9.0.4", TembrolFaxItems);
    StartItems();
  }
};

}  // namespace modeltest
