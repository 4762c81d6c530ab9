// Shift_JIS to UTF-8 as the server reads the lister's result files.
#pragma once

#include <string>

namespace lm3 {

// Never fails: invalid sequences and the user-defined area become U+FFFD.
std::string ShiftJisToUtf8(const std::string& bytes);

}  // namespace lm3
