// The device options of the Pesquin family: the option rules, the settings the options pull back, per class,
// and the G4 destinations of the fax drivers.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "settingslib/catalogue/pesquin_drivers.h"
#include "settingslib/models/tests/pesquin_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;
using namespace catalogue;

// Checks how the fitted device options refuse a job or pull settings back, from whole option runs
// down to a single converter called by itself. A test picks its driver through Use, which installs
// the baseline items, and then states a few changed items, the answer and the values expected
// afterwards. Tests that fetch a converter by name hand it a small set of their own, which reaches
// corrections a full run refuses before they show. The read tests also pin the order of item
// lookups, so reordering reads or merging writes inside a converter fails them even when the final
// values agree.
class PesquinOptions : public ModelTest {
 protected:
  // The name's ending chooses the baseline: a name ending in " FAX" gets the fax items with the
  // count 380 and an empty book, any other name the printer items. Multifunction printers
  // therefore start here with memory option 3, not the 4 of PesquinMFItems.
  void Use(const std::string& name, const char* version = kPesquinVersion) {
    Install(name, version, name.ends_with(" FAX") ? PesquinFaxItems : PesquinItems);
  }
};

// Without a hard disk, collation (18) guards both resets here: with 18 at 1 both 334 and 331 go to
// 0, with 18 at 0 both stay. Quality 769 falls back to 1 below memory option 3 unless 270 is 1. A
// tray survives only under a module that has it: 265 at 2 becomes 7 with module 3 but stays with
// module 4.
TEST_F(PesquinOptions, PrinterOptions) {
  Use(PesquinDriverName());
  // A row lists its changes over the baseline, the answer, the items afterwards, the rule named on
  // a refusal and the text items. The hard disk rows set 1033 to "user" because an empty user name
  // clears 334 by itself and would hide which rule acted; an absent 1033 leaves 334 alone.
  RunOptionCases({
      {"nothing to change", {}, 1, {{271, 513}, {265, 7}}},
      {"memory 0 with a hard disk", {{803, 0}, {771, 1}}, 0, {}, "MEMORYtoHDD"},
      {"memory 0 with a duplex unit", {{803, 0}, {775, 1}}, 0, {}, "MEMORYtoDUPLEX"},
      {"memory 5 with both", {{803, 5}, {771, 1}, {775, 1}, {16, 2}}, 1, {{16, 2}}},
      {"memory 1 with both", {{803, 1}, {771, 1}, {775, 1}}, 1},
      {"job owner 6 off the 9x family", {{1031, 6}}, 1},
      {"quality without memory 3", {{803, 0}, {271, 769}}, 1, {{271, 1}}},
      {"quality with memory 3", {{271, 769}}, 1, {{271, 769}}},
      {"memory option item missing", {{803, kAbsent}, {271, 769}}, 0, {}, "MEMORYtoHDD"},
      {"quality in black and white", {{803, 0}, {270, 1}, {271, 769}}, 1, {{271, 769}}},
      {"no hard disk, offset by set with collation", {{770, 1}, {331, 2}, {334, 1}}, 1, {{334, 0}, {331, 0}},
       {}, {{1033, "user"}}},
      {"no hard disk, no collation", {{770, 1}, {331, 2}, {334, 1}, {18, 0}}, 1, {{334, 1}, {331, 2}}, {},
       {{1033, "user"}}},
      {"no duplex unit with a booklet", {{16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit with a poster", {{16, 3}, {321, 1}}, 1, {{16, 1}, {321, 1}}},
      {"no offset tray", {{331, 2}}, 1, {{331, 0}}},
      {"offset tray", {{770, 1}, {331, 1}}, 1, {{331, 1}}},
      {"no tray module", {{265, 2}, {333, 262}}, 1, {{265, 7}, {333, 1}}},
      {"no tray module, tray 5", {{265, 4}, {333, 4}}, 1, {{265, 4}, {333, 4}}},
      {"module 1", {{805, 1}, {265, 3}, {333, 257}}, 1, {{265, 3}, {333, 1}}},
      {"module 2", {{805, 2}, {265, 257}, {333, 261}}, 1, {{265, 257}, {333, 1}}},
      {"module 3", {{805, 3}, {265, 261}, {333, 257}}, 1, {{265, 261}, {333, 1}}},
      {"module 3, tray 3", {{805, 3}, {265, 2}}, 1, {{265, 7}}},
      {"module 4", {{805, 4}, {265, 2}, {333, 262}}, 1, {{265, 2}, {333, 262}}},
      {"no confidential user name", {{334, 1}, {771, 1}}, 1, {{334, 0}}},
      {"no confidential user name item", {{334, 1}, {771, 1}, {1033, kAbsent}}, 1, {{334, 1}}},
  });
}

TEST_F(PesquinOptions, JobOwner6OnThe9xFamily) {
  // The refusal depends on this call: PrinterOptions gives the same driver the same 1031 at 6 and
  // expects it to pass.
  Use9xFamily();
  Use(PesquinDriverName());
  RunOptionCases({
      {"job owner 6", {{1031, 6}}, 0, {}, "OStoJobOwner"},
      {"job owner 0", {{1031, 0}}, 1},
  });
}

// This driver asks for memory option 5 where the plain printer is content with 3, so the
// baseline's 3 already counts as too little. Output size 267 is judged by the paper size in 8:
// with 8 at 268 it drops to 9, while 8 itself keeps 268.
TEST_F(PesquinOptions, HantrelMemory) {
  Use(PesquinHantrelDriverName());
  RunOptionCases({
      {"long output size without memory 5", {{262, 268}}, 1, {{262, 9}}},
      {"long paper size without memory 5", {{8, 268}, {262, 267}}, 1, {{262, 9}, {8, 268}}},
      {"long output size with memory 5", {{803, 5}, {262, 268}}, 1, {{262, 268}}},
      {"quality without memory 5", {{271, 769}}, 1, {{271, 1}}},
      {"quality with memory 5", {{803, 5}, {271, 769}}, 1, {{271, 769}}},
  });
}

// Memory option numbers are not in order of capability: with a duplex unit 1 and 2 are refused,
// yet 0 and 3 pass. A finisher with memory 1 and no hard disk breaks two rules, and the memory
// rule is the one reported. Unlike the plain printer, ROM version 2 clears 334 even with a disk
// and a user name, and a finisher keeps offset 331 without the offset tray.
TEST_F(PesquinOptions, MultifunctionOptions) {
  Use(PesquinMFDriverName(0));
  RunOptionCases({
      {"nothing to change", {}, 1, {{271, 513}, {331, 0}}},
      {"finisher removed", {{266, 12}, {444, 1}, {320, 3}, {326, 0x0101}}, 1, {{266, 1}, {444, 0}, {320, 0}, {326, 0}}},
      {"finisher removed, side tray output", {{780, 1}, {266, 15}, {444, 2}, {320, 2}}, 1,
       {{266, 15}, {444, 2}, {320, 0}}},
      {"finisher fitted with memory 1", {{807, 1}, {803, 1}}, 0, {}, "MEMORYtoFINISHER"},
      {"finisher fitted without hard disk", {{807, 1}}, 0, {}, "HDDtoFINISHER"},
      {"finisher fitted with hard disk", {{807, 1}, {771, 1}, {266, 12}, {320, 2}}, 1,
       {{266, 12}, {320, 2}, {771, 1}, {803, 3}}},
      {"memory 1 with a hard disk", {{803, 1}, {771, 1}}, 0, {}, "MEMORYtoHDD"},
      {"memory 1 with a duplex unit", {{803, 1}, {775, 1}}, 0, {}, "MEMORYtoDUPLEX"},
      {"memory 2 with a duplex unit", {{803, 2}, {775, 1}}, 0, {}, "MEMORYtoDUPLEX"},
      {"memory 0 with a duplex unit", {{803, 0}, {775, 1}, {16, 2}}, 1, {{16, 2}}},
      {"quality with memory 1", {{803, 1}, {271, 769}}, 1, {{271, 1}}},
      {"quality with memory 2", {{803, 2}, {271, 769}}, 1, {{271, 1}}},
      {"quality with memory 3", {{271, 769}}, 1, {{271, 769}}},
      {"no hard disk", {{334, 2}, {770, 1}, {331, 2}}, 1, {{334, 0}, {331, 0}}},
      {"no hard disk, no collation", {{770, 1}, {331, 2}, {18, 0}}, 1, {{331, 2}}},
      {"ROM version 2", {{1029, 2}, {334, 2}, {771, 1}}, 1, {{334, 0}}, {}, {{1033, "user"}}},
      {"ROM version 1", {{334, 2}, {771, 1}}, 1, {{334, 2}}, {}, {{1033, "user"}}},
      {"no confidential user name", {{334, 2}, {771, 1}}, 1, {{334, 0}}},
      {"no duplex unit", {{16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit, one-sided", {{16, 1}, {321, 2}}, 1, {{16, 1}, {321, 2}}},
      {"no offset tray, no finisher", {{331, 1}}, 1, {{331, 0}}},
      {"no offset tray, finisher", {{331, 1}, {807, 1}, {771, 1}}, 1, {{331, 1}}},
      {"no side tray", {{266, 15}, {444, 2}}, 1, {{266, 1}, {444, 0}}},
      {"module 3, tray 3", {{805, 3}, {265, 2}, {389, 257}, {407, 2}}, 1, {{265, 7}, {389, 7}, {407, 1}}},
      {"module 2, large tray 3", {{805, 2}, {265, 261}, {389, 262}, {407, 261}}, 1, {{265, 7}, {389, 7}, {407, 1}}},
      {"module 2, tray 3", {{805, 2}, {265, 2}, {389, 2}, {407, 257}}, 1, {{265, 2}, {389, 2}, {407, 257}}},
      {"no module, insert sheets from tray 4", {{389, 257}, {407, 3}}, 1, {{389, 7}, {407, 3}}},
      {"job-end report without address", {{1050, 1}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
      {"job-end report with address", {{1050, 1}}, 1, {{1050, 1}}, {}, {{1051, "a@b"}}},
      {"job-end report, address missing", {{1050, 1}, {1051, kAbsent}}, 0, {},
       "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
  });
}

// Here memory option 2 is the one too small for a duplex unit and for quality 769, while 1 is
// enough, the reverse of what the numbers suggest. ROM version 2 leaves 334 at 2, unlike the
// multifunction driver above.
TEST_F(PesquinOptions, WelmoMemory) {
  for (const std::string& name : {WelmoDriverName(), WelmoVariant1DriverName()}) {
    SCOPED_TRACE(name);
    Use(name, "2.5.22.1");
    // The flag changes a single expectation: with finisher and hard disk fitted, memory option 1
    // stays 1 on the first driver and is raised to 2 on the variant.
    const bool welmo = name == WelmoDriverName();
    RunOptionCases({
        {"memory 2 with a duplex unit", {{803, 2}, {775, 1}}, 0, {}, "MEMORYtoDUPLEX"},
        {"memory 1 with a duplex unit", {{803, 1}, {775, 1}, {16, 2}}, 1, {{16, 2}}},
        {"memory 1 with a hard disk", {{803, 1}, {771, 1}}, 1},
        {"memory 1 with a finisher and a hard disk", {{803, 1}, {807, 1}, {771, 1}}, 1, {{803, welmo ? 1 : 2}}},
        {"memory 1 with a finisher", {{803, 1}, {807, 1}}, 0, {}, "HDDtoFINISHER"},
        {"quality with memory 2", {{803, 2}, {271, 769}}, 1, {{271, 1}}},
        {"quality with memory 1", {{803, 1}, {271, 769}}, 1, {{271, 769}}},
        {"quality with memory 4", {{803, 4}, {271, 769}}, 1, {{271, 769}}},
        {"ROM version 2", {{1029, 2}, {334, 2}, {771, 1}}, 1, {{334, 2}}, {}, {{1033, "user"}}},
        {"memory option missing", {{803, kAbsent}}, 0, {}, "MEMORYtoDUPLEX"},
    });
  }
}

// The finisher converter by itself raises memory option 1 except on model 1027, which it reads without a
// traced driver question.
TEST_F(PesquinOptions, FinisherConverterByModel) {
  // The memory field is the value expected in 803 after the conversion; the run starts from 1 for
  // each model, so 2 means raised and 1 means left alone.
  struct Model {
    std::string name;
    LONG memory;
  };
  for (const Model& m :
       {Model{PesquinMFDriverName(0), 2}, Model{WelmoDriverName(), 1}, Model{WelmoVariant1DriverName(), 2}}) {
    SCOPED_TRACE(m.name);
    Use(m.name, m.name == WelmoVariant1DriverName() ? "2.5.22.1" : kPesquinVersion);
    StartItems();
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    // Calling the converter directly is what makes the raise visible on the multifunction driver:
    // in a full run a finisher with memory option 1 is refused as MEMORYtoFINISHER.
    CAttrConverter* finisher = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
    ASSERT_NE(finisher, nullptr);
    CAttrSet set(true);
    set.Add(807, std::make_unique<CAttrIntValue>(1));
    set.Add(803, std::make_unique<CAttrIntValue>(1));
    // The disk starts as not fitted, so the 1 expected below can only come from the converter,
    // which marks a hard disk as present whenever a finisher is.
    set.Add(771, std::make_unique<CAttrIntValue>(0));
    // The count is taken after the lookup and the set-up, with trace and verbose logging on, so a
    // row added later must come from Convert itself.
    const size_t before = s.sink.rows.size();
    EXPECT_EQ(finisher->Convert(0, nullptr, &set), 1);
    EXPECT_EQ(s.sink.rows.size(), before);
    EXPECT_EQ(GetAttrInt(&set, 803), m.memory);
    EXPECT_EQ(GetAttrInt(&set, 771), 1);
    // A null set is accepted and answered with 1, not treated as a failure.
    EXPECT_EQ(finisher->Convert(0, nullptr, nullptr), 1);
    Close();
  }
}

// The memory converter by itself: without the memory option item the quality print mode falls back.
TEST_F(PesquinOptions, MemoryConverterWithoutTheOption) {
  Use(PesquinDriverName());
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // A full run with 803 absent is refused as MEMORYtoHDD, so the fallback for a missing memory
  // option can be seen only on the converter itself.
  CAttrConverter* memory = ConverterNamed(h->object->deviceConverters, "DEVAC_MEMORY");
  ASSERT_NE(memory, nullptr);
  CAttrSet set(true);
  // Item 270 must not be 1 here, since PrinterOptions shows that value keeping quality 769
  // whatever the memory.
  set.Add(270, std::make_unique<CAttrIntValue>(0));
  set.Add(271, std::make_unique<CAttrIntValue>(769));
  EXPECT_EQ(memory->Convert(0, nullptr, &set), 1);
  EXPECT_EQ(GetAttrInt(&set, 271), 1);
}

// The memory converter looks its targets up before it reads the memory option, and without them reads nothing
// else.
TEST_F(PesquinOptions, MemoryConverterLooksUpItsTargetsFirst) {
  // The reads field holds the item ids expected in order; an empty list means the converter gives
  // up before it reads anything.
  struct Case {
    std::string driver;
    const char* version;
    std::vector<Item> items;
    std::vector<DWORD> reads;
  };
  // With 271 missing the plain printer reads nothing, although 803 is there. The Hantrel driver
  // has two targets: with 262 missing it stops after 271 and never reaches 803. In the first case
  // 270 is present but not read, because memory option 3 already permits the quality.
  const std::vector<Case> cases = {
      {PesquinDriverName(), kPesquinVersion, {{271, 769}, {270, 0}, {803, 3}}, {271, 803}},
      {PesquinDriverName(), kPesquinVersion, {{270, 0}, {803, 0}}, {}},
      {PesquinHantrelDriverName(), kPesquinVersion, {{271, 769}, {262, 268}, {803, 5}}, {271, 262, 803}},
      {PesquinHantrelDriverName(), kPesquinVersion, {{271, 769}, {803, 0}}, {271}},
      {PesquinMFDriverName(0), kPesquinVersion, {{271, 769}, {803, 3}}, {271, 803}},
      {WelmoDriverName(), "2.5.22.1", {{271, 769}, {803, 1}}, {271, 803}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver + " " + std::to_string(c.items.size()));
    Use(c.driver, c.version);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunDeviceConverterReads(*h->object, {{"DEVAC_MEMORY", c.items, c.reads}});
    Close();
  }
}

// Without the G4 kit the G4 destinations leave the stored book and the count follows; with it nothing changes.
TEST_F(PesquinOptions, G4DestinationsLeaveWithoutTheKit) {
  Use(PesquinMFFaxDriverName(0));
  // The second value of a pair is the record's mode, and 2 marks a G4 destination, so "2" and "4"
  // are the ones that leave without the kit.
  const std::vector<std::pair<std::string, SHORT>> book = {{"1", 0}, {"2", 2}, {"3", 0}, {"4", 2}};
  StartItems();
  GivenFaxBook(book);
  SetInt(784, 1);
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  EXPECT_EQ(h->object->UpdateComdevInfo(), 1);
  EXPECT_EQ(Int(380), 4);
  ASSERT_NE(StoredFaxRecord(3), nullptr);
  EXPECT_EQ(fax_record::GetText(StoredFaxRecord(3), fax_record::kNumber), "4");
  Close();

  StartItems();
  GivenFaxBook(book);
  SetInt(784, 0);
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  EXPECT_EQ(h->object->UpdateComdevInfo(), 1);
  // The survivors close up in their old order: "1" stays in record 0, "3" moves from record 2 to
  // record 1, and the count goes from 4 to 2.
  EXPECT_EQ(Int(380), 2);
  EXPECT_EQ(fax_record::GetText(StoredFaxRecord(0), fax_record::kNumber), "1");
  EXPECT_EQ(fax_record::GetText(StoredFaxRecord(1), fax_record::kNumber), "3");
  // The place "3" moved out of must be emptied, or the book would hold that destination twice.
  EXPECT_EQ(fax_record::GetText(StoredFaxRecord(2), fax_record::kNumber), "");
  // The mode has to move along with the number: record 1 held mode 2 before, so a 2 here would
  // mean that only the text was copied.
  EXPECT_EQ(fax_record::GetShort(StoredFaxRecord(1), fax_record::kMode), 0);
}

// A count past the book's fifty records skips the places the book lacks: only the removed records lower it.
TEST_F(PesquinOptions, G4CountPastTheBookLosesOnlyTheRemovedRecords) {
  Use(PesquinMFFaxDriverName(0));
  // The count starts at 52 against fifty records. Without the kit two records leave, giving 52 - 2
  // = 50; holding the count to the book first would give 48, and counting the filled records 2.
  for (const auto& [kit, count] : std::vector<std::pair<LONG, LONG>>{{0, 50}, {1, 52}}) {
    SCOPED_TRACE(kit);
    StartItems();
    GivenFaxBook({{"1", 0}, {"2", 2}, {"3", 0}, {"4", 2}});
    // This must follow GivenFaxBook, which sets the count to the number of records it was given.
    SetInt(380, 52);
    SetInt(784, kit);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(h->object->CreatePDInfo(), 1);
    EXPECT_EQ(h->object->UpdateComdevInfo(), 1);
    EXPECT_EQ(Int(380), count);
    ASSERT_NE(StoredFaxRecord(1), nullptr);
    EXPECT_EQ(fax_record::GetText(StoredFaxRecord(1), fax_record::kNumber), kit ? "2" : "3");
    Close();
  }
}

// Without the G4 kit the count is written back even when there is no book: a count that cannot be read is 0.
TEST_F(PesquinOptions, G4CountWrittenWithoutABook) {
  Use(PesquinMFFaxDriverName(0));
  StartItems();
  Given({{52994, kAbsent}, {380, kAbsent}});
  ASSERT_NE(Open(), nullptr);
  // Confirms that the count really is unreadable at the start, so the 0 expected at the end was
  // written by the converter.
  ASSERT_EQ(Working(380), -1);
  CAttrConverter* purge = ConverterNamed(h->object->deviceConverters, "DEVAC_G4FAX");
  ASSERT_NE(purge, nullptr);
  // The set carries just the missing kit and no count, yet the working count changes: the
  // converter writes 380 to the driver's working items and not to the set it is given.
  CAttrSet noKit(true);
  noKit.Add(784, std::make_unique<CAttrIntValue>(0));
  EXPECT_EQ(purge->Convert(0, nullptr, &noKit), 1);
  EXPECT_EQ(Working(380), 0);
}

// The multifunction finisher correction reads the finisher once for its two branches.
TEST_F(PesquinOptions, MultifunctionFinisherReadOnce) {
  Use(PesquinMFDriverName(0));
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
  ASSERT_NE(converter, nullptr);
  // Item 807 is left out because each round adds its own. Bin 12 needs a finisher: without one it
  // goes to 1 and the disk stays 0, with one it stays 12 and the disk becomes 1.
  const std::vector<Item> options = {{266, 12}, {444, 0}, {320, 2}, {326, 1}, {803, 0}, {771, 0}};
  // Finisher, and the output bin and hard disk after.
  for (const auto& [kind, bin, disk] : {std::tuple{0, 1, 0}, {1, 12, 1}})
    ExpectCallReads("finisher " + std::to_string(kind), [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); },
                    {{"finisher", {807}}},
                    {.items = With(options, {{807, kind}}), .answer = 1, .counts = {1}, .after = {{266, bin}, {771, disk}}});
  Close();
}

// Without a finisher the multifunction correction moves a finisher output bin, then a stacker selection, then
// clears the staple items, each written on its own.
TEST_F(PesquinOptions, MultifunctionFinisherWritesEachChangeOnItsOwn) {
  Use(PesquinMFDriverName(0));
  ASSERT_NE(Open(), nullptr);
  // All four targets are looked up right after the finisher and before any change, in this order.
  const std::vector<DWORD> targets = {266, 444, 320, 326};
  const auto w = WriteReads(targets);
  // Each block of write reads stands for one write. Bin 12 gives three: the bin to 1, 444 from 1
  // to 0, then the staple items. Bin 2 needs no move, which leaves two. With 444 at 2 the staple
  // write alone remains, and it takes place even though 320 and 326 are already 0.
  RunDeviceConverterReads(*h->object,
                          {
                              {"DEVAC_Finisher", {{807, 0}, {266, 12}, {444, 1}, {320, 2}, {326, 1}},
                               Joined({{807}, targets, {266}, w, {444}, w, w}), {{266, 1}, {444, 0}, {320, 0}, {326, 0}}},
                              {"DEVAC_Finisher", {{807, 0}, {266, 2}, {444, 1}, {320, 2}, {326, 1}},
                               Joined({{807}, targets, {266, 444}, w, w}), {{266, 2}, {444, 0}, {320, 0}, {326, 0}}},
                              {"DEVAC_Finisher", {{807, 0}, {266, 2}, {444, 2}, {320, 0}, {326, 0}},
                               Joined({{807}, targets, {266, 444}, w}), {{266, 2}, {444, 2}, {320, 0}, {326, 0}}},
                          });
  Close();
}

// A correction whose second change has its own condition writes the first change, then asks that condition and
// writes the second on its own: the hard disk's print type, then the offset; the duplex unit's one-sided
// printing, then the booklet; a fitted finisher's hard disk, then the memory option.
TEST_F(PesquinOptions, CorrectionsWriteTheConditionalChangeOnItsOwn) {
  // The order inside each pair is the order in which the converter looks the targets up, so it
  // matters to the expected reads.
  const std::vector<DWORD> disk = {334, 331}, duplex = {16, 321}, fitted = {803, 771};
  const auto wd = WriteReads(disk), wx = WriteReads(duplex), wf = WriteReads(fitted);
  // The disk and duplex corrections look up their targets before they ask their option, while the
  // finisher asks 807 first. For the disk, 334 is written to 0, then 770, 331 and 18 are read, and
  // 331 is written only when collation is on. With 18 at 0 the sequence ends after those reads, so
  // here, unlike on the plain printer, 334 is cleared regardless of collation.
  const std::vector<DeviceConverterReadsCase> multifunction = {
      {"DEVAC_HDD", {{771, 0}, {770, 1}, {331, 2}, {18, 1}, {334, 1}}, Joined({disk, {771}, wd, {770, 331, 18}, wd}),
       {{334, 0}, {331, 0}}},
      {"DEVAC_HDD", {{771, 0}, {770, 1}, {331, 2}, {18, 0}, {334, 1}}, Joined({disk, {771}, wd, {770, 331, 18}}),
       {{334, 0}, {331, 2}}},
      {"DEVAC_HDD", {{771, 1}, {770, 1}, {331, 2}, {18, 1}, {334, 1}}, Joined({disk, {771}}), {{334, 1}, {331, 2}}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 2}, {321, 2}}, Joined({duplex, {775, 16}, wx, {321}, wx}),
       {{16, 1}, {321, 0}}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 3}, {321, 1}}, Joined({duplex, {775, 16}, wx, {321}}), {{16, 1}, {321, 1}}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 1}, {321, 2}}, Joined({duplex, {775, 16}}), {{16, 1}, {321, 2}}},
      {"DEVAC_Finisher", {{807, 1}, {803, 1}, {771, 0}}, Joined({{807}, fitted, wf, {803}, wf}), {{803, 2}, {771, 1}}},
      {"DEVAC_Finisher", {{807, 1}, {803, 2}, {771, 0}}, Joined({{807}, fitted, wf, {803}}), {{803, 2}, {771, 1}}},
  };
  Use(PesquinMFDriverName(0));
  ASSERT_NE(Open(), nullptr);
  RunDeviceConverterReads(*h->object, multifunction);
  Close();
  // On model 1027 a fitted finisher leaves the memory option: the hard disk alone is written.
  Use(WelmoDriverName());
  ASSERT_NE(Open(), nullptr);
  // The memory option is still read after the first write, just as on the other multifunction
  // driver; what is missing is the second write that would raise 1 to 2.
  RunDeviceConverterReads(*h->object, {{"DEVAC_Finisher", {{807, 1}, {803, 1}, {771, 0}},
                                        Joined({{807}, fitted, wf, {803}}), {{803, 1}, {771, 1}}}});
  Close();
  // The printer's own duplex-unit correction alike.
  Use(PesquinDriverName());
  ASSERT_NE(Open(), nullptr);
  // The plain printer's converter has its name in capitals, unlike the multifunction
  // DEVAC_DuplexUnit, but the reads and writes expected are the same: 321 is cleared from 2 and
  // left alone at 1.
  RunDeviceConverterReads(*h->object, {{"DEVAC_DUPLEXUNIT", {{775, 0}, {16, 2}, {321, 2}},
                                        Joined({duplex, {775, 16}, wx, {321}, wx}), {{16, 1}, {321, 0}}},
                                       {"DEVAC_DUPLEXUNIT", {{775, 0}, {16, 3}, {321, 1}},
                                        Joined({duplex, {775, 16}, wx, {321}}), {{16, 1}, {321, 1}}}});
  Close();
}

}  // namespace
