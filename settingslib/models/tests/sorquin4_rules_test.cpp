// CQvDdmSorquin4's rules: input trays, output bins, duplex and folding, staple and punch positions, paper
// types, OHP interleaf sheets, Z-folding and print mode.
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/sorquin4_items.h"

namespace {

using namespace modeltest;

// Checks which combinations of options and driver items the model's constraint rules refuse. Most
// tests hand a table to RunRules: a row gives an option text, the items that differ from the
// Sorquin4Items starting set, and the refusing rule's name without its CSR_ prefix, or an empty
// string where the combination is allowed. The other tests open the driver and watch which items a
// rule's Check reads, and in what order, because the sequence of reads is held fixed as well as
// the answer. They reach the rules through h->object, so that work lies between Open and Close.
class Sorquin4Rules : public Sorquin4Model {};

// The effective size against the paper source, the OHP interleaf tray and the cover trays; booklet covers.
TEST_F(Sorquin4Rules, InputTrays) {
  // Rows come in near pairs, so that one changed value explains the changed answer. OutPaper
  // overrides PaperSize: A4 with OutPaper:A3 is refused at Tray3 exactly as A3 is, while A3 with
  // OutPaper:A4 passes. A cover tray counts only while its cover is on: Tray4 is refused for A3
  // with FaceCover:Yes and passes with FaceCover:No. The back cover from Tray3 is refused with
  // 4097 at 5 and passes with 4097 at 0. "Copies:1" is a neutral option for rows that vary nothing
  // but items.
  RunRules({
      {"PaperSize:A3,PaperSource:Tray3", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3,PaperSource:Tray1", {}, ""},
      {"PaperSize:A3,PaperSource:Auto", {}, ""},
      {"PaperSize:A3,PaperSource:MSI", {}, ""},
      {"PaperSize:A4,OutPaper:A3,PaperSource:Tray3", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3,OutPaper:A4,PaperSource:Tray3", {}, ""},
      {"PaperSize:A4,PaperSource:Tray4", {}, ""},
      {"PaperSize:B5", {{810, 2}, {265, 268}}, ""},
      {"PaperSize:12X18,PaperSource:Auto", {}, ""},
      {"PaperSize:12X18,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:JENVKAKU6,PaperSource:Tray1", {{804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:8KAI", {{804, 2}, {810, 1}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:MSI,PaperType:OHP,OHPInsertSheetBin:Auto", {{481, 0}}, ""},
      {"PaperSize:A6,PaperSource:MSI,PaperType:OHP,OHPInsertSheetBin:Auto", {{481, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"PaperSize:A3,FaceCover:Yes,FaceCoverTray:Tray2", {}, ""},
      {"PaperSize:A3,FaceCover:Yes,FaceCoverTray:Tray4", {}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:A3,FaceCover:No,FaceCoverTray:Tray4", {}, ""},
      {"PaperSize:A3,ReverceCover:Yes,ReverceCoverTray:Tray8", {}, ""},
      {"PaperSize:A6,PaperSource:MSI,InsertSheetCover:Yes,InsertSheetTray:Tray1,InsertPaperPos:3", {},
       "PAPERSIZEtoINSERTSHEETTRAY"},
      {"ReverceCover:Yes,ReverceCoverTray:Tray3", {{4097, 5}, {794, 1}, {266, 21}},
       "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {"ReverceCover:Yes,ReverceCoverTray:Tray3", {{4097, 0}, {794, 1}, {266, 21}}, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray2", {{4097, 5}, {794, 1}, {266, 21}}, ""},
      {"TabPrint:A4,PaperSource:Tray4", {{18, 1}}, "TABPRINTtoINPUTBIN"},
      {"TabPrint:A4,PaperSource:Auto,PaperTypeForAPS:Index1", {{18, 1}}, ""},
      {"TabPrint:A4", {{810, 2}, {265, 274}, {4102, 54}, {18, 1}}, ""},
      {"TabPrint:No,PaperSource:Tray4", {}, ""},
      {"EnableZFolding:Yes", {{810, 1}, {265, 11}, {793, 1}}, "FOLDINGtoINPUTBIN"},
      {"EnableZFolding:Yes", {{810, 2}, {265, 274}, {793, 1}}, "FOLDINGtoINPUTBIN"},
      {"EnableZFolding:Yes,PaperSource:Tray2", {{793, 1}}, ""},
      {"Copies:1", {{4097, 2}, {793, 1}, {266, 20}, {265, 2}}, "FOLDINGtoINPUTBIN"},
  });
}

// Duplex and output bins by the effective size; folding by size and bin; punching by bin.
TEST_F(Sorquin4Rules, OutputDuplexAndFolding) {
  // The bin rows turn on item 266. Punch position 771 is refused at bins 21 and 1 and passes at
  // 12, and position 0 passes at 21 because there is nothing to punch. Z-folding (497 at 1) splits
  // the same three bins the same way. Duplex follows the output size too: A4 printed to Hagaki is
  // refused. User paper 3 may be folded when it is the paper size, but A4 with 262 at 264, which
  // is OutPaper:User3, is refused. Setting 807 to 0 lets A5 go to bin 12, where it is otherwise
  // refused.
  RunRules({
      {"PaperSize:A6,PaperSource:MSI", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A6,PaperSource:MSI", {{16, 1}}, ""},
      {"PaperSize:A4,OutPaper:Hagaki,PaperSource:MSI,PaperType:Thick", {{804, 1}, {16, 3}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A5", {{807, 0}, {266, 12}}, ""},
      {"PaperSize:A5", {{266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A3", {{266, 21}}, ""},
      {"PaperSize:A3", {{266, 20}, {793, 1}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A4", {{266, 20}, {793, 1}, {4097, 2}}, ""},
      {"PaperSize:A6,PaperSource:MSI", {{444, 5}}, ""},
      {"PaperSize:A3", {{4097, 2}, {793, 1}, {266, 20}, {807, 0}}, "FOLDINGtoPAPERSIZE"},
      {"PaperSize:A4", {{4097, 3}, {793, 1}, {266, 20}}, ""},
      {"PaperSize:A5", {{4097, 4}, {266, 21}, {807, 0}}, "FOLDINGtoPAPERSIZE"},
      {"PaperSize:User3", {{4097, 4}, {266, 21}}, ""},
      {"PaperSize:A4", {{262, 264}, {4097, 4}, {266, 21}}, "FOLDINGtoPAPERSIZE"},
      {"PaperSize:A3", {{4097, 7}, {266, 21}}, "FOLDINGtoPAPERSIZE"},
      {"PaperSize:A5", {{4097, 0}}, ""},
      {"Copies:1", {{4097, 4}, {266, 12}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{4097, 4}, {266, 21}}, ""},
      {"Copies:1", {{4097, 3}, {793, 1}, {266, 21}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{497, 1}, {793, 1}, {266, 21}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{497, 1}, {793, 1}, {266, 12}}, ""},
      {"Copies:1", {{497, 1}, {793, 1}, {266, 1}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{344, 771}, {266, 21}}, "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{344, 771}, {266, 1}}, "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{344, 771}, {266, 12}}, ""},
      {"Copies:1", {{344, 0}, {266, 21}}, ""},
  });
}

// Staple and punch positions by the effective size and the holes; staples against three and four holes.
TEST_F(Sorquin4Rules, StapleAndPunchPositions) {
  // Bin 12 is set in every row, so that the output bin does not decide the answer. The hole
  // setting 445 changes what a punch position means: 257 passes as the items stand and is refused
  // with 445 at 2. For staple 774 with punch 514, 445 at 2 refuses A3 in portrait and lets
  // landscape through, while 445 at 1 refuses 8KAI in both orientations. The tray rows test the
  // feeding tray against the position: Tray4 refuses staple 514 and takes 515, and MSI takes 514.
  RunRules({
      {"Copies:1", {{326, 257}, {266, 12}}, ""},
      {"Copies:1", {{326, 771}, {266, 12}}, ""},
      {"PaperSize:A3", {{326, 771}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A3", {{326, 514}, {266, 12}}, ""},
      {"PaperSize:A3", {{326, 16}, {266, 12}}, ""},
      {"PaperSize:12X18", {{326, 774}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
            {"PaperSize:A5", {{326, 259}, {266, 12}, {807, 0}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:User2", {{326, 257}, {266, 12}}, ""},
            {"Copies:1", {{344, 257}, {266, 12}}, ""},
      {"Copies:1", {{344, 257}, {445, 2}, {1058, 4}, {266, 12}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{344, 1028}, {445, 1}, {266, 12}}, ""},
      {"PaperSize:A3", {{344, 771}, {266, 12}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:12X18", {{344, 257}, {266, 12}}, "PAPERSIZEtoPUNCHPOSITION"},
                  {"PaperSize:A3,Orientation:Port", {{344, 514}, {326, 774}, {445, 2}, {1058, 4}, {266, 12}}, "STAPLEto3PUNCH"},
      {"PaperSize:A3,Orientation:Land", {{344, 514}, {326, 774}, {445, 2}, {1058, 4}, {266, 12}}, ""},
      {"PaperSize:8KAI", {{804, 2}, {344, 514}, {326, 774}, {445, 1}, {266, 12}}, "STAPLEto3PUNCH"},
      {"PaperSize:8KAI,Orientation:Land", {{804, 2}, {344, 514}, {326, 774}, {445, 1}, {266, 12}},
       "STAPLEto3PUNCH"},
      {"PaperSize:A3,OutPaper:8KAI", {{804, 2}, {344, 257}, {326, 774}, {445, 1}, {266, 12}}, "STAPLEto3PUNCH"},
      {"PaperSize:B4", {{344, 257}, {326, 774}, {445, 0}, {266, 12}}, ""},
      {"PaperSource:Tray4", {{326, 514}, {266, 12}}, "INPUTBINtoSTAPLEPOSITION"},
      {"PaperSource:Tray4", {{326, 515}, {266, 12}}, ""},
      {"PaperSource:MSI", {{326, 514}, {266, 12}}, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray8", {{326, 257}, {266, 12}}, ""},
      {"FaceCover:No,FaceCoverTray:Tray3", {{326, 257}, {266, 12}}, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray3", {{326, 257}, {266, 12}}, "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"InsertSheetCover:Yes,InsertPaperPos:3", {{409, 268}, {810, 2}, {326, 514}, {266, 12}},
       "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"PaperSource:Tray4", {{344, 514}, {266, 12}}, "INPUTBINtoPUNCHPOSITION"},
      {"ReverceCover:Yes", {{408, 257}, {344, 257}, {266, 12}}, "BACKCOVERTRAYtoPUNCHPOSITION"},
  });
}

// The punch unit is read once; three holes ask the sheet's orientation (which reads the pages per sheet) first,
// four holes only when none of their fixed pairs refuses ("8KAI" with punch 514 and staple 774), other units never.
TEST_F(Sorquin4Rules, PunchUnitReadOnceAndTheSheetAskedAfterTheFourHolePairs) {
  ASSERT_NE(Open(), nullptr);
  // The helper calls the staple-to-punch rule on the open object and compares how often the items
  // are read, so a change that keeps the answer but adds a read still fails here.
  RunStapleToPunchReadCounts(*h->object, 0);
  Close();
}

// Four holes try their pairs as rows before the sheet is asked; three holes ask it before theirs; other units
// read the number of holes only.
TEST_F(Sorquin4Rules, StaplePunchFourHoleRowsBeforeTheSheet) {
  ASSERT_NE(Open(), nullptr);
  // The rule is looked up by its full name with the CSR_ prefix, unlike the RunRules tables, which
  // leave the prefix out. The pointer is used until Close below.
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLEto3PUNCH");
  ASSERT_NE(rule, nullptr);
  // Builds a set holding the items this rule reads, so that the answer depends on the four
  // arguments alone.
  const auto sheet = [](LONG holes, LONG size, LONG punch, LONG staple) {
    // Item 262 stays at 267, the value of OutPaper:SameAsPaperSize, so the effective size is the
    // one passed for item 8. Items 7 and 295 are fixed at 1, because the cases ask whether they
    // are read and not what they hold.
    return std::vector<Item>{{8, size}, {262, 267}, {344, punch}, {326, staple}, {445, holes}, {7, 1}, {295, 1}};
  };
  // Item 445 must be read once in every case. Item 295 stands for asking the sheet's orientation,
  // so its count shows whether the rule got that far.
  const std::vector<ReadTally> tallies = {{"holes", {445}}, {"turn", {295}}};
  // A case gives the set, the answer, the tally counts, then either the whole list of reads or
  // just its beginning. With holes 2, item 295 follows 445 at once. With holes 1, 262 is read
  // twice for the fixed pairs before 295, which is why the second list shows no 295 although its
  // tally is 1. In the third case a pair refuses, so the answer is 0 and 295 is never reached.
  // Holes 0 stop after 445 and allow the combination.
  const CallReadsCase cases[] = {
      {sheet(2, 9, 771, 259), 1, {1, 1}, std::nullopt, std::vector<DWORD>{8, 262, 344, 326, 445, 295, 7, 262, 262}},
      {sheet(1, 9, 771, 259), 1, {1, 1}, std::nullopt, std::vector<DWORD>{8, 262, 344, 326, 445, 262, 262}},
      {sheet(1, 7, 771, 774), 0, {1, 0}},
      {sheet(0, 9, 771, 2827), 1, {1, 0}, std::vector<DWORD>{8, 262, 344, 326, 445}},
  };
  // The rule runs once for each case on a set that records its reads. The lambda captures by
  // reference, which is enough because it is called before the loop body ends.
  for (const CallReadsCase& c : cases)
    ExpectCallReads("CSR_STAPLEto3PUNCH", [&](CAttrSet* set) { return rule->Check(set); }, tallies, c);
  Close();
}

// Paper types by size, duplex, tab printing, folding, output bin and punching.
TEST_F(Sorquin4Rules, PaperTypes) {
  // PaperType matters where the sheet comes from MSI, and PaperTypeForAPS where the source is
  // Auto; a type left over for another tray must not refuse. OHP with duplex is refused from MSI
  // and passes from Tray2. The same fault can therefore be reported by different rules: a punched
  // sheet that is to be punched gives PUNCHtoPAPERTYPE from MSI, PUNCHtoAPSPAPERTYPE from Auto and
  // COVERBINtoPUNCHPOSITION when it is the front cover. SuperThick at bin 12 depends on 807: 3
  // refuses and 4 passes.
  RunRules({
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Thick", {{804, 1}}, ""},
      {"PaperSize:Hagaki,PaperSource:MSI,PaperType:Normal", {{804, 1}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:A4,OutPaper:4X6,PaperSource:MSI,PaperType:Normal", {{804, 3}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:A4,PaperSource:MSI,PaperType:Index1", {}, ""},
      {"PaperSize:A3,PaperSource:MSI,PaperType:Index2", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:User4,PaperSource:MSI,PaperType:OHP", {}, ""},
      {"PaperSource:MSI,PaperType:OHP", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Normal", {{16, 2}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:Index1", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray2,PaperType:OHP", {{16, 2}}, ""},
      {"TabPrint:A4,PaperSource:Auto,PaperTypeForAPS:Anything", {{18, 1}}, "TABPRINTtoPAPERTYPE"},
      {"TabPrint:A4,PaperSource:MSI,PaperType:Index2", {{18, 1}}, ""},
      {"TabPrint:A4,PaperSource:Tray2", {{18, 1}}, ""},
      {"PaperSource:MSI,PaperType:Punched", {{4097, 4}, {266, 21}}, "FOLDINGtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Punched", {{4097, 2}, {793, 1}, {266, 20}}, ""},
      {"PaperSource:Tray1,PaperType:Punched", {{4097, 4}, {266, 21}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:Thick", {{4097, 3}, {793, 1}, {266, 20}}, "FOLDINGtoAPSPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:OHP", {{4097, 5}, {4112, 2}, {266, 21}, {18, 1}}, "COVERBINtoFOLDING"},
      {"FaceCover:Yes,FaceCoverTray:Tray1,PaperType:OHP", {{4097, 5}, {4112, 2}, {266, 21}, {18, 1}}, ""},
      {"PaperSource:MSI,PaperType:Thick", {{266, 20}, {793, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Thick", {{266, 21}}, ""},
      {"PaperSource:MSI,PaperType:Punched", {{266, 21}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:SuperThick", {{266, 12}, {807, 3}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:SuperThick", {{266, 12}, {807, 4}}, ""},
      {"PaperSource:MSI,PaperType:SuperThick", {{266, 21}, {807, 3}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:Index1", {{266, 21}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"PaperSource:Auto,PaperTypeForAPS:Recycle", {{266, 21}}, ""},
      {"InsertSheetCover:Yes,InsertSheetTray:MSI,PaperType:Index2,InsertPaperPos:3", {{266, 12}},
       "COVERtoOUTBINtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Punched", {{344, 771}, {266, 12}}, "PUNCHtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Thick", {{344, 771}, {266, 12}}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:Punched", {{344, 257}, {266, 12}}, "PUNCHtoAPSPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Punched", {{344, 257}, {266, 12}}, "COVERBINtoPUNCHPOSITION"},
  });
}

// Staples and OHP interleaf sheets by the paper type and source, Z-folding, print mode and resolution.
TEST_F(Sorquin4Rules, StaplesInterleafZFoldAndMode) {
  // The staple rows need both a position and a heavy type: SuperThick with 774 is refused, while
  // SuperThick with 0 and Thick with 774 pass. A cover that is off brings no paper type into play.
  // In the interleaf rows bin 23 is already the starting value, so it is 444 at 1 that turns the
  // Tray5 row from allowed to refused. Resolution 1200 is refused in Normal mode and accepted in
  // HighMinute.
  RunRules({
      {"PaperSource:MSI,PaperType:SuperThick", {{326, 774}, {266, 12}}, "OUTBINtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:SuperThick", {{326, 0}, {266, 12}}, ""},
      {"PaperSource:MSI,PaperType:Thick", {{326, 774}, {266, 12}}, ""},
      {"PaperSource:MSI,PaperType:Thick", {{326, 0}, {497, 1}, {793, 1}}, "Z_FOLDINGtoPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:SuperThick", {{326, 774}, {266, 12}}, "COVERBINtoPAPERTYPE"},
      {"FaceCover:No,FaceCoverTray:MSI,PaperType:Index2", {{326, 774}, {266, 12}}, ""},
      {"PaperSource:Auto", {{481, 1}, {4102, 3}}, "INPUTBINtoOHPINSERTSHEET"},
      {"PaperSource:Tray5,PaperType:OHP", {{481, 1}}, ""},
      {"PaperSource:Tray5,PaperType:OHP", {{481, 1}, {444, 1}, {266, 23}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"PaperSource:Auto,PaperTypeForAPS:Index1", {{497, 1}, {793, 1}}, "Z_FOLDINGtoAPSPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:Punched", {{497, 1}, {793, 1}}, ""},
      {"ReverceCover:Yes,ReverceCoverTray:MSI,PaperType:Thick", {{497, 1}, {793, 1}}, "COVERBINtoZ_FOLDING"},
      {"PrintMode:Normal,Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"PrintMode:HighMinute,Res:1200", {}, ""},
      {"Copies:1", {{271, 1288}, {799, 0}, {444, 5}, {772, 0}, {972, 1}}, ""},
  });
}

// The staple and punch position rules try their rows without a size first (each reads the position), then ask
// the size operation at the first position row and try the position rows in order. The set holds only the
// position (and the output selection), so the size operations read nothing noted.
TEST_F(Sorquin4Rules, PositionRulesTryTheUnsizedRowsBeforeTheSizeOperation) {
  ASSERT_NE(Open(), nullptr);
  // Turns a rule name into a callable for ExpectCallReads, so the four calls below share one
  // lookup and one failure message.
  const auto check = [&](const char* name) {
    CConstraintRule* rule = RuleNamed(*h->object, name);
    // EXPECT is used because an ASSERT returns without a value, which this lambda cannot do.
    EXPECT_NE(rule, nullptr) << name;
    // The rule pointer is captured by value, since the local variable is gone once the outer
    // lambda returns. A rule that was not found answers -1, which matches neither expected answer,
    // so the checks below fail instead of dereferencing null.
    return [rule](CAttrSet* set) { return rule ? rule->Check(set) : -1; };
  };
  // The expected list is one item repeated n times. The comparison thus proves both the number of
  // reads and that no other noted item comes between them.
  const auto reads = [](DWORD id, size_t n) { return std::vector<DWORD>(n, id); };
  const auto staple = check("CSR_PAPERSIZEtoSTAPLEPOSITION");
  // Position 0 is settled by the unsized rows: the second one accepts it, and no size is asked
  // for.
  ExpectCallReads("staple None", staple, {}, {{{326, 0}}, 1, {}, reads(326, 2)});
  // Position 259 passes through the unsized rows and then the position rows. The set holds no size
  // that could satisfy one, so the answer is 0 after seven reads. The count follows the number of
  // rows tried, so adding or removing a row of the rule changes it.
  ExpectCallReads("staple UpperLeft", staple, {}, {{{326, 259}}, 0, {}, reads(326, 7)});
  const auto punch = check("CSR_PAPERSIZEtoPUNCHPOSITION");
  // Position 1542 is accepted by an unsized row at the third read.
  ExpectCallReads("punch MixSize", punch, {}, {{{344, 1542}}, 1, {}, reads(344, 3)});
  // Position 1028 is refused here for want of a size, although the same position passes in
  // StapleAndPunchPositions, where the items supply a size and 445 is 1.
  ExpectCallReads("punch Right", punch, {}, {{{344, 1028}}, 0, {}, reads(344, 6)});
  Close();
}

}  // namespace
