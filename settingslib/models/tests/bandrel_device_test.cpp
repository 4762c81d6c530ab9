// CQvDdmBandrel: its status record, its device record read and applied, and the device options' rules and
// members.
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/bandrel_drivers.h"
#include "settingslib/models/bandrel/bandrel.h"
#include "settingslib/models/tests/bandrel_items.h"

namespace {

using namespace modeltest;

// Checks how the printer's numbered driver items map to record fields and back, and how device
// options change settings. SetUp installs the model with BandrelItems, so a table row lists just
// the items it changes from that starting set. Read tests expect a record value for given items.
// Write tests edit a DeviceInfo and expect an answer and the items left behind, 0 being a refusal.
class BandrelDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::BandrelDriverName(), "2.5.5.11", BandrelItems); }
};

// Record values come from a table per item and are not plain copies: item 499 at 0 reads as 2, and
// 553 at 3 reads as 4. 553 at 4 has no row, so its field reads 0.
TEST_F(BandrelDevice, StatusFields) {
  RunStatusFields({
      {{{498, 1}}, 342, 1}, {{{499, 0}}, 1054, 2}, {{{482, 1}}, 1056, 1}, {{{4111, 1}}, 1048, 2},
      {{{506, 0}}, 1050, 2}, {{{553, 3}}, 1062, 4}, {{{553, 4}}, 1062, 0}, {{{961, 1}}, 1076, 1},
      {{{504, 0}}, 1074, 2},
  });
}

// The record number can't be computed from the item in general: 805 at 4 reads as 5, but 803 at 3
// reads as 7 and at 5 as 0.
TEST_F(BandrelDevice, DeviceRecordRead) {
  RunDeviceFields({
      {{}, 288, 1},           {{{771, 1}}, 290, 1},  {{{805, 4}}, 902, 5},   {{{803, 3}}, 772, 7},
      {{{803, 5}}, 772, 0},   {{{804, 2}}, 904, 3},  {{{1037, 5}}, 340, 6},  {{{1031, 7}}, 328, 8},
      {{{1082, 7}}, 930, 8},  {{{1067, 1}}, 910, 2}, {{{1077, 1}}, 926, 1},  {{{1087, 1}}, 928, 2},
      {{}, 294, 0},           {{}, 332, 0},          {{}, 408, 0},           {{}, 770, 0},
  });
  const std::vector<BYTE> d = Device({}, {{1070, "account-1"}, {1063, "kept-1"}});
  // The texts are read at fixed offsets up to 1368, so an empty record must end the test here.
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(TextAt(d.data(), 1368, 34), "account-1");
  EXPECT_EQ(TextAt(d.data(), 804, 17), "kept-1");
}

