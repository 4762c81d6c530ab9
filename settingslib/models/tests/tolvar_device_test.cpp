#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tolvar_items.h"

namespace {

using namespace modeltest;

using TolvarDevice = TolvarTest;

// ---- device-option converters and rules over the items alone

TEST_F(TolvarDevice, OptionsCorrectThePrintSettings) {
  RunOptionCases({
      {"group 1 resets 4X6 and COM10", {{804, 1}, {8, 278}, {327, 0}, {262, 20}}, 1,
       {{8, 9}, {327, 8}, {262, 267}}},
      {"group 1 keeps C4", {{804, 1}, {8, 30}}, 1, {{8, 30}}},
      {"group 0 resets the Japanese sizes", {{804, 0}, {8, 43}, {262, 88}}, 1, {{8, 9}, {262, 267}}},
      {"group 5 resets nothing", {{804, 5}, {8, 278}, {262, 43}}, 1, {{8, 278}, {262, 43}}},
      {"no finisher", {{807, 0}, {1058, 0}, {266, 24}, {444, 1}, {326, 259}, {344, 257}}, 1,
       {{266, 1}, {444, 0}, {326, 0}, {344, 0}}},
      {"finisher 11", {{807, 11}, {1058, 0}, {266, 23}, {444, 14}, {326, 259}, {344, 257}}, 1,
       {{266, 12}, {444, 0}, {326, 259}, {344, 0}}},
      {"finisher 7 without punch", {{807, 7}, {266, 23}, {344, 0}, {444, 14}}, 1, {{266, 24}, {444, 0}}},
      {"finisher 7 with punch", {{807, 7}, {266, 23}, {344, 257}}, 1, {{266, 12}}},
      {"finisher 7 folio across", {{807, 7}, {4097, 4}, {4099, 1}}, 1, {{4097, 0}}},
      {"finisher 16 keeps the bin", {{807, 16}, {266, 23}}, 1, {{266, 23}}},
      {"finisher 11 without side tray", {{807, 11}, {1058, 0}, {780, 0}, {262, 261}}, 1, {{262, 267}}},
      {"finisher 11 without side tray, own size", {{807, 11}, {1058, 0}, {780, 0}, {8, 260}}, 1, {{262, 9}}},
      {"finisher 11 with side tray", {{807, 11}, {1058, 0}, {780, 1}, {262, 261}}, 1, {{262, 261}}},
      {"no big tray", {{810, 0}, {265, 11}, {407, 11}, {4116, 11}}, 1, {{265, 7}, {407, 1}, {4116, 0}}},
      {"big tray", {{810, 1}, {265, 11}}, 1, {{265, 11}}},
      {"no tray module", {{805, 0}, {265, 257}, {409, 2}, {4116, 2}}, 1, {{265, 7}, {409, 1}, {4116, 0}}},
      {"tray module", {{805, 1}, {265, 257}}, 1, {{265, 257}}},
      {"finisher 11 cannot staple 8X10", {{807, 11}, {1058, 0}, {8, 259}, {326, 259}}, 1, {{326, 0}}},
      {"finisher 11 staples A4", {{807, 11}, {1058, 0}, {326, 259}}, 1, {{326, 259}}},
      {"no envelope tray, envelope size", {{8, 20}, {265, 1}, {388, 0}, {4102, 26}}, 1,
       {{265, 4}, {388, 26}, {4102, 26}}},
      {"no envelope tray, APS envelopes", {{8, 9}, {265, 1}, {4102, 26}}, 1, {{4102, 48}}},
      {"no envelope tray, both sizes", {{8, 20}, {262, 27}, {265, 1}}, 1, {{265, 4}, {388, 26}}},
      {"envelope tray", {{9473, 1}, {8, 20}, {265, 1}, {4102, 26}}, 1, {{265, 1}, {4102, 26}}},
      {"finisher 11 with booklet tray", {{807, 11}, {1058, 0}, {794, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"finisher 7 with folded-paper tray", {{807, 7}, {793, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"finisher 16 with both trays", {{807, 16}, {794, 1}, {793, 1}}, 1},
      {"inner tray with finisher", {{807, 16}, {798, 1}}, 0, {}, "EXIT2toFINISHER"},
      {"punch unit without punching finisher", {{807, 0}, {1058, 4}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"no punch unit item", {{1058, kAbsent}}, 0, {}, "FINISHERtoPUNCHHOLE"},
  });
}

// ---- status and device records

TEST_F(TolvarDevice, StatusClearsTheOhpAndFormFields) {
  Given({{481, 1}, {441, 1}, {389, 4}});
  ASSERT_NE(Open(), nullptr);
  PrintStatus s{};
  std::memset(&s, 0x11, sizeof s);
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  for (size_t at : {64u, 66u, 68u, 236u, 1082u, 1084u}) EXPECT_EQ(Word(&s, at), 0) << at;
  EXPECT_EQ(Word(&s, 0), 4);  // the Ketrov paper field: "A4"
}

struct DeviceReadCase {
  int model;
  std::vector<Item> given;
  SHORT finisher, trayModule, envelope;
};

TEST_F(TolvarDevice, DeviceRecordByModelKind) {
  const std::vector<DeviceReadCase> cases = {
      {0, {{807, 11}, {805, 1}, {9473, 1}}, 7, 5, 1},
      {1, {{807, 7}, {805, 1}}, 1, 5, 2},
      {1, {{807, 16}, {805, 2}}, 6, 0, 2},
      {3, {{807, 0}, {805, 0}}, 2, 3, 2},
      {4, {{807, 11}, {805, 1}}, 0, 3, 2},
      {10, {{807, 16}}, 6, 3, 2},
      {8, {{807, 3}}, 0, 5, 2},
  };
  for (const DeviceReadCase& c : cases) {
    SCOPED_TRACE(c.model);
    InstallModel(c.model);
    Given(c.given);
    ASSERT_NE(Open(), nullptr);
    DeviceInfo d{};
    std::memset(&d, 0x22, sizeof d);
    ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
    EXPECT_EQ(d.sFinisherTray, c.finisher);
    EXPECT_EQ(Word(&d, 902), c.trayModule);
    EXPECT_EQ(Word(&d, 1024), c.envelope);
    EXPECT_EQ(Word(&d, 772), 12);
    EXPECT_EQ(d.sPanchHoleSetting, 1);  // the Ketrov fields stay: punch unit 2
    Close();
  }
}

char* At(DeviceInfo& d, size_t offset) { return reinterpret_cast<char*>(&d) + offset; }
void PutWord(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(At(d, offset), &value, 2); }
// The texts of the five password pairs emptied, as a client clearing them sends them.
void ClearPairs(DeviceInfo& d) {
  for (auto [at, size] : {std::pair<size_t, size_t>{1746, 13}, {804, 17}, {2016, 129}, {2274, 129}, {2145, 129},
                          {2403, 129}, {1428, 14}, {1442, 18}, {1520, 14}, {1534, 18}})
    std::memset(At(d, at), 0, size);
}

TEST_F(TolvarDevice, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"finisher 7 is type 11", [](DeviceInfo& d) { d.sFinisherTray = 7; }, 1, {{807, 11}}, {},
           {{1058, 0}}},
          {"finisher without a row", [](DeviceInfo& d) { d.sFinisherTray = 3; }, 1, {{807, 16}}},
          {"tray module not written on this model", [](DeviceInfo& d) { PutWord(d, 902, 5); }, 1, {{805, 0}}},
          {"paper size group", [](DeviceInfo& d) { PutWord(d, 904, 3); }, 1, {{804, 2}}},
          {"envelope tray", [](DeviceInfo& d) { PutWord(d, 1024, 1); }, 1, {{9473, 1}}},
          {"big tray", [](DeviceInfo& d) { PutWord(d, 294, 1); }, 1, {{810, 1}}},
          {"inner tray with finisher", [](DeviceInfo& d) { PutWord(d, 942, 1); }, 0, {{798, 0}}},
          {"texts at their limits",
           [](DeviceInfo& d) {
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
             std::memset(At(d, 2662), 'x', 65);
             PutWord(d, 904, 3);
           },
           0, {{804, 0}}},
          {"password at its limit", [](DeviceInfo& d) { lstrcpynA(At(d, 1746), "123456789012", 13); }, 1, {},
           {{36865, "123456789012"}}},
          {"password over its limit",
           [](DeviceInfo& d) {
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
        for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
        for (DWORD id : {1063u, 1034u, 1065u, 1052u, 1064u, 1056u, 1085u, 1086u}) SetText(id, "was");
      });
}

// The models of each kind write the finisher through their own table, the tray-module models their module.
TEST_F(TolvarDevice, DeviceRecordWrittenByModelKind) {
  InstallModel(4);
  RunDeviceCases({
      {"booklet finisher model: 7 has no row", [](DeviceInfo& d) { d.sFinisherTray = 7; }, 1, {{807, 16}}},
      {"booklet finisher model: none", [](DeviceInfo& d) { d.sFinisherTray = 2; }, 1, {{807, 0}},
       {}, {{1058, 0}}},
  });
  InstallModel(3);
  RunDeviceCases({
      {"tray module model", [](DeviceInfo& d) { PutWord(d, 902, 5); }, 1, {{805, 1}}},
      {"tray module value without a row", [](DeviceInfo& d) { PutWord(d, 902, 4); }, 1, {{805, 2}}, {},
       {{805, 2}}},
  });
}

// The device mode's field flags after a setting string: the custom size sets length and width, any other
// size the form name; without item 6 the flags start from 0.
TEST_F(TolvarDevice, AfterSetHookFieldFlags) {
  RunFieldFlags({
      {{{8, 256}, {6, 0x10000}}, 0xC},
      {{{8, 9}, {6, 0xC}}, 0x10000},
      {{{8, 77}, {6, 0x1}}, 0xD},
      {{{8, 256}, {6, kAbsent}}, 0xC},
  });
}

}  // namespace

namespace {

// The finisher option reads the finisher type once, then the tests of its steps; gathering the targets looks at
// each once, a write at each twice.
TEST_F(TolvarDevice, FinisherOptionReadsTheFinisherTypeOnce) {
  auto reads = [](std::initializer_list<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<DWORD> bins = {266, 444, 326, 344}, folds = {266, 444, 4097, 326};
  auto write = [&](const std::vector<DWORD>& t) { return reads({t, t}); };
  const std::vector<std::pair<LONG, std::vector<DWORD>>> cases = {
      {0, reads({{807}, bins, {266}, write(bins), {444}, write(bins), write(bins)})},
      {11, reads({{807}, bins, {266}, write(bins), write(bins)})},
      {7, reads({{807}, folds, {266, 344}, write(folds), {444}, write(folds), {4097, 4099}, write(folds)})},
      {3, {807}},
  };
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* conv = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
  ASSERT_NE(conv, nullptr);
  for (const auto& [finisher, want] : cases) {
    const std::vector<Item> items = {{807, finisher}, {266, 23}, {444, 14}, {326, 259}, {344, 0}, {4097, 4}, {4099, 1}};
    int answer = -1;
    EXPECT_EQ(ReadsOf(items, [&](CAttrSet* set) { return conv->Convert(0, nullptr, set); }, &answer), want) << finisher;
    EXPECT_EQ(answer, 1);
  }
}

// The tray resets ask their option first, look the trays up, then test each tray in turn and write the one that
// shows a lacking code on its own (the others left); a tray that needs nothing is not written.
TEST_F(TolvarDevice, TrayResetsWriteEachTrayThatNeedsIt) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> trays = {265, 407, 408, 409, 4116};
  auto reads = [](std::initializer_list<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const struct {
    const char* converter;
    DWORD option;
    std::vector<Item> trayValues;
    std::vector<DWORD> order;
    std::vector<Item> after;
  } cases[] = {
      {"DEVAC_OptionHCFSelect", 810, {{265, 1}, {407, 2}, {408, 1}, {409, 3}, {4116, 2}},
       reads({{810}, trays, trays}), {{265, 1}, {407, 2}, {408, 1}, {409, 3}, {4116, 2}}},
      {"DEVAC_OptionHCFSelect", 810, {{265, 11}, {407, 2}, {408, 11}, {409, 3}, {4116, 11}},
       reads({{810}, trays, {265}, trays, trays, {407, 408}, trays, trays, {409, 4116}, trays, trays}),
       {{265, 7}, {407, 2}, {408, 1}, {409, 3}, {4116, 0}}},
      {"DEVAC_SHEEDFEEDER", 805, {{265, 1}, {407, 11}, {408, 1}, {409, 3}, {4116, 0}},
       reads({{805}, trays, trays}), {{265, 1}, {407, 11}, {408, 1}, {409, 3}, {4116, 0}}},
      {"DEVAC_SHEEDFEEDER", 805, {{265, 3}, {407, 257}, {408, 1}, {409, 2}, {4116, 0}},
       reads({{805}, trays, {265, 407}, trays, trays, {408, 409}, trays, trays, {4116}}),
       {{265, 3}, {407, 1}, {408, 1}, {409, 1}, {4116, 0}}},
  };
  for (const auto& c : cases) {
    CAttrConverter* conv = ConverterNamed(h->object->deviceConverters, c.converter);
    ASSERT_NE(conv, nullptr);
    std::vector<Item> items = {{c.option, 0}};
    items.insert(items.end(), c.trayValues.begin(), c.trayValues.end());
    ExpectCallReads(c.converter, [&](CAttrSet* set) { return conv->Convert(0, nullptr, set); }, {},
                    {.items = items, .answer = 1, .order = c.order, .after = c.after});
  }
}

// The small-size staple option reads the output size once; the paper size only when the output size is not one of
// the small sizes, and counts it only with "SameAsPaperSize".
TEST_F(TolvarDevice, SmallSizeStapleReadsThePaperSizeWhenTheOutputSizeIsNotSmall) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* conv = ConverterNamed(h->object->deviceConverters, "DEVAC_PAPERSTAPLINGFINISHER");
  ASSERT_NE(conv, nullptr);
  RunCallReads([&](CAttrSet* set) { return conv->Convert(0, nullptr, set); }, {},
               {
                   {"small output size", {{{326, 259}, {807, 11}, {262, 280}, {8, 9}}, 1, {},
                    std::vector<DWORD>{326, 807, 262, 326, 326, 326}, std::nullopt, 0, {{326, 0}}}},
                   {"small paper size, same as paper", {{{326, 259}, {807, 11}, {262, 267}, {8, 44}}, 1, {},
                    std::vector<DWORD>{326, 807, 262, 8, 326, 326, 326}, std::nullopt, 0, {{326, 0}}}},
                   {"small paper size, own output size", {{{326, 259}, {807, 11}, {262, 9}, {8, 44}}, 1, {},
                    std::vector<DWORD>{326, 807, 262, 8}, std::nullopt, 0, {{326, 259}}}},
                   {"neither small", {{{326, 259}, {807, 11}, {262, 9}, {8, 9}}, 1, {},
                    std::vector<DWORD>{326, 807, 262, 8}, std::nullopt, 0, {{326, 259}}}},
                   {"finisher 7", {{{326, 259}, {807, 7}, {262, 280}, {8, 44}}, 1, {}, std::vector<DWORD>{326, 807},
                    std::nullopt, 0, {{326, 259}}}},
               });
}

}  // namespace
