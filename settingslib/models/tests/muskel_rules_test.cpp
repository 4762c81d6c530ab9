// CQvDdmMuskel_31 constraint rules: copies, paper sizes with their trays and user papers, duplex, staples and
// punches by the paper's capabilities, output selection, saddle stitching, folding and paper types.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/muskel_drivers.h"
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/models/tests/muskel_items.h"
#include "settingslib/models/tests/rule_answers.h"

// Checks the driver's constraint rules by feeding them print settings and comparing the rule that
// refuses, the answer, or the items read. MuskelRules installs the model and adds numbered user
// papers whose sizes sit on both sides of the rules' limits, and its tests name those papers as
// User1 to User11. Tables of whole settings go through RunRules, which expects the name of the
// refusing rule or an empty name when the combination passes. Tests of a single rule open the
// object first and then call that rule, or one of the model's LO_ operations, with a hand-made
// item set. MuskelTrayCalls installs a counting subclass instead, to see how often one operation
// is called.
extern "C" uintptr_t qvPAPI_SetApplication(uintptr_t);

namespace {

using namespace modeltest;

// Takes the base list by value, so a shared constant list stays as it was for the next case. Extra
// items go after the base ones and nothing is replaced: adding {266, 12} to a list that holds
// {266, 21} leaves both, and the expectations of such cases rest on the later one being the one
// that counts.
std::vector<Item> With(std::vector<Item> items, std::initializer_list<Item> more) {
  items.insert(items.end(), more);
  return items;
}

// Googletest builds a new fixture for each test, so the model and its user papers are set up again
// before every test body. Numbers 9 and 12 upwards get no form on purpose: cases with User9 check
// what happens to a user paper that the spooler does not know.
class MuskelRules : public ModelTest {
 protected:
  // Install runs before the forms are added, because AddUserForm asserts that a printer named
  // "Model" can be opened. The sizes come in close pairs around a limit, such as 12000 and 12010
  // or 4831 and 4830, so changing one moves it across the limit that a test below relies on.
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
    AddUserForm(10, 1399, 1000);  // too short for the finisher's main tray
    AddUserForm(11, 1400, 1000);  // the shortest for the finisher's main tray
  }
  // User paper n of `longEdge` by `shortEdge` (0.1 mm) as the spooler's form.
  void AddUserForm(int n, LONG longEdge, LONG shortEdge) {
    HANDLE p = nullptr;
    // The spooler needs administrative access to the printer to add a form, so the handle is
    // opened with full access.
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
    // The form is tied to its user paper by this name alone, the Japanese prefix followed by the
    // number without a space. The string is a named, non-const variable because the form structure
    // holds a writable pointer into it until AddFormW returns.
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // Forms are measured in thousandths of a millimetre, so the 0.1 mm values are multiplied by
    // 100: 2100 becomes 210000, which is 210.0 mm. The long edge goes in as the width, and the
    // printable area is the whole sheet, so the form itself adds no margins.
    FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(p);
  }
};

