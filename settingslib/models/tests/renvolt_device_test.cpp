#include <cstring>
#include <string>
#include <vector>
#include <utility>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/models/renvolt/renvolt.h"
#include "settingslib/models/tests/renvolt_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/frame/tests/trace_support.h"

extern "C" {
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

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
void RenvoltDeviceItems() {
  RenvoltItems();
  for (DWORD id : {1026u, 1028u, 1037u, 1042u, 1055u, 1067u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1087u, 1107u,
                   1108u, 811u, 812u, 783u, 784u, 785u, 1043u, 1044u, 1081u, 1310u, 1046u, 1048u, 1049u})
    SetInt(id, 0);
  SetInt(803, 2);
  for (DWORD id : {1070u, 1071u, 1083u, 1084u, 1063u, 1064u, 1065u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "x");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
  SetText(1025, "owner");
  SetText(1054, "user");
  SetText(1033, "Sato");
}

class RenvoltDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::RenvoltDriverName(0), "2.6.0.3", RenvoltItems); }
};

TEST_F(RenvoltDevice, OptionRules) {
  RunOptionCases({
      {"nothing set", {}, 1},
      {"owner by name without a name", {{1031, 7}}, 0, {}, "JobOwnerName"},
      {"owner by name with the pop-up", {{1031, 7}, {1068, 1}}, 1},
      {"owner by name with a name", {{1031, 7}}, 1, {}, "", {{1025, "owner"}}},
      {"user by name without a name", {{1082, 7}}, 0, {}, "JobOwnerName", {{1025, "owner"}}},
      // The user's row is tried whenever the administrator's did not refuse, whatever the administrator's name.
      {"user by name while both names are empty", {{1082, 7}}, 0, {}, "JobOwnerName"},
      {"user by name with the pop-up while both names are empty", {{1082, 7}, {1069, 1}}, 1},
      {"job-end mail without an address", {{1050, 1}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
      {"job-end mail with an address", {{1050, 1}}, 1, {}, "", {{1051, "ops@example.org"}}},
      {"finisher without the hard disk", {{771, 0}, {807, 10}}, 0, {}, "HDDtoFINISHER"},
      {"second exit tray with a finisher", {{798, 1}, {807, 3}, {1058, 1}}, 0, {}, "EXIT2toFINISHER"},
      {"finisher 3 without a punch unit", {{807, 3}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"finisher 7 with the three-hole unit", {{807, 7}, {1058, 3}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"finisher 7 with the two-or-three unit", {{807, 7}, {1058, 4}}, 1},
      {"finisher 10 with a punch unit", {{807, 10}, {1058, 1}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"booklet tray without a finisher", {{794, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"booklet tray on finisher 3", {{794, 1}, {807, 3}, {1058, 1}}, 1},
      {"no finisher item", {{807, kAbsent}}, 0, {}, "HDDtoFINISHER"},
  });
}

TEST_F(RenvoltDevice, SettingsFollowTheOptions) {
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
      {"punch unit 4 with three holes", {{807, 7}, {1058, 4}, {445, 2}}, 1, {{445, 2}}},
      {"punch unit 2 with three holes", {{807, 7}, {1058, 2}, {445, 2}}, 1, {{445, 0}}},
      {"punch unit 3", {{807, 3}, {1058, 3}, {445, 0}}, 1, {{445, 2}}},
      {"no punch unit", {{445, 1}, {341, 2}, {344, 257}}, 1, {{445, 0}, {341, 0}, {344, 0}}},
      {"group 2 lacks Hagaki", {{804, 2}, {8, 43}, {262, 43}, {327, 0}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"group 1 keeps Hagaki", {{804, 1}, {8, 43}}, 1, {{8, 43}}},
      {"group 5 lacks nothing", {{804, 5}, {8, 43}}, 1, {{8, 43}}},
      {"8K of the other variant with a mixed staple",
       {{806, 1}, {804, 2}, {8, 257}, {262, 267}, {320, 9}, {326, 1542}, {437, 1}, {807, 3}, {1058, 1}},
       1,
       {{8, 9}, {327, 8}, {437, 0}, {320, 0}, {326, 0}}},
      {"16KAIW output of the other variant", {{806, 0}, {804, 2}, {262, 283}, {320, 2}, {437, 1}, {807, 3}, {1058, 1}},
       1,
       {{262, 267}, {320, 0}, {437, 1}}},
      {"no hard disk: sample print, offset per set", {{771, 0}, {334, 2}, {331, 2}}, 1, {{334, 0}, {331, 0}}},
      {"no hard disk: offset per job stays", {{771, 0}, {334, 1}, {331, 1}}, 1, {{334, 0}, {331, 1}}},
      {"no second exit tray", {{266, 25}, {444, 13}}, 1, {{266, 1}, {444, 0}}},
      {"no side tray", {{266, 15}, {444, 2}}, 1, {{266, 1}, {444, 0}}},
      {"no booklet unit: saddle stitch",
       {{807, 3}, {1058, 1}, {320, 11}, {326, 2056}, {4112, 2}, {4097, 5}, {266, 21}},
       1,
       {{266, 24}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}}},
      {"no booklet unit: folding", {{807, 7}, {4097, 4}, {320, 2}}, 1, {{266, 24}, {4097, 0}, {320, 2}}},
      {"colour restricted", {{1106, 1}, {270, 0}, {293, 3}}, 1, {{270, 1}, {293, 2}}},
      {"sample print without a user name", {{334, 2}}, 1, {{334, 0}}},
      {"sample print with a user name", {{334, 2}}, 1, {{334, 2}}, "", {{1033, "Sato"}}},
  });
}

TEST_F(RenvoltDevice, StatusFields) {
  RunStatusFields({
      {{{266, 24}}, 22, 1},          {{{266, 1}}, 22, 1},            {{{266, 13}}, 22, 0},
      {{{266, 26}}, 22, 35},         {{{266, 7}}, 22, 7},            {{{498, 0}}, 342, 2},
      {{{407, 261}}, 258, 13},       {{{409, 9}}, 262, 0},           {{{416, 7}}, 268, 7},
      {{{415, 5}, {416, 0}, {417, 1}, {418, 9999}}, 264, 2},
      {{{4112, 2}}, 338, 1},         {{{445, 2}}, 346, 3},           {{{4097, 6}}, 352, 7},
      {{{4097, 7}}, 352, 0},         {{{555, 1234}}, 1082, 1234},    {{{4114, 24}}, 1090, 6},
      {{{4116, 276}}, 1112, 10},     {{{4118, 5}}, 1114, 6},         {{{4115, 18}}, 1116, 19},
      {{{4111, 1}}, 1048, 2},        {{{506, 1}}, 1050, 1},          {{{458, 1}}, 52, 0},
      {{{4114, kAbsent}}, 1090, 0},
  });
}

// The buffer check is not reported on Windows Vista and Windows 7.
TEST_F(RenvoltDevice, StatusBySystem) {
  const PrintStatus later = Status({{506, 1}});
  EXPECT_EQ(Word(&later, 1050), 1);
  UseSystem(2, 6, 1);
  const PrintStatus seven = Status({{506, 1}});
  EXPECT_EQ(Word(&seven, 1050), 0);
}

// The first model pair has its hard disk always, the second reads it; both read their memory.
TEST_F(RenvoltDevice, DeviceRecordByModel) {
  const std::vector<Item> given{{771, 0}, {803, 2}, {807, 10}, {1058, 4}, {1037, 4}, {804, 3}, {811, 12}, {1062, 40}};
  auto first = Device(given);
  ASSERT_FALSE(first.empty());
  const DeviceInfo* d = reinterpret_cast<const DeviceInfo*>(first.data());
  EXPECT_EQ(d->sHardDisk, 1);
  EXPECT_EQ(d->sMemorySelect, 4);
  for (size_t at : {270u, 272u, 284u, 286u}) EXPECT_EQ(Word(d, at), 1) << at;
  EXPECT_EQ(d->sFinisherTray, 5);
  EXPECT_EQ(d->sPanchHoleSetting, 6);
  EXPECT_EQ(d->sSubstTray, 0);  // no row for 4
  EXPECT_EQ(d->sPaperSizeGroup, 4);
  EXPECT_EQ(Word(d, 958), 12);
  EXPECT_EQ(Word(d, 932), 40);
  for (size_t at : {278u, 282u, 288u, 294u, 332u, 358u, 360u, 386u, 396u, 770u}) EXPECT_EQ(Word(d, at), 0) << at;
  Install(catalogue::RenvoltDriverName(3), "2.6.0.3", RenvoltItems);
  auto second = Device({{771, 0}, {803, 1}});
  ASSERT_FALSE(second.empty());
  d = reinterpret_cast<const DeviceInfo*>(second.data());
  EXPECT_EQ(d->sHardDisk, 2);
  EXPECT_EQ(d->sMemorySelect, 3);
}

// A fax driver of the class reads its fax settings and none of the printer's options.
TEST_F(RenvoltDevice, DeviceRecordOfAFaxDriver) {
  InstallUnregistered<CQvDdmRenvolt> fax(machine, std::string(catalogue::kFixtel42Fax.name), "2.6.0.3", kKindFax, 151,
                                         1180);
  const auto record = Device({{1081, 1}, {1043, 0}, {1044, 2}, {807, 7}, {1058, 1}}, {{1033, "Sato"}});
  ASSERT_FALSE(record.empty());
  const DeviceInfo* d = reinterpret_cast<const DeviceInfo*>(record.data());
  EXPECT_EQ(Word(d, 908), 1);
  EXPECT_EQ(Word(d, 388), 2);
  EXPECT_EQ(Word(d, 390), 3);
  for (size_t at : {270u, 272u, 290u, 284u, 286u, 336u, 408u, 772u}) EXPECT_EQ(Word(d, at), 0) << at;
  EXPECT_TRUE(Zero(d, 774, 798));
}

TEST_F(RenvoltDevice, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"memory of the first pair", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, 3}}},
          {"memory without a row", [](DeviceInfo& d) { d.sMemorySelect = 3; }, 1, {{803, 2}}},
          {"hard disk not written for the first pair", [](DeviceInfo& d) { d.sHardDisk = 2; }, 1, {{771, 1}}},
          {"substitute tray without a row", [](DeviceInfo& d) { d.sSubstTray = 5; }, 1, {{1037, 0}}},
          {"substitute tray 6", [](DeviceInfo& d) { d.sSubstTray = 6; }, 1, {{1037, 5}}},
          {"fields in their order",
           [](DeviceInfo& d) {
             d.sSideTray = 1, d.sAppLink = 1, d.sPaperSizeGroup = 5, Put(d, 958, 12), Put(d, 960, 3), Put(d, 944, 2);
           },
           1, {{780, 1}, {1028, 1}, {804, 4}, {811, 12}, {812, 2}, {806, 1}}},
          {"password length beyond its table", [](DeviceInfo& d) { Put(d, 958, 13); }, 1, {{811, 0}}},
          {"finisher and punch unit", [](DeviceInfo& d) { d.sFinisherTray = 3, d.sPanchHoleSetting = 3; }, 1,
           {{807, 3}, {1058, 1}}},
          // Texts at and over their limits; an unterminated field is too long and nothing reaches the driver.
          {"name of 32", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'n')); }, 1, {},
           {{1025, std::string(32, 'n')}}},
          {"name of 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'n')); d.sMemorySelect = 9; }, 0,
           {{803, 2}}, {{1025, "owner"}}},
          {"address of 128", [](DeviceInfo& d) { PutText(d, 550, std::string(128, 'a')); }, 1, {},
           {{1051, std::string(128, 'a')}}},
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
          {"both empty", [](DeviceInfo&) {}, 1, {},
           {{36865, ""}, {1063, ""}, {1034, ""}, {36867, ""}, {1065, ""}, {1052, ""}, {36866, ""}, {1064, ""},
            {1056, ""}, {36870, ""}, {1085, ""}, {36871, ""}, {1086, ""}}},
          // A device rule refusing stops the update; the options the update corrects.
          {"finisher without a punch unit", [](DeviceInfo& d) { d.sFinisherTray = 3, d.sPanchHoleSetting = 5; }, 0,
           {{807, 0}}},
          {"no finisher", [](DeviceInfo& d) { d.sFinisherTray = 2; }, 1, {{807, 0}, {266, 1}},
           {}, {{807, 7}, {266, 23}}},
      },
      RenvoltDeviceItems,
      [](DeviceInfo& d) {
        d.sMemorySelect = 4;
        d.sFinisherTray = 2;
        d.sPanchHoleSetting = 5;
        for (size_t at : {1746u, 715u, 739u, 1428u, 1520u, 804u, 821u, 838u, 1442u, 1534u, 1368u, 1402u, 1460u,
                          1494u, 550u})
          reinterpret_cast<BYTE*>(&d)[at] = 0;
      });
}

