#include "settingslib/rules/every_condition_choice_kit.h"

#include <algorithm>

#include "settingslib/rules/mixed_size_paper_kit.h"

CEveryConditionChoiceConverter::CEveryConditionChoiceConverter(CMemberLists& owner, const ChoiceSpec& spec)
    : CAttrConverter(owner, spec.name), spec_(spec) {
  for (const ConverterChoice& c : spec_.choices) tables_.push_back(std::make_unique<CTableConverter>(owner, *c.table));
}

int CEveryConditionChoiceConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (!value && spec_.missingValueAsEmpty) value = "";
  // No text is no value: refused before the targets, nothing read.
  if (!value) return CAttrConverter::Convert(keywordId, value, set);
  auto serves = [&](const ConverterChoice& c) {
    return keywordId == c.table->keywordId && (!c.test || c.test(owner_));
  };
  if (!set) {
    for (size_t i = 0; i < spec_.choices.size(); ++i) {
      const ConverterChoice& c = spec_.choices[i];
      if (!serves(c)) continue;
      bool gatesHold = true;
      for (const ConvGate& g : c.table->gates) gatesHold = gatesHold && GateHolds(set, g);
      if (gatesHold) return tables_[i]->ConvertGatesHeld(keywordId, value, set);
    }
    return CAttrConverter::Convert(keywordId, value, set);
  }
  CAttrSet local(false);
  CAskedItems items(set);
  auto ask = [&](DWORD id) { items.Ask(id, spec_.asksEachCondition); };
  // With asksEachTestOnce a test already asked is not asked again; another test on its item reads it again.
  // An item the order lists n times has been read for its first n tests.
  std::vector<const ConvGate*> tests;
  auto askTest = [&](const ConvGate& g) {
    if (!spec_.asksEachTestOnce) return ask(g.id);
    size_t earlier = 0;
    for (const ConvGate* t : tests) {
      if (t->id != g.id) continue;
      if ((t->none == g.none || spec_.negationIsTheSameTest) && std::ranges::equal(t->values, g.values)) return;
      ++earlier;
    }
    tests.push_back(&g);
    if (earlier < static_cast<size_t>(std::ranges::count(spec_.conditionOrder, g.id))) return;
    items.Ask(g.id, earlier > 0);
  };
  // The gates and the chosen table's words are judged from the reads.
  CAttrSet* asked = items.asked();
  bool gathered = false;
  for (size_t i = 0; i < spec_.choices.size() && !gathered; ++i) {
    if (!serves(spec_.choices[i])) continue;
    if (!tables_[i]->GatherInto(set, local)) return 0;
    if (spec_.clearsRotationForMixedSizes && keywordId == 1041)
      ClearMixedSizeRotation(set, local, spec_.choices[i].table->targets.size());
    gathered = true;
  }
  if (gathered)
    for (size_t k = 0; k < spec_.conditionOrder.size(); ++k) {
      const DWORD id = spec_.conditionOrder[k];
      const bool listedBefore = std::ranges::count(spec_.conditionOrder.first(k), id) > 0;
      items.Ask(id, spec_.asksEachCondition || (spec_.asksEachTestOnce && listedBefore));
    }
  for (const ConverterChoice& c : spec_.choices)
    if (serves(c))
      for (const ConvGate& g : c.table->gates) askTest(g);
  for (const ConverterChoice& c : spec_.choices)
    if (serves(c))
      for (const WordGate& w : c.table->wordGates) askTest(w.gate);
  for (size_t i = 0; i < spec_.choices.size(); ++i) {
    const ConverterChoice& c = spec_.choices[i];
    if (!serves(c)) continue;
    bool gatesHold = true;
    for (const ConvGate& g : c.table->gates) gatesHold = gatesHold && GateHolds(asked, g);
    // The chosen table judges its words from the reads too; it writes through the targets looked up.
    if (gatesHold) return tables_[i]->ConvertGathered(keywordId, value, asked, local);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}
