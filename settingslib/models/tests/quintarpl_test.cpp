// The QuintarPL printer class: its registrations, member lists, perfect-binding converters and rules, device
// options and records.
#include <cstring>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/quintar_items.h"
#include "settingslib/models/tests/rule_answers.h"

extern "C" {
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

namespace {

using namespace modeltest;

// The three names from 6.7.0.16 on; below it CQvDdmQuintar serves them.
TEST_F(QuintarPLTest, Registrations) {
  const std::type_index pl = typeid(CQvDdmQuintarPL);
  const std::type_index quintar = typeid(CQvDdmQuintar);
  const LONG first = catalogue::kQuintarFirstModelId;
  RunRegistrationCases(
      {
          {catalogue::QuintarDriverName(0), "6.7.0.15", quintar, 1014, first},
          {catalogue::QuintarDriverName(0), "6.7.0.16", pl, 1014, first, kKindPrinter},
          {catalogue::QuintarDriverName(1), "7.0.0.0", pl, 1014, first + 1},
          {catalogue::QuintarDriverName(2), "6.7.0.16", pl, 1014, first + 2},
          {catalogue::QuintarDriverName(2), "6.4.0.4"},
      },
      QuintarPLItems);
}

TEST_F(QuintarPLTest, MemberLists) {
  QuintarPLItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Working(19), -1);  // ignored
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 222u);
  EXPECT_EQ(converters[193], "AC_LineSmoothing");
  EXPECT_EQ(converters[194], "AC_OutBin");
  EXPECT_EQ(converters[195], "AC_OutputSelection");
  EXPECT_EQ(converters.back(), "AC_PerfectBndCoverBin");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 189u);
  EXPECT_EQ(rules[159], "CSR_MAILBOX");
  EXPECT_EQ(rules[160], "CSR_PAPERSOURCEtoPAPERSIZE");
  EXPECT_EQ(rules[166], "CSR_TABPRINTtoPAPERSIZE");
  EXPECT_EQ(rules.back(), "CSR_OUTPUTSELECTtoPAPERTYPEAPS");
  for (const auto* list : {&converters, &rules}) {
    auto sorted = *list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  }
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 20u);
  EXPECT_EQ(std::vector<std::string>(devices.end() - 4, devices.end()),
            (std::vector<std::string>{"DEVAC_PaperSizeGroup_QuintarPL", "DEVAC_8K16K_QuintarPL",
                                      "DEVAC_OptionHCFSelect_Kurumi", "DEVAC_PerfectBinder"}));
  EXPECT_EQ(h->object->deviceRules.size(), 10u);
}

