// CQvDdmMuskel_31 device options: the device rules and what the device-option converters take back.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "settingslib/catalogue/muskel_drivers.h"
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/models/tests/muskel_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/rules/tests/trace_lines.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Checks how the device options of the first Muskel driver are judged, corrected and carried to
// and from the printer records. The fixture installs the driver with its start items, and several
// tests hand tables of item values to shared runners that compare the answer, the refusing rule
// and the items afterwards. Rules refuse an update with 0, while converters let it pass and change
// the settings the options do not support. The last tests call single converters by name and
// compare the order of their item reads and writes. Put and PutText fill a DeviceInfo by byte
// offset.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// A text written into a record field from its offset, with its zero.
void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  // The caller keeps the offset, the text and its zero inside the record: the nine characters
  // written at 774 take ten bytes, 774 to 783.
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.c_str(), text.size() + 1);
}

class MuskelDevice : public ModelTest {
 protected:
  // MuskelDeviceItems leaves item 1029, the ROM version, unset, unlike MuskelLaterItems, which
  // starts it at 1.
  void SetUp() override { Install(catalogue::MuskelDriverName(), "2.5.34.3", MuskelDeviceItems); }
};

TEST_F(MuskelDevice, MemberLists) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The vectors are compared as a whole, so a converter that is added, dropped or moved fails
  // here, not just one that is renamed.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_BookletTray", "DEVAC_Finisher", "DEVAC_HDD",
                                      "DEVAC_HddToOffset", "DEVAC_SIDETRAY", "DEVAC_TrayModuleSelect",
                                      "DEVAC_PaperSizeGroup", "DEVAC_PunchHoleStatusToPunchHole",
                                      "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_JobOwnerName", "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY",
                                      "DEVCSR_FINISHERtoOPTION_TRAYMODULE_SELECT", "DEVCSR_HDDtoFINISHER"}));
}

