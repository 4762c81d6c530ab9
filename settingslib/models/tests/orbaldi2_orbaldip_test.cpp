// The OrbaldiP printers: registrations by driver version, member lists, margins and user forms, and the
// setting words of both driver versions.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/orbaldi2/orbaldip.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/orbaldi2_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class OrbaldiPModel : public ModelTest {
 protected:
  void SetUp() override { Install(OrbaldiPName(0), "6.4.0.0", OrbaldiPItems); }
  template <class T>
  static std::vector<std::string> Tail(const std::vector<T*>& list, size_t n) {
    const auto names = Names(list);
    return std::vector<std::string>(names.end() - static_cast<std::ptrdiff_t>(n), names.end());
  }
};

// 1301 and 4093 take the first class from 6.4.0.0 and the later one from 6.4.14.0; 1347 and 4094 only the later.
TEST_F(OrbaldiPModel, RegistrationByNameAndVersion) {
  const std::type_index first = typeid(CQvDdmOrbaldiP), later = typeid(CQvDdmOrbaldiP_Low);
  RunRegistrationCases({{OrbaldiPName(0), "6.4.0.0", first, 1008, 1301, kKindPrinter},
                        {OrbaldiPName(0), "6.3.9.9"},
                        {OrbaldiPName(0), "6.4.13.9", first, 1008, 1301, kKindPrinter},
                        {OrbaldiPName(0), "6.4.14.0", later, 1008, 1301, kKindPrinter},
                        {OrbaldiPName(1), "6.4.13.9"},
                        {OrbaldiPName(1), "6.4.14.0", later, 1008, 1347, kKindPrinter},
                        {OrbaldiPName(2), "6.4.0.0", first, 1008, 4093, kKindPrinter},
                        {OrbaldiPName(2), "6.5.0.0", later, 1008, 4093, kKindPrinter},
                        {OrbaldiPName(3), "6.4.14.0", later, 1008, 4094, kKindPrinter}},
                       OrbaldiPItems);
}

// Each member replaces the inherited one of its name and moves to the end of its list; the later class puts
// the paper size after the long paper size.
TEST_F(OrbaldiPModel, MemberLists) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(h->object->converters.size(), 178u);
  ASSERT_EQ(h->object->rules.size(), 123u);
  ASSERT_EQ(h->object->deviceConverters.size(), 15u);
  ASSERT_EQ(h->object->deviceRules.size(), 10u);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(Tail(h->object->converters, 29).front(), "AC_SPL_SetDefault");
  EXPECT_EQ(Tail(h->object->converters, 28)[0], "AC_PaperSize");
  EXPECT_EQ(Tail(h->object->converters, 27)[0], "AC_PaperSize2");
  EXPECT_EQ(Tail(h->object->converters, 1), std::vector<std::string>{"AC_SintenBoxNumber"});
  EXPECT_EQ(Tail(h->object->rules, 29).front(), "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(Tail(h->object->rules, 2), (std::vector<std::string>{"CSR_HDD", "CSR_FINISHER"}));
  EXPECT_EQ(Tail(h->object->deviceConverters, 7).front(), "DEVAC_PaperSizeGroup");
  EXPECT_EQ(Tail(h->object->deviceRules, 8),
            (std::vector<std::string>{"DEVCSR_HDDtoFINISHER", "DEVCSR_RAMDisktoHDD", "DEVCSR_RAMDisktoMEMORY",
                                      "DEVCSR_TRAYMODULEtoFINISHER", "DEVCSR_TRAYMODULEtoBIGTRAY",
                                      "DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_EXIT2toFINISHER"}));
  Close();

  Install(OrbaldiPName(1), "6.4.14.0", OrbaldiPItems);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmOrbaldiP_Low>(), nullptr);
  EXPECT_EQ(h->object->converters.size(), 179u);
  EXPECT_EQ(h->object->rules.size(), 123u);
  EXPECT_EQ(Tail(h->object->converters, 2), (std::vector<std::string>{"AC_PaperSize", "AC_PseudoAlphablend"}));
  EXPECT_EQ(Tail(h->object->converters, 30)[0], "AC_SPL_SetDefault");
  EXPECT_EQ(Tail(h->object->converters, 29)[0], "AC_PaperSize2");
}

