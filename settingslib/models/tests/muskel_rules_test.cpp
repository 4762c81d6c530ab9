// CQvDdmMuskel_31 constraint rules: copies, paper sizes with their trays and user papers, duplex, staples and
// punches by the paper's capabilities, output selection, saddle stitching, folding and paper types.
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/muskel_drivers.h"
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/models/tests/muskel_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class MuskelRules : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::MuskelDriverName(), "2.5.34.3", MuskelItems);
    AddUserForm(1, 2100, 1480);   // every tray
    AddUserForm(2, 2100, 1472);   // only the bypass tray; both sides
    AddUserForm(3, 12000, 1000);  // the longest of the bypass tray; one side
    AddUserForm(4, 12010, 1000);  // no tray
    AddUserForm(5, 4831, 1000);   // long paper
    AddUserForm(6, 4830, 1000);   // just not long paper
    AddUserForm(7, 2970, 2100);   // staples on both edges
    AddUserForm(8, 3000, 2000);   // no staples
  }
  // User paper n of `longEdge` by `shortEdge` (0.1 mm) as the spooler's form.
  void AddUserForm(int n, LONG longEdge, LONG shortEdge) {
    HANDLE p = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(p);
  }
};

TEST_F(MuskelRules, CopiesAndTrays) {
  RunRules({
      {"PrintType:SamplePrint", {}, "PRINTTYPEtoCOPIES"},
      {"PrintType:SamplePrint,Copies:2", {}, ""},
      {"Copies:2", {{481, 1}}, "OHPPRINTtoCOPIES"},
      {"PaperSource:Tray3Large", {{805, 3}}, ""},
      {"PaperSize:A3,PaperSource:Tray3Large", {{805, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3,PaperSource:Tray4", {{805, 2}}, ""},
      {"PaperSize:10X11,PaperSource:MSI", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Tray1", {{804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", {{804, 1}}, ""},
      {"PaperSize:B6,OutPaper:A4,PaperSource:Tray1", {{804, 1}}, ""},
      // User papers: the tray window, else the bypass window, else no tray.
      {"PaperSize:User1,PaperSource:Tray1", {}, ""},
      {"OutPaper:User1,PaperSource:Tray4", {{805, 2}}, ""},
      {"PaperSize:User1,PaperSource:Tray3Large", {{805, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User2,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User2,PaperSource:MSI", {}, ""},
      {"PaperSize:User3,PaperSource:MSI", {}, ""},
      {"PaperSize:User4,PaperSource:MSI", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User9,PaperSource:MSI", {}, "PAPERSOURCEtoPAPERSIZE"},
      // The OHP sheets' tray as the paper's, only while there are OHP sheets.
      {"PaperSize:A3,OHPInsertSheetBin:Tray3Large", {{805, 3}, {481, 1}}, "OHPINSERTSHEETBINtoPAPERSIZE"},
      {"PaperSize:A3,OHPInsertSheetBin:Tray3Large", {{805, 3}}, ""},
  });
}

TEST_F(MuskelRules, DuplexAndOutput) {
  RunRules({
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", {{804, 1}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User2,PaperSource:MSI", {{16, 3}}, ""},
      {"PaperSize:User3,PaperSource:MSI", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A5", {{807, 3}, {444, 1}}, "OUTPAPERtoOUTPUTSELECT"},
      {"PaperSize:A5,OutPaper:A4", {{807, 3}, {444, 1}}, ""},
      {"PaperSize:SRA3,PaperSource:MSI,PaperType:Thick", {{444, 2}}, "OUTPAPERtoOUTPUTSELECT"},
      {"PaperSize:User2,PaperSource:MSI", {{444, 2}}, ""},
      {"PaperSize:User2,PaperSource:MSI", {{444, 1}}, "OUTPAPERtoOUTPUTSELECT"},
      {"PaperSize:User7,PaperSource:Tray1", {{444, 1}}, ""},
      {"PaperSize:A5", {{794, 1}, {321, 2}, {496, 1}}, "OUTPAPERtoSADDLESTICH"},
      {"PaperSize:A5", {{794, 1}, {321, 1}, {496, 1}}, ""},
      {"PaperSize:A3", {{794, 1}, {321, 2}, {496, 1}, {266, 21}, {16, 2}, {262, 8}}, ""},
      {"PaperSize:A3", {{321, 3}, {496, 1}}, "OUTPAPERtoSADDLESTICH"},
      {"Folding:FoldingFolio", {{794, 1}}, "OUTPAPERtoFOLDING"},
      {"OutPaper:A4,Folding:FoldingFolio", {{794, 1}}, ""},
      {"OutPaper:A5,Folding:FoldingFolio", {{794, 1}}, "OUTPAPERtoFOLDING"},
  });
}

// Staples and punches by what the effective paper size allows, on each edge of the sheet as the orientation
// and the pages per sheet turn it.
TEST_F(MuskelRules, StaplesAndPunches) {
  RunRules({
      {"Staple:UpperLeft,OutPaper:A4", {{266, 12}}, ""},
      {"Staple:SaddleStich,OutPaper:A4", {{794, 1}, {266, 21}}, ""},
      {"PaperSize:B5,Staple:SaddleStich", {{794, 1}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A3,Staple:LeftDouble", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A3,OutPaper:A3,Staple:LeftDouble", {{7, 2}, {266, 12}}, ""},
      {"PaperSize:A3,OutPaper:A3,Staple:LeftDouble", {{295, 2}, {266, 12}}, ""},
      {"PaperSize:A3,OutPaper:A3,Staple:UpperDouble", {{266, 12}}, ""},
      {"PaperSize:A3,Staple:UpperDouble", {{295, 8}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A5,Staple:UpperLeft", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A5,Staple:MixSize", {{266, 12}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"PaperSize:B4,Staple:MixSize", {{266, 12}, {804, 1}}, ""},
      {"OutPaper:User7,PaperSource:Tray1,Staple:LeftDouble", {{266, 12}}, ""},
      {"OutPaper:User7,PaperSource:Tray1,Staple:UpperDouble", {{7, 2}, {266, 12}}, ""},
      {"PaperSize:User7,PaperSource:Tray1,Staple:SaddleStich", {{794, 1}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:User8,PaperSource:Tray1,Staple:UpperLeft", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:User8,PaperSource:Tray1,Staple:MixSize2", {{266, 12}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Punch:Left", {}, ""},
      {"PaperSize:B5,Punch:Left", {{1058, 1}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:B5,Punch:MixSize", {{1058, 1}}, "PUNCH_MIXSIZEtoPAPERSIZE"},
      {"PaperSize:B5,Punch:MixSize", {}, ""},
      {"PaperSize:A5,Punch:MixSize", {}, "PUNCH_MIXSIZEtoPAPERSIZE"},
      {"PaperSize:B5,Punch:Upper", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:B5,Punch:Upper", {{7, 2}}, ""},
      {"PaperSize:A3,Punch:Left", {{1058, 1}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:A3,Punch:Left", {{1058, 1}, {7, 2}}, ""},
      {"PaperSize:User1,PaperSource:Tray1,Punch:Left", {}, "PAPERSIZEtoPUNCHPOSITION"},
  });
}

TEST_F(MuskelRules, PaperTypes) {
  RunRules({
      {"PaperSize:User1,PaperSource:MSI,PaperType:OHP", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thin", {{804, 1}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:SRA3,PaperSource:MSI,PaperType:Label", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:SRA3,PaperSource:MSI,PaperType:CoatedPaper2Reverce", {}, ""},
      {"PaperSize:User5,PaperSource:MSI,PaperType:Thin", {}, "PAPETYPEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User5,PaperSource:MSI,PaperType:ThickReverce", {}, ""},
      {"PaperSize:User6,PaperSource:MSI,PaperType:Thin", {}, ""},
  });
}

// Rules checked alone: values outside their rows, absent items, and the automatic selection's paper type.
TEST_F(MuskelRules, RulesOnTheirOwn) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
                                 {"CSR_OHPPRINTtoCOPIES", {{481, 2}, {12, 1}}, 0},
                                 {"CSR_OHPPRINTtoCOPIES", {{481, 0}, {12, 9}}, 1},
                                 {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 5}}, 0},
                                 {"CSR_OHPINSERTSHEETBINtoPAPERSIZE", {{262, 267}, {8, 45}, {389, 7}}, 0},
                                 {"CSR_OHPINSERTSHEETBINtoPAPERSIZE", {{262, 267}, {8, 45}, {389, 7}, {481, 0}}, 1},
                                 {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 45}, {16, 1}}, 0},
                                 {"CSR_DUPLEXtoOUTPAPER", {{262, 70}, {8, 9}, {16, 1}}, 1},
                                 {"CSR_OUTPAPERtoOUTPUTSELECT", {{262, 45}, {8, 9}, {444, 1}}, 1},
                                 {"CSR_OUTPAPERtoSADDLESTICH", {{262, 267}, {8, 9}, {321, 0}, {496, 2}}, 0},
                                 {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 12}, {295, 1}, {7, 1}, {262, 9}}, 0},
                                 {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {295, 1}, {7, 1}}, 0},
                                 {"CSR_OUTPAPERtoFOLDING", {{262, 8}, {8, 11}, {4097, 4}}, 1},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 7}, {4102, 1}}, 1},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 7}, {4102, 12}}, 0},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{262, 278}, {265, 4}, {388, 8}}, 1},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{8, 264}, {262, 267}, {265, 4}, {388, 3}}, 0},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {{8, 264}, {262, 9}, {265, 4}, {388, 3}}, 1},
                                 {"CSR_PAPERSIZEtoPAPETYPE", {}, 1},
                                 {"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", {{262, 291}, {4102, 12}}, 1},
                                 {"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", {{262, 267}, {8, 266}, {4102, 12}}, 0},
                             });
}

