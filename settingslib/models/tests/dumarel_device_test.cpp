// The device options and device rules of the family base CQvDdmDumarel_a, installed through its registration.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/dumarel/dumarel.h"
#include "settingslib/models/tests/dumarel_items.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/without_driver_data.h"

namespace {

using namespace modeltest;

// Checks which combinations of device options are accepted and how the device corrections then
// change the dependent settings. SetUp installs a Dumarel driver with DumarelItems as the starting
// items, so a case lists just the items in which it differs. The option tests run whole cases and
// compare the answer, the settings afterwards and the refusing rule. The read tests call single
// corrections on the opened object and compare which item IDs are read, and in what order. A test
// that uses h->object has to call Open first.
class DumarelDevice : public ModelTest {
 protected:
  void SetUp() override {
    // DumarelItems is passed as a function, not called. MemberLists therefore lays the items out
    // itself before Open, and the read-order test does the same through StartItems.
    Install(catalogue::DumarelDriverName(), "2.5.22.8", DumarelItems);
  }
};

TEST_F(DumarelDevice, MemberLists) {
  DumarelItems();
  ASSERT_NE(Open(), nullptr);
  // Both lists are compared by position, so a member that moved fails just as a missing one does.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_SIDETRAY", "DEVAC_EXIT2TRAY",
                                      "DEVAC_TRAYMODULESELECT", "DEVAC_Finisher", "DEVAC_LargeTray",
                                      "DEVAC_PaperSizeGroup", "DEVAC_8K16K", "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_FINISHERtoEXIT2TRAY", "DEVCSR_HDDtoFINISHER",
                                      "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", "DEVCSR_JobOwnerName"}));
}

