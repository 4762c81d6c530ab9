#include <cstring>
#include <string>
#include <vector>
#include <utility>

#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/models/renvolt/glimsa.h"
#include "settingslib/models/tests/glimsa_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

extern "C" {
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

namespace {

using namespace modeltest;

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

// The device items an update writes, at their start values.
void GlimsaDeviceItems() {
  GlimsaItems();
  for (DWORD id : {1026u, 1028u, 1037u, 1042u, 1055u, 1067u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1087u, 1107u,
                   1108u, 811u, 812u, 783u, 784u, 785u, 1043u, 1044u, 1081u, 1310u, 1046u, 1048u, 1049u})
    SetInt(id, 0);
  for (DWORD id : {1070u, 1071u, 1083u, 1084u, 1063u, 1064u, 1065u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "x");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
  SetText(1025, "owner");
}

class GlimsaDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GlimsaDriverName(0), "2.6.0.3", GlimsaItems); }
};

TEST_F(GlimsaDevice, OptionRulesAndConverters) {
  RunOptionCases({
      {"nothing set", {}, 1},
      {"booklet tray without the hard disk", {{771, 0}, {794, 1}, {807, 7}}, 0, {}, "HDDtoFINISHER"},
      {"finisher without the hard disk", {{771, 0}, {807, 10}}, 1},
      {"second exit tray with finisher 7", {{798, 1}, {807, 7}}, 0, {}, "EXIT2toFINISHER"},
      {"second exit tray without a finisher", {{798, 1}}, 1},
      {"finisher 10 with a punch unit", {{807, 10}, {1058, 1}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"finisher 7 with the two-or-three unit", {{807, 7}, {1058, 2}}, 1},
      {"finisher 3", {{807, 3}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"no duplex unit", {{775, 0}, {16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit, already one-sided", {{775, 0}, {16, 1}, {321, 2}}, 1, {{16, 1}, {321, 2}}},
      {"no tray module",
       {{805, 0}, {265, 257}, {407, 257}, {408, 3}, {409, 257}, {389, 257}, {481, 1}, {4116, 257}},
       1,
       {{265, 7}, {407, 1}, {408, 3}, {409, 1}, {389, 7}, {481, 0}, {4116, 0}}},
      {"tray module", {{805, 1}, {265, 257}, {389, 257}, {481, 1}}, 1, {{265, 257}, {389, 257}, {481, 1}}},
      {"no finisher", {{266, 24}, {444, 1}, {320, 0}, {341, 0}}, 1, {{266, 1}, {444, 0}, {320, 0}, {341, 0}}},
      {"no finisher keeps output tray 23", {{266, 23}}, 1, {{266, 23}}},
      {"finisher 10: main tray and a mixed staple on A3 upright",
       {{807, 10}, {266, 24}, {320, 9}, {326, 1542}, {7, 1}, {8, 8}}, 1, {{266, 12}, {320, 0}, {326, 0}}},
      {"finisher 10 keeps a mixed staple on A4 upright", {{807, 10}, {320, 9}, {7, 1}, {8, 9}}, 1, {{320, 9}}},
      {"finisher 7 keeps its output tray", {{807, 7}, {266, 23}, {444, 14}}, 1, {{266, 23}, {444, 14}}},
      {"punch unit 1 with three holes", {{807, 7}, {1058, 1}, {445, 2}}, 1, {{445, 0}}},
      {"punch unit 1 with four holes", {{807, 7}, {1058, 1}, {445, 1}}, 1, {{445, 1}}},
      {"punch unit 2 with four holes", {{807, 7}, {1058, 2}, {445, 1}}, 1, {{445, 0}}},
      {"no punch unit", {{445, 2}, {341, 1}}, 1, {{445, 0}, {341, 0}}},
      {"group 2 lacks JENVCHOU3YOU", {{804, 2}, {8, 269}, {262, 269}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"group 1 keeps JENVCHOU3YOU", {{804, 1}, {8, 269}}, 1, {{8, 269}}},
      {"no colour restriction to apply", {{1106, 1}, {270, 0}, {293, 3}}, 1, {{270, 0}, {293, 3}}},
  });
}

TEST_F(GlimsaDevice, StatusFields) {
  RunStatusFields({
      {{{511, 0}}, 1094, 1}, {{{511, 1}}, 1094, 2}, {{{511, 2}}, 1094, 0}, {{{554, 1}}, 1080, 0},
      {{{4118, 3}}, 1114, 0}, {{{266, 24}}, 22, 1},  {{{4114, 5}}, 1090, 2},
  });
}

TEST_F(GlimsaDevice, DeviceRecord) {
  const auto printer = Device({{771, 0}, {775, 1}, {805, 1}, {1058, 2}, {1106, 1}, {807, 7}});
  ASSERT_FALSE(printer.empty());
  const DeviceInfo* d = reinterpret_cast<const DeviceInfo*>(printer.data());
  EXPECT_EQ(d->sHardDisk, 2);
  EXPECT_EQ(d->sDuplexUnit, 1);
  EXPECT_EQ(d->sDuplex, 1);
  EXPECT_EQ(d->sTrayModuleSelect, 2);
  EXPECT_EQ(d->sPanchHoleSetting, 6);
  EXPECT_EQ(d->sMemorySelect, 3);
  EXPECT_EQ(Word(d, 284), 1);
  EXPECT_EQ(Word(d, 952), 0);
  EXPECT_EQ(d->sFinisherTray, 1);
  Install(catalogue::GlimsaFaxDriverName(0), "2.6.0.3", GlimsaFaxItems);
  const auto fax = Device({{771, 1}, {775, 1}, {805, 1}, {1058, 2}, {1081, 1}});
  ASSERT_FALSE(fax.empty());
  d = reinterpret_cast<const DeviceInfo*>(fax.data());
  for (size_t at : {270u, 272u, 284u, 286u, 290u, 408u, 772u, 902u, 336u}) EXPECT_EQ(Word(d, at), 0) << at;
  EXPECT_EQ(Word(d, 908), 1);
}

TEST_F(GlimsaDevice, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"duplex unit, hard disk and tray module", [](DeviceInfo& d) { d.sDuplex = 2, d.sHardDisk = 2, d.sTrayModuleSelect = 2; },
           1, {{775, 0}, {771, 0}, {805, 1}}},
          {"finisher 3 has no row", [](DeviceInfo& d) { d.sFinisherTray = 3; }, 1, {{807, 0}}},
          {"punch unit", [](DeviceInfo& d) { d.sFinisherTray = 1, d.sPanchHoleSetting = 6; }, 1, {{807, 7}, {1058, 2}}},
          {"memory is not written", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, 2}}},
          {"colour restriction is not written", [](DeviceInfo& d) { Put(d, 952, 1); }, 1, {{1106, 0}}},
          {"name of 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'n')); d.sDuplex = 2; }, 0, {{775, 1}},
           {{1025, "owner"}}},
          {"new password of 12", [](DeviceInfo& d) { PutText(d, 739, "abcdefghijkl"); }, 1, {}, {{36866, "abcdefghijkl"}}},
          {"new password of 13", [](DeviceInfo& d) { PutText(d, 739, "abcdefghijklm"); }, 0, {}, {{36866, "pw"}}},
          {"punch unit refused by finisher 10", [](DeviceInfo& d) { d.sFinisherTray = 5, d.sPanchHoleSetting = 1; }, 0,
           {{807, 0}}},
      },
      [] {
        GlimsaDeviceItems();
        SetInt(803, 2);
      },
      [](DeviceInfo& d) {
        d.sFinisherTray = 2;
        d.sPanchHoleSetting = 5;
        for (size_t at : {1746u, 715u, 739u, 1428u, 1520u, 804u, 821u, 838u, 1442u, 1534u}) reinterpret_cast<BYTE*>(&d)[at] = 0;
      });
}

TEST_F(GlimsaDevice, UserFormsAndMargins) {
  RunUserForms({
      {20, 4320, 2970, 1, true}, {21, 4320, 2970, 1, false}, {1, 984, 889, 1, true},  {1, 983, 889, 1, false},
      {1, 2000, 2100, 1, false}, {1, 4321, 2970, 1, false},  {1, 1701, 1169, 2, true}, {1, 1702, 1169, 2, false},
      {1, 387, 350, 2, true},    {1, 386, 350, 2, false},
  });
  GlimsaItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"A4", {50, 50, 50, 50}, 1},      {"A4", {501, 0, 0, 0}, 0},       {"A4", {-1, 0, 0, 0}, 0},
      {"A4", {1050, 0, 1050, 0}, 0},    {"JENVCHOU3YOU", {0, 0, 0, 0}, 1}, {"JENVCHOU3", {0, 0, 0, 0}, 0},
      {"SRA3", {0, 0, 0, 0}, 0},        {"UserSetting", {0, 0, 0, 0}, 0}, {"User21", {0, 0, 0, 0}, 0},
  });
}

}  // namespace

