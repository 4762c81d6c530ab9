// The Pallund device methods: the status record, the device record read and applied, and the fax class's
// G4 purge of the address book.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/pallund_drivers.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/models/pallund/pallund.h"
#include "settingslib/models/tests/pallund_items.h"
#include "settingslib/models/tests/job_owner_reads.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;

// Reaches record fields by byte offset, for those the tests do not name. The copy goes through
// memcpy, so the offset needs no alignment, but offset + 2 must lie inside the record.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// A text written into a record field from its offset, with its zero when `terminated`.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  // Copies the characters without their zero. A terminated text of n characters therefore takes n
  // + 1 bytes from the offset, and an unterminated one leaves the following byte as it was.
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

// A stored book whose first records have these numbers and line kinds.
void GivenBook(const std::vector<std::pair<std::string, SHORT>>& records) {
  // Edits the item's bytes in place and does not resize them, so the item must already hold room
  // for the records. The tests call StartItems() first for that reason.
  std::vector<BYTE>& b = CMemoryItems::items[52994].bytes;
  for (size_t i = 0; i < records.size(); ++i) {
    BYTE* r = b.data() + i * fax_record::kSize;
    // The extra byte carries the terminating zero, which ends the number even if a longer one
    // stood there before.
    std::memcpy(r + fax_record::kNumber.offset, records[i].first.c_str(), records[i].first.size() + 1);
    std::memcpy(r + fax_record::kMode.offset, &records[i].second, 2);
  }
  // The count is an item of its own, apart from the book's bytes, and has to agree with the
  // records just written.
  SetInt(380, static_cast<LONG>(records.size()));
}
// Fetches the item anew on each call, so it shows the book as the last update left it. The index
// is not compared with the count, which lets a test look at the record just behind the last valid
// one.
std::string StoredNumber(int n) {
  const std::vector<BYTE>& b = CMemoryItems::items[52994].bytes;
  return fax_record::GetText(b.data() + n * fax_record::kSize, fax_record::kNumber);
}
// In these tests a line kind of 2 marks the destinations that go when the G4 kit is absent.
SHORT StoredMode(int n) {
  const std::vector<BYTE>& b = CMemoryItems::items[52994].bytes;
  return fax_record::GetShort(b.data() + n * fax_record::kSize, fax_record::kMode);
}

// Uses the first edition printer by default; tests for other editions install their own driver
// over it.
class PallundDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PallundDriverName(0), "2.5.5.6", PallundItems); }
};

// A row gives the items, an offset in the status record and the value expected there. Item 498
// maps 1 to 1 and 0 to 2, and the unknown value 5 gives 0. Offset 1134 stays 0 although item 483
// is set.
TEST_F(PallundDevice, StatusFields) {
  RunStatusFields({
      {{{498, 1}}, 342, 1},
      {{{498, 0}}, 342, 2},
      {{{498, 5}}, 342, 0},
      {{{483, 7}}, 1134, 0},
  });
}

// Items and record fields count differently. Several fields hold the item plus one, as 804 at 4
// gives 5, and item 771 turns 1 and 0 into 1 and 2. Memory goes through a table: 803 at 1 gives 6
// and at 4 gives 3. A value without a counterpart, such as 1031 at 3, gives 0.
TEST_F(PallundDevice, DeviceFieldsRead) {
  RunDeviceFields({
      {{{1031, 7}}, 328, 8},  {{{1031, 3}}, 328, 0},  {{{805, 2}}, 902, 3},  {{{804, 4}}, 904, 5},
      {{{798, 1}}, 942, 1},   {{{806, 1}}, 944, 2},   {{{803, 1}}, 772, 6},  {{{803, 4}}, 772, 3},
      {{{1081, 0}}, 908, 2},  {{{1067, 1}}, 910, 2},  {{{1074, 1}}, 916, 1}, {{{1082, 0}}, 930, 2},
      {{{1037, 5}}, 340, 6},  {{{771, 1}}, 290, 1},   {{{771, 0}}, 290, 2},
      // Options this family reports as absent.
      {{}, 278, 0},           {{}, 336, 0},           {{}, 402, 0},          {{}, 932, 0},
  });
  const std::vector<BYTE> d = Device({}, {{1070, "admin"}, {1086, "plain-5"}});
  EXPECT_EQ(TextAt(d.data(), 1368, 34), "admin");
  EXPECT_EQ(TextAt(d.data(), 1534, 18), "plain-5");
}

