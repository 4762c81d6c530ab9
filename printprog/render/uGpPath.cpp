/*
 * Builds figures as two parallel arrays, points and their types, and replays them as a Cairo path.
 * Lines, curves and arcs pass their first point through moveOrJoin, which starts a figure, adds a
 * joining line or adds nothing, depending on newFigure_ and the last point. Splines and arcs are
 * reduced to Beziers, each stored as three points after the current one. The closed shapes wrap
 * these calls in StartFigure and CloseFigure, so they never join a figure left open before them.
 */
#include "printprog/render/uGpPath.h"

#include <algorithm>
#include <cmath>

#include "printprog/render/uRenderTally.h"

void TGpPath::CloseFigure() {
  // The close flag sits on the figure's last point. The newFigure_ test keeps a repeated call, or
  // one just after StartFigure, from marking an earlier figure.
  if (!types_.empty() && !newFigure_) types_.back() |= PathPointTypeCloseSubpath;
  newFigure_ = true;
}

void TGpPath::room(size_t more) const { TPageRendering::building(int64_t(points_.size() + more)); }

void TGpPath::moveOrJoin(float x, float y) {
  room(1);
  if (newFigure_) {
    points_.push_back({x, y});
    types_.push_back(PathPointTypeStart);
    newFigure_ = false;
    return;
  }
  // A point exists here, since newFigure_ is false only once a figure has one. The comparison is
  // exact, so the smallest difference adds a short line.
  const TPointF& last = points_.back();
  if (last.X != x || last.Y != y) {
    points_.push_back({x, y});
    types_.push_back(PathPointTypeLine);
  }
}

void TGpPath::AddLine(float x1, float y1, float x2, float y2) {
  room(2);
  moveOrJoin(x1, y1);
  points_.push_back({x2, y2});
  types_.push_back(PathPointTypeLine);
}

void TGpPath::AddLines(const std::vector<TPointF>& pts) {
  if (pts.empty()) return;
  room(pts.size());
  moveOrJoin(pts[0].X, pts[0].Y);
  for (size_t i = 1; i < pts.size(); ++i) {
    points_.push_back(pts[i]);
    types_.push_back(PathPointTypeLine);
  }
}

void TGpPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
  room(4);
  moveOrJoin(x1, y1);
  for (TPointF p : {TPointF{x2, y2}, TPointF{x3, y3}, TPointF{x4, y4}}) {
    points_.push_back(p);
    types_.push_back(PathPointTypeBezier);
  }
}

void TGpPath::AddPath(const TGpPath& other, bool connect) {
  if (other.points_.empty()) return;
  room(other.points_.size());
  const size_t base = points_.size();
  const bool join = connect && !newFigure_ && !points_.empty();
  points_.insert(points_.end(), other.points_.begin(), other.points_.end());
  types_.insert(types_.end(), other.types_.begin(), other.types_.end());
  // Turns the appended start point into a line from the current end, keeping its flag bits; an
  // equal point is not dropped as in moveOrJoin.
  if (join) types_[base] = (types_[base] & ~PathPointTypePathTypeMask) | PathPointTypeLine;
  // Later calls continue the appended path's last figure if that was still open.
  newFigure_ = other.newFigure_;
}

void TGpPath::Reset() {
  points_.clear();
  types_.clear();
  newFigure_ = true;
}

// Takes in Bezier control points too, so the box may be larger than the curve drawn.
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

void SnapToDeviceGrid(cairo_t* cr, double& x, double& y, int perUnit) {
  cairo_user_to_device(cr, &x, &y);
  // With perUnit 4, a device x of 10.13 becomes 40.52, rounds to 41 and gives 10.25.
  x = std::round(x * perUnit) / perUnit;
  y = std::round(y * perUnit) / perUnit;
  cairo_device_to_user(cr, &x, &y);
}

void TGpPath::toCairo(cairo_t* cr, bool closeLast) const {
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, fillMode_ == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  // On a raster target a path costs nothing by its digits: it is drawn as it is.
  const bool raster = cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
  auto snap = [cr, raster](double& x, double& y) {
    if (!raster) SnapToDeviceGrid(cr, x, y);
  };
  for (size_t i = 0; i < points_.size(); ++i) {
    const uint8_t t = types_[i] & PathPointTypePathTypeMask;
    double x = points_[i].X, y = points_[i].Y;
    snap(x, y);
    if (t == PathPointTypeStart) {
      cairo_move_to(cr, x, y);
    } else if (t == PathPointTypeBezier && i + 2 < points_.size()) {
      double x2 = points_[i + 1].X, y2 = points_[i + 1].Y, x3 = points_[i + 2].X, y3 = points_[i + 2].Y;
      snap(x2, y2);
      snap(x3, y3);
      cairo_curve_to(cr, x, y, x2, y2, x3, y3);
      // Leaves i on the curve's end point, which is the one that carries the close flag tested
      // below.
      i += 2;
    } else {
      cairo_line_to(cr, x, y);
    }
    if ((types_[i] & PathPointTypeCloseSubpath) && (closeLast || i + 1 < points_.size())) cairo_close_path(cr);
  }
}

