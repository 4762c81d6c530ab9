// The device methods of the Teskar 4 printer: user forms, the status and device records over the Orbaldi
// printer's, applying the device record and the device-option members it runs.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/teskar4/teskar4.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/teskar4_items.h"

namespace {

using namespace modeltest;

class Teskar4Records : public ModelTest {
 protected:
  // Printer n (0 to 3) of model id 1306 + n.
  void Use(int n) {
    model_ = 1306 + n;
    Install(catalogue::Teskar4DriverName(n), "6.5.0.6", Teskar4Items);
  }
  LONG model_ = 1306;
};

void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.data(), text.size());
}
LONG Long(const void* record, size_t offset) {
  LONG v;
  std::memcpy(&v, static_cast<const BYTE*>(record) + offset, sizeof v);
  return v;
}

// ---- user forms

TEST_F(Teskar4Records, UserFormsWithinTheModelsLimits) {
  Use(0);
  RunUserFormsHJVer6({
      {980, 890, 1, true},    {979, 890, 1, false},   {980, 889, 1, false},   {4320, 2970, 1, true},
      {4321, 2970, 1, false}, {4320, 2971, 1, false}, {2000, 2100, 1, false}, {2000, 2000, 1, true},
      {1701, 1169, 2, true},  {1702, 1169, 2, false}, {1701, 1170, 2, false}, {386, 350, 2, true},
      {385, 350, 2, false},   {1701, 1169, 3, true},  {4320, 2970, 3, false},
  });
}

TEST_F(Teskar4Records, UninitialisedObjectsRefuseFormsAndStatus) {
  Use(0);
  CQvDdmTeskar4 printer(0, "Model", "D", kKindPrinter, 1010, 1306, catalogue::kTeskar4MinVersion, 46);
  EXPECT_EQ(printer.SetForm_HJVer6(2970, 2100, "Paper", 1, 0), 0);
  PrintStatus s{};
  std::memset(&s, 0x5A, sizeof s);
  EXPECT_EQ(printer.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 1176), 0x5A5A);
}

// ---- status record: the Orbaldi printer's, then the mixed-size, binding and scaling items, and the fields of
// features these models lack cleared

TEST_F(Teskar4Records, StatusOverTheOrbaldiPrinters) {
  Use(1);
  RunStatusFields({
      {{{266, 24}}, 22, 1},      // the Tembrol line's output bin
      {{{389, 259}}, 68, 9},     // the Orbaldi OHP insert-sheet tray
      {{{8232, 0}}, 1176, 1},
      {{{8232, 1}}, 1176, 2},
      {{{8232, kAbsent}}, 1176, 0},
      {{{8233, 1}}, 1178, 2},
      {{{328, 2}}, 88, 2},
      {{{328, 0}}, 88, 0},       // no row
      {{{8235, 0}}, 1182, 2},
      {{{8242, 3}}, 1186, 4},
      {{{8229, 1}}, 1180, 1},
      {{{8229, 2}}, 1180, 0},    // no row
      {{{979, 1}}, 1162, 0},     // filled by the Orbaldi printer, cleared here
      {{{498, 1}}, 342, 1},      // the Tembrol line's mixed sizes stay
  });
  const PrintStatus s = Status({{8230, 40000}, {8231, 2500}});
  EXPECT_EQ(Long(&s, 2880), 40000);
  EXPECT_EQ(Long(&s, 2884), 2500);
  for (size_t offset : {98u, 100u, 104u, 106u, 108u, 206u, 118u, 120u, 122u, 124u, 136u, 138u, 140u, 144u, 146u,
                        148u, 152u, 154u, 156u, 182u, 184u, 186u, 188u, 908u, 320u, 1080u, 1142u, 1170u})
    EXPECT_EQ(Word(&s, offset), 0) << offset;
  EXPECT_TRUE(std::all_of(reinterpret_cast<const BYTE*>(&s) + 520, reinterpret_cast<const BYTE*>(&s) + 780,
                          [](BYTE b) { return b == 0; }));
}

