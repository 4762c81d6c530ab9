#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/teskar4/teskar4.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/teskar4_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class Teskar4Rules : public ModelTest {
 protected:
  void SetUp() override { Install(Teskar4FirstName(), "6.5.0.6", Teskar4Items); }
};

// The finishers: kind 3 with the three-hole unit, kind 10 without punch unit or booklet tray; kind 7 with the
// two-or-four-hole unit is the start.
const std::vector<Item> kFinisher3 = {{807, 3}, {1058, 3}};
const std::vector<Item> kFinisher10 = {{807, 10}, {1058, 0}, {794, 0}};
const std::vector<Item> kDuplexUnit = {{775, 1}};
const std::vector<Item> kSixthTray = {{810, 1}};
const std::vector<Item> kSideTray = {{780, 1}};
// The paper-size group with the envelopes, 16K and 8K.
const std::vector<Item> kGroup2 = {{804, 2}};
// Neither the hard disk nor the RAM disk.
const std::vector<Item> kNoDisk = {{771, 0}, {1429, 0}};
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

TEST_F(Teskar4Rules, CoversCollationAndPunching) {
  RunRules({
      // A cover from "Tray5": no labels or OHP film folded or punched, no reverse-side paper saddle-stitched.
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:NormalReverce,Folding:FoldingSaddleStich,OutBin:Finisher,"
       "Collate:Yes",
       {}, "COVERBINtoFOLDING"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:NormalReverce,Folding:FoldingFolioMulti,OutBin:Finisher,"
       "Collate:Yes",
       {}, ""},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:OHP,Folding:FoldingFolioMulti,OutBin:Finisher,Collate:Yes", {},
       "COVERBINtoFOLDING"},
      {"FaceCover:Yes,FaceCoverTray:Tray2,PaperType:Label,Folding:FoldingFolioMulti,OutBin:Finisher,Collate:Yes",
       {}, ""},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:OHP,Punch:Left,OutBin:Finisher", {}, "COVERBINtoPUNCHPOSITION"},
      {"FaceCover:Yes,FaceCoverTray:Tray2,PaperType:OHP,Punch:Left,OutBin:Finisher", {}, ""},
      {"ReverceCover:Yes,ReverceCoverTray:MSI,PaperType:SuperThick,Punch:Left,OutBin:Finisher", kFinisher3,
       "COVERBINtoPUNCHPOSITION"},
      {"ReverceCover:Yes,ReverceCoverTray:MSI,PaperType:SuperThick,Punch:Left,OutBin:Finisher", {}, ""},
      // Collated offset per set needs a disk.
      {"Collate:Yes,OffsetCatch:Set", kNoDisk, "OFFSETCATCHtoCOLLATE"},
      {"Collate:Yes,OffsetCatch:Job", kNoDisk, ""},
      {"Collate:Yes,OffsetCatch:Set", {{771, 0}, {1429, 1}}, ""},
      {"Collate:Yes,OffsetCatch:Set", {}, ""},
      // Labels, OHP film and, on the finisher of kind 3, the heaviest paper are not punched.
      {"PaperSource:Tray5,PaperType:SuperThick,Punch:Left,OutBin:Finisher", kFinisher3, "PUNCHtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:SuperThick,Punch:Left,OutBin:Finisher", {}, ""},
      {"PaperSource:Tray5,PaperType:Label,Punch:Upper,OutBin:Finisher", {}, "PUNCHtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:Label,Punch:Upper,OutBin:Finisher", {}, ""},
      {"PaperTypeForAPS:OHP,Punch:Left,OutBin:Finisher", {}, "PUNCHtoAPSPAPERTYPE"},
      {"PaperTypeForAPS:SuperThick,Punch:Left,OutBin:Finisher", kFinisher3, "PUNCHtoAPSPAPERTYPE"},
      {"PaperTypeForAPS:SuperThick,Punch:Left,OutBin:Finisher", {}, ""},
  });
}

