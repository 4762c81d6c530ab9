// The device methods of the Talmeq printer under both driver names: user forms, the status and device records,
// and applying the device record.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/models/talmeq/talmeq.h"
#include "settingslib/models/tests/talmeq_items.h"

namespace {

using namespace modeltest;

// The offset counts bytes from the start of the record. Nothing is checked here, so the caller
// must keep offset plus length inside it.
void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.data(), text.size());
}

// The password items at their start values, to see which a case writes.
void PasswordItems() {
  // The start values differ by group so that a case can tell cleared from untouched: pair 1
  // expects 36865 to lose its "old-pw", while pair 3 expects 36866 to keep it.
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "old-pw", kDdmClassWriteOnlyText);
  // The stored texts that go with the passwords. "kept" surviving in 1065 shows that a new
  // password alone does not touch them.
  for (DWORD id : {1063u, 1064u, 1065u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "kept");
  for (DWORD id : {1070u, 1071u, 1083u, 1084u, 1033u, 1025u, 1051u, 1054u}) SetText(id, "");
  for (DWORD id : {811u, 812u, 1107u, 1067u, 1108u, 1072u, 1074u, 1076u, 1073u, 1075u, 1077u, 1087u, 1042u,
                   1037u, 1055u, 1026u, 1028u})
    SetInt(id, 0);
}

// One driver name of the printer. The expectations are the same for both, apart from the model id.
struct Model {
  const char* what;
  bool oem;
  // Compared with GetDriverID whenever a status is read, which confirms that the intended driver
  // was opened.
  LONG modelId;
};

// Every test of this fixture runs under both driver names, with the password items added to the
// usual ones.
class TalmeqDevice : public ModelTest, public ::testing::WithParamInterface<Model> {
 protected:
  void SetUp() override {
    Install(GetParam().oem ? catalogue::TalmeqOemDriverName() : catalogue::TalmeqDriverName(), "6.3.0.0",
            [] {
              TalmeqItems();
              PasswordItems();
            });
  }
  // Opens a printer with the given items, reads its status and closes it again, so that calls do
  // not affect each other. It returns a value, which rules out the ASSERT macros; hence the EXPECT
  // calls and the check of h.
  PrintStatus Status(const std::vector<Item>& given) {
    StartItems();
    Given(given);
    // Starts zeroed, so a field that the printer does not write reads 0.
    PrintStatus s{};
    EXPECT_NE(Open(), nullptr);
    if (h) {
      EXPECT_EQ(h->object->GetDriverID(), GetParam().modelId);
      EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
    }
    Close();
    return s;
  }
};

TEST_P(TalmeqDevice, StatusRecord) {
  // With toner save on, the code is 8197 plus 2: 1 gives 3 and 3 gives 5. Off needs both items at
  // 0 and gives 2; the contradictory 488 at 0 with 8197 at 1 gives 0. The switches 979 and 8224
  // read 1 for on and 2 for off, and 979 at 4 gives 0.
  RunStatusFields({
      {{{488, 1}, {8197, 1}}, 224, 3},  {{{488, 1}, {8197, 3}}, 224, 5}, {{{488, 0}, {8197, 0}}, 224, 2},
      {{{488, 0}, {8197, 1}}, 224, 0},  {{{979, 1}}, 1162, 1},           {{{979, 0}}, 1162, 2},
      {{{979, 4}}, 1162, 0},            {{{8224, 1}}, 1174, 1},          {{{8224, 0}}, 1174, 2},
      // The finishing it lacks reads 0, whatever the items hold.
      {{{326, 259}}, 94, 0},            {{{344, 771}}, 96, 0},           {{{4097, 2}}, 352, 0},
      {{{331, 1}, {4121, 0}}, 32, 0},
  });
  // The heavy toner save replaces the Tembrol printer's code for it; items that cannot be read leave what the
  // base versions wrote (the toner save alone, off, as 2).
  const PrintStatus heavy = Status({{488, 1}, {8197, 2}});
  EXPECT_EQ(Word(&heavy, 224), 4);
  const PrintStatus unread = Status({{8197, kAbsent}, {8224, kAbsent}});
  EXPECT_EQ(Word(&unread, 224), 2);
  EXPECT_EQ(Word(&unread, 1174), 0);
  const PrintStatus cleared = Status({});
  // Checked byte by byte, with the offset printed on failure.
  for (size_t at = 2876; at < 2880; ++at) EXPECT_EQ(reinterpret_cast<const BYTE*>(&cleared)[at], 0) << at;
  for (size_t at = 3598; at < 3603; ++at) EXPECT_EQ(reinterpret_cast<const BYTE*>(&cleared)[at], 0) << at;
}

