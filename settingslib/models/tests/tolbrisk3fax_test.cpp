// The Tolbrisk III fax classes: registrations by version, the III generation's fax members in both forms on
// the printer classes, the book of 200, 1200 dpi refused, and the device records of a fax driver.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tolbrisk_items.h"
#include "settingslib/models/tolbrisk/tolbrisk3fax.h"

namespace {

using namespace modeltest;

class TolbriskIIIFax : public ModelTest {
 protected:
  void SetUp() override { UseVersion("2.7.0.4"); }
  void UseVersion(const std::string& version) {
    Install(catalogue::TolbriskIIIFaxDriverName(0), version, TolbriskIIIFaxItems);
    StartItems();
  }
};

TEST_F(TolbriskIIIFax, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kTolbriskModels; ++n) {
    const std::string name = catalogue::TolbriskIIIFaxDriverName(n);
    cases.push_back({name, "2.7.0.4", typeid(CQvDdmTolbriskIIIVariant1), 172, 1244 + n, kKindFax});
    cases.push_back({name, "2.7.2.5", typeid(CQvDdmTolbriskIII_PLVariant1), 172, 1244 + n, kKindFax});
  }
  const std::string name = catalogue::TolbriskIIIFaxDriverName(1);
  cases.push_back({name, "2.7.2.4", typeid(CQvDdmTolbriskIIIVariant1), 172, 1245, kKindFax});
  cases.push_back({name, "2.7.0.3"});
  RunRegistrationCases(cases, TolbriskIIIFaxItems);
}

// The fax members after the printer class's, the paper-type rule last and once, the book of 200 and "1200"
// refused also without a set.
TEST_F(TolbriskIIIFax, MembersOfBothForms) {
  for (const char* version : {"2.7.0.4", "2.7.2.5"}) {
    SCOPED_TRACE(version);
    UseVersion(version);
    const bool later = std::string(version) == "2.7.2.5";
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters);
    EXPECT_EQ(converters.size(), 172u + (later ? 2u : 0u));  // the others replace the base's
    EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_FaxToNumber"), 1);
    EXPECT_EQ(converters[converters.size() - (later ? 29 : 27)], "AC_FaxToNAISEN");
    EXPECT_EQ(converters.back(), "AC_FaxOnSendNumber");
    EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_FaxToSipNumber"), later ? 1 : 0);
    const auto rules = Names(h->object->rules);
    EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPETYPE");
    EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_PAPERSIZEtoPAPETYPE"), 1);
    EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
    EXPECT_EQ(Working(19), -1);
    RunConverterChecks(*h->object, {{"AC_Res", 1007, "1200", 0}, {"AC_Res", 1007, "600", 1}});
    Close();
  }
}

// The later form's numbers ask the fax unit (the SIP address the SIP unit) before they look the count up.
TEST_F(TolbriskIIIFax, DestinationsAskTheirUnitBeforeTheCount) {
  UseVersion("2.7.2.5");
  ASSERT_NE(Open(), nullptr);
  RunConverterReads(*h->object, {
      {"AC_FaxToNumber", 1016, "1234[G3]", {{380, 0}, {797, 0}, {827, 1}}, 0, {797}},
      {"AC_FaxToSipNumber", 1408, "1234[G3]", {{380, 0}, {797, 1}, {827, 0}}, 0, {827}},
  });
  Close();
}

TEST_F(TolbriskIIIFax, Settings) {
  for (const char* version : {"2.7.0.4", "2.7.2.5"}) {
    SCOPED_TRACE(version);
    UseVersion(version);
    RunSettings({
        {"Res:1200", {{271, 257}}, 0},
        {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 300}, {443, 0}}},
        {"FaxRes:400x400", {}, 1, {{523, 2}}},
        {"Copies:9999", {}, 1, {{12, 9999}}},
    }, kWorkingOnly);
  }
}

// The two hundredth destination is taken, a two hundred and first is not.
TEST_F(TolbriskIIIFax, BookOf200) {
  RunSettings({
      {"FaxToGAISEN:0123[G3]", {{380, 199}}, 1, {{380, 200}}},
      {"FaxToGAISEN:0123[G3]", {{380, 200}}, 0},
  }, kWorkingOnly);
}

// A fax driver's device record: the printer's options 0, the extension memory 1, the text at 774 cleared;
// the later version's SIP fax and fax unit.
TEST_F(TolbriskIIIFax, DeviceRecords) {
  for (const char* version : {"2.7.0.4", "2.7.2.5"}) {
    SCOPED_TRACE(version);
    UseVersion(version);
    const bool later = std::string(version) == "2.7.2.5";
    const std::vector<BYTE> bytes = Device({{771, 1}, {803, 4}, {805, 2}, {785, 0}, {797, 1}, {827, 0}},
                                           {{1033, "abc"}});
    ASSERT_FALSE(bytes.empty());
    const DeviceInfo* d = reinterpret_cast<const DeviceInfo*>(bytes.data());
    for (size_t at : {offsetof(DeviceInfo, sDuplex), offsetof(DeviceInfo, sDuplexUnit),
                      offsetof(DeviceInfo, sOffsetTray), offsetof(DeviceInfo, sHardDisk),
                      offsetof(DeviceInfo, sMemorySelect), offsetof(DeviceInfo, sTrayModuleSelect),
                      offsetof(DeviceInfo, sFaxG4Kit), offsetof(DeviceInfo, sFaxLineExtentionKit)})
      EXPECT_EQ(Word(d, at), 0) << at;
    EXPECT_EQ(d->sFaxExtMemory, 1);
    EXPECT_TRUE(std::all_of(d->text774, d->text774 + sizeof d->text774, [](char c) { return c == 0; }));
    EXPECT_EQ(d->sFaxUnit, later ? 1 : 0);
    if (later) {
      EXPECT_EQ(d->sSipFax, 2);
    }
  }
}

// The fax block after the password pairs: the sending options and the fixed memory value; the later version's
// with the SIP fax and the fax unit; skipped when a text is too long.
TEST_F(TolbriskIIIFax, DeviceUpdate) {
  const auto sending = [](DeviceInfo& d) { d.sFaxSendMarker = 2, d.sFaxSendPopUp = 1, d.sFaxPrintReport = 3; };
  const auto sip = [](DeviceInfo& d) { d.sSipFax = 2, d.sFaxUnit = 2; };
  const auto tooLong = [](DeviceInfo& d) {
    std::memset(d.jobOwnerName, 'a', 33), d.jobOwnerName[33] = 0, d.sFaxSendPopUp = 1;
  };
  const std::vector<Item> given = {{1043, 1}, {1081, 0}, {1044, 0}, {1310, 5}};
  RunDeviceCases({
      {"sending options", sending, 1, {{1043, 0}, {1081, 1}, {1044, 2}, {1310, 0x107D0}, {827, 1}}, {}, given},
      {"no SIP fax here", sip, 1, {{827, 1}, {797, 1}, {1310, 0x107D0}}, {}, given},
      {"a text too long", tooLong, 0, {{1081, 0}, {1310, 5}}, {}, given},
  });
  UseVersion("2.7.2.5");
  RunDeviceCases({
      {"SIP fax and fax unit", sip, 1, {{827, 0}, {797, 0}, {1310, 0x107D0}}, {}, given},
      {"a text too long", tooLong, 0, {{827, 1}, {1081, 0}, {1310, 5}}, {}, given},
  });
}

}  // namespace
