// The portrait test of rules that hand the model's portrait operation a flag they have not set.
#pragma once

#include <limits>

#include "settingslib/rules/model_kit.h"

// A row-group test (GroupTest): whether the sheet is in portrait by the owner's portrait operation, called
// with an unset flag and nothing read before it. Only a flag the operation leaves unset (a page count it
// does not answer) is then taken from the orientation (7), as the kByOrientation preset would have it.
template <auto S>
bool PortraitWhereAnsweredTest(CMemberLists& owner, CAttrSet& set) {
  constexpr int kUnsetPortraitFlag = std::numeric_limits<int>::min();
  int flag = kUnsetPortraitFlag;
  CallFact<S>(owner, set, &flag);
  return (flag == kUnsetPortraitFlag ? PresetFlag(kByOrientation, set) : flag) != 0;
}
