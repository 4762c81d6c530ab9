#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "printprog/render/uSvgChildNode.h"
#include "printprog/render/uSvgText.h"
#include "printprog/render/uTextAreaNode.h"

namespace {

struct Area {
  bool written = false;
  std::u16string text;
  std::vector<double> x, y;
  TGpPath paths;
  std::u16string family;
};

// Lays out one textArea (numbers are page units) and keeps the resolved entries and the outlines.
Area layOut(const std::string& body, bool editorPage = false) {
  Area out;
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(("<svg>" + body + "</svg>").c_str()));
  CSvgChildNode::setElementHandler(u"textArea", [&](CSvgChildNode& r, pugi::xml_node n) {
    CTextAreaNode& area = textAreaNode();
    area.onWrite = [&](const std::vector<RTextPosition>& e, const std::u16string& text) {
      out.written = true;
      out.text = text;
      for (const RTextPosition& p : e) {
        out.x.push_back(p.x);
        out.y.push_back(p.y);
      }
    };
    area.addPath(r, n, r.current());
    area.onWrite = nullptr;
    out.family = area.font().FamilyName();
  });
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
  cairo_t* cr = cairo_create(s);
  auto clip = std::make_shared<TGpPath>();
  {
    TGpGraphics g(cr);
    CSvgChildNode r(0);
    if (editorPage) r.setSvgEditor(SVG_EDITOR_INKSCAPE);
    r.current().css->dpi = 254;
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

// DejaVu Sans at 100 units: A 68, space 32, digits 64.
std::string area(const std::string& attrs, const std::string& content) {
  return R"(<textArea font-family="DejaVu Sans" font-size="100" x="0" y="0" )" + attrs + ">" + content + "</textArea>";
}

bool haveDejaVu() { return layOut(area(R"(width="500" height="500")", "A")).family == u"DejaVu Sans"; }

TEST(TextArea, WordStartFinding) {
  struct Case {
    const char16_t* text;
    size_t i, k;
  };
  const Case cases[] = {
      {u"ab cd", 5, 4}, {u"ab cd", 4, 4}, {u"abcd", 3, 1}, {u"ab 12", 5, 6},
      {u"x-yz", 4, 3},  {u"\u3042bc", 3, 2}, {u"ab ", 3, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(findWordInitPos(c.text, c.i), c.k) << c.i;
}

TEST(TextArea, LineBreaking) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  struct Case {
    const char* name;
    const char* width;
    const char* text;
    std::vector<double> x, y;  // drawn entries, then the end pen
  };
  const Case cases[] = {
      // The word overflowing the edge moves whole to the next line.
      {"word", "300", "AA AAAA", {0, 68, 136, 0, 68, 136, 204, 272}, {100, 100, 100, 200, 200, 200, 200, 0}},
      // With fewer than two characters before it, a word breaks where it overflows.
      {"one before", "250", "1AAAA", {0, 64, 132, 0, 68, 136}, {100, 100, 100, 200, 200, 0}},
      // A word longer than the box breaks at the character that overflows.
      {"long", "250", "AAAAA", {0, 68, 136, 0, 68, 136}, {100, 100, 100, 200, 200, 0}},
      // Digits break right before the overflowing one.
      {"digits", "150", "12345", {0, 64, 0, 64, 0, 64}, {100, 100, 200, 200, 300, 0}},
      // A space at the edge stays on its line.
      {"space", "280", "AAAA A", {0, 68, 136, 204, 272, 0, 68}, {100, 100, 100, 100, 100, 200, 0}},
      // Leading white space goes; inner line feeds stay characters.
      {"lf", "500", "\n   A\nA", {0, 68, -1, 0}, {100, 100, 100, 0}},
  };
  for (const Case& c : cases) {
    Area a = layOut(area(std::string("width=\"") + c.width + "\" height=\"1000\"", c.text));
    ASSERT_TRUE(a.written) << c.name;
    ASSERT_EQ(a.x.size(), c.x.size()) << c.name;
    for (size_t i = 0; i + 1 < c.x.size(); ++i) {
      if (c.x[i] >= 0) {
        EXPECT_NEAR(a.x[i], c.x[i], 1e-9) << c.name << " x[" << i << "]";
      }
      EXPECT_NEAR(a.y[i], c.y[i], 1e-9) << c.name << " y[" << i << "]";
    }
  }
}

TEST(TextArea, LineHeightsAndBreaks) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  struct Case {
    const char* name;
    std::string content;
    std::vector<double> y;
  };
  const Case cases[] = {
      {"largest", R"(<tspan font-size="40">A</tspan><tspan font-size="60">A</tspan><tbreak/>A)", {60, 60, 160}},
      {"increment", R"(<tspan font-size="40" line-increment="50">A</tspan><tspan font-size="60" line-increment="50">A</tspan><tbreak/>A)",
       {50, 50, 150}},
      {"two breaks", R"(A<tbreak/><tBreak/>A)", {100, 200}},
  };
  for (const Case& c : cases) {
    Area a = layOut(area(R"(width="1000" height="1000")", c.content));
    ASSERT_EQ(a.y.size(), c.y.size() + 1) << c.name;
    for (size_t i = 0; i < c.y.size(); ++i) EXPECT_NEAR(a.y[i], c.y[i], 1e-9) << c.name << " [" << i << "]";
  }
}

TEST(TextArea, LinesBelowTheBoxAreLeftOut) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  struct Case {
    const char* height;
    float bottom;  // of the drawn outlines
  };
  for (const Case c : {Case{"200", 200}, Case{"199", 100}}) {
    Area a = layOut(area(std::string("width=\"1000\" height=\"") + c.height + "\"", "A<tbreak/>A"));
    const TRectF b = a.paths.GetBounds();
    EXPECT_NEAR(b.Y + b.Height, c.bottom, 0.01) << c.height;
  }
}

TEST(TextArea, AnchorShiftsEveryLine) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  Area a = layOut(area(R"(width="250" height="1000" text-anchor="end")", "AAAAA"));
  // From the first character to the pen at the end of the last line: 136.
  const std::vector<double> x = {-136, -68, 0, -136, -68};
  ASSERT_EQ(a.x.size(), x.size() + 1);
  for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(a.x[i], x[i], 1e-9) << i;
}

