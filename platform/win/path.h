// Windows-style file names on the machine's Linux folders.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// "\" becomes "/"; when the file does not exist as written, each element is matched without regard to
// ASCII case (as Windows file names are), so "...\3\QVDRV.DLL" finds ".../3/qvdrv.dll".
std::string NativePath(std::string_view path);

// ASCII case folding comparison, as the ANSI string functions do here.
int CompareNoCase(std::string_view a, std::string_view b);

}  // namespace plat
