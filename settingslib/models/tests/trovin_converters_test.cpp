// CQvDdmTrovin setting converters: paper and trays, job and quality settings, texts and numbers at and over
// their limits, and the inherited keywords it refuses.
#include <string>
#include <vector>

#include "settingslib/catalogue/trovin_drivers.h"
#include "settingslib/models/tests/trovin_items.h"
#include "settingslib/models/trovin/trovin.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class TrovinConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::TrovinDriverName(), "6.4.0.13", TrovinItems); }
};

TEST_F(TrovinConverters, PaperAndTrays) {
  RunSettings({
      {"PaperSize:a4", {}, 1, {{8, 9}}},
      {"PaperSize:11X15", {{8194, 1}, {262, 9}}, 1, {{8, 276}}},
      {"PaperSize:User7", {}, 1, {{8, 288}}},
      {"PaperSize:Letter", {}, 0},
      {"OutPaper:A3", {}, 0},
      {"OutPaper:B6,PaperSource:MSI", {}, 1, {{262, 88}, {265, 4}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutBin:TopTray", {{266, 5}}, 1, {{266, 1}}},
      {"OutBin:MainTray", {{266, 5}}, 1, {{266, 1}}},
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"FaceCoverTray:Tray2", {{805, 0}}, 0},
      {"InsertSheetTray:MSI", {}, 1, {{409, 4}}},
      {"PaperType:Envelope", {}, 1, {{388, 26}}},
      {"PaperTypeForAPS:Envelope", {}, 0},
      {"PaperTypeForAPS:ColorPaper", {}, 1, {{4102, 70}}},
      {"PosterDivision:1X2", {}, 1, {{296, 258}}},
  });
}

TEST_F(TrovinConverters, JobAndQuality) {
  // Stored printing needs a user name and form creation a form name before a commit passes the rules.
  RunSettings(
      {
          {"PrintType:Yes", {}, 0},
          {"PrintType:Yes", {{771, 1}}, 1, {{334, 1}, {336, 0}}},
          {"PrintType:SamplePrint,Collate:Yes", {{1429, 1}}, 1, {{334, 2}, {18, 1}}},
          {"PrintType:CreateForm", {}, 1, {{334, 0}, {336, 1}}},
      },
      kWorkingOnly);
  RunSettings({
      {"ColorMode:Auto", {{1106, 1}, {270, 1}}, 0},
      {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
      {"AdjustQuality:CMS", {{1106, 1}}, 0},
      {"AdjustQuality:ICM", {}, 1, {{293, 3}}},
      {"PrintMode:HighMinute", {}, 1, {{271, 257}, {350, 300}}},
      {"PrintMode:HighQuality", {}, 1, {{271, 776}, {350, 600}}},
      {"Res:1200", {}, 0},
      {"PrintMode:HighMinute,Res:1200", {}, 1, {{14, 1200 * 65537}, {350, 600}, {443, 4}}},
      {"Res:200", {{350, 600}}, 1, {{14, 200 * 65537}, {20, 200}, {21, 200}, {350, 300}, {443, 2}}},
      {"Res:600", {{350, 555}}, 1, {{350, 555}, {443, 3}}},
      {"Res:Auto", {{14, kAbsent}}, 0},
      {"BarcodeMode:Yes", {{330, 1}, {470, 1}, {493, 1}, {553, 2}, {484, 1}, {291, 3}}, 1,
       {{968, 1}, {330, 0}, {470, 0}, {493, 0}, {553, 0}, {484, 0}, {291, 0}}},
      {"BarcodeMode:No", {{968, 1}, {330, 1}, {553, 2}}, 1, {{968, 0}, {330, 1}, {553, 2}}},
      {"TonerSave:Heavy", {{390, 6}}, 1, {{488, 1}, {8197, 2}, {390, 0}}},
      {"TonerSave:No", {{488, 1}, {8197, 2}, {390, 6}}, 1, {{488, 0}, {8197, 0}, {390, 6}}},
      {"FormMake:OverlayPrint", {}, 1, {{339, 1}, {336, 0}}},
      {"FontName:Gothic", {}, 1, {{384, 2}}},
      {"UserNameFont:Mincho", {}, 1, {{384, 1}}},
      {"Collate:Yes", {}, 1, {{18, 1}}},
      {"DepartmentSort:No", {{18, 1}}, 1, {{18, 0}}},
      {"GuaranteePrintDocProp:Yes", {}, 1, {{510, 1}}},
      {"PaperMargin:Yes", {}, 1, {{387, 1}}},
      {"BindEdge:Pattern2", {}, 1, {{8233, 1}}},
      {"IndependentScaling:Yes", {{449, 5}, {295, 4}, {264, 3}, {451, 1}}, 1,
       {{8229, 1}, {449, 0}, {295, 1}, {264, 0}, {7, 1}, {451, 0}, {321, 0}}},
      {"LetterheadDuplex:Disable", {}, 1, {{571, 1}}},
      {"SpecifyScreen:Rop", {}, 1, {{4123, 1}}},
      {"SwitchDuplexInJob:Yes", {}, 1, {{963, 1}}},
      {"NIERange:Yes", {}, 1, {{554, 1}}},
      {"DisplayWarning:Yes", {}, 1, {{8196, 1}}},
  });
}

TEST_F(TrovinConverters, NumbersAndLayouts) {
  RunSettings({
      {"Copies:0", {}, 0},
      {"Copies:1000", {}, 0},
      {"Copies:999", {}, 1, {{12, 999}}},
      {"Copies:12abc", {}, 1, {{12, 12}}},
      {"ScaleVertical:2499", {}, 0},
      {"ScaleVertical:2500", {}, 1, {{8230, 2500}}},
      {"ScaleHorizontal:40000", {}, 1, {{8231, 40000}}},
      {"ScaleHorizontal:40001", {}, 0},
      {"Nup:4Up-JunTATE", {{7, 2}}, 1, {{295, 4}, {264, 4}, {7, 2}}},
      {"Nup:4Up-JunTATE-PORT", {{7, 2}}, 1, {{295, 4}, {264, 4}, {7, 1}}},
      {"FitToOutPaper:2Up-Gyaku-LAND", {}, 1, {{295, 2}, {264, 2}, {7, 2}}},
  });
}

TEST_F(TrovinConverters, TextsAtTheirLimits) {
  RunSettings({
      {"ConfidentialDocumentName:12345678", {}, 1},
      {"ConfidentialDocumentName:123456789", {}, 0},
      {"ConfidentialDocumentName:", {}, 1},
  });
  StartItems();
  SetText(347, "old");
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "ConfidentialDocumentName:"), 1);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_EQ(Text(347), "");
  Close();
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "ConfidentialDocumentName:abcdefgh"), 1);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_EQ(Text(347), "abcdefgh");
  Close();
}

