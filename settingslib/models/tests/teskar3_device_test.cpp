// The device methods of the Teskar III printer class: user papers, the status record, the device record and
// the device update, each over the Fostrel KZT6PL versions they call first.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/models/tests/teskar3_items.h"

namespace {

using namespace modeltest;

using TeskarIIIDevice = TeskarIIITest;
// Passes driver index 2 to the base fixture, which installs that driver name over the same
// TeskarIIIItems the default fixture uses. Where a result departs from the TeskarIIIDevice tests
// for the same item values, the model is the cause.
class TeskarIIIBuiltIn : public TeskarIIITest {
 protected:
  TeskarIIIBuiltIn() : TeskarIIITest(2) {}  // model 1209
};

// Copies the text and its terminating zero to a byte offset; later bytes keep their old values.
// Nothing checks the length, so offset plus text size plus one must stay inside DeviceInfo. Cases
// that need a field without a terminator use memset instead.
void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.c_str(), text.size() + 1);
}

// A paper within the limits reaches the frame's registration; one outside them is refused before it.
TEST_F(TeskarIIIDevice, UserPapersWithinTheFamilysLimits) {
  // Rows stand one step either side of a limit: 4320 passes and 4321 fails, 984 passes and 983
  // fails, and with 2 in the fourth field 1701 passes and 1702 fails. The last row keeps within
  // the sizes accepted above, so its first field, 21, is what sets it apart.
  RunUserForms({
      {1, 4320, 2970, 1, true}, {2, 4321, 2970, 1, false}, {3, 2000, 2100, 1, false}, {4, 984, 889, 1, true},
      {5, 983, 889, 1, false},  {6, 1701, 1169, 2, true},  {7, 1702, 1169, 2, false}, {8, 1000, 349, 2, false},
      {21, 2970, 2100, 1, false},
  });
}

TEST_F(TeskarIIIDevice, StatusRecord) {
  // The separator, barcode, offset unit and unit count, the pages as 32 bits; four fields cleared.
  const auto with = [](std::vector<FieldWant> fields) {
    for (size_t cleared : {52, 92, 320, 908}) fields.push_back({cleared, 0});
    return fields;
  };
  // Items are mapped, not copied: 4116 of 257, 274 and 0 gives 5, 9 and 1 at offset 1112. 70000
  // does not fit 16 bits, so offset 2876 is compared over 4 bytes. The last two cases leave out
  // 4122 and 4124 and see the 2 that TeskarIIIItems gives both.
  RunStatusRecords(
      {
          {"separator 257", {{4116, 257}, {968, 1}, {4121, 2}, {4122, 30}, {4124, 70000}},
           with({{1112, 5}, {1088, 1}, {1136, 3}, {1138, 30}, {2876, 70000, 4}})},
          {"separator 274", {{4116, 274}, {968, 0}, {4121, 0}},
           with({{1112, 9}, {1088, 2}, {1136, 1}, {1138, 2}, {2876, 2, 4}})},
          {"separator 0", {{4116, 0}, {4121, 1}}, with({{1112, 1}, {1088, 2}, {1136, 2}, {1138, 2}, {2876, 2, 4}})},
      },
      0x11);
}

// The caller owns the record and must release it with qvPAPI_DestroyDevice.
DeviceInfo* ReadDevice(const std::string& printer) { return qvPAPI_CreateDevice(printer.c_str(), 0); }

