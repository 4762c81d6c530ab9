// CQvDdmYostra, installed under its first driver name: its member lists, device options, user forms, the
// status and device records and the device update. The records start from CQvDdmGrivoltII's.
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "settingslib/models/tests/yostra_items.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Checks how the open model object presents and corrects the device's state: the names and order
// of its member lists, the settings that fall back when an option is missing, the limits of user
// forms, the status and device records it fills, and the update that writes a record back into
// items. Most tests are tables of starting items or record changes with the expected answer and
// values. The same option items run through them all, and they depend on each other: the mailbox
// unit needs the finisher, and the finisher needs both the tray module and the hard disk.
class YostraDevice : public YostraModel {};

// The text and password items a device record is written to, holding earlier values.
void DeviceItems() {
  // The earlier value makes a write visible: the update with empty texts expects "" in 1063 and
  // 1034, and an item it skipped would still read "was".
  for (DWORD id : {1070u, 1083u, 1071u, 1084u, 1063u, 1065u, 1064u, 1085u, 1086u, 1034u, 1052u, 1056u})
    SetText(id, "was");
  // The password items are created in the write-only text class, apart from the plain texts above,
  // and start with their own marker.
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
}

// Positions are checked as well as names, so adding, dropping or moving a member changes the
// counts and indexes here even if its behaviour is right.
TEST_F(YostraDevice, MemberLists) {
  YostraItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // Asserted rather than expected, because the fixed indexes below would run past the end of a
  // shorter list. The other three lists are guarded in the same way.
  ASSERT_EQ(converters.size(), 178u);
  // A set keeps each name once, so equal sizes mean that no converter name occurs twice. A
  // replaced converter must therefore take the place of the inherited one and not stand beside it.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(converters[121], "AC_Copies");
  EXPECT_EQ(converters[122], "AC_PaperSize");
  EXPECT_EQ(converters.back(), "AC_TabPrint");
  // The inherited rules kept, then the class's own, the switched-off ones last.
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 152u);
  EXPECT_EQ(rules[59], "CSR_PAPERSOURCEtoPAPERSIZE");
  // Indexes 104 and 105 are neighbours, so a rule added or removed anywhere before them shifts
  // both checks.
  EXPECT_EQ(rules[104], "CSR_MAILBOX");
  EXPECT_EQ(rules[105], "CSR_OUTPAPERtoSADDLESTICH");
  EXPECT_EQ(rules[rules.size() - 2], "CSR_PRINTTYPEtoPRIVATECOLLATE");
  EXPECT_EQ(rules.back(), "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION");
  // The same check for repeats: an inherited rule and the class's own must not both be listed
  // under one name.
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 17u);
  EXPECT_EQ(devices[0], "DEVAC_CONFIDENTIALUSERNAME");
  EXPECT_EQ(devices[1], "DEVAC_ROMVERSION");
  EXPECT_EQ(devices[2], "DEVAC_HDD");
  EXPECT_EQ(devices.back(), "DEVAC_PunchHoleStatusToPunchHole");
  const auto deviceRules = Names(h->object->deviceRules);
  ASSERT_EQ(deviceRules.size(), 9u);
  EXPECT_EQ(deviceRules[0], "DEVCSR_OStoJobOwner");
  EXPECT_EQ(deviceRules[3], "DEVCSR_JobOwnerNameUser");
  EXPECT_EQ(deviceRules[4], "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY");
  // The rule that refuses a large tray without a tray module; DeviceOptions expects its name,
  // without the prefix, as the reason for that refusal.
  EXPECT_EQ(deviceRules.back(), "DEVCSR_TRAYMODULEtoHCS");
}

