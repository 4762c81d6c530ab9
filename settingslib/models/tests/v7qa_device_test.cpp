// CQvDdmV7QA's device side: the settings that follow the options, the option rules, user paper, and the
// status, device and device-update records.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/v7qa_drivers.h"
#include "settingslib/models/tests/v7qa_items.h"
#include "settingslib/models/v7qa/v7qa.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Writes by byte offset, so a field can be filled whatever its declared type. Neither offset nor
// size is checked, so both must lie inside DeviceInfo. Bytes after a short text become zeros; a
// text of size bytes or more is cut and leaves no terminator.
void SetField(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}
// Leaves no zero byte in the field, which makes it an unterminated text.
void Fill(DeviceInfo& d, size_t offset, size_t size, char c) { std::memset(reinterpret_cast<BYTE*>(&d) + offset, c, size); }
// Both ends are inclusive, hence the + 1: 3603 to 3624 covers 22 bytes.
bool Zero(const void* record, size_t first, size_t last) {
  const BYTE* p = static_cast<const BYTE*>(record);
  return std::all_of(p + first, p + last + 1, [](BYTE b) { return b == 0; });
}

// The printer is installed anew for each test with V7QAItems as the item filler, so a row lists
// only what differs from those values. Many rows lean on 769, 771, 773, 775 and 787 being 0 and
// 778 being 1.
class V7QADevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::V7QADriverName(0), "2.3.2.4", V7QAItems); }
};

