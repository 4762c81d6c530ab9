// Small steps that the rule hooks of several families share.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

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

// Whether two integer items hold the same value, read in turn, `first` then `second` (each -1 when absent or not
// an integer, so two such items are the same).
inline bool SameValuesInTurn(const CAttrSet& set, DWORD first, DWORD second) {
  const LONG a = GetAttrInt(&set, first);
  const LONG b = GetAttrInt(&set, second);
  return a == b;
}

// 1 unless a switched-on front cover, back cover or insert sheet comes from the bypass tray ("Tray5", "MSI"):
// the three pairs in turn, each switch before its tray, the first from the bypass deciding. An absent switch reads
// -1 and counts as on; an absent tray is not the bypass.
inline int CoversAwayFromTray5(const CAttrSet* set) {
  static constexpr DWORD kSheets[][2] = {{404, 407}, {405, 408}, {406, 409}};
  for (const auto& [sheet, tray] : kSheets)
    if (GetAttrInt(set, sheet) != 0 && GetAttrInt(set, tray) == words::kTray5) return 0;
  return 1;
}

// The printed size as EffectiveOutputSize gives it, with both items read on every call, the paper size (8)
// first: the output size (262), or the paper size where the output size is "SameAsPaperSize".
inline LONG EffectiveOutputSizeBothRead(const CAttrSet& set) {
  const LONG paper = GetAttrInt(&set, 8), output = GetAttrInt(&set, 262);
  return output == words::kSameAsPaperSize ? paper : output;
}
// The same with the output size (262) read first, then the paper size (8).
inline LONG EffectiveOutputSizeBothReadOutputFirst(const CAttrSet& set) {
  const LONG output = GetAttrInt(&set, 262), paper = GetAttrInt(&set, 8);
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

// ---- rows over values read first

// A row value standing for the value that the pre-check read of its item `n` (RowsOverRead, below).
constexpr LONG ReadValue(int n) { return -0x52454130 - n; }

// A rule's pre-check that reads `reads` once each, in order (GetAttrInt), and with those values asks `apply`
// whether its rows apply. When they do, `rows` (over the rule's own `inputs` and `columns`) are tried in order
// with each ReadValue(n) taken as the n-th value read: such a condition always holds, but the row still reads its
// item as any row does. The first row that matches gives the result; otherwise, and when the rows do not apply,
// the rule's default stands. A second block, `thenRows`, is tried after `rows` found no match, over the same
// values read, when `thenApply` holds for them. With `readOn`, each value read but the last is handed to it with
// those before it; when it answers false no further item is read and the rows do not apply. The items of
// `readAgain` (some of `reads`) are read again before `thenApply` is asked, their new values taking the old ones'
// places; with them the second block is asked also when `rows` did not apply.
struct RowsOverRead {
  std::span<const DWORD> reads;
  bool (*apply)(std::span<const LONG> values);
  std::span<const RuleInput> inputs;
  std::span<const Arg> columns;
  std::span<const Arg> rows;
  bool (*thenApply)(std::span<const LONG> values) = nullptr;
  std::span<const Arg> thenRows = {};
  bool (*readOn)(std::span<const LONG> values) = nullptr;
  std::span<const DWORD> readAgain = {};
};
inline constexpr size_t kMaxReadValues = 4;
inline int TryRowsOverRead(CMemberLists& owner, CAttrSet& set, int* result, const RowsOverRead& spec) {
  LONG values[kMaxReadValues] = {};
  const size_t n = std::min(spec.reads.size(), kMaxReadValues);
  for (size_t i = 0; i < n; ++i) {
    values[i] = GetAttrInt(&set, spec.reads[i]);
    if (spec.readOn && i + 1 < n && !spec.readOn(std::span<const LONG>(values, i + 1))) return 1;
  }
  const bool applies = spec.apply(std::span<const LONG>(values, n));
  if (!applies && spec.readAgain.empty()) return 1;
  CConstraintRule rule(owner, "");
  for (const RuleInput& in : spec.inputs) rule.AddInput(in.id, in.type);
  if (!spec.columns.empty()) rule.SetColumns(spec.columns);
  const size_t stride = spec.columns.empty() ? spec.inputs.size() + 1 : spec.inputs.size() - 1 + spec.columns.size();
  std::vector<Arg> row(stride);
  const auto tryRows = [&](std::span<const Arg> rows) {
    for (size_t at = 0; stride && at + stride <= rows.size(); at += stride) {
      for (size_t k = 0; k < stride; ++k) {
        const Arg& a = rows[at + k];
        const bool stands = !a.text() && a.i <= ReadValue(0) && a.i > ReadValue(static_cast<int>(n));
        row[k] = stands ? Arg(values[ReadValue(0) - a.i]) : a;
      }
      if (rule.EvaluateRow(&set, result, row) == 1) return true;
    }
    return false;
  };
  if (applies && tryRows(spec.rows)) return 1;
  for (DWORD id : spec.readAgain)
    for (size_t i = 0; i < n; ++i)
      if (spec.reads[i] == id) {
        values[i] = GetAttrInt(&set, id);
        break;
      }
  if (spec.thenApply && spec.thenApply(std::span<const LONG>(values, n))) tryRows(spec.thenRows);
  return 1;
}
template <const RowsOverRead& Spec>
int RowsOverReadHook(CMemberLists& owner, CAttrSet& set, int* result) {
  return TryRowsOverRead(owner, set, result, Spec);
}

}  // namespace rule_hooks
