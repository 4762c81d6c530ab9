// The Vantoro printer's rules on paper size, trays, output, print mode and resolution, on the class installed
// for a driver name of its own.
#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/models/tests/vantoro_items.h"
#include "settingslib/models/vantoro/vantoro.h"

namespace {

using namespace modeltest;

class VantoroRules : public ModelTest {
 protected:
  void SetUp() override {
    startItems = VantoroItems;
    model_ = std::make_unique<InstallUnregistered<CQvDdmVantoro>>(machine, catalogue::VantoroDriverName(1),
                                                                  "6.4.0.0", kKindPrinter, 1005,
                                                                  catalogue::kVantoroFirstModelId + 1);
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }
  std::unique_ptr<InstallUnregistered<CQvDdmVantoro>> model_;
};

// OHP insert sheets against copies; the effective size against the paper source and the cover trays.
TEST_F(VantoroRules, CopiesSizesAndTrays) {
  RunRules({
      {"Copies:1", {{481, 1}}, ""},
      {"Copies:2", {{481, 1}}, "OHPPRINTtoCOPIES"},
      {"Copies:5", {{481, 0}}, ""},
      {"Copies:1", {{481, 2}}, "OHPPRINTtoCOPIES"},
      {"PaperSize:A6,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:MSI", {}, ""},
      {"PaperSize:A4,OutPaper:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Auto,PaperTypeForAPS:Thick", {{810, 5}}, ""},
      {"PaperSize:Hagaki,PaperSource:Auto,PaperTypeForAPS:Thick", {{810, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperTypeForAPS:Thick", {{810, 5}, {265, 283}}, ""},
      {"PaperSize:Hagaki,PaperTypeForAPS:Thick", {{810, 1}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:8X10,PaperSource:Tray1", {{804, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:8X10", {{804, 3}, {810, 1}, {265, 11}}, ""},
      {"PaperSize:A6,PaperSource:MSI,FaceCover:Yes,FaceCoverTray:Tray1", {}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:A6,PaperSource:MSI,FaceCover:No,FaceCoverTray:Tray1", {}, ""},
      {"PaperSize:A6,PaperSource:MSI,ReverceCover:Yes,ReverceCoverTray:Tray8", {}, ""},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick,InsertSheetCover:Yes,InsertSheetTray:MSI,"
       "InsertPaperPos:3",
       {}, ""},
  });
}

// Duplex, paper type and output bin by the effective size; the mailbox sizes.
TEST_F(VantoroRules, DuplexPaperTypesAndOutput) {
  RunRules({
      {"PaperSize:C5,PaperSource:MSI,PaperType:Thick", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A4", {{16, 3}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray1,PaperType:Normal", {{4102, 18}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Normal", {{4102, 18}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Hagaki", {}, ""},
      {"PaperSize:C4,PaperSource:MSI,PaperType:Envelope", {{9485, 1}}, ""},
      {"PaperSize:C4,PaperSource:MSI,PaperType:Hagaki", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:A4,PaperSource:MSI,PaperType:Index1", {}, ""},
      {"PaperSize:A3,PaperSource:MSI,PaperType:Index1", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:User2,PaperSource:MSI,PaperType:Index1", {}, ""},
      {"PaperSize:B5", {{266, 21}, {807, 3}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A3", {{266, 20}, {807, 4}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A4", {{266, 20}, {807, 4}}, ""},
      {"PaperSize:B5", {{266, 21}, {807, 0}}, ""},
      {"PaperSize:A6,PaperSource:MSI", {{444, 5}}, "OUTPAPERtoOUTPUTSELECTION"},
      {"PaperSize:User7,PaperSource:MSI", {{444, 5}}, ""},
      {"PaperSize:A6,OutPaper:A3,PaperSource:MSI", {{444, 5}}, ""},
      {"PaperSize:A6,PaperSource:MSI", {{444, 0}}, ""},
  });
}

// Two-sided printing by paper type and source; the print mode, resolution and mailbox choice.
TEST_F(VantoroRules, DuplexTypesModesAndMailbox) {
  RunRules({
      {"PaperSource:MSI,PaperType:Thick", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:Thick", {{16, 2}}, ""},
      {"PaperSource:Auto", {{4102, 26}, {16, 2}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:Label1", {{16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"PrintMode:Normal", {{799, 0}, {271, 1288}}, ""},
      {"Copies:1", {{799, 0}, {271, 1288}}, "POLISH"},
      {"Res:1200", {{271, 264}}, "PRINTMODEtoRESOLUTION"},
      {"Res:1200,PrintMode:HighMinute", {}, ""},
      // Judged on the paper size itself, whatever the output size; A1 needs the oversize display (8194).
      {"Res:1200,PrintMode:HighMinute,PaperSize:A1,OutPaper:A3", {{8194, 1}}, "RESOLUTIONtoPAPERSIZE"},
      {"Res:1200,PrintMode:HighMinute,PaperSize:A3,OutPaper:A3", {}, ""},
      {"SpecifyMailBoxBin:System", {{772, 0}}, "MAILBOX"},
      {"SpecifyMailBoxBin:System", {{772, 2}}, "MAILBOX"},
      {"SpecifyMailBoxBin:System", {{772, 1}}, ""},
      {"SpecifyMailBoxBin:Application", {{772, 0}}, ""},
      {"Copies:1", {{972, 2}}, "MAILBOX"},
  });
}

}  // namespace

namespace {

// Staple and punch positions by the effective size, the holes, mailbox output and the output bin; a user paper
// in the paper size takes every position when the output size has no row.
TEST_F(VantoroRules, StapleAndPunchBySize) {
  RunRules({
      {"PaperSize:A3", {{326, 771}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A3", {{326, 257}, {266, 12}}, ""},
      {"PaperSize:A4", {{326, 771}, {266, 12}}, ""},
      {"PaperSize:12X18,PaperSource:MSI", {{326, 259}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:B5", {{326, 1028}, {266, 12}}, ""},
      {"PaperSize:B5", {{326, 514}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:User1,OutPaper:12.6X19.2", {{326, 514}, {266, 12}}, ""},
      {"PaperSize:B5", {{344, 771}, {445, 0}, {266, 12}}, ""},
      {"PaperSize:B5", {{344, 771}, {445, 1}, {266, 12}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:B5", {{344, 257}, {445, 2}, {266, 12}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:User1,OutPaper:12.6X19.2", {{344, 257}, {445, 1}, {266, 12}}, ""},
      {"Copies:1", {{344, 1542}, {498, 1}, {444, 5}, {266, 12}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{344, 1542}, {498, 1}, {444, 0}, {266, 12}}, ""},
      {"Copies:1", {{344, 771}, {266, 21}}, "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{344, 771}, {266, 23}}, ""},
  });
}

// Trays that cannot serve some positions, and paper types that are not punched.
TEST_F(VantoroRules, StapleAndPunchByTrayAndPaperType) {
  RunRules({
      {"PaperSource:Tray3", {{326, 260}, {266, 12}}, "INPUTBINtoSTAPLEPOSITION"},
      {"PaperSource:Tray3", {{326, 259}, {266, 12}}, ""},
      {"PaperSource:Tray1", {{326, 260}, {266, 12}}, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray4", {{326, 514}, {266, 12}}, "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"FaceCover:No,FaceCoverTray:Tray4", {{326, 514}, {266, 12}}, ""},
      {"Copies:1", {{265, 11}, {810, 1}, {344, 257}, {266, 12}}, "INPUTBINtoPUNCHPOSITION"},
      {"InsertSheetCover:Yes,InsertSheetTray:Tray3,InsertPaperPos:3", {{344, 514}, {266, 12}},
       "INSERTSHEETTRAYtoPUNCHPOSITION"},
      {"PaperSource:MSI,PaperType:Envelope", {{9485, 1}, {344, 257}, {266, 12}}, "PUNCHtoPAPERTYPE"},
      {"PaperSource:Auto", {{4102, 26}, {344, 257}, {266, 12}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:OHP", {{344, 257}, {266, 12}}, "PUNCHtoAPSPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:OHP,FaceCover:Yes,FaceCoverTray:MSI", {{344, 257}, {266, 12}},
       "COVERBINtoPUNCHPOSITION"},
      {"PaperSource:Tray1,PaperType:OHP", {{344, 257}, {266, 12}}, ""},
  });
}

// With Z-folding the positions follow the fold's direction and whether the sheet stands upright.
TEST_F(VantoroRules, ZFolding) {
  RunRules({
      {"Copies:1", {{497, 1}, {344, 257}, {4098, 0}, {266, 12}}, "DIRECTION_OF_ZFOLDINGtoPUNCH"},
      {"Copies:1", {{497, 1}, {344, 257}, {4098, 1}, {266, 12}}, ""},
      {"Copies:1", {{497, 0}, {344, 257}, {4098, 0}, {266, 12}}, ""},
      {"Copies:1", {{497, 1}, {326, 774}, {4098, 1}, {7, 1}, {295, 1}, {266, 12}}, ""},
      {"Copies:1", {{497, 1}, {326, 774}, {4098, 0}, {7, 1}, {295, 1}, {266, 12}}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", {{497, 1}, {326, 774}, {4098, 0}, {7, 2}, {295, 1}, {266, 12}}, ""},
      {"Copies:1", {{497, 1}, {326, 516}, {4098, 1}, {266, 12}}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", {{497, 0}, {326, 516}, {4098, 1}, {266, 12}}, ""},
  });
}

}  // namespace

namespace {

// Tab printing: its trays, index paper from the bypass and by automatic selection, its sizes and what it
// excludes; an absent tab item counts as tab printing on.
TEST_F(VantoroRules, TabPrinting) {
  const std::vector<Item> tray1 = {{18, 1}, {265, 1}};
  auto with = [&](std::vector<Item> more) {
    std::vector<Item> all = tray1;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  RunRules({
      {"TabPrint:A4", {{18, 1}, {265, 3}}, ""},
      {"TabPrint:A4", {{18, 1}, {265, 2}}, "TABPRINTtoINPUTBIN"},
      {"TabPrint:A4", {{18, 1}, {265, 11}, {810, 1}}, "TABPRINTtoINPUTBIN"},
      {"TabPrint:A4", {{18, 1}, {265, 283}, {810, 5}}, ""},
      {"TabPrint:No", {{265, 2}}, ""},
      {"TabPrint:A4,PaperSource:MSI,PaperType:Index1", {{18, 1}}, ""},
      {"TabPrint:A4,PaperSource:MSI,PaperType:Normal", {{18, 1}}, "TABPRINTtoPAPERTYPE"},
      {"TabPrint:A4", {{18, 1}, {4102, 99}}, ""},
      {"TabPrint:A4", {{18, 1}, {4102, 48}}, "TABPRINTtoPAPERTYPE"},
      {"TabPrint:A4,PaperType:Normal", tray1, ""},
      {"TabPrint:A4,PaperSize:User12", tray1, ""},
      {"TabPrint:A4,PaperSize:A3", tray1, "TABPRINTtoPAPERSIZE"},
      {"TabPrint:A4,PaperSize:A3,OutPaper:8.5X11", tray1, ""},
      {"TabPrint:A4", {{18, 0}, {265, 1}}, "TABPRINTtoCOLLATE"},
      {"TabPrint:A4", with({{295, 2}}), "TABPRINTtoNUP"},
      {"TabPrint:A4", with({{16, 2}}), "TABPRINTtoDUPLEX"},
      {"TabPrint:A4,FaceCover:Yes,FaceCoverTray:Tray1", tray1, "TABPRINTtoCOVER"},
      {"TabPrint:A4", with({{481, 1}}), "TABPRINTtoOHPINSERTSHEET"},
      {"TabPrint:A4", with({{326, 259}, {266, 12}}), "TABPRINTtoSTAPLE"},
      {"TabPrint:A4", with({{344, 771}, {266, 12}, {498, 0}}), ""},
      {"TabPrint:A4,PaperSource:MSI,PaperType:Index1", {{18, 1}, {438, 2}}, "TABPRINTtoMSIORIENT"},
      {"TabPrint:A4", with({{438, 2}}), ""},
      {"Copies:1", {{4120, kAbsent}}, "TABPRINTtoPAPERTYPE"},
      {"Copies:1", {{18, 1}, {4112, 1}, {404, 1}, {407, 264}, {447, 1}}, "TABPRINTtoFINISHING_FOLD_FRONT"},
      {"Copies:1", {{18, 1}, {4112, 0}, {404, 1}, {407, 264}, {447, 1}}, ""},
      {"Copies:1", {{18, 1}, {4112, 1}, {404, 1}, {407, 264}, {447, 0}}, ""},
  });
}

}  // namespace
