// The family base CQvDdmKelvaro_a: its status record, its device record read and applied with the device
// options' rules and members, and the job owner.
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/tests/kelvaro_items.h"

namespace {

using namespace modeltest;

bool Zero(const void* record, size_t first, size_t last) {
  for (size_t i = first; i <= last; ++i)
    if (static_cast<const BYTE*>(record)[i]) return false;
  return true;
}

class KelvaroDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::KelvaroDriverName(2), "2.5.1.30", KelvaroItems); }

  PrintStatus Status(const std::vector<Item>& given) {
    KelvaroItems();
    Given(given);
    PrintStatus s{};
    EXPECT_NE(Open(), nullptr);
    if (h) {
      EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
    }
    Close();
    return s;
  }
};

TEST_F(KelvaroDevice, DeviceMemberOrder) {
  KelvaroItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_PunchHoleStatusToPunchHole", "DEVAC_PaperSizeGroup", "DEVAC_8K16K",
                                      "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_JobOwnerName"}));
}

TEST_F(KelvaroDevice, StatusCodes) {
  RunStatusFields({
      {{{265, 7}}, 24, 1},     {{{265, 11}}, 24, 8},    {{{265, 268}}, 24, 18}, {{{265, 4}}, 24, 12},
      {{{265, 99}}, 24, 0},    {{{407, 7}}, 258, 0},    {{{407, 4}}, 258, 6},   {{{409, 264}}, 262, 19},
      {{{320, 11}}, 94, 15},   {{{320, 1}}, 94, 4},     {{{341, 2}}, 96, 4},    {{{4097, 4}}, 352, 5},
      {{{445, 2}}, 346, 3},    {{{496, 1}}, 338, 1},    {{{497, 0}}, 340, 2},   {{{447, 1}}, 350, 4},
      {{{4098, 1}}, 354, 2},   {{{505, 1}}, 1052, 1},   {{{504, 0}}, 1074, 2},  {{{4111, 1}}, 1048, 2},
      {{{506, 1}}, 1050, 1},   {{{498, 0}}, 342, 2},    {{{416, 123}}, 268, 123},
      {{{415, 0}, {416, 1}, {417, 2}, {418, 5}}, 264, 2},
      {{{415, 3}, {434, 9999}}, 264, 2},
  });
}

// The mailbox password is not copied into the status record; its companion item is.
TEST_F(KelvaroDevice, StatusTextsKeepThePasswordOut) {
  KelvaroItems();
  SetText(552, "companion");
  SetText(36869, "secret", kDdmClassWriteOnlyText);
  PrintStatus s{};
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(TextAt(&s, 3625, 30), "companion");
  EXPECT_TRUE(Zero(&s, 3603, 3624));
  EXPECT_EQ(Word(&s, 1134), 0);
}

// The status record reads the mailbox password's companion text after the insert positions and before the
// trust-marking, colour-count and buffer-check items.
TEST_F(KelvaroDevice, StatusReadsInOrder) {
  RunStatusReads("CQvDdmKelvaro_a::GetStatus()", {434, 552, 504, 4111, 506}, {{}});  // from KelvaroItems
}

TEST_F(KelvaroDevice, UninitialisedObjectLeavesTheStatus) {
  CQvDdmKelvaro_a object(0, "Model", "D", kKindPrinter, 123, 1061, catalogue::kKelvaroMinVersion, 46);
  PrintStatus s{};
  std::memset(&s, 0x5A, sizeof s);
  EXPECT_EQ(object.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 24), 0x5A5A);
}

