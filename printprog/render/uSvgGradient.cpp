#include "printprog/render/uSvgGradient.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/gdi/device_colour.h"
#include "platform/text/text.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/render/uSvgChildNode.h"
#include "printprog/render/uSvgPattern.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

using lmp::vstr;

namespace {

const char16_t* const kLinearLoc = u"CSvgLinearGradientNode";
const char16_t* const kRadialLoc = u"CSvgRadialGradientNode";

std::u16string u16(const char* s) { return plat::Utf8ToUtf16(s); }

std::u16string hex(uint32_t v) {
  static const char16_t digits[] = u"0123456789ABCDEF";
  std::u16string s(8, u'0');
  for (int i = 7; i >= 0; --i, v >>= 4) s[size_t(i)] = digits[v & 15];
  return s;
}

// Stops in document order, each position kept within 0..1 and not below the one before.
std::vector<TGradientStop> ordered(std::vector<TGradientStop> stops) {
  float last = 0;
  for (TGradientStop& s : stops) {
    float p = std::isfinite(s.position) ? std::clamp(s.position, 0.0f, 1.0f) : 0.0f;
    if (p < last) p = last;
    s.position = last = p;
  }
  return stops;
}

double channel(uint32_t argb, int shift) { return double((argb >> shift) & 0xFF) / 255.0; }

// One colour stop as Cairo takes it.
struct TLaidStop {
  double offset, r, g, b, a;
};

TLaidStop laid(double offset, uint32_t argb) {
  return {offset, channel(argb, 16), channel(argb, 8), channel(argb, 0), channel(argb, 24)};
}

// Leaves out of run every colour stop but its ends that the straight blend between the stops kept either side of
// it gives within half a level on every channel: between stops the colours are mixed linearly, so a line that
// passes within that of each left-out stop passes within it of the blend through all of them.
void thin(std::vector<TLaidStop>& run) {
  constexpr double kTolerance = 0.5 / 255;
  if (run.size() <= 2) return;
  std::vector<TLaidStop> kept{run.front()};
  size_t from = 0;
  while (from + 1 < run.size()) {
    size_t to = from + 1;
    // Grow the line from `from` while every stop it passes over stays near it.
    while (to + 1 < run.size()) {
      const TLaidStop &a = run[from], &b = run[to + 1];
      bool near = true;
      for (size_t m = from + 1; near && m <= to; ++m) {
        const TLaidStop& s = run[m];
        const double u = (s.offset - a.offset) / (b.offset - a.offset);
        near = std::fabs(a.r + (b.r - a.r) * u - s.r) <= kTolerance &&
               std::fabs(a.g + (b.g - a.g) * u - s.g) <= kTolerance &&
               std::fabs(a.b + (b.b - a.b) * u - s.b) <= kTolerance &&
               std::fabs(a.a + (b.a - a.a) * u - s.a) <= kTolerance;
      }
      if (!near) break;
      ++to;
    }
    kept.push_back(run[to]);
    from = to;
  }
  run = std::move(kept);
}

// The stops of one period; with gamma, each blend between two different colours is laid down as up to `steps`
// short steps whose colours are mixed in linear light, as few of them as keep the colours of all.
std::vector<TLaidStop> layStops(const std::vector<TGradientStop>& stops, bool gamma, int steps) {
  constexpr double kGamma = 2.2;
  std::vector<TLaidStop> out;
  std::vector<TLaidStop> run;
  for (size_t i = 0; i < stops.size(); ++i) {
    const TGradientStop& s = stops[i];
    out.push_back(laid(s.position, s.argb));
    if (!gamma || i + 1 == stops.size()) continue;
    const TGradientStop& n = stops[i + 1];
    if (n.position <= s.position || (n.argb & 0xFFFFFF) == (s.argb & 0xFFFFFF)) continue;
    run.assign(1, out.back());
    for (int k = 1; k < steps; ++k) {
      const double t = double(k) / steps;
      double rgb[3];
      for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        const double a = std::pow(channel(s.argb, shift), kGamma), b = std::pow(channel(n.argb, shift), kGamma);
        rgb[c] = std::pow(a + (b - a) * t, 1.0 / kGamma);
      }
      const double alpha = channel(s.argb, 24) + (channel(n.argb, 24) - channel(s.argb, 24)) * t;
      run.push_back({s.position + (n.position - s.position) * t, rgb[0], rgb[1], rgb[2], alpha});
    }
    run.push_back(laid(n.position, n.argb));
    thin(run);
    // The run's ends: the stop laid already, and the next stop, which the loop lays.
    out.insert(out.end(), run.begin() + 1, run.end() - 1);
  }
  return out;
}

