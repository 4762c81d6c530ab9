/*
 * Checks the built-in settings pages and the static files below doc_, both over HTTP and HTTPS and
 * by direct calls to the helpers. The fixture installs the handler from MakeWebHandler in a
 * Service and runs it on a thread; the tests send requests and compare status, headers and body
 * with PageMap or with files they wrote. Many requests carry a Referer with the server's own port,
 * because a page such as /lmd/printers.html otherwise answers with a redirect to /lmd/. The
 * built-in pages name port 2070, so Served adapts them to the test server's port before a
 * comparison.
 */
#include <sys/stat.h>

#include "server/tests/harness.h"
#include "server/web.h"

namespace lm3::test {
namespace {

class WebTest : public ServerTest {
 protected:
  // The handler is set before Start(), so no request can arrive without it. A failed start returns
  // at the ASSERT, before a thread is made to run the service.
  void SetUp() override {
    ServerTest::SetUp();
    doc_ = root_ / "doc";
    fs::create_directories(doc_ / "_static" / "lmd" / "img");
    service_ = std::make_unique<Service>(options_);
    service_->SetWebHandler(MakeWebHandler(doc_));
    ASSERT_EQ("", service_->Start());
    runner_ = std::thread([this] { service_->Run(); });
  }
  // A whole header line, ready to pass to Get. It holds the port, so it can be built only after
  // Start().
  std::string Referer() const { return "Referer: http://localhost:" + std::to_string(service_->plainPort()) + "/lmd/"; }
  // at() throws for a path that is not built in, so a mistyped path fails the test instead of
  // comparing with an empty page.
  std::string Page(const std::string& path) const { return std::string(PageMap().at(path)); }
  // A built-in page as this server, on a port of its own, serves it.
  std::string Served(const std::string& path) const {
    std::string page = Page(path);
    const std::string own = "http://localhost:" + std::to_string(service_->plainPort()) + "/";
    for (size_t at = page.find("http://localhost:2070/"); at != std::string::npos;
         at = page.find("http://localhost:2070/", at))
      page.replace(at, 22, own);
    return page;
  }
  // A request for /lmd/x is looked up as _static/lmd/x below this folder.
  fs::path doc_;
};

TEST_F(WebTest, HomeWithoutReferer) {
  // The query takes no part in finding the page, so both addresses give the same body.
  for (const std::string path : {"/lmd/", "/lmd/?x=1"}) {
    Reply r = Get(Url(path));
    EXPECT_EQ(200, r.status) << path;
    EXPECT_EQ("text/html; charset=UTF-8", r.Header("content-type"));
    EXPECT_EQ(Page("/lmd/index.html"), r.body);
  }
  EXPECT_NE(std::string::npos, Page("/lmd/index.html").find("<title>Lumeq - Settings -</title>"));
}

TEST_F(WebTest, NoSiteFramesTheSettingsPagesAndSitesOpensWhenTyped) {
  for (const std::string path : {"/lmd/", "/lmd/printers.html", "/lmd/sites.html", "/lmd/js/index.js"}) {
    // Without a Referer /lmd/printers.html is only a redirect, so this also shows that the two
    // headers are sent on redirects.
    for (bool referer : {false, true}) {
      Reply r = Get(Url(path), referer ? std::vector<std::string>{Referer()} : std::vector<std::string>{});
      EXPECT_EQ("frame-ancestors 'none'", r.Header("content-security-policy")) << path;
      EXPECT_EQ("DENY", r.Header("x-frame-options")) << path;
    }
  }
  // The Sites page, named in the README, opens when its address is typed.
  Reply sites = Get(Url("/lmd/sites.html"));
  EXPECT_EQ(200, sites.status);
  EXPECT_EQ(Served("/lmd/sites.html"), sites.body);
}

TEST_F(WebTest, PagesNeedALocalReferer) {
  Reply r = Get(Url("/lmd/printers.html"));
  EXPECT_EQ(302, r.status);
  EXPECT_EQ("/lmd/", r.Header("location"));
  EXPECT_EQ("text/html; charset=UTF-8", r.Header("content-type"));
  EXPECT_EQ("<a href=\"/lmd/\">Found</a>.\n\n", r.body);

  // The TLS port counts as local as well, provided the scheme is https.
  const std::string tls = "Referer: https://localhost:" + std::to_string(service_->tlsPort()) + "/lmd/index.html";
  for (const auto& ok : {Referer(), Referer() + "index.html", tls}) {
    r = Get(Url("/lmd/printers.html"), {ok});
    EXPECT_EQ(200, r.status) << ok;
    EXPECT_EQ(Page("/lmd/printers.html"), r.body);
  }
  // Each entry misses in one point: a path outside /lmd/, a host that merely begins with
  // localhost, https with the plain port, and an Origin header in place of a Referer.
  const std::string refused[] = {
      "Referer: http://localhost:" + std::to_string(service_->plainPort()) + "/other/",
      "Referer: http://localhost.example:" + std::to_string(service_->plainPort()) + "/lmd/",
      "Referer: https://localhost:" + std::to_string(service_->plainPort()) + "/lmd/",
      "Origin: http://localhost:" + std::to_string(service_->plainPort()),
  };
  for (const auto& no : refused) {
    r = Get(Url("/lmd/js/index.js"), {no});
    EXPECT_EQ(302, r.status) << no;
    EXPECT_EQ("/lmd/", r.Header("location"));
  }
  // A non-GET redirect has no body.
  r = Post(Url("/lmd/tray.html"), "x=1");
  EXPECT_EQ(302, r.status);
  EXPECT_EQ("", r.body);
}

TEST_F(WebTest, PageMapAndTypes) {
  // Expected types by path. These are 21 of the 23 built-in pages; /lmd/sites.html, for one, has
  // its own check above.
  const std::map<std::string, std::string> types = {
      {"/lmd/index.html", "text/html; charset=UTF-8"},
      {"/lmd/printers.html", "text/html; charset=UTF-8"},
      {"/lmd/papers.html", "text/html; charset=UTF-8"},
      {"/lmd/tray.html", "text/html; charset=UTF-8"},
      {"/lmd/css/index.css", "text/css"},
      {"/lmd/css/simple-sidebar.css", "text/css"},
      {"/lmd/js/index.js", "text/javascript"},
      {"/lmd/js/paper.js", "text/javascript"},
      {"/lmd/js/tray.js", "text/javascript"},
      {"/lmd/js/printers.js", "text/javascript"},
      {"/lmd/js/jquery.js", "text/javascript"},
      {"/lmd/js/bootstrap.min.js", "text/javascript"},
      {"/lmd/css/bootstrap.min.css", "text/css"},
      {"/lmd/vendor/bootstrap/bootstrap.min.css", "text/css"},
      {"/lmd/vendor/bootstrap/bootstrap.min.js", "text/javascript"},
      {"/lmd/vendor/jquery/jquery.js", "text/javascript"},
      {"/lmd/vendor/vue/vue.css", "text/css"},
      {"/lmd/vendor/vue/vue.min.js", "text/javascript"},
      {"/lmd/vendor/vue/vue.js", "text/javascript"},
      {"/lmd/vendor/axios/axios.js", "text/javascript"},
      {"/lmd/vendor/axios/axios.min.js", "text/javascript"},
  };
  // Fixes the size of the map, so that adding or dropping a page shows up here.
  EXPECT_EQ(23u, PageMap().size());
  for (const auto& [path, type] : types) {
    Reply r = Get(Url(path), {Referer()});
    EXPECT_EQ(200, r.status) << path;
    EXPECT_EQ(type, r.Header("content-type")) << path;
    EXPECT_FALSE(r.body.empty()) << path;
    // Served and not Page, since some scripts contain the server's address and reach the client
    // with it changed.
    EXPECT_EQ(Served(path), r.body) << path;
  }
  // Some files can be had under two paths; both must give the same bytes.
  EXPECT_EQ(Page("/lmd/vendor/vue/vue.min.js"), Page("/lmd/vendor/vue/vue.js"));
  EXPECT_EQ(Page("/lmd/css/bootstrap.min.css"), Page("/lmd/vendor/bootstrap/bootstrap.min.css"));
  EXPECT_EQ(Page("/lmd/js/jquery.js"), Page("/lmd/vendor/jquery/jquery.js"));
}

TEST_F(WebTest, PagesCallThePortTheServerListensOn) {
  // On port 2070 a page sent unchanged would pass, and the test would prove nothing.
  ASSERT_NE(2070, service_->plainPort());
  const std::string own = "'http://localhost:" + std::to_string(service_->plainPort()) + "/api/lmd/1/";
  for (const std::string path : {"/lmd/js/printers.js", "/lmd/js/paper.js", "/lmd/js/tray.js"}) {
    // The built-in text must contain the address in the first place, or there would be nothing to
    // replace.
    EXPECT_NE(std::string::npos, Page(path).find("'http://localhost:2070/api/lmd/1/")) << path;
    Reply r = Get(Url(path), {Referer()});
    EXPECT_NE(std::string::npos, r.body.find(own)) << path;
    EXPECT_EQ(std::string::npos, r.body.find("2070")) << path;
  }
}

TEST_F(WebTest, LibrariesAreTheNpmFilesUnchanged) {
  // The comparison reads the packages in the source tree, so they have to be installed there when
  // the test runs.
  const fs::path npm = fs::path(LMD_SOURCE_DIR) / "server" / "web" / "node_modules";
  // The paths without "min" in their names hold the minified builds too: vue.js is vue.min.js.
  const std::pair<const char*, fs::path> files[] = {
      {"/lmd/js/jquery.js", npm / "jquery" / "dist" / "jquery.min.js"},
      {"/lmd/js/bootstrap.min.js", npm / "bootstrap" / "dist" / "js" / "bootstrap.min.js"},
      {"/lmd/css/bootstrap.min.css", npm / "bootstrap" / "dist" / "css" / "bootstrap.min.css"},
      {"/lmd/vendor/vue/vue.js", npm / "vue" / "dist" / "vue.min.js"},
      {"/lmd/vendor/axios/axios.js", npm / "axios" / "dist" / "axios.min.js"},
  };
  for (const auto& [path, file] : files) EXPECT_EQ(ReadAll(file), Page(path)) << path;
  // The version in each file's text is checked as well, because an updated package would still
  // equal its own copy.
  EXPECT_NE(std::string::npos, Page("/lmd/js/jquery.js").find("v1.11.1"));
  EXPECT_NE(std::string::npos, Page("/lmd/js/bootstrap.min.js").find("v3.3.7"));
  EXPECT_NE(std::string::npos, Page("/lmd/vendor/vue/vue.js").find("v2.1.4"));
  EXPECT_NE(std::string::npos, Page("/lmd/vendor/axios/axios.js").find("v0.15.3"));
}

TEST_F(WebTest, PublicPathsNeedNoReferer) {
  // The capital first letter of the file name makes the path public. There is no such file, so the
  // answer is 404 where a private path would give 302.
  Reply r = Get(Url("/lmd/Readme"));
  EXPECT_EQ(404, r.status);
  EXPECT_EQ("", r.body);
  EXPECT_EQ("text/html; charset=UTF-8", r.Header("content-type"));
  WriteAll(doc_ / "_static" / "lmd" / "img" / "Logo.gif", "GIF89a");
  r = Get(Url("/lmd/img/Logo.gif"));
  EXPECT_EQ(200, r.status);
  EXPECT_EQ("image/gif", r.Header("content-type"));
  EXPECT_EQ("GIF89a", r.body);
  // The type follows from the path's ending, even when there is no file to send.
  r = Get(Url("/lmd/missing.css"), {Referer()});
  EXPECT_EQ(404, r.status);
  EXPECT_EQ("text/css", r.Header("content-type"));
}

TEST_F(WebTest, StaticFiles) {
  // The length is given because the bytes include zeros, at the first of which a plain literal
  // would end: 8 bytes of signature, 4 of length and 4 of "IHDR" make 16.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  WriteAll(doc_ / "_static" / "lmd" / "img" / "logo.png", png);
  WriteAll(doc_ / "_static" / "lmd" / "img" / "写真.jpg", "jpeg");
  Reply r = Get(Url("/lmd/img/logo.png"), {Referer()});
  EXPECT_EQ(200, r.status);
  EXPECT_EQ("image/png", r.Header("content-type"));
  EXPECT_EQ(png, r.body);
  // The name's UTF-8 bytes, percent-encoded: E5 86 99 and E7 9C 9F for its two characters.
  r = Get(Url("/lmd/img/%E5%86%99%E7%9C%9F.jpg"), {Referer()});
  EXPECT_EQ(200, r.status);
  EXPECT_EQ("image/jpeg", r.Header("content-type"));
  EXPECT_EQ("jpeg", r.body);
  // Without a local Referer only the redirect.
  EXPECT_EQ(302, Get(Url("/lmd/img/logo.png")).status);
  // A NUL byte cuts no name short; a folder is no file.
  WriteAll(doc_ / "_static" / "lmd" / "a", "a");
  // The file "a" exists, so a name cut at the zero byte would find it and answer 200.
  EXPECT_EQ(404, Get(Url("/lmd/a%00.png"), {Referer()}).status);
  EXPECT_EQ(404, Get(Url("/lmd/img"), {Referer()}).status);
  // Encoded dots and slashes are cleaned by the router before they reach the pages.
  EXPECT_EQ(301, Get(Url("/lmd/%2e%2e/%2e%2e/etc/passwd"), {Referer()}).status);
  // Decoded and cleaned, this path would be /secret, outside /lmd/; the client gets a redirect and
  // no file.
  EXPECT_EQ(301, Get(Url("/lmd/img%2F..%2F..%2Fsecret"), {Referer()}).status);
}

TEST_F(WebTest, StaticConfinement) {
  const fs::path st = doc_ / "_static";
  WriteAll(doc_ / "secret.txt", "secret");
  WriteAll(st / "lmd" / "ok.txt", "ok");
  // Three links: one to a file outside _static, one to a file inside it, and one to the folder
  // above, through which secret.txt could be reached.
  fs::create_symlink(doc_ / "secret.txt", st / "lmd" / "out.txt");
  fs::create_symlink(st / "lmd" / "ok.txt", st / "lmd" / "in.txt");
  fs::create_directory_symlink(doc_, st / "lmd" / "up");
  // Opening a FIFO for reading normally blocks until a writer comes, so a reader that does not
  // allow for this would hang.
  ASSERT_EQ(0, ::mkfifo((st / "lmd" / "fifo").c_str(), 0600));

  EXPECT_EQ("ok", ReadStaticFile(doc_, "/lmd/ok.txt").value_or("-"));
  // A link as such is no reason to refuse: its target lies inside _static, so it is followed.
  EXPECT_EQ("ok", ReadStaticFile(doc_, "/lmd/in.txt").value_or("-"));
  // Besides paths that lead out, this holds ones that would reach ok.txt by another spelling, such
  // as "/lmd/./ok.txt" and "/lmd//ok.txt"; just the plain form is accepted. Folders, the FIFO and
  // the empty path give no value either.
  for (const std::string bad :
       {"/lmd/../secret.txt", "/lmd/../../doc/secret.txt", "/lmd/./ok.txt", "/lmd//ok.txt", "/lmd/ok.txt/",
        "/lmd/out.txt", "/lmd/up/secret.txt", "/lmd/fifo", "/lmd", "/lmd/", "/lmd/missing", "lmd/ok.txt", "",
        "/..", "/lmd/.."}) {
    EXPECT_FALSE(ReadStaticFile(doc_, bad).has_value()) << bad;
  }
  // 11 characters of path, a zero byte and an x make 13; cut at the zero it would name ok.txt.
  EXPECT_FALSE(ReadStaticFile(doc_, std::string("/lmd/ok.txt\0x", 13)).has_value());
  // No static folder at all.
  EXPECT_FALSE(ReadStaticFile(root_ / "none", "/lmd/ok.txt").has_value());
  // Over HTTP: the FIFO does not hold the request, the escaping link is not followed.
  EXPECT_EQ(404, Get(Url("/lmd/fifo"), {Referer()}).status);
  EXPECT_EQ(404, Get(Url("/lmd/out.txt"), {Referer()}).status);
  EXPECT_EQ(404, Get(Url("/lmd/up/secret.txt"), {Referer()}).status);
}

TEST_F(WebTest, HttpsPages) {
  Reply r = Get(TlsUrl("/lmd/"));
  EXPECT_EQ(200, r.status) << r.error;
  EXPECT_EQ(Page("/lmd/index.html"), r.body);
  // Page requests over TLS carry the https address with the TLS port; the plain port with https is
  // refused.
  const std::string tls = "Referer: https://localhost:" + std::to_string(service_->tlsPort()) + "/lmd/";
  r = Get(TlsUrl("/lmd/vendor/vue/vue.css"), {tls});
  EXPECT_EQ(200, r.status);
  EXPECT_EQ("text/css", r.Header("content-type"));
}

TEST(WebPaths, Helpers) {
  EXPECT_TRUE(IsPublicPage("/lmd/Readme"));
  EXPECT_TRUE(IsPublicPage("/lmd/img/Logo.png"));
  // Bytes above ASCII are judged as Latin-1: C4 is a capital letter, while D7, the multiplication
  // sign, lies among the capitals but is no letter.
  EXPECT_TRUE(IsPublicPage("/lmd/\xC4x"));
  EXPECT_FALSE(IsPublicPage("/lmd/\xD7x"));
  // Only the first character of the file name counts, not that of a folder.
  EXPECT_FALSE(IsPublicPage("/lmd/Img/logo.png"));
  EXPECT_FALSE(IsPublicPage("/lmd/"));
  EXPECT_FALSE(IsPublicPage("/lmd/index.html"));
  // A path ending in a slash stands for the index.html in that folder; others stay as they are.
  EXPECT_EQ("/lmd/index.html", GetPath("/lmd/"));
  EXPECT_EQ("/lmd/img/index.html", GetPath("/lmd/img/"));
  EXPECT_EQ("/lmd/tray.html", GetPath("/lmd/tray.html"));
  EXPECT_EQ("image/jpeg", ContentTypeOf("/a.jpeg"));
  EXPECT_EQ("image/jpeg", ContentTypeOf("/a.jpg"));
  // Endings are compared with case, so ".JS" is unknown and falls back to HTML, as does a name
  // without an ending.
  EXPECT_EQ("text/html; charset=UTF-8", ContentTypeOf("/a.JS"));
  EXPECT_EQ("text/html; charset=UTF-8", ContentTypeOf("/Readme"));
}

}  // namespace
}  // namespace lm3::test
