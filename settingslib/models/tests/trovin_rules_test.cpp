// CQvDdmTrovin constraint rules: print type and forms, page layout by orientation and N-up, paper sizes with
// their sources, covers and duplex, and resolution and colour.
#include <string>
#include <vector>

#include "settingslib/catalogue/trovin_drivers.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/trovin_items.h"
#include "settingslib/models/trovin/trovin.h"

// The value set here persists across later calls and applies to rule checks that follow.
// PrintTypeAndForms sets 2 for a single row and then puts 0 back, because the rows that expect a
// refusal over a missing user name hold only at 0.
extern "C" uintptr_t qvPAPI_SetApplication(uintptr_t);

namespace {

using namespace modeltest;

// Rows in these tests state only what differs from the TrovinItems values, so changing a start
// value there can change the answer of rows that never mention that item.
class TrovinRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::TrovinDriverName(), "6.4.0.13", TrovinItems); }
};

TEST_F(TrovinRules, PrintTypeAndForms) {
  // A row holds the options to apply, the item values set beforehand, the rule expected to refuse
  // (an empty string when the settings pass) and, where needed, text items. Each row has to start
  // afresh: the third expects a refusal over the user name although the two before it set text
  // 1033. Rows often differ in one value: CreateForm with only text 337 is refused, and adding
  // text 338 makes it pass.
  RunRules({
      {"PrintType:SamplePrint,Collate:No", {{771, 1}}, "PRINTTYPEtoCOLLATE", {{1033, "user"}}},
      {"PrintType:SamplePrint,Collate:Yes", {{771, 1}}, "", {{1033, "user"}}},
      {"PrintType:Yes", {{771, 1}}, "PRINTTYPEtoUSERNAME"},
      {"PrintType:Yes", {{771, 1}}, "", {{1033, "user"}}},
      {"PrintType:No", {}, ""},
      {"PrintType:CreateForm,FormMake:OverlayPrint", {}, "CREATEFORM_FORMOVERLAY", {{337, "dir"}, {338, "f"}}},
      {"FormMake:OverlayPrint,Nup:2Up-Jun", {}, "NUPtoFORM"},
      {"PrintType:CreateForm,Nup:4Up-JunYOKO", {}, "NUPtoFORM", {{337, "dir"}, {338, "f"}}},
      {"FormMake:OverlayPrint", {{321, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"PrintType:CreateForm", {}, "FORMDIRECTORY_REGFORMNAME", {{337, "dir"}}},
      {"PrintType:CreateForm", {}, "", {{337, "dir"}, {338, "f"}}},
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", {{297, "stamp"}}},
      {"Copies:1", {{321, 1}}, ""},
  });
  // Application value 2 needs no user name.
  qvPAPI_SetApplication(2);
  // The same option and item are refused under PRINTTYPEtoUSERNAME in the table above, so the
  // application value alone makes the difference.
  RunRules({{"PrintType:Yes", {{771, 1}}, ""}});
  qvPAPI_SetApplication(0);
}

TEST_F(TrovinRules, PageComposition) {
  // Items 321 and 16 must agree: 321 at 1 passes with 16 at 1 and is refused at 3, while 321 at 2
  // is refused with 16 at 1. Most rows with 321 at 2 also set 262 to 9, since its start value 267
  // is refused by PAGECOMPOSETYPEtoOUTPUTPAPERSIZE and would hide the rule under test. Item 446
  // alone turns the passing FaceCover row into a refusal.
  RunRules({
      {"Nup:2Up-Jun", {{321, 1}, {16, 1}}, "NUPtoPAGECOMPOSETYPE"},
      {"Nup:16Up-JunYOKO", {{321, 2}, {16, 2}, {262, 9}}, "NUPtoPAGECOMPOSETYPE"},
      {"Nup:8Up-JunYOKO", {{321, 2}, {16, 2}, {262, 9}}, ""},
      {"Copies:1", {{321, 2}, {16, 1}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {16, 3}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {16, 1}}, ""},
      {"Copies:1", {{16, 4}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"ReverceCover:Yes", {{321, 2}, {16, 2}, {262, 9}}, "BOOKLETtoCOVERSHEET"},
      {"FaceCover:Yes", {{321, 2}, {16, 2}, {262, 9}, {446, 1}}, "BOOKLETtoFRONTCOVERSHEET"},
      {"FaceCover:Yes", {{321, 2}, {16, 2}, {262, 9}}, ""},
      {"InsertSheetCover:Yes", {}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"InsertSheetCover:Yes,InsertPaperPos:3", {}, ""},
      {"FaceCover:Yes", {{321, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{267, 1}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{4106, 1}, {321, 2}, {16, 2}, {262, 9}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
  });
}

// The binding side by the printed sheet: portrait or landscape from the orientation, turned by 2, 8 and 32
// pages per sheet; with duplex the side must lie on the turning edge.
TEST_F(TrovinRules, BindingSideByOrientationAndNup) {
  // Sides 1 and 6 fit a portrait sheet, 3 and 4 a landscape one. Item 7 starts at 1, portrait, so
  // side 4 is refused; 2Up turns the sheet to landscape and side 4 passes while side 1 fails. 4Up
  // does not turn it, so side 3 is still refused. With duplex, value 2 of item 16 goes with sides
  // 1 and 3, and value 3 with sides 6 and 4.
  RunRules({
      {"Copies:1", {{267, 4}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Copies:1", {{267, 4}, {7, 2}}, ""},
      {"Nup:2Up-Jun", {{267, 4}}, ""},
      {"Nup:2Up-Jun", {{267, 1}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Nup:4Up-JunYOKO", {{267, 3}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Nup:8Up-JunYOKO", {{267, 3}, {7, 2}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Nup:32Up-JunYOKO", {{267, 6}, {7, 2}}, ""},
      {"Copies:1", {{267, 1}, {16, 2}}, ""},
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {16, 3}}, ""},
      {"Copies:1", {{267, 6}, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, {16, 3}, {7, 2}}, ""},
      {"Copies:1", {{267, 3}, {16, 2}, {7, 2}}, ""},
      {"Copies:1", {{267, 3}, {16, 3}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 0}, {4106, 1}}, ""},
      {"Copies:1", {{267, 2}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
  });
}

// Rules that earlier rules hide, checked alone: unlisted values refuse, and the orientation fact's page counts.
TEST_F(TrovinRules, RulesOnTheirOwn) {
  StartItems();
  // A null handle has to end the test here, because the next statement dereferences h.
  ASSERT_NE(Open(), nullptr);
  // The last number is the rule's own answer: 1 accepts and 0 refuses. In the paper type rows with
  // 262 at 267, the answer follows item 8: type 18 passes for sizes 43 and 264 but not for 9. With
  // 262 absent, even type 0 passes for size 43, which is refused when 262 is 267.
  RunRuleAnswers(*h->object, {
                                 {"CSR_MARGINSIDEtoPRINTPOSITION", {{267, 9}, {4106, 0}}, 0},
                                 {"CSR_MARGINSIDEtoPRINTPOSITION", {{267, 0}, {4106, 1}}, 1},
                                 {"CSR_MARGINSIDEtoPAGECOMPOSETYPE", {{321, 0}, {4106, 2}}, 0},
                                 {"CSR_MARGINSIDEtoPAGECOMPOSETYPE", {{321, 3}, {4106, 0}}, 0},
                                 {"CSR_DUPLEXtoPAGECOMPOSETYPE", {{16, 1}, {321, 3}}, 0},
                                 {"CSR_BARCODEMODEtoRESOLUTION", {{968, 2}, {443, 0}}, 0},
                                 {"CSR_BARCODEMODEtoRESOLUTION", {{443, 0}}, 0},
                                 {"CSR_PRINTTYPEtoCOLLATE", {{334, 0}}, 0},
                                 // An unknown page count keeps the flag that the orientation gives.
                                 {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 4}, {295, 9}, {7, 1}}, 0},
                                 {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 4}, {295, 9}, {7, 2}}, 1},
                                 {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 4}, {7, 1}}, 0},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 7}, {4102, 18}}, 1},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 7}, {4102, 0}}, 0},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{8, 264}, {262, 267}, {265, 7}, {4102, 18}}, 1},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{8, 9}, {262, 267}, {265, 7}, {4102, 18}}, 0},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{8, 43}, {262, kAbsent}, {265, 7}, {4102, 0}}, 1},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{262, 73}, {265, 4}, {388, 0}}, 0},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{262, 73}, {265, 7}, {4102, 29}}, 1},
                             });
}

