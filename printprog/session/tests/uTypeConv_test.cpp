#include <gtest/gtest.h>

#include <stdlib.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <stdexcept>

#include "platform/testing/fixture.h"
#include "printprog/session/uTypeConv.h"

namespace {

using namespace lmp;

TEST(TypeConv, IntFromNumber) {
  const struct {
    double in;
    int out;
  } cases[] = {{2.9, 2}, {-2.1, -3}, {-0.5, -1}, {5, 5}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}, {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(vint(c.in), c.out) << c.in;
}

TEST(TypeConv, IntFromText) {
  const struct {
    const char16_t* in;
    int out;
  } cases[] = {{u"12", 12},   {u"-7", -7},        {u"+3", 3},          {u" 42 ", 42},  {u"", 99},
               {u"1.5", 99},  {u"abc", 99},       {u"12px", 99},       {u"0x10", 99},  {u"--1", 99},
               {u"+-1", 99},  {u"2147483648", 99}, {u"-2147483648", -2147483647 - 1}, {u"１２", 99}};
  for (const auto& c : cases) EXPECT_EQ(vint(c.in, 99), c.out) << std::string(c.in, c.in + std::char_traits<char16_t>::length(c.in));
}

TEST(TypeConv, FloatFromText) {
  const struct {
    const char16_t* in;
    double out;
  } cases[] = {{u"1.5", 1.5},  {u"-2", -2},      {u".5", 0.5},   {u"5.", 5},     {u"1e3", 1000},
               {u"+2.5E-1", 0.25}, {u" 3.0304 ", 3.0304}, {u"", -1},  {u"1,5", -1},  {u"abc", -1},
               {u"1e", -1},    {u"inf", -1},     {u"nan", -1},   {u"1e999", -1}, {u".", -1}, {u"3px", -1}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(vfloat(c.in, -1), c.out);
}

// A comma-decimal locale, built into a temporary folder when the system has none.
bool useCommaLocale(std::filesystem::path& built) {
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return true;
  std::string t = (std::filesystem::temp_directory_path() / "lmdlocXXXXXX").string();
  built = ::mkdtemp(t.data());
  const std::string cmd = "localedef -i de_DE -f UTF-8 '" + (built / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0 && !std::filesystem::exists(built / "de_DE.UTF-8" / "LC_NUMERIC")) return false;
  ::setenv("LOCPATH", built.c_str(), 1);
  return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

TEST(TypeConv, NumbersIgnoreProcessLocale) {
  std::filesystem::path built;
  const bool ok = useCommaLocale(built);
  if (ok) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    EXPECT_STREQ(buf, "1,5");  // the locale is in force
    EXPECT_DOUBLE_EQ(vfloat(u"3.0304", 0), 3.0304);
    EXPECT_DOUBLE_EQ(vfloat(u"3,0304", 0), 0);
    EXPECT_EQ(vstr(0.5), u"0.5");
    EXPECT_EQ(vstr(1.5e-7), u"1.5E-7");
  }
  std::setlocale(LC_NUMERIC, "C");
  ::unsetenv("LOCPATH");
  if (!built.empty()) std::filesystem::remove_all(built);
  if (!ok) GTEST_SKIP() << "no comma-decimal locale can be made here";
}

TEST(TypeConv, Fixed) {
  EXPECT_EQ(vFix(-0.5), (TFixed{32768, -1}));
  EXPECT_DOUBLE_EQ(vfloat(vFix(-0.5)), -0.5);
  EXPECT_EQ(vFix(1.25), (TFixed{16384, 1}));
  EXPECT_EQ(vFix(32767.75), (TFixed{49152, 32767}));
  EXPECT_EQ(vFix(-32768), (TFixed{0, -32768}));
  EXPECT_THROW(vFix(32768), std::range_error);
  EXPECT_THROW(vFix(-32768.5), std::range_error);
  EXPECT_THROW(vFix(NAN), std::range_error);
}

TEST(TypeConv, Bool) {
  EXPECT_TRUE(vbool(u"yes"));
  EXPECT_TRUE(vbool(u"YeS"));
  EXPECT_TRUE(vbool(u"True"));
  EXPECT_FALSE(vbool(u"1"));
  EXPECT_FALSE(vbool(u""));
  EXPECT_FALSE(vbool(u"no", true));
  EXPECT_FALSE(vbool(u"FALSE", true));
  EXPECT_TRUE(vbool(u"maybe", true));
  EXPECT_FALSE(vbool(u"maybe", false));
  EXPECT_TRUE(vbool(u"TRUE", false));
}

TEST(TypeConv, PercentToFloat) {
  const struct {
    const char16_t* in;
    double out;
  } cases[] = {{u"50%", 0.5}, {u"0.5", 0.5}, {u"", 0}, {u"%", 0}, {u"x%", 0}, {u"abc", 0}, {u"150%", 1.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(vPercentToFloat(c.in), c.out);
}

TEST(TypeConv, Style) {
  const struct {
    const char16_t* in;
    std::vector<std::u16string> lines;
  } cases[] = {
      {u"fill:red; stroke : blue;", {u"fill:red", u"stroke : blue"}},
      {u"fill:red;;stroke:blue", {u"fill:red", u"", u"stroke:blue"}},
      {u"fill:red; ", {u"fill:red", u""}},
      {u"", {}},
      {u";", {u""}},
  };
  for (const auto& c : cases) EXPECT_EQ(vStyle(c.in).lines(), c.lines);

  const TStringList s = vStyle(u"fill:red;stroke-width:2");
  EXPECT_EQ(s.values(u"fill"), u"red");
  EXPECT_EQ(s.values(u"stroke-width"), u"2");
  EXPECT_EQ(s.values(u"opacity"), u"");
}

TEST(TypeConv, NumberTexts) {
  const struct {
    double in;
    const char16_t* out;
  } cases[] = {{0, u"0"},           {0.5, u"0.5"},        {3.0304, u"3.0304"},      {-2, u"-2"},
               {100, u"100"},       {1e14, u"100000000000000"}, {1e15, u"1E15"},    {1e20, u"1E20"},
               {0.00001, u"0.00001"}, {0.0000015, u"1.5E-6"}, {1.0 / 3, u"0.333333333333333"},
               {0.1 + 0.2, u"0.3"}, {-1.25e-7, u"-1.25E-7"}, {123456.789, u"123456.789"}};
  for (const auto& c : cases) EXPECT_EQ(vstr(c.in), c.out) << c.in;
  EXPECT_EQ(vstr(INFINITY), u"INF");
}

TEST(TypeConv, OtherTexts) {
  EXPECT_EQ(vstr(u"abc"), u"abc");
  EXPECT_EQ(vstr(std::u16string(u"x")), u"x");
  EXPECT_EQ(vstr(-5), u"-5");
  EXPECT_EQ(vstr(4000000000u), u"4000000000");
  EXPECT_EQ(vstr(static_cast<uint16_t>(65535)), u"65535");
  EXPECT_EQ(vstr(true), u"true");
  EXPECT_EQ(vstr(false), u"false");
  EXPECT_EQ(vstr(SIZE{2100, 2970}), u"2100/2970");
  EXPECT_EQ(vstr(TRectF{1.5f, 0, 10, 20.25f}), u"1.5/0/10/20.25");
}

TEST(TypeConv, NodeText) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<lmd a='1' b='2'><page/><page/></lmd>"));
  EXPECT_EQ(vstr(doc.child("lmd")), u"lmd//hasChild:true/attrs:2/2");
  EXPECT_EQ(vstr(doc.child("lmd").first_child()), u"page//hasChild:false/attrs:0");
  EXPECT_EQ(vstr(doc.child("none")), u"null");
}

TEST(TypeConv, StreamText) {
  plat::testing::MachineFixture machine;  // code page 932
  const std::vector<uint8_t> sjis = {'o', 'k', 0x82, 0xA0};
  EXPECT_EQ(vstr(sjis), u"ok\u3042");
  EXPECT_EQ(vstr(std::vector<uint8_t>{}), u"");
}

TEST(StringList, NamesAndValues) {
  TStringList l;
  l.add(u"A4=2100,2970");
  l.add(u"plain");
  l.add(u"b5=1820,2570");
  EXPECT_EQ(l.names(0), u"A4");
  EXPECT_EQ(l.names(1), u"");
  EXPECT_EQ(l.valueFromIndex(2), u"1820,2570");
  EXPECT_EQ(l.values(u"a4"), u"2100,2970");
  EXPECT_EQ(l.indexOfName(u"B5"), 2);
  EXPECT_EQ(l.indexOf(u"PLAIN"), 1);
  l.caseSensitive = true;
  EXPECT_EQ(l.indexOfName(u"B5"), -1);
  l.caseSensitive = false;
  l.setValue(u"A4", u"1,1");
  EXPECT_EQ(l[0], u"A4=1,1");
  l.setValue(u"plain", u"");  // "plain" has no separator, so no line is named plain
  EXPECT_EQ(l.count(), 3u);
  l.setValue(u"A4", u"");
  EXPECT_EQ(l.count(), 2u);
  l.sort();
  EXPECT_EQ(l.lines(), (std::vector<std::u16string>{u"b5=1820,2570", u"plain"}));
  EXPECT_EQ(l.text(), u"b5=1820,2570\r\nplain\r\n");
}

}  // namespace
