// Drawing surface, brushes and pens on a Cairo context, with the graphics behaviour the renderer relies on:
// world transform over the surface's own mapping, clips from paths, line caps apart from dash caps, and
// miter joins clipped at the miter limit. Strokes are Cairo's own, so vector output keeps curves and stroke
// operators. Square line ends beside flat dash ends are stroked as the dashes themselves, cut out of the path
// (curves as curves), with the line ends lengthened. What Cairo cannot express otherwise (triangle caps, the
// squares of subpaths without length, cut miters) is added as small filled pieces on an opaque stroke. A
// translucent stroke is painted once, with no group and no mask: a stroke whose caps and miters hold the pen's
// (square caps, whole miters), clipped to leave out the rest but what other parts of the stroke draw there, and
// the squares filled beside it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <cairo.h>

#include "printprog/render/uGpMatrix.h"
#include "printprog/render/uGpPath.h"

// User-space extents of what one fill or stroke paints.
struct TPaintArea {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class TGpBrush {
 public:
  virtual ~TGpBrush() = default;
  // Makes this brush the source of cr (in the current user space) for painting area.
  virtual void apply(cairo_t* cr, const TPaintArea& area) const = 0;
  // Alpha that applies to the whole paint (255 when the source carries its own).
  virtual uint8_t alpha() const { return 255; }
  // Whether the paint covers every point it paints fully.
  virtual bool opaque() const { return false; }
};

class TGpSolidBrush : public TGpBrush {
 public:
  explicit TGpSolidBrush(uint32_t argb) : argb_(argb) {}
  void apply(cairo_t* cr, const TPaintArea& area) const override;
  uint8_t alpha() const override { return uint8_t(argb_ >> 24); }
  bool opaque() const override { return alpha() == 255; }
  uint32_t argb() const { return argb_; }

 private:
  uint32_t argb_;
};

enum LineJoin { LineJoinMiter, LineJoinBevel, LineJoinRound };
enum LineCap { LineCapFlat, LineCapSquare, LineCapRound, LineCapTriangle };
enum DashCap { DashCapFlat, DashCapRound, DashCapTriangle };

class TGpPen {
 public:
  explicit TGpPen(uint32_t argb, float width = 1.0f) : color_(argb), width_(width) {}
  // A pen painting with brush (for paints other than a solid colour).
  TGpPen(std::shared_ptr<TGpBrush> brush, float width) : color_(0), brush_(std::move(brush)), width_(width) {}

  void SetWidth(float w) { width_ = w; }
  void SetMiterLimit(float m) { miterLimit_ = m; }
  void SetLineJoin(LineJoin j) { join_ = j; }
  void SetLineCap(LineCap start, LineCap end, DashCap dash) {
    startCap_ = start;
    endCap_ = end;
    dashCap_ = dash;
  }
  // Dash and gap lengths in units of the pen width.
  void SetDashPattern(const std::vector<float>& pattern) { dash_ = pattern; }

  float GetWidth() const { return width_; }
  float GetMiterLimit() const { return miterLimit_; }
  LineJoin GetLineJoin() const { return join_; }
  LineCap GetStartCap() const { return startCap_; }
  LineCap GetEndCap() const { return endCap_; }
  DashCap GetDashCap() const { return dashCap_; }
  const std::vector<float>& GetDashPattern() const { return dash_; }
  uint32_t GetColor() const { return color_; }
  const TGpBrush* GetBrush() const { return brush_.get(); }

 private:
  uint32_t color_;
  std::shared_ptr<TGpBrush> brush_;
  float width_;
  float miterLimit_ = 10.0f;
  LineJoin join_ = LineJoinMiter;
  LineCap startCap_ = LineCapFlat, endCap_ = LineCapFlat;
  DashCap dashCap_ = DashCapFlat;
  std::vector<float> dash_;
};

// What a pen draws beyond Cairo's own stroke of path (see DrawPath), as closed figures to fill with the
// winding rule, in the path's coordinates: cut miters where a miter is longer than the limit, and the caps
// that Cairo cannot draw (triangles, square line ends of a dashed line whose dash ends are flat, and the
// squares of subpaths without length).
// Empty for most pens. The pieces overlap the stroke so that no seam shows between them.
TGpPath strokeExtras(const TGpPath& path, const TGpPen& pen);

// One glyph of a font whose glyphs are outlines, at (x, y) in world units, with the matrix from its em to world
// units.
struct TGpGlyph {
  cairo_font_face_t* face = nullptr;
  unsigned long index = 0;
  double x = 0, y = 0;
  double xx = 0, yx = 0, xy = 0, yy = 0;
};

class TGpGraphics {
 public:
  // Draws on cr; the context's current matrix is the page mapping below every world transform.
  explicit TGpGraphics(cairo_t* cr);
  ~TGpGraphics();
  TGpGraphics(const TGpGraphics&) = delete;
  TGpGraphics& operator=(const TGpGraphics&) = delete;

  cairo_t* cairo() const { return cr_; }

  void SetTransform(const TGpMatrix& m);
  void ResetTransform() { SetTransform(TGpMatrix()); }
  const TGpMatrix& GetTransform() const { return world_; }
  // Intersects the clip with the path taken in the current world transform.
  void SetClip(const TGpPath& path);
  void ResetClip();
  bool IsClipped() const { return clipped_; }

  void FillPath(const TGpBrush& brush, const TGpPath& path);
  // Fills glyphs as their font draws them (a PDF writes each distinct glyph once and shows it again).
  void FillGlyphs(const TGpBrush& brush, const std::vector<TGpGlyph>& glyphs);
  // A Cairo stroke with the pen's width, join, miter limit, caps and dashes, plus strokeExtras filled; with a
  // translucent paint the stroke is clipped instead, the clip keeping what other parts of the stroke draw in the
  // parts left out, so that its edges there run along the stroke's own. A curve's control point within a
  // sixteenth of the pen's width of its end point is taken as lying on it.
  void DrawPath(const TGpPen& pen, const TGpPath& path);

 private:
  void applyWorld();

  cairo_t* cr_;
  cairo_matrix_t base_;
  TGpMatrix world_;
  bool clipped_ = false;
};
