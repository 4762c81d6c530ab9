// CQvDdmV7QA's constraint rules and the operations they call, and the variant's tray rules.
#include <memory>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/v7qa_drivers.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/v7qa_items.h"
#include "settingslib/models/v7qa/v7qa.h"

namespace {

using namespace modeltest;

// The rules are asked in three ways: RunRules sends a settings string through the whole flow and
// expects the name of the refusing rule, RunRuleAnswers asks one rule for its 1 or 0, and the LO_
// operations are called directly. Whole-flow rows list only what differs from V7QAItems.
class V7QARules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::V7QADriverName(0), "2.3.2.4", V7QAItems); }
  // User paper n of the printer, its edges in 0.1 mm.
  void AddUserPaper(int n, LONG width, LONG length) {
    HANDLE printer = nullptr;
    // Adding a form changes the print system's form list, so the handle asks for full access
    // instead of the default.
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    // ASSERT returns from this helper alone, which has to be void for it; the calling test goes
    // on.
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    // The number has no padding, so paper 1 is ユーザー定義1. FORM_INFO_1W only points at the text, so
    // name must live until AddFormW returns.
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // Form sizes are in thousandths of a millimetre: a width of 2100, or 210 mm, becomes 210000.
    // Flags 0 marks a user form, and the imageable area is the whole sheet.
    FORM_INFO_1W form{0, name.data(), {width * 100, length * 100}, {0, 0, width * 100, length * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
  // Seeds the items before Open(), then returns the object behind the open handle, which a test
  // can fetch again through ObjectAs. EXPECT is used because ASSERT cannot stand in a function
  // that returns a value.
  CQvDdmV7QA& Model() {
    V7QAItems();
    EXPECT_NE(Open(), nullptr);
    return *ObjectAs<CQvDdmV7QA>();
  }
};

// Settings through the whole flow: each refused by the named rule (its description for the first three).
TEST_F(V7QARules, RefusalsSeenInTheTrace) {
  // An empty name means the settings pass. Where two rules would refuse, the row shows which one
  // is reported: with size 43 and bin 12, the default source 7 brings up PAPERSOURCEtoPAPERSIZE,
  // and source 4 is needed to reach OUTBINtoOUTPAPER. Some rows build on each other: A1 alone is
  // refused, OutPaper:A3 makes it pass, and Tray1 is then refused as its source. SintenBox
  // likewise needs a box number first and then a document name.
  RunRules({
      {"Copies:1", {{334, 2}}, "HDDとプリント種別"},
      {"Copies:1", {{778, 0}}, "４段トレイとマルチトレイ"},
      {"Copies:1", {{778, 1}, {787, 1}}, "４段トレイとマルチトレイ"},
      {"Copies:1", {{265, 266}}, "４段トレイとトレイ２"},
      {"Copies:1", {{778, 0}, {787, 1}, {265, 3}}, "４段トレイとトレイ２"},
      {"Copies:1", {{778, 0}, {787, 1}, {265, 266}, {8, 12}}, ""},
      {"Copies:1", {{265, 11}}, "PHCFtoTRAY6"},
      {"Copies:1", {{770, 1}, {773, 1}}, "POFFSETtoPSTAPLE"},
      {"Copies:1", {{444, 1}}, "FINISHERtoEXTDISCHARGE"},
      {"Copies:1", {{320, 2}}, "FINISHERtoSTAPLE"},
      {"Copies:1", {{341, 1}}, "FINISHERtoPUNCH"},
      {"CoverType:Blank,Copies:2", {{18, 0}}, "COVERTYPEtoCOPIES"},
      {"CoverType:Blank,Copies:2", {{18, 1}}, ""},
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A3", {}, ""},
      {"PaperSize:A1,OutPaper:A3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{295, 16}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{262, 9}, {8, 43}, {266, 12}, {773, 1}}, ""},
      {"Copies:1", {{8, 43}, {265, 4}, {266, 12}, {773, 1}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 43}, {266, 12}, {773, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, {265, 4}, {16, 2}, {775, 1}}, "DUPLEXtoOUTPAPER"},
      {"PrintType:SintenBox", {{771, 1}, {18, 1}}, "KNOWLEDGE_BOXtoBOX_NO"},
      {"PrintType:SintenBox,SintenBoxNumber:5", {{771, 1}, {18, 1}}, "PRINTTYPEtoCONFIDENTIALDOCUMENTNAME"},
      {"PrintType:SintenBox,SintenBoxNumber:5,ConfidentialDocumentName:doc", {{771, 1}, {18, 1}}, ""},
      {"PrintType:Yes", {{771, 1}}, "PRINTTYPEtoUSERNAME"},
      {"PrintType:Yes", {{771, 1}}, "", {{1033, "Sato"}}},
  });
}

// Options, paper sources and output, each rule alone.
TEST_F(V7QARules, OptionAndOutputRules) {
  // A value out of range refuses even where nothing conflicts: 334 at 4 with the disk installed,
  // 771 at 2 with a plain print, 773 at 2 without a punch. A missing input gives 0 as well, as 771
  // does with kAbsent. Otherwise setting and option are compared: source 3 needs 778 at 1, source
  // 267 is refused with it, and source 1 passes.
  RunRuleAnswers(Model(), {
      {"CSR_HDD", {{334, 0}, {771, 0}}, 1},
      {"CSR_HDD", {{334, 3}, {771, 1}}, 1},
      {"CSR_HDD", {{334, 2}, {771, 0}}, 0},
      {"CSR_HDD", {{334, 0}, {771, 2}}, 0},
      {"CSR_HDD", {{334, 4}, {771, 1}}, 0},
      {"CSR_HDD", {{334, 0}, {771, kAbsent}}, 0},
      {"CSR_P4TRAYtoPMULTITRAY", {{778, 0}, {787, 1}}, 1},
      {"CSR_P4TRAYtoPMULTITRAY", {{778, 0}, {787, 0}}, 0},
      {"CSR_P4TRAYtoPMULTITRAY", {{778, 2}, {787, 0}}, 0},
      {"CSR_P4TRAYtoTRAY2", {{265, 3}, {778, 1}}, 1},
      {"CSR_P4TRAYtoTRAY2", {{265, 3}, {778, 0}}, 0},
      {"CSR_P4TRAYtoTRAY2", {{265, 267}, {778, 1}}, 0},
      {"CSR_P4TRAYtoTRAY2", {{265, 1}, {778, 1}}, 1},
      {"CSR_PMULTITRAYtoTRAY2", {{265, 265}, {787, 0}}, 0},
      {"CSR_PMULTITRAYtoTRAY2", {{265, 7}, {787, kAbsent}}, 0},
      {"CSR_PHCFtoTRAY6", {{265, 11}, {769, 1}}, 1},
      {"CSR_PHCFtoTRAY6", {{265, 1}, {769, 0}}, 1},
      {"CSR_POFFSETtoPSTAPLE", {{770, 1}, {773, 0}}, 1},
      {"CSR_POFFSETtoPSTAPLE", {{770, 2}, {773, 0}}, 0},
      {"CSR_FINISHERtoEXTDISCHARGE", {{773, 1}, {444, 1}}, 1},
      {"CSR_FINISHERtoEXTDISCHARGE", {{773, 0}, {444, 2}}, 0},
      {"CSR_FINISHERtoSTAPLE", {{773, 1}, {320, 9}}, 1},
      {"CSR_FINISHERtoSTAPLE", {{773, 0}, {320, 0}}, 1},
      {"CSR_FINISHERtoPUNCH", {{773, 0}, {341, 4}}, 0},
      {"CSR_FINISHERtoPUNCH", {{773, 2}, {341, 0}}, 0},
      {"CSR_COVERTYPEtoCOPIES", {{332, 2}, {18, 0}, {12, 1}}, 1},
      {"CSR_COVERTYPEtoCOPIES", {{332, 2}, {18, 0}, {12, 2}}, 0},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 66}, {262, 267}}, 0},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 66}, {262, 8}}, 1},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 1}, {321, 2}}, 1},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 4}, {321, 1}}, 0},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 32}, {321, 0}}, 0},
  });
}

