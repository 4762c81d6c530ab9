// The shared value tests and target writes.
#include "settingslib/rules/value_kit.h"

#include <vector>

namespace value_tests {

namespace {
// One read of the attribute: its integer, or false for an absent one or one of another type.
bool IntOf(const CAttrSet* set, DWORD id, LONG* value) {
  CAttrValue* v = FindAttr(set, id);
  if (!v || v->GetType() != kAttrInt) return false;
  *value = static_cast<CAttrIntValue*>(v)->GetValue();
  return true;
}
}  // namespace

std::optional<LONG> IntIn(const CAttrSet* set, DWORD id) {
  LONG v = 0;
  if (!IntOf(set, id, &v)) return std::nullopt;
  return v;
}

bool Is(const CAttrSet* set, DWORD id, LONG value) {
  LONG v = 0;
  return IntOf(set, id, &v) && v == value;
}

bool IsAny(const CAttrSet* set, DWORD id, std::initializer_list<LONG> values) {
  LONG v = 0;
  return IntOf(set, id, &v) && OneOf(v, values);
}

bool IsAny(const CAttrSet* set, DWORD id, std::span<const LONG> values) {
  LONG v = 0;
  return IntOf(set, id, &v) && OneOf(v, values);
}

bool Gather(CAttrSet* set, std::span<const DWORD> targets, CAttrSet& local) {
  return set && GatherTargets(set, targets, local);
}

int Correct(CAttrSet* set, std::span<const DWORD> targets, std::span<const Arg> values) {
  CAttrSet local(false);
  if (Gather(set, targets, local)) AssignAttributeValues(&local, values);
  return 1;
}

int Targets::WriteAt(std::initializer_list<std::pair<size_t, LONG>> writes) {
  std::vector<Arg> values(local_.size(), Arg(kAnyValue));
  for (auto [at, value] : writes)
    if (at < values.size()) values[at] = value;
  return Write(values);
}

}  // namespace value_tests
