// The Mirvash device options, user papers and job owner; setting the job owner on the fixture's spooler
// answers 0.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tests/mirvash_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

TEST_F(MirvashTest, DeviceMemberLists) {
  // The vectors are compared whole, so the order of the converters and rules is fixed along with
  // their names.
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_TrayModuleSelect", "DEVAC_HDDRAMDisk", "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_RAMDisktoMEMORY", "DEVCSR_RAMDisktoHDD", "DEVCSR_JobOwnerName"}));
}

TEST_F(MirvashTest, DeviceOptionsCorrectSettings) {
  // Item 805 is the number of tray modules and decides which trays remain. Where a tray is gone,
  // 265 falls back to 7 and items 407 to 409 fall back to 1. With one module 265 goes from 2 to 7
  // while 407 keeps 3; with two modules 257 is still reset; with three it stays. The sample print
  // on the RAM disk stores memory 1, because the RAM disk with memory 0 breaks a rule tested in
  // DeviceRules.
  RunOptionCases({
      {"one module: Tray3 back to Auto, Tray2 stays", {{805, 1}, {265, 2}, {407, 3}}, 1, {{265, 7}, {407, 3}}},
      {"no module", {{805, 0}, {265, 3}, {407, 3}, {408, 257}, {409, 2}}, 1,
       {{265, 7}, {407, 1}, {408, 1}, {409, 1}}},
      {"two modules: Tray4 only", {{805, 2}, {265, 257}, {408, 2}}, 1, {{265, 7}, {408, 2}}},
      {"three modules", {{805, 3}, {265, 257}, {409, 257}}, 1, {{265, 257}, {409, 257}}},
      {"a tray setting missing leaves all", {{805, 0}, {265, 3}, {409, kAbsent}}, 1, {{265, 3}}},
      {"sample print without disks", {{334, 2}}, 1, {{334, 0}}},
      {"sample print on the RAM disk", {{334, 2}, {1429, 1}, {803, 1}}, 1, {{334, 2}}, {}, {{1033, "u"}}},
  });
  // An empty user name turns a confidential print back to normal; a name keeps it.
  RunOptionCases({{"empty user name", {{334, 1}, {771, 1}}, 1, {{334, 0}}}});
  // Item 771 is 1 here as in the case before, so a disk is present both times and the user name
  // alone decides whether 334 keeps its 1.
  RunOptionCases({{"user name", {{334, 1}, {771, 1}}, 1, {{334, 1}}, {}, {{1033, "u"}}}});
}

// The disk converter looks its print type up before it asks the disks; without the print type it asks nothing.
TEST_F(MirvashTest, DiskConverterLooksItsTargetUpFirst) {
  ASSERT_NE(Open(), nullptr);
  // Each row lists the items, the reads expected in order, and the items afterwards. With both
  // disks at 0 the print type is read again to test its value: 2 becomes 0, which brings two
  // further reads, while 4 is left alone after that one. With the RAM disk present the reads stop
  // at 1429.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_HDDRAMDisk", {{334, 2}, {771, 0}, {1429, 0}}, {334, 771, 1429, 334, 334, 334}, {{334, 0}}},
      {"DEVAC_HDDRAMDisk", {{334, 1}, {771, 0}, {1429, 1}}, {334, 771, 1429}, {{334, 1}}},
      {"DEVAC_HDDRAMDisk", {{334, 4}, {771, 0}, {1429, 0}}, {334, 771, 1429, 334}, {{334, 4}}},
      {"DEVAC_HDDRAMDisk", {{771, 0}, {1429, 0}}, {}},
  });
}

