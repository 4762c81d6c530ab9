// Text helpers of the registry layer: UTF-8/UTF-16, the machine's ANSI code page, case folding of names.
#pragma once

#include <string>
#include <string_view>

namespace plat::reg {

// The registry's limits on names, in UTF-16 code units: past them a name is not made (by a call or a seed).
inline constexpr size_t kKeyNameMax = 255;
inline constexpr size_t kValueNameMax = 16383;

// Returns false (and leaves `out` partial) when `in` is not valid UTF-8.
bool Utf8To16(std::string_view in, std::u16string& out);
std::u16string Utf8To16(std::string_view in);
// Returns false when `in` holds a lone surrogate; `out` then holds U+FFFD in its place.
bool Utf16To8(std::u16string_view in, std::string& out);
std::string Utf16To8(std::u16string_view in);

// The machine's ANSI code page (NUL maps to NUL, so double-terminated lists convert whole).
std::u16string AnsiTo16(std::string_view in);
std::string Utf16ToAnsi(std::u16string_view in);
// Bytes to keep of `s` so a cut after them does not split a double-byte character.
size_t AnsiCutPoint(std::string_view s, size_t maxBytes);

// Registry key and value names: their code units as given, in the stored form of UTF-8 where a lone surrogate is
// its own three-byte sequence (so "S\uD800" and "S\uD801" stay two names); NameFrom8 takes that form back, and
// ordinary UTF-8.
std::string NameTo8(std::u16string_view in);
std::u16string NameFrom8(std::string_view in);

// The upcase of registry key and value names and of WIN.INI and private-profile section and entry names: each
// code unit by Unicode's simple uppercase mapping (upcase_table.inc, of the Unicode version FoldUnicodeVersion
// gives). Folding twice changes nothing.
std::u16string FoldName(std::u16string_view s);
bool NamesEqual(std::u16string_view a, std::u16string_view b);
const char* FoldUnicodeVersion();

}  // namespace plat::reg
