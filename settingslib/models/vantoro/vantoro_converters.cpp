// The hand-written converters of CQvDdmVantoro: the staple and punch positions by the finisher and the turn of
// the sheet.
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/models/vantoro/vantoro_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/finishing_kit.h"

namespace vantoro {

using finishing::ChoosePositionAsItNeeds;
using finishing::PositionChoice;
// The sheet is turned by the orientation, then the pages per sheet, read in that order as the word needs.
constexpr auto kOrientationFirst = finishing::SheetReads::OrientationFirst;

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {326, 342, 7, 4097};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    const Arg v[] = {position, mixed, orientation, kAnyValue};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // The targets are looked up once, then the finisher asked, before any word; a word is written through them.
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  const bool finisher = !AttrValueIn(set, 807, kZero);
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, kAnyValue);
  if (!finisher) return CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(value, "TopLeft") == 0) return write(774, 0, kAnyValue);
  if (lstrcmpiA(value, "MixSize") == 0) return write(1542, 1, kAnyValue);
  if (lstrcmpiA(value, "MixSize2") == 0) return write(1799, 1, kAnyValue);
  if (const PositionChoice c =
          ChoosePositionAsItNeeds(value, finishing::kStaplePositions, set, kOrientationFirst);
      c.matched)
    return write(c.code, 0, c.orientation);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {344, 343, 7};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    const Arg v[] = {position, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // The targets are looked up once, then the finisher and the punch unit asked, each whatever the other holds,
  // before any word; a word is written through them.
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  const bool finisher = !AttrValueIn(set, 807, kZero);
  const bool unit = !AttrValueIn(set, 1058, kZero);
  const bool punching = finisher && unit;
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, kAnyValue);
  if (!punching) return CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(value, "MixSize") == 0) return write(1542, 1, kAnyValue);
  if (const PositionChoice c =
          ChoosePositionAsItNeeds(value, finishing::kPunchPositions, set, kOrientationFirst);
      c.matched)
    return write(c.code, 0, c.orientation);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Folding::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4097, 4112, 326, 497};
  static constexpr struct {
    const char* word;
    LONG folding, sub;
    DWORD tray;
  } kFolds[] = {{"FoldingFolio", 4, 0, 794},    {"FoldingFolioMulti", 5, 1, 794}, {"FoldingSaddleStich", 5, 2, 794},
                {"Folding3Outside", 2, 0, 793}, {"Folding3Inside", 3, 0, 793}};
  if (keywordId != 1172 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg folding, Arg sub, Arg staple) {
    const Arg v[] = {folding, sub, staple, 0};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // After the targets the booklet and folded-paper trays are asked before any word; the folding kind only
  // decides what "FoldingNone" writes.
  const bool booklet = AttrValueIn(set, 794, kOne), folded = AttrValueIn(set, 793, kOne);
  if (lstrcmpiA(value, "FoldingNone") == 0) return write(0, 0, AttrValueIn(set, 4097, kFive) ? Arg(0) : Arg(kAnyValue));
  for (const auto& f : kFolds)
    if (lstrcmpiA(value, f.word) == 0)
      return (f.tray == 794 ? booklet : folded) ? write(f.folding, f.sub, kAnyValue)
                                                : CAttrConverter::Convert(keywordId, value, set);
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace vantoro
