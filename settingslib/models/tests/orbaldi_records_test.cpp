// The device methods of the Orbaldi printer: user forms, the form flags after a settings string, the status and
// device records over the Tembrol line's, and applying the device record.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/orbaldi/orbaldi.h"
#include "settingslib/models/tests/orbaldi_items.h"

namespace {

using namespace modeltest;

// The first printer (model id 1275) and the last (1282), whose finisher and memory choices differ.
enum Printer { kFirst, kLast };
struct Driver {
  const char* what;
  Printer printer;
};
constexpr Driver kDrivers[] = {{"First", kFirst}, {"Last", kLast}};

class OrbaldiRecords : public ModelTest {
 protected:
  void Use(Printer p) {
    printer_ = p;
    Install(p == kFirst ? OrbaldiFirstName() : OrbaldiLastName(), "6.3.0.8", OrbaldiItems);
  }
  Printer printer_ = kFirst;
};

void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.data(), text.size());
}

// ---- user forms

TEST_F(OrbaldiRecords, UserFormsWithinTheFamilysLimits) {
  Use(kFirst);
  RunUserFormsHJVer6({
      {980, 890, 1, true},    {979, 890, 1, false},   {980, 889, 1, false},  {4830, 3200, 1, true},
      {4831, 3200, 1, false}, {4830, 3201, 1, false}, {2000, 2001, 1, false}, {2000, 2000, 1, true},
      {1902, 1260, 2, true},  {1903, 1260, 2, false}, {1902, 1261, 2, false}, {386, 350, 2, true},
      {385, 350, 2, false},   {386, 349, 3, false},   {1902, 1260, 3, true},
  }, /*numberedRefused=*/true);
}

TEST_F(OrbaldiRecords, UninitialisedObjectsRefuseFormsAndStatus) {
  Use(kFirst);
  CQvDdmOrbaldiPL_uKRW printer(0, "Model", "D", kKindPrinter, 1003, 1275, catalogue::kOrbaldiMinVersion, 46);
  EXPECT_EQ(printer.SetForm_HJVer6(2970, 2100, "Paper", 1, 0), 0);
  PrintStatus s{};
  std::memset(&s, 0x5A, sizeof s);
  EXPECT_EQ(printer.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 64), 0x5A5A);
}

// ---- form flags after a settings string

TEST_F(OrbaldiRecords, FormFlagsFollowThePaperSize) {
  Use(kLast);
  RunSettings(
      {
          {"Copies:1", {{8, 256}, {6, 0x10001}}, 1, {{6, 0x000D}}},  // the user size: length and width, no form name
          {"Copies:1", {{8, 77}, {6, 0x10001}}, 1, {{6, 0x000D}}},   // no row: the raw value, the user size's code
          {"PaperSize:a4", {{6, 0x000D}}, 1, {{6, 0x10001}}},         // A4: the form name
          {"PaperSize:a4", {{6, kAbsent}}, 1, {{6, 0x10000}}},        // without the flags item they start from 0
      },
      kWorkingOnly);
}

// ---- status record: the Tembrol line's, then the OHP insert sheets, gradation and the trays of this class

TEST_F(OrbaldiRecords, StatusOverTheTembrolLines) {
  Use(kFirst);
  RunStatusFields({
      {{{266, 24}}, 22, 1},    // the Tembrol line's output bin
      {{{481, 1}}, 64, 1},     // cleared by the Tembrol line, read here
      {{{481, 0}}, 64, 2},
      {{{481, kAbsent}}, 64, 0},
      {{{441, 0}}, 66, 1},
      {{{441, 1}}, 66, 2},
      {{{389, 259}}, 68, 9},
      {{{389, 11}}, 68, 10},
      {{{389, 5}}, 68, 0},     // no row
      {{{979, 1}}, 1162, 1},
      {{{407, 11}}, 258, 8},   // the Tembrol line's seven rows have no "Tray6"
      {{{408, 264}}, 260, 19},
      {{{409, 4}}, 262, 6},
  });
}

// ---- device record, read

// The items given and a field's offset, with the field's value on the first and on the last printer.
using FieldRow = ByDriver<std::pair<std::vector<Item>, size_t>, SHORT>;
RecordFieldCase Field(const std::pair<std::vector<Item>, size_t>& row, SHORT want) {
  return {row.first, row.second, want};
}
class OrbaldiDeviceRead : public OrbaldiRecords, public ::testing::WithParamInterface<Driver> {};
TEST_P(OrbaldiDeviceRead, ItemValuesToFieldCodes) {
  Use(GetParam().printer);
  const std::vector<FieldRow> rows = {
      {{{}, 270}, {1, 1}},              // duplex unit
      {{{}, 290}, {1, 1}},              // hard disk
      {{{{807, 10}}, 336}, {5, 0}},     // the finisher of kind 10 only on the first pairs
      {{{{807, 3}}, 336}, {3, 3}},
      {{{{803, 0}}, 772}, {0, 9}},      // the smallest memory only on the last pairs
      {{{{803, 2}}, 772}, {12, 12}},
      {{{{810, 1}}, 294}, {1, 1}},      // cleared by the Tembrol line, read here
      {{{{810, 0}}, 294}, {2, 2}},
      {{{{810, kAbsent}}, 294}, {0, 0}},
      {{{{780, 1}}, 276}, {1, 1}},
      {{{{1058, 4}}, 408}, {6, 6}},
      {{{{1031, 7}}, 328}, {8, 8}},     // the Tembrol line's job owner
      {{{{804, 4}}, 904}, {5, 5}},
  };
  RunDeviceFields(CasesFor(rows, printer_, Field));
  // The options the Tembrol line clears and this class does not read stay cleared.
  const std::vector<BYTE> d = Device({{769, 1}, {805, 1}});
  for (size_t offset : {278u, 282u, 288u, 296u, 358u, 360u, 386u}) EXPECT_EQ(Word(d.data(), offset), 0) << offset;
}
INSTANTIATE_TEST_SUITE_P(Orbaldi, OrbaldiDeviceRead, ::testing::ValuesIn(kDrivers),
                         [](const auto& info) { return std::string(info.param.what); });