// The tray is judged by the paper that comes out: B6 printed on A4 passes from Tray1, although
// Hagaki from the same tray is refused. User1 and User2 differ by 0.8 mm on the short edge, and
// that is enough to lose the automatic selection and keep only the bypass tray. User3 at 1200.0 mm
// still fits the bypass tray, User4 at 1201.0 mm does not.
TEST_F(MuskelRules, CopiesAndTrays) {
  // A case gives the settings by name, further items as id and value pairs, the rule expected to
  // refuse, and optionally items holding text. The expected name is that of one rule, even where
  // others would refuse the same settings too, so reordering rules can change these names. The
  // text item 1033 is there because a sample print without a user name would be refused.
  RunRules({
      {"PrintType:SamplePrint", {}, "PRINTTYPEtoCOPIES"},
      {"PrintType:SamplePrint,Copies:2", {{771, 1}}, "", {{1033, "user"}}},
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

// The output size takes the place of the paper size here as well: A5 with {444, 1} is refused, but
// A5 printed on A4 passes. User2 may be printed on both sides and User3 may not, although the
// bypass tray takes both.
TEST_F(MuskelRules, DuplexAndOutput) {
  // Cases that should pass carry items for other rules than the one in question. The A3 booklet
  // with the saddle stapler, for example, also sets {16, 2}, {262, 8} and {266, 21}, since the
  // duplex, output-size and output-bin rules would otherwise refuse it. The A3 case with {321, 3}
  // shows that a composition value outside the rule's rows is refused even for a size that can be
  // stitched.
  RunRules({
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", {{804, 1}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User2,PaperSource:MSI", {{16, 3}}, ""},
      {"PaperSize:User3,PaperSource:MSI", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A5", {{807, 3}, {444, 1}}, "OUTPAPERtoOUTPUTSELECT"},
      {"PaperSize:A5,OutPaper:A4", {{807, 3}, {444, 1}}, ""},
      {"PaperSize:SRA3,PaperSource:MSI,PaperType:Thick", {{444, 2}}, "OUTPAPERtoOUTPUTSELECT"},
      {"PaperSize:User2,PaperSource:MSI", {{444, 2}}, ""},
      {"PaperSize:User2,PaperSource:MSI", {{444, 1}}, "OUTPAPERtoOUTPUTSELECT"},
      {"PaperSize:User7,PaperSource:Tray1", {{444, 1}, {807, 3}}, ""},
      {"PaperSize:A5", {{794, 1}, {321, 2}, {496, 1}}, "OUTPAPERtoSADDLESTICH"},
      {"PaperSize:A5", {{794, 1}, {321, 1}, {496, 1}}, ""},
      {"PaperSize:A3", {{794, 1}, {321, 2}, {496, 1}, {266, 21}, {16, 2}, {262, 8}}, ""},
      {"PaperSize:A3", {{321, 3}, {496, 1}}, "OUTPAPERtoSADDLESTICH"},
      {"Folding:FoldingFolio", {{794, 1}}, "OUTPAPERtoFOLDING"},
      {"OutPaper:A4,Folding:FoldingFolio", {{794, 1}, {266, 21}}, ""},
      {"OutPaper:A5,Folding:FoldingFolio", {{794, 1}}, "OUTPAPERtoFOLDING"},
  });
}

// Staples and punches by what the effective paper size allows, on each edge of the sheet as the orientation
// and the pages per sheet turn it.
TEST_F(MuskelRules, StaplesAndPunches) {
  // User7 is 297.0 by 210.0 mm and takes double staples on either edge, so its LeftDouble case is
  // portrait and its UpperDouble case landscape. User8 at 300.0 by 200.0 mm takes none, not even a
  // corner staple or a mixed-size position. The passing staple cases name an output size and a
  // bin, since a staple without an output size or with an unsuitable bin is refused by rules of
  // its own.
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
      {"PaperSize:B4,Staple:MixSize", {{266, 12}, {804, 1}, {498, 1}}, ""},
      {"OutPaper:User7,PaperSource:Tray1,Staple:LeftDouble", {{266, 12}}, ""},
      {"OutPaper:User7,PaperSource:Tray1,Staple:UpperDouble", {{7, 2}, {266, 12}}, ""},
      {"PaperSize:User7,PaperSource:Tray1,Staple:SaddleStich", {{794, 1}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:User8,PaperSource:Tray1,Staple:UpperLeft", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:User8,PaperSource:Tray1,Staple:MixSize2", {{266, 12}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Punch:Left,OutPaper:A4", {{266, 12}}, ""},
      {"PaperSize:B5,Punch:Left", {{1058, 1}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:B5,Punch:MixSize", {{1058, 1}}, "PUNCH_MIXSIZEtoPAPERSIZE"},
      {"PaperSize:B5,Punch:MixSize", {{498, 1}, {266, 12}}, ""},
      {"PaperSize:A5,Punch:MixSize", {}, "PUNCH_MIXSIZEtoPAPERSIZE"},
      {"PaperSize:B5,Punch:Upper", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:B5,OutPaper:B5,Punch:Upper", {{7, 2}, {266, 12}}, ""},
      {"PaperSize:A3,Punch:Left", {{1058, 1}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:A3,OutPaper:A3,Punch:Left", {{1058, 1}, {7, 2}, {266, 12}}, ""},
      {"PaperSize:User1,PaperSource:Tray1,Punch:Left", {}, "PAPERSIZEtoPUNCHPOSITION"},
  });
}

// User5 and User6 differ by 0.1 mm around the long-paper limit: at 483.1 mm the type Thin is
// refused, at 483.0 mm it passes. Long paper is not refused as such, since User5 with ThickReverce
// passes.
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
  // The rules are taken from the opened object, so Open is asserted before that object is used
  // below.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Here one rule is asked alone, by its name with the CSR_ prefix, and answers 1 to allow and 0
  // to refuse; no other rule can hide its answer. Absent and zero are not the same:
  // CSR_OHPINSERTSHEETBINtoPAPERSIZE refuses tray 7 for paper 45 when item 481 is missing and
  // allows it when 481 is 0. An empty set is allowed by CSR_PAPERSIZEtoPAPETYPE, while a staple
  // position without any paper size is refused by CSR_PAPERSIZEtoSTAPLEPOSITION.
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

// The paper-type rule reads the paper size, then the output paper size, then the tray and the paper type that
// counts for it, on every check.
TEST_F(MuskelRules, PaperTypeRuleReadsBothSizesThenTheTrayAndItsType) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The last list of a case holds the item ids in the order the rule must read them. The tray
  // decides which paper type is read: tray 7 leads to 4102 and tray 4 to 388. In the first two
  // cases 4102 holds 1 and 388 holds 12, so reading the wrong one shows in the list, and both
  // types are supplied so that neither is left out merely for being absent.
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE",
               {
                   {{{8, 43}, {262, 267}, {265, 7}, {4102, 1}, {388, 12}}, 1, {8, 262, 265, 4102}},
                   {{{8, 43}, {262, 9}, {265, 4}, {4102, 1}, {388, 12}}, 1, {8, 262, 265, 388}},
                   {{{8, 9}, {262, 264}, {265, 4}, {4102, 3}, {388, 3}}, 0, {8, 262, 265, 388}},
               });
  Close();
}

// The booklet-number rule reads the device's largest number, the booklet number and the saddle stapler, in that
// order, before it decides.
TEST_F(MuskelRules, BookletNumberRuleReadsItsThreeItemsFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The rule is looked up once and the pointer reused for the cases below; it is asserted because
  // the lambda calls through it.
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_BOOKLETNUMtoMAXBOKLET");
  ASSERT_NE(rule, nullptr);
  // The limit is inclusive: with a largest number of 15, booklet number 16 is refused and 15 is
  // allowed. With the saddle stapler off (496 is 0) number 16 is allowed too, because the limit
  // then does not apply.
  const struct {
    std::vector<Item> items;
    int answer;
  } cases[] = {
      {{{1062, 15}, {323, 16}, {496, 1}}, 0},
      {{{1062, 15}, {323, 15}, {496, 1}}, 1},
      {{{1062, 15}, {323, 16}, {496, 0}}, 1},
  };
  // The same three reads are expected for all cases, also where the stapler is off or the number
  // is within the limit. Returning early on either would keep the answers right and still fail
  // here.
  for (const auto& c : cases)
    ExpectCallReads("CSR_BOOKLETNUMtoMAXBOKLET", [&](CAttrSet* set) { return rule->Check(set); }, {},
                    {c.items, c.answer, {}, std::vector<DWORD>{1062, 323, 496}});
  Close();
}

// Page composition, forms, the print position, the booklet tray and number, and the binding margin.
TEST_F(MuskelRules, PageCompositionAndBinding) {
  // A booklet that passes by itself, so a refusal in the cases built on it comes from the added
  // item. Its members depend on each other: without {16, 2} the duplex rule refuses it, and
  // without {262, 9} the output-size rule does.
  const std::vector<Item> booklet = {{321, 2}, {16, 2}, {262, 9}};
  // Works on a copy of its first argument, so booklet can be extended again and again without the
  // additions piling up.
  auto with = [](std::vector<Item> items, std::initializer_list<Item> more) {
    items.insert(items.end(), more);
    return items;
  };
  // For the binding margin, landscape and two pages per sheet each turn the sheet once, and
  // together they cancel out. Margin 1 with {16, 2} passes in portrait at one page, is refused
  // with either turn alone, and passes with both. Margin 6 needs the other duplex value: it passes
  // with {16, 3} and is refused with {16, 2}. The paper type counts for duplex from the bypass
  // tray, or through PaperTypeForAPS with the automatic selection; Thin in Tray1 passes.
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
  // The table above needs no opened object, but the single rules below do, so the object is opened
  // at this point.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Missing and zero differ for the booklet number too: with the stapler on and no largest number
  // in the set, a missing number is allowed and number 0 is refused. Margin value 0 does not
  // switch off the margin rule's check of the duplex value, as {16, 4} is refused with it.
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
  // The margin has to lie on the staples' side: in landscape, margin 5 is refused with UpperLeft
  // and accepted with UpperRight. A saddle stitch with the same margin passes. Some of the passing
  // cases set {262, 9} directly as an item instead of naming OutPaper in the settings.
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
      {"Punch:Left,OutPaper:A4", {{16, 2}, {266, 12}}, ""},
      {"PaperSize:A3,Punch:Left", {{16, 2}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"PaperSize:A3,OutPaper:A3,Punch:Left", {{16, 3}, {7, 2}, {266, 12}}, ""},
      {"PaperSize:A3,Punch:Left", {{267, 3}, {7, 2}}, "MARGINSIDEtoPUNCHPOSITION"},
      {"PaperSize:A3,OutPaper:A3,Punch:Left", {{267, 4}, {7, 2}, {266, 12}}, ""},
      {"Copies:1", {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{4106, 1}}, ""},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // CSR_MARGINSIDEtoNUP_ORIENTATION shows the turning by itself. Margin 1 at two pages is refused
  // in portrait and allowed in landscape, while at four pages it is allowed in portrait and margin
  // 3 is refused. Values outside the listed page counts matter just when there is something to
  // place: {295, 3} is allowed with margin 0 or staple position 0, and refused with staple
  // position 1.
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
  // Switches the front cover on (404) and takes it from the bypass tray (407 is 4). This makes the
  // bypass paper type count although the pages themselves may come from another tray.
  const std::vector<Item> bypassCover = {{404, 1}, {407, 4}};
  // Thin is refused for a stapled job whose cover comes from the bypass tray, and passes when both
  // pages and cover come from other trays. Thick passes with a corner staple and is refused with a
  // saddle stitch, so the staple position is part of the decision. A staple also needs collating,
  // which is why {18, 0} is refused.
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
  // The two staple-and-size rules differ when no size is in the set: with position 2, one page and
  // portrait, this one allows what CSR_PAPERSIZEtoSTAPLEPOSITION refuses. With A3 (8) as the
  // paper, position 1 is refused in portrait and allowed in landscape. The cover rule looks at a
  // sheet's tray just when that sheet is switched on: insert sheets from tray 4 are refused with
  // 406 at 2 and allowed with 406 at 0.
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
  // Saddle stitching asked for by the staple position, with the output size and bin it needs to
  // pass alone.
  const std::vector<Item> saddle = {{320, 11}, {794, 1}, {262, 9}, {266, 21}};
  // Saddle stitching asked for by a booklet with the saddle stapler switched on, without a staple
  // position. The tray and cover rules have to catch both ways, so their cases below use both
  // lists.
  const std::vector<Item> saddleBooklet = {{321, 2}, {496, 1}, {794, 1}, {16, 2}, {262, 9}, {266, 21}};
  // Appended items come after those of the base list, and cases below depend on it: adding {496,
  // 0} to saddleBooklet is meant to switch the stapler off, although {496, 1} is still in the
  // list.
  auto with = [](std::vector<Item> items, std::initializer_list<Item> more) {
    items.insert(items.end(), more);
    return items;
  };
  // The large trays cannot feed a saddle-stitched job, be it the pages, a cover or the insert
  // sheets; with the stapler switched off Tray3Large passes again. Bins follow the staple:
  // position 2 goes with bin 12 and is refused with 21, the saddle stitch the other way round.
  // {266, 15} alone passes, since there is no staple for it to disagree with.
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
      {"Copies:1", {{320, 2}, {262, 9}, {266, 12}, {444, 1}, {807, 3}}, ""},
      {"Copies:1", {{320, 2}, {262, 9}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 21}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", with(saddle, {{266, 12}}), "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{266, 15}}, ""},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The output-bin rules treat an unlisted value differently from the position rules: bin 99 is
  // allowed with a staple or a stitched booklet, while an unlisted staple position such as 12 is
  // refused by the mixed-size rule. Mixed position 10 is refused when the output size is fixed to
  // A4, even with A4 as the paper.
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

// The mixed-size staple and punch positions, and punch positions against the output size and the staples.
TEST_F(MuskelRules, MixedSizeAndPunchPositions) {
  // The mixed-size staple position with mixed-size printing (498) on, which that position
  // requires; the first case below drops 498 and is refused. It passes by itself, so added items
  // account for the refusals.
  const std::vector<Item> mixed = {{320, 9}, {266, 12}, {498, 1}};
  // The second mixed-size position. It differs from mixed in the staple item alone, so that the
  // duplex cases can show where the two are treated differently.
  const std::vector<Item> mixed2 = {{320, 10}, {266, 12}, {498, 1}};
  // For "MixSize2" the duplex value depends on the paper: A3 refuses {16, 2} and takes {16, 3}, A4
  // refuses {16, 3}. Staple and punch must both be mixed-size positions once either is, so
  // Punch:Left is refused with a mixed staple and Punch:MixSize passes. For ordinary positions the
  // sides have to match, as with LeftDouble and Punch:Left. Tray1 is refused for mixed sizes,
  // while the bypass tray passes.
  RunRules({
      {"Copies:1", {{320, 9}, {266, 12}}, "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Copies:1", mixed, ""},
      {"Copies:1", With(mixed, {{295, 2}}), "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
      // With "SameAsPaperSize": "MixSize2" refuses A3 on the long edge, plain "MixSize" is not listed.
      {"PaperSize:A3", With(mixed2, {{16, 2}}), "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"PaperSize:A3", With(mixed2, {{16, 3}}), ""},
      {"PaperSize:A3", With(mixed, {{16, 2}}), ""},
      {"PaperSize:A4", With(mixed2, {{16, 3}}), "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"PaperSource:Tray1", mixed, "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"PaperSource:Tray3Large", With(mixed, {{805, 3}}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"PaperSource:MSI", mixed, ""},
      {"Punch:Left", mixed, "STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH"},
      {"Punch:MixSize", mixed, ""},
      {"Punch:Left", {}, "PUNCHPOSITIONtoOUTPAPER"},
      {"Punch:Left,OutPaper:A4", {{266, 12}}, ""},
      {"Staple:UpperDouble,Punch:Left,OutPaper:A4", {{266, 12}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Staple:LeftDouble,Punch:Left,OutPaper:A4", {{266, 12}}, ""},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // With neither staple nor punch, CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT still refuses a set
  // that lacks the mixed-size item, so a caller has to supply it. The mixed punch position 5 is
  // allowed with output size 267, which stands for the same size as the paper, and refused with a
  // fixed one such as 9.
  RunRuleAnswers(*h->object, {
                                 {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", {{320, 0}, {341, 0}}, 0},
                                 {"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", {{320, 11}, {341, 5}}, 0},
                                 {"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", {{320, 10}, {341, 4}}, 0},
                                 {"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", {{320, 10}, {341, 5}}, 1},
                                 {"CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER", {{341, 5}, {262, 9}}, 0},
                                 {"CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER", {{341, 5}, {262, 267}}, 1},
                                 {"CSR_STAPLEPOSITIONtoPUNCHPOSITION", {{341, 4}, {320, 11}}, 0},
                                 {"CSR_STAPLEPOSITIONtoPUNCHPOSITION", {{341, 4}, {320, 6}}, 1},
                             });
}

// Folding: the trays, the output, finishing, covers, paper types and page composition.
TEST_F(MuskelRules, Folding) {
  // What a folded job needs to pass on A4: item 794 and output bin 21. The second case below sets
  // the bin to 23 and is refused for that alone.
  const std::vector<Item> folded = {{794, 1}, {266, 21}};
  // Most of these change one thing against the passing first case, so the named rule is the one
  // that change sets off. The two tray cases form a pair: Tray3Large is refused for folding, Tray1
  // passes.
  RunRules({
      {"OutPaper:A4,Folding:FoldingFolio", folded, ""},
      {"OutPaper:A4,Folding:FoldingFolio", {{794, 1}, {266, 23}}, "FOLDINGtoOUTBIN"},
      {"OutPaper:A4,Folding:FoldingFolio,PaperSource:Tray3Large", With(folded, {{805, 3}}), "FOLDINGtoINPUTBIN"},
      {"OutPaper:A4,Folding:FoldingFolio,PaperSource:Tray1", folded, ""},
      {"OutPaper:A4,Folding:FoldingFolio", With(folded, {{444, 2}}), "FOLDINGtoOUTBINSELECTION"},
      {"OutPaper:A4,Folding:FoldingFolio,Punch:Left", folded, "FOLDINGtoPUNCH"},
      {"OutPaper:A4,Folding:FoldingFolio", With(folded, {{404, 1}}), "FOLDINGtoCOVER"},
      {"OutPaper:A4,Folding:FoldingFolio", With(folded, {{321, 1}}), "PAGECOMPOSEtoFOLDING"},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Tray value 5 is refused with folding off too, so the unlisted tray and not the folding is the
  // cause there. The paper type is chosen by the tray: with tray 4 the type in 388 decides, with
  // tray 7 the one in 4102, which is why {4102, 39} is refused under tray 7 and ignored under tray
  // 4. Staple 11 goes with folding value 0 but not with 4.
  RunRuleAnswers(*h->object, {
                                 {"CSR_FOLDINGtoINPUTBIN", {{265, 262}, {4097, 0}}, 1},
                                 {"CSR_FOLDINGtoINPUTBIN", {{265, 4}, {4097, 4}}, 1},
                                 {"CSR_FOLDINGtoINPUTBIN", {{265, 5}, {4097, 0}}, 0},
                                 {"CSR_FOLDINGtoINPUTBIN", {{265, 7}, {4097, 2}}, 0},
                                 {"CSR_FOLDINGtoOUTBIN", {{4097, 4}, {266, 12}}, 0},
                                 {"CSR_FOLDINGtoOUTBIN", {{4097, 2}, {266, 12}}, 1},
                                 {"CSR_FOLDINGtoSTAPLE", {{320, 11}, {4097, 4}}, 0},
                                 {"CSR_FOLDINGtoSTAPLE", {{320, 11}, {4097, 0}}, 1},
                                 {"CSR_FOLDINGtoSTAPLE", {{320, 0}, {4097, 4}}, 1},
                                 {"CSR_INPUTBINtoFOLDING", {{388, 12}, {4102, 48}, {265, 4}, {4097, 4}}, 0},
                                 {"CSR_INPUTBINtoFOLDING", {{388, 12}, {4102, 48}, {265, 4}, {4097, 0}}, 1},
                                 {"CSR_INPUTBINtoFOLDING", {{388, 0}, {4102, 48}, {265, 4}, {4097, 4}}, 1},
                                 {"CSR_INPUTBINtoFOLDING", {{388, 0}, {4102, 39}, {265, 7}, {4097, 4}}, 0},
                                 {"CSR_INPUTBINtoFOLDING", {{388, 0}, {4102, 39}, {265, 4}, {4097, 4}}, 1},
                                 {"CSR_INPUTBINtoFOLDING", {{388, 0}, {4102, 2}, {265, 7}, {4097, 4}}, 1},
                             });
}

// Punches against saddle stitching, the paper types of the bypass tray and the automatic selection, and the
// output.
TEST_F(MuskelRules, PunchesByPaperTypeAndOutput) {
  // A4 is punched along its long edge, so Punch:Upper fits in landscape and would be refused by
  // the size rules in portrait. Bin 23 is one that takes punched sheets.
  const std::vector<Item> landscape = {{7, 2}, {266, 23}};
  // The paper type matters for the bypass tray and the automatic selection: Thin with a punch is
  // refused from both, each by its own rule, and passes from Tray1. Without a punch Thin passes
  // from the bypass tray too. {444, 1} needs {807, 3} beside it, since a finisher rule refuses it
  // otherwise.
  RunRules({
      {"PaperSource:MSI,PaperType:Thin,Punch:Upper,OutPaper:A4", landscape, "PUNCHPOSITIONtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Thin,OutPaper:A4", landscape, ""},
      {"PaperSource:Tray1,PaperType:Thin,Punch:Upper,OutPaper:A4", landscape, ""},
      {"PaperSource:Auto,PaperTypeForAPS:Thin,Punch:Upper,OutPaper:A4", landscape, "PUNCHPOSITIONtoPAPERTYPEAPS"},
      {"PaperSource:Auto,PaperTypeForAPS:ThickA,Punch:Upper,OutPaper:A4", landscape, ""},
      {"Punch:Right,OutPaper:A4", {{266, 15}}, "OUTBINtoPUNCHPOSITION"},
      {"Punch:Right,OutPaper:A4", {{266, 1}}, "OUTBINtoPUNCHPOSITION"},
      {"Punch:Right,OutPaper:A4", {{266, 23}}, ""},
      {"Punch:Right,OutPaper:A4", {{266, 12}, {444, 2}}, "OUTPUTtoPUNCHPOSITION"},
      {"Punch:Right,OutPaper:A4", {{266, 12}, {444, 1}, {807, 3}}, ""},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Punch position 6 is unlisted, and CSR_OUTBINtoPUNCHPOSITION lets it pass with bin 12, as
  // CSR_PUNCHPOSITIONtoPAPERTYPE does with type 0. The mixed position 5 is checked like the sides:
  // type 30 from tray 4 refuses it and type 1 allows it.
  RunRuleAnswers(*h->object, {
                                 {"CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION", {{320, 11}, {341, 0}}, 1},
                                 {"CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION", {{320, 11}, {341, 3}}, 0},
                                 {"CSR_PUNCHPOSITIONtoPAPERTYPE", {{265, 4}, {388, 30}, {341, 0}}, 1},
                                 {"CSR_PUNCHPOSITIONtoPAPERTYPE", {{265, 4}, {388, 30}, {341, 5}}, 0},
                                 {"CSR_PUNCHPOSITIONtoPAPERTYPE", {{265, 4}, {388, 1}, {341, 5}}, 1},
                                 {"CSR_PUNCHPOSITIONtoPAPERTYPE", {{265, 4}, {388, 0}, {341, 6}}, 1},
                                 {"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", {{265, 7}, {4102, 3}, {341, 4}}, 0},
                                 {"CSR_OUTBINtoPUNCHPOSITION", {{341, 6}, {266, 12}}, 1},
                                 {"CSR_OUTBINtoPUNCHPOSITION", {{341, 5}, {266, 21}}, 0},
                                 {"CSR_OUTPUTtoPUNCHPOSITION", {{341, 5}, {444, 2}}, 0},
                             });
}

// OHP insert sheets: the paper type and tray, duplex, covers from the sheets' tray, output, offset and
// finishing; unlisted values are refused also without sheets.
TEST_F(MuskelRules, OhpInsertSheets) {
  // Switches the OHP insert sheets on and nothing else, so the cases below add the tray, output or
  // finishing under test.
  const std::vector<Item> sheets = {{481, 1}};
  // The same with {805, 1}, which the cases printing from Tray2 need beside the sheets.
  const std::vector<Item> tray2Sheets = {{481, 1}, {805, 1}};
  // Insert sheets need an OHP paper type from the bypass tray or the automatic selection, so Thin
  // and an unset type are refused there. Covers must not share the sheets' tray: with the sheets
  // in tray 1, a front cover from tray 1 is refused and one from tray 2 passes. The output cases
  // work in reverse to stapling: {444, 2} passes and {444, 1} is refused, even with the finisher
  // present.
  RunRules({
      {"PaperSource:Auto,PaperTypeForAPS:OHP", sheets, ""},
      {"PaperSource:Auto", sheets, "PAPERTYPEtoOHPINSERTSHEET"},
      {"PaperSource:MSI,PaperType:Thin", sheets, "PAPERTYPEtoOHPINSERTSHEET"},
      {"PaperSource:MSI,PaperType:OHP", With(sheets, {{389, 4}}), "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"PaperSource:Tray1", With(sheets, {{16, 2}}), "DUPLEXtoOHPINSERTSHEET"},
      {"PaperSource:Tray2", With(tray2Sheets, {{389, 3}}), "INPUTBINtoOHPINSERTSHEETBIN"},
      {"PaperSource:Tray2", With(tray2Sheets, {{389, 1}}), ""},
      {"PaperSource:Tray2", With(tray2Sheets, {{389, 1}, {404, 1}, {407, 1}}), "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"PaperSource:Tray2", With(tray2Sheets, {{389, 1}, {404, 1}, {407, 2}}), ""},
      {"PaperSource:Tray2", With(tray2Sheets, {{389, 1}, {405, 1}, {408, 1}}), "BACKCOVERBINtoOHPINSERTSHEETBIN"},
      {"PaperSource:Tray2", With(tray2Sheets, {{389, 1}, {406, 1}, {409, 1}, {415, 2}}), "INSERTSHEETtoOHPINSERTSHEETBIN"},
      {"PaperSource:Tray1", With(sheets, {{444, 1}, {807, 3}}), "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"PaperSource:Tray1", With(sheets, {{444, 2}}), ""},
      {"PaperSource:Tray1", With(sheets, {{331, 1}}), "OFFSETCATCHtoOHPINSERTSHEET"},
      {"PaperSource:Tray1,Staple:UpperLeft,OutPaper:A4", With(sheets, {{266, 12}}), "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {"PaperSource:Tray1,Punch:Right,OutPaper:A4", With(sheets, {{266, 12}}), "PUNCHPOSITIONtoOHPINSERTSHEET"},
      {"PaperSource:Tray1,OutPaper:A4,Folding:FoldingFolio", With(sheets, {{794, 1}, {266, 21}}),
       "FOLDINGtoOHPINSERTSHEET"},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Setting 481 to 0 does not make these rules accept everything: unlisted duplex, output, offset,
  // staple, punch and folding values are still refused. When both trays are missing they compare
  // as equal and the cover is refused; as soon as one of them is present they differ and it
  // passes.
  RunRuleAnswers(*h->object, {
                                 // Neither tray in the set: both read alike.
                                 {"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", {{404, 1}, {481, 1}}, 0},
                                 {"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", {{404, 1}, {481, 1}, {389, 7}}, 1},
                                 {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1},
                                 {"CSR_DUPLEXtoOHPINSERTSHEET", {{16, 4}, {481, 0}}, 0},
                                 {"CSR_DUPLEXtoOHPINSERTSHEET", {{16, 1}, {481, 2}}, 0},
                                 {"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", {{444, 3}, {481, 0}}, 0},
                                 {"CSR_OFFSETCATCHtoOHPINSERTSHEET", {{331, 3}, {481, 0}}, 0},
                                 {"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", {{320, 11}, {481, 1}}, 0},
                                 {"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", {{320, 12}, {481, 0}}, 0},
                                 {"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", {{341, 6}, {481, 0}}, 0},
                                 {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 2}, {481, 0}}, 0},
                                 {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 48}, {481, 0}}, 1},
                             });
}

// The cover and insert-sheet tray rules read the OHP insert sheets' tray, then the sheet's own tray, then the row.
TEST_F(MuskelRules, SheetTrayRulesReadTheOhpTrayBeforeTheirTray) {
  ASSERT_NE(Open(), nullptr);
  // The first four reads gather the two switches and the two trays. With different trays the
  // answer is 1 at once and the list ends there; with equal trays the switches are read again for
  // the row, which gives six reads. The fourth case has equal trays but no sheets, so it reads six
  // and still allows. In the last one the absent 389 does not appear in the list.
  RunRuleReads(*h->object, {
      {"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", {{404, 1}, {481, 1}, {389, 3}, {407, 3}}, 0, {404, 481, 389, 407, 404, 481}},
      {"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", {{404, 1}, {481, 1}, {389, 4}, {407, 3}}, 1, {404, 481, 389, 407}},
      {"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", {{405, 1}, {481, 1}, {389, 3}, {408, 3}}, 0, {405, 481, 389, 408, 405, 481}},
      {"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", {{406, 1}, {481, 0}, {389, 3}, {409, 3}}, 1, {406, 481, 389, 409, 406, 481}},
      {"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", {{406, 1}, {481, 1}, {389, kAbsent}, {409, 3}}, 1, {406, 481, 409}},
  });
  Close();
}

// Covers and insert sheets with booklets and posters, the colour adjustment and form creation.
TEST_F(MuskelRules, CoversColourAndForms) {
  // Differs from the booklets of the other tests by the front cover (404), which a booklet accepts
  // until {446, 1} is added.
  const std::vector<Item> booklet = {{321, 2}, {16, 2}, {262, 9}, {404, 1}};
  // Insert sheets need a position (415) besides their tray. Creating a form (336) needs both the
  // directory in 337 and the name in 338: the directory alone is refused, but passes when no form
  // is being created.
  RunRules({
      {"Copies:1", With(booklet, {{446, 1}}), "BOOKLETtoFRONTCOVERSHEET"},
      {"Copies:1", booklet, ""},
      {"Copies:1", {{406, 1}, {409, 1}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{406, 1}, {409, 1}, {415, 2}}, ""},
      {"Copies:1", {{321, 1}, {404, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{270, 1}, {293, 3}}, "COLORMODEtoICMMODE"},
      {"Copies:1", {{270, 1}, {293, 2}}, ""},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{337, "C:\\forms"}}},
      {"Copies:1", {{336, 1}}, "", {{337, "C:\\forms"}, {338, "form"}}},
      {"Copies:1", {}, "", {{337, "C:\\forms"}}},
  });
}

// The double staples and punches that paper from the large trays takes by the sheet's direction.
TEST_F(MuskelRules, LargeTrayStapleAndPunchEdges) {
  // Bin 12 satisfies the output-bin rule for double staples, so what remains to refuse a case is
  // the direction of the sheet in the large tray.
  const std::vector<Item> large = {{805, 3}, {266, 12}};
  // The edge that may be stapled swaps with the turn of the sheet. In portrait at one page
  // UpperDouble is refused; at two pages it passes and LeftDouble is refused. Landscape at four
  // pages behaves like portrait at two. Covers and insert sheets from these trays are held to the
  // same edges, but only while they are switched on, as the case with {404, 0} shows.
  RunRules({
      {"PaperSource:Tray3Large,Staple:UpperDouble,OutPaper:A4", large, "INPUTBINtoSTAPLEPOSITION"},
      {"PaperSource:Tray3Large,Staple:UpperDouble,OutPaper:A4", With(large, {{295, 2}}), ""},
      {"PaperSource:Tray3Large,Staple:LeftDouble,OutPaper:A4", With(large, {{295, 2}}), "INPUTBINtoSTAPLEPOSITION"},
      {"PaperSource:Tray4Large,Staple:LeftDouble,OutPaper:A4", With(large, {{7, 2}, {295, 4}}),
       "INPUTBINtoSTAPLEPOSITION"},
      {"PaperSource:Tray4Large,Staple:RightDouble,OutPaper:A4", With(large, {{7, 2}, {295, 4}}),
       "INPUTBINtoSTAPLEPOSITION"},
      {"PaperSource:Tray4Large,Staple:UpperDouble,OutPaper:A4", With(large, {{7, 2}, {295, 4}}), ""},
      {"PaperSource:Tray1,Staple:UpperDouble,OutPaper:A4", large, ""},
      {"Staple:UpperDouble,OutPaper:A4", With(large, {{404, 1}, {407, 261}}), "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Staple:UpperDouble,OutPaper:A4", With(large, {{404, 0}, {407, 261}}), ""},
      {"Staple:UpperDouble,OutPaper:A4", With(large, {{405, 1}, {408, 262}}), "BACKCOVERTRAYtoSTAPLEPOSITION"},
      {"Staple:UpperDouble,OutPaper:A4", With(large, {{406, 1}, {409, 261}, {415, 2}}),
       "INSERTSHEETTRAYtoSTAPLEPOSITION"},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Missing orientation and page count do not let a position through: punch 2 and staple 7 from a
  // large tray are refused without them, while staple 7 passes with portrait and eight pages. An
  // unlisted count such as 16 is refused as well. Punch 4 is refused from tray 261 and allowed
  // from tray 1, because the restriction covers the large trays; with no staple in the set there
  // is nothing to refuse.
  RunRuleAnswers(*h->object, {
                                 // Landscape at 4 pages per sheet: not the left and right edges.
                                 {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 262}, {7, 2}, {295, 4}, {341, 1}}, 0},
                                 {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 262}, {7, 2}, {295, 4}, {341, 3}}, 0},
                                 {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 262}, {7, 2}, {295, 4}, {341, 2}}, 1},
                                 // Portrait at 1 page per sheet: not the upper and bottom edges.
                                 {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 261}, {7, 1}, {295, 1}, {341, 4}}, 0},
                                 {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 261}, {7, 1}, {295, 1}, {341, 1}}, 1},
                                 {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 1}, {7, 1}, {295, 1}, {341, 4}}, 1},
                                 // Without orientation and page count (neither portrait nor grouped).
                                 {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 261}, {341, 2}}, 0},
                                 {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 261}, {295, 16}, {341, 1}}, 0},
                                 {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 261}, {320, 7}}, 0},
                                 {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 261}, {7, 1}, {295, 8}, {320, 5}}, 0},
                                 {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 261}, {7, 1}, {295, 8}, {320, 7}}, 1},
                                 {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 261}, {7, 1}, {295, 1}}, 1},
                             });
}

