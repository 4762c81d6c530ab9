#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <regex>
#include <thread>

#include "server/log.h"

using namespace lm3::log;

TEST(LogMessage, OperandsJoin) {
  struct Case {
    std::string want;
    std::string got;
  };
  const Case cases[] = {
      {"961569Failed to start. Already running? ", FormatMessage({961569, "Failed to start. Already running? "})},
      {"894829 no such file", FormatMessage({894829, Err{"no such file"}})},
      {"started : ver.3.0304 release 20190115", FormatMessage({"started : ver.", 3.0304, " release ", 20190115})},
      {"429684,1", FormatMessage({429684, ",", 1})},
      {"1 2 3.5", FormatMessage({1, 2, 3.5})},
      {"923838 BaseUrl:, Paths: [ api lmd 1 version]", FormatMessage({923838, " BaseUrl:", "", ", Paths: ",
                                                                      std::vector<std::string>{"", "api", "lmd", "1", "version"}})},
      {"x[a b]", FormatMessage({"x", std::vector<std::string>{"a", "b"}})},
      {"", FormatMessage({})},
  };
  for (const auto& c : cases) EXPECT_EQ(c.want, c.got);
  EXPECT_EQ("7 [a]", FormatMessage({7, Operand(std::vector<std::string>{"a"})})) << "two non-text operands";
}

