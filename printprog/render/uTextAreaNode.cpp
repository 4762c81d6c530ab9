/*
 * Flows the text of a textArea into its box, then writes it as glyph paths. addPath resets the
 * shared state and walks the children, which adds one pen entry per character and wraps lines
 * through lineBreakLR. setAbsolutePosition then applies the anchor and the baselines and draws run
 * by run. Entry j of textPositions is the pen before character j of nowText, so there is one entry
 * more than there are characters. Entries hold plain pointers into lines and spanStyles, which
 * therefore must last until the drawing is done.
 */
#include "printprog/render/uTextAreaNode.h"

#include <algorithm>
#include <cmath>

#include "platform/text/text.h"
#include "printprog/render/uSvgAttr.h"
#include "printprog/render/uSvgChildNode.h"
#include "printprog/session/uLog.h"

namespace {

const char16_t* const kLoc = u"CTextAreaNode";

// Fonts below 10 mm are made this many times larger than the text.
constexpr float kSmallPrecision = 10;

bool isAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// The height a character gives its line.
double lineHeightOf(const CSvgAttr* a) {
  if (!a) return 0;
  // A positive line increment takes the place of the font size.
  return a->css->lineIncrement > 0 ? a->css->lineIncrement : a->css->fontSize;
}

}  // namespace

size_t findWordInitPos(const std::u16string& text, size_t i) {
  if (i == 0 || i > text.size()) return i + 1;
  if (!isAsciiLetter(text[i - 1])) return i + 1;
  // For "ab cd" and i = 5 the scan passes c, meets the space at j = 3 and returns 4, the position
  // of c. With i = 1 the loop does not run and the result is 1.
  for (size_t j = i - 1; j >= 1; --j)
    if (!isAsciiLetter(text[j - 1])) return j + 1;
  return 1;
}

CTextAreaNode& textAreaNode() {
  static CTextAreaNode node;
  return node;
}

CTextAreaNode::CTextAreaNode() : CTextLayoutBase(10) {}

CBaseLine* CTextAreaNode::newLine() {
  // Lines are allocated one by one so that the pointers kept in the entries survive growth of the
  // vector.
  lines.push_back(std::make_unique<CBaseLine>());
  return lines.back().get();
}

bool CTextAreaNode::isVertical() const {
  // A tspan that opens the element puts its own style on entry 0, so its writing mode then decides
  // the direction.
  const CSvgAttr* a = !textPositions.empty() && textPositions[0].attr ? textPositions[0].attr : elementAttr;
  return a && a->css->writing_mode == WRITING_TB;
}

void CTextAreaNode::addPath(CSvgChildNode& renderer, pugi::xml_node node, CSvgAttr& attr) {
  lmp::log.start(kLoc, u"addPath.");
  mySvgChildNode = &renderer;
  elementAttr = &attr;
  nowText.clear();
  textPositions.assign(1, RTextPosition{});
  textPositions[0].attr = &attr;
  lines.clear();
  spanStyles.clear();
  // The object is reused, and an exception in an earlier element may have left depth raised.
  depth = 0;
  const CCss& c = *attr.css;
  // Without a positive font size the box stays empty and nothing is laid out.
  textAreaLeft = textAreaTop = textAreaWidth = textAreaHeight = 0;
  if (c.fontSize > 0) {
    textAreaLeft = c.getX(0);
    textAreaTop = c.getY(0);
    textAreaWidth = c.width;
    textAreaHeight = c.height;
  }
  if (textAreaWidth > 0 && textAreaHeight > 0) {
    const bool vertical = c.writing_mode == WRITING_TB;
    beforeBaseLine = newLine();
    beforeBaseLine->x = textAreaLeft;
    // Vertical areas fill columns from the right edge leftwards.
    beforeBaseLine->y = vertical ? textAreaLeft + textAreaWidth : textAreaTop;
    nowBaseLine = newLine();
    RTextPosition& e0 = textPositions[0];
    e0.x = c.getX(0);
    e0.y = vertical ? c.getY(0) : c.getY(0) + c.fontSize * textReturnSize;
    e0.baseLine = nowBaseLine;
    setRelativePosition(node, attr);
    // The end pen stays where the last line ends: the anchor measures up to it.
    lineBreakLR(textPositions.size() + 1, textPositions.size() + 1, false);
    // Must follow the closing lineBreakLR, which gives the last line its baseline.
    setAbsolutePosition();
  }
  textPositions.assign(1, RTextPosition{});
  nowText.clear();
  lmp::log.fin(kLoc, u"addPath.");
}