// The device record's reads, in order, all within the method's scope: the settings and texts, then by model
// the hard disk (first edition printers) or the send marker (fax drivers); second edition printers read
// neither.
TEST_F(PallundDevice, DeviceRecordReadsWithinTheScope) {
  // Nineteen settings come first, then nine texts. The sequence is compared as it stands, so
  // reordering reads in the method means reordering this list.
  const std::vector<unsigned> settings{1031, 805,  804,  798,  806,  803,  1081, 1067, 1068, 1072,
                                       1074, 1076, 1069, 1073, 1075, 1077, 1087, 1082, 1037,
                                       // the texts
                                       1070, 1083, 1071, 1084, 1063, 1065, 1064, 1085, 1086};
  // Works on a copy, so the shared 28 ids stay unchanged and each case adds just its own ending.
  auto then = [&](std::vector<unsigned> last) {
    std::vector<unsigned> all = settings;
    all.insert(all.end(), last.begin(), last.end());
    return all;
  };
  const auto printer = [&](int driver, std::vector<unsigned> last) {
    const std::string name = catalogue::PallundDriverName(driver);
    return DeviceScopeCase{name, Installs(name, "2.5.5.6", PallundItems), PallundItems, then(last)};
  };
  const auto fax = [&](int driver) {
    const std::string name = catalogue::PallundFaxDriverName(driver);
    return DeviceScopeCase{name, Installs(name, "2.5.5.6", PallundFaxItems), PallundFaxItems, then({1043})};
  };
  // Printers 0 and 1 end with 771, which makes 29 reads; printers 2 and 3 end after the texts.
  // Both fax editions end with 1043, so for faxes the edition makes no difference here.
  RunDeviceScopeReads("CQvDdmPallund_a::GetDeviceInfo()", {printer(0, {771}), printer(1, {771}), printer(2, {}),
                                                           printer(3, {}), fax(0), fax(2)});
}

// The second edition reports duplex and hard disk as fitted and keeps its own memory table.
TEST_F(PallundDevice, SecondEdition) {
  // Replaces the driver that SetUp() installed; the handle is opened after this by the runners.
  Install(catalogue::PallundDriverName(2), "2.5.5.6", PallundItems);
  // Duplex and hard disk read as 1 even when their items are 0. The memory table differs from the
  // first edition's: 803 at 1 gives 0 here, where the other gives 6.
  RunDeviceFields({
      {{{775, 0}, {771, 0}}, 270, 1}, {{{775, 0}}, 272, 1}, {{{771, 0}}, 290, 1},
      {{{803, 1}}, 772, 0},           {{{803, 3}}, 772, 7},
  });
  // The columns after the answer are the expected items, the expected texts and the items set
  // beforehand. Memory 6 has no row in this table, so 803 keeps its 2, whereas on the first
  // edition the same value stores 1.
  RunDeviceCases({
      {"duplex and hard disk not written", [](DeviceInfo& d) { d.sDuplex = 2, d.sDuplexUnit = 2, d.sHardDisk = 2; },
       1, {{775, 1}, {771, 1}}, {}, {{775, 1}, {771, 1}}},
      {"memory 6 has no row", [](DeviceInfo& d) { d.sMemorySelect = 6; }, 1, {{803, 2}}},
      {"memory 7", [](DeviceInfo& d) { d.sMemorySelect = 7; }, 1, {{803, 3}}},
  });
}

