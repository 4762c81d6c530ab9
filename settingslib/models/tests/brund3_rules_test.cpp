/*
 * Checks which combinations of print settings the Brund3 rules refuse, and under which rule name.
 * Most of the work is in tables: a settings string is applied to the Brund3Items values, changed
 * by a few option items, and the expected result is the name of the refusing rule or an empty text
 * when the combination is allowed. The later tests go below that level: they look at the trace of
 * the switched-off rules, call the fact methods directly, and run single rules on prepared items
 * to compare the order in which they read them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/catalogue/brund3_drivers.h"
#include "settingslib/models/brund3/brund3.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/brund3_items.h"

namespace {

using namespace modeltest;

// Uses the lowest registered driver version. Brund3Items allows the plain settings, so a refusal
// comes from what the row itself sets.
class Brund3Rules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::Brund3DriverName(), "6.9.0.6", Brund3Items); }
};

// The tray table by the effective paper size, and the sizes that need an output size or oversize display.
TEST_F(Brund3Rules, PaperSizesAndTrays) {
  // OutPaper, when given, is the size that counts: A4 with OutPaper A6 is refused in Tray1, and A6
  // with OutPaper A4 passes. The same word can mean another tray depending on the module: Tray3
  // with A5 passes at 805 = 1 and is refused at 805 = 2. Cover trays count only while their cover
  // is on, as the two FaceCover rows show. A1 needs an output size first and then the oversize
  // display. Some rows set 810, 794 or 772 only because the tray or bin they name is otherwise
  // refused as a word.
  RunRules({
      {"PaperSize:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:MSI", {}, ""},
      {"PaperSize:A4,OutPaper:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"PaperSize:A5,PaperSource:Tray6", {{810, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A5,PaperSource:Tray3", {{805, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A5,PaperSource:Tray3", {{805, 1}}, ""},
      {"PaperSize:A5,PaperSource:Auto", {}, ""},
      {"PaperSize:User3,PaperSource:Tray6", {{810, 1}}, ""},
      {"PaperSize:A4,PaperSource:Tray4", {{805, 2}}, ""},
      {"PaperSize:A6,PaperSource:MSI,FaceCover:No,FaceCoverTray:Tray1", {}, ""},
      {"PaperSize:A6,PaperSource:MSI,FaceCover:Yes,FaceCoverTray:Tray1", {}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:B4,ReverceCover:Yes,ReverceCoverTray:Tray4", {{805, 2}, {804, 1}}, "PAPERSIZEtoBACKCOVERTRAY"},
      {"PaperSize:B4,InsertSheetCover:Yes,InsertSheetTray:Tray6,InsertPaperPos:3", {{810, 1}, {804, 1}},
       "PAPERSIZEtoINSERTSHEETTRAY"},
      {"PaperSize:A6,PaperSource:MSI,OHPInsertSheetBin:Tray2", {{481, 0}}, ""},
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A4,DisplayOversizePaper:No", {}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"PaperSize:A1,OutPaper:A4,DisplayOversizePaper:Yes", {}, ""},
      {"PaperSize:COM10,PaperSource:MSI,PaperType:Thick,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:COM10,PaperSource:MSI,PaperType:Thick,Duplex:None", {}, ""},
      {"PaperSize:DL,PaperSource:MSI,PaperType:Normal", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:A4,OutPaper:5X7,PaperSource:MSI,PaperType:SuperThick", {}, ""},
      {"PaperSize:A4,OutPaper:C5,PaperSource:MSI,PaperType:Label", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:A6,PaperSource:MSI,OutBin:OutputTray", {}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A6,PaperSource:MSI,OutBin:MainTray", {}, ""},
      {"PaperSize:11X15,PaperSource:MSI,OutBin:BookletTray", {{794, 1}}, ""},
      {"PaperSize:11X15,PaperSource:MSI,OutBin:MailBox1", {{794, 1}, {772, 1}, {813, 1}}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:A4,OutPaper:9X11,PaperSource:MSI,OutBin:MailBox1", {{794, 1}, {772, 1}, {813, 1}}, ""},
      {"PaperTypeForAPS:Thin,PaperSource:Tray2", {{810, 1}}, "PAPERSOURCEtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:Thin,PaperSource:Tray6", {{810, 1}}, ""},
      {"PaperTypeForAPS:Thick,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERTYPEAPS"},
      {"PaperTypeForAPS:Thick,PaperSource:Tray2", {}, ""},
      {"PaperSource:Tray2,OHPInsertSheetBin:Tray2,OHPInsertSheet:Yes", {}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"PaperSource:Auto,OHPInsertSheetBin:Auto,OHPInsertSheet:Yes,PaperTypeForAPS:OHP", {}, ""},
      {"PaperSource:Tray2,OHPInsertSheetBin:Tray1,OHPInsertSheet:Yes", {}, ""},
  });
}

// Staple and punch positions by the masks of the effective paper size.
TEST_F(Brund3Rules, StapleAndPunchPositions) {
  // B5 takes LeftDouble but not UpperDouble, so the position has to be tested against the size and
  // not just the finisher. For punching, item 445 matters: Upper on A4 passes at 0 and is refused
  // at 2, where Left still passes. Its value 0 doesn't help in a mailbox bin, where Upper on A4 is
  // refused. Punching into the main tray is refused by another rule, whatever the size, and
  // Punch:None passes there.
  RunRules({
      {"PaperSize:B5,Staple:LeftDouble,OutBin:Finisher", {}, ""},
      {"PaperSize:B5,Staple:UpperDouble,OutBin:Finisher", {}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"PaperSize:A4,OutPaper:8X10,PaperSource:MSI,Staple:UpperLeft,OutBin:Finisher", {{804, 0}}, ""},
      {"PaperSize:A4,Staple:MixSize2,OutBin:Finisher", {{498, 1}}, ""},
      {"PaperSize:User2,Staple:UpperDouble,OutBin:Finisher", {}, ""},
      {"PaperSize:A4,Punch:Upper,OutBin:OutputTray", {{445, 0}}, ""},
      {"PaperSize:A4,Punch:Upper,OutBin:OutputTray", {{445, 2}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:A4,Punch:Left,OutBin:OutputTray", {{445, 2}}, ""},
      {"PaperSize:A4,Punch:Upper,OutBin:MailBox1", {{445, 0}, {794, 1}, {772, 1}, {813, 1}},
       "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:A3,Punch:Upper,OutBin:OutputTray", {{445, 0}}, ""},
      {"PaperSize:A5,Punch:Left,OutBin:OutputTray", {}, "PAPERSIZEtoPUNCHPOSITION"},
      {"PaperSize:User1,Punch:Upper,OutBin:OutputTray", {{445, 1}}, ""},
      {"Punch:MixSize,OutBin:OutputTray", {{498, 1}}, ""},
      {"Punch:Left,OutBin:MainTray", {}, "OUTBINtoPUNCHPOSITION"},
      {"Punch:None,OutBin:MainTray", {}, ""},
      {"Punch:Left,OutBin:Finisher", {}, ""},
  });
}

// A cover or insert sheet on special paper from the bypass tray limits output, punching, stapling and folding.
TEST_F(Brund3Rules, CoversFromTheBypassTray) {
  const std::vector<Item> cover = {{794, 1}};
  // The first row meets the conditions together: cover on, its tray MSI, special paper and a
  // chosen output. The next three rows change one of them at a time, and the refusal goes away.
  // The last two do the same for stapling.
  RunRules({
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Label,OutputSelection:OutputTray", cover,
       "COVERtoOUTBINtoPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:MSI,PaperType:Label,OutputSelection:NotSpecified", cover, ""},
      {"FaceCover:Yes,FaceCoverTray:Tray1,PaperType:Label,OutputSelection:OutputTray", cover, ""},
      {"FaceCover:No,FaceCoverTray:MSI,PaperType:Label,OutputSelection:OutputTray", cover, ""},
      {"InsertSheetCover:Yes,InsertSheetTray:MSI,InsertPaperPos:3,PaperType:SuperThick,Punch:Left,OutBin:Finisher",
       cover,
       "COVERBINtoPUNCHPOSITION"},
      {"ReverceCover:Yes,ReverceCoverTray:MSI,PaperType:OHP,Staple:UpperLeft,OutBin:Finisher", cover,
       "COVERBINtoPAPERTYPE"},
      {"ReverceCover:Yes,ReverceCoverTray:MSI,PaperType:OHP,OutBin:Finisher", cover, ""},
  });
}

TEST_F(Brund3Rules, PaperTypesAndFolding) {
  const std::vector<Item> booklet = {{794, 1}};
  // PaperType counts only when the paper comes from MSI; from Tray1, Thick with Duplex passes.
  // With PaperSource:Auto, PaperTypeForAPS takes its place, often under a rule name of its own,
  // such as PUNCHtoAPSPAPERTYPE. Thick refuses duplex, while SuperThick allows it but refuses
  // punching and folding. Rows with Thin set 810 to 1, since the word is refused without the big
  // tray. Tray3 can feed a folded job at 805 = 1 and not at 805 = 2.
  RunRules({
      {"PaperSource:MSI,PaperType:Thick,Duplex:LongEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:Thick,Duplex:LongEdge", {}, ""},
      {"PaperSource:MSI,PaperType:SuperThick,Duplex:LongEdge", {}, ""},
      {"PaperSource:Auto,PaperTypeForAPS:Label,Duplex:ShortEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:MSI,PaperType:SuperThick,Punch:Left,OutBin:Finisher", {}, "PUNCHtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:OHP,Punch:Left,OutBin:Finisher", {}, "PUNCHtoAPSPAPERTYPE"},
      {"PaperSource:MSI,PaperType:Label,OutputSelection:OutputTray", {}, "OUTPUTSELECTtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:OHP,OutputSelection:HighCapacityStacker", {},
       "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"PaperSource:MSI,PaperType:Label,Staple:UpperLeft,OutBin:Finisher", {}, "OUTBINtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:Label,Staple:UpperLeft,OutBin:Finisher", {}, "OUTBINtoPAPERTYPEAPS"},
      {"PaperSource:MSI,PaperType:SuperThick,Folding:FoldingFolio,OutBin:BookletTray", booklet,
       "FOLDINGtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:Thin,Folding:FoldingFolio,OutBin:BookletTray",
       {{794, 1}, {810, 1}}, "FOLDINGtoAPSPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:Thin,Folding:FoldingNone", {{810, 1}}, ""},
      {"Folding:FoldingSaddleStich,OutBin:BookletTray,Collate:Yes", booklet, ""},
      {"Folding:FoldingSaddleStich,OutBin:MainTray,Collate:Yes", booklet, "FOLDINGtoOUTBIN"},
      {"Folding:FoldingFolio,OutBin:BookletTray,PaperSource:Tray6", {{794, 1}, {810, 1}}, "FOLDINGtoINPUTBIN"},
      {"Folding:FoldingFolio,OutBin:BookletTray,PaperSource:Tray3", {{794, 1}, {805, 2}}, "FOLDINGtoINPUTBIN"},
      {"Folding:FoldingFolio,OutBin:BookletTray,PaperSource:Tray3", {{794, 1}, {805, 1}}, ""},
      {"Folding:FoldingFolio,OutBin:BookletTray,FaceCover:Yes", booklet, "FOLDINGtoCOVER"},
  });
}

TEST_F(Brund3Rules, OhpSheetsOffsetCollationAndPrintMode) {
  // Offset by set with collation is refused when 771, 1429 and 807 are all 0. It passes with the
  // usual hard disk and finisher, and offset by job passes even without them.
  RunRules({
      {"PaperSource:Tray1,OHPInsertSheet:Yes,OutputSelection:OutputTray", {}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"PaperSource:Tray1,OHPInsertSheet:Yes,OutputSelection:NotSpecified", {}, ""},
      {"PaperSource:Tray1,OHPInsertSheet:Yes,OffsetCatch:Job", {}, "OFFSETCATCHtoOHPINSERTSHEET"},
      {"PaperSource:Tray1,OHPInsertSheet:Yes,OffsetCatch:Pages", {}, "OFFSETCATCHtoOHPINSERTSHEET"},
      {"Collate:Yes,OffsetCatch:Set", {{771, 0}, {1429, 0}, {807, 0}}, "OFFSETCATCHtoCOLLATE"},
      {"Collate:Yes,OffsetCatch:Set", {}, ""},
      {"Collate:Yes,OffsetCatch:Job", {{771, 0}, {1429, 0}, {807, 0}}, ""},
      {"PrintType:SamplePrint,Collate:No,Copies:2", {}, "PRINTTYPEtoCOLLATE"},
      {"PrintMode:Normal,Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"PrintMode:HighMinute,Res:1200", {}, ""},
  });
}

// The switched-off rules each still write their trace line, allowing.
TEST_F(Brund3Rules, SwitchedOffRulesAllow) {
  // The sink stands before Open so that it receives the lines of this handle.
  Brund3Items();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1);
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  const auto lines = s.sink.Texts();
  // The search compares whole lines, so a rule that is gone, renamed or answers anything but True
  // fails here, even though the settings above would still be accepted.
  for (const char* rule :
       {"FOLDINGtoPAPERSIZE", "FINISHERtoMIXSTAPLE", "DUALCOLORtoBARCODE", "COLORMODEtoICMMODE", "PRINTTYPEtoBOXNUMBER",
        "PRINTTYPEtoDOCUMENTNAME", "BARCODEMODEtoSHINTENBOX", "Z_FOLDINGtoPAPERTYPE", "Z_FOLDINGtoAPSPAPERTYPE",
        "COVERBINtoZ_FOLDING", "DIRECTION_OF_ZFOLDINGtoMARGINSIDE", "DIRECTION_OF_ZFOLDINGtoPUNCH",
        "DIRECTION_OF_ZFOLDINGtoSTAPLE", "FINISHING_FOLDtoZ_FOLDING", "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE",
        "Z_FOLDtoOHPINSERTSHEET", "FOLDINGtoZ_FOLDING"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(rule) + ":True"), lines.end()) << rule;
}

// The facts evaluate on a rule of their own without a scratch rule, and answer 0 without a set.
TEST_F(Brund3Rules, FactsWithoutAScratchRule) {
  Brund3Items();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmBrund3>();
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // The facts work on this set, so the setting has to be applied first. The calls pass a null rule
  // and zeros for the rest. The expected 35, 3 and 1 differ from the 0 given for a null set, so a
  // fact that gave up early would be noticed.
  CAttrSet& set = h->object->workingSet();
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, nullptr, 0, 0, 0), 35);
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoPUNCHPOSITION(&set, nullptr, 0, 0, 0), 3);
  EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION(nullptr, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(model->LO_CSR_COVERBINtoCOVERTYPE(&set, nullptr, 0, 0, 0), 1);
}

// The insert-tray rule reads both trays first, then tests the row built from them item by item.
TEST_F(Brund3Rules, InsertTrayRuleReadsBothTraysBeforeTheBuiltRow) {
  ASSERT_NE(Open(), nullptr);
  // 265 and 389 are read once as inputs. If both are 3, the built row reads them again and then
  // 481, which decides: 1 refuses, 0 allows. With both at 7 the rule allows after the two inputs,
  // without building a row, so 481 stays unread even though it is 1.
  RunReadsAfterInputs(*h->object, {
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 0}}, 1, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
  });
  Close();
}

// The folding rules read the tray or bin first, then the folding, both every time; the cover operation reads
// all six cover items pair by pair before it answers.
TEST_F(Brund3Rules, FoldingAndCoverReadsInTheirStepsOrder) {
  ASSERT_NE(Open(), nullptr);
  // Answer and reads are checked together, because a rule that stops early could give the same
  // answer. Folding at 0 is allowed with tray 11, yet both items are read. In the cover rows the
  // first pair, 404 = 1 with 407 = 4, is already enough, but 405 to 409 are still read before 326
  // and a second read of 388.
  const struct {
    const char* rule;
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {"CSR_FOLDINGtoINPUTBIN", {{265, 11}, {4097, 4}}, 0, {265, 4097}},
      {"CSR_FOLDINGtoINPUTBIN", {{265, 11}, {4097, 0}}, 1, {265, 4097}},
      {"CSR_FOLDINGtoOUTBIN", {{266, 21}, {4097, 4}}, 1, {266, 4097}},
      {"CSR_FOLDINGtoOUTBIN", {{266, 1}, {4097, 0}}, 1, {266, 4097}},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 9}, {404, 0}, {407, 4}, {405, 0}, {408, 1}, {406, 0}, {409, 1}}, 1,
       {388, 404, 407, 405, 408, 406, 409}},
      {"CSR_COVERBINtoPAPERTYPE", {{388, 9}, {404, 1}, {407, 4}, {405, 0}, {408, 1}, {406, 0}, {409, 1}, {326, 1}}, 0,
       {388, 404, 407, 405, 408, 406, 409, 326, 388}},
  };
  // Calls Check on the named rule itself, so the expected list holds the reads of that rule and
  // not those of its neighbours.
  for (const auto& c : cases)
    ExpectCallReads(c.rule, [&](CAttrSet* set) { return RuleNamed(*h->object, c.rule)->Check(set); }, {},
                    {c.items, c.answer, {}, c.reads});
  Close();
}

}  // namespace
