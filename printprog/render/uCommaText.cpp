#include "printprog/render/uCommaText.h"

namespace {
bool isSpace(char16_t c) { return c >= 1 && c <= u' '; }
}  // namespace

std::vector<std::u16string> splitCommaText(const std::u16string& text, char16_t quote) {
  std::vector<std::u16string> items;
  const size_t n = text.size();
  size_t i = 0;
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
    items.push_back(std::move(item));
    while (i < n && isSpace(text[i])) ++i;
    if (i < n && text[i] == u',') {
      if (i + 1 == n) items.emplace_back();
      ++i;
      while (i < n && isSpace(text[i])) ++i;
    }
  }
  return items;
}
