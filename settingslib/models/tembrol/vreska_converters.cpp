// The hand-written converters of CQvDdmVreska and CQvDdmPrazel: the device-option corrections.
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/models/tembrol/vreska_print.h"
#include "settingslib/rules/value_kit.h"

namespace tembrol::vreska {
namespace {

using value_tests::Is;

}  // namespace

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 794};
  if (!set || !Is(set, 771, 0)) return 1;
  const Arg values[] = {Is(set, 334, 0) ? Arg(kAnyValue) : Arg(0), Is(set, 794, 1) ? Arg(0) : Arg(kAnyValue)};
  WriteTargets(set, kTargets, values);
  return 1;
}

}  // namespace tembrol::vreska

namespace tembrol::prazel {

}  // namespace tembrol::prazel
