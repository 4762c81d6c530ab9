#include "printprog/render/uGpGraphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/gdi/device_colour.h"
#include "printprog/render/uRenderTally.h"

namespace {

struct Pt {
  double x = 0, y = 0;
};

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
double dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
double cross(Pt a, Pt b) { return a.x * b.y - a.y * b.x; }
double len(Pt a) { return std::sqrt(dot(a, a)); }
Pt unit(Pt a) {
  const double l = len(a);
  return l > 0 ? a * (1 / l) : Pt{};
}

struct Piece {
  std::vector<Pt> pts;
  bool closed = false;
  bool startIsLineEnd = true, endIsLineEnd = true;
  double from = 0, to = 0;  // where a dash starts and ends along its figure
  // When given, the directions of travel at the start and at the end of the segment that ends at each point (on
  // a flattened curve the curve's, not the chord's); zero where unknown.
  std::vector<Pt> tStart = {}, tEnd = {};
};

// A point where two segments of a figure meet, with the directions of travel into and out of it.
struct Corner {
  size_t at;  // index of the point in Figure::pts
  Pt dIn, dOut;
};

// One figure of a path: its points (curves flattened when asked) without repeats, and its corners.
struct Figure {
  std::vector<Pt> pts;
  std::vector<Pt> tStart, tEnd;  // as in Piece
  std::vector<Corner> corners;
  bool closed = false;
  bool drawn = false;  // a line, curve or close followed the start, even of no length
};

Pt firstNonZero(std::initializer_list<Pt> ds) {
  for (Pt d : ds)
    if (d.x != 0 || d.y != 0) return unit(d);
  return {};
}

// The figures of path as Cairo strokes them: a figure starts at a start point (or at the first point, or
// after a closed figure at that figure's start), zero-length segments are left out. Curves are flattened in
// bezierSteps chords each, or with bezierSteps 0 in chords that stay within `tolerance` of the curve and turn by
// at most a quarter radian. A curve whose control points' box `fine` turns down (x1, y1, x2, y2) is one chord.
std::vector<Figure> figuresOf(const TGpPath& path, int bezierSteps, double tolerance = 0,
                              const std::function<bool(double, double, double, double)>& fine = {}) {
  const std::vector<TPointF>& P = path.points();
  const std::vector<uint8_t>& T = path.types();
  std::vector<Figure> out;
  Figure* f = nullptr;
  Pt cur, start, firstDir, lastDir;
  bool haveDir = false;
  auto push = [&](Pt p, Pt tStart, Pt tEnd) {
    if (f->pts.empty() || f->pts.back().x != p.x || f->pts.back().y != p.y) {
      f->pts.push_back(p);
      f->tStart.push_back(tStart);
      f->tEnd.push_back(tEnd);
    }
  };
  auto segment = [&](Pt dStart, Pt dEnd) {
    if (haveDir)
      f->corners.push_back({f->pts.size() - 1, lastDir, dStart});
    else
      firstDir = dStart;
    lastDir = dEnd;
    haveDir = true;
  };
  auto begin = [&](Pt p, size_t from) {
    out.push_back({});
    f = &out.back();
    // Room for the usual count of points up to the figure's end (the next start or close), so that they are not
    // copied as they come.
    size_t next = from + 1;
    while (next < P.size() && (T[next] & PathPointTypePathTypeMask) != PathPointTypeStart &&
           !(T[next - 1] & PathPointTypeCloseSubpath))
      ++next;
    const size_t room = (next - from) * size_t(bezierSteps > 0 ? bezierSteps : 8) / 3 + 2;
    f->pts.reserve(room);
    f->tStart.reserve(room);
    f->tEnd.reserve(room);
    f->pts.push_back(p);
    f->tStart.push_back({});
    f->tEnd.push_back({});
    cur = start = p;
    haveDir = false;
  };
  auto lineTo = [&](Pt p) {
    f->drawn = true;
    const Pt d = p - cur;
    if (d.x == 0 && d.y == 0) return;
    const Pt u = unit(d);
    segment(u, u);
    push(p, u, u);
    cur = p;
  };
  auto close = [&]() {
    f->drawn = true;
    lineTo(start);
    if (haveDir && f->pts.size() > 1) f->corners.push_back({0, lastDir, firstDir});
    f->closed = true;
  };
  bool closedLast = false;
  for (size_t i = 0; i < P.size(); ++i) {
    const uint8_t t = T[i] & PathPointTypePathTypeMask;
    const Pt p{P[i].X, P[i].Y};
    if (t == PathPointTypeStart || !f) {
      begin(p, i);
    } else {
      if (closedLast) begin(start, i);
      if (t == PathPointTypeBezier && i + 2 < P.size()) {
        f->drawn = true;
        const Pt c1 = p, c2{P[i + 1].X, P[i + 1].Y}, e{P[i + 2].X, P[i + 2].Y};
        i += 2;
        const Pt ds = firstNonZero({c1 - cur, c2 - cur, e - cur});
        const Pt de = firstNonZero({e - c2, e - c1, e - cur});
        if (ds.x != 0 || ds.y != 0) {
          segment(ds, de);
          const Pt a = cur;
          auto at = [&](double s) {
            const double r = 1 - s;
            return a * (r * r * r) + c1 * (3 * r * r * s) + c2 * (3 * r * s * s) + e * (s * s * s);
          };
          // The derivative at s.
          auto speed = [&](double s) {
            const double r = 1 - s;
            return (c1 - a) * (3 * r * r) + (c2 - c1) * (6 * r * s) + (e - c2) * (3 * s * s);
          };
          // The direction of travel at s (zero at a cusp inside the curve).
          auto dir = [&](double s) {
            if (s <= 0) return ds;
            if (s >= 1) return de;
            const double r = 1 - s;
            return unit((c1 - a) * (r * r) + (c2 - c1) * (2 * r * s) + (e - c2) * (s * s));
          };
          if (fine && !fine(std::min({a.x, c1.x, c2.x, e.x}), std::min({a.y, c1.y, c2.y, e.y}),
                            std::max({a.x, c1.x, c2.x, e.x}), std::max({a.y, c1.y, c2.y, e.y}))) {
            push(e, ds, de);
          } else if (bezierSteps > 0) {
            Pt d0 = ds;
            for (int k = 1; k <= bezierSteps; ++k) {
              const Pt d = dir(double(k) / bezierSteps);
              push(k == bezierSteps ? e : at(double(k) / bezierSteps), d0, d);
              d0 = d;
            }
          } else {
            // Spans halved until good enough; four to begin with, so that no bend is taken for a straight line.
            struct Span {
              double s0, s1;
              Pt p0, p1, t0, t1;
              int depth;
            };
            std::vector<Span> todo;
            for (int k = 3; k >= 0; --k)
              todo.push_back({k / 4.0, (k + 1) / 4.0, at(k / 4.0), k == 3 ? e : at((k + 1) / 4.0), dir(k / 4.0),
                              dir((k + 1) / 4.0), 0});
            while (!todo.empty()) {
              const Span sp = todo.back();
              todo.pop_back();
              const double sm = (sp.s0 + sp.s1) / 2;
              const Pt pm = at(sm);
              bool good = len(pm - (sp.p0 + sp.p1) * 0.5) <= tolerance && dot(sp.t0, sp.t1) >= std::cos(0.25);
              if (!good && fine) {
                // A span whose own control points' box `fine` turns down is one chord too.
                const double k = (sp.s1 - sp.s0) / 3;
                const Pt q1 = sp.p0 + speed(sp.s0) * k, q2 = sp.p1 - speed(sp.s1) * k;
                good = !fine(std::min({sp.p0.x, q1.x, q2.x, sp.p1.x}), std::min({sp.p0.y, q1.y, q2.y, sp.p1.y}),
                             std::max({sp.p0.x, q1.x, q2.x, sp.p1.x}), std::max({sp.p0.y, q1.y, q2.y, sp.p1.y}));
              }
              if (!good && sp.depth < 10) {
                const Pt tm = dir(sm);
                todo.push_back({sm, sp.s1, pm, sp.p1, tm, sp.t1, sp.depth + 1});
                todo.push_back({sp.s0, sm, sp.p0, pm, sp.t0, tm, sp.depth + 1});
              } else {
                push(sp.p1, sp.t0, sp.t1);
              }
            }
          }
          cur = e;
        }
      } else {
        lineTo(p);
      }
    }
    closedLast = false;
    if (T[i] & PathPointTypeCloseSubpath) {
      close();
      closedLast = true;
    }
  }
  return out;
}

// Splits a figure into its dashes; lengths in path units, restarting at every figure.
void dashFigure(const Piece& fig, const std::vector<double>& dash, std::vector<Piece>& out) {
  std::vector<Pt> pts = fig.pts;
  if (fig.closed && !pts.empty()) pts.push_back(pts.front());
  const bool dirs = fig.tStart.size() == fig.pts.size() && fig.tEnd.size() == fig.pts.size();
  // The direction of travel at fraction f of segment s, between those at its ends.
  auto dirAt = [&](size_t s, double f) {
    if (s + 1 >= fig.pts.size()) return Pt{};
    return unit(fig.tStart[s + 1] * (1 - f) + fig.tEnd[s + 1] * f);
  };
  auto add = [&](Piece& pc, Pt p, Pt t0, Pt t1) {
    pc.pts.push_back(p);
    if (dirs) pc.tStart.push_back(t0), pc.tEnd.push_back(t1);
  };
  size_t di = 0;
  double rem = dash[0], base = 0;
  bool on = true;
  Piece cur;
  cur.startIsLineEnd = !fig.closed;
  if (!pts.empty()) add(cur, pts[0], {}, {});
  for (size_t s = 0; s + 1 < pts.size(); ++s) {
    const Pt a = pts[s], b = pts[s + 1];
    const double l = len(b - a);
    double pos = 0, f0 = 0;
    while (l - pos > rem) {
      pos += rem;
      const Pt q = a + (b - a) * (pos / l);
      if (on) {
        add(cur, q, dirs ? dirAt(s, f0) : Pt{}, dirs ? dirAt(s, pos / l) : Pt{});
        cur.endIsLineEnd = false;
        cur.to = base + pos;
        out.push_back(std::move(cur));
        cur = Piece{};
      } else {
        cur = Piece{};
        cur.startIsLineEnd = false;
        cur.from = base + pos;
        add(cur, q, {}, {});
      }
      f0 = pos / l;
      on = !on;
      di = (di + 1) % dash.size();
      rem = dash[di];
    }
    rem -= l - pos;
    base += l;
    if (on) add(cur, b, dirs ? dirAt(s, f0) : Pt{}, dirs ? dirAt(s, 1) : Pt{});
  }
  if (on && cur.pts.size() > 1) {
    cur.endIsLineEnd = !fig.closed;
    cur.to = base;
    out.push_back(std::move(cur));
  }
}

// Whether the dash pattern (even count, positive period) is on at distance s from a figure's start.
bool dashOnAt(double s, const std::vector<double>& dash, double period) {
  double phase = std::fmod(s, period);
  for (size_t i = 0; i < dash.size(); ++i) {
    if (phase < dash[i]) return i % 2 == 0;
    phase -= dash[i];
  }
  return false;
}

// Adds a closed polygon, turned so that all pieces wind the same way (the winding rule then unites them).
void addPiece(TGpPath& out, std::vector<Pt> pts) {
  double area = 0;
  for (size_t i = 0; i < pts.size(); ++i) area += cross(pts[i], pts[(i + 1) % pts.size()]);
  if (area < 0) std::reverse(pts.begin(), pts.end());
  std::vector<TPointF> fp;
  for (Pt p : pts) fp.push_back({float(p.x), float(p.y)});
  out.AddPolygon(fp);
}

// Cap at end point e, d pointing away from the line; reaching back by `back` into the stroke.
void addCap(TGpPath& out, Pt e, Pt d, double h, double back, int kind) {
  const Pt n{-d.y, d.x};
  switch (kind) {
    case 1:  // square
      addPiece(out, {e + n * h - d * back, e + n * h + d * h, e - n * h + d * h, e - n * h - d * back});
      break;
    case 2:  // round
      out.AddEllipse(float(e.x - h), float(e.y - h), float(2 * h), float(2 * h));
      break;
    case 3:  // triangle
      addPiece(out, {e + n * h - d * back, e + n * h, e + d * h, e - n * h, e - n * h - d * back});
      break;
    default:
      break;
  }
}

// A miter longer than the limit at a corner: the piece GDI+ draws beyond the bevel (the miter cut square to
// the bisector at limit half widths from the corner), reaching a quarter of a half width back along both outer
// edges so that its edge across lies inside the stroke (a piece from the corner would meet the bevel's edge, which
// runs through the corner where the path all but turns back); and a triangle on that cut holding what a whole
// miter covers beyond it, its sides half a half width out from the miter's.
struct CutMiter {
  std::vector<Pt> piece, beyond;
  double ratio = 0;  // miter length over the pen width
};

// The cut miter at p (from direction d1 into d2); false when the miter is within limit half widths (Cairo
// draws it itself) or the corner has no miter.
bool cutMiter(Pt p, Pt d1, Pt d2, double h, double limit, CutMiter* out) {
  const double c = cross(d1, d2);
  if (std::fabs(c) < 1e-9) return false;
  const Pt o1 = c > 0 ? Pt{d1.y, -d1.x} : Pt{-d1.y, d1.x};
  const Pt o2 = c > 0 ? Pt{d2.y, -d2.x} : Pt{-d2.y, d2.x};
  const Pt m = unit(o1 + o2);
  const double cosHalf = dot(m, o1);
  if (cosHalf <= 1e-9 || 1 / cosHalf <= limit) return false;
  const Pt a = p + o1 * h, b = p + o2 * h;
  const double cut = limit * h;
  const double ta = (cut - h * cosHalf) / dot(d1, m);
  const double tb = (cut - h * cosHalf) / -dot(d2, m);
  if (!std::isfinite(ta) || !std::isfinite(tb) || ta < 0 || tb < 0) return false;
  const Pt c1 = a + d1 * ta, c2 = b - d2 * tb, apex = p + m * (h / cosHalf);
  out->piece = {a - d1 * (h / 4), c1, c2, b + d2 * (h / 4)};
  // The point where the line through p in direction dp meets the one through q in direction dq.
  auto meet = [](Pt p, Pt dp, Pt q, Pt dq) { return p + dp * (cross(q - p, dq) / cross(dp, dq)); };
  const Pt side1 = c1 + o1 * (h / 2), side2 = c2 + o2 * (h / 2), along = c2 - c1;
  out->beyond = {meet(side1, d1, c1, along), meet(side1, d1, side2, d2), meet(side2, d2, c1, along)};
  for (const Pt& q : out->beyond)
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) out->beyond = {c1, c1 + o1 * h, apex + m * h, c2 + o2 * h, c2};
  out->ratio = 1 / cosHalf;
  return true;
}

