// Text fields of stored records: bounded ANSI texts and UTF-16 fields read as ANSI.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "settingslib/common/le_fields.h"

namespace textfield {

// The zero-terminated text at `at`, never more than `limit` bytes; empty for none.
inline std::string Ansi(const void* at, size_t limit) {
  const char* text = static_cast<const char*>(at);
  return text ? std::string(text, strnlen(text, limit)) : std::string();
}

// Whether every byte of `s` is "0" to "9"; `empty` answers for a text without any.
inline bool AllDigits(std::string_view s, bool empty) {
  if (s.empty()) return empty;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The longest start of `text` of at most `limit` bytes that does not split a double-byte character.
inline std::string AnsiPrefix(const char* text, size_t limit) {
  const size_t n = text ? strnlen(text, limit) : 0;
  size_t end = 0;
  for (size_t i = 0; i < n;) {
    const size_t step = IsDBCSLeadByte(static_cast<BYTE>(text[i])) ? 2 : 1;
    if (i + step > n) break;
    i += step;
    end = i;
  }
  return std::string(text ? text : "", end);
}

// Copies at most room - 1 bytes of `from` into `to` and always terminates.
inline void CopyAnsi(char* to, const char* from, size_t room) {
  if (!to || room == 0) return;
  const size_t n = from ? strnlen(from, room - 1) : 0;
  if (n) std::memcpy(to, from, n);
  to[n] = 0;
}

// The UTF-16 field at `at` (little-endian, any alignment) of at most `chars` characters, up to its zero.
inline std::u16string Wide(const void* at, size_t chars) {
  const BYTE* b = static_cast<const BYTE*>(at);
  std::u16string text;
  for (size_t i = 0; i < chars; ++i) {
    const char16_t c = static_cast<char16_t>(le::Get16(b + 2 * i));
    if (!c) break;
    text.push_back(c);
  }
  return text;
}

// The UTF-16 field of at most `chars` characters in the ANSI code page, cut to at most `maxBytes` bytes at a
// whole character.
inline std::string WideAsAnsi(const void* at, size_t chars, size_t maxBytes) {
  const std::u16string wide = Wide(at, chars);
  std::string out;
  for (size_t i = 0; i < wide.size();) {
    const bool pair = i + 1 < wide.size() && wide[i] >= 0xD800 && wide[i] <= 0xDBFF && wide[i + 1] >= 0xDC00 &&
                      wide[i + 1] <= 0xDFFF;
    const std::string one = plat::Utf16ToAnsi(std::u16string_view(wide).substr(i, pair ? 2 : 1));
    if (out.size() + one.size() > maxBytes) break;
    out += one;
    i += pair ? 2 : 1;
  }
  return out;
}

}  // namespace textfield
