/*
 * Draws one page of the model into a cairo recording and replays it at other sizes.
 * CLmMetafile::changePage picks the page and its paper size, makes the recording and lets a
 * CPageNode draw into it; play and writePng then use the finished recording. CPageNode first
 * resolves includes, then draws backgrounds and, last, the svg elements, which writeSvg maps onto
 * the paper. A background is itself a CLmMetafile played into the page, so this path can enter
 * itself again, and a depth count shared within the thread limits how far.
 */
#include "printprog/model/uLmMetafile.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/gdi/device_colour.h"
#include "platform/text/text.h"
#include "printprog/model/uNode.h"
#include "printprog/render/uBarcodeAttr.h"
#include "printprog/render/uBarcodeCanvas.h"
#include "printprog/render/uCommaText.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/render/uSvgText.h"
#include "printprog/render/uSvgChildNode.h"
#include "printprog/render/uSvgGradient.h"
#include "printprog/render/uSvgImage.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {

const char16_t* const kMetaLoc = u"CLmMetafile";
const char16_t* const kPageLoc = u"CPageNode";

std::u16string u16(const char* s) { return plat::Utf8ToUtf16(s); }
std::u16string attrText(pugi::xml_node n, const char* name) { return u16(n.attribute(name).value()); }

std::u16string joined(std::initializer_list<double> values, const char16_t* sep = u"/") {
  std::u16string s;
  for (double v : values) {
    if (!s.empty()) s += sep;
    s += vstr(v);
  }
  return s;
}

// Counts the backgrounds being drawn inside one another on this thread. It lives outside the page
// objects, since a nested page is drawn by a CPageNode of its own.
thread_local int backgroundDepth = 0;

}  // namespace

CLmMetafile::CLmMetafile(CLmdNode& model, int pageNo, bool hidden, TDrawnFor drawnFor)
    : lmd(model), for_(drawnFor) {
  log.start(kMetaLoc, u"lmMeta.create.", hidden ? u"true" : u"false");
  try {
    changePage(pageNo, hidden);
  } catch (...) {
    // When a constructor throws, the destructor does not run, so the log section is closed here;
    // changePage has by then freed its own recording.
    log.fin(kMetaLoc, u"lmMeta.create.");
    throw;
  }
  log.fin(kMetaLoc, u"lmMeta.create.");
}

CLmMetafile::~CLmMetafile() { release(); }

void CLmMetafile::release() {
  if (fMeta) cairo_surface_destroy(fMeta);
  fMeta = nullptr;
}

void CLmMetafile::changePage(int pageNo, bool hidden) {
  log.trace(kMetaLoc, u"> changePage.", vstr(pageNo) + u"/" + (hidden ? u"true" : u"false"));
  // The old recording goes first: if the new page fails, fMeta stays null, play draws nothing and
  // writePng returns false.
  release();
  pugi::xml_node page = hidden ? lmd.getHiddenPageXml(pageNo) : lmd.getPageXml(pageNo);
  const std::u16string paperType = attrText(page, "paper-type"), w = attrText(page, "width"),
                       h = attrText(page, "height");
  log.trace(kMetaLoc, u"|changePage.", paperType + u"/" + w + u"/" + h);
  const SIZE size = lmd.session.paperType.getPaperSize(paperType, w, h);
  width_ = size.cx;
  height_ = size.cy;

  log.start(kMetaLoc, u"createMeta.", joined({width_, height_}));
  const cairo_rectangle_t frame{0, 0, width_, height_};
  log.debug(kMetaLoc, u"|createMeta.", joined({0, 0, width_, height_}));
  cairo_surface_t* meta = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &frame);
  plat::gdi::MarkGrey(meta, for_.grey);
  if (for_.sheet) {
    // A sheet starts with its white paper. The PDF writer then keeps what the page covers as that one rectangle:
    // over nothing, it keeps a region of every shape's box, whose upkeep grows with the shapes drawn.
    cairo_t* paper = cairo_create(meta);
    cairo_rectangle(paper, 0, 0, width_, height_);
    cairo_set_source_rgb(paper, 1, 1, 1);
    cairo_fill(paper);
    cairo_destroy(paper);
  }
  log.fin(kMetaLoc, u"createMeta.");
  pageNo_ = pageNo;
  notDrawn_.clear();
  drawing_ = 0;
  stops_ = 0;
  try {
    // A page drawn inside another (a background) counts as that page's.
    std::optional<TPageRendering> rendering;
    // Hidden pages are counted under a negative number, so hidden page 2, as -2, stays apart from
    // visible page 2.
    if (!TPageRendering::current()) rendering.emplace(lmd.renderTally, hidden ? -pageNo : pageNo);
    TNotDrawnSymbols notDrawn;
    // node ends with this block, which closes its cairo context before the recording is handed on
    // or, after a throw, destroyed.
    CPageNode node(lmd, meta, width_, height_);
    node.readPage(page);
    notDrawn_ = std::move(notDrawn.list);
    if (rendering) {
      rendering->ok();
      drawing_ = rendering->counts().drawing;
      stops_ = rendering->counts().stops;
    }
  } catch (...) {
    cairo_surface_destroy(meta);
    throw;
  }
  // The member takes the recording once the page is complete, so a half-drawn one is not played.
  fMeta = meta;
  log.trace(kMetaLoc, u"< changePage.");
}

