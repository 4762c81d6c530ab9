// The items each model class starts from in its family's tests, by class name (the start table of
// family_starts.h), for the sweeps that start every class where its own tests do.
#pragma once

#include <string>

#include "settingslib/models/tests/family_starts.h"

namespace modeltest {

using ItemsFunction = void (*)();

// Null for a class that no family test starts.
inline ItemsFunction StartItemsOf(const std::string& className) { return FamilyStartOf(className); }

}  // namespace modeltest
