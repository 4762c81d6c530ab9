#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/testing/fixture.h"
#include "printprog/session/uLog.h"

namespace {

namespace fs = std::filesystem;
using lmp::CLog;

// A machine and a data folder of its own for each test.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "lmdlogXXXXXX").string();
    data_ = ::mkdtemp(t.data());
    if (const char* p = std::getenv("XDG_DATA_HOME")) saved_ = p, hadSaved_ = true;
    ::setenv("XDG_DATA_HOME", data_.c_str(), 1);
  }
  void TearDown() override {
    if (hadSaved_)
      ::setenv("XDG_DATA_HOME", saved_.c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(data_);
  }
  void set(const std::string& name, const std::string& value) {
    machine_.SetRegistryString(HKEY_CURRENT_USER, "Software\\lmd3", name, value);
  }
  // The file's lines without their time prefix; checks the prefix and the CR LF ends.
  static std::vector<std::string> lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string all = ss.str();
    std::vector<std::string> out;
    const std::regex prefix(R"(^\d\d:\d\d:\d\d:\d\d\d )");
    size_t pos = 0;
    while (pos < all.size()) {
      const size_t e = all.find("\r\n", pos);
      EXPECT_NE(e, std::string::npos) << "line without CR LF";
      if (e == std::string::npos) break;
      std::string l = all.substr(pos, e - pos);
      EXPECT_TRUE(std::regex_search(l, prefix)) << l;
      out.push_back(l.substr(13));
      pos = e + 2;
    }
    return out;
  }
  void writeAll(CLog& log) {
    log.trace(u"t", u"m", u"m2");
    log.debug(u"d", u"m", u"m2");
    log.info(u"i", u"m");
    log.warn(u"w", u"", u"x");
    log.error(u"e", u"m", u"m2");
    log.start(u"s");
    log.check(u"c");
    log.fin(u"s");
  }

  plat::testing::MachineFixture machine_;
  fs::path data_;
  std::string saved_;
  bool hadSaved_ = false;
};

TEST_F(LogTest, OffWithoutRegistryKey) {
  CLog log;
  log.configure();
  EXPECT_FALSE(log.isOutFile());
  EXPECT_FALSE(log.isDebug());
  EXPECT_TRUE(log.isInfo());
  EXPECT_TRUE(log.debugWriteDir().empty());
  writeAll(log);
  EXPECT_FALSE(fs::exists(data_ / "lmd" / "lmd-debug"));
  // Warnings and errors are kept all the same.
  EXPECT_EQ(log.list().lines(), (std::vector<std::u16string>{u"WARN [w]:x", u"ERROR[e]m:m2"}));
}

TEST_F(LogTest, OffUnlessLogIsOne) {
  for (const char* v : {"0", "yes", "", " 1"}) {
    set("log", v);
    CLog log;
    log.configure();
    EXPECT_FALSE(log.isOutFile()) << v;
  }
}

TEST_F(LogTest, DebugLevelByDefault) {
  set("log", "1");
  CLog log;
  log.configure();
  ASSERT_TRUE(log.isOutFile());
  EXPECT_TRUE(log.isDebug());
  EXPECT_FALSE(log.isTrace());
  writeAll(log);
  pugi::xml_document doc;
  doc.load_string("<lmd/>");
  log.saveDocument(&doc);
  const fs::path file = log.fileName();
  log.close();

  EXPECT_EQ(file.parent_path(), data_ / "lmd" / "lmd-debug");
  EXPECT_TRUE(std::regex_match(file.filename().string(),
                               std::regex(R"(\d{4}-\d\d-\d\d \d\d-\d\d-\d\d_\d{3}\.log)")));
  EXPECT_EQ(lines(file), (std::vector<std::string>{"DEBUG[d]m:m2", "INFO [i]m:", "WARN [w]:x", "ERROR[e]m:m2"}));
  EXPECT_FALSE(fs::exists(file.parent_path() / "src.txt"));

  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(LogTest, TraceLevelMarkers) {
  set("log", "1");
  set("level", "trace");
  CLog log;
  log.configure();
  ASSERT_TRUE(log.isTrace());
  log.start(u"a", u"m");
  log.start(u"b");
  log.start(u"c");
  log.check(u"x", u"in", u"c");
  log.fin(u"c");
  log.fin(u"b");
  log.fin(u"a");
  log.trace(u"t", u"m", u"m2");
  EXPECT_EQ(log.nestCount(), 0);
  pugi::xml_document doc;
  doc.load_string("<lmd><page/></lmd>");
  log.saveDocument(&doc);
  const fs::path file = log.fileName();
  log.close();

  EXPECT_EQ(lines(file), (std::vector<std::string>{"TRACE[>a]m : ", "TRACE[2>b] : ", "TRACE[3>c] : ",
                                                   "TRACE[-x]in : c", "TRACE[3<c] : ", "TRACE[2<b] : ",
                                                   "TRACE[<a] : ", "TRACE[t]m : m2"}));
  pugi::xml_document back;
  ASSERT_TRUE(back.load_file((file.parent_path() / "src.txt").c_str()));
  EXPECT_TRUE(back.child("lmd").child("page"));
}

TEST_F(LogTest, MarkersLeaveDepthAloneBelowTrace) {
  set("log", "1");
  CLog log;
  log.configure();
  log.start(u"a");
  EXPECT_EQ(log.nestCount(), 0);
}

TEST_F(LogTest, AnsiFile) {
  set("log", "1");
  CLog log;
  log.configure();
  log.info(u"\u3042", u"");
  const fs::path file = log.fileName();
  log.close();
  EXPECT_EQ(lines(file), (std::vector<std::string>{"INFO [\x82\xA0]:"}));
}

TEST_F(LogTest, StaysOffWhenFolderCannotBeMade) {
  set("log", "1");
  std::ofstream(data_ / "lmd") << "a file where the folder should be";
  CLog log;
  log.configure();
  EXPECT_FALSE(log.isOutFile());
  EXPECT_FALSE(log.isDebug());
  log.info(u"i");
}

}  // namespace

namespace {

// Runs `fn` with standard error on descriptor fd.
void stderrOf(int fd, const std::function<void()>& fn) {
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(fd, STDERR_FILENO);
  fn();
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
}

std::string readAvailable(int fd) {
  std::string out;
  char buf[512];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) break;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, size_t(n));
  }
  return out;
}

// A notice is a warning of the log and, from a terminal, one line on standard error.
TEST_F(LogTest, NoticesReachATerminal) {
  CLog log;
  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  stderrOf(slave, [&] { log.notice(u"CPrinterFilter", u"printerFilter: none enabled;", u"nothing can be printed"); });
  std::string out = readAvailable(master);
  out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
  EXPECT_EQ(out, "lmprint: printerFilter: none enabled; nothing can be printed\n");
  ASSERT_EQ(log.list().lines().size(), 1u);
  EXPECT_NE(log.list().lines()[0].find(u"WARN [CPrinterFilter]printerFilter: none enabled;:nothing can be printed"), std::u16string::npos);
  ::close(slave);
  ::close(master);

  // Standard error that is no terminal gets nothing.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  stderrOf(pipeFds[1], [&] { log.notice(u"x", u"y"); });
  ::close(pipeFds[1]);
  EXPECT_EQ(readAvailable(pipeFds[0]), "");
  ::close(pipeFds[0]);
  EXPECT_EQ(log.list().lines().size(), 2u);
}

}  // namespace
