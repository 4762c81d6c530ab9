// CQvDdmBandrel's constraint rules: covers, print type, forms, paper, trays, duplex, page composition, binding
// margin, insert sheets, colour, tray module, print mode and hard disk.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/simulated_sleep.h"
#include "settingslib/catalogue/bandrel_drivers.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/bandrel/bandrel.h"
#include "settingslib/models/tests/bandrel_items.h"
#include "settingslib/models/tests/rule_answers.h"

// Checks the constraint rules in three ways: through a settings string, by asking one named rule
// directly, and by the order in which a rule reads its items. The starting items of BandrelItems
// pass the rules, so a row changes a few of them and expects the name of the rule that refuses, or
// an empty text for a pass. When several rules would refuse, the row names the one that answers
// first. The application value set through this function outlives a single check, so the fixture
// clears it after each test.
extern "C" uintptr_t qvPAPI_SetApplication(uintptr_t);

namespace {

using namespace modeltest;

class BandrelRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::BandrelDriverName(), "2.5.5.11", BandrelItems); }
  // One test sets the application value to 2, under which print type 1 needs no user name. Left
  // set, it would let later user-name rows pass that expect a refusal.
  void TearDown() override {
    qvPAPI_SetApplication(0);
    ModelTest::TearDown();
  }
};

