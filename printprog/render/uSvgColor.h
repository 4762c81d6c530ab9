// Paint records and the reader of paint texts ("none", "url(#id)", solid colours).
#pragma once

#include <cstdint>
#include <string>

class CSvgLinearGradientNode;
class CSvgRadialGradientNode;
class CPatternNode;
class CSvgNodeOwner;

enum EnumSvgColorStatus {
  COLOR_STATUS_NONE = 0,
  COLOR_STATUS_SOLID = 1,
  COLOR_STATUS_LINEAR_GRADIENT = 2,
  COLOR_STATUS_RADIAL_GRADIENT = 3,
  COLOR_STATUS_PATTERN = 4,
};

struct TColorFactor {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// One paint. The paint-server references are not owned.
struct RSvgColor {
  EnumSvgColorStatus status = COLOR_STATUS_NONE;
  uint8_t alpha = 255;
  TColorFactor colorFactor;
  uint32_t gpColor = 0;
  CSvgLinearGradientNode* linearGradNode = nullptr;
  CSvgRadialGradientNode* radialGradNode = nullptr;
  CPatternNode* refNode = nullptr;

  // ARGB value for brushes and pens.
  uint32_t argb() const {
    return (static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(colorFactor.red) << 16) |
           (static_cast<uint32_t>(colorFactor.green) << 8) | colorFactor.blue;
  }
};

class TSvgColorFactory {
 public:
  // Reads a paint text into color. owner resolves "url(#id)" paints; without one they are ignored.
  // An unknown text leaves color unchanged; an rgb component outside 0..255 throws.
  void toColor(const std::u16string& text, CSvgNodeOwner* owner, RSvgColor& color) const;
};

extern TSvgColorFactory colorFactory;
