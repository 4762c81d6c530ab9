#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/selmont_drivers.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/models/selmont/selmont_high.h"
#include "settingslib/models/tests/selmont_items.h"

namespace {

using namespace modeltest;

void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

class SelmontHigh : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::SelmontHighDriverName(), "2.7.1.0", SelmontHighItems); }
};

// Each driver name selects the upper model from its least version on, up to the family's end.
TEST_F(SelmontHigh, RegistrationByNameAndVersion) {
  const std::string first = catalogue::SelmontHighDriverName(), second = catalogue::SelmontHighSecondDriverName();
  const std::type_index made = typeid(CQvDdmSelmontHigh);
  RunRegistrationCases({{first, "2.7.0.9"},
                        {first, "2.7.1.0", made, 166, 1217, kKindPrinter},
                        {first, "2.9.9.9", made, 166, 1217},
                        {first, "3.0.0.0"},
                        {second, "1.0.0.9"},
                        {second, "1.0.1.0", made, 166, 4083, kKindPrinter},
                        {second, "2.0.0.0", made, 166, 4083}},
                       SelmontHighItems);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);  // ignored
}

TEST_F(SelmontHigh, MemberLists) {
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The replacing members move to the end, after the base model's last one.
  ASSERT_GE(converters.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 4, converters.end()),
            (std::vector<std::string>{"AC_GraphicDisporsal", "AC_Copies", "AC_BarcodeMode", "AC_SpecifyScreen"}));
  EXPECT_EQ(Names(h->object->rules).size(), 44u);
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JobOwnerNameUser",
                                      "DEVCSR_SENDMAILtoMAILADDRESS"}));
}

TEST_F(SelmontHigh, Converters) {
  RunSettings({
      // Copies 1 to 9999, read as far as the digits go.
      {"Copies:9999", {}, 1, {{12, 9999}}},
      {"Copies:12abc", {}, 1, {{12, 12}}},
      {"Copies:10000", {}, 0},
      {"Copies:0", {}, 0},
      {"Copies:-1", {}, 0},
      {"Copies:abc", {}, 0},
      {"Copies:4294967297", {}, 0},
      // The barcode mode switches image processing off; "No" leaves it; every target must be there.
      {"BarcodeMode:yes", {{330, 5}, {440, 1}, {291, 1}, {484, 1}, {470, 1}, {493, 1}}, 1,
       {{968, 1}, {330, 0}, {440, 0}, {291, 0}, {484, 0}, {470, 0}, {493, 0}}},
      {"BarcodeMode:No", {{968, 1}, {330, 5}, {440, 1}, {291, 1}, {484, 1}, {470, 1}, {493, 1}}, 1,
       {{968, 0}, {330, 5}, {440, 1}, {291, 1}, {484, 1}, {470, 1}, {493, 1}}},
      {"BarcodeMode:Yes", {{493, kAbsent}}, 0},
      {"BarcodeMode:No", {{493, kAbsent}, {968, 1}}, 0, {{968, 1}}},
      {"BarcodeMode:Maybe", {}, 0},
      // The screen.
      {"SpecifyScreen:ROP", {}, 1, {{4123, 1}}},
      {"SpecifyScreen:Auto", {}, 1, {{4123, 2}}},
      {"SpecifyScreen:Normal", {{4123, 2}}, 1, {{4123, 0}}},
      {"SpecifyScreen:Fine", {}, 0},
      {"SpecifyScreen:Auto", {{4123, kAbsent}}, 0},
  });
}

// The device-option rule of the mail's name refuses a hard disk with the first memory option; mail without an
// address, which the base model refuses, passes.
TEST_F(SelmontHigh, DeviceOptionRule) {
  RunOptionCases({
      {"hard disk, first memory", {{771, 1}, {803, 1}}, 0, {}, "SENDMAILtoMAILADDRESS"},
      {"hard disk, second memory", {{771, 1}, {803, 2}}, 1},
      {"first memory, no hard disk", {{771, 0}, {803, 1}}, 1},
      {"no memory item", {{771, 1}, {803, kAbsent}}, 0, {}, "SENDMAILtoMAILADDRESS"},
      {"mail without an address", {{1050, 1}}, 1},
  });
}

TEST_F(SelmontHigh, StatusScreen) {
  RunStatusFields({
      {{{4123, 0}}, 1142, 1},
      {{{4123, 2}}, 1142, 3},
      {{{4123, 5}}, 1142, 0},
      {{{4123, 1}, {555, 1234}}, 1082, 1234},  // the base model's fields stay
  });
}

TEST_F(SelmontHigh, DeviceRecordRead) {
  RunDeviceFields({
      {{{775, 0}}, offsetof(DeviceInfo, sDuplex), 1},
      {{{775, 0}}, offsetof(DeviceInfo, sDuplexUnit), 1},
      {{}, offsetof(DeviceInfo, sManualTray), 1},
      {{{803, 5}}, offsetof(DeviceInfo, sMemorySelect), 10},  // the base model's reading
  });
}

// The base model's update under this model's rules: what the update stores, or refused with nothing stored.
TEST_F(SelmontHigh, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"mail without an address", [](DeviceInfo& d) { d.sSendMail = 1; }, 1, {{1050, 1}}},
          {"hard disk with the first memory", [](DeviceInfo& d) { d.sHardDisk = 1, d.sMemorySelect = 2; }, 0,
           {{771, 0}, {803, 2}}},
          {"hard disk with the second memory", [](DeviceInfo& d) { d.sHardDisk = 1, d.sMemorySelect = 3; }, 1,
           {{771, 1}, {803, 2}}},
          {"fields through their tables", [](DeviceInfo& d) { d.sAppLink = 1, d.sSubstTray = 6, d.sAccountMode = 2; },
           1, {{1028, 1}, {1037, 5}, {1067, 1}}},
          {"user text at its limit", [](DeviceInfo& d) { PutText(d, 1402, "12345678"); }, 1, {},
           {{1083, "12345678"}}},
          {"user text over it", [](DeviceInfo& d) { PutText(d, 1402, "123456789"); }, 0, {}, {{1083, "stored"}}},
          {"mail address unterminated", [](DeviceInfo& d) { PutText(d, 550, std::string(129, 'm'), false); }, 0,
           {}, {{1051, ""}}},
          {"password at its limit", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
          {"password over it", [](DeviceInfo& d) { PutText(d, 715, "1234567890123"); }, 0, {}, {{36867, "pw-2"}}},
      },
      [] {
        Given({{1028, 0}, {1037, 0}, {1067, 0}});
        SetText(1083, "stored");
        SetText(36865, "pw-1", kDdmClassWriteOnlyText);
        SetText(36867, "pw-2", kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        for (size_t at : {1746u, 715u, 739u, 1428u, 1520u, 804u, 821u, 838u, 1442u, 1534u})
          reinterpret_cast<BYTE*>(&d)[at] = 0;
      });
}

}  // namespace