// Three holes on the finisher of kind 3, four on the start's finisher. On an upright sheet "Upper" is punch
// 257, "Bottom" 514 and "Right" 1028; on a landscape one "Right" is 257 and "Left" 514; "TopLeft" is staple 774.
// The pairs with punch 1028 and staple 774 are refused before, by the staple-against-punch-edge rule.
const std::vector<Item> kThreeHoles = kFinisher3;
const std::string k3 = "OutBin:Finisher,NumOfPunchHoles:PunchHole3,";
const std::string k4 = "OutBin:Finisher,NumOfPunchHoles:PunchHole4,";

TEST_F(Teskar4Rules, StapleAgainstPunchByHolesAndOrientation) {
  RunRules({
      {"OutBin:Finisher,NumOfPunchHoles:PunchHole2,OutPaper:B4,Punch:Upper,Staple:TopLeft", {}, ""},
      // Three holes: the size's pairs as output size and as paper size printed at its own size.
      {k3 + "OutPaper:B4,Punch:Upper,Staple:TopLeft", kThreeHoles, "STAPLEto3PUNCH"},
      {k3 + "PaperSize:B4,Punch:Upper,Staple:TopLeft", kThreeHoles, "STAPLEto3PUNCH"},
      {k3 + "OutPaper:B4,Punch:Bottom,Staple:BottomLeft", kThreeHoles, "STAPLEto3PUNCH"},
      {k3 + "OutPaper:B5,Punch:Left,Staple:UpperLeft", kThreeHoles, "STAPLEto3PUNCH"},
      {k3 + "OutPaper:B5,Punch:Right,Staple:UpperRight", kThreeHoles, "STAPLEto3PUNCH"},
      {k3 + "OutPaper:A4,Punch:Right,Staple:UpperRight", kThreeHoles, ""},
      // By the sheet's orientation.
      {k3 + "OutPaper:A3,Punch:Bottom,Staple:TopLeft", kThreeHoles, "STAPLEto3PUNCH"},
      {k3 + "OutPaper:A3,Punch:Upper,Staple:TopLeft", kThreeHoles, ""},
      {k3 + "Orientation:Land,OutPaper:A3,Punch:Right,Staple:TopLeft", kThreeHoles, "STAPLEto3PUNCH"},
      {k3 + "Orientation:Land,OutPaper:A3,Punch:Left,Staple:TopLeft", kThreeHoles, ""},
      {k3 + "Orientation:Land,OutPaper:11X17,Punch:Right,Staple:TopLeft", kThreeHoles, "STAPLEto3PUNCH"},
      // A page count the portrait test leaves open keeps the page's orientation.
      {k3 + "Orientation:Land,OutPaper:A3,Punch:Right,Staple:TopLeft", With(kThreeHoles, {{295, 3}}),
       "STAPLEto3PUNCH"},
      {k3 + "Orientation:Land,OutPaper:A3,Punch:Left,Staple:TopLeft", With(kThreeHoles, {{295, 3}}), ""},
      {k3 + "OutPaper:A3,Punch:Bottom,Staple:TopLeft", With(kThreeHoles, {{295, 3}}), "STAPLEto3PUNCH"},
      {k3 + "OutPaper:A3,Punch:Upper,Staple:TopLeft", With(kThreeHoles, {{295, 3}}), ""},
      // Four holes.
      {k4 + "OutPaper:A4,Punch:Left,Staple:TopLeft", {}, ""},
      {k4 + "OutPaper:8.5X11,Punch:Left,Staple:BottomLeft", {}, "STAPLEto3PUNCH"},
      {k4 + "OutPaper:A3,Punch:Upper,Staple:TopLeft", {}, ""},
      {k4 + "OutPaper:A3,Punch:Bottom,Staple:TopLeft", {}, "STAPLEto3PUNCH"},
      {k4 + "Orientation:Land,OutPaper:A3,Punch:Right,Staple:TopLeft", {}, "STAPLEto3PUNCH"},
      {k4 + "Orientation:Land,OutPaper:A3,Punch:Left,Staple:TopLeft", {}, ""},
      {k4 + "OutPaper:16KAI,Punch:Right,Staple:UpperRight", kGroup2, "STAPLEto3PUNCH"},
      {k4 + "OutPaper:8KAI,Punch:Bottom,Staple:TopLeft", kGroup2, "STAPLEto3PUNCH"},
      {k4 + "PaperSize:8KAI,Punch:Bottom,Staple:TopLeft", kGroup2, "STAPLEto3PUNCH"},
  });
}

