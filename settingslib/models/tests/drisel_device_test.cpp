// CQvDdmDrisel_40's device options: the option rules and the settings that follow the options.
#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/drisel/drisel.h"
#include "settingslib/models/tests/drisel_items.h"

namespace {

using namespace modeltest;

// The class under a name of the fixture's own until its registration is made.
class DriselDevice : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CQvDdmDrisel_40>>(
        machine, std::string(catalogue::kFixtel3300Pcl.name), "2.5.0.0", kKindPrinter, 120, 1054);
    startItems = DriselItems;
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CQvDdmDrisel_40>> model_;
};

TEST_F(DriselDevice, MemberLists) {
  DriselItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Names(h->object->rules).size(), 76u);
  EXPECT_EQ(Names(h->object->rules).front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_FORMOVERLAYtoUSEFORMNAME");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_Finisher", "DEVAC_TrayModule",
                                      "DEVAC_HCF", "DEVAC_PaperSizeGroup", "DEVAC_8K16K",
                                      "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_MemorytoHDD", "DEVCSR_HCFtoTrayModule", "DEVCSR_FinishertoTrayModule",
                                      "DEVCSR_HDDtoFinisher", "DEVCSR_TrayModule", "DEVCSR_OStoJobOwner",
                                      "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", "DEVCSR_JobOwnerName"}));
}

TEST_F(DriselDevice, OptionRulesRefuseTheUpdate) {
  RunOptionCases({
      {"the finisher without the hard disk", {{773, 1}, {805, 1}, {334, 1}}, 0, {{334, 1}, {773, 1}}},
      {"the finisher with the hard disk", {{773, 1}, {805, 1}, {771, 1}}, 1},
      {"the finisher without a tray module", {{773, 1}, {771, 1}, {805, 0}}, 0},
      {"the feeder without a tray module", {{769, 1}, {805, 0}}, 0},
      {"the feeder with a tray module", {{769, 1}, {805, 1}}, 1},
      {"tray module 3", {{805, 3}}, 0},
      {"tray module 0", {{805, 0}}, 1},
      {"memory 1 with the hard disk", {{803, 1}, {771, 1}}, 0},
      {"memory 2 with the hard disk", {{803, 2}, {771, 1}}, 1},
      {"a finisher value out of range", {{773, 2}, {771, 0}}, 0},
      {"a mail report without an address", {{1050, 1}}, 0},
      {"the hard disk absent", {{771, kAbsent}}, 0},
  });
}

TEST_F(DriselDevice, SettingsThatFollowTheOptions) {
  // The finisher with what it needs, in the group of the 8K sizes.
  const std::vector<Item> k8KFinisher = {{773, 1}, {771, 1}, {805, 1}, {804, 2}};
  auto with = [](std::vector<Item> a, const std::vector<Item>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  RunOptionCases({
      {"no hard disk and no finisher", {{771, 0}, {773, 0}, {334, 2}, {331, 2}, {320, 2}, {341, 1}}, 1,
       {{334, 0}, {331, 0}, {320, 0}, {341, 0}}},
      {"no finisher: the output tray", {{266, 23}, {444, 14}, {320, 1}, {326, 771}}, 1,
       {{266, 1}, {444, 0}, {320, 0}, {326, 0}}},
      {"no finisher: the main tray stays", {{266, 1}, {444, 2}, {344, 514}}, 1, {{266, 1}, {444, 2}, {344, 0}}},
      {"two-tray module without the large trays", {{805, 1}, {265, 261}, {389, 262}, {481, 1}}, 1,
       {{265, 7}, {389, 7}, {481, 0}}},
      {"two-tray module keeps Tray3", {{805, 1}, {265, 2}}, 1, {{265, 2}}},
      {"large module without Tray4", {{805, 2}, {265, 257}, {333, 262}, {332, 1}}, 1,
       {{265, 7}, {333, 262}, {332, 1}}},
      {"no module: the cover from Tray1", {{805, 0}, {333, 2}, {332, 2}}, 1, {{333, 1}, {332, 0}}},
      {"no feeder: Tray6", {{769, 0}, {265, 11}, {333, 11}, {332, 1}}, 1, {{265, 7}, {333, 1}, {332, 0}}},
      {"group 1: COM10 and B4", {{804, 1}, {8, 20}, {262, 12}}, 1, {{8, 9}, {262, 12}}},
      {"group 0: COM10 stays, B4 goes", {{804, 0}, {8, 20}, {262, 12}}, 1, {{8, 20}, {262, 267}}},
      {"group 2: Hagaki", {{804, 2}, {8, 43}}, 1, {{8, 9}}},
      {"group 5 changes nothing", {{804, 5}, {8, 43}}, 1, {{8, 43}}},
      {"set 0 without the wide sizes, mixed staples", with(k8KFinisher, {{806, 0}, {8, 283}, {320, 9}, {437, 1}}), 1,
       {{8, 9}, {437, 0}, {320, 0}}},
      {"set 0, the wide paper with an output size", with(k8KFinisher, {{806, 0}, {8, 283}, {262, 9}, {320, 9}, {437, 1}}),
       1, {{8, 9}, {437, 1}, {320, 9}}},
      {"set 0, a wide output size", with(k8KFinisher, {{806, 0}, {262, 282}, {320, 2}}), 1, {{262, 267}, {320, 0}}},
      {"set 1 keeps the wide sizes", with(k8KFinisher, {{806, 1}, {8, 283}, {320, 9}}), 1, {{8, 283}, {320, 9}}},
      {"set 1 without the narrow sizes", with(k8KFinisher, {{806, 1}, {8, 257}, {262, 258}, {320, 1}, {437, 1}}), 1,
       {{8, 9}, {262, 267}, {320, 0}, {437, 1}}},
      {"set 2 changes nothing", with(k8KFinisher, {{806, 2}, {8, 257}, {320, 1}}), 1, {{8, 257}, {320, 1}}},
      {"a sample print without a user name", {{334, 2}, {771, 1}}, 1, {{334, 0}}},
      {"no duplex unit", {{775, 0}, {16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
  });
}

}  // namespace