// Each refused case meets the neighbouring rules, so that the named one is what refuses. The
// finisher without a tray module has its hard disk (771 = 1), and the finisher without the hard
// disk has module 2 (805 = 2). A booklet tray passes once finisher 3, a module and the disk are
// all there. Finisher kind 1 is refused by the hard-disk rule even with the disk present.
TEST_F(MuskelDevice, DeviceRules) {
  // A row gives the items, the answer, the items expected afterwards, the refusing rule without
  // its DEVCSR_ prefix, and the texts. The items not named keep their start values, which for the
  // options is 0, so a missing option needs no entry.
  RunOptionCases({
      {"job end report without an address", {{1050, 1}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
      {"job end report with an address", {{1050, 1}}, 1, {}, {}, {{1051, "a@b"}}},
      {"owner by name without a name", {{1031, 7}}, 0, {}, "JobOwnerName", {{1025, ""}}},
      {"owner by name with a name", {{1031, 7}}, 1, {}, {}, {{1025, "owner"}}},
      {"booklet tray without the finisher", {{794, 1}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"booklet tray with the finisher", {{794, 1}, {807, 3}, {805, 1}, {771, 1}}, 1},
      {"finisher without a tray module", {{807, 3}, {771, 1}}, 0, {}, "FINISHERtoOPTION_TRAYMODULE_SELECT"},
      {"finisher without the hard disk", {{807, 3}, {805, 2}}, 0, {}, "HDDtoFINISHER"},
      {"finisher of another kind", {{807, 1}, {771, 1}}, 0, {}, "HDDtoFINISHER"},
      {"job owner 6 on the NT family", {{1031, 6}}, 1},
  });
}

TEST_F(MuskelDevice, JobOwnerOn9x) {
  // The family is switched before the cases run. The same 1031 = 6 passes in DeviceRules on the NT
  // family, so the refusal here comes from the family alone.
  Use9xFamily();
  RunOptionCases({{"job owner 6", {{1031, 6}}, 0, {}, "OStoJobOwner"}});
}

// Corrections can build on one another. DEVAC_BookletTray on its own moves output bin 21 to 23,
// but the case without a booklet tray ends at 1, because the finisher is off as well. A correction
// also touches just the values that need the option: without the duplex unit 321 goes from 2 to 0,
// but a poster value of 1 stays.
TEST_F(MuskelDevice, OptionsTakeBackSettings) {
  // The values fallen back to are largely the start values of MuskelItems, such as 9 for item 8,
  // 267 for item 262, 7 for trays 265 and 389, and 1 for bin 266. The case without a hard disk
  // supplies a user name, so that the missing disk and not the missing name clears 334.
  RunOptionCases({
      {"no duplex unit", {{16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit, poster", {{16, 3}, {321, 1}}, 1, {{16, 1}, {321, 1}}},
      {"duplex unit", {{775, 1}, {16, 2}, {321, 2}}, 1, {{16, 2}, {321, 2}}},
      {"no booklet tray", {{320, 11}, {326, 2056}, {496, 1}, {4097, 4}, {266, 21}}, 1,
       {{320, 0}, {326, 0}, {496, 0}, {4097, 0}, {266, 1}}},
      {"booklet tray", {{794, 1}, {807, 3}, {805, 1}, {771, 1}, {320, 11}, {266, 21}}, 1, {{320, 11}, {266, 21}}},
      {"no finisher", {{266, 12}, {444, 1}, {331, 1}, {320, 2}, {326, 259}, {341, 1}, {344, 771}}, 1,
       {{266, 1}, {444, 0}, {331, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}}},
      {"finisher keeps its bins", {{807, 3}, {805, 1}, {771, 1}, {266, 23}, {444, 1}, {331, 2}}, 1,
       {{266, 23}, {444, 1}, {331, 2}}},
      {"no hard disk", {{334, 2}}, 1, {{334, 0}}, {}, {{1033, "user"}}},
      {"offset tray without the hard disk", {{770, 1}, {331, 2}, {18, 1}, {334, 1}}, 1, {{331, 0}, {334, 0}}},
      {"offset tray, by job", {{770, 1}, {331, 1}, {18, 1}}, 1, {{331, 1}}},
      {"no offset tray or finisher", {{331, 1}}, 1, {{331, 0}}},
      {"no side tray", {{266, 15}, {444, 2}}, 1, {{266, 1}, {444, 0}}},
      {"side tray", {{780, 1}, {266, 15}, {444, 2}}, 1, {{266, 15}, {444, 2}}},
      {"no tray module", {{265, 3}, {481, 1}, {389, 2}, {407, 257}, {408, 3}}, 1,
       {{265, 7}, {481, 0}, {389, 7}, {407, 1}, {408, 1}}},
      {"module 1", {{805, 1}, {265, 3}, {389, 261}, {409, 2}}, 1, {{265, 3}, {389, 7}, {409, 1}}},
      {"module 2", {{805, 2}, {265, 2}, {407, 262}}, 1, {{265, 2}, {407, 1}}},
      {"module 3", {{805, 3}, {265, 261}, {408, 257}}, 1, {{265, 261}, {408, 1}}},
      {"group 0", {{8, 12}, {262, 43}}, 1, {{8, 9}, {262, 267}}},
      {"group 1", {{804, 1}, {8, 12}, {262, 257}}, 1, {{8, 12}, {262, 267}}},
      {"group 2", {{804, 2}, {8, 43}, {262, 12}}, 1, {{8, 9}, {262, 12}}},
      {"three-hole unit", {{1058, 1}, {445, 0}}, 1, {{445, 2}}},
      {"two-hole unit", {{445, 2}}, 1, {{445, 0}}},
      {"no user name", {{771, 1}, {334, 1}}, 1, {{334, 0}}},
      {"user name", {{771, 1}, {334, 1}}, 1, {{334, 1}}, {}, {{1033, "user"}}},
  });
}

// A row is the items, a byte offset in the status record and the 16-bit value expected there. The
// record has its own numbering: bin 23 is written as 1 and bin 15 as 23, so an item value must not
// be copied through unchanged. Bin 16 comes out as 0.
TEST_F(MuskelDevice, StatusFields) {
  RunStatusFields({
      {{{266, 23}}, 22, 1},     {{{266, 15}}, 22, 23},   {{{266, 16}}, 22, 0},   {{{320, 11}}, 94, 15},
      {{{320, 1}}, 94, 4},      {{{341, 2}}, 96, 4},     {{{4097, 4}}, 352, 5},  {{{445, 2}}, 346, 3},
      {{{445, 1}}, 346, 0},     {{{407, 261}}, 258, 13}, {{{496, 1}}, 338, 1},   {{{498, 0}}, 342, 2},
      {{{504, 1}}, 1074, 1},    {{{4111, 1}}, 1048, 2},
  });
  // Three neighbouring items are set to different values in one record, so a mix-up between them
  // would show. Items 416 and 417 land at 264 and 270, six bytes apart, so an offset does not
  // follow from the item number by steps of two.
  const PrintStatus s = Status({{415, 3}, {416, 2}, {417, 1}});
  EXPECT_EQ(Word(&s, 264), 2);
  EXPECT_EQ(Word(&s, 270), 1);
}

// One option can fill several fields: module 2 gives 2 at 300, 1 at 314 and 2 at 318. Presence
// fields hold 1 for there and 2 for not there, as at 296 for finisher 3 and 0. Other fields are
// shifted by one, so 803 = 2 reads as 3 and 1031 = 7 as 8, while 1062 passes unchanged.
TEST_F(MuskelDevice, DeviceFieldsRead) {
  RunDeviceFields({
      {{{805, 2}}, 300, 2},  {{{805, 2}}, 314, 1},  {{{805, 2}}, 318, 2},  {{{805, 3}}, 318, 1},
      {{{805, 1}}, 302, 1},  {{{807, 3}}, 336, 3},  {{{807, 3}}, 296, 1},  {{{807, 3}}, 282, 1},
      {{{807, 0}}, 296, 2},  {{{803, 2}}, 772, 3},  {{{1058, 1}}, 408, 2}, {{{1062, 15}}, 932, 15},
      {{{804, 3}}, 904, 4},  {{{775, 1}}, 272, 1},  {{{770, 0}}, 286, 2},  {{{1031, 7}}, 328, 8},
      {{}, 278, 0},          {{}, 902, 0},
  });
  const std::vector<BYTE> d = Device({}, {{1070, "account"}, {1064, "stored-3"}});
  // An empty vector means no record was read, and the test stops before TextAt is given its data
  // pointer.
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(TextAt(d.data(), 1368, 34), "account");
  EXPECT_EQ(TextAt(d.data(), 838, 17), "stored-3");
}

// The opposite way to DeviceFieldsRead. The module comes from three fields together: 2, 1, 2 gives
// module 2 and 1, 2, 2 gives module 1, while 1, 1, 2 matches none and gives 0. An unknown booklet
// number also becomes 0 and the update still answers 1. Overlong texts are refused instead: a user
// name may have 8 characters and the secured text 12. A refusal stores nothing else from the
// record, so sMemorySelect = 3 beside the nine-character name leaves 803 at 0.
TEST_F(MuskelDevice, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"tray module 2", [](DeviceInfo& d) { Put(d, 300, 2), Put(d, 314, 1), Put(d, 318, 2); }, 1, {{805, 2}}},
          {"no tray module combination", [](DeviceInfo& d) { Put(d, 300, 1), Put(d, 314, 1), Put(d, 318, 2); }, 1,
           {{805, 0}}},
          {"finisher from the mailbox field", [](DeviceInfo& d) {
             // The disk and a valid module combination go with the finisher, since DeviceRules
             // shows that a finisher without either is refused.
             d.sMailBoxFinisher = 1, d.sHardDisk = 1, Put(d, 300, 1), Put(d, 314, 2), Put(d, 318, 2);
           },
           1, {{807, 3}, {805, 1}, {771, 1}, {773, 1}}},
          {"finisher off takes the booklet tray off", [](DeviceInfo& d) {
             // The booklet tray asked for here is dropped and the update passes, whereas item 794
             // = 1 without a finisher is refused in DeviceRules. Item 1058 ends at 0 too, although
             // its record field is set.
             d.sMailBoxFinisher = 2, d.sBookletTray = 1, d.sPanchHoleSetting = 2;
           },
           1, {{807, 0}, {794, 0}, {1058, 0}}},
          {"memory 3", [](DeviceInfo& d) { d.sMemorySelect = 3; }, 1, {{803, 2}}},
          {"booklet number 20", [](DeviceInfo& d) { Put(d, 932, 20); }, 1, {{1062, 20}}},
          {"booklet number 30 has no row", [](DeviceInfo& d) { Put(d, 932, 30); }, 1, {{1062, 0}}},
          {"header print on the NT family", [](DeviceInfo& d) { d.sHeaderPrintSetting = 1; }, 1, {{1042, 1}}},
          {"user name at 8", [](DeviceInfo& d) { PutText(d, 774, "12345678"); }, 1, {}, {{1033, "12345678"}}},
          {"user name of 9", [](DeviceInfo& d) { PutText(d, 774, "123456789"), d.sMemorySelect = 3; }, 0,
           {{803, 0}}, {{1033, ""}}},
          {"secured text over 12", [](DeviceInfo& d) { PutText(d, 1746, "1234567890123"); }, 0},
          {"secured text at 12", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
      },
      {}, [](DeviceInfo& d) {
        // A zero in the first byte makes each of these texts empty. It has to happen before a case
        // writes its own text, or the twelve characters put at 1746 would be lost before they
        // reach 36865.
        for (size_t at : {1746u, 715u, 739u, 804u, 821u, 838u}) reinterpret_cast<BYTE*>(&d)[at] = 0;
      });
}

// The status and device readers end with their answer as a "Result" line.
TEST_F(MuskelDevice, ReadersTraceTheirResult) {
  // The items are in place before the open, and the trace level is given with the open itself, so
  // both readers run with tracing on.
  StartItems();
  ASSERT_NE(Open(kLogTrace), nullptr);
  using Lines = std::vector<std::string>;
  {
    SinkScope s;
    // Taken before the call, so that the reader's own lines can be told from those of the calls
    // nested in it.
    const int depth = TraceDepth();
    PrintStatus status{};
    EXPECT_EQ(h->object->GetStatus(&status), 1);
    EXPECT_EQ(OwnTraceLines(s.sink, depth), (Lines{"サポート可能な全印刷情報の取得{", "Result:True", "}"}));
  }
  {
    // A fresh sink keeps the lines of the first reader out of this comparison.
    SinkScope s;
    const int depth = TraceDepth();
    DeviceInfo info{};
    EXPECT_EQ(h->object->GetDeviceInfo(&info), 1);
    EXPECT_EQ(OwnTraceLines(s.sink, depth), (Lines{"デバイス情報取得{", "Result:True", "}"}));
  }
}

// After a set, the finisher's main tray gives way to the printer's main tray for SRA3 and short user papers.
TEST_F(MuskelDevice, OutputBinAfterSet) {
  // Three things must hold together: finisher 3, bin 23 and a paper that calls for the change. Bin
  // 23 without the finisher stays, and so does bin 12 with it. For user papers the limit lies
  // between 1399 and 1400 in item 1439: the first moves the bin to 1, the second leaves it at 23.
  RunSettings(
      {
          {"PaperSize:SRA3", {{807, 3}, {266, 23}}, 1, {{266, 1}}},
          {"PaperSize:SRA3", {{266, 23}}, 1, {{266, 23}}},
          // An output size that cannot be read is none: the paper size does not stand in for it.
          {"PaperSize:SRA3", {{807, 3}, {266, 23}, {262, kAbsent}}, 1, {{266, 23}}},
          {"PaperSize:A4", {{807, 3}, {266, 23}}, 1, {{266, 23}}},
          {"PaperSize:User20", {{807, 3}, {266, 23}, {1439, 1399}, {1545, 1000}}, 1, {{266, 1}}},
          {"PaperSize:User20", {{807, 3}, {266, 23}, {1439, 1400}, {1545, 1000}}, 1, {{266, 23}}},
          {"PaperSize:User20", {{807, 3}, {266, 12}, {1439, 1399}, {1545, 1000}}, 1, {{266, 12}}},
      },
      kWorkingOnly);
}

// A guarded option converter tests its device option before it looks its targets up: a failing guard reads
// nothing else; a passing one is followed by the target lookups in target order.
TEST_F(MuskelDevice, OptionGuardsComeBeforeTheTargets) {
  ASSERT_NE(Open(), nullptr);
  // The DEVAC_DuplexUnit rows show two guards in a row. With 775 = 1 it stops after one read; with
  // 775 = 0 and 16 = 1 there is nothing to correct and it stops after two; with 16 = 2 it goes on
  // to its targets 16 and 321.
  const struct {
    const char* converter;
    std::vector<Item> items;
    std::vector<DWORD> first;  // the reads the call starts with
  } cases[] = {
      {"DEVAC_DuplexUnit", {{775, 1}, {16, 2}, {321, 2}}, {775}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 1}, {321, 2}}, {775, 16}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 2}, {321, 2}}, {775, 16, 16, 321}},
      {"DEVAC_BookletTray", {{794, 1}, {266, 21}, {320, 11}, {326, 1}, {496, 1}, {4097, 4}}, {794}},
      {"DEVAC_BookletTray", {{794, 0}, {266, 21}, {320, 0}, {326, 0}, {496, 0}, {4097, 0}},
       {794, 266, 320, 326, 496, 4097}},
      {"DEVAC_Finisher", {{807, 3}, {266, 12}, {444, 1}, {320, 1}, {326, 1}, {341, 1}, {344, 1}, {496, 1}, {4097, 4},
                          {331, 2}}, {807}},
      {"DEVAC_HDD", {{771, 1}, {334, 1}, {331, 2}}, {771}},
      {"DEVAC_HDD", {{771, 0}, {334, 1}, {331, 0}, {770, 0}}, {771, 334, 331}},
      {"DEVAC_HddToOffset", {{770, 1}, {807, 0}, {331, 2}}, {770}},
      {"DEVAC_HddToOffset", {{770, 0}, {807, 0}, {331, 2}}, {770, 807, 331}},
  };
  for (const auto& c : cases) {
    CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    // Short guards read nothing else.
    CallReadsCase want{c.items, 1};
    (c.first.size() <= 2 ? want.order : want.first) = c.first;
    // The conditional above chooses which member receives the list. Up to two ids are the complete
    // order, so any further read fails; a longer list is just the start, and later reads may
    // follow it.
    ExpectCallReads(c.converter, [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); }, {}, want);
  }
  Close();
}

