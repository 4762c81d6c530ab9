// The Sorquin III fax classes: registrations by version, the III generation's fax members in both forms, the
// destination book of 200 and the device records of a fax driver.
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/sorquink_items.h"

namespace {

using namespace modeltest;

class SorquinIIIFax : public FaxDestinationTest {
 protected:
  void SetUp() override { UseVersion("2.7.0.2"); }
  // Call it with no handle open: MemberListsOfBothForms closes its handle before the loop comes
  // round to the next call.
  void UseVersion(const std::string& version) {
    Install(catalogue::SorquinIIIFaxDriverName(0), version, SorquinIIIFaxItems);
    StartItems();
  }
};

TEST_F(SorquinIIIFax, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  // The last number falls by one with the name's index, 1241 for name 0 and 1240 for name 1, while
  // 170 stays the same for both classes.
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n) {
    const std::string name = catalogue::SorquinIIIFaxDriverName(n);
    cases.push_back({name, "2.7.0.2", typeid(CQvDdmSorquinIIIVariant1), 170, 1241 - n, kKindFax});
    cases.push_back({name, "2.7.2.5", typeid(CQvDdmSorquinIII_PLVariant1), 170, 1241 - n, kKindFax});
  }
  cases.push_back({catalogue::SorquinIIIFaxDriverName(0), "2.7.2.4", typeid(CQvDdmSorquinIIIVariant1), 170, 1241,
                   kKindFax});
  RunRegistrationCases(cases, SorquinIIIFaxItems);
}

TEST_F(SorquinIIIFax, MemberListsOfBothForms) {
  for (const char* version : {"2.7.0.2", "2.7.2.5"}) {
    SCOPED_TRACE(version);
    UseVersion(version);
    // Comparing through std::string compares the characters; two const char pointers would compare
    // addresses.
    const bool later = std::string(version) == "2.7.2.5";
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters);
    // The later form has two converters more, 181 against 179.
    EXPECT_EQ(converters.size(), 179u + (later ? 2u : 0u));
    EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_FaxToNumber"), 1);
    // Counted from the end, both forms reach the same index: 179 - 27 = 152 and 181 - 29 = 152.
    // The two additional converters therefore stand behind AC_FaxToNAISEN and before the last
    // entry, which is the same in both forms.
    EXPECT_EQ(converters[converters.size() - (later ? 29 : 27)], "AC_FaxToNAISEN");
    EXPECT_EQ(converters.back(), "AC_FaxOnSendNumber");
    const auto rules = Names(h->object->rules);
    EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPETYPE");
    // Being last is not enough; the count shows that the rule does not also stand at an earlier
    // place in the list.
    EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_PAPERSIZEtoPAPETYPE"), 1);
    EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
    EXPECT_EQ(Working(19), -1);
    Close();
  }
}

