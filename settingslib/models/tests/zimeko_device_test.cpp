/*
 * Checks how the Zimeko driver objects correct print settings after a device-option change, fill
 * status and device records from the items, take an edited device record back into the items, and
 * set the device mode's field flags. The tests are tables handed to shared runners: a row gives
 * starting items or a record edit, and the wanted answer, items, texts or raw fields. Many record
 * fields are addressed by byte offset, through At and PutWord. The last test compares the sequence
 * of item reads, so it pins the order of the converters' steps and not just their results.
 */
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/zimeko_items.h"

namespace {

using namespace modeltest;

using ZimekoDevice = ZimekoTest;

// ---- device-option converters and rules over the items alone

TEST_F(ZimekoDevice, OptionsCorrectThePrintSettings) {
  // A row holds the label, the starting items, the answer, the items afterwards and, for answer 0,
  // the refusing rule without its DEVCSR_ prefix. A staple-less staple is the plain code plus
  // 4096: 4355 is 259 + 4096, so finisher 11 clears 4355 but keeps 259. Types 7 and 16 clear such
  // codes too, and only 17 keeps them. An output size (262) that is no longer possible falls back
  // to 267, "SameAsPaperSize", not to a fixed size.
  RunOptionCases({
      {"no finisher", {{807, 0}, {1058, 0}, {266, 24}, {444, 1}, {326, 259}, {344, 257}}, 1,
       {{266, 1}, {444, 0}, {326, 0}, {344, 0}}},
      {"finisher 11 clears the staple-less staples", {{807, 11}, {1058, 0}, {266, 23}, {444, 14}, {326, 4355}, {344, 257}},
       1, {{266, 12}, {444, 0}, {326, 0}, {344, 0}}},
      {"finisher 11 keeps a staple", {{807, 11}, {1058, 0}, {326, 259}}, 1, {{326, 259}}},
      {"finisher 7", {{807, 7}, {266, 23}, {344, 0}, {444, 14}, {326, 4870}}, 1, {{266, 24}, {444, 0}, {326, 0}}},
      {"finisher 17 keeps the staple-less staples", {{807, 17}, {794, 1}, {266, 23}, {344, 257}, {326, 4870}, {4097, 4},
       {4099, 1}}, 1, {{266, 12}, {326, 4870}, {4097, 0}}},
      {"finisher 17 keeps a folio along", {{807, 17}, {794, 1}, {4097, 4}, {4099, 0}}, 1, {{4097, 4}}},
      {"finisher 16 clears the staple-less staples", {{807, 16}, {326, 5124}, {266, 23}}, 1, {{326, 0}, {266, 23}}},
      {"finisher 16 keeps a staple", {{807, 16}, {326, 1028}}, 1, {{326, 1028}}},
      {"no long paper", {{9502, 0}, {8, 428}, {327, 0}, {262, 429}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"long paper, finisher without side tray", {{9502, 1}, {807, 16}, {780, 0}, {8, 427}, {262, 428}}, 1,
       {{8, 427}, {262, 267}}},
      {"long paper, side tray", {{9502, 1}, {807, 16}, {780, 1}, {262, 428}}, 1, {{262, 428}}},
      {"long paper, no finisher", {{9502, 1}, {807, 0}, {1058, 0}, {262, 428}}, 1, {{262, 428}}},
      {"finisher 11 cannot staple A5", {{807, 11}, {1058, 0}, {8, 11}, {326, 259}}, 1, {{326, 0}}},
      {"finisher 11 cannot staple 9X11", {{807, 11}, {1058, 0}, {262, 44}, {326, 774}}, 1, {{326, 0}}},
      {"finisher 7 cannot staple A5", {{807, 7}, {262, 11}, {326, 771}}, 1, {{326, 0}}},
      {"finisher 7 staples A4", {{807, 7}, {326, 771}}, 1, {{326, 771}}},
      {"finisher 17 staples A5", {{807, 17}, {8, 11}, {326, 771}}, 1, {{326, 771}}},
      {"finisher 11 with booklet tray", {{807, 11}, {1058, 0}, {794, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"finisher 17 with folded-paper tray", {{807, 17}, {793, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"finisher 17 with booklet tray", {{807, 17}, {794, 1}}, 1},
      {"inner tray with finisher 17", {{807, 17}, {798, 1}}, 0, {}, "EXIT2toFINISHER"},
      {"inner tray without finisher", {{807, 0}, {1058, 0}, {798, 1}}, 1},
  });
}

// ---- status and device records

TEST_F(ZimekoDevice, StatusFoldingAndColourPriority) {
  // The folding (352) and colour priority (1280) over a record filled with 0x11; 236 cleared by the Tolvar
  // class, the Ketrov paper field (0) "A4".
  const auto fields = [](LONG folding, LONG priority) {
    // Fields 236 and 0 are wanted alike in every row. Because the record is prefilled, a 0 in 236
    // can only come from a write.
    return std::vector<FieldWant>{{352, folding}, {1280, priority}, {236, 0}, {0, 4}};
  };
  // Folding is looked up by 4097 and 4112 as a pair: 7 with 2 gives 8 and 5 with 1 gives 6, but 5
  // with 2 matches no row and gives 0. For the colour priority a missing 988 gives 2, the same as
  // value 0, while a value without a row, such as 3, gives 0.
  RunStatusRecords(
      {
          {"4097 7, 4112 2, 988 1", {{4097, 7}, {4112, 2}, {988, 1}}, fields(8, 1)},
          {"4097 5, 4112 1, 988 0", {{4097, 5}, {4112, 1}, {988, 0}}, fields(6, 2)},
          {"4097 3, 988 without a row", {{4097, 3}, {4112, 0}, {988, 3}}, fields(4, 0)},
          {"no 988", {{4097, 5}, {4112, 2}}, fields(0, 2)},
          {"4097 0, no 988", {{4097, 0}, {4112, 0}}, fields(1, 2)},
      },
      0x11);
}


TEST_F(ZimekoDevice, DeviceRecordByModelKind) {
  // The finisher, the tray module (902) and the envelope field (1024) by model, over a record filled with 0x22;
  // the Ketrov fields stay (772, and punch unit 2).
  static const char* const kLabels[] = {"model 0", "model 1", "model 2", "model 3", "model 4",  "model 5",
                                        "model 6", "model 7", "model 8", "model 9", "model 10", "model 11"};
  // The cases below pick their driver by its index in this list, so row n has to stay model n.
  std::vector<DriverRow> models;
  for (int n = 0; n < 12; ++n)
    models.push_back({kLabels[n], catalogue::ZimekoDriverName(n), "6.12.0.18", ZimekoItems});
  const auto fields = [](LONG finisher, LONG trayModule, LONG envelope) {
    return std::vector<FieldWant>{{offsetof(DeviceInfo, sFinisherTray), finisher},
                                  {902, trayModule},
                                  {1024, envelope},
                                  {772, 12},
                                  {offsetof(DeviceInfo, sPanchHoleSetting), 1}};
  };
  // The same item value can give different fields on different models. Finisher type 11 gives 7 on
  // model 3 but 0 on model 4, and tray module 1 gives 5 on model 1 but 3 on model 4. The envelope
  // field is 1 with item 9473 at 1, and 2 in the rows that leave that item to the starting list.
  const std::vector<OnDriver<RecordCase>> cases = {
      {1, {"finisher 17, module 1, envelope", {{807, 17}, {805, 1}, {9473, 1}}, fields(9, 5, 1)}},
      {3, {"finisher 11, module 0", {{807, 11}, {805, 0}}, fields(7, 3, 2)}},
      {3, {"finisher 16, module 2", {{807, 16}, {805, 2}}, fields(6, 0, 2)}},
      {4, {"finisher 11, module 1", {{807, 11}, {805, 1}}, fields(0, 3, 2)}},
      {4, {"finisher 17", {{807, 17}}, fields(9, 3, 2)}},
      {11, {"finisher 16", {{807, 16}}, fields(6, 3, 2)}},
      {0, {"finisher 7, module 0", {{807, 7}, {805, 0}}, fields(1, 5, 2)}},
      {8, {"finisher 3", {{807, 3}}, fields(0, 5, 2)}},
  };
  // The lambda adds the fill byte to the runner's arguments. A field nobody wrote would still hold
  // 0x22 bytes, so the rows that want 0 tell "written as 0" from "not written".
  RunOnDrivers(models, cases, [&](const std::vector<RecordCase>& c) { RunObjectDeviceRecords(c, 0x22); });
}

// The offset counts bytes, hence the cast before the addition. Nothing checks it: the caller keeps
// offset plus length inside DeviceInfo.
char* At(DeviceInfo& d, size_t offset) { return reinterpret_cast<char*>(&d) + offset; }
// Copying the two bytes works at any offset, whatever its alignment.
void PutWord(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(At(d, offset), &value, 2); }
// The texts of the five password pairs emptied, as a client clearing them sends them.
void ClearPairs(DeviceInfo& d) {
  // Each entry is an offset and the full field size, terminator included. The entries go two by
  // two: 1746 with 804, 2016 with 2274, 2145 with 2403, 1428 with 1442, 1520 with 1534. One entry
  // has to spell out std::pair, since the element type of the list cannot be deduced from bare
  // braces.
  for (auto [at, size] : {std::pair<size_t, size_t>{1746, 13}, {804, 17}, {2016, 129}, {2274, 129}, {2145, 129},
                          {2403, 129}, {1428, 14}, {1442, 18}, {1520, 14}, {1534, 18}})
    std::memset(At(d, at), 0, size);
}

TEST_F(ZimekoDevice, DeviceRecordWritten) {
  // A row holds the label, the edit made to the record, the answer, the items and texts wanted
  // afterwards and, where needed, items to start from. The answer 0 rows check that a refused
  // record changes nothing they look at: the text 1033 is still "User" and item 798 still 0.
  RunDeviceCases(
      {
          {"finisher 9 is type 17", [](DeviceInfo& d) { d.sFinisherTray = 9; }, 1, {{807, 17}}},
          {"finisher 7 is type 11", [](DeviceInfo& d) { d.sFinisherTray = 7; }, 1, {{807, 11}}, {},
           {{1058, 0}}},
          {"finisher without a row", [](DeviceInfo& d) { d.sFinisherTray = 3; }, 1, {{807, 16}}},
          {"tray module not written on this model", [](DeviceInfo& d) { PutWord(d, 902, 5); }, 1, {{805, 0}}},
          {"long paper support", [](DeviceInfo& d) { PutWord(d, 1016, 1); }, 1, {{9502, 1}}},
          {"envelope tray", [](DeviceInfo& d) { PutWord(d, 1024, 1); }, 1, {{9473, 1}}},
          {"inner tray with finisher", [](DeviceInfo& d) { PutWord(d, 942, 1); }, 0, {{798, 0}}},
          {"texts at their limits",
           [](DeviceInfo& d) {
             // The field has 25 bytes, so 24 characters and the closing zero just fit. The row
             // further down that fills all 25 leaves no zero and is refused.
             std::memset(At(d, 774), 0, 25);
             std::memset(At(d, 774), 'u', 24);
             std::memset(At(d, 2532), 0, 65);
             std::memset(At(d, 2532), 't', 64);
           },
           1, {}, {{1033, std::string(24, 'u')}}},
          {"a text over its limit", [](DeviceInfo& d) { std::memset(At(d, 774), 'u', 25); }, 0, {}, {{1033, "User"}}},
          {"an unterminated field", [](DeviceInfo& d) { std::memset(At(d, 1402), 'x', 26); }, 0},
          {"a last text over its limit",
           [](DeviceInfo& d) {
             // The 65 bytes leave no room for a closing zero. The valid edit at 904 is there to
             // show that the refusal comes before any item is written: 804 has to stay 0 although
             // this text is a late field.
             std::memset(At(d, 2662), 'x', 65);
             PutWord(d, 904, 3);
           },
           0, {{804, 0}}},
          {"password at its limit", [](DeviceInfo& d) { lstrcpynA(At(d, 1746), "123456789012", 13); }, 1, {},
           {{36865, "123456789012"}}},
          {"password over its limit",
           [](DeviceInfo& d) {
             // 13 characters fill the field without a zero, one more than the 12 accepted above.
             // As with the long text, 804 must stay 0.
             std::memset(At(d, 1746), 'p', 13);
             PutWord(d, 904, 3);
           },
           0, {{804, 0}}},
          {"stored form written as text", [](DeviceInfo& d) { lstrcpynA(At(d, 2274), "stored", 129); }, 1, {},
           {{1065, "stored"}}},
          {"stored form without its zero", [](DeviceInfo& d) { std::memset(At(d, 1442), 's', 18); }, 0},
          {"unchanged: every pair kept", [](DeviceInfo&) {}, 1, {},
           {{36865, "pw"}, {36866, "pw"}, {36867, "pw"}, {36870, "pw"}, {36871, "pw"}, {1063, "was"}, {1034, "was"},
            {1065, "was"}, {1052, "was"}, {1064, "was"}, {1056, "was"}, {1085, "was"}, {1086, "was"}}},
          {"both empty clear", ClearPairs, 1, {}, {{36865, ""}, {1063, ""}, {1034, ""}, {36870, ""}}},
      },
      [] {
        // The two starting values make the outcomes distinct: a kept text still reads "pw" or
        // "was", a cleared one is empty. The five passwords are set with the write-only text
        // class, the other eight texts with the default one.
        for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
        for (DWORD id : {1063u, 1034u, 1065u, 1052u, 1064u, 1056u, 1085u, 1086u}) SetText(id, "was");
      });
}

// The models of each kind write the finisher through their own table, the tray-module models their module.
TEST_F(ZimekoDevice, DeviceRecordWrittenByModelKind) {
  // Here finisher 7 has no row and ends as type 16, whereas the test above turns 7 into type 11; 9
  // is type 17 in both.
  for (int model : {10, 11}) {
    SCOPED_TRACE(model);
    // The model has to be installed before the cases run, since it decides which finisher table is
    // used and whether 902 is written.
    InstallModel(model);
    RunDeviceCases({
        {"booklet finisher model: 7 has no row", [](DeviceInfo& d) { d.sFinisherTray = 7; }, 1, {{807, 16}}},
        {"booklet finisher model: 9", [](DeviceInfo& d) { d.sFinisherTray = 9; }, 1, {{807, 17}}},
        {"booklet finisher model: tray module not written", [](DeviceInfo& d) { PutWord(d, 902, 5); }, 1,
         {{805, 0}}},
    });
  }
  // On this model 5 at 902 becomes tray module 1, which models 10 and 11 leave at 0. A value
  // without a row, 4, keeps the 2 the item starts with.
  InstallModel(3);
  RunDeviceCases({
      {"tray module model", [](DeviceInfo& d) { PutWord(d, 902, 5); }, 1, {{805, 1}}},
      {"tray module value without a row", [](DeviceInfo& d) { PutWord(d, 902, 4); }, 1, {{805, 2}}, {},
       {{805, 2}}},
  });
}

// The device mode's field flags after a setting string: the custom size sets length and width, any other
// size the form name; without item 6 the flags start from 0.
TEST_F(ZimekoDevice, AfterSetHookFieldFlags) {
  // 0xC is the length and width bits together, 0x10000 the form name bit. Choosing one side clears
  // the other: 0x10000 becomes 0xC for size 256, and 0xC becomes 0x10000 for size 9. Unrelated
  // bits survive, so size 77, which is treated like 256, turns 0x1 into 0xD.
  RunFieldFlags({
      {{{8, 256}, {6, 0x10000}}, 0xC},
      {{{8, 9}, {6, 0xC}}, 0x10000},
      {{{8, 77}, {6, 0x1}}, 0xD},
      {{{8, 256}, {6, kAbsent}}, 0xC},
  });
}

}  // namespace

namespace {

// The items each device-option converter reads, in order: an item that two numbered steps test is asked by each
// step reached, the finisher type by each of the finisher converter's five steps. Gathering the targets looks at
// each once, a write at each twice.
TEST_F(ZimekoDevice, OptionConvertersReadEachStepsConditions) {
  // These values give the conditional steps something to correct: a bin, an output selection, a
  // staple-less staple and a folio fold with 4099 at 1. The finisher type is left out, because
  // with() puts it in front for each case.
  const std::vector<Item> finishing = {{266, 23}, {444, 14}, {326, 4870}, {344, 0}, {4097, 4}, {4099, 1}};
  auto with = [&](DWORD id, LONG value) {
    std::vector<Item> items = {{id, value}};
    items.insert(items.end(), finishing.begin(), finishing.end());
    return items;
  };
  // The targets in the order in which the converters gather them. The order matters, since whole
  // read sequences are compared.
  const std::vector<DWORD> paper = {8, 262, 327}, bins = {266, 444, 326, 344}, folds = {266, 444, 4097, 326};
  auto reads = [](std::initializer_list<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // A write goes through all targets once and then through all of them again, not twice at each in
  // turn: write(bins) is 266, 444, 326, 344, 266, 444, 326, 344.
  auto write = [&](const std::vector<DWORD>& t) { return reads({t, t}); };
  // For type 0 the first step asks 807, gathers the bins, writes after testing 266, again after
  // testing 444, and once more without a test; the other four steps then ask 807 and stop. Type 17
  // lacks the read of 326 that type 7 has before its last write, because it keeps staple-less
  // staples. A missing target adds no entry to the expected reads.
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_LongPaperSupport", {{9502, 0}, {8, 428}, {262, 9}, {327, 0}, {807, 7}, {780, 0}},
       reads({paper, {9502, 8}, write(paper), {262, 9502}})},
      {"DEVAC_LongPaperSupport", {{9502, 1}, {8, 9}, {262, 428}, {327, 0}, {807, 7}, {780, 0}},
       reads({paper, {9502, 9502, 807, 780, 262}, write(paper)})},
      {"DEVAC_LongPaperSupport", {{9502, 1}, {8, 9}, {262, 428}, {327, 0}, {807, 0}, {780, 0}},
       reads({paper, {9502, 9502, 807}})},
      {"DEVAC_Finisher", with(807, 0),
       reads({{807}, bins, {266}, write(bins), {444}, write(bins), write(bins), {807, 807, 807, 807}})},
      {"DEVAC_Finisher", with(807, 11),
       reads({{807, 807}, bins, {266}, write(bins), {326}, write(bins), write(bins), {807, 807, 807}})},
      {"DEVAC_Finisher", with(807, 7),
       reads({{807, 807, 807}, folds, {266, 344}, write(folds), {444}, write(folds), {4097, 4099}, write(folds), {326},
              write(folds), {807, 807}})},
      {"DEVAC_Finisher", with(807, 17),
       reads({{807, 807, 807, 807}, folds, {266, 344}, write(folds), {444}, write(folds), {4097, 4099}, write(folds),
              {807}})},
      {"DEVAC_Finisher", with(807, 16), reads({{807, 807, 807, 807, 807, 326, 326}, write({326})})},
      // A step whose targets are not all there ends the update: no later step asks the type.
      {"DEVAC_Finisher", {{807, 0}, {266, 23}, {444, 14}, {326, 4870}}, {807, 266, 444, 326},
       {{807, 0}, {266, 23}, {444, 14}, {326, 4870}}},
      {"DEVAC_Finisher", {{807, 16}}, {807, 807, 807, 807, 807}, {{807, 16}}},
      {"DEVAC_PAPERSTAPLINGFINISHER", {{807, 16}, {262, 11}, {8, 9}, {326, 771}},
       reads({{326, 807, 807, 262, 326}, write({326})})},
      {"DEVAC_PAPERSTAPLINGFINISHER", {{807, 3}, {262, 11}, {8, 9}, {326, 771}}, {326, 807, 807}},
      // The paper size is asked whenever the output size is not one of the sizes, and counts only with
      // "SameAsPaperSize".
      {"DEVAC_PAPERSTAPLINGFINISHER", {{807, 11}, {262, 9}, {8, 44}, {326, 771}}, {326, 807, 262, 8}},
      {"DEVAC_PAPERSTAPLINGFINISHER", {{807, 11}, {262, 267}, {8, 44}, {326, 771}},
       reads({{326, 807, 262, 8, 326}, write({326})})},
      {"DEVAC_PAPERSTAPLINGFINISHER", {{807, 7}, {262, 9}, {8, 9}, {326, 771}}, {326, 807, 807, 262, 8}},
  };
  // The object exists only after Open, and the assertion ends the test before h->object is used if
  // opening fails.
  ASSERT_NE(Open(), nullptr);
  RunDeviceConverterReads(*h->object, cases);
}

}  // namespace
