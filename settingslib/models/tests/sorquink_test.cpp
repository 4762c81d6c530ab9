// CQvDdmSorquinK: registrations, member lists, its converters, device-option converters and the status and
// device records.
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/sorquink_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Copies the bytes of the text to a byte offset inside the record, with no check against the
// record's size, so offset plus length, plus one for the terminator, must stay within DeviceInfo.
// A text of 32 at 416 fills bytes 416 to 447 and puts the zero at 448; an empty text writes just
// the zero. With terminated false, the byte after the text keeps what it held.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

class SorquinK : public SorquinKModel {};

class SorquinKVersions : public ModelTest {};
TEST_F(SorquinKVersions, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  // The last number but one in a case rises with the name's index: name 0 expects 1199, name 1
  // expects 1200. The order of the catalogue's names therefore matters, and a name inserted in the
  // middle shifts the numbers after it.
  for (int n = 0; n < catalogue::kSorquinKNames; ++n)
    cases.push_back({catalogue::SorquinKDriverName(n), "2.6.0.3", typeid(CQvDdmSorquinK), 147, 1199 + n,
                     kKindPrinter});
  const std::string name = catalogue::SorquinKDriverName(0);
  cases.push_back({name, "2.6.0.2"});
  cases.push_back({name, "4.0.0.0", typeid(CQvDdmSorquinK), 147, 1199, kKindPrinter});
  RunRegistrationCases(cases, SorquinKItems);
}

TEST_F(SorquinK, MemberListsAndIgnoredItems) {
  SorquinKItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmSorquinK>(), nullptr);
  const auto converters = Names(h->object->converters);
  // The size is asserted, not just expected, because the iterator end() - 6 below is valid only if
  // the list has at least six names. The six names compared there are the tail that follows the
  // first 168.
  ASSERT_EQ(converters.size(), 168u + 6u);
  // A set drops repeated names, so equal sizes mean that no converter is listed twice.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(std::vector<std::string>(converters.end() - 6, converters.end()),
            (std::vector<std::string>{"AC_Folding", "AC_EnableZFolding", "AC_SeparatorSheet", "AC_BarcodeMode",
                                      "AC_TabMarginShiftLength", "AC_GraphicDisporsal"}));
  const auto rules = Names(h->object->rules);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  // Must stop the test on a wrong size: rules[120] is the first name after the leading 120, and
  // indexing a shorter list would read past its end.
  ASSERT_EQ(rules.size(), 120u + 23u);
  EXPECT_EQ(rules[120], "CSR_OUTPAPERtoFOLDING");
  EXPECT_EQ(rules.back(), "CSR_BARCODEMODEtoUSUZIMI");
  const auto devices = Names(h->object->deviceConverters);
  // Guards end() - 2 in the same way. The order counts too: the folded-paper tray's converter
  // comes just before the feeder's.
  ASSERT_EQ(devices.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(devices.end() - 2, devices.end()),
            (std::vector<std::string>{"DEVAC_FoldedPaperTray", "DEVAC_OptionHCFSelect"}));
  EXPECT_EQ(Working(19), -1);
}

