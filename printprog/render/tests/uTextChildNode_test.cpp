#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "printprog/render/uSvgChildNode.h"
#include "printprog/render/uSvgText.h"
#include "printprog/render/uTextChildNode.h"
#include "printprog/session/tests/log_capture.h"

namespace {

namespace fs = std::filesystem;

struct Unit {
  std::u16string text;
  std::vector<double> x, y;
  std::vector<float> angle;
};

// Lays out the text elements of body (numbers are page units) and keeps every unit written and the outlines.
struct Layout {
  std::vector<Unit> units;
  TGpPath paths;
  float precision = 0;
  int em = 0;
  std::u16string family;
};

Layout layOut(const std::string& body, bool inkscapeDocument = false, bool inkscapePage = false) {
  Layout out;
  pugi::xml_document doc;
  const std::string svg = "<svg xmlns:sodipodi=\"s\">" + body + "</svg>";
  EXPECT_TRUE(doc.load_string(svg.c_str()));
  CSvgChildNode::setElementHandler(u"text", [&](CSvgChildNode& r, pugi::xml_node n) {
    CTextChildNode2 t(inkscapeDocument);
    t.onWrite = [&](const std::vector<RTextPosition>& e, const std::u16string& text) {
      Unit u;
      u.text = text;
      for (const RTextPosition& p : e) {
        u.x.push_back(p.x);
        u.y.push_back(p.y);
        u.angle.push_back(p.angle);
      }
      out.units.push_back(u);
    };
    t.addPath(r, n, r.current());
    out.precision = t.precision();
    out.em = t.font().EmHeight();
    out.family = t.font().FamilyName();
  });
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
  cairo_t* cr = cairo_create(s);
  auto clip = std::make_shared<TGpPath>();
  {
    TGpGraphics g(cr);
    CSvgChildNode r(0);
    if (inkscapePage) r.setSvgEditor(SVG_EDITOR_INKSCAPE);
    r.current().css->dpi = 254;  // one page unit per number
    r.current().css->isClipSettingMode = true;
    r.current().css->clipPath = clip;
    r.readNodes(doc.child("svg"), g);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  out.paths = *clip;
  registerTextElements(false);
  return out;
}

bool haveDejaVu() {
  Layout l = layOut(R"(<text font-family="DejaVu Sans" font-size="100">A</text>)");
  return l.family == u"DejaVu Sans";
}

void expectNear(const std::vector<double>& got, const std::vector<double>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << what << " [" << i << "]";
}

const char* const kFont = R"(font-family="DejaVu Sans" font-size="100" )";  // A 68, W 99, space 32

TEST(TextLayout, PenPositionsOfOneUnit) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  struct Case {
    const char* attrs;
    const char* text;
    std::u16string chars;
    std::vector<double> x, y;
  };
  const Case cases[] = {
      {R"(x="10" y="20")", "AW", u"AW", {10, 78, 177}, {20, 20, 20}},
      {R"(x="10" y="20")", "A   \n W", u"A W", {10, 78, 110, 209}, {20, 20, 20, 20}},
      {R"(x="10" y="20")", "  A\t\tW ", u" A W ", {10, 42, 110, 142, 241, 273}, {20, 20, 20, 20, 20, 20}},
      {R"(x="10" y="20" letter-spacing="5")", "AW", u"AW", {10, 83, 187}, {20, 20, 20}},
      {R"(x="10 200" y="20")", "AW", u"AW", {10, 200, 299}, {20, 20, 20}},
      {R"(x="10 200 400" y="20")", "AW", u"AW", {10, 200, 400}, {20, 20, 20}},
      {R"(x="10 200 400 500" y="20 30 40 50")", "AW", u"AW", {10, 200, 400}, {20, 30, 30}},
      {R"(x="10" y="20" text-anchor="middle")", "AW", u"AW", {-73.5, -5.5, 93.5}, {20, 20, 20}},
      {R"(x="10" y="20" text-anchor="end" letter-spacing="3")", "AW", u"AW", {-163, -92, 10}, {20, 20, 20}},
      // The position lists of the node (its own or, without them, the drawing's) replace the start shift
      // of the first character; later dx values still move the characters after it.
      {R"(y="20" dx="5 7")", "AW", u"AW", {0, 75, 174}, {20, 20, 20}},
      {R"(y="20" dy="5 7")", "AW", u"AW", {0, 68, 167}, {20, 20, 20}},
      {R"(x="10" y="20" dx="5 7")", "AW", u"AW", {10, 85, 184}, {20, 20, 20}},
      {R"(x="10" y="20" font-stretch="0.5")", "AW", u"AW", {10, 44, 93.5}, {20, 20, 20}},
      {R"(x="10" y="20" textLength="300")", "AWA", u"AWA", {10, 110.5, 242, 310}, {20, 20, 20, 20}},
      {R"(x="10" y="20" textLength="300")", "A", u"A", {10, 78}, {20, 20}},
      // Stretching moves the pens after the first up to the last character's; the end pen stays.
      {R"(x="10" y="20" textLength="136" lengthAdjust="spacingAndGlyphs")", "A", u"A", {10, 78}, {20, 20}},
      {R"(x="10" y="20" textLength="470" lengthAdjust="spacingAndGlyphs")", "AWA", u"AWA", {10, 146, 344, 245},
       {20, 20, 20, 20}},
      {R"(x="10" y="20" textLength="470" lengthAdjust="spacingAndGlyphs" text-anchor="end")", "AWA", u"AWA",
       {-225, -89, 109, 10}, {20, 20, 20, 20}},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.attrs) + " / " + c.text;
    Layout l = layOut(std::string("<text ") + kFont + c.attrs + ">" + c.text + "</text>");
    ASSERT_EQ(l.units.size(), 1u) << what;
    EXPECT_EQ(l.units[0].text, c.chars) << what;
    expectNear(l.units[0].x, c.x, what);
    expectNear(l.units[0].y, c.y, what);
  }
}

