#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/testing/fixture.h"
#include "printprog/session/uFileTools.h"
#include "printprog/session/uStrUtils.h"

namespace {

using namespace lmp;

TEST(StrUtils, StartsEnds) {
  EXPECT_TRUE(CString::startsWith(u"abc", u""));
  EXPECT_TRUE(CString::startsWith(u"abc", u"ab"));
  EXPECT_FALSE(CString::startsWith(u"abc", u"AB"));
  EXPECT_FALSE(CString::startsWith(u"ab", u"abc"));
  EXPECT_TRUE(CString::endsWith(u"abc", u"bc"));
  EXPECT_FALSE(CString::endsWith(u"ab", u"xab"));
  EXPECT_FALSE(CString::endsWith(u"abc", u"BC"));
  EXPECT_TRUE(CString::endsWith(u"abc", u""));
}

TEST(StrUtils, ReadBracket) {
  const struct {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {{u"tr:nth-child(2)", u"2"}, {u"a(b", u""},   {u"", u""},       {u"a(b(c)d)", u"c"},
               {u")x(y)", u"y"},          {u"(1)(2)", u"1"}, {u"no", u""},     {u"f()", u""}};
  for (const auto& c : cases) EXPECT_EQ(CString::readBracket(c.in), c.out);
}

TEST(StrUtils, URLEncode) {
  const struct {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {
      {u"http://h.example/a b/c.png", u"http://h.example/a%20b/c.png"},
      {u"https://h.example:8080/\u753b\u50cf.png?q=a b&x=1",
       u"https://h.example:8080/%E7%94%BB%E5%83%8F.png?q=a%20b&x=1"},
      {u"http://h.example/already%20done", u"http://h.example/already%20done"},
      {u"http://h.example/100%", u"http://h.example/100%25"},
      {u"http://h.example", u"http://h.example"},
      {u"http://h.example/p#frag ment", u"http://h.example/p#frag%20ment"},
  };
  for (const auto& c : cases) EXPECT_EQ(CString::URLEncode(c.in), c.out);
  EXPECT_THROW(CString::URLEncode(u"img/a.png"), std::invalid_argument);
  EXPECT_THROW(CString::URLEncode(u"http:///a.png"), std::invalid_argument);
  EXPECT_THROW(CString::URLEncode(u"://h/a.png"), std::invalid_argument);
}

TEST(StrUtils, AnsiAndEnvironment) {
  plat::testing::MachineFixture machine;
  EXPECT_EQ(CString::toPAnsiString(u"a\u3042"), "a\x82\xA0");
  ::setenv("LMD_TEST_VALUE", "v\xE3\x81\x82", 1);
  EXPECT_EQ(GetEnvVarValue(u"LMD_TEST_VALUE"), u"v\u3042");
  ::unsetenv("LMD_TEST_VALUE");
  EXPECT_EQ(GetEnvVarValue(u"LMD_TEST_VALUE"), u"");
  ::setenv("ProgramFiles", "/opt/pf", 1);
  EXPECT_EQ(CString::programFiles(), u"/opt/pf");
  ::unsetenv("ProgramFiles");
  EXPECT_EQ(CString::programFiles(), u"");
}

TEST(StrUtils, GetStrArgs) {
  RStrArgsResult r = getStrArgs(u"  matrix(1 0 0 1 5,6) translate(3)");
  EXPECT_EQ(r.name, u"matrix");
  EXPECT_EQ(r.args.lines(), (std::vector<std::u16string>{u"1", u"0", u"0", u"1", u"5", u"6"}));
  EXPECT_EQ(r.remains, u" translate(3)");
  r = getStrArgs(r.remains);
  EXPECT_EQ(r.name, u"translate");
  EXPECT_EQ(r.args.lines(), (std::vector<std::u16string>{u"3"}));
  EXPECT_EQ(r.remains, u"");

  r = getStrArgs(u"()");
  EXPECT_EQ(r.name, u"");
  EXPECT_TRUE(r.args.empty());
  EXPECT_EQ(r.remains, u"");

  r = getStrArgs(u"f(\"a b\", c)");
  EXPECT_EQ(r.args.lines(), (std::vector<std::u16string>{u"a b", u"c"}));

  for (const char16_t* t : {u"rotate 45", u"rotate(45", u"", u"x)"}) {
    r = getStrArgs(t);
    EXPECT_EQ(r.name, u"");
    EXPECT_TRUE(r.args.empty());
    EXPECT_EQ(r.remains, u"");
  }
}

}  // namespace
