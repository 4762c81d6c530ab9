// A flag provider for an operation of the three-array shape that fills one block of flags through its first
// pointer (the other two null): groups of user-paper flags side by side, or a few single flags.
#pragma once

#include <memory>
#include <span>

#include "settingslib/rules/model_kit.h"

// The operation called with (set, scratch, flags, null, null) when the rule's flags hold at least N entries;
// it writes at most N of them.
template <class C, ThreeFlagSlot<C> S, size_t N>
void FlagBlock(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  auto* model = dynamic_cast<C*>(&owner);
  if (model && flags.size() >= N)
    (model->*S)(&set, std::make_unique<CConstraintRule>(owner, ""), flags.data(), nullptr, nullptr);
}
