// The hand-written converters of the Frelsk classes: staple and punch positions, and the output destination of
// the later generation.
#include <span>
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/models/frelsk/frelskpl2_print.h"

namespace frelsk {

using finishing::ChoosePositionOnSheet;
using finishing::NamedForms;
using finishing::PositionChoice;

// The targets are looked up first, then the finisher and the sheet are asked, then the word is compared.
int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 7};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return 0;
  auto write = [&](std::span<const Arg> v) { return set ? AssignAttributeValues(&local, v) : 1; };
  const bool finisher = AttrValueIn(set, 773, kOne);
  const PositionChoice p = ChoosePositionOnSheet(value, finishing::kStaplePositions, set);
  if (lstrcmpiA(value, "None") == 0) {
    const Arg v[] = {0, 0, kAnyValue};
    return write(v);
  }
  if (!finisher || !p.matched) return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {p.number, p.code, p.orientation};
  return write(v);
}

}  // namespace frelsk

namespace frelsk::pl2 {

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  static constexpr LONG kSaddle[] = {11, kListEnd};
  static constexpr LONG kFolio[] = {4, kListEnd};
  static constexpr LONG kBooklet[] = {2, kListEnd};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg destination, Arg bin) {
    const Arg v[] = {destination, bin};
    return WriteTargets(set, kTargets, v);
  };
  if (lstrcmpiA(value, "NotSpecified") == 0) {
    const bool stapling = !AttrValueIn(set, 320, kZero);
    LONG bin = 1;
    if (AttrValueIn(set, 807, kOne)) {
      const bool byJob = !AttrValueIn(set, 770, kOne) && AttrValueIn(set, 331, kOne);
      bin = stapling || byJob ? 12 : 1;
    } else if (AttrValueIn(set, 807, kThree)) {
      const bool booklet = AttrValueIn(set, 320, kSaddle) || AttrValueIn(set, 4097, kFolio) ||
                           (AttrValueIn(set, 496, kOne) && AttrValueIn(set, 321, kBooklet));
      bin = AttrValueIn(set, 794, kOne) && booklet ? 21 : (stapling ? 12 : 23);
    }
    return write(0, bin);
  }
  if (lstrcmpiA(value, "HighCapacityStacker") == 0 && AttrValueIn(set, 807, kOneOrThree)) return write(1, 12);
  if (lstrcmpiA(value, "FaceUpTray") == 0 && AttrValueIn(set, 780, kOne)) return write(2, 15);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 342, 7};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg position, Arg code, Arg mixed, Arg orientation) {
    const Arg v[] = {position, code, mixed, orientation};
    return WriteTargets(set, kTargets, v);
  };
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, 0, kAnyValue);
  if (AttrValueIn(set, 807, kOneOrThree)) {
    if (const PositionChoice p = ChoosePositionOnSheet(value, finishing::kStaplePositions, set); p.matched)
      return write(p.number, p.code, 0, p.orientation);
    if (lstrcmpiA(value, "MixSize") == 0) return write(9, 1542, 1, kAnyValue);
    if (lstrcmpiA(value, "MixSize2") == 0) return write(10, 1799, 1, kAnyValue);
  }
  if (lstrcmpiA(value, "SaddleStich") == 0 && AttrValueIn(set, 794, kOne)) return write(11, 2056, 0, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {341, 344, 343, 7};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg position, Arg code, Arg mixed, Arg orientation) {
    const Arg v[] = {position, code, mixed, orientation};
    return WriteTargets(set, kTargets, v);
  };
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, 0, kAnyValue);
  if (AttrValueIn(set, 807, kThree)) {
    // The LAND form takes the PORT form's code.
    const PositionChoice p = ChoosePositionOnSheet(value, finishing::kPunchPositions, set, NamedForms::PortraitCode);
    if (p.matched) return write(p.number, p.code, 0, p.orientation);
    if (lstrcmpiA(value, "MixSize") == 0) return write(5, 1542, 1, kAnyValue);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace frelsk::pl2
