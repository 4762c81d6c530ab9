// The QT5270LK printer's user papers, device options, status and device records, device update, and what
// follows a setting string. The records start from the QT5200LK's over the family base's.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/qt5270lk/qt5270lk.h"
#include "settingslib/models/tests/qt5270lk_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

using QT5270LKRecords = QT5270LKTest;

// A paper that passes the model's limits goes on to the frame's registration, seen by its trace caption.
TEST_F(QT5270LKRecords, UserPaperLimits) {
  RunUserForms({
      {20, 4320, 2970, 1, true},  {5, 4321, 2970, 1, false}, {5, 980, 889, 1, true},
      {5, 979, 889, 1, false},    {5, 2000, 2100, 1, false}, {5, 1701, 1169, 2, true},
      {5, 1702, 1169, 2, false},  {5, 386, 350, 2, true},    {5, 385, 350, 3, false},
      {21, 2970, 2100, 1, true},  // the type detail is 1000 or more: any form number
  });
  RunUserFormsHJVer6({{4320, 2970, 1, true}, {4321, 2970, 1, false}, {1702, 1169, 2, false}});
}

TEST_F(QT5270LKRecords, DeviceOptionsBringTheSettingsInLine) {
  RunOptionCases({
      {"group 1 takes 4X6 and COM10 away", {{804, 1}, {8, 278}, {262, 20}}, 1, {{8, 9}, {262, 267}}},
      {"group 2 keeps B4", {{804, 2}, {8, 12}}, 1, {{8, 12}}},
      {"group 5 changes nothing", {{804, 5}, {8, 278}}, 1, {{8, 278}}},
      {"8K/16K kind 0 keeps 8KAI", {{804, 2}, {806, 0}, {8, 257}}, 1, {{8, 257}}},
      {"8K/16K kind 0 takes 8KAIW away", {{804, 2}, {806, 0}, {8, 282}, {262, 283}}, 1, {{8, 9}, {262, 267}}},
      {"8K/16K kind 1 takes 16KAI away", {{804, 2}, {806, 1}, {8, 258}, {262, 257}}, 1, {{8, 9}, {262, 267}}},
      {"no inner tray: the centre upper tray becomes the main tray", {{798, 0}, {266, 25}, {444, 13}}, 1,
       {{266, 1}, {444, 0}}},
      {"no side tray: the side tray becomes the main tray", {{780, 0}, {266, 15}, {444, 2}}, 1,
       {{266, 1}, {444, 0}}},
      {"no duplex adjustment", {{775, 0}, {16, 2}}, 1, {{16, 2}}},
      {"a stored print type without a user name", {{334, 1}}, 1, {{334, 0}}},
      {"a stored print type with a user name", {{334, 2}}, 1, {{334, 2}}, "", {{1033, "user"}}},
      {"owner by name without the name", {{1068, 0}, {1031, 7}}, 0, {}, "JobOwnerName"},
      {"owner by name with the account pop-up", {{1068, 1}, {1031, 7}}, 1},
      {"users' owner by name without the name", {{1069, 0}, {1082, 7}}, 0, {}, "JobOwnerName"},
      {"no users' owner setting", {{1082, kAbsent}}, 0, {}, "JobOwnerName"},
      {"job-end mail without an address", {{1050, 1}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
      {"job-end mail with an address", {{1050, 1}}, 1, {}, "", {{1051, "a@b"}}},
  });
}

// The model's own option converters gather their targets before they read an option and test each condition with
// one read; each change is a write through the targets (a check pass and a write pass over them).
TEST_F(QT5270LKRecords, OwnOptionConvertersGatherTheirTargetsFirst) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_8K16K", {{8, 282}, {262, 283}, {806, 0}}, {8, 262, 806, 8, 8, 262, 8, 262, 262, 8, 262, 8, 262}},
      {"DEVAC_8K16K", {{8, 282}, {262, 283}, {806, 1}}, {8, 262, 806, 8, 262}},  // nothing to take away
      {"DEVAC_8K16K", {{8, 282}, {806, 0}}, {8}},
      {"DEVAC_EXIT2", {{266, 25}, {444, 3}, {798, 0}}, {266, 444, 798, 266, 266, 444, 266, 444}},
      {"DEVAC_EXIT2", {{266, 25}, {444, 3}, {798, 1}}, {266, 444, 798}},
      {"DEVAC_EXIT2", {{266, 25}, {798, 0}}, {266}},
  };
  RunDeviceConverterReads(*h->object, cases);
  Close();
}

