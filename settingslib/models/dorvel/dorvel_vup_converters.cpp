// The device-option converters of CQvDdmDorvelVup.
#include "settingslib/models/dorvel/dorvel_vup_print.h"
#include "settingslib/models/frelsk/frelsk_rules.h"
#include "settingslib/rules/value_kit.h"

namespace dorvel::vup {

using value_tests::Correct;
using value_tests::Is;

int DEVAC_ROMVERSION::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4097, 4112, 963};
  if (!set) return 1;
  const bool unfold = AttrValueIn(set, 1029, kNoFoldingRomList) && !Is(set, 320, 11) && Is(set, 4097, 5);
  const bool noSwitch = !Is(set, 1029, 5);
  const Arg values[] = {unfold ? 0 : kAnyValue, unfold ? 0 : kAnyValue, noSwitch ? 0 : kAnyValue};
  return Correct(set, kTargets, values);
}

int DEVAC_RestrictColorMode::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {270, 293};
  if (!Is(set, 1106, 1)) return 1;
  const Arg values[] = {1, 2};
  return Correct(set, kTargets, values);
}

}  // namespace dorvel::vup
