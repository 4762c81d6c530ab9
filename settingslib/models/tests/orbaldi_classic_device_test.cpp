#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/muskel_drivers.h"
#include "settingslib/catalogue/trovin_drivers.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/models/orbaldi/orbaldi_classic.h"
#include "settingslib/models/tests/muskel_items.h"
#include "settingslib/models/tests/orbaldi_classic_items.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/trovin_items.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/rules/tests/trace_lines.h"

namespace {

using namespace modeltest;

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// A text written into a record field from its offset, with its zero when `terminated`.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}
bool Zero(const void* record, size_t first, size_t last) {
  for (size_t i = first; i <= last; ++i)
    if (static_cast<const BYTE*>(record)[i]) return false;
  return true;
}

// The device items an update writes, at their start values.
void OrbaldiClassicDeviceItems() {
  OrbaldiClassicItems();
  for (DWORD id : {1026u, 1028u, 1037u, 1042u, 1055u, 1067u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1087u, 1107u,
                   1108u, 811u, 812u, 783u, 784u, 785u, 826u, 827u, 1043u, 1044u, 1081u, 1310u, 1046u, 1048u, 1049u})
    SetInt(id, 0);
  SetInt(803, 4);
  for (DWORD id : {1070u, 1071u, 1083u, 1084u, 1063u, 1064u, 1065u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "x");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
  SetText(1025, "owner");
  SetText(1054, "user");
  SetText(1033, "Sato");
}

// The device record that an update starts from: the start items as a read gives them.
void Unchanged(DeviceInfo& d) {
  d.sFinisherTray = 2;
  d.sPanchHoleSetting = 5;
  d.sMemorySelect = 11;
}

class OrbaldiClassicDevice : public ModelTest {
 protected:
  void SetUp() override { Install(OrbaldiClassicName(), "2.7.0.7", OrbaldiClassicItems); }
};

TEST_F(OrbaldiClassicDevice, OptionRules) {
  RunOptionCases({
      {"nothing set", {}, 1},
      {"owner by name without a name", {{1031, 7}}, 0, {}, "JobOwnerName"},
      {"owner by name with the pop-up", {{1031, 7}, {1068, 1}}, 1},
      {"owner by name with a name", {{1031, 7}}, 1, {}, "", {{1025, "owner"}}},
      {"user by name without a name", {{1082, 7}}, 0, {}, "JobOwnerName", {{1025, "owner"}}},
      {"job-end mail without an address", {{1050, 1}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
      {"job-end mail with an address", {{1050, 1}}, 1, {}, "", {{1051, "ops@example.org"}}},
      {"exit 2 tray with finisher 3", {{798, 1}, {807, 3}, {1058, 1}}, 0, {}, "EXIT2toFINISHER"},
      {"exit 2 tray without a finisher", {{798, 1}}, 1},
      {"finisher 3 without a punch unit", {{807, 3}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"finisher 3 with the three-hole unit", {{807, 3}, {1058, 3}}, 1},
      {"finisher 7 with the three-hole unit", {{807, 7}, {1058, 3}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"finisher 7 with the two-or-three unit", {{807, 7}, {1058, 4}}, 1},
      {"finisher 10 with a punch unit", {{807, 10}, {1058, 1}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"an unknown finisher", {{807, 5}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"booklet tray without a finisher", {{794, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"booklet tray on finisher 7", {{794, 1}, {807, 7}}, 1},
      {"no finisher item", {{807, kAbsent}}, 0, {}, "EXIT2toFINISHER"},
  });
}

TEST_F(OrbaldiClassicDevice, SettingsFollowTheOptions) {
  RunOptionCases({
      {"no finisher", {{266, 23}, {320, 2}, {326, 259}, {341, 1}, {344, 771}, {444, 14}}, 1,
       {{266, 1}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {444, 0}}},
      {"finisher 10: a mixed staple across A3 upright", {{807, 10}, {320, 9}, {326, 1542}, {7, 1}, {8, 8}}, 1,
       {{320, 0}, {326, 0}}},
      {"finisher 10: a mixed staple on A4 upright", {{807, 10}, {320, 9}, {326, 1542}, {7, 1}, {8, 9}}, 1,
       {{320, 9}, {326, 1542}}},
      {"finisher 10: a double staple", {{807, 10}, {320, 1}, {326, 771}, {266, 24}, {444, 1}}, 1,
       {{320, 0}, {326, 0}, {266, 12}, {444, 0}}},
      {"finisher 7: output tray without punching", {{807, 7}, {266, 23}, {444, 14}}, 1, {{266, 24}, {444, 0}}},
      {"finisher 7: output tray with punching", {{807, 7}, {1058, 2}, {266, 23}, {341, 1}}, 1,
       {{266, 12}, {341, 1}}},
      {"punch unit 4 with four holes", {{807, 7}, {1058, 4}, {445, 1}}, 1, {{445, 0}}},
      {"punch unit 2 with three holes", {{807, 7}, {1058, 2}, {445, 2}}, 1, {{445, 0}}},
      {"punch unit 3", {{807, 3}, {1058, 3}, {445, 0}}, 1, {{445, 2}}},
      {"no punch unit", {{445, 1}, {341, 2}, {344, 257}}, 1, {{445, 0}, {341, 0}, {344, 0}}},
      {"group 1 lacks DL", {{804, 1}, {8, 27}, {262, 27}, {327, 0}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"group 1 keeps Hagaki", {{804, 1}, {8, 43}}, 1, {{8, 43}}},
      {"group 5 lacks nothing", {{804, 5}, {8, 43}}, 1, {{8, 43}}},
      {"8K of the other variant with a mixed staple",
       {{806, 1}, {804, 2}, {8, 257}, {262, 267}, {320, 9}, {326, 1542}, {437, 1}, {807, 3}, {1058, 1}},
       1,
       {{8, 9}, {327, 8}, {437, 0}, {320, 0}, {326, 0}}},
      {"no exit 2 tray", {{266, 25}, {444, 13}}, 1, {{266, 1}, {444, 0}}},
      {"no side tray", {{266, 15}, {444, 2}}, 1, {{266, 1}, {444, 0}}},
      {"no booklet tray: saddle stitch",
       {{807, 3}, {1058, 1}, {320, 11}, {326, 2056}, {4112, 2}, {4097, 5}, {266, 21}},
       1,
       {{266, 24}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}}},
      {"no booklet tray: folding", {{807, 7}, {4097, 4}, {320, 2}}, 1, {{266, 24}, {4097, 0}, {320, 2}}},
      {"colour restricted", {{1106, 1}, {270, 0}, {293, 3}}, 1, {{270, 1}, {293, 2}}},
      {"sample print without a user name", {{334, 2}}, 1, {{334, 0}}},
      {"sample print with a user name", {{334, 2}}, 1, {{334, 2}}, "", {{1033, "Sato"}}},
      // Finisher 10 without an output selection: "SuperThick3" off an envelope or card size.
      {"heaviest paper on a card size", {{807, 10}, {804, 1}, {8, 43}, {262, 43}, {388, 84}}, 1,
       {{8, 9}, {327, 8}, {262, 43}, {388, 0}}},
      {"heaviest paper on a card output size", {{807, 10}, {804, 1}, {262, 43}, {388, 85}}, 1,
       {{8, 9}, {262, 267}, {388, 0}}},
      {"heaviest paper on A4", {{807, 10}, {388, 84}}, 1, {{8, 9}, {388, 0}}},
      {"heaviest paper with finisher 7", {{807, 7}, {804, 1}, {8, 43}, {388, 84}}, 1, {{8, 43}, {388, 84}}},
      // Without the sixth tray its trays and its thin paper go back.
      {"no sixth tray",
       {{810, 0}, {265, 11}, {407, 11}, {408, 11}, {409, 11}, {389, 11}, {481, 1}, {4116, 11}, {4102, 12}},
       1,
       {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {389, 7}, {481, 0}, {4116, 0}, {4102, 48}}},
      {"sixth tray fitted", {{810, 1}, {265, 11}, {4102, 12}}, 1, {{265, 11}, {4102, 12}}},
  });
}

// The punch option converter asks the punch unit again for each case it tries, in turn; each case changes the
// holes.
TEST_F(OrbaldiClassicDevice, PunchUnitAskedForEachCaseInTurn) {
  ASSERT_NE(Open(), nullptr);
  const auto unitCase = [](LONG unit, LONG holes, long asked, std::vector<Item> after) {
    return ConverterCallCase{"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
                             {.items = {{445, holes}, {341, 1}, {344, 257}, {1058, unit}},
                              .answer = 1,
                              .counts = {asked},
                              .after = std::move(after)}};
  };
  RunConverterCallReads(*h->object, {{"punch unit", {1058}}},
                        {
                            unitCase(2, 2, 1, {{445, 0}, {341, 1}}),
                            unitCase(4, 1, 2, {{445, 0}, {341, 1}}),
                            unitCase(3, 0, 3, {{445, 2}, {341, 1}}),
                            unitCase(1, 2, 4, {{445, 0}, {341, 1}}),
                            unitCase(0, 2, 4, {{445, 0}, {341, 0}, {344, 0}}),
                        });
  Close();
}

TEST_F(OrbaldiClassicDevice, StatusFields) {
  RunStatusFields({
      {{{266, 24}}, 22, 1},          {{{266, 26}}, 22, 35},          {{{266, 13}}, 22, 0},
      {{{498, 0}}, 342, 2},          {{{407, 261}}, 258, 13},        {{{408, 11}}, 260, 8},
      {{{409, 276}}, 262, 18},       {{{409, 7}}, 262, 0},           {{{416, 7}}, 268, 7},
      {{{415, 0}, {416, 1}, {417, 5}, {418, 9}}, 264, 2},
      {{{4112, 2}}, 338, 1},         {{{445, 2}}, 346, 3},           {{{4097, 6}}, 352, 7},
      {{{555, 1234}}, 1082, 1234},   {{{4114, 24}}, 1090, 6},        {{{4116, 11}}, 1112, 9},
      {{{4118, 5}}, 1114, 6},        {{{4115, 18}}, 1116, 19},       {{{390, 4}}, 106, 3},
      {{{390, 9}}, 106, 25},         {{{4121, 2}}, 1136, 3},         {{{4122, 9}}, 1138, 9},
      {{{4123, 2}}, 1142, 3},        {{{979, 1}}, 1162, 1},          {{{506, 1}}, 1050, 1},
      {{{458, 1}}, 52, 0},           {{{4114, kAbsent}}, 1090, 0},
  });
  // The offset page count is a 32-bit field.
  const PrintStatus s = Status({{4124, 70000}});
  LONG pages = 0;
  std::memcpy(&pages, reinterpret_cast<const BYTE*>(&s) + 2876, 4);
  EXPECT_EQ(pages, 70000);
}

// The buffer check is not reported on Windows 7.
TEST_F(OrbaldiClassicDevice, StatusBySystem) {
  const PrintStatus later = Status({{506, 1}});
  EXPECT_EQ(Word(&later, 1050), 1);
  UseSystem(2, 6, 1);
  const PrintStatus seven = Status({{506, 1}});
  EXPECT_EQ(Word(&seven, 1050), 0);
}

// The finisher and memory fields follow the model pair; the duplex, offset and disk options are always fitted.
TEST_F(OrbaldiClassicDevice, DeviceRecordByModel) {
  const std::vector<Item> given{{803, 4}, {807, 10}, {1058, 4}, {1037, 4}, {804, 3}, {811, 12}, {1062, 40}, {810, 1}};
  // The finisher and memory fields; the others read alike on every pair.
  const auto fields = [](SHORT finisher, SHORT memory) {
    return std::vector<FieldWant>{
        {offsetof(DeviceInfo, sFinisherTray), finisher}, {offsetof(DeviceInfo, sMemorySelect), memory},
        {270, 1}, {272, 1}, {284, 1}, {286, 1}, {290, 1},
        {offsetof(DeviceInfo, sBigTray), 1}, {offsetof(DeviceInfo, sPanchHoleSetting), 6},
        {offsetof(DeviceInfo, sSubstTray), 0},  // no row for 4
        {offsetof(DeviceInfo, sPaperSizeGroup), 4}, {958, 12}, {932, 40},
        {278, 0}, {282, 0}, {288, 0}, {332, 0}, {358, 0}, {360, 0}, {386, 0}, {396, 0}, {770, 0}};
  };
  const DriverRow drivers[] = {
      {"pair 0", OrbaldiClassicName(0), "2.7.0.7", OrbaldiClassicItems},
      {"pair 3", OrbaldiClassicName(3), "2.7.0.7", OrbaldiClassicItems},
      {"pair 4", OrbaldiClassicName(4), "2.7.0.7", OrbaldiClassicItems},
      {"pair 7", OrbaldiClassicName(7), "2.7.0.7", OrbaldiClassicItems},
  };
  const std::vector<OnDriver<RecordCase>> cases = {
      {0, {"pair 0", given, fields(5, 11)}},
      {1, {"pair 3", given, fields(0, 11)}},
      {2, {"pair 4", given, fields(5, 11)}},
      {3, {"pair 7", given, fields(0, 11)}},
  };
  RunOnDrivers(drivers, cases, [&](const std::vector<RecordCase>& c) { RunDeviceRecords(c); });
  // The second pair of each kind reads the third memory size, the first pair has no row for it.
  Install(OrbaldiClassicName(5), "2.7.0.7", OrbaldiClassicItems);
  auto three = Device({{803, 3}, {807, 7}});
  ASSERT_FALSE(three.empty());
  EXPECT_EQ(reinterpret_cast<const DeviceInfo*>(three.data())->sMemorySelect, 9);
  EXPECT_EQ(reinterpret_cast<const DeviceInfo*>(three.data())->sFinisherTray, 1);
  Install(OrbaldiClassicName(1), "2.7.0.7", OrbaldiClassicItems);
  auto two = Device({{803, 3}});
  ASSERT_FALSE(two.empty());
  EXPECT_EQ(reinterpret_cast<const DeviceInfo*>(two.data())->sMemorySelect, 0);
}

// A fax driver of the class reads its fax settings and none of the printer's options.
TEST_F(OrbaldiClassicDevice, DeviceRecordOfAFaxDriver) {
  InstallUnregistered<CQvDdmOrbaldi> fax(machine, std::string(catalogue::kFixtel42Fax.name), "2.7.0.7", kKindFax, 178,
                                         1264);
  const auto record =
      Device({{1081, 1}, {1043, 0}, {1044, 2}, {827, 1}, {826, 2}, {807, 7}, {1058, 1}, {810, 1}}, {{1033, "Sato"}});
  ASSERT_FALSE(record.empty());
  const DeviceInfo* d = reinterpret_cast<const DeviceInfo*>(record.data());
  EXPECT_EQ(Word(d, 908), 1);
  EXPECT_EQ(Word(d, 388), 2);
  EXPECT_EQ(Word(d, 390), 3);
  EXPECT_EQ(Word(d, 992), 1);
  EXPECT_EQ(Word(d, 996), 3);
  for (size_t at : {294u, 270u, 272u, 290u, 284u, 286u, 336u, 408u, 772u, 942u, 954u}) EXPECT_EQ(Word(d, at), 0) << at;
  EXPECT_TRUE(Zero(d, 774, 798));
}

// The device record's own reads, in order, all within the method's scope: the model pair's finisher and
// memory, the settings, the texts and, on a fax driver, its fax settings last.
TEST_F(OrbaldiClassicDevice, DeviceRecordReadsWithinTheScope) {
  const std::vector<unsigned> settings{810,  1058, 1062, 804,  806,  798,  811,  812,  1037, 1055, 1106, 1031,
                                       1082, 1067, 1107, 1108, 1068, 1072, 1074, 1069, 1073, 1075, 1087, 1076,
                                       1077, 1070, 1083, 1071, 1084, 1064, 1065, 1063, 1085, 1086};
  auto with = [&](std::vector<unsigned> first, const std::vector<unsigned>& last) {
    first.insert(first.end(), settings.begin(), settings.end());
    first.insert(first.end(), last.begin(), last.end());
    return first;
  };
  const CaseInstall fax = InstallsUnregistered<CQvDdmOrbaldi>(std::string(catalogue::kFixtel42Fax.name), "2.7.0.7",
                                                              kKindFax, 178, 1264);
  RunDeviceScopeReads("CQvDdmOrbaldi::GetDeviceInfo()",
                      {
                          {"printer", nullptr, OrbaldiClassicDeviceItems, with({807, 803}, {})},
                          {"fax driver", fax, OrbaldiClassicDeviceItems, with({}, {1081, 1043, 1044, 827, 826})},
                      });
}

TEST_F(OrbaldiClassicDevice, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"memory of three sizes on a first pair", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, 4}}},
          {"memory 12", [](DeviceInfo& d) { d.sMemorySelect = 12; }, 1, {{803, 5}}},
          {"substitute tray 6", [](DeviceInfo& d) { d.sSubstTray = 6; }, 1, {{1037, 5}}},
          {"fields in their order",
           [](DeviceInfo& d) {
             d.sBigTray = 1, d.sSideTray = 1, d.sAppLink = 1, d.sPaperSizeGroup = 5, Put(d, 958, 12),
             Put(d, 960, 3), Put(d, 944, 2);
           },
           1, {{810, 1}, {780, 1}, {1028, 1}, {804, 4}, {811, 12}, {812, 2}, {806, 1}}},
          {"password length beyond its table", [](DeviceInfo& d) { Put(d, 958, 13); }, 1, {{811, 0}}},
          {"finisher and punch unit", [](DeviceInfo& d) { d.sFinisherTray = 3, d.sPanchHoleSetting = 3; }, 1,
           {{807, 3}, {1058, 1}}},
          // Texts at and over their limits; an unterminated field is too long and nothing reaches the driver.
          {"name of 32", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'n')); }, 1, {},
           {{1025, std::string(32, 'n')}}},
          {"name of 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'n')); d.sMemorySelect = 12; }, 0,
           {{803, 4}}, {{1025, "owner"}}},
          {"account id of 24", [](DeviceInfo& d) { PutText(d, 1402, std::string(24, 'a')); }, 1, {},
           {{1083, std::string(24, 'a')}}},
          {"user name of 25, unterminated", [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'u'), false); }, 0,
           {}, {{1033, "Sato"}}},
          {"a later text over its limit keeps the earlier ones out",
           [](DeviceInfo& d) { PutText(d, 416, "Tanaka"); PutText(d, 1494, std::string(25, 'p')); }, 0, {},
           {{1025, "owner"}, {1084, "x"}}},
          // Passwords: a new one of at most 12 characters, else the stored text; both empty clear.
          {"new password of 12", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
           {{36865, "123456789012"}, {1063, "x"}}},
          {"new password of 13", [](DeviceInfo& d) { PutText(d, 1428, "1234567890123"); }, 0, {}, {{36870, "pw"}}},
          {"stored text", [](DeviceInfo& d) { PutText(d, 1534, "stored"); }, 1, {}, {{1086, "stored"}, {36871, "pw"}}},
          {"stored text over its field", [](DeviceInfo& d) { PutText(d, 1534, std::string(18, 's'), false); }, 0, {},
           {{1086, "x"}}},
          {"both texts of every pair emptied",
           [](DeviceInfo& d) {
             for (size_t at : {1746u, 804u, 715u, 821u, 739u, 838u, 1428u, 1442u, 1520u, 1534u}) PutText(d, at, "");
           },
           1, {},
           {{36865, ""}, {1063, ""}, {1034, ""}, {36867, ""}, {1065, ""}, {1052, ""}, {36866, ""}, {1064, ""},
            {1056, ""}, {36870, ""}, {1085, ""}, {36871, ""}, {1086, ""}}},
          {"unchanged: every pair kept", [](DeviceInfo&) {}, 1, {}, {{36865, "pw"}, {1086, "x"}}},
          // A device rule refusing stops the update; the options the update corrects.
          {"finisher without a punch unit", [](DeviceInfo& d) { d.sFinisherTray = 3, d.sPanchHoleSetting = 5; }, 0,
           {{807, 0}}},
          {"no finisher", [](DeviceInfo& d) { d.sFinisherTray = 2; }, 1, {{807, 0}, {266, 1}},
           {}, {{807, 7}, {266, 23}}},
      },
      OrbaldiClassicDeviceItems, Unchanged);
}

