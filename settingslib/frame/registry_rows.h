// The rows of the model registry, for tests that walk every registered class.
#pragma once

#include <cstddef>
#include <vector>

#include "settingslib/frame/registry.h"

// Copies of the registry's rows, in registration order.
std::vector<PrtObjInfo> RegisteredModelRows();

// The deferred registrations the process's objects asked for (those withdrawn before they were made not
// counted) and how many of them were made.
struct DeferredRegistrationCounts {
  size_t asked;
  size_t made;
};
DeferredRegistrationCounts CountDeferredRegistrations();
