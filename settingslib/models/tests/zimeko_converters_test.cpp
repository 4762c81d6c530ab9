#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/zimeko_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

using ZimekoConverters = ZimekoTest;

std::string VersionText(unsigned key) {
  return std::to_string(key >> 24) + "." + std::to_string((key >> 16) & 0xFF) + "." +
         std::to_string((key >> 8) & 0xFF) + "." + std::to_string(key & 0xFF);
}

// Every name chooses the class from its least version on, with its own model id; below it and from the version
// end on no class takes the name.
TEST_F(ZimekoConverters, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kZimekoModels; ++n)
    cases.push_back({catalogue::ZimekoDriverName(n), VersionText(catalogue::kZimekoMinVersion),
                     typeid(CQvDdmZimeko), 1043, 1547 + n, 100});
  cases.push_back({catalogue::ZimekoDriverName(0), "6.12.1.0", typeid(CQvDdmZimeko), 1043, 1547, 100});
  cases.push_back({catalogue::ZimekoDriverName(3), VersionText(catalogue::kZimekoMinVersion - 1)});
  cases.push_back({catalogue::ZimekoDriverName(5), VersionText(catalogue::kZimekoVersionEnd)});
  RunRegistrationCases(cases, ZimekoItems);
}

TEST_F(ZimekoConverters, MemberListsAfterConstruction) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> converters = Names(h->object->converters);
  const std::vector<std::string> own = {
      "AC_OutPaperSize",   "AC_PaperSource",     "AC_FrontCoverBin", "AC_BackCoverBin",
      "AC_InsertSheetInterposerBin", "AC_SeparatorSheet", "AC_OutputSelection", "AC_OutBin",
      "AC_PaperType",      "AC_PaperTypeForAPS", "AC_Folding",       "AC_UseSaddleStapler",
      "AC_Staple",         "AC_Punch",           "AC_ColorModePriorityWhenBlackandWhite"};
  ASSERT_GE(converters.size(), own.size());
  EXPECT_EQ(std::vector<std::string>(converters.end() - 15, converters.end()), own);
  EXPECT_EQ(converters.size(), 187u);  // the Tolvar list and one new name
  for (const std::string& name : converters)
    EXPECT_EQ(std::count(converters.begin(), converters.end(), name), 1) << name;
  const std::vector<std::string> rules = Names(h->object->rules);
  EXPECT_EQ(rules.size(), 132u);  // the Tolvar list and one new name
  for (const std::string& name : rules) EXPECT_EQ(std::count(rules.begin(), rules.end(), name), 1) << name;
  EXPECT_EQ(rules[rules.size() - 44], "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(rules[rules.size() - 36], "CSR_FOLDINGtoOUTPUTSELECTION");
  EXPECT_EQ(rules.back(), "CSR_PAGECOMPOSEtoFOLDING");
  const std::vector<std::string> deviceConverters = Names(h->object->deviceConverters);
  EXPECT_EQ(std::vector<std::string>(deviceConverters.end() - 3, deviceConverters.end()),
            (std::vector<std::string>{"DEVAC_LongPaperSupport", "DEVAC_Finisher", "DEVAC_PAPERSTAPLINGFINISHER"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_FINISHERtoPUNCHHOLE", "DEVCSR_FINISHERtoBOOKLETTRAY",
                                      "DEVCSR_EXIT2toFINISHER"}));
  EXPECT_EQ(Working(19), -1);  // ignored
}

