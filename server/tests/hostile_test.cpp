// Hostile requests over real sockets: what each is answered, and what it leaves behind.
#include <functional>
#include <regex>

#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"
#include "server/tests/harness.h"

namespace lm3::test {
namespace {

const std::string kBoundary = "hostileBoundary7";

std::string Encode(const std::string& url) {
  std::string b = Base64Encode(url);
  for (auto& c : b) c = c == '+' ? '-' : c == '/' ? '_' : c;
  while (!b.empty() && b.back() == '=') b.pop_back();
  return b;
}

std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields, bool withData = true) {
  std::string body;
  for (const auto& [name, value] : fields)
    body += "--" + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
  if (withData)
    body += "--" + kBoundary +
            "\r\nContent-Disposition: form-data; name=\"data\"; filename=\"doc.lmd\"\r\n"
            "Content-Type: application/octet-stream\r\n\r\n<lmd/>\r\n";
  return body + "--" + kBoundary + "--\r\n";
}

std::string Request(const std::string& method, const std::string& target, const std::vector<std::string>& headers,
                    const std::string& body = {}, const std::string& contentType = {}) {
  std::string r = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  for (const auto& h : headers) r += h + "\r\n";
  if (!contentType.empty()) r += "Content-Type: " + contentType + "\r\n";
  if (!body.empty() || method == "POST") r += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return r + "\r\n" + body;
}

std::string PrintRequest(const std::string& query, const std::string& origin,
                         const std::vector<std::pair<std::string, std::string>>& fields) {
  return Request("POST", "/api/lmd/1/print" + query, {"Origin: " + origin}, FormBody(fields),
                 "multipart/form-data; boundary=" + kBoundary);
}

class HostileTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    record_ = root_ / "record.txt";
    ::setenv("LMD_STUB_RECORD", record_.c_str(), 1);
    Start();
    victim_ = service_->context().sessions.Create("https://victim.example").sessionId;
    token_ = service_->context().secrets->Issue(victim_);
    victimQueue_ = service_->context().sessions.Queue(victim_);
  }
  void TearDown() override {
    ::unsetenv("LMD_STUB_RECORD");
    ServerTest::TearDown();
  }

  // Print programs started so far.
  int Started() {
    std::string r = ReadAll(record_);
    int n = 0;
    for (size_t at = r.find("--\n"); at != std::string::npos; at = r.find("--\n", at + 3)) ++n;
    return n;
  }
  std::string Send(const std::string& bytes) {
    Raw c(service_->plainPort());
    c.Send(bytes);
    return c.Answer();
  }

  fs::path record_;
  std::string victim_, token_;
  std::shared_ptr<EventQueue> victimQueue_;
};

