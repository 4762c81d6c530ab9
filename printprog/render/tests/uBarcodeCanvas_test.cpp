/*
 * Follows barcode elements from attribute parsing to painted pixels. The attribute tests build a
 * CBarcodeAttr from one XML element and look at its fields without drawing. The canvas tests hand
 * a document to Page, whose constructor loads it, renders page 1 and reads the PNG back; they then
 * count pixels, probe single points or decode the symbol with ZXing. Because the drawing happens
 * in that constructor, a log capture or a note of the log's length has to come before the Page.
 * Pixels are tenths of a millimetre, so 20mm in a document is 200 in an assertion.
 */
#include "printprog/render/uBarcodeCanvas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <ReadBarcode.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "printprog/model/tests/modelTestUtil.h"
#include "printprog/model/uLmMetafile.h"
#include "printprog/render/uBarcodeAttr.h"
#include "printprog/session/tests/log_capture.h"
#include "printprog/session/uLog.h"

namespace {

namespace fs = std::filesystem;
using lmp::testutil::u8;

// The attributes of the first element of xml.
struct Attrs {
  // A parse failure is only recorded and construction goes on, because the fatal ASSERT_ macros
  // cannot be used in a constructor.
  explicit Attrs(const std::string& xml) {
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    a = std::make_unique<CBarcodeAttr>(doc.first_child());
  }
  // Declared before a, so it is built first and destroyed last: a pugixml node is only a handle
  // into its document.
  pugi::xml_document doc;
  std::unique_ptr<CBarcodeAttr> a;
};

// The tables below count on these defaults: an attribute that is absent or refused leaves 2.0,
// 0.0, 4, start code A and an empty stop code.
TEST(BarcodeAttr, Defaults) {
  Attrs t("<lmd:barcode/>");
  const CBarcodeAttr& a = *t.a;
  EXPECT_EQ(a.barcodeType, BARCODE_JAN);
  EXPECT_TRUE(a.data.empty());
  EXPECT_FALSE(a.cd);
  EXPECT_EQ(a.startCode, u"A");
  EXPECT_TRUE(a.stopCode.empty());
  EXPECT_EQ(a.element, 2.0);
  EXPECT_EQ(a.rotate, 0.0);
  EXPECT_EQ(a.quietZone, 4);
}

// A value has to match in case and without blanks around it. Otherwise the default stays, so
// "Code39" and " UPC" both end as JAN.
TEST(BarcodeAttr, TypeValuesAreExact) {
  const struct {
    const char* value;
    EnumBarcodeType type;
  } cases[] = {
      {"JAN", BARCODE_JAN},         {"UPC", BARCODE_UPC},         {"CODE39", BARCODE_CODE39},
      {"CODE93", BARCODE_CODE93},   {"CODE128", BARCODE_CODE128}, {"NW7", BARCODE_NW7},
      {"ITF", BARCODE_ITF},         {"CTF", BARCODE_CTF},         {"IATA", BARCODE_IATA},
      {"MATRIX", BARCODE_MATRIX},   {"NEC", BARCODE_NEC},         {"CUSTOMER", BARCODE_CUSTOMER},
      {"QR_UTF8", BARCODE_QR_UTF8}, {"QR_UTF8_BOM", BARCODE_QR_UTF8_BOM}, {"QR_SHIFTJIS", BARCODE_QR_SHIFTJIS},
      {"qr_utf8", BARCODE_JAN},     {"Code39", BARCODE_JAN},      {"QR", BARCODE_JAN},
      {" UPC", BARCODE_JAN},
  };
  for (const auto& c : cases) {
    Attrs t(std::string("<b type=\"") + c.value + "\"/>");
    EXPECT_EQ(t.a->barcodeType, c.type) << c.value;
  }
  // The name is read in any case; a refused value keeps the earlier one.
  Attrs t("<b TYPE=\"UPC\" Type=\"upc\"/>");
  // The first attribute sets UPC. The second is the same attribute by name, but its lower-case
  // value is refused, and the result stays UPC instead of falling back to JAN.
  EXPECT_EQ(t.a->barcodeType, BARCODE_UPC);
}

// Each row gives the whole expected state, so it also shows that attributes it leaves out keep
// their defaults. For cd, "no" and "FALSE" switch it off while even "0" switches it on, and the
// later of two attributes wins. Values that do not parse are refused: quietzone="1.5" keeps 4,
// element="wide" keeps 2.0, and a start code of two characters keeps A.
TEST(BarcodeAttr, Values) {
  const struct {
    const char* xml;
    bool cd;
    double element, rotate;
    int quietZone;
    std::u16string start, stop;
  } cases[] = {
      {"<b cd=\"yes\"/>", true, 2.0, 0.0, 4, u"A", u""},
      {"<b cd=\"True\"/>", true, 2.0, 0.0, 4, u"A", u""},
      {"<b cd=\"0\"/>", true, 2.0, 0.0, 4, u"A", u""},
      {"<b cd=\"yes\" cd=\"no\"/>", false, 2.0, 0.0, 4, u"A", u""},
      {"<b cd=\"yes\" CD=\"FALSE\"/>", false, 2.0, 0.0, 4, u"A", u""},
      {"<b element=\"2.5\" rotate=\"90\" quietzone=\"0\"/>", false, 2.5, 90.0, 0, u"A", u""},
      {"<b element=\"wide\" rotate=\"x\" quietzone=\"1.5\"/>", false, 2.0, 0.0, 4, u"A", u""},
      {"<b QuietZone=\"200\"/>", false, 2.0, 0.0, 200, u"A", u""},
      {"<b startcode=\"C\" stopcode=\"D\"/>", false, 2.0, 0.0, 4, u"C", u"D"},
      {"<b startcode=\"CC\" stopcode=\"\"/>", false, 2.0, 0.0, 4, u"A", u""},
  };
  for (const auto& c : cases) {
    Attrs t(c.xml);
    const CBarcodeAttr& a = *t.a;
    EXPECT_EQ(a.cd, c.cd) << c.xml;
    EXPECT_EQ(a.element, c.element) << c.xml;
    EXPECT_EQ(a.rotate, c.rotate) << c.xml;
    EXPECT_EQ(a.quietZone, c.quietZone) << c.xml;
    EXPECT_EQ(a.startCode, c.start) << c.xml;
    EXPECT_EQ(a.stopCode, c.stop) << c.xml;
  }
  // Position and size stay text with their unit, to be converted later; the unknown attribute does
  // not disturb the ones around it.
  Attrs t("<b x=\"1mm\" y=\"2\" width=\"3cm\" height=\"4\" data=\"a b\" other=\"1\"/>");
  EXPECT_EQ(t.a->x, u"1mm");
  EXPECT_EQ(t.a->y, u"2");
  EXPECT_EQ(t.a->width, u"3cm");
  EXPECT_EQ(t.a->height, u"4");
  EXPECT_EQ(t.a->data, u"a b");
  // The answer is false both for a name that is not known and for a known name whose value is
  // refused; a caller cannot tell the two apart by it.
  EXPECT_FALSE(t.a->readAttr(u"other", u"1"));
  EXPECT_FALSE(t.a->readAttr(u"startcode", u"AB"));
  EXPECT_TRUE(t.a->readAttr(u"Data", u"z"));
  EXPECT_EQ(t.a->data, u"z");
}

// The ratio is ten times the element, cut and not rounded: 2.55 gives 25 and 2.99 gives 29. Both
// ends, 2.0 and 3.0, are accepted. The tested values outside them, such as 1.99, 3.5 and -2.5,
// give 20, the ratio of the default element.
TEST(BarcodeCanvas, ElementRatio) {
  const struct {
    double element;
    int ratio;
  } cases[] = {{2.0, 20}, {2.3, 23}, {2.5, 25}, {2.55, 25}, {2.99, 29}, {3.0, 30},
               {3.5, 20}, {1.5, 20}, {1.99, 20}, {-2.5, 20}};
  for (const auto& c : cases) EXPECT_EQ(BarcodeElementRatio(c.element), c.ratio) << c.element;
}

// A one-page document rendered into its page metafile and written to PNG at one pixel per tenth of a
// millimetre; the image read back from the file.
class Page {
 public:
  // Wraps the body in a one-page document and delegates. The tag argument is what tells the two
  // constructors apart, as both take a string.
  explicit Page(const std::string& pageBody) : Page("<lmd><page>" + pageBody + "</page></lmd>", kWhole) {}
  // Page 1 of a whole document.
  static constexpr struct Whole {} kWhole{};
  // Leaves the finished image in img_. Failures on the way are recorded without ending the test,
  // so the checks on the image still run after one.
  Page(const std::string& document, Whole) {
    lmp::testutil::load(xml_, document);
    model_ = std::make_unique<lmp::CLmdNode>(xml_.document, session_);
    lmp::CLmMetafile meta(*model_, 1, false);
    EXPECT_TRUE(meta.meta());
    // The process id keeps test processes running side by side off each other's file. Pages made
    // in turn within one process share the name, which works because the file is removed again a
    // few lines down.
    const fs::path file = fs::temp_directory_path() / ("lmd_barcode_" + std::to_string(getpid()) + ".png");
    EXPECT_TRUE(meta.writePng(file, 1.0));
    // Cairo answers a failed read with a surface in an error state, not with a null pointer, hence
    // the status check.
    img_ = cairo_image_surface_create_from_png(file.c_str());
    fs::remove(file);
    EXPECT_EQ(cairo_surface_status(img_), CAIRO_STATUS_SUCCESS);
    // Cairo asks for a flush before the pixel memory is read directly, as pixel() and decode() do.
    cairo_surface_flush(img_);
  }
  ~Page() { cairo_surface_destroy(img_); }
  // A Page owns one reference to its surface; a copy would make the destructor drop that reference
  // twice.
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  // At a point in millimetres (pixel = tenth of a millimetre).
  bool dark(double xmm, double ymm) const { return (pixel(int(xmm * 10), int(ymm * 10)) & 0xFF) < 128; }
  // The stride is in bytes and a pixel takes 4 of them. The mask removes the top byte, leaving
  // 0xRRGGBB, so black is 0 and white is 0xFFFFFF. The point must lie inside the image.
  uint32_t pixel(int x, int y) const {
    return *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(img_) +
                                              y * cairo_image_surface_get_stride(img_) + x * 4) &
           0xFFFFFF;
  }
  // The right and lower limits are exclusive: (200, 200, 800, 400) is exactly a symbol of 60 by 20
  // mm placed at 20 mm. A pixel counts as dark when its lowest byte, blue, is under 128.
  int darkPixels(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += (pixel(x, y) & 0xFF) < 128;
    return n;
  }
  // When this total equals the count within the symbol's rectangle, nothing dark lies outside it.
  int darkPixels() const {
    return darkPixels(0, 0, cairo_image_surface_get_width(img_), cairo_image_surface_get_height(img_));
  }
  // Decodes the part of the page from (x, y) of size w by h, in millimetres.
  ZXing::Result decode(int x, int y, int w, int h, ZXing::BarcodeFormat format) const {
    // The view is a window into the page's own pixels: it starts y * 10 rows down and x * 10
    // pixels in, and keeps the stride of the full image so that each row is found. BGRX is how
    // cairo's 32-bit pixels lie in memory on a little-endian machine.
    const int stride = cairo_image_surface_get_stride(img_);
    const uint8_t* data = cairo_image_surface_get_data(img_) + y * 10 * stride + x * 10 * 4;
    ZXing::ImageView view(data, w * 10, h * 10, ZXing::ImageFormat::BGRX, stride);
    ZXing::DecodeHints hints;
    // With one format allowed, a symbol drawn as another type fails to decode instead of passing
    // by its text.
    hints.setFormats(format);
    return ZXing::ReadBarcode(view, hints);
  }

