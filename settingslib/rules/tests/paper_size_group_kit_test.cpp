#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "settingslib/rules/paper_size_group_kit.h"

namespace {

class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr LONG kSmallGroups[] = {0, 3, kListEnd};
constexpr LONG kJapan[] = {1, kListEnd};
constexpr LONG kSmallOut[] = {12, 43, kListEnd};
constexpr LONG kJapanOut[] = {278, 6, kListEnd};
constexpr PaperSizeGroupFallback kFallbacks[] = {{kSmallGroups, kSmallOut}, {kJapan, kJapanOut}};
constexpr PaperSizeGroupSpec kPlain{"DEVAC_PaperSizeGroup", kFallbacks};
constexpr PaperSizeGroupSpec kWithCompanion{"DEVAC_PaperSizeGroup", kFallbacks, 804, 9, 267, 327, 8};

struct Case {
  const char* what;
  std::optional<LONG> group, paper, output, companion;
  LONG wantPaper, wantOutput, wantCompanion;
};

void Put(CAttrSet& s, DWORD id, std::optional<LONG> v) {
  if (v) s.Add(id, std::make_unique<CAttrIntValue>(*v));
}

TEST(PaperSizeGroupKit, FallsBackByTheGroupsSizes) {
  const Case cases[] = {
      {"paper outside group 3", 3, 12, 267, 13, 9, 267, 13},
      {"output outside group 0, paper kept", 0, 8, 43, 13, 8, 267, 13},
      {"both outside group 1", 1, 278, 6, 13, 9, 267, 13},
      {"inside group 1", 1, 12, 43, 13, 12, 43, 13},
      {"a group without a fallback", 2, 12, 43, 13, 12, 43, 13},
      {"no group", std::nullopt, 12, 43, 13, 12, 43, 13},
      {"no output size: nothing changes", 3, 12, std::nullopt, 13, 12, -1, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Owner o;
    auto& conv = o.Make<CPaperSizeGroupConverter>(kPlain);
    CAttrSet set(true);
    Put(set, 804, c.group);
    Put(set, 8, c.paper);
    Put(set, 262, c.output);
    Put(set, 327, c.companion);
    EXPECT_EQ(conv.Convert(0, nullptr, &set), 1);
    EXPECT_EQ(GetAttrInt(&set, 8), c.wantPaper);
    EXPECT_EQ(GetAttrInt(&set, 262), c.wantOutput);
    EXPECT_EQ(GetAttrInt(&set, 327), c.wantCompanion);
  }
}

TEST(PaperSizeGroupKit, CompanionFollowsThePaperSizeAndIsNeeded) {
  Owner o;
  auto& conv = o.Make<CPaperSizeGroupConverter>(kWithCompanion);
  CAttrSet set(true);
  Put(set, 804, 3);
  Put(set, 8, 12);
  Put(set, 262, 12);
  Put(set, 327, 13);
  EXPECT_EQ(conv.Convert(0, nullptr, &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 8), 9);
  EXPECT_EQ(GetAttrInt(&set, 327), 8);
  EXPECT_EQ(GetAttrInt(&set, 262), 267);

  CAttrSet lacking(true);
  Put(lacking, 804, 3);
  Put(lacking, 8, 12);
  Put(lacking, 262, 12);
  EXPECT_EQ(conv.Convert(0, nullptr, &lacking), 1);
  EXPECT_EQ(GetAttrInt(&lacking, 8), 12);
  EXPECT_EQ(conv.Convert(0, nullptr, nullptr), 1);
}

// A group whose output sizes fall back by a list of their own: a paper size of the paper list only, or an
// output size of the output list only, falls back alone.
TEST(PaperSizeGroupKit, OutputSizesByTheirOwnList) {
  static constexpr LONG kPaper[] = {12, 43, kListEnd};
  static constexpr LONG kOutput[] = {43, 6, kListEnd};
  static constexpr PaperSizeGroupFallback kOwnOutput[] = {{size_groups::k034, kPaper, kOutput}};
  static constexpr PaperSizeGroupSpec kSpec{"DEVAC_PaperSizeGroup", kOwnOutput};
  const Case cases[] = {
      {"paper of the paper list, output of neither", 4, 12, 12, 0, 9, 12, 0},
      {"output of the output list only", 0, 8, 6, 0, 8, 267, 0},
      {"both lists", 3, 43, 43, 0, 9, 267, 0},
      {"group 1 has no fallback", 1, 12, 6, 0, 12, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Owner o;
    auto& conv = o.Make<CPaperSizeGroupConverter>(kSpec);
    CAttrSet set(true);
    Put(set, 804, c.group);
    Put(set, 8, c.paper);
    Put(set, 262, c.output);
    EXPECT_EQ(conv.Convert(0, nullptr, &set), 1);
    EXPECT_EQ(GetAttrInt(&set, 8), c.wantPaper);
    EXPECT_EQ(GetAttrInt(&set, 262), c.wantOutput);
  }
}

}  // namespace