// Settings the fitted options no longer support fall back; impossible option combinations are refused.
TEST_F(YostraDevice, DeviceOptions) {
  // Enough to keep the tray-module fallback out of a row. With no module the trays, the large tray
  // and the finisher are all reset, which would hide the effect the row is after.
  const std::vector<Item> module = {{805, 1}};
  // All three are needed for a finisher to stay: without the module it is removed, and without the
  // hard disk the whole combination is refused.
  const std::vector<Item> finisher = {{805, 1}, {807, 3}, {771, 1}};
  // A refused row has an empty item list and names the rule that refused it. One fallback can lead
  // to others: with no tray module, 807 drops to 0, and then bin 266 goes from 12 to 1 and the
  // staple items to 0. A missing mailbox unit resets 444, 266 and 972, but a missing bin 4 resets
  // only 444. Losing a wide paper size clears a mixed-size staple and keeps a plain one, while
  // losing a wide output size clears the plain staple too.
  RunOptionCases({
      {"no hard disk, sample print", {{334, 2}}, 1, {{334, 0}}},
      {"hard disk, delayed print", {{771, 1}, {334, 4}}, 1, {{334, 4}}},
      {"no hard disk, delayed print", {{334, 4}}, 1, {{334, 0}}},
      {"hard disk with memory selection 1", {{771, 1}, {803, 1}, {334, 2}}, 0, {}, "HDDtoMEMORY"},
      {"group 1, COM10 paper and output", {{804, 1}, {8, 20}, {262, 20}, {327, 5}}, 1,
       {{8, 9}, {327, 8}, {262, 267}}},
      {"group 2, B4", {{804, 2}, {8, 12}, {327, 13}}, 1, {{8, 12}, {327, 13}}},
      {"group 0, B4 output", {{804, 0}, {262, 12}}, 1, {{262, 267}}},
      {"group 5 changes nothing", {{804, 5}, {8, 20}, {262, 20}}, 1, {{8, 20}, {262, 20}}},
      {"narrow 8K/16K, wide 8K paper with a mixed-size staple",
       With(finisher, {{804, 2}, {806, 0}, {8, 282}, {327, 283}, {262, 267}, {320, 9}, {326, 1542}, {437, 1}}), 1,
       {{8, 9}, {327, 8}, {320, 0}, {326, 0}, {437, 0}}},
      {"narrow 8K/16K, wide 8K paper, plain staple",
       With(finisher, {{804, 2}, {806, 0}, {8, 282}, {262, 267}, {320, 2}, {326, 259}, {437, 1}}), 1,
       {{8, 9}, {320, 2}, {326, 259}, {437, 1}}},
      {"narrow 8K/16K, wide 16K output with a staple",
       With(finisher, {{804, 2}, {806, 0}, {262, 283}, {320, 2}, {326, 259}}), 1,
       {{262, 267}, {320, 0}, {326, 0}}},
      {"wide 8K/16K, 16K output without staple or punch", {{804, 2}, {806, 1}, {262, 258}, {437, 1}}, 1,
       {{262, 267}, {437, 1}}},
      {"no tray module: trays, large tray and finisher removed",
       {{807, 3}, {771, 1}, {265, 262}, {4116, 2}, {266, 12}, {320, 2}, {326, 259}}, 1,
       {{265, 7}, {4116, 0}, {807, 0}, {810, 0}, {266, 1}, {320, 0}, {326, 0}}},
      {"module 1: the large trays fall back", With(module, {{265, 261}, {481, 1}, {389, 262}, {407, 261}}), 1,
       {{265, 7}, {481, 0}, {389, 7}, {407, 1}}},
      {"module 2: trays 3 and 4 fall back", {{805, 2}, {408, 257}, {409, 2}, {265, 261}}, 1,
       {{408, 1}, {409, 1}, {265, 261}}},
      {"no large tray: Tray6", With(module, {{265, 11}, {4116, 11}, {408, 11}}), 1,
       {{265, 7}, {4116, 0}, {408, 1}}},
      {"large tray: Tray6 kept", With(module, {{810, 1}, {265, 11}}), 1, {{265, 11}}},
      {"no finisher", With(module, {{266, 23}, {444, 14}, {341, 1}, {344, 771}}), 1,
       {{266, 1}, {444, 0}, {341, 0}, {344, 0}}},
      {"no mailbox unit, mailbox 4", With(finisher, {{444, 6}, {266, 5}, {972, 1}}), 1,
       {{444, 0}, {266, 1}, {972, 0}}},
      {"mailbox unit without bin 4", With(finisher, {{772, 1}, {444, 6}, {266, 5}, {972, 1}}), 1, {{444, 0}, {266, 5}, {972, 1}}},
      {"mailbox unit with bin 4", With(finisher, {{772, 1}, {816, 1}, {444, 6}, {266, 5}}), 1,
       {{444, 6}, {266, 5}}},
      {"large tray without a tray module", {{810, 1}}, 0, {}, "TRAYMODULEtoHCS"},
      {"mailbox unit without the finisher", With(module, {{772, 1}}), 0, {}, "FINISHERtoOPTION_MAILBOX"},
      {"finisher without the hard disk", With(module, {{807, 3}}), 0, {}, "HDDtoFINISHER"},
      {"no hard-disk item", {{771, kAbsent}}, 0, {}, "HDDtoFINISHER"},
  });
}