TEST_F(V7QADevice, SettingsThatFollowTheOptions) {
  // A row gives its name, the items set beforehand, the expected result and the items expected
  // afterwards. In the first row 775 is still 0, so 16 goes from 3 to 1 and 321 from 2 to 0; in
  // the second 16 is already 1 and 321 keeps its 2. Every row expects 1: an unfitting setting is
  // corrected, not refused.
  RunOptionCases({
      {"no duplex unit: duplex and booklet off", {{16, 3}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit, one-sided: the booklet stays", {{16, 1}, {321, 2}}, 1, {{16, 1}, {321, 2}}},
      {"the duplex unit keeps duplex", {{775, 1}, {16, 3}, {321, 2}}, 1, {{16, 3}, {321, 2}}},
      {"no duplex unit without the page composition", {{16, 2}, {321, kAbsent}}, 1, {{16, 2}}},
      {"no hard disk: a plain print", {{334, 2}}, 1, {{334, 0}}},
      {"the hard disk keeps the print type", {{771, 1}, {334, 2}}, 1, {{334, 2}}},
      {"no finisher: main tray, no staple or punch", {{266, 12}, {320, 5}, {341, 3}}, 1,
       {{266, 1}, {320, 0}, {341, 0}}},
      {"no finisher: another bin stays", {{266, 2}, {320, 5}, {341, 3}}, 1, {{266, 2}, {320, 0}, {341, 0}}},
      {"the finisher keeps them", {{773, 1}, {266, 12}, {320, 5}, {341, 3}}, 1, {{266, 12}, {320, 5}, {341, 3}}},
      {"no multi-tray module: its trays fall back", {{265, 266}, {333, 267}}, 1, {{265, 7}, {333, 1}}},
      {"no multi-tray module: Tray2 stays", {{265, 3}, {333, 3}}, 1, {{265, 3}, {333, 3}}},
      {"the multi-tray module keeps its trays", {{778, 0}, {787, 1}, {265, 266}, {333, 265}}, 1,
       {{265, 266}, {333, 265}}},
      {"the multi-tray module: Tray2 falls back", {{778, 0}, {787, 1}, {265, 3}, {333, 3}}, 1,
       {{265, 7}, {333, 1}}},
      {"no large-capacity tray, another source: the cover tray stays", {{265, 1}, {333, 11}}, 1,
       {{265, 1}, {333, 11}}},
      {"no large-capacity tray: Tray6 falls back", {{265, 11}, {333, 11}}, 1, {{265, 7}, {333, 1}}},
      {"the large-capacity tray keeps Tray6", {{769, 1}, {265, 11}, {333, 11}}, 1, {{265, 11}, {333, 11}}},
  });
}

TEST_F(V7QADevice, OptionRulesRefuseTheUpdate) {
  // A refused row expects 0 and names the rule. With 787 at 0 by default, 778 at 2 fails on its
  // value alone. A missing 1031 refuses too.
  RunOptionCases({
      {"neither tray module", {{778, 0}, {787, 0}}, 0, {}, "Tray4ToMultiTray"},
      {"both tray modules", {{778, 1}, {787, 1}}, 0, {}, "Tray4ToMultiTray"},
      {"a tray module value out of range", {{778, 2}}, 0, {}, "Tray4ToMultiTray"},
      {"offset unit and finisher", {{770, 1}, {773, 1}}, 0, {}, "POFFSETtoPSTAPLE"},
      {"the offset unit alone", {{770, 1}}, 1},
      {"the finisher alone", {{773, 1}}, 1},
      {"job owner 6 on the NT family", {{1031, 6}}, 1},
      {"no job owner item", {{1031, kAbsent}}, 0, {}, "OStoJobOwner"},
  });
  // The switch comes after the first batch because job owner 6 passes there and must be refused
  // from here on.
  Use9xFamily();
  RunOptionCases({{"job owner 6 on the 9x family", {{1031, 6}}, 0, {}, "OStoJobOwner"},
                  {"job owner 5 on the 9x family", {{1031, 5}}, 1}});
}

// The device record's fields through their maps, the shared items' later field winning, and the texts in
// order up to the first one over its limit or without its terminator.
TEST_F(V7QADevice, DeviceUpdate) {
  // t31 is the longest text accepted at offset 416; t32 is one too long although the 36-byte field
  // has room for it. t24 fills its 25-byte field up to the terminator.
  const std::string t31(31, 'a'), t32(32, 'a'), t24(24, 'b');
  // A row's function fills the record; the expected result, numbers and texts follow, then any
  // items set before the update. That last list makes "writes nothing" visible: 1031 starts at 2
  // and must still be 2.
  RunDeviceCases({
      {"options", [](DeviceInfo& d) {
         d.sDuplex = 1;
         d.sHardDisk = 1;
         d.sBigTray = 1;
         d.sSideTray = 1;
         d.sManualTray = 1;
         d.sInterposer = 1;
         // This field and the next are mapped, not copied: 6 is expected as 5 in item 1037, and 5
         // as 4 in item 803.
         d.sSubstTray = 6;
         d.sMemorySelect = 5;
         d.sSendMail = 1;
         d.sMetafileSpooling = 1;
       },
       1, {{775, 1}, {771, 1}, {769, 1}, {780, 1}, {786, 1}, {782, 1}, {1037, 5}, {803, 4}, {1050, 1}, {1026, 1}}},
      {"job owner 6 writes 5", [](DeviceInfo& d) { d.sJobOwner = 6; }, 1, {{1031, 5}}},
      {"job owner 4 writes nothing", [](DeviceInfo& d) { d.sJobOwner = 4; }, 1, {{1031, 2}}, {}, {{1031, 2}}},
      {"offset tray wins over the catch tray", [](DeviceInfo& d) {
         // Both fields feed item 770. The later field's 2 maps to 0 and replaces the 1; in the
         // next case its 0 writes nothing, so the 1 stands.
         d.sOffsetCatchTray = 1;
         d.sOffsetTray = 2;
       },
       1, {{770, 0}}},
      {"an offset tray without a value keeps the catch tray's", [](DeviceInfo& d) {
         d.sOffsetCatchTray = 1;
         d.sOffsetTray = 0;
       },
       1, {{770, 1}}},
      {"the mailbox finisher wins over the staple finisher", [](DeviceInfo& d) {
         d.sStapleFinisher = 1;
         d.sMailBoxFinisher = 2;
       },
       1, {{773, 0}}},
      {"the multi-tray module in place of the four trays", [](DeviceInfo& d) {
         d.sTrayModule3 = 1;
         // Takes 778 from its default 1 down to 0. With both tray items at 1 the update would be
         // refused, as in the next case.
         d.sTray4 = 2;
         d.sMultiTray = 1;
       },
       1, {{778, 0}, {787, 1}}},
      {"both tray modules refuse", [](DeviceInfo& d) {
         d.sTray4 = 1;
         d.sMultiTray = 1;
       },
       0, {{778, 1}, {787, 0}}},
      {"texts at their limits", [&](DeviceInfo& d) {
         SetField(d, 416, 36, t31);
         SetField(d, 774, 25, t24);
         SetField(d, 1746, 13, "1234");
         SetField(d, 715, 24, "123456789012");
         SetField(d, 739, 24, "abcdefghijkl");
       },
       1, {}, {{1025, t31}, {1033, t24}, {1034, "1234"}, {1052, "123456789012"}, {1056, "abcdefghijkl"}}},
      {"a text over its limit stops the later ones", [&](DeviceInfo& d) {
         // This option and the first two texts are valid, yet 775, 1025 and 1033 are expected
         // unwritten: one text over its limit drops the whole update.
         d.sDuplex = 1;
         SetField(d, 416, 36, "owner");
         SetField(d, 774, 25, "user");
         SetField(d, 1746, 13, "12345");
         SetField(d, 715, 24, "later");
       },
       0, {{775, 0}}, {{1025, ""}, {1033, ""}, {1034, ""}, {1052, ""}}},
      {"the first text over its limit", [&](DeviceInfo& d) { SetField(d, 416, 36, t32); }, 0, {}, {{1025, ""}}},
      {"an unterminated text", [](DeviceInfo& d) { Fill(d, 739, 24, 'x'); }, 0, {}, {{1056, ""}}},
  });
}

// On the Windows 9x family the header print setting is not written.
TEST_F(V7QADevice, HeaderPrintOnTheNtFamilyOnly) {
  // 1042 starts at 0, so the 1 proves a write and the 0 below proves none. The result is 1 both
  // times: the setting is skipped without refusing the update.
  RunDeviceCases({{"NT", [](DeviceInfo& d) { d.sHeaderPrintSetting = 1; }, 1, {{1042, 1}}}});
  Use9xFamily();
  RunDeviceCases({{"9x", [](DeviceInfo& d) { d.sHeaderPrintSetting = 1; }, 1, {{1042, 0}}}});
}

TEST_F(V7QADevice, StatusRecord) {
  StartItems();
  // Non-zero values, so the zero words checked below can't simply be copies of empty items.
  Given({{388, 5}, {481, 1}, {441, 2}, {4100, 3}, {499, 1}, {483, 1}});
  SetText(552, "box-text");
  SetText(36869, "secret", kDdmClassWriteOnlyText);
  SetText(289, "stamp");
  ASSERT_NE(Open(), nullptr);
  PrintStatus s{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(TextAt(&s, 3625, 30), "box-text");
  EXPECT_TRUE(Zero(&s, 3603, 3624));
  for (size_t offset : {62u, 64u, 66u, 900u, 1054u, 1134u}) EXPECT_EQ(Word(&s, offset), 0) << offset;
  EXPECT_TRUE(Zero(&s, 520, 779));
  Close();
  CQvDdmV7QA object(0, "Model", "D", kKindPrinter, 108, 1011, catalogue::kV7QAMinVersion, 46);
  PrintStatus untouched{};
  // A marker: on an all-zero record, a field cleared by the failing call would look the same as an
  // untouched one.
  reinterpret_cast<BYTE*>(&untouched)[62] = 7;
  EXPECT_EQ(object.GetStatus(&untouched), 0);
  EXPECT_EQ(Word(&untouched, 62), 7);
}

TEST_F(V7QADevice, DeviceRecord) {
  // A row gives the items, a byte offset and the number expected there. Offset 328 reverses the
  // update's job owner map, so 5 reads back as 6. Items 772, 1038 and 794 are set to 1 but their
  // rows expect 0.
  RunDeviceFields({
      {{{1031, 1}}, 328, 3},
      {{{1031, 5}}, 328, 6},
      {{{1031, 7}}, 328, 0},
      {{{772, 1}}, 278, 0},
      {{{1038, 1}}, 336, 0},
      {{{794, 1}}, 406, 0},
      {{{775, 1}}, 272, 1},
      {{{787, 1}}, 394, 1},
  });
}

TEST_F(V7QADevice, UserPaper) {
  // A row gives the paper number, its two edges, the unit and whether it is accepted. Unit 1 is
  // tenths of a millimetre, with a first edge from 1480 to 4320. Unit 2 is hundredths of an inch:
  // 583 is 1480.8 tenths and fits, 1702 is 4323.1 and does not. In the 2000 by 2100 row each edge
  // is within range, but the second is longer than the first.
  RunUserForms({
      {1, 1479, 1000, 1, false},
      {1, 1480, 1000, 1, true},
      {1, 4320, 2970, 1, true},
      {1, 4321, 2970, 1, false},
      {1, 1480, 999, 1, false},
      {2, 583, 394, 2, true},
      {2, 1702, 394, 2, false},
      {3, 2000, 2100, 1, false},
      {20, 2000, 1500, 1, true},
      {21, 2000, 1500, 1, false},
  });
}

// The multi-tray correction reads the module once, then tests the paper source and the cover bin in turn, each
// fallback written on its own; nothing to change writes nothing.
TEST_F(V7QADevice, MultiTrayCorrectionTestsEachTrayOnItsOwn) {
  V7QAItems();
  // ASSERT ends the test on failure, before h is dereferenced below.
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> trays = {265, 333};
  // The reads that one write brings with it, so each w in a list below marks one write.
  const auto w = WriteReads(trays);
  // In the first row source 266 is written back to 7 before 333 is read, and the cover bin takes a
  // second write. In the second, source 1 needs no module, so both trays are read before the
  // single write.
  RunDeviceConverterReads(*h->object,
                          {
                              {"DEVAC_MultiTray", {{787, 0}, {265, 266}, {333, 267}},
                               Joined({trays, {787, 265}, w, {333}, w}), {{265, 7}, {333, 1}}},
                              {"DEVAC_MultiTray", {{787, 0}, {265, 1}, {333, 265}}, Joined({trays, {787, 265, 333}, w}),
                               {{265, 1}, {333, 1}}},
                              {"DEVAC_MultiTray", {{787, 1}, {265, 3}, {333, 266}}, Joined({trays, {787, 265}, w, {333}}),
                               {{265, 7}, {333, 266}}},
                              {"DEVAC_MultiTray", {{787, 1}, {265, 266}, {333, 1}}, Joined({trays, {787}, trays}),
                               {{265, 266}, {333, 1}}},
                          });
  Close();
}

// Without the finisher a finisher output goes back to the main tray, then stapling and punching go off: two
// writes, the first only when the bin names the finisher.
TEST_F(V7QADevice, FinisherCorrectionWritesTheBinThenTheStaples) {
  V7QAItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {266, 320, 341};
  const auto w = WriteReads(targets);
  // 320 and 341 are not read between the bin and the write that clears them: without the finisher
  // both go to 0 whatever they hold.
  RunDeviceConverterReads(*h->object,
                          {
                              {"DEVAC_Finisher", {{773, 0}, {266, 12}, {320, 2}, {341, 1}},
                               Joined({targets, {773, 266}, w, w}), {{266, 1}, {320, 0}, {341, 0}}},
                              {"DEVAC_Finisher", {{773, 0}, {266, 2}, {320, 2}, {341, 1}}, Joined({targets, {773, 266}, w}),
                               {{266, 2}, {320, 0}, {341, 0}}},
                              {"DEVAC_Finisher", {{773, 1}, {266, 12}, {320, 2}, {341, 1}}, Then(targets, {773}),
                               {{266, 12}, {320, 2}, {341, 1}}},
                          });
  Close();
}

// Without the duplex unit duplex goes off, then a booklet; without the large tray its paper source falls back,
// then its cover bin: each change its own write, the second asked after the first is written.
TEST_F(V7QADevice, DuplexAndLargeTrayCorrectionsWriteEachChangeOnItsOwn) {
  V7QAItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> duplex = {16, 321}, trays = {265, 333};
  const auto d = WriteReads(duplex), t = WriteReads(trays);
  // 321 is read only after 16 has been changed: in the third row 16 is already 1, so the booklet
  // survives. In the same way 333 is read only after 265 has fallen from 11 to 7.
  RunDeviceConverterReads(*h->object,
                          {
                              {"DEVAC_DuplexUnit", {{775, 0}, {16, 3}, {321, 2}}, Joined({duplex, {775, 16}, d, {321}, d}),
                               {{16, 1}, {321, 0}}},
                              {"DEVAC_DuplexUnit", {{775, 0}, {16, 2}, {321, 1}}, Joined({duplex, {775, 16}, d, {321}}),
                               {{16, 1}, {321, 1}}},
                              {"DEVAC_DuplexUnit", {{775, 0}, {16, 1}, {321, 2}}, Then(duplex, {775, 16}),
                               {{16, 1}, {321, 2}}},
                              {"DEVAC_BigTray", {{769, 0}, {265, 11}, {333, 11}}, Joined({trays, {769, 265}, t, {333}, t}),
                               {{265, 7}, {333, 1}}},
                              {"DEVAC_BigTray", {{769, 0}, {265, 11}, {333, 3}}, Joined({trays, {769, 265}, t, {333}}),
                               {{265, 7}, {333, 3}}},
                              {"DEVAC_BigTray", {{769, 1}, {265, 11}, {333, 11}}, Then(trays, {769}),
                               {{265, 11}, {333, 11}}},
                          });
  Close();
}

}  // namespace
