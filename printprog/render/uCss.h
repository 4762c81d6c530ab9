// Style context of one SVG element: presentation values in page units (tenths of a millimetre).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "printprog/render/uGpTypes.h"
#include "printprog/render/uPathData.h"
#include "printprog/render/uSvgColor.h"

// The forward declaration is enough here because clipPath holds the type only through a
// shared_ptr. Code that creates or uses the path needs the full definition.
class TGpPath;

// Resolution of unitless lengths, pixels per inch (the document's dpi).
extern double defaultDPI;

enum EnumSvgDirection { DIRECTION_X, DIRECTION_Y };
enum EnumStrokeLineJoin { LINE_JOIN_MITER, LINE_JOIN_ROUND, LINE_JOIN_BEVEL };
enum EnumStrokeLineCap { LINE_CAP_BUTT, LINE_CAP_ROUND, LINE_CAP_SQUARE, LINE_CAP_TRIANGLE };
enum EnumWritingMode { WRITING_LR, WRITING_TB };
enum EnumLengthAdjust { ADJUST_SPACING, ADJUST_SPACING_AND_GLYPHS };
enum EnumTextAnchor { ANCHOR_START, ANCHOR_MIDDLE, ANCHOR_END };
enum EnumTextDecoration { TEXT_DECORATION_NONE, TEXT_DECORATION_UNDERLINE, TEXT_DECORATION_LINETHROUGH };
enum EnumFontStyle { FONT_STYLE_NORMAL, FONT_STYLE_ITALIC };
enum EnumFontWeight { FONT_WEIGHT_NORMAL, FONT_WEIGHT_BOLD };
enum EnumGradientUnits { GRAD_UNITS_userSpaceOnUse, GRAD_UNIT_objectBoundingBox };

// Fields are public and unchecked, so the code that fills them keeps them consistent. The
// initializers below are the starting values before a constructor body changes anything.
class CCss {
 public:
  static constexpr int kDashSlots = 20;

  // Root context with the defaults.
  CCss();
  // Child context inheriting from parent.
  explicit CCss(const CCss* parent);
  // Copying is disabled, so a context for a nested element has to come from the constructor that
  // takes the parent pointer.
  CCss(const CCss&) = delete;
  CCss& operator=(const CCss&) = delete;

  // A length text in tenths of a millimetre.
  float toMMM(const std::u16string& v);
  // A stretch keyword to its factor text, or empty.
  static std::u16string convertFontStretch(const std::u16string& keyword);

  double getX(size_t index) const;
  double getY(size_t index) const;
  size_t getXSize() const { return x.size(); }
  size_t getYSize() const { return y.size(); }
  double getDx(size_t index) const;
  double getDy(size_t index) const;

  std::u16string id;
  // Zero-filled with a fixed capacity of kDashSlots. StrokeDashArrayCount is kept separately, so
  // both must change together and the count must stay within 0 to 20.
  std::array<double, kDashSlots> StrokeDashArray{};
  std::vector<double> dx, dy;
  std::vector<double> x, y;
  double Rotate = 0;
  double dpi = 0;
  double letter_spacing = 0;
  double cx = 0, cy = 0, rx = 0, ry = 0;
  double cx_raw = 0, cy_raw = 0, rx_raw = 0, ry_raw = 0;
  double fx = 0, fy = 0;
  double width = 0, height = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The untouched raw vector runs from (0, 0) to (1, 1), so it has a length even when no end point
  // is given, unlike x1 to y2 above, which all start at 0.
  double x1_raw = 0, y1_raw = 0, x2_raw = 1.0, y2_raw = 1.0;
  double sodipodi_linespacing = 1.0;
  double lineIncrement = 0;
  // In tenths of a millimetre, so the default stroke is 0.25 mm wide.
  double strokeWidth = 2.5;
  double fontSize = 0;
  double fullWidth = 0, fullHeight = 0;
  std::vector<TPointF> points;
  bool isPolar = false;
  bool isClipSettingMode = false;
  bool isClipReset = false;
  // An edit to the path object shows in every context that holds it. Point this field at a new
  // path to change one context alone.
  std::shared_ptr<TGpPath> clipPath;  // shared with child contexts
  EnumSvgDirection direction = DIRECTION_X;
  RSvgColor solid_color, fill, stroke;
  EnumStrokeLineJoin StrokeLinejoin = LINE_JOIN_MITER;
  EnumStrokeLineCap strokeLineCap = LINE_CAP_BUTT;
  int32_t StrokeDashArrayCount = 0;
  double textLength = 0;
  EnumWritingMode writing_mode = WRITING_LR;
  EnumLengthAdjust lengthAdjust = ADJUST_SPACING;
  double font_strech = 1.0;
  EnumTextAnchor text_anchor = ANCHOR_START;
  EnumTextDecoration text_decoration = TEXT_DECORATION_NONE;
  std::u16string font_family;
  EnumFontStyle font_style = FONT_STYLE_NORMAL;
  EnumFontWeight font_weight = FONT_WEIGHT_NORMAL;
  // The default is the second enumerator. Zero-filling this field would select userSpaceOnUse
  // instead.
  EnumGradientUnits gradientUnits = GRAD_UNIT_objectBoundingBox;
  std::u16string unicode;
  bool visibility = true, display = true;
  double distance = 0, sweepAngle = 0, startAngle = 0;
  CPathDataList PathData;
  bool isRefXY = false;
};
