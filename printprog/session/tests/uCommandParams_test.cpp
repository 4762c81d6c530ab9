#include <gtest/gtest.h>

#include "printprog/session/uCommandParams.h"

namespace {

using namespace lmp;

struct Expect {
  std::u16string file{}, session{}, base{}, version{}, printer{};
  bool fromWeb = false;
  bool ja = true;
  double versionNumber = 3.0;
};

TEST(CommandParams, Table) {
  const struct {
    std::vector<std::u16string> args;
    Expect e;
  } cases[] = {
      {{}, {}},
      {{u"doc.lmd"}, {.file = u"doc.lmd"}},
      {{u"doc.lmd", u"-s", u"X", u"-bu", u"http://h.example/d/", u"-ln", u"en", u"-v", u"3.0304"},
       {.file = u"doc.lmd", .session = u"X", .base = u"http://h.example/d/", .version = u"3.0304",
        .fromWeb = true, .ja = false, .versionNumber = 3.0304}},
      // -k with its value, -kk and its token skipped one by one, then -s.
      {{u"doc.lmd", u"-k", u"word", u"-kk", u"0123456789012345678901234567890123456789", u"-s", u"X"},
       {.file = u"doc.lmd", .session = u"X", .fromWeb = true}},
      // A switch in the last position has no value.
      {{u"doc.lmd", u"-s"}, {.file = u"doc.lmd"}},
      {{u"doc.lmd", u"-ln", u"ja"}, {.file = u"doc.lmd"}},
      {{u"doc.lmd", u"-ln", u"JA"}, {.file = u"doc.lmd", .ja = false}},
      {{u"doc.lmd", u"-ln", u"en", u"-ln", u"ja"}, {.file = u"doc.lmd", .ja = false}},
      // The first argument is the document whatever it looks like.
      {{u"-s", u"X"}, {.file = u"-s"}},
      // A value is tested again as -ln or -pn.
      {{u"doc.lmd", u"-bu", u"-pn", u"P"}, {.file = u"doc.lmd", .base = u"-pn", .printer = u"P", .fromWeb = true}},
      {{u"doc.lmd", u"-pn", u"Printer 1"}, {.file = u"doc.lmd", .printer = u"Printer 1"}},
      {{u"doc.lmd", u"-v", u"abc"}, {.file = u"doc.lmd", .version = u"abc", .versionNumber = 0}},
      {{u"doc.lmd", u"-v", u"3,0304"}, {.file = u"doc.lmd", .version = u"3,0304", .versionNumber = 0}},
      // Switch names are case-sensitive; values of no-effect switches are consumed.
      {{u"doc.lmd", u"-S", u"X", u"-o", u"-s", u"-w", u"1", u"-h", u"2", u"-or", u"p", u"-bc", u"3"},
       {.file = u"doc.lmd"}},
      {{u"doc.lmd", u"extra", u"-s", u"Y"}, {.file = u"doc.lmd", .session = u"Y", .fromWeb = true}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    clearCommandParams();
    parseCommandParams(c.args);
    SCOPED_TRACE(i);
    EXPECT_EQ(lmdFileName, c.e.file);
    EXPECT_EQ(sessionId, c.e.session);
    EXPECT_EQ(baseurl, c.e.base);
    EXPECT_EQ(version, c.e.version);
    EXPECT_EQ(printerName, c.e.printer);
    EXPECT_EQ(isFromWeb, c.e.fromWeb);
    EXPECT_EQ(isLangJa, c.e.ja);
    EXPECT_DOUBLE_EQ(versionDouble, c.e.versionNumber);
  }
  clearCommandParams();
}

}  // namespace
