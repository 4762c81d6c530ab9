// The PontiskPL generation: its fax class's members, and the memory, copy default source and JBA switch of
// its device record and device update.
#include <string>
#include <vector>

#include "settingslib/catalogue/pontisk_drivers.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/tests/pontisk_items.h"

namespace {

using namespace modeltest;

std::string DriverOf(int model, bool fax) {
  return fax ? catalogue::PontiskFaxDriverName(model) : catalogue::PontiskDriverName(model);
}

class PontiskPL : public ModelTest {
 protected:
  void Use(int model, bool fax = false) {
    Install(DriverOf(model, fax), "2.6.9.1", [] {
      PontiskItems();
      SetInt(1107, 0);
    });
  }
};

TEST_F(PontiskPL, FaxMembers) {
  Use(0, true);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto c = Names(h->object->converters);
  EXPECT_EQ(std::vector<std::string>(c.end() - 4, c.end()),
            (std::vector<std::string>{"AC_AdjustColorBalance", "AC_FaxToNAISEN", "AC_FaxToGAISEN", "AC_FaxToNumber"}));
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_OUTPAPERtoPAPERTYPE");
  Close();
  // The paper-type rule is switched off: transparencies on the custom size from the bypass tray pass.
  RunRules({{"Copies:1", {{265, 4}, {388, 3}, {8, 256}}, ""}});
}

TEST_F(PontiskPL, DeviceRecords) {
  struct Case {
    int model;
    bool fax;
    std::vector<Item> given;
    size_t offset;
    SHORT want;
  } cases[] = {
      {0, false, {{803, 4}}, 772, 9},  {0, false, {{803, 1}}, 772, 2},   {3, false, {{803, 4}}, 772, 9},
      {3, false, {{803, 1}}, 772, 0},  {0, false, {{1107, 1}}, 954, 1},  {0, true, {{1107, 0}}, 954, 2},
      {0, false, {{1055, 2}}, 400, 3}, {0, false, {{1055, 0}}, 400, 2},  {0, true, {{1055, 2}}, 400, 0},
      {3, false, {{770, 0}}, 286, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << DriverOf(c.model, c.fax) << " offset " << c.offset);
    Use(c.model, c.fax);
    const std::vector<BYTE> d = Device(c.given);
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(Word(d.data(), c.offset), c.want);
  }
}

TEST_F(PontiskPL, DeviceUpdate) {
  for (int model : {0, 4}) {
    SCOPED_TRACE(DriverOf(model, false));
    Use(model);
    RunDeviceCases(
        {
            {"memory 9", [](DeviceInfo& d) { d.sMemorySelect = 9; }, 1, {{803, 4}}},
            {"memory 2", [](DeviceInfo& d) { d.sMemorySelect = 2; }, 1, {{803, model == 0 ? 1 : 2}}},
            {"copy default source 3", [](DeviceInfo& d) { d.sCopyDefaultSource = 3; }, 1, {{1055, 2}}},
            {"the JBA switch", [](DeviceInfo& d) { d.sEnableJBA = 1; }, 1, {{1107, 1}}},
            {"no mailbox finisher",
             [](DeviceInfo& d) {
               d.sMailBoxFinisher = 2;
               d.sFinisherTray = 3;
               d.sBookletTray = 1;
             },
             1, {{807, 0}, {794, 0}}},
        },
        {}, [](DeviceInfo& d) { NoDevicePasswords(d); });
  }
}

}  // namespace