 private:
  // The order matters: the model is built from the document and the session, and members are
  // destroyed in reverse, so it goes before them.
  lmp::TXMLDocument xml_;
  lmp::CLmdSession session_;
  std::unique_ptr<lmp::CLmdNode> model_;
  cairo_surface_t* img_ = nullptr;
};

// A file that cannot be opened gives an empty string and no error here; the test notices when the
// page does not decode.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The default rectangle is the source of the pixel ranges 200 to 800 and 200 to 400 in the tests.
// Both strings go into the element as they stand, without escaping.
std::string barcode(const std::string& attrs, const std::string& rect = "x=\"20mm\" y=\"20mm\" width=\"60mm\" height=\"20mm\"") {
  return "<svg><lmd:barcode " + rect + " " + attrs + "/></svg>";
}

const char* const kQrRect = "x=\"20mm\" y=\"20mm\" width=\"40mm\" height=\"40mm\"";

// The JAN row passes 12 digits and reads back 13, as the check digit is worked out while drawing:
// 24 + 3 * 34 = 126, and 4 brings it to 130.
TEST(BarcodeCanvas, DecodesOneDimensionalSymbols) {
  const struct {
    const char* attrs;
    ZXing::BarcodeFormat format;
    const char* text;
  } cases[] = {
      {"type=\"JAN\" data=\"490123456789\"", ZXing::BarcodeFormat::EAN13, "4901234567894"},
      {"type=\"CODE39\" data=\"LMD-39\" element=\"3\"", ZXing::BarcodeFormat::Code39, "LMD-39"},
      {"type=\"CODE128\" startcode=\"B\" data=\"Print 128\"", ZXing::BarcodeFormat::Code128, "Print 128"},
      // Set C pads an odd number of digits with 0; square brackets stand for command brackets.
      {"type=\"CODE128\" startcode=\"C\" data=\"123\"", ZXing::BarcodeFormat::Code128, "1230"},
      {"type=\"CODE128\" startcode=\"C\" data=\"[FNC1]0123\"", ZXing::BarcodeFormat::Code128, "0123"},
  };
  for (const auto& c : cases) {
    Page p(barcode(c.attrs));
    // The window reaches 10 mm beyond the symbol on each side, which gives the reader its white
    // margin.
    const ZXing::Result r = p.decode(10, 10, 80, 40, c.format);
    ASSERT_TRUE(r.isValid()) << c.attrs;
    EXPECT_EQ(r.text(), c.text) << c.attrs;
    // The symbol fills its rectangle and nothing beyond it.
    EXPECT_EQ(p.darkPixels(), p.darkPixels(200, 200, 800, 400)) << c.attrs;
  }
  // The decoded text is "0123" with or without the command, so it cannot show that FNC1 was
  // encoded. The identifier can: ]C1 marks a Code 128 symbol with FNC1 in first place.
  Page fnc1(barcode("type=\"CODE128\" startcode=\"C\" data=\"[FNC1]0123\""));
  EXPECT_EQ(fnc1.decode(10, 10, 80, 40, ZXing::BarcodeFormat::Code128).symbologyIdentifier(), "]C1");
}