// The second model pair writes its hard disk; a refused update, then a successful one.
TEST_F(RenvoltDevice, DeviceRecordOfTheSecondPair) {
  Install(catalogue::RenvoltDriverName(2), "2.6.0.3", RenvoltItems);
  RenvoltDeviceItems();
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              d.sHardDisk = 2, d.sMemorySelect = 3, d.sFinisherTray = 2, d.sPanchHoleSetting = 5;
              PutText(d, 679, std::string(33, 'n'));
            }),
            0);
  EXPECT_EQ(Int(771), 1);
  EXPECT_EQ(Text(1054), "user");
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              d.sHardDisk = 2, d.sMemorySelect = 3, d.sFinisherTray = 2, d.sPanchHoleSetting = 5;
              PutText(d, 679, "Suzuki");
            }),
            1);
  EXPECT_EQ(Int(771), 0);
  EXPECT_EQ(Int(803), 1);
  EXPECT_EQ(Text(1054), "Suzuki");
}

// A fax driver writes its kits, the memory's code and clears the line extension's items without the kit.
TEST_F(RenvoltDevice, DeviceRecordWrittenByAFaxDriver) {
  InstallUnregistered<CQvDdmRenvolt> fax(machine, std::string(catalogue::kFixtel42Fax.name), "2.6.0.3", kKindFax, 151,
                                         1180);
  RunDeviceCases(
      {
          {"memory 1", [](DeviceInfo& d) { d.sFaxExtMemory = 1; }, 1, {{785, 1}, {1310, 0x103E7}}},
          {"memory 2", [](DeviceInfo& d) { d.sFaxExtMemory = 2; }, 1, {{785, 0}, {1310, 0x101F4}}},
          {"no line extension", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 2; }, 1,
           {{783, 0}, {1046, 0}, {1048, 0}, {1049, 0}}, {}, {{1046, 5}, {1048, 5}, {1049, 5}}},
          {"line extension", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1; }, 1, {{783, 1}, {1046, 5}}, {},
           {{1046, 5}}},
          {"pop-up and report", [](DeviceInfo& d) { Put(d, 908, 1), Put(d, 390, 3); }, 1, {{1081, 1}, {1044, 2}}},
      },
      RenvoltDeviceItems,
      [](DeviceInfo& d) {
        d.sFinisherTray = 2;
        d.sPanchHoleSetting = 5;
        for (size_t at : {1746u, 715u, 739u, 1428u, 1520u}) reinterpret_cast<BYTE*>(&d)[at] = 0;
      });
}