TEST(LogEntry, LineForm) {
  const std::string t = "2019-01-15T10:30:00+09:00";
  struct Case {
    Level level;
    std::string msg;
    Fields fields;
    std::string want;
  };
  const Case cases[] = {
      {Level::Info, "589189", {}, "time=\"2019-01-15T10:30:00+09:00\" level=info msg=589189 \n"},
      {Level::Warning, "a b", {}, "time=\"2019-01-15T10:30:00+09:00\" level=warning msg=\"a b\" \n"},
      {Level::Debug, "exedir: /opt", {}, "time=\"2019-01-15T10:30:00+09:00\" level=debug msg=\"exedir: /opt\" \n"},
      {Level::Error, "3.0304-x", {}, "time=\"2019-01-15T10:30:00+09:00\" level=error msg=3.0304-x \n"},
      {Level::Info, "", {{"file", "/tmp/zzAb12Cd"}},
       "time=\"2019-01-15T10:30:00+09:00\" level=info file=\"/tmp/zzAb12Cd\" \n"},
      {Level::Info, "m", {{"b", "2"}, {"a", ""}}, "time=\"2019-01-15T10:30:00+09:00\" level=info msg=m a= b=2 \n"},
      {Level::Panic, "q\"\\\n\t\x01", {}, "time=\"2019-01-15T10:30:00+09:00\" level=panic msg=\"q\\\"\\\\\\n\\t\\x01\" \n"},
      {Level::Fatal, "プリンタ", {}, "time=\"2019-01-15T10:30:00+09:00\" level=fatal msg=\"プリンタ\" \n"},
      {Level::Info, std::string("\xff", 1), {}, "time=\"2019-01-15T10:30:00+09:00\" level=info msg=\"\\xff\" \n"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.want, FormatEntry(t, c.level, c.msg, c.fields));
}

// Every byte at every place of a long value is written as it is on its own (long runs are read a word at a time).
TEST(LogEntry, EachByteOfALongValueIsWrittenAsAlone) {
  const std::string base = "abc def ghijklmnopq";
  for (int b = 0; b < 256; ++b) {
    std::string alone = FormatValue(std::string(1, static_cast<char>(b)));
    if (alone.size() > 1 && alone.front() == '"') alone = alone.substr(1, alone.size() - 2);
    for (size_t at = 0; at < base.size(); ++at) {
      std::string value = base;
      value[at] = static_cast<char>(b);
      ASSERT_EQ("\"" + base.substr(0, at) + alone + base.substr(at + 1) + "\"", FormatValue(value)) << b << " at " << at;
    }
  }
}

// A value of escapes only, after a long line, is written whole (its text grows several times while written).
TEST(LogEntry, AValueOfEscapesOnlyIsWrittenWhole) {
  const std::string pieces[] = {"\x01", "\xe2\x80\xa8", std::string(1, '\0'), "\xff", "\"", "\xc3\xa9", "\n", "a"};
  std::string value, want = "\"";
  for (int i = 0; i < 60; ++i) {
    for (const std::string& p : pieces) {
      value += p;
      const std::string alone = FormatValue(p);
      want += alone.front() == '"' ? alone.substr(1, alone.size() - 2) : alone;
    }
  }
  want += '"';
  EXPECT_EQ(want, FormatValue(value));
  const std::string msg(300, 'm');
  EXPECT_EQ("time=t level=info msg=" + msg + " k=" + want + " \n", FormatEntry("t", Level::Info, msg, {{"k", value}}));
}

TEST(LogEntry, TimeHasOffset) {
  EXPECT_TRUE(std::regex_match(NowRfc3339(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")));
}

TEST(LogFile, RotatesAtItsSizeKeepingOneOldFile) {
  namespace fs = std::filesystem;
  std::string t = (fs::temp_directory_path() / "lm3logXXXXXX").string();
  fs::path dir = ::mkdtemp(t.data());
  fs::path file = dir / "lm3.log";
  ASSERT_TRUE(Open(file));
  SetRotation(2000);
  for (int i = 0; i < 200; ++i) Info({951849, " entry ", i});
  Close();
  SetRotation(10u << 20);
  fs::path old = dir / "lm3.log.1";
  ASSERT_TRUE(fs::exists(old));
  EXPECT_FALSE(fs::exists(dir / "lm3.log.2"));
  EXPECT_LE(fs::file_size(file), 2000u);
  EXPECT_LE(fs::file_size(old), 2000u);
  EXPECT_GT(fs::file_size(old), 1800u);
  for (const auto& f : {file, old}) {
    struct stat st {};
    ASSERT_EQ(0, ::stat(f.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777) << f;
  }
  std::ifstream in(file);
  std::string first, last, line;
  while (std::getline(in, line)) {
    if (first.empty()) first = line;
    last = line;
  }
  EXPECT_NE(std::string::npos, last.find("entry 199")) << last;
  // No entry is lost or misplaced where the file was begun anew.
  std::ifstream older(old);
  std::string oldLast;
  while (std::getline(older, line)) oldLast = line;
  auto number = [](const std::string& l) {
    size_t at = l.find("entry ");
    return at == std::string::npos ? -1 : std::atoi(l.c_str() + at + 6);
  };
  EXPECT_EQ(number(oldLast) + 1, number(first)) << oldLast << "\n" << first;
  fs::remove_all(dir);
}

// A request's entries wait on its thread and go out in one write once its answer has left, in order with
// every other entry; nothing waits for ever.
TEST(LogFile, HeldEntriesGoOutInOrderWithTheOthers) {
  namespace fs = std::filesystem;
  std::string t = (fs::temp_directory_path() / "lm3logXXXXXX").string();
  fs::path dir = ::mkdtemp(t.data());
  fs::path file = dir / "lm3.log";
  ASSERT_TRUE(Open(file));
  auto text = [&] {
    Sync();  // what was handed to the writer
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // The texts in the file, in order, of those asked for.
  auto order = [&](std::vector<std::string> texts) {
    std::string all = text(), seen;
    std::vector<std::pair<size_t, std::string>> at;
    for (const auto& s : texts)
      if (size_t p = all.find(s); p != std::string::npos) at.emplace_back(p, s);
    std::sort(at.begin(), at.end());
    for (const auto& [p, s] : at) seen += s + ";";
    return seen;
  };
  {
    Hold hold;
    Info({"held one"});
    Debug({"held two"});
    EXPECT_EQ(order({"held one", "held two"}), "");
    std::thread([] { Info({"other thread"}); }).join();
    EXPECT_EQ(order({"held one", "held two", "other thread"}), "held one;held two;other thread;");
    Info({"held three"});
    Error({"an error"});  // at once, after what waited
    EXPECT_EQ(order({"held three", "an error"}), "held three;an error;");
    Warning({"before the answer"});
    WriteHeldOlderThan(std::chrono::hours(1));
    EXPECT_EQ(order({"before the answer"}), "");
    WriteHeldOlderThan(std::chrono::milliseconds(0));
    EXPECT_EQ(order({"before the answer"}), "before the answer;");
    Info({"at the answer"});
    WriteHeld();
    EXPECT_EQ(order({"at the answer"}), "at the answer;");
    Info({"last"});
  }
  EXPECT_EQ(order({"at the answer", "last"}), "at the answer;last;");
  {
    Hold hold;
    Info({"at the close"});
    Close();
  }
  EXPECT_EQ(order({"last", "at the close"}), "last;at the close;");
  // Each entry once.
  std::string all = text();
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 9);
  fs::remove_all(dir);
}

// More entries than one write call takes, handed over one by one while the writer waits, reach the file whole
// and in order.
TEST(LogFile, ABatchOfManyEntriesIsWrittenWholeInOrder) {
  namespace fs = std::filesystem;
  std::string t = (fs::temp_directory_path() / "lm3logXXXXXX").string();
  fs::path dir = ::mkdtemp(t.data());
  fs::path file = dir / "lm3.log";
  ASSERT_TRUE(Open(file));
  HoldBackWriter(true);
  constexpr int kEntries = 2500;
  for (int i = 0; i < kEntries; ++i) Info({951849, " entry ", i});
  HoldBackWriter(false);
  Sync();
  Close();
  std::ifstream in(file);
  int next = 0;
  for (std::string line; std::getline(in, line);) {
    ASSERT_NE(std::string::npos, line.find("msg=\"951849 entry " + std::to_string(next) + "\" ")) << line;
    ++next;
  }
  EXPECT_EQ(kEntries, next);
  fs::remove_all(dir);
}

// A flood that the writer cannot take (held back, as on a processor other work holds) waits within its bound:
// the entries past it are dropped and told in one line once entries are taken again, and neither an error nor
// the close waits for the writer.
TEST(LogFile, AFloodTheWriterCannotTakeWaitsWithinItsBound) {
  namespace fs = std::filesystem;
  std::string t = (fs::temp_directory_path() / "lm3logXXXXXX").string();
  fs::path dir = ::mkdtemp(t.data());
  fs::path file = dir / "lm3.log";
  ASSERT_TRUE(Open(file));
  constexpr size_t kBound = 16 * 1024;
  SetBacklogLimit(kBound);
  HoldBackWriter(true);
  size_t most = 0;
  auto flood = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      Info({951849, " flood ", i});
      most = std::max(most, Backlog());
    }
  };
  flood(0, 1000);
  auto error = std::async(std::launch::async, [] { Error({"an error in the flood"}); });
  EXPECT_EQ(std::future_status::ready, error.wait_for(std::chrono::seconds(2))) << "the error waits for the writer";
  HoldBackWriter(false);
  error.get();
  Sync();
  Info({"caught up"});
  HoldBackWriter(true);
  flood(1000, 2000);
  auto closed = std::async(std::launch::async, [] { Close(); });
  EXPECT_EQ(std::future_status::ready, closed.wait_for(std::chrono::seconds(2))) << "the close waits for the writer";
  HoldBackWriter(false);
  closed.get();
  SetBacklogLimit(8u << 20);
  EXPECT_LE(most, kBound);
  std::ifstream in(file);
  size_t kept = 0, dropped = 0, notes = 0, errors = 0, caughtUp = 0, notesBeforeCaughtUp = 0;
  const std::regex note(R"(the log writer fell behind: (\d+) entries \(\d+ bytes\) were dropped)");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    kept += line.find(" flood ") != std::string::npos;
    errors += line.find("an error in the flood") != std::string::npos;
    caughtUp += line.find("caught up") != std::string::npos;
    if (std::regex_search(line, m, note)) {
      ++notes;
      notesBeforeCaughtUp += caughtUp == 0;
      dropped += std::stoul(m[1]);
    }
  }
  EXPECT_EQ(1u, errors);
  EXPECT_EQ(1u, caughtUp);
  EXPECT_EQ(2u, notes) << "one line for each time the writer fell behind";
  EXPECT_EQ(1u, notesBeforeCaughtUp);
  EXPECT_GT(dropped, 1000u);
  EXPECT_EQ(2000u, kept + dropped);
  fs::remove_all(dir);
}

// The writer stopped in the middle of a batch (as when its processor is taken from it there, at its low
// priority) holds up no thread that logs: entries of every level go on being taken, and reach the file in order.
TEST(LogFile, AWriterStoppedInItsBatchHoldsUpNoEntry) {
  namespace fs = std::filesystem;
  std::string t = (fs::temp_directory_path() / "lm3logXXXXXX").string();
  fs::path dir = ::mkdtemp(t.data());
  fs::path file = dir / "lm3.log";
  ASSERT_TRUE(Open(file));
  PauseWriterInBatch(true);
  Info({"first"});
  Error({"wakes the writer"});
  for (int i = 0; i < 2000 && !WriterPausedInBatch(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(WriterPausedInBatch());
  auto logging = std::async(std::launch::async, [] {
    for (int i = 0; i < 50; ++i) {
      Hold hold;
      Info({"while stopped ", i});
      Warning({"while stopped ", i});
      if (i % 10 == 0) Error({"while stopped ", i});
      WriteHeld();
    }
  });
  const bool done = logging.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
  PauseWriterInBatch(false);
  logging.get();
  EXPECT_TRUE(done) << "a thread that logs waits for the stopped writer";
  Close();
  std::ifstream in(file);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(2 + 50 * 2 + 5, std::count(all.begin(), all.end(), '\n'));
  EXPECT_LT(all.find("first"), all.find("while stopped 0"));
  EXPECT_LT(all.find("while stopped 48"), all.find("while stopped 49"));
  fs::remove_all(dir);
}
