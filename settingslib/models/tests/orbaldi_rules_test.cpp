/*
 * Checks the Orbaldi settings rules from two sides. Some tests pair a settings string and device
 * items with the name of the rule expected to refuse, an empty name meaning that none should. The
 * others hand a rule a bare list of numbered items and check its answer, 0 for refused and 1 for
 * allowed, and in several tests also which items it read, in what order or how often. The fixture
 * installs the first printer before each test; tests that need a live object open it themselves,
 * and those that run a CTableRule directly build their own model object.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/frame/printer_object.h"
#include "settingslib/models/orbaldi/orbaldi.h"
#include "settingslib/models/orbaldi/orbaldi_rules.h"
#include "settingslib/models/tests/orbaldi_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Works on the first printer because many rows use finisher kind 10, which the device record
// offers on that printer and not on the last one. The items of OrbaldiItems include finisher kind
// 7, so a row that adds no finisher list is judged against kind 7.
class OrbaldiRules : public ModelTest {
 protected:
  void SetUp() override { Install(OrbaldiFirstName(), "6.3.0.8", OrbaldiItems); }
};

// The finishers: kind 10 (without a punch unit or booklet tray), kind 3 with the three-hole unit, none.
const std::vector<Item> kFinisher10 = {{807, 10}, {1058, 0}, {794, 0}};
// Unlike the other two finisher lists this one leaves item 794, the booklet tray, alone, so the
// value from OrbaldiItems stands. The rows that fold into OutBin:BookletTray with kind 3 build on
// that.
const std::vector<Item> kFinisher3 = {{807, 3}, {1058, 3}};
// The punch unit and the booklet tray are zeroed together with the finisher, so that a row never
// describes options without the finisher that carries them.
const std::vector<Item> kNoFinisher = {{807, 0}, {1058, 0}, {794, 0}};
// Goes with the rows that name a Duplex setting. Without it a refusal could come from the lacking
// unit and not from the combination under test.
const std::vector<Item> kDuplexUnit = {{775, 1}};
// Item 810 is the one the device record's sBigTray writes. Rows that name Tray6, as paper source
// or as a cover or insert sheet tray, bring it along so that the tray exists.
const std::vector<Item> kSixthTray = {{810, 1}};
// Mixed-size stapling and punching go with mixed-size printing.
const std::vector<Item> kMixedSizes = {{498, 1}};
// OHP insert sheets, the paper from a tray whose paper type they do not depend on.
const std::string kOhpSheets = "OHPInsertSheet:Yes,PaperSource:Tray1";

// Many refused rows have an allowed neighbour that differs in one input, which pins the rule to
// that input. A3 from Tray6 is refused and A4 passes. A cover tray counts only while its cover is
// on: A6 with FaceCoverTray:Tray1 passes until FaceCover:Yes is added. The A6 rows about covers
// and duplex take the paper from Tray5, because A6 from Tray1 is already refused by
// PAPERSOURCEtoPAPERSIZE.
TEST_F(OrbaldiRules, PaperTraysAndOutput) {
  // A row holds the settings string, the items it needs beyond the fixture's, and the expected
  // rule name without the CSR_ prefix that the direct rule tests use. Rows with
  // InsertSheetCover:Yes also set item 415 to 3.
  RunRules({
      {"OHPInsertSheet:Yes,Copies:2", {}, "OHPPRINTtoCOPIES"},
      {"OHPInsertSheet:No,Copies:5", {}, ""},
      {kOhpSheets, {}, ""},
      {"PaperSource:Tray5,PaperType:SuperThick3,OutputSelection:NotSpecified", With(kFinisher10, {{780, 1}}),
       "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:SuperThick3", kNoFinisher, ""},
      {"PaperSource:Tray5,PaperType:Label,OutputSelection:HighCapacityStacker", {}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperTypeForAPS:ThickC,OutputSelection:HighCapacityStacker", {}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:ThickC,OutputSelection:HighCapacityStacker", kFinisher3, ""},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Label,OutputSelection:HighCapacityStacker", {},
       "COVERtoOUTBINtoPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:Tray1,PaperType:Label,OutputSelection:HighCapacityStacker", {}, ""},
      {"PaperSize:A1,DisplayOversizePaper:Yes", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:SRA3", With(kFinisher10, {{8194, 1}}), "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:SRA3", kNoFinisher, ""},
      {"PaperSize:A1,OutPaper:A3", {}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"PaperSize:A1,OutPaper:A3,DisplayOversizePaper:Yes", {}, ""},
      {"PaperSize:12X18,OutPaper:A3", With(kFinisher10, {{780, 0}}), "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"PaperSize:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:Tray5", {}, ""},
      {"OutPaper:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:12X18,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:12X18,PaperSource:Auto", {}, ""},
      {"PaperSize:A3,PaperSource:Tray6", kSixthTray, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A4,PaperSource:Tray6", kSixthTray, ""},
      {kOhpSheets + ",PaperSize:A6,PaperSource:Tray5,OHPInsertSheetBin:Tray1", {}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"PaperSize:A6,PaperSource:Tray5,OHPInsertSheetBin:Tray1", {}, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray1,PaperSize:A6,PaperSource:Tray5", {}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"FaceCoverTray:Tray1,PaperSize:A6,PaperSource:Tray5", {}, ""},
      {"ReverceCover:Yes,PaperSize:A3,ReverceCoverTray:Tray6", kSixthTray, "PAPERSIZEtoBACKCOVERTRAY"},
      {"InsertSheetCover:Yes,PaperSize:12X18,InsertSheetTray:Tray1", {{415, 3}}, "PAPERSIZEtoINSERTSHEETTRAY"},
      {"PaperSize:A6,PaperSource:Tray5,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoOUTPAPER"},
      {"OutPaper:DL,PaperSource:Tray5,PaperType:Normal", {{804, 2}}, "PAPERSIZEtoPAPETYPE"},
      {"OutPaper:DL,PaperSource:Tray5,PaperType:SuperThick3Reverce", {{804, 2}}, ""},
      {"PaperSize:12X18,OutBin:Finisher", {}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:12X18,OutBin:Finisher", kFinisher3, ""},
      {"PaperSize:A5,OutBin:OutputTray", kFinisher3, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A5,OutBin:MainTray", With(kFinisher10, {{8194, 1}}), ""},
      {"PaperSource:Tray5,PaperType:Thin,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoPAPERTYPE"},
      {"PaperTypeForAPS:ThickReverceA,Duplex:ShortEdge", kDuplexUnit, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:Thin,Duplex:LongEdge", kDuplexUnit, ""},
      {kOhpSheets + ",SeparatorSheet:Tray1", {}, "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"SeparatorSheet:Tray1", {}, ""},
  });
}

// The same size can give opposite answers depending on the finisher. For 8X10 from Tray5,
// Punch:Upper passes with kind 3 and is refused with the fixture's kind 7, where Punch:Left passes
// instead. The output bin matters as well: a User3 page may be stapled in the main tray of kind 10
// but not in OutBin:Finisher of kind 7.
TEST_F(OrbaldiRules, StapleAndPunchPositionsByPrintedSize) {
  // The 8X10 rows set item 804 to 0. The 12X18 pair shows which rule owns a refusal: a plain
  // UpperLeft staple falls to the position rule, while MixSize2, with item 498 on, falls to the
  // mixed-size rule.
  RunRules({
      {"OutBin:MainTray,OutPaper:B5,Staple:UpperLeft", kFinisher10, ""},
      {"OutBin:MainTray,OutPaper:B5,Staple:UpperRight", kFinisher10, "PAPERSIZEtoSTAPLEPOSITION"},
      {"OutBin:MainTray,PaperSize:User3,Staple:UpperRight", kFinisher10, ""},
      {"OutBin:Finisher,OutPaper:A3,Staple:UpperLeft", {}, ""},
      {"OutBin:Finisher,OutPaper:A3,Staple:LeftDouble", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"OutBin:Finisher,PaperSize:User3,Staple:UpperLeft", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSource:Tray5,OutBin:Finisher,OutPaper:8X10,Staple:UpperLeft", {{804, 0}}, ""},
      {"PaperSource:Tray5,OutBin:Finisher,OutPaper:8X10,Staple:LeftDouble", With(kFinisher3, {{804, 0}}), ""},
      {"OutBin:Finisher,OutPaper:12X18,Staple:UpperLeft", kFinisher3, "PAPERSIZEtoSTAPLEPOSITION"},
      {"OutBin:Finisher,OutPaper:12X18,Staple:MixSize2", With(kFinisher3, {{498, 1}}), "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"OutBin:Finisher,OutPaper:A3,Punch:Left", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"OutBin:Finisher,OutPaper:A3,Punch:Upper", {}, ""},
      {"OutBin:Finisher,OutPaper:B5,Punch:Left,NumOfPunchHoles:PunchHole4", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"OutBin:Finisher,PaperSize:User7,Punch:Upper,NumOfPunchHoles:PunchHole4", {}, ""},
      {"PaperSource:Tray5,OutBin:Finisher,OutPaper:8X10,Punch:Upper", With(kFinisher3, {{804, 0}}), ""},
      {"PaperSource:Tray5,OutBin:Finisher,OutPaper:8X10,Punch:Upper", {{804, 0}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSource:Tray5,OutBin:Finisher,OutPaper:8X10,Punch:Left", {{804, 0}}, ""},
  });
}

// Where a folded sheet may go depends on the finisher: FoldingFolio passes in OutBin:Finisher with
// kind 7, but with kind 3 that bin is refused and BookletTray passes. The paper type limits depend
// on the fold: NormalReverce is refused for FoldingSaddleStich and allowed for FoldingFolioMulti.
// FoldingNone lifts the size limit, so B5 passes with it.
TEST_F(OrbaldiRules, FoldingSaddleStitchingAndMixedSizes) {
  // Saddle stitching and FoldingFolioMulti rows add Collate:Yes, which the plain FoldingFolio rows
  // do without. Among the mixed-size rows, MixSize takes A3 and User3 but not A4, and MixSize2
  // refuses User3. In the main tray of kind 10, MixSize on A3 passes only once Orientation:Land is
  // given.
  RunRules({
      {"Folding:FoldingFolio,OutBin:Finisher,OutPaper:B5", {}, "FOLDINGtoPAPERSIZE"},
      {"Folding:FoldingFolio,OutBin:Finisher", {}, ""},
      {"Folding:FoldingFolio,OutBin:BookletTray,OutPaper:12X18", kFinisher3, ""},
      {"Folding:FoldingFolio,OutBin:MainTray,OutPaper:12X18", {}, "FOLDINGtoPAPERSIZE"},
      {"Folding:FoldingNone,OutPaper:B5", {}, ""},
      {"Folding:FoldingFolio,OutBin:MainTray", {}, "FOLDINGtoOUTBIN"},
      {"Folding:FoldingFolio,OutBin:BookletTray", kFinisher3, ""},
      {"Folding:FoldingFolio,OutBin:Finisher", kFinisher3, "FOLDINGtoOUTBIN"},
      {"Folding:FoldingFolio,OutBin:Finisher,PaperSource:Tray6", kSixthTray, "FOLDINGtoINPUTBIN"},
      {"PaperSource:Tray5,PaperType:NormalReverce,Folding:FoldingSaddleStich,OutBin:Finisher,Collate:Yes", {},
       "FOLDINGtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:NormalReverce,Folding:FoldingFolioMulti,OutBin:Finisher,Collate:Yes", {}, ""},
      {"PaperSource:Tray5,PaperType:SuperThick3,Folding:FoldingFolio,OutBin:Finisher", {}, "FOLDINGtoPAPERTYPE"},
      {"PaperTypeForAPS:ThickReverceS,Folding:FoldingFolio,OutBin:Finisher", {}, "FOLDINGtoAPSPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Label,Folding:FoldingFolioMulti,OutBin:Finisher,Collate:Yes", {},
       "COVERBINtoFOLDING"},
      {"FaceCover:Yes,FaceCoverTray:Tray1,PaperType:Label,Folding:FoldingFolioMulti,OutBin:Finisher,Collate:Yes", {},
       ""},
      {"OutBin:Finisher,OutPaper:A4,Staple:MixSize", kMixedSizes, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"OutBin:Finisher,PaperSize:User3,Staple:MixSize", kMixedSizes, ""},
      {"OutBin:Finisher,PaperSize:User3,Staple:MixSize2", kMixedSizes, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"OutBin:Finisher,PaperSize:User3,Punch:MixSize", kMixedSizes, ""},
      {"OutBin:Finisher,PaperSize:A3,Staple:MixSize2,Duplex:LongEdge", With(kDuplexUnit, kMixedSizes),
       "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"OutBin:MainTray,PaperSize:A3,Staple:MixSize", With(kFinisher10, kMixedSizes), "FINISHERtoMIXSTAPLE"},
      {"OutBin:MainTray,PaperSize:A3,Staple:MixSize,Orientation:Land", With(kFinisher10, kMixedSizes), ""},
      {"OutBin:Finisher,PaperSize:A3,Staple:MixSize", kMixedSizes, ""},
      {"Staple:UpperLeft,OutBin:OutputTray", kFinisher3, "OUTBINtoSTAPLEPOSITION"},
      {"Punch:Left", {}, "OUTBINtoPUNCHPOSITION"},
      {"Punch:Left,OutBin:OutputTray", kFinisher3, ""},
      {"PaperSource:Tray5,PaperType:SuperThick3,Punch:Left,OutBin:Finisher", {}, "PUNCHtoPAPERTYPE"},
      {"PaperTypeForAPS:CoatedPaper2,Punch:Left,OutBin:Finisher", {}, "PUNCHtoAPSPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:OHP,Punch:Left,OutBin:Finisher", {}, "COVERBINtoPUNCHPOSITION"},
  });
}

// Tray6 can feed stapled or punched paper in some positions and not in others: UpperLeft and
// RightDouble pass, UpperRight is refused, and Punch:Bottom is refused from Tray6 but passes from
// Tray1. The paper source, front cover, back cover and insert sheet each have a rule of their own
// for this, so each gets a row with its own expected name.
TEST_F(OrbaldiRules, TraysAgainstStaplesPunchesAndSaddleStitching) {
  // The rows with FaceCoverTray:Tray6 but no FaceCover:Yes must pass: a tray chosen for a cover
  // that is off may not block stapling or saddle stitching.
  RunRules({
      {"PaperSource:Tray6,OutBin:Finisher,Staple:UpperLeft", kSixthTray, ""},
      {"PaperSource:Tray6,OutBin:Finisher,Staple:UpperRight", kSixthTray, "INPUTBINtoSTAPLEPOSITION"},
      {"PaperSource:Tray6,OutBin:Finisher,Staple:RightDouble", kSixthTray, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray6,OutBin:Finisher,Staple:BottomLeft", kSixthTray,
       "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"FaceCoverTray:Tray6,OutBin:Finisher,Staple:BottomLeft", kSixthTray, ""},
      {"ReverceCover:Yes,ReverceCoverTray:Tray6,OutBin:Finisher,Staple:UpperDouble", kSixthTray,
       "BACKCOVERTRAYtoSTAPLEPOSITION"},
      {"InsertSheetCover:Yes,InsertSheetTray:Tray6,OutBin:Finisher,Staple:BottomDouble",
       With(kSixthTray, {{415, 3}}), "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"PaperSource:Tray6,OutBin:Finisher,Punch:Bottom", kSixthTray, "INPUTBINtoPUNCHPOSITION"},
      {"PaperSource:Tray6,OutBin:Finisher,Punch:Left", kSixthTray, ""},
      {"PaperSource:Tray1,OutBin:Finisher,Punch:Bottom", {}, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray6,Folding:FoldingSaddleStich,OutBin:Finisher,Collate:Yes", kSixthTray,
       "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"FaceCoverTray:Tray6,Folding:FoldingSaddleStich,OutBin:Finisher,Collate:Yes", kSixthTray, ""},
      {"InsertSheetCover:Yes,InsertSheetTray:Tray6,Folding:FoldingSaddleStich,OutBin:Finisher,Collate:Yes",
       With(kSixthTray, {{415, 3}}), "FINISHING_FOLDtoCOVERSHEET"},
        });
}

// A paper type is harmless until a finishing step uses it: Label from Tray5 passes alone and is
// refused once a staple is added. CoatedPaper can be stapled in OutBin:Finisher but not in the
// main tray of kind 10. OHP insert sheets need OHP paper when the source is Tray5 or left unset,
// and may not come from the tray that feeds the paper or a cover.
TEST_F(OrbaldiRules, PaperTypesOhpInsertSheetsAndResolution) {
  // The insert sheet rows about covers, duplex and finishing start from kOhpSheets, since Tray1 as
  // source keeps the OHP-paper rule from refusing first. For resolution, 1200 needs
  // PrintMode:HighMinute, and A2 reduced to A3 is refused at 1200 though it passes at 600.
  RunRules({
      {"PaperSource:Tray5,PaperType:Label", {}, ""},
      {"PaperSource:Tray5,PaperType:Label,OutBin:Finisher,Staple:UpperLeft", {}, "OUTBINtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:CoatedPaper,OutBin:Finisher,Staple:UpperLeft", {}, ""},
      {"PaperSource:Tray5,PaperType:CoatedPaper,OutBin:MainTray,Staple:UpperLeft", kFinisher10, "OUTBINtoPAPERTYPE"},
      {"PaperTypeForAPS:Label,OutBin:Finisher,Staple:UpperLeft", {}, "OUTBINtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:CoatedPaper2Reverce,OutBin:MainTray,Staple:UpperLeft", kFinisher10, "OUTBINtoPAPERTYPEAPS"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:SuperThick3,OutBin:Finisher,Staple:UpperLeft", {},
       "COVERBINtoPAPERTYPE"},
            {"OHPInsertSheet:Yes", {}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperTypeForAPS:OHP", {}, ""},
      {"OHPInsertSheet:Yes,PaperSource:Tray5,PaperType:OHP,OHPInsertSheetBin:Tray5", {}, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"OHPInsertSheet:Yes,PaperSource:Tray5,PaperType:Normal", {}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:Tray5,PaperType:OHP,OHPInsertSheetBin:Tray1", {}, ""},
      {kOhpSheets + ",FaceCover:Yes,FaceCoverTray:Tray2,OHPInsertSheetBin:Tray2", {},
       "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {kOhpSheets + ",FaceCover:Yes,FaceCoverTray:Tray2,OHPInsertSheetBin:Tray3", {}, ""},
      {kOhpSheets + ",ReverceCover:Yes,ReverceCoverTray:Tray4,OHPInsertSheetBin:Tray4", {},
       "BACKCOVERBINtoOHPINSERTSHEETBIN"},
      {kOhpSheets + ",InsertSheetCover:Yes,InsertSheetTray:Tray1,OHPInsertSheetBin:Tray1", {{415, 3}},
       "INSERTSHEETtoOHPINSERTSHEETBIN"},
      {kOhpSheets + ",Duplex:ShortEdge", kDuplexUnit, "DUPLEXtoOHPINSERTSHEET"},
      {"OHPInsertSheet:No,Duplex:ShortEdge", kDuplexUnit, ""},
      {kOhpSheets + ",OutBin:Finisher,Staple:UpperLeft", {}, "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {kOhpSheets + ",OutBin:Finisher,Punch:Left", {}, "PUNCHPOSITIONtoOHPINSERTSHEET"},
      {kOhpSheets + ",OutBin:Finisher,Folding:FoldingFolio", {}, "FOLDINGtoOHPINSERTSHEET"},
      {kOhpSheets, {{4112, 1}, {18, 1}}, "FINISHING_FOLDtoOHPINSERTSHEET"},
      {"Res:1200,PrintMode:Normal", {}, "PRINTMODEtoRESOLUTION"},
      {"Res:1200,PrintMode:HighQuality", {}, "PRINTMODEtoRESOLUTION"},
      {"Res:1200,PrintMode:HighMinute", {}, ""},
      {"Res:1200,PrintMode:HighMinute,PaperSize:A2,OutPaper:A3,DisplayOversizePaper:Yes", {},
       "RESOLUTIONtoPAPERSIZE"},
      {"Res:600,PaperSize:A2,OutPaper:A3,DisplayOversizePaper:Yes", {}, ""},
      {"BarcodeMode:Yes,TonerSave:Yes", {}, ""},
  });
}

// The allowed margin side follows the way the page is read. LongLeft on a portrait page passes
// with Duplex:LongEdge and is refused with ShortEdge or in landscape. ShortLeft is refused on a
// plain portrait page, yet passes with two pages per sheet and ShortEdge.
TEST_F(OrbaldiRules, BindingMarginByOrientationAndPagesPerSheet) {
  // The last two rows put items in directly, because their strings alone do not produce the state
  // the rule looks at.
  RunRules({
      {"BindingMargin:LongLeft,Duplex:ShortEdge", kDuplexUnit, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:LongLeft,Duplex:LongEdge", kDuplexUnit, ""},
      {"BindingMargin:LongLeft,Orientation:Land", {}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:LongUpper,Orientation:Land,Duplex:LongEdge", kDuplexUnit, ""},
      {"BindingMargin:ShortLeft,Nup:2Up-Jun,Duplex:ShortEdge", kDuplexUnit, ""},
      {"BindingMargin:ShortLeft", {}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Nup:9Up-JunYOKO", {{321, 2}, {16, 2}, {262, 9}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{498, 1}, {262, 9}}, "MIXSIZEPRINTtoOUTPAPER"},
  });
}

// A rule with one of its inputs missing refuses, whatever its default; an integer read of a missing staple
// position counts as stapling, of missing folding as folding, of missing OHP insert sheets as on.
TEST_F(OrbaldiRules, MissingInputsRefuse) {
  StartItems();
  // A fatal check, because h->object is dereferenced below and has to exist by then.
  ASSERT_NE(Open(), nullptr);
  // The rules are looked up by name on the open object, so it must be of the Orbaldi class for the
  // answers to mean anything.
  ASSERT_NE(ObjectAs<CQvDdmOrbaldiPL_uKRW>(), nullptr);
  // The items listed are all that the rule gets, so an id left out is a missing input.
  // CSR_FOLDINGtoPAPERSIZE shows both effects: with 262 and 8 but no 4097 it refuses, with 4097 at
  // 0 it allows, and with 262 missing it refuses again although folding is 0. Two rules,
  // CSR_PAPERSIZEtoPAPETYPE and CSR_BARCODEMODEtoUSUZIMI, are expected to allow even an empty
  // list.
  RunRuleAnswers(*h->object, {
      {"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", {{407, 11}, {326, 0}}, 0},
      {"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", {{404, 1}, {407, 11}, {326, 0}}, 1},
      {"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", {{404, 1}, {407, 11}, {326, 260}}, 0},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 70}, {389, 1}}, 0},  // 481 absent counts as on
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 70}, {389, 1}, {481, 0}}, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 9}}, 0},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 9}, {326, 0}}, 1},
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 13}, {8, 9}}, 0},  // folding absent counts as chosen
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 13}, {8, 9}, {4097, 0}}, 1},
      {"CSR_FOLDINGtoPAPERSIZE", {{8, 9}, {4097, 0}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {}, 1},
      {"CSR_DUPLEXtoOHPINSERTSHEET", {{16, 1}}, 0},
      // A page composition outside the columns: refused by the punch rule, allowed by the staple rule.
      {"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", {{344, 0}, {321, 3}}, 0},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{326, 0}, {321, 3}}, 1},
      {"CSR_BARCODEMODEtoUSUZIMI", {}, 1},
  });
}

// A page count that the portrait fact leaves open (absent, or 3) keeps the page's own orientation.
TEST_F(OrbaldiRules, BindingMarginWithAnOpenPageCount) {
  CQvDdmOrbaldiPL_uKRW model(0, "P", "D", 100, 1003, 1275, catalogue::kOrbaldiMinVersion, 46);
  // Two rules judge the same margin side from the same inputs. Both are run on every set below, so
  // a change to one that lets them disagree shows up here.
  CTableRule nup(model, orbaldi::CSR_MARGINSIDEtoNUP_ORIENTATION);
  CTableRule duplex(model, orbaldi::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE);
  for (LONG orientation : {1, 2})
    for (LONG pages : {kAbsent, LONG{3}}) {
      // A fresh set for each of the four combinations, so that a page count added in one pass
      // cannot linger in the pass where it should be absent.
      CAttrSet set(true);
      set.Add(267, std::make_unique<CAttrIntValue>(4));  // "ShortLeft"
      set.Add(16, std::make_unique<CAttrIntValue>(1));
      set.Add(7, std::make_unique<CAttrIntValue>(orientation));
      // kAbsent is a marker, not a value to store: the item is left out altogether, which is the
      // case under test.
      if (pages != kAbsent) set.Add(295, std::make_unique<CAttrIntValue>(pages));
      // With the page count open, orientation alone decides. ShortLeft is refused in portrait (1)
      // and allowed in landscape (2), the same for an absent count as for 3.
      const int want = orientation == 1 ? 0 : 1;
      EXPECT_EQ(nup.Check(&set), want) << orientation << " " << pages;
      EXPECT_EQ(duplex.Check(&set), want) << orientation << " " << pages;
    }
}

// The OHP-paper rule reads both paper types first, then tests each source's row item by item.
TEST_F(OrbaldiRules, OhpPaperRuleReadsItsTypesBeforeTheRows) {
  ASSERT_NE(Open(), nullptr);
  // The last list is the exact order of item reads. With source 7 the first source row matches, so
  // 265 is read once and 481 follows. With source 4 and 4102 at 3, the type already rules that row
  // out, so 265 is again read once, for the second row. Source 1 matches neither row, giving two
  // reads of 265 and none of 481. When both types are 3, the rule allows without reading the
  // source at all.
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 0}, {481, 1}}, 0, {388, 4102, 265, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {4102, 3}, {481, 1}}, 0, {388, 4102, 265, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 0}, {4102, 0}, {481, 1}}, 1, {388, 4102, 265, 265}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 3}, {4102, 3}, {481, 1}}, 1, {388, 4102}},
  });
  Close();
}

// The finisher kind is read where the steps reach it: after the common rows, and before each of the two
// output-bin lists; once for the output selection rows; for the coated papers only after the staple rows.
TEST_F(OrbaldiRules, FinisherKindReadWhereTheRowsReachIt) {
  CQvDdmOrbaldiPL_uKRW model(0, "P", "D", 100, 1003, 1275, catalogue::kOrbaldiMinVersion, 46);
  const struct {
    const RuleSpec* spec;
    std::vector<Item> items;
    // kindReads is the number of times item 807 is read, which pins the order of steps where the
    // answer alone would not. In CSR_OUTPUTPAPERSIZEtoPAPERSIZE both size 270 and size 261 are
    // refused, but 270 falls to a common row with no read and 261 only after one. In
    // CSR_PAPERSIZEtoOUTBIN, 262 at 260 is refused by the first list after one read, while 11 with
    // kind 3 needs the second.
    int answer, kindReads;
  } cases[] = {
      {&orbaldi::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, {{8, 270}, {262, 267}, {807, 10}, {780, 0}}, 0, 0},
      {&orbaldi::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, {{8, 261}, {262, 267}, {807, 10}, {780, 0}}, 0, 1},
      {&orbaldi::CSR_PAPERSIZEtoOUTBIN, {{262, 260}, {8, 9}, {266, 12}, {807, 10}}, 0, 1},
      {&orbaldi::CSR_PAPERSIZEtoOUTBIN, {{262, 11}, {8, 9}, {266, 12}, {807, 3}}, 0, 2},
      {&orbaldi::CSR_PAPERSIZEtoOUTBIN, {{262, 9}, {8, 9}, {266, 12}, {807, 7}}, 1, 2},
      {&orbaldi::CSR_PAPERSIZEtoDISPLAYOVERSIZE, {{8, 270}, {8194, 0}, {807, 10}, {780, 0}}, 0, 0},
      {&orbaldi::CSR_PAPERSIZEtoSTAPLEPOSITION, {{326, 0}, {807, 10}}, 1, 0},
      {&orbaldi::CSR_PAPERSIZEtoSTAPLEPOSITION, {{326, 259}, {807, 10}}, 0, 1},
      {&orbaldi::CSR_FOLDINGtoPAPERSIZE, {{262, 9}, {8, 9}, {4097, 4}, {807, 3}}, 1, 0},
      {&orbaldi::CSR_FOLDINGtoPAPERSIZE, {{262, 260}, {8, 9}, {4097, 4}, {807, 3}}, 1, 1},
      {&orbaldi::CSR_FOLDINGtoOUTBIN, {{4097, 0}, {266, 12}, {807, 7}}, 1, 0},
      {&orbaldi::CSR_FOLDINGtoOUTBIN, {{4097, 4}, {266, 12}, {807, 3}}, 0, 1},
      {&orbaldi::CSR_OUTPUTSELECTtoPAPERTYPE, {{265, 4}, {388, 9}, {444, 1}, {807, 3}}, 0, 1},
      {&orbaldi::CSR_OUTPUTSELECTtoPAPERTYPEAPS, {{265, 7}, {4102, 9}, {444, 13}, {807, 7}}, 1, 1},
      {&orbaldi::CSR_COVERtoOUTBINtoPAPERTYPE, {{388, 9}, {444, 14}, {404, 1}, {407, 4}, {807, 3}}, 0, 1},
      {&orbaldi::CSR_OUTBINtoPAPERTYPE, {{265, 4}, {388, 9}, {326, 5}, {807, 10}}, 0, 0},
      {&orbaldi::CSR_OUTBINtoPAPERTYPE, {{265, 4}, {388, 24}, {326, 5}, {807, 10}}, 0, 1},
      {&orbaldi::CSR_OUTBINtoPAPERTYPEAPS, {{265, 7}, {4102, 9}, {326, 5}, {807, 10}}, 0, 0},
      {&orbaldi::CSR_COVERBINtoPAPERTYPE, {{388, 9}, {326, 5}, {404, 1}, {407, 4}, {807, 10}}, 0, 0},
  };
  for (const auto& c : cases) {
    CTableRule rule(model, *c.spec);
    // The middle argument names the group of item ids to count, and the last list gives the
    // expected count for that group. The lambda holds the rule by reference, which is fine because
    // the call ends within the same pass of the loop.
    ExpectCallReads(c.spec->name, [&](CAttrSet* set) { return rule.Check(set); }, {{"807", {807}}},
                    {c.items, c.answer, {c.kindReads}});
  }
}

// The folding rules read the saddle stapler use (4112) only after their rows of every use.
TEST_F(OrbaldiRules, SaddleUseReadAfterTheFoldRows) {
  CQvDdmOrbaldiPL_uKRW model(0, "P", "D", 100, 1003, 1275, catalogue::kOrbaldiMinVersion, 46);
  const struct {
    const RuleSpec* spec;
    std::vector<Item> items;
    // Item 4112 is 2 in all cases, and all are refused, so only the read count tells the rows
    // apart. CSR_FOLDINGtoPAPERTYPE refuses type 9 with fold 4 from a row that ignores the use,
    // giving 0 reads; type 22 with fold 5 gets past those rows and is refused after 4112 is read
    // once.
    int answer, useReads;
  } cases[] = {
      {&orbaldi::CSR_FOLDINGtoPAPERTYPE, {{265, 4}, {388, 9}, {4097, 4}, {4112, 2}}, 0, 0},
      {&orbaldi::CSR_FOLDINGtoPAPERTYPE, {{265, 4}, {388, 22}, {4097, 5}, {4112, 2}}, 0, 1},
      {&orbaldi::CSR_FOLDINGtoAPSPAPERTYPE, {{265, 7}, {4102, 9}, {4097, 4}, {4112, 2}}, 0, 0},
      {&orbaldi::CSR_COVERBINtoFOLDING, {{388, 9}, {4097, 5}, {404, 1}, {407, 4}, {4112, 2}}, 0, 0},
  };
  for (const auto& c : cases) {
    CTableRule rule(model, *c.spec);
    // Counts reads of 4112 the way the finisher test counts 807. Reading the use earlier would
    // leave the answers as they are and fail here on the count.
    ExpectCallReads(c.spec->name, [&](CAttrSet* set) { return rule.Check(set); }, {{"4112", {4112}}},
                    {c.items, c.answer, {c.useReads}});
  }
}

// The cover and insert-sheet tray rules read the sheet's tray, then the OHP insert sheets' tray, then the row.
TEST_F(OrbaldiRules, SheetTrayRulesReadTheirTrayBeforeTheOhpTray) {
  // The object must be open before its rules can be run, and the fatal check stops the test before
  // a null handle is dereferenced.
  ASSERT_NE(Open(), nullptr);
  RunSheetTrayRuleReads(*h->object);
  Close();
}

}  // namespace