// The base's papers and the long sizes as listed (the "x3" ones wider than long), margins of 0 to 500 that
// leave some of the paper.
TEST_F(OrbaldiPModel, MarginsByPaperName) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", {50, 50, 50, 50}, 1},
      {"A6", {500, 0, 500, 0}, 1},
      {"A6", {525, 0, 525, 0}, 0},
      {"Hagaki", {500, 0, 500, 0}, 0},  // the sum equals the width
      {"longax3", {500, 500, 500, 500}, 1},
      {"LongBx4", {0, 500, 0, 501}, 0},
      {"JENVKAKU2", {0, 0, 0, 0}, 0},  // not this class's
      {"LongA", {0, 0, 0, 0}, 0},
      {"User0", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
      {"User", {0, 0, 0, 0}, 0},
      {"User7", {0, 0, 0, 0}, 0},  // no user paper 7 given
  });
}

// User papers only through SetForm_HJVer6, up to 12000 long in 0.1 mm.
TEST_F(OrbaldiPModel, UserForms) {
  RunUserFormsHJVer6({
      {12000, 3200, 1, true},
      {12001, 3200, 1, false},
      {12000, 3201, 1, false},
      {980, 890, 1, true},
      {979, 890, 1, false},
      {980, 889, 1, false},
      {4724, 1260, 2, true},
      {4725, 1260, 2, false},
      {900, 950, 1, false},  // shorter than wide
  }, true);
}

