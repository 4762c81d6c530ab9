// The Quintar printer's rules: paper sizes, trays and finishing positions; paper types, tab printing, stacker
// and face-up output; folding, punching, stapling, trimming and output.
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/quintar/quintar.h"
#include "settingslib/models/tests/rule_answers.h"

#include "settingslib/models/tests/quintar_items.h"

namespace {

using namespace modeltest;

// The effective size against the paper source, the OHP insert-sheet tray, the cover trays, duplex and the
// paper type.
TEST_F(QuintarTest, RulesSizesAndTrays) {
  RunRules({
      {"OutPaper:A3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3,OutPaper:SameAsPaperSize,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray6,PaperTypeForAPS:Thick", {{810, 4}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray6", {{810, 3}, {4102, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Auto", {{4102, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:TokuA4,PaperSource:Tray7", {{810, 2}}, ""},
      {"PaperSize:TokuA3,PaperSource:Tray7", {{810, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:8X10,PaperSource:Tray4", {{804, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:MSI", {}, ""},
      {"PaperSize:A3,PaperSource:Tray3", {{481, 1}, {389, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"PaperSize:A3,PaperSource:Tray3", {{481, 0}, {389, 1}}, ""},
      {"PaperSize:A3,PaperSource:Tray3,FaceCover:Yes,FaceCoverTray:Tray1", {}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:A3,PaperSource:Tray3,FaceCover:No,FaceCoverTray:Tray1", {}, ""},
      {"PaperSize:A3,PaperSource:Tray3,ReverceCover:Yes,ReverceCoverTray:Tray8", {}, ""},
      {"PaperSize:A6,PaperSource:MSI,InsertSheetCover:Yes,InsertSheetTray:Tray3,InsertPaperPos:3", {},
       "PAPERSIZEtoINSERTSHEETTRAY"},
      {"PaperSize:B6,PaperSource:MSI", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A5,PaperSource:MSI", {{16, 3}}, ""},
      {"PaperSize:A5,PaperSource:MSI,PaperType:Index1", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:A4,PaperSource:MSI,PaperType:Index1", {}, ""},
      {"PaperSize:4X6,PaperSource:MSI,PaperType:Thick", {{804, 2}}, ""},
      {"PaperSize:4X6,PaperSource:MSI,PaperType:Normal", {{804, 2}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:User3,PaperSource:MSI,PaperType:Index2", {}, ""},
  });
}

// The finishing bins by size, staple and punch positions by size and holes, folding by size.
TEST_F(QuintarTest, RulesBinsPositionsAndFolds) {
  RunRules({
      {"PaperSize:B5,OutBin:BookletTray", {}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:B5,OutBin:Finisher", {}, ""},
      {"PaperSize:A5,OutBin:Finisher", {}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A3,OutBin:FoldedPaperTray", {{793, 1}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A3", {{266, 12}, {326, 771}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A3", {{266, 12}, {326, 257}}, ""},
      {"PaperSize:B5", {{266, 12}, {326, 771}}, ""},
      {"PaperSize:B5", {{266, 12}, {326, 257}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:TokuA3", {{266, 12}, {326, 259}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:TokuA4", {{266, 12}, {326, 257}}, ""},
      {"PaperSize:12.6X19.2", {{266, 12}, {326, 259}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:B4", {{344, 257}, {445, 1}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:B4", {{344, 257}, {445, 0}}, ""},
      {"PaperSize:B4", {{344, 771}, {445, 0}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:A4", {{344, 1542}, {343, 1}, {498, 1}}, ""},
      {"PaperSize:B5,Folding:FoldingFolio,OutBin:Finisher", {}, "FOLDINGtoPAPERSIZE"},
      {"PaperSize:A3,Folding:Folding3Inside,OutBin:Finisher", {{793, 1}}, "FOLDINGtoPAPERSIZE"},
      {"PaperSize:User7,Folding:FoldingFolio,OutBin:BookletTray", {}, ""},
      {"PaperSize:TokuA3,Folding:FoldingSaddleStich,OutBin:BookletTray", {}, ""},
  });
}

// Three- and four-hole punching against the staple corners, by the output size and the sheet's orientation.
TEST_F(QuintarTest, RulesStapleWithPunch) {
  RunRules({
      {"PaperSize:B4,OutPaper:SameAsPaperSize", {{445, 2}, {344, 257}, {266, 12}, {326, 774}}, "STAPLEto3PUNCH"},
      {"PaperSize:B4,OutPaper:SameAsPaperSize", {{445, 0}, {344, 257}, {266, 12}, {326, 774}}, ""},
      {"OutPaper:A3", {{445, 1}, {344, 514}, {266, 12}, {326, 774}}, "STAPLEto3PUNCH"},
      {"OutPaper:A3", {{445, 1}, {344, 514}, {266, 12}, {326, 774}, {295, 2}}, ""},
      {"OutPaper:8KAI", {{804, 2}, {445, 2}, {344, 514}, {266, 12}, {326, 774}}, "STAPLEto3PUNCH"},
      {"OutPaper:8KAI", {{804, 2}, {445, 1}, {344, 514}, {266, 12}, {326, 774}, {295, 2}}, "STAPLEto3PUNCH"},
      {"OutPaper:8KAI", {{804, 2}, {445, 2}, {344, 514}, {266, 12}, {326, 774}, {295, 2}}, ""},
  });
}

// Tray limits of staples, punching and folding; paper types that are not punched, stapled or Z-folded.
TEST_F(QuintarTest, RulesTraysAndPaperTypesOfFinishing) {
  RunRules({
      {"PaperSource:Tray6", {{810, 2}, {266, 12}, {326, 257}}, "INPUTBINtoSTAPLEPOSITION"},
      {"PaperSource:Tray6", {{810, 3}, {266, 12}, {326, 257}}, ""},
      {"PaperSource:Tray2", {{266, 12}, {326, 260}}, ""},
      {"PaperSource:Tray3,FaceCover:Yes,FaceCoverTray:Tray1", {{266, 12}, {326, 514}}, "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"PaperSource:Tray1", {{344, 257}}, "INPUTBINtoPUNCHPOSITION"},
      {"PaperSource:Tray3,InsertSheetCover:Yes,InsertSheetTray:Tray2,InsertPaperPos:3", {{344, 514}},
       "INSERTSHEETTRAYtoPUNCHPOSITION"},
      {"PaperSource:MSI,PaperType:Punched", {{344, 257}}, "PUNCHtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Punched", {{344, 0}}, ""},
      {"PaperSource:Tray1,PaperType:Punched", {{344, 771}}, ""},
      {"PaperSource:Auto", {{4102, 109}, {344, 771}}, "PUNCHtoAPSPAPERTYPE"},
      {"PaperSource:Tray3,PaperType:OHP,FaceCover:Yes,FaceCoverTray:MSI", {{344, 771}}, "COVERBINtoPUNCHPOSITION"},
      {"OutBin:Stacker", {{823, 1}, {344, 771}}, "OUTBINtoPUNCHPOSITION"},
      {"OutBin:MainTray", {{823, 1}, {344, 0}}, ""},
            {"PaperSource:Auto,PaperTypeForAPS:CoatedPaper", {{810, 3}, {266, 12}, {326, 259}, {824, 0}}, "OUTBINtoPAPERTYPEAPS"},
      {"PaperSource:Auto,PaperTypeForAPS:CoatedPaper", {{810, 3}, {266, 12}, {326, 259}, {824, 1}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:CoatedPaper", {{810, 3}, {266, 12}, {326, 259}, {824, kAbsent}}, ""},
            {"PaperSource:MSI,PaperType:Thick", {{497, 1}, {793, 1}}, "Z_FOLDINGtoPAPERTYPE"},
      {"PaperSource:Auto", {{4102, 24}, {497, 1}, {793, 1}, {824, 0}}, "Z_FOLDINGtoAPSPAPERTYPE"},
      {"PaperSource:Auto", {{4102, 24}, {497, 1}, {793, 1}}, ""},
      {"PaperSource:Tray3,PaperType:Index1,InsertSheetCover:Yes,InsertSheetTray:MSI,InsertPaperPos:3",
       {{497, 1}, {793, 1}},
       "COVERBINtoZ_FOLDING"},
      {"PaperSource:Tray1,Folding:FoldingFolio,OutBin:BookletTray", {}, "FOLDINGtoINPUTBIN"},
      {"PaperSource:Tray2", {{497, 1}, {793, 1}}, "FOLDINGtoINPUTBIN"},
      {"Folding:FoldingFolio,OutBin:Finisher", {}, "FOLDINGtoOUTBIN"},
      {"Folding:Folding3Inside,OutBin:BookletTray", {{793, 1}}, "FOLDINGtoOUTBIN"},
      {"OutBin:MainTray", {{497, 1}, {793, 1}}, ""},
      {"OutBin:BookletTray", {{497, 1}, {793, 1}}, "FOLDINGtoOUTBIN"},
  });
}

// Trimming and square fold by the fold, the paper source and the trimming size; print mode and resolution.
TEST_F(QuintarTest, RulesTrimmingAndResolution) {
  RunRules({
      {"Trimming:Yes,Folding:FoldingFolio,OutBin:BookletTray,PaperSource:Tray3", {}, "TRIMMINGtoINPUTBIN"},
      {"Trimming:Yes,Folding:FoldingFolio,OutBin:BookletTray", {}, ""},
      {"Trimming:Yes", {}, "FOLDINGtoTRIMMER_SQUARE_FOLD"},
      {"SquareFold:Yes,Folding:FoldingFolio,OutBin:BookletTray", {}, "FOLDINGtoTRIMMER_SQUARE_FOLD"},
      {"SquareFold:Yes,Folding:FoldingSaddleStich,OutBin:BookletTray", {}, ""},
      {"Trimming:Yes,Folding:FoldingFolio,OutBin:BookletTray", {{4125, 200}}, ""},
      {"Trimming:Yes,Folding:FoldingFolio,OutBin:BookletTray", {{4125, 201}}, "OUTPAPERtoTRIMMINGSIZE"},
      {"Trimming:Yes,Folding:FoldingFolio,OutBin:BookletTray", {{4125, 19}}, "OUTPAPERtoTRIMMINGSIZE"},
      {"Trimming:No", {{4125, 5000}}, ""},
      {"PrintMode:Normal,Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"PrintMode:HighMinute,Res:1200", {}, ""},
  });
}

// Duplex, folding and output bins by paper type; tab printing; the stacker; face-up output.
TEST_F(QuintarTest, RulesPaperTypesTabsStackerAndFaceUp) {
  RunRules({
      {"PaperSource:MSI,PaperType:OHP", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:CoatedPaper", {{810, 3}, {16, 2}, {824, 0}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:CoatedPaper", {{810, 3}, {16, 2}}, ""},
      {"PaperSource:MSI,PaperType:NormalReverce,Folding:FoldingSaddleStich,OutBin:BookletTray", {},
       "FOLDINGtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:NormalReverce,Folding:FoldingFolioMulti,OutBin:BookletTray", {}, ""},
      {"PaperSource:MSI,PaperType:Punched,Folding:FoldingFolio,OutBin:BookletTray", {}, "FOLDINGtoPAPERTYPE"},
      {"PaperSource:Auto,Folding:FoldingFolio,OutBin:BookletTray", {{810, 3}, {4102, 67}, {824, 0}},
       "FOLDINGtoAPSPAPERTYPE"},
      {"PaperSource:Auto,Folding:FoldingFolio,OutBin:BookletTray", {{810, 3}, {4102, 67}}, ""},
      {"PaperSource:Auto,Folding:FoldingSaddleStich,OutBin:BookletTray", {{4102, 63}}, "FOLDINGtoAPSPAPERTYPE"},
      {"PaperSource:Tray3,PaperType:Label2,FaceCover:Yes,FaceCoverTray:MSI,Folding:FoldingFolioMulti,"
       "OutBin:BookletTray",
       {}, "COVERBINtoFOLDING"},
      {"PaperSource:Tray3,PaperType:Label2,FaceCover:Yes,FaceCoverTray:Tray4,Folding:FoldingFolioMulti,"
       "OutBin:BookletTray",
       {}, ""},
      {"PaperSource:MSI,PaperType:SuperThick,OutBin:Finisher", {}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:SuperThick,OutBin:BookletTray", {}, ""},
      {"PaperSource:Auto,OutBin:BookletTray", {{810, 3}, {4102, 24}, {824, 0}},
       "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"PaperSource:Auto,OutBin:BookletTray", {{810, 3}, {4102, 24}}, ""},
      {"PaperSource:Tray3,PaperType:Index1,FaceCover:Yes,FaceCoverTray:MSI,OutBin:BookletTray", {},
       "COVERtoOUTBINtoPAPERTYPE"},
      {"PaperSource:Tray2,TabPrint:A4", {}, "TABPRINTtoINPUTBIN"},
      {"PaperSource:Tray3,TabPrint:A4", {}, ""},
      {"PaperSource:Auto,TabPrint:A4", {{4102, 0}}, "TABPRINTtoPAPERTYPE"},
      {"PaperSource:Auto,TabPrint:A4", {{4102, 54}}, ""},
      {"PaperSource:Tray3,TabPrint:Letter", {{321, 1}}, "TABPRINTtoPAGECOMPOSE"},
      {"OutputSelection:Stacker", {{823, 1}, {4116, 264}}, "HCStoINTERPOSERtoSEPARETOR"},
      {"OutputSelection:Stacker", {{823, 1}, {498, 1}}, "HCStoMIXSIZE_PRINT"},
      {"OutputSelection:Stacker,FaceCover:Yes,FaceCoverTray:Tray8", {{823, 1}}, "HCStoINTERPOSERtoFRONTCOVER"},
      {"OutputSelection:Stacker,InsertSheetCover:Yes,InsertSheetTray:Tray8,InsertPaperPos:3", {{823, 1}},
       "HCStoINTERPOSERtoINSERTSHEET"},
      {"PaperSource:Tray3,OutputSelection:HighCapacityStacker", {{481, 1}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"FaceUpDown:FaceUp", {{266, 12}, {326, 259}}, "STAPLEEDGEtoFACEUPDOWNOUTPUT"},
      {"FaceUpDown:Auto", {{266, 12}, {326, 259}}, ""},
      {"FaceUpDown:FaceDown", {{344, 771}}, "PUNCHEDGEtoFACEUPDOWNOUTPUT"},
      {"FaceUpDown:FaceUp,Folding:FoldingFolio,OutBin:BookletTray", {}, "FOLDINGtoFACEUPDOWNOUTPUT"},
      {"FaceUpDown:FaceUp", {{4112, 1}}, "FINISHING_FOLDtoFACEUPDOWNOUTPUT"},
      {"FaceUpDown:FaceUpReverse", {{497, 1}, {793, 1}}, "ENABLE_Z_FOLDINGtoFACEUPDOWNOUTPUT"},
      {"PaperSize:A6,PaperSource:MSI,FaceUpDown:FaceDown", {}, "PAPERSIZE_OUTPAPERtoFACEUPDOWN"},
      {"PaperSize:A6,PaperSource:MSI,FaceUpDown:FaceUpReverse", {}, ""},
      {"PaperSource:MSI,PaperType:Index2,FaceUpDown:FaceUp", {}, "FACEUPDOWNtoPAPERTYPE"},
      {"PaperSource:Auto,FaceUpDown:FaceDownReverse", {{4102, 66}, {824, 0}}, "FACEUPDOWNtoPAPERTYPE"},
      {"PaperSource:Auto,FaceUpDown:FaceDownReverse", {{4102, 66}}, ""},
      {"FaceUpDown:FaceUpReverse", {{481, 1}, {4102, 3}}, "FACEUPDOWNtoOHPINSERTSHEET"},
      {"FaceUpDown:FaceUp", {{481, 1}, {4102, 3}}, ""},
  });
}

// Rules that an earlier rule of the list answers first in the setting flow, checked alone: the right punch
// edge with the top-left staple on a lying sheet (the base's staple and punch pairs refuse it before), staples
// on heavy, label and film paper (no bin but the finisher takes stapled sheets of those types), and the
// high-capacity stacker with OHP insert sheets.
TEST_F(QuintarTest, RulesAnsweredAlone) {
  QuintarItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object,
                 {
                     {"CSR_STAPLEto3PUNCH", {{8, 9}, {262, 267}, {344, 1028}, {326, 774}, {445, 1}, {7, 1}, {295, 2}}, 0},
                     {"CSR_STAPLEto3PUNCH", {{8, 9}, {262, 267}, {344, 1028}, {326, 774}, {445, 1}, {7, 1}, {295, 1}}, 1},
                     {"CSR_STAPLEto3PUNCH", {{8, 9}, {262, 267}, {344, 1028}, {326, 774}, {445, 2}, {7, 2}, {295, 1}}, 0},
                     {"CSR_STAPLEto3PUNCH", {{8, 9}, {262, 267}, {344, 1028}, {326, 774}, {445, 0}, {7, 2}, {295, 1}}, 1},
                     // A page count the portrait test leaves open keeps the page's own orientation.
                     {"CSR_STAPLEto3PUNCH", {{8, 9}, {262, 267}, {344, 1028}, {326, 774}, {445, 1}, {7, 2}, {295, 3}}, 0},
                     {"CSR_STAPLEto3PUNCH", {{8, 9}, {262, 267}, {344, 1028}, {326, 774}, {445, 1}, {7, 1}, {295, 3}}, 1},
                     {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 68}, {326, 259}}, 0},
                     {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 68}, {326, 0}}, 1},
                     {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 1}, {326, 259}}, 1},
                     {"CSR_COVERBINtoPAPERTYPE", {{388, 2}, {326, 259}, {404, 1}, {407, 4}}, 0},
                     {"CSR_COVERBINtoPAPERTYPE", {{388, 2}, {326, 259}, {404, 1}, {407, 2}}, 1},
                     {"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", {{444, 1}, {481, 1}}, 0},
                     {"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", {{444, 18}, {481, 1}}, 1},
                     {"CSR_FINISHING_FOLDtoTRIMMER_SQUARE_FOLD", {{974, 1}, {975, 1}, {4112, 0}}, 1},
                     {"CSR_OUTPAPERtoTRIMMINGSIZE", {{974, kAbsent}}, 0},
                     {"CSR_TABPRINTtoINPUTBIN", {{265, 3}}, 0},
                     {"CSR_TABPRINTtoPAPERTYPE", {{265, 4}, {388, 0}}, 0},
                 });
}

// The rules this model switches off allow whatever their bases refused.
TEST_F(QuintarTest, RulesSwitchedOff) {
  RunRules({
      {"PrintMode:HighMinute", {{1106, 1}, {972, 1}, {772, 0}, {799, 0}}, ""},
      {"PaperSize:A4", {{444, 5}}, ""},
      {"PaperSize:A4,PaperSource:MSI,PaperType:Index2", {{266, 23}}, ""},
  });
}

// The folding rule of automatic selection reads the saddle stitching (4112) once, before its rows; the paper-type
// limit (824) only once none of the other paper rows matched, and then once.
TEST_F(QuintarTest, FoldingByAutomaticSelectionReadsEachChoiceOnce) {
  QuintarItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_FOLDINGtoAPSPAPERTYPE");
  ASSERT_NE(rule, nullptr);
  const struct {
    LONG type, saddle, limit, folding;
    int answer;
    long limitReads;
  } cases[] = {
      {22, 2, 1, 5, 0, 0}, {22, 1, 1, 5, 1, 0}, {63, 2, 0, 5, 0, 0}, {56, 1, 0, 4, 0, 0}, {65, 1, 0, 2, 0, 0},
      {24, 1, 0, 4, 0, 1}, {24, 2, 1, 4, 1, 1}, {66, 1, 1, 2, 0, 1}, {67, 1, kAbsent, 0, 1, 1}, {0, 2, 0, 5, 1, 1},
  };
  for (const auto& c : cases) {
    int answer = -1;
    const std::vector<DWORD> reads =
        ReadsOf({{265, 7}, {4102, c.type}, {4097, c.folding}, {4112, c.saddle}, {824, c.limit}},
                [&](CAttrSet* set) { return rule->Check(set); }, &answer);
    const std::string described = ::testing::PrintToString(reads);
    ASSERT_GT(reads.size(), 5u) << described;
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + 5), (std::vector<DWORD>{265, 4102, 4097, 4112, 265}))
        << described;
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 4112), 1) << described;
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 824), c.limit == kAbsent ? 0 : c.limitReads) << described;
    EXPECT_EQ(answer, c.answer) << described;
  }
  Close();
}

using CCountingQuintar = PortraitCounted<CQvDdmQuintar>;

// The staple and punch rule asks the sheet's orientation only when none of the rows that hold either way does.
TEST_F(QuintarTest, StapleAndPunchAsksTheTurnAfterItsFirstRows) {
  InstallUnregistered<CCountingQuintar> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "2.6.0.9",
                                              kKindPrinter, 0, 1345);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const char* rule = "CSR_STAPLEto3PUNCH";
  RunCountedRuleAnswers(
      *h->object, {&CCountingQuintar::portraits},
      {
          // B4 with the upper punch and the top-left staple: refused for three holes whatever the sheet.
          {rule, {{8, 9}, {262, 12}, {344, 257}, {326, 774}, {445, 2}, {7, 1}, {295, 1}}, 0, {0}},
          // A4 with the right punch and the top-left staple: refused only on a lying sheet.
          {rule, {{8, 9}, {262, 267}, {344, 1028}, {326, 774}, {445, 1}, {7, 1}, {295, 2}}, 0, {1}},
          {rule, {{8, 9}, {262, 267}, {344, 1028}, {326, 774}, {445, 1}, {7, 1}, {295, 1}}, 1, {1}},
          // Two holes allow at once.
          {rule, {{8, 9}, {262, 12}, {344, 257}, {326, 774}, {445, 0}, {7, 1}, {295, 1}}, 1, {0}},
      });
  Close();
}

// The staple and punch rule reads the number of holes once, after its inputs; that table's rows that hold
// whatever the sheet come next, and only when none holds the sheet's orientation and its upright or lying rows.
TEST_F(QuintarTest, StapleAndPunchReadsTheHolesOnceBeforeItsRows) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLEto3PUNCH");
  ASSERT_NE(rule, nullptr);
  const auto check = [rule](CAttrSet* set) { return rule->Check(set); };
  const std::vector<ReadTally> tallies = {{"holes", {445}}, {"pages", {295}}};
  const std::vector<DWORD> inputs = {8, 262, 344, 326, 445};
  const std::vector<DWORD> firstRow = {8, 262, 344, 326, 445, 262};
  ExpectCallReads("two holes", check, tallies,
                  {{{8, 9}, {262, 12}, {344, 257}, {326, 774}, {445, 0}, {7, 1}, {295, 1}}, 1, {1, 0}, inputs});
  ExpectCallReads("three holes, B4 upper", check, tallies,
                  {{{8, 9}, {262, 12}, {344, 257}, {326, 774}, {445, 2}, {7, 1}, {295, 1}}, 0, {1, 0},
                   std::vector<DWORD>{8, 262, 344, 326, 445, 262, 344, 326}});
  ExpectCallReads("four holes, A4 right, lying", check, tallies,
                  {{{8, 9}, {262, 267}, {344, 1028}, {326, 774}, {445, 1}, {7, 1}, {295, 2}}, 0, {1, 1}, {}, firstRow});
  ExpectCallReads("three holes, 8KAI bottom, upright", check, tallies,
                  {{{8, 9}, {262, 257}, {344, 514}, {326, 774}, {445, 2}, {7, 1}, {295, 1}}, 0, {1, 1}, {}, firstRow});
  ExpectCallReads("three holes, 8KAI bottom, lying", check, tallies,
                  {{{8, 9}, {262, 257}, {344, 514}, {326, 774}, {445, 2}, {7, 1}, {295, 2}}, 1, {1, 1}, {}, firstRow});
  Close();
}

// The tray rules' output-size rows also hold the sizes every tray feeds (A4, B5, 7.25X10.5, 8.5X11): an output
// size among them reads its tray once more, at its row; as the paper size printed the same it has no row.
TEST_F(QuintarTest, TrayRulesOutputRowsHoldTheSizesEveryTrayFeeds) {
  ASSERT_NE(Open(), nullptr);
  std::vector<RuleReadCountCase> cases;
  // Each rule with its tray, the tray of its first column (read once at a row) and the switch its sheets need
  // on (0: none).
  for (auto [rule, tray, first, on] :
       {std::tuple<const char*, DWORD, LONG, DWORD>{"CSR_PAPERSOURCEtoPAPERSIZE", 265, 7, 0},
        {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", 389, 7, 481},
        {"CSR_PAPERSIZEtoFRONTCOVERTRAY", 407, 1, 404},
        {"CSR_PAPERSIZEtoBACKCOVERTRAY", 408, 1, 405},
        {"CSR_PAPERSIZEtoINSERTSHEETTRAY", 409, 1, 406}})
    for (LONG size : {9, 13, 7, 1}) {
      const std::vector<Item> sheet = on ? std::vector<Item>{{on, 1}} : std::vector<Item>{};
      cases.push_back({rule, ItemsWithValues({{262, size}, {8, 9}, {tray, first}}, sheet), 1, tray, 2});
      cases.push_back({rule, ItemsWithValues({{262, 267}, {8, size}, {tray, first}}, sheet), 1, tray, 1});
    }
  // A size with a refused second tray reads it at its first two columns, in both runs.
  cases.push_back({"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 8}, {8, 9}, {265, 1}}, 0, 265, 3});
  cases.push_back({"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 8}, {265, 1}}, 0, 265, 3});
  RunRuleReadCounts(*h->object, cases);
  Close();
}

// The staple and punch position rules try their rows without a size first (each reads the position), then ask
// the size operation at the first position row and try the position rows in order. The set holds only the
// position (and the output selection), so the size operations read nothing noted.
TEST_F(QuintarTest, PositionRulesTryTheUnsizedRowsBeforeTheSizeOperation) {
  ASSERT_NE(Open(), nullptr);
  const auto check = [&](const char* name) {
    CConstraintRule* rule = RuleNamed(*h->object, name);
    EXPECT_NE(rule, nullptr) << name;
    return [rule](CAttrSet* set) { return rule ? rule->Check(set) : -1; };
  };
  const auto reads = [](DWORD id, size_t n) { return std::vector<DWORD>(n, id); };
  const auto staple = check("CSR_PAPERSIZEtoSTAPLEPOSITION");
  ExpectCallReads("staple None", staple, {}, {{{326, 0}}, 1, {}, reads(326, 2)});
  ExpectCallReads("staple UpperLeft", staple, {}, {{{326, 259}}, 0, {}, reads(326, 7)});
  const auto punch = check("CSR_PAPERSIZEtoPUNCHPOSITION");
  ExpectCallReads("punch MixSize", punch, {}, {{{344, 1542}}, 1, {}, reads(344, 3)});
  ExpectCallReads("punch Right", punch, {}, {{{344, 1028}}, 0, {}, reads(344, 6)});
  Close();
}

// The staple size operation tries its sizes in the model's order, the special A4 and A3 right after "9X11":
// the output size is read once as an input and once per row up to its own.
TEST_F(QuintarTest, StapleSizeOperationTriesTheSpecialSizesAfterNineByEleven) {
  ASSERT_NE(Open(), nullptr);
  RunReadCounts(*h->object, "CSR_PAPERSIZEtoSTAPLEPOSITION", {262},
                {{{{326, 771}, {262, 44}, {8, 9}}, 1, {15}},
                 {{{326, 257}, {262, 315}, {8, 9}}, 1, {16}},
                 {{{326, 257}, {262, 314}, {8, 9}}, 0, {17}},
                 {{{326, 257}, {262, 260}, {8, 9}}, 0, {18}},
                 {{{326, 257}, {262, 282}, {8, 9}}, 1, {24}}});
  Close();
}

}  // namespace

// The folding, trimmer and coated-paper rules read their items where their steps reach them: the output bin
// only for the folding's own step, the zero folding's Z-fold switch before the bin; the trimmer and the square
// fold before the folding; the paper-type limit (824) only once the other paper rows did not match.
TEST_F(QuintarTest, FoldTrimmerAndCoatedRulesReadWhereTheirStepsDo) {
  ASSERT_NE(Open(), nullptr);
  const auto check = [&](const char* name) {
    CConstraintRule* rule = RuleNamed(*h->object, name);
    EXPECT_NE(rule, nullptr) << name;
    return [rule](CAttrSet* set) { return rule ? rule->Check(set) : -1; };
  };
  const auto then = [](std::vector<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const auto times = [](std::vector<DWORD> ids, size_t n) {
    std::vector<DWORD> all;
    for (size_t i = 0; i < n; ++i) all.insert(all.end(), ids.begin(), ids.end());
    return all;
  };
  const auto bin = check("CSR_FOLDINGtoOUTBIN");
  ExpectCallReads("fold none", bin, {}, {{{4097, 0}, {497, 0}, {266, 1}}, 1, {}, {{4097, 497}}});
  ExpectCallReads("Z-fold", bin, {}, {{{4097, 0}, {497, 1}, {266, 23}}, 1, {}, {{4097, 497, 266}}});
  ExpectCallReads("folio", bin, {}, {{{4097, 4}, {497, 1}, {266, 12}}, 0, {}, {{4097, 266}}});
  const auto trimmer = check("CSR_FOLDINGtoTRIMMER_SQUARE_FOLD");
  ExpectCallReads("trimming", trimmer, {}, {{{974, 1}, {975, 0}, {4097, 4}}, 1, {}, {{974, 4097}}});
  ExpectCallReads("square fold", trimmer, {}, {{{974, 0}, {975, 1}, {4097, 4}}, 0, {}, {{974, 975, 4097}}});
  ExpectCallReads("neither", trimmer, {}, {{{974, 0}, {975, 0}, {4097, 4}}, 1, {}, {{974, 975}}});
  const auto stapled = check("CSR_OUTBINtoPAPERTYPEAPS");
  ExpectCallReads("stapled super thick", stapled, {},
                  {{{265, 7}, {4102, 2}, {326, 1}, {824, 0}}, 0, {}, {{265, 4102, 326, 265, 4102}}});
  ExpectCallReads("stapled coated, limited", stapled, {},
                  {{{265, 7}, {4102, 24}, {326, 1}, {824, 0}}, 0, {},
                   then({{265, 4102, 326}, times({265, 4102}, 9), {824, 265, 4102}})});
  ExpectCallReads("stapled coated", stapled, {},
                  {{{265, 7}, {4102, 24}, {326, 1}, {824, 1}}, 1, {}, then({{265, 4102, 326}, times({265, 4102}, 9), {824}})});
  const auto zfold = check("CSR_Z_FOLDINGtoAPSPAPERTYPE");
  ExpectCallReads("Z-fold thick", zfold, {}, {{{265, 7}, {4102, 1}, {497, 1}, {824, 0}}, 0, {}, {{265, 4102, 497, 265, 4102, 497}}});
  ExpectCallReads("Z-fold coated", zfold, {},
                  {{{265, 7}, {4102, 24}, {497, 1}, {824, 1}}, 1, {}, then({{265, 4102, 497}, times({265, 4102}, 16), {824}})});
  Close();
}

// The duplex and output-selection paper-type rules read the paper-type limit (824) only when their common rows
// did not match: never for a paper type those rows name, once for a coated paper.
// The paper-type rule reads the paper size and the output size, then the tray and the paper type it names.
TEST_F(QuintarTest, PaperTypeRuleReadsBothSizesThenTheTrayAndItsType) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", {
      {{{8, 43}, {262, 267}, {265, 7}, {4102, 48}, {388, 1}}, 0, {8, 262, 265, 4102}},
      {{{8, 9}, {262, 43}, {265, 4}, {4102, 48}, {388, 2}}, 1, {8, 262, 265, 388}},
      {{{8, 43}, {262, 9}, {265, 4}, {4102, 0}, {388, 0}}, 1, {8, 262, 265, 388}},
  });
  Close();
}

TEST_F(QuintarTest, PaperTypeLimitReadOnlyAfterTheCommonRows) {
  ASSERT_NE(Open(), nullptr);
  const auto check = [&](const char* name) {
    CConstraintRule* rule = RuleNamed(*h->object, name);
    EXPECT_NE(rule, nullptr) << name;
    return [rule](CAttrSet* set) { return rule ? rule->Check(set) : -1; };
  };
  const std::vector<ReadTally> limit = {{"824", {824}}};
  const auto duplex = check("CSR_DUPLEXtoPAPERTYPE");
  ExpectCallReads("duplex super thick", duplex, limit, {{{388, 0}, {4102, 2}, {265, 7}, {16, 2}, {824, 0}}, 0, {0}});
  ExpectCallReads("duplex coated", duplex, limit, {{{388, 0}, {4102, 24}, {265, 7}, {16, 2}, {824, 0}}, 0, {1}});
  ExpectCallReads("duplex coated, allowed", duplex, limit, {{{388, 0}, {4102, 24}, {265, 7}, {16, 2}, {824, 1}}, 1, {1}});
  const auto selection = check("CSR_OUTPUTSELECTtoPAPERTYPEAPS");
  ExpectCallReads("selection thick", selection, limit, {{{265, 7}, {4102, 1}, {266, 20}, {824, 0}}, 0, {0}});
  ExpectCallReads("selection coated", selection, limit, {{{265, 7}, {4102, 24}, {266, 21}, {824, 0}}, 0, {1}});
  ExpectCallReads("selection coated, allowed", selection, limit, {{{265, 7}, {4102, 24}, {266, 21}, {824, 1}}, 1, {1}});
  const auto face = check("CSR_FACEUPDOWNtoPAPERTYPE");
  ExpectCallReads("face down super thick", face, limit, {{{388, 2}, {4102, 0}, {265, 4}, {8234, 3}, {824, 0}}, 0, {0}});
  ExpectCallReads("face down index", face, limit, {{{388, 0}, {4102, 54}, {265, 7}, {8234, 1}, {824, 0}}, 0, {0}});
  ExpectCallReads("face down coated", face, limit, {{{388, 0}, {4102, 24}, {265, 7}, {8234, 3}, {824, 0}}, 0, {1}});
  ExpectCallReads("face down coated, allowed", face, limit, {{{388, 0}, {4102, 24}, {265, 7}, {8234, 3}, {824, 1}}, 1, {1}});
  Close();
}

// The size operations of staples and punching are the model's own: each yields first, then answers its mask
// from the effective size (and the holes) in its silent scope.
TEST_F(QuintarTest, SizeOperationsYieldFirst) {
  ASSERT_NE(Open(), nullptr);
  CQvDdmQuintar* m = Model();
  ASSERT_NE(m, nullptr);
  using Slot = int (CQvDdmTembrol::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int, int, int);
  const struct {
    const char* what;
    Slot slot;
    std::vector<Item> items;
    int mask;
  } cases[] = {
      {"staple A4", &CQvDdmTembrol::LO_CSR_PAPERSIZEtoSTAPLEPOSITION, {{8, 9}, {262, 267}}, 35},
      {"staple TokuA3", &CQvDdmTembrol::LO_CSR_PAPERSIZEtoSTAPLEPOSITION, {{8, 9}, {262, 314}}, 32},
      {"staple A5", &CQvDdmTembrol::LO_CSR_PAPERSIZEtoSTAPLEPOSITION, {{8, 11}, {262, 267}}, 0},
      {"punch A4, two holes", &CQvDdmTembrol::LO_CSR_PAPERSIZEtoPUNCHPOSITION, {{262, 267}, {8, 9}, {445, 0}}, 3},
      {"punch B4, four holes", &CQvDdmTembrol::LO_CSR_PAPERSIZEtoPUNCHPOSITION, {{262, 12}, {8, 9}, {445, 1}}, 0},
      {"punch user paper", &CQvDdmTembrol::LO_CSR_PAPERSIZEtoPUNCHPOSITION, {{262, 267}, {8, 262}, {445, 2}}, 3},
      {"punch without holes", &CQvDdmTembrol::LO_CSR_PAPERSIZEtoPUNCHPOSITION, {{262, 267}, {8, 9}}, 0},
  };
  // What an operation's own silent scope yields, besides the operation's first yield.
  const uint64_t scope = YieldsOf([] { CTraceScope silent(u"", u"LO_CSR_PAPERSIZEtoPUNCHPOSITION", nullptr, 0); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int mask = -1;
    const uint64_t yields = YieldsOf([&] {
      ReadsOf(c.items, [&](CAttrSet* set) {
        mask = (m->*c.slot)(set, std::make_unique<CConstraintRule>(*m, ""), 0, 0, 0);
        return mask;
      });
    });
    EXPECT_EQ(mask, c.mask);
    EXPECT_EQ(yields, scope + 1);
  }
  Close();
}

// The tray operations of staples and punching each yield first and read only their own position, whatever the
// orientation and N-up of the sheet.
TEST_F(QuintarTest, TrayOperationsYieldFirstAndReadTheirPositionAlone) {
  ASSERT_NE(Open(), nullptr);
  CQvDdmQuintar* m = Model();
  ASSERT_NE(m, nullptr);
  using Slot = int (CQvDdmVantoro::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int*, int, int);
  const struct {
    const char* what;
    Slot slot;
    DWORD position;
  } slots[] = {
      {"staple", &CQvDdmVantoro::LO_CSR_INPUTBINtoSTAPLEPOSITION, 326},
      {"punch", &CQvDdmVantoro::LO_CSR_INPUTBINtoPUNCHPOSITION, 344},
  };
  const struct {
    LONG position, orientation, nup;
    int flag;
  } cases[] = {
      {257, 1, 1, 0}, {514, 2, 2, 0}, {771, 1, 2, 1}, {1028, 2, 1, 1}, {0, 1, 4, 1},
  };
  // What an operation's own silent scope yields, besides the operation's first yield.
  const uint64_t scope = YieldsOf([] { CTraceScope silent(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0); });
  for (const auto& s : slots)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(s.what) + " " + std::to_string(c.position));
      int flag = -1;
      std::vector<DWORD> reads;
      const uint64_t yields = YieldsOf([&] {
        reads = ReadsOf({{s.position, c.position}, {7, c.orientation}, {295, c.nup}}, [&](CAttrSet* set) {
          return (m->*s.slot)(set, std::make_unique<CConstraintRule>(*m, ""), &flag, 0, 0);
        });
      });
      EXPECT_EQ(reads, std::vector<DWORD>{s.position});
      EXPECT_EQ(flag, c.flag);
      EXPECT_EQ(yields, scope + 1);
    }
  Close();
}
