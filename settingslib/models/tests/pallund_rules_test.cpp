// The constraint rules of the Pallund classes: copies, paper sources, covers, OHP sheets, output paper,
// stapling, N-up, page composition, duplex, binding margin, paper types, forms and the hard disk.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/pallund_drivers.h"
#include "settingslib/models/pallund/pallund.h"
#include "settingslib/models/tests/kelvaro_items.h"
#include "settingslib/models/tests/pallund_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Checks which driver item combinations the constraint rules of the Pallund printer and fax
// classes accept, and which rule refuses the others. Most tests hand RunRules a table whose rows
// give a setting, the items changed from PallundItems and the refusing rule's name without its
// CSR_ prefix, empty when the setting is accepted. A row names the first rule to refuse, so it has
// to satisfy the rules that answer earlier; rules hidden that way are asked alone through
// RunRuleAnswers, 1 for accepted and 0 for refused. Tests that use h->object open the model first.
class PallundRules : public ModelTest {
 protected:
  // Runs before each test body, so a test of the fax class calls Install again with the fax driver
  // name to replace this choice.
  void SetUp() override { Install(catalogue::PallundDriverName(0), "2.5.5.6", PallundItems); }
};

// Stapled into the finisher with collation.
constexpr Item kFinisher{266, 12}, kCollate{18, 1}, kOutA4{262, 9}, kLand{7, 2};

// Pins the length of the rule list and its order at a few positions. The order matters because the
// first rule to refuse gives the name that the tables in the other tests expect.
TEST_F(PallundRules, MemberLists) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The checks below rely on Names keeping the list order; with 53 rules, back() is index 52.
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 53u);
  // A set drops repeated names, so equal sizes mean that no rule stands in the list twice.
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[8], "CSR_OUTPAPERtoPAPERTYPE");
  EXPECT_EQ(rules[20], "CSR_DUPLEXtoPAPERTYPEAPS");
  EXPECT_EQ(rules.back(), "CSR_HDD");
  // The fax class's own output paper rule stands last.
  Install(catalogue::PallundFaxDriverName(0), "2.5.5.6", PallundItems);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto faxRules = Names(h->object->rules);
  // The fax list is as long as the printer's, so the count alone would not show the difference.
  // CSR_OUTPAPERtoPAPERTYPE, at index 8 for the printer, is at index 52 here, and index 8 holds
  // the staple rule instead.
  ASSERT_EQ(faxRules.size(), 53u);
  EXPECT_EQ(faxRules[8], "CSR_STAPLEtoOUTPAPER_ORIENTATION_NUP");
  EXPECT_EQ(faxRules.back(), "CSR_OUTPAPERtoPAPERTYPE");
}

// Covers the copy count, the source of a paper size within its paper size group (item 804), and
// the trays for OHP sheets and covers. Most rows come in pairs that differ in one item, so the
// changed item is what turns the answer.
TEST_F(PallundRules, CopiesPaperSourcesAndCovers) {
  const Item kTray5{265, 4}, kThick{388, 1};
  // Item 334 at 2 needs more than one copy and collation: one copy is refused, two with kCollate
  // pass. Paper 70 in group 0 is refused from source 2 but accepted from Tray5, and paper 12 is
  // refused in group 0 but accepted in group 1. In the cover rows, tray 3 is refused with cover
  // type 1 and accepted with type 0, where the tray no longer counts. kThick goes with Tray5 there
  // because output papers such as 27 are refused from Tray5 without a fitting paper type.
  RunRules({
      {"Copies:1", {{334, 2}, {771, 1}}, "PRINTTYPEtoCOPIES"},
      {"Copies:2", {{334, 2}, {771, 1}, kCollate}, ""},
      {"Copies:3", {{481, 1}}, "COPIEStoOHPINSERTSHEET"},
      {"Copies:1", {{481, 2}}, "COPIEStoOHPINSERTSHEET"},
      {"Copies:5", {}, ""},
      {"Copies:1", {{8, 270}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, kOutA4}, ""},
      // Paper-size group 0 unless given.
      {"Copies:1", {{265, 2}}, ""},
      {"Copies:1", {{8, 70}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 70}, kTray5}, ""},
      {"Copies:1", {{8, 12}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 12}, {804, 1}}, ""},
      {"Copies:1", {{8, 6}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 6}, {265, 1}, {804, 4}}, ""},
      {"Copies:1", {{262, 257}, {804, 2}, {265, 3}}, ""},
      {"Copies:1", {{8, 260}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{804, 5}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{265, 5}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{481, 1}, {804, 4}, {8, 11}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 1}, {804, 4}, {8, 11}, {265, 1}}, ""},
      {"Copies:1", {{481, 1}, {804, 1}, {262, 43}, kTray5, kThick}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{332, 1}, {333, 3}, {262, 28}, kTray5, kThick}, "PAPERSIZEtoCOVERBIN"},
      {"Copies:1", {{332, 1}, {333, 4}, {262, 28}, kTray5, kThick}, ""},
      {"Copies:1", {{332, 0}, {333, 3}, {262, 28}, kTray5, kThick}, ""},
      {"Copies:1", {{332, 2}, {333, 9}, {262, 28}, kTray5, kThick}, ""},
  });
}

