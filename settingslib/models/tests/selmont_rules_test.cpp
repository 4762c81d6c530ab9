#include <algorithm>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/selmont_drivers.h"
#include "settingslib/models/selmont/selmont.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/selmont_items.h"

namespace {

using namespace modeltest;

class SelmontRules : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::SelmontLiteDriverName(), "2.6.0.5", SelmontItems);
    AddUserForm(3, 10000, 3000);   // usable, a long paper
    AddUserForm(4, 4830, 3000);    // not yet a long paper; only the wide source range
    AddUserForm(10, 2970, 2100);   // the narrow source range
    AddUserForm(11, 4500, 3100);   // the wide source range only
    AddUserForm(13, 12001, 3000);  // too long to use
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

TEST_F(SelmontRules, PaperSizesAgainstSources) {
  RunRules({
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A3", {}, ""},
      {"PaperSize:A6", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:Tray5", {}, ""},
      {"OutPaper:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:SRA3", {{265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:SRA3,PaperSource:Tray2", {{805, 1}}, ""},
      {"PaperSize:SRA3,PaperSource:Tray1", {{805, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:12X18,PaperSource:Auto", {{805, 1}}, ""},
      // The custom paper from the trays by the narrow range, with tray module 1 by the wide one.
      {"PaperSize:UserSetting,CustomPaperSizeS:3000,CustomPaperSizeL:4500,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:UserSetting,CustomPaperSizeS:3000,CustomPaperSizeL:4500,PaperSource:Tray1", {{805, 1}}, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:3000,CustomPaperSizeL:4500,PaperSource:Tray5", {}, ""},
      // Each user paper by its own form.
      {"PaperSize:User10,PaperSource:Tray1", {}, ""},
      {"PaperSize:User11,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User11,PaperSource:Tray1", {{805, 1}}, ""},
      {"OutPaper:User11", {{805, 1}}, ""},
      {"OutPaper:User11", {}, "PAPERSOURCEtoPAPERSIZE"},
      // Unregistered or too long to use: refused as the effective size only.
      {"PaperSize:User12,PaperSource:Tray5", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User13,PaperSource:Tray5", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"OutPaper:User12,PaperSize:A4,PaperSource:Tray5", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User12,OutPaper:A4", {}, ""},
      // OHP insert sheets: their tray as the paper source, and no small size from Tray5.
      {"PaperSize:A6,PaperSource:Tray5", {{481, 1}, {389, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"PaperSize:A6,PaperSource:Tray5,OHPInsertSheetBin:Tray1", {{481, 0}}, ""},
      {"PaperSize:11X17,PaperSource:Tray5,PaperType:OHP", {{481, 1}}, "PAPERSIZEtoOHPINSERTSHEET"},
      {"PaperSize:SRA3,PaperSource:Tray5,PaperType:OHP", {{481, 1}, {389, 4}}, "PAPERSIZEtoOHPINSERTSHEET"},
      {"PaperSize:SRA3,PaperSource:Tray5,PaperType:OHP", {{481, 1}, {805, 1}, {389, 3}}, ""},
      // Resolution and separator sheets with the long poster sizes.
      {"PrintMode:HighMinute,Res:1200,PaperSize:LongAx4,PaperSource:Tray5", {}, "RESOLUTIONtoPAPERSIZE"},
      {"PrintMode:HighMinute,Res:600,PaperSize:LongAx4,PaperSource:Tray5", {}, ""},
      {"PaperSize:LongBx3,PaperSource:Tray5,SeparatorSheet:Tray2", {{805, 1}}, "PAPERSIZEtoSEPARATOR_SHEET"},
      {"PaperSize:LongBx3,PaperSource:Tray5,SeparatorSheet:Off", {}, ""},
  });
}

TEST_F(SelmontRules, DuplexAndPaperTypes) {
  RunRules({
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick", {{804, 1}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick", {{804, 1}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5", {{804, 1}}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:ThickReverce", {{804, 1}}, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:3000,CustomPaperSizeL:4830,PaperSource:Tray5", {{16, 3}}, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:3000,CustomPaperSizeL:4831,PaperSource:Tray5", {{16, 3}},
       "DUPLEXtoOUTPAPER"},
      {"PaperSize:User3,PaperSource:Tray5,PaperType:Thick", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User10", {{16, 2}}, ""},
      {"PaperSize:UserSetting,PaperSource:Tray5,PaperType:OHP", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:A4,PaperSource:Tray5,PaperType:OHP", {}, ""},
      // Long papers only on thick paper; a longer edge of 4830 is no long paper.
      {"PaperSize:User3,PaperSource:Tray5", {}, "PAPETYPEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User3,PaperSource:Tray5,PaperType:Thick", {}, ""},
      {"PaperSize:User3,PaperSource:Tray5,PaperTypeForAPS:Thick", {}, "PAPETYPEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User4,PaperSource:Tray5", {}, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:3000,CustomPaperSizeL:6000,PaperSource:Tray5", {},
       "PAPETYPEtoPAPERSIZE_USERDEFINITION"},
      // A cover from Tray5 with OHP film in Tray5 on a user paper.
      {"PaperSize:User10,PaperType:OHP,FaceCover:Yes,FaceCoverTray:Tray5", {}, "COVERBINtoOUTPAPER_PAPERTYPE"},
      {"PaperSize:User10,PaperType:OHP,FaceCover:Yes,FaceCoverTray:Tray1", {}, ""},
      {"PaperSize:User10,PaperType:OHP,ReverceCover:No,ReverceCoverTray:Tray5", {}, ""},
      // One-sided paper types, from Tray5 and by automatic selection.
      {"PaperSource:Tray5,PaperType:SuperThick", {{16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:SuperThick", {{16, 3}}, ""},
      {"PaperTypeForAPS:Label", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperTypeForAPS:Label", {{16, 1}}, ""},
      {"PaperSource:Tray5,PaperType:Thin", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
  });
}

TEST_F(SelmontRules, LayoutAndInserts) {
  RunRules({
      {"PrintType:SamplePrint,Copies:1", {{771, 1}}, "PRINTTYPEtoCOPIES"},
      {"PrintType:SamplePrint,Copies:2", {{771, 1}}, "PRINTTYPEtoUSERNAME"},
      {"PrintType:SamplePrint,Copies:2", {{771, 1}}, "", {{1033, "tanaka"}}},
      {"PrintType:SamplePrint,Copies:2", {{771, 1}, {18, 0}}, "PRINTTYPEtoCOLLATE", {{1033, "tanaka"}}},
      {"Copies:2", {{481, 1}}, "OHPINSERTSHEETtoCOPIES"},
      {"Copies:1", {{481, 1}, {16, 2}, {265, 1}}, "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {4102, 3}}, ""},
      {"Copies:1", {{295, 8}, {321, 2}, {16, 2}, {262, 9}}, ""},
      {"Copies:1", {{295, 16}, {321, 2}, {16, 2}, {262, 9}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 2}, {321, 1}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 2}, {336, 1}}, "NUPtoFORM"},
      {"Copies:1", {{382, 4}, {321, 1}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{382, 4}, {321, 2}, {16, 2}, {262, 9}}, ""},
      {"Copies:1", {{321, 2}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {339, 1}, {16, 2}, {262, 9}}, "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", {{297, "Urgent"}}},
      {"Copies:1", {{321, 1}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"ReverceCover:Yes", {{321, 2}, {16, 2}, {262, 9}}, "BOOKLETtoCOVERSHEET"},
      {"FaceCover:Yes", {{321, 2}, {16, 2}, {262, 9}, {446, 1}}, "COVERTYPEtoBOOKLETPARTITION"},
      {"FaceCover:No", {{321, 2}, {16, 2}, {262, 9}, {446, 1}}, ""},
      {"FaceCover:Yes", {{321, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"InsertSheetCover:Yes", {}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"InsertSheetCover:Yes,InsertPaperPos:3", {}, ""},
      // OHP insert sheets and their tray.
      {"Copies:1", {{481, 1}, {4102, 0}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"PaperSource:Tray5,PaperType:OHP", {{481, 1}, {389, 4}}, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"PaperSource:Tray1,OHPInsertSheetBin:Tray1", {{481, 1}, {4102, 3}}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"PaperSource:Auto,OHPInsertSheetBin:Auto", {{481, 1}, {4102, 3}}, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray3,OHPInsertSheetBin:Tray3", {{481, 1}, {4102, 3}, {805, 2}},
       "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"ReverceCover:Yes,ReverceCoverTray:Tray1,OHPInsertSheetBin:Tray1", {{481, 1}, {4102, 3}},
       "BACKCOVERBINtoOHPINSERTSHEETBIN"},
      {"InsertSheetCover:Yes,InsertPaperPos:3,OHPInsertSheetBin:Tray1", {{481, 1}, {4102, 3}},
       "INSERTSHEETtoOHPINSERTSHEETBIN"},
      // Colour, forms and print modes.
      {"ColorMode:BlackAndWhite", {{293, 3}}, "COLORMODEtoICMMODE"},
      {"ColorMode:BlackAndWhite", {{293, 2}}, ""},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{337, "C:\\forms"}}},
      {"Copies:1", {{336, 1}}, "", {{337, "C:\\forms"}, {338, "F1"}}},
      {"PrintMode:HighQuality,Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"PrintMode:HighMinute,Res:1200", {}, ""},
      {"Copies:2", {{334, 2}}, "HDD", {{1033, "tanaka"}}},
      {"Copies:1", {{334, 0}, {771, 2}}, "HDD"},
      {"Copies:1", {{334, 0}, {771, 0}}, ""},
  });
}

// Rule 21: the binding side by the side on which the printed sheet stands, and duplex; rules 22 to 25.
TEST_F(SelmontRules, BindingSide) {
  RunRules({
      {"Copies:1", {{267, 1}, {16, 2}}, ""},
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {7, 2}, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {7, 2}, {295, 2}, {16, 2}}, ""},
      {"Copies:1", {{267, 4}, {7, 2}, {16, 3}}, ""},
      {"Copies:1", {{267, 4}, {7, 1}, {16, 1}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {295, 4}, {16, 3}}, ""},
      // A page count the helper leaves open keeps the page's own orientation.
      {"Copies:1", {{267, 1}, {295, 9}, {16, 2}}, ""},
      {"Copies:1", {{267, 1}, {295, 9}, {7, 2}, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, {7, 2}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{267, 0}, {321, 1}}, ""},
      {"Copies:1", {{267, 2}, {498, 1}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{267, 0}, {498, 1}}, ""},
      {"Copies:1", {{267, 0}, {498, 2}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
  });
}

// The custom paper's edges, and inputs that are missing.
TEST_F(SelmontRules, CustomEdgesAndMissingInputs) {
  RunRules({
      {"CustomPaperSizeS:2100,CustomPaperSizeL:2100", {}, ""},
      {"CustomPaperSizeS:2970,CustomPaperSizeL:2100", {}, "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"Copies:1", {{555, kAbsent}}, "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"Copies:1", {{771, kAbsent}}, "HDD"},
      {"Copies:1", {{1033, kAbsent}}, "PRINTTYPEtoUSERNAME"},
  });
}

// The OHP-paper and insert-tray rules read their two values first (the APS paper type before the paper type), then
// test each built row in its own order of items (after the inputs' reads).
TEST_F(SelmontRules, OhpRulesReadTheirValuesBeforeTheBuiltRows) {
  ASSERT_NE(Open(), nullptr);
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 0}, {481, 1}}, 0, {4102, 388, 265, 4102, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {4102, 3}, {481, 1}}, 0, {4102, 388, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 0}, {4102, 0}, {481, 1}}, 1, {4102, 388, 265, 265}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 3}, {4102, 3}, {481, 1}}, 1, {4102, 388}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}, {12, 3}}, 0, {12, 481, 12}},
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 0}, {12, 3}}, 1, {12, 481}},
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}, {12, 1}}, 1, {12}},
  });
  Close();
}

// The user-name rule tests the name's length, then tries the allowing rows (a name given) or the prohibiting ones:
// the print type is read by the rows either way; with the application value 2 no row is tried.
TEST_F(SelmontRules, UserNameRuleTriesItsRowsEitherWay) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PRINTTYPEtoUSERNAME");
  ASSERT_NE(rule, nullptr);
  const uintptr_t before = GetApplicationValue();
  const struct {
    uintptr_t application;
    LONG printType;
    const char* userName;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {0, 0, "user", 1, {334, 1033, 1033, 334, 334}},
      {0, 2, "user", 1, {334, 1033, 1033, 334, 334}},
      {0, 1, "", 0, {334, 1033, 1033, 334}},
      {2, 1, "", 1, {334, 1033}},
  };
  for (const auto& c : cases) {
    SetApplicationValue(c.application);
    Close();
    ASSERT_NE(Open(), nullptr);
    rule = RuleNamed(*h->object, "CSR_PRINTTYPEtoUSERNAME");
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(334, std::make_unique<NotedInt>(334, c.printType, reads));
    set.Add(1033, std::make_unique<NotedText>(1033, c.userName, reads));
    EXPECT_EQ(rule->Check(&set), c.answer) << c.printType << " " << c.userName;
    EXPECT_EQ(reads, c.reads) << c.printType << " '" << c.userName << "'";
  }
  SetApplicationValue(before);
  Close();
}

// The tray module (805) is read only when the rows before the large sizes did not match.
TEST_F(SelmontRules, TrayModuleReadAfterTheTray5Rows) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* rule;
    std::vector<Item> items;
    int answer, moduleReads;
  } cases[] = {
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 70}, {265, 1}, {805, 1}}, 0, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 261}, {265, 7}, {805, 1}}, 1, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 261}, {265, 7}, {805, 0}}, 0, 1},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 70}, {389, 1}, {481, 1}, {805, 1}}, 0, 0},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 261}, {389, 3}, {481, 1}, {805, 1}}, 1, 1},
      {"CSR_PAPERSIZEtoOHPINSERTSHEET", {{262, 267}, {8, 70}, {265, 4}, {481, 1}, {805, 0}}, 0, 0},
      {"CSR_PAPERSIZEtoOHPINSERTSHEET", {{262, 267}, {8, 261}, {265, 4}, {481, 1}, {805, 0}}, 0, 1},
      {"CSR_PAPERSIZEtoOHPINSERTSHEET", {{262, 267}, {8, 261}, {265, 4}, {481, 1}, {805, 1}}, 1, 1},
  };
  for (const auto& c : cases) {
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    ExpectCallReads(c.rule, [&](CAttrSet* set) { return rule->Check(set); }, {{"805", {805}}},
                    {c.items, c.answer, {c.moduleReads}});
  }
  Close();
}

}  // namespace
