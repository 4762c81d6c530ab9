#include "printprog/render/uBarcodeCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "printprog/render/uBarImage.h"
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

}  // namespace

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
  cairo_pattern_t* p = cairo_pattern_create_for_surface(image);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, iw, ih);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  g.SetTransform(saved);
}

void BarcodeMain(TGpGraphics& g, const CBarcodeAttr& barcode, CSvgAttr& attr) {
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
}

void BarcodeMainQR(TGpGraphics& g, const CBarcodeAttr& barcode, CSvgAttr& attr) {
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
    SurfacePtr picture(cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &frame));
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
}

void WriteBarcode(TGpGraphics& g, pugi::xml_node node, const CBarcodeAttr& barcode, CSvgAttr& attr) {
  (void)node;
  lmp::log.start(u"barCanv", u"writeBarcode.");
  if (lmp::log.isTrace()) {
    const CCss& c = *attr.css;
    lmp::log.trace(u"barCanv", u"writeBarcode.", lmp::vstr(c.getX(0)) + u"," + lmp::vstr(c.getY(0)) + u"," +
                                                     lmp::vstr(c.width) + u"," + lmp::vstr(c.height));
  }
  if (isQR(barcode.barcodeType))
    BarcodeMainQR(g, barcode, attr);
  else
    BarcodeMain(g, barcode, attr);
  lmp::log.fin(u"BarCanv", u"writeBarcode.");
}

void registerBarcodeElement() {
  CSvgChildNode::setElementHandler(u"lmd:barcode", [](CSvgChildNode& renderer, pugi::xml_node node) {
    if (!renderer.surface()) return;
    CBarcodeAttr barcode(node);
    WriteBarcode(*renderer.surface(), node, barcode, renderer.current());
  });
}
