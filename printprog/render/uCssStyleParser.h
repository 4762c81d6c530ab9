// Style rules read from the style elements of one drawing, looked up by selector.
#pragma once

#include <string>
#include <vector>

struct TCssStyle {
  std::u16string selector;
  std::vector<std::u16string> items;  // "name:value" property texts, in rule order
};

class TCssStyleParser {
 public:
  // Reads the text of one style element into rules (simple selectors only).
  void AddStyle(const std::u16string& text);
  // Property list of the first rule whose selector equals name (any letter case), or null.
  const std::vector<std::u16string>* GetStyle(const std::u16string& name) const;

  const std::vector<TCssStyle>& styles() const { return Styles; }

 private:
  std::vector<TCssStyle> Styles;
};
