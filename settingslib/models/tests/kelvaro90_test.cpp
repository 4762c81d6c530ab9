// CQvDdmKelvaro90 and CQvDdmKelvaro9000: their member order, the mixed-size Z-fold's converters and rules,
// the Z-fold rules that take the sheet's orientation from the portrait operation (also when a derived class
// replaces it), and the fifth product's fold-only saddle unit.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/kelvaro_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class Kelvaro90 : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::KelvaroDriverName(2), "2.5.48.2", KelvaroLaterItems); }
};

const std::vector<Item> kFolder = {{793, 1}};

TEST_F(Kelvaro90, MemberOrder) {
  KelvaroLaterItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmKelvaro90>(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 158u);
  EXPECT_EQ(converters[156], "AC_Folding");
  EXPECT_EQ(converters[157], "AC_EnableZFolding");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 113u);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules[97], "CSR_OUTPAPERtoFOLDING");
  EXPECT_EQ(rules.back(), "CSR_ZFOLDtoSTAPLE");
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 8u);
  EXPECT_EQ(devices.back(), "DEVAC_FoldedPaperTray");
  EXPECT_EQ(Names(h->object->deviceRules).size(), 3u);
  EXPECT_EQ(Working(19), -1);  // ignored
}

// The fifth product: CQvDdmKelvaro90's lists but the ROM-version rule and option, each moved to the end.
// The folding looks its targets up, then asks its three conditions once, before it compares the words.
TEST_F(Kelvaro90, FoldingAsksItsConditionsBeforeTheWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_Folding", 1172, {4097, 4112, 320, 326, 497, 4097, 320, 793}},
  });
  Close();
}

class Kelvaro9000 : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::Kelvaro9000DriverName(), "2.5.50.1", KelvaroLaterItems); }
};

TEST_F(Kelvaro9000, MemberOrder) {
  KelvaroLaterItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmKelvaro9000>(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 158u);
  EXPECT_EQ(converters.back(), "AC_EnableZFolding");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 113u);
  EXPECT_EQ(rules[111], "CSR_ZFOLDtoSTAPLE");
  EXPECT_EQ(rules.back(), "CSR_ROMVERSIONtoFOLDINGMULTI");
  EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_ROMVERSIONtoFOLDINGMULTI"), 1);
  const auto devices = Names(h->object->deviceConverters);
  EXPECT_EQ(devices, (std::vector<std::string>{"DEVAC_PunchHoleStatusToPunchHole", "DEVAC_PaperSizeGroup",
                                               "DEVAC_8K16K", "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_BookletTray",
                                               "DEVAC_OptionHCFSelect", "DEVAC_FoldedPaperTray",
                                               "DEVAC_ROMVERSION"}));
  EXPECT_EQ(Working(19), -1);
}

TEST_F(Kelvaro90, FoldingWords) {
  const std::vector<Item> multi = {{4097, 5}, {4112, 1}, {320, 11}, {326, 0x0808}};
  RunSettings({
      {"Folding:FoldingZMixSize", kFolder, 1, {{4097, 6}, {4112, 0}, {497, 1}}},
      {"Folding:FoldingZMixSize", {}, 0},
      {"Folding:FoldingZ", With(kFolder, {{497, 1}, {4112, 1}}), 1, {{4097, 1}, {4112, 0}, {497, 0}}},
      {"Folding:Folding3Outside", kFolder, 1, {{4097, 2}, {497, 0}}},
      {"Folding:Folding3Inside", {}, 0},
      {"Folding:FoldingFolio", {{4112, 2}}, 1, {{4097, 4}, {4112, 0}}},
      {"Folding:FoldingNone", multi, 1, {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {320, 1}, {326, 0x0202}}, 1, {{4097, 0}, {320, 1}, {326, 0x0202}}},
      {"Folding:FoldingFolioMulti", {}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {{320, 11}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}, {320, 11}}},
      {"EnableZFolding:Yes", kFolder, 1, {{497, 1}, {4097, 6}}},
      {"EnableZFolding:Yes", {}, 0},
      {"EnableZFolding:No", {{497, 1}, {4097, 6}}, 1, {{497, 0}, {4097, 0}}},
  }, kWorkingOnly);
}

