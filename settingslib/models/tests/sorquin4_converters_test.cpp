// CQvDdmSorquin4: its registrations, member lists and the setting converters it replaces or adds.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/sorquin4_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class Sorquin4Converters : public Sorquin4Model {};

// Built on the plain ModelTest, because the registration cases bring their own driver name and
// version.
class Sorquin4Versions : public ModelTest {};
TEST_F(Sorquin4Versions, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  // The last number rises with the name's index: 1314 for name 0, 1315 for name 1.
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n)
    cases.push_back({catalogue::Sorquin4DriverName(n), "6.5.0.6", typeid(CQvDdmSorquin4), 1011, 1314 + n,
                     kKindPrinter});
  const std::string name = catalogue::Sorquin4DriverName(0);
  cases.push_back({name, "6.5.0.5"});
  cases.push_back({name, "9.0.0.0", typeid(CQvDdmSorquin4), 1011, 1314, kKindPrinter});
  RunRegistrationCases(cases, Sorquin4Items);
}

TEST_F(Sorquin4Converters, MemberListsAndIgnoredItems) {
  Sorquin4Items();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmSorquin4>(), nullptr);
  const auto converters = Names(h->object->converters);
  // An assertion, not an expectation, because the fixed indices below need a list of this length.
  ASSERT_EQ(converters.size(), 187u);
  // A set drops repeated names, so equal sizes mean that no converter is listed twice.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // Pinned positions: a converter added or removed ahead of them shifts the index and fails here,
  // even if the total is made up elsewhere.
  EXPECT_EQ(converters[142], "AC_PaperSize");
  EXPECT_EQ(converters[162], "AC_AdjustColorBalance");
  EXPECT_EQ(converters.back(), "AC_UseDmColor");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 153u);
  EXPECT_EQ(rules[102], "CSR_PAPERSOURCEtoPAPERSIZE");
  EXPECT_EQ(rules.back(), "CSR_MAILBOX");
  // The whole vector is compared, so the order counts too. DEVAC_Finisher can change the punch
  // unit (1058), for example from 1 to 2 with finisher 4, and DEVAC_PunchHoleStatusToPunchHole,
  // listed after it, reads that item to choose the number of holes.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_EXIT2TRAY", "DEVAC_CONFIDENTIALUSERNAME",
                                      "DEVAC_PaperSizeGroup", "DEVAC_OptionHCFSelect", "DEVAC_HddToOffset",
                                      "DEVAC_Finisher", "DEVAC_BookletTray", "DEVAC_FoldedPaperTray",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_RestrictColorMode", "DEVAC_POLISH",
                                      "DEVAC_MailBox", "DEVAC_MailBoxBinN", "DEVAC_FuserTray"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_EXIT2toFINISHER", "DEVCSR_JobOwnerName",
                                      "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_FINISHERtoOPTION_MAILBOX"}));
  EXPECT_EQ(Working(19), -1);
}

// Without a set every device condition is false; the refused keywords are refused by the whole list.
TEST_F(Sorquin4Converters, WordsWithoutASet) {
  Sorquin4Items();
  ASSERT_NE(Open(), nullptr);
  // A row is a keyword number, a word and the answer. Words that depend on no option, such as A4,
  // Tray5 or MainTray, answer 1; those that need a size group, feeder or finisher, such as B4,
  // Tray6 or Finisher, answer 0.
  RunAnyConverterChecks(*h->object, {
      {1041, "A4", 1},         {1041, "User20", 1},   {1041, "B4", 0},         {1041, "Hagaki", 0},
      {1041, "4X6", 0},       {1041, "16KAI", 0},   {1000, "Tray5", 1},       {1000, "Tray6", 0},
      {1138, "Tray8", 0},     {1001, "MainTray", 1}, {1001, "Finisher", 0},   {1168, "NotSpecified", 1},
      {1168, "HighCapacityStacker", 0}, {1169, "PunchHole2", 1}, {1169, "PunchHole3", 0},
      {1076, "BlackAndWhite", 0}, {1095, "Yes", 0}, {1077, "Yes", 0},        {1407, "System", 0},
      {1424, "Yes", 0},       {1418, "Yes", 0},     {1406, "Auto", 0},       {1149, "Yes", 0},
  });
}

