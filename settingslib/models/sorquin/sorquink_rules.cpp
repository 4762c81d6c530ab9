// The rule pre-check and the device-option converters of CQvDdmSorquinK.
#include "settingslib/models/sorquin/sorquink_rules.h"

#include <algorithm>

namespace sorquink {

using value_tests::Decide;
using value_tests::Is;
using value_tests::IsAny;
using value_tests::OneOf;

int WithoutMixedFinishing(CMemberLists&, CAttrSet& set, int* result) {
  const bool mixed = OneOf(GetAttrInt(&set, 320), {9, 10}) || GetAttrInt(&set, 341) == 5 ||
                     GetAttrInt(&set, 4097) == 6;
  return mixed ? 0 : Decide(result, A);
}

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!Is(set, 793, 0)) return 1;
  static constexpr DWORD kTargets[] = {266, 4097, 497};
  value_tests::Targets targets(set, kTargets);
  if (!targets) return 1;
  // Each step asks the finisher kind, then the folding kind as it then stands.
  auto needsTray = [set] { return IsAny(set, 4097, {1, 6, 2, 3}); };
  if (Is(set, 807, 3) && needsTray()) {
    const Arg values[] = {23, 0, 0};
    targets.Write(values);
  }
  if (Is(set, 807, 4) && needsTray()) {
    const Arg values[] = {1, 0, 0};
    targets.Write(values);
  }
  return 1;
}

}  // namespace sorquink
