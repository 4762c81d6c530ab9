/*
 * Draws path elements into a TGpPath by following the current point and reducing each command to
 * lines, Bezier curves or a closed figure. makePath walks the list once and carries state between
 * elements: the current point, the last curve's second control point and end, the previous
 * command, and whether anything was drawn since the last move. Arcs go to addArc, which turns
 * their endpoint form into a centre and two angles and samples points between them.
 */
#include "printprog/render/uPathUtils.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

CPathUtils pathUtils;

namespace {

constexpr double kPi = 3.14159265358979323846;
const char16_t* const kLoc = u"CPathUtils";

// Coordinates are added up in double and narrowed to float only when handed to the path, so long
// runs of relative commands lose less precision.
struct Point {
  double x = 0, y = 0;
};

// Endpoint arc to integer points about a degree apart; a polyline for A, a cardinal spline for a.
// Returns the new current point.
Point addArc(TGpPath& path, Point from, Point to, const RPathElement& e, bool relative) {
  // The end is rounded down to whole units (10.7 becomes 10, -0.5 becomes -1) and is also what the
  // caller continues from, so the next element joins the drawn end.
  const Point end{std::floor(to.x), std::floor(to.y)};
  double rx = std::fabs(e.rx), ry = std::fabs(e.ry);
  // As SVG: an arc to its own start point draws nothing, one with a zero radius is a straight line.
  if (from.x == to.x && from.y == to.y) return end;
  if (rx == 0 || ry == 0 || !std::isfinite(rx) || !std::isfinite(ry)) {
    path.AddLine(float(from.x), float(from.y), float(end.x), float(end.y));
    return end;
  }
  const double phi = double(e.x_axis_rotation) * kPi / 180.0;
  const double cphi = std::cos(phi), sphi = std::sin(phi);
  const double dx2 = (from.x - to.x) / 2, dy2 = (from.y - to.y) / 2;
  // Half the chord, turned into the ellipse's own axes. From (0,0) to (10,0) with radii 5 and no
  // rotation, x1p is -5, y1p is 0 and lambda is 1: the chord is exactly a diameter.
  const double x1p = cphi * dx2 + sphi * dy2;
  const double y1p = -sphi * dx2 + cphi * dy2;
  double lambda = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry);
  // Above 1 the radii are too short to reach both ends, so both grow by the same factor. A chord
  // of 20 with radii 5 gives lambda 4, and the radii become 10.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  lambda = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry);
  double cxp = 0, cyp = 0;
  // Close to 1 the chord is practically a diameter: the centre stays at its midpoint and the radii
  // are fitted to it. Below that, two centres are possible and the flags pick one through the sign
  // s.
  if (lambda < 0.99) {
    const double s = e.large_arc_flag == e.sweep_flag ? -1.0 : 1.0;
    const double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    const double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    // The lower limit of 0 keeps a rounding error from putting a negative number under the root.
    const double k = std::sqrt(std::max(0.0, num / den));
    cxp = s * k * rx * y1p / ry;
    cyp = s * k * (-ry * x1p / rx);
  } else {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double cx = cphi * cxp - sphi * cyp + (from.x + to.x) / 2;
  const double cy = sphi * cxp + cphi * cyp + (from.y + to.y) / 2;
  const double t1 = CPathUtils::calcAngle(float((x1p - cxp) / rx), float((y1p - cyp) / ry));
  const double t2 = CPathUtils::calcAngle(float((-x1p - cxp) / rx), float((-y1p - cyp) / ry));
  double delta = std::fabs(t2 - t1);
  // The plain difference of two angles may be the long way round. From 170 to -170 it is 340,
  // which becomes 20 for a small arc; the sweep flag then sets the direction.
  if (delta > 180 && e.large_arc_flag == 0) delta = 360 - delta;
  if (delta < 180 && e.large_arc_flag == 1) delta = 360 - delta;
  if (delta > 0 && e.sweep_flag == 0) delta = -delta;
  // Must come before the step count, since converting a non-finite value to int is undefined.
  if (!std::isfinite(delta) || !std::isfinite(cx) || !std::isfinite(cy)) {
    path.AddLine(float(from.x), float(from.y), float(end.x), float(end.y));
    return end;
  }
  // Rounded up to a multiple of 3 and capped at 360, so there are at least 3 steps and none spans
  // more than a degree. A quarter turn gives 3 * (30 + 1) = 93.
  const int n = std::min(360, 3 * (int(std::floor(std::fabs(delta) / 3)) + 1));
  std::vector<TPointF> pts;
  pts.reserve(n + 1);
  for (int k = 0; k < n; ++k) {
    const double a = (t1 + delta * k / n) * kPi / 180.0;
    const double px = cphi * rx * std::cos(a) - sphi * ry * std::sin(a) + cx;
    const double py = sphi * rx * std::cos(a) + cphi * ry * std::sin(a) + cy;
    pts.push_back({float(std::floor(px)), float(std::floor(py))});
  }
  // The last point is the end itself rather than a computed one, so rounding cannot leave a gap
  // before the next element.
  pts.push_back({float(end.x), float(end.y)});
  if (relative)
    path.AddCurve(pts);
  else
    path.AddLines(pts);
  return end;
}

}  // namespace

