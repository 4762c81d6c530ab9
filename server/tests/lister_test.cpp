#include <future>

#include <nlohmann/json.hpp>

#include "platform/machine/machine.h"
#include "platform/testing/fixture.h"
#include "server/tests/harness.h"

namespace lm3::test {
namespace {

const std::vector<std::string> kOrigin = {"Origin: https://shop.example"};

class ListerTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    record_ = root_ / "record.txt";
    ::setenv("LMD_STUB_RECORD", record_.c_str(), 1);
  }
  void TearDown() override {
    for (const char* v : {"LMD_STUB_RECORD", "LMD_STUB_LISTER", "LMD_STUB_RESULT", "LMD_STUB_HOLD", "LMD_STUB_PIDS"}) ::unsetenv(v);
    ServerTest::TearDown();
  }
  // Listers running now: the stub's processes that are children of this one.
  static size_t children() {
    size_t n = 0;
    const std::string me = std::to_string(::getpid());
    for (const auto& e : fs::directory_iterator("/proc")) {
      std::string stat = ReadAll(e.path() / "stat");
      size_t close = stat.rfind(')');
      if (close == std::string::npos || stat.find("(lm3_stub_progr") == std::string::npos) continue;
      std::istringstream rest(stat.substr(close + 2));
      std::string state, ppid;
      rest >> state >> ppid;
      n += ppid == me && state != "Z";
    }
    return n;
  }
  // The most listers seen running for a second, or until more than `want` ran.
  static size_t most(size_t want) {
    size_t seen = 0;
    for (int i = 0; i < 100; ++i) {
      seen = std::max(seen, children());
      if (seen > want) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return seen;
  }
  std::vector<fs::path> ResultFiles() {
    std::vector<fs::path> out;
    for (const auto& f : Files(options_.dataDir))
      if (f.extension() == ".txt") out.push_back(f);
    return out;
  }
  fs::path record_;
};

TEST_F(ListerTest, ShiftJisResultIsConverted) {
  // [{"name":"\\srv\プリンタ ソ","index":0}] as the lister writes it, backslashes doubled, CR LF at the end.
  const std::string sjis = "[{\"name\":\"\\\\\\\\srv\\\\\x83v\x83\x8a\x83\x93\x83^ \x83\\\",\"index\":0}]\r\n";
  WriteAll(root_ / "result.bin", sjis);
  ::setenv("LMD_STUB_RESULT", (root_ / "result.bin").c_str(), 1);
  Start();
  Reply r = Get(Url("/api/lmd/1/printers"), kOrigin);
  EXPECT_EQ(200, r.status);
  EXPECT_EQ("application/json", r.Header("content-type"));
  EXPECT_EQ("[{\"name\":\"\\\\\\\\srv\\\\プリンタ ソ\",\"index\":0}]\r\n", r.body);
  EXPECT_TRUE(ResultFiles().empty());
  EXPECT_NE(std::string::npos, ReadAll(record_).find("\nPrinterNames\n"));
  EXPECT_TRUE(Logged("msg=591023 "));
}

// A failed run answers an error status with its reason, also in the log; a run that wrote nothing (no
// printer, no printer of that index) answers an empty list.
TEST_F(ListerTest, FailuresAnswerTheirReason) {
  struct Case {
    std::string mode;
    std::string action;
    int status;
    std::string body;
    std::vector<std::string> logged;
  };
  const std::string said = "exit status 3: lmn: the store cannot be read";
  const Case cases[] = {
      {"fail", "printers", 500, "the printer lister failed: " + said + "\n",
       {"msg=\"" + said + "\"", "msg=\"98492 " + said + "\""}},
      {"nofile", "printers", 200, "", {"msg=837563 "}},
      {"fail", "papers?id=0", 500, "the printer lister failed: " + said + "\n", {"msg=\"647422 " + said + "\""}},
      {"nofile", "papers?id=99", 200, "", {"msg=857411 "}},
      {"folder", "papers?id=0", 500, "the printer lister's result could not be read: Is a directory\n",
       {": Is a directory\""}},
      {"nofile", "tray?id=-1", 200, "", {"msg=857411 "}},
      {"hang", "tray?id=1", 504, "the printer lister did not end within 1 s and was stopped\n",
       {"msg=\"647422 lister killed after 1 s (signal: killed)\""}},
  };
  options_.listerTimeout = std::chrono::milliseconds(1000);
  Start();
  for (const auto& c : cases) {
    ::setenv("LMD_STUB_LISTER", c.mode.c_str(), 1);
    Reply r = Get(Url("/api/lmd/1/" + c.action), kOrigin);
    EXPECT_EQ(c.status, r.status) << c.mode << " " << c.action;
    EXPECT_EQ(c.body, r.body) << c.mode << " " << c.action;
    for (const auto& text : c.logged) EXPECT_TRUE(Logged(text)) << text;
    if (c.status != 200) {
      EXPECT_TRUE(Logged(" not listed: " + c.body.substr(0, c.body.size() - 1))) << c.action;
    }
    EXPECT_TRUE(ResultFiles().empty());
  }
}

TEST_F(ListerTest, BadIndexRunsNothing) {
  Start();
  for (const std::string id : {"", "1;rm", "-", "1.5", "--1", "-pn"}) {
    Reply r = Get(Url("/api/lmd/1/papers?id=" + id), kOrigin);
    EXPECT_EQ(400, r.status) << id;
    EXPECT_EQ("the printer index is not a number: " + id + "\n", r.body) << id;
  }
  EXPECT_FALSE(fs::exists(record_));
  EXPECT_TRUE(Logged("bad printer index"));
}

TEST_F(ListerTest, MissingListerIsAnError) {
  options_.listerProgram = root_ / "no-lmn";
  Start();
  Reply printers = Get(Url("/api/lmd/1/printers"), kOrigin);
  EXPECT_EQ(500, printers.status);
  EXPECT_EQ("the printer lister is not installed\n", printers.body);
  EXPECT_TRUE(Logged("msg=\"481010," + options_.listerProgram.string() + "\""));
  EXPECT_EQ(500, Get(Url("/api/lmd/1/tray?id=0"), kOrigin).status);
  EXPECT_TRUE(Logged("msg=\"1183902,"));
}

TEST_F(ListerTest, ConcurrentQueriesGetTheirOwnResults) {
  Start();
  std::vector<std::future<Reply>> replies;
  for (int i = 0; i < 8; ++i) {
    std::string action = (i % 2 ? "tray?id=" : "papers?id=") + std::to_string(i);
    replies.push_back(std::async(std::launch::async, [this, action] { return Get(Url("/api/lmd/1/" + action), kOrigin); }));
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ("[{\"id\":\"" + std::to_string(i) + "\"}]\r\n", replies[i].get().body);
  EXPECT_TRUE(ResultFiles().empty());
}

// A burst of requests runs a bounded number of listers: those that ask what a run under way asks share its
// answer, the others wait their turn, and one site's burst takes at most half of the runs, so another site's
// request runs at once.
TEST_F(ListerTest, ABurstRunsABoundedNumberOfListers) {
  options_.maxListerRuns = 4;
  const fs::path release = root_ / "release", pids = root_ / "pids";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  ::setenv("LMD_STUB_PIDS", pids.c_str(), 1);
  Start();
  std::vector<std::future<Reply>> printers, papers;
  for (int i = 0; i < 24; ++i)
    printers.push_back(std::async(std::launch::async, [&] { return Get(Url("/api/lmd/1/printers"), kOrigin); }));
  for (int i = 0; i < 8; ++i)
    papers.push_back(std::async(std::launch::async, [&, i] {
      return Get(Url("/api/lmd/1/papers?id=" + std::to_string(i % 4)), kOrigin);
    }));
  EXPECT_EQ(2u, most(2)) << "the site's share of the runs, no more";
  // Another site runs at once beside them.
  auto other = std::async(std::launch::async, [&] {
    return Get(Url("/api/lmd/1/papers?id=9"), {"Origin: https://victim.example"});
  });
  EXPECT_EQ(3u, most(3));
  WriteAll(release, "");
  EXPECT_EQ("[{\"id\":\"9\"}]\r\n", other.get().body);
  for (auto& r : printers) {
    Reply got = r.get();
    EXPECT_EQ(200, got.status) << got.body;
    EXPECT_EQ("[{\"id\":\"\"}]\r\n", got.body);
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ("[{\"id\":\"" + std::to_string(i % 4) + "\"}]\r\n", papers[i].get().body);
  ::unsetenv("LMD_STUB_HOLD");
  ::unsetenv("LMD_STUB_PIDS");
  // One run per question while it was under way: printers once (or twice, for requests that came after the
  // first run had ended), each paper index once or twice.
  std::istringstream in(ReadAll(pids));
  size_t runs = 0;
  for (std::string line; std::getline(in, line);) ++runs;
  EXPECT_LE(runs, 11u);
  EXPECT_TRUE(ResultFiles().empty());
}

// One site's requests that wait for a run of their own are bounded (twice the runs at once): past that they are
// answered 503 at once, so a burst of questions holds no more workers. A printer list is one question whatever
// index comes with it.
TEST_F(ListerTest, OneSitesWaitsAreBounded) {
  options_.maxListerRuns = 4;
  const fs::path release = root_ / "release", pids = root_ / "pids";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  ::setenv("LMD_STUB_PIDS", pids.c_str(), 1);
  Start();
  std::vector<std::future<Reply>> asked;
  for (const std::string id : {"", "1", "x"})
    asked.push_back(std::async(std::launch::async, [&, id] { return Get(Url("/api/lmd/1/printers?id=" + id), kOrigin); }));
  EXPECT_EQ(1u, most(1)) << "printer lists share one run";
  auto papers = [&](int id) {
    asked.push_back(std::async(std::launch::async, [&, id] {
      return Get(Url("/api/lmd/1/papers?id=" + std::to_string(id)), kOrigin);
    }));
  };
  // One runs beside the printers (the site's two), eight wait.
  for (int i = 0; i < 1 + 8; ++i) papers(i);
  auto waiting = [&] {
    std::lock_guard lock(service_->context().stopMutex);
    return service_->context().listerTurns.size();
  };
  for (int round = 0; round < 500 && waiting() < 8; ++round) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(8u, waiting());
  // Three more questions are refused; what a waiting request asks is not.
  for (int i : {9, 10, 11, 1, 2, 3}) papers(i);
  // Those past the bound are answered while the runs still hold.
  size_t answered = 0;
  for (int round = 0; round < 500 && answered < 3; ++round) {
    answered = 0;
    for (auto& f : asked) answered += f.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(3u, answered);
  WriteAll(release, "");
  size_t busy = 0, listed = 0;
  for (auto& f : asked) {
    const Reply r = f.get();
    busy += r.status == 503 && r.body.rfind("the printer lister is busy", 0) == 0;
    listed += r.status == 200;
  }
  ::unsetenv("LMD_STUB_HOLD");
  ::unsetenv("LMD_STUB_PIDS");
  EXPECT_EQ(3u, busy);
  EXPECT_EQ(3u + 1 + 8 + 3, listed);
  std::istringstream in(ReadAll(pids));
  size_t runs = 0;
  for (std::string line; std::getline(in, line);) ++runs;
  EXPECT_EQ(1u + 1 + 8, runs) << "one printer list, and each paper index that was not refused";
  EXPECT_TRUE(ResultFiles().empty());
}

// A request that would share the answer of a run under way waits for it in the hub, holding no worker, and is
// refused only for its own site's waits (half of sixteen times the runs). Those that wait on a worker for a
// turn are bounded for all sites (sixteen times the runs), but a site's first is taken past that.
TEST_F(ListerTest, AllSitesWaitsAreBounded) {
  options_.maxListerRuns = 1;
  const fs::path release = root_ / "release", pids = root_ / "pids";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  ::setenv("LMD_STUB_PIDS", pids.c_str(), 1);
  Start();
  Context& ctx = service_->context();
  auto state = [&](auto read) {
    std::lock_guard lock(ctx.stopMutex);
    return read();
  };
  auto until = [&](auto done) {
    for (int round = 0; round < 1000 && !done(); ++round) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
  };
  std::vector<std::future<Reply>> asked;
  auto ask = [&](const std::string& site, const std::string& action) {
    asked.push_back(std::async(std::launch::async, [this, site, action] {
      return Get(Url("/api/lmd/1/" + action), {"Origin: https://" + site});
    }));
  };
  auto answered = [&] {
    size_t n = 0;
    for (auto& f : asked) n += f.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
    return n;
  };
  // One site's printer lists share one run: 8 are held for it, the next refused for the site's own waits.
  for (int i = 0; i < 10; ++i) ask("burst.example", "printers");
  ASSERT_TRUE(until([&] { return answered() >= 1; }));
  EXPECT_TRUE(until([&] { return children() == 1; })) << "printer lists share one run";
  EXPECT_TRUE(until([&] { return state([&] { return ctx.listerHeld; }) == 8; }));
  // Three other sites' printer lists are all held for it too, whatever the others wait.
  for (int site = 0; site < 3; ++site)
    for (int k = 0; k < 5; ++k) ask("p" + std::to_string(site) + ".example", "printers");
  EXPECT_TRUE(until([&] { return state([&] { return ctx.listerHeld; }) == 8 + 15 || answered() > 1; }));
  EXPECT_EQ(1u, answered());
  EXPECT_EQ(0, state([&] { return ctx.listerWaiting; })) << "no worker waits for the shared answer";
  // Eight sites' questions of their own fill the places of all sites...
  for (int site = 0; site < 8; ++site)
    for (int k = 0; k < 2; ++k) ask("s" + std::to_string(site) + ".example", "papers?id=" + std::to_string(site * 10 + k));
  ASSERT_TRUE(until([&] { return state([&] { return ctx.listerWaiting; }) == 16; }));
  // ...and a site that waits for none still gets its first in, but not its second.
  for (int site = 0; site < 3; ++site) ask("t" + std::to_string(site) + ".example", "papers?id=" + std::to_string(100 + site));
  ASSERT_TRUE(until([&] { return state([&] { return ctx.listerWaiting; }) == 19; }));
  for (int site = 0; site < 3; ++site) ask("t" + std::to_string(site) + ".example", "papers?id=" + std::to_string(200 + site));
  EXPECT_TRUE(until([&] { return answered() >= 1 + 3; }));
  EXPECT_EQ(1u + 3, answered());
  WriteAll(release, "");
  size_t busy = 0, listed = 0;
  for (auto& f : asked) {
    const Reply r = f.get();
    busy += r.status == 503 && r.body.rfind("the printer lister is busy", 0) == 0;
    listed += r.status == 200;
  }
  ::unsetenv("LMD_STUB_HOLD");
  ::unsetenv("LMD_STUB_PIDS");
  EXPECT_EQ(1u + 3, busy);
  EXPECT_EQ(asked.size() - busy, listed);
  EXPECT_TRUE(until([&] { return state([&] { return ctx.listerWaiting + ctx.listerHeld + ctx.listerRunning; }) == 0; }));
  std::istringstream in(ReadAll(pids));
  size_t runs = 0;
  for (std::string line; std::getline(in, line);) ++runs;
  EXPECT_EQ(1u + 16 + 3, runs) << "one printer list, and each paper index that was not refused";
  EXPECT_TRUE(ResultFiles().empty());
}

// A list whose every asker has gone is not made: a request that waited for its turn runs nothing, and a run
// whose clients have all left is stopped and its lister reaped, while a run that one client still waits for
// goes on.
TEST_F(ListerTest, AListNobodyWaitsForIsNotMade) {
  options_.maxListerRuns = 2;
  const fs::path release = root_ / "release", pids = root_ / "pids";
  ::setenv("LMD_STUB_HOLD", release.c_str(), 1);
  ::setenv("LMD_STUB_PIDS", pids.c_str(), 1);
  Start();
  Context& ctx = service_->context();
  auto state = [&](auto read) {
    std::lock_guard lock(ctx.stopMutex);
    return read();
  };
  auto until = [&](auto done) {
    for (int round = 0; round < 1000 && !done(); ++round) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
  };
  auto ask = [&](const std::string& site, int id) {
    auto c = std::make_unique<Raw>(service_->plainPort());
    c->Send("GET /api/lmd/1/papers?id=" + std::to_string(id) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: https://" +
            site + "\r\n\r\n");
    return c;
  };
  auto started = [&](size_t n) {
    return until([&] {
      const std::string lines = ReadAll(pids);
      return std::count(lines.begin(), lines.end(), '\n') == static_cast<long>(n);
    });
  };
  // The shop's share of the runs, and a run that two clients of another site share.
  auto alone = ask("shop.example", 1);
  ASSERT_TRUE(started(1));
  const pid_t aloneLister = std::stoi(ReadAll(pids));
  auto first = ask("other.example", 2), second = ask("other.example", 2);
  ASSERT_TRUE(started(2));
  ASSERT_TRUE(until([&] { return children() == 2; }));
  // The shop's next question waits for a turn.
  auto queued = ask("shop.example", 3);
  ASSERT_TRUE(until([&] { return state([&] { return ctx.listerTurns.size(); }) == 1; }));
  const std::string twoRuns = ReadAll(pids);
  alone->Close();
  first->Close();
  queued->Close();
  EXPECT_TRUE(until([&] { return state([&] { return ctx.listerGone; }) == 3; }));
  EXPECT_TRUE(until([&] { return !fs::exists("/proc/" + std::to_string(aloneLister)); })) << "killed and reaped";
  EXPECT_EQ(1u, children());
  EXPECT_EQ(0u, state([&] { return ctx.listerTurns.size(); }));
  WriteAll(release, "");
  const std::string answer = second->Answer();
  EXPECT_EQ(200, Raw::Status(answer)) << answer;
  EXPECT_EQ("[{\"id\":\"2\"}]\r\n", Raw::BodyOf(answer));
  ::unsetenv("LMD_STUB_HOLD");
  ::unsetenv("LMD_STUB_PIDS");
  EXPECT_TRUE(until([&] { return state([&] { return ctx.listerRunning + ctx.listerWaiting; }) == 0; }));
  EXPECT_EQ(twoRuns, ReadAll(pids)) << "the question whose client left before its turn ran nothing";
  EXPECT_TRUE(Logged("lister stopped: no request waits for its list (signal: killed)"));
  EXPECT_TRUE(ResultFiles().empty());
}

// The real lister on a copy of the demo machine whose default printer is hidden: the list holds the other
// printers, none of them the default, and their trays go by their places in that list.
TEST_F(ListerTest, HiddenDefaultPrinterThroughTheLister) {
  plat::testing::MachineFixture machine;
  plat::CopyMachineFolder(fs::path(LMD_BIN_DIR) / "demo" / "machine", machine.folder());
  const fs::path printers = machine.folder() / "printers.json";
  nlohmann::json j = nlohmann::json::parse(ReadAll(printers));
  std::vector<std::string> visible;
  for (auto& p : j["printers"]) {
    if (p["name"] == "Office Laser A4") p["attributes"].push_back("hidden");
    else visible.push_back(p["name"]);
  }
  WriteAll(printers, j.dump());
  options_.listerProgram = fs::path(LMD_BIN_DIR) / "lmn";
  Start();
  const Reply r = Get(Url("/api/lmd/1/printers"), kOrigin);
  ASSERT_EQ(200, r.status);
  const nlohmann::json list = nlohmann::json::parse(r.body);
  ASSERT_EQ(visible.size(), list.size()) << r.body;
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(visible[i], list[i]["name"]);
    EXPECT_EQ(false, list[i]["default"]);
    EXPECT_EQ(i, list[i]["index"]);
  }
  const nlohmann::json trays = nlohmann::json::parse(Get(Url("/api/lmd/1/tray?id=0"), kOrigin).body);
  ASSERT_GE(trays.size(), 2u);
  EXPECT_EQ("Manual Feed", trays[1]["name"]);  // Multi Paper Color's, not the hidden printer's
  EXPECT_TRUE(ResultFiles().empty());
}

// The real lister on a machine whose store cannot be read: an error with the reason it gave, not an empty list.
// A site is refused before it, told why (the allowed origins cannot be read either); the settings pages reach it.
TEST_F(ListerTest, AStoreThatCannotBeReadIsAnError) {
  plat::testing::MachineFixture machine;
  plat::CopyMachineFolder(fs::path(LMD_BIN_DIR) / "demo" / "machine", machine.folder());
  WriteAll(machine.folder() / "printers.json", "{\"printers\": [");
  options_.listerProgram = fs::path(LMD_BIN_DIR) / "lmn";
  Start();
  const Reply refused = Get(Url("/api/lmd/1/printers"), kOrigin);
  EXPECT_EQ(503, refused.status);
  EXPECT_EQ(0u, refused.body.rfind("the Sites list cannot be read: ", 0)) << refused.body;
  const std::vector<std::string> settingsPages = {"Origin: http://localhost:" + std::to_string(service_->plainPort())};
  for (const std::string action : {"printers", "papers?id=0"}) {
    const Reply r = Get(Url("/api/lmd/1/" + action), settingsPages);
    EXPECT_EQ(500, r.status) << action;
    EXPECT_EQ(0u, r.body.rfind("the printer lister wrote no list: lmd: the machine's store ", 0)) << r.body;
    EXPECT_NE(std::string::npos, r.body.find("cannot be used")) << r.body;
  }
  EXPECT_TRUE(Logged("msg=\"837563 lmd: the machine's store "));
  EXPECT_TRUE(Logged(" not listed: the printer lister wrote no list: "));
  EXPECT_TRUE(ResultFiles().empty());
}

}  // namespace
}  // namespace lm3::test
