/*
 * Runs store writes, removals and temp file takings in a fresh temp folder, then compares every
 * file left there, by name and content, with what should remain. Most tests put the earlier files
 * in place first, open a plat::StoreCall, do the work and end the call as failed or succeeded,
 * since what was there before the call opens is what a failure must bring back. Later tests make a
 * store write or a folder sync fail through the plat::testing hooks, and feed the leftover sweep
 * files named after ended and running processes. The hooks and LMD_MACHINE outlive a single test,
 * so each test that sets one also sets it back.
 */
#include "platform/machine/call_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "platform/machine/journal.h"
#include "platform/win/fileapi.h"

namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "lmdcallXXXXXX").string();
    // mkdtemp fills in the six X's in t's own buffer and returns a pointer into it, so t must be
    // writable, and the name is copied into path before t goes out of scope.
    path = ::mkdtemp(t.data());
  }
  ~TempDir() {
    // The error_code overload keeps the destructor from throwing when something in the folder
    // cannot be removed.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// Every file below `dir` by relative path, with its content; the stores' lock files left out.
std::map<std::string, std::string> Files(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file() || e.path().extension() == ".lock") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream s;
    // For an empty file this inserts nothing and sets failbit on s, but s.str() is still "", so
    // the file is listed with empty content. The temp name cases rely on that.
    s << in.rdbuf();
    out[fs::relative(e.path(), dir).string()] = s.str();
  }
  return out;
}

// Writes straight to the file, not through the store, so it stands for a file that was there
// before or that someone else made. The stream is a temporary: it is flushed and closed when the
// statement ends, so the text can be read back at once.
void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The id of a process that has ended.
pid_t EndedProcess() {
  pid_t pid = ::fork();
  // _exit skips the exit handlers and stream flushing the child inherited, so it cannot print the
  // parent's buffered test output a second time.
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  // The child has been waited for by now. Until then it would be a zombie, whose id still counts
  // as existing.
  return pid;
}

// A folder holding old.txt, and `call` run in it as one store call that ends failed or not.
void CallOnOldFile(const fs::path& dir, const std::function<void(const fs::path&)>& call, bool failed) {
  // Written before the StoreCall opens, so old.txt belongs to the state a failed call must return
  // to, not to the call's own work.
  Put(dir / "old.txt", "old");
  plat::StoreCall scope;
  call(dir);
  scope.Finish(failed);
}

TEST(CallFiles, AFailedCallTakesBackTheFilesItMadeOrReplaced) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> call;
    std::map<std::string, std::string> afterSuccess;  // besides old.txt ("old")
  };
  const Case cases[] = {
      {"a new file", [](const fs::path& d) { plat::WriteFileAtomic(d / "new.txt", "new"); }, {{"new.txt", "new"}}},
      {"a file replaced", [](const fs::path& d) { plat::WriteFileAtomic(d / "old.txt", "new"); },
       {{"old.txt", "new"}}},
      {"a file replaced twice",
       [](const fs::path& d) {
         // Two writes to one file in one call: a failure must bring back "old", from before the
         // call, and not "one", which the first write left.
         plat::WriteFileAtomic(d / "old.txt", "one");
         plat::WriteFileAtomic(d / "old.txt", "two");
       },
       {{"old.txt", "two"}}},
      {"a work file committed",
       [](const fs::path& d) {
         std::string temp;
         const int fd = plat::callfiles::OpenTemp((d / "work.dat").string(), 0600, &temp);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::write(fd, "work", 4), 4);
         ASSERT_TRUE(plat::callfiles::Commit(fd, temp, (d / "work.dat").string()));
       },
       {{"work.dat", "work"}}},
      {"a temp file name taken",
       [](const fs::path& d) {
         char name[MAX_PATH] = {};
         // With 0 as its third argument GetTempFileNameA picks a free name and also creates the
         // file empty, so a failed call has a file to take back.
         ASSERT_NE(GetTempFileNameA(d.c_str(), "qvf", 0, name), 0u);
       },
       {{"qvf", ""}}},
      {"a nested call's file",
       [](const fs::path& d) {
         // The inner call ends in success while the outer one is still open. When the outer call
         // then fails, inner.txt must go as well.
         plat::StoreCall inner;
         plat::WriteFileAtomic(d / "inner.txt", "inner");
         inner.Finish(false);
       },
       {{"inner.txt", "inner"}}},
  };
  for (const Case& c : cases) {
    for (bool failed : {true, false}) {
      TempDir d;
      CallOnOldFile(d.path, c.call, failed);
      std::map<std::string, std::string> want = {{"old.txt", "old"}};
      // afterSuccess is laid over the starting folder: {"old.txt", "new"} overwrites the "old"
      // entry, while {"new.txt", "new"} adds a second one.
      if (!failed)
        for (const auto& [name, text] : c.afterSuccess) want[name] = text;
      std::map<std::string, std::string> got = Files(d.path);
      // A name taken by GetTempFileName is random: compared by its prefix.
      std::map<std::string, std::string> named;
      // rfind with position 0 can match only at the start, so this is a prefix test: a name such
      // as "qvf1A.tmp" is compared as "qvf", and "old.txt" keeps its name.
      for (const auto& [name, text] : got) named[name.rfind("qvf", 0) == 0 ? "qvf" : name] = text;
      EXPECT_EQ(named, want) << c.what << (failed ? ", failed" : ", succeeded");
    }
  }
}

