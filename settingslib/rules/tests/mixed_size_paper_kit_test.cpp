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

}  // namespace