// Copies:1 repeats the starting value of item 12, so in those rows the listed items alone decide.
// A form with two pages per sheet is refused by NUPtoFORM; with three pages the margin-side rule,
// which refuses 3 even without a form, is the one reported. A blank cover with two copies passes
// once item 18 is 1.
TEST_F(BandrelRules, CoversPrintTypeFormsAndComposition) {
  RunRules({
      {"CoverType:Blank", {{12, 1}, {18, 0}}, ""},
      {"CoverType:Blank,Copies:2", {{18, 0}}, "COVERTYPEtoCOPIES"},
      {"CoverType:Blank,Copies:2", {{18, 1}}, ""},
      {"Copies:2", {{332, 3}}, "COVERTYPEtoCOPIES"},
      {"PrintType:SamplePrint", {{771, 1}}, "PRINTTYPEtoCOPIES", {{1033, "Sato"}}},
      {"PrintType:SamplePrint,Copies:2", {{771, 1}, {18, 1}}, "", {{1033, "Sato"}}},
      {"Copies:1", {{295, 2}, {336, 1}}, "NUPtoFORM"},
      {"Copies:1", {{339, 1}}, ""},
      {"Copies:1", {{295, 3}, {336, 1}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"PageComposeType:Poster", {{336, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"PageComposeType:Poster,CoverType:Top", {}, "PAGECOMPOSETYPEtoCOVERTYPE"},
      {"Copies:1", {{321, 3}}, "PAGECOMPOSETYPEtoCOVERTYPE"},
      {"PageComposeType:Booklet", {}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"PageComposeType:Booklet,OutPaper:A4,CoverType:Blank", {{16, 2}}, ""},
      {"PageComposeType:Poster", {}, ""},
      {"OHPInsertSheet:Yes", {{4102, 3}}, ""},
      {"OHPInsertSheet:Yes,Copies:5", {{4102, 3}}, "OHPINSERTSHEETtoCOPIES"},
      {"Copies:5", {}, ""},
  });
}

// A3 is refused against the starting output size but passes once A4 and Tray1 are named. For user
// papers at MSI, 1000 x 1480 and 2159 x 3556 pass, while 888 x 1480 and 3000 x 4200 are refused,
// so the lower limit of the short edge lies above 888 and no higher than 1000. The results are the
// same whether the paper is the paper size or the output size, and User1 without a definition is
// refused.
TEST_F(BandrelRules, PaperSizesAndSources) {
  RunRules({
      {"PaperSize:A3", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 277}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A3,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"PaperSource:Tray2", {{805, 2}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray1", {{804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", {{804, 1}}, ""},
      {"PaperSize:LongAx3,PaperSource:MSI,PaperType:Thick", {{804, 1}}, ""},
      {"PaperSize:LongAx3,PaperSource:Auto", {{804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{265, 5}}, ""},
  });
  // User paper 1 by its size and the tray, as the paper size and as the output size; without it the tray refuses.
  RunRules({
      {"PaperSize:User1,PaperSource:MSI", {}, "", {}, {{1, 1000, 1480}}},
      {"OutPaper:User1,PaperSource:MSI", {}, "", {}, {{1, 1000, 1480}}},
      {"PaperSize:User1,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{1, 1000, 1480}}},
      {"OutPaper:User1,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{1, 1000, 1480}}},
      {"PaperSize:User1,PaperSource:MSI", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{1, 3000, 4200}}},
      {"OutPaper:User1,PaperSource:MSI", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{1, 3000, 4200}}},
      {"PaperSize:User1,PaperSource:MSI", {}, "", {}, {{1, 2159, 3556}}},
      {"OutPaper:User1,PaperSource:MSI", {}, "", {}, {{1, 2159, 3556}}},
      {"PaperSize:User1,PaperSource:MSI", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{1, 888, 1480}}},
      {"OutPaper:User1,PaperSource:MSI", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{1, 888, 1480}}},
      {"PaperSize:User1,PaperSource:MSI", {}, "PAPERSOURCEtoPAPERSIZE"},
  });
}

// Many rows come in pairs that differ in one setting, to show what switches a rule on. C5 with the
// insert sheets in Tray1 is refused only while the sheets are on, and Hagaki with a cover from
// Tray1 passes once the cover comes from MSI. Keep both halves of a pair when changing one.
TEST_F(BandrelRules, TraysDuplexTypesAndComposition) {
  // The Hagaki and LongAx3 rows run in this group. The DL rows stay in the starting group 0, as
  // group 1 replaces DL as output size.
  const std::vector<Item> group1 = {{804, 1}};
  RunRules({
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray1", {{4102, 3}}, ""},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray1,PaperSize:A3,OutPaper:A5", {{4102, 3}}, ""},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray1,OutPaper:C5,PaperSource:MSI,PaperType:Envelope", {},
       "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"OHPInsertSheetBin:Tray1,OutPaper:C5,PaperSource:MSI,PaperType:Envelope", {}, ""},
      {"CoverType:Top,CoverBin:Tray1", {}, ""},
      {"CoverType:Top,CoverBin:Tray1,PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", group1,
       "PAPERSIZEtoCOVERBIN"},
      {"CoverType:Top,CoverBin:MSI,PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", group1, ""},
      {"Copies:1", {{332, 1}, {333, 7}}, "PAPERSIZEtoCOVERBIN"},
      {"Copies:1", {{16, 2}}, ""},
      {"OutPaper:C5,PaperSource:MSI,PaperType:Envelope", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{16, 4}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Normal", group1, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Hagaki", group1, ""},
      {"OutPaper:DL,PaperSource:MSI,PaperType:Hagaki", {}, "OUTPAPERtoPAPERTYPE"},
      {"OutPaper:DL,PaperSource:MSI,PaperType:Envelope", {}, ""},
      {"PaperSize:LongAx3,PaperSource:MSI,PaperType:SuperThick", group1, "OUTPAPERtoPAPERTYPE"},
      {"PaperSize:LongAx3,PaperSource:MSI,PaperType:Thick", group1, ""},
      {"PageComposeType:Booklet,OutPaper:A4", {{295, 2}, {16, 2}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 3}, {321, 1}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"PageComposeType:Poster", {{382, 3}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"PageComposeType:Booklet,OutPaper:A4", {{382, 3}, {16, 2}}, ""},
      {"PageComposeType:Poster", {{16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Booklet,OutPaper:A4", {{16, 3}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Poster", {}, "PAGECOMPOSETYPEtoSTAMP", {{297, "Approved"}}},
      {"PageComposeType:Booklet,OutPaper:A4", {{16, 2}}, "", {{297, "Approved"}}},
      {"PaperSource:MSI,PaperType:Label", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:CoatedPaper", {{16, 2}}, ""},
      {"PaperTypeForAPS:Anything", {{16, 3}}, ""},
      {"Copies:1", {{16, 3}, {4102, 22}}, "DUPLEXtoPAPERTYPEAPS"},
  });
}

// Whether a side is allowed depends on orientation, pages per sheet and item 16 together. Side 6
// passes in portrait, fails in landscape, and passes in landscape again with two pages per sheet;
// with item 16 at 2 it fails in both orientations. Values without a row, such as side 9 or
// orientation 0, are refused. Item 4106 at 1 conflicts with a margin side, a poster or a booklet,
// while at 2 it passes with side 1.
TEST_F(BandrelRules, BindingMarginSide) {
  constexpr Item kShortUpper{267, 6}, kLongLeft{267, 1}, kLand{7, 2}, kTwoUp{295, 2};
  RunRules({
      {"Copies:1", {kShortUpper}, ""},
      {"Copies:1", {kShortUpper, kLand}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {kShortUpper, kTwoUp, kLand}, ""},
      {"Copies:1", {kShortUpper, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {kShortUpper, {16, 2}, kLand}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {kShortUpper, {16, 3}}, ""},
      {"Copies:1", {{267, 3}, {16, 2}, kLand}, ""},
      {"Copies:1", {{267, 3}, {16, 3}, kLand}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 0}, {295, 32}, {16, 3}, kLand}, ""},
      {"Copies:1", {{7, 0}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 9}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"PageComposeType:Poster", {kLongLeft}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"PageComposeType:Booklet,OutPaper:A4", {kLongLeft, {16, 2}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {kLongLeft, {498, 1}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{498, 1}}, ""},
      {"Copies:1", {{498, 2}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {kLongLeft, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{4106, 1}}, ""},
      {"Copies:1", {kLongLeft, {4106, 2}}, ""},
      {"PageComposeType:Poster", {{4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"PageComposeType:Booklet,OutPaper:A4", {{4106, 1}, {16, 2}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
  });
}

// The rules that an earlier rule answers first in the setting flow, each alone.
TEST_F(BandrelRules, RulesAnsweredFirstByAnother) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Here the numbers are the named rule's own answer, 1 to allow and 0 to refuse, with no other
  // rule in the way. An item given as kAbsent is left out: the hard disk rule allows print type 3
  // with 771 at 1 and refuses it when 771 is missing.
  RunRuleAnswers(*h->object, {
      // Side 0 has no row: any page count is allowed here, where the duplex rule refuses 3.
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 0}, {295, 3}, {7, 1}}, 1},
      {"CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", {{267, 0}, {295, 3}, {16, 1}, {7, 1}}, 0},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 4}, {295, 1}, {7, 1}}, 0},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 4}, {295, 8}, {7, 1}}, 1},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 2}, {295, 16}, {7, 2}}, 0},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 2}, {295, 1}, {7, kAbsent}}, 0},
      // A poster refuses print-position adjustment whatever the side.
      {"CSR_MARGINSIDEtoPAGECOMPOSETYPE", {{321, 1}, {4106, 1}}, 0},
      {"CSR_MARGINSIDEtoPAGECOMPOSETYPE", {{321, 0}, {4106, 1}}, 1},
      {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 0}, {321, 2}}, 1},
      {"CSR_OHPINSERTSHEETBINtoPAPERTYPE", {{389, 4}, {481, 1}, {388, 3}}, 0},
      {"CSR_OHPINSERTSHEETBINtoPAPERTYPE", {{389, 4}, {481, 0}, {388, 3}}, 1},
      {"CSR_OHPINSERTSHEETBINtoPAPERTYPE", {{389, 4}, {481, 1}, {388, 1}}, 1},
      {"CSR_DUPLEXtoOHPINSERTSHEET", {{16, 4}, {481, 1}}, 1},
      {"CSR_HDD", {{334, 3}, {771, 1}}, 1},
      {"CSR_HDD", {{334, 3}, {771, kAbsent}}, 0},
  });
}

