// CQvDdmKelvaroEnhPL: its member order, the converters whose feeder trays follow the high-capacity feeder
// option, the rules it replaces, adds or switches off, the user papers its rule helpers judge, and the device
// options that bring the settings back in line.
#include <set>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/kelvaro_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class KelvaroEnhPL : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::KelvaroDriverName(1), "2.5.46.1", KelvaroLaterItems); }
};

const std::vector<Item> kNoFeeder = {{810, 0}}, kBothTrays = {{810, 1}}, kTray6Only = {{810, 2}};

TEST_F(KelvaroEnhPL, MemberOrder) {
  KelvaroLaterItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmKelvaroEnhPL>(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 158u);
  EXPECT_EQ(converters[150], "AC_SPL_SetDefault");
  EXPECT_EQ(converters.back(), "AC_PaperTypeForAPS");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 107u);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules[65], "CSR_OUTPAPERtoSADDLESTICH");
  EXPECT_EQ(rules.back(), "CSR_PRINTTYPEtoDOCUMENTNAME");
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 8u);
  EXPECT_EQ(devices[6], "DEVAC_OptionHCFSelect");
  EXPECT_EQ(devices[7], "DEVAC_FoldedPaperTray");
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_JobOwnerName"}));
  EXPECT_EQ(Working(19), -1);  // ignored
}

TEST_F(KelvaroEnhPL, DefaultsResetCoversAndPaperType) {
  const std::vector<Item> worked = {{388, 1}, {404, 1}, {405, 1}, {406, 1}, {4112, 2}, {8, 12},
                                    {266, 12}, {4102, 22}, {293, 5}, {332, 3}};
  RunSettings({
      {"SetDefault:", worked, 1,
       {{388, 0}, {404, 0}, {405, 0}, {406, 0}, {4112, 0}, {8, 9}, {266, 1}, {4102, 48}, {293, 5}, {332, 3}}},
      {"SetDefault:", {{404, kAbsent}}, 0},
      {"SetDefault:", {{332, kAbsent}}, 1, {{8, 9}}},
      {"SetDefault:x", {}, 0},
  }, kWorkingOnly);
}

TEST_F(KelvaroEnhPL, TraysByTheFeederOption) {
  RunSettings({
      {"PaperSource:Tray6", kNoFeeder, 0},
      {"PaperSource:Tray6", kBothTrays, 1, {{265, 11}}},
      {"PaperSource:tray6", kTray6Only, 1, {{265, 11}}},
      {"PaperSource:Tray7", kBothTrays, 1, {{265, 268}}},
      {"PaperSource:Tray7", kTray6Only, 0},
      {"PaperSource:Tray6", {{769, 1}}, 0},  // the tray option no longer counts
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray8", {}, 0},
      {"OHPInsertSheetBin:Tray5", {}, 1, {{389, 4}}},
      {"OHPInsertSheetBin:MSI", {}, 1, {{389, 4}}},
      {"OHPInsertSheetBin:Tray7", kBothTrays, 1, {{389, 268}}},
      {"OHPInsertSheetBin:Tray7", kNoFeeder, 0},
      {"OHPInsertSheetBin:Tray8", {}, 0},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray8", {}, 1, {{407, 264}}},
      {"FaceCoverTray:Tray6", kTray6Only, 1, {{407, 11}}},
      {"FaceCoverTray:Tray7", kTray6Only, 0},
      {"ReverceCoverTray:MSI", {}, 1, {{408, 4}}},
      {"ReverceCoverTray:Auto", {}, 0},
      {"InsertSheetTray:Tray7", kBothTrays, 1, {{409, 268}}},
      {"InsertSheetTray:Tray6", kNoFeeder, 0},
  }, kWorkingOnly);
}

