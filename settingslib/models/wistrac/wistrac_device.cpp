// The device-option converters of CQvDdmWistrac.
#include "settingslib/models/wistrac/wistrac_device.h"

#include <array>
#include <optional>

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace wistrac {
namespace {

using value_tests::Is;

// The main tray, no output selection and no offset stacking.
constexpr DWORD kMainTrayT[] = {444, 266, 331};
// Values stand in the order of kMainTrayT: 444 gets 0, 266 gets 1 and 331 gets 0.
constexpr Arg kMainTray[] = {0, 1, 0};

}  // namespace

// The first need whose tray value matches decides and later ones are not tried; a tray value that
// no need names is not lacking. With `trayId` at 2 and 801 at 2, the need {2, 801, 1, false}
// matches: 801 is not 1, so Is gives false, which equals `lacking`, and the answer is true.
bool TrayLacking(const CAttrSet* set, DWORD trayId, std::span<const TrayNeed> needs, TrayRead read) {
  if (read == TrayRead::Once) {
    const std::optional<LONG> tray = value_tests::IntIn(set, trayId);
    for (const TrayNeed& n : needs)
      if (tray == n.tray) return Is(set, n.optionId, n.option) == n.lacking;
    return false;
  }
  for (const TrayNeed& n : needs)
    if (Is(set, trayId, n.tray)) return Is(set, n.optionId, n.option) == n.lacking;
  return false;
}

// Returns 1 on every path, so the result does not tell whether the fallback was written.
int CTrayFallback::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  if (spec_.whenId != 0 && !AttrValueIn(set, spec_.whenId, spec_.when)) return 1;
  if (!TrayLacking(set, spec_.trayId, needs_, read_)) return 1;
  const DWORD targets[] = {spec_.trayId};
  const Arg values[] = {spec_.fallback};
  WriteTargets(set, targets, values);
  return 1;
}

int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  // With duplex already at 1 the method ends here, so a booklet is not touched either.
  if (!Is(set, 775, 0) || Is(set, 16, 1)) return 1;
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  t.Write({1, kAnyValue});
  if (Is(set, 321, 2)) t.Write({kAnyValue, 0});
  return 1;
}

int DEVAC_RearTray::Convert(LONG, const char*, CAttrSet* set) {
  if (Is(set, 796, 0) && Is(set, 444, 2)) WriteTargets(set, kMainTrayT, kMainTray);
  return 1;
}

int DEVAC_HddToOffset::Convert(LONG, const char*, CAttrSet* set) {
  if (Is(set, 771, 0) && Is(set, 444, 0) && Is(set, 770, 1) && Is(set, 331, 2) && Is(set, 18, 1))
    WriteTargets(set, kMainTrayT, kMainTray);
  return 1;
}

}  // namespace wistrac
