// CQvDdmDrisel_40's device options: the option rules and the settings that follow the options.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/drisel_drivers.h"
#include "settingslib/models/drisel/drisel.h"
#include "settingslib/models/drisel/drisel_50.h"
#include "settingslib/models/tests/drisel_items.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/without_driver_data.h"

namespace {

using namespace modeltest;

// Drives the two Drisel models through a fixture: tests start from an installed driver holding the
// DriselItems values, change driver items or fields of a DeviceInfo record, and compare the answer
// with the items, texts or record words that result. Option cases go in through the items and
// device cases through the record; in both, the option rules decide first and the converters then
// adjust the settings that depend on the options. Some tests compare the order of item reads as
// well, which pins when and how often a converter asks for a value. Record fields are reached by
// name or by byte offset.
void SetWord(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// Zeroes the whole field before copying, so nothing of an earlier text stays behind, and cuts the
// text at the field's size. Eight characters in a field of 25 leave 17 zeros; a text as long as
// the field leaves none, and so no closing zero. Offset plus size must stay within the record.
void SetField(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}
// Unlike SetField with a short text, this leaves no zero in the field, which is how a case gets a
// text without an end.
void Fill(DeviceInfo& d, size_t offset, size_t size, char c) { std::memset(reinterpret_cast<BYTE*>(&d) + offset, c, size); }

// No option is installed in these items: 769, 771, 773, 775 and 805 all start at 0, so a case has
// to name each option it needs.
class DriselDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::DriselDriverName(), "2.5.0.0", DriselItems); }
};

TEST_F(DriselDevice, MemberLists) {
  DriselItems();
  // An ASSERT, not an EXPECT, because the lines after it reach through h->object.
  ASSERT_NE(Open(), nullptr);
  // The long rule list is pinned by its size and its two ends; a rule added in the middle shows up
  // in the count.
  EXPECT_EQ(Names(h->object->rules).size(), 76u);
  EXPECT_EQ(Names(h->object->rules).front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_FORMOVERLAYtoUSEFORMNAME");
  // Compared as whole vectors, so the order counts too: DEVAC_DuplexUnit leads here, while the
  // second model's list ends with it.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_Finisher", "DEVAC_TrayModule",
                                      "DEVAC_HCF", "DEVAC_PaperSizeGroup", "DEVAC_8K16K",
                                      "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_MemorytoHDD", "DEVCSR_HCFtoTrayModule", "DEVCSR_FinishertoTrayModule",
                                      "DEVCSR_HDDtoFinisher", "DEVCSR_TrayModule", "DEVCSR_OStoJobOwner",
                                      "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", "DEVCSR_JobOwnerName"}));
}

// Answer 0 is a refused update and 1 an accepted one. The first row also shows that a refusal
// comes before any converter writes: 334 and 773 keep their 1, although an accepted update with
// 771 at 0 would have set 334 back to 0.
TEST_F(DriselDevice, OptionRulesRefuseTheUpdate) {
  // An item that a row leaves out counts at its DriselItems value. The first row is refused
  // because 771 is 0 there, and the second passes the memory rule because 803 is already 2; with
  // 803 at 1 and 771 at 1 the update is refused.
  RunOptionCases({
      {"the finisher without the hard disk", {{773, 1}, {805, 1}, {334, 1}}, 0, {{334, 1}, {773, 1}}},
      {"the finisher with the hard disk", {{773, 1}, {805, 1}, {771, 1}}, 1},
      {"the finisher without a tray module", {{773, 1}, {771, 1}, {805, 0}}, 0},
      {"the feeder without a tray module", {{769, 1}, {805, 0}}, 0},
      {"the feeder with a tray module", {{769, 1}, {805, 1}}, 1},
      {"tray module 3", {{805, 3}}, 0},
      {"tray module 0", {{805, 0}}, 1},
      {"memory 1 with the hard disk", {{803, 1}, {771, 1}}, 0},
      {"memory 2 with the hard disk", {{803, 2}, {771, 1}}, 1},
      {"a finisher value out of range", {{773, 2}, {771, 0}}, 0},
      {"a mail report without an address", {{1050, 1}}, 0},
      {"the hard disk absent", {{771, kAbsent}}, 0},
  });
}

