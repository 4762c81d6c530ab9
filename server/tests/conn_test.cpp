// Connections: pipelined requests, slow and oversized heads, idle connections that hold no worker.
#include <fcntl.h>
#include <openssl/ssl.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <future>
#include <regex>
#include <set>
#include <thread>

#include "server/tests/harness.h"
#include "server/web.h"

namespace lm3::test {
namespace {

// A whole request with no body, closed by its blank line, so it can be sent repeatedly or joined
// to others in one send.
const std::string kVersion = "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n\r\n";

// Tests set options_ before they call Start(). A change while the service runs goes through
// service_->context().options instead, as the test of the poll limit does.
class ConnTest : public ServerTest {};

TEST_F(ConnTest, PipelinedRequestsAreAnsweredInOrder) {
  Start();
  Raw c(service_->plainPort());
  ASSERT_TRUE(c.ok());
  const std::string other = "GET /api/lmd/1/other HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n\r\n";
  const std::string missing = "GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n";
  // Four requests go out in one send, so the server finds the later ones already in its buffer
  // when it answers the first.
  ASSERT_TRUE(c.Send(kVersion + other + missing + kVersion));
  // The declarators are evaluated from left to right, so a1 to a4 hold the answers in the order in
  // which they arrive.
  std::string a1 = c.Answer(), a2 = c.Answer(), a3 = c.Answer(), a4 = c.Answer();
  EXPECT_EQ(200, Raw::Status(a1));
  EXPECT_NE(std::string::npos, Raw::BodyOf(a1).find("\"name\":\"lumeq\""));
  EXPECT_EQ("{}", Raw::BodyOf(a2));
  EXPECT_EQ(404, Raw::Status(a3));
  EXPECT_NE(std::string::npos, Raw::BodyOf(a4).find("\"name\":\"lumeq\""));
  // The connection stays usable.
  ASSERT_TRUE(c.Send(kVersion));
  EXPECT_EQ(200, Raw::Status(c.Answer()));
  // A body of a pipelined POST does not spill into the next request.
  const std::string post =
      "POST /api/lmd/1/other HTTP/1.1\r\nHost: x\r\nOrigin: https://a.example\r\nContent-Length: 5\r\n\r\nhello";
  // If the five bytes of the body were left in the buffer, the next request line would begin with
  // "helloGET" and the second answer would not be 200.
  ASSERT_TRUE(c.Send(post + kVersion));
  EXPECT_EQ("{}", Raw::BodyOf(c.Answer()));
  EXPECT_EQ(200, Raw::Status(c.Answer()));
}

TEST_F(ConnTest, AHeadMustArriveWithinItsDeadline) {
  options_.headTimeout = std::chrono::milliseconds(300);
  Start();
  // Silent, and a head sent one byte at a time but never finished: both are closed.
  Raw silent(service_->plainPort());
  Raw slow(service_->plainPort());
  ASSERT_TRUE(slow.Send("GET /api/lmd/1/version HTTP/1.1\r\nHo"));
  EXPECT_TRUE(silent.ClosedWithin(20));
  // The condition is false for all input, so this reads until the server closes or 20 seconds
  // pass, and returns whatever came. The unfinished head gets a 408 before the close.
  std::string answer = slow.ReadUntil([](const std::string&) { return false; }, 20);
  EXPECT_EQ(408, Raw::Status(answer)) << answer;
  EXPECT_TRUE(slow.ClosedWithin(1));

  // A kept-alive connection may wait between requests; its next head has the deadline again.
  Raw kept(service_->plainPort());
  ASSERT_TRUE(kept.Send(kVersion));
  EXPECT_EQ(200, Raw::Status(kept.Answer()));
  // Twice the head's deadline. The wait between two requests does not count against it; the
  // deadline runs again once the next head is due, as the unfinished one below shows.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  ASSERT_TRUE(kept.Send(kVersion));
  EXPECT_EQ(200, Raw::Status(kept.Answer()));
  ASSERT_TRUE(kept.Send("GET / HTTP/1.1\r\n"));
  EXPECT_TRUE(kept.ClosedWithin(20));
}

TEST_F(ConnTest, IdleConnectionsHoldNoWorker) {
  // Four workers against 100 open connections: if an idle connection kept a worker, the requests
  // at the end would find none and fail.
  options_.maxWorkers = 4;
  Start();
  std::vector<std::unique_ptr<Raw>> idle;
  for (int i = 0; i < 100; ++i) {
    idle.push_back(std::make_unique<Raw>(service_->plainPort()));
    ASSERT_TRUE(idle.back()->ok());
    // Every other one has been answered once and is now kept alive.
    if (i % 2) {
      // The answer is read before going on, so this connection is in its kept-alive wait and not
      // in the middle of a request.
      ASSERT_TRUE(idle.back()->Send(kVersion));
      ASSERT_EQ(200, Raw::Status(idle.back()->Answer()));
    }
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(200, Get(Url("/api/lmd/1/version"), {"Origin: https://a.example"}).status);
  EXPECT_EQ(200, Get(TlsUrl("/api/lmd/1/version"), {"Origin: https://a.example"}).status);
}

TEST_F(ConnTest, OversizedHeadsAreRefusedWhileReading) {
  Start();
  struct Case {
    std::string name;
    std::string head;
    long status;
  };
  // Host and the 101 lines added below make 102, past the 100 that are still taken at the end of
  // this test.
  std::string many = "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n";
  for (int i = 0; i < 101; ++i) many += "X-H" + std::to_string(i) + ": v\r\n";
  // Twenty lines of about 4 KiB each: no single line is as long as the refused one of 9000 bytes,
  // and there are few of them, so it is the total that is refused.
  std::string huge = "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n";
  for (int i = 0; i < 20; ++i) huge += "X-Big" + std::to_string(i) + ": " + std::string(4096, 'b') + "\r\n";
  const Case cases[] = {
      {"101 header lines", many + "\r\n", 431},
      {"one header line of 9000 bytes",
       "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(9000, 'l') + "\r\n\r\n", 431},
      {"80 KiB of headers", huge + "\r\n", 431},
      // Never finished: refused once the limit is passed, without waiting for the end.
      {"endless headers", huge, 431},
  };
  for (const auto& c : cases) {
    Raw r(service_->plainPort());
    // The result is not checked, as the server may refuse and close while the rest of the head is
    // still on its way.
    r.Send(c.head);
    std::string answer = r.Answer();
    EXPECT_EQ(c.status, Raw::Status(answer)) << c.name << ": " << answer.substr(0, 80);
    EXPECT_TRUE(r.ClosedWithin(20)) << c.name;
  }
  // 100 header lines are still taken.
  std::string hundred = "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: https://a.example\r\n";
  // With Host and Origin these 98 lines make exactly 100.
  for (int i = 0; i < 98; ++i) hundred += "X-H" + std::to_string(i) + ": v\r\n";
  Raw r(service_->plainPort());
  ASSERT_TRUE(r.Send(hundred + "\r\n"));
  EXPECT_EQ(200, Raw::Status(r.Answer()));
}

// Heads that readers on the way could frame otherwise are refused, 400 and the connection closed, and nothing
// they might hide is taken as a request of its own.
TEST_F(ConnTest, HeadsThatCouldBeFramedOtherwiseAreRefused) {
  Start();
  // Sent right behind each malformed head. If the server and the head disagreed on where the
  // request ends, this one would be answered as well, and the check for silence after the refusal
  // would catch it.
  const std::string next = "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: https://a.example\r\n\r\n";
  struct Case {
    const char* name;
    std::string head;
    std::string why;
  };
  // The case with a NUL gives its length, 54 bytes up to the end of the blank line, because a
  // string built from the literal alone would stop at the NUL.
  const Case cases[] = {
      {"Transfer-Encoding in HTTP/1.0",
       "POST /api/lmd/1/version HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
       "an HTTP/1.0 request has a Transfer-Encoding header"},
      {"a blank before the colon", "POST /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nContent-Length : 5\r\n\r\nhello",
       "a header name is followed by a blank before its colon"},
      {"a folded line", "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nX-A: a\r\n Content-Length: 5\r\n\r\n",
       "a header line is folded (it begins with a blank)"},
      {"two lengths", "POST /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nhello",
       "the request has more than one Content-Length header"},
      {"two hosts", "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n",
       "the request has more than one Host header"},
      {"no host", "GET /api/lmd/1/version HTTP/1.1\r\nOrigin: https://a.example\r\n\r\n",
       "an HTTP/1.1 request has no Host header"},
      {"a NUL in a value", std::string("GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nX-A: a\0b\r\n\r\n", 54),
       "a line of the head holds a CR that ends no line, or a NUL"},
      {"a CR alone", "POST /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nX-A: a\rContent-Length: 5\r\n\r\nhello",
       "a line of the head holds a CR that ends no line, or a NUL"},
      {"a line without a colon", "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nContent-Length 5\r\n\r\n",
       "a header line has no name and colon"},
      {"a blank inside a name", "POST /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nContent Length: 5\r\n\r\nhello",
       "a header name holds a character that no name may hold"},
      {"a control character ending a name",
       "POST /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nContent-Length\x0b: 5\r\n\r\nhello",
       "a header name holds a character that no name may hold"},
      {"an empty Transfer-Encoding beside a length",
       "POST /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: \r\nContent-Length: 5\r\n\r\nhello",
       "a Transfer-Encoding header names no coding"},
  };
  for (const auto& c : cases) {
    Raw r(service_->plainPort());
    ASSERT_TRUE(r.Send(c.head + next)) << c.name;
    const std::string answer = r.Answer();
    EXPECT_EQ(400, Raw::Status(answer)) << c.name << ": " << answer.substr(0, 80);
    // The body is compared whole, so a case that is refused for some other reason than its own
    // fails here.
    EXPECT_EQ("the request's head is malformed: " + c.why + "\n", Raw::BodyOf(answer)) << c.name;
    EXPECT_NE(std::string::npos, answer.find("Connection: close\r\n")) << c.name;
    EXPECT_TRUE(r.ClosedWithin(20)) << c.name;
    // Reads once more for a second: an answer to the request that followed would turn up here.
    EXPECT_EQ("", r.Answer(1)) << c.name << ": nothing after the refusal";
  }
  // So are chunk lines that readers could end or read otherwise.
  const std::string chunked = "POST /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  // The head of these is well formed, so the refusal has to come while the body is read. The rest
  // of the input must then be dropped, as the reader no longer knows where the body ends.
  const std::pair<const char*, std::string> chunks[] = {
      {"a CR inside a chunk's size line", "5;a\rb\r\nhello\r\n0\r\n\r\n"},
      {"a blank before a chunk's size", " 5\r\nhello\r\n0\r\n\r\n"},
      {"a CR inside a trailer line", "0\r\nX-A: a\rb\r\n\r\n"},
  };
  for (const auto& [name, body] : chunks) {
    Raw r(service_->plainPort());
    ASSERT_TRUE(r.Send(chunked + body + next)) << name;
    const std::string answer = r.Answer();
    EXPECT_EQ(400, Raw::Status(answer)) << name << ": " << answer.substr(0, 80);
    EXPECT_TRUE(r.ClosedWithin(20)) << name;
    EXPECT_EQ("", r.Answer(1)) << name << ": nothing after the refusal";
  }
  // Header tokens are compared without regard to case: an HTTP/1.0 client that asks to keep the connection
  // keeps it, on the quick answers and on the HTTP layer's.
  for (const char* path : {"/api/lmd/1/version", "/no-such-path"}) {
    // HTTP/1.0 closes after an answer unless the client asks otherwise, so a second answer on the
    // same connection proves that the option was understood in this spelling.
    for (const char* option : {"Keep-Alive", "keep-alive", "KEEP-ALIVE"}) {
      Raw r(service_->plainPort());
      const std::string request = std::string("GET ") + path + " HTTP/1.0\r\nConnection: " + option +
                                  "\r\nOrigin: https://a.example\r\n\r\n";
      ASSERT_TRUE(r.Send(request));
      const std::string first = r.Answer();
      EXPECT_NE(0, Raw::Status(first)) << path << " " << option;
      EXPECT_EQ(std::string::npos, first.find("Connection: close")) << path << " " << option << ": " << first;
      ASSERT_TRUE(r.Send(request));
      EXPECT_EQ(Raw::Status(first), Raw::Status(r.Answer())) << path << " " << option << ": a second answer";
    }
    Raw r(service_->plainPort());
    // The converse for HTTP/1.1, where a connection stays open by default: "Close" with a capital
    // must still end it, and the answer says so in lower case.
    ASSERT_TRUE(r.Send(std::string("GET ") + path + " HTTP/1.1\r\nHost: x\r\nConnection: Close\r\n\r\n"));
    EXPECT_NE(std::string::npos, r.Answer().find("Connection: close\r\n")) << path;
    EXPECT_TRUE(r.ClosedWithin(20)) << path;
  }
}

// Every answer carries its date; an HTTP/1.0 connection kept open says so; a target in absolute form is taken
// as its path, and the asterisk form, which asks about no resource, is refused.
TEST_F(ConnTest, AnswersAreDatedAndTargetsAreTakenInTheirForms) {
  // No event is ever put into this session's queue, so the held polls end by this time-out, with
  // code 400.
  options_.pollTimeout = std::chrono::milliseconds(50);
  Start();
  // The session is made directly in the service, so that polls can name it without asking for the
  // version first.
  const std::string sid = service_->context().sessions.Create("https://shop.example").sessionId;
  const std::string origin = "Origin: https://shop.example\r\n";
  struct Case {
    std::string name, request;
    long status;
    std::string contains;  // in the body
    std::string connection;  // the Connection header's value, empty when none
    bool closes;
  };
  // A request whose connection stays open is sent a second time below, so it has to give the same
  // status when repeated.
  const Case cases[] = {
      {"the version", "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n" + origin + "\r\n", 200, "\"name\"", "", false},
      {"a page of the HTTP layer", "GET /no-such-path HTTP/1.1\r\nHost: x\r\n\r\n", 404, "404 page not found", "",
       false},
      {"a held poll", "GET /inapi/lmd/1/event?s=" + sid + " HTTP/1.1\r\nHost: x\r\n" + origin + "\r\n", 200,
       "\"code\":400", "", false},
      {"a refusal of the hub", "GET /api/lmd/1/version HTTP/9.9\r\nHost: x\r\n\r\n", 505, "HTTP/1.1", "close", true},
      {"HTTP/1.0 kept alive, the version",
       "GET /api/lmd/1/version HTTP/1.0\r\nConnection: keep-alive\r\n" + origin + "\r\n", 200, "\"name\"",
       "keep-alive", false},
      {"HTTP/1.0 kept alive, the HTTP layer", "GET /no-such-path HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", 404,
       "404 page not found", "keep-alive", false},
      {"HTTP/1.0 kept alive, a held poll",
       "GET /inapi/lmd/1/event?s=" + sid + " HTTP/1.0\r\nConnection: keep-alive\r\n" + origin + "\r\n", 200,
       "\"code\":400", "keep-alive", false},
      {"HTTP/1.0", "GET /api/lmd/1/version HTTP/1.0\r\n" + origin + "\r\n", 200, "\"name\"", "close", true},
      {"an absolute target", "GET http://127.0.0.1/api/lmd/1/version HTTP/1.1\r\nHost: x\r\n" + origin + "\r\n", 200,
       "\"name\"", "", false},
      {"an absolute target with a port and a query",
       "GET HTTPS://localhost:2071/api/lmd/1/version?s=null HTTP/1.1\r\nHost: x\r\n" + origin + "\r\n", 200,
       "\"name\"", "", false},
      {"an absolute target without a path", "GET http://127.0.0.1 HTTP/1.1\r\nHost: x\r\n\r\n", 404,
       "404 page not found", "", false},
      {"the asterisk form", "OPTIONS * HTTP/1.1\r\nHost: x\r\n\r\n", 400, "", "close", true},
      {"the asterisk form of another method", "GET * HTTP/1.1\r\nHost: x\r\n\r\n", 400, "", "close", true},
  };
  // The pattern begins with the line break before the name, so "Date:" inside another header's
  // value does not match.
  const std::regex date("\r\nDate: (Mon|Tue|Wed|Thu|Fri|Sat|Sun), [0-3][0-9] "
                        "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{4} "
                        "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] GMT\r\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Raw r(service_->plainPort());
    ASSERT_TRUE(r.Send(c.request));
    const std::string answer = r.Answer(10);
    // The two added bytes keep the line break of the last header, which the patterns below need at
    // the end of a line.
    const std::string head = answer.substr(0, answer.find("\r\n\r\n") + 2);
    EXPECT_EQ(c.status, Raw::Status(answer)) << answer.substr(0, 300);
    EXPECT_NE(std::string::npos, Raw::BodyOf(answer).find(c.contains)) << answer.substr(0, 300);
    EXPECT_TRUE(std::regex_search(head, date)) << head;
    std::smatch m;
    const bool hasConnection = std::regex_search(head, m, std::regex("\r\nConnection: ([^\r]*)\r\n"));
    // A head without a Connection header counts as an empty value, which is what HTTP/1.1 answers
    // that stay open must have.
    EXPECT_EQ(c.connection, hasConnection ? m[1].str() : "") << head;
    // Where a close is expected it may take up to five seconds; otherwise this looks once without
    // waiting, so the open cases cost no time.
    EXPECT_EQ(c.closes, r.ClosedWithin(c.closes ? 5 : 0));
    if (!c.closes) {
      // Kept open: the next request is answered.
      ASSERT_TRUE(r.Send(c.request));
      EXPECT_EQ(c.status, Raw::Status(r.Answer(10)));
    }
  }
}

TEST_F(ConnTest, TlsConnectionsAreServedThroughTheHub) {
  Start();
  // Several requests over one kept-alive TLS connection, a large body among them.
  CURL* curl = curl_easy_init();
  std::string body;
  // The plus turns the lambda into a plain function pointer. curl_easy_setopt is variadic and
  // would otherwise be handed the closure object.
  auto onBody = +[](char* p, size_t s, size_t n, void* u) {
    static_cast<std::string*>(u)->append(p, s * n);
    // libcurl takes a smaller number than it passed in as a write error and ends the transfer.
    return s * n;
  };
  curl_slist* hs = curl_slist_append(nullptr, "Origin: https://a.example");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, hs);
  // 0L and not 0, because libcurl reads a long from the variable arguments for this option.
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  const std::string big(3u << 20, 'q');
  for (const std::string path : {"/api/lmd/1/version", "/api/lmd/1/print", "/api/lmd/1/version"}) {
    body.clear();
    // libcurl copies the URL, so the temporary string may go at the end of the statement.
    curl_easy_setopt(curl, CURLOPT_URL, TlsUrl(path).c_str());
    if (path == "/api/lmd/1/print") {
      // Unlike the URL, the body is not copied: big has to stay alive and unchanged until the
      // transfer is over. The option also turns the request into a POST.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, big.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(big.size()));
    } else {
      // Options stay set on the handle, so without this the third request would be a POST again.
      curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    EXPECT_EQ(CURLE_OK, curl_easy_perform(curl)) << path;
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    if (path == "/api/lmd/1/print") {
      // Read whole, and answered by the handler.
      EXPECT_EQ(400, code);
      // curl sends a form's default content type with these fields. The refusal therefore comes
      // from the handler, after 3 MiB have been read, and not from the reading of the request.
      EXPECT_EQ("request Content-Type isn't multipart/form-data\n", body);
    } else {
      EXPECT_EQ(200, code) << path;
      EXPECT_NE(std::string::npos, body.find("\"name\":\"lumeq\"")) << body;
    }
  }
  long connects = 0;
  // This counts the connections opened for the latest transfer alone, so 0 means that it went over
  // an existing one, even after the large body.
  curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connects);
  EXPECT_EQ(0, connects) << "the last request reused the connection";
  curl_slist_free_all(hs);
  curl_easy_cleanup(curl);
}

}  // namespace
}  // namespace lm3::test

namespace lm3::test {
namespace {

// Builds the text of a request and sends nothing. The header lines passed in must each end with
// CRLF, since the blank line is added directly after them, and no Content-Length is added for the
// body.
std::string Post(const std::string& path, const std::string& headers, const std::string& body = {}) {
  return "POST " + path + " HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n" + headers + "\r\n" + body;
}

// The time limit makes a server that is stuck show up as a failed status instead of a test that
// hangs.
Reply Version(const std::string& url) {
  Call c;
  c.url = url;
  c.headers = {"Origin: https://a.example"};
  c.timeoutSeconds = 10;
  return Do(c);
}

class HubTest : public ServerTest {};

TEST_F(HubTest, BodiesAndPollsWaitWithoutAWorker) {
  options_.maxWorkers = 4;
  // The same limit ends the wait for a body that was announced, so the 600 requests below are
  // refused with 408 after about 1.5 seconds.
  options_.headTimeout = std::chrono::milliseconds(1500);
  Start();
  auto& sessions = service_->context().sessions;
  std::vector<std::unique_ptr<Raw>> held;
  // The connections stay in held, as dropping a Raw would close its socket and end the wait under
  // test. Bodies take the places 0 to 599 and polls 600 to 619; the loop over the events relies on
  // that order.
  auto open = [&](const std::string& bytes) {
    held.push_back(std::make_unique<Raw>(service_->plainPort()));
    EXPECT_TRUE(held.back()->Send(bytes));
  };
  // Bodies announced and never sent (more than the poller sweeps at a time under its lock), and polls that
  // wait: far more than the workers.
  constexpr int kBodies = 600;
  for (int i = 0; i < kBodies; ++i) open(Post("/api/lmd/1/print", "Content-Length: 1000000\r\n"));
  std::vector<std::string> ids;
  for (int i = 0; i < 20; ++i) {
    // Each poll gets a site and a session of its own, so the limit on polls per site plays no
    // part.
    ids.push_back(sessions.Create("https://site" + std::to_string(i) + ".example").sessionId);
    open("GET /inapi/lmd/1/event?s=" + ids.back() + " HTTP/1.1\r\nHost: x\r\nOrigin: https://site" +
         std::to_string(i) + ".example\r\n\r\n");
  }
  // Waits up to a second until the last poll sent is held by its queue.
  for (int i = 0; i < 20 && service_->context().sessions.Queue(ids.back())->Waiters() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(200, Version(Url("/api/lmd/1/version")).status) << i;
  // A POST with neither a length nor chunks has no body: answered at once.
  Raw bare(service_->plainPort());
  // If the server waited for a body here, the answer would be a 408 at the end of the time limit
  // instead of a 200.
  ASSERT_TRUE(bare.Send(Post("/api/lmd/1/other", "")));
  std::string answer = bare.Answer(10);
  EXPECT_EQ(200, Raw::Status(answer)) << answer;
  EXPECT_EQ("{}", Raw::BodyOf(answer));
  // Each held poll gets its event once, over its own connection, which stays usable.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(sessions.Queue(ids[i])->Put(Event{3, "", "", ""}, std::chrono::milliseconds(0)));
  for (int i = 0; i < 20; ++i) {
    Raw& c = *held[kBodies + i];
    std::string a = c.Answer(10);
    EXPECT_EQ(R"({"code":3,"value":"","id":"","index":""})", Raw::BodyOf(a)) << i;
    EXPECT_NE(std::string::npos, a.find("Access-Control-Allow-Origin: *")) << a;
    EXPECT_NE(std::string::npos, a.find("Keep-Alive: timeout=600, max=1000")) << a;
    // A second request on the connection of the held poll shows that holding and answering it left
    // the stream in order.
    ASSERT_TRUE(c.Send("GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: https://a.example\r\n\r\n"));
    EXPECT_EQ(200, Raw::Status(c.Answer(10))) << i;
  }
  // The bodies that never came are refused once their time is up.
  for (int i = 0; i < kBodies; ++i) EXPECT_EQ(408, Raw::Status(held[i]->Answer(20))) << i;
}

TEST_F(HubTest, HeldPollsEndByTimeOutByLeavingAndByStop) {
  // Short enough for the first poll to run into it, and long enough for the poll that is dropped
  // below to be seen waiting.
  options_.pollTimeout = std::chrono::milliseconds(300);
  options_.maxPollsPerSite = 2;
  Start();
  auto& sessions = service_->context().sessions;
  std::string sid = sessions.Create("https://shop.example").sessionId;
  // A lambda and not a constant, so the text is built from sid each time; all the polls here
  // belong to one session and one site.
  auto poll = [&] {
    return "GET /inapi/lmd/1/event?s=" + sid + " HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n\r\n";
  };
  Raw timed(service_->plainPort());
  ASSERT_TRUE(timed.Send(poll()));
  EXPECT_EQ(R"({"code":400,"value":"","id":"","index":""})", Raw::BodyOf(timed.Answer(10)));
  // A poll whose page left gives its place and its event to the next one.
  auto queue = sessions.Queue(sid);
  {
    // The inner block ends the life of gone, and with it the connection, while its poll is held.
    Raw gone(service_->plainPort());
    ASSERT_TRUE(gone.Send(poll()));
    // Waits until the poll is really held. Closing earlier would drop a request that the server
    // had not taken yet, and the case would prove nothing.
    for (int i = 0; i < 1000 && queue->Waiters() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(1u, queue->Waiters());
  }
  // Its place is free once its wait has ended (the poller may end the wait a moment after the client left).
  auto places = [&] {
    // pollsBySite is shared with the server's threads, so it is read under pollMutex. Its key is
    // the origin without the scheme, and the entry has to be gone, not merely zero, for count() to
    // give 0.
    std::lock_guard lock(service_->context().pollMutex);
    return service_->context().pollsBySite.count("shop.example");
  };
  // The waiter and the place are two separate records, so the loop waits until both are gone
  // before the event is put.
  for (int i = 0; i < 1000 && (queue->Waiters() > 0 || places() > 0); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(0u, queue->Waiters());
  ASSERT_EQ(0u, places());
  // With no poll waiting, the event stays in the queue. If the poll that left were still counted
  // as a taker, the event would go to it and next would not get code 4.
  queue->Put(Event{4, "", "", ""}, std::chrono::milliseconds(0));
  Raw next(service_->plainPort());
  ASSERT_TRUE(next.Send(poll()));
  EXPECT_EQ(R"({"code":4,"value":"","id":"","index":""})", Raw::BodyOf(next.Answer(10)));
  // A site holds a bounded number of waiting polls.
  service_->context().options.pollTimeout = std::chrono::milliseconds(30000);
  // The time-out is 30 seconds from here on, so a and b are still held when c asks and the limit
  // of two is reached.
  Raw a(service_->plainPort()), b(service_->plainPort()), c(service_->plainPort());
  ASSERT_TRUE(a.Send(poll()));
  ASSERT_TRUE(b.Send(poll()));
  // Both held before the third comes.
  for (int i = 0; i < 1000 && queue->Waiters() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(2u, queue->Waiters());
  ASSERT_TRUE(c.Send(poll()));
  std::string refused = c.Answer(10);
  EXPECT_EQ(429, Raw::Status(refused));
  // The message names the site and the limit, and a and b are not disturbed by the refusal.
  EXPECT_EQ("too many polls are waiting for shop.example (at most 2); poll again when one has been answered\n",
            Raw::BodyOf(refused));
}

TEST_F(HubTest, RefusalsAndChunkedBodies) {
  options_.maxWorkers = 2;
  Start();
  // Refused heads linger without a worker, even when their clients never read or close.
  std::vector<std::unique_ptr<Raw>> refused;
  for (int i = 0; i < 10; ++i) {
    refused.push_back(std::make_unique<Raw>(service_->plainPort()));
    // A header line of 9000 bytes is refused. The client neither reads the answer nor closes, so
    // the server has to keep the connection for a while, and with two workers ten of these would
    // block it if that took a worker.
    refused.back()->Send("GET / HTTP/1.1\r\nX: " + std::string(9000, 'x') + "\r\n\r\n");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(200, Version(Url("/api/lmd/1/version")).status);
  // A chunked body is taken whole before the request is served; the next request follows it.
  Raw c(service_->plainPort());
  // Only the head is sent. The client waits for the interim answer, as Expect: 100-continue asks,
  // before the body follows.
  ASSERT_TRUE(c.Send(Post("/api/lmd/1/other", "Transfer-Encoding: chunked\r\nExpect: 100-continue\r\n")));
  std::string interim = c.ReadUntil([](const std::string& s) { return s.find("\r\n\r\n") != std::string::npos; }, 10);
  EXPECT_EQ(0u, interim.rfind("HTTP/1.1 100 Continue\r\n\r\n", 0)) << interim;
  // Takes the interim answer out of what has been received, so that the next Answer() gives the
  // final one.
  c.Answer(0);
  // One chunk of five bytes with an extension, the last chunk, a trailer line and the blank line,
  // then a whole request in the same send. The reader must stop exactly after the trailer for the
  // second answer to be 200.
  ASSERT_TRUE(c.Send("5;x=y\r\nhello\r\n0\r\nTrailer: t\r\n\r\nGET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n"
                     "Origin: https://a.example\r\n\r\n"));
  std::string first = c.Answer(10);
  EXPECT_EQ("{}", Raw::BodyOf(first)) << first;
  EXPECT_EQ(200, Raw::Status(c.Answer(10)));
  // Framing the server does not take is refused and the connection closed.
  for (const std::string bad : {"Transfer-Encoding: gzip\r\n", "Content-Length: 5\r\nContent-Length: 6\r\n",
                                "Content-Length: -1\r\n"}) {
    Raw r(service_->plainPort());
    ASSERT_TRUE(r.Send(Post("/api/lmd/1/other", bad)));
    long status = Raw::Status(r.Answer(10));
    // A coding the server does not know may give 501 and the lengths 400; the test that follows
    // pins the code for single cases.
    EXPECT_TRUE(status == 400 || status == 501) << bad << status;
    EXPECT_TRUE(r.ClosedWithin(10)) << bad;
  }
}

// The access-control lines of a raw answer's head, in order.
std::vector<std::string> AccessLines(const std::string& answer) {
  std::vector<std::string> lines;
  // Without a blank line find() gives npos, and substr then takes the whole answer, so a cut-off
  // head is still searched.
  std::istringstream in(answer.substr(0, answer.find("\r\n\r\n")));
  for (std::string line; std::getline(in, line);) {
    // getline stops at the line feed and leaves the carriage return, which would otherwise be part
    // of the compared line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The lower-case copy serves only to find the lines. They are returned as sent, so two answers
    // that spell a header differently compare as different.
    std::string lower = line;
    // The cast matters because tolower is undefined for negative values, which a signed char can
    // hold.
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lower.rfind("access-control-", 0) == 0) lines.push_back(line);
  }
  // Sorted by their text, so that two answers compare equal whatever order their heads use.
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST_F(HubTest, RefusalsCarryTheAccessControlHeadersOfTheirPath) {
  options_.headTimeout = std::chrono::milliseconds(300);
  // A body of 8000 bytes does not fit into these 4096, which brings about the 503 in the last
  // case.
  options_.bodyMemory = 4096;
  Start();
  const std::string origin = "Origin: https://shop.example\r\n";
  // Asks the path in the regular way and keeps the access lines of that answer. They are the
  // reference, so the test needs no list of headers to be kept up to date.
  auto handlerLines = [&](const std::string& path) {
    Raw r(service_->plainPort());
    r.Send("GET " + path + " HTTP/1.1\r\nHost: x\r\n" + origin + "\r\n");
    return AccessLines(r.Answer(10));
  };
  struct Case {
    std::string name, path, bytes;
    long status;
  };
  const std::string post = "POST /api/lmd/1/other HTTP/1.1\r\nHost: x\r\n" + origin;
  const std::string print = "POST /api/lmd/1/print HTTP/1.1\r\nHost: x\r\n" + origin;
  // path has to be the path that bytes asks for, since the reference is fetched from the one and
  // the refusal from the other. The chunk size 20000 is hexadecimal: 0x20000 is 131072 bytes.
  const Case cases[] = {
      {"body where none is taken", "/api/lmd/1/version",
       "POST /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n" + origin + "Content-Length: 1048576000\r\n\r\n", 413},
      {"chunked body where none is taken", "/api/lmd/1/other",
       post + "Transfer-Encoding: chunked\r\n\r\n20000\r\n" + std::string(0x20000, 'c') + "\r\n", 413},
      {"head never finished", "/api/lmd/1/version", "GET /api/lmd/1/version HTTP/1.1\r\n" + origin + "X-Slow: a", 408},
      {"body never sent", "/api/lmd/1/other", post + "Content-Length: 100\r\n\r\n", 408},
      {"header line too long", "/api/lmd/1/version",
       "GET /api/lmd/1/version HTTP/1.1\r\n" + origin + "X-Long: " + std::string(9000, 'l') + "\r\n\r\n", 431},
      {"bad length", "/api/lmd/1/other", post + "Content-Length: -1\r\n\r\n", 400},
      {"bad chunk", "/inapi/lmd/1/downloaded",
       "POST /inapi/lmd/1/downloaded HTTP/1.1\r\nHost: x\r\n" + origin + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
      {"other coding", "/api/lmd/1/other", post + "Transfer-Encoding: gzip\r\n\r\n", 501},
      {"body memory", "/api/lmd/1/other", post + "Content-Length: 8000\r\n\r\n" + std::string(8000, 'm'), 503},
  };
  for (const auto& c : cases) {
    const auto want = handlerLines(c.path);
    // Two empty lists would compare equal, so a path whose handler gives no such lines must not be
    // used as a case.
    ASSERT_FALSE(want.empty()) << c.path;
    Raw r(service_->plainPort());
    r.Send(c.bytes);
    std::string answer = r.Answer(10);
    EXPECT_EQ(c.status, Raw::Status(answer)) << c.name << ": " << answer;
    EXPECT_EQ(want, AccessLines(answer)) << c.name << ": " << answer;
  }
  // Paths that are not the interfaces' get none, as their handlers give none.
  Raw other(service_->plainPort());
  other.Send("POST /lmd/x HTTP/1.1\r\nHost: x\r\n" + origin + "Content-Length: -1\r\n\r\n");
  std::string answer = other.Answer(10);
  EXPECT_EQ(400, Raw::Status(answer));
  EXPECT_TRUE(AccessLines(answer).empty()) << answer;

  // A body that finds no room: the files this process writes may not grow past 1 MiB, as on a full disk.
  const auto want = handlerLines("/api/lmd/1/print");
  // The old limit is kept here and put back at the end, as it holds for the whole process and so
  // for later tests too.
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write fails with an error instead, and the server can answer it.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Only the soft limit is lowered. The hard limit stays, as a process without privileges could
  // not raise it again.
  small.rlim_cur = 1u << 20;
  ::setrlimit(RLIMIT_FSIZE, &small);
  Raw full(service_->plainPort());
  const size_t size = 3u << 20;
  full.Send(print + "Content-Length: " + std::to_string(size) + "\r\n\r\n");
  const std::string chunk(1u << 16, 'f');
  // Three times the limit is on offer, but the loop ends when a send fails, as the server may
  // refuse and close before it has taken all of it.
  for (size_t sent = 0; sent < size && full.Send(chunk); sent += chunk.size()) {
  }
  // The answer is read before the limit is put back, so the whole refusal happens under the small
  // limit.
  std::string refused = full.Answer(20);
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(507, Raw::Status(refused)) << refused;
  EXPECT_EQ(want, AccessLines(refused)) << refused;
}

// Threads of this process now.
size_t ThreadCount() {
  // On Linux this file has a line such as "Threads:" followed by a tab and the number. The name
  // takes eight characters, and stoul skips the blank space before the digits.
  std::istringstream in(ReadAll("/proc/self/status"));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Threads:", 0) == 0) return std::stoul(line.substr(8));
  return 0;
}

// Each job goes to the worker that began waiting last, so that one kept warm serves one request after another.
TEST(RequestQueries, AValueIsAllThatFollowsItsFirstEqualsSign) {
  // The split comes before the decoding, so "k%3D=1" has the name "k=" and the value 1. Repeated
  // names stay, an empty piece between two ampersands gives nothing, and a name without an equals
  // sign gets an empty value.
  const std::pair<std::string, httplib::Params> cases[] = {
      {"url=aHR0cA==&t=a=b", {{"url", "aHR0cA=="}, {"t", "a=b"}}},
      {"s=1&&s=2&s=1&n", {{"s", "1"}, {"s", "2"}, {"s", "1"}, {"n", ""}}},
      {"=v&a==b&e=", {{"", "v"}, {"a", "=b"}, {"e", ""}}},
      {"x=+a%3D%20&k%3D=1", {{"x", " a= "}, {"k=", "1"}}},
  };
  for (const auto& [query, want] : cases) {
    const httplib::Request req = HeadRequest("GET /inapi/lmd/1/action?" + query + " HTTP/1.1\r\nHost: x\r\n\r\n");
    // Params keeps equal names in the order of insertion, so this also checks that s is 1, 2, 1
    // and not sorted or merged.
    EXPECT_EQ(want, req.params) << query;
    EXPECT_EQ("/inapi/lmd/1/action", req.path) << query;
  }
}

TEST(WorkerPoolOrder, AJobGoesToTheWorkerThatWaitedLeast) {
  WorkerPool pool(4, 4);
  auto allIdle = [&] {
    // Waits until all four workers are idle, for 20000 rounds of 50 microseconds, about a second
    // at the least.
    for (int i = 0; i < 20000 && pool.Idle() < 4; ++i) std::this_thread::sleep_for(std::chrono::microseconds(50));
    return pool.Idle() == 4;
  };
  ASSERT_TRUE(allIdle());
  std::set<std::thread::id> ran;
  for (int i = 0; i < 12; ++i) {
    std::promise<std::thread::id> done;
    pool.enqueue([&] { done.set_value(std::this_thread::get_id()); });
    ran.insert(done.get_future().get());
    // The worker has to be back among the idle ones before the next job comes. Otherwise that job
    // would rightly go to another thread and the set would grow.
    ASSERT_TRUE(allIdle());
  }
  // Twelve jobs and one thread id: the worker that became idle last was taken every time, not the
  // four in turn.
  EXPECT_EQ(1u, ran.size());
  // Two jobs at once take two workers; every job queued before the stop still runs.
  std::atomic<int> count{0};
  std::promise<void> release;
  std::shared_future<void> go = release.get_future().share();
  // Six jobs for four workers: some run and wait at go, and the others stay queued. The lambda
  // takes its own copy of the shared future, as several threads wait on it.
  for (int i = 0; i < 6; ++i) pool.enqueue([&, go] { go.wait(); ++count; });
  release.set_value();
  // Shutting down must let the queued jobs run and end the threads; the two checks after it look
  // at both.
  pool.shutdown();
  EXPECT_EQ(6, count.load());
  EXPECT_EQ(0u, pool.Threads());
}

TEST_F(HubTest, BurstsOfRequestsTakeNoMoreThreads) {
  options_.pollTimeout = std::chrono::milliseconds(500);
  Start();
  // Both listeners run now.
  EXPECT_EQ(200, Version(Url("/api/lmd/1/version")).status);
  EXPECT_EQ(200, Version(TlsUrl("/api/lmd/1/version")).status);
  // Taken after both listeners have answered, so that threads started by a first request are not
  // counted as growth.
  const size_t before = ThreadCount();
  std::atomic<bool> done{false};
  std::atomic<size_t> peak{before};
  std::thread sampler([&] {
    while (!done) {
      // Only the sampler writes peak after this point, so reading it and storing the larger value
      // need not be one atomic step.
      peak = std::max(peak.load(), ThreadCount());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  // Whole requests that all arrive at once: bodyless POSTs, and polls without a session.
  const std::string kinds[] = {
      "POST /api/lmd/1/other HTTP/1.1\r\nHost: x\r\nOrigin: https://flood.example\r\n\r\n",
      "GET /inapi/lmd/1/event HTTP/1.1\r\nHost: x\r\nOrigin: https://flood.example\r\n\r\n",
  };
  constexpr int kBurst = 1500;
  for (const auto& request : kinds) {
    std::vector<std::unique_ptr<Raw>> conns;
    // All connections are opened before the first request is sent, so that the requests arrive
    // close together.
    for (int i = 0; i < kBurst; ++i) conns.push_back(std::make_unique<Raw>(service_->plainPort()));
    for (auto& c : conns) c->Send(request);
    int answered = 0;
    // Status counts as 0 when there was no answer, so this sum is the number of requests that were
    // answered, with whatever status.
    for (auto& c : conns) answered += Raw::Status(c->Answer(30)) != 0;
    EXPECT_EQ(kBurst, answered);
  }
  // The sampler ends only when it sees the flag, and it uses locals of this test, so it is joined
  // before peak is read.
  done = true;
  sampler.join();
  // The sampler itself is one more.
  EXPECT_LE(peak.load(), before + 1) << "threads before the bursts: " << before;
}

TEST_F(HubTest, LongWaitsOfRequestsDoNotHoldUpTheOthers) {
  options_.workers = 2;
  Start();
  auto& ctx = service_->context();
  // More downloads waiting for their pages than there are workers.
  std::vector<std::future<Reply>> downloads;
  std::vector<std::string> sids;
  for (int i = 0; i < 4; ++i) {
    std::string sid = ctx.sessions.Create("https://site" + std::to_string(i) + ".example").sessionId;
    sids.push_back(sid);
    // A download is let in by a token issued for its session, which the client sends in the
    // X-Lmd-Job-Token header.
    std::string token = ctx.secrets->Issue(sid);
    // launch::async gives each call a thread of its own; a deferred one would not run before
    // get(). sid and token are captured by value because they end with the round of the loop.
    downloads.push_back(std::async(std::launch::async, [this, sid, token] {
      return Get(Url("/inapi/lmd/1/download?s=" + sid + "&url=aHR0cHM6Ly9zaG9wLmV4YW1wbGUvYS5wbmc"),
                 {"X-Lmd-Job-Token: " + token});
    }));
  }
  // Goes on once each download is listed as waiting for its page: four at the same time, with
  // workers set to 2.
  for (const auto& sid : sids)
    for (int i = 0; i < 500 && ctx.sessions.Queue(sid)->ListWaiting().empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(200, Version(Url("/api/lmd/1/version")).status) << i;
  // Stopping ends the waits, and the downloads still get an answer with status 200 instead of a
  // broken connection.
  service_->Stop();
  for (auto& d : downloads) EXPECT_EQ(200, d.get().status);
}

// The version and the interface's preflights, answered without the HTTP layer, are answered byte for byte as
// the layer answers them (the new session's id aside), and their connections end alike.
TEST_F(HubTest, QuickAnswersAreTheHttpLayersAnswers) {
  Start();
  Options layered = options_;
  // The second service takes the same options but sends these requests through the HTTP layer, so
  // its answers are the reference.
  layered.answerQuick = false;
  Service other(layered);
  ASSERT_EQ("", other.Start());
  // Run() is given a thread of its own; the test stops the service first and joins this thread
  // afterwards.
  std::thread runner([&] { other.Run(); });
  const std::string print = "Access-Control-Request-Method: POST\r\nAccess-Control-Request-Headers: content-type\r\n";
  const std::string cases[] = {
      "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n\r\n",
      "GET /api/lmd/1/version?x=1 HTTP/1.1\r\nHost: x\r\n\r\n",
      "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\nConnection: close\r\n\r\n",
      "GET /api/lmd/1/version HTTP/1.0\r\nOrigin: https://shop.example\r\n\r\n",
      "GET /api/lmd/1/version HTTP/1.0\r\nOrigin: https://shop.example\r\nConnection: Keep-Alive\r\n\r\n",
      "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: null\r\n\r\n",
      "OPTIONS /api/lmd/1/print HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n" + print + "\r\n",
      "OPTIONS /inapi/lmd/1/downloaded?s=x HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n" + print +
          "Access-Control-Request-Private-Network: true\r\n\r\n",
      "OPTIONS /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n\r\n",
      "OPTIONS /api/lmd/1/nothing HTTP/1.1\r\nHost: x\r\nOrigin: https://evil.example\r\n\r\n",
  };
  static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  static const std::regex date("\r\nDate: [^\r]+ GMT\r\n");
  for (const auto& request : cases) {
    std::string answers[2];
    bool closed[2];
    int i = 0;
    // Index 0 is the service with quick answers, index 1 the one that goes through the layer.
    for (int port : {service_->plainPort(), other.plainPort()}) {
      Raw c(port);
      ASSERT_TRUE(c.Send(request));
      // The session id differs by nature, and the date may differ when the second turns between
      // the two answers. Both are replaced by fixed text, so all other bytes are compared.
      answers[i] = std::regex_replace(std::regex_replace(c.Answer(10), uuid, "<id>"), date, "\r\nDate: <date>\r\n");
      closed[i++] = c.ClosedWithin(1);
    }
    // Without this check two missing answers would count as equal.
    EXPECT_NE("", answers[0]) << request;
    EXPECT_EQ(answers[1], answers[0]) << request;
    EXPECT_EQ(closed[1], closed[0]) << request;
  }
  other.Stop();
  runner.join();
}

TEST_F(HubTest, QuickRequestsAreAnsweredOnTheThreadThatReadThem) {
  // One worker, and it waits for a download its page does not answer.
  options_.workers = 1;
  // The upper limit is set as well, so that the pool cannot add a worker while its only one waits.
  options_.maxWorkers = 1;
  Start();
  auto& ctx = service_->context();
  const std::string sid = ctx.sessions.Create("https://shop.example").sessionId;
  const std::string token = ctx.secrets->Issue(sid);
  // Capturing by reference is fine here: the future of an async call waits for its thread when
  // destroyed, and it is destroyed before sid and token.
  auto download = std::async(std::launch::async, [&] {
    return Get(Url("/inapi/lmd/1/download?s=" + sid + "&url=aHR0cHM6Ly9zaG9wLmV4YW1wbGUvYS5wbmc"),
               {"X-Lmd-Job-Token: " + token});
  });
  auto queue = ctx.sessions.Queue(sid);
  // From here on the only worker is known to be busy, which the checks below depend on.
  for (int i = 0; i < 500 && queue->ListWaiting().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(1u, queue->ListWaiting().size());
  // The version, a preflight and a poll need no worker: answered while the download still waits, over new
  // and kept-alive connections.
  Raw kept(service_->plainPort());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(200, Version(Url("/api/lmd/1/version")).status) << i;
    ASSERT_TRUE(kept.Send("GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: https://a.example\r\n\r\n"));
    EXPECT_EQ(200, Raw::Status(kept.Answer(10))) << i;
  }
  // A preflight is an OPTIONS request that names the method to follow; the answer lists the
  // methods allowed for the path.
  Call preflight;
  preflight.method = "OPTIONS";
  preflight.url = Url("/api/lmd/1/print");
  preflight.headers = {"Origin: https://shop.example", "Access-Control-Request-Method: POST"};
  preflight.timeoutSeconds = 10;
  EXPECT_EQ("POST, OPTIONS", Do(preflight).Header("access-control-allow-methods"));
  Reply poll = Get(Url("/inapi/lmd/1/event?s=" + sid), {"Origin: https://shop.example"});
  // The poll finds an event with code 1 in the session's queue, so it is answered at once and not
  // held.
  EXPECT_NE(std::string::npos, poll.body.find("\"code\":1")) << poll.body;
  // Had the download ended in the meantime, the worker would have been free and the answers above
  // would prove nothing.
  EXPECT_EQ(1u, queue->ListWaiting().size()) << "the download still waits";
  service_->Stop();
  EXPECT_EQ(200, download.get().status);
}

TEST_F(HubTest, AHeldPollIsAnsweredWhileEveryWorkerWaits) {
  // One worker, and it waits for a download its page does not answer.
  options_.workers = 1;
  options_.maxWorkers = 1;
  Start();
  auto& ctx = service_->context();
  const std::string sid = ctx.sessions.Create("https://shop.example").sessionId;
  const std::string token = ctx.secrets->Issue(sid);
  auto download = std::async(std::launch::async, [&] {
    return Get(Url("/inapi/lmd/1/download?s=" + sid + "&url=aHR0cHM6Ly9zaG9wLmV4YW1wbGUvYS5wbmc"),
               {"X-Lmd-Job-Token: " + token});
  });
  auto queue = ctx.sessions.Queue(sid);
  for (int i = 0; i < 500 && queue->ListWaiting().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(1u, queue->ListWaiting().size());
  // A poll of another page, held in the hub; its event comes while the worker still waits.
  const std::string other = ctx.sessions.Create("https://news.example").sessionId;
  auto otherQueue = ctx.sessions.Queue(other);
  Raw poll(service_->plainPort());
  ASSERT_TRUE(poll.Send("GET /inapi/lmd/1/event?s=" + other +
                        " HTTP/1.1\r\nHost: x\r\nOrigin: https://news.example\r\n\r\n"));
  // The poll must be held before its event is put. An event already in the queue would be handed
  // over on reading the request, and the path from a held poll to its answer would not be run.
  for (int i = 0; i < 500 && otherQueue->Waiters() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(1u, otherQueue->Waiters());
  // Put reports that the event was accepted. The only worker is still busy, so the answer has to
  // leave without one.
  EXPECT_TRUE(otherQueue->Put(Event{5, "", "", ""}, std::chrono::milliseconds(0)));
  EXPECT_EQ(R"({"code":5,"value":"","id":"","index":""})", Raw::BodyOf(poll.Answer(5)));
  // The connection takes its next request.
  ASSERT_TRUE(poll.Send(kVersion));
  EXPECT_EQ(200, Raw::Status(poll.Answer(5)));
  EXPECT_EQ(1u, queue->ListWaiting().size()) << "the download still waits";
  service_->Stop();
  EXPECT_EQ(200, download.get().status);
}

// A client that reads nothing of a large streamed answer holds no worker: the answer waits in the poller (past
// what memory keeps, in a file), and a held poll times out with its answer while every worker is busy.
TEST_F(HubTest, ALargeAnswerItsClientDoesNotReadHoldsNoWorker) {
  options_.workers = 2;
  options_.maxWorkers = 2;
  options_.pollTimeout = std::chrono::milliseconds(300);
  // Long enough that the lister which hangs below does not run into its time-out while the test
  // still needs its worker busy.
  options_.listerTimeout = std::chrono::milliseconds(20000);
  Start();
  auto& ctx = service_->context();
  const std::string sid = ctx.sessions.Create("https://shop.example").sessionId;
  const std::string token = ctx.secrets->Issue(sid);
  auto queue = ctx.sessions.Queue(sid);
  const std::string download = "GET /inapi/lmd/1/download?s=" + sid +
                               "&url=aHR0cHM6Ly9zaG9wLmV4YW1wbGUvYS5wbmc HTTP/1.1\r\nHost: x\r\nX-Lmd-Job-Token: " +
                               token + "\r\n\r\n";
  // Waits up to about ten seconds for n downloads and returns the number found, so a caller that
  // asserts on it sees how many there were.
  auto waiting = [&](size_t n) {
    for (int i = 0; i < 1000 && queue->ListWaiting().size() < n; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return queue->ListWaiting().size();
  };
  // The print program asks for 8 MiB and reads none of it.
  Raw hog(service_->plainPort(), 4096);
  ASSERT_TRUE(hog.Send(download));
  ASSERT_EQ(1u, waiting(1));
  std::string content(8u << 20, '\0');
  // The pattern changes with the 512-byte block, so neighbouring blocks that were swapped would
  // show; a run of one byte would hide it.
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>((i * 131) ^ (i >> 9));
  const std::string id = queue->ListWaiting().front()->id;
  // The qualified name picks the Post of lm3::test, which sends a request, over the one in the
  // unnamed namespace above, which only builds its text.
  EXPECT_EQ(200, lm3::test::Post(Url("/inapi/lmd/1/downloaded?s=" + sid + "&e=" + id), content,
                                 {"Origin: https://shop.example"})
                     .status);
  // When the download is off the list, the page's upload has reached it and the answer to the
  // print program is under way.
  for (int i = 0; i < 1000 && !queue->ListWaiting().empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Both workers are free for the other requests.
  Call printers;
  printers.url = Url("/api/lmd/1/printers");
  printers.headers = {"Origin: https://shop.example"};
  printers.timeoutSeconds = 10;
  // One of the two workers could serve this alone. The stronger check comes below, where two long
  // waits must both find a worker.
  EXPECT_EQ(200, Do(printers).status);
  // Now both workers wait: one for a download its page does not answer, one for a lister that hangs.
  Raw second(service_->plainPort());
  ASSERT_TRUE(second.Send(download));
  ASSERT_EQ(1u, waiting(1));
  ::setenv("LMD_STUB_LISTER", "hang", 1);
  // The variable set above has to be in the environment before this request starts the lister, and
  // is removed only after the lister is seen running.
  auto hung = std::async(std::launch::async, [&] { return Do(printers); });
  // A worker took it: its lister runs (a second start entry), though the first client has read nothing.
  auto listerRuns = [&] {
    // Comes before the file is read, so that the entries logged so far are in it.
    log::Sync();
    const std::string log = ReadAll(root_ / "data" / "lmd" / "lm3.log");
    size_t n = 0;
    // Counts the entries by searching on from one character past the last match.
    for (size_t at = log.find("msg=591023 "); at != std::string::npos; at = log.find("msg=591023 ", at + 1)) ++n;
    return n;
  };
  for (int i = 0; i < 500 && listerRuns() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The first entry belongs to the printers request that was answered, the second to the one that
  // hangs. Together with the second download, both workers are now taken.
  EXPECT_EQ(2u, listerRuns());
  ::unsetenv("LMD_STUB_LISTER");
  // A held poll of another page is answered at its time-out.
  const std::string other = ctx.sessions.Create("https://news.example").sessionId;
  Raw poll(service_->plainPort());
  ASSERT_TRUE(poll.Send("GET /inapi/lmd/1/event?s=" + other +
                        " HTTP/1.1\r\nHost: x\r\nOrigin: https://news.example\r\n\r\n"));
  // The time-out is 300 milliseconds, and four seconds are allowed. An answer that needed a worker
  // would come only after the lister's 20 seconds or the end of the download.
  EXPECT_EQ(R"({"code":400,"value":"","id":"","index":""})", Raw::BodyOf(poll.Answer(4)));
  // The client reads at last: the whole answer, in order (through a larger window: a 4 KiB one takes
  // many seconds on a busy machine).
  const int window = 4 << 20;
  ::setsockopt(hog.fd(), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
  std::string got = hog.Answer(30);
  EXPECT_EQ(200, Raw::Status(got));
  // Compared inside EXPECT_TRUE, so a failure prints the size and not 8 MiB of bytes.
  EXPECT_TRUE(Raw::BodyOf(got) == content) << Raw::BodyOf(got).size() << " bytes";
  // The file that held the part of the answer beyond memory has to be gone once the client has
  // read it all.
  EXPECT_TRUE(Files(options_.bodyDir, "lmanswer").empty());
  service_->Stop();
  hung.get();
}

// Answers that waited for their client: each read later, whole and in order, over plain and TLS connections,
// through requests answered where they were read (preflights) and by a worker (bodyless POSTs).
TEST_F(HubTest, AnswersThatWaitForTheirClientLeaveWholeAndInOrder) {
  options_.workers = 1;
  Start();
  std::string names;
  // The names come to 6890 characters. Each preflight asks for them all and gets them back in its
  // answer, so the 810 preflights make more than 6 MB of answers for a client that reads nothing
  // at first.
  for (int i = 0; i < 1000; ++i) names += ",x-h" + std::to_string(i);
  std::string flood;
  constexpr int kRequests = 900;
  for (int i = 0; i < kRequests; ++i)
    flood += i % 10 == 9 ? "POST /api/lmd/1/other?n=" + std::to_string(i) + " HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n\r\n"
                         : "OPTIONS /api/lmd/1/print HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n"
                           "Access-Control-Request-Method: POST\r\nAccess-Control-Request-Headers: x-n" +
                               std::to_string(i) + names + "\r\n\r\n";
  for (bool overTls : {false, true}) {
    SCOPED_TRACE(overTls ? "TLS" : "plain");
    // The receive buffer of 4096 bytes makes the server's writes stall early.
    Raw c(overTls ? service_->tlsPort() : service_->plainPort(), 4096);
    ASSERT_TRUE(c.ok());
    ::fcntl(c.fd(), F_SETFL, ::fcntl(c.fd(), F_GETFL) | O_NONBLOCK);
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    // Stays empty for the plain connection; io() tells by it which calls to use.
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(nullptr, SSL_free);
    if (overTls) {
      ssl.reset(SSL_new(tls.get()));
      // With partial writes SSL_write may return after a part of the data, so that sent moves on.
      // The other mode allows a repeated write from a different address.
      SSL_set_mode(ssl.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
      SSL_set_fd(ssl.get(), c.fd());
      // No separate handshake is made: the first SSL_write or SSL_read carries it out, and returns
      // "want" results until it is done.
      SSL_set_connect_state(ssl.get());
    }
    // What the socket takes now: >0 bytes, 0 nothing yet, -1 the end.
    auto io = [&](bool write, char* p, size_t n) -> ssize_t {
      if (ssl) {
        int r = write ? SSL_write(ssl.get(), p, static_cast<int>(n)) : SSL_read(ssl.get(), p, static_cast<int>(n));
        if (r > 0) return r;
        int e = SSL_get_error(ssl.get(), r);
        // A TLS write may need to read first, and the other way round, so either want means only
        // that the caller should try again later.
        return e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE ? 0 : -1;
      }
      // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE would
      // end the test program.
      ssize_t r = write ? ::send(c.fd(), p, n, MSG_NOSIGNAL) : ::recv(c.fd(), p, n, 0);
      if (r > 0) return r;
      // A recv of 0 bytes means that the server has closed, so it counts as the end and not as
      // nothing yet.
      return r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : -1;
    };
    // The requests go out while the client reads nothing, for a while; then it reads.
    size_t sent = 0;
    std::string got;
    // For two seconds the client only sends, while the answers pile up on the server; then it has
    // 30 seconds to read them.
    const auto reading = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    const auto end = reading + std::chrono::seconds(30);
    // Neither the bodies nor the header lines expected here contain "HTTP/1.1 ", so counting it
    // counts the answers.
    auto answers = [&] {
      size_t n = 0;
      for (size_t at = got.find("HTTP/1.1 "); at != std::string::npos; at = got.find("HTTP/1.1 ", at + 1)) ++n;
      return n;
    };
    while (std::chrono::steady_clock::now() < end && answers() < kRequests) {
      bool readNow = std::chrono::steady_clock::now() >= reading;
      // POLLIN is asked for only in the reading phase. Unread answers would otherwise wake the
      // poll at once, and the loop would spin.
      pollfd p{c.fd(), static_cast<short>(POLLOUT | (readNow ? POLLIN : 0)), 0};
      ::poll(&p, 1, 10);
      if (sent < flood.size()) {
        ssize_t n = io(true, flood.data() + sent, flood.size() - sent);
        // 0 is allowed, since a server that holds back may take nothing for a while; -1 means that
        // it closed the connection.
        ASSERT_LE(0, n);
        sent += static_cast<size_t>(n);
      }
      if (!readNow) continue;
      char buf[65536];
      // Reads until nothing is left. Over TLS this is needed, because bytes that are already
      // decrypted inside the SSL object do not make poll() report the socket as readable.
      for (ssize_t n; (n = io(false, buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    }
    ASSERT_EQ(static_cast<size_t>(kRequests), answers());
    size_t at = 0;
    for (int i = 0; i < kRequests; ++i) {
      // The search starts one character on, so it finds the next answer's status line and not the
      // current one. For the last answer it gives npos, and the rest of the text is taken.
      size_t next = got.find("HTTP/1.1 ", at + 1);
      const std::string answer = got.substr(at, next == std::string::npos ? std::string::npos : next - at);
      at = next;
      ASSERT_EQ(200, Raw::Status(answer)) << i << ": " << answer.substr(0, 200);
      if (i % 10 == 9) {
        EXPECT_EQ("{}", Raw::BodyOf(answer)) << i;
      } else {
        // x-n carries the number of the request, so an answer out of its place shows here. The
        // check for x-h999 at the end of the line shows that the list was not cut short.
        EXPECT_NE(std::string::npos, answer.find(", x-n" + std::to_string(i) + ", x-h0, ")) << i;
        EXPECT_NE(std::string::npos, answer.find(", x-h999\r\n")) << i;
      }
    }
  }
}

TEST_F(HubTest, ClientsThatReadNoAnswersStallNoOne) {
  // One worker, and a file it serves.
  options_.workers = 1;
  // The upper limit keeps the pool at this one worker, so a single write that waited for a client
  // would stop all the file requests.
  options_.maxWorkers = 1;
  const fs::path doc = root_ / "doc";
  fs::create_directories(doc / "_static" / "lmd" / "img");
  WriteAll(doc / "_static" / "lmd" / "img" / "big.png", std::string(200 * 1024, 'b'));
  WriteAll(doc / "_static" / "lmd" / "img" / "small.png", "small");
  // The service is built here and not by Start(), because the web handler has to be set on it
  // before it starts.
  service_ = std::make_unique<Service>(options_);
  service_->SetWebHandler(MakeWebHandler(doc));
  ASSERT_EQ("", service_->Start());
  runner_ = std::thread([this] { service_->Run(); });
  auto& sessions = service_->context().sessions;
  const std::string sid = sessions.Create("https://news.example").sessionId;
  auto queue = sessions.Queue(sid);
  const std::string poll =
      "GET /inapi/lmd/1/event?s=" + sid + " HTTP/1.1\r\nHost: x\r\nOrigin: https://news.example\r\n\r\n";
  // Kept-alive connections of a page and of another client, each past its first request.
  Raw page(service_->plainPort()), kept(service_->plainPort());
  ASSERT_TRUE(page.Send(poll));
  for (int i = 0; i < 500 && queue->Waiters() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(queue->Put(Event{5, "", "", ""}, std::chrono::milliseconds(0)));
  ASSERT_NE("", page.Answer(10));
  ASSERT_TRUE(kept.Send(kVersion));
  ASSERT_EQ(200, Raw::Status(kept.Answer(10)));
  // Clients with small receive buffers pipeline requests with large answers and read none of them: preflights
  // (answered where they are read) and a file (answered by the worker).
  std::string names;
  // The comma goes before all names but the first, since this list stands alone in its header.
  for (int i = 0; i < 1000; ++i) names += (i ? "," : "") + std::string("x-h") + std::to_string(i);
  const std::string preflight = "OPTIONS /api/lmd/1/print HTTP/1.1\r\nHost: x\r\nOrigin: https://shop.example\r\n"
                                "Access-Control-Request-Method: POST\r\nAccess-Control-Request-Headers: " +
                                names + "\r\n\r\n";
  const std::string referer = "Referer: http://localhost:" + std::to_string(service_->plainPort()) + "/lmd/";
  const std::string file = "GET /lmd/img/big.png HTTP/1.1\r\nHost: x\r\n" + referer + "\r\n\r\n";
  std::vector<std::unique_ptr<Raw>> hogs;
  for (const auto* request : {&preflight, &file}) {
    std::string flood;
    // 700 copies of the request for the 200 KiB file ask for about 137 MiB of answers, far more
    // than the socket buffers take.
    for (int i = 0; i < 700; ++i) flood += *request;
    hogs.push_back(std::make_unique<Raw>(service_->plainPort(), 4096));
    ASSERT_TRUE(hogs.back()->ok());
    // Sends for two seconds at most. The server may stop reading from a client that takes no
    // answers, so only some progress is required and not the whole flood.
    EXPECT_LT(0u, hogs.back()->SendFor(flood, std::chrono::steady_clock::now() + std::chrono::seconds(2)));
  }
  // And preflights over TLS.
  hogs.push_back(std::make_unique<Raw>(service_->tlsPort(), 4096));
  ASSERT_TRUE(hogs.back()->ok());
  // SSL_write blocks on this socket. With the time limit it fails after two seconds without
  // progress, which ends the loop below.
  const timeval sendTimeout{2, 0};
  ::setsockopt(hogs.back()->fd(), SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
  std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(tls.get()), SSL_free);
  SSL_set_fd(ssl.get(), hogs.back()->fd());
  ASSERT_EQ(1, SSL_connect(ssl.get()));
  int written = 0;
  // Each write sends one whole preflight; the loop ends with the first that fails, or after 700.
  for (int i = 0; i < 700 && SSL_write(ssl.get(), preflight.data(), static_cast<int>(preflight.size())) > 0; ++i)
    ++written;
  EXPECT_LT(0, written);
  // Gives the server time to run into the full buffers of all three clients before the others are
  // tried.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // The others are answered meanwhile, over their kept-alive connections and new ones.
  ASSERT_TRUE(kept.Send(kVersion));
  // This connection existed before the flood, and the next line opens a new one, so both kinds are
  // covered.
  EXPECT_EQ(200, Raw::Status(kept.Answer(5)));
  EXPECT_EQ(200, Version(Url("/api/lmd/1/version")).status);
  ASSERT_TRUE(page.Send(poll));
  for (int i = 0; i < 500 && queue->Waiters() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(queue->Put(Event{6, "", "", ""}, std::chrono::milliseconds(0)));
  // Code 6 and not 5: the poll got the new event, not a repeat of the one answered before the
  // flood.
  EXPECT_EQ(R"({"code":6,"value":"","id":"","index":""})", Raw::BodyOf(page.Answer(5)));
  Call small;
  small.url = Url("/lmd/img/small.png");
  small.headers = {referer};
  small.timeoutSeconds = 5;
  // This file goes through the same single worker as the large one, so the answer proves that the
  // worker is not waiting for the client that reads nothing.
  EXPECT_EQ("small", Do(small).body);
  // A stop ends within its grace while the clients stay connected.
  const auto before = std::chrono::steady_clock::now();
  service_->Stop();
  runner_.join();
  // The time covers Stop() and the end of Run(). The clients still hold unread answers, so the
  // server has to give them up when the grace is over.
  EXPECT_LT(std::chrono::steady_clock::now() - before, options_.stopGrace + std::chrono::seconds(2));
  service_.reset();
  for (auto& hog : hogs) EXPECT_TRUE(hog->ClosedWithin(5));
}

// Over raw sockets, with the built-in pages and a file of 103 bytes.
class HttpTest : public ServerTest {
 protected:
  void SetUp() override {
    // The base's set-up comes first, as root_ and options_ are used right after it. The service is
    // then started here, so the tests of this class do not call Start().
    ServerTest::SetUp();
    const fs::path doc = root_ / "doc";
    fs::create_directories(doc / "_static" / "lmd" / "img");
    WriteAll(doc / "_static" / "lmd" / "img" / "small.png", std::string(103, 's'));
    service_ = std::make_unique<Service>(options_);
    service_->SetWebHandler(MakeWebHandler(doc));
    ASSERT_EQ("", service_->Start());
    runner_ = std::thread([this] { service_->Run(); });
  }
};

TEST_F(HttpTest, DetailsAHostileClientMeets) {
  const std::string origin = "Origin: https://shop.example\r\n";
  const std::string version = "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n" + origin + "\r\n";
  const std::string index(PageMap().at("/lmd/index.html"));
  const std::string referer = "Referer: http://localhost:" + std::to_string(service_->plainPort()) + "/lmd/\r\n";
  Raw plain(service_->plainPort());
  ASSERT_TRUE(plain.Send(version));
  // An ordinary answer of the version path. Its access-control lines are what the refusals on the
  // same path must carry.
  const std::string versionAnswer = plain.Answer(10);
  // Some 60 KiB in the query, past the limit of 8192 bytes that the refusal names.
  const std::string longTarget = "/api/lmd/1/version?x=" + std::string(60 * 1024, 'u');
  struct Case {
    std::string name, bytes;
    long status;
    std::string body;      // the whole body, when set
    std::string contains;  // in the body
    bool closes;           // the server closes the connection after the answer (and says so)
  };
  // Where a good request follows the refused one, it must stay unanswered. In the first case the
  // same holds after a 200: a request with both framings is served, but its connection is not
  // trusted any further.
  const Case cases[] = {
      // The length is not the framing; what follows the chunks is not served as a request.
      {"both a length and chunks",
       "POST /api/lmd/1/other HTTP/1.1\r\nHost: x\r\n" + origin +
           "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n" + version,
       200, "{}", "", true},
      // Answers are whole: a range asked for is ignored.
      {"range of a page", "GET /lmd/ HTTP/1.1\r\nHost: x\r\nRange: bytes=0-10\r\n\r\n", 200, index, "", false},
      {"range past the end of a file",
       "GET /lmd/img/small.png HTTP/1.1\r\nHost: x\r\n" + referer + "Range: bytes=500-\r\n\r\n", 200,
       std::string(103, 's'), "", false},
      // Nor compressed.
      {"a page asked for compressed", "GET /lmd/ HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip, deflate, br\r\n\r\n", 200,
       index, "", false},
      {"the version asked for compressed",
       "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n" + origin + "Accept-Encoding: br\r\n\r\n", 200, "",
       "{\"name\":\"lumeq\",", false},
      {"ranges of the version",
       "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n" + origin + "Range: bytes=0-3,5-9\r\n\r\n", 200, "",
       "{\"name\":\"lumeq\",", false},
      // Refusals say why, and close.
      {"a long target", "GET " + longTarget + " HTTP/1.1\r\nHost: x\r\n" + origin + "\r\n", 414, "",
       "the request target is longer than 8192 bytes", true},
      {"a request line without a version", "GET /api/lmd/1/version\r\nHost: x\r\n" + origin + "\r\n" + version, 400,
       "", "the request line is not", true},
      {"a request line of four words",
       "GET /api/lmd/1/version HTTP/1.1 x\r\nHost: x\r\n" + origin + "\r\n" + version, 400, "",
       "the request line is not", true},
      {"another version", "GET /api/lmd/1/version HTTP/9.9\r\nHost: x\r\n" + origin + "\r\n" + version, 505, "",
       "HTTP/1.1", true},
      {"a method no one serves", "FOO /api/lmd/1/version HTTP/1.1\r\nHost: x\r\n" + origin + "\r\n" + version, 501,
       "", "method", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Raw r(service_->plainPort());
    ASSERT_TRUE(r.Send(c.bytes));
    const std::string answer = r.Answer(10);
    const std::string head = answer.substr(0, answer.find("\r\n\r\n") + 2);
    EXPECT_EQ(c.status, Raw::Status(answer)) << answer.substr(0, 300);
    // An empty body means that the case compares nothing here and relies on contains; an empty
    // contains is found in any body.
    if (!c.body.empty()) {
      EXPECT_EQ(c.body, Raw::BodyOf(answer));
    }
    EXPECT_NE(std::string::npos, Raw::BodyOf(answer).find(c.contains)) << answer.substr(0, 300);
    // The answer must show no sign that a range or a compression was taken up, whatever the
    // request asked for.
    EXPECT_EQ(std::string::npos, head.find("Content-Range")) << head;
    EXPECT_EQ(std::string::npos, head.find("Accept-Ranges: bytes")) << head;
    EXPECT_EQ(std::string::npos, head.find("Content-Encoding")) << head;
    // Checked both ways: the header must be there when the server is going to close, and must be
    // absent when it is not.
    EXPECT_EQ(c.closes, head.find("\r\nConnection: close\r\n") != std::string::npos) << head;
    // Refusals carry the access-control lines of their path.
    if (c.status >= 400) {
      // The cases with a status of 400 or more all ask for the version path, so one reference
      // answer serves them all.
      EXPECT_EQ(AccessLines(versionAnswer), AccessLines(answer));
    }
    if (c.closes) {
      EXPECT_TRUE(r.ClosedWithin(2));
      // With no time to wait, this returns what had arrived by the close; an answer to the request
      // behind the refused one would be among it.
      EXPECT_EQ("", r.Answer(0)) << "nothing more is answered";
    } else {
      EXPECT_FALSE(r.ClosedWithin(0));
    }
  }
  // Nor are ranges offered.
  Call head;
  head.method = "HEAD";
  head.url = Url("/lmd/");
  head.headers = {"Range: bytes=0-10"};
  const Reply headReply = Do(head);
  EXPECT_EQ(200, headReply.status);
  // A HEAD request with a range gets the length of the whole page, not the 11 bytes that the range
  // names.
  EXPECT_EQ(std::to_string(index.size()), headReply.Header("content-length"));
  EXPECT_EQ("none", headReply.Header("accept-ranges"));
}

}  // namespace
}  // namespace lm3::test
