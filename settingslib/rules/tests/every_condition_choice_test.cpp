#include <vector>

#include <gtest/gtest.h>

#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/every_condition_choice_kit.h"

namespace {

class EveryConditionOwner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr LONG kOneOnly[] = {1, kListEnd};
constexpr DWORD kSpeedTargets[] = {80, 81};
constexpr Arg kHalfRows[] = {"Normal", 1, 300, "Fast", 2, 300};
constexpr Arg kFullRows[] = {"Normal", 1, 600, "Fast", 2, 600};
constexpr ConvGate kHalf[] = {{85, kOneOnly}};
constexpr WordGate kFastGate[] = {{"Fast", "Fast", {86, kOneOnly}}};
constexpr ConverterSpec kSpeedHalf{"AC_Speed", 1078, kSpeedTargets, kHalfRows, kHalf, kFastGate};
constexpr ConverterSpec kSpeedFull{"AC_Speed", 1078, kSpeedTargets, kFullRows, {}, kFastGate};
constexpr ConverterChoice kSpeedChoices[] = {{&kSpeedHalf}, {&kSpeedFull}};
constexpr ChoiceSpec AC_Speed = EveryConditionBeforeTheWords({"AC_Speed", kSpeedChoices});

// The targets once, then the gates' and the word gates' items once each, whatever the word; the words are judged
// from those reads, and a missing target refuses with nothing else read.
TEST(EveryConditionChoice, ReadsTheTargetsThenEveryConditionOnceBeforeTheWords) {
  EveryConditionOwner o;
  auto& c = o.Make<CEveryConditionChoiceConverter>(AC_Speed);
  const std::vector<DWORD> asked = {80, 81, 85, 86};
  const struct {
    const char* value;
    LONG half, fast;
    bool all;  // else 81 is missing
    int result;
    LONG second;
  } cases[] = {
      {"Other", 1, 1, true, 0, 9},   {"Normal", 1, 0, true, 1, 300}, {"Normal", 0, 0, true, 1, 600},
      {"Fast", 0, 1, true, 1, 600},  {"Fast", 1, 0, true, 0, 9},     {"Normal", 1, 1, false, 0, 9},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    if (k.all)
      modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {85, k.half}, {86, k.fast}}, reads);
    else
      modeltest::AddNotedInts(set, {{80, 9}, {85, k.half}, {86, k.fast}}, reads);
    EXPECT_EQ(c.Convert(1078, k.value, &set), k.result) << k.value;
    const std::vector<DWORD> start(reads.begin(), reads.begin() + std::min(reads.size(), asked.size()));
    EXPECT_EQ(start, k.all ? asked : std::vector<DWORD>{80}) << k.value;
    if (k.all) {
      EXPECT_EQ(GetAttrInt(&set, 81), k.second) << k.value;
    }
  }
  EXPECT_EQ(c.Convert(1078, "Normal", nullptr), 1);
  EXPECT_EQ(c.Convert(1078, "Fast", nullptr), 0);
  EXPECT_EQ(c.Convert(1004, "Normal", nullptr), 0);
}

// The same conditions in a named order: the word gate's item before the gate's, then the words as before.
constexpr DWORD kFastFirst[] = {86, 85};
constexpr ChoiceSpec AC_SpeedInOrder = EveryConditionBeforeTheWordsInOrder({"AC_Speed", kSpeedChoices}, kFastFirst);

TEST(EveryConditionChoice, ReadsTheConditionsInTheOrderGiven) {
  EveryConditionOwner o;
  auto& c = o.Make<CEveryConditionChoiceConverter>(AC_SpeedInOrder);
  for (const char* value : {"Other", "Normal", "Fast"}) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {85, 1}, {86, 1}}, reads);
    EXPECT_EQ(c.Convert(1078, value, &set), value[0] == 'O' ? 0 : 1) << value;
    const std::vector<DWORD> start(reads.begin(), reads.begin() + std::min<size_t>(reads.size(), 4));
    EXPECT_EQ(start, (std::vector<DWORD>{80, 81, 86, 85})) << value;
    if (value[0] != 'O') {
      EXPECT_EQ(GetAttrInt(&set, 81), 300) << value;
    }
  }
  // A missing target refuses with nothing else read.
  std::vector<DWORD> reads;
  CAttrSet lacking(true);
  modeltest::AddNotedInts(lacking, {{80, 9}, {85, 1}, {86, 1}}, reads);
  EXPECT_EQ(c.Convert(1078, "Normal", &lacking), 0);
  EXPECT_EQ(reads, std::vector<DWORD>{80});
}

