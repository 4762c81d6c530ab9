// The Vantoro printer's registrations, device options, status and device records and user forms.
#include <algorithm>
#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vantoro_items.h"
#include "settingslib/models/vantoro/vantoro.h"

extern "C" {
// Checks the CQvDdmVantoro model by setting numbered printer items, running it, and comparing the
// resulting items, records and item reads with tables of expected values. The fixture installs one
// driver with the VantoroItems set; a test then lays its own items over that set with Given and
// opens the printer, or hands a table to a Run helper. Settings pass from items into the status
// and device records, and an edited device record passes back into items through rules and
// converters. The later tests compare the exact order of item reads, so reordering lookups inside
// a converter makes them fail even when the final values agree.
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

namespace {

using namespace modeltest;

// Writes a 16-bit field by its byte offset from the start of the record, for fields the tests
// address by position. The caller keeps offset + 2 within the record; memcpy makes the write
// independent of alignment.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// A text written into a record field from its offset, with its zero when `terminated`.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  // Copies exactly text.size() bytes. With `terminated` false, the bytes behind the text keep what
  // the record already held there.
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  // The zero takes one byte more than the text: 32 characters at offset 416 fill 416 to 447 and
  // the zero lands at 448.
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

// Fixture shared by the tests below. A test that needs different items lays them over the
// installed set before it opens the printer.
class VantoroDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::VantoroDriverName(5), "6.4.0.0", VantoroItems); }
  // Reads one status record for the given items. VantoroItems runs before Given, so the given
  // values win over the defaults and nothing from an earlier call is relied on. The record starts
  // zeroed, so a field the model does not write comes back as 0.
  PrintStatus Status(const std::vector<Item>& given) {
    VantoroItems();
    Given(given);
    PrintStatus s{};
    EXPECT_NE(Open(), nullptr);
    // ASSERT macros need a function returning void, so a failed open is recorded by EXPECT_NE and
    // this test keeps the null handle away from the status call.
    if (h) {
      EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
    }
    Close();
    return s;
  }
};

// Six names from version 6.4.0.0 on, each with its model id.
TEST_F(VantoroDevice, Registrations) {
  // The class is compared by its runtime type, so a name registered to another model class fails
  // even if its numbers agree.
  const std::type_index vantoro = typeid(CQvDdmVantoro);
  // Model ids run upward from this value in step with the name's index: name 4 must report first +
  // 4.
  const LONG first = catalogue::kVantoroFirstModelId;
  RunRegistrationCases(
      {
          {catalogue::VantoroDriverName(0), "6.4.0.0", vantoro, 1005, first, kKindPrinter},
          {catalogue::VantoroDriverName(1), "6.4.2.0", vantoro, 1005, first + 1},
          {catalogue::VantoroDriverName(4), "6.4.0.0", vantoro, 1005, first + 4},
          {catalogue::VantoroDriverName(5), "6.4.0.0", vantoro, 1005, first + 5, kKindPrinter},
          {catalogue::VantoroDriverName(5), "6.3.9.9"},
      },
      VantoroItems);
}

TEST_F(VantoroDevice, MemberLists) {
  VantoroItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  // Stops the test here if the count differs, because the fixed indexes below, up to 60 + 83 =
  // 143, would otherwise read past a shorter list.
  ASSERT_EQ(rules.size(), 152u);
  // Spot checks at fixed positions: a rule inserted or removed earlier in the list shifts these
  // names. Index 59 and index 60 pin the two sides of one boundary, and back() pins index 151.
  EXPECT_EQ(rules[59], "CSR_FORMDIRECTORY_REGFORMNAME");
  EXPECT_EQ(rules[60], "CSR_OHPPRINTtoCOPIES");
  EXPECT_EQ(rules[60 + 12], "CSR_FOLDINGtoPAPERSIZE");
  EXPECT_EQ(rules[60 + 40], "CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE");
  EXPECT_EQ(rules[60 + 83], "CSR_OFFSETUNITtoOHPINSERTSHEET");
  EXPECT_EQ(rules.back(), "CSR_MAILBOX");
  // Guards against a rule being added twice, which the spot checks could miss. A duplicate fails
  // once for each place it stands.
  for (const std::string& name : rules) EXPECT_EQ(std::count(rules.begin(), rules.end(), name), 1) << name;
  // Vector equality compares order as well as content, so moving a converter fails here. Order
  // matters where converters touch the same item: DEVAC_Finisher can change 1058, which
  // DEVAC_PunchHoleStatusToPunchHole, later in the list, reads.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_RestrictColorMode", "DEVAC_EXIT2TRAY",
                                      "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_PaperSizeGroup", "DEVAC_POLISH",
                                      "DEVAC_OptionHCFSelect", "DEVAC_Finisher", "DEVAC_BookletTray",
                                      "DEVAC_FoldedPaperTray", "DEVAC_MailBox", "DEVAC_MailBoxBinN",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_FuserTray"}));
  // The same ordered comparison for the device rules; adding, dropping or moving one needs a
  // matching change here.
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_EXIT2toFINISHER", "DEVCSR_JobOwnerName",
                                      "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_FINISHERtoOPTION_MAILBOX"}));
}