TEST_F(KelvaroDevice, DeviceRecordRead) {
  KelvaroItems();
  Given({{769, 1}, {793, 0}, {794, 1}, {1058, 1}, {1062, 20}, {804, 2}, {806, 1}, {1031, 7}, {1082, 0}, {1067, 1},
         {1087, 5}});
  SetText(1070, "account-1");
  SetText(1085, "kept-4");
  SetText(1063, "kept-1");
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sBigTray, 1);
  EXPECT_EQ(d->sFoldedPaperTray, 2);
  EXPECT_EQ(d->sBookletTray, 1);
  EXPECT_EQ(d->sPanchHoleSetting, 2);
  EXPECT_EQ(d->sMaxBookletNumber, 20);
  EXPECT_EQ(d->sPaperSizeGroup, 3);
  EXPECT_EQ(d->s8K16KSize, 2);
  EXPECT_EQ(d->sJobOwner, 8);
  EXPECT_EQ(d->sJobOwnerUser, 2);
  EXPECT_EQ(d->sAccountMode, 2);
  EXPECT_EQ(d->sUserIDType, 0);  // no row
  for (SHORT v : {d->sDuplexUnit, d->sDuplex, d->sStapleFinisher, d->sPunchFinisher, d->sMailBoxFinisher,
                  d->sHardDisk, d->sOffsetCatchTray, d->sOffsetTray})
    EXPECT_EQ(v, 1);
  for (size_t at : {288u, 302u, 316u, 392u, 394u, 278u, 402u, 770u, 906u, 908u}) EXPECT_EQ(Word(d, at), 0) << at;
  EXPECT_EQ(TextAt(d, 1368, 34), "account-1");
  EXPECT_EQ(TextAt(d, 1442, 18), "kept-4");
  EXPECT_EQ(TextAt(d, 804, 17), "kept-1");
  qvPAPI_DestroyDevice(d);
}

TEST_F(KelvaroDevice, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"folded-paper tray off", [](DeviceInfo& d) { d.sFoldedPaperTray = 2; }, 1, {{793, 0}}},
          {"booklet number 25", [](DeviceInfo& d) { d.sMaxBookletNumber = 25; }, 1, {{1062, 25}}},
          {"booklet number 26", [](DeviceInfo& d) { d.sMaxBookletNumber = 26; }, 1, {{1062, 50}}},
          {"booklet number 1", [](DeviceInfo& d) { d.sMaxBookletNumber = 1; }, 1, {{1062, 50}}},
          {"substitute tray 5 and 6", [](DeviceInfo& d) { d.sSubstTray = 5; }, 1, {{1037, 2}}},
          {"substitute tray 6", [](DeviceInfo& d) { d.sSubstTray = 6; }, 1, {{1037, 5}}},
          {"paper-size group", [](DeviceInfo& d) { d.sPaperSizeGroup = 3; }, 1, {{804, 2}}},
          {"job owner name at 32", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 32); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"job owner name at 33", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 33); d.sBookletTray = 1; },
           0, {{794, 0}}},
          {"user name at 24", [](DeviceInfo& d) { std::memset(d.text774, 'u', 24); }, 1, {},
           {{1033, std::string(24, 'u')}}},
          {"mail address without its end", [](DeviceInfo& d) { std::memset(d.text550, 'm', sizeof d.text550); }, 0},
          {"account text at 33", [](DeviceInfo& d) { std::memset(d.text1368, 'a', 33); }, 0},
          {"account text at 24", [](DeviceInfo& d) { std::memset(d.text1402, 'a', 24); }, 1, {},
           {{1083, std::string(24, 'a')}}},
          {"password at 12", [](DeviceInfo& d) { std::memset(&d.reserved1428, 'p', 12); }, 1, {},
           {{36870, std::string(12, 'p')}}},
          {"password at 13", [](DeviceInfo& d) { std::memset(&d.reserved1428, 'p', 13); }, 0},
          {"kept password kept", [](DeviceInfo& d) { lstrcpynA(d.text1534, "kept-5", 18); }, 1, {},
           {{1086, "kept-5"}, {36871, "pw-5"}}},
          {"both password fields empty", [](DeviceInfo&) {}, 1, {}, {{36865, ""}, {1063, ""}, {1034, ""}}},
          {"kept field without its end", [](DeviceInfo& d) { std::memset(d.text821, 'k', sizeof d.text821); }, 0},
          {"job-end mail without an address", [](DeviceInfo& d) { d.sSendMail = 1; }, 0, {{1050, 0}}},
          {"job-end mail with an address",
           [](DeviceInfo& d) {
             d.sSendMail = 1;
             lstrcpynA(d.text550, "owner@example.org", 129);
           },
           1, {{1050, 1}}, {{1051, "owner@example.org"}}},
          {"fixed job owner without a name", [](DeviceInfo& d) { d.sJobOwner = 8; }, 0, {{1031, 0}}},
          {"fixed job owner with the pop-up", [](DeviceInfo& d) { d.sJobOwner = 8, d.sAccountPopUpAdmin = 2; }, 1,
           {{1031, 7}, {1068, 1}}},
      },
      [] {
        Given({{1037, 2}});
        SetText(1063, "was-1");
        SetText(1034, "was-1b");
        SetText(36871, "pw-5", kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        // No password texts unless a case gives its own.
        for (size_t at : {1746u, 715u, 739u, 1428u, 1520u, 804u, 821u, 838u, 1442u, 1534u})
          std::memset(reinterpret_cast<BYTE*>(&d) + at, 0, 13);
      });
}