void CTextAreaNode::setRelativePosition(pugi::xml_node node, CSvgAttr& style) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata) {
      // Set again for each text node, because a tspan before it may have left its own font
      // selected.
      SetTextFontDC(&style, kSmallPrecision, false, true);
      setRelativePosition_text(child, style);
    } else if (child.type() == pugi::node_element) {
      const std::string name = child.name();
      if (name == "tspan")
        setRelativePosition_tspan(child, style);
      else if (name == "tbreak" || name == "tBreak")
        lineBreakLR(textPositions.size() + 1, textPositions.size() + 1);
    }
  }
}

void CTextAreaNode::setRelativePosition_text(pugi::xml_node node, CSvgAttr& style) {
  tspanText = plat::Utf8ToUtf16(node.value());
  size_t b = 0;
  while (b < tspanText.size() && tspanText[b] <= u' ') ++b;
  // Leading blanks and control characters go from every text node, so indentation between elements
  // adds no characters.
  tspanText.erase(0, b);
  const size_t m = tspanText.size();
  if (m == 0) {
    if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"< rp_text.1", u"textCount=0");
    return;
  }
  const size_t p = nowText.size();
  changeLengthPosData(p + m + 1);  // before the text is copied
  nowText += tspanText;
  std::vector<RTextPosition>& e = textPositions;
  CCss& c = *style.css;
  // Entry p already holds the pen where the preceding text ended, so the offset is added to it.
  e[p].x += c.getDx(0);
  e[p].y += c.getDy(0);
  if (c.writing_mode == WRITING_TB) {
    setRelativePosition_vertical(p, m, style);
  } else {
    const double right = textAreaLeft + textAreaWidth;
    // i counts from 1: character i is nowText[p + i - 1], and e[p + i] is the pen after it.
    for (size_t i = 1; i <= m; ++i) {
      const double a = advanceAt(nowText, p + i - 1, &style);
      e[p + i].x = e[p + i - 1].x + a * c.font_strech + c.letter_spacing;
      // A space may hang over the right edge without causing a break.
      if (right - e[p + i].x < 0 && nowText[p + i - 1] != u' ') {
        size_t k = findWordInitPos(tspanText, i);
        // Breaks before character i itself when it is no letter, when its word already begins the
        // line, or when there is no earlier entry to compare with. Otherwise the whole word moves
        // down.
        if (long(p + k) - 2 <= 0 || k == i + 1 || e[p + k - 1].baseLine != e[p + k - 2].baseLine) k = i;
        // Take "abc def" with p = 0, advances of 10 and a box from 0 to 50. The e ends at 60, so i
        // = 6 and k = 5, and the call is (6, 7). Entries 4 and 5 move from 40 and 50 to 0 and 10,
        // and the pen after e becomes 20.
        lineBreakLR(p + k + 1, p + i + 1);
        e[p + i].x = e[p + i - 1].x + a * c.font_strech + c.letter_spacing;
      }
      e[p + i].y = e[p + i - 1].y + c.getDy(i);
      e[p + i].attr = &style;
      e[p + i].baseLine = nowBaseLine;
      nowBaseLine->lastIndex = int(p + i - 1);
    }
    // Listed positions overwrite the flowed ones afterwards, so they do not push the following
    // characters along. Index 0 is left out because it sets the starting pen elsewhere.
    for (size_t i = 1; i + 1 <= c.x.size() && i <= m; ++i) e[p + i].x = c.x[i];
    for (size_t i = 1; i + 1 <= c.y.size() && i <= m; ++i) e[p + i].y = c.y[i];
  }
  // The lists are used up here, so a later text node of the same element does not apply them
  // again.
  c.x.clear();
  c.y.clear();
  c.dx.clear();
  c.dy.clear();
}

