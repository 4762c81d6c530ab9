#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/cremlo_drivers.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/cremlo/cremlo.h"
#include "settingslib/models/tests/cremlo_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class CremloRules : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::CremloDriverName(), "2.6.1.7", CremloItems);
    AddUserForm(2, 2100, 1480);  // the least that the trays and the duplex path feed
    AddUserForm(3, 4318, 2970);  // the greatest
    AddUserForm(4, 2100, 1479);  // printable, but not from the trays
    AddUserForm(5, 1480, 2100);  // registered the other way round
    AddUserForm(7, 980, 750);    // the least printable
    AddUserForm(8, 980, 749);    // too narrow to print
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

// Paper sizes against the paper source, the output paper and the user papers' forms.
TEST_F(CremloRules, PaperSizesTraysAndOutput) {
  RunRules({
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:10X11", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A3,PaperSource:Tray1", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray1,PaperType:Thick", {{4102, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", {}, ""},
      {"PaperSize:Hagaki,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"OutPaper:DL,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:8.5X13,PaperSource:Tray4", {{805, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:B4,PaperSource:Tray4", {{805, 4}}, ""},
      // User papers: within the tray range from every tray, else only from Tray5.
      {"PaperSize:User2,PaperSource:Tray1", {}, ""},
      {"PaperSize:User3,PaperSource:Auto", {}, ""},
      {"PaperSize:User5,PaperSource:Tray1", {}, ""},
      {"PaperSize:User4,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User4,PaperSource:Tray5", {}, ""},
      {"OutPaper:User4,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User7,PaperSource:MSI", {}, ""},
      // Undefined or too small to print: refused as the effective size, from any tray.
      {"PaperSize:User1,PaperSource:MSI", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User8,PaperSource:MSI", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"OutPaper:User20,PaperSource:MSI", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User1,OutPaper:A4", {}, ""},
      // OHP insert sheets: their tray judges the size while they are on.
      {"PaperSize:User4,PaperSource:MSI,OHPInsertSheetBin:Tray1", {{481, 1}, {4102, 3}, {388, 3}},
       "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"PaperSize:User4,PaperSource:MSI,OHPInsertSheetBin:Tray1", {{481, 0}}, ""},
  });
}

