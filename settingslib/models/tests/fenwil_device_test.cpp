/*
 * Checks the option converters and device rules of a Fenwil model against numbered driver items.
 * The fixture installs the model before each test; two tests pass case tables to a shared runner,
 * and the others open a handle and work on the lists of its object. A table row gives the items it
 * changes, the expected result, and then the items expected afterwards or the rule expected to
 * refuse. The last test calls converters one at a time and pins the order in which they read
 * items.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/catalogue/fenwil_drivers.h"
#include "settingslib/models/fenwil/fenwil.h"
#include "settingslib/models/tests/fenwil_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class FenwilDevice : public ModelTest {
 protected:
  // FenwilItems is handed over as the starting item set. The tests here that open the handle
  // themselves still call it before Open().
  void SetUp() override { Install(catalogue::FenwilDriverName(), "2.6.0.10", FenwilItems); }
};

// Whole vectors are compared, so order is pinned as well as membership. The names carry their
// DEVAC_ and DEVCSR_ prefixes here, while the refusal rows further down leave DEVCSR_ off.
TEST_F(FenwilDevice, MemberLists) {
  FenwilItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_BookletTray", "DEVAC_FoldedPaperTray", "DEVAC_Staple", "DEVAC_Punch",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_RestrictColorMode"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH", "DEVCSR_OPTION_FOLDED_TRAYtoSTAPLE_PUNCH",
                                      "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", "DEVCSR_JobOwnerName",
                                      "DEVCSR_JobOwnerNameUser"}));
}

// Options that are not installed switch their features off and send the output to the main tray.
TEST_F(FenwilDevice, MissingOptionsCorrectTheSettings) {
  // The starting items have 807, 773, 793 and 794 at 0, so a row must fit each option it wants. In
  // the first row 794 stays 0: 266 falls from 21 to 1, and 320, 326, 4112 and 4097 go to 0. In the
  // second row 320 is 3 instead of 11, so the staple keeps 3 and 257 and only the folding is
  // cleared.
  RunOptionCases({
      {"saddle stitching without the booklet tray",
       {{807, 4}, {773, 1}, {266, 21}, {320, 11}, {326, 2056}, {4112, 2}, {4097, 5}}, 1,
       {{266, 1}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}}},
      {"booklet folding without the booklet tray",
       {{807, 4}, {773, 1}, {266, 21}, {320, 3}, {326, 257}, {4112, 1}, {4097, 4}}, 1,
       {{266, 1}, {320, 3}, {326, 257}, {4112, 0}, {4097, 0}}},
      {"with the booklet tray nothing moves",
       {{807, 4}, {773, 1}, {794, 1}, {266, 21}, {320, 11}, {326, 2056}, {4112, 2}, {4097, 5}}, 1,
       {{266, 21}, {320, 11}, {326, 2056}, {4112, 2}, {4097, 5}}},
      {"without a staple position nothing of the staple moves",
       {{807, 0}, {773, 1}, {266, 12}, {320, 11}, {326, kAbsent}, {4112, 2}, {4097, 5}}, 1,
       {{266, 12}, {320, 11}, {4112, 2}, {4097, 5}}},
      {"Z-folding without the folded-paper tray", {{807, 4}, {773, 1}, {266, 20}, {4097, 1}, {497, 1}}, 1,
       {{266, 1}, {4097, 0}, {497, 0}}},
      {"no folding to correct", {{807, 4}, {773, 1}, {266, 12}, {497, 1}}, 1, {{266, 12}, {497, 1}}},
      {"stapling without the staple finisher", {{773, 1}, {266, 12}, {320, 2}, {326, 259}}, 1,
       {{266, 1}, {320, 0}, {326, 0}}},
      {"punching without the punch unit", {{807, 4}, {266, 12}, {341, 1}, {344, 771}}, 1,
       {{266, 1}, {341, 0}, {344, 0}}},
      {"both finishers installed", {{807, 4}, {773, 1}, {266, 12}, {320, 2}, {341, 1}}, 1,
       {{266, 12}, {320, 2}, {341, 1}}},
      {"hole setting 1", {{807, 4}, {773, 1}, {1058, 1}}, 1, {{445, 2}}},
      {"hole setting 2", {{807, 4}, {773, 1}, {1058, 2}}, 1, {{445, 1}}},
      {"hole setting 3", {{807, 4}, {773, 1}, {1058, 3}, {445, 2}}, 1, {{445, 2}}},
      {"colour restricted", {{1106, 1}, {270, 0}}, 1, {{270, 1}}},
      {"colour allowed", {{270, 0}}, 1, {{270, 0}}},
  });
}

TEST_F(FenwilDevice, RulesRefuseImpossibleOptions) {
  // Result 0 comes with the refusing rule's name, and the last braces set text items. With 794 at
  // 1, having just one of 807 at 4 and 773 at 1 is refused, as is having neither, but 807 at 2
  // passes. A missing 807 is refused even though no tray is fitted.
  RunOptionCases({
      {"booklet tray with both finishers", {{807, 4}, {773, 1}, {794, 1}}, 1},
      {"booklet tray alone", {{794, 1}}, 0, {}, "OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH"},
      {"booklet tray with the punch unit", {{773, 1}, {794, 1}}, 0, {}, "OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH"},
      {"booklet tray with the stapler", {{807, 4}, {794, 1}}, 0, {}, "OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH"},
      {"another stapler value", {{807, 2}, {794, 1}}, 1},
      {"folded-paper tray with the stapler", {{807, 4}, {793, 1}}, 0, {}, "OPTION_FOLDED_TRAYtoSTAPLE_PUNCH"},
      {"folded-paper tray with both finishers", {{807, 4}, {773, 1}, {793, 1}}, 1},
      {"no stapler item", {{807, kAbsent}}, 0, {}, "OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH"},
      {"job-end mail without an address", {{1050, 1}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
      {"job-end mail with an address", {{1050, 1}}, 1, {}, {}, {{1051, "a"}}},
      {"job-end mail to a password-kind address", {{1050, 1}}, 1, {}, {}, {{1051, "", kDdmClassWriteOnlyText}}},
      {"owner by name without a name", {{1031, 7}}, 0, {}, "JobOwnerName"},
      {"owner by name with the pop-up", {{1031, 7}, {1068, 1}}, 1},
      {"owner by name with a name", {{1031, 7}}, 1, {}, {}, {{1025, "Tanaka"}}},
      {"owner by name, no name item", {{1031, 7}, {1025, kAbsent}}, 1},
      {"user owner by name without a name", {{1082, 7}}, 0, {}, "JobOwnerNameUser"},
      {"user owner by name with a name", {{1082, 7}}, 1, {}, {}, {{1054, "u"}}},
  });
}

// The folded-paper tray asks its trigger, then looks its targets up before it asks the folding; the punch holes
// and the colour restriction look their target up before they read the setting, once.
TEST_F(FenwilDevice, OptionConvertersLookTheirTargetsUpBeforeTheirConditions) {
  FenwilItems();
  ASSERT_NE(Open(), nullptr);
  // The DWORD list is the exact sequence of item reads. With all targets present the folded-paper
  // tray reads 793, then 266, 4097 and 497, and only then 4097 again for the folding. The second
  // case has no 497, so the sequence ends after the lookups. Hole setting 3 stops after 445 and
  // 1058, leaving 445 at 2.
  const struct {
    const char* converter;
    CallReadsCase c;
  } cases[] = {
      {"DEVAC_FoldedPaperTray",
       {{{793, 0}, {266, 20}, {4097, 2}, {497, 1}}, 1, {},
        std::vector<DWORD>{793, 266, 4097, 497, 4097, 266, 4097, 497, 266, 4097, 497}, {}, 0,
        {{266, 1}, {4097, 0}, {497, 0}}}},
      {"DEVAC_FoldedPaperTray", {{{793, 0}, {266, 20}, {4097, 2}}, 1, {}, std::vector<DWORD>{793, 266, 4097}}},
      {"DEVAC_PunchHoleStatusToPunchHole",
       {{{445, 0}, {1058, 1}}, 1, {}, std::vector<DWORD>{445, 1058, 445, 445}, {}, 0, {{445, 2}}}},
      {"DEVAC_PunchHoleStatusToPunchHole",
       {{{445, 0}, {1058, 2}}, 1, {}, std::vector<DWORD>{445, 1058, 445, 445}, {}, 0, {{445, 1}}}},
      {"DEVAC_PunchHoleStatusToPunchHole",
       {{{445, 2}, {1058, 3}}, 1, {}, std::vector<DWORD>{445, 1058}, {}, 0, {{445, 2}}}},
      {"DEVAC_RestrictColorMode",
       {{{270, 0}, {1106, 1}}, 1, {}, std::vector<DWORD>{270, 1106, 270, 270}, {}, 0, {{270, 1}}}},
  };
  for (const auto& k : cases) {
    CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, k.converter);
    ASSERT_NE(converter, nullptr) << k.converter;
    // Convert is called directly, so the recorded reads belong to this one converter and not to
    // its neighbours in the list.
    ExpectCallReads(k.converter, [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); }, {}, k.c);
  }
  Close();
}

}  // namespace
