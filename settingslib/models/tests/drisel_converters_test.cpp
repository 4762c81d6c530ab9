// CQvDdmDrisel_40: its member list, setting converters and paper margins.
#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "settingslib/catalogue/drisel_drivers.h"
#include "settingslib/models/drisel/drisel.h"
#include "settingslib/models/drisel/drisel_50.h"
#include "settingslib/models/tests/drisel_items.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Drives the converters of CQvDdmDrisel_40 with tables: a row gives a "Keyword:word" setting, the
// device items it starts from, the expected answer (1 taken, 0 refused) and the items afterwards.
// Earlier tests check which class a driver gets, the order of its converter list and the values
// words write; later ones check the order in which items are read. Tests that look into the object
// call Open first and reach the object through the shared handle h. Item numbers mean the same in
// all tables, so a change to one converter can touch both its value rows and its read lists.
class DriselConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::DriselDriverName(), "2.5.0.0", DriselItems); }
};

// Item 773 at 1 is the option that words such as "OutBin:Finisher" and most staple and punch words
// require. Rows add to it through With, and a row without it shows the refusal.
const std::vector<Item> kFinisher = {{773, 1}};
// The items with the values of `b` in place of theirs.
std::vector<Item> Changed(std::vector<Item> a, const std::vector<Item>& b) {
  // Only ids already in `a` change; an id found in `b` alone is dropped without notice, so a
  // mistyped id leaves the list as it was. Changed(staple, {{773, 0}}) keeps its six items in
  // order and turns only 773 off.
  for (const Item& n : b)
    for (Item& i : a)
      if (i.id == n.id) i.value = n.value;
  // `a` came in by value, so the const base lists of the tests stay intact and one test can derive
  // several variants from the same list.
  return a;
}

// A driver name at an installed version chooses one class of the family with its registration's numbers;
// below the least version no class of the family serves it.
class DriselRegistrations : public ModelTest {};
TEST_F(DriselRegistrations, NameAndVersionChooseTheClass) {
  RunRegistrationCases(
      {
          {catalogue::DriselDriverName(), "2.5.0.0", typeid(CQvDdmDrisel_40), 120, 1054, kKindPrinter},
          {catalogue::DriselDriverName(), "2.4.255.255"},
          {catalogue::DriselDriverName(), "3.1.0.0", typeid(CQvDdmDrisel_40), 120, 1054, kKindPrinter},
          {catalogue::Drisel50DriverName(), "2.5.0.0", typeid(CQvDdmDrisel_50), 120, 1055, kKindPrinter},
          {catalogue::Drisel50DriverName(), "2.4.0.0"},
      },
      DriselItems);
}

// The common converters that no member names keep the base's order and come first; the members follow in
// construction order.
TEST_F(DriselConverters, MemberListAfterConstruction) {
  DriselItems();
  // An ASSERT rather than an EXPECT: it leaves the test when the open fails, before h->object is
  // dereferenced below.
  ASSERT_NE(Open(), nullptr);
  EXPECT_NE(ObjectAs<CQvDdmDrisel_40>(), nullptr);
  const auto converters = Names(h->object->converters);
  // A set drops repeats, so equal sizes mean that no converter name occurs twice. A member that
  // was added without displacing the base converter of the same name would fail here.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // This must stop the test when it fails, because end() - 41 on a shorter list would step before
  // its beginning. The strict comparison also demands at least one base converter ahead of the
  // members.
  ASSERT_GT(converters.size(), 41u);
  // The tail of 41 names, index 0 to 40. The positions checked below are therefore construction
  // order: inserting, removing or moving a member shifts the ones after it, and both the 41 here
  // and the indexes must follow.
  const std::vector<std::string> own(converters.end() - 41, converters.end());
  EXPECT_EQ(own.front(), "AC_SPL_SetDefault");
  EXPECT_EQ(own[10], "AC_ConfidentialDocumentName");
  EXPECT_EQ(own[18], "AC_Punch");
  EXPECT_EQ(own[19], "AC_NumColors");
  EXPECT_EQ(own[39], "AC_AdjustColorBalance");
  EXPECT_EQ(own.back(), "AC_TrustMarking");
  // A plain base object supplies the reference list, so the expected order of the common
  // converters is taken from the base class itself and needs no edit when that list is reordered.
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  std::vector<std::string> kept;
  // Keeps the base's names in their order and leaves out those that the tail also holds.
  for (const std::string& n : Names(base.converters))
    if (std::find(own.begin(), own.end(), n) == own.end()) kept.push_back(n);
  // Compares everything ahead of the tail, so a missing, extra or reordered base converter fails.
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.end() - 41), kept);
  // 22 base entries are displaced by members of the same name. The front list alone would not
  // notice if a member were renamed together with its base entry; this count does.
  EXPECT_EQ(kept.size() + 22, Names(base.converters).size());
}