// The printed size against the paper sources, output bins and duplex: the output size decides unless it is
// "SameAsPaperSize".
TEST_F(V7QARules, PrintedSizeRules) {
  // 267 in item 262 is "SameAsPaperSize" and hands the decision to item 8. Paper 270 from source 7
  // shows both ways: with 262 at 8 it passes, with 262 at 267 it fails. Sizes differ by source: 12
  // is refused from 265 but allowed from 266. One-sided printing does not switch the duplex rule
  // off, since size 66 is refused even with 16 at 1.
  RunRuleAnswers(Model(), {
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 70}, {265, 1}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 70}, {265, 4}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 12}, {265, 265}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 12}, {265, 266}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 8}, {8, 270}, {265, 7}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 8}, {8, 270}, {265, 1}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 13}, {8, 8}, {265, 1}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 13}, {8, 8}, {265, 11}}, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 270}, {265, 7}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 6}, {265, 11}}, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 5}}, 0},
      {"CSR_OUTBINtoOUTPAPER", {{262, 13}, {8, 43}, {266, 12}}, 1},
      {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 6}, {266, 12}}, 0},
      {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 290}, {266, 1}}, 1},
      {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 290}, {266, 12}}, 0},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 43}, {16, 2}}, 0},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 287}, {16, 3}}, 1},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 88}, {8, 9}, {16, 1}}, 1},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 66}, {16, 1}}, 0},
  });
}

