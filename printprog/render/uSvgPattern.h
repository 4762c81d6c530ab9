// Pattern paint server: the children of a pattern element recorded once as a tile, repeated by its brush.
#pragma once

#include <memory>

#include <cairo.h>

#include <pugixml.hpp>

#include "printprog/render/uCss.h"
#include "printprog/render/uGpGraphics.h"

// Repeats a recorded texture from the origin of the user space, one texture unit per user unit.
class TGpTextureBrush : public TGpBrush {
 public:
  // Takes a reference to texture, whose extents are one period.
  explicit TGpTextureBrush(cairo_surface_t* texture);
  ~TGpTextureBrush() override;
  TGpTextureBrush(const TGpTextureBrush&) = delete;
  TGpTextureBrush& operator=(const TGpTextureBrush&) = delete;
  void apply(cairo_t* cr, const TPaintArea& area) const override;

 private:
  cairo_surface_t* texture_;
};

class CPatternNode {
 public:
  // Tiles nested inside tiles deeper than this are not recorded.
  static constexpr int kMaxNesting = 8;
  // Tiles wider or higher than this (tenths of a millimetre) make no brush.
  static constexpr double kMaxTileSide = 32767;

  // Records the tile: the element's children drawn by a renderer of their own with the page defaults.
  CPatternNode(pugi::xml_node node, CCss& css, int b);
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
