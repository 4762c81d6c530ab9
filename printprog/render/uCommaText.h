// Comma-text splitting of attribute lists: commas and runs of blanks separate items,
// the quote character groups (a doubled quote inside stands for one).
#pragma once

#include <string>
#include <vector>

// "a,,b" gives a, "", b; a trailing comma gives a last empty item; "a , b" gives a, b.
std::vector<std::u16string> splitCommaText(const std::u16string& text, char16_t quote = u'"');

// The same items one at a time, none kept: take(item) answers whether to go on. Gives the number of items taken.
template <class Take>
size_t forEachCommaItem(const std::u16string& text, Take take, char16_t quote = u'"') {
  const auto isSpace = [](char16_t c) { return c >= 1 && c <= u' '; };
  const size_t n = text.size();
  size_t i = 0, count = 0;
  const auto give = [&](std::u16string&& item) {
    ++count;
    return take(std::move(item));
  };
  while (i < n && isSpace(text[i])) ++i;
  while (i < n) {
    std::u16string item;
    if (text[i] == quote) {
      ++i;
      while (i < n) {
        if (text[i] == quote) {
          if (i + 1 < n && text[i + 1] == quote) {
            item += quote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
    } else {
      size_t start = i;
      while (i < n && !isSpace(text[i]) && text[i] != u',' && text[i] != 0) ++i;
      item = text.substr(start, i - start);
      if (i < n && text[i] == 0) i = n;
    }
    if (!give(std::move(item))) return count;
    while (i < n && isSpace(text[i])) ++i;
    if (i < n && text[i] == u',') {
      if (i + 1 == n && !give(std::u16string())) return count;
      ++i;
      while (i < n && isSpace(text[i])) ++i;
    }
  }
  return count;
}
