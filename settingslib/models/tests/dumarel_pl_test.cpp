// CQvDdmDumarelPL_a installed through its registration for the first printer: member lists, setting
// converters and device options.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/dumarelpl_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

using DumarelPL = DumarelPLTest<>;

// The positions and totals pin the construction order: a member added, dropped or moved before one
// of the checked indexes shifts it and fails here, so a deliberate change to the lists has to
// adjust these numbers.
TEST_F(DumarelPL, MemberListsAfterConstruction) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(Model(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 154u);
  // The name must occur once in the whole list, and the check at index 151 below says where.
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_Staple"), 1);
  EXPECT_EQ(converters[146], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[149], "AC_SintenBoxPassword");
  EXPECT_EQ(converters[151], "AC_Staple");
  EXPECT_EQ(converters.back(), "AC_UseSaddleStapler");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 102u);
  // A set drops repeated names, so equal sizes prove that no rule was entered twice.
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules[61], "CSR_OUTPAPERtoSADDLESTICH");
  EXPECT_EQ(rules[62], "CSR_PAPERSIZEtoSTAPLEPOSITION");
  EXPECT_EQ(rules.back(), "CSR_FORMDIRECTORY_REGFORMNAME");
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 11u);
  EXPECT_EQ(devices[9], "DEVAC_BookletTray");
  EXPECT_EQ(devices[10], "DEVAC_Finisher");
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_JobOwnerName", "DEVCSR_FINISHERtoEXIT2TRAY", "DEVCSR_HDDtoFINISHER",
                                      "DEVCSR_HDDtoBOOKLETTRAY", "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY"}));
  // The ignore table shows its effect after a setting has been applied: 19 then reads as -1, while
  // 7, which is not in the table, keeps its value 1.
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);  // the ignore-ID table holds 19 alone
  EXPECT_EQ(Working(7), 1);
}

TEST_F(DumarelPL, DefaultsAndOutputByTheInstalledTrays) {
  // Each row gives the setting, the changed items, the answer and the items afterwards. The main
  // tray depends on who asks: with 798=1 and 807=2 the defaults choose 26, because they ask for
  // the centre tray first, but "OutBin:MainTray" chooses 24, because it asks for the finisher kind
  // first. "NotSpecified" goes to 12 for a staple and to 21 for booklet work with 794=1; without
  // that tray 320=11 goes to 12 as well. A missing target, such as 4097, refuses the whole
  // setting.
  RunSettings(
      {
          {"SetDefault:", {{798, 1}, {807, 2}, {4097, 4}, {388, 3}, {266, 12}}, 1,
           {{266, 26}, {4097, 0}, {388, 0}, {8, 9}, {262, 267}, {4102, 48}, {271, 264}}},
          {"SetDefault:", {{807, 2}, {266, 12}}, 1, {{266, 24}}},
          {"SetDefault:", {{807, 3}, {266, 21}}, 1, {{266, 1}}},
          {"SetDefault:x", {}, 0},
          {"SetDefault:", {{4097, kAbsent}}, 0},
          {"OutputSelection:OutputTray", {{807, 2}}, 0},
          {"OutputSelection:OutputTray", {{807, 3}}, 1, {{444, 14}, {266, 23}}},
          {"OutputSelection:NotSpecified", {{807, 2}, {266, 1}, {444, 1}}, 1, {{444, 0}, {266, 24}}},
          {"OutputSelection:NotSpecified", {{807, 2}, {320, 2}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {320, 11}}, 1, {{266, 21}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4097, 4}}, 1, {{266, 21}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {496, 1}, {321, 2}}, 1, {{266, 21}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {496, 1}, {321, 1}}, 1, {{266, 1}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {320, 11}}, 1, {{266, 12}}},  // no booklet tray
          {"OutputSelection:NotSpecified", {{798, 1}}, 1, {{266, 26}}},
          {"OutputSelection:NotSpecified", {{266, 12}}, 1, {{444, 0}, {266, 1}}},
          {"OutputSelection:HighCapacityStacker", {}, 0},
          {"OutputSelection:HighCapacityStacker", {{807, 2}}, 1, {{444, 1}, {266, 12}}},
          {"OutputSelection:CenterTray", {{798, 1}}, 1, {{444, 13}, {266, 25}}},
          {"OutputSelection:CenterTray", {{798, 1}, {807, 3}}, 0},
          {"OutputSelection:FaceUpTray", {}, 0},
          {"OutputSelection:FaceUpTray", {{780, 1}, {807, 2}}, 1, {{444, 2}, {266, 15}}},
          {"OutBin:SideJun", {}, 0},
          {"OutBin:SideJun", {{780, 1}, {807, 3}}, 1, {{266, 15}, {444, 2}}},
          {"OutBin:MainTray", {{807, 2}, {798, 1}}, 1, {{266, 24}}},
          {"OutBin:MainTray", {{807, 3}, {798, 1}}, 1, {{266, 26}}},
          {"OutBin:MainTray", {{807, 3}, {266, 12}}, 1, {{266, 1}}},
          {"OutBin:MainTray", {{798, 1}}, 1, {{266, 26}}},
          {"OutBin:Finisher", {}, 0},
          {"OutBin:Finisher", {{807, 2}, {444, 5}}, 1, {{266, 12}, {444, 5}}},
          {"OutBin:OutputTray", {{807, 2}}, 0},
          {"OutBin:OutputTray", {{807, 3}}, 1, {{266, 23}}},
          {"OutBin:BookletTray", {{807, 3}}, 0},
          {"OutBin:BookletTray", {{807, 3}, {794, 1}}, 1, {{266, 21}}},
          {"OutBin:CenterUpperTray", {}, 0},
          {"OutBin:CenterUpperTray", {{798, 1}, {807, 2}}, 1, {{266, 25}}},
      },
      kWorkingOnly);
}

