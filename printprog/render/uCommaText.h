// Comma-text splitting of attribute lists: commas and runs of blanks separate items,
// the quote character groups (a doubled quote inside stands for one).
#pragma once

#include <string>
#include <vector>

// "a,,b" gives a, "", b; a trailing comma gives a last empty item; "a , b" gives a, b.
std::vector<std::u16string> splitCommaText(const std::u16string& text, char16_t quote = u'"');
