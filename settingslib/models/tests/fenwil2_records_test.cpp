#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/fenwil_drivers.h"
#include "settingslib/models/fenwil/fenwil2.h"
#include "settingslib/models/tests/fenwil_items.h"

namespace {

using namespace modeltest;

void PutText(void* record, size_t offset, const std::string& text) {
  std::memcpy(static_cast<char*>(record) + offset, text.c_str(), text.size() + 1);
}

class Fenwil2Records : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::FenwilDriverName(), "2.7.0.5", Fenwil2Items); }

  PrintStatus Status(const std::vector<Item>& given) {
    Fenwil2Items();
    Given(given);
    PrintStatus s{};
    EXPECT_NE(Open(), nullptr);
    if (h) {
      EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
    }
    Close();
    return s;
  }
};

TEST_F(Fenwil2Records, StatusFields) {
  RunStatusFields({
      {{{502, 1}}, 922, 1},
      {{{501, 0}}, 920, 2},
      {{{4102, 28}}, 904, 999},
      {{{4102, 48}}, 904, 32},
      {{{4102, 72}}, 904, 0},  // no row
      {{{4102, 137}}, 904, 145},
      {{{4115, 0}}, 1116, 1},
      {{{4115, 18}}, 1116, 19},
      {{{4115, 19}}, 1116, 0},
      {{{440, 1}}, 334, 1},
      {{{4100, 23}}, 900, 23},
      {{{4101, 59}}, 902, 59},
      {{{4099, 1}}, 356, 2},
      {{{335, 1}}, 72, 2},
      // CQvDdmFenwil's fields stay.
      {{{404, 1}}, 252, 1},
      {{{416, 2}, {417, 3}}, 264, 2},
      // Cleared by this class.
      {{{506, 1}}, 1050, 0},
      {{{4114, 5}}, 1090, 0},
  });
  Fenwil2Items();
  SetText(347, "Plan B");
  ASSERT_NE(Open(), nullptr);
  PrintStatus s{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(TextAt(&s, 780, 52), "Plan B");
}

TEST_F(Fenwil2Records, DeviceFieldsRead) {
  Fenwil2Items();
  Given({{773, 1}, {807, 3}, {1058, 4}, {1108, 2}, {811, 12}, {812, 3}, {775, 0}});
  for (auto [id, text] : std::vector<std::pair<DWORD, const char*>>{
           {1083, "t1083"}, {1084, "t1084"}, {1033, "Sato"}, {1063, "t1063"}, {1085, "t1085"}, {1086, "t1086"}})
    SetText(id, text);
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sDuplexUnit, 1);
  EXPECT_EQ(d->sHardDisk, 1);
  EXPECT_EQ(d->sStapleFinisher, 1);
  EXPECT_EQ(d->sPunchFinisher, 1);
  EXPECT_EQ(d->sPanchHoleSetting, 4);
  EXPECT_EQ(d->sDefaultJBAType, 3);
  EXPECT_EQ(d->sMinLengthPassword, 12);
  EXPECT_EQ(d->sCustomizeUserPrompt, 4);
  EXPECT_EQ(TextAt(d, 1402, 26), "t1083");
  EXPECT_EQ(TextAt(d, 1494, 26), "t1084");
  EXPECT_EQ(TextAt(d, 774, 25), "Sato");
  EXPECT_EQ(TextAt(d, 804, 17), "t1063");
  EXPECT_EQ(TextAt(d, 1442, 18), "t1085");
  EXPECT_EQ(TextAt(d, 1534, 18), "t1086");
  qvPAPI_DestroyDevice(d);
  Given({{807, 1}, {811, 13}});
  d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sPunchFinisher, 0);  // no row
  EXPECT_EQ(d->sMinLengthPassword, 0);
  qvPAPI_DestroyDevice(d);
}