TEST_P(TalmeqDevice, DeviceRecord) {
  // Switches become 1 for on and 2 for off, and a value outside the table becomes 0, as 1429 at 7
  // does. The tray module is shifted by 2: 0 gives 2, 3 gives 5, and 4 is already out of range.
  RunDeviceFields({
      {{{775, 1}}, 270, 1},  {{{775, 1}}, 272, 1},  {{{775, 0}}, 270, 2},  {{{775, 0}}, 272, 2},
      {{{771, 1}}, 290, 1},  {{{771, 0}}, 290, 2},  {{{1429, 1}}, 1000, 1}, {{{1429, 7}}, 1000, 0},
      {{{805, 0}}, 902, 2},  {{{805, 3}}, 902, 5},  {{{805, 4}}, 902, 0},  {{{803, 1}}, 772, 4},
      {{{803, 2}}, 772, 10}, {{{807, 7}}, 336, 0},  {{{794, 1}}, 406, 0},  {{{804, 3}}, 904, 0},
      {{}, 284, 0},          {{}, 286, 0},          {{{1106, 1}}, 952, 1},
  });
}

TEST_P(TalmeqDevice, DeviceRecordApplied) {
  // Unknown values are not treated alike: a hard disk field of 0 leaves 771 at its 5, while tray
  // module 6 and memory 3 write 0. Known values reverse the device record: tray module 5 stores 3,
  // memory 4 stores 1 and memory 10 stores 2. Job owner and copy source are stored one lower, 8 as
  // 7 and 3 as 2. A RAM disk with memory 4 is refused, and 803 stays 0 as well.
  RunDeviceCases(
      {
          {"hard disk", [](DeviceInfo& d) { d.sHardDisk = 1; d.sMemorySelect = 4; }, 1, {{771, 1}, {803, 1}}},
          {"hard disk 2 writes 0", [](DeviceInfo& d) { d.sHardDisk = 2; }, 1, {{771, 0}}},
          {"hard disk without a row", [](DeviceInfo& d) { d.sHardDisk = 0; }, 1, {{771, 5}}, {}, {{771, 5}}},
          {"duplex field decides", [](DeviceInfo& d) { d.sDuplexUnit = 1; d.sDuplex = 2; }, 1, {{775, 0}}},
          {"duplex without a row", [](DeviceInfo& d) { d.sDuplexUnit = 2; d.sDuplex = 0; }, 1, {{775, 0}}},
          {"tray module 5", [](DeviceInfo& d) { d.sTrayModuleSelect = 5; }, 1, {{805, 3}}},
          {"tray module 6", [](DeviceInfo& d) { d.sTrayModuleSelect = 6; }, 1, {{805, 0}}},
          {"memory 4", [](DeviceInfo& d) { d.sMemorySelect = 4; }, 1, {{803, 1}, {1428, 768}}},
          {"memory 10", [](DeviceInfo& d) { d.sMemorySelect = 10; }, 1, {{803, 2}, {1428, 1280}}},
          {"memory 3", [](DeviceInfo& d) { d.sMemorySelect = 3; }, 1, {{803, 0}, {1428, 0}}},
          {"RAM disk with too little memory", [](DeviceInfo& d) { d.sRAMDisk = 1; d.sMemorySelect = 4; }, 0,
           {{1429, 0}, {803, 0}}},
          {"colour restriction", [](DeviceInfo& d) { d.sRestrictColorMode = 1; }, 1, {{1106, 1}}},
          {"job owner 8", [](DeviceInfo& d) { d.sJobOwner = 8; }, 1, {{1031, 7}}},
          {"copy source 3", [](DeviceInfo& d) { d.sCopyDefaultSource = 3; }, 1, {{1055, 2}}},
          {"mail address at 128",
           [](DeviceInfo& d) { PutText(d, 550, std::string(128, 'm')); }, 1, {}, {{1051, std::string(128, 'm')}}},
          {"mail address unterminated",
           [](DeviceInfo& d) {
             // Valid memory and a valid text at 416 accompany the bad address. Neither may arrive,
             // which shows that the address is checked before they are written.
             d.sMemorySelect = 4;
             // One character more than the 128 that the case above accepts.
             PutText(d, 550, std::string(129, 'm'));
             PutText(d, 416, "later");
           },
           0, {{803, 0}, {1428, 0}}, {{1051, ""}, {1025, ""}, {36865, "old-pw"}}},
          {"user name at 8", [](DeviceInfo& d) { PutText(d, 774, std::string(8, 'u')); }, 1, {},
           {{1033, std::string(8, 'u')}}},
          {"user name of 9", [](DeviceInfo& d) { PutText(d, 774, std::string(9, 'u')); }, 0, {}, {{1033, ""}}},
          {"text of 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 't')); }, 0, {},
           {{1025, ""}, {36865, "old-pw"}}},
          {"pair 1 both empty", [](DeviceInfo&) {}, 1, {}, {{36865, ""}, {1063, ""}, {1034, ""}}},
          {"pair 2 new password of 12", [](DeviceInfo& d) { PutText(d, 715, std::string(12, 'n')); }, 1, {},
           {{36867, std::string(12, 'n')}, {1065, "kept"}}},
          {"pair 2 new password of 13", [](DeviceInfo& d) { PutText(d, 715, std::string(13, 'n')); }, 0, {},
           {{36867, "old-pw"}}},
          {"pair 3 stored text only", [](DeviceInfo& d) { PutText(d, 838, "form"); }, 1, {},
           {{1064, "form"}, {36866, "old-pw"}, {1056, "kept"}}},
          {"pair 4 both empty", [](DeviceInfo&) {}, 1, {}, {{36870, ""}, {1085, ""}}},
          {"pair 5 stored text unterminated", [](DeviceInfo& d) { PutText(d, 1534, std::string(18, 's')); }, 0,
           {}, {{1086, "kept"}}},
      },
      {}, [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 550, 0, 5580 - 550); });
}

