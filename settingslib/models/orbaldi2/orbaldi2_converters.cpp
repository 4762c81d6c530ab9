// The hand-written converters of CQvDdmOrbaldi2 and CQvDdmOrbaldi2_QK47: paper size with mixed sizes and the
// device-option corrections.
#include "platform/win/winbase.h"
#include "settingslib/models/orbaldi2/orbaldi2_print.h"
#include "settingslib/rules/value_kit.h"

namespace orbaldi2 {

using value_tests::Is;
using value_tests::IsAny;
using value_tests::OneOf;

int DEVAC_AFinisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 327, 388};
  static constexpr LONG kCardsAndEnvelopes[] = {43, 82, 278, 279, 73, 420, 71, 419, 269,
                                                74, 31, 271, 272, 30, 28,  20, 27, 37};
  if (!set || !Is(set, 807, 10) || !Is(set, 444, 0)) return 1;
  // The targets are looked up before any of them is read.
  value_tests::Targets targets(set, kTargets);
  if (!targets) return 1;
  // Each step tests the values the one before it left, its change written where it is made.
  const auto heaviest = [&] { return IsAny(set, 388, {84, 85}); };
  if (OneOf(GetAttrInt(set, 8), kCardsAndEnvelopes) && heaviest()) targets.Write({9, kAnyValue, 8, 0});
  if (OneOf(GetAttrInt(set, 262), kCardsAndEnvelopes) && heaviest())
    targets.Write({kAnyValue, words::kSameAsPaperSize, kAnyValue, 0});
  if (heaviest()) targets.Write({kAnyValue, kAnyValue, kAnyValue, 0});
  return 1;
}

}  // namespace orbaldi2
