// CQvDdmGrivoltII, installed under a driver name no registration names: its device-option members, the
// device update's rules on the finisher's options and the job owner, and the settings the options take back.
#include <string>
#include <tuple>
#include <vector>

#include "settingslib/models/tests/grivolt_ii_model.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Finisher 3 with the booklet tray and the mail-box sorter.
const std::vector<Item> kSorter = {{807, 3}, {794, 1}, {772, 1}};

class GrivoltIIOptions : public GrivoltIIModel {};

// Compares both device lists whole, so adding, dropping, renaming or moving a member fails here
// even when the option cases below still pass.
TEST_F(GrivoltIIOptions, MemberOrder) {
  GrivoltIIItems();
  // The name checks go through h->object, so a failed open has to end the test at this point.
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_PunchHoleStatusToPunchHole", "DEVAC_PaperSizeGroup", "DEVAC_8K16K",
                                      "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_POLISH", "DEVAC_BookletTray",
                                      "DEVAC_FoldedPaperTray", "DEVAC_Finisher", "DEVAC_ROMVERSION",
                                      "DEVAC_RestrictColorMode", "DEVAC_MailBox", "DEVAC_MailBoxBinN",
                                      "DEVAC_OptionHCFSelect"}));
  // The refusal cases expect these names without their "DEVCSR_" prefix, for example
  // "FINISHERtoOPTION_MAILBOX".
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_JobOwnerName", "DEVCSR_JobOwnerNameUser",
                                      "DEVCSR_FINISHERtoOPTION_MAILBOX", "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY"}));
}

