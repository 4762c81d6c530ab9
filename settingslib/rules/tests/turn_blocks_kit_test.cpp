#include <gtest/gtest.h>

#include <vector>

#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/turn_blocks_kit.h"

namespace {

using namespace rule_values;
using namespace turn_blocks;

class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

// The sheet is in portrait when item 7 is 1 (one read).
bool Portrait(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 7) == 1; }

constexpr RuleInput kIn[] = {{10}, {11}};
constexpr Arg kCommon[] = {1, X, P};
constexpr Arg kUpright[] = {2, 2, P};
constexpr Arg kCrosswise[] = {2, 3, P, X, 4, P};
constexpr TurnBlock kBlocks[] = {{2, TurnAsked::AfterCommonRows, kCommon, kUpright, kCrosswise},
                                 {1, TurnAsked::BeforeCommonRows, kCommon, kUpright, kCrosswise}};
constexpr Arg kOther[] = {X, 5, P, 1, 4, P};
constexpr TurnBlockRule kRule{kIn, 445, kBlocks, Portrait, kOther};
constexpr RuleSpec kSpec{"CSR_TEST", "CQvDdmTest", kIn, {}, {}, A, TurnBlocksHook<kRule>};

// The count item is read once; a block's common rows, the turn where the block asks it, then only the rows of
// that turn; a count without a block tries the other rows and never asks the turn; no row that holds leaves the
// default.
TEST(TurnBlocks, CommonRowsThenOnlyTheRowsOfTheTurnOrTheOtherRows) {
  Owner owner;
  CTableRule rule(owner, kSpec);
  const struct {
    LONG count, a, b, turn;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {2, 1, 5, 1, P, {10, 11, 445, 10}},
      {2, 2, 2, 1, P, {10, 11, 445, 10, 7, 10, 11}},
      {2, 2, 4, 1, A, {10, 11, 445, 10, 7, 10, 11}},
      {2, 2, 4, 2, P, {10, 11, 445, 10, 7, 10, 11, 11}},
      {1, 2, 2, 2, A, {10, 11, 445, 7, 10, 10, 11, 11}},
      {0, 1, 1, 1, A, {10, 11, 445, 11, 10, 11}},
      {0, 1, 5, 1, P, {10, 11, 445, 11}},
      {-1, 1, 4, 2, P, {10, 11, 445, 11, 10, 11}},
      {3, 2, 4, 1, A, {10, 11, 445, 11, 10}},
  };
  for (const auto& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{10, c.a}, {11, c.b}, {445, c.count}, {7, c.turn}}, reads);
    EXPECT_EQ(rule.Check(&set), c.answer) << c.count << " " << c.a << " " << c.b << " " << c.turn;
    EXPECT_EQ(reads, c.reads) << c.count << " " << c.a << " " << c.b << " " << c.turn;
  }
}

// With the count item asked by each block in turn, a block passed over has read it once and the next reads it
// again; the first block that takes the count ends the asking.
constexpr TurnBlockRule kEachBlockRule{kIn, 445, kBlocks, Portrait, kOther, true};
constexpr RuleSpec kEachBlockSpec{"CSR_TEST", "CQvDdmTest", kIn, {}, {}, A, TurnBlocksHook<kEachBlockRule>};

TEST(TurnBlocks, EachBlockAsksTheCountInTurn) {
  Owner owner;
  CTableRule rule(owner, kEachBlockSpec);
  const struct {
    LONG count, a, b, turn;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {2, 1, 5, 1, P, {10, 11, 445, 10}},
      {2, 2, 4, 2, P, {10, 11, 445, 10, 7, 10, 11, 11}},
      {1, 2, 2, 2, A, {10, 11, 445, 445, 7, 10, 10, 11, 11}},
      {0, 1, 5, 1, P, {10, 11, 445, 445, 11}},
      {3, 2, 4, 1, A, {10, 11, 445, 445, 11, 10}},
  };
  for (const auto& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{10, c.a}, {11, c.b}, {445, c.count}, {7, c.turn}}, reads);
    EXPECT_EQ(rule.Check(&set), c.answer) << c.count << " " << c.a << " " << c.b << " " << c.turn;
    EXPECT_EQ(reads, c.reads) << c.count << " " << c.a << " " << c.b << " " << c.turn;
  }
}

}  // namespace