TEST(TextLayout, RunsAndUnits) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  struct Case {
    const char* body;
    std::vector<std::u16string> texts;
    std::vector<std::vector<double>> x;
  };
  const Case cases[] = {
      // Only the first text node uses the element's lists.
      {R"(<text %F x="10 500">A<tspan>W</tspan>A</text>)", {u"AWA"}, {{10, 500, 599, 667}}},
      // A tspan with x writes what came before at once.
      {R"(<text %F x="10">A<tspan x="300">W</tspan>A</text>)", {u"A", u"WA"}, {{10, 78}, {300, 399, 467}}},
      {R"(<text %F x="10" text-anchor="end">A<tspan x="300">W</tspan></text>)", {u"A", u"W"},
       {{-58, 10}, {201, 300}}},
      // Whitespace between tspans adds nothing; text after a space loses its leading spaces.
      {R"(<text %F x="0"><tspan>A</tspan> <tspan>W</tspan></text>)", {u"AW"}, {{0, 68, 167}}},
      {R"(<text %F x="0">A <tspan> W</tspan></text>)", {u"A W"}, {{0, 68, 100, 199}}},
      // textLength of a tspan fits its own range.
      {R"(<text %F x="0">A<tspan textLength="200">WA</tspan>W</text>)", {u"AWAW"}, {{0, 68, 200, 268, 367}}},
      // It fits by the adjustment of the text's first entry, not by its own.
      {R"(<text %F x="0">A<tspan textLength="200" lengthAdjust="spacingAndGlyphs">WA</tspan>W</text>)", {u"AWAW"},
       {{0, 68, 200, 268, 367}}},
      {R"(<text %F x="0" lengthAdjust="spacingAndGlyphs">A<tspan textLength="200">WA</tspan>W</text>)", {u"AWAW"},
       {{0, 68, 68 + 99 * 200.0 / 167, 235, 334}}},
      // The whole text fits by the length and adjustment of its first entry's style: after a tspan with x,
      // that is the tspan's, which has none.
      {R"(<text %F x="10" textLength="500" lengthAdjust="spacingAndGlyphs">A<tspan x="300">W</tspan>A</text>)",
       {u"A", u"WA"}, {{10, 78}, {300, 399, 467}}},
      // Comments, CDATA and other elements are passed over.
      {R"(<text %F x="0">A<!-- c --><a>W</a><![CDATA[W]]>A</text>)", {u"AA"}, {{0, 68, 136}}},
  };
  for (const Case& c : cases) {
    std::string body = c.body;
    body.replace(body.find("%F"), 2, kFont);
    Layout l = layOut(body);
    ASSERT_EQ(l.units.size(), c.texts.size()) << body;
    for (size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(l.units[i].text, c.texts[i]) << body;
      expectNear(l.units[i].x, c.x[i], body);
    }
  }
}

