#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/value_kit.h"

namespace {

using namespace value_tests;
using modeltest::NotedInt;

// Only an integer attribute holds a value: an absent one (read as -1) or a text holds none, -1 included.
TEST(ValueKit, IntegerAttributesOnly) {
  CAttrSet set(true);
  set.Add(1, std::make_unique<CAttrIntValue>(-1));
  set.Add(2, std::make_unique<CAttrStringValue>("3"));
  set.Add(3, std::make_unique<CAttrIntValue>(4));
  EXPECT_TRUE(Is(&set, 1, -1));
  EXPECT_FALSE(Is(&set, 9, -1));
  EXPECT_FALSE(Is(set, 2, -1));
  EXPECT_FALSE(Is(&set, 2, 3));
  EXPECT_TRUE(Is(set, 3, 4));
  EXPECT_FALSE(Is(nullptr, 3, -1));
  EXPECT_TRUE(IsAny(&set, 3, {0, 4}));
  EXPECT_FALSE(IsAny(set, 9, {-1, 0}));
  EXPECT_FALSE(IsAny(&set, 2, {-1, 3}));
  // A plain list has no end mark.
  constexpr LONG kList[] = {1, kListEnd, 5};
  EXPECT_FALSE(IsAny(&set, 9, std::span<const LONG>(kList)));
  set.Add(4, std::make_unique<CAttrIntValue>(5));
  EXPECT_TRUE(IsAny(set, 4, std::span<const LONG>(kList)));
  EXPECT_TRUE(OneOf(5, kList));
  EXPECT_TRUE(OneOf(-1, kList));
  EXPECT_FALSE(OneOf(2, {1, 5}));
  int result = 7;
  EXPECT_EQ(Decide(&result, 0), 1);
  EXPECT_EQ(result, 0);
}

// One read gives the integer for every test after it; an absent attribute or a text gives none.
TEST(ValueKit, IntegerReadOnceForItsTests) {
  std::vector<DWORD> reads;
  CAttrSet set(true);
  set.Add(1, std::make_unique<NotedInt>(1, 3, reads));
  set.Add(2, std::make_unique<CAttrStringValue>("3"));
  const std::optional<LONG> v = IntIn(&set, 1);
  EXPECT_TRUE(v == 3 && v != 0);
  EXPECT_EQ(reads, std::vector<DWORD>{1});
  EXPECT_EQ(IntIn(&set, 2), std::nullopt);
  EXPECT_EQ(IntIn(&set, 9), std::nullopt);
  EXPECT_EQ(IntIn(nullptr, 1), std::nullopt);
}

// Every target or none: a missing target writes nothing, kAnyValue leaves a target.
TEST(ValueKit, CorrectWritesEveryTargetOrNone) {
  static constexpr DWORD kTargets[] = {8, 262};
  const Arg values[] = {9, kAnyValue};
  CAttrSet lacking(true);
  lacking.Add(8, std::make_unique<CAttrIntValue>(12));
  EXPECT_EQ(Correct(&lacking, kTargets, values), 1);
  EXPECT_EQ(GetAttrInt(&lacking, 8), 12);
  lacking.Add(262, std::make_unique<CAttrIntValue>(43));
  EXPECT_EQ(Correct(&lacking, kTargets, values), 1);
  EXPECT_EQ(GetAttrInt(&lacking, 8), 9);
  EXPECT_EQ(GetAttrInt(&lacking, 262), 43);
  EXPECT_EQ(Correct(nullptr, kTargets, values), 1);
  CAttrSet local(false);
  EXPECT_FALSE(Gather(nullptr, kTargets, local));
  EXPECT_TRUE(Gather(&lacking, kTargets, local));

  // Gathered once, written in steps.
  Targets t(&lacking, kTargets);
  ASSERT_TRUE(t);
  EXPECT_EQ(t.Write(std::array<Arg, 2>{kAnyValue, 267}), 1);
  EXPECT_EQ(t.Write(std::array<Arg, 2>{13, kAnyValue}), 1);
  EXPECT_EQ(GetAttrInt(&lacking, 8), 13);
  EXPECT_EQ(GetAttrInt(&lacking, 262), 267);
  // A step naming its targets by place leaves the others.
  EXPECT_EQ(t.WriteAt({{1, 43}}), 1);
  EXPECT_EQ(GetAttrInt(&lacking, 8), 13);
  EXPECT_EQ(GetAttrInt(&lacking, 262), 43);
  EXPECT_EQ(t.WriteAt({{0, 9}, {1, 267}}), 1);
  EXPECT_EQ(GetAttrInt(&lacking, 8), 9);
  EXPECT_EQ(GetAttrInt(&lacking, 262), 267);
  // Values as a list in place.
  EXPECT_EQ(t.Write({14, 268}), 1);
  EXPECT_EQ(GetAttrInt(&lacking, 8), 14);
  EXPECT_EQ(GetAttrInt(&lacking, 262), 268);
  static constexpr DWORD kMore[] = {8, 9};
  EXPECT_FALSE(Targets(&lacking, kMore));
  EXPECT_FALSE(Targets(nullptr, kTargets));
}

// Targets under a gate: the gate asked before the targets or once they are all found, nothing asked past the
// first failure; the targets write only when both held.
TEST(ValueKit, GatedTargetsAskTheGateWhereTold) {
  static constexpr DWORD kTargets[] = {444, 266};
  const struct {
    GateAt at;
    LONG gate;  // item 798; -1 leaves it out
    bool bins;  // both targets in the set, else only 266
    bool found;
    std::vector<DWORD> reads;
  } cases[] = {
      {GateAt::BeforeTheTargets, 0, true, true, {798, 444, 266}},
      {GateAt::BeforeTheTargets, 1, true, false, {798}},
      {GateAt::BeforeTheTargets, 0, false, false, {798}},
      {GateAt::AfterTheTargets, 0, true, true, {444, 266, 798}},
      {GateAt::AfterTheTargets, 1, true, false, {444, 266, 798}},
      {GateAt::AfterTheTargets, -1, true, false, {444, 266}},
      {GateAt::AfterTheTargets, 0, false, false, {}},
  };
  for (const auto& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    if (c.bins) set.Add(444, std::make_unique<NotedInt>(444, 2, reads));
    set.Add(266, std::make_unique<NotedInt>(266, 26, reads));
    if (c.gate != -1) set.Add(798, std::make_unique<NotedInt>(798, c.gate, reads));
    Targets t(&set, kTargets, c.at, [&] { return Is(&set, 798, 0); });
    EXPECT_EQ(static_cast<bool>(t), c.found) << static_cast<int>(c.at) << " " << c.gate << " " << c.bins;
    EXPECT_EQ(reads, c.reads) << static_cast<int>(c.at) << " " << c.gate << " " << c.bins;
    if (t) {
      EXPECT_EQ(t.Write({0, 1}), 1);
    }
    EXPECT_EQ(GetAttrInt(&set, 266), c.found ? 1 : 26);
  }
}

}  // namespace