TEST_F(Sorquin4Converters, PaperSizesByTheSizeGroup) {
  // Item 804 is the size group and 806 the 8K/16K variant: in group 2, 16KAI needs variant 0 and
  // 16KAIW variant 1, and an absent variant still lets 8KAIW through. Some sizes also write 327
  // with their partner's number, as A4 (9) writes 8 and A3 (8) writes 9, while A5 leaves it alone.
  // With mixed sizes on (498 at 1) item 437 goes back to 0, and that write stays even when the
  // word is refused, as for Letter. A missing target such as 327 refuses the word.
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A5", {{327, 3}}, 1, {{8, 11}, {327, 3}}},
      {"PaperSize:user7", {}, 1, {{8, 288}}},
      {"PaperSize:User21", {}, 0},
      {"PaperSize:SRA3", {}, 0},
      {"PaperSize:C4", {}, 0},
      {"PaperSize:UserSetting", {}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:JENVKAKU20", {{804, 1}}, 1, {{8, 420}}},
      {"PaperSize:JENVKAKU6", {{804, 2}}, 0},
      {"PaperSize:B4", {{804, 2}, {806, 0}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
      {"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:8X10", {{804, 3}, {327, 5}}, 1, {{8, 259}, {327, 5}}},
      {"PaperSize:B4", {{804, 3}}, 0},
      {"PaperSize:4X6", {{804, 7}}, 0},
      {"PaperSize:Hagaki", {{804, 1}, {437, 90}, {498, 1}}, 1, {{8, 43}, {437, 0}}},
      {"PaperSize:Letter", {{437, 90}, {498, 1}}, 0, {{437, 0}}},
      {"PaperSize:A3", {{437, 90}, {498, 0}}, 1, {{8, 8}, {327, 9}, {437, 90}}},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}, {804, 4}}, 1, {{262, 267}}},
      {"OutPaper:A4Cover", {}, 1, {{262, 281}}},
      {"OutPaper:OhhukuHagakiYoko", {{804, 1}}, 1, {{262, 82}}},
      {"OutPaper:8KAI", {{804, 2}, {806, 0}}, 1, {{262, 257}}},
      {"OutPaper:8.46X12.4", {{804, 0}}, 1, {{262, 280}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User1", {}, 0},
  }, kWorkingOnly);
}

