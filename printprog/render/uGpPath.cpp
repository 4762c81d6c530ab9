#include "printprog/render/uGpPath.h"

#include <algorithm>

void TGpPath::CloseFigure() {
  if (!types_.empty() && !newFigure_) types_.back() |= PathPointTypeCloseSubpath;
  newFigure_ = true;
}

void TGpPath::moveOrJoin(float x, float y) {
  if (newFigure_) {
    points_.push_back({x, y});
    types_.push_back(PathPointTypeStart);
    newFigure_ = false;
    return;
  }
  const TPointF& last = points_.back();
  if (last.X != x || last.Y != y) {
    points_.push_back({x, y});
    types_.push_back(PathPointTypeLine);
  }
}

void TGpPath::AddLine(float x1, float y1, float x2, float y2) {
  moveOrJoin(x1, y1);
  points_.push_back({x2, y2});
  types_.push_back(PathPointTypeLine);
}

void TGpPath::AddLines(const std::vector<TPointF>& pts) {
  if (pts.empty()) return;
  moveOrJoin(pts[0].X, pts[0].Y);
  for (size_t i = 1; i < pts.size(); ++i) {
    points_.push_back(pts[i]);
    types_.push_back(PathPointTypeLine);
  }
}

void TGpPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
  moveOrJoin(x1, y1);
  for (TPointF p : {TPointF{x2, y2}, TPointF{x3, y3}, TPointF{x4, y4}}) {
    points_.push_back(p);
    types_.push_back(PathPointTypeBezier);
  }
}

void TGpPath::AddPath(const TGpPath& other, bool connect) {
  if (other.points_.empty()) return;
  const size_t base = points_.size();
  const bool join = connect && !newFigure_ && !points_.empty();
  points_.insert(points_.end(), other.points_.begin(), other.points_.end());
  types_.insert(types_.end(), other.types_.begin(), other.types_.end());
  if (join) types_[base] = (types_[base] & ~PathPointTypePathTypeMask) | PathPointTypeLine;
  newFigure_ = other.newFigure_;
}

void TGpPath::Reset() {
  points_.clear();
  types_.clear();
  newFigure_ = true;
}

TRectF TGpPath::GetBounds() const {
  if (points_.empty()) return {};
  float minX = points_[0].X, maxX = minX, minY = points_[0].Y, maxY = minY;
  for (const TPointF& p : points_) {
    minX = std::min(minX, p.X);
    maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void TGpPath::toCairo(cairo_t* cr) const {
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, fillMode_ == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  for (size_t i = 0; i < points_.size(); ++i) {
    const uint8_t t = types_[i] & PathPointTypePathTypeMask;
    const TPointF& p = points_[i];
    if (t == PathPointTypeStart) {
      cairo_move_to(cr, p.X, p.Y);
    } else if (t == PathPointTypeBezier && i + 2 < points_.size()) {
      const TPointF& p2 = points_[i + 1];
      const TPointF& p3 = points_[i + 2];
      cairo_curve_to(cr, p.X, p.Y, p2.X, p2.Y, p3.X, p3.Y);
      i += 2;
    } else {
      cairo_line_to(cr, p.X, p.Y);
    }
    if (types_[i] & PathPointTypeCloseSubpath) cairo_close_path(cr);
  }
}
