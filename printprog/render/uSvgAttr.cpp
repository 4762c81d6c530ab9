/*
 * Turns the attributes of one SVG element into values in its style context and transform lists.
 * readAttrs hands each attribute to readAttr, which finds the name in a table and either converts
 * the value straight into css or passes the text to a read_ method. Inline style text and class
 * rules are cut into properties that go back through readAttr, so a class rule can lead to further
 * class rules, and for simple values the last one read wins. A clip path takes another way: the
 * owner reads the referenced node while css is in clip setting mode. Exceptions travel up to
 * readAttrs, which logs them and stops reading the element, except for ERenderBound, which it
 * passes on.
 */
#include "printprog/render/uSvgAttr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

#include "printprog/render/uCommaText.h"
#include "printprog/render/uCssStyleParser.h"
#include "printprog/render/uGpPath.h"
#include "printprog/render/uRenderTally.h"
#include "platform/text/text.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"
#include "printprog/render/uSvgColor.h"
#include "printprog/render/uSvgNodeOwner.h"

using lmp::vfloat;
using lmp::vstr;
using lmp::vbool;
using lmp::vPercentToFloat;

namespace {

std::u16string identityFontName(const std::u16string& name) { return name; }

const char16_t* const kLoc = u"CSvgAttr";

// Everything up to and including U+0020 counts as blank, so tabs, line breaks and control
// characters go too, while a no-break space stays. For a text of blanks only, b reaches e and the
// result is empty.
std::u16string trimmed(const std::u16string& s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] <= u' ') ++b;
  while (e > b && s[e - 1] <= u' ') --e;
  return s.substr(b, e - b);
}

