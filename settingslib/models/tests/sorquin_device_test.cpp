// CQvDdmSorquin: the device-option converters and rules, the status and device records read over the Grivolt
// fields, the device-record writer and the user-paper limits.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/models/tests/sorquin_model.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

class SorquinDevice : public SorquinModel {};

// The feeder option makes stale tray codes fall back in each tray item; the size group the sizes it lacks.
TEST_F(SorquinDevice, DeviceOptionConverters) {
  RunOptionCases({
      {"feeder 1: Tray6 of feeder 2", {{810, 1}, {265, 273}}, 1, {{265, 7}}},
      {"feeder 2: its Tray6 kept", {{810, 2}, {265, 273}}, 1, {{265, 273}}},
      {"feeder 2: Tray6 of feeder 1", {{810, 2}, {408, 11}}, 1, {{408, 1}}},
      {"no feeder: the interleaf tray and its sheets", {{810, 0}, {389, 11}, {481, 1}}, 1, {{389, 7}, {481, 0}}},
      {"no feeder: Tray7 as a cover tray", {{810, 0}, {407, 268}, {409, 273}}, 1, {{407, 1}, {409, 1}}},
      {"feeder 1: Tray7 as the insert tray", {{810, 1}, {409, 268}, {265, 11}}, 1, {{409, 1}, {265, 11}}},
      {"no interleaf item: nothing changes", {{810, 0}, {265, 11}, {481, kAbsent}}, 1, {{265, 11}}},
      {"group 3 has no B4", {{804, 3}, {8, 12}}, 1, {{8, 9}}},
      {"group 1 has B4", {{804, 1}, {8, 12}}, 1, {{8, 12}}},
      {"group 1 has no 4X6 output size", {{804, 1}, {262, 278}}, 1, {{262, 267}}},
      {"code 73 in group 2", {{804, 2}, {8, 73}}, 1, {{8, 9}}},
      {"code 73 in group 1", {{804, 1}, {8, 73}}, 1, {{8, 73}}},
      {"offset catch kept with a finisher", {{770, 0}, {807, 3}, {331, 2}}, 1, {{331, 2}}},
      {"offset catch off without tray and finisher", {{770, 0}, {807, 0}, {331, 2}}, 1, {{331, 0}}},
      {"an old ROM keeps HighMinute", {{1029, 1}, {271, 257}}, 1, {{271, 257}}},
  });
}

TEST_F(SorquinDevice, JobOwnerNameRules) {
  const std::vector<Item> byName = {{1031, 7}, {1068, 0}, {1108, 0}, {812, 0}};
  RunOptionCases({
      {"administrator side without a name", byName, 0, {}, "JobOwnerName", {{1025, ""}}},
      {"the default account type allows it", With(byName, {{1108, 1}}), 1, {}, "", {{1025, ""}}},
      {"the user prompt allows it", With(byName, {{812, 2}}), 1, {}, "", {{1025, ""}}},
      {"with a name", byName, 1, {}, "", {{1025, "owner"}}},
      {"no user prompt item", With(byName, {{812, kAbsent}}), 0, {}, "JobOwnerName", {{1025, "owner"}}},
      {"user side without a name", {{1082, 7}, {1069, 0}, {1108, 0}, {812, 0}}, 0, {}, "JobOwnerNameUser",
       {{1054, ""}}},
  });
}

TEST_F(SorquinDevice, StatusRecord) {
  RunStatusFields({
      {{{265, 4}}, 24, 12},
      {{{265, 273}}, 24, 8},
      {{{265, 283}}, 24, 8},
      {{{265, 268}}, 24, 18},
      {{{265, 5}}, 24, 0},
      {{{963, 1}}, 1086, 1},
      {{{963, 0}}, 1086, 2},
      {{{511, 1}}, 1094, 2},
      {{{967, 1}}, 1092, 1},
      {{{4114, 24}}, 1090, 6},
      {{{457, 1}}, 100, 0},
      {{{554, 1}}, 1080, 0},
      {{{447, 1}}, 350, 4},
  });
}

