// The device options, user papers, status and device records and the after-set hook of the Vantoro2 printer.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/tests/vantoro2_items.h"

namespace {

using namespace modeltest;

// Writes two bytes at a byte offset into the record. The copy through memcpy needs no alignment
// and no named field, but nothing checks the offset, so offset + 2 must stay within DeviceInfo.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
// A text written into a record field from its offset, with its zero when `terminated`.
void PutText(DeviceInfo& d, size_t offset, const std::string& text, bool terminated = true) {
  // Copies the characters alone; the text may hold more than its field allows, which is how the
  // over-limit cases spill into the bytes after it.
  std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.data(), text.size());
  // The zero lands just behind the text, so 128 characters at 550 end with a zero at 678. Without
  // it the byte there keeps what the record already held, and a reader finds no end inside the
  // field.
  if (terminated) reinterpret_cast<BYTE*>(&d)[offset + text.size()] = 0;
}

// Adds nothing to Vantoro2Test; it gives these tests a suite name of their own on the same set-up.
class Vantoro2Device : public Vantoro2Test {
 protected:
};

// Compares whole vectors, so a converter or rule that is added, dropped or moved fails the test
// even if its name is right.
TEST_F(Vantoro2Device, DeviceMembers) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_RestrictColorMode", "DEVAC_PunchHoleStatusToPunchHole",
                                      "DEVAC_BookletTray", "DEVAC_FoldedPaperTray", "DEVAC_CONFIDENTIALUSERNAME",
                                      "DEVAC_PaperSizeGroup", "DEVAC_LongPaperSupport", "DEVAC_OptionHCFSelect",
                                      "DEVAC_FinisherA", "DEVAC_EXIT2TRAY", "DEVAC_Finisher", "DEVAC_SIDETRAY",
                                      "DEVAC_FuserTray", "DEVAC_POLISH"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_EXIT2toFINISHER",
                                      "DEVCSR_FINISHERtoPUNCHHOLE"}));
}