// A refused row carries answer 0 and the name of the refusing rule, so a refusal by a different
// rule also fails. Sorter 772 passes with finisher 3 and tray 794, but not with finisher 4. The
// pair 794 and 793 is the reverse: finisher 4 passes and finisher 3 is refused. For the job owner,
// 1031 = 7 needs text in 1025 or one of 812 = 2, 1108 = 1 or 1068 = 1; the starting items hold 812
// and 1108 at 0 so that the bare row is refused. An absent 772 or 1108 is itself refused.
TEST_F(GrivoltIIOptions, FinisherOptionsAndJobOwner) {
  RunOptionCases({
      {"finisher 3, sorter without booklet tray", {{807, 3}, {772, 1}}, 0, {}, "FINISHERtoOPTION_MAILBOX"},
      {"finisher 3, sorter and booklet tray", kSorter, 1},
      {"finisher 4, sorter", {{807, 4}, {794, 1}, {772, 1}}, 0, {}, "FINISHERtoOPTION_MAILBOX"},
      {"no finisher, sorter", {{772, 1}}, 0, {}, "FINISHERtoOPTION_MAILBOX"},
      {"finisher kind 2", {{807, 2}}, 0, {}, "FINISHERtoOPTION_MAILBOX"},
      {"finisher 4 without booklet tray", {{807, 4}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"finisher 4, both trays", {{807, 4}, {794, 1}, {793, 1}}, 1},
      {"finisher 3, folded-paper tray", {{807, 3}, {794, 1}, {793, 1}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"no sorter item", {{772, kAbsent}}, 0, {}, "FINISHERtoOPTION_MAILBOX"},
      {"job owner by name, no name", {{1031, 7}}, 0, {}, "JobOwnerName"},
      {"job owner by name, user prompt", {{1031, 7}, {812, 2}}, 1},
      {"job owner by name, default account type", {{1031, 7}, {1108, 1}}, 1},
      {"job owner by name, pop-up", {{1031, 7}, {1068, 1}}, 1},
      {"job owner by name, a name", {{1031, 7}}, 1, {}, {}, {{1025, "A"}}},
      {"user's job owner by name, no name", {{1082, 7}}, 0, {}, "JobOwnerNameUser"},
      {"user's job owner by name, a name", {{1082, 7}}, 1, {}, {}, {{1054, "A"}}},
      {"no account type item", {{1108, kAbsent}}, 0, {}, "JobOwnerName"},
  });
}

// In these rows bin n is stored as 444 = n + 2 and 266 = n + 1, so bin 5 is 7 and 6. An output
// that cannot be served falls back to 444 = 0 and 266 = 23, both together. The starting items
// clear 813 to 822, so setting 817 makes bin 5 usable and leaves bin 4 unusable. Without item 444
// the correction does not happen, and 266 stays at 5.
TEST_F(GrivoltIIOptions, MailBoxesAndColour) {
  RunOptionCases({
      {"no sorter, mail box 4", {{444, 6}, {266, 5}, {807, 3}, {794, 1}}, 1, {{444, 0}, {266, 23}}},
      {"no sorter, no output destination item", {{444, kAbsent}, {266, 5}, {807, 3}, {794, 1}}, 1, {{266, 5}}},
      {"no sorter, stacker", {{444, 1}, {266, 12}, {807, 3}, {794, 1}}, 1, {{444, 1}, {266, 12}}},
      {"sorter, bin 4 unusable", With(kSorter, {{444, 6}, {266, 5}, {817, 1}}), 1, {{444, 0}, {266, 23}}},
      {"sorter, bin 5 usable", With(kSorter, {{444, 7}, {266, 6}, {817, 1}}), 1, {{444, 7}, {266, 6}}},
      {"sorter, bin 10 unusable", With(kSorter, {{444, 12}, {266, 11}}), 1, {{444, 0}, {266, 23}}},
      {"colour restricted", {{1106, 1}, {270, 0}, {293, 1}}, 1, {{270, 1}, {293, 2}}},
      {"colour not restricted", {{270, 0}, {293, 1}}, 1, {{270, 0}, {293, 1}}},
  });
}

// Feeder 3 keeps Tray6 code 273 and replaces 11, while feeder 1 replaces 273. The fallback depends
// on the item: 265 and 389 become 7, but 408 and 409 become 1. A large output size of 261 is reset
// to 9 under Auto and kept with Tray1, unless interleaf sheets (481 = 1) are on. Without item 4102
// even the tray correction is skipped, so 265 stays at 273.
TEST_F(GrivoltIIOptions, FeederAndRom) {
  RunOptionCases({
      {"large feeder, Tray6 of the other kind", {{810, 3}, {265, 11}}, 1, {{265, 7}}},
      {"large feeder, its Tray6", {{810, 3}, {265, 273}, {407, 273}}, 1, {{265, 273}, {407, 273}}},
      {"feeder 1, Tray6 of the large kind", {{810, 1}, {265, 273}, {481, 1}, {389, 273}, {409, 273}}, 1,
       {{265, 7}, {481, 0}, {389, 7}, {409, 1}}},
      {"no feeder, both Tray6 codes", {{265, 273}, {408, 11}}, 1, {{265, 7}, {408, 1}}},
      {"feeder 1, Auto with a large output size", {{810, 1}, {262, 261}}, 1, {{262, 9}}},
      {"feeder 1, Auto with a large paper size", {{810, 1}, {8, 286}}, 1, {{262, 9}}},
      {"feeder 1, Tray1 with a large output size", {{810, 1}, {265, 1}, {262, 261}}, 1, {{262, 261}}},
      {"feeder 1, interleaf sheets by Auto", {{810, 1}, {265, 1}, {481, 1}, {262, 260}}, 1, {{262, 9}}},
      {"no feeder, index paper for automatic selection", {{265, 1}, {4102, 54}}, 1, {{4102, 48}}},
      {"large feeder, index paper for automatic selection", {{810, 3}, {4102, 54}}, 1, {{4102, 54}}},
      {"no paper type item", {{810, 1}, {4102, kAbsent}, {265, 273}}, 1, {{265, 273}}},
      {"older ROM keeps the folding and the print mode",
       {{1029, 3}, {4112, 1}, {4097, 5}, {271, 257}, {807, 4}, {794, 1}}, 1, {{4112, 1}, {4097, 5}, {271, 257}}},
  });
}

// The feeder correction asks the feeder once for the Tray6 codes it cannot serve, and once more for its second
// step's "0 or 1".
TEST_F(GrivoltIIOptions, FeederAskedOncePerTest) {
  ASSERT_NE(Open(), nullptr);
  // Fetching the converter by name lets the test call it alone, so the counted reads of 810
  // exclude those of the other device members.
  CAttrConverter* feeder = ConverterNamed(h->object->deviceConverters, "DEVAC_OptionHCFSelect");
  ASSERT_NE(feeder, nullptr);
  // The list starts with source 273 and type 54, so a correction is visible in both. Feeders 0 and
  // 1 turn them into 7 and 48; feeders 2 and 3 leave them as they are. The expected count is two
  // reads in all four cases, whether or not anything is corrected.
  const std::vector<Item> trays = {{265, 273}, {481, 0}, {389, 1}, {407, 1}, {408, 1}, {409, 1}, {262, 9}, {4102, 54}};
  // Feeder, its reads, and the paper source and automatic-selection type after.
  for (const auto& [kind, reads, source, type] : {std::tuple{0, 2, 7, 48}, {1, 2, 7, 48}, {3, 2, 273, 54}, {2, 2, 273, 54}})
    ExpectCallReads("feeder " + std::to_string(kind), [&](CAttrSet* set) { return feeder->Convert(0, nullptr, set); },
                    {{"feeder", {810}}},
                    {.items = With(trays, {{810, kind}}), .answer = 1, .counts = {reads}, .after = {{265, source}, {4102, type}}});
  Close();
}

}  // namespace
