#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tolvar_items.h"

namespace {

using namespace modeltest;

using TolvarConverters = TolvarTest;

std::string VersionText(unsigned key) {
  return std::to_string(key >> 24) + "." + std::to_string((key >> 16) & 0xFF) + "." +
         std::to_string((key >> 8) & 0xFF) + "." + std::to_string(key & 0xFF);
}

// Every name chooses the class from its least version on, with its own model id; below it the Ketrov 2 class
// does not take the name either.
TEST_F(TolvarConverters, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kTolvarModels; ++n)
    cases.push_back({catalogue::TolvarDriverName(n), VersionText(catalogue::kTolvarMinVersion),
                     typeid(CQvDdmTolvar), 1035, 1507 + n, 100});
  cases.push_back({catalogue::TolvarDriverName(3), VersionText(catalogue::kTolvarMinVersion - 1)});
  cases.push_back({catalogue::TolvarDriverName(5), VersionText(catalogue::kTolvarVersionEnd)});
  RunRegistrationCases(cases, TolvarItems);
}

TEST_F(TolvarConverters, MemberListsAfterConstruction) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> converters = Names(h->object->converters);
  EXPECT_EQ(converters.size(), 186u);
  const std::vector<std::string> own = {
      "AC_SPL_SetDefault", "AC_PaperSize",     "AC_PaperSize2",       "AC_OutPaperSize",
      "AC_PaperSource",    "AC_FrontCoverBin", "AC_BackCoverBin",     "AC_InsertSheetInterposerBin",
      "AC_OutBin",         "AC_OutputSelection", "AC_PaperType",      "AC_PaperTypeForAPS",
      "AC_OHPInsertSheetBin", "AC_OHPInsertSheet", "AC_OHPInsertSeetType", "AC_Staple"};
  EXPECT_EQ(std::vector<std::string>(converters.end() - 16, converters.end()), own);
  for (const std::string& name : own) EXPECT_EQ(std::count(converters.begin(), converters.end(), name), 1) << name;
  const std::vector<std::string> rules = Names(h->object->rules);
  EXPECT_EQ(rules.size(), 131u);
  EXPECT_EQ(rules[rules.size() - 36], "CSR_OHPPRINTtoCOPIES");
  EXPECT_EQ(rules.back(), "CSR_PAPERSOURCEtoPAPERSIZE");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_LongPaperSupport", "DEVAC_RestrictColorMode",
                                      "DEVAC_EXIT2TRAY", "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_BookletTray",
                                      "DEVAC_FoldedPaperTray", "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_SIDETRAY",
                                      "DEVAC_PaperSizeGroup", "DEVAC_FinisherA", "DEVAC_Finisher",
                                      "DEVAC_OptionHCFSelect", "DEVAC_PAPERSTAPLINGFINISHER", "DEVAC_ENVELOPETRAY",
                                      "DEVAC_SHEEDFEEDER"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_EXIT2toFINISHER"}));
}