TEST_F(MirvashTest, DeviceRules) {
  // Each case is built to break one rule. The RAM disk with a hard disk stores memory 1 so that
  // RAMDisktoMEMORY stays quiet. An owner item of 7 without a name is refused while its own pop-up
  // item is 0: 1068 goes with 1031, and 1069 with 1082.
  RunOptionCases({
      {"RAM disk with the smallest memory", {{1429, 1}, {803, 0}}, 0, {}, "RAMDisktoMEMORY"},
      {"RAM disk and hard disk", {{1429, 1}, {803, 1}, {771, 1}}, 0, {}, "RAMDisktoHDD"},
      {"job owner by name without one", {{1031, 7}, {1068, 0}}, 0, {}, "JobOwnerName"},
      {"job owner by name, pop-up", {{1031, 7}, {1068, 1}}, 1},
      {"user job owner by name without one", {{1082, 7}, {1069, 0}}, 0, {}, "JobOwnerName"},
  });
  // Models 1354 and 4100 take the RAM disk with any memory.
  for (int n : {1, 5}) {
    SCOPED_TRACE(n);
    // The driver name selects the model, so it has to be installed again before the cases for that
    // model run.
    Install(catalogue::MirvashDriverName(n), "6.4.0.12", MirvashItems);
    RunOptionCases({{"RAM disk with the smallest memory", {{1429, 1}, {803, 0}}, 1, {{1429, 1}}}});
  }
  // Model 1355: the rule reads both items; on 4100 it does not look at them.
  Install(catalogue::MirvashDriverName(2), "6.4.0.12", MirvashItems);
  // A missing memory item is refused just like the smallest memory, whereas a stored 2 passes.
  RunOptionCases({{"memory item missing", {{1429, 1}, {803, kAbsent}}, 0, {}, "RAMDisktoMEMORY"},
                  {"larger memory", {{1429, 1}, {803, 2}}, 1, {{1429, 1}}}});
  Install(catalogue::MirvashDriverName(5), "6.4.0.12", MirvashItems);
  // The same items that model 1355 refuses above are accepted here.
  RunOptionCases({{"memory item missing", {{1429, 1}, {803, kAbsent}}, 1}});
}

TEST_F(MirvashTest, UserPapers) {
  ASSERT_NE(Open(), nullptr);
  // The rows sit on both sides of each limit. In unit 1 the first side runs from 1270 to 3556 and
  // the second may reach 2159. Unit 2 repeats the limits divided by 2.54: 3556 becomes 1400, 1270
  // becomes 500, and 500 by 299 falls just short of the lower limit of 300 for the second side.
  // 2000 by 2100 has both sides within range and still fails because the second is longer than the
  // first, while equal sides pass.
  RunUserFormsHJVer6(
      {
          {3556, 2159, 1, true},
          {3557, 2159, 1, false},
          {3556, 2160, 1, false},
          {1270, 1270, 1, true},
          {1269, 762, 1, false},
          {2000, 2100, 1, false},
          {1400, 850, 2, true},
          {1401, 850, 2, false},
          {500, 300, 2, true},
          {500, 299, 2, false},
      },
      true);
}

TEST_F(MirvashTest, JobOwner) {
  StartItems();
  Given({{1031, 7}});
  SetText(1025, "Tanaka");
  ASSERT_NE(Open(), nullptr);
  int mode = 0;
  // Room for 32 characters and the closing zero, which matches the longest job-owner name that
  // DeviceRecordWrites accepts.
  char name[33] = {};
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_STREQ(name, "Tanaka");
  // The user level when the account mode is set.
  SetInt(1067, 1), SetInt(1082, 0);
  // Opened again after the items have changed. With 1067 at 1 the mode comes from 1082, whose
  // stored 0 is reported as 1, and the name is empty although item 1025 still holds "Tanaka".
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 1);
  EXPECT_STREQ(name, "");
  // A mode the table lacks writes nothing (and setting on the fixture's spooler answers 0 as well).
  EXPECT_EQ(h->object->SetJobOwner(2, "x"), 0);
  // Since an answer of 0 can have either cause, the stored item is checked as well; it must still
  // hold the 0 set above.
  EXPECT_EQ(Int(1082), 0);
}

}  // namespace

