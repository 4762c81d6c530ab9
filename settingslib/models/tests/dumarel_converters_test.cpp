// The family base CQvDdmDumarel_a, installed through its registration for the first printer.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/dumarel/dumarel.h"
#include "settingslib/models/dumarel/dumarel_print.h"
#include "settingslib/models/tests/dumarel_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/rules/model_base.h"

namespace {

using namespace modeltest;

// Checks how setting strings such as "PaperSize:A4" become numbered driver items, or are refused,
// on the one model installed in SetUp. The table tests pair a setting with items changed
// beforehand, the expected result (1 accepted, 0 refused) and the items expected afterwards. The
// read tests at the end call a converter by name and id and pin which items it reads and in what
// order. A change of order therefore fails here even when the written values stay right.
class DumarelConverters : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::DumarelDriverName(), "2.5.22.8", DumarelItems);
  }
};

// Finisher (807 = 3), exit-2 tray (798), side tray (780), tray module (805), large tray (769).
const std::vector<Item> kFinisher = {{807, 3}};
// The exit-2 words also depend on the finisher: the same tray gives "MainTray" 26 without it and 1
// with it, so cases combine this list with kFinisher.
const std::vector<Item> kExit2 = {{798, 1}};
// What the rules need besides: thick paper from the bypass; staples to the finisher bin, collated, on an
// output size of their own; punched sheets to the output tray on an output size of their own; mixed-size
// finishing with mixed-size printing.
const std::vector<Item> kThickFromBypass = {{265, 4}, {388, 1}};
const std::vector<Item> kStapled = {{266, 12}, {18, 1}, {262, 9}};
// Mixed-size finishing replaces the separate output size of kStapled: item 498 is set and 262 is
// not changed.
const std::vector<Item> kMixedStapled = {{266, 12}, {18, 1}, {498, 1}};
const std::vector<Item> kPunched = {{266, 23}, {262, 9}};
const std::vector<Item> kMixedPunched = {{266, 23}, {498, 1}};

TEST_F(DumarelConverters, TheDriverMakesTheFamilyBase) {
  DumarelItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_NE(ObjectAs<CQvDdmDumarel_a>(), nullptr);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 126);
  EXPECT_EQ(h->object->GetDriverID(), 1073);
  // A result of 1 says only that the setting was accepted. Item 19 still reads -1 afterwards, so
  // acceptance must not be taken as proof of a write.
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);  // ignored
  EXPECT_EQ(Working(7), 1);
}

// Pins the order and the count of the converter list. 104 inherited names come first and 47 of the
// family's own follow at indexes 104 to 150, so adding or moving a converter means changing the
// offsets below.
TEST_F(DumarelConverters, MemberListsAfterConstruction) {
  DumarelItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 151u);
  // Putting the names into a set drops duplicates, so equal sizes prove that a replaced converter
  // is not listed a second time under its old position.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The inherited converters that no member names keep the base's order and come first.
  std::set<std::string> own(converters.begin() + 104, converters.end());
  std::vector<std::string> kept;
  // A plain base object supplies the reference list, so the expected order follows the base class
  // and is not copied here by hand.
  CQvDdmBase base(0, "P", "D", 100, 0, 1, 0x01000000, 46);
  const auto baseNames = Names(base.converters);
  for (const std::string& n : baseNames)
    if (!own.count(n)) kept.push_back(n);
  // Compares whole sequences: an inherited converter that moved would fail here even if the set of
  // names were unchanged.
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 104), kept);
  // The base lists 124 names, of which 104 are kept and 20 give way to a converter of the same
  // name in the family's part.
  EXPECT_EQ(baseNames.size() - kept.size(), 20u);  // replaced by name
  EXPECT_EQ(converters[104], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[104 + 9], "AC_PrintType");
  EXPECT_EQ(converters[104 + 10], "AC_SintenBoxNumber");
  EXPECT_EQ(converters[104 + 27], "AC_PaperTypeForAPS");
  EXPECT_EQ(converters[104 + 28], "AC_AdjustColorLow");
  EXPECT_EQ(converters[104 + 45], "AC_AdjustColorBalance");
  EXPECT_EQ(converters.back(), "AC_TrustMarking");
  // These three must stay inherited, so each is looked for in the first 104 entries only. The loop
  // variable hides the vector of the same name inside the loop.
  for (const char* kept : {"AC_AdjustObjectLightness", "AC_AdjustObjectContrast", "AC_AdjustEachObject"})
    EXPECT_EQ(std::count(converters.begin(), converters.begin() + 104, kept), 1) << kept;
}

