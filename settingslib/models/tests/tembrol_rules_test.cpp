#include <string>
#include <vector>

#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/models/tembrol/tembrol.h"
#include "settingslib/models/tests/tembrol_items.h"

namespace {

using namespace modeltest;

class TembrolRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::TembrolDriverName(), "6.2.3.0", TembrolItems); }
};

TEST_F(TembrolRules, CopiesSizesAndSources) {
  RunRules({
      {"PrintType:SamplePrint,Copies:1", {}, "PRINTTYPEtoCOPIES"},
      {"PrintType:SamplePrint,Copies:2", {}, ""},
      {"Collate:Yes", {{12, kAbsent}}, "PRINTTYPEtoCOPIES"},
      {"PaperSize:A1,OutPaper:SameAsPaperSize,DisplayOversizePaper:Yes", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:10X11,OutPaper:A4", {}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"PaperSize:A2,OutPaper:A3,DisplayOversizePaper:Yes", {}, ""},
      {"OutPaper:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:A6,PaperSource:Tray5", {}, ""},
      {"PaperSize:A4,PaperSource:Tray3", {}, ""},
      {"PaperSize:A6,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A5,PaperSource:Tray1", {{16, 3}}, ""},
  });
}

TEST_F(TembrolRules, CoversAndPaperTypesOfTheBypassSizes) {
  RunRules({
      {"OutPaper:Hagaki,PaperSource:Tray5,PaperType:Thick,FaceCover:Yes,FaceCoverTray:Tray1", {},
       "PAPERSIZEtoFRONTCOVERTRAY"},
      {"OutPaper:Hagaki,PaperSource:Tray5,PaperType:Thick,FaceCover:Yes,FaceCoverTray:Tray5", {}, ""},
      {"OutPaper:Hagaki,PaperSource:Tray5,PaperType:Thick,FaceCover:No,FaceCoverTray:Tray1", {}, ""},
      {"PaperSize:B6,PaperSource:Tray5,ReverceCover:Yes,ReverceCoverTray:Tray4", {}, "PAPERSIZEtoBACKCOVERTRAY"},
      {"PaperSize:B6,PaperSource:Tray5,InsertSheetCover:Yes,InsertSheetTray:Tray2", {},
       "PAPERSIZEtoINSERTSHEETTRAY"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Normal", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:SuperThickReverce", {}, ""},
      {"PaperSize:JENVCHOU3,PaperSource:Tray5,PaperType:Thick,PaperTypeForAPS:Normal", {}, ""},
  });
}

const std::vector<Item> kFinisherA = {{807, 10}};

TEST_F(TembrolRules, FinishingBySize) {
  RunRules({
      {"PaperSize:A5,OutBin:Finisher", {}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A5,OutBin:MainTray", kFinisherA, ""},
      {"PaperSize:A4,OutBin:Finisher", {}, ""},
      {"PaperSize:A5,Staple:UpperLeft", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A5,Staple:None", {}, ""},
      {"PaperSize:A4,Staple:UpperLeft", {}, ""},
      {"PaperSize:A4,Staple:UpperDouble", {}, ""},
      {"PaperSize:B5,Staple:UpperDouble", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:B5,Staple:UpperLeft", kFinisherA, ""},
      {"PaperSize:B5,Staple:UpperRight", kFinisherA, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:8X10,PaperSource:Tray5,Staple:UpperLeft", {{807, 10}, {804, 0}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:8X10,PaperSource:Tray5,Staple:UpperRight", {{804, 0}}, ""},
      {"PaperSize:User3,Staple:BottomLeft", kFinisherA, ""},
      {"Staple:TopLeft", {{326, 16}}, ""},
      {"Copies:1", {{326, 777}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A4,Punch:Left", {}, ""},
      {"PaperSize:A4,Punch:Upper,NumOfPunchHoles:PunchHole4", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"OutPaper:B5,Punch:Left,NumOfPunchHoles:PunchHole4", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"OutPaper:B5,Punch:Left,NumOfPunchHoles:PunchHole2", {}, ""},
      {"PaperSize:A5,Punch:MixSize", {}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Folding:FoldingFolio,OutPaper:A5", {}, "FOLDINGtoPAPERSIZE"},
      {"Folding:FoldingFolio,PaperSize:User3", {}, ""},
      {"Folding:FoldingFolio,PaperSize:User3,OutPaper:A4", {}, ""},
      {"Folding:FoldingFolio,PaperSize:A4,OutPaper:A5", {}, "FOLDINGtoPAPERSIZE"},
      {"PaperSize:A5", {{4097, kAbsent}}, "FOLDINGtoPAPERSIZE"},
      {"Folding:FoldingNone,PaperSize:A5", {}, ""},
  });
}

TEST_F(TembrolRules, MixedSizeFinishing) {
  RunRules({
      {"Staple:MixSize,OutPaper:A4", {}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Staple:MixSize,PaperSize:A4", {}, ""},
      {"Staple:MixSize2,PaperSize:User20", {}, ""},
      {"Staple:MixSize2,PaperSize:A3", {{16, 2}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Staple:MixSize2,PaperSize:A3", {{16, 3}}, ""},
      {"Punch:MixSize,PaperSize:8.5X11", {{16, 3}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Staple:MixSize,PaperSize:8.5X11", {{16, 3}}, ""},
  });
}

}  // namespace
