// The Bilvarn classes: the status record with its insert-position count, the device record read and applied
// by model, the device options and device rules, and a refused update followed by a good one.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/bilvarn_drivers.h"
#include "settingslib/models/bilvarn/bilvarn.h"
#include "settingslib/models/tests/bilvarn_items.h"

namespace {

using namespace modeltest;
using catalogue::BilvarnDriverName;
using catalogue::BilvarnModel;

char* At(DeviceInfo& d, size_t offset) { return reinterpret_cast<char*>(&d) + offset; }
// Clears the whole field first so that no old text remains behind a shorter value. The copy is cut
// at the field size, and a value of exactly that size leaves no terminator; the cases for
// unterminated text rely on this.
void Put(DeviceInfo& d, size_t offset, size_t size, const std::string& value) {
  std::memset(At(d, offset), 0, size);
  std::memcpy(At(d, offset), value.data(), std::min(value.size(), size));
}

// A model of each class by its model id.
const BilvarnModel& Model(LONG id) {
  // The lists are searched in this order and the first match is returned by reference into the
  // catalogue; an unknown id throws, as there is no model to refer to.
  for (const auto* list : {&catalogue::kBilvarn26Models, &catalogue::kBilvarn26Variant1Models,
                           &catalogue::kBilvarnIIModels})
    for (const auto& m : *list)
      if (m.modelId == id) return m;
  throw "no such model";
}

// The driver of a model at the least version that makes its class.
DriverRow DriverOf(const char* what, LONG id) {
  const BilvarnModel& m = Model(id);
  return {what, BilvarnDriverName(m),
          m.minVersion == 0x02060103 ? "2.6.1.3" : m.minVersion == 0x01000103 ? "1.0.1.3" : "1.0.0.1", BilvarnItems};
}

class BilvarnDevice : public ModelTest {
 protected:
  void SetUp() override { InstallModel(1171); }
  void InstallModel(LONG id) {
    const DriverRow d = DriverOf("", id);
    Install(d.name, d.version, d.items);
  }
};

TEST_F(BilvarnDevice, StatusRecord) {
  const std::vector<Item> given = {{415, 3}, {416, 12}, {417, 40}, {418, 1}, {407, 257}, {408, 5}, {409, 262},
                                   {404, 1}, {405, 0},  {500, 1},  {4114, 15}, {553, 2}, {555, 1200}, {556, 4000},
                                   {511, 1}, {4111, 1}, {963, 0}};
  // The stored pages go to consecutive words from offset 266, so item 418 lands at 266 + 3 * 2 =
  // 272. Offset 264 holds the count: -3, 2 and 9999 give 2, because the negative one drops out.
  // The expected zeros guard fields that this family must leave alone.
  RunStatusRecords({
      {"the family's fields, none of the others",
       given,
       {{264, 3},  {266, 3},  {268, 12}, {272, 1},  {258, 5},  {260, 0},   {262, 14},  {252, 1},   {254, 2},
        {228, 1},  {1090, 5}, {1062, 3}, {1082, 1200}, {1084, 4000}, {1094, 2}, {1048, 2}, {1086, 2},
        {32, 0},   {52, 0},   {96, 0},   {124, 0},  {134, 0},  {156, 0},   {182, 0},   {200, 0},   {206, 0},
        {320, 0},  {900, 0},  {902, 0},  {908, 0},  {1134, 0}},
       {},
       {{520, 130, ""}}},
      {"negative pages are not counted either", {{415, -3}, {420, 2}, {434, 9999}}, {{264, 2}}},
  });
}

// Duplex fields by model: read from the unit, or always present; BilvarnII's own tray-module and memory maps.
TEST_F(BilvarnDevice, DeviceRecordRead) {
  const DriverRow drivers[] = {
      DriverOf("1171", 1171),
      DriverOf("4071", 4071),
      DriverOf("4072", 4072),
      DriverOf("4086", 4086),
      DriverOf("4087", 4087),
      DriverOf("4088", 4088),
  };
  // These names are positions in the array above, so both must be changed together and in the same
  // order.
  enum { k1171, k4071, k4072, k4086, k4087, k4088 };
  // The duplex unit and duplex, tray module and memory fields; the stored texts, job owner 0 and the options
  // these models lack on every model.
  const auto read = [](std::vector<Item> given, SHORT duplexUnit, SHORT duplex, SHORT trayModule, SHORT memory) {
    // The kept texts do not follow the item numbers: 1063 is read into offset 804 and 1064 into
    // 838, while 821 between them belongs to 1065.
    return RecordCase{"",
                      std::move(given),
                      {{270, duplexUnit}, {272, duplex}, {902, trayModule}, {772, memory}, {328, 2}, {276, 0},
                       {288, 0}, {334, 0}, {414, 0}, {770, 0}},
                      {{1063, "kept-one"}, {1064, "kept-three"}},
                      {{804, 17, "kept-one"}, {838, 17, "kept-three"}}};
  };
  // Stored values outside a model's map read as 0: 803 at 4 gives 0 on 1171 but 5 on 4086, and 805
  // at 4 gives 5 on 1171 but 0 on 4086. On 4071, 4072 and 4087 the duplex fields are 1 even with
  // 775 at 0.
  const std::vector<OnDriver<RecordCase>> cases = {
      {k1171, read({{775, 1}, {805, 4}, {803, 3}}, 1, 1, 5, 5)},
      {k1171, read({{775, 0}, {805, 1}, {803, 4}}, 2, 2, 2, 0)},
      {k4071, read({{775, 0}}, 1, 1, 2, 2)},
      {k4072, read({{775, 0}}, 1, 1, 2, 2)},
      {k4086, read({{775, 0}, {805, 4}, {803, 4}}, 2, 2, 0, 5)},
      {k4087, read({{775, 0}, {805, 3}, {803, 3}}, 1, 1, 4, 7)},
      {k4087, read({{803, 2}}, 1, 1, 2, 0)},
      {k4088, read({{805, 4}, {803, 5}}, 1, 1, 5, 8)},
  };
  RunOnDrivers(drivers, cases, [&](const std::vector<RecordCase>& c) { RunDeviceRecords(c); });
}

TEST_F(BilvarnDevice, MetafileSpoolingByFamily) {
  EXPECT_EQ(Word(Device({{1026, 1}}).data(), 342), 1);
  // The family is switched between two reads of the same stored item, so the difference comes from
  // the family alone.
  Use9xFamily();
  EXPECT_EQ(Word(Device({{1026, 1}}).data(), 342), 0);
}

// Each model's duplex and tray-module writes; the unit-less models put the duplex fields, as they are, into
// item 1.
TEST_F(BilvarnDevice, DeviceWritesByModel) {
  const DriverRow drivers[] = {
      DriverOf("1171", 1171),
      DriverOf("1170", 1170),
      DriverOf("4071", 4071),
      DriverOf("4072", 4072),
      DriverOf("4086", 4086),
      DriverOf("4087", 4087),
      DriverOf("4088", 4088),
  };
  enum { k1171, k1170, k4071, k4072, k4086, k4087, k4088 };
  const auto fields = [](SHORT unit, SHORT duplex, SHORT module, SHORT memory) {
    // Captures by value because the returned function runs after the parameters of the outer one
    // are gone.
    return [=](DeviceInfo& d) {
      d.sDuplexUnit = unit;
      d.sDuplex = duplex;
      d.sTrayModuleSelect = module;
      d.sMemorySelect = memory;
    };
  };
  // The memory codes differ by model and reverse the read: 803 becomes 3 from 5 on 1171 and from 7
  // on 4087. A code the model lacks does not refuse the update: module 5 on 1171 leaves 805 at 1,
  // and memory 6 on 4086 leaves 803 at 1. Duplex 7 and 9 are values no mapping of 1 and 2 would
  // give, so they prove the plain copy into item 1.
  const std::vector<OnDriver<DeviceCase>> cases = {
      {k1171, {"unit 1, duplex 2, module 4, memory 4", fields(1, 2, 4, 4), 1, {{775, 0}, {805, 3}, {803, 2}, {1, 0}}}},
      {k1171, {"unit 1, duplex 1, module 5, memory 5", fields(1, 1, 5, 5), 1, {{775, 1}, {805, 1}, {803, 3}}}},
      {k1170, {"unit 1, duplex 1, module 5, memory 2", fields(1, 1, 5, 2), 1, {{775, 1}, {805, 4}, {803, 1}}}},
      {k4071, {"unit 2, duplex 7, module 5, memory 2", fields(2, 7, 5, 2), 1, {{1, 7}, {775, 1}, {805, 4}}}},
      {k4072, {"unit 2, duplex 7, module 5, memory 2", fields(2, 7, 5, 2), 1, {{1, 7}, {805, 1}}}},
      {k4086, {"unit 2, duplex 2, module 4, memory 4", fields(2, 2, 4, 4), 1, {{775, 0}, {805, 3}, {803, 2}, {1, 0}}}},
      {k4086, {"unit 2, duplex 2, module 4, memory 6", fields(2, 2, 4, 6), 1, {{803, 1}}}},
      {k4087, {"unit 3, duplex 9, module 4, memory 7", fields(3, 9, 4, 7), 1, {{1, 9}, {775, 1}, {805, 3}, {803, 3}}}},
      {k4088, {"unit 3, duplex 9, module 5, memory 8", fields(3, 9, 5, 8), 1, {{1, 9}, {805, 4}, {803, 5}}}},
  };
  RunOnDrivers(drivers, cases, [&](const std::vector<DeviceCase>& c) { RunDeviceCases(c); });
}

// The record as read, with the change applied; a refused update stores nothing of what it wrote first.
TEST_F(BilvarnDevice, DeviceRecordWritten) {
  const std::string s32(32, 'o'), s33(33, 'o');
  // The text limits are shorter than the fields: 32 characters in 36 bytes, 8 in 25, 12 in 13. An
  // empty first password with a kept text beside it leaves the stored pw1, but a pair with both
  // fields empty clears its items.
  RunDeviceCases(
      {
          {"owner name of 32", [&](DeviceInfo& d) { Put(d, 416, 36, s32); }, 1, {}, {{1025, s32}}},
          {"owner name of 33, nothing saved",
           [&](DeviceInfo& d) {
             // Two acceptable changes go along with the overlong name; 805 still at 1 and 771
             // still at 0 show that neither was saved.
             d.sTrayModuleSelect = 3;
             d.sHardDisk = 1;
             Put(d, 416, 36, s33);
           },
           0, {{805, 1}, {771, 0}}, {{1025, ""}}},
          {"owner name unterminated", [](DeviceInfo& d) { Put(d, 416, 36, std::string(36, 'u')); }, 0},
          {"user owner name of 32", [&](DeviceInfo& d) { Put(d, 679, 36, s32); }, 1, {}, {{1054, s32}}},
          {"user owner name of 33", [&](DeviceInfo& d) { Put(d, 679, 36, s33); }, 0, {}, {{1054, ""}}},
          {"user name of 8", [](DeviceInfo& d) { Put(d, 774, 25, "8bytes!!"); }, 1, {}, {{1033, "8bytes!!"}}},
          {"user name of 9", [](DeviceInfo& d) { Put(d, 774, 25, "9bytes!!!"); }, 0, {}, {{1033, ""}}},
          {"first password of 12", [](DeviceInfo& d) { Put(d, 1746, 13, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
          {"first password of 13, nothing saved",
           [](DeviceInfo& d) {
             // Accepted on its own, this 2 would store 1 in item 1067, as the row with options and
             // accounts shows.
             d.sAccountMode = 2;
             Put(d, 1746, 13, "1234567890123");
           },
           0, {{1067, 0}}, {{36865, "pw1"}}},
          {"kept text of 13 with the first empty", [](DeviceInfo& d) { Put(d, 804, 17, "abcdefghijklm"); }, 1, {},
           {{1063, "abcdefghijklm"}, {36865, "pw1"}}},
          {"second pair both empty", [](DeviceInfo& d) { Put(d, 821, 17, ""); }, 1, {},
           {{36867, ""}, {1065, ""}, {1052, ""}}},
          {"third password of 12", [](DeviceInfo& d) { Put(d, 739, 24, "abcdefghijkl"); }, 1, {},
           {{36866, "abcdefghijkl"}}},
          {"tray module 5 on a three-module model", [](DeviceInfo& d) { d.sTrayModuleSelect = 5; }, 1,
           {{805, 1}}},
          {"options and accounts",
           [](DeviceInfo& d) {
             // Some fields are stored one lower, 6 as 5 and 3 as 2, while others such as sAppLink
             // go in unchanged. sJobOwnerUser at 2 ends as 0, so neither pattern can be assumed
             // for a new field.
             d.sSubstTray = 6;
             d.sCopyDefaultSource = 3;
             d.sAppLink = 1;
             d.sAccountMode = 2;
             d.sJobOwnerUser = 2;
             d.sEnableJBA = 1;
             d.sHeaderPrintSetting = 1;
           },
           1, {{1037, 5}, {1055, 2}, {1028, 1}, {1067, 1}, {1082, 0}, {1107, 1}, {1042, 1}}},
          {"job owner from the pop-up without a name", [](DeviceInfo& d) { d.sJobOwner = 8; }, 0, {{1031, 0}}},
          {"job owner from the pop-up with a name",
           [&](DeviceInfo& d) {
             // The value 8 is stored as 7, and it is accepted only because the same record carries
             // an owner name.
             d.sJobOwner = 8;
             Put(d, 416, 36, "owner");
           },
           1, {{1031, 7}}, {{1025, "owner"}}},
          {"user job owner without a name", [](DeviceInfo& d) { d.sJobOwnerUser = 8; }, 0, {{1082, 0}}},
      },
      [] {
        // Without earlier texts, the rows that expect a text to be cleared or kept would prove
        // nothing.
        SetText(1065, "was-2");
        SetText(36865, "pw1", kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        // Empties the three pairs of password and kept text before a row's own change, so that a
        // row has to fill in only the field it is about.
        for (auto [offset, size] : std::initializer_list<std::pair<size_t, size_t>>{
                 {1746, 13}, {804, 17}, {715, 24}, {821, 17}, {739, 24}, {838, 17}})
          std::memset(At(d, offset), 0, size);
      });
}

// On the Windows 9x family the spooling and header fields are not written.
TEST_F(BilvarnDevice, NtOnlyFields) {
  Use9xFamily();
  StartItems();
  // The update still succeeds when fields are skipped; sAppLink is set as well to show that the
  // rest of the record was saved.
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              d.sMetafileSpooling = 1;
              d.sHeaderPrintSetting = 1;
              d.sAppLink = 1;
            }),
            1);
  EXPECT_EQ(Int(1026), 0);
  EXPECT_EQ(Int(1042), 0);
  EXPECT_EQ(Int(1028), 1);
}

// A refused update then a good one: only the second one's items are stored.
TEST_F(BilvarnDevice, RefusedThenAccepted) {
  StartItems();
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              // The account mode is a good value, but the 25 characters fill the user name field
              // without a terminator and refuse the whole update.
              d.sAccountMode = 2;
              Put(d, 774, 25, std::string(25, 'c'));
            }),
            0);
  EXPECT_EQ(Int(1067), 0);
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { d.sAccountPopUpAdmin = 2; }), 1);
  EXPECT_EQ(Int(1068), 1);
  // The account mode of the refused call must not be carried along when the second call saves.
  EXPECT_EQ(Int(1067), 0);
  EXPECT_EQ(Text(1033), "");
}