// Paper and output sizes by the paper-size group, the long sizes by the group and the finisher, and the
// layout the paper size resets.
TEST_F(OrbaldiPModel, PaperSizes) {
  const std::vector<Item> kLong = {{804, 1}, {807, 0}, {4106, 5}, {453, 1}, {382, 1}, {16, 2}, {404, 1}};
  auto with = [](std::vector<Item> a, std::vector<Item> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  RunSettings({
      {"PaperSize:LongAx3", kLong, 1,
       {{8, 307}, {262, 311}, {321, 1}, {296, 259}, {16, 1}, {295, 1}, {404, 0}, {4106, 0}, {453, 0}, {382, 0}}},
      {"PaperSize:LongBx4", with(kLong, {{804, 2}}), 1, {{8, 310}, {262, 312}, {296, 260}}},
      {"PaperSize:LongAx3", with(kLong, {{807, 3}}), 0},
      {"PaperSize:LongAx3", with(kLong, {{804, 0}}), 0},
      {"PaperSize:A4", {{8, 308}, {321, 1}, {296, 260}}, 1, {{8, 9}, {327, 8}, {321, 0}, {296, 514}}},
      {"PaperSize:A4", {{8, 11}, {321, 1}, {296, 260}}, 1, {{8, 9}, {321, 1}, {296, 260}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:b4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:10X11", {}, 1, {{8, 45}}},
      {"PaperSize:8KAIW", {{804, 2}, {806, 1}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:A3", {{498, 1}, {437, 2}}, 1, {{8, 8}, {327, 9}, {437, 0}}},
      {"OutPaper:LongA", {{804, 2}}, 1, {{262, 311}}},
      {"OutPaper:16KAI", {{804, 2}, {806, 0}}, 1, {{262, 258}}},
      {"OutPaper:16KAI", {{804, 2}, {806, 1}}, 0},
      {"OutPaper:8KAIW", {{804, 2}, {806, 1}}, 1, {{262, 282}}},
      {"OutPaper:8KAIW", {{804, 1}, {806, 1}}, 0},
      {"OutPaper:B4", {{804, 0}}, 0},
      {"OutPaper:LongB", {{804, 3}}, 0},
      {"OutPaper:LongAx3", {{804, 1}}, 0},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:12X18", {}, 1, {{262, 260}}},
  }, kWorkingOnly);
  // A word that is then refused still makes both adjustments.
  StartItems();
  Given({{498, 1}, {437, 2}, {8, 309}, {321, 1}, {296, 259}});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->SetAttribute(1041, "Long"), 0);
  EXPECT_EQ(Working(437), 0);
  EXPECT_EQ(Working(321), 0);
  EXPECT_EQ(Working(296), 514);
  EXPECT_EQ(Working(8), 309);
}

// Trays by the tray module and the large-capacity tray; bins and output selection by the finisher.
TEST_F(OrbaldiPModel, TraysAndOutput) {
  RunSettings({
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:Tray2", {{805, 1}}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{805, 1}}, 0},
      {"PaperSource:Tray4", {{805, 2}}, 1, {{265, 257}}},
      {"PaperSource:Tray6", {{810, 0}}, 0},
      {"PaperSource:MSI", {{805, 0}}, 1, {{265, 4}}},
      {"FaceCoverTray:Tray6", {{810, 1}}, 1, {{407, 11}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"OHPInsertSheetBin:Auto", {}, 1, {{389, 7}}},
      {"SeparatorSheet:Off", {{4116, 2}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray3", {{805, 1}}, 0},
      {"OutBin:MainTray", {{807, 10}, {798, 0}}, 1, {{266, 1}}},
      {"OutBin:MainTray", {{807, 3}}, 1, {{266, 24}}},
      {"OutBin:BookletTray", {{807, 3}, {794, 1}}, 1, {{266, 21}}},
      {"OutBin:BookletTray", {{807, 3}, {794, 0}}, 0},
      {"OutBin:CenterUpperTray", {{798, 1}}, 1, {{266, 25}, {444, 13}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4112, kAbsent}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 0}, {326, 0}, {344, 257}}, 1, {{266, 23}}},
      {"OutputSelection:NotSpecified", {{807, 7}, {326, 0}, {344, 0}, {4097, 1}}, 1, {{266, 24}}},
      {"OutputSelection:NotSpecified", {{807, 10}, {798, 1}}, 1, {{266, 26}}},
      {"OutputSelection:CenterTray", {{807, 7}, {798, 1}}, 0},
      {"OutputSelection:OutputTray", {{807, 3}}, 1, {{444, 14}, {266, 23}}},
      {"SetDefault:", {{807, 0}, {798, 1}}, 1, {{266, 26}, {8, 9}, {4102, 48}, {293, 2}}},
      {"SetDefault:", {{807, 10}}, 1, {{266, 12}}},
      {"SetDefault:", {{807, 3}}, 1, {{266, 24}}},
      {"SetDefault:Yes", {}, 0},
  }, kWorkingOnly);
}

// Staple words with any finisher (also those of the finisher of kind 10), punch words only with kind 3.
// The output selection reads the staple, punch and booklet settings once for every word and finisher, before
// the words (the folding not at all).
TEST_F(OrbaldiPModel, OutputSelectionAsksTheFinishingOnceForEveryWord) {
  ASSERT_NE(Open(), nullptr);
  RunCountedReads(*h->object, "AC_OutputSelection", 1168,
                  {{444, 0}, {266, 0}, {807, 7}, {794, 1}, {4112, 2}, {326, 0}, {344, 0}, {4097, 0}, {798, 1},
                   {780, 1}},
                  {794, 4112, 326, 344, 4097},
                  {{"NotSpecified", {}, 1, 4},
                   {"HighCapacityStacker", {}, 1, 4},
                   {"NotSpecified", {{807, 3}}, 1, 4},
                   {"NotSpecified", {{807, 3}, {4112, 0}}, 1, 4},
                   {"HighCapacityStacker", {{807, 3}}, 1, 4},
                   {"OutputTray", {{807, 3}}, 1, 4},
                   {"NotSpecified", {{807, 10}}, 1, 4},
                   {"CenterTray", {{807, 10}}, 1, 4}});
  Close();
}

// The paper-size, staple and punch converters look all their targets up first: without one they read nothing
// more and write nothing; the paper size's two adjustments come after the look-up, each reading its item once.
TEST_F(OrbaldiPModel, ConvertersLookTheirTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> paper = {{8, 308}, {327, 0}, {321, 2}, {296, 0}, {437, 1}, {498, 1}, {804, 1}};
  const std::vector<Item> staple = {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, 3}, {295, 8}};
  const std::vector<Item> punch = {{344, 0}, {343, 0}, {7, 1}, {807, 3}, {295, 1}};
  std::vector<Item> longPaper;
  for (DWORD id : {8, 262, 321, 296, 453, 449, 382, 16, 295, 404, 405, 406, 339, 267, 325, 4106, 4116})
    longPaper.push_back({id, 0});
  std::vector<DWORD> longTargets;
  for (const Item& i : longPaper) longTargets.push_back(i.id);
  longPaper.push_back({804, 1});
  std::vector<Item> longFinisher = longPaper;
  longPaper.push_back({807, 0});
  longFinisher.push_back({807, 3});
  std::vector<DWORD> longReads = longTargets;
  longReads.insert(longReads.end(), {804, 807});
  const auto without = [](std::vector<Item> items, DWORD id) {
    for (Item& i : items)
      if (i.id == id) i.value = kAbsent;
    return items;
  };
  const struct {
    const char* converter;
    LONG keyword;
    const char* word;
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> head;
  } cases[] = {
      {"AC_PaperSize", 1041, "A4", paper, 1, {8, 327, 321, 296, 437, 498, 8}},
      {"AC_PaperSize", 1041, "A4", without(paper, 437), 0, {8, 327, 321, 296}},
      {"AC_Staple", 1006, "UpperLeft", staple, 1, {326, 342, 7, 4097, 807}},
      {"AC_Staple", 1006, "UpperLeft", without(staple, 4097), 0, {326, 342, 7}},
      {"AC_Punch", 1042, "Left", punch, 1, {344, 343, 7, 807}},
      {"AC_Punch", 1042, "Left", without(punch, 7), 0, {344, 343}},
      {"AC_PaperSize2", 1041, "LongAx3", longPaper, 1, longReads},
      {"AC_PaperSize2", 1041, "LongAx3", longFinisher, 0, longReads},
      {"AC_PaperSize2", 1041, "LongAx3", without(longPaper, 296), 0, {8, 262, 321}},
  };
  for (const auto& c : cases) {
    CAttrConverter* converter = ConverterNamed(*h->object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    int answer = -1;
    const std::vector<DWORD> reads =
        ReadsOf(c.items, [&](CAttrSet* set) { return converter->Convert(c.keyword, c.word, set); }, &answer);
    const std::string described = std::string(c.converter) + " " + ::testing::PrintToString(reads);
    EXPECT_EQ(answer, c.answer) << described;
    if (c.answer == 0) {
      EXPECT_EQ(reads, c.head) << described;
    } else {
      ASSERT_GE(reads.size(), c.head.size()) << described;
      EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + c.head.size()), c.head) << described;
    }
  }
  Close();
}

// Every word reads the finisher and the pages per sheet once after the targets; a plain position word then
// reads the orientation, its LAND and PORT forms name it, the other words and an unknown one do not read it. The
// targets are looked up once: an accepted word reads each again only as it is written (checked, then set).
TEST_F(OrbaldiPModel, PositionWordsReadTheSheetAsTheirCodeNeeds) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> staple = {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, 3}, {295, 8}};
  const std::vector<Item> punch = {{344, 0}, {343, 0}, {7, 1}, {807, 3}, {295, 8}};
  const std::vector<DWORD> s = {326, 342, 7, 4097}, p = {344, 343, 7};
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "UpperLeft", staple, 1, Joined({s, {807, 295, 7}, s, s})},
      {"AC_Staple", 1006, "UpperLeftLAND", staple, 1, Joined({s, {807, 295}, s, s})},
      {"AC_Staple", 1006, "TopLeft", staple, 1, Joined({s, {807, 295}, s, s})},
      {"AC_Staple", 1006, "MixSize2", staple, 1, Joined({s, {807, 295}, s, s})},
      {"AC_Staple", 1006, "Nope", staple, 0, Joined({s, {807, 295}})},
      {"AC_Punch", 1042, "Left", punch, 1, Joined({p, {807, 295, 7}, p, p})},
      {"AC_Punch", 1042, "LeftPORT", punch, 1, Joined({p, {807, 295}, p, p})},
      {"AC_Punch", 1042, "MixSize", punch, 1, Joined({p, {807, 295}, p, p})},
      {"AC_Punch", 1042, "Nope", punch, 0, Joined({p, {807, 295}})},
      {"AC_Staple", 1006, "None", staple, 1, Joined({s, {807, 295}, s, s})},
      {"AC_Punch", 1042, "None", punch, 1, Joined({p, {807, 295}, p, p})},
  });
  Close();
}