// Asking each condition on its own: the targets once, then each word gate's item once per word gate, in order,
// before any word (three tray words over one option item read it three times); the words judged as before.
constexpr LONG kFrom2[] = {2, 3, 4, kListEnd};
constexpr LONG kFrom3[] = {3, 4, kListEnd};
constexpr LONG kOnly4[] = {4, kListEnd};
constexpr DWORD kTrayTargets[] = {90};
constexpr Arg kTrayRows[] = {"Tray1", 1, "Tray2", 3, "Tray3", 2, "Tray4", 257};
constexpr WordGate kTrayGates[] = {
    {"Tray2", "Tray2", {95, kFrom2}}, {"Tray3", "Tray3", {95, kFrom3}}, {"Tray4", "Tray4", {95, kOnly4}}};
constexpr ConverterSpec kTrayTable{"AC_Tray", 1000, kTrayTargets, kTrayRows, {}, kTrayGates};
constexpr ConverterChoice kTrayChoices[] = {{&kTrayTable}};
constexpr ChoiceSpec AC_Tray = EachConditionAskedBeforeTheWords({"AC_Tray", kTrayChoices});

TEST(EveryConditionChoice, AsksEachConditionOnItsOwnBeforeTheWords) {
  EveryConditionOwner o;
  auto& c = o.Make<CEveryConditionChoiceConverter>(AC_Tray);
  const struct {
    const char* value;
    LONG module;
    int result;
    LONG tray;
  } cases[] = {
      {"Tray1", 1, 1, 1}, {"Tray3", 3, 1, 2}, {"Tray3", 2, 0, 9}, {"tray4", 4, 1, 257}, {"Other", 4, 0, 9},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{90, 9}, {95, k.module}}, reads);
    EXPECT_EQ(c.Convert(1000, k.value, &set), k.result) << k.value;
    const std::vector<DWORD> start(reads.begin(), reads.begin() + std::min<size_t>(reads.size(), 4));
    EXPECT_EQ(start, (std::vector<DWORD>{90, 95, 95, 95})) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 90), k.tray) << k.value;
  }
  // A missing target refuses with nothing else read; without a set no gated word holds.
  std::vector<DWORD> reads;
  CAttrSet lacking(true);
  modeltest::AddNotedInts(lacking, {{95, 4}}, reads);
  EXPECT_EQ(c.Convert(1000, "Tray1", &lacking), 0);
  EXPECT_TRUE(reads.empty());
  EXPECT_EQ(c.Convert(1000, "Tray1", nullptr), 1);
  EXPECT_EQ(c.Convert(1000, "Tray2", nullptr), 0);
}

// Asking each test once: a test two choices share (the finisher) reads its item once, an item two tests name with
// other values (the staple, 11 and 0) twice, in order; then the word gate's item. The words are judged as before.
constexpr LONG kElevenOnly[] = {11, kListEnd};
constexpr LONG kZeroOnly[] = {0, kListEnd};
constexpr DWORD kOutTargets[] = {70, 71};
constexpr Arg kBookletOut[] = {"Plain", 0, 21, "Up", 2, 15};
constexpr Arg kMainOut[] = {"Plain", 0, 23, "Up", 2, 15};
constexpr Arg kAnyOut[] = {"Plain", 0, 1, "Up", 2, 15};
constexpr ConvGate kStitchedOut[] = {{85, kOneOnly}, {87, kElevenOnly}};
constexpr ConvGate kUnstapledOut[] = {{85, kOneOnly}, {87, kZeroOnly}};
constexpr WordGate kUpGate[] = {{"Up", "Up", {86, kOneOnly}}};
constexpr ConverterSpec kOutStitched{"AC_Out", 1168, kOutTargets, kBookletOut, kStitchedOut, kUpGate};
constexpr ConverterSpec kOutUnstapled{"AC_Out", 1168, kOutTargets, kMainOut, kUnstapledOut, kUpGate};
constexpr ConverterSpec kOutAny{"AC_Out", 1168, kOutTargets, kAnyOut, {}, kUpGate};
constexpr ConverterChoice kOutChoices[] = {{&kOutStitched}, {&kOutUnstapled}, {&kOutAny}};
constexpr ChoiceSpec AC_Out = EachTestOnceBeforeTheWords({"AC_Out", kOutChoices});