// User papers for the finisher and its main tray, the stacker, print types, the hard disk and offsetting.
TEST_F(MuskelRules, FinisherPrintTypesAndOffset) {
  // The limits are tested from both sides: the finisher refuses 483.1 mm and takes 483.0 mm, its
  // main tray refuses 139.9 mm and takes 140.0 mm. The size can come from the paper or from the
  // output size. User10 passes with bin 1, so the shortest length is a condition of bin 23. Print
  // types need item 771, which the rule named HDD asks for, and some need a user name as well.
  RunRules({
      {"PaperSize:User5,PaperSource:MSI", {{807, 3}}, "FINISHERtoPAPERSIZE"},
      {"OutPaper:User5,PaperSource:MSI", {{807, 3}}, "FINISHERtoPAPERSIZE"},
      {"PaperSize:User6,PaperSource:MSI", {{807, 3}}, ""},
      {"PaperSize:User5,PaperSource:MSI", {}, ""},
      {"PaperSize:User10,PaperSource:MSI", {{266, 23}}, "TOPTRAYtoPAPERSIZE"},
      {"OutPaper:User10,PaperSource:MSI", {{266, 23}}, "TOPTRAYtoPAPERSIZE"},
      {"PaperSize:User11,PaperSource:MSI", {{266, 23}}, ""},
      {"PaperSize:User10,PaperSource:MSI", {{266, 1}}, ""},
      {"PaperSize:SRA3,PaperSource:MSI,PaperType:Thick", {{266, 23}}, "TOPTRAYtoPAPERSIZE"},
      {"PaperSize:SRA3,PaperSource:MSI,PaperType:Thick", {}, ""},
      {"Copies:1", {{444, 1}}, "FINISHERtoOUTPUTSELECT"},
      {"Copies:1", {{444, 1}, {807, 3}}, ""},
      {"PrintType:SamplePrint,Copies:2", {{18, 0}, {771, 1}}, "PRINTTYPEtoCOLLATE", {{1033, "user"}}},
      {"PrintType:SamplePrint,Copies:2", {{771, 1}}, "", {{1033, "user"}}},
      {"PrintType:Yes", {{771, 1}}, "PRINTTYPEtoUSERNAME"},
      {"PrintType:Yes", {{771, 1}}, "", {{1033, "user"}}},
      {"PrintType:Delayed", {{771, 1}}, ""},
      {"PrintType:Delayed", {}, "HDD"},
      {"Copies:1", {{331, 2}}, "OFFSETTRAYtoOFFSETOUT"},
      {"Copies:1", {{331, 1}, {770, 1}}, ""},
      {"Copies:1", {{331, 2}, {807, 3}}, ""},
  });
  // Application value 2 asks for no user name.
  qvPAPI_SetApplication(2);
  RunRules({{"PrintType:Yes", {{771, 1}}, ""}});
  // Puts the application value back, because the cases below again expect a print type without a
  // user name to be refused.
  qvPAPI_SetApplication(0);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // A user paper is judged where its size is the one that counts: with a fixed output size of 9,
  // paper 266 passes the finisher rule, although long paper is refused when the output follows the
  // paper. Item 1033 holding the number 5 is refused for print type 1 just as if the name were
  // missing, and print type 4 does not ask for one.
  RunRuleAnswers(*h->object, {
                                 // User paper 9 has no form: refused where it counts.
                                 {"CSR_FINISHERtoPAPERSIZE", {{262, 267}, {8, 290}, {807, 3}}, 0},
                                 {"CSR_FINISHERtoPAPERSIZE", {{262, 267}, {8, 262}, {807, 3}}, 1},
                                 {"CSR_FINISHERtoPAPERSIZE", {{262, 9}, {8, 266}, {807, 3}}, 1},
                                 {"CSR_TOPTRAYtoPAPERSIZE", {{262, 267}, {8, 290}, {266, 23}}, 0},
                                 {"CSR_TOPTRAYtoPAPERSIZE", {{262, 261}, {8, 9}, {266, 23}}, 0},
                                 {"CSR_TOPTRAYtoPAPERSIZE", {{262, 261}, {8, 9}, {266, 1}}, 1},
                                 // A user name that is no text counts as none.
                                 {"CSR_PRINTTYPEtoUSERNAME", {{334, 1}, {1033, 5}}, 0},
                                 {"CSR_PRINTTYPEtoUSERNAME", {{334, 4}, {1033, 5}}, 1},
                                 {"CSR_HDD", {{334, 3}, {771, 1}}, 0},
                                 {"CSR_HDD", {{334, 4}, {771, 1}}, 1},
                                 {"CSR_HDD", {{334, 0}, {771, 2}}, 0},
                                 {"CSR_OFFSETTRAYtoOFFSETOUT", {{770, 0}, {807, 0}, {331, 3}}, 1},
                             });
}