TEST(TextLayout, PrecisionFollowsTheFontSize) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  struct Case {
    const char* size;
    float precision;
    int em;  // MulDiv(Floor(size * 0.75 * s), 96, 72)
  };
  const Case cases[] = {{"99.9", 100, 9989}, {"100", 1, 100}, {"50", 100, 5000}, {"250", 1, 249}};
  for (const Case& c : cases) {
    Layout l = layOut(std::string(R"(<text font-family="DejaVu Sans" font-size=")") + c.size + "\">A</text>");
    EXPECT_EQ(l.precision, c.precision) << c.size;
    EXPECT_EQ(l.em, c.em) << c.size;
  }
  // At a small size the advance keeps its hundredths: 'A' is 1401 / 2048 em.
  Layout l = layOut(R"(<text font-family="DejaVu Sans" font-size="50">A</text>)");
  ASSERT_EQ(l.units.size(), 1u);
  EXPECT_NEAR(l.units[0].x[1], 34.20, 1e-9);
}

TEST(TextLayout, NothingIsDrawnWithoutCharacters) {
  for (const char* body : {R"(<text font-size="100" text-decoration="underline"></text>)",
                           R"(<text font-size="100" text-decoration="line-through">  <tspan> </tspan></text>)"}) {
    Layout l = layOut(body);
    EXPECT_TRUE(l.units.empty()) << body;
    EXPECT_EQ(l.paths.GetPointCount(), 0u) << body;
  }
}

TEST(TextLayout, OutlinesStandAtTheirPens) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  struct Case {
    const char* attrs;
    TRectF bounds;  // 'A' spans 16..1384 by 0..1493 of 2048 units
    const char* content = "A";
  };
  const Case cases[] = {
      {R"(x="10" y="200")", {10 + 0.78125f, 200 - 72.9004f, 66.7969f, 72.9004f}},
      {R"(x="10" y="200" font-stretch="2")", {10 + 1.5625f, 200 - 72.9004f, 133.594f, 72.9004f}},
      {R"(x="10" y="200" text-anchor="end")", {10 - 68 + 0.78125f, 200 - 72.9004f, 66.7969f, 72.9004f}},
      // Turned about the first pen: the glyph lies to the right of x, below y.
      {R"(x="10" y="200" rotate="90")", {10, 200 + 0.78125f, 72.9004f, 66.7969f}},
      {R"(x="10" y="200" text-decoration="underline")", {10, 200 - 72.9004f, 68, 72.9004f + 100.f / 30 + 100.f / 18 + 1}},
      // Stretching by 2 multiplies the text's style once for each entry that carries it: its last 'A' is
      // drawn 4 times as wide, from the pen moved to 10 + (68 + 99) x 2.
      {R"(x="10" y="200" textLength="470" lengthAdjust="spacingAndGlyphs")",
       {10 + 4 * 0.78125f, 200 - 72.9004f, 344 + 4 * (0.78125f + 66.7969f) - (10 + 4 * 0.78125f), 72.9004f},
       "A<tspan>W</tspan>A"},
  };
  for (const Case& c : cases) {
    Layout l = layOut(std::string("<text ") + kFont + c.attrs + ">" + c.content + "</text>");
    const TRectF b = l.paths.GetBounds();
    EXPECT_NEAR(b.X, c.bounds.X, 0.01) << c.attrs;
    EXPECT_NEAR(b.Y, c.bounds.Y, 0.01) << c.attrs;
    EXPECT_NEAR(b.Width, c.bounds.Width, 0.01) << c.attrs;
    EXPECT_NEAR(b.Height, c.bounds.Height, 0.01) << c.attrs;
  }
}