// The device record's own reads, in order, all within the method's scope: the model pair's disk and memory,
// the settings, the texts and, on a fax driver, its fax settings last.
TEST_F(RenvoltDevice, DeviceRecordReadsWithinTheScope) {
  const std::vector<unsigned> settings{1031, 807,  1037, 1055, 1058, 804,  1067, 1068, 1072, 1074, 1069, 1073, 1075,
                                       1087, 1082, 1062, 798,  806,  1106, 1107, 1108, 811,  812,  1076, 1077,
                                       1070, 1083, 1071, 1084, 1064, 1065, 1063, 1085, 1086};
  auto with = [&](std::vector<unsigned> first, std::vector<unsigned> last) {
    first.insert(first.end(), settings.begin(), settings.end());
    first.insert(first.end(), last.begin(), last.end());
    return first;
  };
  const CaseInstall fax = InstallsUnregistered<CQvDdmRenvolt>(std::string(catalogue::kFixtel42Fax.name), "2.6.0.3",
                                                              kKindFax, 151, 1180);
  RunDeviceScopeReads(
      "CQvDdmRenvolt::GetDeviceInfo()",
      {
          {"first pair", Installs(catalogue::RenvoltDriverName(0), "2.6.0.3", RenvoltItems), RenvoltDeviceItems,
           with({803}, {})},
          {"second pair", Installs(catalogue::RenvoltDriverName(3), "2.6.0.3", RenvoltItems), RenvoltDeviceItems,
           with({771, 803}, {})},
          {"fax driver", fax, RenvoltDeviceItems, with({771, 803}, {1081, 1043, 1044})},
      });
}