// The fields the Fostrel line's versions fill come through: the saddle mode, the custom paper, the duplex
// switch, the screen and the dashed-line cycle; the password length, prompt and accounting type, with the
// staple finisher and ROM version reported as 0.
TEST_F(TeskarIIIDevice, FieldsOfTheFostrelLine) {
  StartItems();
  Given({{4112, 2}, {555, 1500}, {556, 2500}, {963, 1}, {511, 1}, {4114, 10}});
  ASSERT_NE(Open(), nullptr);
  PrintStatus status{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &status), 1);
  EXPECT_EQ(Word(&status, 338), 1);
  EXPECT_EQ(Word(&status, 1082), 1500);
  EXPECT_EQ(Word(&status, 1084), 2500);
  EXPECT_EQ(Word(&status, 1086), 1);
  EXPECT_EQ(Word(&status, 1094), 2);
  EXPECT_EQ(Word(&status, 1090), 3);
  Close();
  StartItems();
  Given({{811, 8}, {812, 2}, {1108, 1}, {1107, 1}, {773, 1}, {1029, 2}});
  DeviceInfo* info = ReadDevice(printer);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->sMinLengthPassword, 8);
  EXPECT_EQ(info->sCustomizeUserPrompt, 3);
  EXPECT_EQ(info->sDefaultJBAType, 2);
  EXPECT_EQ(info->sEnableJBA, 1);
  EXPECT_EQ(info->sStapleFinisher, 0);
  EXPECT_EQ(info->sRomVersion, 0);
  qvPAPI_DestroyDevice(info);
}

TEST_F(TeskarIIIDevice, DeviceRecordOfAModelWithOptionalUnits) {
  // The hard disk, duplex, finisher, big tray, punch unit and memory; the offset trays 1 and no mailbox finisher.
  const auto fields = [](LONG hardDisk, LONG duplex, LONG finisher, LONG bigTray, LONG punch, LONG memory) {
    return std::vector<FieldWant>{{offsetof(DeviceInfo, sHardDisk), hardDisk},
                                  {offsetof(DeviceInfo, sDuplex), duplex},
                                  {offsetof(DeviceInfo, sFinisherTray), finisher},
                                  {offsetof(DeviceInfo, sBigTray), bigTray},
                                  {offsetof(DeviceInfo, sPanchHoleSetting), punch},
                                  {offsetof(DeviceInfo, sMemorySelect), memory},
                                  {offsetof(DeviceInfo, sOffsetCatchTray), 1},
                                  {offsetof(DeviceInfo, sOffsetTray), 1},
                                  {offsetof(DeviceInfo, sMailBoxFinisher), 0}};
  };
  // Finisher kind 10 reads as 5 and 7 as 1; memory 1 reads as 9 and 0 as 4. A value with no row in
  // its table, such as finisher 4, gives 0 and does not fail the read.
  RunDeviceRecords({
      {"units fitted", {{771, 0}, {775, 1}, {807, 10}, {810, 1}, {1058, 2}, {803, 1}}, fields(2, 1, 5, 1, 6, 9)},
      {"other units", {{771, 1}, {775, 0}, {807, 7}, {810, 0}, {1058, 0}, {803, 0}}, fields(1, 2, 1, 2, 5, 4)},
      {"values without a row", {{807, 4}, {1058, 3}, {803, 2}}, fields(2, 2, 0, 2, 0, 0)},
  });
}

TEST_F(TeskarIIIBuiltIn, DeviceRecordOfAModelWithBuiltInUnits) {
  Given({{771, 0}, {775, 0}});
  DeviceInfo* info = ReadDevice(printer);
  ASSERT_NE(info, nullptr);
  // Item 771 is 0, which the default model reports as 2; this model reports 1 from the same value.
  EXPECT_EQ(info->sHardDisk, 1);
  EXPECT_EQ(info->sDuplexUnit, 1);
  EXPECT_EQ(info->sDuplex, 1);
  EXPECT_EQ(info->sOffsetTray, 1);
  qvPAPI_DestroyDevice(info);
  // The built-in units are not written back.
  RunDeviceCases({
      {"hard disk off in the record", [](DeviceInfo& d) { d.sHardDisk = 2; }, 1, {{771, 0}, {775, 0}}},
  });
}

