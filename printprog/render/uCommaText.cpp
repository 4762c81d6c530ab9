#include "printprog/render/uCommaText.h"

std::vector<std::u16string> splitCommaText(const std::u16string& text, char16_t quote) {
  std::vector<std::u16string> items;
  forEachCommaItem(
      text,
      [&](std::u16string&& item) {
        items.push_back(std::move(item));
        return true;
      },
      quote);
  return items;
}