// User papers from the module's trays by their edges, from "Tray5" always and from the other trays never;
// the operation only sets flags, and skips papers it cannot read.
TEST_F(V7QARules, UserPapersByTheModuleTrays) {
  // The forms go in before Model() opens the printer. Paper 7 differs from paper 3 in width alone,
  // 140 mm against 100 mm, and that is enough for the module's trays to accept it.
  AddUserPaper(1, 2100, 2970);
  AddUserPaper(2, 2970, 4200);
  AddUserPaper(3, 1000, 1480);
  AddUserPaper(7, 1400, 1480);
  auto paper = [](LONG code, LONG source) { return std::vector<Item>{{262, 267}, {8, code}, {265, source}}; };
  // Codes 262, 263 and 264 are user papers 1, 2 and 3, and 288 is paper 7. Paper 2, at 297 by 420
  // mm, passes from module tray 267 alone. Code 265 has no form here, so tray 267 refuses it, yet
  // source 4 takes it regardless. In the last row user paper 2 is the output size and overrides
  // paper 9.
  RunRuleAnswers(Model(), {
      {"CSR_PAPERSOURCEtoPAPERSIZE", paper(262, 265), 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", paper(262, 266), 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", paper(262, 267), 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", paper(263, 265), 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", paper(263, 266), 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", paper(263, 267), 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", paper(264, 267), 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", paper(288, 265), 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", paper(265, 267), 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", paper(265, 4), 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", paper(262, 7), 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", paper(262, 3), 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 263}, {8, 9}, {265, 267}}, 1},
  });
  CQvDdmV7QA& model = *ObjectAs<CQvDdmV7QA>();
  // Ten papers by three trays, indexed (paper - 1) * 3 + tray, so paper 7 starts at 18.
  std::vector<int> flags(30, 0);
  // Entry 29 belongs to paper 10, which has no form. Its 1 must survive, because a paper that
  // cannot be read is skipped and not cleared.
  flags[29] = 1;
  EXPECT_EQ(model.LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, flags.data(), 10, 3), 1);
  // Paper 1 fits all three trays, paper 2 the third alone and paper 3 none.
  EXPECT_EQ(std::vector<int>(flags.begin(), flags.begin() + 9), (std::vector<int>{1, 1, 1, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(std::vector<int>(flags.begin() + 18, flags.begin() + 21), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(flags[29], 1);
  // One paper with six entries: paper 1 sets one flag for each module tray, and the other three
  // stay 0. The result is the same 1 with a scratch rule as with the null one above.
  std::vector<int> few(6, 0);
  EXPECT_EQ(model.LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(nullptr, std::make_unique<CConstraintRule>(model, ""),
                                                               few.data(), 1, 6),
            1);
  EXPECT_EQ(few, (std::vector<int>{1, 1, 1, 0, 0, 0}));
}

// Page composition, margins, the stacker and the print types, each rule alone.
TEST_F(V7QARules, LayoutAndPrintTypeRules) {
  // What an odd value does depends on the rule: 321 at 3 is refused against duplex, margin side
  // and cover type, yet passes the output size rule, which refuses 2 when 262 is 267. 18 at 2 is
  // refused even with 444 at 0. Print type 2 is refused with one copy and passes with two. For
  // print type 3, 335 at 1 is enough while 347 is 0.
  RunRuleAnswers(Model(), {
      {"CSR_NUPtoFORM", {{295, 2}, {336, 1}, {339, 0}}, 0},
      {"CSR_NUPtoFORM", {{295, 16}, {336, 1}, {339, 0}}, 1},
      {"CSR_NUPtoFORM", {{295, 8}, {336, 0}, {339, 1}}, 0},
      {"CSR_NUPtoFORM", {{295, 1}, {336, 0}, {339, kAbsent}}, 0},
      {"CSR_DUPLEXtoPAGECOMPOSETYPE", {{16, 2}, {321, 2}}, 1},
      {"CSR_DUPLEXtoPAGECOMPOSETYPE", {{16, 1}, {321, 2}}, 0},
      {"CSR_DUPLEXtoPAGECOMPOSETYPE", {{16, 1}, {321, 3}}, 0},
      {"CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", {{262, 267}, {321, 2}}, 0},
      {"CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", {{262, 267}, {321, 3}}, 1},
      {"CSR_DUPLEXtoINPUTBIN", {{265, 4}, {16, 2}}, 0},
      {"CSR_DUPLEXtoINPUTBIN", {{265, 4}, {16, 1}}, 1},
      {"CSR_DUPLEXtoINPUTBIN", {{265, 5}, {16, 1}}, 0},
      {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 3}, {321, 1}}, 0},
      {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 0}, {321, 2}}, 1},
      {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 0}, {321, 3}}, 0},
      {"CSR_PAGECOMPOSETYPEtoFORM", {{321, 2}, {336, 0}, {339, 1}}, 0},
      {"CSR_PAGECOMPOSETYPEtoCOVERTYPE", {{321, 1}, {332, 1}}, 0},
      {"CSR_PAGECOMPOSETYPEtoCOVERTYPE", {{321, 2}, {332, 2}}, 1},
      {"CSR_PAGECOMPOSETYPEtoCOVERTYPE", {{321, 3}, {332, 0}}, 0},
      {"CSR_MANUAL_BINtoOUTPUT_SELECTION", {{265, 7}, {333, 4}, {444, 1}}, 0},
      {"CSR_MANUAL_BINtoOUTPUT_SELECTION", {{265, 4}, {333, 1}, {444, 0}}, 1},
      {"CSR_MANUAL_BINtoOUTPUT_SELECTION", {{265, 1}, {333, 1}, {444, 1}}, 1},
      {"CSR_KNOWLEDGE_BOXtoBOX_NO", {{435, 5}, {334, 3}}, 0},
      {"CSR_KNOWLEDGE_BOXtoBOX_NO", {{435, 5}, {334, 2}}, 1},
      {"CSR_PRINTTYPEtoCOPIES", {{334, 2}, {12, 1}}, 0},
      {"CSR_PRINTTYPEtoCOPIES", {{334, 2}, {12, 2}}, 1},
      {"CSR_PRINTTYPEtoPRIVATECOLLATE", {{334, 3}, {18, 0}}, 0},
      {"CSR_PRINTTYPEtoPRIVATECOLLATE", {{334, 1}, {18, 0}}, 1},
      {"CSR_PRINTTYPEtoCOVERTYPE", {{334, 3}, {332, 2}}, 0},
      {"CSR_PRINTTYPEtoCOVERTYPE", {{334, 2}, {332, 2}}, 1},
      {"CSR_PRINTTYPEtoCONFIDENTIALDOCUMENTNAME", {{334, 3}, {335, 1}, {347, 0}}, 1},
      {"CSR_PRINTTYPEtoCONFIDENTIALDOCUMENTNAME", {{334, 3}, {335, 0}, {347, 0}}, 0},
      {"CSR_COLLATEtoEXTDISCHARGE", {{18, 0}, {444, 1}}, 0},
      {"CSR_COLLATEtoEXTDISCHARGE", {{18, 2}, {444, 0}}, 0},
      {"CSR_COLLATEtoEXTDISCHARGE", {{18, 0}, {444, 0}}, 1},
  });
}