// Applies a filled record and checks what is stored. Most number fields undo the mapping of the
// reading side, so job owner 8 is stored as 7 and memory 6 as 1. A field value without a row, such
// as side tray 3, leaves its item as it was.
TEST_F(PallundDevice, DeviceRecordWritten) {
  // After the table come two preparing functions, one for the stored items and one for the record.
  // A row's own change has to run after the second, or its texts would be wiped again.
  RunDeviceCases(
      {
          {"side tray fitted", [](DeviceInfo& d) { d.sSideTray = 1; }, 1, {{780, 1}}},
          {"side tray absent", [](DeviceInfo& d) { d.sSideTray = 2; }, 1, {{780, 0}}, {}, {{780, 1}}},
          {"side tray without a row", [](DeviceInfo& d) { d.sSideTray = 3; }, 1, {{780, 1}}, {}, {{780, 1}}},
          {"mailbox finisher after the staple finisher", [](DeviceInfo& d) {
             // Both fields set item 773. The staple finisher would make it 1, but the mailbox
             // field is applied later and its 2 stands for absent, so 0 remains.
             d.sStapleFinisher = 1, d.sMailBoxFinisher = 2;
           },
           1, {{773, 0}}},
          {"duplex: the second field wins", [](DeviceInfo& d) { d.sDuplexUnit = 1, d.sDuplex = 2; }, 1, {{775, 0}}},
          {"memory 6", [](DeviceInfo& d) { d.sMemorySelect = 6; }, 1, {{803, 1}}},
          {"fields in their order", [](DeviceInfo& d) {
             // Sets the fields in another sequence than the expected items, which shows that the
             // method's own order counts and not the order of assignment.
             d.sJobOwner = 8, d.sRomVersion = 2, d.sSubstTray = 6, d.sPaperSizeGroup = 3, Put(d, 944, 2),
             Put(d, 942, 1), d.sAccountMode = 2, Put(d, 930, 8), Put(d, 920, 2), d.sTrayModuleSelect = 3;
           },
           1, {{1031, 7}, {1029, 2}, {1037, 5}, {804, 2}, {806, 1}, {798, 1}, {1067, 1}, {1082, 7}, {1069, 1}, {805, 2}},
           {{1025, "owner"}}},
          {"fax fields on a printer", [](DeviceInfo& d) { d.sFaxG4Kit = 1, Put(d, 908, 1), d.sFaxLineExtentionKit = 2; },
           1, {{784, 0}, {1081, 0}, {1046, 5}}},
          // Texts within their limits; an unterminated one is too long.
          {"job owner at its limit", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'o')); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"job owner over it", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'o')); d.sSideTray = 2; }, 0,
           {{780, 1}}, {{1025, "owner"}}},
          {"mail address unterminated", [](DeviceInfo& d) { PutText(d, 550, std::string(129, 'm'), false); }, 0},
          {"user id at its limit", [](DeviceInfo& d) { PutText(d, 1402, std::string(24, 'u')); }, 1, {},
           {{1083, std::string(24, 'u')}}},
          {"user id over it", [](DeviceInfo& d) { PutText(d, 1402, std::string(25, 'u')); }, 0, {}, {{1083, ""}}},
          // Passwords: the hidden text, else the plain one; both empty clear.
          {"hidden text at 12", [](DeviceInfo& d) { PutText(d, 715, "123456789012"); }, 1, {},
           {{36867, "123456789012"}}},
          {"hidden text over 12", [](DeviceInfo& d) { PutText(d, 715, "1234567890123"); }, 0, {}, {{36867, "pw-2"}}},
          {"plain text of 13", [](DeviceInfo& d) { PutText(d, 821, "1234567890123"); }, 1, {},
           {{1065, "1234567890123"}, {36867, "pw-2"}}},
          {"both empty", [](DeviceInfo&) {}, 1, {},
           {{36865, ""}, {1063, ""}, {1034, ""}, {36867, ""}, {1052, ""}, {36871, ""}, {1086, ""}}},
      },
      [] {
        // Start values that differ from what the rows would write. When the job owner is too long,
        // the side tray change in the same record must be dropped too, so 780 still reads 1.
        Given({{780, 1}, {1046, 5}});
        SetText(1025, "owner");
        SetText(1034, "x");
        SetText(1052, "x");
        SetText(1086, "x");
        // Stored with the write-only class. The rows with a 13 character text expect "pw-2" to
        // survive: the hidden form refuses the record, and the plain form goes to 1065 and leaves
        // 36867 alone.
        SetText(36867, "pw-2", kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        // A zero in the first byte makes each of these texts empty. The "both empty" row changes
        // nothing itself and relies on this to clear the stored passwords.
        for (size_t at : {1746u, 715u, 739u, 1428u, 1520u, 804u, 821u, 838u, 1442u, 1534u, 416u})
          reinterpret_cast<BYTE*>(&d)[at] = 0;
        // Must follow the loop, which has just emptied offset 416. With the stored name in the
        // record, rows that do not touch the job owner still end with "owner".
        PutText(d, 416, "owner");
      });
}

