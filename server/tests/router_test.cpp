/*
 * Drives a started service over HTTP and checks how requests are routed, admitted and refused.
 * Replies are compared by status, header and exact body, while effects a client cannot see are
 * read from the log, the upload directory and the service's own session store. GoogleTest builds a
 * new fixture for each test, so sessions made in one test are not carried in the fixture to the
 * next. Within a test the order counts: the version test reuses the id from its first session
 * request.
 */
#include <regex>

#include "server/tests/harness.h"

namespace lm3::test {
namespace {

class RouterTest : public ServerTest {
 protected:
  // The base fixture has to be set up before Start(), and test bodies run after both, so they can
  // use Url() and service_ at once.
  void SetUp() override {
    ServerTest::SetUp();
    Start();
  }
};

// Matches a lowercase version 4 UUID: the third group starts with 4 and the fourth with 8, 9, a or
// b. It is used with regex_search, so it finds an id inside a JSON body.
const std::regex kUuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

TEST_F(RouterTest, RedirectsAndNotFound) {
  struct Case {
    std::string path;
    long status;
    std::string location;
  };
  // Paths are cleaned before they are served: "/api/lmd/2/../1/version" loses "2/.." and redirects
  // to "/api/lmd/1/version", and a query survives. Get must hand back the 301 itself, not follow
  // it.
  const Case cases[] = {
      {"/lmd", 301, "/lmd/"},
      {"/api/lmd/1", 301, "/api/lmd/1/"},
      {"/inapi/lmd/1", 301, "/inapi/lmd/1/"},
      {"//api/lmd/1/version", 301, "/api/lmd/1/version"},
      {"/api/lmd/1/./version?s=a", 301, "/api/lmd/1/version?s=a"},
      {"/api/lmd/2/../1/version", 301, "/api/lmd/1/version"},
      {"/", 404, ""},
      {"/api/lmd/", 404, ""},
      {"/favicon.ico", 404, ""},
  };
  for (const auto& c : cases) {
    Reply r = Get(Url(c.path));
    EXPECT_EQ(c.status, r.status) << c.path;
    EXPECT_EQ(c.location, r.Header("location")) << c.path;
    if (c.status == 404) {
      EXPECT_EQ("404 page not found\n", r.body) << c.path;
    }
  }
}

TEST_F(RouterTest, GateOnBothPorts) {
  const std::string plainPage = "http://localhost:" + std::to_string(service_->plainPort()) + "/lmd/printers.html";
  const std::string httpsPage = "https://localhost:" + std::to_string(service_->tlsPort()) + "/lmd/index.html";
  struct Case {
    std::vector<std::string> headers;
    long status;
  };
  // A Referer passes only with the right host, port and path together: the "/other/" row fails on
  // path alone, the evil.example row on host. An Origin from a foreign site passes.
  const Case cases[] = {
      {{"Origin: https://shop.example"}, 200},
      {{"Referer: " + plainPage}, 200},
      {{"Referer: " + httpsPage}, 200},
      {{"Referer: http://localhost:" + std::to_string(service_->plainPort()) + "/other/"}, 403},
      {{"Referer: https://evil.example:" + std::to_string(service_->tlsPort()) + "/lmd/"}, 403},
      {{}, 403},
  };
  // Both pages are tried on both ports, so a page loaded over http may call the https port and the
  // reverse.
  for (bool tls : {false, true}) {
    for (const auto& c : cases) {
      Reply r = Get((tls ? TlsUrl("") : Url("")) + "/api/lmd/1/version", c.headers);
      ASSERT_EQ("", r.error);
      EXPECT_EQ(c.status, r.status) << (c.headers.empty() ? "none" : c.headers[0]) << " tls " << tls;
      // Checked before the status split because refusals carry these headers too.
      EXPECT_EQ("*", r.Header("access-control-allow-origin"));
      EXPECT_EQ("Origin, X-Requested-With, Content-Type, Accept", r.Header("access-control-allow-headers"));
      if (c.status == 403) {
        EXPECT_EQ("", r.body);
      } else {
        EXPECT_EQ("application/json", r.Header("content-type"));
      }
    }
  }
  // The trailing space stops a longer number with the same leading digits from matching.
  EXPECT_TRUE(Logged("msg=139392 "));
  EXPECT_TRUE(Logged("msg=4778292 "));
}

TEST_F(RouterTest, VersionBytes) {
  const std::string page = "Referer: http://localhost:" + std::to_string(service_->plainPort()) + "/lmd/";
  EXPECT_EQ(R"({"name":"lumeq","version":3.0304,"release":20190115,"sessionId":""})",
            Get(Url("/api/lmd/1/version"), {page}).body);

  Reply r = Get(Url("/api/lmd/1/version?s=null"), {"Origin: https://shop.example"});
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.body, m, kUuid)) << r.body;
  const std::string id = m.str();
  // The raw string ends just after the opening quote of the id, so id and closing quote are
  // appended and the whole body is compared.
  EXPECT_EQ(R"({"name":"lumeq","version":3.0304,"release":20190115,"sessionId":")" + id + "\"}", r.body);
  EXPECT_EQ("shop.example", service_->context().sessions.Get(id)->origin);

  // The page's own id is kept for its origin; one never handed out is replaced.
  EXPECT_NE(std::string::npos, Get(Url("/api/lmd/1/version?s=" + id), {"Origin: https://shop.example"}).body.find(id));
  r = Get(Url("/api/lmd/1/version?s=my-own-id"), {"Origin: http://a.example:8080"});
  EXPECT_EQ(std::string::npos, r.body.find("my-own-id"));
  ASSERT_TRUE(std::regex_search(r.body, m, kUuid)) << r.body;
  // origin drops the scheme but keeps the port; originKey keeps both.
  EXPECT_EQ("a.example:8080", service_->context().sessions.Get(m.str())->origin);
  EXPECT_EQ("http://a.example:8080", service_->context().sessions.Get(m.str())->originKey);
  EXPECT_FALSE(service_->context().sessions.Get("my-own-id"));
  EXPECT_TRUE(Logged("session id not issued here"));

  // Another origin does not take the session over.
  r = Get(Url("/api/lmd/1/version?s=" + id), {"Origin: https://other.example"});
  EXPECT_EQ(std::string::npos, r.body.find(id));
  EXPECT_TRUE(std::regex_search(r.body, kUuid));
  EXPECT_EQ("shop.example", service_->context().sessions.Get(id)->origin);
  EXPECT_TRUE(Logged("belongs to another origin"));

  // A session id that the print program would read as a switch is replaced.
  r = Get(Url("/api/lmd/1/version?s=-pn"), {"Origin: https://shop.example"});
  // A UUID has hyphens but only hex digits, so a new id cannot contain "-pn" by chance.
  EXPECT_EQ(std::string::npos, r.body.find("-pn"));
  EXPECT_TRUE(std::regex_search(r.body, kUuid));
}

