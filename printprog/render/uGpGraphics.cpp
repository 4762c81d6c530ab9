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
    const Pt d = p - cur;
    if (d.x == 0 && d.y == 0) return;
    const Pt u = unit(d);
    segment(u, u);
    push(p);
    cur = p;
  };
  auto close = [&]() {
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

// The part of a miter join at p (from direction d1 into d2) that lies beyond the bevel when the miter is
// longer than limit half widths: the miter cut square to the bisector at limit half widths from p.
void addCutMiter(TGpPath& out, Pt p, Pt d1, Pt d2, double h, double limit) {
  const double c = cross(d1, d2);
  if (std::fabs(c) < 1e-9) return;
  const Pt o1 = c > 0 ? Pt{d1.y, -d1.x} : Pt{-d1.y, d1.x};
  const Pt o2 = c > 0 ? Pt{d2.y, -d2.x} : Pt{-d2.y, d2.x};
  const Pt m = unit(o1 + o2);
  const double cosHalf = dot(m, o1);
  if (cosHalf <= 1e-9 || 1 / cosHalf <= limit) return;  // Cairo draws this miter itself
  const Pt a = p + o1 * h, b = p + o2 * h;
  const double cut = limit * h;
  const double ta = (cut - h * cosHalf) / dot(d1, m);
  const double tb = (cut - h * cosHalf) / -dot(d2, m);
  if (!std::isfinite(ta) || !std::isfinite(tb) || ta < 0 || tb < 0) return;
  addPiece(out, {p, a, a + d1 * ta, b - d2 * tb, b});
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

}  // namespace

void TGpSolidBrush::apply(cairo_t* cr, const TPaintArea&) const {
  cairo_set_source_rgba(cr, ((argb_ >> 16) & 0xFF) / 255.0, ((argb_ >> 8) & 0xFF) / 255.0, (argb_ & 0xFF) / 255.0,
                        (argb_ >> 24) / 255.0);
}

TGpPath strokeExtras(const TGpPath& path, const TGpPen& pen) {
  TGpPath out(FillModeWinding);
  const double w = pen.GetWidth();
  if (!usableWidth(w)) return out;
  const double h = w / 2;
  double period = 0;
  const std::vector<double> dash = dashLengths(pen, &period);
  const bool dashed = !dash.empty();
  const bool caps = !nativeCaps(pen, dashed);
  const bool miter = pen.GetLineJoin() == LineJoinMiter;
  if (!caps && !miter) return out;
  // Positions along the figure matter only for dashes and caps; corners alone need no flattening.
  const std::vector<Figure> figs = figuresOf(path, dashed || caps ? 64 : 1);
  for (const Figure& f : figs) {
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
      addCap(out, pc.pts[0], unit(pc.pts[0] - pc.pts[1]), h, std::min(h, len(pc.pts[1] - pc.pts[0])), startKind);
      addCap(out, pc.pts[n - 1], unit(pc.pts[n - 1] - pc.pts[n - 2]), h,
             std::min(h, len(pc.pts[n - 1] - pc.pts[n - 2])), endKind);
    }
  }
  return out;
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

void TGpGraphics::DrawPath(const TGpPen& pen, const TGpPath& path) {
  const double w = pen.GetWidth();
  if (!usableWidth(w)) return;
  const TGpSolidBrush solid(pen.GetColor());
  const TGpBrush& brush = pen.GetBrush() ? *pen.GetBrush() : static_cast<const TGpBrush&>(solid);
  if (brush.alpha() == 0) return;
  double period = 0;
  const bool dashed = !dashLengths(pen, &period).empty();
  const TGpPath extras = strokeExtras(path, pen);
  cairo_save(cr_);
  setStroke(cr_, pen, dashed);
  path.toCairo(cr_);
  // The paint covers the stroke, its cut miters and its caps.
  TPaintArea area;
  cairo_path_extents(cr_, &area.x1, &area.y1, &area.x2, &area.y2);
  const double grow = w * std::max(1.0, double(pen.GetMiterLimit()));
  area = {area.x1 - grow, area.y1 - grow, area.x2 + grow, area.y2 + grow};
  const bool layered = extras.GetPointCount() > 0;
  if (layered) {
    // The added pieces overlap the stroke: both replace the colour of a layer laid on once.
    cairo_push_group(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  }
  brush.apply(cr_, area);
  cairo_stroke(cr_);
  if (layered) {
    extras.toCairo(cr_);
    cairo_fill(cr_);
    cairo_pop_group_to_source(cr_);
    cairo_paint(cr_);
  }
  cairo_restore(cr_);
}
