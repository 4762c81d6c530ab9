// The staple and punch positions of CQvDdmBrund3.
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/models/brund3/brund3_print.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/value_kit.h"

namespace brund3 {
namespace {

using finishing::PositionChoice;
using value_tests::Is;

// The sheet is read only as a word's code needs: the orientation, then the pages per sheet for a plain word.
PositionChoice PositionOnSheet(const char* value, std::span<const finishing::Position> positions,
                               const CAttrSet* set) {
  return finishing::ChoosePositionAsItNeeds(value, positions, set, finishing::SheetReads::OrientationFirst);
}

// Case is ignored, so "topleft" equals "TopLeft". Both Convert methods turn a null value away
// before they compare words.
bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

}  // namespace

// Words are settled in a fixed order: "None", then the finisher test, then the shared position
// table, then this model's own words. A foreign keyword, a null value and a word that finds no
// match go to the base class's Convert.
int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kStaplePosition, kStapleMixed, kOrientation, kFoldingType};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets looked up once; each word writes through them.
  value_tests::Targets targets(set, kTargets);
  // A set whose targets are not found is handed on before a word is compared. A null set carries
  // on instead, and write then answers 1 without storing anything.
  if (set && !targets) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG code, LONG mixed, LONG orientation) {
    return set ? targets.Write({code, mixed, orientation, kAnyValue}) : 1;
  };
  // This stands before the finisher test, so stapling can be cleared even when no finisher is
  // fitted.
  if (IsWord(value, "None")) return write(0, 0, kAnyValue);
  if (Is(set, kFinisher, kNoFinisher)) return CAttrConverter::Convert(keywordId, value, set);
  if (const PositionChoice c = PositionOnSheet(value, finishing::kStaplePositions, set); c.matched)
    return write(c.code, 0, c.orientation.i);
  if (IsWord(value, "TopLeft")) return write(774, 0, kAnyValue);
  // The mixed-size words write 1 to kStapleMixed and the other words write 0, so a later ordinary
  // position also ends the mixed state.
  if (IsWord(value, "MixSize")) return write(1542, 1, kAnyValue);
  if (IsWord(value, "MixSize2")) return write(1799, 1, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kPunchPosition, kPunchMixed, kOrientation};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  value_tests::Targets targets(set, kTargets);
  if (set && !targets) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG code, LONG mixed, LONG orientation) { return set ? targets.Write({code, mixed, orientation}) : 1; };
  if (IsWord(value, "None")) return write(0, 0, kAnyValue);
  // Only a word the punch takes asks the finisher and the punch unit.
  const bool punchWord = finishing::ChoosePosition(value, finishing::kPunchPositions, false, false).matched ||
                         IsWord(value, "MixSize");
  if (!punchWord || !Is(set, kFinisher, kFinisher16) || Is(set, kPunchUnit, 0))
    return CAttrConverter::Convert(keywordId, value, set);
  // The lookup above used only the matched flag, with both sheet arguments fixed at false. The
  // code to store comes from this second lookup, which reads the sheet.
  if (const PositionChoice c = PositionOnSheet(value, finishing::kPunchPositions, set); c.matched)
    return write(c.code, 0, c.orientation.i);
  if (IsWord(value, "MixSize")) return write(1542, 1, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace brund3
