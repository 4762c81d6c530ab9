#include <gtest/gtest.h>

#include "printprog/render/uCss.h"
#include "printprog/render/uSvgAttr.h"
#include "printprog/render/uTransformList.h"

namespace {

constexpr double kPx = 254.0 / 96.0;  // tenths of a millimetre per pixel at 96 dpi

struct Point {
  double x, y;
};

// Where the transform text sends the point (px, py), both in pixels; result in pixels.
Point apply(const std::u16string& transform, double px, double py) {
  CSvgAttr attr(nullptr);
  attr.readAttr(u"transform", transform);
  double x = px * kPx, y = py * kPx;
  attr.getMatrix().TransformPoint(x, y);
  return {x / kPx, y / kPx};
}

TEST(TransformAttr, FunctionLists) {
  struct Case {
    const char16_t* text;
    double px, py;  // the point
    double ex, ey;  // where it ends
  };
  const Case cases[] = {
      {u"translate(10,20) scale(2)", 1, 1, 12, 22},
      {u"scale(2) translate(10,20)", 1, 1, 22, 42},
      {u"translate(10)", 0, 0, 10, 0},
      {u"translate(10 20)", 0, 0, 10, 20},
      {u"translate(10, 20)", 0, 0, 10, 20},
      {u"  translate(10,20)  ", 0, 0, 10, 20},
      {u"translate( 10)", 0, 0, 0, 10},  // no comma: the first blank separates, the first length is empty
      {u"translate( 10, 20 )", 0, 0, 10, 20},
      {u"rotate(30, 50, 50)", 10, 0, 10, 0},
      {u"rotate(90)", 10, 0, 0, 10},
      {u"scale(2,0)", 1, 1, 2, 2},
      {u"scale(1,2,3)", 1, 1, 1, 1},
      {u"scale(x)", 1, 1, 1, 1},
      {u"skewX(45)", 0, 1, 1, 1},
      {u"skewY(45)", 1, 0, 1, 1},
      {u"skewX(90)", 0, 1, 0, 1},
      {u"skewY(-270)", 1, 0, 1, 0},
      {u"translate(10,20),scale(2)", 1, 1, 11, 21},
      {u"Translate(10,20)", 1, 1, 1, 1},
      {u"scale (2)", 1, 1, 1, 1},
      {u"translate(10,20", 1, 1, 1, 1},
      {u"skew(10)", 1, 1, 1, 1},
      {u"lmd:translatePolar(100,90)", 0, 0, 100, 0},
      {u"lmd:translatePolar(100,0)", 0, 0, 0, -100},
      {u"lmd:translatePolar(100)", 0, 0, 0, -100},
      {u"lmd:translatePolar( 100)", 0, 0, 0, 0},
      {u"lmd:translatePolar( 100, 90 )", 0, 0, 100, 0},
      {u"ref(svg,10,20) scale(2)", 1, 1, 11, 21},
      {u"ref(svg,10) translate(5,5)", 1, 1, 1, 1},
      {u"refsvg(a,10,20)", 0, 0, 10, 20},
      {u"ref (svg,10,20)", 0, 0, 0, 0},  // a blank before "(" ends the reading, for a ref name too
      {u"ref svg(a,10,20)", 0, 0, 0, 0},
      {u"matrix(2,0,0,2,5,6)", 1, 1, 7, 8},
      {u"matrix(2,0,0,2,5)", 1, 1, 1, 1},
      {u"", 3, 4, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
    const Point p = apply(c.text, c.px, c.py);
    EXPECT_NEAR(p.x, c.ex, 1e-3);
    EXPECT_NEAR(p.y, c.ey, 1e-3);
  }
}

TEST(TransformAttr, ShearFactorAndUnits) {
  TTransformList t;
  t.SetSkewX(30);
  EXPECT_NEAR(t.getMatrix().m21(), 0.57735, 1e-5);

  CSvgAttr attr(nullptr);
  attr.readAttr(u"transform", u"matrix(1,0,0,1,10mm,0)");
  EXPECT_NEAR(attr.getMatrix().dx(), 100.0, 1e-4);
}

TEST(TransformAttr, ChildStartsFromTheParentsElementTransform) {
  CSvgAttr parent(nullptr);
  parent.readAttr(u"transform", u"translate(10,0)");
  parent.readAttr(u"gradientTransform", u"matrix(2,0,0,2,0,0)");
  CSvgAttr child(parent, nullptr);
  EXPECT_NEAR(child.getMatrix().dx(), 10 * kPx, 1e-3);
  EXPECT_NEAR(child.gradTransList->getMatrix().dx(), 10 * kPx, 1e-3);
  EXPECT_FLOAT_EQ(child.gradTransList->getMatrix().m11(), 1.0f);  // not the parent's gradient transform
  child.readAttr(u"transform", u"translate(5,0)");
  EXPECT_NEAR(parent.getMatrix().dx(), 10 * kPx, 1e-3);  // the parent is never written
}

TEST(GradientTransform, OnlyMatrixWithSixArguments) {
  struct Case {
    const char16_t* text;
    float m11, dx;
  };
  const Case cases[] = {
      {u"rotate(30)", 1, 0},
      {u"translate(5,5) matrix(2,0,0,2,0,0)", 2, 0},
      {u"matrix(2,0,0,2,10mm,0)", 2, 100},
      {u"matrix(2,0,0,2,0)", 1, 0},
      {u"matrix(2 0 0 2 0 0) matrix(3,0,0,3,0,0)", 6, 0},
      {u"(2,0,0,2,0,0)", 1, 0},
  };
  for (const Case& c : cases) {
    CCss css;
    TTransformList t;
    t.setTransform(c.text, css);
    SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
    EXPECT_NEAR(t.getMatrix().m11(), c.m11, 1e-5);
    EXPECT_NEAR(t.getMatrix().dx(), c.dx, 1e-4);
  }
}

}  // namespace