TEST_F(PallundDevice, DeviceOptionMembers) {
  PallundItems();
  ASSERT_NE(Open(), nullptr);
  // The order matters as well as the names: the paper size group comes before the switch, so a
  // size that the group lets through can still be taken back by the switch.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_FINISHERTRAY",
                                      "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_PAPERSIZEGROUP", "DEVAC_SWITCHPAPERSIZE",
                                      "DEVAC_TRAYMODULESELECT", "DEVAC_SIDETRAY", "DEVAC_EXIT2TRAY"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_FINISHERtoEXIT2TRAY",
                                      "DEVCSR_SENDMAILtoMAILADDRESS", "DEVCSR_JobOwnerName"}));
}

TEST_F(PallundDevice, DeviceOptionRules) {
  // The last filled column of a refused row names the rule, without its DEVCSR_ prefix. Job owner
  // 7 needs a name in text 1025. With 1068 at 1, the value 7 in 1082 leads to the same refusal,
  // until 1069 at 1 lifts it.
  RunOptionCases({
      {"job owner 6", {{1031, 6}}, 0, {}, "OStoJobOwner"},
      {"job owner 7 with a name", {{1031, 7}}, 1, {}, {}, {{1025, "owner"}}},
      {"finisher and inner tray", {{773, 1}, {798, 1}, {775, 0}, {16, 2}}, 0, {}, "FINISHERtoEXIT2TRAY"},
      {"finisher 2", {{773, 2}}, 0, {}, "FINISHERtoEXIT2TRAY"},
      {"mail without an address", {{1050, 1}}, 0, {}, "SENDMAILtoMAILADDRESS"},
      {"mail with an address", {{1050, 1}}, 1, {}, {}, {{1051, "a@b"}}},
      {"owner by name without a name", {{1031, 7}}, 0, {}, "JobOwnerName"},
      {"the user's setting after the administrator's", {{1068, 1}, {1031, 7}, {1082, 7}}, 0, {}, "JobOwnerName"},
      {"the user's setting with the pop-up", {{1068, 1}, {1031, 7}, {1082, 7}, {1069, 1}}, 1},
  });
}

// The job-owner rule asks each name before its row.
TEST_F(PallundDevice, JobOwnerRuleReadsEachNameBeforeItsRow) {
  PallundItems();
  ASSERT_NE(Open(), nullptr);
  // Takes the rule from the object by name and checks it directly, so the reads of the other rules
  // do not mix into the expected sequence.
  CConstraintRule* rule = RuleNamed(*h->object, "DEVCSR_JobOwnerName");
  ASSERT_NE(rule, nullptr);
  ExpectJobOwnerReads(*rule);
  Close();
}

