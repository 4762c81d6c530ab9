/*
 * Walks an SVG element tree and paints it on a surface. readNodes gives each child a style context
 * made from its parent's; readNode fills it from style rules and attributes, sets clip and
 * transform, and lets dispatch pick a reader by element name. Shape readers build a path from the
 * context's values and hand it to writePath, which fills, strokes or adds it to a clip.
 * Definitions are kept by id, so a lookup finds only what has been registered by then.
 */
#include "printprog/render/uSvgChildNode.h"

#include <cfenv>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "platform/text/text.h"
#include "printprog/render/uNodeFont.h"
#include "printprog/render/uPathUtils.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace {

const char16_t* const kLoc = u"CSvgChildNode";

// Built on first use, so a unit may register during static initialisation. All renderers share the
// table and read it without a lock, so registration belongs before rendering.
std::map<std::u16string, TElementHandler>& handlers() {
  static std::map<std::u16string, TElementHandler> table;
  return table;
}

TPaintBrushMaker& paintBrushMaker() {
  static TPaintBrushMaker maker;
  return maker;
}

std::function<bool()>& closingCheck() {
  static std::function<bool()> check;
  return check;
}

// The node's name as the document object model gives it: text and comment nodes have "#" names.
std::string nodeName(pugi::xml_node n) {
  switch (n.type()) {
    case pugi::node_pcdata: return "#text";
    case pugi::node_cdata: return "#cdata-section";
    case pugi::node_comment: return "#comment";
    default: return n.name();
  }
}

std::u16string u16(const char* s) { return plat::Utf8ToUtf16(s); }

// To one decimal place, ties to even.
float round1(double v) {
  // The tie rule comes from the default floating-point rounding mode: 0.25 gives 2.5, then 2, so
  // 0.2, while 0.75 gives 0.8.
  const double r = std::nearbyint(v * 10.0) / 10.0;
  return float(r);
}

// Takes the level back on early returns and exceptions too, so a failed element does not use up
// depth for its siblings.
struct DepthGuard {
  int& d;
  explicit DepthGuard(int& depth) : d(depth) { ++d; }
  ~DepthGuard() { --d; }
};

}  // namespace

// attr takes its pointer from rootAttr, so rootAttr has to stay declared first. CSvgAttr receives
// this before cssStyles is built, so its constructor must not use the rules.
CSvgChildNode::CSvgChildNode(int b_) : b(b_), rootAttr(std::make_unique<CSvgAttr>(this)), attr(rootAttr.get()) {}

CSvgChildNode::~CSvgChildNode() = default;

void CSvgChildNode::setElementHandler(const std::u16string& name, TElementHandler handler) {
  handlers()[name] = std::move(handler);
}

void CSvgChildNode::setPaintBrushMaker(TPaintBrushMaker maker) { paintBrushMaker() = std::move(maker); }

void CSvgChildNode::setClosingCheck(std::function<bool()> check) { closingCheck() = std::move(check); }

void CSvgChildNode::readNodes(pugi::xml_node node, TGpGraphics& g) {
  gra = &g;
  for (pugi::xml_node child : node.children()) {
    if (closingCheck() && closingCheck()()) break;
    CSvgAttr* parent = attr;
    auto ctx = std::make_unique<CSvgAttr>(*parent, this);
    attr = ctx.get();
    // restore is declared after ctx and so is destroyed first: attr points at the parent again
    // before ctx is freed, also when readNode throws.
    struct Restore {
      CSvgAttr*& a;
      CSvgAttr* p;
      ~Restore() { a = p; }
    } restore{attr, parent};
    readNode(child);
  }
}

void CSvgChildNode::readNodes(pugi::xml_node node) {
  if (!gra) throw std::logic_error("no surface");
  readNodes(node, *gra);
}

