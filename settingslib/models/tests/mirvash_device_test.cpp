// The Mirvash device options, user papers and job owner; setting the job owner on the fixture's spooler
// answers 0.
#include <string>
#include <vector>

#include "settingslib/models/tests/mirvash_items.h"

namespace {

using namespace modeltest;

TEST_F(MirvashTest, DeviceMemberLists) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_TrayModuleSelect", "DEVAC_HDDRAMDisk", "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_RAMDisktoMEMORY", "DEVCSR_RAMDisktoHDD", "DEVCSR_JobOwnerName"}));
}

TEST_F(MirvashTest, DeviceOptionsCorrectSettings) {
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
  RunOptionCases({{"user name", {{334, 1}, {771, 1}}, 1, {{334, 1}}, {}, {{1033, "u"}}}});
}

TEST_F(MirvashTest, DeviceRules) {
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
    Install(catalogue::MirvashDriverName(n), "6.4.0.12", MirvashItems);
    RunOptionCases({{"RAM disk with the smallest memory", {{1429, 1}, {803, 0}}, 1, {{1429, 1}}}});
  }
  // Model 1355: the rule reads both items; on 4100 it does not look at them.
  Install(catalogue::MirvashDriverName(2), "6.4.0.12", MirvashItems);
  RunOptionCases({{"memory item missing", {{1429, 1}, {803, kAbsent}}, 0, {}, "RAMDisktoMEMORY"},
                  {"larger memory", {{1429, 1}, {803, 2}}, 1, {{1429, 1}}}});
  Install(catalogue::MirvashDriverName(5), "6.4.0.12", MirvashItems);
  RunOptionCases({{"memory item missing", {{1429, 1}, {803, kAbsent}}, 1}});
}

TEST_F(MirvashTest, UserPapers) {
  ASSERT_NE(Open(), nullptr);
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
  char name[33] = {};
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_STREQ(name, "Tanaka");
  // The user level when the account mode is set.
  SetInt(1067, 1), SetInt(1082, 0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 1);
  EXPECT_STREQ(name, "");
  // A mode the table lacks writes nothing (and setting on the fixture's spooler answers 0 as well).
  EXPECT_EQ(h->object->SetJobOwner(2, "x"), 0);
  EXPECT_EQ(Int(1082), 0);
}

}  // namespace

namespace {

using namespace modeltest;

TEST_F(MirvashTest, StatusFields) {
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

}  // namespace
