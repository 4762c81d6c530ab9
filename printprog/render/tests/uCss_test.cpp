/*
 * Covers three parts of style handling: turning length text into tenths of a millimetre, the CCss
 * context with its defaults and its inheritance, and the parser that splits style text into rules
 * and finds them by selector. Each test sets the fields it needs directly on a context and reads
 * the outcome back. The global defaultDPI feeds the CCss constructor, so a test that changes it
 * must put it back.
 */
#include <gtest/gtest.h>

#include "printprog/render/uCss.h"
#include "printprog/render/uCssStyleParser.h"
#include "printprog/render/uGpPath.h"
#include "printprog/render/uUnit.h"

namespace {

TEST(ToMMM, Lengths) {
  struct Case {
    const char16_t* text;
    double dpi, fontSize, fullWidth, fullHeight;
    EnumSvgDirection dir;
    float expected;
  };
  // A bare number counts as pixels: 10 at 96 dpi is 10 / 96 * 254 = 26.458. A percentage takes the
  // full width or height by direction, so 50% is 1050 or 1485, and em multiplies the font size, 2
  // * 35.28 = 70.56. The units pt and pc give 0, as does text without a number.
  const Case cases[] = {
      {u"10", 96, 0, 0, 0, DIRECTION_X, 26.458334f},
      {u"10mm", 96, 0, 0, 0, DIRECTION_X, 100.0f},
      {u"1in", 96, 0, 0, 0, DIRECTION_X, 254.0f},
      {u"2.5CM", 96, 0, 0, 0, DIRECTION_X, 250.0f},
      {u"50%", 96, 0, 2100, 2970, DIRECTION_X, 1050.0f},
      {u"50%", 96, 0, 2100, 2970, DIRECTION_Y, 1485.0f},
      {u"1.5", 96, 0, 0, 0, DIRECTION_X, 3.96875f},
      {u"", 96, 0, 0, 0, DIRECTION_X, 0.0f},
      {u"2em", 96, 35.28, 0, 0, DIRECTION_X, 70.56f},
      {u"2em", 96, 0, 0, 0, DIRECTION_X, 0.0f},
      {u"96px", 96, 0, 0, 0, DIRECTION_X, 254.0f},
      {u"90", 90, 0, 0, 0, DIRECTION_X, 254.0f},
      {u"100", 96, 0, 0, 0, DIRECTION_X, 264.58334f},
      {u"12pt", 96, 0, 0, 0, DIRECTION_X, 0.0f},
      {u"3pc", 96, 0, 0, 0, DIRECTION_X, 0.0f},
      {u"%", 96, 0, 2100, 0, DIRECTION_X, 0.0f},
      {u"abc", 96, 0, 0, 0, DIRECTION_X, 0.0f},
  };
  for (const Case& c : cases) {
    CCss css;
    css.dpi = c.dpi;
    css.fontSize = c.fontSize;
    css.fullWidth = c.fullWidth;
    css.fullHeight = c.fullHeight;
    css.direction = c.dir;
    // Copying character by character is enough because the texts are plain ASCII.
    SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
    EXPECT_NEAR(css.toMMM(c.text), c.expected, 1e-4);
  }
}

// The free function takes millimetres only. A bare "297" and "21cm" give 0 here, where the CCss
// method of the same name would convert them.
TEST(ToMMM, MillimetreTextOfTheDocumentReader) {
  EXPECT_DOUBLE_EQ(toMMM(u"297mm"), 2970);
  EXPECT_DOUBLE_EQ(toMMM(u"210mm"), 2100);
  EXPECT_DOUBLE_EQ(toMMM(u"297"), 0);
  EXPECT_DOUBLE_EQ(toMMM(u"21cm"), 0);
}

TEST(CssContext, RootDefaults) {
  // The constructor copies the global at that moment. Setting it to 96 right after keeps the
  // change from reaching other tests.
  defaultDPI = 90;
  CCss css;
  defaultDPI = 96;
  EXPECT_EQ(css.dpi, 90);
  EXPECT_EQ(css.fill.status, COLOR_STATUS_SOLID);
  EXPECT_EQ(css.fill.alpha, 255);
  EXPECT_EQ(css.solid_color.status, COLOR_STATUS_SOLID);
  EXPECT_EQ(css.stroke.status, COLOR_STATUS_NONE);
  EXPECT_EQ(css.stroke.alpha, 255);
  EXPECT_EQ(css.strokeWidth, 2.5);
  EXPECT_EQ(css.font_family, u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF");
  EXPECT_EQ(css.font_strech, 1.0);
  EXPECT_EQ(css.sodipodi_linespacing, 1.0);
  EXPECT_EQ(css.gradientUnits, GRAD_UNIT_objectBoundingBox);
  EXPECT_EQ(css.x2_raw, 1.0);
  EXPECT_EQ(css.y2_raw, 1.0);
  EXPECT_EQ(css.getXSize(), 1u);
  EXPECT_EQ(css.getX(0), 0);
  EXPECT_TRUE(css.visibility && css.display);
}

// The parent gets a value other than the default in each field, so the child shows which are taken
// over. Fill, stroke width, font size and the x list come along; font weight, dashes, size, id, dx
// and path data start anew.
TEST(CssContext, ChildInheritsOnlyTheInheritedFields) {
  CCss parent;
  parent.fill.status = COLOR_STATUS_LINEAR_GRADIENT;
  parent.fill.alpha = 7;
  parent.strokeWidth = 9;
  parent.fontSize = 30;
  parent.font_weight = FONT_WEIGHT_BOLD;
  parent.font_style = FONT_STYLE_ITALIC;
  parent.StrokeLinejoin = LINE_JOIN_ROUND;
  parent.strokeLineCap = LINE_CAP_ROUND;
  parent.StrokeDashArrayCount = 2;
  parent.StrokeDashArray[0] = 5;
  parent.width = 100;
  parent.id = u"p";
  parent.cx = 3;
  parent.distance = 4;
  parent.x = {1, 2};
  parent.dx = {5};
  parent.PathData.push_back(RPathElement{u'M'});
  parent.clipPath = std::make_shared<TGpPath>();

  CCss child(&parent);
  EXPECT_EQ(child.fill.status, COLOR_STATUS_LINEAR_GRADIENT);
  EXPECT_EQ(child.fill.alpha, 7);
  EXPECT_EQ(child.strokeWidth, 9);
  EXPECT_EQ(child.fontSize, 30);
  EXPECT_EQ(child.cx, 3);
  EXPECT_EQ(child.distance, 4);
  EXPECT_EQ(child.x, (std::vector<double>{1, 2}));
  EXPECT_EQ(child.clipPath, parent.clipPath);  // the same object
  EXPECT_EQ(child.font_weight, FONT_WEIGHT_NORMAL);
  EXPECT_EQ(child.font_style, FONT_STYLE_NORMAL);
  EXPECT_EQ(child.StrokeLinejoin, LINE_JOIN_MITER);
  EXPECT_EQ(child.strokeLineCap, LINE_CAP_BUTT);
  EXPECT_EQ(child.StrokeDashArrayCount, 0);
  EXPECT_EQ(child.StrokeDashArray[0], 0);
  EXPECT_EQ(child.width, 0);
  EXPECT_TRUE(child.id.empty());
  EXPECT_TRUE(child.dx.empty());
  EXPECT_TRUE(child.PathData.empty());

  // With this flag set the x list is not passed on, and reading any index of the empty list gives
  // 0.
  parent.isRefXY = true;
  CCss positioned(&parent);
  EXPECT_TRUE(positioned.isRefXY);
  EXPECT_EQ(positioned.getXSize(), 0u);
  EXPECT_EQ(positioned.getX(3), 0);
}

TEST(CssContext, ListAccess) {
  CCss css;
  css.x = {1, 2, 3};
  css.dx = {4, 5};
  EXPECT_EQ(css.getX(1), 2);
  EXPECT_EQ(css.getX(10), 3);  // beyond the list: the last
  EXPECT_EQ(css.getDx(1), 5);
  EXPECT_EQ(css.getDx(2), 0);  // beyond the list: 0
  EXPECT_EQ(css.getDy(0), 0);
}

// Keywords become the text of a factor, whatever their case and the blanks around them; an unknown
// word gives an empty string.
TEST(CssContext, FontStretchKeywords) {
  EXPECT_EQ(CCss::convertFontStretch(u"ultra-condensed"), u"0.3");
  EXPECT_EQ(CCss::convertFontStretch(u" Semi-Expanded "), u"1.4");
  EXPECT_EQ(CCss::convertFontStretch(u"normal"), u"1.0");
  EXPECT_EQ(CCss::convertFontStretch(u"ULTRA-EXPANDED"), u"3.0");
  EXPECT_EQ(CCss::convertFontStretch(u"wider"), u"");
}

TEST(StyleRules, Reading) {
  struct Case {
    const char16_t* text;
    std::vector<std::u16string> selectors;
  };
  // Selector lists and descendant selectors yield no rule. An empty rule also loses what follows
  // it, as "rect{} .a{fill:red}" shows, while a missing closing brace at the end is tolerated.
  const Case cases[] = {
      {u".a{fill:red}\r\n.b{stroke:blue}", {u".a", u".b"}},
      {u"a,b{fill:red}", {}},
      {u"rect g{fill:red}", {}},
      {u".cls{fill:red} p{x:1}", {u".cls"}},
      {u"rect{} .a{fill:red}", {}},
      {u"rect{ } .a{fill:red}", {}},
      {u"x{fill:red}", {}},
      {u"rect {fill:red}", {u"rect"}},
      {u"rect{fill:red", {u"rect"}},
      {u"rect{fill=red}", {}},
      {u".a{fill:red} .b{x{y}", {u".a"}},
      {u"", {}},
  };
  for (const Case& c : cases) {
    TCssStyleParser p;
    p.AddStyle(c.text);
    std::vector<std::u16string> got;
    for (const TCssStyle& s : p.styles()) got.push_back(s.selector);
    EXPECT_EQ(got, c.selectors) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
  }
}

TEST(StyleRules, ItemsAndLookup) {
  TCssStyleParser p;
  // The two selectors differ only in case and count as one for the lookup, which returns the first
  // rule, not the green one. The gap between two semicolons stays as an empty item; the blank rest
  // after the last does not.
  p.AddStyle(u".a { fill:red ; ; stroke:blue;  }\n.A{fill:green}");
  const auto* items = p.GetStyle(u".A");
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(*items, (std::vector<std::u16string>{u"fill:red", u"", u"stroke:blue"}));
  EXPECT_EQ(p.GetStyle(u".b"), nullptr);
  p.AddStyle(u"#id1{fill:blue}");
  ASSERT_NE(p.GetStyle(u"#ID1"), nullptr);
}

}  // namespace