// A paper within the family's limits goes on to the frame's registration.
TEST_F(RenvoltDevice, UserFormLimits) {
  RunUserForms({
      {1, 980, 890, 1, true},     {20, 4830, 3200, 1, true},  {1, 979, 890, 1, false},  {1, 4000, 3201, 1, false},
      {1, 2000, 2000, 1, true},   {1, 2000, 2100, 1, false},  {21, 2970, 2100, 1, false},
      {1, 1902, 1260, 2, true},   {1, 1903, 1260, 2, false},  {1, 386, 350, 2, true},   {1, 385, 350, 2, false},
  });
}

TEST_F(RenvoltDevice, UninitialisedObject) {
  CQvDdmRenvolt object(0, "Model", "D", kKindPrinter, 151, 1178, catalogue::kRenvoltMinVersion, 46);
  EXPECT_EQ(object.SetForm(5, 2970, 2100, "Paper", 1), 0);
  PrintStatus s{};
  const SHORT marker = 77;
  std::memcpy(reinterpret_cast<BYTE*>(&s) + 228, &marker, 2);
  EXPECT_EQ(object.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 228), 77);
}

// The job owner through the default table; setting it on the fixture's spooler answers 0.
TEST_F(RenvoltDevice, JobOwner) {
  RenvoltItems();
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

// The form-size flags follow the custom paper size; a paper value without a row counts as another paper.
TEST_F(RenvoltDevice, FormFlagsAfterASet) {
  RunSettings(
      {
          {"Copies:2", {{8, 256}, {6, 0x1}}, 1, {{6, 0xD}}},
          {"Copies:2", {{8, 256}, {6, 0x1000C}}, 1, {{6, 0x1000C}}},
          {"Copies:2", {{8, 9}, {6, 0xF}}, 1, {{6, 0x3}}},
          {"Copies:2", {{8, 77}, {6, 0xC}}, 1, {{6, 0x0}}},
          {"Copies:2", {{8, 65536 + 256}, {6, 0xC}}, 1, {{6, 0x0}}},
          {"Copies:2", {{8, 256}, {6, kAbsent}}, 1, {{6, 0xC}}},  // unreadable flags start from 0
      },
      kWorkingOnly);
}

// Margins against the named paper: every margin 0 to 500, leaving room across and along it.
TEST_F(RenvoltDevice, MarginsByPaperName) {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  std::u16string name = u"ユーザー定義5";
  FORM_INFO_1W form{0, name.data(), {2970 * 100, 1050 * 100}, {0, 0, 2970 * 100, 1050 * 100}};
  ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(p);
  RenvoltItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", {0, 0, 0, 0}, 1},           {"A6", {500, 500, 500, 500}, 1},  {"Hagaki", {500, 500, 500, 500}, 0},
      {"A4", {501, 0, 0, 0}, 0},         {"A4", {-1, 0, 0, 0}, 0},         {"8KAIW", {10, 10, 10, 10}, 1},
      {"SRA3", {0, 0, 0, 0}, 1},         {"User5", {500, 500, 500, 500}, 1}, {"User5", {500, 0, 550, 0}, 0},
      {"User6", {0, 0, 0, 0}, 0},        {"User0", {0, 0, 0, 0}, 0},       {"User21", {0, 0, 0, 0}, 0},
      {"UserSetting", {0, 0, 0, 0}, 0},  {"Letter", {0, 0, 0, 0}, 0},
  });
}

}  // namespace

