// The server program as a user starts it: settings from the environment, the log of the run.
#include <future>

#include "platform/testing/fixture.h"
#include "server/tests/program.h"

namespace lm3::test {
namespace {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/lm3progXXXXXX";
    root_ = ::mkdtemp(tmpl);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string Stub() const { return (fs::path(LMD_BIN_DIR) / "lm3_stub_program").string(); }

  fs::path root_;
  plat::testing::MachineFixture machine_;
};

Reply PrintAt(const ProgramRun& run, const std::string& origin) {
  static const std::string doc = "<lmd/>";
  return PostForm(run.Url("/api/lmd/1/print"), Upload{&doc, {}}, {"Origin: " + origin});
}

// The names of the files of a folder that begin with `prefix`, sorted.
std::vector<std::string> Names(const fs::path& dir, const std::string& prefix) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind(prefix, 0) == 0) out.push_back(it->path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(ProgramTest, MaxPrintProgramsComesFromTheEnvironment) {
  const fs::path release = root_ / "release";
  for (int cap : {2, 3}) {
    std::error_code ec;
    fs::remove(release, ec);
    ProgramRun run(root_ / std::to_string(cap), {"LMD_MAX_PRINT_PROGRAMS=" + std::to_string(cap),
                                                 "LMD_PRINT_PROGRAM=" + Stub(), "LMD_STUB_HOLD=" + release.string()});
    ASSERT_NE(0, run.port()) << run.Log();
    // Sites of their own, so that no site's share of the programs is what stops them; at once, so that none has
    // held its slot long enough to give it up to the late site.
    std::vector<std::future<Reply>> prints;
    for (int i = 0; i < cap; ++i)
      prints.push_back(std::async(std::launch::async,
                                  [&run, i] { return PrintAt(run, "https://site" + std::to_string(i) + ".example"); }));
    for (int i = 0; i < cap; ++i) EXPECT_EQ(200, prints[i].get().status) << cap << " " << i;
    Reply refused = PrintAt(run, "https://late.example");
    EXPECT_EQ(429, refused.status) << cap;
    WriteAll(release, "");
  }
  for (const std::string bad : {"0", "many", "-3"}) {
    ProgramRun run(root_ / ("bad" + bad), {"LMD_MAX_PRINT_PROGRAMS=" + bad});
    EXPECT_EQ(0, run.port());
    EXPECT_EQ(1, run.status()) << bad;
  }
}

TEST_F(ProgramTest, StoppedComesAfterTheRequestsAndTheLastLogIsKept) {
  const fs::path release = root_ / "release";
  const fs::path results = root_ / "results";
  fs::create_directories(results);
  WriteAll(results / "PrinterNames.json", "[]");
  std::vector<std::string> env = {"LMD_LISTER_PROGRAM=" + Stub(), "LMD_STUB_HOLD=" + release.string(),
                                  "LMD_STUB_RESULT_DIR=" + results.string()};
  {
    ProgramRun first(root_ / "run", env);
    ASSERT_NE(0, first.port());
    // A request under way when the stop comes: its lister waits for the release.
    auto list = std::async(std::launch::async, [&] {
      return Get(first.Url("/api/lmd/1/printers"), {"Origin: https://a.example"});
    });
    for (int i = 0; i < 500 && first.Log().find("msg=591023") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::thread stopper([&] { first.Stop(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    WriteAll(release, "");
    stopper.join();
    // Its lister is ended by the stop: the request is answered with the reason.
    Reply listed = list.get();
    EXPECT_EQ(503, listed.status);
    EXPECT_EQ("the server is stopping\n", listed.body);
    std::string log = first.Log();
    size_t ended = log.rfind("msg=951849 ");
    size_t stopped = log.find("msg=stopped ");
    ASSERT_NE(std::string::npos, stopped) << log;
    EXPECT_LT(ended, stopped) << "the request ended before the server says it stopped";
  }
  ProgramRun second(root_ / "run", {});
  ASSERT_NE(0, second.port());
  EXPECT_NE(std::string::npos, ReadAll(second.DataDir() / "lm3.log.1").find("msg=stopped "));
  EXPECT_EQ(std::string::npos, second.Log().find("msg=stopped "));
}

TEST_F(ProgramTest, ASecondStartLeavesTheRunningServersLogAndFilesAlone) {
  const fs::path release = root_ / "release";
  ProgramRun first(root_ / "run", {"LMD_PRINT_PROGRAM=" + Stub(), "LMD_STUB_HOLD=" + release.string()});
  ASSERT_NE(0, first.port()) << first.Log();
  // An upload its print program still reads.
  ASSERT_EQ(200, PrintAt(first, "https://a.example").status);
  const auto uploads = Names(first.TmpDir(), "zz");
  ASSERT_EQ(1u, uploads.size());
  struct stat before {};
  ASSERT_EQ(0, ::stat((first.DataDir() / "lm3.log").c_str(), &before));
  const std::string logBefore = first.Log();
  // On its ports and on others, twice each: a third try once renamed over the log the second had moved aside.
  for (int i = 0; i < 4; ++i) {
    fs::path err = root_ / "stderr.txt";
    const bool samePorts = i < 2;
    std::string cmd = "timeout -s KILL 30 env XDG_DATA_HOME=" + (root_ / "run" / "data").string() +
                      " XDG_RUNTIME_DIR=" + (root_ / "run" / "run").string() + " TMPDIR=" + first.TmpDir().string() +
                      " LMD_HTTP_PORT=" + (samePorts ? std::to_string(first.port()) : "0") + " LMD_HTTPS_PORT=" +
                      (samePorts ? std::to_string(first.tlsPort()) : "0") + " " +
                      (fs::path(LMD_BIN_DIR) / "lm3service").string() + " 2>" + err.string();
    int st = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1) << st;
    EXPECT_EQ("lm3service: another lm3service uses " + first.DataDir().string() + " (pid " +
                  std::to_string(first.pid()) + ")\n",
              ReadAll(err));
  }
  struct stat after {};
  ASSERT_EQ(0, ::stat((first.DataDir() / "lm3.log").c_str(), &after));
  EXPECT_EQ(before.st_ino, after.st_ino) << "the running server's log is where it was";
  EXPECT_FALSE(fs::exists(first.DataDir() / "lm3.log.1"));
  EXPECT_EQ(0u, first.Log().rfind(logBefore, 0)) << "nothing of it was lost";
  EXPECT_EQ(uploads, Names(first.TmpDir(), "zz")) << "its upload is still there";
  // The running server still writes where it did.
  EXPECT_EQ(200, Get(first.Url("/api/lmd/1/version"), {"Origin: https://a.example"}).status);
  WriteAll(release, "");
  EXPECT_EQ(0, first.Stop());
  EXPECT_NE(std::string::npos, first.Log().find("msg=stopped ")) << first.Log();
}

// A data folder replaced while the server runs is no longer the one its lock guards: prints and lists are refused
// with the reason, logged once in the log it has; the folder now at the path (made again when gone) is held, so
// that no second server starts there, and nothing is written into it.
TEST_F(ProgramTest, ADataFolderReplacedWhileTheServerRunsStopsThePrints) {
  struct Case {
    std::string name;
    void (*replace)(const fs::path& dir);
    std::string why;
  };
  const Case cases[] = {
      {"moved", [](const fs::path& dir) {
         fs::rename(dir, dir.string() + ".moved");
         fs::create_directory(dir);
       }, "replaced"},
      {"removed", [](const fs::path& dir) { fs::remove_all(dir); }, "removed"},
  };
  for (const Case& c : cases) {
    const fs::path record = root_ / (c.name + ".record");
    ProgramRun run(root_ / c.name, {"LMD_PRINT_PROGRAM=" + Stub(), "LMD_LISTER_PROGRAM=" + Stub(),
                                    "LMD_STUB_RECORD=" + record.string()});
    ASSERT_NE(0, run.port()) << c.name;
    ASSERT_EQ(200, Get(run.Url("/api/lmd/1/printers"), {"Origin: https://a.example"}).status) << c.name;
    const std::string started = ReadAll(record);
    c.replace(run.DataDir());
    const std::string why = "the data folder " + run.DataDir().string() + " was " + c.why +
                            " while lm3service ran; restart lm3service\n";
    for (int i = 0; i < 2; ++i) {
      const Reply print = PrintAt(run, "https://a.example");
      EXPECT_EQ(503, print.status) << c.name;
      EXPECT_EQ(why, print.body) << c.name;
      const Reply list = Get(run.Url("/api/lmd/1/printers"), {"Origin: https://a.example"});
      EXPECT_EQ(503, list.status) << c.name;
      EXPECT_EQ(why, list.body) << c.name;
    }
    EXPECT_EQ(200, Get(run.Url("/api/lmd/1/version"), {"Origin: https://a.example"}).status) << c.name;
    EXPECT_EQ(started, ReadAll(record)) << c.name << ": no program started, no lister run";
    // The folder now at the path is held: a second server there would clear this one's uploads and files.
    const fs::path err = root_ / (c.name + ".stderr");
    const std::string second = "timeout -s KILL 5 env XDG_DATA_HOME=" + (root_ / c.name / "data").string() +
                               " XDG_RUNTIME_DIR=" + (root_ / c.name / "run").string() + " TMPDIR=" +
                               run.TmpDir().string() + " LMD_HTTP_PORT=0 LMD_HTTPS_PORT=0 " +
                               (fs::path(LMD_BIN_DIR) / "lm3service").string() + " 2>" + err.string();
    const int st = std::system(second.c_str());
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1) << c.name << " " << st;
    EXPECT_EQ("lm3service: another lm3service uses " + run.DataDir().string() + " (pid " + std::to_string(run.pid()) +
                  ")\n",
              ReadAll(err))
        << c.name;
    EXPECT_EQ(0, run.Stop());
    EXPECT_TRUE(fs::is_empty(run.DataDir())) << c.name << ": nothing written into the folder now at the path";
    if (c.name == "moved") {
      const std::string log = ReadAll(run.DataDir().string() + ".moved/lm3.log");
      const std::string entry = "prints and lists stop: " + why.substr(0, why.size() - 1);
      EXPECT_NE(std::string::npos, log.find(entry)) << log;
      EXPECT_EQ(log.find(entry), log.rfind(entry)) << "logged once";
    }
  }
}

// A data folder that is a symbolic link is refused as such, and nothing is made where it points.
TEST_F(ProgramTest, ADataFolderThatIsALinkIsRefused) {
  const fs::path data = root_ / "linked" / "data", elsewhere = root_ / "elsewhere", err = root_ / "stderr.txt";
  fs::create_directories(data);
  fs::create_directories(elsewhere);
  fs::create_directory_symlink(elsewhere, data / "lmd");
  std::string cmd = "timeout -s KILL 30 env XDG_DATA_HOME=" + data.string() + " XDG_RUNTIME_DIR=" +
                    (root_ / "linked" / "run").string() + " LMD_HTTP_PORT=0 LMD_HTTPS_PORT=0 " +
                    (fs::path(LMD_BIN_DIR) / "lm3service").string() + " 2>" + err.string();
  int st = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1) << st;
  EXPECT_EQ("lm3service: no data folder: " + (data / "lmd").string() + " is a symbolic link\n", ReadAll(err));
  EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(ProgramTest, TheRuntimeFolderOnASmallFileSystemTakesNoBody) {
  // The desktop's runtime folder is memory the whole session shares: here a 1 MiB file system of its own.
  const fs::path run = root_ / "small" / "run";
  fs::create_directories(run);
  if (std::system(("mount -t tmpfs -o size=1m tmpfs " + run.string() + " 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here";
  struct Unmount {
    fs::path dir;
    ~Unmount() { std::system(("umount " + dir.string()).c_str()); }
  } unmount{run};
  const fs::path release = root_ / "release";
  ProgramRun server(root_ / "small", {"LMD_PRINT_PROGRAM=" + Stub(), "LMD_STUB_HOLD=" + release.string()});
  ASSERT_NE(0, server.port()) << server.Log();
  auto used = [&] {
    fs::space_info s = fs::space(run);
    return s.capacity - s.free;
  };
  const auto before = used();
  // A body where none is taken is refused from its head; a document goes to $TMPDIR.
  Reply version = Post(server.Url("/api/lmd/1/version"), std::string(3u << 20, 'v'), {"Origin: https://a.example"});
  EXPECT_EQ(413, version.status) << version.body;
  const std::string doc = "<lmd>" + std::string(3u << 20, 'd') + "</lmd>";
  Reply printed = PostForm(server.Url("/api/lmd/1/print"), Upload{&doc, {{"note", std::string(2u << 20, 'n')}}},
                           {"Origin: https://a.example"});
  EXPECT_EQ(200, printed.status) << printed.body;
  EXPECT_EQ(before, used());
  WriteAll(release, "");
  EXPECT_EQ(0, server.Stop());
}

}  // namespace
}  // namespace lm3::test
