// The device record of CQvDdmQuorvel: reading it, applying it, and its texts and passwords.
#include <cstring>
#include <string>

#include "settingslib/catalogue/quorvel_drivers.h"
#include "settingslib/models/quorvel/quorvel.h"
#include "settingslib/models/tests/quorvel_items.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/frame/tests/trace_support.h"

namespace {

using namespace modeltest;

// Checks the device record in both directions: stored items turned into fields at fixed byte
// offsets, and an edited record turned back into items and texts. RunDeviceFields() covers the
// read, RunDeviceCases() and ApplyDevice() the update, with Put() and PutText() editing the record
// by offset. Many fields hold another number than their item, so both directions must agree on the
// mapping.
class QuorvelRecords : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QuorvelDriverName(0), "6.11.1.1", QuorvelItems); }
};

// Copies two bytes, so the offset needs no alignment; offset + 2 must stay within DeviceInfo.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  // The + 1 copies the terminating null as well: 32 characters fill 33 bytes.
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.c_str(), text.size() + 1);
}

TEST_F(QuorvelRecords, DeviceFields) {
  // The field codes differ from the item values: 1031 at 7 reads as 8, 804 at 2 as 3, and 811 at
  // 13 as 0.
  RunDeviceFields({
      {{}, 290, 1},
      {{}, 902, 5},
      {{}, 772, 12},
      {{{810, 3}}, 294, 3},
      {{{1031, 7}}, 328, 8},
      {{{807, 12}}, 336, 8},
      {{{1058, 4}}, 408, 6},
      {{{804, 2}}, 904, 3},
      {{{811, 13}}, 958, 0},
      {{{834, 2}}, 1026, 3},
      {{{1062, 15}}, 932, 15},
      {{{828, 1}}, 994, 1},
  });
}

TEST_F(QuorvelRecords, DeviceUpdates) {
  std::string name32(32, 'a'), name33(33, 'a');
  RunDeviceCases({
      {"big tray 3", [](DeviceInfo& d) { Put(d, 294, 3); }, 1, {{810, 3}}},
      {"job owner 8 with a name", [&](DeviceInfo& d) { Put(d, 328, 8); PutText(d, 416, name32); }, 1, {{1031, 7}},
       {{1025, name32}}},
      {"job owner name too long", [&](DeviceInfo& d) { PutText(d, 416, name33); }, 0, {}, {{1025, ""}}},
      {"minimum password length 13 writes nothing", [](DeviceInfo& d) { Put(d, 958, 13); }, 1, {{811, 5}}},
      {"trimmer and booklet tray", [](DeviceInfo& d) { Put(d, 994, 1); Put(d, 406, 1); }, 1, {{828, 1}, {794, 1}}},
      {"unterminated field", [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 1368, 'x', 34); }, 0},
      {"group 4 first text of 13", [](DeviceInfo& d) { PutText(d, 1428, std::string(13, 'p')); }, 0},
      {"group 1 second text only", [](DeviceInfo& d) { PutText(d, 804, "stored"); }, 1, {}, {{1063, "stored"}}},
  },
  [] {
    // Start values that show whether an update writes: 811 must still be 5 after a record with 13,
    // and 1063 must change from "old" to "stored".
    SetInt(811, 5);
    SetText(1063, "old");
  });
}

// A refused update leaves nothing behind: the next read and update see the stored items only.
TEST_F(QuorvelRecords, RefusedTrimmerUpdateLeavesNothing) {
  StartItems();
  Given({{828, 1}, {794, 1}, {974, 1}, {4125, 120}, {8, 262}, {262, 267}});
  // Removing the trimmer fails its check: the paper has no length.
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              Put(d, 994, 2);
              // A second change beside the failing one: 8 in this field would store 7 in item
              // 1031, so a partly applied update would show there.
              Put(d, 328, 8);
            }),
            0);
  EXPECT_EQ(Int(828), 1);
  EXPECT_EQ(Int(974), 1);
  EXPECT_EQ(Int(4125), 120);
  EXPECT_EQ(Int(1031), 0);
  DeviceInfo* read = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(Word(read, 994), 1);
  EXPECT_EQ(Word(read, 328), 2);
  qvPAPI_DestroyDevice(read);
  SetInt(8, 9);
  // Changes one other field. Item 1031 would become 7 here if the refused record had been kept for
  // the next update.
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { Put(d, 984, 1); }), 1);
  EXPECT_EQ(Int(824), 1);
  EXPECT_EQ(Int(1031), 0);
  EXPECT_EQ(Int(974), 1);
}

// The device record's reads, in order, all within the method's scope: the large-capacity option first, then
// the other settings and the texts.
TEST_F(QuorvelRecords, DeviceRecordReadsWithinTheScope) {
  const std::vector<unsigned> reads{810,  1031, 807,  1037, 1055, 1058, 804,  1067, 1068, 1072, 1074, 1076,
                                    1069, 1073, 1075, 1077, 1087, 1082, 1062, 806,  1107, 1108, 811,  812,
                                    823,  824,  828,  9491, 834,  835,
                                    // the texts
                                    1063, 1070, 1083, 1085, 1071, 1084, 1086, 1052, 1056, 1065, 1064, 1117,
                                    1118, 1119};
  std::vector<DeviceScopeCase> cases;
  // The same order is expected of all drivers, the third included, although it treats 810 at 3
  // differently.
  for (int driver = 0; driver < catalogue::kQuorvelDriverCount; ++driver) {
    const std::string name = catalogue::QuorvelDriverName(driver);
    cases.push_back({name, Installs(name, "6.11.1.1", QuorvelItems), QuorvelItems, reads});
  }
  RunDeviceScopeReads("CQvDdmQuorvel::GetDeviceInfo()", cases);
}

// The third driver has no large-capacity option 3: it neither reads nor writes that value.
class QuorvelThirdDriverRecords : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QuorvelDriverName(2), "6.11.1.1", QuorvelItems); }
};

TEST_F(QuorvelThirdDriverRecords, BigTrayByModel) {
  // 810 at 3 reads as 0 here, against 3 on the first driver; 4 reads as 5 and 0 as 2.
  RunDeviceFields({
      {{{810, 3}}, 294, 0},
      {{{810, 4}}, 294, 5},
      {{{810, 0}}, 294, 2},
  });
  // Field value 3 is answered with 1 but leaves 810 at 0, while 5 is stored as 4.
  RunDeviceCases({
      {"big tray 3", [](DeviceInfo& d) { Put(d, 294, 3); }, 1, {{810, 0}}},
      {"big tray 4", [](DeviceInfo& d) { Put(d, 294, 5); }, 1, {{810, 4}}},
  });
}

}  // namespace
