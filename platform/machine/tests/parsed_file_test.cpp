#include "platform/machine/parsed_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;

struct TempDir {
  plat::fs::path path;
  TempDir() {
    std::string t = (plat::fs::temp_directory_path() / "lmdparsedXXXXXX").string();
    path = ::mkdtemp(t.data());
  }
  ~TempDir() {
    std::error_code ec;
    plat::fs::remove_all(path, ec);
  }
};

// {"n": "0007"}: every version of the same size.
std::string Text(int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "{\"n\": \"%04d\"}\n", n);
  return buf;
}

int ValueOf(const plat::fs::path& file) {
  auto f = plat::ReadJsonFileShared(file);
  if (!f->exists) return -1;
  if (!f->valid) return -2;
  return std::stoi(f->value.at("n").get<std::string>());
}

enum class Write { Atomic, InPlace, Remove };

void WriteIn(const plat::fs::path& file, Write how, int n) {
  switch (how) {
    case Write::Atomic:
      plat::WriteJsonFileAtomic(file, json::parse(Text(n)));
      break;
    case Write::InPlace: {
      std::ofstream out(file, std::ios::binary | std::ios::in | std::ios::out);
      if (!out) out.open(file, std::ios::binary);
      out << Text(n);
      break;
    }
    case Write::Remove:
      plat::fs::remove(file);
      break;
  }
}