TEST_F(Teskar4Rules, TraysStaplePositionsAndPaperTypes) {
  RunRules({
      // "Tray6" only with the positions 257 and 514 refused.
      {"PaperSource:Tray6,OutBin:Finisher,Staple:UpperRight", kSixthTray, ""},
      {"PaperSource:Tray6,OutBin:Finisher,Staple:BottomLeft", kSixthTray, ""},
      {"PaperSource:Tray6,OutBin:Finisher,Staple:BottomDouble", kSixthTray, "INPUTBINtoSTAPLEPOSITION"},
      {"PaperSource:Tray6,OutBin:Finisher,Staple:UpperDouble", kSixthTray, "INPUTBINtoSTAPLEPOSITION"},
      {"FaceCover:Yes,FaceCoverTray:Tray6,OutBin:Finisher,Staple:BottomDouble", kSixthTray,
       "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"ReverceCover:Yes,ReverceCoverTray:Tray6,OutBin:Finisher,Staple:UpperDouble", kSixthTray,
       "BACKCOVERTRAYtoSTAPLEPOSITION"},
      {"ReverceCoverTray:Tray6,OutBin:Finisher,Staple:UpperDouble", kSixthTray, ""},
      {"InsertSheetCover:Yes,InsertSheetTray:Tray6,OutBin:Finisher,Staple:BottomDouble",
       With(kSixthTray, {{415, 3}}), "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"InsertSheetCover:Yes,InsertSheetTray:Tray6,OutBin:Finisher,Staple:UpperRight", With(kSixthTray, {{415, 3}}),
       ""},
      // While stapling no labels or OHP film from "Tray5", by automatic selection or as covers from there.
      {"PaperSource:Tray5,PaperType:Label,OutBin:Finisher,Staple:UpperLeft", {}, "OUTBINtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:OHP,OutBin:Finisher,Staple:UpperLeft", kFinisher3, "OUTBINtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:SuperThick,OutBin:Finisher,Staple:UpperLeft", {}, ""},
      {"PaperTypeForAPS:OHP,OutBin:Finisher,Staple:UpperLeft", {}, "OUTBINtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:Label,OutBin:Finisher,Staple:None", {}, ""},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Label,OutBin:Finisher,Staple:UpperLeft", {},
       "COVERBINtoPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Label,OutBin:Finisher", {}, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray1,PaperType:OHP,OutBin:Finisher,Staple:UpperLeft", {}, ""},
  });
}

