#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "printprog/model/tests/modelTestUtil.h"
#include "printprog/model/uLmMetafile.h"
#include "printprog/session/tests/log_capture.h"

namespace lmp {
namespace {

namespace fs = std::filesystem;
using testutil::LogLines;

// A document and its model; pages are A4 portrait (2100 by 2970 tenths of a millimetre) unless said.
struct Doc {
  explicit Doc(const std::string& xml) {
    testutil::load(xml_, xml);
    model = std::make_unique<CLmdNode>(xml_.document, session);
  }
  TXMLDocument xml_;
  CLmdSession session;
  std::unique_ptr<CLmdNode> model;
};

// The page as an image of one pixel per 10 tenths of a millimetre (one per millimetre).
struct Image {
  explicit Image(const CLmMetafile& meta) {
    w = int(meta.width() / 10);
    h = int(meta.height() / 10);
    s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    meta.play(cr, 0, 0, w, h);
    cairo_destroy(cr);
    cairo_surface_flush(s);
  }
  ~Image() { cairo_surface_destroy(s); }
  // Colour at the point given in millimetres.
  uint32_t at(int x, int y) const {
    return *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) +
                                              x * 4) &
           0xFFFFFF;
  }
  cairo_surface_t* s;
  int w, h;
};

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

std::string rect(const char* color, int x, int y, int w, int h) {
  return "<rect x=\"" + std::to_string(x) + "mm\" y=\"" + std::to_string(y) + "mm\" width=\"" + std::to_string(w) +
         "mm\" height=\"" + std::to_string(h) + "mm\" fill=\"" + color + "\"/>";
}

std::string svg(const std::string& body, const std::string& attrs = "") { return "<svg" + attrs + ">" + body + "</svg>"; }

TEST(LmMetafile, OneMetafilePerPageInOrder) {
  Doc d("<lmd>"
        "<page>" + svg(rect("#ff0000", 10, 10, 20, 20)) + "</page>"
        "<page>" + svg(rect("#00ff00", 10, 10, 20, 20)) + "</page>"
        "<page>" + svg(rect("#0000ff", 10, 10, 20, 20)) + "</page></lmd>");
  ASSERT_EQ(d.model->getPageCount(), 3);
  const uint32_t expected[] = {kRed, kGreen, kBlue};
  for (int n = 1; n <= 3; ++n) {
    CLmMetafile meta(*d.model, n, false);
    ASSERT_TRUE(meta.meta());
    EXPECT_EQ(meta.width(), 2100);
    EXPECT_EQ(meta.height(), 2970);
    Image img(meta);
    EXPECT_EQ(img.at(20, 20), expected[n - 1]) << n;
    EXPECT_EQ(img.at(40, 40), kWhite) << n;
  }
  CLmMetafile meta(*d.model, 1, false);
  meta.changePage(2, false);
  EXPECT_EQ(Image(meta).at(20, 20), kGreen);
  EXPECT_THROW(CLmMetafile(*d.model, 4, false), std::out_of_range);
}

TEST(LmMetafile, WritesThePreviewImage) {
  Doc d("<lmd><page>" + svg(rect("#ff0000", 0, 0, 105, 297)) + "</page></lmd>");
  CLmMetafile meta(*d.model, 1, false);
  const fs::path file = fs::path(LMD_BINARY_DIR) / "lmmeta_preview.png";
  ASSERT_TRUE(meta.writePng(file, 0.1));
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  EXPECT_EQ(cairo_image_surface_get_width(png), 210);
  EXPECT_EQ(cairo_image_surface_get_height(png), 297);
  cairo_surface_destroy(png);
}

