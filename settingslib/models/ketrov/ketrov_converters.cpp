// The hand-written converters of CQvDdmKetrov: paper sizes with mixed-size printing, the unspecified output
// selection, the mailbox number, the colour mode and the staple and punch positions.
#include <string_view>

#include "platform/win/winbase.h"
#include "settingslib/models/ketrov/ketrov_print.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/value_kit.h"

namespace ketrov {
namespace {

using namespace finishing;
using value_tests::Is;

bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

}  // namespace

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1168 || !value || !IsWord(value, "NotSpecified"))
    return CTableConverter::Convert(keywordId, value, set);
  // The targets are gathered before the finishing that chooses the bin is read.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kOutputSelectionT, local)) return CAttrConverter::Convert(keywordId, value, set);
  const Arg values[] = {0, UnspecifiedOutputBin(set, {kFinisher10}, {kFinisher7})};
  return set ? AssignAttributeValues(&local, values) : 1;
}

int AC_SintenBoxNumber::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kSecureBoxNumber};
  if (keywordId != 1158 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The target is looked up once, before the number is read; the text is written through it.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  const LONG n = LeadingNumber(value);
  if (n < 1 || n > 200) return CAttrConverter::Convert(keywordId, value, set);
  const Arg v[] = {value};
  return set ? AssignAttributeValues(&local, v) : 1;
}

int AC_SPL_SetColorMode::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kColorMode, kBarcodeMode};
  if (keywordId != 1076 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg mode, Arg barcode) {
    const Arg v[] = {mode, barcode};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // The eight device tests come first, each on its own: restriction, dual colour, then the six hues.
  const bool colour = Is(set, kColorRestricted, 0);
  const bool dual = Is(set, kDualColorAvailable, 1);
  bool hueIs[6];
  for (LONG hue = 0; hue <= 5; ++hue) hueIs[hue] = Is(set, kDualColorHue, hue);
  if (colour && IsWord(value, "Auto")) return write(0, kAnyValue);
  if (colour && dual)
    for (LONG hue = 0; hue <= 5; ++hue)
      if (hueIs[hue] && IsWord(value, "DualColor")) return write(4 + hue, 0);
  if (IsWord(value, "BlackAndWhite")) return write(1, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kStaplePosition, kStapleMixed, kOrientation, kFoldingType};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  const bool turnedPages = TurnedPages(set, kPagesPerSheet);
  const bool landscape = Is(set, kOrientation, 2);
  auto write = [&](LONG code, LONG mixed, Arg orientation) {
    const Arg v[] = {code, mixed, orientation, kAnyValue};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // Both finisher tests come before any word, whatever the word.
  const bool noFinisher = Is(set, kFinisher, kNoFinisher);
  const bool finisher10 = Is(set, kFinisher, kFinisher10);
  if (!noFinisher) {
    if (IsWord(value, "TopLeft")) return write(0x0306, 0, kAnyValue);
    if (const PositionChoice c = ChoosePosition(value, kStapleCorners, landscape, turnedPages); c.matched)
      return write(c.code, 0, c.orientation);
    if (IsWord(value, "MixSize")) return write(0x0606, 1, kAnyValue);
    if (!finisher10) {
      if (const PositionChoice c = ChoosePosition(value, kStapleDoubles, landscape, turnedPages); c.matched)
        return write(c.code, 0, c.orientation);
      if (IsWord(value, "MixSize2")) return write(0x0707, 1, kAnyValue);
    }
  }
  if (IsWord(value, "None")) return write(0, 0, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kPunchPosition, kPunchMixed, kOrientation};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  const bool turnedPages = TurnedPages(set, kPagesPerSheet);
  const bool landscape = Is(set, kOrientation, 2);
  auto write = [&](LONG code, LONG mixed, Arg orientation) {
    const Arg v[] = {code, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // The three device tests come before any word, each made whatever the others answer.
  const bool finisher7 = Is(set, kFinisher, kFinisher7);
  const bool finisher16 = Is(set, kFinisher, kFinisher16);
  const bool noPunchUnit = Is(set, kPunchUnit, 0);
  if ((finisher7 || finisher16) && !noPunchUnit) {
    if (const PositionChoice c = ChoosePosition(value, kPunchPositions, landscape, turnedPages); c.matched)
      return write(c.code, 0, c.orientation);
    if (IsWord(value, "MixSize")) return write(0x0606, 1, kAnyValue);
  }
  if (IsWord(value, "None")) return write(0, 0, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace ketrov
