// The paper-type decision and the tray-module device option of CQvDdmDrovask.
#include "settingslib/models/drovask/drovask_rules.h"

#include <initializer_list>
#include <span>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"

namespace drovask {

using value_tests::OneOf;

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, 265) == 4 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {43, 82}))
    *result = OneOf(type, {1, 7, 2, 8, 84, 85, 18, 19}) ? A : P;
  else if (OneOf(size, {419, 73, 269, 74, 31, 271, 272, 28, 20, 27, 37}))
    *result = OneOf(type, {26, 86}) ? A : P;
  else
    *result = A;
  return 1;
}

int DEVAC_TrayMoculeSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 4116};
  // The trays each module setting cannot reach: "Tray2" (3), "Tray3" (2), "Tray4" (257).
  static constexpr LONG kBeyond[] = {3, 2, 257};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // Read once; an absent or non-integer setting reads -1 and resets nothing.
  const LONG module = GetAttrInt(set, 805);
  if (module < 0 || module > 2) return 1;
  const std::span<const LONG> beyond = std::span(kBeyond).subspan(static_cast<size_t>(module));
  // Target by target: each one the module cannot serve is reset on its own.
  if (OneOf(GetAttrInt(set, 265), beyond)) t.WriteAt({{0, 7}});
  if (OneOf(GetAttrInt(set, 407), beyond)) t.WriteAt({{1, 1}});
  if (OneOf(GetAttrInt(set, 408), beyond)) t.WriteAt({{2, 1}});
  if (OneOf(GetAttrInt(set, 409), beyond)) t.WriteAt({{3, 1}});
  if (OneOf(GetAttrInt(set, 4116), beyond)) t.WriteAt({{4, 0}});
  return 1;
}

}  // namespace drovask
