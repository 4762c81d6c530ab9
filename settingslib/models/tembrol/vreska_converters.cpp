// The hand-written converters of CQvDdmVreska and CQvDdmPrazel: the paper size with mixed sizes and the
// device-option corrections.
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/models/tembrol/vreska_print.h"
#include "settingslib/rules/value_kit.h"

namespace tembrol::vreska {
namespace {

using value_tests::Is;

}  // namespace

namespace {

// False when the set lacks one of the targets of the choice that answers `keywordId`.
bool ChoiceTargetsPresent(const ChoiceSpec& spec, LONG keywordId, const CAttrSet* set) {
  if (!set) return true;
  for (const ConverterChoice& c : spec.choices) {
    if (c.table->keywordId != keywordId) continue;
    for (DWORD id : c.table->targets)
      if (GetAttrType(set, id) == 0) return false;
    return true;
  }
  return true;
}

}  // namespace

int AC_PaperSize::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (!ChoiceTargetsPresent(kPaperSizeChoice, keywordId, set)) return CAttrConverter::Convert(keywordId, value, set);
  return CMixedSizePaperConverter::Convert(keywordId, value, set);
}

int CMixedSizePaperConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  ClearRotationForMixedSizes(keywordId, set, kPaperSizeT);
  return CChoiceConverter::Convert(keywordId, value, set);
}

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
