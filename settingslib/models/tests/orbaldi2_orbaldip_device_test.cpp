// The device side of the OrbaldiP printers: the device options, the status and device records over the base's,
// and applying the device record, for both driver versions.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/models/orbaldi2/orbaldip.h"
#include "settingslib/models/tests/orbaldi2_items.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// The text with its zero, or without it (filling the field) when `terminated` is false.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.c_str(), text.size() + (terminated ? 1 : 0));
}

// The items the device update reads besides the start items.
void PrepareDevice() {
  SetText(1051, "mail");
  SetText(1070, "account");
  SetText(1033, "dept");
  SetText(1063, "plain-1");
  SetText(36865, "pw-1", kDdmClassWriteOnlyText);
  for (DWORD id : {1034u, 1052u, 1056u, 1064u, 1065u, 1085u, 1086u}) SetText(id, "x");
  for (DWORD id : {36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
  SetInt(812, 0);
  SetInt(1428, 0);
}

class OrbaldiPDevice : public ModelTest {
 protected:
  void SetUp() override { Install(OrbaldiPName(0), "6.4.0.0", OrbaldiPItems); }
};

// The device rules, then the corrections the installed options make.
TEST_F(OrbaldiPDevice, OptionsCorrectAndRefuse) {
  const Item kNoFinisher{807, 0};
  RunOptionCases({
      {"kind 3 without a punch unit", {{807, 3}, {1058, 0}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"kind 7 with punch unit 1", {{1058, 1}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"finisher 5", {{807, 5}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"kind 3 without the booklet tray on this model", {{807, 3}, {1058, 1}}, 1, {{807, 3}}},
      {"booklet tray with kind 7", {{794, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"inner tray with kind 7", {{798, 1}}, 0, {}, "EXIT2toFINISHER"},
      {"kind 7 without the hard disk", {{771, 0}}, 0, {}, "HDDtoFINISHER"},
      {"RAM disk with the hard disk", {{1429, 1}}, 0, {}, "RAMDisktoHDD"},
      {"RAM disk without memory", {kNoFinisher, {771, 0}, {1429, 1}, {803, 0}}, 0, {}, "RAMDisktoMEMORY"},
      {"small module with kind 7", {{805, 1}}, 0, {}, "TRAYMODULEtoFINISHER"},
      {"small module with the large tray", {kNoFinisher, {805, 1}, {810, 1}}, 0, {}, "TRAYMODULEtoBIGTRAY"},
      {"small module keeps tray 2", {kNoFinisher, {805, 1}, {265, 3}}, 1, {{265, 3}}},
      {"small module: tray 3 and 4 back", {kNoFinisher, {805, 1}, {265, 2}, {407, 257}, {408, 3}, {4116, 2},
                                           {481, 1}, {389, 257}},
       1, {{265, 7}, {407, 1}, {408, 3}, {4116, 0}, {481, 0}, {389, 7}}},
      {"no module: tray 2 back", {kNoFinisher, {805, 0}, {409, 3}}, 1, {{409, 1}}},
      {"kind 7, output tray with a punch", {{266, 23}, {344, 257}, {444, 14}}, 1, {{266, 12}, {344, 0}, {444, 0}}},
      {"kind 7, output tray without a punch", {{266, 23}, {344, 0}}, 1, {{266, 24}}},
      {"no finisher", {kNoFinisher, {266, 24}, {444, 1}, {326, 259}}, 1, {{266, 1}, {444, 0}, {326, 0}}},
      {"no disks: printing at once", {kNoFinisher, {771, 0}, {334, 4}}, 1, {{334, 0}}},
      {"group 2 lacks Hagaki", {{804, 2}, {8, 43}, {262, 82}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"group 5 changes nothing", {{804, 5}, {8, 43}}, 1, {{8, 43}}},
      {"group 0 lacks the long sizes", {kNoFinisher, {804, 0}, {8, 308}, {321, 1}, {296, 260}, {262, 311}}, 1,
       {{8, 9}, {327, 8}, {321, 0}, {296, 514}, {262, 267}}},
      {"group 1 keeps them without a finisher", {kNoFinisher, {8, 308}, {262, 311}}, 1, {{8, 308}, {262, 311}}},
      {"a finisher takes them back", {{8, 309}, {262, 312}, {321, 1}}, 1,
       {{8, 9}, {327, 8}, {321, 0}, {296, 514}, {262, 267}}},
      {"punch unit 3: three holes", {{807, 3}, {1058, 3}, {445, 0}, {344, 257}}, 1, {{445, 2}, {344, 257}}},
      {"no punch unit", {{445, 2}, {344, 257}}, 1, {{445, 0}, {344, 0}}},
  });
  // The other model needs the booklet tray with the finisher of kind 3.
  Install(OrbaldiPName(2), "6.4.0.0", OrbaldiPItems);
  RunOptionCases({{"kind 3 without the booklet tray", {{807, 3}, {1058, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
                  {"kind 3 with it", {{807, 3}, {1058, 1}, {794, 1}}, 1, {{807, 3}}}});
}

// The device-option converters with fixed targets look them up before they read the options.
TEST_F(OrbaldiPDevice, OptionConvertersLookTheirTargetsUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunDeviceConverterFirstReads(*h->object, {
      {"DEVAC_HDDtoPrintType", {{334, 2}, {771, 0}, {1429, 0}}, {334, 771, 1429}},
      {"DEVAC_RAMDisk", {{803, 0}, {1429, 1}}, {803, 1429}},
      {"DEVAC_Finisher2", {{8, 9}, {262, 9}, {327, 0}, {321, 0}, {296, 0}, {807, 3}}, {8, 262, 327, 321, 296, 807}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 0}, {344, 0}, {1058, 3}}, {445, 344, 1058}},
  });
  Close();
}

// The device-option converters look their targets up once (the finisher correction after the finisher, which
// names them), before they test them: a correction is written through them, so after the lookup and the options
// each target is read only by the write (checked, then set); with one missing they read no further.
TEST_F(OrbaldiPDevice, OptionConvertersLookTheirTargetsUpOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> sizes = {8, 262, 327, 321, 296};
  const std::vector<DWORD> fourTargets = {266, 444, 326, 344}, threeTargets = {266, 444, 344};
  const std::vector<Item> sizeItems = {{8, 307}, {262, 311}, {327, 0}, {321, 1}, {296, 0}, {807, 3}};
  RunConverterCallReads(*h->object, {},
                        {
                            {"DEVAC_HDDtoPrintType", 0, nullptr,
                             {.items = {{334, 2}, {771, 0}, {1429, 0}}, .answer = 1,
                              .order = std::vector<DWORD>{334, 771, 1429, 334, 334, 334}, .after = {{334, 0}}}},
                            {"DEVAC_HDDtoPrintType", 0, nullptr,
                             {.items = {{334, 2}, {771, 1}, {1429, 0}}, .answer = 1,
                              .order = std::vector<DWORD>{334, 771}, .after = {{334, 2}}}},
                            {"DEVAC_RAMDisk", 0, nullptr,
                             {.items = {{803, 0}, {1429, 1}}, .answer = 1,
                              .order = std::vector<DWORD>{803, 1429, 803, 803, 803}, .after = {{803, 1}}}},
                            // The paper size, then the output size, each tested and written on its own.
                            {"DEVAC_Finisher2", 0, nullptr,
                             {.items = sizeItems, .answer = 1,
                              .order = Joined({sizes, {807, 8}, WriteReads(sizes), {262}, WriteReads(sizes)}),
                              .after = {{8, 9}, {262, 267}, {327, 8}, {321, 0}, {296, 514}}}},
                            {"DEVAC_Finisher2", 0, nullptr,
                             {.items = {{8, 9}, {262, 312}, {327, 0}, {321, 1}, {296, 0}, {807, 7}}, .answer = 1,
                              .order = Joined({sizes, {807, 8, 262}, WriteReads(sizes)}),
                              .after = {{8, 9}, {262, 267}, {327, 0}, {321, 1}, {296, 0}}}},
                            {"DEVAC_Finisher2", 0, nullptr,
                             {.items = {{8, 9}, {262, 9}, {327, 0}, {321, 1}, {296, 0}, {807, 3}}, .answer = 1,
                              .order = Joined({sizes, {807, 8, 262}}),
                              .after = {{8, 9}, {262, 9}, {327, 0}, {321, 1}, {296, 0}}}},
                            // Each step written on its own: the output bin, the output selection, the positions.
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = {{266, 12}, {444, 1}, {326, 3}, {344, 2}, {807, 0}}, .answer = 1,
                              .order = Joined({{807}, fourTargets, {266}, WriteReads(fourTargets), {444},
                                               WriteReads(fourTargets), WriteReads(fourTargets)}),
                              .after = {{266, 1}, {444, 0}, {326, 0}, {344, 0}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = {{266, 2}, {444, 2}, {326, 3}, {344, 2}, {807, 0}}, .answer = 1,
                              .order = Joined({{807}, fourTargets, {266, 444}, WriteReads(fourTargets)}),
                              .after = {{266, 2}, {444, 2}, {326, 0}, {344, 0}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = {{266, 23}, {444, 14}, {326, 3}, {344, 0}, {807, 7}}, .answer = 1,
                              .order = Joined({{807}, threeTargets, {266, 344}, WriteReads(threeTargets), {444},
                                               WriteReads(threeTargets), WriteReads(threeTargets)}),
                              .after = {{266, 24}, {444, 0}, {326, 3}, {344, 0}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = {{266, 1}, {444, 14}, {326, 3}, {344, 2}, {807, 7}}, .answer = 1,
                              .order = Joined({{807}, threeTargets, {266, 444}, WriteReads(threeTargets),
                                               WriteReads(threeTargets)}),
                              .after = {{266, 1}, {444, 0}, {326, 3}, {344, 0}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = {{266, 23}, {444, 14}, {326, 3}, {807, 7}}, .answer = 1,
                              .order = std::vector<DWORD>{807, 266, 444}, .after = {{266, 23}, {444, 14}}}},
                            {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
                             {.items = {{445, 0}, {344, 1}, {1058, 1}}, .answer = 1,
                              .order = std::vector<DWORD>{445, 344, 1058, 445, 344, 445, 344},
                              .after = {{445, 0}, {344, 1}}}},
                        });
  Close();
}

// The status record: layout, toner save by both items, scaling.
TEST_F(OrbaldiPDevice, StatusFields) {
  RunStatusFields({
      {{{8232, 1}}, 1176, 2},
      {{{8233, 0}}, 1178, 1},
      {{{328, 2}}, 88, 2},
      {{{488, 1}, {8197, 2}}, 224, 4},
      {{{488, 1}, {8197, 3}}, 224, 5},
      {{{488, 0}, {8197, 0}}, 224, 2},
      {{{488, 0}, {8197, 1}}, 224, 0},
      {{{8229, 1}}, 1180, 1},
      {{{481, 1}}, 64, 1},  // the base's OHP insert sheets
  });
  const PrintStatus s = Status({{8230, 2500}, {8231, 40000}});
  LONG vertical = 0, horizontal = 0;
  std::memcpy(&vertical, reinterpret_cast<const BYTE*>(&s) + 2880, 4);
  std::memcpy(&horizontal, reinterpret_cast<const BYTE*>(&s) + 2884, 4);
  EXPECT_EQ(vertical, 2500);
  EXPECT_EQ(horizontal, 40000);
}

// The device record: the finisher by the model, the disks, memory, small feeder, tray module and punch unit;
// the second model reads no inner output tray.
TEST_F(OrbaldiPDevice, DeviceFields) {
  RunDeviceFields({
      {{{807, 7}}, 336, 1},
      {{{807, 3}}, 336, 3},
      {{{771, 0}}, 290, 2},
      {{{1429, 1}}, 1000, 1},
      {{{803, 2}}, 772, 11},
      {{{803, 0}}, 772, 3},
      {{{9486, 1}}, 1006, 1},
      {{{805, 1}}, 902, 3},
      {{{805, 2}}, 902, 5},
      {{{1058, 3}}, 408, 2},
      {{{1058, 2}}, 408, 0},
      {{{798, 1}}, 942, 1},
  });
  Install(OrbaldiPName(2), "6.4.0.0", OrbaldiPItems);
  RunDeviceFields({{{{807, 7}}, 336, 0}, {{{807, 3}}, 336, 3}, {{{798, 1}}, 942, 0}, {{{805, 0}}, 902, 2}});
}

// Applying the device record: the memory size, options through their tables, texts within their fields and
// limits (eight characters for three of them), the credential pairs, then the device update.
TEST_F(OrbaldiPDevice, DeviceRecordApplied) {
  RunDeviceCases(
      {
          {"memory 9", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{1428, 1024}, {803, 1}}},
          {"memory 11", [](DeviceInfo& d) { d.sMemorySelect = 11; }, 1, {{1428, 1536}, {803, 2}}},
          {"memory 3", [](DeviceInfo& d) { d.sMemorySelect = 3; }, 1, {{1428, 512}, {803, 0}}},
          {"kind 3 with its punch unit", [](DeviceInfo& d) { d.sFinisherTray = 3, Put(d, 408, 3); }, 1,
           {{807, 3}, {1058, 1}}},
          {"no finisher, inner tray, no hard disk", [](DeviceInfo& d) {
             d.sFinisherTray = 2, Put(d, 942, 1), Put(d, 290, 2);
           }, 1, {{807, 0}, {798, 1}, {771, 0}}},
          {"small feeder, RAM disk refused with the hard disk", [](DeviceInfo& d) {
             Put(d, 1006, 1), Put(d, 1000, 1);
           }, 0, {{9486, 0}, {1429, 0}}},
          {"tray module 3", [](DeviceInfo& d) { d.sFinisherTray = 2, Put(d, 902, 3); }, 1, {{805, 1}}},
          {"text of 8", [](DeviceInfo& d) { PutText(d, 774, "12345678"); }, 1, {}, {{1033, "12345678"}}},
          {"text of 9", [](DeviceInfo& d) { PutText(d, 774, "123456789"); }, 0, {}, {{1033, "dept"}}},
          {"text of 128", [](DeviceInfo& d) { PutText(d, 550, std::string(128, 'm')); }, 1, {},
           {{1051, std::string(128, 'm')}}},
          {"unterminated text", [](DeviceInfo& d) { PutText(d, 1368, std::string(34, 'a'), false); }, 0, {},
           {{1070, "account"}}},
          {"credential of 12", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
           {{36865, "123456789012"}, {1063, "plain-1"}}},
          {"credential of 13", [](DeviceInfo& d) { PutText(d, 1746, "1234567890123"); }, 0, {}, {{36865, "pw-1"}}},
      },
      PrepareDevice);
  // The second model writes its finisher by two rows and no inner output tray.
  Install(OrbaldiPName(2), "6.4.0.0", OrbaldiPItems);
  RunDeviceCases({{"finisher 1 has no row", [](DeviceInfo& d) { d.sFinisherTray = 1, Put(d, 942, 1); }, 1,
                   {{807, 7}, {798, 0}}}},
                 PrepareDevice);
}

// The later driver version: the models without finisher read and write none of the missing options.
class OrbaldiPLowDevice : public ModelTest {
 protected:
  void SetUp() override { Install(OrbaldiPName(1), "6.4.14.0", OrbaldiPItems); }
};

TEST_F(OrbaldiPLowDevice, MissingOptions) {
  const std::vector<Item> kAll = {{807, 3}, {1058, 1}, {810, 1}, {794, 1}, {1062, 5}, {798, 1}};
  for (size_t offset : {336u, 408u, 294u, 406u, 932u}) RunDeviceFields({{kAll, offset, 0}});
  RunDeviceFields({{kAll, 942, 1}, {{{805, 1}}, 902, 3}});
  RunStatusFields({{{{326, 259}}, 94, 0}, {{{445, 2}}, 346, 0}, {{{8242, 2}}, 1186, 3}});
  Install(OrbaldiPName(3), "6.4.14.0", OrbaldiPItems);
  RunDeviceFields({{kAll, 942, 0}, {kAll, 336, 0}});
  Install(OrbaldiPName(0), "6.4.14.0", OrbaldiPItems);
  RunDeviceFields({{kAll, 336, 3}, {kAll, 942, 1}, {kAll, 294, 1}});
  RunStatusFields({{{{8242, 0}}, 1186, 1}});
}

TEST_F(OrbaldiPLowDevice, DeviceRecordByModel) {
  const auto everything = [](DeviceInfo& d) {
    d.sFinisherTray = 1, Put(d, 942, 1), Put(d, 294, 1), Put(d, 406, 1), Put(d, 408, 3), d.sMemorySelect = 11;
  };
  const std::vector<Item> kNothing = {{807, 0}, {798, 0}, {810, 0}, {794, 0}, {1058, 0}};
  // 1347 writes the inner output tray only (and the finisher stays 0, so it is allowed).
  RunDeviceCases({{"1347", everything, 1, {{798, 1}, {807, 0}, {810, 0}, {794, 0}, {1058, 0}, {1428, 1536}}, {},
                   kNothing}},
                 PrepareDevice);
  Install(OrbaldiPName(3), "6.4.14.0", OrbaldiPItems);
  RunDeviceCases({{"4094", everything, 1, {{798, 0}, {807, 0}, {810, 0}, {794, 0}, {1058, 0}, {803, 2}}, {},
                   kNothing}},
                 PrepareDevice);
  // 4093: the finisher by three rows, the large tray, booklet tray and punch unit; no inner output tray.
  Install(OrbaldiPName(2), "6.4.14.0", OrbaldiPItems);
  RunDeviceCases({{"4093", [](DeviceInfo& d) { d.sFinisherTray = 1, Put(d, 942, 1), Put(d, 408, 5); }, 1,
                   {{807, 7}, {798, 0}, {1058, 0}}}},
                 PrepareDevice);
}

// The finisher correction reads the finisher once for its cases.
TEST_F(OrbaldiPDevice, FinisherReadOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> finishing = {{266, 23}, {444, 0}, {326, 1}, {344, 0}};
  // Finisher, and the output bin after.
  RunConverterCallReads(*h->object, {{"option", {807}}},
                        {
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 0}}), .answer = 1, .counts = {1}, .after = {{266, 1}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 7}}), .answer = 1, .counts = {1}, .after = {{266, 24}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 10}}), .answer = 1, .counts = {1}, .after = {{266, 23}}}},
                        });
  Close();
}

}  // namespace