// Adds the cut miter at p to out (see cutMiter).
void addCutMiter(TGpPath& out, Pt p, Pt d1, Pt d2, double h, double limit) {
  CutMiter cm;
  if (cutMiter(p, d1, d2, h, limit, &cm)) addPiece(out, cm.piece);
}

// The distance from point q to the segment a-b.
double pointSegment(Pt q, Pt a, Pt b) {
  const Pt ab = b - a;
  const double l2 = dot(ab, ab);
  const double t = l2 > 0 ? std::clamp(dot(q - a, ab) / l2, 0.0, 1.0) : 0;
  return len(q - (a + ab * t));
}

bool segmentsCross(Pt a, Pt b, Pt c, Pt d) {
  const double d1 = cross(b - a, c - a), d2 = cross(b - a, d - a), d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

bool insideConvex(Pt q, const std::vector<Pt>& poly) {
  int sign = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const double c = cross(poly[(i + 1) % poly.size()] - poly[i], q - poly[i]);
    if (c == 0) continue;
    if (sign == 0) sign = c > 0 ? 1 : -1;
    else if ((c > 0 ? 1 : -1) != sign) return false;
  }
  return true;
}

// The distance from the segment a-b to the convex polygon (0 when they meet).
double segmentPolygon(Pt a, Pt b, const std::vector<Pt>& poly) {
  if (insideConvex(a, poly) || insideConvex(b, poly)) return 0;
  double d = HUGE_VAL;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Pt p = poly[i], q = poly[(i + 1) % poly.size()];
    if (segmentsCross(a, b, p, q)) return 0;
    d = std::min({d, pointSegment(p, a, b), pointSegment(a, p, q), pointSegment(b, p, q)});
  }
  return d;
}

int capKind(LineCap c) {
  switch (c) {
    case LineCapSquare: return 1;
    case LineCapRound: return 2;
    case LineCapTriangle: return 3;
    default: return 0;
  }
}

int capKind(DashCap c) {
  switch (c) {
    case DashCapRound: return 2;
    case DashCapTriangle: return 3;
    default: return 0;
  }
}

// The pen's dash lengths in path units, an even count; empty for a solid line.
std::vector<double> dashLengths(const TGpPen& pen, double* period) {
  std::vector<double> dash;
  double sum = 0;
  for (float f : pen.GetDashPattern()) {
    dash.push_back(std::max(0.0, double(f)) * pen.GetWidth());
    sum += dash.back();
  }
  if (dash.size() < 2 || !(sum > 0) || !std::isfinite(sum)) return {};
  if (dash.size() % 2 == 1) {
    dash.insert(dash.end(), dash.begin(), dash.end());
    sum *= 2;
  }
  *period = sum;
  return dash;
}

// Whether Cairo's one cap serves the pen's line ends and dash ends alike.
bool nativeCaps(const TGpPen& pen, bool dashed) {
  const LineCap c = pen.GetStartCap();
  return c == pen.GetEndCap() && c != LineCapTriangle && (!dashed || capKind(c) == capKind(pen.GetDashCap()));
}

// The pen's width as stroked: to a hundredth of a device unit (on a page a micrometre), as finer digits show on
// no device and only lengthen output; under a turned or skewed user space, to a hundredth of a unit.
double strokeWidth(cairo_t* cr, const TGpPen& pen) {
  Pt u{1, 0}, v{0, 1};
  cairo_user_to_device_distance(cr, &u.x, &u.y);
  cairo_user_to_device_distance(cr, &v.x, &v.y);
  const double s = len(u);
  const bool uniform =
      s > 0 && std::isfinite(s) && std::fabs(s - len(v)) <= 1e-9 * s && std::fabs(dot(u, v)) <= 1e-9 * s * s;
  const double scale = uniform ? s : 1;
  const double width = std::round(double(pen.GetWidth()) * scale * 100) / 100 / scale;
  return width > 0 ? width : pen.GetWidth();
}