// ---- device record, read: the fixed options, then by model the hard disk, RAM disk, memory and finisher

// The items given and the field read.
struct Field {
  std::vector<Item> given;
  size_t offset;
};
class Teskar4ByModel : public Teskar4Records, public ::testing::WithParamInterface<int> {};
std::string ModelName(const ::testing::TestParamInfo<int>& info) { return "m" + std::to_string(1306 + info.param); }

TEST_P(Teskar4ByModel, DeviceItems) {
  // The field's value on models 1306 to 1309.
  const std::vector<ByDriver<Field, SHORT>> cases = {
      {{{}, 270}, {1, 1, 1, 1}},
      {{{}, 286}, {1, 1, 1, 1}},
      {{{{771, 0}}, 290}, {1, 1, 2, 2}},         // the hard disk read only where it is an option
      {{{{1429, 1}}, 1000}, {0, 0, 1, 1}},
      {{{{803, 0}}, 772}, {2048, 2048, 9, 9}},
      {{{{803, 2}}, 772}, {2048, 2048, 12, 12}},
      {{{{807, 10}}, 336}, {5, 0, 5, 0}},         // the finisher of kind 10 only on 1306 and 1308
      {{{{807, 3}}, 336}, {3, 3, 3, 3}},
      {{{{9491, 1}}, 1014}, {1, 1, 1, 1}},
      {{{{9491, 0}}, 1014}, {2, 2, 2, 2}},
      {{{{1106, 1}}, 952}, {0, 0, 0, 0}},         // no colour restriction
      {{{{810, 1}}, 294}, {1, 1, 1, 1}},          // the Orbaldi printer's sixth tray
  };
  const int n = GetParam();
  Use(n);
  RunDeviceFields(CasesFor(cases, static_cast<size_t>(n),
                           [](const Field& f, SHORT want) { return RecordFieldCase{f.given, f.offset, want}; }));
}

// ---- device record, applied

// The password items at their start values, to see which a case writes.
void PasswordItems() {
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "old-pw", kDdmClassWriteOnlyText);
  for (DWORD id : {1063u, 1064u, 1065u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "kept");
  for (DWORD id : {803u, 1428u}) SetInt(id, -1);
  for (DWORD id : {1070u, 1071u, 1083u, 1084u, 1033u}) SetText(id, "");
}
// Model-dependent writes: only the finisher on 1306 and 1307, the disks, memory and finisher on 1308 and 1309.
TEST_P(Teskar4ByModel, DeviceWrites) {
  const auto change = [](DeviceInfo& d) {
    d.sFinisherTray = 3;
    d.sPanchHoleSetting = 3;  // three holes, as the finisher of kind 3 allows
    d.sMemorySelect = 11;
    d.sRAMDisk = 2;
  };
  const int n = GetParam();
  Use(n);
  const bool disk = n >= 2;
  {
    RunDeviceCases({{"finisher 3, memory 11", change, 1, {{807, 3}, {1058, 1}, {803, disk ? 1 : -1}, {1428, 1536}}},
                    {"finisher 10", [](DeviceInfo& d) {
                       d.sFinisherTray = 5;
                       d.sPanchHoleSetting = 5;
                       d.sBookletTray = 2;
                     },
                     1, {{807, n % 2 == 0 ? 10 : 7}}},
                    {"no hard disk with the booklet tray", [](DeviceInfo& d) { d.sHardDisk = 2; }, disk ? 0 : 1,
                     {{771, 1}}},
                    {"RAM disk with the hard disk", [](DeviceInfo& d) { d.sRAMDisk = 1; }, disk ? 0 : 1},
                    {"no hard disk, no booklet tray", [](DeviceInfo& d) {
                       d.sHardDisk = 2;
                       d.sBookletTray = 2;
                     },
                     1, {{771, disk ? 0 : 1}, {794, 0}}}},
                   PasswordItems);
  }
}
INSTANTIATE_TEST_SUITE_P(Teskar4, Teskar4ByModel, ::testing::Values(0, 1, 2, 3), ModelName);