TEST_F(KelvaroEnhPL, PaperTypes) {
  RunSettings({
      {"PaperType:Label1", {}, 1, {{388, 68}}},
      {"PaperType:Label2", {}, 1, {{388, 58}}},
      {"PaperType:Index2", kNoFeeder, 1, {{388, 55}}},
      {"PaperType:CoatedPaper", {}, 0},
      {"PaperTypeForAPS:Index2", kNoFeeder, 0},
      {"PaperTypeForAPS:Index2", kBothTrays, 0},
      {"PaperTypeForAPS:Index2", kTray6Only, 1, {{4102, 55}}},
      {"PaperTypeForAPS:SuperThick", kTray6Only, 1, {{4102, 2}}},
      {"PaperTypeForAPS:CoatedPaperB", kTray6Only, 1, {{4102, 67}}},
      {"PaperTypeForAPS:SuperThickS1", kTray6Only, 1, {{4102, 65}}},
      {"PaperTypeForAPS:OHP", kBothTrays, 0},
      {"PaperTypeForAPS:Index1", kNoFeeder, 1, {{4102, 54}}},
      {"PaperTypeForAPS:User5", kNoFeeder, 1, {{4102, 17}}},
  }, kWorkingOnly);
}

// Words that need a feeder option are refused without a set.
TEST_F(KelvaroEnhPL, ValidityWithoutASet) {
  KelvaroLaterItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_PaperSource", 1000, "Tray6", 0},          {"AC_PaperSource", 1000, "Tray5", 1},
      {"AC_OHPInsertSheetBin", 1075, "MSI", 1},      {"AC_FrontCoverBin", 1138, "Tray7", 0},
      {"AC_BackCoverBin", 1139, "Tray8", 1},         {"AC_InsertSheetInterposerBin", 1140, "Tray6", 0},
      {"AC_PaperType", 1074, "Label2", 1},           {"AC_PaperTypeForAPS", 1182, "Index2", 0},
      {"AC_PaperTypeForAPS", 1182, "Thick", 1},      {"AC_SPL_SetDefault", 1134, "", 1},
  });
}