// Which paper type counts depends on the tray. With the automatic tray it is item 4102, so the
// sheets fail at its starting 48 and pass at 3; at MSI it is the named type, so Normal fails even
// with 4102 at 3. Tray conflicts with the paper source or the cover count only while the sheets
// are on, and for the cover only while there is one.
TEST_F(BandrelRules, InsertSheets) {
  constexpr Item kOhpForAuto{4102, 3};
  RunRules({
      {"OHPInsertSheet:Yes", {}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes", {kOhpForAuto}, ""},
      {"OHPInsertSheet:Yes,PaperSource:MSI,PaperType:OHP", {}, ""},
      {"OHPInsertSheet:Yes,PaperSource:MSI,PaperType:Normal", {kOhpForAuto}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:Tray1,PaperType:Normal", {}, ""},
      {"OHPInsertSheet:Yes,PaperSource:Tray1", {{16, 2}}, "DUPLEXtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,PaperSource:Tray1", {{16, 3}}, "DUPLEXtoOHPINSERTSHEET"},
      {"PaperSource:Tray1", {{16, 2}}, ""},
      {"OHPInsertSheet:Yes", {{805, 2}, {265, 3}, {389, 3}}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"OHPInsertSheet:No", {{805, 2}, {265, 3}, {389, 3}}, ""},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray1,PaperSource:Tray1", {}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray1,CoverType:Top,CoverBin:Tray1", {kOhpForAuto},
       "OHPINSERTSHEETBINtoCOVERBIN"},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray1,CoverBin:Tray1", {kOhpForAuto}, ""},
      {"OHPInsertSheetBin:Tray1,CoverType:Top,CoverBin:Tray1", {}, ""},
  });
}

// Sample print shows the order of the refusals: without item 18 it fails on collation, with it but
// without a user name on the name, and with both but no hard disk on HDD. Tray module 2 allows
// item 265 at 3 but not at 2, and module 3 allows 2 but not 257. The HIGHMINUTE rule refuses paper
// type 3 at tray 4 and lets it pass at tray 1.
TEST_F(BandrelRules, ColourFormsPrintTypeTraysAndModes) {
  constexpr Item kSample{334, 2}, kHardDisk{771, 1}, kCollate{18, 1};
  const std::vector<TextItem> named = {{1033, "Sato"}};
  RunRules({
      {"Copies:1", {{270, 1}, {293, 3}}, "COLORMODEtoICMMODE"},
      {"Copies:1", {{270, 1}, {293, 4}}, "COLORMODEtoICMMODE"},
      {"Copies:1", {{270, 1}, {293, 2}}, ""},
      {"Copies:1", {{293, 4}}, ""},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{337, "C:\\Forms"}}},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{338, "Invoice"}}},
      {"Copies:1", {{336, 1}}, "", {{337, "C:\\Forms"}, {338, "Invoice"}}},
      {"Copies:2", {kSample, kHardDisk}, "PRINTTYPEtoCOLLATE", named},
      {"Copies:2", {kSample, kHardDisk, kCollate}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{334, 1}, kHardDisk}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{334, 1}, kHardDisk}, "", named},
      {"Copies:1", {{334, 4}, kHardDisk}, ""},
      {"Copies:2", {kSample, kCollate}, "HDD", named},
      {"Copies:1", {{334, 4}}, "HDD"},
      {"Copies:1", {{334, 5}, kHardDisk}, ""},
      {"Copies:1", {{771, 2}}, "HDD"},
      {"Copies:1", {{334, 1}, {771, 2}}, "HDD", named},
      {"Copies:1", {{805, 1}, {265, 3}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, 1}, {265, 2}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, 2}, {265, 2}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, 2}, {265, 3}}, ""},
      {"Copies:1", {{805, 3}, {265, 257}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, 3}, {265, 2}}, ""},
      {"Copies:1", {{805, 0}, {265, 257}}, ""},
      {"PaperSource:Tray1", {{805, 1}}, ""},
      {"PaperSource:MSI", {{805, 1}}, ""},
      {"Copies:1", {{271, 1288}, {293, 4}}, "POLISHtoPARAM_NONE"},
      {"Copies:1", {{271, 1288}}, ""},
      {"Copies:1", {{271, 257}, {265, 4}, {388, 3}}, "HIGHMINUTEtoPAPERTYPE"},
      {"Copies:1", {{271, 257}, {265, 4}, {388, 19}}, "HIGHMINUTEtoPAPERTYPE"},
      {"Copies:1", {{271, 257}, {265, 4}, {388, 1}}, ""},
      {"Copies:1", {{271, 257}, {265, 1}, {388, 3}}, ""},
  });
  // Under application value 2 no user name is needed.
  qvPAPI_SetApplication(2);
  // The same row was refused by PRINTTYPEtoUSERNAME above, so the pass comes from the application
  // value alone.
  RunRules({{"Copies:1", {{334, 1}, kHardDisk}, ""}});
}

