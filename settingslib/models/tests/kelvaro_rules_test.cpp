// The constraint rules of the family base CQvDdmKelvaro_a, seen through the trace, and the user papers that
// its rule helpers judge by their edges.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/tests/kelvaro_items.h"
#include "settingslib/models/tests/job_owner_reads.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// The fixture installs product 1 with the plain Kelvaro items. The tables below change only a few
// items per row, so their results rest on the defaults from KelvaroItems, such as A4 paper, the
// automatic tray and one page per sheet. Changing a default there can turn rows in several tables.
class KelvaroRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::KelvaroDriverName(1), "2.5.1.30", KelvaroItems); }
};

// The order of the rules is part of what is kept. One job can break several rules while a table
// row names a single one: a double staple on A5 without collation is expected under the paper-size
// rule, not the collation rule. Moving a rule can therefore change the name that is reported.
TEST_F(KelvaroRules, RuleOrder) {
  KelvaroItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  // A rule that is added or removed shifts the positions checked below, so this number and those
  // indexes have to be changed together.
  ASSERT_EQ(rules.size(), 91u);
  // A set drops duplicates, so equal sizes prove that each name occurs once. RuleNamed finds a
  // rule by its name, which a duplicate would make ambiguous.
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[2], "CSR_PAPERSOURCEtoPAPERSIZE");
  EXPECT_EQ(rules[11], "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(rules[24], "CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING");
  EXPECT_EQ(rules[25], "CSR_BOOKLETNUMtoMAXBOKLET");
  EXPECT_EQ(rules[55], "CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN");
  EXPECT_EQ(rules.back(), "CSR_INSERTSHEETtoINSERTSHEETPOS");
}

// The mixed-size rule reads the staple and the punch position after its inputs, whatever the staple.
TEST_F(KelvaroRules, MixedSizeRuleReadsBothPositions) {
  KelvaroItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLE_MIXSIZEtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  for (const LONG staple : {9, 1}) {
    // The start value is neither 0 nor 1, so a check that never ran cannot pass for an answer.
    int answer = -1;
    // ReadsOf returns the item ids in the order in which the check read them, and hands the rule's
    // answer back through the last argument.
    std::vector<DWORD> reads =
        ReadsOf({{262, 267}, {8, 9}, {320, staple}, {341, 0}}, [&](CAttrSet* s) { return rule->Check(s); }, &answer);
    EXPECT_EQ(answer, 1) << staple;
    // Only the first six reads matter here. The minimum keeps a shorter list as it is, because
    // resize would otherwise pad it with zeros and blur the failure message.
    reads.resize(std::min<size_t>(reads.size(), 6));
    // The first four ids are the rule's inputs. The second 320 and 341 are the staple and punch
    // reads made after them, and they must appear for both staple values.
    EXPECT_EQ(reads, (std::vector<DWORD>{262, 8, 320, 341, 320, 341})) << staple;
  }
  Close();
}

// The job-owner rule asks each name before its row.
TEST_F(KelvaroRules, JobOwnerRuleReadsEachNameBeforeItsRow) {
  KelvaroItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "DEVCSR_JobOwnerName");
  ASSERT_NE(rule, nullptr);
  // The expected reads live in the shared job-owner helper, so the test only has to supply this
  // family's rule.
  ExpectJobOwnerReads(*rule);
  Close();
}

