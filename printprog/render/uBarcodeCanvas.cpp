#include "printprog/render/uBarcodeCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "platform/text/text.h"
#include "printprog/render/uBarImage.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/render/uSvgChildNode.h"
#include "printprog/render/uZXingQRCode.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace {

TBarTypes barType(EnumBarcodeType t) {
  switch (t) {
    case BARCODE_UPC: return cbarUPC;
    case BARCODE_CODE39: return cbarCODE39;
    case BARCODE_NW7: return cbarNW7;
    case BARCODE_ITF: return cbarITF;
    case BARCODE_CTF: return cbarCTF;
    case BARCODE_IATA: return cbarIATA;
    case BARCODE_MATRIX: return cbarMATRIX;
    case BARCODE_NEC: return cbarNEC;
    case BARCODE_CUSTOMER: return cbarCUSTOMER;
    case BARCODE_CODE128: return cbarCODE128;
    case BARCODE_CODE93: return cbarCODE93;
    default: return cbarJAN;
  }
}

bool isQR(EnumBarcodeType t) {
  return t == BARCODE_QR_UTF8 || t == BARCODE_QR_UTF8_BOM || t == BARCODE_QR_SHIFTJIS;
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

TNotDrawnSymbols* collector = nullptr;

// The element's id, else its place: the names from the root with their positions among siblings of that name.
std::u16string elementPlace(pugi::xml_node node) {
  if (const char* id = node.attribute("id").value(); *id) return plat::Utf8ToUtf16(id);
  std::string place;
  for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent()) {
    int position = 1;
    for (pugi::xml_node s = n.previous_sibling(n.name()); s; s = s.previous_sibling(n.name())) ++position;
    place = std::string("/").append(n.name()).append("[").append(std::to_string(position)).append("]").append(place);
  }
  return plat::Utf8ToUtf16(place);
}

// Whether the element or its inline style names the property at all.
bool names(pugi::xml_node node, const char* property) {
  if (node.attribute(property)) return true;
  const std::string style = node.attribute("style").value();
  for (size_t at = style.find(property); at != std::string::npos; at = style.find(property, at + 1)) {
    const bool starts = at == 0 || style[at - 1] == ';' || style[at - 1] == ' ';
    const size_t colon = style.find_first_not_of(" ", at + std::strlen(property));
    if (starts && colon != std::string::npos && style[colon] == ':') return true;
  }
  return false;
}

}  // namespace

TNotDrawnSymbols::TNotDrawnSymbols() : outer_(collector) { collector = this; }
TNotDrawnSymbols::~TNotDrawnSymbols() { collector = outer_; }
void TNotDrawnSymbols::add(TNotDrawnSymbol symbol) {
  if (collector) collector->list.push_back(std::move(symbol));
}

std::u16string BarcodeBoxProblem(pugi::xml_node node, const CSvgAttr& attr) {
  const CCss& c = *attr.css;
  const struct {
    const char* name;
    const char16_t* text;
    double value;
  } sides[] = {{"width", u"width", c.width}, {"height", u"height", c.height}};
  for (const auto& side : sides) {
    if (side.value == 0 && !names(node, side.name)) return u"the element has no " + std::u16string(side.text);
    if (side.value == 0) return u"the " + std::u16string(side.text) + u" is 0";
    if (side.value < 0) return u"the " + std::u16string(side.text) + u" is negative";
    if (!std::isfinite(side.value)) return u"the " + std::u16string(side.text) + u" is not a usable number";
  }
  return {};
}