// The output with the perfect binder, and the perfect binding's words and numbers.
TEST_F(QuintarPLTest, PerfectBindingSettings) {
  RunSettings(
      {
          {"OutBin:PerfectBinder", {}, 1, {{266, 29}}},
          {"OutBin:PerfectBinder", {{9501, 0}}, 0},
          {"OutBin:Stacker", {{823, 1}, {444, 0}}, 1, {{266, 27}, {444, 18}}},
          {"OutBin:Stacker", {{807, 0}, {823, 1}, {444, 0}}, 1, {{266, 27}, {444, 18}}},
          {"OutBin:Stacker", {}, 0},
          {"OutBin:MainTray", {}, 1, {{266, 23}}},
          {"OutputSelection:NotSpecified", {{8246, 1}}, 1, {{444, 0}, {266, 29}}},
          {"OutputSelection:NotSpecified", {{8246, 1}, {9501, 0}}, 1, {{444, 0}, {266, 23}}},
          {"OutputSelection:NotSpecified", {{8246, 1}, {4097, 5}}, 1, {{444, 0}, {266, 21}}},
          {"PerfectBinding:Yes", {}, 1, {{8246, 1}}},
          {"PerfectBinding:Yes", {{9501, 0}}, 0},
          {"PerfectBinding:No", {{9501, 0}, {8246, 1}}, 1, {{8246, 0}}},
          {"PerfectBndBodyPaperSize:TokuA4", {}, 1, {{8247, 315}}},
          {"PerfectBndBodyPaperSize:TokuA4", {{804, 2}}, 0},
          {"PerfectBndBodyPaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8247, 258}}},
          {"PerfectBndBodyPaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
          {"PerfectBndBodyPaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8247, 283}}},
          {"PerfectBndBodyPaperSize:7.25X10.5", {{804, 3}}, 1, {{8247, 7}}},
          {"PerfectBndBodyPaperSize:7.25X10.5", {}, 0},
          {"PerfectBndBodyPaperSize:A5", {}, 0},
          {"PerfectBndBindDirection:Right", {}, 1, {{8248, 2}}},
          {"PerfectBndCutMethod:3Side", {{8250, 9}}, 1, {{8249, 2}, {8250, 256}}},
          {"PerfectBndCutMethod:Auto", {{8249, 1}, {8250, 256}}, 1, {{8249, 0}, {8250, 256}}},
          {"PerfectBndCutMethod:3Side,PerfectBndResultPaperSize:A4", {}, 1,
           {{8249, 2}, {8250, 9}, {8251, 2100}, {8252, 2970}}},
          {"PerfectBndResultPaperSize:7.25X10.5", {{804, 0}}, 1, {{8250, 7}, {8251, 1842}, {8252, 2667}}},
          {"PerfectBndResultPaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8250, 283}, {8251, 1950}, {8252, 2700}}},
          {"PerfectBndResultPaperSize:8X10", {}, 0},
          {"PerfectBndResultPaperS:10", {}, 0},
          {"PerfectBndResultPaperL:10", {}, 0},
          {"PerfectBndAdjustResultSizeS:10", {}, 1, {{8256, 10}}},
          {"PerfectBndAdjustResultSizeS:11", {}, 0},
          {"PerfectBndAdjustResultSizeS:x", {{8256, 5}}, 1, {{8256, 0}}},
          {"PerfectBndAdjustResultSizeL:-20", {}, 1, {{8255, -20}}},
          {"PerfectBndAdjustResultSizeL:-21", {}, 0},
          {"PerfectBndAdjustResultPosVertical:300", {}, 1, {{8258, 300}}},
          {"PerfectBndAdjustResultPosHorizontal:-301", {}, 0},
          {"PerfectBndAdjustTrimAngleTop:100", {}, 1, {{8261, 100}}},
          {"PerfectBndAdjustTrimAngleLeft:101", {}, 0},
          {"PerfectBndAdjustTrimPosVertical:-50", {}, 1, {{8274, -50}}},
          {"PerfectBndAdjustCoverPosHorizontal:51", {}, 0},
          {"PerfectBndAdjustCoverPos:Yes", {}, 1, {{8265, 1}}},
          {"PerfectBndAdjustTrimAngleVertical:Yes", {}, 1, {{8263, 1}}},
          {"PerfectBndCoverPrint:Both", {}, 1, {{8268, 3}}},
          {"PerfectBndCoverPaperSize:B4", {}, 1, {{8269, 12}}},
          {"PerfectBndCoverPaperSize:B4", {{804, 0}}, 0},
          {"PerfectBndCoverPaperSize:TokuA3", {{804, 2}}, 0},
          {"PerfectBndCoverPaperSize:8KAIW", {{804, 2}, {806, 1}}, 1, {{8269, 282}}},
          {"PerfectBndCoverPaperSize:12.6X19.2", {}, 1, {{8269, 284}}},
          {"PerfectBndCoverPaperType:CoatedPaper", {{810, 2}}, 0},
          {"PerfectBndCoverPaperType:CoatedPaper", {{810, 4}}, 1, {{8270, 24}}},
          {"PerfectBndCoverPaperType:Anything", {}, 1, {{8270, 48}}},
          {"PerfectBndCoverPaperColor:Clear", {}, 1, {{8271, 18}}},
          {"PerfectBndCoverPaperColor:Auto", {}, 1, {{8271, 17}}},
          {"PerfectBndCoverBin:MSI", {}, 1, {{8272, 4}}},
          {"PerfectBndCoverBin:Tray5", {}, 1, {{8272, 4}}},
          {"PerfectBndCoverBin:Tray6", {{810, 3}}, 1, {{8272, 273}}},
          {"PerfectBndCoverBin:Tray6", {{810, 4}}, 1, {{8272, 275}}},
          {"PerfectBndCoverBin:Tray7", {{810, 3}}, 0},
          {"PerfectBndCoverBin:PerfectBindCoverTray", {}, 1, {{8272, 284}}},
          {"PerfectBndCoverBin:Tray1", {}, 0},
      },
      kWorkingOnly);
}

// Without an attribute set only the words without a device condition are taken.
TEST_F(QuintarPLTest, ValidityWithoutSet) {
  QuintarPLItems();
  ASSERT_NE(Open(), nullptr);
  RunAnyConverterChecks(*h->object, {
      {1441, "Yes", 0},          {1441, "No", 1},
      {1001, "PerfectBinder", 0}, {1001, "Stacker", 1},
      {1001, "OutputTray", 1},    {1442, "TokuA4", 0},
      {1442, "16KAIW", 0},        {1442, "A4", 1},
      {1466, "CoatedPaper", 0},   {1468, "Tray6", 0},
      {1468, "Auto", 1},
  });
}

// The sizes by tray and bin with the binder, Tray8 and the 8K sizes; tab printing takes every size.
TEST_F(QuintarPLTest, RulesSizesAndTrays) {
  RunRules({
      {"PaperSize:8KAI,PaperSource:Tray3", {{804, 2}}, ""},
      {"PaperSize:8KAI,PaperSource:Tray1", {{804, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Auto", {{810, 4}, {4102, 1}}, ""},
      {"PaperSize:Hagaki,PaperSource:Auto", {{810, 2}, {4102, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:A6,PaperSource:MSI", {}, ""},
      {"PaperSize:A3,PaperSource:Tray3,FaceCover:Yes,FaceCoverTray:Tray8", {}, ""},
      {"PaperSize:A6,PaperSource:MSI,FaceCover:Yes,FaceCoverTray:Tray8", {}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:8KAI,PaperSource:Tray3,ReverceCover:Yes,ReverceCoverTray:Tray4", {{804, 2}}, ""},
      {"PaperSize:A4Cover,PaperSource:MSI,OutBin:PerfectBinder", {}, "PAPERSIZEtoOUTBIN"},
      {"PaperSize:B5,OutBin:PerfectBinder", {}, ""},
      {"PaperSize:A3,PaperSource:Tray3,TabPrint:A4", {}, ""},
  });
}

// Perfect binding on: from Auto into the binder with "NotSpecified", collated, "Auto" face-up output, no short
// edge duplex, no covers, offset, and the cover within what the binder takes.
TEST_F(QuintarPLTest, RulesPerfectBinding) {
  const std::string on = "PerfectBinding:Yes,OutBin:PerfectBinder";
  RunRules({
      {on, {}, ""},
      {on + ",PaperSource:Tray1", {}, "KURUMItoPAPERSIZE"},
      {"PaperSource:Tray1", {}, ""},
      {"PerfectBinding:Yes", {}, "KURUMItoOUTBIN"},
      {on, {{18, 0}}, "KURUMItoCOLLATE"},
      {on, {{16, 3}}, "KURUMItoDUPLEX"},
      {on, {{16, 2}}, ""},
      {on + ",FaceUpDown:FaceUp", {}, "KURUMItoFACEUPDOWNOUTPUT"},
      {on + ",FaceCover:Yes,FaceCoverTray:Tray3", {}, "KURUMItoCOVER"},
      {on + ",InsertSheetCover:Yes,InsertSheetTray:Tray8,InsertPaperPos:3", {}, "KURUMItoCOVER"},
      {on + ",InsertSheetCover:Yes,InsertSheetTray:MSI,InsertPaperPos:3,PaperType:Punched", {},
       "KURUMItoPAPERTYPE"},
      {on + ",InsertSheetCover:Yes,InsertSheetTray:MSI,InsertPaperPos:3,PaperType:Thick", {}, ""},
      {on + ",OffsetCatch:Job", {}, "KURUMItoOFFSET"},
      {on + ",PerfectBndCutMethod:3Side,PerfectBndResultPaperSize:A4", {}, "CUTMMTHODtoRESULTSIZE"},
      {"PerfectBndCutMethod:3Side,PerfectBndResultPaperSize:A4", {}, ""},
      {on + ",PerfectBndCoverPrint:Outside,PerfectBndCoverBin:PerfectBindCoverTray", {}, "COVERPRINTtoCOVERBIN"},
      {on + ",PerfectBndCoverBin:PerfectBindCoverTray", {}, ""},
      {on + ",PerfectBndCoverPrint:Inside", {{8270, 2}}, "COVERPRINTtoCOVERTYPE"},
      {on + ",PerfectBndCoverPrint:Inside", {{8270, 24}, {824, 0}}, "COVERPRINTtoCOVERTYPE"},
      {on + ",PerfectBndCoverPrint:Inside", {{8270, 24}}, ""},
      {on + ",PerfectBndCoverPrint:Inside,OutPaper:A3", {}, "COVERPAPERPRINTtoOUTPAPER"},
      {on + ",PerfectBndCoverPrint:Both,PerfectBndCoverPaperSize:11X15", {}, "KURUMICOVERBINtoCOVERSIZE"},
      {on + ",PerfectBndCoverPaperSize:11X15", {}, ""},
      {on, {{8232, 1}}, "KURUMItoALIGNMIXPAGEORIENTATION"},
  });
}

// Rules that an earlier rule of the list answers first in the setting flow, checked alone.
TEST_F(QuintarPLTest, RulesAnsweredAlone) {
  QuintarPLItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object,
                 {
                     {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 70}, {389, 4}, {481, 1}}, 0},
                     {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 70}, {389, 4}, {481, 0}}, 1},
                     {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{262, 267}, {8, 43}, {389, 275}, {481, 1}, {810, 2}}, 1},
                     {"CSR_KURUMItoPRINTTYPE", {{334, 3}, {336, 0}, {8246, 1}}, 0},
                     {"CSR_KURUMItoPRINTTYPE", {{334, 0}, {336, 1}}, 0},
                     {"CSR_KURUMItoPRINTTYPE", {{334, 3}, {336, 1}, {8246, 0}}, 1},
                     {"CSR_KURUMItoMIXPRINT", {{8246, 1}, {498, 1}}, 0},
                     {"CSR_KURUMItoBOOKLET", {{8246, 1}, {321, 2}}, 0},
                     {"CSR_KURUMItoBOOKLET", {{8246, 1}, {321, 1}}, 1},
                     {"CSR_KURUMItoNUP", {{295, 2}, {8268, 1}, {8246, 1}}, 0},
                     {"CSR_KURUMItoNUP", {{295, 2}, {8268, 0}, {8246, 1}}, 1},
                     {"CSR_KURUMItoNUP", {{295, 1}, {8268, 3}, {8246, 1}}, 1},
                     {"CSR_KURUMItoOUTPUTSELECTION", {{8246, 1}, {444, 1}}, 0},
                     {"CSR_KURUMItoOUTPUTSELECTION", {{8246, 0}, {444, 1}}, 1},
                     {"CSR_COVERPAPERPRINTtoOUTPAPER", {{8246, 1}, {8268, 1}, {262, 267}, {8, 66}}, 0},
                     {"CSR_COVERPAPERPRINTtoOUTPAPER", {{8268, 1}, {262, 267}, {8, 9}}, 1},
                     {"CSR_TABPRINTtoPAPERSIZE", {}, 1},
                     {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 12}, {266, 29}}, 0},
                     {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 1}, {266, 29}}, 1},
                     {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 1}, {266, 20}}, 0},
                     {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 29}, {266, 29}}, 1},
                     {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 29}, {266, 12}}, 0},
                     {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 24}, {266, 20}, {824, 0}}, 0},
                     {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 24}, {266, 20}}, 1},
                     {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 66}, {266, 21}, {824, 0}}, 0},
                     {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 66}, {266, 20}, {824, 1}}, 0},
                 });
}

