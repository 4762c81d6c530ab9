// The rule decisions of CQvDdmOrbaldi2.
#include "settingslib/models/orbaldi2/orbaldi2_rules.h"

#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"

namespace orbaldi2 {

using value_tests::OneOf;

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  // Type 26 is what separates the two lists: with size 43 it gives P, with size 73 it gives A. A
  // size in neither list gives A whatever the type.
  if (OneOf(size, kCards))
    *result = OneOf(type, {1, 7, 2, 8, 84, 85}) ? A : P;
  else if (OneOf(size, kEnvelopes))
    *result = OneOf(type, {1, 7, 2, 8, 84, 85, 26}) ? A : P;
  else
    *result = A;
  return 1;
}

}  // namespace orbaldi2