TEST_F(OrbaldiPModel, Finishing) {
  RunSettings({
      {"Staple:UpperLeft", {{7, 2}, {295, 8}}, 1, {{326, 259}, {342, 0}}},
      {"Staple:UpperLeft", {{7, 1}, {295, 8}}, 1, {{326, 515}}},
      {"Staple:UpperLeftLAND", {{7, 1}, {295, 1}}, 1, {{326, 515}, {7, 2}}},
      {"Staple:BottomDouble", {{807, 10}, {7, 1}, {295, 1}}, 1, {{326, 514}}},
      {"Staple:MixSize2", {}, 1, {{326, 1799}, {342, 1}}},
      {"Staple:TopLeft", {{807, 0}}, 0},
      {"Staple:None", {{807, 0}, {326, 259}}, 1, {{326, 0}}},
      {"Punch:Left", {{807, 7}}, 0},
      {"Punch:Left", {{807, 3}, {7, 1}, {295, 1}}, 1, {{344, 771}, {343, 0}}},
      {"Punch:RightPORT", {{807, 3}, {7, 2}, {295, 2}}, 1, {{344, 257}, {7, 1}}},
      {"Punch:MixSize", {{807, 3}}, 1, {{344, 1542}, {343, 1}}},
      {"Punch:None", {{807, 0}, {344, 771}}, 1, {{344, 0}}},
      {"NumOfPunchHoles:PunchHole3", {{1058, 3}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 3}}, 0},
      {"NumOfPunchHoles:PunchHole2", {{1058, 1}, {445, 2}}, 1, {{445, 0}}},
      {"NumOfPunchHoles:PunchHole3", {{1058, 1}}, 0},
  }, kWorkingOnly);
}

