// Request bodies: bounded by their path before anything is kept, kept out of the runtime folder, and the
// memory and the room on disk they take shared by site.
#include <sys/inotify.h>
#include <sys/resource.h>

#include <csignal>
#include <future>

#include "server/tests/harness.h"

namespace lm3::test {
namespace {

std::string Encode(const std::string& url) {
  std::string b = Base64Encode(url);
  for (auto& c : b) c = c == '+' ? '-' : c == '/' ? '_' : c;
  while (!b.empty() && b.back() == '=') b.pop_back();
  return b;
}

// The names of the files made in a folder since the last look.
class Made {
 public:
  explicit Made(const fs::path& dir) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(fd_, dir.c_str(), IN_CREATE);
  }
  ~Made() { ::close(fd_); }
  Made(const Made&) = delete;
  Made& operator=(const Made&) = delete;
  std::vector<std::string> Take() {
    std::vector<std::string> names;
    alignas(inotify_event) char buf[4096];
    for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;)
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
        names.emplace_back(e->len ? e->name : "");
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    return names;
  }

 private:
  int fd_;
};

class BodiesTest : public ServerTest {
 protected:
  void StartWithSession() {
    Start();
    sid_ = service_->context().sessions.Create("https://shop.example").sessionId;
    token_ = service_->context().secrets->Issue(sid_);
  }
  size_t Waiting() { return service_->context().sessions.Queue(sid_)->ListWaiting().size(); }
  // A download of the print program, waiting for the page's content; its id.
  std::future<Reply> StartDownload(std::string& id) {
    auto f = std::async(std::launch::async, [this] {
      return Get(Url("/inapi/lmd/1/download?s=" + sid_ + "&url=" + Encode("https://shop.example/a.png")),
                 {"X-Lmd-Job-Token: " + token_});
    });
    while (Waiting() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    id = service_->context().sessions.Queue(sid_)->ListWaiting().front()->id;
    return f;
  }
  std::string DownloadedHead(const std::string& id, uint64_t length, const std::string& origin) {
    return "POST /inapi/lmd/1/downloaded?s=" + sid_ + "&e=" + id + " HTTP/1.1\r\nHost: x\r\nOrigin: " + origin +
           "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
  }

  std::string sid_, token_;
};

TEST_F(BodiesTest, BodiesAreBoundedByTheirPathBeforeAnythingIsKept) {
  options_.maxPrintBody = 2u << 20;
  options_.maxDownloadedBody = 4u << 20;
  StartWithSession();
  // The runtime folder takes no byte from now on: a body that went there would fail.
  const fs::path away = root_ / "temp.away";
  fs::rename(options_.tempDir, away);
  WriteAll(options_.tempDir, "");
  const std::string origin = "Origin: https://shop.example\r\n";
  struct Case {
    std::string name, head;
    std::string reason;
  };
  const Case cases[] = {
      {"version", "POST /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n" + origin + "Content-Length: 1048576000\r\n\r\n",
       "the request body is larger than /api/lmd/1/version takes: 65536 bytes at most\n"},
      {"unknown path", "PUT /nowhere HTTP/1.1\r\nHost: x\r\n" + origin + "Content-Length: 65537\r\n\r\n",
       "the request body is larger than /nowhere takes: 65536 bytes at most\n"},
      {"print", "POST /api/lmd/1/print?s=" + sid_ + " HTTP/1.1\r\nHost: x\r\n" + origin +
                    "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 2097153\r\n\r\n",
       "the request body is larger than a print request takes: 2097152 bytes at most\n"},
      {"downloaded", DownloadedHead("0b0e4c5a-8f3e-4c1d-9a2b-3c4d5e6f7a8b", 4194305, "https://shop.example"),
       "the request body is larger than the content of a download takes: 4194304 bytes at most\n"},
  };
  for (const auto& c : cases) {
    Raw r(service_->plainPort());
    ASSERT_TRUE(r.Send(c.head));
    // Answered at once, from the head alone.
    std::string answer = r.Answer(5);
    EXPECT_EQ(413, Raw::Status(answer)) << c.name << ": " << answer;
    EXPECT_EQ(c.reason, Raw::BodyOf(answer)) << c.name;
    // The page may read it, as it reads the answers of the interfaces' handlers.
    const bool interface = c.name != "unknown path";
    EXPECT_EQ(interface, answer.find("Access-Control-Allow-Origin: *") != std::string::npos) << c.name;
    EXPECT_EQ(interface, answer.find("Access-Control-Allow-Headers: ") != std::string::npos) << c.name;
    EXPECT_TRUE(r.ClosedWithin(10)) << c.name;
  }
  // What a page's fetch sends with a Blob: no Content-Type, no preflight.
  Reply blob = Post(Url("/api/lmd/1/version"), std::string(400 << 10, '\0'), {"Origin: https://shop.example"});
  EXPECT_EQ(413, blob.status);
  EXPECT_EQ("*", blob.Header("access-control-allow-origin"));
  EXPECT_EQ(0u, service_->context().spillRoom->Peak()) << "nothing was kept on disk";
  EXPECT_TRUE(Logged("7310551 413 request body of /api/lmd/1/version refused: the request body is larger than"));

  // A download's content within its bound goes to the body folder, not the runtime folder.
  std::string id;
  auto download = StartDownload(id);
  const std::string content(3u << 20, 'p');
  Reply posted = Post(Url("/inapi/lmd/1/downloaded?s=" + sid_ + "&e=" + id), content, {"Origin: https://shop.example"});
  EXPECT_EQ(200, posted.status) << posted.body;
  Reply got = download.get();
  EXPECT_EQ(200, got.status);
  EXPECT_TRUE(got.body == content) << got.body.size();
  // Content for a download that waits no more is not kept at all.
  Reply late = Post(Url("/inapi/lmd/1/downloaded?s=" + sid_ + "&e=" + id), content, {"Origin: https://shop.example"});
  EXPECT_EQ(200, late.status);
  EXPECT_EQ(3u << 20, service_->context().spillRoom->Peak());
  EXPECT_EQ(0u, service_->context().spillRoom->Used());
  EXPECT_TRUE(Logged("msg=\"592820," + id + ",\""));
  EXPECT_TRUE(Files(options_.bodyDir).empty());
  fs::remove(options_.tempDir);
  fs::rename(away, options_.tempDir);
}

// Content that no download takes is refused from its head where the request is refused, else dropped as it
// comes; content a download takes is kept once, and counted against its site.
TEST_F(BodiesTest, ADownloadedBodyNobodyTakesIsNotKept) {
  StartWithSession();
  Made made(options_.bodyDir);
  auto& room = *service_->context().spillRoom;
  const std::string content(1u << 20, 'c');
  const std::string shop = "Origin: https://shop.example", token = "X-Lmd-Job-Token: " + token_;
  const std::string foreign = "page session " + sid_ + " belongs to another origin than https://evil.example\n";
  const std::string notIssued =
      "the page session was not issued by this server (it may have been restarted since): load the page again\n";
  const std::string noToken =
      "no Origin header and no job token: a page sends its Origin, the print program its job token\n";
  const std::string unknownId = "0b0e4c5a-8f3e-4c1d-9a2b-3c4d5e6f7a8b";
  struct Case {
    std::string name, pathAndQuery;
    std::vector<std::string> headers;
    long status;
    std::string body;
    bool fromHead;  // refused before a byte of the body is read
  };
  const Case cases[] = {
      {"no session", "downloaded?e=" + unknownId, {shop}, 200, "", false},
      {"a session not issued here", "downloaded?s=" + unknownId + "&e=x", {shop}, 403, notIssued, true},
      {"another origin's session", "downloaded?s=" + sid_ + "&e=x", {"Origin: https://evil.example"}, 403, foreign,
       true},
      {"no Origin", "downloaded?s=" + sid_ + "&e=x", {}, 403, noToken, true},
      {"the print program's", "downloaded?s=" + sid_ + "&e=x", {token}, 200, "", false},
      {"no download waits", "downloaded?s=" + sid_ + "&e=" + unknownId, {shop}, 200, "", false},
      {"a trailing slash", "downloaded/?s=" + sid_ + "&e=" + unknownId, {shop}, 200, "", false},
      {"a trailing slash, no session", "downloaded/?e=" + unknownId, {shop}, 200, "", false},
  };
  for (const auto& c : cases) {
    Reply r = Post(Url("/inapi/lmd/1/" + c.pathAndQuery), content, c.headers);
    EXPECT_EQ(c.status, r.status) << c.name;
    EXPECT_EQ(c.body, r.body) << c.name;
    EXPECT_EQ(std::vector<std::string>(), made.Take()) << c.name << ": no file was made";
    EXPECT_EQ(0u, room.Peak()) << c.name << ": nothing was kept on disk";
    if (!c.fromHead) continue;
    // Answered from the head alone, the body never sent.
    std::string head = "POST /inapi/lmd/1/" + c.pathAndQuery + " HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                       std::to_string(content.size()) + "\r\n";
    for (const auto& h : c.headers) head += h + "\r\n";
    Raw raw(service_->plainPort());
    ASSERT_TRUE(raw.Send(head + "\r\n"));
    std::string answer = raw.Answer(4);
    EXPECT_EQ(c.status, Raw::Status(answer)) << c.name << ": " << answer;
    EXPECT_EQ(c.body, Raw::BodyOf(answer)) << c.name;
    EXPECT_TRUE(raw.ClosedWithin(10)) << c.name;
  }
  // Posted with a trailing slash for a download that waits, the content is kept once, in its site's share.
  std::string id;
  auto download = StartDownload(id);
  EXPECT_EQ(200, Post(Url("/inapi/lmd/1/downloaded/?s=" + sid_ + "&e=" + id), content, {shop}).status);
  EXPECT_TRUE(download.get().body == content);
  EXPECT_EQ(1u, made.Take().size()) << "stored once";
  EXPECT_EQ(content.size(), room.Peak());
  EXPECT_EQ(0u, room.Used());
  EXPECT_TRUE(Files(options_.bodyDir).empty());
}

// Content the hub refuses (past its bound, or broken framing) fails the download it was for at once, on every
// path the handler takes as "downloaded".
TEST_F(BodiesTest, ARefusedBodyFailsItsDownloadAtOnce) {
  options_.maxDownloadedBody = 1u << 20;
  StartWithSession();
  struct Case {
    std::string path, framing, body;
    long status;
    std::string told;
  };
  const std::string tooLarge = "the page's content could not be stored: the request body could not be stored: the "
                               "request body is larger than the content of a download takes: 1048576 bytes at most\n";
  const std::string broken = "the page's content could not be stored: the request body could not be read: the "
                             "body's framing is broken\n";
  const Case cases[] = {
      {"downloaded", "Content-Length: 1048577\r\n", "", 413, tooLarge},
      {"downloaded/", "Content-Length: 1048577\r\n", "", 413, tooLarge},
      {"downloaded", "Transfer-Encoding: chunked\r\n", "zz\r\n", 502, broken},
      {"downloaded/", "Transfer-Encoding: chunked\r\n", "zz\r\n", 502, broken},
  };
  for (const auto& c : cases) {
    std::string id;
    auto download = StartDownload(id);
    Raw raw(service_->plainPort());
    ASSERT_TRUE(raw.Send("POST /inapi/lmd/1/" + c.path + "?s=" + sid_ + "&e=" + id +
                         " HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n" + c.framing + "\r\n" + c.body));
    EXPECT_NE(0, Raw::Status(raw.Answer(10))) << c.path;
    Reply got = download.get();
    EXPECT_EQ(c.status, got.status) << c.path << " " << c.framing;
    EXPECT_EQ(c.told, got.body) << c.path << " " << c.framing;
  }
}

TEST_F(BodiesTest, OneSiteTakesAtMostHalfOfTheRoomOnDiskOthersLeave) {
  options_.spillRoom = 4u << 20;
  StartWithSession();
  // One site over both schemes sends bodies that it never finishes.
  std::vector<std::unique_ptr<Raw>> held;
  const std::string part(1u << 20, 'h');
  for (const char* origin : {"http://evil.example", "https://a.evil.example", "http://b.evil.example"}) {
    held.push_back(std::make_unique<Raw>(service_->plainPort()));
    held.back()->Send("POST /api/lmd/1/print HTTP/1.1\r\nHost: x\r\nOrigin: " + std::string(origin) +
                      "\r\nContent-Length: 8000000\r\n\r\n" + part);
  }
  auto& room = *service_->context().spillRoom;
  for (int i = 0; i < 500 && room.SiteUsed("evil.example") < (2u << 20); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(2u << 20, room.SiteUsed("evil.example"));
  Raw& third = *held.back();
  std::string refused = third.Answer(10);
  EXPECT_EQ(507, Raw::Status(refused)) << refused;
  EXPECT_EQ("the request body could not be stored: the room for request bodies on disk is taken as far as "
            "evil.example may use it\n",
            Raw::BodyOf(refused));
  // Another site's content still finds room.
  std::string id;
  auto download = StartDownload(id);
  const std::string content(1u << 20, 'v');
  EXPECT_EQ(200, Post(Url("/inapi/lmd/1/downloaded?s=" + sid_ + "&e=" + id), content,
                      {"Origin: https://shop.example"}).status);
  EXPECT_TRUE(download.get().body == content);
  held.clear();
  for (int i = 0; i < 500 && room.Used() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(0u, room.Used());
}

TEST_F(BodiesTest, OneSitesFormsLeaveMemoryForAnotherSitesSmallBodies) {
  options_.bodyMemory = 8u << 20;
  StartWithSession();
  // Print forms of two sites (one over both schemes) with large text fields, held while they arrive.
  const std::string boundary = "b0undary";
  std::vector<std::unique_ptr<Raw>> held;
  const std::string part(3u << 20, 'f');
  for (const char* origin : {"http://evil.example", "https://evil.example", "https://a.evil.example",
                             "https://hostile.example", "http://hostile.example"}) {
    const std::string start = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\n";
    held.push_back(std::make_unique<Raw>(service_->plainPort()));
    held.back()->Send("POST /api/lmd/1/print HTTP/1.1\r\nHost: x\r\nOrigin: " + std::string(origin) +
                      "\r\nContent-Type: multipart/form-data; boundary=" + boundary +
                      "\r\nContent-Length: 31000000\r\n\r\n" + start + part);
  }
  auto& memory = *service_->context().bodyMemory;
  for (int i = 0; i < 300 && memory.Used() < (5u << 20); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_LE(memory.SiteUsed("evil.example"), 4u << 20);
  EXPECT_LT(memory.Used(), 8u << 20);
  // Small bodies of another site find memory, one after the other: form values, and downloads' content.
  ::setenv("LMD_STUB_RECORD", (root_ / "record.txt").c_str(), 1);
  for (int i = 0; i < 3; ++i) {
    const std::string doc = "<lmd/>";
    Reply printed = PostForm(Url("/api/lmd/1/print?s=" + sid_),
                             Upload{&doc, {{"base", "/"}, {"note", std::string(50000, 'n')}}},
                             {"Origin: https://shop.example"});
    EXPECT_EQ(200, printed.status) << i << ": " << printed.body;
  }
  ::unsetenv("LMD_STUB_RECORD");
  for (int i = 0; i < 5; ++i) {
    std::string id;
    auto download = StartDownload(id);
    const std::string content(50000 + i * 2000, static_cast<char>('a' + i));
    Reply posted = Post(Url("/inapi/lmd/1/downloaded?s=" + sid_ + "&e=" + id), content,
                        {"Origin: https://shop.example"});
    EXPECT_EQ(200, posted.status) << i << ": " << posted.body;
    EXPECT_TRUE(download.get().body == content) << i;
  }
}

TEST_F(BodiesTest, AWritePastTheFileSizeLimitIsAnsweredNotFatal) {
  // The server, not the test, makes writes past the limit fail instead of ending the process.
  auto oldHandler = ::signal(SIGXFSZ, SIG_DFL);
  StartWithSession();
  std::string id;
  auto download = StartDownload(id);
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 300000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  Reply posted =
      Post(Url("/inapi/lmd/1/downloaded?s=" + sid_ + "&e=" + id), std::string(400000, 'x'), {"Origin: https://shop.example"});
  ::setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(507, posted.status);
  EXPECT_NE(std::string::npos, posted.body.find("File too large")) << posted.body;
  Reply got = download.get();
  EXPECT_EQ(507, got.status);
  EXPECT_NE(std::string::npos, got.body.find("File too large")) << got.body;
  EXPECT_EQ(200, Get(Url("/api/lmd/1/version"), {"Origin: https://shop.example"}).status) << "still serving";
  ::signal(SIGXFSZ, oldHandler);
}

}  // namespace
}  // namespace lm3::test