TEST_F(SorquinDevice, DeviceRecord) {
  RunDeviceFields({
      {{{810, 2}}, offsetof(DeviceInfo, sBigTray), 4},
      {{{810, 0}}, offsetof(DeviceInfo, sBigTray), 2},
      {{{803, 3}}, offsetof(DeviceInfo, sMemorySelect), 4},
      {{{1107, 0}}, offsetof(DeviceInfo, sEnableJBA), 2},
      {{{1055, 2}}, offsetof(DeviceInfo, sCopyDefaultSource), 3},
      {{{811, 8}}, offsetof(DeviceInfo, sMinLengthPassword), 8},
      {{{812, 2}}, offsetof(DeviceInfo, sCustomizeUserPrompt), 3},
      {{{1108, 1}}, offsetof(DeviceInfo, sDefaultJBAType), 2},
      {{{1029, 4}}, offsetof(DeviceInfo, sRomVersion), 0},
      {{{1106, 1}}, offsetof(DeviceInfo, sRestrictColorMode), 0},
      {{{807, 4}}, offsetof(DeviceInfo, sFinisherTray), 4},
      {{{793, 1}}, offsetof(DeviceInfo, sFoldedPaperTray), 1},
  });
}

// The memory option by product line, the mail-box finisher rule, texts and passwords at and over their limits,
// and the fax items a printer does not write.
TEST_F(SorquinDevice, DeviceRecordWriter) {
  RunDeviceCases({
      {"memory of the line from 1161", [](DeviceInfo& d) { d.sMemorySelect = 2; }, 1, {{803, 1}}},
      {"memory 1 has no row", [](DeviceInfo& d) { d.sMemorySelect = 1; }, 1, {{803, 0}}},
      {"no mail-box finisher", [](DeviceInfo& d) { d.sMailBoxFinisher = 2, d.sFinisherTray = 4, d.sBookletTray = 1; },
       1, {{807, 0}, {794, 0}, {1058, 0}, {773, 0}}},
      {"feeder and copy source", [](DeviceInfo& d) { d.sBigTray = 4, d.sCopyDefaultSource = 3; }, 1,
       {{810, 2}, {1055, 2}}},
      {"prompt, account type, password length and account check",
       [](DeviceInfo& d) {
         d.sCustomizeUserPrompt = 3, d.sDefaultJBAType = 2, d.sMinLengthPassword = 12, d.sEnableJBA = 1;
       },
       1, {{812, 2}, {1108, 1}, {811, 12}, {1107, 1}}},
      {"password length 13 has no row", [](DeviceInfo& d) { d.sMinLengthPassword = 13; }, 1, {{811, 4}}},
      {"name of 32", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'n')); }, 1, {},
       {{1025, std::string(32, 'n')}}},
      {"name of 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'n')); d.sMemorySelect = 3; }, 0, {{803, 0}},
       {{1025, "owner"}}},
      {"report address unterminated", [](DeviceInfo& d) { PutText(d, 550, std::string(129, 'm'), false); }, 0, {},
       {{1051, ""}}},
      {"account text of 12", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
       {{36865, "123456789012"}}},
      {"account text unterminated", [](DeviceInfo& d) { PutText(d, 1746, std::string(13, 'a'), false); }, 0, {},
       {{36865, "pw-1"}}},
      {"stored form only", [](DeviceInfo& d) { PutText(d, 715, ""), PutText(d, 821, "7777"); }, 1, {},
       {{1065, "7777"}, {36867, "pw-2"}}},
      {"a printer writes no fax item", [](DeviceInfo& d) { d.sFaxG4Kit = 1, d.sFaxLineExtentionKit = 2; }, 1,
       {{784, 0}, {1046, 5}}},
  }, [] {
    Given({{811, 4}, {1046, 5}, {773, 1}, {1055, 0}, {1107, 0}, {784, 0}, {812, 0}, {1108, 0}});
    SetText(1025, "owner");
    SetText(1051, "");
    SetText(36865, "pw-1", kDdmClassWriteOnlyText);
    SetText(36867, "pw-2", kDdmClassWriteOnlyText);
    for (DWORD id : {1034u, 1052u, 1063u, 1065u}) SetText(id, "x");
  });
}

