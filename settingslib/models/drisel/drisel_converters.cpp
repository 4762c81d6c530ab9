// The hand-written converters of CQvDdmDrisel_40: staple and punch positions.
#include "platform/win/winbase.h"
#include "settingslib/models/drisel/drisel_print.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/value_kit.h"

namespace drisel {

namespace {

using finishing::PositionChoice;
using value_tests::Is;

constexpr LONG kAny = kAnyValue;
// The sheet is turned by the orientation, then the pages per sheet, read in that order as the word needs.
constexpr auto kOrientationFirst = finishing::SheetReads::OrientationFirst;

// A word of `positions` or one of the two fixed words of a mixed-size or no position, written as the
// position, its code, the mixed-size flag and the orientation; the finisher asked once the targets are there.
int ConvertPosition(CAttrConverter& self, LONG keywordId, LONG keyword, const char* value, CAttrSet* set,
                    std::span<const DWORD> targets, std::span<const finishing::Position> positions, LONG mixedNumber,
                    bool secondMixed) {
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (keywordId != keyword || !value || (set && !GatherTargets(set, targets, local)))
    return self.CAttrConverter::Convert(keywordId, value, set);
  const bool finisher = Is(set, 773, 1);
  auto write = [&](LONG number, LONG code, LONG mixed, Arg orientation) {
    const Arg v[] = {number, code, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, 0, kAny);
  if (!finisher) return self.CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(value, "MixSize") == 0) return write(mixedNumber, 1542, 1, kAny);
  if (secondMixed && lstrcmpiA(value, "MixSize2") == 0) return write(mixedNumber + 1, 1799, 1, kAny);
  if (const PositionChoice c = finishing::ChoosePositionAsItNeeds(value, positions, set, kOrientationFirst); c.matched)
    return write(c.number, c.code, 0, c.orientation);
  return self.CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 342, 7};
  return ConvertPosition(*this, keywordId, 1006, value, set, kTargets, finishing::kStaplePositions, 9, true);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {341, 344, 343, 7};
  return ConvertPosition(*this, keywordId, 1042, value, set, kTargets, finishing::kPunchPositions, 5, false);
}

}  // namespace drisel
