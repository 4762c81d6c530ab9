#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "settingslib/rules/row_blocks_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace {

// An integer that notes its id each time its type is asked (each read of it).
class CountedInt : public CAttrIntValue {
 public:
  CountedInt(DWORD id, LONG value, std::vector<DWORD>& reads) : CAttrIntValue(value), id_(id), reads_(&reads) {}
  DWORD GetType() const override {
    reads_->push_back(id_);
    return CAttrIntValue::GetType();
  }

 private:
  DWORD id_;
  std::vector<DWORD>* reads_;
};

// A built row holds when each item in turn has its value; the first item that does not ends the test, an item
// not in the set ends it as holding; a text item never has an integer's value, not even the -1 that reading it
// as a number gives.
TEST(RuleHookKit, RowHoldsReadsItsItemsUpToTheFirstThatFails) {
  std::vector<DWORD> reads;
  CAttrSet set(true);
  set.Add(265, std::make_unique<CountedInt>(265, 4, reads));
  set.Add(388, std::make_unique<CountedInt>(388, 3, reads));
  set.Add(481, std::make_unique<CountedInt>(481, 1, reads));
  set.Add(84, std::make_unique<CAttrStringValue>("1"));
  const auto check = [&](std::initializer_list<std::pair<DWORD, LONG>> row, bool holds,
                         const std::vector<DWORD>& want) {
    reads.clear();
    EXPECT_EQ(rule_hooks::RowHolds(set, row), holds) << ::testing::PrintToString(want);
    EXPECT_EQ(reads, want);
  };
  check({{265, 4}, {388, 3}, {481, 1}}, true, {265, 388, 481});
  check({{265, 4}, {388, 2}, {481, 1}}, false, {265, 388});
  check({{265, 7}, {388, 3}}, false, {265});
  check({{265, 4}, {999, 1}, {481, 0}}, true, {265});
  check({{84, 1}, {265, 4}}, false, {});
  check({{84, -1}, {265, 4}}, false, {});
  check({}, true, {});
}

// Two items compared read the first, then the second, once each; two absent items are the same.
TEST(RuleHookKit, SameValuesReadsTheFirstItemThenTheSecond) {
  std::vector<DWORD> reads;
  CAttrSet set(true);
  set.Add(407, std::make_unique<CountedInt>(407, 3, reads));
  set.Add(389, std::make_unique<CountedInt>(389, 3, reads));
  set.Add(408, std::make_unique<CountedInt>(408, 4, reads));
  EXPECT_TRUE(rule_hooks::SameValuesInTurn(set, 407, 389));
  EXPECT_FALSE(rule_hooks::SameValuesInTurn(set, 389, 408));
  EXPECT_TRUE(rule_hooks::SameValuesInTurn(set, 998, 999));
  EXPECT_FALSE(rule_hooks::SameValuesInTurn(set, 998, 389));
  EXPECT_EQ(reads, (std::vector<DWORD>{407, 389, 389, 408, 389}));
}

// The cover check asks each switch, then its tray only for a switch that is on, and stops at the first sheet from
// the bypass tray.
TEST(RuleHookKit, CoversAwayFromTheBypassAskEachSheetInTurn) {
  struct Case {
    std::vector<std::pair<DWORD, LONG>> items;
    int answer;
    std::vector<DWORD> reads;
  };
  const std::vector<Case> cases{
      {{{404, 1}, {407, 4}, {405, 1}, {408, 4}}, 0, {404, 407}},
      {{{404, 0}, {407, 4}, {405, 1}, {408, 4}}, 0, {404, 405, 408}},
      {{{404, 1}, {407, 1}, {405, 0}, {408, 4}, {406, 1}, {409, 3}}, 1, {404, 407, 405, 406, 409}},
      {{{407, 4}}, 0, {407}},
      {{{404, 0}, {405, 0}, {406, 0}, {407, 4}}, 1, {404, 405, 406}},
      {{}, 1, {}},
  };
  for (const Case& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (auto [id, v] : c.items) set.Add(id, std::make_unique<CountedInt>(id, v, reads));
    EXPECT_EQ(rule_hooks::CoversAwayFromTray5(&set), c.answer) << ::testing::PrintToString(c.reads);
    EXPECT_EQ(reads, c.reads);
  }
}