TEST_F(HostileTest, RequestsAndWhatTheyLeave) {
  const std::string victimOrigin = "Origin: https://victim.example";
  const std::string notIssued = "0b0e4c5a-8f3e-4c1d-9a2b-3c4d5e6f7a8b";
  const std::string program = "X-Lmd-Job-Token: " + token_;
  auto action = [&](const std::string& url) {
    return Request("GET", "/inapi/lmd/1/action?s=" + victim_ + "&url=" + Encode(url), {program});
  };
  struct Case {
    std::string name;
    std::string request;
    long status;
    int sessions;  // page sessions made
    int queues;    // event queues made
    int queued;    // events queued for the victim's page
    int started;   // print programs started
    std::string body;  // part of the answer's body
  };
  const Case cases[] = {
      {"switch with a NUL byte as the session id", Request("GET", "/api/lmd/1/version?s=-pn%00x", {victimOrigin}),
       200, 1, 0, 0, 0, "\"sessionId\":\""},
      {"own session id", Request("GET", "/api/lmd/1/version?s=my-own-id", {victimOrigin}), 200, 1, 0, 0, 0, ""},
      {"a UUID not issued here", Request("GET", "/api/lmd/1/version?s=" + notIssued, {victimOrigin}), 200, 1, 0, 0,
       0, ""},
      {"victim's session from its http: twin",
       Request("GET", "/api/lmd/1/version?s=" + victim_, {"Origin: http://victim.example"}), 200, 1, 0, 0, 0, ""},
      {"victim's session from its own page", Request("GET", "/api/lmd/1/version?s=" + victim_, {victimOrigin}), 200,
       0, 0, 0, 0, victim_},
      {"poll of the victim's session from its http: twin",
       Request("GET", "/inapi/lmd/1/event?s=" + victim_, {"Origin: http://victim.example"}), 403, 0, 0, 0, 0, ""},
      {"poll of the victim's session from another port",
       Request("GET", "/inapi/lmd/1/event?s=" + victim_, {"Origin: https://victim.example:8443"}), 403, 0, 0, 0, 0,
       ""},
      {"poll of a session not issued here", Request("GET", "/inapi/lmd/1/event?s=" + notIssued, {victimOrigin}), 403,
       0, 0, 0, 0, ""},
      {"preflight of version", Request("OPTIONS", "/api/lmd/1/version", {victimOrigin}), 200, 0, 0, 0, 0, ""},
      // A preflight runs nothing: no lister, no print, no answer of the action.
      {"preflight of printers", Request("OPTIONS", "/api/lmd/1/printers", {victimOrigin}), 200, 0, 0, 0, 0, ""},
      {"preflight of print", Request("OPTIONS", "/api/lmd/1/print", {victimOrigin}), 200, 0, 0, 0, 0, ""},
      {"preflight of download", Request("OPTIONS", "/inapi/lmd/1/download?s=" + victim_ + "&url=" + Encode("/x"),
                                        {victimOrigin}), 200, 0, 0, 0, 0, ""},
      {"preflight of a poll with a random session",
       Request("OPTIONS", "/inapi/lmd/1/event?s=" + NewUuid(), {victimOrigin}), 200, 0, 0, 0, 0, ""},
      {"printer name with a NUL byte",
       PrintRequest("", victimOrigin.substr(8), {{"printerName", std::string("-pn\0x", 5)}}), 400, 1, 0, 0, 0,
       "control character"},
      {"base with a control character", PrintRequest("", victimOrigin.substr(8), {{"base", "/a\x01/"}}), 400, 1, 0,
       0, 0, "control character"},
      {"printer name too long for a command line",
       PrintRequest("", victimOrigin.substr(8), {{"printerName", std::string(200000, 'p')}}), 400, 1, 0, 0, 0,
       "too long"},
      {"navigation to javascript:", action("javascript:alert(document.cookie)"), 200, 0, 0, 0, 0, ""},
      {"navigation to javascript: behind blanks", action("  JavaScript:alert(1)"), 200, 0, 0, 0, 0, ""},
      {"navigation to javascript: split by a tab", action("java\tscript:alert(1)"), 200, 0, 0, 0, 0, ""},
      {"navigation to data:", action("data:text/html,<script>alert(1)</script>"), 200, 0, 0, 0, 0, ""},
      {"navigation to file:", action("file:///etc/passwd"), 200, 0, 0, 0, 0, ""},
      {"navigation to https:", action("https://victim.example/done"), 200, 0, 0, 1, 0, ""},
      {"navigation to a relative reference", action("../done?x=1"), 200, 0, 0, 1, 0, ""},
      {"program request for a session not issued here",
       Request("GET", "/inapi/lmd/1/actionBack?s=" + notIssued,
               {"X-Lmd-Job-Token: " + service_->context().secrets->Issue(notIssued)}),
       200, 0, 0, 0, 0, ""},
  };
  auto& sessions = service_->context().sessions;
  for (const auto& c : cases) {
    size_t sessionsBefore = sessions.SessionCount(), queuesBefore = sessions.QueueCount();
    size_t queuedBefore = victimQueue_->Size();
    int startedBefore = Started();
    std::string answer = Send(c.request);
    EXPECT_EQ(c.status, Raw::Status(answer)) << c.name << "\n" << answer.substr(0, 200);
    EXPECT_NE(std::string::npos, Raw::BodyOf(answer).find(c.body)) << c.name << "\n" << answer.substr(0, 300);
    EXPECT_EQ(c.sessions, static_cast<int>(sessions.SessionCount() - sessionsBefore)) << c.name;
    EXPECT_EQ(c.queues, static_cast<int>(sessions.QueueCount() - queuesBefore)) << c.name;
    EXPECT_EQ(c.queued, static_cast<int>(victimQueue_->Size() - queuedBefore)) << c.name;
    EXPECT_EQ(c.started, Started() - startedBefore) << c.name;
    EXPECT_TRUE(Files(options_.uploadDir).empty()) << c.name << ": an upload was left";
    EXPECT_EQ(std::string::npos, Raw::BodyOf(answer).find("my-own-id")) << c.name;
    EXPECT_EQ(std::string::npos, Raw::BodyOf(answer).find(notIssued)) << c.name;
  }
  EXPECT_EQ(std::nullopt, sessions.Get("my-own-id"));
  EXPECT_TRUE(Logged("navigation dropped"));
}

}  // namespace
}  // namespace lm3::test

