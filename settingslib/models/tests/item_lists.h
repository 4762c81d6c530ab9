// Item lists joined, for the items headers that build start values from shared parts.
#pragma once

#include <vector>

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

// The items of `a` followed by those of `b`.
inline std::vector<Item> With(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace modeltest