// The renderer says at debug level that it reads a barcode element, once for each.
TEST(BarcodeCanvas, TheRendererLogsEachBarcodeItReads) {
  plat::testing::MachineFixture machine;
  lmp::CapturedLog capture(machine, machine.folder() / "logdata", nullptr);
  // Below debug level the line would not be written and the count would fail for the wrong reason.
  ASSERT_TRUE(lmp::log.isDebug());
  { Page p(barcode("type=\"JAN\" data=\"490123456789\"")); }
  const std::string text = capture.Text();
  size_t n = 0;
  for (size_t at = text.find("DEBUG[CSvgChildNode]read_barcode.:\r\n"); at != std::string::npos;
       at = text.find("DEBUG[CSvgChildNode]read_barcode.:\r\n", at + 1))
    ++n;
  EXPECT_EQ(n, 1u) << text;
}

// A symbol whose box has no area still goes through its routine (which draws nothing), then is reported.
TEST(BarcodeCanvas, AnEmptyBoxStillRunsItsSymbolRoutine) {
  // The box is traced in tenths of a millimetre: 20mm is 200 and -4mm is -40. The QR size 29/29 is
  // 21 modules plus a quiet zone of 4 on both sides. The warning comes after the symbol routine
  // has ended but before writeBarcode does.
  const struct {
    std::string page;
    std::vector<std::string> lines;
  } cases[] = {
      {barcode("type=\"JAN\" data=\"490123456789\"", "x=\"20mm\" y=\"20mm\" width=\"0\" height=\"20mm\""),
       {"TRACE[2>barCanv]writeBarcode. : ", "TRACE[barCanv]writeBarcode. : 200,200,0,200", "TRACE[3>BarcodeMain] : ", "DEBUG[BarcodeMain]BarcodeMain. StartChar:A/A",
        "TRACE[3<BarcodeMain.] : ", "WARN [barcode]barcode (JAN \"490123456789\") not drawn::the width is 0",
        "TRACE[2<BarCanv]writeBarcode. : "}},
      {barcode("type=\"QR_UTF8\" data=\"A\"", "x=\"20mm\" y=\"20mm\" width=\"40mm\" height=\"-4mm\""),
       {"TRACE[2>barCanv]writeBarcode. : ", "TRACE[barCanv]writeBarcode. : 200,200,400,-40",
        "TRACE[3>BarcodeMainQR.]A : ", "DEBUG[BarcodeMainQR]BarcodeMainQR.Size::29/29",
        "TRACE[3<BarcodeMainQR.] : ", "WARN [barcode]barcode (QR_UTF8 \"A\") not drawn::the height is negative",
        "TRACE[2<BarCanv]writeBarcode. : "}},
  };
  for (const auto& c : cases) {
    // Made afresh for each row, and before the Page whose constructor produces the lines.
    plat::testing::MachineFixture machine;
    lmp::CapturedLog capture(machine, machine.folder() / "logdata", "trace");
    {
      Page p(c.page);
      EXPECT_EQ(p.darkPixels(), 0) << c.page;
    }
    // The filter looks for "arCanv]" because the trace lines spell it both barCanv and BarCanv.
    // Whole lists are compared, so a line that is extra, missing or out of order fails.
    EXPECT_EQ(capture.Lines([](const std::string& l) {
      return l.find("arCanv]") != std::string::npos || l.find("BarcodeMain") != std::string::npos ||
             l.find("[barcode]") != std::string::npos;
    }),
              c.lines)
        << c.page;
  }
}