// The staple and punch capability facts try each size in turn: its "SameAsPaperSize" row, then its output-size
// row, before the next size.
TEST_F(MuskelRules, CapabilityFactsTryEachSizeInTurn) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The LO_ operations belong to the model class and not to the rules, so the opened object is
  // fetched as its concrete type to call them.
  auto* model = ObjectAs<CQvDdmMuskel_31>();
  ASSERT_NE(model, nullptr);
  // The operation takes its scratch rule by unique_ptr and so owns it afterwards; a new one is
  // made for every call.
  const auto staple = [&](CAttrSet* set) {
    return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0);
  };
  // The same call form for the punches, so that both operations can go through RunCallReads.
  const auto punch = [&](CAttrSet* set) {
    return model->LO_CSR_PAPERSIZEtoPUNCHPOSITION(set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0);
  };
  // After the opening reads of 262 and 8, a "SameAsPaperSize" row reads 262 and then 8, and an
  // output-size row reads 262 alone. B5 is found at the third size in both cases. When the output
  // size is 13 the "SameAsPaperSize" rows already fail on 262, so 8 is not read again after the
  // opening pair.
  RunCallReads(staple, {}, {
      {"B5 as the paper", {{{262, 267}, {8, 13}}, 1, {}, std::vector<DWORD>{262, 8, 262, 8, 262, 262, 8, 262, 262, 8}}},
      {"B5 as the output", {{{262, 13}, {8, 9}}, 1, {}, std::vector<DWORD>{262, 8, 262, 262, 262, 262, 262, 262}}},
  });
  // Item 1058 is read once among the inputs and then just for rows whose size has matched. B4
  // passes three groups of six size reads before its own row reads 262, 8 and 1058. For A4 as the
  // output, the first matching row fails on 1058 and the next one succeeds, hence the two reads of
  // 1058 near the end. The answer here can be 2 as well as 1.
  RunCallReads(punch, {}, {
      {"B4 as the paper",
       {{{262, 267}, {8, 12}, {1058, 0}}, 2, {},
        std::vector<DWORD>{262, 8, 1058, 262, 8, 262, 8, 262, 262, 262, 8, 262, 8, 262, 262, 262, 8, 262, 8, 262,
                           262, 262, 8, 1058}}},
      {"A4 as the output",
       {{{262, 9}, {8, 13}, {1058, 1}}, 1, {}, std::vector<DWORD>{262, 8, 1058, 262, 262, 262, 1058, 262, 1058}}},
  });
  Close();
}