void addStops(cairo_t* cr, cairo_pattern_t* p, const std::vector<TLaidStop>& stops) {
  for (const TLaidStop& s : stops) plat::gdi::AddColorStop(cr, p, s.offset, s.r, s.g, s.b, s.a);
}

// The laid periods as a mesh of patches over the area (in the gradient's space, m taking user space to
// it), one patch of straight sides for each blend between two stops, across the whole area: a PDF writes a
// mesh as one stream of its patches, where each blend of a gradient's stops is a function of its own. A
// patch's colours run along the gradient only, from one stop's to the next, so it paints what the stops
// between them do.
cairo_pattern_t* meshOver(cairo_t* cr, const TPaintArea& area, cairo_matrix_t m, TPointF p1, TPointF p2,
                          const std::vector<TLaidStop>& all, double k0, double periods, cairo_pattern_t* linear) {
  if (all.size() < 2) return linear;
  const double dx = double(p2.X) - p1.X, dy = double(p2.Y) - p1.Y, len = std::hypot(dx, dy);
  // The area grown by a device unit across the gradient, as s; along it the laid periods reach the area (but
  // for less than a device unit's hundredth).
  double ux = 1, uy = 1;
  cairo_device_to_user_distance(cr, &ux, &uy);
  const double gx = std::fabs(ux) + std::fabs(uy);
  double sLo = 0, sHi = 0;
  bool first = true;
  for (double cx : {area.x1 - gx, area.x2 + gx}) {
    for (double cy : {area.y1 - gx, area.y2 + gx}) {
      double px = cx, py = cy;
      cairo_matrix_transform_point(&m, &px, &py);
      const double sv = ((py - p1.Y) * dx - (px - p1.X) * dy) / len;
      sLo = first ? sv : std::min(sLo, sv);
      sHi = first ? sv : std::max(sHi, sv);
      first = false;
    }
  }
  if (!std::isfinite(sLo + sHi) || !(sHi > sLo)) return linear;
  const bool grey = plat::gdi::PrintsGrey(cr);
  cairo_pattern_t* mesh = cairo_pattern_create_mesh();
  const auto patch = [&](double ta, const TLaidStop& a, double tb, const TLaidStop& b) {
    const auto point = [&](double t, double sv) {
      return std::pair{p1.X + dx * t - dy / len * sv, p1.Y + dy * t + dx / len * sv};
    };
    cairo_mesh_pattern_begin_patch(mesh);
    const auto [x0, y0] = point(ta, sLo);
    cairo_mesh_pattern_move_to(mesh, x0, y0);
    for (const auto& [t, sv] : {std::pair{tb, sLo}, std::pair{tb, sHi}, std::pair{ta, sHi}}) {
      const auto [x, y] = point(t, sv);
      cairo_mesh_pattern_line_to(mesh, x, y);
    }
    const TLaidStop* corners[] = {&a, &b, &b, &a};
    for (unsigned c = 0; c < 4; ++c) {
      const TLaidStop& st = *corners[c];
      const double l = grey ? plat::gdi::Luminance(st.r, st.g, st.b) : 0;
      cairo_mesh_pattern_set_corner_color_rgba(mesh, c, grey ? l : st.r, grey ? l : st.g, grey ? l : st.b, st.a);
    }
    cairo_mesh_pattern_end_patch(mesh);
  };
  const auto at = [&](const TLaidStop& st) { return k0 + st.offset * periods; };
  unsigned patches = 0;
  for (size_t i = 0; i + 1 < all.size(); ++i)
    if (all[i + 1].offset > all[i].offset) {
      patch(at(all[i]), all[i], at(all[i + 1]), all[i + 1]);
      ++patches;
    }
  if (patches == 0) {
    cairo_pattern_destroy(mesh);
    return linear;
  }
  cairo_pattern_destroy(linear);
  return mesh;
}

template <class Stop>
void readStops(pugi::xml_node source, std::vector<Stop>& list, const char16_t* loc) {
  try {
    for (pugi::xml_node child : source.children()) {
      if (lmp::log.isTrace()) lmp::log.trace(loc, u"child.", u16(child.name()));
      if (std::string(child.name()) != "stop") continue;
      try {
        list.emplace_back(child);
      } catch (const std::exception& e) {
        lmp::log.error(loc, u"err read_stop.", u16(e.what()));
      }
    }
  } catch (const std::exception& e) {
    lmp::log.error(loc, u"err create.", u16(e.what()));
  }
}

}  // namespace