// A refused update, then a successful one: what the refused one wrote never reaches the driver.
TEST_F(OrbaldiClassicDevice, RefusedThenAppliedUpdate) {
  Install(OrbaldiClassicName(6), "2.7.0.7", OrbaldiClassicItems);
  OrbaldiClassicDeviceItems();
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              Unchanged(d);
              d.sMemorySelect = 9, d.sBigTray = 1;
              PutText(d, 679, std::string(33, 'n'));
            }),
            0);
  EXPECT_EQ(Int(803), 4);
  EXPECT_EQ(Int(810), 0);
  EXPECT_EQ(Text(1054), "user");
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              Unchanged(d);
              d.sMemorySelect = 9, d.sBigTray = 1;
              PutText(d, 679, "Suzuki");
            }),
            1);
  EXPECT_EQ(Int(803), 3);
  EXPECT_EQ(Int(810), 1);
  EXPECT_EQ(Text(1054), "Suzuki");
}

// A fax driver writes its kits and the memory's code, and clears the line extension's items without the kit.
TEST_F(OrbaldiClassicDevice, DeviceRecordWrittenByAFaxDriver) {
  InstallUnregistered<CQvDdmOrbaldi> fax(machine, std::string(catalogue::kFixtel42Fax.name), "2.7.0.7", kKindFax, 178,
                                         1264);
  RunDeviceCases(
      {
          {"memory 1", [](DeviceInfo& d) { d.sFaxExtMemory = 1; }, 1, {{785, 1}, {1310, 0x103E7}}},
          {"memory 2", [](DeviceInfo& d) { d.sFaxExtMemory = 2; }, 1, {{785, 0}, {1310, 0x101F4}}},
          // The record's card type code 2 (card type 1) or SIP fax take the largest memory code.
          {"card type code 2 over memory 1", [](DeviceInfo& d) { d.sFaxExtMemory = 1, d.sFaxCardType = 2; }, 1,
           {{826, 1}, {1310, 0x107D0}}},
          {"SIP fax", [](DeviceInfo& d) { d.sSipFax = 1; }, 1, {{827, 1}, {1310, 0x107D0}}},
          {"no memory code", [](DeviceInfo& d) { d.sFaxCardType = 3, d.sFaxExtMemory = 0; }, 1, {{826, 2}, {1310, 0}}},
          {"no line extension", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 2; }, 1,
           {{783, 0}, {1046, 0}, {1048, 0}, {1049, 0}}, {}, {{1046, 5}, {1048, 5}, {1049, 5}}},
          {"line extension", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1; }, 1, {{783, 1}, {1046, 5}}, {},
           {{1046, 5}}},
          {"pop-up and report", [](DeviceInfo& d) { Put(d, 908, 1), Put(d, 390, 3); }, 1, {{1081, 1}, {1044, 2}}},
      },
      OrbaldiClassicDeviceItems, Unchanged);
}