TEST(TextLayout, VerticalText) {
  Layout probe = layOut(R"(<text font-family="IPAGothic" font-size="100">A</text>)");
  if (probe.family != u"IPAGothic") GTEST_SKIP() << "IPAGothic not installed";
  struct Case {
    const char* attrs;
    bool inkscape;
    std::vector<double> x, y;
  };
  const Case cases[] = {
      {R"(x="100" y="10")", false, {63, 63, 63}, {10, 110, 210}},
      {R"(x="100" y="10" text-anchor="end")", false, {63, 63, 63}, {-190, -90, 10}},
      {R"(x="100 300" y="10 20 30")", false, {63, 300, 300}, {10, 20, 30}},
      // Documents of the outside editor swap the lists.
      {R"(x="10" y="100")", true, {65, 65, 65}, {10, 110, 210}},
      // The start shift moves the pen unless a list replaces it.
      {R"(x="100" y="10" dx="5" dy="7")", false, {68, 68, 68}, {17, 117, 217}},
      {R"(x="10" y="100" dx="5" dy="7")", true, {65, 65, 65}, {10, 110, 210}},
  };
  for (const Case& c : cases) {
    Layout l = layOut(std::string(R"(<text font-family="IPAGothic" font-size="100" writing-mode="tb" )") + c.attrs +
                          ">\u3042\u3044</text>",
                      c.inkscape);
    ASSERT_EQ(l.units.size(), 1u) << c.attrs;
    expectNear(l.units[0].x, c.x, c.attrs);
    expectNear(l.units[0].y, c.y, c.attrs);
    EXPECT_EQ(l.units[0].angle[0], 90.0f) << c.attrs;
  }
  // Upright glyphs fill their cells down the column; vertical text has no underline.
  Layout l = layOut(R"(<text font-family="IPAGothic" font-size="100" writing-mode="tb" x="100" y="10"
                      text-decoration="underline">&#x6F22;&#x6F22;</text>)");
  const TRectF b = l.paths.GetBounds();
  EXPECT_GT(b.X, 100 - 50);
  EXPECT_LT(b.X + b.Width, 100 + 50);
  EXPECT_GT(b.Y, 10);
  EXPECT_LT(b.Y + b.Height, 210);
  EXPECT_GT(b.Height, 150);
}

// The vertical start shift and the outside editor's line steps are divided by the precision factor of the font
// last selected: under 10 mm (s = 100) they are a hundredth of those at 10 mm and above (s = 1).
TEST(TextLayout, ShiftsAndLineStepsFollowThePrecision) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  Layout probe = layOut(R"(<text font-family="IPAGothic" font-size="100">A</text>)");
  if (probe.family != u"IPAGothic") GTEST_SKIP() << "IPAGothic not installed";
  struct Case {
    const char* attrs;
    const char* content;
    std::vector<double> x, y;
  };
  const Case cases[] = {
      // x - 50 x 0.37 / 100; the column advances by the em of 50.
      {R"(font-family="IPAGothic" font-size="50" writing-mode="tb" x="50" y="5")", "\u3042\u3044",
       {49.815, 49.815, 49.815}, {5, 55, 105}},
      // The second line 50 x 1.8 / 100 below the first; 'A' advances 34.2.
      {R"(font-family="DejaVu Sans" font-size="50" x="5" y="50")",
       R"(<tspan sodipodi:role="line">A</tspan><tspan sodipodi:role="line">A</tspan>)", {5, 5, 39.2},
       {50, 50.9, 50.9}},
      // Vertically 50 x 0.35 x 2 / 100 to the left, and each text node shifts its start again.
      {R"(font-family="IPAGothic" font-size="50" writing-mode="tb" x="150" y="5")",
       "<tspan sodipodi:role=\"line\">\u3042</tspan><tspan sodipodi:role=\"line\">\u3044</tspan>",
       {149.815, 149.28, 149.28}, {5, 5, 55}},
  };
  for (const Case& c : cases) {
    Layout l = layOut(std::string("<text ") + c.attrs + ">" + c.content + "</text>", false, true);
    ASSERT_EQ(l.units.size(), 1u) << c.attrs;
    ASSERT_EQ(l.units[0].x.size(), c.x.size()) << c.attrs;
    for (size_t i = 0; i < c.x.size(); ++i) {
      EXPECT_NEAR(l.units[0].x[i], c.x[i], 0.01) << c.attrs << " x[" << i << "]";
      EXPECT_NEAR(l.units[0].y[i], c.y[i], 0.01) << c.attrs << " y[" << i << "]";
    }
  }
}