// The output selection asks the staple, folding and saddle-stapler settings and the booklet tray only for
// "NotSpecified" with a finisher, each condition in turn; the other words do not read them.
TEST_F(DumarelPL, OutputSelectionAsksTheFinishingOnlyForTheUnspecifiedBin) {
  ASSERT_NE(Open(), nullptr);
  // The values lead through the whole chain: 794=1 lets the booklet conditions be asked, 320=0 and
  // 4097=0 do not meet theirs, and 496=1 leads on to 321, where 1 is not the 2 that would choose
  // the booklet tray. An earlier match would leave the later items unread.
  RunUnspecifiedBinReads(*h->object,
                         {{444, 0}, {266, 0}, {807, 3}, {794, 1}, {320, 0}, {4097, 0}, {496, 1}, {321, 1}, {798, 1},
                          {780, 1}},
                         {794, 320, 4097, 496, 321}, 6);
  Close();
}

TEST_F(DumarelPL, StapleFoldingAndSaddleStapler) {
  // A plain position word takes its second item from orientation and page count: "UpperLeft" gives
  // 326=0x0103 with 7=2 and 295=2, but 0x0203 with 7=2 alone. A word ending in LAND also sets 7 to
  // 2 and looks at the page count alone, so 295=4 gives 0x0202 and 295=8 gives 0x0303.
  // "saddlestich" shows that case does not matter. A missing target such as 342 refuses the word
  // even with the booklet tray installed. The password may have up to 20 digits: 21 digits or a
  // letter are refused.
  RunSettings(
      {
          {"Staple:UpperLeft", {{7, 2}, {295, 2}}, 1, {{320, 2}, {326, 0x0103}, {342, 0}, {7, 2}}},
          {"Staple:UpperLeft", {{7, 2}}, 1, {{326, 0x0203}}},
          {"Staple:LeftDoubleLAND", {{295, 4}}, 1, {{320, 1}, {326, 0x0202}, {7, 2}}},
          {"Staple:LeftDoubleLAND", {{295, 8}}, 1, {{326, 0x0303}, {7, 2}}},
          {"Staple:BottomLeftPORT", {}, 0},
          {"Staple:MixSize2", {}, 1, {{320, 10}, {326, 0x0707}, {342, 1}}},
          {"Staple:None", {{320, 3}, {326, 0x0101}, {342, 1}}, 1, {{320, 0}, {326, 0}, {342, 0}}},
          {"Staple:SaddleStich", {}, 0},
          {"Staple:saddlestich", {{794, 1}, {342, 1}, {7, 2}}, 1, {{320, 11}, {326, 0x0808}, {342, 0}, {7, 2}}},
          {"Staple:SaddleStich", {{794, 1}, {342, kAbsent}}, 0},
          {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
          {"TT-Bitmap:No", {{500, 1}}, 1, {{500, 0}}},
          {"TT-Bitmap:Maybe", {}, 0},
          {"Folding:FoldingFolio", {}, 0},
          {"Folding:FoldingFolio", {{794, 1}}, 1, {{4097, 4}}},
          {"Folding:FoldingNone", {{4097, 4}}, 1, {{4097, 0}}},
          {"Folding:FoldingNone", {{4097, kAbsent}}, 0},
          {"UseSaddleStapler:Yes", {{794, 2}}, 0},
          {"UseSaddleStapler:Yes", {{794, 1}}, 1, {{496, 1}}},
          {"UseSaddleStapler:No", {{496, 1}}, 1, {{496, 0}}},
          {"SintenBoxPassword:123456789012345678901", {}, 0},
          {"SintenBoxPassword:12a4", {}, 0},
          {"SintenBoxPassword:12345678901234567890", {}, 1},
      },
      kWorkingOnly);
}

TEST_F(DumarelPL, SecureBoxPasswordIsStoredAndTheTextEmptied) {
  // The old text is stored before Open, so that the empty 552 at the end shows a change made by
  // the calls and not the starting state.
  SetText(552, "old");
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "SintenBoxPassword:"), 1);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_EQ(Text(36869), "");
  EXPECT_EQ(Text(552), "");
}