TEST_F(PallundDevice, DeviceOptionsCorrectSettings) {
  // Settings that the equipment cannot carry are corrected and the answer stays 1. Without a
  // duplex unit 16 falls back to 1 and 321 from 2 to 0, yet a 321 of 1 is kept. In group 2 size
  // 282 passes the group step and is then reset to 9 by the switch. Most equipment has a
  // counter-row, where the same settings stay.
  RunOptionCases({
      {"no duplex unit", {{16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit, poster", {{16, 3}, {321, 1}}, 1, {{16, 1}, {321, 1}}},
      {"duplex unit", {{775, 1}, {16, 2}, {321, 2}}, 1, {{16, 2}, {321, 2}}},
      {"no hard disk", {{334, 4}}, 1, {{334, 0}}},
      {"hard disk", {{771, 1}, {334, 4}}, 1, {{334, 4}}},
      {"no finisher", {{266, 12}, {444, 1}, {320, 2}, {326, 259}, {342, 1}}, 1,
       {{266, 1}, {444, 0}, {320, 0}, {326, 0}, {342, 0}}},
      {"no confidential user name", {{771, 1}, {334, 2}}, 1, {{334, 0}}},
      {"confidential user name", {{771, 1}, {334, 2}}, 1, {{334, 2}}, {}, {{1033, "user"}}},
      {"group 0", {{8, 12}, {262, 88}}, 1, {{8, 9}, {262, 9}}},
      {"group 1", {{804, 1}, {8, 12}, {262, 88}}, 1, {{8, 12}, {262, 88}}},
      {"group 1, 8K", {{804, 1}, {806, 1}, {8, 257}}, 1, {{8, 9}, {262, 267}}},
      {"group 5", {{804, 5}, {806, 5}, {8, 12}}, 1, {{8, 12}}},
      {"group 2 then the switch", {{804, 2}, {8, 282}}, 1, {{8, 9}}},
      {"switch 1", {{804, 2}, {806, 1}, {8, 258}, {262, 283}}, 1, {{8, 9}, {262, 283}}},
      {"no tray module", {{265, 257}, {333, 257}, {389, 257}}, 1, {{265, 7}, {333, 1}, {389, 7}}},
      {"tray module", {{805, 1}, {265, 257}, {333, 257}}, 1, {{265, 257}, {333, 257}}},
      {"no side tray", {{266, 15}, {444, 2}}, 1, {{266, 1}, {444, 0}}},
      {"side tray", {{780, 1}, {266, 15}, {444, 2}}, 1, {{266, 15}, {444, 2}}},
      {"no inner output tray", {{266, 26}, {444, 13}}, 1, {{266, 1}, {444, 0}}},
  });
}

// Without the tray module each tray-4 choice falls back on its own: the paper source, the cover bin and the
// interleaving-sheet bin are tested in turn and each change is written by itself; nothing to change writes nothing.
TEST_F(PallundDevice, TrayModuleCorrectionTakesEachTrayOnItsOwn) {
  PallundItems();
  ASSERT_NE(Open(), nullptr);
  // The three targets are looked up at the start of each case, before item 805 is asked.
  const std::vector<DWORD> trays = {265, 333, 389};
  // WriteReads(trays) stands right after the id whose test led to a change, so its place shows
  // which tray was written. With just 333 at 257 the reads are the three targets, 805, 265, 333,
  // the write, then 389. Sources 265 and 389 fall back to 7 and the cover bin 333 to 1. The last
  // row leaves 805 out and expects the target lookups alone.
  const struct {
    std::vector<Item> items;
    std::vector<DWORD> reads;
    std::vector<Item> after;
  } cases[] = {
      {{{805, 0}, {265, 257}, {333, 257}, {389, 257}},
       Joined({trays, {805, 265}, WriteReads(trays), {333}, WriteReads(trays), {389}, WriteReads(trays)}),
       {{265, 7}, {333, 1}, {389, 7}}},
      {{{805, 0}, {265, 257}, {333, 2}, {389, 1}}, Joined({trays, {805, 265}, WriteReads(trays), {333, 389}}),
       {{265, 7}, {333, 2}, {389, 1}}},
      {{{805, 0}, {265, 1}, {333, 257}, {389, 1}}, Joined({trays, {805, 265, 333}, WriteReads(trays), {389}}),
       {{265, 1}, {333, 1}, {389, 1}}},
      {{{805, 0}, {265, 1}, {333, 2}, {389, 257}}, Joined({trays, {805, 265, 333, 389}, WriteReads(trays)}),
       {{265, 1}, {333, 2}, {389, 7}}},
      {{{805, 0}, {265, 1}, {333, 2}, {389, 1}}, Then(trays, {805, 265, 333, 389}), {{265, 1}, {333, 2}, {389, 1}}},
      {{{805, 1}, {265, 257}, {333, 257}, {389, 257}}, Then(trays, {805}), {{265, 257}, {333, 257}, {389, 257}}},
      {{{265, 257}, {333, 257}, {389, 257}}, trays, {{265, 257}, {333, 257}, {389, 257}}},
  };
  for (const auto& c : cases)
    RunDeviceConverterReads(*h->object, {{"DEVAC_TRAYMODULESELECT", c.items, c.reads, c.after}});
  Close();
}

// Pairs the first fax name with the fax items, which the purge tests need for their stored book.
class PallundFax : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PallundFaxDriverName(0), "2.5.5.6", PallundFaxItems); }
};