// Vertical areas: characters run down a column and wrap at the bottom edge into the next column to the left.
void CTextAreaNode::setRelativePosition_vertical(size_t p, size_t m, CSvgAttr& style) {
  std::vector<RTextPosition>& e = textPositions;
  const CCss& c = *style.css;
  const double bottom = textAreaTop + textAreaHeight;
  for (size_t i = 1; i <= m; ++i) {
    const double a = advanceAt(nowText, p + i - 1, &style);
    e[p + i].y = e[p + i - 1].y + a + c.letter_spacing;
    // Columns break between any two characters, without keeping words together. The last condition
    // lets a character taller than the box stay at the top of its column instead of leaving that
    // column empty.
    if (e[p + i].y > bottom && nowText[p + i - 1] != u' ' && e[p + i - 1].y > textAreaTop) {
      lineBreakLR(p + i + 1, p + i + 1);
      e[p + i].y = e[p + i - 1].y + a + c.letter_spacing;
    }
    e[p + i].x = e[p + i - 1].x;
    // The angle belongs to the pen before the character, while style and line are set on the pen
    // after it.
    e[p + i - 1].angle = float(c.Rotate + 90);
    e[p + i].attr = &style;
    e[p + i].baseLine = nowBaseLine;
    nowBaseLine->lastIndex = int(p + i - 1);
  }
}

void CTextAreaNode::lineBreakLR(size_t R, size_t N, bool moveEntries) {
  std::vector<RTextPosition>& e = textPositions;
  CBaseLine* line = newLine();
  const bool vertical = isVertical();
  // The closing call from addPath moves nothing. The other tests keep R - 2 and N - 2 inside the
  // vector.
  if (moveEntries && N >= R && R >= 2 && N - 2 < e.size()) {
    if (vertical) {
      const double sy = e[R - 2].y;
      for (size_t j = R - 2; j <= N - 2; ++j) {
        e[j].y = e[j].y - sy + textAreaTop;
        e[j].baseLine = line;
      }
    } else {
      // Kept in a variable because the loop's first step changes this very entry.
      const double sx = e[R - 2].x;
      for (size_t j = R - 2; j <= N - 2; ++j) {
        e[j].x = e[j].x - sx + textAreaLeft;
        e[j].baseLine = line;
      }
    }
  }
  double h = 0;
  // Index of the last character that stays on the closed line: with (6, 7) it is 3, the space
  // before the moved word.
  const long last = long(std::min(R, N)) - 3;
  // The scan may start on a character of the line before, so the baseline test picks out those of
  // the line being closed. The tallest one sets the height.
  for (long j = std::max(0, beforeBaseLine->lastIndex); j <= last && j < long(e.size()); ++j)
    if (e[size_t(j)].baseLine == nowBaseLine) h = std::max(h, lineHeightOf(e[size_t(j)].attr));
  if (vertical) {
    // Columns: y holds the right edge's distance leftwards; x the column's middle.
    nowBaseLine->y = beforeBaseLine->y - h;
    // In a box from 0 to 100 with a height of 20, the first column gets y = 80 and x = 90, the
    // next y = 60 and x = 70.
    nowBaseLine->x = beforeBaseLine->y - h / 2;
  } else {
    nowBaseLine->y = beforeBaseLine->y + h;
  }
  // The closed line's y is the start from which the next line is measured.
  beforeBaseLine = nowBaseLine;
  nowBaseLine = line;
}

