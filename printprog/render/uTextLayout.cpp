#include "printprog/render/uTextLayout.h"

#include <cmath>
#include <numbers>

#include "platform/gdi/wingdi.h"
#include "printprog/render/uNodeFont.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/render/uSvgAttr.h"
#include "printprog/render/uSvgChildNode.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace {

const char16_t* const kLoc = u"CTextLayout";

// Point sizes beyond this are taken as this (about 35 m of text).
constexpr double kMaxPoints = 1.0e6;

bool isHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The character drawn at unit j: a whole surrogate pair at its first unit, nothing at its second.
bool charAt(const std::u16string& text, size_t j, char32_t& ch) {
  const char16_t c = text[j];
  if (isLow(c) && j > 0 && isHigh(text[j - 1])) return false;
  if (isHigh(c) && j + 1 < text.size() && isLow(text[j + 1])) {
    ch = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[j + 1]) - 0xDC00);
    return true;
  }
  ch = c;
  return true;
}

int screenPixelsPerInch() {
  HDC dc = GetDC(nullptr);
  const int ppi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
  if (dc) ReleaseDC(nullptr, dc);
  return ppi > 0 ? ppi : 96;
}

// Appends the figures of src to dst with every point mapped.
template <class Map>
void appendMapped(const TGpPath& src, TGpPath& dst, Map map) {
  const auto& pts = src.points();
  const auto& types = src.types();
  TPointF cur{};
  for (size_t i = 0; i < pts.size(); ++i) {
    const uint8_t t = types[i] & PathPointTypePathTypeMask;
    const TPointF p = map(pts[i]);
    if (t == PathPointTypeStart) {
      dst.StartFigure();
      cur = p;
    } else if (t == PathPointTypeBezier && i + 2 < pts.size()) {
      const TPointF p2 = map(pts[i + 1]), p3 = map(pts[i + 2]);
      dst.AddBezier(cur.X, cur.Y, p.X, p.Y, p2.X, p2.Y, p3.X, p3.Y);
      cur = p3;
      i += 2;
    } else {
      dst.AddLine(cur.X, cur.Y, p.X, p.Y);
      cur = p;
    }
    if (types[i] & PathPointTypeCloseSubpath) dst.CloseFigure();
  }
  dst.CloseFigure();
}

long mulDiv(long a, long b, long c) {
  const long long p = (long long)a * b;
  return long((p + (p >= 0 ? c / 2 : -c / 2)) / c);
}

}  // namespace

void CTextLayoutBase::SetTextFontDC(CSvgAttr* style, float smallPrecision, bool svgFonts, bool displayPpi) {
  if (!style) {
    if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"SetTextFontDC.null");
    return;
  }
  const CCss& c = *style->css;
  if (svgFonts && mySvgChildNode) {
    if (CNodeFont* f = mySvgChildNode->getFont(c.font_family)) {
      isCustomFont = true;
      customFont = f;
      return;
    }
  }
  isCustomFont = false;
  customFont = nullptr;
  const std::u16string family = c.writing_mode == WRITING_TB ? u"@" + c.font_family : c.font_family;
  textPathSeido = c.fontSize >= 100 ? 1.0f : smallPrecision;
  double points = std::floor(c.fontSize * 0.75 * textPathSeido);
  if (!(points > 0)) points = 0;  // negative or not a number
  if (points > kMaxPoints) points = kMaxPoints;
  lmp::log.info(kLoc, u"font-size", lmp::vstr(int(points)));
  static const int screenPpi = screenPixelsPerInch();
  const int ppi = displayPpi ? screenPpi : 96;
  myFont.Select(family, int(mulDiv(long(points), ppi, 72)), c.font_style == FONT_STYLE_ITALIC,
                c.font_weight == FONT_WEIGHT_BOLD);
}

double CTextLayoutBase::advanceAt(const std::u16string& text, size_t j, const CSvgAttr* style) {
  char32_t ch = 0;
  if (!charAt(text, j, ch)) return 0;
  if (isCustomFont && customFont) {
    const double size = style ? style->css->fontSize : 0;
    return customFont->advance(text.substr(j, ch > 0xFFFF ? 2 : 1)) * size / customFont->unitsPerEm();
  }
  return myFont.Advance(ch) / double(textPathSeido);
}