TEST_F(Kelvaro90, ValidityWithoutASet) {
  KelvaroLaterItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_Folding", 1172, "FoldingZMixSize", 0}, {"AC_Folding", 1172, "FoldingZ", 0},
      {"AC_Folding", 1172, "Folding3Outside", 0}, {"AC_Folding", 1172, "Folding3Inside", 0},
      {"AC_Folding", 1172, "FoldingNone", 1},     {"AC_Folding", 1172, "FoldingFolioMulti", 1},
      {"AC_Folding", 1172, "FoldingFolio", 1},    {"AC_EnableZFolding", 1166, "Yes", 0},
      {"AC_EnableZFolding", 1166, "No", 1},
  });
}

// Folding by the output size: an explicit size gives its folds, the paper's own size no tri-fold or folio
// fold; a user paper folio-folds by its edges.
TEST_F(Kelvaro90, FoldingByOutputSize) {
  const std::vector<Item> booklet = With(kFolder, {{794, 1}});
  RunRules({
      {"Folding:FoldingFolio,OutBin:BookletTray,OutPaper:A4", booklet, ""},
      {"Folding:FoldingFolio,OutBin:BookletTray", booklet, "OUTPAPERtoFOLDING"},
      {"Folding:Folding3Outside,OutBin:FoldedPaperTray", kFolder, "OUTPAPERtoFOLDING"},
      {"Folding:Folding3Outside,OutBin:FoldedPaperTray,OutPaper:A4", kFolder, ""},
      {"Folding:Folding3Outside,OutBin:FoldedPaperTray,OutPaper:A3", kFolder, "OUTPAPERtoFOLDING"},
      {"Folding:FoldingZ,OutPaper:A4Cover,PaperSource:Tray5", kFolder, ""},
      {"Folding:FoldingFolio,OutBin:BookletTray,OutPaper:A4Cover,PaperSource:Tray5", booklet, "OUTPAPERtoFOLDING"},
  });
  // User paper 3 stored by its edges, then not stored.
  const std::string kFolioOnUser3 = "Folding:FoldingFolio,OutBin:BookletTray,OutPaper:User3,PaperSource:Tray5";
  RunRules({
      {kFolioOnUser3, booklet, "", {}, {{3, 2500, 3500}}},
      {kFolioOnUser3, booklet, "OUTPAPERtoFOLDING", {}, {{3, 3000, 3200}}},
      {kFolioOnUser3, booklet, "OUTPAPERtoFOLDING", {}, {{3, 2000, 3000}}},
      {kFolioOnUser3, booklet, "", {}, {{3, 2794, 3000}}},
      {kFolioOnUser3, booklet, "OUTPAPERtoFOLDING"},
  });
}

// The mixed-size Z-fold: mixed sizes on, from the paper's own size among ten, one page per sheet, from "Auto"
// or the bypass tray, no punch edge; the plain Z-fold without mixed sizes. (Its direction is "Right": the left
// one refuses "A4", below.)
TEST_F(Kelvaro90, MixedSizeZFold) {
  const std::string kMixedZ = "Folding:FoldingZMixSize,EnableMixsizePrint:Yes,DirectionOfZFolding:Right";
  RunRules({
      {kMixedZ, kFolder, ""},
      {kMixedZ + ",PaperSize:8.5X14", kFolder, "FOLDING_MIXSIZEtoPAPERSIZE"},
      {kMixedZ + ",OutPaper:A4", kFolder, "FOLDING_MIXSIZEtoPAPERSIZE"},
      {"Folding:FoldingZMixSize,DirectionOfZFolding:Right", kFolder, "FOLDING_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Folding:FoldingZ,EnableMixsizePrint:Yes", kFolder, "FOLDING_MIXPOSITIONtoMIXSIZE_PRINT"},
      {kMixedZ + ",Nup:2Up-Jun", kFolder, "FOLDING_MIXPOSITIONtoNUPNUMBER"},
      {kMixedZ + ",PaperSource:Tray1", kFolder, "FOLDING_MIXPOSITIONtoINPUTBIN"},
      {kMixedZ + ",PaperSource:Tray6", With(kFolder, {{810, 2}}), "FOLDING_MIXPOSITIONtoINPUTBIN"},
      {kMixedZ + ",PaperSource:Tray5", kFolder, ""},
      {kMixedZ + ",Punch:MixSize", kFolder, ""},
      {kMixedZ + ",Staple:MixSize,Collate:Yes,OutBin:Finisher", kFolder, ""},
      {kMixedZ + ",OutBin:FoldedPaperTray", kFolder, "FOLDINGtoOUTBIN"},
      {kMixedZ + ",PaperSource:Tray5,PaperType:Thick", kFolder, "PAPERTYPEtoFOLDING"},
      {kMixedZ + ",PaperSource:Tray5,PaperType:Punched", kFolder, ""},
      {"Folding:FoldingZ,PaperSource:Tray6", With(kFolder, {{810, 1}}), "FOLDINGtoINPUTBIN"},
      {"Folding:FoldingZ,PaperSource:Tray6", With(kFolder, {{810, 2}}), ""},
  });
}