// The example documents of the web demo: every symbol reads back, and the reader takes every attribute.
TEST(BarcodeCanvas, WebDemoDocuments) {
  const struct {
    const char* file;
    int x, y, w, h;  // millimetres
    ZXing::BarcodeFormat format;
    const char* text;
  } cases[] = {
      {"invoice.lmd", 8, 234, 85, 28, ZXing::BarcodeFormat::Code128, "INV-2024-0042"},
      {"invoice.lmd", 152, 222, 50, 46, ZXing::BarcodeFormat::QRCode,
       "https://pay.example.com/i/INV-2024-0042?amount=375.10"},
      {"label.lmd", 5, 40, 90, 31, ZXing::BarcodeFormat::Code128, "0042123456"},
      {"label.lmd", 100, 53, 44, 40, ZXing::BarcodeFormat::EAN13, "4901234567894"},
  };
  for (const auto& c : cases) {
    // Stands before the Page so that the empty log expected at the end covers loading and drawing.
    const lmp::testutil::LogLines log;
    // These files bring their own root and page elements, so they go in whole and unwrapped.
    Page p(ReadFile(fs::path(LMD_SOURCE_DIR) / "demo" / "web" / c.file), Page::kWhole);
    const ZXing::Result r = p.decode(c.x, c.y, c.w, c.h, c.format);
    ASSERT_TRUE(r.isValid()) << c.file << " " << c.text;
    EXPECT_EQ(r.text(), c.text) << c.file;
    EXPECT_EQ(log.all(), "") << c.file;
  }
}