TEST(TextLayout, OutsideEditorLines) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  Layout l = layOut(std::string("<text ") + kFont +
                        R"(x="10" y="100"><tspan sodipodi:role="line">A</tspan><tspan sodipodi:role="line">W</tspan></text>)",
                    true, true);
  ASSERT_EQ(l.units.size(), 1u);
  expectNear(l.units[0].x, {10, 10, 109}, "x");
  expectNear(l.units[0].y, {100, 280, 280}, "y");
}

// The layout's trace: each text node selects its style's font; writing selects the first entry's, and after the
// last run the style of the end entry, which a text without tspan leaves empty. A text without characters still
// tries its length.
TEST(TextLayout, TracesItsFontsAndFits) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  struct Case {
    const char* body;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {R"(<text %F>AW</text>)",
       {"INFO [CTextLayout]font-size:75", "INFO [CTextLayout]font-size:75", "TRACE[CTextLayout]SetTextFontDC.null : "}},
      {R"(<text %F>A<tspan font-size="50">W</tspan></text>)",
       {"INFO [CTextLayout]font-size:75", "INFO [CTextLayout]font-size:3750", "INFO [CTextLayout]font-size:75",
        "INFO [CTextLayout]font-size:3750", "INFO [CTextLayout]font-size:75"}},
      {R"(<text %F textLength="300"></text>)",
       {"TRACE[CTextChildNode2]< adjustLength.w=0 : ", "TRACE[CTextChildNode2]< setAbsPosition.1 : "}},
  };
  for (const Case& c : cases) {
    std::string body = c.body;
    body.replace(body.find("%F"), 2, kFont);
    plat::testing::MachineFixture machine;
    lmp::CapturedLog capture(machine, machine.folder() / "data", "trace");
    layOut(body);
    EXPECT_EQ(capture.Lines([](const std::string& l) {
                return (l.find("[CTextLayout]") != std::string::npos || l.find("[CTextChildNode2]") != std::string::npos) &&
                       l.find("addPath.") == std::string::npos;
              }),
              c.lines)
        << body;
  }
}

// A character beyond the 16-bit range is measured and drawn once, at the first of its two units.
TEST(TextLayout, SurrogatePairsAreOneCharacter) {
  Layout l = layOut(R"(<text font-family="IPAGothic" font-size="100" x="0" y="200">a&#x20B9F;b</text>)");
  if (l.family != u"IPAGothic") GTEST_SKIP() << "IPAGothic not installed";
  ASSERT_EQ(l.units.size(), 1u);
  EXPECT_EQ(l.units[0].text.size(), 4u);
  expectNear(l.units[0].x, {0, 50, 150, 150, 200}, "x");
  const TRectF b = l.paths.GetBounds();
  EXPECT_GT(b.Width, 180);  // the wide character is drawn between the two letters
}