// The later operations called directly: without a scratch rule they still answer from the set, and the
// finisher's verdicts stay within the count and the twenty papers and leave the other entries alone.
TEST_F(MuskelRules, LargeTrayAndFinisherOperations) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmMuskel_31>();
  ASSERT_NE(model, nullptr);
  // The set is built by hand, so these calls see just the items added below and not the settings
  // of the opened object.
  CAttrSet set(true);
  // Portrait, one page per sheet, staple position 3 and punch position 1: the staple does not suit
  // a large tray and the punch does, so the two calls below must give opposite verdicts.
  for (auto [id, v] : std::vector<std::pair<DWORD, LONG>>{{7, 1}, {295, 1}, {320, 3}, {341, 1}})
    set.Add(id, std::make_unique<CAttrIntValue>(v));
  // Starts at a value that is neither verdict, so an operation that left it alone would be
  // noticed.
  int fits = -1;
  // The return value says that the operation ran and the verdict comes back through the pointer: 1
  // is returned although the staple does not fit. The scratch rule is null, so the answer has to
  // come from the set.
  EXPECT_EQ(model->LO_CSR_INPUTBINtoSTAPLEPOSITION(&set, nullptr, &fits, 0, 0), 1);
  EXPECT_EQ(fits, 0);
  // Reuses the variable that now holds 0, so the 1 expected below shows that the punch operation
  // wrote its own verdict.
  EXPECT_EQ(model->LO_CSR_INPUTBINtoPUNCHPOSITION(&set, nullptr, &fits, 0, 0), 1);
  EXPECT_EQ(fits, 1);
  // Four entries more than the twenty user papers, to show that nothing is written behind the last
  // paper even when the count allows it.
  int allowed[24];
  std::fill(std::begin(allowed), std::end(allowed), 7);
  // Entry n - 1 belongs to user paper n. A paper that fits gets 1, while one that is too long or
  // has no form leaves its entry untouched, so the 7 stays at index 4 and 8. A caller therefore
  // has to fill the array before the call and cannot count on getting a 0.
  EXPECT_EQ(model->LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION(&set, nullptr, allowed, 24, 0), 1);
  EXPECT_EQ(allowed[0], 1);   // 210.0 mm
  EXPECT_EQ(allowed[4], 7);   // 483.1 mm
  EXPECT_EQ(allowed[5], 1);   // 483.0 mm
  EXPECT_EQ(allowed[8], 7);   // no form
  for (int k = 20; k < 24; ++k) EXPECT_EQ(allowed[k], 7) << k;
  std::fill(std::begin(allowed), std::end(allowed), 7);
  // A count of 5 covers entries 0 to 4. Entry 5 belongs to User6, which fits and got 1 in the call
  // above, so the 7 left there now is due to the count.
  EXPECT_EQ(model->LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION(&set, nullptr, allowed, 5, 0), 1);
  EXPECT_EQ(allowed[0], 1);
  EXPECT_EQ(allowed[5], 7);  // beyond the count
  // The main tray's verdicts ignore the count.
  std::fill(std::begin(allowed), std::end(allowed), 0);
  // The array is filled with 0 this time, so a 1 can only come from this call. User11 at index 10
  // gets it although the count is 0; User10, 0.1 mm shorter, does not.
  EXPECT_EQ(model->LO_CSR_TOPTRAYoPAPERSIZE_USERDEFINITION(&set, nullptr, allowed, 0, 0), 1);
  EXPECT_EQ(allowed[9], 0);   // 139.9 mm
  EXPECT_EQ(allowed[10], 1);  // 140.0 mm
}