TEST_F(DumarelConverters, PapersByTheirGroup) {
  AddUserPaper(20, 2100, 2970);  // every tray takes it
  // Item 804 decides which papers exist: B4 is taken at 1 and 2 but refused at 0 or when the item
  // is absent, while 8KAI is refused at 1 and taken at 2. User papers are numbered from 281, so
  // User6 gives 287 and User20 gives 301. A1 is accepted as a paper size, where it leaves 327 at
  // 5, but refused as an output size. Words match in any case, as "a4" shows.
  RunSettings({
      {"PaperSize:a4", {{8, 12}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A1", {{327, 5}, {262, 9}}, 1, {{8, 270}, {327, 5}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:User6", {{262, 9}}, 1, {{8, 287}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, kAbsent}}, 0},
      {"PaperSize:8KAI", {{804, 1}}, 0},
      {"PaperSize:8KAI", {{804, 2}}, 1, {{8, 257}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:Hagaki", With(kThickFromBypass, {{804, 1}}), 1, {{8, 43}}},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:4X6", With(kThickFromBypass, {{804, 2}}), 1, {{8, 278}}},
      {"PaperSize:8X10", {{804, 2}}, 0},
      {"PaperSize:8X10", With(kThickFromBypass, {{804, 4}}), 1, {{8, 259}}},
      {"PaperSize:Monarch", With(kThickFromBypass, {{804, 3}}), 1, {{8, 37}}},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:A3", {}, 1, {{262, 8}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User20", {}, 1, {{262, 301}}},
      {"OutPaper:JENVCHOU3YOU", {{804, 0}}, 0},
      {"OutPaper:JENVCHOU3YOU", With(kThickFromBypass, {{804, 1}}), 1, {{262, 269}}},
  });
}

TEST_F(DumarelConverters, TraysByTheInstalledOptions) {
  // The same word gives the same number in every tray item: Tray2 is 3 in both 265 and 407, and
  // Tray6 is 11 in both 265 and 408. "msi" and "Tray5" are two words for 4. Tray4 and Tray6 are
  // refused until their option is installed. "Auto" is valid for the paper source and the OHP
  // sheets but refused for the front cover and the insert sheets.
  RunSettings({
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {}, 1, {{265, 2}}},
      {"PaperSource:msi", {}, 1, {{265, 4}}},
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"PaperSource:Tray4", {}, 0},
      {"PaperSource:Tray4", {{805, 1}}, 1, {{265, 257}}},
      {"PaperSource:Tray6", {}, 0},
      {"PaperSource:Tray6", {{769, 1}}, 1, {{265, 11}}},
      {"OHPInsertSheetBin:Auto", {}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray4", {{805, 1}}, 1, {{389, 257}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray2", {}, 1, {{407, 3}}},
      {"ReverceCoverTray:Tray6", {{769, 1}}, 1, {{408, 11}}},
      {"ReverceCoverTray:Tray6", {}, 0},
      {"InsertSheetTray:Auto", {}, 0},
      {"InsertSheetTray:Tray3", {}, 1, {{409, 2}}},
  });
}

