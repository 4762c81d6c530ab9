// The PontiskPL generation: its fax class's members, and the memory, copy default source and JBA switch of
// its device record and device update.
#include <string>
#include <vector>

#include "settingslib/catalogue/pontisk_drivers.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/tests/pontisk_items.h"
#include "settingslib/models/tests/read_order.h"

namespace {

using namespace modeltest;

// An index names a driver only together with the flag, since printers and faxes are looked up
// separately: the same 0 gives one name with fax set and another without.
std::string DriverOf(int model, bool fax) {
  return fax ? catalogue::PontiskFaxDriverName(model) : catalogue::PontiskDriverName(model);
}

class PontiskPL : public ModelTest {
 protected:
  void Use(int model, bool fax = false) { Install(DriverOf(model, fax), "2.6.9.1", PontiskPLItems); }
};

TEST_F(PontiskPL, FaxMembers) {
  Use(0, true);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto c = Names(h->object->converters);
  // Compares the tail alone, so a converter added ahead of these four goes unnoticed, while one
  // appended after them fails the test. The list must hold at least four names.
  EXPECT_EQ(std::vector<std::string>(c.end() - 4, c.end()),
            (std::vector<std::string>{"AC_AdjustColorBalance", "AC_FaxToNAISEN", "AC_FaxToGAISEN", "AC_FaxToNumber"}));
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_OUTPAPERtoPAPERTYPE");
  Close();
  // The paper-type rule is switched off: transparencies on the custom size from the bypass tray pass.
  RunRules({{"Copies:1", {{265, 4}, {388, 3}, {8, 256}}, ""}});
}

TEST_F(PontiskPL, DeviceRecords) {
  // Positions in the drivers array below, not series numbers: k3 is 1. Reordering or inserting a
  // driver row needs the same change here.
  enum { k0, k3, k0Fax };
  const DriverRow drivers[] = {
      {"series 0", DriverOf(0, false), "2.6.9.1", PontiskPLItems},
      {"series 3", DriverOf(3, false), "2.6.9.1", PontiskPLItems},
      {"series 0 fax", DriverOf(0, true), "2.6.9.1", PontiskPLItems},
  };
  // Each row gives the driver, the items set beforehand, the record field and the value expected
  // in it. Equal items can differ by driver: 803 at 1 yields 2 on series 0 but 0 on series 3, and
  // 1055 at 2 yields 3 on the printer but 0 on the fax.
  const std::vector<OnDriver<RecordFieldCase>> cases = {
      {k0, {{{803, 4}}, 772, 9}},  {k0, {{{803, 1}}, 772, 2}},   {k3, {{{803, 4}}, 772, 9}},
      {k3, {{{803, 1}}, 772, 0}},  {k0, {{{1107, 1}}, 954, 1}},  {k0Fax, {{{1107, 0}}, 954, 2}},
      {k0, {{{1055, 2}}, 400, 3}}, {k0, {{{1055, 0}}, 400, 2}},  {k0Fax, {{{1055, 2}}, 400, 0}},
      {k3, {{{770, 0}}, 286, 1}},
  };
  RunOnDrivers(drivers, cases, [&](const std::vector<RecordFieldCase>& c) { RunDeviceFields(c); });
}

// After the Pontisk record: the memory, the JBA switch, then the copy default source.
TEST_F(PontiskPL, DeviceRecordReadsInOrder) {
  Use(0);
  SinkScope s;
  // The order of the reads is recovered from log text, so the trace and verbose flags are needed,
  // and the sink has to exist before the calls it listens to.
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  DeviceInfo d{};
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  const std::vector<unsigned> reads = ItemReads(s.sink.Texts(), "CQvDdmPontiskPL::GetDeviceInfo()");
  // Stops the test before end() - 3 below could step in front of the list, for instance when the
  // method name in the log no longer matches and no read is found.
  ASSERT_GE(reads.size(), 3u);
  EXPECT_EQ(std::vector<unsigned>(reads.end() - 3, reads.end()), (std::vector<unsigned>{803, 1107, 1055}));
  Close();
}

TEST_F(PontiskPL, DeviceUpdate) {
  // The two models store the same memory value differently: 2 becomes 803 = 1 on model 0 and 803 =
  // 2 on model 4. The other cases expect equal results on both.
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
               // The finisher and booklet trays are given non-zero values on purpose: both 807 and
               // 794 must still end at 0, which shows that the mailbox value 2 overrides them.
               d.sMailBoxFinisher = 2;
               d.sFinisherTray = 3;
               d.sBookletTray = 1;
             },
             1, {{807, 0}, {794, 0}}},
        });
  }
}

}  // namespace