// Folding by the folding options: leaving the folio of several sheets clears the saddle stitch, which that folio
// uses to fold while unstapled.
TEST_F(SorquinK, Folding) {
  // With both options present, neither can be the reason for a refusal, so these rows show just
  // the values that a word writes.
  const std::vector<Item> both = {{793, 1}, {794, 1}};
  // A row holds the setting, the items before it, the answer and the items expected afterwards.
  // FoldingNone clears 320 and 326 when 4097 was 5, but leaves 11 and 9 there when it was 1. The
  // folio words need 794, the Z, mixed-size and three-part folds need 793. FoldingFolioMulti turns
  // 4112 from 0 into 1 while 320 is 0, and keeps 2 when 320 is 11. An absent 497 refuses FoldingZ
  // even with 793 at 1.
  RunSettings({
      {"Folding:foldingnone", {{4097, 5}, {4112, 2}, {320, 11}, {326, 9}, {497, 1}}, 1,
       {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}}},
      {"Folding:FoldingNone", {{4097, 1}, {320, 11}, {326, 9}}, 1, {{4097, 0}, {320, 11}, {326, 9}}},
      {"Folding:FoldingFolio", {{794, 0}, {793, 1}}, 0},
      {"Folding:FoldingFolio", {{794, 1}, {4112, 2}}, 1, {{4097, 4}, {4112, 0}, {497, 0}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 0}, {4112, 0}}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 11}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}}},
      {"Folding:FoldingZ", {{793, 0}, {794, 1}}, 0},
      {"Folding:FoldingZ", {{793, 1}, {794, 1}, {497, 1}}, 1, {{4097, 1}, {497, 0}}},
      {"Folding:FoldingZMixSize", both, 1, {{4097, 6}, {497, 1}}},
      {"Folding:Folding3Outside", both, 1, {{4097, 2}}},
      {"Folding:Folding3Inside", both, 1, {{4097, 3}}},
      {"Folding:FoldingZ", {{793, 1}, {497, kAbsent}}, 0},
      {"EnableZFolding:Yes", {{793, 1}}, 1, {{497, 1}, {4097, 6}}},
      {"EnableZFolding:Yes", {{793, 0}}, 0},
      {"EnableZFolding:No", {{793, 0}, {497, 1}, {4097, 6}}, 1, {{497, 0}, {4097, 0}}},
  }, kWorkingOnly);
}

