// CQvDdmWistrac's device options, status and device records, and user forms.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/wistrac_drivers.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/wistrac_items.h"
#include "settingslib/models/wistrac/wistrac.h"

namespace {

using namespace modeltest;

void SetWord(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
void SetField(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}
void Fill(DeviceInfo& d, size_t offset, size_t size, char c) { std::memset(reinterpret_cast<BYTE*>(&d) + offset, c, size); }

// The class as it runs on the Windows 9x family.
class WistracOn9x : public CQvDdmWistrac {
 public:
  WistracOn9x(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
              LONG modelId, DWORD driverVersion, LONG defaultMargin)
      : CQvDdmWistrac(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
    osCode_ = 0x104;
  }
};

class WistracDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::WistracDriverName(0), "2.4.0.20", WistracItems); }
};

TEST_F(WistracDevice, TrayFourNeedsTrayThree) {
  RunOptionCases({
      {"tray 4 without tray 3", {{802, 1}, {801, 0}, {334, 0}}, 0, {{802, 1}}, "Tray3toTray4"},
      {"a large tray 4 without tray 3", {{802, 2}, {801, 0}}, 0, {}, "Tray3toTray4"},
      {"a large tray 4 with tray 3", {{802, 2}, {801, 1}}, 1},
      {"no tray 4", {{802, 0}, {801, 2}}, 1},
      {"a tray 3 kind without a row", {{802, 0}, {801, 3}}, 0, {}, "Tray3toTray4"},
      {"a tray 4 kind without a row", {{802, 3}, {801, 1}}, 0, {}, "Tray3toTray4"},
      {"tray 3 absent", {{801, kAbsent}}, 0, {}, "Tray3toTray4"},
  });
}

TEST_F(WistracDevice, SettingsThatFollowTheOptions) {
  RunOptionCases({
      {"no duplex unit", {{775, 0}, {16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit keeps a poster", {{775, 0}, {16, 3}, {321, 1}}, 1, {{16, 1}, {321, 1}}},
      {"no hard disk", {{771, 0}, {334, 4}}, 1, {{334, 0}}},
      {"Tray3 on a large tray 3", {{801, 2}, {265, 2}}, 1, {{265, 7}}},
      {"Tray3Large on a large tray 3", {{801, 2}, {265, 261}}, 1, {{265, 261}}},
      {"Tray4Large on a standard tray 4", {{801, 1}, {802, 1}, {265, 262}}, 1, {{265, 7}}},
      {"the first tray with the manual tray", {{786, 1}, {265, 1}}, 1, {{265, 7}}},
      {"manual feed without the manual tray", {{786, 0}, {265, 4}}, 1, {{265, 7}}},
      {"Tray2 always stays", {{265, 3}}, 1, {{265, 3}}},
      {"insert sheets from a lacking tray", {{481, 1}, {389, 257}}, 1, {{389, 7}}},
      {"no insert sheets: the tray stays", {{481, 0}, {389, 257}}, 1, {{389, 257}}},
      {"a cover from a lacking tray", {{332, 2}, {333, 2}}, 1, {{333, 3}}},
      {"no cover: the tray stays", {{332, 0}, {333, 2}}, 1, {{333, 2}}},
      {"no rear tray under the face-up selection", {{796, 0}, {444, 2}, {266, 22}, {331, 1}}, 1,
       {{444, 0}, {266, 1}, {331, 0}}},
      {"collated sets without the hard disk", {{770, 1}, {331, 2}, {18, 1}, {266, 14}}, 1,
       {{444, 0}, {266, 1}, {331, 0}}},
      {"uncollated sets without the hard disk", {{770, 1}, {331, 2}, {18, 0}, {266, 14}}, 1,
       {{266, 14}, {331, 2}}},
      {"collated sets with the hard disk", {{771, 1}, {770, 1}, {331, 2}, {18, 1}, {266, 14}}, 1,
       {{266, 14}, {331, 2}}},
      {"a missing target changes nothing", {{775, 0}, {16, 2}, {321, kAbsent}}, 1, {{16, 2}}},
  });
}

// What the printer does not have reads as 0 in the status record.
// Without the duplex unit the option and duplex are asked first, then the targets looked up; one-sided printing is
// written, and only then is the page composition asked and a booklet ended in a write of its own. The Marzen
// printers take the member over.
TEST_F(WistracDevice, DuplexUnitWritesTheBookletOnItsOwn) {
  const std::vector<DWORD> targets = {16, 321}, write = WriteReads(targets);
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 2}, {321, 2}}, Joined({{775, 16}, targets, write, {321}, write}),
       {{775, 0}, {16, 1}, {321, 0}}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 3}, {321, 1}}, Joined({{775, 16}, targets, write, {321}}),
       {{775, 0}, {16, 1}, {321, 1}}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 2}, {321, kAbsent}}, Joined({{775, 16}, {16}}), {{775, 0}, {16, 2}}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 1}, {321, 2}}, {775, 16}, {{775, 0}, {16, 1}, {321, 2}}},
      {"DEVAC_DuplexUnit", {{775, 1}, {16, 2}, {321, 2}}, {775}, {{775, 1}, {16, 2}, {321, 2}}},
  };
  const std::pair<std::string, const char*> drivers[] = {{catalogue::WistracDriverName(0), "2.4.0.20"},
                                                         {catalogue::MarzenDriverName(), "2.4.4.0"},
                                                         {catalogue::MarzenKDriverName(), "2.4.4.0"}};
  for (const auto& [driver, version] : drivers) {
    SCOPED_TRACE(driver);
    Install(driver, version, driver == drivers[0].first ? WistracItems : MarzenItems);
    ASSERT_NE(Open(), nullptr);
    RunDeviceConverterReads(*h->object, cases);
    Close();
  }
}

