// The portrait test of rules that hand the model's portrait operation a flag they have not set.
#pragma once

#include "settingslib/rules/model_kit.h"

// A row-group test (GroupTest): whether the sheet is in portrait by the owner's portrait operation, called
// with an unset flag and nothing read before it. Only a flag the operation leaves unset (a page count it
// does not answer) is then taken from the orientation (7): the kit's default preset, kByOrientation.
template <auto S>
bool PortraitWhereAnsweredTest(CMemberLists& owner, CAttrSet& set) {
  return PortraitTest<S>(owner, set);
}