std::u16string BarcodeTypeName(EnumBarcodeType t) {
  switch (t) {
    case BARCODE_JAN: return u"JAN";
    case BARCODE_CODE39: return u"CODE39";
    case BARCODE_CODE93: return u"CODE93";
    case BARCODE_CODE128: return u"CODE128";
    case BARCODE_CTF: return u"CTF";
    case BARCODE_CUSTOMER: return u"CUSTOMER";
    case BARCODE_IATA: return u"IATA";
    case BARCODE_ITF: return u"ITF";
    case BARCODE_NEC: return u"NEC";
    case BARCODE_NW7: return u"NW7";
    case BARCODE_MATRIX: return u"MATRIX";
    case BARCODE_UPC: return u"UPC";
    case BARCODE_QR_UTF8: return u"QR_UTF8";
    case BARCODE_QR_UTF8_BOM: return u"QR_UTF8_BOM";
    case BARCODE_QR_SHIFTJIS: return u"QR_SHIFTJIS";
  }
  return u"JAN";
}

std::u16string BarcodeDataProblem(const CBarcodeAttr& barcode) {
  const std::u16string& d = barcode.data;
  const EnumBarcodeType t = barcode.barcodeType;
  if (d.empty()) return u"no data";
  if (isQR(t)) return u"the data does not fit in a QR code";
  const bool numeric = t == BARCODE_JAN || t == BARCODE_UPC || t == BARCODE_ITF || t == BARCODE_CTF ||
                       t == BARCODE_IATA || t == BARCODE_MATRIX || t == BARCODE_NEC;
  if (numeric) {
    const auto bad = std::find_if(d.begin(), d.end(), [](char16_t c) { return !isDigit(c); });
    if (bad != d.end()) return u"only digits are allowed, not \"" + std::u16string(1, *bad) + u"\"";
  }
  if (t == BARCODE_JAN) {
    if (d.size() == 13 || d.size() == 8) return u"the data already ends with its check digit (give 12 or 7 digits)";
    return u"JAN data has 12 or 7 digits";
  }
  if (t == BARCODE_UPC) {
    if (d.size() == 12 || d.size() == 8) return u"the data already ends with its check digit (give 11 or 7 digits)";
    if (d.size() == 7) return u"the UPC-E number has no UPC-A form";
    return u"UPC data has 11 or 7 digits";
  }
  if (t == BARCODE_CODE128) {
    if (barcode.startCode == u"C") {
      const size_t command = d.find_first_of(u"<[");
      const std::u16string_view digits = std::u16string_view(d).substr(0, command);
      if (std::any_of(digits.begin(), digits.end(), [](char16_t c) { return !isDigit(c); }))
        return u"start code C takes digits only";
      return u"start code C takes digits in pairs";
    }
    if (barcode.startCode != u"B" &&
        std::any_of(d.begin(), d.end(), [](char16_t c) { return (c >= u'a' && c <= u'z') || c >= 0x80; }))
      return u"start code A takes no lower-case letters (use start code B)";
  }
  return u"the data is not valid for " + BarcodeTypeName(t);
}

int BarcodeElementRatio(double element) {
  if (!(element >= 2.0 && element <= 3.0)) return 20;
  // The small allowance keeps decimal values such as 2.3 from falling to the tenth below.
  return std::min(30, int(std::floor(element * 10 + 1e-9)));
}

void PlaceBarcodeImage(TGpGraphics& g, cairo_surface_t* image, CSvgAttr& attr, double rotate) {
  if (!image) return;
  const CCss& c = *attr.css;
  const double x = c.getX(0), y = c.getY(0), w = c.width, h = c.height;
  cairo_rectangle_t frame{};
  if (!cairo_recording_surface_get_extents(image, &frame)) return;
  const double iw = frame.width, ih = frame.height;
  // A rectangle without area (or not finite) would leave the context unusable.
  if (iw <= 0 || ih <= 0 || !(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h) || !std::isfinite(x) ||
      !std::isfinite(y))
    return;
  const TGpMatrix saved = g.GetTransform();
  TGpMatrix m = saved;
  m.Translate(float(x), float(y));
  m.Rotate(float(rotate));
  m.Translate(float(-x), float(-y));
  g.SetTransform(m);
  cairo_t* cr = g.cairo();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / iw, h / ih);
  TPageRendering::drawn(1);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(image);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, iw, ih);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  g.SetTransform(saved);
}