TEST_F(DriselConverters, PapersByTheirGroup) {
  // Item 804 decides which sizes are on offer, and words are tried on both sides of it: "Hagaki"
  // passes at 1 and fails at 2 and 0, "16KAI" passes at 2 and fails at 1, "8X10" passes at 3 and
  // fails at 2. At 5 even "A4" and "SameAsPaperSize" are refused. An absent 804 or 327 also
  // refuses "A4", so a missing item is not treated as zero. The first row shows that case does not
  // matter in the word.
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A5", {{327, 5}}, 1, {{8, 11}, {327, 5}}},
      {"PaperSize:A4Cover", {{804, 2}}, 1, {{8, 281}}},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:Hagaki", {{804, 0}}, 0},
      {"PaperSize:OhhukuHagakiYoko", {{804, 1}}, 1, {{8, 82}}},
      {"PaperSize:16KAI", {{804, 2}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:16KAI", {{804, 1}}, 0},
      {"PaperSize:8X10", {{804, 3}}, 1, {{8, 259}}},
      {"PaperSize:8X10", {{804, 2}}, 0},
      {"PaperSize:COM10", {{804, 2}}, 1, {{8, 20}}},
      {"PaperSize:COM10", {{804, 1}}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 4}}, 0},
      {"PaperSize:A4", {{804, 5}}, 0},
      {"PaperSize:A4", {{804, kAbsent}}, 0},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {{804, 2}}, 0},
      {"OutPaper:11X15", {}, 1, {{262, 276}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}, {804, 4}}, 1, {{262, 267}}},
      {"OutPaper:SameAsPaperSize", {{804, 5}}, 0},
      {"OutPaper:8KAIW", {{804, 2}}, 1, {{262, 282}, {327, 8}}},
  }, kWorkingOnly);
}

