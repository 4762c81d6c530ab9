#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/testing/fixture.h"
#include "platform/text/codepage.h"
#include "settingslib/rules/oem_kit.h"

namespace {

class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr FormFileSpec kSpec{80, 84, 85, 127, 13, ".fn2"};

TEST(OemKitTest, FormOverlayFile) {
  plat::testing::MachineFixture machine;
  namespace fs = std::filesystem;
  const std::string forms = (machine.folder() / "forms").string();
  fs::create_directories(forms + "/Dir.fn2");
  std::ofstream(forms + "/F.fn2") << "form";
  const struct {
    const char* what;
    std::string folder, name;
    bool exists;
  } cases[] = {
      {"the file", forms, "F", true},
      {"another name", forms, "G", false},
      {"a folder of that name", forms, "Dir", false},
      {"an empty folder", "", "F", false},
      {"an empty name", forms, "", false},
      {"a name of 14 bytes", forms, std::string(14, 'F'), false},
      {"a name with a separator", machine.folder().string(), "forms\\F", false},
      {"a name with a slash", machine.folder().string(), "forms/F", false},
      {"a name stepping up", forms + "/Dir.fn2", "..", false},
      {"a name holding ..", forms, "..F", false},
      {"a folder of 128 bytes", forms + std::string(128 - forms.size(), '/'), "F", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormOverlayFileExists(c.folder.c_str(), c.name.c_str(), kSpec), c.exists) << c.what;
    CAttrSet set(true);
    set.Add(80, std::make_unique<CAttrIntValue>(1));
    set.Add(84, std::make_unique<CAttrStringValue>(c.folder));
    set.Add(85, std::make_unique<CAttrStringValue>(c.name));
    EXPECT_EQ(FormOverlayFileAllowed(&set, kSpec), c.exists ? 1 : 0) << c.what;
  }
  EXPECT_FALSE(FormOverlayFileExists(nullptr, "F", kSpec));
  // The overlay off needs no file; an overlay switch that is not an integer counts as on.
  CAttrSet off(true);
  off.Add(80, std::make_unique<CAttrIntValue>(0));
  EXPECT_EQ(FormOverlayFileAllowed(&off, kSpec), 1);
  CAttrSet text(true);
  text.Add(80, std::make_unique<CAttrStringValue>("0"));
  EXPECT_EQ(FormOverlayFileAllowed(&text, kSpec), 0);
  // A path that does not fit its buffer is refused before the file system is asked.
  constexpr FormFileSpec kWide{80, 84, 85, 300, 13, ".fn2"};
  EXPECT_FALSE(FormOverlayFileExists((forms + std::string(260 - forms.size(), '/')).c_str(), "F", kWide));
}

TEST(OemKitTest, LeadByteFreeText) {
  plat::testing::MachineFixture machine;
  ASSERT_TRUE(IsDBCSLeadByte(0x82));
  static constexpr DWORD kTarget[] = {151};
  static constexpr ConverterSpec kPanel{"AC_Panel", 1246, kTarget, ConvKind::Text, 0, 4};
  Owner owner;
  CLeadByteFreeText c(owner, kPanel);
  const struct {
    const char* value;
    int result;
  } cases[] = {{"abcd", 1}, {"abcde", 0}, {"", 1}, {"\x82\xa0", 0}, {"a\x82\xa0", 0}, {"\xb1", 1}};
  for (const auto& k : cases) {
    CAttrSet set(true);
    set.Add(151, std::make_unique<CAttrStringValue>("old"));
    EXPECT_EQ(c.Convert(1246, k.value, &set), k.result) << k.value;
    EXPECT_EQ(c.Convert(1246, k.value, nullptr), k.result) << k.value;
    EXPECT_EQ(std::string(GetAttrString(&set, 151)), std::string(k.result ? k.value : "old"));
  }
  EXPECT_EQ(c.Convert(1000, "a", nullptr), 0);
}

TEST(OemKitTest, ResetListFromATable) {
  plat::testing::MachineFixture machine;  // the NT defaults
  static constexpr ResetItem kItems[] = {
      {"PaperSize", 8, 9, 4},
      {"Sort", 94, 0, 0, ResetOn::Both, true},
      {"Second", 350, 0, 0, ResetOn::NtOnly},
      {"Form", 262, 0, 0, ResetOn::W9xOnly},
  };
  static constexpr LONG kMemory[] = {0x26000, kListEnd};
  static constexpr ResetSpec kSpec{"AC_SPL_SetDefault", 1134, kItems, 531, kMemory};
  Owner owner;  // not a printer object: the 9x family's item list
  CResetListConverter c(owner, kSpec);
  auto setOf = [](LONG memory) {
    auto set = std::make_unique<CAttrSet>(true);
    for (DWORD id : {8u, 94u, 350u, 262u}) set->Add(id, std::make_unique<CAttrIntValue>(1));
    set->Add(531, std::make_unique<CAttrIntValue>(memory));
    return set;
  };
  auto set = setOf(0);
  EXPECT_EQ(c.Convert(1134, "", set.get()), 1);
  EXPECT_EQ(GetAttrInt(set.get(), 8), 9);
  EXPECT_EQ(GetAttrInt(set.get(), 94), 0);
  EXPECT_EQ(GetAttrInt(set.get(), 350), 1);
  EXPECT_EQ(GetAttrInt(set.get(), 262), 0);
  set = setOf(0x26000);
  EXPECT_EQ(c.Convert(1134, "paperSIZE#", set.get()), 1);
  EXPECT_EQ(GetAttrInt(set.get(), 8), 1);
  EXPECT_EQ(GetAttrInt(set.get(), 94), 1);
  EXPECT_EQ(c.Convert(1134, "x", nullptr), 1);
  EXPECT_EQ(c.Convert(1041, "", set.get()), 0);
}

}  // namespace