// The printed-cover rule reads the paper size, the binding, the cover printing and the output size, each once and
// in that order, whatever decides it.
TEST_F(QuintarPLTest, CoverPrintRuleReadsItsFourItems) {
  QuintarPLItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_COVERPAPERPRINTtoOUTPAPER");
  ASSERT_NE(rule, nullptr);
  const struct {
    LONG binding, printing, output;
    int answer;
  } cases[] = {{0, 1, 8, 1}, {1, 0, 8, 1}, {1, 1, 267, 1}, {1, 1, 8, 0}};
  for (const auto& c : cases) {
    int answer = -1;
    EXPECT_EQ(ReadsOf({{8, 9}, {8246, c.binding}, {8268, c.printing}, {262, c.output}},
                      [&](CAttrSet* set) { return rule->Check(set); }, &answer),
              (std::vector<DWORD>{8, 8246, 8268, 262}))
        << c.binding << " " << c.printing << " " << c.output;
    EXPECT_EQ(answer, c.answer);
  }
}

// The book block, trimmed and cover sizes by the cut method; a size outside the standard sets counts as any.
TEST_F(QuintarPLTest, RulesBinderSizes) {
  QuintarPLItems();
  ASSERT_NE(Open(), nullptr);
  const std::string rule = "CSR_KURUMIBODYSIZEtoRESULTSIZEtoCOVERSIZE";
  struct Case {
    LONG cut, body, trimmed, cover;
    int answer;
  };
  std::vector<RuleAnswerCase> cases;
  for (const Case& c : std::vector<Case>{
           {0, 9, 9, 8, 1},        // Auto: A4 block, A4 trimmed with an A3 cover
           {0, 9, 9, 261, 0},      // ... not with SRA3
           {0, 9, 13, 314, 1},     // B5 trimmed with a TokuA3 cover
           {0, 7, 9, 8, 0},        // the 7.25X10.5 block has no pairs
           {0, 7, 0, 276, 1},      // ... but takes 11X15 with a trimmed size outside the standard ones
           {0, 9, 259, 0, 0},      // a cover outside the standard: only the block's trimmed sizes
           {0, 9, 258, 0, 1},
           {0, 9, 0, 0, 1},        // both outside: anything
           {0, 0, 1, 286, 1},      // a book block outside: every block, the last one's pairs too
           {0, 9, 1, 286, 0},
           {2, 315, 9, 8, 0},      // 3Side: no TokuA4 block
           {2, 0, 9, 8, 1},        // a book block outside the standard tries every block
           {2, 9, 259, 314, 1},    // 3Side: any trimmed size with a cover of the block
           {2, 9, 9, 12, 0},
           {2, 9, 9, 0, 1},        // a cover outside the standard: anything
           {1, 9, 9, 261, 0},      // Small: A3 only
           {1, 283, 259, 282, 1},
           {1, 7, 9, 276, 0},      // no 7.25X10.5 block for Small
           {3, 315, 9, 8, 1},      // no cut method of the three: allowed
       })
    cases.push_back({rule, {{8249, c.cut}, {8247, c.body}, {8250, c.trimmed}, {8269, c.cover}}, c.answer});
  cases.push_back({rule, {{8249, 0}, {8247, 9}, {8250, kAbsent}, {8269, 8}}, 0});
  RunRuleAnswers(*h->object, cases);
}

