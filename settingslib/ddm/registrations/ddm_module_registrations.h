// The driver registrations served through the driver's own data-manager module, generated run by run.
#pragma once

#include <string>
#include <vector>

#include "settingslib/ddm/ddm_registry.h"

namespace ddm {

struct ModuleRegistrationRow {
  int run;  // 1 to 8
  std::string driverName;
  LONG platform;
  DWORD minVersion;
  LONG itemSet;
  DdmCreator creator;
  DdmLocationCallback locationCallback;
};

// The rows in list order.
const std::vector<ModuleRegistrationRow>& ModuleRegistrationRows();

}  // namespace ddm