namespace {

// The power of two at or above scale s (0 < s < 1).
double powerOfTwoAbove(double s) {
  // For 0.3, p goes from 1 to 0.5 and stops, as 0.25 is less than 0.3; for 0.25 it stops at 0.25
  // itself.
  double p = 1;
  while (p / 2 >= s) p /= 2;
  return p;
}

bool isPowerOfTwo(double s) { return s == powerOfTwoAbove(s); }

}  // namespace

void CLmMetafile::play(cairo_t* cr, double x, double y, double w, double h) const {
  if (!fMeta || !(width_ > 0) || !(height_ > 0) || w == 0 || h == 0) return;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / width_, h / height_);
  // Cairo's image backend draws a recording scaled down by other than a power of two about 1 % too small. On
  // an image the page is drawn at the power-of-two scale above, and that picture scaled down the rest.
  cairo_matrix_t m;
  // The matrix includes the caller's own scale, so sx and sy are final pixels per page unit.
  cairo_get_matrix(cr, &m);
  const double sx = std::fabs(m.xx), sy = std::fabs(m.yy);
  const bool shrunk = (sx < 1 && !isPowerOfTwo(sx)) || (sy < 1 && !isPowerOfTwo(sy));
  cairo_surface_t* picture = nullptr;
  if (cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE && m.xy == 0 && m.yx == 0 &&
      shrunk && std::isfinite(sx) && std::isfinite(sy)) {
    // At a scale of 0.3 a page 2100 wide is drawn 1050 pixels wide, at 0.5. Rounding up keeps a
    // partly covered last pixel.
    const double px = sx < 1 ? powerOfTwoAbove(sx) : sx, py = sy < 1 ? powerOfTwoAbove(sy) : sy;
    const int pw = int(std::ceil(width_ * px)), ph = int(std::ceil(height_ * py));
    picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
      cairo_t* pc = cairo_create(picture);
      cairo_scale(pc, px, py);
      cairo_set_source_surface(pc, fMeta, 0, 0);
      cairo_paint(pc);
      cairo_destroy(pc);
      // One unit of cr becomes one picture pixel: with 0.3 and 0.5 the picture is shrunk by 0.6.
      cairo_scale(cr, 1 / px, 1 / py);
      cairo_set_source_surface(cr, picture, 0, 0);
      cairo_rectangle(cr, 0, 0, pw, ph);
    } else {
      // A picture that cannot be made, for instance because it is too large, is given up and the
      // recording is drawn straight.
      cairo_surface_destroy(picture);
      picture = nullptr;
    }
  }
  if (!picture) cairo_set_source_surface(cr, fMeta, 0, 0);
  if (!picture && cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE) {
    // A paint of the page's own bounds: a PDF gets no clip around it.
    cairo_paint(cr);
  } else {
    if (!picture) cairo_rectangle(cr, 0, 0, width_, height_);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (picture) cairo_surface_destroy(picture);
}

