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
  if (!targets) return 1;
  // The print type first, then the folding unit, each written on its own.
  if (!Is(set, 334, 0)) targets.Write({0, kAnyValue});
  if (Is(set, 794, 1)) targets.Write({kAnyValue, 0});
  return 1;
}

}  // namespace tembrol::vreska

namespace tembrol::prazel {

}  // namespace tembrol::prazel
