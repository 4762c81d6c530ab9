// The hand-written converters of CQvDdmVreska and CQvDdmPrazel: the device-option corrections.
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/models/tembrol/vreska_print.h"
#include "settingslib/rules/value_kit.h"

namespace tembrol::vreska {
namespace {

using value_tests::GateAt;
using value_tests::Is;

}  // namespace

int DEVAC_SIDETRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  value_tests::Targets targets(set, kTargets, GateAt::AfterTheTargets,
                               [set] { return Is(set, 780, 0) && Is(set, 266, 15); });
  if (targets) targets.Write({0, 1});
  return 1;
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 794};
  value_tests::Targets targets(set, kTargets, GateAt::AfterTheTargets, [set] { return Is(set, 771, 0); });
  if (targets)
    targets.Write({Is(set, 334, 0) ? Arg(kAnyValue) : Arg(0), Is(set, 794, 1) ? Arg(0) : Arg(kAnyValue)});
  return 1;
}

}  // namespace tembrol::vreska

namespace tembrol::prazel {

}  // namespace tembrol::prazel