float CPathUtils::calcAngle(float x, float y) {
  const double len = std::sqrt(double(x) * x + double(y) * y);
  if (len == 0 || !std::isfinite(len)) return 0;
  // acos only covers 0 to 180, so the sign of y picks the half: (0, -1) gives -90. The clamp
  // guards against a quotient just outside acos's domain.
  const double a = std::acos(std::clamp(double(x) / len, -1.0, 1.0)) * 180.0 / kPi;
  return float(y < 0 ? -a : a);
}

void CPathUtils::makePath(const CPathDataList& list, TGpPath& path) const {
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"> makePath.");
  Point cur, prevCtrl2, prevEnd;
  // Starts as true so that the first move does not draw a line from the origin.
  bool drawn = true;
  char16_t prevCmd = 0;
  for (const RPathElement& e : list) {
    const char16_t c = e.Command;
    const bool rel = c >= u'a' && c <= u'z';
    const double ox = rel ? cur.x : 0, oy = rel ? cur.y : 0;
    const Point p{ox + e.x, oy + e.y};
    // Adds one Bezier from the current point and remembers c2 and end for a following S or T. cur
    // is updated last because it is the curve's start.
    auto curve = [&](Point c1, Point c2, Point end) {
      path.AddBezier(float(cur.x), float(cur.y), float(c1.x), float(c1.y), float(c2.x), float(c2.y), float(end.x),
                     float(end.y));
      prevCtrl2 = c2;
      prevEnd = end;
      cur = end;
    };
    switch (c) {
      case u'M':
      case u'm':
        // A move straight after a move draws a line. This serves "M 0 0 10 0", which readPathData
        // delivers as two M elements.
        if (drawn)
          path.CloseFigure();
        else
          path.AddLine(float(cur.x), float(cur.y), float(p.x), float(p.y));
        cur = p;
        break;
      case u'L':
      case u'l':
        path.AddLine(float(cur.x), float(cur.y), float(p.x), float(p.y));
        cur = p;
        break;
      case u'H':
      case u'h': {
        // An absolute H carries no y, so p.y would be 0; the height comes from the current point
        // instead. V does the same with x.
        const Point q{ox + e.x, cur.y};
        path.AddLine(float(cur.x), float(cur.y), float(q.x), float(q.y));
        cur = q;
        break;
      }
      case u'V':
      case u'v': {
        const Point q{cur.x, oy + e.y};
        path.AddLine(float(cur.x), float(cur.y), float(q.x), float(q.y));
        cur = q;
        break;
      }
      case u'C':
      case u'c':
        curve({ox + e.x1, oy + e.y1}, {ox + e.x2, oy + e.y2}, p);
        break;
      case u'S':
      case u's': {
        // After anything but a cubic curve there is no control point to mirror, so c1 falls on the
        // current point. Otherwise it is the mirror image: current point (10,10) and last control
        // point (8,6) give (12,14).
        if (prevCmd != u'C' && prevCmd != u'c' && prevCmd != u'S' && prevCmd != u's') prevCtrl2 = cur;
        const Point c1{cur.x * 2 - prevCtrl2.x, cur.y * 2 - prevCtrl2.y};
        Point c2{ox + e.x2, oy + e.y2}, end = p;
        if (c == u'S') {
          c2.y = std::floor(c2.y);
          end.y = std::floor(end.y);
        }
        curve(c1, c2, end);
        break;
      }
      case u'Q':
      case u'q': {
        Point q{ox + e.x1, oy + e.y1}, end = p;
        if (c == u'Q') {
          q.y = std::floor(q.y);
          end.y = std::floor(end.y);
        }
        curve(q, q, end);
        break;
      }
      case u'T':
      case u't': {
        const Point q{prevEnd.x * 2 - prevCtrl2.x, prevEnd.y * 2 - prevCtrl2.y};
        curve(q, q, p);
        break;
      }
      case u'A':
      case u'a':
        cur = addArc(path, cur, p, e, rel);
        break;
      case u'Z':
      case u'z':
        path.CloseFigure();
        break;
      default:
        break;
    }
    // A close counts as drawn too, so a move after it adds no connecting line.
    if (c != u'M' && c != u'm') drawn = true;
    if (c == u'M' || c == u'm') drawn = false;
    prevCmd = c;
  }
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"< makePath.", lmp::vstr(int(list.size())));
}