// Stops

CSvgGradStopNode::CSvgGradStopNode(pugi::xml_node stop, const char16_t* loc) {
  try {
    for (pugi::xml_attribute a : stop.attributes()) readAttr(u16(a.name()), u16(a.value()));
  } catch (const std::exception& e) {
    lmp::log.error(loc, u"err create.", u16(e.what()));
  }
}

void CSvgGradStopNode::pack() {
  stopData = (uint32_t(stopOpacity) << 24) | (uint32_t(stopColor.red) << 16) | (uint32_t(stopColor.green) << 8) |
             stopColor.blue;
}

void CSvgGradStopNode::readAttr(const std::u16string& name, const std::u16string& value) {
  if (name == u"stop-color") {
    RColor c;
    if (colorUtil.tryToSolidColor(lmp::trim(value), c)) stopColor = c;
    pack();
  } else if (name == u"offset") {
    offset = float(lmp::vPercentToFloat(lmp::trim(value)));
  } else if (name == u"stop-opacity") {
    // Not bounded: packing keeps the low byte. A value past 32 bits keeps its low byte only.
    const double f = std::floor(lmp::vPercentToFloat(lmp::trim(value)) * 255.0);
    if (!std::isfinite(f))
      stopOpacity = 255;
    else
      stopOpacity = std::fabs(f) < 2147483648.0 ? int32_t(f) : int32_t(std::fmod(f, 256.0));
    pack();
  } else if (name == u"style") {
    const lmp::TStringList pairs = lmp::vStyle(value);
    for (size_t i = 0; i < pairs.count(); ++i) {
      const std::u16string& item = pairs[i];
      const size_t colon = item.find(u':');
      if (colon == std::u16string::npos) continue;
      readAttr(lmp::trim(item.substr(0, colon)), lmp::trim(item.substr(colon + 1)));
    }
  }
}

// Brushes

TGpLinearGradientBrush::TGpLinearGradientBrush(TPointF p1, TPointF p2, std::vector<TGradientStop> stops,
                                               bool gammaCorrection, const TGpMatrix& transform)
    : p1_(p1), p2_(p2), stops_(ordered(std::move(stops))), gamma_(gammaCorrection), transform_(transform) {}

bool TGpLinearGradientBrush::opaque() const {
  return !stops_.empty() &&
         std::all_of(stops_.begin(), stops_.end(), [](const TGradientStop& s) { return s.argb >> 24 == 0xFF; });
}