// The user-paper operation adds no yield of its own to the twenty papers' reads, its scratch rule and its scope.
// The bypass paper-type rule reads the paper size and the output size, then tries the rows of the printed
// size's paper types one at a time, item by item (an "any" paper size not read).
TEST_F(BandrelRules, BypassPaperTypeRowsOneAtATime) {
  ASSERT_NE(Open(), nullptr);
  // Builds the expected reads: the two sizes, then the reads of one row repeated for the n rows
  // tried.
  const auto rows = [](size_t n, std::vector<DWORD> row) {
    std::vector<DWORD> after{8, 262};
    for (size_t k = 0; k < n; ++k) after.insert(after.end(), row.begin(), row.end());
    return after;
  };
  std::vector<DWORD> matchFirst = rows(1, {262, 8, 265, 388});
  // With paper size 43 and tray 1, each of 17 rows stops at item 265, giving 2 + 17 * 3 = 53
  // reads. At tray 4 with type 10 the first row matches, so one row of four reads ends in a
  // refusal. Output size 43 also tries 17 rows, without reading item 8. Size 9 has no rows,
  // leaving the two size reads.
  RunReadsAfterInputs(*h->object, {
      {"CSR_OUTPAPERtoPAPERTYPE", {{262, 267}, {8, 43}, {265, 1}, {388, 10}}, 1, rows(17, {262, 8, 265})},
      {"CSR_OUTPAPERtoPAPERTYPE", {{262, 267}, {8, 43}, {265, 4}, {388, 10}}, 0, matchFirst},
      {"CSR_OUTPAPERtoPAPERTYPE", {{262, 43}, {8, 9}, {265, 4}, {388, 18}}, 1, rows(17, {262, 265, 388})},
      {"CSR_OUTPAPERtoPAPERTYPE", {{262, 267}, {8, 264}, {265, 4}, {388, 0}}, 1, rows(1, {262, 8, 265, 388})},
      {"CSR_OUTPAPERtoPAPERTYPE", {{262, 267}, {8, 9}, {265, 4}, {388, 10}}, 1, rows(0, {})},
  });
  Close();
}

