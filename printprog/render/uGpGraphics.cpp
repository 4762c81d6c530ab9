#include "printprog/render/uGpGraphics.h"

#include <algorithm>
#include <cmath>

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
};

// A point where two segments of a figure meet, with the directions of travel into and out of it.
struct Corner {
  size_t at;  // index of the point in Figure::pts
  Pt dIn, dOut;
};

// One figure of a path: its points (curves flattened when asked) without repeats, and its corners.
struct Figure {
  std::vector<Pt> pts;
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
// after a closed figure at that figure's start), zero-length segments are left out.
std::vector<Figure> figuresOf(const TGpPath& path, int bezierSteps) {
  const std::vector<TPointF>& P = path.points();
  const std::vector<uint8_t>& T = path.types();
  std::vector<Figure> out;
  Figure* f = nullptr;
  Pt cur, start, firstDir, lastDir;
  bool haveDir = false;
  auto push = [&](Pt p) {
    if (f->pts.empty() || f->pts.back().x != p.x || f->pts.back().y != p.y) f->pts.push_back(p);
  };
  auto segment = [&](Pt dStart, Pt dEnd) {
    if (haveDir)
      f->corners.push_back({f->pts.size() - 1, lastDir, dStart});
    else
      firstDir = dStart;
    lastDir = dEnd;
    haveDir = true;
  };
  auto begin = [&](Pt p) {
    out.push_back({});
    f = &out.back();
    f->pts.push_back(p);
    cur = start = p;
    haveDir = false;
  };
  auto lineTo = [&](Pt p) {
    f->drawn = true;
    const Pt d = p - cur;
    if (d.x == 0 && d.y == 0) return;
    const Pt u = unit(d);
    segment(u, u);
    push(p);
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
      begin(p);
    } else {
      if (closedLast) begin(start);
      if (t == PathPointTypeBezier && i + 2 < P.size()) {
        f->drawn = true;
        const Pt c1 = p, c2{P[i + 1].X, P[i + 1].Y}, e{P[i + 2].X, P[i + 2].Y};
        i += 2;
        const Pt ds = firstNonZero({c1 - cur, c2 - cur, e - cur});
        const Pt de = firstNonZero({e - c2, e - c1, e - cur});
        if (ds.x != 0 || ds.y != 0) {
          segment(ds, de);
          const Pt a = cur;
          for (int k = 1; k < bezierSteps; ++k) {
            const double s = double(k) / bezierSteps, r = 1 - s;
            push(a * (r * r * r) + c1 * (3 * r * r * s) + c2 * (3 * r * s * s) + e * (s * s * s));
          }
          push(e);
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
  size_t di = 0;
  double rem = dash[0];
  bool on = true;
  Piece cur;
  cur.startIsLineEnd = !fig.closed;
  if (!pts.empty()) cur.pts.push_back(pts[0]);
  for (size_t s = 0; s + 1 < pts.size(); ++s) {
    const Pt a = pts[s], b = pts[s + 1];
    const double l = len(b - a);
    double pos = 0;
    while (l - pos > rem) {
      pos += rem;
      const Pt q = a + (b - a) * (pos / l);
      if (on) {
        cur.pts.push_back(q);
        cur.endIsLineEnd = false;
        out.push_back(std::move(cur));
        cur = Piece{};
      } else {
        cur = Piece{};
        cur.startIsLineEnd = false;
        cur.pts.push_back(q);
      }
      on = !on;
      di = (di + 1) % dash.size();
      rem = dash[di];
    }
    rem -= l - pos;
    if (on) cur.pts.push_back(b);
  }
  if (on && cur.pts.size() > 1) {
    cur.endIsLineEnd = !fig.closed;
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
// the bisector at limit half widths from the corner), and the region beyond that cut that a whole miter
// would cover, widened outwards by a half width.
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
  out->piece = {p, a, c1, c2, b};
  out->beyond = {c1, c1 + o1 * h, apex + m * h, c2 + o2 * h, c2};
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

// The miters longer than the limit of the figures, each with the figure and corner it belongs to, whether or
// not a dash runs through the corner.
struct Tip {
  CutMiter miter;
  size_t figure, corner;
};
std::vector<Tip> tipsOf(const std::vector<Figure>& figs, double h, double limit) {
  std::vector<Tip> tips;
  for (size_t fi = 0; fi < figs.size(); ++fi)
    for (size_t k = 0; k < figs[fi].corners.size(); ++k) {
      const Corner& c = figs[fi].corners[k];
      Tip t{{}, fi, k};
      if (cutMiter(figs[fi].pts[c.at], c.dIn, c.dOut, h, limit, &t.miter)) tips.push_back(std::move(t));
    }
  return tips;
}

// Whether the stroke of the figures has nothing in the regions beyond the cut miters but those miters: each
// region keeps a half width from every segment of the figures but the two that meet at its corner, limit half
// widths from every other corner (its join) and one and a half from the figures' ends (their caps).
bool tipsApart(const std::vector<Figure>& figs, const std::vector<Tip>& tips, double h, double limit) {
  for (const Tip& t : tips) {
    const std::vector<Pt>& region = t.miter.beyond;
    for (size_t fi = 0; fi < figs.size(); ++fi) {
      const Figure& f = figs[fi];
      const size_t n = f.pts.size();
      const size_t at = fi == t.figure ? f.corners[t.corner].at : SIZE_MAX;
      const size_t chords = f.closed ? n : n - 1;
      for (size_t i = 0; n > 1 && i < chords; ++i) {
        const size_t j = (i + 1) % n;
        if (i == at || j == at) continue;
        if (segmentPolygon(f.pts[i], f.pts[j], region) < h) return false;
      }
      if (n == 1 && segmentPolygon(f.pts[0], f.pts[0], region) < 1.5 * h) return false;
      for (size_t k = 0; k < f.corners.size(); ++k) {
        if (fi == t.figure && k == t.corner) continue;
        const Pt p = f.pts[f.corners[k].at];
        if (segmentPolygon(p, p, region) < limit * h) return false;
      }
      if (!f.closed && n > 1) {
        for (const Pt& e : {f.pts.front(), f.pts.back()})
          if (segmentPolygon(e, e, region) < 1.5 * h) return false;
      }
    }
  }
  return true;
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

void setStroke(cairo_t* cr, const TGpPen& pen, bool dashed) {
  cairo_set_line_width(cr, pen.GetWidth());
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

}  // namespace

void TGpSolidBrush::apply(cairo_t* cr, const TPaintArea&) const {
  cairo_set_source_rgba(cr, ((argb_ >> 16) & 0xFF) / 255.0, ((argb_ >> 8) & 0xFF) / 255.0, (argb_ & 0xFF) / 255.0,
                        (argb_ >> 24) / 255.0);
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
  path.toCairo(cr_);
  TPaintArea area;
  cairo_path_extents(cr_, &area.x1, &area.y1, &area.x2, &area.y2);
  brush.apply(cr_, area);
  cairo_fill(cr_);
}

void TGpGraphics::DrawPath(const TGpPen& pen, const TGpPath& drawn) {
  const double w = pen.GetWidth();
  if (!usableWidth(w)) return;
  const TGpPath path = steadyCurveEnds(drawn, w);
  const TGpSolidBrush solid(pen.GetColor());
  const TGpBrush& brush = pen.GetBrush() ? *pen.GetBrush() : static_cast<const TGpBrush&>(solid);
  if (brush.alpha() == 0) return;
  double period = 0;
  const bool dashed = !dashLengths(pen, &period).empty();
  bool capPieces = false;
  const TGpPath extras = extrasOf(path, pen, &capPieces);
  cairo_save(cr_);
  setStroke(cr_, pen, dashed);
  path.toCairo(cr_);
  // The paint covers the stroke, its cut miters and its caps.
  TPaintArea area;
  cairo_path_extents(cr_, &area.x1, &area.y1, &area.x2, &area.y2);
  const double grow = w * std::max(1.0, double(pen.GetMiterLimit()));
  area = {area.x1 - grow, area.y1 - grow, area.x2 + grow, area.y2 + grow};
  if (extras.GetPointCount() == 0 || brush.opaque()) {
    // Opaque pieces over an opaque stroke of the same paint show no seam.
    brush.apply(cr_, area);
    cairo_stroke(cr_);
    if (extras.GetPointCount() > 0) {
      extras.toCairo(cr_);
      cairo_fill(cr_);
    }
    cairo_restore(cr_);
    return;
  }
  // A translucent paint covers stroke and pieces once, as one shape.
  const double h = w / 2, limit = std::max(1.0, double(pen.GetMiterLimit()));
  std::vector<Figure> figs;
  std::vector<Tip> tips;
  if (!capPieces) {
    figs = figuresOf(path, 16);
    tips = tipsOf(figs, h, limit);
  }
  if (!tips.empty() && tipsApart(figs, tips, h, limit)) {
    // The only pieces are cut miters, and nothing else of the stroke comes near them: Cairo draws every miter
    // whole, and each is cut off by the clip beyond its cut.
    double ratio = limit;
    for (const Tip& t : tips) ratio = std::max(ratio, t.miter.ratio);
    cairo_set_miter_limit(cr_, ratio * (1 + 1e-6) + 1e-6);
    double x1, y1, x2, y2;
    cairo_stroke_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_new_path(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    for (const Tip& t : tips) {
      cairo_rectangle(cr_, x1 - w, y1 - w, x2 - x1 + 2 * w, y2 - y1 + 2 * w);
      const std::vector<Pt>& r = t.miter.beyond;
      cairo_move_to(cr_, r[0].x, r[0].y);
      for (size_t i = 1; i < r.size(); ++i) cairo_line_to(cr_, r[i].x, r[i].y);
      cairo_close_path(cr_);
      cairo_clip(cr_);
    }
    path.toCairo(cr_);
    brush.apply(cr_, area);
    cairo_stroke(cr_);
  } else {
    // The stroke and its pieces as one coverage mask, painted with the paint once.
    cairo_push_group_with_content(cr_, CAIRO_CONTENT_ALPHA);
    cairo_set_source_rgba(cr_, 0, 0, 0, 1);
    cairo_stroke(cr_);
    extras.toCairo(cr_);
    cairo_fill(cr_);
    cairo_pattern_t* shape = cairo_pop_group(cr_);
    brush.apply(cr_, area);
    cairo_mask(cr_, shape);
    cairo_pattern_destroy(shape);
  }
  cairo_restore(cr_);
}
