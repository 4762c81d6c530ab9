// The hand-written converters of the Frelsk classes: staple and punch positions, and the output destination of
// the later generation.
#include <span>
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/models/frelsk/frelskpl2_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace frelsk {

using finishing::ChoosePositionAsItNeeds;
using finishing::ChoosePositionOnSheet;
using finishing::NamedForms;
using finishing::PositionChoice;

// The targets are looked up first, then the finisher and the sheet (the orientation, then the pages per sheet) are
// asked, then the word is compared.
int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 7};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return 0;
  auto write = [&](std::span<const Arg> v) { return set ? AssignAttributeValues(&local, v) : 1; };
  const bool finisher = AttrValueIn(set, 773, kOne);
  // The code table by the orientation, then the pages per sheet.
  const PositionChoice p = ChoosePositionOnSheet(value, finishing::kStaplePositions, set, NamedForms::OwnCode,
                                                 finishing::SheetReads::OrientationFirst);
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

using value_tests::Is;

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg destination, Arg bin) {
    const Arg v[] = {destination, bin};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "NotSpecified") == 0) {
    // The bin by the finisher's table, row by row.
    LONG bin = 1;
    if (Is(set, 807, 1)) {
      if (Is(set, 770, 1))
        bin = Is(set, 320, 0) ? 1 : 12;
      else
        bin = Is(set, 320, 0) && !Is(set, 331, 1) ? 1 : 12;
    } else if (Is(set, 807, 3)) {
      const bool booklet =
          Is(set, 794, 1) && (Is(set, 320, 11) || Is(set, 4097, 4) || (Is(set, 496, 1) && Is(set, 321, 2)));
      bin = booklet ? 21 : (Is(set, 320, 0) ? 23 : 12);
    }
    return write(0, bin);
  }
  if (lstrcmpiA(value, "HighCapacityStacker") == 0 && AttrValueIn(set, 807, kOneOrThree)) return write(1, 12);
  if (lstrcmpiA(value, "FaceUpTray") == 0 && AttrValueIn(set, 780, kOne)) return write(2, 15);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_OutBin::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444};
  if (keywordId != 1001 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg bin, Arg selection) {
    const Arg v[] = {bin, selection};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  auto is = [&](const char* word) { return lstrcmpiA(value, word) == 0; };
  // The words in their order, each asking its own options (without a set none holds).
  if (is("Finisher") && AttrValueIn(set, 807, kOne)) return write(12, kAnyValue);
  if (is("MainTray") && AttrValueIn(set, 807, kThree)) return write(23, kAnyValue);
  if (is("Finisher") && AttrValueIn(set, 807, kThree)) return write(12, kAnyValue);
  if (is("BookletTray") && AttrValueIn(set, 807, kThree) && AttrValueIn(set, 794, kOne)) return write(21, kAnyValue);
  if (is("MainTray") && !AttrValueIn(set, 807, kThree)) return write(1, kAnyValue);
  if (is("SideJun") && AttrValueIn(set, 780, kOne)) return write(15, 2);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 342, 7};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg position, Arg code, Arg mixed, Arg orientation) {
    const Arg v[] = {position, code, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, 0, kAnyValue);
  // The finisher is asked for the words it decides, when one is given.
  const bool position = ChoosePositionAsItNeeds(value, finishing::kStaplePositions, nullptr).matched;
  const bool mixed = lstrcmpiA(value, "MixSize") == 0 || lstrcmpiA(value, "MixSize2") == 0;
  if ((position || mixed) && AttrValueIn(set, 807, kOneOrThree)) {
    if (const PositionChoice p = ChoosePositionAsItNeeds(value, finishing::kStaplePositions, set); p.matched)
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
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg position, Arg code, Arg mixed, Arg orientation) {
    const Arg v[] = {position, code, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, 0, kAnyValue);
  // The finisher is asked for the words it decides, when one is given.
  const bool position = ChoosePositionAsItNeeds(value, finishing::kPunchPositions, nullptr,
                                                finishing::SheetReads::PagesFirst, NamedForms::PortraitCode)
                            .matched;
  if ((position || lstrcmpiA(value, "MixSize") == 0) && AttrValueIn(set, 807, kThree)) {
    // The LAND form takes the PORT form's code.
    const PositionChoice p = ChoosePositionAsItNeeds(value, finishing::kPunchPositions, set,
                                                     finishing::SheetReads::PagesFirst, NamedForms::PortraitCode);
    if (p.matched) return write(p.number, p.code, 0, p.orientation);
    if (lstrcmpiA(value, "MixSize") == 0) return write(5, 1542, 1, kAnyValue);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace frelsk::pl2