TEST_F(Teskar4Records, OptionsTextsAndPasswords) {
  Use(3);
  RunDeviceCases(
      {
          {"as read", [](DeviceInfo&) {}, 1, {{807, 7}, {1058, 2}, {794, 1}, {771, 1}, {1429, 0}, {9491, 0}}},
          {"memory 9", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, 0}, {1428, 1024}}},
          {"memory 12", [](DeviceInfo& d) { d.sMemorySelect = 12; }, 1, {{803, 2}, {1428, 2048}}},
          {"a refused finisher and punch", [](DeviceInfo& d) { d.sPanchHoleSetting = 2; }, 0, {{1058, 2}}},
          {"a punch setting without a row", [](DeviceInfo& d) { d.sPanchHoleSetting = 4; }, 1, {{1058, 2}}},
          {"options",
           [](DeviceInfo& d) {
             d.sBigTray = 1;
             d.sSideTray = 1;
             d.s8K16KSize = 2;
             d.sRemoveAppNameFromDocName = 1;
             d.sRestrictColorMode = 1;
             d.sJobOwner = 8;
             d.sMinLengthPassword = 12;
           },
           1, {{810, 1}, {780, 1}, {806, 1}, {9491, 1}, {1106, 0}, {1031, 7}, {811, 12}}, {}, {{811, 0}}},
          {"password length without a row", [](DeviceInfo& d) { d.sMinLengthPassword = 13; }, 1, {{811, 0}}, {},
           {{811, 0}}},
          {"job owner name at 32", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'j')); }, 1, {},
           {{1025, std::string(32, 'j')}}},
          {"job owner name at 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'j')); }, 0, {},
           {{1025, ""}}},
          {"mail address unterminated",
           [](DeviceInfo& d) {
             d.sMemorySelect = 12;
             PutText(d, 550, std::string(129, 'm'));
           },
           0, {{803, -1}, {1428, -1}}, {{36865, "old-pw"}}},
          {"user name unterminated", [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'u')); }, 0, {},
           {{1033, ""}}},
          {"pair 1 read back empty and sent back empty: kept", [](DeviceInfo&) {}, 1, {},
           {{36865, "old-pw"}, {1063, "kept"}, {1034, "kept"}}},
          {"pair 3 new password of 12", [](DeviceInfo& d) { PutText(d, 739, std::string(12, 'n')); }, 1, {},
           {{36866, std::string(12, 'n')}, {1064, "kept"}, {1056, "kept"}}},
          {"pair 3 new password of 13", [](DeviceInfo& d) { PutText(d, 739, std::string(13, 'n')); }, 0, {},
           {{36866, "old-pw"}}},
          {"pair 2 stored text only", [](DeviceInfo& d) { PutText(d, 821, "form"); }, 1, {},
           {{1065, "form"}, {36867, "old-pw"}, {1052, "kept"}}},
          {"pair 4 stored text at 17", [](DeviceInfo& d) { PutText(d, 1442, std::string(17, 's')); }, 1, {},
           {{1085, std::string(17, 's')}, {36870, "old-pw"}}},
          {"pair 4 stored text unterminated", [](DeviceInfo& d) { PutText(d, 1442, std::string(18, 's')); }, 0,
           {}, {{1085, "kept"}}},
          {"pair 5 read back empty and sent back empty: kept", [](DeviceInfo&) {}, 1, {},
           {{36871, "old-pw"}, {1086, "kept"}}},
      },
      PasswordItems);
}

