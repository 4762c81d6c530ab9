// CQvDdmSorquin5FAX: its registrations and member lists, papers by the size group, the custom paper, the
// user-paper rule, margins and user papers.
#include <string>
#include <vector>

#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/models/sorquin/sorquin5fax.h"
#include "settingslib/models/tests/vantorofax_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class Sorquin5Fax : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::Sorquin5FaxDriverName(0), "2.8.0.4", VantoroFaxItems); }
};

TEST_F(Sorquin5Fax, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  // The class, 196 and the kind are the same for each generation name, while the last number
  // climbs with n: name 2 expects 1455.
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n)
    cases.push_back({catalogue::Sorquin5FaxDriverName(n), "2.8.0.4", typeid(CQvDdmSorquin5FAX), 196, 1453 + n,
                     kKindFax});
  // One step below the version the loop uses, so this row names no class.
  cases.push_back({catalogue::Sorquin5FaxDriverName(3), "2.8.0.3"});
  RunRegistrationCases(cases, VantoroFaxItems);
}

TEST_F(Sorquin5Fax, MemberLists) {
  VantoroFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmSorquin5FAX>(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 5, converters.end()),
            (std::vector<std::string>{"AC_ClipCoordinate", "AC_PaperSize", "AC_OutPaperSize", "AC_CsutomPaperSizeS",
                                      "AC_CsutomPaperSizeL"}));
  const auto rules = Names(h->object->rules);
  // Asserted rather than expected, so a wrong count ends the test before back() is called on a
  // list that may be empty.
  ASSERT_EQ(rules.size(), 7u);
  EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION");
  EXPECT_EQ(Names(h->object->deviceConverters), (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_PaperSizeGroup"}));
  EXPECT_EQ(Working(19), -1);
}

TEST_F(Sorquin5Fax, PapersByTheSizeGroup) {
  // The size group (804) decides B4: groups 1 and 2 give 12, group 3 refuses it. 16KAIW also needs
  // 806 at 1, so group 2 alone is not enough. A custom side is written to two items, 3050 to 10
  // and 555, and one step past the limit is refused.
  RunSettings({
      {"PaperSize:B4", {{804, 3}}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}}},
      {"PaperSize:B6", {{804, 0}}, 1, {{8, 88}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:JENVKAKU20", {{804, 1}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}}},
      {"PaperSize:SRA3", {}, 0},
      {"PaperSize:C4", {}, 0},
      {"PaperSize:a1", {}, 1, {{8, 270}}},
      {"PaperSize:8X10", {{804, 4}}, 1, {{8, 259}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User7", {}, 1, {{262, 288}}},
      {"CustomPaperSizeS:999", {}, 0},
      {"CustomPaperSizeS:3051", {}, 0},
      {"CustomPaperSizeS:3050", {}, 1, {{10, 3050}, {555, 3050}}},
      {"CustomPaperSizeL:4570", {}, 1, {{9, 4570}, {556, 4570}}},
      {"CustomPaperSizeL:4571", {}, 0},
  }, kWorkingOnly);
}

// User papers 3 (3000 by 1000), 4 (3100 by 950); 7 is not stored.
TEST_F(Sorquin5Fax, UserPaperRule) {
  AddUserPaper(3, 1000, 3000);
  AddUserPaper(4, 950, 3100);
  // With 267 (SameAsPaperSize) in 262, the paper in 8 decides: 265 fires the rule and 264 does
  // not. Any other value in 262 decides by itself, so the last row stays quiet although 8 holds
  // 288, the code of the paper that is not stored.
  RunRules({
      {"Copies:1", {{8, 264}, {262, 267}}, ""},
      {"Copies:1", {{8, 265}, {262, 267}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{8, 9}, {262, 265}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{8, 9}, {262, 288}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{8, 288}, {262, 8}}, ""},
  });
}

TEST_F(Sorquin5Fax, MarginsAndUserPapers) {
  AddUserPaper(7, 2100, 2970);
  VantoroFaxItems();
  ASSERT_NE(Open(), nullptr);
  // A margin may be 0 to 500 inclusive; 501 and -1 fail. User7 passes because it was stored above,
  // User8 was not.
  RunMarginCases({
      {"A4", {500, 500, 500, 500}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A4", {-1, 0, 0, 0}, 0},
      {"A6", {500, 0, 500, 0}, 1},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"a4", {0, 0, 0, 0}, 1},
      {"JENVKAKU6", {0, 0, 0, 0}, 1},
      {"SRA3", {0, 0, 0, 0}, 0},
      {"DL", {0, 0, 0, 0}, 0},
      {"User7", {100, 100, 100, 100}, 1},
      {"User8", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
      {"", {0, 0, 0, 0}, 0},
  });
  // Form numbers 0 and 21 are refused, 20 is accepted. The first size may not be the smaller one:
  // 2000 by 2970 fails although both are within their limits. Where the fourth field is 2, the
  // first size passes at 1799 and fails at 1800.
  RunUserForms({
      {20, 4570, 3050, 1, true}, {21, 4570, 3050, 1, false}, {0, 2000, 1500, 1, false},
      {1, 4571, 2100, 1, false}, {1, 2000, 3051, 1, false},  {1, 2000, 2970, 1, false},
      {1, 1799, 1201, 2, true},  {1, 1800, 1201, 2, false},
  });
}

// The paper sizes look their target up, then read the size group and the 8K/16K variant once each.
TEST_F(Sorquin5Fax, PaperSizesLookTheirTargetUpBeforeTheSizeGroup) {
  VantoroFaxItems();
  ASSERT_NE(Open(), nullptr);
  // One read of 804 is expected here, where CQvDdmSorquin's paper sizes read it five times.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 804, 806}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
  });
  Close();
}

}  // namespace
