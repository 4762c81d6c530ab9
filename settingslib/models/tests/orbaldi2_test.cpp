/*
 * Checks which class and model id a driver name and version get, what the opened object's four
 * member lists hold and in what order, and which margins it takes for a paper name. The fixture
 * installs the first name at the lowest version served; a test then opens the object and reads it
 * through h->object. The member-list test also installs the second name, to compare the
 * tray-module class with the plain one.
 */
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/orbaldi2/orbaldi2.h"
#include "settingslib/models/tests/orbaldi2_items.h"

namespace {

using namespace modeltest;

class Orbaldi2Model : public ModelTest {
 protected:
  void SetUp() override { Install(Orbaldi2Name(0), "6.5.0.6", Orbaldi2Items); }
  // The names at the end of a member list.
  template <class T>
  static std::vector<std::string> Tail(const std::vector<T*>& list, size_t n) {
    const auto names = Names(list);
    // n must not exceed the length of the list, or the range would start before its first name.
    return std::vector<std::string>(names.end() - static_cast<std::ptrdiff_t>(n), names.end());
  }
};

// The eight names choose their class from 6.5.0.6 on, each with its own model id; below it none serves them.
TEST_F(Orbaldi2Model, RegistrationByNameAndVersion) {
  const std::type_index plain = typeid(CQvDdmOrbaldi2), trayModule = typeid(CQvDdmOrbaldi2_QK47);
  RunRegistrationCases({{Orbaldi2Name(0), "6.5.0.6", plain, 1013, 1328, kKindPrinter},
                        {Orbaldi2Name(0), "6.5.0.5"},
                        {Orbaldi2Name(1), "6.5.0.6", trayModule, 1013, 1329, kKindPrinter},
                        {Orbaldi2Name(1), "6.5.0.5"},
                        {Orbaldi2Name(2), "6.5.9.9", plain, 1013, 1330, kKindPrinter},
                        {Orbaldi2Name(7), "6.6.0.5", plain, 1013, 1335, kKindPrinter}},
                       Orbaldi2Items);
}

// Each member replaces the inherited one of its name and moves to the end of its list.
TEST_F(Orbaldi2Model, MemberLists) {
  Orbaldi2Items();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(h->object->converters.size(), 182u);
  ASSERT_EQ(h->object->rules.size(), 118u);
  ASSERT_EQ(h->object->deviceConverters.size(), 11u);
  ASSERT_EQ(h->object->deviceRules.size(), 5u);
  const auto converters = Names(h->object->converters);
  // Equal counts mean that no name occurs twice, so a replaced member has left the list.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(Tail(h->object->converters, 3),
            (std::vector<std::string>{"AC_PseudoAlphablend", "AC_DualColorHue", "AC_DualColorMode"}));
  EXPECT_EQ(Names(h->object->converters)[182 - 19], "AC_PaperSize");
  EXPECT_EQ(Names(h->object->rules)[118 - 29], "CSR_OUTPUTSELECTtoPAPERTYPE");
  EXPECT_EQ(Tail(h->object->rules, 2),
            (std::vector<std::string>{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", "CSR_DUALCOLORtoBARCODE"}));
  EXPECT_EQ(Tail(h->object->deviceConverters, 2),
            (std::vector<std::string>{"DEVAC_PaperSizeGroup", "DEVAC_AFinisher"}));
  EXPECT_EQ(Tail(h->object->deviceRules, 1), std::vector<std::string>{"DEVCSR_FINISHERtoPUNCHHOLE"});

  Install(Orbaldi2Name(1), "6.5.0.6", Orbaldi2Items);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmOrbaldi2_QK47>(), nullptr);
  // The totals equal the plain class's, so the six converters at the end took the place of
  // inherited ones; the device lists grow instead, from 11 to 12 and from 5 to 7.
  EXPECT_EQ(h->object->converters.size(), 182u);
  EXPECT_EQ(h->object->rules.size(), 118u);
  EXPECT_EQ(Tail(h->object->converters, 6),
            (std::vector<std::string>{"AC_PaperSource", "AC_OHPInsertSheetBin", "AC_FrontCoverBin", "AC_BackCoverBin",
                                      "AC_InsertSheetInterposerBin", "AC_SeparatorSheet"}));
  EXPECT_EQ(Tail(h->object->deviceConverters, 1), std::vector<std::string>{"DEVAC_TrayModuleSelect"});
  EXPECT_EQ(Tail(h->object->deviceRules, 2),
            (std::vector<std::string>{"DEVCSR_TRAYMODULEtoFINISHER", "DEVCSR_TRAYMODULEtoBIGTRAY"}));
  EXPECT_EQ(h->object->deviceConverters.size(), 12u);
  EXPECT_EQ(h->object->deviceRules.size(), 7u);
}

// The base's papers and the envelopes of group 1, margins of 0 to 500 that leave some of the paper.
TEST_F(Orbaldi2Model, MarginsByPaperName) {
  Orbaldi2Items();
  ASSERT_NE(Open(), nullptr);
  // The first and third margins are added across the width: for Hagaki 500 + 499 leaves 1 of 1000,
  // while 500 + 500 leaves nothing. Letter case is ignored, a trailing space is not.
  RunMarginCases({
      {"a4", {0, 0, 0, 0}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A4", {-1, 0, 0, 0}, 0},
      {"A4 ", {0, 0, 0, 0}, 0},
      {"Hagaki", {500, 0, 500, 0}, 0},  // the sum equals the width
      {"Hagaki", {500, 0, 499, 0}, 1},
      {"You3", {490, 0, 489, 0}, 1},    // 980 wide
      {"You3", {490, 0, 490, 0}, 0},
      {"JENVCHOU4", {0, 500, 0, 500}, 1},
      {"8KAIW", {0, 500, 0, 500}, 1},
      {"User0", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
      {"User7", {0, 0, 0, 0}, 0},  // no user paper 7 given
      {"Long", {0, 0, 0, 0}, 0},
  });
}

}  // namespace
