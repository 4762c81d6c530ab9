/*
 * Checks how tryToSolidColor reads colour text. One parameterised test runs over a table,
 * comparing the answer and the three components, while separate tests cover components out of
 * range and the size of the table of names.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "printprog/render/uColorUtil.h"

namespace {

struct SolidCase {
  const char16_t* text;
  bool isColor;
  int r, g, b;
};

class SolidColor : public ::testing::TestWithParam<SolidCase> {};

TEST_P(SolidColor, Reads) {
  const SolidCase& c = GetParam();
  // Starts from 1, 2, 3 so that the rows answered with false also prove that the colour is reset
  // to zeros.
  RColor col{1, 2, 3};
  EXPECT_EQ(colorUtil.tryToSolidColor(c.text, col), c.isColor);
  EXPECT_EQ(col.red, c.r);
  EXPECT_EQ(col.green, c.g);
  EXPECT_EQ(col.blue, c.b);
}

// Hex digits are taken in pairs: "#12345" is 0x12, 0x34 and 0x5, giving 18, 52, 5. A missing pair
// is 0 and a fourth one is ignored. Names match in any case, but "RGB(" is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, SolidColor,
    ::testing::Values(SolidCase{u"#f00", true, 255, 0, 0}, SolidCase{u"#FF8000", true, 255, 128, 0},
                      SolidCase{u"#ff80", true, 255, 128, 0}, SolidCase{u"#12345", true, 18, 52, 5},
                      SolidCase{u"#", true, 0, 0, 0}, SolidCase{u"#zzz", true, 0, 0, 0},
                      SolidCase{u"#11223344", true, 0x11, 0x22, 0x33}, SolidCase{u"  #0000ff ", true, 0, 0, 255},
                      SolidCase{u"rgb(255, 128, 0)", true, 255, 128, 0}, SolidCase{u"rgb(255 128 0)", true, 255, 128, 0},
                      SolidCase{u"rgb (1,2,3)", true, 1, 2, 3}, SolidCase{u"rgb(100%,0,0)", true, 0, 0, 0},
                      SolidCase{u"rgb(1,2)", false, 0, 0, 0}, SolidCase{u"rgb(1,2,3", false, 0, 0, 0},
                      SolidCase{u"RGB(1,2,3)", false, 0, 0, 0}, SolidCase{u"rgba(1,2,3,4)", false, 0, 0, 0},
                      SolidCase{u"hsl(0,0%,0%)", false, 0, 0, 0}, SolidCase{u"Red", true, 255, 0, 0},
                      SolidCase{u"RED", true, 255, 0, 0}, SolidCase{u"cadetblue", true, 95, 158, 160},
                      SolidCase{u"darkgrey", true, 169, 169, 169}, SolidCase{u"grey", false, 0, 0, 0},
                      SolidCase{u"beige", false, 0, 0, 0}, SolidCase{u"dimgrey", false, 0, 0, 0},
                      SolidCase{u"transparent", false, 0, 0, 0}, SolidCase{u"", false, 0, 0, 0}));

// A number outside 0 to 255 throws, unlike malformed text, which is answered with false.
TEST(SolidColorErrors, ComponentOutOfRangeThrows) {
  RColor c;
  EXPECT_THROW(colorUtil.tryToSolidColor(u"rgb(256,0,0)", c), std::runtime_error);
  EXPECT_THROW(colorUtil.tryToSolidColor(u"rgb(0,-1,0)", c), std::runtime_error);
  EXPECT_NO_THROW(colorUtil.tryToSolidColor(u"rgb(0,0,255)", c));
}

TEST(NamedColors, TableHasTheKeywordsLessTheSixGreySpellings) {
  EXPECT_EQ(slSVGColorList.size(), 141u);
}

}  // namespace