// A paper within the family's limits goes on to the frame's registration.
TEST_F(OrbaldiClassicDevice, UserFormLimits) {
  RunUserForms({
      {1, 980, 890, 1, true},     {20, 4830, 3200, 1, true},  {1, 979, 890, 1, false},  {1, 4831, 3200, 1, false},
      {1, 4000, 3201, 1, false},  {1, 2000, 2000, 1, true},   {1, 2000, 2100, 1, false}, {21, 2970, 2100, 1, false},
      {1, 1902, 1260, 2, true},   {1, 1903, 1260, 2, false},  {1, 386, 350, 2, true},   {1, 385, 350, 2, false},
  });
}

TEST_F(OrbaldiClassicDevice, UninitialisedObject) {
  CQvDdmOrbaldi object(0, "Model", "D", kKindPrinter, 177, 1256, catalogue::kOrbaldiClassicMinVersion, 46);
  EXPECT_EQ(object.SetForm(5, 2970, 2100, "Paper", 1), 0);
  PrintStatus s{};
  const SHORT marker = 77;
  std::memcpy(reinterpret_cast<BYTE*>(&s) + 228, &marker, 2);
  EXPECT_EQ(object.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 228), 77);
}

// The job owner through the default table; setting it on the fixture's spooler answers 0.
TEST_F(OrbaldiClassicDevice, JobOwner) {
  OrbaldiClassicItems();
  Given({{1031, 7}});
  SetText(1025, "Tanaka");
  ASSERT_NE(Open(), nullptr);
  int mode = 0;
  char name[33] = {};
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_EQ(std::string(name), "Tanaka");
  EXPECT_EQ(h->object->SetJobOwner(7, "Suzuki"), 0);
}