bool BarcodeMain(TGpGraphics& g, const CBarcodeAttr& barcode, CSvgAttr& attr) {
  lmp::log.start(u"BarcodeMain");
  TBarImage img;
  img.SetBarType(barType(barcode.barcodeType));

  char16_t start = u'A', stop = u'A';
  if (barcode.startCode == u"B" || barcode.startCode == u"C" || barcode.startCode == u"D") start = barcode.startCode[0];
  if (barcode.stopCode == u"B" || barcode.stopCode == u"C" || barcode.stopCode == u"D" || barcode.stopCode == u"A")
    stop = barcode.stopCode[0];

  std::u16string data = barcode.data;
  if (barcode.barcodeType == BARCODE_CODE128 && barcode.startCode == u"C") {
    for (char16_t& ch : data) {
      if (ch == u'[') ch = u'<';
      else if (ch == u']') ch = u'>';
    }
    if (data.size() % 2 == 1 && data.find(u'<') == std::u16string::npos) data += u'0';
  }
  lmp::log.debug(u"BarcodeMain", u"BarcodeMain. StartChar", std::u16string(1, start) + u"/" + barcode.startCode);
  img.SetStartChar(start);
  img.SetStopChar(stop);

  img.SetElementRatio(BarcodeElementRatio(barcode.element));
  img.SetCD(barcode.cd);
  img.SetCode(data);

  if (img.Painted()) PlaceBarcodeImage(g, img.Picture(), attr, barcode.rotate);
  lmp::log.fin(u"BarcodeMain.");
  return img.Painted();
}

bool BarcodeMainQR(TGpGraphics& g, const CBarcodeAttr& barcode, CSvgAttr& attr) {
  lmp::log.start(u"BarcodeMainQR.", barcode.data);
  TZXingQRCode qr;
  switch (barcode.barcodeType) {
    case BARCODE_QR_UTF8_BOM: qr.SetEncoding(qrUTF8BOM); break;
    case BARCODE_QR_SHIFTJIS: qr.SetEncoding(qrShiftJIS); break;
    default: qr.SetEncoding(qrUTF8NoBOM); break;
  }
  qr.SetData(barcode.data);
  qr.SetQuietZone(barcode.quietZone);

  const int rows = qr.Rows(), cols = qr.Columns();
  lmp::log.debug(u"BarcodeMainQR", u"BarcodeMainQR.Size:", lmp::vstr(rows) + u"/" + lmp::vstr(cols));
  if (rows > 0 && cols > 0) {
    // One unit per module, quiet zone included: white ground, each run of dark modules in a row one rectangle.
    const cairo_rectangle_t frame{0, 0, double(cols), double(rows)};
    SurfacePtr picture(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &frame));
    cairo_t* cr = cairo_create(picture.get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int r = 0; r < rows; ++r) {
      for (int col = 0; col < cols;) {
        if (!qr.IsBlack(r, col)) {
          ++col;
          continue;
        }
        const int from = col;
        while (col < cols && qr.IsBlack(r, col)) ++col;
        cairo_rectangle(cr, from, r, col - from, 1);
      }
    }
    cairo_fill(cr);
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    if (ok) PlaceBarcodeImage(g, picture.get(), attr, barcode.rotate);
  }
  lmp::log.fin(u"BarcodeMainQR.");
  return rows > 0 && cols > 0;
}