// Drawn onto images of any size, the page keeps its scale: a block over the top-left quarter of the page ends at
// half the image's width and height, to a third of a pixel.
TEST(LmMetafile, PlaysAtTheScaleOfTheImage) {
  Doc d("<lmd><page>" + svg("<rect x=\"0\" y=\"0\" width=\"105mm\" height=\"148.5mm\"/>") +
        "</page></lmd>");
  CLmMetafile meta(*d.model, 1, false);
  for (auto [w, h] : {std::pair{307, 435}, {300, 424}, {525, 742}, {777, 1099}, {2100, 2970}, {4200, 5940}}) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    meta.play(cr, 0, 0, w, h);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    // Dark coverage along the first row and the first column.
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    double across = 0, down = 0;
    for (int x = 0; x < w; ++x) across += 1 - (data[x * 4] / 255.0);
    for (int y = 0; y < h; ++y) down += 1 - (data[y * stride] / 255.0);
    EXPECT_NEAR(across, w / 2.0, 0.3) << w << "x" << h;
    EXPECT_NEAR(down, h / 2.0, 0.3) << w << "x" << h;
    cairo_surface_destroy(s);
  }
}

TEST(LmMetafile, BackgroundsLieUnderEverySvg) {
  Doc d("<lmd><page type=\"hidden\" id=\"bg\">" + svg(rect("#0000ff", 0, 0, 210, 297)) + "</page>"
        "<page id=\"bg\">" + svg(rect("#00ff00", 0, 0, 210, 297)) + "</page>"
        "<page>" + svg(rect("#ff0000", 10, 10, 50, 50)) + "<background id=\"bg\"/>" +
        svg(rect("#00ff00", 40, 40, 50, 50)) + "</page></lmd>");
  CLmMetafile meta(*d.model, 2, false);
  Image img(meta);
  EXPECT_EQ(img.at(20, 20), kRed);     // A over the background
  EXPECT_EQ(img.at(45, 45), kGreen);   // B over A
  EXPECT_EQ(img.at(150, 150), kBlue);  // the hidden page wins over the visible one of the same id
}

TEST(LmMetafile, ViewOnlyBackgroundsWhilePrinting) {
  struct Case {
    const char* viewOnly;
    bool printing;
    uint32_t color;
  };
  const Case cases[] = {{"true", false, kBlue}, {"true", true, kWhite}, {"TRUE", true, kBlue}};
  for (const Case& c : cases) {
    Doc d(std::string("<lmd><page type=\"hidden\" id=\"bg\">") + svg(rect("#0000ff", 0, 0, 210, 297)) +
          "</page><page><background id=\"bg\" viewOnly=\"" + c.viewOnly + "\"/></page></lmd>");
    d.session.isPrinting = c.printing;
    CLmMetafile meta(*d.model, 1, false);
    EXPECT_EQ(Image(meta).at(100, 100), c.color) << c.viewOnly << c.printing;
  }
}

TEST(LmMetafile, BackgroundLeadingBackToItselfStops) {
  LogLines lines;
  Doc d("<lmd><page><background/>" + svg(rect("#ff0000", 0, 0, 10, 10)) + "</page></lmd>");
  CLmMetafile meta(*d.model, 1, false);
  EXPECT_TRUE(lines.has("backgrounds nested too deep")) << lines.all();
  EXPECT_EQ(Image(meta).at(5, 5), kRed);
}