// The device options over the stored items: no duplex unit, no hard disk, the trays the module lacks, and a
// confidential print without a user name.
TEST_F(BilvarnDevice, DeviceOptions) {
  // The tray codes are not in tray order: 3 is tray 2, 2 is tray 3 and 257 is tray 4, which need
  // 805 to be at least 2, 3 and 4. With 805 at 2, item 408 keeps its 3 while 265 falls back from 2
  // to 7 and 409 from 257 to 1. If 409 is absent, none of the tray items is reset, and 265 keeps a
  // tray the module lacks, still with result 1.
  RunOptionCases({
      {"no duplex unit", {{775, 0}, {16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit, a poster stays", {{775, 0}, {16, 3}, {321, 1}}, 1, {{16, 1}, {321, 1}}},
      {"duplex unit fitted", {{775, 1}, {16, 2}, {321, 2}}, 1, {{16, 2}, {321, 2}}},
      {"no hard disk", {{771, 0}, {334, 2}}, 1, {{334, 0}}},
      {"hard disk", {{771, 1}, {334, 2}}, 1, {{334, 2}}, "", {{1033, "user"}}},
      {"confidential without a user name", {{771, 1}, {334, 1}}, 1, {{334, 0}}},
      {"module 2 lacks tray 3", {{805, 2}, {265, 2}, {389, 257}, {481, 1}, {407, 2}, {408, 3}, {409, 257}}, 1,
       {{265, 7}, {389, 7}, {481, 0}, {407, 1}, {408, 3}, {409, 1}}},
      {"module 1 lacks tray 2", {{805, 1}, {265, 3}, {408, 3}}, 1, {{265, 7}, {408, 1}}},
      {"module 4 has all", {{805, 4}, {265, 257}, {407, 2}}, 1, {{265, 257}, {407, 2}}},
      {"module 3 lacks tray 4", {{805, 3}, {265, 257}, {409, 2}}, 1, {{265, 7}, {409, 2}}},
      {"a tray missing, nothing reset", {{805, 1}, {265, 3}, {409, kAbsent}}, 1, {{265, 3}}},
  });
}

}  // namespace