TEST(EveryConditionChoice, AsksEachTestOnceBeforeTheWords) {
  EveryConditionOwner o;
  auto& c = o.Make<CEveryConditionChoiceConverter>(AC_Out);
  const struct {
    const char* value;
    LONG finisher, staple, up;
    int result;
    LONG out;
  } cases[] = {
      {"Plain", 1, 11, 0, 1, 21}, {"Plain", 1, 0, 0, 1, 23}, {"Plain", 1, 2, 0, 1, 1}, {"Plain", 0, 11, 0, 1, 1},
      {"Up", 1, 11, 1, 1, 15},    {"Up", 0, 0, 0, 0, 9},     {"Other", 1, 11, 1, 0, 9},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{70, 9}, {71, 9}, {85, k.finisher}, {87, k.staple}, {86, k.up}}, reads);
    EXPECT_EQ(c.Convert(1168, k.value, &set), k.result) << k.value << " " << k.staple;
    const std::vector<DWORD> start(reads.begin(), reads.begin() + std::min<size_t>(reads.size(), 6));
    EXPECT_EQ(start, (std::vector<DWORD>{70, 71, 85, 87, 87, 86})) << k.value << " " << k.staple;
    EXPECT_EQ(GetAttrInt(&set, 71), k.out) << k.value << " " << k.staple;
  }
  // A missing target refuses with nothing else read.
  std::vector<DWORD> reads;
  CAttrSet lacking(true);
  modeltest::AddNotedInts(lacking, {{70, 9}, {85, 1}, {87, 11}}, reads);
  EXPECT_EQ(c.Convert(1168, "Plain", &lacking), 0);
  EXPECT_EQ(reads, std::vector<DWORD>{70});
}

// Each test once in a given order: an item listed twice is read twice up front for its two tests; listed once,
// its second test reads it again after the order. The words are judged from those reads.
constexpr DWORD kStapleTwiceFirst[] = {87, 87, 85};
constexpr DWORD kStapleOnceFirst[] = {87, 85};
constexpr ChoiceSpec AC_OutTwice = EachTestOnceBeforeTheWordsInOrder({"AC_Out", kOutChoices}, kStapleTwiceFirst);
constexpr ChoiceSpec AC_OutOnce = EachTestOnceBeforeTheWordsInOrder({"AC_Out", kOutChoices}, kStapleOnceFirst);

TEST(EveryConditionChoice, AsksEachTestOnceInTheOrderGiven) {
  const struct {
    const ChoiceSpec& spec;
    const char* value;
    LONG finisher, staple;
    int result;
    LONG out;
    std::vector<DWORD> reads;
  } cases[] = {
      {AC_OutTwice, "Plain", 1, 11, 1, 21, {70, 71, 87, 87, 85, 86, 70, 71, 70, 71}},
      {AC_OutTwice, "Plain", 1, 0, 1, 23, {70, 71, 87, 87, 85, 86, 70, 71, 70, 71}},
      {AC_OutTwice, "Plain", 0, 0, 1, 1, {70, 71, 87, 87, 85, 86, 70, 71, 70, 71}},
      {AC_OutTwice, "Other", 1, 11, 0, 9, {70, 71, 87, 87, 85, 86}},
      {AC_OutOnce, "Plain", 1, 0, 1, 23, {70, 71, 87, 85, 87, 86, 70, 71, 70, 71}},
      {AC_OutOnce, "Other", 1, 0, 0, 9, {70, 71, 87, 85, 87, 86}},
  };
  for (const auto& k : cases) {
    EveryConditionOwner o;
    auto& c = o.Make<CEveryConditionChoiceConverter>(k.spec);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{70, 9}, {71, 9}, {85, k.finisher}, {87, k.staple}, {86, 0}}, reads);
    EXPECT_EQ(c.Convert(1168, k.value, &set), k.result) << k.value << " " << k.staple;
    EXPECT_EQ(reads, k.reads) << k.value << " " << k.staple;
    EXPECT_EQ(GetAttrInt(&set, 71), k.out) << k.value << " " << k.staple;
  }
}

