#include <string>
#include <vector>

#include "settingslib/models/teskar4/teskar4.h"
#include "settingslib/models/tests/teskar4_items.h"

namespace {

using namespace modeltest;

class Teskar4Rules : public ModelTest {
 protected:
  void SetUp() override { Install(Teskar4FirstName(), "6.5.0.6", Teskar4Items); }
};

std::vector<Item> With(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// The finishers: kind 3 with the three-hole unit, kind 10 without punch unit or booklet tray; kind 7 with the
// two-or-four-hole unit is the start.
const std::vector<Item> kFinisher3 = {{807, 3}, {1058, 3}};
const std::vector<Item> kFinisher10 = {{807, 10}, {1058, 0}, {794, 0}};
const std::vector<Item> kDuplexUnit = {{775, 1}};
const std::vector<Item> kSixthTray = {{810, 1}};
const std::vector<Item> kSideTray = {{780, 1}};
// The paper-size group with the envelopes, 16K and 8K.
const std::vector<Item> kGroup2 = {{804, 2}};
// OHP insert sheets, the paper from a tray whose paper type they do not depend on.
const std::string kOhpSheets = "OHPInsertSheet:Yes,PaperSource:Tray1";

TEST_F(Teskar4Rules, PaperTraysAndOutput) {
  RunRules({
      // Labels and OHP film from "Tray5", or by automatic selection, by the finisher.
      {"PaperSource:Tray5,PaperType:OHP,OutputSelection:OutputTray", kFinisher3, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:OHP,OutputSelection:FaceUpTray", With(kFinisher3, kSideTray), ""},
      {"PaperSource:Tray5,PaperType:Label,OutputSelection:HighCapacityStacker", {}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Label,OutputSelection:NotSpecified", kFinisher10, ""},
      {"PaperTypeForAPS:OHP,OutputSelection:HighCapacityStacker", {}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:Label,OutputSelection:OutputTray", kFinisher3, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:OHP,PaperSource:Tray1,OutputSelection:HighCapacityStacker", {}, ""},
      // Covers and insert sheets from "Tray5".
      {"ReverceCover:Yes,ReverceCoverTray:MSI,PaperType:Label,OutputSelection:HighCapacityStacker", {},
       "COVERtoOUTBINtoPAPERTYPE"},
      {"ReverceCover:Yes,ReverceCoverTray:Tray1,PaperType:Label,OutputSelection:HighCapacityStacker", {}, ""},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:OHP,OutputSelection:OutputTray", kFinisher3,
       "COVERtoOUTBINtoPAPERTYPE"},
      // Sizes that need an output size and the oversize display.
      {"PaperSize:A1,DisplayOversizePaper:Yes", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:10X11,DisplayOversizePaper:Yes", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A3,DisplayOversizePaper:Yes", {}, ""},
      {"PaperSize:A2,OutPaper:A3", {}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      // The trays of each printed size.
      {"PaperSize:A6,PaperSource:Tray5", {}, ""},
      {"PaperSize:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"PaperSize:A4,PaperSource:Tray6", kSixthTray, ""},
      {"PaperSize:A3,PaperSource:Tray6", kSixthTray, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:JENVCHOU3YOU,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:8KAI,PaperSource:Tray4", kGroup2, ""},
      {kOhpSheets + ",PaperSource:Tray5,PaperType:OHP,PaperSize:A6,OHPInsertSheetBin:Tray1", {},
       "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"PaperSize:A6,PaperSource:Tray5,OHPInsertSheetBin:Tray1", {}, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray1,PaperSize:B6,PaperSource:Tray5", {}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"FaceCoverTray:Tray1,PaperSize:B6,PaperSource:Tray5", {}, ""},
      {"ReverceCover:Yes,PaperSize:A3,ReverceCoverTray:Tray6", kSixthTray, "PAPERSIZEtoBACKCOVERTRAY"},
      {"InsertSheetCover:Yes,PaperSize:11X17,InsertSheetTray:Tray6", With(kSixthTray, {{415, 3}}),
       "PAPERSIZEtoINSERTSHEETTRAY"},
      // One-sided sizes and paper types.
      {"PaperSize:A6,PaperSource:Tray5,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoOUTPAPER"},
      {"PaperSize:JENVCHOU3YOU,PaperSource:Tray5,PaperType:Thick,Duplex:ShortEdge", kDuplexUnit,
       "DUPLEXtoOUTPAPER"},
      {"PaperSize:B6,PaperSource:Tray5,Duplex:LongEdge", kDuplexUnit, ""},
      {"PaperSource:Tray5,PaperType:Thick,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:Thick,Duplex:LongEdge", kDuplexUnit, ""},
      {"PaperTypeForAPS:SuperThick,Duplex:ShortEdge", kDuplexUnit, "DUPLEXtoPAPERTYPE"},
      {"PaperTypeForAPS:Thin,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Recycle,Duplex:LongEdge", kDuplexUnit, ""},
      // Cards and envelopes only on thick paper.
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Thick", kGroup2, ""},
      {"OutPaper:DL,PaperSource:Tray5,PaperType:SuperThick", kGroup2, ""},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Normal", kGroup2, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:JENVCHOU3YOU,PaperSource:Tray5,PaperType:Label", {}, "PAPERSIZEtoPAPETYPE"},
      // The small sizes to neither finisher bin.
      {"PaperSize:A5,OutBin:Finisher", {}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A5,OutBin:OutputTray", kFinisher3, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A5,OutBin:MainTray", kFinisher10, ""},
      {"PaperSize:A4,OutBin:Finisher", {}, ""},
  });
}

TEST_F(Teskar4Rules, StaplePositionsAndFoldingByPrintedSize) {
  RunRules({
      // A4 allows both groups of positions, B5 the first only; kind 10 splits the corners between them.
      {"OutBin:Finisher,Staple:LeftDouble", {}, ""},
      {"OutBin:Finisher,Staple:UpperDouble", {}, ""},
      {"OutBin:Finisher,OutPaper:B5,Staple:LeftDouble", {}, ""},
      {"OutBin:Finisher,OutPaper:B5,Staple:UpperDouble", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"OutBin:Finisher,OutPaper:B5,Staple:UpperRight", {}, ""},
      {"OutBin:MainTray,OutPaper:B5,Staple:UpperLeft", kFinisher10, ""},
      {"OutBin:MainTray,OutPaper:B5,Staple:UpperRight", kFinisher10, "PAPERSIZEtoSTAPLEPOSITION"},
      // A user size allows every position, for every finisher.
      {"OutBin:Finisher,PaperSize:User3,Staple:UpperLeft", {}, ""},
      {"OutBin:Finisher,PaperSize:User7,Staple:UpperDouble", {}, ""},
      {"OutBin:MainTray,PaperSize:User7,Staple:UpperRight", kFinisher10, ""},
      // "8X10" by the finisher: both groups with kind 3, the first with kind 7, none with kind 10.
      {"PaperSource:Tray5,OutBin:Finisher,OutPaper:8X10,Staple:UpperDouble", With(kFinisher3, {{804, 0}}), ""},
      {"PaperSource:Tray5,OutBin:Finisher,OutPaper:8X10,Staple:UpperDouble", {{804, 0}},
       "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSource:Tray5,OutBin:Finisher,OutPaper:8X10,Staple:LeftDouble", {{804, 0}}, ""},
      {"PaperSource:Tray5,OutBin:MainTray,OutPaper:8X10,Staple:UpperLeft", With(kFinisher10, {{804, 0}}),
       "PAPERSIZEtoSTAPLEPOSITION"},
      // Folding only for the large sizes, a user size only at its own size.
      {"Folding:FoldingFolio,OutBin:Finisher", {}, ""},
      {"Folding:FoldingFolio,OutBin:Finisher,OutPaper:B5", {}, "FOLDINGtoPAPERSIZE"},
      {"Folding:FoldingFolio,OutBin:Finisher,PaperSize:User1", {}, ""},
      {"Folding:FoldingFolio,OutBin:Finisher,PaperSize:User1,OutPaper:B5", {}, "FOLDINGtoPAPERSIZE"},
      {"Folding:FoldingNone,OutPaper:A5", {}, ""},
      // Labels and OHP film are not folded, reverse-side paper not saddle-stitched.
      {"PaperSource:Tray5,PaperType:Label,Folding:FoldingFolio,OutBin:Finisher", {}, "FOLDINGtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:OHP,Folding:FoldingFolio,OutBin:Finisher", {}, "FOLDINGtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Label", {}, ""},
      {"PaperSource:Tray5,PaperType:Thick,Folding:FoldingFolio,OutBin:Finisher", {}, ""},
      {"PaperSource:Tray5,PaperType:NormalReverce,Folding:FoldingSaddleStich,OutBin:Finisher,Collate:Yes", {},
       "FOLDINGtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:NormalReverce,Folding:FoldingFolioMulti,OutBin:Finisher,Collate:Yes", {}, ""},
      {"PaperTypeForAPS:Thin,Folding:FoldingFolioMulti,OutBin:Finisher,Collate:Yes", {}, "FOLDINGtoAPSPAPERTYPE"},
      {"PaperTypeForAPS:Thin,PaperSource:Tray1,Folding:FoldingFolioMulti,OutBin:Finisher,Collate:Yes", {}, ""},
      {"PaperTypeForAPS:NormalReverce,Folding:FoldingSaddleStich,OutBin:Finisher,Collate:Yes", {},
       "FOLDINGtoAPSPAPERTYPE"},
  });
}

}  // namespace
