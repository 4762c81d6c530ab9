// CQvDdmBilvarn26: its constraint rules seen through the trace of a refused commit, the user-paper windows of
// the trays, long paper and the duplex unit, and rules checked alone.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/bilvarn_drivers.h"
#include "settingslib/models/bilvarn/bilvarn.h"
#include "settingslib/models/tests/bilvarn_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using catalogue::BilvarnDriverName;

class BilvarnRules : public ModelTest {
 protected:
  void SetUp() override { Install(BilvarnDriverName(catalogue::kBilvarn26Models[0]), "2.6.1.3", BilvarnItems); }
  void AddUserPaper(int n, LONG longEdge, LONG shortEdge) {
    HANDLE p = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(p);
  }
};

const std::vector<TextItem> kUserName = {{1033, "user"}};

TEST_F(BilvarnRules, CopiesPrintTypeAndHardDisk) {
  RunRules({
      {"Copies:1", {{334, 2}, {771, 1}, {18, 1}}, "PRINTTYPEtoCOPIES", kUserName},
      {"Copies:2", {{334, 2}, {771, 1}, {18, 1}}, "", kUserName},
      {"Copies:2", {{334, 2}, {771, 1}, {18, 0}}, "PRINTTYPEtoCOLLATE", kUserName},
      {"Copies:2", {{334, 1}, {771, 1}}, "PRINTTYPEtoUSERNAME"},
      {"Copies:2", {{334, 1}}, "HDD", kUserName},
      {"Copies:1", {{771, 2}}, "HDD"},
      {"Copies:3", {{481, 1}}, "OHPINSERTSHEETtoCOPIES"},
      {"Copies:1", {{481, 1}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1,PaperTypeForAPS:OHP", {{481, 1}}, ""},
      {"PaperSource:MSI", {{481, 1}, {388, 0}, {4102, 3}, {389, 4}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"PaperSource:Tray1", {{481, 1}, {389, 1}}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"PaperSource:Tray1", {{481, 1}, {389, 4}, {388, 3}, {4102, 3}}, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"PaperSource:Tray1,Duplex:LongEdge", {{481, 1}, {4102, 3}}, "DUPLEXtoOHPINSERTSHEET"},
      {"Duplex:LongEdge", {{481, 0}, {4102, 3}}, "DUPLEXtoPAPERTYPE"},
      {"FaceCover:Yes", {{481, 1}, {4102, 3}, {389, 1}, {407, 1}}, "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"FaceCover:Yes", {{481, 1}, {4102, 3}, {389, 1}, {407, 4}}, ""},
      {"InsertSheetCover:Yes", {{415, 0}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"InsertSheetCover:Yes,InsertPaperPos:3", {}, ""},
  });
}

// Custom paper: long edge not below the short edge; in the trays' window from every tray, else only from tray
// value 4; on both sides only in the duplex window; above 431.8 mm on thick paper.
TEST_F(BilvarnRules, CustomPaper) {
  RunRules({
      {"CustomPaperSizeS:2500,CustomPaperSizeL:2000", {}, "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"CustomPaperSizeS:2000,CustomPaperSizeL:2000", {}, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:2000,CustomPaperSizeL:5000", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:UserSetting,CustomPaperSizeS:2000,CustomPaperSizeL:5000,PaperSource:Tray1", {},
       "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:UserSetting,CustomPaperSizeS:2000,CustomPaperSizeL:5000,PaperSource:MSI", {},
       "PAPETYPEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:UserSetting,CustomPaperSizeS:2000,CustomPaperSizeL:5000,PaperSource:MSI,PaperType:Thick", {}, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:2000,CustomPaperSizeL:5000,PaperSource:MSI", {{388, 7}}, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:900,CustomPaperSizeL:2000", {}, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:900,CustomPaperSizeL:2000,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:UserSetting,CustomPaperSizeS:1000,CustomPaperSizeL:2000,Duplex:ShortEdge", {}, ""},
      {"PaperSize:UserSetting,PaperTypeForAPS:OHP", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:UserSetting", {{404, 1}, {407, 4}, {4102, 0}, {388, 3}}, "COVERBINtoOUTPAPER_PAPERTYPE"},
      {"PaperSize:UserSetting", {{404, 1}, {407, 1}, {4102, 0}, {388, 3}}, ""},
      {"PaperSize:A4", {{404, 1}, {407, 4}, {4102, 0}, {388, 3}}, ""},
  });
}

// Stored user papers by window: the trays' window, the long-paper window and the duplex window.
TEST_F(BilvarnRules, UserPaperWindows) {
  AddUserPaper(3, 5000, 2000);   // beyond the trays, within long paper
  AddUserPaper(4, 2000, 700);    // narrower than every window
  AddUserPaper(7, 2000, 900);    // within the trays, not the duplex unit
  AddUserPaper(20, 4318, 2970);  // the trays' and duplex unit's largest
  RunRules({
      {"PaperSize:User3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User3,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User3,PaperSource:MSI", {}, "PAPETYPEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User3,PaperSource:MSI,PaperType:Thick", {}, ""},
      {"OutPaper:User3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:User3,PaperSize:A3,PaperSource:MSI,PaperType:Thick", {}, ""},
      {"PaperSize:User4,PaperSource:MSI", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"OutPaper:User4,PaperSource:MSI", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User7,PaperSource:Tray1", {}, ""},
      {"PaperSize:User7,PaperSource:Tray1,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User20,PaperSource:Tray1,Duplex:LongEdge", {}, ""},
      {"PaperSize:User5,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User5,PaperSource:MSI", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User20,PaperTypeForAPS:OHP", {}, "OUTPAPERtoPAPERTYPE"},
  });
}

// Envelopes and postcards on thick paper and one-sided, long paper from tray value 4 with its own sheets.
TEST_F(BilvarnRules, EnvelopesAndLongPaper) {
  RunRules({
      {"PaperSize:DL", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:DL,PaperTypeForAPS:Thick", {}, ""},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:SuperThick", {}, ""},
      {"PaperSize:DL,PaperTypeForAPS:Thick,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:B6", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A6", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A6,OutPaper:A5", {}, ""},
      {"OutPaper:LongA,PaperTypeForAPS:Thick", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:LongA,PaperSource:MSI,PaperType:Thick", {}, ""},
      {"OutPaper:LongA,PaperSource:MSI,PaperType:SuperThick", {}, "OUTPAPERtoPAPERTYPE"},
      {"OutPaper:LongA,PaperSource:MSI,PaperType:Thick", {{481, 1}, {389, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"OutPaper:LongA,PaperSource:MSI,PaperType:Thick,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER"},
  });
}

// Booklets, posters, N-up and the binding margin.
TEST_F(BilvarnRules, LayoutAndBindingMargin) {
  RunRules({
      {"Copies:1", {{321, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"OutPaper:A4", {{321, 2}, {16, 2}}, ""},
      {"OutPaper:A4", {{321, 2}, {16, 2}, {295, 2}}, "NUPtoPAGECOMPOSETYPE"},
      {"OutPaper:A4", {{321, 2}, {16, 2}, {267, 3}, {7, 2}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"OutPaper:A4", {{321, 2}, {16, 2}, {405, 1}}, "BOOKLETtoCOVERSHEET"},
      {"OutPaper:A4", {{321, 2}, {16, 2}, {336, 1}, {337, 0}}, "PAGECOMPOSETYPEtoFORM"},
      {"OutPaper:A4", {{321, 2}, {16, 2}, {404, 1}, {446, 1}}, "COVERTYPEtoBOOKLETPARTITION"},
      {"Copies:1", {{321, 1}, {382, 2}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{321, 1}, {406, 1}, {415, 3}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{321, 1}}, ""},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{267, 6}, {295, 2}, {7, 2}}, ""},
      {"Copies:1", {{267, 6}, {295, 2}, {7, 1}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {295, 3}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {16, 2}}, ""},
      {"Copies:1", {{295, 3}, {7, 2}}, ""},
      {"Copies:1", {{267, 1}, {498, 1}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME"},
      {"Copies:1", {{336, 1}}, "", {{337, "forms"}, {338, "name"}}},
      {"Copies:1", {{336, 1}, {295, 4}}, "NUPtoFORM", {{337, "forms"}, {338, "name"}}},
  });
}

// 1200 dpi (only the derived classes' word) not in the normal print mode, nor on A1, A2 and the long papers.
TEST_F(BilvarnRules, HighResolution) {
  Install(BilvarnDriverName(catalogue::kBilvarn26Variant1Models[0]), "2.6.1.3", BilvarnItems);
  RunRules({
      {"Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"Res:1200,PrintMode:HighMinute", {}, ""},
      {"Res:1200,PrintMode:HighMinute,PaperSize:A2,OutPaper:A3", {}, "RESOLUTIONtoPAPERSIZE"},
      {"Res:1200,PrintMode:HighMinute,OutPaper:LongA,PaperSource:MSI,PaperType:Thick", {},
       "RESOLUTIONtoPAPERSIZE"},
      {"Res:600,PrintMode:HighMinute,PaperSize:A2,OutPaper:A3", {}, ""},
  });
}

// Rules alone: absent inputs prohibit; the binding-margin rules refuse a side without a row.
TEST_F(BilvarnRules, RulesAlone) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
                                 {"CSR_PRINTTYPEtoCOPIES", {{334, 0}}, 0},
                                 {"CSR_PRINTTYPEtoCOPIES", {{334, 0}, {12, 1}}, 1},
                                 {"CSR_MARGINSIDEtoMIXSIZEPRINT", {{267, 9}, {498, 0}}, 0},
                                 {"CSR_MARGINSIDEtoMIXSIZEPRINT", {{267, 0}, {498, 1}}, 1},
                                 {"CSR_HDD", {{334, 0}, {771, 2}}, 0},
                                 {"CSR_OUTPAPERtoPAPERTYPE", {{262, 20}, {265, 4}, {388, 2}}, 1},
                                 {"CSR_OUTPAPERtoPAPERTYPE", {{262, 20}, {265, 7}, {388, 2}}, 0},
                                 {"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", {{555, 2000}}, 0},
                                 {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}, {12, 0}}, 1},
                             });
}

// The OHP-paper, insert-tray and OHP-copies rules read their values first, then test each built row in its own
// order of items (after the inputs' reads).
TEST_F(BilvarnRules, OhpRulesReadTheirValuesBeforeTheBuiltRows) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 0}, {481, 1}}, 0, {388, 4102, 265, 4102, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {4102, 3}, {481, 1}}, 0, {388, 4102, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 0}, {4102, 0}, {481, 1}}, 1, {388, 4102, 265, 265}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}, {12, 3}}, 0, {12, 481, 12}},
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 0}, {12, 3}}, 1, {12, 481}},
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}, {12, 1}}, 1, {12}},
  });
  Close();
}