// Paper sizes (in the working set, the rules of the sizes aside): the words of every group, the group words, the long papers after the first converter refused,
// and the page rotation cleared under mixed-size printing even when the word is refused.
TEST_F(TolvarConverters, PaperSizes) {
  RunSettings({
      {"PaperSize:a4", {}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:C4", {{804, 1}}, 1, {{8, 30}}},
      {"PaperSize:User12", {}, 1, {{8, 293}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 3}}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:COM10", {{804, 1}}, 0},
      {"PaperSize:COM10", {{804, 4}}, 1, {{8, 20}}},
      {"PaperSize:8X10", {{804, 2}}, 0},
      {"PaperSize:8X10", {{804, 0}}, 1, {{8, 259}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
      {"PaperSize:B4", {{804, 5}}, 0},
      {"PaperSize:Long", {{9502, 1}, {804, 0}}, 1, {{8, 427}}},
      {"PaperSize:LongB", {{9502, 0}}, 0},
      {"PaperSize:A3", {{498, 1}, {437, 1}}, 1, {{8, 8}, {327, 9}, {437, 0}}},
      {"PaperSize:A3", {{498, 0}, {437, 1}}, 1, {{437, 1}}},
  }, kWorkingOnly);
  // A refused word keeps the cleared rotation in the working set.
  RunSettings({{"PaperSize:Folio", {{498, 1}, {437, 1}}, 0, {{437, 0}}}}, kWorkingOnly);
}

TEST_F(TolvarConverters, OutputPaperSizes) {
  RunSettings({
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:C4", {{804, 1}}, 1, {{262, 30}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutPaper:12X18", {{807, 11}, {780, 0}}, 0},
      {"OutPaper:12X18", {{807, 11}, {780, 1}}, 1, {{262, 260}}},
      {"OutPaper:SRA3", {{807, 16}, {780, 0}}, 1, {{262, 261}}},
      {"OutPaper:Long", {{9502, 1}, {807, 0}}, 1, {{262, 427}}},
      {"OutPaper:Long", {{9502, 1}, {807, 16}}, 0},
      {"OutPaper:JENVKAKU2", {{804, 1}}, 1, {{262, 71}}},
      {"OutPaper:8KAIW", {{804, 2}, {806, 1}}, 1, {{262, 282}}},
  }, kWorkingOnly);
}

// Trays: the tray module's codes for "Tray3" and "Tray4", "Tray6" only with the big tray, "Auto" only for the
// paper source.
TEST_F(TolvarConverters, Trays) {
  RunSettings({
      {"PaperSource:Tray3", {{805, 2}}, 1, {{265, 261}}},
      {"PaperSource:Tray3", {{805, 1}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 0}}, 1, {{265, 257}}},
      {"PaperSource:Tray4", {{805, 2}}, 1, {{265, 262}}},
      {"PaperSource:Tray6", {{810, 0}}, 0},
      {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray5", {}, 1, {{407, 4}}},
      {"ReverceCoverTray:Tray3", {{805, 2}}, 1, {{408, 261}}},
      {"InsertSheetTray:Tray6", {{810, 1}}, 1, {{409, 11}}},
  });
}

// Output bins and output selection by the finisher type and the installed trays.
TEST_F(TolvarConverters, Output) {
  RunSettings({
      {"OutBin:MainTray", {{807, 11}}, 1, {{266, 12}}},
      {"OutBin:MainTray", {{807, 7}}, 1, {{266, 24}}},
      {"OutBin:Finisher", {{807, 16}}, 1, {{266, 12}}},
      {"OutBin:OutputTray", {{807, 7}}, 0},
      {"OutBin:OutputTray", {{807, 16}}, 1, {{266, 23}}},
      {"OutBin:BookletTray", {{807, 16}, {794, 0}}, 0},
      {"OutBin:FoldedPaperTray", {{807, 16}, {793, 1}}, 1, {{266, 20}}},
      {"OutBin:MainTray", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
      {"OutBin:CenterUpperTray", {{807, 0}, {798, 1}}, 1, {{266, 25}, {444, 13}}},
      {"OutBin:MainTray", {{807, 0}}, 1, {{266, 1}}},
      {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:SideJun", {{780, 0}}, 0},
      {"OutputSelection:NotSpecified", {{807, 11}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 7}}, 1, {{444, 0}, {266, 24}}},
      {"OutputSelection:NotSpecified", {{807, 7}, {4097, 2}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 16}, {326, 259}, {794, 0}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 16}, {794, 1}, {4112, 1}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", {{807, 16}, {344, 257}}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", {{807, 16}, {4097, 3}}, 1, {{444, 0}, {266, 20}}},
      {"OutputSelection:NotSpecified", {{807, 16}}, 1, {{444, 0}, {266, 24}}},
      {"OutputSelection:NotSpecified", {{807, 0}, {798, 1}}, 1, {{444, 0}, {266, 26}}},
      {"OutputSelection:NotSpecified", {{807, 0}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:HighCapacityStacker", {{807, 7}}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {{807, 11}}, 0},
      {"OutputSelection:OutputTray", {{807, 16}}, 1, {{444, 14}, {266, 23}}},
      {"OutputSelection:CenterTray", {{807, 0}, {798, 1}}, 1, {{444, 13}, {266, 25}}},
      {"OutputSelection:FaceUpTray", {{780, 1}}, 1, {{444, 2}, {266, 15}}},
  }, kWorkingOnly);
}

// Paper types: the Tolvar words, envelopes for the automatic selection only with the envelope tray.
TEST_F(TolvarConverters, PaperTypes) {
  RunSettings({
      {"PaperType:Hagaki", {}, 1, {{388, 18}}},
      {"PaperType:CoatedPaper3Reverce", {}, 1, {{388, 60}}},
      {"PaperType:SuperThick3", {{807, 11}}, 1, {{388, 84}}},
      {"PaperType:OHP", {}, 0},
      {"PaperTypeForAPS:Coat3BReverce", {}, 1, {{4102, 129}}},
      {"PaperTypeForAPS:PlusThickSReverce", {}, 1, {{4102, 119}}},
      {"PaperTypeForAPS:SuperThickB", {}, 0},
      {"PaperTypeForAPS:Envelope", {{9473, 0}, {810, 1}}, 0},
      {"PaperTypeForAPS:Envelope", {{9473, 1}}, 1, {{4102, 26}}},
  });
}

// Staple positions by the orientation and the pages per sheet; without a finisher only "None".
TEST_F(TolvarConverters, StaplePositions) {
  RunSettings({
      {"Staple:UpperLeft", {{7, 1}, {295, 1}}, 1, {{326, 259}, {342, 0}}},
      {"Staple:UpperLeft", {{7, 1}, {295, 2}}, 1, {{326, 515}}},
      {"Staple:UpperLeft", {{7, 2}, {295, 2}}, 1, {{326, 259}}},
      {"Staple:UpperLeftLAND", {{7, 1}, {295, 1}}, 1, {{326, 515}, {7, 2}}},
      {"Staple:UpperLeftPORT", {{7, 2}, {295, 8}}, 1, {{326, 515}, {7, 1}}},
      {"Staple:RightDoublePORT", {{7, 2}, {295, 1}}, 1, {{326, 1028}, {7, 1}}},
      {"Staple:BottomDouble", {{7, 2}, {295, 1}}, 1, {{326, 1028}}},
      {"Staple:BottomLeftLAND", {}, 0},
      {"Staple:TopLeft", {{807, 11}}, 1, {{326, 774}}},
      {"Staple:MixSize", {}, 1, {{326, 1542}, {342, 1}}},
      {"Staple:MixSize2", {{807, 7}}, 1, {{326, 1799}, {342, 1}}},
      {"Staple:LeftDouble", {{807, 10}}, 1, {{326, 771}}},
      {"Staple:TopLeft", {{807, 0}}, 0},
      {"Staple:None", {{807, 0}, {326, 259}}, 1, {{326, 0}}},
  }, kWorkingOnly);
}

// The staple positions look their targets up once, then ask the finisher; the sheet (pages per sheet, then the
// orientation) only as the matched word's code needs it. An accepted word is written through the targets found.
TEST_F(TolvarConverters, StapleAsksTheFinisherBeforeTheSheet) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> staple = {326, 342, 7, 4097};
  const auto stapler = [](LONG finisher) {
    return std::vector<Item>{{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, finisher}, {295, 2}};
  };
  // The write checks and sets the four targets, with no second lookup.
  const auto written = [&](const std::vector<DWORD>& asked) { return Written(Then(staple, asked), staple); };
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "Other", stapler(7), 0, Then(staple, {807})},
      {"AC_Staple", 1006, "UpperLeft", stapler(0), 0, Then(staple, {807})},
      {"AC_Staple", 1006, "None", stapler(0), 1, written({807})},
      {"AC_Staple", 1006, "UpperLeft", stapler(7), 1, written({807, 295, 7})},
      {"AC_Staple", 1006, "UpperLeftLAND", stapler(16), 1, written({807, 295})},
      {"AC_Staple", 1006, "TopLeft", stapler(7), 1, written({807})},
      {"AC_Staple", 1006, "MixSize2", stapler(16), 1, written({807})},
  });
  Close();
}