// The 8K/16K option with neither size to take away tests both and writes nothing (no check or write pass over
// the targets); with one to take away, its write keeps the other.
TEST_F(QT5270LKRecords, EightKSizesWithNothingToTakeAwayWriteNothing) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_8K16K", {{8, 9}, {262, 9}, {806, 0}}, {8, 262, 806, 8, 262}, {{8, 9}, {262, 9}}},
      {"DEVAC_8K16K", {{8, 257}, {262, 258}, {806, 0}}, {8, 262, 806, 8, 262}, {{8, 257}, {262, 258}}},
      {"DEVAC_8K16K", {{8, 282}, {262, 267}, {806, 1}}, {8, 262, 806, 8, 262}, {{8, 282}, {262, 267}}},
      {"DEVAC_8K16K", {{8, 9}, {262, 258}, {806, 1}}, {8, 262, 806, 8, 262, 8, 262, 8, 262}, {{8, 9}, {262, 267}}},
  };
  RunDeviceConverterReads(*h->object, cases);
  Close();
}

// The paper size is taken away first, in a write of its own; the output size is then tested and written on its
// own, in the printer and in the fax class alike.
TEST_F(QT5270LKRecords, EightKSizesWriteThePaperThenTheOutputSize) {
  const std::vector<DWORD> targets = {8, 262}, write = WriteReads(targets);
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_8K16K", {{8, 282}, {262, 283}, {806, 0}}, Joined({targets, {806, 8}, write, {262}, write}),
       {{8, 9}, {262, 267}, {806, 0}}},
      {"DEVAC_8K16K", {{8, 258}, {262, 257}, {806, 1}}, Joined({targets, {806, 8}, write, {262}, write}),
       {{8, 9}, {262, 267}, {806, 1}}},
      {"DEVAC_8K16K", {{8, 283}, {262, 267}, {806, 0}}, Joined({targets, {806, 8}, write, {262}}),
       {{8, 9}, {262, 267}, {806, 0}}},
      {"DEVAC_8K16K", {{8, 257}, {262, 282}, {806, 0}}, Joined({targets, {806, 8, 262}, write}),
       {{8, 257}, {262, 267}, {806, 0}}},
  };
  ASSERT_NE(Open(), nullptr);
  RunDeviceConverterReads(*h->object, cases);
  Close();
  Install(catalogue::QT5270LKFaxDriverName(), "2.7.2.1", QT5270LKFaxItems);
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmQT5270LKFAX>(), nullptr);
  RunDeviceConverterReads(*h->object, cases);
  Close();
}

TEST_F(QT5270LKRecords, StatusFields) {
  StartItems();
  Given({{334, 0}, {336, 1}, {295, 9}, {264, 4}, {963, 1}, {4114, 24}, {4116, 283}, {4115, 18}, {4122, 77},
         {4124, 65000}, {8198, 3}, {331, 0}, {4121, 2}, {8230, 40000}, {328, 2}, {8232, 1}, {4097, 3}, {411, 9}});
  SetText(552, "box-text");
  SetText(36869, "secret", kDdmClassWriteOnlyText);
  ASSERT_NE(Open(), nullptr);
  PrintStatus s{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(Word(&s, 70), 7);   // form creation
  EXPECT_EQ(Word(&s, 16), 21);  // nine pages, second order
  EXPECT_EQ(Word(&s, 18), 21);
  EXPECT_EQ(Word(&s, 1086), 1);
  EXPECT_EQ(Word(&s, 1088), 2);
  EXPECT_EQ(Word(&s, 1090), 6);
  EXPECT_EQ(Word(&s, 1112), 9);
  EXPECT_EQ(Word(&s, 1116), 19);
  EXPECT_EQ(Word(&s, 1138), 77);
  LONG wide = 0;
  std::memcpy(&wide, reinterpret_cast<const BYTE*>(&s) + 2876, 4);
  EXPECT_EQ(wide, 65000);
  std::memcpy(&wide, reinterpret_cast<const BYTE*>(&s) + 2880, 4);
  EXPECT_EQ(wide, 40000);
  EXPECT_EQ(Word(&s, 1166), 4);
  EXPECT_EQ(Word(&s, 32), 6);
  EXPECT_EQ(Word(&s, 88), 2);
  EXPECT_EQ(Word(&s, 1176), 2);
  for (size_t at : {1050u, 1074u, 90u, 98u, 236u, 1070u, 1072u}) EXPECT_EQ(Word(&s, at), 0) << at;
  EXPECT_EQ(TextAt(&s, 3625, 30), "box-text");
  EXPECT_EQ(TextAt(&s, 3603, 22), "");  // the mailbox password stays out of the record
}

// The family base's fields reach the record through the QT5200LK's.
TEST_F(QT5270LKRecords, FamilyBaseFields) {
  RunStatusFields({
      {{{266, 24}}, 22, 1},
      {{{416, 2}, {417, 3}}, 264, 2},
  });
  RunDeviceFields({
      {{{1031, 7}}, 328, 8},
      {{{1068, 1}}, 912, 2},
  });
}

TEST_F(QT5270LKRecords, DeviceRecordRead) {
  StartItems();
  Given({{775, 0}, {9491, 1}, {1107, 0}, {1108, 2}, {811, 12}, {812, 7}, {1055, 0}, {2048, 3}});
  DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->sDuplexUnit, 1);  // always, whatever the driver holds
  EXPECT_EQ(info->sDuplex, 1);
  EXPECT_EQ(info->sHardDisk, 1);
  EXPECT_EQ(info->sMemorySelect, 12);
  EXPECT_EQ(info->sRemoveAppNameFromDocName, 1);
  EXPECT_EQ(info->sEnableJBA, 2);
  EXPECT_EQ(info->sDefaultJBAType, 3);
  EXPECT_EQ(info->sMinLengthPassword, 12);
  EXPECT_EQ(info->sCustomizeUserPrompt, 0);  // no row
  EXPECT_EQ(info->sCopyDefaultSource, 2);
  for (size_t at : {282u, 296u, 332u, 358u, 360u, 406u, 764u, 770u, 906u, 908u, 932u})
    EXPECT_EQ(Word(info, at), 0) << at;
  for (size_t at : {2532u, 2597u, 2662u}) EXPECT_EQ(TextAt(info, at, 65), "") << at;
  qvPAPI_DestroyDevice(info);
}