void CTextAreaNode::setRelativePosition_tspan(pugi::xml_node node, CSvgAttr& parent) {
  if (depth >= kMaxDepth) {
    lmp::log.error(kLoc, u"tspan.", u"nested too deep");
    return;
  }
  ++depth;
  // The style is kept in spanStyles because entries point to it until the runs are written, long
  // after this call returns.
  spanStyles.push_back(std::make_unique<CSvgAttr>(parent, mySvgChildNode));
  CSvgAttr& child = *spanStyles.back();
  child.readAttrs(node);
  const CCss& cc = *child.css;
  size_t k = textPositions.size() - 1;
  // Marks the pen as a run boundary, where setAbsolutePosition writes out what it has and changes
  // style.
  textPositions[k].changeFont = true;
  textPositions[k].attr = &child;
  const bool editorLine = mySvgChildNode->getSvgEditor() == SVG_EDITOR_INKSCAPE &&
                          std::string(node.attribute("sodipodi:role").value()) == "line";
  if (!editorLine) {
    if (!cc.x.empty()) textPositions[k].x = cc.x[0];
    if (!cc.y.empty()) textPositions[k].y = cc.y[0];
  } else if (k > 0) {
    const CCss& pc = *parent.css;
    // The editor's line steps count in font units, s of them to a page unit.
    const double f = pc.fontSize, l = pc.sodipodi_linespacing, s = textPathSeido;
    if (pc.writing_mode != WRITING_TB) {
      textPositions[k].y += f * 1.8 * l / s;
      textPositions[k].x = textPositions[0].x;
    } else {
      textPositions[k].x -= l * f * 0.35 * 2 / s;
      textPositions[k].y = textPositions[0].y;
    }
  }
  setRelativePosition(node, child);
  // Looked up again, as the children may have added entries. For an empty tspan it is the same
  // entry, which simply returns to the parent's style.
  k = textPositions.size() - 1;
  textPositions[k].changeFont = true;
  textPositions[k].attr = &parent;
  --depth;
}

// Pens restart at the box edge on each wrapped line, so the result runs from the first pen to the
// end of the last line.
double CTextAreaNode::getTextWidth() const {
  const RTextPosition& a = textPositions.front();
  const RTextPosition& b = textPositions.back();
  return isVertical() ? b.y - a.y : b.x - a.x;
}

void CTextAreaNode::setAbsolutePosition() {
  std::vector<RTextPosition>& e = textPositions;
  const size_t L = e.size();
  if (L <= 1) {
    if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"< setAbsPosition.1");
    return;
  }
  CSvgAttr* first = e[0].attr ? e[0].attr : elementAttr;
  const bool vertical = isVertical();
  const double w = getTextWidth();
  double shift = 0;
  if (first->css->text_anchor == ANCHOR_MIDDLE) shift = -w / 2;
  else if (first->css->text_anchor == ANCHOR_END) shift = -w;
  const double bottom = textAreaTop + textAreaHeight;
  // Resolve every drawn entry onto its line first, so that runs turn about the resolved first entry.
  std::vector<bool> shown(L, false);
  // The last entry is the pen after the text, not a character, so it is neither shifted nor drawn.
  for (size_t j = 0; j + 1 < L; ++j) {
    if (vertical) {
      e[j].y += shift;
      const double f = e[j].attr ? e[j].attr->css->fontSize : 0;
      if (e[j].baseLine) e[j].x = e[j].baseLine->x - f * 0.38;
      // The small tolerance keeps a column whose left edge meets the box edge but for rounding.
      shown[j] = !e[j].baseLine || e[j].baseLine->y >= textAreaLeft - 0.001;
    } else {
      e[j].x += shift;
      if (e[j].baseLine) e[j].y = e[j].baseLine->y;
      shown[j] = e[j].y <= bottom;
    }
  }
  // Forces a boundary at the end, without which the last run would never be written.
  e[L - 1].changeFont = true;
  if (onWrite) onWrite(e, nowText);
  const float angle = vertical ? 90.0f : 0.0f;
  TGpPath path(FillModeWinding);
  CSvgAttr* current = first;
  SetTextFontDC(current, kSmallPrecision, false, true);
  for (size_t j = 0; j + 1 < L; ++j) {
    // Characters outside the box add no outline, yet the boundary test below still runs for them,
    // so later characters get the right style.
    if (current && shown[j])
      getStrPath(nowText, j, e[j], float(current->css->font_strech), angle, current->css->fontSize, path);
    if (e[j + 1].changeFont) {
      // The finished run is written with its old style before current changes.
      if (current) writeRun(path, *current, e[0].x, e[0].y);
      path.Reset();
      if (e[j + 1].attr) current = e[j + 1].attr;
      SetTextFontDC(current, kSmallPrecision, false, true);
    }
  }
  // The rectangle runs from the anchored first character to the pen after the last, which the anchor leaves.
  writeDecoration(*first, e[0].x, e[0].y, e[L - 1].x - e[0].x, vertical, e[0].x, e[0].y);
  e.assign(1, RTextPosition{});
  nowText.clear();
}