// The binder's sizes rule, after its inputs, the three standard-size operations and the cut method (six reads):
// each block compares the book block when that is standard, then tries its rows {trimmed, cover} in turn, each
// reading the trimmed size and, when it matches, the cover.
TEST_F(QuintarPLTest, BinderSizesTryEachBlockAndItsRowsInTurn) {
  QuintarPLItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_KURUMIBODYSIZEtoRESULTSIZEtoCOVERSIZE");
  ASSERT_NE(rule, nullptr);
  const auto check = [rule](CAttrSet* set) { return rule->Check(set); };
  const auto sizes = [](LONG cut, LONG body, LONG trimmed, LONG cover) {
    return std::vector<Item>{{8249, cut}, {8247, body}, {8250, trimmed}, {8269, cover}};
  };
  // Auto, B5 block: A4 block passed over, then the pairs {B5, B4} and {A5, B4}.
  ExpectCallReads("Auto B5", check, {},
                  {sizes(0, 13, 11, 12), 1, {}, std::vector<DWORD>{8247, 8247, 8250, 8250, 8269}, std::nullopt, 6});
  // Small: the A4 block's cover refused, the other four blocks passed over.
  ExpectCallReads("Small A4 with SRA3", check, {},
                  {sizes(1, 9, 9, 261), 0, {}, std::vector<DWORD>{8247, 8269, 8247, 8247, 8247, 8247}, std::nullopt, 6});
  // A book block outside the standard sizes: every block tried without comparing it.
  ExpectCallReads("3Side any book block", check, {},
                  {sizes(2, 0, 9, 8), 1, {}, std::vector<DWORD>{8269}, std::nullopt, 6});
  // Auto, A4 block with a trimmed size outside the standard ones: its pairs, then its covers.
  ExpectCallReads("Auto A4 any trimmed size", check, {},
                  {sizes(0, 9, 0, 314), 1, {},
                   std::vector<DWORD>{8247, 8250, 8250, 8250, 8250, 8250, 8250, 8250, 8250, 8250, 8269, 8269},
                   std::nullopt, 6});
  Close();
}

