// The hand-written converters of CQvDdmOrbaldi2 and CQvDdmOrbaldi2_QK47: paper size with mixed sizes and the
// device-option corrections.
#include "platform/win/winbase.h"
#include "settingslib/models/orbaldi2/orbaldi2_print.h"
#include "settingslib/rules/value_kit.h"

namespace orbaldi2 {

using value_tests::Correct;
using value_tests::Is;
using value_tests::IsAny;
using value_tests::OneOf;

int DEVAC_AFinisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 327, 388};
  static constexpr LONG kCardsAndEnvelopes[] = {43, 82, 278, 279, 73, 420, 71, 419, 269,
                                                74, 31, 271, 272, 30, 28,  20, 27, 37};
  if (!set || !Is(set, 807, 10) || !Is(set, 444, 0)) return 1;
  Arg values[] = {kAnyValue, kAnyValue, kAnyValue, kAnyValue};
  bool superThick3 = IsAny(set, 388, {84, 85});
  // Each step sees what the one before it left.
  if (superThick3 && OneOf(GetAttrInt(set, 8), kCardsAndEnvelopes)) {
    values[0] = 9, values[2] = 8, values[3] = 0;
    superThick3 = false;
  }
  if (superThick3 && OneOf(GetAttrInt(set, 262), kCardsAndEnvelopes)) values[1] = words::kSameAsPaperSize;
  if (superThick3) values[3] = 0;
  return Correct(set, kTargets, values);
}

}  // namespace orbaldi2