// Without a set only the words that need no other setting are valid.
TEST_F(DumarelPL, ValidityWithoutASet) {
  ASSERT_NE(Open(), nullptr);
  // The columns are the converter, its number, the word and the expected validity. Words that
  // depend on an installed tray or finisher answer 0, because without a set that option cannot be
  // found; "MainTray" and "NotSpecified" stay valid since they have a choice for every printer.
  RunConverterChecks(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", 1},         {"AC_OutputSelection", 1168, "NotSpecified", 1},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", 0},
      {"AC_OutputSelection", 1168, "FaceUpTray", 0},
      {"AC_OutBin", 1001, "MainTray", 1},         {"AC_OutBin", 1001, "Finisher", 0},
      {"AC_OutBin", 1001, "SideJun", 0},          {"AC_Staple", 1006, "UpperLeftLAND", 1},
      {"AC_Staple", 1006, "SaddleStich", 0},      {"AC_Folding", 1172, "FoldingNone", 1},
      {"AC_Folding", 1172, "FoldingFolio", 0},    {"AC_UseSaddleStapler", 1165, "No", 1},
      {"AC_UseSaddleStapler", 1165, "Yes", 0},    {"AC_TrueTypeBitmap", 1115, "No", 1},
      {"AC_SintenBoxPassword", 1159, "0123", 1},  {"AC_SintenBoxPassword", 1159, "x", 0},
  });
}