void CSvgChildNode::readNode(pugi::xml_node node) {
  if (!node) {
    lmp::log.debug(kLoc, u"readNode.node", u"null.");
    return;
  }
  const std::string name = nodeName(node);
  if (name.empty()) {
    if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"< readNode.1");
    return;
  }
  const std::u16string uname = u16(name.c_str());
  // Also ends a chain of use elements that leads back to itself, as read_use comes through here
  // again.
  if (depth >= kMaxDepth) {
    lmp::log.error(kLoc, u"readNode.", u"elements nested too deep: <" + uname + u">");
    return;
  }
  DepthGuard guard(depth);
  if (!gra) throw std::logic_error("no surface");
  TPageRendering::element();
  lmp::log.debug(kLoc, u"> readNode.", u"<" + uname + u">");
  CSvgAttr& a = *attr;

  // A property that throws ends its selector's list and is logged; the element is still drawn with
  // what was read before it.
  auto applyRules = [&](const std::u16string& selector) {
    const std::vector<std::u16string>* items = cssStyles.GetStyle(selector);
    if (!items) return;
    try {
      a.readProperties(*items);
    } catch (const ERenderBound&) {
      throw;
    } catch (const std::exception& e) {
      lmp::log.error(u"CSvgAttr", u"err attr.", selector + u"/" + u16(e.what()));
    }
  };
  applyRules(uname);
  if (query) query(node);
  a.readAttrs(node);
  // Taken in the world transform the clip's children left, the identity after a drawn one.
  if (a.css->clipPath && a.css->isClipReset) {
    gra->SetClip(*a.css->clipPath);
    a.css->clipPath.reset();
  }
  // The id is known only once the attributes are read. Rules read here come after the attributes
  // and so can replace them; without an id, the rules of the element name are read a second time
  // for this.
  applyRules(a.css->id.empty() ? uname : u"#" + a.css->id);
  gra->SetTransform(a.getMatrix());

  // A quick test on the first letter: a name such as marker leaves here. An element added to
  // dispatch needs its first letter in this list as well, or it is never reached.
  if (std::u16string_view(u"#cdefgilprstu").find(uname[0]) == std::u16string_view::npos) {
    lmp::log.debug(kLoc, u"< readNode.skip.", u"</" + uname + u">");
    return;
  }
  dispatch(name, node);
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"-readNode.1");
  // Children set and reset the transform on the same surface, so after a group's children this
  // element's matrix is already gone and nothing below may rely on it.
  gra->ResetTransform();
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"-readNode.2");
  if (a.css->isClipReset) gra->ResetClip();
  lmp::log.debug(kLoc, u"< readNode.", u"</" + uname + u">");
}

void CSvgChildNode::dispatch(const std::string& name, pugi::xml_node node) {
  if (name == "circle") {
    read_circle();
  } else if (name == "clipPath") {
    read_clipPath(node);
  } else if (name == "defs") {
    read_defs(node);
  } else if (name == "ellipse") {
    read_ellipse();
  } else if (name == "g" || name == "symbol" || name == "switch") {
    readNodes(node, *gra);
  } else if (name == "line") {
    read_line();
  } else if (name == "path") {
    read_path();
  } else if (name == "polyline") {
    read_polygon(false);
  } else if (name == "polygon") {
    read_polygon(true);
  } else if (name == "lmd:pie") {
    read_pie();
  } else if (name == "rect") {
    read_rect();
  } else if (name == "style") {
    read_style(node);
  } else if (name == "solidColor") {
    read_solidColor(node);
  } else if (name == "use") {
    read_use(node);
  } else if (name == "font" || name == "image" || name == "linearGradient" || name == "lmd:barcode" ||
             name == "pattern" || name == "radialGradient" || name == "text" || name == "textArea") {
    runHandler(u16(name.c_str()), node);
  }
}

void CSvgChildNode::runHandler(const std::u16string& name, pugi::xml_node node) {
  auto it = handlers().find(name);
  if (it == handlers().end() || !it->second) {
    lmp::log.debug(kLoc, u"readNode.", u"not drawn: <" + name + u">");
    return;
  }
  it->second(*this, node);
}

void CSvgChildNode::writePath(const TGpPath& path, CSvgAttr& a) {
  CCss& c = *a.css;
  // Comes before the clip branch, so a hidden shape adds nothing to a clip either.
  if (!c.visibility || !c.display) return;
  if (c.isClipSettingMode) {
    if (c.clipPath) c.clipPath->AddPath(path, true);
    return;
  }
  const TRectF bounds = path.GetBounds();
  if (c.fill.status != COLOR_STATUS_NONE) {
    // Filled before it is stroked, so the stroke lies over the fill's edge. A null brush leaves
    // the fill out.
    if (std::unique_ptr<TGpBrush> brush = createBrush(a, bounds)) gra->FillPath(*brush, path);
  }
  if (c.stroke.status != COLOR_STATUS_NONE) {
    if (c.strokeWidth > 0) {
      if (std::unique_ptr<TGpPen> pen = createPen(a, bounds)) gra->DrawPath(*pen, path);
    }
  } else if (lmp::log.isTrace()) {
    lmp::log.trace(kLoc, u"stroke=none");
  }
}