// The perfect binding's settings back to what the options serve.
TEST_F(QuintarPLTest, DeviceOptions) {
  RunOptionCases({
      {"group 2 without 8X10", {{804, 2}, {8247, 9}, {8250, 259}, {8269, 8}}, 1, {{8247, 9}, {8250, 9}, {8269, 8}}},
      {"group 2 with its sizes", {{804, 2}, {8247, 13}, {8250, 11}, {8269, 12}}, 1,
       {{8247, 13}, {8250, 11}, {8269, 12}}},
      {"group 1 without 8KAIW", {{8247, 13}, {8250, 13}, {8269, 282}}, 1, {{8247, 9}, {8250, 9}, {8269, 8}}},
      {"group 0 without B4", {{804, 0}, {8247, 1}, {8250, 1}, {8269, 12}}, 1, {{8247, 9}, {8250, 9}, {8269, 8}}},
      {"plain 8K and 16K", {{804, 2}, {806, 0}, {8247, 258}, {8250, 258}, {8269, 257}}, 1,
       {{8247, 258}, {8250, 258}, {8269, 257}}},
      {"plain 8K and 16K without the wide", {{804, 2}, {806, 0}, {8247, 283}, {8250, 13}, {8269, 8}}, 1,
       {{8247, 9}, {8250, 9}, {8269, 8}}},
      {"wide 8K and 16K without the plain", {{804, 2}, {806, 1}, {8247, 13}, {8250, 13}, {8269, 257}}, 1,
       {{8247, 9}, {8250, 9}, {8269, 8}}},
      {"feeder of type 3", {{810, 3}, {8272, 273}, {8270, 24}}, 1, {{8272, 273}, {8270, 24}}},
      {"feeder of type 3 without Tray7", {{810, 3}, {8272, 276}}, 1, {{8272, 7}}},
      {"feeder of type 4 without its Tray6", {{810, 4}, {8272, 273}}, 1, {{8272, 7}}},
      {"feeder of type 2", {{810, 2}, {8270, 24}, {8272, 7}}, 1, {{8270, 48}, {8272, 7}}},
      {"binder removed", {{9501, 0}, {8246, 1}, {266, 29}}, 1, {{8246, 0}, {266, 23}}},
      {"binder removed without a finisher", {{9501, 0}, {8246, 1}, {266, 29}, {807, 0}, {823, 1}, {794, 0}, {828, 0}},
       1, {{8246, 0}, {266, 28}}},
      {"binder fitted", {{8246, 1}, {266, 29}}, 1, {{8246, 1}, {266, 29}}},
  });
}

