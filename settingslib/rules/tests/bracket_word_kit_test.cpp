/*
 * Tests three converters that turn a keyword's text into integer items: a name with a bracketed
 * word, a name with a bracketed number plus a companion item, and a bare number plus a companion.
 * Their case tables call Convert first with a null set, which judges the text without writing,
 * then with a set whose items start at 9, so an untouched item stands out from a written one. The
 * last test records item reads to pin down the order of target lookup and value check.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/fixture.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/bracket_word_kit.h"

namespace {

// Smallest concrete owner the converters can be built on: no log flags and no window.
class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

// Targets and names pair up by position, so Hopper2, the third name, writes 822; keep both arrays
// in the same order.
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
  // Name and word match without regard to case, and text after the closing bracket is ignored:
  // "Hopper1[Printer]x" writes 0 to 821. Spaces count, so " MSI[Yes]" and "MSI[Yes ]" are refused.
  // In "MSI]x[Yes" no closing bracket follows the opening one.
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

namespace {

constexpr DWORD kBalanceT[] = {177, 178, 179};
constexpr const char* kBalanceNames[] = {"AllColorRed", "AllColorGreen", "AllColorBlue"};
// The number must lie in -5 to 5; an accepted one also puts 0 into companion item 134.
constexpr BracketNumberPairSpec kBalance{"AC_AdjustObjectColorBalance", 1117, kBalanceT, kBalanceNames, -5, 5, 134, 0};

TEST(BracketWordKitTest, NamedNumberAndItsCompanion) {
  plat::testing::MachineFixture machine;
  Owner owner;
  CBracketNumberPairConverter c(owner, kBalance);
  const struct {
    const char* value;
    int result;
    LONG red, green, companion;
  } cases[] = {
      {"AllColorGreen[-5]", 1, 9, -5, 0}, {"allcolorred[5]", 1, 5, 9, 0},  {"AllColorGreen[6]", 0, 9, 9, 9},
      {"AllColorGreen-5", 0, 9, 9, 9},    {"AllColorCyan[1]", 0, 9, 9, 9}, {"AllColorRed[]", 1, 0, 9, 0},
      {"AllColorRed[99999999999]", 0, 9, 9, 9},
  };
  // Empty brackets read as 0, so "AllColorRed[]" writes 0 to 177. 99999999999 does not fit a
  // 32-bit LONG and must be refused rather than wrap into the range.
  for (const auto& k : cases) {
    CAttrSet set(true);
    for (DWORD id : {177u, 178u, 134u}) set.Add(id, std::make_unique<CAttrIntValue>(9));
    EXPECT_EQ(c.Convert(1117, k.value, nullptr), k.result) << k.value;
    EXPECT_EQ(c.Convert(1117, k.value, &set), k.result) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 177), k.red) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 178), k.green) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 134), k.companion) << k.value;
  }
  // Only the named item and the companion must be there; without the companion nothing is written.
  CAttrSet noCompanion(true);
  noCompanion.Add(177, std::make_unique<CAttrIntValue>(9));
  EXPECT_EQ(c.Convert(1117, "AllColorRed[1]", &noCompanion), 0);
  EXPECT_EQ(GetAttrInt(&noCompanion, 177), 9);
}

}  // namespace

namespace {

constexpr NumberPairSpec kLightness{"AC_AdjustObjectLightness", 1082, 174, -5, 5, 134, 0};

TEST(BracketWordKitTest, NumberWithItsCompanion) {
  plat::testing::MachineFixture machine;
  Owner owner;
  CNumberPairConverter c(owner, kLightness);
  const struct {
    const char* value;
    int result;
    LONG level, companion;
  } cases[] = {{"-5", 1, -5, 0}, {"+3x", 1, 3, 0}, {"abc", 1, 0, 0}, {"6", 0, 9, 9}, {"99999999999", 0, 9, 9}};
  // The number is read from the front of the text: "+3x" gives 3, and "abc", having no digits,
  // gives 0, which is in range and accepted.
  for (const auto& k : cases) {
    CAttrSet set(true);
    for (DWORD id : {174u, 134u}) set.Add(id, std::make_unique<CAttrIntValue>(9));
    EXPECT_EQ(c.Convert(1082, k.value, nullptr), k.result) << k.value;
    EXPECT_EQ(c.Convert(1082, k.value, &set), k.result) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 174), k.level) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 134), k.companion) << k.value;
  }
  CAttrSet alone(true);
  alone.Add(174, std::make_unique<CAttrIntValue>(9));
  // The value 1 is valid, so the refusal comes from the missing 134; 174 must keep its 9, which
  // means both targets are settled before the first write.
  EXPECT_EQ(c.Convert(1082, "1", &alone), 0);
  EXPECT_EQ(GetAttrInt(&alone, 174), 9);
}

}  // namespace

namespace {

// With a set the word and number-pair converters look their targets up before they test the value, so a refused
// value reads them too; the named number pair tests its value first, as its target follows from the name.
TEST(BracketWordKitTest, TargetsLookedUpBeforeTheValueButTheNamedPairsAfterIt) {
  plat::testing::MachineFixture machine;
  Owner owner;
  CBracketWordConverter words(owner, kSpec);
  CNumberPairConverter pair(owner, kLightness);
  CBracketNumberPairConverter named(owner, kBalance);
  const struct {
    CAttrConverter& c;
    LONG keyword;
    const char* value;
    int result;
    std::vector<DWORD> reads;
  } cases[] = {
      {words, 1400, "Hopper3[Yes]", 0, {820, 821, 822}},
      {words, 1400, "MSI", 0, {820, 821, 822}},
      {words, 1400, "MSI[No]", 1, {820, 821, 822, 820, 821, 822, 820, 821, 822}},
      {pair, 1082, "6", 0, {174, 134}},
      {pair, 1082, "1", 1, {174, 134, 174, 134, 174, 134}},
      {named, 1117, "AllColorRed[6]", 0, {}},
      {named, 1117, "AllColorRed[1]", 1, {177, 134, 177, 134, 177, 134}},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{820, 9}, {821, 9}, {822, 9}, {174, 9}, {177, 9}, {134, 9}}, reads);
    EXPECT_EQ(k.c.Convert(k.keyword, k.value, &set), k.result) << k.value;
    // Compared before anything else reads the set, as a GetAttrInt would add to the list. An
    // accepted value passes over its targets three times (lookup, check, write): "MSI[No]" gives 3
    // x 3 = 9 reads though it changes 820 alone.
    EXPECT_EQ(reads, k.reads) << k.value;
  }
}

}  // namespace