TEST_F(DumarelConverters, OutputBinsAndDestinations) {
  // "MainTray" and "NotSpecified" do not have one fixed bin: 266 becomes 26 with the exit-2 tray
  // alone, and 1 once the finisher is there. With the finisher, "NotSpecified" follows the
  // finishing: punching gives 23 and stapling 12, and stapling wins when both are set.
  // "OutBin:MainTray" leaves 444 at 2, whereas "OutputSelection:NotSpecified" resets it to 0.
  // Finisher words need 807 to be exactly 3, as the refusal at 2 shows.
  RunSettings({
      {"OutBin:MainTray", {{266, 15}, {444, 2}, {780, 1}}, 1, {{266, 1}, {444, 2}}},
      {"OutBin:MainTray", kExit2, 1, {{266, 26}}},
      {"OutBin:MainTray", With(kExit2, kFinisher), 1, {{266, 1}}},
      {"OutBin:CenterUpperTray", {}, 0},
      {"OutBin:CenterUpperTray", kExit2, 1, {{266, 25}}},
      {"OutBin:CenterUpperTray", With(kExit2, kFinisher), 0},
      {"OutBin:Finisher", {}, 0},
      {"OutBin:Finisher", {{807, 2}}, 0},
      {"OutBin:Finisher", kFinisher, 1, {{266, 12}}},
      {"OutBin:OutputTray", kFinisher, 1, {{266, 23}}},
      {"OutBin:SideJun", {}, 0},
      {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:SideJun", With(kFinisher, {{780, 1}}), 1, {{266, 15}, {444, 2}}},
      {"OutputSelection:NotSpecified", {{266, 15}, {444, 2}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:NotSpecified", kExit2, 1, {{444, 0}, {266, 26}}},
      {"OutputSelection:NotSpecified", With(kExit2, kFinisher), 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:NotSpecified", With(kFinisher, {{341, 1}, {262, 9}}), 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", With(kFinisher, {{320, 2}, {341, 1}, {262, 9}, {18, 1}}), 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", With(kFinisher, {{320, 2}, {262, 9}, {18, 1}}), 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:CenterTray", kExit2, 1, {{444, 13}, {266, 25}}},
      {"OutputSelection:CenterTray", With(kExit2, kFinisher), 0},
      {"OutputSelection:OutputTray", {}, 0},
      {"OutputSelection:OutputTray", kFinisher, 1, {{444, 14}, {266, 23}}},
      {"OutputSelection:HighCapacityStacker", kFinisher, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:FaceUpTray", {}, 0},
      {"OutputSelection:FaceUpTray", With(kExit2, {{780, 1}}), 1, {{444, 2}, {266, 15}}},
      {"OffsetCatch:None", {{331, 2}}, 1, {{331, 0}}},
      {"OffsetCatch:Job", {}, 0},
      {"OffsetCatch:Job", {{770, 1}}, 1, {{331, 1}}},
      {"OffsetCatch:Set", kFinisher, 1, {{331, 2}}},
  });
}

// The output selection asks the staple and then the punch only for "NotSpecified" with the finisher, each once;
// the other words and the plain printer do not read them.
TEST_F(DumarelConverters, OutputSelectionAsksTheFinishingOnlyForTheUnspecifiedBin) {
  ASSERT_NE(Open(), nullptr);
  // The last number in each row is how often 320 and 341 are read together. An unstapled job costs
  // two reads, staple and then punch, whether punched or not. A stapled one costs a single read,
  // because the staple already settles the bin.
  RunCountedReads(*h->object, "AC_OutputSelection", 1168,
                  {{444, 0}, {266, 0}, {807, 3}, {320, 0}, {341, 0}, {798, 1}, {780, 1}}, {320, 341},
                  {{"NotSpecified", {}, 1, 2},
                   {"NotSpecified", {{341, 1}}, 1, 2},
                   {"NotSpecified", {{320, 2}}, 1, 1},
                   {"OutputTray", {}, 1, 0},
                   {"HighCapacityStacker", {}, 1, 0},
                   {"FaceUpTray", {}, 1, 0},
                   {"NotSpecified", {{807, 0}}, 1, 0},
                   {"CenterTray", {{807, 0}}, 1, 0}});
  Close();
}

TEST_F(DumarelConverters, StaplesAndPunchesOnTheSheet) {
  // The position code in 326 or 344 depends on orientation (7) and pages per sheet (295).
  // "LeftDouble" gives 771 upright and 514 when 7 is 2; two pages on that turned sheet bring it
  // back to 771, and eight pages on the upright one give 514. LAND and PORT forms also write 7
  // themselves, while the mixed-size words leave it alone. "None" clears 320, 326 and 342
  // together, and a missing target such as 342 refuses the word.
  RunSettings({
      {"Staple:LeftDouble", kStapled, 1, {{320, 1}, {326, 771}, {342, 0}, {7, 1}}},
      {"Staple:LeftDouble", With(kStapled, {{7, 2}}), 1, {{326, 514}, {7, 2}}},
      {"Staple:LeftDouble", With(kStapled, {{7, 2}, {295, 2}}), 1, {{326, 771}}},
      {"Staple:LeftDouble", With(kStapled, {{295, 8}}), 1, {{326, 514}}},
      {"Staple:LeftDoubleLAND", kStapled, 1, {{320, 1}, {326, 514}, {7, 2}}},
      {"Staple:leftdoubleport", With(kStapled, {{7, 2}}), 1, {{326, 771}, {7, 1}}},
      {"Staple:UpperRightLAND", With(kStapled, {{295, 32}}), 1, {{326, 260}, {7, 2}}},
      {"Staple:BottomLeft", With(kStapled, {{7, 2}}), 1, {{320, 8}, {326, 516}}},
      {"Staple:BottomLeftLAND", {}, 0},
      {"Staple:MixSize2", With(kMixedStapled, {{7, 2}, {342, 0}}), 1, {{320, 10}, {326, 1799}, {342, 1}, {7, 2}}},
      {"Staple:None", {{320, 3}, {326, 257}, {342, 1}}, 1, {{320, 0}, {326, 0}, {342, 0}}},
      {"Staple:LeftDouble", {{342, kAbsent}}, 0},
      {"Punch:Left", kPunched, 1, {{341, 1}, {344, 771}, {343, 0}}},
      {"Punch:LeftLAND", kPunched, 1, {{341, 1}, {344, 514}, {7, 2}}},
      {"Punch:Upper", With(kPunched, {{7, 2}}), 1, {{344, 771}}},
      {"Punch:RightPORT", With(kPunched, {{7, 2}, {295, 2}}), 1, {{344, 257}, {7, 1}}},
      {"Punch:Bottom", kPunched, 1, {{341, 4}, {344, 514}}},
      {"Punch:BottomPORT", {}, 0},
      {"Punch:MixSize", With(kMixedPunched, {{7, 2}}), 1, {{341, 5}, {344, 1542}, {343, 1}, {7, 2}}},
      {"NumOfPunchHoles:PunchHole2", {{445, 3}}, 1, {{445, 0}}},
      {"NumOfPunchHoles:PunchHole3", {}, 0},
  });
}

TEST_F(DumarelConverters, ResolutionPrintModeAndGuarantee) {
  // Item 443 at 0 means the resolution is automatic, and only then do the print mode and the
  // guarantee choose it. "Normal" then gives 300, or 600 with the guarantee (440) on, while
  // "HighMinute" gives 600. With 443 at 1 or 2 the resolution of 200 stays. The guarantee changes
  // 350 and the resolution in normal mode (271 = 264), but in mode 257 it writes 440 alone,
  // leaving 350 at 300 and 20 at 200.
  RunSettings({
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:Auto", {{443, 3}, {20, 300}, {21, 300}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:1200", {}, 0},
      {"PrintMode:Normal", {}, 1, {{271, 264}, {350, 200}, {20, 300}, {21, 300}}},
      {"PrintMode:Normal", {{440, 1}}, 1, {{20, 600}, {21, 600}}},
      {"PrintMode:Normal", {{443, 1}, {20, 200}, {21, 200}}, 1, {{271, 264}, {20, 200}, {21, 200}}},
      {"PrintMode:HighMinute", {{20, 300}, {21, 300}}, 1, {{271, 257}, {350, 300}, {20, 600}, {21, 600}}},
      {"PrintMode:HighMinute", {{443, 2}, {20, 200}, {21, 200}}, 1, {{20, 200}, {21, 200}}},
      {"PrintMode:HighQuality", {}, 0},
      {"GuaranteePrintDocProp:Yes", {{350, 300}}, 1, {{440, 1}, {350, 200}, {20, 600}, {21, 600}}},
      {"GuaranteePrintDocProp:No", {}, 1, {{440, 0}, {350, 200}, {20, 300}, {21, 300}}},
      {"GuaranteePrintDocProp:Yes", {{271, 257}, {350, 300}, {20, 200}}, 1, {{440, 1}, {350, 300}, {20, 200}}},
      {"GuaranteePrintDocProp:Yes", {{350, kAbsent}}, 0},
  });
}

TEST_F(DumarelConverters, PrintTypesCoversAndOnOff) {
  // Replaces the starting items for this test only, so the usual list has to be filled again
  // before the text is added.
  startItems = [] {
    DumarelItems();
    SetText(1033, "user");  // a sample print needs a user name
  };
  // "CoverType" drives two items at once: "Top" sets 404 and 505, "Blank" keeps 404 but clears
  // 505, and "None" clears both. "PaperTypeForAPS" accepts even an unknown word and writes 48, yet
  // refuses "Label1", which "PaperType" itself accepts.
  RunSettings({
      {"PrintType:Delayed", {{771, 1}}, 1, {{334, 4}}},
      {"PrintType:SamplePrint", {{771, 1}, {12, 2}, {18, 1}}, 1, {{334, 2}}},
      {"PrintType:Fax", {}, 0},
      {"CoverType:Top", {}, 1, {{404, 1}, {505, 1}}},
      {"CoverType:Blank", {{505, 1}}, 1, {{404, 1}, {505, 0}}},
      {"CoverType:None", {{404, 1}, {505, 1}}, 1, {{404, 0}, {505, 0}}},
      {"PrintToCover:Yes", {}, 1, {{505, 1}}},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"ReverceCover:Yes", {}, 1, {{405, 1}}},
      {"InsertSheetCover:Yes", {}, 1, {{406, 1}}},
      {"TrustMarking:Yes", {}, 1, {{504, 1}}},
      {"TrustMarking:Maybe", {}, 0},
      {"PaperType:Label1", {}, 1, {{388, 9}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Thin", {}, 1, {{388, 12}}},
      {"PaperType:Hagaki", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:Label1", {}, 0},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"ColorMode:Auto", {}, 0},
  });
}

TEST_F(DumarelConverters, InsertSheetPages) {
  // Pages go into the first slot holding 0, so with 5, 0, 7 the new page 9 lands in 416 and the
  // list is not sorted. Pages 2 to 9999 are valid; 1 and 10000 are refused. An empty value clears
  // the slots, so the last row empties them first and then puts 5 into 415.
  RunSettings({
      {"InsertPaperPos:2", {}, 1, {{415, 2}, {416, 0}}},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:9", {{415, 5}, {416, 0}, {417, 7}}, 1, {{415, 5}, {416, 9}, {417, 7}}},  // a gap is filled first
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:9999", {{415, 3}}, 1, {{415, 3}, {416, 9999}}},
      {"InsertPaperPos:,InsertPaperPos:5", {{415, 3}, {416, 4}}, 1, {{415, 5}, {416, 0}}},
  });
  // There are twenty slots, 415 to 434. With all of them taken a further page is refused and
  // nothing is pushed out, but the empty value still clears them.
  std::vector<Item> full;
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, 100});
  RunSettings({{"InsertPaperPos:7", full, 0}, {"InsertPaperPos:", full, 1, {{415, 0}, {434, 0}}}});
}

TEST_F(DumarelConverters, MailboxNumberAsText) {
  // The number is kept as text in item 435, so these rows use the last field, for texts, and leave
  // the item list empty. Both ends of the range, 1 and 200, are accepted; 0, 201 and a word that
  // is no number are refused.
  RunSettings({
      {"SintenBoxNumber:200", {}, 1, {}, {}, {{435, "200"}}},
      {"SintenBoxNumber:1", {}, 1, {}, {}, {{435, "1"}}},
      {"SintenBoxNumber:201", {}, 0, {}, {}, {{435, ""}}},
      {"SintenBoxNumber:0", {}, 0, {}, {}, {{435, ""}}},
      {"SintenBoxNumber:box", {}, 0, {}, {}, {{435, ""}}},
  });
}

TEST_F(DumarelConverters, DefaultsWithdrawnKeywordsAndKeptOnes) {
  // Every target of the defaults except the paper type (388) starts away from its default, so a
  // target the converter forgot would show. The rows add 388 themselves.
  const std::vector<Item> changed = {{8, 12}, {262, 9}, {265, 1}, {481, 1}, {320, 2}, {326, 259}, {267, 1},
                                     {325, 1}, {321, 2}, {332, 1}, {336, 1}, {339, 1}, {334, 3}, {331, 1},
                                     {444, 2}, {266, 15}, {4102, 1}, {341, 1}, {344, 771}, {271, 257}};
  // Items 266 and 388 are left out because their results depend on other items; each row below
  // states them.
  const std::vector<Item> defaults = {{8, 9},   {262, 267}, {265, 7}, {481, 0}, {320, 0}, {326, 0}, {267, 0},
                                      {325, 0}, {321, 0},   {332, 0}, {336, 0}, {339, 0}, {334, 0}, {331, 0},
                                      {444, 0}, {4102, 48}, {341, 0}, {344, 0}, {271, 264}};
  // The output bin goes back to 1, or to 26 with the exit-2 tray. The paper type is reset only for
  // some values: 12 and 22 become 0, while 5 and 7 stay. The keyword takes only an empty value, so
  // "Yes" is refused.
  RunSettings({
      {"SetDefault:", With(changed, {{388, 12}}), 1, With(defaults, {{266, 1}, {388, 0}})},
      {"SetDefault:", With(changed, With(kExit2, {{388, 22}})), 1, With(defaults, {{266, 26}, {388, 0}})},
      {"SetDefault:", With(changed, With(kExit2, {{388, 5}})), 1, {{266, 26}, {388, 5}}},
      {"SetDefault:", {{388, 7}}, 1, {{266, 1}, {388, 7}}},
      {"SetDefault:Yes", {}, 0},
  });
  // These keywords must be refused even with ordinary looking values. Refusal does not mean the
  // converter is gone: AC_AdjustColorLow, for one, is still in the list checked above.
  std::vector<SettingCase> withdrawn;
  for (const char* s : {"AdjustColorLow:1", "AdjustColorMid:0", "AdjustColorHigh:0", "AdjustObjectChroma:0",
                        "AdjustQuality:None", "TextGrayGuarantee:Yes", "GraphGrayGuarantee:Yes",
                        "ICCProfileMonitorFile:a.icm", "ICCProfileImage:Yes", "ICCProfileImageFile:a.icm",
                        "IntentType:Picture", "ProfileType:Standard", "ProfileWhitePoint:5000",
                        "ProfileGamma:1.8", "GrayH:Yes", "Trapping:Yes", "VagueAuto:Yes"})
    withdrawn.push_back({s, {}, 0});
  // Covers the neutral 0 as well as both signs, since no balance at all may be accepted.
  for (int balance = -3; balance <= 3; ++balance)
    withdrawn.push_back({"AdjustColorBalance:" + std::to_string(balance), {}, 0});
  RunSettings(withdrawn);
  // The counterpart to the withdrawn words: this inherited setting must still work and move 437
  // from 0 to 3.
  RunSettings({{"Rotate:Portland", {{437, 0}}, 1, {{437, 3}}}});
}

TEST_F(DumarelConverters, MarginsAgainstThePaper) {
  DumarelItems();
  ASSERT_NE(Open(), nullptr);
  // Each row gives a paper, four margins and the expected result. A margin may be 0 to 500, so 501
  // and -1 are refused. The first and third margins must also add up to less than the paper's
  // width in tenths of a millimetre: on Monarch, 98.4 mm wide, 491 + 492 = 983 passes and 492 +
  // 492 = 984 does not. Papers such as A1 and 10X11 are refused even with no margins.
  RunMarginCases({
      {"a4", 500, 500, 500, 500, 1},  {"A4", 501, 0, 0, 0, 0},        {"A4", 0, 0, -1, 0, 0},
      {"Monarch", 492, 0, 492, 0, 0}, {"Monarch", 491, 0, 492, 0, 1}, {"A1", 0, 0, 0, 0, 0},
      {"A2", 0, 0, 0, 0, 0},          {"10X11", 0, 0, 0, 0, 0},       {"JENVCHOU3YOU", 0, 0, 0, 0, 0},
      {"JENVCHOU3", 0, 0, 0, 0, 1},   {"User5", 0, 0, 0, 0, 0},       {"User21", 0, 0, 0, 0, 0},
      {"A6", 500, 0, 500, 0, 1},      {"Hagaki", 500, 0, 500, 0, 0},  {"a4cover", 0, 500, 0, 500, 1},
  });
}

// The defaults, the print mode, the output selection, the output bin, the offset catch and the guarantee ask nothing beyond their targets for a word
// they refuse.
TEST_F(DumarelConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  // Each list is the converter's full set of targets in lookup order, and adding a target means
  // extending it. Item 271 shows the difference between target and condition: the print mode
  // writes it and so reads it here, while the guarantee only asks it and must not have done so for
  // a refused word.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 481, 320, 326, 267, 325, 321, 332, 336, 339, 334, 331, 444, 266, 4102,
                                   388, 341, 344, 271}},
      {"AC_OutBin", 1001, {266, 444}},
      {"AC_OffsetCatch", 1055, {331}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21}},
      {"AC_GuaranteePrintDocProp", 1163, {440, 350, 20, 21}},
      {"AC_OutputSelection", 1168, {444, 266}},
  });
  Close();
}

