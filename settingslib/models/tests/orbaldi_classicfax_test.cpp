// The fax class of the first Orbaldi generation: its registrations and members, the destinations into the
// book of 200 records, the fax sheet and job settings and the fax options' rules.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/orbaldi/orbaldi_classicfax.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/orbaldi_classic_items.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;
using fax_record::kDialled;
using fax_record::kShortDial;
using fax_record::kSip;

std::string FaxName(int n = 0) { return catalogue::OrbaldiClassicFaxDriverName(n); }

class OrbaldiClassicFax : public FaxDestinationTest {
 protected:
  void SetUp() override { Install(FaxName(), "2.7.0.7", OrbaldiClassicFaxItems); }
};

// Each fax name selects the fax class from 2.7.0.7 and the later one from 2.7.10.1.
class OrbaldiClassicFaxVersions : public ModelTest {};
TEST_F(OrbaldiClassicFaxVersions, RegistrationByNameAndVersion) {
  const std::type_index first = typeid(CQvDdmOrbaldiFAX), later = typeid(CQvDdmOrbaldiFAXVariant1);
  std::vector<RegistrationCase> cases;
  for (int n : {0, 5, 7}) {
    const LONG id = catalogue::kOrbaldiClassicFirstFaxModelId + n;
    cases.push_back({FaxName(n), "2.7.0.6"});
    cases.push_back({FaxName(n), "2.7.0.7", first, 178, id, kKindFax});
    cases.push_back({FaxName(n), "2.7.9.9", first, 178, id});
    cases.push_back({FaxName(n), "2.7.10.1", later, 178, id, kKindFax});
    cases.push_back({FaxName(n), "4.0.0.0", later, 178, id});
  }
  RunRegistrationCases(cases, OrbaldiClassicFaxItems);
}

TEST_F(OrbaldiClassicFax, MemberListsAfterConstruction) {
  OrbaldiClassicFaxItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The 29 fax converters stand at the end, in their order; 27 of them replace the base's.
  ASSERT_EQ(converters.size(), 169u + 2);
  EXPECT_EQ(converters[converters.size() - 29], "AC_FaxToNAISEN");
  EXPECT_EQ(converters[converters.size() - 25], "AC_FaxToSipNumber");
  EXPECT_EQ(converters.back(), "AC_FaxOnSendNumber");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 112u);
  EXPECT_EQ(rules[11], "CSR_FOLDINGtoPAPERSIZE");
  EXPECT_EQ(rules[12], "CSR_NUPtoFORM");
  EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPETYPE");
  const auto deviceRules = Names(h->object->deviceRules);
  ASSERT_EQ(deviceRules.size(), 8u);
  EXPECT_EQ(deviceRules[5], "DEVCSR_FAXCARDTYPEtoFAXLINEEXTENTIONKIT");
  EXPECT_EQ(deviceRules[7], "DEVCSR_FAXCARDTYPEtoSIPFAX");
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
  EXPECT_EQ(Working(19), -1);
}

// Records 0 to n - 1 of the stored book as short-dial numbers "12**", which weigh 100 each.
std::vector<BookRecord> HeavyBook(int n) {
  return std::vector<BookRecord>(static_cast<size_t>(n), {kShortDial, "12**"});
}

FaxDestination Dialled(const char* number, SHORT mode = 0) { return {number, "", "", mode, 0, 0, "", 0, 0, ""}; }

