/*
 * Feeds SVG font and text markup to the renderer and measures the outlines that come out. Some
 * tests build a CNodeFont straight from a font element and ask it for paths and advances in font
 * units. The others go through collect, which parses a whole document, lets the renderer read its
 * nodes in clip-collecting mode and returns the path gathered in the shared clip object. The last
 * test watches the log instead of the geometry.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>

#include "printprog/render/uNodeFont.h"
#include "printprog/render/uSvgChildNode.h"
#include "printprog/render/uSvgText.h"
#include "printprog/session/tests/log_capture.h"

namespace {

// Draws body in clip-collecting mode (numbers are page units) and hands back the renderer's outlines.
TGpPath collect(const std::string& body, const std::function<void(CSvgChildNode&)>& check = nullptr) {
  registerTextElements(false);
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(("<svg>" + body + "</svg>").c_str()));
  // A tiny surface is enough, because the result is read from the clip path and not from pixels.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
  cairo_t* cr = cairo_create(s);
  auto clip = std::make_shared<TGpPath>();
  {
    // The inner scope ends the graphics object and the renderer before the cairo context passed in
    // is destroyed.
    TGpGraphics g(cr);
    CSvgChildNode r(0);
    // At 254 dpi one pixel is one page unit, so the numbers in the markup can be compared with the
    // bounds directly.
    r.current().css->dpi = 254;
    r.current().css->isClipSettingMode = true;
    r.current().css->clipPath = clip;
    r.readNodes(doc.child("svg"), g);
    // Runs after the nodes are read and while the renderer still exists, so a check can look up
    // the fonts that were registered.
    if (check) check(r);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return *clip;
}

TEST(SvgFont, ReadsFamilyAndShapes) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(R"(<font horiz-adv-x="500"><font-face font-family="Boxes" units-per-em="1000"/>
      <missing-glyph d="M0,0 L400,0 L400,700 L0,700 Z"/><glyph unicode="x" d="M0,0 L100,0 L100,100 Z" horiz-adv-x="300"/>
      </font>)"));
  CSvgChildNode r(0);
  CNodeFont f(doc.child("font"), &r.current());
  EXPECT_EQ(f.getFontFamily(), u"Boxes");
  EXPECT_EQ(f.unitsPerEm(), 1000);
  // No glyph carries q, so the missing glyph supplies the shape, and further down the font's own
  // horiz-adv-x of 500 supplies the advance. The x has its own shape and its own advance of 300.
  const TRectF m = f.createPath(u"q").GetBounds();
  EXPECT_EQ(m.Width, 400);
  EXPECT_EQ(m.Height, 700);
  EXPECT_EQ(f.createPath(u"x").GetBounds().Width, 100);
  EXPECT_EQ(f.advance(u"x"), 300);
  EXPECT_EQ(f.advance(u"q"), 500);
}

TEST(SvgFont, WithoutFaceOrShape) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(R"(<font><missing-glyph/></font>)"));
  CSvgChildNode r(0);
  CNodeFont f(doc.child("font"), &r.current());
  EXPECT_FALSE(f.hasFontFace());
  EXPECT_EQ(f.getFontFamily(), u"");
  EXPECT_EQ(f.createPath(u"a").GetPointCount(), 0u);
}

TEST(SvgFont, RegisteredFontsDrawTextAtThePens) {
  const std::string font = R"(<font horiz-adv-x="1000"><font-face font-family="Boxes" units-per-em="1000"/>
      <missing-glyph d="M0,0 L500,0 L500,800 L0,800 Z"/></font>)";
  // Font size 100: each box is 50 wide and 80 high above the baseline, one per 100 units.
  const TRectF b = collect(font + R"(<text font-family="boxes" font-size="100" x="10" y="200">abc</text>)",
                           [](CSvgChildNode& r) {
                             // The lookup ignores letter case, as does the font-family of the
                             // text. A failed assertion here leaves just the lambda, and the
                             // bounds are still checked afterwards.
                             ASSERT_NE(r.getFont(u"BOXES"), nullptr);
                             EXPECT_EQ(r.getFont(u"Other"), nullptr);
                           })
                       .GetBounds();
  // The pens stand at 10, 110 and 210, so the last box ends at 260 and the width is 250. Glyph
  // outlines grow upwards from the baseline while page y grows downwards, which puts the top at
  // 200 - 80 = 120.
  EXPECT_NEAR(b.X, 10, 1e-4);
  EXPECT_NEAR(b.Y, 120, 1e-4);
  EXPECT_NEAR(b.Width, 250, 1e-4);
  EXPECT_NEAR(b.Height, 80, 1e-4);
}

// Glyphs of the font serve their characters with their own advances; others take the missing glyph.
TEST(SvgFont, GlyphsServeTheirCharacters) {
  const std::string font = R"(<font horiz-adv-x="1000"><font-face font-family="Marks" units-per-em="1000"/>
      <missing-glyph d="M0,0 L500,0 L500,800 L0,800 Z"/>
      <glyph unicode="i" horiz-adv-x="200" d="M0,0 L100,0 L100,900 L0,900 Z"/></font>)";
  struct Case {
    const char* text;
    // Page units at font size 100, where 1000 font units make 100: the i is 10 wide, 90 high and
    // advances by 20, and the box is 50 wide, 80 high and advances by 100.
    float width, height;
  };
  const Case cases[] = {
      {"i", 10, 90},      // the glyph alone
      {"ia", 70, 90},     // 20 for the i, then a box of 50
      {"ai", 110, 90},    // 100 for the box, then the i
      {"aa", 150, 80},
  };
  for (const Case& c : cases) {
    const TRectF b =
        collect(font + R"(<text font-family="Marks" font-size="100" x="0" y="200">)" + c.text + "</text>").GetBounds();
    EXPECT_NEAR(b.X, 0, 1e-4) << c.text;
    EXPECT_NEAR(b.Width, c.width, 1e-4) << c.text;
    EXPECT_NEAR(b.Height, c.height, 1e-4) << c.text;
  }
}

// Only a missing font element is warned about: one without children reads nothing and says nothing.
TEST(SvgFont, WarnsOnlyOfAMissingElement) {
  plat::testing::MachineFixture machine;
  lmp::CapturedLog capture(machine, machine.folder() / "logdata", "debug");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<font/>"));
  CSvgChildNode r(0);
  {
    CNodeFont empty(doc.child("font"), &r.current());
    EXPECT_FALSE(empty.hasFontFace());
    CNodeFont missing(pugi::xml_node(), &r.current());
    EXPECT_EQ(missing.createPath(u"a").GetPointCount(), 0u);
  }
  // The whole list of warnings is compared, so a warning from the empty font would fail the test
  // as surely as a lacking one from the null node.
  EXPECT_EQ(capture.Lines([](const std::string& l) { return l.find("WARN") != std::string::npos; }),
            std::vector<std::string>{"WARN [CNodeFont]readNodes.syserr.:null"});
}

}  // namespace
