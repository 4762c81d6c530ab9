#include <gtest/gtest.h>

#include <memory>

#include "settingslib/rules/common_colour.h"
#include "settingslib/rules/common_layout.h"

namespace {

class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

void Put(CAttrSet& s, DWORD id, LONG v) { s.Add(id, std::make_unique<CAttrIntValue>(v)); }

TEST(NupConverter, NineUpWordsOnlyWhereTheModelHasThem) {
  Owner o;
  auto& plain = o.Make<common::AC_Nup>();
  auto& nine = o.Make<common::AC_NupNineUp>();
  auto& fit = o.Make<common::AC_FitToOutPaperNineUp>();
  CAttrSet set(true);
  for (DWORD id : {295u, 264u, 7u}) Put(set, id, 1);
  EXPECT_EQ(plain.Convert(1053, "9Up-JunTATE", &set), 0);
  EXPECT_EQ(GetAttrInt(&set, 295), 1);
  EXPECT_EQ(nine.Convert(1053, "9Up-GyakuTATE-LAND", &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 295), 9);
  EXPECT_EQ(GetAttrInt(&set, 264), 6);
  EXPECT_EQ(GetAttrInt(&set, 7), 2);
  EXPECT_EQ(nine.Convert(1053, "16Up-JunYOKO", &set), 1);  // the other counts stay, the orientation too
  EXPECT_EQ(GetAttrInt(&set, 295), 16);
  EXPECT_EQ(GetAttrInt(&set, 7), 2);
  EXPECT_EQ(nine.Convert(1053, "1Up-PORT", &set), 0);
  EXPECT_EQ(nine.Convert(1003, "9Up-JunYOKO", &set), 0);  // another converter's keyword
  EXPECT_EQ(fit.Convert(1003, "9up-junyoko", nullptr), 1);
  EXPECT_EQ(fit.name(), "AC_FitToOutPaper");
  EXPECT_EQ(nine.name(), "AC_Nup");
}

TEST(ToneLevelConverter, BlackOnlyWritesTheBlackLevelAlone) {
  Owner o;
  auto& low = o.Make<common::AC_AdjustColorLowBlack>();
  auto& high = o.Make<common::AC_AdjustColorHighBlack>();
  CAttrSet set(true);  // the black level, the colour index and the switch; no other colour's target
  for (DWORD id : {401u, 403u, 391u, 483u}) Put(set, id, 5);
  struct Case {
    const char* value;
    int want;
    LONG level;
  } cases[] = {
      {"Black[-3]", 1, 1}, {"black[3]", 1, 64}, {"Black[4]", 0, 64}, {"Cyan[0]", 0, 64}, {"Black0", 0, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(low.Convert(1085, c.value, &set), c.want);
    EXPECT_EQ(GetAttrInt(&set, 401), c.level);
  }
  EXPECT_EQ(GetAttrInt(&set, 391), 0);
  EXPECT_EQ(GetAttrInt(&set, 483), 1);
  EXPECT_EQ(high.Convert(1087, "Black[0]", &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 403), 8 << 16);
  EXPECT_EQ(high.Convert(1087, "Yellow[0]", nullptr), 0);
  // The four-colour form needs every colour's target.
  auto& four = o.Make<common::AC_AdjustColorLow>();
  EXPECT_EQ(four.Convert(1085, "Black[0]", &set), 0);
}

}  // namespace