TEST_F(QT5270LKRecords, DeviceRecordWrites) {
  RunDeviceCases(
      {
          {"the memory choice as it is", [](DeviceInfo& d) { d.sMemorySelect = 5; }, 1, {{2048, 5}}},
          {"options through their tables",
           [](DeviceInfo& d) {
             d.sInnerOutputTray = 1, d.sSideTray = 2, d.sPaperSizeGroup = 3, d.s8K16KSize = 2, d.sEnableJBA = 1;
             d.sMinLengthPassword = 8, d.sJobOwnerUser = 2;
           },
           1, {{798, 1}, {780, 0}, {804, 2}, {806, 1}, {1107, 1}, {811, 8}, {1082, 0}}},
          {"a value without a row writes nothing", [](DeviceInfo& d) { d.sSubstTray = 5, d.sPaperSizeGroup = 9; },
           1, {{1037, 3}, {804, 4}}, {}, {{1037, 3}, {804, 4}}},
          {"a user name at its limit", [](DeviceInfo& d) { std::memset(d.text774, 'u', 24); }, 1, {},
           {{1033, std::string(24, 'u')}}},
          {"a user name over its limit, before any password",
           [](DeviceInfo& d) {
             std::memset(d.text774, 'u', 25);
             lstrcpynA(d.text1746, "12345", 13);
           },
           0, {}, {{1033, ""}, {36865, ""}}},
          {"only the stored form of pair 4", [](DeviceInfo& d) { lstrcpynA(d.text1442, "form-4", 18); }, 1, {},
           {{1085, "form-4"}, {36870, "kept"}}},
          {"a password over 12 characters",
           [](DeviceInfo& d) { lstrcpynA(reinterpret_cast<char*>(d.reserved1428), "1234567890123", 14); }, 0, {},
           {{36870, "kept"}}},
          {"a device rule refuses: the owner by name without a name", [](DeviceInfo& d) { d.sJobOwner = 8; }, 0},
      },
      [] { SetText(36870, "kept", kDdmClassWriteOnlyText); });
  // Written back as read, the record keeps the stored texts, the password and its stored form.
  // (The frame reads items 1034, 1052 and 1056 into the first texts of pairs 1 to 3; pair 5 reads back empty.)
  const std::vector<std::pair<DWORD, std::string>> kept = {
      {1033, "user"}, {1034, "t1"},    {1052, "t2"},    {1056, "t3"},    {1063, "s1"},  {1065, "s2"},
      {1064, "s3"},   {1085, "was-4"}, {36865, "old1"}, {36867, "old2"}, {36866, "old3"}, {36870, "kept"},
      {36871, "old5"}};
  RunDeviceCases({{"written back unchanged", [](DeviceInfo&) {}, 1, {}, kept},
                  {"a field changed", [](DeviceInfo& d) { d.sMemorySelect = 5; }, 1, {{2048, 5}}, kept}},
                 [&] {
                   for (const auto& [id, text] : kept) SetText(id, text, id > 36864 ? kDdmClassWriteOnlyText : kDdmClassText);
                 });
}

TEST_F(QT5270LKRecords, AfterASettingString) {
  RunSettings(
      {
          {"Copies:2", {{7, 1}, {438, 0}, {450, 0}}, 1, {{450, 1}, {438, 2}}},
          {"Copies:2", {{7, 2}, {438, 0}, {450, 0}}, 1, {{450, 1}, {438, 1}}},
          {"Copies:2", {{7, kAbsent}, {438, 0}, {450, 0}}, 1, {{450, 1}, {438, 1}}},
          {"Copies:2", {{7, 3}, {438, 0}, {450, 0}}, 1, {{450, 1}, {438, 1}}},
      },
      kWorkingOnly);
}

TEST_F(QT5270LKRecords, JobOwner) {
  StartItems();
  Given({{1031, 7}});
  SetText(1025, "owner");
  ASSERT_NE(Open(), nullptr);
  int mode = -1;
  char name[33] = {};
  EXPECT_EQ(Model()->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 7);
}

}  // namespace
