// The hand-written converters of CQvDdmOrbaldi2_PL2: the long paper size with mixed sizes and the
// device-option corrections.
#include "platform/win/winbase.h"
#include "settingslib/models/orbaldi2/orbaldi2pl2_print.h"
#include "settingslib/rules/value_kit.h"

namespace orbaldi2::pl2 {

using value_tests::Is;
using value_tests::IsAny;
using value_tests::Targets;

namespace {

bool IsLong(const CAttrSet* set, DWORD id) { return IsAny(set, id, {427, 428, 429}); }

}  // namespace

// The device corrections look their targets up first, then test, and write each change through them.
int DEVAC_LongPaperSupport::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 327};
  constexpr Arg _ = kAnyValue;
  Targets targets(set, kTargets);
  if (!targets) return 1;
  if (Is(set, 9502, 0)) {
    if (IsLong(set, 8)) targets.Write({9, _, 8});
    if (IsLong(set, 262)) targets.Write({_, words::kSameAsPaperSize, _});
  }
  // The option asked again: the paper keeps its long size.
  if (Is(set, 9502, 1) && !Is(set, 807, 0) && IsLong(set, 262)) targets.Write({_, words::kSameAsPaperSize, _});
  return 1;
}

int DEVAC_FinisherA::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {262, 388};
  Targets targets(set, kTargets);
  if (!targets || !Is(set, 807, 10)) return 1;
  if (IsAny(set, 262, {261, 260})) targets.Write({words::kSameAsPaperSize, kAnyValue});
  if (IsAny(set, 388, {84, 85})) targets.Write({kAnyValue, 0});
  return 1;
}

}  // namespace orbaldi2::pl2