// The binding margin against duplex, the pages per sheet and the orientation: a short-edge margin refuses
// long-edge duplex, a long-edge one short-edge duplex, the allowed orientation alternates with the page count,
// and 16 or 32 pages per sheet match nothing.
TEST_F(V7QARules, MarginSides) {
  // The arguments run side, pages per sheet, duplex, orientation: margin(6, 1, 1, 2) is side 6,
  // one page, 16 at 1 and orientation 2.
  auto margin = [](LONG side, LONG nup, LONG duplex, LONG orientation) {
    return std::vector<Item>{{267, side}, {295, nup}, {16, duplex}, {7, orientation}};
  };
  const std::string rule = "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE";
  // Side 6 takes orientation 1 with one page and 2 with two pages; side 2 with eight pages takes 2
  // and refuses 1. Sides 3 and 4 start the other way round, with orientation 2 for one page. Even
  // side 0 is refused at 16 pages by the first rule, while the second, which has no duplex input,
  // passes side 3 with 16 pages.
  RunRuleAnswers(Model(), {
      {rule, margin(0, 8, 3, 2), 1},
      {rule, margin(0, 16, 1, 1), 0},
      {rule, margin(6, 1, 1, 1), 1},
      {rule, margin(6, 1, 1, 2), 0},
      {rule, margin(6, 2, 3, 2), 1},
      {rule, margin(8, 4, 2, 1), 0},
      {rule, margin(4, 1, 3, 2), 1},
      {rule, margin(5, 8, 1, 1), 1},
      {rule, margin(3, 1, 2, 2), 1},
      {rule, margin(7, 2, 3, 1), 0},
      {rule, margin(1, 4, 2, 1), 1},
      {rule, margin(2, 8, 1, 2), 1},
      {rule, margin(2, 8, 1, 1), 0},
      {rule, margin(1, 32, 1, 1), 0},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 6}, {295, 2}, {7, 1}}, 0},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 4}, {295, 2}, {7, 1}}, 1},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 1}, {295, 4}, {7, 2}}, 0},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 3}, {295, 16}, {7, 1}}, 1},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 0}, {295, 2}, {7, 1}}, 1},
  });
}