// Two-sided printing by paper size, paper type and source.
TEST_F(CremloRules, DuplexByPaper) {
  RunRules({
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"OutPaper:C5,PaperSource:MSI,PaperType:Thick", {{16, 3}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User2", {{16, 2}}, ""},
      {"PaperSize:User4,PaperSource:MSI", {{16, 3}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User7,PaperSource:MSI", {{16, 1}}, ""},
      {"PaperSource:MSI,PaperType:Thick", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:Thick", {{16, 2}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:CoatedPaper3", {{16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:CoatedPaper", {{16, 3}}, ""},
      {"PaperSource:MSI,PaperType:User3", {{16, 2}}, ""},
  });
}

// Postcards and envelopes on thick paper, OHP film and the covers from Tray5.
TEST_F(CremloRules, PaperTypesAndCovers) {
  RunRules({
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Normal", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:SuperThickReverce", {}, ""},
      // Tray1 judges the paper type of automatic selection, not the tray's own.
      {"PaperSize:User2,PaperSource:Tray1,PaperTypeForAPS:OHP", {{388, 1}}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:User2,PaperSource:Tray1,PaperTypeForAPS:Thick", {{388, 3}}, ""},
      {"PaperSize:User2,PaperSource:MSI,PaperType:OHP", {}, "OUTPAPERtoPAPERTYPE"},
      // The cover rule's rows apply only while a cover or interposer sheet comes from Tray5.
      {"PaperSize:User2,PaperSource:Tray1,PaperTypeForAPS:Thick,ReverceCover:Yes,ReverceCoverTray:Tray5",
       {{388, 3}}, "COVERBINtoOUTPAPER_PAPERTYPE"},
      {"OutPaper:User3,PaperSource:Tray1,InsertSheetCover:Yes,InsertSheetTray:MSI,InsertPaperPos:3", {{388, 3}},
       "COVERBINtoOUTPAPER_PAPERTYPE"},
      {"PaperSize:User2,PaperSource:Tray1,FaceCover:Yes,FaceCoverTray:MSI", {{388, 1}}, ""},
  });
}

// Copies, layout, forms and stamps.
TEST_F(CremloRules, PageLayoutFormsAndStamps) {
  RunRules({
      {"PrintType:SamplePrint", {{771, 1}, {12, 1}}, "PRINTTYPEtoCOPIES", {{1033, "Sato"}}},
      {"Copies:2", {{481, 1}, {265, 7}, {4102, 3}}, "OHPINSERTSHEETtoCOPIES"},
      {"Copies:1", {{481, 1}, {265, 7}, {4102, 3}}, ""},
      {"Nup:2Up-Jun", {{321, 1}}, "NUPtoPAGECOMPOSETYPE"},
      {"Nup:2Up-Jun", {{321, 2}, {16, 2}, {262, 9}}, "NUPtoPAGECOMPOSETYPE"},
      {"Nup:1Up", {{321, 2}, {16, 2}, {262, 9}}, ""},
      {"Nup:4Up-JunYOKO", {{336, 1}}, "NUPtoFORM"},
      {"Nup:1Up", {{336, 1}, {339, 1}}, "", {{337, "C:\\Forms"}, {338, "Form1"}}},
      {"Nup:8Up-GyakuTATE", {{339, 1}}, "NUPtoFORM"},
      {"Copies:1", {{321, 1}, {382, 4}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{321, 2}, {382, 4}, {16, 2}, {262, 9}}, ""},
      {"Copies:1", {{321, 2}, {16, 1}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {339, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", {{297, "Secret"}}},
      {"Copies:1", {{321, 1}}, "", {{297, ""}}},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {405, 1}}, "BOOKLETtoCOVERSHEET"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {446, 2}, {404, 1}}, "COVERTYPEtoBOOKLETPARTITION"},
      {"Copies:1", {{321, 1}, {406, 1}, {415, 3}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{337, "C:\\Forms"}, {338, ""}}},
      {"Copies:1", {{336, 1}}, "", {{337, "C:\\Forms"}, {338, "Form1"}}},
      {"Copies:1", {{339, 1}}, "", {{337, ""}, {338, ""}}},
  });
}

// A stamp, form directory or user name held as a number instead of a text.
TEST_F(CremloRules, TextItemsOfAnotherType) {
  RunRules({
      {"Copies:1", {{321, 1}, {297, 5}}, "PAGECOMPOSETYPEtoSTAMP"},
      {"Copies:1", {{336, 1}, {337, 5}, {338, 5}}, ""},
      {"Copies:1", {{334, 1}, {771, 1}, {1033, 5}}, "PRINTTYPEtoUSERNAME"},
  });
}

// The binding margin side against pages per sheet, duplex, orientation, mixed sizes and the print position.
TEST_F(CremloRules, BindingMargins) {
  RunRules({
      {"Copies:1", {{267, 1}, {295, 1}, {16, 1}, {7, 1}}, ""},
      {"Copies:1", {{267, 1}, {295, 1}, {16, 1}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {295, 2}, {16, 1}, {7, 2}}, ""},
      {"Copies:1", {{267, 1}, {295, 2}, {16, 1}, {7, 1}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {295, 1}, {16, 3}, {7, 1}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {295, 1}, {16, 2}, {7, 1}}, ""},
      {"Copies:1", {{267, 6}, {295, 16}, {16, 3}, {7, 1}}, ""},
      {"Copies:1", {{267, 6}, {295, 16}, {16, 2}, {7, 1}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, {295, 32}, {16, 1}, {7, 1}}, ""},
      {"Copies:1", {{267, 4}, {295, 32}, {16, 1}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 7}, {295, 4}, {16, 2}, {7, 2}}, ""},
      {"Copies:1", {{267, 0}, {295, 2}, {16, 3}, {7, 1}}, ""},
      {"Copies:1", {{267, 0}, {295, 32}, {16, 2}, {7, 2}, {498, 1}, {4106, 1}}, ""},
      {"Copies:1", {{267, 2}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{267, 3}, {7, 2}, {498, 1}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{267, 3}, {7, 2}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
  });
}

// OHP insert sheets: their paper type, size, tray and sides; covers and interposer sheets beside them.
TEST_F(CremloRules, OhpInsertSheetsAndInterposers) {
  const std::vector<Item> ohp = {{481, 1}, {265, 7}, {4102, 3}, {389, 1}};
  auto with = [&](std::vector<Item> more) {
    std::vector<Item> all = ohp;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  RunRules({
      {"Copies:1", ohp, ""},
      {"PaperTypeForAPS:Normal", ohp, "PAPERTYPEtoOHPINSERTSHEET"},
      {"PaperSource:MSI,PaperType:Normal", ohp, "PAPERTYPEtoOHPINSERTSHEET"},
      {"PaperSource:Tray1,PaperType:Normal", with({{389, 3}, {805, 2}}), ""},
      // Sizes that only Tray5 feeds: from Tray1 the insert sheets' tray refuses them first.
      {"PaperSize:COM10,PaperSource:MSI,PaperType:OHP", with({{389, 4}}), "PAPERSIZEtoOHPINSERTSHEET"},
      {"OutPaper:8.5X13,PaperSource:MSI,PaperType:OHP", with({{389, 4}}), "PAPERSIZEtoOHPINSERTSHEET"},
      {"PaperSize:COM10,PaperSource:MSI,PaperType:OHP", ohp, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"OHPInsertSheetBin:MSI,PaperSource:Tray1,PaperType:OHP", ohp, "OHPINSERTSHEETBINtoPAPERTYPE"},
      // Automatic selection of OHP film is one-sided already; from Tray1 the insert sheets decide.
      {"Copies:1", with({{16, 2}}), "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray1", with({{16, 2}, {389, 3}}), "DUPLEXtoOHPINSERTSHEET"},
      {"PaperSource:Tray2,OHPInsertSheetBin:Tray2", with({{805, 2}}), "INPUTBINtoOHPINSERTSHEETBIN"},
      {"PaperSource:Auto,OHPInsertSheetBin:Auto", ohp, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray1", ohp, "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"FaceCover:Yes,FaceCoverTray:Tray5", ohp, ""},
      {"ReverceCover:Yes,ReverceCoverTray:Tray1", ohp, "BACKCOVERBINtoOHPINSERTSHEETBIN"},
      {"InsertSheetCover:Yes,InsertSheetTray:Tray1,InsertPaperPos:5", ohp, "INSERTSHEETtoOHPINSERTSHEETBIN"},
      // An absent cover tray reads -1: unequal to Tray1, equal to an insert-sheet tray of -1.
      {"FaceCover:Yes", with({{407, kAbsent}}), ""},
      {"FaceCover:Yes", with({{407, kAbsent}, {389, -1}}), "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"InsertSheetCover:Yes", {}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"InsertSheetCover:Yes,InsertPaperPos:5", {}, ""},
  });
}

// Colour adjustment, print types and the hard disk.
TEST_F(CremloRules, ColourAndPrintTypes) {
  RunRules({
      {"ColorMode:BlackAndWhite", {{293, 2}}, ""},
      {"ColorMode:BlackAndWhite", {{293, 3}}, "COLORMODEtoICMMODE"},
      {"ColorMode:BlackAndWhite", {{293, 4}}, "COLORMODEtoICMMODE"},
      {"ColorMode:Auto", {{293, 1}}, ""},
      {"PrintType:SamplePrint,Copies:2", {{771, 1}, {18, 0}}, "PRINTTYPEtoCOLLATE", {{1033, "Sato"}}},
      {"PrintType:SamplePrint,Copies:2", {{771, 1}}, "PRINTTYPEtoUSERNAME", {{1033, ""}}},
      {"PrintType:Yes", {{771, 1}}, "", {{1033, "Sato"}}},
      {"Copies:1", {{334, 1}, {771, 0}}, "HDD", {{1033, "Sato"}}},
      {"Copies:1", {{334, 1}, {771, 2}}, "", {{1033, "Sato"}}},
      {"PrintType:No", {{771, 0}, {18, 0}}, ""},
  });
}

// Every rule refuses when an item it declares is absent.
TEST_F(CremloRules, AbsentInputsRefuse) {
  RunRules({
      {"Copies:1", {{334, kAbsent}}, "PRINTTYPEtoCOPIES"},
      // An absent OHP switch is caught by the first rule declaring it, before the tray table would decide.
      {"PaperSize:User4,PaperSource:MSI", {{481, kAbsent}}, "OHPINSERTSHEETtoCOPIES"},
      {"Copies:1", {{389, kAbsent}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{4106, kAbsent}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{771, kAbsent}}, "HDD"},
      {"Copies:1", {{1033, kAbsent}}, "PRINTTYPEtoUSERNAME"},
  });
}

// The user-paper facts on an object whose printer was never opened: no form can be read, so no paper fits.
TEST_F(CremloRules, UninitialisedObjectFitsNoUserPaper) {
  CQvDdmCremlo object(0, "Model", "D", kKindPrinter, 144, 1145, catalogue::kCremloMinVersion, 46);
  int flags[20] = {};
  EXPECT_EQ(object.LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, flags, 0, 0), 1);
  EXPECT_EQ(object.LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, flags, 0, 0), 1);
  EXPECT_EQ(object.LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, flags, 20, 0), 1);
  for (int f : flags) EXPECT_EQ(f, 0);
}

// The duplex fact tests only the first `count` user papers.
TEST_F(CremloRules, DuplexFactByCount) {
  ASSERT_NE(Open(), nullptr);
  auto* cremlo = ObjectAs<CQvDdmCremlo>();
  ASSERT_NE(cremlo, nullptr);
  struct Case {
    int count;
    std::vector<int> set;  // user papers whose flag is 1
  } cases[] = {{0, {}}, {-3, {}}, {2, {2}}, {5, {2, 3, 5}}, {20, {2, 3, 5}}, {99, {2, 3, 5}}};
  for (const Case& c : cases) {
    int flags[20] = {};
    cremlo->LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, flags, c.count, 0);
    std::vector<int> got;
    for (int k = 0; k < 20; ++k)
      if (flags[k]) got.push_back(k + 1);
    EXPECT_EQ(got, c.set) << c.count;
  }
}

}  // namespace

namespace {

// The OHP paper-type rule reads the paper type and the automatic selection's type first, then tries its "Auto" row
// (with that type) and its "Tray5" row (with the paper type); the insert-tray rule reads both trays, then its
// row; the cover-tray rules read the cover's tray before the insert sheets' one.
TEST_F(CremloRules, OhpRulesReadInOrder) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* rule;
    size_t inputs;  // the first items
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;  // after the inputs
  } cases[] = {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", 4, {{265, 7}, {388, 0}, {4102, 48}, {481, 1}}, 0, {388, 4102, 265, 4102, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", 4, {{265, 4}, {388, 0}, {4102, 48}, {481, 1}}, 0,
       {388, 4102, 265, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", 4, {{265, 1}, {388, 3}, {4102, 3}, {481, 1}}, 1, {388, 4102}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", 3, {{265, 1}, {389, 1}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", 3, {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
      {"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", 2, {{404, 1}, {481, 1}, {407, 3}, {389, 3}}, 0, {407, 389, 404, 481}},
      {"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", 2, {{406, 1}, {481, 1}, {409, 3}, {389, 1}}, 1, {409, 389}},
      // With the OHP insert sheets off the tray rule allows at once, without a row.
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", 3, {{262, 267}, {8, 43}, {389, 1}, {481, 0}}, 1, {481}},
      // The output paper-type rule reads the paper size, then the output size, both every time.
      {"CSR_OUTPAPERtoPAPERTYPE", 0, {{8, 43}, {262, 267}, {265, 4}, {388, 1}}, 1, {8, 262, 265, 388}},
      {"CSR_OUTPAPERtoPAPERTYPE", 0, {{8, 43}, {262, 9}, {265, 1}, {4102, 3}}, 1, {8, 262, 265, 4102}},
  };
  for (const auto& c : cases) {
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    ExpectCallReads(c.rule, [&](CAttrSet* set) { return rule->Check(set); }, {},
                    {c.items, c.answer, {}, c.reads, std::nullopt, c.inputs});
  }
  Close();
}

// The class with its tray user-paper operation counted.
class CCountedCremlo : public CQvDdmCremlo {
 public:
  using CQvDdmCremlo::CQvDdmCremlo;
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* flags, int a, int b) override {
    ++trays;
    return CQvDdmCremlo::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(set, std::move(scratch), flags, a, b);
  }
  int trays = 0;
};

class CremloTrayCalls : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CCountedCremlo>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.6.1.7", kKindPrinter, 144, 1145);
    startItems = CremloItems;
    StartItems();
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CCountedCremlo>> model_;
};

// The OHP insert-sheet tray rule asks for the user papers' tray flags before it looks at the OHP switch.
TEST_F(CremloTrayCalls, OhpTrayRuleReadsTheUserPapersFirst) {
  ASSERT_NE(Open(), nullptr);
  CCountedCremlo* o = ObjectAs<CCountedCremlo>();
  ASSERT_NE(o, nullptr);
  for (const auto& [ohp, answer] : {std::pair{0, 1}, std::pair{1, 0}}) {
    o->trays = 0;
    RunRuleAnswers(*o, {{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 43}, {389, 1}, {481, ohp}}, answer}});
    EXPECT_EQ(o->trays, 1) << ohp;
  }
}

// The user-name rule tries its rows with a name given too, each row reading the print type; without a name the
// same rows refuse.
TEST_F(CremloRules, UserNameRuleTriesItsRowsWithAName) {
  ASSERT_NE(Open(), nullptr);
  RunUserNameRowsTried(*h->object);
}

}  // namespace