// The finisher against the booklet tray, the folded-paper tray and the mailbox sorter; any punch unit.
TEST_F(VantoroDevice, OptionRules) {
  // A row gives the items changed from the installed set, the expected result, and for a refusal
  // the rule that must cause it. The first row changes nothing and passes, so the later refusals
  // come from their own changes. The mailbox sorter passes in just one row, with finisher 3 and
  // the booklet tray both present; taking away the tray (794 = 0) or using finisher 4 or 0 refuses
  // it.
  RunOptionCases({
      {"finisher 4 with the booklet tray", {}, 1},
      {"finisher 4 without the booklet tray", {{794, 0}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"finisher 3 with the folded-paper tray", {{807, 3}, {793, 1}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"no finisher, no booklet tray", {{807, 0}, {794, 0}}, 1},
      {"no finisher, the folded-paper tray", {{807, 0}, {794, 0}, {793, 1}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"finisher 4 with the mailbox sorter", {{772, 1}}, 0, {}, "FINISHERtoOPTION_MAILBOX"},
      {"finisher 3, booklet tray and mailbox sorter", {{807, 3}, {772, 1}}, 1},
      {"finisher 3, mailbox sorter without the booklet tray", {{807, 3}, {794, 0}, {772, 1}}, 0, {},
       "FINISHERtoOPTION_MAILBOX"},
      {"no finisher, the mailbox sorter", {{807, 0}, {794, 0}, {772, 1}}, 0, {}, "FINISHERtoOPTION_MAILBOX"},
      {"finisher 4, any punch unit", {{1058, 4}}, 1},
  });
}

// The settings that follow the installed options.
TEST_F(VantoroDevice, SettingsFollowTheOptions) {
  // The result is 1 in every row: a setting that clashes with an option is corrected, not refused.
  // The last list holds the values after correction. For example, feeder 1 leaves 265 at 11 but
  // moves 408 from 283 to 1, while feeder 5 moves 265 from 11 to 7 and leaves 409 at 283. Effects
  // can chain: finisher 3 with unit 2 turns 1058 into 1, and 445 then ends at 0.
  RunOptionCases({
      {"group 2 keeps B4, not postcards", {{804, 2}, {8, 12}, {262, 43}}, 1, {{8, 12}, {262, 267}}},
      {"group 2 moves postcards to A4", {{804, 2}, {8, 43}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"group 3 moves B4 and the large envelope", {{804, 3}, {8, 71}, {262, 12}}, 1, {{8, 9}, {262, 267}}},
      {"group 1 keeps the large envelope", {{804, 1}, {8, 71}}, 1, {{8, 71}}},
      {"no polishing unit", {{799, 0}, {271, 1288}}, 1, {{271, 264}}},
      {"polishing unit", {{799, 1}, {271, 1288}}, 1, {{271, 1288}}},
      {"no feeder", {{810, 0}, {265, 283}, {407, 11}, {389, 283}, {481, 1}, {4102, 18}, {4116, 11}}, 1,
       {{265, 7}, {407, 1}, {389, 7}, {481, 0}, {4102, 48}, {4116, 0}}},
      {"feeder 1", {{810, 1}, {265, 11}, {408, 283}, {4102, 6}}, 1, {{265, 11}, {408, 1}, {4102, 48}}},
      {"feeder 5", {{810, 5}, {265, 11}, {409, 283}, {4102, 6}}, 1, {{265, 7}, {409, 283}, {4102, 6}}},
      {"no finisher", {{807, 0}, {794, 0}, {266, 12}, {444, 5}, {326, 259}, {4097, 4}, {4112, 1}, {331, 1},
                       {445, 2}, {407, 264}, {447, 1}}, 1,
       {{266, 1}, {444, 0}, {326, 0}, {344, 0}, {4097, 0}, {4112, 0}, {331, 0}, {1058, 1}, {445, 0}, {407, 1},
        {447, 0}}},
      {"no finisher keeps offset stacking with its tray", {{807, 0}, {794, 0}, {770, 1}, {331, 1}}, 1, {{331, 1}}},
      {"finisher 3, three holes", {{807, 3}, {1058, 3}, {4116, 264}}, 1, {{1058, 3}, {445, 2}, {4116, 0}}},
      {"finisher 3, other units", {{807, 3}, {1058, 2}, {408, 264}}, 1, {{1058, 1}, {445, 0}, {408, 1}}},
      {"finisher 4 keeps Tray8", {{1058, 1}, {407, 264}, {447, 1}}, 1, {{1058, 2}, {445, 0}, {407, 264}, {447, 1}}},
      {"no booklet tray", {{807, 3}, {794, 0}, {4097, 5}, {4112, 2}, {326, 259}, {266, 21}}, 1,
       {{4097, 0}, {4112, 0}, {326, 259}, {266, 1}}},
      {"no folded-paper tray", {{793, 0}, {4097, 3}, {266, 20}, {497, 1}}, 1, {{4097, 0}, {266, 1}, {497, 0}}},
      {"no folded-paper tray keeps half fold", {{793, 0}, {4097, 4}, {266, 21}, {497, 1}}, 1,
       {{4097, 4}, {266, 21}, {497, 0}}},
      {"no mailbox sorter", {{444, 7}, {266, 12}, {972, 1}}, 1, {{444, 0}, {266, 1}, {972, 0}}},
      {"mailbox bins 1 and 2 missing", {{807, 3}, {772, 1}, {444, 4}, {266, 12}, {815, 1}}, 1,
       {{444, 0}, {266, 23}}},
      {"mailbox bin present", {{807, 3}, {772, 1}, {813, 1}, {814, 1}, {444, 4}, {266, 12}}, 1,
       {{444, 4}, {266, 12}}},
      {"punch unit 2 keeps two holes", {{1058, 2}, {445, 0}, {344, 771}}, 1, {{445, 0}, {344, 771}}},
      {"punch unit 2 has no three holes", {{1058, 2}, {445, 2}, {344, 771}}, 1, {{445, 0}, {344, 771}}},
      {"no punch unit item", {{1058, kAbsent}, {445, 1}, {344, 771}}, 1, {{445, 0}, {344, 0}}},
      {"no envelope fuser", {{9485, 0}, {388, 26}}, 1, {{388, 0}}},
      {"envelope fuser", {{9485, 1}, {388, 26}}, 1, {{388, 26}}},
  });
}

// The Vantoro fields over the Tembrol record.
// The finisher converter in its steps: without a finisher the reset, then the offset catch tray, then the trays;
// each step asks the finisher type anew (0, then 3, then 4), the punch unit is asked only by the types whose steps
// test it, and another type reads nothing more.
// Each step writes through the targets looked up first.
TEST_F(VantoroDevice, FinisherConverterAsksEachItemInItsStep) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Fetches the converter from the open object so it can be run alone; reads by the other device
  // converters would otherwise mix into the expected list.
  CAttrConverter* finisher = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
  ASSERT_NE(finisher, nullptr);
  // The set is the only argument that varies; the converter is called with 0 and a null pointer in
  // the other two places.
  const auto convert = [&](CAttrSet* set) { return finisher->Convert(0, nullptr, set); };
  // Listed in the order the converter looks them up, since the expected reads are built from this
  // list. The start values differ from the reset values, so a step that fails to write is visible;
  // 408 is the exception, holding 3, which the tray step must leave alone.
  const std::vector<Item> targets = {{266, 12}, {444, 1}, {326, 771}, {344, 257}, {4112, 1}, {4097, 4}, {331, 2},
                                     {1058, 3}, {445, 1}, {407, 264}, {408, 3}, {409, 264}, {4116, 264}, {447, 1}};
  std::vector<DWORD> lookups;
  // Taking the ids from `targets` keeps the expected lookups and the start values in one list, so
  // a changed order is edited once.
  for (const Item& i : targets) lookups.push_back(i.id);
  // Appends to the targets and does not replace, so an id already among them must not be passed
  // here, or it would appear twice.
  const auto with = [&](std::vector<Item> more) {
    std::vector<Item> all = targets;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // Expected reads up to the first write: the whole target lookup, then the ids the steps ask for.
  const auto reads = [&](std::vector<DWORD> next) {
    std::vector<DWORD> all = lookups;
    all.insert(all.end(), next.begin(), next.end());
    return all;
  };
  // Values once the tray steps have run: 407 and 409 go from 264 to 1, 4116 from 264 to 0 and 447
  // from 1 to 0, while 408 keeps its 3.
  const std::vector<Item> trays = {{407, 1}, {408, 3}, {409, 1}, {4116, 0}, {447, 0}};
  // Joins a case's own results with the common tray results, for the finisher types that reach the
  // tray steps.
  const auto after = [&](std::vector<Item> a) {
    a.insert(a.end(), trays.begin(), trays.end());
    return a;
  };
  // Every step writes through the targets found (each checked, then set); none is looked up again.
  const auto w = [&](std::vector<DWORD> r) { return Written(std::move(r), lookups); };
  // Spells out the tray steps as reads followed by a write. 408 holds 3 and needs no write, so its
  // read runs straight into that of 409 and the two share a group; starting 408 at 264 would split
  // that group in two.
  const auto traySteps = [&](std::vector<DWORD> r) { return w(Then(w(Then(w(Then(w(Then(r, {407})), {408, 409})), {4116})), {447})); };
  // Finisher 4 tests the punch unit, so this case needs 1058 at 1 instead of 3. The value is
  // changed in place because `with` would add a second 1058.
  std::vector<Item> unitOne = with({{807, 4}, {770, 0}});
  for (Item& i : unitOne)
    if (i.id == 1058) i.value = 1;
  // Finisher 0 with 770 at 0 clears 331 in a write of its own; with 770 at 1 that write is missing
  // and 331 stays 2. Finisher 3 reads 807 twice, then 1058, and sets 445 to 2. Finisher 4 turns
  // unit 1 into 2 and never reaches the trays, so 407 keeps 264. Type 5 fails three tests of 807
  // and leaves the targets as they were.
  const std::vector<CallReadsCase> cases = {
      {with({{807, 0}, {770, 0}}), 1, {}, traySteps(Then(w(Then(w(reads({807})), {770})), {})), {}, 0,
       after({{266, 1}, {444, 0}, {326, 0}, {344, 0}, {4112, 0}, {4097, 0}, {331, 0}, {1058, 1}, {445, 0}})},
      {with({{807, 0}, {770, 1}}), 1, {}, traySteps(Then(w(reads({807})), {770})), {}, 0,
       after({{266, 1}, {331, 2}, {1058, 1}, {445, 0}})},
      {with({{807, 3}, {770, 0}}), 1, {}, traySteps(w(reads({807, 807, 1058}))), {}, 0,
       after({{266, 12}, {331, 2}, {1058, 3}, {445, 2}})},
      {unitOne, 1, {}, w(reads({807, 807, 807, 1058})), {}, 0, {{1058, 2}, {445, 0}, {407, 264}, {447, 1}}},
      {with({{807, 5}, {770, 0}}), 1, {}, reads({807, 807, 807}), {}, 0, targets},
  };
  // The converter pointer comes from the open object, so the printer is closed only after the last
  // case.
  for (const CallReadsCase& c : cases) ExpectCallReads("DEVAC_Finisher", convert, {}, c);
  Close();
}

TEST_F(VantoroDevice, StatusFields) {
  // A row gives the items, a byte offset in PrintStatus and the 16-bit value expected there: 266
  // at 21 must give 29 at offset 22. The codes for off are not uniform, so they cannot be shared
  // between fields: 497 at 0 gives 2, but 4098 at 0 gives 1.
  RunStatusFields({
      {{{266, 21}}, 22, 29},     {{{266, 24}}, 22, 0},       {{{266, 28}}, 22, 1},     {{{265, 283}}, 24, 8},
      {{{265, 4}}, 24, 12},      {{{407, 264}}, 258, 19},    {{{409, 11}}, 262, 8},    {{{481, 1}}, 64, 1},
      {{{441, 1}}, 66, 2},       {{{389, 259}}, 68, 9},      {{{389, 7}}, 68, 6},      {{{4099, 1}}, 356, 2},
      {{{497, 0}}, 340, 2},      {{{4098, 0}}, 354, 1},      {{{4120, 3}}, 1092, 5},   {{{4117, 35}}, 1118, 35},
      {{{4119, 7}}, 1140, 7},    {{{979, 1}}, 1162, 1},      {{{8232, 1}}, 1176, 2},   {{{8233, 0}}, 1178, 1},
      {{{475, 0}}, 192, 2},      {{{478, 1}}, 1068, 1},      {{{447, 1}}, 350, 4},     {{{328, 2}}, 88, 2},
      {{{972, 1}}, 1144, 2},     {{{8229, 1}}, 1180, 1},
  });
  // The scales fill 32 bits; an item that cannot be read leaves the Tembrol record's field.
  const PrintStatus s = Status({{8230, 70000}, {8231, 250}, {4120, kAbsent}, {1058, 3}});
  // Read as four bytes each, because 70000 does not fit in 16 bits; a field cut to a word would
  // give 70000 - 65536 = 4464.
  LONG vertical = 0, horizontal = 0;
  std::memcpy(&vertical, reinterpret_cast<const BYTE*>(&s) + 2880, 4);
  std::memcpy(&horizontal, reinterpret_cast<const BYTE*>(&s) + 2884, 4);
  EXPECT_EQ(vertical, 70000);
  EXPECT_EQ(horizontal, 250);
  // Item 4120 at 3 gives 5 at this offset in the table above; with the item absent the field keeps
  // its starting 0.
  EXPECT_EQ(Word(&s, 1092), 0);
  EXPECT_EQ(Word(&s, 346), 1);  // the Tembrol field
}

TEST_F(VantoroDevice, DeviceFieldsRead) {
  VantoroItems();
  // Values are chosen so that several differ from their record codes: 810 at 5 must read as 3 and
  // 1058 at 0 as 5, which a plain copy would get wrong.
  Given({{9485, 1}, {810, 5}, {770, 1}, {807, 3}, {793, 1}, {1058, 0}, {799, 1}, {772, 1}, {813, 1}, {822, 1},
         {798, 1}, {803, 1}, {1106, 1}});
  // The API allocates the record, and it has to go back through qvPAPI_DestroyDevice at the end.
  // The null check ends the test before the pointer is used.
  DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(d, nullptr);
  for (size_t at : {270u, 272u, 290u}) EXPECT_EQ(Word(d, at), 1) << at;
  EXPECT_EQ(d->sEnvelopeFuser, 1);
  EXPECT_EQ(d->sBigTray, 3);
  EXPECT_EQ(d->sOffsetCatchTray, 1);
  EXPECT_EQ(d->sOffsetTray, 1);
  EXPECT_EQ(d->sFinisherTray, 3);
  EXPECT_EQ(d->sFoldedPaperTray, 1);
  EXPECT_EQ(Word(d, 408), 5);
  EXPECT_EQ(d->sHalfSpeed, 1);
  EXPECT_EQ(d->sMailBoxSorter, 1);
  // Bin n comes from item 813 + n: 813 fills index 0 and 822 fills index 9. Bin 1, whose item 814
  // is not set here, reads 2, the code for a missing bin.
  EXPECT_EQ(d->sOutBinCapsMailN[0], 1);
  EXPECT_EQ(d->sOutBinCapsMailN[1], 2);
  EXPECT_EQ(d->sOutBinCapsMailN[9], 1);
  EXPECT_EQ(d->sInnerOutputTray, 0);
  EXPECT_EQ(d->sMemorySelect, 0);
  EXPECT_EQ(Word(d, 952), 1);  // the Tembrol field
  qvPAPI_DestroyDevice(d);
}

TEST_F(VantoroDevice, DeviceRecordWritten) {
  // A row edits the record and gives the result, the items and texts expected afterwards, and
  // sometimes start items of its own. Two fields may share an item: sOffsetCatchTray at 1 and
  // sOffsetTray at 2 both go to 770, and the later one leaves it at 0. The 33-character name also
  // sets sBigTray to 3, yet 810 stays 1 instead of becoming 5, so a text over its limit must stop
  // the update before that option is stored.
  RunDeviceCases(
      {
          {"options through their tables",
           [](DeviceInfo& d) {
             // Record codes go back through the tables used for reading: sBigTray 3 becomes 5 in
             // 810, and sFoldedPaperTray 2 means absent and becomes 0 in 793. sPaperSizeGroup is
             // shifted by one, 5 giving 4 in 804.
             d.sEnvelopeFuser = 1, d.sBigTray = 3, d.sFinisherTray = 3, d.sFoldedPaperTray = 2, d.sHalfSpeed = 1;
             // Bin codes 1 and 2 become 1 and 0 in items 813 and 822. The word at offset 408 has a
             // table of its own, turning 2 into unit 3.
             d.sOutBinCapsMailN[0] = 1, d.sOutBinCapsMailN[9] = 2, Put(d, 408, 2), d.sPaperSizeGroup = 5;
           },
           1,
           {{9485, 1}, {810, 5}, {807, 3}, {793, 0}, {799, 1}, {813, 1}, {822, 0}, {1058, 3}, {804, 4}, {1428, 2048}}},
          {"offset tray written after the offset catch tray", [](DeviceInfo& d) { d.sOffsetCatchTray = 1, d.sOffsetTray = 2; },
           1, {{770, 0}}},
          {"big tray without a row", [](DeviceInfo& d) { d.sBigTray = 0; }, 1, {{810, 1}}, {}, {{810, 1}}},
          {"account fields", [](DeviceInfo& d) { d.sJobOwner = 2, d.sAccountMode = 2, Put(d, 928, 2), Put(d, 918, 1); },
           1, {{1031, 0}, {1067, 1}, {1087, 1}, {1076, 1}}},
          // Names and the confidential user name within their limits; an unterminated field is too long.
          {"name of 32", [](DeviceInfo& d) { PutText(d, 416, std::string(32, 'n')); }, 1, {},
           {{1025, std::string(32, 'n')}}},
          {"name of 33", [](DeviceInfo& d) { PutText(d, 416, std::string(33, 'n')); d.sBigTray = 3; }, 0,
           {{810, 1}}, {{1025, "owner"}}},
          {"mail address of 128", [](DeviceInfo& d) { PutText(d, 550, std::string(128, 'm')); }, 1, {},
           {{1051, std::string(128, 'm')}}},
          {"user name of 24", [](DeviceInfo& d) { PutText(d, 774, std::string(24, 'u')); }, 1, {},
           {{1033, std::string(24, 'u')}}},
          {"user name of 25", [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'u'), false); }, 0, {},
           {{1033, "user"}}},
          {"second user name unterminated", [](DeviceInfo& d) { PutText(d, 1402, std::string(26, 'v'), false); }, 0,
           {}, {{1083, "x"}}},
          // Account texts: the new one wins, else the stored text; both empty clear.
          {"account text of 12", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
          {"account text of 13", [](DeviceInfo& d) { PutText(d, 715, "1234567890123"); }, 0, {}, {{36867, "pw-2"}}},
          {"fourth account text of 13", [](DeviceInfo& d) { PutText(d, 1428, "1234567890123"); }, 0, {},
           {{36870, "pw-4"}}},
          {"stored text", [](DeviceInfo& d) { PutText(d, 1534, "7777"); }, 1, {}, {{1086, "7777"}, {36871, "pw-5"}}},
          {"both empty", [](DeviceInfo&) {}, 1, {},
           {{36865, ""}, {1063, ""}, {1034, ""}, {36870, ""}, {1085, ""}}},
          // A refusing device rule stops the update; the settings follow the options.
          {"finisher 4 without the booklet tray", [](DeviceInfo& d) { d.sBookletTray = 2; }, 0, {{794, 1}}},
          {"no folded-paper tray", [](DeviceInfo& d) { d.sFoldedPaperTray = 2; }, 1, {{793, 0}, {4097, 0}, {266, 1}},
           {}, {{793, 1}, {4097, 2}, {266, 20}}},
      },
      [] {
        // Start values that differ from the expected ones, so a missing write shows: 1067, 1087
        // and 1076 start at 0 and the account case expects 1.
        Given({{810, 1}, {770, 1}, {1428, 1024}, {1067, 0}, {1087, 0}, {1076, 0}});
        SetText(1025, "owner");
        SetText(1033, "user");
        // Non-empty texts make clearing visible: the case with both account texts empty expects ""
        // where "x" stood.
        for (DWORD id : {1034u, 1052u, 1056u, 1063u, 1064u, 1065u, 1083u, 1085u, 1086u}) SetText(id, "x");
        // Each write-only text gets its own value, so a refused update can be shown to leave that
        // very text in place, as with "pw-2" in 36867.
        SetText(36865, "pw-1", kDdmClassWriteOnlyText);
        SetText(36867, "pw-2", kDdmClassWriteOnlyText);
        SetText(36866, "pw-3", kDdmClassWriteOnlyText);
        SetText(36870, "pw-4", kDdmClassWriteOnlyText);
        SetText(36871, "pw-5", kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        // No account texts unless a case gives its own.
        for (size_t at : {1746u, 715u, 739u, 804u, 821u, 838u, 1428u, 1442u, 1520u, 1534u})
          reinterpret_cast<BYTE*>(&d)[at] = 0;
      });
}

// The passwords never reach the trace in clear.
TEST_F(VantoroDevice, PasswordsStayOutOfTheTrace) {
  VantoroItems();
  // Starts the password item empty, so the text found there later can only have come from the
  // update.
  SetText(36871, "", kDdmClassWriteOnlyText);
  // The sink is in place before the printer is opened at trace level, so it also collects the
  // lines of that open.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  Close();
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { PutText(d, 1520, "Secret-4411"); }), 1);
  // Proves that the password really reached its item. Without this the search below would also
  // pass if the update had dropped the text.
  EXPECT_EQ(Text(36871), "Secret-4411");
  for (const std::string& line : s.sink.Texts()) EXPECT_EQ(line.find("Secret-4411"), std::string::npos) << line;
}

// No form by number; SetForm_HJVer6 within the limits goes on to the frame's registration.
TEST_F(VantoroDevice, UserForms) {
  // A row gives two sizes, a unit and whether the form is accepted, with pairs on both sides of
  // each limit. In unit 1 the first size runs from 1480 to 4880 and the second from 1000 to 3300.
  // Unit 2 fits the same limits divided by 2.54: 4880 / 2.54 is about 1921.3, so 1921 passes and
  // 1922 fails. 2000 by 2100 lies within both ranges but is refused because the second size
  // exceeds the first; 583 by 583 shows that equal sizes pass.
  RunUserFormsHJVer6(
      {
          {4880, 3300, 1, true}, {1480, 1000, 1, true}, {4881, 3300, 1, false}, {1479, 1000, 1, false},
          {2000, 999, 1, false}, {2000, 2100, 1, false}, {1921, 394, 2, true},  {583, 583, 2, true},
          {1922, 394, 2, false}, {1000, 1300, 2, false},
      },
      true);
  ASSERT_NE(Open(), nullptr);
  // The codes sit on the edges of the accepted range: 10000 gives 0 and 10001 gives -1. Zero gives
  // -1 although the negative code -5 gives 0.
  for (auto [code, index] : {std::pair{0L, -1}, std::pair{-5L, 0}, std::pair{10001L, -1}, std::pair{10000L, 0}})
    EXPECT_EQ(h->object->GetUserFormIndex(code), index) << code;
}

TEST_F(VantoroDevice, UninitialisedObject) {
  // Built directly and not through an open printer, to show what each call does on an object that
  // has only been constructed.
  CQvDdmVantoro object(0, "Model", "D", kKindPrinter, 1005, catalogue::kVantoroFirstModelId,
                       catalogue::kVantoroMinVersion, 46);
  // The sizes lie within the limits tested above, so the 0 comes from the object's state and not
  // from the form.
  EXPECT_EQ(object.SetForm(5, 2970, 2100, "Paper", 1), 0);
  EXPECT_EQ(object.SetForm_HJVer6(2970, 2100, "Paper", 1, 0), 0);
  PrintStatus s{};
  // Puts 77 (0x4d, low byte first) into the word at offset 22. A failed GetStatus must leave the
  // caller's record alone, and in a zeroed record an overwrite with 0 would go unnoticed.
  std::memcpy(reinterpret_cast<BYTE*>(&s) + 22, "\x4d\x00", 2);
  EXPECT_EQ(object.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 22), 77);
  DeviceInfo d{};
  // Unlike the status call, this one succeeds without initialisation and sets sHardDisk to 1 in a
  // record that started zeroed.
  EXPECT_EQ(object.GetDeviceInfo(&d), 1);
  EXPECT_EQ(d.sHardDisk, 1);
}

// The device options collect their targets first, then test the options and values: the reads each call
// starts with.
TEST_F(VantoroDevice, OptionConvertersCollectTheirTargetsFirst) {
  ASSERT_NE(Open(), nullptr);
  // An id that occurs twice is first looked up as a target and later read for its value: 388,
  // 9485, 388 finds the setting, asks the fuser option, then tests the 26. DEVAC_BookletTray
  // differs from the others in asking its option, 794, before it collects the targets.
  RunDeviceConverterFirstReads(*h->object, {
      {"DEVAC_PunchHoleStatusToPunchHole", {{1058, 2}, {445, 2}, {344, 257}}, {445, 344, 1058}},
      {"DEVAC_BookletTray", {{794, 0}, {4097, 5}, {266, 12}, {326, 0}, {4112, 1}}, {794, 266, 326, 4112, 4097, 4097}},
      {"DEVAC_FuserTray", {{9485, 0}, {388, 26}}, {388, 9485, 388}},
      {"DEVAC_POLISH", {{799, 0}, {271, 1288}}, {271, 799, 271}},
      {"DEVAC_MailBoxBinN", {{813, 0}, {444, 3}, {266, 12}}, {444, 266, 813}},
  });
  Close();
}

// The booklet-tray, folded-paper-tray and mailbox corrections ask their option first and look their targets up
// only when it is off; each step writes on its own, in turn. A missing target ends the correction.
TEST_F(VantoroDevice, OptionTraysAskTheOptionFirst) {
  ASSERT_NE(Open(), nullptr);
  // The lookup order of each correction. If a target is absent, the reads stop before it: without
  // 4112 the booklet list ends at 794, 266, 326.
  const std::vector<DWORD> booklet = {266, 326, 4112, 4097}, folded = {266, 4097, 497}, mailbox = {444, 266, 972};
  // With 794 at 0, the 5 in 4097 resets 266, 4112 and 4097 in one step, while 326 keeps its 5. The
  // folded-paper correction also needs finisher 4: with 807 at 3 even 497 stays 1. With finisher
  // 4, 4097 at 2 gives two writes, but 4097 at 5 only the one that clears 497. For the mailbox,
  // 444 at 5 goes to 0 and takes 266 to 1, while 444 at 2 stays.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_BookletTray", {{266, 12}, {326, 5}, {4112, 1}, {4097, 5}, {794, 1}}, {794},
       {{266, 12}, {4112, 1}, {4097, 5}}},
      {"DEVAC_BookletTray", {{266, 12}, {326, 5}, {4112, 1}, {4097, 5}, {794, 0}},
       Written(Then(Then({794}, booklet), {4097}), booklet), {{266, 1}, {326, 5}, {4112, 0}, {4097, 0}}},
      {"DEVAC_BookletTray", {{266, 12}, {326, 5}, {4112, kAbsent}, {4097, 5}, {794, 0}}, {794, 266, 326},
       {{266, 12}, {4097, 5}}},
      {"DEVAC_FoldedPaperTray", {{266, 21}, {4097, 2}, {497, 1}, {793, 1}, {807, 4}}, {793},
       {{266, 21}, {4097, 2}, {497, 1}}},
      {"DEVAC_FoldedPaperTray", {{266, 21}, {4097, 2}, {497, 1}, {793, 0}, {807, 4}},
       Written(Written(Then(Then({793}, folded), {807, 4097}), folded), folded), {{266, 1}, {4097, 0}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{266, 21}, {4097, 5}, {497, 1}, {793, 0}, {807, 4}},
       Written(Then(Then({793}, folded), {807, 4097}), folded), {{266, 21}, {4097, 5}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{266, 21}, {4097, 2}, {497, 1}, {793, 0}, {807, 3}}, Then(Then({793}, folded), {807}),
       {{266, 21}, {4097, 2}, {497, 1}}},
      {"DEVAC_FoldedPaperTray", {{266, 21}, {4097, 2}, {497, kAbsent}, {793, 0}, {807, 4}}, {793, 266, 4097},
       {{266, 21}, {4097, 2}}},
      {"DEVAC_MailBox", {{444, 5}, {266, 21}, {972, 1}, {772, 1}}, {772}, {{444, 5}, {266, 21}, {972, 1}}},
      {"DEVAC_MailBox", {{444, 5}, {266, 21}, {972, 1}, {772, 0}},
       Written(Then(Written(Then(Then({772}, mailbox), {444}), mailbox), {972}), mailbox),
       {{444, 0}, {266, 1}, {972, 0}}},
      {"DEVAC_MailBox", {{444, 2}, {266, 21}, {972, 0}, {772, 0}}, Then(Then({772}, mailbox), {444, 972}),
       {{444, 2}, {266, 21}, {972, 0}}},
      {"DEVAC_MailBox", {{444, 5}, {266, 21}, {972, kAbsent}, {772, 0}}, {772, 444, 266}, {{444, 5}, {266, 21}}},
  });
  Close();
}

