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
  if (keywordId != 1076 || !value) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg mode, Arg barcode) {
    const Arg v[] = {mode, barcode};
    return WriteTargets(set, kTargets, v);
  };
  if (lstrcmpiA(value, "BlackAndWhite") == 0) return write(1, kAnyValue);
  if (!Is(set, 1106, 0)) return CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(value, "Auto") == 0) return write(0, kAnyValue);
  const LONG hue = GetAttrInt(set, 8240);
  if (lstrcmpiA(value, "DualColor") == 0 && Is(set, 9490, 1) && Is(set, 8240, hue) && hue >= 0 && hue <= 5)
    return write(4 + hue, 0);
  return CAttrConverter::Convert(keywordId, value, set);
}

int DEVAC_SIDETRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (set && Is(set, 780, 0) && Is(set, 266, 15)) {
    const Arg values[] = {0, 1};
    WriteTargets(set, kTargets, values);
  }
  return 1;
}

}  // namespace tembrol::print2
