/*
 * Tests CBrowser by letting it send real HTTP requests over loopback to small servers that run on
 * threads inside the test process. One server records each request and echoes the decoded address
 * back, so a test can check both what was sent and what came back; the other drops connections to
 * exercise the retries. The fixture gives each test its own data folder, a job token and a retry
 * pause of zero, and points the browser at the recording server. Session values, environment
 * variables and the log are shared by the whole process, so tests set them before a request and
 * compare log counts as differences.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <httplib.h>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "platform/ui/event_loop.h"
#include "printprog/session/uBrowser3.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"

namespace {

namespace fs = std::filesystem;
using namespace lmp;

// Reverses URL-safe base64 without padding and returns raw bytes, which may be code page 932 text
// and not UTF-8. For "YQ", padded to "YQ==", Y is 24 and Q is 16, so v is 24 * 64 + 16 = 1552 with
// 12 bits; 1552 >> 4 is 97, "a", and the first "=" ends the loop.
std::string decodeBase64Url(std::string s) {
  for (char& c : s) c = c == '-' ? '+' : c == '_' ? '/' : c;
  while (s.size() % 4) s += '=';
  static const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  uint32_t v = 0;
  int bits = 0;
  for (char c : s) {
    if (c == '=') break;
    // Bytes already written stay in the upper part of v and are shifted out in time; the 0xFF mask
    // below keeps them out of the result.
    v = (v << 6) | static_cast<uint32_t>(abc.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((v >> bits) & 0xFF);
    }
  }
  return out;
}

// One request as the handler received it. The parameters are already percent-decoded, and token is
// empty when the header was absent.
struct Seen {
  std::string path;
  httplib::Params params;
  std::string token;
};

// The local server's internal interface on a loopback port of its own.
class FakeServer {
 public:
  FakeServer() {
    server_.Get(R"(/inapi/lmd/1/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      {
        // Handlers run on the server's own threads while the test reads the list. The lock ends
        // with this block, so a waiting request does not hold it while it sleeps.
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back({req.path, req.params, req.get_header_value("X-Lmd-Job-Token")});
      }
      if (req.path.ends_with("/wait")) {
        // Waits at most 500 * 10 ms, about five seconds, so a client that never lets the flag be
        // set gets "timeout" as its answer and the test fails without hanging.
        for (int i = 0; i < 500 && !released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content(released ? "released" : "timeout", "text/plain");
        return;
      }
      // The request was recorded above before it is refused here, so tests can see the refused
      // token in the list.
      if (req.get_header_value("X-Lmd-Job-Token") == "stale-token") {
        res.status = 403;
        return;
      }
      // An action request without an address decodes to an empty string and is answered with "ok
      // ".
      const std::string url = decodeBase64Url(req.get_param_value("url"));
      if (url.find("missing") != std::string::npos) {
        res.status = 404;
        return;
      }
      res.set_content("ok " + url, "text/plain");
    });
    // Bound before the thread starts, so the port is known to api() and port() as soon as the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the loop runs would be lost, and the join would wait for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FakeServer() {
    // Makes the listening call return; without it the join below would not end.
    server_.stop();
    thread_.join();
  }
  // Widens character by character, which is enough because the address is pure ASCII.
  std::u16string api() const {
    const std::string s = "http://127.0.0.1:" + std::to_string(port_) + "/inapi/lmd/1";
    return std::u16string(s.begin(), s.end());
  }
  int port() const { return port_; }
  // Returns a copy, so the caller can go through it without the lock while further requests
  // arrive.
  std::vector<Seen> seen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }
  // Atomic because the test's thread sets it while a handler thread polls it.
  std::atomic<bool> released{false};

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Seen> seen_;
};

// A port on which nothing listens (taken and given back).
int closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  // The port stays zero from the initialisation, which asks the system for a free one; getsockname
  // then tells which it chose.
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

// Closes the first `drops` connections without an answer, then answers "ok".
class DroppingServer {
 public:
  explicit DroppingServer(int drops) : drops_(drops) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(fd_, 16);
    // Serves one connection after another on a single thread, so requests are counted in the order
    // in which they are accepted.
    thread_ = std::thread([this] {
      for (;;) {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        char buf[4096];
        std::string req;
        // One recv may bring only part of the request, so reading goes on to the blank line that
        // ends the headers.
        while (req.find("\r\n\r\n") == std::string::npos) {
          const ssize_t n = ::recv(c, buf, sizeof buf, 0);
          if (n <= 0) break;
          req.append(buf, static_cast<size_t>(n));
        }
        // Any client that connects and closes without sending a byte also ends the thread here.
        if (req.empty()) {  // the wake-up connection of the destructor
          ::close(c);
          return;
        }
        // Counts dropped and answered requests alike. With drops_ at 3, requests 1 to 3 are closed
        // unanswered and the fourth, 4 > 3, gets the answer.
        if (++count_ > drops_) {
          const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
          (void)::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        ::close(c);
      }
    });
  }
  // The thread normally blocks in accept, so an empty connection wakes it: recv returns 0, the
  // request stays empty and the loop returns. The listening socket is closed only after the join,
  // when the thread no longer uses it.
  ~DroppingServer() {
    const int c = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port_));
    ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::close(c);
    thread_.join();
    ::close(fd_);
  }
  std::u16string url() const {
    const std::string s = "http://127.0.0.1:" + std::to_string(port_) + "/inapi/lmd/1/event";
    return std::u16string(s.begin(), s.end());
  }
  int count() const { return count_; }

 private:
  int drops_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<int> count_{0};
  std::thread thread_;
};

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs this writable string.
    std::string t = (fs::temp_directory_path() / "lmdbrXXXXXX").string();
    data_ = ::mkdtemp(t.data());
    ::setenv("XDG_DATA_HOME", data_.c_str(), 1);
    ::setenv("LMD_JOB_TOKEN", "secret-token", 1);
    // Also done in TearDown: tests assign baseurl, sessionId and isFromWeb and do not put them
    // back themselves.
    clearCommandParams();
    browser_.setApiUrl(server_.api());
    // Without a pause, a test that goes through all 101 attempts stays quick.
    browser_.setRetryPause(0);
  }
  void TearDown() override {
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("LMD_JOB_TOKEN");
    clearCommandParams();
    // The members are destroyed only after TearDown, so browser_ still exists when its cache
    // folder disappears here.
    fs::remove_all(data_);
  }
  // The list outlives a single test, so callers take the count before and after and compare the
  // difference.
  static size_t errorLines() { return lmp::log.list().count(); }

  plat::testing::MachineFixture machine_;  // code page 932
  fs::path data_;
  // Declared before browser_ and therefore destroyed after it, so the server is there for the
  // browser's whole life.
  FakeServer server_;
  CBrowser browser_;
};

TEST_F(BrowserTest, EncodedUrl) {
  const struct {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {{u"a", u"YQ"},     {u"ab", u"YWI"},   {u"abc", u"YWJj"},  {u"~~~", u"fn5-"},
               {u"???", u"Pz8_"}, {u"\u3042", u"gqA"}, {u"", u""}};
  for (const auto& c : cases) EXPECT_EQ(CBrowser::encodeUrl(c.in), c.out);
  // Long URLs get no line breaks.
  const std::u16string e = CBrowser::encodeUrl(std::u16string(200, u'x'));
  // 200 bytes make 267 characters, well beyond the 76 at which MIME-style encoders break lines.
  EXPECT_EQ(e.find_first_of(u"+/=\r\n"), std::u16string::npos);
}

// A relative address is joined to baseurl first and then converted, so the echo holds the full
// address with U+3042 as the bytes 82 A0.
TEST_F(BrowserTest, StreamThroughRelay) {
  baseurl = u"https://h.example/dir/";
  sessionId = u"S1";
  isFromWeb = true;
  const std::optional<TStream> s = browser_.downloadStreamFromBrowser(u"img/\u3042.png");
  ASSERT_TRUE(s);
  EXPECT_EQ(std::string(s->begin(), s->end()), "ok https://h.example/dir/img/\x82\xA0.png");
  const std::vector<Seen> seen = server_.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/inapi/lmd/1/download");
  // Just the session and the encoded address; the token travels in a header and not in the query.
  EXPECT_EQ(seen[0].params.size(), 2u);
  EXPECT_EQ(seen[0].params.find("s")->second, "S1");
  EXPECT_EQ(seen[0].token, "secret-token");
  // Web addresses are sent unchanged.
  EXPECT_EQ(browser_.downloadString(u"http://o.example/x.txt"), u"ok http://o.example/x.txt");
}

TEST_F(BrowserTest, ServerSecretWithoutAJobToken) {
  ::setenv("XDG_RUNTIME_DIR", data_.c_str(), 1);
  fs::create_directories(data_ / "com.lumeq");
  const fs::path file = data_ / "com.lumeq" / "server-secret";
  const std::string secret(64, 'a');
  std::ofstream(file) << secret;
  // Leaves access to the owner alone, whatever the umask gave the new file; the last step of this
  // test shows that the mode decides whether the file is used.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  // Started by hand: the server secret is sent.
  ::unsetenv("LMD_JOB_TOKEN");
  ASSERT_TRUE(browser_.downloadStreamFromBrowser(u"http://h.example/a"));
  EXPECT_EQ(server_.seen().back().token, secret);
  // A job token the server refuses is followed by the server secret.
  ::setenv("LMD_JOB_TOKEN", "stale-token", 1);
  ASSERT_TRUE(browser_.downloadStreamFromBrowser(u"http://h.example/b"));
  const std::vector<Seen> seen = server_.seen();
  // One request from the first download and two from the second: the refused job token, then the
  // retry with the server secret.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[seen.size() - 2].token, "stale-token");
  EXPECT_EQ(seen.back().token, secret);
  // A secret file others can read is not used.
  fs::permissions(file, fs::perms::group_read, fs::perm_options::add);
  ::unsetenv("LMD_JOB_TOKEN");
  ASSERT_TRUE(browser_.downloadStreamFromBrowser(u"http://h.example/c"));
  // The download still goes out and succeeds, only without a token.
  EXPECT_EQ(server_.seen().back().token, "");
  ::unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(BrowserTest, NoTokenHeaderWithoutToken) {
  ::unsetenv("LMD_JOB_TOKEN");
  ::setenv("XDG_RUNTIME_DIR", data_.c_str(), 1);
  // The runtime folder is the test's own and holds no secret file, so one belonging to the
  // machine's user cannot get into the request.
  ASSERT_TRUE(browser_.downloadStreamFromBrowser(u"http://h.example/a"));
  EXPECT_EQ(server_.seen().at(0).token, "");
  ::unsetenv("XDG_RUNTIME_DIR");
}

// A 404 is an answer, so nothing is retried: one request reaches the server. The failure logs two
// lines, and the second carries the status code.
TEST_F(BrowserTest, ErrorStatusIsFinal) {
  const size_t before = errorLines();
  EXPECT_FALSE(browser_.downloadStreamFromBrowser(u"http://h.example/missing.png"));
  EXPECT_EQ(server_.seen().size(), 1u);
  EXPECT_EQ(errorLines() - before, 2u);
  EXPECT_EQ(lmp::log.list()[before + 1], u"ERROR[browser.webstream.code : ]404:");
  EXPECT_EQ(browser_.downloadString(u"http://h.example/missing.txt"), u"");
}

TEST_F(BrowserTest, GivesUpAfter101Attempts) {
  const std::string url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/inapi/lmd/1/event";
  const size_t before = errorLines();
  EXPECT_FALSE(browser_.accessToLocalServer(std::u16string(url.begin(), url.end())));
  // Each failed attempt logs two lines: 101 * 2 = 202.
  EXPECT_EQ(errorLines() - before, 202u);
}

// Three dropped connections and one answered make four requests; only the three failures log, with
// two lines each.
TEST_F(BrowserTest, RetriesBrokenTransfers) {
  DroppingServer dropping(3);
  const size_t before = errorLines();
  const std::optional<TStream> s = browser_.accessToLocalServer(dropping.url());
  ASSERT_TRUE(s);
  EXPECT_EQ(std::string(s->begin(), s->end()), "ok");
  EXPECT_EQ(dropping.count(), 4);
  EXPECT_EQ(errorLines() - before, 6u);
}

// Started by hand with no server: each request keeps its tries; stderr says once that no server answers, and
// once more, with the next request that finds none, that the job has printed.
TEST_F(BrowserTest, NoServerIsToldOnceAndThatTheJobPrinted) {
  // Four requests of 101 tries make 404 connections, fewer than 1000, so none is ever answered. A
  // server that accepts and drops lets the tries be counted, which a closed port would not.
  DroppingServer dropping(1000);
  const auto lines = [](const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  std::string told;
  for (int request = 1; request <= 4; ++request) {
    // Set between the second and third request: the third adds the second message, and the fourth
    // must add nothing more.
    if (request == 3) browser_.setPrinted();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(browser_.accessToLocalServer(dropping.url()));
    told += ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(dropping.count(), 101 * request);
    EXPECT_EQ(lines(told, "no print server answers at "), request < 3 ? 1u : 2u) << told;
    EXPECT_EQ(lines(told, "the job has printed"), request < 3 ? 0u : 1u) << told;
  }
  // Counts line ends over all four requests, so any other output on stderr would fail here too.
  EXPECT_EQ(lines(told, "\n"), 2u) << told;
  // The message names the browser's configured server address, not the address passed to this
  // request, which has a different port.
  EXPECT_NE(told.find("lmprint: no print server answers at " + plat::Utf16ToUtf8(browser_.apiUrl()) +
                      "; each request to it is tried 101 times, 0 ms apart\n"), std::string::npos) << told;
}

// Refused in turn: a host that is not loopback, https even on localhost, and text that is no
// address. Two log lines each make 6, where a retried request would log 202.
TEST_F(BrowserTest, OnlyLoopback) {
  const size_t before = errorLines();
  EXPECT_FALSE(browser_.accessToLocalServer(u"http://192.0.2.1:2070/inapi/lmd/1/event"));
  EXPECT_FALSE(browser_.accessToLocalServer(u"https://localhost:2071/inapi/lmd/1/event"));
  EXPECT_FALSE(browser_.accessToLocalServer(u"not a url"));
  EXPECT_EQ(errorLines() - before, 6u);  // one attempt each
}

TEST_F(BrowserTest, EventLoopTurnsDuringRequest) {
  // Only queued here; the flag is set when the request's own waiting turns the event loop. If it
  // blocked instead, the server would answer "timeout".
  plat::ui::Post([this] { server_.released = true; });
  const std::u16string url = server_.api() + u"/wait";
  const std::optional<TStream> s = browser_.accessToLocalServer(url);
  ASSERT_TRUE(s);
  EXPECT_EQ(std::string(s->begin(), s->end()), "released");
}

TEST_F(BrowserTest, FileDownloads) {
  // A local document's file name comes back without any request.
  EXPECT_EQ(browser_.downloadFileFromBrowser(u"images/a.png"), u"images/a.png");
  EXPECT_TRUE(server_.seen().empty());

  isFromWeb = true;
  sessionId = u"S2";
  const std::u16string path = browser_.downloadFileFromBrowser(u"https://h.example/img/a.png?v=1");
  ASSERT_FALSE(path.empty());
  const fs::path file(std::string(path.begin(), path.end()));
  // Two levels up, because each browser object keeps its files in a folder of its own below
  // lmd-cache.
  EXPECT_EQ(file.parent_path().parent_path(), data_ / "lmd" / "lmd-cache");
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "ok https://h.example/img/a.png?v=1");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // Readable and writable by the owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Not resolved against the base URL.
  baseurl = u"https://h.example/dir/";
  EXPECT_FALSE(browser_.downloadFileFromBrowser(u"b.png").empty());
  // The server saw the bare name although baseurl was set, unlike downloadStreamFromBrowser, which
  // joins the two.
  EXPECT_EQ(decodeBase64Url(server_.seen().back().params.find("url")->second), "b.png");

  // One attempt only; a failed download leaves no old copy behind.
  const size_t requests = server_.seen().size();
  EXPECT_EQ(browser_.downloadFileFromBrowser(u"https://h.example/missing.png"), u"");
  EXPECT_EQ(server_.seen().size(), requests + 1);
  const int port = closedPort();
  const std::string closed = "http://127.0.0.1:" + std::to_string(port) + "/inapi/lmd/1";
  browser_.setApiUrl(std::u16string(closed.begin(), closed.end()));
  // The same address as the first download, so it concerns the same cached file; with no server to
  // reach, the result is empty and the earlier copy must be gone.
  EXPECT_EQ(browser_.downloadFileFromBrowser(u"https://h.example/img/a.png?v=1"), u"");
  EXPECT_FALSE(fs::exists(file));
}

// Both objects fetch the same address, so differing paths can only come from the separate folders.
// Destroying one must remove its folder without touching the other's file.
TEST_F(BrowserTest, CacheFolderPerObject) {
  isFromWeb = true;
  fs::path first, second;
  {
    CBrowser other;
    other.setApiUrl(server_.api());
    const std::u16string a = browser_.downloadFileFromBrowser(u"https://h.example/a.png");
    const std::u16string b = other.downloadFileFromBrowser(u"https://h.example/a.png");
    first = std::string(a.begin(), a.end());
    second = std::string(b.begin(), b.end());
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::exists(second));
  }
  // The other object is gone with its files; this one's stay.
  EXPECT_FALSE(fs::exists(second.parent_path()));
  EXPECT_TRUE(fs::exists(first));
}

// The session and target contain "&" and "=". Sent unencoded, they would split into extra
// parameters, which the exact parameter counts below would reveal.
TEST_F(BrowserTest, ActionsEncodeTheirValues) {
  sessionId = u"a&b=c";
  browser_.go(u"/next.html", u"_top&s=x");
  browser_.goBack();
  browser_.close();
  const std::vector<Seen> seen = server_.seen();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].path, "/inapi/lmd/1/action");
  EXPECT_EQ(seen[0].params.size(), 3u);
  EXPECT_EQ(seen[0].params.find("s")->second, "a&b=c");
  EXPECT_EQ(seen[0].params.find("target")->second, "_top&s=x");
  EXPECT_EQ(decodeBase64Url(seen[0].params.find("url")->second), "/next.html");
  EXPECT_EQ(seen[1].path, "/inapi/lmd/1/actionBack");
  EXPECT_EQ(seen[1].params.find("s")->second, "a&b=c");
  EXPECT_EQ(seen[2].path, "/inapi/lmd/1/actionClose");
  EXPECT_EQ(seen[2].params.size(), 1u);
}

// Values that are not a plain port number from 1 to 65535 fall back to 2070. "000000080" does so
// as well, although its value of 80 lies in that range.
TEST_F(BrowserTest, ServerPortFromEnvironment) {
  const struct {
    const char* value;  // null: unset
    const char16_t* api;
  } cases[] = {{nullptr, u"http://localhost:2070/inapi/lmd/1"}, {"", u"http://localhost:2070/inapi/lmd/1"},
               {"2170", u"http://localhost:2170/inapi/lmd/1"},  {"0", u"http://localhost:2070/inapi/lmd/1"},
               {"65536", u"http://localhost:2070/inapi/lmd/1"}, {"80x", u"http://localhost:2070/inapi/lmd/1"},
               {"-1", u"http://localhost:2070/inapi/lmd/1"},    {"000000080", u"http://localhost:2070/inapi/lmd/1"}};
  for (const auto& c : cases) {
    if (c.value) ::setenv("LMD_HTTP_PORT", c.value, 1);
    else ::unsetenv("LMD_HTTP_PORT");
    // A new object for each case, because the variable is read when the object is made.
    EXPECT_EQ(CBrowser().apiUrl(), c.api) << (c.value ? c.value : "unset");
  }
  // A program started by a server on another port reaches that server.
  ::setenv("LMD_HTTP_PORT", std::to_string(server_.port()).c_str(), 1);
  // The variable is removed again before the download, so reaching the server shows that the
  // object kept the port.
  CBrowser b;
  b.setRetryPause(0);
  ::unsetenv("LMD_HTTP_PORT");
  sessionId = u"S2";
  const std::optional<TStream> s = b.downloadStreamFromBrowser(u"http://h.example/a");
  ASSERT_TRUE(s);
  EXPECT_EQ(std::string(s->begin(), s->end()), "ok http://h.example/a");
  ASSERT_EQ(server_.seen().size(), 1u);
  EXPECT_EQ(server_.seen()[0].path, "/inapi/lmd/1/download");
}

// Keeps everything up to and including the last backslash; a bare file name has none and clears
// the earlier path.
TEST(Browser, LocationPath) {
  CBrowser b;
  EXPECT_EQ(b.locationURL_path(), u"");
  b.setLocationURL_path(u"C:\\docs\\page.lmd");
  EXPECT_EQ(b.locationURL_path(), u"C:\\docs\\");
  b.setLocationURL_path(u"page.lmd");
  EXPECT_EQ(b.locationURL_path(), u"");
}

}  // namespace
