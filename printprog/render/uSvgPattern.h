// Pattern paint server: the children of a pattern element recorded once as a tile, repeated by its brush.
#pragma once

#include <memory>

#include <cairo.h>

#include <pugixml.hpp>

#include "printprog/render/uCss.h"
#include "printprog/render/uGpGraphics.h"

// Repeats the part (x, y, width, height) of a recorded tile from the origin of the user space, one tile unit per
// user unit.
class TGpTextureBrush : public TGpBrush {
 public:
  // Takes a reference to tile, whose point (x, y) is the texture's corner.
  TGpTextureBrush(cairo_surface_t* tile, double x, double y, double width, double height);
  ~TGpTextureBrush() override;
  TGpTextureBrush(const TGpTextureBrush&) = delete;
  TGpTextureBrush& operator=(const TGpTextureBrush&) = delete;
  // The texture is recorded with a whole number of units per period, about one per unit of cr's target: an
  // image target rasterises a repeating recording at one pixel per unit and rounds its period to whole pixels.
  void apply(cairo_t* cr, const TPaintArea& area) const override;

  // Texture units per period for a period of `length` target units: at least 1, at most kMaxPeriod.
  static int periodUnits(double length);
  static constexpr int kMaxPeriod = 2048;

 private:
  cairo_surface_t* tile_;
  double x_, y_, width_, height_;
};

class CPatternNode {
 public:
  // Tiles nested inside tiles deeper than this are not recorded.
  static constexpr int kMaxNesting = 8;
  // Tiles wider or higher than this (tenths of a millimetre) make no brush.
  static constexpr double kMaxTileSide = 32767;

  // Records the tile: the element's children drawn by a renderer of their own with the page defaults, in
  // grey for a grey target.
  CPatternNode(pugi::xml_node node, CCss& css, int b, bool grey = false);
  ~CPatternNode();
  CPatternNode(const CPatternNode&) = delete;
  CPatternNode& operator=(const CPatternNode&) = delete;

  // The brush over the part (x, y, width, height) of the tile; null when there is none.
  std::unique_ptr<TGpBrush> createBrush() const;

  double x = 0, y = 0, width = 0, height = 0;
  // Frame of the recorded tile.
  double frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
  cairo_surface_t* meta = nullptr;
  int b = 0;
};