TEST_F(BandrelRules, UserPaperOperationDoesNotYield) {
  plat::testing::ScopedSimulatedSleep simulated;
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CQvDdmBandrel>();
  ASSERT_NE(o, nullptr);
  o->CreatePDInfo();
  LONG longEdge = 0, shortEdge = 0;
  char name[64] = {};
  const auto form = YieldsOf([&] { o->GetForm(1, &longEdge, &shortEdge, name, sizeof name); });
  // The baseline builds the scratch rule inside the measured call, as the real call below does, so
  // its cost counts on both sides of the comparison.
  const auto own = YieldsOf([&] {
    auto scratch = std::make_unique<CConstraintRule>(*o, "");
    CTraceScope scope(u"", u"LO_CSR_", nullptr, 0);
  });
  CAttrSet set(true);
  int flags[20] = {};
  // If one GetForm yielded 3 times and the baseline 5, the expected total would be 20 * 3 + 5 =
  // 65; a single extra yield in the operation fails the test.
  EXPECT_EQ(YieldsOf([&] {
              o->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(&set, std::make_unique<CConstraintRule>(*o, ""), flags,
                                                              0, 0);
            }),
            20 * form + own);
  Close();
}

// Bandrel with its bypass user-paper flags counted.
class CBypassFlagsCounted : public CQvDdmBandrel {
 public:
  using CQvDdmBandrel::CQvDdmBandrel;
  // Hands the scratch rule on by move and returns the base answer, so counting leaves the rule's
  // result unchanged.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* flags, int a, int b) override {
    ++calls;
    if (log) log->push_back(0);
    return CQvDdmBandrel::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(set, std::move(scratch), flags, a, b);
  }
  static inline int calls = 0;
  // Notes each call as a 0 among the noted reads.
  static inline std::vector<DWORD>* log = nullptr;
};