TEST_F(TrovinRules, PaperSourcesCoversAndDuplex) {
  // The source is judged against the output paper: B6 from Tray1 is refused, yet passes once
  // OutPaper is A4, and A4 with You3 as output is refused. A cover tray counts only while its
  // cover is on, so JENVCHOU3 with FaceCoverTray:Tray1 passes without FaceCover:Yes. For duplex,
  // PaperTypeForAPS:CoatedPaper3 is refused from Auto but not from Tray1.
  RunRules({
      {"PaperSize:A3", {{8194, 1}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A3,OutPaper:A4", {}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"PaperSize:11X15,OutPaper:A4,DisplayOversizePaper:Yes", {}, ""},
      {"PaperSize:B6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:B6,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"PaperSize:A4,OutPaper:You3,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Tray2,PaperType:Hagaki", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Tray1,PaperTypeForAPS:Hagaki", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray1,PaperTypeForAPS:Normal", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:JENVCHOU3,PaperSource:MSI,PaperType:Envelope,FaceCover:Yes,FaceCoverTray:Tray1", {},
       "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:JENVCHOU3,PaperSource:MSI,PaperType:Envelope,FaceCoverTray:Tray1", {}, ""},
      {"PaperSize:OhhukuHagakiYoko,PaperSource:Tray1,PaperType:Hagaki,ReverceCover:Yes,ReverceCoverTray:Tray2", {},
       "PAPERSIZEtoBACKCOVERTRAY"},
      {"PaperSize:You4,PaperSource:MSI,PaperType:Thick,InsertSheetCover:Yes,InsertSheetTray:Tray1,InsertPaperPos:2",
       {}, "PAPERSIZEtoINSERTSHEETTRAY"},
      {"PaperSize:B6,PaperSource:MSI", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:B5,PaperSource:MSI", {{16, 2}}, ""},
      {"PaperSource:MSI,PaperType:Label", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:CoatedPaper", {{16, 2}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:CoatedPaper3", {{16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperTypeForAPS:CoatedPaper3", {{16, 3}}, ""},
  });
}

TEST_F(TrovinRules, ResolutionBarcodeAndColour) {
  // The first row names PrintMode twice, so Normal is the value left beside Res:1200, and the row
  // without it passes. The A2 row sets OutPaper and DisplayOversizePaper so that the oversize rule
  // does not answer in place of RESOLUTIONtoPAPERSIZE.
  RunRules({
      {"PrintMode:HighMinute,Res:1200,PrintMode:Normal", {}, "PRINTMODEtoRESOLUTION"},
      {"PrintMode:HighMinute,Res:1200", {}, ""},
      {"PrintMode:HighMinute,Res:1200,PaperSize:A2,OutPaper:A4,DisplayOversizePaper:Yes", {}, "RESOLUTIONtoPAPERSIZE"},
      {"BarcodeMode:Yes,Res:Auto", {}, ""},
      {"BarcodeMode:Yes,Res:600", {}, "BARCODEMODEtoRESOLUTION"},
      {"ColorMode:BlackAndWhite,AdjustQuality:ICM", {}, "COLORMODEtoICMMODE"},
      {"ColorMode:BlackAndWhite,AdjustQuality:Offer", {}, ""},
  });
}

// The paper-type rule reads the paper size and the output paper size on every check, then the paper source and
// the type that it names.
TEST_F(TrovinRules, PaperTypeRuleReadsBothSizesThenTheSourceAndItsType) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The last list gives the item ids in the order the rule reads them, so a reordered or extra
  // read counts as a change even when the answer stays the same. The source picks the fourth id:
  // 265 at 4 leads to 388, and at 7 to 4102.
  RunRuleReads(*h->object, {
      {"CSR_PAPERSIZEtoPAPETYPE", {{8, 43}, {262, 9}, {265, 4}, {388, 18}}, 0, {8, 262, 265, 388}},
      {"CSR_PAPERSIZEtoPAPETYPE", {{8, 43}, {262, 267}, {265, 7}, {4102, 18}}, 1, {8, 262, 265, 4102}},
  });
  Close();
}

// Forms at several pages per sheet: ten refusing rows; one page per sheet matches none of them.
TEST_F(TrovinRules, NupFormRuleTriesItsTenRows) {
  ASSERT_NE(Open(), nullptr);
  // The object is reached through the open handle, so this check has to run before Close.
  RunNupFormTenRowsReads(*h->object);
  Close();
}

}  // namespace