TEST(TextLayout, DocumentsDefaultToTheGothicSubstitute) {
  if (!fs::exists("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf")) GTEST_SKIP() << "IPAGothic not installed";
  // The style's default family is the maker's fixed-pitch Gothic.
  EXPECT_EQ(layOut(R"(<text font-size="100">A</text>)").family, u"IPAGothic");
  EXPECT_EQ(layOut(R"(<text font-size="100" font-family="MS-Gothic">A</text>)").family, u"IPAGothic");
}

// Text reaches the output as filled outlines: a PDF of it carries no font program and names no font to find,
// only fonts whose glyphs are the outlines themselves (Type 3), each glyph written once.
TEST(TextLayout, PagesCarryOutlinesNotFonts) {
  const fs::path dir = fs::path(LMD_BINARY_DIR) / "render_ref";
  fs::create_directories(dir);
  const fs::path pdf = dir / "text-outlines.pdf", list = dir / "text-outlines.txt";
  registerTextElements(false);
  {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<svg><text x="100" y="300" font-size="100">Text &#x6F22;&#x5B57;</text>
        <text x="100" y="600" font-size="50" writing-mode="tb">&#x3042;A</text>
        <textArea x="100" y="800" width="1000" height="500" font-size="60">Area text<tbreak/>&#x3042;</textArea></svg>)"));
    cairo_surface_t* s = cairo_pdf_surface_create(pdf.c_str(), 595, 842);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, 72.0 / 254.0, 72.0 / 254.0);
    {
      TGpGraphics g(cr);
      CSvgChildNode r(0);
      r.readNodes(doc.child("svg"), g);
    }
    cairo_destroy(cr);
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
  }
  const std::string cmd = "pdffonts '" + pdf.string() + "' > '" + list.string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(list);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 3u);  // the heading, its rule and the fonts of outlines
  for (size_t i = 2; i < lines.size(); ++i) EXPECT_NE(lines[i].find(" Type 3 "), std::string::npos) << lines[i];
  EXPECT_GT(fs::file_size(pdf), 2000u);  // the outlines are there
}

// A PDF of svg's text as the page writer writes it, one page of 300 x 400 px at 96 px to the inch.
std::string TextPdf(const std::string& svg, const fs::path& pdf) {
  cairo_surface_t* s = cairo_pdf_surface_create(pdf.c_str(), 225, 300);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, 72.0 / 254.0, 72.0 / 254.0);  // the renderer's units, at 96 px to the inch
  registerTextElements(false);
  {
    pugi::xml_document doc;
    if (!doc.load_string(svg.c_str())) return {};
    TGpGraphics g(cr);
    CSvgChildNode r(0);
    r.current().css->dpi = 96;
    r.readNodes(doc.child("svg"), g);
  }
  cairo_destroy(cr);
  cairo_surface_finish(s);
  cairo_surface_destroy(s);
  std::ifstream in(pdf, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each distinct glyph of a face and size is written once and shown again: forty lines of the same small text
// cost little more than one, and print as rsvg-convert prints them (pdftoppm of both PDFs).
TEST(TextLayout, RepeatedGlyphsAreWrittenOnce) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  const fs::path dir = fs::path(LMD_BINARY_DIR) / "render_ref";
  fs::create_directories(dir);
  auto page = [](int lines) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="400">)";
    for (int i = 0; i < lines; ++i)
      svg += R"(<text x="10" y=")" + std::to_string(12 + 9 * i) +
             R"(" font-family="DejaVu Sans" font-size="9px" fill="#203080">Bolt 4711 M8 x 40, 12.50</text>)";
    return svg + "</svg>";
  };
  const std::string one = TextPdf(page(1), dir / "glyphs-1.pdf");
  const std::string forty = TextPdf(page(40), dir / "glyphs-40.pdf");
  ASSERT_GT(one.size(), 1000u);
  EXPECT_LT((forty.size() - one.size()) / 39, 200u) << one.size() << " / " << forty.size();
  std::ofstream(dir / "glyphs-40.svg") << page(40);
  const std::string cmd = "rsvg-convert -f pdf -o '" + (dir / "glyphs-ref.pdf").string() + "' '" +
                          (dir / "glyphs-40.svg").string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  auto raster = [&](const std::string& name) {
    const std::string c = "pdftoppm -r 192 -png -singlefile '" + (dir / (name + ".pdf")).string() + "' '" +
                          (dir / name).string() + "'";
    return std::system(c.c_str()) == 0 ? cairo_image_surface_create_from_png((dir / (name + ".png")).c_str())
                                       : nullptr;
  };
  cairo_surface_t* ours = raster("glyphs-40");
  cairo_surface_t* ref = raster("glyphs-ref");
  ASSERT_TRUE(ours && ref);
  ASSERT_EQ(cairo_surface_status(ours), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_surface_status(ref), CAIRO_STATUS_SUCCESS);
  const int W = cairo_image_surface_get_width(ref), H = cairo_image_surface_get_height(ref);
  ASSERT_EQ(cairo_image_surface_get_width(ours), W);
  ASSERT_EQ(cairo_image_surface_get_height(ours), H);
  auto px = [](cairo_surface_t* s, int x, int y) {
    return *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) +
                                              x * 4) & 0xFFFFFF;
  };
  // The layout's advances are its own: a pixel may be its neighbour's in the reference (at 192 dpi).
  int inked = 0, differ = 0;
  for (int y = 1; y + 1 < H; ++y)
    for (int x = 1; x + 1 < W; ++x) {
      const uint32_t a = px(ours, x, y);
      inked += px(ref, x, y) != 0xFFFFFF;
      int best = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const uint32_t b = px(ref, x + dx, y + dy);
          int d = 0;
          for (int sh : {0, 8, 16}) d = std::max(d, std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF)));
          best = std::min(best, d);
        }
      differ += best > 64;
    }
  EXPECT_GT(inked, 20000);
  EXPECT_LT(differ, inked / 50) << inked;
  cairo_surface_destroy(ours);
  cairo_surface_destroy(ref);
}