// Each test once with a test and its negation as one test: the choices by 88 = 2 and by 88 not 2 read 88 once,
// while the two tests of 85 with other values (not 0, neither 0 nor 10) read it twice. The words are judged
// from those reads.
constexpr LONG kTwoOnly[] = {2, kListEnd};
constexpr LONG kZeroTen[] = {0, 10, kListEnd};
constexpr ConvGate kTurnedSheet[] = {{88, kTwoOnly}};
constexpr ConvGate kUprightSheet[] = {{88, kTwoOnly, true}};
constexpr Arg kTurnedStaples[] = {"Corner", 0, 5, "Double", 0, 6};
constexpr Arg kUprightStaples[] = {"Corner", 0, 7, "Double", 0, 8};
constexpr WordGate kStapleFinisher[] = {{"Corner", "Corner", {85, kZeroOnly, true}},
                                        {"Double", "Double", {85, kZeroTen, true}}};
constexpr ConverterSpec kStapleTurned{"AC_Staple", 1006, kOutTargets, kTurnedStaples, kTurnedSheet, kStapleFinisher};
constexpr ConverterSpec kStapleUpright{"AC_Staple", 1006, kOutTargets, kUprightStaples, kUprightSheet,
                                       kStapleFinisher};
constexpr ConverterChoice kStapleChoices[] = {{&kStapleTurned}, {&kStapleUpright}};
constexpr ChoiceSpec AC_StapleEachTest = EachTestOnceBeforeTheWordsNegationAlike({"AC_Staple", kStapleChoices});

TEST(EveryConditionChoice, AsksATestAndItsNegationOnce) {
  const struct {
    const char* value;
    LONG sheet, finisher;
    int result;
    LONG out;
  } cases[] = {
      {"Corner", 2, 3, 1, 5},  {"Corner", 1, 3, 1, 7},  {"Double", 2, 3, 1, 6}, {"Double", 1, 10, 0, 9},
      {"Corner", 1, 10, 1, 7}, {"Corner", 2, 0, 0, 9}, {"Other", 2, 3, 0, 9},
  };
  for (const auto& k : cases) {
    EveryConditionOwner o;
    auto& c = o.Make<CEveryConditionChoiceConverter>(AC_StapleEachTest);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{70, 9}, {71, 9}, {88, k.sheet}, {85, k.finisher}}, reads);
    EXPECT_EQ(c.Convert(1006, k.value, &set), k.result) << k.value << " " << k.sheet << " " << k.finisher;
    const std::vector<DWORD> start(reads.begin(), reads.begin() + std::min<size_t>(reads.size(), 5));
    EXPECT_EQ(start, (std::vector<DWORD>{70, 71, 88, 85, 85})) << k.value << " " << k.sheet << " " << k.finisher;
    EXPECT_EQ(GetAttrInt(&set, 71), k.out) << k.value << " " << k.sheet << " " << k.finisher;
  }
}

// A paper size clearing the rotation for mixed sizes: the targets, then mixed-size printing (498), the rotation
// (the last target) cleared to 0 when it is on whatever the word, then the conditions once before the words.
constexpr DWORD kSizeTargets[] = {8, 437};
constexpr Arg kSizeRows[] = {"A4", 9, rule_values::X, "B4", 12, rule_values::X};
constexpr WordGate kB4Gate[] = {{"B4", "B4", {804, kOneOnly}}};
constexpr ConverterSpec kSizeTable{"AC_PaperSize", 1041, kSizeTargets, kSizeRows, kHalf, kB4Gate};
constexpr ConverterChoice kSizeChoices[] = {{&kSizeTable}};
constexpr ChoiceSpec AC_PaperSize =
    ClearingRotationForMixedSizes(EveryConditionBeforeTheWords({"AC_PaperSize", kSizeChoices}));