TEST_F(DumarelPL, DeviceOptions) {
  // Without the booklet tray bin 21 becomes 1 and the sheet limit 1062 goes from 30 to 15, but an
  // ordinary staple 320=2 stays. Unlike the family base, a missing finisher here corrects just the
  // bin and the selection and keeps 320 and 341. Kind 2 replaces bin 23 with 24 and drops 320=3 in
  // portrait, though not in landscape. If one target is absent, nothing is written. 807=3 without
  // 771 is accepted here, where the base refuses it.
  RunOptionCases({
      {"saddle stitching without the booklet tray", {{320, 11}, {326, 0x0808}, {266, 21}, {1062, 30}}, 1,
       {{266, 1}, {320, 0}, {326, 0}, {496, 0}, {1062, 15}}},
      {"the saddle stapler without the booklet tray", {{496, 1}, {266, 21}, {320, 2}}, 1,
       {{266, 1}, {496, 0}, {320, 2}}},
      {"folding without the booklet tray", {{4097, 4}, {266, 21}}, 1, {{266, 1}, {4097, 0}}},
      {"the booklet tray installed", {{794, 1}, {807, 3}, {771, 1}, {320, 11}, {266, 21}, {1062, 30}}, 1,
       {{320, 11}, {266, 21}, {1062, 30}}},
      {"no booklet-tray target", {{794, 0}, {1062, kAbsent}, {320, 11}}, 1, {{320, 11}}},
      {"no finisher", {{266, 23}, {444, 14}, {320, 2}, {341, 1}}, 1, {{266, 1}, {444, 0}, {320, 2}, {341, 1}}},
      {"no finisher, the main tray of the second kind", {{266, 24}, {444, 1}}, 1, {{266, 1}, {444, 0}}},
      {"second kind: no output tray", {{807, 2}, {266, 23}, {444, 14}}, 1, {{266, 24}, {444, 0}}},
      {"second kind: upper double in portrait", {{807, 2}, {320, 3}, {326, 0x0101}, {444, 1}, {341, 1}, {344, 771}},
       1, {{320, 0}, {326, 0}, {444, 0}, {341, 0}, {344, 0}}},
      {"second kind: upper double in landscape", {{807, 2}, {320, 3}, {326, 0x0303}, {7, 2}, {444, 1}}, 1,
       {{320, 3}, {326, 0x0303}, {444, 1}}},
      {"second kind: left double in landscape", {{807, 2}, {320, 1}, {7, 2}, {444, 1}}, 1, {{320, 0}, {444, 0}}},
      {"second kind, a target missing", {{807, 2}, {344, kAbsent}, {266, 23}, {341, 1}}, 1, {{266, 23}, {341, 1}}},
      {"third kind", {{807, 3}, {266, 23}, {444, 14}, {341, 1}, {320, 3}}, 1,
       {{266, 23}, {444, 14}, {341, 1}, {320, 3}}},
      {"the finisher without the hard disk", {{807, 3}}, 1},
      {"the centre tray with the second kind", {{807, 2}, {798, 1}}, 0, {}, "FINISHERtoEXIT2TRAY"},
      {"the centre tray with the third kind", {{807, 3}, {798, 1}}, 0, {}, "FINISHERtoEXIT2TRAY"},
      {"the centre tray alone", {{798, 1}}, 1},
      {"the booklet tray without the hard disk", {{794, 1}, {807, 3}}, 0, {}, "HDDtoBOOKLETTRAY"},
      {"the booklet tray with the second kind", {{794, 1}, {807, 2}, {771, 1}}, 0, {},
       "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"the booklet tray without a finisher", {{794, 1}, {771, 1}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"the booklet tray with another finisher value", {{794, 1}, {807, 5}, {771, 1}}, 1},
  });
}

// The booklet-tray and finisher device options write through the targets they collected: each target is
// looked up once however many of their writes apply (reads of the maximum booklet sheets and of the punch
// position, which the last write of each sets).
TEST_F(DumarelPL, DeviceOptionsWriteThroughTheTargetsTheyCollected) {
  ASSERT_NE(Open(), nullptr);
  // Each case sets off several writes at once and counts the reads of one target. The counts are
  // exact, so a further lookup before a write would raise them and fail the test.
  const struct {
    const char* converter;
    std::vector<Item> items;
    DWORD counted;
    long reads;
  } cases[] = {
      {"DEVAC_BookletTray",
       {{794, 0}, {266, 21}, {320, 11}, {326, 0}, {496, 1}, {4097, 4}, {1062, 20}},
       1062,
       7},
      {"DEVAC_Finisher", {{807, 2}, {266, 23}, {444, 14}, {320, 3}, {326, 0}, {341, 1}, {344, 257}, {7, 1}}, 344, 9},
  };
  for (const auto& c : cases) {
    // The name is looked up among the device converters, which are a list apart from the setting
    // converters. A null result ends the test before the call below could use it.
    CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    ExpectCallReads(c.converter, [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); },
                    {{std::to_string(c.counted), {c.counted}}}, {c.items, 1, {c.reads}});
  }
  Close();
}

