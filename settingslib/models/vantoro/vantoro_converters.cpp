// The hand-written converters of CQvDdmVantoro: the paper size with mixed sizes, and the staple and punch
// positions by the finisher and the turn of the sheet.
#include "platform/win/winbase.h"
#include "settingslib/models/vantoro/vantoro_print.h"
#include "settingslib/rules/finishing_kit.h"

namespace vantoro {

using finishing::ChoosePositionOnSheet;
using finishing::PositionChoice;

int AC_PaperSize::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  ClearRotationForMixedSizes(keywordId, set, kPaperSizeT);
  return CChoiceConverter::Convert(keywordId, value, set);
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {326, 342, 7, 4097};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    const Arg v[] = {position, mixed, orientation, kAnyValue};
    return WriteTargets(set, kTargets, v);
  };
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, kAnyValue);
  if (AttrValueIn(set, 807, kZero)) return CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(value, "TopLeft") == 0) return write(774, 0, kAnyValue);
  if (lstrcmpiA(value, "MixSize") == 0) return write(1542, 1, kAnyValue);
  if (lstrcmpiA(value, "MixSize2") == 0) return write(1799, 1, kAnyValue);
  if (const PositionChoice c = ChoosePositionOnSheet(value, finishing::kStaplePositions, set); c.matched)
    return write(c.code, 0, c.orientation);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {344, 343, 7};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    const Arg v[] = {position, mixed, orientation};
    return WriteTargets(set, kTargets, v);
  };
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, kAnyValue);
  if (AttrValueIn(set, 807, kZero) || AttrValueIn(set, 1058, kZero))
    return CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(value, "MixSize") == 0) return write(1542, 1, kAnyValue);
  if (const PositionChoice c = ChoosePositionOnSheet(value, finishing::kPunchPositions, set); c.matched)
    return write(c.code, 0, c.orientation);
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace vantoro
