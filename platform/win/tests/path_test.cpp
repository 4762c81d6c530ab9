/*
 * Tests turning Windows-style paths into the names found on disk, and comparing names without
 * regard to letter case.
 */
#include "platform/win/path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/testing/fixture.h"

namespace {

TEST(Path, NativePath) {
  plat::testing::MachineFixture machine;
  const std::string root = machine.folder().string();
  std::filesystem::create_directories(machine.folder() / "Drivers/W32X86/3");
  // The file has to exist before the cases run, since the letter case comes from the disk:
  // "drivers" turns into "Drivers" because that folder is there.
  std::ofstream(machine.folder() / "Drivers/W32X86/3/QVZDDMIF.DLL") << "x";
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {root + "/Drivers/W32X86/3/QVZDDMIF.DLL", root + "/Drivers/W32X86/3/QVZDDMIF.DLL"},
      {root + "\\drivers\\w32x86\\3\\qvzddmif.dll", root + "/Drivers/W32X86/3/QVZDDMIF.DLL"},
      // What does not exist keeps the found part and the rest as written.
      {root + "\\drivers\\w32x86\\4\\New.dll", root + "/Drivers/W32X86/4/New.dll"},
      {"relative\\name.txt", "relative/name.txt"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::NativePath(c.in), c.out) << c.in;
}

TEST(Path, CompareNoCase) {
  EXPECT_EQ(plat::CompareNoCase("QVDRV.DLL", "qvdrv.dll"), 0);
  // Folding decides the order here: as raw bytes 'a' (0x61) would sort after 'B' (0x42).
  EXPECT_EQ(plat::CompareNoCase("a", "B"), -1);
  EXPECT_EQ(plat::CompareNoCase("ab", "A"), 1);
  // Bytes beyond ASCII are not folded, even where a code page such as 1252 makes them the two
  // cases of one letter.
  EXPECT_NE(plat::CompareNoCase("\xC9", "\xE9"), 0);
}

}  // namespace
