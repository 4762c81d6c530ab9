#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/models/tembrol/tembrol.h"
#include "settingslib/models/tembrol/tembrol_rules.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class TembrolRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::TembrolDriverName(), "6.2.3.0", TembrolItems); }
};

TEST_F(TembrolRules, CopiesSizesAndSources) {
  RunRules({
      {"PrintType:SamplePrint,Copies:1", {}, "PRINTTYPEtoCOPIES"},
      {"PrintType:SamplePrint,Copies:2,Collate:Yes", {}, ""},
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
const std::vector<Item> kMixedSize = {{498, 1}};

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
      {"PaperSize:A4,Punch:Left,OutBin:Finisher", {}, ""},
      {"PaperSize:A4,Punch:Upper,NumOfPunchHoles:PunchHole4", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"OutPaper:B5,Punch:Left,NumOfPunchHoles:PunchHole4", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"OutPaper:B5,Punch:Left,NumOfPunchHoles:PunchHole2,OutBin:Finisher", {}, ""},
      {"PaperSize:A5,Punch:MixSize", {}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Folding:FoldingFolio,OutPaper:A5", {}, "FOLDINGtoPAPERSIZE"},
      {"Folding:FoldingFolio,PaperSize:User3,OutBin:Finisher", {}, ""},
      {"Folding:FoldingFolio,PaperSize:User3,OutPaper:A4,OutBin:Finisher", {}, ""},
      {"Folding:FoldingFolio,PaperSize:A4,OutPaper:A5", {}, "FOLDINGtoPAPERSIZE"},
      {"PaperSize:A5", {{4097, kAbsent}}, "FOLDINGtoPAPERSIZE"},
      {"Folding:FoldingNone,PaperSize:A5", {}, ""},
  });
}

TEST_F(TembrolRules, MixedSizeFinishing) {
  RunRules({
      {"Staple:MixSize,OutPaper:A4", {}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Staple:MixSize,PaperSize:A4,OutBin:Finisher", kMixedSize, ""},
      {"Staple:MixSize2,PaperSize:User20,OutBin:Finisher", kMixedSize, ""},
      {"Staple:MixSize2,PaperSize:A3", {{16, 2}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Staple:MixSize2,PaperSize:A3,OutBin:Finisher", {{16, 3}, {498, 1}}, ""},
      {"Punch:MixSize,PaperSize:8.5X11", {{16, 3}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Staple:MixSize,PaperSize:8.5X11,OutBin:Finisher", {{16, 3}, {498, 1}}, ""},
  });
}

const std::vector<Item> kBooklet = {{321, 2}, {16, 2}, {262, 9}};
const std::vector<Item> kPoster = {{321, 1}};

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
      {"Copies:1", With(kBooklet, {{4112, 2}, {446, 2}, {323, 5}, {1062, 5}, {18, 1}}), ""},
      {"Copies:1", With(kBooklet, {{4112, 2}, {446, 1}, {323, 6}, {1062, 5}, {18, 1}}), ""},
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
      {"Staple:MixSize,OutBin:Finisher", {{267, 0}, {498, 1}}, ""},
      {"Punch:Upper", {{267, 1}}, "MARGINSIDEtoPUNCHPOSITION"},
      {"Punch:Left,OutBin:Finisher", {{267, 1}}, ""},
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

TEST_F(TembrolRules, FoldingPunchingAndPaperTypes) {
  RunRules({
      {"Folding:FoldingFolio", {}, "FOLDINGtoOUTBIN"},
      {"Folding:FoldingFolio,OutBin:Finisher", {}, ""},
      {"Folding:FoldingFolio,OutBin:MainTray", kFinisherA, "FOLDINGtoOUTBIN"},
      {"Folding:FoldingFolio,OutBin:Finisher,FaceCover:Yes", {}, "FOLDINGtoCOVER"},
      {"PaperSource:Tray5,PaperType:Label1,Punch:Left", {}, "PUNCHtoPAPERTYPE"},
      {"PaperTypeForAPS:Label3,Punch:Left", {}, "PUNCHtoAPSPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Label2,Punch:Left", {}, "COVERBINtoPUNCHPOSITION"},
      {"Punch:Left", {}, "OUTBINtoPUNCHPOSITION"},
      {"Punch:None", {}, ""},
      {"PaperSource:Tray5,PaperType:ThickReverce,Folding:FoldingFolio,OutBin:Finisher", {}, "FOLDINGtoPAPERTYPE"},
      {"PaperTypeForAPS:CoatedPaper3,Folding:FoldingFolio,OutBin:Finisher", {}, "FOLDINGtoAPSPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:CoatedPaper,UseSaddleStapler:Fold,OutBin:Finisher", {},
       "COVERBINtoFOLDING"},
      {"UseSaddleStapler:Fold,OutBin:Finisher", {}, "FOLDINGtoCOLLATE"},
      {"UseSaddleStapler:Fold,OutBin:Finisher,Collate:Yes", {}, ""},
      {"Staple:MixSize,PaperSize:A3,OutBin:MainTray", With(kFinisherA, kMixedSize), "FINISHERtoMIXSTAPLE"},
      {"Staple:MixSize,PaperSize:A3,OutBin:Finisher", kMixedSize, ""},
      {"PaperSource:Tray5,PaperType:CoatedPaper,Staple:UpperLeft,OutBin:MainTray", kFinisherA, "OUTBINtoPAPERTYPE"},
      {"PaperTypeForAPS:CoatedPaper3,Staple:UpperLeft,OutBin:MainTray", kFinisherA, "OUTBINtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:CoatedPaper3,Staple:UpperLeft,OutBin:Finisher", {}, ""},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Label1,Staple:UpperLeft,OutBin:Finisher", {},
       "COVERBINtoPAPERTYPE"},
      {"Punch:Left,Staple:UpperRight,OutBin:Finisher", {}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Punch:MixSize,Staple:UpperLeft,OutBin:Finisher", kMixedSize, "STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH"},
      {"Staple:MixSize,OutBin:Finisher", {}, "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
  });
}

// The 3-hole and 4-hole punch against the staples it crosses, by printed size and sheet orientation.
TEST_F(TembrolRules, PunchHolesAgainstStaples) {
  const std::vector<Item> threeHoles = {{1058, 4}};
  RunRules({
      {"PaperSize:B5,Punch:Left,Staple:UpperLeft,NumOfPunchHoles:PunchHole3,OutBin:Finisher", threeHoles,
       "STAPLEto3PUNCH"},
      {"PaperSize:B5,OutPaper:A4,Punch:Left,Staple:UpperLeft,NumOfPunchHoles:PunchHole3,OutBin:Finisher",
       threeHoles, ""},
      {"PaperSize:B5,Punch:Left,Staple:UpperLeft,OutBin:Finisher", {}, ""},
      {"PaperSize:A3,Punch:Bottom,Staple:TopLeft,NumOfPunchHoles:PunchHole3,OutBin:Finisher", threeHoles,
       "STAPLEto3PUNCH"},
      {"PaperSize:A3,Punch:Left,Staple:TopLeft,NumOfPunchHoles:PunchHole3,OutBin:Finisher",
       With(threeHoles, {{7, 2}}), ""},
      {"PaperSize:A3,Punch:Right,Staple:TopLeft,NumOfPunchHoles:PunchHole3,OutBin:Finisher",
       With(threeHoles, {{7, 2}}), "STAPLEto3PUNCH"},
      {"PaperSize:8KAIW,Punch:Upper,Staple:UpperLeft,NumOfPunchHoles:PunchHole4,OutBin:Finisher",
       {{804, 2}, {806, 1}}, "STAPLEto3PUNCH"},
      {"PaperSize:A4,Punch:Left,Staple:BottomLeft,NumOfPunchHoles:PunchHole4,OutBin:Finisher", {}, ""},
  });
}

TEST_F(TembrolRules, CoversOffsetsAndLayouts) {
  RunRules({
      {"FaceCover:Yes", With(kBooklet, {{446, 1}}), "BOOKLETtoFRONTCOVERSHEET"},
      {"InsertSheetCover:Yes", {}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"InsertSheetCover:Yes,InsertPaperPos:3", {}, ""},
      {"FaceCover:Yes", kPoster, "PAGECOMPOSEtoCOVERSHEET"},
      {"Folding:FoldingFolio,OutBin:Finisher", kPoster, "PAGECOMPOSEtoFOLDING"},
      {"Collate:Yes,OffsetCatch:Units", {}, "OFFSETUNITTtoCOLLATE"},
      {"OffsetCatch:Pages,Nup:2Up-Jun", {}, "OFFSETUNITTtoNUP"},
      {"OffsetCatch:Units", kBooklet, "OFFSETUNITTtoPAGECOMPOSE"},
      {"OffsetCatch:Pages,FaceCover:Yes", {}, "OFFSETUNITtoCOVER"},
      {"OffsetCatch:Pages", {{1032, 1}}, "PAGESAVEtoOFFSETUNIT"},
      {"OffsetCatch:Pages", {}, ""},
  });
}

TEST_F(TembrolRules, JobTypesColourAndForms) {
  RunRules({
      {"Copies:1", {{968, 2}}, "BARCODEMODEtoRESOLUTION"},
      {"BarcodeMode:Yes", {}, ""},
      {"BarcodeMode:Yes,Res:600", {}, "BARCODEMODEtoRESOLUTION"},
      {"ColorMode:BlackAndWhite,AdjustQuality:CMS", {}, "COLORMODEtoICMMODE"},
      {"ColorUDPrint:TextDark", {{486, 1}}, "UNIVERSALEMPHASISPRINTtoUSUZIMI"},
      {"ColorUDPrint:TextDark", {}, "UNIVERSALEMPHASISPRINTtoSTAMP", {{297, "Draft"}}},
      {"ColorUDPrint:TextDark", {}, ""},
      {"ColorUDPrint:TextLight", {{467, 1}}, "UNIVERSALEMPHASISPRINTtoHEADERFOOTER"},
      {"PrintType:CreateForm,FormMake:OverlayPrint", {}, "CREATEFORM_FORMOVERLAY", {{337, "forms"}, {338, "F1"}}},
      {"FormMake:OverlayPrint,Nup:4Up-JunYOKO", {}, "NUPtoFORM"},
      {"FormMake:OverlayPrint", kPoster, "PAGECOMPOSETYPEtoFORM"},
      {"PrintType:SamplePrint,Copies:2", {}, "PRINTTYPEtoCOLLATE"},
      {"PrintType:SintenBox,Collate:Yes", {{335, 0}}, "PRINTTYPEtoDOCUMENTNAME"},
      {"PrintType:SintenBox,Collate:Yes", {{335, 0}}, "", {{347, "Report"}}},
      {"PrintType:SintenBox,Collate:Yes", {{335, 1}}, ""},
      {"PrintType:SintenBox,BarcodeMode:Yes,Collate:Yes", {{335, 1}}, "BARCODEMODEtoSHINTENBOX"},
      {"PrintType:Yes", {}, "PRINTTYPEtoUSERNAME", {{1033, ""}}},
      {"PrintType:Yes", {}, ""},
      {"PrintType:CreateForm", {}, "FORMDIRECTORY_REGFORMNAME", {{337, "forms"}, {338, ""}}},
      {"PrintType:CreateForm", {}, "FORMDIRECTORY_REGFORMNAME", {{337, ""}, {338, "F1"}}},
      {"PrintType:CreateForm", {}, "", {{337, "forms"}, {338, "F1"}}},
  });
}

// The application of value 2 prints without a user id.
TEST_F(TembrolRules, UserIdNotNeededForTheApplicationOfValueTwo) {
  const uintptr_t before = GetApplicationValue();
  SetApplicationValue(2);
  RunRules({{"PrintType:Yes", {}, "", {{1033, ""}}}});
  SetApplicationValue(before);
}

// The user-id rule tests the user id's length, then tries the allowing rows (a user id given) or the prohibiting
// ones: the print type is read by the rows either way.
TEST_F(TembrolRules, UserIdRuleTriesItsRowsEitherWay) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PRINTTYPEtoUSERNAME");
  ASSERT_NE(rule, nullptr);
  const struct {
    LONG printType;
    const char* userId;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {0, "user", 1, {334, 1033, 1033, 334, 334}},
      {2, "user", 1, {334, 1033, 1033, 334, 334}},
      {1, "", 0, {334, 1033, 1033, 334}},
  };
  for (const auto& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(334, std::make_unique<NotedInt>(334, c.printType, reads));
    set.Add(1033, std::make_unique<NotedText>(1033, c.userId, reads));
    EXPECT_EQ(rule->Check(&set), c.answer) << c.printType << " " << c.userId;
    EXPECT_EQ(reads, c.reads) << c.printType << " " << c.userId;
  }
  Close();
}

// The device-option converters look up their targets first, in their order, and only then test the options
// and the values they correct.
TEST_F(TembrolRules, DeviceConvertersLookUpTheirTargetsFirst) {
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* name;
    std::vector<Item> items;
    std::vector<DWORD> targets;
  } cases[] = {
      {"DEVAC_8K16K", {{8, 282}, {262, 267}, {327, 0}, {437, 1}, {326, 1542}, {344, 0}, {806, 0}},
       {8, 262, 327, 437, 326, 344}},
      {"DEVAC_RestrictColorMode", {{270, 2}, {293, 1}, {977, 1}, {1106, 1}}, {270, 293, 977}},
      {"DEVAC_Finisher", {{266, 24}, {444, 1}, {326, 771}, {344, 0}, {807, 10}, {7, 1}, {8, 8}}, {266, 444, 326, 344}},
      {"DEVAC_Finisher", {{266, 24}, {444, 1}, {326, 771}, {344, 0}, {807, 7}}, {266, 444, 326, 344}},
      {"DEVAC_EXIT2TRAY", {{444, 1}, {266, 26}, {798, 0}}, {444, 266}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {344, 771}, {1058, 2}}, {445, 344}},
      {"DEVAC_BookletTray", {{266, 12}, {326, 0}, {4112, 2}, {4097, 4}, {794, 0}}, {266, 326, 4112, 4097}},
  };
  for (const auto& c : cases) {
    CAttrConverter* step = ConverterNamed(h->object->deviceConverters, c.name);
    ASSERT_NE(step, nullptr) << c.name;
    ExpectCallReads(c.name, [&](CAttrSet* set) { return step->Convert(0, nullptr, set); }, {},
                    {c.items, std::nullopt, {}, std::nullopt, c.targets});
  }
  Close();
}

// After their targets the device-option converters ask the option first and then each value in the order of
// their tests, one read per test (here no test holds before the last); `whole` where nothing is written after
// them.
TEST_F(TembrolRules, DeviceConvertersAskTheOptionThenTheirTests) {
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* name;
    size_t targets;
    std::vector<Item> items;
    std::vector<DWORD> tests;
    bool whole;
  } cases[] = {
      {"DEVAC_Finisher", 4, {{266, 1}, {444, 1}, {326, 771}, {344, 0}, {807, 0}}, {807, 266, 444}, false},
      {"DEVAC_Finisher", 4, {{266, 24}, {444, 1}, {326, 771}, {344, 0}, {807, 7}}, {807}, true},
      {"DEVAC_Finisher", 4, {{266, 1}, {444, 1}, {326, 259}, {344, 0}, {807, 10}}, {807, 266, 326, 326}, false},
      {"DEVAC_Finisher", 4, {{266, 1}, {444, 0}, {326, 1542}, {344, 0}, {807, 10}, {7, 2}, {8, 9}},
       {807, 266, 326, 326, 7, 7, 8}, false},
      {"DEVAC_EXIT2TRAY", 2, {{444, 1}, {266, 25}, {798, 0}}, {798, 266}, false},
      {"DEVAC_EXIT2TRAY", 2, {{444, 1}, {266, 12}, {798, 0}}, {798, 266}, true},
  };
  for (const auto& c : cases) {
    CAttrConverter* step = ConverterNamed(h->object->deviceConverters, c.name);
    ASSERT_NE(step, nullptr) << c.name;
    const std::vector<DWORD> reads = ReadsOf(c.items, [&](CAttrSet* set) { return step->Convert(0, nullptr, set); });
    ASSERT_GE(reads.size(), c.targets + c.tests.size()) << c.name << " " << ::testing::PrintToString(reads);
    if (c.whole) {
      EXPECT_EQ(reads.size(), c.targets + c.tests.size()) << c.name << " " << ::testing::PrintToString(reads);
    }
    EXPECT_EQ(std::vector<DWORD>(reads.begin() + c.targets, reads.begin() + c.targets + c.tests.size()), c.tests)
        << c.name << " " << ::testing::PrintToString(reads);
  }
  // Without a user id the print type is tested once, after the id; "SamplePrint" becomes "No", 3 stays.
  CAttrConverter* user = ConverterNamed(h->object->deviceConverters, "DEVAC_CONFIDENTIALUSERNAME");
  ASSERT_NE(user, nullptr);
  for (const LONG type : {3, 2}) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    AddNotedInts(set, {{334, type}}, reads);
    set.Add(1033, std::make_unique<NotedText>(1033, "", reads));
    EXPECT_EQ(user->Convert(0, nullptr, &set), 1);
    if (type == 3) {
      EXPECT_EQ(reads, (std::vector<DWORD>{334, 1033, 334})) << ::testing::PrintToString(reads);
    }
    EXPECT_EQ(GetAttrInt(&set, 334), type == 3 ? 3 : 0);
  }
  Close();
}

// The device corrections write each change through the targets they looked up: one write per clause with
// its own condition (tested after the writes before it), the clauses joined by "and" in one, and no write
// where nothing changes.
TEST_F(TembrolRules, DeviceCorrectionsWriteOneClauseAtATime) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> sizes = {8, 262, 327}, kai = {8, 262, 327, 437, 326, 344}, finisher = {266, 444, 326, 344},
                           holes = {445, 344};
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_PaperSizeGroup", 0, nullptr,
       {.items = {{8, 257}, {262, 258}, {327, 0}, {804, 1}}, .answer = 1,
        .order = Written(Then(Written(Then(sizes, {804, 8}), sizes), {262}), sizes),
        .after = {{8, 9}, {262, 267}, {327, 8}}}},
      {"DEVAC_PaperSizeGroup", 0, nullptr,
       {.items = {{8, 9}, {262, 9}, {327, 0}, {804, 1}}, .answer = 1, .order = Then(sizes, {804, 8, 262}),
        .after = {{8, 9}, {262, 9}, {327, 0}}}},
      {"DEVAC_8K16K", 0, nullptr,
       {.items = {{8, 282}, {262, 267}, {327, 0}, {437, 1}, {326, 1542}, {344, 0}, {806, 0}}, .answer = 1,
        .order = Then(Written(Then(Written(Then(kai, {806, 8}), kai), {262, 326}), kai), {262}),
        .after = {{8, 9}, {262, 267}, {327, 8}, {437, 0}, {326, 0}, {344, 0}}}},
      {"DEVAC_8K16K", 0, nullptr,
       {.items = {{8, 282}, {262, 283}, {327, 0}, {437, 1}, {326, 0}, {344, 0}, {806, 0}}, .answer = 1,
        .order = Then(Written(Then(Written(Then(kai, {806, 8}), kai), {262, 262}), kai), {326, 344}),
        .after = {{8, 9}, {262, 267}, {327, 8}, {437, 1}}}},
      {"DEVAC_8K16K", 0, nullptr,
       {.items = {{8, 9}, {262, 258}, {327, 0}, {437, 1}, {326, 259}, {344, 0}, {806, 1}}, .answer = 1,
        .order = Written(Then(Written(Then(kai, {806, 8, 262}), kai), {326}), kai),
        .after = {{8, 9}, {262, 267}, {437, 1}, {326, 0}, {344, 0}}}},
      {"DEVAC_8K16K", 0, nullptr,
       {.items = {{8, 9}, {262, 9}, {327, 0}, {437, 1}, {326, 259}, {344, 0}, {806, 1}}, .answer = 1,
        .order = Then(kai, {806, 8, 262}), .after = {{8, 9}, {262, 9}, {326, 259}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = {{266, 24}, {444, 1}, {326, 771}, {344, 257}, {807, 0}}, .answer = 1,
        .order = Written(Written(Then(Written(Then(finisher, {807, 266}), finisher), {444}), finisher), finisher),
        .after = {{266, 1}, {444, 0}, {326, 0}, {344, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = {{266, 1}, {444, 0}, {326, 771}, {344, 257}, {807, 0}}, .answer = 1,
        .order = Written(Then(finisher, {807, 266, 444}), finisher), .after = {{266, 1}, {326, 0}, {344, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = {{266, 24}, {444, 1}, {326, 771}, {344, 257}, {807, 10}}, .answer = 1,
        .order = Written(Then(Written(Then(Written(Then(finisher, {807, 266}), finisher), {326}), finisher), {326}),
                         finisher),
        .after = {{266, 12}, {444, 0}, {326, 0}, {344, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = {{266, 1}, {444, 1}, {326, 1542}, {344, 257}, {807, 10}, {7, 2}, {8, 9}}, .answer = 1,
        .order = Written(Written(Then(finisher, {807, 266, 326, 326, 7, 7, 8}), finisher), finisher),
        .after = {{266, 1}, {444, 0}, {326, 0}, {344, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = {{266, 1}, {444, 1}, {326, 1542}, {344, 257}, {807, 10}, {7, 1}, {8, 9}}, .answer = 1,
        .order = Written(Then(finisher, {807, 266, 326, 326, 7, 8, 7}), finisher),
        .after = {{266, 1}, {444, 0}, {326, 1542}, {344, 0}}}},
      {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
       {.items = {{445, 2}, {344, 771}, {1058, 2}}, .answer = 1, .order = Written(Then(holes, {1058, 445}), holes),
        .after = {{445, 0}, {344, 771}}}},
      {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
       {.items = {{445, 2}, {344, 771}, {1058, 4}}, .answer = 1, .order = Then(holes, {1058, 445}),
        .after = {{445, 2}, {344, 771}}}},
      {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
       {.items = {{445, 1}, {344, 771}, {1058, 0}}, .answer = 1, .order = Written(Then(holes, {1058}), holes),
        .after = {{445, 0}, {344, 0}}}},
  });
  Close();
}

using CCountedTembrol = PortraitCounted<CQvDdmTembrol>;

// The staple and punch rule asks the sheet's orientation only when none of the pairs refused on every sheet
// holds, and not at all without three or four holes.
TEST_F(TembrolRules, StaplePunchAsksTheOrientationOnlyWhenNeeded) {
  InstallUnregistered<CCountedTembrol> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "6.2.3.0",
                                             kKindPrinter, 1001, 1272);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    LONG holes, size, punch, staple, pages;
    int answer, portraits;
  } cases[] = {
      {2, 13, 771, 259, 1, 0, 0},  // refused on every sheet
      {2, 8, 514, 774, 1, 0, 1},
      {2, 8, 257, 774, 1, 1, 1},
      {1, 7, 771, 259, 1, 0, 0},
      {1, 8, 257, 774, 2, 0, 1},
      {0, 13, 771, 259, 1, 1, 0},
  };
  std::vector<CountedRuleCase> counted;
  for (const auto& c : cases)
    counted.push_back({"CSR_STAPLEto3PUNCH",
                       {{8, 9}, {262, c.size}, {344, c.punch}, {326, c.staple}, {445, c.holes}, {7, 1}, {295, c.pages}},
                       c.answer,
                       {c.portraits}});
  RunCountedRuleAnswers(*h->object, {&CCountedTembrol::portraits}, counted);
  Close();
}

// The stapling paper-type rules ask the kind-7 condition (807 read again) also after the kind-10 rows matched
// none; the cover rule asks its fact (404, 407) first.
TEST_F(TembrolRules, StaplingPaperTypesAskTheSecondFinisherAfterTheFirstRows) {
  ASSERT_NE(Open(), nullptr);
  const auto rowsThen807 = [](std::vector<DWORD> row, size_t rows) {
    std::vector<DWORD> reads;
    for (size_t i = 0; i < rows; ++i) reads.insert(reads.end(), row.begin(), row.end());
    reads.push_back(807);
    return reads;
  };
  RunReadsAfterInputs(*h->object, {
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 1}, {807, 10}, {326, 259}}, 1, rowsThen807({265, 388}, 6)},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 1}, {807, 10}, {326, 259}}, 1, rowsThen807({265, 4102}, 9)},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 1}, {404, 1}, {407, 4}, {807, 10}, {326, 259}}, 1, rowsThen807({388}, 6)},
  });
  Close();
}