TEST_F(SorquinK, SeparatorsBarcodeTabShiftAndGraphicDisposal) {
  // The same tray word gives a different code by option: Tray6 is 11 with 810 at 1, 273 with 810
  // at 2, and refused at 0. Tray7 needs 810 at 2, and Tray8 needs 807 at 4. The tab shift takes
  // the leading number of its text, so "12mm" gives 12 and "mm" gives 0; 150 is accepted, while
  // 151 and -1 are refused.
  RunSettings({
      {"SeparatorSheet:Off", {{4116, 1}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray2", {}, 1, {{4116, 3}}},
      {"SeparatorSheet:Tray3", {}, 1, {{4116, 2}}},
      {"SeparatorSheet:MSI", {}, 1, {{4116, 4}}},
      {"SeparatorSheet:Tray6", {{810, 1}}, 1, {{4116, 11}}},
      {"SeparatorSheet:Tray6", {{810, 2}}, 1, {{4116, 273}}},
      {"SeparatorSheet:Tray6", {{810, 0}}, 0},
      {"SeparatorSheet:Tray7", {{810, 2}}, 1, {{4116, 268}}},
      {"SeparatorSheet:Tray7", {{810, 1}}, 0},
      {"SeparatorSheet:Tray8", {{807, 4}}, 1, {{4116, 264}}},
      {"SeparatorSheet:Tray8", {{807, 3}}, 0},
      {"BarcodeMode:Yes", {}, 1, {{968, 1}}},
      {"BarcodeMode:no", {{968, 1}}, 1, {{968, 0}}},
      {"TabMarginShiftLength:150", {}, 1, {{4117, 150}}},
      {"TabMarginShiftLength:151", {}, 0},
      {"TabMarginShiftLength:-1", {}, 0},
      {"TabMarginShiftLength:12mm", {}, 1, {{4117, 12}}},
      {"TabMarginShiftLength:mm", {{4117, 5}}, 1, {{4117, 0}}},
      {"GraphicDisposal:Yes", {}, 0},
      {"GraphicDisposal:No", {}, 0},
  }, kWorkingOnly);
}

// Without a set every device condition is false.
TEST_F(SorquinK, WordsWithoutASet) {
  SorquinKItems();
  ASSERT_NE(Open(), nullptr);
  // Words that depend on no option are still accepted, such as FOLDINGNONE in any case of letters,
  // No, Tray5 and 150. Those that ask for a tray or a folding option are refused, since there is
  // no set to read the option from.
  RunAnyConverterChecks(*h->object, {
      {1172, "FOLDINGNONE", 1}, {1172, "FoldingZ", 0},  {1172, "FoldingFolio", 0},
      {1166, "No", 1},          {1166, "Yes", 0},       {1395, "Tray5", 1},
      {1395, "Tray6", 0},      {1395, "Tray7", 0},     {1395, "Tray8", 0},
      {1398, "150", 1},         {1133, "Yes", 0},
  });
}

// Without the folded-paper tray its folds go; a big-tray option that lacks a tray moves the settings off it.
// With finisher 3 the inherited finisher converter resets every folding first, so there the converter is
// checked alone.
TEST_F(SorquinK, DeviceOptionConverters) {
  // Tray code 11 belongs to big-tray option 1 and 273 to option 2. With 810 at 2, a stored 11 is
  // therefore stale: 265 falls back to 7, 4116 to 0. A stale 389 also takes 481 down to 0. One
  // absent target stops the whole converter: without 4116 even the stale 11 in 265 stays, and
  // without 497 the fold stays.
  RunOptionCases({
      {"finisher 4, Z-fold of mixed sizes", {{793, 0}, {807, 4}, {4097, 6}, {266, 12}, {497, 1}}, 1,
       {{266, 1}, {4097, 0}, {497, 0}}},
      {"finisher 4, tri-fold", {{793, 0}, {807, 4}, {4097, 3}, {266, 20}}, 1, {{266, 1}, {4097, 0}}},
      {"finisher 4, folded-paper tray installed", {{793, 1}, {807, 4}, {4097, 2}, {266, 20}}, 1,
       {{266, 20}, {4097, 2}}},
      {"finisher 4, no Z-fold item", {{793, 0}, {807, 4}, {4097, 2}, {266, 20}, {497, kAbsent}}, 1,
       {{266, 20}, {4097, 2}}},
      {"big tray 2: its Tray6 kept", {{810, 2}, {265, 273}}, 1, {{265, 273}}},
      {"big tray 2: Tray6 of option 1", {{810, 2}, {265, 11}, {4116, 11}}, 1, {{265, 7}, {4116, 0}}},
      {"big tray 1: separators from Tray7", {{810, 1}, {4116, 268}, {407, 273}}, 1, {{4116, 0}, {407, 1}}},
      {"no big tray: the interleaf tray", {{810, 0}, {389, 11}, {481, 1}}, 1, {{389, 7}, {481, 0}}},
      {"no separator item: nothing changes", {{810, 0}, {265, 11}, {4116, kAbsent}}, 1, {{265, 11}}},
  });
  // The folded-paper tray's converter alone over the folding, finisher and tray items.
  SorquinKItems();
  ASSERT_NE(Open(), nullptr);
  // With finisher 3 the output item 266 goes to 23, where finisher 4 above gives 1. Folds 1, 2 and
  // 6 are cleared together with 497. Fold 4, the folio, stays because it does not need this tray,
  // and nothing changes when 793 is 1 or when 807 is 0.
  RunDeviceConverters(*h->object, {
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 3}, {4097, 2}, {266, 20}, {497, 1}}, 1,
       {{266, 23}, {4097, 0}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 3}, {4097, 1}, {266, 20}, {497, 1}}, 1,
       {{266, 23}, {4097, 0}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 3}, {4097, 6}, {266, 20}, {497, 1}}, 1,
       {{266, 23}, {4097, 0}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 3}, {4097, 4}, {266, 20}, {497, 1}}, 1,
       {{266, 20}, {4097, 4}, {497, 1}}},
      {"DEVAC_FoldedPaperTray", {{793, 1}, {807, 3}, {4097, 3}, {266, 20}, {497, 1}}, 1,
       {{266, 20}, {4097, 3}, {497, 1}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 0}, {4097, 3}, {266, 20}, {497, 1}}, 1,
       {{266, 20}, {4097, 3}, {497, 1}}},
  });
}

// The folded-paper tray's two steps each ask the finisher kind before the folding kind.
TEST_F(SorquinK, FoldedPaperTrayAsksTheFinisherBeforeTheFolding) {
  SorquinKItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {266, 4097, 497};
  // The first step looks for finisher 3, the second for finisher 4. With 807 at 3 the first step
  // reads 807 and 4097 and writes, then the second reads 807 and stops. With 4 the first step
  // stops after 807, so 807 is read twice in a row before 4097. With 0 both steps stop there and
  // the folding is not read at all.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 3}, {4097, 2}, {266, 20}, {497, 1}},
       Then(Written(Then(Then({793}, targets), {807, 4097}), targets), {807}), {{266, 23}, {4097, 0}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 4}, {4097, 6}, {266, 20}, {497, 1}},
       Written(Then(Then({793}, targets), {807, 807, 4097}), targets), {{266, 1}, {4097, 0}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 0}, {4097, 3}, {266, 20}, {497, 1}},
       Then(Then({793}, targets), {807, 807}), {{266, 20}, {4097, 3}, {497, 1}}},
  });
  Close();
}

