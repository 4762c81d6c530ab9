// A process holds one SQLite: the machine layer's, which programs and tests that call SQLite themselves reach as
// well (a second copy would drop the file locks of the first whenever it closed the same file).
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sqlite3.h>

#include <string>

namespace {

int LoadedSqliteLibraries() {
  int count = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        if (info->dlpi_name && std::string(info->dlpi_name).find("libsqlite3") != std::string::npos)
          ++*static_cast<int*>(data);
        return 0;
      },
      &count);
  return count;
}

TEST(OneSqliteTest, SqliteCallsReachTheMachineLayersCopy) {
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&sqlite3_open_v2), &info), 0);
  ASSERT_NE(info.dli_fname, nullptr);
  EXPECT_NE(std::string(info.dli_fname).find("libwinplat.so"), std::string::npos) << info.dli_fname;
  EXPECT_EQ(LoadedSqliteLibraries(), 0);
}

}  // namespace