// An s shorter than the prefix is no special case: compare then sees only the characters there
// are, finds them unequal and the result is false.
bool startsWith(const std::u16string& s, const std::u16string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// The size test must come first, because the unsigned subtraction after it would wrap for a text
// shorter than the suffix.
bool endsWith(const std::u16string& s, const std::u16string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Splits at the first comma, or without one at the first blank: the two parts trimmed.
void splitPair(const std::u16string& text, std::u16string& first, std::u16string& second, bool& hasSecond) {
  size_t pos = text.find(u',');
  // The blank is only a fallback, so "10 ,20" still splits at its comma into "10" and "20". Only
  // U+0020 separates here; a tab does not.
  if (pos == std::u16string::npos) pos = text.find(u' ');
  hasSecond = pos != std::u16string::npos;
  first = trimmed(hasSecond ? text.substr(0, pos) : text);
  second = hasSecond ? trimmed(text.substr(pos + 1)) : std::u16string();
}

// One value for each way readAttr treats a name, grouped as lengths, plain numbers, keywords,
// colours and texts with a reader of their own. Several names may share a value. A new entry needs
// a case in the switch of readAttr as well as a row in attrTable.
enum class A {
  cx, cy, r, rx, ry, fx, fy, x1, y1, x2, y2, width, height, strokeWidth, fontSize, letterSpacing,
  textLength, distance, lineIncrement,
  rotate, startAngle, sweepAngle, linespacing, fillOpacity, strokeOpacity, solidOpacity, opacity,
  display, visibility, fontStyle, fontWeight, textAnchor, textDecoration, lengthAdjust, lineCap, lineJoin,
  writingMode, gradientUnits, fontStretch, polar,
  fill, stroke, solidColor,
  style, klass, clipPath, transform, gradientTransform, d, fontFamily, id, unicode, x, y, dx, dy, points,
  dashArray,
  ignored,
};

// Built once on the first call and only read afterwards. Lookup is case-sensitive, which is why
// textLength and textlength both have a row. Names mapped to ignored are dropped without the skip
// message that a name absent from the table gets.
const std::unordered_map<std::u16string, A>& attrTable() {
  static const std::unordered_map<std::u16string, A> table = {
      {u"cx", A::cx}, {u"cy", A::cy}, {u"r", A::r}, {u"rx", A::rx}, {u"ry", A::ry}, {u"fx", A::fx},
      {u"fy", A::fy}, {u"x1", A::x1}, {u"y1", A::y1}, {u"x2", A::x2}, {u"y2", A::y2},
      {u"width", A::width}, {u"height", A::height}, {u"stroke-width", A::strokeWidth},
      {u"font-size", A::fontSize}, {u"letter-spacing", A::letterSpacing}, {u"textLength", A::textLength},
      {u"textlength", A::textLength}, {u"distance", A::distance}, {u"line-increment", A::lineIncrement},
      {u"rotate", A::rotate}, {u"start-angle", A::startAngle}, {u"sweep-angle", A::sweepAngle},
      {u"sodipodi:linespacing", A::linespacing}, {u"fill-opacity", A::fillOpacity},
      {u"stroke-opacity", A::strokeOpacity}, {u"solid-opacity", A::solidOpacity}, {u"opacity", A::opacity},
      {u"display", A::display}, {u"visibility", A::visibility}, {u"font-style", A::fontStyle},
      {u"font-weight", A::fontWeight}, {u"text-anchor", A::textAnchor},
      {u"text-decoration", A::textDecoration}, {u"lengthAdjust", A::lengthAdjust},
      {u"stroke-linecap", A::lineCap}, {u"stroke-linejoin", A::lineJoin}, {u"writing-mode", A::writingMode},
      {u"gradientUnits", A::gradientUnits}, {u"font-stretch", A::fontStretch},
      {u"lmd:polar-coordinate", A::polar},
      {u"fill", A::fill}, {u"stroke", A::stroke}, {u"solid-color", A::solidColor},
      {u"style", A::style}, {u"class", A::klass}, {u"clip-path", A::clipPath}, {u"transform", A::transform},
      {u"gradientTransform", A::gradientTransform}, {u"d", A::d}, {u"font-family", A::fontFamily},
      {u"id", A::id}, {u"unicode", A::unicode}, {u"x", A::x}, {u"y", A::y}, {u"dx", A::dx}, {u"dy", A::dy},
      {u"points", A::points}, {u"stroke-dasharray", A::dashArray},
      {u"baseline-shift", A::ignored}, {u"clipPathUnits", A::ignored}, {u"data", A::ignored},
      {u"glyph", A::ignored}, {u"glyph-orientation-vertical", A::ignored}, {u"i:visible", A::ignored},
      {u"mode", A::ignored}, {u"type", A::ignored}, {u"viewBox", A::ignored}, {u"xlink:href", A::ignored},
      {u"xml:space", A::ignored}, {u"xml:id", A::ignored}, {u"lmd:barcode_type", A::ignored},
      {u"lmd:barcode_data", A::ignored}, {u"lmd:barcode_cd", A::ignored},
      {u"lmd:barcode_element", A::ignored}, {u"lmd:barcode_mode", A::ignored},
      {u"lmd:barcode_startcode", A::ignored},
  };
  return table;
}

// First characters whose unknown names are only worth a debug line.
bool isQuietSkip(char16_t c) { return std::u16string_view(u"bcdfghilmoprstuvwxy").find(c) != std::u16string_view::npos; }

// 8-bit alpha from an opacity text.
uint8_t alphaOf(const std::u16string& v) {
  double f = vfloat(v, 0.0);
  // The negated test is deliberate: a comparison with NaN is false, so "f < 0" would let NaN
  // through to the cast below.
  if (!(f >= 0)) f = 0;  // negative or not a number
  if (f > 1) f = 1;
  // Rounds down, so only a full 1 gives 255: 0.5 gives 127.5 and thus 127, and 0.999 gives 254.
  return static_cast<uint8_t>(std::floor(f * 255.0));
}

// Counts one nesting level for as long as it is in scope. The destructor also runs when an
// exception leaves the scope, so a failed read cannot leave the counter raised. It keeps a
// reference, so the counter must outlive it.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};

// Kept per thread and not per object, so that a clip path read by another CSvgAttr further down
// the same call chain adds to the same count.
thread_local int clipDepth = 0;

}  // namespace

// With the identity default any non-empty candidate is accepted, so read_font_family takes the
// first family listed. An installed lookup turns a candidate down by returning an empty string.
TFontNameLookup fontNameLookup = identityFontName;

CSvgAttr::CSvgAttr(CSvgNodeOwner* owner)
    : svgChildNode(owner),
      css(std::make_unique<CCss>()),
      transformList(std::make_unique<TTransformList>()),
      gradTransList(std::make_unique<TTransformList>()) {
  if (lmp::log.isTrace()) {
    lmp::log.trace(kLoc, u"> create.", u"");
    lmp::log.trace(kLoc, u"< create.", u"");
  }
}

// Both lists are cloned from the parent's transformList, so a gradientTransform read by the parent
// does not reach the child. The parent's transformList must not be null. The class counters are
// not copied: each object starts with its own full allowance of class rules.
CSvgAttr::CSvgAttr(const CSvgAttr& parentAttr, CSvgNodeOwner* owner)
    : svgChildNode(owner),
      css(std::make_unique<CCss>(parentAttr.css.get())),
      transformList(parentAttr.transformList->clone()),
      gradTransList(parentAttr.transformList->clone()) {
  if (lmp::log.isTrace()) {
    lmp::log.trace(kLoc, u"> create.2.", u"");
    lmp::log.trace(kLoc, u"< create.2.", u"");
  }
}

void CSvgAttr::readAttrs(pugi::xml_node node) {
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u">readAttrs.", u"");
  // Order decides between attributes that set the same field: a fill after style replaces the fill
  // given in the style, and a fill before it is replaced.
  for (pugi::xml_attribute a : node.attributes()) {
    const std::u16string name = plat::Utf8ToUtf16(a.name());
    const std::u16string value = plat::Utf8ToUtf16(a.value());
    try {
      readAttr(name, value);
    } catch (const ERenderBound&) {
      throw;  // the page cannot be drawn
    } catch (const std::exception& e) {
      // Attributes read before the failing one keep their effect. If the second of three fails,
      // the first stays set and the third is never looked at.
      lmp::log.error(kLoc, u"err attr.", name + u"/" + value + u"/" + plat::Utf8ToUtf16(e.what()));
      return;
    }
  }
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"<readAttrs", u"");
}

