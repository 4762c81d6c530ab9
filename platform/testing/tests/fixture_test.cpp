#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/win/fileapi.h"

#include "platform/machine/machine.h"
#include "platform/machine/store_db.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"

namespace {

using plat::testing::MachineFixture;
namespace fs = std::filesystem;

// The files of a folder by path below it, with their bytes; not the store's shared-memory index, whose salts
// differ from one machine to the next.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file() || e.path().string().ends_with("-shm")) continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[fs::relative(e.path(), folder).string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

// One machine set up in the place: its files once the store is closed.
std::map<std::string, std::string> MadeIn(MachineFixture::Place place, fs::path* folder = nullptr) {
  MachineFixture m(place);
  if (folder) *folder = m.folder();
  m.SetRegistryDword(HKEY_LOCAL_MACHINE, "Software\\Probe", "Value", 7);
  m.AddPrinter(plat::testing::PrinterSetup("Probe").Driver("Probe Driver"), true);
  m.AddDriverFile("windows/system32/spool/drivers/w32x86/3/PROBE.DLL", "1.2.3.4");
  plat::db::CloseThreadConnections();
  return FilesOf(m.folder());
}

// Temporary files a test's code makes go to the fixture's own temp folder and are removed with it; a fixture
// made inside another, or after the test chose its own temp folder, leaves the temp folder as it is.
TEST(MachineFixture, TemporaryFilesGoWithTheMachine) {
  const char* before = std::getenv("TMPDIR");
  const std::string saved = before ? before : "";
  for (auto place : {MachineFixture::Place::Temp, MachineFixture::Place::Memory}) {
    std::string made;
    fs::path temp;
    {
      MachineFixture m(place);
      temp = m.tempFolder();
      ASSERT_FALSE(temp.empty());
      EXPECT_EQ(plat::SystemTempFolder(), temp);
      EXPECT_EQ(temp.parent_path(), m.folder().parent_path());
      char folder[MAX_PATH] = {}, name[MAX_PATH] = {};
      ASSERT_GT(GetTempPathA(MAX_PATH, folder), 0u);
      ASSERT_NE(GetTempFileNameA(folder, "tst", 0, name), 0u);
      made = name;
      EXPECT_TRUE(fs::exists(made));
      {
        MachineFixture inner(place);
        EXPECT_TRUE(inner.tempFolder().empty());
        EXPECT_EQ(plat::SystemTempFolder(), temp);
      }
      EXPECT_EQ(plat::SystemTempFolder(), temp);
    }
    EXPECT_FALSE(fs::exists(made)) << made;
    EXPECT_FALSE(fs::exists(temp)) << temp;
    const char* after = std::getenv("TMPDIR");
    EXPECT_EQ(after != nullptr, before != nullptr);
    EXPECT_EQ(after ? std::string(after) : "", saved);
  }
  const fs::path chosen = fs::temp_directory_path() / ("lmd-chosen-" + std::to_string(::getpid()));
  fs::create_directories(chosen);
  ::setenv("TMPDIR", chosen.c_str(), 1);
  {
    MachineFixture m;
    EXPECT_TRUE(m.tempFolder().empty());
    EXPECT_EQ(plat::SystemTempFolder(), chosen);
  }
  EXPECT_EQ(plat::SystemTempFolder(), chosen);
  if (before)
    ::setenv("TMPDIR", saved.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  fs::remove_all(chosen);
}

TEST(MachineFixture, AMachineInMemoryHoldsTheFilesOfOneInTheTempDirectory) {
  fs::path temp, memory;
  const auto inTemp = MadeIn(MachineFixture::Place::Temp, &temp);
  const auto inMemory = MadeIn(MachineFixture::Place::Memory, &memory);
  EXPECT_EQ(temp.parent_path(), fs::temp_directory_path());
  struct statfs shm {};
  if (::statfs("/dev/shm", &shm) == 0 && shm.f_type == TMPFS_MAGIC) {
    EXPECT_EQ(memory.parent_path(), "/dev/shm");
  }
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_FALSE(fs::exists(memory));
  EXPECT_TRUE(inTemp.count("machine.db"));
  EXPECT_TRUE(inTemp.count("machine.json"));
  ASSERT_EQ(inTemp.size(), inMemory.size());
  for (const auto& [path, bytes] : inTemp) {
    ASSERT_TRUE(inMemory.count(path)) << path;
    EXPECT_TRUE(inMemory.at(path) == bytes) << path;
  }
}

}  // namespace
