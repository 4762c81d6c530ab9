// The hand-written converters of CQvDdmTolvar: the output selection and the staple positions.
#include "platform/win/winbase.h"
#include "settingslib/models/tolvar/tolvar_print.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/value_kit.h"

namespace tolvar {
namespace {

using namespace finishing;
using value_tests::Is;

bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

}  // namespace

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are gathered before any check is asked.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kOutputSelectionT, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG selection, LONG bin) {
    const Arg v[] = {selection, bin};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // The checks in turn, each asking its option as it is reached, before its words; the finishing items only
  // for "NotSpecified".
  const bool unspecified = IsWord(value, "NotSpecified");
  const bool stacker = IsWord(value, "HighCapacityStacker");
  if (Is(set, kFinisher, 11) && unspecified) return write(0, 12);
  if (Is(set, kFinisher, kFinisher7)) {
    if (unspecified)
      return write(0, Is(set, kStaplePosition, 0) && Is(set, kPunchPosition, 0) && Is(set, kFoldingType, 0) ? 24 : 12);
    if (stacker) return write(1, 12);
  } else if (Is(set, kFinisher, kFinisher16)) {
    if (unspecified) {
      if (Is(set, kBookletTray, 1) && !Is(set, kFoldingMode, 0)) return write(0, 21);
      if (!Is(set, kStaplePosition, 0)) return write(0, 12);
      if (!Is(set, kPunchPosition, 0) || Is(set, kFoldingType, 6)) return write(0, 23);
      return write(0, value_tests::IsAny(set, kFoldingType, {2, 3}) ? 20 : 24);
    }
    if (stacker) return write(1, 12);
    if (IsWord(value, "OutputTray")) return write(14, 23);
  } else if (Is(set, kInnerTray, 1)) {
    if (unspecified) return write(0, 26);
    if (IsWord(value, "CenterTray")) return write(13, 25);
  } else if (unspecified) {
    return write(0, 1);
  }
  if (Is(set, kSideTray, 1) && IsWord(value, "FaceUpTray")) return write(2, 15);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kStaplePosition, kStapleMixed, kOrientation, kFoldingType};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](LONG code, LONG mixed, Arg orientation) {
    const Arg v[] = {code, mixed, orientation, kAnyValue};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (!Is(set, kFinisher, kNoFinisher)) {
    if (IsWord(value, "TopLeft")) return write(0x0306, 0, kAnyValue);
    if (IsWord(value, "MixSize")) return write(0x0606, 1, kAnyValue);
    if (IsWord(value, "MixSize2")) return write(0x0707, 1, kAnyValue);
    // The sheet only as the word's code needs it.
    if (const PositionChoice c = ChoosePositionAsItNeeds(value, kStaplePositions, set); c.matched)
      return write(c.code, 0, c.orientation);
  }
  if (IsWord(value, "None")) return write(0, 0, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace tolvar
