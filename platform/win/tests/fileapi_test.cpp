#include "platform/win/fileapi.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;

TEST(Folders, TempWindowsSystem) {
  plat::testing::MachineFixture machine;
  std::string tmp = (machine.folder() / "tmp").string();
  fs::create_directories(tmp);
  const char* old = std::getenv("TMPDIR");
  std::string saved = old ? old : "";
  ::setenv("TMPDIR", tmp.c_str(), 1);
  char a[300];
  DWORD n = GetTempPathA(sizeof a, a);
  EXPECT_EQ(std::string(a), tmp + "/");
  EXPECT_EQ(n, tmp.size() + 1);
  EXPECT_EQ(GetTempPathA(3, a), tmp.size() + 2);  // the size needed, with the terminator
  WCHAR w[300];
  EXPECT_EQ(GetSystemDirectoryW(w, 300), (machine.folder() / "windows/system32").string().size());
  EXPECT_EQ(plat::Utf16ToUtf8(w), (machine.folder() / "windows/system32").string());
  EXPECT_EQ(GetWindowsDirectoryA(a, sizeof a), (machine.folder() / "windows").string().size());
  EXPECT_EQ(std::string(a), (machine.folder() / "windows").string());
  EXPECT_EQ(GetWindowsDirectoryA(nullptr, 0), (machine.folder() / "windows").string().size() + 1);
  if (old) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

TEST(TempFiles, UniqueNames) {
  plat::testing::MachineFixture machine;
  std::string dir = machine.folder().string();
  std::set<std::string> names;
  for (int i = 0; i < 5; ++i) {
    char name[MAX_PATH];
    UINT n = GetTempFileNameA(dir.c_str(), "qvfx", 0, name);
    ASSERT_NE(n, 0u);
    fs::path p(name);
    EXPECT_EQ(p.parent_path(), machine.folder());
    EXPECT_EQ(p.filename().string().substr(0, 3), "qvf");
    EXPECT_EQ(p.extension(), ".tmp");
    EXPECT_EQ(fs::file_size(p), 0u);
    struct stat st {};
    ASSERT_EQ(::stat(name, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 5u);
  WCHAR wname[MAX_PATH];
  EXPECT_EQ(GetTempFileNameW(plat::Utf8ToUtf16(dir + "\\").c_str(), u"TMP", 0x1A2B, wname), 0x1A2Bu);
  EXPECT_EQ(plat::Utf16ToUtf8(wname), dir + "/TMP1A2B.tmp");
  EXPECT_FALSE(fs::exists(plat::Utf16ToUtf8(wname)));  // a given number creates nothing
  SetLastError(0);
  char name[MAX_PATH];
  EXPECT_EQ(GetTempFileNameA((dir + "/missing").c_str(), "TMP", 0, name), 0u);
  EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
}

// A temporary file in a folder of the machine folder is not made through a link out of it.
TEST(TempFiles, NotThroughALinkOutOfTheMachineFolder) {
  plat::testing::MachineFixture machine;
  const fs::path outside = machine.folder().string() + "-outside", linked = machine.folder() / "linked";
  fs::create_directories(outside);
  fs::create_symlink(outside, linked);
  char name[MAX_PATH] = {};
  SetLastError(0);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(GetTempFileNameA(linked.c_str(), "TMP", 0, name), 0u);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_NE(log.find(linked.string()), std::string::npos) << log;
  EXPECT_TRUE(fs::is_empty(outside));
  fs::remove(linked);
  fs::remove_all(outside);
}

TEST(Files, AttributesAndDelete) {
  plat::testing::MachineFixture machine;
  fs::create_directories(machine.folder() / "Forms");
  std::ofstream(machine.folder() / "Forms/Overlay.FRM") << "x";
  std::string windowsStyle = machine.folder().string() + "\\forms\\overlay.frm";
  EXPECT_EQ(GetFileAttributesA(windowsStyle.c_str()), FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(GetFileAttributesA((machine.folder() / "Forms").c_str()), FILE_ATTRIBUTE_DIRECTORY);
  struct Case {
    std::string path;
    DWORD error;
  };
  for (const Case& c : {Case{machine.folder().string() + "/none.frm", ERROR_FILE_NOT_FOUND},
                        Case{machine.folder().string() + "/nodir/none.frm", ERROR_PATH_NOT_FOUND}}) {
    SetLastError(0);
    EXPECT_EQ(GetFileAttributesA(c.path.c_str()), INVALID_FILE_ATTRIBUTES) << c.path;
    EXPECT_EQ(GetLastError(), c.error) << c.path;
    SetLastError(0);
    EXPECT_FALSE(DeleteFileA(c.path.c_str()));
    EXPECT_NE(GetLastError(), 0u);
  }
  EXPECT_FALSE(DeleteFileA((machine.folder() / "Forms").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(DeleteFileW(plat::Utf8ToUtf16(windowsStyle).c_str()));
  EXPECT_FALSE(fs::exists(machine.folder() / "Forms/Overlay.FRM"));
}

}  // namespace
