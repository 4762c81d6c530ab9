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