TEST_F(KelvaroRules, PaperSourceSizeAndType) {
  // Item 804 is the paper-size group: the Hagaki rows use group 1 and the KAI rows group 2. Within
  // group 2, item 806 decides between the two KAI sizes: at 1 it refuses 8KAI, at 0 it lets 8KAI
  // pass and refuses 8KAIW.
  const std::vector<Item> group1 = {{804, 1}}, group2 = {{804, 2}};
  // A row holds the settings, the items that differ from the defaults, and the rule expected to
  // refuse, written without CSR_; an empty name expects no refusal. Rows with only Copies:1 put
  // the value under test straight into an item, such as tray 99, or remove the item with kAbsent.
  // The output size goes before the paper size: A3 paper on Tray1 is refused, but passes once
  // OutPaper is A4.
  RunRules({
      {"PaperSize:A4", {}, ""},
      {"PaperSize:A1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A1,PaperSource:Tray5", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:B6,PaperSource:Tray5", {}, ""},
      {"PaperSize:B6", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3,PaperSource:Tray3", {}, ""},
      {"OutPaper:A3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:A4,PaperSize:A3,PaperSource:Tray1", {}, ""},
      {"PaperSource:Tray7", {{769, 1}}, ""},
      {"Copies:1", {{265, 99}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, kAbsent}}, "PAPERSOURCEtoPAPERSIZE"},
      {"OHPInsertSheet:Yes", {}, "OHPPRINTtoPAPERSIZE"},
      {"OHPInsertSheet:Yes,PaperSource:Tray5,PaperType:OHP", {}, ""},
      {"OHPInsertSheet:Yes,PaperSource:Tray5,PaperSize:Hagaki,PaperType:Thick", group1, "OHPPRINTtoPAPERSIZE"},
      {"OHPInsertSheet:Yes,PaperSource:Tray5,OutPaper:4X6,PaperType:Thick", {}, "OHPPRINTtoPAPERSIZE"},
      {"PaperSize:8KAI,PaperSource:Tray3", With(group2, {{806, 1}}), "8K16K_PAPERSIZE"},
      {"PaperSize:8KAI,PaperSource:Tray3", With(group2, {{806, 0}}), ""},
      {"OutPaper:8KAIW,PaperSource:Tray3", With(group2, {{806, 0}}), "8K16K_PAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Tray5", group1, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick", group1, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperTypeForAPS:Thick", group1, "PAPERSIZEtoPAPETYPE"},
      {"PaperType:Index1,PaperSource:Tray5,PaperSize:A3", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperType:Index1,PaperSource:Tray5,PaperSize:8.5X11", {}, ""},
      {"PaperTypeForAPS:Index2,PaperSize:A3", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperType:OHP,PaperSource:Tray5,PaperSize:User3", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperType:OHP,PaperSource:Tray5", {}, ""},
  });
}

TEST_F(KelvaroRules, CopiesDuplexAndOutput) {
  const std::vector<Item> booklet = {{794, 1}};
  // PaperType counts only when the sheet comes from Tray5: Label with long-edge duplex is refused
  // there, yet passes with the automatic tray. A fourth element gives texts. SamplePrint needs
  // one, the user name, besides two copies, collation and item 771 at 1; with the single default
  // copy it is already refused by the copies rule. The saddle-stitch rows need item 794 at 1, and
  // the row that sets it to 0 is refused for that reason.
  RunRules({
      {"PrintType:SamplePrint", {}, "PRINTTYPEtoCOPIES"},
      {"PrintType:SamplePrint,Copies:2,Collate:Yes", {{771, 1}}, "", {{1033, "Sato"}}},
      {"OHPInsertSheet:Yes,Copies:2", {}, "OHPPRINTtoCOPIES"},
      {"Copies:1", {{481, 2}}, "OHPPRINTtoCOPIES"},
      {"Duplex:LongEdge,PaperSize:B6,PaperSource:Tray5", {}, "DUPLEXtoOUTPAPER"},
      {"Duplex:ShortEdge,PaperSize:A5", {}, ""},
      {"Duplex:LongEdge,PaperSource:Tray5,PaperType:Label", {}, "DUPLEXtoPAPERTYPE"},
      {"Duplex:LongEdge,PaperSource:Tray5,PaperType:Punched", {}, ""},
      {"Duplex:LongEdge,PaperType:Label", {}, ""},
      {"OutputSelection:HighCapacityStacker,PaperSize:A5", {}, "OUTPAPERtoOUTPUTSELECTION"},
      {"OutputSelection:HighCapacityStacker,PaperSize:A5,OutPaper:A4", {}, ""},
      {"UseSaddleStapler:Yes", booklet, ""},
      {"UseSaddleStapler:Yes,PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge,OutBin:BookletTray", booklet, ""},
      {"UseSaddleStapler:Yes,PageComposeType:Booklet,OutPaper:A5,Duplex:LongEdge", booklet, "OUTPAPERtoSADDLESTICH"},
      {"PageComposeType:Booklet,Duplex:LongEdge", {}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", {{320, 11}, {496, 1}, {794, 0}}, "OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING"},
      {"Staple:SaddleStich,UseSaddleStapler:Yes,OutPaper:A4,OutBin:BookletTray,Collate:Yes", booklet, ""},
      {"UseSaddleStapler:Yes,PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge,PaperSource:Tray5,"
       "PaperType:Punched",
       booklet, "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"UseSaddleStapler:Yes,PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge,PaperTypeForAPS:Index1", booklet,
       "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"UseSaddleStapler:Yes,PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge,OutBin:BookletTray,PaperType:Punched", booklet, ""},
  });
}

TEST_F(KelvaroRules, LayoutFormsAndStamps) {
  // This is a booklet that passes by itself, so a row that appends one setting tests that setting
  // alone. It needs both additions: a booklet without an output size, or with short-edge duplex,
  // is refused by another rule.
  const std::string booklet = "PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge";
  // The stamp is given as text 297, and its length decides: "Approved" on a poster is refused and
  // an empty text passes. The booklet takes the same stamp, so the rule concerns the poster and
  // not page composition in general. Item 295 at 3 stands for a pages-per-sheet number outside the
  // accepted ones.
  RunRules({
      {"Nup:2Up-Jun,PageComposeType:Poster", {}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 3}}, "NUPtoPAGECOMPOSETYPE"},
      {"Nup:4Up-JunYOKO,FormMake:FormCreate", {}, "NUPtoFORM"},
      {"Nup:32Up-JunYOKO,FormMake:OverlayPrint", {}, "NUPtoFORM"},
      {"FormMake:OverlayPrint", {}, ""},
      {"PageComposeType:Poster,PrintPos:Center", {}, "PAGECOMPOSETYPEtoORIGIN"},
      {booklet + ",PrintPos:Center", {}, ""},
      {"PageComposeType:Poster,Duplex:LongEdge", {}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Booklet,OutPaper:A4,Duplex:ShortEdge", {}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Poster,FormMake:OverlayPrint", {}, "PAGECOMPOSETYPEtoFORM"},
      {booklet + ",FormMake:FormCreate", {}, "PAGECOMPOSETYPEtoFORM"},
      {"PageComposeType:Poster", {}, "PAGECOMPOSETYPEtoSTAMP", {{297, "Approved"}}},
      {"PageComposeType:Poster", {}, "", {{297, ""}}},
      {booklet, {}, "", {{297, "Approved"}}},
      {"Staple:UpperLeft,PageComposeType:Poster", {}, "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Punch:Left,PageComposeType:Poster", {}, "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      {booklet + ",ReverceCover:Yes", {}, "BOOKLETtoCOVERSHEET"},
      {booklet + ",InsertSheetCover:Yes", {}, "BOOKLETtoCOVERSHEET"},
      {booklet + ",FaceCover:Yes", {}, ""},
  });
}

TEST_F(KelvaroRules, StaplesAndPunchesBySize) {
  // Staples go with an output size set explicitly, collation and the finisher.
  const std::string kFinished = ",Collate:Yes,OutBin:Finisher";
  // The passing rows name the size as OutPaper, because a staple or punch position without an
  // explicit output size is refused by rules of its own. The same position can pass or fail by
  // size and hole count: a left punch passes on B5, but not with PunchHole4. UpperDouble fails on
  // B5 where UpperDoubleLAND passes.
  RunRules({
      {"Staple:LeftDouble,PaperSize:A5", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Staple:UpperLeft,OutPaper:A5" + kFinished, {}, ""},
      {"Staple:LeftDouble,OutPaper:B5" + kFinished, {}, ""},
      {"Nup:2Up-Jun,Staple:LeftDouble,PaperSize:B5", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Staple:UpperDouble,PaperSize:B5", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Staple:UpperDoubleLAND,OutPaper:B5" + kFinished, {}, ""},
      {"Staple:BottomDouble,OutPaper:A4" + kFinished, {}, ""},
      {"Staple:LeftDouble,PaperSize:12X18,PaperSource:Tray3", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Staple:LeftDouble,OutPaper:8X10,PaperSource:Tray3" + kFinished, {{804, 3}}, ""},
      {"Copies:1", {{320, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Punch:Left,PaperSize:A5", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Punch:Left,OutPaper:B5", {}, ""},
      {"Punch:Upper,PaperSize:B5", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Punch:Left,PaperSize:B5,NumOfPunchHoles:PunchHole4", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Punch:Upper,OutPaper:A4", {}, ""},
      {"Punch:Bottom,OutPaper:A3,PaperSource:Tray3", {}, ""},
      {"Punch:Left,PaperSize:A3,PaperSource:Tray3", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Punch:Left,PaperSize:User2,PaperSource:Tray5", {}, "PAPERSIZEtoPUNCHPOSITION"},
  });
}

TEST_F(KelvaroRules, FoldingByTheOutputSize) {
  // Item 793 at 1 goes with the Z-fold and the three-part folds; the folio fold is paired with
  // item 794 and the booklet tray instead.
  const std::vector<Item> folder = {{793, 1}};
  // Mixed sizes act in opposite ways: they make the Z-fold of 16KAI acceptable, but the outside
  // three-part fold of A4 is refused with them. The Z-fold passes on the default A4 without
  // OutPaper, while the inside three-part fold does not. Item 4097 at 5 is a fold code the rule
  // refuses.
  RunRules({
      {"Folding:FoldingZ", folder, ""},
      {"Folding:Folding3Inside", folder, "OUTPAPERtoFOLDING"},
      {"Folding:Folding3Inside,OutPaper:A4,OutBin:FoldedPaperTray", folder, ""},
      {"Folding:Folding3Outside,OutPaper:A4,EnableMixsizePrint:Yes", folder, "OUTPAPERtoFOLDING"},
      {"Folding:FoldingFolio,OutPaper:A3,PaperSource:Tray3,OutBin:BookletTray", {{794, 1}}, ""},
      {"Folding:FoldingFolio,PaperSize:A3,PaperSource:Tray3", {}, "OUTPAPERtoFOLDING"},
      {"Folding:FoldingFolio,OutPaper:B5", {}, "OUTPAPERtoFOLDING"},
      {"Folding:FoldingZ,OutPaper:16KAI,PaperSource:Tray3", With(folder, {{804, 2}}), "OUTPAPERtoFOLDING"},
      {"Folding:FoldingZ,OutPaper:16KAI,PaperSource:Tray3,EnableMixsizePrint:Yes", With(folder, {{804, 2}}), ""},
      {"Folding:FoldingZ,PaperSize:B6,PaperSource:Tray5", folder, "OUTPAPERtoFOLDING"},
      {"Copies:1", {{4097, 5}}, "OUTPAPERtoFOLDING"},
  });
}

// User papers inside and outside the windows of the rule helpers, and not stored: the trays (A, B and both),
// duplex, the stacker, the folio fold and double staples.
TEST_F(KelvaroRules, UserPapersByTheirEdges) {
  // Passing double staples need collation and the finisher as well, or a later rule would refuse
  // the row for a reason other than the paper's edges.
  const std::string kFinished = ",Collate:Yes,OutBin:Finisher";
  // The fifth element stores a user paper as number, short edge and long edge in 0.1 mm, so 2100
  // by 2970 is 210 by 297 mm. The sizes step through the windows: 1400 by 2000 fits Tray3 but not
  // the automatic tray, and 1000 by 1500 fits only Tray5 among the trays tried. A folio fold
  // passes at a short edge of 2794 and fails at 2800. A paper that is not stored has no edges to
  // judge, so only Tray5 takes it, and even there without duplex.
  RunRules({
      // A4 size: 2100 x 2970.
      {"PaperSize:User3", {}, "", {}, {{3, 2100, 2970}}},
      {"PaperSize:User3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 2100, 2970}}},
      {"PaperSize:User3,PaperSource:Tray6", {{769, 1}}, "", {}, {{3, 2100, 2970}}},
      {"PaperSize:User3,Duplex:LongEdge", {}, "", {}, {{3, 2100, 2970}}},
      {"PaperSize:User3,OutputSelection:HighCapacityStacker", {}, "", {}, {{3, 2100, 2970}}},
      {"PaperSize:User3,Folding:FoldingFolio,OutBin:BookletTray", {{794, 1}}, "", {}, {{3, 2100, 2970}}},
      {"PaperSize:User3,Staple:LeftDouble", {}, "PAPERSIZEtoSTAPLEPOSITION", {}, {{3, 2100, 2970}}},
      // In the trays' window only: 1400 x 2000.
      {"PaperSize:User3", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 1400, 2000}}},
      {"PaperSize:User3,PaperSource:Tray3", {}, "", {}, {{3, 1400, 2000}}},
      {"PaperSize:User3,PaperSource:Tray7", {{769, 1}}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 1400, 2000}}},
      {"PaperSize:User3,PaperSource:Tray3,OutputSelection:HighCapacityStacker", {},
       "OUTPAPERtoOUTPUTSELECTION", {}, {{3, 1400, 2000}}},
      {"PaperSize:User3,PaperSource:Tray3,Folding:FoldingFolio", {}, "OUTPAPERtoFOLDING", {}, {{3, 1400, 2000}}},
      // Below the duplex window: 1000 x 1500.
      {"PaperSize:User3,PaperSource:Tray4", {}, "PAPERSOURCEtoPAPERSIZE", {}, {{3, 1000, 1500}}},
      {"PaperSize:User3,PaperSource:Tray5", {}, "", {}, {{3, 1000, 1500}}},
      {"PaperSize:User3,PaperSource:Tray5,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER", {}, {{3, 1000, 1500}}},
      // At the folio fold's short edge: 2794 x 3000.
      {"PaperSize:User3,PaperSource:Tray3,Folding:FoldingFolio,OutBin:BookletTray", {{794, 1}},
       "", {}, {{3, 2794, 3000}}},
      {"OutPaper:User3,PaperSource:Tray3,Staple:LeftDouble" + kFinished, {}, "", {}, {{3, 2794, 3000}}},
      // Over the folio fold's short edge: 2800 x 3000.
      {"PaperSize:User3,PaperSource:Tray3,Folding:FoldingFolio", {}, "OUTPAPERtoFOLDING", {}, {{3, 2800, 3000}}},
      // B5 size: 1820 x 2570.
      {"OutPaper:User3,PaperSource:Tray3,Staple:LeftDouble" + kFinished, {}, "", {}, {{3, 1820, 2570}}},
      {"OutPaper:User3,PaperSource:Tray3,Staple:UpperDouble" + kFinished, {}, "", {}, {{3, 1820, 2570}}},
      // Not stored.
      {"PaperSize:User3", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User3,PaperSource:Tray3", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User3,PaperSource:Tray5", {}, ""},
      {"PaperSize:User3,PaperSource:Tray5,Duplex:ShortEdge", {}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User3,PaperSource:Tray5,Staple:RightDouble", {}, "PAPERSIZEtoSTAPLEPOSITION"},
  });
}

TEST_F(KelvaroRules, BindingMarginsAgainstTheLayout) {
  // Every row here expects a refusal; the passing counterpart is in the fold table below, where
  // ShortLeft goes with landscape. The side has to suit the orientation, the duplex edge and the
  // pages per sheet together: ShortLeft already fails on the portrait default, while ShortUpper
  // fails only once long-edge duplex or two pages per sheet is added.
  RunRules({
      {"BindingMargin:ShortUpper,Duplex:LongEdge", {}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:ShortUpper,Nup:2Up-Jun", {}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:ShortLeft", {}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:LongUpper,Duplex:ShortEdge,Orientation:Land", {}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:LongLeft,PageComposeType:Poster", {}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"BindingMargin:LongLeft,Staple:UpperRight", {}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"BindingMargin:LongLeft,Staple:MixSize", {}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"BindingMargin:LongLeft,EnableMixsizePrint:Yes", {}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"BindingMargin:LongLeft,Punch:Upper", {}, "MARGINSIDEtoPUNCHPOSITION"},
      {"BindingMargin:ShortBottom,Punch:Left", {}, "MARGINSIDEtoPUNCHPOSITION"},
      {"BindingMargin:LongLeft,AdjustPrintPosition:Position", {}, "MARGINSIDEtoPRINTPOSITION"},
      {"PageComposeType:Poster,AdjustPrintPosition:Position", {}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Punch:Left,Duplex:ShortEdge", {}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Punch:Upper,Duplex:LongEdge", {}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
  });
}

TEST_F(KelvaroRules, StaplesCollationOutputAndBins) {
  const std::vector<Item> booklet = {{794, 1}};
  // This staple job meets all its conditions. The first rows of the table repeat it with
  // collation, the output size or the bin left out, and each omission brings up a different rule.
  const std::string kStapled = "Staple:LeftDouble,Collate:Yes,OutPaper:A4,OutBin:Finisher";
  // A mixed-size staple must not name an output size: the same string with OutPaper:A4 is refused,
  // the opposite of what the ordinary staple needs.
  const std::string kMixed = "Staple:MixSize,Collate:Yes,OutBin:Finisher,EnableMixsizePrint:Yes";
  // The saddle stitch passes only together with item 794 at 1 and the booklet tray; with the
  // finisher as its bin it is refused.
  const std::string kSaddle = "Staple:SaddleStich,Collate:Yes,OutPaper:A4,OutBin:BookletTray";
  // The booklet limit is inclusive: with item 1062 at 15, booklet number 15 passes and 16 is
  // refused. With the saddle stapler off, 16 is not compared at all. A missing item 1062 is
  // refused, not taken as having no limit. The saddle rows that name Tray1, Tray2 or Tray6 show
  // that the sheet, each cover and the insert are judged by separate rules.
  RunRules({
      {"Staple:LeftDouble,OutPaper:A4,OutBin:Finisher", {}, "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", {{18, 2}}, "STAPLEPOSITIONtoCOLLATE"},
      {"Staple:LeftDouble,Collate:Yes,OutBin:Finisher", {}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Staple:LeftDouble,Collate:Yes,OutPaper:A4", {}, "OUTBINtoSTAPLEPOSITION"},
      {kStapled + ",Duplex:ShortEdge", {}, "DUPLEXtoSTAPLEPOSITION"},
      {kStapled + ",Duplex:LongEdge", {}, ""},
      {kMixed, {}, ""},
      {kMixed + ",OutPaper:A4", {}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Staple:MixSize,Collate:Yes,OutBin:Finisher", {}, "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {kMixed + ",PaperSize:A5", {}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {kMixed + ",Nup:2Up-Jun", {}, "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
      {kMixed + ",Duplex:LongEdge,PaperSize:A3,PaperSource:Tray3", {}, ""},
      {"Staple:MixSize2,Collate:Yes,OutBin:Finisher,EnableMixsizePrint:Yes,Duplex:LongEdge,PaperSize:A3,"
       "PaperSource:Tray3",
       {}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Punch:MixSize,EnableMixsizePrint:Yes,Duplex:ShortEdge", {}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {kSaddle, booklet, ""},
      {"Staple:SaddleStich,Collate:Yes,OutPaper:A4,OutBin:Finisher", booklet, "OUTBINtoSTAPLEPOSITION"},
      {kSaddle + ",PaperSource:Tray1", booklet, "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {kSaddle + ",FaceCover:Yes,FaceCoverTray:Tray2", booklet, "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {kSaddle + ",ReverceCover:Yes,ReverceCoverTray:Tray6", With(booklet, {{769, 1}}),
       "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {kSaddle + ",InsertSheetCover:Yes,InsertSheetTray:Tray1", booklet, "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
      {kSaddle + ",PaperSource:Tray5,PaperType:NormalReverce", booklet, "SADDLE_STITCHINGtoPAPERTYPE"},
      {kSaddle + ",PaperTypeForAPS:NormalReverce", booklet, "SADDLE_STITCHINGtoPAPERTYPE"},
      {"UseSaddleStapler:Yes,PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge,PaperSource:Tray1", booklet,
       "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"UseSaddleStapler:Yes,BookletNumber:16", With(booklet, {{1062, 15}}), "BOOKLETNUMtoMAXBOKLET"},
      {"UseSaddleStapler:Yes,BookletNumber:15", With(booklet, {{1062, 15}}), ""},
      {"UseSaddleStapler:No,BookletNumber:16", With(booklet, {{1062, 15}}), ""},
      {"UseSaddleStapler:Yes", With(booklet, {{1062, kAbsent}}), "BOOKLETNUMtoMAXBOKLET"},
  });
}

// A cover or insert sheet from "Tray5" keeps the special paper types from finishing; the bins take the
// special paper types of "Tray5" and of automatic selection.
TEST_F(KelvaroRules, CoversFromTheBypassAndBinsByPaperType) {
  const std::vector<Item> booklet = {{794, 1}};
  // The sheet itself comes from the automatic tray in the cover rows, so PaperType matters only
  // through the cover's or insert's tray: SuperThick is refused with the cover from Tray5 and
  // passes from Tray3. Not every special type is barred, as Index1 may be punched where Index2 may
  // not. The row that removes item 404 expects a refusal even though the cover switch cannot be
  // read.
  RunRules({
      {"FaceCover:Yes,FaceCoverTray:Tray5,PaperType:SuperThick,Staple:LeftDouble,Collate:Yes,OutPaper:A4,"
       "OutBin:Finisher",
       {}, "COVERBINtoPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:Tray3,PaperType:SuperThick,Staple:LeftDouble,Collate:Yes,OutPaper:A4,"
       "OutBin:Finisher",
       {}, ""},
      {"Copies:1", {{404, kAbsent}, {407, 4}, {388, 9}, {320, 2}, {262, 9}, {18, 1}, {266, 12}},
       "COVERBINtoPAPERTYPE"},
      {"ReverceCover:Yes,ReverceCoverTray:Tray5,PaperType:OHP,Punch:Left", {}, "COVERBINtoPUNCHPOSITION"},
      {"InsertSheetCover:Yes,InsertSheetTray:Tray5,PaperType:Index2,Punch:Right", {}, "COVERBINtoPUNCHPOSITION"},
      {"FaceCover:Yes,FaceCoverTray:Tray5,PaperType:Index1,Punch:Left,OutPaper:A4", {}, ""},
      {"UseSaddleStapler:Yes,PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge,PaperType:OHP,FaceCover:Yes,"
       "FaceCoverTray:Tray5",
       booklet, "COVERBINtoUSE_SADDLESTAPLER"},
      {"PaperSource:Tray5,PaperType:Label,OutBin:Finisher", {}, "OUTBINtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Thick,OutBin:FoldedPaperTray", {{793, 1}}, "OUTBINtoPAPERTYPE"},
      {"PaperSource:Tray5,PaperType:Thick,OutBin:Finisher", {}, ""},
      {"PaperType:Label,OutBin:Finisher", {}, ""},
      {"Copies:1", {{266, 5}}, "OUTBINtoPAPERTYPE"},
      {"PaperTypeForAPS:Punched,OutBin:BookletTray", booklet, "OUTBINtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:Index1,OutBin:Finisher", {}, ""},
  });
}

TEST_F(KelvaroRules, PunchesFoldsAndTheirTrays) {
  const std::vector<Item> folder = {{793, 1}}, booklet = {{794, 1}};
  // The leading comma lets this be appended to a row. It supplies the output size, collation and
  // finisher that staples need, leaving the position, tray or fold as the only open question.
  const std::string kStapled = ",OutPaper:A4,Collate:Yes,OutBin:Finisher";
  // Most refusals stand beside a row that differs in one setting and passes. A left Z-fold
  // conflicts with a left punch, while a right one does not. The upper-left staple with a left
  // punch on landscape B4 passes until item 1058 becomes 1. In landscape, Tray1 refuses
  // LeftDouble, though in portrait it accepts it. A fold and its bin must agree both ways: the
  // folded-paper tray without a fold is refused, and so is the folio fold without the booklet
  // tray.
  RunRules({
      {"Staple:MixSize,Punch:Left,Collate:Yes,OutBin:Finisher,EnableMixsizePrint:Yes", {},
       "STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH"},
      {"Punch:Upper", {}, "PUNCHPOSITIONtoOUTPAPER"},
      {"Punch:Left,Staple:UpperRight" + kStapled, {}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Punch:Left,Staple:UpperLeft" + kStapled, {}, ""},
      {"Folding:Folding3Outside,OutPaper:A4,OutBin:FoldedPaperTray,PaperSource:Tray1", folder, "FOLDINGtoINPUTBIN"},
      {"Folding:Folding3Outside,OutPaper:A4,OutBin:FoldedPaperTray,PaperSource:Tray3", folder, ""},
      {"Folding:FoldingZ,OutBin:FoldedPaperTray", folder, "FOLDINGtoOUTBIN"},
      {"OutBin:FoldedPaperTray", folder, "FOLDINGtoOUTBIN"},
      {"Folding:FoldingFolio,OutPaper:A4", {}, "FOLDINGtoOUTBIN"},
      {"Punch:Left,OutPaper:A4,Folding:FoldingFolio,OutBin:BookletTray", booklet, "FOLDINGtoPUNCH"},
      {"Folding:FoldingZ,DirectionOfZFolding:Left,Punch:Left,OutPaper:A4", folder, "ZFOLDtoPUNCH"},
      {"Folding:FoldingZ,DirectionOfZFolding:Right,Punch:Left,OutPaper:A4", folder, ""},
      {"Folding:FoldingZ,DirectionOfZFolding:Right,Punch:Upper,OutPaper:A4,Nup:2Up-Jun", folder, "ZFOLDtoPUNCH"},
      {"Folding:FoldingZ,DirectionOfZFolding:Right,Staple:RightDouble" + kStapled, folder, "ZFOLDtoSTAPLE"},
      {"Folding:FoldingFolio,OutPaper:A4,OutBin:BookletTray,FaceCover:Yes,FaceCoverTray:Tray3", booklet,
       "FOLDINGtoCOVER"},
      {"Folding:FoldingZ,PaperSource:Tray5,PaperType:Thick", folder, "PAPERTYPEtoFOLDING"},
      {"Folding:FoldingZ,PaperTypeForAPS:Index1", folder, "PAPERTYPEtoFOLDING"},
      {"Folding:FoldingZ,PaperTypeForAPS:Punched", folder, ""},
      {"Folding:FoldingZ,BindingMargin:ShortLeft,Orientation:Land", folder, ""},
      {"Folding:FoldingZ,BindingMargin:ShortLeft,Orientation:Land,DirectionOfZFolding:Right", folder,
       "DIRECTION_OF_ZFOLDINGtoMARGINSIDE"},
      {"BindingMargin:ShortLeft,Orientation:Land,DirectionOfZFolding:Right", {}, ""},
      {"Folding:FoldingZ,Staple:MixSize,Collate:Yes,OutBin:Finisher,EnableMixsizePrint:Yes,PaperSize:A3,"
       "PaperSource:Tray3",
       folder, "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
      {"Folding:FoldingZ,Staple:MixSize,Collate:Yes,OutBin:Finisher,EnableMixsizePrint:Yes,PaperSize:A3,"
       "PaperSource:Tray3,Orientation:Land",
       folder, ""},
      {"Folding:FoldingZ,PageComposeType:Poster", folder, "PAGECOMPOSEtoFOLDING"},
      {"Punch:Left,Staple:UpperLeft,OutPaper:B4,Orientation:Land,Collate:Yes,OutBin:Finisher,PaperSource:Tray3",
       {{804, 1}, {1058, 1}}, "STAPLEto3PUNCH"},
      {"Punch:Left,Staple:UpperLeft,OutPaper:B4,Orientation:Land,Collate:Yes,OutBin:Finisher,PaperSource:Tray3",
       {{804, 1}}, ""},
      {"Staple:LeftDouble,PaperSource:Tray1,Orientation:Land" + kStapled, {}, "INPUTBINtoSTAPLEPOSITION"},
      {"Staple:LeftDouble,PaperSource:Tray1" + kStapled, {}, ""},
      {"Staple:UpperDouble,FaceCover:Yes,FaceCoverTray:Tray2" + kStapled, {}, "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Staple:UpperDouble,FaceCover:Yes,FaceCoverTray:Tray3" + kStapled, {}, ""},
      {"Staple:UpperDouble,InsertSheetCover:Yes,InsertPaperPos:3,InsertSheetTray:Tray1" + kStapled, {},
       "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"Punch:Upper,OutPaper:A4,PaperSource:Tray6", {{769, 1}}, "INPUTBINtoPUNCHPOSITION"},
      {"Punch:Left,OutPaper:A4,PaperSource:Tray6", {{769, 1}}, ""},
  });
}

TEST_F(KelvaroRules, PrintTypesSheetsTabsAndForms) {
  // Item 771 at 1 stands for the disk that the stored print types need. Without it, Delayed is
  // refused under HDD, and so is a plain job with the item at 2.
  const std::vector<Item> disk = {{771, 1}}, booklet = {{794, 1}};
  const std::string kBooklet = "PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge";
  // Several rules need two facts at once. The OHP sheet and a cover may name the same tray as long
  // as the cover is off, and Tray8 is refused for a saddle-stitched cover only when index tabs are
  // printed. FormCreate needs both text 337 and text 338; the path alone is still refused. A
  // private print type needs a user name, given as text 1033, and SintenBox needs collation.
  RunRules({
      {"PrintType:SamplePrint,Copies:2", disk, "PRINTTYPEtoCOLLATE", {{1033, "Sato"}}},
      {"PrintType:SintenBox", disk, "PRINTTYPEtoPRIVATECOLLATE"},
      {"PrintType:SintenBox,Collate:Yes", disk, ""},
      {"PrintType:Yes", disk, "PRINTTYPEtoUSERNAME"},
      {"PrintType:Yes", disk, "", {{1033, "Sato"}}},
      {"PrintType:Delayed", {}, "HDD"},
      {"PrintType:Delayed", disk, ""},
      {"Copies:1", {{771, 2}}, "HDD"},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray2,FaceCover:Yes,FaceCoverTray:Tray2,PaperSource:Tray5,PaperType:OHP",
       {}, "INPUTBINtoOHPBINtoCOVERBIN"},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray2,FaceCover:No,FaceCoverTray:Tray2,PaperSource:Tray5,PaperType:OHP",
       {}, ""},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray2,PaperSource:Tray5,PaperType:OHP", {{13, 3}},
       "INPUTBINtoOHPBINtoCOVERBIN"},
      {"OHPInsertSheet:Yes,PaperSource:Tray5,PaperType:Thick", {}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"UseSaddleStapler:Yes,OutBin:Finisher," + kBooklet, booklet, "OUTBINtoUSE_SADDLESTAPLER"},
      {kBooklet + ",FaceCover:Yes,BookletPartition:Auto", {}, "BOOKLETtoFRONTCOVERSHEET"},
      {kBooklet + ",FaceCover:Yes,BookletPartition:None", {}, ""},
      {"PageComposeType:Poster,FaceCover:Yes", {}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Staple:SaddleStich,Collate:Yes,OutPaper:A4,OutBin:BookletTray,KindOfTab:Index,FaceCover:Yes,"
       "FaceCoverTray:Tray8",
       booklet, "TABPRINTtoSADDLESTAPLER_FRONT"},
      {"Staple:SaddleStich,Collate:Yes,OutPaper:A4,OutBin:BookletTray,KindOfTab:Index,InsertSheetCover:Yes,"
       "InsertPaperPos:2,InsertSheetTray:Tray8",
       booklet, "TABPRINTtoSADDLESTAPLER_INSERTSHEET"},
      {"Staple:SaddleStich,Collate:Yes,OutPaper:A4,OutBin:BookletTray,FaceCover:Yes,FaceCoverTray:Tray8", booklet,
       ""},
      {"FormMake:FormCreate", {}, "FORMDIRECTORY_REGFORMNAME"},
      {"FormMake:FormCreate", {}, "FORMDIRECTORY_REGFORMNAME", {{337, "forms"}}},
      {"FormMake:FormCreate", {}, "", {{337, "forms"}, {338, "Form1"}}},
      {"InsertSheetCover:Yes", {}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"InsertSheetCover:Yes,InsertPaperPos:5", {}, ""},
  });
}

// The paper-type rule reads the paper size and the output size, then the tray and the paper type it names.
TEST_F(KelvaroRules, PaperTypeRuleReadsBothSizesThenTheTrayAndItsType) {
  ASSERT_NE(Open(), nullptr);
  // Each row ends with the exact reads in order. Tray value 7, the automatic one, leads to the
  // type in item 4102, and value 4 leads to item 388; the other type item must not be read. The
  // last row shows that the type read this way can still refuse.
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", {
      {{{8, 43}, {262, 267}, {265, 7}, {4102, 1}, {388, 12}}, 1, {8, 262, 265, 4102}},
      {{{8, 43}, {262, 9}, {265, 4}, {4102, 1}, {388, 54}}, 1, {8, 262, 265, 388}},
      {{{8, 9}, {262, 264}, {265, 4}, {4102, 1}, {388, 3}}, 0, {8, 262, 265, 388}},
  });
  Close();
}

// The OHP-paper rule reads the paper type first, then tests the row built from it item by item.
TEST_F(KelvaroRules, OhpPaperRuleReadsTheTypeBeforeTheBuiltRow) {
  ASSERT_NE(Open(), nullptr);
  // The list starts after the rule's inputs. The built row stops at the first item that does not
  // match: a tray value of 1 ends it before items 388 and 481. Only a full match refuses, as with
  // 265 at 4, 388 at 0 and 481 at 1. With type 3 no row is tested, so item 388 is read once and
  // the answer is 1.
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {481, 1}}, 0, {388, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {481, 0}}, 1, {388, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 0}, {481, 1}}, 1, {388, 265}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 3}, {481, 1}}, 1, {388}},
  });
  Close();
}

// The OHP-tray rule reads the generic paper source and the four trays, then the interleaving switch, then each
// sheet's switch as its test is reached.
TEST_F(KelvaroRules, OhpTrayRuleReadsTheTraysBeforeTheSwitches) {
  ASSERT_NE(Open(), nullptr);
  // Item 389 is the tray of the OHP sheets. It equals 408 and 409 but not 13 or 407, so a clash
  // depends on the switches of the second and third sheets.
  const std::vector<Item> trays = {{13, 1}, {389, 3}, {407, 2}, {408, 3}, {409, 3}};
  const std::vector<DWORD> first = {13, 389, 407, 408, 409, 481};
  // The reads after the common six are appended to a copy, so the list in first stays the same for
  // every row.
  const auto then = [&](std::vector<DWORD> more) {
    std::vector<DWORD> all = first;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // With 481 off, the equal trays do not matter and no further switch is read. When item 13 equals
  // 389, the answer is 0 straight after the common reads. In the third row, switch 404 is on but
  // tray 407 differs, so the rule goes on to 405, finds 408 equal to 389 and refuses without
  // reading 406. With all three switches off, each is read once and the answer is 1.
  RunRuleReads(*h->object, {
      {"CSR_INPUTBINtoOHPBINtoCOVERBIN", With(trays, {{481, 0}}), 1, first},
      {"CSR_INPUTBINtoOHPBINtoCOVERBIN", With({{13, 3}, {389, 3}, {407, 2}, {408, 3}, {409, 3}}, {{481, 1}}), 0,
       first},
      {"CSR_INPUTBINtoOHPBINtoCOVERBIN", With(trays, {{481, 1}, {404, 1}, {405, 1}}), 0, then({404, 405})},
      {"CSR_INPUTBINtoOHPBINtoCOVERBIN", With(trays, {{481, 1}, {404, 0}, {405, 0}, {406, 0}}), 1,
       then({404, 405, 406})},
  });
  Close();
}

// With the Z-fold the binding-margin rule tries each short-edge side's rows at one, four and sixteen pages per
// sheet before two, eight and thirty-two.
TEST_F(KelvaroRules, ZFoldMarginRowsByTheSheetsTurn) {
  ASSERT_NE(Open(), nullptr);
  // The last two numbers are an item and how often it must be read. All three answers are 1, so
  // only these counts reveal the order of the rows: item 295 is read again for each row tried, and
  // moving the two-page rows forward would change 9, 8 or 6.
  RunRuleReadCounts(*h->object, {
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{267, 6}, {4098, 1}, {295, 2}, {7, 2}, {4097, 1}}, 1, 295, 9},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{267, 4}, {4098, 0}, {295, 2}, {7, 1}, {4097, 1}}, 1, 295, 8},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{267, 6}, {4098, 1}, {295, 16}, {7, 1}, {4097, 1}}, 1, 295, 6},
  });
  Close();
}

// The form rule reads both text lengths before it decides on its row.
TEST_F(KelvaroRules, FormRuleReadsPathAndNameLengths) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_FORMDIRECTORY_REGFORMNAME");
  ASSERT_NE(rule, nullptr);
  const struct {
    const char* path;
    const char* name;
    int answer;
    std::vector<DWORD> reads;  // after the inputs
  } cases[] = {
      {"", "Form1", 0, {337, 338, 336}},
      {"forms", "", 0, {337, 338, 336}},
      {"forms", "Form1", 1, {337, 338}},
  };
  for (const auto& c : cases) {
    // The noted values write into this list, so it is declared before the set that holds them and
    // outlives it.
    std::vector<DWORD> reads;
    CAttrSet set(true);
    AddNotedInts(set, {{336, 1}}, reads);
    // The two texts are added as noted values as well, so that reading their lengths shows up in
    // the same list as the integer. The set takes ownership of both.
    set.Add(337, std::make_unique<NotedText>(337, c.path, reads));
    set.Add(338, std::make_unique<NotedText>(338, c.name, reads));
    EXPECT_EQ(rule->Check(&set), c.answer) << c.path << "/" << c.name;
    // The three inputs are skipped. The minimum keeps the start iterator within the list when the
    // rule read fewer than three items, so such a failure prints the reads instead of running past
    // the end.
    EXPECT_EQ(std::vector<DWORD>(reads.begin() + std::min<size_t>(reads.size(), 3), reads.end()), c.reads)
        << c.path << "/" << c.name << " " << ::testing::PrintToString(reads);
  }
  Close();
}

