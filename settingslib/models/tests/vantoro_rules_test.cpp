// The Vantoro printer's rules: paper size, trays and output, staple and punch, folding, tab printing, OHP
// insert sheets and paper types by output.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vantoro_items.h"
#include "settingslib/models/vantoro/vantoro.h"

namespace {

using namespace modeltest;

class VantoroRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::VantoroDriverName(1), "6.4.0.0", VantoroItems); }
};

// OHP insert sheets against copies; the effective size against the paper source and the cover trays.
TEST_F(VantoroRules, CopiesSizesAndTrays) {
  RunRules({
      {"Copies:1", {{481, 1}, {265, 1}}, ""},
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

namespace {

// Staple and punch positions by the effective size, the holes, mailbox output and the output bin; a user paper
// in the paper size takes every position when the output size has no row.
TEST_F(VantoroRules, StapleAndPunchBySize) {
  RunRules({
      {"PaperSize:A3", {{326, 771}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A3", {{326, 257}, {266, 12}}, ""},
      {"PaperSize:A4", {{326, 771}, {266, 12}}, ""},
      {"PaperSize:12X18,PaperSource:MSI", {{326, 259}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:B5", {{326, 1028}, {266, 12}}, ""},
      {"PaperSize:B5", {{326, 514}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:User1,OutPaper:12.6X19.2", {{326, 514}, {266, 12}}, ""},
      {"PaperSize:B5", {{344, 771}, {445, 0}, {266, 12}}, ""},
      {"PaperSize:B5", {{344, 771}, {445, 1}, {266, 12}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:B5", {{344, 257}, {445, 2}, {266, 12}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:User1,OutPaper:12.6X19.2", {{344, 257}, {445, 1}, {266, 12}}, ""},
      {"Copies:1", {{344, 1542}, {498, 1}, {444, 5}, {266, 12}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{344, 1542}, {498, 1}, {444, 0}, {266, 12}}, ""},
      {"Copies:1", {{344, 771}, {266, 21}}, "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{344, 771}, {266, 23}}, ""},
  });
}

// Trays that cannot serve some positions, and paper types that are not punched.
TEST_F(VantoroRules, StapleAndPunchByTrayAndPaperType) {
  RunRules({
      {"PaperSource:Tray3", {{326, 260}, {266, 12}}, "INPUTBINtoSTAPLEPOSITION"},
      {"PaperSource:Tray3", {{326, 259}, {266, 12}}, ""},
      {"PaperSource:Tray1", {{326, 260}, {266, 12}}, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray4", {{326, 514}, {266, 12}}, "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"FaceCover:No,FaceCoverTray:Tray4", {{326, 514}, {266, 12}}, ""},
      {"Copies:1", {{265, 11}, {810, 1}, {344, 257}, {266, 12}}, "INPUTBINtoPUNCHPOSITION"},
      {"InsertSheetCover:Yes,InsertSheetTray:Tray3,InsertPaperPos:3", {{344, 514}, {266, 12}},
       "INSERTSHEETTRAYtoPUNCHPOSITION"},
      // Into the main tray, which takes every paper type.
      {"PaperSource:MSI,PaperType:Envelope", {{9485, 1}, {344, 257}, {266, 1}}, "PUNCHtoPAPERTYPE"},
      {"PaperSource:Auto", {{4102, 26}, {344, 257}, {266, 1}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:OHP", {{344, 257}, {266, 1}}, "PUNCHtoAPSPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:OHP,FaceCover:Yes,FaceCoverTray:MSI", {{344, 257}, {266, 1}},
       "COVERBINtoPUNCHPOSITION"},
      {"PaperSource:Tray1,PaperType:OHP", {{344, 257}, {266, 1}}, ""},
  });
}

// With Z-folding the positions follow the fold's direction and whether the sheet stands upright.
TEST_F(VantoroRules, ZFolding) {
  RunRules({
      {"Copies:1", {{497, 1}, {344, 257}, {4098, 0}, {266, 12}}, "DIRECTION_OF_ZFOLDINGtoPUNCH"},
      {"Copies:1", {{497, 1}, {344, 257}, {4098, 1}, {266, 12}}, ""},
      {"Copies:1", {{497, 0}, {344, 257}, {4098, 0}, {266, 12}}, ""},
      {"Copies:1", {{497, 1}, {326, 774}, {4098, 1}, {7, 1}, {295, 1}, {266, 12}}, ""},
      {"Copies:1", {{497, 1}, {326, 774}, {4098, 0}, {7, 1}, {295, 1}, {266, 12}}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", {{497, 1}, {326, 774}, {4098, 0}, {7, 2}, {295, 1}, {266, 12}}, ""},
      {"Copies:1", {{497, 1}, {326, 516}, {4098, 1}, {266, 12}}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", {{497, 0}, {326, 516}, {4098, 1}, {266, 12}}, ""},
  });
}

}  // namespace

namespace {

// Tab printing: its trays, index paper from the bypass and by automatic selection, its sizes and what it
// excludes; an absent tab item counts as tab printing on.
TEST_F(VantoroRules, TabPrinting) {
  const std::vector<Item> tray1 = {{18, 1}, {265, 1}};
  auto with = [&](std::vector<Item> more) {
    std::vector<Item> all = tray1;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  RunRules({
      {"TabPrint:A4", {{18, 1}, {265, 3}}, ""},
      {"TabPrint:A4", {{18, 1}, {265, 2}}, "TABPRINTtoINPUTBIN"},
      {"TabPrint:A4", {{18, 1}, {265, 11}, {810, 1}}, "TABPRINTtoINPUTBIN"},
      {"TabPrint:A4", {{18, 1}, {265, 283}, {810, 5}}, ""},
      {"TabPrint:No", {{265, 2}}, ""},
      {"TabPrint:A4,PaperSource:MSI,PaperType:Index1", {{18, 1}}, ""},
      {"TabPrint:A4,PaperSource:MSI,PaperType:Normal", {{18, 1}}, "TABPRINTtoPAPERTYPE"},
      {"TabPrint:A4", {{18, 1}, {4102, 99}}, ""},
      {"TabPrint:A4", {{18, 1}, {4102, 48}}, "TABPRINTtoPAPERTYPE"},
      {"TabPrint:A4,PaperType:Normal", tray1, ""},
      {"TabPrint:A4,PaperSize:User12", tray1, ""},
      {"TabPrint:A4,PaperSize:A3", tray1, "TABPRINTtoPAPERSIZE"},
      {"TabPrint:A4,PaperSize:A3,OutPaper:8.5X11", tray1, ""},
      {"TabPrint:A4", {{18, 0}, {265, 1}}, "TABPRINTtoCOLLATE"},
      {"TabPrint:A4", with({{295, 2}}), "TABPRINTtoNUP"},
      {"TabPrint:A4", with({{16, 2}}), "TABPRINTtoDUPLEX"},
      {"TabPrint:A4,FaceCover:Yes,FaceCoverTray:Tray1", tray1, "TABPRINTtoCOVER"},
      {"TabPrint:A4", with({{481, 1}}), "TABPRINTtoOHPINSERTSHEET"},
      {"TabPrint:A4", with({{326, 259}, {266, 12}}), "TABPRINTtoSTAPLE"},
      {"TabPrint:A4", with({{344, 771}, {266, 12}, {498, 0}}), ""},
      {"TabPrint:A4", with({{344, 771}, {266, 12}, {498, 1}}), "TABPRINTtoPUNCH"},
      {"TabPrint:A4,PageComposeType:Poster", tray1, "TABPRINTtoPAGECOMPOSE"},
      {"TabPrint:A4", with({{4097, 4}}), "TABPRINTtoFOLDING"},
      {"TabPrint:A4", with({{4112, 1}}), "TABPRINTtoFINISHING_FOLD"},
      {"TabPrint:A4,PaperSource:MSI,PaperType:Index1", {{18, 1}, {438, 2}}, "TABPRINTtoMSIORIENT"},
      {"TabPrint:A4", with({{438, 2}}), ""},
      {"Copies:1", {{4120, kAbsent}}, "TABPRINTtoPAPERTYPE"},
      {"Copies:1", {{18, 1}, {4112, 1}, {404, 1}, {407, 264}, {447, 1}}, "TABPRINTtoFINISHING_FOLD_FRONT"},
      {"Copies:1", {{18, 1}, {4112, 0}, {404, 1}, {407, 264}, {447, 1}}, ""},
      {"Copies:1", {{18, 1}, {4112, 1}, {404, 1}, {407, 264}, {447, 0}}, ""},
  });
  // Rules that another rule of the list answers first in the setting flow, on their own: an absent cover item
  // counts as a cover used, and the back cover and interposer sheets from "Tray8" with index tabs forbid
  // booklet finishing as the front cover does.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
      {"CSR_TABPRINTtoCOVER", {{4120, 2}, {404, 0}, {405, 0}, {406, 0}}, 1},
      {"CSR_TABPRINTtoCOVER", {{4120, 2}, {404, 0}, {406, 0}}, 0},
      {"CSR_TABPRINTtoCOVER", {{4120, 0}, {404, 0}, {406, 0}}, 1},
      {"CSR_TABPRINTtoFINISHING_FOLD_BACK", {{4112, 1}, {405, 1}, {408, 264}, {447, 1}}, 0},
      {"CSR_TABPRINTtoFINISHING_FOLD_BACK", {{4112, 0}, {405, 1}, {408, 264}, {447, 1}}, 1},
      {"CSR_TABPRINTtoFINISHING_FOLD_BACK", {{4112, 1}, {405, 1}, {408, 1}, {447, 1}}, 1},
      {"CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET", {{4112, 2}, {406, 1}, {409, 264}, {447, 1}}, 0},
      {"CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET", {{4112, 2}, {406, 1}, {409, 264}, {447, 0}}, 1},
  });
  Close();
}

}  // namespace

namespace {

// Folding by the printed size, paper type, tray, bin, covers, page composition and mixed sizes; Z-folding by
// the binding margin and the fold's direction, whether the sheet stands upright, its paper types and trays.
TEST_F(VantoroRules, Folding) {
  const std::vector<Item> half = {{4097, 4}, {266, 21}};
  const std::vector<Item> folio = {{4097, 5}, {4112, 1}, {18, 1}, {266, 21}};
  const std::vector<Item> saddle = {{4097, 5}, {4112, 2}, {18, 1}, {266, 21}};
  const std::vector<Item> triFold = {{4097, 3}, {266, 20}};
  const std::vector<Item> zFold = {{497, 1}, {266, 1}};
  auto with = [](std::vector<Item> base, std::vector<Item> more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
  };
  RunRules({
      // The printed size: the output size, or the paper size with "SameAsPaperSize".
      {"Copies:1", half, ""},
      // Sizes the booklet tray refuses as well, into the main tray.
      {"OutPaper:A5", {{4097, 4}}, "FOLDINGtoPAPERSIZE"},
      {"PaperSize:B5", {{4097, 5}, {4112, 1}, {18, 1}}, "FOLDINGtoPAPERSIZE"},
      {"PaperSize:User7", half, ""},
      {"OutPaper:A3", half, ""},
      {"OutPaper:A3", {{4097, 2}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:1", triFold, ""},
      {"OutPaper:A5", {}, ""},
      {"Copies:1", with(half, {{498, 1}}), "FOLDINGtoMIXSIZEPRINT"},
      // Paper types from the bypass tray, by automatic selection and of a cover from the bypass tray.
      {"PaperSource:MSI,PaperType:Punched", half, "FOLDINGtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Punched", triFold, ""},
      {"PaperSource:MSI,PaperType:Thick", triFold, "FOLDINGtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:Thick", triFold, ""},
      {"PaperSource:MSI,PaperType:CoatedPaper", with(half, {{807, 3}}), "FOLDINGtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:CoatedPaper", half, ""},
      {"PaperSource:MSI,PaperType:CoatedPaper", with(half, {{807, 0}}), ""},
      {"PaperSource:MSI,PaperType:CoatedPaper", saddle, "FOLDINGtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:CoatedPaper", folio, ""},
      {"PaperSource:MSI", with(half, {{388, 26}, {9485, 1}}), "FOLDINGtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:Thick", triFold, "FOLDINGtoAPSPAPERTYPE"},
      // Envelopes by automatic selection pass the folding rule; the booklet tray then refuses them.
      {"PaperSource:Auto", with(half, {{4102, 26}}), "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Hagaki", folio, "COVERBINtoFOLDING"},
      {"FaceCover:Yes,FaceCoverTray:Tray1,PaperType:Hagaki", folio, ""},
      {"FaceCover:No,PaperType:Hagaki", with(folio, {{407, 4}}), ""},
      // Trays and bins.
      {"PaperSource:Tray3", half, "FOLDINGtoINPUTBIN"},
      {"Copies:1", with(half, {{265, 283}, {810, 5}}), ""},
      {"PaperSource:Tray4", zFold, "FOLDINGtoINPUTBIN"},
      {"PaperSource:Tray3", {}, ""},
      {"Copies:1", with(half, {{266, 12}}), "FOLDINGtoOUTBIN"},
      {"Copies:1", with(zFold, {{266, 12}}), ""},
      {"Copies:1", with(zFold, {{266, 23}}), "FOLDINGtoOUTBIN"},
      // The binding margin with Z-folding.
      {"Copies:1", with(zFold, {{267, 8}, {4098, 0}, {7, 1}, {295, 1}}), ""},
      {"Copies:1", with(zFold, {{267, 8}, {4098, 1}, {7, 1}, {295, 1}}), "DIRECTION_OF_ZFOLDINGtoMARGINSIDE"},
      {"Copies:1", with(zFold, {{267, 4}, {4098, 0}, {7, 2}, {295, 1}}), ""},
      {"Copies:1", with(zFold, {{267, 4}, {4098, 0}, {7, 1}, {295, 2}}), ""},
      {"Copies:1", with(zFold, {{267, 1}, {4098, 0}}), "DIRECTION_OF_ZFOLDINGtoMARGINSIDE"},
      {"Copies:1", with(zFold, {{267, 2}, {4098, 1}}), "DIRECTION_OF_ZFOLDINGtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {4098, 0}}, ""},
      // Covers, page composition and Z-folding with other folding.
      {"ReverceCover:Yes,ReverceCoverTray:Tray1", triFold, "FOLDINGtoCOVER"},
      {"FaceCover:Yes,FaceCoverTray:Tray1", half, "FOLDINGtoCOVER"},
      {"FaceCover:Yes,FaceCoverTray:Tray1", folio, ""},
      {"Copies:1", with(half, {{321, 2}, {262, 9}, {16, 2}}), "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", with(folio, {{321, 2}, {262, 9}, {16, 2}}), ""},
      {"Copies:1", with(half, {{321, 1}}), "PAGECOMPOSEtoFOLDING"},
      {"Copies:1", with(zFold, {{4097, 4}, {266, 21}}), "FOLDINGtoZ_FOLDING"},
      {"Copies:1", with(zFold, {{4112, 1}, {18, 1}}), "FINISHING_FOLDtoZ_FOLDING"},
      {"PaperSource:MSI,PaperType:Punched", zFold, ""},
      {"PaperSource:MSI,PaperType:Thick", zFold, "Z_FOLDINGtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:Label1", zFold, "Z_FOLDINGtoAPSPAPERTYPE"},
      {"PaperSource:Auto", with(zFold, {{4102, 26}}), ""},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Envelope", with(zFold, {{9485, 1}}), "COVERBINtoZ_FOLDING"},
      {"FaceCover:Yes,FaceCoverTray:Tray2,PaperType:Envelope", with(zFold, {{9485, 1}}), ""},
      // Staples and punch holes only without folding; booklet finishing takes its covers from some trays.
      {"Copies:1", with(half, {{344, 771}}), "FOLDINGtoPUNCH"},
      {"FaceCover:Yes,FaceCoverTray:Tray3", folio, "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
  });
}

// OHP insert sheets: their tray by the size and against the other trays, the paper they need and what they
// exclude.
TEST_F(VantoroRules, OhpInsertSheets) {
  const std::vector<Item> ohp = {{265, 1}, {481, 1}, {389, 3}};
  auto with = [&](std::vector<Item> more) {
    std::vector<Item> all = ohp;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  RunRules({
      {"Copies:1", ohp, ""},
      {"OutPaper:A6,PaperSource:MSI,PaperType:OHP", {{481, 1}, {389, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"OutPaper:A6,PaperSource:MSI", {{481, 0}, {389, 1}}, ""},
      {"Copies:1", with({{4116, 1}}), "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"PaperSource:Auto,PaperTypeForAPS:Anything", with({}), "PAPERTYPEtoOHPINSERTSHEET"},
      {"PaperSource:Auto,PaperTypeForAPS:OHP", with({}), ""},
      {"PaperSource:MSI,PaperType:Normal", with({}), "PAPERTYPEtoOHPINSERTSHEET"},
      {"PaperSource:MSI,PaperType:OHP", with({}), ""},
      {"PaperSource:MSI,PaperType:OHP", with({{389, 4}}), "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"Copies:1", with({{16, 2}}), "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", with({{389, 1}}), "INPUTBINtoOHPINSERTSHEETBIN"},
      {"PaperSource:Auto,PaperTypeForAPS:OHP", with({{389, 7}}), ""},
      {"FaceCover:Yes,FaceCoverTray:Tray2", with({}), "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"FaceCover:No,FaceCoverTray:Tray2", with({}), ""},
      {"ReverceCover:Yes,ReverceCoverTray:Tray2", with({}), "BACKCOVERBINtoOHPINSERTSHEETBIN"},
      {"InsertSheetCover:Yes,InsertSheetTray:Tray2,InsertPaperPos:3", with({}),
       "INSERTSHEETtoOHPINSERTSHEETBIN"},
      {"Copies:1", with({{444, 5}}), "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", with({{444, 2}}), ""},
      {"Copies:1", with({{331, 2}}), "OFFSETCATCHtoOHPINSERTSHEET"},
      {"Copies:1", with({{4121, 2}}), "OFFSETCATCHtoOHPINSERTSHEET"},
      {"Copies:1", with({{326, 259}, {266, 12}}), "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", with({{344, 771}, {266, 12}}), "PUNCHPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", with({{4097, 4}, {266, 21}}), "FOLDINGtoOHPINSERTSHEET"},
      {"Copies:1", with({{4112, 1}, {18, 1}}), "FINISHING_FOLDtoOHPINSERTSHEET"},
      {"Copies:1", with({{497, 1}, {266, 12}}), "Z_FOLDtoOHPINSERTSHEET"},
  });
}

// Paper types by the finishing bins, a mailbox bin and stapling, from the bypass tray, by automatic selection
// and for a cover from the bypass tray; coated paper by the finisher's kind.
TEST_F(VantoroRules, PaperTypesByOutput) {
  RunRules({
      {"PaperSource:MSI,PaperType:Thick", {{266, 20}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Thick", {{266, 12}}, ""},
      {"PaperSource:MSI,PaperType:Punched", {{266, 21}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Label1", {{266, 1}}, ""},
      {"PaperSource:MSI,PaperType:CoatedPaper", {{266, 21}, {807, 3}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:CoatedPaper", {{266, 21}}, ""},
      {"PaperSource:MSI,PaperType:CoatedPaper", {{266, 20}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:CoatedPaper", {{266, 20}, {807, 0}}, ""},
      {"PaperSource:Auto", {{4102, 98}, {266, 12}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"PaperSource:Auto,PaperTypeForAPS:Index1", {{266, 12}}, ""},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:OHP", {{266, 12}}, "COVERtoOUTBINtoPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:Tray1,PaperType:OHP", {{266, 12}}, ""},
      // A mailbox bin: the paper type of the source that feeds it.
      {"PaperSource:MSI,PaperType:Thick", {{444, 5}}, "OUTPUTSELECT_MAILBINtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Punched", {{444, 5}, {4102, 1}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:Thick", {{444, 5}}, "OUTPUTSELECT_MAILBINtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:User3", {{444, 5}, {388, 1}}, ""},
      {"PaperSource:Tray1,PaperTypeForAPS:Thick", {{444, 5}}, ""},
  });
}

// Rules that an earlier rule decides first in the setting flow (stapling goes to the finisher only, a back
// cover or interposer sheet never comes with booklet finishing, the finishing bins refuse the unstapled paper
// types), and answers on absent or unusual items, each on the working set of a fresh printer.
TEST_F(VantoroRules, AnswersOnTheWorkingSet) {
  RunWorkingRuleAnswers({
      {"CSR_FOLDINGtoSTAPLE", {{326, 259}, {4097, 4}}, 0},
      {"CSR_FOLDINGtoSTAPLE", {{326, 259}, {4097, 0}}, 1},
      {"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", {{4097, 5}, {405, 1}, {408, 257}}, 0},
      {"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", {{4097, 5}, {405, 1}, {408, 3}}, 1},
      {"CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", {{4097, 5}, {406, 1}, {409, 11}}, 0},
      {"CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", {{4097, 5}, {406, 1}, {409, 283}}, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{326, 259}, {265, 4}, {388, 58}}, 0},
      {"CSR_OUTBINtoPAPERTYPE", {{326, kAbsent}, {265, 4}, {388, 58}}, 0},
      {"CSR_OUTBINtoPAPERTYPE", {{326, 0}, {265, 4}, {388, 58}}, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{326, 259}, {265, 7}, {388, 58}}, 1},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{326, 259}, {265, 7}, {4102, 6}}, 0},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{326, 259}, {265, 7}, {4102, 26}}, 1},
      {"CSR_COVERBINtoPAPERTYPE", {{326, 259}, {404, 1}, {407, 4}, {388, 3}}, 0},
      {"CSR_COVERBINtoPAPERTYPE", {{326, 259}, {404, 1}, {407, 1}, {388, 3}}, 1},
      {"CSR_COVERBINtoPAPERTYPE", {{326, 0}, {404, 1}, {407, 4}, {388, 3}}, 1},
      // Postcards take OHP insert sheets by automatic selection only with the sixth tray of kind 5; an absent
      // insert-sheet item does not switch the rows off.
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{8, 43}, {481, 1}, {389, 7}, {810, 5}}, 1},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{8, 43}, {481, 1}, {389, 7}, {810, 1}}, 0},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 70}, {481, kAbsent}, {389, 1}}, 0},
      {"CSR_OHPINSERTSHEETtoSEPARATORSHEET", {{481, 3}, {4116, 0}}, 0},
      {"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", {{404, 1}, {481, 1}, {407, kAbsent}, {389, kAbsent}}, 0},
      {"CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE", {{444, 5}, {265, 4}, {388, kAbsent}}, 0},
      // A page count the portrait operation leaves open keeps the page's own orientation.
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{497, 1}, {267, 4}, {4098, 0}, {7, 2}, {295, 3}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{497, 1}, {267, 4}, {4098, 0}, {7, 1}, {295, 3}}, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{497, kAbsent}, {267, 4}, {4098, 1}}, 1},
      {"CSR_FOLDINGtoINPUTBIN", {{4097, kAbsent}, {265, 2}}, 0},
      {"CSR_FOLDINGtoOUTBIN", {{4097, kAbsent}, {497, 1}, {266, 23}}, 0},
  });
}

}  // namespace

namespace {

using CCountedVantoro = PortraitCounted<CQvDdmVantoro>;

class VantoroSheet : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CCountedVantoro>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "6.4.0.0", kKindPrinter, 1005,
        catalogue::kVantoroFirstModelId);
    startItems = VantoroItems;
    StartItems();
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CCountedVantoro>> model_;
};

// The Z-fold staple and binding-side rules ask for the sheet's orientation before they look at the Z-fold
// switch; the punch rule never asks.
TEST_F(VantoroSheet, ZFoldRulesAskTheOrientationFirst) {
  struct Case {
    const char* rule;
    std::vector<Item> items;
    int answer, sheets;
  };
  const Case cases[] = {
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", {{326, 515}, {4098, 1}, {497, 0}}, 1, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", {{326, 515}, {4098, 1}, {497, 1}}, 0, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", {{326, 515}, {4098, 0}, {497, 1}}, 1, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{267, 4}, {4098, 0}, {497, 0}}, 1, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{267, 8}, {4098, 0}, {497, 1}}, 1, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", {{344, 257}, {4098, 1}, {497, 0}}, 1, 0},
  };
  ASSERT_NE(Open(), nullptr);
  CCountedVantoro* o = ObjectAs<CCountedVantoro>();
  ASSERT_NE(o, nullptr);
  std::vector<CountedRuleCase> counted;
  for (const Case& c : cases) {
    std::vector<Item> items = c.items;
    items.insert(items.end(), {{7, 1}, {295, 1}});
    counted.push_back({c.rule, items, c.answer, {c.sheets}});
  }
  RunCountedRuleAnswers(*o, {&o->portraits}, counted);
}

// The paper-type rule reads the paper size before the output size; the OHP paper-type rule reads each type before
// the row it guards; the insert-tray rule reads both trays, then its row; the mailbox rules read the output
// selection first, once, the size rule then trying rows that carry it.
TEST_F(VantoroRules, RulesReadInTheirStepsOrder) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* rule;
    size_t inputs;  // the first items
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;  // after the inputs
  } cases[] = {
      {"CSR_PAPERSIZEtoPAPETYPE", 0, {{262, 9}, {8, 43}, {265, 4}, {388, 54}}, 1, {8, 262, 265, 388}},
      {"CSR_PAPERSIZEtoPAPETYPE", 0, {{262, 267}, {8, 43}, {265, 1}, {4102, 0}}, 0, {8, 262, 265, 4102}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", 4, {{265, 7}, {388, 0}, {4102, 48}, {481, 1}}, 0, {4102, 265, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", 4, {{265, 4}, {388, 0}, {4102, 48}, {481, 1}}, 0, {4102, 265, 388, 265, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", 4, {{265, 7}, {388, 0}, {4102, 3}, {481, 1}}, 1, {4102, 388, 265}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", 3, {{265, 1}, {389, 1}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", 3, {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
      {"CSR_OUTPAPERtoOUTPUTSELECTION", 3, {{262, 267}, {8, 12}, {444, 5}}, 1, {444, 262, 8, 262, 8, 444}},
      {"CSR_OUTPAPERtoOUTPUTSELECTION", 3, {{262, 267}, {8, 12}, {444, 0}}, 1, {444}},
      {"CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE", 0, {{444, 5}, {265, 4}, {388, 1}}, 0, {444, 265, 388}},
      // The folding tray rule reads the source, then the folding, then Z-folding only without folding.
      {"CSR_FOLDINGtoINPUTBIN", 0, {{265, 2}, {4097, 0}, {497, 0}}, 1, {265, 4097, 497}},
      {"CSR_FOLDINGtoINPUTBIN", 0, {{265, 2}, {4097, 4}, {497, 0}}, 0, {265, 4097}},
      {"CSR_FOLDINGtoINPUTBIN", 0, {{265, 257}, {4097, 0}, {497, 1}}, 0, {265, 4097, 497}},
      // The folding bin rule reads the folding again for each of its tests.
      {"CSR_FOLDINGtoOUTBIN", 0, {{266, 21}, {4097, 4}, {497, 0}}, 1, {266, 4097}},
      {"CSR_FOLDINGtoOUTBIN", 0, {{266, 20}, {4097, 2}, {497, 0}}, 1, {266, 4097, 4097}},
      {"CSR_FOLDINGtoOUTBIN", 0, {{266, 23}, {4097, 0}, {497, 1}}, 0, {266, 4097, 4097, 497}},
      // The tab rules without inputs: the source before the tab printing; the source read again for each of
      // its two tests; the paper size, then the output size.
      {"CSR_TABPRINTtoINPUTBIN", 0, {{265, 2}, {4120, 0}}, 1, {265, 4120}},
      {"CSR_TABPRINTtoINPUTBIN", 0, {{265, 2}, {4120, 1}}, 0, {265, 4120}},
      {"CSR_TABPRINTtoPAPERTYPE", 0, {{265, 4}, {388, 54}, {4102, 0}, {4120, 1}}, 1, {265, 388, 265, 265, 4120}},
      {"CSR_TABPRINTtoPAPERTYPE", 0, {{265, 7}, {388, 54}, {4102, 48}, {4120, 1}}, 0, {265, 4102, 265, 4120}},
      {"CSR_TABPRINTtoPAPERTYPE", 0, {{265, 1}, {388, 54}, {4102, 48}, {4120, 1}}, 1, {265, 4102, 265, 265}},
      {"CSR_TABPRINTtoPAPERSIZE", 0, {{8, 8}, {262, 267}, {4120, 1}}, 0, {8, 262, 4120}},
      {"CSR_TABPRINTtoPAPERSIZE", 0, {{8, 8}, {262, 1}, {4120, 0}}, 1, {8, 262, 4120}},
  };
  for (const auto& c : cases) {
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    ExpectCallReads(c.rule, [&](CAttrSet* set) { return rule->Check(set); }, {},
                    {c.items, c.answer, {}, c.reads, std::nullopt, c.inputs});
  }
  Close();
}

// The paper-source rule reads the sixth tray's kind (810) only when its rows reach the postcard rows, last.
TEST_F(VantoroRules, PaperSourceReadsTheSixthTrayForPostcardsOnly) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSOURCEtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  for (const auto& [kind, answer] : {std::pair{5, 1}, std::pair{1, 0}}) {
    int got = -1;
    const std::vector<DWORD> reads = ReadsOf({{262, 267}, {8, 43}, {265, 7}, {810, kind}},
                                             [&](CAttrSet* set) { return rule->Check(set); }, &got);
    EXPECT_EQ(got, answer) << kind;
    const auto at = std::find(reads.begin(), reads.end(), 810u);
    ASSERT_NE(at, reads.end());
    EXPECT_EQ(std::vector<DWORD>(at + 1, reads.end()), (std::vector<DWORD>{262, 8, 265})) << kind;
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 810u), 1) << kind;
  }
  // A size before the postcards never reads it.
  const std::vector<DWORD> reads =
      ReadsOf({{262, 267}, {8, 70}, {265, 7}, {810, 5}}, [&](CAttrSet* set) { return rule->Check(set); });
  EXPECT_EQ(std::count(reads.begin(), reads.end(), 810u), 0);
  Close();
}

// The staple and punch position rules try their rows without a size first (each reads the position), then ask
// the size operation at the first position row and try the position rows in order. The set holds only the
// position (and the output selection), so the size operations read nothing noted.
TEST_F(VantoroRules, PositionRulesTryTheUnsizedRowsBeforeTheSizeOperation) {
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
  ExpectCallReads("punch MixSize to a mailbox", punch, {}, {{{344, 1542}, {444, 5}}, 0, {}, {{344, 344, 344, 444}}});
  ExpectCallReads("punch Right", punch, {}, {{{344, 1028}, {444, 0}}, 0, {}, reads(344, 6)});
  Close();
}

// The tray operations read the pages per sheet, the position and the orientation, in that order, before the
// rows; only the position decides.
TEST_F(VantoroRules, TrayPositionOperationsReadTheSheetWithThePosition) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, {
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 2}, {295, 2}, {326, 260}, {7, 2}}, 0, {265, 295, 326, 7, 265}},
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 1}, {295, 1}, {326, 260}, {7, 1}}, 1, {265, 295, 326, 7, 265, 265, 265}},
      {"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", {{405, 1}, {408, 11}, {295, 1}, {326, 771}, {7, 1}}, 1,
       {405, 408, 295, 326, 7, 405, 408, 405, 408, 405, 408}},
      {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 257}, {295, 1}, {344, 514}, {7, 1}}, 0, {265, 295, 344, 7, 265, 265}},
      {"CSR_INSERTSHEETTRAYtoPUNCHPOSITION", {{406, 1}, {409, 2}, {295, 4}, {344, 771}, {7, 2}}, 1,
       {406, 409, 295, 344, 7, 406, 409}},
  });
  Close();
}

}  // namespace
