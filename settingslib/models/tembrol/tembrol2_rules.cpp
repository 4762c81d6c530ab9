// The hand-written rule of CQvDdmTembrol2: the paper types envelopes and cards take.
#include "settingslib/models/tembrol/tembrol2_rules.h"

#include <algorithm>
#include <initializer_list>

#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"

namespace tembrol::print2 {
namespace {

using value_tests::OneOf;

}  // namespace

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 265) == 4 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  const LONG size = EffectiveOutputSize(&set);
  if (OneOf(size, {20, 27, 28, 30, 37, 71, 73, 74, 269, 419, 420}))
    *result = OneOf(type, {1, 2, 7, 8, 26}) ? A : P;
  else if (OneOf(size, {43, 82, 278, 279}))
    *result = OneOf(type, {1, 2, 7, 8, 84, 85}) ? A : P;
  else
    *result = A;
  return 1;
}

}  // namespace tembrol::print2
