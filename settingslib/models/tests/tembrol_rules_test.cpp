#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/models/tembrol/tembrol.h"
#include "settingslib/models/tembrol/tembrol_rules.h"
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
      {"PaperSize:A4,Staple:UpperLeft,OutBin:Finisher", {}, ""},
      {"PaperSize:A4,Staple:UpperDouble,OutBin:Finisher", {}, ""},
      {"PaperSize:B5,Staple:UpperDouble", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:B5,Staple:UpperLeft,OutBin:MainTray", kFinisherA, ""},
      {"PaperSize:B5,Staple:UpperRight", kFinisherA, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:8X10,PaperSource:Tray5,Staple:UpperLeft", {{807, 10}, {804, 0}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:8X10,PaperSource:Tray5,Staple:UpperRight,OutBin:Finisher", {{804, 0}}, ""},
      {"PaperSize:User3,Staple:BottomLeft,OutBin:MainTray", kFinisherA, ""},
      {"Staple:TopLeft,OutBin:Finisher", {}, ""},
      {"OutBin:Finisher", {{326, 16}}, ""},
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
      {"Staple:MixSize,PaperSize:A4,OutBin:Finisher", {}, ""},
      {"Staple:MixSize2,PaperSize:User20,OutBin:Finisher", {}, ""},
      {"Staple:MixSize2,PaperSize:A3", {{16, 2}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Staple:MixSize2,PaperSize:A3,OutBin:Finisher", {{16, 3}}, ""},
      {"Punch:MixSize,PaperSize:8.5X11", {{16, 3}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Staple:MixSize,PaperSize:8.5X11,OutBin:Finisher", {{16, 3}}, ""},
  });
}

const std::vector<Item> kBooklet = {{321, 2}, {16, 2}, {262, 9}};
const std::vector<Item> kPoster = {{321, 1}};
std::vector<Item> With(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(TembrolRules, PostersBookletsAndFolds) {
  RunRules({
      {"Nup:9Up-JunYOKO", kBooklet, "NUPtoPAGECOMPOSETYPE"},
      {"Nup:8Up-JunYOKO", kBooklet, ""},
      {"Nup:2Up-Jun", kPoster, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", kPoster, "PAGECOMPOSETYPEtoSTAMP", {{297, "Draft"}}},
      {"Copies:1", kPoster, ""},
      {"Copies:1", {{321, 2}, {262, 9}, {16, 1}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"ReverceCover:Yes", kBooklet, "BOOKLETtoCOVERSHEET"},
      {"Copies:1", With(kBooklet, {{4112, 2}, {446, 2}, {323, 6}, {1062, 5}}), "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", With(kBooklet, {{4112, 2}, {446, 2}, {323, 5}, {1062, 5}}), ""},
      {"Copies:1", With(kBooklet, {{4112, 2}, {446, 1}, {323, 6}, {1062, 5}}), ""},
      {"Copies:1", With(kBooklet, {{4112, 2}, {446, 2}, {323, 0}, {1062, kAbsent}}), "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", {{446, 1}, {4112, 1}}, "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      {"Copies:1", With(kPoster, {{4112, 1}}), "FINISHING_FOLDtoPAGECOMPOSETYPE"},
      {"InsertSheetCover:Yes", {{4112, 1}}, "FINISHING_FOLDtoCOVERSHEET"},
      {"ReverceCover:Yes", {{4112, 0}}, ""},
      {"Punch:Left", kPoster, "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      {"Staple:UpperLeft,OutBin:Finisher", kPoster, "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Folding:FoldingFolio,Staple:UpperLeft,OutBin:Finisher", {}, "FOLDINGtoSTAPLE"},
      {"Folding:FoldingFolio,Punch:Left", {}, "FOLDINGtoPUNCH"},
      {"Folding:FoldingFolio,SeparatorSheet:Tray1", {}, "FOLDINGtoSEPARATORSHEET"},
      {"Folding:FoldingNone,SeparatorSheet:Tray1", {}, ""},
      {"Staple:UpperLeft,Punch:Left,OutBin:Finisher", {{4112, 2}}, "STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION"},
      {"Staple:UpperLeft,Punch:Left,OutBin:Finisher", {}, ""},
      {"Staple:UpperLeft", {{266, 1}}, "OUTBINtoSTAPLEPOSITION"},
      {"Staple:None", {{266, 1}}, ""},
  });
}

TEST_F(TembrolRules, MixedSizePrinting) {
  RunRules({
      {"Copies:1", {{498, 1}, {321, 1}}, "PAGECOMPOSETYPEtoMIXSIZEPRINT"},
      {"Copies:1", {{498, 1}, {262, 9}}, "MIXSIZEPRINTtoOUTPAPER"},
      {"Nup:4Up-JunYOKO", {{498, 1}}, "MIXSIZEPRINTtoNUPNUMBER"},
      {"Copies:1", {{498, 1}, {4097, 4}}, "FOLDINGtoMIXSIZEPRINT"},
      {"Copies:1", {{498, 1}, {267, 6}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{498, 1}}, ""},
  });
}

TEST_F(TembrolRules, BindingMarginAgainstLayoutAndFinishing) {
  RunRules({
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {16, 2}}, ""},
      {"Nup:2Up-Jun", {{267, 1}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Nup:2Up-Jun", {{267, 3}}, ""},
      {"Copies:1", {{267, 0}, {16, 3}}, ""},
      {"Copies:1", With(kPoster, {{267, 6}}), "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Staple:UpperLeft,OutBin:Finisher", {{267, 1}}, ""},
      {"Staple:UpperRight,OutBin:Finisher", {{267, 1}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Staple:MixSize,OutBin:Finisher", {{267, 1}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Staple:MixSize,OutBin:Finisher", {{267, 0}}, ""},
      {"Punch:Upper", {{267, 1}}, "MARGINSIDEtoPUNCHPOSITION"},
      {"Punch:Left", {{267, 1}}, ""},
      {"Copies:1", {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", With(kPoster, {{4106, 1}}), "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Staple:UpperDouble,OutBin:Finisher", {{16, 2}}, "DUPLEXtoSTAPLEPOSITION"},
      {"Punch:Upper", {{16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
  });
}

TEST_F(TembrolRules, PaperTypesByDuplexAndOutput) {
  RunRules({
      {"PaperType:Label1,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperType:Label1,PaperSource:Tray5", {}, ""},
      {"PaperType:Label1,PaperSource:Tray1", {{16, 2}}, ""},
      {"PaperTypeForAPS:SuperThickReverceS", {{16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Label1,OutputSelection:HighCapacityStacker", {}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Label1", {{807, 10}, {444, 1}}, ""},
      {"PaperTypeForAPS:Label3,OutputSelection:HighCapacityStacker", {}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Label2,OutputSelection:HighCapacityStacker", {},
       "COVERtoOUTBINtoPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:Tray1,PaperType:Label2,OutputSelection:HighCapacityStacker", {}, ""},
  });
}

// A page count that the portrait fact leaves open (absent, or 3) keeps the page's own orientation.
TEST_F(TembrolRules, BindingMarginWithAnOpenPageCount) {
  CQvDdmTembrol model(0, "P", "D", 100, 1001, 1272, catalogue::kTembrolMinVersion, 46);
  CTableRule nup(model, tembrol::CSR_MARGINSIDEtoNUP_ORIENTATION);
  CTableRule duplex(model, tembrol::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE);
  for (LONG orientation : {1, 2})
    for (LONG pages : {kAbsent, LONG{3}}) {
      CAttrSet set(true);
      set.Add(267, std::make_unique<CAttrIntValue>(4));  // "ShortLeft"
      set.Add(16, std::make_unique<CAttrIntValue>(1));
      set.Add(7, std::make_unique<CAttrIntValue>(orientation));
      if (pages != kAbsent) set.Add(295, std::make_unique<CAttrIntValue>(pages));
      const int want = orientation == 1 ? 0 : 1;
      EXPECT_EQ(nup.Check(&set), want) << orientation << " " << pages;
      EXPECT_EQ(duplex.Check(&set), want) << orientation << " " << pages;
    }
}

}  // namespace
