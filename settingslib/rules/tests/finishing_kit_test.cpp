#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "settingslib/rules/finishing_kit.h"

namespace {

using namespace finishing;

constexpr Position kTwo[] = {{"Upper", 10, 20, true}, {"Bottom", 30, 40, false}};

// A plain word follows the orientation and the pages' turning; the LAND and PORT forms name the orientation
// they write and follow the turning only; a word without those forms does not take them.
TEST(PositionWords, WordsAndTheirOrientationForms) {
  struct Case {
    const char* value;
    bool landscape, turned;
    LONG code;
    Arg orientation;
    bool matched;
  } cases[] = {
      {"Upper", false, false, 10, kAnyValue, true}, {"upper", true, false, 20, kAnyValue, true},
      {"Upper", false, true, 20, kAnyValue, true},  {"Upper", true, true, 10, kAnyValue, true},
      {"UpperLAND", false, false, 20, 2, true},     {"UpperLAND", true, true, 10, 2, true},
      {"UpperPORT", true, false, 10, 1, true},      {"UpperPORT", false, true, 20, 1, true},
      {"Bottom", true, false, 40, kAnyValue, true}, {"BottomLAND", false, false, 0, kAnyValue, false},
      {"Left", false, false, 0, kAnyValue, false},  {"UpperLANDX", false, false, 0, kAnyValue, false},
  };
  for (const Case& c : cases) {
    const PositionChoice got = ChoosePosition(c.value, kTwo, c.landscape, c.turned);
    EXPECT_EQ(got.matched, c.matched) << c.value << " " << c.landscape << c.turned;
    if (!c.matched) continue;
    EXPECT_EQ(got.code, c.code) << c.value << " " << c.landscape << c.turned;
    EXPECT_EQ(got.orientation.i, c.orientation.i) << c.value << " " << c.landscape << c.turned;
  }
  EXPECT_FALSE(ChoosePosition(nullptr, kTwo, false, false).matched);
}

// A suffix follows the word before its forms, and the offset is added to the codes.
TEST(PositionWords, SuffixAndOffset) {
  EXPECT_EQ(ChoosePosition("UpperLeftStapleLessLAND", kStaplePositions, false, false, "StapleLess", 4096).code,
            4096 + 0x0203);
  EXPECT_EQ(ChoosePosition("BottomStapleLess", kTwo, true, false, "StapleLess", 1).code, 41);
  EXPECT_FALSE(ChoosePosition("UpperLAND", kTwo, false, false, "StapleLess", 1).matched);
  EXPECT_FALSE(ChoosePosition("Upper", kTwo, false, false, "StapleLess", 1).matched);
}

TEST(PositionWords, TurningPagesPerSheet) {
  struct Case {
    LONG pages;  // 0: no item
    bool turned;
  } cases[] = {{2, true}, {8, true}, {32, true}, {1, false}, {4, false}, {16, false}, {0, false}};
  for (const Case& c : cases) {
    CAttrSet set(true);
    if (c.pages) set.Add(295, std::make_unique<CAttrIntValue>(c.pages));
    EXPECT_EQ(TurnedPages(&set, 295), c.turned) << c.pages;
  }
  EXPECT_FALSE(TurnedPages(nullptr, 295));
}

// The bin of "NotSpecified" by the finisher kinds the caller names and the finishing settings.
TEST(FinishingWords, UnspecifiedOutputBin) {
  struct Item {
    DWORD id;
    LONG value;
  };
  struct Case {
    std::vector<Item> items;
    LONG bin;
  } cases[] = {
      {{{807, 11}, {326, 1}}, 12},
      {{{807, 7}}, 24},
      {{{807, 17}, {4097, 2}}, 12},
      {{{807, 16}, {794, 1}, {4112, 2}, {326, 1}}, 21},
      {{{807, 16}, {794, 1}, {4112, 0}, {326, 1}}, 12},
      {{{807, 16}, {344, 1}}, 23},
      {{{807, 16}, {4097, 6}}, 23},
      {{{807, 16}, {4097, 3}}, 20},
      {{{807, 16}}, 24},
      {{{807, 10}, {798, 1}}, 26},
      {{{807, 10}}, 1},
      {{}, 1},
  };
  for (const Case& c : cases) {
    CAttrSet set(true);
    for (const Item& i : c.items) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    // The finishing items a case does not name read 0.
    for (DWORD id : {326u, 344u, 4097u, 794u, 4112u, 798u})
      if (!set.Find(id)) set.Add(id, std::make_unique<CAttrIntValue>(0));
    EXPECT_EQ(UnspecifiedOutputBin(&set, {11}, {7, 17}), c.bin) << c.items.size() << " " << c.bin;
  }
}

}  // namespace