TEST_F(WistracDevice, StatusRecord) {
  WistracItems();
  Given({{320, 2}, {341, 1}, {483, 1}});
  GivenTexts({{435, "1234"}, {436, "box"}});
  ASSERT_NE(Open(), nullptr);
  PrintStatus s;
  std::memset(&s, 0x55, sizeof s);
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  for (size_t at : {94u, 96u, 1134u}) EXPECT_EQ(Word(&s, at), 0) << at;
  const BYTE* r = reinterpret_cast<const BYTE*>(&s);
  EXPECT_TRUE(std::all_of(r + 3598, r + 3625, [](BYTE b) { return b == 0; }));
  Close();
  CQvDdmWistrac object(0, "Model", "D", kKindPrinter, 114, 1025, catalogue::kWistracMinVersion, 46);
  std::memset(&s, 0x55, sizeof s);
  EXPECT_EQ(object.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 94), 0x5555);
}

// The job owner by its table, the account texts, and the options these printers lack; the offset and rear
// trays read as lacking only on the model without them.
TEST_F(WistracDevice, DeviceRecordRead) {
  for (int product : {0, 1}) {
    SCOPED_TRACE(product);
    Install(catalogue::WistracDriverName(product), "2.4.0.20", WistracItems);
    for (auto [owner, code] : std::vector<std::pair<LONG, SHORT>>{{1, 3}, {5, 6}, {0, 2}, {7, 0}}) {
      StartItems();
      Given({{1031, owner}, {770, 1}, {796, 1}, {775, 1}, {780, 1}});
      GivenTexts({{1063, std::string(20, 'c')}, {1065, "form"}, {1064, "box"}});
      DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->sJobOwner, code) << owner;
      EXPECT_EQ(TextAt(d, 804, 17), std::string(16, 'c'));
      EXPECT_EQ(TextAt(d, 821, 17), "form");
      EXPECT_EQ(TextAt(d, 838, 17), "box");
      for (size_t at : {276u, 278u, 282u, 294u, 302u, 336u, 392u, 932u, 764u}) EXPECT_EQ(Word(d, at), 0) << at;
      const SHORT offsetRear = product == 1 ? 0 : 1;
      EXPECT_EQ(d->sOffsetTray, offsetRear);
      EXPECT_EQ(d->sRearTray, offsetRear);
      qvPAPI_DestroyDevice(d);
    }
  }
}