void CSvgAttr::readProperties(const std::vector<std::u16string>& items) {
  for (const std::u16string& item : items) {
    // Only the first colon separates, so further colons stay part of the value: "a:b:c" gives the
    // name "a" and the value "b:c".
    const size_t colon = item.find(u':');
    if (colon == std::u16string::npos) {
      // The throw from readAttr leaves this loop too, so items after the faulty one are not
      // applied.
      readAttr(std::u16string(), item);  // no name: an error
      continue;
    }
    readAttr(trimmed(item.substr(0, colon)), trimmed(item.substr(colon + 1)));
  }
}

void CSvgAttr::readAttr(const std::u16string& name, const std::u16string& value) {
  // The level test comes first so that the text is put together only when tracing is on.
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u">readAttr.", name + u" / " + value);
  if (name.empty()) throw std::runtime_error("empty attribute name");

  const auto& table = attrTable();
  const auto it = table.find(name);
  if (it == table.end()) {
    // Only the first character is looked at: "color" starts with c and is logged at debug level,
    // while "enable-background" starts with e and gives a warning.
    if (isQuietSkip(name[0])) {
      if (lmp::log.isDebug()) lmp::log.debug(kLoc, u"readAttr.skipped.", name + u"/" + value);
    } else {
      lmp::log.warn(kLoc, u"readAttr.skipped.", name + u"/" + value);
    }
    if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"<readAttr.", u"");
    return;
  }

  CCss& c = *css;
  switch (it->second) {
    case A::cx:
      // Centres, radii and line ends are stored twice: as a length converted by toMMM, and in the
      // _raw field as the number vPercentToFloat gets from the same text. Keep the two in step.
      // The focus point, width and height have only the converted form.
      c.cx = c.toMMM(value);
      c.cx_raw = vPercentToFloat(value);
      break;
    case A::cy:
      c.cy = c.toMMM(value);
      c.cy_raw = vPercentToFloat(value);
      break;
    case A::r:
      // A circle is held as an ellipse with equal radii. An rx or ry read later replaces just one
      // of them.
      c.rx = c.ry = c.toMMM(value);
      c.rx_raw = c.ry_raw = vPercentToFloat(value);
      break;
    case A::rx:
      c.rx = c.toMMM(value);
      c.rx_raw = vPercentToFloat(value);
      break;
    case A::ry:
      c.ry = c.toMMM(value);
      c.ry_raw = vPercentToFloat(value);
      break;
    case A::fx: c.fx = c.toMMM(value); break;
    case A::fy: c.fy = c.toMMM(value); break;
    case A::x1:
      c.x1 = c.toMMM(value);
      c.x1_raw = vPercentToFloat(value);
      break;
    case A::y1:
      c.y1 = c.toMMM(value);
      c.y1_raw = vPercentToFloat(value);
      break;
    case A::x2:
      c.x2 = c.toMMM(value);
      c.x2_raw = vPercentToFloat(value);
      break;
    case A::y2:
      c.y2 = c.toMMM(value);
      c.y2_raw = vPercentToFloat(value);
      break;
    case A::width: c.width = c.toMMM(value); break;
    case A::height:
      // toMMM receives only the text, so the axis is handed over through css. It has to go back to
      // X afterwards, because the conversions that follow use the same css.
      c.direction = DIRECTION_Y;
      c.height = c.toMMM(value);
      c.direction = DIRECTION_X;
      break;
    case A::strokeWidth: c.strokeWidth = c.toMMM(value); break;
    case A::fontSize:
      c.fontSize = c.toMMM(value);
      if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"font-size ", vstr(c.fontSize));
      break;
    case A::letterSpacing: c.letter_spacing = c.toMMM(value); break;
    case A::textLength: c.textLength = c.toMMM(value); break;
    case A::distance: c.distance = c.toMMM(value); break;
    case A::lineIncrement:
      // An empty value leaves the current increment in place, where a conversion would overwrite
      // it. The linespacing case below does the same.
      if (value.empty()) break;
      c.lineIncrement = c.toMMM(value);
      if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"read_lineIncrement.", u"");
      break;

    case A::rotate: c.Rotate = vfloat(value, 0.0); break;
    case A::startAngle: c.startAngle = vfloat(value, 0.0); break;
    case A::sweepAngle: c.sweepAngle = vfloat(value, 0.0); break;
    case A::linespacing:
      if (!value.empty()) c.sodipodi_linespacing = vPercentToFloat(value);
      break;
    case A::fillOpacity:
    case A::strokeOpacity:
    case A::solidOpacity:
    case A::opacity: read_opacity(name, value); break;

    // Anything but the exact word "none" turns display on, an empty value included. Visibility
    // works the same way with "hidden".
    case A::display: c.display = value != u"none"; break;
    case A::visibility: c.visibility = value != u"hidden"; break;
    // Only the exact word switches the style on; every other value sets normal, so "oblique" does
    // too. For the weight below, "700" likewise ends up as normal.
    case A::fontStyle: c.font_style = value == u"italic" ? FONT_STYLE_ITALIC : FONT_STYLE_NORMAL; break;
    case A::fontWeight: c.font_weight = value == u"bold" ? FONT_WEIGHT_BOLD : FONT_WEIGHT_NORMAL; break;
    case A::textAnchor:
      // An unknown word leaves the anchor as it was. Text decoration below differs: any other word
      // resets it to none.
      if (value == u"start") c.text_anchor = ANCHOR_START;
      else if (value == u"middle") c.text_anchor = ANCHOR_MIDDLE;
      else if (value == u"end") c.text_anchor = ANCHOR_END;
      break;
    case A::textDecoration:
      c.text_decoration = value == u"underline"      ? TEXT_DECORATION_UNDERLINE
                          : value == u"line-through" ? TEXT_DECORATION_LINETHROUGH
                                                     : TEXT_DECORATION_NONE;
      break;
    case A::lengthAdjust:
      if (value == u"spacing") c.lengthAdjust = ADJUST_SPACING;
      else if (value == u"spacingAndGlyphs") c.lengthAdjust = ADJUST_SPACING_AND_GLYPHS;
      break;
    case A::lineCap:
      // An empty value is an error that ends the reading of the element, while an unknown word is
      // passed over and keeps the current cap. Line joins follow the same rule.
      if (value.empty()) throw std::runtime_error("empty stroke-linecap");
      if (value == u"butt") c.strokeLineCap = LINE_CAP_BUTT;
      else if (value == u"round") c.strokeLineCap = LINE_CAP_ROUND;
      else if (value == u"square") c.strokeLineCap = LINE_CAP_SQUARE;
      break;
    case A::lineJoin:
      if (value.empty()) throw std::runtime_error("empty stroke-linejoin");
      if (value == u"miter") c.StrokeLinejoin = LINE_JOIN_MITER;
      else if (value == u"round") c.StrokeLinejoin = LINE_JOIN_ROUND;
      else if (value == u"bevel") c.StrokeLinejoin = LINE_JOIN_BEVEL;
      break;
    case A::writingMode: c.writing_mode = (value == u"tb" || value == u"tb-rl") ? WRITING_TB : WRITING_LR; break;
    case A::gradientUnits:
      if (value == u"objectBoundingBox") c.gradientUnits = GRAD_UNIT_objectBoundingBox;
      else if (value == u"userSpaceOnUse") c.gradientUnits = GRAD_UNITS_userSpaceOnUse;
      else lmp::log.warn(kLoc, u"gradientUnits error.", value);
      break;
    case A::fontStretch: read_font_stretch(value); break;
    case A::polar: c.isPolar = vbool(value); break;

    case A::fill: colorFactory.toColor(value, svgChildNode, c.fill); break;
    case A::stroke: colorFactory.toColor(value, svgChildNode, c.stroke); break;
    case A::solidColor: colorFactory.toColor(value, svgChildNode, c.solid_color); break;

    case A::style: read_style(value); break;
    case A::klass: read_class(value); break;
    case A::clipPath: read_clip_path(value); break;
    case A::transform: read_transform(value); break;
    // This text goes to the list's own parser and not through read_transform, so a change to the
    // syntax accepted there does not affect gradients.
    case A::gradientTransform: gradTransList->setTransform(value, c); break;
    case A::d: read_d(value); break;
    case A::fontFamily: read_font_family(value); break;
    case A::id: c.id = value; break;
    case A::unicode: c.unicode = value; break;
    case A::x: read_list(c.x, value); break;
    case A::y: read_list(c.y, value); break;
    case A::dx: read_list(c.dx, value); break;
    case A::dy: read_list(c.dy, value); break;
    case A::points: read_points(value); break;
    case A::dashArray: read_dasharray(value); break;
    case A::ignored: break;
  }
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"<readAttr.", u"");
}

