/*
 * Checks how a CPaperType turns a paper name, free dimensions, or pixels with a resolution into a
 * size in tenths of a millimetre, so that A4 is 2100 by 2970. The tables use a new object per row,
 * since size, orientation, name and ratio stay in the object from one call to the next. The
 * landscape test relies on that carried state and makes its calls in a fixed order on one object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelTestUtil.h"
#include "printprog/model/uPaperType.h"

namespace {

using namespace lmp;
using namespace lmp::testutil;

TEST(CPaperTypeTest, StartsEmptyAndPortrait) {
  const CPaperType p;
  EXPECT_EQ(p.paperSize.cx, 0);
  EXPECT_EQ(p.paperSize.cy, 0);
  EXPECT_EQ(p.getPaperOrientation(), poPortrait);
  EXPECT_EQ(p.slPaperType.count(), 27u);
}

TEST(CPaperTypeTest, SetPaperTypeTable) {
  // For user, a dimension that is no usable number gives way to A4's: 21cm and x become 2100 and
  // 2970. Halves round to the even neighbour, so 2100.5 becomes 2100 and 2101.5 becomes 2102.
  // Named papers ignore the given width and height, as the A4 row with 1 and 1 shows.
  const struct {
    const char16_t* name;
    const char16_t* width;
    const char16_t* height;
    int cx, cy;
    const char16_t* paperName;
    bool warns;
  } cases[] = {
      {u"a4", u"", u"", 2100, 2970, u"A4", false},
      {u"A4", u"1", u"1", 2100, 2970, u"A4", false},
      {u"", u"", u"", 2100, 2970, u"A4", false},
      {u"B4", u"", u"", 2570, 3640, u"B4", false},
      {u"b10", u"", u"", 320, 450, u"B10", false},
      {u"A0", u"", u"", 8410, 11890, u"A0", false},
      {u"はがき", u"", u"", 1000, 1480, u"はがき", false},
      {u"ハガキ", u"", u"", 1000, 1480, u"ハガキ", false},
      {u"japanesepostcard", u"", u"", 1000, 1480, u"JAPANESEPOSTCARD", false},
      {u"洋形2号", u"", u"", 1140, 1620, u"洋形2号", false},
      {u"封筒a2", u"", u"", 1110, 1460, u"封筒A2", false},
      {u"user", u"800", u"600", 800, 600, u"USER", false},
      {u"user", u"2100.5", u"2101.5", 2100, 2102, u"USER", false},
      {u"user", u"21cm", u"x", 2100, 2970, u"USER", false},
      {u"Letter", u"2159", u"2794", 2159, 2794, u"USER", true},
      {u"USER", u"1000", u"1000", 1000, 1000, u"USER", true},
      // A paper needs a size: zero, negative and oversized dimensions fall back to A4's.
      {u"user", u"0", u"0", 2100, 2970, u"USER", false},
      {u"user", u"-5", u"1e12", 2100, 2970, u"USER", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(u8(c.name) + " " + u8(c.width) + " " + u8(c.height));
    CPaperType p;
    const LogLines lines;
    p.setPaperType(c.name, c.width, c.height);
    EXPECT_EQ(p.paperSize.cx, c.cx);
    EXPECT_EQ(p.paperSize.cy, c.cy);
    EXPECT_EQ(p.paperName, c.paperName);
    EXPECT_FLOAT_EQ(p.paperRatio, static_cast<float>(static_cast<double>(c.cx) / c.cy));
    // The warning has no detail.
    EXPECT_EQ(lines.lines(), c.warns ? std::vector<std::string>{"WARN [CPaperType]not found papertype.:"}
                                     : std::vector<std::string>{});
  }
}

TEST(CPaperTypeTest, LandscapeSwapsEachTimeAndSurvivesSetPaperType) {
  CPaperType p;
  p.setPaperType(u"A4", u"", u"");
  p.setPaperOrientation(poLandscape);
  EXPECT_EQ(p.paperSize.cx, 2970);
  EXPECT_EQ(p.paperSize.cy, 2100);
  EXPECT_NEAR(p.paperRatio, 1.414, 0.001);
  p.setPaperOrientation(poLandscape);
  EXPECT_EQ(p.paperSize.cx, 2100);
  // A later document without orientation keeps the landscape setting while its size is portrait.
  p.setPaperType(u"A5", u"", u"");
  EXPECT_EQ(p.getPaperOrientation(), poLandscape);
  EXPECT_EQ(p.paperSize.cx, 1480);
  // A size already set answers for the paper asked for: A3 would be 2970 wide, yet the A5 width
  // comes back.
  EXPECT_EQ(p.getPaperSize(u"A3", u"1", u"1").cx, 1480);
  EXPECT_EQ(p.getDefaultPaperSize().cy, 2100);
}

TEST(CPaperTypeTest, OrientationOnEmptySizeHasNoRatio) {
  CPaperType p;
  p.setPaperOrientation(poLandscape);
  // With both sides 0 the ratio is 0, in place of a division by zero.
  EXPECT_EQ(p.paperRatio, 0);
}

// The ratio is that of the sizes before they are rounded.
TEST(CPaperTypeTest, SetPaperTypeDpiTable) {
  // Pixels become tenths of a millimetre as pixels * 254 / dpi, so 90 at 96 gives 238.125 and then
  // 238. A dpi of x or 0 counts as 96. In the last row 0.5 rounds to 0, so A4's 2100 steps in for
  // the width before the ratio is taken, while the height enters it as 1.5.
  const struct {
    const char16_t *width, *height, *dpi;
    int cx, cy;
    double ratio;
  } cases[] = {
      {u"96", u"192", u"96", 254, 508, 0.5},
      {u"793.7", u"1122.5", u"96", 2100, 2970, 793.7 / 1122.5},
      {u"90", u"90", u"x", 238, 238, 1},
      {u"0", u"x", u"96", 2100, 2970, 2100.0 / 2970},
      {u"100", u"100", u"0", 265, 265, 1},
      {u"2.5", u"3.5", u"254", 2, 4, 2.5 / 3.5},
      {u"0.5", u"1.5", u"254", 2100, 2, 2100 / 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(u8(c.width) + "/" + u8(c.height) + "/" + u8(c.dpi));
    CPaperType p;
    p.setPaperTypeDPI(u"any", c.width, c.height, c.dpi);
    EXPECT_EQ(p.paperSize.cx, c.cx);
    EXPECT_EQ(p.paperSize.cy, c.cy);
    EXPECT_FLOAT_EQ(p.paperRatio, static_cast<float>(c.ratio));
    EXPECT_EQ(p.paperName, u"USER");
  }
}

}  // namespace