// One table through the shared converters: the book of 200, the weight of 600, the count, the two units and
// their purges, and the next destination's name.
TEST_F(SorquinIIIFax, Destinations) {
  using fax_record::kDialled;
  using fax_record::kShortDial;
  using fax_record::kSip;
  // Six equal short groups bring the book to the weight of 600 named in the cases, 100 for each
  // group. An extension still goes in as the seventh record, while a plain number and a short
  // number are refused and leave the count at 6.
  const std::vector<std::pair<SHORT, std::string>> heavy(6, {kShortDial, "01**"});
  // The dialled number stands between two SIP records, so a purge of either kind has to drop
  // records around a kept one and close the gap in order.
  const std::vector<std::pair<SHORT, std::string>> mixed = {{kSip, "a@b"}, {kDialled, "1"}, {kSip, "c@d"}};
  UseVersion("2.7.0.2");
  // A row gives the records already in the book, items to set, the keyword string, the answer, and
  // then the record count (item 380) with the expected texts or destinations. With 380 at 199 the
  // new record is the 200th and is taken; at 200 or -1 it is refused and the count stays. The box
  // 4294967301 is 2^32 + 5, so its low 16 bits give 5.
  RunFaxDestinations({
      {"a number", {}, {}, "FaxToNumber:0123[G3]", 1, 1, {"0123"}},
      {"the 200th record", {}, {{380, 199}}, "FaxToGAISEN:0123[G3]", 1, 200},
      {"the 201st record", {}, {{380, 200}}, "FaxToGAISEN:0123[G3]", 0, 200},
      {"a count of -1", {}, {{380, -1}}, "FaxToNumber:0123[G3]", 0, -1},
      {"a number of 100", {}, {}, "FaxToNumber:" + std::string(100, '7') + "[G3]", 1, 1},
      {"a number of 101", {}, {}, "FaxToNumber:" + std::string(101, '7') + "[G3]", 0, 0},
      {"weight 600: an extension", heavy, {}, "FaxToNAISEN:9[G3]", 1, 7},
      {"weight 600: a plain number", heavy, {}, "FaxToNumber:9[G3]", 0, 6},
      {"weight 600: a short number", heavy, {}, "FaxToShortNumber:1", 0, 6},
      {"a short group 00**", {}, {}, "FaxToShortNumber:00**", 1, 1, {"00**"}},
      {"a short number of 2001", {}, {}, "FaxToShortNumber:2001", 0, 0},
      {"no SIP form", {}, {}, "FaxToSipNumber:sip@host[G3]", 0, 0},
      {"a number whose last ] stands between its sub-address and its [", {}, {},
       "FaxToNumber:\"0123<1/2>]x[G3,SHINTEN/5\"", 1, 1, {}, {FaxDestination{"0123", "1", "2", 0, 1, 5, "", 0, 0, ""}}},
      {"a box past 32 bits by its low 16 bits", {}, {}, "FaxToNumber:0123[G3,SHINTEN/4294967301]", 1, 1, {},
       {FaxDestination{"0123", "", "", 0, 1, 5, "", 0, 0, ""}}},
  });
  UseVersion("2.7.2.5");
  // The last [ opens the options, so brackets before it belong to the address: 123[4]5[G3] stores
  // 123[4]5. A purge runs before the new text is checked: FaxToNumber:2 lacks its options and is
  // refused, yet the two SIP records are gone and the count is 1. In the same way a book full with
  // 200 SIP records is emptied first and ends with one record. A SIP address refused for want of
  // the SIP unit purges nothing, and the count stays 3.
  RunFaxDestinations({
      {"a SIP address", {}, {}, "FaxToSipNumber:123[4]5[G3]", 1, 1, {"123[4]5"}},
      {"a SIP address whose last ] stands before its [", {}, {}, "FaxToSipNumber:\"12]3[G3,SHINTEN/5\"", 1, 1, {},
       {FaxDestination{"12]3", "", "", 0, 1, 5, "", 0, 0, ""}}},
      {"a SIP box past 32 bits by its low 16 bits", {}, {}, "FaxToSipNumber:12[G3,SHINTEN/4294967301]", 1, 1, {},
       {FaxDestination{"12", "", "", 0, 1, 5, "", 0, 0, ""}}},
      {"a SIP address of 129", {}, {}, "FaxToSipNumber:" + std::string(129, 's') + "[G3]", 0, 0},
      {"no fax unit: numbers refused", {}, {{797, 0}}, "FaxToNumber:0123[G3]", 0, 0},
      {"no fax unit: SIP drops the numbers", mixed, {{797, 0}},
       "FaxToSipNumber:e@f[G3]", 1, 3, {"a@b", "c@d", "e@f"}},
      {"no SIP unit: SIP refused", mixed, {{827, 0}}, "FaxToSipNumber:e@f[G3]", 0, 3},
      {"no SIP unit: a number drops the SIP records", mixed, {{827, 0}}, "FaxToNAISEN:2[G3]", 1, 2, {"1", "2"}},
      {"the purge stays when refused", mixed, {{827, 0}}, "FaxToNumber:2", 0, 1, {"1", ""}},
      {"the purge makes room", std::vector<std::pair<SHORT, std::string>>(200, {kSip, "s"}),
       {{827, 0}}, "FaxToGAISEN:2[G3]", 1, 1, {"2", ""}},
  });
}

// The name and additional information go into the next record, cleared over their whole fields; without a
// set they answer 0, while a destination checks its text alone.
TEST_F(SorquinIIIFax, NameAndInformationOfTheNextDestination) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToName:" + std::string(40, 'n')).c_str()), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToName:short"), 1);
  // One character too many is refused without touching the name set before; the record still reads
  // "short" further down.
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToName:" + std::string(41, 'n')).c_str()), 0);
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToAddInfo:" + std::string(80, 'a')).c_str()), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToAddInfo:" + std::string(81, 'a')).c_str()), 0);
  // A name or additional information alone does not raise the count; the destination that follows
  // does.
  EXPECT_EQ(Working(380), 0);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:9[G3]"), 1);
  const BYTE* record = FaxBookRecord(0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(fax_record::GetText(record, fax_record::kName), "short");
  // The name field is 41 bytes from offset 133, 40 characters and the terminator. After the 5
  // letters of "short" the remaining 36 bytes must be 0, which shows that the 40 letters written
  // first were wiped and not just cut off by a terminator.
  EXPECT_EQ(std::count(record + 133 + 5, record + 133 + 41, 0), 36);
  EXPECT_EQ(fax_record::GetText(record, fax_record::kAddInfo), std::string(80, 'a'));
  EXPECT_EQ(Working(380), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToName:next"), 1);
  // With the count at 1 the next name goes into record 1, and the finished record 0 keeps its own.
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kName), "short");
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(1), fax_record::kName), "next");
  RunConverterChecks(*h->object, {
      {"AC_FaxToName", 1017, "name", 0},
      {"AC_FaxToNumber", 1016, "0123[G3]", 1},
      {"AC_FaxToNumber", 1016, "0123", 0},
  });
}

