// The hand-written converters of CQvDdmDumarel_a: staple and punch positions on the sheet.
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/models/dumarel/dumarel_print.h"

namespace dumarel {
namespace {

inline constexpr LONG kTurningPageCounts[] = {2, 8, 32, kListEnd};

// The sheet lies across: landscape without a turning page count, or portrait with one.
bool LiesAcross(LONG orientation, const CAttrSet* set) {
  return (orientation == words::kLandscape) != AttrValueIn(set, 295, kTurningPageCounts);
}

}  // namespace

int CSheetPositionConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, spec_.targets, local)) return CAttrConverter::Convert(keywordId, value, set);
  for (const SheetPosition& p : spec_.positions) {
    LONG orientation = 0;  // 0: the word leaves the orientation
    if (lstrcmpiA(value, p.word) != 0) {
      if (!p.suffixed) continue;
      const std::string word = p.word;
      if (lstrcmpiA(value, (word + "LAND").c_str()) == 0)
        orientation = words::kLandscape;
      else if (lstrcmpiA(value, (word + "PORT").c_str()) == 0)
        orientation = words::kPortrait;
      else
        continue;
    }
    if (!set) return 1;
    const bool turns = p.upright != p.across;
    const bool across =
        (turns || spec_.asksSheetForEveryWord) && LiesAcross(orientation ? orientation : GetAttrInt(set, 7), set);
    const Arg values[] = {p.position, across ? p.across : p.upright, p.mixed,
                          orientation ? Arg(orientation) : Arg(rule_values::X)};
    return AssignAttributeValues(&local, values);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

LONG AC_OutputSelection::Bin(CAttrSet* set) {
  LONG bin = 1;
  if (GateHolds(set, kFinisher))
    bin = !AttrValueIn(set, 320, kZeroList) ? 12 : !AttrValueIn(set, 341, kZeroList) ? 23 : 1;
  else if (GateHolds(set, kExit2Tray))
    bin = 26;
  return bin;
}

}  // namespace dumarel