void CSvgAttr::read_opacity(const std::u16string& name, const std::u16string& value) {
  const uint8_t alpha = alphaOf(value);
  CCss& c = *css;
  if (name == u"fill-opacity") {
    c.fill.alpha = alpha;
  } else if (name == u"stroke-opacity") {
    c.stroke.alpha = alpha;
    if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"><read_stroke_opacity.", vstr(int(alpha)));
  } else if (name == u"solid-opacity") {
    c.solid_color.alpha = alpha;
  } else {
    // Plain opacity overwrites both alphas and does not multiply them: after fill-opacity 0.5 has
    // set the fill to 127, opacity 1 sets it to 255. The solid colour keeps its own alpha.
    c.fill.alpha = alpha;
    c.stroke.alpha = alpha;
  }
}

void CSvgAttr::read_font_stretch(const std::u16string& value) {
  if (trimmed(value).empty()) throw std::runtime_error("empty font-stretch");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  double f = vfloat(value, nan);
  // Only NaN differs from itself, so this is true when vfloat gave back the fallback, which means
  // the text is not a number and is tried as a keyword. A fallback such as 0 could not be told
  // from a real value.
  if (f != f) {
    const std::u16string factor = CCss::convertFontStretch(value);
    // An unknown keyword keeps the current stretch factor.
    if (factor.empty()) return;
    f = vfloat(factor, 1.0);
  }
  css->font_strech = f;
}

