#include "printprog/session/uStringList.h"

#include <algorithm>

namespace lmp {

namespace {

char16_t fold(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

int compareFolded(std::u16string_view a, std::u16string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = fold(a[i]), y = fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

bool TStringList::same(std::u16string_view a, std::u16string_view b) const {
  return caseSensitive ? a == b : compareFolded(a, b) == 0;
}

void TStringList::sort() {
  if (caseSensitive) {
    std::stable_sort(lines_.begin(), lines_.end());
  } else {
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const std::u16string& a, const std::u16string& b) { return compareFolded(a, b) < 0; });
  }
}

int TStringList::indexOf(std::u16string_view text) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (same(lines_[i], text)) return static_cast<int>(i);
  return -1;
}

std::u16string TStringList::names(size_t i) const {
  const std::u16string& line = lines_.at(i);
  const size_t p = line.find(nameValueSeparator);
  return p == std::u16string::npos ? std::u16string() : line.substr(0, p);
}

std::u16string TStringList::valueFromIndex(size_t i) const {
  const std::u16string& line = lines_.at(i);
  const size_t p = line.find(nameValueSeparator);
  return p == std::u16string::npos ? std::u16string() : line.substr(p + 1);
}

int TStringList::indexOfName(std::u16string_view name) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::u16string& line = lines_[i];
    const size_t p = line.find(nameValueSeparator);
    if (p != std::u16string::npos && same(std::u16string_view(line).substr(0, p), name)) return static_cast<int>(i);
  }
  return -1;
}

std::u16string TStringList::values(std::u16string_view name) const {
  const int i = indexOfName(name);
  return i < 0 ? std::u16string() : valueFromIndex(static_cast<size_t>(i));
}

void TStringList::setValue(std::u16string_view name, std::u16string_view value) {
  const int i = indexOfName(name);
  if (value.empty()) {
    if (i >= 0) lines_.erase(lines_.begin() + i);
    return;
  }
  std::u16string line(name);
  line += nameValueSeparator;
  line += value;
  if (i >= 0)
    lines_[static_cast<size_t>(i)] = std::move(line);
  else
    lines_.push_back(std::move(line));
}

std::u16string TStringList::text() const {
  std::u16string out;
  for (const std::u16string& l : lines_) {
    out += l;
    out += u"\r\n";
  }
  return out;
}

}  // namespace lmp