bool CLmMetafile::writePng(const std::filesystem::path& file, double pixelsPerUnit) const {
  if (!fMeta) return false;
  // Even a tiny scale gives one pixel a side, since an image with a zero side would hold nothing.
  // play then stretches the page to the rounded size: a width of 2100 at 0.1 is 210 pixels.
  const int pw = std::max(1, int(std::lround(width_ * pixelsPerUnit)));
  const int ph = std::max(1, int(std::lround(height_ * pixelsPerUnit)));
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
  cairo_t* cr = cairo_create(img);
  cairo_set_source_rgb(cr, 1, 1, 1);
  // The recording may be transparent where nothing was drawn, and RGB24 has no alpha, so white
  // goes beneath.
  cairo_paint(cr);
  play(cr, 0, 0, pw, ph);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(img, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(img);
  return ok;
}

CPageNode::CPageNode(CLmdNode& model, cairo_surface_t* meta, double width, double height)
    : pageGra(nullptr), pageMeta(meta), pageWidth(float(width)), pageHeight(float(height)), lmd(model) {
  log.trace(kPageLoc, u"> create.");
  log.info(kPageLoc, u"meta", joined({0, 0, width, height}));
  // The context holds its own reference to meta; the surface itself stays the caller's to destroy.
  pageGra = cairo_create(meta);
  log.trace(kPageLoc, u"< create.");
}

CPageNode::~CPageNode() { cairo_destroy(pageGra); }

void CPageNode::readPage(pugi::xml_node page) {
  log.trace(kPageLoc, u"> readPage.");
  readPageNode(page);
  log.trace(kPageLoc, u"< readPage.");
}

void CPageNode::readPageNode(pugi::xml_node page) {
  log.trace(kPageLoc, u"> readPageNode.");
  pageNode = page;
  if (std::string(page.name()) == "svg") {
    readSvgNode(page);
    return;
  }
  // The list is taken beforehand because readIncludeNode replaces nodes in the page. The later
  // loop reads the children afresh, so what was included takes part.
  std::vector<pugi::xml_node> children;
  for (pugi::xml_node c : page.children()) children.push_back(c);
  for (pugi::xml_node c : children)
    if (std::string(c.name()) == "include") readIncludeNode(c);

  // Drawing the svg elements waits until the other children are read: a query applies even when it
  // follows the svg, and backgrounds lie beneath.
  std::vector<pugi::xml_node> svgs;
  for (pugi::xml_node c : page.children()) {
    const std::string name = c.name();
    log.trace(kPageLoc, u"name", nodeName(c));
    if (name == "svg") {
      if (int(svgs.size()) >= kMaxSvg) throw std::out_of_range("more than 101 svg elements on a page");
      svgs.push_back(c);
    } else if (name == "barcode") {
      log.trace(kPageLoc, u"> barcode.");
      CBarcodeAttr barcode(c);  // read only: a page-level barcode draws nothing
      log.trace(kPageLoc, u"< barcode.");
    } else if (name == "background") {
      readBackgroundNode(c);
    } else if (name == "query") {
      pageQuery = std::make_unique<CQueryNode>(c);
    }
  }
  for (pugi::xml_node s : svgs) readSvgNode(s);
  log.trace(kPageLoc, u"< readPageNode.");
}

void CPageNode::readIncludeNode(pugi::xml_node include) {
  log.trace(kPageLoc, u"> readIncludeNode.");
  pugi::xml_attribute file = include.attribute("file");
  if (!file) {
    log.error(kPageLoc, u"<include> must have \"file\" attribute.");
    return;
  }
  const std::u16string ref = u16(file.value());
  log.trace(kPageLoc, u"| readIncludeNode.", ref);
  const std::u16string path = lmd.session.browser.downloadFileFromBrowser(ref);
  log.trace(kPageLoc, u"file", path);
  if (path.empty()) return;
  const std::filesystem::path fsPath(plat::Utf16ToUtf8(path));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fsPath, ec)) {
    log.trace(kPageLoc, u"<readIncludeNode not FileExists: ", path);
    return;
  }
  const bool loaded = includeDoc.LoadFromFile(fsPath);
  if (loaded) TPageRendering::included(includeDoc.bytes());
  if (!loaded) log.error(kPageLoc, u"include:" + path, includeDoc.parseError());
  // A fetched copy is deleted whether or not it parsed; includeDoc already holds what is needed.
  if (isFromWeb) std::filesystem::remove(fsPath, ec);
  if (!loaded) return;
  pugi::xml_node root = includeDoc.document.document_element();
  pugi::xml_node parent = include.parent();
  if (root && parent) {
    // The copy goes in while the include still marks the place, and it belongs to the page's
    // document, so includeDoc is free for the next include.
    parent.insert_copy_before(root, include);
    parent.remove_child(include);
  }
  log.trace(kPageLoc, u"< readIncludeNode.");
}

