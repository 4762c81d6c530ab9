#include "settingslib/rules/word_first_choice_kit.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/win/winbase.h"

namespace {

bool RowsHoldWord(const ConverterSpec& table, const char* value) {
  for (size_t at = 0; at < table.rows.size(); at += table.stride())
    if (lstrcmpiA(value, table.rows[at].text()) == 0) return true;
  return false;
}

}  // namespace

CWordFirstChoiceConverter::CWordFirstChoiceConverter(CMemberLists& owner, const ChoiceSpec& spec, bool asksOnce)
    : CAttrConverter(owner, spec.name), spec_(spec), asksOnce_(asksOnce) {
  for (const ConverterChoice& c : spec_.choices) tables_.push_back(std::make_unique<CTableConverter>(owner, *c.table));
}

int CWordFirstChoiceConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (!value && spec_.missingValueAsEmpty) value = "";
  if (!value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  CAskedItems asked(set);
  auto holds = [&](const ConvGate& g) {
    if (!set || !asksOnce_) return GateHolds(set, g);
    asked.Ask(g.id);
    return GateHolds(asked.asked(), g);
  };
  bool gathered = false;
  for (size_t i = 0; i < spec_.choices.size(); ++i) {
    const ConverterChoice& c = spec_.choices[i];
    if (keywordId != c.table->keywordId || (c.test && !c.test(owner_))) continue;
    if (set && !gathered) {
      if (!tables_[i]->GatherInto(set, local)) return 0;
      gathered = true;
    }
    if (!RowsHoldWord(*c.table, value)) continue;
    bool gatesHold = true;
    for (const ConvGate& g : c.table->gates)
      if (!(gatesHold = holds(g))) break;
    if (!gatesHold) continue;
    return set ? tables_[i]->ConvertGathered(keywordId, value, set, local)
               : tables_[i]->ConvertGatesHeld(keywordId, value, set);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

CConditionFirstChoiceConverter::CConditionFirstChoiceConverter(CMemberLists& owner, const ChoiceSpec& spec)
    : CAttrConverter(owner, spec.name), spec_(spec) {
  for (const ConverterChoice& c : spec_.choices) tables_.push_back(std::make_unique<CTableConverter>(owner, *c.table));
}

int CConditionFirstChoiceConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (!value && spec_.missingValueAsEmpty) value = "";
  if (!value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  std::optional<CAskedItems> asked(std::in_place, set);
  // A gate is judged from the item as first read in this call (or in this step).
  auto holds = [&](const ConvGate& g) {
    if (!set) return GateHolds(set, g);
    asked->Ask(g.id);
    return GateHolds(asked->asked(), g);
  };
  bool gathered = false;
  int step = -1;
  for (size_t i = 0; i < spec_.choices.size(); ++i) {
    const ConverterChoice& c = spec_.choices[i];
    if (keywordId != c.table->keywordId || (c.test && !c.test(owner_))) continue;
    if (!spec_.steps.empty()) {
      if (step >= 0 && spec_.steps[i] != step) asked.emplace(set);
      step = spec_.steps[i];
    }
    if (set && !gathered) {
      if (!tables_[i]->GatherInto(set, local)) return 0;
      gathered = true;
    }
    bool gatesHold = true;
    for (const ConvGate& g : c.table->gates)
      if (!(gatesHold = holds(g))) break;
    if (!gatesHold || !RowsHoldWord(*c.table, value)) continue;
    if (!set) return tables_[i]->ConvertGatesHeld(keywordId, value, set);
    bool passes = false;
    const int result =
        tables_[i]->ConvertGathered(keywordId, value, set, local, spec_.wordGatesPassOn ? &passes : nullptr);
    if (!passes) return result;
  }
  return CAttrConverter::Convert(keywordId, value, set);
}
