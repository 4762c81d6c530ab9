/*
 * Checks how TGpMatrix composes transforms and maps points, and how TGpPath stores outlines and
 * replays them into cairo. The matrix tests send a point through TransformPoint and compare it
 * with values worked out by hand or with cairo's own result. The path tests read the points and
 * their type bytes, which run in parallel: a type marks the start of a figure, a line or a Bezier
 * point, and the closing of a figure is a flag added to its last point.
 */
#include <gtest/gtest.h>

#include "printprog/render/uGpMatrix.h"
#include "printprog/render/uGpPath.h"

namespace {

TEST(GpMatrix, PrependAppliesFirst) {
  TGpMatrix m;
  m.Translate(10, 20);
  m.Scale(2, 3);  // prepend: scale, then translate
  double x = 1, y = 1;
  m.TransformPoint(x, y);
  // 1 * 2 + 10 = 12 and 1 * 3 + 20 = 23.
  EXPECT_DOUBLE_EQ(x, 12);
  EXPECT_DOUBLE_EQ(y, 23);

  TGpMatrix a;
  a.Translate(10, 20);
  a.Scale(2, 3, MatrixOrderAppend);  // translate, then scale
  x = 1, y = 1;
  a.TransformPoint(x, y);
  // The appended scale also multiplies the offset: (1 + 10) * 2 = 22 and (1 + 20) * 3 = 63.
  EXPECT_DOUBLE_EQ(x, 22);
  EXPECT_DOUBLE_EQ(y, 63);
}

TEST(GpMatrix, RotateAndShear) {
  TGpMatrix r;
  r.Rotate(90);  // x axis towards y (down the page)
  double x = 1, y = 0;
  r.TransformPoint(x, y);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 1, 1e-6);

  TGpMatrix s;
  s.Shear(0.5, 0);
  x = 0, y = 2;
  s.TransformPoint(x, y);
  // The shear adds half of y to x: 0 + 0.5 * 2 = 1.
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 2);
}

TEST(GpMatrix, CairoMatrixMapsTheSame) {
  TGpMatrix m(1, 2, 3, 4, 5, 6);
  EXPECT_FALSE(m.IsIdentity());
  EXPECT_TRUE(TGpMatrix().IsIdentity());
  cairo_matrix_t c = m.toCairo();
  double cx = 7, cy = 8, gx = 7, gy = 8;
  cairo_matrix_transform_point(&c, &cx, &cy);
  m.TransformPoint(gx, gy);
  EXPECT_DOUBLE_EQ(cx, gx);
  EXPECT_DOUBLE_EQ(cy, gy);
}

TEST(GpPath, FiguresAndBounds) {
  TGpPath p;
  EXPECT_EQ(p.GetFillMode(), FillModeAlternate);
  p.AddLine(0, 0, 10, 0);
  p.AddLine(10, 0, 10, 5);  // continues the figure without a repeated point
  p.CloseFigure();
  p.AddBezier(20, 20, 21, 21, 22, 22, 30, 25);
  // Three points for the two joined lines, then a start point and three Bezier points for the
  // curve.
  ASSERT_EQ(p.GetPointCount(), 7u);
  EXPECT_EQ(p.types()[2], PathPointTypeLine | PathPointTypeCloseSubpath);
  EXPECT_EQ(p.types()[3], PathPointTypeStart);
  EXPECT_EQ(p.types()[6], PathPointTypeBezier);
  const TRectF b = p.GetBounds();
  EXPECT_EQ(b.X, 0);
  EXPECT_EQ(b.Y, 0);
  EXPECT_EQ(b.Width, 30);
  EXPECT_EQ(b.Height, 25);

  TGpPath clip;
  clip.AddPath(p, true);
  clip.AddPath(p, true);
  EXPECT_EQ(clip.GetPointCount(), 14u);
  EXPECT_EQ(clip.types()[7], PathPointTypeLine);  // connected to the open Bezier figure
  clip.Reset();
  EXPECT_EQ(clip.GetPointCount(), 0u);
  EXPECT_EQ(clip.GetBounds().Width, 0);
}

TEST(GpPath, ReplaysIntoCairo) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
  cairo_t* cr = cairo_create(surface);
  TGpPath p(FillModeWinding);
  p.AddLines({{1, 1}, {8, 1}, {8, 8}});
  p.CloseFigure();
  p.toCairo(cr);
  EXPECT_EQ(cairo_get_fill_rule(cr), CAIRO_FILL_RULE_WINDING);
  // The triangle covers the side where x exceeds y, so (7, 3) lies inside and (2, 7) outside.
  EXPECT_TRUE(cairo_in_fill(cr, 7, 3));
  EXPECT_FALSE(cairo_in_fill(cr, 2, 7));
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

}  // namespace
