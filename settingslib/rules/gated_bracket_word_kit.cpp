#include "settingslib/rules/gated_bracket_word_kit.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/rules/converter_kit.h"

int CGatedBracketWordConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId == spec_.words.keywordId && value) {
    const std::string_view text = value;
    const size_t open = text.find('[');
    if (open != std::string_view::npos) {
      const std::string name(text.substr(0, open));
      const auto names = spec_.words.names;
      for (size_t at = 0; at < names.size(); ++at)
        if (lstrcmpiA(name.c_str(), names[at]) == 0) {
          if (at < spec_.gates.size() && spec_.gates[at].id != 0 && !GateHolds(set, spec_.gates[at]))
            return CAttrConverter::Convert(keywordId, value, set);
          break;
        }
    }
  }
  return CBracketWordConverter::Convert(keywordId, value, set);
}

int CSlotWordConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  const std::string_view text = value;
  const size_t open = text.find('['), close = text.find(']');
  if (open == std::string_view::npos || close == std::string_view::npos)
    return CAttrConverter::Convert(keywordId, value, set);
  // A "]" before the "[" leaves the word to the end of the text.
  const std::string name(text.substr(0, open));
  const std::string word(close > open ? text.substr(open + 1, close - open - 1) : text.substr(open + 1));
  const BracketWord* found = nullptr;
  for (const BracketWord& w : spec_.words)
    if (lstrcmpiA(word.c_str(), w.word) == 0) {
      found = &w;
      break;
    }
  const SlotName* entry = nullptr;
  for (const SlotName& n : spec_.names) {
    if (lstrcmpiA(name.c_str(), n.name) != 0 || n.slot >= spec_.targets.size()) continue;
    bool known = true;
    for (const ConvGate& g : n.gates) known = known && GateHolds(set, g);
    if (known) {
      entry = &n;
      break;
    }
  }
  if (!found || !entry) return CAttrConverter::Convert(keywordId, value, set);
  if (!set) return 1;
  CAttrSet local(false);
  if (!GatherTargets(set, spec_.targets, local)) return 0;
  std::vector<Arg> values(spec_.targets.size(), Arg(kAnyValue));
  values[entry->slot] = Arg(found->value);
  return AssignAttributeValues(&local, values);
}
