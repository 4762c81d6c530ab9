// The value tests and target writes that converters and rules share.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

#include "settingslib/rules/framework.h"

namespace value_tests {

// `v` is one of `values` (the whole list; kListEnd is no end here).
constexpr bool OneOf(LONG v, std::initializer_list<LONG> values) {
  for (LONG x : values)
    if (x == v) return true;
  return false;
}
constexpr bool OneOf(LONG v, std::span<const LONG> values) {
  for (LONG x : values)
    if (x == v) return true;
  return false;
}

// The attribute, read once, is an integer equal to `value` (to one of `values`); an absent one or one of
// another type is none.
bool Is(const CAttrSet* set, DWORD id, LONG value);
inline bool Is(const CAttrSet& set, DWORD id, LONG value) { return Is(&set, id, value); }
bool IsAny(const CAttrSet* set, DWORD id, std::initializer_list<LONG> values);
inline bool IsAny(const CAttrSet& set, DWORD id, std::initializer_list<LONG> values) { return IsAny(&set, id, values); }
bool IsAny(const CAttrSet* set, DWORD id, std::span<const LONG> values);
inline bool IsAny(const CAttrSet& set, DWORD id, std::span<const LONG> values) { return IsAny(&set, id, values); }

// The attribute's integer, read once, to test against several values in turn; none for an absent one or one
// of another type.
std::optional<LONG> IntIn(const CAttrSet* set, DWORD id);

// A rule hook's decision: `value` into the result, answering 1 (decided).
inline int Decide(int* result, int value) {
  *result = value;
  return 1;
}

// The targets of the set into the (non-owning) local set; false for no set or a missing target.
bool Gather(CAttrSet* set, std::span<const DWORD> targets, CAttrSet& local);
// One value per target (kAnyValue leaves one) when every target is in the set; nothing otherwise. Always 1,
// as a device converter answers.
int Correct(CAttrSet* set, std::span<const DWORD> targets, std::span<const Arg> values);

// The targets gathered once (false when one is missing); each Write assigns one value per target, kAnyValue
// leaving one, with AssignAttributeValues' answer.
// Where a device converter tests the option gate it runs under: before it looks its targets up, or once they
// are all found.
enum class GateAt : bool { BeforeTheTargets, AfterTheTargets };

class Targets {
 public:
  Targets(CAttrSet* set, std::span<const DWORD> ids) : complete_(GatherTargets(set, ids, local_)) {}
  // The same under a gate asked where `at` says: false when the gate fails or a target is missing; the gate is
  // not asked after a missing target, nor a target looked up after a failed gate.
  template <class Gate>
  Targets(CAttrSet* set, std::span<const DWORD> ids, GateAt at, Gate gate) {
    if (at == GateAt::BeforeTheTargets && !gate()) return;
    if (!GatherTargets(set, ids, local_)) return;
    complete_ = at == GateAt::BeforeTheTargets || gate();
  }
  explicit operator bool() const { return complete_; }
  int Write(std::span<const Arg> values) { return AssignAttributeValues(&local_, values); }
  int Write(std::initializer_list<Arg> values) { return Write(std::span<const Arg>(values.begin(), values.size())); }
  // Writes only the targets named by their place in the list, the others left; AssignAttributeValues' answer.
  int WriteAt(std::initializer_list<std::pair<size_t, LONG>> writes);

 private:
  CAttrSet local_{false};
  bool complete_ = false;
};

}  // namespace value_tests
