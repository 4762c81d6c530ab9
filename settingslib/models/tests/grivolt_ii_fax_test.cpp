// CQvDdmGrivoltII and its fax class by their registrations: the classes by name and version, the fax class's
// members, colour balance, resolutions, the paper-type rule, and its book of 50 destinations.
#include <cstring>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivoltii.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/grivolt_ii_items.h"
#include "settingslib/models/tests/grivolt_pl_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;
using catalogue::FaxName;
using catalogue::GrivoltIIDriverName;

// Each printer name makes the class from 2.6.0.4 on and its fax name the fax class, with their type details
// and model ids; older drivers and those from 3.0.0.0 on get no model class.
class GrivoltIIVersions : public ModelTest {};
TEST_F(GrivoltIIVersions, RegistrationByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kGrivoltIINames; ++n) {
    cases.push_back({GrivoltIIDriverName(n), n % 2 ? "2.6.0.4" : "2.6.8.9", typeid(CQvDdmGrivoltII), 145,
                     1151 - n, kKindPrinter});
    cases.push_back({FaxName(GrivoltIIDriverName(n)), n % 2 ? "2.6.8.9" : "2.6.0.4", typeid(CQvDdmGrivoltII_FAX),
                     146, 1157 - n, kKindFax});
  }
  cases.push_back({GrivoltIIDriverName(0), "2.6.0.3"});
  cases.push_back({FaxName(GrivoltIIDriverName(5)), "2.6.0.3"});
  cases.push_back({FaxName(GrivoltIIDriverName(2)), "3.0.0.0"});
  RunRegistrationCases(cases, GrivoltIIFaxItems);
}

class GrivoltIIFax : public FaxDestinationTest {
 protected:
  void SetUp() override { Install(FaxName(GrivoltIIDriverName(1)), "2.6.0.4", GrivoltIIFaxItems); }
};

// The six members replace the inherited ones by name and stand last; the ignore list holds item 19.
TEST_F(GrivoltIIFax, MembersEndTheirLists) {
  GrivoltIIFaxItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  const std::vector<std::string> own = {"AC_AdjustColorBalance", "AC_Res", "AC_FaxToNAISEN", "AC_FaxToGAISEN",
                                        "AC_FaxToNumber"};
  ASSERT_GE(converters.size(), own.size());
  EXPECT_EQ(std::vector<std::string>(converters.end() - static_cast<long>(own.size()), converters.end()), own);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  const auto rules = Names(h->object->rules);
  EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(Working(19), -1);
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 50);
}

