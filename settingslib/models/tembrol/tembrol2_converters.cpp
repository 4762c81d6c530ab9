// The hand-written converters of CQvDdmTembrol2: the colour mode and the device-option corrections.
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/models/tembrol/tembrol2_print.h"
#include "settingslib/rules/value_kit.h"

namespace tembrol::print2 {
namespace {

using value_tests::Is;

}  // namespace

LONG AC_OutputSelection::Bin(CAttrSet* set) { return FinisherKindStepsBin(set, kOutputBinSteps); }

int AC_SPL_SetColorMode::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {270, 968};
  const auto refuse = [&] { return CAttrConverter::Convert(keywordId, value, set); };
  if (keywordId != 1076 || !value) return refuse();
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return 0;
  // Colour allowed (1106 = 0), dual colour available (9490 = 1), the hue (8240) from 0 to 5.
  bool colour = false, dual = false;
  LONG hue = -1;
  const auto ask = [&] {
    colour = Is(set, 1106, 0);
    dual = Is(set, 9490, 1);
    hue = GetAttrInt(set, 8240);
  };
  if (conditionsFirst_) ask();
  const auto write = [&](Arg mode, Arg barcode) {
    if (!set) return 1;
    const Arg v[] = {mode, barcode};
    return AssignAttributeValues(&local, v);
  };
  if (lstrcmpiA(value, "Auto") == 0) {
    if (!conditionsFirst_) colour = Is(set, 1106, 0);
    return colour ? write(0, kAnyValue) : refuse();
  }
  if (lstrcmpiA(value, "DualColor") == 0) {
    if (!conditionsFirst_) {
      colour = Is(set, 1106, 0);
      dual = colour && Is(set, 9490, 1);
      if (dual) hue = GetAttrInt(set, 8240);
    }
    return colour && dual && hue >= 0 && hue <= 5 ? write(4 + hue, 0) : refuse();
  }
  if (lstrcmpiA(value, "BlackAndWhite") == 0) return write(1, kAnyValue);
  return refuse();
}

int DEVAC_SIDETRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  value_tests::Targets targets(set, kTargets, value_tests::GateAt::AfterTheTargets,
                               [set] { return Is(set, 780, 0) && Is(set, 266, 15); });
  if (targets) targets.Write({0, 1});
  return 1;
}

}  // namespace tembrol::print2
