#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/mixed_size_paper_kit.h"

namespace {

class PaperOwner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr DWORD kPaperTargets[] = {8, 327, 437};
constexpr Arg kPaperRows[] = {"A4", 9, 8, kAnyValue};
constexpr ConverterSpec kPaperTable{"AC_PaperSize", 1041, kPaperTargets, kPaperRows};

// The targets are looked up first, then 498; on mixed sizes the rotation is cleared whatever the word, and a
// missing target refuses before 498 is read and clears nothing.
TEST(MixedSizePaperTable, LooksItsTargetsUpBeforeItClearsTheRotation) {
  PaperOwner o;
  auto& c = o.Make<CMixedSizePaperTable>(kPaperTable);
  const struct {
    const char* value;
    LONG mixed;
    bool all;  // else 327 is missing
    int result;
    std::vector<DWORD> firstReads;
    LONG rotation;
  } cases[] = {
      {"Other", 0, true, 0, {8, 327, 437, 498}, 2},
      {"Other", 1, true, 0, {8, 327, 437, 498}, 0},
      {"a4", 1, true, 1, {8, 327, 437, 498}, 0},
      {"A4", 0, true, 1, {8, 327, 437, 498}, 2},
      {"A4", 1, false, 0, {8}, 2},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    std::vector<std::pair<DWORD, LONG>> items = {{8, 1}, {437, 2}, {498, k.mixed}};
    if (k.all) items.push_back({327, 3});
    for (const auto& [id, v] : items) set.Add(id, std::make_unique<modeltest::NotedInt>(id, v, reads));
    EXPECT_EQ(c.Convert(1041, k.value, &set), k.result) << k.value;
    reads.resize(std::min(reads.size(), k.firstReads.size()));
    EXPECT_EQ(reads, k.firstReads) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 437), k.rotation) << k.value;
    if (k.result && k.all) {
      EXPECT_EQ(GetAttrInt(&set, 8), 9);
    }
  }
  EXPECT_EQ(c.Convert(1041, "A4", nullptr), 1);
  EXPECT_EQ(c.Convert(1041, "Other", nullptr), 0);
}

// The conditions asked on their own after the targets, in the given order, then 498, then the words, judged
// from those reads; a missing target refuses before anything else is read.
constexpr LONG kGroups12[] = {1, 2, kListEnd};
constexpr LONG kZeroOnly[] = {0, kListEnd};
constexpr Arg kGroupRows[] = {
    "A4",    9,   8,   kAnyValue,
    "B4",    12,  13,  kAnyValue,
    "16KAI", 258, 257, kAnyValue,
};
constexpr WordGate kGroupGates[] = {{"B4", "16KAI", {804, kGroups12}}, {"16KAI", "16KAI", {806, kZeroOnly}}};
constexpr ConverterSpec kGroupTable{"AC_PaperSize", 1041, kPaperTargets, kGroupRows, {}, kGroupGates};
constexpr DWORD kGroupAsks[] = {804, 804, 806};
constexpr AskedPaperSizeSpec kAskedClearing{kGroupTable, kGroupAsks, true};
constexpr AskedPaperSizeSpec kAskedKeeping{kGroupTable, kGroupAsks, false};

TEST(AskedPaperSizeTable, AsksItsConditionsInTheirOrderBeforeTheRotationAndTheWords) {
  PaperOwner o;
  auto& clearing = o.Make<CAskedPaperSizeTable>(kAskedClearing);
  auto& keeping = o.Make<CAskedPaperSizeTable>(kAskedKeeping);
  const std::vector<DWORD> asked = {8, 327, 437, 804, 804, 806, 498};
  const struct {
    CAttrConverter* c;
    const char* value;
    LONG group, kind;
    bool all;  // else 327 is missing
    int result;
    std::vector<DWORD> firstReads;
    LONG size, rotation;
  } cases[] = {
      {&clearing, "Other", 1, 0, true, 0, asked, 1, 0},
      {&clearing, "A4", 0, 0, true, 1, asked, 9, 0},
      {&clearing, "b4", 2, 0, true, 1, asked, 12, 0},
      {&clearing, "B4", 0, 0, true, 0, asked, 1, 0},
      {&clearing, "16KAI", 2, 0, true, 1, asked, 258, 0},
      {&clearing, "16KAI", 2, 1, true, 0, asked, 1, 0},
      {&clearing, "B4", 1, 0, false, 0, {8}, 1, 2},
      {&keeping, "B4", 1, 0, true, 1, {8, 327, 437, 804, 804, 806}, 12, 2},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    std::vector<std::pair<DWORD, LONG>> items = {{8, 1}, {437, 2}, {498, 1}, {804, k.group}, {806, k.kind}};
    if (k.all) items.insert(items.begin() + 1, {327, 3});
    for (const auto& [id, v] : items) set.Add(id, std::make_unique<modeltest::NotedInt>(id, v, reads));
    EXPECT_EQ(k.c->Convert(1041, k.value, &set), k.result) << k.value << " " << k.group;
    if (k.c == &keeping) {
      EXPECT_EQ(std::count(reads.begin(), reads.end(), 498), 0);
    }
    reads.resize(std::min(reads.size(), k.firstReads.size()));
    EXPECT_EQ(reads, k.firstReads) << k.value << " " << k.group;
    EXPECT_EQ(GetAttrInt(&set, 8), k.size) << k.value << " " << k.group;
    EXPECT_EQ(GetAttrInt(&set, 437), k.rotation) << k.value << " " << k.group;
  }
  // Without a set only the ungated words are taken; another keyword is not this table's.
  EXPECT_EQ(clearing.Convert(1041, "A4", nullptr), 1);
  EXPECT_EQ(clearing.Convert(1041, "B4", nullptr), 0);
  CAttrSet set(true);
  set.Add(8, std::make_unique<CAttrIntValue>(1));
  EXPECT_EQ(clearing.Convert(1002, "A4", &set), 0);
}

}  // namespace