namespace {

// The 8K/16K option converter looks its eight targets up first, then reads the size variant (once per value it
// tests); with a target missing it reads no further.
TEST_F(RenvoltDevice, SizeVariantConverterGathersItsTargetsFirst) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, "DEVAC_8K16K");
  ASSERT_NE(converter, nullptr);
  const std::vector<Item> targets = {{8, 9}, {262, 9}, {327, 1}, {437, 1}, {320, 0}, {326, 0}, {341, 0}, {344, 0}};
  const std::vector<DWORD> ids = {8, 262, 327, 437, 320, 326, 341, 344};
  const auto with = [](std::vector<Item> items, std::vector<Item> more) {
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const struct {
    std::vector<Item> items;
    std::vector<DWORD> reads;
  } cases[] = {
      {with(targets, {{806, 3}}), then(ids, {806})},
      {with(targets, {{806, 0}}), then(ids, {806, 8, 262})},
      {{{8, 282}, {262, 9}, {806, 0}}, {8, 262}},
  };
  for (const auto& c : cases) {
    int answer = 0;
    EXPECT_EQ(ReadsOf(c.items, [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); }, &answer), c.reads)
        << c.items.back().value;
    EXPECT_EQ(answer, 1);
  }
  Close();
}

// On finisher 10 the finisher option converter reads the sheet's orientation and size only for a mixed-size
// staple, and clears it only across the edge.
TEST_F(RenvoltDevice, FinisherAsksTheSheetOnlyForAMixedSizeStaple) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
  ASSERT_NE(converter, nullptr);
  const auto with = [](LONG staple, LONG orientation, LONG size) {
    return std::vector<Item>{{266, 12},  {444, 0}, {320, staple}, {326, staple ? 1542 : 0}, {341, 0},
                             {344, 0},   {807, 10}, {7, orientation}, {8, size}};
  };
  const std::vector<ReadTally> sheet = {{"the orientation and the paper size", {7, 8}}};
  const auto call = [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); };
  const struct {
    LONG staple, orientation, size;
    long reads;
    LONG after;
  } cases[] = {
      {0, 1, 9, 0, 0}, {2, 2, 9, 0, 2}, {9, 1, 8, 2, 0}, {9, 2, 9, 3, 0}, {9, 1, 9, 3, 9}, {9, 2, 8, 3, 9},
  };
  for (const auto& c : cases)
    ExpectCallReads("DEVAC_Finisher", call, sheet,
                    {with(c.staple, c.orientation, c.size), 1, {c.reads}, std::nullopt, std::nullopt, 0,
                     {{320, c.after}, {326, c.after ? 1542 : 0}}});
  Close();
}