TEST_F(Fenwil2Records, DeviceRecordWritten) {
  const std::string n24(24, 'n');
  RunDeviceCases(
      {
          {"unchanged record", [](DeviceInfo&) {}, 1, {{773, 1}, {807, 3}, {1058, 1}, {1108, 0}, {811, 4}}},
          {"punch finisher", [](DeviceInfo& d) { d.sPunchFinisher = 1; }, 1, {{807, 3}}},
          {"a value without a row writes nothing", [](DeviceInfo& d) { d.sPunchFinisher = 5, d.sMinLengthPassword = 13; },
           1, {{807, 3}, {811, 4}}},
          {"hole setting", [](DeviceInfo& d) { d.sPanchHoleSetting = 3; }, 1, {{1058, 1}}},
          {"fields", [](DeviceInfo& d) { d.sDefaultJBAType = 2, d.sCustomizeUserPrompt = 4, d.sMinLengthPassword = 0; },
           1, {{1108, 1}, {812, 3}, {811, 0}}},
          {"a booklet tray without the punch unit", [](DeviceInfo& d) { d.sBookletTray = 1, d.sPunchFinisher = 2; }, 0,
           {{794, 0}, {807, 3}}},
          {"a folded-paper tray with both finishers", [](DeviceInfo& d) { d.sFoldedPaperTray = 1; }, 1, {{793, 1}}},
          {"texts at their limits",
           [&](DeviceInfo& d) { PutText(&d, 774, n24), PutText(&d, 1402, n24), PutText(&d, 1494, n24); }, 1, {},
           {{1033, n24}, {1083, n24}, {1084, n24}}},
          {"confidential user name over its limit", [&](DeviceInfo& d) { std::memset(&d.text774, 'n', 25); }, 0, {},
           {{1033, ""}}},
          {"mail address over its limit",
           [&](DeviceInfo& d) { std::memset(d.text550, 'm', 129), d.sPunchFinisher = 2; }, 0, {{807, 3}}},
          {"both texts of the fourth pair empty", [](DeviceInfo&) {}, 1, {}, {{36870, ""}, {1085, ""}, {1063, ""}}},
          {"fourth password at its limit", [](DeviceInfo& d) { PutText(&d, 1428, "123456789012"); }, 1, {},
           {{36870, "123456789012"}, {1085, "was-4"}}},
          {"fifth password over its limit", [](DeviceInfo& d) { PutText(&d, 1520, "1234567890123"); }, 0, {},
           {{36871, "pw-5"}}},
          {"fifth stored form", [](DeviceInfo& d) { PutText(&d, 1534, "form-5"); }, 1, {},
           {{1086, "form-5"}, {36871, "pw-5"}}},
          {"first password", [](DeviceInfo& d) { PutText(&d, 1746, "abc"); }, 1, {}, {{36865, "abc"}}},
      },
      [] {
        Given({{773, 1}, {807, 3}, {1058, 1}, {1108, 0}, {811, 4}, {812, 0}, {793, 0}});
        for (DWORD id : {1083u, 1084u}) SetText(id, "");
        SetText(1063, "was-1");
        SetText(1034, "was-1b");
        SetText(1085, "was-4");
        SetText(1086, "was-5");
        for (DWORD id : {36865u, 36866u, 36867u, 36870u}) SetText(id, "pw", kDdmClassWriteOnlyText);
        SetText(36871, "pw-5", kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        // No password texts unless a case gives its own.
        for (auto [at, size] : std::vector<std::pair<size_t, size_t>>{
                 {1746, 13}, {804, 17}, {715, 24}, {821, 17}, {739, 24}, {838, 17}, {1428, 14}, {1442, 18},
                 {1520, 14}, {1534, 18}})
          std::memset(reinterpret_cast<char*>(&d) + at, 0, size);
      });
}

// Applying the device record brings the settings in line with this generation's options.
TEST_F(Fenwil2Records, MissingOptionsCorrectTheSettings) {
  // The finisher and punch options fitted, then the case's items.
  const auto fitted = [](std::vector<Item> given) {
    given.insert(given.begin(), {{773, 1}, {807, 3}, {1058, 1}});
    return given;
  };
  RunOptionCases({
      {"no staple finisher", fitted({{773, 0}, {320, 2}, {326, 259}, {266, 12}}), 1, {{320, 0}, {326, 0}, {266, 12}}},
      {"no punch unit", fitted({{807, 0}, {341, 1}, {344, 771}}), 1, {{341, 0}, {344, 0}}},
      {"no booklet tray", fitted({{320, 11}, {326, 2056}, {4112, 2}, {4097, 5}}), 1,
       {{320, 0}, {326, 0}, {4112, 0}, {4097, 0}}},
      {"booklet folding without the booklet tray", fitted({{320, 2}, {4112, 1}, {4097, 4}}), 1,
       {{320, 2}, {4112, 0}, {4097, 0}}},
      {"Z-folding without the folded-paper tray", fitted({{4097, 6}, {497, 1}}), 1, {{4097, 0}, {497, 0}}},
      {"hole setting to holes", fitted({{1058, 4}, {445, 0}}), 1, {{445, 1}}},
      {"upper punching on A4 with four holes", fitted({{1058, 4}, {262, 9}, {341, 2}, {344, 257}}), 1,
       {{341, 0}, {344, 0}}},
      {"the same at SameAsPaperSize", fitted({{1058, 4}, {262, 267}, {341, 2}, {344, 257}}), 1,
       {{341, 2}, {344, 257}}},
      {"left punching on A4 in portrait", fitted({{1058, 4}, {262, 9}, {341, 1}, {344, 771}}), 1, {{341, 1}}},
      {"secure printing without a user name", fitted({{334, 1}}), 1, {{334, 0}}},
      {"secure printing with a user name", fitted({{334, 1}}), 1, {{334, 1}}, {}, {{1033, "Sato"}}},
      {"no user name item", fitted({{334, 2}, {1033, kAbsent}}), 1, {{334, 2}}},
  });
}

}  // namespace
