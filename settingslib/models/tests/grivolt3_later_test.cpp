// CQvDdmGrivoltIII_PL and CQvDdmGrivoltIII_PLVariant1, the later drivers' classes: registrations, member
// lists, SIP destinations, the fax unit's and SIP option's gates and pruning, and the two device options.
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/grivolt3/grivolt3.h"
#include "settingslib/models/tests/grivolt3_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using fax_record::kDialled;
using fax_record::kShortDial;
using fax_record::kSip;

// Covers the classes that serve the same Grivolt III names from this version on, mainly where they
// differ from the earlier ones. The fax class adds SIP destinations and ties destinations to two
// device options, 797 for the fax unit and 827 for SIP. A missing option can refuse a destination,
// and it can also prune records of its kind from the book before the new one is added. The tests
// follow this through settings, the working and stored books, the device record, the trace and the
// order of item reads.
constexpr const char* kLater = "2.7.2.5";

class GrivoltIIILater : public GrivoltIIITest {
 protected:
  // The fixture starts with the fax driver; tests that need the printer class install it
  // themselves over this one.
  void SetUp() override { InstallFax(kLater); }
};


// The later drivers' classes take over from 2.7.2.5 for the same names and model ids.
TEST_F(GrivoltIIILater, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kGrivoltIIINames; ++n) {
    const std::string printerName = catalogue::GrivoltIIIDriverName(n), faxName = catalogue::GrivoltIIIFaxDriverName(n);
    const LONG printerId = catalogue::GrivoltIIIModelId(n), faxId = catalogue::GrivoltIIIFaxModelId(n);
    cases.push_back({printerName, "2.7.2.4", typeid(CQvDdmGrivoltIII), 167, printerId});
    cases.push_back({printerName, "2.7.2.5", typeid(CQvDdmGrivoltIII_PL), 167, printerId, kKindPrinter});
    cases.push_back({printerName, "2.9.9.9", typeid(CQvDdmGrivoltIII_PL), 167, printerId});
    cases.push_back({printerName, "3.0.0.0"});
    cases.push_back({faxName, "2.7.2.4", typeid(CQvDdmGrivoltIIIVariant1), 168, faxId});
    cases.push_back({faxName, "2.7.2.5", typeid(CQvDdmGrivoltIII_PLVariant1), 168, faxId, kKindFax});
    cases.push_back({faxName, "3.0.0.0"});
  }
  RunRegistrationCases(cases, GrivoltIIIFaxItems);
}

// AC_FaxToNAISEN is at 183 - 29 = 154, the same index as in the earlier fax class with 181
// converters. The two extra converters therefore come after it, and the part of the list before it
// keeps its length.
TEST_F(GrivoltIIILater, MemberLists) {
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(converters.size(), 183u);
  EXPECT_EQ(converters[converters.size() - 29], "AC_FaxToNAISEN");
  EXPECT_EQ(converters[converters.size() - 25], "AC_FaxToSipNumber");
  EXPECT_EQ(converters.back(), "AC_FaxOnSendNumber");
  const auto rules = Names(h->object->rules);
  EXPECT_EQ(rules.size(), 169u);
  EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(Working(19), -1);
  // The fax driver is closed before the printer is installed, so the counts that follow belong to
  // the newly opened printer class.
  Close();
  Install(catalogue::GrivoltIIIDriverName(0), kLater, GrivoltIIIItems);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Names(h->object->converters).size(), 181u);
  EXPECT_EQ(Names(h->object->rules).size(), 169u);
  EXPECT_EQ(Working(19), -1);
  Close();
  // The printer class refuses the SIP keywords, as the earlier fax class does.
  RunSettings({{"FaxToSipNumber:sip@host[G3]", {}, 0}, {"FaxFromSipFaxNum:1", {}, 0}}, kWorkingOnly);
}

// "FaxSendSheetType:Address" and "FaxAddInfoSuffix", refused by the earlier fax class, are taken
// here. The suffix words count by case: "dono" gives 3 and "ONCHU" gives 1 in item 528. The
// sender's SIP number may be empty and holds up to 128 characters, whereas an empty SIP
// destination is refused.
TEST_F(GrivoltIIILater, JobSettings) {
  RunSettings({
      {"FaxSendSheetType:Address", {}, 1, {{377, 2}}},
      {"FaxNameSuffix:onchu", {}, 1, {{527, 3}}},
      {"FaxAddInfoSuffix:dono", {}, 1, {{528, 3}}},
      {"FaxAddInfoSuffix:ONCHU", {}, 1, {{528, 1}}},
      {"FaxFromSipFaxNum:" + std::string(128, 's'), {}, 1},
      {"FaxFromSipFaxNum:" + std::string(129, 's'), {}, 0},
      {"FaxFromSipFaxNum:", {}, 1},
      {"FaxRes:600X600", {}, 1, {{523, 3}}},
      {"Res:1200", {}, 0},
  });
}

