// "Name[Word]" values whose names are known only while an option holds: a name whose gate does not hold
// counts as a name not in the list. Each gate's item is read once, in gate order, before the targets.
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

// "Name[Word]" where a name's target slot follows the installed options: each name entry writes one slot of
// the targets and is known only while all its gates hold; the first known entry of the name is taken. Names
// and words compare whole and without regard to case; every target must be in the set, looked up before the
// value is read.
struct SlotName {
  const char* name;
  size_t slot;
  std::span<const ConvGate> gates = {};
};
struct SlotWordSpec {
  const char* name;
  LONG keywordId;
  std::span<const DWORD> targets;
  std::span<const SlotName> names;
  std::span<const BracketWord> words;
  // Items read once each, in this order, before the targets; the gates on them are judged from these reads.
  std::span<const DWORD> askedFirst = {};
};
class CSlotWordConverter : public CAttrConverter {
 public:
  CSlotWordConverter(CMemberLists& owner, const SlotWordSpec& spec) : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const SlotWordSpec& spec_;
};
template <const SlotWordSpec& S>
CAttrConverter& MakeSlotWord(CMemberLists& owner) {
  return owner.Make<CSlotWordConverter>(S);
}