// The orientation codes: by the output size (or the paper size at "SameAsPaperSize"), by the paper source, and
// by the punch's output size; 0 without a scratch rule or an input.
TEST_F(V7QARules, OrientationCodes) {
  CQvDdmV7QA& model = Model();
  // Each call gets a new rule, so none sees what an earlier call left in it.
  const auto scratch = [&] { return std::make_unique<CConstraintRule>(model, ""); };
  // Output 9 gives 3 although paper 8 alone would give 2, because item 262 decides unless it is
  // 267. Item 8 must still be present: 262 at 9 without it gives 0.
  RunHookAnswers(
      {
          {{{262, 267}, {8, 8}}, 2}, {{{262, 267}, {8, 11}}, 1}, {{{262, 267}, {8, 70}}, 0}, {{{262, 9}, {8, 8}}, 3},
          {{{262, 43}, {8, 9}}, 0}, {{{262, 9}}, 0},
      },
      [&](CAttrSet* set) { return model.LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION(set, scratch(), 0, 0, 0); });
  // 0 covers both a source without a code, such as 4 or 5, and a set without a source.
  RunHookAnswers(
      {
          {{{265, 7}}, 3}, {{{265, 265}}, 1}, {{{265, 4}}, 0}, {{{265, 11}}, 1}, {{{265, 5}}, 0}, {{}, 0},
      },
      [&](CAttrSet* set) { return model.LO_CSR_INPUTBIN_NUP_ORIENTATION(set, scratch(), 0, 0, 0); });
  // Unlike the stapling operation, this one does not fall back to the paper size: 262 at 267 gives
  // 0 even with paper 9. The codes differ as well, with output 9 giving 1 here and 3 there.
  RunHookAnswers(
      {
          {{{262, 267}, {8, 9}}, 0}, {{{262, 9}, {8, 8}}, 1}, {{{262, 3}, {8, 8}}, 2}, {{{262, 11}, {8, 8}}, 0},
          {{{262, 8}}, 0},
      },
      [&](CAttrSet* set) { return model.LO_CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION(set, scratch(), 0, 0, 0); });
  CAttrSet set(true);
  // Source 7 gives 3 with a scratch rule, so the 0 expected below comes from the null one.
  set.Add(265, std::make_unique<CAttrIntValue>(7));
  EXPECT_EQ(model.LO_CSR_INPUTBIN_NUP_ORIENTATION(&set, nullptr, 0, 0, 0), 0);
}