void setStroke(cairo_t* cr, const TGpPen& pen, bool dashed) {
  cairo_set_line_width(cr, strokeWidth(cr, pen));
  switch (pen.GetLineJoin()) {
    case LineJoinMiter: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
    case LineJoinRound: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
    case LineJoinBevel: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
  }
  cairo_set_miter_limit(cr, std::max(1.0, double(pen.GetMiterLimit())));
  cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
  if (nativeCaps(pen, dashed)) {
    if (pen.GetStartCap() == LineCapSquare) cap = CAIRO_LINE_CAP_SQUARE;
    if (pen.GetStartCap() == LineCapRound) cap = CAIRO_LINE_CAP_ROUND;
  }
  cairo_set_line_cap(cr, cap);
  double period = 0;
  const std::vector<double> dash = dashLengths(pen, &period);
  if (dashed && !dash.empty())
    cairo_set_dash(cr, dash.data(), int(dash.size()), 0);
  else
    cairo_set_dash(cr, nullptr, 0, 0);
}

bool usableWidth(double w) { return w > 0 && std::isfinite(w); }

// A curve whose control point lies within a hair of its end point turns there in far less room than the pen is
// wide. Rasterisers draw that turn differently (a sweep, a fan, the pen's join between flattened pieces), so the
// control point is put on its end point: the curve moves by less than half the hair and the turn becomes a
// corner that every rasteriser joins with the pen's join.
TGpPath steadyCurveEnds(const TGpPath& path, double width) {
  const double hair = width / 16;
  const std::vector<TPointF>& P = path.points();
  const std::vector<uint8_t>& T = path.types();
  auto near = [hair](TPointF a, TPointF b) {
    const double d = std::hypot(double(a.X) - b.X, double(a.Y) - b.Y);
    return d > 0 && d <= hair;
  };
  TGpPath out = path;
  for (size_t i = 1; i + 2 < P.size(); ++i) {
    if ((T[i] & PathPointTypePathTypeMask) != PathPointTypeBezier) continue;
    const TPointF s = P[i - 1], c1 = P[i], c2 = P[i + 1], e = P[i + 2];
    if (near(c1, s)) out.SetPoint(i, s);
    if (near(c2, e)) out.SetPoint(i + 1, e);
    i += 2;
  }
  return out;
}


// ---- a stroke with pieces as one Cairo stroke with what it draws too much clipped away

// A part of the native stroke (below) that the pen does not draw: the part of a whole miter beyond its cut, or
// a cap where the pen's end is flat, round or a triangle. Clipped away, so the stroke is painted once.
struct Excess {
  std::vector<Pt> region;  // a simple polygon
  std::vector<Pt> hull;    // a convex polygon holding it, for the distance checks
  Pt at;                   // the corner or the end it belongs to
  bool apart = true;       // nothing else of the stroke comes into it
  std::vector<std::vector<Pt>> inside;  // else what the pen draws there: simple polygons, counter-clockwise
};

struct StrokePlan {
  cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
  double miterLimit = 0;  // 0: the pen's
  std::vector<Excess> excess;
  std::vector<std::vector<Pt>> squares;  // of subpaths without length, filled
  bool apart = true;         // nothing else of the stroke comes into the excess regions
  bool squaresApart = true;  // nor into the squares
};

