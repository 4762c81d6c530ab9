#include "platform/win/module.h"

#include <dlfcn.h>
#include <link.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "platform/win/memory.h"

namespace {

const plat::StringResource kExeStrings[] = {{1000, u"exe text"}, {1, u"program"}};
[[maybe_unused]] const bool kExeRegistered = plat::RegisterStringTable(kExeStrings, kExeStrings);

const std::string kModPath = std::string(LMD_BIN_DIR) + "/libwinplat_testmod.so";

TEST(Module, LoadByAbsolutePathOnly) {
  HMODULE h = LoadLibraryA(kModPath.c_str());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(LoadLibraryA(kModPath.c_str()), h);
  // Backslashes and another letter case name the same file.
  std::string windowsStyle = std::string(LMD_BIN_DIR) + "\\LIBWINPLAT_TESTMOD.SO";
  EXPECT_EQ(LoadLibraryA(windowsStyle.c_str()), h);
  // A name already loaded is found; a search for anything else is refused.
  EXPECT_EQ(LoadLibraryW(u"winplat_testmod.dll"), h);
  for (const char* bad : {"libnotthere.so", "sub/libwinplat_testmod2.so", "/nonexistent/x.so", ""}) {
    SetLastError(0);
    EXPECT_EQ(LoadLibraryA(bad), nullptr) << bad;
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND) << bad;
  }
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(FreeLibrary(h));
  SetLastError(0);
  EXPECT_FALSE(FreeLibrary(h));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(Module, ProcsAndSharedMemory) {
  HMODULE h = LoadLibraryA(kModPath.c_str());
  ASSERT_NE(h, nullptr);
  auto alloc = reinterpret_cast<HGLOBAL (*)(SIZE_T)>(GetProcAddress(h, "TestModAlloc"));
  ASSERT_NE(alloc, nullptr);
  HGLOBAL block = alloc(3);
  EXPECT_EQ(std::string(static_cast<char*>(GlobalLock(block)), 3), "xxx");
  EXPECT_EQ(GlobalFree(block), 0u);  // the program frees what the library allocated

  auto self = reinterpret_cast<HMODULE (*)()>(GetProcAddress(h, "TestModSelf"));
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self(), h);
  SetLastError(0);
  EXPECT_EQ(GetProcAddress(h, "NoSuchExport"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
  SetLastError(0);
  EXPECT_EQ(GetProcAddress(h, reinterpret_cast<LPCSTR>(uintptr_t{5})), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
  SetLastError(0);
  EXPECT_EQ(GetProcAddress(reinterpret_cast<HMODULE>(&block), "TestModSelf"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_TRUE(FreeLibrary(h));
}

TEST(Module, Handles) {
  HMODULE h = LoadLibraryA(kModPath.c_str());
  ASSERT_NE(h, nullptr);
  for (const char* name : {"winplat_testmod", "libwinplat_testmod.so", "WINPLAT_TESTMOD.DLL", kModPath.c_str()})
    EXPECT_EQ(GetModuleHandleA(name), h) << name;
  SetLastError(0);
  EXPECT_EQ(GetModuleHandleA("notloaded"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);

  HMODULE program = GetModuleHandleA(nullptr);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(GetModuleHandleW(nullptr), program);
  EXPECT_NE(program, h);
  EXPECT_EQ(plat::ModuleFromAddress(kExeStrings), program);

  // System module names are this platform library; it has no WOW64 query.
  HMODULE kernel = GetModuleHandleA("kernel32");
  ASSERT_NE(kernel, nullptr);
  EXPECT_EQ(GetModuleHandleW(u"KERNEL32.DLL"), kernel);
  EXPECT_EQ(GetProcAddress(kernel, "IsWow64Process"), nullptr);

  char path[1024];
  DWORD n = GetModuleFileNameA(h, path, sizeof path);
  EXPECT_EQ(std::filesystem::path(std::string(path, n)), std::filesystem::canonical(kModPath));
  char small[5];
  SetLastError(0);
  EXPECT_EQ(GetModuleFileNameA(h, small, 5), 5u);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(std::string(small), std::string(path, 4));
  WCHAR wpath[1024];
  n = GetModuleFileNameW(nullptr, wpath, 1024);
  EXPECT_GT(n, 0u);
  EXPECT_EQ(std::u16string(wpath).substr(0, 1), u"/");
  EXPECT_TRUE(FreeLibrary(h));
}

TEST(StringTable, PerModule) {
  HMODULE h = LoadLibraryA(kModPath.c_str());
  ASSERT_NE(h, nullptr);
  WCHAR buf[64];
  EXPECT_EQ(LoadStringW(h, 1000, buf, 64), 11);
  EXPECT_EQ(std::u16string(buf), u"PaperSource");
  EXPECT_EQ(LoadStringW(nullptr, 1000, buf, 64), 8);
  EXPECT_EQ(std::u16string(buf), u"exe text");
  EXPECT_EQ(LoadStringW(GetModuleHandleA(nullptr), 1, buf, 64), 7);

  // Truncation keeps room for the terminator.
  EXPECT_EQ(LoadStringW(h, 1000, buf, 6), 5);
  EXPECT_EQ(std::u16string(buf), u"Paper");
  // 0 gives a read-only pointer.
  LPCWSTR ro = nullptr;
  EXPECT_EQ(LoadStringW(h, 1000, reinterpret_cast<LPWSTR>(&ro), 0), 11);
  ASSERT_NE(ro, nullptr);
  EXPECT_EQ(std::u16string(ro, 11), u"PaperSource");

  // Empty and missing texts.
  buf[0] = u'z';
  EXPECT_EQ(LoadStringW(h, 4327, buf, 64), 0);
  EXPECT_EQ(buf[0], 0);
  SetLastError(0);
  EXPECT_EQ(LoadStringW(h, 1, buf, 64), 0);  // the program's id, not the module's
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
  EXPECT_TRUE(FreeLibrary(h));
}

TEST(StringTable, AnsiForm) {
  plat::testing::MachineFixture machine;
  HMODULE h = LoadLibraryA(kModPath.c_str());
  ASSERT_NE(h, nullptr);
  char buf[64];
  EXPECT_EQ(LoadStringA(h, 1000, buf, 64), 11);
  EXPECT_STREQ(buf, "PaperSource");
  EXPECT_EQ(LoadStringA(h, 10, buf, 64), 14);
  EXPECT_STREQ(buf, "\x93\xfa\x96\x7b\x8c\xea\x83\x65\x83\x4c\x83\x58\x83\x67");
  // A double-byte character is not split.
  EXPECT_EQ(LoadStringA(h, 10, buf, 4), 2);
  EXPECT_STREQ(buf, "\x93\xfa");
  SetLastError(0);
  EXPECT_EQ(LoadStringA(h, 77, buf, 64), 0);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
  EXPECT_EQ(LoadStringA(h, 1000, buf, 0), 0);
  EXPECT_TRUE(FreeLibrary(h));
}

bool Mapped(const std::string& file) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find(file) != std::string::npos) return true;
  return false;
}

// A module of the machine folder is loaded from the file opened below it, and answers as any other; a link in
// its place or on its way out of the folder is refused with the file named, and nothing outside is mapped.
TEST(Module, ModulesOfTheMachineFolderFollowNoLink) {
  namespace fs = std::filesystem;
  plat::testing::MachineFixture machine;
  const fs::path drivers = machine.folder() / "drivers";
  const fs::path outside = machine.folder().string() + "-outside";
  fs::create_directories(drivers);
  fs::create_directories(outside / "sub");
  fs::copy_file(kModPath, drivers / "INSIDE.DLL");
  fs::copy_file(kModPath, outside / "OUTSIDE.DLL");
  fs::copy_file(kModPath, outside / "sub" / "VIA.DLL");
  fs::create_symlink(outside / "OUTSIDE.DLL", drivers / "LINKED.DLL");
  fs::create_symlink(outside / "sub", drivers / "sub");

  const std::string inside = (drivers / "INSIDE.DLL").string();
  HMODULE h = LoadLibraryA(inside.c_str());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(LoadLibraryA(inside.c_str()), h);
  EXPECT_EQ(GetModuleHandleA("inside.dll"), h);
  EXPECT_EQ(GetModuleHandleA(inside.c_str()), h);
  char path[1024];
  DWORD n = GetModuleFileNameA(h, path, sizeof path);
  EXPECT_EQ(std::string(path, n), inside);
  auto self = reinterpret_cast<HMODULE (*)()>(GetProcAddress(h, "TestModSelf"));
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self(), h);
  WCHAR text[64];
  EXPECT_EQ(LoadStringW(h, 1000, text, 64), 11);

  for (const fs::path& link : {drivers / "LINKED.DLL", drivers / "sub" / "VIA.DLL"}) {
    SCOPED_TRACE(link.string());
    SetLastError(0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadLibraryA(link.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(GetModuleHandleA(link.c_str()), nullptr);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(link.string()), std::string::npos) << log;
  }
  EXPECT_FALSE(Mapped(outside.string()));
  // Not a file: not loaded.
  SetLastError(0);
  EXPECT_EQ(LoadLibraryA(drivers.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);

  EXPECT_TRUE(FreeLibrary(h));
  EXPECT_TRUE(FreeLibrary(h));
  // Loaded again after it went.
  h = LoadLibraryA(inside.c_str());
  ASSERT_NE(h, nullptr);
  EXPECT_NE(GetProcAddress(h, "TestModAlloc"), nullptr);
  EXPECT_TRUE(FreeLibrary(h));
  fs::remove_all(outside);
}

// The descriptors this process holds open on `file`.
int OpenDescriptorsOf(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  int n = 0;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator("/proc/self/fd", ec))
    if (fs::read_symlink(e.path(), ec) == file) ++n;
  return n;
}

// A module freed while something else still holds the object keeps its file open only as long as the object
// stays: once that holder lets it go, loading it again opens the file once and its handle answers.
TEST(Module, AFreedModuleHeldElsewhereLetsItsFileGoWithTheObject) {
  namespace fs = std::filesystem;
  plat::testing::MachineFixture machine;
  const fs::path drivers = machine.folder() / "drivers";
  fs::create_directories(drivers);
  const fs::path file = fs::canonical(drivers) / "HELD.DLL";
  fs::copy_file(kModPath, file);

  HMODULE h = LoadLibraryA(file.c_str());
  ASSERT_NE(h, nullptr);
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(GetProcAddress(h, "TestModSelf")), &info), 0);
  void* holder = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(FreeLibrary(h));
  EXPECT_EQ(OpenDescriptorsOf(file), 1);  // still the loaded object's name
  dlclose(holder);

  HMODULE again = LoadLibraryA(file.c_str());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(OpenDescriptorsOf(file), 1);
  auto self = reinterpret_cast<HMODULE (*)()>(GetProcAddress(again, "TestModSelf"));
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self(), again);
  WCHAR text[64];
  EXPECT_EQ(LoadStringW(again, 1000, text, 64), 11);
  EXPECT_TRUE(FreeLibrary(again));
  EXPECT_EQ(OpenDescriptorsOf(file), 0);
}

// A record whose link map another object took stands for the new object alone: its file, and only the string
// tables the new object registered, also when the old object's went unread or the gone object is noticed
// before the new one is asked for.
TEST(Module, ALinkMapTakenByAnotherObjectKeepsNothingOfTheOldOne) {
  struct Case {
    const char* what;
    bool oldTableRead;    // the old object's texts were asked for before it went
    bool noticedBefore;   // a handle lookup notices the gone object before the new one's record is asked for
  } cases[] = {{"read", true, false}, {"unread", false, false}, {"read, noticed", true, true},
               {"unread, noticed", false, true}};
  static const plat::StringResource kOld[] = {{1, u"old one"}, {2, u"old two"}};
  static const plat::StringResource kNew[] = {{1, u"new one"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The maps stay for the process: the records keep their addresses.
    static std::vector<std::unique_ptr<link_map>> maps;
    maps.push_back(std::make_unique<link_map>());
    link_map* map = maps.back().get();
    std::string oldName = std::string("/nowhere/old_") + std::to_string(maps.size()) + ".so";
    std::string newName = std::string("/nowhere/new_") + std::to_string(maps.size()) + ".so";
    map->l_name = oldName.data();
    ASSERT_TRUE(plat::testing::RegisterStringTableOfLinkMap(map, kOld));
    HMODULE old = plat::testing::ModuleOfLinkMap(map);
    ASSERT_NE(old, nullptr);
    WCHAR buf[32];
    if (c.oldTableRead) {
      EXPECT_EQ(LoadStringW(old, 2, buf, 32), 7);
    }
    // The old object goes; the new one takes its link map and registers its own table.
    map->l_name = newName.data();
    ASSERT_TRUE(plat::testing::RegisterStringTableOfLinkMap(map, kNew));
    if (c.noticedBefore) {
      EXPECT_EQ(GetModuleHandleA("nowhere_at_all"), nullptr);
    }
    HMODULE now = plat::testing::ModuleOfLinkMap(map);
    ASSERT_NE(now, nullptr);
    char file[64];
    EXPECT_EQ(GetModuleFileNameA(now, file, sizeof file), newName.size());
    EXPECT_EQ(std::string(file), newName);
    EXPECT_EQ(LoadStringW(now, 1, buf, 32), 7);
    EXPECT_EQ(std::u16string(buf), u"new one");
    SetLastError(0);
    EXPECT_EQ(LoadStringW(now, 2, buf, 32), 0);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
  }
}

}  // namespace