// The class with the two tray operations noting the two integers after the flag.
class CTrayArgsKelvaro : public CQvDdmKelvaro_a {
 public:
  using CQvDdmKelvaro_a::CQvDdmKelvaro_a;
  // The rule reaches this override through the virtual call. It notes the two integers and then
  // hands everything on, so the rule still gives its real answer. The scratch rule is a unique_ptr
  // and has to be moved into the base call.
  int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag, int a,
                                      int b) override {
    passed.push_back({a, b});
    return CQvDdmKelvaro_a::LO_CSR_INPUTBINtoSTAPLEPOSITION(set, std::move(scratch), flag, a, b);
  }
  int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag, int a,
                                     int b) override {
    passed.push_back({a, b});
    return CQvDdmKelvaro_a::LO_CSR_INPUTBINtoPUNCHPOSITION(set, std::move(scratch), flag, a, b);
  }
  // One pair is kept per call, in call order, so the length of the list also tells how often an
  // operation ran.
  std::vector<std::pair<int, int>> passed;
};

// The tray rules hand the staple and punch operations 0 and 0 after the flag.
TEST(KelvaroTrayRules, TheTrayOperationsGetZeroAndZero) {
  // The object is built directly instead of through the fixture, because the overriding class has
  // to be the one whose rules are checked.
  CTrayArgsKelvaro object(0, "Model", "D", kKindPrinter, 123, 1060, catalogue::kKelvaroMinVersion, 46);
  const struct {
    const char* rule;
    std::vector<Item> items;
    int answer;
  } cases[] = {
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 1}, {295, 1}, {320, 3}, {7, 1}}, 0},
      {"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", {{404, 1}, {407, 3}, {295, 1}, {320, 1}, {7, 1}}, 1},
      {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 11}, {295, 1}, {341, 2}, {7, 1}}, 0},
  };
  for (const auto& c : cases) {
    CConstraintRule* rule = RuleNamed(object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    // Both operations add to the same list, so it is emptied for each case; otherwise pairs from
    // an earlier rule would be counted again.
    object.passed.clear();
    int answer = -1;
    ReadsOf(c.items, [&](CAttrSet* set) { return rule->Check(set); }, &answer);
    EXPECT_EQ(answer, c.answer) << c.rule;
    // The comparison demands exactly one call with 0 and 0. It holds for the accepted cover-tray
    // case too, so the operation must be reached whatever the answer.
    EXPECT_EQ(object.passed, (std::vector<std::pair<int, int>>{{0, 0}})) << c.rule;
  }
}