// Margins by paper name: the fixed papers and the user papers as GetForm gives them.
TEST_F(MuskelRules, MarginsByPaperName) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each case is a paper name, four margins and the expected answer. Hagaki is 100 mm wide, so
  // margins of 500 and 500 tenths of a millimetre leave nothing and are refused, while 500 and 499
  // pass. A4 has plenty of room and still refuses a single margin of 501, so one side has a limit
  // of its own. User9 has no form and is refused even with zero margins, and "sra3" shows that
  // lower case is accepted.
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

// The class with its tray user-paper operation counted.
class CTrayPapersCountedMuskel : public CQvDdmMuskel_31 {
 public:
  using CQvDdmMuskel_31::CQvDdmMuskel_31;
  // Counts the call and hands everything on to the base class, so the rule under test gets the
  // real tray flags. The scratch rule has to be moved along because the base takes ownership of
  // it.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* trays,
                                                   int* bypass, int unused) override {
    ++calls;
    return CQvDdmMuskel_31::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(set, std::move(scratch), trays, bypass,
                                                                         unused);
  }
  // Adds up over the life of the object, so a test sets it to 0 before the calls it wants to
  // count.
  int calls = 0;
};

// Kept apart from MuskelRules because the opened object has to be the counting subclass, which
// Install by driver name does not give. No user forms are added here.
class MuskelTrayCalls : public ModelTest {
 protected:
  void SetUp() override {
    // Installs the subclass under the name of a driver from the catalogue. The holder is kept in a
    // member so that it outlives SetUp and is still there while the test has the object open.
    model_ = std::make_unique<InstallUnregistered<CTrayPapersCountedMuskel>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.5.34.3", kKindPrinter, 129, 1083);
    // The other fixture passes its item list through Install; without that call the list is set by
    // hand, and before StartItems uses it.
    startItems = MuskelItems;
    StartItems();
  }
  // The base class cleans up while the installed subclass still exists, and the holder is released
  // afterwards. The other order would take the class away before the base had finished with what
  // was opened from it.
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  // Owns the installation for one test; TearDown gives it up explicitly instead of leaving it to
  // the destructor, to fix the order.
  std::unique_ptr<InstallUnregistered<CTrayPapersCountedMuskel>> model_;
};

