// Text helpers of the registry layer: UTF-8/UTF-16, the machine's ANSI code page, case folding of names.
#pragma once

#include <string>
#include <string_view>

namespace plat::reg {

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

// Upper-case form used to compare key, value, section and entry names.
std::u16string FoldName(std::u16string_view s);
bool NamesEqual(std::u16string_view a, std::u16string_view b);

}  // namespace plat::reg