TEST_F(TrovinConverters, InsertPositionsAndDefaults) {
  RunSettings({
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:9", {{415, 5}, {416, 0}, {417, 7}}, 1, {{415, 5}, {416, 9}, {417, 7}}},  // a gap is filled first
      {"InsertPaperPos:7", {{415, 5}, {416, 9}}, 1, {{415, 5}, {416, 9}, {417, 7}, {418, 0}}},
      {"InsertPaperPos:", {{415, 5}, {416, 9}}, 1, {{415, 0}, {416, 0}}},
      {"SetDefault:", {{8, 12}, {262, 9}, {265, 1}, {334, 1}, {4102, 0}, {388, 10}, {271, 776}, {293, 3}}, 1,
       {{8, 9}, {262, 267}, {265, 7}, {334, 0}, {4102, 48}, {388, 0}, {271, 264}, {293, 2}}},
      {"SetDefault:x", {}, 0},
  });
  // A twenty-first page is refused.
  std::vector<Item> full;
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, static_cast<LONG>(id - 410)});
  RunSettings({{"InsertPaperPos:3", full, 0}});
}

TEST_F(TrovinConverters, RefusedKeywords) {
  for (const char* setting : {"GrayH:Yes", "PrintArea:Normal", "DelayedPrintHour:1", "DelayedPrintMinute:1",
                              "OHPInsertSeet:Yes", "OHPInsertSheet:Yes", "OHPInsertSeetType:Normal",
                              "OHPInsertSheetType:Normal", "SintenBoxNumber:1", "SintenBoxPassword:1",
                              "GraphicDisposal:Yes", "MixPageOrientation:Yes"})
    RunSettings({{setting, {}, 0}}, kWorkingOnly);
}

// The print type looks its targets up, then compares the word; only "Yes" and "SamplePrint" ask the hard disk
// and then the RAM disk. A refused word leaves both targets as they were.
TEST_F(TrovinConverters, PrintTypeAsksTheDisksOnlyForTheWordsThatNeedThem) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto disks = [](LONG hardDisk, LONG ramDisk) {
    return std::vector<Item>{{334, 3}, {336, 3}, {771, hardDisk}, {1429, ramDisk}};
  };
  // Each word's reads over the two targets and the disks: the disks' count, the reads it starts with, what the
  // targets then hold.
  RunConverterCallReads(*h->object, {{"disks", {771, 1429}}}, {
      {"AC_PrintType", 1131, "Bogus", {disks(1, 1), 0, {0}, std::nullopt, {{334, 336}}, 0, {{334, 3}, {336, 3}}}},
      {"AC_PrintType", 1131, "No", {disks(1, 1), 1, {0}, std::nullopt, {{334, 336}}, 0, {{334, 0}, {336, 0}}}},
      {"AC_PrintType", 1131, "CreateForm", {disks(1, 1), 1, {0}, std::nullopt, {{334, 336}}, 0, {{334, 0}, {336, 1}}}},
      {"AC_PrintType", 1131, "Yes", {disks(0, 0), 0, {2}, std::nullopt, {{334, 336, 771, 1429}}, 0, {{334, 3}, {336, 3}}}},
      {"AC_PrintType", 1131, "SamplePrint", {disks(0, 1), 1, {2}, std::nullopt, {{334, 336, 771, 1429}}, 0, {{334, 2}, {336, 0}}}},
      {"AC_PrintType", 1131, "Yes", {disks(1, 0), 1, {1}, std::nullopt, {{334, 336, 771}}, 0, {{334, 1}, {336, 0}}}},
  });
  Close();
}

// Every converter looks its targets up before it compares the word, so a word it does not know still reads
// them, in target order.
TEST_F(TrovinConverters, UnknownWordsReadTheTargetsFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_FitToOutPaper", 1003, {295, 264, 7}},
      {"AC_Nup", 1053, {295, 264, 7}},
      {"AC_Res", 1007, {14, 20, 21, 350, 443}},
      {"AC_TonerSave", 1058, {488, 8197, 390}},
  });
  Close();
}

}  // namespace
