// A paper-size choice that clears the rotation for mixed sizes once its targets are looked up.
#include <vector>

#include <gtest/gtest.h>

#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/converter_kit.h"

namespace {

class MixedSizeOwner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr LONG kKindZero[] = {0, kListEnd};
constexpr DWORD kSizeTargets[] = {8, 437};
constexpr Arg kSizeRows[] = {"A4", 9, 1};
constexpr Arg kWideRows[] = {"A4", 9, 2};
constexpr ConvGate kNarrow[] = {{806, kKindZero}};
constexpr ConverterSpec kSizeNarrow{"AC_PaperSize", 1041, kSizeTargets, kSizeRows, kNarrow};
constexpr ConverterSpec kSizeWide{"AC_PaperSize", 1041, kSizeTargets, kWideRows};
constexpr ConverterChoice kSizeChoices[] = {{&kSizeNarrow}, {&kSizeWide}};
constexpr ChoiceSpec AC_PaperSizeMixed =
    ClearingRotationForMixedSizes(TargetsBeforeTheChoice({"AC_PaperSize", kSizeChoices}));

// The targets once, then mixed-size printing (the rotation cleared whatever the word, its write checking and
// writing the gathered targets), then the gate; a missing target refuses before mixed sizes are asked.
TEST(MixedSizeChoice, ClearsTheRotationAfterItsTargetsBeforeItsGates) {
  MixedSizeOwner o;
  const struct {
    const char* value;
    bool all;  // else 437 is missing
    LONG mixed;
    int result;
    std::vector<DWORD> reads;
    LONG rotation;
  } cases[] = {
      {"Other", true, 1, 0, {8, 437, 498, 8, 437, 8, 437, 806}, 0},
      {"Other", true, 0, 0, {8, 437, 498, 806}, 5},
      {"A4", true, 1, 1, {8, 437, 498, 8, 437, 8, 437, 806, 8, 437, 8, 437}, 1},
      {"A4", false, 1, 0, {8}, 5},
  };
  for (const auto& k : cases) {
    auto& c = o.Make<CChoiceConverter>(AC_PaperSizeMixed);
    std::vector<DWORD> reads;
    CAttrSet set(true);
    if (k.all)
      modeltest::AddNotedInts(set, {{8, 3}, {437, 5}, {498, k.mixed}, {806, 0}}, reads);
    else
      modeltest::AddNotedInts(set, {{8, 3}, {498, k.mixed}, {806, 0}}, reads);
    EXPECT_EQ(c.Convert(1041, k.value, &set), k.result) << k.value;
    EXPECT_EQ(reads, k.reads) << k.value;
    if (k.all) {
      EXPECT_EQ(GetAttrInt(&set, 437), k.rotation) << k.value;
    }
  }
}

}  // namespace
