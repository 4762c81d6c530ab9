// Fuzz target of the barcode and QR makers. The first byte picks the symbology, the second the start code,
// the check-character switch and the element ratio; the rest is the data. Properties: a QR symbol of
// printable ASCII data, and Code 128 (start code B) and JAN symbols that were drawn, decode to their data.
#include <cairo.h>

#include <ReadBarcode.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "platform/testing/fuzz/fuzz_check.h"
#include "platform/text/text.h"
#include "printprog/render/uBarImage.h"
#include "printprog/render/uZXingQRCode.h"

namespace {

bool printableAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return !s.empty();
}

ZXing::Result decode(cairo_surface_t* s, ZXing::BarcodeFormat format) {
  ZXing::ImageView view(cairo_image_surface_get_data(s), cairo_image_surface_get_width(s),
                        cairo_image_surface_get_height(s), ZXing::ImageFormat::BGRX, cairo_image_surface_get_stride(s));
  ZXing::DecodeHints hints;
  hints.setFormats(format);
  hints.setTryHarder(true);
  return ZXing::ReadBarcode(view, hints);
}

// The picture (a recording of width x height units) drawn at two pixels per unit.
ZXing::Result decodePicture(const TBarImage& img, ZXing::BarcodeFormat format) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.width() * 2, img.height() * 2);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, 2, 2);
  cairo_set_source_surface(cr, img.Picture(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  ZXing::Result r = decode(s, format);
  cairo_surface_destroy(s);
  return r;
}

void qr(const std::string& data, uint8_t mode) {
  TZXingQRCode q;
  q.SetEncoding(mode % 3 == 0 ? qrUTF8NoBOM : mode % 3 == 1 ? qrUTF8BOM : qrShiftJIS);
  q.SetQuietZone(4);
  try {
    q.SetData(plat::Utf8ToUtf16(data));
  } catch (const std::exception&) {
    return;  // beyond the capacity
  }
  const int rows = q.Rows(), cols = q.Columns();
  if (rows <= 0 || cols <= 0 || mode % 3 != 0 || !printableAscii(data)) return;
  constexpr int k = 4;  // pixels per module
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * k, rows * k);
  cairo_surface_flush(s);
  unsigned char* bytes = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < rows * k; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(bytes + y * stride);
    for (int x = 0; x < cols * k; ++x) line[x] = q.IsBlack(y / k, x / k) ? 0 : 0xFFFFFF;
  }
  cairo_surface_mark_dirty(s);
  const ZXing::Result r = decode(s, ZXing::BarcodeFormat::QRCode);
  cairo_surface_destroy(s);
  LMD_FUZZ_CHECK(r.isValid());
  LMD_FUZZ_CHECK(r.text() == data);
}

void linear(TBarTypes type, const std::string& data, uint8_t mode) {
  TBarImage img;
  img.SetBarType(type);
  const char16_t starts[] = {u'A', u'B', u'C', u'D'};
  img.SetStartChar(starts[mode & 3]);
  img.SetStopChar(starts[(mode >> 2) & 3]);
  img.SetCD((mode & 0x10) != 0);
  img.SetElementRatio(20 + (mode >> 5) * 2);
  try {
    img.SetCode(plat::Utf8ToUtf16(data));
  } catch (const EBarcodeError&) {
    return;  // refused data ends the element
  }
  if (!img.Painted() || !img.Picture() || img.width() <= 0 || img.height() <= 0 || img.width() > 20000) return;
  const bool plainB = type == cbarCODE128 && (mode & 3) == 1 && printableAscii(data) &&
                      data.find_first_of("<>") == std::string::npos;
  if (plainB) {
    const ZXing::Result r = decodePicture(img, ZXing::BarcodeFormat::Code128);
    LMD_FUZZ_CHECK(r.isValid() && r.text() == data);
  }
  if (type == cbarJAN && data.size() == 12) {
    const ZXing::Result r = decodePicture(img, ZXing::BarcodeFormat::EAN13);
    LMD_FUZZ_CHECK(r.isValid() && r.text().substr(0, 12) == data);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 2 || size > 3000) return 0;
  const std::string data(reinterpret_cast<const char*>(bytes + 2), size - 2);
  const int kind = bytes[0] % 15;
  if (kind >= 12)
    qr(data, static_cast<uint8_t>(kind - 12));
  else
    linear(static_cast<TBarTypes>(kind), data, bytes[1]);
  return 0;
}