// Print type by the disks, quality, layout and scaling; no sealed-box numbers.
TEST_F(OrbaldiPModel, PrintTypeQualityAndLayout) {
  RunSettings({
      {"PrintType:Yes", {{771, 0}, {1429, 0}}, 0},
      {"PrintType:Delayed", {{771, 0}, {1429, 1}}, 1, {{334, 4}, {336, 0}}},
      {"PrintType:SamplePrint", {{771, 1}}, 1, {{334, 2}}},
      {"PrintType:CreateForm", {{771, 0}, {1429, 0}}, 1, {{334, 0}, {336, 1}}},
      {"TonerSave:Light", {}, 1, {{488, 1}, {8197, 1}, {390, 0}, {293, 2}, {8201, 0}}},
      {"TonerSave:No", {{293, 2}}, 1, {{488, 0}, {8197, 0}, {293, 2}}},
      {"BarcodeMode:Yes", {}, 1, {{968, 1}, {14, 39322200}, {20, 600}, {21, 600}, {443, 0}}},
      {"GradationEnhance:Yes", {}, 1, {{979, 1}}},
      {"EnableMixsizePrint:No", {{8232, 0}, {437, 2}}, 1, {{498, 0}, {437, 2}}},
      {"EnableMixsizePrint:No", {{8232, 1}, {437, 2}}, 1, {{437, 0}}},
      {"IndependentScaling:Yes", {}, 1, {{8229, 1}, {295, 1}}},
      {"ScaleVertical:2500", {}, 1, {{8230, 2500}}},
      {"ScaleHorizontal:40000", {}, 1, {{8231, 40000}}},
      {"ScaleVertical:2499", {}, 0},
      {"ScaleVertical:40001", {}, 0},
      {"ScaleVertical:100000002500", {}, 0},
      {"ScaleVertical:abc", {}, 0},
      {"PaperTypeForAPS:Thin", {{810, 0}}, 0},
      {"PaperTypeForAPS:Thin", {{810, 1}}, 1, {{4102, 12}}},
      {"PaperType:SuperThick3", {}, 1, {{388, 84}}},
      {"SintenBoxNumber:1", {}, 0},
      {"PseudoAlphablend:Type1", {}, 0},  // only the later class
  }, kWorkingOnly);
}

// Without an attribute set every condition is false.
TEST_F(OrbaldiPModel, ValidityWithoutASet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_PaperSize", 1041, "A4", 1},
      {"AC_PaperSize", 1041, "B4", 0},
      {"AC_PaperSize2", 1041, "LongAx3", 0},
      {"AC_OutPaperSize", 1002, "LongA", 0},
      {"AC_PaperSource", 1000, "Tray1", 1},
      {"AC_PaperSource", 1000, "Tray2", 0},
      {"AC_Staple", 1006, "UpperLeft", 1},
      {"AC_Punch", 1042, "Left", 0},
      {"AC_Punch", 1042, "None", 1},
      {"AC_PrintType", 1131, "Yes", 0},
      {"AC_PrintType", 1131, "CreateForm", 1},
  });
}