namespace lm3::test {
namespace {

class OriginListTest : public HostileTest {
 protected:
  Reply Settings(const std::string& query, bool post, const std::string& origin = {}) {
    Call c;
    c.method = post ? "POST" : "GET";
    c.url = Url("/api/lmd/1/origins" + query);
    c.headers = {"Referer: http://localhost:" + std::to_string(service_->plainPort()) + "/lmd/sites.html"};
    if (!origin.empty()) c.headers.push_back("Origin: " + origin);
    if (post) {
      c.hasBody = true;
    }
    return Do(c);
  }
  plat::testing::MachineFixture machine_;
};

TEST_F(OriginListTest, OnlyListedSitesUseThePublicInterface) {
  const std::string own = "http://localhost:" + std::to_string(service_->plainPort());
  // Off: "*" lets every site in.
  EXPECT_EQ(R"({"origins":["*"]})", Settings("", false).body);
  EXPECT_EQ(200, Get(Url("/api/lmd/1/printers"), {"Origin: https://evil.example"}).status);

  // Only the settings pages change the list.
  const std::string settingsOnly = "the Sites list is shown and changed only by the settings pages of this server\n";
  for (const Reply& r : {Settings("?add=https://evil.example", true, "https://evil.example"),
                         Post(Url("/api/lmd/1/origins?add=https://evil.example"), "", {"Origin: https://evil.example"}),
                         Post(Url("/api/lmd/1/origins?add=https://evil.example"), "",
                              {"Referer: https://evil.example/lmd/sites.html"})}) {
    EXPECT_EQ(403, r.status);
    EXPECT_EQ(settingsOnly, r.body);
  }
  EXPECT_EQ(400, Settings("?add=javascript:alert(1)", true, own).status);
  EXPECT_EQ(400, Settings("?add=https://shop.example/path", true, own).status);
  EXPECT_EQ(R"({"origins":["*","https://shop.example"]})", Settings("?add=https://Shop.example:443", true, own).body);
  EXPECT_EQ(R"({"origins":["https://shop.example"]})", Settings("?remove=*", true).body);
  EXPECT_TRUE(Logged("allowed origins refused"));

  // On: listed sites are served; others get 403, a log entry, and nothing made, started or kept.
  struct Case {
    std::string name;
    std::string request;
    long status;
    int sessions;
    int started;
  };
  const Case cases[] = {
      {"listed site lists printers", Request("GET", "/api/lmd/1/printers", {"Origin: https://shop.example"}), 200, 1, 1},
      {"listed site prints", PrintRequest("", "https://shop.example", {}), 200, 1, 1},
      {"other site lists printers", Request("GET", "/api/lmd/1/printers", {"Origin: https://evil.example"}), 403, 0, 0},
      {"other site prints", PrintRequest("", "https://evil.example", {}), 403, 0, 0},
      {"other site prints an empty form",
       Request("POST", "/api/lmd/1/print", {"Origin: https://evil.example"}, "", "multipart/form-data; boundary=x"),
       403, 0, 0},
      {"http: twin of the listed site prints", PrintRequest("", "http://shop.example", {}), 403, 0, 0},
      // It learns the version, but gets no page session: it may not print.
      {"other site asks the version", Request("GET", "/api/lmd/1/version", {"Origin: https://evil.example"}), 200, 0,
       0},
      {"settings pages over HTTPS",
       Request("GET", "/api/lmd/1/other",
               {"Origin: https://localhost:" + std::to_string(service_->tlsPort()),
                "Referer: https://localhost:" + std::to_string(service_->tlsPort()) + "/lmd/"}),
       200, 1, 0},
  };
  auto& sessions = service_->context().sessions;
  for (const auto& c : cases) {
    size_t before = sessions.SessionCount();
    int startedBefore = Started();
    std::string answer = Send(c.request);
    EXPECT_EQ(c.status, Raw::Status(answer)) << c.name << "\n" << answer.substr(0, 200);
    EXPECT_EQ(c.sessions, static_cast<int>(sessions.SessionCount() - before)) << c.name;
    // The lister (printers) is the same stub program, so it counts as a start too.
    for (int i = 0; i < 200 && Started() - startedBefore < c.started; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(c.started, Started() - startedBefore) << c.name;
    for (int i = 0; i < 300 && !Files(options_.uploadDir).empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Files(options_.uploadDir).empty()) << c.name;
  }
  EXPECT_TRUE(Logged("origin not allowed: https://evil.example"));
  Reply refused = Get(Url("/api/lmd/1/printers"), {"Origin: https://evil.example"});
  EXPECT_EQ(403, refused.status);
  EXPECT_EQ("origin not allowed: https://evil.example; add it on the Sites page\n", refused.body);
  EXPECT_EQ("*", refused.Header("access-control-allow-origin"));
  std::string empty = Send(
      Request("POST", "/api/lmd/1/print", {"Origin: https://evil.example"}, "", "multipart/form-data; boundary=x"));
  EXPECT_EQ(403, Raw::Status(empty));
  EXPECT_EQ("origin not allowed: https://evil.example; add it on the Sites page\n", Raw::BodyOf(empty));
}

}  // namespace
}  // namespace lm3::test

namespace lm3::test {
namespace {

// A list that cannot be read (here a value that is no text) lets no site in but the settings pages, which are
// told why and cannot store a list over it. The pages are told why too, not that they are off the list.
TEST_F(OriginListTest, AListThatCannotBeReadLetsOnlyTheSettingsPagesIn) {
  const std::string own = "http://localhost:" + std::to_string(service_->plainPort());
  ASSERT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\\\lmd3", u"allowedOrigins", 5), ERROR_SUCCESS);
  const std::string why = "the Sites list cannot be read: the value cannot be read (error 13)\n";
  const size_t sessions = service_->context().sessions.SessionCount();
  for (const char* origin : {"https://evil.example", "https://shop.example"}) {
    for (const char* action : {"printers", "papers?id=0", "tray?id=0"}) {
      const Reply r = Get(Url(std::string("/api/lmd/1/") + action), {std::string("Origin: ") + origin});
      EXPECT_EQ(503, r.status) << origin << " " << action;
      EXPECT_EQ(why, r.body) << origin << " " << action;
    }
    const std::string doc = "<lmd/>";
    const Reply print = PostForm(Url("/api/lmd/1/print"), Upload{&doc, {}}, {std::string("Origin: ") + origin});
    EXPECT_EQ(503, print.status) << origin;
    EXPECT_EQ(why, print.body) << origin;
    const Reply version = Get(Url("/api/lmd/1/version"), {std::string("Origin: ") + origin});
    EXPECT_EQ(200, version.status);
    EXPECT_NE(std::string::npos, version.body.find("\"sessionId\":\"\"")) << version.body;
  }
  EXPECT_TRUE(fs::is_empty(options_.uploadDir)) << "no upload is kept";
  EXPECT_EQ(sessions, service_->context().sessions.SessionCount()) << "no page session is made";
  for (bool post : {false, true}) {
    const Reply r = Settings(post ? "?add=https://evil.example" : "", post, own);
    EXPECT_EQ(500, r.status);
    EXPECT_NE(r.body.find("the Sites list cannot be read from the registry"), std::string::npos) << r.body;
  }
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\\\lmd3", u"allowedOrigins"), 5u);
  EXPECT_EQ(200, Raw::Status(Send(Request(
                     "GET", "/api/lmd/1/other",
                     {"Origin: https://localhost:" + std::to_string(service_->tlsPort()),
                      "Referer: https://localhost:" + std::to_string(service_->tlsPort()) + "/lmd/"}))));
  EXPECT_TRUE(Logged("allowed origins cannot be read"));
}

// A change starts from the list as stored, not from the one read for requests a moment ago: what another
// program stored meanwhile stays.
TEST_F(OriginListTest, AChangeKeepsWhatAnotherProgramStoredMeanwhile) {
  const std::string own = "http://localhost:" + std::to_string(service_->plainPort());
  ASSERT_EQ(R"({"origins":["*","https://shop.example"]})", Settings("?add=https://shop.example", true, own).body);
  ASSERT_EQ(R"({"origins":["https://shop.example"]})", Settings("?remove=*", true, own).body);
  // The server has just read the list; another program adds a site.
  ASSERT_EQ(200, Get(Url("/api/lmd/1/printers"), {"Origin: https://shop.example"}).status);
  ASSERT_EQ(plat::RegWriteString(HKEY_CURRENT_USER, u"Software\\\\lmd3", u"allowedOrigins",
                                 u"https://shop.example https://other.example"),
            ERROR_SUCCESS);
  EXPECT_EQ(R"({"origins":["https://shop.example","https://other.example","https://third.example"]})",
            Settings("?add=https://third.example", true, own).body);
  EXPECT_EQ(plat::RegReadString(HKEY_CURRENT_USER, u"Software\\\\lmd3", u"allowedOrigins"),
            u"https://shop.example https://other.example https://third.example");
  EXPECT_EQ(R"({"origins":["https://other.example","https://third.example"]})",
            Settings("?remove=https://shop.example", true, own).body);
}

TEST_F(OriginListTest, PreflightsAnswerWhatThePathTakes) {
  auto preflight = [&](const std::string& path, const std::string& origin, std::vector<std::string> extra = {}) {
    Call c;
    c.method = "OPTIONS";
    c.url = Url(path);
    c.headers = {"Origin: " + origin, "Access-Control-Request-Method: POST"};
    for (auto& h : extra) c.headers.push_back(h);
    return Do(c);
  };
  const std::string asks = "Access-Control-Request-Private-Network: true";
  // Every site may print ("*"): a listed site asking from a public page is let through to this private one.
  Reply r = preflight("/api/lmd/1/print", "https://evil.example",
                      {"Access-Control-Request-Headers: x-shop-order,content-type", asks});
  EXPECT_EQ(200, r.status);
  EXPECT_EQ("", r.body);
  EXPECT_EQ("*", r.Header("access-control-allow-origin"));
  EXPECT_EQ("Origin, X-Requested-With, Content-Type, Accept, x-shop-order, content-type",
            r.Header("access-control-allow-headers"));
  EXPECT_EQ("POST, OPTIONS", r.Header("access-control-allow-methods"));
  EXPECT_EQ("true", r.Header("access-control-allow-private-network"));

  const std::string own = "http://localhost:" + std::to_string(service_->plainPort());
  ASSERT_EQ(R"({"origins":["*","https://shop.example"]})", Settings("?add=https://shop.example", true, own).body);
  ASSERT_EQ(R"({"origins":["https://shop.example"]})", Settings("?remove=*", true).body);
  struct Case {
    std::string path, origin;
    std::vector<std::string> headers;
    std::string allowHeaders, methods, privateNetwork;
  };
  const std::string base = "Origin, X-Requested-With, Content-Type, Accept";
  const Case cases[] = {
      {"/api/lmd/1/print", "https://shop.example", {asks, "Access-Control-Request-Headers: X-Shop-Order"},
       base + ", X-Shop-Order", "POST, OPTIONS", "true"},
      {"/api/lmd/1/print", "https://evil.example", {asks}, base, "POST, OPTIONS", ""},
      {"/api/lmd/1/version", "https://shop.example", {}, base, "GET, POST, OPTIONS", ""},
      {"/api/lmd/1/origins", own, {asks}, base, "GET, POST, OPTIONS", "true"},
      {"/inapi/lmd/1/event?s=x", "https://shop.example", {asks}, base, "GET, OPTIONS", "true"},
      {"/inapi/lmd/1/downloaded?s=x&e=y", "https://shop.example", {}, base, "POST, OPTIONS", ""},
      // A list that is no list of header names is not echoed.
      {"/inapi/lmd/1/downloaded", "https://shop.example", {"Access-Control-Request-Headers: a b, c:d"}, base,
       "POST, OPTIONS", ""},
  };
  for (const auto& c : cases) {
    Reply p = preflight(c.path, c.origin, c.headers);
    EXPECT_EQ(200, p.status) << c.path << " " << c.origin;
    EXPECT_EQ(c.allowHeaders, p.Header("access-control-allow-headers")) << c.path << " " << c.origin;
    EXPECT_EQ(c.methods, p.Header("access-control-allow-methods")) << c.path << " " << c.origin;
    EXPECT_EQ(c.privateNetwork, p.Header("access-control-allow-private-network")) << c.path << " " << c.origin;
  }
  EXPECT_EQ(0, Started());
}

}  // namespace
}  // namespace lm3::test

namespace lm3::test {
namespace {

class SessionFloodTest : public ServerTest {};

TEST_F(SessionFloodTest, ForgedOriginsThatFillTheStoreLockNoNewPageOut) {
  options_.maxSessions = 12;
  options_.pollTimeout = std::chrono::milliseconds(50);
  Start();
  const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}");
  // Each forged origin asks the version, then polls once and again later (so every session counts as in use).
  std::vector<std::pair<std::string, std::string>> flood;
  for (int i = 0; i < 12; ++i) {
    const std::string origin = "Origin: https://f" + std::to_string(i) + ".example";
    std::smatch m;
    std::string body = Get(Url("/api/lmd/1/version"), {origin}).body;
    ASSERT_TRUE(std::regex_search(body, m, uuid)) << body;
    flood.emplace_back(origin, m.str());
  }
  for (int round = 0; round < 2; ++round)
    for (const auto& [origin, id] : flood)
      ASSERT_EQ(200, Get(Url("/inapi/lmd/1/event?n=0&s=" + id), {origin}).status);
  ASSERT_EQ(12u, service_->context().sessions.SessionCount());
  // A new page still gets its session and may print, and a flood's renewal does not lock it out again.
  for (const char* site : {"https://shop.example", "https://news.example"}) {
    Reply r = Get(Url("/api/lmd/1/version"), {std::string("Origin: ") + site});
    EXPECT_EQ(200, r.status) << site << " " << r.body;
    EXPECT_TRUE(std::regex_search(r.body, uuid)) << site << " " << r.body;
    for (const auto& [origin, id] : flood) Get(Url("/inapi/lmd/1/event?s=" + id), {origin});
  }
  EXPECT_EQ(12u, service_->context().sessions.SessionCount());
}

}  // namespace
}  // namespace lm3::test
