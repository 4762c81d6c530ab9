// The constraint rules of CQvDdmFrelsk_a, seen through the trace of a committed setting string.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/frelsk_drivers.h"
#include "settingslib/models/frelsk/frelsk.h"
#include "settingslib/models/tests/frelsk_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Checks which constraint rule stops a combination of printer settings. A test hands RunRules a
// table whose rows give a setting string, integer items laid over the defaults of FrelskItems, the
// rule name expected in the trace and sometimes text items. Neighbouring rows often differ in one
// value, so that a refused row and its allowed twin pin down the value that decides. A row whose
// setting string is just Copies:1 works through its items alone.
class FrelskRules : public ModelTest {
 protected:
  // FrelskItems is passed as a function, not called here, so Install decides when the items are
  // filled in. A derived fixture that overrides this has to call Install itself.
  void SetUp() override { Install(catalogue::FrelskDriverName(0), "2.5.0.0", FrelskItems); }
  // Defines user paper n on the printer (0.1 mm).
  void AddUserForm(int n, LONG shortEdge, LONG longEdge) {
    HANDLE printer = nullptr;
    // Adding and deleting forms needs administrative access to the printer, which
    // PRINTER_ALL_ACCESS includes.
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    // A failed ASSERT in a helper returns from the helper alone; the calling test then goes on
    // without the form and fails again in the rows that need it.
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // AddFormW fails when a form of that name exists, so an old one is removed first. The result
    // is ignored because usually there is nothing to delete.
    DeleteFormW(printer, name.data());
    // FORM_INFO_1W counts in thousandths of a millimetre, hence the factor 100: a short edge of
    // 2100 becomes 210000, which is 210 mm. The printable area is given as the whole sheet,
    // without margins.
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

// Tray5 (265 = 4), the finisher bin (266 = 12), two-sided long-edge printing (16 = 2).
const std::vector<Item> kTray5 = {{265, 4}};

// The defaults hold 773, 780 and 805 at 1, so these rows show what happens when an option is taken
// away or changed. For instance 444 = 1 is refused once 773 is 0, and 444 = 2 once 780 is 0.
TEST_F(FrelskRules, OptionsAndFinisher) {
  // The tray module rows depend on 805 and 265 together: source 261 is refused with module 1,
  // source 2 with module 2. An absent module is not the same as module 0. The absent one trips
  // TRAYMODULEtoINPUTBIN, while 0 with source 261 gets past that rule and is stopped by the paper
  // size.
  RunRules({
      {"ColorMode:BlackAndWhite", {{293, 3}}, "COLORMODEtoICMMODE"},
      {"ColorMode:BlackAndWhite", {{293, 2}}, ""},
      {"Copies:1", {{805, 1}, {265, 261}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, 2}, {265, 2}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, kAbsent}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, 0}, {265, 261}, {8, 8}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{334, 3}, {771, 0}}, "HDD"},
      {"Copies:1", {{334, 4}, {771, 2}}, "HDD"},
      {"Copies:1", {{773, 2}}, "FINISHERorSIDETRAYtoEXTDISCHARGE"},
      {"Copies:1", {{773, 0}, {444, 1}}, "FINISHERorSIDETRAYtoEXTDISCHARGE"},
      {"Copies:1", {{780, 0}, {444, 2}}, "FINISHERorSIDETRAYtoEXTDISCHARGE"},
      {"Copies:1", {{773, 0}, {320, 2}}, "FINISHERtoSTAPLE"},
      {"CoverType:Blank,Copies:2", {{18, 0}}, "COVERTYPEtoCOPIES"},
      {"CoverType:Blank,Copies:1", {{18, 0}}, ""},
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:10X11", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A3", {}, ""},
  });
}

