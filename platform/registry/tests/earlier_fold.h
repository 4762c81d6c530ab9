// Tests: the fold of names in stores of schema 3 and before (registry names until schema 3, WIN.INI and
// private-profile names until schema 4), to make such stores.
#pragma once

#include <string>
#include <string_view>

namespace plat::testing {

inline std::u16string EarlierFold(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<char16_t>(c - 32);
    else if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) c = static_cast<char16_t>(c - 32);  // Greek
    else if (c >= 0x430 && c <= 0x44F) c = static_cast<char16_t>(c - 32);                // Cyrillic
    else if (c >= 0x450 && c <= 0x45F) c = static_cast<char16_t>(c - 80);
    else if (c >= 0xFF41 && c <= 0xFF5A) c = static_cast<char16_t>(c - 32);  // full-width Latin
  }
  return out;
}

}  // namespace plat::testing