// The OHP interleaf tray rule asks for the user papers' tray flags once, also without interleaf sheets, where it
// allows every tray.
TEST_F(MuskelTrayCalls, InterleafTrayRuleAsksTheUserPapersFirst) {
  ASSERT_NE(Open(), nullptr);
  // The object is fetched as the counting type, since the counter is not reachable through the
  // base class; the assertion would fail if another class had been opened.
  auto* o = ObjectAs<CTrayPapersCountedMuskel>();
  ASSERT_NE(o, nullptr);
  // Both rounds use the same paper and tray and differ in the sheets alone: without sheets the
  // answer is 1, with them 0. Expecting one call in both rounds shows that the flags are fetched
  // before the sheets decide.
  for (const auto& [sheets, answer] : {std::pair{0, 1}, std::pair{1, 0}}) {
    o->calls = 0;
    RunRuleAnswers(*o, {{"CSR_OHPINSERTSHEETBINtoPAPERSIZE", {{262, 267}, {8, 270}, {389, 1}, {481, sheets}}, answer}});
    EXPECT_EQ(o->calls, 1) << sheets;
  }
}

// The large-tray staple and punch rules hand their operation a plain integer: after the inputs it reads the
// pages per sheet, the position and the orientation, then the rows read the tray.
TEST_F(MuskelRules, LargeTrayRulesReadNothingBeforeTheirOperation) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The lists hold the tray reads that follow the inputs. A pages tray of 261 is found at the
  // first row, so 265 appears once; 262 is found at the second and 265 appears twice. The cover
  // rule reads its switch and its tray for a row, so its second row gives 404 and 407 twice. A
  // refused position still shows the row read, because the answer is taken from the matching row.
  RunReadsAfterInputs(*h->object, {
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 261}, {295, 1}, {320, 3}, {7, 1}}, 0, {265}},
      {"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", {{404, 1}, {407, 262}, {295, 1}, {320, 1}, {7, 1}}, 1,
       {404, 407, 404, 407}},
      {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 262}, {295, 1}, {341, 2}, {7, 1}}, 0, {265, 265}},
  });
  Close();
}

}  // namespace