void CPageNode::readBackgroundNode(pugi::xml_node background) {
  log.trace(kPageLoc, u"> backgroundNode.");
  // The destructor lowers the count on the early return and on a throw as well. Without the limit,
  // a background naming its own page would recurse until the stack ran out.
  struct Depth {
    Depth() { ++backgroundDepth; }
    ~Depth() { --backgroundDepth; }
  } depth;
  if (backgroundDepth > CLmMetafile::kMaxBackgroundDepth) {
    log.error(kPageLoc, u"backgroundNode.", u"backgrounds nested too deep: " + attrText(background, "id"));
    return;
  }
  if (!(std::string(background.attribute("viewOnly").value()) == "true" && lmd.session.isPrinting)) {
    const std::u16string id = attrText(background, "id");
    auto draw = [&](int n, bool hidden) {
      // The page is drawn again for every background that names it, from a recording of its own.
      TPageRendering::instance();
      TPageRendering::drawn(kBackgroundDrawing);
      TInstancing instancing;
      // No white paper is asked for, since it would cover what the page has drawn so far; grey
      // follows the page's own recording.
      CLmMetafile bg(lmd, n, hidden, {false, plat::gdi::PrintsGrey(pageMeta)});
      bg.play(pageGra, 0, 0, bg.width(), bg.height());
    };
    // A hidden page with this id is preferred, and a page number of 0 means none was found.
    if (const int n = lmd.findPage(id, true))
      draw(n, true);
    else if (const int v = lmd.findPage(id, false))
      draw(v, false);
  }
  log.trace(kPageLoc, u"< backgroundNode.");
}

void CPageNode::readSvgNode(pugi::xml_node svg) {
  log.trace(kPageLoc, u"> readSvgNode.");
  registerBarcodeElement();
  registerPaintServers();
  registerImageElement();
  registerTextElements(lmd.session.isInkscape);
  TImageBrowserScope images(lmd.b, &lmd.session.browser);
  CSvgChildNode renderer(lmd.b);
  if (pageQuery) {
    // The pointer outlasts the renderer, as pageQuery belongs to the page. Several svg elements
    // share it, so an entry spent in one is gone for the next.
    CQueryNode* q = pageQuery.get();
    renderer.query = [q](pugi::xml_node n) { q->queryText(n); };
  }
  if (!std::string(svg.attribute("inkscape:version").value()).empty()) renderer.setSvgEditor(SVG_EDITOR_INKSCAPE);
  const std::u16string overflow = attrText(svg, "overflow");
  log.info(kPageLoc, u"overflow", overflow);
  writeSvg(svg, renderer, overflow == u"visible");
}