// User papers: 1 in A4 (fits the trays and two-sided printing), 2 a postcard, 3 undefined, 4 and 5 at the short
// edge's bound of the trays, 6 past the long edge's.
TEST_F(FrelskRules, PaperSizesBySourceBinAndDuplex) {
  // No form is added for number 3, because the User3 rows rely on its absence: Tray2 and two-sided
  // printing refuse such a paper, Tray5 takes it.
  AddUserForm(1, 2100, 2970);
  AddUserForm(2, 1000, 1480);
  // Papers 4 and 5 differ by 0.1 mm in the short edge. Tray1 refuses 1472 and takes 1473, so a
  // change of the comparison by one unit shows up here.
  AddUserForm(4, 1472, 2970);
  AddUserForm(5, 1473, 2970);
  AddUserForm(6, 2100, 4321);
  // User1 has the dimensions of A4, yet Tray3Large takes A4 and refuses User1, so the dimensions
  // alone do not decide for that tray. Item 804 does the same for Tray1: B4 passes with 804 = 1
  // and fails with 804 = 2, while Tray5 takes B4 even then. Value 258 passes as item 262 but not
  // as item 8.
  RunRules({
      {"PaperSize:A4,PaperSource:Tray3Large", {{805, 2}}, ""},
      {"PaperSize:A3,PaperSource:Tray3Large", {{805, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:B4,PaperSource:Tray1", {{804, 1}}, ""},
      {"PaperSize:B4,PaperSource:Tray1", {{804, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:B4,PaperSource:Tray5", {{804, 2}}, ""},
      {"Copies:1", {{804, 5}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{804, 1}, {262, 258}, {265, 4}}, ""},
      {"Copies:1", {{804, 1}, {8, 258}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:5.5X8.5,PaperSource:Tray1", {{804, 4}}, ""},
      {"PaperSize:5.5X8.5,PaperSource:Tray1", {{804, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User1,PaperSource:Tray1", {}, ""},
      {"PaperSize:User2,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User2,PaperSource:Tray5", {}, ""},
      {"PaperSize:User3,PaperSource:Tray2", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User3,PaperSource:Tray5", {}, ""},
      {"PaperSize:User4,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User5,PaperSource:Tray1", {}, ""},
      {"PaperSize:User6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User1,PaperSource:Tray3Large", {{805, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A4,OutPaper:User2,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:SRA3,PaperSource:Tray5,OutBin:SideJun", {}, "OUTBINtoOUTPAPER"},
      {"PaperSize:SRA3,PaperSource:Tray5,OutBin:MainTray", {}, ""},
      {"PaperSize:A5,OutBin:Finisher", {}, "OUTBINtoOUTPAPER"},
      {"PaperSize:A5,OutBin:SideJun", {}, ""},
      {"PaperSize:User1,PaperSource:Tray1,OutBin:Finisher", {}, "OUTBINtoOUTPAPER"},
      {"PaperSize:A6,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A6,PaperSource:Tray5", {{16, 1}}, ""},
      {"PaperSize:User1,PaperSource:Tray1", {{16, 3}}, ""},
      {"PaperSize:User2,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User3,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoOUTPAPER"},
  });
}

TEST_F(FrelskRules, PaperTypes) {
  AddUserForm(1, 2100, 2970);
  // The type in 388 counts for Tray5 but not for the cassettes tried here: 388 = 31 is refused
  // from Tray5 and passes from Tray1. With the automatic source the type comes from 4102 instead,
  // and the rules whose names end in APS answer. Paper 43 needs a type other than 0, whether it
  // stands in item 8 or in item 262, but from source 1 the size rule stops it whatever the type.
  RunRules({
      {"Copies:1", {{804, 1}, {8, 43}, {265, 4}, {388, 0}}, "OUTPAPERtoPAPERTYPE"},
      {"Copies:1", {{804, 1}, {8, 43}, {265, 4}, {388, 1}}, ""},
      {"Copies:1", {{804, 1}, {8, 43}, {265, 1}, {388, 0}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{804, 1}, {8, 9}, {262, 43}, {265, 4}, {388, 0}}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:SRA3,PaperSource:Tray5,PaperType:Thin", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:SRA3,PaperSource:Tray5,PaperType:Normal", {}, ""},
      {"PaperSize:User1,PaperSource:Tray5,PaperType:OHP", {}, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:User1,PaperSource:Tray5,PaperType:Thin", {}, ""},
      {"PaperSource:Tray5", {{388, 31}}, "PAPERSOURCEtoPAPERTYPE"},
      {"PaperSource:Tray1", {{388, 31}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:ThickF", {}, ""},
      {"PaperSource:Tray5,PaperType:OHP,OutBin:Finisher", {}, "OUTBINtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:OHP,OutBin:MainTray", {}, ""},
      {"PaperSource:Tray2,PaperType:OHP,OutBin:Finisher", {}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:OHP,OutBin:Finisher", {}, "OUTBINtoPAPERTYPEAPS"},
      {"PaperSource:Tray5,PaperType:Label", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Thick", {{16, 3}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:CoatedPaperF", {{16, 2}}, ""},
      {"PaperSource:Auto", {{4102, 40}, {16, 2}}, "DUPLEXtoPAPERTYPEAPS"},
  });
}

TEST_F(FrelskRules, LayoutAndFinishing) {
  // Both extra items are needed for a booklet that passes. With 16 = 1 DUPLEXtoPAGECOMPOSETYPE
  // refuses it, and with 262 left at its default of 267 PAGECOMPOSETYPEtoOUTPUTPAPERSIZE does.
  const std::vector<Item> booklet = {{321, 2}, {16, 2}, {262, 9}};
  // Staple position 1 needs a definite output paper and a stapling bin; the default 266 = 1 would
  // trip OUTBINtoSTAPLEPOSITION before the rule a row is after.
  const std::vector<Item> stapledA4 = {{320, 1}, {262, 9}, {266, 12}};
  // The binding margin depends on four items at once. Margin 1 with 16 = 2 passes for 7 = 1, fails
  // for 7 = 2 and passes again for 7 = 2 with 295 = 2, since two pages on a sheet turn the layout.
  // With four pages, margin 6 at 7 = 1 passes for 16 = 3 and fails for 16 = 2. Staple position 9
  // works the other way round from 1 to 3: it wants 262 left at 267 and is refused with a definite
  // paper.
  RunRules({
      {"Copies:1", With(booklet, {{295, 2}}), "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", With(booklet, {{295, 1}}), ""},
      {"Copies:1", {{295, 3}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 4}, {339, 1}}, "NUPtoFORM"},
      {"Copies:1", {{321, 2}, {16, 1}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 8}}, ""},
      {"Copies:1", {{321, 1}, {382, 4}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", With(booklet, {{382, 4}}), ""},
      {"Copies:1", {{16, 4}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{267, 1}, {16, 2}, {7, 1}}, ""},
      {"Copies:1", {{267, 1}, {16, 2}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {16, 2}, {7, 2}, {295, 2}}, ""},
      {"Copies:1", {{267, 6}, {16, 3}, {7, 1}, {295, 4}}, ""},
      {"Copies:1", {{267, 6}, {16, 2}, {7, 1}, {295, 4}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{320, 2}, {321, 1}}, "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{321, 1}, {336, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", {{321, 1}, {332, 1}}, "PAGECOMPOSETYPEtoCOVERTYPE"},
      {"Copies:1", With(kTray5, {{444, 1}}), "MANUAL_BINtoOUTPUT_SELECTION"},
      {"Copies:1", {{333, 4}, {444, 1}}, "MANUAL_BINtoOUTPUT_SELECTION"},
      {"Copies:1", With(stapledA4, kTray5), "MANUAL_BINtoSTAPLEPOSITION"},
      {"Copies:1", With(stapledA4, {{332, 1}, {333, 4}}), "COVERBIN_MANUALtoSTAPLEPOSITION"},
      {"Copies:1", With(stapledA4, {{332, 0}, {333, 4}}), ""},
      {"Copies:1", {{320, 3}, {266, 12}, {7, 2}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{320, 9}, {262, 9}, {266, 12}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{320, 9}, {266, 12}}, ""},
      {"Copies:1", {{320, 1}, {262, 9}, {266, 1}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(stapledA4, {{18, 0}}), "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", stapledA4, ""},
  });
}

// Double staples by the size class (8.5X13 has none), the paper source, two-sided printing and the binding margin.
TEST_F(FrelskRules, StaplePositions) {
  // The output paper is left out on purpose, because it is what the rows vary; at the default of
  // 267 this staple position would be refused for that alone.
  const std::vector<Item> leftDouble = {{320, 1}, {266, 12}};
  // Paper 9 takes the left double staple with 7 = 1 and paper 8 with 7 = 2; setting 295 = 2 swaps
  // the answer for paper 9. The row with 8 = 8 and 262 = 9 is refused like plain paper 9, which
  // shows that the output paper decides and not the original. Paper 14 fails in both orientations,
  // yet takes the single staple 320 = 2.
  RunRules({
      {"Copies:1", With(leftDouble, {{262, 9}, {7, 1}}), ""},
      {"Copies:1", With(leftDouble, {{262, 9}, {7, 2}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(leftDouble, {{262, 8}, {7, 1}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(leftDouble, {{262, 8}, {7, 2}}), ""},
      {"Copies:1", With(leftDouble, {{8, 8}, {262, 9}, {7, 2}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(leftDouble, {{262, 9}, {7, 2}, {295, 2}}), ""},
      {"Copies:1", With(leftDouble, {{262, 14}, {7, 1}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(leftDouble, {{262, 14}, {7, 2}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", {{320, 2}, {262, 14}, {266, 12}}, ""},
      {"Copies:1", {{320, 3}, {262, 9}, {266, 12}, {7, 2}, {265, 261}, {805, 2}}, ""},
      {"Copies:1", With(leftDouble, {{262, 9}, {7, 1}, {16, 2}}), ""},
      {"Copies:1", With(leftDouble, {{262, 9}, {7, 1}, {16, 3}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 12}, {267, 4}, {7, 2}}, ""},
      {"Copies:1", {{320, 4}, {262, 9}, {266, 12}, {267, 4}, {7, 2}}, "MARGINSIDEtoSTAPLEPOSITION"},
  });
}

TEST_F(FrelskRules, PrintTypes) {
  // A stored job needs 771 = 1; the rows for the HDD rule show 334 = 3 refused with 771 = 0.
  const std::vector<Item> stored = {{334, 3}, {771, 1}};
  // The first three rows walk along a chain: without texts the box number is missing, with 435
  // given the document name is missing, and with 347 as well the job passes. Setting 335 = 1 lifts
  // the need for 347. A sample print needs a user name, two copies and collation, and the rows
  // take these away one by one.
  RunRules({
      {"Copies:1", stored, "KNOWLEDGE_BOXtoBOX_NO"},
      {"Copies:1", stored, "PRINTTYPEtoCONFIDENTIALDOCUMENTNAME", {{435, "12"}}},
      {"Copies:1", stored, "", {{435, "12"}, {347, "Plan"}}},
      {"Copies:1", With(stored, {{335, 1}}), "", {{435, "12"}}},
      {"Copies:1", With(stored, {{18, 0}}), "PRINTTYPEtoPRIVATECOLLATE", {{435, "12"}, {347, "Plan"}}},
      {"Copies:1", With(stored, {{332, 1}}), "PRINTTYPEtoCOVERTYPE", {{435, "12"}, {347, "Plan"}}},
      {"PrintType:Yes", {}, "PRINTTYPEtoUSERNAME"},
      {"PrintType:Yes", {}, "", {{1033, "Tanaka"}}},
      {"PrintType:Delayed", {}, ""},
      {"PrintType:SamplePrint,Copies:1", {}, "PRINTTYPEtoCOPIES", {{1033, "Tanaka"}}},
      {"PrintType:SamplePrint,Copies:2", {}, "", {{1033, "Tanaka"}}},
      {"PrintType:SamplePrint,Copies:2", {{18, 0}}, "PRINTTYPEtoPRIVATECOLLATE", {{1033, "Tanaka"}}},
  });
}

// The user-name rule tries its rows with a name given too (they allow then); its heirs keep it.
TEST_F(FrelskRules, UserNameRuleTriesItsRowsWithAName) {
  ASSERT_NE(Open(), nullptr);
  // The rule object belongs to the opened model, so this has to stand between Open and Close.
  RunUserNameRowsTried(*h->object);
  Close();
}

// The fax drivers' paper-type rule allows what the printers' refuses.
class FrelskFaxRules : public ModelTest {
 protected:
  // The items and version are the same as for FrelskRules and just the driver name differs, so a
  // different answer comes from the driver's own rules. AddUserForm is not available here, because
  // the base is ModelTest.
  void SetUp() override { Install(catalogue::FrelskFaxDriverName(0), "2.5.0.0", FrelskItems); }
};

// The tray-module converter tests the module (1 or 2) before it looks its targets up, as the family's other
// device converters do, then takes the module once for the trays it lacks.
TEST_F(FrelskRules, TrayModuleConverterTestsTheModuleFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The converter is looked up by name among those of the opened object and called directly, so
  // the noted reads are its own and not those of its neighbours.
  CAttrConverter* c = ConverterNamed(h->object->deviceConverters, "DEVAC_TrayModuleSelect");
  ASSERT_NE(c, nullptr);
  const std::vector<Item> trays = {{265, 1}, {481, 0}, {389, 1}, {332, 0}, {333, 1}};
  for (LONG module : {0, 2}) {
    // A fresh copy for each module value keeps the first pass from leaving its 805 in the list for
    // the second.
    std::vector<Item> items = trays;
    items.push_back({805, module});
    // Module 0 ends after the one read of 805. Module 2 goes on: 265, 481, 389, 332 and 333 are
    // looked up, then 805 is read once more, followed by 265, 389 and 333. The answer is 1 in both
    // cases, so it does not tell whether something was changed.
    ExpectCallReads("DEVAC_TrayModuleSelect " + std::to_string(module),
                    [&](CAttrSet* set) { return c->Convert(0, nullptr, set); }, {},
                    {items, 1, {},
                     module ? std::vector<DWORD>{805, 265, 481, 389, 332, 333, 805, 265, 389, 333}
                            : std::vector<DWORD>{805}});
  }
  Close();
}

TEST_F(FrelskFaxRules, OutputPaperTypeSwitchedOff) {
  // The first row is the one that FrelskRules expects OUTPAPERtoPAPERTYPE to refuse. The second
  // shows that the output bin rule still refuses SRA3 in the side bin here.
  RunRules({
      {"Copies:1", {{804, 1}, {8, 43}, {265, 4}, {388, 0}}, ""},
      {"PaperSize:SRA3,PaperSource:Tray5,OutBin:SideJun", {}, "OUTBINtoOUTPAPER"},
  });
}

// The later class with its cover-tray staple operation noting the two integers after the flag.
class CCoverArgsFrelskPL2 : public CQvDdmFrelskPL2_a {
 public:
  using CQvDdmFrelskPL2_a::CQvDdmFrelskPL2_a;
  // The signature has to match the base operation so that the rule's virtual call lands here. The
  // scratch rule is owned by this call until it is handed on.
  int LO_CSR_COVERBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* allowed, int a,
                                      int b) override {
    passed.push_back({a, b});
    // The qualified name calls the base operation directly; a plain call would come back to this
    // override without end. The move is required, as a unique_ptr cannot be copied.
    return CQvDdmFrelskPL2_a::LO_CSR_COVERBINtoSTAPLEPOSITION(set, std::move(scratch), allowed, a, b);
  }
  // One pair per call, in call order, so the length also tells how often the rule used the
  // operation.
  std::vector<std::pair<int, int>> passed;
};

// The cover-tray staple rule hands its operation 0 and 0 after the flag.
TEST(FrelskPL2CoverRules, TheCoverTrayOperationGetsZeroAndZero) {
  CCoverArgsFrelskPL2 object(0, "Model", "D", kKindPrinter, 1, 1, catalogue::kFrelskPL2MinVersion, 46);
  // The rule is taken from the recording object itself, which is how its call reaches the
  // override.
  CConstraintRule* rule = RuleNamed(object, "CSR_COVERBINtoSTAPLEPOSITION");
  ASSERT_NE(rule, nullptr);
  // Answer 0 means refused and 1 allowed. Staple position 3 with cover source 261 is also refused
  // in the table of OptionsSourcesAndCovers, under the name of this rule.
  const struct {
    std::vector<Item> items;
    int answer;
  } cases[] = {
      {{{332, 1}, {333, 261}, {295, 1}, {320, 3}, {7, 1}}, 0},
      {{{332, 2}, {333, 262}, {295, 1}, {320, 1}, {7, 1}}, 1},
  };
  for (const auto& c : cases) {
    // The object is shared by the cases, so pairs from the previous one would otherwise be counted
    // again.
    object.passed.clear();
    // The start value -1 is neither answer, so a check that did not run cannot pass for a refusal.
    int answer = -1;
    ReadsOf(c.items, [&](CAttrSet* set) { return rule->Check(set); }, &answer);
    EXPECT_EQ(answer, c.answer);
    // Comparing with a list of one pair checks the arguments and also that the operation ran
    // exactly once.
    EXPECT_EQ(object.passed, (std::vector<std::pair<int, int>>{{0, 0}}));
  }
}

}  // namespace

// The later generation's rules, on a printer with finisher 3 and the booklet tray unless a case says otherwise.
class FrelskPL2Rules : public FrelskRules {
 protected:
  // This replaces the base SetUp rather than extending it, since a different driver is installed.
  // The base class is kept for AddUserForm.
  void SetUp() override {
    Install(catalogue::FrelskDriverName(1), "2.5.10.2", [] {
      FrelskItems();
      // These values must come after FrelskItems, which sets 807 and 794 to 0 and 266 to 1. Rows
      // that want a smaller finisher have to put 807 and 794 back themselves.
      Given({{807, 3}, {794, 1}, {266, 23}});
    });
  }
};

TEST_F(FrelskPL2Rules, OutputBinsAndPaperTypes) {
  // Papers 3 and 4 have the same short edge and differ by 0.2 mm in the long one, 297.0 against
  // 297.2 mm. Paper 5 is small in both directions.
  AddUserForm(3, 1820, 2970);
  AddUserForm(4, 1820, 2972);
  AddUserForm(5, 1000, 1400);
  // The same bin can be right or wrong depending on the finisher: bin 21 passes with finisher 3
  // and is refused with 807 = 1 and 794 = 0. Bins also differ in the types they take. From source
  // 4, type 1 goes to bin 12 but not to bin 21.
  RunRules({
      {"Copies:1", {{266, 21}}, ""},
      {"Copies:1", {{807, 1}, {794, 0}, {266, 23}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{807, 1}, {794, 0}, {266, 21}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{262, 261}, {265, 4}, {266, 12}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{262, 261}, {265, 4}, {266, 23}}, ""},
      {"Copies:1", {{262, 264}, {266, 12}}, ""},
      {"Copies:1", {{262, 265}, {266, 12}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{262, 266}, {265, 4}, {266, 23}}, ""},
      {"Copies:1", {{262, 266}, {265, 4}, {266, 12}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{807, 1}, {794, 0}, {262, 264}, {266, 12}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 45}, {266, 1}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{807, 1}, {794, 0}, {4102, 31}, {266, 12}}, ""},
      {"Copies:1", {{807, 1}, {794, 0}, {4102, 12}, {266, 12}}, "OUTBINtoPAPERTYPEAPS"},
      {"Copies:1", {{4102, 12}, {266, 23}}, ""},
      {"Copies:1", {{265, 4}, {388, 3}, {266, 12}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 1}, {266, 12}}, ""},
      {"Copies:1", {{265, 4}, {388, 1}, {266, 21}}, "OUTBINtoPAPERTYPE"},
  });
}

TEST_F(FrelskPL2Rules, Folding) {
  // Bin 21 replaces the fixture's 23, which FOLDINGtoOUTBIN would refuse, and 262 = 9 replaces the
  // default 267, which OUTPAPERtoFOLDING would refuse.
  const std::vector<Item> folio = {{4097, 4}, {266, 21}, {262, 9}};
  // The rows after the first change one setting of a job that passes. Two of them are caught by
  // the bin and not by a folding rule: type 388 = 12 and type 4102 = 36 are named by the OUTBIN
  // rules, while 4102 = 40 is named by FOLDINGtoPAPERTYPEAPS.
  RunRules({
      {"Copies:1", folio, ""},
      {"Copies:1", With(folio, {{262, 267}}), "OUTPAPERtoFOLDING"},
      {"Copies:1", With(folio, {{265, 261}, {805, 2}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(folio, {{266, 23}}), "FOLDINGtoOUTBIN"},
      {"Copies:1", With(folio, {{341, 1}}), "FOLDINGtoPUNCHPOSITION"},
      {"Copies:1", With(folio, {{265, 4}, {388, 11}}), ""},
      {"Copies:1", With(folio, {{265, 4}, {388, 12}}), "OUTBINtoPAPERTYPE"},
      {"Copies:1", With(folio, {{4102, 40}}), "FOLDINGtoPAPERTYPEAPS"},
      {"Copies:1", With(folio, {{4102, 36}}), "OUTBINtoPAPERTYPEAPS"},
      {"Copies:1", With(folio, {{321, 1}}), "PAGECOMPOSETYPEtoFOLDING"},
      {"Copies:1", With(folio, {{481, 1}}), "FOLDINGtoOHPINSERTSHEET"},
      {"Copies:1", With(folio, {{794, 0}}), "OPTION_BOOKLET_TRAYtoFOLDING"},
  });
}

TEST_F(FrelskPL2Rules, StaplingAndSaddleStitching) {
  // Unlike the list of the same name in StaplePositions, this one carries the output paper, so
  // rows that try paper 13 replace the 9. Bin 12 is needed because the fixture's bin 23 is refused
  // for staples.
  const std::vector<Item> leftDouble = {{320, 1}, {262, 9}, {266, 12}};
  // Items 321, 496 and 16 work together here, and the bin has to be 21: with 12 the job trips
  // USE_SADDLESTAPLERtoOUTBIN.
  const std::vector<Item> saddle = {{321, 2}, {496, 1}, {16, 2}, {262, 9}, {266, 21}};
  // The booklet limit includes its end: 323 = 20 exceeds 1062 = 15 and is refused, 15 against 15
  // passes, and with 496 = 0 the 20 passes too. Finisher 3 takes the left double staple on paper 9
  // with 7 = 2, where 807 = 1 refuses it; adding 16 = 2 makes finisher 3 refuse it as well, until
  // 295 = 2 turns the layout back.
  RunRules({
      {"Copies:1", With(leftDouble, {{16, 2}}), ""},
      {"Copies:1", With(leftDouble, {{16, 2}, {7, 2}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(leftDouble, {{16, 2}, {7, 2}, {295, 2}}), ""},
      {"Copies:1", With(leftDouble, {{7, 2}}), ""},
      {"Copies:1", With(leftDouble, {{262, 13}, {7, 2}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(leftDouble, {{262, 13}, {7, 1}}), ""},
      {"Copies:1", With(leftDouble, {{807, 1}, {794, 0}, {7, 2}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", {{320, 3}, {262, 9}, {266, 12}, {265, 261}, {805, 2}}, "INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 3}, {262, 9}, {266, 12}, {265, 261}, {805, 2}, {7, 2}}, ""},
      {"Copies:1", {{320, 9}, {262, 9}, {266, 12}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{320, 2}, {266, 12}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 23}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 11}, {262, 9}, {266, 12}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 11}, {262, 9}, {266, 21}}, ""},
      {"Copies:1", {{320, 11}, {262, 9}, {266, 21}, {321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 11}, {496, 1}, {807, 1}, {262, 9}, {266, 12}}, "OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", {{320, 11}, {262, 9}, {266, 21}, {265, 261}, {805, 2}}, "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", {{320, 11}, {262, 9}, {266, 21}, {332, 1}, {333, 262}, {805, 2}},
       "STAPLE_SADDLE_STITCHINGtoCOVERBIN"},
      {"Copies:1", With(saddle, {{323, 20}, {1062, 15}}), "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", With(saddle, {{323, 15}, {1062, 15}}), ""},
      {"Copies:1", {{321, 2}, {496, 0}, {16, 2}, {262, 9}, {323, 20}, {1062, 15}}, ""},
      {"Copies:1", With(saddle, {{323, 2}, {1062, 15}, {266, 12}}), "USE_SADDLESTAPLERtoOUTBIN"},
      {"Copies:1", With(leftDouble, {{18, 0}}), "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", {{320, 4}, {262, 9}, {266, 12}, {267, 4}, {7, 2}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 8}, {262, 9}, {266, 12}, {267, 4}, {7, 2}}, ""},
      {"Copies:1", {{320, 9}, {266, 12}, {267, 4}, {7, 2}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 12}, {332, 1}, {333, 4}, {807, 1}, {794, 0}},
       "COVERBIN_MANUALtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 12}, {332, 1}, {333, 4}}, ""},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 12}, {265, 4}, {807, 1}, {794, 0}}, "MANUAL_BINtoSTAPLEPOSITION"},
  });
}

TEST_F(FrelskPL2Rules, PunchingAndMixedSizes) {
  const std::vector<Item> punchLeft = {{341, 1}, {262, 9}};
  // Item 262 stays at its default of 267, because staple position 9 is refused with a definite
  // output paper, as the row that adds 262 = 9 shows.
  const std::vector<Item> mixed = {{320, 9}, {266, 12}, {498, 1}};
  // Punching follows the orientation as stapling does: punch position 1 on paper 9 fails with 7 =
  // 2, while paper 8 passes with it. Staple and punch have to fit each other, so staple 2 goes
  // with punch 1 and staple 4 does not. Item 1058 decides which mixed sizes can be punched: paper
  // 12 is refused with 1058 = 1 and passes with 0 when 804 is 1.
  RunRules({
      {"Copies:1", punchLeft, ""},
      {"Copies:1", With(punchLeft, {{7, 2}}), "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(punchLeft, {{262, 8}, {7, 2}}), ""},
      {"Copies:1", With(punchLeft, {{262, 13}, {1058, 1}}), "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(punchLeft, {{295, 3}}), "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{341, 2}, {262, 8}, {16, 3}, {295, 4}}, ""},
      {"Copies:1", {{341, 2}, {262, 8}, {16, 3}, {295, 4}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", {{341, 2}, {8, 9}, {295, 2}}, "PUNCHPOSITIONtoOUTPAPER"},
      {"Copies:1", {{341, 1}, {262, 9}, {265, 261}, {805, 2}}, ""},
      {"Copies:1", With(punchLeft, {{321, 1}}), "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      {"Copies:1", With(punchLeft, {{320, 4}, {266, 12}}), "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", With(punchLeft, {{320, 2}, {266, 12}}), ""},
      {"Copies:1", With(punchLeft, {{267, 2}}), "MARGINSIDEtoPUNCHPOSITION"},
      {"Copies:1", With(punchLeft, {{267, 1}}), ""},
      {"Copies:1", With(punchLeft, {{481, 1}}), "PUNCHPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", With(punchLeft, {{807, 1}, {794, 0}, {266, 1}}), "FINISHERtoPUNCH"},
      {"Copies:1", With(mixed, {{8, 14}}), "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", With(mixed, {{8, 8}, {16, 2}}), ""},
      {"Copies:1", With(mixed, {{320, 10}, {8, 8}, {16, 2}}), "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", With(mixed, {{498, 0}}), "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Copies:1", With(mixed, {{295, 2}}), "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
      {"Copies:1", With(mixed, {{265, 1}}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", With(mixed, {{341, 5}}), ""},
      {"Copies:1", With(mixed, {{341, 1}, {262, 9}}), "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{341, 5}, {498, 1}, {262, 9}}, "PUNCH_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{341, 5}, {498, 1}, {8, 12}, {1058, 1}}, "PUNCH_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{341, 5}, {498, 1}, {8, 12}, {1058, 0}, {804, 1}}, ""},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 12}, {481, 1}}, "STAPLEPOSITIONtoOHPINSERTSHEET"},
  });
}

TEST_F(FrelskPL2Rules, OptionsSourcesAndCovers) {
  // Rows with 807 = 0 also set 794 = 0, because the fixture starts with the booklet tray fitted.
  // The cover source in 333 counts once a cover is chosen: with 332 = 0 the type 388 = 12 does no
  // harm to punching, with 332 = 1 COVERBINtoPUNCHPOSITION refuses it. A saddle-stitched booklet
  // with a cover from source 4 likewise fails for type 12 and passes for type 0.
  RunRules({
      {"Copies:1", {{807, 0}, {794, 0}, {320, 2}, {262, 9}, {266, 12}}, "FINISHERtoSTAPLE"},
      {"Copies:1", {{807, 0}, {794, 0}, {266, 1}, {444, 1}}, "FINISHERorSIDETRAYtoEXTDISCHARGE"},
      {"Copies:1", {{807, 0}, {794, 0}, {266, 1}, {331, 1}, {770, 0}}, "OPTIONtoOFFSETCATCH"},
      {"Copies:1", {{807, 0}, {794, 0}, {266, 1}, {331, 1}, {770, 1}}, ""},
      {"Copies:1", {{807, 1}, {794, 0}, {266, 1}, {265, 4}, {444, 1}}, "MANUAL_BINtoOUTPUT_SELECTION"},
      {"Copies:1", {{265, 4}, {444, 1}}, ""},
      {"Copies:1", {{807, 1}, {794, 0}, {266, 1}, {333, 4}, {444, 1}}, "MANUAL_BINtoOUTPUT_SELECTION"},
      {"Copies:1", {{8, 6}, {265, 3}}, ""},
      {"Copies:1", {{8, 6}, {265, 261}, {805, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 259}, {804, 2}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 259}, {804, 2}, {265, 1}}, ""},
      {"Copies:1", {{8, 11}, {804, 4}, {265, 1}}, ""},
      {"Copies:1", {{320, 3}, {262, 9}, {266, 12}, {332, 1}, {333, 261}, {805, 2}}, "COVERBINtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 1}, {262, 9}, {266, 12}, {332, 1}, {333, 261}, {805, 2}}, ""},
      {"Copies:1", {{320, 1}, {262, 9}, {266, 12}, {332, 1}, {333, 261}, {805, 2}, {7, 2}}, "COVERBINtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 7}, {262, 9}, {266, 12}, {332, 1}, {333, 261}, {805, 2}, {295, 2}}, ""},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 12}, {332, 2}, {333, 4}, {388, 12}}, "COVERTYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{332, 0}, {333, 4}, {388, 12}, {341, 1}, {262, 9}}, ""},
      {"Copies:1", {{332, 1}, {333, 4}, {388, 12}, {341, 1}, {262, 9}}, "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", {{332, 1}, {333, 4}, {388, 12}, {321, 2}, {496, 1}, {16, 2}, {262, 9}, {266, 21}},
       "COVERBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", {{332, 1}, {333, 4}, {388, 0}, {321, 2}, {496, 1}, {16, 2}, {262, 9}, {266, 21}}, ""},
  });
}

// The device converters look all their targets up before they test a value, test each value with one read, and
// write once per step that holds: the reads in order (a write reads each target twice) and the values after.
TEST_F(FrelskPL2Rules, DeviceConvertersLookTheirTargetsUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  struct Case {
    const char* converter;
    std::vector<Item> items;
    std::vector<DWORD> reads;
    std::vector<Item> after;
  };
  // The order inside these lists is part of the test, since the noted reads are compared in
  // sequence.
  const std::vector<DWORD> tray = {266, 320, 326, 496, 4097}, bins = {266, 320, 326, 341, 344, 444};
  const auto cat = [](std::initializer_list<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // With 445 and 1058 both 0 the reads are 445, 1058, 445 and nothing is written; with 1058 = 1
  // two more reads of 445 replace the last and it becomes 2. An absent 1058 also gives 2, and an
  // absent 445 ends the work before a read is noted. For the finisher, 266 = 12 and 444 = 1 each
  // cause a write before the final clearing, while 266 = 15 and 444 = 0 leave just that one. If
  // 320 is missing, the lookup stops after 266 and nothing changes.
  const std::vector<Case> cases = {
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 0}, {1058, 1}}, {445, 1058, 445, 445}, {{445, 2}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {1058, 0}}, {445, 1058, 445, 445, 445}, {{445, 0}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 0}, {1058, 0}}, {445, 1058, 445}, {{445, 0}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 0}}, {445, 445, 445}, {{445, 2}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{1058, 1}}, {}, {}},
      {"DEVAC_BookletTray", {{794, 0}, {266, 1}, {320, 11}, {326, 5}, {496, 1}, {4097, 4}},
       cat({{794}, tray, {320}, tray, tray, {496, 4097}, tray, tray}),
       {{266, 23}, {320, 0}, {326, 0}, {496, 0}, {4097, 0}}},
      {"DEVAC_BookletTray", {{794, 1}, {266, 1}, {320, 11}, {326, 5}, {496, 1}, {4097, 4}}, {794}, {{320, 11}}},
      {"DEVAC_Finisher", {{807, 0}, {266, 12}, {320, 2}, {326, 5}, {341, 1}, {344, 3}, {444, 1}},
       cat({{807}, bins, {266}, bins, bins, {444}, bins, bins, bins, bins}),
       {{266, 1}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {444, 0}}},
      {"DEVAC_Finisher", {{807, 0}, {266, 15}, {320, 2}, {326, 5}, {341, 1}, {344, 3}, {444, 0}},
       cat({{807}, bins, {266, 444}, bins, bins}), {{266, 15}, {320, 0}, {444, 0}}},
      {"DEVAC_Finisher", {{807, 0}, {266, 12}, {341, 1}}, {807, 266}, {{266, 12}, {341, 1}}},
      {"DEVAC_Finisher", {{807, 1}, {320, 2}, {341, 1}, {344, 3}}, {807, 341, 344, 341, 344, 341, 344},
       {{320, 2}, {341, 0}, {344, 0}}},
      {"DEVAC_Finisher", {{807, 3}, {341, 1}, {344, 3}}, {807}, {{341, 1}}},
  };
  for (const Case& c : cases) {
    CAttrConverter* conv = ConverterNamed(h->object->deviceConverters, c.converter);
    ASSERT_NE(conv, nullptr) << c.converter;
    std::vector<LONG> after;
    int answer = -1;
    // The resulting values are collected inside the callback, where the converted set is at hand,
    // and the converter's own answer is passed out through the last argument.
    const std::vector<DWORD> reads = ReadsOf(c.items, [&](CAttrSet* set) {
      const int r = conv->Convert(0, nullptr, set);
      for (const Item& want : c.after) {
        // The value itself, not noted as a read.
        CAttrValue* v = FindAttr(set, want.id);
        // The cast has no check, so the after lists may name integer items alone. An item that is
        // not in the set gives -1.
        after.push_back(v ? static_cast<CAttrIntValue*>(v)->GetValue() : -1);
      }
      return r;
    }, &answer);
    // The label uses the first item, so a case needs at least one; the option or status item is
    // put first where there is one.
    const std::string from = std::string(c.converter) + " from " + std::to_string(c.items.front().id) + "=" +
                             std::to_string(c.items.front().value);
    EXPECT_EQ(reads, c.reads) << from;
    // A converter answers 1 even when it changed nothing, so the values below have to be compared
    // separately.
    EXPECT_EQ(answer, 1) << from;
    for (size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(after[i], c.after[i].value) << from << " item " << c.after[i].id;
  }
}

// The finisher update reads the finisher kind (807) once, whatever it holds: none clears the finishing, kind 1
// the punching, any other kind or none there changes nothing.
TEST_F(FrelskPL2Rules, FinisherUpdateReadsTheFinisherKindOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> bins = {266, 320, 326, 341, 344, 444}, punch = {341, 344};
  // With 266 = 1 and 444 = 0 neither of the two bin steps applies, which leaves a single write for
  // the case without a finisher.
  const std::vector<Item> set = {{266, 1}, {320, 2}, {326, 5}, {341, 1}, {344, 3}, {444, 0}};
  // Puts the finisher kind in front of the common items; the last case uses the common list as it
  // is to stand for a printer without item 807.
  auto with = [&](LONG finisher) {
    std::vector<Item> items = {{807, finisher}};
    items.insert(items.end(), set.begin(), set.end());
    return items;
  };
  // For kind 0 the reads are 807, the six targets, the tests of 266 and 444, then one write to the
  // six. Kind 1 touches 341 and 344 alone, so the staple in 320 stays at 2. Kinds 3 and 4 end
  // after the read of 807.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_Finisher", with(0), Joined({{807}, bins, {266, 444}, WriteReads(bins)}),
       {{320, 0}, {326, 0}, {341, 0}, {344, 0}, {266, 1}}},
      {"DEVAC_Finisher", with(1), Joined({{807}, punch, WriteReads(punch)}), {{320, 2}, {341, 0}, {344, 0}}},
      {"DEVAC_Finisher", with(3), {807}, {{320, 2}, {341, 1}, {344, 3}}},
      {"DEVAC_Finisher", with(4), {807}, {{341, 1}}},
      {"DEVAC_Finisher", set, {}, {{320, 2}, {341, 1}}},
  });
  Close();
}
