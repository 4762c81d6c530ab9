// CQvDdmTrovin device methods: the status record, the device record read and applied on both memory kinds,
// and the device-option rules and converters.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/trovin_drivers.h"
#include "settingslib/models/tests/trovin_items.h"
#include "settingslib/models/trovin/trovin.h"

namespace {

using namespace modeltest;

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// A text written into a record field from its offset, with its zero when `terminated`.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

class TrovinDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::TrovinDriverName(), "6.4.0.13", TrovinItems); }
};

TEST_F(TrovinDevice, StatusFields) {
  RunStatusFields({
      {{{334, 2}, {336, 0}}, 70, 3},
      {{{334, 0}, {336, 1}}, 70, 7},
      {{{334, 1}, {336, 1}}, 70, 0},
      {{{295, 1}, {264, 5}}, 16, 1},
      {{{295, 1}, {264, 5}}, 18, 1},
      {{{295, 4}, {264, 5}}, 16, 6},
      {{{295, 4}, {264, 5}}, 18, 6},
      {{{4102, 48}}, 904, 32},
      {{{4102, 28}}, 904, 999},
      {{{407, 275}}, 258, 8},
      {{{409, 264}}, 262, 19},
      {{{408, 5}}, 260, 0},
      {{{488, 1}, {8197, 3}}, 224, 5},
      {{{390, 6}}, 106, 8},
      {{{390, 4}}, 106, 3},
      {{{4118, 5}}, 1114, 6},
      {{{553, 3}}, 1062, 4},
      {{{8233, 1}}, 1178, 2},
      {{{571, 2}}, 1248, 3},
      {{{502, 0}}, 922, 2},
      {{{510, 1}}, 334, 1},
      {{{4111, 0}}, 1048, 1},
  });
  const PrintStatus s = Status({{415, 3}, {416, 0}, {417, 7}, {8230, 25000}});
  EXPECT_EQ(Word(&s, 264), 2);
  EXPECT_EQ(Word(&s, 266), 3);
  EXPECT_EQ(Word(&s, 270), 7);
  LONG scale = 0;
  std::memcpy(&scale, reinterpret_cast<const BYTE*>(&s) + 2880, 4);
  EXPECT_EQ(scale, 25000);
  // One page at position 1 does not count.
  const PrintStatus one = Status({{415, 1}});
  EXPECT_EQ(Word(&one, 264), 0);
}

TEST_F(TrovinDevice, DeviceFieldsRead) {
  RunDeviceFields({
      {{}, 270, 1},
      {{}, 272, 1},
      {{}, 904, 2},
      {{{1429, 1}}, 1000, 1},
      {{{803, 1}, {1428, 512}}, 772, 131},
      {{{803, 1}, {1428, 1024}}, 772, 0},
      {{{805, 2}}, 902, 5},
      {{{811, 7}}, 958, 7},
      {{{1067, 1}}, 910, 2},
      {{{1031, 7}}, 328, 8},
      {{{1106, 1}}, 952, 1},
      {{{1055, 2}}, 400, 3},
      {{{1037, 5}}, 340, 6},
      {{{1037, 4}}, 340, 0},
  });
  const std::vector<BYTE> d = Device({}, {{1063, "stored-1"}, {1065, "stored-2"}, {1064, "stored-3"}});
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(TextAt(d.data(), 804, 17), "stored-1");
  EXPECT_EQ(TextAt(d.data(), 821, 17), "stored-2");
  EXPECT_EQ(TextAt(d.data(), 838, 17), "stored-3");
  // The second model reads two memory sizes.
  Install(catalogue::TrovinSecondDriverName(), "6.4.0.13", TrovinItems);
  RunDeviceFields({
      {{{803, 1}, {1428, 1024}}, 772, 137},
      {{{803, 1}, {1428, 512}}, 772, 0},
  });
}

