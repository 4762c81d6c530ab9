// The hand-written converters of CQvDdmTeskar4: the paper size with mixed sizes and the device-option
// corrections.
#include "settingslib/models/teskar4/teskar4_print.h"
#include "settingslib/rules/value_kit.h"

namespace teskar4 {
namespace {

using value_tests::Is;

}  // namespace

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 794};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local) || !Is(set, 771, 0)) return 1;
  if (!Is(set, 334, 0)) {
    const Arg noStoredJob[] = {0, kAnyValue};
    AssignAttributeValues(&local, noStoredJob);
  }
  if (Is(set, 794, 1)) {
    const Arg noBookletTray[] = {kAnyValue, 0};
    AssignAttributeValues(&local, noBookletTray);
  }
  return 1;
}

}  // namespace teskar4