TEST_P(TalmeqDevice, NoPasswordReachesTheTrace) {
  StartItems();
  // In place before the printer is opened, so lines written during opening are searched too.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  DeviceInfo d{};
  // Exactly 12 characters, the longest new password accepted, so the record is applied in full and
  // not refused halfway.
  PutText(d, 715, "secret-12345");
  PutText(d, 1534, "stored-form");
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
  const auto lines = s.sink.Texts();
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("stored-form"), std::string::npos) << line;
  }
  // Proves that the trace was really on. With no lines at all, the search above would pass without
  // checking anything.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "lpInfo->sTrayModuleSelect"), lines.end());
}

// User papers within 980 to 4318 by 750 to 2970 (0.1 mm) or 386 to 1700 by 295 to 1169 (0.01 inch), the length
// not below the width; SetForm registers nothing.
TEST_P(TalmeqDevice, UserForms) {
  // Each limit is tried on both sides, such as 4318 and 4319 or 980 and 979. 2000 by 2100 has both
  // edges in range and fails only because the length is below the width. The unit matters: 4318 by
  // 2970 passes in unit 1 and is too large in unit 2.
  RunUserFormsHJVer6({
      {4318, 2970, 1, true},  {4319, 2970, 1, false}, {980, 750, 1, true},   {979, 750, 1, false},
      {4318, 749, 1, false},  {2000, 2100, 1, false}, {1700, 1169, 2, true}, {1701, 1169, 2, false},
      {386, 295, 2, true},    {1700, 1170, 2, false}, {4318, 2970, 2, false}, {1700, 1169, 3, true},
  }, /*numberedRefused=*/true);
}

// SetForm refuses under the class's own name, for the later drivers of both names too.
TEST_P(TalmeqDevice, SetFormRefusesUnderItsOwnName) {
  // Installs the driver again for each version, in place of the one from SetUp.
  for (const char* version : {"6.3.0.0", "6.3.4.1"}) {
    Install(GetParam().oem ? catalogue::TalmeqOemDriverName() : catalogue::TalmeqDriverName(), version,
            [] { TalmeqItems(); });
    StartItems();
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    // 2000 by 1000 lies within the limits tested above, so the size is not the cause of the
    // refusal.
    EXPECT_EQ(h->object->SetForm(3, 2000, 1000, "Paper", 1), 0);
    const auto lines = s.sink.Texts();
    // Looks for the text inside a line, so whatever else the line holds does not matter.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("ユーザー定義用紙の登録 CQvDdmTalmeq::SetForm()") != std::string::npos;
    })) << version;
    // Ends this version's session before the next pass installs another driver.
    Close();
  }
}

// The ids match the registration cases: 1274 for the first name and 4092 for the second.
INSTANTIATE_TEST_SUITE_P(Talmeq, TalmeqDevice,
                         ::testing::Values(Model{"Maker", false, 1274}, Model{"Oem", true, 4092}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