// Shows that a user paper's stored size decides whether it can be used, and that the rule which
// refuses it depends on the source. User paper 3 has the size number 264, as paper size in item 8
// or as output paper in item 262.
TEST_F(PallundRules, UserPapers) {
  const Item kUser3{8, 264};
  // The sizes sit on both sides of the short edge limits: 889 and 2970 are accepted, 888 and 2971
  // refused, so both limits are inclusive. An empty fromTray1 marks a size within the limits.
  struct Paper {
    LONG shortEdge, longEdge;
    std::string fromTray1;
  } papers[] = {
      {1000, 1480, ""},
      {889, 984, ""},
      {2970, 4320, ""},
      {888, 1480, "PAPERSOURCEtoPAPERSIZE"},
      {2971, 4320, "PAPERSOURCEtoPAPERSIZE"},
  };
  for (const Paper& p : papers) {
    SCOPED_TRACE(testing::Message() << p.shortEdge << "x" << p.longEdge);
    StoreKelvaroUserPaper(3, p.shortEdge, p.longEdge);
    // The other expectations follow from this one flag, because a size refused from tray 1 is also
    // refused from Tray5, only by another rule.
    const bool within = p.fromTray1.empty();
    // From source 1 or 257 the refusal comes from PAPERSOURCEtoPAPERSIZE. From Tray5 that rule
    // lets the paper pass and PAPERSIZE_OUTPAPERtoUSERDEFINITION refuses it, with or without
    // duplex.
    RunRules({
        {"Copies:1", {kUser3, {265, 1}}, p.fromTray1},
        {"Copies:1", {{262, 264}, {265, 257}}, p.fromTray1},
        {"Copies:1", {kUser3, {265, 4}}, within ? "" : "PAPERSIZE_OUTPAPERtoUSERDEFINITION"},
        {"Copies:1", {kUser3, {265, 4}, {16, 2}}, within ? "" : "PAPERSIZE_OUTPAPERtoUSERDEFINITION"},
    });
    StartItems();
    ASSERT_NE(Open(), nullptr);
    // The duplex rule has to be asked alone, since the user definition rule above refuses the same
    // size first. With item 16 at 2 its answer follows the size; with 16 at 1 it accepts even
    // 888x1480, so the size matters to it only for two-sided printing.
    RunRuleAnswers(*h->object, {{"CSR_PAPERSIZE_OUTPAPERtoDUPLEX", {{262, 267}, kUser3, {16, 2}}, within ? 1 : 0},
                                {"CSR_PAPERSIZE_OUTPAPERtoDUPLEX", {{262, 267}, kUser3, {16, 1}}, 1}});
    // Closes the model before the next pass stores another size for the same user paper.
    Close();
  }
  // Leaves no stored paper behind for other tests, and sets up the last two rows: a user paper
  // that is not stored is refused by the same two rules as one of a wrong size.
  RemoveKelvaroUserPaper(3);
  RunRules({{"Copies:1", {kUser3, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
            {"Copies:1", {kUser3, {265, 4}}, "PAPERSIZE_OUTPAPERtoUSERDEFINITION"}});
}

// The user-paper operations read the papers up to the number of flags they are given, and set only those.
TEST_F(PallundRules, UserPaperOperationsReadUpToTheirCount) {
  // 1000x1480 is one of the sizes that UserPapers finds within the limits, so the flag of this
  // paper gets set once the count reaches it.
  StoreKelvaroUserPaper(3, 1000, 1480);
  StartItems();
  // The reads are counted from trace lines, so the sink stands ready before the model is opened
  // with kLogTrace.
  SinkScope trace;
  ASSERT_NE(Open(kLogTrace), nullptr);
  auto* model = ObjectAs<CQvDdmPallund_a>();
  ASSERT_NE(model, nullptr);
  using Operation = int (CQvDdmPallund_a::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int*, int, int);
  // The three operations share one signature, so a single loop can hold them to the same counts
  // through member pointers.
  const Operation operations[] = {&CQvDdmPallund_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION,
                                  &CQvDdmPallund_a::LO_CSR_PAPERSIZE_OUTPAPERtoUSERDEFINITION,
                                  &CQvDdmPallund_a::LO_CSR_PAPERSIZE_OUTPAPERtoDUPLEX_USERDEFINITION};
  // A count of 0 or below reads nothing. A count of 2 stops before paper 3, so no flag is set; 3
  // is the smallest count that reaches it, and 20 reads seventeen papers more without setting
  // another flag.
  const struct {
    int count;
    long reads;
    int third;  // the flag of user paper 3
  } cases[] = {{0, 0, 0}, {-1, 0, 0}, {2, 2, 0}, {3, 3, 1}, {20, 20, 1}};
  for (const Operation op : operations)
    for (const auto& c : cases) {
      // The array has room for 20 flags whatever count is passed, so a flag set beyond a smaller
      // count would be found by the checks below.
      int flags[20] = {};
      // The sink keeps the lines of earlier calls, so the count of reads starts after the rows
      // present before this call.
      const size_t before = trace.sink.rows.size();
      // The answer is 1 for every count, also 0 and -1; the result of the operation lies in the
      // flags. It is called here with a null set and a rule without a name.
      EXPECT_EQ((model->*op)(nullptr, std::make_unique<CConstraintRule>(*model, ""), flags, c.count, 0), 1);
      const std::vector<std::string> lines = trace.sink.Texts();
      // One line with this text stands for one paper read, so the number of such lines shows how
      // far the loop inside the operation went.
      EXPECT_EQ(std::count_if(lines.begin() + static_cast<long>(before), lines.end(),
                              [](const std::string& l) { return l.find("CDrvQvBase::GetForm()") != std::string::npos; }),
                c.reads)
          << c.count;
      EXPECT_EQ(flags[2], c.third) << c.count;
      // Counting the flags at 1 over the whole array shows that paper 3 is the only one marked:
      // the total is 1 when its flag is set and 0 otherwise.
      EXPECT_EQ(std::count(flags, flags + 20, 1), c.third) << c.count;
    }
  Close();
  RemoveKelvaroUserPaper(3);
}

// Moves from output paper and staples through output bins and the 8K/16K setting to page
// composition. Many rows carry kFinisher and kCollate because a staple position is refused without
// them by OUTBINtoSTAPLEPOSITION or STAPLEPOSITIONtoCOLLATE.
TEST_F(PallundRules, OutputPaperStaplesAndComposition) {
  const Item kTray5{265, 4};
  // Staple position 1 on output size 9 passes in portrait; on size 8 it is refused in portrait and
  // passes in landscape. It is also refused when item 262 stays at 267, so staple rows name their
  // output paper. Page composition 2 needs item 16 at 2 as well as a named output paper, while
  // composition 1 is refused with that same duplex value. Values outside the known ones, such as
  // orientation 3 or staple position 11, are refused even when nothing else is set.
  RunRules({
      {"Copies:1", {{262, 27}, kTray5}, "OUTPAPERtoPAPERTYPE"},
      {"Copies:1", {{262, 27}, kTray5, {388, 1}}, ""},
      {"Copies:1", {{8, 43}, {804, 1}, kTray5, {388, 2}}, ""},
      {"Copies:1", {{8, 43}, {804, 1}, kTray5, {388, 22}}, "OUTPAPERtoPAPERTYPE"},
      // Double staples by the output size class, orientation and pages per sheet.
      {"Copies:1", {{320, 1}, kOutA4, kFinisher, kCollate}, ""},
      {"Copies:1", {{320, 1}, {262, 8}, kFinisher, kCollate}, "STAPLEtoOUTPAPER_ORIENTATION_NUP"},
      {"Copies:1", {{320, 1}, {262, 8}, kLand, kFinisher, kCollate}, ""},
      {"Copies:1", {{320, 1}, kFinisher, kCollate}, "STAPLEtoOUTPAPER_ORIENTATION_NUP"},
      {"Copies:1", {{320, 5}, {262, 7}, {295, 2}, kLand, kFinisher, kCollate}, ""},
      {"Copies:1", {{320, 3}, {295, 2}, kOutA4, kFinisher, kCollate}, ""},
      {"Copies:1", {{320, 7}, {295, 16}, kOutA4, kFinisher, kCollate}, "STAPLEtoOUTPAPER_ORIENTATION_NUP"},
      {"Copies:1", {{320, 1}, {295, 9}, kOutA4}, "STAPLEtoOUTPAPER_ORIENTATION_NUP"},
      {"Copies:1", {{320, 2}, kLand, {295, 8}, kOutA4, kFinisher, kCollate}, ""},
      {"Copies:1", {{320, 11}}, "STAPLEtoOUTPAPER_ORIENTATION_NUP"},
      {"Copies:1", {{7, 3}}, "STAPLEtoOUTPAPER_ORIENTATION_NUP"},
      // Output bins by size.
      {"Copies:1", {kFinisher, {8, 11}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {kFinisher}, ""},
      {"Copies:1", {{266, 26}, {8, 11}}, ""},
      {"Copies:1", {{266, 2}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 270}, {262, 66}}, "PAPERSOURCEtoPAPERSIZE"},
      // The 8K/16K setting.
      {"Copies:1", {{806, 1}, {8, 257}, kOutA4}, "8K16K_PAPERSIZE"},
      {"Copies:1", {{806, 0}, {262, 283}, {804, 2}}, "8K16K_PAPERSIZE"},
      {"Copies:1", {{806, 1}, {262, 283}, {804, 2}}, ""},
      {"Copies:1", {{806, 0}, {8, 258}, {804, 2}}, ""},
      // Pages per sheet, forms, print position, duplex, staples and covers against the page composition.
      {"Copies:1", {{295, 4}, {321, 2}, kOutA4, {16, 2}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}}, ""},
      {"Copies:1", {{295, 3}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 2}, {336, 1}}, "NUPtoFORM"},
      {"Copies:1", {{295, 2}, {339, 1}}, "NUPtoFORM"},
      {"Copies:1", {{339, 1}}, ""},
      {"Copies:1", {{321, 1}, {339, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", {{382, 4}, {321, 1}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{382, 4}, {321, 2}, kOutA4, {16, 2}}, ""},
      {"Copies:1", {{382, 5}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{321, 2}, kOutA4}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, kOutA4, {16, 3}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{16, 4}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{320, 2}, {321, 2}, kOutA4, {16, 2}, kFinisher, kCollate}, "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{321, 1}, {332, 1}}, "PAGECOMPOSETYPEtoCOVERTYPE"},
      {"Copies:1", {{321, 2}, {332, 1}, kOutA4, {16, 2}}, ""},
      {"Copies:1", {{332, 3}}, "PAGECOMPOSETYPEtoCOVERTYPE"},
      // Paper types from Tray5 on both sides.
      {"Copies:1", {{388, 12}, kTray5, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{388, 12}, kTray5}, ""},
      {"Copies:1", {{388, 12}, {265, 3}, {16, 2}}, ""},
      {"Copies:1", {{388, 28}, kTray5, {16, 3}}, ""},
  });
}

// Follows duplex through the paper type, the binding margin and the staples. The margin and staple
// rules weigh orientation and pages per sheet together, so changing one of them can refuse a
// setting that changing both allows.
TEST_F(PallundRules, DuplexAndBindingMargin) {
  // With item 16 at 2, margin 1 passes in portrait with one page per sheet. Landscape alone or two
  // pages alone is refused, and both together pass again. With item 16 at 3, margin 1 is refused
  // and margin 6 passes. The check of item 4102 against duplex applies with the starting source 7:
  // value 1 is refused there but accepted from source 1.
  RunRules({
      {"Copies:1", {{4102, 1}, {16, 2}}, "DUPLEXtoPAPERTYPEAPS"},
      {"Copies:1", {{4102, 9}, {16, 2}}, ""},
      {"Copies:1", {{4102, 1}, {16, 2}, {265, 1}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", {{267, 1}, {16, 2}}, ""},
      {"Copies:1", {{267, 1}, {16, 2}, kLand}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {16, 2}, {295, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {16, 2}, {295, 2}, kLand}, ""},
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {16, 3}}, ""},
      {"Copies:1", {{267, 9}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, {321, 1}, kLand}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {498, 1}}, "BINDINGMARGINtoMIXPRINT"},
      {"Copies:1", {{498, 1}}, ""},
      {"Copies:1", {{267, 1}, {4106, 1}}, "BINDINGMARGINtoADJUSTPRINTPOSITION"},
      {"Copies:1", {{4106, 1}}, ""},
      {"Copies:1", {{321, 1}, {4106, 1}}, "PAGECOMPOSETYPEtoADJUSTPRINTPOSITION"},
      // Staples with duplex and a binding margin.
      {"Copies:1", {{16, 2}, {320, 1}, {295, 2}, kLand, kOutA4, kFinisher, kCollate}, ""},
      {"Copies:1", {{16, 2}, {320, 1}, {295, 2}, {262, 8}, kFinisher, kCollate}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {{16, 3}, {320, 1}, kOutA4, kFinisher, kCollate}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {{16, 3}, {320, 3}, {262, 8}, kFinisher, kCollate}, ""},
      {"Copies:1", {{267, 4}, {320, 2}, kLand, kOutA4, kFinisher, kCollate}, ""},
      {"Copies:1", {{267, 4}, {320, 4}, kLand, kOutA4, kFinisher, kCollate}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {{267, 7}, {320, 7}, kLand, kOutA4, kFinisher, kCollate}, ""},
      {"Copies:1", {{267, 1}, {320, 9}, {498, 1}, kFinisher, kCollate}, "MARGINSIDEtoSTAPLEPOSITION"},
  });
}

TEST_F(PallundRules, StaplesAndOutputBins) {
  // Mixed-size stapling that every rule allows, and one change at a time.
  const std::vector<Item> mixed = {{320, 9}, kFinisher, {498, 1}, kCollate};
  // Builds a row from the allowed combination plus some extra items. None of the extras repeats an
  // item already in mixed, so each row adds to the combination without contradicting it.
  auto with = [&](std::vector<Item> extra) {
    // Works on a copy, because mixed is captured by reference and the later rows start from it
    // again.
    std::vector<Item> items = mixed;
    items.insert(items.end(), extra.begin(), extra.end());
    return items;
  };
  // STAPLEPOSITIONtoDMPAPER_NONE asks opposite things of the positions: 2 is refused while item
  // 262 is 267, and 9 is refused once it is A4. Position 9 also needs item 498 at 1, one page per
  // sheet and a source other than 1. For position 10 the duplex edge depends on the paper: paper 9
  // passes with item 16 at 2 and is refused at 3, while paper 8 passes at 3 and is refused at 2.
  RunRules({
      {"Copies:1", {{4102, 3}, kFinisher}, "OUTBINtoPAPERTYPEAPS"},
      {"Copies:1", {{4102, 3}, {266, 25}}, ""},
      {"Copies:1", {{265, 4}, {388, 12}, kFinisher}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{265, 1}, {388, 12}, kFinisher}, ""},
      {"Copies:1", {{320, 2}, {332, 1}, {333, 4}, {388, 3}, {265, 1}, kOutA4, kFinisher, kCollate},
       "COVERBIN_MANUALtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 2}, {332, 1}, {333, 4}, {388, 0}, {265, 1}, kOutA4, kFinisher, kCollate}, ""},
      {"Copies:1", {{332, 1}, {333, 4}, {388, 3}, {265, 1}}, ""},
      {"Copies:1", {{320, 2}, kOutA4, kFinisher}, "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", {{320, 2}, kFinisher, kCollate}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{320, 2}, kOutA4, kCollate}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", mixed, ""},
      {"Copies:1", with({kOutA4}), "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", with({{8, 5}}), "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{320, 9}, kFinisher, kCollate}, "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Copies:1", with({{295, 2}}), "STAPLEPOSITIONtoNUPNUMBER"},
      {"Copies:1", with({{265, 1}}), "STAPLEPOSITIONtoINPUTBIN"},
      {"Copies:1", with({{265, 4}}), ""},
      // The second mixed-size position by paper size and duplex edge.
      {"Copies:1", {{320, 10}, kFinisher, {498, 1}, kCollate, {16, 3}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", {{320, 10}, kFinisher, {498, 1}, kCollate, {16, 2}}, ""},
      {"Copies:1", {{320, 10}, kFinisher, {498, 1}, kCollate, {16, 2}, {8, 8}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", {{320, 10}, kFinisher, {498, 1}, kCollate, {16, 3}, {8, 8}}, ""},
      {"Copies:1", {{320, 10}, kFinisher, {498, 1}, kCollate, {267, 6}}, "MARGINSIDEtoSTAPLEPOSITION"},
  });
}

// Covers the OHP sheets with their trays, then booklet partition, forms and the hard disk. Which
// paper type counts for OHP sheets depends on the source.
TEST_F(PallundRules, OhpSheetsCoversFormsAndJob) {
  // From the starting source 7 the rules look at item 4102, so kOhpForAuto lets those rows pass;
  // from Tray5 item 388 has to be 3 instead.
  const Item kOhp{481, 1}, kOhpForAuto{4102, 3};
  // A form needs both texts: item 337 or 338 alone is refused, the two together pass. Print type 2
  // with two copies but no collation reaches PRINTTYPEtoPRIVATECOLLATE, as the copies rule no
  // longer refuses it. Print type 4 needs item 771 at 1, and a value of 2 or a missing item is
  // refused whatever the print type. An OHP sheet tray equal to the cover tray is refused with
  // cover type 1 and accepted with type 0.
  RunRules({
      {"Copies:1", {kOhp}, "APSPAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {kOhp, kOhpForAuto}, ""},
      {"Copies:1", {kOhp, {265, 4}}, "MSIPAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {kOhp, {265, 4}, {388, 3}}, ""},
      {"Copies:1", {kOhp, {265, 1}, {389, 4}, {388, 3}}, "OHPINSERTSHEETBINToPAPERTYPE"},
      {"Copies:1", {kOhp, {265, 1}, {16, 3}}, "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", {kOhp, {265, 3}, {389, 3}}, "OHPINSERTSHEETBINtoPAPERSOURCE"},
      {"Copies:1", {kOhp, {265, 2}, {389, 3}}, ""},
      {"Copies:1", {kOhp, {265, 3}, {389, 1}, {332, 1}, {333, 1}}, "OHPINSERTSHEETBINtoCOVERBIN"},
      {"Copies:1", {kOhp, {265, 3}, {389, 1}, {332, 0}, {333, 1}}, ""},
      {"Copies:1", {kOhp, kOhpForAuto, {332, 1}, {333, 7}}, "OHPINSERTSHEETBINtoCOVERBIN"},
      {"Copies:1", {kOhp, kOhpForAuto, {321, 1}}, ""},
      {"Copies:1", {kOhp, {265, 1}, kFinisher}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {{332, 2}, {446, 1}}, "COVERTYPEtoBOOKLETPARTITION"},
      {"Copies:1", {{332, 2}, {446, 0}}, ""},
      {"Copies:1", {{332, 0}, {446, 2}}, ""},
      {"Copies:1", {{446, 3}}, "COVERTYPEtoBOOKLETPARTITION"},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{338, "Invoice"}}},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{337, "C:\\Forms"}}},
      {"Copies:1", {{336, 1}}, "", {{337, "C:\\Forms"}, {338, "Invoice"}}},
      {"Copies:2", {{334, 2}, {771, 1}}, "PRINTTYPEtoPRIVATECOLLATE"},
      {"Copies:1", {{334, 1}, {771, 1}}, ""},
      {"Copies:1", {{334, 4}}, "HDD"},
      {"Copies:1", {{334, 4}, {771, 1}}, ""},
      {"Copies:1", {{334, 5}, {771, 1}}, ""},
      {"Copies:1", {{771, 2}}, "HDD"},
      {"Copies:1", {{771, kAbsent}}, "HDD"},
  });
}

// The rules that an earlier rule answers first in the setting flow, each alone.
TEST_F(PallundRules, RulesAnsweredFirstByAnother) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Holds everything but the paper size group, which inGroup adds, so the group is the one
  // difference between the first two rows.
  const std::vector<Item> ohpA6 = {{262, 267}, {8, 70}, {265, 7}, {389, 7}, {481, 1}};
  auto inGroup = [&](LONG group) {
    std::vector<Item> items = ohpA6;
    items.push_back({804, group});
    return items;
  };
  // Orientation 3 shows why these need asking alone: in the setting flow
  // STAPLEtoOUTPAPER_ORIENTATION_NUP refuses it first, yet CSR_DUPLEXtoSTAPLEPOSITION refuses it
  // too, even without a staple. Rules may also differ on one pair: staple position 10 with margin
  // 6 is accepted by the mixed position rule here and refused by MARGINSIDEtoSTAPLEPOSITION in the
  // flow.
  RunRuleAnswers(*h->object, {
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", inGroup(0), 0},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", inGroup(5), 1},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{804, 0}, {262, 267}, {8, 70}, {265, 7}, {389, 9}, {481, 1}}, 1},
      {"CSR_OUTPAPERtoPAPERTYPE", {{262, 27}, {8, 9}, {265, 1}, {388, 0}}, 1},
      {"CSR_OUTPAPERtoPAPERTYPE", {{262, 267}, {8, 27}, {265, 4}, {388, 0}}, 0},
      {"CSR_PAPERSIZE_OUTPAPERtoDUPLEX", {{262, 260}, {8, 9}, {16, 2}}, 1},
      {"CSR_PAPERSIZE_OUTPAPERtoDUPLEX", {{262, 43}, {8, 9}, {16, 2}}, 0},
      {"CSR_STAPLEtoOUTPAPER_ORIENTATION_NUP", {{320, 1}, {295, 1}, {7, 1}}, 0},
      {"CSR_STAPLEtoOUTPAPER_ORIENTATION_NUP", {{320, 1}, {295, 1}, {7, 1}, {262, 9}}, 1},
      {"CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", {{267, 0}, {295, 9}, {16, 1}, {7, 1}}, 0},
      {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 1}, {320, 0}, {295, 1}, {7, 3}}, 0},
      {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 2}, {320, 2}, {295, 8}, {7, 2}}, 1},
      {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 2}, {320, 1}, {295, 9}, {7, 1}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", {{320, 10}, {262, 267}, {8, 264}, {16, 1}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", {{320, 10}, {262, 267}, {8, 270}, {16, 3}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", {{320, 9}, {262, 267}, {8, 11}, {16, 1}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMARGINSIDE", {{320, 10}, {267, 6}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMARGINSIDE", {{320, 10}, {267, 4}}, 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMARGINSIDE", {{320, 9}, {267, 4}}, 1},
      {"CSR_PAGECOMPOSETYPEToOHPINSERTSHEET", {{321, 2}, {481, 1}}, 0},
      {"CSR_PAGECOMPOSETYPEToOHPINSERTSHEET", {{321, 1}, {481, 1}}, 1},
      {"CSR_PAGECOMPOSETYPEToOHPINSERTSHEET", {{321, 3}, {481, 0}}, 0},
      {"CSR_COVERBIN_MANUALtoSTAPLEPOSITION", {{332, 1}, {333, 4}, {388, 9}}, 0},
      {"CSR_COVERBIN_MANUALtoSTAPLEPOSITION", {{332, 1}, {333, 4}, {388, 9}, {320, 0}}, 1},
  });
}