TEST_F(YostraDevice, UserForms) {
  // A row is the form number, long side, short side, unit and whether it is taken. In unit 1 the
  // sides run from 984 to 4320 and from 889 to 2970; unit 2 has the same limits divided by 2.54,
  // so 4320 becomes 1701. The form of 2000 by 2100 has both sides in range but is refused because
  // the long side is the shorter one. Numbers 0 and 21 are refused with a size that is otherwise
  // good.
  RunUserForms({
      {1, 4320, 2970, 1, true},  {2, 984, 889, 1, true},   {3, 4321, 2000, 1, false}, {4, 2000, 888, 1, false},
      {5, 2000, 2100, 1, false}, {6, 1701, 1169, 2, true}, {7, 387, 350, 2, true},    {8, 1702, 1000, 2, false},
      {9, 1000, 349, 2, false},  {21, 2970, 2100, 1, false}, {0, 2970, 2100, 1, false},
  });
}

// The status fields this model reports, and those it clears.
TEST_F(YostraDevice, StatusFields) {
  // Each row gives items, a byte offset in the status record and the value expected there. Many
  // values are codes from a table and not the item itself: 265 at 11 gives 8, 968 at 0 gives 2,
  // and an unlisted value such as 999 gives 0. Item 4122 passes through unchanged. The rows for
  // 338, 352, 346 and 1092 set an item and still expect 0, so these fields stay empty whatever the
  // item says.
  RunStatusFields({
      {{{968, 1}}, 1088, 1},
      {{{968, 0}}, 1088, 2},
      {{{511, 1}}, 1094, 2},
      {{{4121, 2}}, 1136, 3},
      {{{4121, 5}}, 1136, 0},
      {{{4122, 9999}}, 1138, 9999},
      {{{972, 1}}, 1144, 2},
      {{{4116, 262}}, 1112, 8},
      {{{4116, 0}}, 1112, 1},
      {{{265, 11}}, 24, 8},
      {{{265, 4}}, 24, 12},
      {{{265, 999}}, 24, 0},
      {{{4112, 1}}, 338, 0},
      {{{4097, 1}}, 352, 0},
      {{{445, 2}}, 346, 0},
      {{{967, 1}}, 1092, 0},
      // The base's duplex switching and dashed lines.
      {{{963, 1}}, 1086, 1},
      {{{4114, 15}}, 1090, 5},
  });
  const PrintStatus s = Status({{4124, 65000}});
  LONG pages = 0;
  // Read as a full LONG from its byte offset. The value 65000 is above the signed 16-bit limit of
  // 32767, so a field written as a short would not give it back.
  std::memcpy(&pages, reinterpret_cast<const BYTE*>(&s) + 2876, sizeof pages);
  EXPECT_EQ(pages, 65000);
  EXPECT_EQ(TextAt(&s, 3598, 5), "");
}

TEST_F(YostraDevice, DeviceFields) {
  // Fitted is 1 and not fitted is 2, as for the hard disk, so 0 means that nothing is reported.
  // The finisher reports 3 when fitted. Selections are one above their item (805 at 2 gives 3, 803
  // at 3 gives 4), except that 803 at 0 gives 0. Rows without items expect a fixed value, and the
  // booklet tray and punch setting stay 0 even when their items are 1.
  RunDeviceFields({
      {{}, offsetof(DeviceInfo, sDuplexUnit), 1},
      {{}, offsetof(DeviceInfo, sOffsetCatchTray), 1},
      {{}, offsetof(DeviceInfo, sOffsetTray), 1},
      {{}, offsetof(DeviceInfo, sManualTray), 1},
      {{{771, 1}}, offsetof(DeviceInfo, sHardDisk), 1},
      {{{771, 0}}, offsetof(DeviceInfo, sHardDisk), 2},
      {{{810, 1}}, offsetof(DeviceInfo, sBigTray), 1},
      {{{807, 3}}, offsetof(DeviceInfo, sFinisherTray), 3},
      {{{807, 0}}, offsetof(DeviceInfo, sFinisherTray), 2},
      {{{803, 0}}, offsetof(DeviceInfo, sMemorySelect), 0},
      {{{803, 3}}, offsetof(DeviceInfo, sMemorySelect), 4},
      {{{805, 2}}, offsetof(DeviceInfo, sTrayModuleSelect), 3},
      {{{794, 1}}, offsetof(DeviceInfo, sBookletTray), 0},
      {{{1058, 1}}, offsetof(DeviceInfo, sPanchHoleSetting), 0},
      // The base's mail-box sorter and bins, job boxes and copy source.
      {{{772, 1}}, offsetof(DeviceInfo, sMailBoxSorter), 1},
      {{{816, 0}}, offsetof(DeviceInfo, sOutBinCapsMailN[3]), 2},
      {{{1107, 1}}, offsetof(DeviceInfo, sEnableJBA), 1},
      {{{1055, 2}}, offsetof(DeviceInfo, sCopyDefaultSource), 3},
      {{}, offsetof(DeviceInfo, sSideTray), 0},
  });
}

