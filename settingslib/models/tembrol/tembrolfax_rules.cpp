// The rule hooks and device options of the Tembrol fax line.
#include "settingslib/models/tembrol/tembrolfax_rules.h"

#include <functional>
#include <optional>

#include "settingslib/rules/value_kit.h"

namespace tembrol::fax {

int LongEdgeShorter(CMemberLists&, CAttrSet& set, int* result) {
  if (CompareAttrInts(&set, 556, 555, std::greater_equal<>())) return 0;
  *result = P;
  return 1;
}

void ResetLackingSizes(CAttrSet* set, std::span<const LONG> lacks) {
  static constexpr DWORD kTargets[] = {8, 262};
  CAttrSet local(false);
  if (lacks.empty() || !GatherTargets(set, kTargets, local)) return;
  // The paper size first, then the output size, each written on its own.
  if (AttrValueIn(set, 8, lacks)) {
    const Arg paper[] = {9, kAnyValue};
    AssignAttributeValues(&local, paper);
  }
  if (AttrValueIn(set, 262, lacks)) {
    const Arg output[] = {kAnyValue, kSameAsPaperSize};
    AssignAttributeValues(&local, output);
  }
}

namespace {

// The 8K and 16K sizes each kind lacks.
constexpr LONG kKaiWLacks[] = {282, 283, kListEnd};
constexpr LONG kKaiLacks[] = {257, 258, kListEnd};

}  // namespace

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  if (GetAttrType(set, 437) == 0) return 1;
  // The kind chooses the sizes, read once.
  const std::optional<LONG> kind = value_tests::IntIn(set, 806);
  if (kind == 0) ResetLackingSizes(set, kKaiWLacks);
  if (kind == 1) ResetLackingSizes(set, kKaiLacks);
  return 1;
}

}  // namespace tembrol::fax
