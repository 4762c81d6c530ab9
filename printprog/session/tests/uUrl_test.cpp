/*
 * Pins down how CUrl takes an address apart and resolves references against it. The first test
 * checks the parsed pieces, then changes the root and the parameters of the same object, so its
 * last checks depend on the calls before them. The second runs pairs of base and reference through
 * getRealPath, with a new object for each row.
 */
#include <gtest/gtest.h>

#include "printprog/session/uUrl.h"

namespace {

using lmp::CUrl;

TEST(Url, Parse) {
  CUrl u(u"https://h.example/dir/sub/page.html?a=1&b=2");
  EXPECT_EQ(u.rootUrl, u"https://h.example/");
  EXPECT_EQ(u.simpleUrl, u"https://h.example/dir/sub/page.html");
  // Each number is the length of the address up to and including a slash: the slashes stand at
  // zero-based 17, 21 and 25, and the nearest folder comes last.
  EXPECT_EQ(u.parents, (std::vector<size_t>{18, 22, 26}));
  // The question mark is at zero-based 35, so queryPos is the index just past it.
  EXPECT_EQ(u.queryPos, 36u);
  EXPECT_EQ(u.protocol, u"https");
  EXPECT_EQ(u.query, u"?a=1&b=2");
  EXPECT_EQ(u.parameters.lines(), (std::vector<std::u16string>{u"a=1", u"b=2"}));
  EXPECT_EQ(u.parameters.values(u"b"), u"2");
  EXPECT_EQ(u.fileName, u"page.html");
  EXPECT_EQ(u.toString(), u"dir/sub/page.html");
  EXPECT_EQ(u.getParentsSize(), 3u);
  // Index 0 is the nearest folder, the first 26 characters, and higher ones move outward; 3, one
  // past the last, falls back to simpleUrl.
  EXPECT_EQ(u.getParentUrl(0), u"https://h.example/dir/sub/");
  EXPECT_EQ(u.getParentUrl(1), u"https://h.example/dir/");
  EXPECT_EQ(u.getParentUrl(2), u"https://h.example/");
  EXPECT_EQ(u.getParentUrl(3), u.simpleUrl);

  CUrl host(u"http://h.example.com");
  EXPECT_EQ(host.rootUrl, u"http://h.example.com/");
  CUrl empty(u"");
  EXPECT_EQ(empty.rootUrl, u"");
  EXPECT_EQ(empty.simpleUrl, u"");

  // An empty root changes nothing, while one without a closing slash gets it added.
  u.setRoot(u"");
  EXPECT_EQ(u.getRootUrl(), u"https://h.example/");
  u.setRoot(u"http://other");
  EXPECT_EQ(u.getRootUrl(), u"http://other/");
  u.addParameter(u"c", u"3");
  EXPECT_EQ(u.parameters.count(), 3u);
}

TEST(Url, RealPath) {
  const struct {
    const char16_t* base;
    const char16_t* ref;
    const char16_t* out;
  } cases[] = {
      // A folder one level below the host root.
      {u"https://h.example/dir/", u"a.png", u"https://h.example/dir/a.png"},
      {u"https://h.example/dir/", u"/a.png", u"https://h.example/a.png"},
      {u"https://h.example/dir/", u"../a.png", u"https://h.example/a.png"},
      {u"https://h.example/dir/", u"https://o.example/b.png", u"https://o.example/b.png"},
      {u"https://h.example/dir/", u"http://o.example/b.png", u"http://o.example/b.png"},
      {u"https://h.example/dir/", u"  a.png ", u"https://h.example/dir/a.png"},
      {u"https://h.example/dir/", u"", u"https://h.example/dir/"},
      // A page file inside that folder.
      {u"https://h.example/dir/page.html", u"a.png", u"https://h.example/dir/a.png"},
      {u"https://h.example/dir/page.html", u"../a.png", u"https://h.example/a.png"},
      {u"https://h.example/dir/page.html?x=1", u"", u"https://h.example/dir/page.html"},
      // Only one level of "../" is resolved.
      {u"https://h.example/a/b/c/", u"../../x", u"https://h.example/a/b/../x"},
      // An empty base.
      {u"", u"/next.html", u"next.html"},
      {u"", u"https://h.example/p", u"https://h.example/p"},
      {u"", u"page.html", u"page.html"},
  };
  for (const auto& c : cases) EXPECT_EQ(CUrl(c.base).getRealPath(c.ref), c.out);
  EXPECT_EQ(CUrl(u"https://h.example/dir/").getNewUrl(u"x/y.png").fileName, u"y.png");
}

}  // namespace