// The binder in the device record of models 1345 and 1346; model 1344 has none.
TEST_F(QuintarPLTest, DeviceRecordAndUpdate) {
  RunDeviceFields({{{{9501, 1}}, offsetof(DeviceInfo, sPerfectBinder), 1},
                   {{{9501, 0}}, offsetof(DeviceInfo, sPerfectBinder), 2},
                   {{{828, 1}}, offsetof(DeviceInfo, sTrimmerSquareFold), 1}});
  RunDeviceCases({
      {"binder removed", [](DeviceInfo& d) { d.sPerfectBinder = 2; }, 1, {{9501, 0}, {1428, 2048}}},
      {"binder fitted", [](DeviceInfo& d) { d.sPerfectBinder = 1, d.sHCS = 1; }, 1, {{9501, 1}, {823, 1}}},
  }, [] { SetInt(1428, 1024); });
  UseModel(0);
  RunDeviceFields({{{{9501, 1}}, offsetof(DeviceInfo, sPerfectBinder), 0},
                   {{{807, 0}}, offsetof(DeviceInfo, sFinisherTray), 4}});
  RunDeviceCases({{"binder not written", [](DeviceInfo& d) { d.sPerfectBinder = 2; }, 1, {{9501, 1}}}});
}

// The perfect binding's status fields, also when the Quintar part's trimming check fails.
TEST_F(QuintarPLTest, StatusRecord) {
  RunStatusFields({
      {{{8246, 1}}, 1196, 1},
      {{{8247, 9}}, 1198, 4},
      {{{8248, 2}}, 1200, 3},
      {{{8249, 1}}, 1202, 3},
      {{{8250, 261}}, 1204, 8},
      {{{8256, -5}}, 1208, -5},
      {{{8255, 7}}, 1210, 7},
      {{{8274, -50}}, 1230, -50},
      {{{8268, 3}}, 1238, 4},
      {{{8270, 48}}, 1242, 32},
      {{{8271, 18}}, 1244, 19},
      {{{8272, 284}}, 1246, 20},
      {{{8272, 273}}, 1246, 8},
      {{{4125, 201}, {8246, 1}}, 1196, 1},
      {{{974, 1}}, 1146, 1},
  });
}

}  // namespace