// One table of destinations: the SIP grammar, the book of 200, the weight of 600, the gates and the pruning.
TEST_F(GrivoltIIILater, Destinations) {

  // Six groups of 100 make exactly 600. A SIP address adds 1, so it is refused here, unlike an
  // extension in the earlier class's table.
  const std::vector<std::pair<SHORT, std::string>> heavy(6, {kShortDial, "01**"});
  // Five groups of 100 and "00**" with 99 make 599, so one SIP address brings the book to the
  // permitted 600.
  const std::vector<std::pair<SHORT, std::string>> almost = {{kShortDial, "01**"}, {kShortDial, "02**"},
                                                             {kShortDial, "03**"}, {kShortDial, "04**"},
                                                             {kShortDial, "05**"}, {kShortDial, "00**"}};
  // One dialled number between two SIP records shows that the remaining records move up and keep
  // their order when either kind is pruned.
  const std::vector<std::pair<SHORT, std::string>> mixed = {{kSip, "a@b"}, {kDialled, "1"}, {kSip, "c@d"}};
  // Without 797 dialled records go, and without 827 SIP records go. A destination whose own unit
  // is missing is refused before any pruning, so the count stays 3; a text that fails later leaves
  // the pruning done. 200 SIP records without the option shrink to 0, which makes room for the new
  // number. An expected list one longer than the count ends in an empty number: the freed slot is
  // cleared. Short numbers need neither option, yet they still trigger the pruning.
  RunFaxDestinations({
      {"a SIP address", {}, {}, "FaxToSipNumber:sip:ab12[G3]", 1, 1, {"sip:ab12"}},
      {"a SIP address of 128", {}, {}, "FaxToSipNumber:" + std::string(128, 's') + "[G3]", 1, 1},
      {"a SIP address of 129", {}, {}, "FaxToSipNumber:" + std::string(129, 's') + "[G3]", 0, 0},
      {"an empty SIP address", {}, {}, "FaxToSipNumber:[G3]", 0, 0},
      {"a control character", {}, {}, "FaxToSipNumber:a\tb[G3]", 0, 0},
      {"the last bracket", {}, {}, "FaxToSipNumber:ab[x][G3]", 1, 1, {"ab[x]"}},
      {"G4 without the kit", {}, {}, "FaxToSipNumber:ab<12/34>[G4]", 0, 0},
      {"G4 with the kit", {}, {{784, 1}}, "FaxToSipNumber:ab<12/34>[G4]", 1, 1, {"ab"}},
      {"the mode by its case", {}, {}, "FaxToSipNumber:ab[g3]", 0, 0},
      {"any option word without a slash", {}, {}, "FaxToSipNumber:\"ab[G3,anything]\"", 1, 1, {"ab"}},
      {"box 1000", {}, {}, "FaxToSipNumber:\"ab[G3,SHINTEN/1000]\"", 0, 0},
      {"a password of three digits", {}, {}, "FaxToSipNumber:\"ab[G3,SHINTEN/5/123]\"", 0, 0},
      {"a relay list 00", {}, {}, "FaxToSipNumber:\"ab[G3,CHUUKEI/12/00/TRUE]\"", 0, 0},
      {"a relay list with a 20th comma", {}, {},
       "FaxToSipNumber:\"ab[G3,CHUUKEI/12/1,2,3,4,5,6,7,8,9,11,12,13,14,15,16,17,18,19,21,22,23/TRUE]\"", 0, 0},
      {"the 200th record", {}, {{380, 199}}, "FaxToSipNumber:ab[G3]", 1, 200},
      {"the 201st record", {}, {{380, 200}}, "FaxToSipNumber:ab[G3]", 0, 200},
      {"weight 600", heavy, {}, "FaxToSipNumber:ab[G3]", 0, 6},
      {"weight 599", almost, {}, "FaxToSipNumber:ab[G3]", 1, 7},
      {"a SIP record weighs 1 whatever its text", {{kSip, "00**"}, {kShortDial, "01**"}, {kShortDial, "02**"},
                                                   {kShortDial, "03**"}, {kShortDial, "04**"}, {kShortDial, "05**"}},
       {}, "FaxToNumber:9[G3]", 1, 7},
      // The gates.
      {"no fax unit: numbers refused", {}, {{797, 0}}, "FaxToNumber:123[G3]", 0, 0},
      {"no fax unit: extensions refused", {}, {{797, 0}}, "FaxToNAISEN:123[G3]", 0, 0},
      {"no fax unit: short numbers taken", {}, {{797, 0}}, "FaxToShortNumber:12", 1, 1, {"12"}},
      {"no fax unit: SIP taken, numbers pruned", mixed, {{797, 0}}, "FaxToSipNumber:e@f[G3]", 1, 3,
       {"a@b", "c@d", "e@f"}},
      {"no SIP option: SIP refused", mixed, {{827, 0}}, "FaxToSipNumber:e@f[G3]", 0, 3, {"a@b", "1", "c@d"}},
      {"no SIP option: a number prunes the SIP records", mixed, {{827, 0}}, "FaxToGAISEN:2[G3]", 1, 2, {"1", "2"}},
      {"the pruning stays when refused", mixed, {{827, 0}}, "FaxToNumber:2", 0, 1, {"1", ""}},
      {"a short number prunes both", mixed, {{827, 0}, {797, 0}}, "FaxToShortNumber:5", 1, 1, {"5", ""}},
      {"the pruning makes room", std::vector<std::pair<SHORT, std::string>>(200, {kSip, "s"}), {{827, 0}},
       "FaxToGAISEN:2[G3]", 1, 1, {"2", ""}},
      {"absent options neither refuse nor prune", mixed, {{797, kAbsent}, {827, kAbsent}}, "FaxToNumber:2[G3]", 1, 4,
       {"a@b", "1", "c@d", "2"}},
  });
}

