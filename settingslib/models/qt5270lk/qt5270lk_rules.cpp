// The hooks of CQvDdmQT5270LK's rules and its device-option converters.
#include "settingslib/models/qt5270lk/qt5270lk_rules.h"

#include <optional>

#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace qt5270lk {

int ThickPaperForSmallSizes(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kThickOnly[] = {43, 82, 278, 279, 269, 30, 28, 37, 20, 27};
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const LONG type = GetAttrInt(&set, GetAttrInt(&set, 265) == 4 ? 388 : 4102);
  *result = !Among(size, kThickOnly) || type == 1 || type == 2 ? A : P;
  return 1;
}

bool StampNamed(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 297) > 0; }

bool NoDocumentName(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 347) <= 0; }

// The device-option converters gather their targets first (nothing changes, answer 1, when one is missing),
// then test the options and values with AttrValueIn and write one value per gathered target.
int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262};
  static constexpr LONG kWide[] = {282, 283, kListEnd};
  static constexpr LONG kNarrow[] = {257, 258, kListEnd};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local)) return 1;
  // The variant read once for the sizes it lacks.
  const std::optional<LONG> variant = value_tests::IntIn(set, 806);
  std::span<const LONG> lacking;
  if (variant == 0)
    lacking = kWide;
  else if (variant == 1)
    lacking = kNarrow;
  else
    return 1;
  // The paper size first, then the output size, each written on its own; nothing to take away writes nothing.
  if (AttrValueIn(set, 8, lacking)) {
    const Arg paper[] = {9, X};
    AssignAttributeValues(&local, paper);
  }
  if (AttrValueIn(set, 262, lacking)) {
    const Arg output[] = {X, 267};
    AssignAttributeValues(&local, output);
  }
  return 1;
}

int DEVAC_EXIT2::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444};
  static constexpr LONG kAbsent[] = {0, kListEnd};
  static constexpr LONG kCenterUpper[] = {25, kListEnd};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local)) return 1;
  if (!AttrValueIn(set, 798, kAbsent) || !AttrValueIn(set, 266, kCenterUpper)) return 1;
  const Arg values[] = {1, 0};
  AssignAttributeValues(&local, values);
  return 1;
}

}  // namespace qt5270lk
