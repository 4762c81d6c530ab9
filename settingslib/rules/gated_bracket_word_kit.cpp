#include "settingslib/rules/gated_bracket_word_kit.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/rules/converter_kit.h"

namespace {

// The integer items among `ids`, each read once in their order, copied into `asked`; `done` names the ids read.
void AskOnce(const CAttrSet* set, std::span<const DWORD> ids, CAttrSet& asked, std::vector<DWORD>& done) {
  for (DWORD id : ids) {
    if (id == 0 || std::find(done.begin(), done.end(), id) != done.end()) continue;
    done.push_back(id);
    const CAttrValue* v = FindAttr(set, id);
    if (v && v->GetType() == kAttrInt)
      asked.Add(id, std::make_unique<CAttrIntValue>(static_cast<const CAttrIntValue*>(v)->GetValue()));
  }
}

bool Asked(const std::vector<DWORD>& done, DWORD id) { return std::find(done.begin(), done.end(), id) != done.end(); }

}  // namespace

int CGatedBracketWordConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.words.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  // Every gate once, in order, before the targets.
  std::vector<DWORD> ids, done;
  for (const ConvGate& g : spec_.gates) ids.push_back(g.id);
  CAttrSet asked(true);
  AskOnce(set, ids, asked, done);
  const size_t count = spec_.words.names.size();
  std::unique_ptr<bool[]> known(new bool[count]);
  for (size_t at = 0; at < count; ++at)
    known[at] = at >= spec_.gates.size() || spec_.gates[at].id == 0 || GateHolds(&asked, spec_.gates[at]);
  return ConvertKnown(keywordId, value, set, std::span<const bool>(known.get(), count));
}

int CSlotWordConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The items asked first, then the targets, whatever the value.
  std::vector<DWORD> done;
  CAttrSet asked(true);
  AskOnce(set, spec_.askedFirst, asked, done);
  CAttrSet local(false);
  if (set && !GatherTargets(set, spec_.targets, local)) return 0;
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
    for (const ConvGate& g : n.gates) known = known && GateHolds(Asked(done, g.id) ? &asked : set, g);
    if (known) {
      entry = &n;
      break;
    }
  }
  if (!found || !entry) return CAttrConverter::Convert(keywordId, value, set);
  if (!set) return 1;
  std::vector<Arg> values(spec_.targets.size(), Arg(kAnyValue));
  values[entry->slot] = Arg(found->value);
  return AssignAttributeValues(&local, values);
}