TEST_F(KelvaroEnhPL, PaperSizesByTrayAndFeeder) {
  RunRules({
      {"PaperSize:A3,PaperSource:Tray6", kBothTrays, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3,PaperSource:Tray6", kTray6Only, ""},
      {"PaperSize:A3,PaperSource:Tray7", kBothTrays, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3", With(kTray6Only, {{265, 268}}), "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A5,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A5,PaperSource:Tray4", {}, ""},
      {"OutPaper:A6,PaperSource:Tray3", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A4,OutPaper:A5,PaperSource:Tray6", kBothTrays, "PAPERSOURCEtoPAPERSIZE"},
  });
}

// OHP interleaving by the size and the interleaving tray; off, every tray is allowed.
TEST_F(KelvaroEnhPL, OhpInterleavingBySizeAndTray) {
  const std::string kOhp = "PaperSource:Tray5,PaperType:OHP,OHPInsertSheet:Yes";
  RunRules({
      {kOhp, {}, ""},
      {kOhp + ",PaperSize:A3,OHPInsertSheetBin:Tray6", kBothTrays, "OHPPRINTtoPAPERSIZE"},
      {kOhp + ",PaperSize:A3,OHPInsertSheetBin:Tray6", kTray6Only, ""},
      {kOhp + ",PaperSize:A5,OHPInsertSheetBin:Tray1", {}, "OHPPRINTtoPAPERSIZE"},
      {"PaperSource:Tray5,PaperSize:A5,OHPInsertSheetBin:Tray1", {}, ""},
      {kOhp + ",OHPInsertSheetBin:MSI", {}, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"OHPInsertSheet:Yes", {}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperTypeForAPS:OHP", kTray6Only, ""},
      {"OHPInsertSheet:Yes,PaperSource:Tray1", {}, ""},
      {"OHPInsertSheet:Yes,PaperSource:Tray5,PaperType:Thick", {}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:Tray1,Staple:UpperLeft,Collate:Yes,OutBin:Finisher,OutPaper:A4", {},
       "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:Tray3,Punch:Left,OutPaper:A4", {}, "PUNCHPOSITIONtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:Tray3,Folding:FoldingZ", {{793, 1}}, "FOLDINGtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:Tray3,OutputSelection:HighCapacityStacker", {},
       "OUTPUTSELECTIONtoOHPINSERTSHEET"},
  });
}

// Staple positions by the finisher bits of the size: corner staples need a staple bit and saddle stitching a
// saddle bit.
TEST_F(KelvaroEnhPL, StaplesBySize) {
  const std::string kFinished = ",Collate:Yes,OutBin:Finisher";
  const std::string kSaddle = ",Collate:Yes,OutBin:BookletTray";
  const std::vector<Item> booklet = {{794, 1}};
  RunRules({
      {"Staple:UpperLeft,OutPaper:A4" + kFinished, {}, ""},
      {"Staple:UpperLeft,OutPaper:A5,PaperSource:Tray5" + kFinished, {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Staple:LeftDouble,OutPaper:A3" + kFinished, {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Staple:LeftDoubleLAND,OutPaper:A3" + kFinished, {}, ""},
      {"Staple:SaddleStich,OutPaper:A4" + kSaddle, booklet, ""},
      {"Staple:SaddleStich,OutPaper:B5" + kSaddle, booklet, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Staple:UpperLeft,OutPaper:A4Cover,PaperSource:Tray5" + kFinished, {}, ""},
      {"Staple:SaddleStich,OutPaper:A4Cover,PaperSource:Tray5" + kSaddle, booklet, "PAPERSIZEtoSTAPLEPOSITION"},
  });
}

TEST_F(KelvaroEnhPL, FoldingByOutputSizeAndTray) {
  const std::vector<Item> booklet = {{794, 1}}, folder = {{793, 1}};
  const std::string kFolio = "Folding:FoldingFolio,OutBin:BookletTray";
  RunRules({
      {kFolio + ",OutPaper:A4", booklet, ""},
      {kFolio + ",OutPaper:A4,EnableMixsizePrint:Yes", booklet, "OUTPAPERtoFOLDING"},
      {kFolio + ",OutPaper:A4Cover,PaperSource:Tray5", booklet, "OUTPAPERtoFOLDING"},
      {kFolio + ",OutPaper:9X11,PaperSource:Tray5", booklet, "OUTPAPERtoFOLDING"},
      {"Folding:FoldingZ,PaperSource:Tray6", With(folder, kBothTrays), "FOLDINGtoINPUTBIN"},
      {"Folding:FoldingZ,PaperSource:Tray6", With(folder, kTray6Only), ""},
      {"Folding:FoldingZ,PaperSource:Tray7", With(folder, kBothTrays), "FOLDINGtoINPUTBIN"},
      {"Folding:FoldingZ,PaperSource:Tray2", folder, "FOLDINGtoINPUTBIN"},
      {"Folding:FoldingZ,PaperSource:Tray4", folder, ""},
      {"Folding:FoldingZ,PaperSource:Tray5,PaperType:Label1", folder, "PAPERTYPEtoFOLDING"},
      {"Folding:FoldingZ,PaperSource:Tray5,PaperType:Punched", folder, ""},
      {"Folding:FoldingZ,PaperTypeForAPS:CoatedPaperA", With(folder, kTray6Only), "PAPERTYPEtoFOLDING"},
  });
}

// Paper types against duplex, the stacker, staples, punches and the covers from "Tray5".
TEST_F(KelvaroEnhPL, PaperTypesAgainstFinishing) {
  const std::string kFinished = ",Collate:Yes,OutBin:Finisher,OutPaper:A4";
  const std::string kCover = ",FaceCover:Yes,FaceCoverTray:Tray5,OutPaper:A4";
  const std::vector<Item> saddleFold = {{794, 1}, {1029, 2}};
  RunRules({
      {"PaperSource:Tray5,PaperType:Normal,Duplex:LongEdge", {}, ""},
      {"PaperSource:Tray5,PaperType:Label1,Duplex:LongEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperTypeForAPS:CoatedPaper,Duplex:LongEdge", kTray6Only, "DUPLEXtoPAPERTYPEAPS"},
      {"PaperSource:Tray5,PaperType:Label2,OutputSelection:HighCapacityStacker", {}, "PAPERTYPEtoOUTPUTSELECTION"},
      {"PaperTypeForAPS:SuperThickS1,OutputSelection:HighCapacityStacker", kTray6Only,
       "PAPERTYPEtoOUTPUTSELECTION"},
      {"PaperSource:Tray5,PaperType:Label2,Staple:UpperLeft" + kFinished, {}, "OUTBINtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Index1,Staple:UpperLeft" + kFinished, {}, ""},
      {"PaperTypeForAPS:NormalReverceS1,Staple:UpperLeft" + kFinished, kTray6Only, ""},
      {"PaperTypeForAPS:CoatedPaper2,Staple:UpperLeft" + kFinished, kTray6Only, "OUTBINtoPAPERTYPEAPS"},
      {"PaperSource:Tray5,PaperType:Label1,Punch:Left,OutPaper:A4", {}, "PUNCHPOSITIONtoPAPERTYPE"},
      {"PaperTypeForAPS:CoatedPaper2,Punch:Left,OutPaper:A4", kTray6Only, "PUNCHPOSITIONtoPAPERTYPEAPS"},
      {"PaperType:Label1,Staple:UpperLeft,Collate:Yes,OutBin:Finisher" + kCover, {}, "COVERBINtoPAPERTYPE"},
      {"PaperType:Label1,Staple:UpperLeft,FaceCover:Yes,FaceCoverTray:Tray3" + kFinished, {}, ""},
      {"PaperType:Label1,Punch:Left" + kCover, {}, "COVERBINtoPUNCHPOSITION"},
      {"PaperType:Label2,UseSaddleStapler:Fold,OutBin:BookletTray" + kCover, saddleFold,
       "COVERBINtoFINISHINGFOLD"},
      {"PaperType:Normal,UseSaddleStapler:Fold,OutBin:BookletTray" + kCover, saddleFold, ""},
  });
}

// Saddle stitching and the mixed-size finishing by the trays, "Tray6" with the feeder of "Tray6" alone.
TEST_F(KelvaroEnhPL, SaddleAndMixedFinishingByTray) {
  const std::vector<Item> booklet = {{794, 1}};
  const std::string kSaddle = "Staple:SaddleStich,Collate:Yes,OutBin:BookletTray,OutPaper:A4";
  const std::string kMixed = "Staple:MixSize,Collate:Yes,OutBin:Finisher,EnableMixsizePrint:Yes";
  RunRules({
      {kSaddle + ",PaperSource:Tray6", With(booklet, kBothTrays), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {kSaddle + ",PaperSource:Tray6", With(booklet, kTray6Only), ""},
      {kSaddle + ",PaperSource:Tray1", booklet, "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {kSaddle + ",FaceCover:Yes,FaceCoverTray:Tray6", With(booklet, kBothTrays),
       "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {kSaddle + ",FaceCover:Yes,FaceCoverTray:Tray6", With(booklet, kTray6Only), ""},
      {kSaddle + ",FaceCover:Yes,FaceCoverTray:Tray8", booklet, ""},
      {kSaddle + ",FaceCover:No,FaceCoverTray:Tray2", booklet, ""},
      {kSaddle + ",ReverceCover:Yes,ReverceCoverTray:Tray2", booklet, "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {kSaddle + ",InsertSheetCover:Yes,InsertPaperPos:2,InsertSheetTray:Tray7", With(booklet, kBothTrays),
       "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
      {kMixed, {}, ""},
      {kMixed + ",PaperSource:Tray5", {}, ""},
      {kMixed + ",PaperSource:Tray3", {}, "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Punch:MixSize,EnableMixsizePrint:Yes,PaperSource:Tray4", {}, "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
  });
}

// Double staples and punch edges that the sheet's orientation refuses, from the trays that check them.
TEST_F(KelvaroEnhPL, TraysAgainstStaplesAndPunches) {
  const std::string kStapled = ",Collate:Yes,OutBin:Finisher,OutPaper:A4";
  RunRules({
      {"Staple:LeftDouble,PaperSource:Tray1" + kStapled, {}, ""},
      {"Staple:LeftDoubleLAND,PaperSource:Tray1" + kStapled, {}, "INPUTBINtoSTAPLEPOSITION"},
      {"Staple:LeftDoubleLAND,PaperSource:Tray6" + kStapled, kBothTrays, "INPUTBINtoSTAPLEPOSITION"},
      {"Staple:LeftDoubleLAND,PaperSource:Tray6" + kStapled, kTray6Only, ""},
      {"Staple:LeftDoubleLAND,PaperSource:Tray5" + kStapled, {}, ""},
      {"Staple:LeftDoubleLAND,FaceCover:Yes,FaceCoverTray:Tray2" + kStapled, {}, "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Staple:LeftDoubleLAND,FaceCover:No,FaceCoverTray:Tray2" + kStapled, {}, ""},
      {"Staple:LeftDoubleLAND,FaceCover:Yes,FaceCoverTray:Tray6" + kStapled, kTray6Only, ""},
      {"Staple:LeftDoubleLAND,ReverceCover:Yes,ReverceCoverTray:Tray7" + kStapled, kBothTrays,
       "BACKCOVERTRAYtoSTAPLEPOSITION"},
      {"Punch:Upper,OutPaper:A4,PaperSource:Tray6", kBothTrays, "INPUTBINtoPUNCHPOSITION"},
      {"Punch:Upper,OutPaper:A4,PaperSource:Tray6", kTray6Only, ""},
      {"Punch:Left,OutPaper:A4,PaperSource:Tray2", {}, ""},
      {"Punch:Upper,OutPaper:A4,PaperSource:Tray2", {}, "INPUTBINtoPUNCHPOSITION"},
  });
}

// Confidential box prints need the box number and, with a set document name, that name; the hard-disk rule
// is switched off.
TEST_F(KelvaroEnhPL, ConfidentialBoxPrints) {
  const std::string kBox = "PrintType:SintenBox,Collate:Yes";
  RunRules({
      {kBox, {{335, 1}}, "PRINTTYPEtoBOXNUMBER"},
      {kBox, {{335, 1}}, "", {{435, "12"}}},
      {kBox, {{335, 0}}, "PRINTTYPEtoDOCUMENTNAME", {{435, "12"}}},
      {kBox, {{335, 0}}, "", {{435, "12"}, {347, "Report"}}},
      {"PrintType:Delayed", {{771, 0}}, ""},
  });
}

// User papers inside and outside the windows of the tray helper, and not stored.
TEST_F(KelvaroEnhPL, UserPapersByTheirEdges) {
  RunRules({
      // User paper 1 of 2100 x 2970.
      {"PaperSize:User1", {}, "", {}, {{1, 2100, 2970}}},
      {"PaperSize:User1,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{1, 2100, 2970}}},
      {"PaperSize:User1,PaperSource:Tray6", kBothTrays, "", {}, {{1, 2100, 2970}}},
      {"PaperSize:User1,PaperSource:Tray7", kBothTrays, "", {}, {{1, 2100, 2970}}},
      {"PaperSize:User1,PaperSource:Tray6", kTray6Only, "", {}, {{1, 2100, 2970}}},
      {"PaperSize:User1", With(kTray6Only, {{265, 268}}), "PAPERSOURCEtoPAPERSIZE", {}, {{1, 2100, 2970}}},
      // User paper 1 of 2200 x 3200.
      {"PaperSize:User1,PaperSource:Tray6", kBothTrays, "", {}, {{1, 2200, 3200}}},
      {"PaperSize:User1,PaperSource:Tray6", kTray6Only, "PAPERSOURCEtoPAPERSIZE", {}, {{1, 2200, 3200}}},
      {"PaperSize:User1,PaperSource:Tray3", {}, "", {}, {{1, 2200, 3200}}},
      // Both staple windows: corner staples and saddle stitching.
      // User paper 1 of 2500 x 3500.
      {"OutPaper:User1,Staple:UpperLeft,Collate:Yes,OutBin:Finisher", {}, "", {}, {{1, 2500, 3500}}},
      {"OutPaper:User1,Staple:SaddleStich,Collate:Yes,OutBin:BookletTray", {{794, 1}}, "", {}, {{1, 2500, 3500}}},
      {"OutPaper:User1,Folding:FoldingFolio,OutBin:BookletTray", {{794, 1}}, "", {}, {{1, 2500, 3500}}},
      // The staple window alone, then the saddle window alone.
      // User paper 1 of 1900 x 2500.
      {"OutPaper:User1,Staple:UpperLeft,Collate:Yes,OutBin:Finisher", {}, "", {}, {{1, 1900, 2500}}},
      {"OutPaper:User1,Staple:SaddleStich,Collate:Yes,OutBin:BookletTray", {{794, 1}},
       "PAPERSIZEtoSTAPLEPOSITION", {}, {{1, 1900, 2500}}},
      // User paper 1 of 2200 x 4500.
      {"OutPaper:User1,Staple:UpperLeft,Collate:Yes,OutBin:Finisher", {},
       "PAPERSIZEtoSTAPLEPOSITION", {}, {{1, 2200, 4500}}},
      {"OutPaper:User1,Staple:SaddleStich,Collate:Yes,OutBin:BookletTray", {{794, 1}}, "", {}, {{1, 2200, 4500}}},
      // Neither staple window nor the folio window.
      // User paper 1 of 1500 x 2000.
      {"OutPaper:User1,Staple:UpperLeft,Collate:Yes,OutBin:Finisher,PaperSource:Tray5", {},
       "PAPERSIZEtoSTAPLEPOSITION", {}, {{1, 1500, 2000}}},
      {"OutPaper:User1,Folding:FoldingFolio,OutBin:BookletTray,PaperSource:Tray5", {{794, 1}},
       "OUTPAPERtoFOLDING", {}, {{1, 1500, 2000}}},
      // User paper 1 not stored.
      {"PaperSize:User1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User1,PaperSource:Tray5", {}, ""},
      {"PaperSize:User1,PaperSource:Tray6", kBothTrays, "PAPERSOURCEtoPAPERSIZE"},
  });
}

// The staple bits past the size rows: the printed size (262, and 8 at "SameAsPaperSize"), then the user paper;
// without both sizes no bits, the user paper not asked.
TEST_F(KelvaroEnhPL, StapleBitsNeedBothSizes) {
  KelvaroLaterItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmKelvaroEnhPL>();
  ASSERT_NE(model, nullptr);
  ASSERT_TRUE(StoreUserPaper({1, 2500, 3500}));
  const auto bits = [model](CAttrSet* set) {
    return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0);
  };
  ExpectCallReads("user paper as output", bits, {}, {{{262, 262}, {8, 9}}, 0x33, {}, {{262}}, {}, 44});
  ExpectCallReads("user paper as printed", bits, {}, {{{262, 267}, {8, 262}}, 0x33, {}, {{262, 8}}, {}, 65});
  ExpectCallReads("no paper size", bits, {}, {{{262, 262}}, 0, {}, {{262}}});
  ExpectCallReads("no output size", bits, {}, {{{8, 262}}, 0, {}, {{}}});
  RemoveUserPaper(1);
}

// The staple bits try each size in turn, its "SameAsPaperSize" row and then its output-size row: "A4" as the
// output size holds at the second row; "8KAIW" as the paper size at the last size's first row.
TEST_F(KelvaroEnhPL, StapleBitsTryEachSizeInTurn) {
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmKelvaroEnhPL>();
  ASSERT_NE(model, nullptr);
  const auto bits = [model](CAttrSet* set) {
    return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0);
  };
  const ReadTally sizes{"the size reads", {262, 8}};
  ExpectCallReads("A4 as output", bits, {sizes}, {{{262, 9}, {8, 1}}, 35, {4}, {{262, 8, 262, 262}}});
  ExpectCallReads("B5 as paper", bits, {sizes}, {{{262, 267}, {8, 13}}, 1, {10}, {{262, 8, 262, 8, 262, 262, 8, 262, 262, 8}}});
  ExpectCallReads("8KAIW as paper", bits, {sizes}, {{{262, 267}, {8, 282}}, 34, {2 + 20 * 3 + 2}});
}

// The tray and interleaving-tray size rules try each size in turn too, after the paper-only rows of "A1", "A2"
// and "10X11": "A4" as the output size holds at its own output-size row, "User1" as the output size at the last
// size's; the paper-only "10X11" holds at the third row whatever the order.
TEST_F(KelvaroEnhPL, TraySizeRulesTryEachSizeInTurn) {
  ASSERT_NE(Open(), nullptr);
  const ReadTally sizes{"the size reads", {262, 8}};
  const struct {
    const char* rule;
    CallReadsCase reads;
  } cases[] = {
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{{262, 9}, {8, 1}, {265, 1}, {810, 0}}, 1, {36}}},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{{262, 267}, {8, 13}, {265, 3}, {810, 0}}, 1, {80}}},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{{262, 262}, {8, 9}, {265, 4}, {810, 1}}, 1, {554}}},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{{262, 267}, {8, 45}, {265, 4}, {810, 2}}, 0, {50}}},
      {"CSR_OHPPRINTtoPAPERSIZE", {{{262, 13}, {8, 9}, {389, 2}, {481, 1}, {810, 0}}, 1, {30}}},
      {"CSR_OHPPRINTtoPAPERSIZE", {{{262, 267}, {8, 282}, {389, 11}, {481, 1}, {810, 2}}, 1, {638}}},
  };
  for (const auto& c : cases) {
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    ExpectCallReads(c.rule, [rule](CAttrSet* set) { return rule->Check(set); }, {sizes}, c.reads);
  }
  Close();
}

// The feeder option and the folded-paper tray bring trays, paper types and folds back to what they allow.
TEST_F(KelvaroEnhPL, FeederAndFoldedTrayCorrectTheSettings) {
  const std::vector<Item> inFeeder = {{265, 11}, {389, 268}, {481, 1}, {407, 11}, {408, 268}, {409, 2},
                                      {4102, 24}, {810, 2}};
  RunDeviceCases({
      {"no feeder", [](DeviceInfo& d) { d.sBigTray = 2; }, 1,
       {{810, 0}, {265, 7}, {389, 7}, {481, 0}, {407, 1}, {408, 1}, {409, 2}, {4102, 48}}, {}, inFeeder},
      {"feeder of Tray6 alone", [](DeviceInfo& d) { d.sBigTray = 3; }, 1,
       {{810, 2}, {265, 11}, {389, 7}, {481, 0}, {407, 11}, {408, 1}, {4102, 24}}, {}, inFeeder},
      {"feeder of both trays", [](DeviceInfo& d) { d.sBigTray = 4; }, 1,
       {{810, 1}, {265, 11}, {389, 268}, {481, 1}, {408, 268}, {4102, 48}}, {}, inFeeder},
      {"feeder code outside the table", [](DeviceInfo& d) { d.sBigTray = 1; }, 1, {{810, 2}, {4102, 24}}, {},
       inFeeder},
      {"folded-paper tray removed", [](DeviceInfo& d) { d.sFoldedPaperTray = 2; }, 1,
       {{793, 0}, {266, 1}, {4097, 0}, {497, 0}}, {}, {{793, 1}, {4097, 1}, {497, 1}, {266, 20}}},
      {"folded-paper tray removed keeps the folio fold", [](DeviceInfo& d) { d.sFoldedPaperTray = 2; }, 1,
       {{793, 0}, {266, 21}, {4097, 4}}, {}, {{793, 1}, {794, 1}, {4097, 4}, {266, 21}}},
  });
}

// The OHP-paper rule reads its two paper types first, then tests each row built from them in its own order of
// items.
TEST_F(KelvaroEnhPL, OhpPaperRuleReadsItsTypesBeforeTheBuiltRows) {
  ASSERT_NE(Open(), nullptr);
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 0}, {481, 1}}, 0, {388, 4102, 265, 4102, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {4102, 3}, {481, 1}}, 0, {388, 4102, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 0}, {4102, 0}, {481, 1}}, 1, {388, 4102, 265, 265}},
  });
  Close();
}