// Options, texts and account texts applied through the device record, the device rule and converters after
// them.
TEST_F(WistracDevice, DeviceRecordApplied) {
  RunDeviceCases({
      {"the duplex unit off", [](DeviceInfo& d) { d.sDuplex = 2; }, 1, {{775, 0}, {16, 1}}, {}, {{775, 1}, {16, 2}}},
      {"options on", [](DeviceInfo& d) { d.sManualTray = 1; d.sHardDisk = 1; d.sOffsetTray = 1; d.sRearTray = 1; },
       1, {{786, 1}, {771, 1}, {770, 1}, {796, 1}}},
      {"the header print on the NT family", [](DeviceInfo& d) { SetWord(d, 378, 1); }, 1, {{1042, 1}}},
      {"job owner 3", [](DeviceInfo& d) { d.sJobOwner = 3; }, 1, {{1031, 1}}},
      {"job owner 8 has no row", [](DeviceInfo& d) { d.sJobOwner = 8; }, 1, {{1031, 5}}, {}, {{1031, 5}}},
      {"tables of the other fields",
       [](DeviceInfo& d) {
         d.sRomVersion = 2;
         d.sSubstTray = 4;
         d.sTray3Capacity = 3;
         d.sMemorySelect = 5;
         d.sPageSave = 1;
         SetWord(d, 402, 1);
       },
       1, {{1029, 2}, {1037, 3}, {801, 2}, {803, 4}, {1032, 1}, {1057, 1}}},
      {"tray 4 without tray 3", [](DeviceInfo& d) { d.sTray3Capacity = 1; d.sTray4Capacity = 2; }, 0,
       {{801, 0}, {802, 0}}},
      {"a job owner name of 31", [](DeviceInfo& d) { SetField(d, 416, 36, std::string(31, 'n')); }, 1, {},
       {{1025, std::string(31, 'n')}}},
      {"a job owner name of 32", [](DeviceInfo& d) { SetField(d, 416, 36, std::string(32, 'n')); }, 0, {},
       {{1025, ""}}},
      {"user name at 8", [](DeviceInfo& d) { SetField(d, 774, 25, "12345678"); }, 1, {}, {{1033, "12345678"}}},
      {"user name at 9", [](DeviceInfo& d) { SetField(d, 774, 25, "123456789"); d.sHardDisk = 1; }, 0, {{771, 0}},
       {{1033, ""}}},
      {"a mail address without its zero", [](DeviceInfo& d) { Fill(d, 550, 129, 'm'); }, 0, {}, {{1051, ""}}},
      {"an account text of 12", [](DeviceInfo& d) { SetField(d, 1746, 13, "123456789012"); }, 1, {},
       {{36865, "123456789012"}}},
      {"an account text of 13 has no zero in its field", [](DeviceInfo& d) { Fill(d, 1746, 13, 'p'); }, 0, {},
       {{36865, ""}}},
      {"a second account text of 24 bytes", [](DeviceInfo& d) { Fill(d, 715, 24, 'q'); }, 0, {}, {{36867, ""}}},
      {"the pair's second text", [](DeviceInfo& d) { SetField(d, 821, 17, "form"); }, 1, {}, {{1065, "form"}}},
      {"the pair's second text without its zero", [](DeviceInfo& d) { Fill(d, 838, 17, 'b'); }, 0, {},
       {{1064, ""}}},
  });
  // Both texts of a pair empty clear its items.
  WistracItems();
  GivenTexts({{36866, "pw", kDdmClassWriteOnlyText}, {1064, "was"}, {1056, "old"}});
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              SetField(d, 739, 24, "");
              SetField(d, 838, 17, "");
            }),
            1);
  EXPECT_EQ(Text(36866), "");
  EXPECT_EQ(Text(1064), "");
  EXPECT_EQ(Text(1056), "");
}

// The model without the offset and rear trays does not write them; the header field only on the NT family.
TEST_F(WistracDevice, FieldsByModelAndSystem) {
  Install(catalogue::WistracDriverName(1), "2.4.0.20", WistracItems);
  RunDeviceCases({
      {"offset and rear trays", [](DeviceInfo& d) { d.sOffsetTray = 1; d.sRearTray = 1; }, 1,
       {{770, 0}, {796, 0}}},
  });
  Install(catalogue::WistracDriverName(2), "2.4.0.20", WistracItems);
  InstallUnregistered<WistracOn9x> model(machine, std::string(catalogue::kFixtel3300Pcl.name), "2.4.0.20",
                                         kKindPrinter, 114, 1025);
  RunDeviceCases({
      {"the header print on the 9x family", [](DeviceInfo& d) { SetWord(d, 378, 1); }, 1, {{1042, 0}}},
  });
}

// A refused update leaves nothing of its earlier writes in the object for a later save.
TEST_F(WistracDevice, RefusedUpdateLeavesTheNextSaveUnchanged) {
  WistracItems();
  Given({{775, 1}});
  ASSERT_NE(Open(), nullptr);
  DeviceInfo d;
  std::memset(&d, 0, sizeof d);
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  d.sDuplex = 2;
  SetField(d, 774, 25, "123456789");
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 0);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_EQ(Int(775), 1);
  DeviceInfo again;
  std::memset(&again, 0, sizeof again);
  ASSERT_EQ(h->object->GetDeviceInfo(&again), 1);
  EXPECT_EQ(again.sDuplex, 1);
}

// User forms within the family's limits; from type detail 1000 on the form number is not limited here.
TEST_F(WistracDevice, UserFormLimits) {
  RunUserForms({
      {20, 9000, 3050, 1, true},  {20, 9001, 3050, 1, false}, {3, 3000, 3050, 1, false}, {3, 980, 760, 1, true},
      {3, 979, 760, 1, false},    {3, 980, 759, 1, false},    {3, 3543, 299, 2, true},   {3, 3544, 299, 2, false},
      {3, 386, 299, 2, true},     {3, 385, 299, 2, false},    {3, 1201, 1202, 2, false}, {21, 2970, 2100, 1, false},
      {0, 2970, 2100, 1, false},
  });
  InstallUnregistered<CQvDdmWistrac> model(machine, std::string(catalogue::kFixtel3300Pcl.name), "2.4.0.20",
                                           kKindPrinter, 1000, 1025);
  startItems = WistracItems;
  RunUserForms({{21, 2970, 2100, 1, true}, {21, 9001, 2100, 1, false}});
  CQvDdmWistrac object(0, "Model", "D", kKindPrinter, 114, 1025, catalogue::kWistracMinVersion, 46);
  EXPECT_EQ(object.SetForm(5, 2970, 2100, "Paper", 1), 0);
}

}  // namespace
