// CQvDdmSorquin4: the device-option converters and rules, the status and device records over the Vantoro
// ones, the device-record writer, paper margins and user papers.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/sorquin4_items.h"

namespace {

using namespace modeltest;

// Copies the text as raw bytes with no check against the field's length, so offset plus length,
// and the terminator if asked for, must stay within DeviceInfo. The over-long cases rely on this:
// 129 characters from 550 fill 550 to 678 and put the terminator at 679, in the bytes of the next
// text.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

class Sorquin4Device : public Sorquin4Model {};

// Sizes the group lacks, stale feeder trays, offset catch, finishing by the finisher and the trays fitted.
TEST_F(Sorquin4Device, DeviceOptionConverters) {
  // A row gives the items before, the answer and the items after. A size missing from the group
  // falls back to 9 with partner 8, an output size to 267. A stale tray falls back by its kind: 7
  // for the paper source and the interleaf tray, 1 for a cover, 0 for the separator. The interleaf
  // sheets (481) go off together with their tray, not with a stale paper source. Unknown groups
  // and feeders, such as 7 and 3, change nothing, and neither does a set without one of the
  // targets.
  RunOptionCases({
      {"group 1 lacks 8KAI and 8X10", {{804, 1}, {8, 257}, {327, 258}, {262, 259}}, 1,
       {{8, 9}, {327, 8}, {262, 267}}},
      {"group 2 has B4", {{804, 2}, {8, 12}, {327, 13}}, 1, {{8, 12}, {327, 13}}},
      {"group 2 lacks JENVKAKU6 as output size", {{804, 2}, {262, 419}}, 1, {{8, 9}, {262, 267}}},
      {"group 4 lacks Hagaki", {{804, 4}, {8, 43}}, 1, {{8, 9}}},
      {"group 7: nothing changes", {{804, 7}, {8, 43}}, 1, {{8, 43}}},
      {"one-tray feeder: the two-tray feeder's Tray6", {{810, 1}, {265, 274}, {389, 11}, {481, 1}}, 1,
       {{265, 7}, {389, 11}, {481, 1}}},
      {"no feeder: the interleaf tray and its sheets", {{810, 0}, {389, 268}, {481, 1}}, 1, {{389, 7}, {481, 0}}},
      {"two-tray feeder: the one-tray feeder's Tray6", {{810, 2}, {407, 11}, {4116, 11}}, 1, {{407, 1}, {4116, 0}}},
      {"feeder 3: nothing changes", {{810, 3}, {265, 11}}, 1, {{265, 11}}},
      {"no separator item: nothing changes", {{810, 0}, {265, 11}, {4116, kAbsent}}, 1, {{265, 11}}},
      {"no finisher, offset tray fitted", {{807, 0}, {1058, 0}, {794, 0}, {770, 1}, {331, 2}, {266, 12}, {326, 774}},
       1, {{266, 1}, {326, 0}, {331, 2}, {1058, 0}, {445, 0}}},
      {"no finisher, no offset tray", {{807, 0}, {1058, 0}, {794, 0}, {770, 0}, {331, 2}, {407, 264}, {447, 1}}, 1,
       {{331, 0}, {407, 1}, {447, 0}}},
      {"finisher 3, unit 4 and four holes", {{807, 3}, {1058, 4}, {794, 0}, {445, 1}, {344, 771}}, 1,
       {{1058, 4}, {445, 0}, {344, 771}}},
      {"finisher 3, unit 1", {{807, 3}, {1058, 1}, {794, 0}, {445, 2}, {4116, 264}}, 1,
       {{1058, 1}, {445, 0}, {4116, 0}}},
      {"finisher 4, unit 2 and three holes", {{807, 4}, {1058, 2}, {445, 2}, {344, 257}}, 1,
       {{1058, 2}, {445, 0}, {344, 257}}},
      {"finisher 4, unit 3", {{807, 4}, {1058, 3}, {445, 0}}, 1, {{1058, 3}, {445, 2}}},
      {"finisher 4 keeps Tray8", {{807, 4}, {408, 264}}, 1, {{408, 264}}},
      {"no booklet tray: any fold off", {{794, 0}, {4097, 2}, {793, 1}, {266, 20}, {326, 774}}, 1,
       {{4097, 0}, {266, 23}, {326, 774}}},
      {"no folded-paper tray: tri-fold and Z-fold off", {{793, 0}, {4097, 3}, {497, 1}, {266, 20}}, 1,
       {{4097, 0}, {497, 0}, {266, 23}}},
      {"unit 2: three holes off", {{1058, 2}, {445, 2}}, 1, {{445, 0}}},
  });
}

TEST_F(Sorquin4Device, DeviceOptionRules) {
  // The last text names the rule that must refuse. The rules decide on the fitted pair: no
  // finisher with unit 1 is refused here, although DEVAC_Finisher called alone writes 0 to the
  // punch unit when there is no finisher. Finisher 3 goes with units 1 and 3 but not 2, and the
  // folded-paper tray is refused with finisher 3 as well as without a finisher.
  RunOptionCases({
      {"finisher 3 with unit 2", {{807, 3}, {1058, 2}, {794, 0}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"no finisher with unit 1", {{807, 0}, {1058, 1}, {794, 0}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"finisher 5", {{807, 5}, {1058, 2}, {794, 0}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"folded-paper tray without finisher", {{807, 0}, {1058, 0}, {794, 0}, {793, 1}}, 0, {},
       "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"folded-paper tray with finisher 3", {{807, 3}, {1058, 1}, {793, 1}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"booklet tray with finisher 3", {{807, 3}, {1058, 3}, {794, 1}}, 1, {{1058, 3}}},
  });
}

TEST_F(Sorquin4Device, StatusRecord) {
  // A row is an item value, an offset in the record and the number expected there. Item 8235 gives
  // 2 for 0 and 1 for 1, item 8242 gives one more than its value, and a value outside the table
  // gives 0. The six rows from 1101 to 977 expect 0 although their item is 1; 4117 is passed on
  // unchanged.
  RunStatusFields({
      {{{8235, 0}}, 1182, 2},
      {{{8235, 1}}, 1182, 1},
      {{{8235, 5}}, 1182, 0},
      {{{8242, 3}}, 1186, 4},
      {{{8242, 4}}, 1186, 0},
      {{{1101, 1}}, 206, 0},
      {{{475, 1}}, 192, 0},
      {{{478, 1}}, 1068, 0},
      {{{972, 1}}, 1144, 0},
      {{{979, 1}}, 1162, 0},
      {{{977, 1}}, 1170, 0},
      {{{4117, 10}}, 1118, 10},
  });
}

TEST_F(Sorquin4Device, DeviceRecord) {
  // The feeder is stored through a table, 2 as 4 and 0 as 2, and a value without a row becomes 0.
  // The rows without items expect a fixed 1, and the envelope fuser and mail box fields stay 0
  // even when their item is 1.
  RunDeviceFields({
      {{{810, 2}}, offsetof(DeviceInfo, sBigTray), 4},
      {{{810, 0}}, offsetof(DeviceInfo, sBigTray), 2},
      {{{810, 3}}, offsetof(DeviceInfo, sBigTray), 0},
      {{{9491, 0}}, offsetof(DeviceInfo, sRemoveAppNameFromDocName), 2},
      {{}, offsetof(DeviceInfo, sHardDisk), 1},
      {{}, offsetof(DeviceInfo, sDuplexUnit), 1},
      {{{9485, 1}}, offsetof(DeviceInfo, sEnvelopeFuser), 0},
      {{{772, 1}}, offsetof(DeviceInfo, sMailBoxSorter), 0},
      {{{813, 1}}, offsetof(DeviceInfo, sOutBinCapsMailN), 0},
      {{{807, 3}}, offsetof(DeviceInfo, sFinisherTray), 3},
  });
}

// The status query of an object that is not initialised leaves the record; the profile names are cleared.
TEST_F(Sorquin4Device, StatusTextsAndUninitialised) {
  Sorquin4Items();
  ASSERT_NE(Open(), nullptr);
  PrintStatus status;
  // The record is filled with a pattern other than 0, so a zero found afterwards must have been
  // written by the query.
  std::memset(&status, 0x55, sizeof status);
  ASSERT_EQ(qvPAPI_GetStatus(h, &status), 1);
  // These are 260 bytes, tested to the last one, because a text that is merely terminated would
  // leave the pattern behind its first byte.
  for (size_t at = 520; at <= 779; ++at) EXPECT_EQ(reinterpret_cast<BYTE*>(&status)[at], 0) << at;
  EXPECT_EQ(Word(&status, 188), 0);
}

// The memory size, option fields through their tables, texts and passwords at and over their limits.
TEST_F(Sorquin4Device, DeviceRecordWriter) {
  // A row edits a device record, then gives the answer, the items and the texts that must follow.
  // Table fields mostly store one more than the item: group 5 becomes 4, variant 2 becomes 1. A
  // field value without a row keeps the item, as a password length of 13 leaves 811 at 4. The
  // report address holds 128 characters and the password 12; one more refuses the record, and the
  // old text stays. The last row turns punch setting 1 into unit 2, which finisher 3 does not
  // take, so the finisher stays at 4.
  RunDeviceCases({
      {"the memory size is 768", [](DeviceInfo&) {}, 1, {{1428, 768}}},
      {"offset trays: the second stands", [](DeviceInfo& d) { d.sOffsetCatchTray = 1, d.sOffsetTray = 2; }, 1,
       {{770, 0}}},
      {"punch setting 1 is unit 2", [](DeviceInfo& d) { d.sPanchHoleSetting = 1, d.sFinisherTray = 4; }, 1,
       {{1058, 2}, {807, 4}}},
      {"punch setting 4 has no row", [](DeviceInfo& d) { d.sPanchHoleSetting = 4; }, 1, {{1058, 2}}},
      {"group and variant", [](DeviceInfo& d) { d.sPaperSizeGroup = 5, d.s8K16KSize = 2; }, 1, {{804, 4}, {806, 1}}},
      {"password length 12 and 13",
       [](DeviceInfo& d) { d.sMinLengthPassword = 12, d.sSubstTray = 6, d.sJobOwner = 8, d.sUserIDType = 2; }, 1,
       {{811, 12}, {1037, 5}, {1031, 7}, {1087, 1}}},
      {"no rows: items kept", [](DeviceInfo& d) { d.sMinLengthPassword = 13, d.sSubstTray = 5, d.sBigTray = 3; }, 1,
       {{811, 4}, {1037, 2}, {810, 0}}},
      {"document name and header", [](DeviceInfo& d) { d.sRemoveAppNameFromDocName = 1, d.sHeaderPrintSetting = 1; },
       1, {{9491, 1}, {1042, 1}}},
      {"report address of 128", [](DeviceInfo& d) { PutText(d, 550, std::string(128, 'm')); }, 1, {},
       {{1051, std::string(128, 'm')}}},
      {"report address of 129", [](DeviceInfo& d) { PutText(d, 550, std::string(129, 'm')); PutText(d, 679, "x"); }, 0,
       {}, {{1051, ""}, {1054, ""}}},
      {"report address unterminated", [](DeviceInfo& d) { PutText(d, 550, std::string(129, 'm'), false); }, 0, {},
       {{1051, ""}}},
      {"password of 12", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {}, {{36865, "123456789012"}}},
      {"password of 13", [](DeviceInfo& d) { PutText(d, 1746, "1234567890123"); }, 0, {}, {{36865, "pw-1"}}},
      {"stored form only", [](DeviceInfo& d) { PutText(d, 715, ""), PutText(d, 821, "7777"); }, 1, {},
       {{1065, "7777"}, {36867, "pw-2"}}},
      {"both empty", [](DeviceInfo& d) { PutText(d, 1746, ""), PutText(d, 804, ""); }, 1, {},
       {{36865, ""}, {1063, ""}, {1034, ""}}},
      {"a refused finisher", [](DeviceInfo& d) { d.sFinisherTray = 3, d.sPanchHoleSetting = 1; }, 0, {{807, 4}}},
  }, [] {
    // The starting values are chosen to show the outcome: 811 at 4 and 1037 at 2 are what the rows
    // without a table entry must keep, and finisher 4 with unit 2 is a pair the rules accept.
    Given({{811, 4}, {1037, 2}, {1058, 2}, {807, 4}, {9491, 0}, {1042, 0}, {1087, 0}});
    SetText(1051, "");
    SetText(1054, "");
    SetText(36865, "pw-1", kDdmClassWriteOnlyText);
    SetText(36867, "pw-2", kDdmClassWriteOnlyText);
    // These start as x, so an empty text expected later proves that the writer cleared it.
    for (DWORD id : {1034u, 1052u, 1063u, 1065u}) SetText(id, "x");
  });
}

TEST_F(Sorquin4Device, PaperMargins) {
  Sorquin4Items();
  ASSERT_NE(Open(), nullptr);
  // A single margin may be 500 but not 501 or negative. Opposite margins must also leave some
  // paper: for Hagaki 500 + 500 = 1000 is refused and 499 + 500 = 999 is taken. Names match in
  // either case, as a3 shows, and sizes outside the default group, such as JENVKAKU6 and 8KAIW,
  // still have margins, while User5 has none even at 0.
  RunMarginCases({
      {"A4", {50, 50, 50, 50}, 1},
      {"A4", {600, 0, 600, 0}, 0},
      {"A4", {500, 500, 500, 500}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A4", {-1, 0, 0, 0}, 0},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"Hagaki", {499, 0, 500, 0}, 1},
      {"a3", {0, 0, 0, 0}, 1},
      {"JENVKAKU6", {0, 0, 0, 0}, 1},
      {"8KAIW", {0, 0, 0, 0}, 1},
      {"SRA3", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
      {"User0", {0, 0, 0, 0}, 0},
      {"User5", {0, 0, 0, 0}, 0},
  });
}

// Long edge 1480 to 4570 and short edge 1000 to 3050 (0.1 mm), or 583 to 1799 and 394 to 1201 (0.01 inch).
TEST_F(Sorquin4Device, UserPaperLimits) {
  Sorquin4Items();
  ASSERT_NE(Open(), nullptr);
  // A row gives the long edge, the short edge, the unit and whether the size is taken. The inch
  // limits are the rounded metric ones: 148.0 mm is 5.83 inches, so 1480 becomes 583, and 3050
  // becomes 1201. Unit 3 goes by the inch limits too, since 583 by 394 would be far below the
  // metric minimum. A long edge shorter than the short one is refused (2000 by 2100), equal edges
  // are taken.
  RunUserFormsHJVer6({
      {4570, 3050, 1, true}, {4571, 3050, 1, false}, {1479, 1000, 1, false}, {2000, 2100, 1, false},
      {2100, 2100, 1, true}, {1799, 1201, 2, true},  {1800, 1201, 2, false}, {583, 394, 3, true},
  });
}

// The punch-hole and other device options look their targets up before they test a value; the tray options
// ask their option first: the reads each call starts with.
TEST_F(Sorquin4Device, OptionConvertersLookTheirTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  // The order of the items in a row does not matter; the second list is the order of the reads.
  // The booklet row ends with 4097 twice, once as the last target looked up and once for its
  // value.
  RunDeviceConverterFirstReads(*h->object, {
      {"DEVAC_PunchHoleStatusToPunchHole", {{1058, 2}, {445, 2}, {344, 257}}, {445, 344, 1058}},
      {"DEVAC_BookletTray", {{794, 0}, {4097, 5}, {266, 12}, {326, 0}, {4112, 1}}, {794, 266, 326, 4112, 4097, 4097}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {4097, 2}, {266, 12}, {497, 1}}, {793, 266, 4097, 497, 4097}},
      {"DEVAC_HddToOffset", {{331, 1}, {770, 0}, {807, 0}}, {331, 770, 807}},
      {"DEVAC_PaperSizeGroup", {{8, 9}, {262, 267}, {327, 8}, {804, 1}}, {8, 262, 327, 804}},
      {"DEVAC_OptionHCFSelect",
       {{265, 7}, {481, 0}, {389, 7}, {407, 1}, {408, 1}, {409, 1}, {4116, 0}, {810, 0}},
       {265, 481, 389, 407, 408, 409, 4116, 810}},
  });
  Close();
}

// Without the booklet tray the folding goes, without the folded-paper tray the tri-fold and then the Z-fold: the
// option asked first, the targets looked up only when the tray is not fitted; the folded-paper tray's two writes
// come in turn. A fitted tray, or a missing option or target, writes nothing.
TEST_F(Sorquin4Device, OptionTraysAskTheOptionFirst) {
  ASSERT_NE(Open(), nullptr);
  // The order within these lists is the look-up order. A missing target ends the call at that
  // point, so with 4112 absent the reads stop after 326 and no item changes.
  const std::vector<DWORD> booklet = {266, 326, 4112, 4097}, folded = {266, 4097, 497};
  // Written adds the targets read again by a write, and the folded-paper tray has it twice when
  // both folds go. With fold 2 the tri-fold is cleared and the output moves from 21 to 23, then
  // the Z-fold is cleared. With fold 5 just the Z-fold is cleared, so there is one write and the
  // output stays 21. An absent option is expected to leave no read at all.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_BookletTray", {{266, 12}, {326, 5}, {4112, 1}, {4097, 5}, {794, 1}}, {794},
       {{266, 12}, {4112, 1}, {4097, 5}}},
      {"DEVAC_BookletTray", {{266, 12}, {326, 5}, {4112, 1}, {4097, 5}, {794, 0}},
       Written(Then({794}, Then(booklet, {4097})), booklet), {{266, 23}, {326, 5}, {4112, 0}, {4097, 0}}},
      {"DEVAC_BookletTray", {{266, 12}, {326, 5}, {4112, kAbsent}, {4097, 5}, {794, 0}}, {794, 266, 326},
       {{266, 12}, {4097, 5}}},
      {"DEVAC_BookletTray", {{266, 12}, {326, 5}, {4112, 1}, {4097, 5}, {794, kAbsent}}, {},
       {{266, 12}, {4112, 1}, {4097, 5}}},
      {"DEVAC_FoldedPaperTray", {{266, 21}, {4097, 2}, {497, 1}, {793, 1}}, {793},
       {{266, 21}, {4097, 2}, {497, 1}}},
      {"DEVAC_FoldedPaperTray", {{266, 21}, {4097, 2}, {497, 1}, {793, 0}},
       Written(Written(Then({793}, Then(folded, {4097})), folded), folded), {{266, 23}, {4097, 0}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{266, 21}, {4097, 5}, {497, 1}, {793, 0}},
       Written(Then({793}, Then(folded, {4097})), folded), {{266, 21}, {4097, 5}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{266, 21}, {4097, 2}, {497, kAbsent}, {793, 0}}, {793, 266, 4097},
       {{266, 21}, {4097, 2}}},
      {"DEVAC_FoldedPaperTray", {{266, 21}, {4097, 2}, {497, 1}, {793, kAbsent}}, {},
       {{266, 21}, {4097, 2}, {497, 1}}},
  });
  Close();
}

// The number of holes: the targets, the punch unit, the holes where the unit asks them; a write only where a
// value changes.
TEST_F(Sorquin4Device, PunchHolesWriteOnlyWhatTheUnitChanges) {
  ASSERT_NE(Open(), nullptr);
  // The second 445 in the longer list is the current number of holes. Units 2 and 4 ask for it
  // because they allow two choices: 0 or 1 with unit 2, 0 or 2 with unit 4.
  const std::vector<DWORD> targets = {445, 344}, asked = {445, 344, 1058, 445};
  // With units 2 and 4 a number that the unit allows is left without a write, and another falls
  // back to 0, as 445 at 1 does with unit 4. Units 1 and 3 have one choice and write it without
  // asking, 0 and 2. The unknown unit 5 clears both the holes and item 344.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 5}, {1058, 2}}, asked, {{445, 1}, {344, 5}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {344, 5}, {1058, 2}}, Written(asked, targets),
       {{445, 0}, {344, 5}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {344, 5}, {1058, 4}}, asked, {{445, 2}, {344, 5}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 5}, {1058, 4}}, Written(asked, targets),
       {{445, 0}, {344, 5}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 5}, {1058, 3}}, Written({445, 344, 1058}, targets),
       {{445, 2}, {344, 5}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 5}, {1058, 1}}, Written({445, 344, 1058}, targets),
       {{445, 0}, {344, 5}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 5}, {1058, 5}}, Written({445, 344, 1058}, targets),
       {{445, 0}, {344, 0}}},
  });
  Close();
}