// A file the call removed is put back when the call fails, unless someone made the file again since.
TEST(CallFiles, AFailedCallPutsBackTheFilesItRemoved) {
  using FileMap = std::map<std::string, std::string>;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> call;
    // Both maps give the whole folder, old.txt included, and are not laid over a starting state.
    // An empty map means that no file may be left.
    FileMap afterFailure, afterSuccess;
  };
  const std::string old = "old.txt";
  const Case cases[] = {
      {"a file removed", [](const fs::path& d) { EXPECT_TRUE(plat::callfiles::Remove((d / "old.txt").string())); },
       {{old, "old"}}, {}},
      {"a file replaced, then removed",
       [](const fs::path& d) {
         plat::WriteFileAtomic(d / "old.txt", "new");
         EXPECT_TRUE(plat::callfiles::Remove((d / "old.txt").string()));
       },
       {{old, "old"}}, {}},
      {"a file made, then removed",
       [](const fs::path& d) {
         plat::WriteFileAtomic(d / "new.txt", "new");
         EXPECT_TRUE(plat::callfiles::Remove((d / "new.txt").string()));
       },
       {{old, "old"}}, {{old, "old"}}},
      {"a file removed, then written again",
       [](const fs::path& d) {
         EXPECT_TRUE(plat::callfiles::Remove((d / "old.txt").string()));
         plat::WriteFileAtomic(d / "old.txt", "again");
       },
       {{old, "old"}}, {{old, "again"}}},
      {"a file removed, then made again by someone else",
       [](const fs::path& d) {
         EXPECT_TRUE(plat::callfiles::Remove((d / "old.txt").string()));
         // Made outside the store after the removal. Putting "old" back here would destroy someone
         // else's file, so "theirs" must stay whichever way the call ends.
         Put(d / "old.txt", "theirs");
       },
       {{old, "theirs"}}, {{old, "theirs"}}},
      {"a file that is not there", [](const fs::path& d) { EXPECT_FALSE(plat::callfiles::Remove((d / "none").string())); },
       {{old, "old"}}, {{old, "old"}}},
  };
  for (const Case& c : cases) {
    for (bool failed : {true, false}) {
      TempDir d;
      CallOnOldFile(d.path, c.call, failed);
      EXPECT_EQ(Files(d.path), failed ? c.afterFailure : c.afterSuccess) << c.what << (failed ? ", failed" : ", succeeded");
    }
  }
}

TEST(CallFiles, ACallThatThrowsTakesBackItsFiles) {
  TempDir d;
  Put(d.path / "old.txt", "old");
  try {
    // Declared inside the try block and never finished: the throw destroys it during unwinding,
    // and that alone must undo the write and the taken name before the folder is read below.
    plat::StoreCall call;
    plat::WriteFileAtomic(d.path / "old.txt", "new");
    char name[MAX_PATH] = {};
    GetTempFileNameA(d.path.c_str(), "qvf", 0, name);
    throw std::runtime_error("cut short");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Files(d.path), (std::map<std::string, std::string>{{"old.txt", "old"}}));
}

// A file replaced again by someone else after the call's write is theirs: the failed call leaves it.
TEST(CallFiles, AFailedCallLeavesAFileReplacedSince) {
  TempDir d;
  Put(d.path / "old.txt", "old");
  const std::string file = (d.path / "old.txt").string();
  plat::StoreCall call;
  std::string temp;
  const int fd = plat::callfiles::OpenTemp(file, 0600, &temp);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "ours", 4), 4);
  ASSERT_TRUE(plat::callfiles::Commit(fd, temp, file));
  Put(d.path / "theirs.tmp", "theirs");
  // The rename puts a different file, with its own inode, under the name. Writing into old.txt
  // would have kept the inode that Commit put there. It also leaves no theirs.tmp behind.
  fs::rename(d.path / "theirs.tmp", d.path / "old.txt");
  call.Finish(true);
  EXPECT_EQ(Files(d.path), (std::map<std::string, std::string>{{"old.txt", "theirs"}}));
}