// Another process writes the file as `how` says, and has ended before this returns.
void WriteInChild(const plat::fs::path& file, Write how, int n) {
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    WriteIn(file, how, n);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Each change is seen by the very next read, however quickly the versions follow one another and even when
// they have the same size.
TEST(ParsedFiles, ChangesOfAnotherProcessAreSeenAtOnce) {
  struct Case {
    const char* name;
    Write how;
  };
  const Case cases[] = {{"atomic rename", Write::Atomic}, {"written in place", Write::InPlace}};
  for (const auto& c : cases) {
    TempDir d;
    const auto file = d.path / "store.json";
    EXPECT_EQ(ValueOf(file), -1) << c.name;
    for (int i = 1; i <= 30; ++i) {
      WriteInChild(file, c.how, i);
      ASSERT_EQ(ValueOf(file), i) << c.name;
      ASSERT_EQ(ValueOf(file), i) << c.name;
    }
    WriteInChild(file, Write::Remove, 0);
    EXPECT_EQ(ValueOf(file), -1) << c.name;
    WriteInChild(file, c.how, 99);
    EXPECT_EQ(ValueOf(file), 99) << c.name;
    // A settled version (its times well in the past) is still left for the next one.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    EXPECT_EQ(ValueOf(file), 99) << c.name;
    WriteInChild(file, c.how, 100);
    EXPECT_EQ(ValueOf(file), 100) << c.name;
  }
}

// Rewrites in place faster than the file system's clock moves: same inode, size and times, other content.
TEST(ParsedFiles, SameSizeRewritesWithinOneClockTick) {
  TempDir d;
  const auto file = d.path / "store.json";
  WriteIn(file, Write::InPlace, 0);
  for (int i = 1; i <= 300; ++i) {
    ASSERT_EQ(ValueOf(file), i - 1);
    WriteIn(file, Write::InPlace, i);
  }
  EXPECT_EQ(ValueOf(file), 300);
}

// Where the file system stamps times from this machine's clock, a version is kept as soon as that clock has
// passed its times (until then each read opens the file and compares it), not tens of milliseconds later.
TEST(ParsedFiles, AVersionIsKeptOnceTheClockHasPassedItsTimes) {
  TempDir d;
  if (plat::LocalTimesMargin(d.path.native()) < 0) GTEST_SKIP() << "file times not stamped by this machine's clock";
  const auto file = d.path / "store.json";
  int told = 0;
  for (int i = 0; i < 6; ++i) {
    WriteIn(file, Write::Atomic, i);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    plat::ParsedVersion version;
    auto read = plat::ReadParsedFileVersion(file.native(), "kept", [](const std::string* text) {
      return std::make_shared<const std::string>(text ? *text : "");
    }, &version);
    struct stat st {};
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // A machine too busy to read it within 40 ms tells nothing.
    const int64_t age = (now.tv_sec - st.st_ctim.tv_sec) * 1000000000LL + (now.tv_nsec - st.st_ctim.tv_nsec);
    if (age > 40'000'000) continue;
    ++told;
    EXPECT_EQ(json::parse(*std::static_pointer_cast<const std::string>(read)), json::parse(Text(i)));
    EXPECT_TRUE(version.kept) << i;
  }
  EXPECT_GT(told, 0);
  // Rewritten in place within the clock's step, again and again: each version still read.
  WriteIn(file, Write::Remove, 0);
  for (int i = 0; i < 200; ++i) {
    WriteIn(file, Write::InPlace, 1000 + i);
    ASSERT_EQ(ValueOf(file), 1000 + i);
  }
}

TEST(ParsedFiles, ParsedOncePerVersion) {
  TempDir d;
  const auto file = d.path / "store.json";
  WriteIn(file, Write::Atomic, 1);
  std::atomic<int> parses{0};
  auto read = [&] {
    return *plat::ReadParsed<std::string>(file, "counted", [&](const std::string* text) {
      ++parses;
      return std::make_shared<const std::string>(text ? json::parse(*text).at("n").get<std::string>() : "missing");
    });
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(read(), "0001");
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(read(), "0001");
  EXPECT_EQ(parses, 1);
  // Another parsing of the same file is kept apart.
  EXPECT_EQ(ValueOf(file), 1);
  WriteIn(file, Write::Atomic, 2);
  EXPECT_EQ(read(), "0002");
  EXPECT_EQ(read(), "0002");
  EXPECT_EQ(parses, 2);
  WriteIn(file, Write::Remove, 0);
  EXPECT_EQ(read(), "missing");
  EXPECT_EQ(read(), "missing");
  EXPECT_EQ(parses, 3);
}

TEST(ParsedFiles, BadTextAndThrowingParsersKeepNothingWrong) {
  TempDir d;
  const auto file = d.path / "store.json";
  {
    std::ofstream(file) << "{not json";
  }
  EXPECT_EQ(ValueOf(file), -2);
  auto throwing = [&] {
    return plat::ReadParsed<int>(file, "throws", [](const std::string*) -> std::shared_ptr<const int> {
      throw std::runtime_error("bad");
    });
  };
  EXPECT_THROW(throwing(), std::runtime_error);
  EXPECT_THROW(throwing(), std::runtime_error);
  WriteIn(file, Write::Atomic, 5);
  EXPECT_EQ(ValueOf(file), 5);
}

// Readers on several threads while the file is replaced: every read gives a whole version, never an older one
// than the same thread saw before, and the last version once the writer is done.
TEST(ParsedFiles, ThreadsReadWhileTheFileChanges) {
  TempDir d;
  const auto file = d.path / "store.json";
  WriteIn(file, Write::Atomic, 0);
  constexpr int kVersions = 60;
  std::atomic<bool> done{false};
  std::atomic<int> bad{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 6; ++t)
    readers.emplace_back([&] {
      int last = 0;
      while (!done) {
        const int v = ValueOf(file);
        if (v < last || v > kVersions) ++bad;
        last = v;
      }
      if (ValueOf(file) != kVersions) ++bad;
    });
  for (int i = 1; i <= kVersions; ++i) WriteIn(file, Write::Atomic, i);
  done = true;
  for (auto& r : readers) r.join();
  EXPECT_EQ(bad, 0);
}

// Files of many machines (finished tests): the cache stays bounded and still answers each file rightly.
TEST(ParsedFiles, ManyFiles) {
  TempDir d;
  for (int i = 0; i < 200; ++i) WriteIn(d.path / (std::to_string(i) + ".json"), Write::Atomic, i);
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 200; ++i) ASSERT_EQ(ValueOf(d.path / (std::to_string(i) + ".json")), i);
  plat::ForgetParsedFiles();
  EXPECT_EQ(ValueOf(d.path / "7.json"), 7);
}

}  // namespace
