// The device-option converters of CQvDdmQuintarPL.
#include "settingslib/models/quintar/quintarpl_device.h"

#include <initializer_list>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace quintarpl {

namespace {

using value_tests::Is;
using value_tests::IsAny;
using value_tests::Targets;

}  // namespace

int DEVAC_OptionHCFSelect_Kurumi::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8270, 8272};
  Targets t(set, kTargets);
  if (!t) return 1;
  // The feeder type is read once; an absent one (-1) restricts nothing.
  const LONG feeder = GetAttrInt(set, 810);
  // Types 0 and 2 lose trays 273, 275 and 276, type 3 keeps 273, and type 4 keeps 275 and 276.
  // Type and tray are tested apart, so one can fall back without the other.
  if (feeder == 0 || feeder == 2) {
    if (IsAny(set, 8270, {2, 24, 29, 61, 62, 64, 65, 66, 67, 107, 109, 110, 111})) t.Write({48, kAnyValue});
    if (IsAny(set, 8272, {273, 275, 276})) t.Write({kAnyValue, 7});
  } else if (feeder == 3) {
    if (IsAny(set, 8272, {275, 276})) t.Write({kAnyValue, 7});
  } else if (feeder == 4) {
    if (Is(set, 8272, 273)) t.Write({kAnyValue, 7});
  }
  return 1;
}

int DEVAC_PerfectBinder::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8246, 266};
  Targets t(set, kTargets);
  // Nothing is written unless binding is on, so an output tray chosen without binding stays. With
  // 807 = 0 the pair is {0, 28}, otherwise {0, 23}.
  if (t && Is(set, 9501, 0) && Is(set, 8246, 1)) t.Write({0, Is(set, 807, 0) ? 28 : 23});
  return 1;
}

}  // namespace quintarpl
