// A converter of "target[word]" values: the text before the first "[" names one of several targets, the
// word between it and the first "]" gives the value that target takes.
#pragma once

#include <span>

#include "settingslib/frame/attr.h"
#include "settingslib/frame/members.h"
#include "settingslib/rules/framework.h"

// One value word and its value.
struct BracketWord {
  const char* word;
  LONG value;
};
struct BracketWordSpec {
  const char* name;
  LONG keywordId;
  std::span<const DWORD> targets;
  std::span<const char* const> names;  // one per target
  std::span<const BracketWord> words;
};
// Names and words compare whole and without regard to case. The named target takes the word's value, the
// others stay; every target must be in the set. A text without "[" or "]", or with a name or word outside
// the lists, is refused.
class CBracketWordConverter : public CAttrConverter {
 public:
  CBracketWordConverter(CMemberLists& owner, const BracketWordSpec& spec)
      : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const BracketWordSpec& spec_;
};
template <const BracketWordSpec& S>
CAttrConverter& MakeBracketWord(CMemberLists& owner) {
  return owner.Make<CBracketWordConverter>(S);
}
