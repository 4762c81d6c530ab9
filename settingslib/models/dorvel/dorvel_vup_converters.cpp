// The device-option converters of CQvDdmDorvelVup.
#include "settingslib/models/dorvel/dorvel_vup_print.h"
#include "settingslib/models/frelsk/frelsk_rules.h"
#include "settingslib/rules/value_kit.h"

namespace dorvel::vup {

using value_tests::GateAt;
using value_tests::Is;
using value_tests::Targets;

// Both look their targets up first, then test in their steps' order, each step writing on its own.
int DEVAC_ROMVERSION::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4097, 4112, 963};
  Targets targets(set, kTargets);
  if (!targets) return 1;
  if (AttrValueIn(set, 1029, kNoFoldingRomList) && !Is(set, 320, 11) && Is(set, 4097, 5))
    targets.Write({0, 0, kAnyValue});
  if (!Is(set, 1029, 5)) targets.Write({kAnyValue, kAnyValue, 0});
  return 1;
}

int DEVAC_RestrictColorMode::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {270, 293};
  Targets targets(set, kTargets, GateAt::AfterTheTargets, [set] { return Is(set, 1106, 1); });
  if (targets) targets.Write({1, 2});
  return 1;
}

}  // namespace dorvel::vup