void TGpLinearGradientBrush::apply(cairo_t* cr, const TPaintArea& area) const {
  constexpr int kGammaSteps = 32;
  cairo_matrix_t m = transform_.toCairo();
  const bool invertible = cairo_matrix_invert(&m) == CAIRO_STATUS_SUCCESS;
  if (!invertible) cairo_matrix_init_identity(&m);
  // The periods that the area reaches: the gradient's parameter at the area's corners, in pattern space.
  const double dx = double(p2_.X) - p1_.X, dy = double(p2_.Y) - p1_.Y, dd = dx * dx + dy * dy;
  double tMin = 0, tMax = 1;
  bool first = true;
  for (double cx : {area.x1, area.x2}) {
    for (double cy : {area.y1, area.y2}) {
      double px = cx, py = cy;
      cairo_matrix_transform_point(&m, &px, &py);
      const double t = ((px - p1_.X) * dx + (py - p1_.Y) * dy) / dd;
      tMin = first ? t : std::min(tMin, t);
      tMax = first ? t : std::max(tMax, t);
      first = false;
    }
  }
  // An area's corners lie up to 1/256 of a device unit off (Cairo keeps paths in fixed point): a corner that puts
  // less than twice that beyond a period's end reaches no further period (the pad paints it the end's colour).
  double hair = 0;
  cairo_matrix_t toPattern;
  cairo_get_matrix(cr, &toPattern);
  if (invertible && cairo_matrix_invert(&toPattern) == CAIRO_STATUS_SUCCESS) {
    cairo_matrix_multiply(&toPattern, &toPattern, &m);
    const double perUnit = (std::fabs(toPattern.xx * dx + toPattern.yx * dy) +
                            std::fabs(toPattern.xy * dx + toPattern.yy * dy)) / dd;
    if (std::isfinite(perUnit)) hair = std::min(perUnit / 128, 0.01);
  }
  const double k0 = std::floor(tMin + hair), k1 = std::max(k0 + 1, std::ceil(tMax - hair));
  const double periods = k1 - k0;
  int steps = kGammaSteps;
  const double perPeriod = double(stops_.size()) * (gamma_ ? kGammaSteps : 1);
  if (std::isfinite(periods) && periods * perPeriod > double(kMaxLaidStops))
    steps = std::max(1, int(double(kMaxLaidStops) / (periods * double(stops_.size()))));
  const std::vector<TLaidStop> one = layStops(stops_, gamma_, steps);
  const bool laidOut = std::isfinite(periods) && periods * double(one.size()) <= double(kMaxLaidStops);
  TPageRendering::stops(int64_t(one.size()) * (laidOut ? int64_t(periods) : 1));
  cairo_pattern_t* p;
  if (!laidOut) {
    p = cairo_pattern_create_linear(p1_.X, p1_.Y, p2_.X, p2_.Y);
    addStops(cr, p, one);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REFLECT);
  } else {
    p = cairo_pattern_create_linear(p1_.X + dx * k0, p1_.Y + dy * k0, p1_.X + dx * k1, p1_.Y + dy * k1);
    std::vector<TLaidStop> all;
    all.reserve(size_t(periods) * one.size());
    for (double k = k0; k < k1; ++k) {
      // Every second period runs backwards.
      const bool mirrored = std::fmod(std::fabs(k), 2.0) == 1.0;
      for (size_t i = 0; i < one.size(); ++i) {
        TLaidStop s = mirrored ? one[one.size() - 1 - i] : one[i];
        s.offset = (k - k0 + (mirrored ? 1 - s.offset : s.offset)) / periods;
        all.push_back(s);
      }
    }
    // A raster target takes the stops as they are; a vector one (a recording, a PDF) the mesh, when opaque.
    const bool raster = cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
    if (!raster && opaque() && area.x2 > area.x1 && area.y2 > area.y1)
      p = meshOver(cr, area, m, p1_, p2_, all, k0, periods, p);
    if (cairo_pattern_get_type(p) == CAIRO_PATTERN_TYPE_LINEAR) {
      addStops(cr, p, all);
      cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    }
  }
  if (invertible) cairo_pattern_set_matrix(p, &m);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

TGpRadialGradientBrush::TGpRadialGradientBrush(TPointF centre, float rx, float ry, std::vector<TGradientStop> stops)
    : centre_(centre), rx_(rx), ry_(ry) {
  // Stored from the centre outwards, as the drawing layer lays them down.
  for (auto it = stops.rbegin(); it != stops.rend(); ++it) stops_.push_back({1.0f - it->position, it->argb});
  stops_ = ordered(std::move(stops_));
}

void TGpRadialGradientBrush::apply(cairo_t* cr, const TPaintArea&) const {
  const std::vector<TLaidStop> laid = layStops(stops_, false, 1);
  TPageRendering::stops(int64_t(laid.size()));
  cairo_pattern_t* p = cairo_pattern_create_radial(centre_.X, centre_.Y, 0, centre_.X, centre_.Y, rx_);
  addStops(cr, p, laid);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
  // The circle of radius rx squeezed vertically into the ellipse.
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, centre_.X, centre_.Y);
  cairo_matrix_scale(&m, 1.0, double(rx_) / ry_);
  cairo_matrix_translate(&m, -centre_.X, -centre_.Y);
  cairo_pattern_set_matrix(p, &m);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

// Linear gradient

CSvgLinearGradientNode::CSvgLinearGradientNode(pugi::xml_node stopSource, const CCss& css,
                                               const TGpMatrix& gradientMatrix)
    : x1_raw(css.x1_raw),
      x2_raw(css.x2_raw),
      y1_raw(css.y1_raw),
      y2_raw(css.y2_raw),
      x1(css.x1),
      x2(css.x2),
      y1(css.y1),
      y2(css.y2),
      trans(gradientMatrix),
      gradientUnits(css.gradientUnits) {
  if (lmp::log.isTrace()) lmp::log.trace(kLinearLoc, u"> create.");
  readStops(stopSource, stopList, kLinearLoc);
  if (lmp::log.isTrace()) lmp::log.trace(kLinearLoc, u"< create.");
}