bool CSvgChildNode::writeGlyphs(const std::vector<TGpGlyph>& glyphs, CSvgAttr& a) {
  CCss& c = *a.css;
  // True means there is nothing left to do, so the caller does not fall back to a path for hidden
  // text.
  if (!c.visibility || !c.display) return true;
  if (c.isClipSettingMode || c.fill.status != COLOR_STATUS_SOLID || c.stroke.status != COLOR_STATUS_NONE || !gra)
    return false;
  gra->FillGlyphs(TGpSolidBrush(c.fill.argb()), glyphs);
  return true;
}

std::unique_ptr<TGpBrush> CSvgChildNode::createBrush(CSvgAttr& a, const TRectF& bounds) {
  const RSvgColor& paint = a.css->fill;
  if (paint.status == COLOR_STATUS_SOLID) return std::make_unique<TGpSolidBrush>(paint.argb());
  if (paint.status == COLOR_STATUS_NONE || !paintBrushMaker()) return nullptr;
  return paintBrushMaker()(*this, paint, bounds, a);
}

std::unique_ptr<TGpPen> CSvgChildNode::createPen(CSvgAttr& a, const TRectF& bounds) {
  CCss& c = *a.css;
  std::unique_ptr<TGpPen> pen;
  if (c.stroke.status == COLOR_STATUS_SOLID) {
    pen = std::make_unique<TGpPen>(c.stroke.argb(), 1.0f);
  } else {
    // A gradient or pattern stroke paints with the paint's brush; bounding-box units take the element's box.
    if (c.stroke.status == COLOR_STATUS_NONE || !paintBrushMaker()) return nullptr;
    std::unique_ptr<TGpBrush> brush = paintBrushMaker()(*this, c.stroke, bounds, a);
    if (!brush) return nullptr;
    pen = std::make_unique<TGpPen>(std::shared_ptr<TGpBrush>(std::move(brush)), 1.0f);
  }
  const float width = float(c.strokeWidth);
  pen->SetWidth(width);
  pen->SetMiterLimit(3.0f);
  switch (c.StrokeLinejoin) {
    case LINE_JOIN_MITER: pen->SetLineJoin(LineJoinMiter); break;
    case LINE_JOIN_ROUND: pen->SetLineJoin(LineJoinRound); break;
    case LINE_JOIN_BEVEL: pen->SetLineJoin(LineJoinBevel); break;
  }
  switch (c.strokeLineCap) {
    case LINE_CAP_BUTT: pen->SetLineCap(LineCapFlat, LineCapFlat, DashCapFlat); break;
    case LINE_CAP_ROUND: pen->SetLineCap(LineCapRound, LineCapRound, DashCapRound); break;
    case LINE_CAP_SQUARE: pen->SetLineCap(LineCapSquare, LineCapSquare, DashCapFlat); break;
    case LINE_CAP_TRIANGLE: pen->SetLineCap(LineCapTriangle, LineCapTriangle, DashCapTriangle); break;
  }
  // The list is cut to the slots that exist. A single entry strokes solid, because a pattern is
  // set only from two entries up.
  const int count = std::min<int>(c.StrokeDashArrayCount, CCss::kDashSlots);
  // A list with a negative entry or without any length strokes solid.
  double sum = 0;
  bool negative = false;
  for (int i = 0; i < count; ++i) {
    sum += c.StrokeDashArray[i];
    negative = negative || c.StrokeDashArray[i] < 0;
  }
  if (count > 1 && width > 0 && !negative && sum > 0) {
    std::vector<float> pattern(count);
    for (int i = 0; i < count; ++i) {
      pattern[i] = round1(c.StrokeDashArray[i] / width);
      if (pattern[i] == 0) {
        // A zero-length dash becomes one pen width long; the next gap gives that width back.
        c.StrokeDashArray[i] = width;
        // This edits the context's own list. With width 2, the list 0, 6 becomes 2, 4 and the
        // pattern, in pen widths, 1, 2; making the pen again from the edited list gives the same
        // pattern.
        if (i + 1 < count) c.StrokeDashArray[i + 1] -= width;
        pattern[i] = 1.0f;
      }
    }
    pen->SetDashPattern(pattern);
  }
  return pen;
}

void CSvgChildNode::addFont(std::shared_ptr<CNodeFont> font) {
  if (font) fonts.push_back(std::move(font));
}

