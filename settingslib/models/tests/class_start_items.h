// The items each model class starts from in its family's tests (the family's ModelTest::StartItems), by
// class name, for the sweeps that start every class where its own tests do.
#pragma once

#include <string>

namespace modeltest {

using ItemsFunction = void (*)();

// Null for a class that no family test starts.
inline ItemsFunction StartItemsOf(const std::string&) { return nullptr; }

}  // namespace modeltest