// The length and width flags follow the custom paper size.
TEST_F(OrbaldiClassicDevice, FormFlagsAfterASet) {
  RunSettings(
      {
          {"Copies:2", {{8, 256}, {6, 0x1}}, 1, {{6, 0xD}}},
          {"Copies:2", {{8, 256}, {6, 0x1000C}}, 1, {{6, 0x1000C}}},
          {"Copies:2", {{8, 9}, {6, 0xF}}, 1, {{6, 0x3}}},
          {"Copies:2", {{8, 77}, {6, 0xC}}, 1, {{6, 0x0}}},
          // Without the flags item they start from 0.
          {"Copies:2", {{8, 256}, {6, kAbsent}}, 1, {{6, 0xC}}},
          {"Copies:2", {{8, 9}, {6, kAbsent}}, 1, {{6, 0}}},
      },
      kWorkingOnly);
  // "UserSetting" and back to "A4".
  OrbaldiClassicItems();
  Given({{6, 0}});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "PaperSize:UserSetting"), 1);
  EXPECT_EQ(Working(6), 0xC);
  EXPECT_EQ(qvPAPI_SetEX(h, "PaperSize:A4"), 1);
  EXPECT_EQ(Working(6), 0);
}

// The user-paper and ignore-table scopes of the three families, as the trace writes them without the verbose
// flag: their captions open them, so their result lines are written.
TEST_F(OrbaldiClassicDevice, UserPaperAndIgnoreTableCaptions) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string driver;
    const char* version;
    void (*items)();
    std::string form, formHJVer6;
  } families[] = {
      {OrbaldiClassicName(), "2.7.0.7", OrbaldiClassicItems, "ユーザー定義用紙の登録{", ""},
      {catalogue::MuskelDriverName(), "2.5.34.3", MuskelDeviceItems,
       "ユーザー定義用紙の登録 CQvDdmMuskel_31::SetForm(){", ""},
      {catalogue::TrovinDriverName(), "6.4.0.13", TrovinItems, "ユーザー定義用紙の登録 CQvDdmTrovin::SetForm(){",
       "ユーザー定義用紙の登録 CQvDdmTrovin::SetForm_HJVer6(){"},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(f.driver);
    Install(f.driver, f.version, f.items);
    StartItems();
    ASSERT_NE(Open(kLogTrace), nullptr);
    {
      SinkScope s;
      const int depth = TraceDepth();
      EXPECT_EQ(h->object->SetForm(21, 2000, 1500, "Paper", 1), 0);
      EXPECT_EQ(OwnTraceLines(s.sink, depth), (Lines{f.form, "Result:False", "}"}));
    }
    if (!f.formHJVer6.empty()) {
      SinkScope s;
      const int depth = TraceDepth();
      EXPECT_EQ(h->object->SetForm_HJVer6(10, 10, "Paper", 1, 0), 0);
      EXPECT_EQ(OwnTraceLines(s.sink, depth), (Lines{f.formHJVer6, "Result:False", "}"}));
    }
    {
      SinkScope s;
      const int depth = TraceDepth();
      h->object->CreateIgnoreIDTable();
      EXPECT_EQ(OwnTraceLines(s.sink, depth), (Lines{"無視IDテーブル生成{", "}"}));
    }
    Close();
  }
}

}  // namespace