// The finisher and the punch unit are each read once for the cases they select.
TEST_F(Sorquin4Device, OptionsReadOnceForTheirCases) {
  ASSERT_NE(Open(), nullptr);
  // The punch unit is also a target of the finisher's: each look-up and write reads it with the output bin.
  const std::vector<ReadTally> tallies = {{"finisher", {807}}, {"punch unit", {1058}, {266}}};
  // The starting list holds settings that a finisher change can invalidate, among them Tray8 (264)
  // as the front cover and four holes (445 at 1).
  const std::vector<Item> finishing = {{266, 12}, {444, 14}, {326, 7},   {344, 5},   {4112, 1},
                                       {4097, 5},  {331, 2},   {445, 1},   {407, 264}, {408, 2},
                                       {409, 2},   {4116, 2},  {447, 2},   {770, 1}};
  CAttrConverter* finisher = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
  CAttrConverter* holes = ConverterNamed(h->object->deviceConverters, "DEVAC_PunchHoleStatusToPunchHole");
  // Both pointers are checked here because the calls below use them without a further test.
  ASSERT_TRUE(finisher && holes);
  auto fitted = [&](LONG kind, LONG unit) { return With(finishing, {{807, kind}, {1058, unit}}); };
  // The two counts follow the tallies: reads of the finisher, then of the punch unit on its own.
  // The unit is read for finishers 3 and 4 and not for 0 and 5. Finisher 4 turns unit 1 into 2 and
  // the four holes into 0, but with unit 2 already fitted it keeps them and leaves Tray8 as the
  // cover. Finisher 3 drops Tray8 to 1, and finisher 5 changes none of the items checked.
  const std::vector<std::pair<std::string, CallReadsCase>> kFinishers = {
      {"no finisher", {.items = fitted(0, 4), .answer = 1, .counts = {1, 0},
                       .after = {{266, 1}, {1058, 0}, {445, 0}, {407, 1}}}},
      {"finisher 3, unit 4", {.items = fitted(3, 4), .answer = 1, .counts = {1, 1},
                              .after = {{344, 5}, {1058, 4}, {445, 0}, {407, 1}}}},
      {"finisher 3, unit 1", {.items = fitted(3, 1), .answer = 1, .counts = {1, 1}, .after = {{1058, 1}, {445, 0}}}},
      {"finisher 4, unit 2", {.items = fitted(4, 2), .answer = 1, .counts = {1, 1},
                              .after = {{1058, 2}, {445, 1}, {407, 264}}}},
      {"finisher 4, unit 1", {.items = fitted(4, 1), .answer = 1, .counts = {1, 1}, .after = {{1058, 2}, {445, 0}}}},
      {"finisher 5", {.items = fitted(5, 4), .answer = 1, .counts = {1, 0}, .after = {{1058, 4}, {445, 1}}}},
  };
  for (const auto& [what, c] : kFinishers)
    ExpectCallReads(what, [&](CAttrSet* set) { return finisher->Convert(0, nullptr, set); }, tallies, c);
  // Units 0 and 5 are included so that values without a hole choice of their own also cost a
  // single read; the finisher is not read here.
  for (LONG unit : {0, 1, 2, 3, 4, 5})
    ExpectCallReads("punch unit " + std::to_string(unit), [&](CAttrSet* set) { return holes->Convert(0, nullptr, set); },
                    tallies, {.items = {{445, 1}, {344, 5}, {1058, unit}}, .answer = 1, .counts = {0, 1}});
  Close();
}