// A SIP destination's fields, the count a pruning records, and the calls without a set.
TEST_F(GrivoltIIILater, SipRecordAndPrunedCount) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The name is given first and waits in record 0 until the SIP destination completes it, so
  // "desk" belongs to the first record expected below.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToName:desk"), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToSipNumber:\"sip:x<12/>[KOKUSAI,SHINTEN/5/1234]\""), 1);
  const BYTE* r = FaxBookRecord(0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(fax_record::GetShort(r, fax_record::kKind), kSip);
  EXPECT_EQ(fax_record::GetShort(r, fax_record::kLine), 0);
  EXPECT_EQ(ReadFaxRecord(r), (FaxDestination{"sip:x", "12", "", 1, 1, 5, "1234", 0, 0, "", "desk"}));
  // A box without a password must leave the field empty and not carry over "1234" from the
  // previous destination.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToSipNumber:\"sip:y[G3,SHINTEN/5]\""), 1);
  EXPECT_EQ(ReadFaxRecord(FaxBookRecord(1)).mailboxPassword, "");
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToSipNumber:\"sip:z[G3,CHUUKEI/12/01,#5,**/TRUE]\""), 1);
  // Mailbox fields are zero and relay fields filled: station 12, report 1 and the list exactly as
  // written, with its leading zero and "**".
  EXPECT_EQ(ReadFaxRecord(FaxBookRecord(2)), (FaxDestination{"sip:z", "", "", 0, 2, 0, "", 12, 1, "01,#5,**"}));
  EXPECT_EQ(Working(380), 3);
  for (const char* name : {"AC_FaxToSipNumber", "AC_FaxToNumber", "AC_FaxToShortNumber", "AC_FaxToName"}) {
    CAttrConverter* m = ConverterNamed(*h->object, name);
    ASSERT_NE(m, nullptr) << name;
    for (LONG keyword : {1408, 1016, 1154, 1017}) EXPECT_EQ(m->Convert(keyword, "1[G3]", nullptr), 0) << name;
  }
  Close();
  // A pruning's count stands in the stored items as well, though the value is then refused.
  StartItems();
  // The SIP record comes first, so pruning it has to move the number from slot 1 to slot 0. The
  // items are laid down before Open, which starts a new session on them.
  GivenFaxRecords({{kSip, "a@b"}, {kDialled, "1"}});
  Given({{827, 0}});
  ASSERT_NE(Open(), nullptr);
  // The value has no bracket and is refused, but SIP is off, so the pruning has already cut the
  // count from 2 to 1.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:bad"), 0);
  EXPECT_EQ(Working(380), 1);
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_EQ(Int(380), 1);
  ASSERT_NE(StoredFaxRecord(0), nullptr);
  // The commit stores the pruned book together with its count; slot 0 now holds the number that
  // began in slot 1.
  EXPECT_EQ(ReadFaxRecord(StoredFaxRecord(0)).number, "1");
}

