// The hand-written converters of CQvDdmPallund_a: output selection and stapling.
#include "platform/win/winbase.h"
#include "settingslib/models/pallund/pallund.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/value_kit.h"

namespace pallund {
namespace {

using value_tests::Is;

bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

}  // namespace

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG selection, LONG bin) {
    const Arg v[] = {selection, bin};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (Is(set, 773, 1)) {
    if (IsWord(value, "NotSpecified")) {
      const bool toFinisher = GetAttrInt(set, 320) != 0 || (!Is(set, 770, 1) && GetAttrInt(set, 331) != 0);
      return write(0, toFinisher ? 12 : 1);
    }
    if (IsWord(value, "HighCapacityStacker")) return write(1, 12);
  } else if (Is(set, 798, 1)) {
    if (IsWord(value, "CenterTray")) return write(13, 25);
    if (IsWord(value, "NotSpecified")) return write(0, 26);
  } else if (IsWord(value, "NotSpecified")) {
    return write(0, 1);
  }
  if (Is(set, 780, 1) && IsWord(value, "FaceUpTray")) return write(2, 15);
  return CAttrConverter::Convert(keywordId, value, set);
}

// The finisher, then the word; the sheet only as the position's code needs it, the orientation first.
int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 342, 7};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG position, LONG code, LONG mixed, Arg orientation) {
    const Arg v[] = {position, code, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (IsWord(value, "None")) return write(0, 0, 0, kAnyValue);
  if (!Is(set, 773, 1)) return CAttrConverter::Convert(keywordId, value, set);
  if (const finishing::PositionChoice p = finishing::ChoosePositionAsItNeeds(
          value, finishing::kStaplePositions, set, finishing::SheetReads::OrientationFirst);
      p.matched)
    return write(p.number, p.code, 0, p.orientation);
  if (IsWord(value, "MixSize")) return write(9, 1542, 1, kAnyValue);
  if (IsWord(value, "MixSize2")) return write(10, 1799, 1, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace pallund
