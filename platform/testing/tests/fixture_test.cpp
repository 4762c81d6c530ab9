#include <linux/magic.h>
#include <sys/statfs.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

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