// A derived class's model id reads the finisher and memory as the Tembrol line does.
TEST_F(OrbaldiRecords, AnotherModelIdKeepsTheTembrolFinisherAndMemory) {
  InstallUnregistered<CQvDdmOrbaldiPL_uKRW> model(machine, std::string(catalogue::kFixtel3300Pcl.name), "6.3.0.8",
                                                  kKindPrinter, 1003, 1300);
  startItems = OrbaldiItems;
  const std::vector<BYTE> d = Device({{807, 10}, {803, 1}, {810, 1}});
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(Word(d.data(), 336), 5);
  EXPECT_EQ(Word(d.data(), 772), 12);
  EXPECT_EQ(Word(d.data(), 294), 1);
}

// ---- device record, applied

// The password items at their start values, to see which a case writes.
void PasswordItems() {
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "old-pw", kDdmClassWriteOnlyText);
  for (DWORD id : {1063u, 1064u, 1065u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "kept");
  for (DWORD id : {803u, 1428u}) SetInt(id, -1);
  for (DWORD id : {1070u, 1071u, 1083u, 1084u, 1033u}) SetText(id, "");
}
// Finisher of kind 10 as the device rules allow it: no punch unit, no booklet tray.
void Finisher10(DeviceInfo& d) {
  d.sFinisherTray = 5;
  d.sPanchHoleSetting = 5;
  d.sBookletTray = 2;
}

class OrbaldiDeviceApplied : public OrbaldiRecords, public ::testing::WithParamInterface<Driver> {};
TEST_P(OrbaldiDeviceApplied, OptionsTextsAndPasswords) {
  Use(GetParam().printer);
  const bool first = printer_ == kFirst;
  RunDeviceCases(
      {
          {"as read", [](DeviceInfo&) {}, 1, {{807, 7}, {1058, 2}, {794, 1}, {810, 0}, {780, 0}, {806, 0}}},
          {"memory 9", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, first ? -1 : 0}, {1428, 1024}}},
          {"memory 11", [](DeviceInfo& d) { d.sMemorySelect = 11; }, 1, {{803, 1}, {1428, 1536}}},
          {"memory 12", [](DeviceInfo& d) { d.sMemorySelect = 12; }, 1, {{803, 2}, {1428, 2048}}},
          {"finisher 10", Finisher10, 1, {{807, first ? 10 : 7}, {1058, 0}, {794, 0}}},
          {"finisher 3 with three holes",
           [](DeviceInfo& d) {
             d.sFinisherTray = 3;
             d.sPanchHoleSetting = 2;
           },
           1, {{807, 3}, {1058, 3}}},
          {"a refused option combination", [](DeviceInfo& d) { d.sPanchHoleSetting = 2; }, 0, {{1058, 2}}},
          {"options", [](DeviceInfo& d) {
             d.sBigTray = 1;
             d.sSideTray = 1;
             d.s8K16KSize = 2;
             d.sRestrictColorMode = 2;
             d.sJobOwner = 8;
           },
           1, {{810, 1}, {780, 1}, {806, 1}, {1106, 0}, {1031, 7}}},
          {"an option without a row", [](DeviceInfo& d) { d.sBigTray = 3; }, 1, {{810, 1}}, {}, {{810, 1}}},
          {"job owner name at 32", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'j')); }, 1, {},
           {{1025, std::string(32, 'j')}}},
          {"job owner name at 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'j')); }, 0, {},
           {{1025, ""}}},
          {"mail address unterminated",
           [](DeviceInfo& d) {
             d.sMemorySelect = 12;
             PutText(d, 550, std::string(129, 'm'));
           },
           0, {{803, -1}, {1428, -1}}},
          {"user name at 24", [](DeviceInfo& d) { PutText(d, 774, std::string(24, 'u')); }, 1, {},
           {{1033, std::string(24, 'u')}}},
          {"user name unterminated", [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'u')); }, 0, {},
           {{1033, ""}}},
          {"text at 24", [](DeviceInfo& d) { PutText(d, 1494, std::string(24, 't')); }, 1, {},
           {{1084, std::string(24, 't')}}},
          {"text at 25", [](DeviceInfo& d) { PutText(d, 1494, std::string(25, 't')); }, 0, {}, {{1084, ""}}},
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
INSTANTIATE_TEST_SUITE_P(Orbaldi, OrbaldiDeviceApplied, ::testing::ValuesIn(kDrivers),
                         [](const auto& info) { return std::string(info.param.what); });

// A derived class's model id writes neither the finisher nor the memory choice.
TEST_F(OrbaldiRecords, AnotherModelIdWritesNoFinisherOrMemory) {
  InstallUnregistered<CQvDdmOrbaldiPL_uKRW> model(machine, std::string(catalogue::kFixtel3300Pcl.name), "6.3.0.8",
                                                  kKindPrinter, 1003, 1300);
  startItems = OrbaldiItems;
  RunDeviceCases({{"finisher 3 and memory 11",
                   [](DeviceInfo& d) {
                     d.sFinisherTray = 3;
                     d.sMemorySelect = 11;
                   },
                   1, {{807, 7}, {803, -1}, {1428, 1536}}}},
                 PasswordItems);
}

TEST_F(OrbaldiRecords, NoPasswordReachesTheTrace) {
  Use(kFirst);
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

}  // namespace