TEST_F(SorquinK, StatusRecord) {
  // A row gives an item, a position in the record and the value expected there. A code without a
  // counterpart gives 0, as 19 does for item 4115 and 5 for item 4116. Two codes can share one
  // value: 274 and 283 both give 9. The tab shift is passed on unchanged, 150 as 150.
  RunStatusFields({
      {{{4115, 18}}, 1116, 19},
      {{{4115, 19}}, 1116, 0},
      {{{4116, 274}}, 1112, 9},
      {{{4116, 283}}, 1112, 9},
      {{{4116, 264}}, 1112, 11},
      {{{4116, 5}}, 1112, 0},
      {{{968, 0}}, 1088, 2},
      {{{4117, 150}}, 1118, 150},
      {{{452, 1}}, 208, 0},
  });
}

TEST_F(SorquinK, DeviceRecord) {
  // The value is translated, not copied: 803 at 4 gives 9, the pair that the writer test below
  // takes the other way, and 803 at 2 gives 0. The last three items are set to 1, yet their fields
  // stay 0.
  RunDeviceFields({
      {{{803, 2}}, offsetof(DeviceInfo, sMemorySelect), 0},
      {{{803, 4}}, offsetof(DeviceInfo, sMemorySelect), 9},
      {{{1043, 1}}, offsetof(DeviceInfo, sFaxSendMarker), 0},
      {{{784, 1}}, offsetof(DeviceInfo, sFaxG4Kit), 0},
      {{{773, 1}}, offsetof(DeviceInfo, sMailBoxFinisher), 0},
  });
}

// The fields in their tables, the finisher rule, texts and passwords at and over their limits.
TEST_F(SorquinK, DeviceRecordWriter) {
  // A field value without a row leaves its item as it was, so 1037 keeps 2. A finisher value of 2
  // gives 807 the value 0, and then the booklet tray and punch unit are written as 0 although
  // their fields are set. A text over its limit refuses the whole record: with a name of 33, 803
  // stays 3 despite the memory field of 9.
  RunDeviceCases({
      {"memory and feeder", [](DeviceInfo& d) { d.sMemorySelect = 9, d.sBigTray = 4; }, 1, {{803, 4}, {810, 2}}},
      {"memory 3 has no row", [](DeviceInfo& d) { d.sMemorySelect = 3; }, 1, {{803, 3}}},
      {"offset tray and header", [](DeviceInfo& d) { d.sOffsetTray = 2, d.sHeaderPrintSetting = 1; }, 1,
       {{770, 0}, {1042, 1}}},
      {"no finisher: no booklet tray or punch unit",
       [](DeviceInfo& d) { d.sFinisherTray = 2, d.sBookletTray = 1, d.sPanchHoleSetting = 1; }, 1,
       {{807, 0}, {794, 0}, {1058, 0}}},
      {"finisher 4 with booklet tray and two-hole punch",
       [](DeviceInfo& d) { d.sFinisherTray = 4, d.sBookletTray = 1, d.sPanchHoleSetting = 2, d.sFoldedPaperTray = 1; },
       1, {{807, 4}, {794, 1}, {1058, 1}, {793, 1}}},
      {"substitute tray 5 has no row", [](DeviceInfo& d) { d.sSubstTray = 5; }, 1, {{1037, 2}}},
      {"accounts", [](DeviceInfo& d) { d.sAccountMode = 2, d.sUserIDType = 2, d.sAccountPopUpUser = 2; }, 1,
       {{1067, 1}, {1087, 1}, {1069, 1}}},
      {"name of 32", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'n')); }, 1, {},
       {{1025, std::string(32, 'n')}}},
      {"name of 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'n')); d.sMemorySelect = 9; }, 0, {{803, 3}},
       {{1025, "owner"}}},
      {"account text unterminated", [](DeviceInfo& d) { PutText(d, 1402, std::string(26, 'a'), false); }, 0, {}},
      {"password of 12", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {}, {{36865, "123456789012"}}},
      {"password of 13", [](DeviceInfo& d) { PutText(d, 1746, "1234567890123"); }, 0, {}, {{36865, "pw-1"}}},
      {"pair 1 empty", [](DeviceInfo& d) { PutText(d, 1746, ""), PutText(d, 804, ""); }, 1, {},
       {{36865, ""}, {1063, ""}, {1034, ""}}},
      {"pair 4 empty", [](DeviceInfo& d) { PutText(d, 1428, ""), PutText(d, 1442, ""); }, 1, {},
       {{36870, ""}, {1085, ""}, {1034, "x"}}},
  }, [] {
    // These start values decide what the rows can show. Item 1058 starts at 2, so both 0 and 1 are
    // visible writes, whereas 803 at 3 and 1037 at 2 are the values expected to survive.
    Given({{803, 3}, {1037, 2}, {1058, 2}, {1042, 0}, {1067, 0}, {1087, 0}, {1069, 0}});
    SetText(1025, "owner");
    SetText(36865, "pw-1", kDdmClassWriteOnlyText);
    SetText(36870, "pw-4", kDdmClassWriteOnlyText);
    // The "x" in 1034 tells the two password pairs apart: emptying pair 1 also empties 1034, while
    // emptying pair 4 leaves its "x".
    for (DWORD id : {1034u, 1063u, 1085u}) SetText(id, "x");
  });
}