// The staple and punch look their targets up once: a word then reads the sheet (the orientation before the pages,
// a LAND or PORT form the pages alone) and is written through the targets (each checked, then set).
TEST_F(DumarelConverters, StaplesAndPunchesLookTheirTargetsUpOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> staple = {320, 326, 342, 7}, punch = {341, 344, 343, 7};
  // One sheet serves both converters: upright (7 = 1) with two pages (295 = 2), and with every
  // staple and punch target present so that no lookup fails.
  const std::vector<Item> sheet = {{320, 0}, {326, 0}, {342, 0}, {341, 0}, {344, 0}, {343, 0}, {7, 1}, {295, 2}};
  // Item 7 is both a target and a condition, so plain words read it a second time before 295.
  // "UpperRightLAND" skips that second read because the word itself fixes the orientation. "None"
  // and the mixed-size words still read the sheet although their results do not depend on it.
  // "BottomLeftLAND" is refused after the target lookup alone.
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "None", sheet, 1, Written(Then(staple, {7, 295}), staple)},
      {"AC_Staple", 1006, "LeftDouble", sheet, 1, Written(Then(staple, {7, 295}), staple)},
      {"AC_Staple", 1006, "UpperRightLAND", sheet, 1, Written(Then(staple, {295}), staple)},
      {"AC_Staple", 1006, "MixSize2", sheet, 1, Written(Then(staple, {7, 295}), staple)},
      {"AC_Staple", 1006, "BottomLeftLAND", sheet, 0, staple},
      {"AC_Punch", 1042, "Left", sheet, 1, Written(Then(punch, {7, 295}), punch)},
      {"AC_Punch", 1042, "RightPORT", sheet, 1, Written(Then(punch, {295}), punch)},
      {"AC_Punch", 1042, "MixSize", sheet, 1, Written(Then(punch, {7, 295}), punch)},
  });
  Close();
}