// The paper-size words look their targets up, then read every condition once in order (the size group as 0 to
// 4, the 8K/16K variant, and for the paper size the mixed sizes), before any word is compared.
TEST_F(Sorquin4Converters, PaperSizesReadTheTargetsThenEveryCondition) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* paper = ConverterNamed(*h->object, "AC_PaperSize");
  CAttrConverter* output = ConverterNamed(*h->object, "AC_OutPaperSize");
  ASSERT_NE(paper, nullptr);
  ASSERT_NE(output, nullptr);
  // Three targets, then the size group five times, once for each group from 0 to 4, then the
  // variant and the mixed sizes. The output size has one target and does not ask for the mixed
  // sizes.
  const std::vector<DWORD> paperFirst = {8, 327, 437, 804, 804, 804, 804, 804, 806, 498};
  const std::vector<DWORD> outputFirst = {262, 804, 804, 804, 804, 804, 806};
  // The targets of both converters are present in the set, so neither call ends early for want of
  // one.
  const auto sizes = [](LONG group, LONG variant, LONG mixed) {
    return std::vector<Item>{{8, 9}, {327, 8}, {437, 90}, {262, 9}, {804, group}, {806, variant}, {498, mixed}};
  };
  // Taken and refused words stand side by side because the opening reads must be the same for
  // both.
  const struct {
    CAttrConverter* converter;
    LONG keyword;
    const char* word;
    std::vector<Item> items;
    int answer;
  } cases[] = {
      {paper, 1041, "B4", sizes(1, 0, 0), 1},   {paper, 1041, "A4", sizes(2, 0, 1), 1},
      {paper, 1041, "8X10", sizes(3, 0, 0), 1}, {paper, 1041, "Letter", sizes(3, 0, 1), 0},
      {output, 1002, "B4", sizes(1, 0, 1), 1},  {output, 1002, "16KAIW", sizes(2, 1, 0), 1},
      {output, 1002, "Hagaki", sizes(3, 1, 1), 0},
  };
  for (const auto& c : cases) {
    int answer = -1;
    // ReadsOf gives back the ids read during the call, and the converter's own answer comes out
    // through the pointer.
    const std::vector<DWORD> reads =
        ReadsOf(c.items, [&](CAttrSet* set) { return c.converter->Convert(c.keyword, c.word, set); }, &answer);
    const std::vector<DWORD>& first = c.converter == paper ? paperFirst : outputFirst;
    const std::string described = std::string(c.word) + " " + ::testing::PrintToString(reads);
    EXPECT_EQ(answer, c.answer) << described;
    // The shorter length bounds the copy: a call with too few reads then fails the comparison
    // instead of running past the end of the list.
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + std::min(reads.size(), first.size())), first)
        << described;
    // Counted over the whole call, not just its opening, so a condition read again while the words
    // are compared would show up here.
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 498), c.converter == paper ? 1 : 0) << described;
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 804), 5) << described;
  }
  Close();
}

TEST_F(Sorquin4Converters, TraysByTheFeeder) {
  // The feeder (810) decides both whether a tray exists and its number: Tray6 is 11 with feeder 1
  // and 274 with feeder 2, and Tray7 (268) needs feeder 2. Tray8 (264) needs finisher 4 and is
  // open to covers, insert sheets and separators, but not to the paper source. Tray2 is stored as
  // 3 and Tray3 as 2, so the numbers do not follow the names. The covers and the separator refuse
  // Auto; the separator takes Off instead.
  RunSettings({
      {"PaperSource:Auto", {}, 1, {{265, 7}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {}, 1, {{265, 2}}},
      {"PaperSource:Tray6", {{810, 0}}, 0},
      {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
      {"PaperSource:Tray7", {{810, 1}}, 0},
      {"PaperSource:Tray6", {{810, 2}}, 1, {{265, 274}}},
      {"PaperSource:Tray7", {{810, 2}}, 1, {{265, 268}}},
      {"PaperSource:Tray8", {{807, 4}}, 0},
      {"PaperSource:Off", {}, 0},
      {"OHPInsertSheetBin:Auto", {}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray7", {{810, 2}}, 1, {{389, 268}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray8", {{807, 4}}, 1, {{407, 264}}},
      {"ReverceCoverTray:Tray8", {{807, 3}}, 0},
      {"InsertSheetTray:Tray6", {{810, 1}, {807, 4}}, 1, {{409, 11}}},
      {"SeparatorSheet:Off", {}, 1, {{4116, 0}}},
      {"SeparatorSheet:Auto", {}, 0},
      {"SeparatorSheet:Tray8", {{807, 4}}, 1, {{4116, 264}}},
      {"SeparatorSheet:Tray7", {{810, 2}}, 1, {{4116, 268}}},
  }, kWorkingOnly);
}

TEST_F(Sorquin4Converters, OutputAndPunchHoles) {
  // MainTray is 1 without a finisher and 23 with finisher 3 or 4. NotSpecified works the tray out
  // of the other settings: fold 5 with the booklet tray gives 21, fold 2 with the folded-paper
  // tray 20, and item 331 at 1 gives 12 with finisher 4 but 23 with finisher 3. For the holes, 445
  // holds 0 for two, 1 for four and 2 for three; unit 2 refuses three holes, unit 1 refuses four,
  // and unit 3 refuses two.
  RunSettings({
      {"OutBin:MainTray", {{807, 0}, {444, 5}}, 1, {{266, 1}, {444, 5}}},
      {"OutBin:Finisher", {{807, 0}}, 0},
      {"OutBin:MainTray", {{807, 3}}, 1, {{266, 23}}},
      {"OutBin:BookletTray", {{807, 3}, {794, 1}}, 1, {{266, 21}}},
      {"OutBin:BookletTray", {{807, 3}, {794, 0}}, 0},
      {"OutBin:FoldedPaperTray", {{807, 3}, {793, 1}}, 0},
      {"OutBin:MainTray", {{807, 4}}, 1, {{266, 23}}},
      {"OutBin:FoldedPaperTray", {{807, 4}, {793, 1}}, 1, {{266, 20}}},
      {"OutBin:MailBox1", {{807, 3}, {794, 1}, {772, 1}, {813, 1}}, 0},
      {"OutputSelection:HighCapacityStacker", {{807, 3}}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {{807, 0}}, 0},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4097, 5}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", {{807, 4}, {793, 1}, {4097, 2}}, 1, {{444, 0}, {266, 20}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {326, 0}, {331, 1}}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", {{807, 4}, {326, 0}, {331, 1}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 4}, {326, 0}, {331, 0}}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {326, 259}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 0}}, 1, {{444, 0}, {266, 1}}},
      {"NumOfPunchHoles:PunchHole4", {{1058, 2}}, 1, {{445, 1}}},
      {"NumOfPunchHoles:PunchHole3", {{1058, 2}}, 0},
      {"NumOfPunchHoles:PunchHole3", {{1058, 4}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 3}}, 0},
      {"NumOfPunchHoles:PunchHole3", {{1058, 3}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 1}}, 1, {{445, 0}}},
      {"NumOfPunchHoles:PunchHole4", {{1058, 1}}, 0},
  }, kWorkingOnly);
}

