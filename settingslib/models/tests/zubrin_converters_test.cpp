// CQvDdmZubrin installed for its driver name before its registration: the setting converters, the user-paper
// index and the ignore-ID table.
#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/zubrin_drivers.h"
#include "settingslib/models/tests/zubrin_items.h"
#include "settingslib/models/zubrin/zubrin.h"

namespace {

using namespace modeltest;

class ZubrinConverters : public ModelTest {
 protected:
  void SetUp() override {
    startItems = ZubrinItems;
    model_ = std::make_unique<InstallUnregistered<CQvDdmZubrin>>(machine, catalogue::ZubrinDriverName(), "6.9.0.6",
                                                                 100, 1024, 1434);
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }
  std::unique_ptr<InstallUnregistered<CQvDdmZubrin>> model_;
};

TEST_F(ZubrinConverters, TheClassServesItsDriver) {
  ZubrinItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_NE(ObjectAs<CQvDdmZubrin>(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);  // ignored
  EXPECT_EQ(Working(8), 9);
}

TEST_F(ZubrinConverters, PaperAndTrays) {
  RunSettings({
      {"PaperSize:a4", {{8, 12}}, 1, {{8, 9}}},
      {"PaperSize:A 4", {}, 0},
      {"PaperSize:OhhukuHagakiYoko", {}, 1, {{8, 82}}},
      {"PaperSize:11X15", {}, 1, {{8, 276}}},
      {"PaperSize:User5", {}, 1, {{8, 266}}},
      {"PaperSize:User6", {}, 1, {{8, 287}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:SameAsPaperSize", {}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:7.25X10.5", {}, 1, {{262, 7}}},
      {"OutPaper:You4", {}, 1, {{262, 272}}},
      {"OutPaper:A3", {}, 0},
      {"OutPaper:B4", {}, 0},
      {"OutPaper:11X15", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutBin:MainTray", {{266, 5}, {444, 3}}, 1, {{266, 1}, {444, 0}}},
      {"OutBin:MainTray", {{444, kAbsent}}, 0},
      {"OutBin:Auto", {}, 0},
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:Tray2", {{805, kAbsent}}, 0},
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray5", {{805, 0}}, 1, {{265, 4}}},
      {"PaperSource:msi", {{805, 0}}, 1, {{265, 4}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray2", {{805, 0}}, 0},
      {"FaceCoverTray:Tray2", {}, 1, {{407, 3}}},
      {"ReverceCoverTray:MSI", {{805, 0}}, 1, {{408, 4}}},
      {"InsertSheetTray:Tray1", {{409, 4}}, 1, {{409, 1}}},
      {"PaperType:Normal", {{388, 9}}, 1, {{388, 0}}},
      {"PaperType:Normal", {{388, kAbsent}}, 0},
      {"PaperType:CoatedPaper3Reverce", {}, 1, {{388, 60}}},
      {"PaperType:EnvelopeReverce", {}, 1, {{388, 86}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Punched", {}, 0},
  });
}

TEST_F(ZubrinConverters, JobAndCopies) {
  RunSettings({
      {"Copies:9999", {}, 1, {{12, 9999}}},
      {"Copies:10000", {}, 0},
      {"Copies:0", {}, 0},
      {"Copies:12abc", {}, 1, {{12, 12}}},
      {"Collate:Yes", {}, 1, {{18, 1}}},
      {"DepartmentSort:No", {{18, 1}}, 1, {{18, 0}}},
      {"Duplex:ShortEdge", {}, 1, {{16, 3}}},
      {"Duplex:Yes", {}, 0},
      {"PosterDivision:3X3", {}, 1, {{296, 771}}},
      {"PosterDivision:4X4", {}, 1, {{296, 1028}}},
      {"PrintType:Delayed", {{336, 1}}, 1, {{334, 4}, {336, 0}}},
      {"PrintType:CreateForm", {{404, 1}}, 1, {{334, 0}, {336, 1}, {404, 1}}},
      {"PrintType:SintenBox",
       {{404, 1}, {405, 1}, {406, 1}, {321, 2}, {267, 1}, {968, 1}},
       1,
       {{334, 3}, {336, 0}, {404, 0}, {405, 0}, {406, 0}, {321, 0}, {267, 0}, {968, 0}, {440, 1}}},
      {"PrintType:Yes", {{440, kAbsent}}, 0},
      {"PrintType:Fax", {}, 0},
      {"SintenBoxNumber:201", {}, 0},
      {"SintenBoxNumber:0", {}, 0},
      {"FormMake:OverlayPrint", {}, 1, {{339, 1}}},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"ReverceCover:Yes", {}, 1, {{405, 1}}},
      {"InsertSheetCover:Yes", {}, 1, {{406, 1}}},
  });
}

TEST_F(ZubrinConverters, TheMailboxNumberIsWrittenAsGiven) {
  for (const char* number : {"007", "1", "200"}) {
    SCOPED_TRACE(number);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, (std::string("SintenBoxNumber:") + number).c_str()), 1);
    EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
    EXPECT_EQ(Text(435), number);
    Close();
  }
}

TEST_F(ZubrinConverters, ColourQualityAndResolution) {
  RunSettings({
      {"ColorMode:Auto", {{270, 1}}, 1, {{270, 0}}},
      {"ColorMode:Auto", {{270, 1}, {1106, 1}}, 0},
      {"ColorMode:BlackAndWhite", {{1106, 1}, {968, 3}}, 1, {{270, 1}, {968, 3}}},
      {"ColorMode:DualColor", {{9490, 1}, {8240, 3}, {968, 2}}, 1, {{270, 7}, {968, 0}}},
      {"ColorMode:DualColor", {{9490, 1}}, 1, {{270, 4}}},
      {"ColorMode:DualColor", {{9490, 1}, {8240, 5}}, 1, {{270, 9}}},
      {"ColorMode:DualColor", {{9490, 1}, {8240, 6}}, 0},
      {"ColorMode:DualColor", {{8240, 3}}, 0},
      {"ColorMode:DualColor", {{9490, 1}, {8240, 3}, {1106, 1}}, 0},
      {"ColorMode:BlackAndWhite", {{968, kAbsent}}, 0},
      {"PrintMode:HighQuality", {{443, 1}, {20, 300}, {21, 300}}, 1, {{271, 776}, {350, 400}, {20, 300}, {21, 300}}},
      {"PrintMode:HighQuality", {{20, 300}, {21, 300}}, 1, {{271, 776}, {350, 400}, {20, 600}, {21, 600}}},
      {"PrintMode:HighMinute", {}, 1, {{271, 257}, {350, 300}}},
      {"Res:300,PrintMode:Normal", {}, 1, {{14, 19661100}, {443, 1}, {271, 264}, {350, 200}, {20, 300}, {21, 300}}},
      {"Res:Auto,PrintMode:Normal", {{20, 300}}, 1, {{14, 39322200}, {443, 0}, {20, 600}, {21, 600}}},
      {"Res:1200", {}, 1, {{14, 78644400}, {20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:200", {}, 1, {{14, 13107400}, {443, 2}}},
      {"Res:400", {}, 0},
      {"QualityType:Draw", {}, 1, {{390, 3}}},
      {"QualityType:POP", {}, 1, {{390, 9}}},
      {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
  });
}

TEST_F(ZubrinConverters, DefaultsAndInsertSheets) {
  RunSettings({
      {"SetDefault:",
       {{8, 12}, {262, 9}, {265, 1}, {293, 0}, {266, 1}, {444, 2}, {4102, 0}, {388, 9}, {271, 776}, {334, 3}},
       1,
       {{8, 9}, {262, 267}, {265, 7}, {293, 2}, {266, 12}, {444, 0}, {4102, 48}, {388, 0}, {271, 264}, {334, 0}}},
      {"SetDefault:Yes", {}, 0},
      {"SetDefault:", {{444, kAbsent}}, 0},
      {"InsertPaperPos:5", {{415, 3}}, 1, {{415, 3}, {416, 5}, {417, 0}}},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:", {{415, 3}, {416, 5}}, 1, {{415, 0}, {416, 0}}},
  });
}

// A twenty-first insert position is refused.
TEST_F(ZubrinConverters, TheInsertListHoldsTwenty) {
  std::vector<Item> full;
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, static_cast<LONG>(id)});
  RunSettings({{"InsertPaperPos:9999", full, 0}});
}

// Keywords the model base knows that this model takes away.
TEST_F(ZubrinConverters, InheritedKeywordsRefused) {
  std::vector<SettingCase> cases;
  for (const char* setting : {"OHPInsertSeet:Yes", "OHPInsertSheet:Yes", "OHPInsertSeetType:Blank",
                              "OHPInsertSheetType:Blank", "MixPageOrientation:Yes", "TextGrayGuarantee:Yes",
                              "TextColorToBlack:Yes", "GraphGrayGuarantee:Yes", "GraphColorToBlack:Yes",
                              "GraphicDisposal:Yes", "ColorToBlack:Yes"})
    cases.push_back({setting, {}, 0});
  RunSettings(cases);
}

TEST_F(ZubrinConverters, NoUserPaperIndex) {
  ZubrinItems();
  ASSERT_NE(Open(), nullptr);
  for (auto [code, index] : std::vector<std::pair<LONG, int>>{{262, 0}, {301, 0}, {0, -1}, {10000, 0}, {10001, -1},
                                                              {-5, 0}}) {
    EXPECT_EQ(h->object->GetUserFormIndex(code), index) << code;
  }
  EXPECT_EQ(h->object->SetForm(1, 2970, 2100, "Paper", 1), 0);
}

}  // namespace
