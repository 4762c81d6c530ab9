/*
 * Runs the setting words of the Orbaldi class through its converters and checks the answer and the
 * driver items afterwards. The fixture installs the printer with the items of OrbaldiItems, and a
 * table row names just the items that differ from them, with kAbsent for an item that is missing.
 * One group of tests looks at results only. Another opens the model object and checks which items
 * are read and in what order: first the targets, then the conditions, then the targets again for
 * the write. DeviceOptions covers the corrections made after the installed options change.
 */
#include <string>
#include <vector>

#include "settingslib/models/orbaldi/orbaldi.h"
#include "settingslib/models/tests/orbaldi_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// The last of the driver names is used here and the first in the model tests, so both ends of the
// name table get exercised.
class OrbaldiConverters : public ModelTest {
 protected:
  // OrbaldiItems is handed over as a function and not called here. Its values (A4, portrait, one
  // page per sheet, finisher kind 7, punch unit 2, paper-size group 1) are what a row with an
  // empty item list runs on, so changing them changes the meaning of many rows below.
  void SetUp() override { Install(OrbaldiLastName(), "6.3.0.8", OrbaldiItems); }
};

// Only the finisher changes here; the punch unit and the booklet tray keep their base values. The
// device-option rules answer 0 for such a set, which is why the rows of DeviceOptions take
// kFinisher10Device instead.
const std::vector<Item> kFinisher10 = {{807, 10}};
// Kind 3 comes with punch unit 3 because the device-option rules refuse it with the base unit 2,
// as the row "finisher 3 with the two-or-four unit" shows. The booklet tray stays from the base
// items, so rows that need it gone add {794, 0}.
const std::vector<Item> kFinisher3 = {{807, 3}, {1058, 3}};
// Without a finisher the punch unit and the booklet tray have to go as well: a set with 807 at 0
// and the booklet tray still present answers 0 in DeviceOptions.
const std::vector<Item> kNoFinisher = {{807, 0}, {1058, 0}, {794, 0}};
// The finisher of kind 10 as the device-option rules allow it: no punch unit, no booklet tray.
const std::vector<Item> kFinisher10Device = {{807, 10}, {1058, 0}, {794, 0}};

