// The device options of CQvDdmQuorvel: the rules on the option set and the settings they move back.
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/quorvel_drivers.h"
#include "settingslib/models/quorvel/quorvel.h"
#include "settingslib/models/tests/quorvel_items.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Checks what CQvDdmQuorvel does with its device options: which option sets it refuses and by
// which rule, which settings it moves back, and in what order its converters read and write the
// items. The first three tests go through RunOptionCases(), where a case lays a few items over the
// start set of QuorvelItems() and states the answer and the items afterwards. The last two open
// the model and call single DEVAC_ converters on h->object, so that reads can be counted and
// ordered; they end with Close().
class QuorvelDevice : public ModelTest {
 protected:
  // QuorvelItems supplies the values a case leaves unsaid, so a change there can change an answer
  // here: the finisher is fitted (807 at 12), 823 is 0 and the output bin 266 is 23.
  void SetUp() override { Install(catalogue::QuorvelDriverName(0), "6.11.1.1", QuorvelItems); }
};

TEST_F(QuorvelDevice, OptionRules) {
  // The cases that take the finisher away (807 at 0) also set 823 to 1, except the one for
  // FINISHERtoHCS, because both at 0 are refused by that rule already. An accepted set can still
  // be corrected: with punch unit 2 the answer is 1, but 445 goes from 2 to 0. FINISHERtoPUNCHHOLE
  // stands for three causes: no finisher, an unknown punch unit and an unknown finisher.
  RunOptionCases({
      {"the finisher alone", {}, 1},
      {"neither finisher nor stacker", {{807, 0}, {823, 0}}, 0, {}, "FINISHERtoHCS"},
      {"booklet tray without finisher", {{807, 0}, {823, 1}, {794, 1}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"folded-paper tray without finisher", {{807, 0}, {823, 1}, {793, 1}}, 0, {},
       "FINISHERtoOPTION_FOLDEDPAPERTRAY"},
      {"trimmer without finisher", {{807, 0}, {823, 1}, {834, 2}}, 0, {}, "FINISHERtoOPTION_TWOSIDEDTRIMMER"},
      {"square fold without booklet tray", {{828, 1}, {794, 0}}, 0, {}, "TRIMMER_SQUAREFOLDtoBOOKLETTRAY"},
      {"punch unit with finisher", {{1058, 2}, {445, 2}}, 1, {{445, 0}}},
      {"punch unit without finisher", {{807, 0}, {823, 1}, {1058, 2}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"unknown punch unit", {{1058, 1}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"unknown finisher", {{807, 5}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"job owner without name", {{1031, 7}}, 0, {}, "JobOwnerName"},
      {"job owner with pop-up", {{1031, 7}, {1068, 1}}, 1},
      {"user job owner without name", {{1082, 7}}, 0, {}, "JobOwnerName"},
      {"mail without address", {{1050, 1}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
  });
}

TEST_F(QuorvelDevice, SettingsMovedBack) {
  // The answer is 1 throughout; what counts is the items afterwards. The bin falls back by what is
  // still fitted: without the finisher and with 823 at 1, bin 12 becomes 28, while with the
  // finisher and 823 at 0, bin 27 becomes 23. Not every setting rests at 0: without the trimming
  // unit 4125 goes from 120 to 80 and 4126 from 0 to 2. The cases whose items stay as given catch
  // a correction that resets too much.
  RunOptionCases({
      {"group 1 drops 4X6", {{804, 1}, {8, 278}, {327, 0}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      // Without the trimmer the printed size needs a length (the trimmer's check): B4 has a spooler form.
      {"group 2 keeps B4", {{804, 2}, {8, 12}}, 1, {{8, 12}}},
      {"group 0 drops an output B4", {{804, 0}, {262, 12}}, 1, {{262, 267}, {8, 9}}},
      {"group 5 changes nothing", {{804, 5}, {8, 43}}, 1, {{8, 43}}},
      {"8KAIW with mixed staple", {{804, 2}, {806, 0}, {8, 282}, {326, 1542}, {437, 1}, {344, 0}}, 1,
       {{8, 9}, {327, 8}, {437, 0}, {326, 0}}},
      {"16KAI output with the wide family", {{806, 1}, {804, 2}, {262, 258}, {326, 1542}}, 1,
       {{262, 267}, {326, 0}, {344, 0}}},
      {"trays of a missing large tray", {{810, 0}, {265, 274}, {389, 275}, {481, 1}, {4116, 276}}, 1,
       {{265, 7}, {389, 7}, {481, 0}, {4116, 0}}},
      {"tray 6 of BigTray 3 with BigTray 2", {{810, 2}, {265, 273}, {407, 273}, {388, 84}}, 1,
       {{265, 7}, {407, 1}, {388, 0}}},
      {"APS type of BigTray 4 with BigTray 3", {{810, 3}, {4102, 92}}, 1, {{4102, 48}}},
      {"no finisher", {{807, 0}, {823, 1}, {266, 12}, {326, 774}, {4097, 3}, {331, 1}}, 1,
       {{266, 28}, {326, 0}, {4097, 0}, {331, 0}}},
      {"finisher without stacker", {{266, 27}, {444, 18}}, 1, {{266, 23}, {444, 0}}},
      {"no interposer", {{782, 0}, {407, 264}, {4116, 264}, {447, 1}}, 1, {{407, 1}, {4116, 0}, {447, 0}}},
      {"no punch unit", {{1058, 0}, {344, 771}, {445, 1}}, 1, {{344, 0}, {445, 0}}},
      {"no booklet tray", {{794, 0}, {4097, 7}, {4112, 2}, {266, 21}}, 1, {{4097, 0}, {4112, 0}, {266, 23}}},
      {"no folded-paper tray", {{793, 0}, {4097, 2}, {497, 1}, {266, 20}}, 1, {{4097, 0}, {497, 0}, {266, 23}}},
      {"no trimmer", {{834, 0}, {4135, 4}, {4136, 1}, {4137, 1}, {987, 1}}, 1,
       {{4135, 0}, {4136, 0}, {4137, 0}, {987, 0}}},
      {"trimmer and booklet tray keep firm folding", {{834, 2}, {794, 1}, {987, 1}}, 1, {{987, 1}}},
      {"no trimming unit", {{974, 1}, {4125, 120}, {975, 1}, {4126, 0}}, 1,
       {{974, 0}, {4125, 80}, {975, 0}, {4126, 2}}},
  });
}

// Without a confidential user name the secure and sample prints become plain prints.
TEST_F(QuorvelDevice, ConfidentialUserName) {
  // The first two cases give no user name: 334 at 2 falls back to 0 but 334 at 4 stays, so the
  // correction has to pick out the print types that need a name.
  RunOptionCases({
      {"sample print", {{334, 2}}, 1, {{334, 0}}},
      {"delayed print", {{334, 4}}, 1, {{334, 4}}},
      {"named", {{334, 1}}, 1, {{334, 1}}, {}, {{1033, "user"}}},
  });
}

// The 8K/16K correction reads the size kind once for the pair it excludes, and the hole correction the punch unit
// once for its choice.
TEST_F(QuorvelDevice, OptionsReadOnceForTheirChoice) {
  ASSERT_NE(Open(), nullptr);
  // The items reset along with the paper size already hold their reset values (327 at 8, 437 and
  // 326 at 0), so item 8 alone shows the choice: 282 becomes 9 while 806 is 0 and stays while it
  // is 1 or 2.
  const std::vector<Item> sizes = {{8, 282}, {262, 9}, {327, 8}, {437, 0}, {326, 0}, {344, 0}};
  // Size kind, and the paper size after.
  RunConverterCallReads(*h->object, {{"option", {806}}},
                        {
                            {"DEVAC_8K16K", 0, nullptr,
                             {.items = With(sizes, {{806, 0}}), .answer = 1, .counts = {1}, .after = {{8, 9}}}},
                            {"DEVAC_8K16K", 0, nullptr,
                             {.items = With(sizes, {{806, 1}}), .answer = 1, .counts = {1}, .after = {{8, 282}}}},
                            {"DEVAC_8K16K", 0, nullptr,
                             {.items = With(sizes, {{806, 2}}), .answer = 1, .counts = {1}, .after = {{8, 282}}}},
                        });
  // Punch unit, and the number of holes after.
  RunConverterCallReads(*h->object, {{"option", {1058}}},
                        {
                            {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
                             {.items = {{445, 1}, {344, 771}, {1058, 2}}, .answer = 1, .counts = {1}, .after = {{445, 1}}}},
                            {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
                             {.items = {{445, 1}, {344, 771}, {1058, 4}}, .answer = 1, .counts = {1}, .after = {{445, 0}}}},
                            {"DEVAC_PunchHoleStatusToPunchHole", 0, nullptr,
                             {.items = {{445, 1}, {344, 771}, {1058, 0}}, .answer = 1, .counts = {1}, .after = {{445, 0}}}},
                        });
  Close();
}

// Each correction looks its targets up once, before or after its option as it asks them, and writes each step
// through that lookup (each target checked, then set); an option tested against several values is read once.
TEST_F(QuorvelDevice, CorrectionsWriteEachStepThroughOneLookup) {
  ASSERT_NE(Open(), nullptr);
  // Target lists in lookup order; the reads are compared as a sequence, so reordering a list
  // changes the expectation. DEVAC_Finisher looks up the seven finisher items when 807 is 0, but
  // just the two bins when 807 is 12.
  const std::vector<DWORD> finisher = {266, 444, 326, 344, 4112, 4097, 331}, bins = {266, 444};
  const std::vector<DWORD> sizes = {8, 262, 327, 437, 326, 344}, holes = {445, 344}, booklet = {266, 4112, 4097};
  const std::vector<DWORD> folded = {266, 4097, 497}, trimmer = {974, 4125, 975, 4126};
  const std::vector<DWORD> trays = {265, 481, 389, 407, 408, 409, 4102, 4116, 388};
  const std::vector<DWORD> covers = {407, 408, 409, 4116, 447};
  // Adds the reads of several writing steps, one Written() call for each. The list is moved in and
  // assigned back at once, so a moved-from list is not read.
  auto written = [](std::vector<DWORD> reads, const std::vector<DWORD>& targets, int steps) {
    for (int i = 0; i < steps; ++i) reads = Written(std::move(reads), targets);
    return reads;
  };
  // Read the nested calls from the inside out. In the first case 807 is read, the seven targets
  // are looked up, 266 is read and one step written, then 444 is read and two more steps written.
  // The short lists are paths that write nothing: 807 at 5 stops after that one read, and
  // DEVAC_HCS with the finisher fitted stops after 823 and 807.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_Finisher",
       {{807, 0}, {266, 12}, {444, 14}, {326, 774}, {344, 771}, {4112, 1}, {4097, 3}, {331, 1}},
       written(Then(written(Then(Then({807}, finisher), {266}), finisher, 1), {444}), finisher, 2),
       {{266, 28}, {444, 0}, {326, 0}, {344, 0}, {4112, 0}, {4097, 0}, {331, 0}}},
      {"DEVAC_Finisher", {{807, 12}, {823, 0}, {266, 27}, {444, 18}},
       written(Then(written(Then(Then({807, 823}, bins), {266}), bins, 1), {444}), bins, 1), {{266, 23}, {444, 0}}},
      {"DEVAC_Finisher", {{807, 5}, {823, 0}, {266, 27}, {444, 18}}, {807}, {{266, 27}}},
      {"DEVAC_HCS", {{266, 23}, {444, 1}, {807, 0}, {823, 1}},
       written(Then(written(Then(bins, {823, 807, 266}), bins, 1), {444}), bins, 1), {{266, 28}, {444, 0}}},
      {"DEVAC_HCS", {{266, 23}, {444, 1}, {807, 12}, {823, 1}}, Then(bins, {823, 807}), {{266, 23}}},
      {"DEVAC_8K16K", {{8, 282}, {262, 267}, {327, 0}, {437, 1}, {326, 1542}, {344, 0}, {806, 0}},
       Then(written(Then(written(Then(sizes, {806, 8}), sizes, 1), {262, 326}), sizes, 1), {262}),
       {{8, 9}, {327, 8}, {437, 0}, {326, 0}, {262, 267}}},
      {"DEVAC_OptionHCFSelect", {{265, 274}, {481, 1}, {389, 7}, {407, 1}, {408, 1}, {409, 1}, {4102, 48}, {4116, 0},
                                 {388, 0}, {810, 0}},
       Then(written(Then(trays, {810, 4102, 810, 265}), trays, 1), {389, 407, 408, 409, 4116}), {{265, 7}}},
      {"DEVAC_INTERPOSER", {{407, 264}, {408, 1}, {409, 1}, {4116, 0}, {447, 1}, {782, 0}},
       written(Then(written(Then(covers, {782, 407}), covers, 1), {408, 409, 4116, 447}), covers, 1),
       {{407, 1}, {447, 0}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 771}, {1058, 0}}, written(Then(holes, {1058}), holes, 1),
       {{445, 0}, {344, 0}}},
      {"DEVAC_BookletTray", {{794, 0}, {266, 21}, {4112, 2}, {4097, 7}, {823, 1}},
       written(Then(written(Then(Then({794}, booklet), {4097}), booklet, 1), {266, 823}), booklet, 1),
       {{4112, 0}, {4097, 0}, {266, 28}}},
      {"DEVAC_BookletTray", {{794, 0}, {266, 23}, {4112, 2}, {4097, 3}, {823, 1}},
       Then(Then({794}, booklet), {4097, 266}), {{266, 23}, {4097, 3}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {266, 20}, {4097, 3}, {497, 1}, {823, 0}},
       written(Then(written(Then(Then({793}, folded), {4097}), folded, 2), {266, 823}), folded, 1),
       {{4097, 0}, {497, 0}, {266, 23}}},
      {"DEVAC_FOLDFIRMLY", {{987, 1}, {794, 1}, {834, 0}}, written({987, 794, 834}, {987}, 1), {{987, 0}}},
      {"DEVAC_CREASE", {{4135, 4}, {834, 0}}, written({4135, 834}, {4135}, 1), {{4135, 0}}},
  });
  // The trimming unit's four settings in one step, then the size read back for the owner's check.
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_TRIMMER_SQUAREFOLD", 0, nullptr,
       {.items = {{974, 1}, {4125, 120}, {975, 1}, {4126, 0}, {828, 0}}, .answer = std::nullopt, .counts = {},
        .order = Then(written(Then(trimmer, {828}), trimmer, 1), {4125}), .after = {{4125, 80}, {4126, 2}}}},
  });
  Close();
}

}  // namespace