// The device record written back: options through their tables, texts within their limits, password pairs.
TEST_F(YostraDevice, DeviceUpdate) {
  // The zero goes right after the text, so length counts characters only: 24 characters at 774
  // fill bytes 774 to 797 and put the zero at 798. The row for 25 characters then writes an 'a'
  // over that byte.
  auto text = [](DeviceInfo& d, size_t offset, size_t length) {
    std::memset(reinterpret_cast<BYTE*>(&d) + offset, 'a', length);
    reinterpret_cast<BYTE*>(&d)[offset + length] = 0;
  };
  // A zero in the first byte makes the text empty, whatever follows it.
  auto clear = [](DeviceInfo& d, size_t offset) { reinterpret_cast<BYTE*>(&d)[offset] = 0; };
  // Sets the two options a finisher depends on; rows that fit a finisher or a mailbox call it
  // first, or the option rules would interfere with them.
  auto module = [](DeviceInfo& d) {
    d.sTrayModuleSelect = 2;  // module 1
    d.sHardDisk = 1;
  };
  // Each row changes the record before the update and then gives the answer, the items and the
  // texts expected. DeviceItems supplies the old texts, so a text the update should replace can be
  // told from one it never wrote. Limits are tested from both sides: 12 password characters pass
  // and 13 are refused, 8 account characters pass and 9 are refused.
  RunDeviceCases({
      {"hard disk and finisher", [&](DeviceInfo& d) { module(d); d.sFinisherTray = 3; }, 1,
       {{771, 1}, {807, 3}, {805, 1}}},
      {"hard disk 3 and finisher 1 leave their items", [&](DeviceInfo& d) {
         // The record uses 1 and 2 for the hard disk, so 3 matches neither and item 771 keeps its
         // 0.
         module(d);
         d.sHardDisk = 3;
         // The finisher is reported as 3 or 2, so 1 has no item value either and 807 stays 0.
         d.sFinisherTray = 1;
       }, 1, {{771, 0}, {807, 0}}},
      {"memory 4, paper-size group 3, wide 8K/16K", [&](DeviceInfo& d) {
         // These record codes lie one above their items: 4 becomes 3 for the memory and the group,
         // and 2 becomes 1 for the 8K/16K kind.
         d.sMemorySelect = 4;
         d.sPaperSizeGroup = 4;
         d.s8K16KSize = 2;
       }, 1, {{803, 3}, {804, 3}, {806, 1}}},
      {"mailbox unit with bins 1 and 10", [&](DeviceInfo& d) {
         module(d);
         d.sFinisherTray = 3;
         d.sMailBoxSorter = 1;
         // The array counts from 0 and the bins from 1, so index i goes to item 813+i: index 0 to
         // 813, index 9 to 822.
         d.sOutBinCapsMailN[0] = 1;
         d.sOutBinCapsMailN[9] = 1;
         // The code for not fitted, which has to arrive as 0 in item 817.
         d.sOutBinCapsMailN[4] = 2;
       }, 1, {{772, 1}, {813, 1}, {822, 1}, {817, 0}}},
      {"large tray without a tray module", [&](DeviceInfo& d) { d.sBigTray = 1; }, 0},
      {"report user of 24 characters", [&](DeviceInfo& d) { text(d, 774, 24); }, 1, {}, {{1033, std::string(24, 'a')}}},
      {"report user of 25 characters", [&](DeviceInfo& d) { text(d, 774, 24); reinterpret_cast<BYTE*>(&d)[798] = 'a'; }, 0},
      {"account text of 8 characters", [&](DeviceInfo& d) { text(d, 1402, 8); }, 1, {}, {{1083, std::string(8, 'a')}}},
      {"account text of 9 characters", [&](DeviceInfo& d) { text(d, 1494, 9); }, 0},
      {"mail address without its zero", [&](DeviceInfo& d) {
         // Fills bytes 550 to 678 and leaves no zero among them. The update must refuse such a
         // text and not read on into the next field.
         std::memset(reinterpret_cast<BYTE*>(&d) + 550, 'a', 129);
       }, 0},
      {"password of 12 characters", [&](DeviceInfo& d) { text(d, 1746, 12); }, 1, {}, {{36865, std::string(12, 'a')}}},
      {"password of 13 characters", [&](DeviceInfo& d) { text(d, 1746, 13); }, 0},
      {"stored password text", [&](DeviceInfo& d) { text(d, 1442, 8); }, 1, {}, {{1085, std::string(8, 'a')}}},
      {"stored password text without its zero", [&](DeviceInfo& d) {
         // The same case for a stored password text: all 18 bytes from 1534 are filled, with no
         // zero to end it.
         std::memset(reinterpret_cast<BYTE*>(&d) + 1534, 'a', 18);
       }, 0},
      {"both password texts empty", [&](DeviceInfo& d) {
         // An empty text is a value to store, not a sign to leave the item alone: the items listed
         // must change from their old markers to "".
         for (size_t at : {1746u, 804u, 1428u, 1442u}) clear(d, at);
       }, 1, {}, {{36865, ""}, {1063, ""}, {1034, ""}, {36870, ""}, {1085, ""}}},
  }, DeviceItems);
}

