// The hand-written converters of CQvDdmVantoro2: the unspecified output selection, and the punch positions by
// the finisher and the turn of the sheet.
#include "platform/win/winbase.h"
#include "settingslib/models/vantoro/vantoro2_print.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/value_kit.h"

namespace vantoro::v2 {

using finishing::ChoosePositionAsItNeeds;
using finishing::PositionChoice;
// The sheet is turned by the orientation, then the pages per sheet, read in that order as the word needs.
constexpr auto kOrientationFirst = finishing::SheetReads::OrientationFirst;

namespace {

using value_tests::Is;

bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

}  // namespace

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once, before the finisher and the finishing are asked; a word is written through
  // them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg selection, Arg bin) {
    const Arg v[] = {selection, bin};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // Each condition is asked once, in this order, before any word.
  static constexpr LONG kThreeFolds[] = {2, 3, kListEnd};
  const bool finisher = Is(set, 807, 16);
  const bool booklet = Is(set, 794, 1);
  const bool subFolded = !Is(set, 4112, 0);
  const bool stapled = !Is(set, 326, 0);
  const bool unpunched = Is(set, 344, 0);
  const bool threeFold = AttrValueIn(set, 4097, kThreeFolds);
  if (!finisher) return IsWord(value, "NotSpecified") ? write(0, 1) : CAttrConverter::Convert(keywordId, value, set);
  if (IsWord(value, "NotSpecified")) {
    LONG bin = 23;
    if (booklet && subFolded)
      bin = 21;
    else if (stapled)
      bin = 12;
    else if (unpunched && threeFold)
      bin = 20;
    return write(0, bin);
  }
  if (IsWord(value, "HighCapacityStacker")) return write(1, 12);
  return CAttrConverter::Convert(keywordId, value, set);
}

bool PunchTargetsFound(CAttrSet* set, CAttrSet& local) {
  static constexpr DWORD kTargets[] = {344, 343, 7};
  return !set || GatherTargets(set, kTargets, local);
}

int PunchWords(const char* value, CAttrSet* set, CAttrSet& local, bool punching, finishing::SheetReads reads) {
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    const Arg v[] = {position, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (punching) {
    if (const PositionChoice c =
            ChoosePositionAsItNeeds(value, finishing::kPunchPositions, set, reads);
        c.matched)
      return write(c.code, 0, c.orientation);
    if (IsWord(value, "MixSize")) return write(1542, 1, kAnyValue);
  }
  if (IsWord(value, "None")) return write(0, 0, kAnyValue);
  return -1;
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (!PunchTargetsFound(set, local)) return CAttrConverter::Convert(keywordId, value, set);
  // The finisher and the punch unit are each asked once, whatever the other holds, before any word.
  const bool finisher = Is(set, 807, 16);
  const bool unit = !Is(set, 1058, 0);
  const int taken = PunchWords(value, set, local, finisher && unit, kOrientationFirst);
  return taken >= 0 ? taken : CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace vantoro::v2