// A file put in place through OpenTemp and Commit is a store write: counted, and when it fails the file is as
// it was and no temp file is left.
TEST(CallFiles, ACommitIsACountedStoreWrite) {
  for (bool existed : {false, true}) {
    for (int failing : {0, 1}) {
      TempDir d;
      const std::string file = (d.path / "work.dat").string();
      if (existed) Put(file, "old");
      // Taken before OpenTemp, so a temp file still there after a failed commit shows up as an
      // extra entry in the comparison.
      const std::map<std::string, std::string> before = Files(d.path);
      std::string temp;
      const int fd = plat::callfiles::OpenTemp(file, 0600, &temp);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::write(fd, "new", 3), 3);
      // Set only after the temp file is made and filled, so the one write counted, or failed, is
      // the Commit itself.
      if (failing)
        plat::testing::FailStoreWrite(failing);
      else
        plat::testing::CountStoreWrites();
      const bool ok = plat::callfiles::Commit(fd, temp, file);
      const int counted = plat::testing::StoreWritesCounted();
      // Count and file name are copied out before CountStoreWrites is called again, so the checks
      // below do not depend on what that call does to them.
      const std::string failed = plat::testing::FailedStoreWriteFile();
      plat::testing::CountStoreWrites();
      const std::string what = std::string(existed ? "a file replaced" : "a new file") + (failing ? ", failing" : "");
      EXPECT_EQ(counted, 1) << what;
      EXPECT_EQ(ok, !failing) << what;
      if (failing) {
        EXPECT_EQ(failed, file) << what;
        EXPECT_EQ(Files(d.path), before) << what;
      } else {
        EXPECT_EQ(Files(d.path), (std::map<std::string, std::string>{{"work.dat", "new"}})) << what;
      }
    }
  }
}

// A write whose folder cannot be synced fails: outside a call the folder is as it was at once; inside one the
// call fails even when its caller answers success, and its end puts the folder back.
TEST(CallFiles, AWriteWhoseFolderSyncFailsFailsAndLeavesTheFolderAsItWas) {
  struct Case {
    const char* what;
    std::function<bool(const fs::path&)> write;
    bool inCall = true;  // a call puts back plain files only
  };
  const Case cases[] = {
      {"a file replaced", [](const fs::path& d) { return plat::WriteFileAtomic(d / "old.txt", "new"); }},
      {"a link replaced", [](const fs::path& d) { return plat::WriteFileAtomic(d / "link", "new"); }, false},
      {"a new file", [](const fs::path& d) { return plat::WriteFileAtomic(d / "new.txt", "new"); }},
      {"an empty file made", [](const fs::path& d) { return plat::callfiles::CreateEmpty((d / "new.txt").string(), 0600); }},
      {"a file removed", [](const fs::path& d) { return plat::callfiles::Remove((d / "old.txt").string()); }},
      {"a temp file name taken",
       [](const fs::path& d) {
         char name[MAX_PATH] = {};
         return GetTempFileNameA(d.c_str(), "qvf", 0, name) != 0;
       }},
  };
  for (const Case& c : cases) {
    for (bool inCall : {false, true}) {
      if (inCall && !c.inCall) continue;
      const std::string what = std::string(c.what) + (inCall ? ", in a call" : "");
      TempDir d;
      Put(d.path / "old.txt", "old");
      fs::create_symlink("old.txt", d.path / "link");
      // Optional, so that one loop body runs with and without a call. Declared after d, it is
      // destroyed before the folder is removed.
      std::optional<plat::StoreCall> call;
      if (inCall) call.emplace();
      plat::testing::FailFolderSync(1);
      EXPECT_FALSE(c.write(d.path)) << what;
      // Turned off before the call ends, so that the put-back in Finish can sync the folder. The
      // next test covers a put-back whose syncs fail.
      plat::testing::FailFolderSync(0);
      if (call) {
        // The caller reports success, but Finish must return false because a write inside the call
        // failed. A caller that ignored the write's result still learns of it here.
        EXPECT_FALSE(call->Finish(false)) << what;
      }
      EXPECT_EQ(Files(d.path), (std::map<std::string, std::string>{{"old.txt", "old"}})) << what;
      // is_symlink looks at the link itself, so this fails if the link was replaced by a plain
      // file, even one with the same content.
      EXPECT_TRUE(fs::is_symlink(d.path / "link")) << what;
    }
  }
}