// The device update over the items alone: the device rules on the finisher, and the settings the missing
// options reset.
TEST_F(Vantoro2Device, SettingsFollowTheOptions) {
  // Each row gives a name, the items set, the expected result, the items expected afterwards and,
  // for a refusal, the rule expected to refuse. A reset touches only values the options rule out:
  // with 810 at 5 a tray set to 283 stays and one set to 11 falls back, with 810 at 1 it is the
  // other way round. Item 331 survives a missing finisher as long as 770 is 1.
  RunOptionCases({
      {"nothing set", {}, 1},
      {"booklet tray without finisher", {{807, 0}, {794, 1}, {1058, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"booklet tray with finisher", {{807, 16}, {794, 1}}, 1},
      {"no folded-paper tray item", {{793, kAbsent}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"punch unit 2 without finisher", {{807, 0}, {1058, 2}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"punch unit 1 without finisher", {{807, 0}, {1058, 1}}, 1},
      {"group 1 resets 4X6 and 16KAI", {{804, 1}, {8, 278}, {327, 0}, {262, 258}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"group 2 keeps B4 and 4X6", {{804, 2}, {8, 12}, {262, 278}}, 1, {{8, 12}, {262, 278}}},
      {"group 3 resets B4", {{804, 3}, {8, 12}, {327, 13}}, 1, {{8, 9}, {327, 8}}},
      {"no sixth tray",
       {{810, 0}, {265, 11}, {4116, 283}, {389, 283}, {481, 1}, {4102, 26}, {407, 11}},
       1,
       {{265, 7}, {4116, 0}, {389, 7}, {481, 0}, {4102, 48}, {407, 1}}},
      {"sixth tray of kind 5", {{810, 5}, {265, 283}, {408, 11}, {4102, 84}}, 1, {{265, 283}, {408, 1}, {4102, 84}}},
      {"sixth tray of kind 1", {{810, 1}, {265, 11}, {409, 283}, {4102, 96}}, 1, {{265, 11}, {409, 1}, {4102, 48}}},
      {"no finisher, offset catch tray",
       {{807, 0}, {1058, 1}, {770, 1}, {266, 12}, {444, 1}, {326, 771}, {4097, 4}, {4112, 1}, {445, 2}, {331, 2}},
       1,
       {{266, 1}, {444, 0}, {326, 0}, {344, 0}, {4097, 0}, {4112, 0}, {445, 0}, {1058, 1}, {331, 2}}},
      {"no finisher, no offset catch tray", {{807, 0}, {1058, 1}, {770, 0}, {331, 2}}, 1, {{331, 0}}},
      {"no envelope fuser", {{9485, 0}, {388, 26}, {4102, 26}}, 1, {{388, 0}, {4102, 48}}},
      {"envelope fuser", {{9485, 1}, {810, 5}, {388, 26}, {4102, 26}}, 1, {{388, 26}, {4102, 26}}},
      {"no Polish unit", {{799, 0}, {271, 1288}, {350, 600}}, 1, {{271, 264}, {350, 600}}},
      {"Polish unit", {{799, 1}, {271, 1288}}, 1, {{271, 1288}}},
  });
}

// The paper-size group's correction looks its three targets up and asks the group once, whatever its value:
// then the paper size and the output size, each reset on its own.
TEST_F(Vantoro2Device, PaperSizeGroupIsAskedOnce) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* group = ConverterNamed(h->object->deviceConverters, "DEVAC_PaperSizeGroup");
  // The lambda below dereferences this pointer in every case, so the test has to stop here if the
  // name is not found.
  ASSERT_NE(group, nullptr);
  // The first two arguments are fixed at 0 and null; the cases differ only in the set.
  const auto convert = [&](CAttrSet* set) { return group->Convert(0, nullptr, set); };
  const std::vector<DWORD> targets = {8, 262, 327};
  // The arguments follow the order of the items 8, 262, 327 and 804, so the paper size's partner
  // 327 comes third, after the output size.
  const auto sizes = [](LONG paper, LONG output, LONG pair, LONG g) {
    return std::vector<Item>{{8, paper}, {262, output}, {327, pair}, {804, g}};
  };
  // Counts the reads of 804 apart from the full read list. The cases expect one read, or none
  // where the item is absent.
  const ReadTally groupReads{"the group", {804}};
  // Each Written marks a reset. Group 1 refuses both 278 and 258, so there are two: 8 becomes 9
  // with 327 at 8, then 262 becomes 267. Group 2 keeps paper 12 and resets only output 43, which
  // leaves 327 at 13. Group 5 and an absent group end the reads before any size is tested, change
  // nothing and still return 1.
  const std::vector<CallReadsCase> cases = {
      {sizes(278, 258, 0, 1), 1, {1}, Written(Then(Written({8, 262, 327, 804, 8}, targets), {262}), targets), {}, 0,
       {{8, 9}, {327, 8}, {262, 267}}},
      {sizes(12, 43, 13, 2), 1, {1}, Written({8, 262, 327, 804, 8, 262}, targets), {}, 0,
       {{8, 12}, {327, 13}, {262, 267}}},
      {sizes(12, 9, 13, 0), 1, {1}, Then(Written({8, 262, 327, 804, 8}, targets), {262}), {}, 0,
       {{8, 9}, {327, 8}, {262, 9}}},
      {sizes(71, 9, 13, 3), 1, {1}, std::nullopt, {{8, 262, 327, 804, 8}}, 0, {{8, 9}, {327, 8}}},
      {sizes(82, 82, 13, 4), 1, {1}, std::nullopt, {{8, 262, 327, 804, 8}}, 0, {{8, 9}, {327, 8}, {262, 267}}},
      {sizes(12, 43, 13, 5), 1, {1}, std::vector<DWORD>{8, 262, 327, 804}, {}, 0, {{8, 12}, {327, 13}, {262, 43}}},
      {sizes(12, 43, 13, kAbsent), 1, {0}, std::vector<DWORD>{8, 262, 327}, {}, 0,
       {{8, 12}, {327, 13}, {262, 43}}},
  };
  for (const CallReadsCase& c : cases) ExpectCallReads("DEVAC_PaperSizeGroup", convert, {groupReads}, c);
}

// Without a sixth tray each missing code is reset in turn, 11 and then 283, every tray tested for the code in
// its turn: a tray is read once per code, and the trays holding a missing code are reset.
TEST_F(Vantoro2Device, SixthTrayCodesResetOneAfterTheOther) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* select = ConverterNamed(h->object->deviceConverters, "DEVAC_OptionHCFSelect");
  ASSERT_NE(select, nullptr);
  const auto convert = [&](CAttrSet* set) { return select->Convert(0, nullptr, set); };
  // None of these trays holds 11 or 283, so no reset is due and the read lists show the bare
  // tests. Item 481 stays 1 even for kind 0: it is cleared along with a tray reset, not by the
  // kind itself.
  const std::vector<Item> kept = {{265, 1}, {407, 1}, {408, 3}, {409, 2}, {481, 1}, {389, 4}, {4102, 48}, {4116, 0}};
  const auto kind = [&](LONG k) {
    // Appends the kind to a copy, so `kept` can also serve as the expected state afterwards.
    std::vector<Item> items = kept;
    items.push_back({810, k});
    return items;
  };
  // The targets looked up, the kind, the paper type where the kind resets it, then one pass per missing code.
  const auto reads = [](std::vector<DWORD> head, int codes) {
    // Kind 0 lacks both codes and gives 8 + 2 + 12 = 22 reads. Kind 1 lacks one and gives 8 + 2 +
    // 6 = 16. Kind 5 also lacks one but leaves 4102 unread, giving 15.
    std::vector<DWORD> all = {265, 407, 408, 409, 481, 389, 4102, 4116};
    all.insert(all.end(), head.begin(), head.end());
    // One pass tests six trays; 481 and 4102 are targets but hold no tray code to compare, so they
    // are left out.
    for (int c = 0; c < codes; ++c) all.insert(all.end(), {265, 407, 408, 409, 389, 4116});
    return all;
  };
  // Each reset writes through the targets found.
  const std::vector<DWORD> targets = {265, 407, 408, 409, 481, 389, 4102, 4116};
  const auto w = [&](std::vector<DWORD> r) { return Written(std::move(r), targets); };
  // Builds the reads of the last case, where 4102 holds 26 and kind 0 resets it to 48 before any
  // tray is tested.
  std::vector<DWORD> resets = w(Then(targets, {810, 4102}));
  // Each step ends at a tray that is reset. For code 11 these are 265, 409 and 4116; the second
  // pass, for 283, then starts at 265, already 7 by now, and resets 407.
  for (const std::vector<DWORD>& step : {std::vector<DWORD>{265}, {407, 408, 409}, {389, 4116}, {265, 407}})
    resets = w(Then(resets, step));
  // The rest of the second pass: 408 and 409 do not match, 389 holds 283 and is reset. The case
  // itself adds that write and the last read of 4116, which the first pass already set to 0.
  resets = Then(resets, {408, 409, 389});
  const std::vector<CallReadsCase> cases = {
      {kind(0), 1, {}, reads({810, 4102}, 2), {}, 0, kept},
      {kind(1), 1, {}, reads({810, 4102}, 1), {}, 0, kept},
      {kind(5), 1, {}, reads({810}, 1), {}, 0, kept},
      {{{265, 11}, {407, 283}, {408, 3}, {409, 11}, {481, 1}, {389, 283}, {4102, 26}, {4116, 11}, {810, 0}},
       1,
       {},
       Then(w(resets), {4116}),
       {},
       0,
       {{265, 7}, {407, 1}, {408, 3}, {409, 1}, {481, 0}, {389, 7}, {4102, 48}, {4116, 0}}},
  };
  for (const CallReadsCase& c : cases) ExpectCallReads("DEVAC_OptionHCFSelect", convert, {}, c);
}

// Without a finisher the finishing settings are reset first; the offset catch tray is asked only then, for the
// offset stacking.
TEST_F(Vantoro2Device, NoFinisherAsksTheOffsetTrayAfterTheReset) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* finisher = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
  ASSERT_NE(finisher, nullptr);
  const auto convert = [&](CAttrSet* set) { return finisher->Convert(0, nullptr, set); };
  // The order matters, because the expected lookups are built from it. The values differ from
  // their reset values where a reset is due; 407, 408, 409 and 4116 are looked up too but must
  // come through unchanged.
  const std::vector<Item> targets = {{266, 12}, {444, 1}, {326, 771}, {344, 257}, {4112, 1}, {4097, 4}, {331, 2},
                                     {1058, 2}, {445, 2}, {407, 5}, {408, 5}, {409, 5}, {4116, 1}};
  std::vector<DWORD> first;
  for (const Item& i : targets) first.push_back(i.id);
  // After the thirteen lookups come 807 and then 266, where the resetting starts. A read of 770
  // before that would break this opening sequence.
  first.insert(first.end(), {807, 266});
  // Item 331 is missing here because its end value depends on 770; the loop adds it.
  const std::vector<Item> reset = {{266, 1}, {444, 0}, {326, 0}, {344, 0}, {4112, 0}, {4097, 0}, {1058, 1}, {445, 0},
                                   {407, 5}, {408, 5}, {409, 5}, {4116, 1}};
  for (LONG tray : {0, 1}) {
    // Fresh copies for each round, so the second tray value does not start from a list that
    // already holds the first one's entries.
    std::vector<Item> items = targets, after = reset;
    items.insert(items.end(), {{807, 0}, {770, tray}});
    // With 770 at 0 the offset stacking is cleared; with 770 at 1 it keeps the 2 it started with.
    after.push_back({331, tray == 0 ? 0 : 2});
    ExpectCallReads("DEVAC_Finisher", convert, {{"offset catch tray", {770}}},
                    {items, 1, {1}, std::nullopt, first, 0, after});
  }
}

// The finisher, print-mode and fuser corrections write through the targets they looked up: no target is looked
// up a second time, also by the offset stacking, a step of its own.
TEST_F(Vantoro2Device, CorrectionsWriteThroughTheTargetsTheyFound) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* finisher = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
  CAttrConverter* polish = ConverterNamed(h->object->deviceConverters, "DEVAC_POLISH");
  CAttrConverter* fuser = ConverterNamed(h->object->deviceConverters, "DEVAC_FuserTray");
  ASSERT_NE(finisher, nullptr);
  ASSERT_NE(polish, nullptr);
  ASSERT_NE(fuser, nullptr);
  const std::vector<DWORD> targets = {266, 444, 326, 344, 4112, 4097, 331, 1058, 445, 407, 408, 409, 4116};
  std::vector<Item> items = AtZero(targets, {{807, 0}, {770, 1}});
  // The finisher rows show three paths: 770 at 1 ends with that read, 770 at 0 adds one more
  // write, and a finisher of 16 stops after 807 without asking 770. The other two converters
  // likewise stop after their option when the unit is there, as {271, 799} shows.
  const struct {
    CAttrConverter* converter;
    std::vector<Item> items;
    std::vector<DWORD> reads;
  } cases[] = {
      {finisher, items, Then(Written(Then(targets, {807}), targets), {770})},
      {finisher, ItemsWithValues(items, {{770, 0}}), Written(Then(Written(Then(targets, {807}), targets), {770}), targets)},
      {finisher, ItemsWithValues(items, {{807, 16}}), Then(targets, {807})},
      {polish, {{271, 1288}, {799, 0}}, Written({271, 799, 271}, {271})},
      {polish, {{271, 1288}, {799, 1}}, {271, 799}},
      // The paper type for automatic selection is no target: its write looks it up.
      {fuser, {{388, 26}, {9485, 0}, {4102, 26}}, Then(Written({388, 9485, 388}, {388}), {4102, 4102, 4102, 4102})},
  };
  // Only the result 1 and the read list are checked here; the rows give no values to compare
  // afterwards.
  for (const auto& c : cases)
    ExpectCallReads("device correction", [&](CAttrSet* set) { return c.converter->Convert(0, nullptr, set); }, {},
                    {c.items, 1, {}, c.reads});
}

TEST_F(Vantoro2Device, UserPapers) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // This call is expected to return 0; the user papers below go through SetForm_HJVer6 instead.
  EXPECT_EQ(h->object->SetForm(1, 2000, 1500, "form", 1), 0);
  // The pairs sit on the edges of the range: 4880 passes and 4881 fails, 1480 passes and 1479
  // fails. The sides are not swapped to fit, so 1000 x 1480 is refused. The unit 2 limits match
  // those of unit 1 divided by 2.54: 4880 / 2.54 is about 1921.3, so 1921 passes and 1922 does
  // not.
  struct Case {
    LONG length, width;
    int unit, result;
  } cases[] = {
      {4880, 3300, 1, 1}, {1480, 1000, 1, 1}, {4881, 3300, 1, 0}, {1000, 1480, 1, 0},
      {1479, 1000, 1, 0}, {1921, 1299, 2, 1}, {1922, 1299, 2, 0}, {583, 394, 2, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h->object->SetForm_HJVer6(c.length, c.width, "user", c.unit, 0), c.result)
        << c.length << " x " << c.width << " unit " << c.unit;
}

TEST_F(Vantoro2Device, StatusFields) {
  // A row gives the items, a byte offset in the status record and the value expected there. Fields
  // number the same code differently: 283 becomes 10 at offset 68 from item 389 but 8 at offset
  // 262 from item 409. A code without a match gives 0, as 5 does for 389.
  RunStatusFields({
      {{{4112, 2}}, 338, 1},    {{{4111, 1}}, 1048, 2},  {{{4114, 24}}, 1090, 6},  {{{4115, 18}}, 1116, 19},
      {{{4122, 7}}, 1138, 7},   {{{390, 9}}, 106, 25},   {{{389, 261}}, 68, 7},    {{{389, 283}}, 68, 10},
      {{{389, 5}}, 68, 0},      {{{4120, 3}}, 1092, 5},  {{{4117, 150}}, 1118, 150}, {{{4119, 254}}, 1140, 254},
      {{{407, 7}}, 258, 0},     {{{408, 261}}, 260, 13}, {{{409, 283}}, 262, 8},   {{{553, 3}}, 1062, 4},
      {{{8242, 2}}, 1186, 3},   {{{8229, 0}}, 1180, 2},  {{}, 236, 0},              {{}, 350, 0},
  });
  // 70000 does not fit in 16 bits, so this count shows that the field is filled as a full
  // four-byte number.
  PrintStatus s = Status({{4124, 70000}});
  LONG pages = 0;
  std::memcpy(&pages, reinterpret_cast<const BYTE*>(&s) + 2876, 4);
  EXPECT_EQ(pages, 70000);
}

TEST_F(Vantoro2Device, DeviceFieldsRead) {
  // The last list holds record offsets with their expected values. Offsets 284 and 286 read 1 for
  // an offset tray without a finisher; beside finisher 16 they need 832 at 1 as well, and an
  // absent 832 counts as no pairing. A missing unit is stored as 2, not 0, as 9485 shows at offset
  // 1004.
  RunDeviceRecords({
      {"fixed and cleared", {}, {{270, 1}, {272, 1}, {290, 1}, {942, 0}, {276, 0}, {772, 0}, {386, 0}}},
      {"sixth tray and finisher", {{810, 5}, {807, 16}}, {{294, 3}, {336, 6}}},
      {"no sixth tray, no finisher", {{810, 0}, {807, 0}, {1058, 1}}, {{294, 2}, {336, 2}}},
      {"offset with the finisher's pairing", {{770, 0}, {832, 1}, {807, 16}}, {{284, 1}, {286, 1}}},
      {"offset tray alone", {{770, 1}, {832, 0}, {807, 0}, {1058, 1}}, {{284, 1}, {286, 1}}},
      {"offset tray beside the finisher", {{770, 1}, {832, 0}, {807, 16}}, {{284, 2}, {286, 2}}},
      {"no offset pairing item", {{770, 1}, {832, kAbsent}}, {{284, 2}, {286, 2}}},
      {"units", {{799, 1}, {9485, 0}}, {{946, 1}, {1004, 2}}},
  });
}

TEST_F(Vantoro2Device, DeviceRecordWritten) {
  // The rows fill a record and list the items and texts expected after it is written. Limits are
  // tested on both sides: 128 characters pass at 550 and 129 fail, 12 pass at 1746 and 13 fail. A
  // failing text also holds back what follows, so 799 stays 0 and 1117 keeps "tail". Of the pair,
  // a first text goes to 36865 and leaves 1063 alone; when it is empty, the text at 804 goes to
  // 1063. A refusing rule leaves 807 at 16.
  RunDeviceCases({
      {"sixth tray without a row", [](DeviceInfo& d) { Put(d, 294, 4); }, 1, {{810, 0}}},
      {"sixth tray of kind 5", [](DeviceInfo& d) { Put(d, 294, 3); }, 1, {{810, 5}}},
      {"offset tray with the finisher", [](DeviceInfo& d) { Put(d, 284, 1), Put(d, 286, 1), Put(d, 336, 6); }, 1,
       {{770, 1}, {832, 1}, {807, 16}}},
      {"offset tray alone", [](DeviceInfo& d) { Put(d, 284, 1), Put(d, 286, 2), Put(d, 336, 2), Put(d, 408, 5); },
       1, {{770, 0}, {832, 0}, {807, 0}, {1058, 1}}},
      {"options through their tables",
       [](DeviceInfo& d) { Put(d, 946, 1), Put(d, 1004, 1), Put(d, 904, 5), Put(d, 944, 2), Put(d, 340, 6); }, 1,
       {{799, 1}, {9485, 1}, {804, 4}, {806, 1}, {1037, 5}}},
      {"texts within their limits", [](DeviceInfo& d) { PutText(d, 550, std::string(128, 'm')); }, 1, {},
       {{1051, std::string(128, 'm')}}},
      {"a text over its limit",
       [](DeviceInfo& d) { PutText(d, 550, std::string(129, 'm')), PutText(d, 2532, "later"), Put(d, 946, 1); }, 0,
       {{799, 0}}, {{1117, "tail"}}},
      {"an unterminated text", [](DeviceInfo& d) { PutText(d, 774, std::string(25, 'u'), false); }, 0, {},
       {{1033, "User"}}},
      {"a pair's first text", [](DeviceInfo& d) { PutText(d, 1746, "123456789012"); }, 1, {},
       {{36865, "123456789012"}, {1063, "kept"}}},
      {"a pair's first text over its limit", [](DeviceInfo& d) { PutText(d, 1746, "1234567890123"); }, 0, {},
       {{36865, "secret"}}},
      {"a pair's second text", [](DeviceInfo& d) { PutText(d, 1746, ""), PutText(d, 804, "7777"); }, 1, {},
       {{1063, "7777"}, {1034, "kept"}, {36865, "secret"}}},
      {"a tail text of 65", [](DeviceInfo& d) { PutText(d, 2597, std::string(65, 't')); }, 0, {}, {{1118, ""}}},
      {"a refusing device rule", [](DeviceInfo& d) { Put(d, 336, 2), Put(d, 406, 1), Put(d, 946, 1); }, 0,
       {{807, 16}, {799, 0}}},
  },
  [] {
    // Seeds the texts before the record is written, so that one left alone can be told from one
    // overwritten.
    SetText(1117, "tail");
    SetText(1118, "");
    SetText(1063, "kept");
    SetText(1034, "kept");
    // This text is stored under the write-only class, unlike the others, and the cases still
    // compare its content.
    SetText(36865, "secret", kDdmClassWriteOnlyText);
  });
}

// After a set the device mode's field flags follow the paper size: the custom size (256) and 77 are
// user-defined.
TEST_F(Vantoro2Device, FieldFlagsAfterASet) {
  // Each row holds the paper size, the flags before and the flags after. In the Windows device
  // mode 0x4 and 0x8 stand for paper length and width and 0x10000 for the form name, and the two
  // groups replace each other. Other bits stay: 0x10001 with size 77 becomes 0xD, keeping its
  // lowest bit.
  RunFieldFlags({
      {{{8, 256}, {6, 0x10000}}, 0xC},
      {{{8, 77}, {6, 0x10001}}, 0xD},
      {{{8, 9}, {6, 0xC}}, 0x10000},
      {{{8, 9}, {6, 0x10003}}, 0x10003},
  });
}

}  // namespace
