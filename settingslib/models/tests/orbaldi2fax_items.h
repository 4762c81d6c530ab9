// The fixture of the Orbaldi second-generation fax class: the Vantoro fax driver's items under one of its eight
// names.
#pragma once

#include <string>

#include "settingslib/catalogue/orbaldi2_drivers.h"
#include "settingslib/models/orbaldi2/orbaldi2fax.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/vantorofax_items.h"

namespace modeltest {

class Orbaldi2FaxTest : public FaxDestinationTest {
 protected:
  void SetUp() override { InstallModel(0); }
  // The n-th name (0 to 7, model ids 1336 to 1343) at the least version.
  void InstallModel(int n) { Install(catalogue::Orbaldi2FaxDriverName(n), "2.7.0.2", VantoroFaxItems); }
};

}  // namespace modeltest