// The staple bits of the printed size looks its two size inputs up once: a user paper as the output size
// reads the paper size only at that lookup (no presence check after the size rows).
TEST(KelvaroStapleBits, StapleSizeInputsLookedUpOnce) {
  CQvDdmKelvaro_a object(0, "Model", "D", kKindPrinter, 123, 1060, catalogue::kKelvaroMinVersion, 46);
  // The bits operation is called directly, with a nameless scratch rule that it takes over. Output
  // size 264 is not the "SameAsPaperSize" value 267, so the size rows stop at item 262 and have no
  // cause to read item 8 themselves.
  const std::vector<DWORD> reads = ReadsOf({{262, 264}, {8, 9}, {320, 2}, {807, 3}}, [&](CAttrSet* set) {
    return object.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(object, ""), 0, 0, 0);
  });
  // Exactly one read is required: none would mean the lookup is gone, and two would mean the paper
  // size is being asked for again after the size rows.
  EXPECT_EQ(std::count(reads.begin(), reads.end(), 8), 1) << ::testing::PrintToString(reads);
}

// The staple and punch bits try each size in turn, its "SameAsPaperSize" row and then its output-size row (staple
// sizes 13, 1, 9, ...; punch sizes 9, 8, 13, ...).
TEST(KelvaroStapleBits, StapleAndPunchBitsTryEachSizeInTurn) {
  CQvDdmKelvaro_a object(0, "Model", "D", kKindPrinter, 123, 1060, catalogue::kKelvaroMinVersion, 46);
  const auto staple = [&](CAttrSet* set) {
    return object.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(object, ""), 0, 0, 0);
  };
  const auto punch = [&](CAttrSet* set) {
    return object.LO_CSR_PAPERSIZEtoPUNCHPOSITION(set, std::make_unique<CConstraintRule>(object, ""), 0, 0, 0);
  };
  // The first 262 and 8 are the lookup. Size 13 then fails in both its rows, one read of 262 each,
  // and size 1 fails as "SameAsPaperSize" and matches as output size: four more reads of 262.
  ExpectCallReads("letter as output", staple, {}, {{{262, 1}, {8, 9}}, 35, {}, {{262, 8, 262, 262, 262, 262}}});
  // With 262 at 267, each "SameAsPaperSize" row goes on to item 8. Size 13 reads 262 and 8, then
  // 262 for its output row; size 1 reads 262 and 8 and matches. The bits are 35, the same as for
  // letter as the output size.
  ExpectCallReads("letter as paper", staple, {}, {{{262, 267}, {8, 1}}, 35, {}, {{262, 8, 262, 8, 262, 262, 8}}});
  // The punch operation looks up item 445 together with the two sizes and reads it once more at
  // the end, after ten reads of 262. Trying the sizes in another order would change that number
  // even if the answer stayed at 2.
  ExpectCallReads("A3 as output", punch, {}, {{{262, 8}, {8, 9}, {445, 0}}, 2, {},
                                              {{262, 8, 445, 262, 262, 262, 262, 262, 262, 262, 262, 262, 262, 445}}});
}

}  // namespace
