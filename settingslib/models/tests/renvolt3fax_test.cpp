// The Renvolt III fax classes: registrations by version, the III generation's fax members in both forms on the
// printer classes, the book of 200, and the device records of a fax driver.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/renvolt/renvolt3fax.h"
#include "settingslib/models/tests/dorvel_items.h"
#include "settingslib/models/tests/renvolt3_items.h"

namespace {

using namespace modeltest;

class RenvoltIIIFax : public ModelTest {
 protected:
  void SetUp() override { UseVersion("2.7.0.3"); }
  void UseVersion(const std::string& version) {
    Install(catalogue::RenvoltIIIFaxDriverName(2), version, RenvoltIIIFaxItems);
    StartItems();
  }
};

TEST_F(RenvoltIIIFax, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  for (int k = 0; k < catalogue::kRenvoltIIIModels; ++k) {
    const std::string name = catalogue::RenvoltIIIFaxDriverName(k);
    cases.push_back({name, "2.7.0.3", typeid(CQvDdmRenvoltIIIVariant1), 174, 1250 + k, kKindFax});
    cases.push_back({name, "2.7.2.5", typeid(CQvDdmRenvoltIII_PLVariant1), 174, 1250 + k, kKindFax});
  }
  cases.push_back({catalogue::RenvoltIIIFaxDriverName(0), "2.7.2.4", typeid(CQvDdmRenvoltIIIVariant1), 174, 1250,
                   kKindFax});
  cases.push_back({catalogue::RenvoltIIIFaxDriverName(0), "2.7.0.2"});
  RunRegistrationCases(cases, RenvoltIIIFaxItems);
}

// The fax members after the printer class's; the paper-type rule of the Renvolt class gives way to the fax
// form's at the end; the book of 200.
TEST_F(RenvoltIIIFax, MembersOfBothForms) {
  for (const char* version : {"2.7.0.3", "2.7.2.5"}) {
    SCOPED_TRACE(version);
    UseVersion(version);
    const bool later = std::string(version) == "2.7.2.5";
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters);
    EXPECT_EQ(converters.size(), 168u + (later ? 2u : 0u));  // the others replace the base's
    EXPECT_EQ(converters[converters.size() - (later ? 29 : 27)], "AC_FaxToNAISEN");
    EXPECT_EQ(converters.back(), "AC_FaxOnSendNumber");
    EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_FaxFromSipFaxNum"), later ? 1 : 0);
    const auto rules = Names(h->object->rules);
    EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPETYPE");
    EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_PAPERSIZEtoPAPETYPE"), 1);
    EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
    EXPECT_EQ(Working(19), -1);
    Close();
    RunSettings({
        {"FaxToGAISEN:0123[G3]", {{380, 199}}, 1, {{380, 200}}},
        {"FaxToGAISEN:0123[G3]", {{380, 200}}, 0},
        {"FaxRes:400x400", {}, 1, {{523, 2}}},
        {"Copies:9999", {}, 1, {{12, 9999}}},
        {"SpecifyOffsetUnit:Units", {{18, 0}}, 1, {{4121, 2}}},
    }, kWorkingOnly);
  }
}

// A fax driver's device record: the printer's options 0, the extension memory 1; the later version's SIP fax
// and fax unit.
TEST_F(RenvoltIIIFax, DeviceRecords) {
  for (const char* version : {"2.7.0.3", "2.7.2.5"}) {
    SCOPED_TRACE(version);
    UseVersion(version);
    const bool later = std::string(version) == "2.7.2.5";
    const std::vector<BYTE> bytes = Device({{771, 1}, {803, 4}, {1058, 1}, {785, 0}, {797, 1}, {827, 0}, {1043, 1}});
    ASSERT_FALSE(bytes.empty());
    const DeviceInfo* d = reinterpret_cast<const DeviceInfo*>(bytes.data());
    for (size_t at : {offsetof(DeviceInfo, sDuplex), offsetof(DeviceInfo, sOffsetTray),
                      offsetof(DeviceInfo, sHardDisk), offsetof(DeviceInfo, sMemorySelect),
                      offsetof(DeviceInfo, sPanchHoleSetting), offsetof(DeviceInfo, sFaxG4Kit)})
      EXPECT_EQ(Word(d, at), 0) << at;
    EXPECT_EQ(d->sFaxExtMemory, 1);
    EXPECT_EQ(d->sFaxSendMarker, 1);
    EXPECT_EQ(d->sFaxUnit, later ? 1 : 0);
    if (later) {
      EXPECT_EQ(d->sSipFax, 2);
    }
  }
}

// The fax block after the texts and before the passwords: the sending options and the fixed memory value, no
// fax kit; the later version's with the SIP fax and the fax unit; nothing at all when a text is too long.
TEST_F(RenvoltIIIFax, DeviceUpdate) {
  const auto before = [](DeviceInfo& d) {
    d.sFinisherTray = 2;
    d.sPanchHoleSetting = 5;
  };
  const auto sending = [](DeviceInfo& d) {
    d.sFaxSendMarker = 2, d.sFaxSendPopUp = 1, d.sFaxPrintReport = 3, d.sFaxG4Kit = 1, d.sFaxExtMemory = 2;
  };
  const auto sip = [](DeviceInfo& d) { d.sSipFax = 2, d.sFaxUnit = 2; };
  const auto tooLong = [](DeviceInfo& d) {
    std::memset(d.text774, 'u', sizeof d.text774);
    d.sFaxSendPopUp = 1, d.sSipFax = 2;
  };
  const std::vector<Item> given = {{1043, 1}, {1081, 0}, {1044, 0}, {1310, 5}, {784, 0}, {785, 1}};
  RunDeviceCases({
      {"sending options", sending, 1, {{1043, 0}, {1081, 1}, {1044, 2}, {1310, 0x107D0}, {784, 0}, {785, 1}}, {},
       given},
      {"no SIP fax here", sip, 1, {{827, 1}, {797, 1}}, {}, given},
      {"a user name of 25", tooLong, 0, {{1081, 0}, {1310, 5}}, {}, given},
  }, {}, before);
  UseVersion("2.7.2.5");
  RunDeviceCases({
      {"SIP fax and fax unit", sip, 1, {{827, 0}, {797, 0}, {1310, 0x107D0}}, {}, given},
      {"a user name of 25", tooLong, 0, {{827, 1}, {1081, 0}, {1310, 5}}, {}, given},
  }, {}, before);
}

}  // namespace
