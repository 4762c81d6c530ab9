/*
 * Pins down which setting combinations this printer model refuses, and which rule answers for each
 * refusal. The fixture installs the driver and its items before each test. The table tests then
 * pair a settings text and extra item values with the name of the rule expected to object, an
 * empty name meaning that none does. The other tests open the model and work on h->object
 * directly, checking the order of its rule list or which item ids a rule reads, in what order and
 * how often. Items are written as {id, value} throughout.
 */
#include <string>
#include <vector>

#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/models/tembrol/tembrol2.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class Tembrol2Rules : public ModelTest {
 protected:
  // GoogleTest builds a new fixture for each test and runs this first, so item values set by one
  // table are meant to start again from Tembrol2Items in the next test.
  void SetUp() override { Install(catalogue::Tembrol2DriverName(), "6.5.0.6", Tembrol2Items); }
};

TEST_F(Tembrol2Rules, ReplacedRulesComeOnceAtTheEnd) {
  Tembrol2Items();
  // A fatal assertion leaves the test at once, which matters because the lines below go through
  // h->object.
  ASSERT_NE(Open(), nullptr);
  // The order here is part of the expectation, because the list is compared element by element
  // with the tail of the model's rules. The spelling counts too: "PAPETYPE" is the name the rule
  // is registered under.
  const std::vector<std::string> own = {
      "CSR_PAPERSOURCEtoPAPERSIZE",    "CSR_PAPERSIZEtoFRONTCOVERTRAY",  "CSR_PAPERSIZEtoBACKCOVERTRAY",
      "CSR_PAPERSIZEtoINSERTSHEETTRAY", "CSR_DUPLEXtoOUTPAPER",          "CSR_PAPERSIZEtoPAPETYPE",
      "CSR_PAPERSIZEtoOUTBIN",         "CSR_FOLDINGtoPAPERTYPE",         "CSR_FOLDINGtoAPSPAPERTYPE",
      "CSR_COVERBINtoFOLDING",         "CSR_DUPLEXtoPAPERTYPE",          "CSR_OUTPUTSELECTtoPAPERTYPE",
      "CSR_OUTPUTSELECTtoPAPERTYPEAPS", "CSR_COVERtoOUTBINtoPAPERTYPE",  "CSR_PUNCHtoPAPERTYPE",
      "CSR_PUNCHtoAPSPAPERTYPE",       "CSR_COVERBINtoPUNCHPOSITION",    "CSR_STAPLEto3PUNCH",
      "CSR_OUTBINtoPAPERTYPE",         "CSR_OUTBINtoPAPERTYPEAPS",       "CSR_COVERBINtoPAPERTYPE",
      "CSR_DUALCOLORtoBARCODE"};
  const auto rules = Names(h->object->rules);
  // Must stay ahead of the next check and stay fatal: with fewer rules than names, rules.end() -
  // own.size() would point before the start of the vector.
  ASSERT_GT(rules.size(), own.size());
  EXPECT_EQ(std::vector<std::string>(rules.end() - own.size(), rules.end()), own);
  // The tail comparison alone would still pass if an inherited rule of the same name were left
  // earlier in the list, so each name is also counted over the whole list.
  for (const std::string& name : own) EXPECT_EQ(std::count(rules.begin(), rules.end(), name), 1) << name;
  // The 22 names above leave 69 inherited rules. Adding or dropping a rule on either side changes
  // this total.
  EXPECT_EQ(rules.size(), 91u);  // the inherited rules that stay, then these
}

