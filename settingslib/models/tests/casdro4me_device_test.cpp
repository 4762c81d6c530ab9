// The Casdro4Me printer's device options, status and device records, device update, user papers, paper
// margins and job owner.
#include <cstring>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "settingslib/models/tests/casdro_items.h"
#include "settingslib/models/tests/converter_calls.h"

namespace {

using namespace modeltest;

using Casdro4MeDevice = Casdro4MeTest;

// Each row gives the stored items, the expected result, the items afterwards and, for a refusal,
// the rule that answers. The tray codes run against their names: 2 is Tray3 and 3 is Tray2. With
// 805 at 1, a 265 of 2 therefore falls back to 7 while a 389 of 3 stays.
TEST_F(Casdro4MeDevice, OptionsBringTheSettingsInLine) {
  // A row lists only what it changes over the starting items. Setting 1429 to 1 alone is refused
  // as both disks together, so the starting items must already hold 771 at 1.
  RunOptionCases({
      {"no tray module: Tray2 and Tray3 go",
       {{805, 0}, {265, 2}, {481, 1}, {389, 3}, {407, 3}, {408, 2}, {409, 1}, {4116, 3}}, 1,
       {{265, 7}, {481, 0}, {389, 7}, {407, 1}, {408, 1}, {409, 1}, {4116, 0}}},
      {"one tray module: Tray3 goes", {{805, 1}, {265, 2}, {389, 3}, {481, 1}, {4116, 2}, {407, 3}}, 1,
       {{265, 7}, {389, 3}, {481, 1}, {4116, 0}, {407, 3}}},
      {"two tray modules keep both", {{805, 2}, {265, 2}, {4116, 3}}, 1, {{265, 2}, {4116, 3}}},
      {"no disk keeps a delayed print", {{771, 0}, {1429, 0}, {334, 4}}, 1, {{334, 4}}},
      // Without the hard disk the family's own option has cleared every stored print type first.
      {"the RAM disk without the hard disk", {{771, 0}, {1429, 1}, {334, 2}}, 1, {{334, 0}}},
      {"no duplex unit: one side, no booklet", {{775, 0}, {16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit keeps a poster", {{775, 0}, {16, 3}, {321, 1}}, 1, {{16, 1}, {321, 1}}},
      {"the paper-size group changes nothing here", {{804, 1}, {8, 278}}, 1, {{8, 278}}},
      {"hard disk and RAM disk together", {{1429, 1}}, 0, {}, "RAMDisktoHDD"},
      {"the RAM disk without memory", {{771, 0}, {1429, 1}, {803, 0}}, 0, {}, "RAMDisktoMEMORY"},
      {"the hard disk without memory", {{803, 0}}, 0, {}, "HDDRAMDisktoMEMORY"},
  });
}

// The model's own disk option alone: without hard disk and RAM disk the print types "Yes" and "SamplePrint"
// become "No"; the delayed print stays.
TEST_F(Casdro4MeDevice, DiskOptionAlone) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Run alone, the converter leaves a 334 of 2 in place when 1429 is 1, where the whole option run
  // ends at 0. An absent 771 does not count as a missing hard disk, so 334 stays at 1.
  RunDeviceConverters(*h->object, {
      {"DEVAC_HDDRAMDisk", {{771, 0}, {1429, 0}, {334, 1}}, 1, {{334, 0}}},
      {"DEVAC_HDDRAMDisk", {{771, 0}, {1429, 0}, {334, 2}}, 1, {{334, 0}}},
      {"DEVAC_HDDRAMDisk", {{771, 0}, {1429, 0}, {334, 4}}, 1, {{334, 4}}},
      {"DEVAC_HDDRAMDisk", {{771, 0}, {1429, 1}, {334, 2}}, 1, {{334, 2}}},
      {"DEVAC_HDDRAMDisk", {{771, 1}, {1429, 0}, {334, 1}}, 1, {{334, 1}}},
      {"DEVAC_HDDRAMDisk", {{771, kAbsent}, {1429, 0}, {334, 1}}, 1, {{334, 1}}},
  });
}

// The disk option's correction looks the print type up before it asks the disks, then asks the type for "Yes"
// or "SamplePrint" and writes it through the looked-up target; without the print type it asks nothing.
TEST_F(Casdro4MeDevice, DiskOptionLooksThePrintTypeUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> type = {334};
  // The reads stop as soon as the answer is settled: 771 at 1 ends them there, 1429 at 1 ends them
  // one step later, and only with both at 0 is the value of 334 asked for.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_HDDRAMDisk", {{334, 2}, {771, 0}, {1429, 0}}, Written(Then(type, {771, 1429, 334}), type), {{334, 0}}},
      {"DEVAC_HDDRAMDisk", {{334, 4}, {771, 0}, {1429, 0}}, Then(type, {771, 1429, 334}), {{334, 4}}},
      {"DEVAC_HDDRAMDisk", {{334, 1}, {771, 0}, {1429, 1}}, Then(type, {771, 1429}), {{334, 1}}},
      {"DEVAC_HDDRAMDisk", {{334, 1}, {771, 1}, {1429, 0}}, Then(type, {771}), {{334, 1}}},
      {"DEVAC_HDDRAMDisk", {{334, kAbsent}, {771, 0}, {1429, 0}}, {}},
  });
  Close();
}

// The same 803 of 0 that model 1537 refuses with HDDRAMDisktoMEMORY is accepted here, so the
// memory rule depends on the model.
TEST_F(Casdro4MeDevice, HardDiskWithoutMemoryOnModel4109) {
  Use4109();
  RunOptionCases({{"any memory index", {{803, 0}}, 1}});
}

TEST_F(Casdro4MeDevice, TonerSavingInTheStatus) {
  // With 488 on, the status value is 8197 plus 2, so 1, 2 and 3 read as 3, 4 and 5. Both items at
  // 0 read as 2, and the mismatched pair of 488 off with 8197 at 1 reads as 0.
  RunStatusFields({
      {{{488, 1}, {8197, 1}}, 224, 3},
      {{{488, 1}, {8197, 2}}, 224, 4},
      {{{488, 1}, {8197, 3}}, 224, 5},
      {{{488, 0}, {8197, 0}}, 224, 2},
      {{{488, 0}, {8197, 1}}, 224, 0},
  });
}

TEST_F(Casdro4MeDevice, DeviceRecordReads) {
  // Memory is matched on 803 and 1428 together, and a pair the model does not know reads as 0. The
  // tray field is 805 plus 2, so 2 reads as 4, but 3 is outside the table and reads as 0.
  RunDeviceFields({
      {{{803, 0}, {1428, 256}}, offsetof(DeviceInfo, sMemorySelect), 2},
      {{{803, 2}, {1428, 1280}}, offsetof(DeviceInfo, sMemorySelect), 10},
      {{{803, 1}, {1428, 1024}}, offsetof(DeviceInfo, sMemorySelect), 0},
      {{{771, 0}}, offsetof(DeviceInfo, sHardDisk), 2},
      {{{775, 0}}, offsetof(DeviceInfo, sDuplexUnit), 2},
      {{{775, 0}}, offsetof(DeviceInfo, sDuplex), 2},
      {{{1429, 1}}, offsetof(DeviceInfo, sRAMDisk), 1},
      {{{805, 2}}, offsetof(DeviceInfo, sTrayModuleSelect), 4},
      {{{805, 3}}, offsetof(DeviceInfo, sTrayModuleSelect), 0},
  });
  Use4109();
  // The two models' memory tables differ: 1 with 1024 is code 9 here and 0 on model 1537, while 0
  // with 256 is 0 here and 2 there.
  RunDeviceFields({
      {{{803, 1}, {1428, 1024}}, offsetof(DeviceInfo, sMemorySelect), 9},
      {{{803, 0}, {1428, 256}}, offsetof(DeviceInfo, sMemorySelect), 0},
  });
}

// A result of 1 does not prove that a field was stored, as the foreign memory code shows. A result
// of 0 means that the other fields of the record were not stored either.
TEST_F(Casdro4MeDevice, DeviceRecordWrites) {
  RunDeviceCases(
      {
          {"memory 10 of model 1537 as its read table holds it",
           [](DeviceInfo& d) { d.sMemorySelect = 10; }, 1, {{803, 2}, {1428, 1280}}},
          {"a memory code of the other model writes nothing", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1,
           {{803, 1}, {1428, 768}}},
          {"the collate item follows the hard disk", [](DeviceInfo& d) { d.sHardDisk = 1, d.sRAMDisk = 2; }, 1,
           {{1309, 1}, {771, 1}, {1429, 0}}},
          {"no disk: no collate item and no sample print",
           [](DeviceInfo& d) { d.sHardDisk = 2, d.sRAMDisk = 2; }, 1, {{1309, 0}, {771, 0}, {334, 0}},
           {}, {{334, 2}}},
          {"the duplex field wins over the unit", [](DeviceInfo& d) { d.sDuplexUnit = 1, d.sDuplex = 2; }, 1,
           {{775, 0}}},
          {"hard disk and RAM disk refused, nothing stored",
           [](DeviceInfo& d) { d.sHardDisk = 1, d.sRAMDisk = 1, d.sTrayModuleSelect = 4; }, 0,
           {{1429, 0}, {805, 0}, {1309, 0}}},
          {"options through their tables",
           [](DeviceInfo& d) { d.sTrayModuleSelect = 3, d.sPageSave = 1, d.sPaperSizeGroup = 3, d.sUserIDType = 2; },
           1, {{805, 1}, {1032, 1}, {804, 2}, {1087, 1}}},
          {"a text of 8 characters at 1402", [](DeviceInfo& d) { std::memset(d.text1402, 'a', 8); }, 1, {},
           {{1083, "aaaaaaaa"}}},
          {"a text of 9 characters at 1402: refused, the options before it not stored",
           [](DeviceInfo& d) {
             // Code 4 would store 2 in 805, so the expected 0 shows that the overlong text holds
             // this valid field back too.
             d.sTrayModuleSelect = 4;
             std::memset(d.text1402, 'a', 9);
           },
           0, {{805, 0}}, {{1083, ""}}},
          {"a text without its zero inside its field",
           [](DeviceInfo& d) { std::memset(d.text774, 'u', sizeof d.text774); }, 0, {}, {{1033, "user"}}},
          {"a password of 12 characters", [](DeviceInfo& d) { std::memcpy(d.text715, "123456789012", 12); }, 1,
           {}, {{36867, "123456789012"}}},
          {"a password of 13 characters after the first pair",
           [](DeviceInfo& d) {
             std::memcpy(d.text1746, "first", 5);
             // One character over the accepted twelve; 36865 must stay empty although its own text
             // is valid.
             std::memcpy(d.text715, "1234567890123", 13);
           },
           0, {}, {{36865, ""}, {36867, ""}}},
          {"only the stored form of pair 2", [](DeviceInfo& d) { std::memcpy(d.text821, "form-2", 6); }, 1, {},
           {{1065, "form-2"}, {36867, ""}}},
      },
      [] {
        // This is also the text that the row with the unterminated field expects to find unchanged
        // in 1033.
        SetText(1033, "user");  // a stored print type keeps its user name
      });
}

// A record read back as written: memory 10 on model 1537, 11 on model 4109.
TEST_F(Casdro4MeDevice, MemoryRoundTrip) {
  // Model 1537 has to come first, because nothing in the loop undoes Use4109.
  for (bool model4109 : {false, true}) {
    if (model4109) Use4109();
    const SHORT code = model4109 ? 11 : 10;
    StartItems();
    SetText(1033, "user");
    EXPECT_EQ(ApplyDevice([&](DeviceInfo& d) { d.sMemorySelect = code; }), 1);
    DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
    ASSERT_NE(info, nullptr);
    // A non-fatal check, so that a mismatch still reaches the release of the record below.
    EXPECT_EQ(info->sMemorySelect, code) << model4109;
    qvPAPI_DestroyDevice(info);
  }
}

TEST_F(Casdro4MeDevice, UserPaperLimits) {
  // The limits for unit 2 are those for unit 1 divided by about 2.54: 9000 becomes 3543 and 980
  // becomes 386. The row with 2000 and 2100 is refused although the first number is within its own
  // limits; it is smaller than the second.
  RunUserForms({
      {1, 9000, 750, 1, true},
      {1, 9001, 750, 1, false},
      {1, 9000, 749, 1, false},
      {1, 980, 750, 1, true},
      {1, 979, 750, 1, false},
      {1, 2000, 2100, 1, false},
      {1, 3543, 1169, 2, true},
      {1, 3544, 1169, 2, false},
      {1, 386, 295, 2, true},
      {21, 2970, 2100, 1, true},  // the type detail is 1000 or more: any form number
  });
  // These rows carry no form number and pin the upper limit of the second size: 2970 passes and
  // 2971 fails, as does 1170 in unit 2.
  RunUserFormsHJVer6({
      {9000, 2970, 1, true},
      {9000, 2971, 1, false},
      {3543, 1170, 2, false},
  });
}

TEST_F(Casdro4MeDevice, MarginsByPaperName) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The first size, 1000, bounds the first and third margins together: 499 plus 500 leaves room
  // and passes, 500 plus 500 uses it all up and fails. User3 is not added, so even zero margins
  // are refused for it.
  AddUserPaper(2, 1000, 1200);
  RunMarginCases({
      {"a4", {500, 0, 500, 0}, 1},       {"Monarch", {500, 0, 500, 0}, 0},  {"A4", {501, 0, 0, 0}, 0},
      {"A4", {0, -1, 0, 0}, 0},          {"LongAx3", {500, 500, 500, 500}, 1}, {"You4", {0, 500, 0, 500}, 1},
      {"User2", {499, 0, 500, 0}, 1},    {"User2", {500, 0, 500, 0}, 0},    {"User3", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},       {"Letter", {0, 0, 0, 0}, 0},
  });
}

TEST_F(Casdro4MeDevice, JobOwner) {
  StartItems();
  Given({{1031, 7}});
  ASSERT_NE(Open(), nullptr);
  // Starting at -1 lets the check tell a mode written by GetJobOwner from one left untouched.
  int mode = -1;
  char name[33] = {};
  EXPECT_EQ(Model()->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 7);
}

}  // namespace
