#include "settingslib/rules/gated_bracket_word_kit.h"

#include <string>
#include <string_view>

#include "platform/win/winbase.h"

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