// The share of the symbol's box (rotated as it is drawn) that lies on the page; 1 when the page has no frame.
double BarcodeOnPage(TGpGraphics& g, CSvgAttr& attr, double rotate) {
  const CCss& c = *attr.css;
  const double x = c.getX(0), y = c.getY(0), w = c.width, h = c.height;
  cairo_rectangle_t page{};
  if (!cairo_recording_surface_get_extents(cairo_get_target(g.cairo()), &page) || !(w > 0) || !(h > 0)) return 1;
  const TGpMatrix saved = g.GetTransform();
  TGpMatrix m = saved;
  m.Translate(float(x), float(y));
  m.Rotate(float(rotate));
  m.Translate(float(-x), float(-y));
  g.SetTransform(m);
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const auto& [px, py] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
    double dx = px, dy = py;
    cairo_user_to_device(g.cairo(), &dx, &dy);
    left = std::min(left, dx), right = std::max(right, dx), top = std::min(top, dy), bottom = std::max(bottom, dy);
  }
  g.SetTransform(saved);
  const double area = (right - left) * (bottom - top);
  if (!(area > 0) || !std::isfinite(area)) return 1;
  const double iw = std::min(right, page.x + page.width) - std::max(left, page.x);
  const double ih = std::min(bottom, page.y + page.height) - std::max(top, page.y);
  return iw > 0 && ih > 0 ? iw * ih / area : 0;
}

void WriteBarcode(TGpGraphics& g, pugi::xml_node node, const CBarcodeAttr& barcode, CSvgAttr& attr) {
  lmp::log.start(u"barCanv", u"writeBarcode.");
  if (lmp::log.isTrace()) {
    const CCss& c = *attr.css;
    lmp::log.trace(u"barCanv", u"writeBarcode.", lmp::vstr(c.getX(0)) + u"," + lmp::vstr(c.getY(0)) + u"," +
                                                     lmp::vstr(c.width) + u"," + lmp::vstr(c.height));
  }
  const std::u16string id = plat::Utf8ToUtf16(node.attribute("id").value());
  const std::u16string type = BarcodeTypeName(barcode.barcodeType);
  const std::u16string what = u"barcode" + (id.empty() ? std::u16string() : u" \"" + id + u"\"") + u" (" + type +
                              u" \"" + barcode.data + u"\") not drawn:";
  // Logged as a warning and kept for the job's manifest.
  auto notDrawn = [&](const std::u16string& reason) {
    lmp::log.notice(u"barcode", what, reason);
    TNotDrawnSymbols::add({elementPlace(node), type, barcode.data, reason});
  };
  if (barcode.data.size() > kMaxBarcodeData)
    throw ERenderBound("the barcode " + plat::Utf16ToUtf8(elementPlace(node)) + " has " +
                       std::to_string(barcode.data.size()) + " characters of data, more than " +
                       std::to_string(kMaxBarcodeData));
  // A box without area still goes through the symbol's routine, which then draws nothing.
  const std::u16string box = BarcodeBoxProblem(node, attr);
  bool drawn = false;
  try {
    drawn = isQR(barcode.barcodeType) ? BarcodeMainQR(g, barcode, attr) : BarcodeMain(g, barcode, attr);
  } catch (const EBarcodeError& e) {
    notDrawn(plat::Utf8ToUtf16(e.what()));
    throw;
  }
  if (!box.empty()) {
    notDrawn(box);
  } else if (!drawn) {
    notDrawn(BarcodeDataProblem(barcode));
  } else if (const double share = BarcodeOnPage(g, attr, barcode.rotate); share < 0.5) {
    // Drawn, but what lies on the page is too little to be read.
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2g %%", share * 100);
    notDrawn(u"it lies mostly off the page: " + plat::Utf8ToUtf16(percent) + u" of it is on the page");
  }
  lmp::log.fin(u"BarCanv", u"writeBarcode.");
}

void registerBarcodeElement() {
  CSvgChildNode::setElementHandler(u"lmd:barcode", [](CSvgChildNode& renderer, pugi::xml_node node) {
    if (lmp::log.isDebug()) lmp::log.debug(u"CSvgChildNode", u"read_barcode.");
    if (!renderer.surface()) return;
    CBarcodeAttr barcode(node);
    WriteBarcode(*renderer.surface(), node, barcode, renderer.current());
  });
}
