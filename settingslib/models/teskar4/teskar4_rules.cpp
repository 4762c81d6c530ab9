// The rule decisions of CQvDdmTeskar4.
#include "settingslib/models/teskar4/teskar4_rules.h"

#include <initializer_list>
#include <utility>

#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace teskar4 {
namespace {

using value_tests::OneOf;

using rule_hooks::RowHolds;

}  // namespace

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  // The paper size is read before the output size.
  const LONG paper = GetAttrInt(&set, 8);
  const LONG output = GetAttrInt(&set, 262);
  const LONG size = output == kSameAsPaperSize ? paper : output;
  // Paper type 388 counts only when the source (265) is tray 5; any other source, automatic
  // selection included, is judged by 4102.
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  // Sizes that go only with types 1 and 2: Hagaki (43) with type 0 gives P, with type 1 gives A.
  const bool thickOnly = OneOf(size, {20, 27, 28, 30, 37, 43, 82, 269, 278, 279});
  *result = !thickOnly || OneOf(type, {1, 2}) ? A : P;
  return 1;
}

int PaperFromOhpTray(CMemberLists&, CAttrSet& set, int* result) {
  // Automatic selection gives A even if 389 holds the same value; 481 matters only once the two
  // trays match.
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  *result = source != words::kAutoTray && source == tray && RowHolds(set, {{265, source}, {389, tray}, {481, 1}}) ? P : A;
  return 1;
}

}  // namespace teskar4