// Each form, the room by card type, the weight of 600; a refused value leaves the record and the count.
TEST_F(OrbaldiClassicFax, Destinations) {
  const FaxDestination box{"1234", "12", "34", 0, 1, 5, "1234", 0, 0, ""};
  const FaxDestination relay{"123", "", "", 0, 2, 0, "", 10, 1, "1,2,#3"};
  const std::vector<NamedDestinationCase> cases = {
      {"a number on the extension line", {}, "FaxToNAISEN:1234[G3]", true, Dialled("1234"), kDialled, 1},
      {"an outside line, international", {}, "FaxToGAISEN:1234[KOKUSAI]", true, Dialled("1234", 1), kDialled, 2},
      {"sub-address, password, box and code", {}, "FaxToNumber:1234<12/34>[G3,SHINTEN/5/1234]", true, box},
      {"a box code of three digits", {}, "FaxToNumber:1234<12/34>[G3,SHINTEN/5/123]", false},
      {"a box of 999", {}, "FaxToNumber:1[G3,SHINTEN/999]", true, FaxDestination{"1", "", "", 0, 1, 999, "", 0, 0, ""}},
      {"a box of 1000", {}, "FaxToNumber:1[G3,SHINTEN/1000]", false},
      {"a relay", {}, "FaxToNumber:123[G3,CHUUKEI/10/1,2,#3/TRUE]", true, relay},
      {"a relay station of 100", {}, "FaxToNumber:123[G3,CHUUKEI/100/1/TRUE]", false},
      {"a sub-address of letters", {}, "FaxToNumber:1<4a/6>[G3]", false},
      {"no bracket part", {}, "FaxToNumber:1234", false},
      {"a number of 101", {}, "FaxToNumber:" + std::string(101, '1') + "[G3]", false},
      {"G4 on card 1", {{784, 1}}, "FaxToNumber:1[G4]", false},
      {"G4 with the kit on card 2", {{784, 1}, {826, 2}}, "FaxToNumber:1[G4]", true, Dialled("1", 2)},
      {"without a fax card", {{826, 0}}, "FaxToNumber:1[G3]", false},
      {"a SIP address split at its last bracket", {{827, 1}}, "FaxToSipNumber:sip[1][G3]", true, Dialled("sip[1]"),
       kSip},
      {"a SIP address without SIP fax", {{827, 0}}, "FaxToSipNumber:sip[G3]", false},
      // Room: card 2 takes 50 records, card 1 200 records weighed to 600, any other card the book's 200.
      {"card 2, the 50th", {{826, 2}, {380, 49}}, "FaxToNumber:1[G3]", true},
      {"card 2, the 51st", {{826, 2}, {380, 50}}, "FaxToShortNumber:12*", false},
      {"card 2, a name for the 51st", {{826, 2}, {380, 50}}, "FaxToName:n", false},
      {"card 1, the 200th", {{380, 199}}, "FaxToNumber:1[G3]", true},
      {"card 1, the 201st", {{380, 200}}, "FaxToNumber:1[G3]", false},
      {"card 3, the book full", {{826, 3}, {380, 200}}, "FaxToNumber:1[G3]", false},
      {"card 1, a number to 600", {{380, 104}}, "FaxToNumber:1[G3]", true, {}, {}, {}, HeavyBook(5), 104},
      {"card 1, a number past 600", {{380, 105}}, "FaxToNumber:1[G3]", false, {}, {}, {}, HeavyBook(5), 105},
      {"card 1, 12** past 600", {{380, 6}}, "FaxToShortNumber:12**", false, {}, {}, {}, HeavyBook(5), 6},
      {"card 1, 00** to 600", {{380, 6}}, "FaxToShortNumber:00**", true, {}, {}, {}, HeavyBook(5), 6},
      // Short numbers by card.
      {"card 2, 500", {{826, 2}}, "FaxToShortNumber:500", true, Dialled("500"), kShortDial},
      {"card 2, 501", {{826, 2}}, "FaxToShortNumber:501", false},
      {"card 2, 50*", {{826, 2}}, "FaxToShortNumber:50*", true},
      {"card 2, 51*", {{826, 2}}, "FaxToShortNumber:51*", false},
      {"card 1, 2000", {}, "FaxToShortNumber:2000", true},
      {"card 1, 2001", {}, "FaxToShortNumber:2001", false},
      {"card 1, *12", {}, "FaxToShortNumber:*12", false},
      {"card 3, any text", {{826, 3}}, "FaxToShortNumber:any", true},
      {"a name of 40", {}, "FaxToName:" + std::string(40, 'n'), true,
       FaxDestination{"", "", "", 0, 0, 0, "", 0, 0, "", std::string(40, 'n')}},
      {"a name of 41", {}, "FaxToName:" + std::string(41, 'n'), false},
      {"additional information of 81", {}, "FaxToAddInfo:" + std::string(81, 'a'), false},
  };
  // Committed on the split data version (257), whose commit keeps a short number past 500 or a text.
  RunDestinationCases(cases, {.kind = kDialled, .line = 0, .prepare = [](size_t) { SetInt(257, 21030); }});
}

// A short number written over a longer destination holds only its own text, and a commit stores it.
TEST_F(OrbaldiClassicFax, ShortNumberOverALongerOne) {
  OrbaldiClassicFaxItems();
  BYTE* record = CMemoryItems::items[52994].bytes.data();
  fax_record::SetText(record, fax_record::kNumber, "1234567890");
  fax_record::SetText(record, fax_record::kSubAddress, "123456");
  fax_record::SetShort(record, fax_record::kSendMode, 1);
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToShortNumber:12"), 1);
  ASSERT_NE(FaxBookRecord(0), nullptr);
  EXPECT_EQ(ReadFaxRecord(FaxBookRecord(0)), Dialled("12"));
  EXPECT_EQ(fax_record::GetShort(FaxBookRecord(0), fax_record::kKind), kShortDial);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  ASSERT_NE(StoredFaxRecord(0), nullptr);
  EXPECT_EQ(ReadFaxRecord(StoredFaxRecord(0)), Dialled("12"));
}

