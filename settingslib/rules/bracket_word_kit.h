// Converters that write a target named in the value or a fixed companion item with it: "Tray[Word]" (the
// word gives the value), "Name[number]" with a companion, and a plain number with a companion.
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
// others stay; every target must be in the set, looked up before the value is read. A text without "[" or "]",
// or with a name or word outside the lists, is refused.
class CBracketWordConverter : public CAttrConverter {
 public:
  CBracketWordConverter(CMemberLists& owner, const BracketWordSpec& spec)
      : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 protected:
  // As Convert, with a name whose entry in `known` is false counted as a name not in the list.
  int ConvertKnown(LONG keywordId, const char* value, CAttrSet* set, std::span<const bool> known);

 private:
  const BracketWordSpec& spec_;
};
template <const BracketWordSpec& S>
CAttrConverter& MakeBracketWord(CMemberLists& owner) {
  return owner.Make<CBracketWordConverter>(S);
}

// "Name[number]": the named target takes the number and a second item takes a fixed value; only those two
// must be in the set, looked up once the value is accepted. The number is read as atol reads it (digits beyond 32 bits refused) within [min, max].
struct BracketNumberPairSpec {
  const char* name;
  LONG keywordId;
  std::span<const DWORD> targets;      // one per name
  std::span<const char* const> names;
  LONG min, max;
  DWORD alsoId;
  LONG alsoValue;
};
class CBracketNumberPairConverter : public CAttrConverter {
 public:
  CBracketNumberPairConverter(CMemberLists& owner, const BracketNumberPairSpec& spec)
      : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const BracketNumberPairSpec& spec_;
};
template <const BracketNumberPairSpec& S>
CAttrConverter& MakeBracketNumberPair(CMemberLists& owner) {
  return owner.Make<CBracketNumberPairConverter>(S);
}

// A number read as atol reads it (saturating) within [min, max] into `target`, with a fixed value into a
// second item; both must be in the set, looked up before the number is read.
struct NumberPairSpec {
  const char* name;
  LONG keywordId;
  DWORD target;
  LONG min, max;
  DWORD alsoId;
  LONG alsoValue;
};
class CNumberPairConverter : public CAttrConverter {
 public:
  CNumberPairConverter(CMemberLists& owner, const NumberPairSpec& spec) : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const NumberPairSpec& spec_;
};
template <const NumberPairSpec& S>
CAttrConverter& MakeNumberPair(CMemberLists& owner) {
  return owner.Make<CNumberPairConverter>(S);
}
