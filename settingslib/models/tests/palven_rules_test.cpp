// The Palven family's constraint rules, seen through the trace of a refused update.
#include <string>
#include <vector>

#include "settingslib/catalogue/palven_drivers.h"
#include "settingslib/models/palven/palven.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/palven_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// The tests run on the Palven printer driver with the item values of PalvenItems as their
// baseline, so a row lists only the items that differ from it. The baseline values that matter
// most here are paper size 8 at 9, output size 262 at 267, source 265 at 7, paper-size group 804
// at 0 and tray count 805 at 1.
class PalvenRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PalvenDriverName(), "2.5.4.11", PalvenItems); }
};

// Rows that pick Tray2 or Tray3 need this: at the baseline's 805 of 1 Tray2 is refused by
// TRAYMODULEtoINPUTBIN, and at 2 Tray3 still is.
const std::vector<Item> kThreeTrays = {{805, 3}};
// Each row whose settings ask for a LongEdge or ShortEdge duplex carries this, because the
// baseline holds 775 at 0.
const std::vector<Item> kDuplexUnit = {{775, 1}};

// A row gives the settings, the items laid over the baseline and the name of the rule that must
// refuse; an empty name means the settings must pass. Three copies are refused only while 481 is
// 1. A1 alone is refused against its output size, but passes once OutPaper:A4 and group 1 are
// given.
TEST_F(PalvenRules, CopiesAndScaledSizes) {
  RunRules({
      {"Copies:3", {{481, 1}}, "OHPINSERTSHEETtoCOPIES"},
      {"Copies:1", {{481, 1}, {4102, 3}}, ""},
      {"Copies:3", {}, ""},
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:11X15", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:10X11", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A4", {{804, 1}}, ""},
      {"PaperSize:11X15,OutPaper:A3", {{804, 4}}, ""},
  });
}

// The printed size against the paper source in each paper-size group; every combination without a row is
// refused.
TEST_F(PalvenRules, PrintedSizesAgainstTraysAndGroups) {
  // Copies:1 changes nothing of interest and only makes the update run the rules, so the case lies
  // in the items. Size 43 in group 1 passes from source 4 but is refused from 1 and 7, and from 4
  // in group 0. It gives the same answer in output size 262 as in paper size 8, so a new size
  // needs rows for both items. Groups 2 and 3, an absent group and source 5 are refused even with
  // the baseline sizes.
  RunRules({
      {"Copies:1", {{8, 43}, {804, 1}, {265, 4}}, ""},
      {"Copies:1", {{8, 43}, {804, 1}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, {804, 1}, {265, 7}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 43}, {804, 0}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 43}, {804, 1}, {265, 4}}, ""},
      {"Copies:1", {{262, 43}, {804, 4}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 278}, {804, 4}, {265, 4}}, ""},
      {"Copies:1", {{8, 278}, {804, 1}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 6}, {804, 4}, {265, 1}}, ""},
      {"Copies:1", {{8, 6}, {804, 0}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 6}, {804, 0}, {265, 4}}, ""},
      {"Copies:1", {{8, 7}, {804, 1}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", With(kThreeTrays, {{8, 7}, {804, 0}, {265, 2}}), ""},
      {"Copies:1", With(kThreeTrays, {{8, 282}, {804, 1}, {806, 1}, {265, 257}}), ""},
      {"Copies:1", {{262, 276}, {804, 1}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 20}, {804, 0}, {265, 7}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 20}, {804, 0}, {265, 4}}, ""},
      {"Copies:1", {{8, 301}, {265, 4}}, ""},
      {"Copies:1", {{8, 262}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{804, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{804, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{804, kAbsent}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{265, 5}}, "PAPERSOURCEtoPAPERSIZE"},
  });
}

