// The Vantoro3 printer class: its registrations, and the members it takes again at the end of their lists.
#include <string>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vantoro2_items.h"
#include "settingslib/models/vantoro/vantoro3.h"

namespace {

using namespace modeltest;

// Checks driver registrations, list order, converted settings and item reads for one printer
// class. Before each test the fixture installs driver 5 with its items and starts them. Tests that
// inspect h->object must then call Open() themselves, since its rule and converter lists are read
// from there.
class Vantoro3 : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::Vantoro3DriverName(5), "6.9.0.4", Vantoro2FOItems);
    StartItems();
  }
};

TEST_F(Vantoro3, RegistrationsAndMemberOrder) {
  std::vector<RegistrationCase> cases;
  // Model ids follow the index without gaps, so driver name 2 must register as
  // kVantoro3FirstModelId + 2.
  for (int n = 0; n < catalogue::kVantoro2ModelCount; ++n)
    cases.push_back({catalogue::Vantoro3DriverName(n), "6.9.0.4", typeid(CQvDdmVantoro3), 1031,
                     catalogue::kVantoro3FirstModelId + n, kKindPrinter});
  cases.push_back({catalogue::Vantoro3DriverName(2), "6.9.0.3"});
  RunRegistrationCases(cases, Vantoro2FOItems);
  // The registration run works through other driver names, so driver 5 is installed again before
  // its members are examined.
  Install(catalogue::Vantoro3DriverName(5), "6.9.0.4", Vantoro2FOItems);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> rules = Names(h->object->rules);
  // A wrong size ends the test here, which keeps end() - 4 below from stepping before the start of
  // a short list.
  ASSERT_EQ(rules.size(), 155u);
  EXPECT_EQ(std::vector<std::string>(rules.end() - 4, rules.end()),
            (std::vector<std::string>{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", "CSR_OUTPUTSELECTtoPAPERTYPE",
                                      "CSR_OUTPUTSELECTtoPAPERTYPEAPS", "CSR_COVERtoOUTBINtoPAPERTYPE"}));
  const std::vector<std::string> device = Names(h->object->deviceConverters);
  ASSERT_EQ(device.size(), 17u);
  EXPECT_EQ(std::vector<std::string>(device.end() - 2, device.end()),
            (std::vector<std::string>{"DEVAC_Finisher", "DEVAC_PaperSizeGroup"}));
  EXPECT_EQ(Working(19), -1);  // ignored
}

// The settings as the four-point class takes them, the paper-size group's correction last.
TEST_F(Vantoro3, SetsAsTheFourPointClass) {
  // A size the group lacks falls back: under group 1, item 8 goes from 259 to 9 and item 327 from
  // 0 to 8. With group 5 or no group the sizes stay as given, even the 43 in item 262 that group 2
  // turns into 267.
  RunOptionCases({
      {"group 1 resets 8X10", {{804, 1}, {8, 259}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"group 2 keeps B4", {{804, 2}, {8, 12}, {327, 13}}, 1, {{8, 12}, {327, 13}}},
      {"group 0 resets B4", {{804, 0}, {8, 12}, {327, 13}}, 1, {{8, 9}, {327, 8}}},
      {"group 2 resets the output postcard", {{804, 2}, {262, 43}}, 1, {{262, 267}}},
      {"no group", {{804, kAbsent}, {8, 12}, {262, 43}}, 1, {{8, 12}, {262, 43}}},
      {"group 5", {{804, 5}, {8, 12}}, 1, {{8, 12}}},
  });
  // The first two rows differ only in item 388: 96 brings up the rule, 84 does not.
  RunRules({
      {"Copies:1", {{265, 4}, {388, 96}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 84}, {444, 1}}, ""},
      {"Copies:1", {{326, 2827}, {266, 12}}, ""},
  });
}

// The paper-size group's correction looks its three targets up, tests the group against each of 0 to 4, then
// the paper size and the output size once each.
TEST_F(Vantoro3, PaperSizeGroupReads) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* group = ConverterNamed(h->object->deviceConverters, "DEVAC_PaperSizeGroup");
  ASSERT_NE(group, nullptr);
  const std::vector<DWORD> tested = {8, 262, 327, 804, 804, 804, 804, 804};
  auto then = [&](std::vector<DWORD> more) {
    std::vector<DWORD> r = tested;
    r.insert(r.end(), more.begin(), more.end());
    return r;
  };
  const ReadTally groupReads{"the group", {804}};
  // Group 5 matches none of the five tests, so its reads end with them; without item 804 just the
  // three lookups remain and the tally is 0. The last row, where both sizes are replaced, leaves
  // the full order open and lists the reads up to the paper size.
  const std::vector<CallReadsCase> cases = {
      {{{8, 9}, {262, 9}, {327, 0}, {804, 1}}, 1, {5}, then({8, 262}), {}, 0, {{8, 9}, {262, 9}}},
      {{{8, 9}, {262, 267}, {327, 0}, {804, 4}}, 1, {5}, then({8, 262}), {}, 0, {{8, 9}, {262, 267}}},
      {{{8, 12}, {262, 9}, {327, 13}, {804, 5}}, 1, {5}, tested, {}, 0, {{8, 12}, {327, 13}}},
      {{{8, 12}, {262, 9}, {327, 13}, {804, kAbsent}}, 1, {0}, {{8, 262, 327}}, {}, 0, {{8, 12}, {327, 13}}},
      {{{8, 259}, {262, 259}, {327, 0}, {804, 1}}, 1, {5}, std::nullopt, then({8}), 0,
       {{8, 9}, {262, 267}, {327, 8}}},
  };
  // Keyword 0 and a null value are passed throughout, so the rows differ only in their items.
  for (const CallReadsCase& c : cases)
    ExpectCallReads("DEVAC_PaperSizeGroup", [&](CAttrSet* set) { return group->Convert(0, nullptr, set); },
                    {groupReads}, c);
}

}  // namespace
