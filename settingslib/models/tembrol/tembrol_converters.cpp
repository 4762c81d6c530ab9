// The hand-written converters of CQvDdmTembrol: the confidential box number (Estvol's too, to 500) and the
// staple and punch positions.
#include <span>
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/finishing_kit.h"

namespace tembrol {

using finishing::ChoosePositionAsItNeeds;
using finishing::PositionChoice;

int CBoxNumberConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {435};
  LONG n = 0;
  // No value text is refused at once; else the target is looked up once, before the number is read, and the
  // text is written through it.
  CAttrSet local(false);
  if (keywordId != 1158 || !value || (set && !GatherTargets(set, kTargets, local)) || !ReadNumber(value, &n) ||
      n < 1 || n > most_)
    return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {value};
  return set ? AssignAttributeValues(&local, v) : 1;
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {326, 342, 7, 4097};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    const Arg v[] = {position, mixed, orientation, kAnyValue};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // Without a finisher only "None"; the finisher is asked before any word, "None" compared last.
  if (!AttrValueIn(set, 807, kZero)) {
    if (lstrcmpiA(value, "TopLeft") == 0) return write(774, 0, kAnyValue);
    if (const PositionChoice c = ChoosePositionAsItNeeds(value, finishing::kStapleCorners, set); c.matched)
      return write(c.code, 0, c.orientation);
    if (lstrcmpiA(value, "MixSize") == 0) return write(1542, 1, kAnyValue);
    if (!AttrValueIn(set, 807, kTen)) {
      if (const PositionChoice c = ChoosePositionAsItNeeds(value, finishing::kStapleDoubles, set); c.matched)
        return write(c.code, 0, c.orientation);
      if (lstrcmpiA(value, "MixSize2") == 0) return write(1799, 1, kAnyValue);
    }
  }
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {344, 343, 7};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    const Arg v[] = {position, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // Positions only with the finisher of kind 7 and a punch unit (an absent one counts as one), asked before
  // any word; "None" compared last.
  if (AttrValueIn(set, 807, kSeven) && !AttrValueIn(set, 1058, kZero)) {
    if (const PositionChoice c = ChoosePositionAsItNeeds(value, finishing::kPunchPositions, set); c.matched)
      return write(c.code, 0, c.orientation);
    if (lstrcmpiA(value, "MixSize") == 0) return write(1542, 1, kAnyValue);
  }
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}


int AC_UseSaddleStapler::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4112, 4097};
  if (keywordId != 1165 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg saddle, Arg folding) {
    const Arg v[] = {saddle, folding};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "No") == 0) return write(0, AttrValueIn(set, 4112, kZero) ? Arg(kAnyValue) : Arg(0));
  if (!AttrValueIn(set, 794, kOne)) return CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(value, "Yes") == 0) return write(2, 5);
  if (lstrcmpiA(value, "Fold") == 0) return write(1, 5);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Folding::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4097, 4112, 326};
  static constexpr struct {
    const char* word;
    LONG folding, saddle;
  } kFolds[] = {{"FoldingFolio", 4, 0}, {"FoldingFolioMulti", 5, 1}, {"FoldingSaddleStich", 5, 2}};
  if (keywordId != 1172 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg folding, Arg saddle, Arg staple) {
    const Arg v[] = {folding, saddle, staple};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "FoldingNone") == 0) return write(0, 0, AttrValueIn(set, 4097, kFive) ? Arg(0) : Arg(kAnyValue));
  const auto bookletUnit = [&] { return AttrValueIn(set, 794, kOne); };
  if (!atTheWord_ && !bookletUnit()) return CAttrConverter::Convert(keywordId, value, set);
  for (const auto& f : kFolds)
    if (lstrcmpiA(value, f.word) == 0)
      return !atTheWord_ || bookletUnit() ? write(f.folding, f.saddle, kAnyValue)
                                          : CAttrConverter::Convert(keywordId, value, set);
  return CAttrConverter::Convert(keywordId, value, set);
}

LONG AC_OutputSelection::Bin(CAttrSet* set) { return FinisherKindStepsBin(set, kOutputBinSteps); }

int AC_OutputSelection::ConvertOther(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kOutputSelectionT, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG selection, LONG bin) {
    const Arg v[] = {selection, bin};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (!AttrValueIn(set, 807, kTen) && AttrValueIn(set, 807, kSeven))
    return lstrcmpiA(value, "HighCapacityStacker") == 0 ? write(1, 12) : CAttrConverter::Convert(keywordId, value, set);
  if (AttrValueIn(set, 798, kOne))
    return lstrcmpiA(value, "CenterTray") == 0 ? write(13, 25) : CAttrConverter::Convert(keywordId, value, set);
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace tembrol