// Insert sheets from the bypass tray, and covers from the trays, refuse the small, envelope and user sizes.
TEST_F(PalvenRules, InsertSheetAndCoverTraysBySize) {
  // Source 4 is set in the item rows because size 20 from the baseline's source 7 would already
  // break the tray rule. The insert-sheet refusal needs both 481 at 1 and a refused size: with 481
  // at 0 size 20 passes, and with 481 at 1 the baseline sizes pass. Likewise DL is refused for a
  // cover from Tray2, but passes with the cover from MSI or with CoverType:None.
  RunRules({
      {"Copies:1", {{481, 1}, {265, 4}, {388, 3}, {262, 20}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 1}, {265, 4}, {388, 3}, {8, 264}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 0}, {265, 4}, {262, 20}}, ""},
      {"Copies:1", {{481, 1}, {265, 4}, {388, 3}}, ""},
      {"CoverType:Top,CoverBin:Tray2,PaperSize:DL,PaperSource:MSI", kThreeTrays, "PAPERSIZEtoCOVERBIN"},
      {"CoverType:Blank,CoverBin:Tray1,OutPaper:User7,PaperSource:MSI", {}, "PAPERSIZEtoCOVERBIN"},
      {"CoverType:Top,CoverBin:MSI,PaperSize:DL,PaperSource:MSI", {}, ""},
      {"CoverType:None,CoverBin:Tray2,PaperSize:DL,PaperSource:MSI", kThreeTrays, ""},
      {"CoverType:Top,CoverBin:Tray1,PaperSize:A5", {}, ""},
  });
}

TEST_F(PalvenRules, DuplexBySizeAndPaperType) {
  // The refusals are paired with rows that change one condition. DL and Thick pass again with
  // Duplex:None, and a refused type matters by its source: Thick from MSI is refused, while Label
  // from Tray1 passes. PaperTypeForAPS is tested on the baseline's source, and with Tray1 chosen
  // even Thick passes there.
  RunRules({
      {"PaperSize:DL,PaperSource:MSI,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoOUTPAPER"},
      {"PaperSize:DL,PaperSource:MSI,Duplex:None", kDuplexUnit, ""},
      {"PaperSize:A4,Duplex:ShortEdge", kDuplexUnit, ""},
      {"PaperSize:User2,PaperSource:MSI,Duplex:ShortEdge", kDuplexUnit, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{16, 4}}, "DUPLEXtoOUTPAPER"},
      {"PaperSource:MSI,PaperType:Thick,Duplex:LongEdge", kDuplexUnit, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Thin,Duplex:ShortEdge", kDuplexUnit, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Thick,Duplex:None", kDuplexUnit, ""},
      {"PaperSource:MSI,PaperType:User1,Duplex:ShortEdge", kDuplexUnit, ""},
      {"PaperSource:Tray1,PaperType:Label,Duplex:LongEdge", kDuplexUnit, ""},
      {"PaperTypeForAPS:OHP,Duplex:ShortEdge", kDuplexUnit, "DUPLEXtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:Anything,Duplex:ShortEdge", kDuplexUnit, ""},
      {"PaperTypeForAPS:Thick,Duplex:LongEdge,PaperSource:Tray1", kDuplexUnit, ""},
      {"Duplex:LongEdge", With(kDuplexUnit, {{4102, 28}}), ""},
  });
}