void TGpPath::AddCurve(const std::vector<TPointF>& pts, float tension) {
  const size_t n = pts.size();
  if (n < 2) return;
  // With tension 0.5, k is 1/6. For x values 0, 30, 60 the first segment has its end point doubled
  // as p0, so its control points lie at 0 + 30/6 = 5 and 30 - 60/6 = 20.
  const float k = tension / 3.0f;
  for (size_t i = 0; i + 1 < n; ++i) {
    const TPointF& p0 = pts[i == 0 ? 0 : i - 1];
    const TPointF& p1 = pts[i];
    const TPointF& p2 = pts[i + 1];
    const TPointF& p3 = pts[i + 2 < n ? i + 2 : n - 1];
    AddBezier(p1.X, p1.Y, p1.X + k * (p2.X - p0.X), p1.Y + k * (p2.Y - p0.Y), p2.X - k * (p3.X - p1.X),
              p2.Y - k * (p3.Y - p1.Y), p2.X, p2.Y);
  }
}

namespace {

constexpr double kPi = 3.14159265358979323846;

// Parametric angle (radians) of the ellipse point that lies in direction deg from the centre.
double parametric(double deg, double rx, double ry) {
  // For rx 2 and ry 1, a direction of 45 degrees gives atan2(2, 1), about 63.4 degrees.
  const double r = deg * kPi / 180.0;
  return std::atan2(rx * std::sin(r), ry * std::cos(r));
}

}  // namespace

void TGpPath::AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle) {
  const double rx = width / 2.0, ry = height / 2.0, cx = x + rx, cy = y + ry;
  double sweep = std::clamp(double(sweepAngle), -360.0, 360.0);
  const double t0 = parametric(startAngle, rx, ry);
  double dt;
  // A full turn ends in the direction it began, so the difference of angles below would come out
  // near zero.
  if (std::fabs(sweep) >= 360.0) {
    dt = sweep > 0 ? 2 * kPi : -2 * kPi;
  } else {
    dt = parametric(double(startAngle) + sweep, rx, ry) - t0;
    // atan2 wraps at half a turn. On a circle, start 90 and sweep 180 give angles of 90 and -90
    // degrees; the difference of -180 is brought back to +180.
    if (sweep > 0 && dt < 0) dt += 2 * kPi;
    if (sweep < 0 && dt > 0) dt -= 2 * kPi;
    if (sweep == 0) dt = 0;
  }
  // Leaves before any point is added, and before the segment count is converted to int.
  if (!std::isfinite(t0) || !std::isfinite(dt)) return;
  // At most a quarter turn per Bezier; the small subtraction keeps rounding from splitting an
  // exact quarter in two.
  const int segments = std::max(1, int(std::ceil(std::fabs(dt) / (kPi / 2) - 1e-9)));
  const double step = dt / segments;
  // Handle length as a fraction of the radius, about 0.5523 for a quarter turn. It takes the sign
  // of step, so the same formulas serve both directions.
  const double kk = 4.0 / 3.0 * std::tan(step / 4.0);
  double a = t0;
  // Draws the line from an open figure's end to the arc's start; AddBezier then finds its first
  // point already there.
  moveOrJoin(float(cx + rx * std::cos(a)), float(cy + ry * std::sin(a)));
  for (int i = 0; i < segments; ++i) {
    const double b = a + step;
    const double ax = cx + rx * std::cos(a), ay = cy + ry * std::sin(a);
    const double bx = cx + rx * std::cos(b), by = cy + ry * std::sin(b);
    const double c1x = ax - kk * rx * std::sin(a), c1y = ay + kk * ry * std::cos(a);
    const double c2x = bx + kk * rx * std::sin(b), c2y = by - kk * ry * std::cos(b);
    AddBezier(float(ax), float(ay), float(c1x), float(c1y), float(c2x), float(c2y), float(bx), float(by));
    a = b;
  }
}

void TGpPath::AddEllipse(float x, float y, float width, float height) {
  StartFigure();
  AddArc(x, y, width, height, 0, 360);
  CloseFigure();
}

void TGpPath::AddRectangle(float x, float y, float width, float height) {
  StartFigure();
  AddLines({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
  CloseFigure();
}

void TGpPath::AddPolygon(const std::vector<TPointF>& pts) {
  // Returns before StartFigure, so an empty list leaves the open figure open.
  if (pts.empty()) return;
  StartFigure();
  AddLines(pts);
  CloseFigure();
}

void TGpPath::AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle) {
  StartFigure();
  // With the centre as first point, AddArc adds the edge out to the rim and CloseFigure the edge
  // back.
  moveOrJoin(x + width / 2, y + height / 2);
  AddArc(x, y, width, height, startAngle, sweepAngle);
  CloseFigure();
}
