#include "printprog/render/uTextChildNode.h"

#include <algorithm>
#include <cmath>

#include "platform/text/text.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/render/uSvgAttr.h"
#include "printprog/render/uSvgChildNode.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace {

const char16_t* const kLoc = u"CTextChildNode2";

// Fonts below 10 mm are made this many times larger than the text.
constexpr float kSmallPrecision = 100;

}  // namespace

CTextChildNode2::CTextChildNode2(bool fromInkscape) : CTextLayoutBase(10), isInkscape(fromInkscape) {}

void CTextChildNode2::changeLengthPosData(size_t count) {
  // Each character is a glyph of the page's drawing: a text past the page's room stops here, before its layout.
  TPageRendering::building(int64_t(count));
  textPositions.resize(count);
}

bool CTextChildNode2::isVertical() const {
  const CSvgAttr* a = textPositions.empty() || !textPositions[0].attr ? elementAttr : textPositions[0].attr;
  return a && a->css->writing_mode == WRITING_TB;
}

void CTextChildNode2::addPath(CSvgChildNode& renderer, pugi::xml_node node, CSvgAttr& attr) {
  lmp::log.start(kLoc, u"addPath.");
  mySvgChildNode = &renderer;
  elementAttr = &attr;
  nowText.clear();
  textPositions.assign(1, RTextPosition{});
  RTextPosition& e0 = textPositions[0];
  e0.attr = &attr;
  if (!attr.css->x.empty()) e0.x = attr.css->x[0];
  if (!attr.css->y.empty()) e0.y = attr.css->y[0];
  setRelativePosition(node, attr);
  if (attr.css->textLength > 0) {
    // The whole text fits by the length and adjustment of the style its first entry now carries.
    const CSvgAttr* first = textPositions[0].attr ? textPositions[0].attr : &attr;
    adjustLength(0, nowText.size(), first->css->textLength, first->css->lengthAdjust, false);
  }
  setAbsolutePositionAndWrite();
  lmp::log.fin(kLoc, u"addPath.");
}

void CTextChildNode2::setRelativePosition(pugi::xml_node node, CSvgAttr& style) {
  style.css->isRefXY = true;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata) {
      SetTextFontDC(&style, kSmallPrecision, true);
      setRelativePosition_text(plat::Utf8ToUtf16(child.value()), style);
      style.css->x.clear();
      style.css->y.clear();
    } else if (child.type() == pugi::node_element && std::string(child.name()) == "tspan") {
      setRelativePosition_tspan(child, style);
    }
  }
  style.css->isRefXY = false;
}

void CTextChildNode2::setRelativePosition_text(const std::u16string& raw, CSvgAttr& style) {
  const bool afterSpace = !nowText.empty() && nowText.back() == u' ';
  const std::u16string text = collapsedText(raw, afterSpace, nowText.size());
  const size_t m = text.size();
  if (m == 0) {
    if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"textCount=0");
    return;
  }
  const size_t p = nowText.size();
  nowText += text;
  changeLengthPosData(p + m + 1);
  std::vector<RTextPosition>& e = textPositions;
  const CCss& c = *style.css;
  std::vector<double> a(m + 1, 0.0);
  for (size_t i = 1; i <= m; ++i) a[i] = advanceAt(nowText, p + i - 1, &style);

  // The start shift moves the current pen; a position list given for the node replaces it.
  e[p].x += c.getDx(0);
  e[p].y += c.getDy(0);
  if (c.writing_mode != WRITING_TB) {
    size_t kx = std::min(c.x.size(), m + 1);
    for (size_t i = 0; i < kx; ++i) e[p + i].x = c.x[i];
    kx = std::max<size_t>(kx, 1);
    for (size_t i = kx; i <= m; ++i)
      e[p + i].x = e[p + i - 1].x + a[i] * c.font_strech + c.letter_spacing + c.getDx(p + i);
    const size_t ky = std::min(c.y.size(), m);
    for (size_t i = 0; i < ky; ++i) e[p + i].y = c.y[i];
    for (size_t i = std::max<size_t>(ky, 1); i <= m; ++i) e[p + i].y = e[p + i - 1].y;
    return;
  }

  // Vertical: characters advance down from a start moved left by the font's precision share of the size.
  e[p].x -= c.fontSize * 0.37 / textPathSeido;
  size_t X, Y;
  if (!isInkscape) {
    for (size_t i = 1; i < c.x.size() && i <= m; ++i) e[p + i].x = c.x[i];
    for (size_t i = 1; i < c.y.size() && i <= m; ++i) e[p + i].y = c.y[i];
    X = c.x.size();
    Y = c.y.size();
  } else {
    for (size_t i = 0; i < c.y.size() && i <= m; ++i) e[p + i].x = c.y[i] - c.fontSize * 0.35;
    for (size_t i = 0; i < c.x.size() && i <= m; ++i) e[p + i].y = c.x[i];
    X = c.y.size();
    Y = c.x.size();
  }
  for (size_t i = 1; i <= m; ++i) {
    if (i >= X) e[p + i].x = e[p + i - 1].x;
    if (i >= Y) e[p + i].y = e[p + i - 1].y + a[i];
    e[p + i - 1].angle = float(c.Rotate + 90);
  }
}