namespace {

// The feeder and perfect-binder option converters write through the targets they looked up first (two passes
// over them per write), the binder's two values in one write after the finisher is read.
TEST_F(QuintarPLTest, OptionConvertersWriteThroughTheirGatheredTargets) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_OptionHCFSelect_Kurumi", {{8270, 24}, {8272, 273}, {810, 2}},
       {8270, 8272, 810, 8270, 8270, 8272, 8270, 8272, 8272, 8270, 8272, 8270, 8272}, {{8270, 48}, {8272, 7}}},
      {"DEVAC_OptionHCFSelect_Kurumi", {{8270, 24}, {8272, 276}, {810, 3}},
       {8270, 8272, 810, 8272, 8270, 8272, 8270, 8272}, {{8270, 24}, {8272, 7}}},
      {"DEVAC_PerfectBinder", {{8246, 1}, {266, 12}, {9501, 0}, {807, 3}},
       {8246, 266, 9501, 8246, 807, 8246, 266, 8246, 266}, {{8246, 0}, {266, 23}}},
      {"DEVAC_PerfectBinder", {{8246, 1}, {266, 12}, {9501, 1}}, {8246, 266, 9501}, {{8246, 1}, {266, 12}}},
  };
  RunDeviceConverterReads(*h->object, cases);
  Close();
}

// The cover feeder converter reads the feeder type once, whichever kind it is, and then only the cover tray and
// paper type that kind restricts.
TEST_F(QuintarPLTest, CoverFeederReadsTheFeederTypeOnce) {
  ASSERT_NE(Open(), nullptr);
  const auto feeder = [](LONG kind, LONG type, LONG tray) {
    std::vector<Item> items = {{8270, type}, {8272, tray}};
    if (kind != kAbsent) items.push_back({810, kind});
    return items;
  };
  const struct {
    LONG kind, type, tray;
    long feederReads;
    LONG typeAfter, trayAfter;
  } cases[] = {
      {0, 24, 273, 1, 48, 7},   {2, 1, 276, 1, 1, 7},     {3, 24, 273, 1, 24, 273}, {3, 24, 276, 1, 24, 7},
      {4, 24, 276, 1, 24, 276}, {4, 111, 273, 1, 111, 7}, {1, 24, 273, 1, 24, 273}, {kAbsent, 24, 273, 0, 24, 273},
  };
  for (const auto& c : cases)
    RunConverterCallReads(*h->object, {{"feeder", {810}}},
                          {{"DEVAC_OptionHCFSelect_Kurumi", 0, nullptr,
                            {.items = feeder(c.kind, c.type, c.tray), .answer = 1, .counts = {c.feederReads},
                             .after = {{8270, c.typeAfter}, {8272, c.trayAfter}}}}});
  Close();
}

}  // namespace

namespace {

// The printed-cover paper-type rule reads the paper-type limit (824) only when its other rows did not match.
TEST_F(QuintarPLTest, CoverPaperTypeLimitReadOnlyAfterTheOtherRows) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_COVERPRINTtoCOVERTYPE");
  ASSERT_NE(rule, nullptr);
  const auto check = [rule](CAttrSet* set) { return rule->Check(set); };
  const std::vector<ReadTally> limit = {{"824", {824}}};
  ExpectCallReads("super thick", check, limit, {{{8268, 1}, {8270, 2}, {8246, 1}, {824, 0}}, 0, {0}});
  ExpectCallReads("coated", check, limit, {{{8268, 1}, {8270, 24}, {8246, 1}, {824, 0}}, 0, {1}});
  ExpectCallReads("coated, allowed", check, limit, {{{8268, 1}, {8270, 24}, {8246, 1}, {824, 1}}, 1, {1}});
  Close();
}