// Writing turns the numbers back: tray module 4 is stored as 3 and memory 8 as 4. Memory 3 has no
// item value, so 803 keeps its starting 1 and the update still answers 1, whereas an overlong text
// answers 0.
TEST_F(BandrelDevice, DeviceRecordWritten) {
  RunDeviceCases({
      {"hard disk and tray module", [](DeviceInfo& d) {
         d.sHardDisk = 1;
         d.sTrayModuleSelect = 4;
         d.sMemorySelect = 8;
       },
       1, {{771, 1}, {805, 3}, {803, 4}}},
      {"memory without a row", [](DeviceInfo& d) { d.sMemorySelect = 3; }, 1, {{803, 1}}},
      {"job-end mail without an address", [](DeviceInfo& d) { d.sSendMail = 1; }, 0, {{1050, 0}}},
      {"job-end mail with an address",
       [](DeviceInfo& d) {
         d.sSendMail = 1;
         lstrcpynA(d.text550, "owner@example.org", 129);
       },
       1, {{1050, 1}}, {{1051, "owner@example.org"}}},
      {"fixed owner without a name", [](DeviceInfo& d) { d.sJobOwner = 8; }, 0, {{1031, 0}}},
      {"fixed owner with the pop-up", [](DeviceInfo& d) {
         d.sJobOwner = 8;
         d.sAccountPopUpAdmin = 2;
       },
       1, {{1031, 7}, {1068, 1}}},
      {"job owner name at 32", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 32); }, 1, {},
       {{1025, std::string(32, 'o')}}},
      {"job owner name at 33", [](DeviceInfo& d) {
         std::memset(d.jobOwnerName, 'o', 33);
         // A valid change rides along with the overlong name, so 771 still at 0 shows that the
         // refusal drops the whole record.
         d.sHardDisk = 1;
       },
       0, {{771, 0}}},
      {"account text at 32 after the skipped pair", [](DeviceInfo& d) { std::memset(d.text1460, 'a', 32); }, 1, {},
       {{1071, std::string(32, 'a')}}},
      {"the fourth password is not written", [](DeviceInfo& d) { std::memset(&d.reserved1428, 'p', 13); }, 1},
      {"picked password at 12", [](DeviceInfo& d) { std::memset(d.text715, 'q', 12); }, 1, {},
       {{36867, std::string(12, 'q')}}},
      {"picked password at 13", [](DeviceInfo& d) { std::memset(d.text739, 'q', 13); }, 0},
      {"unterminated kept text", [](DeviceInfo& d) { std::memset(d.text838, 'k', sizeof d.text838); }, 0},
      {"both password texts empty", [](DeviceInfo&) {}, 1, {}, {{36865, ""}, {1063, ""}, {1034, ""}}},
  });
}

// A refused update leaves nothing for a later one to save.
TEST_F(BandrelDevice, RefusedUpdateThenAnother) {
  StartItems();
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              d.sHardDisk = 1;
              std::memset(d.text774, 'u', 25);
            }),
            0);
  EXPECT_EQ(Int(771), 0);
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { d.sPaperSizeGroup = 2; }), 1);
  EXPECT_EQ(Int(804), 1);
  EXPECT_EQ(Int(771), 0);
}

// A choice the options lack is replaced, not refused, so the answer stays 1: item 265 at 2 becomes
// 7 under tray module 2. Paper size and output size are judged apart: under group 1, value 257 is
// replaced in item 8 but kept in item 262.
TEST_F(BandrelDevice, OptionMembers) {
  RunOptionCases({
      {"tray module 2 drops Tray3", {{805, 2}, {265, 2}}, 1, {{265, 7}}},
      {"tray module 2 keeps Tray2", {{805, 2}, {265, 3}}, 1, {{265, 3}}},
      {"tray module 3 drops the Tray4 cover", {{805, 3}, {333, 257}, {332, 1}}, 1, {{333, 1}, {332, 0}}},
      {"no tray module drops the interleaving tray", {{805, 1}, {389, 3}, {481, 1}}, 1, {{389, 7}, {481, 0}}},
      {"tray module 4 keeps them", {{805, 4}, {265, 257}, {389, 2}}, 1, {{265, 257}, {389, 2}}},
      {"group 1 keeps 8KAI as output", {{804, 1}, {8, 257}, {262, 257}}, 1, {{8, 9}, {262, 257}}},
      {"group 1 drops DL as output", {{804, 1}, {262, 27}}, 1, {{262, 267}}},
      {"group 2 drops Hagaki", {{804, 2}, {8, 43}, {262, 43}}, 1, {{8, 9}, {262, 267}}},
      {"group 0 drops B4", {{804, 0}, {8, 12}}, 1, {{8, 9}}},
      {"no hard disk drops delayed print", {{771, 0}, {334, 4}}, 1, {{334, 0}}},
      {"a hard disk keeps it", {{771, 1}, {334, 4}}, 1, {{334, 4}}},
      {"no user name drops sample print", {{771, 1}, {334, 2}}, 1, {{334, 0}}},
      {"no user name keeps delayed print", {{771, 1}, {334, 4}}, 1, {{334, 4}}},
      {"a user name keeps sample print", {{771, 1}, {334, 2}}, 1, {{334, 2}}, {}, {{1033, "Sato"}}},
  });
}

}  // namespace