// Page composition, forms, the print position, the booklet tray and number, and the binding margin.
TEST_F(MuskelRules, PageCompositionAndBinding) {
  const std::vector<Item> booklet = {{321, 2}, {16, 2}, {262, 9}};
  auto with = [](std::vector<Item> items, std::initializer_list<Item> more) {
    items.insert(items.end(), more);
    return items;
  };
  RunRules({
      {"Nup:2Up-Jun", {{321, 1}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 3}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{336, 1}, {295, 4}}, "NUPtoFORM"},
      {"Copies:1", {{339, 1}}, ""},
      {"Copies:1", {{321, 1}, {382, 4}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{321, 1}, {382, 0}}, ""},
      {"Copies:1", {{382, 4}}, ""},
      {"Copies:1", {{382, 5}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{321, 2}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", booklet, ""},
      {"Copies:1", with(booklet, {{320, 11}, {794, 1}}), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", with(booklet, {{339, 1}}), "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", {{297, "s"}}},
      {"Copies:1", booklet, "", {{297, "s"}}},
      {"Copies:1", with(booklet, {{341, 1}}), "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      {"PaperSource:MSI,PaperType:Thin", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Recycle", {{16, 2}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:Thin", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:ThickS", {{16, 3}}, ""},
      {"PaperSource:Tray1,PaperType:Thin", {{16, 2}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", {{496, 1}}, "OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", {{320, 11}}, "OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 12}}, ""},
      {"Copies:1", with(booklet, {{405, 1}}), "BOOKLETtoCOVERSHEET"},
      {"Copies:1", {{496, 1}, {794, 1}, {323, 16}, {1062, 15}}, "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", {{496, 1}, {794, 1}, {323, 15}, {1062, 15}}, ""},
      {"Copies:1", {{323, 99}, {1062, 1}}, ""},
      {"Copies:1", {{267, 1}, {16, 2}}, ""},
      {"Copies:1", {{267, 1}, {16, 2}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Nup:2Up-Jun", {{267, 1}, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Nup:2Up-Jun", {{267, 1}, {16, 2}, {7, 2}}, ""},
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {16, 3}}, ""},
      {"Copies:1", {{267, 6}, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, {7, 2}}, ""},
      {"Copies:1", {{267, 3}, {16, 2}, {7, 2}}, ""},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
                                 {"CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", {{267, 0}, {295, 1}, {16, 4}, {7, 1}}, 0},
                                 {"CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", {{267, 9}, {295, 1}, {16, 1}, {7, 1}}, 0},
                                 {"CSR_BOOKLETNUMtoMAXBOKLET", {{496, 1}}, 1},
                                 {"CSR_BOOKLETNUMtoMAXBOKLET", {{496, 1}, {323, 0}}, 0},
                                 {"CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", {{794, 2}, {320, 11}, {496, 0}}, 1},
                             });
}

// The binding margin against staples, punches, mixed sizes and the print position, and double staples and
// punches under duplex on the edge the sheet turns on.
TEST_F(MuskelRules, BindingMarginAndFinishingOrientation) {
  RunRules({
      {"Copies:1", {{267, 1}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Staple:LeftDouble", {{16, 2}, {262, 9}, {266, 12}}, ""},
      {"Staple:LeftDouble", {{16, 2}, {7, 2}}, "DUPLEXtoSTAPLEPOSITION"},
      {"Staple:LeftDouble", {{16, 3}, {7, 2}, {262, 9}, {266, 12}}, ""},
      {"Staple:UpperLeft", {{16, 2}, {7, 2}, {262, 9}, {266, 12}}, ""},
      {"Staple:UpperLeft", {{267, 5}, {7, 2}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Staple:UpperRight", {{267, 5}, {7, 2}, {262, 9}, {266, 12}}, ""},
      {"Staple:SaddleStich", {{267, 5}, {7, 2}, {794, 1}, {262, 9}, {266, 21}}, ""},
      {"Copies:1", {{267, 1}, {498, 1}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{498, 1}}, ""},
      {"Punch:Left", {{16, 2}}, ""},
      {"PaperSize:A3,Punch:Left", {{16, 2}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"PaperSize:A3,Punch:Left", {{16, 3}, {7, 2}}, ""},
      {"PaperSize:A3,Punch:Left", {{267, 3}, {7, 2}}, "MARGINSIDEtoPUNCHPOSITION"},
      {"PaperSize:A3,Punch:Left", {{267, 4}, {7, 2}}, ""},
      {"Copies:1", {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{4106, 1}}, ""},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
                                 {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 0}}, 0},
                                 {"CSR_MARGINSIDEtoPAGECOMPOSETYPE", {{4106, 0}}, 0},
                                 {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 1}, {295, 2}, {7, 1}}, 0},
                                 {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 1}, {295, 2}, {7, 2}}, 1},
                                 {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 1}, {295, 4}, {7, 1}}, 1},
                                 {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 3}, {295, 4}, {7, 1}}, 0},
                                 {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 1}, {295, 1}, {7, 3}}, 1},
                                 {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 0}, {295, 3}, {7, 1}}, 1},
                                 {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 2}, {320, 0}, {295, 3}, {7, 1}}, 1},
                                 {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 2}, {320, 1}, {295, 3}, {7, 1}}, 0},
                                 {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 1}, {320, 1}, {295, 1}, {7, 3}}, 0},
                                 {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 2}, {320, 3}, {295, 8}, {7, 1}}, 1},
                                 {"CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", {{341, 0}, {295, 3}, {16, 1}, {7, 1}}, 0},
                                 {"CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", {{341, 2}, {295, 2}, {16, 3}, {7, 2}}, 1},
                                 {"CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", {{341, 2}, {295, 1}, {16, 3}, {7, 2}}, 0},
                             });
}

