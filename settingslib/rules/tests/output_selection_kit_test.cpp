/*
 * Checks how an output selection converter answers "NotSpecified" by computing a bin in steps, and
 * how other words go to the word tables or to an overridden hook. The first tests call Convert on
 * small subclasses that count their calls, and look at targets 330 and 331 afterwards. The later
 * ones call FinisherKindStepsBin directly on sets of items that note each read. There the expected
 * reads matter as much as the bin, since they show which steps were reached and where the run
 * stopped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "settingslib/rules/output_selection_kit.h"

namespace {

// Supplies the overrides needed to instantiate an owner. Its Make builds the converter under test
// and returns a reference, so the owner has to stay alive while that reference is used.
class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr DWORD kTargets[] = {330, 331};
// Each word is followed by one value per target, in the order of kTargets: "Tray2" puts 0 in 330
// and 2 in 331.
constexpr Arg kBinWords[] = {"Tray1", 0, 1, "Tray2", 0, 2};
constexpr ConverterSpec kBins{"AC_OutputSelection", 1168, kTargets, kBinWords};
constexpr ConverterChoice kChoices[] = {{&kBins}};
constexpr ChoiceSpec kChoice{"AC_OutputSelection", kChoices};

// Its steps: bin 24 when the finisher (807) is 7, else 12; it counts its calls.
class Steps : public CStepwiseOutputSelection {
 public:
  explicit Steps(CMemberLists& owner) : CStepwiseOutputSelection(owner, kChoice, kTargets) {}
  int calls = 0;

 protected:
  // Also reached with a null set, as the last call of the first test shows, so a step cannot count
  // on having one.
  LONG Bin(CAttrSet* set) override {
    ++calls;
    return GetAttrInt(set, 807) == 7 ? 24 : 12;
  }
};

void Put(CAttrSet& s, DWORD id, LONG v) { s.Add(id, std::make_unique<CAttrIntValue>(v)); }

TEST(StepwiseOutputSelection, NotSpecifiedTakesTheStepsBinOnceItsTargetsAreThere) {
  // "NotSpecified" writes 0 to the first target and the step's bin to the second: finisher 7 gives
  // 0 and 24. Both targets start at 9, so a 9 afterwards means no write. With a target missing the
  // steps are not even asked, hence 0 calls.
  const struct {
    const char* what;
    LONG keyword;
    const char* word;
    bool bothTargets;
    LONG finisher;
    int answer, calls;
    LONG first, second;  // the targets after it
  } cases[] = {
      {"steps, finisher 7", 1168, "NotSpecified", true, 7, 1, 1, 0, 24},
      {"steps, case of the word", 1168, "notspecified", true, 3, 1, 1, 0, 12},
      {"a missing target", 1168, "NotSpecified", false, 7, 0, 0, 9, 9},
      {"another word: the tables", 1168, "Tray2", true, 7, 1, 0, 0, 2},
      {"a word of no table", 1168, "Tray9", true, 7, 0, 0, 9, 9},
      {"another keyword", 1169, "NotSpecified", true, 7, 0, 0, 9, 9},
  };
  for (const auto& c : cases) {
    // A new owner and converter for each case, so that the call count starts from 0.
    Owner o;
    Steps& steps = o.Make<Steps>();
    CAttrSet set(true);
    Put(set, 330, 9);
    if (c.bothTargets) Put(set, 331, 9);
    Put(set, 807, c.finisher);
    EXPECT_EQ(steps.Convert(c.keyword, c.word, &set), c.answer) << c.what;
    EXPECT_EQ(steps.calls, c.calls) << c.what;
    EXPECT_EQ(GetAttrInt(&set, 330), c.first) << c.what;
    // In the case with a missing target, 331 is not in the set and there is nothing to compare.
    if (c.bothTargets) {
      EXPECT_EQ(GetAttrInt(&set, 331), c.second) << c.what;
    }
  }
  Owner o;
  Steps& steps = o.Make<Steps>();
  // Without a set there are no targets to miss: the steps are asked once and the answer is 1.
  EXPECT_EQ(steps.Convert(1168, "NotSpecified", nullptr), 1);
  EXPECT_EQ(steps.calls, 1);
}

// Its other words through its own hook, which answers 5 and counts its calls; "NotSpecified" still takes the steps.
class StepsWithOtherWords : public Steps {
 public:
  using Steps::Steps;
  int others = 0;

 protected:
  // The 5 is a value the tables do not answer in these tests, so seeing it come back from Convert
  // shows that the hook's answer is passed on unchanged.
  int ConvertOther(LONG, const char*, CAttrSet*) override {
    ++others;
    return 5;
  }
};

TEST(StepwiseOutputSelection, OtherWordsGoThroughTheHook) {
  Owner o;
  StepsWithOtherWords& steps = o.Make<StepsWithOtherWords>();
  CAttrSet set(true);
  Put(set, 330, 9);
  Put(set, 331, 9);
  Put(set, 807, 7);
  // Three ways to the hook: another word, another keyword with the right word, and a null text.
  // None of them asks the steps for a bin.
  EXPECT_EQ(steps.Convert(1168, "Tray2", &set), 5);
  EXPECT_EQ(steps.Convert(1169, "NotSpecified", &set), 5);
  EXPECT_EQ(steps.Convert(1168, nullptr, &set), 5);
  EXPECT_EQ(steps.others, 3);
  EXPECT_EQ(steps.calls, 0);
  EXPECT_EQ(GetAttrInt(&set, 331), 9);  // the hook wrote nothing
  EXPECT_EQ(steps.Convert(1168, "NotSpecified", &set), 1);
  EXPECT_EQ(steps.others, 3);
  EXPECT_EQ(steps.calls, 1);
  EXPECT_EQ(GetAttrInt(&set, 331), 24);
}

// An integer that notes its id each time it is read.
class BinStepInt : public CAttrIntValue {
 public:
  BinStepInt(DWORD id, LONG v, std::vector<DWORD>& reads) : CAttrIntValue(v), id_(id), reads_(&reads) {}
  // Reading an integer item asks for its type first, so noting the id here catches each look at
  // it. The method is const, so the list is kept outside and reached through a pointer; the vector
  // has to outlive the set.
  DWORD GetType() const override {
    reads_->push_back(id_);
    return CAttrIntValue::GetType();
  }

 private:
  DWORD id_;
  std::vector<DWORD>* reads_;
};

// "NotSpecified" looks its two targets up once: the steps' reads, then the write to the targets found, without a
// second lookup (the write reads each target twice, as every assignment does).
TEST(StepwiseOutputSelection, NotSpecifiedWritesTheTargetsItLookedUp) {
  Owner o;
  Steps& steps = o.Make<Steps>();
  std::vector<DWORD> reads;
  CAttrSet set(true);
  set.Add(330, std::make_unique<BinStepInt>(330, 9, reads));
  set.Add(331, std::make_unique<BinStepInt>(331, 9, reads));
  set.Add(807, std::make_unique<BinStepInt>(807, 7, reads));
  EXPECT_EQ(steps.Convert(1168, "NotSpecified", &set), 1);
  // Has to come before the GetAttrInt below, which would add another 331 to the list.
  EXPECT_EQ(reads, (std::vector<DWORD>{330, 331, 807, 330, 331, 330, 331}));
  EXPECT_EQ(GetAttrInt(&set, 331), 24);
}

// The finisher-kind steps: each step's bin, its settings read in the step's order and only once it is reached.
TEST(StepwiseOutputSelection, FinisherKindStepsAskEachSettingWhereTheirStepReachesIt) {
  // Each step asks the kind (807) anew: 10 ends at the first read, 7 at the second, 3 at the
  // third, and another kind goes on to 798. For kind 3 with 794 at 0, 320 at 0 and 341 at 1, the
  // staple and punch test fails, 320 is read again and gives 23. With 320 at 2 the test stops
  // before 341, and the second read gives 12.
  const struct {
    std::vector<std::pair<DWORD, LONG>> items;
    LONG bin;
    std::vector<DWORD> reads;
  } cases[] = {
      {{{807, 10}, {320, 0}}, 12, {807}},
      {{{807, 7}, {320, 0}, {341, 0}, {4097, 0}}, 24, {807, 807, 320, 341, 4097}},
      {{{807, 7}, {320, 0}, {341, 1}, {4097, 0}}, 12, {807, 807, 320, 341}},
      {{{807, 3}, {794, 1}, {4112, 2}, {320, 0}}, 21, {807, 807, 807, 794, 4112}},
      {{{807, 3}, {794, 1}, {4112, 0}, {320, 0}, {341, 0}}, 24, {807, 807, 807, 794, 4112, 320, 341}},
      {{{807, 3}, {794, 0}, {320, 0}, {341, 1}}, 23, {807, 807, 807, 794, 320, 341, 320}},
      {{{807, 3}, {794, 0}, {320, 2}, {341, 1}}, 12, {807, 807, 807, 794, 320, 320}},
      {{{807, 2}, {798, 1}, {320, 0}}, 26, {807, 807, 807, 798}},
      {{{807, 2}, {798, 0}}, 1, {807, 807, 807, 798}},
  };
  for (const auto& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (auto [id, v] : c.items) set.Add(id, std::make_unique<BinStepInt>(id, v, reads));
    // The message prints the first item's value, so each row begins with 807 to name its kind.
    EXPECT_EQ(FinisherKindStepsBin(&set), c.bin) << c.items.front().second << " " << c.bin;
    EXPECT_EQ(reads, c.reads) << c.items.front().second << " " << c.bin;
  }
}

// With the last step asking the kind again: another kind reads it once more before the centre tray.
TEST(StepwiseOutputSelection, FinisherKindStepsAskTheKindAgainAtTheLastStep) {
  FinisherKindStepItems items;
  // Kind 2 with 798 at 1 still gives bin 26, as it does without the flag; only the number of reads
  // of 807 grows from three to four. Kinds 10 and 3 return earlier and are not affected.
  items.lastStepAsksTheKind = true;
  const struct {
    std::vector<std::pair<DWORD, LONG>> items;
    LONG bin;
    std::vector<DWORD> reads;
  } cases[] = {
      {{{807, 2}, {798, 1}}, 26, {807, 807, 807, 807, 798}},
      {{{807, 0}, {798, 0}}, 1, {807, 807, 807, 807, 798}},
      {{{807, 10}, {798, 1}}, 12, {807}},
      {{{807, 3}, {794, 1}, {4112, 2}}, 21, {807, 807, 807, 794, 4112}},
  };
  for (const auto& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (auto [id, v] : c.items) set.Add(id, std::make_unique<BinStepInt>(id, v, reads));
    EXPECT_EQ(FinisherKindStepsBin(&set, items), c.bin) << c.items.front().second << " " << c.bin;
    EXPECT_EQ(reads, c.reads) << c.items.front().second << " " << c.bin;
  }
}

// The same steps over other staple and punch items and without the kind-3 step: kind 3 is asked as another kind.
TEST(StepwiseOutputSelection, FinisherKindStepsTakeTheirItems) {
  // 326 and 344 take the places of 320 and 341. The second row sets 320 and 341 to 1, which would
  // block bin 24 if they were still asked. With the kind-3 step off, 807 at 3 is read twice and
  // the run goes straight to 798, past 794 and 4112.
  const FinisherKindStepItems items{326, 344, 4097, false};
  const struct {
    std::vector<std::pair<DWORD, LONG>> items;
    LONG bin;
    std::vector<DWORD> reads;
  } cases[] = {
      {{{807, 10}, {326, 0}}, 12, {807}},
      {{{807, 7}, {320, 1}, {341, 1}, {326, 0}, {344, 0}, {4097, 0}}, 24, {807, 807, 326, 344, 4097}},
      {{{807, 7}, {326, 0}, {344, 1}, {4097, 0}}, 12, {807, 807, 326, 344}},
      {{{807, 3}, {794, 1}, {4112, 2}, {798, 1}}, 26, {807, 807, 798}},
      {{{807, 3}, {794, 1}, {4112, 2}, {798, 0}}, 1, {807, 807, 798}},
  };
  for (const auto& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (auto [id, v] : c.items) set.Add(id, std::make_unique<BinStepInt>(id, v, reads));
    EXPECT_EQ(FinisherKindStepsBin(&set, items), c.bin) << c.items.front().second << " " << c.bin;
    EXPECT_EQ(reads, c.reads) << c.items.front().second << " " << c.bin;
  }
}

}  // namespace