// The finisher option converter reads the finisher kind once for its cases.
TEST_F(RenvoltDevice, FinisherKindReadOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> finishing = {{266, 23}, {444, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {7, 1}, {8, 9}};
  // Finisher kind, and the output bin after.
  RunConverterCallReads(*h->object, {{"option", {807}}},
                        {
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 0}}), .answer = 1, .counts = {1}, .after = {{266, 1}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 10}}), .answer = 1, .counts = {1}, .after = {{266, 12}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 7}}), .answer = 1, .counts = {1}, .after = {{266, 24}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 3}}), .answer = 1, .counts = {1}, .after = {{266, 23}}}},
                        });
  Close();
}

// The punch option converter reads the punch unit once for its cases; each case changes the holes.
TEST_F(RenvoltDevice, PunchUnitReadOnce) {
  ASSERT_NE(Open(), nullptr);
  const auto punch = [](LONG unit, LONG holes) { return std::vector<Item>{{445, holes}, {341, 1}, {344, 257}, {1058, unit}}; };
  const auto unitCase = [&](LONG unit, LONG holes, std::vector<Item> after) {
    return ConverterCallCase{"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
                             {.items = punch(unit, holes), .answer = 1, .counts = {1}, .after = std::move(after)}};
  };
  RunConverterCallReads(*h->object, {{"punch unit", {1058}}},
                        {
                            unitCase(2, 2, {{445, 0}, {341, 1}}),
                            unitCase(4, 1, {{445, 0}, {341, 1}}),
                            unitCase(3, 0, {{445, 2}, {341, 1}}),
                            unitCase(1, 2, {{445, 0}, {341, 1}}),
                            unitCase(0, 2, {{445, 0}, {341, 0}, {344, 0}}),
                            unitCase(9, 1, {{445, 0}, {341, 0}, {344, 0}}),
                        });
  Close();
}

}  // namespace