// The printed size, with both sizes read once each, whichever decides: the paper size first, or the output size
// first.
TEST(RuleHookKit, PrintedSizeReadsBothSizesInItsOrder) {
  const struct {
    LONG output;
    LONG size;
  } cases[] = {{43, 43}, {words::kSameAsPaperSize, 9}, {9, 9}};
  const struct {
    LONG (*read)(const CAttrSet&);
    std::vector<DWORD> order;
  } forms[] = {{rule_hooks::EffectiveOutputSizeBothRead, {8, 262}},
               {rule_hooks::EffectiveOutputSizeBothReadOutputFirst, {262, 8}}};
  for (const auto& form : forms) {
    for (const auto& c : cases) {
      std::vector<DWORD> reads;
      CAttrSet set(true);
      set.Add(262, std::make_unique<CountedInt>(262, c.output, reads));
      set.Add(8, std::make_unique<CountedInt>(8, 9, reads));
      EXPECT_EQ(form.read(set), c.size) << c.output;
      EXPECT_EQ(reads, form.order) << c.output;
    }
    CAttrSet none(true);
    EXPECT_EQ(form.read(none), -1);
  }
}

class HookOwner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

int flagCalls = 0;
size_t flagRoom = 0;
void CountedFlags(CMemberLists&, CAttrSet&, std::span<int> flags) {
  ++flagCalls;
  flagRoom = flags.size();
  flags[0] = 1;
}

// With the switch off the hook asks the flags once, with room for every flag, and allows; with it on or absent
// it leaves the rule to its rows without asking them, the result as it was.
TEST(RuleHookKit, AllowedWhenOffAfterTheFlags) {
  const struct {
    LONG value;  // -1: absent
    int answer, result, calls;
  } cases[] = {
      {0, 1, rule_values::A, 1},
      {1, 0, 7, 0},
      {2, 0, 7, 0},
      {-1, 0, 7, 0},
  };
  for (const auto& c : cases) {
    HookOwner owner;
    CAttrSet set(true);
    if (c.value >= 0) set.Add(481, std::make_unique<CAttrIntValue>(c.value));
    flagCalls = 0;
    flagRoom = 0;
    int result = 7;
    EXPECT_EQ((rule_hooks::AllowedWhenOffAfterTheFlags<481, CountedFlags>(owner, set, &result)), c.answer) << c.value;
    EXPECT_EQ(result, c.result) << c.value;
    EXPECT_EQ(flagCalls, c.calls) << c.value;
    EXPECT_EQ(flagRoom, c.calls ? static_cast<size_t>(rule_values::kMaxFlags) : 0u) << c.value;
  }
}

// A rule that asks its flags before its hook reads the switch asks them once, whether the switch is off (the
// rule allows) or on (its row refuses with the flag set) or absent; the switch is read once, after the flags.
std::vector<DWORD>* flagOrder = nullptr;
void NotedFlags(CMemberLists&, CAttrSet&, std::span<int> flags) {
  if (flagOrder) flagOrder->push_back(0);
  flags[0] = 0;
}
inline constexpr RuleInput kSwitchSizeIn[] = {{262}};
inline constexpr Arg kSwitchSizeRows[] = {9, rule_values::Flag(0)};
inline constexpr RuleSpec kSwitchedRule{"CSR_SWITCHED", "Owner", kSwitchSizeIn, {}, kSwitchSizeRows, rule_values::A,
                                        rule_hooks::AllowedWhenOff<481>, {}, NotedFlags, FlagCall::BeforeHook};
TEST(RuleHookKit, AllowedWhenOffAfterTheRuleAskedItsFlags) {
  const struct {
    LONG value;  // -1: absent
    int answer;
    std::vector<DWORD> order;
  } cases[] = {
      {0, 1, {262, 0, 481}},
      {1, 0, {262, 0, 481, 262}},
      {-1, 0, {262, 0, 262}},
  };
  for (const auto& c : cases) {
    HookOwner owner;
    CTableRule rule(owner, kSwitchedRule);
    std::vector<DWORD> order;
    flagOrder = &order;
    CAttrSet set(true);
    set.Add(262, std::make_unique<CountedInt>(262, 9, order));
    if (c.value >= 0) set.Add(481, std::make_unique<CountedInt>(481, c.value, order));
    EXPECT_EQ(rule.Check(&set), c.answer) << c.value;
    EXPECT_EQ(order, c.order) << c.value;
    flagOrder = nullptr;
  }
}

}  // namespace