// "SetDefault" takes only the empty value and resets the print settings, the bin by the finisher.
TEST_F(TolvarConverters, SetDefault) {
  const std::vector<Item> changed = {{8, 12}, {262, 9}, {265, 1}, {326, 259}, {4102, 1}, {293, 0}, {271, 0}};
  const std::vector<Item> reset = {{8, 9}, {262, 267}, {265, 7}, {326, 0}, {4102, 48}, {293, 2}, {271, 264}};
  auto with = [](std::vector<Item> a, std::vector<Item> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  RunSettings({
      {"SetDefault:", with(changed, {{807, 11}}), 1, with(reset, {{266, 12}})},
      {"SetDefault:", with(changed, {{807, 0}, {798, 1}}), 1, with(reset, {{266, 26}})},
      {"SetDefault:", with(changed, {{807, 0}}), 1, with(reset, {{266, 1}})},
      {"SetDefault:", with(changed, {{807, 7}}), 1, with(reset, {{266, 24}})},
      {"SetDefault:Yes", changed, 0},
      {"SetDefault:", {{4112, kAbsent}}, 0},
  });
}

// The OHP interleaf keywords are refused by this class.
TEST_F(TolvarConverters, OhpKeywordsRefused) {
  RunSettings({
      {"OHPInsertSheet:Yes", {}, 0},
      {"OHPInsertSheetBin:Tray1", {}, 0},
      {"OHPInsertSeetType:Yes", {}, 0},
  });
}

// The trays and the paper type for automatic selection look their target up, then ask their options once,
// before any word is compared, whatever the word.
TEST_F(TolvarConverters, TraysAskTheirOptionsOnceAfterTheTarget) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> trays = {{265, 1}, {409, 1}, {805, 2}, {810, 0}};
  RunConverterReads(*h->object, {
      {"AC_PaperSource", 1000, "Other", trays, 0, {265, 805, 810}},
      {"AC_PaperSource", 1000, "Tray4", trays, 1, {265, 805, 810, 265, 265}},
      {"AC_InsertSheetInterposerBin", 1140, "Tray6", trays, 0, {409, 805, 810}},
      {"AC_PaperTypeForAPS", 1182, "Other", {{4102, 0}, {9473, 1}}, 0, {4102, 9473}},
  });
  Close();
}