TEST_F(Teskar4Rules, OhpInsertSheetsPrintModeAndStoredJobs) {
  RunRules({
      // OHP insert sheets: not from the paper's own tray but "Auto", not to the stacker or the output tray, not
      // with offset output.
      {"OHPInsertSheet:Yes,PaperSource:Tray2,OHPInsertSheetBin:Tray2", {}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"OHPInsertSheet:Yes,PaperSource:Tray2,OHPInsertSheetBin:Tray3", {}, ""},
      {"OHPInsertSheet:Yes,PaperTypeForAPS:OHP,OHPInsertSheetBin:Auto", {}, ""},
      {"PaperSource:Tray2,OHPInsertSheetBin:Tray2", {}, ""},
      {kOhpSheets + ",OutputSelection:HighCapacityStacker", {}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {kOhpSheets + ",OutputSelection:OutputTray", kFinisher3, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {kOhpSheets + ",OutputSelection:FaceUpTray", kSideTray, ""},
      {"OutputSelection:HighCapacityStacker", {}, ""},
      {kOhpSheets + ",OffsetCatch:Job", {}, "OFFSETCATCHtoOHPINSERTSHEET"},
      {kOhpSheets + ",OffsetCatch:Set", {}, "OFFSETCATCHtoOHPINSERTSHEET"},
      {kOhpSheets + ",OffsetCatch:Pages", {}, "OFFSETCATCHtoOHPINSERTSHEET"},
      {kOhpSheets + ",OffsetCatch:Units", {}, "OFFSETCATCHtoOHPINSERTSHEET"},
      {kOhpSheets + ",OffsetCatch:None", {}, ""},
      {kOhpSheets, {{331, 3}, {4121, 1}}, "OFFSETUNITtoOHPINSERTSHEET"},
      // 1200 dots per inch only with "HighMinute".
      {"Res:1200,PrintMode:Normal", {}, "PRINTMODEtoRESOLUTION"},
      {"Res:1200,PrintMode:HighMinute", {}, ""},
      {"Res:600,PrintMode:Normal", {}, ""},
      // Stored-job print types need a disk.
      {"Copies:2,Collate:Yes", With(kNoDisk, {{334, 2}}), "HDD"},
      {"Copies:2,Collate:Yes", {{334, 2}, {771, 0}, {1429, 1}}, ""},
      {"Copies:1", With(kNoDisk, {{334, 0}}), ""},
      {"PrintType:Delayed", {}, ""},
      // The colour-mode check of the Tembrol line does not apply.
      {"Copies:1", {{270, 1}, {293, 3}}, ""},
  });
}

// The insert-tray rule reads both trays first, then tests the row built from them item by item.
TEST_F(Teskar4Rules, InsertTrayRuleReadsBothTraysBeforeTheBuiltRow) {
  ASSERT_NE(Open(), nullptr);
  RunReadsAfterInputs(*h->object, {
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 0}}, 1, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
  });
  Close();
}

// The rules that read items of their own read them in the order of their steps: the cards-and-envelopes rule the
// paper size before the output size, the "Tray6" rule only what its operation reads.
TEST_F(Teskar4Rules, RulesReadTheirItemsInOrder) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<NamedRuleReadsCase> cases = {
      {"CSR_PAPERSIZEtoPAPETYPE", {{8, 27}, {262, 267}, {265, 4}, {388, 1}, {4102, 0}}, 1, {8, 262, 265, 388}},
      {"CSR_PAPERSIZEtoPAPETYPE", {{8, 27}, {262, 267}, {265, 7}, {388, 1}, {4102, 12}}, 0, {8, 262, 265, 4102}},
      {"CSR_PAPERSIZEtoPAPETYPE", {{8, 27}, {262, 9}, {265, 7}, {388, 1}, {4102, 12}}, 1, {8, 262, 265, 4102}},
      // The tray rule reads the staple position through the tray operation, nothing before it.
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 11}, {326, 514}, {7, 1}}, 0, {265, 326, 265}},
  };
  RunRuleReads(*h->object, cases);
  Close();
}

// The staple rule reads the finisher kind once, after its first rows.
TEST_F(Teskar4Rules, StapleRuleReadsTheFinisherAfterItsFirstRows) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSIZEtoSTAPLEPOSITION");
  ASSERT_NE(rule, nullptr);
  const struct {
    LONG position, kind;
    int answer, kindReads;
  } cases[] = {{0, 10, 1, 0}, {1542, 7, 1, 0}, {259, 10, 0, 1}, {771, 7, 0, 1}};
  for (const auto& c : cases)
    ExpectCallReads("CSR_PAPERSIZEtoSTAPLEPOSITION", [&](CAttrSet* set) { return rule->Check(set); }, {{"807", {807}}},
                    {{{326, c.position}, {807, c.kind}}, c.answer, {c.kindReads}});
  Close();
}

