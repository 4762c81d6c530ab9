// What the ZGB common setters share: the RTN setters' value-word lists and report steps, and the ZGB store
// pattern (gate, mapping, store, rule, change bit and generation mark).
#pragma once

#include <span>

#include "settingslib/legacy/rtn/rtn_setter_support.h"
#include "settingslib/legacy/zgb/zgb_bits.h"
#include "settingslib/legacy/zgb/zgb_common.h"
#include "settingslib/legacy/zgb/zgb_family.h"

namespace zgbset {

using rtnset::Between;
using rtnset::CodeOf;
using rtnset::In;
using rtnset::kTruth;
using rtnset::kYesNo;
using rtnset::Refuse;
using rtnset::Unlisted;
using rtnset::WordCode;

inline int Type() { return GetDriverTypeZgb2(); }
inline bool TypeIn(std::initializer_list<int> types) { return In(Type(), types); }
inline int16_t Model(int model) { return static_cast<int16_t>(model); }
inline bool Model5Or7(int model) { return Model(model) == 5 || Model(model) == 7; }
inline bool Any(DWORD flags, DWORD bits) { return (flags & bits) != 0; }

// One coded keyword: its field, change bit, value words and unknown-value text; an unknown value answers
// `unknownResult`; `mark` false leaves the generation mark to the slot handler.
struct Keyword {
  int16_t LegacySettings::*field;
  ChangeBit bit;
  std::span<const WordCode> words;
  const char16_t* unknown;
  int unknownResult = 1;
  bool mark = true;
};

inline int Accept(LegacySettings* s, ChangeBit bit, int g, bool mark = true) {
  SetChange(*s, bit);
  if (mark) MarkRtnGeneration(*s, g);
  return 1;
}

// The gate runs before the mapping, the rule after the store; each answers a message, 0 for none.
template <typename Gate, typename Rule>
int Set(LegacySettings* s, LONG v, int g, DWORD L, const Keyword& k, Gate gate, Rule rule) {
  if (!s) return 0;
  if (UINT refusal = gate()) return Refuse(L, refusal);
  const int16_t code = CodeOf(k.words, v);
  if (!code) return Unlisted(L, k.unknown, k.unknownResult);
  ParkedCode parked(*s, k.bit, s->*k.field, code);
  if (UINT refusal = rule(code)) return Refuse(L, refusal);
  parked.Keep();
  return Accept(s, k.bit, g, k.mark);
}
inline UINT None() { return 0; }
inline UINT NoRule(int) { return 0; }
template <typename Rule>
int Set(LegacySettings* s, LONG v, int g, DWORD L, const Keyword& k, Rule rule) {
  return Set(s, v, g, L, k, None, rule);
}
inline int Set(LegacySettings* s, LONG v, int g, DWORD L, const Keyword& k) { return Set(s, v, g, L, k, None, NoRule); }

}  // namespace zgbset
