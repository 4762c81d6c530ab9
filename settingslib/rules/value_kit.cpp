// The shared value tests and target writes.
#include "settingslib/rules/value_kit.h"

namespace value_tests {

bool Is(const CAttrSet* set, DWORD id, LONG value) {
  return GetAttrType(set, id) == kAttrInt && GetAttrInt(set, id) == value;
}

bool IsAny(const CAttrSet* set, DWORD id, std::initializer_list<LONG> values) {
  return GetAttrType(set, id) == kAttrInt && OneOf(GetAttrInt(set, id), values);
}

bool IsAny(const CAttrSet* set, DWORD id, std::span<const LONG> values) {
  return GetAttrType(set, id) == kAttrInt && OneOf(GetAttrInt(set, id), values);
}

bool Gather(CAttrSet* set, std::span<const DWORD> targets, CAttrSet& local) {
  return set && GatherTargets(set, targets, local);
}

int Correct(CAttrSet* set, std::span<const DWORD> targets, std::span<const Arg> values) {
  CAttrSet local(false);
  if (Gather(set, targets, local)) AssignAttributeValues(&local, values);
  return 1;
}

}  // namespace value_tests