void CSvgAttr::read_style(const std::u16string& value) {
  // Items cut at ";": an empty last item is dropped, blank ones and empty ones between are kept.
  size_t from = 0;
  while (true) {
    const size_t semi = value.find(u';', from);
    const bool last = semi == std::u16string::npos;
    // After a closing ";" from equals the text length. substr allows that and returns an empty
    // text, which the next line takes as the end; an empty value ends there too.
    const std::u16string raw = value.substr(from, last ? std::u16string::npos : semi - from);
    if (last && raw.empty()) break;
    const std::u16string item = trimmed(raw);
    const size_t colon = item.find(u':');
    // An item without a colon reaches readAttr nameless and throws, so the items after it are
    // lost. "a:1;" is fine, but "a:1; " has a blank last item and fails, as does the empty middle
    // one in "a:1;;b:2".
    if (colon == std::u16string::npos) readAttr(std::u16string(), item);
    else readAttr(trimmed(item.substr(0, colon)), trimmed(item.substr(colon + 1)));
    if (last) break;
    from = semi + 1;
  }
}

void CSvgAttr::read_class(const std::u16string& value) {
  if (!svgChildNode) return;
  // A class property inside a class rule comes back here through readProperties and readAttr, so a
  // rule that names its own class would recurse without end. At the limit the value is logged and
  // skipped without a throw, and the rest of the element is still read.
  if (classDepth_ >= kMaxClassDepth) {
    lmp::log.error(kLoc, u"read_class.", u"class rules nested too deep: " + value);
    return;
  }
  DepthGuard guard(classDepth_);
  const TCssStyleParser& rules = svgChildNode->getCssStyles();
  forEachCommaItem(value, [&](std::u16string&& name) {
    // The pointer is used during the whole of readProperties below, so the rule set must not
    // change while properties are applied. A class without a rule is skipped silently.
    const std::vector<std::u16string>* items = rules.GetStyle(u"." + name);
    if (!items) return true;
    // Depth alone does not bound the work: if each rule named two classes, 16 levels would apply
    // 131070 rules. This counter is not reset, so it covers all class values read by this object,
    // nested ones included.
    if (++classRules_ > kMaxClassRules) {
      // The counter goes on rising past the limit, so the equality test holds once and the error
      // is logged a single time.
      if (classRules_ == kMaxClassRules + 1) lmp::log.error(kLoc, u"read_class.", u"too many class rules: " + name);
      return false;
    }
    readProperties(*items);
    return true;
  });
}

