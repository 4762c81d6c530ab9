// Row blocks chosen by one value read once: a rule that branches on an item before its rows.
#pragma once

#include <span>

#include "settingslib/rules/framework.h"

namespace rule_hooks {

// The block of rows for some values of the item read: `allows` allows at once; else its rows are tried in
// order, and when none matched and `thenId` is named, that item is read once and, when it holds `thenValue`,
// `thenRows` are tried. A block with no values stands for every other value (an absent item reads -1).
struct RowBlock {
  std::span<const LONG> values;
  bool allows = false;
  std::span<const Arg> rows = {};
  DWORD thenId = 0;
  LONG thenValue = 0;
  std::span<const Arg> thenRows = {};
};

// A rule's pre-check that reads `item` once (GetAttrInt) and tries the first block holding its value, the rows
// over the rule's own `inputs` and `columns`. The rule has no rows of its own: the first matching row's result
// stands (a flag result taken with the flags the rule asked before its pre-check, FlagCall::BeforeHook), and
// the rule's default when no row matched or no block holds the value.
struct RowBlocksByValue {
  DWORD item;
  std::span<const RowBlock> blocks;
  std::span<const RuleInput> inputs;
  std::span<const Arg> columns;
};

inline int TryRowBlocks(CMemberLists& owner, CAttrSet& set, int* result, const RowBlocksByValue& spec) {
  const LONG value = GetAttrInt(&set, spec.item);
  const RowBlock* block = nullptr;
  for (const RowBlock& b : spec.blocks) {
    bool holds = b.values.empty();
    for (LONG v : b.values) holds = holds || v == value;
    if (holds) {
      block = &b;
      break;
    }
  }
  if (!block) return 1;
  if (block->allows) {
    *result = rule_values::A;
    return 1;
  }
  CConstraintRule rule(owner, "");
  for (const RuleInput& in : spec.inputs) rule.AddInput(in.id, in.type);
  if (!spec.columns.empty()) rule.SetColumns(spec.columns);
  const size_t stride = spec.columns.empty() ? spec.inputs.size() + 1 : spec.inputs.size() - 1 + spec.columns.size();
  const auto tryRows = [&](std::span<const Arg> rows) {
    for (size_t at = 0; stride && at + stride <= rows.size(); at += stride)
      if (rule.EvaluateRow(&set, result, rows.subspan(at, stride)) == 1) return true;
    return false;
  };
  if (tryRows(block->rows)) return 0;
  if (block->thenId && GetAttrInt(&set, block->thenId) == block->thenValue && tryRows(block->thenRows)) return 0;
  return 1;
}

// Answers 0 (the check goes on) once a row matched, so that the rule takes a flag result with its flags.
template <const RowBlocksByValue& Spec>
int RowBlocksByValueHook(CMemberLists& owner, CAttrSet& set, int* result) {
  return TryRowBlocks(owner, set, result, Spec);
}

}  // namespace rule_hooks