// The decoration spans the drawn characters: its end moves with the anchor as they do.
// The rectangle starts at the anchored first character and ends at the pen after the last one, which the
// anchor does not move: with middle or end it is longer than the text by the shift.
TEST(TextArea, DecorationEndsAtTheUnshiftedEndPen) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  for (const char* anchor : {"start", "middle", "end"}) {
    Area a = layOut(area(std::string(R"(width="1000" height="1000" text-decoration="underline" text-anchor=")") +
                             anchor + "\"",
                         "AA"));
    const double shift = std::string(anchor) == "start" ? 0 : std::string(anchor) == "middle" ? -68 : -136;
    const TRectF b = a.paths.GetBounds();
    EXPECT_NEAR(b.X, shift, 0.01) << anchor;
    EXPECT_NEAR(b.X + b.Width, 136, 0.01) << anchor;
  }
}

// Areas under 10 mm, made with the smaller precision factor, lay out as the same area at 10 mm scaled down.
TEST(TextArea, SmallAreasScaleWithTheFontSize) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  Area big = layOut(area(R"(width="300" height="1000")", "AA AAAA<tbreak/>1"));
  Area small = layOut(R"(<textArea font-family="DejaVu Sans" font-size="50" x="0" y="0" width="150" height="500">)"
                      "AA AAAA<tbreak/>1</textArea>");
  ASSERT_EQ(small.x.size(), big.x.size());
  // Advances at 10 mm are whole units, at 5 mm tenths: the pens may drift by that rounding.
  for (size_t i = 0; i + 1 < big.x.size(); ++i) {
    EXPECT_NEAR(small.x[i], big.x[i] / 2, 1.5) << i;
    EXPECT_NEAR(small.y[i], big.y[i] / 2, 0.01) << i;
  }
}