TEST(BarcodeCanvas, DecodesQRSymbols) {
  // The Shift_JIS row is compared as UTF-8 too, since ZXing converts the decoded text.
  const struct {
    const char* attrs;
    const char* text;
  } cases[] = {
      {"type=\"QR_UTF8\" data=\"Hello, \xE4\xB8\x96\xE7\x95\x8C\"", "Hello, \xE4\xB8\x96\xE7\x95\x8C"},
      // The decoder hands the byte-order mark on.
      {"type=\"QR_UTF8_BOM\" data=\"https://example.org/?a=1\"", "\xEF\xBB\xBFhttps://example.org/?a=1"},
      {"type=\"QR_SHIFTJIS\" data=\"\xE6\x97\xA5\xE6\x9C\xAC\"", "\xE6\x97\xA5\xE6\x9C\xAC"},
  };
  for (const auto& c : cases) {
    Page p(barcode(c.attrs, kQrRect));
    const ZXing::Result r = p.decode(10, 10, 60, 60, ZXing::BarcodeFormat::QRCode);
    ASSERT_TRUE(r.isValid()) << c.attrs;
    EXPECT_EQ(r.text(), c.text) << c.attrs;
  }
}

TEST(BarcodeCanvas, QuietZone) {
  // "A" makes a version-1 symbol: 21 modules.
  Page four(barcode("type=\"QR_UTF8\" data=\"A\"", kQrRect));
  Page none(barcode("type=\"QR_UTF8\" data=\"A\" quietzone=\"0\"", kQrRect));
  Page kept(barcode("type=\"QR_UTF8\" data=\"A\" quietzone=\"200\"", kQrRect));
  // The module size in millimetres: 21 modules and a quiet zone of 4 on both sides make 29 across
  // the 40 mm box, and without the zone the 21 fill it.
  const double m4 = 40.0 / 29, m0 = 40.0 / 21;
  // Half steps hit the middle of a module, away from its edges: 3.5 is the last quiet module and
  // 4.5 the first of the symbol.
  EXPECT_FALSE(four.dark(20 + 3.5 * m4, 20 + 3.5 * m4));
  EXPECT_TRUE(four.dark(20 + 4.5 * m4, 20 + 4.5 * m4));  // finder pattern corner
  EXPECT_TRUE(none.dark(20 + 0.5 * m0, 20 + 0.5 * m0));
  // Module 20 is the last in the row, the outer corner of the upper right finder pattern.
  EXPECT_TRUE(none.dark(20 + 20.5 * m0, 20 + 0.5 * m0));
  // The attribute reader accepts 200, yet the drawing comes out as with the default zone of 4.
  EXPECT_EQ(kept.darkPixels(), four.darkPixels());
}