TEST_F(Sorquin4Converters, PaperTypesPrintTypeModeAndBarcode) {
  // Label and Anything change places between the two keywords: PaperType takes the first and
  // refuses the second, PaperTypeForAPS does the reverse. BarcodeMode:Yes stores 600 * 65537 in
  // item 14, which is 600 in both the upper and the lower 16 bits, and resets several settings;
  // BarcodeMode:No clears 968 and leaves 443 as it was.
  RunSettings({
      {"PaperType:Label", {}, 1, {{388, 9}}},
      {"PaperType:Anything", {}, 0},
      {"PaperType:Unsetup", {{388, 3}}, 1, {{388, 0}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperTypeForAPS:Label", {}, 0},
      {"PaperTypeForAPS:Anything", {}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:Index1", {}, 1, {{4102, 54}}},
      {"PaperTypeForAPS:Index2", {}, 0},
      {"PrintType:Yes", {{4120, 2}, {271, 257}}, 1, {{334, 1}, {336, 0}, {4120, 0}, {271, 257}}},
      {"PrintType:CreateForm", {}, 1, {{334, 0}, {336, 1}}},
      {"PrintType:SintenBox", {{404, 1}, {968, 1}, {271, 257}},
       1, {{334, 3}, {404, 0}, {968, 0}, {440, 1}, {4120, 0}, {271, 264}}},
      {"PrintMode:HighMinute", {{443, 0}, {20, 300}}, 1, {{271, 257}, {350, 300}, {20, 600}, {21, 600}}},
      {"PrintMode:Normal", {{443, 3}, {20, 300}}, 1, {{271, 264}, {350, 200}, {20, 300}}},
      {"PrintMode:HighQuality", {}, 0},
      {"BarcodeMode:Yes", {{443, 3}, {330, 1}, {484, 1}, {291, 1}},
       1, {{968, 1}, {14, 600 * 65537}, {443, 0}, {330, 0}, {484, 0}, {470, 0}, {291, 1}}},
      {"BarcodeMode:No", {{968, 1}, {443, 3}}, 1, {{968, 0}, {443, 3}}},
  }, kWorkingOnly);
}

TEST_F(Sorquin4Converters, NewWordsBoxScreenAndBalance) {
  // The three colour rows fit one bit for a level from -3 to 3, with 8 bits for each range: Low -3
  // is bit 0 (1), Mid -2 is bit 8 + 1 (512), High 3 is bit 16 + 6 (4194304). A level of 4, a value
  // without brackets and a colour other than Black are refused. An accepted level also sets 391 to
  // 0 and 483 to 1, the same two writes as AdjustColorBalance:Yes, while No leaves 391 alone.
  RunSettings({
      {"ClipCoordinate:Yes", {}, 1, {{8235, 1}}},
      {"ClipCoordinate:No", {{8235, 1}}, 1, {{8235, 0}}},
      {"PseudoAlphablend:Type4", {}, 1, {{8242, 3}}},
      {"PseudoAlphablend:Type5", {}, 0},
      {"SintenBoxNumber:0", {}, 0},
      {"SintenBoxNumber:501", {}, 0},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"ScreenAdjust:Normal", {}, 0},
      {"AdjustColorBalance:Yes", {{391, 2}}, 1, {{391, 0}, {483, 1}}},
      {"AdjustColorBalance:No", {{391, 2}, {483, 1}}, 1, {{391, 2}, {483, 0}}},
      {"AdjustColorMid:black[-2]", {{391, 2}}, 1, {{402, 512}, {391, 0}, {483, 1}}},
      {"AdjustColorHigh:Black[3]", {}, 1, {{403, 4194304}}},
      {"AdjustColorLow:Black[-3]", {}, 1, {{401, 1}}},
      {"AdjustColorMid:Black[4]", {}, 0},
      {"AdjustColorMid:Black-1", {}, 0},
      {"AdjustColorMid:Cyan[1]", {}, 0},
      {"ColorMode:BlackAndWhite", {}, 0},
      {"TextSmoothing:Yes", {}, 0},
      {"GradationEnhance:No", {}, 0},
  }, kWorkingOnly);
}

// The box number's text itself is stored.
TEST_F(Sorquin4Converters, SintenBoxNumberKeepsItsText) {
  // 500 is the highest number taken, as 501 is refused above. 12x passes as well and must come
  // back with its letter, so the text is not rebuilt from a parsed number.
  for (const char* value : {"500", "12x"}) {
    Sorquin4Items();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, (std::string("SintenBoxNumber:") + value).c_str()), 1) << value;
    EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1) << value;
    EXPECT_EQ(Text(435), value);
    Close();
  }
}