void CSvgAttr::read_clip_path(const std::u16string& value) {
  const std::u16string v = trimmed(value);
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"> read_clip_path:" + v, u"");
  // "url(#" and ")" take 6 characters, so a size above 6 guarantees an id of at least one
  // character.
  if (!(v.size() > 6 && startsWith(v, u"url(#") && endsWith(v, u")"))) {
    lmp::log.warn(kLoc, u"read_clip_path. \"id\" not found.");
    return;
  }
  // For "url(#c1)", 8 characters long, this takes 2 characters from position 5, giving "c1".
  const std::u16string id = v.substr(5, v.size() - 6);
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"read_clip_path.", u"id=" + id);
  // Without an owner the node stays null and the method returns below, so svgChildNode can be used
  // without a test further down.
  pugi::xml_node node = svgChildNode ? svgChildNode->getNodeFromID(id) : pugi::xml_node();
  if (!node) {
    lmp::log.warn(kLoc, u"clip_path : \"id\" not found.", id);
    return;
  }
  // A clip path whose content refers back to itself is stopped here. The inner reference is
  // dropped with an error, and what has been collected so far stays.
  if (clipDepth >= kMaxClipDepth) {
    lmp::log.error(kLoc, u"read_clip_path.", u"clip paths nested too deep: " + id);
    return;
  }
  DepthGuard guard(clipDepth);
  // Collects into the clip path the context has (shared with the parent), a new one only when it has none.
  if (!css->clipPath) css->clipPath = std::make_shared<TGpPath>(FillModeAlternate);
  // The flag steers css only while the clip node is read. As css lives on after this call, the
  // flag has to be cleared on both the normal and the exception exit.
  css->isClipSettingMode = true;
  try {
    TInstancing instancing;
    svgChildNode->readNodes(node);
  } catch (...) {
    css->isClipSettingMode = false;
    throw;
  }
  css->isClipSettingMode = false;
  // Reached only when the node was read to its end; a refused or failed clip path leaves
  // isClipReset unchanged.
  css->isClipReset = true;
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"< read_clip_path:", u"");
}