// The punch-hole correction asks the unit once; with unit 2 a count that is not three stays and nothing is
// written; every other unit writes its count, and an unknown or missing unit switches punching off.
TEST_F(VantoroDevice, PunchHoleCorrectionWritesOnlyAChange) {
  ASSERT_NE(Open(), nullptr);
  // Both targets are found before the unit is asked, so the expected lists start with these two
  // ids.
  const std::vector<DWORD> targets = {445, 344};
  // Unit 3 sets 445 to 2 and unit 1 sets it to 0, both leaving 344 alone; unit 2 only turns a 2
  // into 0. With 1058 absent its id is missing from the reads, and 344 is cleared along with 445.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 257}, {1058, 2}}, Then(targets, {1058, 445}),
       {{445, 1}, {344, 257}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 0}, {344, 257}, {1058, 2}}, Then(targets, {1058, 445}),
       {{445, 0}, {344, 257}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {344, 257}, {1058, 2}},
       Written(Then(targets, {1058, 445}), targets), {{445, 0}, {344, 257}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 0}, {344, 257}, {1058, 3}}, Written(Then(targets, {1058}), targets),
       {{445, 2}, {344, 257}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {344, 257}, {1058, 1}}, Written(Then(targets, {1058}), targets),
       {{445, 0}, {344, 257}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 2}, {344, 257}, {1058, kAbsent}}, Written(targets, targets),
       {{445, 0}, {344, 0}}},
  });
  Close();
}