// On a page of the outside editor a line tspan steps the pen down by the parent's font size x 1.8 x the line
// spacing, divided by the precision factor of the font last selected (10 under 10 mm, 1 from 10 mm), and back to
// the area's first x; the line records stay, so drawn characters keep their line's baseline.
TEST(TextArea, EditorLinesStepByThePrecision) {
  if (!haveDejaVu()) GTEST_SKIP() << "DejaVu Sans not installed";
  struct Case {
    const char* size;
    const char* attrs;
    double baseline, endPen;
  };
  const Case cases[] = {
      {"50", "", 50, 50 + 50 * 1.8 / 10},
      {"50", R"( sodipodi:linespacing="200%")", 50, 50 + 50 * 1.8 * 2 / 10},
      {"100", "", 100, 100 + 100 * 1.8},
  };
  for (const Case& c : cases) {
    Area a = layOut(std::string(R"(<textArea font-family="DejaVu Sans" font-size=")") + c.size +
                        R"(" x="5" y="0" width="1000" height="1000")" + c.attrs +
                        R"(>A<tspan sodipodi:role="line">A</tspan></textArea>)",
                    true);
    ASSERT_EQ(a.x.size(), 3u) << c.size << c.attrs;
    EXPECT_NEAR(a.x[1], 5, 1e-9) << c.size << c.attrs;
    EXPECT_NEAR(a.y[0], c.baseline, 1e-9) << c.size << c.attrs;
    EXPECT_NEAR(a.y[1], c.baseline, 1e-9) << c.size << c.attrs;
    EXPECT_NEAR(a.y[2], c.endPen, 1e-9) << c.size << c.attrs;
  }
  // Vertically the step goes left by the parent's font size x 0.35 x 2 x the line spacing, over s.
  Area probe = layOut(R"(<textArea font-family="IPAGothic" font-size="100" width="500" height="500">A</textArea>)");
  if (probe.family == u"IPAGothic") {
    for (const char* size : {"50", "100"}) {
      const double f = std::stod(size), s = f < 100 ? 10 : 1;
      Area v = layOut(std::string(R"(<textArea font-family="IPAGothic" writing-mode="tb" font-size=")") + size +
                          R"(" x="150" y="0" width="1000" height="1000">&#x3042;<tspan sodipodi:role="line">)"
                          "&#x3044;</tspan></textArea>",
                      true);
      ASSERT_EQ(v.x.size(), 3u) << size;
      EXPECT_NEAR(v.x[2], 150 - f * 0.35 * 2 / s, 1e-9) << size;
    }
  }
  // Off the editor's pages the tspan is no line: the pen runs on.
  Area plain = layOut(R"(<textArea font-family="DejaVu Sans" font-size="100" x="5" y="0" width="1000" height="1000">)"
                      R"(A<tspan sodipodi:role="line">A</tspan></textArea>)");
  ASSERT_EQ(plain.x.size(), 3u);
  EXPECT_NEAR(plain.x[1], 5 + 68, 1e-9);
  EXPECT_NEAR(plain.y[2], 100, 1e-9);
}

TEST(TextArea, EmptyOrBoxlessAreasDrawNothing) {
  for (const std::string& body :
       {area(R"(width="500" height="500" text-decoration="underline")", ""),
        area(R"(width="500" height="500" text-decoration="underline")", " \n <tbreak/>"),
        area(R"(width="0" height="500")", "A"), area(R"(width="500" height="-1")", "A"),
        std::string(R"(<textArea font-size="0" width="500" height="500">A</textArea>)")}) {
    Area a = layOut(body);
    EXPECT_FALSE(a.written) << body;
    EXPECT_EQ(a.paths.GetPointCount(), 0u) << body;
  }
}

TEST(TextArea, VerticalColumnsRunRightToLeft) {
  Area probe = layOut(R"(<textArea font-family="IPAGothic" font-size="100" width="500" height="500">A</textArea>)");
  if (probe.family != u"IPAGothic") GTEST_SKIP() << "IPAGothic not installed";
  Area a = layOut(R"(<textArea font-family="IPAGothic" font-size="100" x="0" y="0" width="300" height="250"
                     writing-mode="tb">&#x3042;&#x3044;&#x3046;&#x3048;</textArea>)");
  ASSERT_EQ(a.y.size(), 5u);
  const std::vector<double> y = {0, 100, 0, 100};
  for (size_t i = 0; i < y.size(); ++i) EXPECT_NEAR(a.y[i], y[i], 1e-9) << i;
  EXPECT_GT(a.x[0], a.x[2] + 90);  // the second column lies left of the first
  const TRectF b = a.paths.GetBounds();
  EXPECT_GT(b.X, 100 - 1);
  EXPECT_LT(b.X + b.Width, 300 + 1);
}

}  // namespace
