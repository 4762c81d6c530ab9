/*
 * Checks how a CQvDdmQuorvel object is chosen, built and limited. The fixture installs the first
 * driver name at the lowest version that selects the class, and each test then either opens an
 * object and looks at its member lists or hands a table of cases to a shared runner. Items live in
 * a store outside the object, so a test that opens one itself fills them before Open.
 */
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/quorvel_drivers.h"
#include "settingslib/models/quorvel/quorvel.h"
#include "settingslib/models/tests/quorvel_items.h"

namespace {

using namespace modeltest;
using catalogue::QuorvelDriverName;

class QuorvelModel : public ModelTest {
 protected:
  void SetUp() override { Install(QuorvelDriverName(0), "6.11.1.1", QuorvelItems); }
};

// The three names choose the class from 6.11.1.1 on, each with its own model id.
TEST_F(QuorvelModel, RegistrationByNameAndVersion) {
  const std::type_index quorvel = typeid(CQvDdmQuorvel);
  RunRegistrationCases({{QuorvelDriverName(0), "6.11.1.1", quorvel, 1040, 1540, kKindPrinter},
                        {QuorvelDriverName(0), "6.11.1.0"},
                        {QuorvelDriverName(1), "6.11.1.1", quorvel, 1040, 1541, kKindPrinter},
                        {QuorvelDriverName(1), "6.11.0.9"},
                        {QuorvelDriverName(2), "7.0.0.0", quorvel, 1040, 1542, kKindPrinter},
                        {QuorvelDriverName(2), "6.10.9.9"}},
                       QuorvelItems);
  // Puts the first driver back after the table, whose last row names the third driver at a version
  // that selects no class.
  Install(QuorvelDriverName(0), "6.11.1.1", QuorvelItems);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // The copy count is accepted, yet item 19 reads -1.
  EXPECT_EQ(Working(19), -1);  // ignored
}

TEST_F(QuorvelModel, MemberListsAfterConstruction) {
  QuorvelItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // 92 converters kept from the base plus 102 of the model's own make 194; adding or withdrawing
  // one changes these counts and the index 92 used below.
  ASSERT_EQ(converters.size(), 92u + 102u);
  // A set drops repeats, so equal sizes prove that no converter name is listed twice, as a
  // replaced base converter left in place would be.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The common converters that no member replaces keep the base's order and come first.
  std::set<std::string> own(converters.begin() + 92, converters.end());
  std::vector<std::string> kept;
  // A plain base object supplies the reference order; taking out the names the model adds itself
  // must leave exactly the first 92.
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  for (const std::string& n : Names(base.converters))
    if (!own.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 92), kept);
  EXPECT_EQ(converters[92], "AC_SPL_SetDefault");
  // Position 151 overall, the sixtieth of the model's own converters.
  EXPECT_EQ(converters[92 + 59], "AC_DevmodeBufferCheck");
  EXPECT_EQ(converters.back(), "AC_PaperMargin");
  const auto devices = Names(h->object->deviceConverters);
  ASSERT_EQ(devices.size(), 15u);
  EXPECT_EQ(devices.front(), "DEVAC_PaperSizeGroup");
  EXPECT_EQ(devices.back(), "DEVAC_DIRECTIONZCREASE");
  const auto deviceRules = Names(h->object->deviceRules);
  ASSERT_EQ(deviceRules.size(), 8u);
  EXPECT_EQ(deviceRules.front(), "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY");
}

// Keywords the base knows that this model withdraws, and those it takes over with its own words.
TEST_F(QuorvelModel, WithdrawnAndTakenOverKeywords) {
  std::vector<SettingCase> cases;
  for (const char* s : {"VagueAuto:Yes", "AdjustQuality:Auto", "IntentType:Auto", "AdjustObjectChroma:0",
                        "ProfileType:Auto", "ProfileWhitePoint:D50", "ProfileGamma:1.0", "ICCProfileMonitorFile:x",
                        "ICCProfileImageFile:x", "GrayH:Yes", "Trapping:Yes", "TextGrayGuarantee:Yes",
                        "TextColorToBlack:Yes", "GraphGrayGuarantee:Yes", "GraphColorToBlack:Yes",
                        "GraphicDisposal:Yes", "ColorToBlack:Yes", "DevmodeBufferCheck:Yes", "OHPInsertSeet:Yes",
                        "AdjustColorLow:Cyan[0]"})
    cases.push_back({s, {}, 0});
  // Collate and DepartmentSort both write item 18: Yes sets it to 1 here, No to 0 in the next
  // case. Item 450 is listed as a result too, to show that it stays 0.
  cases.push_back({"Collate:Yes", {{450, 0}}, 1, {{18, 1}, {450, 0}}});
  cases.push_back({"DepartmentSort:No", {{18, 1}}, 1, {{18, 0}}});
  cases.push_back({"PaperMargin:No", {{387, 1}, {4110, 0}}, 1, {{387, 0}, {4110, 0}}});
  cases.push_back({"TonerSave:Yes", {}, 1, {{488, 1}, {8197, 2}}});
  cases.push_back({"Copies:9999", {}, 1, {{12, 9999}}});
  cases.push_back({"Copies:10000", {}, 0});
  RunSettings(cases, kWorkingOnly);
}

TEST_F(QuorvelModel, MarginsByPaperName) {
  QuorvelItems();
  ASSERT_NE(Open(), nullptr);
  // Sizes are in tenths of a millimetre. Each margin may be 0 to 500, and opposite margins must
  // add up to less than the paper: 500 + 500 fits A6 at 1050 but not Hagaki at 1000. Names match
  // in either case, but a trailing space is refused.
  RunMarginCases({
      {"a4", {100, 100, 100, 100}, 1},
      {"A4", {501, 100, 100, 100}, 0},
      {"A4", {-1, 100, 100, 100}, 0},
      {"A6", {500, 0, 500, 0}, 1},        // 1000 across a width of 1050
      {"Hagaki", {500, 0, 500, 0}, 0},    // the sum must stay below the width
      {"A4", {0, 500, 0, 500}, 1},
      {"TokuA4", {0, 1550, 0, 0}, 0},
      {"8KAIW", {0, 500, 0, 500}, 1},
      {"A4 ", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
      {"User3", {0, 0, 0, 0}, 0},  // no user paper 3 given
      {"COM10", {0, 0, 0, 0}, 0},
  });
}

// Only the newer form registration, within 148 x 100 mm to 660.4 x 330.2 mm (or 26 x 13 inches).
TEST_F(QuorvelModel, UserFormLimits) {
  // Each limit is tried at its last accepted value and one step beyond. 2000 x 2100 lies within
  // both ranges and is still refused; it is the one row whose second size is the larger.
  RunUserFormsHJVer6({{1480, 1000, 1, true},
                      {1479, 1000, 1, false},
                      {1480, 999, 1, false},
                      {6604, 3302, 1, true},
                      {6605, 3302, 1, false},
                      {2000, 2100, 1, false},
                      {2600, 1300, 2, true},
                      {2600, 1301, 2, false},
                      {583, 394, 3, true}},
                     true);
}

}  // namespace