// The staple-against-holes rule reads the number of holes (445) once, asks the sheet's turn (295) before the
// three-hole rows and only after the four-hole rows of either turn; the output-selection rules test the
// finisher kind (807) for 7, then, when it is not, for 3; the folding rules the saddle stapler use (4112) after their other rows;
// the punch rules the finisher kind only once their label and OHP rows did not decide.
TEST_F(Teskar4Rules, ItemsReadOnceWhereTheStepsAskThem) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReadCounts(*h->object, {
      {"CSR_STAPLEto3PUNCH", HoleCountItems(0, 9, 1028, 774, 1), 1, 445, 1},
      {"CSR_STAPLEto3PUNCH", HoleCountItems(1, 7, 771, 774, 1), 0, 295, 0},
      {"CSR_STAPLEto3PUNCH", HoleCountItems(1, 9, 1028, 774, 2), 0, 295, 1},
      {"CSR_STAPLEto3PUNCH", HoleCountItems(1, 9, 1028, 774, 2), 0, 445, 1},
      {"CSR_STAPLEto3PUNCH", HoleCountItems(2, 12, 257, 774, 1), 0, 295, 1},
      {"CSR_STAPLEto3PUNCH", HoleCountItems(2, 9, 1028, 774, 2), 0, 445, 1},
      {"CSR_STAPLEto3PUNCH", HoleCountItems(2, 9, 1028, 774, 1), 1, 295, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 3}, {444, 14}, {807, 3}}, 0, 807, 2},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 3}, {444, 14}, {807, 7}}, 0, 807, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 3}, {444, 14}, {807, 10}}, 1, 807, 2},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 9}, {444, 1}, {807, 3}}, 0, 807, 2},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 9}, {444, 1}, {807, 7}}, 0, 807, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 9}, {444, 1}, {807, 0}}, 1, 807, 2},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{388, 9}, {444, 14}, {404, 1}, {407, 4}, {807, 3}}, 0, 807, 2},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{388, 9}, {444, 14}, {404, 1}, {407, 4}, {807, 7}}, 0, 807, 1},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{388, 9}, {444, 14}, {404, 1}, {407, 4}, {807, 10}}, 1, 807, 2},
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 9}, {4097, 4}, {4112, 2}}, 0, 4112, 0},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 12}, {4097, 4}, {4112, 2}}, 0, 4112, 0},
      {"CSR_COVERBINtoFOLDING", {{388, 9}, {4097, 5}, {404, 1}, {407, 4}, {4112, 2}}, 0, 4112, 0},
      {"CSR_COVERBINtoFOLDING", {{388, 22}, {4097, 5}, {404, 1}, {407, 4}, {4112, 2}}, 0, 4112, 1},
      {"CSR_PUNCHtoPAPERTYPE", {{265, 4}, {388, 9}, {344, 771}, {807, 3}}, 0, 807, 0},
      {"CSR_PUNCHtoPAPERTYPE", {{265, 4}, {388, 2}, {344, 771}, {807, 3}}, 0, 807, 1},
      {"CSR_PUNCHtoAPSPAPERTYPE", {{265, 7}, {4102, 3}, {344, 771}, {807, 3}}, 0, 807, 0},
      {"CSR_COVERBINtoPUNCHPOSITION", {{388, 9}, {344, 771}, {404, 1}, {407, 4}, {807, 3}}, 0, 807, 0},
      {"CSR_COVERBINtoPUNCHPOSITION", {{388, 2}, {344, 771}, {404, 1}, {407, 4}, {807, 3}}, 0, 807, 1},
  });
  Close();
}

// Staple against holes: after the rows common to either turn only the rows of the sheet's turn are tried:
// reads of the output size, the paper size and the turn (its page count).
TEST_F(Teskar4Rules, StapleAgainstHolesTriesOnlyTheRowsOfTheTurn) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLEto3PUNCH");
  ASSERT_NE(rule, nullptr);
  const auto items = [](LONG holes, LONG punch, LONG orientation) {
    return std::vector<Item>{{8, 9}, {262, 9}, {344, punch}, {326, 774}, {445, holes}, {295, 1}, {7, orientation}};
  };
  const struct {
    std::vector<Item> items;
    int answer;
    long outputReads, paperReads;
  } cases[] = {
      {items(2, 1028, 1), 1, 31, 31},
      {items(2, 1028, 2), 0, 27, 26},
      {items(1, 514, 1), 1, 38, 40},
  };
  for (const auto& c : cases)
    ExpectCallReads("CSR_STAPLEto3PUNCH", [&](CAttrSet* set) { return rule->Check(set); },
                    {{"262", {262}}, {"8", {8}}, {"295", {295}}},
                    {c.items, c.answer, {c.outputReads + 1, c.paperReads + 1, 1}});
  Close();
}

}  // namespace