// The later class: the long sizes reach AC_PaperSize2 before the paper size's adjustments; the pseudo
// alpha-blend.
class OrbaldiPLowModel : public ModelTest {
 protected:
  void SetUp() override { Install(OrbaldiPName(1), "6.4.14.0", OrbaldiPItems); }
};

TEST_F(OrbaldiPLowModel, PaperSizeOrderAndAlphablend) {
  const std::vector<Item> kLong = {{804, 1}, {807, 0}, {4106, 0}, {453, 0}, {382, 0}, {498, 1}, {437, 2}};
  RunSettings({
      {"PaperSize:LongAx4", kLong, 1, {{8, 308}, {437, 2}}},
      {"PaperSize:A4", kLong, 1, {{8, 9}, {437, 0}}},
      {"PseudoAlphablend:type3", {}, 1, {{8242, 2}}},
      {"PseudoAlphablend:Type5", {}, 0},
  }, kWorkingOnly);
  // The first class clears the rotation before the long size is taken.
  Install(OrbaldiPName(0), "6.4.0.0", OrbaldiPItems);
  RunSettings({{"PaperSize:LongAx4", kLong, 1, {{8, 308}, {437, 0}}}}, kWorkingOnly);
}

// A position word knows whether the page is turned from the pages per sheet, read with the finisher before the
// words, and the orientation, read at the word: the reads up to the orientation.
TEST_F(OrbaldiPModel, PositionWordsReadThePagesBeforeTheOrientation) {
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* converter;
    LONG keyword;
    const char* word;
    std::vector<Item> items;
    std::vector<DWORD> reads;
  } cases[] = {
      {"AC_Staple", 1006, "UpperLeft", {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, 3}, {295, 8}},
       {326, 342, 7, 4097, 807, 295, 7}},
      {"AC_Punch", 1042, "Left", {{344, 0}, {343, 0}, {7, 1}, {807, 3}, {295, 1}}, {344, 343, 7, 807, 295, 7}},
  };
  for (const auto& c : cases) {
    CAttrConverter* converter = ConverterNamed(*h->object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    int answer = -1;
    std::vector<DWORD> reads =
        ReadsOf(c.items, [&](CAttrSet* set) { return converter->Convert(c.keyword, c.word, set); }, &answer);
    if (auto at = std::find(reads.begin(), reads.end(), DWORD{295}); at != reads.end())
      reads.erase(at + 2, reads.end());
    EXPECT_EQ(reads, c.reads) << c.converter;
    EXPECT_EQ(answer, 1) << c.converter;
  }
  Close();
}

// The choices and the trays look their targets up, then read each of their conditions once.
TEST_F(OrbaldiPModel, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      // The paper size's adjustments come after its look-up, then its conditions, each once.
      {"AC_PaperSize", 1041, {8, 327, 321, 296, 437, 498, 8, 804, 806}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
      {"AC_OutBin", 1001, {266, 444, 780, 807, 798, 794}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 326, 344, 794, 4112, 798, 780}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058}},
      {"AC_PrintType", 1131, {334, 336, 771, 1429}},
      // The trays: the tray module, then the large-capacity tray, each once.
      {"AC_PaperSource", 1000, {265, 805, 810}},
      {"AC_FrontCoverBin", 1138, {407, 805, 810}},
      {"AC_BackCoverBin", 1139, {408, 805, 810}},
      {"AC_InsertSheetInterposerBin", 1140, {409, 805, 810}},
      {"AC_OHPInsertSheetBin", 1075, {389, 805, 810}},
      {"AC_SeparatorSheet", 1395, {4116, 805, 810}},
  });
  RunConverterFirstReads(*h->object, {
      {"AC_PaperSource", 1000, "Auto", {{265, 0}, {805, 0}, {810, 0}}, {265, 805, 810}},
      {"AC_PaperSource", 1000, "Tray4", {{265, 0}, {805, 2}, {810, 0}}, {265, 805, 810}},
      {"AC_SeparatorSheet", 1395, "Tray6", {{4116, 0}, {805, 0}, {810, 1}}, {4116, 805, 810}},
  });
  // The output size as the paper size: the group, then the 16K kind, for every word.
  const std::vector<DWORD> output = {262, 804, 806};
  RunConverterFirstReads(*h->object, {
      {"AC_OutPaperSize", 1002, "A4", {{262, 0}, {804, 0}, {806, 0}}, output},
      {"AC_OutPaperSize", 1002, "16KAI", {{262, 0}, {804, 2}, {806, 0}}, output},
      {"AC_OutPaperSize", 1002, "8KAIW", {{262, 0}, {804, 2}, {806, 1}}, output},
      {"AC_OutPaperSize", 1002, "LongB", {{262, 0}, {804, 1}, {806, 1}}, output},
  });
  Close();
}