// Folding and the separator sheets look their targets up, then read each of their conditions once, the
// trays' options and the finisher too, before the words.
TEST_F(SorquinK, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The word is refused, yet the full list of reads is expected. For folding, the first five items
  // are the targets and the last four the conditions; 4097 and 320 appear twice because they are
  // both.
  ExpectRefusedWordReads(*h->object, {
      {"AC_Folding", 1172, {4097, 4112, 320, 326, 497, 4097, 794, 320, 793}},
      {"AC_SeparatorSheet", 1395, {4116, 810, 807}},
      {"AC_EnableZFolding", 1166, {497, 4097, 793}},
  });
  Close();
}


// Folding reads its conditions once after its targets, in the order its value words name them: the current
// folding (the folio of several sheets), the booklet tray, the staple position, the folded-paper tray; each word
// is then judged from those reads.
TEST_F(SorquinK, FoldingReadsItsConditionsInTheOrderOfItsWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> first = {4097, 4112, 320, 326, 497, 4097, 794, 320, 793};
  // Builds the start items for a call; 4112, 326 and 497 are fixed at 2, 9 and 1, so a row shows
  // which of them the word rewrites.
  const auto items = [](LONG folding, LONG staple, LONG booklet, LONG folded) {
    return std::vector<Item>{{4097, folding}, {4112, 2}, {320, staple}, {326, 9}, {497, 1}, {794, booklet},
                             {793, folded}};
  };
  // The reads are the same list whatever the word and the answer, so a change that skips a
  // condition for some word fails here. The folio of several sheets sets 4112 to 1 with staple 0
  // and keeps 2 with staple 11. The refused FoldingZ, with 793 at 0, leaves its items as given.
  RunConverterCallReads(*h->object, {}, {
      {"AC_Folding", 1172, "FoldingNone",
       {items(5, 11, 0, 0), 1, {}, std::nullopt, first, 0, {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}}}},
      {"AC_Folding", 1172, "FoldingFolioMulti",
       {items(1, 0, 1, 0), 1, {}, std::nullopt, first, 0, {{4097, 5}, {4112, 1}, {320, 0}, {326, 9}, {497, 0}}}},
      {"AC_Folding", 1172, "FoldingFolioMulti",
       {items(1, 11, 1, 0), 1, {}, std::nullopt, first, 0, {{4097, 5}, {4112, 2}, {320, 11}, {326, 9}, {497, 0}}}},
      {"AC_Folding", 1172, "Folding3Inside",
       {items(0, 0, 0, 1), 1, {}, std::nullopt, first, 0, {{4097, 3}, {4112, 0}, {320, 0}, {326, 9}, {497, 0}}}},
      {"AC_Folding", 1172, "FoldingZ",
       {items(0, 0, 1, 0), 0, {}, std::nullopt, first, 0, {{4097, 0}, {4112, 2}, {320, 0}, {326, 9}, {497, 1}}}},
  });
  Close();
}