TEST_F(PallundFax, MembersOfTheFaxClass) {
  PallundFaxItems();
  ASSERT_NE(Open(), nullptr);
  // The cast fails on any other class, so this proves that the fax name led to the fax class
  // before its lists are examined.
  ASSERT_NE(ObjectAs<CQvDdmPallund_aFAX>(), nullptr);
  // The same 103 + 40 converters as on the printer; the fax class differs in its rules and device
  // converters.
  EXPECT_EQ(Names(h->object->converters).size(), 143u);
  const auto rules = Names(h->object->rules);
  // Calling back() on an empty vector is undefined, so the test has to stop here if there are no
  // rules.
  ASSERT_FALSE(rules.empty());
  EXPECT_EQ(rules.back(), "CSR_OUTPAPERtoPAPERTYPE");
  const auto options = Names(h->object->deviceConverters);
  ASSERT_FALSE(options.empty());
  EXPECT_EQ(options.back(), "DEVAC_G4FAX");
}

TEST_F(PallundFax, FaxFieldsOfTheDeviceRecord) {
  RunDeviceFields({{{{1043, 1}}, 388, 1}, {{{1043, 0}}, 388, 2}});
  // The preparing function sets the line items to 5 and 1310 to 7, so untouched values can be told
  // from written ones. Without the line extension 1046, 1048 and 1049 become 0; with it 1046 keeps
  // its 5. Memory sizes 1 and 2 each store their own number in 1310, and size 3 leaves the 7.
  RunDeviceCases({
      {"fax kits", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1, d.sFaxG4Kit = 1, d.sFaxExtMemory = 1; }, 1,
       {{783, 1}, {784, 1}, {785, 1}, {1310, 66535}, {1046, 5}}},
      {"second memory size", [](DeviceInfo& d) { d.sFaxExtMemory = 2; }, 1, {{785, 0}, {1310, 66036}}},
      {"no line extension", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 2, d.sFaxExtMemory = 3; }, 1,
       {{783, 0}, {1046, 0}, {1048, 0}, {1049, 0}, {1310, 7}}},
      {"sending fields", [](DeviceInfo& d) { Put(d, 908, 1), d.sFaxSendMarker = 1; }, 1, {{1081, 1}, {1043, 1}}},
  },
  [] { Given({{1046, 5}, {1048, 5}, {1049, 5}, {1310, 7}}); });
}

// Without the G4 kit the G4 destinations leave the stored book and the count follows; with it nothing changes.
TEST_F(PallundFax, G4DestinationsLeaveWithoutTheKit) {
  // The G4 destination sits in the middle, so removing it has to move a record up and not merely
  // shorten the count.
  const std::vector<std::pair<std::string, SHORT>> book = {{"1", 0}, {"2", 2}, {"3", 0}};
  StartItems();
  GivenBook(book);
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { d.sFaxG4Kit = 1; }), 1);
  EXPECT_EQ(Int(380), 3);
  EXPECT_EQ(StoredNumber(1), "2");
  EXPECT_EQ(StoredMode(1), 2);

  // Starts over from fresh items and a fresh book, so the kit stored by the first half cannot
  // influence the second.
  StartItems();
  GivenBook(book);
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { d.sFaxG4Kit = 2; }), 1);
  EXPECT_EQ(Int(380), 2);
  EXPECT_EQ(Int(784), 0);
  EXPECT_EQ(StoredNumber(0), "1");
  // Record "3" has moved from place 2 to place 1, and its old place is blank, so no stale copy
  // remains behind the new count of 2.
  EXPECT_EQ(StoredNumber(1), "3");
  EXPECT_EQ(StoredNumber(2), "");
}

// A refused update stores nothing; the next one starts from the stored items.
TEST_F(PallundFax, RefusedUpdateThenAnother) {
  StartItems();
  GivenBook({{"1", 2}, {"2", 0}});
  // Two changes meet in one record: the absent kit would purge the first destination, but the 40
  // character job owner is over its limit of 32 and refuses the whole update. The book must
  // therefore still hold both records.
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { d.sFaxG4Kit = 2, PutText(d, 416, std::string(40, 'o'), false); }), 0);
  EXPECT_EQ(Int(380), 2);
  EXPECT_EQ(Int(784), 0);
  EXPECT_EQ(StoredNumber(0), "1");
  // A purge left pending by the refused update would show up here. With the kit present the count
  // stays 2 and "1" keeps its place, while the side tray change proves that the update itself went
  // through.
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { d.sFaxG4Kit = 1, d.sSideTray = 1; }), 1);
  EXPECT_EQ(Int(380), 2);
  EXPECT_EQ(Int(780), 1);
  EXPECT_EQ(StoredNumber(0), "1");
}

}  // namespace