TEST_F(RouterTest, OtherActions) {
  const std::vector<std::string> origin = {"Origin: https://shop.example"};
  EXPECT_EQ("{}", Get(Url("/api/lmd/1/"), origin).body);
  EXPECT_EQ("{}", Get(Url("/api/lmd/1/whatever"), origin).body);
  Reply r = Get(Url("/api/lmd/1/event"), origin);
  EXPECT_EQ(200, r.status);
  EXPECT_EQ("", r.body);
  Call options;
  options.method = "OPTIONS";
  options.url = Url("/api/lmd/1/version");
  options.headers = origin;
  r = Do(options);
  EXPECT_EQ(200, r.status);
  EXPECT_EQ("*", r.Header("access-control-allow-origin"));
}

TEST_F(RouterTest, OversizedRequestsAreRefused) {
  std::vector<std::string> many = {"Origin: https://shop.example"};
  // These headers total only about 1.2 KB, so the case is about their number, not their size.
  for (int i = 0; i < 120; ++i) many.push_back("X-H" + std::to_string(i) + ": v");
  EXPECT_EQ(431, Get(Url("/api/lmd/1/version"), many).status);
  Call get;
  get.url = Url("/api/lmd/1/version");
  get.headers = {"Origin: https://shop.example"};
  // 2u << 20 is 2,097,152 bytes, sent as the body of a GET.
  get.body = std::string(2u << 20, 'x');
  get.hasBody = true;
  EXPECT_EQ(413, Do(get).status);
  // An ordinary request must still succeed after both refusals.
  EXPECT_EQ(200, Get(Url("/api/lmd/1/version"), {"Origin: https://shop.example"}).status);
}

TEST_F(RouterTest, BadPrintUploads) {
  const std::vector<std::string> origin = {"Origin: https://shop.example"};
  Reply r = Get(Url("/api/lmd/1/print"), origin);
  EXPECT_EQ(400, r.status);
  EXPECT_EQ("request Content-Type isn't multipart/form-data\n", r.body);
  EXPECT_EQ("text/plain; charset=utf-8", r.Header("content-type"));
  EXPECT_EQ("nosniff", r.Header("x-content-type-options"));
  EXPECT_EQ(1u, r.headers.count("content-type"));

  r = Post(Url("/api/lmd/1/print"), "plain", origin);
  EXPECT_EQ(400, r.status);
  EXPECT_EQ("request Content-Type isn't multipart/form-data\n", r.body);

  // The form has a field but no file, so it gets past the content type check and fails at the file
  // lookup.
  r = PostForm(Url("/api/lmd/1/print"), Upload{nullptr, {{"base", "/a/"}}}, origin);
  EXPECT_EQ(400, r.status);
  EXPECT_EQ("http: no such file\n", r.body);
  EXPECT_TRUE(Logged("msg=589189 "));
  EXPECT_TRUE(Logged("msg=599282"));
  // Refused uploads must leave no file behind.
  EXPECT_TRUE(Files(options_.uploadDir).empty());
}

}  // namespace
}  // namespace lm3::test