void CSvgAttr::read_font_family(const std::u16string& value) {
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"> read_font_family.", u"");
  std::u16string s = value;
  // Blanks become "#" so that a name with blanks stays one item when the list is split: "Times New
  // Roman,serif" is split as "Times#New#Roman,serif", and the loop below turns the marks back.
  // Double quotes become single ones because the splitter is given just one quote character.
  for (char16_t& ch : s) {
    if (ch == u'"') ch = u'\'';
    else if (ch == u' ') ch = u'#';
  }
  std::vector<std::u16string> candidates = splitCommaText(s, u'\'');
  // Goes last, so it is tried only after every listed family was turned down. If the lookup
  // rejects this one too, font_family keeps its former value.
  candidates.push_back(u"MS-Gothic");
  for (std::u16string cand : candidates) {
    for (char16_t& ch : cand)
      if (ch == u'#') ch = u' ';
    const std::u16string name = fontNameLookup(cand);
    if (!name.empty()) {
      css->font_family = name;
      if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"font_family", name);
      break;
    }
  }
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"< read_font_family.", u"");
}

void CSvgAttr::read_transform(const std::u16string& value) {
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u">read_transform.", value);
  CCss& c = *css;
  TTransformList& t = *transformList;
  static const std::u16string kFunctions[] = {u"scale(", u"rotate(", u"translate(", u"matrix(",
                                              u"skewX(", u"skewY(", u"lmd:translatePolar("};
  std::u16string rest = trimmed(value);
  // Each turn cuts one function off the front, so the loop comes to an end. An unknown name or a
  // missing bracket stops it without an error, and the transforms already applied stay in the
  // list.
  while (!rest.empty()) {
    std::u16string fn;
    for (const std::u16string& f : kFunctions)
      if (startsWith(rest, f)) fn = f;
    const bool isRef = fn.empty() && startsWith(rest, u"ref");
    if (fn.empty() && !isRef) break;
    // The names in kFunctions include their bracket, so it sits at the last position: "scale(" has
    // 6 characters and open is 5.
    const size_t open = isRef ? rest.find(u'(') : fn.size() - 1;
    if (open == std::u16string::npos) break;
    // A ref name runs up to its "(": a blank in it is a blank before the "(", which ends the list.
    if (isRef && std::any_of(rest.begin(), rest.begin() + open, [](char16_t ch) { return ch <= u' '; })) break;
    const size_t close = rest.find(u')', open + 1);
    if (close == std::u16string::npos) break;
    // Not trimmed: a pair splits at its first comma, or without one at its first blank.
    const std::u16string args = rest.substr(open + 1, close - open - 1);
    rest = trimmed(rest.substr(close + 1));

    if (isRef) {
      const auto items = splitCommaText(args);
      // The second and third items are the translation; the first is not used. With any other
      // count nothing is applied. A ref ends the list either way, so functions after it are not
      // read.
      if (items.size() == 3) {
        const float x = c.toMMM(trimmed(items[1])), y = c.toMMM(trimmed(items[2]));
        if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"ref.", vstr(double(x)) + u"," + vstr(double(y)));
        t.SetTranslate(x, y);
      }
      break;
    }
    if (fn == u"scale(") {
      const auto items = splitCommaText(args);
      float sx = 1, sy = 1;
      // One factor serves both axes and two serve x and y. Any other count leaves both at 1, so
      // the scale set below changes nothing.
      if (items.size() == 1) {
        sx = sy = float(vfloat(items[0], 1.0));
      } else if (items.size() == 2) {
        sx = float(vfloat(items[0], 1.0));
        sy = float(vfloat(items[1], 1.0));
      }
      t.SetScale(sx, sy);
    } else if (fn == u"rotate(") {
      t.SetRotate(float(vfloat(trimmed(args), 0.0)));
    } else if (fn == u"translate(") {
      std::u16string a, b;
      bool two = false;
      splitPair(args, a, b, two);
      // A single value moves along x only; y is then 0.
      t.SetTranslate(c.toMMM(a), two ? c.toMMM(b) : 0.0f);
    } else if (fn == u"matrix(") {
      const auto items = splitCommaText(args);
      // The first four numbers are plain factors, while the last two are offsets and so go through
      // toMMM like other lengths. With a count other than six the matrix is skipped and the loop
      // goes on to the next function.
      if (items.size() == 6)
        t.SetMatrix(float(vfloat(items[0], 0.0)), float(vfloat(items[1], 0.0)), float(vfloat(items[2], 0.0)),
                    float(vfloat(items[3], 0.0)), c.toMMM(items[4]), c.toMMM(items[5]));
    } else if (fn == u"skewX(") {
      t.SetSkewX(float(vfloat(trimmed(args), 0.0)));
    } else if (fn == u"skewY(") {
      t.SetSkewY(float(vfloat(trimmed(args), 0.0)));
    } else {  // lmd:translatePolar(
      std::u16string a, b;
      bool two = false;
      splitPair(args, a, b, two);
      const double d = c.toMMM(a);
      // The angle is in degrees, counted clockwise from straight up, as y grows downwards. With a
      // distance of 10, angle 0 gives (0, -10) and 90 gives (10, 0). Without an angle the move is
      // straight up.
      const double theta = (two ? vfloat(b, 0.0) : 0.0) * std::numbers::pi / 180.0;
      t.SetTranslate(float(d * std::sin(theta)), float(-d * std::cos(theta)));
    }
  }
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"<read_transform.", u"");
}