// The options in these rows satisfy the option rules, so each answer is 1 and the last list tells
// what the converters left. Values that must survive are listed beside those that must change:
// with 805 at 1, 265 goes from 261 to 7 but stays at 2.
TEST_F(DriselDevice, SettingsThatFollowTheOptions) {
  // The finisher with what it needs, in the group of the 8K sizes.
  const std::vector<Item> k8KFinisher = {{773, 1}, {771, 1}, {805, 1}, {804, 2}};
  // Takes the first list by value, so the shared base is not altered from row to row. No row
  // repeats an id of the base, so it does not matter which of two equal ids would win.
  auto with = [](std::vector<Item> a, const std::vector<Item>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Whether finishing is cleared depends on the size printed, not on the paper alone. With 806 at
  // 0 and paper 283, 262 at its default 267 means that the paper itself is printed, so 8 becomes 9
  // and 437 and 320 are cleared. With 262 at 9 the paper still becomes 9, but 437 and 320 stay. In
  // the sample print row the disk is present, so it is the empty user name that resets 334.
  RunOptionCases({
      {"no hard disk and no finisher", {{771, 0}, {773, 0}, {334, 2}, {331, 2}, {320, 2}, {341, 1}}, 1,
       {{334, 0}, {331, 0}, {320, 0}, {341, 0}}},
      {"no finisher: the output tray", {{266, 23}, {444, 14}, {320, 1}, {326, 771}}, 1,
       {{266, 1}, {444, 0}, {320, 0}, {326, 0}}},
      {"no finisher: the main tray stays", {{266, 1}, {444, 2}, {344, 514}}, 1, {{266, 1}, {444, 2}, {344, 0}}},
      {"two-tray module without the large trays", {{805, 1}, {265, 261}, {389, 262}, {481, 1}}, 1,
       {{265, 7}, {389, 7}, {481, 0}}},
      {"two-tray module keeps Tray3", {{805, 1}, {265, 2}}, 1, {{265, 2}}},
      {"large module without Tray4", {{805, 2}, {265, 257}, {333, 262}, {332, 1}}, 1,
       {{265, 7}, {333, 262}, {332, 1}}},
      {"no module: the cover from Tray1", {{805, 0}, {333, 2}, {332, 2}}, 1, {{333, 1}, {332, 0}}},
      {"no feeder: Tray6", {{769, 0}, {265, 11}, {333, 11}, {332, 1}}, 1, {{265, 7}, {333, 1}, {332, 0}}},
      {"group 1: COM10 and B4", {{804, 1}, {8, 20}, {262, 12}}, 1, {{8, 9}, {262, 12}}},
      {"group 0: COM10 stays, B4 goes", {{804, 0}, {8, 20}, {262, 12}}, 1, {{8, 20}, {262, 267}}},
      {"group 2: Hagaki", {{804, 2}, {8, 43}}, 1, {{8, 9}}},
      {"group 5 changes nothing", {{804, 5}, {8, 43}}, 1, {{8, 43}}},
      {"set 0 without the wide sizes, mixed staples", with(k8KFinisher, {{806, 0}, {8, 283}, {320, 9}, {437, 1}}), 1,
       {{8, 9}, {437, 0}, {320, 0}}},
      {"set 0, the wide paper with an output size", with(k8KFinisher, {{806, 0}, {8, 283}, {262, 9}, {320, 9}, {437, 1}}),
       1, {{8, 9}, {437, 1}, {320, 9}}},
      {"set 0, a wide output size", with(k8KFinisher, {{806, 0}, {262, 282}, {320, 2}}), 1, {{262, 267}, {320, 0}}},
      {"set 1 keeps the wide sizes", with(k8KFinisher, {{806, 1}, {8, 283}, {320, 9}}), 1, {{8, 283}, {320, 9}}},
      {"set 1 without the narrow sizes", with(k8KFinisher, {{806, 1}, {8, 257}, {262, 258}, {320, 1}, {437, 1}}), 1,
       {{8, 9}, {262, 267}, {320, 0}, {437, 1}}},
      {"set 2 changes nothing", with(k8KFinisher, {{806, 2}, {8, 257}, {320, 1}}), 1, {{8, 257}, {320, 1}}},
      {"a sample print without a user name", {{334, 2}, {771, 1}}, 1, {{334, 0}}},
      {"no duplex unit", {{775, 0}, {16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
  });
}

// The option converters gather their targets once, then test each condition with one read of the set as it is
// then; each write to the gathered targets checks and then sets them (two passes over the targets).
TEST_F(DriselDevice, OptionConvertersReadEachConditionOnce) {
  ASSERT_NE(Open(), nullptr);
  // One write costs two passes over the targets: {334, 773, 331} becomes 334, 773, 331, 334, 773,
  // 331.
  const auto twice = [](const std::vector<DWORD>& targets) {
    std::vector<DWORD> both = targets;
    both.insert(both.end(), targets.begin(), targets.end());
    return both;
  };
  // Joins the stages of a converter in the order they happen, so a nested call reads from the
  // inside out.
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Listed in the order the converters gather them, which is not numeric: 481 comes before 389.
  // Sorting these lists would break the expected reads.
  const std::vector<DWORD> sizes = {8, 262, 437, 320}, trays = {265, 481, 389, 332, 333},
                           finisher = {266, 444, 320, 326, 341, 344};
  // In the first case the 4 targets are gathered, 806 and 8 are tested, a write takes 8 reads,
  // 262, 262 and 320 are tested and a second write takes 8 more, 25 in all. With 806 at 2 the
  // reads end at 806. For the tray module, 333 at 261 costs a last write when 805 is 0 but none
  // when it is 2, since the large module has that tray.
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_8K16K", {{8, 282}, {262, 283}, {437, 1}, {320, 0}, {806, 0}},
       then(then(then(then(sizes, {806, 8}), twice(sizes)), {262, 262, 320}), twice(sizes))},
      {"DEVAC_8K16K", {{8, 9}, {262, 9}, {437, 1}, {320, 0}, {806, 2}}, then(sizes, {806})},
      {"DEVAC_TrayModule", {{265, 2}, {481, 1}, {389, 257}, {332, 1}, {333, 261}, {805, 0}},
       then(then(then(then(then(then(trays, {805, 265}), twice(trays)), {389}), twice(trays)), {333}), twice(trays))},
      {"DEVAC_TrayModule", {{265, 2}, {481, 1}, {389, 257}, {332, 1}, {333, 261}, {805, 2}},
       then(then(then(then(trays, {805, 265}), twice(trays)), {389}), then(twice(trays), {333}))},
      {"DEVAC_Finisher", {{266, 12}, {444, 3}, {320, 1}, {326, 1}, {341, 1}, {344, 1}, {773, 0}},
       then(then(then(then(finisher, {773, 266}), twice(finisher)), {266}), twice(finisher))},
      {"DEVAC_HDD", {{334, 1}, {773, 1}, {331, 1}, {771, 0}}, then({334, 773, 331, 771}, twice({334, 773, 331}))},
  };
  RunDeviceConverterReads(*h->object, cases);
  Close();
}

// Each row sets one item and gives a byte offset in the record with the word expected there. Some
// values pass unchanged and others are translated: 266 at 12 gives 12 at offset 22, but 266 at 23
// gives 36.
TEST_F(DriselDevice, StatusFields) {
  // From a record filled with 0x55, so a field of 0 is one the class wrote.
  RunStatusFields({
      {{{266, 23}}, 22, 36},   {{{266, 12}}, 22, 12},   {{{320, 1}}, 94, 4},   {{{320, 10}}, 94, 11},
      {{{341, 2}}, 96, 4},     {{{498, 1}}, 342, 1},    {{{504, 0}}, 1074, 2}, {{{504, 1}}, 1074, 1},
      {{{483, 1}}, 1134, 0},
  }, 0x55);
  // This object is constructed directly and not through Open; its GetStatus answers 0 and must
  // leave the record alone.
  CQvDdmDrisel_40 object(0, "Model", "D", kKindPrinter, 120, 1054, catalogue::kDriselMinVersion, 46);
  PrintStatus s;
  std::memset(&s, 0x55, sizeof s);
  EXPECT_EQ(object.GetStatus(&s), 0);
  // Two untouched 0x55 bytes read as one word.
  EXPECT_EQ(Word(&s, 22), 0x5555);
}

// The device record reads the 8K/16K kind between the job-owner texts and the password texts.
TEST_F(DriselDevice, DeviceRecordReadsInOrder) {
  // The read order is taken from log texts, so the sink has to be in place before Open and the
  // calls that log.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  DeviceInfo d{};
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  // Other items may be read in between: Only keeps these four ids, and just their order among
  // themselves is compared.
  EXPECT_EQ(Only(ItemReads(s.sink.Texts(), "CDrvQvBase::ResetAttribute()"), {803, 1084, 806, 1063}),
            (std::vector<unsigned>{803, 1084, 806, 1063}));
  Close();
}

// Item values reach the record through tables, not by one fixed step: 805 at 2 gives 3 and 804 at
// 4 gives 5, but 803 at 1 gives 6.
TEST_F(DriselDevice, DeviceFieldsRead) {
  DriselItems();
  Given({{805, 2}, {804, 4}, {803, 1}, {806, 1}, {1031, 7}, {1068, 0}, {1087, 1}, {1081, 1}});
  // Seventeen characters are the most that the 18-byte field at 1442 can hold with a closing zero.
  GivenTexts({{1070, "seventy"}, {1085, std::string(17, 'k')}, {1063, "code"}});
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Word(d, 902), 3);
  EXPECT_EQ(d->sPaperSizeGroup, 5);
  EXPECT_EQ(d->sMemorySelect, 6);
  EXPECT_EQ(Word(d, 944), 2);
  EXPECT_EQ(d->sJobOwner, 8);
  EXPECT_EQ(d->sAccountPopUpAdmin, 1);
  EXPECT_EQ(d->sUserIDType, 2);
  EXPECT_EQ(TextAt(d, 1368, 34), "seventy");
  EXPECT_EQ(TextAt(d, 1442, 18), std::string(17, 'k'));
  EXPECT_EQ(TextAt(d, 804, 17), "code");
  // Words expected to stay 0 for these items; the offset is printed on failure because the loop
  // hides which one it was.
  for (size_t at : {300u, 302u, 314u, 316u, 908u, 332u, 392u, 906u}) EXPECT_EQ(Word(d, at), 0) << at;
  // A record handed out by qvPAPI_CreateDevice goes back through qvPAPI_DestroyDevice.
  qvPAPI_DestroyDevice(d);
}

// Options and texts applied through the device record, with the option rules and converters after them.
TEST_F(DriselDevice, DeviceRecordApplied) {
  // A row gives the edit of the record, the answer, the items and texts expected afterwards, and
  // last the items set beforehand. A value without a table row changes nothing: 4 at offset 902
  // leaves 805 at 1, where 2 gives 1 and 3 gives 2. Text limits can be tighter than the field: 12
  // characters pass and 13 are refused in a field of 14. A refused text holds back the other
  // fields too, so 1050 stays at 1 beside the user name of 9.
  RunDeviceCases({
      {"the duplex unit off", [](DeviceInfo& d) { d.sDuplex = 2; }, 1, {{775, 0}, {16, 1}}, {}, {{775, 1}, {16, 2}}},
      {"the finisher decided by the later field",
       [](DeviceInfo& d) { d.sStapleFinisher = 1; d.sMailBoxFinisher = 2; d.sHardDisk = 1; SetWord(d, 902, 2); }, 1,
       {{773, 0}, {771, 1}, {805, 1}}},
      {"the finisher from the first field",
       [](DeviceInfo& d) { d.sStapleFinisher = 1; d.sMailBoxFinisher = 0; d.sHardDisk = 1; SetWord(d, 902, 2); }, 1,
       {{773, 1}}},
      {"the finisher without the hard disk",
       [](DeviceInfo& d) { d.sStapleFinisher = 1; d.sMailBoxFinisher = 1; SetWord(d, 902, 2); }, 0,
       {{773, 0}, {805, 0}}},
      {"a tray module without a row", [](DeviceInfo& d) { SetWord(d, 902, 4); }, 1, {{805, 1}}, {}, {{805, 1}}},
      {"paper-size groups by their table", [](DeviceInfo& d) { d.sPaperSizeGroup = 5; }, 1, {{804, 4}}},
      {"memory by its table", [](DeviceInfo& d) { d.sMemorySelect = 7; }, 1, {{803, 3}}},
      {"the feeder", [](DeviceInfo& d) { d.sBigTray = 1; SetWord(d, 902, 3); }, 1, {{769, 1}, {805, 2}}},
      {"user name at 8", [](DeviceInfo& d) { SetField(d, 774, 25, "12345678"); }, 1, {}, {{1033, "12345678"}}},
      {"user name at 9", [](DeviceInfo& d) { SetField(d, 774, 25, "123456789"); d.sSendMail = 2; }, 0, {{1050, 1}},
       {{1033, ""}}, {{1050, 1}}},
      {"a later text without its zero", [](DeviceInfo& d) { Fill(d, 1494, 26, 'x'); }, 0, {}, {{1084, ""}}},
      {"a first account text of 13", [](DeviceInfo& d) { SetField(d, 1428, 14, "1234567890123"); }, 0, {},
       {{36870, ""}}},
      {"a first account text of 12", [](DeviceInfo& d) { SetField(d, 1520, 14, "123456789012"); }, 1, {},
       {{36871, "123456789012"}}},
      {"the first pair's second text", [](DeviceInfo& d) { SetField(d, 804, 17, "form"); }, 1, {}, {{1063, "form"}}},
  });
  // Both texts of a pair empty clear its items.
  DriselItems();
  // Both items need a text first, or the empty result below would prove nothing.
  GivenTexts({{36871, "pw", kDdmClassWriteOnlyText}, {1086, "was"}});
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              SetField(d, 1520, 14, "");
              SetField(d, 1534, 18, "");
            }),
            1);
  EXPECT_EQ(Text(36871), "");
  EXPECT_EQ(Text(1086), "");
}