// No value text is the empty text: the converters look up and read what they read for "", and refuse it alike,
// while the tab shift reads it as 0.
TEST_F(SorquinK, NoValueTextIsTheEmptyText) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> folding = {{4097, 5}, {4112, 2}, {320, 11}, {326, 9}, {497, 1}, {793, 1}, {794, 1}};
  std::vector<ConverterCallCase> calls;
  const auto noTextAndEmpty = [&](const char* converter, LONG keyword, const CallReadsCase& reads) {
    // The cast gives both list elements the type const char*; without it nullptr and "" would have
    // no common type for the loop to deduce.
    for (const char* value : {static_cast<const char*>(nullptr), ""}) calls.push_back({converter, keyword, value, reads});
  };
  noTextAndEmpty("AC_Folding", 1172, {folding, 0, {}, {{4097, 4112, 320, 326, 497, 4097, 794, 320, 793}}, {}, 0, folding});
  noTextAndEmpty("AC_EnableZFolding", 1166,
                 {{{497, 1}, {4097, 6}, {793, 1}}, 0, {}, {{497, 4097, 793}}, {}, 0, {{497, 1}, {4097, 6}}});
  noTextAndEmpty("AC_SeparatorSheet", 1395,
                 {{{4116, 1}, {810, 2}, {807, 4}}, 0, {}, {{4116, 810, 807}}, {}, 0, {{4116, 1}}});
  noTextAndEmpty("AC_BarcodeMode", 1386, {{{968, 1}}, 0, {}, {{968}}, {}, 0, {{968, 1}}});
  // The one accepted case: the empty text counts as 0, so 4117 goes from 12 to 0. The repeated
  // 4117 in the reads comes with that write; the refused converters above read their targets and
  // conditions once.
  noTextAndEmpty("AC_TabMarginShiftLength", 1398, {{{4117, 12}}, 1, {}, {{4117, 4117, 4117}}, {}, 0, {{4117, 0}}});
  RunConverterCallReads(*h->object, {}, calls);
  // The same calls without a set must give the same answers. The answer is dereferenced, so a row
  // added above has to carry one.
  for (const ConverterCallCase& c : calls)
    EXPECT_EQ(ConvertWithoutSet(*h->object, c.converter, c.keyword, c.word), *c.reads.answer)
        << c.converter << (c.word ? " empty text" : " no text");
  Close();
}


// The feeder's fallback reads the feeder once, then tests each tray setting in turn, also when the feeder leaves
// no tray stale; a stale tray is written on its own, the settings before it kept.
TEST_F(SorquinK, FeederFallbackTestsEachTrayWhateverTheFeeder) {
  SorquinKItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {265, 481, 389, 407, 408, 409, 4116};
  // The targets without 481: that item is looked up but not tested by itself, as it only follows
  // 389.
  const std::vector<DWORD> tested = {265, 389, 407, 408, 409, 4116};
  const std::vector<Item> trays = {{265, 11}, {481, 1}, {389, 273}, {407, 268}, {408, 1}, {409, 11}, {4116, 264}};
  const auto with = [&](std::vector<Item> items) {
    items.insert(items.end(), trays.begin(), trays.end());
    return items;
  };
  // With 810 at 3 the feeder is read and six settings are tested, but none changes. With 810
  // absent the tests still run. With 810 at 2, code 11 is stale in 265 and 409, which become 7 and
  // 1, and the lookups of a write follow directly after each of these two tests. The others stay,
  // including 264 in 4116, and 481 keeps 1 because 389 holds the valid 273.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_OptionHCFSelect", with({{810, 3}}), Joined({targets, {810}, tested}), trays},
      {"DEVAC_OptionHCFSelect", with({{810, kAbsent}}), Then(targets, tested), trays},
      {"DEVAC_OptionHCFSelect", with({{810, 2}}),
       Joined({targets, {810, 265}, WriteReads(targets), {389, 407, 408, 409}, WriteReads(targets), {4116}}),
       {{265, 7}, {481, 1}, {389, 273}, {407, 268}, {408, 1}, {409, 1}, {4116, 264}}},
  });
  Close();
}
}  // namespace