// A size word writes item 8 and, where the size has a partner, item 327 too: A4 gives 9 and 8, B4
// gives 12 and 13. A size without a partner, such as SRA3, leaves 327 at the 5 put there. Item 804
// decides which words exist: B4 is accepted in groups 1 and 2 and refused in 0, 3 and 5 or with
// the group missing. The 8K and 16K words also ask item 806: 8KAIW needs it set, 8KAI is accepted
// with 0. With 327 missing the word is refused and item 8 keeps its 12.
TEST_F(OrbaldiConverters, PaperSizesByTheDevicesGroup) {
  // The output size has a word list of its own: SameAsPaperSize is stored as 267, while User1, A1
  // and 10X11 are refused although PaperSize takes 10X11 and user sizes.
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:SRA3", {{327, 5}}, 1, {{8, 261}, {327, 5}}},
      {"PaperSize:12X18", {{327, 5}}, 1, {{8, 260}, {327, 5}}},
      {"PaperSize:10X11", {}, 1, {{8, 45}}},
      {"PaperSize:User7", {{327, 5}}, 1, {{8, 288}, {327, 5}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 3}}, 0},
      {"PaperSize:B4", {{804, 5}}, 0},
      {"PaperSize:B4", {{804, kAbsent}}, 0},
      {"PaperSize:JENVCHOU3", {{804, 1}}, 1, {{8, 73}}},
      {"PaperSize:JENVCHOU3", {{804, 2}}, 0},
      {"PaperSize:COM10", {{804, 2}}, 1, {{8, 20}}},
      {"PaperSize:8X10", {{804, 4}}, 1, {{8, 259}}},
      {"PaperSize:8X10", {{804, 2}}, 0},
      {"PaperSize:8KAIW", {{804, 2}, {806, 1}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:8KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:8KAI", {{804, 2}, {806, 0}}, 1, {{8, 257}, {327, 258}}},
      {"PaperSize:16KAI", {{804, 1}, {806, 0}}, 0},
      {"PaperSize:A4", {{327, kAbsent}, {8, 12}}, 0, {{8, 12}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:SRA3", {}, 1, {{262, 261}}},
      {"OutPaper:12X18", {}, 1, {{262, 260}}},
      {"OutPaper:User1", {}, 0},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:Hagaki", {{804, 1}}, 1, {{262, 43}}},
      {"OutPaper:16KAIW", {{804, 2}, {806, 3}}, 1, {{262, 283}}},
      {"OutPaper:DL", {{804, 1}}, 0},
  }, kWorkingOnly);
}

// Stored tray values do not follow the number in the word: for the paper source Tray2 is 3, and
// for the back cover Tray3 is 2. Tray6 is 11 in these settings and is accepted only while item 810
// is 1. "Auto" is a word of the OHP sheet tray (stored as 7) but is refused for the front cover.
TEST_F(OrbaldiConverters, TraysAndOutput) {
  // For OutBin:MainTray the bin follows the finisher: 12 for kind 10, 24 for kinds 7 and 3, and
  // without a finisher 26 with the centre tray or 1 without it. OutputSelection:NotSpecified
  // refines this by the finishing. With kind 3, item 4112 at 2 gives bin 21, staple 259 gives 12,
  // punch 771 gives 23, and with none of them or with the booklet tray gone it is 24. Some words
  // move both items: SideJun writes 15 to 266 and 2 to 444.
  RunSettings({
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray6", {}, 0},
      {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray6", {}, 0},
      {"OHPInsertSheetBin:Tray6", {{810, 1}}, 1, {{389, 11}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray6", {{810, 1}}, 1, {{407, 11}}},
      {"ReverceCoverTray:Tray3", {}, 1, {{408, 2}}},
      {"InsertSheetTray:Tray6", {}, 0},
      {"SeparatorSheet:Off", {{4116, 3}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray6", {{810, 1}}, 1, {{4116, 11}}},
      {"OffsetCatch:Units", {}, 1, {{331, 0}, {4121, 2}}},
      {"OffsetCatch:Set", {}, 1, {{331, 2}, {4121, 0}}},
      // The main tray by the finisher and the centre tray; the output selection stays.
      {"OutBin:MainTray", With(kFinisher10, {{444, 5}}), 1, {{266, 12}, {444, 5}}},
      {"OutBin:MainTray", {{807, 7}, {444, 5}}, 1, {{266, 24}, {444, 5}}},
      {"OutBin:MainTray", With(kFinisher3, {{444, 5}}), 1, {{266, 24}, {444, 5}}},
      {"OutBin:MainTray", With(kNoFinisher, {{798, 1}, {444, 5}}), 1, {{266, 26}, {444, 5}}},
      {"OutBin:MainTray", With(kNoFinisher, {{444, 5}}), 1, {{266, 1}, {444, 5}}},
      {"OutBin:BookletTray", kFinisher3, 1, {{266, 21}}},
      {"OutBin:BookletTray", With(kFinisher3, {{794, 0}}), 0},
      {"OutBin:BookletTray", {}, 0},
      {"OutBin:OutputTray", kFinisher3, 1, {{266, 23}}},
      {"OutBin:OutputTray", {}, 0},
      {"OutBin:Finisher", {}, 1, {{266, 12}}},
      {"OutBin:Finisher", kFinisher10, 0},
      {"OutBin:SideJun", {}, 0},
      {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:CenterUpperTray", With(kFinisher10, {{798, 1}}), 1, {{266, 25}, {444, 13}}},
      {"OutBin:CenterUpperTray", {}, 0},
      // Output selection and bin by the finisher and what it finishes.
      {"OutputSelection:NotSpecified", kFinisher10, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:CenterTray", With(kFinisher10, {{798, 1}}), 1, {{444, 13}, {266, 25}}},
      {"OutputSelection:HighCapacityStacker", kFinisher10, 0},
      {"OutputSelection:NotSpecified", {}, 1, {{444, 0}, {266, 24}}},
      {"OutputSelection:NotSpecified", {{4097, 4}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:OutputTray", {}, 0},
      {"OutputSelection:NotSpecified", With(kFinisher3, {{4112, 2}}), 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", With(kFinisher3, {{4112, 2}, {794, 0}}), 1, {{444, 0}, {266, 24}}},
      {"OutputSelection:NotSpecified", With(kFinisher3, {{326, 259}}), 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", With(kFinisher3, {{344, 771}}), 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:OutputTray", kFinisher3, 1, {{444, 14}, {266, 23}}},
      {"OutputSelection:NotSpecified", With(kNoFinisher, {{798, 1}}), 1, {{444, 0}, {266, 26}}},
      {"OutputSelection:CenterTray", kNoFinisher, 0},
      {"OutputSelection:NotSpecified", kNoFinisher, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:FaceUpTray", {}, 0},
      {"OutputSelection:FaceUpTray", With(kFinisher10, {{780, 1}}), 1, {{444, 2}, {266, 15}}},
      {"OutputSelection:FaceUpTray", With(kFinisher3, {{780, 1}}), 1, {{444, 2}, {266, 15}}},
      {"OutputSelection:FaceUpTray", With(kNoFinisher, {{780, 1}}), 1, {{444, 2}, {266, 15}}},
  }, kWorkingOnly);
}

// The output selection asks the staple, punch, folding and booklet settings only for "NotSpecified" with the
// finisher of kind 7 or 3, each step in turn; the other words and finishers do not read them.
TEST_F(OrbaldiConverters, OutputSelectionAsksTheFinishingOnlyForTheUnspecifiedBin) {
  // The assertion leaves the test when no object was made; the next statement dereferences
  // h->object.
  ASSERT_NE(Open(), nullptr);
  // The second list holds the items whose reads are counted, and the last number of a row is the
  // expected total. With kind 3 the search stops at the first step that applies: 2 reads when 4112
  // is 2, 4 when it is 0 and nothing else is set, 3 when the staple item is 1. A refactoring that
  // fetches the finishing settings up front would raise the zeros of the other rows.
  RunCountedReads(*h->object, "AC_OutputSelection", 1168,
                  {{444, 0}, {266, 0}, {807, 7}, {794, 1}, {4112, 2}, {326, 0}, {344, 0}, {4097, 0}, {798, 1},
                   {780, 1}},
                  {794, 4112, 326, 344, 4097},
                  {{"NotSpecified", {}, 1, 3},
                   {"HighCapacityStacker", {}, 1, 0},
                   {"NotSpecified", {{807, 3}}, 1, 2},
                   {"NotSpecified", {{807, 3}, {4112, 0}}, 1, 4},
                   {"NotSpecified", {{807, 3}, {4112, 0}, {326, 1}}, 1, 3},
                   {"HighCapacityStacker", {{807, 3}}, 1, 0},
                   {"OutputTray", {{807, 3}}, 1, 0},
                   {"FaceUpTray", {{807, 3}}, 1, 0},
                   {"NotSpecified", {{807, 10}}, 1, 0},
                   {"CenterTray", {{807, 10}}, 1, 0},
                   {"NotSpecified", {{807, 0}}, 1, 0}});
  Close();
}

// The paper source and the OHP sheet tray look their target up, then read the sixth-tray option once, then
// compare the words: also a word that needs no option reads it.
TEST_F(OrbaldiConverters, TraysReadTheSixthTrayOnceAfterTheirTarget) {
  ASSERT_NE(Open(), nullptr);
  // In the order {265, 810, 265, 265} the first read is the lookup of the target, 810 is the
  // sixth-tray option, and the last two are the check and the write. Tray1 gives the same list as
  // Tray6 although it does not depend on the option.
  RunConverterReads(*h->object, {
      {"AC_PaperSource", 1000, "Tray1", {{265, 7}, {810, 1}}, 1, {265, 810, 265, 265}},
      {"AC_PaperSource", 1000, "Tray6", {{265, 7}, {810, 1}}, 1, {265, 810, 265, 265}},
      {"AC_OHPInsertSheetBin", 1075, "Auto", {{389, 1}, {810, 0}}, 1, {389, 810, 389, 389}},
  });
  Close();
}

TEST_F(OrbaldiConverters, DefaultsByTheFinisher) {
  // What the reset has to leave behind. The output bin is not in this list because it depends on
  // the finisher, so the rows add it.
  const std::vector<Item> reset = {{8, 9},   {262, 267}, {265, 7},   {326, 0}, {481, 0},  {293, 2},
                                   {4102, 48}, {388, 0},  {271, 264}, {4112, 0}, {4097, 0}, {334, 0}};
  // Every value here differs from its partner in reset; an item that the reset forgot would
  // otherwise go unnoticed. Keep that true when adding an item to both lists.
  const std::vector<Item> changed = {{8, 12}, {262, 9},  {265, 1},   {326, 259}, {481, 1},  {293, 0},
                                     {4102, 0}, {388, 3}, {271, 776}, {4112, 2},  {4097, 5}, {334, 2}};
  // The bin after the reset is 12 for finisher 10, 26 without a finisher but with the centre tray,
  // 1 without either, and 24 for kind 3. A missing finisher item is not treated as "no finisher":
  // it gives 24 as well. The value text x is refused.
  RunSettings({
      {"SetDefault:", With(changed, kFinisher10), 1, With(reset, {{266, 12}})},
      {"SetDefault:", With(changed, With(kNoFinisher, {{798, 1}})), 1, With(reset, {{266, 26}})},
      {"SetDefault:", With(changed, kNoFinisher), 1, With(reset, {{266, 1}})},
      {"SetDefault:", With(changed, kFinisher3), 1, With(reset, {{266, 24}})},
      {"SetDefault:", With(changed, {{807, kAbsent}}), 1, With(reset, {{266, 24}})},
      {"SetDefault:x", {}, 0},
  }, kWorkingOnly);
}

// The staple and the punch look their targets up once, then read their conditions, the turn of the sheet (the
// orientation, then the pages per sheet) and the finisher (the staple whether it is none and whether it is of
// kind 10, the punch with the punch unit only for a punching finisher), before any word; a word is written
// through the targets looked up (each checked, then set).
TEST_F(OrbaldiConverters, StapleAndPunchLookTheirTargetsUpThenReadTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  // The three item lists that follow for the staple differ only in the finisher kind (7, 10 and
  // 0), and items and none do the same for the punch (3 and 0), so a changed read order or answer
  // can be put down to the finisher.
  const std::vector<Item> items = {{344, 0}, {343, 0}, {7, 1}, {807, 3}, {1058, 1}, {295, 8}};
  const std::vector<Item> none = {{344, 0}, {343, 0}, {7, 1}, {807, 0}, {1058, 1}, {295, 8}};
  const std::vector<Item> staple = {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, 7}, {295, 8}};
  const std::vector<Item> stapleA = {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, 10}, {295, 8}};
  const std::vector<Item> stapleNone = {{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {807, 0}, {295, 8}};
  // Item 7 is both a target and a condition, since a word for a turned sheet also sets the
  // orientation. It therefore turns up in the lookup, in the conditions and in the write.
  const std::vector<DWORD> p = {344, 343, 7}, conditions = {7, 295, 807, 1058};
  const std::vector<DWORD> s = {326, 342, 7, 4097}, stapleConditions = {7, 295, 807, 807};
  // An accepted staple word makes 16 reads: 4 targets, 4 conditions, 4 checks and 4 writes. A
  // refused one such as "Nope" stops after the first 8. If a target is missing the list ends
  // before it: without 4097 only 326, 342 and 7 are read, and not even "None" is accepted. The
  // punch reads 1058 only with a finisher, so "Left" without one ends at {7, 295, 807}.
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "TopLeft", staple, 1, Joined({s, stapleConditions, s, s})},
      {"AC_Staple", 1006, "UpperLeft", staple, 1, Joined({s, stapleConditions, s, s})},
      {"AC_Staple", 1006, "UpperLeftLAND", staple, 1, Joined({s, stapleConditions, s, s})},
      {"AC_Staple", 1006, "LeftDouble", staple, 1, Joined({s, stapleConditions, s, s})},
      {"AC_Staple", 1006, "MixSize2", staple, 1, Joined({s, stapleConditions, s, s})},
      {"AC_Staple", 1006, "None", staple, 1, Joined({s, stapleConditions, s, s})},
      {"AC_Staple", 1006, "Nope", staple, 0, Joined({s, stapleConditions})},
      {"AC_Staple", 1006, "LeftDouble", stapleA, 0, Joined({s, stapleConditions})},
      {"AC_Staple", 1006, "UpperLeft", stapleNone, 0, Joined({s, stapleConditions})},
      {"AC_Staple", 1006, "None", stapleNone, 1, Joined({s, stapleConditions, s, s})},
      {"AC_Staple", 1006, "None", {{326, 0}, {342, 0}, {7, 1}, {807, 7}}, 0, {326, 342, 7}},
      {"AC_Punch", 1042, "Left", items, 1, Joined({p, conditions, p, p})},
      {"AC_Punch", 1042, "LeftPORT", items, 1, Joined({p, conditions, p, p})},
      {"AC_Punch", 1042, "MixSize", items, 1, Joined({p, conditions, p, p})},
      {"AC_Punch", 1042, "None", items, 1, Joined({p, conditions, p, p})},
      {"AC_Punch", 1042, "Nope", items, 0, Joined({p, conditions})},
      {"AC_Punch", 1042, "Left", none, 0, Joined({p, {7, 295, 807}})},
      {"AC_Punch", 1042, "None", none, 1, Joined({p, {7, 295, 807}, p, p})},
      {"AC_Punch", 1042, "Left", {{344, 0}, {343, 0}, {807, 3}}, 0, {344, 343}},
  });
  Close();
}

TEST_F(OrbaldiConverters, StaplePunchAndHoles) {
  // Two turns cancel out: UpperLeft is 259 on a portrait sheet, 515 with item 7 at 2 or with 2
  // pages per sheet, and 259 again with both. The LAND words set item 7 to 2 themselves and reckon
  // with the new value, so UpperLeftLAND gives 515 alone and 259 with 2 pages. The hole words
  // depend on the punch unit: PunchHole4 needs unit 2, PunchHole3 unit 3 or 4. A missing unit
  // refuses the hole count but still lets Punch:Left through.
  RunSettings({
      // Positions turn with the sheet: landscape or 2, 8 or 32 pages per sheet, not both.
      {"Staple:UpperLeft", {}, 1, {{326, 259}, {342, 0}, {7, 1}}},
      {"Staple:UpperLeft", {{7, 2}}, 1, {{326, 515}, {7, 2}}},
      {"Staple:UpperLeft", {{295, 2}}, 1, {{326, 515}, {7, 1}}},
      {"Staple:UpperLeft", {{7, 2}, {295, 2}}, 1, {{326, 259}}},
      {"Staple:UpperLeftLAND", {}, 1, {{326, 515}, {7, 2}}},
      {"Staple:UpperLeftLAND", {{295, 2}}, 1, {{326, 259}, {7, 2}}},
      {"Staple:MixSize", kFinisher10, 1, {{326, 1542}, {342, 1}}},
      {"Staple:LeftDouble", kFinisher10, 0},
      {"Staple:MixSize2", kFinisher10, 0},
      {"Staple:MixSize2", {}, 1, {{326, 1799}, {342, 1}}},
      {"Staple:BottomDoubleLAND", {}, 0},
      {"Staple:TopLeft", kNoFinisher, 0},
      {"Staple:None", With(kNoFinisher, {{326, 259}}), 1, {{326, 0}}},
      {"Punch:Left", {}, 1, {{344, 771}, {343, 0}}},
      {"Punch:Left", kFinisher3, 1, {{344, 771}}},
      {"Punch:UpperLAND", kFinisher3, 1, {{344, 771}, {7, 2}}},
      {"Punch:MixSize", kFinisher3, 1, {{344, 1542}, {343, 1}}},
      {"Punch:Left", kFinisher10, 0},
      {"Punch:Left", {{1058, 0}}, 0},
      {"Punch:Left", {{1058, kAbsent}}, 1, {{344, 771}}},
      {"Punch:None", With(kFinisher10, {{344, 771}}), 1, {{344, 0}}},
      {"NumOfPunchHoles:PunchHole4", {{1058, 2}}, 1, {{445, 1}}},
      {"NumOfPunchHoles:PunchHole4", {{1058, 4}}, 0},
      {"NumOfPunchHoles:PunchHole3", {{1058, 4}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole3", {{1058, 3}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 3}}, 0},
      {"NumOfPunchHoles:PunchHole2", {{1058, 1}}, 1, {{445, 0}}},
      {"NumOfPunchHoles:PunchHole3", {{1058, kAbsent}}, 0},
  }, kWorkingOnly);
}

// The two spellings are separate settings with separate words: OHPInsertSeetType takes CopySeet
// and refuses CopySheet, while OHPInsertSheetType takes CopySheet and refuses WhiteSeet. Merging
// them would change which words are accepted.
TEST_F(OrbaldiConverters, QualityTypesAndCovers) {
  // A row may hold several settings parted by commas, and the expected items are those after the
  // last one. Res:1200 packs the resolution into both 16-bit halves of item 14: 1200 * 65537 is
  // 1200 * 65536 + 1200, or 78644400. BarcodeMode:Yes together with HighQuality brings 443 from 2
  // to 0, whereas BarcodeMode:No leaves the 2 alone. SuperThick3 with finisher 10 is accepted only
  // when item 780 is set.
  RunSettings({
      {"Res:Auto,PrintMode:Normal", {{20, 300}, {21, 300}}, 1, {{443, 0}, {271, 264}, {20, 600}, {21, 600}}},
      {"Res:300,PrintMode:HighMinute", {}, 1, {{443, 1}, {271, 257}, {350, 300}, {20, 300}, {21, 300}}},
      {"Res:1200", {}, 1, {{14, 1200 * 65537}, {443, 4}}},
      {"BarcodeMode:Yes,PrintMode:HighQuality", {{443, 2}}, 1, {{968, 1}, {443, 0}, {20, 600}, {350, 400}}},
      {"BarcodeMode:No", {{968, 1}, {443, 2}}, 1, {{968, 0}, {443, 2}}},
      {"PrintType:SintenBox", {{404, 1}, {440, 0}}, 1, {{334, 3}, {404, 0}, {440, 1}}},
      {"GuaranteePrintDocProp:Yes", {{350, 400}}, 1, {{440, 1}, {350, 400}}},
      {"PaperType:SuperThick3", kFinisher10, 0},
      {"PaperType:SuperThick3", With(kFinisher10, {{780, 1}}), 1, {{388, 84}}},
      {"PaperType:SuperThick3Reverce", {}, 1, {{388, 85}}},
      {"PaperType:Unsetup", {{388, 10}}, 1, {{388, 0}}},
      {"PaperType:Thin", {}, 1, {{388, 12}}},
      {"PaperTypeForAPS:Thin", {}, 0},
      {"PaperTypeForAPS:Thin", {{810, 1}}, 1, {{4102, 12}}},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"PaperTypeForAPS:SuperThick3", {}, 0},
      {"PaperTypeForAPS:SuperThickReverceS", {}, 1, {{4102, 81}}},
      {"OHPInsertSeet:Yes", {}, 1, {{481, 1}}},
      {"OHPInsertSheet:Yes", {}, 1, {{481, 1}}},
      {"OHPInsertSeetType:CopySheet", {}, 0},
      {"OHPInsertSeetType:CopySeet", {}, 1, {{441, 1}}},
      {"OHPInsertSheetType:CopySheet", {}, 1, {{441, 1}}},
      {"OHPInsertSheetType:WhiteSeet", {}, 0},
      {"GradationEnhance:Yes", {}, 1, {{979, 1}}},
      {"TrustMarking:Yes", {}, 1, {{504, 1}}},
      {"SpecifyOffsetUnit:Pages", {}, 0},
      {"SpecifyOffsetUnit:", {}, 0},
  }, kWorkingOnly);
}

// What the installed options no longer allow goes back when the device attributes are updated.
TEST_F(OrbaldiConverters, DeviceOptions) {
  // The number after the items is the answer for the whole update: 0 in the last group means that
  // a device-option rule refused the set. A missing option item leads to no correction in the rows
  // for 437 and the sixth tray, so 11 stays in 265 when 810 is unknown. For the holes, item 445
  // holds 0 for two, 1 for four and 2 for three. The three-hole unit thus turns 0 into 2, and the
  // two-or-three unit turns 1 into 0.
  RunOptionCases({
      {"16KAIW without its pair", {{806, 0}, {804, 2}, {8, 283}, {327, 282}}, 1, {{8, 9}, {327, 8}}},
      {"16KAIW with its pair", {{806, 1}, {804, 2}, {8, 283}, {327, 282}}, 1, {{8, 283}, {327, 282}}},
      {"8KAI output without its pair",
       {{806, 1}, {804, 2}, {262, 257}, {326, 259}},
       1,
       {{262, 267}, {326, 0}, {344, 0}}},
      {"8K16K without 437", {{806, 0}, {804, 2}, {8, 283}, {437, kAbsent}}, 1, {{8, 283}}},
      {"sixth tray removed",
       {{265, 11}, {407, 11}, {408, 11}, {409, 11}, {481, 1}, {389, 11}, {4116, 11}, {4102, 12}},
       1,
       {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {481, 0}, {389, 7}, {4116, 0}, {4102, 48}}},
      {"sixth tray present", {{810, 1}, {265, 11}, {4102, 12}}, 1, {{265, 11}, {4102, 12}}},
      {"sixth tray unknown", {{810, kAbsent}, {265, 11}}, 1, {{265, 11}}},
      {"no finisher", With(kNoFinisher, {{266, 23}, {444, 14}, {326, 259}}), 1,
       {{266, 1}, {444, 0}, {326, 0}, {344, 0}}},
      {"finisher 10 keeps a mixed A4 in portrait", With(kFinisher10Device, {{326, 1542}, {266, 23}}), 1,
       {{326, 1542}, {266, 12}, {444, 0}}},
      {"finisher 10 drops a mixed A3 in portrait", With(kFinisher10Device, {{326, 1542}, {8, 8}}), 1, {{326, 0}}},
      {"finisher 10 drops double staples", With(kFinisher10Device, {{326, 771}}), 1, {{326, 0}}},
      {"finisher 7 output tray unpunched", {{266, 23}, {444, 14}}, 1, {{266, 24}, {444, 0}}},
      {"finisher 7 output tray punched", {{266, 23}, {344, 771}}, 1, {{266, 12}, {344, 771}}},
      // The paper's step clears the paper type, so the output size's step no longer applies.
      {"finisher 10 envelope on super-thick paper",
       With(kFinisher10Device, {{8, 43}, {262, 73}, {388, 84}}),
       1,
       {{8, 9}, {327, 8}, {262, 73}, {388, 0}}},
      {"finisher 10 envelope output on super-thick paper", With(kFinisher10Device, {{262, 73}, {388, 84}}), 1,
       {{262, 267}, {388, 0}}},
      {"finisher 10 super-thick A4", With(kFinisher10Device, {{388, 85}}), 1, {{8, 9}, {388, 0}}},
      // The finisher's correction clears the output selection before the super-thick paper is looked at.
      {"finisher 10 with an output selection", With(kFinisher10Device, {{444, 13}, {388, 84}}), 1,
       {{444, 0}, {388, 0}}},
      {"finisher 7 keeps super-thick paper", {{388, 84}}, 1, {{388, 84}}},
      {"side tray removed", {{266, 15}, {444, 2}}, 1, {{266, 1}, {444, 0}}},
      {"two-or-four unit drops three holes", {{1058, 2}, {445, 2}, {344, 771}}, 1, {{445, 0}, {344, 771}}},
      {"two-or-three unit drops four holes", {{1058, 4}, {445, 1}}, 1, {{445, 0}}},
      {"three-hole unit", With(kFinisher3, {{445, 0}}), 1, {{445, 2}}},
      {"two-hole unit", With(kFinisher3, {{1058, 1}, {445, 2}, {344, 771}}), 1, {{445, 0}, {344, 771}}},
      {"no punch unit", {{1058, 0}, {445, 2}, {344, 771}}, 1, {{445, 0}, {344, 0}}},
      // The device-option rules.
      {"booklet tray without a finisher", {{807, 0}, {1058, 0}}, 0},
      {"booklet tray with finisher 10", {{807, 10}, {1058, 0}}, 0},
      {"booklet tray unknown", {{794, kAbsent}}, 0},
      {"finisher 10 with a punch unit", {{807, 10}, {794, 0}}, 0},
      {"finisher 3 with the three-hole unit", kFinisher3, 1},
      {"finisher 3 with the two-or-four unit", {{807, 3}}, 0},
      {"punch unit unknown", {{1058, kAbsent}}, 0},
      {"centre tray with a finisher", {{798, 1}}, 0},
      {"centre tray without a finisher", With(kNoFinisher, {{798, 1}}), 1},
  });
}

// The choices look their targets up, then read each of their conditions once; the paper and output sizes ask the
// paper-size group against each of 0 to 4, then the 8K/16K kind; the output bin asks the side tray, the centre
// tray, the finisher against each of 10, 7 and 3, then the booklet tray, whatever the word.
TEST_F(OrbaldiConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // These lists are for a word the converter does not know, so they end where a write would begin.
  // SetDefault looks up 26 targets before it asks the finisher and the centre tray. PaperSize
  // reads 804 five times, once for each group from 0 to 4. PrintMode has no condition, and its
  // list is just its targets.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8,   262, 265, 320, 326, 481, 267,  325, 321, 404,  405, 406,  336, 339,
                                   293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112, 807, 798}},
      {"AC_PaperSize", 1041, {8, 327, 804, 804, 804, 804, 804, 806}},
      {"AC_OutPaperSize", 1002, {262, 804, 804, 804, 804, 804, 806}},
      {"AC_OutBin", 1001, {266, 444, 780, 798, 807, 807, 807, 794}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 798}},
      {"AC_PaperType", 1074, {388, 807, 780}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058}},
  });
  // An accepted word adds two more passes over its targets, the check and the write; the refused
  // "Finisher" with kind 10 ends after the conditions. In the MainTray row 807 and 798 are missing
  // from the items and so from the list, yet the word is accepted. Item 444 is gone through there
  // too, although MainTray keeps its value.
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "16KAIW", {{8, 9}, {327, 8}, {804, 2}, {806, 1}}, 1,
       {8, 327, 804, 804, 804, 804, 804, 806, 8, 327, 8, 327}},
      {"AC_OutPaperSize", 1002, "A4", {{262, 9}, {804, 2}, {806, 0}}, 1,
       {262, 804, 804, 804, 804, 804, 806, 262, 262}},
      {"AC_OutBin", 1001, "BookletTray", {{266, 1}, {444, 0}, {780, 0}, {798, 0}, {807, 3}, {794, 1}}, 1,
       {266, 444, 780, 798, 807, 807, 807, 794, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "SideJun", {{266, 1}, {444, 0}, {780, 1}, {798, 1}, {807, 10}, {794, 0}}, 1,
       {266, 444, 780, 798, 807, 807, 807, 794, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "MainTray", {{266, 1}, {444, 0}, {780, 0}, {794, 1}}, 1,
       {266, 444, 780, 794, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "Finisher", {{266, 1}, {444, 0}, {780, 0}, {798, 1}, {807, 10}, {794, 0}}, 0,
       {266, 444, 780, 798, 807, 807, 807, 794}},
  });
  Close();
}

// No value text is refused before anything is read: no target, no condition, with a set and without one.
TEST_F(OrbaldiConverters, NoValueTextIsRefusedBeforeAnyRead) {
  ASSERT_NE(Open(), nullptr);
  // The lookup of targets comes first in the other read tests, so the check for a missing text has
  // to stand before that lookup and not beside the comparison of the words.
  ExpectNoValueTextReadsNothing(*h->object, {
      {"AC_SPL_SetDefault", 1134},
      {"AC_PaperSize", 1041},
      {"AC_OutPaperSize", 1002},
      {"AC_OutBin", 1001},
      {"AC_PaperSource", 1000},
      {"AC_OffsetCatch", 1055},
      {"AC_PaperType", 1074},
      {"AC_OHPInsertSeet", 1112},
      {"AC_OHPInsertSheet", 1262},
      {"AC_OHPInsertSeetType", 1113},
      {"AC_OHPInsertSheetType", 1263},
      {"AC_OHPInsertSheetBin", 1075},
  });
  Close();
}

}  // namespace