TEST_F(SorquinIIIFax, JobSettingsOfBothForms) {
  // FaxSendStyle:Yes stores 0 where FaxSendSheet:Yes stores 1. An empty part of FaxTime counts as
  // 0, and a minute of 60 is refused. FaxPageCount takes an empty value and leading zeros, but not
  // 10000.
  RunSettings({
      {"FaxRes:400x400", {}, 1, {{523, 2}}},
      {"FaxRes:1200X1200", {}, 0},
      {"FaxSendStyle:Yes", {{379, 1}}, 1, {{379, 0}}},
      {"FaxSendSheet:Yes", {}, 1, {{376, 1}}},
      {"FaxTime:9:5", {}, 1, {{520, 1}, {521, 9}, {522, 5}}},
      {"FaxTime::", {}, 1, {{520, 1}, {521, 0}, {522, 0}}},
      {"FaxTime:no", {}, 0},
      {"FaxTime:12:60", {}, 0},
      {"FaxPageCount:", {}, 1},
      {"FaxPageCount:0012", {}, 1},
      {"FaxPageCount:12a", {}, 0},
      {"FaxPageCount:10000", {}, 0},
      {"FaxMultiSendName:" + std::string(29, 'm'), {}, 0},
      {"FaxSendSheetType:Address", {}, 0},
      {"FaxNameSuffix:ONCHU", {}, 0},
      {"FaxAddInfoSuffix:DONO", {}, 0},
      {"FaxFromSipFaxNum:sip", {}, 0},
      {"Res:1200", {}, 0},
      {"Res:600", {}, 1, {{443, 3}}},
  }, kWorkingOnly);
  // The four words refused above are taken by the later version, the SIP number up to 128
  // characters; Res:1200 stays refused.
  UseVersion("2.7.2.5");
  RunSettings({
      {"FaxSendSheetType:Address", {}, 1, {{377, 2}}},
      {"FaxNameSuffix:ONCHU", {}, 1, {{527, 3}}},
      {"FaxAddInfoSuffix:DONO", {}, 1, {{528, 3}}},
      {"FaxFromSipFaxNum:" + std::string(128, 's'), {}, 1},
      {"FaxFromSipFaxNum:" + std::string(129, 's'), {}, 0},
      {"Res:1200", {}, 0},
  }, kWorkingOnly);
}

// A fax driver's device record: the sending options read and written, the fixed memory value, and the later
// version's SIP fax and fax unit.
TEST_F(SorquinIIIFax, DeviceRecords) {
  RunDeviceFields({
      {{{1043, 1}}, offsetof(DeviceInfo, sFaxSendMarker), 1},
      {{{1044, 2}}, offsetof(DeviceInfo, sFaxPrintReport), 3},
      {{{785, 0}}, offsetof(DeviceInfo, sFaxExtMemory), 1},
  });
  const auto sending = [](DeviceInfo& d) { d.sFaxSendMarker = 2, d.sFaxSendPopUp = 1, d.sFaxPrintReport = 3; };
  // Writing reverses the reading: field 3 goes back to 2 in item 1044, and field 2 becomes 0 in
  // item 1043. Item 1081 starts at 0, so the 1 expected there must come from the record.
  RunDeviceCases({{"sending options", sending, 1, {{1043, 0}, {1081, 1}, {1044, 2}, {1310, 0x107D0}, {827, 1}}}},
                 [] { Given({{1081, 0}}); });
  UseVersion("2.7.2.5");
  RunDeviceFields({
      {{{827, 0}}, offsetof(DeviceInfo, sSipFax), 2},
      {{{797, 1}}, offsetof(DeviceInfo, sFaxUnit), 1},
  });
  // Field value 2 stands for 0 in both items, the counterpart of the two rows above.
  RunDeviceCases({{"SIP fax and fax unit", [](DeviceInfo& d) { d.sSipFax = 2, d.sFaxUnit = 2; }, 1,
                   {{827, 0}, {797, 0}, {1310, 0x107D0}}}});
}

}  // namespace

namespace {

// The short numbers have no larger ranges: the extended memory (785) is never read.
TEST_F(SorquinIIIFax, ShortNumbersNeverReadTheExtendedMemory) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectShortNumbersSkipTheExtendedMemory(*h->object, {"12", "12**"}, 1);
}

}  // namespace