// Staples and punches against the orientation codes, duplex, the margin, each other and the settings the
// mixed sizes need.
TEST_F(V7QARules, StapleAndPunchRules) {
  // Joins the three items that these rows share with what a row adds; an empty list leaves sizes
  // and source out altogether.
  auto staple = [](LONG position, LONG nup, LONG orientation, std::vector<Item> more) {
    std::vector<Item> items{{320, position}, {295, nup}, {7, orientation}};
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  // These four rules match position, page count and orientation against the codes tested in
  // OrientationCodes, so a changed code there shifts the answers here.
  const std::string bySize = "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION";
  const std::string bySource = "CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION";
  const std::string punchBySize = "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION";
  const std::string punchBySource = "CSR_INPUTBIN_NUP_ORIENTATIONtoPUNCHPOSITION";
  // Output 8 has code 2, so position 1 with one page needs orientation 2. Paper 11 has code 1 and
  // refuses that, until two pages per sheet turn it round. Source 4 has code 0 and refuses
  // position 1 in both orientations. Position 2 passes by size, and 10 by source, with neither
  // input present. Positions 9 and 10 are the mixed sizes: 9 is refused with output 8, two pages
  // per sheet or source 1, whereas position 3 is refused when 262 is 267. Cover bin 4 counts only
  // while 332 is not 0.
  RunRuleAnswers(Model(), {
      {bySize, staple(2, 1, 1, {}), 1},
      {bySize, staple(1, 1, 1, {{262, 8}, {8, 9}}), 0},
      {bySize, staple(1, 1, 2, {{262, 8}, {8, 9}}), 1},
      {bySize, staple(1, 1, 2, {{262, 267}, {8, 11}}), 0},
      {bySize, staple(1, 2, 2, {{262, 267}, {8, 11}}), 1},
      {bySize, staple(3, 1, 1, {{262, 267}, {8, 8}}), 1},
      {bySize, staple(1, 16, 1, {{262, 9}, {8, 9}}), 0},
      {bySize, staple(1, 1, 1, {{262, 9}}), 0},
      {bySource, staple(1, 1, 1, {{265, 4}}), 0},
      {bySource, staple(1, 1, 2, {{265, 4}}), 0},
      {bySource, staple(7, 4, 2, {{265, 11}}), 1},
      {bySource, staple(10, 1, 1, {}), 1},
      {punchBySize, {{341, 1}, {295, 1}, {7, 1}, {262, 267}, {8, 9}}, 0},
      {punchBySize, {{341, 1}, {295, 1}, {7, 1}, {262, 9}, {8, 9}}, 1},
      {punchBySize, {{341, 2}, {295, 1}, {7, 2}, {262, 9}, {8, 9}}, 1},
      {punchBySize, {{341, 2}, {295, 1}, {7, 1}, {262, 9}, {8, 9}}, 0},
      {punchBySize, {{341, 0}, {295, 16}, {7, 1}, {262, 267}, {8, 9}}, 1},
      {punchBySource, {{341, 3}, {295, 32}, {7, 1}, {265, 7}}, 0},
      {punchBySource, {{341, 4}, {295, 2}, {7, 1}, {265, 1}}, 1},
      {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 2}, {320, 1}, {295, 1}, {7, 1}}, 1},
      {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 2}, {320, 1}, {295, 2}, {7, 1}}, 0},
      {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 3}, {320, 3}, {295, 8}, {7, 2}}, 1},
      {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 3}, {320, 5}, {295, 16}, {7, 1}}, 0},
      {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 3}, {320, 6}, {295, 16}, {7, 1}}, 1},
      {"CSR_PUNCHPOSITION_NUP_ORIENTATIONtoDUPLEX", {{341, 1}, {16, 2}, {295, 1}, {7, 2}}, 0},
      {"CSR_PUNCHPOSITION_NUP_ORIENTATIONtoDUPLEX", {{341, 2}, {16, 2}, {295, 1}, {7, 2}}, 1},
      {"CSR_PUNCHPOSITION_NUP_ORIENTATIONtoDUPLEX", {{341, 4}, {16, 3}, {295, 2}, {7, 1}}, 0},
      {"CSR_PUNCHPOSITION_NUP_ORIENTATIONtoDUPLEX", {{341, 4}, {16, 3}, {295, 16}, {7, 2}}, 1},
      {"CSR_MARGINSIDEtoSTAPLEPOSITION", {{267, 4}, {320, 8}}, 1},
      {"CSR_MARGINSIDEtoSTAPLEPOSITION", {{267, 4}, {320, 9}}, 0},
      {"CSR_MARGINSIDEtoPUNCHPOSITION", {{341, 2}, {267, 6}}, 1},
      {"CSR_MARGINSIDEtoPUNCHPOSITION", {{341, 2}, {267, 8}}, 0},
      {"CSR_STAPLEPOSITIONtoPUNCHPOSITION", {{320, 2}, {341, 2}}, 1},
      {"CSR_STAPLEPOSITIONtoPUNCHPOSITION", {{320, 2}, {341, 3}}, 0},
      {"CSR_STAPLEPOSITIONtoPUNCHPOSITION", {{320, 9}, {341, 1}}, 0},
      {"CSR_STAPLEPOSITIONtoPUNCHPOSITION", {{320, 10}, {341, 0}}, 1},
      {"CSR_STAPLEPOSITIONtoPUNCHPOSITION", {{320, 6}, {341, 4}}, 1},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{262, 267}, {8, 11}, {320, 9}}, 0},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{262, 267}, {8, 13}, {320, 10}}, 1},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{262, 9}, {8, 9}, {320, 9}}, 0},
      {"CSR_STAPLEPOSITIONtoNUPNUMBER", {{320, 9}, {295, 2}}, 0},
      {"CSR_STAPLEPOSITIONtoDUPLEX", {{320, 10}, {16, 1}}, 1},
      {"CSR_STAPLEPOSITIONtoINPUTBIN", {{320, 9}, {265, 1}}, 0},
      {"CSR_STAPLEPOSITIONtoINPUTBIN", {{320, 4}, {265, 1}}, 1},
      {"CSR_STAPLEPOSITIONtoDMPAPER_NONE", {{320, 3}, {262, 267}}, 0},
      {"CSR_STAPLEPOSITIONtoDMPAPER_NONE", {{320, 9}, {262, 8}}, 0},
      {"CSR_STAPLEPOSITIONtoCOLLATE", {{320, 1}, {18, 0}}, 0},
      {"CSR_PUNCHPOSITIONtoCOLLATE", {{341, 3}, {18, 0}}, 0},
      {"CSR_PUNCHPOSITIONtoCOLLATE", {{341, 0}, {18, 0}}, 1},
      {"CSR_PUNCHPOSITIONtoDMPAPER_NONE", {{341, 1}, {262, 267}}, 0},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 10}, {321, 2}}, 0},
      {"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", {{341, 4}, {321, 1}}, 0},
      {"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", {{341, 5}, {321, 0}}, 0},
      {"CSR_MANUAL_BINtoSTAPLEPOSITION", {{320, 10}, {265, 4}}, 0},
      {"CSR_MANUAL_BINtoSTAPLEPOSITION", {{320, 11}, {265, 4}}, 1},
      {"CSR_COVERBIN_MANUALtoSTAPLEPOSITION", {{320, 3}, {332, 1}, {333, 4}}, 0},
      {"CSR_COVERBIN_MANUALtoSTAPLEPOSITION", {{320, 3}, {332, 0}, {333, 4}}, 1},
      {"CSR_DMBIN_MANUALtoPUNCHPOSITION", {{265, 4}, {333, 1}, {332, 0}, {341, 1}}, 0},
      {"CSR_DMBIN_MANUALtoPUNCHPOSITION", {{265, 1}, {333, 4}, {332, 0}, {341, 1}}, 1},
      {"CSR_DMBIN_MANUALtoPUNCHPOSITION", {{265, 1}, {333, 4}, {332, 2}, {341, 1}}, 0},
  });
}

