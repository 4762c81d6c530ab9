/*
 * Tests the version calls against driver files whose version data lies in a JSON sidecar named
 * after the file. The calls build on one another: the size query tells how large a block to
 * provide, GetFileVersionInfo fills it, and VerQueryValue finds values in it by a backslash path.
 * The tests cover what the sidecar's fields turn into, rereading after the sidecar changes, and
 * the error for each kind of missing data.
 */
#include "platform/win/version.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"

namespace {

// Does the size call and the fill call in their required order. A file without version data gives
// an empty vector, which callers check before querying. The handle starts at 7 so that the check
// proves the call wrote the 0.
std::vector<BYTE> ReadBlock(const std::string& path) {
  DWORD handle = 7;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  EXPECT_EQ(handle, 0u);
  std::vector<BYTE> block(size);
  if (size) {
    EXPECT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
  }
  return block;
}

TEST(VersionResource, FixedInfoTranslationAndStrings) {
  plat::testing::MachineFixture machine;
  machine.AddDriverFile("windows/system32/spool/drivers/w32x86/3/QVDRV.DLL", "3.1.0.5", "3.10");
  // Windows-style separators and another letter case find the file.
  std::string path = (machine.folder() / "windows/system32/spool/drivers/w32x86/3").string() + "\\qvdrv.dll";
  std::vector<BYTE> block = ReadBlock(path);
  ASSERT_FALSE(block.empty());

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<LPVOID*>(&fixed), &len));
  EXPECT_EQ(len, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwStrucVersion, VS_FFI_STRUCVERSION);
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00030001u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000005u);
  // The parts are numbers, not decimals: 3.10 gives minor 10, which is 0x000A, and the parts left
  // out count as 0.
  EXPECT_EQ(fixed->dwProductVersionMS, 0x0003000Au);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  EXPECT_EQ(reinterpret_cast<BYTE*>(fixed) - block.data(), 8);  // inside the block

  DWORD* pairs = nullptr;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<LPVOID*>(&pairs), &len));
  // The length is in bytes here, so 4 means a single language and code page pair.
  ASSERT_EQ(len, 4u);
  EXPECT_EQ(LOWORD(pairs[0]), 0x0411);
  EXPECT_EQ(HIWORD(pairs[0]), 0x04B0);

  char key[64];
  // The key puts the language before the code page, four hex digits each, so the low word is
  // printed first and the folder is 041104b0.
  std::snprintf(key, sizeof key, "\\StringFileInfo\\%04x%04x\\ProductVersion", LOWORD(pairs[0]), HIWORD(pairs[0]));
  char* text = nullptr;
  ASSERT_TRUE(VerQueryValueA(block.data(), key, reinterpret_cast<LPVOID*>(&text), &len));
  EXPECT_STREQ(text, "3.10");
  // For strings the length counts characters with the terminator: four for "3.10" and one more.
  EXPECT_EQ(len, 5u);
  WCHAR* wide = nullptr;
  ASSERT_TRUE(VerQueryValueW(block.data(), u"\\StringFileInfo\\041104B0\\FileVersion",
                             reinterpret_cast<LPVOID*>(&wide), &len));
  EXPECT_EQ(std::u16string(wide), u"3.1.0.5");

  // Each path fails at another step: a language pair the file does not have, an unknown string
  // name, an unknown top-level name, and a malformed pair.
  for (const char* missing : {"\\StringFileInfo\\040904B0\\FileVersion", "\\StringFileInfo\\041104B0\\Nope",
                              "\\Other", "\\StringFileInfo\\zz\\FileVersion"}) {
    EXPECT_FALSE(VerQueryValueA(block.data(), missing, reinterpret_cast<LPVOID*>(&text), &len)) << missing;
  }
  // A short buffer is refused rather than cut.
  SetLastError(0);
  std::vector<BYTE> small(block.size() - 1);
  EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(small.size()), small.data()));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(VersionResource, SidecarFields) {
  plat::testing::MachineFixture machine;
  machine.AddDriverFile("drivers/ddm.so", "1.0.0.0");
  std::ofstream(machine.folder() / "drivers/ddm.so.version.json")
      << R"({"fileVersion":"2.5.65535.1","translations":["040904E4","041103A4"],)"
      << R"("strings":{"CompanyName":"日本","FileVersion":"v2"},"fileType":3,"fileSubtype":1})";
  std::vector<BYTE> block = ReadBlock((machine.folder() / "drivers/ddm.so").string());
  ASSERT_FALSE(block.empty());
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), u"\\", reinterpret_cast<LPVOID*>(&fixed), &len));
  // 65535 is the largest part that fits 16 bits; it fills the high word without disturbing the 1
  // in the low word.
  EXPECT_EQ(fixed->dwFileVersionLS, 0xFFFF0001u);
  // The sidecar has no productVersion, so the product version follows the file version, 2.5.
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00020005u);
  EXPECT_EQ(fixed->dwFileType, VFT_DRV);
  EXPECT_EQ(fixed->dwFileSubtype, VFT2_DRV_PRINTER);
  DWORD* pairs = nullptr;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<LPVOID*>(&pairs), &len));
  ASSERT_EQ(len, 8u);
  // The pairs keep the order of the sidecar. "041103A4" is language 0x0411 in the low word and
  // code page 0x03A4 (932) in the high word.
  EXPECT_EQ(pairs[1], MAKELONG(0x0411, 0x03A4));
  char* text = nullptr;
  // The path matches in any letter case. The sidecar lists its strings once, and they are found
  // under both translations, as the next query shows with the other pair.
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\stringfileinfo\\041103a4\\companyname", reinterpret_cast<LPVOID*>(&text),
                             &len));
  EXPECT_STREQ(text, "\x93\xFA\x96\x7B");  // in the machine's code page
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904E4\\FileVersion", reinterpret_cast<LPVOID*>(&text),
                             &len));
  // A FileVersion given among the strings wins over the text of the numeric fileVersion.
  EXPECT_STREQ(text, "v2");
}