namespace {

// Both punch-side rules try their side rows for Left, Upper, Right, Bottom in turn, six pages-per-sheet rows each:
// the punch is read once per orientation column of every row before the matching one. A4 punches only along its
// long edge.
TEST_F(MuskelRules, PunchSideRulesTryTheSidesInTurn) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Counts the reads of item 341 and leaves the others out, so the expected number depends on how
  // far the rule got through its side rows.
  const std::vector<ReadTally> tallies = {{"punch", {341}}};
  // Builds a set that varies in the punch position alone: one page, portrait, A4 for both paper
  // and output. A difference in the count therefore comes from the side that was asked for.
  const auto punch = [](LONG p) { return std::vector<Item>{{341, p}, {295, 1}, {7, 1}, {262, 9}, {8, 9}, {1058, 0}}; };
  // Both rules must give the same answers and the same counts, so one table serves for the two
  // names.
  for (const char* name : {"CSR_PAPERSIZEtoPUNCHPOSITION", "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"}) {
    CConstraintRule* rule = RuleNamed(*h->object, name);
    ASSERT_NE(rule, nullptr) << name;
    // A side has six rows with two orientation columns, which makes 12 reads for each side that is
    // passed over, and the matching side adds 6. Left gives 6, Upper 12 + 6 = 18, Right 24 + 6 =
    // 30 and Bottom 36 + 6 = 42. Left and Right are the long edges of portrait A4 and are allowed;
    // Upper and Bottom are refused.
    for (const CallReadsCase& c : std::vector<CallReadsCase>{
             {punch(1), 1, {6}},
             {punch(2), 0, {18}},
             {punch(3), 1, {30}},
             {punch(4), 0, {42}},
         })
      ExpectCallReads(name, [&](CAttrSet* set) { return rule->Check(set); }, tallies, c);
  }
  Close();
}

}  // namespace