// What is drawn again counts against the document: each background and what it draws, each element of a clip
// path for every reference; a page rendered again replaces its counts.
TEST(LmMetafile, DrawnAgainCountsOncePerPage) {
  const std::string clip = "<defs><clipPath id=\"c\">" + rect("#000000", 0, 0, 5, 5) + rect("#000000", 6, 0, 5, 5) +
                           "</clipPath></defs>";
  std::string clipped;
  for (int i = 0; i < 4; ++i) clipped += "<rect width=\"10\" height=\"10\" clip-path=\"url(#c)\"/>";
  Doc d("<lmd><page type=\"hidden\" id=\"bg\">" + svg(rect("#0000ff", 0, 0, 10, 10) + rect("#0000ff", 20, 0, 10, 10)) +
        "</page><page><background id=\"bg\"/><background id=\"bg\"/><background id=\"bg\"/></page>"
        "<page>" + svg(clip + clipped) + "</page></lmd>");
  const TRenderTally& tally = d.model->renderTally;
  {
    CLmMetafile meta(*d.model, 1, false);
    // Three backgrounds, each drawing its two rectangles.
    EXPECT_EQ(tally.page(1).instanced, 3 + 3 * 2);
    EXPECT_EQ(Image(meta).at(25, 5), kBlue);
    EXPECT_GT(meta.drawing(), 0);
    EXPECT_EQ(tally.page(1).drawing, meta.drawing());
  }
  CLmMetafile meta(*d.model, 2, false);
  // Four references to a clip path of two rectangles.
  EXPECT_EQ(tally.page(2).instanced, 4 * 2);
  meta.changePage(1, false);
  meta.changePage(1, false);
  EXPECT_EQ(tally.total().instanced, 9 + 8);
  // The page with a background less, rendered again, counts what it draws now.
  const int64_t before = tally.total().drawing;
  d.model->listPageXml[0].remove_child("background");
  CLmMetafile again(*d.model, 1, false);
  EXPECT_EQ(tally.page(1).instanced, 2 + 2 * 2);
  EXPECT_EQ(tally.total().instanced, 6 + 8);
  EXPECT_LT(tally.total().drawing, before);
}

TEST(LmMetafile, SvgPlacement) {
  struct Case {
    const char* attrs;
    const char* root;
    int x, y;
    uint32_t color;
  };
  // The drawing covers its whole frame; where the frame lands on the paper shows the placement (probes keep
  // clear of the edges, which the downscaled preview softens).
  const Case cases[] = {
      // No viewBox: the paper-sized frame is stretched onto 100 by 50 mm.
      {" width=\"100mm\" height=\"50mm\"", "", 97, 47, kRed},
      {" width=\"100mm\" height=\"50mm\"", "", 103, 47, kWhite},
      {" width=\"100mm\" height=\"50mm\"", "", 97, 53, kWhite},
      {" x=\"10mm\" width=\"100mm\" height=\"50mm\"", "", 7, 10, kWhite},
      {" x=\"10mm\" width=\"100mm\" height=\"50mm\"", "", 13, 10, kRed},
      {" overflow=\"visible\"", "", 206, 293, kRed},
      // Fit to width: the box takes the viewBox width, its height scaled by the same ratio.
      {" width=\"210mm\" height=\"100mm\" viewBox=\"0 0 105mm 50mm\"", " fit-svg=\"width\"", 100, 46, kRed},
      {" width=\"210mm\" height=\"100mm\" viewBox=\"0 0 105mm 50mm\"", " fit-svg=\"width\"", 109, 46, kWhite},
      {" width=\"210mm\" height=\"100mm\" viewBox=\"0 0 105mm 50mm\"", " fit-svg=\"width\"", 100, 54, kWhite},
  };
  for (const Case& c : cases) {
    Doc d(std::string("<lmd") + c.root + "><page>" +
          svg("<rect x=\"-1000mm\" y=\"-1000mm\" width=\"3000mm\" height=\"3000mm\" fill=\"#ff0000\"/>", c.attrs) +
          "</page></lmd>");
    CLmMetafile meta(*d.model, 1, false);
    EXPECT_EQ(Image(meta).at(c.x, c.y), c.color) << c.attrs << c.root << " at " << c.x << "," << c.y;
  }
}

TEST(LmMetafile, QueryAnywhereOnThePageApplies) {
  Doc d("<lmd><page>" + svg("<rect id=\"r\" width=\"50mm\" height=\"50mm\" fill=\"#ff0000\"/>") +
        "<query><update where=\"#r\" fill=\"#00ff00\"/></query></page></lmd>");
  CLmMetafile meta(*d.model, 1, false);
  EXPECT_EQ(Image(meta).at(20, 20), kGreen);
}