// The sizes that the tray, covers, duplex and the finisher bin refuse, with the sizes this printer adds.
TEST_F(Tembrol2Rules, PaperSizesAgainstTraysDuplexTypesAndBin) {
  // Many rows come in pairs that differ in one setting, so the changed answer can be traced to it:
  // A6 is refused from Tray1 but not from Tray5. A4 with OutPaper A6 is refused as well, which
  // shows that the output size is judged when one is given. The type rule works in both
  // directions: COM10 is refused as Normal and accepted as Envelope, while Hagaki is refused as
  // Envelope.
  RunRules({
      {"PaperSize:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:Tray5", {}, ""},
      {"PaperSize:A4,OutPaper:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6", {{265, 5}}, ""},
      {"PaperSize:JENVKAKU2,PaperSource:Tray1,PaperType:Envelope", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:JENVKAKU2,PaperSource:Tray5,PaperType:Envelope", {}, ""},
      {"PaperSize:A6,PaperSource:Tray5,FaceCover:Yes,FaceCoverTray:Tray1", {}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:A6,PaperSource:Tray5,FaceCover:No,FaceCoverTray:Tray1", {}, ""},
      {"PaperSize:A6,PaperSource:Tray5,FaceCover:Yes,FaceCoverTray:MSI", {}, ""},
      {"PaperSize:JENVCHOU4,PaperSource:Tray5,PaperType:Envelope,ReverceCover:Yes,ReverceCoverTray:Tray2", {},
       "PAPERSIZEtoBACKCOVERTRAY"},
      {"PaperSize:B6,PaperSource:Tray5,InsertSheetCover:Yes,InsertSheetTray:Tray2,InsertPaperPos:3", {},
       "PAPERSIZEtoINSERTSHEETTRAY"},
      {"PaperSize:A6,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:JENVKAKU20,PaperSource:Tray5,PaperType:Envelope", {{16, 3}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:B6,PaperSource:Tray5", {{16, 2}}, ""},
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Normal", {{804, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Envelope", {{804, 0}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Envelope", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:SuperThickReverce", {}, ""},
      {"PaperSize:A5,OutBin:Finisher", {}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:JENVKAKU6,PaperSource:Tray5,PaperType:Envelope,OutBin:Finisher", {}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A5,OutBin:MainTray", {{807, 10}}, ""},
      {"PaperSize:A4,OutBin:Finisher", {}, ""},
  });
}

// Puts the finisher item 807 at kind 10. With it, stapled coated paper sent to MainTray is still
// expected to be refused, while the same job sent to Finisher without this item passes.
const std::vector<Item> kFinisherA = {{807, 10}};

// Paper types against folding, duplex, the high-capacity stacker, punching and stapling, with envelopes, which
// this printer adds to each list.
// The envelope and card rule takes the paper type of its source first, then the effective size.
TEST_F(Tembrol2Rules, PaperTypeRuleReadsTheMediumBeforeTheSize) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSIZEtoPAPETYPE");
  ASSERT_NE(rule, nullptr);
  // Here output goes into item 262 and source into 265. Source 4 leads the rule to the type in
  // 388, source 7 to the one in 4102. An output of 267 means the paper size itself, so the rule
  // goes on to read item 8; an output of 9 already is the size, and the reads end at 262.
  const struct {
    LONG output, source;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {267, 4, 0, {265, 388, 262, 8}},
      {267, 7, 0, {265, 4102, 262, 8}},
      {9, 4, 1, {265, 388, 262}},
  };
  // Both type items hold 0, so the answer can't show which of them was used; only the list of
  // reads can. Answer 0 is a refusal, 1 lets the settings pass.
  for (const auto& c : cases)
    ExpectCallReads("CSR_PAPERSIZEtoPAPETYPE", [&](CAttrSet* set) { return rule->Check(set); }, {},
                    {{{8, 20}, {262, c.output}, {265, c.source}, {388, 0}, {4102, 0}}, c.answer, {}, c.reads});
  Close();
}

// A paper type can arrive from the tray, from the APS type or from a face cover fed by MSI, and
// punching, for example, has a separate rule for each: PUNCHtoPAPERTYPE, PUNCHtoAPSPAPERTYPE and
// COVERBINtoPUNCHPOSITION. Duplex differs, as DUPLEXtoPAPERTYPE answers for both the tray type and
// the APS type.
TEST_F(Tembrol2Rules, PaperTypesAgainstFinishing) {
  RunRules({
      {"PaperSource:Tray5,PaperType:Label1,Folding:FoldingFolio,OutBin:Finisher", {}, "FOLDINGtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Envelope,Folding:FoldingFolio,OutBin:Finisher", {}, "FOLDINGtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Label1,Folding:FoldingNone,OutBin:Finisher", {}, ""},
      {"PaperTypeForAPS:SuperThickReverceA,Folding:FoldingFolio,OutBin:Finisher", {}, "FOLDINGtoAPSPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:ThickReverce,UseSaddleStapler:Fold,OutBin:Finisher,Collate:Yes",
       {}, "COVERBINtoFOLDING"},
      {"FaceCover:Yes,FaceCoverTray:Tray1,PaperType:ThickReverce,UseSaddleStapler:Fold,OutBin:Finisher,"
       "Collate:Yes",
       {}, ""},
      {"PaperSource:Tray5,PaperType:Envelope", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperTypeForAPS:SuperThickA", {{16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Thick", {{16, 2}}, ""},
      {"PaperSource:Tray5,PaperType:Envelope,OutputSelection:HighCapacityStacker", {}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Envelope,OutputSelection:NotSpecified", {}, ""},
      {"PaperSource:Tray5,PaperType:Envelope", With(kFinisherA, {{444, 1}, {266, 12}}), ""},
      {"PaperTypeForAPS:Label3,OutputSelection:HighCapacityStacker", {}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Envelope,OutputSelection:HighCapacityStacker", {},
       "COVERtoOUTBINtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Envelope,Punch:Left,OutBin:Finisher", {}, "PUNCHtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:CoatedPaper2,Punch:None,OutBin:Finisher", {}, ""},
      {"PaperTypeForAPS:CoatedPaper3,Punch:Left,OutBin:Finisher", {}, "PUNCHtoAPSPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Envelope,Punch:Left,OutBin:Finisher", {},
       "COVERBINtoPUNCHPOSITION"},
      {"PaperSource:Tray5,PaperType:CoatedPaper,Staple:TopLeft,OutBin:MainTray", kFinisherA, "OUTBINtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:CoatedPaper,Staple:None,OutBin:MainTray", kFinisherA, ""},
      {"PaperSource:Tray5,PaperType:CoatedPaper,Staple:TopLeft,OutBin:Finisher", {}, ""},
      {"PaperSource:Tray5,PaperType:Envelope,Staple:TopLeft,OutBin:Finisher", {}, "OUTBINtoPAPERTYPE"},
      {"PaperTypeForAPS:Label3,Staple:TopLeft,OutBin:Finisher", {}, "OUTBINtoPAPERTYPEAPS"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Envelope,Staple:TopLeft,OutBin:Finisher", {},
       "COVERBINtoPAPERTYPE"},
  });
}

// The 3-hole (445 = 2) and 4-hole (445 = 1) punch against the staples it crosses, by printed size and by
// whether the printed sheet is in portrait; page counts the portrait test leaves open keep the orientation.
TEST_F(Tembrol2Rules, PunchHolesAgainstStaples) {
  const std::vector<Item> threeHoles = {{1058, 4}, {445, 2}};
  const std::vector<Item> fourHoles = {{445, 1}};
  // Both lists keep the staple in 326 at 774 and change only the punch position in 344, so a
  // different answer between them comes from the punch side.
  const std::vector<Item> bottomTopLeft = {{344, 514}, {326, 774}};
  const std::vector<Item> upperTopLeft = {{344, 257}, {326, 774}};
  // On A3, position 514 is refused at first. Two pages per sheet (295 = 2) turn the sheet, so 514
  // passes and 257 is refused instead. Three pages leave the sheet as it was, so 514 is refused
  // again until 7 = 2 turns it. The A4 row with OutPaper A3 is judged as A3.
  RunRules({
      {"PaperSize:A3,OutBin:Finisher", With(threeHoles, bottomTopLeft), "STAPLEto3PUNCH"},
      {"PaperSize:A3,OutBin:Finisher", With(With(threeHoles, bottomTopLeft), {{295, 2}}), ""},
      {"PaperSize:A3,OutBin:Finisher", With(With(threeHoles, upperTopLeft), {{295, 2}}), "STAPLEto3PUNCH"},
      {"PaperSize:A3,OutBin:Finisher", With(With(threeHoles, bottomTopLeft), {{295, 3}}), "STAPLEto3PUNCH"},
      {"PaperSize:A3,OutBin:Finisher", With(With(threeHoles, bottomTopLeft), {{295, 3}, {7, 2}}), ""},
      {"PaperSize:A3,OutBin:Finisher", With(With(threeHoles, upperTopLeft), {{295, 3}, {7, 2}}), "STAPLEto3PUNCH"},
      {"PaperSize:A4,OutPaper:A3,OutBin:Finisher", With(fourHoles, bottomTopLeft), "STAPLEto3PUNCH"},
      {"PaperSize:A3,OutBin:Finisher", With(bottomTopLeft, {{445, 0}}), ""},
      {"PaperSize:B4,OutBin:Finisher", With(threeHoles, {{344, 257}, {326, 259}}), "STAPLEto3PUNCH"},
      {"PaperSize:B5,OutBin:Finisher", With(threeHoles, {{344, 771}, {326, 259}}), "STAPLEto3PUNCH"},
  });
}

// The punch unit is read once; three or four holes ask the sheet's orientation (which reads the pages per sheet)
// once, other units never.
TEST_F(Tembrol2Rules, PunchUnitReadOnceAndTheSheetAskedOnce) {
  ASSERT_NE(Open(), nullptr);
  RunStapleToPunchReadCounts(*h->object, 1);
  Close();
}

// Three holes try their lines in size order 12, 13, 7, 259 (each size's pairs as the paper size with
// "SameAsPaperSize", then as the output size), the lines of every sheet before those of the sheet's turn.
TEST_F(Tembrol2Rules, StapleAndPunchTriesItsSizeLinesInOrder) {
  ASSERT_NE(Open(), nullptr);
  // Builds the expected reads: a fixed start, then one {8, 262} for each line given up because the
  // size didn't match, then the reads from the first line whose size fits.
  const auto reads = [](size_t misses, std::vector<DWORD> rest) {
    std::vector<DWORD> all = {8, 262, 344, 326, 445, 295, 7};
    for (size_t i = 0; i < misses; ++i) all.insert(all.end(), {8, 262});
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // The first five lines for size 259 do match the size and go on to 344. Three stop there, and
  // two find the punch position they want and read 326 as well before failing on the staple.
  std::vector<DWORD> size259 = {8, 262, 344, 8, 262, 344, 8, 262, 344, 8, 262, 344, 326, 8, 262, 344, 326};
  for (int i = 0; i < 8; ++i) size259.insert(size259.end(), {8, 262});
  // After eight more lines that fail on size, two others do the same and the third matches size,
  // punch and staple, which ends the search with answer 0.
  size259.insert(size259.end(), {8, 262, 8, 262, 8, 262, 344, 326});
  // In the first case 11 lines miss and the twelfth matches, giving 7 + 22 + 4 = 33 reads. In the
  // second, 13 misses come before the 41 reads of size259, 74 in all. Reordering the rule's lines
  // changes these lists even where the answer stays the same.
  RunRuleReads(*h->object, "CSR_STAPLEto3PUNCH", {
      {{{8, 9}, {262, 7}, {344, 771}, {326, 515}, {445, 2}, {295, 1}, {7, 1}}, 0, reads(11, {8, 262, 344, 326})},
      {{{8, 9}, {262, 259}, {344, 1028}, {326, 774}, {445, 2}, {295, 1}, {7, 2}}, 0, reads(13, size259)},
  });
  Close();
}

// A refusal needs both items: 270 = 6 with 968 = 1 is refused, but 270 = 1 passes with the barcode
// on, and 270 = 9 passes with it off.
TEST_F(Tembrol2Rules, NoBarcodeInDualColour) {
  RunRules({
      {"BindEdge:Pattern1", {{270, 6}, {968, 1}}, "DUALCOLORtoBARCODE"},
      {"BindEdge:Pattern1", {{270, 1}, {968, 1}}, ""},
      {"BindEdge:Pattern1", {{270, 9}, {968, 0}}, ""},
  });
}

// Stapling on the finisher of kind 10: when its rows match none, the finisher of kind 7 is tested too, the
// finisher read again; a matched row or a finisher of kind 7 reads it as often as before.
TEST_F(Tembrol2Rules, FinisherBinTypesAskKind7AfterTheRowsOfKind10) {
  ASSERT_NE(Open(), nullptr);
  // Each row ends with the answer, the item counted and its number of reads. Type 1 matches no row
  // of kind 10, so 807 is read twice and the answer is 1; type 24 matches, so one read is enough
  // and the answer is 0. The last two rows repeat the unmatched case for the APS type and for a
  // cover.
  RunRuleReadCounts(*h->object, {
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 1}, {807, 10}, {326, 1}}, 1, 807, 2},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 24}, {807, 10}, {326, 1}}, 0, 807, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {388, 1}, {807, 7}, {326, 1}}, 1, 807, 2},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {4102, 1}, {807, 10}, {326, 1}}, 1, 807, 2},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 1}, {404, 1}, {407, 4}, {807, 10}, {326, 1}}, 1, 807, 2},
  });
  Close();
}

}  // namespace