TEST_F(TeskarIIIDevice, DeviceUpdate) {
  // Each row edits a record, then lists the answer, the items and texts expected afterwards and,
  // last, the items given beforehand. Finisher 5 is stored as 10. Finisher 4 has no row, so 807
  // keeps the 7 it was given and the update still answers 1.
  RunDeviceCases({
      {"finisher of the tenth type", [](DeviceInfo& d) { d.sFinisherTray = 5; }, 1, {{807, 10}}},
      {"a finisher value without a row", [](DeviceInfo& d) { d.sFinisherTray = 4; }, 1, {{807, 7}},
       {}, {{807, 7}}},
      {"memory by the second table", [](DeviceInfo& d) { d.sMemorySelect = 2; }, 1, {{803, 1}}},
      {"memory by the first table", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, 1}}},
      {"hard disk and duplex of this model", [](DeviceInfo& d) { d.sHardDisk = 1, d.sDuplex = 2; }, 1,
       {{771, 1}, {775, 0}}},
      {"big tray and punch unit", [](DeviceInfo& d) { d.sBigTray = 1, d.sPanchHoleSetting = 6, d.sFinisherTray = 1; },
       1, {{810, 1}, {1058, 2}, {807, 7}}},
      {"a punch unit without a finisher", [](DeviceInfo& d) { d.sPanchHoleSetting = 6; }, 0, {{1058, 0}}},
      {"job owner by name", [](DeviceInfo& d) { d.sJobOwner = 8, PutText(d, 416, "owner"); }, 1, {{1031, 7}},
       {{1025, "owner"}}},
      {"job owner by name without one", [](DeviceInfo& d) { d.sJobOwner = 8; }, 0, {{1031, 0}}},
      {"the booklet tray without a finisher", [](DeviceInfo& d) { d.sBookletTray = 1, d.sHardDisk = 1; }, 0,
       {{794, 0}}},
      {"a job owner name of 32 characters", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'a')); }, 1,
       {}, {{1025, std::string(32, 'a')}}},
      {"a job owner name of 33 characters",
       [](DeviceInfo& d) {
         // A valid finisher change travels with the overlong name. It would be stored as 10, so
         // 807 at 0 shows that the refusal left that item unwritten.
         d.sFinisherTray = 5;
         std::memset(reinterpret_cast<BYTE*>(&d) + 416, 'a', 33);
         reinterpret_cast<BYTE*>(&d)[416 + 33] = 0;
       },
       0, {{807, 0}}},
      {"an unterminated job owner name",
       [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 416, 'a', 36); }, 0},
      {"a new password of 12 characters", [](DeviceInfo& d) { PutText(d, 1746, std::string(12, '7')); }, 1},
      {"a new password of 13 characters",
       [](DeviceInfo& d) {
         d.sFinisherTray = 5;
         std::memset(reinterpret_cast<BYTE*>(&d) + 1746, '7', 13);
       },
       0, {{807, 0}}},
      {"both password texts empty",
       [](DeviceInfo& d) {
         PutText(d, 1746, "");
         PutText(d, 804, "");
       },
       1, {}, {{0x9001, ""}, {1063, ""}, {1034, ""}}, {}},
      {"the stored form of a password", [](DeviceInfo& d) { PutText(d, 821, "stored"); }, 1, {}, {{1065, "stored"}}},
  });
}

// A password of the device record never reaches the trace in clear.
TEST_F(TeskarIIIDevice, PasswordsStayOutOfTheTrace) {
  // The sink has to be in place before the record is created, or the lines of that call would be
  // missed.
  SinkScope s;
  DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), kLogTrace);
  ASSERT_NE(info, nullptr);
  PutText(*info, 1746, "424242");
  PutText(*info, 1428, "535353");
  // The update must succeed here: one refused early could pass the search below without having
  // handled the passwords.
  EXPECT_EQ(qvPAPI_SetDefaultDevice(info), 1);
  qvPAPI_DestroyDevice(info);
  const auto lines = s.sink.Texts();
  // An empty trace would pass the loop below without proving anything.
  EXPECT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("424242"), std::string::npos) << line;
    EXPECT_EQ(line.find("535353"), std::string::npos) << line;
  }
}

}  // namespace