std::vector<TGradientStop> CSvgLinearGradientNode::presetStops() const {
  std::vector<TGradientStop> preset;
  if (stopList.size() < 2) return preset;
  const int s = std::min<int>(int(stopList.size()) - 1, kMaxStops - 1);
  size_t first = 0;
  for (int i = 1; i <= s; ++i)
    if (stopList[size_t(i)].offset < stopList[first].offset) first = size_t(i);
  preset.push_back({0.0f, stopList[first].stopData});
  for (int i = 0; i < s; ++i) {
    const CSvgLinearGradStopNode& st = stopList[size_t(i)];
    preset.push_back({st.offset, st.stopData});
    lmp::log.info(kLinearLoc, u"offset", vstr(i) + u"/" + vstr(double(st.offset)));
    lmp::log.info(kLinearLoc, u"");
  }
  preset.push_back({1.0f, stopList[size_t(s)].stopData});
  lmp::log.info(kLinearLoc, u"offset", vstr(1.0));
  lmp::log.info(kLinearLoc, u"color", hex(stopList[size_t(s)].stopData));
  return preset;
}

std::unique_ptr<TGpBrush> CSvgLinearGradientNode::createBrush(const TRectF& bounds) const {
  if (lmp::log.isTrace()) lmp::log.trace(kLinearLoc, u"> createBrush.", vstr(bounds));
  if (stopList.empty()) return nullptr;
  // A single stop paints its own colour.
  if (stopList.size() == 1) return std::make_unique<TGpSolidBrush>(stopList[0].stopData);
  TPointF p1, p2;
  if (gradientUnits == GRAD_UNIT_objectBoundingBox) {
    p1 = {float(bounds.X + bounds.Width * x1_raw), float(bounds.Y + bounds.Height * y1_raw)};
    p2 = {float(bounds.X + bounds.Width * x2_raw), float(bounds.Y + bounds.Height * y2_raw)};
  } else {
    p1 = {float(x1), float(y1)};
    p2 = {float(x2), float(y2)};
  }
  if (!std::isfinite(p1.X) || !std::isfinite(p1.Y) || !std::isfinite(p2.X) || !std::isfinite(p2.Y) ||
      (p1.X == p2.X && p1.Y == p2.Y)) {
    lmp::log.debug(kLinearLoc, u"createBrush.", u"no extent");
    return nullptr;
  }
  auto brush = std::make_unique<TGpLinearGradientBrush>(p1, p2, presetStops(), true, trans);
  if (lmp::log.isTrace()) lmp::log.trace(kLinearLoc, u"< createBrush.");
  return brush;
}

// Radial gradient

CSvgRadialGradientNode::CSvgRadialGradientNode(pugi::xml_node node, const CCss& css)
    : cx_raw(css.cx_raw),
      cy_raw(css.cy_raw),
      rx_raw(css.rx_raw),
      ry_raw(css.ry_raw),
      cx(css.cx),
      cy(css.cy),
      rx(css.rx),
      ry(css.ry),
      gradientUnits(css.gradientUnits) {
  if (lmp::log.isTrace()) lmp::log.trace(kRadialLoc, u"> create.");
  readStops(node, stopList, kRadialLoc);
  if (lmp::log.isTrace()) lmp::log.trace(kRadialLoc, u"< create.");
}

std::unique_ptr<TGpBrush> CSvgRadialGradientNode::createBrush(const TRectF& bounds) const {
  if (lmp::log.isTrace()) lmp::log.trace(kRadialLoc, u"> createBrush.", vstr(bounds));
  const size_t n = std::min<size_t>(stopList.size(), kMaxStops);
  lmp::log.debug(kRadialLoc, u"stop.length.", vstr(int(stopList.size())));
  if (n == 0) return nullptr;
  const double X = bounds.X, Y = bounds.Y, W = bounds.Width, H = bounds.Height;
  double ccx, ccy, crx, cry;
  if (gradientUnits == GRAD_UNIT_objectBoundingBox) {
    ccx = X + cx_raw * W;
    ccy = Y + cy_raw * H;
    crx = rx_raw * W;
    cry = ry_raw * H;
  } else {
    ccx = cx;
    ccy = cy;
    crx = rx;
    cry = ry;
  }
  // Without a radius the area takes the colour of the last stop.
  if (!(crx > 0) || !(cry > 0)) return std::make_unique<TGpSolidBrush>(stopList[n - 1].stopData);
  const double k = (W + H) / crx;
  const double erx = crx * k, ery = cry * k;
  if (!(k > 0) || !std::isfinite(k) || !std::isfinite(ccx) || !std::isfinite(ccy) || !std::isfinite(ery)) {
    lmp::log.debug(kRadialLoc, u"createBrush.", u"no extent");
    return nullptr;
  }
  // From the boundary to the centre. The area inside the first stop takes its colour.
  std::vector<TGradientStop> preset;
  preset.push_back({0.0f, stopList[n - 1].stopData});
  for (size_t i = n; i-- > 0;) preset.push_back({float(1.0 - stopList[i].offset / k), stopList[i].stopData});
  if (preset.back().position < 1.0f) preset.push_back({1.0f, stopList[0].stopData});
  auto brush = std::make_unique<TGpRadialGradientBrush>(TPointF{float(ccx), float(ccy)}, float(erx), float(ery),
                                                        std::move(preset));
  if (lmp::log.isTrace()) lmp::log.trace(kRadialLoc, u"< createBrush.");
  return brush;
}