// The variant's tray rules allow every set that holds their inputs.
TEST_F(V7QARules, VariantTrayRules) {
  // Replaces the driver that SetUp installed, so the items are seeded and the model opened only
  // after this.
  Install(catalogue::V7QArcDriverName(2), "2.3.2.4", V7QAItems);
  V7QAItems();
  ASSERT_NE(Open(), nullptr);
  // Source 3 with 778 at 0 gets 0 in OptionAndOutputRules and 1 here. The inputs must still exist:
  // 265 alone gives 0 although V7QAItems has 778 at 1, so the rule sees only the listed items.
  // PHCFtoTRAY6 goes on refusing source 11 without its tray.
  RunRuleAnswers(*h->object, {
      {"CSR_P4TRAYtoTRAY2", {{265, 266}, {778, 1}}, 1},
      {"CSR_P4TRAYtoTRAY2", {{265, 3}, {778, 0}}, 1},
      {"CSR_P4TRAYtoTRAY2", {{265, 3}}, 0},
      {"CSR_PMULTITRAYtoTRAY2", {{265, 3}, {787, 1}}, 1},
      {"CSR_PMULTITRAYtoTRAY2", {{787, 1}}, 0},
      {"CSR_PHCFtoTRAY6", {{265, 11}, {769, 0}}, 0},
  });
  Close();
  // Source 266 with the four-tray module is refused in RefusalsSeenInTheTrace and passes here;
  // having neither tray module is still refused.
  RunRules({{"Copies:1", {{265, 266}}, ""}, {"Copies:1", {{778, 0}}, "４段トレイとマルチトレイ"}});
}

}  // namespace