TEST(LmMetafile, Includes) {
  const fs::path file = fs::path(LMD_BINARY_DIR) / "lmmeta_include.svg";
  std::ofstream(file) << svg(rect("#00ff00", 0, 0, 30, 30));
  LogLines lines;
  Doc d("<lmd><page><include file=\"" + file.string() + "\"/><include/><include file=\"/no/such/file.svg\"/>" +
        "</page></lmd>");
  CLmMetafile meta(*d.model, 1, false);
  EXPECT_EQ(Image(meta).at(10, 10), kGreen);
  EXPECT_TRUE(lines.has("<include> must have \"file\" attribute.")) << lines.all();
  // The include was replaced in the document.
  EXPECT_STREQ(d.model->getPageXml(1).first_child().name(), "svg");
}

// The streams of a PDF file, inflated.
std::vector<std::string> pdfStreams(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> out;
  for (size_t at = pdf.find("stream\n"); at != std::string::npos; at = pdf.find("stream\n", at)) {
    at += 7;
    const size_t end = pdf.find("endstream", at);
    if (end == std::string::npos) break;
    std::string text(1 << 20, '\0');
    uLongf size = text.size();
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &size, reinterpret_cast<const Bytef*>(pdf.data() + at),
                   end - at) == Z_OK)
      out.push_back(text.substr(0, size));
    at = end + 9;
  }
  return out;
}

// The page played onto an A4 PDF of that name, as the printer plays it; the PDF's streams, inflated.
std::vector<std::string> playedOntoAPdf(const CLmMetafile& meta, const std::string& name) {
  const fs::path file = fs::path(LMD_BINARY_DIR) / name;
  cairo_surface_t* pdf = cairo_pdf_surface_create(file.c_str(), 595.28, 841.89);
  cairo_t* cr = cairo_create(pdf);
  meta.play(cr, 0.36, 0.36, 595.2, 841.8);
  cairo_destroy(cr);
  cairo_surface_destroy(pdf);
  return pdfStreams(file);
}

// On a PDF the page is one paint of its own bounds, not the fill of a rectangle, which a PDF writes as a clip around
// the page's picture; on an image it is drawn as before.
TEST(LmMetafile, PlaysOntoAPdfWithoutAClipAroundThePage) {
  Doc d("<lmd><page>" + svg(rect("#ff0000", 10, 10, 50, 30)) + "</page></lmd>");
  CLmMetafile meta(*d.model, 1, false);
  const std::vector<std::string> streams = playedOntoAPdf(meta, "lmmeta_paint.pdf");
  ASSERT_EQ(streams.size(), 2u);  // the page's content and the page's picture
  EXPECT_EQ(streams[0].find(" re"), std::string::npos) << streams[0];
  EXPECT_NE(streams[0].find(" Do"), std::string::npos) << streams[0];
  EXPECT_NE(streams[1].find(" re"), std::string::npos) << streams[1];  // the red rectangle
  EXPECT_EQ(Image(meta).at(30, 20), kRed);
  EXPECT_EQ(Image(meta).at(70, 20), kWhite);
}

