#include <algorithm>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <future>
#include <optional>
#include <regex>

#include "server/jobs.h"
#include "server/tests/harness.h"

namespace lm3::test {
namespace {

const std::string kOrigin = "Origin: https://shop.example";
// What a refusal for want of print programs says holds them.
const std::string kHold =
    " (each runs until its job has printed, or until the user has closed its preview or print dialog)";

class PrintTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    record_ = root_ / "record.txt";
    ::setenv("LMD_STUB_RECORD", record_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("LMD_STUB_RECORD");
    ServerTest::TearDown();
  }

  // The starts recorded by the stub program: arguments, then "token=...".
  std::vector<std::vector<std::string>> Records(size_t want) {
    for (int i = 0; i < 500; ++i) {
      auto recs = Parse();
      if (recs.size() >= want) return recs;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Parse();
  }
  std::vector<std::vector<std::string>> Parse() {
    std::vector<std::vector<std::string>> recs(1);
    std::istringstream in(ReadAll(record_));
    for (std::string line; std::getline(in, line);) {
      if (line == "--") recs.emplace_back();
      else recs.back().push_back(line);
    }
    recs.pop_back();
    return recs;
  }
  // The page session of kOrigin, issued on first use.
  const std::string& Sid() {
    if (sid_.empty()) sid_ = service_->context().sessions.Create("https://shop.example").sessionId;
    return sid_;
  }
  Reply Print(const std::string& data, std::vector<std::pair<std::string, std::string>> fields,
              std::vector<std::string> headers = {kOrigin}, std::optional<std::string> query = std::nullopt) {
    return PostForm(Url("/api/lmd/1/print" + query.value_or("?s=" + Sid())), Upload{&data, std::move(fields)},
                    std::move(headers));
  }

  fs::path record_;
  std::string sid_;
};

std::vector<std::string> Tokens() {
  std::vector<std::string> out;
  for (int delta : {-600, 0, 600}) {
    std::time_t t = std::time(nullptr) + delta;
    std::tm tm{};
    localtime_r(&t, &tm);
    out.push_back(KeyToHash(CreateKey(tm, "lm3s", "prt")));
  }
  return out;
}

TEST_F(PrintTest, StartsTheProgramWithItsArguments) {
  Start();
  Reply r = Print("<lmd/>", {{"base", "/shop/docs/index.html"}, {"link", "jobs/7/"}, {"printerName", "Office 1"}},
                  {kOrigin, "Accept-Language: ja-JP,ja;q=0.9,en;q=0.8"});
  EXPECT_EQ(200, r.status);
  EXPECT_EQ("{\"session_id\":\"" + Sid() + "\"}", r.body);
  r = Print("<lmd/>", {{"base", "nobase"}}, {kOrigin, "Accept-Language: en-US,ja"});
  EXPECT_EQ("{\"session_id\":\"" + Sid() + "\"}", r.body);

  auto recs = Records(2);
  ASSERT_EQ(2u, recs.size());
  // Under load the second program may write its record first: order them by the job's argument count.
  std::sort(recs.begin(), recs.end(), [](const auto& x, const auto& y) { return x.size() > y.size(); });
  // Program file, 15 or 13 arguments, then the token line.
  ASSERT_EQ(17u, recs[0].size());
  ASSERT_EQ(15u, recs[1].size());
  const auto& a = recs[0];
  EXPECT_TRUE(std::regex_match(a[1], std::regex(options_.uploadDir.string() + "/zz[A-Za-z0-9]{6}"))) << a[1];
  const std::vector<std::string> rest(a.begin() + 2, a.end() - 1);
  const std::vector<std::string> want = {"-k", "lmsv", "-kk", a[5], "-s", Sid(), "-bu",
                                         "https://shop.example/shop/docs/jobs/7/", "-ln", "ja", "-pn", "Office 1",
                                         "-v", "3.0304"};
  EXPECT_EQ(want, rest);
  auto tokens = Tokens();
  EXPECT_NE(tokens.end(), std::find(tokens.begin(), tokens.end(), a[5])) << a[5];
  EXPECT_EQ(a[5], recs[1][5]) << "one token within ten minutes";

  const std::vector<std::string> want13 = {"-k", "lmsv", "-kk", a[5], "-s", Sid(), "-bu",
                                           "https://shop.example", "-ln", "en", "-v", "3.0304"};
  EXPECT_EQ(want13, std::vector<std::string>(recs[1].begin() + 2, recs[1].end() - 1));

  // The job secret travels in the environment only, and ends with its program.
  for (const auto& rec : recs) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(rec.back(), m, std::regex("token=([0-9a-f]{64})"))) << rec.back();
    for (size_t i = 0; i + 1 < rec.size(); ++i) EXPECT_EQ(std::string::npos, rec[i].find(m[1].str()));
    bool revoked = false;
    for (int i = 0; i < 500 && !revoked; ++i) {
      revoked = !service_->context().secrets->Valid(m[1].str(), Sid());
      if (!revoked) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(revoked);
  }
  // The program is told the plain port the server listens on.
  const std::string port = "LMD_HTTP_PORT=" + std::to_string(service_->plainPort()) + "\n";
  EXPECT_EQ(port + port, ReadAll(record_.string() + ".env"));
  // The server ignores the file size signal; its programs get the default handling back.
  EXPECT_EQ("SIGXFSZ=default\nSIGXFSZ=default\n", ReadAll(record_.string() + ".signals"));
  EXPECT_TRUE(Logged("msg=\"start print\" "));
  EXPECT_TRUE(Logged("level=info file=\"" + a[1] + "\" \n"));
  EXPECT_TRUE(Logged("msg=485920 "));
}

TEST_F(PrintTest, UploadBytesAreKept) {
  const fs::path keep = root_ / "keep";
  fs::create_directories(keep);
  ::setenv("LMD_STUB_KEEP", keep.c_str(), 1);
  Start();
  std::string big(40u << 20, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7919) >> 3);
  const std::string sizes[] = {std::string(), std::string(1024, 'k'), big};
  for (size_t n = 0; n < 3; ++n) {
    EXPECT_EQ(200, Print(sizes[n], {}).status);
    auto recs = Records(n + 1);
    ASSERT_EQ(n + 1, recs.size());
    // What the program found: the whole upload, readable by this user only.
    const fs::path copy = keep / (fs::path(recs[n][1]).filename().string() + ".600");
    ASSERT_TRUE(fs::exists(copy)) << copy;
    EXPECT_TRUE(ReadAll(copy) == sizes[n]) << "upload of " << sizes[n].size() << " bytes";
  }
  ::unsetenv("LMD_STUB_KEEP");
  // Each upload goes once its program has ended.
  for (int i = 0; i < 500 && !Files(options_.uploadDir).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(Files(options_.uploadDir).empty());
  EXPECT_TRUE(Files(options_.uploadMarkDir).empty());
}

TEST_F(PrintTest, PrintProgramsRunningAtOnceAreBounded) {
  options_.maxPrintPrograms = 1;
  const fs::path release = root_ / "release";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  Start();
  EXPECT_EQ(200, Print("<lmd/>", {}).status);
  Reply r = Print("<lmd/>", {});
  ::unsetenv("LMD_STUB_HOLD");
  EXPECT_EQ(429, r.status);
  EXPECT_EQ("too many print programs are running: 1, the most the server runs at once" + kHold + "; try again in 5 s\n",
            r.body);
  EXPECT_EQ("5", r.Header("retry-after"));
  EXPECT_TRUE(Logged("print refused: 1 print programs are running, at most 1"));
  EXPECT_EQ(1u, Records(1).size());
  WriteAll(release, "");
  for (int i = 0; i < 500 && *service_->context().printPrograms > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(200, Print("<lmd/>", {}).status);
  EXPECT_EQ(2u, Records(2).size());
  for (int i = 0; i < 500 && !Files(options_.uploadDir).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(Files(options_.uploadDir).empty());
}

TEST_F(PrintTest, OneSiteTakesAtMostHalfOfThePrintPrograms) {
  options_.maxPrintPrograms = 4;
  const fs::path release = root_ / "release";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  Start();
  auto print = [&](const std::string& origin) { return Print("<lmd/>", {}, {"Origin: " + origin}, ""); };
  EXPECT_EQ(200, print("https://a.example").status);
  EXPECT_EQ(200, print("https://A.example:443").status);
  const std::string full = "too many print programs are running for a.example: 2, the most one site may have at once" +
                           kHold + "; try again when one has ended\n";
  Reply own = print("https://a.example");
  EXPECT_EQ(429, own.status);
  EXPECT_EQ(full, own.body);
  // The same domain over the other scheme is the same site: a page over one frames or opens its twin.
  Reply twin = print("http://a.example");
  EXPECT_EQ(429, twin.status);
  EXPECT_EQ(full, twin.body);
  EXPECT_EQ(200, print("https://b.example").status);
  EXPECT_EQ(200, print("http://c.example").status);
  Reply all = print("https://d.example");
  ::unsetenv("LMD_STUB_HOLD");
  EXPECT_EQ(429, all.status);
  EXPECT_EQ("too many print programs are running: 4, the most the server runs at once" + kHold +
                "; the next free one is kept for d.example: try again in 5 s\n",
            all.body);
  EXPECT_TRUE(Logged("print refused: 2 print programs are running for a.example, at most 2"));
  WriteAll(release, "");
  for (int i = 0; i < 500 && *service_->context().printPrograms > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // A site's share comes back when its programs end.
  EXPECT_EQ(200, print("https://d.example").status);
  EXPECT_EQ(200, print("http://a.example").status);
  EXPECT_EQ(6u, Records(6).size());
  EXPECT_EQ(1, SiteShare(1));
  EXPECT_EQ(1, SiteShare(3));
  EXPECT_EQ(4, SiteShare(8));
}

TEST_F(PrintTest, AFreedSlotGoesToTheSiteThatWaitedHoldingFewer) {
  options_.maxPrintPrograms = 4;
  options_.printRetryAfter = std::chrono::seconds(1);
  const fs::path first = root_ / "first", rest = root_ / "rest";
  Start();
  auto print = [&](const std::string& origin, const fs::path& hold) {
    ::setenv("LMD_STUB_HOLD", hold.c_str(), 1);
    Reply r = Print("<lmd/>", {}, {"Origin: " + origin}, "");
    ::unsetenv("LMD_STUB_HOLD");
    return r;
  };
  // Two sites take every slot, each over both schemes.
  EXPECT_EQ(200, print("https://a.evil.example", first).status);
  EXPECT_EQ(200, print("http://a.evil.example", rest).status);
  EXPECT_EQ(200, print("https://b.hostile.example", rest).status);
  EXPECT_EQ(200, print("http://b.hostile.example", rest).status);
  // A third site is told when to come back, and the next free slot is kept for it.
  Reply refused = print("https://shop.example", rest);
  EXPECT_EQ(429, refused.status);
  EXPECT_EQ("1", refused.Header("retry-after"));
  EXPECT_EQ("too many print programs are running: 4, the most the server runs at once" + kHold +
                "; the next free one is kept for shop.example: try again in 1 s\n",
            refused.body);
  WriteAll(first, "");
  for (int i = 0; i < 500 && *service_->context().printPrograms > 3; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(3, service_->context().printPrograms->load());
  // The site that held more takes it not back, whichever scheme it asks over.
  for (const char* origin : {"https://evil.example", "http://a.evil.example"}) {
    Reply kept = print(origin, rest);
    EXPECT_EQ(429, kept.status) << origin;
    EXPECT_EQ("the free print program slot is kept for a site that asked for one before evil.example; "
              "try again in 1 s\n",
              kept.body);
    EXPECT_EQ("1", kept.Header("retry-after"));
  }
  EXPECT_EQ(200, print("https://shop.example", rest).status);
  EXPECT_EQ(5u, Records(5).size());
  EXPECT_TRUE(Logged("print refused: the free slot is kept for shop.example, which asked first; evil.example runs 1"));
  WriteAll(rest, "");
}

// Sites refused for want of a free slot are served in the order they asked; asking again keeps a site's place,
// and a site that was never refused waits behind them.
TEST_F(PrintTest, FreedSlotsGoToTheClaimsInTheOrderTheyWereMade) {
  options_.maxPrintPrograms = 2;
  options_.printRetryAfter = std::chrono::seconds(1);
  Start();
  auto print = [&](const std::string& site, const std::string& hold) {
    ::setenv("LMD_STUB_HOLD", (root_ / hold).c_str(), 1);
    Reply r = Print("<lmd/>", {}, {"Origin: https://" + site}, "");
    ::unsetenv("LMD_STUB_HOLD");
    return r;
  };
  auto end = [&](const std::string& hold, int left) {
    WriteAll(root_ / hold, "");
    for (int i = 0; i < 500 && *service_->context().printPrograms > left; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(left, service_->context().printPrograms->load());
  };
  const std::string kept = "the free print program slot is kept for a site that asked for one before ";
  struct Step {
    std::string site;
    long status;
    std::string body;  // empty: not looked at
  };
  auto run = [&](const std::vector<Step>& steps) {
    for (const auto& s : steps) {
      Reply r = print(s.site, s.site);
      EXPECT_EQ(s.status, r.status) << s.site << ": " << r.body;
      if (!s.body.empty()) {
        EXPECT_EQ(s.body, r.body) << s.site;
      }
    }
  };
  run({{"a.example", 200, ""},
       {"b.example", 200, ""},
       {"shop.example", 429,
        "too many print programs are running: 2, the most the server runs at once" + kHold +
            "; the next free one is kept for shop.example: try again in 1 s\n"},
       {"c.example", 429,
        "too many print programs are running: 2, the most the server runs at once" + kHold +
            "; a free one is kept for c.example in its turn, after 1 claimed before: try again in 1 s\n"},
       {"shop.example", 429, ""}});
  end("b.example", 1);
  // c.example asked after shop.example (which asked again since, keeping its place); d.example never asked.
  run({{"d.example", 429, kept + "d.example; try again in 1 s\n"},
       {"c.example", 429, kept + "c.example; try again in 1 s\n"},
       {"shop.example", 200, ""}});
  end("a.example", 1);
  run({{"d.example", 429, ""}, {"c.example", 200, ""}});
  end("shop.example", 1);
  run({{"b.example", 429, ""}, {"d.example", 200, ""}});
  EXPECT_TRUE(Logged("print refused: the free slot is kept for shop.example, which asked first; c.example runs 0"));
  WriteAll(root_ / "c.example", "");
  WriteAll(root_ / "d.example", "");
  std::lock_guard lock(service_->context().printJobs->mutex);
  ASSERT_EQ(1u, service_->context().printJobs->claims.size());
  EXPECT_EQ("b.example", service_->context().printJobs->claims.front().site);
}

// A print program whose document could not be read says so with its job secret: while it waits for the user
// it holds no print slot but one of a bounded number of places, for a bounded time. A site that holds half of
// the places gets its next document refused, naming its waiting programs; other sites print at once, and past
// the bound the oldest program of the site that holds the most places is ended.
TEST_F(PrintTest, AJobThatFailedTakesNoPrintSlot) {
  options_.maxPrintPrograms = 4;
  options_.maxFailedPrograms = 4;
  Start();
  auto& ctx = service_->context();
  auto& jobs = *ctx.printJobs;
  std::vector<std::string> tokens, sessions;
  // Each program waits for a file of its own: the name of its job.
  auto print = [&](const std::string& site, const std::string& job, std::string* body = nullptr) {
    ::setenv("LMD_STUB_HOLD", (root_ / job).c_str(), 1);
    Reply r = Print("<lmd>", {}, {"Origin: https://" + site}, site == "shop.example" ? std::nullopt : std::optional(""));
    ::unsetenv("LMD_STUB_HOLD");
    if (r.status == 200) {
      auto recs = Records(tokens.size() + 1);
      tokens.push_back(recs.back().back().substr(std::string("token=").size()));
      sessions.push_back(recs.back()[7]);
    }
    if (body) *body = r.body;
    return r.status;
  };
  auto failed = [&](size_t job, std::vector<std::string> headers = {}) {
    if (headers.empty()) headers = {"X-Lmd-Job-Token: " + tokens[job]};
    return Get(Url("/inapi/lmd/1/jobFailed?s=" + sessions[job] + "&reason=dW5yZWFkYWJsZQ"), headers).status;
  };
  struct Held {
    int slots, aside;
    std::map<std::string, int> bySite;
  };
  auto held = [&] {
    std::lock_guard lock(jobs.mutex);
    return Held{ctx.printPrograms->load(), jobs.aside, {jobs.asideBySite.begin(), jobs.asideBySite.end()}};
  };
  auto jobCount = [&](size_t want) {
    for (int i = 0; i < 500; ++i) {
      {
        std::lock_guard lock(jobs.mutex);
        if (jobs.jobs.size() == want) return want;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard lock(jobs.mutex);
    return jobs.jobs.size();
  };
  EXPECT_EQ(200, print("shop.example", "0"));
  // Neither a page nor a wrong secret speaks for the job.
  EXPECT_EQ(200, failed(0, {kOrigin, "X-Lmd-Job-Token: " + tokens[0]}));
  EXPECT_EQ(403, failed(0, {"X-Lmd-Job-Token: x" + tokens[0]}));
  EXPECT_EQ(1, held().slots);
  EXPECT_EQ(200, failed(0));
  EXPECT_TRUE(Logged("failed: unreadable; it waits for the user without a print slot"));
  // Told twice, it takes one place.
  EXPECT_EQ(200, failed(0));
  EXPECT_EQ(0, held().slots);
  EXPECT_EQ(1, held().aside);
  // Two sites' broken documents: each site's own are refused once it holds half of the places.
  size_t job = 1;
  for (const std::string site : {"evil-a.example", "evil-b.example"}) {
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(200, print(site, std::to_string(job)));
      EXPECT_EQ(200, failed(job++));
    }
    std::string body;
    EXPECT_EQ(429, print(site, "x", &body)) << site;
    EXPECT_EQ("2 print programs of " + site + " could not read their document and wait for the user to close "
              "their error box, as many as one site may have; try again when one has been closed (the server ends "
              "the oldest within 300 s)\n",
              body);
  }
  // Past the bound (five for four places) the longest waiting of the sites that hold the most went: evil-a's first.
  Held now = held();
  EXPECT_EQ(0, now.slots) << "no failed program holds a print slot";
  EXPECT_EQ(4, now.aside);
  EXPECT_EQ((std::map<std::string, int>{{"evil-a.example", 1}, {"evil-b.example", 2}, {"shop.example", 1}}),
            now.bySite);
  EXPECT_TRUE(Logged("ended the print program of session " + sessions[1] + " of evil-a.example, whose document "
                     "could not be read: the places of such programs were taken, and its site held the most"));
  EXPECT_EQ(4u, jobCount(4)) << "and it has ended";
  // Every slot is free for the other sites: a site with no program running prints at once.
  for (const std::string site : {"shop.example", "third.example", "fourth.example", "fifth.example"})
    EXPECT_EQ(200, print(site, std::to_string(job++))) << site;
  EXPECT_EQ(4, held().slots);
  // One of them fails too: of the sites that hold the most, the one that waited longest goes (shop's first).
  EXPECT_EQ(200, failed(5));
  now = held();
  EXPECT_EQ(3, now.slots);
  EXPECT_EQ(4, now.aside);
  EXPECT_EQ((std::map<std::string, int>{{"evil-a.example", 1}, {"evil-b.example", 2}, {"shop.example", 1}}),
            now.bySite);
  EXPECT_EQ(7u, jobCount(7));
  // A place is held for a bounded time.
  ctx.options.failedProgramWait = std::chrono::milliseconds(100);
  EXPECT_EQ(200, failed(6));
  for (int i = 0; i < 500 && held().bySite.count("third.example"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  now = held();
  EXPECT_EQ(0, now.bySite.count("third.example"));
  EXPECT_EQ((std::map<std::string, int>{{"evil-a.example", 1}, {"evil-b.example", 1}, {"shop.example", 1}}),
            now.bySite);
  EXPECT_EQ(5u, jobCount(5));
  EXPECT_TRUE(Logged("of third.example, whose document could not be read: its error box waited as long as one may"));
  for (size_t k = 0; k < job; ++k) WriteAll(root_ / std::to_string(k), "");
  EXPECT_EQ(0u, jobCount(0));
  std::lock_guard lock(jobs.mutex);
  EXPECT_EQ(0, ctx.printPrograms->load());
  EXPECT_EQ(0, jobs.aside);
  EXPECT_TRUE(jobs.asideBySite.empty());
  EXPECT_TRUE(jobs.bySite.empty());
}

// Past the places, when every site holds one, no site's error box is ended for another's: the program that
// failed last is ended, and the others wait on.
TEST_F(PrintTest, AFailedProgramEndsNoOtherSitesOnlyOne) {
  options_.maxPrintPrograms = 4;
  options_.maxFailedPrograms = 2;
  Start();
  auto& ctx = service_->context();
  auto& jobs = *ctx.printJobs;
  std::vector<std::string> sessions;
  for (const std::string site : {"a.example", "b.example", "c.example"}) {
    ::setenv("LMD_STUB_HOLD", (root_ / site).c_str(), 1);
    ASSERT_EQ(200, Print("<lmd>", {}, {"Origin: https://" + site}, "").status) << site;
    ::unsetenv("LMD_STUB_HOLD");
    auto recs = Records(sessions.size() + 1);
    sessions.push_back(recs.back()[7]);
    const std::string token = recs.back().back().substr(std::string("token=").size());
    ASSERT_EQ(200, Get(Url("/inapi/lmd/1/jobFailed?s=" + sessions.back() + "&reason=dW5yZWFkYWJsZQ"),
                       {"X-Lmd-Job-Token: " + token})
                       .status);
  }
  {
    std::lock_guard lock(jobs.mutex);
    EXPECT_EQ(2, jobs.aside);
    EXPECT_EQ((std::map<std::string, int>{{"a.example", 1}, {"b.example", 1}}),
              (std::map<std::string, int>{jobs.asideBySite.begin(), jobs.asideBySite.end()}));
  }
  EXPECT_TRUE(Logged("ended the print program of session " + sessions[2] + " of c.example, whose document could "
                     "not be read: the places of such programs were taken, each by another site's only one"));
  for (const std::string site : {"a.example", "b.example", "c.example"}) WriteAll(root_ / site, "");
}

// Programs whose document could not be read hold no thread of their own while they wait: a burst of them from
// many sites leaves the server's threads where they were, whatever the rate.
TEST_F(PrintTest, FailedProgramsTakeNoThreadEach) {
  options_.maxPrintPrograms = 8;
  options_.maxFailedPrograms = 8;
  Start();
  auto threads = [] {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator("/proc/self/task")) n += e.is_directory() ? 1 : 0;
    return n;
  };
  // The programs wait for a file nobody writes until the end.
  const fs::path release = root_ / "release";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  const size_t before = threads();
  size_t most = before, failures = 0;
  for (int i = 0; i < 60; ++i) {
    const std::string origin = "http://10.0.0." + std::to_string(i % 40 + 1);
    Reply r = Print("<lmd>", {}, {"Origin: " + origin}, "");
    ASSERT_EQ(200, r.status) << i << " " << r.body;
    auto recs = Records(static_cast<size_t>(i) + 1);
    ASSERT_EQ(static_cast<size_t>(i) + 1, recs.size());
    const std::string token = recs.back().back().substr(std::string("token=").size());
    Reply f = Get(Url("/inapi/lmd/1/jobFailed?s=" + recs.back()[7] + "&reason=dW5yZWFkYWJsZQ"),
                  {"X-Lmd-Job-Token: " + token});
    failures += f.status == 200;
    most = std::max(most, threads());
  }
  ::unsetenv("LMD_STUB_HOLD");
  EXPECT_EQ(60u, failures);
  {
    auto& jobs = *service_->context().printJobs;
    std::lock_guard lock(jobs.mutex);
    EXPECT_EQ(8, jobs.aside) << "every place is taken";
  }
  // The places' programs and their reapers, and little else.
  EXPECT_LT(most, before + 20) << "threads before " << before;
  WriteAll(release, "");
}

// Programs that hold their slots long (previews nobody touches) keep no site that has none running from
// printing: once every slot is taken, the one held longest of the site that holds the most gives it up and goes
// on. Past as many such places again, the one that started first of the site that runs the most programs is
// ended, only while that site runs more than one: a site's only program is never ended for another's print.
TEST_F(PrintTest, ProgramsThatHoldTheirSlotsLongLockNoSiteOut) {
  options_.maxPrintPrograms = 4;
  options_.slotHold = std::chrono::milliseconds(10000);
  options_.printRetryAfter = std::chrono::seconds(1);
  Start();
  auto& ctx = service_->context();
  auto& jobs = *ctx.printJobs;
  auto seconds = std::make_shared<std::atomic<int>>(0);
  {
    std::lock_guard lock(jobs.mutex);
    jobs.clock = [seconds, base = std::chrono::steady_clock::now()] {
      return base + std::chrono::seconds(seconds->load());
    };
  }
  const fs::path release = root_ / "release";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  std::string body;
  auto print = [&](const std::string& site) {
    Reply r = Print("<lmd/>", {}, {"Origin: https://" + site}, "");
    body = r.body;
    return r.status;
  };
  struct Held {
    int slots, overtime;
    std::map<std::string, int> bySite, overtimeBySite;
  };
  auto held = [&] {
    std::lock_guard lock(jobs.mutex);
    return Held{ctx.printPrograms->load(), jobs.overtime, {jobs.bySite.begin(), jobs.bySite.end()},
                {jobs.overtimeBySite.begin(), jobs.overtimeBySite.end()}};
  };
  auto endedCount = [&] {
    const std::string log = LogText();
    size_t n = 0;
    for (size_t at = 0; (at = log.find("and the places of such programs were taken", at)) != std::string::npos; ++at)
      ++n;
    return n;
  };
  // Two sites take every slot with previews nobody touches.
  for (const std::string site : {"a.example", "b.example"})
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(200, print(site)) << site;
      *seconds += 1;
    }
  // A third site is refused while they are young, then prints.
  EXPECT_EQ(429, print("shop.example"));
  *seconds += 6;
  EXPECT_EQ(200, print("shop.example"));
  Held now = held();
  EXPECT_EQ(4, now.slots);
  EXPECT_EQ(1, now.overtime);
  EXPECT_EQ((std::map<std::string, int>{{"a.example", 1}, {"b.example", 2}, {"shop.example", 1}}), now.bySite);
  EXPECT_TRUE(Logged(" of a.example gave up its print slot, which it had held "));
  // A site that runs a program already gets no slot so.
  EXPECT_EQ(429, print("shop.example"));
  // More sites than slots: each that has none running prints while a site that runs more than one can make room.
  std::vector<long> statuses;
  for (int i = 0; i < 6; ++i) {
    *seconds += 10;
    statuses.push_back(print("site" + std::to_string(i) + ".example"));
  }
  EXPECT_EQ((std::vector<long>{200, 200, 200, 200, 200, 429}), statuses);
  EXPECT_EQ("too many print programs are running: 4, the most the server runs at once" + kHold +
                ", and as many that gave up their slots keep their windows open, each for a site that runs no other; "
                "the next free one is kept for site5.example: try again in 1 s\n",
            body);
  now = held();
  EXPECT_EQ(4, now.slots);
  EXPECT_EQ(4, now.overtime);
  // Of a's two and b's two places, the first started of each went; the sites that ran one keep theirs.
  EXPECT_EQ(2u, endedCount());
  EXPECT_EQ((std::map<std::string, int>{{"a.example", 1}, {"b.example", 1}, {"shop.example", 1}, {"site0.example", 1}}),
            now.overtimeBySite);
  {
    std::lock_guard lock(jobs.mutex);
    size_t running = 0;
    for (const auto& [secret, job] : jobs.jobs) running += !job.ended;
    EXPECT_EQ(8u, running) << "the slots' and the overtime places' programs, no more";
  }
  ::unsetenv("LMD_STUB_HOLD");
  WriteAll(release, "");
  for (int i = 0; i < 500; ++i) {
    {
      std::lock_guard lock(jobs.mutex);
      if (jobs.jobs.empty()) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  now = held();
  EXPECT_EQ(0, now.slots);
  EXPECT_EQ(0, now.overtime);
  EXPECT_TRUE(now.overtimeBySite.empty());
}

// A site that runs none prints as soon as the oldest program has held its slot a few seconds, and a refusal
// before then says when.
TEST_F(PrintTest, ASiteRunningNonePrintsWithinSecondsOfTheOldestStart) {
  options_.maxPrintPrograms = 2;
  Start();
  auto& jobs = *service_->context().printJobs;
  auto seconds = std::make_shared<std::atomic<int>>(0);
  {
    std::lock_guard lock(jobs.mutex);
    jobs.clock = [seconds, base = std::chrono::steady_clock::now()] {
      return base + std::chrono::seconds(seconds->load());
    };
  }
  const fs::path release = root_ / "release";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  auto print = [&](const std::string& site) { return Print("<lmd/>", {}, {"Origin: https://" + site}, ""); };
  ASSERT_EQ(200, print("a.example").status);
  *seconds += 1;
  ASSERT_EQ(200, print("b.example").status);
  struct Step {
    int at;  // seconds since the first start
    long status;
    std::string retryAfter;
  };
  for (const Step& step : {Step{1, 429, "4"}, Step{3, 429, "2"}, Step{5, 200, ""}}) {
    *seconds = step.at;
    Reply r = print("shop.example");
    EXPECT_EQ(step.status, r.status) << step.at << ": " << r.body;
    EXPECT_EQ(step.retryAfter, r.Header("retry-after")) << step.at;
    if (step.status == 429) {
      EXPECT_NE(std::string::npos, r.body.find("try again in " + step.retryAfter + " s")) << r.body;
    }
  }
  EXPECT_EQ(1, jobs.overtime);
  ::unsetenv("LMD_STUB_HOLD");
  WriteAll(release, "");
}

TEST_F(PrintTest, TheShareIsCountedBySiteNotByOrigin) {
  options_.maxPrintPrograms = 8;
  const fs::path release = root_ / "release";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  Start();
  auto print = [&](const std::string& origin) { return Print("<lmd/>", {}, {"Origin: " + origin}, ""); };
  // Two origins of one site take its share together, not each.
  for (const char* origin : {"https://a.evil.example", "https://b.evil.example", "https://a.evil.example:8443",
                             "https://B.EVIL.example"})
    EXPECT_EQ(200, print(origin).status) << origin;
  Reply r = print("https://c.b.evil.example");
  EXPECT_EQ(429, r.status);
  EXPECT_EQ("too many print programs are running for evil.example: 4, the most one site may have at once" + kHold +
                "; try again when one has ended\n",
            r.body);
  EXPECT_EQ(429, print("http://evil.example").status) << "the other scheme is the same site";
  // Another site still prints; loopback hosts and IP literals are sites of their own.
  EXPECT_EQ(200, print("https://shop.example").status);
  EXPECT_EQ(200, print("http://a.localhost:8080").status);
  EXPECT_EQ(200, print("http://127.0.0.1:8080").status);
  EXPECT_EQ(200, print("http://[::1]:8080").status);
  ::unsetenv("LMD_STUB_HOLD");
  WriteAll(release, "");
  EXPECT_EQ(8u, Records(8).size());
}

TEST_F(PrintTest, AKilledProgramsDownloadsAreOfferedNoMore) {
  options_.pollTimeout = std::chrono::milliseconds(300);
  const fs::path release = root_ / "release", pids = root_ / "pids";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  ::setenv("LMD_STUB_PIDS", pids.c_str(), 1);
  Start();
  ASSERT_EQ(200, Print("<lmd/>", {}).status);
  ::unsetenv("LMD_STUB_HOLD");
  ::unsetenv("LMD_STUB_PIDS");
  auto recs = Records(1);
  ASSERT_EQ(1u, recs.size());
  const std::string token = recs[0].back().substr(6);
  // The program asks for a download and waits for it; the page sees the event.
  auto queue = service_->context().sessions.Queue(Sid());
  auto download = std::async(std::launch::async, [&] {
    return Get(Url("/inapi/lmd/1/download?s=" + Sid() + "&url=aHR0cHM6Ly9zaG9wLmV4YW1wbGUvYS5wbmc"),
               {"X-Lmd-Job-Token: " + token});
  });
  for (int i = 0; i < 500 && queue->ListWaiting().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(1u, queue->ListWaiting().size());
  // Killed while it waits: its download ends at once and its event is gone, also from a new page's first poll.
  pid_t pid = std::stoi(ReadAll(pids));
  ASSERT_EQ(0, ::kill(pid, SIGKILL));
  EXPECT_EQ(std::future_status::ready, download.wait_for(std::chrono::seconds(10)));
  EXPECT_EQ("", download.get().body);
  EXPECT_TRUE(queue->ListWaiting().empty());
  EXPECT_EQ(0u, queue->Size());
  EXPECT_EQ(R"({"code":400,"value":"","id":"","index":""})",
            Get(Url("/inapi/lmd/1/event?n=0&s=" + Sid()), {kOrigin}).body);
  EXPECT_TRUE(Logged("downloads dropped: 1"));
  WriteAll(release, "");
}

// When a killed program's download waits end, the page finds their events gone already.
TEST(EndJobDownloadsTest, EventsGoBeforeTheWaitsEnd) {
  Context ctx;
  const std::string sid = ctx.sessions.Create("https://shop.example").sessionId;
  auto queue = ctx.sessions.Queue(sid);
  std::vector<std::string> mine;
  for (int i = 0; i < 2; ++i) {
    mine.push_back(ctx.downloads.Create(sid, "secret"));
    auto e = std::make_shared<Event>(Event{1, "u", mine.back(), ""});
    queue->AddWaiting(e);
    queue->Put(*e, std::chrono::milliseconds(0));
  }
  // Another program's download stays.
  const std::string other = ctx.downloads.Create(sid, "other");
  queue->Put(Event{1, "u", other, ""}, std::chrono::milliseconds(0));
  size_t seenQueued = 99, seenWaiting = 99, calls = 0;
  ctx.downloads.OnCancel([&](const std::vector<std::string>& ids) {
    ++calls;
    std::vector<std::string> sorted = ids, want = mine;
    std::sort(sorted.begin(), sorted.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(want, sorted);
    seenQueued = queue->Size();
    seenWaiting = queue->ListWaiting().size();
  });
  EndJobDownloads(ctx, "secret", sid);
  EXPECT_EQ(1u, calls);
  EXPECT_EQ(1u, seenQueued) << "only the other program's event is queued when the waits end";
  EXPECT_EQ(0u, seenWaiting);
  EXPECT_TRUE(ctx.downloads.Waits(other, sid));
  for (const auto& id : mine) EXPECT_FALSE(ctx.downloads.Waits(id, sid));
}

TEST_F(PrintTest, AnUploadThatFindsNoRoomIsRefusedAndRemoved) {
  Start();
  // The files this process writes may not grow past 1 MiB, as on a full disk.
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 1u << 20;
  ::setrlimit(RLIMIT_FSIZE, &small);
  Reply r = Print(std::string(3u << 20, 'd'), {});
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(507, r.status);
  EXPECT_NE(std::string::npos, r.body.find("could not be stored: ")) << r.body;
  EXPECT_NE(std::string::npos, r.body.find("File too large")) << r.body;
  // The page reads the refusal as it reads any answer of the interface.
  Reply version = Get(Url("/api/lmd/1/version"), {kOrigin});
  for (const char* name : {"access-control-allow-origin", "access-control-allow-headers"}) {
    EXPECT_FALSE(version.Header(name).empty()) << name;
    EXPECT_EQ(version.Header(name), r.Header(name)) << name;
  }
  EXPECT_TRUE(Logged("File too large")) << "the 507 is logged with its reason";
  EXPECT_FALSE(fs::exists(record_));
  EXPECT_TRUE(Files(options_.uploadDir).empty());
  EXPECT_TRUE(Files(options_.uploadMarkDir).empty());
  EXPECT_TRUE(Files(options_.bodyDir, "z").empty());
}

// A print program's upload counts against the room on disk until the program ends, not only while it arrives:
// a burst of sites' held previews takes the room it may and no more, and the rest are refused with the reason.
TEST_F(PrintTest, UploadsOfRunningProgramsStayInTheRoomOnDisk) {
  options_.spillRoom = 1000u << 10;
  const fs::path release = root_ / "release";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  Start();
  auto& room = *service_->context().spillRoom;
  const std::string doc(200u << 10, 'd');
  // Each site may take half of what the others leave: four of 200 KiB fit, the fifth finds 100 KiB for it.
  std::vector<long> statuses;
  std::string refused;
  for (int i = 0; i < 6; ++i) {
    Reply r = Print(doc, {}, {"Origin: http://10.0.1." + std::to_string(i + 1)}, "");
    statuses.push_back(r.status);
    if (r.status != 200) refused = r.body;
  }
  ::unsetenv("LMD_STUB_HOLD");
  EXPECT_EQ((std::vector<long>{200, 200, 200, 200, 507, 507}), statuses);
  EXPECT_EQ("the document could not be stored: the room for documents on disk is taken as far as 10.0.1.6 may use "
            "it\n",
            refused);
  EXPECT_EQ(800u << 10, room.Used()) << "the running programs' uploads";
  EXPECT_EQ(4u, Files(options_.uploadDir).size()) << "no refused upload is left";
  // Their room comes back once the programs end, and their uploads go.
  WriteAll(release, "");
  for (int i = 0; i < 500 && (room.Used() > 0 || !Files(options_.uploadDir).empty()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(0u, room.Used());
  EXPECT_TRUE(Files(options_.uploadDir).empty());
  EXPECT_EQ(200, Print(doc, {}, {"Origin: http://10.0.1.6"}, "").status);
}

TEST_F(PrintTest, AnUploadGoesStraightIntoItsFile) {
  const fs::path keep = root_ / "keep";
  fs::create_directories(keep);
  ::setenv("LMD_STUB_KEEP", keep.c_str(), 1);
  Start();
  // The server's private folder takes no file from now on: a body that went through it would fail.
  const fs::path away = root_ / "temp.away";
  fs::rename(options_.tempDir, away);
  WriteAll(options_.tempDir, "");
  std::string data(1u << 20, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>((i * 7919) >> 5);
  Reply r = Print(data, {{"base", "/docs/"}});
  EXPECT_EQ(200, r.status) << r.body;
  // A chunked form sent in small pieces, its boundaries split between them.
  const std::string boundary = "b0undary";
  std::string form = "preamble\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"link\"\r\n\r\nj/\r\n--" +
                     boundary + "\r\nContent-Disposition: form-data; name=\"data\"; filename=\"d.lmd\"\r\n"
                     "Content-Type: application/octet-stream\r\n\r\n" + data + "\r\n--" + boundary + "--\r\n";
  Raw c(service_->plainPort());
  ASSERT_TRUE(c.Send("POST /api/lmd/1/print?s=" + Sid() + " HTTP/1.1\r\nHost: x\r\n" + kOrigin +
                     "\r\nContent-Type: multipart/form-data; boundary=" + boundary +
                     "\r\nTransfer-Encoding: chunked\r\n\r\n"));
  for (size_t at = 0; at < form.size(); at += 997) {
    std::string piece = form.substr(at, 997);
    char size[16];
    std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
    ASSERT_TRUE(c.Send(size + piece + "\r\n"));
  }
  ASSERT_TRUE(c.Send("0\r\n\r\n"));
  std::string answer = c.Answer(20);
  EXPECT_EQ(200, Raw::Status(answer)) << answer;
  auto recs = Records(2);
  ASSERT_EQ(2u, recs.size());
  for (const auto& rec : recs) {
    const fs::path copy = keep / (fs::path(rec[1]).filename().string() + ".600");
    EXPECT_TRUE(ReadAll(copy) == data) << copy;
    EXPECT_EQ(options_.uploadDir, fs::path(rec[1]).parent_path());
  }
  ::unsetenv("LMD_STUB_KEEP");
  fs::remove(options_.tempDir);
  fs::rename(away, options_.tempDir);
}

TEST_F(PrintTest, FormValuesPastTheLimitStopTheReading) {
  Start();
  Raw c(service_->plainPort());
  const std::string boundary = "b0undary";
  const size_t size = (32u << 20) + (8u << 20);
  const std::string start = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"base\"\r\n\r\n";
  const std::string end = "\r\n--" + boundary + "--\r\n";
  std::string head = "POST /api/lmd/1/print?s=" + Sid() + " HTTP/1.1\r\nHost: x\r\n" + kOrigin +
                     "\r\nContent-Type: multipart/form-data; boundary=" + boundary +
                     "\r\nContent-Length: " + std::to_string(start.size() + size + end.size()) + "\r\n\r\n" + start;
  ASSERT_TRUE(c.Send(head));
  // The server takes the form up to 32 MiB of values, answers and closes.
  const std::string chunk(1u << 20, 'v');
  size_t sent = 0;
  while (sent < size && c.Send(chunk)) sent += chunk.size();
  c.Send(end);
  std::string answer = c.Answer(60);
  EXPECT_EQ(400, Raw::Status(answer));
  EXPECT_EQ("multipart: message too large\n", Raw::BodyOf(answer));
  EXPECT_TRUE(c.ClosedWithin(20));
  EXPECT_FALSE(fs::exists(record_));
  EXPECT_TRUE(Files(options_.uploadDir).empty());
  // The refused value never held more than the limit, and its memory is given back.
  const auto& budget = *service_->context().bodyMemory;
  EXPECT_LE(budget.Peak(), 32u << 20);
  EXPECT_EQ(0u, budget.Used());
  EXPECT_TRUE(Files(options_.bodyDir, "lmbody").empty()) << "no body left waiting in a file";
}

TEST_F(PrintTest, FormValuesInMemoryHaveABudget) {
  options_.bodyMemory = 24u << 20;
  Start();
  // A value of 20 MiB would need more memory than all bodies may take together; one of 10 MiB fits.
  Reply big = Print("<lmd/>", {{"note", std::string(20u << 20, 'b')}});
  EXPECT_EQ(503, big.status);
  EXPECT_EQ("the server holds as much form data as it may now (24 MiB); try again shortly\n", big.body);
  EXPECT_FALSE(fs::exists(record_));
  Reply fits = Print("<lmd/>", {{"link", ""}, {"note", std::string(10u << 20, 'b')}});
  EXPECT_EQ(200, fits.status) << fits.body;
  EXPECT_EQ(1u, Records(1).size());
  EXPECT_EQ(0u, service_->context().bodyMemory->Used());
  EXPECT_LE(service_->context().bodyMemory->Peak(), 24u << 20);
}

TEST_F(PrintTest, UploadsLeftByAnEarlierRunAreRemovedAtStart) {
  fs::create_directories(options_.uploadMarkDir);
  WriteAll(options_.uploadDir / "zzLeft01", "left by a run that ended");
  WriteAll(options_.uploadMarkDir / "zzLeft01", "");
  WriteAll(options_.uploadDir / "zzOther1", "not ours: no mark");
  WriteAll(options_.tempDir / "zPosted", "a posted body nobody took");
  Start();
  EXPECT_FALSE(fs::exists(options_.uploadDir / "zzLeft01"));
  EXPECT_FALSE(fs::exists(options_.uploadMarkDir / "zzLeft01"));
  EXPECT_TRUE(fs::exists(options_.uploadDir / "zzOther1"));
  EXPECT_FALSE(fs::exists(options_.tempDir / "zPosted"));
}

// A second server on another data folder shares the runtime and temporary folders: it leaves the first one's
// uploads, marks and posted bodies alone; what servers that no longer run left goes at the next start alone.
TEST_F(PrintTest, AServerBesideAnotherLeavesItsFilesAlone) {
  const fs::path release = root_ / "release";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  Start();
  ASSERT_EQ(200, Print("<lmd/>", {}).status);
  ::unsetenv("LMD_STUB_HOLD");
  const std::vector<fs::path> uploads = Files(options_.uploadDir), marks = Files(options_.uploadMarkDir);
  ASSERT_EQ(1u, uploads.size());
  ASSERT_EQ(1u, marks.size());
  WriteAll(options_.tempDir / "zPosted", "");
  WriteAll(options_.bodyDir / "zPosted", "");
  auto second = [&](const std::string& data) {
    Options o = options_;
    o.dataDir = root_ / data;
    fs::create_directories(o.dataDir);
    auto s = std::make_unique<Service>(o);
    EXPECT_EQ("", s->Start());
    return s;
  };
  second("data2").reset();
  EXPECT_EQ(uploads, Files(options_.uploadDir));
  EXPECT_EQ(marks, Files(options_.uploadMarkDir));
  EXPECT_TRUE(fs::exists(options_.tempDir / "zPosted"));
  EXPECT_TRUE(fs::exists(options_.bodyDir / "zPosted"));
  // Once no server runs there, a start clears what was left.
  service_->Stop();
  runner_.join();
  service_.reset();
  WriteAll(options_.uploadDir / "zzLeft01", "");
  WriteAll(options_.uploadMarkDir / "zzLeft01", "");
  second("data3").reset();
  EXPECT_FALSE(fs::exists(options_.uploadDir / "zzLeft01"));
  EXPECT_TRUE(Files(options_.uploadMarkDir, "zzLeft").empty());
  EXPECT_FALSE(fs::exists(options_.tempDir / "zPosted"));
  EXPECT_FALSE(fs::exists(options_.bodyDir / "zPosted"));
  WriteAll(release, "");
}

TEST_F(PrintTest, AbortedAndTruncatedUploadsLeaveNoFile) {
  Start();
  const std::string sid = Sid();
  const std::string boundary = "b0undary";
  const std::string partStart = "--" + boundary +
                                "\r\nContent-Disposition: form-data; name=\"data\"; filename=\"d.lmd\"\r\n\r\n" +
                                std::string(300000, 'd');
  auto head = [&](size_t length) {
    return "POST /api/lmd/1/print?s=" + sid + " HTTP/1.1\r\nHost: x\r\n" + kOrigin +
           "\r\nContent-Type: multipart/form-data; boundary=" + boundary +
           "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
  };
  {
    // The client goes away in the middle of the document.
    Raw c(service_->plainPort());
    ASSERT_TRUE(c.Send(head(10u << 20) + partStart));
    for (int i = 0; i < 6000 && Files(options_.uploadDir).empty(); ++i)  // up to 30 s on a loaded machine
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The whole body came, but the form never ends.
  Raw t(service_->plainPort());
  ASSERT_TRUE(t.Send(head(partStart.size()) + partStart));
  EXPECT_EQ(400, Raw::Status(t.Answer()));
  for (int i = 0; i < 3000 && !(Files(options_.uploadDir).empty() && Logged("599282")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(Files(options_.uploadDir).empty());
  EXPECT_TRUE(Files(options_.uploadMarkDir).empty());
  EXPECT_FALSE(fs::exists(record_)) << "no program was started";
}

TEST_F(PrintTest, PausesAfterTheStart) {
  options_.printPause = std::chrono::milliseconds(2000);
  Start();
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(200, Print("<lmd/>", {}).status);
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(2000));
}

// A missing program answers at once; a start that fails still pauses before the answer.
TEST_F(PrintTest, PausesAfterAFailedStartButNotForAMissingProgram) {
  options_.printPause = std::chrono::milliseconds(1500);
  WriteAll(root_ / "not-a-program", "text");
  fs::permissions(root_ / "not-a-program", fs::perms::owner_all);
  Start();
  const struct {
    fs::path program;
    std::string logged;
    bool pauses;
  } cases[] = {
      {root_ / "no-such-program", (root_ / "no-such-program").string() + "not found", false},
      {root_ / "not-a-program", "msg=\"894829 fork/exec ", true},
  };
  for (const auto& c : cases) {
    service_->context().options.printProgram = c.program;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(500, Print("<lmd/>", {}).status) << c.program;
    const bool paused = std::chrono::steady_clock::now() - t0 >= std::chrono::milliseconds(1500);
    EXPECT_EQ(c.pauses, paused) << c.program;
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
  }
  EXPECT_TRUE(Files(options_.uploadDir).empty());
  EXPECT_EQ(0, service_->context().printPrograms->load());
}

TEST_F(PrintTest, MissingProgramAnswersAtOnceAndDropsTheUpload) {
  options_.printPause = std::chrono::milliseconds(2000);
  options_.printProgram = root_ / "no-such-program";
  Start();
  auto t0 = std::chrono::steady_clock::now();
  Reply r = Print("<lmd/>", {});
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(2000));
  EXPECT_EQ(500, r.status);
  EXPECT_EQ("the print program is not installed\n", r.body);
  EXPECT_TRUE(Logged(options_.printProgram.string() + "not found"));
  EXPECT_TRUE(Logged("print not started: the print program is not installed"));
  EXPECT_TRUE(Files(options_.uploadDir).empty());
}

// A program that cannot be started, or that ends with a failure during the pause, is an error with its reason.
TEST_F(PrintTest, AFailedPrintProgramIsAnError) {
  // Not a program: the start fails (and pauses, briefly here).
  options_.printPause = std::chrono::milliseconds(100);
  WriteAll(root_ / "not-a-program", "text");
  fs::permissions(root_ / "not-a-program", fs::perms::owner_all);
  options_.printProgram = root_ / "not-a-program";
  Start();
  Reply r = Print("<lmd/>", {});
  EXPECT_EQ(500, r.status);
  EXPECT_EQ(0u, r.body.rfind("the print program could not be started: fork/exec ", 0)) << r.body;
  service_->context().options.printProgram = fs::path(LMD_BIN_DIR) / "lm3_stub_program";
  service_->context().options.printPause = std::chrono::milliseconds(20000);
  ::setenv("LMD_STUB_LISTER", "fail", 1);
  r = Print("<lmd/>", {});
  ::unsetenv("LMD_STUB_LISTER");
  EXPECT_EQ(500, r.status);
  EXPECT_EQ("the print program ended at once (exit status 3)\n", r.body);
  EXPECT_TRUE(Logged("print program ended at once: exit status 3"));
  EXPECT_EQ(0, service_->context().printPrograms->load());
  EXPECT_TRUE(Files(options_.uploadDir).empty());
}

TEST_F(PrintTest, UploadThatCannotBeStoredStartsNothing) {
  options_.uploadDir = root_ / "missing-folder";
  Start();
  Reply r = Print("<lmd/>", {});
  EXPECT_EQ(500, r.status);
  EXPECT_EQ(0u, r.body.rfind("the document could not be stored: open " + (root_ / "missing-folder").string()))
      << r.body;
  EXPECT_TRUE(Logged("msg=951838 "));
  EXPECT_TRUE(Logged("level=warning msg=\"open "));
  EXPECT_FALSE(fs::exists(record_));
  // The server goes on serving.
  EXPECT_EQ(200, Get(Url("/api/lmd/1/version"), {kOrigin}).status);
}

TEST_F(PrintTest, SwitchLikeValuesAreDropped) {
  Start();
  EXPECT_EQ(200, Print("<lmd/>", {{"printerName", "-pn"}}).status);
  auto recs = Records(1);
  ASSERT_EQ(1u, recs.size());
  EXPECT_EQ(15u, recs[0].size()) << "no -pn pair";
  EXPECT_TRUE(Logged("printer name dropped"));
}

TEST_F(PrintTest, SettingsPageJobHasNoSession) {
  Start();
  const std::string page = "Referer: http://localhost:" + std::to_string(service_->plainPort()) + "/lmd/test.html";
  Reply r = Print("<lmd/>", {}, {page}, "");
  EXPECT_EQ(R"({"session_id":""})", r.body);
  auto recs = Records(1);
  ASSERT_EQ(1u, recs.size());
  EXPECT_EQ("", recs[0][7]);
  EXPECT_EQ("", recs[0][9]);
}

}  // namespace
}  // namespace lm3::test