// The put-back of a failed call syncs the folder, once more when that fails; a made file whose removal still
// cannot be synced keeps its mark, so that the leftover sweep removes the file should it come back.
TEST(CallFiles, APutBackWhoseFolderSyncFailsIsTriedAgainThenLeftToTheSweep) {
  // The write uses up the first failing sync and the put-back the second. With 2, the put-back's
  // second try succeeds and nothing is left; with 3, that fails too and the mark stays.
  for (int failing : {2, 3}) {
    TempDir d;
    {
      plat::StoreCall call;
      plat::testing::FailFolderSync(1, failing);
      EXPECT_FALSE(plat::WriteFileAtomic(d.path / "new.txt", "new"));
      call.Finish(true);
      plat::testing::FailFolderSync(0);
    }
    std::map<std::string, std::string> left;
    // Cuts off the process id, inode and random part after the mark's kind: ".lmd-new" is 8
    // characters, so "new.txt.lmd-new-77-5-abcdef" has its mark at 7 and keeps 15,
    // "new.txt.lmd-new". Without a mark, npos + 8 wraps round to 7, which still keeps "new.txt"
    // whole.
    for (const auto& [name, text] : Files(d.path))
      left[name.substr(0, name.find(".lmd-") + 8)] = text;
    const std::map<std::string, std::string> want =
        failing == 2 ? std::map<std::string, std::string>{} : std::map<std::string, std::string>{{"new.txt.lmd-new", "new"}};
    EXPECT_EQ(left, want) << failing << " syncs failing";
  }
}

// A sweep whose folder sync fails keeps the mark of what it removed, for the next one.
TEST(CallFiles, ASweepWhoseFolderSyncFailsKeepsTheMark) {
  TempDir d;
  Put(d.path / "made.txt", "made");
  struct stat st {};
  ASSERT_EQ(::lstat((d.path / "made.txt").c_str(), &st), 0);
  // The mark's name carries the maker's process id and the made file's inode, for example
  // "made.txt.lmd-new-4242-131-abcdef". The id is of an ended process, so the sweep may take it
  // for a leftover.
  const std::string mark =
      "made.txt.lmd-new-" + std::to_string(EndedProcess()) + "-" + std::to_string(st.st_ino) + "-abcdef";
  // A hard link, so the mark shares the inode named in it and still holds "made" once made.txt
  // itself is removed.
  ASSERT_EQ(::link((d.path / "made.txt").c_str(), (d.path / mark).c_str()), 0);
  plat::testing::FailFolderSync(1, 2);
  plat::callfiles::RemoveLeftovers(d.path, false);
  plat::testing::FailFolderSync(0);
  EXPECT_EQ(Files(d.path), (std::map<std::string, std::string>{{mark, "made"}}));
  // With syncs working again, the second sweep finds the mark without its file and must remove it,
  // which leaves the folder empty.
  plat::callfiles::RemoveLeftovers(d.path, false);
  EXPECT_EQ(Files(d.path), (std::map<std::string, std::string>{}));
}

TEST(CallFiles, TheFirstOpenOfAMachineRemovesTheTempFilesOfEndedProcesses) {
  TempDir d;
  const fs::path machine = d.path / "machine";
  fs::create_directories(machine / "spool" / "Office");
  const std::string ended = std::to_string(EndedProcess());
  const std::string self = std::to_string(::getpid());
  // Only a full mark of an ended process may go. Names with this process's id or with 1, which is
  // always running, stay, and so do names that lack the id or the random ending, since they may be
  // a user's own files.
  const std::map<std::string, bool> files = {  // name -> kept
      {"registry.json", true},
      {"registry.json.lmd-tmp-" + ended + "-a1b2c3", false},
      {"spool/Office/3.pdf.lmd-tmp-" + ended + "-xyzxyz", false},
      {"spool/Office/3.pdf.lmd-old-" + ended + "-xyzxyz", false},
      {"spool/Office/4.pdf.lmd-tmp-" + self + "-xyzxyz", true},  // a running writer's
      {"spool/Office/5.pdf.lmd-tmp-1-xyzxyz", true},
      {"notes.lmd-tmp-", true},
      {"notes.lmd-tmp-" + ended, true},
  };
  for (const auto& [name, kept] : files) Put(machine / name, "x");
  const char* before = std::getenv("LMD_MACHINE");
  // Copied because setenv may invalidate the pointer getenv returned. Afterwards before only tells
  // whether the variable was set, so an empty value is restored as empty and not unset.
  const std::string previous = before ? before : "";
  ::setenv("LMD_MACHINE", machine.c_str(), 1);
  // Called only for its effect: opening the machine folder runs the sweep, which must also reach
  // into spool/Office.
  plat::GetMachineInfo();
  std::map<std::string, std::string> want;
  for (const auto& [name, kept] : files)
    if (kept) want[name] = "x";
  // EXPECT and not ASSERT, so that a mismatch still goes on to restore LMD_MACHINE for the tests
  // after this one.
  EXPECT_EQ(Files(machine), want);
  if (before)
    ::setenv("LMD_MACHINE", previous.c_str(), 1);
  else
    ::unsetenv("LMD_MACHINE");
}

}  // namespace
