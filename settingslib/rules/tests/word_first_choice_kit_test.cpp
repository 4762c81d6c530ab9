/*
 * Checks two converters that turn a word into numbers for integer items 80 and 81 by trying a list
 * of steps: one looks for the word in a step before asking its conditions, the other asks the
 * conditions first. Constant rows and gates are bound into converter specs, the specs into ordered
 * choices, and an owner makes a converter from those. Each case runs Convert on a fresh set whose
 * integers record their reads, then compares the return value, the exact sequence of reads and
 * what item 80 holds afterwards.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace {

// A minimal concrete CMemberLists, there so that the tests have an owner whose Make can build
// converters; it reports no log flags and no window.
class WordFirstOwner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr LONG kOneOnly[] = {1, kListEnd};
constexpr LONG kTenOnly[] = {10, kListEnd};
constexpr LONG kThreeOnly[] = {3, kListEnd};
constexpr LONG kSevenOrThree[] = {7, 3, kListEnd};
// The order counts: 80 is looked up before 81, and the values after a word in a row follow the
// same places.
constexpr DWORD kBinTargets[] = {80, 81};
// A row is a word and then one value per target, so Side puts 5 into 80, while kAnyValue leaves 81
// as it is.
constexpr Arg kSideRows[] = {"Side", 5, kAnyValue};
constexpr Arg kStackerRows[] = {"Main", 12, kAnyValue};
// Two rows in one flat list: with two targets, a new word starts at each third entry.
constexpr Arg kFinisherRows[] = {"Main", 24, kAnyValue, "Out", 23, kAnyValue};
constexpr Arg kPlainRows[] = {"Main", 1, kAnyValue};
// A gate names an item and the values it may have, so this one holds when 86 is 1.
constexpr ConvGate kSideTray[] = {{86, kOneOnly}};
constexpr ConvGate kStacker[] = {{85, kTenOnly}};
constexpr ConvGate kFinisher[] = {{85, kSevenOrThree}};
// Out needs 85 to be 3 on top of the step's own gate. With 85 at 7 the finisher step still holds
// and Main gives 24, but Out is refused.
constexpr WordGate kOutputTray[] = {{"Out", "Out", {85, kThreeOnly}}};
constexpr ConverterSpec kBinSide{"AC_Bin", 1001, kBinTargets, kSideRows, kSideTray};
constexpr ConverterSpec kBinStacker{"AC_Bin", 1001, kBinTargets, kStackerRows, kStacker};
constexpr ConverterSpec kBinFinisher{"AC_Bin", 1001, kBinTargets, kFinisherRows, kFinisher, kOutputTray};
constexpr ConverterSpec kBinPlain{"AC_Bin", 1001, kBinTargets, kPlainRows};
// The plain step has no conditions and must stay last: placed earlier, it would answer Main with 1
// before the stacker or the finisher was tried.
constexpr ConverterChoice kBinChoices[] = {{&kBinSide}, {&kBinStacker}, {&kBinFinisher}, {&kBinPlain}};
constexpr ChoiceSpec AC_Bin = WordBeforeItsConditions({"AC_Bin", kBinChoices});

// The targets once, then each step whose rows hold the word asks its conditions; a step without the word asks
// nothing, and the first step that holds answers alone.
TEST(WordFirstChoice, EachStepComparesTheWordBeforeItAsksItsConditions) {
  WordFirstOwner o;
  auto& c = o.Make<CWordFirstChoiceConverter>(AC_Bin);
  // Once a step is chosen, writing reads both targets twice more, even where the row changes only
  // 80. Refused cases lack this tail.
  const std::vector<DWORD> written = {80, 81, 80, 81};
  // Takes the list by value and appends the tail to that copy, so each case spells out only the
  // reads made while choosing.
  auto then = [&](std::vector<DWORD> first) {
    first.insert(first.end(), written.begin(), written.end());
    return first;
  };
  // Main with 85 at 7: the side step lacks the word and reads nothing, the stacker reads 85 and
  // fails since 7 is not 10, the finisher reads 85 again and holds, so 80 becomes 24.
  const struct {
    const char* value;
    LONG finisher;
    bool all;  // else 81 is missing
    int result;
    std::vector<DWORD> reads;
    // Item 80 starts at 9, which none of the rows writes, so 9 here means it was not changed.
    LONG bin;
  } cases[] = {
      {"Main", 7, true, 1, then({80, 81, 85, 85}), 24},
      {"Main", 10, true, 1, then({80, 81, 85}), 12},
      {"Main", 0, true, 1, then({80, 81, 85, 85}), 1},
      {"Out", 3, true, 1, then({80, 81, 85, 85}), 23},
      {"Out", 7, true, 0, {80, 81, 85, 85}, 9},
      {"Side", 7, true, 0, {80, 81, 86}, 9},
      {"Other", 7, true, 0, {80, 81}, 9},
      {"Main", 7, false, 0, {80}, 9},
  };
  for (const auto& k : cases) {
    // Declared before the set so that it outlives the attributes that record into it.
    std::vector<DWORD> reads;
    CAttrSet set(true);
    // Without 81 the lookup of the targets fails after reading 80, so no condition is asked and 80
    // keeps its 9.
    if (k.all)
      modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {85, k.finisher}, {86, 0}}, reads);
    else
      modeltest::AddNotedInts(set, {{80, 9}, {85, k.finisher}, {86, 0}}, reads);
    EXPECT_EQ(c.Convert(1001, k.value, &set), k.result) << k.value << " " << k.finisher;
    EXPECT_EQ(reads, k.reads) << k.value << " " << k.finisher;
    // Stays after the comparison of the reads, because this GetAttrInt would itself add another 80
    // to them.
    EXPECT_EQ(GetAttrInt(&set, 80), k.bin) << k.value << " " << k.finisher;
  }
  // Without a set only the words of steps without conditions are known.
  EXPECT_EQ(c.Convert(1001, "Main", nullptr), 1);
  EXPECT_EQ(c.Convert(1001, "Side", nullptr), 0);
  // The specs answer to 1001, so 1042 is refused even for Main, whose plain step needs no set.
  EXPECT_EQ(c.Convert(1042, "Main", nullptr), 0);
}

// Asking once: an item a later step's gate names again is judged from its first read.
TEST(WordFirstChoice, AskingOnceReadsEachGateItemOnce) {
  WordFirstOwner o;
  // The converter serves every case, so what it remembers must end with each call: the second case
  // changes 85 from 7 to 0 and expects it to be read afresh.
  auto& c = o.Make<CWordFirstChoiceConverter>(AC_Bin, true);
  // Main with 7 reads 85 once, for the stacker and the finisher together. Out with 7 still reads
  // it twice, because the word's own gate does not reuse the read made for the step's gate.
  const struct {
    const char* value;
    LONG finisher;
    int result;
    std::vector<DWORD> reads;
    LONG bin;
  } cases[] = {
      {"Main", 7, 1, {80, 81, 85, 80, 81, 80, 81}, 24},
      {"Main", 0, 1, {80, 81, 85, 80, 81, 80, 81}, 1},
      {"Out", 7, 0, {80, 81, 85, 85}, 9},
      {"Other", 7, 0, {80, 81}, 9},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {85, k.finisher}, {86, 0}}, reads);
    EXPECT_EQ(c.Convert(1001, k.value, &set), k.result) << k.value << " " << k.finisher;
    EXPECT_EQ(reads, k.reads) << k.value << " " << k.finisher;
    EXPECT_EQ(GetAttrInt(&set, 80), k.bin) << k.value << " " << k.finisher;
  }
}

constexpr Arg kStackRows[] = {"Stack", 12, kAnyValue};
constexpr Arg kSideOnlyRows[] = {"Side", 5, kAnyValue};
constexpr Arg kOutRows[] = {"Out", 23, kAnyValue};
// Both gates must hold and are asked in this order, so with 85 at 7 the step fails before 86 is
// read.
constexpr ConvGate kStackerAndSide[] = {{85, kTenOnly}, {86, kOneOnly}};
constexpr ConverterSpec kStepPlain{"AC_Steps", 1001, kBinTargets, kPlainRows};
constexpr ConverterSpec kStepStacker{"AC_Steps", 1001, kBinTargets, kStackRows, kStacker};
constexpr ConverterSpec kStepSide{"AC_Steps", 1001, kBinTargets, kSideOnlyRows, kStackerAndSide};
constexpr ConverterSpec kStepFinisher{"AC_Steps", 1001, kBinTargets, kOutRows, kFinisher};
constexpr ConverterChoice kStepChoices[] = {{&kStepPlain}, {&kStepStacker}, {&kStepSide}, {&kStepFinisher}};
constexpr ChoiceSpec AC_Steps = ConditionsBeforeTheirWords({"AC_Steps", kStepChoices});

// The targets once, then each step asks its conditions, each item read once, before it compares the word; a
// step whose conditions hold but whose rows lack the word passes to the next.
TEST(ConditionFirstChoice, EachStepAsksItsConditionsBeforeItComparesTheWord) {
  WordFirstOwner o;
  auto& c = o.Make<CConditionFirstChoiceConverter>(AC_Steps);
  const std::vector<DWORD> written = {80, 81, 80, 81};
  auto then = [&](std::vector<DWORD> first) {
    first.insert(first.end(), written.begin(), written.end());
    return first;
  };
  // Side with 85 at 10 and 86 at 1: the stacker's condition holds but its rows lack the word, then
  // the side step reuses the 10, reads only 86 and writes 5. Main is answered by the plain step
  // before 85 is read at all.
  const struct {
    const char* value;
    LONG finisher, side;
    bool all;  // else 81 is missing
    int result;
    std::vector<DWORD> reads;
    LONG bin;
  } cases[] = {
      {"Main", 10, 1, true, 1, then({80, 81}), 1},
      {"Stack", 10, 0, true, 1, then({80, 81, 85}), 12},
      {"Side", 10, 1, true, 1, then({80, 81, 85, 86}), 5},
      {"Other", 10, 0, true, 0, {80, 81, 85, 86}, 9},
      {"Side", 7, 1, true, 0, {80, 81, 85}, 9},
      {"Out", 7, 1, true, 1, then({80, 81, 85}), 23},
      {"Main", 10, 1, false, 0, {80}, 9},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    if (k.all)
      modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {85, k.finisher}, {86, k.side}}, reads);
    else
      modeltest::AddNotedInts(set, {{80, 9}, {85, k.finisher}, {86, k.side}}, reads);
    EXPECT_EQ(c.Convert(1001, k.value, &set), k.result) << k.value << " " << k.finisher;
    EXPECT_EQ(reads, k.reads) << k.value << " " << k.finisher;
    EXPECT_EQ(GetAttrInt(&set, 80), k.bin) << k.value << " " << k.finisher;
  }
  // Without a set only the words of steps without conditions are known.
  EXPECT_EQ(c.Convert(1001, "Main", nullptr), 1);
  EXPECT_EQ(c.Convert(1001, "Stack", nullptr), 0);
  EXPECT_EQ(c.Convert(1042, "Main", nullptr), 0);
}

// Numbered checks: the stacker and side choices are one step sharing their read of 85; the finisher's step
// reads it anew.
constexpr unsigned char kStepNumbers[] = {1, 2, 2, 3};
// The numbers match the choices by place: plain is 1, stacker and side are 2, finisher is 3.
constexpr ChoiceSpec AC_NumberedSteps =
    ConditionsBeforeTheirWordsPassingOnByStep({"AC_Steps", kStepChoices}, kStepNumbers);
TEST(ConditionFirstChoice, EachNumberedStepReadsItsConditionsAnew) {
  WordFirstOwner o;
  auto& c = o.Make<CConditionFirstChoiceConverter>(AC_NumberedSteps);
  const std::vector<DWORD> written = {80, 81, 80, 81};
  auto then = [&](std::vector<DWORD> first) {
    first.insert(first.end(), written.begin(), written.end());
    return first;
  };
  // Out with 85 at 7 shows the difference: stacker and side fail on one shared read, then the
  // finisher reads 85 again, where the unnumbered spec reads it once.
  const struct {
    const char* value;
    LONG finisher, side;
    int result;
    std::vector<DWORD> reads;
    LONG bin;
  } cases[] = {
      {"Main", 10, 1, 1, then({80, 81}), 1},
      {"Side", 10, 1, 1, then({80, 81, 85, 86}), 5},
      {"Out", 7, 1, 1, then({80, 81, 85, 85}), 23},
      {"Other", 10, 1, 0, {80, 81, 85, 86, 85}, 9},
      {"Side", 7, 1, 0, {80, 81, 85, 85}, 9},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {85, k.finisher}, {86, k.side}}, reads);
    EXPECT_EQ(c.Convert(1001, k.value, &set), k.result) << k.value << " " << k.finisher;
    EXPECT_EQ(reads, k.reads) << k.value << " " << k.finisher;
    EXPECT_EQ(GetAttrInt(&set, 80), k.bin) << k.value << " " << k.finisher;
  }
}

constexpr Arg kGatedOutRows[] = {"Main", 24, kAnyValue, "Out", 23, kAnyValue};
// Only Out carries this extra gate on 86; Main in the same rows depends on the step's gate alone.
constexpr WordGate kOutWithTray[] = {{"Out", "Out", {86, kOneOnly}}};
constexpr Arg kInnerOutRows[] = {"Out", 30, kAnyValue};
constexpr ConvGate kInnerTray[] = {{87, kOneOnly}};
constexpr ConverterSpec kCheckFinisher{"AC_Checks", 1001, kBinTargets, kGatedOutRows, kFinisher, kOutWithTray};
constexpr ConverterSpec kCheckInner{"AC_Checks", 1001, kBinTargets, kInnerOutRows, kInnerTray};
constexpr ConverterSpec kCheckPlain{"AC_Checks", 1001, kBinTargets, kPlainRows};
// The inner step also knows Out but writes 30 instead of 23, so the number in 80 tells which step
// answered.
constexpr ConverterChoice kCheckChoices[] = {{&kCheckFinisher}, {&kCheckInner}, {&kCheckPlain}};
constexpr ChoiceSpec AC_Checks = ConditionsBeforeTheirWords({"AC_Checks", kCheckChoices});
// Built from the same choices as AC_Checks, so a differing result comes from the passing on alone.
constexpr ChoiceSpec AC_ChecksPassingOn = ConditionsBeforeTheirWordsPassingOn({"AC_Checks", kCheckChoices});

// A word whose own gate fails refuses the value at its step; passing on, the next steps are asked in turn.
TEST(ConditionFirstChoice, AWordWhoseGateFailsPassesToTheNextStepWhenAsked) {
  WordFirstOwner o;
  auto& refusing = o.Make<CConditionFirstChoiceConverter>(AC_Checks);
  auto& passing = o.Make<CConditionFirstChoiceConverter>(AC_ChecksPassingOn);
  const std::vector<DWORD> written = {80, 81, 80, 81};
  auto then = [&](std::vector<DWORD> first) {
    first.insert(first.end(), written.begin(), written.end());
    return first;
  };
  // With 86 at 0 the finisher step holds but Out's gate fails: the refusing converter stops there
  // with 0, the passing one goes on to read 87 and, finding 1, writes 30.
  const struct {
    CAttrConverter* c;
    LONG tray, inner;
    int result;
    std::vector<DWORD> reads;
    LONG bin;
  } cases[] = {
      {&refusing, 1, 1, 1, then({80, 81, 85, 86}), 23},
      {&passing, 1, 1, 1, then({80, 81, 85, 86}), 23},
      {&refusing, 0, 1, 0, {80, 81, 85, 86}, 9},
      {&passing, 0, 1, 1, then({80, 81, 85, 86, 87}), 30},
      {&passing, 0, 0, 0, {80, 81, 85, 86, 87}, 9},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    // 85 stays at 7 so that the finisher's conditions hold in every case, leaving the word's gate
    // and the inner step to decide.
    modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {85, 7}, {86, k.tray}, {87, k.inner}}, reads);
    const char* which = k.c == &passing ? "passing on" : "refusing";
    EXPECT_EQ(k.c->Convert(1001, "Out", &set), k.result) << which << " " << k.tray << " " << k.inner;
    EXPECT_EQ(reads, k.reads) << which << " " << k.tray << " " << k.inner;
    EXPECT_EQ(GetAttrInt(&set, 80), k.bin) << which << " " << k.tray << " " << k.inner;
  }
}

// A missing value text: by default no value, refused before the targets are looked up; with `MissingValueAsEmpty` it
// compares as the empty text, the targets looked up first, in both kinds of step order, with a set and without.
constexpr Arg kResetRows[] = {"", 2, 3};
constexpr ConverterSpec kResetOnTray{"AC_Reset", 1134, kBinTargets, kResetRows, kSideTray};
constexpr ConverterChoice kResetChoices[] = {{&kResetOnTray}};
constexpr ChoiceSpec AC_ResetWordFirst = WordBeforeItsConditions({"AC_Reset", kResetChoices});
constexpr ChoiceSpec AC_ResetConditionFirst = ConditionsBeforeTheirWords({"AC_Reset", kResetChoices});
// Gives a separate spec; AC_ResetWordFirst itself keeps refusing a missing text, as the first case
// shows.
constexpr ChoiceSpec AC_ResetWordFirstOnNoText = MissingValueAsEmpty(AC_ResetWordFirst);
constexpr ChoiceSpec AC_ResetConditionFirstOnNoText = MissingValueAsEmpty(AC_ResetConditionFirst);
TEST(WordFirstChoice, TakesAMissingTextAsEmptyWhenItsSpecSays) {
  const struct {
    const ChoiceSpec* spec;
    bool wordFirst;
    LONG tray;
    int result;
    std::vector<DWORD> reads;
    LONG first;
  } cases[] = {
      {&AC_ResetWordFirst, true, 1, 0, {}, 9},
      {&AC_ResetConditionFirst, false, 1, 0, {}, 9},
      {&AC_ResetWordFirstOnNoText, true, 1, 1, {80, 81, 86, 80, 81, 80, 81}, 2},
      {&AC_ResetWordFirstOnNoText, true, 0, 0, {80, 81, 86}, 9},
      {&AC_ResetConditionFirstOnNoText, false, 1, 1, {80, 81, 86, 80, 81, 80, 81}, 2},
      {&AC_ResetConditionFirstOnNoText, false, 0, 0, {80, 81, 86}, 9},
  };
  for (const auto& k : cases) {
    WordFirstOwner o;
    // The cast gives both arms of the conditional the common base pointer type, which two
    // different converter classes would not have by themselves.
    CAttrConverter* c = k.wordFirst ? static_cast<CAttrConverter*>(&o.Make<CWordFirstChoiceConverter>(*k.spec))
                                    : &o.Make<CConditionFirstChoiceConverter>(*k.spec);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {86, k.tray}}, reads);
    // The four specs share one name, so the suffixes are what tell a failing case apart.
    const std::string shown = std::string(k.spec->name) + (k.spec->missingValueAsEmpty ? " as empty" : "") +
                              (k.wordFirst ? " word first" : " conditions first") + " " + std::to_string(k.tray);
    EXPECT_EQ(c->Convert(1134, nullptr, &set), k.result) << shown;
    EXPECT_EQ(reads, k.reads) << shown;
    EXPECT_EQ(GetAttrInt(&set, 80), k.first) << shown;
    // The row pairs 2 for 80 with 3 for 81, so the second target's expected value follows from the
    // first; otherwise both keep 9.
    EXPECT_EQ(GetAttrInt(&set, 81), k.first == 2 ? 3 : 9) << shown;
    EXPECT_EQ(c->Convert(1134, nullptr, nullptr), 0) << shown;  // the tray is never there without a set
  }
}

}  // namespace