// "Job" and "Set" ask the offset stacking (770) and then the finisher (807); "None" asks neither. The
// guarantee's words ask the print mode (271); the output bin's words their own trays; the empty default value
// the exit-2 tray and then the paper type; the print mode's words the automatic resolution (443), "Normal"
// with it the guarantee (440).
TEST_F(DumarelConverters, ConditionsAskedOnlyAtTheirWords) {
  ASSERT_NE(Open(), nullptr);
  // Offset stacking is 0 here so that "Set" has to go on to the finisher; "None" runs on the same
  // items to show that it asks neither.
  const std::vector<Item> finisher = {{331, 2}, {770, 0}, {807, 3}};
  const auto guarantee = [](LONG mode) { return std::vector<Item>{{440, 0}, {350, 0}, {20, 0}, {21, 0}, {271, mode}}; };
  // The defaults: the targets, the exit-2 tray and then the paper type once each, then the writes.
  const auto defaults = [](LONG exit2, LONG type) {
    // The paper type (388) is itself one of the default targets, so its value goes in through the
    // loop, while the exit-2 tray (798) is no target and is added separately.
    std::vector<Item> items;
    for (DWORD id : dumarel::kSetDefaultT) items.push_back({id, id == 388 ? type : 0});
    items.push_back({798, exit2});
    return items;
  };
  // Item 388 is expected once among the targets and again after 798, when it is read as a
  // condition.
  std::vector<DWORD> defaultReads(std::begin(dumarel::kSetDefaultT), std::end(dumarel::kSetDefaultT));
  defaultReads.insert(defaultReads.end(), {798, 388});
  // The writes go over the whole table twice, one full pass after the other. For the output bin
  // that means 266, 444, 266, 444 and not 266, 266, 444, 444.
  for (int pass = 0; pass < 2; ++pass)
    defaultReads.insert(defaultReads.end(), std::begin(dumarel::kSetDefaultT), std::end(dumarel::kSetDefaultT));
  // The print mode: the targets, the automatic resolution (443), for "Normal" with it the guarantee (440).
  const auto mode = [](LONG res, LONG guarantee) {
    return std::vector<Item>{{271, 0}, {350, 0}, {20, 0}, {21, 0}, {443, res}, {440, guarantee}};
  };
  // Only the conditions in the middle differ between rows. With 443 alone the sequence is 271,
  // 350, 20, 21, then 443, then the four targets twice, 13 reads in all. The two resolution items
  // are passed even when the fixed resolution is kept.
  const auto modeReads = [](std::vector<DWORD> asked) {
    std::vector<DWORD> reads = {271, 350, 20, 21};
    reads.insert(reads.end(), asked.begin(), asked.end());
    for (int pass = 0; pass < 2; ++pass) reads.insert(reads.end(), {271, 350, 20, 21});
    return reads;
  };
  // The targets, the print mode, then the chosen table's writes.
  const std::vector<DWORD> guaranteeReads = {440, 350, 20, 21, 271, 440, 350, 20, 21, 440, 350, 20, 21};
  // The output bin: the exit-2 words the exit-2 tray (798) and then the finisher (807), the finisher's words
  // the finisher, "SideJun" the side tray (780).
  const auto bin = [](LONG exit2, LONG finisher) {
    // The side tray is always present here, so "SideJun" can succeed and the rows vary only the
    // exit-2 tray and the finisher.
    return std::vector<Item>{{266, 0}, {444, 0}, {780, 1}, {798, exit2}, {807, finisher}};
  };
  // The output selection's words other than "NotSpecified": the same, each its own.
  const auto selection = [](LONG exit2, LONG finisher) {
    return std::vector<Item>{{444, 0}, {266, 0}, {780, 1}, {798, exit2}, {807, finisher}, {320, 0}, {341, 0}};
  };
  // Conditions stop at the first answer that decides. "MainTray" without the exit-2 tray never
  // asks the finisher, "Normal" with 443 at 2 does not ask the guarantee, and "Job" with 770 at 1
  // does not ask 807. A refused word ends after its last condition with no write passes:
  // "CenterUpperTray" stops at 798. The defaults are the exception, asking 798 and 388 whatever
  // their values.
  RunConverterReads(*h->object, {
      {"AC_OutBin", 1001, "MainTray", bin(1, 0), 1, {266, 444, 798, 807, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "MainTray", bin(1, 3), 1, {266, 444, 798, 807, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "MainTray", bin(0, 3), 1, {266, 444, 798, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "CenterUpperTray", bin(0, 0), 0, {266, 444, 798}},
      {"AC_OutBin", 1001, "Finisher", bin(1, 0), 0, {266, 444, 807}},
      {"AC_OutBin", 1001, "SideJun", bin(1, 3), 1, {266, 444, 780, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "Other", bin(1, 3), 0, {266, 444}},
      {"AC_OutputSelection", 1168, "CenterTray", selection(1, 0), 1, {444, 266, 798, 807, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "CenterTray", selection(0, 0), 0, {444, 266, 798}},
      {"AC_OutputSelection", 1168, "OutputTray", selection(1, 3), 1, {444, 266, 807, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", selection(1, 0), 0, {444, 266, 807}},
      {"AC_OutputSelection", 1168, "FaceUpTray", selection(1, 3), 1, {444, 266, 780, 444, 266, 444, 266}},
      {"AC_GuaranteePrintDocProp", 1163, "Yes", guarantee(264), 1, guaranteeReads},
      {"AC_GuaranteePrintDocProp", 1163, "No", guarantee(257), 1, guaranteeReads},
      {"AC_GuaranteePrintDocProp", 1163, "Maybe", guarantee(264), 0, {440, 350, 20, 21}},
      {"AC_OffsetCatch", 1055, "None", finisher, 1, {331, 331, 331}},
      {"AC_SPL_SetDefault", 1134, "", defaults(0, 5), 1, defaultReads},
      {"AC_PrintMode", 1078, "Normal", mode(0, 1), 1, modeReads({443, 440})},
      {"AC_PrintMode", 1078, "Normal", mode(0, 0), 1, modeReads({443, 440})},
      {"AC_PrintMode", 1078, "Normal", mode(2, 1), 1, modeReads({443})},
      {"AC_PrintMode", 1078, "HighMinute", mode(0, 1), 1, modeReads({443})},
      {"AC_SPL_SetDefault", 1134, "", defaults(1, 5), 1, defaultReads},
      {"AC_SPL_SetDefault", 1134, "", defaults(1, 11), 1, defaultReads},
      {"AC_OffsetCatch", 1055, "Set", finisher, 1, {331, 770, 807, 331, 331}},
      {"AC_OffsetCatch", 1055, "Job", {{331, 0}, {770, 1}, {807, 0}}, 1, {331, 770, 331, 331}},
      {"AC_OffsetCatch", 1055, "Job", {{331, 0}, {770, 0}, {807, 0}}, 0, {331, 770, 807}},
  });
  Close();
}

}  // namespace