// Without close the polygon is left open, which a fill or clip closes anyway (a PDF then has no close and move
// after it).
// The points go to the device grid of 1 / perUnit.
void addPolygon(cairo_t* cr, const std::vector<Pt>& pts, bool close = true, int perUnit = 4) {
  for (size_t i = 0; i < pts.size(); ++i) {
    double x = pts[i].x, y = pts[i].y;
    if (cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE) SnapToDeviceGrid(cr, x, y, perUnit);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  if (close) cairo_close_path(cr);
}

// A box around what lies within `reach` of the points, in device units rounded out to a multiple of 4096, in
// user space: most boxes of a page are then the same figure, which a PDF compresses away. With cutCorner one
// corner is cut off, and cornerOnly gives that corner alone.
std::vector<Pt> roundAround(cairo_t* cr, const std::vector<const std::vector<Pt>*>& points, double reach,
                            bool cutCorner, bool cornerOnly = false) {
  // The box in user space, then its corners on the device (the same box where user space is not turned).
  double u1 = HUGE_VAL, v1 = HUGE_VAL, u2 = -HUGE_VAL, v2 = -HUGE_VAL;
  for (const std::vector<Pt>* list : points)
    for (Pt p : *list) u1 = std::min(u1, p.x), v1 = std::min(v1, p.y), u2 = std::max(u2, p.x), v2 = std::max(v2, p.y);
  double x1 = HUGE_VAL, y1 = HUGE_VAL, x2 = -HUGE_VAL, y2 = -HUGE_VAL;
  for (double x0 : {u1 - reach, u2 + reach})
    for (double y0 : {v1 - reach, v2 + reach}) {
      double x = x0, y = y0;
      cairo_user_to_device(cr, &x, &y);
      x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
    }
  constexpr double kStep = 4096, kCorner = 64;
  x1 = std::floor(x1 / kStep - 0.01) * kStep, y1 = std::floor(y1 / kStep - 0.01) * kStep;
  x2 = std::ceil(x2 / kStep + 0.01) * kStep, y2 = std::ceil(y2 / kStep + 0.01) * kStep;
  std::vector<Pt> box;
  if (cornerOnly)
    box = {{x1, y1}, {x1 + kCorner, y1}, {x1, y1 + kCorner}};
  else if (cutCorner)
    box = {{x1 + kCorner, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1 + kCorner}};
  else
    box = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  for (Pt& p : box) cairo_device_to_user(cr, &p.x, &p.y);
  return box;
}

// Turned so that all polygons wind the same way.
std::vector<Pt> counterClockwise(std::vector<Pt> pts) {
  double area = 0;
  for (size_t i = 0; i < pts.size(); ++i) area += cross(pts[i], pts[(i + 1) % pts.size()]);
  if (area < 0) std::reverse(pts.begin(), pts.end());
  return pts;
}

// The excess of a native cap over the wanted one at end e of a line going in direction d (away from the line),
// reaching at most `room` forward (the gap before the next dash).
void capExcess(Pt e, Pt d, double h, double room, int wanted, cairo_line_cap_t native, std::vector<Excess>& out) {
  const Pt n{-d.y, d.x};
  // A margin of half a half width beyond the cap keeps the clip's edges off the cap's.
  const double side = 1.5 * h, ahead = std::min(1.5 * h, room);
  const std::vector<Pt> box{e + n * side, e + n * side + d * ahead, e - n * side + d * ahead, e - n * side};
  switch (wanted) {
    case 0:  // flat
      if (native != CAIRO_LINE_CAP_BUTT) out.push_back({box, box, e, true, {}});
      break;
    case 2:  // round, from a square
      if (native == CAIRO_LINE_CAP_SQUARE) {
        std::vector<Pt> r = box;
        r.push_back(e - n * h);
        constexpr int kSteps = 32;
        for (int k = 1; k < kSteps; ++k) {
          const double a = M_PI * k / kSteps;
          r.push_back(e + n * (-std::cos(a) * h) + d * (std::sin(a) * h));
        }
        r.push_back(e + n * h);
        out.push_back({r, box, e, true, {}});
      }
      break;
    case 3:  // triangle, from a square
      for (double s : {1.0, -1.0}) {
        const std::vector<Pt> corner{e + d * h, e + n * (s * h), e + n * (s * side), e + n * (s * side) + d * side,
                                     e + d * side};
        out.push_back({corner, corner, e, true, {}});
      }
      break;
    default:
      break;
  }
}

// The box round a polygon.
struct Box {
  double x1 = HUGE_VAL, y1 = HUGE_VAL, x2 = -HUGE_VAL, y2 = -HUGE_VAL;
  explicit Box(const std::vector<Pt>& poly) {
    for (const Pt& p : poly) {
      x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
    }
  }
};

// Whether the segment a-b is farther than reach from the box (a quick test before the exact one).
bool farFrom(Pt a, Pt b, const Box& box, double reach) {
  return std::max(a.x, b.x) < box.x1 - reach || std::min(a.x, b.x) > box.x2 + reach ||
         std::max(a.y, b.y) < box.y1 - reach || std::min(a.y, b.y) > box.y2 + reach;
}

bool farFrom(Pt a, Pt b, const std::vector<Pt>& poly, double reach) { return farFrom(a, b, Box(poly), reach); }

bool near(Pt a, Pt b, const std::vector<Pt>& poly, double reach) {
  return !farFrom(a, b, poly, reach) && segmentPolygon(a, b, poly) < reach;
}

// Whether the convex polygons overlap by more than eps (touching is not overlapping).
bool overlap(const std::vector<Pt>& p, const std::vector<Pt>& q, double eps) {
  for (const std::vector<Pt>* poly : {&p, &q}) {
    for (size_t i = 0; i < poly->size(); ++i) {
      const Pt e = (*poly)[(i + 1) % poly->size()] - (*poly)[i];
      if (e.x == 0 && e.y == 0) continue;
      const Pt axis = unit(Pt{-e.y, e.x});
      double p1 = HUGE_VAL, p2 = -HUGE_VAL, q1 = HUGE_VAL, q2 = -HUGE_VAL;
      for (const Pt& v : p) p1 = std::min(p1, dot(v, axis)), p2 = std::max(p2, dot(v, axis));
      for (const Pt& v : q) q1 = std::min(q1, dot(v, axis)), q2 = std::max(q2, dot(v, axis));
      if (std::min(p2, q2) - std::max(p1, q1) <= eps) return false;
    }
  }
  return true;
}

// The rectangle a pen of half width h draws along the segment a-b.
std::vector<Pt> chordBox(Pt a, Pt b, double h) {
  const Pt u = unit(b - a), side{-u.y * h, u.x * h};
  return {a + side, b + side, b - side, a - side};
}

// An end of a piece: where it is, the direction away from the piece and the cap the pen wants there.
struct PenEnd {
  Pt at, d;
  int wanted;
};

// The cap of kind `kind` (see capKind) at end e, a convex polygon (none for a flat end).
std::vector<Pt> capShape(const PenEnd& e, int kind, double h) {
  const Pt n{-e.d.y * h, e.d.x * h};
  switch (kind) {
    case 1: return {e.at + n, e.at + n + e.d * h, e.at - n + e.d * h, e.at - n};
    case 3: return {e.at + n, e.at + e.d * h, e.at - n};
    case 2: {
      std::vector<Pt> r{e.at + n};
      constexpr int kSteps = 32;
      for (int k = 1; k < kSteps; ++k) {
        const double a = M_PI * k / kSteps;
        r.push_back(e.at + n * std::cos(a) + e.d * (std::sin(a) * h));
      }
      r.push_back(e.at - n);
      return r;
    }
    default: return {};
  }
}

// The join the pen draws at corner p (from direction d1 into d2) beyond its two segments, a convex polygon.
std::vector<Pt> joinShape(Pt p, Pt d1, Pt d2, double h, LineJoin join, double limit) {
  const double c = cross(d1, d2);
  if (std::fabs(c) < 1e-9) return {};
  const Pt o1 = c > 0 ? Pt{d1.y, -d1.x} : Pt{-d1.y, d1.x};
  const Pt o2 = c > 0 ? Pt{d2.y, -d2.x} : Pt{-d2.y, d2.x};
  const Pt m = unit(o1 + o2);
  const double cosHalf = dot(m, o1);
  if (join == LineJoinMiter) {
    CutMiter cm;
    if (cutMiter(p, d1, d2, h, limit, &cm)) return cm.piece;
    if (cosHalf > 1e-9 && 1 / cosHalf <= limit) return {p, p + o1 * h, p + m * (h / cosHalf), p + o2 * h};
  }
  if (join == LineJoinRound) {
    // The arc from o1 to o2 round p, in steps of at most a sixteenth of a half turn.
    const double sweep = std::acos(std::clamp(dot(o1, o2), -1.0, 1.0));
    const int steps = std::max(1, int(std::ceil(sweep / (M_PI / 16))));
    const Pt q{-o1.y, o1.x};
    const double turn = dot(q, o2) >= 0 ? 1 : -1;
    std::vector<Pt> r{p};
    for (int k = 0; k <= steps; ++k) {
      const double a = sweep * k / steps;
      r.push_back(p + (o1 * std::cos(a) + q * (turn * std::sin(a))) * h);
    }
    return r;
  }
  return {p, p + o1 * h, p + o2 * h};
}

// The point where the segments a-b and c-d cross (they are known to).
Pt crossing(Pt a, Pt b, Pt c, Pt d) { return a + (b - a) * (cross(c - a, d - c) / cross(b - a, d - c)); }

bool convexQuad(const std::array<Pt, 4>& q) {
  int sign = 0;
  for (size_t i = 0; i < 4; ++i) {
    const double c = cross(q[(i + 1) % 4] - q[i], q[(i + 2) % 4] - q[(i + 1) % 4]);
    if (c == 0) continue;
    if (sign == 0) sign = c > 0 ? 1 : -1;
    else if ((c > 0 ? 1 : -1) != sign) return false;
  }
  return true;
}

// Adds to out, as simple polygons, what a pen of half width h draws along the segments of pc that come into the
// convex polygon hull: each segment as the quadrilateral between the pen's offsets at its two ends, across the
// directions of travel there (a curve's own, which a chord's would miss where the curve turns fast); runs of
// them that turn little as one polygon; and the bevel where neighbouring segments' directions differ.
void ribbonsIn(const Piece& pc, bool dashed, double h, const std::vector<Pt>& hull, const Box& hullBox, double eps,
               std::vector<std::vector<Pt>>& out) {
  const size_t n = pc.pts.size();
  if (n < 2) return;
  const size_t chords = pc.closed && !dashed ? n : n - 1;
  auto A = [&](size_t s) { return pc.pts[s % n]; };
  auto B = [&](size_t s) { return pc.pts[(s + 1) % n]; };
  // The chords near the hull; directions are needed there and beside them (for the bevels), quadrilaterals there.
  std::vector<char> close(chords);
  bool anyClose = false;
  for (size_t s = 0; s < chords; ++s) anyClose |= close[s] = !farFrom(A(s), B(s), hullBox, h);
  if (!anyClose) return;
  const bool given = pc.tStart.size() == n && pc.tEnd.size() == n;
  std::vector<Pt> t0(chords), t1(chords);
  std::vector<std::array<Pt, 4>> quad(chords);
  std::vector<char> hit(chords);
  bool any = false;
  for (size_t s = 0; s < chords; ++s) {
    if (!close[s] && !close[(s + 1) % chords] && !close[(s + chords - 1) % chords]) continue;
    if (len(B(s) - A(s)) == 0) continue;
    t0[s] = t1[s] = unit(B(s) - A(s));
    if (given && s + 1 < n && len(pc.tStart[s + 1]) > 0 && len(pc.tEnd[s + 1]) > 0)
      t0[s] = pc.tStart[s + 1], t1[s] = pc.tEnd[s + 1];
    if (!close[s]) continue;
    const Pt n0 = Pt{-t0[s].y, t0[s].x} * h, n1 = Pt{-t1[s].y, t1[s].x} * h;
    quad[s] = {A(s) + n0, B(s) + n1, B(s) - n1, A(s) - n0};
    hit[s] = overlap({quad[s].begin(), quad[s].end()}, hull, eps);
    any = any || hit[s];
  }
  if (!any) return;
  auto add = [&](std::vector<Pt> poly) {
    if (overlap(poly, hull, eps)) out.push_back(counterClockwise(std::move(poly)));
  };
  // One quadrilateral; one whose pen offsets cross (where the path turns within the half width) as its two
  // triangles.
  auto addQuad = [&](const std::array<Pt, 4>& q) {
    if (segmentsCross(q[3], q[0], q[1], q[2])) {
      const Pt x = crossing(q[3], q[0], q[1], q[2]);
      add({q[0], q[1], x});
      add({x, q[2], q[3]});
    } else if (segmentsCross(q[0], q[1], q[2], q[3])) {
      const Pt x = crossing(q[0], q[1], q[2], q[3]);
      add({q[0], x, q[3]});
      add({x, q[1], q[2]});
    } else {
      out.push_back(counterClockwise({q.begin(), q.end()}));
    }
  };
  // The bevel at the point after segment s where the next one leaves in another direction, outside the turn.
  auto bevel = [&](size_t s) {
    const size_t next = (s + 1) % chords;
    if ((s + 1 >= chords && !(pc.closed && !dashed)) || len(B(next) - A(next)) == 0) return;
    const Pt u1 = t1[s], u2 = t0[next], p = B(s);
    const double c = cross(u1, u2);
    if (std::fabs(c) < 1e-9 && dot(u1, u2) > 0) return;
    const double side = c > 0 ? -h : h;
    add({p, p + Pt{-u1.y, u1.x} * side, p + Pt{-u2.y, u2.x} * side});
  };
  auto angle = [](Pt a, Pt b) { return std::atan2(std::fabs(cross(a, b)), dot(a, b)); };
  for (size_t s = 0; s < chords;) {
    if (!hit[s]) {
      ++s;
      continue;
    }
    size_t e = s;
    double turn = angle(t0[s], t1[s]);
    while (e + 1 < chords && hit[e + 1] && convexQuad(quad[e]) && convexQuad(quad[e + 1]) &&
           len(t1[e] - t0[e + 1]) < 1e-9 && turn + angle(t0[e + 1], t1[e + 1]) < M_PI / 2) {
      ++e;
      turn += angle(t0[e], t1[e]);
    }
    if (e == s) {
      addQuad(quad[s]);
    } else {
      std::vector<Pt> poly{quad[s][0]};
      for (size_t k = s; k <= e; ++k) poly.push_back(quad[k][1]);
      for (size_t k = e + 1; k-- > s;) poly.push_back(quad[k][2]);
      poly.push_back(quad[s][3]);
      out.push_back(counterClockwise(std::move(poly)));
    }
    if (s > 0 || (pc.closed && !dashed)) bevel(s == 0 ? chords - 1 : s - 1);
    bevel(e);
    s = e + 1;
  }
}

// How to paint the stroke of path with pen once over exactly what the pen covers, however translucent: Cairo's
// stroke with caps and miters that hold the pen's (square caps, whole miters), clipped to leave out what they
// draw beyond it, and the squares of subpaths without length as a fill. The excess regions are apart when no
// other part of the stroke (segments, joins up to the miter limit, caps) comes into them; else the plan holds
// what the pen draws there, followed to `tolerance`, to be left in the clip.
StrokePlan planStroke(const TGpPath& path, const TGpPen& pen, double tolerance) {
  StrokePlan plan;
  const double h = pen.GetWidth() / 2, limit = std::max(1.0, double(pen.GetMiterLimit()));
  double period = 0;
  const std::vector<double> dash = dashLengths(pen, &period);
  const bool dashed = !dash.empty();
  const bool miter = pen.GetLineJoin() == LineJoinMiter;
  // With the stroker's own caps only cut miters and squares need more than the plain stroke, and the corners
  // alone tell where they may be (under dashes some lie in gaps); the regions' boxes.
  const bool cornersTell = nativeCaps(pen, dashed);
  std::vector<Box> regions;
  if (cornersTell) {
    for (const Figure& f : figuresOf(path, 1)) {
      if (f.pts.size() == 1 && f.drawn && pen.GetStartCap() == LineCapSquare)
        regions.emplace_back(std::vector<Pt>{f.pts[0] - Pt{h, h}, f.pts[0] + Pt{h, h}});
      CutMiter cm;
      for (size_t k = 0; k < f.corners.size() && miter; ++k)
        if (cutMiter(f.pts[f.corners[k].at], f.corners[k].dIn, f.corners[k].dOut, h, limit, &cm))
          regions.emplace_back(cm.beyond);
    }
    if (regions.empty()) return plan;
  }
  // What comes into a region by less than twice the tolerance (an eighth of a device unit at most) is taken as
  // touching it: the pen would paint there less than any device shows.
  const double eps = std::max(1e-3 * h, 2 * tolerance);
  // Whether a curve's control points' box comes within reach of a region (else it is followed by one chord:
  // nothing of it, nor a cap at its ends, comes into one).
  auto nearRegions = [&](double x1, double y1, double x2, double y2) {
    const double reach = 1.5 * h + eps;
    for (const Box& b : regions)
      if (x2 >= b.x1 - reach && x1 <= b.x2 + reach && y2 >= b.y1 - reach && y1 <= b.y2 + reach) return true;
    return false;
  };
  std::function<bool(double, double, double, double)> wanted;
  if (cornersTell && !dashed) wanted = nearRegions;
  const std::vector<Figure> figs = figuresOf(path, dashed || !nativeCaps(pen, dashed) ? 64 : 16, 0, wanted);
  // What the pen draws: its pieces (dashes, or whole figures), the corners it joins, its squares.
  std::vector<Piece> pieces;
  std::vector<size_t> pieceFigure;
  std::vector<double> figureLength(figs.size(), 0);
  std::vector<std::pair<size_t, size_t>> figurePieces(figs.size());  // first and last
  std::vector<std::pair<size_t, size_t>> joined;  // figure, corner
  for (size_t fi = 0; fi < figs.size(); ++fi) {
    const Figure& f = figs[fi];
    if (f.pts.size() == 1) {
      if (f.drawn && pen.GetStartCap() == LineCapSquare) {
        const Pt p = f.pts[0];
        plan.squares.push_back({p + Pt{-h, -h}, p + Pt{h, -h}, p + Pt{h, h}, p + Pt{-h, h}});
      }
      continue;
    }
    Piece whole{f.pts, f.closed, !f.closed, !f.closed, 0, 0, f.tStart, f.tEnd};
    double total = 0;
    std::vector<double> at(f.pts.size(), 0);
    for (size_t i = 1; i < f.pts.size(); ++i) at[i] = at[i - 1] + len(f.pts[i] - f.pts[i - 1]);
    total = at.back() + (f.closed ? len(f.pts.front() - f.pts.back()) : 0);
    whole.to = figureLength[fi] = total;
    if (dashed)
      dashFigure(whole, dash, pieces);
    else
      pieces.push_back(std::move(whole));
    figurePieces[fi] = {pieceFigure.size(), pieces.size() - 1};
    pieceFigure.resize(pieces.size(), fi);
    for (size_t k = 0; k < f.corners.size(); ++k) {
      const Corner& c = f.corners[k];
      if (!dashed || dashOnAt(c.at == 0 && f.closed ? total : at[c.at], dash, period)) joined.push_back({fi, k});
    }
  }
  // Caps: the native one holds every wanted one.
  bool round = false, other = false;
  auto kindAt = [&](const Piece& pc, bool end) {
    if (end) return pc.endIsLineEnd ? capKind(pen.GetEndCap()) : capKind(pen.GetDashCap());
    return pc.startIsLineEnd ? capKind(pen.GetStartCap()) : capKind(pen.GetDashCap());
  };
  for (const Piece& pc : pieces) {
    if (pc.closed && !dashed) continue;
    for (bool end : {false, true}) {
      const int k = kindAt(pc, end);
      round |= k == 2, other |= k == 1 || k == 3;
    }
  }
  plan.cap = other ? CAIRO_LINE_CAP_SQUARE : round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& pc = pieces[i];
    const size_t n = pc.pts.size();
    if (n < 2 || (pc.closed && !dashed)) continue;
    // Room before the start and after the end: up to the neighbouring dash of the same figure. On a closed
    // figure a dash through its start is one dash with no ends there.
    const size_t fi = pieceFigure[i];
    const bool firstOfFigure = i == 0 || pieceFigure[i - 1] != fi;
    const bool lastOfFigure = i + 1 == pieces.size() || pieceFigure[i + 1] != fi;
    const size_t firstPiece = figurePieces[fi].first, last = figurePieces[fi].second;
    const bool wraps = figs[fi].closed && pieces[firstPiece].from <= 0 && pieces[last].to >= figureLength[fi];
    double before = HUGE_VAL, after = HUGE_VAL;
    bool startEnds = true, endEnds = true;
    if (!pc.startIsLineEnd) {
      if (!firstOfFigure) before = pc.from - pieces[i - 1].to;
      else if (figs[fi].closed) before = pc.from + figureLength[fi] - pieces[last].to;
      startEnds = !(firstOfFigure && wraps && last != i);
    }
    if (!pc.endIsLineEnd) {
      if (!lastOfFigure) after = pieces[i + 1].from - pc.to;
      else if (figs[fi].closed) after = figureLength[fi] - pc.to + pieces[firstPiece].from;
      endEnds = !(lastOfFigure && wraps && firstPiece != i);
    }
    if (startEnds)
      capExcess(pc.pts[0], unit(pc.pts[0] - pc.pts[1]), h, std::max(0.0, before), kindAt(pc, false), plan.cap,
                plan.excess);
    if (endEnds)
      capExcess(pc.pts[n - 1], unit(pc.pts[n - 1] - pc.pts[n - 2]), h, std::max(0.0, after), kindAt(pc, true),
                plan.cap, plan.excess);
  }
  // Miters beyond the limit: drawn whole, cut off beyond the cut.
  for (const auto& [fi, k] : joined) {
    if (!miter) break;
    const Corner& c = figs[fi].corners[k];
    CutMiter cm;
    if (!cutMiter(figs[fi].pts[c.at], c.dIn, c.dOut, h, limit, &cm)) continue;
    // Every miter beyond the pen's limit is cut here, so any higher limit serves: a power of two, which a
    // PDF writes in few digits.
    double whole = 4;
    while (whole < cm.ratio * (1 + 1e-6) + 1e-6) whole *= 2;
    plan.miterLimit = std::max(plan.miterLimit, whole);
    plan.excess.push_back({cm.beyond, cm.beyond, figs[fi].pts[c.at], true, {}});
  }
  // Apart: every excess region (and every square) keeps a half width from the segments of the pieces, the miter
  // limit from the other joins and one and a half half widths from the other ends.
  auto endsOf = [&](const std::vector<Piece>& list) {
    std::vector<PenEnd> out;
    for (const Piece& pc : list) {
      const size_t n = pc.pts.size();
      if (n < 2 || (pc.closed && !dashed)) continue;
      out.push_back({pc.pts[0], unit(pc.pts[0] - pc.pts[1]), kindAt(pc, false)});
      out.push_back({pc.pts[n - 1], unit(pc.pts[n - 1] - pc.pts[n - 2]), kindAt(pc, true)});
    }
    return out;
  };
  std::vector<PenEnd> ends = endsOf(pieces);
  auto clear = [&](const std::vector<Pt>& hull, Pt own) {
    const Box box(hull);
    for (const Piece& pc : pieces) {
      const size_t n = pc.pts.size();
      const size_t chords = pc.closed && !dashed ? n : n - 1;
      for (size_t s = 0; s < chords; ++s) {
        const Pt a = pc.pts[s], b = pc.pts[(s + 1) % n];
        // A segment of the region's own corner or end only touches it.
        if (!farFrom(a, b, box, h) && overlap(chordBox(a, b, h), hull, eps)) return false;
      }
    }
    for (const PenEnd& e : ends) {
      if (e.wanted == 0 || len(e.at - own) < 1e-9 || farFrom(e.at, e.at, box, 1.5 * h)) continue;
      if (overlap(capShape(e, 1, h), hull, eps)) return false;
    }
    for (const auto& [fi, k] : joined) {
      const Pt p = figs[fi].pts[figs[fi].corners[k].at];
      if (len(p - own) > 1e-9 && near(p, p, hull, (miter ? limit : 1) * h)) return false;
    }
    return true;
  };
  for (Excess& e : plan.excess) {
    e.apart = clear(e.hull, e.at);
    plan.apart = plan.apart && e.apart;
  }
  for (const auto& q : plan.squares) plan.squaresApart = plan.squaresApart && clear(q, (q[0] + q[2]) * 0.5);
  if (plan.apart) return plan;
  // What the pen draws in the regions that other parts come into, from chords within `tolerance` of the curves.
  std::vector<Piece> fine;
  bool curves = false;
  for (uint8_t t : path.types()) curves |= (t & PathPointTypePathTypeMask) == PathPointTypeBezier;
  if (curves) {
    // Without dashes, curves that come nowhere near those regions need no more than a chord.
    regions.clear();
    for (const Excess& e : plan.excess)
      if (!e.apart) regions.emplace_back(e.hull);
    if (!dashed) wanted = nearRegions;
    for (const Figure& f : figuresOf(path, 0, tolerance, wanted)) {
      if (f.pts.size() < 2) continue;
      Piece whole{f.pts, f.closed, !f.closed, !f.closed, 0, 0, f.tStart, f.tEnd};
      if (dashed)
        dashFigure(whole, dash, fine);
      else
        fine.push_back(std::move(whole));
    }
    ends = endsOf(fine);
  }
  const std::vector<Piece>& drawn = curves ? fine : pieces;
  for (Excess& e : plan.excess) {
    if (e.apart) continue;
    const Box box(e.hull);
    for (const Piece& pc : drawn) ribbonsIn(pc, dashed, h, e.hull, box, eps, e.inside);
    for (const PenEnd& end : ends)
      if (end.wanted != 0 && len(end.at - e.at) > 1e-9 && !farFrom(end.at, end.at, box, 1.5 * h)) {
        std::vector<Pt> cap = capShape(end, end.wanted, h);
        if (overlap(cap, e.hull, eps)) e.inside.push_back(counterClockwise(std::move(cap)));
      }
    for (const auto& [fi, k] : joined) {
      const Corner& c = figs[fi].corners[k];
      const Pt p = figs[fi].pts[c.at];
      if (len(p - e.at) < 1e-9 || !near(p, p, e.hull, (miter ? limit : 1) * h)) continue;
      std::vector<Pt> join = joinShape(p, c.dIn, c.dOut, h, pen.GetLineJoin(), limit);
      if (join.size() > 2 && overlap(join, e.hull, eps)) e.inside.push_back(counterClockwise(std::move(join)));
    }
  }
  return plan;
}