CNodeFont* CSvgChildNode::getFont(const std::u16string& family) const {
  auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
  for (const auto& f : fonts) {
    const std::u16string& name = f->getFontFamily();
    if (name.size() != family.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) same = fold(name[i]) == fold(family[i]);
    if (same) return f.get();
  }
  return nullptr;
}

pugi::xml_node CSvgChildNode::getNodeFromID(const std::u16string& id) {
  // References come as #star and ids are stored as star. An unregistered id gives a null node, on
  // which readNode returns.
  const std::u16string name = !id.empty() && id[0] == u'#' ? id.substr(1) : id;
  auto it = defsIndex_.find(name);
  return it == defsIndex_.end() ? pugi::xml_node() : DefsList[it->second].Node;
}

void CSvgChildNode::SetDefsList(const std::u16string& id, pugi::xml_node node) {
  // The index value is the position the entry is about to take, so the list may only grow at its
  // end. For a repeated id the first node stays.
  if (!defsIndex_.emplace(id, DefsList.size()).second) {
    lmp::log.warn(kLoc, u"id is duplicated.", id);
    return;
  }
  DefsList.push_back({id, node});
}

void CSvgChildNode::setColorDefsList(const std::u16string& id, pugi::xml_node node, const RSvgColor& color) {
  if (!colorDefsIndex_.emplace(id, ColorDefsList.size()).second) {
    lmp::log.warn(kLoc, u"id is duplicated.", id);
    return;
  }
  ColorDefsList.push_back({id, node, color});
}

// Copies the whole record over the caller's paint, alpha and borrowed paint-server pointers
// included. An unknown id leaves color as it was.
void CSvgChildNode::read_defs_color(const std::u16string& id, RSvgColor& color) {
  if (auto it = colorDefsIndex_.find(id); it != colorDefsIndex_.end()) {
    const TColorDefs& d = ColorDefsList[it->second];
    const std::string n = d.Node.name();
    if (n == "solidColor" || n == "linearGradient" || n == "radialGradient" || n == "pattern") color = d.color;
    return;
  }
  lmp::log.warn(kLoc, u"not found id.", id);
}

void CSvgChildNode::read_defs(pugi::xml_node node) {
  for (pugi::xml_node child : node.children()) {
    const std::string n = child.name();
    if (n == "linearGradient" || n == "radialGradient" || n == "pattern") runHandler(u16(n.c_str()), child);
    if (pugi::xml_attribute id = child.attribute("id"))
      SetDefsList(u16(id.value()), child);
    else if (pugi::xml_attribute xid = child.attribute("xml:id"))
      SetDefsList(u16(xid.value()), child);
  }
}

void CSvgChildNode::read_clipPath(pugi::xml_node node) {
  const std::u16string id = u16(node.attribute("id").value());
  if (id.empty())
    lmp::log.warn(kLoc, u"<clipPath>", u"id=\"\"");
  else
    SetDefsList(id, node);
}

void CSvgChildNode::read_style(pugi::xml_node node) {
  // Rules reach only elements read after this one, since readNode looks them up as it goes.
  // Comment nodes are passed over.
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) cssStyles.AddStyle(u16(child.value()));
}

void CSvgChildNode::read_solidColor(pugi::xml_node node) {
  const pugi::xml_attribute idAttr = node.attribute("id");
  const std::u16string id = u16((idAttr ? idAttr : node.attribute("xml:id")).value());
  if (!id.empty()) setColorDefsList(id, node, attr->css->solid_color);
}

void CSvgChildNode::read_use(pugi::xml_node node) {
  const std::u16string href = u16(node.attribute("xlink:href").value());
  if (href.empty()) {
    lmp::log.warn(kLoc, u"<use>", u"xlink:href=\"\"");
    return;
  }
  // What the reference draws is drawn again for every use: it counts against the document's bound.
  TInstancing instancing;
  // The target is read into the context of the use element itself, without a new one, so values
  // set there hold wherever the target sets none.
  readNode(getNodeFromID(href));
}

// Shapes: every value below is in tenths of a millimetre, angles in degrees.

void CSvgChildNode::read_circle() {
  const CCss& c = *attr->css;
  if (c.rx < 0 || c.ry < 0) return;  // a negative radius draws nothing
  TGpPath path(FillModeAlternate);
  path.AddEllipse(float(c.cx - c.rx), float(c.cy - c.ry), float(2 * c.rx), float(2 * c.ry));
  writePath(path, *attr);
}

void CSvgChildNode::read_ellipse() { read_circle(); }

