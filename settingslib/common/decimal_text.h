// Signed decimal numbers at the start of a text, read by one of a few rules. Every text the programs read
// into a number goes through `Read`; it depends on nothing but the standard library, so each program can
// include it.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace decimal {

// Blanks skipped before the sign: none, or space and '\t' to '\r' (isspace in the C locale).
enum class Blanks { None, All };

// What happens to digits past the range:
//   StopAdding  - digits stop being added once one more could overflow 64 bits; the rest are ignored.
//   Saturate    - the value holds at the 64-bit minimum or maximum, as strtol does.
//   Clamp32     - the value holds at the 32-bit minimum or maximum.
//   Refuse32    - a value beyond 32 bits is refused.
//   Wrap64      - the magnitude wraps modulo 2^64, so its low bits are those of the whole number.
enum class Past { StopAdding, Saturate, Clamp32, Refuse32, Wrap64 };

// Signs taken before the digits: '+' or '-', only '-', or none (a sign is then no digit and ends the number).
enum class Signs { Both, MinusOnly, None };

struct Rule {
  Blanks blanks;
  Past past;
  Signs signs = Signs::Both;
};

struct Reading {
  int64_t value = 0;     // 0 without digits, and when refused
  bool negative = false; // a minus sign was taken
  bool refused = false;  // Refuse32 only
  bool digits = false;   // at least one digit was read
  size_t end = 0;        // where the digits end (all of them, also those past the range)
};

// Optional blanks, an optional sign, then decimal digits; whatever follows them is ignored.
inline Reading Read(std::string_view s, Rule rule) {
  size_t i = 0;
  if (rule.blanks == Blanks::All)
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  Reading r;
  if (i < s.size() && ((s[i] == '-' && rule.signs != Signs::None) || (s[i] == '+' && rule.signs == Signs::Both)))
    r.negative = s[i++] == '-';
  constexpr uint64_t kMax64 = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  // Past 32 bits the magnitude is held just beyond either end of the 32-bit range.
  constexpr uint64_t kHeld32 = 0x80000001ULL;
  const uint64_t limit = rule.past == Past::Saturate ? kMax64 + (r.negative ? 1 : 0) : kMax64;
  uint64_t magnitude = 0;
  const size_t start = i;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    const uint64_t digit = static_cast<uint64_t>(s[i] - '0');
    if (rule.past == Past::StopAdding) {
      if (magnitude > (kMax64 - 9) / 10) continue;
      magnitude = magnitude * 10 + digit;
    } else if (rule.past == Past::Wrap64) {
      magnitude = magnitude * 10 + digit;
    } else if (rule.past == Past::Saturate) {
      magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    } else {
      magnitude = magnitude * 10 + digit;
      if (magnitude > kHeld32) magnitude = kHeld32;
    }
  }
  r.digits = i > start;
  r.end = i;
  r.value = r.negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min(), kMax32 = std::numeric_limits<int32_t>::max();
  if (rule.past == Past::Clamp32) {
    r.value = r.value > kMax32 ? kMax32 : r.value < kMin32 ? kMin32 : r.value;
  } else if (rule.past == Past::Refuse32 && (r.value > kMax32 || r.value < kMin32)) {
    r.value = 0;
    r.refused = true;
  }
  return r;
}

// The whole text as one number: an optional sign, then only digits, within 32 bits; false otherwise, with
// `value` untouched.
inline bool ReadWhole(std::string_view s, int32_t* value) {
  const Reading r = Read(s, {Blanks::None, Past::Refuse32});
  if (!r.digits || r.refused || r.end != s.size()) return false;
  *value = static_cast<int32_t>(r.value);
  return true;
}

}  // namespace decimal
