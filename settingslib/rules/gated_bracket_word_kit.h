// "Name[Word]" values whose names are known only while an option holds: a name whose gate does not hold
// counts as a name not in the list.
#pragma once

#include <span>

#include "settingslib/rules/bracket_word_kit.h"

struct GatedBracketWordSpec {
  BracketWordSpec words;
  // One per name; a gate of attribute 0 always holds. Without a set no other gate holds.
  std::span<const ConvGate> gates;
};
class CGatedBracketWordConverter : public CBracketWordConverter {
 public:
  CGatedBracketWordConverter(CMemberLists& owner, const GatedBracketWordSpec& spec)
      : CBracketWordConverter(owner, spec.words), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const GatedBracketWordSpec& spec_;
};
template <const GatedBracketWordSpec& S>
CAttrConverter& MakeGatedBracketWord(CMemberLists& owner) {
  return owner.Make<CGatedBracketWordConverter>(S);
}