TEST_F(PalvenRules, LayoutAndForms) {
  // Booklet shows how conditions build up: alone it fails on duplex, with LongEdge it fails on the
  // output size, and with OutPaper:A3 as well it passes. The optional fourth field of a row sets
  // text items; 340 is empty in the baseline, so OverlayPrint is refused until a row gives it a
  // name such as "F". The row with 295 at 32 leaves 340 empty too, so it breaks two rules and yet
  // must report NUPtoFORM.
  RunRules({
      {"Copies:1", {{295, 3}}, "NUPtoPAGECOMPOSETYPE"},
      {"FormMake:OverlayPrint", {{295, 32}}, "NUPtoFORM"},
      {"PageComposeType:Poster", {{382, 4}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"PageComposeType:Booklet", {}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Booklet,Duplex:LongEdge", kDuplexUnit, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"PageComposeType:Booklet,Duplex:LongEdge,OutPaper:A3", kDuplexUnit, ""},
      {"PageComposeType:Poster,FormMake:OverlayPrint", {}, "PAGECOMPOSETYPEtoFORM"},
      {"PageComposeType:Poster,CoverType:Top", {}, "PAGECOMPOSETYPEtoCOVERTYPE"},
      {"PageComposeType:Poster", {}, ""},
      {"Copies:1", {{267, 4}, {295, 2}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {321, 2}, {16, 2}, {262, 8}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"BindingMargin:LongLeft,AdjustPrintPosition:Position", {}, "MARGINSIDEtoPRINTPOSITION"},
      {"AdjustPrintPosition:Position,PageComposeType:Poster", {}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"FormMake:FormCreate,FormPath:C:\\f", {}, "FORMDIRECTORY_REGFORMNAME"},
      {"FormMake:OverlayPrint", {}, "FORMOVERLAY_REGFORMNAME"},
      {"FormMake:OverlayPrint", {}, "", {{340, "F"}}},
      {"FormMake:OverlayPrint", {}, "", {{340, "12345678"}}},
      {"FormMake:None", {}, ""},
  });
}

TEST_F(PalvenRules, InsertSheetTrays) {
  // In the cover rows the paper source stays on Tray2 while cover and insert sheets share Tray3,
  // so the clash between source and insert tray cannot be what refuses them. Different trays are
  // not enough by themselves: source Tray2 with inserts from Tray3 passes, but source Tray1 with
  // inserts from Tray2 is refused by another rule.
  RunRules({
      {"OHPInsertSheet:Yes,PaperSource:Tray2,OHPInsertSheetBin:Tray2", kThreeTrays, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"OHPInsertSheet:No,PaperSource:Tray2,OHPInsertSheetBin:Tray2", kThreeTrays, ""},
      {"OHPInsertSheet:Yes,PaperTypeForAPS:OHP", {}, ""},
      {"OHPInsertSheet:Yes,PaperSource:Tray2,OHPInsertSheetBin:Tray3", kThreeTrays, ""},
      {"CoverType:Blank,CoverBin:Tray3,OHPInsertSheet:Yes,OHPInsertSheetBin:Tray3,PaperSource:Tray2", kThreeTrays,
       "COVERBINtoOHPINSERTSHEETBIN"},
      {"CoverType:Top,CoverBin:Tray3,OHPInsertSheet:Yes,OHPInsertSheetBin:Tray3,PaperSource:Tray2", kThreeTrays,
       "COVERBINtoOHPINSERTSHEETBIN"},
      {"CoverType:None,CoverBin:Tray3,OHPInsertSheet:Yes,OHPInsertSheetBin:Tray3,PaperSource:Tray2", kThreeTrays,
       ""},
      {"OHPInsertSheet:Yes,PaperSource:Tray1,OHPInsertSheetBin:Tray2", kThreeTrays, "INPUTBINtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:Tray2,Duplex:LongEdge", With(kThreeTrays, kDuplexUnit), "DUPLEXtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:Auto,PaperTypeForAPS:Normal", {}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:MSI,PaperType:OHP,OHPInsertSheetBin:MSI", {}, "OHPINSERTSHEETBINtoPAPERTYPE"},
  });
}

TEST_F(PalvenRules, TraysAndEightKSizes) {
  // Item 806 decides which of the 8K and 16K names are allowed: 0 takes 8KAI and refuses 8KAIW, 1
  // refuses 8KAI and 16KAI, and 2 takes 8KAIW. When 806 is absent, even an update that names no
  // size is refused.
  RunRules({
      {"PaperSource:Tray2", {}, "TRAYMODULEtoINPUTBIN"},
      {"PaperSource:Tray3", {{805, 2}}, "TRAYMODULEtoINPUTBIN"},
      {"PaperSource:Tray2", {{805, 2}}, ""},
      {"PaperSize:8KAI", {{804, 1}, {806, 1}}, "8K16K_PAPERSIZE"},
      {"PaperSize:A4,OutPaper:16KAI", {{804, 1}, {806, 1}}, "8K16K_PAPERSIZE"},
      {"PaperSize:8KAI", {{804, 1}, {806, 0}}, ""},
      {"PaperSize:8KAIW", {{804, 1}, {806, 0}}, "8K16K_PAPERSIZE"},
      {"PaperSize:A4,OutPaper:16KAIW", {{804, 1}, {806, 0}}, "8K16K_PAPERSIZE"},
      {"PaperSize:8KAIW", {{804, 1}, {806, 2}}, ""},
      {"Copies:1", {{806, kAbsent}}, "8K16K_PAPERSIZE"},
  });
}

// The insert-tray rule reads both trays first, then tests the row built from them item by item.
TEST_F(PalvenRules, InsertTrayRuleReadsBothTraysBeforeTheBuiltRow) {
  ASSERT_NE(Open(), nullptr);
  // An answer of 0 is a refusal. Equal trays of 3 cost two reads for the trays and three for the
  // built row, which ends on 481 and so decides the answer. Equal trays of 7 build no row, so the
  // rule passes after two reads although 481 is 1.
  RunReadsAfterInputs(*h->object, {
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 0}}, 1, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
  });
  Close();
}

}  // namespace

namespace {

// The tray rule takes the paper-size group first, then the output size, the paper size and the tray, and each row
// tests the group before the sizes (a row of another group reads only the group, once per tray column).
TEST_F(PalvenRules, TrayRuleTestsTheGroupFirst) {
  ASSERT_NE(Open(), nullptr);
  // Both lists begin with the four inputs 804, 262, 8 and 265. In group 1 the first row matches
  // the group and goes on to the two sizes; in group 0 the group is read seven more times before
  // any size is read again. Adding or reordering rows ahead of the matching one changes these
  // lists.
  for (const CallReadsCase& c : std::vector<CallReadsCase>{
           {.items = {{804, 1}, {262, 267}, {8, 9}, {265, 7}}, .answer = 1, .first = {{804, 262, 8, 265, 804, 262, 8}}},
           {.items = {{804, 0}, {262, 267}, {8, 9}, {265, 7}},
            .answer = 1,
            .first = {{804, 262, 8, 265, 804, 804, 804, 804, 804, 804, 804}}},
       })
    ExpectCallReads("CSR_PAPERSOURCEtoPAPERSIZE",
                    [&](CAttrSet* set) { return RuleNamed(*h->object, "CSR_PAPERSOURCEtoPAPERSIZE")->Check(set); }, {}, c);
  Close();
}

}  // namespace

namespace {

// The insert-sheet and cover rules read the tray (and the cover type) once, then try rows that hold the values
// read, so each row that gets that far reads them again.
TEST_F(PalvenRules, SheetAndCoverRulesReadTheirTraysOnceBeforeRowsHoldingThem) {
  ASSERT_NE(Open(), nullptr);
  // The small sizes before "DL" (27) in the rows: each such row reads the two sizes only.
  std::vector<DWORD> toDL;
  // Seven rows of two reads each make 14 reads, in the order output size, then paper size. A size
  // row added before DL has to raise this count.
  for (int row = 0; row < 7; ++row) toDL.insert(toDL.end(), {262, 8});
  // Takes its first list by value, so appending leaves toDL and the other operands unchanged.
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Sources 7 and 4 have rows, and size 43 is matched by the first of them, giving five reads in
  // all. Source 1 has none, so the rule passes after reading 265 alone. For covers, DL takes the
  // two inputs, the 14 reads of the smaller rows and four more. With cover type 0 or cover tray 4
  // the rule stops after the two inputs.
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 43}, {265, 7}, {481, 1}}, 0, {265, 262, 8, 265, 481}},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 43}, {265, 4}, {481, 1}}, 0, {265, 262, 8, 265, 481}},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 43}, {265, 1}, {481, 1}}, 1, {265}},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 27}, {332, 1}, {333, 3}}, 0,
       then(then({332, 333}, toDL), {262, 8, 332, 333})},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 27}, {332, 0}, {333, 3}}, 1, {332, 333}},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 27}, {332, 1}, {333, 4}}, 1, {332, 333}},
  });
  Close();
}

