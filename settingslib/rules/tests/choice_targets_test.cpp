#include <vector>

#include <gtest/gtest.h>

#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/converter_kit.h"

namespace {

class ChoiceOwner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr LONG kZeroOnly[] = {0, kListEnd};
constexpr DWORD kModeTargets[] = {80, 81};
constexpr Arg kAutoRows[] = {"Normal", 1, 600};
constexpr Arg kFixedRows[] = {"Normal", 1, kAnyValue};
constexpr ConvGate kAuto[] = {{85, kZeroOnly}};
constexpr ConverterSpec kModeAuto{"AC_Mode", 1078, kModeTargets, kAutoRows, kAuto};
constexpr ConverterSpec kModeFixed{"AC_Mode", 1078, kModeTargets, kFixedRows};
constexpr LONG kOneOnly[] = {1, kListEnd};
constexpr ConvGate kHalf[] = {{85, kOneOnly}};
constexpr Arg kHalfRows[] = {"Normal", 1, 300};
constexpr ConverterSpec kModeHalf{"AC_Mode", 1078, kModeTargets, kHalfRows, kHalf};
constexpr ConverterChoice kModeChoices[] = {{&kModeHalf}, {&kModeAuto}, {&kModeFixed}};
constexpr ChoiceSpec AC_ModeByTable{"AC_Mode", kModeChoices};
constexpr ChoiceSpec AC_ModeTargetsFirst = TargetsBeforeTheChoice(AC_ModeByTable);
constexpr ChoiceSpec AC_ModeTargetsThenInTurn = TargetsBeforeTheGatesInTurn(AC_ModeByTable);
constexpr ChoiceSpec AC_ModeTargetsThenCases = TargetsBeforeTheCasesInOrder(AC_ModeByTable);

// By default the chosen table looks the targets up after the gates; asked first, the targets are looked up once,
// before any gate, and a missing one refuses without a gate read; then each gate item is read once, or the
// choices' gates are asked in turn up to the first choice whose gates hold, or so with each item read once.
TEST(ChoiceConverter, LooksItsTargetsUpBeforeTheGatesWhenItsSpecSays) {
  ChoiceOwner o;
  const std::vector<DWORD> written = {80, 81, 80, 81};
  auto then = [&](std::vector<DWORD> first) {
    first.insert(first.end(), written.begin(), written.end());
    return first;
  };
  const struct {
    const ChoiceSpec* spec;
    const char* value;
    bool all;  // else 81 is missing
    int result;
    std::vector<DWORD> reads;
    LONG second;
  } cases[] = {
      {&AC_ModeByTable, "Other", true, 0, {85, 85, 80, 81}, 9},
      {&AC_ModeByTable, "Normal", true, 1, then({85, 85, 80, 81}), 600},
      {&AC_ModeTargetsFirst, "Other", true, 0, {80, 81, 85}, 9},
      {&AC_ModeTargetsFirst, "Normal", true, 1, then({80, 81, 85}), 600},
      {&AC_ModeTargetsFirst, "Normal", false, 0, {80}, 9},
      {&AC_ModeTargetsThenInTurn, "Other", true, 0, {80, 81, 85, 85}, 9},
      {&AC_ModeTargetsThenInTurn, "Normal", true, 1, then({80, 81, 85, 85}), 600},
      {&AC_ModeTargetsThenInTurn, "Normal", false, 0, {80}, 9},
      {&AC_ModeTargetsThenCases, "Other", true, 0, {80, 81, 85}, 9},
      {&AC_ModeTargetsThenCases, "Normal", true, 1, then({80, 81, 85}), 600},
      {&AC_ModeTargetsThenCases, "Normal", false, 0, {80}, 9},
  };
  for (const auto& k : cases) {
    auto& c = o.Make<CChoiceConverter>(*k.spec);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    if (k.all)
      modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {85, 0}}, reads);
    else
      modeltest::AddNotedInts(set, {{80, 9}, {85, 0}}, reads);
    EXPECT_EQ(c.Convert(1078, k.value, &set), k.result) << k.value;
    EXPECT_EQ(reads, k.reads) << k.value;
    if (k.all) {
      EXPECT_EQ(GetAttrInt(&set, 81), k.second) << k.value;
    }
    EXPECT_EQ(c.Convert(1078, "Normal", nullptr), 1);
  }
}

bool NeverOwner(CMemberLists&) { return false; }
bool AlwaysOwner(CMemberLists&) { return true; }
constexpr ConverterChoice kNeverChoices[] = {{&kModeAuto, NeverOwner}};
constexpr ConverterChoice kNeverThenFixed[] = {{&kModeAuto, NeverOwner}, {&kModeFixed, AlwaysOwner}};
constexpr ChoiceSpec AC_ModeOwnerFirst{"AC_Mode", kNeverChoices};
constexpr ChoiceSpec AC_ModeOwnerAfter = OwnerTestsAfterTheTargets(AC_ModeOwnerFirst);
constexpr ChoiceSpec AC_ModeOwnerAfterThenFixed = OwnerTestsAfterTheTargets({"AC_Mode", kNeverThenFixed});