// "NotSpecified" gathers its targets (444, 266) before it reads the finisher and the finishing settings that
// choose the bin; a set without a target reads no option.
TEST_F(TolvarConverters, UnspecifiedOutputGathersTheTargetsFirst) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* c = ConverterNamed(*h->object, "AC_OutputSelection");
  ASSERT_NE(c, nullptr);
  const auto convert = [c](CAttrSet* set) { return c->Convert(1168, "NotSpecified", set); };
  ExpectCallReads("NotSpecified", convert, {},
                  {{{444, 1}, {266, 1}, {807, 16}, {794, 0}, {326, 5}}, 1, {},
                   {{444, 266, 807, 807, 807, 794, 326, 444, 266, 444, 266}}});
  ExpectCallReads("NotSpecified without a bin", convert, {}, {{{444, 1}, {807, 16}, {794, 0}, {326, 5}}, 0, {}, {{444}}});
  Close();
}

// Every output selection word walks the checks in turn after the targets: the finisher is asked once by each of
// the first three checks it reaches, then the inner tray, then the side tray, each check's option before its
// words; a refused word leaves both targets as they were.
TEST_F(TolvarConverters, OutputSelectionWordsAskEachCheckInTurn) {
  ASSERT_NE(Open(), nullptr);
  const auto items = [](LONG finisher, LONG inner, LONG side) {
    return std::vector<Item>{{444, 5}, {266, 3}, {807, finisher}, {798, inner}, {780, side}};
  };
  const auto call = [&](const char* word, std::vector<Item> given, int answer, std::vector<DWORD> reads,
                        LONG selection, LONG bin) {
    if (answer) reads.insert(reads.end(), {444, 266, 444, 266});
    return ConverterCallCase{"AC_OutputSelection", 1168, word,
                             {given, answer, {}, reads, std::nullopt, 0, {{444, selection}, {266, bin}}}};
  };
  const std::vector<DWORD> three = {444, 266, 807, 807, 807};
  const std::vector<DWORD> all = {444, 266, 807, 807, 807, 798, 780};
  RunConverterCallReads(*h->object, {}, {
      call("HighCapacityStacker", items(7, 0, 0), 1, {444, 266, 807, 807}, 1, 12),
      call("HighCapacityStacker", items(16, 0, 0), 1, three, 1, 12),
      call("HighCapacityStacker", items(11, 1, 1), 0, all, 5, 3),
      call("OutputTray", items(16, 0, 0), 1, three, 14, 23),
      call("OutputTray", items(7, 1, 1), 0, {444, 266, 807, 807, 780}, 5, 3),
      call("CenterTray", items(0, 1, 0), 1, {444, 266, 807, 807, 807, 798}, 13, 25),
      call("CenterTray", items(16, 1, 1), 0, {444, 266, 807, 807, 807, 780}, 5, 3),
      call("FaceUpTray", items(7, 1, 1), 1, {444, 266, 807, 807, 780}, 2, 15),
      call("FaceUpTray", items(11, 0, 1), 1, all, 2, 15),
      call("FaceUpTray", items(0, 1, 0), 0, all, 5, 3),
      call("Other", items(0, 1, 1), 0, all, 5, 3),
      call("NotSpecified", items(0, 1, 1), 1, {444, 266, 807, 807, 807, 798}, 0, 26),
  });
  Close();
}