// The staple and punch position rules try their rows without a size first (each reads the position), then
// ask the model (the staple rule reads the finisher kind once to pick the operation) and try the position's rows
// in order. Only the position and the finisher kind are in the set, so the operations read nothing noted.
TEST_F(TembrolRules, PositionRulesTryTheUnsizedRowsBeforeTheOperation) {
  ASSERT_NE(Open(), nullptr);
  const auto check = [&](const char* name) {
    CConstraintRule* rule = RuleNamed(*h->object, name);
    EXPECT_NE(rule, nullptr) << name;
    return [rule](CAttrSet* set) { return rule ? rule->Check(set) : -1; };
  };
  const std::vector<DWORD> staple(4, 326), punch(3, 344);
  const auto then = [](std::vector<DWORD> head, std::vector<DWORD> tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  ExpectCallReads("staple None", check("CSR_PAPERSIZEtoSTAPLEPOSITION"), {}, {{{326, 0}, {807, 10}}, 1, {}, {{326, 326}}});
  ExpectCallReads("staple MixSize2", check("CSR_PAPERSIZEtoSTAPLEPOSITION"), {},
                  {{{326, 1799}, {807, 10}}, 1, {}, staple});
  ExpectCallReads("staple UpperLeft", check("CSR_PAPERSIZEtoSTAPLEPOSITION"), {},
                  {{{326, 259}, {807, 0}}, 0, {}, then(staple, {807, 326, 326, 326})});
  ExpectCallReads("staple outside the rows", check("CSR_PAPERSIZEtoSTAPLEPOSITION"), {},
                  {{{326, 5}, {807, 10}}, 0, {}, then(staple, then({807}, std::vector<DWORD>(10, 326)))});
  ExpectCallReads("punch MixSize", check("CSR_PAPERSIZEtoPUNCHPOSITION"), {}, {{{344, 1542}}, 1, {}, punch});
  ExpectCallReads("punch Right", check("CSR_PAPERSIZEtoPUNCHPOSITION"), {},
                  {{{344, 1028}}, 0, {}, then(punch, {344, 344, 344})});
  Close();
}

// The staple-to-punch rule reads the punch unit (445) once, tries the unit's fixed rows in their groups (each
// group's output-size rows before its same-size rows), and only then asks the sheet (its operation reads the
// pages per sheet, 295) for the rows of the turned punch edge: reads of 8, 262, 445 and 295.
TEST_F(TembrolRules, StaplePunchTriesTheFixedRowsBeforeTheSheet) {
  ASSERT_NE(Open(), nullptr);
  const auto items = [](LONG paper, LONG output, LONG punch, LONG staple, LONG holes, LONG orientation) {
    return std::vector<Item>{{8, paper}, {262, output}, {344, punch}, {326, staple},
                             {445, holes}, {7, orientation}, {295, 1}};
  };
  RunReadCounts(*h->object, "CSR_STAPLEto3PUNCH", {8, 262, 445, 295},
                {{items(13, 267, 771, 774, 2, 1), 0, {24, 30, 1, 0}},
                 {items(8, 267, 514, 774, 2, 1), 0, {32, 34, 1, 1}},
                 {items(8, 267, 514, 774, 2, 2), 1, {41, 43, 1, 1}},
                 {items(9, 257, 514, 16, 1, 1), 0, {39, 41, 1, 0}},
                 {items(9, 267, 771, 259, 2, 1), 1, {41, 41, 1, 1}},
                 {items(9, 8, 257, 774, 1, 2), 0, {43, 44, 1, 1}},
                 {items(13, 267, 771, 259, 0, 1), 1, {1, 1, 1, 0}}});
  Close();
}

// The booklet-number rule reads the maximum, the number, the saddle finishing, the page composition and the
// partition, each once, before it decides.
TEST_F(TembrolRules, BookletNumberRuleReadsItsFiveItemsFirst) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> all = {1062, 323, 4112, 321, 446};
  RunRuleReads(*h->object, "CSR_BOOKLETNUMtoMAXBOKLET", {
      {{{1062, 5}, {323, 6}, {4112, 2}, {321, 2}, {446, 2}}, 0, all},
      {{{1062, 5}, {323, 5}, {4112, 2}, {321, 2}, {446, 2}}, 1, all},
      {{{1062, 5}, {323, 6}, {4112, 1}, {321, 2}, {446, 2}}, 1, all},
  });
  Close();
}

