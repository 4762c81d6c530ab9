#include "printprog/render/uGpGraphics.h"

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

// The figures of the current path of cr, flattened, without repeated points.
std::vector<Piece> figures(cairo_t* cr) {
  std::vector<Piece> out;
  cairo_path_t* p = cairo_copy_path_flat(cr);
  for (int i = 0; i < p->num_data; i += p->data[i].header.length) {
    const cairo_path_data_t* d = &p->data[i];
    const Pt pt = d->header.type == CAIRO_PATH_CLOSE_PATH ? Pt{} : Pt{d[1].point.x, d[1].point.y};
    switch (d->header.type) {
      case CAIRO_PATH_MOVE_TO:
        out.push_back({});
        out.back().pts.push_back(pt);
        break;
      case CAIRO_PATH_LINE_TO:
        if (out.empty()) out.push_back({});
        if (out.back().pts.empty() || out.back().pts.back().x != pt.x || out.back().pts.back().y != pt.y)
          out.back().pts.push_back(pt);
        break;
      case CAIRO_PATH_CLOSE_PATH:
        if (!out.empty()) out.back().closed = true;
        break;
      default:
        break;
    }
  }
  cairo_path_destroy(p);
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

void fillPolygon(cairo_t* cr, std::initializer_list<Pt> pts) {
  cairo_new_path(cr);
  for (Pt p : pts) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Cap at end point e, d pointing away from the line.
void drawCap(cairo_t* cr, Pt e, Pt d, double h, int kind) {
  const Pt n{-d.y, d.x};
  switch (kind) {
    case 1:  // square
      fillPolygon(cr, {e + n * h, e + n * h + d * h, e - n * h + d * h, e - n * h});
      break;
    case 2:  // round
      cairo_new_path(cr);
      cairo_arc(cr, e.x, e.y, h, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    case 3:  // triangle
      fillPolygon(cr, {e + n * h, e + d * h, e - n * h});
      break;
    default:
      break;
  }
}

// Miter join at p from direction d1 into d2, cut square to the bisector at limit half widths from p.
void drawMiter(cairo_t* cr, Pt p, Pt d1, Pt d2, double h, double limit) {
  const double c = cross(d1, d2);
  if (std::fabs(c) < 1e-9) return;
  const Pt o1 = c > 0 ? Pt{d1.y, -d1.x} : Pt{-d1.y, d1.x};
  const Pt o2 = c > 0 ? Pt{d2.y, -d2.x} : Pt{-d2.y, d2.x};
  const Pt m = unit(o1 + o2);
  const double cosHalf = dot(m, o1);
  if (cosHalf <= 1e-9) return;
  const Pt a = p + o1 * h, b = p + o2 * h;
  if (1 / cosHalf <= limit) {
    fillPolygon(cr, {p, a, p + m * (h / cosHalf), b});
    return;
  }
  const double cut = limit * h;
  const double ta = (cut - h * cosHalf) / dot(d1, m);
  const double tb = (cut - h * cosHalf) / -dot(d2, m);
  if (!std::isfinite(ta) || !std::isfinite(tb)) return;
  fillPolygon(cr, {p, a, a + d1 * ta, b - d2 * tb, b});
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

}  // namespace

void TGpSolidBrush::apply(cairo_t* cr) const {
  cairo_set_source_rgba(cr, ((argb_ >> 16) & 0xFF) / 255.0, ((argb_ >> 8) & 0xFF) / 255.0, (argb_ & 0xFF) / 255.0,
                        (argb_ >> 24) / 255.0);
}

void TGpSolidBrush::applyOpaque(cairo_t* cr) const {
  cairo_set_source_rgb(cr, ((argb_ >> 16) & 0xFF) / 255.0, ((argb_ >> 8) & 0xFF) / 255.0, (argb_ & 0xFF) / 255.0);
}

void widenPath(const TGpPath& path, const TGpPen& pen, cairo_t* cr) {
  const double w = pen.GetWidth();
  if (!(w > 0) || !std::isfinite(w)) return;
  const double h = w / 2;
  path.toCairo(cr);
  std::vector<Piece> figs = figures(cr);
  std::vector<double> dash;
  double period = 0;
  for (float f : pen.GetDashPattern()) {
    dash.push_back(std::max(0.0, double(f)) * w);
    period += dash.back();
  }
  if (dash.size() % 2 == 1) dash.insert(dash.end(), dash.begin(), dash.end());
  std::vector<Piece> pieces;
  if (dash.size() >= 2 && period > 0 && std::isfinite(period)) {
    for (const Piece& f : figs) dashFigure(f, dash, pieces);
  } else {
    pieces = std::move(figs);
  }
  const bool miter = pen.GetLineJoin() == LineJoinMiter;
  for (const Piece& pc : pieces) {
    const size_t n = pc.pts.size();
    if (n < 2) continue;
    cairo_new_path(cr);
    for (const Pt& p : pc.pts) cairo_line_to(cr, p.x, p.y);
    if (pc.closed) cairo_close_path(cr);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, pen.GetLineJoin() == LineJoinRound ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_BEVEL);
    cairo_stroke(cr);
    if (miter) {
      for (size_t i = 1; i + 1 < n; ++i)
        drawMiter(cr, pc.pts[i], unit(pc.pts[i] - pc.pts[i - 1]), unit(pc.pts[i + 1] - pc.pts[i]), h,
                  pen.GetMiterLimit());
      if (pc.closed && n >= 3) {
        const Pt first = pc.pts[0], last = pc.pts[n - 1];
        const bool backHome = first.x == last.x && first.y == last.y;
        const Pt prev = backHome ? pc.pts[n - 2] : last;
        if (!backHome) drawMiter(cr, last, unit(last - pc.pts[n - 2]), unit(first - last), h, pen.GetMiterLimit());
        drawMiter(cr, first, unit(first - prev), unit(pc.pts[1] - first), h, pen.GetMiterLimit());
      }
    }
    if (pc.closed) continue;
    const int startKind = pc.startIsLineEnd ? capKind(pen.GetStartCap()) : capKind(pen.GetDashCap());
    const int endKind = pc.endIsLineEnd ? capKind(pen.GetEndCap()) : capKind(pen.GetDashCap());
    drawCap(cr, pc.pts[0], unit(pc.pts[0] - pc.pts[1]), h, startKind);
    drawCap(cr, pc.pts[n - 1], unit(pc.pts[n - 1] - pc.pts[n - 2]), h, endKind);
  }
  cairo_new_path(cr);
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
  brush.apply(cr_);
  cairo_fill(cr_);
}

void TGpGraphics::DrawPath(const TGpPen& pen, const TGpPath& path) {
  // The pieces of a stroke overlap: a translucent pen is drawn opaque into a group laid on with its alpha.
  const TGpSolidBrush solid(pen.GetColor());
  const TGpBrush& brush = pen.GetBrush() ? *pen.GetBrush() : static_cast<const TGpBrush&>(solid);
  const uint8_t alpha = brush.alpha();
  if (alpha == 0) return;
  if (alpha < 255) {
    cairo_push_group(cr_);
    if (&brush == &solid)
      solid.applyOpaque(cr_);
    else
      brush.apply(cr_);
  } else {
    brush.apply(cr_);
  }
  widenPath(path, pen, cr_);
  if (alpha < 255) {
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, alpha / 255.0);
  }
}