// The cover tray rule asks for the user-paper flags on every check whose inputs are there, cover or none, before
// it reads the cover (a call is noted as 0 among the reads); the
// paper-type rules read the sizes, or the two paper types, before anything else.
TEST_F(BandrelRules, CallsAndReadOrders) {
  InstallUnregistered<CBypassFlagsCounted> model(machine, std::string(catalogue::kFixtel3300Pcl.name), "2.5.5.11",
                                                 kKindPrinter, 138, 1121);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto rule = [&](const char* name) {
    CConstraintRule* r = RuleNamed(*h->object, name);
    EXPECT_NE(r, nullptr) << name;
    // A missing rule gives -1, which matches neither expected answer, instead of a null
    // dereference.
    return [r](CAttrSet* set) { return r ? r->Check(set) : -1; };
  };
  // In the first two rows the 0 comes before any read of 332, so the flags are asked for with the
  // cover off as well as on. Without item 333 the rule refuses after reading 262 and 8, with no
  // call at all.
  const struct {
    const char* name;
    std::vector<Item> items;
    int answer, calls;
    std::vector<DWORD> reads;  // the first reads, as many as listed
  } cases[] = {
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 8}, {333, 1}, {332, 0}}, 1, 1, {262, 8, 333, 0}},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 8}, {333, 1}, {332, 1}}, 0, 1, {262, 8, 333, 0}},
      {"CSR_PAPERSIZEtoCOVERBIN", {{262, 267}, {8, 8}, {332, 0}}, 0, 0, {262, 8}},
      {"CSR_OUTPAPERtoPAPERTYPE", {{262, 267}, {8, 43}, {265, 4}, {388, 10}}, 0, 0, {262, 8, 265, 388, 8, 262}},
      {"CSR_OUTPAPERtoPAPERTYPE", {{262, 9}, {8, 43}, {265, 4}, {388, 10}}, 1, 0, {262, 8, 265, 388, 8, 262}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 0}, {481, 1}}, 0, 0,
       {265, 388, 4102, 481, 388, 4102}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 3}, {4102, 0}, {481, 1}}, 1, 0,
       {265, 388, 4102, 481, 388, 4102}},
  };
  for (const auto& c : cases) {
    CBypassFlagsCounted::calls = 0;
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (const Item& i : c.items)
      if (i.value != kAbsent) set.Add(i.id, std::make_unique<NotedInt>(i.id, i.value, reads));
    // The flag calls go into the same list as the item reads, which is what puts the 0 in its
    // place among them.
    CBypassFlagsCounted::log = &reads;
    const int answer = rule(c.name)(&set);
    // The list is local to this pass of the loop, so the static pointer must be cleared before the
    // list is destroyed.
    CBypassFlagsCounted::log = nullptr;
    const std::string described = std::string(c.name) + " " + ::testing::PrintToString(reads);
    EXPECT_EQ(answer, c.answer) << described;
    EXPECT_EQ(CBypassFlagsCounted::calls, c.calls) << described;
    // Compares just the listed beginning, so later reads are free to change; a rule that reads
    // fewer items than listed still fails, as the lengths differ.
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + std::min(reads.size(), c.reads.size())), c.reads)
        << described;
  }
  Close();
}