TEST_F(GrivoltIIILater, DeviceOptions) {
  // Towards the device record an item value of 1 becomes 1, 0 becomes 2, and a value outside the
  // two, such as 5, becomes 0. The G4 kit field stays 0 even with 784 = 1.
  RunDeviceFields({
      {{{827, 1}, {797, 0}}, offsetof(DeviceInfo, sSipFax), 1},
      {{{827, 1}, {797, 0}}, offsetof(DeviceInfo, sFaxUnit), 2},
      {{{797, 5}}, offsetof(DeviceInfo, sFaxUnit), 0},
      {{{797, 1}, {784, 1}}, offsetof(DeviceInfo, sFaxG4Kit), 0},
  });
  // The way back maps 2 to 0 and 1 to 1, while a field of 0 leaves its item alone, so 827 keeps
  // its 1. Item 797 starts at 0 here so that a written 1 can be told from an untouched value.
  RunDeviceCases(
      {
          {"both off", [](DeviceInfo& d) { d.sSipFax = 2, d.sFaxUnit = 2; }, 1, {{827, 0}, {797, 0}, {1310, 0x107D0}}},
          {"SIP outside the table", [](DeviceInfo& d) { d.sSipFax = 0, d.sFaxUnit = 1; }, 1, {{827, 1}, {797, 1}}},
      },
      [] { Given({{797, 0}}); },
      [](DeviceInfo& d) {
        // These are plain byte offsets into DeviceInfo, so they must be worked out again whenever
        // its layout changes.
        for (size_t at : {416u, 774u, 550u, 679u, 1368u, 1402u, 1460u, 1494u, 1746u, 715u, 739u, 1428u, 1520u, 804u,
                          821u, 838u, 1442u, 1534u})
          reinterpret_cast<BYTE*>(&d)[at] = 0;
      });
  // A printer's record and update are the earlier class's.
  Install(catalogue::GrivoltIIIDriverName(0), "2.7.0.4", GrivoltIIIFaxItems);
  // Both records are built from the same items, and only the installed version differs between
  // them.
  const std::vector<BYTE> earlier = Device({{827, 1}, {797, 0}});
  Install(catalogue::GrivoltIIIDriverName(0), kLater, GrivoltIIIFaxItems);
  const std::vector<BYTE> later = Device({{827, 1}, {797, 0}});
  // The loop indexes both records by the later one's size, so a difference in length has to end
  // the test here.
  ASSERT_EQ(later.size(), earlier.size());
  // From the option fields on (the record's block handle differs).
  for (size_t i = offsetof(DeviceInfo, sMailBoxUsage); i < later.size(); ++i)
    EXPECT_EQ(later[i], earlier[i]) << "offset " << i;
  // For the printer class fields of 2 change nothing: both items keep the 1 they started with,
  // where the fax class would write 0.
  RunDeviceCases({{"printer", [](DeviceInfo& d) { d.sSipFax = 2, d.sFaxUnit = 2; }, 1, {{827, 1}, {797, 1}}}});
}

// A SIP destination's trace masks its passwords, the address split at its last "[".
TEST_F(GrivoltIIILater, TracesMaskPasswords) {
  StartItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  // The address contains a bracket itself, so splitting at the first "[" would take
  // "1]<45/6789>..." for the mode and miss the sub-address password.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToSipNumber:\"a[1]<45/6789>[G3,SHINTEN/5/1234]\""), 1);
  const auto texts = s.sink.Texts();
  // The loop alone would pass on an empty trace; this flag makes the test fail unless the masked
  // text was really written.
  bool masked = false;
  for (const std::string& t : texts) {
    EXPECT_EQ(t.find("6789"), std::string::npos) << t;
    EXPECT_EQ(t.find("1234"), std::string::npos) << t;
    masked = masked || t.find("a[1]<45/********>[G3,SHINTEN/5/********]") != std::string::npos;
  }
  EXPECT_TRUE(masked);
}

}  // namespace

namespace {

// The short numbers have no larger ranges: the extended memory (785) is never read.
TEST_F(GrivoltIIILater, ShortNumbersNeverReadTheExtendedMemory) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // One plain number and one group are tried, since a group covers a range and could be expected
  // to ask about the larger ones.
  ExpectShortNumbersSkipTheExtendedMemory(*h->object, {"12", "12**"});
}

}  // namespace

namespace {

// The numbers ask the fax unit, and the SIP address the SIP option, before they look the destination count up.
TEST_F(GrivoltIIILater, DestinationsAskTheirUnitBeforeTheCount) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The book is empty and the other unit is fitted, so only the missing unit can refuse. The
  // expected list holds that unit's item alone: a read of 380, before or after it, would fail the
  // test.
  RunConverterReads(*h->object, {
      {"AC_FaxToNumber", 1016, "1234[G3]", {{380, 0}, {797, 0}, {827, 1}}, 0, {797}},
      {"AC_FaxToNAISEN", 1014, "1234[G3]", {{380, 0}, {797, 0}, {827, 1}}, 0, {797}},
      {"AC_FaxToSipNumber", 1408, "a@b[G3]", {{380, 0}, {797, 1}, {827, 0}}, 0, {827}},
  });
  Close();
}

}  // namespace