// The feeder type (810) is read only once the postcard rows, the last rows, are reached, and the paper-type limit
// (824) once the coated papers' rows are.
TEST_F(QuintarPLTest, DeviceConditionsReadAtTheirRows) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReadCounts(*h->object, {
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 70}, {265, 4}, {810, 4}}, 1, 810, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 70}, {265, 1}, {810, 4}}, 0, 810, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 1}, {810, 4}}, 1, 810, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 43}, {265, 7}, {810, 4}}, 1, 810, 1},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 43}, {8, 9}, {265, 7}, {810, 1}}, 0, 810, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 1}, {266, 12}, {824, 0}}, 1, 824, 0},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 2}, {266, 12}, {824, 0}}, 0, 824, 0},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 24}, {266, 21}, {824, 0}}, 0, 824, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 24}, {266, 21}, {824, 1}}, 1, 824, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 4}, {4102, 66}, {266, 20}, {824, 1}}, 1, 824, 1},
  });
}

// The output bin and the cover tray look their targets up, then read each of their conditions once; the
// perfect-binding sizes look their targets up and ask nothing more for a word they do not list.
TEST_F(QuintarPLTest, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_OutBin", 1001, {266, 444, 807, 823}},
      {"AC_PerfectBndBodyPaperSize", 1442, {8247}},
      {"AC_PerfectBndResultPaperSize", 1445, {8250, 8251, 8252}},
      {"AC_PerfectBndCoverPaperSize", 1465, {8269}},
      {"AC_PerfectBndCoverBin", 1468, {8272, 810}},
  });
  Close();
}

// A size of every group asks no condition; a group's size asks the group (804) at its word, the 8K/16K sizes
// then the kind (806); "B4", listed for group 1 and again for group 2, asks the group at each listing.
TEST_F(QuintarPLTest, PerfectBindingSizesAskTheGroupAndTheKindAtTheirWord) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> body = {{8247, 0}, {804, 2}, {806, 0}};
  const std::vector<Item> result = {{8250, 0}, {8251, 0}, {8252, 0}, {804, 2}, {806, 1}};
  const std::vector<DWORD> resultT = {8250, 8251, 8252};
  const std::vector<Item> cover = {{8269, 0}, {804, 2}, {806, 1}};
  RunConverterReads(*h->object, {
      {"AC_PerfectBndBodyPaperSize", 1442, "A4", body, 1, {8247, 8247, 8247}},
      {"AC_PerfectBndBodyPaperSize", 1442, "TokuA4", body, 0, {8247, 804}},
      {"AC_PerfectBndBodyPaperSize", 1442, "16KAI", body, 1, {8247, 804, 806, 8247, 8247}},
      {"AC_PerfectBndBodyPaperSize", 1442, "16KAIW", body, 0, {8247, 804, 806}},
      {"AC_PerfectBndBodyPaperSize", 1442, "16KAI", {{8247, 0}, {804, 1}, {806, 0}}, 0, {8247, 804}},
      {"AC_PerfectBndBodyPaperSize", 1442, "16KAIW", {{8247, 0}, {804, 2}}, 1, {8247, 804, 8247, 8247}},
      {"AC_PerfectBndResultPaperSize", 1445, "A5", result, 1, Written(resultT, resultT)},
      {"AC_PerfectBndResultPaperSize", 1445, "16KAIW", result, 1, Written(Then(resultT, {804, 806}), resultT)},
      {"AC_PerfectBndResultPaperSize", 1445, "16KAI", result, 0, Then(resultT, {804, 806})},
      {"AC_PerfectBndResultPaperSize", 1445, "8X10", result, 0, Then(resultT, {804})},
      {"AC_PerfectBndCoverPaperSize", 1465, "13X19", cover, 1, {8269, 8269, 8269}},
      {"AC_PerfectBndCoverPaperSize", 1465, "TokuA3", cover, 0, {8269, 804}},
      {"AC_PerfectBndCoverPaperSize", 1465, "B4", cover, 1, {8269, 804, 804, 8269, 8269}},
      {"AC_PerfectBndCoverPaperSize", 1465, "B4", {{8269, 0}, {804, 1}, {806, 1}}, 1, {8269, 804, 8269, 8269}},
      {"AC_PerfectBndCoverPaperSize", 1465, "B4", {{8269, 0}, {804, 0}, {806, 1}}, 0, {8269, 804, 804}},
      {"AC_PerfectBndCoverPaperSize", 1465, "8KAIW", cover, 1, {8269, 804, 806, 8269, 8269}},
      {"AC_PerfectBndCoverPaperSize", 1465, "8KAI", cover, 0, {8269, 804, 806}},
  });
  Close();
}

}  // namespace
