#include <gtest/gtest.h>

#include <string>

#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/tests/zgb_machine.h"
#include "settingslib/legacy/zgb/zgb_bits.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/legacy/zgb/zgb_pickers.h"

namespace {

// The bracketed values: word (any case), number range, "[" and "]" needed, text after "]" ignored.
TEST(ZgbPickers, Parsers) {
  struct Case {
    const char* text;
    int result, side, mm, inch;
  };
  const Case places[] = {
      {"face[254]", 1, 1, 254, 100},      {"facetrans[100]", 1, 2, 254, 100}, {"Face[10]xyz", 1, 1, 10, 4},
      {"revercetrans[197]", 1, 4, 500, 197}, {"reverce[500]", 1, 3, 500, 197}, {"face[501]", 0, 0, 0, 0},
      {"revercetrans[198]", 0, 0, 0, 0},  {"face[-1]", 0, 0, 0, 0},           {"face10]", 0, 0, 0, 0},
      {"face[10", 0, 0, 0, 0},            {"back[10]", 0, 0, 0, 0},
      // Past 32 bits the number holds at the end of the range, where the range check refuses it.
      {"face[4294967396]", 0, 0, 0, 0},   {"facetrans[4294967297]", 0, 0, 0, 0}, {"face[-4294967196]", 0, 0, 0, 0},
      {"face[18446744073709551716]", 0, 0, 0, 0},
  };
  for (const Case& c : places) {
    int16_t side = 0, mm = 0;
    int32_t inch = 0;
    SetLibraryLastError(0);
    EXPECT_EQ(PaseBindingMarginPlaceStrZgb2(c.text, &side, &mm, &inch, 0), c.result) << c.text;
    if (c.result) {
      EXPECT_EQ(side, c.side) << c.text;
      EXPECT_EQ(mm, c.mm) << c.text;
      EXPECT_EQ(inch, c.inch) << c.text;
    } else {
      EXPECT_EQ(GetLibraryLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << c.text;
    }
  }
  using Parser = int (*)(const char*, LONG*, int*, DWORD);
  struct Word {
    Parser parse;
    const char* text;
    int result;
    LONG word;
    int number;
  };
  const Word words[] = {
      {PaseAdjustObjectStrZgb2, "text[-100]", 1, 2371, -100}, {PaseAdjustObjectStrZgb2, "graph[100]", 1, 2173, 100},
      {PaseAdjustObjectStrZgb2, "text[101]", 0, 0, 0},         {PaseAdjustObjectStrZgb2, "font[5]", 0, 0, 0},
      {PaseAdjustColorBalanceStrZgb2, "AllColorRed[3]", 1, 3052, 3},
      {PaseAdjustColorBalanceStrZgb2, "imagecolorblue[-100]", 1, 3063, -100},
      {PaseAdjustColorBalanceStrZgb2, "imagecolorpink[1]", 0, 0, 0}, {PaseMNupNumberStrZgb2, "x[0]", 0, 0, 0},
      {PaseMNupNumberStrZgb2, "y[6]", 1, 2261, 6},              {PaseMNupNumberStrZgb2, "X[7]", 0, 0, 0},
      {PaseMNupNumberStrZgb2, "x[4294967297]", 0, 0, 0},        {PaseAdjustObjectStrZgb2, "text[4294967296]", 0, 0, 0},
      {PaseAdjustColorBalanceStrZgb2, "allcolorred[-4294967295]", 0, 0, 0},
      {PaseAdjustObjectStrZgb2, "all[ 2147483648]", 0, 0, 0},
  };
  for (const Word& c : words) {
    LONG word = 0;
    int number = 0;
    EXPECT_EQ(c.parse(c.text, &word, &number, 0), c.result) << c.text;
    if (c.result) {
      EXPECT_EQ(word, c.word) << c.text;
      EXPECT_EQ(number, c.number) << c.text;
    }
  }
  std::string longText(300, 'a');
  LONG word = 0;
  int number = 0;
  EXPECT_EQ(PaseAdjustObjectStrZgb2((longText + "all[1]").c_str(), &word, &number, 0), 0);
}

// A set change bit gives the stored code, a clear one the device value's code.
TEST(ZgbPickers, StoredOrFromTheDevice) {
  zgbtest::Machine machine(zgbtest::Xp());
  LegacySettings s{};
  EXPECT_EQ(PickStoredPaperTypeZgb2(&s, 13, 1), 20);
  EXPECT_EQ(PickStoredPaperTypeZgb2(&s, 8, 1), 0);
  s.paperType = 5;
  SetChange(s, zgbbits::kPaperType);
  EXPECT_EQ(PickStoredPaperTypeZgb2(&s, 13, 1), 5);
  // The insert-sheet type's own flag counts, whatever the insert sheet's.
  s.ohpInsertSheetType = 2;
  SetChange(s, zgbbits::kOhpInsertSheetType);
  EXPECT_EQ(PickStoredOHPInsertSheetTypeZgb2(&s, 0, 1), 2);
  EXPECT_EQ(PickStoredOHPInsertSheetZgb2(&s, 1, 1), 1);
  EXPECT_EQ(PickStoredDuplexZgb2(&s, 7, 1), 0);
  EXPECT_EQ(PickStoredDuplexZgb2(&s, 7, 3), 1);
  EXPECT_EQ(PickStoredDuplexZgb2(&s, 2, 1), 3);
  EXPECT_EQ(PickStoredRenshaNumZgb2(&s, 9, 1), 9);
  EXPECT_EQ(PickStoredRenshaNumZgb2(&s, 6, 1), 5);
  EXPECT_EQ(PickStoredImageModeZgb2(&s, 0x01, 1), 2);
  EXPECT_EQ(PickStoredImageModeZgb2(&s, 0x01, 3), 1);
  EXPECT_EQ(PickStoredIroHenkanZgb2(&s, 0x08, 1), 1);
  EXPECT_EQ(PickStoredVagueAutoZgb2(&s, 0x08, 1), 2);
  EXPECT_EQ(PickPaperSourceFromDmBinZgb2(260), 15);
  EXPECT_EQ(PickPaperSourceFromDmBinZgb2(5), 0);
  EXPECT_EQ(MapBindingMarginForStatusZgb2(8), 5);
  EXPECT_EQ(MapBindingMarginForStatusZgb2(10), 0xFFFF);
}

// The driver type and the system choose the quality list and the TrueType codes.
TEST(ZgbPickers, ByDriverTypeAndSystem) {
  struct Case {
    plat::MachineInfo system;
    int type, model, raw, quality, substitute;
  };
  const Case cases[] = {
      {zgbtest::Xp(), 2, 1, 8, 16, 2},   {zgbtest::Nt4(), 2, 1, 8, 4, 2},   {zgbtest::Xp(), 3, 1, 1, 9, 2},
      {zgbtest::Xp(), 5, 1, 1, 9, 3},    {zgbtest::Xp(), 1, 7, 1, 10, 2},   {zgbtest::Xp(), 1, 2, 1, 9, 2},
      {zgbtest::Win98(), 5, 1, 6, 16, 3}, {zgbtest::Xp(), 6, 1, 9, 0, 3},
  };
  for (const Case& c : cases) {
    zgbtest::Machine machine(c.system);
    SetDriverTypeZgb2(c.type);
    SetCurrentModelCodeZgb2(c.model);
    const int g = machine.w95 ? 3 : 1;
    EXPECT_EQ(PickStoredQualityTypeZgb2(nullptr, c.raw, g), c.quality) << c.type << " " << c.raw;
    EXPECT_EQ(PickStoredSubstituteZgb2(nullptr, 1, g), c.substitute) << c.type;
  }
}

}  // namespace
