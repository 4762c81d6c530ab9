#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/fixture.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/gated_bracket_word_kit.h"

namespace {

class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr DWORD kTargets[] = {98, 302, 304};
constexpr const char* kNames[] = {"MSI", "Hopper1", "Hopper2"};
constexpr BracketWord kWords[] = {{"Yes", 1}, {"No", 0}};
constexpr LONG kInstalled[] = {2, 3, kListEnd};
constexpr ConvGate kGates[] = {{0, {}}, {0, {}}, {533, kInstalled}};
constexpr GatedBracketWordSpec kSpec{{"AC_RZPaperSizeErr", 1392, kTargets, kNames, kWords}, kGates};

// A name behind a gate is known only while the gate holds; the other names and the words are those of the
// plain converter.
TEST(GatedBracketWordKitTest, GatedNameOnlyWhileItsOptionHolds) {
  plat::testing::MachineFixture machine;
  Owner owner;
  CGatedBracketWordConverter c(owner, kSpec);
  constexpr LONG kNoOption = -1;
  const struct {
    const char* value;
    LONG option;  // item 533, or kNoOption
    int result;
    LONG msi, h1, h2;
  } cases[] = {
      {"Hopper2[Yes]", 2, 1, 9, 9, 1},        {"hopper2[no]", 3, 1, 9, 9, 0},
      {"Hopper2[Yes]", 1, 0, 9, 9, 9},        {"Hopper2[Yes]", kNoOption, 0, 9, 9, 9},
      {"Hopper1[No]", 0, 1, 9, 0, 9},         {"MSI[Yes]", kNoOption, 1, 1, 9, 9},
      {"Hopper2[Maybe]", 2, 0, 9, 9, 9},      {"Hopper2", 2, 0, 9, 9, 9},
      {"Hopper3[Yes]", 2, 0, 9, 9, 9},
  };
  for (const auto& k : cases) {
    CAttrSet set(true);
    for (DWORD id : kTargets) set.Add(id, std::make_unique<CAttrIntValue>(9));
    if (k.option != kNoOption) set.Add(533, std::make_unique<CAttrIntValue>(k.option));
    EXPECT_EQ(c.Convert(1392, k.value, &set), k.result) << k.value << " " << k.option;
    EXPECT_EQ(GetAttrInt(&set, 98), k.msi) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 302), k.h1) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 304), k.h2) << k.value;
  }
  // Without a set no gate holds; the ungated names are tested only.
  EXPECT_EQ(c.Convert(1392, "Hopper2[Yes]", nullptr), 0);
  EXPECT_EQ(c.Convert(1392, "Hopper1[Yes]", nullptr), 1);
  EXPECT_EQ(c.Convert(1393, "Hopper1[Yes]", nullptr), 0);
}

}  // namespace