namespace {

// The option converters with a gate (the second exit tray, the booklet tray, the sixth tray, the A finisher)
// look their targets up first, then test their gate, then take their steps in turn, each reading the set as
// the steps before left it and writing on its own (two passes over the targets per write); a failed gate
// ends the update after the targets.
TEST_F(OrbaldiClassicDevice, OptionConvertersTakeTheirStepsAfterTheTargets) {
  ASSERT_NE(Open(), nullptr);
  const auto then = [](std::vector<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<DWORD> trays = {265, 407, 408, 409, 481, 389, 4116, 4102}, sizes = {8, 262, 327, 388};
  const std::vector<DWORD> bins = {444, 266}, booklet = {266, 320, 326, 4112, 4097};
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_OptionHCFSelect",
       {{265, 11}, {407, 1}, {408, 11}, {409, 1}, {481, 1}, {389, 11}, {4116, 1}, {4102, 12}, {810, 0}},
       then({trays, {810}, {265}, trays, trays, {407, 408}, trays, trays, {409, 389}, trays, trays, {4116, 4102}, trays,
             trays}),
       {{265, 7}, {407, 1}, {408, 1}, {481, 0}, {389, 7}, {4102, 48}}},
      {"DEVAC_OptionHCFSelect",
       {{265, 1}, {407, 1}, {408, 1}, {409, 1}, {481, 1}, {389, 1}, {4116, 1}, {4102, 1}, {810, 0}},
       then({trays, {810}, {265, 407, 408, 409, 389, 4116, 4102}}),
       {{481, 1}}},
      {"DEVAC_OptionHCFSelect",
       {{265, 11}, {407, 11}, {408, 11}, {409, 11}, {481, 1}, {389, 11}, {4116, 11}, {4102, 12}, {810, 1}},
       then({trays, {810}}),
       {{265, 11}, {4102, 12}}},
      {"DEVAC_OptionHCFSelect", {{265, 11}, {810, 0}}, {265}, {{265, 11}}},
      {"DEVAC_AFinisher", {{8, 43}, {262, 43}, {327, 1}, {388, 84}, {807, 10}, {444, 0}},
       then({sizes, {807, 444}, {8, 388}, sizes, sizes, {262, 388, 388}}),
       {{8, 9}, {262, 43}, {327, 8}, {388, 0}}},
      {"DEVAC_AFinisher", {{8, 9}, {262, 9}, {327, 1}, {388, 1}, {807, 10}, {444, 0}},
       then({sizes, {807, 444}, {8, 262, 388}}),
       {{388, 1}}},
      {"DEVAC_AFinisher", {{8, 43}, {262, 43}, {327, 1}, {388, 84}, {807, 10}, {444, 1}}, then({sizes, {807, 444}}),
       {{388, 84}}},
      {"DEVAC_AFinisher", {{8, 43}, {262, 43}, {327, 1}, {388, 84}, {807, 7}, {444, 0}}, then({sizes, {807}}),
       {{388, 84}}},
      {"DEVAC_EXIT2TRAY", {{444, 2}, {266, 26}, {798, 0}}, then({bins, {798, 266}, bins, bins}), {{444, 0}, {266, 1}}},
      {"DEVAC_EXIT2TRAY", {{444, 2}, {266, 26}, {798, 1}}, then({bins, {798}}), {{444, 2}, {266, 26}}},
      {"DEVAC_EXIT2TRAY", {{266, 26}, {798, 0}}, {}, {{266, 26}}},
      {"DEVAC_BookletTray", {{266, 21}, {320, 11}, {326, 3}, {4112, 2}, {4097, 4}, {794, 0}},
       then({booklet, {794, 320}, booklet, booklet, {4097}}),
       {{266, 24}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}}},
      {"DEVAC_BookletTray", {{266, 21}, {320, 11}, {326, 3}, {4112, 2}, {4097, 4}, {794, 1}},
       then({booklet, {794}}),
       {{266, 21}, {320, 11}, {4097, 4}}},
  };
  RunDeviceConverterReads(*h->object, cases);
  Close();
}

}  // namespace