void CSvgAttr::read_d(const std::u16string& value) {
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"> d.", value);
  // An empty text keeps the path data css already has.
  if (!value.empty()) css->PathData = readPathData(value, *css);
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"< d.", u"");
}

// Position lists and points are read as they are split, each entry counting against the page's drawing (a
// position is a character's glyph, a point a point of the path): a list past the page's room stops there.
void CSvgAttr::read_list(std::vector<double>& list, const std::u16string& value) {
  // Collected in a local list first, so an exception partway leaves the caller's list untouched.
  // building gets the size the list is about to have, before the entry is added.
  std::vector<double> read;
  forEachCommaItem(value, [&](std::u16string&& item) {
    TPageRendering::building(int64_t(read.size()) + 1);
    read.push_back(css->toMMM(item));
    return true;
  });
  // A text without entries keeps the earlier positions; it does not clear them.
  if (read.empty()) return;
  list = std::move(read);
}

void CSvgAttr::read_points(const std::u16string& value) {
  // Cleared before reading, so unlike in read_list an empty, odd or failing text leaves no points
  // behind from an earlier value.
  css->points.clear();
  std::vector<TPointF> read;
  float x = 0;
  bool half = false;
  forEachCommaItem(value, [&](std::u16string&& item) {
    const float v = css->toMMM(item);
    // Items alternate between x and y: the first is held in x until its partner arrives. "1,2,3,4"
    // gives two points, while "1,2,3" ends with half still true and gives none. Only complete
    // pairs count towards the page's drawing.
    if (!half) {
      x = v;
      half = true;
      return true;
    }
    TPageRendering::building(int64_t(read.size()) + 1);
    read.push_back({x, v});
    half = false;
    return true;
  });
  if (half) return;  // an odd count: no points
  css->points = std::move(read);
}

void CSvgAttr::read_dasharray(const std::u16string& value) {
  // Reset first, so that a value without a usable pattern, such as "none", also removes a pattern
  // set earlier.
  css->StrokeDashArray.fill(0);
  css->StrokeDashArrayCount = 0;
  std::array<double, CCss::kDashSlots> slots{};
  // Counts every item, also those beyond the slots, which the lambda neither converts nor stores.
  // The slot index k lives in the lambda itself, hence mutable.
  const size_t count = forEachCommaItem(value, [&, k = size_t(0)](std::u16string&& item) mutable {
    if (k < slots.size()) slots[k++] = css->toMMM(item);
    return true;
  });
  if (count < 2) return;
  // count can exceed the array, so it is capped here; entries past kDashSlots are dropped.
  const size_t n = std::min<size_t>(count, CCss::kDashSlots);
  for (size_t i = 0; i < n; ++i) css->StrokeDashArray[i] = slots[i];
  css->StrokeDashArrayCount = static_cast<int32_t>(n);
}