// The device options bring the print settings back to what they allow.
TEST_F(KelvaroDevice, OptionsCorrectTheSettings) {
  RunDeviceCases({
      {"three-hole unit", [](DeviceInfo& d) { d.sPanchHoleSetting = 2; }, 1, {{1058, 1}, {445, 2}}, {},
       {{445, 1}}},
      {"two/four-hole unit after three holes", [](DeviceInfo& d) { d.sPanchHoleSetting = 1; }, 1, {{445, 0}}, {},
       {{1058, 1}, {445, 2}}},
      {"two/four-hole unit keeps four holes", [](DeviceInfo& d) { d.sPanchHoleSetting = 1; }, 1, {{445, 1}}, {},
       {{445, 1}}},
      {"paper-size group 1", [](DeviceInfo& d) { d.sPaperSizeGroup = 2; }, 1, {{8, 9}, {262, 267}}, {},
       {{8, 257}, {262, 259}}},
      {"paper-size group 2 keeps 8KAI", [](DeviceInfo& d) { d.sPaperSizeGroup = 3; }, 1, {{8, 257}, {262, 267}}, {},
       {{8, 257}, {262, 43}}},
      {"no 8KAIW and 16KAIW", [](DeviceInfo& d) { d.s8K16KSize = 1; }, 1, {{8, 9}, {437, 0}, {320, 0}}, {},
       {{804, 2}, {8, 283}, {262, 267}, {320, 9}, {437, 1}}},
      {"no 8KAI and 16KAI as output", [](DeviceInfo& d) { d.s8K16KSize = 2; }, 1, {{262, 267}, {320, 0}}, {},
       {{804, 2}, {262, 258}, {320, 1}}},
      {"no confidential user name", [](DeviceInfo&) {}, 1, {{334, 0}}, {}, {{334, 2}}},
      {"a confidential user name", [](DeviceInfo& d) { lstrcpynA(d.text774, "Sato", 25); }, 1, {{334, 2}}, {},
       {{334, 2}}},
      {"mailbox print without a user name", [](DeviceInfo&) {}, 1, {{334, 3}}, {}, {{334, 3}}},
  });
}

TEST_F(KelvaroDevice, JobOwner) {
  RunJobOwners({
      {{{1031, 7}}, {{1025, "Tanaka"}}, 1, 7, "Tanaka"},
      {{{1031, 0}}, {{1025, "Tanaka"}}, 1, 1, ""},
      {{{1031, 3}}, {{1025, "Tanaka"}}, 0, -1, ""},  // a mode outside the default table
  });
}

// Neither new passwords nor the kept forms reach the trace in clear.
TEST_F(KelvaroDevice, PasswordsReachNoTrace) {
  KelvaroItems();
  SetText(1085, "kept-four");
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  lstrcpynA(d->text715, "fresh-pw", 24);
  lstrcpynA(reinterpret_cast<char*>(d->reserved1520), "other-pw", 14);
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
  EXPECT_EQ(h->object->GetDeviceInfo(d), 1);
  EXPECT_EQ(TextAt(d, 1442, 18), "kept-four");
  qvPAPI_DestroyDevice(d);
  for (const std::string& t : s.sink.Texts())
    for (const char* secret : {"kept-four", "fresh-pw", "other-pw"}) EXPECT_EQ(t.find(secret), std::string::npos) << t;
}

}  // namespace
