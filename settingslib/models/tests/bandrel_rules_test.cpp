// CQvDdmBandrel's constraint rules on covers, print type, forms, page composition and paper sources.
#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/bandrel/bandrel.h"
#include "settingslib/models/tests/bandrel_items.h"
#include "settingslib/models/tests/kelvaro_items.h"

namespace {

using namespace modeltest;

class BandrelRules : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CQvDdmBandrel>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.5.5.11", kKindPrinter, 138, 1121);
    startItems = BandrelItems;
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }
  std::unique_ptr<InstallUnregistered<CQvDdmBandrel>> model_;
};

TEST_F(BandrelRules, CoversPrintTypeFormsAndComposition) {
  RunRules({
      {"CoverType:Blank", {{12, 1}, {18, 0}}, ""},
      {"CoverType:Blank,Copies:2", {{18, 0}}, "COVERTYPEtoCOPIES"},
      {"CoverType:Blank,Copies:2", {{18, 1}}, ""},
      {"Copies:2", {{332, 3}}, "COVERTYPEtoCOPIES"},
      {"PrintType:SamplePrint", {{771, 1}}, "PRINTTYPEtoCOPIES", {{1033, "Sato"}}},
      {"PrintType:SamplePrint,Copies:2", {{771, 1}}, "", {{1033, "Sato"}}},
      {"Copies:1", {{295, 2}, {336, 1}}, "NUPtoFORM"},
      {"Copies:1", {{339, 1}}, ""},
      {"Copies:1", {{295, 3}, {336, 1}}, ""},
      {"PageComposeType:Poster", {{336, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"PageComposeType:Poster,CoverType:Top", {}, "PAGECOMPOSETYPEtoCOVERTYPE"},
      {"Copies:1", {{321, 3}}, "PAGECOMPOSETYPEtoCOVERTYPE"},
      {"PageComposeType:Booklet", {}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"PageComposeType:Booklet,OutPaper:A4,CoverType:Blank", {{16, 2}}, ""},
      {"PageComposeType:Poster", {}, ""},
      {"OHPInsertSheet:Yes", {}, ""},
      {"OHPInsertSheet:Yes,Copies:5", {}, "OHPINSERTSHEETtoCOPIES"},
      {"Copies:5", {}, ""},
  });
}

TEST_F(BandrelRules, PaperSizesAndSources) {
  RunRules({
      {"PaperSize:A3", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 277}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A3,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"PaperSource:Tray2", {{805, 2}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray1", {{804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", {{804, 1}}, ""},
      {"PaperSize:LongAx3,PaperSource:MSI,PaperType:Thick", {{804, 1}}, ""},
      {"PaperSize:LongAx3,PaperSource:Auto", {{804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{265, 5}}, ""},
  });
  struct Paper {
    LONG shortEdge, longEdge;
    std::string source, refusedBy;
  } papers[] = {
      {1000, 1480, "MSI", ""},
      {1000, 1480, "Tray1", "PAPERSOURCEtoPAPERSIZE"},
      {3000, 4200, "MSI", "PAPERSOURCEtoPAPERSIZE"},
      {2159, 3556, "MSI", ""},
      {888, 1480, "MSI", "PAPERSOURCEtoPAPERSIZE"},
  };
  for (const Paper& p : papers) {
    SCOPED_TRACE(testing::Message() << p.shortEdge << "x" << p.longEdge << " " << p.source);
    StoreKelvaroUserPaper(1, p.shortEdge, p.longEdge);
    RunRules({{"PaperSize:User1,PaperSource:" + p.source, {}, p.refusedBy},
              {"OutPaper:User1,PaperSource:" + p.source, {}, p.refusedBy}});
  }
  RemoveKelvaroUserPaper(1);
  RunRules({{"PaperSize:User1,PaperSource:MSI", {}, "PAPERSOURCEtoPAPERSIZE"}});
}

TEST_F(BandrelRules, TraysDuplexTypesAndComposition) {
  const std::vector<Item> group1 = {{804, 1}};
  RunRules({
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray1", {}, ""},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray1,PaperSize:A3,OutPaper:A5", {}, ""},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray1,OutPaper:C5,PaperSource:MSI,PaperType:Envelope", {},
       "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"OHPInsertSheetBin:Tray1,OutPaper:C5,PaperSource:MSI,PaperType:Envelope", {}, ""},
      {"CoverType:Top,CoverBin:Tray1", {}, ""},
      {"CoverType:Top,CoverBin:Tray1,PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", group1,
       "PAPERSIZEtoCOVERBIN"},
      {"CoverType:Top,CoverBin:MSI,PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", group1, ""},
      {"Copies:1", {{332, 1}, {333, 7}}, "PAPERSIZEtoCOVERBIN"},
      {"Copies:1", {{16, 2}}, ""},
      {"OutPaper:C5,PaperSource:MSI,PaperType:Envelope", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{16, 4}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Normal", group1, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Hagaki", group1, ""},
      {"OutPaper:DL,PaperSource:MSI,PaperType:Hagaki", {}, "OUTPAPERtoPAPERTYPE"},
      {"OutPaper:DL,PaperSource:MSI,PaperType:Envelope", {}, ""},
      {"PaperSize:LongAx3,PaperSource:MSI,PaperType:SuperThick", group1, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:LongAx3,PaperSource:MSI,PaperType:Thick", group1, ""},
      {"PageComposeType:Booklet,OutPaper:A4", {{295, 2}, {16, 2}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 3}, {321, 1}}, ""},
      {"PageComposeType:Poster", {{382, 3}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"PageComposeType:Booklet,OutPaper:A4", {{382, 3}, {16, 2}}, ""},
      {"PageComposeType:Poster", {{16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Booklet,OutPaper:A4", {{16, 3}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Poster", {}, "PAGECOMPOSETYPEtoSTAMP", {{297, "Approved"}}},
      {"PageComposeType:Booklet,OutPaper:A4", {{16, 2}}, "", {{297, "Approved"}}},
      {"PaperSource:MSI,PaperType:Label", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:CoatedPaper", {{16, 2}}, ""},
      {"PaperTypeForAPS:Anything", {{16, 3}}, ""},
      {"Copies:1", {{16, 3}, {4102, 22}}, "DUPLEXtoPAPERTYPEAPS"},
  });
}

}  // namespace