// Without a set a destination's text alone is checked, and nothing is written.
TEST_F(OrbaldiClassicFax, DestinationTextsWithoutASet) {
  OrbaldiClassicFaxItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_FaxToNumber", 1016, "1[G3]", 1},       {"AC_FaxToNumber", 1016, "1", 0},
      {"AC_FaxToSipNumber", 1408, "s[1][G3]", 1}, {"AC_FaxToName", 1017, "name", 1},
  });
}

// The fax sheet and job settings; page counts of digits only.
TEST_F(OrbaldiClassicFax, SheetAndJobSettings) {
  RunSettings(
      {
          {"FaxRes:600X600", {}, 1, {{523, 3}}},
          {"FaxReport:AlwaysReport", {}, 1, {{1044, 2}}},
          {"FaxSendSheet:Yes", {}, 1, {{376, 1}}},
          {"FaxSendSheetType:Address", {}, 1, {{377, 2}}},
          {"FaxAddSelfHeader:Yes", {}, 1, {{1043, 1}}},
          {"FaxSheetLang:English", {}, 1, {{524, 1}}},
          {"FaxAddInfoSuffix:DONO", {}, 1, {{528, 3}}},
          {"FaxNameSuffix:ONCHU", {}, 1, {{527, 3}}},
          {"FaxSendStyle:No", {}, 1, {{379, 1}}},
          {"FaxOnSendNumber:Yes", {}, 1, {{529, 1}}},
          {"FaxTime:23:59", {}, 1, {{520, 1}, {521, 23}, {522, 59}}},
          {"FaxTime:No", {{520, 1}}, 1, {{520, 0}, {521, 0}, {522, 0}}},
          {"FaxTime:24:00", {}, 0},
          {"FaxTime:no", {}, 0},
          {"FaxTime:12", {}, 0},
          {"FaxPageCount:", {}, 1},
          {"FaxPageCount:9999", {}, 1},
          {"FaxPageCount:0", {}, 0},
          {"FaxPageCount:10000", {}, 0},
          {"FaxPageCount:12a", {}, 0},
      },
      kWorkingOnly);
  struct TextCase {
    const char* keyword;
    DWORD id;
    size_t longest;
  } texts[] = {{"FaxSendFormName", 378, 128}, {"FaxTitle", 40961, 40},     {"FaxComment", 40962, 670},
               {"FaxSendEntryName", 539, 40}, {"FaxFromName", 540, 40},     {"FaxFromAddInfo", 541, 200},
               {"FaxFromTelNum", 542, 30},    {"FaxFromFaxNum", 543, 30},   {"FaxFromSipFaxNum", 568, 128},
               {"FaxMultiSendName", 526, 28}};
  for (const TextCase& t : texts) {
    SCOPED_TRACE(t.keyword);
    OrbaldiClassicFaxItems();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, (std::string(t.keyword) + ":" + std::string(t.longest, 'x')).c_str()), 1);
    EXPECT_EQ(qvPAPI_SetEX(h, (std::string(t.keyword) + ":" + std::string(t.longest + 1, 'x')).c_str()), 0);
    Close();
  }
}

// A printer of the family takes no fax setting; the fax class takes any paper type on any size.
TEST_F(OrbaldiClassicFax, FaxSettingsOnAPrinterAndPaperTypes) {
  Install(OrbaldiClassicName(), "2.7.0.7", OrbaldiClassicFaxItems);
  OrbaldiClassicFaxItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxRes:200X100"), 0);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:1[G3]"), 0);
  Close();
  Install(FaxName(), "2.7.0.7", OrbaldiClassicFaxItems);
  RunRules({
      {"OutPaper:COM10,PaperSource:Tray5,PaperType:Normal", {}, ""},
      {"OutPaper:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
  });
}

TEST_F(OrbaldiClassicFax, FaxOptionRules) {
  RunOptionCases({
      {"card 2 with the line extension kit", {{826, 2}, {783, 1}}, 1},
      {"card 1 with the line extension kit", {{826, 1}, {783, 1}}, 0, {}, "FAXCARDTYPEtoFAXLINEEXTENTIONKIT"},
      {"no card with the G4 kit", {{826, 0}, {784, 1}}, 0, {}, "FAXCARDTYPEtoG4KIT"},
      {"card 2 with the G4 kit", {{826, 2}, {784, 1}}, 1},
      {"card 2 with SIP fax", {{826, 2}, {827, 1}}, 0, {}, "FAXCARDTYPEtoSIPFAX"},
      {"card 1 with SIP fax", {{826, 1}, {827, 1}}, 1},
      {"no SIP fax item", {{827, kAbsent}}, 0, {}, "FAXCARDTYPEtoSIPFAX"},
  });
}

}  // namespace