// After a setting string the device mode's paper length and width bits follow a user-defined size.
TEST_F(YostraDevice, FieldBitsAfterASetting) {
  // Flags that cannot be read start from 0.
  for (auto [settings, start, want] : {std::tuple{"PaperSize:UserSetting", 0x10, 0x1C},
                                       std::tuple{"PaperSize:A4", 0x1C, 0x10},
                                       std::tuple{"PaperSize:UserSetting", kAbsent, 0xC}}) {
    // Names the setting in a failure message, since all three rounds fail at the same source
    // lines.
    SCOPED_TRACE(settings);
    StartItems();
    // Has to follow StartItems, so that this start value is the one in place when the printer is
    // opened.
    Given({{6, start}});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, settings), 1);
    // Bits 0x4 and 0x8 are the paper length and width flags of the device mode. The user-defined
    // size adds both, 0x10 to 0x1C; A4 removes both, 0x1C to 0x10; the other bits are kept. With
    // item 6 absent the flags start from 0, and only 0xC results.
    EXPECT_EQ(Working(6), want);
    Close();
  }
  // Only the user-defined size (256) is a user-defined size, not a paper whose own code is 77.
  StartItems();
  // The flags start with both size bits set, so the test can see them being cleared.
  Given({{8, 77}, {6, 0x1C}});
  ASSERT_NE(Open(), nullptr);
  // The setting does not touch the paper, yet the flags drop from 0x1C to 0x10: the bits are
  // worked out again after a setting string, whatever it changes.
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1);
  EXPECT_EQ(Working(6), 0x10);
  Close();
}

// The 8K/16K correction reads the kind once for the sizes it does not offer.
TEST_F(YostraDevice, EightKSixteenKReadsTheKindOnce) {
  ASSERT_NE(Open(), nullptr);
  // The wide 8K paper with no staple or punch. The kind, 806, is left out because each row adds
  // its own: kind 0 does not offer 282, so the paper falls back to 9, while kinds 1 and 2 leave it
  // at 282. In each row 806 may be read only once, although both the paper and the output size are
  // checked against it.
  const std::vector<Item> sizes = {{8, 282}, {262, 9}, {327, 8}, {437, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}};
  // Kind, and the paper size after.
  RunConverterCallReads(*h->object, {{"option", {806}}},
                        {
                            {"DEVAC_8K16K", 0, nullptr,
                             {.items = With(sizes, {{806, 0}}), .answer = 1, .counts = {1}, .after = {{8, 9}}}},
                            {"DEVAC_8K16K", 0, nullptr,
                             {.items = With(sizes, {{806, 1}}), .answer = 1, .counts = {1}, .after = {{8, 282}}}},
                            {"DEVAC_8K16K", 0, nullptr,
                             {.items = With(sizes, {{806, 2}}), .answer = 1, .counts = {1}, .after = {{8, 282}}}},
                        });
  Close();
}

}  // namespace
