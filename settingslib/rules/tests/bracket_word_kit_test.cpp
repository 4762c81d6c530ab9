#include <memory>

#include <gtest/gtest.h>

#include "platform/testing/fixture.h"
#include "settingslib/rules/bracket_word_kit.h"

namespace {

class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr DWORD kTargets[] = {820, 821, 822};
constexpr const char* kNames[] = {"MSI", "Hopper1", "Hopper2"};
constexpr BracketWord kWords[] = {{"Yes", 2}, {"No", 1}, {"Printer", 0}};
constexpr BracketWordSpec kSpec{"AC_R180ROTATE", 1400, kTargets, kNames, kWords};

TEST(BracketWordKitTest, NamedTargetTakesTheWordsValue) {
  plat::testing::MachineFixture machine;
  Owner owner;
  CBracketWordConverter c(owner, kSpec);
  const struct {
    const char* value;
    int result;
    LONG msi, h1, h2;
  } cases[] = {
      {"Hopper2[Yes]", 1, 9, 9, 2},  {"msi[no]", 1, 1, 9, 9},       {"Hopper1[Printer]x", 1, 9, 0, 9},
      {"Hopper3[Yes]", 0, 9, 9, 9},  {"Hopper1[Maybe]", 0, 9, 9, 9}, {"Hopper1Yes", 0, 9, 9, 9},
      {"Hopper1[Yes", 0, 9, 9, 9},   {"MSI]x[Yes", 0, 9, 9, 9},      {" MSI[Yes]", 0, 9, 9, 9},
      {"MSI[Yes ]", 0, 9, 9, 9},     {"[Yes]", 0, 9, 9, 9},          {"", 0, 9, 9, 9},
  };
  for (const auto& k : cases) {
    CAttrSet set(true);
    for (DWORD id : kTargets) set.Add(id, std::make_unique<CAttrIntValue>(9));
    EXPECT_EQ(c.Convert(1400, k.value, nullptr), k.result) << k.value;
    EXPECT_EQ(c.Convert(1400, k.value, &set), k.result) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 820), k.msi) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 821), k.h1) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 822), k.h2) << k.value;
  }
  // Every target must be there, even those not written; another keyword is not taken.
  CAttrSet two(true);
  for (DWORD id : {820u, 821u}) two.Add(id, std::make_unique<CAttrIntValue>(9));
  EXPECT_EQ(c.Convert(1400, "MSI[Yes]", &two), 0);
  EXPECT_EQ(GetAttrInt(&two, 820), 9);
  EXPECT_EQ(c.Convert(1401, "MSI[Yes]", nullptr), 0);
}

}  // namespace