// Registration with the element renderer

namespace {

std::u16string elementId(pugi::xml_node node) {
  if (pugi::xml_attribute id = node.attribute("id")) return u16(id.value());
  if (pugi::xml_attribute id = node.attribute("xml:id")) return u16(id.value());
  return {};
}

void registerPaint(CSvgChildNode& renderer, pugi::xml_node node, const RSvgColor& paint) {
  const std::u16string id = elementId(node);
  if (!id.empty()) renderer.setColorDefsList(id, node, paint);
}

void readLinearGradient(CSvgChildNode& renderer, pugi::xml_node node) {
  CSvgAttr& a = renderer.current();
  pugi::xml_node source = node;
  if (pugi::xml_attribute href = node.attribute("xlink:href")) {
    // A reference to nothing registered leaves the element's own stops.
    if (pugi::xml_node ref = renderer.getNodeFromID(u16(href.value())))
      source = ref;
    else
      lmp::log.warn(kLinearLoc, u"not found id.", u16(href.value()));
  }
  auto g = std::make_shared<CSvgLinearGradientNode>(source, *a.css, a.gradTransList->getMatrix());
  RSvgColor paint;
  paint.status = COLOR_STATUS_LINEAR_GRADIENT;
  paint.alpha = 0;
  paint.linearGradNode = g.get();
  renderer.own(g);
  registerPaint(renderer, node, paint);
}

void readRadialGradient(CSvgChildNode& renderer, pugi::xml_node node) {
  auto g = std::make_shared<CSvgRadialGradientNode>(node, *renderer.current().css);
  RSvgColor paint;
  paint.status = COLOR_STATUS_RADIAL_GRADIENT;
  paint.alpha = 0;
  paint.radialGradNode = g.get();
  renderer.own(g);
  registerPaint(renderer, node, paint);
}

void readPattern(CSvgChildNode& renderer, pugi::xml_node node) {
  // The tile is recorded for the target the pattern paints on: grey for a grey page.
  const bool grey = renderer.surface() && plat::gdi::PrintsGrey(renderer.surface()->cairo());
  auto p = std::make_shared<CPatternNode>(node, *renderer.current().css, renderer.session(), grey);
  RSvgColor paint;
  paint.status = COLOR_STATUS_PATTERN;
  paint.alpha = 0;
  paint.refNode = p.get();
  renderer.own(p);
  registerPaint(renderer, node, paint);
}

std::unique_ptr<TGpBrush> makePaintBrush(CSvgChildNode&, const RSvgColor& paint, const TRectF& bounds, CSvgAttr&) {
  switch (paint.status) {
    case COLOR_STATUS_LINEAR_GRADIENT:
      return paint.linearGradNode ? paint.linearGradNode->createBrush(bounds) : nullptr;
    case COLOR_STATUS_RADIAL_GRADIENT:
      return paint.radialGradNode ? paint.radialGradNode->createBrush(bounds) : nullptr;
    case COLOR_STATUS_PATTERN: return paint.refNode ? paint.refNode->createBrush() : nullptr;
    default: return nullptr;
  }
}

}  // namespace

void registerPaintServers() {
  CSvgChildNode::setElementHandler(u"linearGradient", readLinearGradient);
  CSvgChildNode::setElementHandler(u"radialGradient", readRadialGradient);
  CSvgChildNode::setElementHandler(u"pattern", readPattern);
  CSvgChildNode::setPaintBrushMaker(makePaintBrush);
}
