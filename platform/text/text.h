// Text conversions of the simulated machine: UTF-16 inside, UTF-8 and code pages at the edges.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/types.h"

namespace plat {

// Invalid sequences (bad UTF-8, lone surrogates) become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

// The machine's ANSI code page (machine.json, read per call). Unmappable characters become "?".
std::u16string AnsiToUtf16(std::string_view text);
std::string Utf16ToAnsi(std::u16string_view text);
// The longest start of an ANSI text that fits in `bytes` and ends on a whole character.
std::string_view AnsiPrefix(std::string_view ansi, size_t bytes);

// Any supported code page (932, 1252, 20127, 65001, ...; CP_ACP for the machine's). Unknown code pages give "".
std::string ToCodePage(std::u16string_view text, UINT codePage);
std::u16string FromCodePage(std::string_view bytes, UINT codePage);

// True when the code page can be converted.
bool IsCodePageSupported(UINT codePage);

// The character of code page 932's lead and trail byte; 0 when the two bytes name none.
char16_t Cp932Pair(unsigned char lead, unsigned char trail);

}  // namespace plat
