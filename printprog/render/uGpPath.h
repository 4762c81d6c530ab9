// Graphics path: figures of lines and cubic Beziers as points with point types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <cairo.h>

#include "printprog/render/uGpTypes.h"

enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };

enum PathPointType : uint8_t {
  PathPointTypeStart = 0,
  PathPointTypeLine = 1,
  PathPointTypeBezier = 3,
  PathPointTypePathTypeMask = 0x07,
  PathPointTypeCloseSubpath = 0x80,
};

// Moves the user-space point (x, y) of cr to the nearest quarter of a device unit (on a page a fortieth of a
// millimetre), or the nearest 1 / perUnit: finer digits show on no device and only lengthen vector output. Paths
// reach Cairo so, but on an image surface.
void SnapToDeviceGrid(cairo_t* cr, double& x, double& y, int perUnit = 4);

// While a page is rendered, a path that would hold more points than the page's drawing has room for stops its
// making with ERenderBound.
class TGpPath {
 public:
  explicit TGpPath(FillMode mode = FillModeAlternate) : fillMode_(mode) {}

  FillMode GetFillMode() const { return fillMode_; }
  void SetFillMode(FillMode mode) { fillMode_ = mode; }

  void StartFigure() { newFigure_ = true; }
  void CloseFigure();
  void AddLine(float x1, float y1, float x2, float y2);
  void AddLines(const std::vector<TPointF>& pts);
  void AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
  // Cardinal spline through pts, continuing the current figure (tension 0.5 is the default).
  void AddCurve(const std::vector<TPointF>& pts, float tension = 0.5f);
  // Elliptic arc on the ellipse inscribed in the rectangle; angles in degrees, clockwise on the page,
  // measured as directions from the centre. Continues the current figure.
  void AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
  // Closed figures of their own.
  void AddEllipse(float x, float y, float width, float height);
  void AddRectangle(float x, float y, float width, float height);
  void AddPolygon(const std::vector<TPointF>& pts);
  void AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle);
  // Appends the figures of other; with connect, its first figure continues the current one.
  void AddPath(const TGpPath& other, bool connect);
  void Reset();

  size_t GetPointCount() const { return points_.size(); }
  const std::vector<TPointF>& points() const { return points_; }
  const std::vector<uint8_t>& types() const { return types_; }
  // Moves point i (of any type) to p.
  void SetPoint(size_t i, TPointF p) { points_[i] = p; }
  TRectF GetBounds() const;

  // Replays the figures as the current path of cr (its fill rule set from the fill mode). Without closeLast the
  // last figure is left open, which a fill closes anyway (a PDF then has no close and move after it).
  void toCairo(cairo_t* cr, bool closeLast = true) const;

 private:
  // Throws before the path would hold `more` points more than the page has room for.
  void room(size_t more) const;
  // Starts a figure at (x, y) unless the open figure already ends there.
  void moveOrJoin(float x, float y);

  FillMode fillMode_;
  std::vector<TPointF> points_;
  std::vector<uint8_t> types_;
  bool newFigure_ = true;
};
