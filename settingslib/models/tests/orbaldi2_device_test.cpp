// The device side of the second Orbaldi generation: the device options, the status and device records over
// the base's, and applying the device record.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/orbaldi2/orbaldi2.h"
#include "settingslib/models/tests/orbaldi2_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// The text with its zero, or without it (filling the field) when `terminated` is false.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.c_str(), text.size() + (terminated ? 1 : 0));
}

class Orbaldi2Device : public ModelTest {
 protected:
  void SetUp() override { Install(Orbaldi2Name(0), "6.5.0.6", Orbaldi2Items); }
};

// The device options: the paper-size group's sizes, the finisher of kind 10 on the heaviest paper, and the
// punch units each finisher takes. The finisher of kind 10 goes without the booklet tray.
TEST_F(Orbaldi2Device, OptionsCorrectAndRefuse) {
  const Item kFinisher10{807, 10}, kNoBooklet{794, 0}, kNoPunch{1058, 0};
  RunOptionCases({
      {"group 1 lacks 8KAI", {{804, 1}, {8, 257}, {327, 258}}, 1, {{8, 9}, {327, 8}}},
      {"group 1 keeps B4", {{804, 1}, {8, 12}, {327, 13}}, 1, {{8, 12}, {327, 13}}},
      {"group 0 lacks B4", {{804, 0}, {8, 12}}, 1, {{8, 9}, {327, 8}}},
      {"group 2 lacks You2", {{804, 2}, {8, 31}}, 1, {{8, 9}}},
      {"group 2 lacks an output Hagaki", {{804, 2}, {262, 43}, {8, 9}}, 1, {{262, 267}, {8, 9}}},
      {"group 5 changes nothing", {{804, 5}, {8, 43}}, 1, {{8, 43}}},
      // The paper is changed first; the output size then sees plain paper.
      {"kind 10, card paper and output", {kFinisher10, kNoBooklet, kNoPunch, {8, 43}, {262, 43}, {388, 84}}, 1,
       {{8, 9}, {327, 8}, {388, 0}, {262, 43}}},
      {"kind 10, card output", {kFinisher10, kNoBooklet, kNoPunch, {262, 420}, {388, 85}}, 1,
       {{262, 267}, {388, 0}, {8, 9}}},
      {"kind 10, heaviest paper on A4", {kFinisher10, kNoBooklet, kNoPunch, {388, 84}}, 1, {{388, 0}}},
      {"kind 7 keeps cards", {{8, 43}, {388, 84}, {804, 1}}, 1, {{8, 43}, {388, 84}}},
      {"kind 3 with the punch unit 4", {{807, 3}, {1058, 4}}, 1, {{807, 3}}},
      {"kind 7 with the punch unit 4", {{807, 7}, {1058, 4}}, 1},
      {"kind 10 with the punch unit 1", {kFinisher10, kNoBooklet, {1058, 1}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"kind 7 with the punch unit 3", {{1058, 3}}, 0, {}, "FINISHERtoPUNCHHOLE"},
  });
}

// The finisher correction asks the finisher and the output selection, then looks its four targets up before it
// reads the paper size; the other finishers go no further.
TEST_F(Orbaldi2Device, FinisherCorrectionLooksItsTargetsUpFirst) {
  Orbaldi2Items();
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> paper = {{8, 43}, {262, 43}, {327, 0}, {388, 84}};
  auto with = [&](std::vector<Item> first) {
    first.insert(first.end(), paper.begin(), paper.end());
    return first;
  };
  RunDeviceConverterFirstReads(*h->object, {
      {"DEVAC_AFinisher", with({{807, 10}, {444, 0}}), {807, 444, 8, 262, 327, 388, 8}},
      {"DEVAC_AFinisher", with({{807, 7}, {444, 0}}), {807}},
  });
  Close();
}

// Each step of the finisher correction tests the values the step before it left: after the paper goes to A4
// the output size and the paper type are still tested (the type now plain), and so on. A change is written
// where its step makes it (each write looks at its four targets twice).
TEST_F(Orbaldi2Device, FinisherCorrectionTestsWhatTheStepBeforeLeft) {
  Orbaldi2Items();
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* c = ConverterNamed(h->object->deviceConverters, "DEVAC_AFinisher");
  ASSERT_NE(c, nullptr);
  const std::vector<DWORD> looked = {807, 444, 8, 262, 327, 388}, written = {8, 262, 327, 388, 8, 262, 327, 388};
  auto paper = [](LONG size, LONG output, LONG type) {
    return std::vector<Item>{{807, 10}, {444, 0}, {8, size}, {262, output}, {327, 5}, {388, type}};
  };
  const std::vector<CallReadsCase> cases = {
      {paper(43, 43, 84), 1, {}, Then(Then(Then(looked, {8, 388}), written), {262, 388, 388}), {}, 0,
       {{8, 9}, {262, 43}, {327, 8}, {388, 0}}},
      {paper(9, 43, 85), 1, {}, Then(Then(Then(looked, {8, 262, 388}), written), {388}), {}, 0,
       {{8, 9}, {262, 267}, {327, 5}, {388, 0}}},
      {paper(9, 9, 84), 1, {}, Then(Then(looked, {8, 262, 388}), written), {}, 0,
       {{8, 9}, {262, 9}, {327, 5}, {388, 0}}},
      {paper(43, 43, 9), 1, {}, Then(looked, {8, 388, 262, 388, 388}), {}, 0,
       {{8, 43}, {262, 43}, {327, 5}, {388, 9}}},
  };
  for (const CallReadsCase& k : cases)
    ExpectCallReads("DEVAC_AFinisher", [&](CAttrSet* set) { return c->Convert(0, nullptr, set); }, {}, k);
  Close();
}

// The status record: the base's fields, then this generation's.
TEST_F(Orbaldi2Device, StatusFields) {
  RunStatusFields({
      {{{553, 2}}, 1062, 3},
      {{{328, 2}}, 88, 2},
      {{{8232, 1}}, 1176, 2},
      {{{8235, 0}}, 1182, 2},
      {{{8235, 5}}, 1182, 0},
      {{{8242, 3}}, 1186, 4},
      {{{8229, 1}}, 1180, 1},
      {{{270, 6}}, 98, 4},
      {{{270, 3}}, 98, 3},
      {{{270, 2}}, 98, 1},
      {{{8240, 5}}, 1188, 6},
      {{{8241, 1}}, 1190, 2},
      {{{481, 1}}, 64, 1},  // the base's OHP insert sheets
  });
  const PrintStatus s = Status({{8230, 12345}, {8231, 40000}});
  LONG vertical = 0, horizontal = 0;
  std::memcpy(&vertical, reinterpret_cast<const BYTE*>(&s) + 2880, 4);
  std::memcpy(&horizontal, reinterpret_cast<const BYTE*>(&s) + 2884, 4);
  EXPECT_EQ(vertical, 12345);
  EXPECT_EQ(horizontal, 40000);
}

// The device record by the model's group: the finisher of kind 10 on the first printers, the tray module on
// the tray-module printer; the memory choice always 0, the hard disk always there.
TEST_F(Orbaldi2Device, DeviceFieldsByModel) {
  RunDeviceFields({
      {{{807, 10}}, 336, 5},
      {{{807, 3}}, 336, 3},
      {{{9491, 1}}, 1014, 1},
      {{{9491, 0}}, 1014, 2},
      {{{803, 1}}, 772, 0},
      {{}, 290, 1},
      {{{810, 1}}, 294, 1},  // the base's sixth tray
  });
  Install(Orbaldi2Name(2), "6.5.0.6", Orbaldi2Items);
  RunDeviceFields({{{{807, 10}}, 336, 0}, {{{807, 7}}, 336, 1}});
  Install(Orbaldi2Name(1), "6.5.0.6", Orbaldi2Items);
  RunDeviceFields({{{{807, 10}}, 336, 5}, {{{805, 0}}, 902, 4}, {{{805, 1}}, 902, 5}});
}

// Applying the device record: options through their tables, texts within their fields and limits, the
// credential pairs, then the device update.
TEST_F(Orbaldi2Device, DeviceRecordApplied) {
  const std::string text128(128, 'm'), text129(129, 'm');
  const auto prepare = [] {
    SetText(1051, "mail");
    SetText(1070, "account");
    SetText(1063, "plain-1");
    SetText(36865, "pw-1", kDdmClassWriteOnlyText);
    for (DWORD id : {1034u, 1052u, 1056u, 1064u, 1065u, 1085u, 1086u}) SetText(id, "x");
    for (DWORD id : {36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
    SetInt(805, 0);
    SetInt(812, 0);
  };
  RunDeviceCases(
      {
          {"finisher of kind 3 with its punch unit", [](DeviceInfo& d) { d.sFinisherTray = 3, Put(d, 408, 3); }, 1,
           {{807, 3}, {1058, 1}}},
          {"no row writes nothing", [](DeviceInfo& d) { Put(d, 960, 9); }, 1, {{812, 0}}},
          {"application name removed", [](DeviceInfo& d) { Put(d, 1014, 1); }, 1, {{9491, 1}}},
          {"the tray module is not this printer's", [](DeviceInfo& d) { Put(d, 902, 5); }, 1, {{805, 0}}},
          {"text of 128", [&](DeviceInfo& d) { PutText(d, 550, text128); }, 1, {}, {{1051, text128}}},
          {"text of 129", [&](DeviceInfo& d) { PutText(d, 550, text129); }, 0, {}, {{1051, "mail"}}},
          {"unterminated text", [](DeviceInfo& d) { PutText(d, 1368, std::string(34, 'a'), false); }, 0, {},
           {{1070, "account"}}},
          {"credential of 12", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
           {{36865, "123456789012"}, {1063, "plain-1"}}},
          {"credential of 13", [](DeviceInfo& d) { PutText(d, 1746, "1234567890123"); }, 0, {}, {{36865, "pw-1"}}},
          {"the current text kept", [](DeviceInfo& d) { PutText(d, 1746, ""), PutText(d, 804, "7777"); }, 1, {},
           {{1063, "7777"}, {36865, "pw-1"}}},
          {"both texts empty clear the pair", [](DeviceInfo& d) { PutText(d, 1746, ""), PutText(d, 804, ""); }, 1,
           {}, {{36865, ""}, {1063, ""}, {1034, ""}}},
          {"a refused finisher", [](DeviceInfo& d) { d.sFinisherTray = 5; }, 0, {{807, 7}}},
      },
      prepare);
  // The three-row model writes no finisher of kind 10; the tray-module printer writes its tray module.
  Install(Orbaldi2Name(2), "6.5.0.6", Orbaldi2Items);
  RunDeviceCases({{"finisher 5 has no row", [](DeviceInfo& d) { d.sFinisherTray = 5; }, 1, {{807, 7}}}}, prepare);
  Install(Orbaldi2Name(1), "6.5.0.6", Orbaldi2Items);
  RunDeviceCases({{"tray module 5", [](DeviceInfo& d) { Put(d, 902, 5); }, 1, {{805, 1}}},
                  {"tray module 4 refuses the finisher of kind 7", [](DeviceInfo& d) { Put(d, 902, 4); }, 0,
                   {{805, 1}}}},
                 [&] {
                   prepare();
                   SetInt(805, 1);
                 });
}

// The tray-module printer's options: the finishers of kinds 7 and 3 and the sixth tray need the module; without
// it settings on "Tray4" go back.
class Orbaldi2TrayModuleDevice : public ModelTest {
 protected:
  void SetUp() override { Install(Orbaldi2Name(1), "6.5.0.6", Orbaldi2Items); }
};

TEST_F(Orbaldi2TrayModuleDevice, TrayModuleOptions) {
  const Item kNoFinisher{807, 0}, kNoBooklet{794, 0}, kNoPunch{1058, 0}, kNoModule{805, 0};
  RunOptionCases({
      {"kind 3 without the module", {kNoModule, {807, 3}, {1058, 1}}, 0, {}, "TRAYMODULEtoFINISHER"},
      {"kind 7 without the module", {kNoModule}, 0, {}, "TRAYMODULEtoFINISHER"},
      {"sixth tray without the module", {kNoModule, kNoFinisher, kNoBooklet, kNoPunch, {810, 1}}, 0, {},
       "TRAYMODULEtoBIGTRAY"},
      {"Tray4 settings go back", {kNoModule, kNoFinisher, kNoBooklet, kNoPunch, {810, 0}, {265, 257}, {407, 257},
                                  {408, 3}, {409, 257}, {4116, 257}},
       1, {{265, 7}, {407, 1}, {408, 3}, {409, 1}, {4116, 0}}},
      {"with the module they stay", {{805, 1}, {265, 257}, {407, 257}}, 1, {{265, 257}, {407, 257}}},
  });
}

}  // namespace