TEST_F(SorquinDevice, MemoryOfTheOtherProductLine) {
  Install(catalogue::SorquinDriverName(4), "2.6.0.1", SorquinItems);
  RunDeviceCases({
      {"memory 2 has no row here", [](DeviceInfo& d) { d.sMemorySelect = 2; }, 1, {{803, 0}}},
      {"memory 4", [](DeviceInfo& d) { d.sMemorySelect = 4; }, 1, {{803, 3}}},
  });
}

// Forms 1 to 20 within 1480 to 4570 by 1000 to 3050 (0.1 mm) or 583 to 1799 by 394 to 1201 (0.01 inch), the
// long edge not the shorter.
TEST_F(SorquinDevice, UserFormLimits) {
  RunUserForms({
      {20, 4570, 3050, 1, true}, {21, 4570, 3050, 1, false}, {0, 2000, 1500, 1, false},
      {1, 2000, 2100, 1, false}, {1, 2100, 2100, 1, true},   {1, 4571, 2100, 1, false},
      {1, 1480, 1000, 1, true},  {1, 1480, 999, 1, false},   {1, 1799, 1201, 2, true},
      {1, 1800, 1000, 2, false}, {1, 583, 394, 2, true},     {1, 582, 394, 2, false},
  });
}

// The feeder correction reads the feeder option once for the codes it makes stale.
TEST_F(SorquinDevice, FeederReadOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> trays = {{265, 11}, {481, 0}, {389, 1}, {407, 1}, {408, 1}, {409, 1}};
  // Feeder option, and the paper source after.
  RunConverterCallReads(*h->object, {{"option", {810}}},
                        {
                            {"DEVAC_OptionHCFSelect", 0, nullptr,
                             {.items = With(trays, {{810, 0}}), .answer = 1, .counts = {1}, .after = {{265, 7}}}},
                            {"DEVAC_OptionHCFSelect", 0, nullptr,
                             {.items = With(trays, {{810, 1}}), .answer = 1, .counts = {1}, .after = {{265, 11}}}},
                            {"DEVAC_OptionHCFSelect", 0, nullptr,
                             {.items = With(trays, {{810, 2}}), .answer = 1, .counts = {1}, .after = {{265, 7}}}},
                            {"DEVAC_OptionHCFSelect", 0, nullptr,
                             {.items = With(trays, {{810, 3}}), .answer = 1, .counts = {1}, .after = {{265, 11}}}},
                        });
  Close();
}

// The feeder's fallback reads the feeder once, then tests each tray setting in turn, also when the feeder leaves
// no tray stale or is not in the set: nothing is written then.
TEST_F(SorquinDevice, FeederFallbackTestsEachTrayWhateverTheFeeder) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {265, 481, 389, 407, 408, 409};
  const std::vector<DWORD> tested = {265, 389, 407, 408, 409};
  const std::vector<Item> trays = {{265, 11}, {481, 1}, {389, 273}, {407, 268}, {408, 11}, {409, 273}};
  const auto with = [&](Item option) {
    std::vector<Item> items = trays;
    items.push_back(option);
    return items;
  };
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_OptionHCFSelect", with({810, 3}), Joined({targets, {810}, tested}), trays},
      {"DEVAC_OptionHCFSelect", with({810, 5}), Joined({targets, {810}, tested}), trays},
      {"DEVAC_OptionHCFSelect", with({810, kAbsent}), Then(targets, tested), trays},
  });
  Close();
}

}  // namespace