namespace {

// Rows over a value read first: the tray (265) is read once; only from tray 4 or 7 the rows are tried, each
// holding the tray read, so every row that gets that far reads the tray again before the sheet switch (481);
// columns work as a rule's own.
bool FromTrayFourOrSeven(std::span<const LONG> v) { return v[0] == 4 || v[0] == 7; }
inline constexpr DWORD kTrayRead[] = {265};
inline constexpr RuleInput kSizeTraySheetIn[] = {{262}, {265}, {481}};
inline constexpr Arg kSizeTraySheetRows[] = {
    8, rule_hooks::ReadValue(0), 1, rule_values::P,
    9, rule_hooks::ReadValue(0), 1, rule_values::P,
};
inline constexpr rule_hooks::RowsOverRead kTraySheet{kTrayRead, FromTrayFourOrSeven, kSizeTraySheetIn, {},
                                                     kSizeTraySheetRows};
inline constexpr RuleSpec kTraySheetRule{"CSR_TRAYSHEET", "Owner", kSizeTraySheetIn, {}, {}, rule_values::A,
                                         rule_hooks::RowsOverReadHook<kTraySheet>};
inline constexpr DWORD kTwoRead[] = {332, 333};
bool CoverFromFirstTrays(std::span<const LONG> v) { return v[0] != 0 && (v[1] == 1 || v[1] == 3); }
inline constexpr RuleInput kCoverSizeIn[] = {{332}, {333}, {262}};
inline constexpr Arg kSizeCols[] = {9, 13};
inline constexpr Arg kCoverSizeRows[] = {
    rule_hooks::ReadValue(0), rule_hooks::ReadValue(1), rule_values::A, rule_values::P,
};
inline constexpr rule_hooks::RowsOverRead kCoverSize{kTwoRead, CoverFromFirstTrays, kCoverSizeIn, kSizeCols,
                                                     kCoverSizeRows};
inline constexpr RuleSpec kCoverSizeRule{"CSR_COVERSIZE", "Owner", kCoverSizeIn, kSizeCols, {}, rule_values::A,
                                         rule_hooks::RowsOverReadHook<kCoverSize>};

// A second block over the same values read: tried after the first found no match, only from tray 3.
bool FromTrayThree(std::span<const LONG> v) { return v[1] == 3; }
inline constexpr RuleInput kCoverThenIn[] = {{332}, {333}, {262}};
inline constexpr Arg kCoverFirstRows[] = {rule_hooks::ReadValue(0), rule_hooks::ReadValue(1), 9, rule_values::P};
inline constexpr Arg kCoverThenRows[] = {rule_hooks::ReadValue(0), rule_hooks::ReadValue(1), 13, rule_values::P};
// The tray is read only for a cover.
bool Covered(std::span<const LONG> v) { return v[0] != 0; }
inline constexpr rule_hooks::RowsOverRead kCoverThen{kTwoRead,        CoverFromFirstTrays, kCoverThenIn, {},
                                                     kCoverFirstRows, FromTrayThree,       kCoverThenRows, Covered};
inline constexpr RuleSpec kCoverThenRule{"CSR_COVERTHEN", "Owner", kCoverThenIn, {}, {}, rule_values::A,
                                         rule_hooks::RowsOverReadHook<kCoverThen>};

// The same with the tray read again for the second block, which is then asked also when the first did not apply.
inline constexpr DWORD kTrayAgain[] = {333};
inline constexpr rule_hooks::RowsOverRead kCoverAgain{kTwoRead,        CoverFromFirstTrays, kCoverThenIn,   {},
                                                      kCoverFirstRows, FromTrayThree,       kCoverThenRows, Covered,
                                                      kTrayAgain};
inline constexpr RuleSpec kCoverAgainRule{"CSR_COVERAGAIN", "Owner", kCoverThenIn, {}, {}, rule_values::A,
                                          rule_hooks::RowsOverReadHook<kCoverAgain>};
TEST(RuleHookKit, RowsOverValuesReadFirst) {
  const struct {
    const RuleSpec* spec;
    std::vector<std::pair<DWORD, LONG>> items;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {&kTraySheetRule, {{262, 9}, {265, 1}, {481, 1}}, 1, {262, 265, 481, 265}},
      {&kTraySheetRule, {{262, 9}, {265, 7}, {481, 1}}, 0, {262, 265, 481, 265, 262, 262, 265, 481}},
      {&kTraySheetRule, {{262, 9}, {265, 4}, {481, 0}}, 1, {262, 265, 481, 265, 262, 262, 265, 481}},
      {&kTraySheetRule, {{262, 3}, {265, 4}, {481, 1}}, 1, {262, 265, 481, 265, 262, 262}},
      {&kCoverSizeRule, {{332, 0}, {333, 1}, {262, 13}}, 1, {332, 333, 262, 332, 333}},
      {&kCoverSizeRule, {{332, 5}, {333, 3}, {262, 13}}, 0, {332, 333, 262, 332, 333, 332, 333, 262, 332, 333, 262}},
      {&kCoverSizeRule, {{332, 2}, {333, 1}, {262, 9}}, 1, {332, 333, 262, 332, 333, 332, 333, 262}},
      {&kCoverSizeRule, {{332, 2}, {333, 2}, {262, 9}}, 1, {332, 333, 262, 332, 333}},
      {&kCoverThenRule, {{332, 1}, {333, 3}, {262, 13}}, 0, {332, 333, 262, 332, 333, 332, 333, 262, 332, 333, 262}},
      {&kCoverThenRule, {{332, 1}, {333, 1}, {262, 13}}, 1, {332, 333, 262, 332, 333, 332, 333, 262}},
      {&kCoverThenRule, {{332, 1}, {333, 3}, {262, 9}}, 0, {332, 333, 262, 332, 333, 332, 333, 262}},
      {&kCoverThenRule, {{332, 0}, {333, 3}, {262, 13}}, 1, {332, 333, 262, 332}},
      {&kCoverAgainRule, {{332, 1}, {333, 3}, {262, 13}}, 0,
       {332, 333, 262, 332, 333, 332, 333, 262, 333, 332, 333, 262}},
      {&kCoverAgainRule, {{332, 1}, {333, 3}, {262, 9}}, 0, {332, 333, 262, 332, 333, 332, 333, 262}},
      {&kCoverAgainRule, {{332, 1}, {333, 1}, {262, 13}}, 1, {332, 333, 262, 332, 333, 332, 333, 262, 333}},
      {&kCoverAgainRule, {{332, 1}, {333, 5}, {262, 13}}, 1, {332, 333, 262, 332, 333, 333}},
      {&kCoverAgainRule, {{332, 0}, {333, 3}, {262, 13}}, 1, {332, 333, 262, 332}},
  };
  for (const auto& c : cases) {
    HookOwner owner;
    CTableRule rule(owner, *c.spec);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (const auto& [id, value] : c.items) set.Add(id, std::make_unique<CountedInt>(id, value, reads));
    EXPECT_EQ(rule.Check(&set), c.answer) << c.spec->name << " " << ::testing::PrintToString(c.items);
    EXPECT_EQ(reads, c.reads) << c.spec->name << " " << ::testing::PrintToString(c.items);
  }
}

// Blocks by the output bin (266), read once: bins 1 and 23 allow at once, bin 15 has its rows, any other bin its
// rows and then, only when none matched, the finisher kind (807) read for its further rows, whose flag results
// take the flags asked before the pre-check (flag 0 set).
inline constexpr LONG kMainBins[] = {1, 23};
inline constexpr LONG kSideBin[] = {15};
inline constexpr RuleInput kBlocksIn[] = {{262}};
inline constexpr Arg kSideRows[] = {261, rule_values::P};
inline constexpr Arg kOtherRows[] = {9, rule_values::A};
inline constexpr Arg kFinisherRows[] = {260, rule_values::Flag(0), 256, rule_values::Flag(1)};
inline constexpr rule_hooks::RowBlock kBlocks[] = {
    {kMainBins, true},
    {kSideBin, false, kSideRows},
    {{}, false, kOtherRows, 807, 3, kFinisherRows},
};
inline constexpr rule_hooks::RowBlocksByValue kByBin{266, kBlocks, kBlocksIn, {}};
inline constexpr RuleSpec kByBinRule{"CSR_BYBIN", "Owner", kBlocksIn, {}, {}, rule_values::A,
                                     rule_hooks::RowBlocksByValueHook<kByBin>, {}, CountedFlags,
                                     FlagCall::BeforeHook};

TEST(RuleHookKit, RowBlocksByAValueReadOnce) {
  const struct {
    std::vector<std::pair<DWORD, LONG>> items;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {{{262, 261}, {266, 1}, {807, 3}}, 1, {262, 266}},
      {{{262, 261}, {266, 15}, {807, 3}}, 0, {262, 266, 262}},
      {{{262, 9}, {266, 15}, {807, 3}}, 1, {262, 266, 262}},
      {{{262, 9}, {266, 12}, {807, 3}}, 1, {262, 266, 262}},
      {{{262, 256}, {266, 12}, {807, 1}}, 1, {262, 266, 262, 807}},
      {{{262, 260}, {266, 12}, {807, 3}}, 1, {262, 266, 262, 807, 262}},
      {{{262, 256}, {266, 12}, {807, 3}}, 0, {262, 266, 262, 807, 262, 262}},
      {{{262, 256}, {807, 3}}, 0, {262, 262, 807, 262, 262}},
      {{{266, 1}}, 0, {}},
  };
  for (const auto& c : cases) {
    HookOwner owner;
    CTableRule rule(owner, kByBinRule);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (const auto& [id, value] : c.items) set.Add(id, std::make_unique<CountedInt>(id, value, reads));
    EXPECT_EQ(rule.Check(&set), c.answer) << ::testing::PrintToString(c.items);
    EXPECT_EQ(reads, c.reads) << ::testing::PrintToString(c.items);
  }
}

}  // namespace