void CTextChildNode2::setRelativePosition_tspan(pugi::xml_node node, CSvgAttr& parent) {
  if (depth >= kMaxDepth) {
    lmp::log.error(kLoc, u"tspan.", u"nested too deep");
    return;
  }
  ++depth;
  if (mySvgChildNode->query) mySvgChildNode->query(node);
  spanStyles.push_back(std::make_unique<CSvgAttr>(parent, mySvgChildNode));
  CSvgAttr& child = *spanStyles.back();
  child.css->textLength = 0;
  child.readAttrs(node);
  const CCss& cc = *child.css;
  const double textLength = cc.textLength;

  size_t k = textPositions.size() - 1;
  size_t start = k;
  textPositions[k].changeFont = true;
  textPositions[k].attr = &child;
  const bool editorLine = mySvgChildNode->getSvgEditor() == SVG_EDITOR_INKSCAPE &&
                          std::string(node.attribute("sodipodi:role").value()) == "line";
  if (!editorLine) {
    if (!cc.x.empty()) {
      setAbsolutePositionAndWrite();
      k = start = 0;
      textPositions[0].x = cc.x[0];
    }
    if (!cc.y.empty()) textPositions[k].y = cc.y[0];
  } else if (k > 0) {
    // A line of the outside editor: a new line below (or, vertically, beside) the first, by a step divided by
    // the precision factor of the font last selected.
    const CCss& pc = *parent.css;
    const double f = pc.fontSize, l = pc.sodipodi_linespacing;
    RTextPosition& ek = textPositions[k];
    if (pc.writing_mode != WRITING_TB) {
      ek.x = !cc.x.empty() ? cc.x[0] : textPositions[0].x;
      ek.y = !cc.y.empty() ? cc.y[0] : ek.y + f * 1.8 * l / textPathSeido;
    } else {
      ek.x = !cc.x.empty() ? cc.x[0] : ek.x - f * 0.35 * 2 * l / textPathSeido;
      ek.y = textPositions[0].y;
    }
  }
  setRelativePosition(node, child);
  k = textPositions.size() - 1;
  textPositions[k].changeFont = true;
  textPositions[k].attr = &parent;
  // The range fits by the adjustment of the text's first entry: a tspan's own lengthAdjust is not read.
  if (textLength > 0) {
    const CSvgAttr* first = textPositions[0].attr ? textPositions[0].attr : &parent;
    adjustLength(start, k, textLength, first->css->lengthAdjust, true);
  }
  --depth;
}

double CTextChildNode2::getTextWidth(size_t from, size_t to) const {
  return isVertical() ? textPositions[to].y - textPositions[from].y : textPositions[to].x - textPositions[from].x;
}

void CTextChildNode2::adjustLength(size_t a, size_t b, double target, EnumLengthAdjust mode, bool span) {
  if (b >= textPositions.size() || b < a) return;
  const double w = getTextWidth(a, b);
  if (w == 0 || !std::isfinite(w)) {
    if (lmp::log.isTrace()) lmp::log.trace(kLoc, span ? u"< adjustLengthTspan.w=0" : u"< adjustLength.w=0");
    return;
  }
  const bool vertical = isVertical();
  auto coord = [&](size_t j) -> double& { return vertical ? textPositions[j].y : textPositions[j].x; };
  if (mode == ADJUST_SPACING) {
    if (b - a > 1 && target > 0) {
      const double d = (target - w) / double(b - a - 1);
      for (size_t j = 1; j < b - a; ++j) coord(a + j) += double(j) * d;
      coord(b) += double(b - a - 1) * d;
    }
    return;
  }
  // Each entry stretches the style it carries (a style carried twice, twice); the pens after the first move
  // up to the last character's, the end pen stays.
  const double r = target / w;
  for (size_t j = a; j < b; ++j)
    if (CSvgAttr* s = textPositions[j].attr) s->css->font_strech *= r;
  double prevOld = coord(a);
  for (size_t j = a + 1; j < b; ++j) {
    const double old = coord(j);
    coord(j) = coord(j - 1) + (old - prevOld) * r;
    prevOld = old;
  }
}

void CTextChildNode2::setAbsolutePositionAndWrite() {
  std::vector<RTextPosition>& e = textPositions;
  const size_t L = e.size();
  if (L <= 1) {
    if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"< setAbsPosition.1");
    return;
  }
  CSvgAttr* first = e[0].attr ? e[0].attr : elementAttr;
  const bool vertical = isVertical();
  const double w = getTextWidth(0, L - 1);
  double shift = 0;
  if (first->css->text_anchor == ANCHOR_MIDDLE) shift = -w / 2;
  else if (first->css->text_anchor == ANCHOR_END) shift = -w;
  for (RTextPosition& p : e) (vertical ? p.y : p.x) += shift;
  const float angle = vertical ? 90.0f : 0.0f;
  if (onWrite) onWrite(e, nowText);

  e[L - 1].changeFont = true;
  TGpPath path(FillModeWinding);
  CSvgAttr* current = first;
  SetTextFontDC(current, kSmallPrecision, true);
  for (size_t j = 0; j + 1 < L; ++j) {
    if (current)
      getStrPath(nowText, j, e[j], float(current->css->font_strech), angle, current->css->fontSize, path);
    if (e[j + 1].changeFont) {
      if (current) writeRun(path, *current, e[0].x, e[0].y);
      path.Reset();
      // The end entry carries a style only where a tspan ended the text.
      current = e[j + 1].attr;
      SetTextFontDC(current, kSmallPrecision, true);
    }
  }
  writeDecoration(*first, e[0].x, e[0].y, e[L - 1].x - e[0].x, vertical, e[0].x, e[0].y);

  RTextPosition next;
  next.x = e[0].x;
  next.y = e[0].y;
  next.attr = e[L - 1].attr ? e[L - 1].attr : first;
  e.assign(1, next);
  nowText.clear();
}
