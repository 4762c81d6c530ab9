/*
 * Runs tables of command words and item values against the Talmeq driver and checks which
 * constraint rule refuses them and what the device update leaves behind. The fixture installs the
 * driver before a test, with TalmeqItems as base values that the rules allow, so a refusal comes
 * from what a row changes. The rule and option tables go straight to the shared helpers, while
 * tests that look into the driver object, call a converter directly or record item reads open the
 * handle first. List order is tested too, because a converter works on what the earlier ones have
 * written to the same set.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/models/talmeq/talmeq.h"
#include "settingslib/models/tests/talmeq_items.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class TalmeqRules : public ModelTest {
 protected:
  // TalmeqItems is passed uncalled, so Install receives the way to lay down the base values and
  // not one finished set of them.
  void SetUp() override { Install(catalogue::TalmeqDriverName(), "6.3.0.0", TalmeqItems); }
};

// A long paper on the bypass tray, as thick paper.
const std::vector<Item> kLongPaper = {{8, 307}, {262, 311}, {321, 1}, {296, 259}, {265, 4}, {388, 1}};

// The tray rule follows the size that is really output: A4 reduced to A6 from Tray1 is refused
// just like A6 itself. Cover and insert trays count only while their page is switched on, so B6
// with a Tray1 front cover is refused with item 404 at 1 and passes with 404 at 0. The paper type
// that counts depends on the source: PaperType with a named tray, PaperTypeForAPS with Auto.
TEST_F(TalmeqRules, SizesByTrayDuplexAndPaperType) {
  // A row holds the words to apply, the items laid over the base values, and the rule that must
  // refuse; an empty name means the settings must pass. The LongAx3 row sets 805 to 2 so that
  // Tray3 exists and the refusal is left to the size rule.
  RunRules({
      {"PaperSize:A6,PaperSource:Tray5", {}, ""},
      {"PaperSize:A6,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A6,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:A6,PaperSize:A4,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:LongAx3,PaperSource:Tray3", {{805, 2}, {388, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:7.25X10.5,PaperSource:Tray5", {{16, 2}}, ""},
      {"PaperSize:B6,PaperSource:Tray5,FaceCoverTray:Tray1", {{404, 1}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:B6,PaperSource:Tray5,FaceCoverTray:Tray5", {{404, 1}}, ""},
      {"PaperSize:B6,PaperSource:Tray5,FaceCoverTray:Tray1", {{404, 0}}, ""},
      {"OutPaper:You2,PaperSource:Tray5,PaperType:Envelope,ReverceCoverTray:Tray2", {{405, 1}, {805, 1}},
       "PAPERSIZEtoBACKCOVERTRAY"},
      {"PaperSize:C5,PaperSource:Tray5,PaperType:Envelope,InsertSheetTray:Tray1", {{406, 1}, {415, 2}},
       "PAPERSIZEtoINSERTSHEETTRAY"},
      {"PaperSize:A6,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Duplex:LongEdge,OutPaper:SameAsPaperSize", {{8, 309}, {265, 4}, {388, 1}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Envelope", {}, ""},
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Normal", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:HagakiReverce", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Envelope", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:LongAx3,PaperSource:Tray5,PaperType:ThickReverce", {}, ""},
      {"PaperSize:LongBx4,PaperSource:Tray5,PaperType:SuperThick", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperType:CoatedPaper,PaperSource:Tray5", {{16, 2}}, ""},
      {"PaperType:CoatedPaperReverce,PaperSource:Tray5", {{16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperType:Label,PaperSource:Tray1", {{16, 3}}, ""},
      {"PaperTypeForAPS:Label,PaperSource:Auto", {{16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"PaperTypeForAPS:Label,PaperSource:Auto", {{16, 1}}, ""},
  });
}

// Most refusals stand beside a near twin that passes, which pins the condition. A2 reduced to A4
// fails at 1200 and passes at 600; two sample copies fail with item 18 at 0 and pass with 1. Eco
// printing looks at the automatic paper type only while no tray is named, so Recycle fails alone
// but passes with Tray1.
TEST_F(TalmeqRules, ResolutionStoredJobsEcoPrintingAndSeparatorSheets) {
  // In the rows with nothing but Copies:1 the items decide. Item 334 at 1 needs a disk, and 1429
  // at 1 with 803 at 2 is enough; a missing 1429 is refused under the same rule.
  RunRules({
      {"Res:1200,PrintMode:Normal", {}, "PRINTMODEtoRESOLUTION"},
      {"Res:1200,PrintMode:HighQuality", {}, "PRINTMODEtoRESOLUTION"},
      {"Res:1200,PrintMode:HighMinute", {}, ""},
      {"Res:1200,PrintMode:HighMinute,PaperSize:A2,OutPaper:A4", {{8194, 1}}, "RESOLUTIONtoPAPERSIZE"},
      {"Res:600,PrintMode:HighMinute,PaperSize:A2,OutPaper:A4", {{8194, 1}}, ""},
      {"Res:1200,PrintMode:HighMinute", kLongPaper, "RESOLUTIONtoPAPERSIZE"},
      {"PrintType:SamplePrint,Copies:2", {{771, 1}, {803, 1}, {18, 0}}, "PRINTTYPEtoCOLLATE"},
      {"PrintType:SamplePrint,Copies:2", {{771, 1}, {803, 1}, {18, 1}}, ""},
      {"Copies:1", {{334, 1}}, "HDD"},
      {"Copies:1", {{334, 1}, {1429, 1}, {803, 2}}, ""},
      {"Copies:1", {{1429, kAbsent}}, "HDD"},
      {"EcoPrint:Yes,PaperSource:Tray5", {}, ""},
      {"EcoPrint:Yes,PaperSource:Tray5,PaperType:Thick", {}, "ECOPRINTtoPAPERTYPE"},
      {"EcoPrint:No,PaperSource:Tray5,PaperType:Thick", {}, ""},
      {"EcoPrint:Yes,PaperTypeForAPS:Recycle", {}, "ECOPRINTtoPAPERTYPEFOSAPS"},
      {"EcoPrint:Yes,PaperTypeForAPS:Recycle,PaperSource:Tray1", {}, ""},
      {"EcoPrint:Yes,TonerSave:Light", {}, "ECOPRINTtoTONERSAVE"},
      {"EcoPrint:Yes,TonerSave:Heavy", {}, ""},
      {"EcoPrint:No,TonerSave:Draft", {}, ""},
      {"SeparatorSheet:Tray1", kLongPaper, "PAPERSIZEtoSEPARATOR_SHEET"},
      {"SeparatorSheet:Off", kLongPaper, ""},
      {"SeparatorSheet:Tray1,PaperSize:B4", {}, ""},
  });
}

// Finishing and stored-job settings that the Tembrol printer refuses pass on this one.
TEST_F(TalmeqRules, InheritedRulesSwitchedOff) {
  // Here the last column names the rule that refuses under the Tembrol driver; the second run
  // reuses the same rows with that column emptied.
  const std::vector<RuleCase> cases = {
      {"Copies:1", {{326, 12345}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{344, 12345}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{4097, 1}, {8, 13}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:1", {{266, 12}, {8, 11}, {807, 7}}, "PAPERSIZEtoOUTBIN"},
  };
  // Tembrol is given the Talmeq items on purpose: both runs start from the same values, so a
  // different answer comes from the driver class. This run also proves that the rows really break
  // the rules, without which the second run would show nothing.
  Install(catalogue::TembrolDriverName(), "6.2.2.0", TalmeqItems);
  RunRules(cases);
  // Puts back the driver that SetUp had installed, since the Tembrol run replaced it.
  Install(catalogue::TalmeqDriverName(), "6.3.0.0", TalmeqItems);
  std::vector<RuleCase> allowed = cases;
  // An empty refusedBy means allowed, so each row now has to pass with the very items Tembrol
  // refused.
  for (RuleCase& c : allowed) c.refusedBy.clear();
  RunRules(allowed);
}

// The class's rule list: the Tembrol rules it does not name, in Tembrol's order, then its own 69.
TEST_F(TalmeqRules, RuleListsAfterConstruction) {
  TalmeqItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  // 99 is 30 inherited rules plus 69 of its own, which puts the last inherited one at index 29 and
  // the first own one at index 30. Adding or dropping a rule shifts these positions.
  ASSERT_EQ(rules.size(), 99u);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[29], "CSR_FORMDIRECTORY_REGFORMNAME");
  EXPECT_EQ(rules[30], "CSR_PAPERSOURCEtoPAPERSIZE");
  // A rule that Tembrol also has, found among the class's own at index 48: a restated rule leaves
  // its inherited place and moves into the second part.
  EXPECT_EQ(rules[48], "CSR_FOLDINGtoPAPERSIZE");
  EXPECT_EQ(rules.back(), "CSR_FOLDINGtoMIXSIZEPRINT");
  // The order decides which name a refusal carries. The memory rules stand before the rule on both
  // disks, so two disks with too little memory are reported as a memory fault.
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_HDDtoMEMORY", "DEVCSR_RAMDisktoMEMORY", "DEVCSR_RAMDisktoHDD",
                                      "DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_EXIT2toFINISHER"}));
  // Compared in full because the converters run in this order and the memory, disk and print-type
  // corrections build on one another.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_RestrictColorMode", "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_DuplexUnit",
                                      "DEVAC_TrayModuleSelect", "DEVAC_Memory", "DEVAC_HDD", "DEVAC_RAMDisk",
                                      "DEVAC_PaperSizeGroup", "DEVAC_8K16K", "DEVAC_Finisher", "DEVAC_EXIT2TRAY",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_BookletTray"}));
}

// The device update: rules on memory and disks first, then the options correct the settings; the switched-off
// converters leave everything and the update reaches its end.
TEST_F(TalmeqRules, DeviceOptions) {
  // A row gives the items, the expected answer and the items expected afterwards. With module 1,
  // item 265 at 3 stays, while 407 at 257 and 408 at 2 fall back to 1 and 4116 at 2 to 0; the
  // paper source itself falls back to 7. If one tray target is missing, the whole tray step is
  // left out, so 265 keeps 3 even without a module. A booklet ends only when two-sided printing is
  // really taken away: with 16 already at 1, item 321 keeps 2.
  RunOptionCases({
      {"no duplex unit: one-sided, a poster stays", {{775, 0}, {16, 2}, {321, 1}}, 1, {{16, 1}, {321, 1}}},
      {"no duplex unit: a booklet ends", {{775, 0}, {16, 3}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit, one-sided already", {{775, 0}, {16, 1}, {321, 2}}, 1, {{16, 1}, {321, 2}}},
      {"duplex unit absent", {{775, kAbsent}, {16, 2}}, 1, {{16, 2}}},
      {"module 1 keeps Tray2, not Tray3 and Tray4",
       {{805, 1}, {265, 3}, {407, 257}, {408, 2}, {409, 3}, {4116, 2}},
       1,
       {{265, 3}, {407, 1}, {408, 1}, {409, 3}, {4116, 0}}},
      {"module 1, paper from Tray3", {{805, 1}, {265, 2}}, 1, {{265, 7}}},
      {"no module", {{805, 0}, {265, 3}, {409, 2}, {4116, 257}}, 1, {{265, 7}, {409, 1}, {4116, 0}}},
      {"module 3", {{805, 3}, {265, 257}, {4116, 257}}, 1, {{265, 257}, {4116, 257}}},
      {"module absent", {{805, kAbsent}, {265, 257}}, 1, {{265, 257}}},
      {"a tray target absent", {{805, 0}, {265, 3}, {408, kAbsent}}, 1, {{265, 3}}},
      {"no disk: normal print type", {{334, 2}}, 1, {{334, 0}}},
      {"hard disk raises the memory", {{771, 1}, {803, 1}, {334, 1}}, 1, {{334, 1}, {803, 1}}},
      {"RAM disk with the greatest memory", {{1429, 1}, {803, 2}, {334, 4}}, 1, {{334, 4}, {803, 2}, {1429, 1}}},
      {"middle memory clears nothing without a RAM disk", {{771, 1}, {803, 1}}, 1, {{771, 1}}},
      {"switched-off options leave the paper and the finishing",
       {{804, 3}, {8, 88}, {807, 0}, {326, 259}},
       1,
       {{8, 88}, {326, 259}}},
  });
  // These combinations are refused with answer 0 before any correction. A hard disk needs 803
  // above 0, a RAM disk needs it at 2. The row with both disks therefore sets 803 to 2, so that it
  // gets past the memory rules and reaches the one on the disks.
  RunOptionCases({
      {"hard disk with the least memory", {{771, 1}, {803, 0}}, 0, {}, "HDDtoMEMORY"},
      {"RAM disk with the middle memory", {{1429, 1}, {803, 1}}, 0, {}, "RAMDisktoMEMORY"},
      {"RAM disk with the least memory", {{1429, 1}, {803, 0}}, 0, {}, "RAMDisktoMEMORY"},
      {"both disks", {{771, 1}, {1429, 1}, {803, 2}}, 0, {}, "RAMDisktoHDD"},
      {"memory absent", {{803, kAbsent}}, 0, {}, "HDDtoMEMORY"},
  });
}

// The converters alone, where the device rules would refuse first: memory before the disks before the print
// type.
TEST_F(TalmeqRules, DeviceConvertersInOrder) {
  TalmeqItems();
  // Both disks with the least memory is a state the device rules refuse, so the converters are
  // called by hand below instead of through the update.
  Given({{803, 0}, {771, 1}, {1429, 1}, {334, 1}});
  ASSERT_NE(Open(), nullptr);
  // The master set is fetched only after this has succeeded.
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  CAttrSet& set = h->object->masterSet();
  // All converters share one set, in list order. With 803 at 0 the two disks go from 1 to 0, and
  // with no disk left 334 goes from 1 to 0 as well; in another order 334 could be judged while a
  // disk still seemed present.
  for (CAttrConverter* c : h->object->deviceConverters) EXPECT_EQ(c->Convert(0, nullptr, &set), 1) << c->name();
  EXPECT_EQ(GetAttrInt(&set, 771), 0);
  EXPECT_EQ(GetAttrInt(&set, 1429), 0);
  EXPECT_EQ(GetAttrInt(&set, 334), 0);
  EXPECT_EQ(GetAttrInt(&set, 803), 0);
  // Without a set there is nothing to correct, and that counts as success, not as an error.
  for (CAttrConverter* c : h->object->deviceConverters) EXPECT_EQ(c->Convert(0, nullptr, nullptr), 1) << c->name();
}

// The RAM disk step asks for the RAM disk once, as for the hard disk, whatever memory level it then tests.
TEST_F(TalmeqRules, RamDiskStepReadsEachItemOnce) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* step = ConverterNamed(h->object->deviceConverters, "DEVAC_RAMDisk");
  ASSERT_NE(step, nullptr);
  // Goes through the three memory levels with both disks on, since the level is what could change
  // how often the step looks at the RAM disk.
  for (LONG memory : {0, 1, 2}) {
    const std::vector<DWORD> reads = ReadsOf({{334, 0}, {803, memory}, {771, 1}, {1429, 1}},
                                             [&](CAttrSet* set) { return step->Convert(0, nullptr, set); });
    const auto asked = [&](DWORD id) { return std::count(reads.begin(), reads.end(), id); };
    // Compares the two counts with each other, and prints the memory level and the whole read list
    // when they differ.
    EXPECT_EQ(asked(1429), asked(771)) << memory << " " << ::testing::PrintToString(reads);
  }
  Close();
}

}  // namespace

namespace {

// The tray module's fallback tests each tray in turn whatever the module lacks: with a module that lacks none
// (or none named) every tray is still read, and nothing is written.
TEST_F(TalmeqRules, TrayModuleFallbackTestsEveryTray) {
  ASSERT_NE(Open(), nullptr);
  // The order matters: it is the order in which the step looks its targets up and later tests
  // them, and the recorded reads are compared in sequence.
  const std::vector<DWORD> trays = {265, 407, 408, 409, 4116};
  const std::vector<Item> set = {{265, 7}, {407, 1}, {408, 1}, {409, 257}, {4116, 3}};
  // With 805 at 2 only 409 changes, from 257 to 1. Its write falls between the test of 409 and the
  // test of 4116, so the look-ups made by the write come before the last read of 4116.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_TrayModuleSelect", With(set, {{805, 3}}), Then(Then(trays, {805}), trays), set},
      {"DEVAC_TrayModuleSelect", set, Then(trays, trays), set},
      {"DEVAC_TrayModuleSelect", With(set, {{805, 2}}),
       Then(Written(Then(Then(trays, {805}), {265, 407, 408, 409}), trays), {4116}), {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {4116, 3}}},
  });
  Close();
}

}  // namespace

namespace {

// Without the duplex unit one-sided printing is written first; a booklet then ends in a write of its own.
TEST_F(TalmeqRules, DuplexUnitWritesTheBookletOnItsOwn) {
  ASSERT_NE(Open(), nullptr);
  // The helper works on an object that is already open, so this test opens and closes the handle
  // around it.
  RunDuplexUnitWritesTheBookletOnItsOwn(*h->object);
  Close();
}

}  // namespace