// Colour balance is refused by the fax class only; the fax resolutions have no 1200 dpi; every paper type
// goes with every paper size on the fax class.
TEST_F(GrivoltIIFax, ColourBalanceResolutionAndPaperTypes) {
  const std::vector<SettingCase> fax = {
      {"AdjustColorBalance:Yes", {{483, 0}}, 0},
      {"AdjustColorBalance:No", {}, 0},
      {"Res:auto", {}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:300", {}, 1, {{20, 300}, {21, 300}, {443, 1}}},
      {"Res:600", {}, 1, {{20, 600}, {21, 600}, {443, 3}}},
      {"Res:1200", {}, 0},
      {"Res:600", {{443, kAbsent}}, 0},
  };
  RunSettings(fax, kWorkingOnly);
  const RuleCase typed = {"Copies:1", {{265, 4}, {388, 54}, {8, 13}}, ""};
  RunRules({typed});
  Install(GrivoltIIDriverName(1), "2.6.0.4", GrivoltIIItems);
  RunSettings({{"AdjustColorBalance:Yes", {{483, 0}}, 1, {{483, 1}}}, {"Res:1200", {}, 1, {{20, 1200}}}},
              kWorkingOnly);
  RunRules({{typed.settings, typed.given, "PAPERSIZEtoPAPETYPE"}});
}

// A fax keyword on the printer class finds no converter that takes it.
TEST_F(GrivoltIIFax, FaxKeywordsNeedTheFaxDriver) {
  Install(GrivoltIIDriverName(1), "2.6.0.4", GrivoltIIFaxItems);
  RunSettings({{"FaxToNumber:0312[G3]", {}, 0}, {"FaxToNAISEN:0312[G3]", {}, 0}}, kWorkingOnly);
}

// `n` short-dial records standing for 99 destinations each.
std::vector<BookRecord> HeavyBook(int n) {
  return std::vector<BookRecord>(static_cast<size_t>(n), {fax_record::kShortDial, "00**"});
}

// Each destination into the next entry of the book: accepted with the record it writes and the count raised,
// or refused with the entry and the count as they were. The book has 50 entries and no destination budget.
TEST_F(GrivoltIIFax, Destinations) {
  const std::vector<DestinationCase> cases = {
      {"FaxToNumber:0312[G3]", {}, true, {"0312", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNAISEN:031234<12/34>[G3]", {}, true, {"031234", "12", "34", 0, 0, 0, "", 0, 0, ""}, {}, 1},
      {"FaxToGAISEN:031234<12/>[KOKUSAI]", {}, true, {"031234", "12", "", 1, 0, 0, "", 0, 0, ""}, {}, 2},
      {"FaxToNumber:0312[G4]", {}, false},
      {"FaxToNumber:0312[G4]", {{784, 1}}, true, {"0312", "", "", 2, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:0312", {}, false},
      {"FaxToNumber:0312[G3,SHINTEN/999/1234]", {}, true, {"0312", "", "", 0, 1, 999, "1234", 0, 0, ""}},
      {"FaxToNumber:0312[G3,SHINTEN/1000]", {}, false},
      {"FaxToNumber:0312[G3,CHUUKEI/99/01,2*/TRUE]", {}, true, {"0312", "", "", 0, 2, 0, "", 99, 1, "01,2*"}},
      {"FaxToNumber:0312[G3,CHUUKEI/100/1/TRUE]", {}, false},
      // Box and station numbers count whole: 65537 and 65635 are out of range, not 1 and 99.
      {"FaxToNumber:0312[G3,SHINTEN/65537]", {}, false},
      {"FaxToNumber:0312[G3,CHUUKEI/65635/1/TRUE]", {}, false},
      // The 50th entry fills the book; the 51st and a count below 0 are refused.
      {"FaxToNumber:0312[G3]", {{380, 49}}, true, {"0312", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNAISEN:0312[G3]", {{380, 50}}, false},
      {"FaxToNumber:0312[G3]", {{380, -1}}, false},
      // Earlier entries standing for more than 600 destinations do not stop the next one.
      {"FaxToNumber:0312[G3]", {}, true, {"0312", "", "", 0, 0, 0, "", 0, 0, ""}, {}, {}, HeavyBook(7), 7},
      {"FaxToGAISEN:0312[G3]", {}, true, {"0312", "", "", 0, 0, 0, "", 0, 0, ""}, {}, 2, HeavyBook(7), 7},
  };
  RunDestinationCases(cases, {.line = 0});
}

// A mailbox destination clears the relay fields the open record still holds, and a relay destination the
// mailbox fields; a plain send clears both.
TEST_F(GrivoltIIFax, AnOptionClearsTheOtherOptionsFields) { RunOptionClearsTheOtherOptionsFields(); }

// Without a set a destination is refused and nothing is written.
TEST_F(GrivoltIIFax, DestinationsWithoutASetAreRefused) {
  GrivoltIIFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  BYTE before[378];
  std::memcpy(before, FaxBookRecord(0), sizeof before);
  RunConverterChecks(*h->object, {
      {"AC_FaxToNumber", 1016, "0312[G3]", 0},
      {"AC_FaxToNAISEN", 1014, "0312[G3]", 0},
      {"AC_FaxToGAISEN", 1015, "0312[G3]", 0},
      {"AC_Res", 1007, "Auto", 1},
  });
  EXPECT_EQ(std::memcmp(before, FaxBookRecord(0), sizeof before), 0);
  EXPECT_EQ(Working(380), 0);
}

// A destination asks the G4 kit only once the book has room for it; a full book refuses first and keeps its count.
TEST_F(GrivoltIIFax, DestinationsAskTheG4KitWithRoom) {
  GrivoltIIFaxItems();
  ASSERT_NE(Open(), nullptr);
  h->object->CreatePDInfo();
  const std::vector<ReadTally> g4{{"G4 kit", {784}}};
  RunConverterCallReads(*h->object, g4, {
      {"AC_FaxToNAISEN", 1014, "1[G4]", {{{380, 49}, {784, 1}}, 1, {1}}},
      {"AC_FaxToGAISEN", 1015, "1[G4]", {{{380, 49}, {784, 1}}, 1, {1}}},
      {"AC_FaxToNumber", 1016, "1[G4]", {{{380, 49}, {784, 1}}, 1, {1}}},
      {"AC_FaxToNAISEN", 1014, "1[G4]", {{{380, 50}, {784, 1}}, 0, {0}, {}, {}, 0, {{380, 50}}}},
      {"AC_FaxToGAISEN", 1015, "1[G4]", {{{380, 50}, {784, 1}}, 0, {0}, {}, {}, 0, {{380, 50}}}},
      {"AC_FaxToNumber", 1016, "1[G4]", {{{380, 50}, {784, 1}}, 0, {0}, {}, {}, 0, {{380, 50}}}},
  });
}

}  // namespace