TEST_F(TrovinDevice, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"memory 131", [](DeviceInfo& d) { d.sMemorySelect = 131; }, 1, {{803, 1}, {1428, 512}}},
          {"memory without a row", [](DeviceInfo& d) { d.sMemorySelect = 5; }, 1, {{803, 3}, {1428, 1024}}},
          {"fields in their order", [](DeviceInfo& d) {
             d.sTrayModuleSelect = 5, d.sAccountMode = 2, Put(d, 930, 8), d.sRestrictColorMode = 1,
             d.sSubstTray = 6, d.sCopyDefaultSource = 3, Put(d, 958, 6);
           },
           1, {{805, 2}, {1067, 1}, {1082, 7}, {1106, 1}, {1037, 5}, {1055, 2}, {811, 6}}},
          // Texts within their limits; an unterminated one is too long.
          {"job owner at its limit", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'o')); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"job owner over it", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'o')); d.sAccountMode = 2; }, 0,
           {{1067, 0}}, {{1025, ""}}},
          {"user name at 8", [](DeviceInfo& d) { PutText(d, 774, "12345678"); }, 1, {}, {{1033, "12345678"}}},
          {"user name of 9", [](DeviceInfo& d) { PutText(d, 416, "owner"), PutText(d, 774, "123456789"); }, 0, {},
           {{1025, ""}, {1033, ""}}},
          {"users' owner unterminated", [](DeviceInfo& d) { PutText(d, 679, std::string(36, 'u'), false); }, 0},
          // Secured texts: the new value, else the stored form; both empty clear.
          {"new value at 12", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
          {"new value unterminated", [](DeviceInfo& d) { PutText(d, 1746, "1234567890123", false); }, 0, {},
           {{36865, "pw-1"}}},
          {"second new value of 13", [](DeviceInfo& d) { PutText(d, 715, "1234567890123"); }, 0, {},
           {{36867, "pw-2"}}},
          {"stored form kept", [](DeviceInfo& d) { PutText(d, 804, "kept-form"); }, 1, {},
           {{1063, "kept-form"}, {36865, "pw-1"}}},
          {"stored form unterminated", [](DeviceInfo& d) { PutText(d, 838, std::string(17, 's'), false); }, 0},
          {"both empty", [](DeviceInfo&) {}, 1, {},
           {{36865, ""}, {1063, ""}, {1034, ""}, {36867, ""}, {1052, ""}, {36866, ""}, {1056, ""}}},
      },
      [] {
        SetText(1034, "x");
        SetText(1052, "x");
        SetText(1056, "x");
        SetText(36865, "pw-1", kDdmClassWriteOnlyText);
        SetText(36867, "pw-2", kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        for (size_t at : {1746u, 715u, 739u, 804u, 821u, 838u, 416u, 679u, 774u}) reinterpret_cast<BYTE*>(&d)[at] = 0;
      });
}

// The two smaller models write only the two memory choices they have.
TEST_F(TrovinDevice, SecondModelMemory) {
  Install(catalogue::TrovinOemSecondDriverName(), "6.4.0.13", TrovinItems);
  RunDeviceCases({
      {"memory 123 has no row", [](DeviceInfo& d) { d.sMemorySelect = 123, d.sAccountMode = 2; }, 1,
       {{803, 3}, {1428, 1024}, {1067, 1}}},
      {"memory 136", [](DeviceInfo& d) { d.sMemorySelect = 136; }, 1, {{803, 0}, {1428, 768}}},
  });
}

TEST_F(TrovinDevice, DeviceOptionRules) {
  RunOptionCases({
      {"RAM disk with the least memory", {{1429, 1}, {803, 0}}, 0, {}, "RAMDisktoMEMORY"},
      {"RAM disk with more memory", {{1429, 1}, {803, 1}}, 1},
      {"both disks", {{771, 1}, {1429, 1}}, 0, {}, "RAMDisktoHDD"},
      {"owner by name without a name", {{1068, 0}, {1031, 7}}, 0, {}, "JobOwnerName"},
      {"owner by name with a name", {{1068, 0}, {1031, 7}}, 1, {}, {}, {{1025, "owner"}}},
      {"owner by name with the pop-up", {{1068, 1}, {1031, 7}}, 1},
      {"users' owner by name without a name", {{1069, 0}, {1082, 7}}, 0, {}, "JobOwnerName"},
  });
  // The OEM model with four sizes has the rule; the one with two passes it without reading its inputs.
  Install(catalogue::TrovinOemDriverName(), "6.4.0.13", TrovinItems);
  RunOptionCases({{"RAM disk with the least memory", {{1429, 1}, {803, 0}}, 0, {}, "RAMDisktoMEMORY"}});
  Install(catalogue::TrovinOemSecondDriverName(), "6.4.0.13", TrovinItems);
  RunOptionCases({
      {"RAM disk with the least memory", {{1429, 1}, {803, 0}}, 1, {{1429, 1}}},
      {"no RAM disk item", {{1429, kAbsent}}, 0, {}, "RAMDisktoHDD"},
  });
}

TEST_F(TrovinDevice, DeviceOptionsCorrectSettings) {
  RunOptionCases({
      {"colour restricted", {{1106, 1}, {270, 0}, {293, 3}, {977, 1}}, 1, {{270, 1}, {293, 2}, {977, 0}}},
      {"colour free", {{1106, 0}, {270, 0}, {293, 3}}, 1, {{270, 0}, {293, 3}}},
      {"no tray module", {{805, 0}, {265, 3}, {407, 3}, {408, 1}, {409, 3}}, 1,
       {{265, 7}, {407, 1}, {408, 1}, {409, 1}}},
      {"no tray module, other trays", {{805, 0}, {265, 4}, {407, 4}}, 1, {{265, 4}, {407, 4}}},
      {"tray module", {{805, 1}, {265, 3}, {408, 3}}, 1, {{265, 3}, {408, 3}}},
      {"no disk", {{334, 2}}, 1, {{334, 0}}, {}, {{1033, "user"}}},
      {"hard disk", {{771, 1}, {334, 2}}, 1, {{334, 2}}, {}, {{1033, "user"}}},
      {"no user name", {{771, 1}, {334, 1}}, 1, {{334, 0}}},
      {"print type not stored", {{334, 0}}, 1, {{334, 0}}},
  });
}

}  // namespace