// The tray, output, punch-hole and print-mode converters look their targets up, then read each of their
// conditions once; the defaults ask theirs only once the empty value matched.
TEST_F(Sorquin4Converters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // A refused word makes the converter go through its conditions without a match, so the list
  // shows the full order: targets first, then options. The cover, interposer and separator rows
  // end with the finisher (807), which Tray8 depends on; the paper source does not read it, in
  // line with its refusal of Tray8.
  ExpectRefusedWordReads(*h->object, {
      // The defaults are the Vantoro ones: the finisher and the inner output tray asked after the targets.
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 320, 267, 325, 321, 404, 405, 406, 336, 339, 293, 334, 331, 444, 266,
                                   4102, 388, 341, 344, 4097, 271, 4112, 807, 798}},
      {"AC_PaperSource", 1000, {265, 810}},
      {"AC_OHPInsertSheetBin", 1075, {389, 810}},
      {"AC_FrontCoverBin", 1138, {407, 810, 807}},
      {"AC_BackCoverBin", 1139, {408, 810, 807}},
      {"AC_InsertSheetInterposerBin", 1140, {409, 810, 807}},
      {"AC_SeparatorSheet", 1395, {4116, 810, 807}},
      {"AC_OutBin", 1001, {266, 444, 807, 794, 793}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 794, 4097, 326, 793, 331}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443}},
  });
  Close();
}

}  // namespace