void CTextLayoutBase::getStrPath(const std::u16string& text, size_t j, const RTextPosition& e, float scale,
                                 float angle, double fontSize, TGpPath& path) {
  char32_t ch = 0;
  if (!charAt(text, j, ch)) return;
  if (isCustomFont && customFont) {
    // SVG font shapes are in font units, y up, with the pen at their origin.
    const TGpPath& shape = customFont->createPath(text.substr(j, ch > 0xFFFF ? 2 : 1));
    if (shape.GetPointCount() == 0) return;
    const double k = fontSize / customFont->unitsPerEm();
    const double a = double(angle) * std::numbers::pi / 180.0, ca = std::cos(a), sa = std::sin(a);
    appendMapped(shape, path, [&](TPointF p) {
      const double gx = p.X * k * scale, gy = -p.Y * k;
      return TPointF{float(e.x + gx * ca - gy * sa), float(e.y + gx * sa + gy * ca)};
    });
    runShapes_ = false;
    return;
  }
  TGlyphOutline outline;
  const TGlyphMatrix m = glyphMatrix(angle, scale);
  if (!myFont.Outline(ch, m, outline)) return;
  const double s = textPathSeido;
  TGlyphShape shape;
  if (runShapes_ && myFont.Shape(ch, m, shape))
    runGlyphs_.push_back({shape.face, shape.index, e.x, e.y, shape.xx / s, shape.yx / s, shape.xy / s, shape.yy / s});
  else
    runShapes_ = false;
  auto px = [&](double gx) { return float(e.x + gx / s); };
  auto py = [&](double gy) { return float(e.y - gy / s); };
  float cx = 0, cy = 0;
  for (const TOutlineStep& st : outline) {
    switch (st.kind) {
      case TOutlineStep::Move:
        path.StartFigure();
        cx = px(st.x[0]);
        cy = py(st.y[0]);
        break;
      case TOutlineStep::Line: {
        const float x = px(st.x[0]), y = py(st.y[0]);
        path.AddLine(cx, cy, x, y);
        cx = x;
        cy = y;
        break;
      }
      case TOutlineStep::Cubic: {
        const float x = px(st.x[2]), y = py(st.y[2]);
        path.AddBezier(cx, cy, px(st.x[0]), py(st.y[0]), px(st.x[1]), py(st.y[1]), x, y);
        cx = x;
        cy = y;
        break;
      }
      case TOutlineStep::Close: path.CloseFigure(); break;
    }
  }
  path.CloseFigure();
}

void CTextLayoutBase::writeRun(TGpPath& path, CSvgAttr& style, double cx, double cy) {
  std::vector<TGpGlyph> glyphs;
  glyphs.swap(runGlyphs_);
  const bool shapes = runShapes_;
  runShapes_ = true;
  if (path.GetPointCount() == 0 || !mySvgChildNode) return;
  const double r = style.css->Rotate;
  // Plain filled glyphs are written once each and shown again; anything else is the run's path.
  if (shapes && !glyphs.empty() && !(r != 0 && std::isfinite(r)) && mySvgChildNode->writeGlyphs(glyphs, style))
    return;
  if (r != 0 && std::isfinite(r)) {
    const double a = r * std::numbers::pi / 180.0, ca = std::cos(a), sa = std::sin(a);
    TGpPath turned(path.GetFillMode());
    appendMapped(path, turned, [&](TPointF p) {
      const double dx = p.X - cx, dy = p.Y - cy;
      return TPointF{float(cx + dx * ca - dy * sa), float(cy + dx * sa + dy * ca)};
    });
    mySvgChildNode->writePath(turned, style);
    return;
  }
  mySvgChildNode->writePath(path, style);
}

void CTextLayoutBase::writeDecoration(CSvgAttr& style, double left, double baseline, double width, bool vertical,
                                      double cx, double cy) {
  const CCss& c = *style.css;
  const double f = c.fontSize;
  double top;
  if (c.text_decoration == TEXT_DECORATION_UNDERLINE && !vertical)
    top = baseline + f / 30;
  else if (c.text_decoration == TEXT_DECORATION_LINETHROUGH)
    top = baseline - f / 2.5;
  else
    return;
  TGpPath path(FillModeWinding);
  path.AddRectangle(float(left), float(top), float(width), float(f / 18 + 1));
  writeRun(path, style, cx, cy);
}

std::u16string ChangeAdobeSpace(const std::u16string& text) {
  std::u16string s = text;
  for (char16_t& c : s)
    if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u2003') c = u' ';
  return s;
}

std::u16string collapsedText(const std::u16string& raw, bool afterSpace, size_t before) {
  constexpr size_t kStep = 4096;
  std::u16string s;
  for (char16_t c : raw) {
    if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u2003') c = u' ';
    if (c == u' ' && ((s.empty() && afterSpace) || (!s.empty() && s.back() == u' '))) continue;
    if (s.size() % kStep == kStep - 1) TPageRendering::building(int64_t(before + s.size() + 1));
    s.push_back(c);
  }
  if (s == u" ") s.clear();
  return s;
}

std::u16string RemoveDoubleSpage(const std::u16string& text, bool afterSpace) {
  std::u16string s;
  for (char16_t c : text) {
    if (c == u' ' && ((s.empty() && afterSpace) || (!s.empty() && s.back() == u' '))) continue;
    s.push_back(c);
  }
  if (s == u" ") s.clear();
  return s;
}
