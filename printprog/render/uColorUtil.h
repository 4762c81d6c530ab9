// Solid colour texts: "#" hex forms, rgb( ) and the named-colour table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RColor {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

struct RNamedColor {
  std::u16string name;  // lower case
  RColor color;
};

// The named-colour table, filled once at start.
extern const std::vector<RNamedColor>& slSVGColorList;

class CColorUtil {
 public:
  // True when text is a solid colour (color then holds it); false otherwise (color is black).
  // An rgb component outside 0..255 throws std::runtime_error.
  bool tryToSolidColor(const std::u16string& text, RColor& color) const;
  // Named colour lookup, any letter case.
  bool findNamedColor(const std::u16string& name, RColor& color) const;
};

extern CColorUtil colorUtil;