// Page text equals SVG text for a plain horizontal line (at a size whose point size is whole).
TEST(TextLayout, DrawsLikeTheSvgReference) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="90">)"
                          R"(<text x="12" y="65" font-family="DejaVu Sans" font-size="48" fill="#203080">Hello 12</text>)"
                          R"(</svg>)";
  const fs::path dir = fs::path(LMD_BINARY_DIR) / "render_ref";
  fs::create_directories(dir);
  const fs::path in = dir / "text.svg", png = dir / "text.png";
  std::ofstream(in) << svg;
  const std::string cmd = "rsvg-convert --background-color=white -o '" + png.string() + "' '" + in.string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  cairo_surface_t* ref = cairo_image_surface_create_from_png(png.c_str());
  ASSERT_EQ(cairo_surface_status(ref), CAIRO_STATUS_SUCCESS);
  const int W = 300, H = 90;
  cairo_surface_t* ours = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
  cairo_t* cr = cairo_create(ours);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, 96.0 / 254.0, 96.0 / 254.0);
  registerTextElements(false);
  {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(svg.c_str()));
    TGpGraphics g(cr);
    CSvgChildNode r(0);
    r.current().css->dpi = 96;
    r.readNodes(doc.child("svg"), g);
  }
  cairo_destroy(cr);
  cairo_surface_flush(ours);
  cairo_surface_write_to_png(ours, (dir / "text-ours.png").c_str());
  auto px = [](cairo_surface_t* s, int x, int y) {
    return *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) +
                                              x * 4) & 0xFFFFFF;
  };
  int inked = 0, differ = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const uint32_t a = px(ours, x, y), b = px(ref, x, y);
      inked += b != 0xFFFFFF;
      int d = 0;
      for (int sh : {0, 8, 16}) d = std::max(d, std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF)));
      differ += d > 96;
    }
  EXPECT_GT(inked, 400);
  EXPECT_LT(differ, inked / 12);
  cairo_surface_destroy(ours);
  cairo_surface_destroy(ref);
}

}  // namespace