// A PDF's writer puts a box of a clipped stroke's extents into its clip, a figure of its own for every stroke.
// Two short lines beyond the clip's box, diagonally off two of its corners, give the stroke the extents of the
// clip, so that the box is the clip's or the page's, which the writer leaves out or the PDF compresses away; the
// clip leaves nothing of them. `box` is the clip's box (device corners on multiples of 4096, see roundAround).
void reachBeyondTheClip(cairo_t* cr, const std::vector<Pt>& box, double width) {
  double wx = width, wy = 0, hx = 0, hy = width;
  cairo_user_to_device_distance(cr, &wx, &wy);
  cairo_user_to_device_distance(cr, &hx, &hy);
  constexpr double kStep = 4096, kLine = 64;
  const double off = kStep * std::ceil((std::max(len({wx, wy}), len({hx, hy})) + kLine) / kStep);
  for (size_t k : {size_t{0}, size_t{2}}) {
    double x = box[k].x, y = box[k].y;
    cairo_user_to_device(cr, &x, &y);
    x += k ? off : -off, y += k ? off : -off;
    double x2 = x + kLine, y2 = y;
    cairo_device_to_user(cr, &x, &y);
    cairo_device_to_user(cr, &x2, &y2);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x2, y2);
  }
}

// Paints the stroke once (see planStroke); cr holds the path (as the current path), its user space and the
// stroke's settings.
void strokeOnce(cairo_t* cr, const TGpPath& path, const TGpPen& pen, const TGpBrush& brush, const TPaintArea& area) {
  // Curves are followed to a sixteenth of a device unit or of a half width, whichever is less.
  double dx = 1.0 / 16, dy = 0;
  cairo_device_to_user_distance(cr, &dx, &dy);
  const double tolerance = std::min(double(pen.GetWidth()) / 32, std::max(len({dx, dy}), 1e-6 * pen.GetWidth()));
  // Planned on the points and the width that the surface gets, so that what is filled back in below follows the
  // stroke's own edges.
  const bool raster = cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
  TGpPath onGrid = path;
  for (size_t i = 0; i < path.GetPointCount() && !raster; ++i) {
    double x = path.points()[i].X, y = path.points()[i].Y;
    SnapToDeviceGrid(cr, x, y);
    onGrid.SetPoint(i, {float(x), float(y)});
  }
  TGpPen stroked = pen;
  stroked.SetWidth(float(strokeWidth(cr, pen)));
  const StrokePlan plan = planStroke(onGrid, stroked, tolerance);
  std::vector<const Excess*> cut;
  for (const Excess& e : plan.excess) cut.push_back(&e);
  if (cut.empty() && plan.squares.empty()) {
    // Nothing the stroker lacks: the plain stroke (its path is cr's).
    brush.apply(cr, area);
    cairo_stroke(cr);
    return;
  }
  cairo_save(cr);
  cairo_set_line_cap(cr, plan.cap);
  if (plan.miterLimit > 0) cairo_set_miter_limit(cr, plan.miterLimit);
  // Around everything drawn; when all figures of a clip are boxes one corner is cut off so that no clip is made
  // of boxes only (Cairo's image backend fails on a clip of several boxes off the pixel grid).
  auto isBox = [](const std::vector<Pt>& r) {
    for (size_t i = 0; i < r.size(); ++i) {
      const Pt e = r[(i + 1) % r.size()] - r[i];
      if (e.x != 0 && e.y != 0) return false;
    }
    return true;
  };
  bool boxes = true;
  for (const Excess* e : cut) {
    boxes = boxes && isBox(e->region);
    for (const auto& q : e->inside) boxes = boxes && isBox(q);
  }
  // The path's points, and the regions (which hold whole miters), with a pen width beyond: all that is drawn.
  std::vector<Pt> pathPoints;
  for (const TPointF& p : path.points()) pathPoints.push_back({p.X, p.Y});
  std::vector<const std::vector<Pt>*> drawn{&pathPoints};
  for (const Excess* e : cut) drawn.push_back(&e->region);
  for (const auto& q : plan.squares) drawn.push_back(&q);
  const double reach = 2 * pen.GetWidth();
  if (!cut.empty()) {
    const std::vector<Pt> around = counterClockwise(roundAround(cr, drawn, reach, boxes));
    cairo_new_path(cr);
    // The regions are holes in the box around; what the pen draws in them is filled back in (winding rule). The
    // clip's edges thus run only along the stroke's own edges or where nothing is painted.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // One clip for all regions when none overlaps another, else one each.
    bool separate = false;
    for (size_t i = 0; i < cut.size() && !separate; ++i)
      for (size_t j = i + 1; j < cut.size() && !separate; ++j) separate = overlap(cut[i]->hull, cut[j]->hull, 0);
    for (size_t i = 0; i < cut.size(); ++i) {
      if (i == 0 || separate) addPolygon(cr, around);
      const bool clipNow = separate || i + 1 == cut.size();
      std::vector<Pt> hole = counterClockwise(cut[i]->region);
      std::reverse(hole.begin(), hole.end());
      addPolygon(cr, hole, !clipNow || !cut[i]->inside.empty());
      // On a finer grid than the path's: what is kept follows the stroke's own edges.
      for (size_t k = 0; k < cut[i]->inside.size(); ++k)
        addPolygon(cr, cut[i]->inside[k], !clipNow || k + 1 < cut[i]->inside.size(), 8);
      if (clipNow) cairo_clip(cr);
    }
  }
  if (!plan.squaresApart) {
    // Squares the stroke comes into are clipped out of it and filled below.
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    addPolygon(cr, roundAround(cr, drawn, reach, true));
    for (size_t i = 0; i < plan.squares.size(); ++i) addPolygon(cr, plan.squares[i], i + 1 < plan.squares.size());
    cairo_clip(cr);
  }
  if (!cut.empty() || !plan.squaresApart) {
    path.toCairo(cr);
    reachBeyondTheClip(cr, roundAround(cr, drawn, reach, false), pen.GetWidth());
  }
  brush.apply(cr, area);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (!plan.squares.empty()) {
    cairo_save(cr);
    cairo_new_path(cr);
    for (const auto& q : plan.squares) addPolygon(cr, counterClockwise(q));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    brush.apply(cr, area);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

}  // namespace

void TGpSolidBrush::apply(cairo_t* cr, const TPaintArea&) const {
  plat::gdi::SetSourceRgba(cr, ((argb_ >> 16) & 0xFF) / 255.0, ((argb_ >> 8) & 0xFF) / 255.0,
                           (argb_ & 0xFF) / 255.0, (argb_ >> 24) / 255.0);
}

namespace {

// strokeExtras; *capPieces tells whether any of the pieces is a cap (not only cut miters).
TGpPath extrasOf(const TGpPath& path, const TGpPen& pen, bool* capPieces) {
  TGpPath out(FillModeWinding);
  *capPieces = false;
  const double w = pen.GetWidth();
  if (!usableWidth(w)) return out;
  const double h = w / 2;
  double period = 0;
  const std::vector<double> dash = dashLengths(pen, &period);
  const bool dashed = !dash.empty();
  const bool caps = !nativeCaps(pen, dashed);
  const bool miter = pen.GetLineJoin() == LineJoinMiter;
  // Cairo draws nothing for a subpath of no length with square caps; its square is added.
  const bool squares = pen.GetStartCap() == LineCapSquare;
  if (!caps && !miter && !squares) return out;
  // Positions along the figure matter only for dashes and caps; corners alone need no flattening.
  const std::vector<Figure> figs = figuresOf(path, dashed || caps ? 64 : 1);
  for (const Figure& f : figs) {
    if (squares && f.drawn && f.pts.size() == 1) {
      const Pt p = f.pts[0];
      addPiece(out, {p + Pt{-h, -h}, p + Pt{h, -h}, p + Pt{h, h}, p + Pt{-h, h}});
      *capPieces = true;
      continue;
    }
    if (miter) {
      std::vector<double> at;
      if (dashed) {
        at.assign(f.pts.size(), 0);
        for (size_t i = 1; i < f.pts.size(); ++i) at[i] = at[i - 1] + len(f.pts[i] - f.pts[i - 1]);
      }
      const double total = dashed && !f.pts.empty() ? at.back() + (f.closed ? len(f.pts.front() - f.pts.back()) : 0) : 0;
      for (const Corner& c : f.corners) {
        // Under dashes a join is drawn only where a dash runs through the corner.
        if (dashed && !dashOnAt(c.at == 0 && f.closed ? total : at[c.at], dash, period)) continue;
        addCutMiter(out, f.pts[c.at], c.dIn, c.dOut, h, pen.GetMiterLimit());
      }
    }
    if (!caps || f.pts.size() < 2) continue;
    std::vector<Piece> pieces;
    Piece whole{f.pts, f.closed, !f.closed, !f.closed};
    if (dashed)
      dashFigure(whole, dash, pieces);
    else if (!f.closed)
      pieces.push_back(std::move(whole));
    for (const Piece& pc : pieces) {
      const size_t n = pc.pts.size();
      if (n < 2) continue;
      const int startKind = pc.startIsLineEnd ? capKind(pen.GetStartCap()) : capKind(pen.GetDashCap());
      const int endKind = pc.endIsLineEnd ? capKind(pen.GetEndCap()) : capKind(pen.GetDashCap());
      const size_t before = out.GetPointCount();
      addCap(out, pc.pts[0], unit(pc.pts[0] - pc.pts[1]), h, std::min(h, len(pc.pts[1] - pc.pts[0])), startKind);
      addCap(out, pc.pts[n - 1], unit(pc.pts[n - 1] - pc.pts[n - 2]), h,
             std::min(h, len(pc.pts[n - 1] - pc.pts[n - 2])), endKind);
      if (out.GetPointCount() != before) *capPieces = true;
    }
  }
  return out;
}


// ---- dashes and square line ends as figures of their own, for one plain stroke

// A line (a to d) or a cubic curve (a, b, c, d) of a figure.
struct Seg {
  bool curve = false;
  Pt a, b, c, d;
};

Pt at(const Seg& s, double t) {
  if (!s.curve) return s.a + (s.d - s.a) * t;
  const double r = 1 - t;
  return s.a * (r * r * r) + s.b * (3 * r * r * t) + s.c * (3 * r * t * t) + s.d * (t * t * t);
}

// The part of s from t0 to t1.
Seg part(const Seg& s, double t0, double t1) {
  Seg out = s;
  if (!s.curve) {
    out.a = at(s, t0), out.d = at(s, t1);
    return out;
  }
  // Split at t1, keep the first part; split that at t0 / t1, keep the second.
  auto split = [](const Seg& q, double t, bool first) {
    const Pt ab = q.a + (q.b - q.a) * t, bc = q.b + (q.c - q.b) * t, cd = q.c + (q.d - q.c) * t;
    const Pt abc = ab + (bc - ab) * t, bcd = bc + (cd - bc) * t, m = abc + (bcd - abc) * t;
    Seg r = q;
    if (first)
      r.b = ab, r.c = abc, r.d = m;
    else
      r.a = m, r.b = bcd, r.c = cd;
    return r;
  };
  if (t1 < 1) out = split(out, t1, true);
  if (t0 > 0) out = split(out, t1 > 0 ? t0 / t1 : 0, false);
  return out;
}

// Positions along s at kSteps + 1 parameters evenly apart, for lengths and their parameters.
constexpr int kLengthSteps = 32;
struct Measured {
  Seg s;
  double length = 0;
  double along[kLengthSteps + 1] = {};
};

Measured measure(const Seg& s) {
  Measured m{s};
  if (!s.curve) {
    m.length = len(s.d - s.a);
    return m;
  }
  Pt prev = s.a;
  for (int k = 1; k <= kLengthSteps; ++k) {
    const Pt p = at(s, double(k) / kLengthSteps);
    m.along[k] = m.along[k - 1] + len(p - prev);
    prev = p;
  }
  m.length = m.along[kLengthSteps];
  return m;
}

double paramAt(const Measured& m, double dist) {
  if (m.length <= 0) return 0;
  if (!m.s.curve) return std::clamp(dist / m.length, 0.0, 1.0);
  const double* hi = std::lower_bound(m.along, m.along + kLengthSteps + 1, dist);
  if (hi == m.along) return 0;
  if (hi == m.along + kLengthSteps + 1) return 1;
  const int k = int(hi - m.along);
  const double span = m.along[k] - m.along[k - 1];
  return (k - 1 + (span > 0 ? (dist - m.along[k - 1]) / span : 0)) / kLengthSteps;
}

Pt startDir(const Seg& s) { return s.curve ? firstNonZero({s.b - s.a, s.c - s.a, s.d - s.a}) : unit(s.d - s.a); }
Pt endDir(const Seg& s) { return s.curve ? firstNonZero({s.d - s.c, s.d - s.b, s.d - s.a}) : unit(s.d - s.a); }

// One stretch of a figure that the pen draws (a dash, or the whole figure).
struct Stretch {
  std::vector<Seg> segs;
  bool fromStart = false, toEnd = false;  // begins at the figure's start, ends at its end
};

// Whether the pen's ends are flat or square only, so that one plain stroke with flat caps draws them when the
// square ones are drawn as lengthened figures; and they are not Cairo's own already.
bool squareEndsAsFigures(const TGpPen& pen, bool dashed) {
  const auto plain = [](int kind) { return kind == 0 || kind == 1; };
  return !nativeCaps(pen, dashed) && plain(capKind(pen.GetStartCap())) && plain(capKind(pen.GetEndCap())) &&
         (!dashed || capKind(pen.GetDashCap()) == 0);
}

// What the pen draws of path as figures without dashes, to be stroked with flat caps: its dashes (curves cut
// as curves), their square line ends as lengthened figures, and subpaths without length with square caps as
// lines one pen width long. A dash through a closed figure's start is one figure with its join there.
TGpPath squareEndsAndDashes(const TGpPath& path, const TGpPen& pen) {
  TGpPath out(FillModeWinding);
  const double h = pen.GetWidth() / 2;
  double period = 0;
  const std::vector<double> dash = dashLengths(pen, &period);
  const bool dashed = !dash.empty();
  const std::vector<TPointF>& P = path.points();
  const std::vector<uint8_t>& T = path.types();
  auto emit = [&](const std::vector<Seg>& segs, bool closed, Pt before, Pt after) {
    out.StartFigure();
    auto add = [&](const Seg& s) {
      if (s.curve)
        out.AddBezier(float(s.a.x), float(s.a.y), float(s.b.x), float(s.b.y), float(s.c.x), float(s.c.y),
                      float(s.d.x), float(s.d.y));
      else
        out.AddLine(float(s.a.x), float(s.a.y), float(s.d.x), float(s.d.y));
    };
    if (h > 0 && (before.x != 0 || before.y != 0)) add({false, segs.front().a + before * h, {}, {}, segs.front().a});
    for (const Seg& s : segs) add(s);
    if (h > 0 && (after.x != 0 || after.y != 0)) add({false, segs.back().d, {}, {}, segs.back().d + after * h});
    if (closed) out.CloseFigure();
  };
  const bool squareStart = pen.GetStartCap() == LineCapSquare, squareEnd = pen.GetEndCap() == LineCapSquare;
  auto figure = [&](const std::vector<Measured>& segs, bool closed, bool drawn, Pt only) {
    if (segs.empty()) {
      if (drawn && squareStart) emit({{false, only - Pt{h, 0}, {}, {}, only + Pt{h, 0}}}, false, {}, {});
      return;
    }
    std::vector<Stretch> stretches;
    if (!dashed) {
      stretches.push_back({{}, true, true});
      for (const Measured& m : segs) stretches.back().segs.push_back(m.s);
    } else {
      size_t di = 0;
      double rem = dash[0];
      bool on = true;
      Stretch cur{{}, true, false};
      for (const Measured& m : segs) {
        double u = 0;
        while (m.length - u > rem) {
          const double u1 = u + rem;
          if (on) {
            if (u1 > u) cur.segs.push_back(part(m.s, paramAt(m, u), paramAt(m, u1)));
            if (!cur.segs.empty()) stretches.push_back(std::move(cur));
          }
          cur = Stretch{};
          u = u1;
          on = !on;
          di = (di + 1) % dash.size();
          rem = dash[di];
        }
        if (on && m.length > u) cur.segs.push_back(u > 0 ? part(m.s, paramAt(m, u), 1) : m.s);
        rem -= m.length - u;
      }
      if (on && !cur.segs.empty()) {
        cur.toEnd = true;
        stretches.push_back(std::move(cur));
      }
    }
    if (closed && !stretches.empty() && stretches.front().fromStart && stretches.back().toEnd) {
      if (stretches.size() == 1) {
        emit(stretches[0].segs, true, {}, {});
        return;
      }
      // The last dash runs on into the first.
      Stretch& last = stretches.back();
      last.segs.insert(last.segs.end(), stretches.front().segs.begin(), stretches.front().segs.end());
      last.fromStart = last.toEnd = false;
      stretches.erase(stretches.begin());
    }
    for (const Stretch& s : stretches) {
      const bool lengthenStart = !closed && s.fromStart && squareStart;
      const bool lengthenEnd = !closed && s.toEnd && squareEnd;
      emit(s.segs, false, lengthenStart ? startDir(s.segs.front()) * -1 : Pt{},
           lengthenEnd ? endDir(s.segs.back()) : Pt{});
    }
  };
  // The figures as Cairo strokes them (see figuresOf), without segments of no length.
  std::vector<Measured> segs;
  bool closed = false, drawn = false, closedLast = false;
  Pt cur, start;
  auto flush = [&]() {
    figure(segs, closed, drawn, start);
    segs.clear();
    closed = drawn = false;
  };
  bool open = false;
  for (size_t i = 0; i < P.size(); ++i) {
    const uint8_t t = T[i] & PathPointTypePathTypeMask;
    const Pt p{P[i].X, P[i].Y};
    if (t == PathPointTypeStart || !open) {
      if (open) flush();
      open = true;
      cur = start = p;
    } else {
      if (closedLast) {
        flush();
        cur = start;
      }
      drawn = true;
      if (t == PathPointTypeBezier && i + 2 < P.size()) {
        const Seg s{true, cur, p, {P[i + 1].X, P[i + 1].Y}, {P[i + 2].X, P[i + 2].Y}};
        i += 2;
        const Measured m = measure(s);
        if (m.length > 0) segs.push_back(m);
        cur = s.d;
      } else if (p.x != cur.x || p.y != cur.y) {
        segs.push_back(measure({false, cur, {}, {}, p}));
        cur = p;
      }
    }
    closedLast = false;
    if (T[i] & PathPointTypeCloseSubpath) {
      drawn = true;
      if (cur.x != start.x || cur.y != start.y) segs.push_back(measure({false, cur, {}, {}, start}));
      closed = true;
      closedLast = true;
      cur = start;
    }
  }
  if (open) flush();
  return out;
}

}  // namespace

TGpPath strokeExtras(const TGpPath& path, const TGpPen& pen) {
  bool capPieces = false;
  return extrasOf(path, pen, &capPieces);
}

TGpGraphics::TGpGraphics(cairo_t* cr) : cr_(cr) {
  cairo_save(cr_);
  cairo_get_matrix(cr_, &base_);
}

TGpGraphics::~TGpGraphics() { cairo_restore(cr_); }

void TGpGraphics::applyWorld() {
  cairo_matrix_t w = world_.toCairo(), m;
  cairo_matrix_multiply(&m, &w, &base_);
  cairo_matrix_t inv = m;
  // A singular matrix would put the context into an error state for good: keep the last usable one.
  if (cairo_matrix_invert(&inv) == CAIRO_STATUS_SUCCESS) cairo_set_matrix(cr_, &m);
}

void TGpGraphics::SetTransform(const TGpMatrix& m) {
  world_ = m;
  applyWorld();
}

void TGpGraphics::SetClip(const TGpPath& path) {
  TPageRendering::drawn(1 + int64_t(path.GetPointCount()));
  path.toCairo(cr_);
  cairo_clip(cr_);
  clipped_ = true;
}

void TGpGraphics::ResetClip() {
  cairo_restore(cr_);
  cairo_save(cr_);
  applyWorld();
  clipped_ = false;
}

void TGpGraphics::FillPath(const TGpBrush& brush, const TGpPath& path) {
  // The fill closes the last figure itself: left open, a PDF gets no close and move after it. An opaque fill
  // keeps it closed, as the stroke that may follow has it, so that a PDF's writer can join the two.
  TPageRendering::drawn(1 + int64_t(path.GetPointCount()));
  path.toCairo(cr_, brush.opaque());
  TPaintArea area;
  cairo_path_extents(cr_, &area.x1, &area.y1, &area.x2, &area.y2);
  brush.apply(cr_, area);
  cairo_fill(cr_);
}

void TGpGraphics::FillGlyphs(const TGpBrush& brush, const std::vector<TGpGlyph>& glyphs) {
  TPageRendering::drawn(1 + int64_t(glyphs.size()));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
  std::vector<cairo_glyph_t> list;
  for (size_t i = 0; i < glyphs.size();) {
    const TGpGlyph& g = glyphs[i];
    size_t j = i;
    list.clear();
    for (; j < glyphs.size() && glyphs[j].face == g.face && glyphs[j].xx == g.xx && glyphs[j].yx == g.yx &&
           glyphs[j].xy == g.xy && glyphs[j].yy == g.yy;
         ++j)
      list.push_back({glyphs[j].index, glyphs[j].x, glyphs[j].y});
    cairo_matrix_t m{g.xx, g.yx, g.xy, g.yy, 0, 0}, inv = m;
    if (cairo_matrix_invert(&inv) == CAIRO_STATUS_SUCCESS) {
      cairo_set_font_face(cr_, g.face);
      cairo_set_font_matrix(cr_, &m);
      TPaintArea area;
      brush.apply(cr_, area);
      cairo_show_glyphs(cr_, list.data(), int(list.size()));
    }
    i = j;
  }
}

void TGpGraphics::DrawPath(const TGpPen& drawnPen, const TGpPath& drawn) {
  const double w = drawnPen.GetWidth();
  if (!usableWidth(w)) return;
  TPageRendering::drawn(1 + int64_t(drawn.GetPointCount()));
  TGpPath path = steadyCurveEnds(drawn, w);
  const TGpSolidBrush solid(drawnPen.GetColor());
  const TGpBrush& brush = drawnPen.GetBrush() ? *drawnPen.GetBrush() : static_cast<const TGpBrush&>(solid);
  if (brush.alpha() == 0) return;
  double period = 0;
  bool dashed = !dashLengths(drawnPen, &period).empty();
  // Square line ends beside flat ones (a dashed line's): the dashes and the lengthened line ends as figures of
  // their own with flat caps, one plain stroke with nothing clipped or added.
  TGpPen pen = drawnPen;
  if (squareEndsAsFigures(pen, dashed)) {
    path = squareEndsAndDashes(path, pen);
    pen.SetDashPattern({});
    pen.SetLineCap(LineCapFlat, LineCapFlat, DashCapFlat);
    dashed = false;
  }
  // A translucent paint is planned in strokeOnce, which finds the same pieces; only an opaque one needs them here.
  bool capPieces = false;
  const TGpPath extras = brush.opaque() ? extrasOf(path, pen, &capPieces) : TGpPath(FillModeWinding);
  cairo_save(cr_);
  setStroke(cr_, pen, dashed);
  path.toCairo(cr_);
  // The paint covers the stroke, its cut miters and its caps.
  TPaintArea area;
  cairo_path_extents(cr_, &area.x1, &area.y1, &area.x2, &area.y2);
  const double grow = w * std::max(1.0, double(pen.GetMiterLimit()));
  area = {area.x1 - grow, area.y1 - grow, area.x2 + grow, area.y2 + grow};
  if (brush.opaque()) {
    // Opaque pieces lie on an opaque stroke of the same paint as they are (fewer bytes than clips).
    brush.apply(cr_, area);
    cairo_stroke(cr_);
    if (extras.GetPointCount() > 0) {
      extras.toCairo(cr_, false);
      cairo_fill(cr_);
    }
  } else {
    // A translucent paint covers stroke and pieces once.
    strokeOnce(cr_, path, pen, brush, area);
  }
  cairo_restore(cr_);
}