namespace {

// The tray-module and punch-unit converters look their targets up, then read the option, then take each test
// in turn: every tray naming Tray4 moved by its own write (two passes over the targets); the punch unit read
// once for its cases, the holes read only where the unit keeps some and written only when they change.
TEST_F(GlimsaDevice, TrayAndPunchConvertersTestInTurnAfterTheirTargets) {
  ASSERT_NE(Open(), nullptr);
  const auto then = [](std::vector<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<DWORD> trays = {265, 407, 408, 409, 481, 389, 4116};
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_TRAYMODULESELECT",
       {{265, 257}, {407, 257}, {408, 1}, {409, 1}, {481, 1}, {389, 257}, {4116, 257}, {805, 0}},
       then({trays, {805, 265}, trays, trays, {407}, trays, trays, {408, 409, 389}, trays, trays, {4116}, trays, trays}),
       {{265, 7}, {407, 1}, {408, 1}, {481, 0}, {389, 7}, {4116, 0}}},
      {"DEVAC_TRAYMODULESELECT",
       {{265, 257}, {407, 257}, {408, 1}, {409, 1}, {481, 1}, {389, 257}, {4116, 257}, {805, 1}},
       then({trays, {805}}),
       {{265, 257}, {389, 257}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {1058, 1}}, {445, 1058, 445, 445, 445}, {{445, 0}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {1058, 1}}, {445, 1058, 445}, {{445, 1}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {1058, 2}}, {445, 1058, 445, 445, 445}, {{445, 0}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {1058, 2}}, {445, 1058, 445}, {{445, 2}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {1058, 0}}, {445, 1058, 445, 445}, {{445, 0}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {1058, 3}}, {445, 1058, 445, 445}, {{445, 0}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {1058, kAbsent}}, {445, 445, 445}, {{445, 0}}},
  };
  RunDeviceConverterReads(*h->object, cases);
  Close();
}

// The finisher option converter reads the finisher kind once for its cases.
TEST_F(GlimsaDevice, FinisherKindReadOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> finishing = {{266, 24}, {444, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {7, 1}, {8, 9}};
  // Finisher kind, and the output bin after.
  RunConverterCallReads(*h->object, {{"option", {807}}},
                        {
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 0}}), .answer = 1, .counts = {1}, .after = {{266, 1}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 10}}), .answer = 1, .counts = {1}, .after = {{266, 12}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 7}}), .answer = 1, .counts = {1}, .after = {{266, 24}}}},
                        });
  Close();
}

}  // namespace