// The mixed-size Z-fold's direction by the paper size and the orientation.
TEST_F(Kelvaro90, MixedSizeZFoldDirection) {
  const std::string kMixedZ = "Folding:FoldingZMixSize,EnableMixsizePrint:Yes";
  RunRules({
      {kMixedZ, kFolder, "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
      {kMixedZ + ",Orientation:Land", kFolder, "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
      {kMixedZ + ",PaperSize:A3,Orientation:Land", kFolder, ""},
      {kMixedZ + ",PaperSize:A3", kFolder, "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
      {kMixedZ + ",PaperSize:A3,DirectionOfZFolding:Right", kFolder, ""},
      {kMixedZ + ",PaperSize:A3,DirectionOfZFolding:Right,Orientation:Land", kFolder,
       "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
  });
}

// Z-fold against punch edges and double staples: the rows of an upright sheet (portrait at one page per
// sheet, landscape at two) or of a crosswise one.
TEST_F(Kelvaro90, ZFoldByTheSheetsOrientation) {
  const std::string kZ = "Folding:FoldingZ,OutPaper:A4";
  const std::string kStapled = ",Collate:Yes,OutBin:Finisher";
  RunRules({
      {kZ + ",Punch:Upper", kFolder, "ZFOLDtoPUNCH"},
      {kZ + ",Punch:Bottom", kFolder, ""},
      {kZ + ",Punch:Upper,DirectionOfZFolding:Right", kFolder, ""},
      {kZ + ",Punch:Upper,Orientation:Land", kFolder, "ZFOLDtoPUNCH"},
      {kZ + ",Punch:Upper,Orientation:Land,DirectionOfZFolding:Right", kFolder, "ZFOLDtoPUNCH"},
      {kZ + ",Punch:Upper,Orientation:Land,Nup:2Up-Jun", kFolder, "ZFOLDtoPUNCH"},
      {kZ + ",Punch:Bottom,Orientation:Land,Nup:2Up-Jun", kFolder, ""},
      {kZ + ",Staple:UpperLeft" + kStapled, kFolder, "ZFOLDtoSTAPLE"},
      {kZ + ",Staple:UpperLeft" + kStapled + ",DirectionOfZFolding:Right", kFolder, ""},
      {kZ + ",Staple:UpperLeft" + kStapled + ",Orientation:Land,DirectionOfZFolding:Right", kFolder, "ZFOLDtoSTAPLE"},
      {kZ + ",Staple:UpperLeft" + kStapled + ",Orientation:Land", kFolder, ""},
      {kZ + ",Staple:LeftDouble" + kStapled + ",DirectionOfZFolding:Right", kFolder, "ZFOLDtoSTAPLE"},
      {kZ + ",Staple:UpperRight" + kStapled + ",Orientation:Land", kFolder, "ZFOLDtoSTAPLE"},
  });
}

// The portrait operation: upright at 1, 4 and 16 pages per sheet in portrait and at 2, 8 and 32 in landscape;
// any other page count leaves the caller's flag (here 5) as it was.
TEST_F(Kelvaro90, PortraitOperation) {
  struct Case {
    LONG nup, orientation;
    int flag;
  } cases[] = {
      {1, 1, 1}, {4, 1, 1}, {16, 1, 1}, {2, 1, 0}, {32, 1, 0}, {1, 2, 0},
      {8, 2, 1}, {2, 2, 1}, {3, 1, 5}, {0, 2, 5}, {kAbsent, 1, 5},
  };
  for (const Case& c : cases) {
    KelvaroLaterItems();
    Given({{295, c.nup}, {7, c.orientation}});
    ASSERT_NE(Open(), nullptr);
    auto* model = ObjectAs<CQvDdmKelvaro90>();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    int flag = 5;
    EXPECT_EQ(model->LO_CSR_IS_PAPER_IN_PORTRAIT(&h->object->masterSet(), nullptr, &flag, 0, 0), 1);
    EXPECT_EQ(flag, c.flag) << c.nup << " pages, orientation " << c.orientation;
    Close();
  }
}

// A class derived from CQvDdmKelvaro90 that replaces the portrait operation: the inherited Z-fold rules and
// the folio flags follow the replacements.
class TurnedKelvaro : public CQvDdmKelvaro90 {
 public:
  using CQvDdmKelvaro90::CQvDdmKelvaro90;
  int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet*, std::unique_ptr<CConstraintRule>, int* flag, int, int) override {
    if (flag) *flag = 0;
    return 1;
  }
  int LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule>, int* flags, int count,
                                             int) override {
    for (int i = 0; flags && i < count && i < 20; ++i) flags[i] = 1;
    return 1;
  }
};

class KelvaroTurned : public ModelTest {
 protected:
  void SetUp() override {
    startItems = KelvaroLaterItems;
    model_ = std::make_unique<InstallUnregistered<TurnedKelvaro>>(
        machine, catalogue::KelvaroDriverName(2) + " turned", "1.0.0.0", kKindPrinter, 123, 1061);
  }
  std::unique_ptr<InstallUnregistered<TurnedKelvaro>> model_;
};

TEST_F(KelvaroTurned, InheritedRulesCallTheReplacedOperations) {
  KelvaroLaterItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<TurnedKelvaro>(), nullptr);
  Close();
  RunRules({
      {"Folding:FoldingZ,Punch:Upper,OutPaper:A4", kFolder, "ZFOLDtoPUNCH"},
      {"Folding:FoldingZ,Punch:Bottom,OutPaper:A4", kFolder, "ZFOLDtoPUNCH"},
      {"Folding:FoldingFolio,OutBin:BookletTray,OutPaper:User3,PaperSource:Tray5", With(kFolder, {{794, 1}}), ""},
  });
}

// ROM version 1 with the fold-only saddle unit: refused by CQvDdmKelvaro90, allowed and kept by the fifth
// product.
const std::vector<Item> kRomOne = {{794, 1}, {1029, 1}};
const std::string kFoldOnly = "UseSaddleStapler:Fold,OutPaper:A4,OutBin:BookletTray";

TEST_F(Kelvaro90, FoldOnlySaddleUnitNeedsTheSecondRomVersion) {
  RunRules({{kFoldOnly, kRomOne, "ROMVERSIONtoFOLDINGMULTI"}});
  RunOptionCases({{"fold-only unit on the first ROM version", With(kRomOne, {{4112, 1}, {4097, 5}}), 1,
                   {{4112, 0}, {4097, 0}}}});
}

TEST_F(Kelvaro9000, FoldOnlySaddleUnitWhateverTheRomVersion) {
  RunRules({{kFoldOnly, kRomOne, ""}});
  RunOptionCases({{"fold-only unit on the first ROM version", With(kRomOne, {{4112, 1}, {4097, 5}}), 1,
                   {{4112, 1}, {4097, 5}}}});
}

// The folding-tray rule reads the feeder option (810) only after the rows of "Tray1", "Tray2" and "Tray7"
// (three rows of seven columns) matched none, for the row of "Tray6".
TEST_F(Kelvaro90, FoldingTrayRuleReadsTheFeederAfterTheFixedTrays) {
  ASSERT_NE(Open(), nullptr);
  std::vector<DWORD> fromTray6 = {265, 4097};
  fromTray6.insert(fromTray6.end(), 21, 265);
  fromTray6.push_back(810);
  std::vector<DWORD> feederOfOtherKind = fromTray6;
  feederOfOtherKind.insert(feederOfOtherKind.end(), {265, 4097, 265, 4097});
  const std::vector<RuleReadsCase> cases = {
      {{{265, 1}, {4097, 1}, {810, 2}}, 0, {265, 4097, 265, 4097, 265, 4097}},
      {{{265, 11}, {4097, 1}, {810, 2}}, 1, fromTray6},
      {{{265, 11}, {4097, 1}, {810, 1}}, 0, feederOfOtherKind},
  };
  RunRuleReads(*h->object, "CSR_FOLDINGtoINPUTBIN", cases);
  Close();
}

}  // namespace
