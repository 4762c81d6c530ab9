// Gradient paint servers: linearGradient and radialGradient elements with their stops, and the brushes
// they make for one shape.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include <pugixml.hpp>

#include "printprog/render/uColorUtil.h"
#include "printprog/render/uCss.h"
#include "printprog/render/uGpGraphics.h"
#include "printprog/render/uGpMatrix.h"

// One gradient stop.
class CSvgGradStopNode {
 public:
  // Reads the attributes of a stop element; an error ends the reading, keeps what was read and is logged
  // under `loc`, the stop's class name.
  CSvgGradStopNode(pugi::xml_node stop, const char16_t* loc);
  CSvgGradStopNode() = default;

  void readAttr(const std::u16string& name, const std::u16string& value);

  RColor stopColor;
  int32_t stopOpacity = 255;
  uint32_t stopData = 0;  // ARGB
  float offset = 0;

 private:
  void pack();
};

class CSvgLinearGradStopNode : public CSvgGradStopNode {
 public:
  explicit CSvgLinearGradStopNode(pugi::xml_node stop) : CSvgGradStopNode(stop, u"CSvgLinearGradStopNode") {}
  CSvgLinearGradStopNode() = default;
};
class CSvgRadialGradStopNode : public CSvgGradStopNode {
 public:
  explicit CSvgRadialGradStopNode(pugi::xml_node stop) : CSvgGradStopNode(stop, u"CSvgRadialGradStopNode") {}
  CSvgRadialGradStopNode() = default;
};

// Colour stops of a gradient brush: positions from 0 to 1, ARGB colours.
struct TGradientStop {
  float position;
  uint32_t argb;
};

// Linear gradient between two points, repeated mirrored beyond them. With gamma correction the colours
// are blended in linear light (gamma 2.2) rather than in their stored values.
// The mirrored repeats are laid out as stops over the painted area, padded beyond it: a reflected pattern
// recorded under a scale and replayed into a PDF surface loses its repeats there.
class TGpLinearGradientBrush : public TGpBrush {
 public:
  // Stops beyond which the repeats are left to Cairo's reflection.
  static constexpr size_t kMaxLaidStops = 16384;

  TGpLinearGradientBrush(TPointF p1, TPointF p2, std::vector<TGradientStop> stops, bool gammaCorrection,
                         const TGpMatrix& transform);
  void apply(cairo_t* cr, const TPaintArea& area) const override;
  // Padded beyond its ends, the gradient is opaque wherever all its stops are.
  bool opaque() const override;

 private:
  TPointF p1_, p2_;
  std::vector<TGradientStop> stops_;
  bool gamma_;
  TGpMatrix transform_;
};

// Gradient over an ellipse, from its boundary (position 0) to its centre (position 1); nothing outside it.
class TGpRadialGradientBrush : public TGpBrush {
 public:
  TGpRadialGradientBrush(TPointF centre, float rx, float ry, std::vector<TGradientStop> stops);
  void apply(cairo_t* cr, const TPaintArea& area) const override;

 private:
  TPointF centre_;
  float rx_, ry_;
  std::vector<TGradientStop> stops_;
};

class CSvgLinearGradientNode {
 public:
  static constexpr int kMaxStops = 50;

  // Geometry from the style context, stops from the children of stopSource.
  CSvgLinearGradientNode(pugi::xml_node stopSource, const CCss& css, const TGpMatrix& gradientMatrix);
  virtual ~CSvgLinearGradientNode() = default;

  // The brush for a shape with the given bounds; null when the gradient has no stops or no extent.
  std::unique_ptr<TGpBrush> createBrush(const TRectF& bounds) const;
  // The brush's colour stops (before gamma blending).
  std::vector<TGradientStop> presetStops() const;

  std::vector<CSvgLinearGradStopNode> stopList;
  double x1_raw, x2_raw, y1_raw, y2_raw;
  double x1, x2, y1, y2;
  TGpMatrix trans;
  EnumGradientUnits gradientUnits;
};

class CSvgRadialGradientNode {
 public:
  static constexpr int kMaxStops = 50;

  CSvgRadialGradientNode(pugi::xml_node node, const CCss& css);
  virtual ~CSvgRadialGradientNode() = default;

  // The brush for a shape with the given bounds; null when the gradient has no stops or no extent.
  std::unique_ptr<TGpBrush> createBrush(const TRectF& bounds) const;

  std::vector<CSvgRadialGradStopNode> stopList;
  double cx_raw, cy_raw, rx_raw, ry_raw;
  double cx, cy, rx, ry;
  EnumGradientUnits gradientUnits;
};

// Makes the element renderer read gradient and pattern elements and fill with them; safe to call more
// than once.
void registerPaintServers();
