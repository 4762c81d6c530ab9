#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "settingslib/rules/value_kit.h"

namespace {

using namespace value_tests;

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
  // Values as a list in place.
  EXPECT_EQ(t.Write({14, 268}), 1);
  EXPECT_EQ(GetAttrInt(&lacking, 8), 14);
  EXPECT_EQ(GetAttrInt(&lacking, 262), 268);
  static constexpr DWORD kMore[] = {8, 9};
  EXPECT_FALSE(Targets(&lacking, kMore));
  EXPECT_FALSE(Targets(nullptr, kTargets));
}

}  // namespace
