#include "settingslib/rules/bracket_word_kit.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/rules/converter_kit.h"

int CBracketWordConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  return ConvertKnown(keywordId, value, set, {});
}

int CBracketWordConverter::ConvertKnown(LONG keywordId, const char* value, CAttrSet* set,
                                        std::span<const bool> known) {
  if (keywordId != spec_.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets first, whatever the value.
  CAttrSet local(false);
  if (set && !GatherTargets(set, spec_.targets, local)) return 0;
  const std::string_view text = value;
  const size_t open = text.find('['), close = text.find(']');
  if (open == std::string_view::npos || close == std::string_view::npos)
    return CAttrConverter::Convert(keywordId, value, set);
  // A "]" before the "[" leaves the word to the end of the text and the name holding the "]".
  const std::string name(text.substr(0, open));
  const std::string word(close > open ? text.substr(open + 1, close - open - 1) : text.substr(open + 1));
  const BracketWord* found = nullptr;
  for (const BracketWord& w : spec_.words)
    if (lstrcmpiA(word.c_str(), w.word) == 0) {
      found = &w;
      break;
    }
  size_t at = 0;
  while (at < spec_.names.size() && lstrcmpiA(name.c_str(), spec_.names[at]) != 0) ++at;
  if (!found || at >= spec_.names.size() || at >= spec_.targets.size() || (at < known.size() && !known[at]))
    return CAttrConverter::Convert(keywordId, value, set);
  if (!set) return 1;
  std::vector<Arg> values(spec_.targets.size(), Arg(kAnyValue));
  values[at] = Arg(found->value);
  return AssignAttributeValues(&local, values);
}

int CBracketNumberPairConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  const std::string_view text = value;
  const size_t open = text.find('['), close = text.find(']');
  if (open == std::string_view::npos || close == std::string_view::npos)
    return CAttrConverter::Convert(keywordId, value, set);
  const std::string name(text.substr(0, open));
  const std::string digits(close > open ? text.substr(open + 1, close - open - 1) : text.substr(open + 1));
  LONG number = 0;
  if (!ReadNumber(digits.c_str(), &number) || number < spec_.min || number > spec_.max)
    return CAttrConverter::Convert(keywordId, value, set);
  size_t at = 0;
  while (at < spec_.names.size() && lstrcmpiA(name.c_str(), spec_.names[at]) != 0) ++at;
  if (at >= spec_.names.size() || at >= spec_.targets.size()) return CAttrConverter::Convert(keywordId, value, set);
  if (!set) return 1;
  const DWORD ids[] = {spec_.targets[at], spec_.alsoId};
  CAttrSet local(false);
  if (!GatherTargets(set, ids, local)) return 0;
  const Arg values[] = {Arg(number), Arg(spec_.alsoValue)};
  return AssignAttributeValues(&local, values);
}

int CNumberPairConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The two items first, whatever the value.
  const DWORD ids[] = {spec_.target, spec_.alsoId};
  CAttrSet local(false);
  if (set && !GatherTargets(set, ids, local)) return 0;
  const LONG n = LeadingNumber(value);
  if (n < spec_.min || n > spec_.max) return CAttrConverter::Convert(keywordId, value, set);
  if (!set) return 1;
  const Arg values[] = {Arg(n), Arg(spec_.alsoValue)};
  return AssignAttributeValues(&local, values);
}
