#include "printprog/render/uNodeFont.h"

#include <cmath>

#include "platform/text/text.h"
#include "printprog/render/uPathUtils.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/render/uSvgAttr.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace {

const char16_t* const kLoc = u"CNodeFont";

// A positive number attribute, or fallback.
double positive(pugi::xml_node n, const char* name, double fallback) {
  const pugi::xml_attribute a = n.attribute(name);
  if (!a) return fallback;
  const double v = lmp::vfloat(plat::Utf8ToUtf16(a.value()), fallback);
  return v > 0 && std::isfinite(v) ? v : fallback;
}

}  // namespace

CNodeFont::CNodeFont(pugi::xml_node font, CSvgAttr* a) : attr(a) {
  lmp::log.start(kLoc, u"create.");
  readNodes(font);
  attr = nullptr;  // the element's context ends with the element
  lmp::log.fin(kLoc, u"create.");
}

void CNodeFont::readNodes(pugi::xml_node font) {
  if (!font) {
    lmp::log.warn(kLoc, u"readNodes.syserr.", u"null");
    return;
  }
  horizAdvX_ = positive(font, "horiz-adv-x", -1);
  // An element always has its children's list, if an empty one: nothing to warn of.
  for (pugi::xml_node child : font.children()) readNode(child);
}

void CNodeFont::readNode(pugi::xml_node child) {
  const std::string name = child.type() == pugi::node_element ? child.name() : "";
  if (name.empty() || !attr) return;
  // Shapes stay in the font's own units: one unit per number.
  CSvgAttr temp(*attr, nullptr);
  temp.css->dpi = 254;
  temp.readAttrs(child);
  if (name == "font-face") {
    isReadFontFace = true;
    font_family = temp.css->font_family;
    unitsPerEm_ = positive(child, "units-per-em", 1000);
  } else if (name == "missing-glyph") {
    pathUtils.makePath(temp.css->PathData, missingGlyph.path);
    TPageRendering::drawn(int64_t(missingGlyph.path.GetPointCount()));
    missingGlyph.advance = positive(child, "horiz-adv-x", -1);
  } else if (name == "glyph") {
    const std::u16string unicode = temp.css->unicode;
    if (unicode.empty() || glyphs.count(unicode)) return;  // the first glyph of a string counts
    Glyph& g = glyphs[unicode];
    pathUtils.makePath(temp.css->PathData, g.path);
    // The font's outlines are kept with the page's drawing: many large glyphs cost as if drawn.
    TPageRendering::drawn(int64_t(g.path.GetPointCount()));
    g.advance = positive(child, "horiz-adv-x", -1);
  }
}

const TGpPath& CNodeFont::createPath(const std::u16string& ch) const {
  auto it = glyphs.find(ch);
  return it != glyphs.end() ? it->second.path : missingGlyph.path;
}

double CNodeFont::advance(const std::u16string& ch) const {
  auto it = glyphs.find(ch);
  const Glyph& g = it != glyphs.end() ? it->second : missingGlyph;
  if (g.advance >= 0) return g.advance;
  return horizAdvX_ >= 0 ? horizAdvX_ : unitsPerEm_;
}