// The device-option converters after the record: sizes the group lacks back to A4 and the same as the paper;
// without the hard disk no stored-job print type ("Delayed": without a user name the inherited correction
// clears the others).
TEST_F(Teskar4Records, DeviceOptionConvertersAfterTheRecord) {
  Use(2);
  RunDeviceCases(
      {
          {"group 2 keeps DL", [](DeviceInfo& d) { d.sPaperSizeGroup = 3; }, 1, {{804, 2}, {8, 27}, {262, 27}}, {},
           {{8, 27}, {262, 27}}},
          {"group 1 moves 4X6", [](DeviceInfo&) {}, 1, {{8, 9}, {327, 8}, {262, 267}}, {},
           {{8, 278}, {262, 278}, {327, 0}}},
          {"group 1 moves only the output COM10", [](DeviceInfo&) {}, 1, {{8, 11}, {327, 5}, {262, 267}}, {},
           {{8, 11}, {262, 20}, {327, 5}}},
          {"group 0 moves JENVCHOU3", [](DeviceInfo& d) { d.sPaperSizeGroup = 1; }, 1, {{8, 9}}, {}, {{8, 73}}},
          {"no hard disk clears the print type", [](DeviceInfo& d) {
             d.sHardDisk = 2;
             d.sBookletTray = 2;
           },
           1, {{334, 0}, {794, 0}}, {}, {{334, 4}}},
          {"the hard disk keeps it", [](DeviceInfo&) {}, 1, {{334, 4}}, {}, {{334, 4}}},
      },
      PasswordItems);
}

TEST_F(Teskar4Records, NoPasswordReachesTheTrace) {
  Use(0);
  StartItems();
  PasswordItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  DeviceInfo d{};
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  PutText(d, 715, "secret-12345");
  PutText(d, 1534, "stored-form");
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
  for (const std::string& line : s.sink.Texts()) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("stored-form"), std::string::npos) << line;
  }
}

// The device-option converters look their targets up first: the paper-size group is then tested 1, 2, then
// 0, 3 or 4, each only when the one before did not hold; the hard-disk correction reads the disk after its
// targets, then the print type and the booklet tray in turn.
TEST_F(Teskar4Records, DeviceOptionConvertersReadTheirTargetsFirst) {
  Use(0);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> a4 = {{8, 9}, {262, 9}, {327, 0}};
  auto group = [&](LONG g) {
    std::vector<Item> items = a4;
    items.push_back({804, g});
    return items;
  };
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_PaperSizeGroup", group(1), {8, 262, 327, 804, 8, 262}},
      {"DEVAC_PaperSizeGroup", group(2), {8, 262, 327, 804, 804, 8, 262}},
      {"DEVAC_PaperSizeGroup", group(3), {8, 262, 327, 804, 804, 804, 8, 262}},
      {"DEVAC_PaperSizeGroup", group(5), {8, 262, 327, 804, 804, 804}},
      {"DEVAC_PaperSizeGroup", group(kAbsent), {8, 262, 327}},
      {"DEVAC_HDD", {{334, 2}, {794, 1}, {771, 1}}, {334, 794, 771}, {{334, 2}, {794, 1}}},
      {"DEVAC_HDD", {{334, 2}, {794, kAbsent}, {771, 0}}, {334}, {{334, 2}}},
      {"DEVAC_HDD", {{334, 0}, {794, 0}, {771, 0}}, {334, 794, 771, 334, 794}, {{334, 0}, {794, 0}}},
  });
  RunDeviceConverterFirstReads(*h->object, {
      {"DEVAC_HDD", {{334, 2}, {794, 1}, {771, 0}}, {334, 794, 771, 334}},
      {"DEVAC_HDD", {{334, 0}, {794, 1}, {771, 0}}, {334, 794, 771, 334, 794}},
  });
  // Without the disk the print type and the booklet tray are cleared each in its own step.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_HDD", {{334, 0}, {794, 1}, {771, 0}}, {334, 794, 771, 334, 794, 334, 794, 334, 794},
       {{334, 0}, {794, 0}}},
  });
  Close();
}

}  // namespace
