#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/testing/fixture.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/rtn/rtn_classify.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/tests/rtn_fixture.h"

// Change bit n is bit n mod 8 of byte n div 8 of the bitmap that follows the generation mark.
TEST(RtnSettings, ChangeBitsLieInTheBitmapByNumber) {
  struct Case {
    ChangeBit bit;
    int number;
  } cases[] = {{rtnbits::kPaperSource, 6}, {rtnbits::kCollate, 72}, {rtnbits::kStaple, 138},
               {rtnbits::kZoom, 223},      {rtnbits::kAdjustColorBalance, 238}, {rtnbits::kFaxSendList, 265}};
  for (const Case& c : cases) {
    std::vector<BYTE> block(kLegacySettingsSize, 0);
    LegacySettings& s = *AsLegacySettings(block.data());
    SetChange(s, c.bit);
    EXPECT_EQ(block[4 + c.number / 8], 1u << (c.number % 8)) << c.number;
    EXPECT_TRUE(HasChange(s, c.bit));
    ClearChange(s, c.bit);
    EXPECT_EQ(std::count(block.begin(), block.end(), 0), static_cast<long>(block.size())) << c.number;
  }
  std::vector<BYTE> block(kLegacySettingsSize, 0);
  LegacySettings& s = *AsLegacySettings(block.data());
  MarkRtnGeneration(s, 1);
  EXPECT_EQ(s.origin, 1u);
  MarkRtnGeneration(s, 3);
  EXPECT_EQ(s.origin, 3u);
}

// The clearing forgets what a settings string stored, keeps the kept codes, and leaves them without bits.
TEST(RtnSettings, ClearingKeepsTheInsertPositionsAndTheLateCodes) {
  std::vector<BYTE> block(kLegacySettingsSize, 0);
  LegacySettings& s = *AsLegacySettings(block.data());
  s.paperSource = 2;
  s.insertPositionCount = 1;
  s.insertPositions[0] = 5;
  s.colorToBlack2 = 3;
  s.paperTypeForAps = 4;
  std::strcpy(s.sintenBoxPassword, "1234");
  s.adjustColorBalance = 1;
  SetChange(s, rtnbits::kPaperSource);
  SetChange(s, rtnbits::kPaperTypeForAps);
  MarkRtnGeneration(s, 1);
  ClearLegacySettings(block.data());
  EXPECT_EQ(s.origin, 0u);
  EXPECT_EQ(s.paperSource, 0);
  EXPECT_EQ(s.insertPositionCount, 0);
  EXPECT_EQ(s.insertPositions[0], 5);
  EXPECT_EQ(s.colorToBlack2, 3);
  EXPECT_EQ(s.paperTypeForAps, 4);
  EXPECT_EQ(s.sintenBoxPassword[0], 0);
  EXPECT_EQ(s.adjustColorBalance, 0);
  EXPECT_FALSE(HasChange(s, rtnbits::kPaperTypeForAps));
}

TEST(RtnSettings, LayoutTestsOfTheGenerationGiven) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Nt4());
  struct Case {
    int code;
    int not1, above2, not1or2;
  } cases[] = {{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 1, 1, 1}, {400, 1, 1, 1}};
  for (const Case& c : cases) {
    rtntest::UseLayout(1, c.code);
    rtntest::UseLayout(3, c.code == 1 ? 3 : 1);  // the other generation's map differs
    EXPECT_EQ(IsRtnLayoutNot1ForGenerationRtn(1), c.not1) << c.code;
    EXPECT_EQ(IsRtnLayoutAbove2ForGenerationRtn(1), c.above2) << c.code;
    EXPECT_EQ(IsRtnLayoutNot1Or2ForGenerationRtn(1), c.not1or2) << c.code;
    rtntest::UseLayout(3, c.code);
    EXPECT_EQ(IsRtnLayoutNot1ForGenerationRtn(3), c.not1) << c.code;
    EXPECT_EQ(IsRtnLayoutAbove2ForGenerationRtn(3), c.above2) << c.code;
    EXPECT_EQ(IsRtnLayoutNot1Or2ForGenerationRtn(3), c.not1or2) << c.code;
    EXPECT_EQ(IsRtnLayoutNot1ForGenerationRtn(2), 0);
    EXPECT_EQ(IsRtnLayoutAbove2ForGenerationRtn(0), 0);
  }
}
