// How often a registry call looks a path up (lstat, stat, fstatat or statx on a name): this program's own
// lookups are counted, whatever library makes them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>

#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"

namespace {

std::atomic<bool> gCounting{false};
std::atomic<int> gLooks{0};

void Count(const char* path) {
  if (gCounting.load(std::memory_order_relaxed) && path && *path) gLooks.fetch_add(1, std::memory_order_relaxed);
}

int Look(int dir, const char* path, struct stat* st, int flags) {
  Count(path);
  return static_cast<int>(::syscall(SYS_newfstatat, dir, path, st, flags));
}

}  // namespace

extern "C" int lstat(const char* path, struct stat* st) { return Look(AT_FDCWD, path, st, AT_SYMLINK_NOFOLLOW); }
extern "C" int stat(const char* path, struct stat* st) { return Look(AT_FDCWD, path, st, 0); }
extern "C" int fstatat(int dir, const char* path, struct stat* st, int flags) { return Look(dir, path, st, flags); }
extern "C" int statx(int dir, const char* path, int flags, unsigned mask, struct statx* st) {
  Count(path);
  return static_cast<int>(::syscall(SYS_statx, dir, path, flags, mask, st));
}

namespace {

int LooksOf(const std::function<void()>& body) {
  gLooks = 0;
  gCounting = true;
  body();
  gCounting = false;
  return gLooks.load();
}

// Outside a call a registry call looks once at each file it depends on (machine.json, and for the store's files
// the folder once it has stood still), however many of its parts ask: an ANSI call's code page and its store share
// the look.
TEST(FileLooks, ARegistryCallLooksOnceAtEachFile) {
  plat::testing::MachineFixture fx;
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Looks", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("0"), 2), ERROR_SUCCESS);
  // Calls until one looks at the folder alone (in the first moments after a change in it a call looks at the
  // database itself too).
  plat::testing::CountStoreFolderOnlyChecks();
  for (int i = 0; i < 400 && plat::testing::StoreFolderOnlyChecksCounted() == 0; ++i) {
    ASSERT_EQ(RegSetValueExA(key, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("0"), 2), ERROR_SUCCESS);
    ::usleep(5000);
  }
  ASSERT_GT(plat::testing::StoreFolderOnlyChecksCounted(), 0);
  const BYTE wide[] = {'w', 0, 0, 0};
  struct Case {
    const char* name;
    std::function<LONG()> call;
    int looks;
  } cases[] = {
      {"RegSetValueExA", [&] { return RegSetValueExA(key, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2); }, 2},
      {"RegSetValueExW", [&] { return RegSetValueExW(key, u"w", 0, REG_SZ, wide, sizeof wide); }, 2},
      {"RegQueryValueExA", [&] {
         char buf[8];
         DWORD size = sizeof buf;
         return RegQueryValueExA(key, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size);
       }, 2},
      {"RegDeleteValueA", [&] { return RegDeleteValueA(key, "w"); }, 2},
      {"WriteProfileStringA", [] { return WriteProfileStringA("s", "k", "1") ? ERROR_SUCCESS : GetLastError(); }, 2},
      {"GetProfileStringA", [] {
         char buf[8];
         return GetProfileStringA("s", "k", "", buf, sizeof buf) == 1 ? ERROR_SUCCESS : GetLastError();
       }, 2},
      {"two writes in one call", [&] {
         plat::StoreCall call;
         LONG rc = RegSetValueExA(key, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("2"), 2);
         if (rc == ERROR_SUCCESS) rc = RegSetValueExA(key, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("3"), 2);
         call.Finish(rc != ERROR_SUCCESS);
         return rc;
       }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LONG rc = ERROR_SUCCESS;
    EXPECT_EQ(LooksOf([&] { rc = c.call(); }), c.looks);
    EXPECT_EQ(rc, ERROR_SUCCESS);
  }
  char buf[8] = {};
  DWORD size = sizeof buf;
  ASSERT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size), ERROR_SUCCESS);
  EXPECT_STREQ(buf, "3");
  RegCloseKey(key);
}

}  // namespace