// The header print setting is written on the NT family only.
TEST_F(DriselDevice, HeaderPrintOnTheNtFamilyOnly) {
  const auto header = [](DeviceInfo& d) { d.sHeaderPrintSetting = 2; };
  // DriselItems does not set 1042, so the second argument gives it the starting value 1; the NT
  // family turns it into 0.
  RunDeviceCases({{"NT family", header, 1, {{1042, 0}}}}, [] { Given({{1042, 1}}); });
  // Nothing here switches back to the NT family, so its case has to run first.
  Use9xFamily();
  RunDeviceCases({{"9x family", header, 1, {{1042, 1}}}}, [] { Given({{1042, 1}}); });
}

// A row holds the form number, the two sides, the unit and whether the form is accepted. In unit 1
// the limits are 4320 and 984 for the first side, and 889 is the least second side. 2000 by 2100
// lies within those limits and is refused because the first side is the shorter. Unit 2 has limits
// of its own, 1701 and 387.
TEST_F(DriselDevice, UserFormLimits) {
  RunUserForms({
      {3, 2970, 2100, 1, true},  {3, 4320, 2970, 1, true},  {3, 4321, 2970, 1, false}, {21, 2970, 2100, 1, false},
      {3, 2000, 2100, 1, false}, {3, 984, 889, 1, true},    {3, 984, 888, 1, false},   {3, 1701, 1169, 2, true},
      {3, 1702, 1169, 2, false}, {3, 387, 350, 2, true},    {3, 386, 350, 2, false},
  });
}

