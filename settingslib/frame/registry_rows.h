// The rows of the model registry, for tests that walk every registered class.
#pragma once

#include <vector>

#include "settingslib/frame/registry.h"

// Copies of the registry's rows, in registration order.
std::vector<PrtObjInfo> RegisteredModelRows();