void CPageNode::writeSvg(pugi::xml_node svg, CSvgChildNode& renderer, bool overflow) {
  // The unclipped placement runs the fitted one's steps, under its captions.
  const char16_t* name = u"writeSvg_notOverflow.";
  log.trace(kPageLoc, std::u16string(u"> ") + name);
  CCss& css = *renderer.current().css;
  const std::u16string xs = attrText(svg, "x"), ys = attrText(svg, "y"), ws = attrText(svg, "width"),
                       hs = attrText(svg, "height");
  log.info(kPageLoc, u"xywh", xs + u"/" + ys + u"/" + ws + u"/" + hs);
  log.info(kPageLoc, u"p", joined({pageWidth, pageHeight}));
  const float X = css.toMMM(xs), Y = css.toMMM(ys);
  float W = css.toMMM(ws), H = css.toMMM(hs);
  // A size that comes out as 0 means the full page.
  if (W == 0) W = pageWidth;
  if (H == 0) H = pageHeight;
  css.fullWidth = std::fabs(W - X);
  css.fullHeight = std::fabs(H - Y);
  log.info(kPageLoc, u"pw", joined({W, H}));

  const std::u16string viewBox = attrText(svg, "viewBox");
  log.info(kPageLoc, u"viewBox", viewBox);
  float VX = 0, VY = 0, VW = pageWidth, VH = pageHeight;
  const std::vector<std::u16string> items = splitCommaText(viewBox);
  // A viewBox counts if it has four parts; otherwise the page is the frame. Negative sizes lose
  // their sign, and the negated test sends NaN to the page size as well as 0.
  if (items.size() == 4) {
    VX = css.toMMM(items[0]);
    VY = css.toMMM(items[1]);
    VW = std::fabs(css.toMMM(items[2]));
    if (!(VW > 0)) VW = pageWidth;
    VH = std::fabs(css.toMMM(items[3]));
    if (!(VH > 0)) VH = pageHeight;
  }
  float wr = 1, hr = 1;
  const EnumPaperFit fit = lmd.attr ? lmd.attr->paperFit : PAPER_FIT_NONE;
  // With VW 1000, VH 1400, W 500 and H 700, the width fit has r = 2: the target grows to 1000 by
  // 1400, the frame shrinks to 500 by 700, and the drawing is scaled by 2. PAPER_FIT_BOTH takes a
  // ratio per axis, so shapes may be stretched.
  switch (fit) {
    case PAPER_FIT_WIDTH: {
      log.trace(kPageLoc, u"|wsno.", u"PAPER_FIT_WIDTH");
      const float r = VW / W;
      wr = hr = r;
      H = H * r;
      log.trace(kPageLoc, u"si", vstr(double(r)));
      W = VW;
      break;
    }
    case PAPER_FIT_HEIGHT: {
      log.trace(kPageLoc, u"|wsno.", u"PAPER_FIT_HEIGHT");
      const float r = VH / H;
      wr = hr = r;
      W = W * r;
      log.trace(kPageLoc, u"si", vstr(double(r)));
      H = VH;
      break;
    }
    case PAPER_FIT_BOTH:
      log.trace(kPageLoc, u"|wsno.", u"PAPER_FIT_BOTH");
      wr = VW / W;
      hr = VH / H;
      W = VW;
      H = VH;
      break;
    case PAPER_FIT_NONE:
      break;
  }
  log.trace(kPageLoc, u"|wsno.10.");
  float fx = VX, fy = VY, fw = VW / wr, fh = VH / hr;
  log.debug(kPageLoc, std::u16string(u"|") + name + u"mt.", joined({fx, fy, fw, fh}));
  css.fullWidth = fw;
  css.fullHeight = fh;
  float dx = X, dy = Y, dw = W, dh = H;
  if (overflow) {
    // The frame grows so that drawing outside the element's box stays on the paper.
    fx -= X / 1.32f;
    fy -= Y / 1.32f;
    fw += (pageWidth - W) / 1.32f;
    fh += (pageHeight - H) / 1.32f;
    dx = 0;
    dy = 0;
    dw = pageWidth;
    dh = pageHeight;
  }
  // The negated tests let NaN fail too. A zero or infinite scale would put the cairo context into
  // an error state that lasts, and later drawing on the page would be lost. A negative target size
  // passes and mirrors the drawing.
  if (!(fw > 0) || !(fh > 0) || !std::isfinite(fw) || !std::isfinite(fh) || !(std::fabs(dw) > 0) ||
      !(std::fabs(dh) > 0) || !std::isfinite(dw) || !std::isfinite(dh)) {
    log.error(kPageLoc, name, u"empty frame: " + joined({fx, fy, fw, fh}));
    return;
  }
  // The drawing goes straight onto the page through the frame's mapping, clipped to the frame.
  log.info(kPageLoc, u"ratio", vstr(double(wr)));
  cairo_save(pageGra);
  // Read from the last transform up: the frame's corner moves to 0, is scaled to the target size
  // and then moved to dx, dy, so fx + fw lands on dx + dw.
  cairo_translate(pageGra, dx, dy);
  cairo_scale(pageGra, dw / fw, dh / fh);
  cairo_translate(pageGra, -fx, -fy);
  cairo_rectangle(pageGra, fx, fy, fw, fh);
  cairo_clip(pageGra);
  try {
    TGpGraphics g(pageGra);
    renderer.readNodes(svg, g);
  } catch (...) {
    // Save and restore must balance, so the page's mapping and clip are put back before the error
    // travels on.
    cairo_restore(pageGra);
    throw;
  }
  cairo_restore(pageGra);
  log.info(kPageLoc, u"pageSize", joined({pageWidth, pageHeight}));
  log.info(kPageLoc, u"GSize", joined({fw, fh}));
  if (overflow) return;
  log.trace(kPageLoc, std::u16string(u"| ") + name, joined({X, Y, W, H}, u","));
  log.trace(kPageLoc, std::u16string(u"< ") + name);
}

}  // namespace lmp
