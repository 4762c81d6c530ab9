// The hand-written converters of CQvDdmTolvar: the unspecified output selection and the staple positions.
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
  if (keywordId != 1168 || !value || !IsWord(value, "NotSpecified"))
    return CTableConverter::Convert(keywordId, value, set);
  // The targets are gathered before the finishing that chooses the bin is read.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kOutputSelectionT, local)) return CAttrConverter::Convert(keywordId, value, set);
  const Arg values[] = {0, UnspecifiedOutputBin(set, {11}, {kFinisher7})};
  return set ? AssignAttributeValues(&local, values) : 1;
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