// The tray-module correction reads the module once for its steps.
TEST_F(MuskelDevice, TrayModuleReadOnce) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* module = ConverterNamed(h->object->deviceConverters, "DEVAC_TrayModuleSelect");
  ASSERT_NE(module, nullptr);
  // The values are mixed so that each module keeps a different part. Module 1 keeps 3 but drops 2,
  // 257, 261 and 262; module 2 keeps 2, 3 and 257; module 3 keeps 3, 261 and 262. Dropped trays
  // become 7 in 265 and 389, and 1 in 407 to 409.
  const std::vector<Item> trays = {{265, 3}, {481, 1}, {389, 2}, {407, 261}, {408, 257}, {409, 262}};
  // Value 4 is no known module, and the trays are expected back unchanged, not reset as for module
  // 0.
  const std::vector<std::pair<LONG, std::vector<Item>>> kModules = {
      {0, {{265, 7}, {481, 0}, {389, 7}, {407, 1}, {408, 1}, {409, 1}}},
      {1, {{265, 3}, {481, 1}, {389, 7}, {407, 1}, {408, 1}, {409, 1}}},
      {2, {{265, 3}, {389, 2}, {407, 1}, {408, 257}, {409, 1}}},
      {3, {{265, 3}, {389, 7}, {407, 261}, {408, 1}, {409, 262}}},
      {4, trays},
  };
  // The count of 1 applies to item 805. However many of the trays are changed, the module may not
  // be read again between the steps.
  for (const auto& [value, after] : kModules)
    ExpectCallReads("tray module " + std::to_string(value), [&](CAttrSet* set) { return module->Convert(0, nullptr, set); },
                    {{"tray module", {805}}}, {.items = With(trays, {{805, value}}), .answer = 1, .counts = {1}, .after = after});
  Close();
}