// The folding-to-bin rule tries its unfolded row first and asks the finisher type (807) only when that row does
// not match, then the finisher's folded rows.
TEST_F(TembrolRules, FoldingBinRuleAsksTheFinisherAfterTheUnfoldedRow) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_FOLDINGtoOUTBIN", {
      {{{4097, 0}, {266, 23}, {807, 7}}, 1, {4097, 266, 4097}},
      {{{4097, 4}, {266, 12}, {807, 7}}, 1, {4097, 266, 4097, 807, 4097, 266}},
      {{{4097, 5}, {266, 12}, {807, 7}}, 1, {4097, 266, 4097, 807, 4097, 4097, 266}},
      {{{4097, 4}, {266, 23}, {807, 7}}, 0, {4097, 266, 4097, 807, 4097, 266, 4097}},
      {{{4097, 4}, {266, 12}, {807, 0}}, 0, {4097, 266, 4097, 807}},
  });
  Close();
}

}  // namespace

namespace {

// The device-option members over the items the device record left: the device update of the loaded working
// set, its answer and the items stored; the job owner starts without a user id.
void TembrolDeviceItems() {
  TembrolItems();
  SetText(1033, "");
}
class TembrolDevice : public TembrolRules {
 protected:
  void SetUp() override {
    TembrolRules::SetUp();
    startItems = TembrolDeviceItems;
  }
};

TEST_F(TembrolDevice, OptionsCorrectThePrintSettings) {
  RunOptionCases({
      {"no finisher", {{807, 0}, {1058, 0}, {794, 0}, {266, 24}, {326, 259}, {344, 771}, {444, 1}}, 1,
       {{266, 1}, {326, 0}, {344, 0}, {444, 0}}},
      {"finisher of kind 10, mixed sizes on A4 landscape",
       {{807, 10}, {1058, 0}, {794, 0}, {266, 24}, {326, 1542}, {344, 771}, {7, 2}}, 1,
       {{266, 12}, {326, 0}, {344, 0}}},
      {"finisher of kind 10, mixed sizes on A4 portrait", {{807, 10}, {1058, 0}, {794, 0}, {326, 1542}}, 1,
       {{326, 1542}}},
      {"finisher of kind 10, double staples", {{807, 10}, {1058, 0}, {794, 0}, {326, 771}}, 1, {{326, 0}}},
      {"paper-size group 1", {{8, 257}, {262, 258}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"8K and 16K of kind 0", {{804, 2}, {806, 0}, {262, 283}, {326, 259}, {344, 771}}, 1,
       {{262, 267}, {326, 0}, {344, 0}}},
      {"8K and 16K of kind 1, mixed sizes", {{804, 2}, {806, 1}, {8, 258}, {326, 1799}}, 1,
       {{8, 9}, {327, 8}, {326, 0}}},
      {"colour restricted", {{1106, 1}, {293, 3}, {977, 1}}, 1, {{270, 1}, {293, 2}, {977, 0}}},
      {"no inner output tray", {{266, 26}, {444, 13}}, 1, {{444, 0}, {266, 1}}},
      {"two-or-three-hole punch", {{1058, 4}, {445, 1}, {344, 771}}, 1, {{445, 0}, {344, 771}}},
      {"two-or-four-hole punch", {{445, 1}, {344, 771}}, 1, {{445, 1}, {344, 771}}},
      {"no punch unit", {{1058, 0}, {445, 1}, {344, 771}}, 1, {{445, 0}, {344, 0}}},
      {"no booklet unit", {{794, 0}, {4112, 2}, {4097, 5}, {266, 12}, {326, 259}}, 1,
       {{266, 24}, {4112, 0}, {4097, 0}, {326, 259}}},
      {"no user id", {{334, 1}}, 1, {{334, 0}}},
  });
}

TEST_F(TembrolDevice, OptionCombinationsRefused) {
  RunOptionCases({
      {"finisher of kind 3", {{807, 3}, {1058, 0}, {794, 0}}, 0},
      {"finisher of kind 7 with punch unit 3", {{1058, 3}}, 0},
      {"no finisher with the booklet unit", {{807, 0}, {1058, 0}}, 0},
      {"inner output tray with a finisher", {{798, 1}}, 0},
      {"mail report without an address", {{1050, 1}}, 0},
      {"job owner by name without a name", {{1068, 0}, {1031, 7}}, 0},
      {"users' job owner by name without a name", {{1069, 0}, {1082, 7}}, 0},
      {"options that fit", {}, 1},
  });
}

}  // namespace
