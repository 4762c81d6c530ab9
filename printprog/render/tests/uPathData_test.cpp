/*
 * Checks the two stages that turn SVG path data into drawing elements. getPathTokens cuts the text
 * into command letters and numbers, and readPathData groups these into one element per command and
 * argument set, with lengths converted to page units. Most tests are tables of input and expected
 * result, including malformed data, where the reading stops early, takes a number as 0 or throws,
 * depending on the command.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "printprog/render/uCss.h"
#include "printprog/render/uPathData.h"

namespace {

// Page units in one pixel: 254 units to the inch over 96 pixels, about 2.6458, so 10 pixels become
// 26.4583.
constexpr double kPx = 254.0 / 96.0;

using Tokens = std::vector<std::u16string>;

TEST(PathTokens, Cutting) {
  // A sign starts a new token unless it follows the e of an exponent, so 10-5 is cut in two and
  // 1.5e-3 stays whole. A second decimal point does not cut, which leaves .5.5 as one token.
  struct Case {
    const char16_t* d;
    Tokens tokens;
  };
  const Case cases[] = {
      {u"M10 10 L20 20", {u"M", u"10", u"10", u"L", u"20", u"20"}},
      {u"M10-5", {u"M", u"10", u"-5"}},
      {u"M1e2,0", {u"M", u"1e2", u"0"}},
      {u"M1.5e-3 0", {u"M", u"1.5e-3", u"0"}},
      {u"m.5.5", {u"m", u".5.5"}},
      {u"M+1-2", {u"M", u"+1", u"-2"}},
      {u"A25 25 -30 0150-25 10 10", {u"A", u"25", u"25", u"-30", u"0150", u"-25", u"10", u"10"}},
      {u"z\n\tM 1%2", {u"z", u"M", u"1", u"2"}},
      {u"M[1]", {u"M", u"[", u"1", u"]"}},
      {u"e5", {u"e", u"5"}},
      {u"", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(getPathTokens(c.d), c.tokens) << std::string(c.d, c.d + std::char_traits<char16_t>::length(c.d));
}

std::u16string commands(const CPathDataList& list) {
  std::u16string s;
  for (const RPathElement& e : list) s += e.Command;
  return s;
}

TEST(PathElements, Grouping) {
  struct Case {
    const char16_t* d;
    const char16_t* commands;
  };
  // Further argument sets repeat the command, so M with four numbers gives two M elements. Reading
  // ends at an incomplete set, an unknown letter or a number without a command, and what was read
  // up to there is kept: M10 10 L20 still yields its M.
  const Case cases[] = {
      {u"M10 10 L20 20", u"ML"},
      {u"M 10 10 20 20", u"MM"},
      {u"10 10 L 20 20", u""},
      {u"M10 10 L20", u"M"},
      {u"M10 10 X5 5 L1 1", u"M"},
      {u"M10 L20 20", u""},
      {u"M0 0 L10 10 Z 5 5", u"MLZ"},
      {u"M0 0 h10 v10 H0 V0 z", u"MhvHVz"},
      {u"M0 0 C1 2 3 4 5 6 7 8 9 10 11 12", u"MCC"},
      {u"M0 0 S1 2 3 4 Q5 6 7 8 T1 2 t3 4", u"MSQTt"},
      {u"M0 0 A10 10 0 0 1 5 5", u"MA"},
  };
  for (const Case& c : cases) {
    CCss css;
    EXPECT_EQ(commands(readPathData(c.d, css)), c.commands)
        << std::string(c.d, c.d + std::char_traits<char16_t>::length(c.d));
  }
}

TEST(PathElements, FieldsInPageUnits) {
  CCss css;
  CPathDataList l = readPathData(u"M10 10 C1 2 3 4 5 6 S7 8 9 10 Q11 12 13 14", css);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_NEAR(l[0].x, 26.4583, 1e-3);
  EXPECT_NEAR(l[0].y, 26.4583, 1e-3);
  EXPECT_NEAR(l[1].x1, 1 * kPx, 1e-4);
  EXPECT_NEAR(l[1].y1, 2 * kPx, 1e-4);
  EXPECT_NEAR(l[1].x2, 3 * kPx, 1e-4);
  EXPECT_NEAR(l[1].y2, 4 * kPx, 1e-4);
  EXPECT_NEAR(l[1].x, 5 * kPx, 1e-4);
  EXPECT_NEAR(l[1].y, 6 * kPx, 1e-4);
  EXPECT_NEAR(l[2].x2, 7 * kPx, 1e-4);
  EXPECT_NEAR(l[2].y, 10 * kPx, 1e-4);
  // Fields that a command does not carry stay 0: S has no first control point of its own and Q has
  // no second.
  EXPECT_EQ(l[2].x1, 0);
  EXPECT_NEAR(l[3].x1, 11 * kPx, 1e-4);
  EXPECT_NEAR(l[3].y, 14 * kPx, 1e-4);
  EXPECT_EQ(l[3].x2, 0);

  l = readPathData(u"M10-5", css);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_NEAR(l[0].y, -5 * kPx, 1e-4);
  l = readPathData(u"M1e2,0", css);
  EXPECT_NEAR(l[0].x, 100 * kPx, 1e-3);
  l = readPathData(u"M1.5e-3 0", css);
  EXPECT_NEAR(l[0].x, 0.0015 * kPx, 1e-7);
  l = readPathData(u"M.5.5 1e", css);  // numbers that do not read are 0
  EXPECT_EQ(l[0].x, 0);
  EXPECT_EQ(l[0].y, 0);
  l = readPathData(u"H7 V8", css);
  EXPECT_NEAR(l[0].x, 7 * kPx, 1e-4);
  // H and V fill one coordinate; the other is left at 0 and not taken from the current point.
  EXPECT_EQ(l[0].y, 0);
  EXPECT_NEAR(l[1].y, 8 * kPx, 1e-4);
}

TEST(PathElements, Arcs) {
  CCss css;
  CPathDataList l = readPathData(u"M0 0 A25 25 -30 0150-25 10 10", css);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_NEAR(l[1].rx, 25 * kPx, 1e-4);
  EXPECT_NEAR(l[1].ry, 25 * kPx, 1e-4);
  EXPECT_FLOAT_EQ(l[1].x_axis_rotation, -30);  // degrees, not a length
  // The run 0150-25 is cut at the sign alone, so the two flags read as the integers 150 and -25.
  EXPECT_EQ(l[1].large_arc_flag, 150);
  EXPECT_EQ(l[1].sweep_flag, -25);
  EXPECT_NEAR(l[1].x, 10 * kPx, 1e-4);
  EXPECT_NEAR(l[1].y, 10 * kPx, 1e-4);

  // Arcs are stricter than the other commands: too few numbers, a fractional flag, an unreadable
  // rotation or a letter in place of a coordinate throws, whereas a short L just ends the list.
  for (const char16_t* bad : {u"M0 0 A10 10 0 0 1", u"M0 0 A10 10 0 1.5 1 5 5", u"M0 0 A10 10 .5.5 1 1 5 5",
                              u"M0 0 A10 10 0 0 1 5 L 5 5"}) {
    EXPECT_THROW(readPathData(bad, css), std::runtime_error)
        << std::string(bad, bad + std::char_traits<char16_t>::length(bad));
  }
}

}  // namespace
