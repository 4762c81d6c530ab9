/*
 * Exercises the legacy system helpers: the system kind, printer lookup, global memory blocks and
 * temporary files. Tests that depend on machine state create a MachineFixture first, and the
 * helpers then answer from its version, printers and folders. File names come back through caller
 * buffers and pass through plat::NativePath before the host file system is asked about them.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/machine/journal.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/win/memory.h"
#include "platform/win/path.h"
#include "settingslib/legacy/legacy_system.h"

TEST(LegacySystem, OsType) {
  struct Case {
    DWORD platform, major, minor;
    int kind;
  } cases[] = {{1, 4, 0, 3}, {1, 4, 10, 3}, {1, 4, 90, 3}, {2, 4, 0, 1}, {2, 5, 0, 1},
               {2, 6, 1, 1}, {2, 3, 51, 0}, {2, 10, 0, 0}};
  // Platform 1 gives kind 3 for each minor version listed; platform 2 gives 1 for majors 4 to 6,
  // but 0 for 3.51 and 10.0.
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    plat::MachineInfo info;
    info.platformId = c.platform;
    info.major = c.major;
    info.minor = c.minor;
    m.SetMachine(info);
    EXPECT_EQ(GetOSType(), c.kind) << c.platform << " " << c.major << "." << c.minor;
  }
}

TEST(LegacySystem, DefaultPrinterNameAndPrinterCheck) {
  plat::testing::MachineFixture m;
  char name[520];
  // Without a default printer the call still returns 1, so only the empty text tells the caller.
  EXPECT_EQ(GetDefaultPrinterName(name), 1);
  EXPECT_STREQ(name, "");
  m.AddPrinter(plat::testing::PrinterSetup("Front Desk"), true);
  EXPECT_EQ(GetDefaultPrinterName(name), 1);
  EXPECT_STREQ(name, "Front Desk");
  EXPECT_EQ(CheckPrinterOpens("Front Desk"), 1);
  EXPECT_EQ(CheckPrinterOpens("Back Desk"), 0);
}

TEST(LegacySystem, GlobalBlocks) {
  HGLOBAL h = 0;
  auto* p = static_cast<BYTE*>(AllocGlobalBlock(&h, 64));
  ASSERT_NE(p, nullptr);
  ASSERT_NE(h, 0u);
  // The OR is 0 only if both the first and last byte are zero.
  EXPECT_EQ(p[0] | p[63], 0);
  EXPECT_EQ(GlobalSize(h), 64u);
  EXPECT_EQ(FreeGlobalBlock(h), 1);
  EXPECT_EQ(GlobalSize(h), 0u);
  EXPECT_EQ(FreeGlobalBlock(0), 0);
}

TEST(LegacySystem, TemporaryFiles) {
  plat::testing::MachineFixture m;
  char a[MAX_PATH] = {}, b[MAX_PATH] = {}, c[MAX_PATH] = {};
  ASSERT_EQ(MakeTempFileAnywhere(a), 1);
  // The record points at b, so the name made through it lands there.
  TempFileRecord rec{b};
  ASSERT_EQ(MakeTempFileInWindowsTemp(&rec), 1);
  ASSERT_EQ(MakeTempFileInTempPath(c), 1);
  for (const char* f : {a, b, c}) {
    std::filesystem::path p = plat::NativePath(f);
    EXPECT_TRUE(std::filesystem::exists(p)) << f;
    EXPECT_EQ(p.filename().string().rfind("qvf", 0), 0u) << f;
  }
  EXPECT_EQ(std::filesystem::path(plat::NativePath(b)).parent_path(),
            std::filesystem::path(plat::NativePath((m.folder() / "windows" / "Temp").string())));
  std::filesystem::remove(plat::NativePath(a));
  std::filesystem::remove(plat::NativePath(c));
}

// The module's work files are files of the call that made them: a failed call removes them.
TEST(LegacySystem, TemporaryFilesOfAFailedCallAreRemoved) {
  plat::testing::MachineFixture m;
  for (bool failed : {true, false}) {
    char a[MAX_PATH] = {}, b[MAX_PATH] = {}, c[MAX_PATH] = {};
    TempFileRecord rec{b};
    {
      plat::StoreCall call;
      ASSERT_EQ(MakeTempFileAnywhere(a), 1);
      ASSERT_EQ(MakeTempFileInWindowsTemp(&rec), 1);
      ASSERT_EQ(MakeTempFileInTempPath(c), 1);
      call.Finish(failed);
    }
    // Checked after the block, once call is both finished and destroyed.
    for (const char* f : {a, b, c}) {
      EXPECT_EQ(std::filesystem::exists(plat::NativePath(f)), !failed) << f << (failed ? ", failed" : "");
      std::error_code ec;
      // Clears what the successful round keeps; after the failed round there is nothing left to
      // remove.
      std::filesystem::remove(plat::NativePath(f), ec);
    }
  }
}