// Owner tests after the targets: the targets are looked up (a missing one refuses), then a failing owner test
// refuses without a gate read, or passes to the next choice; by default a failing test reads nothing.
TEST(ChoiceConverter, MakesItsOwnerTestsAfterTheTargetsWhenItsSpecSays) {
  ChoiceOwner o;
  const struct {
    const ChoiceSpec* spec;
    bool all;  // else 81 is missing
    int result;
    std::vector<DWORD> reads;
    LONG second;
  } cases[] = {
      {&AC_ModeOwnerFirst, true, 0, {}, 9},
      {&AC_ModeOwnerAfter, true, 0, {80, 81}, 9},
      {&AC_ModeOwnerAfter, false, 0, {80}, 9},
      {&AC_ModeOwnerAfterThenFixed, true, 1, {80, 81, 80, 81, 80, 81}, 9},
  };
  for (const auto& k : cases) {
    auto& c = o.Make<CChoiceConverter>(*k.spec);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    if (k.all)
      modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {85, 0}}, reads);
    else
      modeltest::AddNotedInts(set, {{80, 9}, {85, 0}}, reads);
    EXPECT_EQ(c.Convert(1078, "Normal", &set), k.result) << k.reads.size();
    EXPECT_EQ(reads, k.reads) << k.reads.size();
    if (k.all) {
      EXPECT_EQ(GetAttrInt(&set, 81), k.second);
      EXPECT_EQ(GetAttrInt(&set, 80), k.result ? 1 : 9);
    }
    EXPECT_EQ(c.Convert(1078, "Normal", nullptr), k.spec == &AC_ModeOwnerAfterThenFixed ? 1 : 0);
  }
}

// A reset whose only word is the empty text. By default a missing text is no value and refuses, reading and
// writing nothing; with `MissingValueAsEmpty` it compares as the empty text, with a set and without one.
constexpr DWORD kResetTargets[] = {80, 81};
constexpr Arg kResetRows[] = {"", 0, 7};
constexpr ConverterSpec kReset{"AC_Reset", 1134, kResetTargets, kResetRows};
constexpr ConverterChoice kResetChoices[] = {{&kReset}};
constexpr ChoiceSpec AC_Reset = TargetsBeforeTheChoice({"AC_Reset", kResetChoices});
constexpr ChoiceSpec AC_ResetOnNoText = MissingValueAsEmpty(AC_Reset);
TEST(ChoiceConverter, TakesAMissingTextAsEmptyWhenItsSpecSays) {
  ChoiceOwner o;
  const struct {
    const ChoiceSpec* spec;
    const char* value;
    int result;
    std::vector<DWORD> reads;
    LONG first, second;
  } cases[] = {
      {&AC_Reset, "", 1, {80, 81, 80, 81, 80, 81}, 0, 7},
      {&AC_Reset, nullptr, 0, {}, 9, 9},
      {&AC_ResetOnNoText, nullptr, 1, {80, 81, 80, 81, 80, 81}, 0, 7},
      {&AC_ResetOnNoText, "x", 0, {80, 81}, 9, 9},
  };
  for (const auto& k : cases) {
    auto& c = o.Make<CChoiceConverter>(*k.spec);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{80, 9}, {81, 9}}, reads);
    const char* shown = k.value ? k.value : "(none)";
    EXPECT_EQ(c.Convert(1134, k.value, &set), k.result) << shown;
    EXPECT_EQ(reads, k.reads) << shown;
    EXPECT_EQ(GetAttrInt(&set, 80), k.first) << shown;
    EXPECT_EQ(GetAttrInt(&set, 81), k.second) << shown;
    EXPECT_EQ(c.Convert(1134, k.value, nullptr), k.result) << shown;
  }
}

// No text refuses before anything is read, whichever way the choices look their targets up and whichever
// choice's gates would hold.
TEST(ChoiceConverter, RefusesAMissingTextBeforeAnyRead) {
  for (const ChoiceSpec* spec :
       {&AC_ModeByTable, &AC_ModeTargetsFirst, &AC_ModeTargetsThenInTurn, &AC_ModeTargetsThenCases}) {
    for (LONG gate : {0, 1, 2}) {
      ChoiceOwner o;
      auto& c = o.Make<CChoiceConverter>(*spec);
      std::vector<DWORD> reads;
      CAttrSet set(true);
      modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {85, gate}}, reads);
      EXPECT_EQ(c.Convert(1078, nullptr, &set), 0) << gate;
      EXPECT_EQ(reads, std::vector<DWORD>{}) << gate;
      EXPECT_EQ(GetAttrInt(&set, 81), 9) << gate;
      EXPECT_EQ(c.Convert(1078, nullptr, nullptr), 0) << gate;
    }
  }
}

}  // namespace