// The cover-tray rule reads the cover's tray, then the OHP insert sheets' tray, once each; only when they are the
// same does it try its two rows, each holding the trays read.
TEST_F(PalvenRules, CoverTrayRuleReadsItsTrayBeforeTheOhpTray) {
  ASSERT_NE(Open(), nullptr);
  // All cases read 332, 333, 481 and 389 and then the two trays again to compare them. Cover type
  // 1 is refused by the first row; type 2 fails that row at 332 and is refused by the second,
  // hence one more 332. Type 0 fails both rows at 332 and passes. With trays 3 and 4 no row is
  // tried.
  RunRuleReads(*h->object, "CSR_COVERBINtoOHPINSERTSHEETBIN", {
      {{{332, 1}, {333, 3}, {481, 1}, {389, 3}}, 0, {332, 333, 481, 389, 333, 389, 332, 333, 481, 389}},
      {{{332, 2}, {333, 3}, {481, 1}, {389, 3}}, 0, {332, 333, 481, 389, 333, 389, 332, 332, 333, 481, 389}},
      {{{332, 0}, {333, 3}, {481, 1}, {389, 3}}, 1, {332, 333, 481, 389, 333, 389, 332, 332}},
      {{{332, 2}, {333, 3}, {481, 1}, {389, 4}}, 1, {332, 333, 481, 389, 333, 389}},
  });
  Close();
}

}  // namespace
