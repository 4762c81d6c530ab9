// The QT5200LK printer's user papers, status and device records, and what follows a setting string. The
// records start from the family base's.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/tests/qt5200lk_items.h"

namespace {

using namespace modeltest;

using QT5200LKRecords = QT5200LKTest;

// A paper that passes the model's limits goes on to the frame's registration, seen by its trace caption.
TEST_F(QT5200LKRecords, UserPaperLimits) {
  RunUserForms({
      {5, 984, 889, 1, true},    {5, 983, 889, 1, false},   {5, 4320, 2970, 1, true},  {5, 4321, 2970, 1, false},
      {5, 1000, 888, 1, false},  {5, 2000, 2100, 1, false},  // the width above the length
      {5, 1701, 1169, 2, true},  {5, 386, 350, 2, false},   {5, 387, 350, 3, true},    {5, 1702, 1169, 2, false},
      {1, 2970, 2100, 1, true},  {20, 2970, 2100, 1, true}, {0, 2970, 2100, 1, false}, {21, 2970, 2100, 1, false},
  });
}

TEST_F(QT5200LKRecords, StatusFieldsAndTexts) {
  struct Case {
    std::vector<Item> given;
    SHORT trueType, bookletTray, stampType, stampPosition;
  } cases[] = {
      {{{500, 1}, {496, 0}, {4097, 3}, {411, 77}}, 1, 2, 4, 77},
      {{{500, 0}, {496, 1}, {4097, 9}, {411, 65535}}, 2, 1, 0, -1},
      {{{500, 5}, {4097, 6}}, 0, 2, 7, 0},
  };
  for (const Case& c : cases) {
    StartItems();
    Given(c.given);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(qvPAPI_SetEX(h, "SintenBoxPassword:0123"), 1);
    PrintStatus status{};
    ASSERT_EQ(qvPAPI_GetStatus(h, &status), 1);
    EXPECT_EQ(Word(&status, 228), c.trueType);
    EXPECT_EQ(Word(&status, 338), c.bookletTray);
    EXPECT_EQ(Word(&status, 1070), c.stampType);
    EXPECT_EQ(Word(&status, 1072), c.stampPosition);
    EXPECT_EQ(TextAt(&status, 3603, 22), "");  // the mailbox password is write-only: never read back
    EXPECT_EQ(TextAt(&status, 3625, 30), "");
    Close();
  }
}

// The family base's fields reach the record; its model branches do not apply to this model id.
TEST_F(QT5200LKRecords, FamilyBaseFields) {
  RunStatusFields({
      {{{266, 24}}, 22, 1},
      {{{341, 2}}, 96, 4},
      {{{416, 2}, {417, 3}}, 264, 2},
      {{{407, 261}}, 258, 13},
  });
  RunDeviceFields({
      {{{1031, 7}}, 328, 8},
      {{{807, 0}}, 296, 2},
      {{{807, 3}}, 282, 1},
      {{{805, 1}}, 902, 2},
  });
}

TEST_F(QT5200LKRecords, DeviceRecordOfThePrinter) {
  for (auto [duplexUnit, field] : std::vector<std::pair<LONG, SHORT>>{{1, 1}, {0, 2}}) {
    StartItems();
    Given({{775, duplexUnit}});
    DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->sDuplexUnit, field);
    EXPECT_EQ(info->sDuplex, field);
    EXPECT_EQ(info->sHardDisk, 1);
    for (size_t at : {278u, 358u, 360u, 386u, 390u, 406u, 764u, 906u, 908u, 932u})
      EXPECT_EQ(Word(info, at), 0) << at;
    qvPAPI_DestroyDevice(info);
  }
}

TEST_F(QT5200LKRecords, DeviceRecordWrites) {
  RunDeviceCases(
      {
          {"the duplex field decides the duplex unit", [](DeviceInfo& d) { d.sDuplexUnit = 1, d.sDuplex = 2; }, 1,
           {{775, 0}}},
          {"options through their tables",
           [](DeviceInfo& d) { d.sInnerOutputTray = 1, d.sSideTray = 1, d.sPageSave = 2, d.sPaperSizeGroup = 3; }, 1,
           {{798, 1}, {780, 1}, {1032, 0}, {804, 2}}},
          {"a value without a row writes nothing", [](DeviceInfo& d) { d.sSubstTray = 5, d.sAppLink = 1; }, 1,
           {{1037, 3}, {1028, 1}}, {}, {{1037, 3}}},
          {"owner name at its limit", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 32); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"owner name over its limit", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 33); }, 0, {},
           {{1025, ""}}},
          {"an unterminated field", [](DeviceInfo& d) { std::memset(d.text1368, 'n', sizeof d.text1368); }, 0, {},
           {{1070, ""}}},
          {"a password at its limit", [](DeviceInfo& d) { lstrcpynA(d.text1746, "123456789012", 13); }, 1, {},
           {{36865, "123456789012"}}},
          {"a password over its limit",
           [](DeviceInfo& d) {
             std::memset(d.reserved1428, 0, sizeof d.reserved1428);
             lstrcpynA(reinterpret_cast<char*>(d.reserved1428), "1234567890123", 14);
           },
           0, {}, {{36870, ""}}},
          {"the stored form of a password", [](DeviceInfo& d) { lstrcpynA(d.text1534, "form-5", 18); }, 1, {},
           {{1086, "form-5"}, {36871, ""}}},
          {"a device rule refuses: the owner by name without a name", [](DeviceInfo& d) { d.sJobOwner = 8; }, 0},
      });
  // Written back as read, the record keeps the stored texts, every password and stored form (the frame reads
  // items 1034, 1052 and 1056 into the first texts of pairs 1 to 3); pair 4 reads back empty.
  const std::vector<std::pair<DWORD, std::string>> kept = {
      {1025, "owner"}, {1070, "note"}, {1034, "t1"},   {1052, "t2"},    {1056, "t3"},    {1063, "s1"},
      {1065, "s2"},    {1064, "s3"},   {1086, "was-5"}, {36865, "old1"}, {36867, "old2"}, {36866, "old3"},
      {36870, "old4"}, {36871, "kept"}};
  RunDeviceCases({{"written back unchanged", [](DeviceInfo&) {}, 1, {}, kept},
                  {"a field changed", [](DeviceInfo& d) { d.sSubstTray = 5; }, 1, {}, kept}},
                 [&] {
                   for (const auto& [id, text] : kept) SetText(id, text, id > 36864 ? kDdmClassWriteOnlyText : kDdmClassText);
                 });
}

// The hard disk field is written as it is, with no trace text of its own.
TEST_F(QT5200LKRecords, DeviceWritesTraceTheirFields) {
  QT5200LKItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  DeviceInfo d{};
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  d.sHardDisk = 1;
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
  const auto lines = s.sink.Texts();
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "lpInfo->sHardDisk"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "lpInfo->sDuplexUnit"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "lpInfo->sInnerOutputTray"), lines.end());
}

TEST_F(QT5200LKRecords, AfterASettingString) {
  RunSettings(
      {
          {"Copies:2", {{7, 1}, {438, 0}, {450, 0}}, 1, {{450, 1}, {438, 2}}},
          {"Copies:2", {{7, 2}, {438, 0}, {450, 0}}, 1, {{450, 1}, {438, 1}}},
          {"Copies:2", {{7, kAbsent}, {438, 0}, {450, 0}}, 1, {{450, 1}, {438, 1}}},
          {"Copies:2", {{7, 3}, {438, 0}, {450, 0}}, 1, {{450, 1}, {438, 1}}},
      },
      kWorkingOnly);
}

}  // namespace
