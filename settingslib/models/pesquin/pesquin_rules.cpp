// The hooks of the CQvDdmPesquin rules.
#include "settingslib/models/pesquin/pesquin_rules.h"

#include <initializer_list>
#include <utility>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace pesquin {

int PaperTypeForSize(CAttrSet& set, std::span<const ThickPaperSize> sizes) {
  static constexpr LONG kOhpSizes[] = {1, 3, 8, 9, 12};
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const LONG type = GetAttrInt(&set, 388);
  int result = A;
  for (const ThickPaperSize& s : sizes)
    if (s.size == size) result = Among(type, s.types) ? A : P;
  // Type 3 is judged last and replaces whatever the table gave: with type 3, size 1 ends as A,
  // while size 43 ends as P.
  if (type == 3) result = Among(size, kOhpSizes) ? A : P;
  return result;
}

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kThickTypes[] = {1, 2, 7, 8};
  static constexpr ThickPaperSize kSizes[] = {{43, kThickTypes}, {73, kThickTypes}};
  *result = PaperTypeForSize(set, kSizes);
  return 1;
}

int ApplicationTwo(CMemberLists& owner, CAttrSet&, int* result) {
  // Returning 0 leaves *result unset, so the rule's row groups still decide.
  if (OwnerApplicationValue(owner) != 2) return 0;
  *result = A;
  return 1;
}

// An empty name counts as not given.
bool UserNameGiven(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1033) > 0; }

namespace {

using rule_hooks::RowHolds;

}  // namespace

int OhpPaperType(CMemberLists&, CAttrSet& set, int* result) {
  // The row expects the very type just read, so once type 3 is ruled out the tray and item 481
  // decide: type 0 from tray 5 with 481 at 1 gives P.
  const LONG type = GetAttrInt(&set, 388);
  *result = type != 3 && RowHolds(set, {{265, words::kTray5}, {388, type}, {481, 1}}) ? P : A;
  return 1;
}

}  // namespace pesquin
