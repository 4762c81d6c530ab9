// The values of rule rows and of the lists of values that converters and rules write.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "platform/win/types.h"
#include "settingslib/frame/attr.h"

// "Any value" in a row, "leave unchanged" in a list of values to write.
inline constexpr LONG kAnyValue = 0xABCDEF;
// Ends the value lists of the classic row calls (kept for tables written that way).
inline constexpr LONG kRowEnd = 0x12345678;

// One value of a row or of a list of values to write: an integer, or a text for text attributes. A text of a
// constant table is held in the value itself, so that the tables hold no addresses (the loader has nothing to
// relocate in them); a text given at run time is pointed to and must outlive the value.
struct Arg {
  // The longest text a constant table holds, in bytes.
  static constexpr size_t kHeldText = 26;
  enum Kind : char { kNoText, kHeld, kPointed };

  LONG i = 0;
  // Read through text().
  Kind kind = kNoText;
  char held[kHeldText + 1] = {};

  constexpr Arg() = default;
  constexpr Arg(int v) : i(v) {}
  constexpr Arg(long v) : i(static_cast<LONG>(v)) {}
  constexpr Arg(const char* t) {
    if (!t) return;
    if (std::is_constant_evaluated()) {
      for (size_t n = 0; t[n]; ++n) {
        if (n == kHeldText) throw "a table text is longer than Arg::kHeldText";
        held[n] = t[n];
      }
      kind = kHeld;
    } else {
      std::memcpy(held, &t, sizeof t);
      kind = kPointed;
    }
  }

  // Whether the value is a text (a test that needs no address, so it folds in every constant expression).
  constexpr bool IsText() const { return kind != kNoText; }
  // The text, or null for an integer. A held text lives as long as this value.
  constexpr const char* text() const {
    if (kind == kHeld) return held;
    if (kind == kNoText) return nullptr;
    const char* t = nullptr;
    std::memcpy(&t, held, sizeof t);
    return t;
  }
};
static_assert(sizeof(Arg) == 32);

// An input of a rule: an attribute and the value type the rule reads it as.
struct RuleInput {
  DWORD id;
  DWORD type = kAttrInt;
};
