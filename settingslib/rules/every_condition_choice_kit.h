// Choice tables that ask every condition of the keyword, their word conditions too, once before the words.
#pragma once

#include <memory>
#include <vector>

#include "settingslib/rules/converter_kit.h"

// The targets of the keyword's first serving choice are looked up once (a missing one refuses and nothing else
// is read); then each gate item of the keyword's choices, then each item their word gates name, is read once,
// in that order; the choice, and then its words, are judged from those reads, and the chosen table writes the
// targets without looking them up again. Without a set every condition fails, as a table's does; without a
// value text nothing is read and the value is refused (unless it is taken as the empty text). Every choice
// of a keyword names the same targets. With ClearingRotationForMixedSizes the rotation is cleared right after
// the targets are looked up, before any condition.
constexpr ChoiceSpec EveryConditionBeforeTheWords(ChoiceSpec spec) { return TargetsBeforeTheChoice(spec); }
// The same with each condition asked on its own: after the targets, each gate, then each word gate, reads its
// item, in order, however often an item recurs; the words are judged as above.
constexpr ChoiceSpec EachConditionAskedBeforeTheWords(ChoiceSpec spec) {
  spec = TargetsBeforeTheChoice(spec);
  spec.asksEachCondition = true;
  return spec;
}

// The same with each distinct test asked once: after the targets, each gate, then each word gate, reads its item
// unless a test on the same item with the same values was asked before; the words are judged as above.
constexpr ChoiceSpec EachTestOnceBeforeTheWords(ChoiceSpec spec) {
  spec = TargetsBeforeTheChoice(spec);
  spec.asksEachTestOnce = true;
  return spec;
}
// The same with a test and its negation as one test: the choices of a sheet turned and one not ask the item once.
constexpr ChoiceSpec EachTestOnceBeforeTheWordsNegationAlike(ChoiceSpec spec) {
  spec = EachTestOnceBeforeTheWords(spec);
  spec.negationIsTheSameTest = true;
  return spec;
}

// The same with the condition items of `order` read first, in that order (a description naming the conditions
// it reads in turn); any other condition item after them, as above. Each item of `order` is a condition's.
constexpr ChoiceSpec EveryConditionBeforeTheWordsInOrder(ChoiceSpec spec, std::span<const DWORD> order) {
  spec = TargetsBeforeTheChoice(spec);
  for (DWORD id : order) {
    bool named = false;
    for (const ConverterChoice& c : spec.choices) {
      for (const ConvGate& g : c.table->gates) named = named || g.id == id;
      for (const WordGate& w : c.table->wordGates) named = named || w.gate.id == id;
    }
    if (!named) throw "an item of the order is no condition of the keyword";
  }
  spec.conditionOrder = order;
  return spec;
}

// Each distinct test once with the condition items of `order` read first, in that order: an item listed twice
// is read twice there, standing for its first two tests (a description naming the tests it reads in turn); any
// test beyond those an item's listings stand for reads it again after them, as above.
constexpr ChoiceSpec EachTestOnceBeforeTheWordsInOrder(ChoiceSpec spec, std::span<const DWORD> order) {
  spec = EveryConditionBeforeTheWordsInOrder(spec, order);
  spec.asksEachTestOnce = true;
  return spec;
}

class CEveryConditionChoiceConverter : public CAttrConverter {
 public:
  CEveryConditionChoiceConverter(CMemberLists& owner, const ChoiceSpec& spec);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const ChoiceSpec& spec_;
  std::vector<std::unique_ptr<CTableConverter>> tables_;
};

template <const ChoiceSpec& S>
CAttrConverter& MakeEveryConditionChoice(CMemberLists& owner) {
  return owner.Make<CEveryConditionChoiceConverter>(S);
}