// The feeder's fallback reads the feeder once, then tests each tray setting in turn, also when the feeder leaves
// no tray stale or is not in the set: nothing is written then.
TEST_F(Sorquin4Device, FeederFallbackTestsEachTrayWhateverTheFeeder) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {265, 481, 389, 407, 408, 409, 4116};
  // The interleaf sheets (481) are a target but not a tray setting, so they are looked up with the
  // others and missing from the tests.
  const std::vector<DWORD> tested = {265, 389, 407, 408, 409, 4116};
  // Each tray setting holds a number that belongs to one feeder or the other (11, 274 or 268), so
  // a wrongly applied fallback would change at least one of them and show in the items afterwards.
  const std::vector<Item> trays = {{265, 11}, {481, 1}, {389, 274}, {407, 268}, {408, 11}, {409, 274}, {4116, 268}};
  // Works on a copy, so the list itself stays as it is and can also serve as the expected outcome
  // of the three rows.
  const auto with = [&](Item option) {
    std::vector<Item> items = trays;
    items.push_back(option);
    return items;
  };
  // Feeders 3 and 5 have no stale trays, yet the six tests still run after the one read of the
  // feeder. With the feeder absent its read drops out of the list, and the tests follow the
  // targets directly.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_OptionHCFSelect", with({810, 3}), Joined({targets, {810}, tested}), trays},
      {"DEVAC_OptionHCFSelect", with({810, 5}), Joined({targets, {810}, tested}), trays},
      {"DEVAC_OptionHCFSelect", with({810, kAbsent}), Then(targets, tested), trays},
  });
  Close();
}

}  // namespace