TEST_F(DriselConverters, TraysBinsAndOffset) {
  // Item 805 switches between plain and large trays: at 1 "Tray3" gives 2 while "Tray4Large" is
  // refused, at 2 "Tray3Large" gives 261 while "Tray4" is refused. "Tray6" needs 769 at 1. Words
  // are not shared between keywords: "Auto" is taken for OHPInsertSheetBin but refused for
  // CoverBin, and 4 is written for "MSI" in one and for "Tray5" in the other. "OffsetCatch:Job"
  // passes with 770 at 1 even without the finisher.
  RunSettings({
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray3", {{805, 1}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 2}}, 0},
      {"PaperSource:Tray3Large", {{805, 2}}, 1, {{265, 261}}},
      {"PaperSource:Tray4Large", {{805, 1}}, 0},
      {"PaperSource:Tray6", {{769, 1}}, 1, {{265, 11}}},
      {"PaperSource:Tray6", {}, 0},
      {"OHPInsertSheetBin:Tray4", {{805, 1}}, 1, {{389, 257}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"CoverBin:Tray5", {}, 1, {{333, 4}}},
      {"CoverBin:MSI", {}, 0},
      {"CoverBin:Auto", {}, 0},
      {"CoverBin:Tray6", {{769, 1}}, 1, {{333, 11}}},
      {"OutBin:Finisher", kFinisher, 1, {{266, 12}}},
      {"OutBin:OutputTray", kFinisher, 1, {{266, 23}}},
      {"OutBin:Finisher", {}, 0},
      {"OutBin:MainTray", {{266, 12}}, 1, {{266, 1}}},
      {"OffsetCatch:Job", {{770, 1}}, 1, {{331, 1}}},
      {"OffsetCatch:Set", With(kFinisher, {{771, 1}}), 1, {{331, 2}}},
      {"OffsetCatch:Job", {}, 0},
      {"OffsetCatch:None", {{331, 2}}, 1, {{331, 0}}},
  });
}

// Staple and punch codes follow the sheet's orientation after the page count; the suffixed words set it.
TEST_F(DriselConverters, StapleAndPunchPositions) {
  // Item 7 is the orientation and 295 the pages per sheet. "UpperLeft" with 7 at 1 gives 259 on
  // one page; at two pages the sheet counts as turned and gives 515. With 7 at 2 the pair swaps,
  // while 4 pages or an absent 295 do not turn it. Plain words leave 7 alone; LAND writes 2 and
  // PORT writes 1, whatever it held. So "UpperLeftPORT" at 2 pages yields the 515 of
  // "UpperLeftLAND" at 1. Mixed sizes set the flag 342 or 343, the position words clear it, and
  // "None" works without a finisher.
  RunSettings({
      {"Staple:UpperLeft", With(kFinisher, {{7, 1}, {295, 1}}), 1, {{320, 2}, {326, 259}, {342, 0}, {7, 1}}},
      {"Staple:UpperLeft", With(kFinisher, {{7, 1}, {295, 2}}), 1, {{326, 515}, {7, 1}}},
      {"Staple:UpperLeft", With(kFinisher, {{7, 2}, {295, 2}}), 1, {{326, 259}, {7, 2}}},
      {"Staple:UpperLeft", With(kFinisher, {{7, 2}, {295, 4}}), 1, {{326, 515}}},
      {"Staple:UpperLeft", With(kFinisher, {{7, 2}, {295, kAbsent}}), 1, {{326, 515}}},
      {"Staple:BottomDouble", With(kFinisher, {{7, 1}, {295, 32}}), 1, {{320, 7}, {326, 1028}}},
      {"Staple:UpperLeftLAND", With(kFinisher, {{7, 1}, {295, 1}}), 1, {{320, 2}, {326, 515}, {7, 2}}},
      {"Staple:UpperLeftPORT", With(kFinisher, {{7, 2}, {295, 1}}), 1, {{320, 2}, {326, 259}, {7, 1}}},
      // At 2, 8 and 32 pages a sheet the suffixed words take the other edges of the orientation they set.
      {"Staple:LeftDoubleLAND", With(kFinisher, {{7, 1}, {295, 8}}), 1, {{320, 1}, {326, 771}, {7, 2}}},
      {"Staple:UpperLeftLAND", With(kFinisher, {{7, 1}, {295, 2}, {342, 1}}), 1,
       {{320, 2}, {326, 259}, {342, 0}, {7, 2}}},
      {"Staple:UpperDoubleLAND", With(kFinisher, {{7, 2}, {295, 32}}), 1, {{320, 3}, {326, 257}, {7, 2}}},
      {"Staple:UpperRightLAND", With(kFinisher, {{7, 2}, {295, 2}}), 1, {{320, 4}, {326, 260}, {7, 2}}},
      {"Staple:RightDoubleLAND", With(kFinisher, {{7, 1}, {295, 8}}), 1, {{320, 5}, {326, 1028}, {7, 2}}},
      {"Staple:LeftDoublePORT", With(kFinisher, {{7, 2}, {295, 2}}), 1, {{320, 1}, {326, 514}, {7, 1}}},
      {"Staple:UpperLeftPORT", With(kFinisher, {{7, 1}, {295, 2}}), 1, {{320, 2}, {326, 515}, {7, 1}}},
      {"Staple:UpperDoublePORT", With(kFinisher, {{7, 1}, {295, 32}}), 1, {{320, 3}, {326, 771}, {7, 1}}},
      {"Staple:UpperRightPORT", With(kFinisher, {{7, 2}, {295, 8}}), 1, {{320, 4}, {326, 259}, {7, 1}}},
      {"Staple:RightDoublePORT", With(kFinisher, {{7, 1}, {295, 2}}), 1, {{320, 5}, {326, 257}, {7, 1}}},
      {"Staple:MixSize2", With(kFinisher, {{342, 0}}), 1, {{320, 10}, {326, 1799}, {342, 1}}},
      {"Staple:None", {{320, 2}, {326, 259}, {342, 1}}, 1, {{320, 0}, {326, 0}, {342, 0}}},
      {"Staple:UpperLeft", {}, 0},
      {"Staple:BottomLeftLAND", kFinisher, 0},
      {"Staple:UpperLeft", With(kFinisher, {{342, kAbsent}}), 0},
      {"Punch:LeftLAND", With(kFinisher, {{7, 1}, {295, 1}}), 1, {{341, 1}, {344, 514}, {343, 0}, {7, 2}}},
      {"Punch:Left", With(kFinisher, {{7, 2}, {295, 1}}), 1, {{341, 1}, {344, 514}, {7, 2}}},
      {"Punch:Upper", With(kFinisher, {{7, 1}, {295, 1}}), 1, {{341, 2}, {344, 257}}},
      {"Punch:RightPORT", With(kFinisher, {{7, 2}, {295, 1}}), 1, {{341, 3}, {344, 1028}, {7, 1}}},
      {"Punch:LeftLAND", With(kFinisher, {{7, 1}, {295, 2}, {343, 1}}), 1, {{341, 1}, {344, 771}, {343, 0}, {7, 2}}},
      {"Punch:UpperLAND", With(kFinisher, {{7, 2}, {295, 8}}), 1, {{341, 2}, {344, 257}, {7, 2}}},
      {"Punch:RightLAND", With(kFinisher, {{7, 1}, {295, 32}}), 1, {{341, 3}, {344, 1028}, {7, 2}}},
      {"Punch:LeftPORT", With(kFinisher, {{7, 2}, {295, 2}}), 1, {{341, 1}, {344, 514}, {7, 1}}},
      {"Punch:UpperPORT", With(kFinisher, {{7, 1}, {295, 8}}), 1, {{341, 2}, {344, 771}, {7, 1}}},
      {"Punch:RightPORT", With(kFinisher, {{7, 2}, {295, 32}}), 1, {{341, 3}, {344, 257}, {7, 1}}},
      {"Punch:MixSize", kFinisher, 1, {{341, 5}, {344, 1542}, {343, 1}}},
      {"Punch:Upper", {}, 0},
      {"Punch:None", {{341, 2}}, 1, {{341, 0}, {344, 0}}},
      {"Punch:BottomLAND", kFinisher, 0},
  }, kWorkingOnly);
}

TEST_F(DriselConverters, OutputSelection) {
  // "NotSpecified" picks the bin from other settings. With the finisher, a staple position in 320
  // gives 12; otherwise a nonzero offset 331 gives 12 unless 770 is 1, and an absent 770 counts as
  // not 1. In the remaining cases, and without the finisher, the bin is 1. The first row starts at
  // 12 to prove that the bin is really moved back. The named outputs write both 444 and 266, as
  // "OutputTray" does with 14 and 23.
  RunSettings({
      {"OutputSelection:NotSpecified", {{444, 1}, {266, 12}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:NotSpecified", With(kFinisher, {{320, 2}}), 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", With(kFinisher, {{770, 0}, {331, 1}}), 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", With(kFinisher, {{770, 1}, {331, 1}}), 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", With(kFinisher, {{320, 0}, {331, 0}}), 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", With(kFinisher, {{770, kAbsent}, {331, 2}}), 1, {{266, 12}}},
      {"OutputSelection:HighCapacityStacker", kFinisher, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:OutputTray", kFinisher, 1, {{444, 14}, {266, 23}}},
      {"OutputSelection:HighCapacityStacker", {}, 0},
      {"OutputSelection:FaceUpTray", kFinisher, 0},
  }, kWorkingOnly);
}

TEST_F(DriselConverters, TypesModesAndTexts) {
  // Similar keywords keep separate word lists: "Unsetup" is taken for PaperType but refused for
  // PaperTypeForAPS. "Res:Auto" writes both resolutions and clears 443, so stale values cannot
  // survive it. The document name is bounded by length: 12 characters pass, 13 are refused, and an
  // empty one is accepted.
  RunSettings({
      {"PaperType:NormalReverce", {}, 1, {{388, 22}}},
      {"PaperType:Unsetup", {{388, 1}}, 1, {{388, 0}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:HighQuality", {}, 0},
      {"PaperTypeForAPS:Recycle", {}, 1, {{4102, 11}}},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"PrintType:Delayed", {{771, 1}}, 1, {{334, 4}}},
      {"PrintType:Yes", {}, 0},
      {"PrintMode:HighMinute", {}, 1, {{271, 257}}},
      {"PrintMode:HighQuality", {}, 0},
      {"TrustMarking:Yes", {}, 1, {{504, 1}}},
      {"TrustMarking:Maybe", {}, 0},
      {"Res:Auto", {{20, 200}, {443, 3}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"ColorMode:Auto", {}, 0},
      {"CoverType:Top", {}, 1, {{332, 1}}},
      {"ConfidentialDocumentName:123456789012", {}, 1},
      {"ConfidentialDocumentName:1234567890123", {}, 0},
      {"ConfidentialDocumentName:", {}, 1},
  });
}

TEST_F(DriselConverters, DefaultsAndWithdrawnSettings) {
  // Each of these values differs from its counterpart in `defaults`, so a target the reset forgets
  // to write shows up. Item 388 is left out because its result depends on its starting value; the
  // rows add it.
  const std::vector<Item> changed = {{8, 8},   {262, 9}, {265, 1}, {320, 2}, {326, 259}, {481, 1}, {267, 1},
                                     {325, 1}, {321, 1}, {332, 1}, {336, 1}, {339, 1},   {293, 1}, {334, 1},
                                     {331, 2}, {444, 1}, {266, 12}, {4102, 0}, {341, 1}, {344, 771}};
  const std::vector<Item> defaults = {{8, 9},   {262, 267}, {265, 7}, {320, 0}, {326, 0}, {481, 0}, {267, 0},
                                      {325, 0}, {321, 0},   {332, 0}, {336, 0}, {339, 0}, {293, 2}, {334, 0},
                                      {331, 0}, {444, 0},   {266, 1}, {4102, 48}, {341, 0}, {344, 0}};
  // The paper type falls back to 0 from 12 but stays at 13, so the reset does not clear it in
  // every case. With 344 absent the reset is refused and 8 keeps its 8: one missing target stops
  // the whole write and leaves no half-reset state. Only the empty word triggers it, hence the
  // refused "Yes".
  RunSettings({
      {"SetDefault:", With(changed, {{388, 12}}), 1, With(defaults, {{388, 0}})},
      {"SetDefault:", With(changed, {{388, 13}}), 1, With(defaults, {{388, 13}})},
      {"SetDefault:", {{344, kAbsent}, {8, 8}}, 0, {{8, 8}}},
      {"SetDefault:Yes", {}, 0},
  }, kWorkingOnly);
  // Keywords the base class would take with these values and this family withdraws.
  RunSettings({
      {"Trapping:Yes", {{493, 0}}, 0},
      {"VagueAuto:Yes", {{457, 0}}, 0},
      {"NumColors:1", {}, 0},
      {"SintenBoxNumber:1", {}, 0},
  });
}

TEST_F(DriselConverters, MarginsAgainstThePaper) {
  DriselItems();
  ASSERT_NE(Open(), nullptr);
  // The last number is the expected answer for the paper name and four margins. "A6" allows 500
  // and refuses 501. "Hagaki" takes 500 with 499 but not 500 with 500, so the margins are also
  // limited together and not only one by one. A negative margin is refused. Names match without
  // regard to case, yet a trailing space fails. Some sizes are refused even at zero margins, among
  // them "OhhukuHagakiYoko", which the PaperSize keyword does accept.
  RunMarginCases({
      {"a4", 0, 0, 0, 0, 1},          {"A4 ", 0, 0, 0, 0, 0},         {"A6", 500, 0, 500, 0, 1},
      {"A6", 501, 0, 0, 0, 0},        {"Hagaki", 500, 0, 500, 0, 0},  {"Hagaki", 500, 0, 499, 0, 1},
      {"A4", 0, 0, -1, 0, 0},         {"JENVCHOU3", 0, 0, 0, 0, 1},   {"JENVCHOU3YOU", 0, 0, 0, 0, 0},
      {"OhhukuHagaki", 0, 0, 0, 0, 1}, {"OhhukuHagakiYoko", 0, 0, 0, 0, 0}, {"SRA3", 0, 0, 0, 0, 0},
      {"12X18", 0, 0, 0, 0, 0},       {"Monarch", 492, 0, 492, 0, 0}, {"User7", 0, 0, 0, 0, 0},
      {"User21", 0, 0, 0, 0, 0},      {"User0", 0, 0, 0, 0, 0},       {"User", 0, 0, 0, 0, 0},
  });
}

// Every converter looks its targets up, then reads each of its device options once, those of single words (the
// paper-size group, the trays' options, the finisher) too, before it compares any word; the settings that
// decide a matched word's values (the sheet, the stapling and offset of "NotSpecified", the paper type the reset
// turns to "Normal") are read at that word.
TEST_F(DriselConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each list is what a word that matches nothing still reads: first the targets in the order they
  // are written, then the options. For AC_Staple these are 320, 326, 342 and 7, then the finisher
  // 773. 295 is missing because only a matched position word asks for the page count. Adding a
  // target or option to a converter, or moving one, changes its list here.
  ExpectRefusedWordReads(*h->object, {
      {"AC_OutputSelection", 1168, {444, 266, 773}},
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 320, 326, 481, 267, 325, 321, 332, 336, 339, 293, 334, 331, 444, 266,
                                   4102, 388, 341, 344}},
      {"AC_OffsetCatch", 1055, {331, 770, 773}},
      {"AC_Staple", 1006, {320, 326, 342, 7, 773}},
      {"AC_Punch", 1042, {341, 344, 343, 7, 773}},
      {"AC_PaperSize", 1041, {8, 327, 804}},
      {"AC_OutPaperSize", 1002, {262, 804}},
      {"AC_OutBin", 1001, {266, 773}},
      {"AC_PaperSource", 1000, {265, 805, 769}},
      {"AC_OHPInsertSheetBin", 1075, {389, 805, 769}},
      {"AC_CoverBin", 1130, {333, 805, 769}},
      {"AC_PrintType", 1131, {334, 771}},
  });
  Close();
}

// A matched position word reads the sheet as its code needs: a plain word the orientation, then the pages per
// sheet; a LAND or PORT word the pages alone; "None" and the mixed sizes neither. "NotSpecified" with the finisher
// asks the staple position, then the offset-catch tray and the offset catch, as far as they decide its bin; the
// reset asks the paper type once its empty word matched. The reads end where the write looks the first target up
// again.
TEST_F(DriselConverters, MatchedWordsReadWhatDecidesTheirValues) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> staple = {{320, 0}, {326, 0}, {342, 0}, {7, 1}, {773, 1}, {295, 1}};
  const std::vector<Item> punch = {{341, 0}, {344, 0}, {343, 0}, {7, 2}, {773, 1}, {295, 1}};
  const std::vector<Item> output = {{444, 0}, {266, 0}, {773, 1}, {320, 0}, {770, 0}, {331, 1}};
  std::vector<Item> reset;
  // The ids stand in the reset's own lookup order, the same as in the expected reads below. 388
  // starts at 12, the value that the reset turns to 0; the row with 13 overrides it through
  // Changed.
  for (DWORD id : {8, 262, 265, 320, 326, 481, 267, 325, 321, 332, 336, 339, 293, 334, 331, 444, 266, 4102, 388, 341, 344})
    reset.push_back({id, id == 388 ? 12 : 1});
  // An accepted word: its reads up to the write's first lookup, and the values it leaves.
  auto Accepted = [](std::vector<Item> items, std::vector<DWORD> first, std::vector<Item> after) {
    // The list goes in the fifth place, which ends at the write's first lookup. The refused row
    // below is spelled out by hand because it has no write: it puts its complete reads in the
    // fourth place and leaves the fifth empty.
    return CallReadsCase{std::move(items), 1, {}, std::nullopt, std::move(first), 0, std::move(after)};
  };
  // Item 7 occurs twice for "UpperLeft": once as a target, once for its value, followed by 295.
  // "UpperLeftLAND" skips the second read since it sets the orientation itself. "NotSpecified"
  // stops as soon as the bin is settled: 320 at 2 ends after 320, 770 at 1 ends before 331, and
  // 773 at 0 goes straight to the write. The refused "UpperLeft" starts at 3 and 257 so that an
  // unwanted write would be seen.
  RunConverterCallReads(*h->object, {}, {
      {"AC_Staple", 1006, "UpperLeft",
       Accepted(staple, {320, 326, 342, 7, 773, 7, 295, 320}, {{320, 2}, {326, 259}, {7, 1}})},
      {"AC_Staple", 1006, "UpperLeftLAND",
       Accepted(staple, {320, 326, 342, 7, 773, 295, 320}, {{320, 2}, {326, 515}, {7, 2}})},
      {"AC_Staple", 1006, "MixSize2",
       Accepted(staple, {320, 326, 342, 7, 773, 320}, {{320, 10}, {326, 1799}, {342, 1}})},
      {"AC_Staple", 1006, "None",
       Accepted(Changed(staple, {{773, 0}}), {320, 326, 342, 7, 773, 320}, {{320, 0}, {326, 0}})},
      {"AC_Staple", 1006, "UpperLeft",
       {Changed(staple, {{773, 0}, {320, 3}, {326, 257}}), 0, {}, std::vector<DWORD>{320, 326, 342, 7, 773},
        std::nullopt, 0, {{320, 3}, {326, 257}}}},
      {"AC_Punch", 1042, "Left",
       Accepted(punch, {341, 344, 343, 7, 773, 7, 295, 341}, {{341, 1}, {344, 514}})},
      {"AC_Punch", 1042, "RightPORT",
       Accepted(Changed(punch, {{295, 2}}), {341, 344, 343, 7, 773, 295, 341}, {{341, 3}, {344, 257}, {7, 1}})},
      {"AC_OutputSelection", 1168, "NotSpecified",
       Accepted(output, {444, 266, 773, 320, 770, 331, 444}, {{444, 0}, {266, 12}})},
      {"AC_OutputSelection", 1168, "NotSpecified",
       Accepted(Changed(output, {{320, 2}}), {444, 266, 773, 320, 444}, {{266, 12}})},
      {"AC_OutputSelection", 1168, "NotSpecified",
       Accepted(Changed(output, {{770, 1}}), {444, 266, 773, 320, 770, 444}, {{266, 1}})},
      {"AC_OutputSelection", 1168, "NotSpecified",
       Accepted(Changed(output, {{773, 0}}), {444, 266, 773, 444}, {{266, 1}})},
      {"AC_OutputSelection", 1168, "OutputTray",
       Accepted(output, {444, 266, 773, 444}, {{444, 14}, {266, 23}})},
      {"AC_SPL_SetDefault", 1134, "", Accepted(reset, {8, 262, 265, 320, 326, 481, 267, 325, 321, 332, 336, 339, 293, 334,
                                                      331, 444, 266, 4102, 388, 341, 344, 388, 8}, {{388, 0}, {8, 9}})},
      {"AC_SPL_SetDefault", 1134, "",
       Accepted(Changed(reset, {{388, 13}}), {8, 262, 265, 320, 326, 481, 267, 325, 321, 332, 336, 339, 293, 334, 331,
                                              444, 266, 4102, 388, 341, 344, 388, 8}, {{388, 13}, {8, 9}})},
  });
  Close();
}

// The staple and punch converters look their targets up once: an accepted word is written through them, so after
// the lookup, the finisher and the sheet each target is read only by the write (checked, then set).
TEST_F(DriselConverters, StapleAndPunchLookTheirTargetsUpOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Target order as the converters look them up. The same vectors serve as the opening of each
  // expected list and as the targets of the write, so both must stay in step.
  const std::vector<DWORD> staple = {320, 326, 342, 7}, punch = {341, 344, 343, 7};
  const std::vector<Item> stapleItems = {{320, 0}, {326, 0}, {342, 0}, {7, 1}, {773, 1}, {295, 1}};
  const std::vector<Item> punchItems = {{341, 0}, {344, 0}, {343, 0}, {7, 2}, {773, 1}, {295, 1}};
  // Then appends the option and sheet reads to the lookup, and Written adds the write's own reads
  // of the targets. "UpperLeft" thus expects 320, 326, 342, 7, then 773, 7, 295, then the write.
  // The refused row has no Written part, so any read after 773 fails it. A second lookup ahead of
  // the write would lengthen the list and fail the accepted rows.
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "UpperLeft", stapleItems, 1, Written(Then(staple, {773, 7, 295}), staple)},
      {"AC_Staple", 1006, "UpperLeftLAND", stapleItems, 1, Written(Then(staple, {773, 295}), staple)},
      {"AC_Staple", 1006, "MixSize2", stapleItems, 1, Written(Then(staple, {773}), staple)},
      {"AC_Staple", 1006, "None", Changed(stapleItems, {{773, 0}}), 1, Written(Then(staple, {773}), staple)},
      {"AC_Staple", 1006, "UpperLeft", Changed(stapleItems, {{773, 0}}), 0, Then(staple, {773})},
      {"AC_Punch", 1042, "Left", punchItems, 1, Written(Then(punch, {773, 7, 295}), punch)},
      {"AC_Punch", 1042, "RightPORT", punchItems, 1, Written(Then(punch, {773, 295}), punch)},
      {"AC_Punch", 1042, "MixSize", punchItems, 1, Written(Then(punch, {773}), punch)},
      {"AC_Punch", 1042, "None", Changed(punchItems, {{773, 0}}), 1, Written(Then(punch, {773}), punch)},
  });
  Close();
}

}  // namespace
