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
      {"PageComposeType:Booklet,OutPaper:A4,CoverType:Blank", {}, ""},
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
      {"PaperSize:Hagaki,PaperSource:MSI", {{804, 1}}, ""},
      {"PaperSize:LongAx3,PaperSource:MSI", {{804, 1}}, ""},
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

}  // namespace
