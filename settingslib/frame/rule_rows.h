// The values of rule rows and of the lists of values that converters and rules write.
#pragma once

#include "platform/win/types.h"
#include "settingslib/frame/attr.h"

// "Any value" in a row, "leave unchanged" in a list of values to write.
inline constexpr LONG kAnyValue = 0xABCDEF;
// Ends the value lists of the classic row calls (kept for tables written that way).
inline constexpr LONG kRowEnd = 0x12345678;

// One value of a row or of a list of values to write: an integer, or a text for text attributes.
struct Arg {
  LONG i = 0;
  const char* s = nullptr;
  constexpr Arg() = default;
  constexpr Arg(int v) : i(v) {}
  constexpr Arg(long v) : i(static_cast<LONG>(v)) {}
  constexpr Arg(const char* t) : s(t) {}
};

// An input of a rule: an attribute and the value type the rule reads it as.
struct RuleInput {
  DWORD id;
  DWORD type = kAttrInt;
};