TEST_F(DumarelDevice, OptionRules) {
  // The columns are the label, the changed items, the expected answer, the items afterwards, the
  // refusing rule and the changed texts. 807=3 passes with 771=1 and is refused by HDDtoFINISHER
  // without it, while 807=2 or no 807 at all falls to FINISHERtoEXIT2TRAY. 1031=7 needs a text in
  // 1025 unless 1068 is 1. That same text does not satisfy 1082=7, which is still refused as
  // JobOwnerName.
  RunOptionCases({
      {"nothing installed", {}, 1},
      {"finisher with the hard disk", {{807, 3}, {771, 1}}, 1},
      {"finisher without the hard disk", {{807, 3}}, 0, {}, "HDDtoFINISHER"},
      {"finisher and exit-2 tray", {{807, 3}, {771, 1}, {798, 1}}, 0, {}, "FINISHERtoEXIT2TRAY"},
      {"another finisher kind", {{807, 2}, {771, 1}}, 0, {}, "FINISHERtoEXIT2TRAY"},
      {"no finisher item", {{807, kAbsent}}, 0, {}, "FINISHERtoEXIT2TRAY"},
      {"mail report without an address", {{1050, 1}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
      {"mail report with an address", {{1050, 1}}, 1, {}, "", {{1051, "a@b"}}},
      {"owner by name without a name", {{1031, 7}}, 0, {}, "JobOwnerName"},
      {"owner by name with the prompt", {{1031, 7}, {1068, 1}}, 1},
      {"owner by name with a name", {{1031, 7}}, 1, {}, "", {{1025, "owner"}}},
      {"user side by name without a name", {{1082, 7}}, 0, {}, "JobOwnerName", {{1025, "owner"}}},
      {"owner setting 6 on the NT family", {{1031, 6}}, 1},
  });
}

TEST_F(DumarelDevice, SettingsFollowTheMissingOptions) {
  // Accepted cases move a setting that needs a missing option to its fallback, which differs by
  // item: without the tray module 265 and 389 go from 257 to 7, but 407 and 408 go to 1. A value
  // the option does not own stays, as 409=3 does. In the first large-tray row 805=1 keeps the
  // tray-module correction away from 409=257. An absent option item (769) is not the same as an
  // option set to 0: then 265=11 is left alone.
  RunOptionCases({
      {"no duplex unit", {{16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit, poster", {{16, 3}, {321, 1}}, 1, {{16, 1}, {321, 1}}},
      {"duplex unit", {{775, 1}, {16, 2}, {321, 2}}, 1, {{16, 2}, {321, 2}}},
      {"no hard disk, set offset of collated copies", {{334, 3}, {331, 2}, {18, 1}}, 1, {{334, 0}, {331, 0}}},
      {"no hard disk, set offset uncollated", {{334, 2}, {331, 2}}, 1, {{334, 0}, {331, 2}}},
      {"hard disk", {{771, 1}, {334, 3}, {331, 2}, {18, 1}}, 1, {{334, 3}, {331, 2}}},
      {"no side tray", {{266, 15}, {444, 2}}, 1, {{266, 1}, {444, 0}}},
      {"side tray", {{780, 1}, {266, 15}, {444, 2}}, 1, {{266, 15}, {444, 2}}},
      {"no exit-2 tray", {{266, 25}, {444, 13}}, 1, {{266, 1}, {444, 0}}},
      {"no exit-2 tray, main tray 26", {{266, 26}}, 1, {{266, 1}}},
      {"exit-2 tray", {{798, 1}, {266, 25}, {444, 13}}, 1, {{266, 25}, {444, 13}}},
      {"no tray module",
       {{265, 257}, {389, 257}, {407, 257}, {408, 257}, {409, 3}},
       1,
       {{265, 7}, {389, 7}, {407, 1}, {408, 1}, {409, 3}}},
      {"tray module", {{805, 1}, {265, 257}, {407, 257}}, 1, {{265, 257}, {407, 257}}},
      {"no large tray", {{265, 11}, {408, 11}, {409, 257}, {805, 1}}, 1, {{265, 7}, {408, 1}, {409, 257}}},
      {"no large tray item", {{265, 11}, {769, kAbsent}}, 1, {{265, 11}}},
      {"no finisher",
       {{266, 12}, {444, 14}, {320, 2}, {326, 259}, {341, 1}, {344, 771}},
       1,
       {{266, 1}, {444, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}}},
      {"finisher", {{807, 3}, {771, 1}, {266, 12}, {444, 1}, {320, 2}}, 1, {{266, 12}, {444, 1}, {320, 2}}},
      {"confidential print without a user name", {{334, 1}, {771, 1}}, 1, {{334, 0}}},
      {"sample print with a user name", {{334, 2}, {771, 1}}, 1, {{334, 2}}, "", {{1033, "user"}}},
      {"an option rule refuses: nothing changes", {{807, 3}, {266, 12}}, 0, {{266, 12}}, "HDDtoFINISHER"},
  });
}

// With the finisher installed where staples must survive the finisher's own option.
TEST_F(DumarelDevice, PaperSizesOfTheGroupAnd8K16K) {
  // The paper size 8 falls back to 9, the output size 262 to 267. The 8K rows use group 2 because
  // it keeps 257 and 258, so the change there comes from kind 806, and the Hagaki row sets 806=2
  // to keep that correction out. Staples are cleared with the paper size just when the output size
  // follows it: 8=258 with 262=267 clears 320 and 437, with 262=9 both survive.
  RunOptionCases({
      {"group 0 takes B4", {{804, 0}, {8, 12}, {262, 88}}, 1, {{8, 9}, {262, 267}}},
      {"group 3 keeps 4X6", {{804, 3}, {8, 278}, {262, 43}}, 1, {{8, 278}, {262, 267}}},
      {"group 1 takes COM10", {{804, 1}, {8, 20}, {262, 12}}, 1, {{8, 9}, {262, 12}}},
      {"group 2 takes Hagaki, keeps 8KAI", {{804, 2}, {8, 43}, {262, 257}, {806, 2}}, 1, {{8, 9}, {262, 257}}},
      {"group 5 changes nothing", {{804, 5}, {8, 12}, {806, 2}}, 1, {{8, 12}}},
      {"8K kind 0 takes 8KAIW", {{804, 2}, {806, 0}, {8, 282}}, 1, {{8, 9}}},
      {"8K kind 1 takes 16KAI with mixed staples",
       {{807, 3}, {771, 1}, {804, 2}, {806, 1}, {8, 258}, {320, 9}, {437, 2}},
       1,
       {{8, 9}, {320, 0}, {437, 0}}},
      {"8K kind 1 keeps the staples for another output size",
       {{807, 3}, {771, 1}, {804, 2}, {806, 1}, {8, 258}, {262, 9}, {320, 9}, {437, 2}},
       1,
       {{8, 9}, {262, 9}, {320, 9}, {437, 2}}},
      {"8K kind 1 takes the output size",
       {{807, 3}, {771, 1}, {804, 2}, {806, 1}, {262, 257}, {320, 2}},
       1,
       {{262, 267}, {320, 0}}},
      {"8K kind 2 changes nothing", {{804, 2}, {806, 2}, {8, 258}}, 1, {{8, 258}}},
  });
}

// The 8K/16K correction reads the kind once for the sizes it does not offer.
TEST_F(DumarelDevice, EightKSixteenKReadsTheKindOnce) {
  ASSERT_NE(Open(), nullptr);
  // The output size 262=9 is acceptable and the staples are already 0, so the paper size 282 is
  // the one value that can change: kind 0 turns it into 9, kinds 1 and 2 leave it.
  const std::vector<Item> sizes = {{8, 282}, {262, 9}, {437, 0}, {320, 0}};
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

// The device corrections look their targets up once, then test; the finisher correction writes the output bin,
// the output selection and the finishing items each on its own, the 8K/16K one the paper size, then the output
// size, the duplex one the duplex, then a booklet's composition, the hard-disk one the set offset, then the print
// type; the tray fallback writes nothing when no tray needs it.
TEST_F(DumarelDevice, CorrectionsLookTheirTargetsUpOnceAndWriteEachStep) {
  // The items are laid out before Open, since the rows below call the corrections directly instead
  // of going through a whole option case.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each list holds a correction's targets in the order it looks them up. The order counts,
  // because the reads are compared as a sequence.
  const std::vector<DWORD> finisher = {266, 444, 320, 326, 341, 344}, trays = {265, 407, 408, 409, 389},
                           sizes = {8, 262, 437, 320}, duplex = {16, 321}, disk = {334, 331};
  // In the expected reads the target lookup comes first, then the conditions, then one WriteReads
  // block per write. The first finisher row has three blocks, because 266=12, 444=14 and the
  // finishing items are each corrected; the second has one, because 266=1 and 444=2 stay. For
  // 8K16K with 262=267 the staple 320 is read before the first write and 437 is cleared too; with
  // 262=283 the output size gets a write of its own and 437 keeps 1. With 16=1 the duplex
  // correction stops before it reads 321.
  RunDeviceConverterReads(
      *h->object,
      {
          {"DEVAC_Finisher", {{807, 0}, {266, 12}, {444, 14}, {320, 1}, {326, 1}, {341, 1}, {344, 1}},
           Joined({finisher, {807, 266}, WriteReads(finisher), {444}, WriteReads(finisher), WriteReads(finisher)}),
           {{266, 1}, {444, 0}, {320, 0}, {344, 0}}},
          {"DEVAC_Finisher", {{807, 0}, {266, 1}, {444, 2}, {320, 1}, {326, 1}, {341, 1}, {344, 1}},
           Joined({finisher, {807, 266, 444}, WriteReads(finisher)}), {{266, 1}, {444, 2}, {320, 0}, {344, 0}}},
          {"DEVAC_TRAYMODULESELECT", {{805, 0}, {265, 257}, {407, 1}, {408, 257}, {409, 1}, {389, 1}},
           Joined({trays, {805}, trays, WriteReads(trays)}), {{265, 7}, {408, 1}, {389, 1}}},
          {"DEVAC_TRAYMODULESELECT", {{805, 0}, {265, 1}, {407, 1}, {408, 2}, {409, 1}, {389, 4}},
           Joined({trays, {805}, trays}), {{265, 1}, {408, 2}, {389, 4}}},
          {"DEVAC_LargeTray", {{769, 0}, {265, 1}, {407, 1}, {408, 2}, {409, 1}, {389, 11}},
           Joined({trays, {769}, trays, WriteReads(trays)}), {{265, 1}, {389, 7}}},
          {"DEVAC_8K16K", {{806, 0}, {8, 282}, {262, 283}, {437, 1}, {320, 9}},
           Joined({sizes, {806, 8, 262}, WriteReads(sizes), {262}, WriteReads(sizes)}),
           {{8, 9}, {262, 267}, {437, 1}, {320, 0}}},
          {"DEVAC_8K16K", {{806, 0}, {8, 282}, {262, 267}, {437, 1}, {320, 9}},
           Joined({sizes, {806, 8, 262, 320}, WriteReads(sizes), {262}}), {{8, 9}, {262, 267}, {437, 0}, {320, 0}}},
          {"DEVAC_8K16K", {{806, 1}, {8, 9}, {262, 9}, {437, 1}, {320, 9}}, Joined({sizes, {806, 8, 262}}),
           {{8, 9}, {262, 9}, {437, 1}, {320, 9}}},
          {"DEVAC_DuplexUnit", {{775, 0}, {16, 2}, {321, 2}},
           Joined({duplex, {775, 16}, WriteReads(duplex), {321}, WriteReads(duplex)}), {{16, 1}, {321, 0}}},
          {"DEVAC_DuplexUnit", {{775, 0}, {16, 3}, {321, 1}}, Joined({duplex, {775, 16}, WriteReads(duplex), {321}}),
           {{16, 1}, {321, 1}}},
          {"DEVAC_DuplexUnit", {{775, 0}, {16, 1}, {321, 2}}, Joined({duplex, {775, 16}}), {{16, 1}, {321, 2}}},
          {"DEVAC_HDD", {{771, 0}, {334, 1}, {331, 2}, {18, 1}},
           Joined({disk, {771, 331, 18}, WriteReads(disk), WriteReads(disk)}), {{334, 0}, {331, 0}}},
          {"DEVAC_HDD", {{771, 0}, {334, 2}, {331, 2}, {18, 0}}, Joined({disk, {771, 331, 18}, WriteReads(disk)}),
           {{334, 0}, {331, 2}}},
          {"DEVAC_HDD", {{771, 1}, {334, 2}, {331, 2}, {18, 1}}, Joined({disk, {771}}), {{334, 2}, {331, 2}}},
      });
  Close();
}

// Without the driver data no device record is handed out as read, through the object or the export.
class DumarelWithoutData : public NoDeviceRecordTest {};
TEST_F(DumarelWithoutData, NoDeviceRecord) {
  // 126 and 1073 are the same two numbers that the DumarelTest fixture registers a derived class
  // with.
  ExpectNoDeviceRecord<CQvDdmDumarel_a>("Dumarel_a", 126, 1073, DumarelItems);
}

}  // namespace
