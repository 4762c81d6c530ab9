// The rule decisions of CQvDdmOrbaldi2_PL2.
#include "settingslib/models/orbaldi2/orbaldi2pl2_rules.h"

#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"

namespace orbaldi2::pl2 {

using value_tests::OneOf;

int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(&set);
  // Sizes other than 427, 428 and 429 leave here with the base rule's own result and return value.
  if (!OneOf(size, kLongSizes)) return orbaldi2::PaperSizeToPaperType(owner, set, result);
  // The tray picks the attribute: size 428 from "Tray5" with 388 at 2 gives A, with 388 at 3 gives
  // P, whatever 4102 holds.
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  *result = OneOf(type, {1, 2, 8}) ? A : P;
  return 1;
}

// An absent finisher counts as one.
bool WithFinisher(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 807) != 0; }

}  // namespace orbaldi2::pl2
