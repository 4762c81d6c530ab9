#include <gtest/gtest.h>

#include <memory>

#include "settingslib/rules/output_size_kit.h"

namespace {

// The output size unless it says "SameAsPaperSize"; then the paper size, -1 where that is not an integer.
TEST(OutputSizeKit, OutputSizeOrThePaperSize) {
  CAttrSet set(true);
  set.Add(8, std::make_unique<CAttrIntValue>(9));
  EXPECT_EQ(EffectiveOutputSize(set), -1);
  set.Add(262, std::make_unique<CAttrIntValue>(43));
  EXPECT_EQ(EffectiveOutputSize(&set), 43);
  CAttrSet same(true);
  same.Add(8, std::make_unique<CAttrIntValue>(9));
  same.Add(262, std::make_unique<CAttrIntValue>(words::kSameAsPaperSize));
  EXPECT_EQ(EffectiveOutputSize(same), 9);
  CAttrSet textPaper(true);
  textPaper.Add(8, std::make_unique<CAttrStringValue>("9"));
  textPaper.Add(262, std::make_unique<CAttrIntValue>(words::kSameAsPaperSize));
  EXPECT_EQ(EffectiveOutputSize(textPaper), -1);
  EXPECT_EQ(EffectiveOutputSize(nullptr), -1);
}

}  // namespace