// Every converter looks its targets up, then reads each item its conditions name once, in the order its words
// first name them, before it compares any word: an accepted word, a refused one and one whose condition fails
// read them alike. Only the sheet's orientation, a target, is read at the word that needs it.
TEST_F(OrbaldiPModel, ConvertersReadTheirConditionsOnceBeforeTheWords) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> bin = {{266, 0}, {444, 0}, {780, 1}, {807, 3}, {798, 1}, {794, 1}};
  const std::vector<DWORD> binT = {266, 444}, binC = {780, 807, 798, 794};
  const std::vector<Item> selection = {{444, 0}, {266, 0}, {807, 3}, {326, 0}, {344, 0}, {794, 1}, {4112, 2},
                                       {798, 1}, {780, 1}};
  const std::vector<DWORD> selT = {444, 266}, selC = {807, 326, 344, 794, 4112, 798, 780};
  const std::vector<Item> aps = {{4102, 0}, {810, 0}};
  const std::vector<Item> staple = {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, 3}, {295, 8}};
  const std::vector<Item> punch = {{344, 0}, {343, 0}, {7, 1}, {807, 3}, {295, 8}};
  const std::vector<DWORD> s = {326, 342, 7, 4097}, p = {344, 343, 7}, sheet = {807, 295};
  RunConverterReads(*h->object, {
      {"AC_OutBin", 1001, "SideJun", bin, 1, Joined({binT, binC, binT, binT})},
      {"AC_OutBin", 1001, "BookletTray", bin, 1, Joined({binT, binC, binT, binT})},
      {"AC_OutBin", 1001, "MainTray", {{266, 0}, {444, 0}, {780, 0}, {807, 0}}, 1, Joined({binT, {780, 807}, binT, binT})},
      {"AC_OutBin", 1001, "Finisher", {{266, 0}, {444, 0}, {780, 0}, {807, 0}, {798, 1}}, 0, Joined({binT, {780, 807, 798}})},
      {"AC_OutBin", 1001, "Nope", bin, 0, Joined({binT, binC})},
      {"AC_OutputSelection", 1168, "NotSpecified", selection, 1, Joined({selT, selC, selT, selT})},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", selection, 1, Joined({selT, selC, selT, selT})},
      {"AC_OutputSelection", 1168, "FaceUpTray", selection, 1, Joined({selT, selC, selT, selT})},
      {"AC_OutputSelection", 1168, "CenterTray", selection, 0, Joined({selT, selC})},
      {"AC_OutputSelection", 1168, "Nope", selection, 0, Joined({selT, selC})},
      {"AC_PaperTypeForAPS", 1182, "Anything", aps, 1, {4102, 810, 4102, 4102}},
      {"AC_PaperTypeForAPS", 1182, "Thin", aps, 0, {4102, 810}},
      {"AC_Staple", 1006, "None", staple, 1, Joined({s, sheet, s, s})},
      {"AC_Staple", 1006, "TopLeft", staple, 1, Joined({s, sheet, s, s})},
      {"AC_Staple", 1006, "UpperLeft", staple, 1, Joined({s, sheet, {7}, s, s})},
      {"AC_Staple", 1006, "UpperLeftLAND", staple, 1, Joined({s, sheet, s, s})},
      {"AC_Staple", 1006, "Nope", staple, 0, Joined({s, sheet})},
      {"AC_Punch", 1042, "None", punch, 1, Joined({p, sheet, p, p})},
      {"AC_Punch", 1042, "Left", punch, 1, Joined({p, sheet, {7}, p, p})},
      {"AC_Punch", 1042, "LeftPORT", punch, 1, Joined({p, sheet, p, p})},
      {"AC_Punch", 1042, "Left", {{344, 0}, {343, 0}, {7, 1}, {807, 0}, {295, 8}}, 0, Joined({p, sheet})},
  });
  Close();
}

}  // namespace