// The output selection's words other than "NotSpecified" and the output bin try their rows in turn, each
// asking its conditions once its word is matched. The defaults ask the centre tray (and then
// the finisher) for the empty value only; the staple reads the orientation and then the pages per sheet for a
// plain position word, the pages alone for a suffixed one, neither for "None" and the mixed sizes, and looks its
// targets up once, before it asks the booklet tray for "SaddleStich": every accepted word is written through
// them (each target checked, then set).
TEST_F(DumarelPL, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  // The IDs stand in the order in which the defaults look them up. All 22 have to be present,
  // since a single missing one makes "SetDefault:" fail.
  const std::vector<DWORD> defaults = {8,   262, 265, 481, 320, 326, 267,  325, 321, 332, 336,
                                       339, 334, 331, 444, 266, 4102, 388, 341, 344, 271, 4097};
  const std::vector<DWORD> staple = {320, 326, 342, 7};
  // Takes the first list by value, so the shared target lists stay unchanged when the conditions
  // and write passes are appended.
  auto then = [](std::vector<DWORD> a, const std::vector<std::vector<DWORD>>& parts) {
    for (const auto& p : parts) a.insert(a.end(), p.begin(), p.end());
    return a;
  };
  // Gives every target of the defaults a value, so that the rows differ just in the centre tray
  // and the finisher kind.
  auto defaultSet = [&](LONG centre, LONG kind) {
    std::vector<Item> items;
    for (DWORD id : defaults) items.push_back({id, 0});
    items.push_back({798, centre});
    items.push_back({807, kind});
    return items;
  };
  const std::vector<Item> sheet = {{320, 0}, {326, 0}, {342, 0}, {7, 1}, {295, 1}, {794, 1}};
  // The output bin and the output selection have the same two targets but look them up in opposite
  // order, hence the separate lists here and in output.
  const std::vector<DWORD> bin = {266, 444};
  auto binSet = [](LONG kind, LONG centre) {
    return std::vector<Item>{{266, 0}, {444, 0}, {807, kind}, {798, centre}, {780, 1}, {794, 1}};
  };
  const std::vector<DWORD> output = {444, 266};
  auto outputSet = [](LONG kind, LONG centre) {
    return std::vector<Item>{{444, 0}, {266, 0}, {807, kind}, {798, centre}, {780, 1}, {794, 1}, {320, 0}};
  };
  // An unknown word reads the targets and stops. An accepted one reads them, then its conditions,
  // then the whole target list twice more. "MainTray" shows the rows tried in turn: kind 2 matches
  // at the first read of 807; kind 3 reads 807 again and then 798; with both 0 the next row asks
  // 807 and 798 once more before the last choice. "CenterTray" with kind 3 is refused at 807, so
  // 798 is not read. In the last row 342 is missing, so the lookup ends after 320 and 326 and the
  // booklet tray is never asked.
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "ZzNoSuchWord", outputSet(0, 1), 0, output},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", outputSet(2, 1), 1, then(output, {{807}, output, output})},
      {"AC_OutputSelection", 1168, "OutputTray", outputSet(3, 1), 1, then(output, {{807}, output, output})},
      {"AC_OutputSelection", 1168, "CenterTray", outputSet(0, 1), 1, then(output, {{807, 798}, output, output})},
      {"AC_OutputSelection", 1168, "CenterTray", outputSet(3, 1), 0, then(output, {{807}})},
      {"AC_OutputSelection", 1168, "FaceUpTray", outputSet(2, 1), 1, then(output, {{780}, output, output})},
      {"AC_OutBin", 1001, "ZzNoSuchWord", binSet(3, 1), 0, bin},
      {"AC_OutBin", 1001, "SideJun", binSet(3, 1), 1, then(bin, {{780}, bin, bin})},
      {"AC_OutBin", 1001, "Finisher", binSet(3, 1), 1, then(bin, {{807}, bin, bin})},
      {"AC_OutBin", 1001, "MainTray", binSet(2, 1), 1, then(bin, {{807}, bin, bin})},
      {"AC_OutBin", 1001, "MainTray", binSet(3, 1), 1, then(bin, {{807, 807, 798}, bin, bin})},
      {"AC_OutBin", 1001, "MainTray", binSet(0, 0), 1, then(bin, {{807, 807, 798, 807, 798}, bin, bin})},
      {"AC_OutBin", 1001, "BookletTray", binSet(3, 0), 1, then(bin, {{807, 794}, bin, bin})},
      {"AC_OutBin", 1001, "CenterUpperTray", binSet(2, 1), 1, then(bin, {{798}, bin, bin})},
      {"AC_OutBin", 1001, "OutputTray", binSet(2, 1), 0, then(bin, {{807}})},
      {"AC_SPL_SetDefault", 1134, "x", defaultSet(1, 2), 0, defaults},
      {"AC_SPL_SetDefault", 1134, "", defaultSet(1, 2), 1, then(defaults, {{798}, defaults, defaults})},
      {"AC_SPL_SetDefault", 1134, "", defaultSet(0, 2), 1, then(defaults, {{798, 807}, defaults, defaults})},
      {"AC_Staple", 1006, "None", sheet, 1, then(staple, {staple, staple})},
      {"AC_Staple", 1006, "MixSize", sheet, 1, then(staple, {staple, staple})},
      {"AC_Staple", 1006, "MixSize2", sheet, 1, then(staple, {staple, staple})},
      {"AC_Staple", 1006, "UpperLeft", sheet, 1, then(staple, {{7, 295}, staple, staple})},
      {"AC_Staple", 1006, "UpperLeftLAND", sheet, 1, then(staple, {{295}, staple, staple})},
      {"AC_Staple", 1006, "SaddleStich", sheet, 1, then(staple, {{794}, staple, staple})},
      {"AC_Staple", 1006, "SaddleStich", {{320, 0}, {326, 0}, {7, 1}, {794, 1}}, 0, {320, 326}},
  });
  Close();
}

}  // namespace
