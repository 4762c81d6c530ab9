// A Sorquin printer of the first registered name, from the items every rule allows, with the user papers of
// its printer.
#pragma once

#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/models/sorquin/sorquin.h"
#include "settingslib/models/tests/grivolt_ii_model.h"
#include "settingslib/models/tests/sorquin_items.h"

namespace modeltest {

class SorquinModel : public GrivoltIIModel {
 protected:
  void SetUp() override { Install(catalogue::SorquinDriverName(0), "2.6.0.1", SorquinItems); }
};

}  // namespace modeltest