TEST(BarcodeCanvas, ModulesAreSharpBlocks) {
  Page p(barcode("type=\"QR_UTF8\" data=\"A\" quietzone=\"0\"", "x=\"20mm\" y=\"20mm\" width=\"42mm\" height=\"42mm\""));
  // 21 modules on 420 pixels: 20 pixels each, every pixel black or white.
  for (int y = 200; y < 620; y += 7)
    for (int x = 200; x < 620; ++x) {
      // A grey value would mean an edge that was smoothed or fell between pixels. Steps of 7 rows
      // meet each 20-pixel module at least twice.
      const uint32_t v = p.pixel(x, y);
      ASSERT_TRUE(v == 0 || v == 0xFFFFFF) << x << "," << y;
      // Integer division leads to the upper left pixel of the same module: x = 233 gives 200 + 33
      // / 20 * 20 = 220.
      ASSERT_EQ(v, p.pixel(200 + (x - 200) / 20 * 20, 200 + (y - 200) / 20 * 20)) << x << "," << y;
    }
}

TEST(BarcodeCanvas, RotateTurnsClockwiseAboutTopLeft) {
  // The corner at (20, 20) stays put. The 60 mm width then runs down the page and the 20 mm height
  // runs left, to x = 0.
  Page p(barcode("type=\"JAN\" data=\"490123456789\" rotate=\"90\""));
  // The 60 by 20 mm symbol now covers x 0 to 20 mm and y 20 to 80 mm.
  EXPECT_EQ(p.darkPixels(200, 200, 800, 400), 0);
  EXPECT_GT(p.darkPixels(0, 200, 200, 800), 0);
  EXPECT_EQ(p.darkPixels(), p.darkPixels(0, 200, 200, 800));
  // Bars run across: one pixel row of the page is all bar or all space over the symbol's height.
  for (int y = 300; y < 700; y += 3) {
    // The row is sampled from 10 to 190, clear of both ends of the bars, so a full bar counts 180.
    const int n = p.darkPixels(10, y, 190, y + 1);
    EXPECT_TRUE(n == 0 || n == 180) << y;
  }
}

// Failing data must leave the page blank, not half drawn. The last row fails for its element: it
// has no lmd prefix and stands outside an svg.
TEST(BarcodeCanvas, NothingDrawn) {
  const std::string cases[] = {
      barcode("type=\"qr_utf8\" data=\"Hello\""),              // refused type: JAN, and text is not JAN data
      barcode("type=\"JAN\" data=\"4901234567894\""),           // check digit already given
      barcode("type=\"CODE128\" startcode=\"C\" data=\"[FNC1]012\""),  // lone 2 in set C
      barcode("type=\"CODE128\" data=\"AB<FNC1\""),             // unclosed command
      barcode("type=\"CUSTOMER\" data=\"\xE3\x81\x82\""),       // above U+00FF
      barcode("type=\"CODE39\""),                               // no data
      barcode("type=\"QR_UTF8\" data=\"" + std::string(3000, 'x') + "\"", kQrRect),  // beyond capacity
      barcode("type=\"JAN\" data=\"490123456789\"", "x=\"20mm\" y=\"20mm\" width=\"0\" height=\"20mm\""),
      "<barcode type=\"JAN\" data=\"490123456789\" x=\"20mm\" y=\"20mm\" width=\"60mm\" height=\"20mm\"/>",
  };
  for (const std::string& c : cases) {
    Page p(c);
    // The text is cut so that a failure does not print the 3000 characters of the capacity row.
    EXPECT_EQ(p.darkPixels(), 0) << c.substr(0, 120);
  }
}