// The OHP sheet rule reads the group, the sheet tray and the source, then only that group's rows with their own
// values; the cover rule reads the cover type, then rows with its own value, column by column.
TEST_F(PallundRules, OhpAndCoverRowsReadTheirOwnValues) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The order counts in both lists, since they are compared with the sequence in which the rule
  // reads the items.
  const std::vector<DWORD> ohpRow = {804, 262, 8, 265, 389, 481};
  const std::vector<DWORD> coverColumn = {804, 262, 8, 332, 333};
  // Expected reads of the cover rule after n rows: the cover type once, then five items a row, so
  // three rows give 1 + 3 * 5 = 16 reads.
  const auto columns = [&](int n) {
    std::vector<DWORD> reads = {332};
    for (int c = 0; c < n; ++c) reads.insert(reads.end(), coverColumn.begin(), coverColumn.end());
    return reads;
  };
  // The three deciding reads come first, then one full row of six. That row refuses, so the rule
  // stops after nine reads.
  std::vector<DWORD> ohpRefused = {804, 389, 265};
  ohpRefused.insert(ohpRefused.end(), ohpRow.begin(), ohpRow.end());
  // Group 5, sheet tray 9 or source 1 ends the OHP rule after its first three reads with 1. For
  // covers, type 0 ends after one read, type 1 with tray 4 goes through six rows without a
  // refusal, and type 2 with tray 3 is refused at the third row, which ends the reading.
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{804, 0}, {262, 267}, {8, 70}, {265, 7}, {389, 7}, {481, 1}}, 0,
       ohpRefused},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{804, 5}, {262, 267}, {8, 70}, {265, 7}, {389, 7}, {481, 1}}, 1,
       {804, 389, 265}},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{804, 0}, {262, 267}, {8, 70}, {265, 7}, {389, 9}, {481, 1}}, 1,
       {804, 389, 265}},
      {"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", {{804, 0}, {262, 267}, {8, 70}, {265, 1}, {389, 7}, {481, 1}}, 1,
       {804, 389, 265}},
      {"CSR_PAPERSIZEtoCOVERBIN", {{804, 1}, {262, 267}, {8, 88}, {332, 0}, {333, 3}}, 1, {332}},
      {"CSR_PAPERSIZEtoCOVERBIN", {{804, 1}, {262, 267}, {8, 88}, {332, 1}, {333, 4}}, 1, columns(6)},
      {"CSR_PAPERSIZEtoCOVERBIN", {{804, 1}, {262, 267}, {8, 88}, {332, 2}, {333, 3}}, 0, columns(3)},
  });
  Close();
}

// The fax class never refuses an output paper for a paper type.
TEST_F(PallundRules, FaxClassOutputPaperRule) {
  Install(catalogue::PallundFaxDriverName(0), "2.5.5.6", PallundItems);
  // The printer class refuses the first row's items through OUTPAPERtoPAPERTYPE. For the fax class
  // they pass, but the other rules still apply: with item 16 at 2 the duplex rule refuses the same
  // paper.
  RunRules({{"Copies:1", {{262, 27}, {265, 4}}, ""},
            {"Copies:1", {{262, 27}, {265, 4}, {16, 2}}, "PAPERSIZE_OUTPAPERtoDUPLEX"}});
}

}  // namespace