namespace {

using namespace modeltest;

TEST_F(MirvashTest, StatusFields) {
  // Each row gives stored items, a field's offset and the value expected there. Several items can
  // feed one field: at 70 both 334 and 336 count, giving 7 for {0, 1} and 3 for {2, 0}. A stored
  // value unknown to the field's table reads as 0, as 407 at 6 does, whereas 257 reads as 5.
  RunStatusFields({
      {{{488, 0}, {8197, 2}}, 224, 0},
      {{{488, 1}, {8197, 3}}, 224, 5},
      {{{334, 0}, {336, 1}}, 70, 7},
      {{{334, 2}, {336, 0}}, 70, 3},
      {{{407, 257}}, 258, 5},
      {{{407, 261}}, 258, 13},
      {{{407, 6}}, 258, 0},
      {{{409, 4}}, 262, 6},
      {{{415, 2}, {416, 0}, {417, 9999}, {418, 1}}, 264, 2},
      {{{417, 9999}}, 270, 9999},
      {{{4118, 3}}, 1114, 4},
      {{{571, 2}}, 1248, 3},
      {{{968, 1}}, 1088, 1},
      {{{8242, 0}}, 1186, 1},
      {{{4111, 1}}, 1048, 2},
      // Features the family does not offer.
      {{}, 32, 0},
      {{{336, 1}}, 236, 0},
      {{}, 1134, 0},
  });
}

// The device record read by printer group and memory variant; model 1353 is a larger printer of variant B.
TEST_F(MirvashTest, DeviceRecordReads) {
  // Record values are codes of their own and not the stored numbers. Three tray modules read as 5
  // and a hard disk at 0 as 2. The memory code comes from 803 and 1428 together: {0, 256} gives
  // 123 and {3, 1024} gives 137, but {3, 768} has no row and gives 0. A password length of 12 is
  // passed on, while 13 gives 0.
  RunDeviceFields({
      {{{775, 0}}, offsetof(DeviceInfo, sDuplexUnit), 1},
      {{{775, 0}}, offsetof(DeviceInfo, sDuplex), 1},
      {{}, offsetof(DeviceInfo, sPaperSizeGroup), 2},
      {{{771, 1}}, offsetof(DeviceInfo, sHardDisk), 1},
      {{{771, 0}}, offsetof(DeviceInfo, sHardDisk), 2},
      {{{805, 3}}, offsetof(DeviceInfo, sTrayModuleSelect), 5},
      {{{805, 4}}, offsetof(DeviceInfo, sTrayModuleSelect), 0},
      {{{803, 0}, {1428, 256}}, offsetof(DeviceInfo, sMemorySelect), 123},
      {{{803, 3}, {1428, 1024}}, offsetof(DeviceInfo, sMemorySelect), 137},
      {{{803, 3}, {1428, 768}}, offsetof(DeviceInfo, sMemorySelect), 0},
      {{{1055, 2}}, offsetof(DeviceInfo, sCopyDefaultSource), 3},
      {{{1055, 0}}, offsetof(DeviceInfo, sCopyDefaultSource), 2},
      {{{811, 12}}, offsetof(DeviceInfo, sMinLengthPassword), 12},
      {{{811, 13}}, offsetof(DeviceInfo, sMinLengthPassword), 0},
      {{{1067, 0}}, offsetof(DeviceInfo, sAccountMode), 1},
      {{{1068, 1}}, offsetof(DeviceInfo, sAccountPopUpAdmin), 2},
      {{{1069, 0}}, offsetof(DeviceInfo, sAccountPopUpUser), 1},
      {{{1074, 1}}, offsetof(DeviceInfo, sUserIDAsteriskAdmin), 1},
      {{{1073, 0}}, offsetof(DeviceInfo, sAccountBeforeSettingUser), 2},
      {{{1031, 7}}, offsetof(DeviceInfo, sJobOwner), 8},
      {{{1082, 3}}, offsetof(DeviceInfo, sJobOwnerUser), 0},
      {{{1107, 1}}, offsetof(DeviceInfo, sEnableJBA), 1},
      {{{1429, 1}}, offsetof(DeviceInfo, sRAMDisk), 1},
      // Options the frame reports and the family lacks.
      {{{780, 1}}, offsetof(DeviceInfo, sSideTray), 0},
      {{{769, 1}}, offsetof(DeviceInfo, sBigTray), 0},
      {{{1061, 9}}, 414, 0},
      {{{802, 1}}, 770, 0},
      // Left as the frame reads them.
      {{{1028, 1}}, offsetof(DeviceInfo, sAppLink), 1},
      {{{1037, 5}}, offsetof(DeviceInfo, sSubstTray), 6},
  });
  // By model, of both brands: variant A (1354, 4100) knows 768 and 1024 only; the smaller printers (1355, 4101)
  // have no hard disk field and one tray module; 4099 is a larger printer of variant B.
  const auto variantA = std::vector<RecordFieldCase>{
      {{{803, 0}, {1428, 256}}, offsetof(DeviceInfo, sMemorySelect), 0},
      {{{803, 0}, {1428, 768}}, offsetof(DeviceInfo, sMemorySelect), 136},
      {{{803, 1}, {1428, 1024}}, offsetof(DeviceInfo, sMemorySelect), 137},
      {{{805, 3}}, offsetof(DeviceInfo, sTrayModuleSelect), 5},
      {{{771, 1}}, offsetof(DeviceInfo, sHardDisk), 1},
  };
  // One tray module still reads as 3 here, but two have no row and read as 0.
  const auto smaller = std::vector<RecordFieldCase>{
      {{{771, 1}}, offsetof(DeviceInfo, sHardDisk), 0},
      {{{805, 2}}, offsetof(DeviceInfo, sTrayModuleSelect), 0},
      {{{805, 1}}, offsetof(DeviceInfo, sTrayModuleSelect), 3},
      {{{803, 1}, {1428, 512}}, offsetof(DeviceInfo, sMemorySelect), 131},
  };
  const auto largerB = std::vector<RecordFieldCase>{
      {{{803, 0}, {1428, 256}}, offsetof(DeviceInfo, sMemorySelect), 123},
      {{{805, 3}}, offsetof(DeviceInfo, sTrayModuleSelect), 5},
      {{{771, 1}}, offsetof(DeviceInfo, sHardDisk), 1},
  };
  // Each number is an index into kMirvashModelIds. Indexes 1 and 5 share the rows of variant A,
  // and 2 and 3 those of the smaller printers.
  const std::pair<int, std::vector<RecordFieldCase>> byModel[] = {
      {1, variantA}, {2, smaller}, {3, smaller}, {4, largerB}, {5, variantA}};
  for (const auto& [n, cases] : byModel) {
    SCOPED_TRACE(catalogue::kMirvashModelIds[n]);
    Install(catalogue::MirvashDriverName(n), "6.4.0.12", MirvashItems);
    RunDeviceFields(cases);
  }
}

TEST_F(MirvashTest, DeviceRecordTexts) {
  StartItems();
  // Items 1064 and 1065 cross over in the record: the fields follow one another at 804, 821 and
  // 838, yet 1064 lands at 838 and 1065 at 821. Different texts are used so that a swap would be
  // noticed.
  GivenTexts({{1063, "form-1"}, {1064, "form-3"}, {1065, "form-2"}, {1051, "cleared"}, {1025, "Tanaka"}});
  DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(d, nullptr);
  // The checks from here to the release are EXPECT and not ASSERT, so a wrong text does not skip
  // qvPAPI_DestroyDevice.
  EXPECT_EQ(TextAt(d, 804, 17), "form-1");
  EXPECT_EQ(TextAt(d, 838, 17), "form-3");
  EXPECT_EQ(TextAt(d, 821, 17), "form-2");
  EXPECT_EQ(TextAt(d, 416, 36), "Tanaka");
  // Item 1051 holds "cleared", but all 129 bytes from 550 to 678 must be zero, so no part of the
  // text may remain behind a leading zero.
  for (size_t at = 550; at < 550 + 129; ++at) EXPECT_EQ(reinterpret_cast<BYTE*>(d)[at], 0) << at;
  qvPAPI_DestroyDevice(d);
}

// Writes chars + 1 bytes because of the closing zero, so the field must be larger than chars.
// Sixteen characters in the 17 bytes of text838 are an exact fit.
void Fill(char* field, size_t chars) {
  std::memset(field, 'a', chars);
  field[chars] = 0;
}

TEST_F(MirvashTest, DeviceRecordWrites) {
  RunDeviceCases(
      {
          {"options through their tables",
           [](DeviceInfo& d) {
             // Codes turn back into stored values here: 5 becomes three tray modules, 131 becomes
             // memory 1 with 512, and sAccountPopUpAdmin at 1 becomes 0.
             d.sHardDisk = 1, d.sTrayModuleSelect = 5, d.sMemorySelect = 131, d.sJobOwner = 2, d.sAppLink = 1,
             d.sCopyDefaultSource = 3, d.sMinLengthPassword = 12, d.sAccountMode = 2, d.sAccountPopUpAdmin = 1,
             d.sUserIDAsteriskUser = 1, d.sEnableJBA = 1, d.sHeaderPrintSetting = 1;
           },
           1,
           {{771, 1}, {805, 3}, {803, 1}, {1428, 512}, {1031, 0}, {1028, 1}, {1055, 2}, {811, 12}, {1067, 1},
            {1068, 0}, {1075, 1}, {1107, 1}, {1042, 1}}},
          {"values without a row leave their items",
           [](DeviceInfo& d) {
             // None of these four codes has a row, yet the answer is 1. The items keep their
             // starting values, so an unknown code is skipped and does not make the whole write
             // fail.
             d.sSubstTray = 5, d.sMemorySelect = 124, d.sMinLengthPassword = 13, d.sTrayModuleSelect = 6;
           },
           1, {{1037, 2}, {803, 0}, {1428, 256}, {811, 3}, {805, 1}}},
          {"substitute tray 6", [](DeviceInfo& d) { d.sSubstTray = 6; }, 1, {{1037, 5}}},
          {"the RAM disk with the smallest memory is refused, nothing stored",
           [](DeviceInfo& d) { d.sRAMDisk = 1, d.sMemorySelect = 123, d.sAppLink = 1; }, 0,
           {{1429, 0}, {1028, 0}}},
          {"texts at their limits",
           [](DeviceInfo& d) { Fill(d.jobOwnerName, 32), Fill(d.accountJobOwnerName, 32), Fill(d.text774, 8); }, 1,
           {}, {{1025, std::string(32, 'a')}, {1054, std::string(32, 'a')}, {1033, std::string(8, 'a')}}},
          {"a job-owner name of 33 characters: nothing stored",
           [](DeviceInfo& d) { d.sAppLink = 1, Fill(d.jobOwnerName, 33); }, 0, {{1028, 0}}, {{1025, ""}}},
          {"a user name of 9 characters", [](DeviceInfo& d) { Fill(d.accountJobOwnerName, 5), Fill(d.text774, 9); },
           0, {}, {{1054, ""}, {1033, ""}}},
          {"a password of 12 characters", [](DeviceInfo& d) { Fill(d.text715, 12); }, 1, {},
           {{36867, std::string(12, 'a')}}},
          {"a password of 13 characters", [](DeviceInfo& d) { d.sAppLink = 1, Fill(d.text715, 13); }, 0, {{1028, 0}},
           {{36867, ""}}},
          {"only the stored form of pair 3", [](DeviceInfo& d) { Fill(d.text838, 16); }, 1, {},
           {{1064, std::string(16, 'a')}, {36866, "old"}}},
          {"both texts of pair 1 emptied clear the password and both items",
           [](DeviceInfo& d) {
             // A zero in the first byte is enough to make a text empty.
             for (char* text : {d.text1746, d.text804, d.text739, d.text838}) text[0] = 0;
           },
           1, {}, {{36865, ""}, {1063, ""}, {1034, ""}, {36866, ""}, {1056, ""}}},
      },
      [] {
        // The starting values differ from 0 so that an item which was left alone can be told from
        // one that was overwritten with 0.
        SetInt(1037, 2), SetInt(811, 3), SetInt(805, 1);
        // The two passwords, 36865 and 36866, are stored in the write-only text class, unlike the
        // other texts.
        GivenTexts({{1063, "old"}, {1034, "old"}, {1056, "old"}, {36865, "old", kDdmClassWriteOnlyText},
                    {36866, "old", kDdmClassWriteOnlyText}});
      });
}

// A text that fills its field without its zero counts as too long, in each of the five field sizes; a
// second text of a pair has no limit of its own but its field.
TEST_F(MirvashTest, DeviceTextsWithoutTheirZero) {
  const std::pair<size_t, size_t> fields[] = {{416, 36}, {774, 25}, {715, 24}, {821, 17}, {1746, 13}};
  // The items are set up anew for each field, so the check on 1028 is not affected by the round
  // before.
  for (auto [offset, size] : fields) {
    SCOPED_TRACE(offset);
    StartItems();
    EXPECT_EQ(ApplyDevice([&](DeviceInfo& d) {
                d.sAppLink = 1;
                // Exactly the field's size is filled, with no zero and nothing beyond it. Fill
                // would not do here, as it ends the text itself.
                std::memset(reinterpret_cast<BYTE*>(&d) + offset, 'a', size);
              }),
              0);
    // sAppLink was set to 1 along with the bad text; 1028 still at 0 shows that the refusal comes
    // before anything is stored.
    EXPECT_EQ(Int(1028), 0);
  }
}

// The smaller model writes no hard disk and knows one tray module; model 1354 its two memory sizes.
TEST_F(MirvashTest, DeviceRecordWritesByModel) {
  Install(catalogue::MirvashDriverName(2), "6.4.0.12", MirvashItems);
  RunDeviceCases(
      {
          {"no hard disk field", [](DeviceInfo& d) { d.sHardDisk = 1, d.sTrayModuleSelect = 3; }, 1,
           {{771, 0}, {805, 1}}},
          {"two tray modules are unknown", [](DeviceInfo& d) { d.sTrayModuleSelect = 4; }, 1, {{805, 0}}},
      });
  // The setup is extended so that 1428 starts at 768, a size this variant knows.
  Install(catalogue::MirvashDriverName(1), "6.4.0.12", [] {
    MirvashItems();
    SetInt(1428, 768);
  });
  // Code 123 leaves both items as they were, and 137 stores 1 with 1024. Variant B reads the same
  // 137 from 803 at 3, so the code alone does not tell what 803 holds.
  RunDeviceCases(
      {
          {"a size of variant B changes neither item", [](DeviceInfo& d) { d.sMemorySelect = 123; }, 1,
           {{803, 0}, {1428, 768}}},
          {"1024", [](DeviceInfo& d) { d.sMemorySelect = 137; }, 1, {{803, 1}, {1428, 1024}}},
      });
}

// Each field is traced before it is written, the memory twice; a new password never reaches the trace.
TEST_F(MirvashTest, DeviceRecordTrace) {
  // The fields stand in the order they are written. sHardDisk has to stay first, because the
  // expectation for the smaller model is this list without its first entry.
  const std::vector<std::string> larger = {
      "sHardDisk", "sTrayModuleSelect", "sMemorySelect", "sMemorySelect", "sJobOwner", "sAppLink", "sSubstTray",
      "sMetafileSpooling", "sHeaderPrintSetting", "sCopyDefaultSource", "sMinLengthPassword", "sAccountMode",
      "sAccountPopUpAdmin", "sAccountBeforeSettingAdmin", "sUserIDAsteriskAdmin", "sAccountPopUpUser",
      "sAccountBeforeSettingUser", "sUserIDAsteriskUser", "sJobOwnerUser", "sEnableJBA", "sRAMDisk"};
  for (int n : {0, 2}) {
    SCOPED_TRACE(n);
    Install(catalogue::MirvashDriverName(n), "6.4.0.12", MirvashItems);
    StartItems();
    DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), 0);
    ASSERT_NE(d, nullptr);
    // Ten characters and the zero fit into the 13 bytes of the field, so the password is stored
    // whole and can be searched for as it stands.
    lstrcpynA(d->text1746, "secret-one", 13);
    // The sink is in place before Open, so messages from opening are collected too, and Open is
    // asked for trace and verbose output.
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
    qvPAPI_DestroyDevice(d);
    std::vector<std::string> fields;
    std::string trace;
    for (const std::string& t : s.sink.Texts()) {
      // rfind with position 0 matches only at the start of a text, and substr(8) then cuts off the
      // eight characters of "lpInfo->".
      if (t.rfind("lpInfo->", 0) == 0) fields.push_back(t.substr(8));
      // Every message is joined, not just the field lines, so the search for the password covers
      // the whole trace.
      trace += t + "\n";
    }
    // The smaller model has no hard disk field.
    EXPECT_EQ(fields, n == 0 ? larger : std::vector<std::string>(larger.begin() + 1, larger.end()));
    EXPECT_EQ(trace.find("secret-one"), std::string::npos);
    // The password must have been stored; otherwise its absence from the trace would prove
    // nothing.
    EXPECT_EQ(Text(36865), "secret-one");
  }
}

}  // namespace