// The OHP-copies rule reads the copies first, then tests the row built from them item by item.
TEST_F(BandrelRules, OhpCopiesRuleReadsTheCopiesBeforeTheBuiltRow) {
  ASSERT_NE(Open(), nullptr);
  // With the sheets on and 3 copies, item 12 is read once to build the row and again when the row
  // is tested. With the sheets off the row stops at 481, and with one copy nothing follows the
  // first read.
  RunReadsAfterInputs(*h->object, {
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}, {12, 3}}, 0, {12, 481, 12}},
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 0}, {12, 3}}, 1, {12, 481}},
      {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}, {12, 1}}, 1, {12}},
  });
  Close();
}

// The row built from the copies holds only as the rule's rows do: a copy count or an insert-sheet switch that is
// no number (read as -1) holds no condition, so the sheets are not refused for it.
TEST_F(BandrelRules, OhpCopiesRowHoldsOnlyForNumbers) {
  ASSERT_NE(Open(), nullptr);
  // The kind of value decides, not its digits: copies given as the text "3" pass where the number
  // 3 is refused.
  RunRuleAnswers(*h->object, {
                                 {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}, {12, 3}}, 0},
                                 {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}}, 1, {{12, "3"}}},
                                 {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 1}}, 1, {{12, ""}}},
                                 {"CSR_OHPINSERTSHEETtoCOPIES", {{12, 3}}, 1, {{481, "1"}}},
                                 {"CSR_OHPINSERTSHEETtoCOPIES", {{481, 0}, {12, 3}}, 1},
                             });
  Close();
}

// The page-composition rule tries the row of no binding margin first, as it does the eight sides' rows: each
// of its sub-rows reads the side, and the composition where the side is the row's.
TEST_F(BandrelRules, PageCompositionMarginRuleTriesTheNoMarginRowFirst) {
  ASSERT_NE(Open(), nullptr);
  // Stands for n sub-rows that stop at the side because it is not theirs.
  const auto sides = [](size_t n) { return std::vector<DWORD>(n, 267); };
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Nine sides with three compositions each make 27 sub-rows, so side 9, which matches none, costs
  // 27 reads and passes. Side 6 with composition 1 skips the three no-margin sub-rows, fails the
  // next on its composition, and is refused by the fifth. Side 2 comes last, so its first sub-row
  // is the 25th.
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 0}, {321, 0}}, 1, {267, 321}},
      {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 0}, {321, 2}}, 1, {267, 321, 267, 321, 267, 321}},
      {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 6}, {321, 1}}, 0, then(sides(4), {321, 267, 321})},
      {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 2}, {321, 0}}, 1, then(sides(25), {321})},
      {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 9}, {321, 1}}, 1, sides(27)},
  });
  Close();
}

// The form rule asks the form name's length only when the form path has one; either empty tries the row.
TEST_F(BandrelRules, FormRuleAsksTheNameOnlyWithAPath) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Together this path and name satisfy the form rule; the colour and form test above shows either
  // one alone refused.
  RunFormRuleNameAfterPathReads(*h->object, "C:\\Forms", "Invoice");
  Close();
}

// The user-name rule tries its rows with a name given too: the rows allowing print types 1 and 2, each reading
// the print type.
TEST_F(BandrelRules, UserNameRuleTriesItsRowsWithAName) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PRINTTYPEtoUSERNAME");
  ASSERT_NE(rule, nullptr);
  // The first 334 and 1033 are the input check and the second 1033 is the name. Type 1 then
  // matches the first row and stops, while type 0 fails both rows, hence one more 334, and still
  // passes.
  for (auto [type, want] : {std::pair<LONG, std::vector<DWORD>>{1, {334, 1033, 1033, 334}},
                            {0, {334, 1033, 1033, 334, 334}}}) {
    // Declared before the set, so it outlives the items that note their reads in it.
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