// Output paper sizes: the words of every group, the group words, the long papers by the finisher and the side
// tray.
TEST_F(ZimekoConverters, OutputPaperSizes) {
  RunSettings({
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:c4", {{804, 1}}, 1, {{262, 30}}},
      {"OutPaper:C4", {{804, 4}}, 1, {{262, 30}}},
      {"OutPaper:12X18", {{807, 11}, {780, 0}}, 1, {{262, 260}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutPaper:Long", {{9502, 1}, {807, 0}, {780, 0}}, 1, {{262, 427}}},
      {"OutPaper:LongB", {{9502, 1}, {807, 16}, {780, 1}}, 1, {{262, 429}}},
      {"OutPaper:Long", {{9502, 1}, {807, 16}, {780, 0}}, 0},
      {"OutPaper:LongA", {{9502, 0}, {807, 0}}, 0},
      {"OutPaper:B4", {{804, 1}}, 1, {{262, 12}}},
      {"OutPaper:B4", {{804, 2}}, 1, {{262, 12}}},
      {"OutPaper:B4", {{804, 0}}, 0},
      {"OutPaper:JENVKAKU20", {{804, 1}}, 1, {{262, 420}}},
      {"OutPaper:JENVKAKU20", {{804, 2}}, 0},
      {"OutPaper:COM10", {{804, 2}}, 1, {{262, 20}}},
      {"OutPaper:COM10", {{804, 3}}, 1, {{262, 20}}},
      {"OutPaper:COM10", {{804, 1}}, 0},
      {"OutPaper:16KAI", {{804, 2}, {806, 0}}, 1, {{262, 258}}},
      {"OutPaper:16KAI", {{804, 2}, {806, 1}}, 0},
      {"OutPaper:8KAIW", {{804, 2}, {806, 1}}, 1, {{262, 282}}},
      {"OutPaper:8X10", {{804, 4}}, 1, {{262, 259}}},
      {"OutPaper:8X10", {{804, 2}}, 0},
      {"OutPaper:A4", {{262, kAbsent}}, 0},
  }, kWorkingOnly);
}

// Trays: the tray module's codes for "Tray3" and "Tray4", "Tray6" only with the big tray; the separator sheet
// takes "Off" and the same trays.
TEST_F(ZimekoConverters, Trays) {
  RunSettings({
      {"PaperSource:tray3", {{805, 2}}, 1, {{265, 261}}},
      {"PaperSource:TRAY3", {{805, 1}}, 1, {{265, 2}}},
      {"PaperSource:Tray6", {{810, 0}}, 0},
      {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
      {"FaceCoverTray:Tray4", {{805, 2}}, 1, {{407, 262}}},
      {"ReverceCoverTray:MSI", {}, 1, {{408, 4}}},
      {"InsertSheetTray:Auto", {}, 0},
      {"SeparatorSheet:Off", {{4116, 3}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray4", {{805, 2}}, 1, {{4116, 262}}},
      {"SeparatorSheet:Tray4", {{805, 1}}, 1, {{4116, 257}}},
      {"SeparatorSheet:Tray6", {{810, 0}}, 0},
      {"SeparatorSheet:Auto", {}, 0},
  });
}

// Output bins and output selection by the finisher type (17 among them) and the installed trays.
TEST_F(ZimekoConverters, Output) {
  RunSettings({
      {"OutBin:MainTray", {{807, 11}}, 1, {{266, 12}}},
      {"OutBin:MainTray", {{807, 17}}, 1, {{266, 24}}},
      {"OutBin:Finisher", {{807, 17}}, 1, {{266, 12}}},
      {"OutBin:OutputTray", {{807, 17}}, 0},
      {"OutBin:OutputTray", {{807, 16}}, 1, {{266, 23}}},
      {"OutBin:BookletTray", {{807, 16}, {794, 1}}, 1, {{266, 21}}},
      {"OutBin:BookletTray", {{807, 16}, {794, 0}}, 0},
      {"OutBin:FoldedPaperTray", {{807, 16}, {793, 1}}, 1, {{266, 20}}},
      {"OutBin:CenterUpperTray", {{807, 0}, {798, 1}}, 1, {{266, 25}, {444, 13}}},
      {"OutBin:CenterUpperTray", {{807, 16}, {798, 1}}, 1, {{266, 25}, {444, 13}}},
      {"OutBin:MainTray", {{807, 0}, {798, 1}, {444, 5}}, 1, {{266, 26}, {444, 5}}},
      {"OutBin:MainTray", {{807, 0}}, 1, {{266, 1}}},
      {"OutBin:SideJun", {{780, 1}, {807, 17}}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:SideJun", {{780, 0}}, 0},
      {"OutputSelection:NotSpecified", {{807, 11}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 17}}, 1, {{444, 0}, {266, 24}}},
      {"OutputSelection:NotSpecified", {{807, 17}, {344, 257}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 16}, {794, 1}, {4112, 1}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", {{807, 16}, {326, 259}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 16}, {4097, 6}}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", {{807, 16}, {4097, 3}}, 1, {{444, 0}, {266, 20}}},
      {"OutputSelection:NotSpecified", {{807, 16}}, 1, {{444, 0}, {266, 24}}},
      {"OutputSelection:NotSpecified", {{807, 0}, {798, 1}}, 1, {{444, 0}, {266, 26}}},
      {"OutputSelection:NotSpecified", {{807, 0}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:HighCapacityStacker", {{807, 17}}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {{807, 11}}, 0},
      {"OutputSelection:OutputTray", {{807, 16}}, 1, {{444, 14}, {266, 23}}},
      {"OutputSelection:OutputTray", {{807, 17}}, 0},
      {"OutputSelection:CenterTray", {{807, 11}, {798, 1}}, 1, {{444, 13}, {266, 25}}},
      {"OutputSelection:CenterTray", {{807, 7}, {798, 1}}, 0},
      {"OutputSelection:FaceUpTray", {{807, 17}, {780, 1}}, 1, {{444, 2}, {266, 15}}},
      {"OutputSelection:FaceUpTray", {{780, 0}}, 0},
  }, kWorkingOnly);
}

// Paper types with "OHP"; envelopes for the automatic selection only with the envelope tray; the colour
// priority in black and white.
TEST_F(ZimekoConverters, PaperTypesAndColourPriority) {
  RunSettings({
      {"PaperType:OHP", {}, 1, {{388, 3}}},
      {"PaperType:superthick3reverce", {}, 1, {{388, 85}}},
      {"PaperType:Anything", {}, 0},
      {"PaperTypeForAPS:OHP", {}, 1, {{4102, 3}}},
      {"PaperTypeForAPS:Coat3BReverce", {}, 1, {{4102, 129}}},
      {"PaperTypeForAPS:SuperThickB", {}, 0},
      {"PaperTypeForAPS:Envelope", {{9473, 0}}, 0},
      {"PaperTypeForAPS:Envelope", {{9473, 1}}, 1, {{4102, 26}}},
      {"ColorModePriorityWhenBlackandWhite:Yes", {}, 1, {{988, 1}}},
      {"ColorModePriorityWhenBlackandWhite:no", {{988, 1}}, 1, {{988, 0}}},
      {"ColorModePriorityWhenBlackandWhite:Auto", {}, 0},
      {"ColorModePriorityWhenBlackandWhite:Yes", {{988, kAbsent}}, 0},
  });
}

// Folding by the installed trays; "FoldingNone" clears the staple only after the saddle folds; the saddle
// stapler's words.
TEST_F(ZimekoConverters, FoldingAndSaddleStapler) {
  RunSettings({
      {"Folding:FoldingFolio", {{794, 1}, {497, 1}}, 1, {{4097, 4}, {4112, 0}, {497, 0}}},
      {"Folding:FoldingFolio", {{794, 0}}, 0},
      {"Folding:FoldingFolioMulti", {{794, 1}}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingSaddleStich", {{794, 1}, {326, 259}}, 1, {{4097, 7}, {4112, 2}, {326, 259}}},
      {"Folding:Folding3Inside", {{793, 1}}, 1, {{4097, 3}, {4112, 0}}},
      {"Folding:Folding3Outside", {{793, 0}, {794, 1}}, 0},
      {"Folding:FoldingNone", {{4097, 7}, {4112, 2}, {326, 259}}, 1, {{4097, 0}, {4112, 0}, {326, 0}}},
      {"Folding:FoldingNone", {{4097, 5}, {326, 259}}, 1, {{326, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {326, 259}, {497, 1}}, 1, {{4097, 0}, {326, 259}, {497, 0}}},
      {"Folding:FoldingNone", {{497, kAbsent}}, 0},
      {"UseSaddleStapler:Yes", {{794, 1}}, 1, {{4112, 2}, {4097, 7}}},
      {"UseSaddleStapler:Fold", {{794, 1}}, 1, {{4112, 1}, {4097, 5}}},
      {"UseSaddleStapler:Yes", {{794, 0}}, 0},
      {"UseSaddleStapler:No", {{4112, 0}, {4097, 4}}, 1, {{4112, 0}, {4097, 4}}},
      {"UseSaddleStapler:No", {{4112, 2}, {4097, 7}}, 1, {{4112, 0}, {4097, 0}}},
  }, kWorkingOnly);
}

// Staple positions by the orientation and the pages per sheet; the staple-less forms only with finisher type
// 17; without a finisher only "None".
TEST_F(ZimekoConverters, StaplePositions) {
  RunSettings({
      {"Staple:UpperLeft", {{7, 1}, {295, 1}}, 1, {{326, 259}, {342, 0}, {7, 1}}},
      {"Staple:UpperLeft", {{7, 1}, {295, 2}}, 1, {{326, 515}}},
      {"Staple:UpperLeft", {{7, 2}, {295, 2}}, 1, {{326, 259}}},
      {"Staple:UpperLeftLAND", {{7, 1}, {295, 1}}, 1, {{326, 515}, {7, 2}}},
      {"Staple:UpperLeftPORT", {{7, 2}, {295, 8}}, 1, {{326, 515}, {7, 1}}},
      {"Staple:BottomDouble", {{7, 2}, {295, 1}}, 1, {{326, 1028}}},
      {"Staple:BottomDoublePORT", {}, 0},
      {"Staple:TopLeft", {{7, 2}, {342, 1}}, 1, {{326, 774}, {342, 0}, {7, 2}}},
      {"Staple:MixSize2", {}, 1, {{326, 1799}, {342, 1}}},
      {"Staple:TopLeft", {{807, 0}}, 0},
      {"Staple:None", {{807, 0}, {326, 259}, {342, 1}}, 1, {{326, 0}, {342, 0}}},
      {"Staple:UpperLeftStapleLess", {{807, 16}}, 0},
      {"Staple:UpperLeftStapleLess", {{807, 17}, {7, 1}, {295, 1}}, 1, {{326, 4355}, {342, 0}}},
      {"Staple:RightDoubleStapleLessPORT", {{807, 17}, {7, 2}, {295, 1}}, 1, {{326, 5124}, {7, 1}}},
      {"Staple:RightDoubleStapleLessLAND", {{807, 17}, {7, 1}, {295, 4}}, 1, {{326, 4353}, {7, 2}}},
      {"Staple:TopLeftStapleLess", {{807, 17}}, 1, {{326, 4870}}},
      {"Staple:MixSize2StapleLess", {{807, 17}}, 1, {{326, 5895}, {342, 1}}},
      {"Staple:UpperLeft", {{4097, kAbsent}}, 0},
  }, kWorkingOnly);
}

// Punch positions with a punching finisher and a punch unit; "None" always.
TEST_F(ZimekoConverters, PunchPositions) {
  RunSettings({
      {"Punch:Left", {{807, 17}, {1058, 2}, {7, 1}, {295, 1}}, 1, {{344, 771}, {343, 0}, {7, 1}}},
      {"Punch:Left", {{807, 7}, {1058, 4}, {7, 1}, {295, 2}}, 1, {{344, 514}}},
      {"Punch:UpperLAND", {{807, 16}, {1058, 2}, {295, 1}}, 1, {{344, 771}, {7, 2}}},
      {"Punch:RightPORT", {{807, 16}, {1058, 2}, {7, 2}, {295, 2}}, 1, {{344, 257}, {7, 1}}},
      {"Punch:BottomLAND", {{807, 16}, {1058, 2}}, 0},
      {"Punch:MixSize", {{807, 16}, {1058, 2}}, 1, {{344, 1542}, {343, 1}}},
      {"Punch:Left", {{807, 11}, {1058, 2}}, 0},
      {"Punch:Left", {{807, 16}, {1058, 0}}, 0},
      {"Punch:Left", {{807, 16}, {1058, kAbsent}}, 1, {{344, 771}}},
      {"Punch:None", {{807, 0}, {344, 771}, {343, 1}}, 1, {{344, 0}, {343, 0}}},
  }, kWorkingOnly);
}

// Without an attribute set a converter answers for the words its path reaches when every option test fails.
TEST_F(ZimekoConverters, WordsWithoutAnAttributeSet) {
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_OutBin", 1001, "MainTray", 1},
      {"AC_OutBin", 1001, "Finisher", 0},
      {"AC_OutputSelection", 1168, "NotSpecified", 1},
      {"AC_OutputSelection", 1168, "FaceUpTray", 0},
      {"AC_Folding", 1172, "FoldingNone", 1},
      {"AC_Folding", 1172, "FoldingFolio", 0},
      {"AC_UseSaddleStapler", 1165, "No", 1},
      {"AC_UseSaddleStapler", 1165, "Yes", 0},
      {"AC_Staple", 1006, "None", 1},
      {"AC_Staple", 1006, "UpperLeft", 1},
      {"AC_Staple", 1006, "UpperLeftStapleLess", 0},
      {"AC_Punch", 1042, "None", 1},
      {"AC_Punch", 1042, "Left", 0},
      {"AC_PaperTypeForAPS", 1182, "Envelope", 0},
      {"AC_PaperSource", 1000, "Tray6", 0},
      {"AC_OutPaperSize", 1002, "Long", 0},
      {"AC_OutPaperSize", 1002, "C4", 1},
      {"AC_Staple", 1000, "None", 0},
  });
}

// The output paper size looks its target up, then reads the long-paper support, the finisher and the side tray
// once each, before any word is compared; the trays ask the tray module and the big tray, the output bins the
// booklet and folded-paper trays, only at their words.
// The staple and punch positions read the sheet only as the matched word's code needs it: a plain word the pages
// per sheet and the orientation, a LAND or PORT form the pages.
TEST_F(ZimekoConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_OutPaperSize", 1002, {262, 9502, 804}},
      {"AC_Folding", 1172, {4097, 4112, 326, 497, 794, 793}},
      {"AC_UseSaddleStapler", 1165, {4112, 4097, 794}},
      {"AC_PaperSource", 1000, {265}},
      {"AC_FrontCoverBin", 1138, {407}},
      {"AC_BackCoverBin", 1139, {408}},
      {"AC_InsertSheetInterposerBin", 1140, {409}},
  });
  // The reads of a call: the asked ids, then the write through the targets looked up first (each checked, then
  // set).
  auto written = [](std::vector<DWORD> asked, const std::vector<DWORD>& targets) { return Written(asked, targets); };
  const std::vector<DWORD> staple = {326, 342, 7, 4097}, punch = {344, 343, 7};
  const std::vector<Item> stapler = {{326, 0}, {342, 0}, {7, 2}, {4097, 0}, {807, 17}, {295, 2}};
  const std::vector<Item> bins = {{266, 0}, {444, 0}, {780, 0}, {807, 16}, {794, 1}, {793, 1}, {798, 0}};
  const std::vector<Item> puncher = {{344, 0}, {343, 0}, {7, 2}, {807, 7}, {1058, 1}, {295, 2}};
  RunConverterReads(*h->object, {
      // The output sizes step by step: the sizes of every printer without a test, then the long papers, then
      // the words of the paper size group (and the 8K/16K kind).
      {"AC_OutPaperSize", 1002, "A4", {{262, 0}, {9502, 1}, {807, 7}, {780, 1}, {804, 2}}, 1, {262, 262, 262}},
      {"AC_OutPaperSize", 1002, "Long", {{262, 0}, {9502, 1}, {807, 7}, {780, 1}}, 1, {262, 9502, 807, 780, 262, 262}},
      {"AC_OutPaperSize", 1002, "Zz", {{262, 0}, {9502, 1}, {807, 7}, {780, 0}, {804, 2}, {806, 0}}, 0,
       {262, 9502, 807, 780, 804, 806}},
      {"AC_OutPaperSize", 1002, "8KAIW", {{262, 0}, {9502, 0}, {807, 0}, {780, 1}, {804, 2}, {806, 1}}, 1,
       {262, 9502, 804, 806, 262, 262}},
      {"AC_OutPaperSize", 1002, "Hagaki", {{262, 0}, {9502, 0}, {804, 1}, {806, 0}}, 1, {262, 9502, 804, 262, 262}},
      {"AC_PaperSource", 1000, "Tray3", {{265, 0}, {805, 2}, {810, 1}}, 1, {265, 805, 265, 265}},
      {"AC_PaperSource", 1000, "Tray6", {{265, 0}, {805, 2}, {810, 1}}, 1, {265, 810, 265, 265}},
      {"AC_OutBin", 1001, "Fold", bins, 0, {266, 444, 780, 807, 807, 807, 798}},
      {"AC_OutBin", 1001, "BookletTray", bins, 1, {266, 444, 780, 807, 807, 807, 794, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "FoldedPaperTray", bins, 1, {266, 444, 780, 807, 807, 807, 793, 266, 444, 266, 444}},
      {"AC_Staple", 1006, "Fold", stapler, 0, {326, 342, 7, 4097, 807, 807}},
      {"AC_Staple", 1006, "UpperLeft", stapler, 1, written({326, 342, 7, 4097, 807, 295, 7}, staple)},
      {"AC_Staple", 1006, "UpperLeftLAND", stapler, 1, written({326, 342, 7, 4097, 807, 295}, staple)},
      {"AC_Staple", 1006, "TopLeft", stapler, 1, written({326, 342, 7, 4097, 807}, staple)},
      {"AC_Staple", 1006, "BottomLeftStapleLess", stapler, 1, written({326, 342, 7, 4097, 807, 807, 295, 7}, staple)},
      {"AC_Punch", 1042, "Fold", puncher, 0, {344, 343, 7, 807, 1058}},
      {"AC_Punch", 1042, "Left", puncher, 1, written({344, 343, 7, 807, 1058, 295, 7}, punch)},
      {"AC_Punch", 1042, "RightPORT", puncher, 1, written({344, 343, 7, 807, 1058, 295}, punch)},
      {"AC_Punch", 1042, "MixSize", puncher, 1, written({344, 343, 7, 807, 1058}, punch)},
      // "7, 16 or 17" and "7 or 17" each ask the finisher once.
      {"AC_Punch", 1042, "MixSize", With(puncher, {{807, 17}}), 1, written({344, 343, 7, 807, 1058}, punch)},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", {{444, 0}, {266, 0}, {807, 17}}, 1,
       written({444, 266, 807}, {444, 266})},
  });
  Close();
}

}  // namespace
