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
  Arg values[] = {kAnyValue, kAnyValue, kAnyValue, kAnyValue};
  // Each step sees what the one before it left: once the paper type is made plain, no later step applies.
  bool plain = false;
  if (OneOf(GetAttrInt(set, 8), kCardsAndEnvelopes) && IsAny(set, 388, {84, 85})) {
    values[0] = 9, values[2] = 8, values[3] = 0;
    plain = true;
  }
  if (!plain && OneOf(GetAttrInt(set, 262), kCardsAndEnvelopes) && IsAny(set, 388, {84, 85})) {
    values[1] = words::kSameAsPaperSize, values[3] = 0;
    plain = true;
  }
  if (!plain && IsAny(set, 388, {84, 85})) values[3] = 0;
  targets.Write(values);
  return 1;
}

}  // namespace orbaldi2