TEST(EveryConditionChoice, ClearsTheRotationForMixedSizesBeforeTheConditions) {
  EveryConditionOwner o;
  auto& c = o.Make<CEveryConditionChoiceConverter>(AC_PaperSize);
  const struct {
    const char* value;
    LONG mixed, b4;
    int result;
    LONG size, rotation;
  } cases[] = {
      {"Other", 1, 1, 0, 5, 0}, {"B4", 1, 0, 0, 5, 0}, {"B4", 1, 1, 1, 12, 0},
      {"A4", 0, 0, 1, 9, 7},    {"Other", 0, 1, 0, 5, 7},
  };
  for (const auto& k : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{8, 5}, {437, 7}, {498, k.mixed}, {85, 1}, {804, k.b4}}, reads);
    EXPECT_EQ(c.Convert(1041, k.value, &set), k.result) << k.value;
    // Clearing writes through the targets looked up (each write reads them twice).
    const std::vector<DWORD> want = k.mixed ? std::vector<DWORD>{8, 437, 498, 8, 437, 8, 437, 85, 804}
                                            : std::vector<DWORD>{8, 437, 498, 85, 804};
    const std::vector<DWORD> start(reads.begin(), reads.begin() + std::min(reads.size(), want.size()));
    EXPECT_EQ(start, want) << k.value << " " << testing::PrintToString(reads);
    EXPECT_EQ(GetAttrInt(&set, 8), k.size) << k.value;
    EXPECT_EQ(GetAttrInt(&set, 437), k.rotation) << k.value;
  }
}

// Taking a missing value text as the empty one: no text reads the targets and every condition as "" does, and
// a word "" accepts it; without the option no text is refused.
constexpr Arg kBlankRows[] = {"", 3, 300, "Normal", 1, 300, "Fast", 2, 300};
constexpr ConverterSpec kSpeedBlank{"AC_Speed", 1078, kSpeedTargets, kBlankRows, kHalf, kFastGate};
constexpr ConverterChoice kBlankChoices[] = {{&kSpeedBlank}, {&kSpeedFull}};
constexpr ChoiceSpec AC_SpeedBlank = EveryConditionBeforeTheWords({"AC_Speed", kBlankChoices});
constexpr ChoiceSpec AC_SpeedBlankAsEmpty = MissingValueAsEmpty(AC_SpeedBlank);

TEST(EveryConditionChoice, TakesAMissingTextAsEmptyWhenAsked) {
  const struct {
    bool asEmpty;
    const char* value;
    LONG half;
    int result;
    std::vector<DWORD> reads;  // none given: not checked
    LONG first;
  } cases[] = {
      {true, nullptr, 1, 1, {80, 81, 85, 86, 80, 81, 80, 81}, 3},
      {true, "", 1, 1, {80, 81, 85, 86, 80, 81, 80, 81}, 3},
      {true, nullptr, 0, 0, {80, 81, 85, 86}, 9},
      {false, nullptr, 1, 0, {}, 9},
      {false, "", 1, 1, {80, 81, 85, 86, 80, 81, 80, 81}, 3},
  };
  for (const auto& k : cases) {
    EveryConditionOwner o;
    auto& c = o.Make<CEveryConditionChoiceConverter>(k.asEmpty ? AC_SpeedBlankAsEmpty : AC_SpeedBlank);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {85, k.half}, {86, 1}}, reads);
    const char* shown = k.value ? k.value : "(none)";
    EXPECT_EQ(c.Convert(1078, k.value, &set), k.result) << k.asEmpty << " " << shown;
    if (!k.reads.empty()) {
      EXPECT_EQ(reads, k.reads) << k.asEmpty << " " << shown;
    }
    EXPECT_EQ(GetAttrInt(&set, 80), k.first) << k.asEmpty << " " << shown;
  }
}

// Without that option no text is refused before anything is read: neither the targets nor a gate nor a word
// gate, whichever choice's gates would hold.
TEST(EveryConditionChoice, RefusesAMissingTextBeforeAnyRead) {
  for (const ChoiceSpec* spec : {&AC_Speed, &AC_SpeedInOrder, &AC_SpeedBlank}) {
    for (LONG half : {0, 1}) {
      EveryConditionOwner o;
      auto& c = o.Make<CEveryConditionChoiceConverter>(*spec);
      std::vector<DWORD> reads;
      CAttrSet set(true);
      modeltest::AddNotedInts(set, {{80, 9}, {81, 9}, {85, half}, {86, 1}}, reads);
      EXPECT_EQ(c.Convert(1078, nullptr, &set), 0) << half;
      EXPECT_EQ(reads, std::vector<DWORD>{}) << half;
      EXPECT_EQ(GetAttrInt(&set, 80), 9) << half;
      EXPECT_EQ(c.Convert(1078, nullptr, nullptr), 0) << half;
    }
  }
}

}  // namespace