// A symbol that is not drawn leaves a warning naming the element and the reason.
TEST(BarcodeCanvas, InvalidDataIsReported) {
  // The element column is the type with the data in quotes, as the warning prints it. An absent
  // data attribute shows as an empty pair of quotes.
  const struct {
    const char* attrs;
    const char* element;
    const char* reason;
  } cases[] = {
      {"type=\"ITF\" data=\"12A4\"", "(ITF \"12A4\")", "only digits are allowed, not \"A\""},
      {"type=\"JAN\" data=\"4901234567894\"", "(JAN \"4901234567894\")", "already ends with its check digit"},
      {"type=\"JAN\" data=\"12345\"", "(JAN \"12345\")", "JAN data has 12 or 7 digits"},
      {"type=\"UPC\" data=\"036000291452\"", "(UPC \"036000291452\")", "already ends with its check digit"},
      {"type=\"CODE128\" data=\"abc\"", "(CODE128 \"abc\")", "start code A takes no lower-case letters"},
      {"type=\"CODE128\" startcode=\"C\" data=\"[FNC1]012\"", "(CODE128 \"[FNC1]012\")", "digits in pairs"},
      {"type=\"CODE128\" startcode=\"C\" data=\"12AB\"", "(CODE128 \"12AB\")", "start code C takes digits only"},
      {"type=\"CODE39\" data=\"a\"", "(CODE39 \"a\")", "the data is not valid for CODE39"},
      {"type=\"CODE39\"", "(CODE39 \"\")", "no data"},
  };
  // The warnings of the barcode element from the given line on.
  auto warnings = [](size_t from) {
    std::vector<std::string> out;
    const auto& lines = lmp::log.list().lines();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    for (size_t i = from; i < lines.size(); ++i)
      if (u8(lines[i]).rfind("WARN [barcode]", 0) == 0) out.push_back(u8(lines[i]));
    return out;
  };
  for (const auto& c : cases) {
    // The log is shared by the whole process and may hold warnings of earlier tests; only lines
    // from here on belong to this row.
    const size_t before = lmp::log.list().lines().size();
    // The id gets into the message, giving for the first row: barcode "b1" (ITF "12A4") not drawn.
    // Elements without one are reported by type and data alone.
    Page p(barcode(std::string("id=\"b1\" ") + c.attrs));
    EXPECT_EQ(p.darkPixels(), 0) << c.attrs;
    const std::vector<std::string> w = warnings(before);
    // Fatal, because w[0] is read next; it also checks that one failure gives one warning.
    ASSERT_EQ(w.size(), 1u) << c.attrs;
    EXPECT_NE(w[0].find(std::string("barcode \"b1\" ") + c.element + " not drawn:"), std::string::npos) << w[0];
    EXPECT_NE(w[0].find(c.reason), std::string::npos) << w[0];
  }
  // A drawn symbol leaves none.
  const size_t before = lmp::log.list().lines().size();
  Page good(barcode("type=\"JAN\" data=\"490123456789\""));
  EXPECT_TRUE(warnings(before).empty());
}

// Red, green or an opacity of 0.2 would each leave pixels that are neither black nor white, and
// the loop counts those.
TEST(BarcodeCanvas, FillAndStrokeDoNotColourTheSymbol) {
  Page p(barcode("type=\"QR_UTF8\" data=\"A\" fill=\"#ff0000\" stroke=\"#00ff00\" opacity=\"0.2\"", kQrRect));
  int other = 0;
  // Covers 20 pixels more than the symbol on each side, so an outline stroked outside its edge
  // would be met as well.
  for (int y = 180; y < 620; y += 2)
    for (int x = 180; x < 620; x += 2) {
      const uint32_t v = p.pixel(x, y);
      other += v != 0 && v != 0xFFFFFF;
    }
  EXPECT_EQ(other, 0);
  // Without this an empty page would pass.
  EXPECT_GT(p.darkPixels(200, 200, 600, 600), 0);
}

}  // namespace
