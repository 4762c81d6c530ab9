// Small steps that the rule hooks of several families share.
#pragma once

#include <initializer_list>
#include <span>
#include <utility>

#include "settingslib/rules/framework.h"
#include "settingslib/rules/words.h"

namespace rule_hooks {

// Whether a row of (item, value) conditions built at check time holds, read as the rows of a rule read them: in
// order, each once, up to the first that fails; an item not in the set ends the test as holding, as a row's
// missing item does.
inline bool RowHolds(const CAttrSet& set, std::initializer_list<std::pair<DWORD, LONG>> row) {
  for (const auto& [id, value] : row) {
    CAttrValue* v = FindAttr(&set, id);
    if (!v) return true;
    if (v->GetType() != kAttrInt || static_cast<CAttrIntValue*>(v)->GetValue() != value) return false;
  }
  return true;
}

// The printed size as EffectiveOutputSize gives it, with both items read on every call, the paper size (8)
// first: the output size (262), or the paper size where the output size is "SameAsPaperSize".
inline LONG EffectiveOutputSizeBothRead(const CAttrSet& set) {
  const LONG paper = GetAttrInt(&set, 8), output = GetAttrInt(&set, 262);
  return output == words::kSameAsPaperSize ? paper : output;
}

// A rule's hook: with its switch item off (0) the rule allows, once `Flags` were asked as its rows would ask
// them; with the switch on, or absent, the rows decide (the flags asked before them as usual).
template <DWORD Switch, FlagProvider Flags>
int AllowedWhenOffAfterTheFlags(CMemberLists& owner, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, Switch) != 0) return 0;
  int asked[rule_values::kMaxFlags] = {};
  Flags(owner, set, std::span<int>(asked));
  *result = rule_values::A;
  return 1;
}

// A rule's hook for a rule that asks its flags first (FlagCall::BeforeHook) and then reads its switch item: off
// (0) the rule allows; on, or absent, the rows decide with the flags already asked.
template <DWORD Switch>
int AllowedWhenOff(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, Switch) != 0) return 0;
  *result = rule_values::A;
  return 1;
}

}  // namespace rule_hooks