// The feeder correction tests its three feeder kinds in turn (0, 1, 5); a kind that holds resets the paper type
// first (kinds 0 and 1), then each tray in turn, each written on its own.
TEST_F(VantoroDevice, FeederCorrectionTestsEachKindThenEachTrayInTurn) {
  ASSERT_NE(Open(), nullptr);
  // Looked up in this order before the feeder is asked. The last row leaves out 4116, the final
  // target, and the correction ends with nothing changed.
  const std::vector<DWORD> targets = {265, 407, 408, 409, 481, 389, 4102, 4116};
  // For feeder 5, item 810 is read three times, since kinds 0 and 1 are tested first and fail.
  // 4102 is not read, as this kind does not reset the paper type, and 265 then goes from 11 to 7.
  std::vector<DWORD> kind5 = Written(Then(targets, {810, 810, 810, 265}), targets);
  // 407 at 283 is allowed with this feeder and 408 is already 1, so both are read without a write;
  // 409 at 11 is the one reset to 1.
  kind5 = Written(Then(std::move(kind5), {407, 408, 409}), targets);
  // 389 goes from 11 to 7, and 481 is switched off with it. In the feeder 0 row 389 is already 7
  // and 481 keeps its 1.
  kind5 = Written(Then(std::move(kind5), {389}), targets);
  kind5 = Written(Then(std::move(kind5), {4116}), targets);
  // With feeder 0 the first test holds: 4102 goes from 84 to 48, then 265 from 283 to 7, and the
  // remaining trays are read without a write. Kinds 1 and 5 are still tested afterwards, hence the
  // two closing reads of 810. Feeder 2 matches no kind, so three reads of 810 end the call and 265
  // keeps its 11.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_OptionHCFSelect",
       {{265, 11}, {407, 283}, {408, 1}, {409, 11}, {481, 1}, {389, 11}, {4102, 84}, {4116, 11}, {810, 5}}, kind5,
       {{265, 7}, {407, 283}, {408, 1}, {409, 1}, {481, 0}, {389, 7}, {4102, 84}, {4116, 0}}},
      {"DEVAC_OptionHCFSelect",
       {{265, 283}, {407, 1}, {408, 1}, {409, 1}, {481, 1}, {389, 7}, {4102, 84}, {4116, 0}, {810, 0}},
       Then(Written(Then(Written(Then(targets, {810, 4102}), targets), {265}), targets),
            {407, 408, 409, 389, 4116, 810, 810}),
       {{265, 7}, {481, 1}, {389, 7}, {4102, 48}, {4116, 0}}},
      {"DEVAC_OptionHCFSelect",
       {{265, 11}, {407, 1}, {408, 1}, {409, 1}, {481, 1}, {389, 7}, {4102, 84}, {4116, 0}, {810, 2}},
       Then(targets, {810, 810, 810}), {{265, 11}, {4102, 84}}},
      {"DEVAC_OptionHCFSelect",
       {{265, 11}, {407, 1}, {408, 1}, {409, 1}, {481, 1}, {389, 7}, {4102, 84}, {4116, kAbsent}, {810, 0}},
       {265, 407, 408, 409, 481, 389, 4102}, {{265, 11}, {4102, 84}}},
  });
  Close();
}

}  // namespace
