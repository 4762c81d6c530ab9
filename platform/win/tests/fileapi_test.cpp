/*
 * Checks folder queries, temporary file names, file attributes and deletion against real files
 * below a machine folder. Tests make their own MachineFixture and build the expected paths from
 * its folder, so results do not depend on the host's folders. Failures are checked by return value
 * and last error, and often also by what is left on disk.
 */
#include "platform/win/fileapi.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;

TEST(Folders, TempWindowsSystem) {
  plat::testing::MachineFixture machine;
  std::string tmp = (machine.folder() / "tmp").string();
  fs::create_directories(tmp);
  const char* old = std::getenv("TMPDIR");
  // Copied because the later setenv can invalidate the pointer that getenv returned.
  std::string saved = old ? old : "";
  ::setenv("TMPDIR", tmp.c_str(), 1);
  char a[300];
  DWORD n = GetTempPathA(sizeof a, a);
  EXPECT_EQ(std::string(a), tmp + "/");
  EXPECT_EQ(n, tmp.size() + 1);
  // Success returns the length without the terminator, a short buffer the size needed with it. For
  // a TMPDIR of 6 characters the added slash makes the first result 7 and this one 8.
  EXPECT_EQ(GetTempPathA(3, a), tmp.size() + 2);  // the size needed, with the terminator
  WCHAR w[300];
  EXPECT_EQ(GetSystemDirectoryW(w, 300), (machine.folder() / "windows/system32").string().size());
  EXPECT_EQ(plat::Utf16ToUtf8(w), (machine.folder() / "windows/system32").string());
  EXPECT_EQ(GetWindowsDirectoryA(a, sizeof a), (machine.folder() / "windows").string().size());
  EXPECT_EQ(std::string(a), (machine.folder() / "windows").string());
  EXPECT_EQ(GetWindowsDirectoryA(nullptr, 0), (machine.folder() / "windows").string().size() + 1);
  // The environment belongs to the whole process, so it is put back for later tests. The checks
  // above are EXPECT, not ASSERT, so a failed one does not skip this.
  if (old) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

// Windows 95, 98 and Me keep their system files in "windows/system". A machine folder of theirs made when
// every machine had "windows/system32" has that folder moved there, with what it holds, unless "system"
// already holds files or "system32" is a link.
TEST(Folders, TheSystemFolderOfWindows9x) {
  struct Case {
    const char* what;
    std::vector<std::string> made;   // files below "windows" before the first ask
    bool link;                       // "windows/system32" a link to a folder outside
    std::vector<std::string> after;  // files below "windows" after it, links not followed
  };
  const Case cases[] = {
      {"a new machine", {}, false, {}},
      {"kept from before", {"system32/KEPT.DLL"}, false, {"system/KEPT.DLL", "system/KEPT.DLL.version.json"}},
      {"both there",
       {"system32/KEPT.DLL", "system/NEW.DLL"},
       false,
       {"system32/KEPT.DLL", "system32/KEPT.DLL.version.json", "system/NEW.DLL", "system/NEW.DLL.version.json"}},
      {"a link", {}, true, {}},
  };
  for (const Case& c : cases) {
    // A new machine for each case, because the move under test happens at the first ask for the
    // system folder.
    plat::testing::MachineFixture machine;
    plat::MachineInfo w98;
    w98.platformId = 1;
    w98.major = 4;
    w98.minor = 10;
    machine.SetMachine(w98);
    const fs::path windows = machine.folder() / "windows";
    fs::create_directories(windows);
    for (const std::string& f : c.made) machine.AddDriverFile("windows/" + f, "1.2.3.4");
    // Beside the machine folder, not below it, so that the link leads out of it.
    const fs::path outside = machine.folder().string() + ".outside";
    if (c.link) {
      fs::create_directories(outside);
      std::ofstream(outside / "OUT.DLL") << "x";
      fs::create_directory_symlink(outside, windows / "system32");
    }
    char a[300];
    // This call is the first ask and has to come before the files are listed below.
    ASSERT_EQ(GetSystemDirectoryA(a, sizeof a), (windows / "system").string().size()) << c.what;
    EXPECT_EQ(std::string(a), (windows / "system").string()) << c.what;
    std::set<std::string> files;
    // The iterator does not follow folder links by default, so OUT.DLL behind the link is not
    // counted and the link case expects no files.
    for (const auto& e : fs::recursive_directory_iterator(windows))
      if (e.is_regular_file()) files.insert(fs::relative(e.path(), windows).string());
    EXPECT_EQ(files, std::set<std::string>(c.after.begin(), c.after.end())) << c.what;
    EXPECT_EQ(fs::is_symlink(windows / "system32"), c.link) << c.what;
    // The first entry of `after` is the driver file itself. Its text still names the path it was
    // made under, such as "windows/system32/KEPT.DLL" for a file now in "system", which shows that
    // the content was kept. Cases without files open nothing and skip the comparison.
    std::ifstream kept(c.after.empty() ? fs::path() : windows / c.after[0]);
    std::string text;
    std::getline(kept, text);
    if (!c.made.empty()) {
      EXPECT_EQ(text, "driver file windows/" + c.made[0]) << c.what;
    }
    std::error_code ec;
    fs::remove_all(outside, ec);
  }
}

TEST(TempFiles, UniqueNames) {
  plat::testing::MachineFixture machine;
  std::string dir = machine.folder().string();
  std::set<std::string> names;
  for (int i = 0; i < 5; ++i) {
    char name[MAX_PATH];
    // The number 0 asks for a new name and creates the file. Only three characters of the prefix
    // are used, so "qvfx" gives names that start with "qvf".
    UINT n = GetTempFileNameA(dir.c_str(), "qvfx", 0, name);
    ASSERT_NE(n, 0u);
    fs::path p(name);
    EXPECT_EQ(p.parent_path(), machine.folder());
    EXPECT_EQ(p.filename().string().substr(0, 3), "qvf");
    EXPECT_EQ(p.extension(), ".tmp");
    EXPECT_EQ(fs::file_size(p), 0u);
    struct stat st {};
    ASSERT_EQ(::stat(name, &st), 0);
    // Only the owner may read or write the new file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 5u);
  WCHAR wname[MAX_PATH];
  // A number other than 0 is returned as given and written in hexadecimal: 0x1A2B gives
  // "TMP1A2B.tmp". The backslash that ends the folder becomes the one separator, not a second one.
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
  // The refusal must come before anything is created, so the link's target stays empty.
  EXPECT_TRUE(fs::is_empty(outside));
  fs::remove(linked);
  fs::remove_all(outside);
}

TEST(Files, AttributesAndDelete) {
  plat::testing::MachineFixture machine;
  fs::create_directories(machine.folder() / "Forms");
  std::ofstream(machine.folder() / "Forms/Overlay.FRM") << "x";
  // Differs from the file on disk in both slashes and case, so the calls that use it must find
  // "Forms/Overlay.FRM" through "\forms\overlay.frm".
  std::string windowsStyle = machine.folder().string() + "\\forms\\overlay.frm";
  EXPECT_EQ(GetFileAttributesA(windowsStyle.c_str()), FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(GetFileAttributesA((machine.folder() / "Forms").c_str()), FILE_ATTRIBUTE_DIRECTORY);
  struct Case {
    std::string path;
    DWORD error;
  };
  // The error tells which part is missing: the file in an existing folder, or the folder itself.
  for (const Case& c : {Case{machine.folder().string() + "/none.frm", ERROR_FILE_NOT_FOUND},
                        Case{machine.folder().string() + "/nodir/none.frm", ERROR_PATH_NOT_FOUND}}) {
    SetLastError(0);
    EXPECT_EQ(GetFileAttributesA(c.path.c_str()), INVALID_FILE_ATTRIBUTES) << c.path;
    EXPECT_EQ(GetLastError(), c.error) << c.path;
    SetLastError(0);
    EXPECT_FALSE(DeleteFileA(c.path.c_str()));
    EXPECT_NE(GetLastError(), 0u);
  }
  // A folder is not deleted as a file, and the error is not that of a missing name.
  EXPECT_FALSE(DeleteFileA((machine.folder() / "Forms").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(DeleteFileW(plat::Utf8ToUtf16(windowsStyle).c_str()));
  EXPECT_FALSE(fs::exists(machine.folder() / "Forms/Overlay.FRM"));
}

}  // namespace
