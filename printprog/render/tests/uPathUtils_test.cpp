/*
 * Checks how parsed path elements become points and types in a TGpPath, and the curve primitives
 * of TGpPath itself. The tests on path data go through pathOf, which runs readPathData and then
 * makePath on a fresh path, so no state passes from one case to the next. They pin down where
 * figures start and close, which current point the following command sees, how control points are
 * derived and how arcs are broken into short pieces. The closing tests call AddCurve, AddArc and
 * AddPie directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "printprog/render/uCss.h"
#include "printprog/render/uPathUtils.h"

namespace {

// Path data given directly in page units (one unit per pixel at 254 dpi).
TGpPath pathOf(const char16_t* d) {
  CCss css;
  css.dpi = 254;
  TGpPath path(FillModeWinding);
  pathUtils.makePath(readPathData(d, css), path);
  return path;
}

int figureCount(const TGpPath& p) {
  // A figure has one start point, so counting the start types counts the figures.
  return int(std::count_if(p.types().begin(), p.types().end(), [](uint8_t t) { return t == PathPointTypeStart; }));
}

TEST(PathUtils, MoveClosesTheFigureDrawnSoFar) {
  const TGpPath p = pathOf(u"M 0 0 L 100 0 L 100 100 M 200 0 L 300 0");
  ASSERT_EQ(p.GetPointCount(), 5u);
  EXPECT_EQ(figureCount(p), 2);
  // Index 2 is (100, 100), the last point before the second M. The figure that ends the data stays
  // open.
  EXPECT_TRUE(p.types()[2] & PathPointTypeCloseSubpath);
  EXPECT_FALSE(p.types()[4] & PathPointTypeCloseSubpath);
}

TEST(PathUtils, MoveAfterMoveDrawsALine) {
  const TGpPath p = pathOf(u"M 0 0 M 100 0");
  ASSERT_EQ(p.GetPointCount(), 2u);
  EXPECT_EQ(p.points()[1].X, 100);
  EXPECT_EQ(p.types()[1], PathPointTypeLine);
}

TEST(PathUtils, CloseKeepsTheCurrentPoint) {
  const TGpPath p = pathOf(u"M 10 10 L 50 10 Z l 10 10");
  ASSERT_EQ(p.GetPointCount(), 4u);
  EXPECT_EQ(p.types()[2], PathPointTypeStart);
  // The current point after Z is still (50, 10) and not the start of the figure, so l 10 10 opens
  // a new figure there and ends at (60, 20).
  EXPECT_EQ(p.points()[2].X, 50);
  EXPECT_EQ(p.points()[3].X, 60);
  EXPECT_EQ(p.points()[3].Y, 20);
}

TEST(PathUtils, CurveControlPoints) {
  struct Case {
    const char16_t* d;
    TPointF c1, c2, end;
  };
  const Case cases[] = {
      {u"M 0 0 S 10 10 20 0", {0, 0}, {10, 10}, {20, 0}},
      {u"M 0 0 Q 10 20.7 20 0.5", {10, 20}, {10, 20}, {20, 0}},
      {u"M 0 0 q 10 20.7 20 0.5", {10, 20.7f}, {10, 20.7f}, {20, 0.5f}},
      {u"M 10 10 T 20 20", {0, 0}, {0, 0}, {20, 20}},
      {u"M 0 0 C 1 2 3 4 5 6 S 10 10 20 0", {7, 8}, {10, 10}, {20, 0}},
  };
  for (const Case& c : cases) {
    const TGpPath p = pathOf(c.d);
    ASSERT_GE(p.GetPointCount(), 4u);
    // Counting from the end picks the last curve, whatever was drawn before it.
    const size_t n = p.GetPointCount();
    EXPECT_EQ(p.types()[n - 1], PathPointTypeBezier);
    EXPECT_FLOAT_EQ(p.points()[n - 3].X, c.c1.X);
    EXPECT_FLOAT_EQ(p.points()[n - 3].Y, c.c1.Y);
    EXPECT_FLOAT_EQ(p.points()[n - 2].X, c.c2.X);
    EXPECT_FLOAT_EQ(p.points()[n - 2].Y, c.c2.Y);
    EXPECT_FLOAT_EQ(p.points()[n - 1].X, c.end.X);
    EXPECT_FLOAT_EQ(p.points()[n - 1].Y, c.end.Y);
  }
}

TEST(PathUtils, AbsoluteArcIsAPolylineThroughIntegerPoints) {
  // 180 degrees: 3 * 61 segments.
  EXPECT_EQ(pathOf(u"M 0 0 A 50 50 0 0 1 100 0").GetPointCount(), 1u + 183u);
  const TGpPath p = pathOf(u"M 0.5 0 A 50 50 0 0 1 100.7 0.9 L 200 0");
  const size_t n = p.GetPointCount();
  ASSERT_GT(n, 100u);
  // The loop leaves out the first point, which keeps the fraction 0.5 given by M, and the last,
  // which belongs to the L.
  for (size_t i = 1; i + 1 < n; ++i) {
    EXPECT_EQ(p.types()[i], PathPointTypeLine);
    EXPECT_EQ(p.points()[i].X, std::floor(p.points()[i].X));
    EXPECT_EQ(p.points()[i].Y, std::floor(p.points()[i].Y));
  }
  // The arc ends at its end point rounded down, where the next line starts.
  EXPECT_EQ(p.points()[n - 2].X, 100);
  EXPECT_EQ(p.points()[n - 2].Y, 0);
  EXPECT_EQ(p.points()[n - 1].X, 200);
}

TEST(PathUtils, RelativeArcIsASplineThroughTheSamePoints) {
  const TGpPath p = pathOf(u"M 0 0 a 50 50 0 0 1 100 0");
  // The start point is followed by three Bezier points for each of the 183 segments, 550 in all.
  ASSERT_EQ(p.GetPointCount(), 1u + 183u * 3u);
  EXPECT_EQ(p.types().back(), PathPointTypeBezier);
  EXPECT_EQ(p.points().back().X, 100);
  const TGpPath lines = pathOf(u"M 0 0 A 50 50 0 0 1 100 0");
  // Every third point of the spline lies on the curve, so point 3k must match point k of the
  // polyline; the two between are control points.
  for (size_t k = 1; k < lines.GetPointCount(); ++k) {
    EXPECT_EQ(p.points()[3 * k].X, lines.points()[k].X);
    EXPECT_EQ(p.points()[3 * k].Y, lines.points()[k].Y);
  }
}

TEST(PathUtils, ArcFlagsChooseTheFourArcs) {
  struct Case {
    const char16_t* d;
    // With radius 100 and a chord of 100 the centre lies about 86.6 from the chord, so the small
    // arc rises about 13.4 and the large one 186.6. A sweep flag of 1 bends the arc towards
    // negative y here. The tolerance of 1.5 absorbs the rounding of the points to integers.
    float minY, maxY;
  };
  const Case cases[] = {
      {u"M 0 0 A 100 100 0 0 1 100 0", -14, 0},
      {u"M 0 0 A 100 100 0 0 0 100 0", 0, 14},
      {u"M 0 0 A 100 100 0 1 1 100 0", -187, 0},
      {u"M 0 0 A 100 100 0 1 0 100 0", 0, 187},
  };
  for (const Case& c : cases) {
    const TRectF b = pathOf(c.d).GetBounds();
    EXPECT_NEAR(b.Y, c.minY, 1.5) << std::string(c.d, c.d + 5);
    EXPECT_NEAR(b.Y + b.Height, c.maxY, 1.5);
  }
}

TEST(PathUtils, DegenerateArcsFollowSvg) {
  // A zero radius turns the arc into a straight line to its end point, rounded down like other
  // absolute arc points.
  const TGpPath zero = pathOf(u"M 0 0 A 0 10 0 0 1 50.5 20");
  ASSERT_EQ(zero.GetPointCount(), 2u);
  EXPECT_EQ(zero.points()[1].X, 50);
  EXPECT_EQ(zero.points()[1].Y, 20);
  // An arc that ends where it starts adds no point, which leaves the start and the end of the L.
  const TGpPath same = pathOf(u"M 10 10 A 20 20 0 0 1 10 10 L 30 10");
  ASSERT_EQ(same.GetPointCount(), 2u);
  EXPECT_EQ(same.points()[0].X, 10);
  EXPECT_EQ(same.points()[1].X, 30);
}

TEST(PathUtils, CalcAngle) {
  // Degrees from the positive x axis towards positive y, negative on the other side; the zero
  // vector gives 0.
  EXPECT_FLOAT_EQ(CPathUtils::calcAngle(1, 0), 0);
  EXPECT_FLOAT_EQ(CPathUtils::calcAngle(0, 1), 90);
  EXPECT_FLOAT_EQ(CPathUtils::calcAngle(-1, 0), 180);
  EXPECT_FLOAT_EQ(CPathUtils::calcAngle(0, -2), -90);
  EXPECT_FLOAT_EQ(CPathUtils::calcAngle(0, 0), 0);
}

TEST(PathUtils, EmptyListGivesEmptyPath) { EXPECT_EQ(pathOf(u"").GetPointCount(), 0u); }

TEST(GpPath, CardinalSplineOfTensionHalfIsCatmullRom) {
  TGpPath p;
  p.AddCurve({{0, 0}, {10, 0}, {20, 10}});
  ASSERT_EQ(p.GetPointCount(), 7u);
  EXPECT_FLOAT_EQ(p.points()[1].X, 10.0f / 6);  // first tangent from the end point itself
  EXPECT_FLOAT_EQ(p.points()[2].X, 10 - 20.0f / 6);
  // The tangent at the middle point runs between its neighbours, (20, 10) - (0, 0), and a sixth of
  // it is subtracted: 0 - 10 / 6.
  EXPECT_FLOAT_EQ(p.points()[2].Y, -10.0f / 6);
}

TEST(GpPath, ArcsOfOneFigureAreJoinedByLines) {
  TGpPath p;
  p.AddArc(0, 0, 20, 20, 180, 90);
  p.AddArc(80, 0, 20, 20, 270, 90);
  // Each quarter circle is one Bezier of four points. The first ends at (10, 0), the top of its
  // circle, and the second starts at (90, 0) as a line point, which joins them.
  ASSERT_EQ(p.GetPointCount(), 8u);
  EXPECT_EQ(p.types()[4], PathPointTypeLine);
  EXPECT_NEAR(p.points()[3].X, 10, 1e-4);
  EXPECT_NEAR(p.points()[4].X, 90, 1e-4);
  EXPECT_NEAR(p.points()[7].X, 100, 1e-4);
  EXPECT_NEAR(p.points()[7].Y, 10, 1e-4);
}

TEST(GpPath, PieStartsAtTheCentre) {
  TGpPath p;
  // Angles run clockwise on the page from the right: -90 is the top of the ellipse, and a sweep of
  // 90 ends at its right edge.
  p.AddPie(0, 0, 100, 50, -90, 90);
  EXPECT_EQ(p.points()[0].X, 50);
  EXPECT_EQ(p.points()[0].Y, 25);
  EXPECT_NEAR(p.points()[1].X, 50, 1e-4);  // top
  EXPECT_NEAR(p.points()[1].Y, 0, 1e-4);
  EXPECT_NEAR(p.points().back().X, 100, 1e-4);  // right
  EXPECT_NEAR(p.points().back().Y, 25, 1e-4);
  EXPECT_TRUE(p.types().back() & PathPointTypeCloseSubpath);
}

}  // namespace
