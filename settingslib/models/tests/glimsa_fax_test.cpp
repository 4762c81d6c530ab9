#include <string>
#include <vector>

#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/models/renvolt/glimsa.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/glimsa_items.h"

namespace {

using namespace modeltest;

class GlimsaFax : public FaxDestinationTest {
 protected:
  void SetUp() override { Install(catalogue::GlimsaFaxDriverName(1), "2.6.0.3", GlimsaFaxItems); }
};

TEST_F(GlimsaFax, MembersAndSettings) {
  GlimsaFaxItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 100u);
  EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPETYPE");
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(converters.back(), "AC_FaxToNumber");
  Close();
  RunSettings(
      {
          {"Res:1200", {}, 0},
          {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
          {"Res:Auto", {{271, 264}}, 1, {{20, 600}, {443, 0}}},
          {"AdjustColorBalance:Yes", {}, 0},
      },
      kWorkingOnly);
  // The paper-type rule is switched off: OHP film on the custom paper from Tray5 passes.
  RunRules({{"PaperSource:Tray5,PaperType:OHP", {{8, 256}}, ""}});
}

// One table of destinations: the formats, modes, boxes and relays, the 50th and the 51st.
TEST_F(GlimsaFax, Destinations) {
  const FaxDestination kPlain{"0123", "", "", 0, 0, 0, "", 0, 0, ""};
  const std::vector<NamedDestinationCase> cases = {
      {"a plain number", {}, "FaxToNumber:0123[G3]", true, kPlain},
      {"codes", {}, "FaxToNumber:0123<12#*/34>[G3]", true, {"0123", "12#*", "34", 0, 0, 0, "", 0, 0, ""}},
      {"a sub-address of 20", {}, "FaxToNumber:0123<" + std::string(20, '1') + "/>[G3]", true,
       {"0123", std::string(20, '1'), "", 0, 0, 0, "", 0, 0, ""}},
      {"a sub-address of 21", {}, "FaxToNumber:0123<" + std::string(21, '1') + "/>[G3]", false},
      {"a letter in a code", {}, "FaxToNumber:0123<1a/34>[G3]", false},
      {"a number of 100", {}, "FaxToNumber:" + std::string(100, '5') + "[G3]", true,
       {std::string(100, '5'), "", "", 0, 0, 0, "", 0, 0, ""}},
      {"a number of 101", {}, "FaxToNumber:" + std::string(101, '5') + "[G3]", false},
      {"an empty number", {}, "FaxToNumber:[G3]", false},
      {"far mode", {}, "FaxToGAISEN:0123[KOKUSAI]", true, {"0123", "", "", 1, 0, 0, "", 0, 0, ""}},
      {"G4 without the kit", {}, "FaxToNumber:0123[G4]", false},
      {"G4 with the kit", {{784, 1}}, "FaxToNumber:0123[G4]", true, {"0123", "", "", 2, 0, 0, "", 0, 0, ""}},
      {"a mode in lower case", {}, "FaxToNumber:0123[g3]", false},
      {"a mailbox of 999 with its code", {}, "FaxToNumber:0123[G3,SHINTEN/999/1234]", true,
       {"0123", "", "", 0, 1, 999, "1234", 0, 0, ""}},
      {"a mailbox of 1000", {}, "FaxToNumber:0123[G3,SHINTEN/1000]", false},
      {"a mailbox of 0", {}, "FaxToNumber:0123[G3,SHINTEN/0]", false},
      {"a mailbox of 65537 is box 1", {}, "FaxToNumber:0123[G3,SHINTEN/65537]", true,
       {"0123", "", "", 0, 1, 1, "", 0, 0, ""}},
      {"a mailbox past 32 bits is box 1", {}, "FaxToNumber:0123[G3,SHINTEN/4294967297]", true,
       {"0123", "", "", 0, 1, 1, "", 0, 0, ""}},
      {"a mailbox of 2^31 is box 0", {}, "FaxToNumber:0123[G3,SHINTEN/2147483648]", false},
      {"a code of five digits", {}, "FaxToNumber:0123[G3,SHINTEN/5/12345]", false},
      {"a relay", {}, "FaxToNAISEN:0123[G3,CHUUKEI/99/1,2,3/TRUE]", true,
       {"0123", "", "", 0, 2, 0, "", 99, 1, "1,2,3"}},
      {"a relay station of 100", {}, "FaxToNumber:0123[G3,CHUUKEI/100/1/TRUE]", false},
      {"a relay station past 32 bits", {}, "FaxToNumber:0123[G3,CHUUKEI/-4294967291/1/FALSE]", true,
       {"0123", "", "", 0, 2, 0, "", 5, 0, "1"}},
      {"a relay flag in lower case", {}, "FaxToNumber:0123[G3,CHUUKEI/5/1/true]", false},
      {"a relay list of a lone zero", {}, "FaxToNumber:0123[G3,CHUUKEI/5/0/FALSE]", false},
      {"a relay list of 20 items", {}, "FaxToNumber:0123[G3,CHUUKEI/5/1,2,3,4,5,6,7,8,9,1,2,3,4,5,6,7,8,9,1,2/FALSE]",
       true, {"0123", "", "", 0, 2, 0, "", 5, 0, "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6,7,8,9,1,2"}},
      {"a relay list of 21 items", {}, "FaxToNumber:0123[G3,CHUUKEI/5/1,2,3,4,5,6,7,8,9,1,2,3,4,5,6,7,8,9,1,2,3/FALSE]",
       false},
      {"the 50th record", {{380, 49}}, "FaxToNumber:0123[G3]", true, kPlain},
      {"the 51st record", {{380, 50}}, "FaxToNumber:0123[G3]", false},
      {"a negative count", {{380, -1}}, "FaxToNumber:0123[G3]", false},
  };
  // The line by the setting: 1 for an extension, 2 for an outside line.
  RunDestinationCases(cases, {.check = [&](size_t row, const BYTE* record) {
                                const std::string& settings = cases[row].settings;
                                EXPECT_EQ(fax_record::GetShort(record, fax_record::kLine),
                                          settings.rfind("FaxToNAISEN", 0) == 0   ? 1
                                          : settings.rfind("FaxToGAISEN", 0) == 0 ? 2
                                                                                  : 0);
                              }});
}

// A short text over a record that held a longer one leaves no stray bytes; passwords stay out of the trace;
// without a set the text alone is checked.
TEST_F(GlimsaFax, RecordsTracesAndValidity) {
  GlimsaFaxItems();
  BYTE* book = CMemoryItems::items[52994].bytes.data();
  fax_record::SetText(book, fax_record::kNumber, "0123456789");
  fax_record::SetText(book, fax_record::kSubAddress, "99999999");
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToNumber:12<34/5678>[G3,SHINTEN/7/4321]"), 1);
  const BYTE* record = FaxBookRecord(0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(fax_record::GetText(record, fax_record::kNumber), "12");
  EXPECT_EQ(fax_record::GetText(record, fax_record::kSubAddress), "34");
  for (const std::string& line : s.sink.Texts()) {
    EXPECT_EQ(line.find("5678"), std::string::npos) << line;
    EXPECT_EQ(line.find("4321"), std::string::npos) << line;
  }
  EXPECT_TRUE(AnyConverterTakes(*h->object, 1016, "9[G3]"));
  EXPECT_FALSE(AnyConverterTakes(*h->object, 1016, "9[X]"));
}

}  // namespace
