// Choice tables tried as ordered steps, each comparing the word before it asks its conditions.
#pragma once

#include <memory>
#include <vector>

#include "settingslib/rules/converter_kit.h"

// The choices of a keyword as steps: the targets of its first serving choice are looked up once (a missing one
// refuses and nothing is asked); then, choice by choice in order, a choice whose rows hold the word asks its
// gates (in order, up to the first that fails) and, when they hold, answers alone (its word gates asked at the
// word, as a table asks them); a choice whose rows lack the word asks nothing. Without a set every gate fails
// as a table's does. The row words are literal texts and every choice of a keyword names the same targets.
constexpr ChoiceSpec WordBeforeItsConditions(ChoiceSpec spec) {
  for (const ConverterChoice& a : spec.choices) {
    for (size_t at = 0; at < a.table->rows.size(); at += a.table->stride())
      if (!a.table->rows[at].IsText()) throw "a word-first choice compares literal words";
    for (const ConverterChoice& b : spec.choices)
      if (a.table->keywordId == b.table->keywordId &&
          (!SameChoiceItems(a.table->targets, b.table->targets) || !SameChoiceItems(a.table->ntSecond, b.table->ntSecond)))
        throw "the choices of a keyword name different targets";
  }
  return spec;
}

// `asksOnce`: each gate item is read once in the call, a later gate on it judged from that read.
class CWordFirstChoiceConverter : public CAttrConverter {
 public:
  CWordFirstChoiceConverter(CMemberLists& owner, const ChoiceSpec& spec, bool asksOnce = false);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const ChoiceSpec& spec_;
  bool asksOnce_;
  std::vector<std::unique_ptr<CTableConverter>> tables_;
};

template <const ChoiceSpec& S>
CAttrConverter& MakeWordFirstChoice(CMemberLists& owner) {
  return owner.Make<CWordFirstChoiceConverter>(S);
}
// As MakeWordFirstChoice, each gate item read once in the call.
template <const ChoiceSpec& S>
CAttrConverter& MakeWordFirstChoiceAskingOnce(CMemberLists& owner) {
  return owner.Make<CWordFirstChoiceConverter>(S, true);
}

// The choices of a keyword as steps that ask their conditions before their words: the targets of its first
// serving choice are looked up once (a missing one refuses and nothing is asked); then, choice by choice in
// order, a choice asks its gates (in order, up to the first that fails; each gate item read once in the call,
// a later gate on it judged from that read) and, when they hold, compares the word: a choice whose rows hold
// the word answers alone, one whose rows lack it passes to the next choice. Without a set every gate fails as
// a table's does. The row words are literal texts and every choice of a keyword names the same targets.
constexpr ChoiceSpec ConditionsBeforeTheirWords(ChoiceSpec spec) { return WordBeforeItsConditions(spec); }
// The same, a choice whose rows hold the word but whose gates of that word fail passing to the next choice (the
// checks in turn, the first that holds winning).
constexpr ChoiceSpec ConditionsBeforeTheirWordsPassingOn(ChoiceSpec spec) {
  spec = ConditionsBeforeTheirWords(spec);
  spec.wordGatesPassOn = true;
  return spec;
}

// The same passing on, with numbered checks: `steps` gives each choice's step (non-decreasing, one per choice);
// each step reads its gate items anew, the choices of one step sharing their reads.
constexpr ChoiceSpec ConditionsBeforeTheirWordsPassingOnByStep(ChoiceSpec spec, std::span<const unsigned char> steps) {
  spec = ConditionsBeforeTheirWordsPassingOn(spec);
  if (steps.size() != spec.choices.size()) throw "one step per choice";
  for (size_t k = 1; k < steps.size(); ++k)
    if (steps[k] < steps[k - 1]) throw "the steps run in order";
  spec.steps = steps;
  return spec;
}

class CConditionFirstChoiceConverter : public CAttrConverter {
 public:
  CConditionFirstChoiceConverter(CMemberLists& owner, const ChoiceSpec& spec);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const ChoiceSpec& spec_;
  std::vector<std::unique_ptr<CTableConverter>> tables_;
};

template <const ChoiceSpec& S>
CAttrConverter& MakeConditionFirstChoice(CMemberLists& owner) {
  return owner.Make<CConditionFirstChoiceConverter>(S);
}
