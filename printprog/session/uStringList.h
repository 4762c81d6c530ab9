// An ordered list of texts whose lines may be read as name-value pairs ("name=value", or another separator).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lmp {

class TStringList {
 public:
  TStringList() = default;
  explicit TStringList(std::vector<std::u16string> lines) : lines_(std::move(lines)) {}

  // Separator between a line's name and value; "=" unless set.
  char16_t nameValueSeparator = u'=';
  // Name lookups and sorting ignore ASCII letter case unless set.
  bool caseSensitive = false;

  size_t count() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const std::u16string& operator[](size_t i) const { return lines_.at(i); }
  const std::vector<std::u16string>& lines() const { return lines_; }

  void add(std::u16string line) { lines_.push_back(std::move(line)); }
  void clear() { lines_.clear(); }
  void sort();

  // Index of a line equal to the text, -1 when none.
  int indexOf(std::u16string_view text) const;
  // Text before the first separator; empty when the line has none.
  std::u16string names(size_t i) const;
  // Text after the first separator; empty when the line has none.
  std::u16string valueFromIndex(size_t i) const;
  // Index of the first line whose name is `name`, -1 when none.
  int indexOfName(std::u16string_view name) const;
  // Value of the first line named `name`; empty when there is none.
  std::u16string values(std::u16string_view name) const;
  // Sets the value of the first line named `name`, or adds a line; an empty value removes the line.
  void setValue(std::u16string_view name, std::u16string_view value);

  // Lines joined, each followed by CR LF.
  std::u16string text() const;

  bool operator==(const TStringList& other) const { return lines_ == other.lines_; }

 private:
  bool same(std::u16string_view a, std::u16string_view b) const;
  std::vector<std::u16string> lines_;
};

}  // namespace lmp