// The cover and insert-sheet tray rules read the sheet's tray, then the OHP insert sheets' tray, then the row.
TEST_F(BilvarnRules, SheetTrayRulesReadTheirTrayBeforeTheOhpTray) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunSheetTrayRuleReads(*h->object);
  Close();
}

// The form rule asks the form name's length only when the form path has one; either empty tries the row.
TEST_F(BilvarnRules, FormRuleAsksTheNameOnlyWithAPath) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunFormRuleNameAfterPathReads(*h->object, "forms", "Form1");
  Close();
}

// The user-name rule tries its rows with a name given too: the rows allowing print types 1 and 2, each reading
// the print type.
TEST_F(BilvarnRules, UserNameRuleTriesItsRowsWithAName) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PRINTTYPEtoUSERNAME");
  ASSERT_NE(rule, nullptr);
  for (auto [type, want] : {std::pair<LONG, std::vector<DWORD>>{1, {334, 1033, 1033, 334}},
                            {0, {334, 1033, 1033, 334, 334}}}) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(334, std::make_unique<NotedInt>(334, type, reads));
    set.Add(1033, std::make_unique<NotedText>(1033, "user", reads));
    EXPECT_EQ(rule->Check(&set), 1) << type;
    EXPECT_EQ(reads, want) << type;
  }
  Close();
}

}  // namespace
