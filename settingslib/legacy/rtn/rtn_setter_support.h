// What the RTN common setters and their checks share: value-word lists, the printer tests they make, and the
// reporting and marking steps.
#pragma once

#include <cstring>
#include <initializer_list>
#include <span>

#include "platform/win/errors.h"
#include "platform/win/types.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_classify.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_settings.h"

namespace rtnset {

struct WordCode {
  LONG word;
  int16_t code;
};

// The code of a word; 0 when the list lacks it.
inline int16_t CodeOf(std::span<const WordCode> list, LONG value) {
  for (const WordCode& row : list)
    if (row.word == value) return row.code;
  return 0;
}

inline bool In(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}
inline bool Between(int v, int low, int high) { return v >= low && v <= high; }
inline bool Has(DWORD flags, DWORD option) { return (flags & option) != 0; }

inline int Class() { return GetRtnDriverClass(); }
inline int Layout() { return GetRtnLayoutCode(); }
inline bool Mono() { return In(Class(), {1, 3, 4, 5, 8}); }
inline bool Fax(int model) { return IsRtnModelGroupA(model) != 0; }
inline bool Old45(int model) { return IsRtnModelCode4or5Old(model) != 0; }
inline bool LayoutIs1(int g) { return !IsRtnLayoutNot1ForGenerationRtn(g); }
inline bool LayoutAbove2(int g) { return IsRtnLayoutAbove2ForGenerationRtn(g) != 0; }
inline bool Layout1Or2(int g) { return !IsRtnLayoutNot1Or2ForGenerationRtn(g); }

// A refusal by rule: the message at warning level, 0; `lastError` also sets the library last error to 87.
inline int Refuse(DWORD logFlags, UINT message, bool lastError = false) {
  ReportWarning(logFlags, message);
  if (lastError) SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}
// A word outside the setter's list: "<keyword>:Unknown Parameter", last error 87, `result`.
inline int Unlisted(DWORD logFlags, const char16_t* text, int result) {
  ReportWarningText(logFlags, text, u"");
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return result;
}
// The last step of an accepted value: its change bit and the generation mark.
inline int Accept(LegacySettings* s, ChangeBit bit, int g) {
  SetChange(*s, bit);
  MarkRtnGeneration(*s, g);
  return 1;
}
// A text into a field of `size` bytes when it fits with its terminator.
inline bool CopyText(char* field, size_t size, const char* text) {
  size_t n = text ? strnlen(text, size) : 0;
  if (!text || n >= size) return false;
  std::memcpy(field, text, n);
  field[n] = 0;
  return true;
}

// Yes/No words, and the 1/0 that some Yes/No slots pass.
inline constexpr WordCode kYesNo[] = {{2900, 1}, {2901, 2}};
inline constexpr WordCode kTruth[] = {{1, 1}, {0, 2}};

// One coded keyword: its field, change bit and unlisted text; the gate runs before the mapping, the rule
// after the store (both answer a message, 0 for none).
struct Coded {
  int16_t LegacySettings::*field;
  ChangeBit bit;
  std::span<const WordCode> words;
  const char16_t* unlisted;
  int unlistedResult = 0;
};

template <typename Gate, typename Rule>
int SetCoded(LegacySettings* s, LONG value, int g, DWORD L, const Coded& k, Gate gate, Rule rule) {
  if (UINT refusal = gate()) return Refuse(L, refusal);
  const int16_t code = CodeOf(k.words, value);
  if (!code) return Unlisted(L, k.unlisted, k.unlistedResult);
  ParkedCode parked(*s, k.bit, s->*k.field, code);
  if (UINT refusal = rule(code)) return Refuse(L, refusal);
  parked.Keep();
  return Accept(s, k.bit, g);
}
inline UINT None() { return 0; }
inline UINT NoRule(int) { return 0; }

}  // namespace rtnset
