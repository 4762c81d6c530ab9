#include <vector>

#include <gtest/gtest.h>

#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/switch_first_rule_kit.h"

namespace {

class SwitchFirstOwner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr RuleInput kTrayIn[] = {{60}, {61}};
constexpr Arg kTrayRows[] = {1, 2, rule_values::P};
constexpr RuleSpec kTrayRule{"CSR_TRAYtoSIZE", "Owner", kTrayIn, {}, kTrayRows};
using CTrayRule = CSwitchFirstRule<kTrayRule, 70, 0>;

// The switch is read before the inputs: off allows at once, even without the inputs; otherwise the table rule
// runs from its input check on (an absent switch reads -1, so it runs too).
TEST(SwitchFirstRule, AllowsAtOnceWhenOffElseRunsTheTable) {
  SwitchFirstOwner o;
  auto& rule = o.Make<CTrayRule>();
  const struct {
    std::vector<std::pair<DWORD, LONG>> items;
    int result;
    std::vector<DWORD> reads;
  } cases[] = {
      {{{70, 0}}, 1, {70}},
      {{{70, 0}, {60, 1}, {61, 2}}, 1, {70}},
      {{{70, 1}, {60, 1}, {61, 2}}, 0, {70, 60, 61, 60, 61}},
      {{{70, 1}, {60, 1}, {61, 3}}, 1, {70, 60, 61, 60, 61}},
      {{{70, 1}, {61, 2}}, 0, {70}},
      {{{60, 1}, {61, 2}}, 0, {60, 61, 60, 61}},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (auto [id, value] : k.items) set.Add(id, std::make_unique<modeltest::NotedInt>(id, value, reads));
    EXPECT_EQ(rule.Check(&set), k.result);
    EXPECT_EQ(reads, k.reads);
  }
}

}  // namespace