void CSvgChildNode::read_line() {
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"> read_line.");
  const CCss& c = *attr->css;
  TGpPath path(FillModeAlternate);
  path.AddLine(float(c.x1), float(c.y1), float(c.x2), float(c.y2));
  writePath(path, *attr);
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"< read_line.");
}

void CSvgChildNode::read_rect() {
  const bool trace = lmp::log.isTrace();
  if (trace) lmp::log.trace(kLoc, u">read_rect.");
  const CCss& c = *attr->css;
  const double x = c.getX(0), y = c.getY(0), w = c.width, h = c.height;
  if (w < 0 || h < 0) {  // a negative size draws nothing
    if (trace) lmp::log.trace(kLoc, u"<read_rect.");
    return;
  }
  double rx = c.rx, ry = c.ry;
  if (rx < 0) rx = 0;
  if (ry < 0) ry = 0;
  if (rx > w / 2) rx = w / 2;
  if (ry > h / 2) ry = h / 2;
  if (rx > 0 && ry <= 0)
    ry = rx;
  else if (ry > 0 && rx <= 0)
    rx = ry;
  if (trace) lmp::log.trace(kLoc, u"read_rect.rx.", lmp::vstr(rx));
  TGpPath path(FillModeAlternate);
  // By now the radii are either both zero or both above it, so testing one is enough.
  if (rx > 0) {
    const float dw = float(2 * rx), dh = float(2 * ry);
    // Corners run clockwise from the top left, each a quarter turn: 180 degrees is the left point
    // of the arc's box, 270 the top.
    path.AddArc(float(x), float(y), dw, dh, 180, 90);
    path.AddArc(float(x + w - 2 * rx), float(y), dw, dh, 270, 90);
    path.AddArc(float(x + w - 2 * rx), float(y + h - 2 * ry), dw, dh, 0, 90);
    path.AddArc(float(x), float(y + h - 2 * ry), dw, dh, 90, 90);
    path.CloseFigure();
  } else {
    path.AddRectangle(float(x), float(y), float(w), float(h));
  }
  if (trace) lmp::log.trace(kLoc, u"read_rect.writePath.");
  writePath(path, *attr);
  if (trace) lmp::log.trace(kLoc, u"<read_rect.");
}

void CSvgChildNode::read_polygon(bool closed) {
  const CCss& c = *attr->css;
  if (c.points.empty()) return;
  std::vector<TPointF> pts = c.points;
  if (c.isPolar) {
    for (TPointF& p : pts) {
      // X is the radius and Y the angle, clockwise from the top: radius 10 at 0 degrees lies 10
      // above the centre, at 90 degrees 10 to its right.
      const double r = p.X, a = double(p.Y) * std::numbers::pi / 180.0;
      p = {float(c.cx + r * std::sin(a)), float(c.cy - r * std::cos(a))};
    }
  }
  TGpPath path(FillModeAlternate);
  if (closed)
    path.AddPolygon(pts);
  else
    path.AddLines(pts);
  writePath(path, *attr);
}

void CSvgChildNode::read_path() {
  // Winding, unlike the other shapes: where parts of a path that run the same way overlap, the
  // overlap stays filled.
  TGpPath path(FillModeWinding);
  pathUtils.makePath(attr->css->PathData, path);
  writePath(path, *attr);
}

void CSvgChildNode::read_pie() {
  const CCss& c = *attr->css;
  double rx = c.rx, ry = c.ry;
  if (rx != 0 && ry == 0) ry = rx;
  if (ry != 0 && rx == 0) rx = ry;
  // The middle of the slice, turned so that 0 degrees points up. A start of 0 and a sweep of 90
  // give 45 - 90 = -45 degrees, up and to the right.
  const double beta = (double(float(c.sweepAngle / 2 + c.startAngle)) - 90.0) * std::numbers::pi / 180.0;
  // Moves the slice outwards along its middle by a fraction of the radius: distance 0.1, radius
  // 100 and -45 degrees give 7.1 to the right and 7.1 up.
  const double dx = round1(std::cos(beta) * (c.distance * rx));
  const double dy = round1(std::sin(beta) * (c.distance * ry));
  const float left = round1(c.cx - rx + dx), top = round1(c.cy - ry + dy);
  TGpPath path(FillModeAlternate);
  path.AddPie(left, top, float(2 * rx), float(2 * ry), float(c.startAngle - 90), float(c.sweepAngle));
  writePath(path, *attr);
}
