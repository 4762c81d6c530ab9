#include "printprog/render/uCss.h"

#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

using lmp::vfloat;
using lmp::vstr;

double defaultDPI = 96;

namespace {

std::u16string trimmedLower(const std::u16string& s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] <= u' ') ++b;
  while (e > b && s[e - 1] <= u' ') --e;
  std::u16string r = s.substr(b, e - b);
  for (char16_t& c : r)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return r;
}

double numberOf(const std::u16string& s) { return vfloat(s, 0.0); }

}  // namespace

CCss::CCss() {
  dpi = defaultDPI;
  fill.status = COLOR_STATUS_SOLID;
  solid_color.status = COLOR_STATUS_SOLID;
  stroke.status = COLOR_STATUS_NONE;
  font_family = u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF";
  x = {0.0};
  y = {0.0};
}

CCss::CCss(const CCss* parent) : CCss() {
  if (!parent) return;
  x.clear();
  y.clear();
  visibility = parent->visibility;
  display = parent->display;
  dpi = parent->dpi;
  fullWidth = parent->fullWidth;
  fullHeight = parent->fullHeight;
  fill = parent->fill;
  stroke = parent->stroke;
  solid_color = parent->solid_color;
  strokeWidth = parent->strokeWidth;
  gradientUnits = parent->gradientUnits;
  font_family = parent->font_family;
  fontSize = parent->fontSize;
  font_strech = parent->font_strech;
  letter_spacing = parent->letter_spacing;
  text_anchor = parent->text_anchor;
  text_decoration = parent->text_decoration;
  writing_mode = parent->writing_mode;
  sodipodi_linespacing = parent->sodipodi_linespacing;
  cx = parent->cx;
  cy = parent->cy;
  rx = parent->rx;
  ry = parent->ry;
  cx_raw = parent->cx_raw;
  cy_raw = parent->cy_raw;
  rx_raw = parent->rx_raw;
  ry_raw = parent->ry_raw;
  x1 = parent->x1;
  y1 = parent->y1;
  x2 = parent->x2;
  y2 = parent->y2;
  x1_raw = parent->x1_raw;
  y1_raw = parent->y1_raw;
  x2_raw = parent->x2_raw;
  y2_raw = parent->y2_raw;
  startAngle = parent->startAngle;
  sweepAngle = parent->sweepAngle;
  distance = parent->distance;
  isClipSettingMode = parent->isClipSettingMode;
  clipPath = parent->clipPath;
  isRefXY = parent->isRefXY;
  if (!isRefXY) {
    x = parent->x;
    y = parent->y;
  }
}

float CCss::toMMM(const std::u16string& v) {
  const size_t n = v.size();
  if (n >= 2 && v[n - 1] == u'%') {
    const double fraction = numberOf(v.substr(0, n - 1)) / 100.0;
    const float result = static_cast<float>(fraction * (direction == DIRECTION_Y ? fullHeight : fullWidth));
    if (lmp::log.isTrace())
      lmp::log.trace(u"CCss", u"toMMM.", vstr(static_cast<double>(result)) + u"/" + vstr(fraction) + u"/" + vstr(fullWidth));
    return result;
  }
  if (n < 3) return static_cast<float>(numberOf(v) / dpi * 254.0);

  std::u16string unit = v.substr(n - 2);
  for (char16_t& c : unit)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  const std::u16string number = v.substr(0, n - 2);
  if (unit == u"em") return static_cast<float>(numberOf(number) * fontSize);
  if (unit == u"mm") return static_cast<float>(numberOf(number) * 10.0);
  if (unit == u"cm") return static_cast<float>(numberOf(number) * 100.0);
  if (unit == u"px") return static_cast<float>(numberOf(number) / dpi * 254.0);
  if (unit == u"in") return static_cast<float>(numberOf(number) * 254.0);
  return static_cast<float>(numberOf(v) / dpi * 254.0);
}

std::u16string CCss::convertFontStretch(const std::u16string& keyword) {
  static const struct {
    const char16_t* name;
    const char16_t* factor;
  } table[] = {
      {u"ultra-condensed", u"0.3"}, {u"extra-condensed", u"0.5"}, {u"condensed", u"0.6"},
      {u"semi-condensed", u"0.7"},  {u"normal", u"1.0"},          {u"semi-expanded", u"1.4"},
      {u"expanded", u"1.7"},        {u"extra-expanded", u"2.0"},  {u"ultra-expanded", u"3.0"},
  };
  const std::u16string k = trimmedLower(keyword);
  for (const auto& e : table)
    if (k == e.name) return e.factor;
  return {};
}

double CCss::getX(size_t index) const {
  if (x.empty()) return 0;
  return index < x.size() ? x[index] : x.back();
}

double CCss::getY(size_t index) const {
  if (y.empty()) return 0;
  return index < y.size() ? y[index] : y.back();
}

double CCss::getDx(size_t index) const {
  if (lmp::log.isTrace()) lmp::log.trace(u"CCss", u">getDx.", vstr(static_cast<int>(index)));
  const double v = index < dx.size() ? dx[index] : 0.0;
  if (lmp::log.isTrace()) lmp::log.trace(u"CCss", u"<getDx.", vstr(v));
  return v;
}

double CCss::getDy(size_t index) const {
  if (lmp::log.isTrace()) lmp::log.trace(u"CCss", u">getDy.", vstr(static_cast<int>(index)));
  const double v = index < dy.size() ? dy[index] : 0.0;
  if (lmp::log.isTrace()) lmp::log.trace(u"CCss", u"<getDy.", vstr(v));
  return v;
}