// Without the driver data neither class hands out a device record as read, through the object or the export.
class DriselWithoutData : public NoDeviceRecordTest {};
TEST_F(DriselWithoutData, NoDeviceRecord) {
  ExpectNoDeviceRecord<CQvDdmDrisel_40>("Drisel_40", 120, 1054, DriselItems);
  ExpectNoDeviceRecord<CQvDdmDrisel_50>("Drisel_50", 120, 1055, DriselItems);
}

// The second model leaves the duplex unit to the driver: no converter of the duplex unit, a rule that allows.
class Drisel50Device : public ModelTest {
 protected:
  // Same version and items as for the first model, so the differences below come from the driver
  // chosen.
  void SetUp() override { Install(catalogue::Drisel50DriverName(), "2.5.0.0", DriselItems); }
};
TEST_F(Drisel50Device, MembersAndTheDuplexUnit) {
  DriselItems();
  {
    SinkScope s;
    ASSERT_NE(Open(kLogTrace), nullptr);
    EXPECT_EQ(Names(h->object->deviceConverters),
              (std::vector<std::string>{"DEVAC_HDD", "DEVAC_Finisher", "DEVAC_TrayModule", "DEVAC_HCF",
                                        "DEVAC_PaperSizeGroup", "DEVAC_8K16K", "DEVAC_CONFIDENTIALUSERNAME",
                                        "DEVAC_DuplexUnit"}));
    const auto rules = Names(h->object->deviceRules);
    // Stops the test on a wrong size, since back() of an empty vector is undefined.
    ASSERT_EQ(rules.size(), 9u);
    EXPECT_EQ(rules.back(), "DEVCSR_DuplexUnit");
    Close();
  }
  // The same edit of sDuplex turns 775 to 0 and 16 to 1 on the first model; here both keep their
  // values. The finisher row is still refused, as 771 is 0.
  RunDeviceCases({
      {"the duplex field is not applied", [](DeviceInfo& d) { d.sDuplex = 2; }, 1, {{775, 1}, {16, 2}}, {},
       {{775, 1}, {16, 2}}},
      {"the option rules still apply",
       [](DeviceInfo& d) { d.sStapleFinisher = 1; d.sMailBoxFinisher = 1; SetWord(d, 902, 2); }, 0,
       {{773, 0}}},
  });
  // The first model answers these inputs by setting 16 to 1 and 321 to 0.
  RunOptionCases({{"no duplex unit keeps the duplex", {{775, 0}, {16, 2}, {321, 2}}, 1, {{16, 2}, {321, 2}}}});
}

}  // namespace
