/*
 * Drives a running server from both ends of its relay: the print program asks for actions and
 * downloads, and the page polls for the resulting events and posts content back. The fixture gives
 * each test one page session and one job token, so the program's requests carry the token and the
 * page's carry the session's origin. A download request blocks until the page answers or a time
 * limit passes, so tests that answer one run it on a second thread. Limits are shortened by
 * writing to the running server's options before the request that should meet them. Results are
 * checked in the answers, in the log, in the queue counts and in the folder for stored bodies.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <future>
#include <regex>

#include "server/tests/harness.h"

namespace lm3::test {
namespace {

// SetUp creates the session for this same origin. A page request with another scheme, host or port
// is refused with 403, so the two strings must stay equal.
const std::string kOrigin = "Origin: https://shop.example";

// Makes URL-safe Base64 from the standard form: '+' becomes '-', '/' becomes '_', and trailing '='
// are cut. With `pad` the '=' stay, which the server takes as a fault. A URL of 26 bytes gives 35
// characters without fill and 36 with it.
std::string Encode(const std::string& url, bool pad = false) {
  std::string b = Base64Encode(url);
  for (auto& c : b) c = c == '+' ? '-' : c == '/' ? '_' : c;
  if (!pad)
    while (!b.empty() && b.back() == '=') b.pop_back();
  return b;
}

// Plays both callers of the relay against one server in the same process, which lets tests look
// into its sessions, queues and downloads directly.
class RelayTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    Start();
    // The session comes first because the token is issued for its id. A token issued for one
    // session is refused for another.
    sid_ = service_->context().sessions.Create("https://shop.example").sessionId;
    token_ = service_->context().secrets->Issue(sid_);
  }

  // A request of the print program, which proves itself with its job secret.
  Reply Program(const std::string& pathAndQuery, const std::string& token = "") {
    // An empty `token` stands for the fixture's own, so this helper cannot send a request without
    // one. Tests that need that build the request with Get or Do.
    return Get(Url("/inapi/lmd/1/" + pathAndQuery), {"X-Lmd-Job-Token: " + (token.empty() ? token_ : token)});
  }
  // `extra` is appended to the query as it is, so it must bring its own "&", as in "&n=0". The
  // call blocks until an event comes or the poll times out.
  Reply Poll(const std::string& extra = "") { return Get(Url("/inapi/lmd/1/event?s=" + sid_ + extra), {kOrigin}); }
  // `id` is the one the page got in the download's event; it ties the posted body to the program's
  // waiting request.
  Reply Downloaded(const std::string& id, const std::string& body, const std::string& origin = kOrigin) {
    return Post(Url("/inapi/lmd/1/downloaded?s=" + sid_ + "&e=" + id), body, {origin});
  }
  // Counts events no poll has taken yet, while Waiting counts downloads still without an answer.
  // The two move apart: a poll takes the event but leaves the download waiting, and a download
  // that timed out leaves its event in the queue.
  size_t Queued() { return service_->context().sessions.Queue(sid_)->Size(); }
  size_t Waiting() { return service_->context().sessions.Queue(sid_)->ListWaiting().size(); }

  // Starts a download of the print program and waits until its event is queued.
  std::future<Reply> StartDownload(const std::string& url) {
    // `url` is copied because the thread outlives this call. The future of std::async waits in its
    // destructor, so a test that ends early still waits for the request. The loop below has no
    // limit of its own and takes any waiting download for the new one, so no other may be waiting
    // when this is called.
    auto f = std::async(std::launch::async, [this, url] { return Program("download?s=" + sid_ + "&url=" + Encode(url)); });
    while (Waiting() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return f;
  }

  // The messages of the log entries written since `from`.
  std::vector<std::string> EntriesSince(size_t from) const {
    // `from` is the size of the log text taken before the step under test, so entries of earlier
    // steps do not count.
    std::istringstream in(LogText().substr(from));
    std::vector<std::string> msgs;
    for (std::string line; std::getline(in, line);) {
      size_t at = line.find("msg=");
      if (at == std::string::npos) continue;
      // The message is taken as everything up to the end of the line, then freed of trailing
      // blanks and quotes and of one opening quote: msg="589509 ,x" gives 589509 ,x.
      std::string msg = line.substr(at + 4);
      while (!msg.empty() && (msg.back() == ' ' || msg.back() == '"')) msg.pop_back();
      // The trimming before this may have left nothing, as with msg="", so emptiness is tested
      // before the first character is read.
      if (!msg.empty() && msg[0] == '"') msg.erase(0, 1);
      msgs.push_back(msg);
    }
    return msgs;
  }

  std::string sid_, token_;
};

// A poll that runs out of time is still a 200 with JSON; the page tells it from an event by the
// code 400 in the body, not by the HTTP status.
TEST_F(RelayTest, PollTimesOutWithNoEvent) {
  // 30 s in the product; a short one here answers alike.
  EXPECT_EQ(std::chrono::milliseconds(30000), Options{}.pollTimeout);
  service_->context().options.pollTimeout = std::chrono::milliseconds(200);
  Reply r = Poll();
  EXPECT_EQ(200, r.status);
  EXPECT_EQ(R"({"code":400,"value":"","id":"","index":""})", r.body);
  EXPECT_EQ("application/json", r.Header("content-type"));
  EXPECT_EQ("*", r.Header("access-control-allow-origin"));
}

// Four events are queued before the first poll, and each poll takes one, so the answers show the
// order of the queue.
TEST_F(RelayTest, EventsArriveInOrder) {
  EXPECT_EQ(200, Program("action?s=" + sid_ + "&url=" + Encode("https://shop.example/done?a=1") + "&target=_self").status);
  EXPECT_EQ(200, Program("actionBack?s=" + sid_).status);
  EXPECT_EQ(200, Program("actionClose?s=" + sid_).status);
  // An "=" fill character is a fault: the group that holds it is lost. A target keeps its own "=".
  EXPECT_EQ(200, Program("action?s=" + sid_ + "&url=" + Encode("https://a.example/x", true) + "&target=f=1").status);
  EXPECT_EQ(R"({"code":2,"value":"https://shop.example/done?a=1","id":"_self","index":""})", Poll().body);
  EXPECT_EQ(R"({"code":3,"value":"","id":"","index":""})", Poll().body);
  EXPECT_EQ(R"({"code":4,"value":"","id":"","index":""})", Poll().body);
  // The URL has 19 bytes: six groups of three and one byte more. That last byte shares its group
  // with the fill characters and is lost, which leaves the 18 bytes up to the slash.
  EXPECT_EQ(R"({"code":2,"value":"https://a.example/","id":"f=1","index":""})", Poll().body);
  EXPECT_EQ(0u, Queued());
}

// Covers what "n=0" does to a session's queue: ordinary events are dropped, a poll already held is
// released, and an unanswered download is offered afresh.
TEST_F(RelayTest, FirstPollClearsAndOffersWaitingDownloadsAgain) {
  auto download = StartDownload("https://shop.example/img.png");
  Reply first = Poll();
  ASSERT_NE(std::string::npos, first.body.find(R"("code":1,"value":"https://shop.example/img.png")")) << first.body;
  // The whole answer is kept, not just the URL, because the repeated offer must carry the same id;
  // otherwise the page's content would not find the waiting request.
  const std::string offered = first.body;

  // A queued event is dropped by the first poll of a new page; the waiting download comes again.
  Program("actionBack?s=" + sid_);
  EXPECT_EQ(offered, Poll("&n=0").body);
  EXPECT_EQ(0u, Queued());

  // A poll waiting at that moment gets a filler; the download goes to the new page.
  auto waiting = std::async(std::launch::async, [this] { return Poll(); });
  // The second poll may only be sent once the first is held. Sent earlier, it could overtake the
  // first, which would then find nobody to release it and run into its own time limit.
  while (service_->context().sessions.Queue(sid_)->Waiters() == 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(offered, Poll("&n=0").body);
  EXPECT_EQ(R"({"code":0,"value":"","id":"","index":""})", waiting.get().body);

  // "00" and "1" do not clear.
  Program("actionBack?s=" + sid_);
  // Two events for the two polls that follow. Had "00" or "1" cleared the queue, the answer would
  // be the waiting download instead of code 3 or 4.
  Program("actionClose?s=" + sid_);
  EXPECT_EQ(R"({"code":3,"value":"","id":"","index":""})", Poll("&n=00").body);
  EXPECT_EQ(R"({"code":4,"value":"","id":"","index":""})", Poll("&n=1").body);

  // Skips the six characters of "id":" and takes the 36 of a UUID in text form. Other tests cut
  // the id out of an event in the same way.
  const std::string id = offered.substr(offered.find("\"id\":\"") + 6, 36);
  Downloaded(id, "png bytes");
  EXPECT_EQ("png bytes", download.get().body);
  EXPECT_EQ(0u, Waiting());
}

// Checks the order of log entries for the three ways a held poll can end: time-out, an event, and
// a client that closes its connection.
TEST_F(RelayTest, AHeldPollEndsItsRequestOnlyOnceItHasEnded) {
  service_->context().options.pollTimeout = std::chrono::milliseconds(300);
  auto queue = service_->context().sessions.Queue(sid_);
  // The leading tag of each entry written since `from`.
  auto tagsSince = [this](size_t from) {
    std::istringstream in(LogText().substr(from));
    std::vector<std::string> tags;
    for (std::string line; std::getline(in, line);) {
      size_t at = line.find("msg=");
      if (at == std::string::npos) continue;
      std::string msg = line.substr(at + 4);
      if (!msg.empty() && msg[0] == '"') msg.erase(0, 1);
      // Cuts the message at the first blank, comma or quote, so 295882,shop.example gives 295882.
      // Without such a character the whole message is the tag.
      tags.push_back(msg.substr(0, msg.find_first_of(" ,\"")));
    }
    return tags;
  };
  using Tags = std::vector<std::string>;
  // The lists agree in their first three and last two entries and differ between them, by how the
  // poll ended. The comparison is exact, so an extra or misplaced entry fails as well.
  const std::pair<std::string, Tags> cases[] = {
      {"timed out", {"392010", "9984822", "429102", "86532", "429103", "839102"}},
      {"answered", {"392010", "9984822", "429102", "429684", "86532", "429685", "429103", "839102"}},
      {"left", {"392010", "9984822", "429102", "7310515", "429103", "839102"}},
  };
  for (const auto& [way, want] : cases) {
    const size_t from = LogText().size();
    // A bare socket, because the test must be able to close the connection while the server still
    // holds the poll.
    Raw poll(service_->plainPort());
    ASSERT_TRUE(poll.Send("GET /inapi/lmd/1/event?s=" + sid_ + " HTTP/1.1\r\nHost: x\r\n" + kOrigin + "\r\n\r\n"));
    while (queue->Waiters() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (way == "answered") {
      // Put straight into the queue, without a program request, whose own entries would otherwise
      // land among those compared.
      ASSERT_TRUE(queue->Put(Event{3, "", "", ""}, {}));
    }
    if (way == "left") {
      poll.Close();
      // There is no answer to read on a closed connection, so the log shows when the server has
      // noticed; the wait is bounded at 400 times 5 ms, two seconds.
      for (int i = 0; i < 400 && !Logged("7310515 poll of session"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } else {
      EXPECT_EQ(200, Raw::Status(poll.Answer())) << way;
    }
    EXPECT_EQ(want, tagsSince(from)) << way;
  }
}

// An OPTIONS request is answered with 200 and the CORS header whatever its session, and has no
// effect on queues or downloads.
TEST_F(RelayTest, APreflightTellsItsCallerAndRunsNothingMore) {
  // The log entries written since `from`, their messages only.
  auto entriesSince = [this](size_t from) {
    std::istringstream in(LogText().substr(from));
    std::vector<std::string> msgs;
    for (std::string line; std::getline(in, line);) {
      size_t at = line.find("msg=");
      if (at == std::string::npos) continue;
      std::string msg = line.substr(at + 4);
      while (!msg.empty() && (msg.back() == ' ' || msg.back() == '"')) msg.pop_back();
      if (!msg.empty() && msg[0] == '"') msg.erase(0, 1);
      msgs.push_back(msg);
    }
    return msgs;
  };
  struct Case {
    std::string query;
    bool origin;
    std::string told;  // the entry naming the caller
  };
  // With an Origin header the middle entry is the same as for a page's request. Without one it
  // depends on the query: the session's origin and the "e" value, the unknown id, or a bare tag
  // when no session is named.
  const Case cases[] = {
      {"download?s=" + sid_, true, "9984822"},
      {"downloaded?s=" + sid_ + "&e=d1", false, "295882,shop.example,d1"},
      {"action?s=nosuch", false, "789901,nosuch"},
      {"actionBack", false, "478382"},
  };
  for (const auto& c : cases) {
    const size_t from = LogText().size();
    Call preflight;
    preflight.method = "OPTIONS";
    preflight.url = Url("/inapi/lmd/1/" + c.query);
    if (c.origin) preflight.headers = {kOrigin};
    Reply r = Do(preflight);
    EXPECT_EQ(200, r.status) << c.query;
    EXPECT_EQ("", r.body) << c.query;
    EXPECT_EQ("*", r.Header("access-control-allow-origin")) << c.query;
    EXPECT_EQ((std::vector<std::string>{"392010", c.told, "839102"}), entriesSince(from)) << c.query;
  }
  EXPECT_EQ(0u, Queued());
  EXPECT_EQ(0u, service_->context().downloads.Size());
  // Asking about an unknown session must not create a queue for it.
  EXPECT_EQ(nullptr, service_->context().sessions.Queue("nosuch"));
}

// A faulty encoded URL keeps what its whole groups before the fault decode to, and says nothing of the fault.
TEST_F(RelayTest, AFaultyEncodedUrlKeepsItsWholeGroupsSilently) {
  const std::string url = "https://shop.example/a?b=c";  // 26 bytes: eight whole groups and two bytes more
  struct Case {
    std::string name;
    std::string encoded;
    std::string kept;
  };
  // Four characters carry three bytes, so the kept length follows from where the fault is. A "*"
  // at index 16 spoils the fifth group and leaves four, 12 bytes. The fill character spoils the
  // ninth and leaves eight, 24 bytes; a lone "Q" after 32 characters adds nothing to those 24.
  // Without fill, the last three characters still give their two bytes. Line feed and carriage
  // return are skipped, so nothing is lost.
  const Case cases[] = {
      {"as sent", Encode(url), url},
      {"with fill characters", Encode(url, true), url.substr(0, 24)},
      {"a character outside the alphabet", Encode(url).substr(0, 16) + "*" + Encode(url).substr(17), url.substr(0, 12)},
      {"one character left at the end", Encode(url.substr(0, 24)) + "Q", url.substr(0, 24)},
      {"line feeds", Encode(url).substr(0, 5) + "%0A%0D" + Encode(url).substr(5), url},
  };
  auto queue = service_->context().sessions.Queue(sid_);
  for (const Case& c : cases) {
    const size_t from = LogText().size();
    Reply r = Program("action?s=" + sid_ + "&url=" + c.encoded);
    EXPECT_EQ(200, r.status) << c.name;
    EXPECT_EQ("", r.body) << c.name;
    // The list is compared whole, so any entry about the fault would make the test fail.
    EXPECT_EQ((std::vector<std::string>{"392010", "295882,shop.example,", "[DownloadApi.url]url : " + c.kept,
                                        "589509 ," + c.kept, "839102"}),
              EntriesSince(from))
        << c.name;
    // The event is already queued when the request has been answered, so no wait is needed. Taking
    // it also empties the queue for the next case.
    auto e = queue->Take(std::chrono::milliseconds(0), nullptr);
    ASSERT_TRUE(e) << c.name;
    EXPECT_EQ(2, e->code) << c.name;
    EXPECT_EQ(c.kept, e->value) << c.name;
    EXPECT_EQ(0u, Queued()) << c.name;
  }
}

TEST_F(RelayTest, AnEventForAPollWhoseClientLeftGoesToTheNextPoll) {
  auto queue = service_->context().sessions.Queue(sid_);
  // Two polls of a page that then reloads: their sockets close while they wait.
  std::vector<std::unique_ptr<Raw>> gone;
  // Waits for one waiter more on each turn, so that both polls are held before either socket
  // closes.
  for (int i = 0; i < 2; ++i) {
    gone.push_back(std::make_unique<Raw>(service_->plainPort()));
    ASSERT_TRUE(gone.back()->Send("GET /inapi/lmd/1/event?s=" + sid_ + " HTTP/1.1\r\nHost: x\r\n" + kOrigin +
                                  "\r\n\r\n"));
    while (queue->Waiters() < static_cast<size_t>(i + 1)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (auto& g : gone) g->Close();
  EXPECT_EQ(200, Program("actionBack?s=" + sid_).status);
  EXPECT_EQ(200, Program("actionClose?s=" + sid_).status);
  // Both events reach the reloaded page, in order.
  EXPECT_EQ(R"({"code":3,"value":"","id":"","index":""})", Poll().body);
  // The order matters here: an event handed to a vanished poll has to go back ahead of the one
  // queued after it, or 4 would come before 3.
  EXPECT_EQ(R"({"code":4,"value":"","id":"","index":""})", Poll().body);
  // Seen gone while they waited, or when their event came.
  EXPECT_TRUE(Logged("ended: its client has gone") || Logged(" gone, event 3 put back"));
}

// Content must come back byte for byte, including none at all, and neither its file nor its
// download entry may remain afterwards.
TEST_F(RelayTest, DownloadRoundTripKeepsBytes) {
  std::string big(10u << 20, '\0');
  // The product alone would repeat every 256 bytes; mixing in the shifted index stretches that to
  // 128 KiB, so smaller blocks lost or swapped within that span show up.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 131) ^ (i >> 9));
  for (const std::string& content : {std::string(), big}) {
    auto download = StartDownload("https://shop.example/report.xml");
    std::string event = Poll().body;
    const std::string id = event.substr(event.find("\"id\":\"") + 6, 36);
    Reply posted = Downloaded(id, content);
    EXPECT_EQ(200, posted.status);
    EXPECT_EQ("", posted.body);
    Reply got = download.get();
    EXPECT_EQ(200, got.status);
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not 10 MiB of bytes.
    EXPECT_TRUE(got.body == content) << got.body.size() << " bytes instead of " << content.size();
    EXPECT_TRUE(Files(options_.bodyDir, "z").empty());
    EXPECT_EQ(0u, service_->context().downloads.Size());
  }
  EXPECT_TRUE(Logged("msg=\"5589013,"));
}

TEST_F(RelayTest, DownloadTimesOutAndLateBodyIsDropped) {
  // 30 s in the product; a short one here answers alike.
  EXPECT_EQ(std::chrono::milliseconds(30000), Options{}.downloadTimeout);
  // This must be long enough for StartDownload to see the download waiting and for the poll to
  // fetch its event. A download that expired before StartDownload looked would leave its loop
  // running.
  service_->context().options.downloadTimeout = std::chrono::milliseconds(3000);
  auto download = StartDownload("https://shop.example/slow");
  std::string event = Poll().body;
  const std::string id = event.substr(event.find("\"id\":\"") + 6, 36);
  Reply got = download.get();
  EXPECT_EQ(200, got.status);
  EXPECT_EQ("", got.body);
  EXPECT_TRUE(Logged("download timeout."));
  EXPECT_EQ(0u, Waiting());

  Downloaded(id, "too late");
  // The id is no longer waited for, so the late body must not leave a file that nobody would
  // collect.
  EXPECT_TRUE(Files(options_.bodyDir, "z").empty());
  EXPECT_TRUE(Logged("msg=\"592820," + id + ","));
}

// A failure to store is reported to both sides with the same status: to the page that posted and
// to the print program that waits.
TEST_F(RelayTest, ContentThatCannotBeStoredFailsTheDownloadAtOnce) {
  // Where the posted content would be kept, there is no room: a small body finds no folder, a large one
  // (past what is held in memory) finds the file size limit, as on a full disk.
  const fs::path moved = root_ / "bodies-moved";
  struct Case {
    std::string name;
    std::string content;
    long status;
    std::string answer;  // what the print program's download is told (a pattern)
    std::string logged;
  };
  const Case cases[] = {
      {"no folder", "small", 500,
       "the page's content could not be stored: the file could not be made: No such file or directory\n",
       "7310550 500 content of download "},
      {"full", std::string(3u << 20, 'c'), 507,
       "the page's content could not be stored: the file could not be written after [0-9]+ bytes: File too large\n",
       "7310550 507 content of download "},
  };
  for (const auto& c : cases) {
    auto download = StartDownload("https://shop.example/" + c.name);
    std::string event = Poll().body;
    const std::string id = event.substr(event.find("\"id\":\"") + 6, 36);
    // Both cases save and restore the limit and the signal handler, which belong to the whole
    // process and so to the tests after this one.
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // Exceeding the file size limit raises SIGXFSZ, which by default ends the process, and the
    // server runs inside this one. Ignored, the write fails instead with the error "File too
    // large".
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    if (c.status == 507) {
      rlimit small = before;
      // Only the soft limit is lowered, to 1 MiB against 3 MiB of content, because a hard limit
      // once lowered could not be raised again without privilege.
      small.rlim_cur = 1u << 20;
      ::setrlimit(RLIMIT_FSIZE, &small);
    } else {
      // Moved away rather than deleted, so that the folder can be put back once the post has been
      // answered.
      fs::rename(options_.bodyDir, moved);
    }
    Reply posted = Downloaded(id, c.content);
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, oldHandler);
    if (c.status != 507) fs::rename(moved, options_.bodyDir);
    EXPECT_EQ(c.status, posted.status) << c.name;
    // The waiting download is answered with the failure, not after its time-out with nothing.
    Reply got = download.get();
    EXPECT_EQ(c.status, got.status) << c.name;
    // A pattern, because the number of bytes written before the limit struck is not fixed.
    EXPECT_TRUE(std::regex_match(got.body, std::regex(c.answer))) << c.name << ": " << got.body;
    EXPECT_TRUE(Logged(c.logged)) << c.name;
    EXPECT_EQ(0u, Waiting()) << c.name;
  }
  EXPECT_FALSE(Logged("download timeout."));
  // No file was there to open or remove.
  EXPECT_FALSE(Logged("open : "));
  EXPECT_FALSE(Logged("remove : "));
  EXPECT_TRUE(Files(options_.bodyDir, "z").empty());
}

TEST_F(RelayTest, AStoredContentThatCannotBeOpenedFailsTheDownload) {
  // The page's content was stored, but its file is gone when the download opens it.
  auto download = StartDownload("https://shop.example/gone.png");
  std::string event = Poll().body;
  const std::string id = event.substr(event.find("\"id\":\"") + 6, 36);
  const fs::path gone = options_.bodyDir / "zgone";
  // Records the file name directly, without a post, so the download is told of stored content
  // although no such file was ever made.
  ASSERT_TRUE(service_->context().downloads.SetFilename(id, gone.string(), sid_));
  Reply got = download.get();
  EXPECT_EQ(500, got.status);
  EXPECT_EQ("the page's content could not be read: No such file or directory\n", got.body);
  EXPECT_TRUE(Logged("msg=\"1903912 open " + gone.string() + ": No such file or directory " + gone.string() + "\""));
  EXPECT_EQ(0u, Waiting());
  // The failed read must still take the download out of the store.
  EXPECT_EQ(0u, service_->context().downloads.Size());
  EXPECT_TRUE(Files(options_.bodyDir, "z").empty());
}

// With the queue at capacity, each of the three actions waits the 100 ms of putTimeout and then
// fails with 503, so the program learns that its event was lost.
TEST_F(RelayTest, AnEventDroppedBecauseTheQueueStayedFullIsAnError) {
  service_->context().options.putTimeout = std::chrono::milliseconds(100);
  auto queue = service_->context().sessions.Queue(sid_);
  // Filled directly, with no poll to take anything out, so the queue is still full when the
  // requests arrive.
  for (size_t i = 0; i < EventQueue::kCapacity; ++i) ASSERT_TRUE(queue->Put(Event{3, "", "", ""}, {}));
  for (const std::string& action : {"action?url=" + Encode("https://shop.example/next"), std::string("actionBack"),
                                   std::string("actionClose")}) {
    // The session goes last, joined by "?" or "&": actionBack becomes actionBack?s=..., while the
    // action with a URL gets &s=...
    Reply r = Program(action + (action.find('?') == std::string::npos ? "?" : "&") + "s=" + sid_);
    EXPECT_EQ(503, r.status) << action;
    EXPECT_EQ("the page's event queue stayed full for 100 ms: the event was dropped\n", r.body) << action;
  }
  EXPECT_TRUE(Logged("7310512 event 2 dropped"));
  // Nothing was queued past the bound; the page still gets the events that were there.
  EXPECT_EQ(EventQueue::kCapacity, Queued());
  EXPECT_EQ(R"({"code":3,"value":"","id":"","index":""})", Poll().body);
}

// The time spent on unanswered downloads is charged to the job's token, not to the session.
TEST_F(RelayTest, AJobsUnansweredDownloadsWaitABoundedTimeTogether) {
  auto& o = service_->context().options;
  o.downloadTimeout = std::chrono::milliseconds(200);
  o.jobDownloadWait = std::chrono::milliseconds(300);
  // The page never answers: the first download waits its whole time-out, the second what is left of the
  // job's allowance, the third is not offered to the page at all.
  for (int i = 0; i < 3; ++i) {
    // With 200 ms for a download and 300 ms for the job, the first uses 200, the second the
    // remaining 100, and the third finds nothing left. The program gets the same empty 200 each
    // time.
    Reply r = Program("download?s=" + sid_ + "&url=" + Encode("https://shop.example/" + std::to_string(i) + ".png"));
    EXPECT_EQ(200, r.status) << i;
    EXPECT_EQ("", r.body) << i;
  }
  // Two events for three requests: the expired downloads no longer wait, but their events stay
  // until a poll takes them.
  EXPECT_EQ(2u, Queued());
  EXPECT_EQ(0u, Waiting());
  EXPECT_TRUE(Logged("7310528 download not offered: the page of session " + sid_));
  // An answered download costs the allowance nothing; another job has its own.
  std::string other = service_->context().secrets->Issue(sid_);
  auto answered = std::async(std::launch::async, [&] {
    return Program("download?s=" + sid_ + "&url=" + Encode("https://shop.example/ok.png"), other);
  });
  while (Waiting() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The id is read from the waiting list, because a poll would first return the stale events of
  // the expired downloads.
  const std::string id = service_->context().sessions.Queue(sid_)->ListWaiting().front()->id;
  EXPECT_EQ(200, Downloaded(id, "png bytes").status);
  EXPECT_EQ("png bytes", answered.get().body);
  EXPECT_EQ(o.jobDownloadWait, service_->context().downloads.WaitLeft(other, o.jobDownloadWait));
  // A page that answers each download late, past the grace, spends the allowance as well.
  o.downloadGrace = std::chrono::milliseconds(20);
  auto late = std::async(std::launch::async, [&] {
    return Program("download?s=" + sid_ + "&url=" + Encode("https://shop.example/late.png"), other);
  });
  while (Waiting() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const std::string lateId = service_->context().sessions.Queue(sid_)->ListWaiting().front()->id;
  // The pause has to lie between the grace of 20 ms and the time-out of 200 ms, so that the answer
  // is late but still accepted.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(200, Downloaded(lateId, "late bytes").status);
  EXPECT_EQ("late bytes", late.get().body);
  // At least 100 ms must have been charged, so at most 200 of the 300 remain. The margin allows
  // for timing and for the grace.
  EXPECT_LE(service_->context().downloads.WaitLeft(other, o.jobDownloadWait), o.jobDownloadWait - std::chrono::milliseconds(100));
}

// A second allowance, jobDownloadTime, counts the time of answered downloads too, even those
// within the grace that cost nothing of jobDownloadWait.
TEST_F(RelayTest, AJobsDownloadsTakeABoundedTimeTogetherHoweverThePageAnswers) {
  auto& o = service_->context().options;
  // Every answer comes well within the grace, each after 300 ms; the job's downloads may take 1 s in all.
  o.downloadGrace = std::chrono::seconds(10);
  o.jobDownloadTime = std::chrono::milliseconds(1000);
  int answered = 0, offered = 0;
  for (int i = 0; i < 8; ++i) {
    auto download = std::async(std::launch::async, [&, i] {
      return Program("download?s=" + sid_ + "&url=" + Encode("https://shop.example/" + std::to_string(i) + ".png"));
    });
    // Ends on either outcome: the download waits for the page, or its request has already been
    // answered. Looking at Waiting alone would hang on the one that is never offered.
    while (Waiting() == 0 && download.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
    }
    if (Waiting() == 0) {
      // Not offered to the page at all: answered at once, with nothing.
      Reply r = download.get();
      EXPECT_EQ(200, r.status);
      EXPECT_EQ("", r.body);
      break;
    }
    ++offered;
    const std::string id = service_->context().sessions.Queue(sid_)->ListWaiting().front()->id;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The post gets 200 even if the download has run out of time meanwhile, so success is judged
    // below by what the program received.
    EXPECT_EQ(200, Downloaded(id, "bytes").status);
    if (download.get().body == "bytes") ++answered;
  }
  // Three answers of 300 ms use at least 900 of the 1000 ms. A fourth download can still be
  // offered, but has at most 100 ms left and expires before its answer. These are upper bounds,
  // since a slow machine fits in fewer.
  EXPECT_LE(answered, 3);
  EXPECT_LE(offered, 4);
  EXPECT_TRUE(Logged("7310528 download not offered: the downloads of the job of session " + sid_ +
                     " have taken 1000 ms together"));
  EXPECT_EQ(0, service_->context().downloads.TimeLeft(token_, o.jobDownloadTime).count());
  EXPECT_TRUE(Files(options_.bodyDir, "z").empty());
  EXPECT_EQ(0u, Waiting());
  // Another job has its own.
  std::string other = service_->context().secrets->Issue(sid_);
  EXPECT_EQ(o.jobDownloadTime, service_->context().downloads.TimeLeft(other, o.jobDownloadTime));
}

// A token issued for the empty session id passes the check, but there is no page to ask, so the
// program gets an empty 200 without waiting.
TEST_F(RelayTest, DownloadWithoutSessionAnswersAtOnce) {
  std::string noSession = service_->context().secrets->Issue("");
  Reply r = Program("download?url=" + Encode("https://x.example/"), noSession);
  EXPECT_EQ(200, r.status);
  EXPECT_EQ("", r.body);
  EXPECT_TRUE(Logged("msg=938482 "));
  // No file to open, and none to remove.
  EXPECT_TRUE(Logged("msg=\"1903912 open : No such file or directory \""));
  EXPECT_TRUE(Logged("msg=\"5828938 remove : No such file or directory\""));
  // No event is queued for the empty session id either.
  Program("actionBack", noSession);
  EXPECT_EQ(0u, service_->context().sessions.Queue("")->Size());
}

// A page calling the program's actions gets an empty 200 and no effect; only the log tells that it
// was turned away.
TEST_F(RelayTest, WrongCallerIsRefusedWithItsTag) {
  struct Case {
    std::string action;
    std::string tag;
  };
  const Case cases[] = {
      {"action?url=" + Encode("https://a/"), "msg=783929 "},
      {"download?url=" + Encode("https://a/"), "msg=458292 "},
      {"actionBack", "msg=35552 "},
      {"actionClose", "msg=11958 "},
  };
  // The page's own session, and one the server never issued (which gets no queue).
  const std::string unknown = "0b8f6c1e-5d7a-4c3e-9f2a-6e1d4b7c8a90";
  // Counts occurrences, because the same tag is expected once more for the second session, where a
  // plain search would already find the first. The tags end in a blank, so a longer number does
  // not match.
  auto count = [this](const std::string& tag) {
    const std::string log = LogText();
    size_t n = 0;
    for (size_t at = log.find(tag); at != std::string::npos; at = log.find(tag, at + 1)) ++n;
    return n;
  };
  for (const std::string& session : {sid_, unknown}) {
    for (const auto& c : cases) {
      const size_t before = count(c.tag);
      std::string sep = c.action.find('?') == std::string::npos ? "?" : "&";
      Reply r = Get(Url("/inapi/lmd/1/" + c.action + sep + "s=" + session), {kOrigin});
      EXPECT_EQ(200, r.status) << c.action << " " << session;
      EXPECT_EQ("", r.body) << c.action << " " << session;
      EXPECT_EQ(before + 1, count(c.tag)) << c.action << " " << session;
    }
  }
  EXPECT_EQ(0u, Queued());
  EXPECT_EQ(nullptr, service_->context().sessions.Queue(unknown));

  // "downloaded" of the print program is ignored.
  Reply r = Program("downloaded?s=" + sid_ + "&e=x");
  // The caller is the print program with a valid token, so the request is answered normally and no
  // file is kept.
  EXPECT_EQ(200, r.status);
  EXPECT_EQ("application/json", r.Header("content-type"));
  EXPECT_TRUE(Files(options_.bodyDir, "z").empty());

  Call preflight;
  preflight.method = "OPTIONS";
  preflight.url = Url("/inapi/lmd/1/download?s=" + sid_);
  preflight.headers = {kOrigin};
  r = Do(preflight);
  EXPECT_EQ(200, r.status);
  EXPECT_EQ("", r.body);
  EXPECT_EQ("Origin, X-Requested-With, Content-Type, Accept", r.Header("access-control-allow-headers"));
}

// A page request is tied to the origin its session was created for, and a refused one must leave
// the session's events and downloads as they were.
TEST_F(RelayTest, PageRequestsMustComeFromTheSessionOrigin) {
  const std::string other = "Origin: https://evil.example";
  Reply r = Get(Url("/inapi/lmd/1/event?s=" + sid_), {other});
  EXPECT_EQ(403, r.status);
  EXPECT_EQ("page session " + sid_ + " belongs to another origin than https://evil.example\n", r.body);
  EXPECT_EQ(403, Downloaded("x", "data", other).status);
  EXPECT_TRUE(Logged("is not the origin of session"));
  EXPECT_TRUE(Files(options_.bodyDir, "z").empty());

  // A body for a download of another session is not kept.
  auto download = StartDownload("https://shop.example/a");
  std::string event = Poll().body;
  const std::string id = event.substr(event.find("\"id\":\"") + 6, 36);
  // The download id is right but the session is not, so the id alone must not let the body in.
  Post(Url("/inapi/lmd/1/downloaded?s=fresh-other&e=" + id), "x", {"Origin: https://evil.example"});
  EXPECT_TRUE(Files(options_.bodyDir, "z").empty());
  Downloaded(id, "right");
  // The refused post has not used up the download: the proper page can still answer it.
  EXPECT_EQ("right", download.get().body);

  // Scheme, host and port are compared: the http: twin of the page is another origin.
  Program("actionBack?s=" + sid_);
  EXPECT_EQ(403, Get(Url("/inapi/lmd/1/event?s=" + sid_), {"Origin: http://shop.example"}).status);
  // Port 443 is the default for https, so naming it gives the same origin. The event queued before
  // the refused poll is still there to be taken.
  EXPECT_EQ(R"({"code":3,"value":"","id":"","index":""})",
            Get(Url("/inapi/lmd/1/event?s=" + sid_), {"Origin: https://shop.example:443"}).body);

  // An id the store does not hold is refused, and nothing is made for it.
  const std::string fresh = NewUuid();
  EXPECT_EQ(403, Get(Url("/inapi/lmd/1/event?s=" + fresh), {"Origin: https://new.example"}).status);
  EXPECT_FALSE(service_->context().sessions.Get(fresh));
  EXPECT_EQ(nullptr, service_->context().sessions.FindQueue(fresh));
  EXPECT_TRUE(Logged("was not issued here"));
}

// Each refusal is a 403 in plain text whose body names the reason, with the CORS header so that a
// page's script can read it.
TEST_F(RelayTest, EveryRefusalSaysWhy) {
  // Has the form of a real id but was never issued here, so the refusal comes from the lookup and
  // not from the shape of the id.
  const std::string notIssued = "0b0e4c5a-8f3e-4c1d-9a2b-3c4d5e6f7a8b";
  const std::string noToken = "no Origin header and no job token: a page sends its Origin, the print program its "
                              "job token\n";
  const std::string wrongToken = "the job token is not valid for page session " + sid_ + "\n";
  const std::string foreign = "page session " + sid_ + " belongs to another origin than https://evil.example\n";
  struct Case {
    std::string name;
    std::string method, pathAndQuery;
    std::vector<std::string> headers;
    std::string body;
  };
  const std::string url = "&url=" + Encode("https://shop.example/a");
  // The expected texts fall into four kinds: no credentials, a wrong token, a foreign origin and
  // an unknown session. A request with neither header gets the same text whether it is a page's
  // action or the program's.
  const Case cases[] = {
      {"poll from another origin", "GET", "event?s=" + sid_, {"Origin: https://evil.example"}, foreign},
      {"poll without an Origin", "GET", "event?s=" + sid_, {}, noToken},
      {"poll of a session not issued here", "GET", "event?s=" + notIssued, {kOrigin},
       "the page session was not issued by this server (it may have been restarted since): load the page again\n"},
      {"action without the job secret", "GET", "action?s=" + sid_ + url, {}, noToken},
      {"action with a wrong job secret", "GET", "action?s=" + sid_ + url, {"X-Lmd-Job-Token: wrong"}, wrongToken},
      {"download without the job secret", "GET", "download?s=" + sid_ + url, {}, noToken},
      {"download with a wrong job secret", "GET", "download?s=" + sid_ + url, {"X-Lmd-Job-Token: " + std::string(64, 'f')},
       wrongToken},
      {"downloaded from another origin", "POST", "downloaded?s=" + sid_ + "&e=x", {"Origin: https://evil.example"},
       foreign},
      {"downloaded without an Origin", "POST", "downloaded?s=" + sid_ + "&e=x", {}, noToken},
  };
  for (const auto& c : cases) {
    Call call;
    call.method = c.method;
    call.url = Url("/inapi/lmd/1/" + c.pathAndQuery);
    call.headers = c.headers;
    // Only the POST cases send the content; for a GET the body set below stays unused.
    call.hasBody = c.method == "POST";
    call.body = "content";
    Reply r = Do(call);
    EXPECT_EQ(403, r.status) << c.name;
    EXPECT_EQ(c.body, r.body) << c.name;
    EXPECT_EQ("text/plain; charset=utf-8", r.Header("content-type")) << c.name;
    EXPECT_EQ("*", r.Header("access-control-allow-origin")) << c.name;
  }
  EXPECT_EQ(0u, Queued());
  EXPECT_TRUE(Files(options_.bodyDir, "z").empty());
}

// A second credential, kept in a file in the temporary folder, is accepted in the same header as a
// job token and is not tied to one job.
TEST_F(RelayTest, AProgramWithoutAJobSecretSendsTheServerSecret) {
  const std::string secret = ReadAll(options_.tempDir / "server-secret");
  ASSERT_EQ(64u, secret.size());
  struct stat st {};
  ASSERT_EQ(0, ::stat((options_.tempDir / "server-secret").c_str(), &st));
  // Mode 0600 lets the owner alone read and write the file, so other accounts on the machine
  // cannot pick up the secret.
  EXPECT_EQ(0600u, st.st_mode & 0777);
  EXPECT_EQ(200, Program("actionBack?s=" + sid_, secret).status);
  EXPECT_EQ(R"({"code":3,"value":"","id":"","index":""})", Poll().body);
  EXPECT_TRUE(Logged("admitted with the server secret"));
  EXPECT_EQ(403, Program("actionBack?s=" + sid_, std::string(64, '0')).status);
  // It lasts across a restart of the server.
  service_->Stop();
  // The first run must have ended before Start begins another on the same folders.
  runner_.join();
  Start();
  EXPECT_EQ(secret, ReadAll(options_.tempDir / "server-secret"));
}

TEST_F(RelayTest, ProgramRequestsNeedTheJobSecretOfTheirSession) {
  // A genuine token, but for another session: being issued by this server is not enough, it must
  // match the session in the request.
  std::string otherSecret = service_->context().secrets->Issue(service_->context().sessions.Create("https://b.example").sessionId);
  struct Case {
    std::string header;
    long status;
  };
  const Case cases[] = {
      {"", 403},
      {"X-Lmd-Job-Token: wrong", 403},
      {"X-Lmd-Job-Token: " + otherSecret, 403},
      {"X-Lmd-Job-Token: " + token_, 200},
  };
  for (const std::string action : {"actionBack", "event"}) {
    for (const auto& c : cases) {
      std::vector<std::string> headers;
      if (!c.header.empty()) headers.push_back(c.header);
      // Queues an event first, so the one poll that is admitted returns at once instead of being
      // held for the full poll time-out.
      if (action == "event" && c.status == 200) Program("actionClose?s=" + sid_);
      Reply r = Get(Url("/inapi/lmd/1/" + action + "?s=" + sid_), headers);
      EXPECT_EQ(c.status, r.status) << action << " " << c.header;
      if (c.status == 403) {
        EXPECT_NE("", r.body) << action << " " << c.header;
      }
    }
  }
  EXPECT_TRUE(Logged("refused: no valid job token"));
  // A token that worked a moment ago is refused as soon as it is revoked, although its session
  // still exists.
  service_->context().secrets->Revoke(token_);
  EXPECT_EQ(403, Program("actionBack?s=" + sid_).status);
}

}  // namespace
}  // namespace lm3::test