// Offsetting and output by paper type, staples onto their own output size, and the paper types of covers and
// insert sheets from the bypass tray.
TEST_F(MuskelRules, OutputCoversAndPaperTypes) {
  const std::vector<Item> bypassCover = {{404, 1}, {407, 4}};
  RunRules({
      {"Copies:1", {{770, 1}, {331, 2}}, "OFFSETCATCHtoCOLLATE"},
      {"Copies:1", {{770, 1}, {331, 2}, {771, 1}}, ""},
      {"PaperSource:MSI,PaperType:Thin", {{444, 1}}, "OUTPUTtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:OHP", {{444, 1}}, "OUTPUTtoPAPERTYPES"},
      {"PaperSource:Auto,PaperTypeForAPS:OHP", {{444, 2}}, ""},
      {"PaperSource:MSI,PaperType:Label", {{266, 12}}, "OUTBINtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Thick", {{266, 21}}, "OUTBINtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Thick", {{266, 12}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:ThickFA", {{266, 21}}, "OUTBINtoPAPERTYPES"},
      {"PaperSource:Auto,PaperTypeForAPS:ThickFA", {{266, 12}}, ""},
      {"Staple:UpperLeft,OutPaper:A4", {{18, 0}}, "STAPLEPOSITIONtoCOLLATE"},
      {"Staple:UpperLeft", {}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Staple:MixSize,OutPaper:A4", {}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"PaperSource:MSI,PaperType:Thin,Staple:UpperLeft,OutPaper:A4", bypassCover, "COVERBINtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:Thin,Staple:UpperLeft,OutPaper:A4", {{404, 1}, {407, 1}, {266, 12}}, ""},
      {"PaperType:Thick", {{404, 1}, {407, 4}, {321, 2}, {496, 1}, {794, 1}, {16, 2}, {262, 9}},
       "COVERBINtoUSE_SADDLESTAPLER"},
      {"PaperType:Thick", {{321, 2}, {496, 1}, {794, 1}, {16, 2}, {262, 9}, {266, 21}}, ""},
      {"PaperType:OHP,Punch:Left", bypassCover, "COVERBINtoPUNCHPOSITION"},
      {"PaperType:OHP,Punch:MixSize", bypassCover, "COVERBINtoPUNCHPOSITION"},
      {"PaperType:OHP", bypassCover, ""},
      {"PaperSource:MSI,PaperType:Label,Staple:UpperLeft,OutPaper:A4", {}, "STAPLEPOSITIONtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Thick,Staple:SaddleStich,OutPaper:A4", {{794, 1}}, "STAPLEPOSITIONtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Thick,Staple:UpperLeft,OutPaper:A4", {{266, 12}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:Thin,Staple:UpperLeft,OutPaper:A4", {}, "STAPLEPOSITIONtoPAPERTYPEAPS"},
      {"PaperSource:Auto,PaperTypeForAPS:ThickA,Staple:UpperLeft,OutPaper:A4", {{266, 12}}, ""},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
                                 {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", {{320, 2}, {295, 1}, {7, 1}}, 1},
                                 {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION",
                                  {{320, 1}, {295, 1}, {7, 1}, {262, 267}, {8, 8}}, 0},
                                 {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION",
                                  {{320, 1}, {295, 1}, {7, 2}, {262, 267}, {8, 8}}, 1},
                                 {"CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION",
                                  {{341, 1}, {295, 1}, {7, 1}, {262, 267}, {8, 13}, {1058, 1}}, 0},
                                 {"CSR_COVERBINtoPAPERTYPE", {{388, 12}, {320, 2}, {405, 1}, {408, 4}}, 0},
                                 {"CSR_COVERBINtoPAPERTYPE", {{388, 12}, {320, 2}, {405, 1}, {408, 1}}, 1},
                                 {"CSR_COVERBINtoPAPERTYPE", {{388, 12}, {320, 2}, {406, 2}, {409, 4}}, 0},
                                 {"CSR_COVERBINtoPAPERTYPE", {{388, 12}, {320, 2}, {406, 0}, {409, 4}}, 1},
                             });
}

// Saddle stitching and the large trays, output bins and selection by the staple, and mixed-size finishing.
TEST_F(MuskelRules, SaddleStitchingAndOutputBins) {
  const std::vector<Item> saddle = {{320, 11}, {794, 1}, {262, 9}, {266, 21}};
  const std::vector<Item> saddleBooklet = {{321, 2}, {496, 1}, {794, 1}, {16, 2}, {262, 9}, {266, 21}};
  auto with = [](std::vector<Item> items, std::initializer_list<Item> more) {
    items.insert(items.end(), more);
    return items;
  };
  RunRules({
      {"Copies:1", saddle, ""},
      {"PaperSource:Tray3Large", with(saddle, {{805, 3}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"PaperSource:Tray4Large", with(saddleBooklet, {{805, 3}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"PaperSource:Tray3Large", with(saddleBooklet, {{805, 3}, {496, 0}}), ""},
      {"Copies:1", with(saddle, {{404, 1}, {407, 261}}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", with(saddleBooklet, {{404, 1}, {407, 262}}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", with(saddle, {{405, 1}, {408, 262}}), "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {"Copies:1", with(saddle, {{406, 1}, {409, 261}, {415, 2}}), "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
      {"Copies:1", with(saddle, {{406, 1}, {409, 2}, {415, 2}}), ""},
      {"Copies:1", with(saddleBooklet, {{266, 12}}), "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", saddleBooklet, ""},
      {"Copies:1", with(saddle, {{444, 1}}), "OUTBINSELECTIONtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 12}, {444, 2}}, "OUTBINSELECTIONtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 12}, {444, 1}}, ""},
      {"Copies:1", {{320, 2}, {262, 9}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 21}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", with(saddle, {{266, 12}}), "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{266, 15}}, ""},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
                                 {"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", {{320, 11}, {321, 0}, {496, 0}, {265, 9}}, 1},
                                 {"CSR_OUTBINtoUSE_SADDLESTAPLER", {{321, 2}, {496, 1}, {266, 99}}, 1},
                                 {"CSR_OUTBINtoSTAPLEPOSITION", {{320, 3}, {266, 99}}, 1},
                                 {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{262, 267}, {8, 257}, {320, 10}}, 1},
                                 {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{262, 9}, {8, 9}, {320, 10}}, 0},
                                 {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{262, 9}, {8, 9}, {320, 12}}, 0},
                                 {"CSR_PUNCH_MIXSIZEtoPAPERSIZE", {{262, 267}, {8, 12}, {341, 5}, {1058, 0}}, 1},
                                 {"CSR_PUNCH_MIXSIZEtoPAPERSIZE", {{262, 267}, {8, 9}, {341, 1}, {1058, 2}}, 0},
                             });
}

// Margins by paper name: the fixed papers and the user papers as GetForm gives them.
TEST_F(MuskelRules, MarginsByPaperName) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"A4", {0, 0, 0, 0}, 1},
      {"sra3", {500, 500, 500, 500}, 1},
      {"A6", {500, 0, 500, 0}, 1},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"Hagaki", {500, 0, 499, 0}, 1},
      {"A4", {0, 0, 501, 0}, 0},
      {"User7", {0, 500, 0, 500}, 1},
      {"User7", {1000, 0, 1100, 0}, 0},
      {"User9", {0, 0, 0, 0}, 0},
      {"C5", {0, 0, 0, 0}, 0},
  });
}

}  // namespace