// The folding-tray rule tries the rows of "Tray1", "Tray2" and "Tray7" first and reads the feeder option (810)
// only then, for the row of "Tray6".
TEST_F(KelvaroEnhPL, FoldingTrayRuleReadsTheFeederAfterTheFixedTrays) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> fixedTraysTried(18, 265);  // three rows of six columns, each failing on the tray
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<RuleReadsCase> cases = {
      {{{265, 1}, {4097, 1}, {810, 2}}, 0, {265, 4097, 265, 4097, 265, 4097}},
      {{{265, 11}, {4097, 1}, {810, 1}}, 0, then(then({265, 4097}, fixedTraysTried), {810, 265, 4097, 265, 4097})},
      {{{265, 11}, {4097, 1}, {810, 2}}, 1, then(then({265, 4097}, fixedTraysTried), {810})},
      {{{265, 7}, {4097, 1}, {810, 0}}, 1,
       then(then({265, 4097}, fixedTraysTried), then({810}, std::vector<DWORD>(6, 265)))},
  };
  RunRuleReads(*h->object, "CSR_FOLDINGtoINPUTBIN", cases);
  Close();
}

// The tray rules against staples and punches ask the sheet's edge first, try the rows of "Tray1", "Tray2" and
// "Tray7", and read the feeder option (810) only then, for the row of "Tray6".
TEST_F(KelvaroEnhPL, TrayEdgeRulesReadTheFeederAfterTheFixedTrays) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object,
               {
                   {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 1}, {320, 1}, {7, 1}, {295, 1}, {810, 1}}, 1,
                    {265, 295, 320, 7, 265}},
                   {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 11}, {320, 1}, {7, 1}, {295, 1}, {810, 2}}, 1,
                    {265, 295, 320, 7, 265, 265, 265, 810}},
                   {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 11}, {320, 1}, {7, 2}, {295, 1}, {810, 1}}, 0,
                    {265, 295, 320, 7, 265, 265, 265, 810, 265}},
                   {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 11}, {341, 1}, {7, 2}, {295, 1}, {810, 1}}, 0,
                    {265, 295, 341, 7, 265, 265, 265, 810, 265}},
                   {"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", {{404, 1}, {407, 11}, {320, 1}, {7, 2}, {295, 1}, {810, 1}},
                    0, {404, 407, 295, 320, 7, 404, 407, 404, 407, 404, 407, 810, 404, 407}},
                   {"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", {{406, 1}, {409, 3}, {320, 1}, {7, 2}, {295, 1}, {810, 1}},
                    0, {406, 409, 295, 320, 7, 406, 409, 406, 409}},
               });
  Close();
}

}  // namespace
