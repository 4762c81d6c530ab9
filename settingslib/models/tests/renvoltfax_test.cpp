// CQvDdmRenvoltFAX: registrations, its resolutions and refused colour balance, the destination numbers on a book
// of 50 without a weight budget, and the paper-type rule it lifts.
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/models/renvolt/renvoltfax.h"
#include "settingslib/models/tests/grivolt_pl_items.h"
#include "settingslib/models/tests/renvolt_items.h"

namespace {

using namespace modeltest;

class RenvoltFax : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::RenvoltFaxDriverName(0), "2.6.0.3", RenvoltFaxItems);
    StartItems();
  }
};

TEST_F(RenvoltFax, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  for (int k = 0; k < 4; ++k)
    cases.push_back({catalogue::RenvoltFaxDriverName(k), "2.6.0.3", typeid(CQvDdmRenvoltFAX), 152, 1182 + k,
                     kKindFax});
  cases.push_back({catalogue::RenvoltFaxDriverName(0), "2.6.0.2"});
  RunRegistrationCases(cases, RenvoltFaxItems);
}

TEST_F(RenvoltFax, MembersResolutionAndColourBalance) {
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 4, converters.end()),
            (std::vector<std::string>{"AC_Res", "AC_FaxToNAISEN", "AC_FaxToGAISEN", "AC_FaxToNumber"}));
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_AdjustColorBalance"), 1);
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 50);
  EXPECT_EQ(Working(19), -1);
  Close();
  RunSettings({
      {"Res:Auto", {{443, 3}, {20, 300}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:AUTO", {}, 1, {{443, 0}}},
      {"Res:200", {{271, 257}}, 1, {{20, 200}, {443, 2}}},
      {"Res:1200", {}, 0},
      {"AdjustColorBalance:Yes", {}, 0},
  }, kWorkingOnly);
}

// The 50th destination is the last; stored short groups weighing over 600 do not stop a number.
TEST_F(RenvoltFax, DestinationsOnABookOf50) {
  struct Case {
    const char* what;
    LONG count;
    int heavy;  // stored short groups "01**" from the first record on
    std::string settings;
    int result;
  };
  const Case cases[] = {
      {"the 50th", 49, 0, "FaxToNumber:0123[G3]", 1},
      {"the 51st by number", 50, 0, "FaxToNumber:0123[G3]", 0},
      {"the 51st by extension", 50, 0, "FaxToNAISEN:0123[G3]", 0},
      {"the 51st by outside line", 50, 0, "FaxToGAISEN:0123[G3]", 0},
      {"weight 700 before it", 7, 7, "FaxToNumber:0123[G3]", 1},
      {"a mailbox of 999", 0, 0, "FaxToNumber:0123[G3,SHINTEN/999]", 1},
      {"a mailbox of 1000", 0, 0, "FaxToNumber:0123[G3,SHINTEN/1000]", 0},
      {"G4 without the kit", 0, 0, "FaxToGAISEN:0123[G4]", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartItems();
    BYTE* book = CMemoryItems::items[52994].bytes.data();
    for (int k = 0; k < c.heavy; ++k) {
      fax_record::SetShort(book + k * 378, fax_record::kKind, fax_record::kShortDial);
      fax_record::SetText(book + k * 378, fax_record::kNumber, "01**");
    }
    SetInt(380, c.count);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, c.settings.c_str()), c.result);
    EXPECT_EQ(Working(380), c.result ? c.count + 1 : c.count);
    Close();
  }
}

// An envelope on plain paper: refused by the printer class, allowed for its fax drivers.
TEST_F(RenvoltFax, PaperTypeRuleLifted) {
  RunRules({{"OutPaper:COM10,PaperSource:Tray5,PaperType:Normal", {}, ""}});
}

}  // namespace
