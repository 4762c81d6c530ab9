// The hand-written converter of CQvDdmZubrin: the colour mode.
#include "platform/win/winbase.h"
#include "settingslib/models/zubrin/zubrin_print.h"
#include "settingslib/rules/value_kit.h"

namespace zubrin {
namespace {

using value_tests::Is;

bool IsWord(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

}  // namespace

int AC_SPL_SetColorMode::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {270, 968};
  if (keywordId != 1076 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  // Every condition before the words: colour allowed, dual colour, then each of the six hues.
  const bool colour = Is(set, 1106, 0);
  const bool dual = Is(set, 9490, 1);
  LONG hue = -1;
  for (LONG k = 0; k <= 5; ++k)
    if (Is(set, 8240, k) && hue < 0) hue = k;
  if (colour && IsWord(value, "Auto")) {
    const Arg v[] = {0, kAnyValue};
    return set ? AssignAttributeValues(&local, v) : 1;
  }
  if (colour && dual && hue >= 0 && IsWord(value, "DualColor")) {
    const Arg v[] = {4 + hue, 0};
    return set ? AssignAttributeValues(&local, v) : 1;
  }
  if (IsWord(value, "BlackAndWhite")) {
    const Arg v[] = {1, kAnyValue};
    return set ? AssignAttributeValues(&local, v) : 1;
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace zubrin