// Translucent paint on a PDF takes no more figures than it needs: a fill's last figure is left open (a fill
// closes it), and a stroke whose whole miters are clipped off past their cut gets no box of its own extents
// from the PDF's writer in that clip (a box reaching past the page is dropped, and its figures off the page
// are clipped away with the rest beyond the cut).
TEST(LmMetafile, TranslucentPaintOnAPdfTakesNoFiguresItDoesNotNeed) {
  Doc d("<lmd><page>" +
        svg("<path d=\"M 20 20 L 80 25 L 40 60 Z\" fill=\"#ff0000\" fill-opacity=\"0.6\"/>"
            "<path d=\"M 100 160 L 120 40 L 140 160\" fill=\"none\" stroke=\"#0000ff\" stroke-width=\"6\" "
            "stroke-opacity=\"0.6\"/>",
            " width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\"") +
        "</page></lmd>");
  CLmMetafile meta(*d.model, 1, false);
  const std::vector<std::string> streams = playedOntoAPdf(meta, "lmmeta_translucent.pdf");
  ASSERT_EQ(streams.size(), 2u);
  const std::string& page = streams[1];
  auto count = [&page](const std::string& word) {
    int n = 0;
    for (size_t at = page.find(word); at != std::string::npos; at = page.find(word, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(" l f\n"), 1) << page;  // the fill, its figure open
  EXPECT_EQ(count("m f\n"), 0) << page;   // (a closed one is followed by a move to its start)
  EXPECT_EQ(count(" S"), 1) << page;       // the stroke
  EXPECT_EQ(count("W n"), 1) << page;      // its cut miter's clip
  EXPECT_EQ(count(" re"), 0) << page;
  // As drawn: the fill's and the stroke's paint, the cut miter cut off.
  Image image(meta);
  EXPECT_NE(image.at(50, 30), kWhite);
  EXPECT_NE(image.at(120, 60), kWhite);
  EXPECT_EQ(image.at(120, 25), kWhite);  // beyond the cut (the whole miter's tip reaches 9 mm above the corner)
}

TEST(LmMetafile, TooManySvgElementsEndThePage) {
  std::string page = "<lmd><page>";
  for (int i = 0; i < 102; ++i) page += "<svg/>";
  Doc d(page + "</page></lmd>");
  EXPECT_THROW(CLmMetafile(*d.model, 1, false), std::out_of_range);
  std::string ok = "<lmd><page>";
  for (int i = 0; i < 101; ++i) ok += "<svg/>";
  Doc d2(ok + "</page></lmd>");
  EXPECT_NO_THROW(CLmMetafile(*d2.model, 1, false));
}

// Making a page's metafile and its recording are scopes of the trace, inside which the page is rendered.
TEST(LmMetafile, TracesItsScopes) {
  plat::testing::MachineFixture machine;
  CapturedLog capture(machine, machine.folder() / "data", "trace");
  ASSERT_TRUE(log.isTrace());
  {
    Doc d("<lmd><page/></lmd>");
    CLmMetafile meta(*d.model, 1, false);
  }
  EXPECT_EQ(capture.Lines([](const std::string& l) { return l.find("CLmMetafile]") != std::string::npos; }),
            (std::vector<std::string>{
                "TRACE[>CLmMetafile]lmMeta.create. : false",
                "TRACE[CLmMetafile]> changePage. : 1/false",
                "TRACE[CLmMetafile]|changePage. : //",
                "TRACE[2>CLmMetafile]createMeta. : 2100/2970",
                "DEBUG[CLmMetafile]|createMeta.:0/0/2100/2970",
                "TRACE[2<CLmMetafile]createMeta. : ",
                "TRACE[CLmMetafile]< changePage. : ",
                "TRACE[<CLmMetafile]lmMeta.create. : ",
            }));
}

// The viewBox splits as a comma text: an empty item between two commas counts, and only four items give a frame.
TEST(LmMetafile, ViewBoxSplitsLikeACommaText) {
  plat::testing::MachineFixture machine;
  CapturedLog capture(machine, machine.folder() / "data", "trace");
  const std::pair<const char*, const char*> cases[] = {
      {"0 0 105mm 50mm", "0/0/1050/500"},
      {"0,,105mm,50mm", "0/0/1050/500"},
      {"0 , 0 ,\t105mm 50mm", "0/0/1050/500"},
      {"0,0,,105mm,50mm", "0/0/2100/2970"},
      {"0 0 105mm 50mm,", "0/0/2100/2970"},
  };
  std::vector<std::string> expected;
  for (const auto& [viewBox, frame] : cases) {
    Doc d("<lmd><page>" + svg("", std::string(" viewBox=\"") + viewBox + "\"") + "</page></lmd>");
    CLmMetafile meta(*d.model, 1, false);
    expected.push_back(std::string("DEBUG[CPageNode]|writeSvg_notOverflow.mt.:") + frame);
  }
  EXPECT_EQ(capture.Lines([](const std::string& l) { return l.find("|writeSvg_notOverflow.mt.") != std::string::npos; }),
            expected);
}

// Both placements trace the steps of the fitted one under its captions; the unclipped one then draws onto the
// whole paper without the closing lines of the fitted drawing.
TEST(LmMetafile, PlacementsTraceTheFittedSteps) {
  struct Case {
    const char* root;
    const char* attrs;
    int x, y;  // a point of the drawn square, in millimetres
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", " x=\"10mm\" width=\"100mm\" height=\"50mm\"", 12, 0,
       {"TRACE[CPageNode]> writeSvg_notOverflow. : ", "TRACE[CPageNode]|wsno.10. : ",
        "DEBUG[CPageNode]|writeSvg_notOverflow.mt.:0/0/2100/2970", "TRACE[CPageNode]| writeSvg_notOverflow. : 100,0,1000,500",
        "TRACE[CPageNode]< writeSvg_notOverflow. : "}},
      {"", " overflow=\"visible\"", 5, 5,
       {"TRACE[CPageNode]> writeSvg_notOverflow. : ", "TRACE[CPageNode]|wsno.10. : ",
        "DEBUG[CPageNode]|writeSvg_notOverflow.mt.:0/0/2100/2970"}},
      {" fit-svg=\"width\"", " width=\"210mm\" height=\"100mm\" viewBox=\"0 0 105mm 50mm\" overflow=\"visible\"", 5, 5,
       {"TRACE[CPageNode]> writeSvg_notOverflow. : ", "TRACE[CPageNode]|wsno. : PAPER_FIT_WIDTH",
        "TRACE[CPageNode]si : 0.5", "TRACE[CPageNode]|wsno.10. : ",
        "DEBUG[CPageNode]|writeSvg_notOverflow.mt.:0/0/2100/1000"}},
  };
  for (const Case& c : cases) {
    plat::testing::MachineFixture machine;
    CapturedLog capture(machine, machine.folder() / "data", "trace");
    {
      Doc d(std::string("<lmd") + c.root + "><page>" + svg(rect("#ff0000", 0, 0, 10, 10), c.attrs) + "</page></lmd>");
      CLmMetafile meta(*d.model, 1, false);
      EXPECT_EQ(Image(meta).at(c.x, c.y), kRed) << c.attrs;
    }
    EXPECT_EQ(capture.Lines([](const std::string& l) {
                return l.find("[CPageNode]") != std::string::npos &&
                       (l.find("riteSvg_") != std::string::npos || l.find("wsno.") != std::string::npos ||
                        l.find("]si ") != std::string::npos);
              }),
              c.lines)
        << c.root << c.attrs;
  }
}

// The page's second pass traces each child by its node name: text and comments by the names the DOM gives them.
TEST(LmMetafile, TracesEachChildByItsNodeName) {
  plat::testing::MachineFixture machine;
  CapturedLog capture(machine, machine.folder() / "data", "trace");
  {
    Doc d("<lmd><page><!-- c -->text<chapter/><![CDATA[x]]><note/></page></lmd>");
    CLmMetafile meta(*d.model, 1, false);
  }
  EXPECT_EQ(capture.Lines([](const std::string& l) { return l.find("[CPageNode]name ") != std::string::npos; }),
            (std::vector<std::string>{
                "TRACE[CPageNode]name : #comment",
                "TRACE[CPageNode]name : #text",
                "TRACE[CPageNode]name : chapter",
                "TRACE[CPageNode]name : #cdata-section",
                "TRACE[CPageNode]name : note",
            }));
}

}  // namespace
}  // namespace lmp