// The block is kept per version of the sidecar: a sidecar written again, even at once and to the same size,
// gives the new version; one taken away gives none.
TEST(VersionResource, ASidecarWrittenAgainIsReadAgain) {
  plat::testing::MachineFixture machine;
  machine.AddDriverFile("drivers/ddm.so", "1.0.0.0");
  const std::string path = (machine.folder() / "drivers/ddm.so").string();
  // Reads the block afresh on each call and gives 0 when there is no block or no fixed info, so a
  // failed read cannot pass for one of the versions expected below.
  auto fileVersionMS = [&] {
    std::vector<BYTE> block = ReadBlock(path);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    return !block.empty() && VerQueryValueA(block.data(), "\\", reinterpret_cast<LPVOID*>(&fixed), &len)
               ? fixed->dwFileVersionMS
               : 0u;
  };
  EXPECT_EQ(fileVersionMS(), 0x00010000u);
  for (const char* version : {"2.0.0.0", "3.0.0.0"}) {
    std::ofstream(machine.folder() / "drivers/ddm.so.version.json") << R"({"fileVersion":")" << version << R"("})";
    // The first digit is the major version, in the high word: '2' gives 0x00020000.
    EXPECT_EQ(fileVersionMS(), static_cast<DWORD>(version[0] - '0') << 16) << version;
  }
  std::filesystem::remove(machine.folder() / "drivers/ddm.so.version.json");
  SetLastError(0);
  // The handle pointer may be null.
  EXPECT_EQ(GetFileVersionInfoSizeA(path.c_str(), nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
}

TEST(VersionResource, Missing) {
  plat::testing::MachineFixture machine;
  std::ofstream(machine.folder() / "plain.dll") << "x";
  std::ofstream(machine.folder() / "bad.dll") << "x";
  std::ofstream(machine.folder() / "bad.dll.version.json") << R"({"productVersion":"1.2"})";
  struct Case {
    const char* name;
    DWORD error;
  };
  // Three different errors: no file at all, a file without a sidecar, and a sidecar that lacks the
  // fileVersion.
  for (const Case& c : {Case{"nothere.dll", ERROR_FILE_NOT_FOUND}, Case{"plain.dll", ERROR_RESOURCE_TYPE_NOT_FOUND},
                        Case{"bad.dll", ERROR_RESOURCE_DATA_NOT_FOUND}}) {
    std::string path = (machine.folder() / c.name).string();
    SetLastError(0);
    DWORD handle = 1;
    EXPECT_EQ(GetFileVersionInfoSizeA(path.c_str(), &handle), 0u) << c.name;
    EXPECT_EQ(GetLastError(), c.error) << c.name;
    BYTE buf[16];
    EXPECT_FALSE(GetFileVersionInfoW(plat::Utf8ToUtf16(path).c_str(), 0, sizeof buf, buf));
  }
  // A block that GetFileVersionInfo never filled is refused, not read as an empty resource.
  BYTE junk[64] = {};
  LPVOID out;
  UINT len;
  EXPECT_FALSE(VerQueryValueA(junk, "\\", &out, &len));
}

}  // namespace
