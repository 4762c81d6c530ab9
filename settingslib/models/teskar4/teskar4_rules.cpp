// The rule decisions of CQvDdmTeskar4.
#include "settingslib/models/teskar4/teskar4_rules.h"

#include <initializer_list>

#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/output_size_kit.h"

namespace teskar4 {
namespace {

using value_tests::OneOf;

}  // namespace

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  const bool thickOnly = OneOf(size, {20, 27, 28, 30, 37, 43, 82, 269, 278, 279});
  *result = !thickOnly || OneOf(type, {1, 2}) ? A : P;
  return 1;
}

bool PaperFromOhpTray(CMemberLists&, CAttrSet& set) {
  const LONG source = GetAttrInt(&set, 265);
  return source != words::kAutoTray && source == GetAttrInt(&set, 389);
}

}  // namespace teskar4
