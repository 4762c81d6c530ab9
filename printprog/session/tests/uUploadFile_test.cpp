/*
 * Tests shouldDeleteDocumentFile on real files in a throwaway tree. The fixture points TMPDIR at
 * the tree's tmp folder, so files made there lie directly in the temporary folder, and TearDown
 * puts the variable back and removes the tree. The test makes a matching upload name, near misses,
 * a link and a folder, then runs them through a table that also varies the server and button
 * flags.
 */
#include "printprog/session/uUploadFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;
using lmp::shouldDeleteDocumentFile;

class UploadFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the path has to be in a mutable string.
    std::string t = (fs::temp_directory_path() / "lmdupXXXXXX").string();
    root_ = ::mkdtemp(t.data());
    temp_ = root_ / "tmp";
    fs::create_directories(temp_ / "sub");
    fs::create_directories(root_ / "other");
    const char* old = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the pointer from getenv; nullopt keeps an unset
    // variable apart from an empty one.
    old_ = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("TMPDIR", temp_.c_str(), 1);
  }
  void TearDown() override {
    if (old_)
      setenv("TMPDIR", old_->c_str(), 1);
    else
      unsetenv("TMPDIR");
    fs::remove_all(root_);
  }
  fs::path file(const fs::path& p) {
    std::ofstream(p) << "<lmd/>";
    return p;
  }
  fs::path root_, temp_;
  std::optional<std::string> old_;
};

TEST_F(UploadFileTest, OnlyTheServersUploadOfAServerJobIsDeleted) {
  const fs::path upload = file(temp_ / "zzAb12Cd");
  file(temp_ / "zzAb12C");
  file(temp_ / "zzAb12Cde");
  file(temp_ / "zzAb-2Cd");
  file(temp_ / "xzAb12Cd");
  file(temp_ / "job-zz1234.lmd");
  file(temp_ / "sub" / "zzAb12Cd");
  file(root_ / "other" / "zzAb12Cd");
  // zzLink01 and zzFolder both have zz plus six letters or digits, so their refusal depends on the
  // kind of entry, not on the name.
  fs::create_symlink(root_ / "other" / "zzAb12Cd", temp_ / "zzLink01");
  fs::create_directories(temp_ / "zzFolder");

  struct Case {
    fs::path file;
    bool fromServer;
    bool byButton;
    bool deleted;
  };
  const Case cases[] = {
      {upload, true, false, true},
      {upload, false, false, false},                 // started by hand
      {upload, true, true, false},                   // chosen with Open File
      {temp_ / "sub" / ".." / "zzAb12Cd", true, false, true},
      {temp_ / "zzAb12C", true, false, false},       // five characters after "zz"
      {temp_ / "zzAb12Cde", true, false, false},     // seven
      {temp_ / "zzAb-2Cd", true, false, false},      // not a letter or digit
      {temp_ / "xzAb12Cd", true, false, false},
      {temp_ / "job-zz1234.lmd", true, false, false},  // "zz" inside another name
      {temp_ / "sub" / "zzAb12Cd", true, false, false},
      {root_ / "other" / "zzAb12Cd", true, false, false},
      {temp_ / "zzLink01", true, false, false},      // a link, even to a file
      {temp_ / "zzFolder", true, false, false},
      {temp_ / "zzNone00", true, false, false},      // missing
  };
  for (const Case& c : cases)
    EXPECT_EQ(shouldDeleteDocumentFile(c.file, c.fromServer, c.byButton), c.deleted)
        << c.file << " server " << c.fromServer << " button " << c.byButton;

  // A name relative to the current folder.
  const fs::path here = fs::current_path();
  // EXPECT rather than ASSERT lets a failed check still reach the line that restores the folder,
  // before TearDown removes this one.
  fs::current_path(temp_);
  EXPECT_TRUE(shouldDeleteDocumentFile("zzAb12Cd", true, false));
  fs::current_path(here);
}

}  // namespace