// The output paper sizes look their target up, then read each of their options once, before any word is
// compared, in the order their checks name them (the long papers, the groups and kinds, the side tray); the bins
// look theirs up, then try their checks in turn, each check reading its option anew before its words (the two
// finisher choices of one check share the read), a word's own option only at that word; the defaults ask the
// finisher, and without one the inner tray, only once the empty value matched.
TEST_F(TolvarConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> defaults = {8,   262, 265, 320, 326, 267, 325, 321,  404, 405, 406, 336,  339,
                                       293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, defaults},
      {"AC_OutPaperSize", 1002, {262, 9502, 807, 804, 806, 780}},
      {"AC_OutBin", 1001, {266, 444, 780, 807, 807, 798}},
      {"AC_PaperSize", 1041, {8, 327, 437, 498, 804, 806}},
      {"AC_PaperSize2", 1041, {8, 327, 437, 498, 9502}},
  });
  RunConverterReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", AtZero(defaults, {{807, 0}, {798, 1}}), 1, Written(Then(defaults, {807, 798}), defaults)},
      {"AC_SPL_SetDefault", 1134, "", AtZero(defaults, {{807, 11}, {798, 1}}), 1, Written(Then(defaults, {807}), defaults)},
      {"AC_SPL_SetDefault", 1134, "", AtZero(defaults, {{807, 16}, {798, 1}}), 1, Written(Then(defaults, {807}), defaults)},
      {"AC_OutPaperSize", 1002, "SRA3", {{262, 0}, {807, 11}, {780, 1}}, 1, {262, 807, 780, 262, 262}},
      {"AC_OutBin", 1001, "MainTray", {{266, 0}, {444, 0}, {807, 0}, {798, 1}}, 1, {266, 444, 807, 807, 798, 266, 444, 266, 444}},
  });
  // The bins over the side tray, the finisher, the inner tray and the booklet and folded trays; a refused word
  // leaves the bins as they were.
  const auto bins = [](LONG side, LONG finisher, LONG inner) {
    return std::vector<Item>{{266, 3}, {444, 5}, {780, side}, {807, finisher}, {798, inner}, {794, 1}, {793, 1}};
  };
  const auto bin = [](const std::vector<Item>& items, int answer, std::vector<DWORD> reads, std::vector<Item> after) {
    return CallReadsCase{items, answer, {}, std::move(reads), std::nullopt, 0, std::move(after)};
  };
  const std::vector<DWORD> written = {266, 444, 266, 444};
  RunConverterCallReads(*h->object, {}, {
      {"AC_OutBin", 1001, "Other", bin(bins(0, 0, 1), 0, {266, 444, 780, 807, 807, 798}, {{266, 3}, {444, 5}})},
      {"AC_OutBin", 1001, "Other", bin(bins(1, 11, 1), 0, {266, 444, 780, 807, 807, 798}, {{266, 3}, {444, 5}})},
      {"AC_OutBin", 1001, "Other", bin(bins(0, 16, 1), 0, {266, 444, 780, 807, 807, 798}, {{266, 3}, {444, 5}})},
      {"AC_OutBin", 1001, "SideJun", bin(bins(1, 16, 1), 1, Then({266, 444, 780}, written), {{266, 15}, {444, 2}})},
      {"AC_OutBin", 1001, "SideJun", bin(bins(0, 16, 1), 0, {266, 444, 780, 807, 807, 798}, {{266, 3}, {444, 5}})},
      {"AC_OutBin", 1001, "MainTray", bin(bins(0, 11, 1), 1, Then({266, 444, 780, 807}, written), {{266, 12}, {444, 5}})},
      {"AC_OutBin", 1001, "MainTray", bin(bins(0, 7, 1), 1, Then({266, 444, 780, 807, 807}, written), {{266, 24}, {444, 5}})},
      {"AC_OutBin", 1001, "MainTray", bin(bins(0, 0, 1), 1, Then({266, 444, 780, 807, 807, 798}, written), {{266, 26}, {444, 5}})},
      {"AC_OutBin", 1001, "BookletTray", bin(bins(0, 16, 1), 1, Then({266, 444, 780, 807, 807, 794}, written), {{266, 21}, {444, 5}})},
      {"AC_OutBin", 1001, "FoldedPaperTray", bin(bins(0, 16, 1), 1, Then({266, 444, 780, 807, 807, 793}, written), {{266, 20}, {444, 5}})},
      // A tray word without its tray goes on to the inner-tray check before it is refused.
      {"AC_OutBin", 1001, "BookletTray", bin({{266, 3}, {444, 5}, {780, 0}, {807, 16}, {798, 1}, {794, 0}, {793, 1}}, 0, {266, 444, 780, 807, 807, 794, 798}, {{266, 3}, {444, 5}})},
      {"AC_OutBin", 1001, "FoldedPaperTray", bin({{266, 3}, {444, 5}, {780, 0}, {807, 16}, {798, 0}, {794, 1}, {793, 0}}, 0, {266, 444, 780, 807, 807, 793, 798}, {{266, 3}, {444, 5}})},
  });
  // Without a set only the last check, the main tray, holds.
  RunConverterChecks(*h->object, {
      {"AC_OutBin", 1001, "MainTray", 1},   {"AC_OutBin", 1001, "SideJun", 0},
      {"AC_OutBin", 1001, "Finisher", 0},   {"AC_OutBin", 1001, "CenterUpperTray", 0},
  });
  Close();
}

}  // namespace
