// The hand-written converters of CQvDdmOrbaldi2_PL2: the long paper size with mixed sizes and the
// device-option corrections.
#include "platform/win/winbase.h"
#include "settingslib/models/orbaldi2/orbaldi2pl2_print.h"
#include "settingslib/rules/value_kit.h"

namespace orbaldi2::pl2 {

using value_tests::Correct;
using value_tests::Is;
using value_tests::IsAny;

namespace {

bool IsLong(const CAttrSet* set, DWORD id) { return IsAny(set, id, {427, 428, 429}); }

}  // namespace

int DEVAC_LongPaperSupport::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 327};
  Arg values[] = {kAnyValue, kAnyValue, kAnyValue};
  if (Is(set, 9502, 0)) {
    if (IsLong(set, 8)) values[0] = 9, values[2] = 8;
    if (IsLong(set, 262)) values[1] = words::kSameAsPaperSize;
  } else if (Is(set, 9502, 1) && !Is(set, 807, 0)) {
    // The paper keeps its long size.
    if (IsLong(set, 262)) values[1] = words::kSameAsPaperSize;
  }
  return Correct(set, kTargets, values);
}

int DEVAC_FinisherA::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {262, 388};
  if (!Is(set, 807, 10)) return 1;
  const Arg values[] = {IsAny(set, 262, {261, 260}) ? Arg(words::kSameAsPaperSize) : Arg(kAnyValue),
                        IsAny(set, 388, {84, 85}) ? Arg(0) : Arg(kAnyValue)};
  return Correct(set, kTargets, values);
}

}  // namespace orbaldi2::pl2