namespace {

constexpr DWORD kSlotTargets[] = {98, 302, 304};
constexpr LONG kOn[] = {1, kListEnd};
constexpr ConvGate kWithCassette[] = {{770, kOn}};
constexpr ConvGate kWithoutCassette[] = {{770, kOn, true}};
constexpr ConvGate kHopper2WithoutCassette[] = {{770, kOn, true}, {533, kInstalled}};
constexpr SlotName kSlotNames[] = {{"MSI", 0},
                                   {"MP", 1, kWithCassette},
                                   {"Hopper1", 2, kWithCassette},
                                   {"Hopper1", 1, kWithoutCassette},
                                   {"Hopper2", 2, kHopper2WithoutCassette}};
constexpr SlotWordSpec kSlotSpec{"AC_RZPaperSizeErr", 1392, kSlotTargets, kSlotNames, kWords};

// The slot of a name follows the options; a name is known only while every gate of its entry holds.
TEST(GatedBracketWordKitTest, SlotByTheOptions) {
  plat::testing::MachineFixture machine;
  Owner owner;
  CSlotWordConverter c(owner, kSlotSpec);
  constexpr LONG kNone = -1;
  const struct {
    const char* value;
    LONG cassette, hopper2;  // items 770 and 533, or kNone
    int result;
    LONG msi, s1, s2;
  } cases[] = {
      {"Hopper1[No]", 1, 0, 1, 9, 9, 0},     {"Hopper1[No]", 0, 0, 1, 9, 0, 9},
      {"Hopper1[No]", kNone, 0, 1, 9, 0, 9}, {"MP[Yes]", 1, 0, 1, 9, 1, 9},
      {"MP[Yes]", 0, 0, 0, 9, 9, 9},         {"Hopper2[Yes]", 0, 2, 1, 9, 9, 1},
      {"Hopper2[Yes]", 1, 2, 0, 9, 9, 9},    {"Hopper2[Yes]", 0, 1, 0, 9, 9, 9},
      {"msi[yes]", 1, 0, 1, 1, 9, 9},        {"MSI[Maybe]", 0, 0, 0, 9, 9, 9},
      {"MSI", 0, 0, 0, 9, 9, 9},
  };
  for (const auto& k : cases) {
    CAttrSet set(true);
    for (DWORD id : kSlotTargets) set.Add(id, std::make_unique<CAttrIntValue>(9));
    if (k.cassette != kNone) set.Add(770, std::make_unique<CAttrIntValue>(k.cassette));
    if (k.hopper2 != kNone) set.Add(533, std::make_unique<CAttrIntValue>(k.hopper2));
    EXPECT_EQ(c.Convert(1392, k.value, &set), k.result) << k.value << " " << k.cassette;
    EXPECT_EQ(GetAttrInt(&set, 98), k.msi) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 302), k.s1) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 304), k.s2) << k.value;
  }
  // Without a set only the ungated names and those behind a "none" gate are known.
  EXPECT_EQ(c.Convert(1392, "Hopper1[Yes]", nullptr), 1);
  EXPECT_EQ(c.Convert(1392, "MP[Yes]", nullptr), 0);
  // Every target must be there.
  CAttrSet two(true);
  for (DWORD id : {98u, 302u}) two.Add(id, std::make_unique<CAttrIntValue>(9));
  EXPECT_EQ(c.Convert(1392, "MSI[Yes]", &two), 0);
}

constexpr DWORD kAskedFirst[] = {533, 770};
constexpr SlotWordSpec kSlotAsking{"AC_RZPaperSizeErr", 1392, kSlotTargets, kSlotNames, kWords, kAskedFirst};

// Both look their targets up before they read the value; the gates, and the items a slot converter asks first,
// are each read once before the targets.
TEST(GatedBracketWordKitTest, OptionsThenTargetsThenTheValue) {
  plat::testing::MachineFixture machine;
  Owner owner;
  CGatedBracketWordConverter gated(owner, kSpec);
  CSlotWordConverter slot(owner, kSlotSpec), asking(owner, kSlotAsking);
  const std::vector<DWORD> targets = {98, 302, 304};
  auto then = [&](std::vector<DWORD> first, int times) {
    for (int k = 0; k < times; ++k) first.insert(first.end(), targets.begin(), targets.end());
    return first;
  };
  const struct {
    CAttrConverter& c;
    const char* value;
    int result;
    std::vector<DWORD> reads;
  } cases[] = {
      {gated, "MSI", 0, then({533}, 1)},
      {gated, "Hopper2[Yes]", 1, then({533}, 3)},
      {gated, "Hopper1[Yes]", 1, then({533}, 3)},
      {slot, "MSI", 0, then({}, 1)},
      {asking, "MSI", 0, then({533, 770}, 1)},
      {asking, "Hopper2[Yes]", 1, then({533, 770}, 3)},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{98, 9}, {302, 9}, {304, 9}, {533, 2}, {770, 0}}, reads);
    EXPECT_EQ(k.c.Convert(1392, k.value, &set), k.result) << k.value;
    EXPECT_EQ(reads, k.reads) << k.value;
  }
}

}  // namespace