// The option corrections look their targets up once and write each step through them, one write per step:
// the booklet-tray steps each with the finisher's main tray, the stacker selection with its offset catch, the
// six finishing items at once, the paper source with the OHP sheets.
TEST_F(MuskelDevice, CorrectionsWriteEachStepThroughTheirTargets) {
  ASSERT_NE(Open(), nullptr);
  // Each list names a converter's targets in lookup order. Then and Written join them into the
  // expected trace, so changing the order of the lookups breaks the test even when the final
  // values stay right.
  const std::vector<DWORD> duplex = {16, 321}, booklet = {266, 320, 326, 496, 4097},
                           finisher = {266, 444, 320, 326, 341, 344, 496, 4097, 331}, hdd = {334, 331},
                           offset = {331}, side = {444, 266}, trays = {265, 481, 389, 407, 408, 409}, holes = {445},
                           user = {334};
  // Item 331 is left out because the two finisher cases differ in it alone: 2 is taken back to 0
  // and 3 stays, with the same trace.
  const std::vector<Item> finishing = {{807, 0}, {266, 12}, {444, 1}, {320, 1}, {326, 1}, {341, 1}, {344, 1},
                                       {496, 1}, {4097, 4}};
  // Here one converter runs alone, so results can differ from a full device update: the
  // booklet-tray case stops at bin 23. Not every converter is guarded. DEVAC_DuplexUnit reads 775
  // and 16 before its targets, but DEVAC_SIDETRAY, DEVAC_TrayModuleSelect and the last two look up
  // their targets first and then read the option or text that decides.
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_DuplexUnit", 0, nullptr,
       {.items = {{775, 0}, {16, 2}, {321, 2}}, .answer = 1,
        .order = Written(Then(Written(Then({775, 16}, duplex), duplex), {321}), duplex), .after = {{16, 1}, {321, 0}}}},
      {"DEVAC_BookletTray", 0, nullptr,
       {.items = {{794, 0}, {266, 21}, {320, 11}, {326, 1}, {496, 1}, {4097, 4}}, .answer = 1,
        .order = Written(Then(Written(Then(Written(Then(Then({794}, booklet), {320}), booklet), {496}), booklet), {4097}),
                         booklet),
        .after = {{266, 23}, {320, 0}, {326, 0}, {496, 0}, {4097, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = With(finishing, {{331, 2}}), .answer = 1,
        .order = Written(Written(Then(Written(Then(Then({807}, finisher), {266}), finisher), {444, 331}), finisher),
                         finisher),
        .after = {{266, 1}, {444, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {496, 0}, {4097, 0}, {331, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = With(finishing, {{331, 3}}), .answer = 1,
        .order = Written(Written(Then(Written(Then(Then({807}, finisher), {266}), finisher), {444, 331}), finisher),
                         finisher),
        .after = {{444, 0}, {331, 3}}}},
      {"DEVAC_HDD", 0, nullptr,
       {.items = {{771, 0}, {334, 1}, {331, 2}, {770, 1}, {18, 1}}, .answer = 1,
        .order = Written(Written(Then(Then({771}, hdd), {770, 331, 18}), hdd), hdd), .after = {{334, 0}, {331, 0}}}},
      {"DEVAC_HddToOffset", 0, nullptr,
       {.items = {{770, 0}, {807, 0}, {331, 2}}, .answer = 1, .order = Written(Then({770, 807}, offset), offset),
        .after = {{331, 0}}}},
      {"DEVAC_SIDETRAY", 0, nullptr,
       {.items = {{444, 3}, {266, 15}, {780, 0}}, .answer = 1, .order = Written(Then(side, {780, 266}), side),
        .after = {{444, 0}, {266, 1}}}},
      {"DEVAC_TrayModuleSelect", 0, nullptr,
       {.items = {{265, 2}, {481, 1}, {389, 3}, {407, 261}, {408, 7}, {409, 262}, {805, 1}}, .answer = 1,
        .order = Written(Then(Written(Then(Written(Then(trays, {805, 265}), trays), {389, 407}), trays), {408, 409}),
                         trays),
        .after = {{265, 7}, {481, 0}, {389, 3}, {407, 1}, {408, 7}, {409, 1}}}},
      {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
       {.items = {{445, 0}, {1058, 3}}, .answer = 1, .order = Written(Then(holes, {1058}), holes), .after = {{445, 2}}}},
      {"DEVAC_CONFIDENTIALUSERNAME", 0, nullptr,
       {.items = {{334, 1}}, .answer = 1, .order = Written(Then(user, {1033, 1033, 334}), user), .after = {{334, 0}},
        .texts = {{1033, ""}}}},
  });
  Close();
}

}  // namespace
