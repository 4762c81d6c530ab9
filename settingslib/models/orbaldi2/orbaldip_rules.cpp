// The rule decisions of CQvDdmOrbaldiP.
#include "settingslib/models/orbaldi2/orbaldip_rules.h"

#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/owner_kit.h"

namespace orbaldip {

using value_tests::OneOf;

namespace {

constexpr LONG kLongSizes[] = {307, 308, 309, 310, 311, 312};

}  // namespace

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {43, 82, 278, 279, 73, 20, 37, 27, 30, 28}))
    *result = OneOf(type, {1, 7, 2, 8, 84, 85}) ? A : P;
  else if (OneOf(size, kLongSizes))
    *result = OneOf(type, {1, 7, 2, 8}) ? A : P;
  else
    *result = A;
  return 1;
}

int LongPaperWithFinisher(CMemberLists&, CAttrSet& set, int* result) {
  *result = !OneOf(EffectiveOutputSize(set), kLongSizes) || GetAttrInt(&set, 807) == 0 ? A : P;
  return 1;
}

bool BookletTrayRequired(CMemberLists& owner, CAttrSet&) {
  return OwnerObject(owner) && !OwnerDriverIdIn(owner, {1301});
}

}  // namespace orbaldip
